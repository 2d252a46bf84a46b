-- Demo rows of the athlete page's coach and squad lists: the demo school's
-- athletes by squad status (0 formal, 1 training, 2 temporary training,
-- 8 transferred, 9 retired; 3 and 10 carry no label) with their training
-- months, and the school coaches' remaining fields.

alter table tbAthlete_Info_School add column AthleteFlag integer;
alter table tbAthlete_Info_School add column TeamDate text default '';
alter table tbAthlete_Info_School add column TeamDateEnd text default '';
alter table tbAthlete_Info_School add column Quality text default '';
alter table tbAthlete_Info_School add column Remark text default '';

update tbAthlete_Info_School set AthleteFlag = 8, TeamDate = '2021-09-01', TeamDateEnd = '2023-08-31',
  Remark = '输送省队' where OrgID = 'DEMO01' and AthleteID = 'A00003';
update tbAthlete_Info_School set AthleteFlag = 9, TeamDate = '2021-03-01', TeamDateEnd = '2024-02-28',
  Remark = '伤病退役' where OrgID = 'DEMO01' and AthleteID = 'A00006';
update tbAthlete_Info_School set AthleteFlag = 8, leaveschoolDate = '2024-09-01', Remark = '输送省队'
  where OrgID = 'DEMO01' and AthleteID = 'A00009';
update tbAthlete_Info_School set AthleteFlag = 0, TeamDate = '2022-09-01'
  where OrgID = 'DEMO01' and AthleteID = 'A00012';

-- FromCounty empty or missing: the list shows the sending unit instead.
insert into tbAthlete_Info_School (OrgID, AthleteID, SchoolID, AthleteFlag, FromCounty, fromUnit, TeamDate,
  TeamDateEnd, Quality, leaveschoolDate, Remark) values
  ('DEMO01', 'A00024', 'SCH01', 0, '示范县体育局', '示范县实验中学', '2022-09-01', '', '', '', ''),
  ('DEMO01', 'A00036', 'SCH01', 1, '', '示范市东湖小学', '2024-03-01', '2024-08-31', '在训', '', ''),
  ('DEMO01', 'A00048', 'SCH01', 2, null, '示范市实验小学', '2024-07-01', '2024-08-15', '试训', '', '暑期集训'),
  ('DEMO01', 'A00060', 'SCH01', 3, '西山区体育局', '', '2023-09-01', '', '', '', ''),
  ('DEMO01', 'A00072', 'SCH01', 9, '示范县体育局', '', '2020-09-01', '2024-06-30', '', '2024-07-15', '退役'),
  ('DEMO01', 'A00084', 'SCH01', 8, '', '示范市第二中学', '2020-09-01', '2023-08-31', '', '2023-09-01', '输送省队'),
  ('DEMO01', 'A00021', 'SCH01', 0, '东湖区体育局', '', '2022-09-01', '', '', '', ''),
  ('DEMO01', 'A00033', 'SCH01', 1, '', '示范市游泳俱乐部', '2024-02-01', '2024-12-31', '在训', '', ''),
  ('DEMO01', 'A00045', 'SCH01', 2, '城关区体育局', '', '2024-07-10', '2024-08-20', '试训', '', ''),
  ('DEMO01', 'A00057', 'SCH01', 9, '', '示范市实验小学', '2019-09-01', '2023-12-31', '', '2024-01-10', ''),
  ('DEMO01', 'A00069', 'SCH01', 10, '', '', '2020-09-01', '', '', '2022-06-30', '停训'),
  ('DEMO01', 'A00015', 'SCH01', 0, '西山区体育局', '', '2023-03-01', '', '', '', ''),
  ('DEMO01', 'A00027', 'SCH01', 1, '', '示范市第三中学', '2024-05-01', '2024-10-31', '在训', '', ''),
  ('DEMO01', 'A00039', 'SCH01', 0, '城关区体育局', '', '2022-03-01', '', '', '', ''),
  ('DEMO01', 'A00018', 'SCH01', 0, '', '示范市篮球学校', '2021-09-01', '', '', '', ''),
  ('DEMO01', 'A00030', 'SCH01', 1, '东湖区体育局', '', '2024-04-01', '2024-09-30', '在训', '', '');

-- The coach list's fields of the school coaches; PoliticsTime is read by no other list.
alter table Info_Staff add column PoliticsTime text default '';
update Info_Staff set PoliticsTime = '2003-06-01', DutyType = '专业技术岗', DutyLevel = '十级'
  where OrgID = 'DEMO01' and StaffID = 'S0002';
update Info_Staff set Nation = '汉族', Local = '示范省示范市', Degree = '学士', Politics = '群众',
  DutyTime = '2010-09-01', ProfessionalTime = '2011-12-01', DutyType = '专业技术岗', DutyLevel = '十一级'
  where OrgID = 'DEMO01' and StaffID = 'S0101';
update Info_Staff set Nation = '回族', Local = '示范省东湖县', Degree = '学士', Politics = '中共党员',
  PoliticsTime = '2008-07-01', DutyTime = '2012-09-01', ProfessionalTime = '2016-12-01', DutyType = '专业技术岗',
  DutyLevel = '九级' where OrgID = 'DEMO01' and StaffID = 'S0102';
update Info_Staff set Nation = '汉族', Local = '示范省西山县', Politics = '共青团员', PoliticsTime = '2006-05-04',
  Remark = '外聘' where OrgID = 'DEMO01' and StaffID = 'S0103';
update Info_Staff set Nation = '汉族', Local = '示范省示范市', Politics = '群众', DutyType = '专业技术岗'
  where OrgID = 'DEMO01' and StaffID = 'S0104';
