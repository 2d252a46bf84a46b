-- Demo rows of the older report library's own documents: the gun and
-- ammunition order plan of the seeded gun unit and the coach plans.
-- fSFYXD (professional athlete) and fSG, fTZ, fGL, fcxsj come from the earlier
-- seeds; Info_Athlete_Staff.RelationType too.

-- Own ids: guns FSG01-FSG08, plan rows 9101-9105, athletes FSA01-FSA05
-- (shooters of the gun unit) and FSA11-FSA19 (the coach's athletes),
-- coaches FSC01 (nine athletes) and FSC02 (none), links 9201-9209.

-- The gun unit 东城区体育局 of DEMO01: six usable and two scrapped guns.
-- Its status is the plan's number ('0' usable, above it scrapped); the
-- other units keep their '在用'.
insert into Info_Guns (OrgID, GunID, EnrollYear, GunType, UnitName, Madein, Brand, Model, Price, Producer, BuyDate,
  EquipDate, LicenceNo, LicenceDate, status) values
  ('DEMO01', 'FSG01', '2020', '气步枪', '东城区体育局', '进口', '华尔特', 'LG300', '28000', '', '2020-03-01',
   '2020-04-01', 'QZ2020101', '2020-05', '0'),
  ('DEMO01', 'FSG02', '2020', '气步枪', '东城区体育局', '进口', '华尔特', 'LG300', '28000', '', '2020-03-01',
   '2020-04-01', 'QZ2020102', '2020-05', '0'),
  ('DEMO01', 'FSG03', '2021', '气手枪', '东城区体育局', '国产', '神鹰', 'QSZ-92', '8600', '', '2021-03-01',
   '2021-04-01', 'QZ2021101', '2021-05', '0'),
  ('DEMO01', 'FSG04', '2021', '气手枪', '东城区体育局', '国产', '神鹰', 'QSZ-92', '8600', '', '2021-03-01',
   '2021-04-01', 'QZ2021102', '2021-05', '0'),
  ('DEMO01', 'FSG05', '2022', '小口径步枪', '东城区体育局', '进口', '安序茨', '1907', '41000', '', '2022-03-01',
   '2022-04-01', 'QZ2022101', '2022-05', '0'),
  ('DEMO01', 'FSG06', '2022', '小口径步枪', '东城区体育局', '国产', '神鹰', 'XBQ-56', '12000', '', '2022-03-01',
   '2022-04-01', 'QZ2022102', '2022-05', '0'),
  ('DEMO01', 'FSG07', '2012', '气步枪', '东城区体育局', '国产', '神鹰', 'QB-57', '3000', '', '2012-03-01',
   '2012-04-01', 'QZ2012101', '2012-05', '1'),
  ('DEMO01', 'FSG08', '2013', '气手枪', '东城区体育局', '国产', '神鹰', 'QS-77', '2600', '', '2013-03-01',
   '2013-04-01', 'QZ2013101', '2013-05', '1');

-- Its order plan of the current year: guns (PlanType 0) and ammunition
-- (PlanType 1, in 10,000 rounds), imported and domestic. The older plan rows
-- of the other units keep their 1 and 2.
insert into Info_Gun_BuyPlan (OrgID, PlanID, EnrollYear, UnitName, PlanType, GunType, Madein, Brand, Model, Counts,
  GunUnit, Price, Total) values
  ('DEMO01', 9101, strftime('%Y', 'now'), '东城区体育局', 0, '气步枪', '进口', '华尔特', 'LG400', '2', '支', '32000',
   '64000'),
  ('DEMO01', 9102, strftime('%Y', 'now'), '东城区体育局', 0, '小口径步枪', '进口', '安序茨', '1907', '1', '支',
   '41000', '41000'),
  ('DEMO01', 9103, strftime('%Y', 'now'), '东城区体育局', 0, '气手枪', '国产', '神鹰', 'QSZ-92', '4', '支', '8600',
   '34400'),
  ('DEMO01', 9104, strftime('%Y', 'now'), '东城区体育局', 1, '气枪弹', '进口', 'RWS', '4.5mm', '12.5', '万发', '6000',
   '75000'),
  ('DEMO01', 9105, strftime('%Y', 'now'), '东城区体育局', 1, '小口径弹', '国产', '神鹰', '5.6mm', '8', '万发', '3000',
   '24000');

-- The unit's shooters (type 29): three professional (fSFYXD 1), two amateur.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fCSLY, IDCardNo, BirthYear, AthleteType, Status,
  StatusText, fSFYXD) values
  ('DEMO01', 'FSA01', '马骁', '男', '东城区体育局', '射击', '2003-04-12', '110101200304120014', '2003', 29, 4, '已通过', 1),
  ('DEMO01', 'FSA02', '牛莉', '女', '东城区体育局', '射击', '2004-06-03', '110101200406030028', '2004', 29, 4, '已通过', 1),
  ('DEMO01', 'FSA03', '欧阳峰', '男', '东城区体育局', '射击', '2002-11-20', '110101200211200031', '2002', 29, 4, '已通过', 1),
  ('DEMO01', 'FSA04', '潘婷', '女', '东城区体育局', '射击', '2009-02-14', '11010120090214004X', '2009', 29, 4, '已通过', 0),
  ('DEMO01', 'FSA05', '秦川', '男', '东城区体育局', '射击', '2010-08-08', '110101201008080059', '2010', 29, 4, '已通过', 0);

