-- Demo rows of the personal papers (records).
-- The columns the trainee list and the result lists read.
alter table tbAthlete_Info_School add column boneage text default '';
alter table IRS_Result_RankList add column GroupID text default '';
alter table School_Result_Game add column id integer;
alter table School_Result_Game add column eventname text default '';
alter table School_Result_Game add column gameresult text default '';
alter table School_Result_Game add column gamerank text default '';
alter table School_Result_Game add column GameAddr text default '';
alter table School_Result_Game add column RecordType text default '';
alter table School_Result_Game add column Ismain text default '';
alter table School_Result_Game add column Remark text default '';
create table if not exists School_Result_Game_Master (id integer, masterid text);
alter table IRS_GameResult_Athlete add column ResultID integer;
alter table IRS_GameResult_Athlete add column GameGroup text default '';
alter table IRS_GameResult_Athlete add column EventName text default '';
alter table IRS_GameResult_Athlete add column gameDate text default '';
alter table IRS_GameResult_Athlete add column gameResult text default '';
alter table IRS_GameResult_Athlete add column gameRank text default '';
alter table IRS_GameResult_Athlete add column gameAddr text default '';
alter table IRS_GameResult_Athlete add column RecordType text default '';
alter table IRS_GameResult_Athlete add column Ismain text default '';
alter table IRS_GameResult_Athlete add column Remark text default '';
create table if not exists IRS_GameResult_Athlete_Coach (OrgID text not null, ResultID integer, StaffID text);

-- Coach S0101 trains three sports-school athletes: 汪昊 since he joined the
-- school in 2022 (his one period with this coach: the earlier one the
-- register's seed gave him goes), and the two he passed on, whose periods the
-- staff reports' seed holds.
delete from Info_Athlete_Staff where OrgID = 'DEMO01' and AthleteID = 'A00012' and StaffID = 'S0101';
insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, StartDate, EndDate, RelationType)
values
  (4801, 'DEMO01', 'A00012', 'S0101', 1, 1, '2022-09-01', '2025-08-31', 23);
update tbAthlete_Info set fSG = '168', fTZ = '55', fXRXSJ = '2022-09-01', fcxsj = '2022-09-01' where OrgID = 'DEMO01' and fGlid = 'A00012';
update tbAthlete_Info set fSG = '162', fTZ = '50', fXRXSJ = '2021-09-01' where OrgID = 'DEMO01' and fGlid = 'A00003';
update tbAthlete_Info set fSG = '171', fTZ = '60', fXRXSJ = '2021-03-01' where OrgID = 'DEMO01' and fGlid = 'A00006';
update tbAthlete_Info_School set boneage = '14.2', FromCounty = '示范县体育局', fromUnitMaster = '陈老师'
where OrgID = 'DEMO01' and AthleteID in ('A00003', 'A00006');
insert into tbAthlete_Info_School (OrgID, AthleteID, feedtime, feedunit, FeedType, boneage, FromCounty, fromUnit,
  fromUnitMaster)
values ('DEMO01', 'A00012', '', '', '', '13.5', '东湖镇', '示范市第一中学', '王老师');

-- The sports school's own results: one of a trainee, one whose master is the coach.
insert into School_Result_Game (SchoolID, AthleteID, gameDate, gameClass, gameName, id, eventname, gameresult,
  gamerank, GameAddr, RecordType, Ismain, Remark) values
  ('SCH01', 'A00012', '2024-04-20', '市级', '示范市青少年田径分站赛', 4801, '男子100米', '11.32', '1', '示范市',
   '', '是', ''),
  ('SCH01', 'A00009', '2023-10-08', '省级', '示范省青少年游泳锦标赛', 4802, '女子50米自由泳', '28.90', '3',
   '示范省', '', '', '');
insert into School_Result_Game_Master (id, masterid) values (4801, 'S0102'), (4802, 'S0101');

-- Published results: one of a trainee, one credited to the coach alone.
insert into IRS_GameResult_Athlete (OrgID, SchoolID, AthleteID, Type, EnrollYear, gameClass, gameName, SportName,
  ResultID, GameGroup, EventName, gameDate, gameResult, gameRank, gameAddr, RecordType, Ismain, Remark) values
  ('DEMO01', 'SCH01', 'A00006', 2, '2024', '省级', '示范省青少年田径锦标赛', '田径', 4801, '甲组', '跳远',
   '2024-07-12', '6.85', '2', '示范省', '', '是', ''),
  ('DEMO01', 'SCH01', 'A00003', 2, '2023', '全国', '全国青少年乒乓球锦标赛', '乒乓球', 4802, '乙组', '单打',
   '2023-08-03', '', '5', '北京', '', '', '');
insert into IRS_GameResult_Athlete_Coach (OrgID, ResultID, StaffID) values ('DEMO01', 4802, 'S0101');

