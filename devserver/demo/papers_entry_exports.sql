-- The entry page's exports: 吴思琪 of 示范市体育运动学校 is exchanged from
-- 示范市第二中学 for the current year under an exchange agreement, so the
-- double-scoring and the exchange summary lists of the demo game hold her.
update tbAthlete_Info set ScoreType = 5, fXYJFDW = '示范市第二中学', fSFJL = 1, fYDBDW = '示范市第二中学',
  fJLJZSJ = strftime('%Y', 'now') || '-12-31'
  where OrgID = 'DEMO01' and fGlid = 'A0006';
