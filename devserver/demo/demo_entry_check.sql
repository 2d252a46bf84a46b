-- Demo rows of the entry check: a traditional-school game (game type 30)
-- with a wushu sport split by group id (a show group of its own at 999), a
-- swimming sport whose check fails and a taekwondo sport with a mixed group;
-- a county game; a sports-school coach (role 23) with linked athletes.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, GameUnit) values
  ('DEMO04', 461, '示范市传统项目学校比赛', '30', '示范市体育中心', 'G461', '2024', 0, 0, ''),
  ('DEMO04', 462, '示范县中小学生运动会', '21', '示范县体育馆', 'G462', '2024', 0, 1, '示范县体育局');

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate,
  NonQuotaTitle, NonQuotaLimited, DisableFeeFlag, EntryListType, NeedBibID, NeedResult) values
  ('DEMO04', 461, 'WS', '武术', '武术', '2024-05-01', '2099-12-31', '', 0, 0, 0, null, 0),
  ('DEMO04', 461, 'YY', '游泳', '游泳', '2024-05-01', '2099-12-31', '', 0, 0, 0, null, 0),
  ('DEMO04', 461, 'TKD', '跆拳道', '跆拳道', '2024-05-01', '2099-12-31', '', 0, 0, 0, null, 0),
  ('DEMO04', 462, 'WS', '武术', '武术', '2024-05-01', '2099-12-31', '', 0, 0, 0, null, 0);

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) values
  ('DEMO04', 461, 'WS', 'W2', '甲组', 'F', 1),
  ('DEMO04', 461, 'WS', 'W1', '甲组', 'M', 1),
  ('DEMO04', 461, 'WS', 'W3', '乙组', '男', 2),
  ('DEMO04', 461, 'WS', 'W9', '表演组', 'M', 999),
  ('DEMO04', 461, 'YY', 'Y1', '甲组', 'M', 1),
  ('DEMO04', 461, 'YY', 'Y2', '甲组', 'F', 1),
  ('DEMO04', 461, 'TKD', 'T1', '甲组', 'M', 1),
  ('DEMO04', 461, 'TKD', 'T2', '公开组', 'X', 2),
  ('DEMO04', 462, 'WS', 'W1', '少年组', 'M', 1);

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo, EntriesLimited, OnlyResultFlag) values
  ('DEMO04', 461, 'WS', 'WE1', 'W1', '男子甲组长拳', '1', 1, '1', 1, 0),
  ('DEMO04', 461, 'WS', 'WE2', 'W2', '女子甲组长拳', '1', 1, '1', 1, 0),
  ('DEMO04', 461, 'WS', 'WE3', 'W3', '男子乙组南拳', '1', 1, '1', 1, 0),
  ('DEMO04', 461, 'YY', 'YE1', 'Y1', '男子甲组50米自由泳', '1', 1, '1', 1, 0),
  ('DEMO04', 461, 'TKD', 'TE1', 'T1', '男子甲组品势', '1', 1, '1', 1, 0),
  ('DEMO04', 462, 'WS', 'WE1', 'W1', '男子少年组长拳', '1', 1, '1', 1, 0);

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) values
  ('DEMO04', 461, 'D01', '示范市第一中学', '示范市第一中学', 1),
  ('DEMO04', 461, 'D02', '示范市体育运动学校', '示范市体育运动学校', 2),
  ('DEMO04', 462, 'D01', '示范县第一中学', '示范县第一中学', 1);

-- The first school enters nine athletes in two group names of wushu: one
-- form; one more makes a form per group.
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID, BibID)
  values
  ('DEMO04', 461, 'WS', 'A00001', '石燕', '女', 'D01', 'W2', ''),
  ('DEMO04', 461, 'WS', 'A00003', '蒋诗涵', '女', 'D01', 'W2', ''),
  ('DEMO04', 461, 'WS', 'A00005', '孙明一', '女', 'D01', 'W2', ''),
  ('DEMO04', 461, 'WS', 'A00002', '郝浩宇', '男', 'D01', 'W1', ''),
  ('DEMO04', 461, 'WS', 'A00004', '薛俊宇', '男', 'D01', 'W1', ''),
  ('DEMO04', 461, 'WS', 'A00006', '范宏伟', '男', 'D01', 'W1', ''),
  ('DEMO04', 461, 'WS', 'A00008', '陆懿轩', '男', 'D01', 'W3', ''),
  ('DEMO04', 461, 'WS', 'A00010', '张安邦', '男', 'D01', 'W3', ''),
  ('DEMO04', 461, 'WS', 'A00012', '汪昊', '男', 'D01', 'W3', ''),
  ('DEMO04', 461, 'WS', 'A00014', '汤承泽', '男', 'D02', 'W1', ''),
  ('DEMO04', 461, 'YY', 'A00002', '郝浩宇', '男', 'D01', 'Y1', ''),
  ('DEMO04', 461, 'TKD', 'A00004', '薛俊宇', '男', 'D01', 'T1', ''),
  ('DEMO04', 462, 'WS', 'A00008', '陆懿轩', '男', 'D01', 'W1', '');

insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota) values
  ('DEMO04', 461, 'WS', 'WE2', '46101', 'A00001', 'W2', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE2', '46102', 'A00003', 'W2', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE2', '46103', 'A00005', 'W2', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE1', '46104', 'A00002', 'W1', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE1', '46105', 'A00004', 'W1', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE1', '46106', 'A00006', 'W1', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE3', '46107', 'A00008', 'W3', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE3', '46108', 'A00010', 'W3', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE3', '46109', 'A00012', 'W3', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'WS', 'WE1', '46110', 'A00014', 'W1', 'D02', '1', '0', '0', 0),
  ('DEMO04', 461, 'YY', 'YE1', '46111', 'A00002', 'Y1', 'D01', '1', '0', '0', 0),
  ('DEMO04', 461, 'TKD', 'TE1', '46112', 'A00004', 'T1', 'D01', '1', '0', '0', 0),
  ('DEMO04', 462, 'WS', 'WE1', '46201', 'A00008', 'W1', 'D01', '1', '0', '0', 0);

-- Staff of the first school and the sports-school coach with the athletes
-- he trains.
insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values
  ('DEMO04', 'EC20', '一中报名', 20, '示范市第一中学', '东城区', ''),
  ('DEMO04', 'EC23', '武振国', 23, '示范市体育运动学校', '', 'SCH01');
insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, StartDate, EndDate, RelationType) values
  (946101, 'DEMO04', 'A00014', 'EC23', 1, 1, '2023-09-01', '', 23),
  (946102, 'DEMO04', 'A00012', 'EC23', 1, 0, '2021-09-01', '2023-08-31', 23);
