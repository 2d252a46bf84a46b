-- What the staff page's papers read beyond the register: operations of
-- yesterday, of last month and of last year beside today's, the year's new
-- coach and judge registrations, and a judge's duties of this year and the
-- year before.

-- Operations: a game entry today, a change yesterday, a registration last
-- month and a coach's grade last year.
insert into tbAthlete_ProcessLog (ID, OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, FieldName,
  OldValue, NewValue, EnrollYear, IsSchool, LocalIP, Remark) values
  (601, 'DEMO01', '13800000002', '李卫东', 'S0002', 'A00009',
   datetime('now', 'localtime', 'start of day', '+11 hours'), 21, '报名项目', '', '50米自由泳',
   strftime('%Y', 'now', 'localtime'), 3, '192.168.1.20', ''),
  (602, 'DEMO01', '13800000507', '陈国庆', 'S0507', 'A00006',
   datetime('now', 'localtime', 'start of day', '-1 days', '+15 hours'), 12, '联系电话', '13800000016',
   '13800000026', strftime('%Y', 'now', 'localtime', '-1 days'), 0, '192.168.1.12', ''),
  (603, 'DEMO01', '13800000507', '陈国庆', 'S0507', 'A00009',
   datetime('now', 'localtime', 'start of month', '-1 months', '+9 days', '+10 hours'), 11, '注册状态', '已申报',
   '已通过', strftime('%Y', 'now', 'localtime', 'start of month', '-1 months'), 0, '192.168.1.12', ''),
  (604, 'DEMO01', '13800000507', '陈国庆', 'S0507', 'S0101',
   datetime('now', 'localtime', 'start of year', '-1 years', '+5 months', '+14 days', '+9 hours'), 13, '教练等级',
   '三级', '二级', strftime('%Y', 'now', 'localtime', 'start of year', '-1 years'), 1, '192.168.1.12', '');
insert into tbAthlete_ProcessLog_info (ID, Name, Unit, Sport, UserUnit, UserType) values
  (601, '武子默', '示范市体育运动学校', '游泳', '示范市体育运动学校', '11'),
  (602, '雷立辉', '示范市体育运动学校', '游泳', '示范市体育局', '11'),
  (603, '武子默', '示范市体育运动学校', '游泳', '示范市体育局', '11'),
  (604, '周文斌', '示范市体育运动学校', '田径', '示范市体育局', '23');

-- This year's new registrations, a coach in athletics and a judge in swimming, both approved.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, Gender, birthday, IDCard, Unit, Sport, Department,
  Duty, OrgUserPower, Status, EnrollStatus, CoachClass, Professional, coachType, Education, JudgeClass, UserID,
  OrgSchoolID, Remark, EnrollYear, SavedTime) values
  ('DEMO01', 'S0601', '何晓峰', '13800000601', 23, '男', '1993-07-21', '110101199307210036', '示范市体育运动学校', '田径',
   '田径队', '教练', 0, 4, 4, '三级', '初级教练', 1, '大学本科', '', '', '', '',
   cast(strftime('%Y', 'now', 'localtime') as integer), strftime('%Y-%m-%d 09:30:00', 'now', 'localtime', 'start of year', '+1 months')),
  ('DEMO01', 'S0602', '邓雨欣', '13800000602', 27, '女', '1994-11-12', '110101199411120049', '示范市第一中学', '游泳',
   '', '', 0, 4, 4, '二级', '', 0, '', '二级', '', '', '',
   cast(strftime('%Y', 'now', 'localtime') as integer), strftime('%Y-%m-%d 10:00:00', 'now', 'localtime', 'start of year', '+1 months'));
insert into Info_Judge_Sports (OrgID, StaffID, Sport, JudgeClass, EnrollStatus) values
  ('DEMO01', 'S0602', '游泳', '二级', 4);

-- A judge's grade is kept where the staff page's 裁判等级 field keeps it.
update Info_Staff set CoachClass = JudgeClass
  where OrgID = 'DEMO01' and StaffType = 27 and ifnull(CoachClass, '') = '' and ifnull(JudgeClass, '') <> '';

