-- Demo rows of the parameter page's unit and extra-sport tabs: the
-- registration and competing units of the demo city and one extra sport.
create table if not exists Info_Unit (
  OrgID text not null, fUnitID integer default 0, fUnitName text not null, fUnitShortName text default '',
  CreditNo text default '', Type integer default 0, AdminUnit text default '', AdminMobile text default '',
  EnableSubunitDeclare integer default 0, EnableSubunit integer default 0, fUnitFullName text default '',
  EnableUnitDeclare integer default 0
);

create table if not exists Info_Unit_Declare (
  OrgID text not null, fUnitName text not null, fUnitName_Declare text not null, AdminMobile text default ''
);

create table if not exists Info_Sport_Addon (
  OrgID text not null, EnrollYear text not null, SportName text not null, EndDate text default ''
);

insert into Info_Unit (OrgID, fUnitID, fUnitName, fUnitShortName, CreditNo, Type, AdminUnit, AdminMobile,
  EnableSubunitDeclare, EnableSubunit, fUnitFullName, EnableUnitDeclare) values
  ('DEMO01', 1, '东城区体育局', '东城', '', 0, '', '13800000011', 0, 1, '东城区', 1),
  ('DEMO01', 2, '西城区体育局', '西城', '', 0, '', '', 0, 0, '', 0),
  ('DEMO01', 0, '星河游泳俱乐部', '星河', '91110000MA0000001X', 4, '东城区体育局', '13800000012', 0, 0, '', 0),
  ('DEMO01', 0, '晨光田径俱乐部', '晨光', '91110000MA0000002X', 9, '', '', 0, 0, '', 0);

insert into Info_Unit_Declare (OrgID, fUnitName, fUnitName_Declare, AdminMobile) values
  ('DEMO01', '东城区体育局', '东城区少年宫', '');

insert into Info_Sport_Addon (OrgID, EnrollYear, SportName, EndDate) values
  ('DEMO01', '2024', '游泳', '2024-08-31');

create table if not exists Info_Sports (
  OrgID text not null, fEventID integer, fEventName text not null, fEventOrder integer default 0, Type integer default 0
);

insert into Info_Sports (OrgID, fEventID, fEventName, fEventOrder, Type) values
  ('DEMO01', 1, '田径', 1, 0),
  ('DEMO01', 2, '游泳', 2, 0);
