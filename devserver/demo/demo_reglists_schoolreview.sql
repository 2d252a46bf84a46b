-- Registration lists: the school and club review-result, approved, returned and non-local lists.

-- School and club athletes (type 16) of two units of their own, one holding a
-- quote, in every state the lists tell apart: not declared (1), waiting (2),
-- reviewed with another outcome (3), approved (4); sent back or not; local and
-- non-local households; first registrations and annual confirmations.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, AthleteType, Status, fType, fSFSWHJ,
  fSFYXD, fzcsj, fzch, fGL, Approve_Back, Have_Photo, Have_FingerPrint, Have_IDCard, Have_Agreement1,
  Have_SchollCard, Have_Residence_1, Have_Residence_2, Have_Residence_Card, bz_zw, bz_kh, fCSLY, fXTXMC) values
  ('DEMO01', 'RV0001', '林小雨', '女', '复核示范小学', '田径', '110101201303050020', 16, 4, 0, 0, 1, '2024-03-10', '',
   '12', 0, 1, 1, 1, 1, 1, 1, 1, 0, '√', '', '2013-03', '复核示范小学'),
  ('DEMO01', 'RV0002', '高远航', '男', '复核示范小学', '田径', '110101201206180034', 16, 3, 1, 1, 0, '2014-04-02',
   'ZC2014002', '13', 1, 0, 1, 1, 1, 0, 1, 1, 0, '√', '√', '2012-06', '复核示范小学'),
  ('DEMO01', 'RV0003', '宋佳怡', '女', '复核示范小学', '游泳', '110101201211020043', 16, 2, 1, 1, 2, '2013-05-20',
   'ZC2013003', '13', 16, 1, 0, 1, 0, 1, 0, 0, 0, '', '√', '2012-11', '复核示范小学'),
  ('DEMO01', 'RV0004', '韩子墨', '男', '复核示范小学', '游泳', '', 16, 1, 0, 0, 0, '2024-03-12', '', '11', 1, 0, 0, 0, 0,
   0, 0, 0, 0, '', '', '2014-01', '复核示范小学'),
  ('DEMO01', 'RV0005', '唐一诺', '女', '复核“晨星”俱乐部', '田径', '110101201109090045', 16, 4, 1, 1, 3, '2015-06-01',
   'ZC2015005', '14', 0, 1, 1, 1, 1, 1, 1, 1, 1, '√', '√', '2011-09', '示范市第三小学'),
  ('DEMO01', 'RV0006', '邓浩宇', '男', '复核“晨星”俱乐部', '游泳', '110101201302140075', 16, 2, 0, 0, 0, '2024-03-15',
   '', '12', 1, 1, 1, 0, 1, 0, 1, 0, 0, '√', '', '2013-02', '示范市第三小学'),
  ('DEMO01', 'RV0007', '许安然', '女', '复核“晨星”俱乐部', '游泳', '11010120120425006X', 16, 4, 0, 1, 0, '2024-03-18',
   '', '13', 0, 1, 1, 1, 1, 1, 1, 1, 0, '√', '', '2012-04', '示范市第三小学');

insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) values
  ('DEMO01', 'RV0001', '2024', 0, 11, 1, 1, '审核通过'),
  ('DEMO01', 'RV0002', '2024', 1, 11, 1, 0, '照片不清晰'),
  ('DEMO01', 'RV0003', '2024', 1, 1, 1, 0, ''),
  ('DEMO01', 'RV0005', '2024', 1, 11, 1, 1, '审核通过'),
  ('DEMO01', 'RV0006', '2024', 0, 1, 1, 0, ''),
  ('DEMO01', 'RV0007', '2024', 0, 11, 1, 1, '审核通过');
