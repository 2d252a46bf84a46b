-- Registration reports: the coach and judge lists.

-- The registration year and the last save of a staff record (columns of the
-- head counts' seed before this one).
update Info_Staff set EnrollYear = '2024', SavedTime = '2024-03-05 09:30:00'
  where OrgID = 'DEMO01' and StaffType in (23, 27);
update Info_Staff set EnrollYear = '2023', SavedTime = '2023-04-12 15:10:00'
  where OrgID = 'DEMO01' and StaffID in ('S0203', 'S0303', 'S0104');
update Info_Staff set GraduateTime = '2006-07-01', TeacherAge = '2006-09-01', Education = '大学本科',
  Major = '运动训练', School = '北京体育大学', Height = '176', Weight = '70', ShirtSize = 'L', PantsSize = 'L',
  ShoeSize = '42', Department = '示范市第一中学体育组', JudgeCardDate = '2019-05-01'
  where OrgID = 'DEMO01' and StaffID in ('S0201', 'S0203', 'S0301', 'S0303', 'S0101', 'S0102');

-- A judge's registration, class and card per sport.
create table if not exists Info_Judge_Sports (
  OrgID text not null, StaffID text not null, Sport text not null, JudgeClass text default ''
);
alter table Info_Judge_Sports add column JudgeCardNo text default '';
alter table Info_Judge_Sports add column JudgeCardDate text default '';
update Info_Judge_Sports set EnrollStatus = 4, JudgeCardNo = 'TJ2018-0301', JudgeCardDate = '2018-10-20'
  where OrgID = 'DEMO01' and StaffID = 'S0301' and Sport = '田径';
update Info_Judge_Sports set EnrollStatus = 2, JudgeCardNo = 'YY2021-0301', JudgeCardDate = '2021-06-01'
  where OrgID = 'DEMO01' and StaffID = 'S0301' and Sport = '游泳';
update Info_Judge_Sports set EnrollStatus = 4, JudgeCardNo = 'TJ2020-0003', JudgeCardDate = '2020-04-15'
  where OrgID = 'DEMO01' and StaffID = 'S0003' and Sport = '田径';
update Info_Judge_Sports set EnrollStatus = 3, JudgeCardNo = 'YY2022-0003', JudgeCardDate = '2022-08-08'
  where OrgID = 'DEMO01' and StaffID = 'S0003' and Sport = '游泳';
update Info_Judge_Sports set EnrollStatus = 4, JudgeCardNo = 'YY2019-0302', JudgeCardDate = '2019-03-01'
  where OrgID = 'DEMO01' and StaffID = 'S0302' and Sport = '游泳';

-- The judge's score of the year, with the sport and state the duty résumé filters on.
alter table Info_Judge_Score_EnrollYear add column Sport text default '';
alter table Info_Judge_Score_EnrollYear add column EnrollStatus integer default 0;
update Info_Judge_Score_EnrollYear set Sport = SportEnroll, EnrollStatus = 4 where OrgID = 'DEMO01';

-- The sports school's registration window and approval mode.
alter table School_Info_School add column Unit text default '';
alter table School_Info_School add column RegStartDate text default '';
alter table School_Info_School add column RegEndDate text default '';
alter table School_Info_School add column ApproveFlag integer default 0;
update School_Info_School set Unit = '示范市体育运动学校', RegStartDate = '2024-03-01', RegEndDate = '2024-06-30',
  ApproveFlag = 1 where SchoolID = 'SCH01';
update Info_Staff set Duty = '教练', Education = '大学本科', Gender = '男'
  where OrgID = 'DEMO01' and StaffID between 'S0101' and 'S0104';
