-- Demo rows of the entry lists per delegation: a game of DEMO04 with one sport
-- per list layout and a rowing sport, and a game of organisation 570 whose
-- leaders' telephones and birth months are printed.
alter table Entry_Game_AthleteInfo add column ShirtNo1 integer default 0;
alter table Entry_Game_AthleteInfo_Test add column ShirtNo1 integer default 0;
alter table VRS_Entry_Game_AthleteInfo add column ShirtNo1 integer default 0;
alter table Entry_Game_AthleteInfo_IRS add column ShirtNo1 integer default 0;
alter table VRS_Entry_Game_Event_Athletes add column IsGenderX integer default 0;
alter table Entry_Game_Event_Athletes_IRS add column IsGenderX integer default 0;

insert into Info_Org (OrgID, OrgName, OrgSystemName, APP_Server_Address, APP_Server_Port, ParentOrgID)
  select '570', '示范省体育局', '体育赛事管理平台', APP_Server_Address, APP_Server_Port, ''
  from Info_Org where OrgID = 'DEMO04';

insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, GameUnit) values
  ('DEMO04', 47, '示范市第三届青少年运动会', '21', '示范市体育中心', 'G46', '2024', 21, 0, ''),
  ('570', 57, '示范省青少年锦标赛', '21', '示范省体育中心', 'G57', '2024', 21, 0, '');

-- TJ46 lists one athlete to a row (results, bib numbers), ZQ46 two (bib numbers
-- still missing), LQ46 two with shirt numbers, PQ46 four, SZT46 is a rowing sport.
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NonQuotaTitle, NonQuotaLimited,
  EntryListType, NeedBibID, NeedResult) values
  ('DEMO04', 47, 'TJ46', '田径', '田径', '', 1, 1, '1', 1),
  ('DEMO04', 47, 'ZQ46', '足球', '足球', '外市名额', 2, 2, '1', null),
  ('DEMO04', 47, 'LQ46', '篮球', '篮球', '', 0, 3, null, null),
  ('DEMO04', 47, 'PQ46', '排球', '排球', '', 0, 0, null, null),
  ('DEMO04', 47, 'SZT46', '赛艇', '赛艇', '', 0, 3, null, null),
  ('570', 57, 'TJ', '田径', '田径', '', 0, 4, null, null);

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder,
  AthletesLimited) values
  ('DEMO04', 47, 'TJ46', 'G1', '甲组', 'M', 1, '6'),
  ('DEMO04', 47, 'ZQ46', 'G1', '甲组', 'M', 1, '-1'),
  ('DEMO04', 47, 'LQ46', 'G1', '甲组', 'M', 1, '12'),
  ('DEMO04', 47, 'PQ46', 'G1', '乙组', 'X', 1, '8'),
  ('DEMO04', 47, 'SZT46', 'G1', '公开组', 'F', 1, '4'),
  ('570', 57, 'TJ', 'G1', '少年组', 'M', 1, '6');

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo, EntriesLimited, OnlyResultFlag) values
  ('DEMO04', 47, 'TJ46', 'E1', 'G1', '100米', '1', 1, '1', 1, 0),
  ('DEMO04', 47, 'TJ46', 'E2', 'G1', '200米', '1', 1, '1', 1, 0),
  ('DEMO04', 47, 'TJ46', 'E3', 'G1', '跳远', '1', 1, '1', 1, 0),
  ('DEMO04', 47, 'TJ46', 'E4', 'G1', '4x100米接力', '4', 1, '1', 1, 0),
  ('DEMO04', 47, 'TJ46', 'E5', 'G1', '跳高', '1', 1, '1', 1, 0),
  ('DEMO04', 47, 'TJ46', 'E6', 'G1', '铅球', '1', 1, '1', 1, 0),
  ('DEMO04', 47, 'ZQ46', 'F1', 'G1', '十一人制', '3', 1, '1', 1, 0),
  ('DEMO04', 47, 'ZQ46', 'F2', 'G1', '五人制', '3', 1, '1', 1, 0),
  ('DEMO04', 47, 'LQ46', 'B1', 'G1', '男子篮球', '3', 1, '1', 1, 0),
  ('DEMO04', 47, 'PQ46', 'V1', 'G1', '沙滩排球', '3', 1, '1', 1, 0),
  ('DEMO04', 47, 'SZT46', 'R1', 'G1', '单人双桨', '1', 1, '1', 1, 0),
  ('570', 57, 'TJ', 'E1', 'G1', '100米', '1', 1, '1', 1, 0);

