-- The second school's declaring unit (13800000007).
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, Gender, Unit, OrgUserPower, Status, UserID) values
  ('DEMO01', 'S0509', '钱程', '13800000007', 20, '女', '示范市第二中学', 9, 4, '13800000007');
insert into Info_User_Pass (UserID, UserFlag, AthleteID) values ('13800000007', 20, 'S0509');

-- Logins of the units' own users today and lately, for the login logs a
-- unit's user prints.
insert into Info_User_ProcessLog (OrgID, UserID, ModifyTime, FieldName, LocalIP, Remark, FuncID) values
  ('DEMO01', '13800000504', datetime('now', 'localtime', 'start of day', '+3 minutes'), '用户登录',
   '192.168.1.54|WIN32 3.1', '', 131),
  ('DEMO01', '13800000501', datetime('now', 'localtime', '-3 days'), '用户登录', '192.168.1.51|WIN32 3.1', '', 131);
