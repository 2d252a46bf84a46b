-- Demo rows of the on-site results page: one demo game with the sports 田径
-- and 游泳, its schedule items of every node kind, the athletes of each item
-- with their heats, lanes, check-in and results, and the stored laps,
-- heights, trials and winds the page's writes add to.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  StartDate, EndDate, ResultStatus, Info_Web_Address) values
  ('DEMO03', 29, '示范市青少年田径游泳锦标赛', '21', '示范市体育中心', 'SFJB2024', '2024', 0, '2024-06-01', '2024-06-02',
   1, 'https://results.sfsports.example');
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate, NonQuotaTitle) values
  ('DEMO03', 29, 'XTJ', '田径', '田径', '2024-05-01', '2024-05-20', ''),
  ('DEMO03', 29, 'XYY', '游泳', '游泳', '2024-05-01', '2024-05-20', '');

create table if not exists VRS_Onsite_Schedule (
  OrgID text not null, GameID integer not null, SportID text not null, ScheduleID integer not null,
  MatchID integer, MatchName text, GameDate text, Session text, StartTime text, Venue text,
  EventID text, GroupID text, Gender text, EventName text, GroupName text, SportEnroll text,
  Round text, RoundNo integer, EventTitle text, EventClass text default '', EventDistance integer default 0,
  IsMerged integer default 0, MergedEventID text default '', MergedEventClass text default '',
  MergedEventTitle text default '', NeedPlan integer default 0, NeedCheck integer default 0,
  NeedLap integer default 0, IsHeight integer default 0, IsDistance integer default 0, IsAllround integer default 0,
  ArrangeStatus integer default 0, ResultStatus integer default -1, ConfirmStatus integer default 0,
  HeatCounts integer default 0, PlaceCounts integer default 0, ResultCounts integer default 0,
  ArrangePublished integer default 0, StartlistPublished integer default 0, ResultPublished integer default 0,
  ResultlistPublished integer default 0, RankPublished integer default 0, RanklistPublished integer default 0,
  AllroundEvents text default '',
  primary key (OrgID, GameID, ScheduleID)
);
create table if not exists VRS_Onsite_Entry (
  OrgID text not null, GameID integer not null, ScheduleID integer not null, ArrangeID integer not null,
  HeatNo integer default 0, LaneNo integer default 0, Delegation text, AthleteNames text, AthleteNumbers text,
  CheckStatus text default '', CheckTime text default '', Result text default '', ReactionTime text default '',
  Point text default '', Scores text default '', Remark text default '',
  primary key (OrgID, GameID, ScheduleID, ArrangeID)
);
create table if not exists VRS_Onsite_Lap (
  OrgID text not null, GameID integer not null, ScheduleID integer not null, HeatNo integer not null,
  LaneNo integer not null, LapNo integer not null, Result text default '', Place text default '',
  primary key (OrgID, GameID, ScheduleID, HeatNo, LaneNo, LapNo)
);
create table if not exists VRS_Onsite_Height (
  OrgID text not null, GameID integer not null, ScheduleID integer not null, HeatNo integer not null,
  HeightNo integer not null, Height text,
  primary key (OrgID, GameID, ScheduleID, HeatNo, HeightNo)
);
create table if not exists VRS_Onsite_Trial (
  OrgID text not null, GameID integer not null, ScheduleID integer not null, HeatNo integer not null,
  LaneNo integer not null, Kind integer not null, TrialKey integer not null, TrialNo integer not null,
  Result text default '', Wind text default '',
  primary key (OrgID, GameID, ScheduleID, HeatNo, LaneNo, Kind, TrialKey, TrialNo)
);
create table if not exists VRS_Onsite_Wind (
  OrgID text not null, GameID integer not null, ScheduleID integer not null, HeatNo integer not null, Wind text,
  primary key (OrgID, GameID, ScheduleID, HeatNo)
);
create table if not exists VRS_Onsite_Judges (
  OrgID text not null, GameID integer not null, StaffID text not null, Power integer,
  primary key (OrgID, GameID, StaffID)
);
insert into VRS_Onsite_Judges (OrgID, GameID, StaffID, Power) values ('DEMO03', 29, 'S0001', 8);

