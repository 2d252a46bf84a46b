-- Demo rows of the entry forms: game 46 of DEMO04 with two delegations, two
-- age groups (one after its entry period), pairs, a relay with a joint team,
-- two athletes of one name, staff and contacts, and users of several roles.
alter table Info_Game_Sport_Groups add column EntryStartDate text default '';
alter table Info_Game_Sport_Groups add column EntryEndDate text default '';
alter table Info_Game_Sport_Groups add column NeedShirtNo text default '';
alter table Info_Game_Sport_Groups add column NeedBallCapNo text default '';
alter table Info_Game_Sport_Groups add column NeedPosition text default '';
alter table Info_Game_Sport_Groups add column NeedLeftRight text default '';
alter table Info_Game_Sport_Groups add column NeedHitNo text default '';
alter table Info_Game_Sport_Groups add column NeedGoalKeeper text default '';
alter table Info_Game_Sport_Groups add column NeedGrip text default '';
alter table Info_Game_Sport_Groups add column NeedRank text default '';
alter table Info_Game_Sport_Groups add column NeedWeightAgain text default '';
alter table Info_Game_Sports add column NeedSchoolGrade text default '';
alter table Entry_Game_Event_Athletes add column IsGenderX text default '';
alter table Entry_Game_Event_Athletes_Test add column IsGenderX text default '';
alter table Entry_Game_Event_Entries add column IsCrossDelegation integer default 0;
alter table Entry_Game_Event_Entries add column IsNonQuota integer default 0;
alter table Entry_Game_Event_Entries_Test add column IsCrossDelegation integer default 0;
alter table Entry_Game_Event_Entries_Test add column IsNonQuota integer default 0;

-- The game lists' organisation had games but no organisation row.
insert or ignore into Info_Org (OrgID, OrgName, NonLocal_Title) values ('DEMO04', '示范市体育局', '');
-- A flag that is not set is blank (null where a query compares it with 0):
-- the forms test flags for a value.
insert into Info_Games (OrgID, GameID, GameName, GameType, EntrySourceType, GameClass, Status, NeedSchoolGrade,
 NeedCountyScore) values ('DEMO04', 46, '示范市第三届全民运动会', 21, 21, 0, 1, '', '');
insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, NeedBibID, NeedResult, NonQuotaLimited,
 NonQuotaTitle) values ('DEMO04', 46, 'YY', '羽毛球', '羽毛球', 1, 1, 2, '');
insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, EntryStartDate, EntryEndDate,
 NeedShirtNo, NeedBallCapNo, GroupShowOrder) values
 ('DEMO04', 46, 'YY', '4601', '甲组', 'M', '2020-01-01', '2020-02-01', '1', '1', 1),
 ('DEMO04', 46, 'YY', '4602', '乙组', 'F', '2020-01-01', '2099-12-31', '', '', 2);
insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, EntriesLimited,
 OnlyResultFlag, EnableCrossDelegation) values
 ('DEMO04', 46, 'YY', '460101', '4601', '单打', 0, 2, 0, 0),
 ('DEMO04', 46, 'YY', '460102', '4601', '双打', 2, 2, 0, 0),
 ('DEMO04', 46, 'YY', '460103', '4601', '团体接力', 4, 2, 0, 1),
 ('DEMO04', 46, 'YY', '460104', '4601', '积分赛', 0, 1, 1, 0),
 ('DEMO04', 46, 'YY', '460201', '4602', '单打', 0, 2, 0, 0);
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShortName,
 ShowOrder) values
 ('DEMO04', 46, 'D461', '东城区代表队', '东城区', '东城', 1),
 ('DEMO04', 46, 'D462', '西城区代表队', '西城区', '', 2);
insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, IsFirstClass,
 EnrollID, BibID, DelegationID, GroupID, IsNonQuota, ShirtNo, ScoreType) values
 ('DEMO04', 46, 'YY', 'A4601', '张三', 'M', '12', '', 0, 'R4601', 0, 'D461', '4601', 0, '7', 0),
 ('DEMO04', 46, 'YY', 'A4602', '张三', 'M', '13', '', 0, 'R4602', 0, 'D461', '4601', 0, '8', 2),
 ('DEMO04', 46, 'YY', 'A4603', '李梅', 'F', '12', '', 3, 'R4603', 5, 'D461', '4602', 1, '', 0),
 ('DEMO04', 46, 'YY', 'A4604', '王五', 'M', '12', '1', 0, 'R4604', 6, 'D462', '4601', 0, '9', 0);
