-- Demo data of the stand-in servers: the organisations the central platform
-- knows. Later features add their tables here.
create table Info_Org (
  OrgID text primary key,
  OrgName text not null,
  OrgSystemName text,
  APP_Server_Address text,
  APP_Server_Port text,
  ParentOrgID text,
  EnableCoachEnroll text default '1',
  EnableJudgeEnroll text default '1',
  OrgType integer default 0,
  OrgFuncType integer default 0
);

insert into Info_Org (OrgID, OrgName, OrgSystemName, APP_Server_Address, APP_Server_Port, ParentOrgID) values
  ('DEMO00', '示范省体育局', '竞赛管理平台', '127.0.0.1', '6820', ''),
  ('DEMO01', '示范市体育局', '竞赛管理平台', '127.0.0.1', '6819', 'DEMO00'),
  ('DEMO02', '示范市体育运动学校', '训练管理平台', '127.0.0.1', '6819', 'DEMO01'),
  ('DEMO03', '示范县体育局', '竞赛管理平台', '127.0.0.1', '6819', 'DEMO01');

-- Staff and user accounts of the organisations; FunctionPass is the write
-- credential the client refreshes before writes.
create table Info_Staff (
  OrgID text not null,
  StaffID text not null,
  Name text,
  Mobile text,
  StaffType integer,
  FunctionPass text,
  primary key (OrgID, StaffID)
);

insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, FunctionPass) values
  ('DEMO01', 'S0001', '王建国', '13800000001', 22, 'F0001-5d41402abc4b2a76'),
  ('DEMO01', 'S0002', '李卫东', '13800000002', 23, 'F0002-7d793037a0760186'),
  ('DEMO01', 'S0003', '张丽华', '13800000003', 27, NULL);