-- 高雅琴's swimming duties of this year and last year, with her totals.
insert into Info_Judge_Resume (OrgID, StaffID, GameName, SportEnroll, DutyDays, DutyScore, Score, EnrollYear,
  GameClassID, DutyID, DutyStartDate, DutyEndDate) values
  ('DEMO01', 'S0302', '示范市中小学生游泳比赛', '游泳', '2', '1.5', '3', strftime('%Y', 'now', 'localtime'), 3, 3,
   strftime('%Y-05-18', 'now', 'localtime'), strftime('%Y-05-19', 'now', 'localtime')),
  ('DEMO01', 'S0302', '示范市青少年游泳锦标赛', '游泳', '2', '2', '4', strftime('%Y', 'now', 'localtime', '-1 years'), 3,
   3, strftime('%Y-07-06', 'now', 'localtime', '-1 years'), strftime('%Y-07-07', 'now', 'localtime', '-1 years'));
insert into Info_Judge_Score_EnrollYear (OrgID, SportEnroll, StaffID, EnrollYear, Score, Sport, EnrollStatus) values
  ('DEMO01', '游泳', 'S0302', strftime('%Y', 'now', 'localtime'), '3', '游泳', 4),
  ('DEMO01', '游泳', 'S0302', strftime('%Y', 'now', 'localtime', '-1 years'), '4', '游泳', 4);
update Info_Judge_Score set Score = '16', DutyDays = '7'
  where OrgID = 'DEMO01' and StaffID = 'S0302' and SportEnroll = '游泳';

-- The users' own traces: the declaring unit completes its team leader's
-- record, the school's manager changes an athlete's status, and the school
-- corrects its manager's telephone number.
insert into tbAthlete_ProcessLog (ID, OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, FieldName,
  OldValue, NewValue, EnrollYear, IsSchool, LocalIP, Remark) values
  (605, 'DEMO01', '13800000003', '张丽华', 'S0003', 'S0401',
   datetime('now', 'localtime', 'start of day', '-20 days', '+10 hours'), 41, '岗位/职务', '', '领队',
   strftime('%Y', 'now', 'localtime', '-20 days'), 0, '192.168.1.31', ''),
  (606, 'DEMO01', '13800000504', '体校管理员', 'S0504', 'A00006',
   datetime('now', 'localtime', 'start of day', '-3 days', '+14 hours'), 31, '学籍状态', '在读', '输送',
   strftime('%Y', 'now', 'localtime', '-3 days'), 2, '192.168.1.40', '输送省体校'),
  (607, 'DEMO01', '13800000002', '李卫东', 'S0002', 'S0504',
   datetime('now', 'localtime', 'start of day', '-3 days', '+15 hours'), 41, '手机号码', '13800000540',
   '13800000504', strftime('%Y', 'now', 'localtime', '-3 days'), 0, '192.168.1.20', '');
insert into tbAthlete_ProcessLog_info (ID, Name, Unit, Sport, UserUnit, UserType) values
  (605, '谢文涛', '示范市第一中学', '团部人员', '示范市第一中学', '26'),
  (606, '范宏伟', '示范市体育运动学校', '篮球', '示范市体育运动学校', '11'),
  (607, '体校管理员', '示范市体育运动学校', '', '示范市体育运动学校', '30');

-- Yesterday's traces of the school and the declaring unit: the last full
-- day, which every period of the operation statistics ends with.
insert into tbAthlete_ProcessLog (ID, OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, FieldName,
  OldValue, NewValue, EnrollYear, IsSchool, LocalIP, Remark) values
  (608, 'DEMO01', '13800000504', '体校管理员', 'S0504', 'A00006',
   datetime('now', 'localtime', 'start of day', '-1 days', '+9 hours'), 31, '学籍状态', '在读', '在读',
   strftime('%Y', 'now', 'localtime', '-1 days'), 2, '192.168.1.40', ''),
  (609, 'DEMO01', '13800000003', '张丽华', 'S0003', 'A00005',
   datetime('now', 'localtime', 'start of day', '-1 days', '+16 hours'), 12, '联系电话', '13800000022',
   '13800000032', strftime('%Y', 'now', 'localtime', '-1 days'), 0, '192.168.1.31', '');
insert into tbAthlete_ProcessLog_info (ID, Name, Unit, Sport, UserUnit, UserType) values
  (608, '范宏伟', '示范市体育运动学校', '篮球', '示范市体育运动学校', '11'),
  (609, '彭紫萱', '示范市第一中学', '游泳', '示范市第一中学', '11');
