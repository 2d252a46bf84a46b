-- Demo rows of the athlete page's team side (plans): the team plans of the
-- demo school SCH01 by training group, this year and last year. Plan type 1
-- out-training, 2 out-game (this year's are the planned games of the result
-- and line-up entries), 3 incoming training.
create table if not exists Info_School_Plans (
  OrgID text not null,
  SchoolID text not null,
  PlanID integer not null,
  PlanType integer not null,
  PlanYear text,
  GroupSport text,
  TeamName text,
  GameName text,
  GameClass text,
  Address text,
  StartDate text,
  EndDate text,
  Counts1 integer,
  Counts2 integer,
  Counts3 integer,
  Remark text,
  IsFinished integer default 0
);

insert into Info_School_Plans (OrgID, SchoolID, PlanID, PlanType, PlanYear, GroupSport, TeamName, GameName, GameClass,
                               Address, StartDate, EndDate, Counts1, Counts2, Counts3, Remark, IsFinished) values
  ('DEMO01', 'SCH01', 1, 1, strftime('%Y', 'now'), '田径训练中心', '田径短跨组', '', '', '云南海埂训练基地',
   strftime('%Y', 'now') || '-01-08', strftime('%Y', 'now') || '-02-05', 12, 2, 1, '冬训，高原耐力训练', 0),
  ('DEMO01', 'SCH01', 2, 1, strftime('%Y', 'now', '-1 year'), '田径训练中心', '田径中长跑组', '', '', '昆明高原训练基地',
   strftime('%Y', 'now', '-1 year') || '-07-10', strftime('%Y', 'now', '-1 year') || '-08-20', 8, 1, 1,
   '按计划完成，10人次提高个人最好成绩', 1),
  ('DEMO01', 'SCH01', 3, 1, strftime('%Y', 'now'), '水上训练中心', '游泳队', '', '', '广东清远游泳训练基地',
   strftime('%Y', 'now') || '-03-01', strftime('%Y', 'now') || '-03-28', 10, 2, 1, '春训', 0),
  ('DEMO01', 'SCH01', 4, 2, strftime('%Y', 'now'), '田径训练中心', '田径队', '省青少年田径锦标赛', '省级锦标赛',
   '省体育中心', strftime('%Y', 'now') || '-05-16', strftime('%Y', 'now') || '-05-20', 18, 3, 2, '', 0),
  ('DEMO01', 'SCH01', 5, 2, strftime('%Y', 'now'), '水上训练中心', '游泳队', '全国青少年游泳冠军赛',
   '全国青年赛(含青运会)', '国家游泳中心', strftime('%Y', 'now') || '-08-02', strftime('%Y', 'now') || '-08-08', 6, 2, 1,
   '', 0),
  ('DEMO01', 'SCH01', 6, 2, strftime('%Y', 'now', '-1 year'), '田径训练中心', '田径队', '全国田径大奖赛', '全国比赛',
   '北京', strftime('%Y', 'now', '-1 year') || '-09-12', strftime('%Y', 'now', '-1 year') || '-09-15', 4, 1, 0,
   '获金牌1枚、铜牌2枚', 1),
  ('DEMO01', 'SCH01', 7, 2, strftime('%Y', 'now', '-1 year'), '水上训练中心', '游泳队', '省游泳锦标赛', '省级锦标赛',
   '省游泳馆', strftime('%Y', 'now', '-1 year') || '-06-20', strftime('%Y', 'now', '-1 year') || '-06-23', 14, 2, 1,
   '团体总分第二', 1),
  ('DEMO01', 'SCH01', 8, 3, strftime('%Y', 'now'), '田径训练中心', '田径短跨组', '邻市体育运动学校', '', '',
   strftime('%Y', 'now') || '-04-06', strftime('%Y', 'now') || '-04-20', 9, 1, 0, '合练，食宿由本校安排', 0),
  ('DEMO01', 'SCH01', 9, 3, strftime('%Y', 'now', '-1 year'), '田径训练中心', '田径中长跑组', '省田径队', '', '',
   strftime('%Y', 'now', '-1 year') || '-11-02', strftime('%Y', 'now', '-1 year') || '-11-30', 15, 3, 2, '冬训前调整', 1),
  ('DEMO01', 'SCH01', 10, 3, strftime('%Y', 'now'), '水上训练中心', '游泳队', '示范县业余体校游泳队', '', '',
   strftime('%Y', 'now') || '-07-01', strftime('%Y', 'now') || '-07-15', 7, 1, 1, '暑期交流', 0);
