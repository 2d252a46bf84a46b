-- Entry page reports: a traditional-school series game whose three stations
-- are its sports, and a culture-test game with a birth-month window, with
-- their athletes, register rows, declarations and entry-fee payments.

-- The register's columns that the lists read; the same columns as the demo's
-- athlete seed makes, so that this runs with or without it.
create table if not exists tbAthlete_Info (
  OrgID text not null, fGlid text not null, fXM text, fXB text, fDBDW text, fDBDW2 text default '',
  fCSXM text, fCSLY text default '', IDCardNo text, BirthYear text, Coach text default '', AthleteType integer,
  Status integer default 0, StatusText text default '', fType integer default 0, Schoolid text default '',
  SchoolStatus integer default 0,
  fSFZ text default '', fJZXM text default '', fJZSJ text default '', fJZDH text default '', ScoreType integer default 0,
  ClassID text default '', fGL text default '', fzjzch text, fdwfz text
);
alter table tbAthlete_Info add column fYDBDW text default '';
alter table tbAthlete_Info add column fXYJFDW text default '';
alter table tbAthlete_Info add column fSFJL integer default 0;
alter table tbAthlete_Info add column fJLJZSJ text default '';

alter table Entry_Game_AthleteInfo add column ScoreType integer default 0;
alter table Entry_Game_AthleteInfo add column Birthday text default '';
alter table Entry_Game_AthleteInfo_Test add column ScoreType integer default 0;
alter table Entry_Game_AthleteInfo_Test add column Birthday text default '';
alter table Info_Game_Sports add column DisableCultureResult integer default 0;
alter table Info_Game_Sports add column DisableFitnessResult integer default 0;

-- The yearly declarations: 2 passed or completed, 0 not taken.
create table if not exists tbAthlete_Declared_2024 (
  OrgID text not null, fGLID text not null, EnrollYear text, Culture_OK integer, FITNESS_OK integer
);
create table if not exists Entry_Game_Payments (
  OrgID text not null, GameID integer not null, SportID text not null, AthleteID text, PaymentID text not null,
  WorkDate text, Amount real, Status integer default 0
);

-- The series game: each station a sport.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType) values
  ('DEMO01', 4511, '示范市传统项目学校田径系列赛', '30', '示范市体育中心', 'SFXL2024', '2024', 0),
  ('DEMO01', 4512, '示范市中小学生文化测试赛', '48', '示范市第一中学', 'SFWH2024', '2024', 0);
-- The page tests count the games on offer: the two games are offered only
-- where the demo's athlete seed ran before (the demo, not the tests).
update Info_Games set Status = case when exists (select 1 from sqlite_master where type = 'table'
    and name = 'School_Info_Class') then 1 else 0 end
  where OrgID = 'DEMO01' and GameID in (4511, 4512);
update Info_Games set StartDate = '2024-09-01', EndDate = '2024-11-30', NeedCultureResult = 0
  where OrgID = 'DEMO01' and GameID = 4511;
update Info_Games set StartDate = '2024-10-01', EndDate = '2024-10-02', NeedCultureResult = 1,
  NeedCultureStart = '2012-01', NeedCultureEnd = '2014-12'
  where OrgID = 'DEMO01' and GameID = 4512;

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate, NonQuotaTitle) values
  ('DEMO01', 4511, 'S1', '第一站', '田径', '2024-05-01', '2099-12-31', ''),
  ('DEMO01', 4511, 'S2', '第二站', '田径', '2024-05-01', '2099-12-31', ''),
  ('DEMO01', 4511, 'S3', '第三站', '田径', '2024-05-01', '2099-12-31', ''),
  ('DEMO01', 4512, 'C1', '足球', '足球', '2024-05-01', '2099-12-31', ''),
  ('DEMO01', 4512, 'C2', '棋类', '棋类', '2024-05-01', '2099-12-31', ''),
  ('DEMO01', 4512, 'C3', '射击', '射击', '2024-05-01', '2099-12-31', '');
