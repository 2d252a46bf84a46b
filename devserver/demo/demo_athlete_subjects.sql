-- Demo rows of the athlete page's culture-test, course, test and outline
-- tabs: two culture-test games of the demo city (type 48, last year's and
-- this year's registration) with scores of the sports school's athletes,
-- their course results, and the school's test and outline items with
-- results of the same athletes.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType, Status,
  EntryStatus) values
  ('DEMO01', 4821, strftime('%Y', 'now', '-1 year') || '年度体校文化测试', '48', '示范市体育运动学校', 'WH4821',
   strftime('%Y', 'now', '-1 year'), 0, 1, 1),
  ('DEMO01', 4822, strftime('%Y', 'now') || '年度体校文化测试', '48', '示范市体育运动学校', 'WH4822',
   strftime('%Y', 'now'), 0, 1, 1);

create table if not exists tbAthlete_Culture_Results (
  OrgID text not null, AthleteID text not null, EnrollYear text not null, GameID integer not null,
  Score_Total real default 0, Score_Chinese real default 0, Score_Maths real default 0, Score_English real default 0,
  Score_Chinese_Makeup real default 0, Score_Maths_Makeup real default 0, Score_English_Makeup real default 0,
  Evaluation text default '',
  primary key (OrgID, EnrollYear, GameID, AthleteID)
);
insert into tbAthlete_Culture_Results (OrgID, AthleteID, EnrollYear, GameID, Score_Total, Score_Chinese, Score_Maths,
  Score_English, Score_Chinese_Makeup, Score_Maths_Makeup, Score_English_Makeup, Evaluation) values
  ('DEMO01', 'A00003', strftime('%Y', 'now', '-1 year'), 4821, 255.5, 88, 92, 75.5, 0, 0, 0, '合格'),
  ('DEMO01', 'A00006', strftime('%Y', 'now', '-1 year'), 4821, 196, 52, 78, 66, 66, 0, 0, '合格'),
  ('DEMO01', 'A00009', strftime('%Y', 'now', '-1 year'), 4821, 150, 45, 58, 47, 0, 0, 0, '不合格'),
  ('DEMO01', 'A00003', strftime('%Y', 'now'), 4822, 178, 90, 88, 0, 0, 0, 0, '合格');

-- The course results of the school's courses 语文, 数学, 英语 (the columns
-- Course01 to Course03, as the school's course list names them).
create table if not exists School_Result_Achievement (
  SchoolID text not null, AthleteID text not null, CourseYear text not null, Term text not null,
  Type integer default 0, Course01 text default '', Course02 text default '', Course03 text default '',
  primary key (SchoolID, AthleteID, CourseYear, Term)
);
insert into School_Result_Achievement (SchoolID, AthleteID, CourseYear, Term, Type, Course01, Course02, Course03) values
  ('SCH01', 'A00003', '2024', '入学成绩', 0, '86', '91', '78'),
  ('SCH01', 'A00003', '2024', '下半年', 0, '88', '', '82'),
  ('SCH01', 'A00003', '2025', '上半年', 0, '90', '93', '85'),
  ('SCH01', 'A00006', '2025', '上半年', 0, '76', '69', '');

-- The items of each test type (by sport for the sport's own items, '' for
-- every sport) and of each outline type of a sport.
create table if not exists School_Info_TestItem (
  SchoolID text not null, TypeNo text not null, Sport text default '', ItemName text not null, ShowOrder integer,
  FieldName text default ''
);
insert into School_Info_TestItem (SchoolID, TypeNo, Sport, ItemName, ShowOrder) values
  ('SCH01', '1', '', '身高', 1), ('SCH01', '1', '', '体重', 2), ('SCH01', '1', '', '30米跑', 3),
  ('SCH01', '1', '', '立定跳远', 4), ('SCH01', '1', '', '引体向上/次', 5),
  ('SCH01', '2', '', '坐位体前屈', 1), ('SCH01', '2', '', '1000米跑', 2), ('SCH01', '2', '', '肺活量', 3);
