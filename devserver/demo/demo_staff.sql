-- The staff register of the demo city: managers, coaches, judges, competition
-- staff, school users and unit users in every account and registration
-- state, with units, sports and some schools; their sport and game rights,
-- the power names, the schools and the athletes linked to accounts.
alter table Info_Staff add column Gender text default '';
alter table Info_Staff add column birthday text default '';
alter table Info_Staff add column IDCard text default '';
alter table Info_Staff add column Duty text default '';
alter table Info_Staff add column Department text default '';
alter table Info_Staff add column Unit text default '';
alter table Info_Staff add column UnitDeclare text default '';
alter table Info_Staff add column OrgUserPower integer default 0;
alter table Info_Staff add column Status integer default 0;
alter table Info_Staff add column EnrollStatus integer default 0;
alter table Info_Staff add column Education text default '';
alter table Info_Staff add column Major text default '';
alter table Info_Staff add column School text default '';
alter table Info_Staff add column GraduateTime text default '';
alter table Info_Staff add column TeacherAge text default '';
alter table Info_Staff add column JudgeClass text default '';
alter table Info_Staff add column JudgeCardDate text default '';
alter table Info_Staff add column coachType integer default 0;
alter table Info_Staff add column Address text default '';
alter table Info_Staff add column PostalCode text default '';
alter table Info_Staff add column UnitTime text default '';
alter table Info_Staff add column DutyTime text default '';
alter table Info_Staff add column DutyType text default '';
alter table Info_Staff add column DutyLevel text default '';
alter table Info_Staff add column IsForeign integer default 0;
alter table Info_Staff add column Nation text default '';
alter table Info_Staff add column Politics text default '';
alter table Info_Staff add column Degree text default '';
alter table Info_Staff add column ProfessionalTime text default '';
alter table Info_Staff add column Native text default '';
alter table Info_Staff add column Email text default '';
alter table Info_Staff add column Remark text default '';
alter table Info_Staff add column JudgeCardNo text default '';
alter table Info_Staff add column JudgeOrg text default '';
alter table Info_Staff add column Height text default '';
alter table Info_Staff add column Weight text default '';
alter table Info_Staff add column ShirtSize text default '';
alter table Info_Staff add column PantsSize text default '';
alter table Info_Staff add column ShoeSize text default '';
alter table Info_Staff add column ImpowerStartTime text default '';
alter table Info_Staff add column ImpowerEndTime text default '';
alter table Info_Staff add column GroupNo integer default 0;
alter table Info_Staff add column UserID text default '';
alter table Info_Staff add column CreditNo text default '';

update Info_Staff set Gender = '男', birthday = '1975-03-12', IDCard = '110101197503120012', Unit = '示范市体育局',
  Department = '竞赛科', Duty = '科长', OrgUserPower = 9, Status = 4, EnrollStatus = 4, UserID = '13800000001',
  Sport = '田径', Address = '示范市人民路1号'
  where OrgID = 'DEMO01' and StaffID = 'S0001';
update Info_Staff set Gender = '男', birthday = '1982-07-21', IDCard = '110101198207210034', Unit = '示范市体育运动学校',
  Department = '田径队', Duty = '主教练', OrgUserPower = 9, Status = 4, EnrollStatus = 2, UserID = '13800000002',
  coachType = 0, Education = '大学本科', Major = '运动训练', School = '北京体育大学', GraduateTime = '2004-07',
  TeacherAge = '2005-09', Nation = '汉族', Politics = '中共党员', Degree = '学士', ProfessionalTime = '2015-12',
  UnitTime = '2005-09', DutyTime = '2012-01', PostalCode = '100001', Email = 'li.coach@example.cn'
  where OrgID = 'DEMO01' and StaffID = 'S0002';
update Info_Staff set Gender = '女', birthday = '1979-11-02', IDCard = '110101197911020045', Unit = '示范市第一中学',
  Sport = '游泳', JudgeClass = '国家级', JudgeCardNo = 'CJ2010-0031', JudgeCardDate = '2010-05', JudgeOrg = '示范省游泳协会',
  Height = '168', Weight = '55', ShirtSize = 'M', PantsSize = '30号', ShoeSize = '38码', OrgUserPower = 6, Status = 4,
  EnrollStatus = 4, UserID = '13800000003', Nation = '汉族'
  where OrgID = 'DEMO01' and StaffID = 'S0003';
update Info_Staff set Gender = '男', IDCard = case StaffID when 'S0101' then '110101198001011013'
    when 'S0102' then '110101198001011056' when 'S0103' then '11010119800101103X' else '110101198001011072' end,
  Unit = '示范市体育运动学校', Status = 4, EnrollStatus = cast(substr(StaffID, 5) as integer) % 5, birthday = '1980-01-01'
  where OrgID = 'DEMO01' and StaffID between 'S0101' and 'S0104';

insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, Gender, birthday, IDCard, Unit, Sport, Department,
  Duty, OrgUserPower, Status, EnrollStatus, CoachClass, Professional, coachType, Education, JudgeClass, UserID,
  OrgSchoolID, Remark) values
  ('DEMO01', 'S0201', '孙国强', '13800000201', 23, '男', '1985-04-18', '110101198504180011', '示范市第一中学', '篮球',
   '体育组', '教练', 0, 4, 0, '二级', '中级教练', 1, '大学本科', '', '', '', '篮球队主教练'),
  ('DEMO01', 'S0202', '钱丽萍', '13800000202', 23, '女', '1990-09-09', '110101199009090021', '示范县体育局', '游泳',
   '游泳队', '助理教练', 0, 4, 2, '三级', '初级教练', 2, '大学专科', '', '', '', ''),
  ('DEMO01', 'S0203', '何志勇', '13800000203', 23, '男', '1978-02-27', '110101197802270053', '示范市第一中学', '田径',
   '田径队', '教练', 0, 4, 3, '一级', '高级教练', 1, '研究生', '', '', '', '退回补充证书'),
  ('DEMO01', 'S0204', '马晓红', '13800000204', 23, '女', '1988-12-01', '110101198812010065', '示范县体育局', '乒乓球',
   '乒乓球队', '教练', 0, 4, 4, '二级', '中级教练', 2, '大学本科', '', '', '', ''),
  ('DEMO01', 'S0301', '罗志刚', '13800000301', 27, '男', '1983-06-15', '110101198306150014', '示范市第一中学', '田径',
   '', '', 0, 4, 2, '', '', 0, '', '一级', '', '', ''),
  ('DEMO01', 'S0302', '高雅琴', '13800000302', 27, '女', '1991-03-08', '110101199103080022', '示范县体育局', '游泳',
   '', '', 0, 4, 4, '', '', 0, '', '一级', '', '', ''),
  ('DEMO01', 'S0303', '林国栋', '13800000303', 27, '男', '1975-08-30', '110101197508300039', '示范市体育运动学校', '田径',
   '', '', 0, 4, 0, '', '', 0, '', '国家级', '', '', ''),
  ('DEMO01', 'S0401', '谢文涛', '13800000401', 26, '男', '1992-05-05', '110101199205050019', '示范市第一中学', '团部人员',
   '后勤', '领队', 0, 4, 0, '', '', 0, '', '', '', '', ''),
  ('DEMO01', 'S0402', '韩淑珍', '13800000402', 26, '女', '1995-10-10', '110101199510100027', '示范县体育局', '田径',
   '', '队医', 0, 4, 0, '', '', 0, '', '', '', '', ''),
  ('DEMO01', 'S0501', '示范市第一中学', '13800000501', 20, '', '', '', '示范市第一中学', '', '', '', 9, 4, 0, '', '', 0,
   '', '', '13800000501', '', ''),
  ('DEMO01', 'S0502', '东城区体育局', '13800000502', 20, '', '', '', '东城区体育局', '', '', '', 2, 2, 0, '', '', 0, '',
   '', '13800000502', '', ''),
  ('DEMO01', 'S0503', '示范县少年宫', '13800000503', 24, '', '', '', '示范县体育局', '游泳', '', '', 6, 3, 0, '', '', 0,
   '', '', '13800000503', '', ''),
  ('DEMO01', 'S0504', '体校管理员', '13800000504', 30, '', '', '', '示范市体育运动学校', '', '', '', 6, 4, 0, '', '', 0,
   '', '', '13800000504', 'SCH01', ''),
  ('DEMO01', 'S0505', '许文静', '13800000505', 34, '女', '1986-04-12', '110101198604120024', '示范市第一中学', '', '', '', 2, 1, 0, '', '', 0,
   '', '', '13800000505', '', ''),
  ('DEMO01', 'S0506', '刘家长', '13800000506', 29, '', '', '', '', '', '', '', 0, 2, 0, '', '', 0, '', '',
   '13800000506', '', ''),
  ('DEMO01', 'S0507', '陈国庆', '13800000507', 22, '男', '', '', '示范市体育局', '', '', '', 6, 4, 0, '', '', 0, '', '',
   '13800000507', '', '');
