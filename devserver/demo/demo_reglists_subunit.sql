-- Registration lists: the second-level unit lists.
-- The athletes' own declaration and review state: 2 pending, 3 rejected,
-- 4 eligible to compete.
alter table tbAthlete_Info add column status2 integer default 0;

-- The demo athletes declared through a second-level unit take their
-- registration progress as that state.
update tbAthlete_Info set status2 = Status
  where OrgID = 'DEMO01' and rtrim(fDBDW2) <> '' and Status between 2 and 4;

-- A county with two second-level units of its own, so that every state,
-- category and document gap shows in the lists.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fDBDW2, fCSXM, fCSLY, IDCardNo, BirthYear, AthleteType,
  Status, status2, fType, fSFSWHJ, fXTXMC, fBKDD, fzcsj, Have_Photo, Have_FingerPrint, Have_IDCard, Have_Agreement1,
  Have_SchollCard, Have_Residence_1, Have_Residence_2, Have_Residence_Card, Have_BoneAge) values
  ('DEMO01', 'RU0001', '钱明哲', '男', '示范区体育局', '示范区一中', '田径', '', '110101201003031610', '2010', 11,
   4, 4, 0, 0, '示范区一中', '初二', '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 0, 1),
  ('DEMO01', 'RU0002', '钱雨晴', '女', '示范区体育局', '示范区一中', '田径', '', '110101201104041623', '2011', 11,
   2, 2, 1, 1, '示范区一中', '初一', '2014-03-01', 0, 1, 1, 1, 0, 1, 1, 0, 1),
  ('DEMO01', 'RU0003', '钱子航', '男', '示范区体育局', '示范区二中', '游泳', '2012-05', '', '2012', 12,
   3, 3, 3, 0, '示范区二中', '五年级', '2013-03-01', 1, 0, 0, 1, 1, 1, 1, 0, 1),
  ('DEMO01', 'RU0004', '钱晓彤', '女', '示范区体育局', '示范区二中', '游泳', '', '110101200906061648', '2009', 13,
   4, 4, 8, 1, '示范区二中', '高一', '2015-03-01', 1, 1, 1, 0, 1, 1, 1, 1, 1),
  ('DEMO01', 'RU0005', '钱博涛', '男', '示范区体育局', '  ', '田径', '', '110101201007071652', '2010', 11,
   4, 4, 0, 0, '示范区一中', '初二', '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 0, 1),
  ('DEMO01', 'RU0006', '钱佳琪', '女', '示范区体育局', '示范区一中', '田径', '', '110101201108081665', '2011', 14,
   4, 4, 0, 0, '示范区一中', '初一', '2024-03-01', 1, 1, 1, 1, 1, 1, 1, 0, 1);
insert into tbAthlete_Idcard (OrgID, fglid, fhm, fyxqx, fxb, fmz) values
  ('DEMO01', 'RU0001', '110101201003031610', '2020.03.01-2030.03.01', '男', '汉族'),
  ('DEMO01', 'RU0002', '110101201104041623', '20210401-20310401', '女', '汉族'),
  ('DEMO01', 'RU0004', '110101200906061648', '20190601', '女', '回族');
-- The lists read the validity from the athlete record.
update tbAthlete_Info set fyxqx = (select c.fyxqx from tbAthlete_Idcard c where c.OrgID = 'DEMO01'
  and c.fglid = tbAthlete_Info.fGlid) where OrgID = 'DEMO01' and fGlid like 'RU%';
