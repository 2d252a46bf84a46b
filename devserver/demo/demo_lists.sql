-- Demo rows of the lists area: documents and award events of the demo game,
-- the coaches of the demo sports school with their training groups, titles
-- and classes, and the school's competition results.
create table if not exists Info_Staff_Sports (
  OrgID text not null,
  StaffID text not null,
  SportName text
);

alter table Info_Game_Sports add column HasRecord integer default 0;
update Info_Game_Sports set HasRecord = 1 where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ';

create table if not exists Info_Doc_Type (
  DocType integer primary key,
  DocTypeName text
);

create table if not exists IRS_Processing_Docs (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  Arrange_No integer not null,
  DocType integer not null,
  FileName text,
  DocTime text,
  DocSize text,
  DocStatus integer default 0
);

create table if not exists Info_Game_Award_Event (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  DelegationID text not null,
  AwardScore real,
  AwardGolden real,
  remark text
);

insert into Info_Doc_Type (DocType, DocTypeName) values
  (7, '名次公告'), (9, '成绩公告'), (15, '成绩册'), (20, '现场照片'), (70, '秩序册');

insert into IRS_Processing_Docs (OrgID, GameID, SportID, Arrange_No, DocType, FileName, DocTime, DocSize, DocStatus) values
  ('DEMO01', 1, 'TJ', 1, 9, '男子甲组100米预赛成绩.pdf', '2024-06-01 10:05', '86', 11),
  ('DEMO01', 1, 'TJ', 1, 20, '100米预赛起跑.jpg', '2024-06-01 10:20', '420', 1),
  ('DEMO01', 1, 'TJ', 4, 7, '男子甲组100米决赛名次.pdf', '2024-06-02 16:30', '64', 1),
  ('DEMO01', 1, 'TJ', 4, 70, '田径秩序册.pdf', '2024-05-28 09:00', '1024', 11);

insert into Info_Game_Award_Event (OrgID, GameID, SportID, DelegationID, AwardScore, AwardGolden, remark) values
  ('DEMO01', 1, 'TJ', 'D01', 3.5, 0, '道德风尚奖'),
  ('DEMO01', 1, 'TJ', 'D03', 2, 1, '');

-- The coaches of the demo sports school SCH01.
alter table Info_Staff add column OrgSchoolID text;
alter table Info_Staff add column Sport text;
alter table Info_Staff add column CoachClass text;
alter table Info_Staff add column Professional text;

update Info_Staff set OrgSchoolID = 'SCH01', Sport = '田径', CoachClass = '一级', Professional = '高级教练'
  where OrgID = 'DEMO01' and StaffID = 'S0002';

insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, FunctionPass, OrgSchoolID, Sport, CoachClass, Professional) values
  ('DEMO01', 'S0101', '周文斌', '13800000101', 23, NULL, 'SCH01', '田径', '二级', '助理教练'),
  ('DEMO01', 'S0102', '吴建峰', '13800000102', 23, NULL, 'SCH01', '游泳', '一级', '国家教练'),
  ('DEMO01', 'S0103', '郑光明', '13800000103', 23, NULL, 'SCH01', '游泳', '', ''),
  ('DEMO01', 'S0104', '冯德胜', '13800000104', 23, NULL, 'SCH01', '乒乓球', '三级', NULL);

insert into Info_Staff_Sports (OrgID, StaffID, SportName) values
  ('DEMO01', 'S0002', '田径'),
  ('DEMO01', 'S0001', '全部项目');

create table if not exists School_Info_Master_Group (
  schoolid text not null,
  GroupID text not null,
  groupname text
);

create table if not exists School_Info_Master_Group_Team (
  schoolid text not null,
  GroupID text not null,
  TeamName text
);

insert into School_Info_Master_Group (schoolid, GroupID, groupname) values
  ('SCH01', '1', '田径训练中心'),
  ('SCH01', '2', '水上训练中心');

insert into School_Info_Master_Group_Team (schoolid, GroupID, TeamName) values
  ('SCH01', '1', '田径'),
  ('SCH01', '2', '游泳');

create table if not exists Info_Staff_Professionals (
  StaffType integer,
  Professional text,
  ID integer
);

create table if not exists Info_Staff_CoachClass (
  StaffType integer,
  CoachClass text,
  ID integer
);

-- The titles the demo's records hold and the record page offers: one table.
insert into Info_Staff_Professionals (StaffType, Professional, ID) values
  (23, '国家教练', 1), (23, '高级教练', 2), (23, '中级教练', 3), (23, '初级教练', 4), (23, '助理教练', 5),
  (31, '研究员', 6), (31, '副研究员', 7), (31, '助理研究员', 8);

insert into Info_Staff_CoachClass (StaffType, CoachClass, ID) values
  (23, '一级', 1), (23, '二级', 2), (23, '三级', 3);

-- Competition results of the school's athletes: published ones of the
-- organisation, and the school database's own.
create table if not exists IRS_GameResult_Athlete (
  OrgID text not null,
  SchoolID text not null,
  AthleteID text,
  Type integer,
  EnrollYear text,
  gameClass text,
  gameName text,
  SportName text
);

create table if not exists School_Result_Game (
  SchoolID text not null,
  AthleteID text,
  gameDate text,
  gameClass text,
  gameName text
);

insert into IRS_GameResult_Athlete (OrgID, SchoolID, AthleteID, Type, EnrollYear, gameClass, gameName, SportName) values
  ('DEMO01', 'SCH01', 'A0001', 0, '2024', '省级', '示范省青少年田径锦标赛', '田径'),
  ('DEMO01', 'SCH01', 'A0003', 0, '2024', '省级', '示范省青少年田径锦标赛', '田径'),
  ('DEMO01', 'SCH01', 'A0007', 1, '2024', '全国', '全国青少年游泳冠军赛', '游泳'),
  ('DEMO01', 'SCH01', 'A0001', 0, '2023', '市级', '示范市中学生运动会', '田径'),
  ('DEMO01', 'SCH01', 'A0008', 0, '2023', '省运会', '示范省第十届运动会', '游泳');

insert into School_Result_Game (SchoolID, AthleteID, gameDate, gameClass, gameName) values
  ('SCH01', 'A0001', '2023-07-15', '省级', '示范省青少年田径锦标赛'),
  ('SCH01', 'A0007', '2024-08-02', '全国', '全国青少年游泳冠军赛');
