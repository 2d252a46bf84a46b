-- Demo rows of the game entry statistics (summary).
-- Game 521: two sports (athletics closed for entry, swimming still open),
-- four teams registered under a district office and a school (unit type
-- 0), a club (type 4) and no unit at all (type 9), with team staff and
-- head-office officials. Game 522: 31 teams, one of a type-0 unit, so the
-- others share one column. Neither game is on offer (status 0).
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType, Status)
  values
  ('DEMO01', 521, '示范市中学生综合运动会', '21', '示范市体育中心', 'SFZH2024', '2024', 0, 0),
  ('DEMO01', 522, '示范市全民健身联赛', '21', '示范市体育中心', 'SFJS2024', '2024', 0, 0);

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate, NonQuotaTitle)
  values
  ('DEMO01', 521, 'S1', '田径', '田径', '2024-04-01', '2024-04-30', '自费'),
  ('DEMO01', 521, 'S2', '游泳', '游泳', '2024-04-01', '2099-12-31', ''),
  ('DEMO01', 522, 'S1', '田径', '田径', '2024-04-01', '2024-04-30', '');

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) values
  ('DEMO01', 521, 'D5211', '示范市第一中学', '示范市第一中学', 2),
  ('DEMO01', 521, 'D5212', '东城区代表队', '东城区体育局', 1),
  ('DEMO01', 521, 'D5213', '星河俱乐部', '星河游泳俱乐部', 3),
  ('DEMO01', 521, 'D5214', '自由组合队', '未登记单位', 4);

-- Athletics: 一中 two men and a woman (one self-paid), 东城 a man and a
-- woman, 星河 a woman; swimming: 一中 a woman, 自由组合 a man. 一中's
-- sprinter runs two events and counts once.
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender) values
  ('DEMO01', 521, 'S1', 'A52101', '钱一鸣', 'M'),
  ('DEMO01', 521, 'S1', 'A52102', '孙二虎', '男'),
  ('DEMO01', 521, 'S1', 'A52103', '李三妹', 'F'),
  ('DEMO01', 521, 'S1', 'A52104', '周四海', 'M'),
  ('DEMO01', 521, 'S1', 'A52105', '吴五月', '女'),
  ('DEMO01', 521, 'S1', 'A52106', '郑六一', 'F'),
  ('DEMO01', 521, 'S2', 'A52107', '王七巧', 'F'),
  ('DEMO01', 521, 'S2', 'A52108', '冯八方', 'M');
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota) values
  ('DEMO01', 521, 'S1', 'E5211', 'N52101', 'A52101', 'G1', 'D5211', '1', '', '', 0),
  ('DEMO01', 521, 'S1', 'E5212', 'N52102', 'A52101', 'G1', 'D5211', '1', '', '', 0),
  ('DEMO01', 521, 'S1', 'E5211', 'N52103', 'A52102', 'G1', 'D5211', '2', '', '', 0),
  ('DEMO01', 521, 'S1', 'E5213', 'N52104', 'A52103', 'G2', 'D5211', '1', '', '', 1),
  ('DEMO01', 521, 'S1', 'E5211', 'N52105', 'A52104', 'G1', 'D5212', '1', '', '', 0),
  ('DEMO01', 521, 'S1', 'E5213', 'N52106', 'A52105', 'G2', 'D5212', '1', '', '', 0),
  ('DEMO01', 521, 'S1', 'E5213', 'N52107', 'A52106', 'G2', 'D5213', '1', '', '', 0),
  ('DEMO01', 521, 'S2', 'E5221', 'N52108', 'A52107', 'G3', 'D5211', '1', '', '', 0),
  ('DEMO01', 521, 'S2', 'E5222', 'N52109', 'A52108', 'G4', 'D5214', '1', '', '', 0);

-- The on-site, publishing and test data sets hold athletics alone.
insert into VRS_Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota)
  select OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID, EntryNo, IsReserved, IsTeamMember,
    IsNonQuota from Entry_Game_Event_Athletes where OrgID = 'DEMO01' and GameID = 521 and SportID = 'S1';
insert into Entry_Game_Event_Athletes_IRS (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota)
  select OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID, EntryNo, IsReserved, IsTeamMember,
    IsNonQuota from Entry_Game_Event_Athletes where OrgID = 'DEMO01' and GameID = 521 and SportID = 'S1';
insert into Entry_Game_Event_Athletes_Test (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota)
  select OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID, EntryNo, IsReserved, IsTeamMember,
    IsNonQuota from Entry_Game_Event_Athletes where OrgID = 'DEMO01' and GameID = 521 and SportID = 'S1';