update Entry_Game_AthleteInfo set IsFetchin = '', IsGoalKeeper = '', AgreementDelegationID = '',
 DoubleDelegationID = '' where OrgID = 'DEMO04' and GameID = 46;
insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName, Result,
 RankNo, IsCrossDelegation, IsNonQuota) values
 ('DEMO04', 46, 'YY', '460101', 'N4601', 'D461', '', '', '2', 0, 0),
 ('DEMO04', 46, 'YY', '460102', 'N4602', 'D461', '东城一对', '', '', 0, 0),
 ('DEMO04', 46, 'YY', '460103', 'N4603', 'D461', '城区联队', '', '', 1, 0),
 ('DEMO04', 46, 'YY', '460101', 'N4604', 'D462', '', '11.5', '', 0, 0),
 ('DEMO04', 46, 'YY', '460201', 'N4605', 'D461', '', '', '', 0, 0);
insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
 EntryNo, IsReserved, IsTeamMember, IsNonQuota) values
 ('DEMO04', 46, 'YY', '460101', 'N4601', 'A4601', '4601', 'D461', 1, 0, 0, 0),
 ('DEMO04', 46, 'YY', '460102', 'N4602', 'A4601', '4601', 'D461', 1, 0, 0, 0),
 ('DEMO04', 46, 'YY', '460101', 'N4601', 'A4602', '4601', 'D461', 2, 0, 0, 4),
 ('DEMO04', 46, 'YY', '460102', 'N4602', 'A4602', '4601', 'D461', 2, 1, 0, 0),
 ('DEMO04', 46, 'YY', '460103', 'N4603', 'A4602', '4601', 'D461', 1, 1, 0, 0),
 ('DEMO04', 46, 'YY', '460201', 'N4605', 'A4603', '4602', 'D461', 1, 0, 0, 0),
 ('DEMO04', 46, 'YY', '460101', 'N4604', 'A4604', '4601', 'D462', 1, 0, 0, 0),
 ('DEMO04', 46, 'YY', '460103', 'N4603', 'A4604', '4601', 'D462', 2, 0, 0, 0);
update Entry_Game_Event_Athletes set IsReserved = case when IsReserved = 1 then '1' else '' end,
 IsTeamMember = case when IsTeamMember = 1 then '1' else '' end where OrgID = 'DEMO04' and GameID = 46;
update Entry_Game_Event_Entries set IsCrossDelegation = case when IsCrossDelegation = 1 then 1 else null end
 where OrgID = 'DEMO04' and GameID = 46;
insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender, telephone,
 SavedTime) values
 ('DEMO04', 46, 'YY', 'T4601', 'D461', 1, '赵领', '男', '', '2024-01-01'),
 ('DEMO04', 46, 'YY', 'T4602', 'D461', 2, '钱教', '女', '', '2024-01-02'),
 ('DEMO04', 46, 'YY', 'T4603', 'D461', 7, '孙教', '男', '', '2024-01-03'),
 ('DEMO04', 46, 'YY', 'T4604', 'D461', 3, '李医', '男', '', '2024-01-04'),
 ('DEMO04', 46, 'YY', 'T4605', 'D461', 4, '周联', '女', '13900004601', '2024-01-05'),
 ('DEMO04', 46, 'YY', 'T4606', 'D462', 1, '吴领', '男', '', '2024-01-06');
insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values
 ('DEMO04', 'S4622', '赛事管理员', 22, '', '', ''),
 ('DEMO04', 'S4624', '东城区管理员', 24, '东城区', '', ''),
 ('DEMO04', 'S4623', '西城教练', 23, '', '', ''),
 ('DEMO04', 'S4629', '外聘教练', 29, '', '', '');
insert into Info_Athlete_Staff (OrgID, AthleteID, StaffID, IsMain, IsInDuty, RelationType) values
 ('DEMO04', 'A4604', 'S4623', 1, 1, 23);
-- The sports school's two athletics entrants of the first games are its
-- athletics coach's (S0002) own: the coach's form of the sport holds them.
insert into Info_Athlete_Staff (ID, OrgID, AthleteID, StaffID, IsMain, IsInDuty, StartDate, EndDate, RelationType) values
 (9301, 'DEMO01', 'A0003', 'S0002', 1, 1, '2023-09-01', '', 23),
 (9302, 'DEMO01', 'A0006', 'S0002', 1, 1, '2023-09-01', '', 23);
