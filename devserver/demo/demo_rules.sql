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

-- The age-group and event records' further columns, and a second demo
-- game's sport whose groups and events the listings and the rule file show.
alter table Info_Game_Sport_Groups add column GroupTotal text default '';
alter table Info_Game_Sport_Groups add column EntrySourceType integer default 0;
alter table Info_Game_Sport_Groups add column AthletesAllLimited text default '';
alter table Info_Game_Sport_Groups add column NamesakeLimited text default '';
alter table Info_Game_Sport_Groups add column NamesakeGenderLimited text default '';
alter table Info_Game_Sport_Groups add column SameGenderLimited text default '';
alter table Info_Game_Sport_Groups add column EventsLimited text default '';
alter table Info_Game_Sport_Groups add column NonlocalEventsLimited text default '';
alter table Info_Game_Sport_Groups add column AthletesPerEvent text default '';
alter table Info_Game_Sport_Groups add column AllEventsLimited text default '';
alter table Info_Game_Sport_Groups add column RelayEventsLimited text default '';
alter table Info_Game_Sport_Groups add column AthletesNoLess text default '';
alter table Info_Game_Sport_Groups add column NonLocalStartBirthYear text default '';
alter table Info_Game_Sport_Groups add column NonLocalEndBirthYear text default '';
alter table Info_Game_Sport_Groups add column NonLocalPercent text default '';
alter table Info_Game_Sport_Groups add column AthletesTypeLimited text default '';
alter table Info_Game_Sport_Groups add column GroupTypeCode text default '';
alter table Info_Game_Sport_Groups add column GroupNameUp text default '';
alter table Info_Game_Sport_Groups add column EndDateUp text default '';
alter table Info_Game_Sport_Groups add column SameGroupAge text default '';
alter table Info_Game_Sport_Groups add column AthletesAllPerEvent text default '';
alter table Info_Game_Sport_Groups add column SpecialEvents text default '';
alter table Info_Game_Sport_Groups add column AthletesSpecialPerEvent text default '';
alter table Info_Game_Sport_Groups add column EventsLimitedIncludeRelay integer default 0;
alter table Info_Game_Sport_Groups add column EventsLimitedIncludeTeam integer default 0;
alter table Info_Game_Sport_Groups add column NonLocalGroupsAge integer default 0;
alter table Info_Game_Sport_Groups add column EnableCrossGroup integer default 0;
alter table Info_Game_Sport_Groups add column UpBySameEventType integer default 0;
alter table Info_Game_Sport_Groups add column IgnoreFromGame integer default 0;
alter table Info_Game_Sport_Groups add column UpGroupNoGender integer default 0;

alter table Info_Game_Sport_Events add column ResultTypeNo integer default 0;
alter table Info_Game_Sport_Events add column HaveToEntryFlag integer default 0;
alter table Info_Game_Sport_Events add column EntriesLimited text default '';
alter table Info_Game_Sport_Events add column EntryReservesLimited text default '';
alter table Info_Game_Sport_Events add column EntryAthletesLimited text default '';
alter table Info_Game_Sport_Events add column EntryAthletesMale text default '';
alter table Info_Game_Sport_Events add column EntryAthletesFemale text default '';
alter table Info_Game_Sport_Events add column EntryAthletesNoLess text default '';
alter table Info_Game_Sport_Events add column EntryIDCode text default '';
alter table Info_Game_Sport_Events add column EntriesTypeLimited text default '';
alter table Info_Game_Sport_Events add column OnlyOneCode text default '';
alter table Info_Game_Sport_Events add column OnlyOneExclude text default '';
alter table Info_Game_Sport_Events add column TeamAthletesLimited text default '';
alter table Info_Game_Sport_Events add column TeamEventName text default '';
alter table Info_Game_Sport_Events add column SubEventNames text default '';
alter table Info_Game_Sport_Events add column NeedTeamEvent integer default 0;
alter table Info_Game_Sport_Events add column OnlyEntryFlag integer default 0;
alter table Info_Game_Sport_Events add column OnlyResultFlag integer default 0;
alter table Info_Game_Sport_Events add column IsAllAround integer default 0;
alter table Info_Game_Sport_Events add column SpecialQuotaFlag integer default 0;
alter table Info_Game_Sport_Events add column EnableCrossDelegation integer default 0;
alter table Info_Game_Sport_Events add column DisableGroupAthletesLimited integer default 0;
alter table Info_Game_Sport_Events add column OnlyMaleFlag integer default 0;
alter table Info_Game_Sport_Events add column OnlyFemaleFlag integer default 0;
alter table Info_Game_Sport_Events add column DisableAthleteEventsLimited integer default 0;
alter table Info_Game_Sport_Events add column DisableSportAthletesLimited integer default 0;
alter table Info_Game_Sport_Events add column IsOnlyOne integer default 0;
alter table Info_Game_Sport_Events add column IsSameLimitedCrossGroup integer default 0;
alter table Info_Game_Sport_Events add column EnableGenderX integer default 0;
alter table Info_Game_Sport_Events add column EnableCrossGroup integer default 0;
alter table Info_Game_Sport_Events add column DisableUpControl integer default 0;
alter table Info_Game_Sport_Events add column IsTemporary integer default 0;

update Info_Game_Sport_Groups set EventsLimited = '2', AthletesPerEvent = '2', GroupTotal = '甲组团体总分'
  where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ';
update Info_Game_Sport_Events set EntriesLimited = '2' where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ';
update Info_Game_Sport_Events set EntriesLimited = '1', EntryAthletesLimited = '6', EntryAthletesNoLess = '4',
  EntryReservesLimited = '2' where OrgID = 'DEMO01' and GameID = 1 and EventID = 'TJ0103';
update Info_Game_Sport_Events set EntriesLimited = '1', EntryAthletesLimited = '12', EntryAthletesNoLess = '9',
  EntryReservesLimited = '2' where OrgID = 'DEMO01' and GameID = 2 and EventID = 'PQ0101';
