-- Demo rows of the order book and its contact list, in an organisation of
-- their own so that no page's unit, staff or game lists change. Game 541
-- takes athletes from outside the registration system (the book ends with
-- the contact list); game 542 only registered ones and is named after its
-- sport.
alter table Info_Staff add column OrgUserID text default '';

insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, GameUnit) values
  ('DEMO54', 541, '示范市第五届全民运动会', '21', '示范市体育中心', 'G541', '2024', 21, 0, ''),
  ('DEMO54', 542, '示范市田径锦标赛', '21', '示范市体育中心', 'G542', '2024', 0, 0, '');

-- YY541 fails the server's entry check (swimming); J'541 carries a quote.
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NonQuotaTitle, NonQuotaLimited,
  EntryListType, NeedBibID, NeedResult) values
  ('DEMO54', 541, 'TJ541', '田径', '田径', '', 0, 1, null, null),
  ('DEMO54', 541, 'YY541', '游泳', '游泳', '', 0, 1, null, null),
  ('DEMO54', 541, 'J''541', '击剑', '击剑', '', 0, 1, null, null),
  ('DEMO54', 542, 'TJ542', '田径', '田径', '', 0, 1, null, null);

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder,
  AthletesLimited) values
  ('DEMO54', 541, 'TJ541', 'G1', '甲组', 'M', 1, '8'),
  ('DEMO54', 541, 'TJ541', 'G2', '甲组', 'F', 1, '8'),
  ('DEMO54', 541, 'YY541', 'G1', '甲组', 'M', 1, '8'),
  ('DEMO54', 541, 'J''541', 'G1', '公开组', 'M', 1, '8'),
  ('DEMO54', 542, 'TJ542', 'G1', '甲组', 'M', 1, '8');

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo, EntriesLimited, OnlyResultFlag) values
  ('DEMO54', 541, 'TJ541', 'E1', 'G1', '男子100米', '1', 1, '1', 1, 0),
  ('DEMO54', 541, 'TJ541', 'E2', 'G2', '女子100米', '1', 1, '1', 1, 0),
  ('DEMO54', 541, 'YY541', 'E1', 'G1', '50米自由泳', '1', 1, '1', 1, 0),
  ('DEMO54', 541, 'J''541', 'E1', 'G1', '花剑', '1', 1, '1', 1, 0),
  ('DEMO54', 542, 'TJ542', 'E1', 'G1', '100米', '1', 1, '1', 1, 0);

-- Competing units (type 4) by their administrators' mobiles: 东湖 has two
-- role-24 accounts, 西山 one, 南湖 none; 中原 entered nobody; the sports
-- bureau entered athletes but is no competing unit.
insert into Info_Unit (OrgID, fUnitID, fUnitName, fUnitShortName, Type, AdminMobile) values
  ('DEMO54', 1, '东湖体育俱乐部', '东湖', 4, '13954100001'),
  ('DEMO54', 2, '西山体育俱乐部', '西山', 4, '13954100002'),
  ('DEMO54', 3, '南湖体育俱乐部', '南湖', 4, '13954100003'),
  ('DEMO54', 4, '中原体育俱乐部', '中原', 4, '13954100004'),
  ('DEMO54', 5, '北城区体育局', '北城', 0, '13954100005');

insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID, OrgUserPower, OrgUserID) values
  ('DEMO54', 'OB22', '周德明', 22, '东湖体育俱乐部', '', '', 4, '13954100022'),
  ('DEMO54', 'OB22B', '吴德海', 22, '', '', '', 5, '13954100023'),
  ('DEMO54', 'OB22C', '郑建新', 22, '', '', '', 6, '13954100024'),
  ('DEMO54', 'OB24', '赵东湖', 24, '东湖体育俱乐部', '', '', 0, '13954100001'),
  ('DEMO54', 'OB24B', '钱东湖', 24, '东湖体育俱乐部', '', '', 0, '13954100001'),
  ('DEMO54', 'OB24C', '孙西山', 24, '西山体育俱乐部', '', '', 0, '13954100002'),
  ('DEMO54', 'OB20', '李申报', 20, '北城区体育局', '', '', 0, '13954100005'),
  ('DEMO54', 'OB30', '王体校', 30, '', '', 'SCH541', 0, '13954100030');

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) values
  ('DEMO54', 541, 'D1', '东湖体育俱乐部', '东湖体育俱乐部', 1),
  ('DEMO54', 541, 'D2', '西山体育俱乐部', '西山体育俱乐部', 2),
  ('DEMO54', 541, 'D3', '南湖体育俱乐部', '南湖体育俱乐部', 3),
  ('DEMO54', 541, 'D4', '北城区', '北城区体育局', 4),
  ('DEMO54', 541, 'D5', '中原体育俱乐部', '中原体育俱乐部', 5),
  ('DEMO54', 542, 'D1', '东湖体育俱乐部', '东湖体育俱乐部', 1),
  ('DEMO54', 542, 'D2', '西山体育俱乐部', '西山体育俱乐部', 2);

insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, Birthday, IsNonLocal,
  IsFirstClass, IsNonQuota, IsFetchin, ScoreType, EnrollID, BibID, DelegationID, GroupID, SchoolID, Height, Weight,
  Unit2, AgreementDelegationID, DoubleDelegationID, ShirtNo, ShirtNo1) values
  ('DEMO54', 541, 'TJ541', 'A5401', '陈东一', '男', '', '2008-03-01', '', 0, 0, null, 0, 'R5401', '', 'D1', 'G1', '', '', '', '', '', '', '', 0),
  ('DEMO54', 541, 'TJ541', 'A5402', '林东二', '女', '', '2008-04-01', '', 0, 0, null, 0, 'R5402', '', 'D1', 'G2', '', '', '', '', '', '', '', 0),
  ('DEMO54', 541, 'TJ541', 'A5403', '黄西一', '男', '', '2008-05-01', '', 0, 0, null, 0, 'R5403', '', 'D2', 'G1', '', '', '', '', '', '', '', 0),
  ('DEMO54', 541, 'TJ541', 'A5404', '何南一', '女', '', '2008-06-01', '', 0, 0, null, 0, 'R5404', '', 'D3', 'G2', '', '', '', '', '', '', '', 0),
  ('DEMO54', 541, 'TJ541', 'A5405', '罗北一', '男', '', '2008-07-01', '', 0, 0, null, 0, 'R5405', '', 'D4', 'G1', '', '', '', '', '', '', '', 0),
  ('DEMO54', 541, 'YY541', 'A5406', '高东三', '男', '', '2008-08-01', '', 0, 0, null, 0, 'R5406', '', 'D1', 'G1', '', '', '', '', '', '', '', 0),
  ('DEMO54', 541, 'J''541', 'A5407', '梁东四', '男', '', '2008-09-01', '', 0, 0, null, 0, 'R5407', '', 'D1', 'G1', '', '', '', '', '', '', '', 0),
  ('DEMO54', 541, 'J''541', 'A5408', '宋西二', '男', '', '2008-10-01', '', 0, 0, null, 0, 'R5408', '', 'D2', 'G1', '', '', '', '', '', '', '', 0),
  ('DEMO54', 542, 'TJ542', 'A5409', '唐东五', '男', '', '2008-11-01', '', 0, 0, null, 0, 'R5409', '', 'D1', 'G1', '', '', '', '', '', '', '', 0),
  ('DEMO54', 542, 'TJ542', 'A5410', '韩西三', '男', '', '2008-12-01', '', 0, 0, null, 0, 'R5410', '', 'D2', 'G1', '', '', '', '', '', '', '', 0);

insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, Result) values
  ('DEMO54', 541, 'TJ541', 'E1', '54101', 'D1', '陈东一', ''),
  ('DEMO54', 541, 'TJ541', 'E2', '54102', 'D1', '林东二', ''),
  ('DEMO54', 541, 'TJ541', 'E1', '54103', 'D2', '黄西一', ''),
  ('DEMO54', 541, 'TJ541', 'E2', '54104', 'D3', '何南一', ''),
  ('DEMO54', 541, 'TJ541', 'E1', '54105', 'D4', '罗北一', ''),
  ('DEMO54', 541, 'YY541', 'E1', '54106', 'D1', '高东三', ''),
  ('DEMO54', 541, 'J''541', 'E1', '54107', 'D1', '梁东四', ''),
  ('DEMO54', 541, 'J''541', 'E1', '54108', 'D2', '宋西二', ''),
  ('DEMO54', 542, 'TJ542', 'E1', '54201', 'D1', '唐东五', ''),
  ('DEMO54', 542, 'TJ542', 'E1', '54202', 'D2', '韩西三', '');

insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, SportEnroll, SavedTime, IsGenderX) values
  ('DEMO54', 541, 'TJ541', 'E1', '54101', 'A5401', 'G1', 'D1', '1', '', '', 0, '田径', '2024-05-01 08:00:00', 0),
  ('DEMO54', 541, 'TJ541', 'E2', '54102', 'A5402', 'G2', 'D1', '1', '', '', 0, '田径', '2024-05-01 08:00:00', 0),
  ('DEMO54', 541, 'TJ541', 'E1', '54103', 'A5403', 'G1', 'D2', '1', '', '', 0, '田径', '2024-05-01 08:00:00', 0),
  ('DEMO54', 541, 'TJ541', 'E2', '54104', 'A5404', 'G2', 'D3', '1', '', '', 0, '田径', '2024-05-01 08:00:00', 0),
  ('DEMO54', 541, 'TJ541', 'E1', '54105', 'A5405', 'G1', 'D4', '1', '', '', 0, '田径', '2024-05-01 08:00:00', 0),
  ('DEMO54', 541, 'YY541', 'E1', '54106', 'A5406', 'G1', 'D1', '1', '', '', 0, '游泳', '2024-05-01 08:00:00', 0),
  ('DEMO54', 541, 'J''541', 'E1', '54107', 'A5407', 'G1', 'D1', '1', '', '', 0, '击剑', '2024-05-01 08:00:00', 0),
  ('DEMO54', 541, 'J''541', 'E1', '54108', 'A5408', 'G1', 'D2', '1', '', '', 0, '击剑', '2024-05-01 08:00:00', 0),
  ('DEMO54', 542, 'TJ542', 'E1', '54201', 'A5409', 'G1', 'D1', '1', '', '', 0, '田径', '2024-05-01 08:00:00', 0),
  ('DEMO54', 542, 'TJ542', 'E1', '54202', 'A5410', 'G1', 'D2', '1', '', '', 0, '田径', '2024-05-01 08:00:00', 0);

insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender, telephone,
  SavedTime) values
  ('DEMO54', 541, 'TJ541', 'S5401', 'D1', 1, '冯领队', '男', '13954109001', '2024-05-01 08:00:01'),
  ('DEMO54', 541, 'TJ541', 'S5402', 'D2', 2, '邓秀兰', '女', '13954109002', '2024-05-01 08:00:02');

-- On site only 东湖's athletes of TJ541 are known.
insert into VRS_Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID,
  EnrollID, BibID)
  select OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID, EnrollID, BibID
  from Entry_Game_AthleteInfo where OrgID = 'DEMO54' and GameID = 541 and SportID = 'TJ541' and DelegationID = 'D1';
insert into VRS_Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, Result)
  select OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, Result
  from Entry_Game_Event_Entries where OrgID = 'DEMO54' and GameID = 541 and SportID = 'TJ541' and DelegationID = 'D1';
insert into VRS_Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID,
  DelegationID, EntryNo, IsReserved, IsTeamMember, IsNonQuota, SportEnroll, SavedTime, IsGenderX)
  select OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID, EntryNo, IsReserved,
    IsTeamMember, IsNonQuota, SportEnroll, SavedTime, 0
  from Entry_Game_Event_Athletes where OrgID = 'DEMO54' and GameID = 541 and SportID = 'TJ541' and DelegationID = 'D1';

-- Every delegation has its short name, which the athlete lists per event
-- print in brackets after each athlete.
update Info_Game_Delegations set ShortName = case DelegationName
    when '示范市第一中学' then '一中'
    when '示范市第二中学' then '二中'
    when '示范市体育运动学校' then '体校'
    when '示范市实验小学' then '实验小学'
    when '示范市少年宫' then '少年宫'
    when '示范市联队' then '市联队'
    when '示范县第一中学' then '县一中'
    when '示范县体育局' then '县体育局'
    when '示范县代表队' then '示范县'
    when '示范省一队' then '省一队'
    when '东城区代表队' then '东城'
    when '北城区' then '北城'
    when '星河俱乐部' then '星河'
    when '自由组合队' then '自由组合'
    when '东湖体育俱乐部' then '东湖'
    when '西山体育俱乐部' then '西山'
    when '南湖体育俱乐部' then '南湖'
    when '中原体育俱乐部' then '中原'
    else DelegationName end
  where ifnull(ShortName, '') = ''
    -- The fixtures of delegations that have none, which the entry form and
    -- the head counts name in full.
    and not (OrgID = 'DEMO04' and (GameID = 501 or (GameID = 46 and DelegationID = 'D462')));
