-- Registration lists: the returned, review-result and approved lists.
-- Athletes of the demo city's two review units, in every review state of
-- 2024: sent back without and with a declaration, declared and waiting,
-- failed, and passed in either phase; one unit name holds a quote.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, AthleteType, Status, fType,
  Approve_Back, Have_Photo, Have_FingerPrint, Have_IDCard, Have_BoneAge, Have_Agreement1, Have_SchollCard,
  Have_Residence_1, Have_Residence_2, Have_Residence_Card, fSFSWHJ, fSFYXD, fzcsj, fzch, fGL) values
  ('DEMO01', 'RR0001', '严子豪', '男', '示范市第六中学', '田径', '110101200801150011', 11, 2, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, '2024-03-02', '', '成人'),
  ('DEMO01', 'RR0002', '华思雨', '女', '示范市第六中学', '游泳', '110101200903200024', 12, 3, 0, 2, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, '2024-03-05', '', '成人'),
  ('DEMO01', 'RR0003', '金宇轩', '男', '示范“晨光”田径俱乐部', '田径', '110101200705060032', 13, 2, 1, 8, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, '2014-04-01', 'Z2014003', '成人'),
  ('DEMO01', 'RR0004', '魏若曦', '女', '示范市第六中学', '田径', '110101200811110048', 11, 3, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 2, '2024-03-08', '', '成人'),
  ('DEMO01', 'RR0005', '陶泽宇', '男', '示范市第六中学', '游泳', '110101200902020056', 11, 2, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, '2024-03-09', '', '无'),
  ('DEMO01', 'RR0006', '姜雅琪', '女', '示范市第六中学', '田径', '110101200806060066', 12, 4, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 3, '2024-03-10', 'Z2024006', '成人'),
  ('DEMO01', 'RR0007', '戚皓轩', '男', '示范“晨光”田径俱乐部', '游泳', '110101200607070077', 11, 4, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, '2013-05-01', 'Z2013007', '成人'),
  ('DEMO01', 'RR0008', '谢梓萱', '女', '示范“晨光”田径俱乐部', '田径', '11010120070808008X', 13, 4, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, '2014-05-01', 'Z2014008', '成人');
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) values
  ('DEMO01', 'RR0003', '2024', 1, 11, 1, 0, '重录身份证'),
  ('DEMO01', 'RR0004', '2024', 0, 11, 1, 0, '照片不清晰'),
  ('DEMO01', 'RR0005', '2024', 0, 1, 1, 0, ''),
  ('DEMO01', 'RR0006', '2024', 0, 11, 1, 1, '审核通过'),
  ('DEMO01', 'RR0007', '2024', 1, 11, 1, 1, '审核通过'),
  ('DEMO01', 'RR0008', '2024', 1, 11, 1, 1, '审核通过');
-- The fingerprint and certificate marks as the review left them.
update tbAthlete_Info set bz_zw = case when Have_FingerPrint > 0 then '√' else '' end,
  bz_kh = case when Status = 4 then '√' else '' end
where OrgID = 'DEMO01' and fGlid like 'RR00%';