update Info_Game_Sports set DisableFitnessResult = 1 where OrgID = 'DEMO01' and GameID = 4512 and SportID = 'C2';
update Info_Game_Sports set DisableCultureResult = 1 where OrgID = 'DEMO01' and GameID = 4512 and SportID = 'C3';

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, StartBirthYear, EndBirthYear,
  StartDate, EndDate, AthletesLimited, SubstituteLimited, GroupShowOrder) values
  ('DEMO01', 4511, 'S1', 'G1', '甲组', 'M', '2008', '2009', '2008-01-01', '2009-12-31', '3', '0', 1),
  ('DEMO01', 4511, 'S1', 'G2', '甲组', 'F', '2008', '2009', '2008-01-01', '2009-12-31', '3', '0', 2),
  ('DEMO01', 4511, 'S2', 'G1', '甲组', 'M', '2008', '2009', '2008-01-01', '2009-12-31', '3', '0', 1),
  ('DEMO01', 4511, 'S2', 'G2', '甲组', 'F', '2008', '2009', '2008-01-01', '2009-12-31', '3', '0', 2),
  ('DEMO01', 4511, 'S3', 'G1', '甲组', 'M', '2008', '2009', '2008-01-01', '2009-12-31', '3', '0', 1),
  ('DEMO01', 4512, 'C1', 'G1', '少年组', 'X', '2010', '2016', '2010-01-01', '2016-12-31', '9', '0', 1),
  ('DEMO01', 4512, 'C2', 'G1', '少年组', 'X', '2010', '2016', '2010-01-01', '2016-12-31', '9', '0', 1),
  ('DEMO01', 4512, 'C3', 'G1', '少年组', 'X', '2010', '2016', '2010-01-01', '2016-12-31', '9', '0', 1);

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo, EventClassNo) values
  ('DEMO01', 4511, 'S1', 'E101', 'G1', '100米', '1', 1, '1'),
  ('DEMO01', 4511, 'S1', 'E102', 'G2', '100米', '1', 1, '1'),
  ('DEMO01', 4511, 'S1', 'E103', 'G2', '200米', '1', 1, '1'),
  ('DEMO01', 4511, 'S2', 'E201', 'G1', '100米', '1', 1, '1'),
  ('DEMO01', 4511, 'S2', 'E202', 'G2', '100米', '1', 1, '1'),
  ('DEMO01', 4511, 'S3', 'E301', 'G1', '100米', '1', 1, '1'),
  ('DEMO01', 4512, 'C1', 'E411', 'G1', '颠球', '1', 1, '1'),
  ('DEMO01', 4512, 'C1', 'E412', 'G1', '射门', '1', 1, '1'),
  ('DEMO01', 4512, 'C2', 'E421', 'G1', '象棋', '1', 1, '1'),
  ('DEMO01', 4512, 'C3', 'E431', 'G1', '气步枪', '1', 1, '1');

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll) values
  ('DEMO01', 4511, 'D11', '示范市第一中学', '示范市第一中学'),
  ('DEMO01', 4511, 'D12', '示范市体育运动学校', '示范市体育运动学校'),
  ('DEMO01', 4511, 'D13', '示范县代表队', '示范县体育局'),
  ('DEMO01', 4512, 'D21', '示范市第一中学', '示范市第一中学'),
  ('DEMO01', 4512, 'D22', '示范市实验小学', '示范市实验小学');
update Info_Game_Delegations set ShowOrder = cast(substr(DelegationID, 3) as integer)
  where OrgID = 'DEMO01' and GameID in (4511, 4512);
-- The sports school's results count twice.
update Info_Game_Delegations set AutoDoubleScore = 1 where OrgID = 'DEMO01' and GameID = 4511 and DelegationID = 'D12';

