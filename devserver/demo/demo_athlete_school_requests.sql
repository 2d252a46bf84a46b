-- The sports school's business requests of a few of its athletes (types 0
-- to 8 in several review states) and the school's coming vacation. The
-- record reads an athlete's open request from tbAthlete_Info_Extra.
create table if not exists School_Athlete_Request (
  RequestID integer primary key, OrgID text not null, AthleteID text not null, RequestType integer,
  RequestFlag text default '', StartTime text default '', EndTime text default '', RequestRemark text default '',
  Remark text default '', RequestUser text default '', ApproveStatus integer default 0, RequestTime text default ''
);
-- ApproveStatus: 0 pending, 1 approved, 2 returned for review, 3 returned
-- for change, 4 withdrawn, 5 recalled for review.
insert into School_Athlete_Request (RequestID, OrgID, AthleteID, RequestType, RequestFlag, StartTime, EndTime,
  RequestRemark, Remark, RequestUser, ApproveStatus, RequestTime) values
  (1, 'DEMO01', 'A00003', 1, '0', '2024-05-06', '', '家庭搬迁，转学外地', '', '李卫东', 0, '2024-05-06 09:12:00'),
  (2, 'DEMO01', 'A00006', 2, '1', '2024-06-01', '2024-08-31', '省体育训练中心', '省青年篮球集训队', '李卫东', 0,
   '2024-05-20 10:30:00'),
  (3, 'DEMO01', 'A00009', 5, '1', '2024-04-15', '', '省游泳队', '', '李卫东', 2, '2024-04-10 14:05:00'),
  (4, 'DEMO01', 'A00012', 8, '0', '', '', '游泳', '', '李卫东', 3, '2024-05-11 16:40:00'),
  (5, 'DEMO01', 'A00015', 0, '0', '', '', '身份证号码更正', '', '李卫东', 0, '2024-05-12 08:55:00'),
  (6, 'DEMO01', 'A00018', 3, '2', '2024-05-30', '', '国家体育总局训练基地', '', '李卫东', 1, '2024-05-30 11:20:00'),
  (7, 'DEMO01', 'A00021', 7, '1', '2024-07-10', '2024-08-25', '2024年暑假', '', '李卫东', 0, '2024-06-28 15:00:00'),
  (8, 'DEMO01', 'A00024', 4, '1', '2024-03-01', '', '省田径队', '', '李卫东', 4, '2024-02-26 09:00:00');
insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue)
select OrgID, AthleteID, 'currentrequestid', cast(RequestID as text)
from School_Athlete_Request where ApproveStatus <> 4;

-- The school's athletes may file requests.
insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue)
select OrgID, fGlid, 'enablerequest', '1' from tbAthlete_Info where OrgID = 'DEMO01' and AthleteType = 12;
-- One athlete who had left the school, waiting to come back to training.
update tbAthlete_Info set SchoolStatus = 8 where OrgID = 'DEMO01' and fGlid = 'A00027';

-- The school's vacations; a stay request refers to the latest.
create table if not exists School_Info_Vacation (
  ID integer primary key, OrgID text not null, SchoolID text not null, VacationName text, StartDate text,
  EndDate text
);
insert into School_Info_Vacation (ID, OrgID, SchoolID, VacationName, StartDate, EndDate) values
  (11, 'DEMO01', 'SCH01', '2024年寒假', '2024-01-20', '2024-02-25'),
  (12, 'DEMO01', 'SCH01', '2024年暑假', '2024-07-10', '2024-08-25');
