-- Demo rows of the competition rules: the sport record's dates, limits and
-- document flags, and a second game of an earlier year whose sport the rule
-- tab can copy into the demo game.
alter table Info_Game_Sports add column TestStartDate text default '';
alter table Info_Game_Sports add column TestEndDate text default '';
alter table Info_Game_Sports add column EntryModifyDate text default '';
alter table Info_Game_Sports add column GameDateStart text default '';
alter table Info_Game_Sports add column GameDateEnd text default '';
alter table Info_Game_Sports add column VenueName text default '';
alter table Info_Game_Sports add column ShowOrder text default '';
alter table Info_Game_Sports add column DelegationTeams text default '';
alter table Info_Game_Sports add column EntryAthletesLimited text default '';
alter table Info_Game_Sports add column EntryEventsLimited text default '';
alter table Info_Game_Sports add column NationalEnrollType integer default 0;
alter table Info_Game_Sports add column DisableEntryType integer default 0;
alter table Info_Game_Sports add column NeedResult integer default 0;
alter table Info_Game_Sports add column ResultTitle text default '';
alter table Info_Game_Sports add column RuleFlag integer default 0;
alter table Info_Game_Sports add column NoticeFlag integer default 0;

update Info_Game_Sports set TestStartDate = '2024-04-20', TestEndDate = '2024-04-25', GameDateStart = '2024-06-01',
  GameDateEnd = '2024-06-03', VenueName = '示范市体育场', ShowOrder = '1', DelegationTeams = '1',
  EntryAthletesLimited = '20', EntryEventsLimited = '10', RuleFlag = 1
  where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ';
update Info_Game_Sports set GameDateStart = '2024-06-04', GameDateEnd = '2024-06-05', VenueName = '示范市游泳馆',
  ShowOrder = '2'
  where OrgID = 'DEMO01' and GameID = 1 and SportID = 'YY';

insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType) values
  ('DEMO01', 2, '示范市2023年青少年锦标赛', '22', '示范市体育中心', 'SFJB2023', '2023', 0);
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate, NonQuotaTitle,
  VenueName, EntryAthletesLimited) values
  ('DEMO01', 2, 'PQ', '排球', '排球', '2023-04-01', '2023-04-20', '', '示范市体育馆', '14');
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, StartBirthYear, EndBirthYear,
  StartDate, EndDate, AthletesLimited, SubstituteLimited, GroupShowOrder) values
  ('DEMO01', 2, 'PQ', 'PQ01', '少年组', 'F', '2008', '2010', '2008-01-01', '2010-12-31', '12', '2', 1);
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo, EventClassNo) values
  ('DEMO01', 2, 'PQ', 'PQ0101', 'PQ01', '女子排球', '5', 1, '0');
