-- The demo city's game of the current year, its dates taken from the day the
-- seed loads: competition from Monday to Sunday of this week, entries closed
-- the Friday before. Registered athletes of two units are entered; the game
-- charges an entry fee for each event (the swimming waives it), and its
-- schedule runs on Monday and today, for the day's and the week's summaries.
-- It is no on-site game: the publishing page finds it among the games of the
-- query mode.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType)
  select 'DEMO01', 60, '示范市' || strftime('%Y', 'now', 'localtime') || '年青少年冬季田径游泳锦标赛', '21',
    '示范市体育中心', 'SFDJ' || strftime('%Y', 'now', 'localtime'), strftime('%Y', 'now', 'localtime'), 0;
update Info_Games set StartDate = date('now', 'localtime', 'weekday 0', '-6 days'),
  EndDate = date('now', 'localtime', 'weekday 0'), InfoStartDate = date('now', 'localtime', 'weekday 0', '-50 days'),
  InfoEndDate = date('now', 'localtime', 'weekday 0', '+30 days'), EntryStartTime = '08:00', EntryEndTime = '18:00',
  InfoStatus = 1, EntryStatus = 1, FeeFlag = 1, FeeMode = 1, FeeSolo = '50', FeeDuet = '80', FeeMulti = '120',
  Info_Web_Address = 'http://127.0.0.1:6818/game/60', Entry_Web_Address = 'http://127.0.0.1:6818/entry/60',
  GameToken = 'DEMO-TOKEN-60'
  where OrgID = 'DEMO01' and GameID = 60;

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate, NonQuotaTitle,
  DisableFeeFlag) values
  ('DEMO01', 60, 'TJ', '田径', '田径', date('now', 'localtime', 'weekday 0', '-36 days'),
   date('now', 'localtime', 'weekday 0', '-9 days'), '', 0),
  ('DEMO01', 60, 'YY', '游泳', '游泳', date('now', 'localtime', 'weekday 0', '-36 days'),
   date('now', 'localtime', 'weekday 0', '-9 days'), '', 1);

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, StartBirthYear, EndBirthYear,
  StartDate, EndDate, AthletesLimited, SubstituteLimited, GroupShowOrder) values
  ('DEMO01', 60, 'TJ', 'TJ61', '甲组', 'M', '', '', '', '', '3', '0', 1),
  ('DEMO01', 60, 'YY', 'YY61', '乙组', 'F', '', '', '', '', '3', '0', 2);

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo) values
  ('DEMO01', 60, 'TJ', 'TJ6101', 'TJ61', '100米', '0', 1, '1'),
  ('DEMO01', 60, 'TJ', 'TJ6102', 'TJ61', '跳远', '0', 1, '4'),
  ('DEMO01', 60, 'YY', 'YY6101', 'YY61', '50米自由泳', '0', 1, '1');

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShortName) values
  ('DEMO01', 60, 'D01', '示范市第一中学', '示范市第一中学', '一中'),
  ('DEMO01', 60, 'D03', '示范市体育运动学校', '示范市体育运动学校', '体校');

-- The entries: athlete, event, delegation.
create temporary table demo_current_entries (AthleteID text, SportID text, EventID text, DelegationID text);
insert into demo_current_entries values
  ('A00008', 'TJ', 'TJ6101', 'D01'), ('A00008', 'TJ', 'TJ6102', 'D01'), ('A00032', 'TJ', 'TJ6101', 'D01'),
  ('A00044', 'TJ', 'TJ6102', 'D01'), ('A00012', 'TJ', 'TJ6101', 'D03'), ('A00012', 'TJ', 'TJ6102', 'D03'),
  ('A00024', 'TJ', 'TJ6101', 'D03'), ('A00017', 'YY', 'YY6101', 'D01'), ('A00053', 'YY', 'YY6101', 'D01'),
  ('A00033', 'YY', 'YY6101', 'D03');

insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, IsFirstClass,
  EnrollID, IDCardNo, DelegationID, GroupID, FeeRequired, FeePaid, UnitEnroll)
  select distinct 'DEMO01', 60, e.SportID, a.fGlid, a.fXM, a.fXB, '', '', 0, a.fzch, a.IDCardNo, e.DelegationID,
    case e.SportID when 'TJ' then 'TJ61' else 'YY61' end, 0, 0,
    (select d.DelegationEnroll from Info_Game_Delegations d where d.OrgID = 'DEMO01' and d.GameID = 60
      and d.DelegationID = e.DelegationID)
  from demo_current_entries e join tbAthlete_Info a on a.OrgID = 'DEMO01' and a.fGlid = e.AthleteID;

insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName,
  EntryNoDelegation, RankNo, Result)
  select 'DEMO01', 60, e.SportID, e.EventID, cast(6000 + e.rowid as text), e.DelegationID, a.Name, 1, '', ''
  from demo_current_entries e join Entry_Game_AthleteInfo a on a.OrgID = 'DEMO01' and a.GameID = 60
    and a.SportID = e.SportID and a.AthleteID = e.AthleteID;
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName, EnrollYear)
  select 'DEMO01', 60, e.SportID, e.EventID, cast(6000 + e.rowid as text), e.AthleteID,
    case e.SportID when 'TJ' then 'TJ61' else 'YY61' end, e.DelegationID, '1', '', '', 0, '',
    strftime('%Y', 'now', 'localtime')
  from demo_current_entries e
  where exists (select 1 from Entry_Game_AthleteInfo a where a.OrgID = 'DEMO01' and a.GameID = 60
    and a.SportID = e.SportID and a.AthleteID = e.AthleteID);
drop table demo_current_entries;

-- The fee owed: the event fee of each event entered, added up, where the sport
-- charges; some of it paid.
update Entry_Game_AthleteInfo set FeeRequired = 50 * (select count(*) from Entry_Game_Event_Athletes e
    where e.OrgID = Entry_Game_AthleteInfo.OrgID and e.GameID = Entry_Game_AthleteInfo.GameID
      and e.SportID = Entry_Game_AthleteInfo.SportID and e.AthleteID = Entry_Game_AthleteInfo.AthleteID)
  where OrgID = 'DEMO01' and GameID = 60 and SportID = 'TJ';
update Entry_Game_AthleteInfo set FeePaid = FeeRequired
  where OrgID = 'DEMO01' and GameID = 60 and AthleteID in ('A00032', 'A00012');

-- The schedule: the 100m heats on Monday, the finals today.
insert into IRS_Arrange_Event (OrgID, GameID, SportID, Arrange_No, EventID, GameDate, StartTime, Round, Matchno,
  grouping, ScoreTypeNo, Isfinal, IsScheduleFinal, OnlyDocType, ResultFlag, MatchResult, GroupID) values
  ('DEMO01', 60, 'TJ', 1, 'TJ6101', date('now', 'localtime', 'weekday 0', '-6 days'), '09:00', '预赛', '', '第1组', 1,
   0, 0, 0, 0, '', 'TJ61'),
  ('DEMO01', 60, 'YY', 2, 'YY6101', date('now', 'localtime'), '10:00', '决赛', '', '', 1, 1, 0, 0, 0, '', 'YY61'),
  ('DEMO01', 60, 'TJ', 3, 'TJ6102', date('now', 'localtime'), '14:00', '决赛', '', '', 1, 1, 0, 0, 0, '', 'TJ61'),
  ('DEMO01', 60, 'TJ', 4, 'TJ6101', date('now', 'localtime'), '16:00', '决赛', '', '', 1, 1, 0, 0, 0, '', 'TJ61');
