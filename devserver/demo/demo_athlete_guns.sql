-- Demo rows of the athlete page's team side (guns): the shooting athletes of
-- the sports school, whom its unit user gives guns, and holdings beside the
-- one in force of the first gun: an ended one of that gun, and the second
-- gun held again after its earlier holder gave it back.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, Status,
  StatusText, fType) values
  ('DEMO01', 'SH0001', '周靖宇', '男', '示范市体育运动学校', '射击', '110101200603155014', '2006', 29, 4, '已通过', 0),
  ('DEMO01', 'SH0002', '吴思琪', '女', '示范市体育运动学校', '射击', '110101200708225023', '2007', 29, 4, '已通过', 0),
  ('DEMO01', 'SH0003', '郑浩然', '男', '示范市体育运动学校', '射击', '110101200511305038', '2005', 29, 4, '已通过', 0);
insert into Info_Athlete_Gun (OrgID, GunID, AthleteID, StartDate, EndDate, IsInDuty) values
  ('DEMO01', 'G2023001', 'SH0001', '2023-04-12', '2023-05-09', ''),
  ('DEMO01', 'G2023002', 'SH0002', '2024-01-16', '', '1');
