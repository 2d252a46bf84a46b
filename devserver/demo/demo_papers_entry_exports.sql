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

-- The culture-test game's football players of 示范市第一中学 sit the test at
-- the school's own exam site, named after the school.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, fSFZ)
  select 'DEMO01', v.id, v.name, v.gender, '示范市第一中学', '足球', v.card, v.card
  from (select 'A4511' as id, '陈六' as name, '男' as gender, '11010120120501451X' as card
        union all select 'A4512', '杨七', '女', '110101201103014500') v
  where not exists (select 1 from tbAthlete_Info t where t.OrgID = 'DEMO01' and t.fGlid = v.id);
update Entry_Game_AthleteInfo set Position = '示范市第一中学'
  where OrgID = 'DEMO01' and GameID = 4512 and AthleteID in ('A4511', 'A4512');

-- Card photos: 罗志刚, the assigned referee of the first officiating game,
-- and the culture-test game's football players 陈六 and 杨七 (for the
-- exam-site photo folders).
insert or replace into Demo_Media_Pictures (PictureKey, Picture)
  select 'staff/S0301/20', Picture from Demo_Media_Pictures where PictureKey = 'staff/S0201/20';
insert or replace into Demo_Media_Pictures (PictureKey, Picture)
  select 'athlete/' || v.id || '/0', p.Picture from Demo_Media_Pictures p, (select 'A4511' as id union all select 'A4512') v
  where p.PictureKey = 'athlete/A0001/0';
