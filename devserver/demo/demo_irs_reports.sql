-- Demo rows of the result publishing page's report menu for the on-site demo
-- game (DEMO03, 29): teams, rank lists with their athletes, double scores,
-- records, the medal and score tables the server keeps aggregated, awards,
-- county scores, the document queue and the registered athletes of the
-- placed athletes.
update Info_Game_Sport_Events set IsAllAround = 1 where OrgID = 'DEMO03' and GameID = 29 and EventID = 'XTJ04';
alter table IRS_Processing_Docs add column EventID text default '';
alter table IRS_Processing_Docs add column Gamedate text default '';
alter table IRS_Processing_Docs add column ProcessedUser text;
alter table IRS_Processing_Docs add column ProcessTime text;
alter table Info_Game_Award_Event add column MedalType integer default 1;
alter table tbAthlete_Info add column fGL text default '';
alter table tbAthlete_Info add column fzjzch text;
alter table tbAthlete_Info add column fdwfz text;

-- Documents carry the event and date of their schedule item; confirmed ones their reviewer, 25 minutes on.
update IRS_Processing_Docs set
  EventID = (select e.EventID from IRS_Arrange_Event e where e.OrgID = IRS_Processing_Docs.OrgID
    and e.GameID = IRS_Processing_Docs.GameID and e.SportID = IRS_Processing_Docs.SportID
    and e.Arrange_No = IRS_Processing_Docs.Arrange_No),
  Gamedate = (select e.GameDate from IRS_Arrange_Event e where e.OrgID = IRS_Processing_Docs.OrgID
    and e.GameID = IRS_Processing_Docs.GameID and e.SportID = IRS_Processing_Docs.SportID
    and e.Arrange_No = IRS_Processing_Docs.Arrange_No)
  where OrgID = 'DEMO03' and GameID = 29;
update IRS_Processing_Docs set ProcessedUser = '13800000001',
  ProcessTime = strftime('%Y-%m-%d %H:%M', DocTime, '+25 minutes')
  where OrgID = 'DEMO03' and GameID = 29 and DocStatus = 11;

create table if not exists IRS_Processing_Queue (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text, Arrange_No integer,
  DocType integer, Gamedate text, ProcessIP text default ''
);
insert into IRS_Processing_Queue (OrgID, GameID, SportID, EventID, Arrange_No, DocType, Gamedate, ProcessIP)
  select OrgID, GameID, SportID, EventID, Arrange_No, DocType, Gamedate, '192.168.1.20' from IRS_Processing_Docs
  where OrgID = 'DEMO03' and GameID = 29;

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShortName,
  AutoDoubleScore) values
  ('DEMO03', 29, 'D01', '示范市第一中学', '示范县体育局', '示范一中', 0),
  ('DEMO03', 29, 'D02', '示范市第二中学', '示范县体育局', '示范二中', 1),
  ('DEMO03', 29, 'D03', '东城区业余体校', '示范县体育局', '东城体校', 0),
  ('DEMO03', 29, 'D04', '西城区业余体校', '示范县体育局', '西城体校', 0);

create table if not exists Info_Record_Type (RecordTypeID integer primary key, RecordType text);
insert into Info_Record_Type (RecordTypeID, RecordType) values (1, '市纪录'), (2, '省纪录');

