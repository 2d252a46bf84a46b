-- Demo rows of the parameter page: the current registration year of
-- athletes, coaches and judges of the demo city. The columns the page's
-- field lists name come first, in their order; the others after them.
create table if not exists Info_EnrollPara (
  EnrollYear text, EndBirthYear text, InitFlag integer default 0, Enabled integer default 1,
  SBStartDate text default '', SBEndDate text default '', SPStartDate text default '', SPEndDate text default '',
  YSStartDate text default '', YSEndDate text default '', BoneAgeStartDate text default '',
  BoneAgeEndDate text default '', FitnessStartDate text default '', FitnessEndDate text default '',
  CultureStartDate text default '', CultureEndDate text default '', ConfirmStartDate text default '',
  ConfirmEndDate text default '', PublicStartDate text default '', PublicEndDate text default '',
  DeclareGameStartDate text default '', DeclareGameEndDate text default '', SBEndDateAdd text default '',
  OrgID text not null
);

create table if not exists Info_EnrollPara_Coach (
  EnrollYear text, InitFlag integer default 0, Enabled integer default 1,
  SBStartDate text default '', SBEndDate text default '', SPStartDate text default '', SPEndDate text default '',
  OrgID text not null
);

create table if not exists Info_EnrollPara_Judge (
  EnrollYear text, InitFlag integer default 0, Enabled integer default 1,
  SBStartDate text default '', SBEndDate text default '', SPStartDate text default '', SPEndDate text default '',
  OrgID text not null
);

insert into Info_EnrollPara (EnrollYear, EndBirthYear, InitFlag, Enabled, SBStartDate, SBEndDate, SPStartDate,
  SPEndDate, YSStartDate, YSEndDate, BoneAgeStartDate, BoneAgeEndDate, OrgID) values
  ('2024', '2016', 0, 1, '2024-03-01', '2024-06-30', '2024-03-15', '2024-08-15', '2024-04-01', '2024-04-30',
   '2024-05-01', '2024-05-31', 'DEMO01');
insert into Info_EnrollPara_Coach (EnrollYear, InitFlag, Enabled, SBStartDate, SBEndDate, SPStartDate, SPEndDate, OrgID)
  values ('2024', 0, 1, '2024-03-01', '2024-06-30', '2024-03-15', '2024-07-31', 'DEMO01');
insert into Info_EnrollPara_Judge (EnrollYear, InitFlag, Enabled, SBStartDate, SBEndDate, SPStartDate, SPEndDate, OrgID)
  values ('2024', 1, 1, '2024-04-01', '2024-06-30', '2024-04-15', '2024-07-31', 'DEMO01');
