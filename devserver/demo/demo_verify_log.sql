-- Demo rows of the eligibility checks at the venue: one record per try of
-- the demo game, today's and yesterday's by the seed's clock, so that the
-- reports of today and yesterday show rows.
create table if not exists tbAthlete_VerifyLog (
  ID integer primary key autoincrement,
  OrgID text not null, AthleteID text, StaffID text, GameID integer, VerifyType integer,
  VerifyTime text, Finger text, Result integer, Remark text default ''
);

-- Two checking operators, and the users the rights of the reports tell
-- apart: role 22 with powers 4, 5 and 6, and a unit's account of role 24.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, OrgUserPower) values
  ('DEMO01', 'VF01', '赵验证', '', 25, 0),
  ('DEMO01', 'VF02', '钱核查', '', 25, 0),
  ('DEMO01', 'VF224', '孙长林', '', 22, 4),
  ('DEMO01', 'VF225', '周伟民', '', 22, 5),
  ('DEMO01', 'VF226', '吴春生', '', 22, 6),
  ('DEMO01', 'VF246', '郑参赛', '', 24, 6);

-- A00004 tried by fingerprint (failed), then by the registration photo and
-- by the second operator with the identity card; A00001 by a document check;
-- A99531 has no athlete record and a try of Result -1; a try of another
-- verification type stays out of every report.
insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, Result, Remark)
select 'DEMO01', athlete, staff, 1, kind, day || ' ' || at, finger, result, remark from (
  select strftime('%Y-%m-%d', 'now', 'localtime') as day, 'A00004' as athlete, 'VF01' as staff, 30 as kind,
         '08:30:15.120' as at, '右手食指' as finger, 0 as result, '' as remark
  union all select strftime('%Y-%m-%d', 'now', 'localtime'), 'A00004', 'VF01', 30, '08:31:02.500', '人脸识别', 1, ''
  union all select strftime('%Y-%m-%d', 'now', 'localtime'), 'A00004', 'VF02', 30, '09:10:00.000', '人脸识别※', 1,
                   '复核'
  union all select strftime('%Y-%m-%d', 'now', 'localtime'), 'A00001', 'VF02', 30, '09:20:30.000', '证件核对', 1, ''
  union all select strftime('%Y-%m-%d', 'now', 'localtime'), 'A99531', 'VF01', 30, '10:00:00.000', '左手拇指', -1,
                   '设备返回异常'
  union all select strftime('%Y-%m-%d', 'now', 'localtime'), 'A00008', 'VF01', 30, '10:05:45.000', '指纹', 1, ''
  union all select strftime('%Y-%m-%d', 'now', 'localtime'), 'A00004', 'VF01', 10, '11:00:00.000', '指纹', 1, ''
  union all select strftime('%Y-%m-%d', 'now', 'localtime', '-1 day'), 'A00001', 'VF01', 30, '15:00:00.000',
                   '人脸识别※', 0, ''
  union all select strftime('%Y-%m-%d', 'now', 'localtime', '-1 day'), 'A00005', 'VF02', 30, '16:20:10.000',
                   '人脸识别', 1, ''
);
