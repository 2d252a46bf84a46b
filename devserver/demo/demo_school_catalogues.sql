-- The schools' own catalogues as the school parameter page lists and adds
-- them. SCH01's sending areas and student categories are those the athlete
-- page has chosen from so far (its School_Info_Para rows of types 1 and 3, in
-- their order). Classes and centres are numbered, as their deletes need.

create table if not exists School_info_fromCounty (SchoolID text not null, UnitID text not null, UnitName text);
insert into School_info_fromCounty (SchoolID, UnitID, UnitName) values
  ('SCH01', '1', '城关镇'), ('SCH01', '2', '东湖镇'), ('SCH01', '3', '西山乡'),
  ('SCH02', '1', '南湖街道'), ('SCH02', '2', '北山镇');

create table if not exists School_Info_Unit (SchoolID text not null, UnitID text not null, UnitName text);
insert into School_Info_Unit (SchoolID, UnitID, UnitName) values
  ('SCH01', '1', '竞技训练部'), ('SCH01', '2', '业余训练部'),
  ('SCH02', '1', '初中部'), ('SCH02', '2', '高中部');

create table if not exists School_Info_Quality (SchoolID text not null, QualityID integer not null, QualityName text);
insert into School_Info_Quality (SchoolID, QualityID, QualityName) values
  ('SCH01', 1, '在训'), ('SCH01', 2, '试训'), ('SCH01', 3, '停训'),
  ('SCH02', 1, '走读生'), ('SCH02', 2, '住校生');

-- Project centres: SCH01's G1 and G2 stand in demo_lists.sql.
insert into School_Info_Master_Group (schoolid, GroupID, groupname) values
  ('SCH02', '1', '球类项目中心'), ('SCH02', '2', '体能训练中心');
insert into School_Info_Master_Group_Team (schoolid, GroupID, TeamName) values
  ('SCH02', '1', '篮球队'), ('SCH02', '1', '足球队');

-- LevelID is the school level of the level buttons (0 kindergarten ... 6 university).
create table if not exists School_Info_Grade (
  SchoolID text not null, GradeID integer not null, GradeName text, LevelID integer default 0
);
insert into School_Info_Grade (SchoolID, GradeID, GradeName, LevelID) values
  ('SCH01', 1, '初一', 2), ('SCH01', 2, '初二', 2), ('SCH01', 3, '初三', 2),
  ('SCH02', 1, '高中1年级', 3), ('SCH02', 2, '高中2年级', 3), ('SCH02', 3, '高中3年级', 3);

alter table School_Info_Class add column GradeID integer;
alter table School_Info_Class add column Graduated integer default 0;
alter table School_Info_Class add column EnrollYear text default '';
update School_Info_Class set GradeID = 1, EnrollYear = '2024' where schoolid = 'SCH01' and ClassID = '1';
update School_Info_Class set GradeID = 2, EnrollYear = '2023' where schoolid = 'SCH01' and ClassID = '2';
update School_Info_Class set GradeID = 3, EnrollYear = '2022' where schoolid = 'SCH01' and ClassID = '3';
insert into School_Info_Class (schoolid, ClassID, ClassName, ClassGrade, GradeID, Graduated, EnrollYear) values
  ('SCH02', '1', '高一(1)班', '高中1年级', 1, 0, '2024'), ('SCH02', '2', '高二(1)班', '高中2年级', 2, 0, '2023'),
  ('SCH02', '3', '高三(1)班', '高中3年级', 3, 0, '2022'), ('SCH02', '4', '2021级(1)班', '高中3年级', 3, 1, '2021');

create table if not exists School_Info_Course (
  SchoolID text not null, CourseID integer not null, CourseName text, Remark text default ''
);
insert into School_Info_Course (SchoolID, CourseID, CourseName, Remark) values
  ('SCH01', 1, '语文', '必修'), ('SCH01', 2, '数学', '必修'), ('SCH01', 3, '英语', '必修'),
  ('SCH02', 1, '语文', '必修'), ('SCH02', 2, '体育理论', '选修');

