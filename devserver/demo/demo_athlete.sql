-- Demo athletes of the demo city: 300 registered athletes over the demo
-- units and sports, made by one recursive statement.
create table if not exists tbAthlete_Info (
  OrgID text not null, fGlid text not null, fXM text, fXB text, fDBDW text, fDBDW2 text default '',
  fCSXM text, fCSLY text default '', IDCardNo text, BirthYear text, Coach text default '', AthleteType integer,
  Status integer default 0, StatusText text default '', fType integer default 0, Schoolid text default '',
  SchoolStatus integer default 0,
  fSFZ text default '', fJZXM text default '', fJZSJ text default '', fJZDH text default '', ScoreType integer default 0
);

with recursive n(i) as (select 1 union all select i + 1 from n where i < 300),
demo_names(k, name) as (values
  (1, '石燕'), (2, '郝浩宇'), (3, '蒋诗涵'), (4, '薛俊宇'), (5, '彭紫萱'), (6, '范宏伟'), (7, '黎岚'), (8, '陆懿轩'), (9, '武雅婷'),
  (10, '张安邦'), (11, '田艺涵'), (12, '汪昊'), (13, '龙清妍'), (14, '汤承泽'), (15, '杨倩'), (16, '雷思远'), (17, '潘嘉怡'), (18, '邹涛'),
  (19, '莫诗涵'), (20, '徐嘉懿'), (21, '薛丹'), (22, '蔡鹏飞'), (23, '谢思琪'), (24, '姚泽宇'), (25, '薛璐'), (26, '姚智宸'), (27, '莫露'),
  (28, '陈涛'), (29, '赵婧琪'), (30, '魏晨'), (31, '秦沛珊'), (32, '杨弘文'), (33, '董慧敏'), (34, '严鹏'), (35, '尹梦琪'), (36, '崔鑫'),
  (37, '贾雨欣'), (38, '郑鸿涛'), (39, '毛秋月'), (40, '黎煜城'), (41, '孙海燕'), (42, '卢子健'), (43, '韩思琪'), (44, '徐诚'), (45, '段慧敏'),
  (46, '白伟诚'), (47, '董心怡'), (48, '万俊杰'), (49, '于诗涵'), (50, '严皓轩'), (51, '夏佳怡'), (52, '孙奕辰'), (53, '谭薇'), (54, '崔鸿涛'),
  (55, '韦芸熙'), (56, '侯鸿涛'), (57, '孔心怡'), (58, '龙一帆'), (59, '陆梓萱'), (60, '曾鹏'), (61, '李若彤'), (62, '谢伟诚'), (63, '罗秋月'),
  (64, '高煜祺'), (65, '谭佳怡'), (66, '汪磊'), (67, '夏雪'), (68, '莫志鹏'), (69, '王佩瑶'), (70, '江正豪'), (71, '史雅婷'), (72, '曹鸿涛'),
  (73, '彭依诺'), (74, '任立辉'), (75, '董语嫣'), (76, '刘立辉'), (77, '宋悦'), (78, '谭子豪'), (79, '何薇'), (80, '张昊'), (81, '严一诺'),
  (82, '龚泽宇'), (83, '贺梦瑶'), (84, '严峰'), (85, '毛亦菲'), (86, '许星辰'), (87, '贺静怡'), (88, '方俊熙'), (89, '段梦洁'), (90, '曹诚'),
  (91, '肖思颖'), (92, '严宏伟'), (93, '邵海燕'), (94, '任思聪'), (95, '冯沛珊'), (96, '杨嘉懿'), (97, '江思琪'), (98, '叶子默'),
  (99, '姜欣妍'), (100, '吕智宸'), (101, '毛雪'), (102, '蔡轩'), (103, '高欣怡'), (104, '孔子轩'), (105, '秦晴'), (106, '廖磊'),
  (107, '顾梦琪'), (108, '董弘文'), (109, '蔡思颖'), (110, '白浩宇'), (111, '陶艺涵'), (112, '汪家豪'), (113, '史瑶'), (114, '徐博涛'),
  (115, '赵文静'), (116, '王杰'), (117, '戴雅琪'), (118, '王毅'), (119, '熊梓涵'), (120, '汪铭轩'), (121, '董语桐'), (122, '宋翔'),
  (123, '黄佳怡'), (124, '陈皓轩'), (125, '蔡欣妍'), (126, '侯俊宇'), (127, '侯佳琪'), (128, '孙博涛'), (129, '吴清妍'), (130, '韩景行'),
  (131, '谢璐'), (132, '范俊宇'), (133, '严雨萱'), (134, '陶浩宇'), (135, '程美琳'), (136, '冯鑫'), (137, '郑书瑶'), (138, '卢懿轩'),
  (139, '于芷若'), (140, '马鸿煊'), (141, '白秋月'), (142, '叶智宸'), (143, '何佳怡'), (144, '郝诚'), (145, '程欣妍'), (146, '冯懿轩'),
  (147, '田婧琪'), (148, '彭烨霖'), (149, '潘雅琪'), (150, '宋泽宇'), (151, '陶静怡'), (152, '贺鹏飞'), (153, '董萱'), (154, '潘安邦'),
  (155, '段舒窈'), (156, '杨磊'), (157, '孙娜'), (158, '魏子健'), (159, '孙璐'), (160, '徐子轩'), (161, '高梓涵'), (162, '黄鑫'),
  (163, '欧阳美琳'), (164, '方智宸'), (165, '杨梓萱'), (166, '吴磊'), (167, '曹思颖'), (168, '宋建华'), (169, '林惠然'), (170, '严星辰'),
  (171, '金思彤'), (172, '薛烨霖'), (173, '顾梦瑶'), (174, '严弘文'), (175, '尹雨萱'), (176, '姚思聪'), (177, '姜佩瑶'), (178, '汤建华'),
  (179, '赵思彤'), (180, '邓俊熙'), (181, '龚紫萱'), (182, '黄晨曦'), (183, '侯芸熙'), (184, '周宇轩'), (185, '秦佳怡'), (186, '宋鸿涛'),
  (187, '毛晓雯'), (188, '郭浩宇'), (189, '贾佳怡'), (190, '任皓轩'), (191, '田雨萱'), (192, '何俊杰'), (193, '欧阳诗琪'), (194, '江嘉懿'),
  (195, '熊梦洁'), (196, '丁锦程'), (197, '梁静怡'), (198, '董浩宇'), (199, '段琳'), (200, '朱鸿煊'), (201, '侯露'), (202, '曹宇轩'),
  (203, '邵宛如'), (204, '袁弘文'), (205, '余艺涵'), (206, '卢子默'), (207, '许若彤'), (208, '宋皓轩'), (209, '汤秋月'), (210, '方昊然'),
  (211, '宋欣怡'), (212, '苏伟诚'), (213, '沈一诺'), (214, '汤宇航'), (215, '莫梦琪'), (216, '熊景行'), (217, '严梦洁'), (218, '邱承泽'),
  (219, '任海燕'), (220, '张鸿煊'), (221, '段安琪'), (222, '余建华'), (223, '黄舒窈'), (224, '冯景行'), (225, '史洁'), (226, '赵思远'),
  (227, '侯悦'), (228, '郑立辉'), (229, '董芸熙'), (230, '崔浩'), (231, '冯一诺'), (232, '吕伟诚'), (233, '姚婉清'), (234, '杨鑫'),
  (235, '崔琳'), (236, '江振宇'), (237, '杜婷'), (238, '江煜城'), (239, '孙佩瑶'), (240, '武懿轩'), (241, '毛惠然'), (242, '苏一帆'),
  (243, '彭洁'), (244, '薛子豪'), (245, '宋芸熙'), (246, '梁博涛'), (247, '方文静'), (248, '肖杰'), (249, '汤可馨'), (250, '夏锐'),
  (251, '魏美琳'), (252, '沈立辉'), (253, '田欣怡'), (254, '吴伟泽'), (255, '吕思琪'), (256, '田轩'), (257, '莫思琪'), (258, '高翔'),
  (259, '曾书瑶'), (260, '邓皓轩'), (261, '薛楚涵'), (262, '田峰'), (263, '孙薇'), (264, '沈逸飞'), (265, '范秋月'), (266, '姜鹏飞'),
  (267, '李婧琪'), (268, '史翔'), (269, '龙文静'), (270, '马阳'), (271, '王语嫣'), (272, '邱家豪'), (273, '李思颖'), (274, '潘梓睿'),
  (275, '苏芷若'), (276, '林鹏飞'), (277, '林雨婷'), (278, '程立辉'), (279, '戴婉婷'), (280, '段立轩'), (281, '曹燕'), (282, '汤诚'),
  (283, '曹可馨'), (284, '肖哲'), (285, '陈颖'), (286, '贾建华'), (287, '徐婉婷'), (288, '袁立轩'), (289, '吴敏'), (290, '高嘉懿'),
  (291, '韩一诺'), (292, '蔡振宇'), (293, '韦惠然'), (294, '薛涛'), (295, '陈梓涵'), (296, '余立诚'), (297, '廖芸熙'), (298, '邓阳'),
  (299, '崔燕'), (300, '廖永康'))
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, Coach, AthleteType, Status,
  StatusText, fType, Schoolid)
