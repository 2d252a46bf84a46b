-- Demo rows of the athlete page's competition-result tab: the columns the
-- result list reads, results of the sports school's athletes in both stores,
-- their coaches and teams, and outside results recorded under another
-- record of the same identity number.
alter table IRS_GameResult_Athlete add column IDCardNo text default '';
alter table School_Result_Game add column GameGroup text default '';
alter table School_Result_Game add column TeamID text default '';
alter table School_Result_Game_Master add column schoolid text default '';
update School_Result_Game_Master set schoolid = 'SCH01';
update IRS_GameResult_Athlete set IDCardNo = ifnull((select t.IDCardNo from tbAthlete_Info t
  where t.OrgID = IRS_GameResult_Athlete.OrgID and t.fGlid = IRS_GameResult_Athlete.AthleteID), '');

create table if not exists School_Info_Team (schoolID text not null, TeamID text not null, TeamName text);
insert into School_Info_Team (schoolID, TeamID, TeamName) values
  ('SCH01', 'T01', '田径队'), ('SCH01', 'T02', '游泳队'), ('SCH01', 'T03', '乒乓球队'), ('SCH01', 'T04', '篮球队');
update School_Result_Game set TeamID = 'T01' where SchoolID = 'SCH01' and id = 4801;
update School_Result_Game set TeamID = 'T02', GameGroup = '女子' where SchoolID = 'SCH01' and id = 4802;

-- The school's own results: 蒋诗涵 (A00003, table tennis) and 彭紫萱 (A00006, basketball).
insert into School_Result_Game (SchoolID, AthleteID, id, gameDate, gameClass, gameName, GameGroup, eventname,
  gameresult, gamerank, GameAddr, RecordType, Ismain, Remark, TeamID) values
  ('SCH01', 'A00003', 5201, '2024-05-18', '省级锦标赛', '示范省青少年乒乓球锦标赛', '女子甲组', '单打', '4:1', '3',
   '示范省体育馆', '', '1', '', 'T03'),
  ('SCH01', 'A00003', 5202, '2023-11-04', '市运会', '示范市第五届运动会', '女子乙组', '双打', '', '1', '示范市体育中心',
   '', '0', '与队友搭档', 'T03'),
  ('SCH01', 'A00006', 5203, '2024-07-20', '省运会', '示范省第十一届运动会', '男子甲组', '团体', '', '2', '示范省',
   '', '1', '', 'T04');
insert into School_Result_Game_Master (schoolid, id, masterid) values
  ('SCH01', 5201, 'S0104'), ('SCH01', 5201, 'S0002'), ('SCH01', 5202, 'S0104'), ('SCH01', 5203, 'S0002');

-- The platform's results of the school: its own (type 0), an outside one not
-- linked (type 1), and outside ones under A00003's second record B00003 of the
-- same identity number, linked (2) and not (1).
insert into IRS_GameResult_Athlete (OrgID, SchoolID, AthleteID, Type, EnrollYear, gameClass, gameName, SportName,
  ResultID, GameGroup, EventName, gameDate, gameResult, gameRank, gameAddr, RecordType, Ismain, Remark, IDCardNo)
values
  ('DEMO01', 'SCH01', 'A00003', 0, '2024', '省级锦标赛', '示范省青少年乒乓球锦标赛', '乒乓球', 5301, '女子甲组', '单打',
   '2024-05-18', '4:1', '3', '示范省体育馆', '', '1', '', '110101200804220003'),
  ('DEMO01', 'SCH01', 'A00006', 1, '2024', '全国锦标赛', '全国青少年篮球锦标赛', '篮球', 5302, '男子U16', '团体',
   '2024-08-10', '', '6', '北京', '', '0', '', '110101201108120011'),
  ('DEMO01', 'SCH02', 'B00003', 2, '2023', '全国锦标赛', '全国青少年乒乓球锦标赛', '乒乓球', 5303, '女子乙组',
   '单打', '2023-07-22', '', '2', '石家庄', '', '1', '代表原注册单位', '110101200804220003'),
  ('DEMO01', 'SCH02', 'B00003', 1, '2022', '全国冠军赛', '全国少年乒乓球冠军赛', '乒乓球', 5304, '女子丙组', '单打',
   '2022-08-15', '', '5', '上海', '', '0', '', '110101200804220003');
insert into IRS_GameResult_Athlete_Coach (OrgID, ResultID, StaffID) values
  ('DEMO01', 5301, 'S0104'), ('DEMO01', 5302, 'S0002'), ('DEMO01', 5303, 'S0104');