-- Every name mark: 林一 ★ * □ & (register score type 5), 何二 ☆ ※ (not Θ),
-- 马三 ◎ Θ # (register score type 2); 罗四 exchanged from the first school.
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, IsFirstClass,
  EnrollID, IDCardNo, DelegationID, GroupID, SchoolGrade, Height, Weight, IsNonQuota, IsFetchin, ShirtNo, Position,
  HitNo, IsGoalKeeper) values
  ('DEMO01', 4511, 'S1', 'A4501', '林一', '男', '15', '1', 2, 'E4501', '110101200809214518', 'D11', 'G1', '初中三年级', '175', '60', 6, 0, '', '', '', 0),
  ('DEMO01', 4511, 'S2', 'A4501', '林一', '男', '15', '1', 2, 'E4501', '110101200809214518', 'D11', 'G1', '初中三年级', '175', '60', 6, 0, '', '', '', 0),
  ('DEMO01', 4511, 'S1', 'A4502', '何二', '女', '16', '0', 1, 'E4502', '110101200802024500', 'D11', 'G2', '初中三年级', '165', '50', 2, 1, '', '', '', 0),
  ('DEMO01', 4511, 'S1', 'A4503', '马三', '男', '16', '0', 3, 'E4503', '110101200803034516', 'D12', 'G1', '初中二年级', '178', '65', 0, 1, '', '', '', 0),
  ('DEMO01', 4511, 'S2', 'A4503', '马三', '男', '16', '0', 3, 'E4503', '110101200803034516', 'D12', 'G1', '初中二年级', '178', '65', 0, 1, '', '', '', 0),
  ('DEMO01', 4511, 'S3', 'A4503', '马三', '男', '16', '0', 3, 'E4503', '110101200803034516', 'D12', 'G1', '初中二年级', '178', '65', 0, 1, '', '', '', 0),
  ('DEMO01', 4511, 'S2', 'A4504', '罗四', '女', '15', '0', 0, 'E4504', '110101200804044505', 'D13', 'G2', '初中三年级', '160', '48', 0, 0, '', '', '', 0),
  ('DEMO01', 4511, 'S3', 'A4505', '宋五', '男', '16', '0', 0, 'E4505', '110101200805054510', 'D12', 'G1', '初中二年级', '180', '70', 0, 0, '9', '前锋', '3', 1);

insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) values
  ('DEMO01', 4511, 'S1', 'E101', '4501', 'A4501', 'G1', 'D11', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S2', 'E201', '4502', 'A4501', 'G1', 'D11', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S1', 'E102', '4503', 'A4502', 'G2', 'D11', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S1', 'E103', '4504', 'A4502', 'G2', 'D11', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S1', 'E101', '4505', 'A4503', 'G1', 'D12', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S2', 'E201', '4506', 'A4503', 'G1', 'D12', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S3', 'E301', '4507', 'A4503', 'G1', 'D12', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S2', 'E202', '4508', 'A4504', 'G2', 'D13', '1', '', '', 0, ''),
  ('DEMO01', 4511, 'S3', 'E301', '4509', 'A4505', 'G1', 'D12', '2', '', '', 0, '');
update Entry_Game_AthleteInfo set ScoreType = 5 where OrgID = 'DEMO01' and GameID = 4511 and AthleteID = 'A4501';

-- The test data set holds one entry of the series game.
insert into Entry_Game_AthleteInfo_Test (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, IsFirstClass,
  EnrollID, IDCardNo, DelegationID, GroupID, SchoolGrade) values
  ('DEMO01', 4511, 'S1', 'A4501', '林一', '男', '15', '1', 0, 'E4501', '110101200809214518', 'D11', 'G1', '初中三年级');
insert into Entry_Game_Event_Athletes_Test (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) values
  ('DEMO01', 4511, 'S1', 'E101', '4501', 'A4501', 'G1', 'D11', '1', '', '', 0, '');

-- They are registered in the series' sport.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, AthleteType, Status, ScoreType, fzjzch,
  fYDBDW, fXYJFDW, fSFJL, fJLJZSJ) values
  ('DEMO01', 'A4501', '林一', '男', '示范市第一中学', '田径', '110101200809214518', 11, 4, 5, 'ZC4501', '示范县体育局', '示范市体育局', 0, ''),
  ('DEMO01', 'A4502', '何二', '女', '示范市第一中学', '田径', '110101200802024500', 11, 4, 0, 'ZC4502', '', '', 0, ''),
  ('DEMO01', 'A4503', '马三', '男', '示范市体育运动学校', '田径', '110101200803034516', 11, 4, 2, 'ZC4503', '示范市第一中学', '示范县体育局', 0, ''),
  ('DEMO01', 'A4504', '罗四', '女', '示范县体育局', '田径', '110101200804044505', 11, 4, 0, 'ZC4504', '示范市第一中学', '', 1, '2025-12-31'),
  ('DEMO01', 'A4505', '宋五', '男', '示范市体育运动学校', '田径', '110101200805054510', 11, 4, 0, 'ZC4505', '', '', 0, '');