-- Rank lists: the 100m final lists places 1 to 10 (9 and 10 with scores), the
-- high jump has a tie for third, the breaststroke places 1 to 6.
create table if not exists IRS_Result_RankList (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text not null,
  Arrange_No integer not null, RankNo integer not null, DelegationID text, Place integer, Score real default 0,
  Result text default '', RecordState integer default 0, RecordTypeID integer default 0, RecordType text default '',
  Medals real default 0, MedalType integer default 0, GameDate text default '',
  primary key (OrgID, GameID, SportID, EventID, Arrange_No, RankNo)
);
insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, DelegationID, Place, Score,
  Result, RecordState, RecordTypeID, RecordType, Medals, MedalType, GameDate) values
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 1, 'D02', 1, 9, '10.72', 4, 1, '市纪录', 1, 1, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 2, 'D01', 2, 7, '10.89', 0, 0, '', 1, 2, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 3, 'D03', 3, 6, '11.02', 0, 0, '', 1, 3, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 4, 'D04', 4, 5, '11.15', 0, 0, '', 0, 0, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 5, 'D01', 5, 4, '11.22', 0, 0, '', 0, 0, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 6, 'D02', 6, 3, '11.45', 0, 0, '', 0, 0, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 7, 'D03', 7, 2, '11.64', 0, 0, '', 0, 0, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 8, 'D04', 8, 1, '11.80', 0, 0, '', 0, 0, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 9, 'D01', 9, 0.5, '11.92', 0, 0, '', 0, 0, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 10, 'D03', 10, 0.5, '12.01', 0, 0, '', 0, 0, '2024-06-02'),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 1, 'D01', 1, 9, '1.65', 0, 0, '', 1, 1, '2024-06-01'),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 2, 'D03', 2, 7, '1.60', 0, 0, '', 1, 2, '2024-06-01'),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 3, 'D02', 3, 5.5, '1.55', 0, 0, '', 1, 3, '2024-06-01'),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 4, 'D04', 3, 5.5, '1.55', 0, 0, '', 1, 3, '2024-06-01'),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 1, 'D03', 1, 9, '33.12', 0, 0, '', 1, 1, '2024-06-01'),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 2, 'D04', 2, 7, '33.80', 0, 0, '', 1, 2, '2024-06-01'),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 3, 'D01', 3, 6, '34.05', 0, 0, '', 1, 3, '2024-06-01'),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 4, 'D02', 4, 5, '34.40', 0, 0, '', 0, 0, '2024-06-01'),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 5, 'D01', 5, 4, '35.02', 0, 0, '', 0, 0, '2024-06-01'),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 6, 'D03', 6, 3, '35.77', 0, 0, '', 0, 0, '2024-06-01');

create table if not exists IRS_Result_RankList_Athlete (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text not null,
  Arrange_No integer not null, RankNo integer not null, RegistrationID text not null, Name text,
  DelegationID text, AgreementDelegationID text default '', AgreementRatio integer default 0,
  IsAutoDoubleScore integer default 0, DoubleDelegationID text default ''
);
insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, RegistrationID, Name,
  DelegationID, AgreementDelegationID, AgreementRatio, IsAutoDoubleScore, DoubleDelegationID) values
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 1, 'R0102', '罗若曦', 'D02', '', 0, 1, 'D01'),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 2, 'R0101', '郭雨轩', 'D01', '', 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 3, 'R0103', '孙佳琪', 'D03', 'D04', 50, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 4, 'R0104', '刘博文', 'D04', '', 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 5, 'R0109', '朱一鸣', 'D01', '', 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 9, 'R0121', '陈子涵', 'D01', '', 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 1, 'R0113', '朱明轩', 'D01', '', 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 2, 'R0115', '吴若曦', 'D03', '', 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 3, 'R0114', '何欣怡', 'D02', '', 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 'XTJ02', 2, 4, 'R0116', '马明轩', 'D04', '', 0, 0, ''),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 1, 'R0131', '周子轩', 'D03', '', 0, 0, ''),
  ('DEMO03', 29, 'XYY', 'XYY02', 8, 3, 'R0133', '郑浩然', 'D01', '', 0, 0, '');

create table if not exists IRS_Result_RankList_Athlete_Names (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text not null,
  Arrange_No integer not null, RankNo integer not null, Names text
);
insert into IRS_Result_RankList_Athlete_Names (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, Names)
  select OrgID, GameID, SportID, EventID, Arrange_No, RankNo, Name from IRS_Result_RankList_Athlete;

-- The register of the placed athletes: one of them with a lapsed national registration.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, Status, fType,
  fGL, fzjzch, fdwfz)
  select distinct 'DEMO03', RegistrationID, Name, '男',
    case DelegationID when 'D01' then '示范一中' when 'D02' then '示范二中' when 'D03' then '东城体校' else '西城体校' end,
    case SportID when 'XTJ' then '田径' else '游泳' end, '', '2009', 11,
    case when RegistrationID < 'R0110' then 4 else 2 end, 0, '15',
    case when RegistrationID = 'R0104' then '无' else 'GJ' || RegistrationID end,
    case when RegistrationID = 'R0103' then '2021-12' else '2024-01' end
  from IRS_Result_RankList_Athlete;

