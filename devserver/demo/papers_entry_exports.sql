-- The entry page's exports. 吴思琪 of 示范市体育运动学校 is exchanged from
-- 示范市第一中学 for the current year under an exchange agreement; 陈一鸣 of
-- 示范市第一中学 trains jointly with 示范市体育运动学校, whose results count
-- for both. The double-scoring and the exchange lists of the demo game hold
-- them, for the manager and for the declaring unit alike.
update tbAthlete_Info set ScoreType = 5, fXYJFDW = '示范市第一中学', fSFJL = 1, fYDBDW = '示范市第一中学',
  fJLJZSJ = strftime('%Y', 'now') || '-12-31'
  where OrgID = 'DEMO01' and fGlid = 'A0006';
update tbAthlete_Info set ScoreType = 7, fXYJFDW = '示范市体育运动学校'
  where OrgID = 'DEMO01' and fGlid = 'A0001';
