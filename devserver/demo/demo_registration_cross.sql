-- Registration reports: the cross tables. The year's declarations with their
-- review, the athletes' registration number and dates, the game entries of a
-- registration year, and the free athletes, who declare without a unit. The
-- declaration and date columns come with the statistics' seed before this one.
alter table tbAthlete_Info add column fzch text default '';
alter table Entry_Game_Event_Athletes add column EnrollYear text default '';
-- The test data set copies the entries whole.
alter table Entry_Game_Event_Athletes_Test add column EnrollYear text default '';

-- The first 120 demo athletes declared in 2024: first registration and
-- annual confirmation, reviewed (every fifth failed) or waiting (every seventh).
with recursive n(i) as (select 1 union all select i + 1 from n where i < 120)
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK)
select 'DEMO01', printf('A%05d', i), '2024', i % 2, case when i % 7 = 0 then 1 else 11 end, 1,
  case when i % 5 = 0 then 0 else 1 end
from n;

-- Registered athletes hold a number; the registration date runs 2020 to
-- 2025, so the 2024 tables leave out the 2025 ones.
update tbAthlete_Info set fzch = printf('ZC%s', fGlid), fzcsj = printf('%d-03-01', 2020 + cast(substr(fGlid, 2) as integer) % 6)
  where OrgID = 'DEMO01' and fGlid like 'A00%' and cast(substr(fGlid, 2) as integer) % 5 <> 0;

-- Free athletes (a unit of name only, no Info_Unit row: the parameter page lists
-- the units) and two clubs' athletes: declared, expired, filed and retired.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, fType, fzch, fzcsj,
  fTJSJ) values
  ('DEMO01', 'A47001', '顾文博', '男', '自由人', '田径', '110101201005139019', '2010', 11, 0, 'ZCA47001', '2023-03-01', ''),
  ('DEMO01', 'A47002', '宋雨晨', '女', '自由人', '游泳', '110101201106259028', '2011', 11, 1, 'ZCA47002', '2024-03-01', ''),
  ('DEMO01', 'A47003', '欧阳静', '女', '星河游泳俱乐部', '游泳', '110101201005259029', '2010', 13, 0, 'ZCA47003', '2024-04-01', ''),
  ('DEMO01', 'A47004', '方子健', '男', '星河游泳俱乐部', '游泳', '110101201205164059', '2012', 13, 3, 'ZCA47004', '2021-04-01', ''),
  ('DEMO01', 'A47005', '程晓雯', '女', '晨光田径俱乐部', '田径', '110101200904309048', '2009', 13, 9, 'ZCA47005', '2019-05-01', ''),
  ('DEMO01', 'A47006', '邓凯文', '男', '晨光田径俱乐部', '田径', '110101201310019072', '2013', 13, 8, '', '', '2023-06-01'),
  ('DEMO01', 'A47007', '彭诗雨', '女', '晨光田径俱乐部', '跳水', '110101201310079067', '2013', 13, 8, '', '', '2024-06-01');
insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK) values
  ('DEMO01', 'A47001', '2024', 0, 11, 1, 1),
  ('DEMO01', 'A47002', '2024', 1, 11, 1, 1),
  ('DEMO01', 'A47003', '2024', 0, 11, 1, 1),
  ('DEMO01', 'A47004', '2024', 1, 11, 1, 0);

-- The 2024 registration year's games entered every fifth declared athlete.
with recursive n(i) as (select 5 union all select i + 5 from n where i < 120)
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, EnrollYear)
select 'DEMO01', 4701, 'RC', 'E1', printf('R%05d', i), printf('A%05d', i), '2024' from n;
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, EnrollYear) values
  ('DEMO01', 4701, 'RC', 'E1', 'R47001', 'A47001', '2024'),
  ('DEMO01', 4702, 'RC', 'E1', 'R47003', 'A47003', '2023');