insert into VRS_Onsite_Schedule (OrgID, GameID, SportID, ScheduleID, MatchID, MatchName, GameDate, Session, StartTime, Venue, EventID, GroupID, Gender, EventName, GroupName, SportEnroll, Round, RoundNo, EventTitle, EventClass, EventDistance, IsMerged, MergedEventID, MergedEventTitle, NeedPlan, NeedCheck, NeedLap, IsHeight, IsDistance, IsAllround, ArrangeStatus, ResultStatus, HeatCounts, PlaceCounts, ResultCounts, ResultPublished, AllroundEvents) values
  ('DEMO03', 29, 'XTJ', 1, 1, '第一单元', '2024-06-01', '上午', '09:00', '示范市体育中心田径场', 'XTJ01', 'XTJM', 'M', '100米', '甲组', '田径', '预赛', 1, '男子甲组100米', '', 100, 0, '', '', 1, 1, 0, 0, 0, 0, 1, 0, 2, 3, 2, 0, ''),
  ('DEMO03', 29, 'XTJ', 2, 1, '第一单元', '2024-06-01', '上午', '09:40', '示范市体育中心田径场', 'XTJ02', 'XTJF', 'F', '跳高', '甲组', '田径', '决赛', 9, '女子甲组跳高', '', 0, 0, '', '', 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 3, 2, '第二单元', '2024-06-01', '下午', '14:30', '示范市体育中心田径场', 'XTJ03', 'XTJF', 'F', '跳远', '甲组', '田径', '决赛', 0, '女子甲组跳远', '', 1, 0, '', '', 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 4, 2, '第二单元', '2024-06-01', '下午', '15:00', '示范市体育中心田径场', 'XTJ04', 'XTJM', 'M', '100米', '甲组', '田径', '决赛', 8, '男子甲组100米', '', 100, 0, '', '', 0, 1, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 5, 2, '第二单元', '2024-06-01', '下午', '15:30', '示范市体育中心田径场', 'XTJ05', 'XTJM', 'M', '十项全能100米', '甲组', '田径', '决赛', 3, '男子甲组十项全能100米', '十项全能', 100, 0, '', '', 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, '100米|跳远||铅球|  |跳高'),
  ('DEMO03', 29, 'XTJ', 6, 3, '第三单元', '2024-06-02', '上午', '09:00', '示范市体育中心田径场', 'XTJ06', 'XTJF', 'F', '200米', '甲组', '田径', '决赛', 8, '女子甲组200米', '', 200, 1, 'XTJ0299', '女子乙组200米决赛', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, ''),
  ('DEMO03', 29, 'XYY', 7, 1, '第一单元', '2024-06-01', '上午', '10:00', '示范市游泳馆', 'XYY07', 'XYYM', 'M', '200米自由泳', '乙组', '游泳', '预赛', 1, '男子乙组200米自由泳', '', 200, 0, '', '', 0, 1, 1, 0, 0, 0, 1, 0, 2, 0, 0, 0, ''),
  ('DEMO03', 29, 'XYY', 8, 2, '第二单元', '2024-06-01', '下午', '16:00', '示范市游泳馆', 'XYY08', 'XYYM', 'M', '50米蛙泳', '乙组', '游泳', '决赛', 8, '男子乙组50米蛙泳', '', 0, 0, '', '', 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, '');

