-- Registration lists: the registration list frame: the declaration, identity-card and permit tables and the athletes every list reads.
-- The identity-card validity the lists read from the athlete record.
alter table tbAthlete_Info add column fyxqx text;

-- An organisation of the frame's own that collects residence permits (DEMO01 does not).
insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('RGRF', '框架示范体育局', '非本市户籍');
insert into Info_EnrollPara (OrgID, EnrollYear, Enabled) values ('RGRF', '2024', 1), ('RGRF', '2023', 1), ('RGRF', '2022', 0);
insert into Info_Athlete_Photo_Titles (OrgID, athletetype, photoid, PhotoTitle, FlagFieldName, IsRequired) values
  ('RGRF', 11, 9, 'Have_Residence_Card', 'Have_Residence_Card', 1);

-- DEMO01 athletes of the three list types with their documents, declaration and identity card.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fCSLY, IDCardNo, AthleteType, Status, fType, fzch,
  fzcsj, fQG, fJZXM, fJZSJ, Approve_Back, fSFSWHJ, fSFYXD, fyxqx, Have_Photo, Have_FingerPrint, Have_IDCard,
  Have_BoneAge, Have_Agreement1, Have_SchollCard, Have_Residence_1, Have_Residence_2, Have_Residence_Card) values
  ('DEMO01', 'RF0001', '张俊豪', '男', '示范市第五中学', '田径', '2008-07', '110101200807099237', 11, 2, 0, 'RF24001',
   '2024-03-05', '中国', '张建业', '13651238847', 0, 0, 1, '2015.03.01-2025.03.01', 1, 1, 1, 1, 1, 1, 1, 1, 0),
  ('DEMO01', 'RF0002', '孔一诺', '', '示范市第五中学', '游泳', '2009-05', '', 12, 2, 1, 'RF13002',
   '2013-04-10', '中国', '孔德胜', '13811926450', 3, 1, 2, '20150301-20250301', 0, 1, 0, 1, 0, 1, 0, 0, 0),
  ('DEMO01', 'RF0003', '曹欣妍', '女', '示范市第五中学', '田径', '2010-07', '110101201007074327', 13, 4, 1, 'RF14003',
   '2014-06-01', '中国', '曹立平', '15910347268', 16, 1, 0, '20260701', 1, 0, 1, 0, 0, 0, 0, 1, 0);
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) values
  ('DEMO01', 'RF0001', '2024', 0, 1, 1, 0, ''),
  ('DEMO01', 'RF0002', '2024', 1, 11, 1, 0, '照片不清晰'),
  ('DEMO01', 'RF0003', '2024', 1, 11, 1, 1, '合格');
insert into tbAthlete_IDCard (OrgID, fglid, fhm, fyxqx, fmz, fxb) values
  ('DEMO01', 'RF0001', '110101200807099237', '2015.03.01-2025.03.01', '汉族', '男'),
  ('DEMO01', 'RF0002', '', '20150301-20250301', '回族', '女'),
  ('DEMO01', 'RF0003', '110101201007074327', '20260701', '汉族', '女');
