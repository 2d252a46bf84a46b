-- Demo rows of the personal papers (logs): the organisation's operation log
-- with the records its operations touched, and the functions and classes
-- the log names. Its own table, not the central platform's login log
-- (Info_User_ProcessLog): that one holds logins, not changed fields.

create table if not exists Info_Function_Type (TypeID integer primary key, TypeName text);
create table if not exists Info_Function (FuncID integer primary key, FuncTypeID integer, FuncName text);
create table if not exists tbAthlete_ProcessLog (
  ID integer primary key autoincrement, OrgID text not null, UserID text, UserName text, StaffID text, fGLID text,
  ModifyTime text, FuncID integer, FieldName text, OldValue text, NewValue text, EnrollYear text,
  IsSchool integer default 0, LocalIP text, Remark text default ''
);
create table if not exists tbAthlete_ProcessLog_info (
  ID integer primary key, Name text, Unit text, Sport text, UserUnit text, UserType text
);

-- Class 5 has no functions.
insert into Info_Function_Type (TypeID, TypeName) values
  (1, '注册管理'), (2, '赛事管理'), (3, '体校管理'), (4, '系统管理'), (5, '数据交换');
insert into Info_Function (FuncID, FuncTypeID, FuncName) values
  (11, 1, '运动员注册'), (12, 1, '运动员资料修改'), (13, 1, '教练员注册'), (14, 1, '裁判员注册'),
  (21, 2, '赛事报名'), (31, 3, '体校学籍'), (27, 4, '用户口令维护'), (41, 4, '用户资料修改');

-- Two registration years over several days; one record without a user
-- unit.
insert into tbAthlete_ProcessLog (ID, OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, FieldName,
  OldValue, NewValue, EnrollYear, IsSchool, LocalIP, Remark) values
  (1, 'DEMO01', '13800000001', '王建国', 'S0001', 'A00001', '2023-03-01 09:10:00', 11, '注册状态', '未申报', '已申报',
   '2023', 0, '192.168.1.10', ''),
  (2, 'DEMO01', '13800000001', '王建国', 'S0001', 'A00001', '2023-03-01 09:12:00', 12, '联系电话', '13900000001',
   '13800000011', '2023', 0, '192.168.1.10', ''),
  (3, 'DEMO01', '13800000001', '王建国', 'S0001', 'A00002', '2023-03-02 10:00:00', 12, '联系电话', '', '13800000012',
   '2023', 0, '192.168.1.10', ''),
  (4, 'DEMO01', '13800000001', '王建国', 'S0001', 'A00003', '2023-03-02 10:05:00', 31, '学籍状态', '在读', '输送',
   '2023', 2, '192.168.1.10', '输送省队'),
  (5, 'DEMO01', '13800000001', '王建国', 'S0001', 'S0201', '2023-03-02 11:00:00', 13, '教练等级', '三级', '二级',
   '2023', 1, '192.168.1.10', ''),
  (6, 'DEMO01', '13800000001', '王建国', 'S0001', 'S0001', '2023-03-02 11:30:00', 27, '登录口令', '******', '******',
   '2023', 0, '192.168.1.10', ''),
  (7, 'DEMO01', '13800000002', '李卫东', 'S0002', 'A00001', '2024-03-15 08:30:00', 21, '报名项目', '', '100米',
   '2024', 3, '192.168.1.20', ''),
  (8, 'DEMO01', '13800000002', '李卫东', 'S0002', 'A00002', '2024-03-15 08:40:00', 21, '报名项目', '', '跳远',
   '2024', 3, '192.168.1.20', ''),
  (9, 'DEMO01', '13800000001', '王建国', 'S0001', 'A00001', '2024-03-15 09:00:00', 12, '联系电话', '13800000011',
   '13800000021', '2024', 0, '192.168.1.10', ''),
  (10, 'DEMO01', '13800000001', '王建国', 'S0001', 'S0001', '2024-03-15 09:05:00', 27, '登录口令', '******', '******',
   '2024', 0, '192.168.1.10', ''),
  (11, 'DEMO01', '13800000001', '王建国', 'S0001', 'S0001', '2024-03-15 09:10:00', 41, '手机号码', '13800000009',
   '13800000001', '2024', 0, '192.168.1.10', ''),
  (12, 'DEMO01', '13800000003', '13800000003', 'S0003', 'S0301', '2024-03-16 14:00:00', 14, '裁判等级', '二级', '一级',
   '2024', 1, '192.168.1.31', ''),
  (13, 'DEMO01', '13800000003', '13800000003', 'S0003', 'S0003', '2024-03-16 14:10:00', 14, '裁判等级', '一级',
   '国家级', '2024', 1, '192.168.1.31', '');
