-- Demo rows of the candidate query.

-- Columns the athlete list statement reads that the register lacks so far.
create table if not exists tbAthlete_Idcard (
  fglid text, fhm text, fqfjg text, fyxqx text, fzz text, fmz text default '', fxb text default ''
);

-- Earlier games of the candidate kinds: the provincial games of 2025 (11),
-- the championships of 2025 (12) and the champion contest of 2024 (13).
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, Status) values
  ('DEMO01', 9101, '第十届省运会', '11', '省体育中心', 'SYH2025', '2025', 1),
  ('DEMO01', 9102, '2025年省田径锦标赛', '12', '省体育中心', 'SJB2025', '2025', 1),
  ('DEMO01', 9103, '2024年省田径冠军赛', '13', '省体育中心', 'SGJ2024', '2024', 1);
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll) values
  ('DEMO01', 9101, 'TJ', '田径', '田径'), ('DEMO01', 9102, 'TJ', '田径', '田径'), ('DEMO01', 9103, 'TJ', '田径', '田径');
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender) values
  ('DEMO01', 9101, 'TJ', 'A', '男子甲组', '男'), ('DEMO01', 9101, 'TJ', 'B', '男子乙组', '男'),
  ('DEMO01', 9102, 'TJ', 'A', '男子甲组', '男'), ('DEMO01', 9102, 'TJ', 'B', '男子乙组', '男'),
  ('DEMO01', 9103, 'TJ', 'A', '男子甲组', '男'), ('DEMO01', 9103, 'TJ', 'B', '男子乙组', '男');
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName) values
  ('DEMO01', 9101, 'TJ', 'TJ01', 'A', '男子甲组100米'), ('DEMO01', 9101, 'TJ', 'TJ02', 'A', '男子甲组4x100米接力'),
  ('DEMO01', 9102, 'TJ', 'TJ01', 'A', '男子甲组100米'), ('DEMO01', 9102, 'TJ', 'TJ03', 'B', '男子乙组跳远'),
  ('DEMO01', 9103, 'TJ', 'TJ03', 'B', '男子乙组跳远');

-- Published rank lists: places 1 to 12 of the demo's athletics athletes.
insert into IRS_Result_RankList (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, DelegationID, Place, Result) values
  ('DEMO01', 9101, 'TJ', 'TJ01', 1, 1, '', 1, '10.81'), ('DEMO01', 9101, 'TJ', 'TJ01', 1, 2, '', 2, '10.95'),
  ('DEMO01', 9101, 'TJ', 'TJ01', 1, 3, '', 7, '11.40'), ('DEMO01', 9101, 'TJ', 'TJ02', 2, 1, '', 1, '41.20'),
  ('DEMO01', 9102, 'TJ', 'TJ01', 1, 1, '', 3, '10.99'), ('DEMO01', 9102, 'TJ', 'TJ03', 3, 1, '', 12, '5.80'),
  ('DEMO01', 9103, 'TJ', 'TJ03', 3, 1, '', 2, '6.41');
insert into IRS_Result_RankList_Athlete (OrgID, GameID, SportID, EventID, Arrange_No, RankNo, RegistrationID, Name,
  DelegationID) values
  ('DEMO01', 9101, 'TJ', 'TJ01', 1, 1, 'P0004', '薛俊宇', ''), ('DEMO01', 9101, 'TJ', 'TJ01', 1, 2, 'P0024', '姚泽宇', ''),
  ('DEMO01', 9101, 'TJ', 'TJ01', 1, 3, 'P0044', '徐诚', ''), ('DEMO01', 9101, 'TJ', 'TJ02', 2, 1, 'P0032', '杨弘文', ''),
  ('DEMO01', 9102, 'TJ', 'TJ01', 1, 1, 'P0008', '陆懿轩', ''), ('DEMO01', 9102, 'TJ', 'TJ03', 3, 1, 'P0012', '汪昊', ''),
  ('DEMO01', 9103, 'TJ', 'TJ03', 3, 1, 'P0036', '崔鑫', '');
-- The publishing data set's athletes, joined to the register by identity number.
insert into Entry_Game_AthleteInfo_IRS (OrgID, GameID, SportID, AthleteID, Name, IDCardNo)
  select r.OrgID, r.GameID, r.SportID, r.RegistrationID, r.Name, a.IDCardNo
  from IRS_Result_RankList_Athlete r join tbAthlete_Info a on a.OrgID = r.OrgID and a.fGlid = 'A0' || substr(r.RegistrationID, 2)
  where r.OrgID = 'DEMO01' and r.GameID between 9101 and 9103;

-- National registrations: one valid, one lapsed, one recorded as none.
update tbAthlete_Info set fzjzch = 'GJ2024-0004', fZJZCSJ = '2024-01-01', fdwfz = '2027-12-31'
  where OrgID = 'DEMO01' and fGlid = 'A00004';
update tbAthlete_Info set fzjzch = 'GJ2021-0024', fZJZCSJ = '2021-01-01', fdwfz = '2023-12-31'
  where OrgID = 'DEMO01' and fGlid = 'A00024';
update tbAthlete_Info set fzjzch = '无', fZJZCSJ = '', fdwfz = '' where OrgID = 'DEMO01' and fGlid = 'A00044';
-- The series game's athletes registered nationally from its year, for three years.
update tbAthlete_Info set fZJZCSJ = '2024-07-01', fdwfz = '2027-06-30'
  where OrgID = 'DEMO01' and fGlid between 'A4501' and 'A4505';
update tbAthlete_Idcard set fxb = '男', fmz = '汉' where fglid = 'A00004';
insert into tbAthlete_Idcard (fglid, fxb, fmz, fyxqx) values
  ('A00024', '男', '汉', '20190101-20290101');
