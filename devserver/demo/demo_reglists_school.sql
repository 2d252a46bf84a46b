-- Registration lists: the school and club summaries, incomplete and pending lists.
-- Athletes of type 16 of two school units, one named with a quote, and of a
-- club with its administrative unit, in every registration state and both
-- phases. No unit rows of their own: the unit page counts the demo's units.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fDBDW2, fCSXM, IDCardNo, AthleteType, Status, fType,
  fzch, fzcsj, fgl, Approve_Back, fSFSWHJ, fSFYXD, Have_Photo, Have_FingerPrint, Have_IDCard, Have_BoneAge,
  Have_Agreement1, Have_SchollCard, Have_Residence_Card, bz_zw, bz_kh, fBKDD, fXTXMC, fCZSHDD) values
  ('DEMO01', 'RC0001', '邹乐天', '男', '示范实验小学', '实验小学东校', '田径', '110101201412111232', 16, 2, 0,
   '', '2024-03-02', '11', 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, '√', '', '四年级', '示范实验小学', '东城区体育局'),
  ('DEMO01', 'RC0002', '喻可欣', '女', '示范实验小学', '', '田径', '110101201305052345', 16, 2, 1,
   'RC13002', '2013-04-10', '12', 2, 0, 0, 0, 1, 1, 1, 0, 0, 0, '√', '√', '五年级', '示范实验小学', '东城区体育局'),
  ('DEMO01', 'RC0003', '柏子涵', '男', '示范实验小学', '实验小学东校', '游泳', '', 16, 3, 1,
   'RC14003', '2014-06-01', '12', 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, '', '√', '六年级', '示范实验小学', '东城区体育局'),
  ('DEMO01', 'RC0004', '水诗琪', '女', '星河游泳俱乐部', '', '游泳', '110101201207073441', 16, 4, 1,
   'RC14004', '2014-09-01', '13', 0, 0, 2, 1, 1, 1, 1, 1, 1, 0, '√', '√', '初一', '示范第五中学', ''),
  ('DEMO01', 'RC0005', '窦宇辰', '男', '示范“飞翔”少儿体育俱乐部', '', '足球', '110101201309094577', 16, 2, 0,
   '', '2024-04-15', '11', 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, '', '', '五年级', '示范第二小学', ''),
  ('DEMO01', 'RC0006', '章沐晴', '女', '示范“飞翔”少儿体育俱乐部', '', '足球', '110101201411115661', 16, 1, 0,
   '', '', '10', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', '三年级', '示范第二小学', '');

insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) values
  ('DEMO01', 'RC0001', '2024', 0, 1, 1, 0, ''),
  ('DEMO01', 'RC0002', '2024', 1, 1, 1, 0, ''),
  ('DEMO01', 'RC0003', '2024', 1, 11, 1, 0, '缺指纹'),
  ('DEMO01', 'RC0004', '2024', 1, 11, 1, 1, '合格'),
  ('DEMO01', 'RC0005', '2024', 0, 1, 1, 0, '');