create table if not exists Entry_Game_AthleteInfo_IRS (
  OrgID text not null, GameID integer not null, SportID text not null, AthleteID text not null, Name text
);
insert into Entry_Game_AthleteInfo_IRS (OrgID, GameID, SportID, AthleteID, Name)
  select distinct OrgID, GameID, SportID, RegistrationID, Name from IRS_Result_RankList_Athlete;

-- Double, agreement and joint-team scores (ScoreTypeNo 0 agreement, 1 double,
-- 2 and 3 record, 4 joint team).
create table if not exists IRS_Result_Agreement_Double_Score (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text, Arrange_No integer,
  RankNo integer, RegistrationID text, DelegationID text, Place integer default 0, Medals real default 0,
  Score real default 0, GameDate text default '', MedalType integer default 0, ScoreTypeNo integer
);
insert into IRS_Result_Agreement_Double_Score (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, RegistrationID,
  DelegationID, Place, Medals, Score, GameDate, MedalType, ScoreTypeNo) values
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 1, 'R0102', 'D01', 1, 1, 9, '2024-06-02', 1, 1),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 3, 'R0103', 'D04', 3, 0.5, 3, '2024-06-02', 3, 0),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 4, 5, 'R0109', 'D02', 5, 0, 2, '2024-06-02', 0, 4),
  ('DEMO03', 29, 'XTJ', 'XTJ01', 1, 1, 'R0102', 'D01', 999, 0, 3, '2024-06-02', 0, 3);

create table if not exists IRS_Result_Record_Athlete (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text, RecordNo integer,
  RegistrationID text, Name text, DelegationID text, AgreementDelegationID text default '',
  AgreementRatio integer default 0, IsAutoDoubleScore integer default 0, DoubledDelegationID text default ''
);
insert into IRS_Result_Record_Athlete values
  ('DEMO03', 29, 'XTJ', 'XTJ01', 1, 'R0102', '罗若曦', 'D02', '', 0, 1, 'D01');

create table if not exists IRS_Result_Record_score (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text, RecordNo integer,
  DelegationID text, Score real default 0, Medals real default 0, MedalType integer default 1,
  RecordTypeID integer default 0, GameDate text default ''
);
insert into IRS_Result_Record_score values ('DEMO03', 29, 'XTJ', 'XTJ01', 1, 'D02', 6, 1, 1, 1, '2024-06-02');

create table if not exists IRS_Result_RecordBreak (
  OrgID text not null, GameID integer not null, SportID text not null, GroupID text, EventID text,
  DelegationID text, GameDate text, ResultTime text, Round text, MatchNo text default '', Grouping text default '',
  Result text, OldResult text, RecordType text, RecordNo integer
);
insert into IRS_Result_RecordBreak values
  ('DEMO03', 29, 'XTJ', 'XTJM', 'XTJ01', 'D02', '2024-06-02', '15:12', '决赛', '', '', '10.72', '10.80', '市纪录', 1);
create table if not exists IRS_Result_Record_Athlete_Names (
  OrgID text not null, GameID integer not null, SportID text not null, EventID text, RecordNo integer, Names text
);
insert into IRS_Result_Record_Athlete_Names values ('DEMO03', 29, 'XTJ', 'XTJ01', 1, '罗若曦');

