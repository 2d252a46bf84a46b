-- Demo rows of the games area: one game of the demo city with two sports,
-- their age groups and events, the competing teams and their entries, a
-- schedule over two days, score types and a black and a white list.
create table if not exists Info_Games (
  OrgID text not null,
  GameID integer not null,
  GameName text,
  GameType text,
  GameAddress text,
  GameCode text,
  EnrollYear text,
  EntrySourceType integer default 0,
  GameClass integer default 0,
  Status integer default 1,
  GameUnit text default '',
  StartDate text default '', EndDate text default '', InfoStartDate text default '', InfoEndDate text default '',
  CardInfoStartDate text default '', CardInfoEndDate text default '', EntryStartTime text default '',
  EntryEndTime text default '', EntryDelayDays text default '0', EntryType integer default 0,
  MaxEntryAge text default '', StartYear text default '', EntryTimes text default '0', EntryTimes2 text default '0',
  EntryFromGameID integer default 0, NeedCultureStart text default '', NeedCultureEnd text default '',
  ScoreCounts text default '0', ShowRankCounts text default '8', FeeFlag integer default 0, FeeMode integer default 0,
  FeeSolo text default '', FeeDuet text default '', FeeMulti text default '',
  Info_Web_Address text default '', Entry_Web_Address text default '', GameToken text default '',
  InfoStatus integer default 0, EntryStatus integer default 0, ResultStatus integer default 0,
  NeedGeneralScore integer default 0, DisableModallist integer default 0, DisableScorelist integer default 0,
  DisableRecordBreak integer default 0, EnableAgreementScore integer default 0, EnableDoubleScore integer default 0,
  NeedAwardScore integer default 0, NeedAthleteScore integer default 0, NeedCountyScore integer default 0,
  NeedGroupScore integer default 0, TeamScoreAdminUnit integer default 0, NeedSMSNotice integer default 0,
  OnlyOneSport integer default 0, EnableAutoAddDelegation integer default 0, NeedXMLApprove integer default 0,
  NeedSheetApprove integer default 0, EnableApproveSelf integer default 0, NeedSchoolScore integer default 0,
  NeedNationEnroll integer default 0, BoneAgeNeedMonth integer default 0, NeedCultureResult integer default 0,
  NeedCultureResultOK integer default 0, NeedFitnessResult integer default 0, NeedFitnessResultOK integer default 0,
  NeedRefreshSchoolCard integer default 0, StaffNeedPhoto integer default 0, NeedPhotoComplete integer default 0,
  NeedRefreshPhoto integer default 0, NeedSchoolGrade integer default 0, RuleFlag integer default 0,
  NoticeFlag integer default 0, GuideFlag integer default 0,
  primary key (OrgID, GameID)
);

create table if not exists Info_Game_Sports (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  SportName text,
  SportEnroll text,
  EntryStartDate text,
  EntryEndDate text,
  NonQuotaTitle text,
  NonQuotaLimited integer default 0, DisableFeeFlag integer default 0, EntryListType integer default 0, NeedBibID text,
  primary key (OrgID, GameID, SportID)
);

create table if not exists Info_Game_Sport_Groups (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  GroupID text not null,
  GroupName text,
  Gender text,
  StartBirthYear text,
  EndBirthYear text,
  StartDate text,
  EndDate text,
  AthletesLimited text,
  SubstituteLimited text,
  GroupShowOrder integer,
  primary key (OrgID, GameID, SportID, GroupID)
);

create table if not exists Info_Game_Sport_Events (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  EventID text not null,
  GroupID text,
  EventName text,
  EventTypeNo text,
  ScoreTypeNo integer,
  EventClassNo text,
  primary key (OrgID, GameID, SportID, EventID)
);

create table if not exists Info_Game_Delegations (
  OrgID text not null,
  GameID integer not null,
  DelegationID text not null,
  DelegationName text,
  DelegationEnroll text,
  primary key (OrgID, GameID, DelegationID)
);