-- The coach plans: the shooting coach of the second demo school (the sports
-- school's coach lists stay as they are) with nine athletes in his charge
-- (two pages of four and one of one in the annual plan), and a coach without
-- athletes or school.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, OrgSchoolID, Sport, CoachClass, Professional,
  coachType) values
  ('DEMO01', 'FSC01', '郑志远', '13800009101', 23, 'SCH02', '射击', '一级', '高级教练', 9),
  ('DEMO01', 'FSC02', '冯晓燕', '13800009102', 23, '', '游泳', '二级', '初级教练', 5);

insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fCSLY, IDCardNo, BirthYear, AthleteType, Status,
  StatusText, fSG, fTZ, fGL, fcxsj) values
  ('DEMO01', 'FSA11', '安然', '女', '示范市第一中学', '10米气步枪', '2010-03-15', '110101201003150062', '2010', 11, 4,
   '已通过', '158', '46', '13.5', '2021-09-01'),
  ('DEMO01', 'FSA12', '白雪', '女', '示范市第一中学', '10米气手枪', '2010-07-02', '110101201007020062', '2010', 11, 4,
   '已通过', '160', '48', '13.8', '2021-09-01'),
  ('DEMO01', 'FSA13', '陈晨', '男', '示范市第一中学', '10米气步枪', '2009-12-21', '110101200912210072', '2009', 11, 4,
   '已通过', '170', '58', '14.6', '2020-09-01'),
  ('DEMO01', 'FSA14', '邓超', '男', '示范市第一中学', '50米步枪三姿', '2009-05-09', '110101200905090076', '2009', 11, 4,
   '已通过', '172', '61', '15.0', '2020-09-01'),
  ('DEMO01', 'FSA15', '方圆', '女', '示范市第一中学', '25米运动手枪', '2011-01-30', '110101201101300060', '2011', 11, 4,
   '已通过', '152', '42', '12.7', '2022-09-01'),
  ('DEMO01', 'FSA16', '高远', '男', '示范市第一中学', '10米气手枪', '2011-09-18', '110101201109180075', '2011', 11, 4,
   '已通过', '160', '50', '12.9', '2022-09-01'),
  ('DEMO01', 'FSA17', '韩梅', '女', '示范市第一中学', '10米气步枪', '2012-04-06', '110101201204060063', '2012', 11, 4,
   '已通过', '148', '38', '11.8', '2023-09-01'),
  ('DEMO01', 'FSA18', '江涛', '男', '示范市第一中学', '50米手枪', '2010-10-10', '110101201010100071', '2010', 11, 4,
   '已通过', '166', '55', '13.9', '2021-09-01'),
  ('DEMO01', 'FSA19', '孔亮', '男', '示范市第一中学', '飞碟多向', '2008-06-25', '110101200806250070', '2008', 11, 4,
   '已通过', '176', '64', '16.1', '2019-09-01');

-- Their school rows: where each came from.
insert into tbAthlete_Info_School (OrgID, AthleteID, fromUnit)
select OrgID, fGlid, case cast(substr(fGlid, 4) as integer) % 2 when 0 then '示范市实验小学' else '示范市东湖小学' end
from tbAthlete_Info where OrgID = 'DEMO01' and fGlid between 'FSA11' and 'FSA19';

insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, StartDate, EndDate, RelationType)
select 9190 + cast(substr(fGlid, 4) as integer), OrgID, fGlid, 'FSC01', 1, 1, '2023-09-01', '', 23
from tbAthlete_Info where OrgID = 'DEMO01' and fGlid between 'FSA11' and 'FSA19';