-- The aggregated standings, as the server's recount leaves them.
create table if not exists IRS_Result_Medals_Score (
  OrgID text not null, GameID integer not null, DelegationID text not null,
  Place_Golden integer default 999, Place_Medals integer default 999, Place_Score integer default 999,
  Place_Merged integer default 999, Golden real default 0, Silver real default 0, Bronze real default 0,
  First integer default 0, Second integer default 0, Third integer default 0, Forth integer default 0,
  Fifth integer default 0, Sixth integer default 0, Seventh integer default 0, Eighth integer default 0,
  DoubleGoden real default 0, DoubleSilver real default 0, DoubleBronze real default 0, RecordMedals real default 0,
  AwardGolden real default 0, AwardSilver real default 0, AwardBronze real default 0, TotalMedals real default 0,
  GoldenM real default 0, SilverM real default 0, BronzeM real default 0, GoldenF real default 0,
  SilverF real default 0, BronzeF real default 0, GoldenX real default 0, SilverX real default 0,
  BronzeX real default 0, RankScore real default 0, DoubledScore real default 0, AgreementScore real default 0,
  RecordScore real default 0, OtherScore real default 0, AwardScore real default 0, TotalScore real default 0,
  SchoolScore real default 0, MergedScore real default 0
);
insert into IRS_Result_Medals_Score (OrgID, GameID, DelegationID, Golden, Silver, Bronze, First, Second, Third, Forth, Fifth, Sixth, Seventh, Eighth, DoubleGoden,
  RecordMedals, TotalMedals, GoldenM, GoldenF, RankScore, DoubledScore, AgreementScore, RecordScore, SchoolScore) values
  ('DEMO03', 29, 'D01', 2, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0, 1, 0, 4, 1, 1, 35.5, 9, 0, 3, 12),
  ('DEMO03', 29, 'D02', 2, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 3, 1, 1, 26.5, 0, 0, 6, 8),
  ('DEMO03', 29, 'D03', 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 3, 0, 0, 32.5, 0, 0, 0, 6),
  ('DEMO03', 29, 'D04', 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 23.5, 0, 3, 0, 0);
-- The game's awards (the 大赛分 of the standings), and each team's totals as
-- the recount adds them up: the award in the team score, the school score
-- beside it in the merged one.
create table if not exists Info_Game_Award (
  OrgID text not null, GameID integer not null, DelegationID text not null, MedalType integer default 1,
  AwardScore real default 0, AwardGolden real default 0, AwardSilver real default 0, AwardBronze real default 0,
  AwardScore1 real default 0, AwardScore2 real default 0, AwardGolden2 real default 0, AwardScore3 real default 0,
  AwardGolden3 real default 0, AwardScore4 real default 0, AwardGolden4 real default 0, AwardScore6 real default 0,
  AwardGolden6 real default 0, AwardScore8 real default 0, AwardGolden8 real default 0, AwardScore9 real default 0,
  AwardGolden9 real default 0, AwardScore10 real default 0
);
insert into Info_Game_Award (OrgID, GameID, DelegationID, AwardScore, AwardGolden, AwardSilver, AwardBronze,
  AwardScore1, AwardScore2, AwardGolden2, AwardScore8, AwardGolden8, AwardScore10) values
  ('DEMO03', 29, 'D01', 2, 1, 1, 0, 0.5, 1, 1, 0.5, 0, 0),
  ('DEMO03', 29, 'D03', 1, 0, 0, 1, 1, 0, 0, 0, 0, 0);
update IRS_Result_Medals_Score set AwardScore = ifnull((select w.AwardScore from Info_Game_Award w
    where w.OrgID = IRS_Result_Medals_Score.OrgID and w.GameID = IRS_Result_Medals_Score.GameID
    and w.DelegationID = IRS_Result_Medals_Score.DelegationID), 0)
  where OrgID = 'DEMO03' and GameID = 29;
update IRS_Result_Medals_Score set TotalScore = RankScore + DoubledScore + AgreementScore + RecordScore + OtherScore
    + AwardScore
  where OrgID = 'DEMO03' and GameID = 29;
update IRS_Result_Medals_Score set MergedScore = TotalScore + SchoolScore where OrgID = 'DEMO03' and GameID = 29;

-- The medals split by the events' gender: the 100m, the double gold and the record
-- medal are men's, the high jump women's, the breaststroke men's.
update IRS_Result_Medals_Score set GoldenM = 1, GoldenF = 1, SilverM = 1, BronzeM = 1
  where OrgID = 'DEMO03' and GameID = 29 and DelegationID = 'D01';
update IRS_Result_Medals_Score set GoldenM = 2, GoldenF = 0, BronzeF = 1
  where OrgID = 'DEMO03' and GameID = 29 and DelegationID = 'D02';
