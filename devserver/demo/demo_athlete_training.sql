-- Demo rows of the athlete page's team side (training): national-team
-- trainings of the athletes and coaches of the sports school SCH01, this
-- year's and last year's, one of them ended. Athletes are kept under their
-- sport, coaches under their training group, as the coach tree names it.
create table if not exists Info_School_Training (
  TrainingID integer primary key, OrgID text not null, SchoolID text not null, Type integer not null,
  athleteID text not null, TrainingType text default '', GroupSport text default '', TeamName text default '',
  Address text default '', StartDate text default '', EndDate text default '', Remark text default '',
  IsFinished integer default 0
);

insert into Info_School_Training (OrgID, SchoolID, Type, athleteID, TrainingType, GroupSport, TeamName, Address,
  StartDate, EndDate, Remark, IsFinished) values
  ('DEMO01', 'SCH01', 0, 'A00012', '国家队集训', '田径', '国家青年田径队', '北京国家体育总局训练局',
    strftime('%Y', 'now') || '-03-01', strftime('%Y', 'now') || '-12-31', '短跨组', 0),
  ('DEMO01', 'SCH01', 0, 'A00036', '短期集训', '田径', '国家田径少年集训队', '昆明海埂训练基地',
    strftime('%Y', 'now') || '-01-10', strftime('%Y', 'now') || '-02-28', '冬训', 0),
  ('DEMO01', 'SCH01', 0, 'A00024', '国家队集训', '田径', '国家青年田径队', '上海东亚训练基地',
    strftime('%Y', 'now', '-1 year') || '-04-01', strftime('%Y', 'now', '-1 year') || '-10-31', '已返校', 1),
  ('DEMO01', 'SCH01', 0, 'A00009', '常年集训', '游泳', '国家青年游泳队', '北京国家游泳中心',
    strftime('%Y', 'now', '-1 year') || '-09-01', strftime('%Y', 'now') || '-08-31', '', 0),
  ('DEMO01', 'SCH01', 1, 'S0101', '国家队集训', '田径训练中心', '国家青年田径队', '北京国家体育总局训练局',
    strftime('%Y', 'now') || '-03-01', strftime('%Y', 'now') || '-12-31', '随队教练', 0),
  ('DEMO01', 'SCH01', 1, 'S0102', '短期集训', '水上训练中心', '国家青年游泳队', '北京国家游泳中心',
    strftime('%Y', 'now', '-1 year') || '-06-01', strftime('%Y', 'now', '-1 year') || '-08-31', '', 1);
