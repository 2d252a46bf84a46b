-- Demo rows of the athlete page's yearly summaries at SCH01: grade requests
-- of this year and last, competition results of this and last enrol year,
-- and the result classes (成绩档次) of the school's athletes over three years.
-- The years follow the clock, as the line-ups' do.

-- Grade requests: this year's of 姚泽宇 (A00024), 董慧敏 (A00033) and 莫露
-- (A00027); last year's of 薛丹 (A00021) and 崔鑫 (A00036).
insert into School_Result_Level (SchoolID, AthleteID, Level, LevelEvent, LevelDate, GameName, LevelResult, Approve,
  LevelRank, Remark, ApproveStatus, RequestTime) values
  ('SCH01', 'A00024', '二级运动员', '男子跳远', strftime('%Y', 'now') || '-04-27', '示范省青少年田径锦标赛', '6.85',
   '示范省体育局', '第3名', '', 0, strftime('%Y', 'now') || '-05-08 09:10:00'),
  ('SCH01', 'A00033', '一级运动员', '女子100米仰泳', strftime('%Y', 'now') || '-06-15', '示范省游泳锦标赛', '1:05.20',
   '示范省体育局', '第2名', '', 0, strftime('%Y', 'now') || '-06-20 15:30:00'),
  ('SCH01', 'A00027', '二级运动员', '女子单打', strftime('%Y', 'now') || '-06-15', '示范省乒乓球锦标赛', '3:1',
   '示范省体育局', '第5名', '', 0, strftime('%Y', 'now') || '-06-20 15:40:00'),
  ('SCH01', 'A00021', '一级运动员', '女子200米蛙泳', cast(strftime('%Y', 'now') - 1 as text) || '-07-02',
   '示范省青少年游泳锦标赛', '2:35.20', '示范省体育局', '第2名', '', 9,
   cast(strftime('%Y', 'now') - 1 as text) || '-07-10 10:00:00'),
  ('SCH01', 'A00036', '二级运动员', '男子400米', cast(strftime('%Y', 'now') - 1 as text) || '-09-18',
   '示范市田径运动会', '50.12', '示范市体育局', '第1名', '', 9,
   cast(strftime('%Y', 'now') - 1 as text) || '-09-25 11:00:00');

-- Results of this and last enrol year: the school's own (type 0) and outside
-- ones (type 1), dates written both ways the server keeps them; a game of
-- last enrol year held in the December before it.
insert into IRS_GameResult_Athlete (OrgID, SchoolID, AthleteID, Type, EnrollYear, gameClass, gameName, SportName,
  ResultID, GameGroup, EventName, gameDate, gameResult, gameRank, gameAddr, RecordType, Ismain, Remark, Coaches)
values
  ('DEMO01', 'SCH01', 'A00012', 0, strftime('%Y', 'now'), '省级锦标赛', '示范省青少年田径锦标赛', '田径', 6201,
   '男子甲组', '100米', strftime('%Y', 'now') || '年4月26日', '10.92', '1', '示范省体育场', '', '1', '', '李卫东'),
  ('DEMO01', 'SCH01', 'A00024', 0, strftime('%Y', 'now'), '省级锦标赛', '示范省青少年田径锦标赛', '田径', 6202,
   '男子甲组', '跳远', strftime('%Y', 'now') || '-04-27', '6.85', '3', '示范省体育场', '', '1', '', '周文斌'),
  ('DEMO01', 'SCH01', 'A00021', 1, strftime('%Y', 'now'), '全国比赛', '全国青少年游泳锦标赛', '游泳', 6203, '女子',
   '200米蛙泳', strftime('%Y', 'now') || '-08-12', '2:33.10', '5', '杭州', '', '1', '', '郑光明'),
  ('DEMO01', 'SCH01', 'A00009', 0, cast(strftime('%Y', 'now') - 1 as text), '省级锦标赛', '示范省青少年游泳锦标赛',
   '游泳', 6204, '女子', '200米自由泳', cast(strftime('%Y', 'now') - 1 as text) || '年7月2日', '2:08.35', '2',
   '示范省游泳馆', '', '1', '', '吴建峰'),
  ('DEMO01', 'SCH01', 'A00036', 1, cast(strftime('%Y', 'now') - 1 as text), '全国比赛', '全国少年田径赛', '田径', 6205,
   '男子', '400米', cast(strftime('%Y', 'now') - 2 as text) || '-12-20', '49.86', '4', '沈阳', '', '1',
   '冬训测试赛', '李卫东');

