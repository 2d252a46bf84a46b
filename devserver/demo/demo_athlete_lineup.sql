-- The line-ups of the sports school SCH01 (type 9 of the competition-result
-- table): athletics and swimming for this year's coming competitions, with
-- the previous result, the target and the head coach; one athletics row of
-- last year.
alter table IRS_GameResult_Athlete add column Coaches text default '';

insert into IRS_GameResult_Athlete (OrgID, SchoolID, AthleteID, Type, EnrollYear, SportName, ResultID, gameName,
  gameClass, gameAddr, GameGroup, EventName, gameDate, gameResult, gameRank, RecordType, Ismain, Coaches, Remark)
values
  ('DEMO01', 'SCH01', 'A00012', 9, strftime('%Y', 'now'), '田径', 6101, '全国青年运动会', '全国青年赛(含青运会)',
   '南宁', '男子甲组', '100米', '', '10.86', '', '争金A类', '', '李卫东', ''),
  ('DEMO01', 'SCH01', 'A00024', 9, strftime('%Y', 'now'), '田径', 6102, '全国青年运动会', '全国青年赛(含青运会)',
   '南宁', '男子甲组', '跳远', '', '7.12', '', '前三名', '', '周文斌', ''),
  ('DEMO01', 'SCH01', 'A00036', 9, strftime('%Y', 'now'), '田径', 6103, '亚洲青年田径锦标赛', '亚洲青年锦标赛',
   '曼谷', '男子', '400米', '', '48.90', '', '前八名', '', '李卫东', '伤病恢复中'),
  ('DEMO01', 'SCH01', 'A00009', 9, strftime('%Y', 'now'), '游泳', 6104, '全国游泳冠军赛', '全国比赛',
   '杭州', '女子', '100米自由泳', '', '52.31', '', '争金B类', '', '吴建峰', ''),
  ('DEMO01', 'SCH01', 'A00021', 9, strftime('%Y', 'now'), '游泳', 6105, '全国游泳冠军赛', '全国比赛',
   '杭州', '女子', '200米蛙泳', '', '2:31.40', '', '前三名', '', '郑光明', ''),
  ('DEMO01', 'SCH01', 'A00012', 9, cast(strftime('%Y', 'now') - 1 as text), '田径', 6100, '全国田径锦标赛',
   '全国比赛', '沈阳', '男子', '100米', '', '11.02', '', '前八名', '', '李卫东', '');
