-- Registration reports: the youth athletes and their years.
-- The registration years: 2024 is the current one (demo_para.sql); 2023 is
-- an earlier enabled year, 2022 a disabled one.
insert into Info_EnrollPara (EnrollYear, EndBirthYear, InitFlag, Enabled, OrgID) values
  ('2023', '2015', 1, 1, 'DEMO01'),
  ('2022', '2014', 1, 0, 'DEMO01');
insert into Info_EnrollPara_Coach (EnrollYear, InitFlag, Enabled, OrgID) values
  ('2023', 1, 1, 'DEMO01'),
  ('2022', 1, 0, 'DEMO01');
insert into Info_EnrollPara_Judge (EnrollYear, InitFlag, Enabled, OrgID) values
  ('2023', 1, 1, 'DEMO01'),
  ('2022', 1, 0, 'DEMO01');

-- What the statistics count of an athlete: school and grade, household and
-- team flags, registration and review dates, and the material on file.
alter table tbAthlete_Info add column fXTXMC text default '';
alter table tbAthlete_Info add column fBKDD text default '';
alter table tbAthlete_Info add column fSFSWHJ integer default 0;
alter table tbAthlete_Info add column fSFYXD integer default 0;
alter table tbAthlete_Info add column fzcsj text default '';
alter table tbAthlete_Info add column fTJSJ text default '';
alter table tbAthlete_Info add column Have_Photo integer default 0;
alter table tbAthlete_Info add column Have_FingerPrint integer default 0;
alter table tbAthlete_Info add column Have_IDCard integer default 0;
alter table tbAthlete_Info add column Have_BoneAge integer default 0;
alter table tbAthlete_Info add column Have_Card integer default 0;
alter table tbAthlete_Info add column Have_Agreement1 integer default 0;
alter table tbAthlete_Info add column Have_SchollCard integer default 0;
alter table tbAthlete_Info add column Have_Residence_1 integer default 0;
alter table tbAthlete_Info add column Have_Residence_2 integer default 0;
alter table tbAthlete_Info add column Have_Residence_Card integer default 0;

-- A few youth athletes of type 13, the school group (type 16) and a
-- free athlete ("自由人") beside the 300 of demo_athlete.sql. The free
-- athletes' unit is a name only: the parameter page lists DEMO01's units.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, Status, fType) values
  ('DEMO01', 'Y00001', '孙小雨', '女', '示范市第一中学', '田径', '110101201008271306', '2010', 13, 4, 0),
  ('DEMO01', 'Y00002', '孙小峰', '男', '示范县体育局', '游泳', '110101201102021311', '2011', 13, 2, 1),
  ('DEMO01', 'Y00003', '钱自由', '男', '自由人', '田径', '110101200903031312', '2009', 11, 4, 0),
  ('DEMO01', 'S00001', '周校一', '男', '示范市第一中学', '田径', '110101201204041612', '2012', 16, 4, 0),
  ('DEMO01', 'S00002', '周校二', '女', '示范市第一中学', '田径', '110101201205051601', '2012', 16, 2, 0),
  ('DEMO01', 'S00003', '周校三', '女', '示范市第一中学', '篮球', '110101201106061601', '2011', 16, 0, 1),
  ('DEMO01', 'S00004', '吴校四', '男', '示范市实验小学', '篮球', '110101201307071611', '2013', 16, 4, 0),
  ('DEMO01', 'S00005', '吴校五', '女', '示范市实验小学', '乒乓球', '110101201308081600', '2013', 16, 4, 1),
  ('DEMO01', 'S00006', '吴校六', '男', '示范市实验小学', '乒乓球', '110101201309091616', '2013', 16, 1, 0);

