-- Registration reports: coaches and judges and their counts. The demo city's
-- coaches and judges get their registration year and their judge sports a
-- registration state; the district SC47 holds coaches and judges of every
-- grade, education and judge class in three units, the counts are read from.

alter table Info_Staff add column EnrollYear integer default 0;
alter table Info_Staff add column SavedTime text default '';
alter table Info_Judge_Sports add column EnrollStatus integer default 0;

update Info_Staff set EnrollYear = 2024, SavedTime = '2024-03-20 09:00:00'
  where OrgID = 'DEMO01' and StaffType in (23, 27);
update Info_Staff set EnrollYear = 2023 where OrgID = 'DEMO01' and StaffID in ('S0101', 'S0203', 'S0303');
update Info_Judge_Sports set EnrollStatus = 4 where OrgID = 'DEMO01' and Sport = '田径';
update Info_Judge_Sports set EnrollStatus = 2 where OrgID = 'DEMO01' and StaffID = 'S0301' and Sport = '游泳';
update Info_Judge_Sports set EnrollStatus = 3 where OrgID = 'DEMO01' and StaffID = 'S0003' and Sport = '游泳';
update Info_Judge_Sports set EnrollStatus = 4 where OrgID = 'DEMO01' and StaffID = 'S0302';

insert into Info_Org (OrgID, OrgName, OrgSystemName, APP_Server_Address, APP_Server_Port, ParentOrgID) values
  ('SC47', '示范区体育局', '竞赛管理平台', '127.0.0.1', '6819', 'DEMO01');

-- 2024 and 2023 enabled, 2022 kept but disabled.
insert into Info_EnrollPara_Coach (EnrollYear, InitFlag, Enabled, OrgID) values
  ('2022', 0, 0, 'SC47'), ('2023', 0, 1, 'SC47'), ('2024', 0, 1, 'SC47');
insert into Info_EnrollPara_Judge (EnrollYear, InitFlag, Enabled, OrgID) values
  ('2022', 0, 0, 'SC47'), ('2023', 0, 1, 'SC47'), ('2024', 0, 1, 'SC47');

-- Coaches: every grade and education class once ("大专" and "大学专科" both
-- 专科), states 0, 2, 3 and 4, registration years 2022 to 2024.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, FunctionPass, Gender, Unit, Sport, Professional,
  Education, EnrollStatus, EnrollYear, SavedTime) values
  ('SC47', 'C01', '赵一', '13900000101', 23, 'F-C01-9f86d081', '男', '示范区一中', '田径', '国家级教练', '博士研究生', 4, 2022, '2022-03-01 08:00:00'),
  ('SC47', 'C02', '钱二', '13900000102', 23, '', '女', '示范区一中', '田径', '高级教练', '硕士', 4, 2023, '2023-03-01 08:00:00'),
  ('SC47', 'C03', '孙三', '13900000103', 23, '', '男', '示范区二中', '田径', '一级教练', '大学本科', 2, 2024, '2024-03-01 08:00:00'),
  ('SC47', 'C04', '李四', '13900000104', 23, '', '女', '示范区二中', '游泳', '二级教练', '大学专科', 4, 2024, '2024-03-02 08:00:00'),
  ('SC47', 'C05', '周五', '13900000105', 23, '', '男', '示范区体校', '游泳', '三级教练', '大专', 3, 2023, '2023-03-02 08:00:00'),
  ('SC47', 'C06', '吴六', '13900000106', 23, '', '女', '示范区体校', '篮球', '四级教练', '中专', 0, 2024, '2024-03-03 08:00:00'),
  ('SC47', 'C07', '郑七', '13900000107', 23, '', '男', '示范区一中', '篮球', '中级教练', '本科', 4, 2024, '2024-03-04 08:00:00'),
  ('SC47', 'C08', '王八', '13900000108', 23, '', '女', '示范区体校', '田径', '', '', 2, 2022, '2022-03-02 08:00:00');

-- Judges: 冯一 in two sports, every judge class ("国家一级" is 国家级裁判,
-- "无" unrated), every state; 韩七 has no judge sport.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, Gender, Unit, Sport, EnrollStatus, EnrollYear,
  SavedTime) values
  ('SC47', 'J01', '冯一', '13900000201', 27, '男', '示范区一中', '田径', 4, 2023, '2023-04-01 08:00:00'),
  ('SC47', 'J02', '陈二', '13900000202', 27, '女', '示范区二中', '田径', 4, 2024, '2024-04-01 08:00:00'),
  ('SC47', 'J03', '褚三', '13900000203', 27, '男', '示范区体校', '游泳', 3, 2022, '2022-04-01 08:00:00'),
  ('SC47', 'J04', '卫四', '13900000204', 27, '女', '示范区一中', '篮球', 0, 2024, '2024-04-02 08:00:00'),
  ('SC47', 'J05', '蒋五', '13900000205', 27, '男', '示范区二中', '田径', 4, 2024, '2024-04-03 08:00:00'),
  ('SC47', 'J06', '沈六', '13900000206', 27, '女', '示范区体校', '篮球', 4, 2023, '2023-04-02 08:00:00'),
  ('SC47', 'J07', '韩七', '13900000207', 27, '男', '示范区体校', '', 0, 2024, '2024-04-04 08:00:00');
insert into Info_Judge_Sports (OrgID, StaffID, Sport, JudgeClass, EnrollStatus) values
  ('SC47', 'J01', '田径', '国际级', 4),
  ('SC47', 'J01', '游泳', '国家一级', 2),
  ('SC47', 'J02', '田径', '国家级裁判', 4),
  ('SC47', 'J03', '游泳', '一级', 3),
  ('SC47', 'J04', '篮球', '二级', 0),
  ('SC47', 'J05', '田径', '三级', 4),
  ('SC47', 'J06', '篮球', '无', 4);
