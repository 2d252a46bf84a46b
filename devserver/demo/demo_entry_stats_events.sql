-- Demo rows of the game entry statistics (events): a game of DEMO01 that no
-- page lists (status 9) with a canoe sport (men's, women's and mixed groups,
-- a group without entries, team members, a results-only event), a basketball
-- sport of one group and an athletics sport whose groups are all men's; the
-- on-site tables hold the basketball entries and one more team.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, Status, GameUnit) values
  ('DEMO01', 511, '示范市第四届全民运动会', '21', '示范市体育中心', 'G511', '2024', 1, 0, 9, '');

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NonQuotaTitle, NonQuotaLimited) values
  ('DEMO01', 511, 'ES1', '皮划艇', '皮划艇', '', 0),
  ('DEMO01', 511, 'ES2', '篮球', '篮球', '', 0),
  ('DEMO01', 511, 'ES3', '田径', '田径', '', 0);

-- 甲组 has a men's and a women's record; 丁组 gets no entry. The display
-- order differs from the id order.
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder,
  AthletesLimited) values
  ('DEMO01', 511, 'ES1', 'G1', '甲组', 'M', 3, '8'),
  ('DEMO01', 511, 'ES1', 'G2', '甲组', 'F', 4, '8'),
  ('DEMO01', 511, 'ES1', 'G3', '乙组', 'F', 1, '8'),
  ('DEMO01', 511, 'ES1', 'G4', '丙组', 'X', 2, '8'),
  ('DEMO01', 511, 'ES1', 'G5', '丁组', 'M', 2, '8'),
  ('DEMO01', 511, 'ES2', 'G1', '男子组', 'M', 1, '12'),
  ('DEMO01', 511, 'ES3', 'G1', '甲组', 'M', 2, '6'),
  ('DEMO01', 511, 'ES3', 'G2', '乙组', 'M', 1, '6');

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo, OnlyResultFlag) values
  ('DEMO01', 511, 'ES1', 'K1', 'G1', '单人艇500米', '1', 1, '1', 0),
  ('DEMO01', 511, 'ES1', 'K2', 'G1', '双人艇1000米', '2', 1, '1', 0),
  ('DEMO01', 511, 'ES1', 'K3', 'G3', '表演赛', '1', 1, '1', 1),
  ('DEMO01', 511, 'ES1', 'K4', 'G3', '接力赛', '8', 1, '1', 1),
  ('DEMO01', 511, 'ES2', 'B1', 'G1', '男子篮球', '5', 1, '1', 0),
  ('DEMO01', 511, 'ES3', 'T1', 'G1', '100米', '1', 1, '1', 0),
  ('DEMO01', 511, 'ES3', 'T2', 'G1', '跳远', '1', 1, '1', 0);

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShortName,
  ShowOrder) values
  ('DEMO01', 511, 'D5111', '示范市第一中学代表队', '示范市第一中学', '一中', 1),
  ('DEMO01', 511, 'D5112', '示范市体育运动学校代表队', '示范市体育运动学校', '体校', 2),
  ('DEMO01', 511, 'D5113', '示范市社区联队', '', '社区', 3);

insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID,
  SchoolID, Unit2) values
  ('DEMO01', 511, 'ES1', 'A5111', '钱一舟', 'M', 'D5111', 'G1', 'SCH02', ''),
  ('DEMO01', 511, 'ES1', 'A5112', '孙二舟', 'M', 'D5111', 'G1', 'SCH02', ''),
  ('DEMO01', 511, 'ES1', 'A5113', '李三舟', 'F', 'D5111', 'G2', 'SCH02', ''),
  ('DEMO01', 511, 'ES1', 'A5114', '周四舟', 'F', 'D5112', 'G3', 'SCH01', ''),
  ('DEMO01', 511, 'ES1', 'A5115', '吴五舟', 'M', 'D5112', 'G1', 'SCH01', ''),
  ('DEMO01', 511, 'ES1', 'A5116', '郑六舟', 'M', 'D5112', 'G1', 'SCH01', ''),
  ('DEMO01', 511, 'ES1', 'A5117', '王七舟', 'F', 'D5113', 'G4', '', ''),
  ('DEMO01', 511, 'ES1', 'A5118', '冯八舟', '男', 'D5113', 'G4', '', ''),
  ('DEMO01', 511, 'ES2', 'A5121', '陈一篮', 'M', 'D5111', 'G1', 'SCH02', ''),
  ('DEMO01', 511, 'ES2', 'A5122', '褚二篮', 'M', 'D5111', 'G1', 'SCH02', ''),
  ('DEMO01', 511, 'ES2', 'A5123', '卫三篮', 'M', 'D5111', 'G1', 'SCH02', ''),
  ('DEMO01', 511, 'ES2', 'A5124', '蒋四篮', 'M', 'D5112', 'G1', 'SCH01', ''),
  ('DEMO01', 511, 'ES2', 'A5125', '沈五篮', 'M', 'D5112', 'G1', 'SCH01', ''),
  ('DEMO01', 511, 'ES3', 'A5131', '韩一径', 'M', 'D5111', 'G1', 'SCH02', ''),
  ('DEMO01', 511, 'ES3', 'A5132', '杨二径', 'M', 'D5112', 'G2', 'SCH01', '');

insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) values
  ('DEMO01', 511, 'ES1', 'K1', '51101', 'A5111', 'G1', 'D5111', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K1', '51102', 'A5112', 'G1', 'D5111', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K1', '51103', 'A5113', 'G2', 'D5111', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K1', '51104', 'A5114', 'G3', 'D5112', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K1', '51105', 'A5115', 'G1', 'D5112', '1', '', '1', 0, ''),
  ('DEMO01', 511, 'ES1', 'K1', '51105', 'A5116', 'G1', 'D5112', '2', '', '1', 0, ''),
  ('DEMO01', 511, 'ES1', 'K2', '51106', 'A5111', 'G1', 'D5111', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K2', '51106', 'A5112', 'G1', 'D5111', '2', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K2', '51107', 'A5117', 'G4', 'D5113', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K2', '51107', 'A5118', 'G4', 'D5113', '2', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K3', '51108', 'A5113', 'G2', 'D5111', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES1', 'K4', '51109', 'A5114', 'G3', 'D5112', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES2', 'B1', '51121', 'A5121', 'G1', 'D5111', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES2', 'B1', '51121', 'A5122', 'G1', 'D5111', '2', '', '', 0, ''),
  ('DEMO01', 511, 'ES2', 'B1', '51121', 'A5123', 'G1', 'D5111', '3', '', '', 0, ''),
  ('DEMO01', 511, 'ES2', 'B1', '51122', 'A5124', 'G1', 'D5112', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES2', 'B1', '51122', 'A5125', 'G1', 'D5112', '2', '', '', 0, ''),
  ('DEMO01', 511, 'ES3', 'T1', '51131', 'A5131', 'G1', 'D5111', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES3', 'T1', '51132', 'A5132', 'G2', 'D5112', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES3', 'T2', '51133', 'A5131', 'G1', 'D5111', '1', '', '', 0, '');

-- On site: the basketball entries and a third team of the community.
insert into VRS_Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID,
  SchoolID, Unit2)
  select OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID, SchoolID, Unit2
  from Entry_Game_AthleteInfo where OrgID = 'DEMO01' and GameID = 511 and SportID = 'ES2';
insert into VRS_Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID,
  SchoolID, Unit2) values
  ('DEMO01', 511, 'ES2', 'A5126', '朱六篮', 'M', 'D5113', 'G1', '', ''),
  ('DEMO01', 511, 'ES2', 'A5127', '秦七篮', 'M', 'D5113', 'G1', '', '');
insert into VRS_Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName)
  select OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID, EntryNo, IsReserved,
  IsTeamMember, IsNonQuota, CrossDelegationName
  from Entry_Game_Event_Athletes where OrgID = 'DEMO01' and GameID = 511 and SportID = 'ES2';
insert into VRS_Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, CrossDelegationName) values
  ('DEMO01', 511, 'ES2', 'B1', '51123', 'A5126', 'G1', 'D5113', '1', '', '', 0, ''),
  ('DEMO01', 511, 'ES2', 'B1', '51123', 'A5127', 'G1', 'D5113', '2', '', '', 0, '');

-- The scopes: an entry account of the first middle school (role 24) and one
-- of the sports school (role 30).
insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values
  ('DEMO01', 'S5111', '一中报名员', 24, '示范市第一中学', '', ''),
  ('DEMO01', 'S5112', '体校报名员', 30, '', '', 'SCH01');
