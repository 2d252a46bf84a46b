-- Demo rows of the game entry statistics (units): a game of DEMO04 whose
-- athletics has four age groups (甲组 for men and for women) and three
-- delegations, one of them also in swimming (where a fourth one's id holds a
-- quote); staff of every counted kind of both genders, and the on-site
-- athletes with the test staff of data mode 8.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, GameUnit) values
  ('DEMO04', 501, '示范市第五届运动会', '21', '示范市体育中心', 'G501', '2024', 0, 0, '');

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values
  ('DEMO04', 501, 'TJ501', '田径', '田径'),
  ('DEMO04', 501, 'YY501', '游泳', '游泳');

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) values
  ('DEMO04', 501, 'TJ501', 'G1', '甲组', 'M', 1),
  ('DEMO04', 501, 'TJ501', 'G2', '甲组', 'F', 1),
  ('DEMO04', 501, 'TJ501', 'G3', '乙组', 'X', 2),
  ('DEMO04', 501, 'TJ501', 'G4', '丙组', 'X', 3),
  ('DEMO04', 501, 'TJ501', 'G5', '丁组', 'X', 4),
  ('DEMO04', 501, 'YY501', 'G1', '公开组', 'F', 1);

insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder,
  ShortName) values
  ('DEMO04', 501, 'D5011', '示范市一中', '示范市一中', 1, ''),
  ('DEMO04', 501, 'D5012', '示范市第二中学', '示范市第二中学', 2, '示范二中'),
  ('DEMO04', 501, 'D5013', '示范县体校', '示范县体育局', 3, ''),
  ('DEMO04', 501, 'D50''14', '示范市联队', '示范市联队', 4, '');

insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID, BibID,
  SchoolID, Unit2) values
  ('DEMO04', 501, 'TJ501', 'A50101', '周一男', '男', 'D5011', 'G1', '1', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50102', '吴一女', '女', 'D5011', 'G2', '2', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50103', '郑二男', 'M', 'D5011', 'G3', '3', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50104', '王二女', '女', 'D5011', 'G4', '4', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50105', '冯三女', 'F', 'D5011', 'G5', '5', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50106', '陈浩宇', '男', 'D5012', 'G1', '6', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50107', '褚俊杰', '男', 'D5012', 'G3', '7', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50108', '卫雨桐', '女', 'D5013', 'G5', '8', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50109', '蒋未报', '男', 'D5013', 'G5', '9', '', ''),
  ('DEMO04', 501, 'YY501', 'A50110', '沈泳女', '女', 'D5011', 'G1', '1', '', ''),
  ('DEMO04', 501, 'YY501', 'A50111', '韩泳男', '男', 'D50''14', 'G1', '2', '', '');

-- A50109 is in no event: no count takes him.
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID)
  values
  ('DEMO04', 501, 'TJ501', 'E1', 'N50101', 'A50101', 'G1', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E1', 'N50102', 'A50102', 'G2', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E2', 'N50103', 'A50103', 'G3', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E3', 'N50104', 'A50104', 'G4', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E4', 'N50105', 'A50105', 'G5', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E5', 'N50105', 'A50105', 'G5', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E1', 'N50106', 'A50106', 'G1', 'D5012'),
  ('DEMO04', 501, 'TJ501', 'E2', 'N50107', 'A50107', 'G3', 'D5012'),
  ('DEMO04', 501, 'TJ501', 'E4', 'N50108', 'A50108', 'G5', 'D5013'),
  ('DEMO04', 501, 'YY501', 'S1', 'N50110', 'A50110', 'G1', 'D5011'),
  ('DEMO04', 501, 'YY501', 'S1', 'N50111', 'A50111', 'G1', 'D50''14');

-- Every staff kind the report counts, and two it does not (11 and 20).
insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender) values
  ('DEMO04', 501, 'TJ501', 'T50101', 'D5011', 1, '孔领队', '男'),
  ('DEMO04', 501, 'TJ501', 'T50102', 'D5011', 5, '曹领队', '女'),
  ('DEMO04', 501, 'TJ501', 'T50103', 'D5011', 6, '严领队', '男'),
  ('DEMO04', 501, 'TJ501', 'T50104', 'D5011', 2, '华建伟', '男'),
  ('DEMO04', 501, 'TJ501', 'T50105', 'D5011', 7, '金美玲', '女'),
  ('DEMO04', 501, 'TJ501', 'T50106', 'D5011', 8, '魏淑华', '女'),
  ('DEMO04', 501, 'TJ501', 'T50107', 'D5011', 3, '陶队医', '女'),
  ('DEMO04', 501, 'TJ501', 'T50108', 'D5011', 4, '姜人员', '男'),
  ('DEMO04', 501, 'TJ501', 'T50109', 'D5011', 9, '戚人员', '女'),
  ('DEMO04', 501, 'TJ501', 'T50110', 'D5011', 10, '谢人员', '男'),
  ('DEMO04', 501, 'TJ501', 'T50111', 'D5011', 14, '邹人员', '男'),
  ('DEMO04', 501, 'TJ501', 'T50112', 'D5011', 15, '喻人员', '男'),
  ('DEMO04', 501, 'TJ501', 'T50113', 'D5011', 16, '柏人员', '男'),
  ('DEMO04', 501, 'TJ501', 'T50114', 'D5011', 17, '水人员', '女'),
  ('DEMO04', 501, 'TJ501', 'T50115', 'D5011', 11, '窦兼职', '男'),
  ('DEMO04', 501, 'TJ501', 'T50116', 'D5011', 20, '章志愿', '男'),
  ('DEMO04', 501, 'TJ501', 'T50121', 'D5012', 1, '云领队', '男'),
  ('DEMO04', 501, 'TJ501', 'T50122', 'D5012', 2, '苏文龙', '男'),
  ('DEMO04', 501, 'YY501', 'T50131', 'D5011', 2, '潘玉洁', '女'),
  ('DEMO04', 501, 'YY501', 'T50141', 'D50''14', 1, '杨领队', '女');

-- Data mode 8: the on-site athletes, and the test staff table.
insert into VRS_Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, DelegationID, GroupID, BibID,
  SchoolID, Unit2) values
  ('DEMO04', 501, 'TJ501', 'A50101', '周一男', '男', 'D5011', 'G1', '1', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50102', '吴一女', '女', 'D5011', 'G2', '2', '', ''),
  ('DEMO04', 501, 'TJ501', 'A50108', '卫雨桐', '女', 'D5013', 'G5', '8', '', '');
insert into VRS_Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID)
  values
  ('DEMO04', 501, 'TJ501', 'E1', 'N50101', 'A50101', 'G1', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E1', 'N50102', 'A50102', 'G2', 'D5011'),
  ('DEMO04', 501, 'TJ501', 'E4', 'N50108', 'A50108', 'G5', 'D5013');
insert into Entry_Game_Staff_Test (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender) values
  ('DEMO04', 501, 'TJ501', 'T50191', 'D5011', 1, '测领队', '女');

-- The report's users: the organisation's manager and a delegation's account.
insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values
  ('DEMO04', 'US5022', '统计管理员', 22, '示范市体育局', '', ''),
  ('DEMO04', 'US5024', '一中账号', 24, '示范市一中', '', '');