create table if not exists School_Info_OutlineItem (
  SchoolID text not null, TypeNo text not null, Sport text default '', ItemName text not null, ShowOrder integer,
  FieldName text default ''
);
insert into School_Info_OutlineItem (SchoolID, TypeNo, Sport, ItemName, ShowOrder) values
  ('SCH01', '1', '田径', '起跑技术', 1), ('SCH01', '1', '田径', '途中跑', 2), ('SCH01', '1', '田径', '冲刺', 3),
  ('SCH01', '1', '游泳', '出发', 1), ('SCH01', '1', '游泳', '转身', 2), ('SCH01', '1', '游泳', '划水效率', 3),
  ('SCH01', '1', '篮球', '运球', 1), ('SCH01', '1', '篮球', '投篮', 2),
  ('SCH01', '1', '乒乓球', '发球', 1), ('SCH01', '1', '乒乓球', '接发球', 2),
  ('SCH01', '2', '', '专项耐力', 1), ('SCH01', '2', '', '专项力量', 2);

-- One test or assessment per school, athlete, type and date; its values by item.
create table if not exists School_Result_Test (
  SchoolID text not null, AthleteID text not null, TypeNo text not null, TestDate text not null, Sport text default '',
  primary key (SchoolID, AthleteID, TypeNo, TestDate)
);
create table if not exists School_Result_Test_Item (
  SchoolID text not null, AthleteID text not null, TypeNo text not null, TestDate text not null,
  ItemName text not null, ItemValue text default '', ItemOrder integer
);
create table if not exists School_Result_Outline (
  SchoolID text not null, AthleteID text not null, TypeNo text not null, TestDate text not null, Sport text default '',
  GeneralScore text default '', Evaluation text default '',
  primary key (SchoolID, AthleteID, TypeNo, TestDate)
);
create table if not exists School_Result_Outline_Item (
  SchoolID text not null, AthleteID text not null, TypeNo text not null, TestDate text not null,
  ItemName text not null, ItemValue text default '', ItemOrder integer
);
insert into School_Result_Test (SchoolID, AthleteID, TypeNo, TestDate, Sport) values
  ('SCH01', 'A00003', '1', '2025-03-10', '乒乓球'), ('SCH01', 'A00003', '2', '2025-04-15', '乒乓球'),
  ('SCH01', 'A00012', '1', '2025-03-10', '田径');
insert into School_Result_Test_Item (SchoolID, AthleteID, TypeNo, TestDate, ItemName, ItemValue, ItemOrder) values
  ('SCH01', 'A00003', '1', '2025-03-10', '身高', '162', 1), ('SCH01', 'A00003', '1', '2025-03-10', '体重', '51', 2),
  ('SCH01', 'A00003', '1', '2025-03-10', '30米跑', '4.6', 3),
  ('SCH01', 'A00003', '2', '2025-04-15', '坐位体前屈', '14.5', 1), ('SCH01', 'A00003', '2', '2025-04-15', '1000米跑', '3:52', 2),
  ('SCH01', 'A00012', '1', '2025-03-10', '身高', '171', 1), ('SCH01', 'A00012', '1', '2025-03-10', '30米跑', '4.1', 2);
insert into School_Result_Outline (SchoolID, AthleteID, TypeNo, TestDate, Sport, GeneralScore, Evaluation) values
  ('SCH01', 'A00012', '1', '2025-05-20', '田径', '86', '良好'), ('SCH01', 'A00003', '1', '2025-05-20', '乒乓球', '78', '合格');
insert into School_Result_Outline_Item (SchoolID, AthleteID, TypeNo, TestDate, ItemName, ItemValue, ItemOrder) values
  ('SCH01', 'A00012', '1', '2025-05-20', '起跑技术', '88', 1), ('SCH01', 'A00012', '1', '2025-05-20', '途中跑', '85', 2),
  ('SCH01', 'A00003', '1', '2025-05-20', '发球', '80', 1), ('SCH01', 'A00003', '1', '2025-05-20', '接发球', '76', 2);