select 'DEMO01', printf('A%05d', i),
  (select name from demo_names where k = i),
  case when i % 2 = 0 then '男' else '女' end,
  case i % 3 when 0 then '示范市体育运动学校' when 1 then '示范县体育局' else '示范市第一中学' end,
  case i % 4 when 0 then '田径' when 1 then '游泳' when 2 then '篮球' else '乒乓球' end,
  printf('110101%s%02d%d0', strftime('%Y%m%d', printf('%04d-01-01', 2005 + i % 10),
    '+' || ((i * 37) % 364 + 1) || ' days'),
    i / 100, (i / 10) % 10 - (i / 10) % 10 % 2 + 1 - i % 2), printf('%d', 2005 + i % 10),
  case i % 2 when 0 then '李卫东' else '' end, 11, i % 5,
  case i % 5 when 0 then '待申报' when 1 then '被冻结' when 2 then '待审核' when 3 then '未通过' else '已通过' end,
  i % 2, case i % 3 when 0 then 'SCH01' else '' end
from n;
-- Identity numbers end in their check digit (ISO 7064 MOD 11-2); the birth
-- date is the one inside the number.
update tbAthlete_Info set IDCardNo = substr(IDCardNo, 1, 17) || substr('10X98765432', (
    substr(IDCardNo, 1, 1) * 7 + substr(IDCardNo, 2, 1) * 9 + substr(IDCardNo, 3, 1) * 10 + substr(IDCardNo, 4, 1) * 5 +
    substr(IDCardNo, 5, 1) * 8 + substr(IDCardNo, 6, 1) * 4 + substr(IDCardNo, 7, 1) * 2 + substr(IDCardNo, 8, 1) * 1 +
    substr(IDCardNo, 9, 1) * 6 + substr(IDCardNo, 10, 1) * 3 + substr(IDCardNo, 11, 1) * 7 + substr(IDCardNo, 12, 1) * 9 +
    substr(IDCardNo, 13, 1) * 10 + substr(IDCardNo, 14, 1) * 5 + substr(IDCardNo, 15, 1) * 8 + substr(IDCardNo, 16, 1) * 4 +
    substr(IDCardNo, 17, 1) * 2) % 11 + 1, 1)