update IRS_Result_Medals_Score set GoldenM = 1, SilverF = 1, BronzeM = 1
  where OrgID = 'DEMO03' and GameID = 29 and DelegationID = 'D03';
update IRS_Result_Medals_Score set SilverM = 1, BronzeF = 1
  where OrgID = 'DEMO03' and GameID = 29 and DelegationID = 'D04';

-- Each sport's standing: swimming holds the breaststroke's places alone; athletics
-- holds the rest of the game's counts, the double, agreement and record
-- additions with them. The award (大赛分) is the game's own, in no sport: the
-- sports add up to the game's table less it, and each sport's row adds up from
-- the parts its table prints. A count a row leaves out is 0, as the game
-- table's defaults make it.
create table if not exists IRS_Result_Medals_Score_Event as select 'XTJ' as SportID, * from IRS_Result_Medals_Score where 0;
-- The swimming rows pass through the game table under game -29, whose
-- defaults fill what they leave out.
insert into IRS_Result_Medals_Score (OrgID, GameID, DelegationID, Golden, Silver, Bronze, First, Second, Third, Forth,
  Fifth, Sixth, TotalMedals, GoldenM, SilverM, BronzeM, RankScore, TotalScore, MergedScore) values
  ('DEMO03', -29, 'D01', 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 10, 10, 10),
  ('DEMO03', -29, 'D02', 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 5, 5, 5),
  ('DEMO03', -29, 'D03', 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 12, 12, 12),
  ('DEMO03', -29, 'D04', 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 7, 7, 7);
insert into IRS_Result_Medals_Score_Event select 'XYY', * from IRS_Result_Medals_Score where GameID = -29;
delete from IRS_Result_Medals_Score where GameID = -29;
update IRS_Result_Medals_Score_Event set GameID = 29 where GameID = -29;
insert into IRS_Result_Medals_Score_Event select 'XTJ', t.OrgID, t.GameID, t.DelegationID, 999, 999, 999, 999,
  t.Golden - s.Golden, t.Silver - s.Silver, t.Bronze - s.Bronze, t.First - s.First, t.Second - s.Second,
  t.Third - s.Third, t.Forth - s.Forth, t.Fifth - s.Fifth, t.Sixth - s.Sixth, t.Seventh - s.Seventh,
  t.Eighth - s.Eighth, t.DoubleGoden - s.DoubleGoden, t.DoubleSilver - s.DoubleSilver,
  t.DoubleBronze - s.DoubleBronze, t.RecordMedals - s.RecordMedals, t.AwardGolden - s.AwardGolden,
  t.AwardSilver - s.AwardSilver, t.AwardBronze - s.AwardBronze, t.TotalMedals - s.TotalMedals,
  t.GoldenM - s.GoldenM, t.SilverM - s.SilverM, t.BronzeM - s.BronzeM, t.GoldenF - s.GoldenF,
  t.SilverF - s.SilverF, t.BronzeF - s.BronzeF, t.GoldenX - s.GoldenX, t.SilverX - s.SilverX,
  t.BronzeX - s.BronzeX, t.RankScore - s.RankScore, t.DoubledScore - s.DoubledScore,
  t.AgreementScore - s.AgreementScore, t.RecordScore - s.RecordScore, t.OtherScore - s.OtherScore,
  0, t.TotalScore - s.TotalScore - t.AwardScore, t.SchoolScore - s.SchoolScore,
  t.MergedScore - s.MergedScore - t.AwardScore
  from IRS_Result_Medals_Score t join IRS_Result_Medals_Score_Event s on s.OrgID = t.OrgID and s.GameID = t.GameID
    and s.DelegationID = t.DelegationID and s.SportID = 'XYY'
  where t.OrgID = 'DEMO03' and t.GameID = 29;
