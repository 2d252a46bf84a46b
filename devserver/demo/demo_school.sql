-- The organisation's sports schools as the school parameter page keeps them:
-- their type (11 provincial, 22 city, 33 county), registration unit and admin
-- mode; one school's basic details (the other has none yet); the base lists
-- of the add panels. SCH01's athletes in tbAthlete_Info (demo_athlete.sql)
-- keep it from being deleted; SCH02 has none.
alter table School_Info_School add column SchoolType integer default 0;
update School_Info_School set SchoolType = 22 where SchoolID = 'SCH01';
update School_Info_School set SchoolType = 33, Unit = '示范市第一中学' where SchoolID = 'SCH02';

create table if not exists School_Info_SchoolDetails (
  SchoolID text not null, SchoolName text default '', Address text default '', postalcode text default '',
  TelephoneNo text default '', Governing text default '', StartDate text default '', Scale text default '',
  Area text default '', Building text default '', Teachers text default '',
  IsZJBase integer default 0, IsZXBase integer default 0, IsSJBase integer default 0
);
insert into School_Info_SchoolDetails (SchoolID, SchoolName, Address, postalcode, TelephoneNo, Governing, StartDate,
  Scale, Area, Building, Teachers, IsZJBase, IsZXBase, IsSJBase) values
  ('SCH01', '示范市体育运动学校', '示范市体育路1号', '100001', '010-62345678', '示范市体育局', '1985-09-01',
   '600人', '52000', '18000', '86', 0, 1, 0);

create table if not exists School_Info_Team_Base (TeamID integer, TeamName text not null);
insert into School_Info_Team_Base (TeamID, TeamName) values
  (1, '田径'), (2, '游泳'), (3, '篮球'), (4, '乒乓球'), (5, '足球'), (6, '射击'), (7, '举重');

-- LevelID is the school level of the level buttons (1 primary, 2 junior, 3 senior).
create table if not exists School_Info_Grade_Base (GradeID integer, GradeName text not null, LevelID integer);
insert into School_Info_Grade_Base (GradeID, GradeName, LevelID) values
  (1, '小学1年级', 1), (2, '小学2年级', 1), (3, '小学3年级', 1), (4, '小学4年级', 1), (5, '小学5年级', 1),
  (6, '小学6年级', 1), (7, '初中1年级', 2), (8, '初中2年级', 2), (9, '初中3年级', 2), (10, '高中1年级', 3),
  (11, '高中2年级', 3), (12, '高中3年级', 3);

-- The fifth type is the one whose items belong to a team.
create table if not exists School_Info_TestType (TypeNo integer, TypeName text not null);
insert into School_Info_TestType (TypeNo, TypeName) values
  (1, '身体形态'), (2, '身体机能'), (3, '身体素质'), (4, '运动能力'), (5, '专项素质');
