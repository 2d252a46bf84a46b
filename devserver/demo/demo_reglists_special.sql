-- Registration lists: the special athlete lists.
-- DEMO01 athletes of two units of their own: non-local household, excellent team, an exchange, double
-- scoring, an identity card that ends in the current year, a competition age off the identity number's
-- birth year, national registrations valid, expired and missing. No log row of an imported age: the log
-- reports count every DEMO01 log row.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fCSLY, IDCardNo, AthleteType, Status, fType,
  fzch, fzcsj, fQG, fFKBCS, fGL, fSFSWHJ, fSFYXD, fSFJL, fYDBDW, fJLKSSJ, fJLJZSJ, ScoreType, fXYJFDW, fXYQX, fJFBL,
  fyxqx, fzjzch, fZJZCSJ, fdwfz, fxtxmc, Have_Photo, Have_FingerPrint, Have_IDCard, Have_BoneAge, Have_Agreement1,
  Have_SchollCard) values
  ('DEMO01', 'RS0001', '云浩然', '男', '示范市第七中学', '田径', '2009-03', '110101200903291114', 11, 2, 0,
   'RS24001', '2024-03-05', '河北', '河北省保定市', '2008', 1, 1, 1, '特殊原单位', '2024-01-01', '2024-12-31', 3,
   '特殊双计单位', '2025-12', 50, '2014.05.01-2024.05.01', 'QG0001', '2023-01-01', '2099-12-31', '示范市第二中学',
   1, 1, 1, 1, 1, 1),
  ('DEMO01', 'RS0002', '苏婉清', '女', '示范市第七中学', '游泳', '2010-02', '110101201002022229', 12, 2, 0,
   'RS24002', '2024-03-06', '山东', '山东省济南市', '2010', 1, 0, 0, '', '', '', 0, '', '', 0,
   '2020.01.01-2030.01.01', null, null, null, '示范市第二中学', 1, 1, 1, 0, 1, 1),
  ('DEMO01', 'RS0003', '潘俊宇', '男', '示范市湖滨中学', '游泳', '2009-03', '110101200903033334', 13, 2, 1,
   'RS23003', '2023-03-07', '河南', '河南省郑州市', '无', 1, 2, 0, '', '', '', 0, '', '', 0,
   '20240307', 'QG0003', '2020-07-01', '2020-06-30', '示范市第三中学', 1, 0, 1, 1, 0, 1);
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) values
  ('DEMO01', 'RS0001', '2024', 0, 1, 1, 0, ''),
  ('DEMO01', 'RS0002', '2024', 0, 1, 1, 0, ''),
  ('DEMO01', 'RS0003', '2024', 1, 11, 1, 1, '合格');