-- The classes are the sports' groups: athletics runs 甲组, swimming 乙组.
create table if not exists IRS_Result_Medals_Score_Group as select '甲组' as GroupTotal, * from IRS_Result_Medals_Score where 0;
insert into IRS_Result_Medals_Score_Group select case SportID when 'XTJ' then '甲组' else '乙组' end,
  OrgID, GameID, DelegationID, Place_Golden, Place_Medals, Place_Score, Place_Merged, Golden, Silver, Bronze, First,
  Second, Third, Forth, Fifth, Sixth, Seventh, Eighth, DoubleGoden, DoubleSilver, DoubleBronze, RecordMedals,
  AwardGolden, AwardSilver, AwardBronze, TotalMedals, GoldenM, SilverM, BronzeM, GoldenF, SilverF, BronzeF, GoldenX,
  SilverX, BronzeX, RankScore, DoubledScore, AgreementScore, RecordScore, OtherScore, AwardScore, TotalScore,
  SchoolScore, MergedScore
  from IRS_Result_Medals_Score_Event where OrgID = 'DEMO03' and GameID = 29;

-- The server ranks its standings from the counts, as its recount does: the gold
-- table by golds, then silvers, then bronzes; the medal table by the medal total,
-- then golds, silvers and bronzes; the team score by the total score, equal totals
-- sharing a place (the papers order them by golds); the merged score likewise. A
-- team without a medal, or without a score, keeps 999 in that ranking. Each sport's
-- and each class's table ranks its own rows.
update IRS_Result_Medals_Score set Place_Golden = r.Golden, Place_Medals = r.Medals, Place_Score = r.Score,
  Place_Merged = r.Merged
from (select rowid as id,
    case when TotalMedals > 0 then rank() over (partition by OrgID, GameID order by Golden desc, Silver desc, Bronze desc)
      else 999 end as Golden,
    case when TotalMedals > 0 then rank() over (partition by OrgID, GameID
      order by TotalMedals desc, Golden desc, Silver desc, Bronze desc) else 999 end as Medals,
    case when TotalScore > 0 then rank() over (partition by OrgID, GameID order by TotalScore desc) else 999 end as Score,
    case when MergedScore > 0 then rank() over (partition by OrgID, GameID order by MergedScore desc) else 999 end as Merged
  from IRS_Result_Medals_Score) r
where IRS_Result_Medals_Score.rowid = r.id;
update IRS_Result_Medals_Score_Event set Place_Golden = r.Golden, Place_Medals = r.Medals, Place_Score = r.Score,
  Place_Merged = r.Merged
from (select rowid as id,
    case when TotalMedals > 0 then rank() over (partition by OrgID, GameID, SportID order by Golden desc, Silver desc, Bronze desc)
      else 999 end as Golden,
    case when TotalMedals > 0 then rank() over (partition by OrgID, GameID, SportID
      order by TotalMedals desc, Golden desc, Silver desc, Bronze desc) else 999 end as Medals,
    case when TotalScore > 0 then rank() over (partition by OrgID, GameID, SportID order by TotalScore desc) else 999 end as Score,
    case when MergedScore > 0 then rank() over (partition by OrgID, GameID, SportID order by MergedScore desc) else 999 end as Merged
  from IRS_Result_Medals_Score_Event) r
where IRS_Result_Medals_Score_Event.rowid = r.id;
update IRS_Result_Medals_Score_Group set Place_Golden = r.Golden, Place_Medals = r.Medals, Place_Score = r.Score,
  Place_Merged = r.Merged
from (select rowid as id,
    case when TotalMedals > 0 then rank() over (partition by OrgID, GameID, GroupTotal order by Golden desc, Silver desc, Bronze desc)
      else 999 end as Golden,
    case when TotalMedals > 0 then rank() over (partition by OrgID, GameID, GroupTotal
      order by TotalMedals desc, Golden desc, Silver desc, Bronze desc) else 999 end as Medals,
    case when TotalScore > 0 then rank() over (partition by OrgID, GameID, GroupTotal order by TotalScore desc) else 999 end as Score,
    case when MergedScore > 0 then rank() over (partition by OrgID, GameID, GroupTotal order by MergedScore desc) else 999 end as Merged
  from IRS_Result_Medals_Score_Group) r
where IRS_Result_Medals_Score_Group.rowid = r.id;

