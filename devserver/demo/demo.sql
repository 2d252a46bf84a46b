-- Demo data of the stand-in servers: the organisations the central platform
-- knows. Later features add their tables here.
create table Info_Org (
  OrgID text primary key,
  OrgName text not null,
  OrgSystemName text,
  APP_Server_Address text,
  APP_Server_Port text,
  ParentOrgID text
);

insert into Info_Org (OrgID, OrgName, OrgSystemName, APP_Server_Address, APP_Server_Port, ParentOrgID) values
  ('DEMO00', '示范省体育局', '示范省体育局竞赛管理平台', '127.0.0.1', '6820', ''),
  ('DEMO01', '示范市体育局', '示范市体育局竞赛管理平台', '127.0.0.1', '6819', 'DEMO00'),
  ('DEMO02', '示范市体育运动学校', '示范市体育运动学校训练管理平台', '127.0.0.1', '6819', 'DEMO01'),
  ('DEMO03', '示范县体育局', '示范县体育局竞赛管理平台', '127.0.0.1', '6819', 'DEMO01');