create table if not exists Entry_Game_AthleteInfo (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  AthleteID text not null,
  Name text,
  Gender text,
  Bone text,
  IsNonLocal text,
  IsFirstClass integer default 0,
  EnrollID text, IDCardNo text, BibID text, DelegationID text, GroupID text, School text, SchoolID text, SchoolGrade text,
  Height text, Weight text, FeeRequired real, FeePaid real, Unit2 text default '', IsNonQuota integer default 0,
  IsFetchin integer default 0, AgreementDelegationID text default '', AgreementRatio integer,
  DoubleDelegationID text default '', ShirtNo text default '', Position text default '', LeftRight text default '',
  HandleType text default '', HitNo text default '', IsGoalKeeper integer default 0, HorseName text default '',
  HorsePassport text default '', HorseName2 text default '', HorsePassport2 text default '',
  primary key (OrgID, GameID, SportID, AthleteID)
);

create table if not exists Entry_Game_Event_Entries (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  EventID text not null,
  EntryID text not null,
  DelegationID text,
  EntryName text,
  EntryNoDelegation integer,
  RankNo text,
  Result text,
  ResultTitle text default '', ResultTitle2 text default '', ResultTitle3 text default '',
  ResultTitle4 text default '', ResultTitle5 text default '',
  primary key (OrgID, GameID, SportID, EventID, EntryID)
);

create table if not exists Entry_Game_Event_Athletes (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  EventID text not null,
  EntryID text not null,
  AthleteID text not null,
  GroupID text,
  DelegationID text,
  EntryNo text,
  IsReserved text,
  IsTeamMember text,
  IsNonQuota integer default 0,
  CrossDelegationName text,
  SportEnroll text default '', Unit2 text default '', SavedTime text default '',
  primary key (OrgID, GameID, SportID, EventID, EntryID, AthleteID)
);

create table if not exists Info_Rank_ScoreType (
  OrgID text not null,
  GameID integer not null,
  ScoreTypeNo integer not null,
  ScoreTypeName text,
  MaxRank integer,
  primary key (OrgID, GameID, ScoreTypeNo)
);

create table if not exists Info_Rank_Score (
  OrgID text not null,
  GameID integer not null,
  ScoreTypeNo integer not null,
  Place integer not null,
  Score real,
  MedalType integer,
  MedalAmount real,
  primary key (OrgID, GameID, ScoreTypeNo, Place)
);

create table if not exists IRS_Arrange_Event (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  Arrange_No integer not null,
  EventID text,
  GameDate text,
  StartTime text,
  Round text,
  Matchno text,
  grouping text,
  ScoreTypeNo integer,
  Isfinal integer default 0,
  IsScheduleFinal integer default 0,
  OnlyDocType integer default 0,
  ResultFlag integer default 0,
  MatchResult text,
  primary key (OrgID, GameID, SportID, Arrange_No)
);

create table if not exists Entry_Game_BlackList_IDCard (
  OrgID text not null,
  GameID integer not null,
  SportID text,
  Type integer,
  Name text,
  Unit text,
  IDCardNo text,
  Remark text
);

create table if not exists Entry_Game_WhiteList_IDCard (
  OrgID text not null,
  GameID integer not null,
  SportID text,
  Type integer,
  Name text,
  Unit text,
  IDCardNo text,
  Remark text
);

insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType) values
  ('DEMO01', 1, '示范市第一届运动会', '1', '示范市体育中心', 'SFYH2024', '2024', 0);
