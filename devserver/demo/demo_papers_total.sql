-- The statistics page's papers: athletes of the lists the other seeds leave empty.
-- 何嘉欣 holds a Hong Kong permit, is on exchange from the county and nationally registered, and took the year's
-- fitness and culture tests; 梁思远, of the excellent team, comes from another province, holds a filed national
-- record and an identity card that ends this year; 林一鸣, from another province too, was sent back once and then
-- passed without a competition age; 韩雨桐 trains at the sports school and is not declared yet, her identity card
-- still missing. Declarations go into the newest year's table, which the demo
-- copies to the current registration year.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fDBDW2, fCSXM, fCSLY, IDCardNo, fSFZ, AthleteType,
  Status, fType, fGL, fzjzch, fZJZCSJ, fdwfz, fYDBDW, fSFJL, fJLKSSJ, fJLJZSJ, fXTXMC, fBKDD, fSFSWHJ, fSFYXD,
  fzcsj, fzch, Have_Photo, Have_FingerPrint, Have_IDCard, Have_BoneAge, Have_Card, Have_Agreement1,
  Have_SchollCard, ScoreType, Approve_Back, female, fyxqx)
select * from (
  select 'DEMO01', 'PT0001', '何嘉欣', '女', '示范市第一中学', '示范市第一中学初中部', '游泳', '2011-06-12',
    'H60213455', 'H-60213455', 11, 4, 1, '2011', '全国青少年注册', '2025-01', '2028-12', '示范县体育局', 1,
    '2025-09-01', '2027-08-31', '示范市第一中学', '初二', 0, 0, '2025-03-10', 'ZCP25001', 1, 1, 1, 1, 1, 1, 1, 0,
    0, 1, '2021.05.10-2031.05.10'
  union all
  select 'DEMO01', 'PT0002', '梁思远', '男', '示范市第一中学', '示范市第一中学初中部', '田径', '2010-11-03',
    '110101201011030415', '110101201011030415', 11, 4, 0, '2010', '全国青少年备案', '2025-03', '2027-12', '', 0,
    '', '', '示范市第一中学', '初三', 1, 1, '2025-03-12', 'ZCP25002', 1, 1, 1, 1, 1, 1, 1, 0, 0, 0,
    '2016.12.31-2026.12.31'
  union all
  select 'DEMO01', 'PT0004', '林一鸣', '男', '示范市第一中学', '示范市第一中学初中部', '游泳', '2011-09-15',
    '110101201109150431', '110101201109150431', 11, 4, 0, '', '', '', '', '', 0, '', '', '示范市第一中学', '初二', 1, 0,
    '2025-03-14', 'ZCP25004', 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, '2021.09.20-2031.09.20'
  union all
  select 'DEMO01', 'PT0003', '韩雨桐', '女', '示范市体育运动学校', '', '田径', '2012-02-20', '', '', 12, 1, 4,
    '', '', '', '', '', 0, '', '', '示范市体育运动学校', '初一', 0, 0, '', '', 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, ''
) where not exists (select 1 from tbAthlete_Info where OrgID = 'DEMO01' and fGlid in ('PT0001', 'PT0002', 'PT0003', 'PT0004'));

insert into tbAthlete_IDCard (OrgID, fglid, fhm, fyxqx, fmz, fxb)
select 'DEMO01', 'PT0001', 'H60213455', '2021.05.10-2031.05.10', '汉族', '女'
where not exists (select 1 from tbAthlete_IDCard where OrgID = 'DEMO01' and fglid = 'PT0001');
insert into tbAthlete_IDCard (OrgID, fglid, fhm, fyxqx, fmz, fxb)
select 'DEMO01', 'PT0002', '110101201011030415', '2016.12.31-2026.12.31', '汉族', '男'
where not exists (select 1 from tbAthlete_IDCard where OrgID = 'DEMO01' and fglid = 'PT0002');

insert into tbAthlete_IDCard (OrgID, fglid, fhm, fyxqx, fmz, fxb)
select 'DEMO01', 'PT0004', '110101201109150431', '2021.09.20-2031.09.20', '汉族', '男'
where not exists (select 1 from tbAthlete_IDCard where OrgID = 'DEMO01' and fglid = 'PT0004');

insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, Culture_OK, FITNESS_OK, ftype, OP_Flag, fDeclared,
  fOK, spjg, fChangeDeclared, fChangeType, BoneAgeNo, BoneAgeGroup)
select * from (
  select 'DEMO01', 'PT0001', '2024', 2, 2, 1, 11, 1, 1, '合格', 0, 0, 0, 0
  union all
  select 'DEMO01', 'PT0002', '2024', 0, 0, 0, 11, 1, 1, '合格', 0, 0, 0, 0
  union all
  select 'DEMO01', 'PT0004', '2024', 0, 0, 0, 11, 1, 1, '合格', 0, 0, 0, 0
) where not exists (select 1 from tbAthlete_Declared_2024 where OrgID = 'DEMO01'
  and fGLID in ('PT0001', 'PT0002', 'PT0004'));
