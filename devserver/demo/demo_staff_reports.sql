-- What the staff page's list reports read: athletes a school coach passed
-- on, the judges' score totals, and the central platform's login log.

create table if not exists tbAthlete_Info_School (
  OrgID text not null, AthleteID text not null, feedtime text, feedunit text, FeedType text
);
create table if not exists Info_Athlete_Staff (
  orgid text not null, athleteID text not null, staffid text not null, Startdate text, Enddate text,
  IsInDuty integer default 1, RelationType integer default 0
);
update tbAthlete_Info set SchoolStatus = 8 where OrgID = 'DEMO01' and fGlid in ('A00003', 'A00006', 'A00009');
insert into tbAthlete_Info_School (OrgID, AthleteID, feedtime, feedunit, FeedType) values
  ('DEMO01', 'A00003', '2023-09-01', '示范省田径队', '输送省队'),
  ('DEMO01', 'A00006', '2024-03-01', '示范省体育运动学校', '输送体校'),
  ('DEMO01', 'A00009', '2024-09-01', '示范省游泳队', '输送省队');
-- One period per coach and athlete: from joining the school to the day before the transfer.
insert into Info_Athlete_Staff (ID, orgid, athleteID, staffid, Startdate, Enddate, IsInDuty, RelationType) values
  (4802, 'DEMO01', 'A00003', 'S0101', '2021-09-01', '2023-08-31', 1, 23),
  (4803, 'DEMO01', 'A00006', 'S0101', '2021-03-01', '2024-02-29', 1, 23),
  (4804, 'DEMO01', 'A00009', 'S0102', '2021-09-01', '2024-08-31', 1, 23);

-- A judge's totals sit beside the duty scores of the officiating rules.
alter table Info_Judge_Score add column SportEnroll text;
alter table Info_Judge_Score add column StaffID text;
alter table Info_Judge_Score add column DutyDays text default '0';
insert into Info_Judge_Score (OrgID, DutyID, GameClassID, Score, SportEnroll, StaffID, DutyDays) values
  ('DEMO01', 0, 0, '18', '田径', 'S0301', '6'),
  ('DEMO01', 0, 0, '0', '田径', 'S0303', '0'),
  ('DEMO01', 0, 0, '9', '游泳', 'S0302', '3');
create table if not exists Info_Judge_Score_EnrollYear (
  OrgID text not null, SportEnroll text, StaffID text, EnrollYear text, Score text
);
insert into Info_Judge_Score_EnrollYear (OrgID, SportEnroll, StaffID, EnrollYear, Score) values
  ('DEMO01', '田径', 'S0301', '2024', '12'), ('DEMO01', '田径', 'S0301', '2023', '6');
alter table Info_Judge_Resume add column GameClassID integer default 3;
alter table Info_Judge_Resume add column DutyID integer default 1;
alter table Info_Judge_Resume add column DutyStartDate text;
alter table Info_Judge_Resume add column DutyEndDate text;
update Info_Judge_Resume set DutyStartDate = StartDate, DutyEndDate = EndDate;

create table if not exists Info_User_ProcessLog (
  UserID text, ModifyTime text, FieldName text, LocalIP text, Remark text,
  ID integer primary key autoincrement, OrgID text not null, FuncID integer
);
-- Earlier logins and another organisation's of today; the stand-in's logins add today's own.
insert into Info_User_ProcessLog (OrgID, UserID, ModifyTime, FieldName, LocalIP, Remark, FuncID) values
  ('DEMO01', '13800000002', datetime('now', 'localtime', '-40 days'), '用户登录', '192.168.1.20|WIN32 3.1', '', 131),
  ('DEMO01', '13800000003', datetime('now', 'localtime', '-12 days'), '用户登录', '192.168.1.31|WIN32 3.1', '', 131),
  ('DEMO01', '13800000001', datetime('now', 'localtime', '-1 days'), '用户登录', '192.168.1.10|WIN32 3.1', '', 131),
  ('DEMO01', '13800000001', datetime('now', 'localtime', '-1 days'), '修改资料', '192.168.1.10|WIN32 3.1', '', 12),
  ('OTHER1', '13900000009', datetime('now', 'localtime', 'start of day', '+2 minutes'), '用户登录',
   '10.0.0.9|WIN32 3.1', '', 131);