-- Two delegations of one name follow each other; D69 is not a delegation of the game.
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) values
  ('DEMO04', 47, 'D61', '示范市第一中学', '示范市第一中学', 1),
  ('DEMO04', 47, 'D62', '示范市联队', '示范市联队', 2),
  ('DEMO04', 47, 'D63', '示范市联队', '示范县体育局', 3),
  ('570', 57, 'D71', '示范省一队', '示范省一队', 1);

insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, Birthday, IsNonLocal,
  IsFirstClass, IsNonQuota, IsFetchin, ScoreType, EnrollID, BibID, DelegationID, GroupID, SchoolID, Height, Weight,
  Unit2, AgreementDelegationID, DoubleDelegationID, ShirtNo, ShirtNo1) values
  ('DEMO04', 47, 'TJ46', 'T01', '王一鸣', '男', '15', '2009-03-01', '', 0, 0, null, 0, 'R61', '3', 'D61', 'G1', '', '170', '60', '', '', '', '', 0),
  ('DEMO04', 47, 'TJ46', 'T02', '李二虎', '男', '16', '2008-04-01', '1', 1, 4, null, 2, 'R62', '1', 'D61', 'G1', '', '172', '62', '', '', '', '', 0),
  ('DEMO04', 47, 'TJ46', 'T03', '赵三强', '男', '14', '2010-05-01', '', 3, 0, null, 0, 'R63', '2', 'D62', 'G1', '', '168', '58', '', '', 'D61', '', 0),
  ('DEMO04', 47, 'ZQ46', 'Z01', '钱小明', '男', '13', '', '', 0, 7, null, 0, 'R64', '0', 'D61', 'G1', '', '160', '50', '', '', '', '', 0),
  ('DEMO04', 47, 'ZQ46', 'Z02', '孙小亮', '男', '13', '', '', 0, 0, null, 0, 'R65', '0', 'D61', 'G1', '', '161', '51', '', '', '', '', 0),
  ('DEMO04', 47, 'ZQ46', 'Z03', '周小刚', '男', '12', '', '', 0, 5, null, 7, 'R66', '0', 'D61', 'G1', '', '158', '49', '', '', '', '', 0),
  ('DEMO04', 47, 'LQ46', 'L01', '吴大卫', '男', '16', '', '', 0, 0, null, 0, 'R67', '', 'D61', 'G1', '', '185', '75', '', '', '', '7', 7),
  ('DEMO04', 47, 'LQ46', 'L02', '郑大伟', '男', '15', '', '', 0, 0, null, 0, 'R68', '', 'D61', 'G1', '', '188', '78', '', '', '', '', 0),
  ('DEMO04', 47, 'LQ46', 'L03', '冯大年', '男', '16', '', '', 0, 0, null, 0, 'R69', '', 'D61', 'G1', '', '190', '80', '', '', '', '12', 12),
  ('DEMO04', 47, 'PQ46', 'V01', '陈一', '男', '14', '', '', 0, 0, null, 0, 'R71', '', 'D62', 'G1', '', '170', '60', '', '', '', '', 0),
  ('DEMO04', 47, 'PQ46', 'V02', '陈一', '男', '15', '', '', 0, 0, null, 0, 'R72', '', 'D62', 'G1', '', '171', '61', '', '', '', '', 0),
  ('DEMO04', 47, 'PQ46', 'V03', '褚二', '女', '14', '', '', 0, 19, null, 0, 'R73', '', 'D62', 'G1', '', '165', '55', '', '', '', '', 0),
  ('DEMO04', 47, 'PQ46', 'V04', '卫三', '女', '15', '', '', 0, 0, 1, 0, 'R74', '', 'D62', 'G1', '', '166', '56', '', '', '', '', 0),
  ('DEMO04', 47, 'PQ46', 'V05', '蒋四', '男', '16', '', '', 0, 10, null, 0, 'R75', '', 'D62', 'G1', '', '175', '65', '', '', '', '', 0),
  ('DEMO04', 47, 'PQ46', 'V06', '沈五', '男', '14', '', '', 0, 0, null, 0, 'R76', '', 'D63', 'G1', '', '172', '62', '', '', '', '', 0),
  ('DEMO04', 47, 'PQ46', 'V07', '韩六', '女', '13', '', '', 0, 0, null, 0, 'R77', '', 'D69', 'G1', '', '160', '50', '', '', '', '', 0),
  ('DEMO04', 47, 'SZT46', 'S01', '杨柳', '女', '17', '', '', 0, 0, null, 0, 'R78', '', 'D61', 'G1', '', '175', '65', '', '', '', '', 0),
  ('570', 57, 'TJ', 'P01', '朱一', '男', '15', '2009-06-15', '', 0, 0, null, 0, 'R79', '', 'D71', 'G1', '', '170', '60', '', '', '', '', 0);

insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, Result) values
  ('DEMO04', 47, 'TJ46', 'E1', '4601', 'D61', '王一鸣', '11.50'),
  ('DEMO04', 47, 'TJ46', 'E2', '4602', 'D61', '王一鸣', '23.80'),
  ('DEMO04', 47, 'TJ46', 'E3', '4603', 'D61', '王一鸣', '6.10'),
  ('DEMO04', 47, 'TJ46', 'E4', '4604', 'D61', '一中接力队', '45.00'),
  ('DEMO04', 47, 'TJ46', 'E5', '4605', 'D61', '王一鸣', '1.80'),
  ('DEMO04', 47, 'TJ46', 'E6', '4606', 'D61', '王一鸣', '12.00'),
  ('DEMO04', 47, 'TJ46', 'E1', '4607', 'D61', '李二虎', '11.90'),
  ('DEMO04', 47, 'TJ46', 'E2', '4608', 'D61', '李二虎', ''),
  ('DEMO04', 47, 'TJ46', 'E1', '4609', 'D62', '赵三强', '12.20'),
  ('DEMO04', 47, 'ZQ46', 'F1', '4611', 'D61', '一中足球队', ''),
  ('DEMO04', 47, 'ZQ46', 'F2', '4612', 'D61', '一中五人队', ''),
  ('DEMO04', 47, 'LQ46', 'B1', '4621', 'D61', '一中篮球队', ''),
  ('DEMO04', 47, 'PQ46', 'V1', '4631', 'D62', '联队排球', ''),
  ('DEMO04', 47, 'PQ46', 'V1', '4632', 'D63', '县队排球', ''),
  ('DEMO04', 47, 'PQ46', 'V1', '4633', 'D69', '外队排球', ''),
  ('DEMO04', 47, 'SZT46', 'R1', '4641', 'D61', '杨柳', ''),
  ('570', 57, 'TJ', 'E1', '5701', 'D71', '朱一', '');

insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, SportEnroll, SavedTime) values
  ('DEMO04', 47, 'TJ46', 'E1', '4601', 'T01', 'G1', 'D61', '1', '', '', 0, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E2', '4602', 'T01', 'G1', 'D61', '1', '', '', 0, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E3', '4603', 'T01', 'G1', 'D61', '1', '', '', 0, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E4', '4604', 'T01', 'G1', 'D61', '1', '1', '', 0, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E5', '4605', 'T01', 'G1', 'D61', '1', '', '', 4, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E6', '4606', 'T01', 'G1', 'D61', '1', '', '', 19, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E1', '4607', 'T02', 'G1', 'D61', '1', '', '', 4, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E2', '4608', 'T02', 'G1', 'D61', '1', '', '', 5, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'TJ46', 'E1', '4609', 'T03', 'G1', 'D62', '1', '', '', 0, '田径', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'ZQ46', 'F1', '4611', 'Z01', 'G1', 'D61', '1', '1', '1', 7, '足球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'ZQ46', 'F2', '4612', 'Z01', 'G1', 'D61', '1', '1', '1', 7, '足球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'ZQ46', 'F1', '4611', 'Z02', 'G1', 'D61', '2', '', '1', 0, '足球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'ZQ46', 'F1', '4611', 'Z03', 'G1', 'D61', '3', '', '1', 5, '足球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'LQ46', 'B1', '4621', 'L01', 'G1', 'D61', '1', '', '1', 0, '篮球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'LQ46', 'B1', '4621', 'L02', 'G1', 'D61', '2', '', '1', 0, '篮球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'LQ46', 'B1', '4621', 'L03', 'G1', 'D61', '3', '', '1', 0, '篮球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'PQ46', 'V1', '4631', 'V01', 'G1', 'D62', '1', '', '1', 0, '排球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'PQ46', 'V1', '4631', 'V02', 'G1', 'D62', '2', '', '1', 0, '排球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'PQ46', 'V1', '4631', 'V03', 'G1', 'D62', '3', '', '1', 19, '排球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'PQ46', 'V1', '4631', 'V04', 'G1', 'D62', '4', '', '1', 0, '排球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'PQ46', 'V1', '4631', 'V05', 'G1', 'D62', '5', '', '1', 0, '排球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'PQ46', 'V1', '4632', 'V06', 'G1', 'D63', '1', '', '1', 0, '排球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'PQ46', 'V1', '4633', 'V07', 'G1', 'D69', '1', '', '1', 0, '排球', '2024-05-01 08:00:00'),
  ('DEMO04', 47, 'SZT46', 'R1', '4641', 'S01', 'G1', 'D61', '1', '', '', 0, '赛艇', '2024-05-01 08:00:00'),
  ('570', 57, 'TJ', 'E1', '5701', 'P01', 'G1', 'D71', '1', '', '', 0, '田径', '2024-05-01 08:00:00');