where OrgID = 'DEMO01' and fGlid between 'A00001' and 'A00300';
update tbAthlete_Info set fCSLY = substr(IDCardNo, 7, 4) || '-' || substr(IDCardNo, 11, 2) || '-' || substr(IDCardNo, 13, 2)
where OrgID = 'DEMO01' and fGlid between 'A00001' and 'A00300';

-- The second-level declaring units of the first school, and a few of its
-- athletes declared through them.
create table if not exists Info_Unit_Declare (
  OrgID text not null, fUnitName text not null, fUnitName_Declare text not null, AdminMobile text default ''
);
insert into Info_Unit_Declare (OrgID, fUnitName, fUnitName_Declare) values
  ('DEMO01', '示范市第一中学', '示范市第一中学初中部'),
  ('DEMO01', '示范市第一中学', '示范市第一中学高中部');
update tbAthlete_Info set fDBDW2 = case when cast(substr(fGlid, 2) as integer) % 4 = 2 then '示范市第一中学初中部'
  else '示范市第一中学高中部' end where fDBDW = '示范市第一中学';

-- The sports school's own lists: counties, states, boarding and dormitories
-- by parameter type, and its classes, which its athletes are placed in.
create table if not exists School_Info_Para (
  schoolid text not null, ParaType integer not null, ParaName text not null, ShowOrder integer default 0
);
insert into School_Info_Para (schoolid, ParaType, ParaName, ShowOrder) values
  ('SCH01', 1, '城关镇', 1), ('SCH01', 1, '东湖镇', 2), ('SCH01', 1, '西山乡', 3),
  ('SCH01', 3, '在训', 1), ('SCH01', 3, '试训', 2), ('SCH01', 3, '停训', 3),
  ('SCH01', 42, '全额伙食', 1), ('SCH01', 42, '半额伙食', 2),
  ('SCH01', 41, '每日30元', 1), ('SCH01', 41, '每日20元', 2),
  ('SCH01', 43, '1号楼', 1), ('SCH01', 43, '2号楼', 2);
