-- Demo rows of the result publishing page: the on-site demo game's schedule
-- items with their age groups, events and venues, its documents of every kind
-- group and status (stored bytes or an address), its award events, and the
-- game flags for school and county scores.
alter table IRS_Arrange_Event add column GroupID text;
alter table IRS_Arrange_Event add column VenueID text;
alter table IRS_Processing_Docs add column DocUrl text default '';
alter table IRS_Processing_Docs add column DocContent text default '';
create table if not exists Info_Game_Sport_Venue (
  OrgID text not null, GameID integer not null, SportID text not null, VenueID text not null, VenueName text,
  primary key (OrgID, GameID, SportID, VenueID)
);

update Info_Games set NeedSchoolScore = 1, NeedCountyScore = 1 where OrgID = 'DEMO03' and GameID = 29;

-- The age groups and events are the on-site demo's.
insert into Info_Game_Sport_Venue (OrgID, GameID, SportID, VenueID, VenueName) values
  ('DEMO03', 29, 'XTJ', 'V1', '示范市体育中心田径场'),
  ('DEMO03', 29, 'XYY', 'V2', '示范市游泳馆');

-- Match numbers are left null: the demo database adds texts with "+" as numbers.
insert into IRS_Arrange_Event (OrgID, GameID, SportID, Arrange_No, EventID, GroupID, VenueID, GameDate, StartTime,
  Round, Matchno, grouping, ScoreTypeNo, Isfinal, IsScheduleFinal, OnlyDocType, ResultFlag, MatchResult) values
  ('DEMO03', 29, 'XTJ', 1, 'XTJ01', 'XTJM', 'V1', '2024-06-01', '09:00', '预赛', null, null, 1, 0, 0, 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 2, 'XTJ02', 'XTJF', 'V1', '2024-06-01', '09:40', '决赛', null, null, 1, 1, 1, 0, 0, ''),
  ('DEMO03', 29, 'XTJ', 3, 'XTJ03', 'XTJF', 'V1', '2024-06-01', '14:30', '决赛', null, null, 1, 1, 1, 0, 4, '12:3'),
  ('DEMO03', 29, 'XTJ', 4, 'XTJ01', 'XTJM', 'V1', '2024-06-02', '15:00', '决赛', null, null, 1, 1, 1, 0, 0, ''),
  ('DEMO03', 29, 'XYY', 7, 'XYY01', 'XYYM', 'V2', '2024-06-01', '10:00', '预赛', null, null, 1, 0, 0, 0, 0, ''),
  ('DEMO03', 29, 'XYY', 8, 'XYY02', 'XYYM', 'V2', '2024-06-01', '16:00', '决赛', null, null, 1, 1, 1, 0, 0, '');

update Info_Game_Sports set HasRecord = 1 where OrgID = 'DEMO03' and GameID = 29 and SportID = 'XTJ';

insert into Info_Doc_Type (DocType, DocTypeName) values
  (8, '破纪录信息'), (10, '编排信息'), (16, '名次信息'), (22, '成绩公告'), (25, '名次公告'), (31, '秩序单'),
  (33, '成绩汇总');

insert into IRS_Processing_Docs (OrgID, GameID, SportID, Arrange_No, DocType, FileName, DocTime, DocSize, DocStatus,
  DocUrl) values
  ('DEMO03', 29, 'XTJ', 1, 7, '', '2024-06-01 10:05', '2', 1, ''),
  ('DEMO03', 29, 'XTJ', 1, 15, '', '2024-06-01 10:06', '3', 11, ''),
  ('DEMO03', 29, 'XTJ', 1, 22, '田径男子甲组100米成绩公告-预赛-20240601-0900.PDF', '2024-06-01 10:10', '86', 1, ''),
  ('DEMO03', 29, 'XTJ', 1, 25, '田径男子甲组100米名次公告-预赛-20240601-0900.PDF', '2024-06-01 10:12', '64', 11, ''),
  ('DEMO03', 29, 'XTJ', 1, 31, '田径男子甲组100米秩序单-预赛-20240601-0900.PDF', '2024-05-30 18:00', '40', 11,
   'https://results.sfsports.example/docs/xtj-1-31.pdf'),
  ('DEMO03', 29, 'XTJ', 2, 8, '', '2024-06-01 11:00', '1', 1, ''),
  ('DEMO03', 29, 'XTJ', 2, 16, '', '2024-06-01 11:00', '2', 11, ''),
  ('DEMO03', 29, 'XTJ', 2, 10, '', '2024-05-31 20:00', '4', 11, ''),
  ('DEMO03', 29, 'XTJ', 4, 33, '田径男子甲组100米成绩汇总-决赛-20240602-1500.PDF', '2024-06-02 16:00', '120', 1, ''),
  ('DEMO03', 29, 'XYY', 7, 22, '游泳男子乙组200米自由泳成绩公告-预赛-20240601-1000.PDF', '2024-06-01 10:40', '72', 11, '');

insert into Info_Game_Award_Event (OrgID, GameID, SportID, DelegationID, AwardScore, AwardGolden, remark) values
  ('DEMO03', 29, 'XTJ', 'D01', 2, 0, '体育道德风尚奖');

-- A rule-named document the prepare step matches to schedule item 3.
insert into VRS_Result_Files (OrgID, GameID, FileName, SportID, ScheduleID, DocType, DocStatus) values
  ('DEMO03', 29, '田径女子甲组跳远成绩公告-决赛-20240601-1430.PDF', 'XTJ', 3, 22, 0);