insert into VRS_Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender)
  select OrgID, GameID, SportID, AthleteID, Name, Gender from Entry_Game_AthleteInfo
  where OrgID = 'DEMO01' and GameID = 521 and SportID = 'S1';
insert into Entry_Game_AthleteInfo_IRS (OrgID, GameID, SportID, AthleteID, Name, Gender)
  select OrgID, GameID, SportID, AthleteID, Name, Gender from Entry_Game_AthleteInfo
  where OrgID = 'DEMO01' and GameID = 521 and SportID = 'S1';
insert into Entry_Game_AthleteInfo_Test (OrgID, GameID, SportID, AthleteID, Name, Gender)
  select OrgID, GameID, SportID, AthleteID, Name, Gender from Entry_Game_AthleteInfo
  where OrgID = 'DEMO01' and GameID = 521 and SportID = 'S1';

-- Team staff: leaders, coaches and a doctor of athletics; the head office
-- (sport "XXXX") of 一中 and 东城.
insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender) values
  ('DEMO01', 521, 'S1', 'T52101', 'D5211', 1, '陈领队', '男'),
  ('DEMO01', 521, 'S1', 'T52102', 'D5211', 2, '林雪梅', '女'),
  ('DEMO01', 521, 'S1', 'T52103', 'D5211', 7, '黄国平', '男'),
  ('DEMO01', 521, 'S1', 'T52104', 'D5212', 5, '何领队', '男'),
  ('DEMO01', 521, 'S1', 'T52105', 'D5212', 3, '罗医生', '女'),
  ('DEMO01', 521, 'S2', 'T52106', 'D5214', 10, '梁启明', '男'),
  ('DEMO01', 521, 'XXXX', 'T52107', 'D5211', 11, '宋团长', '男'),
  ('DEMO01', 521, 'XXXX', 'T52108', 'D5212', 13, '唐官员', '女');

-- Game 522: 一中 (type 0), 星河 (type 4) and 29 teams of no unit.
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) values
  ('DEMO01', 522, 'D5220', '示范市第一中学', '示范市第一中学', 0),
  ('DEMO01', 522, 'D5221', '星河俱乐部', '星河游泳俱乐部', 1);
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder)
  with recursive n(i) as (select 2 union all select i + 1 from n where i < 30)
  select 'DEMO01', 522, 'D522' || printf('%02d', i), '健身队' || printf('%02d', i), '', i from n;
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender)
  select 'DEMO01', 522, 'S1', 'A' || substr(DelegationID, 2), '队员' || substr(DelegationID, 5),
    case when ShowOrder % 2 = 0 then 'M' else 'F' end
  from Info_Game_Delegations where OrgID = 'DEMO01' and GameID = 522;
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota)
  select 'DEMO01', 522, 'S1', 'E5221', 'N' || substr(DelegationID, 2), 'A' || substr(DelegationID, 2), 'G1',
    DelegationID, '1', '', '', 0
  from Info_Game_Delegations where OrgID = 'DEMO01' and GameID = 522;

-- Judges: the kind of recommendation apart from the state (1 by a unit,
-- 2 by the association), so that an assigned judge keeps it.
alter table Entry_Game_Judge add column RecommendKind integer default 0;
update Entry_Game_Judge set RecommendKind = case when Status = 4 then 1 when Status = 5 then 2 else 0 end
  where OrgID = 'DEMO01';

-- Judge game 521 is made for no game of its own (FromGameID 0): judges of
-- three classes, a national one of this summary alone. Closed, so no page
-- offers it.
insert into Info_Staff (OrgID, StaffID, Name, StaffType, Gender, JudgeClass, Status) values
  ('DEMO01', 'S5201', '金振宇', 27, '男', '国家级', 0);
insert into Info_Games_Judge (OrgID, JudgeGameID, GameName, SportEnroll, GameClassID, StartTime, EndTime,
  EntryStartTime, EntryEndTime, Status, EnrollYear, FromGameID) values
  ('DEMO01', 521, '示范市裁判员选派赛', '田径', 3, '2024-06-01', '2024-06-02', '2024-04-01', '2024-04-30', 9, 2024, 0);
insert into Entry_Game_Judge (OrgID, GameID, StaffID, DutyID, DutyName, JudgeGameID, SportEnroll, Status, ApproveStatus,
  RecommendKind) values
  ('DEMO01', 521, 'S5201', NULL, NULL, 521, '田径', 6, 9, 2),
  ('DEMO01', 521, 'S0301', NULL, NULL, 521, '田径', 6, 9, 1),
  ('DEMO01', 521, 'S0003', NULL, NULL, 521, '田径', 4, 0, 1),
  ('DEMO01', 521, 'S0302', NULL, NULL, 521, '田径', 5, 0, 2);