-- Result classes: the latest and the best on the school side, one row per
-- athlete and year. 武雅婷's best is older than her latest; 董慧敏 (A00033)
-- has this year's latest class but no row of this year, 杨倩 (A00015) a
-- row of this year without a class; 莫露 (A00027) and 崔鑫 (A00036) were
-- last classed last year; 薛丹 (A00021) has none now.
alter table tbAthlete_Info_School add column ResultClassID integer default 0;
alter table tbAthlete_Info_School add column BestResultClassID integer default 0;
alter table tbAthlete_Info_School add column BestResultYear text default '';
alter table tbAthlete_Info_School add column LastResultYear text default '';
create table if not exists tbAthlete_Info_School_ResultClass (
  OrgID text not null, SchoolID text not null, AthleteID text not null, EnrollYear text not null,
  ResultClassID integer default 0, BestResultClassID integer default 0, BestResultYear text default ''
);

insert into tbAthlete_Info_School (OrgID, AthleteID, SchoolID)
select t.OrgID, t.fGlid, t.Schoolid from tbAthlete_Info t
where t.OrgID = 'DEMO01' and t.Schoolid = 'SCH01'
  and t.fGlid in ('A00003', 'A00006', 'A00009', 'A00012', 'A00015', 'A00021', 'A00024', 'A00027', 'A00033', 'A00036')
  and not exists (select 1 from tbAthlete_Info_School s where s.OrgID = t.OrgID and s.AthleteID = t.fGlid);
update tbAthlete_Info_School set SchoolID = 'SCH01'
where OrgID = 'DEMO01' and ifnull(SchoolID, '') = ''
  and AthleteID in ('A00003', 'A00006', 'A00009', 'A00012', 'A00015', 'A00021', 'A00024', 'A00027', 'A00033', 'A00036');

create temp table summary_classes (AthleteID text, Years integer, ResultClassID integer, BestResultClassID integer,
  BestYears integer);
-- Years: how many years before this one.
insert into summary_classes (AthleteID, Years, ResultClassID, BestResultClassID, BestYears) values
  ('A00012', 2, 3, 3, 2), ('A00012', 1, 2, 2, 1), ('A00012', 0, 1, 1, 0),
  ('A00024', 1, 3, 3, 1), ('A00024', 0, 2, 2, 0),
  ('A00009', 2, 1, 1, 2), ('A00009', 1, 4, 1, 2), ('A00009', 0, 3, 1, 2),
  ('A00003', 1, 2, 2, 1), ('A00003', 0, 2, 2, 1),
  ('A00006', 0, 3, 3, 0),
  ('A00015', 1, 2, 2, 1), ('A00015', 0, 0, 2, 1),
  ('A00033', 1, 4, 4, 1),
  ('A00027', 1, 5, 5, 1),
  ('A00036', 2, 3, 3, 2), ('A00036', 1, 2, 2, 1),
  ('A00021', 1, 2, 2, 1), ('A00021', 0, 0, 2, 1);
insert into tbAthlete_Info_School_ResultClass (OrgID, SchoolID, AthleteID, EnrollYear, ResultClassID,
  BestResultClassID, BestResultYear)
select 'DEMO01', 'SCH01', AthleteID, cast(strftime('%Y', 'now') - Years as text), ResultClassID, BestResultClassID,
  cast(strftime('%Y', 'now') - BestYears as text)
from summary_classes;

-- The school side holds each athlete's latest year; 董慧敏's latest class is
-- this year's, recorded without its year row, and 杨倩 keeps last year's.
update tbAthlete_Info_School set
  ResultClassID = (select c.ResultClassID from summary_classes c where c.AthleteID = tbAthlete_Info_School.AthleteID
                   order by c.Years limit 1),
  BestResultClassID = (select c.BestResultClassID from summary_classes c
                       where c.AthleteID = tbAthlete_Info_School.AthleteID order by c.Years limit 1),
  BestResultYear = (select cast(strftime('%Y', 'now') - c.BestYears as text) from summary_classes c
                    where c.AthleteID = tbAthlete_Info_School.AthleteID order by c.Years limit 1),
  LastResultYear = (select cast(strftime('%Y', 'now') - c.Years as text) from summary_classes c
                    where c.AthleteID = tbAthlete_Info_School.AthleteID order by c.Years limit 1)
where OrgID = 'DEMO01' and SchoolID = 'SCH01' and AthleteID in (select AthleteID from summary_classes);
update tbAthlete_Info_School set ResultClassID = 4, LastResultYear = strftime('%Y', 'now')
where OrgID = 'DEMO01' and AthleteID = 'A00033';
update tbAthlete_Info_School set ResultClassID = 2 where OrgID = 'DEMO01' and AthleteID = 'A00015';
drop table summary_classes;