update Entry_Game_Event_Athletes set IsGenderX = 1 where OrgID = 'DEMO04' and GameID = 47 and AthleteID = 'V03';

-- Team staff: every type below 18 and one above, women, telephones.
insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender, telephone,
  SavedTime) values
  ('DEMO04', 47, 'TJ46', 'S4601', 'D61', 1, '刘领队', '男', '13900004601', '2024-05-01 08:00:01'),
  ('DEMO04', 47, 'TJ46', 'S4602', 'D61', 6, '马领队', '女', '13900004602', '2024-05-01 08:00:02'),
  ('DEMO04', 47, 'TJ46', 'S4603', 'D61', 8, '何丽君', '女', '13900004603', '2024-05-01 08:00:03'),
  ('DEMO04', 47, 'TJ46', 'S4604', 'D61', 2, '高宏亮', '男', '13900004604', '2024-05-01 08:00:04'),
  ('DEMO04', 47, 'TJ46', 'S4605', 'D61', 3, '林队医', '女', '', '2024-05-01 08:00:05'),
  ('DEMO04', 47, 'TJ46', 'S4606', 'D61', 16, '罗球童', '男', '', '2024-05-01 08:00:06'),
  ('DEMO04', 47, 'TJ46', 'S4607', 'D61', 17, '梁永强', '男', '', '2024-05-01 08:00:07'),
  ('DEMO04', 47, 'TJ46', 'S4608', 'D61', 18, '宋超编', '男', '', '2024-05-01 08:00:08'),
  ('DEMO04', 47, 'TJ46', 'S4609', 'D61', 5, '唐领队', '男', '', '2024-05-01 08:00:09'),
  ('DEMO04', 47, 'TJ46', 'S4610', 'D61', 11, '许领队', '男', '', '2024-05-01 08:00:10'),
  ('DEMO04', 47, 'TJ46', 'S4611', 'D61', 7, '韩志军', '男', '', '2024-05-01 08:00:11'),
  ('DEMO04', 47, 'TJ46', 'S4612', 'D61', 10, '邓建军', '男', '', '2024-05-01 08:00:12'),
  ('DEMO04', 47, 'TJ46', 'S4613', 'D61', 4, '曹联系', '男', '', '2024-05-01 08:00:13'),
  ('DEMO04', 47, 'TJ46', 'S4614', 'D61', 9, '彭丽娟', '女', '', '2024-05-01 08:00:14'),
  ('DEMO04', 47, 'TJ46', 'S4615', 'D61', 12, '曾副团', '男', '', '2024-05-01 08:00:15'),
  ('DEMO04', 47, 'TJ46', 'S4616', 'D61', 13, '肖官员', '男', '', '2024-05-01 08:00:16'),
  ('DEMO04', 47, 'TJ46', 'S4617', 'D61', 14, '田机械', '男', '', '2024-05-01 08:00:17'),
  ('DEMO04', 47, 'TJ46', 'S4618', 'D61', 15, '董超编', '男', '', '2024-05-01 08:00:18'),
  ('DEMO04', 47, 'TJ46', 'S4621', 'D62', 3, '潘队医', '男', '', '2024-05-01 08:00:21'),
  ('DEMO04', 47, 'PQ46', 'S4631', 'D62', 1, '袁领队', '男', '13900004631', '2024-05-01 08:00:31'),
  ('DEMO04', 47, 'PQ46', 'S4632', 'D63', 1, '蔡领队', '男', '13900004632', '2024-05-01 08:00:32'),
  ('570', 57, 'TJ', 'S5701', 'D71', 1, '蒋领队', '男', '13900005701', '2024-05-01 08:00:01'),
  ('570', 57, 'TJ', 'S5702', 'D71', 2, '沈雅芳', '女', '13900005702', '2024-05-01 08:00:02');
insert into Entry_Game_Staff_Test select * from Entry_Game_Staff where OrgID = 'DEMO04' and GameID = 47
  and StaffID = 'S4601';
update Entry_Game_Staff_Test set Name = '测领队' where OrgID = 'DEMO04' and GameID = 47;

insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values
  ('DEMO04', 'EL22', '管理员', 22, '', '', ''),
  ('DEMO04', 'EL20', '县局申报', 20, '示范县体育局', '示范县', ''),
  ('570', 'EL5722', '管理员', 22, '', '', '');

-- The entry form's seed adds IsGenderX as a text with a blank default, which
-- compares unlike 0: these lists' entries are no gender-mixed entries.
update Entry_Game_Event_Athletes set IsGenderX = 0
  where IsGenderX = '' and ((OrgID = 'DEMO04' and GameID = 47) or OrgID = '570');