-- What the declaring unit 示范市第一中学 has waiting for its review: a coach's
-- registration and a user account of its own.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, Gender, birthday, IDCard, Unit, Sport, Department,
  Duty, OrgUserPower, Status, EnrollStatus, CoachClass, Professional, coachType, Education, JudgeClass, UserID,
  OrgSchoolID, Remark) values
  ('DEMO01', 'S0205', '唐秀英', '13800000205', 23, '女', '1987-03-15', '110101198703150042', '示范市第一中学', '篮球',
   '体育组', '助理教练', 0, 4, 2, '三级', '初级教练', 1, '大学本科', '', '', '', ''),
  ('DEMO01', 'S0508', '示范市第一中学游泳队', '13800000508', 24, '', '', '', '示范市第一中学', '游泳', '', '', 2, 2, 0, '',
   '', 0, '', '', '13800000508', '', '');
update Info_Staff set TeacherAge = '2010-09' where OrgID = 'DEMO01' and StaffID = 'S0205';
-- The record of each login that has no coach or judge role: the training
-- base's school manager, the gun unit's manager and the second manager of
-- the bureau, each signing in with their own row.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, Gender, birthday, IDCard, Unit, Sport, Department,
  Duty, OrgUserPower, Status, EnrollStatus, CoachClass, Professional, coachType, Education, JudgeClass, UserID,
  OrgSchoolID, Remark) values
  ('DEMO01', 'S0004', '沈立群', '13800000004', 30, '男', '1978-05-14', '110101197805140131', '示范市体育运动学校', '',
   '训练科', '科长', 9, 4, 0, '', '', 0, '大学本科', '', '13800000004', 'SCH01', ''),
  ('DEMO01', 'S0005', '苏海燕', '13800000005', 20, '女', '1984-09-23', '110101198409230260', '示范市体育运动学校', '',
   '保卫科', '科长', 9, 4, 0, '', '', 0, '大学本科', '', '13800000005', '', ''),
  ('DEMO01', 'S0006', '魏振华', '13800000006', 22, '男', '1970-11-08', '110101197011080157', '示范市体育局', '',
   '青少年体育科', '副局长', 9, 4, 0, '', '', 0, '研究生', '', '13800000006', '', '');
-- The coaches' categories by where they coach: the sports school's, the middle
-- school's and the county's.
update Info_Staff set coachType = 7 where OrgID = 'DEMO01' and StaffID in ('S0002', 'S0101', 'S0102', 'S0103', 'S0104');
update Info_Staff set coachType = 9 where OrgID = 'DEMO01' and StaffID in ('S0201', 'S0203', 'S0205');
update Info_Staff set coachType = 3 where OrgID = 'DEMO01' and StaffID in ('S0202', 'S0204');
update Info_Staff set CreditNo = '91110101MA00001X1' where OrgID = 'DEMO01' and StaffID = 'S0501';
update Info_Staff set UnitDeclare = '示范市第一中学初中部' where OrgID = 'DEMO01' and StaffID = 'S0505';
update Info_Staff set ImpowerStartTime = '2024-05-01 08:00:00', ImpowerEndTime = '2024-05-01 12:00:00'
  where OrgID = 'DEMO01' and StaffID = 'S0502';

insert into Info_Staff_Sports (OrgID, StaffID, SportName) values
  ('DEMO01', 'S0006', '全部项目'), ('DEMO01', 'S0201', '篮球'), ('DEMO01', 'S0301', '田径'), ('DEMO01', 'S0507', '游泳');

create table if not exists Info_Staff_Games (OrgID text not null, StaffID text not null, GameID integer not null);
insert into Info_Staff_Games (OrgID, StaffID, GameID) values ('DEMO01', 'S0507', 1), ('DEMO01', 'S0301', 1);

create table if not exists Info_Staff_Power (StaffType integer, PowerID integer, PowerName text);
-- Every power an account of the demo holds has its name here, as its login
-- names it, and the record page offers these names for the account's type.
insert into Info_Staff_Power (StaffType, PowerID, PowerName) values
  (22, 9, '系统管理员'), (22, 6, '业务管理员'), (22, 4, '赛事身份验证'), (22, 0, '普通用户'),
  (20, 9, '单位管理员'), (20, 2, '普通用户'),
  (23, 9, '系统管理员'), (23, 0, '普通用户'),
  (24, 6, '业务管理员'), (24, 2, '资料员'), (24, 0, '普通用户'),
  (25, 0, '普通用户'), (26, 0, '普通用户'),
  (27, 6, '业务管理员'), (27, 0, '普通用户'),
  (29, 0, '普通用户'),
  (30, 9, '学校管理员'), (30, 6, '业务管理员'), (30, 2, '教练员'), (30, 0, '查询用户'),
  (31, 0, '普通用户'), (34, 2, '普通用户');

create table if not exists School_Info_School (SchoolID text, SchoolName text, OrgID text);
insert into School_Info_School (SchoolID, SchoolName, OrgID) values
  ('SCH01', '示范市体育运动学校', 'DEMO01'), ('SCH02', '示范市第一中学', 'DEMO01');