create table if not exists Info_Game_Contribution as select * from Info_Game_Award where 0;
insert into Info_Game_Contribution (OrgID, GameID, DelegationID, AwardScore, AwardGolden, AwardScore3, AwardGolden3,
  AwardScore10) values ('DEMO03', 29, 'D02', 5, 1, 3, 1, 2);

-- County scores: the demo teams belong to two counties.
create table if not exists IRS_Result_Score_Unit2 (
  OrgID text not null, GameID integer not null, Unit2 text not null, Golden real default 0, Silver real default 0,
  Bronze real default 0, Forth integer default 0, Fifth integer default 0, Sixth integer default 0,
  Seventh integer default 0, Eighth integer default 0, RecordMedals real default 0, RecordScore real default 0,
  TotalMedals real default 0, TotalScore real default 0, Place_Score integer default 999,
  Place_Golden integer default 999
);
-- The game's county table sums its teams' rows of the game's table (一中 and
-- 东城体校 are of 东城区, 二中 and 西城体校 of 西城区), ranked as the game's are.
insert into IRS_Result_Score_Unit2 (OrgID, GameID, Unit2, Golden, Silver, Bronze, Forth, Fifth, Sixth, Seventh,
  Eighth, RecordMedals, RecordScore, TotalMedals, TotalScore)
select OrgID, GameID, case when DelegationID in ('D01', 'D03') then '东城区' else '西城区' end as Unit2,
  sum(Golden), sum(Silver), sum(Bronze), sum(Forth), sum(Fifth), sum(Sixth), sum(Seventh), sum(Eighth),
  sum(RecordMedals), sum(RecordScore), sum(TotalMedals), sum(TotalScore)
from IRS_Result_Medals_Score where OrgID = 'DEMO03' and GameID = 29
group by OrgID, GameID, Unit2;
update IRS_Result_Score_Unit2 set Place_Score = r.Score, Place_Golden = r.Golden
from (select rowid as id,
    rank() over (partition by OrgID, GameID order by TotalScore desc) as Score,
    rank() over (partition by OrgID, GameID order by Golden desc, Silver desc, Bronze desc) as Golden
  from IRS_Result_Score_Unit2) r
where IRS_Result_Score_Unit2.rowid = r.id;
-- Each sport's county table sums its own teams' rows (一中 and 东城体校 are of
-- 东城区, 二中 and 西城体校 of 西城区), ranked within the sport as the game's are.
create table if not exists IRS_Result_Score_Event_Unit2 (
  SportID text not null, OrgID text not null, GameID integer not null, Unit2 text not null, Golden real default 0,
  Silver real default 0, Bronze real default 0, Forth integer default 0, Fifth integer default 0,
  Sixth integer default 0, Seventh integer default 0, Eighth integer default 0, RecordMedals real default 0,
  RecordScore real default 0, TotalMedals real default 0, TotalScore real default 0,
  Place_Score integer default 999, Place_Golden integer default 999
);
insert into IRS_Result_Score_Event_Unit2 (SportID, OrgID, GameID, Unit2, Golden, Silver, Bronze, Forth, Fifth, Sixth,
  Seventh, Eighth, RecordMedals, RecordScore, TotalMedals, TotalScore)
select SportID, OrgID, GameID, case when DelegationID in ('D01', 'D03') then '东城区' else '西城区' end as Unit2,
  sum(Golden), sum(Silver), sum(Bronze), sum(Forth), sum(Fifth), sum(Sixth), sum(Seventh), sum(Eighth),
  sum(RecordMedals), sum(RecordScore), sum(TotalMedals), sum(TotalScore)
from IRS_Result_Medals_Score_Event where OrgID = 'DEMO03' and GameID = 29
group by SportID, OrgID, GameID, Unit2;
update IRS_Result_Score_Event_Unit2 set Place_Score = r.Score, Place_Golden = r.Golden
from (select rowid as id,
    rank() over (partition by OrgID, GameID, SportID order by TotalScore desc) as Score,
    rank() over (partition by OrgID, GameID, SportID order by Golden desc, Silver desc, Bronze desc) as Golden
  from IRS_Result_Score_Event_Unit2) r
where IRS_Result_Score_Event_Unit2.rowid = r.id;
