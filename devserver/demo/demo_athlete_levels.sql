-- Demo rows of the athlete page's dossier tabs at SCH01: sports grades (an
-- evaluated and a declared one for A00003), training history (the papers'
-- rows numbered, and A00006's and A00012's) and parents (A00012 and A00015,
-- beside the papers' A00003 and A00006).

-- Sports grades as the school keeps them: Approve names the approving body (the
-- papers print it as 批准单位), ApproveStatus is 9 evaluated, 0 declared.
create table if not exists School_Result_Level (
  SchoolID text not null, AthleteID text not null, Level text not null, LevelEvent text not null,
  LevelDate text default '', GameName text default '', LevelResult text default '', Approve text default '',
  LevelRank text default '', Remark text default '', ApproveStatus integer default 0, RequestTime text default ''
);
insert into School_Result_Level (SchoolID, AthleteID, Level, LevelEvent, LevelDate, GameName, LevelResult, Approve,
  LevelRank, Remark, ApproveStatus, RequestTime) values
  ('SCH01', 'A00003', '二级运动员', '女子单打', '2023-07-15', '示范市青少年乒乓球锦标赛', '4:1', '示范市体育局',
   '第2名', '', 9, '2023-07-20 09:30:00'),
  ('SCH01', 'A00003', '一级运动员', '女子单打', '2024-05-12', '示范省青少年乒乓球锦标赛', '4:2', '示范省体育局',
   '第1名', '申报中', 0, '2024-05-20 10:00:00'),
  ('SCH01', 'A00006', '二级运动员', '篮球', '2023-10-08', '示范市中学生篮球联赛', '', '示范市体育局', '第3名', '', 9,
   '2023-10-15 14:00:00'),
  ('SCH01', 'A00009', '一级运动员', '女子100米自由泳', '2024-04-20', '示范省青少年游泳锦标赛', '58.92', '示范省体育局',
   '第2名', '', 9, '2024-04-28 11:20:00'),
  ('SCH01', 'A00012', '二级运动员', '男子100米', '2024-06-02', '示范市青少年田径锦标赛', '11.35', '示范市体育局',
   '第1名', '', 0, '2024-06-10 16:45:00');

-- Training history: each entry numbered in the organisation, with its result and remark.
alter table tbAthlete_Resume add column ResumeID integer;
alter table tbAthlete_Resume add column Result text default '';
alter table tbAthlete_Resume add column Remark text default '';
update tbAthlete_Resume set ResumeID = rowid where ResumeID is null;
insert into tbAthlete_Resume (OrgID, SchoolID, athleteID, ResumeID, StartTime, EndTime, TrainingEvent, TrainingPlace,
  TrainingUnit, TeacherName, Result, Remark) values
  ('DEMO01', 'SCH01', 'A00006', 11, '2019-09', '2021-07', '篮球', '示范市第二小学体育馆', '示范市第二小学', '赵老师',
   '市小学生篮球赛第二名', ''),
  ('DEMO01', 'SCH01', 'A00006', 12, '2021-09', '2023-07', '篮球', '示范市体育运动学校篮球馆', '示范市体育运动学校',
   '孙国强', '市中学生篮球联赛第三名', '二级运动员'),
  ('DEMO01', 'SCH01', 'A00012', 13, '2020-09', '2024-07', '田径', '示范市体育场', '示范市体育运动学校', '李卫东',
   '100米 11.35', '');

-- Parents and guardians.
insert into School_Info_Family (SchoolID, athleteID, Appellation, Name, BirthDay, Height, Weight, WorkFor, Telephone,
  Profession, Healthy) values
  ('SCH01', 'A00012', '父亲', '张志强', '1979-04-18', '182', '80', '示范市供电公司', '13900001201', '技术员', '健康'),
  ('SCH01', 'A00012', '外婆', '孙秀兰', '1955-12-01', '158', '55', '', '13900001203', '退休', '良好'),
  ('SCH01', 'A00015', '母亲', '吴敏', '1985-08-22', '165', '54', '示范市第三中学', '13900001502', '教师', '健康');
