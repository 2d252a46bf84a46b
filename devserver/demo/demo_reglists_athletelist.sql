-- Registration lists: the standard athlete list.
-- The school-card number layout 38 marks.
alter table tbAthlete_Info add column SchoolCardNo text;

-- DEMO01 athletes of the list's own unit: scoring types, a bone-age collection, an exchange, a sport change
-- and a sports-school class.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fCSLY, IDCardNo, fSFZ, AthleteType, Status, fType,
  fzch, fzcsj, fQG, fFKBCS, fJZXM, fJZSJ, fGL, ScoreType, fXYJFDW, fXYQX, fJFBL, fYDBDW, fJLKSSJ, fJLJZSJ,
  fzjzch, fZJZCSJ, fdwfz, fSG, fTZ, fXRXSJ, fcxsj, fSFSWHJ, fSFYXD, SchoolCardNo, Have_Photo, Have_FingerPrint,
  Have_IDCard, Have_BoneAge, Have_Agreement1, Have_SchollCard, Have_Residence_1, Have_Residence_2) values
  ('DEMO01', 'RL0001', '秦志远', '男', '示范市滨江中学', '田径', '2009-02', '110101200902021235', '110101200902021235',
   11, 4, 1, 'RL24001', '2024-03-01', '北京', '北京市东城区', '秦国栋', '13718420935', '2009', 1, '列表市队',
   '2025-12', 50, '', '', '', 'Q0001', '2023-01-01', '2026-12-31', 170, 60, '2022-09-01', '2021-05-01', 0, 1,
   'C0001', 1, 1, 1, 1, 1, 1, 1, 1),
  ('DEMO01', 'RL0002', '尤佳怡', '女', '示范市滨江中学', '游泳', '2010-06', '110101201006061225', '110101201006061225',
   12, 2, 0, 'RL24002', '2024-04-02', '天津', '天津市和平区', '尤文彬', '18601357724', '2010', 5, '协议俱乐部',
   '2026-06', 30, '原列表队', '2024-01-01', '2024-12-31', '', '', '', 158, 48, '2023-09-01', '2022-03-01', 1, 0,
   '', 1, 0, 1, 1, 0, 1, 1, 0);
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg,
  fChangeDeclared, fCSXMOld, fCSXMNew, BoneAgeNo, BoneAgeTime, BoneAgeUser, BoneAgeGroup) values
  ('DEMO01', 'RL0001', '2024', 1, 11, 1, 1, '合格', 0, '', '', 12, '2024-05-06 09:30', '采集员', 2),
  ('DEMO01', 'RL0002', '2024', 0, 1, 1, 0, '', 3, '游泳', '跳水', 0, '', '', 0);
insert into tbAthlete_IDCard (OrgID, fglid, fhm, fmz, fxb) values
  ('DEMO01', 'RL0001', '110101200902021235', '汉族', '男'),
  ('DEMO01', 'RL0002', '110101201006061225', '满族', '女');
insert into School_Info_Class (schoolid, ClassID, ClassName, ClassGrade) values ('RLS01', 'RLC1', '列表一班', '2024');
insert into tbAthlete_Info_School (OrgID, AthleteID, SchoolID, ClassID, fromUnit, fromUnitMaster, FromCounty,
  BoardFeeType, BoardStandard, DormBuildingNo, DormRoomNo) values
  ('DEMO01', 'RL0001', 'RLS01', 'RLC1', '列表区体校', '王校长', '东城区', '全额', '1200', '2号楼', '305');