insert into tbAthlete_ProcessLog_info (ID, Name, Unit, Sport, UserUnit, UserType) values
  (1, '石燕', '示范县体育局', '游泳', '示范县体育局', '11'),
  (2, '石燕', '示范县体育局', '游泳', '示范县体育局', '11'),
  (3, '郝浩宇', '示范市第一中学', '篮球', '示范市第一中学', '11'),
  (4, '蒋诗涵', '示范市体育运动学校', '乒乓球', '示范市体育运动学校', '11'),
  (5, '孙国强', '示范市第一中学', '篮球', null, '23'),
  (6, '王建国', '', '', '示范市体育局', '22'),
  (7, '石燕', '示范县体育局', '游泳', '示范县体育局', '11'),
  (8, '郝浩宇', '示范市第一中学', '篮球', '示范市第一中学', '11'),
  (9, '石燕', '示范县体育局', '游泳', '示范县体育局', '11'),
  (10, '王建国', '', '', '示范市体育局', '22'),
  (11, '王建国', '', '', '示范市体育局', '22'),
  (12, '罗志刚', '示范市第一中学', '田径', '示范市第一中学', '27'),
  (13, '张丽华', '示范市第一中学', '游泳', '示范市第一中学', '27');

-- The day's operations, for the staff page's lists of today.
insert into tbAthlete_ProcessLog (ID, OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, FieldName,
  OldValue, NewValue, EnrollYear, IsSchool, LocalIP, Remark) values
  (14, 'DEMO01', '13800000001', '王建国', 'S0001', 'A00001', datetime('now', 'localtime', 'start of day', '+9 hours'),
   11, '注册状态', '已申报', '已通过', strftime('%Y', 'now', 'localtime'), 0, '192.168.1.10', ''),
  (15, 'DEMO01', '13800000001', '王建国', 'S0001', 'A00002',
   datetime('now', 'localtime', 'start of day', '+9 hours', '+10 minutes'), 12, '联系电话', '13800000012',
   '13800000022', strftime('%Y', 'now', 'localtime'), 0, '192.168.1.10', ''),
  (16, 'DEMO01', '13800000001', '王建国', 'S0001', 'S0001',
   datetime('now', 'localtime', 'start of day', '+9 hours', '+20 minutes'), 27, '登录口令', '******', '******',
   strftime('%Y', 'now', 'localtime'), 0, '192.168.1.10', ''),
  (17, 'DEMO01', '13800000002', '李卫东', 'S0002', 'A00003',
   datetime('now', 'localtime', 'start of day', '+10 hours'), 31, '学籍状态', '在读', '在读',
   strftime('%Y', 'now', 'localtime'), 2, '192.168.1.20', ''),
  (18, 'DEMO01', '13800000002', '李卫东', 'S0002', 'S0201',
   datetime('now', 'localtime', 'start of day', '+10 hours', '+5 minutes'), 13, '教练等级', '二级', '一级',
   strftime('%Y', 'now', 'localtime'), 1, '192.168.1.20', '');
insert into tbAthlete_ProcessLog_info (ID, Name, Unit, Sport, UserUnit, UserType) values
  (14, '石燕', '示范县体育局', '游泳', '示范县体育局', '11'),
  (15, '郝浩宇', '示范市第一中学', '篮球', '示范市第一中学', '11'),
  (16, '王建国', '', '', '示范市体育局', '22'),
  (17, '蒋诗涵', '示范市体育运动学校', '乒乓球', '示范市体育运动学校', '11'),
  (18, '孙国强', '示范市第一中学', '篮球', null, '23');