-- Game records of athlete A00012 (a sports-school athlete): entries in two years and results.
insert into Info_Games (OrgID, GameID, GameName, GameType, EnrollYear, Status) values
  ('DEMO01', 4801, '示范市青少年田径锦标赛', '锦标赛', '2024', 1),
  ('DEMO01', 4802, '示范市中学生田径运动会', '运动会', '2023', 1);
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values
  ('DEMO01', 4801, 'TJ', '田径', '田径'),
  ('DEMO01', 4802, 'TJ', '田径', '田径');
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender) values
  ('DEMO01', 4801, 'TJ', 'G1', '甲组', 'M'),
  ('DEMO01', 4801, 'TJ', 'G2', '接力组', ''),
  ('DEMO01', 4802, 'TJ', 'G1', '初中组', 'M');
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo) values
  ('DEMO01', 4801, 'TJ', 'E01', 'G1', '100米', '1'),
  ('DEMO01', 4801, 'TJ', 'E02', 'G1', '跳远', '1'),
  ('DEMO01', 4801, 'TJ', 'E03', 'G2', '4×100米接力', '4'),
  ('DEMO01', 4802, 'TJ', 'E01', 'G1', '200米', '1');
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShortName) values
  ('DEMO01', 4801, 'D01', '示范市体育运动学校', '示范市体育运动学校', '市体校'),
  ('DEMO01', 4802, 'D01', '示范市体育运动学校', '示范市体育运动学校', '市体校');
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, EnrollID, DelegationID, GroupID,
  SchoolGrade, Height, Weight, ShirtNo, Position, HitNo, IsGoalKeeper) values
  ('DEMO01', 4801, 'TJ', 'A00012', '汪昊', '男', 'R4801', 'D01', 'G1', '初三', '168', '55', '12 ', '领跑', '', 0),
  ('DEMO01', 4802, 'TJ', 'A00012', '汪昊', '男', 'R4802', 'D01', 'G1', '初二', '165', '52', '', '', '', 0);
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  IsReserved, IsTeamMember, SportEnroll, SavedTime) values
  ('DEMO01', 4801, 'TJ', 'E01', '1', 'A00012', 'G1', 'D01', '0', '0', '田径', '2024-05-06 09:30:00'),
  ('DEMO01', 4801, 'TJ', 'E02', '1', 'A00012', 'G1', 'D01', '0', '0', '田径', '2024-05-06 09:31:00'),
  ('DEMO01', 4801, 'TJ', 'E03', '1', 'A00012', 'G2', 'D01', '-1', '1', '田径', '2024-05-06 09:32:00'),
  ('DEMO01', 4802, 'TJ', 'E01', '1', 'A00012', 'G1', 'D01', '0', '0', '田径', '2023-05-02 14:00:00');
insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, DelegationID, Place, Score,
  Result, RecordType, Medals, MedalType, GameDate, GroupID) values
  ('DEMO01', 4801, 'TJ', 'E01', 1, 1, 'D01', 1, 9, '11.28', '破市纪录', 1, 1, '2024-06-15', 'G1'),
  ('DEMO01', 4801, 'TJ', 'E02', 1, 3, 'D01', 3, 6, '6.40', '', 1, 3, '2024-06-16', 'G1'),
  ('DEMO01', 4802, 'TJ', 'E01', 1, 5, 'D01', 5, 4, '24.10', '', 0, 0, '2023-06-02', 'G1');
insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, RegistrationID, Name,
  DelegationID) values
  ('DEMO01', 4801, 'TJ', 'E01', 1, 1, 'A00012', '汪昊', 'D01'),
  ('DEMO01', 4801, 'TJ', 'E02', 1, 3, 'A00012', '汪昊', 'D01'),
  ('DEMO01', 4802, 'TJ', 'E01', 1, 5, 'A00012', '汪昊', 'D01');

-- Judge S0302 (a score row) gets duties; judge S0003 has no score row.
insert into Info_Judge_Resume (OrgID, StaffID, GameName, SportEnroll, DutyDays, DutyScore, Score, EnrollYear,
  GameClassID, DutyID, DutyStartDate, DutyEndDate) values
  ('DEMO01', 'S0302', '示范市青少年游泳锦标赛', '游泳', '2', '1.5', '3', '2024', 3, 3, '2024-07-01', '2024-07-02'),
  ('DEMO01', 'S0302', '示范省游泳冠军赛', '游泳', '3', '2', '6', '2023', 2, 3, '2023-08-10', '2023-08-12');
insert into Info_Judge_Score_EnrollYear (OrgID, SportEnroll, StaffID, EnrollYear, Score, Sport, EnrollStatus) values
  ('DEMO01', '游泳', 'S0302', '2024', '3', '游泳', 4),
  ('DEMO01', '游泳', 'S0302', '2023', '6', '游泳', 4);