insert into VRS_Onsite_Entry (OrgID, GameID, ScheduleID, ArrangeID, HeatNo, LaneNo, Delegation, AthleteNames, AthleteNumbers, CheckStatus, Result, ReactionTime, Point, Scores) values
  ('DEMO03', 29, 1, 1, 1, 1, '示范一中', '郭雨轩', '101', '已检', '11.15', '0.184', '', ''),
  ('DEMO03', 29, 1, 2, 1, 2, '示范二中', '罗若曦', '102', '已检', '10.89', '0.189', '', ''),
  ('DEMO03', 29, 1, 3, 1, 3, '东城体校', '孙佳琪', '103', '已检', '11.22', '0.132', '', ''),
  ('DEMO03', 29, 1, 4, 1, 4, '西城体校', '刘博文', '104', '已检', '11.45', '0.181', '', ''),
  ('DEMO03', 29, 1, 5, 1, 5, '南区少体校', '孙雨轩', '105', '已检', '11.80', '0.151', '', ''),
  ('DEMO03', 29, 1, 6, 1, 6, '北区少体校', '罗诗雨', '106', '已检', '11.64', '0.142', '', ''),
  ('DEMO03', 29, 1, 7, 2, 1, '示范三中', '高梓涵', '107', '', '', '', '', ''),
  ('DEMO03', 29, 1, 8, 2, 2, '开发区学校', '黄诗雨', '108', '', '', '', '', ''),
  ('DEMO03', 29, 1, 9, 2, 3, '示范一中', '朱一鸣', '109', '', '', '', '', ''),
  ('DEMO03', 29, 1, 10, 2, 4, '示范二中', '郭诗雨', '110', '', '', '', '', ''),
  ('DEMO03', 29, 1, 11, 2, 5, '东城体校', '吴嘉怡', '111', '', '', '', '', ''),
  ('DEMO03', 29, 1, 12, 2, 6, '西城体校', '何俊杰', '112', '', '', '', '', ''),
  ('DEMO03', 29, 2, 1, 1, 1, '示范一中', '朱明轩', '113', '', '', '', '', ''),
  ('DEMO03', 29, 2, 2, 1, 2, '示范二中', '何欣怡', '114', '', '', '', '', ''),
  ('DEMO03', 29, 2, 3, 1, 3, '东城体校', '吴若曦', '115', '', '', '', '', ''),
  ('DEMO03', 29, 2, 4, 1, 4, '西城体校', '马明轩', '116', '', '', '', '', ''),
  ('DEMO03', 29, 2, 5, 1, 5, '南区少体校', '胡思远', '117', '', '', '', '', ''),
  ('DEMO03', 29, 2, 6, 1, 6, '北区少体校', '孙欣怡', '118', '', '', '', '', ''),
  ('DEMO03', 29, 3, 1, 1, 1, '示范一中', '周欣怡', '119', '', '5.62', '', '', ''),
  ('DEMO03', 29, 3, 2, 1, 2, '示范二中', '徐雨轩', '120', '', '', '', '', ''),
  ('DEMO03', 29, 3, 3, 1, 3, '东城体校', '郭佳琪', '121', '', '', '', '', ''),
  ('DEMO03', 29, 3, 4, 1, 4, '西城体校', '杨诗雨', '122', '', '', '', '', ''),
  ('DEMO03', 29, 3, 5, 1, 5, '南区少体校', '朱博文', '123', '', '', '', '', ''),
  ('DEMO03', 29, 3, 6, 1, 6, '北区少体校', '吴欣怡', '124', '', '', '', '', ''),
  ('DEMO03', 29, 4, 1, 0, 0, '示范一中', '徐一鸣', '125', '', '', '', '', ''),
  ('DEMO03', 29, 4, 2, 0, 0, '示范二中', '周子豪', '126', '', '', '', '', ''),
  ('DEMO03', 29, 4, 3, 0, 0, '东城体校', '王佳琪', '127', '', '', '', '', ''),
  ('DEMO03', 29, 4, 4, 0, 0, '西城体校', '朱欣怡', '128', '', '', '', '', ''),
  ('DEMO03', 29, 4, 5, 0, 0, '南区少体校', '朱欣怡', '129', '', '', '', '', ''),
  ('DEMO03', 29, 4, 6, 0, 0, '北区少体校', '吴子豪', '130', '', '', '', '', ''),
  ('DEMO03', 29, 4, 7, 0, 0, '示范三中', '李浩然', '131', '', '', '', '', ''),
  ('DEMO03', 29, 4, 8, 0, 0, '开发区学校', '吴思远', '132', '', '', '', '', ''),
  ('DEMO03', 29, 5, 1, 1, 1, '示范一中', '王浩然', '133', '', '11.95', '', '831', '604|677|689|829|789'),
  ('DEMO03', 29, 5, 2, 1, 2, '示范二中', '黄雨轩', '134', '', '11.03', '', '749', '731|855|611|664|699'),
  ('DEMO03', 29, 5, 3, 1, 3, '东城体校', '刘梓涵', '135', '', '11.84', '', '865', '793|714|703|704|872'),
  ('DEMO03', 29, 5, 4, 1, 4, '西城体校', '黄天宇', '136', '', '11.23', '', '895', '600|659|893|729|761'),
  ('DEMO03', 29, 5, 5, 1, 5, '南区少体校', '黄诗雨', '137', '', '11.78', '', '714', '764|810|750|894|683'),
  ('DEMO03', 29, 5, 6, 1, 6, '北区少体校', '吴诗雨', '138', '', '11.67', '', '811', '626|793|810|855|613'),
  ('DEMO03', 29, 6, 1, 1, 1, '示范一中', '徐佳琪', '139', '', '', '', '', ''),
  ('DEMO03', 29, 6, 2, 1, 2, '示范二中', '陈欣怡', '140', '', '', '', '', ''),
  ('DEMO03', 29, 6, 3, 1, 3, '东城体校', '杨晨阳', '141', '', '', '', '', ''),
  ('DEMO03', 29, 6, 4, 1, 4, '西城体校', '罗明轩', '142', '', '', '', '', ''),
  ('DEMO03', 29, 6, 5, 1, 5, '南区少体校', '胡雨轩', '143', '', '', '', '', ''),
  ('DEMO03', 29, 6, 6, 1, 6, '北区少体校', '徐一鸣', '144', '', '', '', '', ''),
  ('DEMO03', 29, 6, 7, 1, 7, '示范三中', '林浩然', '145', '', '', '', '', ''),
  ('DEMO03', 29, 6, 8, 1, 8, '开发区学校', '高俊杰', '146', '', '', '', '', ''),
  ('DEMO03', 29, 7, 1, 1, 1, '示范一中', '马俊杰', '147', '', '', '', '', ''),
  ('DEMO03', 29, 7, 2, 1, 2, '示范二中', '高梓涵', '148', '', '', '', '', ''),
  ('DEMO03', 29, 7, 3, 1, 3, '东城体校', '何天宇', '149', '', '', '', '', ''),
  ('DEMO03', 29, 7, 4, 1, 4, '西城体校', '杨梓涵', '150', '', '', '', '', ''),
  ('DEMO03', 29, 7, 5, 1, 5, '南区少体校', '李博文', '151', '', '', '', '', ''),
  ('DEMO03', 29, 7, 6, 1, 6, '北区少体校', '李博文', '152', '', '', '', '', ''),
  ('DEMO03', 29, 7, 7, 1, 7, '示范三中', '吴浩然', '153', '', '', '', '', ''),
  ('DEMO03', 29, 7, 8, 2, 1, '开发区学校', '刘若曦', '154', '', '', '', '', ''),
  ('DEMO03', 29, 7, 9, 2, 2, '示范一中', '黄天宇', '155', '', '', '', '', ''),
  ('DEMO03', 29, 7, 10, 2, 3, '示范二中', '黄思远', '156', '', '', '', '', ''),
  ('DEMO03', 29, 7, 11, 2, 4, '东城体校', '赵梓涵', '157', '', '', '', '', ''),
  ('DEMO03', 29, 7, 12, 2, 5, '西城体校', '赵思远', '158', '', '', '', '', ''),
  ('DEMO03', 29, 7, 13, 2, 6, '南区少体校', '周天宇', '159', '', '', '', '', ''),
  ('DEMO03', 29, 7, 14, 2, 7, '北区少体校', '孙子豪', '160', '', '', '', '', ''),
  ('DEMO03', 29, 8, 1, 1, 1, '示范一中', '陈晨阳', '161', '', '31.57', '0.67', '', ''),
  ('DEMO03', 29, 8, 2, 1, 2, '示范二中', '朱俊杰', '162', '', '33.80', '0.68', '', ''),
  ('DEMO03', 29, 8, 3, 1, 3, '东城体校', '周天宇', '163', '', '31.96', '0.74', '', ''),
  ('DEMO03', 29, 8, 4, 1, 4, '西城体校', '吴一鸣', '164', '', '32.98', '0.65', '', ''),
  ('DEMO03', 29, 8, 5, 1, 5, '南区少体校', '马雨轩', '165', '', '32.97', '0.62', '', ''),
  ('DEMO03', 29, 8, 6, 1, 6, '北区少体校', '刘俊杰', '166', '', '31.61', '0.61', '', ''),
  ('DEMO03', 29, 8, 7, 1, 7, '示范三中', '周晨阳', '167', '', '33.30', '0.70', '', ''),
  ('DEMO03', 29, 8, 8, 1, 8, '开发区学校', '张若曦', '168', '', '32.90', '0.80', '', '');

