-- Registration lists: the pending-review, declaration-summary and incomplete lists.
-- Athletes of two units of their own (one name holds a quote): two wait for
-- review, three lack documents, and each is declared in the current year.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fDBDW2, fCSXM, IDCardNo, AthleteType, Status, fType,
  fzcsj, Have_Photo, Have_FingerPrint, Have_IDCard, Have_Agreement1, Have_SchollCard, Have_Residence_1,
  Have_Residence_2, Have_Residence_Card, fSFSWHJ) values
  ('DEMO01', 'RD0001', '许天佑', '男', '示范市少年儿童业余体校', '', '田径', '110101200802289015', 11, 2, 0,
   '2024-03-02', 1, 1, 1, 1, 1, 1, 1, 1, 0),
  ('DEMO01', 'RD0002', '何雨萱', '女', '示范市少年儿童业余体校', '示范市少年儿童业余体校初中部', '游泳', '110101200902020021', 12, 2, 1,
   '2014-04-01', 0, 1, 1, 1, 0, 1, 0, 1, 0),
  ('DEMO01', 'RD0003', '吕子墨', '男', '示范“星火”体育俱乐部', '', '田径', '', 11, 3, 0,
   '2024-03-05', 1, 0, 1, 0, 1, 1, 1, 1, 0),
  ('DEMO01', 'RD0004', '施梦琪', '女', '示范“星火”体育俱乐部', '', '游泳', '110101201003030044', 13, 4, 1,
   '2013-05-06', 1, 1, 0, 1, 1, 1, 1, 0, 1);
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) values
  ('DEMO01', 'RD0001', '2024', 0, 1, 1, 0, ''),
  ('DEMO01', 'RD0002', '2024', 1, 1, 1, 0, ''),
  ('DEMO01', 'RD0003', '2024', 0, 11, 1, 0, '缺指纹，请补录'),
  ('DEMO01', 'RD0004', '2024', 1, 11, 1, 1, '合格');