-- Entry fees of the first station paid by two units.
insert into Entry_Game_Payments (OrgID, GameID, SportID, AthleteID, PaymentID, WorkDate, Amount, Status) values
  ('DEMO01', 4511, 'S1', 'A4501', 'P2024090101', '2024-09-01', 50, 4),
  ('DEMO01', 4511, 'S1', 'A4502', 'P2024090102', '2024-09-01', 50, 3),
  ('DEMO01', 4511, 'S1', 'A4503', 'P2024090103', '2024-09-02', 50, 0),
  ('DEMO01', 4511, 'S1', 'A4503', 'P2024090104', '2024-09-02', 50, 9);

-- The culture-test game: born 2012-01 to 2014-12 and in the six grades take
-- the test; 陈六 is entered in two events of one sport.
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, IsFirstClass,
  EnrollID, IDCardNo, DelegationID, GroupID, SchoolGrade, Birthday) values
  ('DEMO01', 4512, 'C1', 'A4511', '陈六', '男', '12', '0', 0, 'E4511', '11010120120501451X', 'D21', 'G1', '初中一年级', '2012-05-01'),
  ('DEMO01', 4512, 'C1', 'A4512', '杨七', '女', '13', '0', 0, 'E4512', '110101201103014500', 'D21', 'G1', '初中二年级', '2011-03-01'),
  ('DEMO01', 4512, 'C1', 'A4513', '黄八', '男', '11', '0', 0, 'E4513', '110101201307014510', 'D22', 'G1', '小学五年级', '2013-07-01'),
  ('DEMO01', 4512, 'C2', 'A4514', '周九', '女', '10', '0', 0, 'E4514', '110101201402014500', 'D22', 'G1', '小学三年级', '2014-02-01'),
  ('DEMO01', 4512, 'C1', 'A4515', '吴十', '男', '9', '0', 0, 'E4515', '110101201506154516', 'D22', 'G1', '小学六年级', '2015-06-15'),
  ('DEMO01', 4512, 'C3', 'A4516', '郑一', '女', '11', '0', 0, 'E4516', '110101201304024502', 'D21', 'G1', '初中一年级', '2013-04-02');
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) values
  ('DEMO01', 4512, 'C1', 'E411', '4511', 'A4511', 'G1', 'D21', '1', '', '', 0, ''),
  ('DEMO01', 4512, 'C1', 'E412', '4512', 'A4511', 'G1', 'D21', '1', '', '', 0, ''),
  ('DEMO01', 4512, 'C1', 'E411', '4513', 'A4512', 'G1', 'D21', '2', '', '', 0, ''),
  ('DEMO01', 4512, 'C1', 'E411', '4514', 'A4513', 'G1', 'D22', '1', '', '', 0, ''),
  ('DEMO01', 4512, 'C2', 'E421', '4515', 'A4514', 'G1', 'D22', '1', '', '', 0, ''),
  ('DEMO01', 4512, 'C1', 'E412', '4516', 'A4515', 'G1', 'D22', '1', '', '', 0, ''),
  ('DEMO01', 4512, 'C3', 'E431', '4517', 'A4516', 'G1', 'D21', '1', '', '', 0, '');
-- 黄八 and 郑一 have no declaration of the year.
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, Culture_OK, FITNESS_OK) values
  ('DEMO01', 'A4511', '2024', 2, 2),
  ('DEMO01', 'A4512', '2024', 2, 0),
  ('DEMO01', 'A4514', '2024', 0, 2),
  ('DEMO01', 'A4515', '2024', 1, 1);
