-- Demo rows of the on-site results page: one demo game with the sports 田径
-- and 游泳, its schedule items of every node kind, the athletes of each item
-- with their heats, lanes, check-in and results, and the stored laps,
-- heights, trials and winds the page's writes add to; the fourth match holds
-- the items of the result notices: a relay, long jumps of six and of three
-- trials, a high jump of twelve heights and all-rounds of three and ten events.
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
  AllroundEvents text default '', TrialCount integer default 0,
  primary key (OrgID, GameID, ScheduleID)
);
create table if not exists VRS_Onsite_Entry (
  OrgID text not null, GameID integer not null, ScheduleID integer not null, ArrangeID integer not null,
  HeatNo integer default 0, LaneNo integer default 0, Delegation text, AthleteNames text, AthleteNumbers text,
  CheckStatus text default '', CheckTime text default '', Result text default '', ReactionTime text default '',
  Point text default '', Scores text default '', Results text default '', Remark text default '',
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

insert into VRS_Onsite_Schedule (OrgID, GameID, SportID, ScheduleID, MatchID, MatchName, GameDate, Session, StartTime, Venue, EventID, GroupID, Gender, EventName, GroupName, SportEnroll, Round, RoundNo, EventTitle, EventClass, EventDistance, IsMerged, MergedEventID, MergedEventTitle, NeedPlan, NeedCheck, NeedLap, IsHeight, IsDistance, IsAllround, ArrangeStatus, ResultStatus, HeatCounts, PlaceCounts, ResultCounts, ResultPublished, AllroundEvents, TrialCount) values
  ('DEMO03', 29, 'XTJ', 9, 4, '第四单元', '2024-06-02', '下午', '14:00', '示范市体育中心田径场', 'XTJ09', 'XTJM', 'M', '4×100米接力', '甲组', '田径', '决赛', 8, '男子甲组4×100米接力', '', 400, 0, '', '', 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, '', 0),
  ('DEMO03', 29, 'XTJ', 10, 4, '第四单元', '2024-06-02', '下午', '14:30', '示范市体育中心田径场', 'XTJ10', 'XTJM', 'M', '跳远', '甲组', '田径', '决赛', 8, '男子甲组跳远', '', 0, 0, '', '', 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, '', 6),
  ('DEMO03', 29, 'XTJ', 11, 4, '第四单元', '2024-06-02', '下午', '15:00', '示范市体育中心田径场', 'XTJ11', 'XTJM', 'M', '三级跳远', '甲组', '田径', '决赛', 8, '男子甲组三级跳远', '', 0, 0, '', '', 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, '', 3),
  ('DEMO03', 29, 'XTJ', 12, 4, '第四单元', '2024-06-02', '下午', '15:30', '示范市体育中心田径场', 'XTJ12', 'XTJM', 'M', '跳高', '甲组', '田径', '决赛', 8, '男子甲组跳高', '', 0, 0, '', '', 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, '', 0),
  ('DEMO03', 29, 'XTJ', 13, 4, '第四单元', '2024-06-02', '下午', '16:00', '示范市体育中心田径场', 'XTJ13', 'XTJF', 'F', '三项全能100米', '甲组', '田径', '决赛', 8, '女子甲组三项全能100米', '三项全能', 100, 0, '', '', 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, '100米|跳远|铅球', 0),
  ('DEMO03', 29, 'XTJ', 14, 4, '第四单元', '2024-06-02', '下午', '16:30', '示范市体育中心田径场', 'XTJ14', 'XTJM', 'M', '十项全能1500米', '甲组', '田径', '决赛', 8, '男子甲组十项全能1500米', '十项全能', 1500, 0, '', '', 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, '100米|跳远|铅球|跳高|400米|110米栏|铁饼|撑竿跳高|标枪|1500米', 0);
insert into VRS_Onsite_Entry (OrgID, GameID, ScheduleID, ArrangeID, HeatNo, LaneNo, Delegation, AthleteNames, AthleteNumbers, CheckStatus, Result, ReactionTime, Point, Scores, Results) values
  ('DEMO03', 29, 9, 1, 1, 3, '示范一中', '郭雨轩/罗若曦/孙佳琪/刘博文', '201/202/203/204', '已检', '42.15', '0.140', '', '', ''),
  ('DEMO03', 29, 9, 2, 1, 4, '示范二中', '孙雨轩/罗诗雨/高梓涵/黄诗雨', '205/206/207/208', '已检', '41.88', '0.141', '', '', ''),
  ('DEMO03', 29, 9, 3, 1, 5, '东城体校', '朱一鸣/郭诗雨/吴嘉怡/何俊杰', '209/210/211/212', '已检', '43.02', '0.142', '', '', ''),
  ('DEMO03', 29, 9, 4, 1, 6, '西城体校', '朱明轩/何欣怡/吴若曦/马明轩', '213/214/215/216', '已检', '42.60', '0.143', '', '', ''),
  ('DEMO03', 29, 9, 5, 1, 7, '南区少体校', '胡思远/孙欣怡/周欣怡/徐雨轩', '217/218/219/220', '已检', 'DNS', '', '', '', ''),
  ('DEMO03', 29, 9, 6, 1, 8, '北区少体校', '郭佳琪/杨诗雨/朱博文/吴欣怡', '221/222/223/224', '已检', '', '', '', '', ''),
  ('DEMO03', 29, 10, 1, 1, 1, '示范一中', '朱一鸣', '400', '已检', '6.84', '', '', '', ''),
  ('DEMO03', 29, 10, 2, 1, 2, '示范二中', '郭诗雨', '401', '已检', '6.90', '', '', '', ''),
  ('DEMO03', 29, 10, 3, 1, 3, '东城体校', '吴嘉怡', '402', '已检', '6.48', '', '', '', ''),
  ('DEMO03', 29, 10, 4, 1, 4, '西城体校', '何俊杰', '403', '已检', '6.94', '', '', '', ''),
  ('DEMO03', 29, 10, 5, 1, 5, '南区少体校', '朱明轩', '404', '已检', '6.92', '', '', '', ''),
  ('DEMO03', 29, 11, 1, 1, 1, '示范一中', '朱一鸣', '410', '已检', '13.69', '', '', '', ''),
  ('DEMO03', 29, 11, 2, 1, 2, '示范二中', '郭诗雨', '411', '已检', '13.99', '', '', '', ''),
  ('DEMO03', 29, 11, 3, 1, 3, '东城体校', '吴嘉怡', '412', '已检', '13.73', '', '', '', ''),
  ('DEMO03', 29, 11, 4, 1, 4, '西城体校', '何俊杰', '413', '已检', '13.75', '', '', '', ''),
  ('DEMO03', 29, 11, 5, 1, 5, '南区少体校', '朱明轩', '414', '已检', '13.95', '', '', '', ''),
  ('DEMO03', 29, 12, 1, 1, 1, '示范一中', '胡思远', '500', '已检', '2.10', '', '', '', ''),
  ('DEMO03', 29, 12, 2, 1, 2, '示范二中', '孙欣怡', '501', '已检', '2.00', '', '', '', ''),
  ('DEMO03', 29, 12, 3, 1, 3, '东城体校', '周欣怡', '502', '已检', '1.95', '', '', '', ''),
  ('DEMO03', 29, 12, 4, 1, 4, '西城体校', '徐雨轩', '503', '已检', '1.85', '', '', '', ''),
  ('DEMO03', 29, 13, 1, 1, 1, '示范一中', '郭佳琪', '730', '已检', '12.10', '', '2649', '900|883|866', '12.10|6.30|7.60'),
  ('DEMO03', 29, 13, 2, 1, 2, '示范二中', '杨诗雨', '731', '已检', '12.33', '', '2514', '855|838|821', '12.33|7.60|8.90'),
  ('DEMO03', 29, 13, 3, 1, 3, '东城体校', '朱博文', '732', '已检', '12.56', '', '2379', '810|793|776', '12.56|8.90|10.20'),
  ('DEMO03', 29, 13, 4, 1, 4, '西城体校', '吴欣怡', '733', '已检', '12.79', '', '2244', '765|748|731', '12.79|10.20|11.50'),
  ('DEMO03', 29, 13, 5, 1, 5, '南区少体校', '徐一鸣', '734', '已检', '13.02', '', '2109', '720|703|686', '13.02|11.50|12.80'),
  ('DEMO03', 29, 14, 1, 1, 1, '示范一中', '郭佳琪', '740', '已检', '4:30.00', '', '8715', '900|883|866|849|892|875|858|841|884|867', '12.10|6.30|7.60|8.90|10.20|11.50|12.80|5.00|6.30|4:30.00'),
  ('DEMO03', 29, 14, 2, 1, 2, '示范二中', '杨诗雨', '741', '已检', '4:33.07', '', '8265', '855|838|821|804|847|830|813|796|839|822', '12.33|7.60|8.90|10.20|11.50|12.80|5.00|6.30|7.60|4:33.07'),
  ('DEMO03', 29, 14, 3, 1, 3, '东城体校', '朱博文', '742', '已检', '4:36.14', '', '7815', '810|793|776|759|802|785|768|751|794|777', '12.56|8.90|10.20|11.50|12.80|5.00|6.30|7.60|8.90|4:36.14'),
  ('DEMO03', 29, 14, 4, 1, 4, '西城体校', '吴欣怡', '743', '已检', '4:39.21', '', '7365', '765|748|731|714|757|740|723|706|749|732', '12.79|10.20|11.50|12.80|5.00|6.30|7.60|8.90|10.20|4:39.21'),
  ('DEMO03', 29, 14, 5, 1, 5, '南区少体校', '徐一鸣', '744', '已检', '4:42.28', '', '6915', '720|703|686|669|712|695|678|661|704|687', '13.02|11.50|12.80|5.00|6.30|7.60|8.90|10.20|11.50|4:42.28');
insert into VRS_Onsite_Height (OrgID, GameID, ScheduleID, HeatNo, HeightNo, Height) values
  ('DEMO03', 29, 12, 1, 1, '1.60'), ('DEMO03', 29, 12, 1, 2, '1.65'), ('DEMO03', 29, 12, 1, 3, '1.70'), ('DEMO03', 29, 12, 1, 4, '1.75'),
  ('DEMO03', 29, 12, 1, 5, '1.80'), ('DEMO03', 29, 12, 1, 6, '1.85'), ('DEMO03', 29, 12, 1, 7, '1.90'), ('DEMO03', 29, 12, 1, 8, '1.95'),
  ('DEMO03', 29, 12, 1, 9, '2.00'), ('DEMO03', 29, 12, 1, 10, '2.05'), ('DEMO03', 29, 12, 1, 11, '2.10'), ('DEMO03', 29, 12, 1, 12, '2.15');
insert into VRS_Onsite_Trial (OrgID, GameID, ScheduleID, HeatNo, LaneNo, Kind, TrialKey, TrialNo, Result, Wind) values
  ('DEMO03', 29, 10, 1, 1, 2, 0, 1, '6.61', '-0.6'),
  ('DEMO03', 29, 10, 1, 1, 2, 0, 2, '6.70', '-1.2'),
  ('DEMO03', 29, 10, 1, 1, 2, 0, 3, '6.29', '+1.9'),
  ('DEMO03', 29, 10, 1, 1, 2, 0, 4, 'X', '-0.9'),
  ('DEMO03', 29, 10, 1, 1, 2, 0, 5, '6.66', '-1.2'),
  ('DEMO03', 29, 10, 1, 1, 2, 0, 6, '6.84', '-0.2'),
  ('DEMO03', 29, 10, 1, 2, 2, 0, 1, '6.24', '-1.0'),
  ('DEMO03', 29, 10, 1, 2, 2, 0, 2, '6.75', '+1.1'),
  ('DEMO03', 29, 10, 1, 2, 2, 0, 3, 'X', '-1.1'),
  ('DEMO03', 29, 10, 1, 2, 2, 0, 4, '6.50', '-1.0'),
  ('DEMO03', 29, 10, 1, 2, 2, 0, 5, '6.90', '+1.2'),
  ('DEMO03', 29, 10, 1, 2, 2, 0, 6, '6.27', '-0.8'),
  ('DEMO03', 29, 10, 1, 3, 2, 0, 1, '6.48', '-1.2'),
  ('DEMO03', 29, 10, 1, 3, 2, 0, 2, 'X', '+1.0'),
  ('DEMO03', 29, 10, 1, 3, 2, 0, 3, '6.26', '-0.1'),
  ('DEMO03', 29, 10, 1, 3, 2, 0, 4, '6.25', '+2.0'),
  ('DEMO03', 29, 10, 1, 3, 2, 0, 5, '6.37', '+0.3'),
  ('DEMO03', 29, 10, 1, 3, 2, 0, 6, 'X', '+1.1'),
  ('DEMO03', 29, 10, 1, 4, 2, 0, 1, 'X', '-0.6'),
  ('DEMO03', 29, 10, 1, 4, 2, 0, 2, '6.89', '-0.8'),
  ('DEMO03', 29, 10, 1, 4, 2, 0, 3, '6.93', '+0.4'),
  ('DEMO03', 29, 10, 1, 4, 2, 0, 4, '6.91', '-0.4'),
  ('DEMO03', 29, 10, 1, 4, 2, 0, 5, 'X', '-0.9'),
  ('DEMO03', 29, 10, 1, 4, 2, 0, 6, '6.94', '-0.3'),
  ('DEMO03', 29, 10, 1, 5, 2, 0, 1, '6.67', '-0.9'),
  ('DEMO03', 29, 10, 1, 5, 2, 0, 2, '6.90', '-1.1'),
  ('DEMO03', 29, 10, 1, 5, 2, 0, 3, '6.92', '-1.2'),
  ('DEMO03', 29, 10, 1, 5, 2, 0, 4, 'X', '-0.2'),
  ('DEMO03', 29, 10, 1, 5, 2, 0, 5, '6.83', '+1.9'),
  ('DEMO03', 29, 10, 1, 5, 2, 0, 6, '6.74', '+0.5'),
  ('DEMO03', 29, 11, 1, 1, 2, 0, 1, '13.69', '+1.4'),
  ('DEMO03', 29, 11, 1, 1, 2, 0, 2, '13.56', '+0.4'),
  ('DEMO03', 29, 11, 1, 1, 2, 0, 3, '13.41', '-0.4'),
  ('DEMO03', 29, 11, 1, 2, 2, 0, 1, '13.99', '+0.0'),
  ('DEMO03', 29, 11, 1, 2, 2, 0, 2, '13.20', '+0.4'),
  ('DEMO03', 29, 11, 1, 2, 2, 0, 3, 'X', '+1.8'),
  ('DEMO03', 29, 11, 1, 3, 2, 0, 1, '13.73', '+0.6'),
  ('DEMO03', 29, 11, 1, 3, 2, 0, 2, 'X', '+1.3'),
  ('DEMO03', 29, 11, 1, 3, 2, 0, 3, '13.46', '-1.1'),
  ('DEMO03', 29, 11, 1, 4, 2, 0, 1, 'X', '-0.8'),
  ('DEMO03', 29, 11, 1, 4, 2, 0, 2, '13.75', '+1.1'),
  ('DEMO03', 29, 11, 1, 4, 2, 0, 3, '13.31', '+0.6'),
  ('DEMO03', 29, 11, 1, 5, 2, 0, 1, '13.29', '+1.6'),
  ('DEMO03', 29, 11, 1, 5, 2, 0, 2, '13.63', '-1.3'),
  ('DEMO03', 29, 11, 1, 5, 2, 0, 3, '13.95', '-1.1'),
  ('DEMO03', 29, 12, 1, 1, 1, 1, 1, '-', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 2, 1, '-', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 3, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 3, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 4, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 5, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 6, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 6, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 7, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 8, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 9, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 9, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 10, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 11, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 12, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 12, 2, 'X', ''),
  ('DEMO03', 29, 12, 1, 1, 1, 12, 3, 'X', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 1, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 2, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 2, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 3, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 4, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 5, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 5, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 6, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 7, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 8, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 8, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 9, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 10, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 10, 2, 'X', ''),
  ('DEMO03', 29, 12, 1, 2, 1, 10, 3, 'X', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 1, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 1, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 2, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 3, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 4, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 4, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 5, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 6, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 7, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 7, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 8, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 9, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 9, 2, 'X', ''),
  ('DEMO03', 29, 12, 1, 3, 1, 9, 3, 'X', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 1, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 2, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 3, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 3, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 4, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 5, 1, 'O', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 6, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 6, 2, 'O', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 7, 1, 'X', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 7, 2, 'X', ''),
  ('DEMO03', 29, 12, 1, 4, 1, 7, 3, 'X', '');
insert into VRS_Onsite_Wind (OrgID, GameID, ScheduleID, HeatNo, Wind) values ('DEMO03', 29, 9, 1, '-0.3');
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) values
  ('DEMO03', 29, 'XTJ', 'XTJM', '甲组', 'M', 1), ('DEMO03', 29, 'XTJ', 'XTJF', '甲组', 'F', 2),
  ('DEMO03', 29, 'XYY', 'XYYM', '乙组', 'M', 3);
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo, EventClassNo) values
  ('DEMO03', 29, 'XTJ', 'XTJ01', 'XTJM', '100米', '1', 1, '1'), ('DEMO03', 29, 'XTJ', 'XTJ02', 'XTJF', '跳高', '0', 1, '4'),
  ('DEMO03', 29, 'XTJ', 'XTJ03', 'XTJF', '跳远', '0', 1, '4'), ('DEMO03', 29, 'XTJ', 'XTJ04', 'XTJM', '十项全能', '3', 1, '1'),
  ('DEMO03', 29, 'XTJ', 'XTJ05', 'XTJF', '200米', '1', 1, '1'), ('DEMO03', 29, 'XYY', 'XYY01', 'XYYM', '200米自由泳', '1', 1, '1'),
  ('DEMO03', 29, 'XYY', 'XYY02', 'XYYM', '50米蛙泳', '1', 1, '1');
-- A swimmer entered without a delegation, with no result yet.
insert into VRS_Onsite_Entry (OrgID, GameID, ScheduleID, ArrangeID, HeatNo, LaneNo, Delegation, AthleteNames, AthleteNumbers, CheckStatus, Result, ReactionTime, Point, Scores) values
  ('DEMO03', 29, 7, 15, 2, 8, '', '林子涵', '175', '', '', '', '', '');