insert into VRS_Onsite_Height (OrgID, GameID, ScheduleID, HeatNo, HeightNo, Height) values
  ('DEMO03', 29, 2, 1, 1, '1.5'), ('DEMO03', 29, 2, 1, 2, '1.55');
insert into VRS_Onsite_Trial (OrgID, GameID, ScheduleID, HeatNo, LaneNo, Kind, TrialKey, TrialNo, Result, Wind) values
  ('DEMO03', 29, 2, 1, 1, 1, 1, 1, 'O', ''), ('DEMO03', 29, 2, 1, 2, 1, 1, 1, 'X', ''), ('DEMO03', 29, 2, 1, 2, 1, 1, 2, 'O', ''),
  ('DEMO03', 29, 2, 1, 3, 1, 1, 1, 'O', ''), ('DEMO03', 29, 3, 1, 1, 2, 0, 1, '5.62', '+1.2'),
  ('DEMO03', 29, 3, 1, 2, 2, 0, 1, 'X', '+0.8');
insert into VRS_Onsite_Lap (OrgID, GameID, ScheduleID, HeatNo, LaneNo, LapNo, Result, Place) values
  ('DEMO03', 29, 7, 1, 1, 50, '28.41', '2'), ('DEMO03', 29, 7, 1, 2, 50, '28.05', '1');