-- Teams: SCH01's T01 to T04 stand in demo_athlete_results.sql (a seed of
-- fewer files may lack it: the table is made as that file makes it).
create table if not exists School_Info_Team (schoolID text not null, TeamID text not null, TeamName text);
alter table School_Info_Team add column IsOlympic integer default 0;
alter table School_Info_Team add column IsNationalGames integer default 0;
update School_Info_Team set IsOlympic = 1, IsNationalGames = 1 where schoolID = 'SCH01';
insert into School_Info_Team (schoolID, TeamID, TeamName, IsOlympic, IsNationalGames) values
  ('SCH02', 'T01', '篮球队', 1, 1), ('SCH02', 'T02', '足球队', 1, 1), ('SCH02', 'T03', '武术队', 0, 1);

-- A training group is keyed by its school, its team and its name.
create table if not exists School_Info_TeamGroup (
  SchoolID text not null, TeamID text not null, GroupID integer, GroupName text not null
);
insert into School_Info_TeamGroup (SchoolID, TeamID, GroupID, GroupName) values
  ('SCH01', 'T01', 1, '短跑组'), ('SCH01', 'T01', 2, '中长跑组'), ('SCH01', 'T02', 3, '自由泳组'),
  ('SCH02', 'T01', 1, '篮球男子组'), ('SCH02', 'T01', 2, '篮球女子组'), ('SCH02', 'T02', 3, '足球男子组');

-- Test items of the test types (School_Info_TestType); type 5's belong to a team.
create table if not exists School_Info_TestItems (
  SchoolID text not null, TypeNo integer not null, TeamID text default '', TestItemID text not null,
  TestItemName text, Unit text default '', Remark text default ''
);
insert into School_Info_TestItems (SchoolID, TypeNo, TeamID, TestItemID, TestItemName, Unit, Remark) values
  ('SCH01', 1, '', '1', '身高', '厘米', '全体'), ('SCH01', 3, '', '2', '30米跑', '秒', '全体'),
  ('SCH01', 3, '', '3', '立定跳远', '米', '全体'), ('SCH01', 5, 'T01', '4', '100米跑', '秒', '田径专项'),
  ('SCH01', 5, 'T02', '5', '50米自由泳', '秒', '游泳专项'),
  ('SCH02', 3, '', '1', '仰卧起坐', '次', '全体'), ('SCH02', 5, 'T01', '2', '定点投篮', '个', '篮球专项');

create table if not exists School_Info_OutlineItems (
  SchoolID text not null, TypeNo integer not null, TeamID text not null, TestItemID text not null,
  TestItemName text, Unit text default '', GroupName text default '', Remark text default '',
  Requirement text default ''
);
insert into School_Info_OutlineItems (SchoolID, TypeNo, TeamID, TestItemID, TestItemName, Unit, GroupName, Remark,
  Requirement) values
  ('SCH01', 1, 'T01', '1', '100米', '秒', '短跑组', '男子', '12.5秒达标'),
  ('SCH01', 1, 'T01', '2', '800米', '分:秒', '中长跑组', '女子', '2:40达标'),
  ('SCH01', 1, 'T02', '3', '50米自由泳', '秒', '自由泳组', '', '35秒达标'),
  ('SCH02', 1, 'T01', '1', '运球上篮', '次', '篮球男子组', '一分钟', '20次达标');

create table if not exists School_Info_School_Office (
  SchoolID text not null, OfficeID integer not null, OfficeName text, Leader text default '', Telephone text default ''
);
insert into School_Info_School_Office (SchoolID, OfficeID, OfficeName, Leader, Telephone) values
  ('SCH01', 1, '教务处', '王主任', '010-62345601'), ('SCH01', 2, '训练科', '李科长', '010-62345602'),
  ('SCH02', 1, '办公室', '赵主任', '010-63456701'), ('SCH02', 2, '体育组', '钱组长', '010-63456702');

create table if not exists School_Info_School_Award (
  SchoolID text not null, AwardID integer not null, AwardContent text, AwardOrg text default '',
  AwardDate text default ''
);
insert into School_Info_School_Award (SchoolID, AwardID, AwardContent, AwardOrg, AwardDate) values
  ('SCH01', 1, '全国体育传统项目学校', '国家体育总局', '2019-11-20'),
  ('SCH01', 2, '省青少年田径锦标赛团体第一名', '示范省体育局', '2023-08-15'),
  ('SCH02', 1, '市中学生篮球联赛冠军', '示范市教育局', '2024-05-20');
