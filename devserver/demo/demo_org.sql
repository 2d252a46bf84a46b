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
  ('DEMO01', 3, '星河游泳俱乐部', '星河', '91110000MA0000001X', 4, '东城区体育局', '13800000012', 0, 0, '', 0),
  ('DEMO01', 4, '晨光田径俱乐部', '晨光', '91110000MA0000002X', 9, '', '', 0, 0, '', 0),
  ('DEMO01', 5, '示范市第一中学', '一中', '', 0, '', '13800000003', 0, 1, '', 0);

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

-- The organisation record's further columns, with the demo city's values.
alter table Info_Org add column OrgNo text default '';
alter table Info_Org add column OrgPrefix text default '';
alter table Info_Org add column Parent_APP_Server_Address text default '';
alter table Info_Org add column Parent_APP_Server_Port text default '';
alter table Info_Org add column Parent_Unit text default '';
alter table Info_Org add column App_Web_Address text default '';
alter table Info_Org add column Info_Web_Page text default '';
alter table Info_Org add column OrgKey text default '';
alter table Info_Org add column LocalIDCardPrefix text default '';
alter table Info_Org add column ExpiringDate text default '';
alter table Info_Org add column MaxEnrollAge text default '';
alter table Info_Org add column MaxEntryAge text default '';
alter table Info_Org add column NonLocal_Title text default '';
alter table Info_Org add column ShortName text default '';
alter table Info_Org add column Status integer default 1;
alter table Info_Org add column APPStatus integer default 0;
alter table Info_Org add column InfoStatus integer default 0;
alter table Info_Org add column EnableFitness integer default 0;
alter table Info_Org add column FingerPrintFlag integer default 0;
alter table Info_Org add column IDCardFlag integer default 0;
alter table Info_Org add column OnlyAddAthleteByIDCard integer default 0;
alter table Info_Org add column EnableAppEnroll integer default 0;
alter table Info_Org add column EnableCoachAthlete integer default 0;
alter table Info_Org add column EnableCoachDeclare integer default 0;
alter table Info_Org add column DisableAddIDCardInCheck integer default 0;
alter table Info_Org add column DisableEnrollFingerInCheck integer default 0;
alter table Info_Org add column ExpiredIDCARDNotDeclareFlag integer default 0;
alter table Info_Org add column ExpiredIDCARDNotApproveFlag integer default 0;
alter table Info_Org add column AutoModifyBoneAgeByIDCard integer default 0;
alter table Info_Org add column EnableApproveBack integer default 0;
alter table Info_Org add column EnableConfirmTake integer default 0;
alter table Info_Org add column EnableConfirmPhoto integer default 0;
alter table Info_Org add column EnableConfirmModify integer default 0;
alter table Info_Org add column Disable_PublicQuery integer default 0;
alter table Info_Org add column BoneAgeTakeType integer default 0;
alter table Info_Org add column BoneAgeNoType integer default 0;
alter table Info_Org add column CoachUserNeedApprove integer default 0;
alter table Info_Org add column EnableAthleteTwice integer default 0;
alter table Info_Org add column DisableAutoDeclare integer default 0;
alter table Info_Org add column EnableDeclareHKM integer default 0;
alter table Info_Org add column NeedUpdateSchoolCard integer default 0;
alter table Info_Org add column EnableDeclareInfoLack integer default 0;
alter table Info_Org add column EnableUnitDeclare integer default 0;
alter table Info_Org add column DisableEnrollConfirm integer default 0;

update Info_Org set OrgNo = '1', OrgPrefix = 'SF', OrgFuncType = 8, ExpiringDate = '2027-12-31',
  Parent_APP_Server_Address = '127.0.0.1', Parent_APP_Server_Port = '6820', Parent_Unit = '示范市代表队',
  App_Web_Address = 'https://web.sfsports.example', Info_Web_Page = 'https://www.sfsports.example',
  OrgKey = 'SFS', LocalIDCardPrefix = '4401', MaxEnrollAge = '35', MaxEntryAge = '40', NonLocal_Title = '（外地）',
  ShortName = '示范市', APPStatus = 1, InfoStatus = 1, IDCardFlag = 1, OnlyAddAthleteByIDCard = 1,
  EnableCoachAthlete = 1, EnableApproveBack = 1, EnableConfirmPhoto = 1, EnableUnitDeclare = 1
  where OrgID = 'DEMO01';
update Info_Org set OrgNo = '2', ExpiringDate = '2026-06-30' where OrgID = 'DEMO02';
update Info_Org set OrgNo = '3' where OrgID = 'DEMO03';

-- Gun-management sheets of the demo units.
create table if not exists Info_Gun_Unit (
  OrgID text not null, UnitID text not null, UnitName text default '', UnitFullName text default '',
  Address text default '', LegalPerson text default '', Telephone text default '', Manager text default '',
  ManagerTele text default '', Contact text default '', ContactTele text default '', GunCounts text default '',
  AthleteCounts text default '', AthleteCounts2 text default '', remark text default ''
);

insert into Info_Gun_Unit (OrgID, UnitID, UnitName, UnitFullName, Address, LegalPerson, Telephone, Manager,
  ManagerTele, Contact, ContactTele, GunCounts, AthleteCounts, AthleteCounts2, remark) values
  ('DEMO01', '1', '东城区体育局', '示范市东城区体育局', '示范市东城区体育路1号', '赵东', '020-81234567', '钱明',
   '13800000021', '孙亮', '13800000022', '12', '8', '20', 'dongcheng@sfsports.example');