update Info_Games set GameType = '21', StartDate = '2024-06-01', EndDate = '2024-06-05', InfoStartDate = '2024-05-01',
  InfoEndDate = '2024-07-31', EntryStartTime = '08:00', EntryEndTime = '18:00', InfoStatus = 1, EntryStatus = 1,
  Info_Web_Address = 'http://127.0.0.1:6818/game/1', Entry_Web_Address = 'http://127.0.0.1:6818/entry/1',
  GameToken = 'DEMO-TOKEN-1'
  where OrgID = 'DEMO01' and GameID = 1;

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate, NonQuotaTitle) values
  ('DEMO01', 1, 'TJ', '田径', '田径', '2024-05-01', '2024-05-20', ''),
  ('DEMO01', 1, 'YY', '游泳', '游泳', '2024-05-01', '2024-05-25', '自费');

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, StartBirthYear, EndBirthYear,
  StartDate, EndDate, AthletesLimited, SubstituteLimited, GroupShowOrder) values
  ('DEMO01', 1, 'TJ', 'TJ01', '甲组', 'M', '2008', '2009', '2008-01-01', '2009-12-31', '2', '1', 1),
  ('DEMO01', 1, 'TJ', 'TJ02', '甲组', 'F', '2008', '2009', '2008-01-01', '2009-12-31', '2', '1', 2),
  ('DEMO01', 1, 'YY', 'YY01', '乙组', 'X', '2010', '2011', '2010-01-01', '2011-12-31', '3', '0', 3);

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo, EventClassNo) values
  ('DEMO01', 1, 'TJ', 'TJ0101', 'TJ01', '100米', '1', 1, '1'),
  ('DEMO01', 1, 'TJ', 'TJ0102', 'TJ01', '跳远', '0', 1, '4'),
  ('DEMO01', 1, 'TJ', 'TJ0103', 'TJ01', '4×100米接力', '3', 1, '2'),
  ('DEMO01', 1, 'TJ', 'TJ0201', 'TJ02', '100米', '1', 1, '1'),
  ('DEMO01', 1, 'YY', 'YY0101', 'YY01', '50米自由泳', '1', 1, '1');

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll) values
  ('DEMO01', 1, 'D01', '示范市第一中学', '示范市体育局'),
  ('DEMO01', 1, 'D02', '示范市第二中学', '示范市体育局'),
  ('DEMO01', 1, 'D03', '示范市体育运动学校', '示范市体育运动学校');

insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, IsFirstClass) values
  ('DEMO01', 1, 'TJ', 'A0001', '陈一鸣', '男', '', '', 0),
  ('DEMO01', 1, 'TJ', 'A0002', '刘子豪', '男', '2008', '', 1),
  ('DEMO01', 1, 'TJ', 'A0003', '赵天宇', '男', '', '1', 0),
  ('DEMO01', 1, 'TJ', 'A0004', '孙浩然', '男', '', '', 3),
  ('DEMO01', 1, 'TJ', 'A0005', '周雨桐', '女', '', '', 0),
  ('DEMO01', 1, 'TJ', 'A0006', '吴思琪', '女', '', '', 0),
  ('DEMO01', 1, 'YY', 'A0007', '郑可欣', '女', '', '', 0),
  ('DEMO01', 1, 'YY', 'A0008', '王博文', '男', '', '', 0);

insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, EntryNoDelegation, RankNo, Result) values
  ('DEMO01', 1, 'TJ', 'TJ0101', 'N0001', 'D01', '陈一鸣', 1, '1', '11.02'),
  ('DEMO01', 1, 'TJ', 'TJ0101', 'N0002', 'D02', '刘子豪', 1, '2', '11.35'),
  ('DEMO01', 1, 'TJ', 'TJ0101', 'N0003', 'D03', '赵天宇', 1, '', ''),
  ('DEMO01', 1, 'TJ', 'TJ0102', 'N0004', 'D01', '孙浩然', 1, '', ''),
  ('DEMO01', 1, 'TJ', 'TJ0103', 'N0005', 'D01', '示范市第一中学一队', 1, '', ''),
  ('DEMO01', 1, 'TJ', 'TJ0201', 'N0006', 'D02', '周雨桐', 1, '', ''),
  ('DEMO01', 1, 'TJ', 'TJ0201', 'N0007', 'D03', '吴思琪', 1, '', ''),
  ('DEMO01', 1, 'YY', 'YY0101', 'N0008', 'D03', '郑可欣', 1, '', ''),
  ('DEMO01', 1, 'YY', 'YY0101', 'N0009', 'D03', '王博文', 2, '', '');

insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) values
  ('DEMO01', 1, 'TJ', 'TJ0101', 'N0001', 'A0001', 'TJ01', 'D01', '1', '', '', 0, ''),
  ('DEMO01', 1, 'TJ', 'TJ0101', 'N0002', 'A0002', 'TJ01', 'D02', '1', '', '', 1, ''),
  ('DEMO01', 1, 'TJ', 'TJ0101', 'N0003', 'A0003', 'TJ01', 'D03', '1', '', '', 0, ''),
  ('DEMO01', 1, 'TJ', 'TJ0102', 'N0004', 'A0004', 'TJ01', 'D01', '1', '', '', 0, ''),
  ('DEMO01', 1, 'TJ', 'TJ0103', 'N0005', 'A0001', 'TJ01', 'D01', '1', '', '1', 0, ''),
  ('DEMO01', 1, 'TJ', 'TJ0103', 'N0005', 'A0004', 'TJ01', 'D01', '2', '', '1', 0, ''),
  ('DEMO01', 1, 'TJ', 'TJ0103', 'N0005', 'A0003', 'TJ01', 'D01', '3', '1', '1', 3, ''),
  ('DEMO01', 1, 'TJ', 'TJ0201', 'N0006', 'A0005', 'TJ02', 'D02', '1', '', '', 0, ''),
  ('DEMO01', 1, 'TJ', 'TJ0201', 'N0007', 'A0006', 'TJ02', 'D03', '1', '', '', 5, ''),
  ('DEMO01', 1, 'YY', 'YY0101', 'N0008', 'A0007', 'YY01', 'D03', '1', '', '', 0, ''),
  ('DEMO01', 1, 'YY', 'YY0101', 'N0009', 'A0008', 'YY01', 'D03', '2', '', '', 4, '');

insert into Info_Rank_ScoreType (OrgID, GameID, ScoreTypeNo, ScoreTypeName, MaxRank) values
  ('DEMO01', 1, 1, '前八名计分', 8);

insert into Info_Rank_Score (OrgID, GameID, ScoreTypeNo, Place, Score, MedalType, MedalAmount) values
  ('DEMO01', 1, 1, 1, 9, 1, 1),
  ('DEMO01', 1, 1, 2, 7, 2, 1),
  ('DEMO01', 1, 1, 3, 6, 3, 1),
  ('DEMO01', 1, 1, 4, 5, 0, 0);

insert into IRS_Arrange_Event (OrgID, GameID, SportID, Arrange_No, EventID, GameDate, StartTime, Round, Matchno,
  grouping, ScoreTypeNo, Isfinal, IsScheduleFinal, OnlyDocType, ResultFlag, MatchResult) values
  ('DEMO01', 1, 'TJ', 1, 'TJ0101', '2024-06-01', '09:00', '预赛', '', '第1组', 1, 0, 0, 0, 0, ''),
  ('DEMO01', 1, 'TJ', 2, 'TJ0201', '2024-06-01', '09:30', '预赛', '', '第1组', 1, 0, 0, 0, 0, ''),
  ('DEMO01', 1, 'TJ', 3, 'TJ0102', '2024-06-01', '14:00', '决赛', '', '', 1, 1, 0, 0, 0, ''),
  ('DEMO01', 1, 'TJ', 4, 'TJ0101', '2024-06-02', '16:00', '决赛', '', '', 1, 1, 0, 0, 0, ''),
  ('DEMO01', 1, 'TJ', 5, 'TJ0103', '2024-06-02', '17:00', '决赛', '', '', 1, 0, 1, 0, 0, ''),
  ('DEMO01', 1, 'YY', 6, 'YY0101', '2024-06-02', '10:00', '决赛', '', '', 1, 1, 0, 0, 0, '');

insert into Entry_Game_BlackList_IDCard (OrgID, GameID, SportID, Type, Name, Unit, IDCardNo, Remark) values
  ('DEMO01', 1, 'TJ', 1, '李明', '示范市第二中学', '110101200805209017', '年龄不符'),
  ('DEMO01', 1, 'TJ', 1, '何静', '示范市第二中学', '', ''),
  ('DEMO01', 1, 'YY', 1, '马骏', '示范市体育运动学校', '110101201006189034', ''),
  ('DEMO01', 1, 'TJ', 10, '', '示范市第三中学', '', '未按时报名');

insert into Entry_Game_WhiteList_IDCard (OrgID, GameID, SportID, Type, Name, Unit, IDCardNo, Remark) values
  ('DEMO01', 1, 'TJ', 1, '林涛', '示范市第一中学', '110101200802020024', '特批');