create table if not exists School_Info_Class (
  schoolid text not null, ClassID text not null, ClassName text, ClassGrade text
);
insert into School_Info_Class (schoolid, ClassID, ClassName, ClassGrade) values
  ('SCH01', '1', '初一(1)班', '初一'), ('SCH01', '2', '初二(1)班', '初二'), ('SCH01', '3', '初三(1)班', '初三');
alter table tbAthlete_Info add column ClassID text default '';
update tbAthlete_Info set ClassID = case cast(substr(fGlid, 2) as integer) % 9 when 0 then '1' when 3 then '2'
  else '3' end where Schoolid = 'SCH01';
-- The school's athletes come from its recruiting areas (the list filter's county).
alter table tbAthlete_Info add column FromCounty text default '';
update tbAthlete_Info set FromCounty = (select ParaName from School_Info_Para p where p.schoolid = 'SCH01' and p.ParaType = 1
  and p.ShowOrder = cast(substr(fGlid, 2) as integer) / 3 % 3 + 1) where Schoolid = 'SCH01';
-- The school's athletes are sports-school athletes.
update tbAthlete_Info set AthleteType = 12 where Schoolid = 'SCH01';

-- The gun register and purchase plans of the shooting section.
create table if not exists Info_Gun_Types (GunTypeID integer, GunTypeName text);
insert into Info_Gun_Types (GunTypeID, GunTypeName) values (1, '小口径步枪'), (2, '气步枪'), (3, '气手枪');
create table if not exists Info_Guns (
  OrgID text not null, GunID text not null, EnrollYear text, GunType text, UnitName text, Madein text, Brand text,
  Model text, Price text, Producer text, BuyDate text, Remark text default '', EquipDate text, ScrapDate text default '',
  LicenceNo text, LicenceDate text, LicenceStatus text default '', status text default '在用'
);
insert into Info_Guns (OrgID, GunID, EnrollYear, GunType, UnitName, Madein, Brand, Model, Price, Producer, BuyDate,
  EquipDate, LicenceNo, LicenceDate) values
  ('DEMO01', 'G2023001', '2023', '气步枪', '示范市体育运动学校', '进口', '华尔特', 'LG400', '32000', '', '2023-03-01',
   '2023-04-10', 'QZ2023001', '2023-05'),
  ('DEMO01', 'G2023002', '2023', '气手枪', '示范市体育运动学校', '国产', '神鹰', 'QSZ-92', '8600', '', '2023-03-01',
   '2023-04-10', 'QZ2023002', '2023-05'),
  ('DEMO01', 'G2024001', '2024', '小口径步枪', '示范县体育局', '进口', '安序茨', '1907', '41000', '', '2024-02-20',
   '2024-03-15', 'QZ2024001', '2024-04');