-- Athletes linked to coach and parent accounts.
create table if not exists Info_Staff_Athletes (
  OrgID text not null, StaffID text not null, AthleteID text not null, AthleteType integer default 11
);
insert into Info_Staff_Athletes (OrgID, StaffID, AthleteID) values
  ('DEMO01', 'S0201', 'A00002'), ('DEMO01', 'S0506', 'A00004');

-- The central platform's login accounts (the demo keeps every role in one database).
-- An account registered through the login window keeps its password's digest
-- here; the demo's own accounts sign in with the stand-in's pass words.
create table if not exists Info_User_Pass (UserID text primary key, UserFlag integer, AthleteID text default '',
  PassWord text default '');
insert into Info_User_Pass (UserID, UserFlag, AthleteID) values
  ('13800000001', 22, 'S0001'), ('13800000002', 30, 'S0002'), ('13800000003', 20, 'S0003'),
  ('13800000501', 20, 'S0501'), ('13800000504', 30, 'S0504'), ('13800000004', 30, 'S0004'),
  ('13800000005', 20, 'S0005'), ('13800000006', 22, 'S0006');

-- The record tabs: coach resumes, training courses, research results and judge resumes.
create table if not exists Info_Coach_Resume (
  ResumeID integer primary key autoincrement, OrgID text not null, StaffID text not null, StartDate text,
  EndDate text, Unit text, Sport text, Event text, Post text, BestResult text, Years text
);
create table if not exists Info_Staff_Training (
  TrainingID integer primary key autoincrement, OrgID text not null, StaffID text not null, StartDate text,
  EndDate text, Unit text, TrainingClass text, TrainingType text, TrainingMode text, Teacher text, Result text,
  Place text
);
create table if not exists Info_Staff_Research (
  PublishID integer primary key autoincrement, OrgID text not null, StaffID text not null, PublishDate text,
  Publication text, Content text, ResearchType text, ResearchLevel text, AuthorRank text
);
create table if not exists Info_Judge_Resume (
  REsumeID integer primary key autoincrement, OrgID text not null, StaffID text not null, StartDate text,
  EndDate text, GameName text, Address text, GameClass text, DutyName text, SportEnroll text,
  DutyDays text default '0', DutyScore text default '0', Score text default '0', EnrollYear text
);
insert into Info_Coach_Resume (OrgID, StaffID, StartDate, EndDate, Unit, Sport, Event, Post, BestResult, Years) values
  ('DEMO01', 'S0002', '2005-09-01', '2012-01-01', '示范市体育运动学校', '田径', '短跑', '教练', '省运会冠军', '7'),
  ('DEMO01', 'S0002', '2012-01-01', '2024-01-01', '示范市体育运动学校', '', '', '主教练', '全国青年赛第三名', '0');
insert into Info_Staff_Training (OrgID, StaffID, StartDate, EndDate, Unit, TrainingClass, TrainingType, TrainingMode,
  Teacher, Result, Place) values
  ('DEMO01', 'S0002', '2023-07-01', '2023-07-10', '示范省体育局', '田径教练员岗位培训班', '省级', '脱产', '王教授', '合格', '示范省体育学院');
insert into Info_Staff_Research (OrgID, StaffID, PublishDate, Publication, Content, ResearchType, ResearchLevel,
  AuthorRank) values
  ('DEMO01', 'S0002', '2022-05-20', '体育科学', '青少年短跑起跑技术研究', '期刊论文', '省级', '第一作者');
insert into Info_Judge_Resume (OrgID, StaffID, StartDate, EndDate, GameName, Address, GameClass, DutyName,
  SportEnroll, DutyDays, DutyScore, Score, EnrollYear) values
  ('DEMO01', 'S0301', '2024-06-01', '2024-06-03', '示范市第一届运动会田径比赛', '示范市体育中心', '市级比赛', '裁判长', '田径', '3', '4', '12', '2024'),
  ('DEMO01', 'S0301', '2023-05-10', '2023-05-12', '示范市中学生运动会', '示范市第一中学', '市级比赛', '检录裁判', '田径', '3', '2', '6', '2023');
-- The swimming judges' timing duty earns its score like the athletics duties.
insert into Info_Judge_Score (OrgID, DutyID, GameClassID, Score)
  select OrgID, DutyID, c.ID, case c.GameClass when '市级比赛' then '3' else '5' end
  from Info_Judge_Duty, Info_GamesClass_Judge c
  where OrgID = 'DEMO01' and DutyName = '计时裁判' and SportEnroll = '游泳' and c.GameClass in ('市级比赛', '省级比赛');