-- The demo athletes' materials, spread by their number so that every
-- column has both kinds of rows.
update tbAthlete_Info set
  fXTXMC = case cast(substr(fGlid, 2) as integer) % 3 when 0 then '示范市第一中学' when 1 then '示范市实验中学'
    else '示范市实验小学' end,
  fBKDD = case cast(substr(fGlid, 2) as integer) % 7 when 0 then '初一' when 1 then '初二' when 2 then '高一'
    when 3 then '高三' when 4 then '五年级' when 5 then '大专一年级' else '初三毕业' end,
  fSFSWHJ = case when cast(substr(fGlid, 2) as integer) % 6 = 1 then 1 else 0 end,
  fSFYXD = case when cast(substr(fGlid, 2) as integer) % 15 = 0 then 1 else 0 end,
  fzcsj = printf('%d-03-01', 2012 + cast(substr(fGlid, 2) as integer) % 4),
  fTJSJ = printf('%d-04-15', 2022 + cast(substr(fGlid, 2) as integer) % 3),
  Have_Photo = case when cast(substr(fGlid, 2) as integer) % 5 = 0 then 0 else 1 end,
  Have_FingerPrint = case when cast(substr(fGlid, 2) as integer) % 7 = 3 then 0 else 1 end,
  Have_IDCard = case when cast(substr(fGlid, 2) as integer) % 11 = 5 then 0 else 1 end,
  Have_BoneAge = case when cast(substr(fGlid, 2) as integer) % 4 = 1 then 0 else 1 end,
  Have_Card = case when cast(substr(fGlid, 2) as integer) % 3 = 0 then 1 else 0 end,
  Have_Agreement1 = case when cast(substr(fGlid, 2) as integer) % 8 = 2 then 0 else 1 end,
  Have_SchollCard = case when cast(substr(fGlid, 2) as integer) % 9 = 4 then 0 else 1 end,
  Have_Residence_1 = case when cast(substr(fGlid, 2) as integer) % 10 = 6 then 0 else 1 end,
  Have_Residence_2 = case when cast(substr(fGlid, 2) as integer) % 13 = 7 then 0 else 1 end,
  Have_Residence_Card = case when cast(substr(fGlid, 2) as integer) % 3 = 1 then 1 else 0 end,
  -- A competition age of one year before birth: the bone age of an early developer.
  fGL = case when cast(substr(fGlid, 2) as integer) % 17 = 0 then '无'
    when cast(substr(fGlid, 2) as integer) % 19 = 0 then cast(cast(BirthYear as integer) - 1 as text) else BirthYear end,
  fzjzch = case when cast(substr(fGlid, 2) as integer) % 8 = 0 then printf('GJ%05d', cast(substr(fGlid, 2) as integer))
    else fzjzch end,
  fdwfz = case when cast(substr(fGlid, 2) as integer) % 16 = 0 then '2025-06-30'
    when cast(substr(fGlid, 2) as integer) % 8 = 0 then '2027-06-30' else fdwfz end
where OrgID = 'DEMO01' and length(fGlid) = 6 and substr(fGlid, 1, 1) in ('A', 'Y', 'S');

-- The declarations: ftype 0 first registration, 1 confirmation; OP_Flag 1
-- waiting, 11 reviewed; fOK 0 failed. The first 120 demo athletes are
-- declared by demo_registration_cross.sql.
alter table tbAthlete_Declared_2024 add column ftype integer default 0;
alter table tbAthlete_Declared_2024 add column OP_Flag integer default 0;
alter table tbAthlete_Declared_2024 add column fDeclared integer default 0;
alter table tbAthlete_Declared_2024 add column fOK integer default 0;

insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK)
select OrgID, fGlid, '2024', (cast(substr(fGlid, 2) as integer) / 5) % 2,
  case cast(substr(fGlid, 2) as integer) % 5 when 0 then 0 when 1 then 1 else 11 end,
  case when cast(substr(fGlid, 2) as integer) % 5 = 0 then 0 else 1 end,
  case when cast(substr(fGlid, 2) as integer) % 11 = 4 then 0 else 1 end
from tbAthlete_Info
where OrgID = 'DEMO01' and length(fGlid) = 6 and substr(fGlid, 1, 1) in ('A', 'Y', 'S')
  and cast(substr(fGlid, 2) as integer) % 7 <> 0
  and not (substr(fGlid, 1, 1) = 'A' and cast(substr(fGlid, 2) as integer) <= 120);

create table if not exists tbAthlete_Declared_2023 (
  OrgID text not null, fGLID text not null, EnrollYear text, Culture_OK integer, FITNESS_OK integer,
  ftype integer default 0, OP_Flag integer default 0, fDeclared integer default 0, fOK integer default 0
);
insert into tbAthlete_Declared_2023 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK)
select OrgID, fGlid, '2023', 0, 11, 1, case when cast(substr(fGlid, 2) as integer) % 9 = 0 then 0 else 1 end
from tbAthlete_Info
where OrgID = 'DEMO01' and length(fGlid) = 6 and substr(fGlid, 1, 1) = 'A' and cast(substr(fGlid, 2) as integer) % 3 = 0;