-- Who holds which gun: a holding in force and an ended one of one athlete.
create table if not exists Info_Athlete_Gun (
  OrgID text not null, GunID text not null, AthleteID text not null, StartDate text default '',
  EndDate text default '', IsInDuty text default ''
);
insert into Info_Athlete_Gun (OrgID, GunID, AthleteID, StartDate, EndDate, IsInDuty) values
  ('DEMO01', 'G2023001', 'A00003', '2023-05-10', '', '1'),
  ('DEMO01', 'G2023002', 'A00003', '2023-05-10', '2024-01-15', '');
create table if not exists Info_Gun_BuyPlan (
  OrgID text not null, PlanID integer, EnrollYear text, UnitName text, PlanType integer default 0, GunType text,
  Madein text, Brand text, Model text, Producer text default '', Counts text, GunUnit text, Price text, Total text,
  Status text default '0', Remark text default ''
);
insert into Info_Gun_BuyPlan (OrgID, PlanID, EnrollYear, UnitName, PlanType, GunType, Madein, Brand, Model, Counts,
  GunUnit, Price, Total) values
  ('DEMO01', 1, strftime('%Y', 'now'), '示范市体育运动学校', 1, '气步枪', '进口', '华尔特', 'LG400', '2', '支', '32000',
   '64000'),
  ('DEMO01', 2, strftime('%Y', 'now'), '示范市体育运动学校', 2, '子弹', '国产', '神鹰', '4.5mm', '20', '盒', '120', '2400'),
  ('DEMO01', 3, strftime('%Y', 'now'), '示范县体育局', 1, '气手枪', '国产', '神鹰', 'QSZ-92', '1', '支', '8600', '8600');

-- Medical records of a few of the school's athletes.
create table if not exists tbAthlete_Medical (
  OrgID text not null, SchoolID text, AthleteID text not null, TrainingDate text not null, Details text default ''
);
insert into tbAthlete_Medical (OrgID, SchoolID, AthleteID, TrainingDate, Details) values
  ('DEMO01', 'SCH01', 'A00012', '2024-03-12', '右膝轻度拉伤，休训一周'),
  ('DEMO01', 'SCH01', 'A00012', '2024-05-20', '复查正常，恢复训练'),
  ('DEMO01', 'SCH01', 'A00024', '2024-04-02', '感冒发热，休训三天');

