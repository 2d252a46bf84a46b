-- The verification log keeps the registration year of each check.
alter table tbAthlete_VerifyLog add column EnrollYear text default '';

-- The checking staff of the venue and of the three bone-age groups.
insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType) values
  ('DEMO01', 'VF31', '冯一组', '', 25),
  ('DEMO01', 'VF32', '陈二组', '', 25),
  ('DEMO01', 'VF33', '褚三组', '', 25);

-- Venue checks of the demo game over three days, for its two sports
-- (A00004 and A00008 run in 田径, A00001 and A00005 swim): fingerprint,
-- registered photo, identity-card photo in both texts the log holds, the
-- manual pass and failures (their check text is empty).
insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, Result, Remark,
  EnrollYear)
select 'DEMO01', athlete, staff, 1, 30, strftime('%Y-%m-%d', 'now', 'localtime', shift) || ' ' || at, finger, result,
  remark, strftime('%Y', 'now', 'localtime') from (
  select '-2 day' as shift, 'A00004' as athlete, 'VF01' as staff, '08:05:10.000' as at, '指纹-右手食指' as finger,
         1 as result, '' as remark
  union all select '-2 day', 'A00008', 'VF01', '08:07:30.000', '', 0, ''
  union all select '-2 day', 'A00008', 'VF01', '08:08:02.000', '⊙', 1, '指纹磨损，人工核对'
  union all select '-2 day', 'A00001', 'VF02', '09:12:45.000', '人脸识别', 1, ''
  union all select '-1 day', 'A00004', 'VF02', '08:15:00.000', '身份证人脸识别', 1, ''
  union all select '-1 day', 'A00005', 'VF02', '08:40:20.000', '', 0, ''
  union all select '-1 day', 'A00005', 'VF02', '08:41:05.000', '人脸识别※', 1, ''
  union all select '+0 day', 'A00004', 'VF01', '07:58:33.000', '指纹-左手食指', 1, ''
  union all select '+0 day', 'A00001', 'VF01', '08:02:11.000', '身份证人脸识别', 1, ''
  union all select '+0 day', 'A00008', 'VF02', '08:20:00.000', '人脸识别', 1, ''
);

-- Bone-age collection checks (the group number in GameID; 0 = no group)
-- of today and yesterday.
insert into tbAthlete_VerifyLog (OrgID, AthleteID, StaffID, GameID, VerifyType, VerifyTime, Finger, Result, Remark,
  EnrollYear)
select 'DEMO01', athlete, staff, grp, 38, strftime('%Y-%m-%d', 'now', 'localtime', shift) || ' ' || at, finger,
  result, remark, strftime('%Y', 'now', 'localtime') from (
  select '-1 day' as shift, 'A00011' as athlete, 'VF31' as staff, 1 as grp, '09:00:00.000' as at,
         '指纹-右手拇指' as finger, 1 as result, '' as remark
  union all select '-1 day', 'A00012', 'VF32', 2, '09:03:40.000', '人脸识别', 1, ''
  union all select '-1 day', 'A00013', 'VF33', 3, '09:10:15.000', '', 0, '照片不清'
  union all select '-1 day', 'A00013', 'VF33', 3, '09:11:02.000', '⊙', 1, '复核通过'
  union all select '+0 day', 'A00014', 'VF31', 1, '08:30:00.000', '身份证人脸识别', 1, ''
  union all select '+0 day', 'A00015', 'VF32', 2, '08:33:20.000', '指纹-左手中指', 1, ''
  union all select '+0 day', 'A00016', 'VF33', 3, '08:35:50.000', '人脸识别', 1, ''
  union all select '+0 day', 'A00017', 'VF01', 0, '08:50:05.000', '⊙', 1, '未分组'
);
