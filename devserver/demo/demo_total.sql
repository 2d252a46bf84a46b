-- Demo rows of the registration statistics page: the athlete columns its
-- lists read, the review, change and bone-age states of the year's
-- declarations, identity cards and the required document titles. Columns
-- other seeds add already are only given values here.
alter table tbAthlete_Info add column Approve_Back integer default 0;
alter table tbAthlete_Info add column fKSH text default '';
alter table tbAthlete_Info add column bz_zw text default '';
alter table tbAthlete_Info add column bz_kh text default '';
alter table tbAthlete_Info add column fJFBL text default '';
alter table tbAthlete_Info add column Have_Agreement2 integer default 0;
alter table tbAthlete_Info add column fJLKSSJ text default '';
alter table tbAthlete_Info add column fXYQX text default '';
alter table tbAthlete_Info add column female integer default 0;

-- Returned once, a women's card kept in place of the identity card, the
-- marks the lists show and the agreements of exchanged and double-scored athletes.
update tbAthlete_Info set Approve_Back = 1 where OrgID = 'DEMO01' and cast(substr(fGlid, 2) as integer) % 13 = 3;
update tbAthlete_Info set female = 1 where OrgID = 'DEMO01' and Have_IDCard = 0 and fXB = '女';
update tbAthlete_Info set bz_zw = case when Have_FingerPrint > 0 then '√' else ' ' end,
  bz_kh = case when Have_Card > 0 then '√' else ' ' end,
  Have_Agreement2 = Have_Agreement1 where OrgID = 'DEMO01';
update tbAthlete_Info set fJLKSSJ = '2024-01', fJLJZSJ = '2026-12' where OrgID = 'DEMO01' and fSFJL > 0;
update tbAthlete_Info set fJFBL = '50', fXYQX = '2026-12' where OrgID = 'DEMO01' and ScoreType > 0;

-- The year's declarations: review texts of the refused ones, change
-- requests in their three states, and bone-age numbers of two collectors,
-- some taken today.
alter table tbAthlete_Declared_2024 add column spjg text default '';
alter table tbAthlete_Declared_2024 add column fChangeDeclared integer default 0;
alter table tbAthlete_Declared_2024 add column fChangeType integer default 0;
alter table tbAthlete_Declared_2024 add column fCSXMOld text default '';
alter table tbAthlete_Declared_2024 add column fCSXMNew text default '';
alter table tbAthlete_Declared_2024 add column BoneAgeNo integer default 0;
alter table tbAthlete_Declared_2024 add column BoneAgeTime text default '';
alter table tbAthlete_Declared_2024 add column BoneAgeUser text default '';
alter table tbAthlete_Declared_2024 add column BoneAgeGroup integer default 0;
alter table tbAthlete_Declared_2023 add column spjg text default '';
alter table tbAthlete_Declared_2023 add column fChangeDeclared integer default 0;
alter table tbAthlete_Declared_2023 add column fChangeType integer default 0;
alter table tbAthlete_Declared_2023 add column fCSXMOld text default '';
alter table tbAthlete_Declared_2023 add column fCSXMNew text default '';
alter table tbAthlete_Declared_2023 add column BoneAgeNo integer default 0;
alter table tbAthlete_Declared_2023 add column BoneAgeTime text default '';
alter table tbAthlete_Declared_2023 add column BoneAgeUser text default '';
alter table tbAthlete_Declared_2023 add column BoneAgeGroup integer default 0;

-- The year's declarations follow the athletes' registration states (the
-- stand-in aligns the registration year's table when it seeds it).
update tbAthlete_Declared_2024 set fChangeDeclared = 2 + (cast(substr(fGLID, 2) as integer) % 10) % 3,
  fChangeType = case (cast(substr(fGLID, 2) as integer) / 10) % 4 when 0 then 0 when 1 then 1 else 7 end,
  fCSXMOld = (select a.fCSXM from tbAthlete_Info a where a.OrgID = tbAthlete_Declared_2024.OrgID
              and a.fGlid = tbAthlete_Declared_2024.fGLID),
  fCSXMNew = case (cast(substr(fGLID, 2) as integer) / 10) % 4 when 0 then '游泳' when 1 then '示范县体育局'
               when 2 then '示范县体育局|2026|50' else '田径项目示范基地|2026|50' end
where OrgID = 'DEMO01' and OP_Flag >= 1 and fDeclared = 1 and cast(substr(fGLID, 2) as integer) % 10 between 1 and 4;

update tbAthlete_Declared_2024 set BoneAgeNo = cast(substr(fGLID, 2) as integer),
  BoneAgeGroup = 1 + cast(substr(fGLID, 2) as integer) % 3,
  BoneAgeUser = case when cast(substr(fGLID, 2) as integer) % 2 = 0 then '13800000001' else '13800000009' end,
  BoneAgeTime = case when cast(substr(fGLID, 2) as integer) % 3 = 0 then datetime('now', 'localtime')
                     else '2024-05-12 09:30:00' end
where OrgID = 'DEMO01' and OP_Flag >= 1 and fDeclared = 1 and cast(substr(fGLID, 2) as integer) % 4 = 2;

-- Identity cards of a few athletes: one valid long, one ending next year,
-- one without a "-" and one with no validity at all. The gender and the
-- ethnic group come from the card.
create table if not exists tbAthlete_Idcard (
  fglid text,
  fhm text default '',
  fqfjg text default '',
  fyxqx text default '',
  fzz text default ''
);
alter table tbAthlete_Idcard add column fmz text default '';
alter table tbAthlete_Idcard add column fxb text default '';
insert into tbAthlete_Idcard (fglid, fhm, fqfjg, fyxqx, fzz, fmz, fxb)
select fGlid, IDCardNo, '示范市公安局',
  case cast(substr(fGlid, 2) as integer) % 4 when 0 then '2020.01.01-2030.01.01' when 1 then '2015.06.01-2025.06.01'
    when 2 then '20300101' else null end,
  '', '汉族', fXB
from tbAthlete_Info
where OrgID = 'DEMO01' and substr(fGlid, 1, 1) = 'A' and cast(substr(fGlid, 2) as integer) between 121 and 140;

-- The documents the organisation requires of a registered athlete, each by
-- the athlete flag column that marks it; a title without a flag is skipped.
create table if not exists Info_Athlete_Photo_Titles (
  OrgID text not null, athletetype integer, photoid integer, PhotoTitle text default '',
  FlagFieldName text default '', IsRequired integer default 0
);
insert into Info_Athlete_Photo_Titles (OrgID, athletetype, photoid, PhotoTitle, FlagFieldName, IsRequired) values
  ('DEMO01', 11, 1, '相片', 'Have_Photo', 1),
  ('DEMO01', 11, 2, '注册协议', 'Have_Agreement1', 1),
  ('DEMO01', 11, 3, '学籍卡', 'Have_SchollCard', 1),
  ('DEMO01', 11, 4, '户口本', 'Have_Residence_1', 0),
  ('DEMO01', 11, 5, '其他证明', '', 1),
  ('DEMO01', 12, 1, '相片', 'Have_Photo', 1);
