-- Demo rows of the athlete page's report menus: the record shows what the
-- papers print, and the athletes' entries and results lie in real games.

-- The city's cross-country races of 2024 and 2023, which every fifth
-- registered athlete ran (their entries come with the registration seeds).
insert into Info_Games (OrgID, GameID, GameName, GameType, EnrollYear, Status) values
  ('DEMO01', 4701, '示范市2024年青少年越野跑比赛', '比赛', '2024', 1),
  ('DEMO01', 4702, '示范市2023年青少年越野跑比赛', '比赛', '2023', 1);
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values
  ('DEMO01', 4701, 'RC', '越野跑', '越野跑'),
  ('DEMO01', 4702, 'RC', '越野跑', '越野跑');
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender) values
  ('DEMO01', 4701, 'RC', 'G1', '青少年组', ''),
  ('DEMO01', 4702, 'RC', 'G1', '青少年组', '');
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo) values
  ('DEMO01', 4701, 'RC', 'E1', 'G1', '3000米越野跑', '1'),
  ('DEMO01', 4702, 'RC', 'E1', 'G1', '3000米越野跑', '1');
-- One delegation a unit of the runners.
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShortName)
select 'DEMO01', g.GameID, printf('R%02d', dense_rank() over (partition by g.GameID order by u.fDBDW)), u.fDBDW,
  u.fDBDW, u.fDBDW
from (select distinct e.GameID, a.fDBDW from Entry_Game_Event_Athletes e join tbAthlete_Info a
        on a.OrgID = e.OrgID and a.fGlid = e.AthleteID
      where e.OrgID = 'DEMO01' and e.GameID in (4701, 4702)) u
  join (select 4701 as GameID union all select 4702) g on g.GameID = u.GameID;
update Entry_Game_Event_Athletes set GroupID = 'G1', SportEnroll = '越野跑', IsReserved = '0', IsTeamMember = '0',
  SavedTime = case GameID when 4701 then '2024-09-10 09:00:00' else '2023-09-12 09:00:00' end,
  DelegationID = (select d.DelegationID from Info_Game_Delegations d join tbAthlete_Info a
    on a.OrgID = d.OrgID and a.fDBDW = d.DelegationName
    where d.OrgID = Entry_Game_Event_Athletes.OrgID and d.GameID = Entry_Game_Event_Athletes.GameID
      and a.fGlid = Entry_Game_Event_Athletes.AthleteID)
  where OrgID = 'DEMO01' and GameID in (4701, 4702);
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, EnrollID, DelegationID, GroupID,
  SchoolGrade, Height, Weight, ShirtNo, Position, HitNo, IsGoalKeeper)
select e.OrgID, e.GameID, e.SportID, e.AthleteID, a.fXM, a.fXB, e.EntryID, e.DelegationID, e.GroupID,
  trim(ifnull(a.fBKDD, '')), '', '', '', '', '', 0
from Entry_Game_Event_Athletes e join tbAthlete_Info a on a.OrgID = e.OrgID and a.fGlid = e.AthleteID
where e.OrgID = 'DEMO01' and e.GameID in (4701, 4702);
-- The 2024 race's results, the runners in order of their entry.
insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, DelegationID, Place, Score,
  Result, RecordType, Medals, MedalType, GameDate, GroupID)
select OrgID, GameID, SportID, EventID, 1, n, DelegationID, n, max(0, 9 - n), printf('%d''%02d"', 10 + n / 6, (n * 17) % 60),
  '', case when n <= 3 then 1 else 0 end, case when n <= 3 then n else 0 end, '2024-10-12', GroupID
from (select e.*, row_number() over (order by e.EntryID) as n from Entry_Game_Event_Athletes e
      where e.OrgID = 'DEMO01' and e.GameID = 4701);
insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, RegistrationID, Name,
  DelegationID)
select e.OrgID, e.GameID, e.SportID, e.EventID, 1, e.n, e.AthleteID, a.fXM, e.DelegationID
from (select *, row_number() over (order by EntryID) as n from Entry_Game_Event_Athletes
      where OrgID = 'DEMO01' and GameID = 4701) e
  join tbAthlete_Info a on a.OrgID = e.OrgID and a.fGlid = e.AthleteID;

-- 郝浩宇's long jump in the 2024 athletics championship, which his archive
-- logs, and its result.
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShortName) values
  ('DEMO01', 4801, 'D02', '示范市第一中学', '示范市第一中学', '市一中');
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, EnrollID, DelegationID, GroupID,
  SchoolGrade, Height, Weight, ShirtNo, Position, HitNo, IsGoalKeeper) values
  ('DEMO01', 4801, 'TJ', 'A00002', '郝浩宇', '男', 'R4811', 'D02', 'G1', '高一', '178', '66', '', '', '', 0);
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  IsReserved, IsTeamMember, SportEnroll, SavedTime) values
  ('DEMO01', 4801, 'TJ', 'E02', '11', 'A00002', 'G1', 'D02', '0', '0', '田径', '2024-03-15 08:40:00');
insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, DelegationID, Place, Score,
  Result, RecordType, Medals, MedalType, GameDate, GroupID) values
  ('DEMO01', 4801, 'TJ', 'E02', 1, 5, 'D02', 5, 4, '5.92', '', 0, 0, '2024-06-16', 'G1');
insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, RegistrationID, Name,
  DelegationID) values
  ('DEMO01', 4801, 'TJ', 'E02', 1, 5, 'A00002', '郝浩宇', 'D02');