-- The record fields of each athlete beyond its own row, under the names the
-- record reads them by; the record saves write them back.
create table if not exists tbAthlete_Info_Extra (
  OrgID text not null, fGlid text not null, InfoKey text not null, InfoValue text
);
-- The record and the register seed read a field of one athlete at a time.
create index if not exists tbAthlete_Info_Extra_Field on tbAthlete_Info_Extra (OrgID, fGlid, InfoKey);
insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue)
select a.OrgID, a.fGlid, k.InfoKey,
  case k.InfoKey
    when 'birthaddress' then '示范市' || substr('东西南北中', cast(substr(a.fGlid, 2) as integer) % 5 + 1, 1) || '城区'
    when 'nativeplace' then '示范省示范市'
    when 'nationality' then case when cast(substr(a.fGlid, 2) as integer) % 7 = 0 then '回族' else '汉族' end
    when 'school' then '示范市第' || (cast(substr(a.fGlid, 2) as integer) % 9 + 1) || '中学'
    when 'curschool' then '示范市第' || (cast(substr(a.fGlid, 2) as integer) % 9 + 1) || '中学'
    when 'schoolstarttime' then '2019-09'
    when 'schoolreg' then '示范市第' || (cast(substr(a.fGlid, 2) as integer) % 9 + 1) || '中学'
    when 'schoolid' then printf('XJ%06d', cast(substr(a.fGlid, 2) as integer))
    when 'schoolgrade' then substr('初一初二初三', (cast(substr(a.fGlid, 2) as integer) % 3) * 2 + 1, 2)
    when 'trainingtime' then '2018-03'
    when 'policestation' then '示范路派出所'
    -- A parent of the athlete's surname whose given name no other parent of
    -- that surname has, and a household book and a mobile number of the
    -- athlete's own.
    when 'householdno' then printf('1101%05d', cast(substr(a.fGlid, 2) as integer) * 7919 % 100000)
    when 'parentname' then a.Surname
      || substr('建军国强志刚海波文华春生德明永红丽娟秀兰桂英玉梅晓东卫平振宇红霞建平淑珍立新美华光明爱民少华翠兰宏亮雪梅'
             || '福林慧芳金山丽萍长青树森汉民桂兰秋菊宝华瑞林玉珍学军凤英家兴秀芳耀辉红英国庆小平美兰文斌亚男春梅世杰'
             || '丽芳志远玉兰荣华建新丽君伟民德华淑华',
           (unicode(a.Surname) + a.SurnameRank) % 60 * 2 + 1, 2)
    when 'parenttele' then substr('138139137136135150151158159186188189', cast(substr(a.fGlid, 2) as integer) % 12 * 3 + 1, 3)
      || printf('%08d', (cast(substr(a.fGlid, 2) as integer) * 2654435761 + 19970101) % 100000000)
    when 'parentunit' then '示范市机械厂'
    when 'familyaddress' then '示范市示范路' || cast(substr(a.fGlid, 2) as integer) || '号'
    when 'athleteremark' then ''
    when 'addoninfo' then ''
  end
from (select *, row_number() over (partition by Surname order by fGlid) as SurnameRank
      from (select *, case when substr(fXM, 1, 2) in ('欧阳', '司马', '上官', '诸葛') then substr(fXM, 1, 2)
                      else substr(fXM, 1, 1) end as Surname from tbAthlete_Info)) a,
  (select 'birthaddress' as InfoKey union all select 'nativeplace' union all select 'nationality'
   union all select 'school' union all select 'curschool' union all select 'schoolstarttime'
   union all select 'schoolreg' union all select 'schoolid' union all select 'schoolgrade'
   union all select 'trainingtime' union all select 'policestation' union all select 'householdno'
   union all select 'parentname' union all select 'parenttele' union all select 'parentunit'
   union all select 'familyaddress' union all select 'athleteremark' union all select 'addoninfo') k
where a.OrgID = 'DEMO01';

-- The coach periods of the athletes: a head coach in charge for most, and a
-- released earlier coach for some. A training coach's link is of the
-- coaches' relation (RelationType 23).
create table if not exists Info_Athlete_Staff (
  ID integer, OrgID text not null, AthleteID text not null, StaffID text, IsMain integer default 1,
  IsInDuty integer default 1, StartDate text default '', EndDate text default '', RelationType integer default 0
);
insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, StartDate, EndDate, RelationType)
select cast(substr(fGlid, 2) as integer) * 2, OrgID, fGlid, 'S0002', 1, 1, '2022-09-01', '', 23
from tbAthlete_Info where OrgID = 'DEMO01' and Coach = '李卫东';
insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, StartDate, EndDate, RelationType)
select cast(substr(fGlid, 2) as integer) * 2 + 1, OrgID, fGlid, 'S0101', 1, 0, '2020-09-01', '2022-08-31', 23
from tbAthlete_Info where OrgID = 'DEMO01' and cast(substr(fGlid, 2) as integer) % 4 = 0;
-- Campus cards of a few sports-school athletes.
insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue)
select OrgID, fGlid, 'schoolcardno', printf('00%08X', 12345600 + cast(substr(fGlid, 2) as integer))
from tbAthlete_Info where OrgID = 'DEMO01' and Schoolid = 'SCH01' and cast(substr(fGlid, 2) as integer) % 2 = 0;