insert into VRS_Onsite_Wind (OrgID, GameID, ScheduleID, HeatNo, Wind) values ('DEMO03', 29, 1, 1, '+0.6');

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) values
  ('DEMO03', 29, 'XTJ', 'XTJM', '甲组', 'M', 1), ('DEMO03', 29, 'XTJ', 'XTJF', '甲组', 'F', 2),
  ('DEMO03', 29, 'XYY', 'XYYM', '乙组', 'M', 3);
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo, EventClassNo) values
  ('DEMO03', 29, 'XTJ', 'XTJ01', 'XTJM', '100米', '1', 1, '1'), ('DEMO03', 29, 'XTJ', 'XTJ02', 'XTJF', '跳高', '2', 1, '1'),
  ('DEMO03', 29, 'XTJ', 'XTJ03', 'XTJF', '跳远', '2', 1, '1'), ('DEMO03', 29, 'XTJ', 'XTJ04', 'XTJM', '十项全能', '3', 1, '1'),
  ('DEMO03', 29, 'XTJ', 'XTJ05', 'XTJF', '200米', '1', 1, '1'), ('DEMO03', 29, 'XYY', 'XYY01', 'XYYM', '200米自由泳', '1', 1, '1'),
  ('DEMO03', 29, 'XYY', 'XYY02', 'XYYM', '50米蛙泳', '1', 1, '1');
