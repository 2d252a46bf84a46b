-- Demo rows of the judge parameters and of the teams, ranking scores and age
-- bands of the demo game.
create table if not exists Info_GamesClass_Judge (
  ID integer primary key,
  GameClass text
);

create table if not exists Info_Games_Judge (
  OrgID text not null,
  JudgeGameID integer primary key autoincrement,
  GameName text, SportEnroll text, GameClassID integer,
  EntryMode integer default 0, NeedApprove integer default 0,
  StartTime text, EndTime text, EntryStartTime text, EntryEndTime text, ApproveStartTime text, ApproveEndTime text,
  Address text, CheckInAddress text, CheckInTime text, ContacterName text, ContacterTele text, Remark text,
  FromGameName text default '', Status integer default 0, EnrollYear integer
);

create table if not exists Info_Judge_Duty (
  OrgID text not null,
  DutyID integer primary key autoincrement,
  DutyName text, SportEnroll text, Status integer default 0
);

create table if not exists Info_Judge_Score (
  OrgID text not null,
  DutyID integer not null,
  GameClassID integer not null,
  Score text
);

create table if not exists Info_Game_Group_Ages (
  OrgID text not null, GameID integer not null, SportID text not null,
  GroupName text, GenderTitle text, StartBirthYear text, EndBirthYear text,
  AthletesLimited text, EventsLimited text, EventAthletesLimited text, AthletesPercent text, Gender text,
  AthletesTeam text
);

create table if not exists Info_Game_Group_Age_Delegations (
  OrgID text not null, GameID integer not null, SportID text not null,
  DelegationID text, DelegationName text, StartBirthYear text, EndBirthYear text, AthletesLimited text
);

alter table Info_Game_Delegations add column ShortName text default '';
alter table Info_Game_Delegations add column ShowOrder integer default 0;
alter table Info_Game_Delegations add column AdminUnit text default '';
alter table Info_Game_Delegations add column NoScorePlace integer default 0;
alter table Info_Game_Delegations add column AutoDoubleScore integer default 0;
alter table Info_Game_Delegations add column AutoDoubleMedal integer default 0;
alter table Info_Game_Delegations add column Status integer default 0;

alter table Info_Rank_ScoreType add column ScoreRank1 integer default 0;
alter table Info_Rank_ScoreType add column ScoreDiff1 integer default 0;
alter table Info_Rank_ScoreType add column ScoreDiff2 integer default 0;
alter table Info_Rank_ScoreType add column ScoreMulti integer default 1;
alter table Info_Rank_ScoreType add column MedalRatio integer default 100;
alter table Info_Rank_ScoreType add column TiedScoreType integer default 0;
alter table Info_Rank_ScoreType add column AgreementScoreType integer default 0;
alter table Info_Rank_ScoreType add column AgreementScore integer default 0;
alter table Info_Rank_ScoreType add column AgreementMedal integer default 0;
alter table Info_Rank_ScoreType add column DoubleScoreType integer default 0;
alter table Info_Rank_ScoreType add column DoubleScore integer default 0;
alter table Info_Rank_ScoreType add column DoubleMedal integer default 0;

insert into Info_GamesClass_Judge (ID, GameClass) values (1, '全国比赛'), (2, '省级比赛'), (3, '市级比赛');

-- The officiating games are of this year, so the list shows them.
insert into Info_Games_Judge (OrgID, GameName, SportEnroll, GameClassID, EntryMode, NeedApprove, StartTime, EndTime,
  EntryStartTime, EntryEndTime, ApproveStartTime, ApproveEndTime, Address, CheckInAddress, CheckInTime, ContacterName,
  ContacterTele, Remark, FromGameName, Status, EnrollYear) values
  ('DEMO01', '示范市第一届运动会田径比赛', '田径', 3, 1, 0, '2024-06-01', '2024-06-03', '2024-04-01', '2024-04-30', '2024-05-01',
   '2024-05-15', '示范市体育中心', '体育中心北门', '赛前一天下午报到', '李明', '13800000002', '请携带裁判证', '', 0,
   cast(strftime('%Y', 'now', 'localtime') as integer)),
  ('DEMO01', '示范市第一届运动会游泳比赛', '游泳', 3, 0, 1, '2024-07-10', '2024-07-12', '2024-05-01', '2024-05-31', '2024-06-01',
   '2024-06-15', '示范市游泳馆', '游泳馆大厅', '赛前一天上午报到', '王芳', '13800000003', '', '', 0,
   cast(strftime('%Y', 'now', 'localtime') as integer));

insert into Info_Judge_Duty (OrgID, DutyName, SportEnroll, Status) values
  ('DEMO01', '裁判长', '田径', 0), ('DEMO01', '检录裁判', '田径', 0), ('DEMO01', '计时裁判', '游泳', 0);

insert into Info_Judge_Score (OrgID, DutyID, GameClassID, Score) values
  ('DEMO01', 1, 3, '5'), ('DEMO01', 1, 2, '8'), ('DEMO01', 2, 3, '2');

update Info_Game_Delegations set ShortName = '一中', ShowOrder = 1 where OrgID = 'DEMO01' and GameID = 1 and DelegationID = 'D01';
update Info_Rank_ScoreType set ScoreRank1 = 9, ScoreDiff1 = 2, ScoreDiff2 = 1 where OrgID = 'DEMO01' and GameID = 1 and ScoreTypeNo = 1;
