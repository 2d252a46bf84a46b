-- Demo rows of the athlete and entry lists of one sport, in an organisation
-- of their own (the demo city's games keep their numbers): a school game
-- (game type 48) with fees, an equestrian, a table-tennis, a
-- judo and an athletics sport, and a game held by the county for it; the
-- on-site, publishing and test data sets hold rows that differ.
insert into Info_Games (OrgID, GameID, GameName, GameType, GameAddress, GameCode, EnrollYear, EntrySourceType,
  GameClass, GameUnit, FeeFlag, NeedCountyScore, NeedSchoolGrade) values
  ('DEMO04', 44, '示范市第二届中小学生运动会', '48', '示范市体育中心', 'G44', '2024', 21, 0, '', 1, null, null),
  ('DEMO04', 45, '示范县青少年锦标赛', '21', '示范县体育馆', 'G45', '2024', 21, 1, '示范县体育局', 0, 1, 1);

insert into Info_Game_Sports (OrgID, GameID, SportID, SportName, SportEnroll, EntryStartDate, EntryEndDate,
  NonQuotaTitle, NonQuotaLimited, DisableFeeFlag, EntryListType, NeedBibID, NeedResult) values
  ('DEMO04', 44, 'MS', '马术', ' 马术 ', '2024-05-01', '2099-12-31', '', 0, 0, 0, null, 0),
  ('DEMO04', 44, 'PPQ', '乒乓球', '乒乓球', '2024-05-01', '2099-12-31', '外市名额', 3, 0, 0, '1', 1),
  ('DEMO04', 44, 'RD', '柔道', '柔道', '2024-05-01', '2099-12-31', '', 0, 1, 0, null, 0),
  ('DEMO04', 44, 'TJ', '田径', '田径', '2024-05-01', '2099-12-31', '外市名额', 0, 0, 0, null, 1),
  ('DEMO04', 45, 'TJ', '田径', '田径', '2024-05-01', '2099-12-31', '', 0, 0, 0, null, 1);

insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName, Gender, GroupShowOrder) values
  ('DEMO04', 44, 'MS', 'G1', '公开组', 'X', 1),
  ('DEMO04', 44, 'PPQ', 'G1', '甲组', 'M', 1),
  ('DEMO04', 44, 'RD', 'G1', '甲组', 'M', 1),
  ('DEMO04', 44, 'TJ', 'G1', '甲组', 'M', 1),
  ('DEMO04', 44, 'TJ', 'G2', '甲组', 'F', 2),
  ('DEMO04', 45, 'TJ', 'G1', '少年组', 'M', 1);

insert into Info_Game_Sport_Events (OrgID, GameID, SportID, EventID, GroupID, EventName, EventTypeNo, ScoreTypeNo,
  EventClassNo, EntriesLimited, OnlyResultFlag) values
  ('DEMO04', 44, 'MS', 'M01', 'G1', '场地障碍赛', '1', 1, '1', 1, 0),
  ('DEMO04', 44, 'PPQ', 'P01', 'G1', '男子双打', '2', 1, '1', 2, 0),
  ('DEMO04', 44, 'PPQ', 'P02', 'G1', '男子团体', '3', 1, '1', 2, 0),
  ('DEMO04', 44, 'RD', 'J01', 'G1', '男子-60公斤级', '1', 1, '1', 1, 0),
  ('DEMO04', 44, 'RD', 'J02', 'G1', '男子团体', '3', 1, '0', 1, 0),
  ('DEMO04', 44, 'TJ', 'E01', 'G1', '男子甲组100米', '1', 1, '1', 1, 0),
  ('DEMO04', 44, 'TJ', 'E02', 'G1', '男子甲组4x100米接力', '4', 1, '1', 1, 0),
  ('DEMO04', 44, 'TJ', 'E03', 'G2', '女子甲组跳远', '1', 1, '1', 1, 0),
  ('DEMO04', 44, 'TJ', 'E04', 'G1', '男子甲组达标测试', '1', 1, '1', 1, 1),
  ('DEMO04', 45, 'TJ', 'E01', 'G1', '男子少年组100米', '1', 1, '1', 1, 0);

-- Two delegations share a show order; the fourth has no registration unit.
insert into Info_Game_Delegations (OrgID, GameID, DelegationID, DelegationName, DelegationEnroll, ShowOrder) values
  ('DEMO04', 44, 'D01', '示范市第一中学', '示范市第一中学', 1),
  ('DEMO04', 44, 'D02', '示范县体育局', '示范县体育局', 2),
  ('DEMO04', 44, 'D03', '示范市体育运动学校', '示范市体育运动学校', 2),
  ('DEMO04', 44, 'D04', '示范市少年宫', '', 3),
  ('DEMO04', 45, 'D01', '示范县第一中学', '示范县第一中学', 1),
  ('DEMO04', 45, 'D02', '示范县体育局', '示范县体育局', 2);

-- The register side: parents, national registration and score types. The
-- athletes are the demo city's own, with their own parents.
insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, Status)
  select 'DEMO04', fGlid, fXM, fXB, fDBDW, fCSXM, IDCardNo, BirthYear, AthleteType, Status from tbAthlete_Info
  where OrgID = 'DEMO01' and fGlid between 'A00001' and 'A00016';
update tbAthlete_Info set
  fJZXM = (select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = 'DEMO01' and e.fGlid = tbAthlete_Info.fGlid
           and e.InfoKey = 'parentname'),
  fJZSJ = (select e.InfoValue from tbAthlete_Info_Extra e where e.OrgID = 'DEMO01' and e.fGlid = tbAthlete_Info.fGlid
           and e.InfoKey = 'parenttele'),
  fJZDH = '0101-8800' || substr(fGlid, 4), fzjzch = 'GJ' || fGlid, fdwfz = '2024-03-01', fSFZ = IDCardNo
  where OrgID = 'DEMO04' and fGlid between 'A00001' and 'A00016';
update tbAthlete_Info set fJZSJ = '' where OrgID = 'DEMO04' and fGlid = 'A00002';
update tbAthlete_Info set fzjzch = '无' where OrgID = 'DEMO04' and fGlid = 'A00003';
update tbAthlete_Info set fdwfz = '2023-09-01' where OrgID = 'DEMO04' and fGlid = 'A00004';
update tbAthlete_Info set ScoreType = 2 where OrgID = 'DEMO04' and fGlid = 'A00005';
update tbAthlete_Info set ScoreType = 5 where OrgID = 'DEMO04' and fGlid = 'A00006';

insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal, IsFirstClass,
  EnrollID, BibID, DelegationID, GroupID, School, SchoolID, SchoolGrade, Height, Weight, FeeRequired, FeePaid, Unit2,
  IsNonQuota, IsFetchin, AgreementDelegationID, AgreementRatio, DoubleDelegationID, ShirtNo, Position, LeftRight,
  HandleType, HitNo, IsGoalKeeper, HorseName, HorsePassport, HorseName2, HorsePassport2) values
  ('DEMO04', 44, 'TJ', 'A00002', '郝浩宇', '男', '17', '0', 1, 'R0002', '', 'D01', 'G1', '示范市第一中学', 'SCH02',
   '初二', '170', '60', 120, 120, '东城区', 2, 0, '', null, 'D02', '7', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'A00004', '薛俊宇', '男', '15', '1', 0, 'R0004', '', 'D01', 'G1', '示范市第一中学', 'SCH02',
   '初一', '165', '55', 120, 0, '西城区', 6, 0, 'D03', 30, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'A00006', '范宏伟', '男', '13', '0', 2, 'R0006', '', 'D03', 'G1', '示范市体育运动学校', 'SCH01',
   '初三', '172', '62', 120, 120, '东城区', 0, 1, '', null, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'A00008', '陆懿轩', '男', '11', '0', 0, 'R0008', '', 'D02', 'G1', '示范县第一中学', '',
   '初一', '160', '50', 120, 60, '示范县', 7, 0, '', null, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'A00010', '张安邦', '男', '19', '0', 3, 'R0010', '', 'D04', 'G1', '示范市少年宫', '',
   '高一', '178', '66', 120, 120, '', 0, 0, '', null, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'A00001', '石燕', '女', '18', '0', 0, 'R0001', '', 'D02', 'G2', '示范县第一中学', '',
   '初二', '160', '48', 120, 120, '示范县', 0, 0, '', null, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'A00003', '蒋诗涵', '女', '16', '0', 0, 'R0003', '', 'D03', 'G2', '示范市体育运动学校', 'SCH01',
   '初一', '158', '45', 120, 0, '东城区', 0, 0, '', null, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'PPQ', 'A00012', '汪昊', '男', '17', '0', 0, 'R0012', 'P12', 'D01', 'G1', '示范市第一中学', 'SCH02',
   '初二', '170', '60', 80, 80, '东城区', 0, 0, '', null, '', '5', '主力', '右手', '直拍', '1', 0, '', '', '', ''),
  ('DEMO04', 44, 'PPQ', 'A00014', '汤承泽', '男', '15', '0', 0, 'R0014', 'P14', 'D01', 'G1', '示范市第一中学', 'SCH02',
   '初一', '166', '55', 80, 80, '东城区', 0, 0, '', null, '', '', '', '左手', '横拍', '', 1, '', '', '', ''),
  ('DEMO04', 44, 'PPQ', 'A00016', '雷思远', '男', '13', '0', 0, 'R0016', 'P16', 'D03', 'G1', '示范市体育运动学校', 'SCH01',
   '初三', '168', '58', 80, 0, '西城区', 0, 0, '', null, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 44, 'RD', 'A00006', '范宏伟', '男', '13', '0', 0, 'R0006', '', 'D03', 'G1', '示范市体育运动学校', 'SCH01',
   '初三', '172', '60', 100, 100, '东城区', 0, 0, '', null, '', '', '', '', '', '', 0, '-60公斤', '', '', ''),
  ('DEMO04', 44, 'RD', 'A00008', '陆懿轩', '男', '11', '0', 0, 'R0008', '', 'D02', 'G1', '示范县第一中学', '',
   '初一', '160', '58', 100, 100, '示范县', 0, 0, '', null, '', '', '', '', '', '', 0, '-60公斤', '', '', ''),
  ('DEMO04', 44, 'MS', 'A00009', '武雅婷', '女', '10', '0', 0, 'R0009', 'M09', 'D03', 'G1', '示范市体育运动学校', 'SCH01',
   '初一', '150', '40', 300, 300, '东城区', 0, 0, '', null, '', '', '', '', '', '', 0, '白雪', 'HP1001', '黑风', 'HP1002'),
  ('DEMO04', 44, 'MS', 'A00011', '田艺涵', '女', '18', '0', 0, 'R0011', 'M11', 'D01', 'G1', '示范市第一中学', 'SCH02',
   '高一', '162', '50', 300, 0, '东城区', 0, 0, '', null, '', '', '', '', '', '', 0, '赤兔', '', '', ''),
  ('DEMO04', 45, 'TJ', 'A00002', '郝浩宇', '男', '17', '0', 0, 'R0002', '', 'D01', 'G1', '示范县第一中学', 'SCH02',
   '初二', '170', '60', 0, 0, '示范县', 0, 0, '', null, '', '', '', '', '', '', 0, '', '', '', ''),
  ('DEMO04', 45, 'TJ', 'A00008', '陆懿轩', '男', '11', '0', 0, 'R0008', '', 'D02', 'G1', '示范县第一中学', '',
   '初一', '160', '50', 0, 0, '示范县', 0, 0, '', null, '', '', '', '', '', '', 0, '', '', '', '');

insert into Entry_Game_Event_Entries (OrgID, GameID, SportID, EventID, EntryID, DelegationID, EntryName,
  EntryNoDelegation, RankNo, Result, ResultTitle, Result2, ResultTitle2, Result3, ResultTitle3) values
  ('DEMO04', 44, 'TJ', 'E01', '4401', 'D01', '郝浩宇', 1, '3', '11.85', '报名成绩', '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'E01', '4402', 'D03', '范宏伟', 1, '0', '12.10', '最好成绩', '', '', '12.30', '达标成绩'),
  ('DEMO04', 44, 'TJ', 'E01', '4403', 'D02', '陆懿轩', 1, null, '12.40', '', '12.50', '预赛成绩', '', ''),
  ('DEMO04', 44, 'TJ', 'E02', '4404', 'D01', '一中接力队', 1, '', '46.20', '', '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'E03', '4405', 'D02', '石燕', 1, '', '5.10', '', '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'E03', '4406', 'D03', '蒋诗涵', 1, '', '4.95', '', '', '', '', ''),
  ('DEMO04', 44, 'TJ', 'E04', '4407', 'D01', '郝浩宇', 1, '', '11.90', '', '', '', '', ''),
  ('DEMO04', 44, 'PPQ', 'P01', '4411', 'D01', '东校区双打', 1, '1', '', '', '', '', '', ''),
  ('DEMO04', 44, 'PPQ', 'P02', '4412', 'D01', '西校区团体', 1, '', '', '', '', '', '', ''),
  ('DEMO04', 44, 'PPQ', 'P02', '4413', 'D03', '体校团体', 1, '', '', '', '', '', '', ''),
  ('DEMO04', 44, 'RD', 'J01', '4421', 'D03', '范宏伟', 1, '', '', '', '', '', '', ''),
  ('DEMO04', 44, 'RD', 'J02', '4422', 'D02', '陆懿轩', 1, '', '', '', '', '', '', ''),
  ('DEMO04', 44, 'MS', 'M01', '4431', 'D03', '武雅婷', 1, '', '', '', '', '', '', ''),
  ('DEMO04', 44, 'MS', 'M01', '4432', 'D01', '田艺涵', 1, '', '', '', '', '', '', ''),
  ('DEMO04', 45, 'TJ', 'E01', '4501', 'D01', '郝浩宇', 1, '', '11.70', '', '', '', '', ''),
  ('DEMO04', 45, 'TJ', 'E01', '4502', 'D02', '陆懿轩', 1, '', '12.20', '', '', '', '', '');

insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, GroupID, DelegationID,
  EntryNo, IsReserved, IsTeamMember, IsNonQuota, SportEnroll, Unit2, SavedTime) values
  ('DEMO04', 44, 'TJ', 'E01', '4401', 'A00002', 'G1', 'D01', '1', '0', '0', 2, '田径', '东城区', '2024-05-03 10:20:00'),
  ('DEMO04', 44, 'TJ', 'E01', '4402', 'A00006', 'G1', 'D03', '1', '0', '0', 0, '田径', '东城区', '2024-05-03 10:21:00'),
  ('DEMO04', 44, 'TJ', 'E01', '4403', 'A00008', 'G1', 'D02', '1', '0', '0', 0, '田径', '示范县', '2024-05-04 09:00:00'),
  ('DEMO04', 44, 'TJ', 'E02', '4404', 'A00002', 'G1', 'D01', '1', '0', '0', 0, '田径', '东城区', '2024-05-03 10:22:00'),
  ('DEMO04', 44, 'TJ', 'E02', '4404', 'A00004', 'G1', 'D01', '2', '1', '1', 0, '田径', '西城区', '2024-05-03 10:22:00'),
  ('DEMO04', 44, 'TJ', 'E03', '4405', 'A00001', 'G2', 'D02', '1', '0', '0', 0, '田径', '示范县', '2024-05-04 09:01:00'),
  ('DEMO04', 44, 'TJ', 'E03', '4406', 'A00003', 'G2', 'D03', '1', '0', '0', 0, '田径', '东城区', '2024-05-03 10:23:00'),
  ('DEMO04', 44, 'TJ', 'E04', '4407', 'A00002', 'G1', 'D01', '1', '0', '0', 0, '田径', '东城区', '2024-05-03 10:24:00'),
  ('DEMO04', 44, 'PPQ', 'P01', '4411', 'A00012', 'G1', 'D01', '1', '0', '0', 0, '乒乓球', '东城区', '2024-05-05 08:00:00'),
  ('DEMO04', 44, 'PPQ', 'P01', '4411', 'A00014', 'G1', 'D01', '2', '0', '0', 0, '乒乓球', '东城区', '2024-05-05 08:00:00'),
  ('DEMO04', 44, 'PPQ', 'P02', '4412', 'A00012', 'G1', 'D01', '1', '0', '1', 0, '乒乓球', '东城区', '2024-05-05 08:01:00'),
  ('DEMO04', 44, 'PPQ', 'P02', '4412', 'A00014', 'G1', 'D01', '2', '1', '1', 0, '乒乓球', '东城区', '2024-05-05 08:01:00'),
  ('DEMO04', 44, 'PPQ', 'P02', '4413', 'A00016', 'G1', 'D03', '1', '0', '1', 0, '乒乓球', '西城区', '2024-05-05 08:02:00'),
  ('DEMO04', 44, 'RD', 'J01', '4421', 'A00006', 'G1', 'D03', '1', '0', '0', 0, '柔道', '东城区', '2024-05-06 08:00:00'),
  ('DEMO04', 44, 'RD', 'J02', '4422', 'A00008', 'G1', 'D02', '1', '0', '1', 0, '柔道', '示范县', '2024-05-06 08:01:00'),
  ('DEMO04', 44, 'MS', 'M01', '4431', 'A00009', 'G1', 'D03', '1', '0', '0', 0, '马术', '东城区', '2024-05-07 08:00:00'),
  ('DEMO04', 44, 'MS', 'M01', '4432', 'A00011', 'G1', 'D01', '1', '0', '0', 0, '马术', '东城区', '2024-05-07 08:01:00'),
  ('DEMO04', 45, 'TJ', 'E01', '4501', 'A00002', 'G1', 'D01', '1', '0', '0', 0, '田径', '示范县', '2024-06-01 08:00:00'),
  ('DEMO04', 45, 'TJ', 'E01', '4502', 'A00008', 'G1', 'D02', '1', '0', '0', 0, '田径', '示范县', '2024-06-01 08:01:00');

update Entry_Game_AthleteInfo set IDCardNo = (select h.IDCardNo from tbAthlete_Info h
    where h.OrgID = Entry_Game_AthleteInfo.OrgID and h.fGlid = Entry_Game_AthleteInfo.AthleteID)
  where OrgID = 'DEMO04' and GameID in (44, 45);

-- The test data set: the athletics athletes with their test names.
insert into Entry_Game_AthleteInfo_Test select * from Entry_Game_AthleteInfo where OrgID = 'DEMO04' and GameID = 44;
update Entry_Game_AthleteInfo_Test set Name = Name || '测' where OrgID = 'DEMO04' and GameID = 44;
insert into Entry_Game_Event_Entries_Test select * from Entry_Game_Event_Entries where OrgID = 'DEMO04' and GameID = 44;
insert into Entry_Game_Event_Athletes_Test select * from Entry_Game_Event_Athletes
  where OrgID = 'DEMO04' and GameID = 44 and EventID <> 'E03';

-- The on-site data set: entries with their on-site results.
create table if not exists VRS_Entry_Game_AthleteInfo as select * from Entry_Game_AthleteInfo where 0;
create table if not exists VRS_Entry_Game_Event_Entries as select * from Entry_Game_Event_Entries where 0;
create table if not exists VRS_Entry_Game_Event_Athletes as select * from Entry_Game_Event_Athletes where 0;
insert into VRS_Entry_Game_AthleteInfo select * from Entry_Game_AthleteInfo where OrgID = 'DEMO04' and GameID = 44;
update VRS_Entry_Game_AthleteInfo set Name = Name || '现' where OrgID = 'DEMO04' and GameID = 44;
insert into VRS_Entry_Game_Event_Entries select * from Entry_Game_Event_Entries where OrgID = 'DEMO04' and GameID = 44;
update VRS_Entry_Game_Event_Entries set Result = Result || '0' where Result <> '';
insert into VRS_Entry_Game_Event_Athletes select * from Entry_Game_Event_Athletes where OrgID = 'DEMO04' and GameID = 44;

-- The publishing data set.
alter table Entry_Game_AthleteInfo_IRS add column EnrollID text;
alter table Entry_Game_AthleteInfo_IRS add column IDCardNo text;
alter table Entry_Game_AthleteInfo_IRS add column BibID text;
alter table Entry_Game_AthleteInfo_IRS add column DelegationID text;
alter table Entry_Game_AthleteInfo_IRS add column GroupID text;
alter table Entry_Game_AthleteInfo_IRS add column School text;
alter table Entry_Game_AthleteInfo_IRS add column SchoolID text;
alter table Entry_Game_AthleteInfo_IRS add column SchoolGrade text;
alter table Entry_Game_AthleteInfo_IRS add column Height text;
alter table Entry_Game_AthleteInfo_IRS add column Weight text;
alter table Entry_Game_AthleteInfo_IRS add column FeeRequired real;
alter table Entry_Game_AthleteInfo_IRS add column FeePaid real;
alter table Entry_Game_AthleteInfo_IRS add column Unit2 text default '';
alter table Entry_Game_AthleteInfo_IRS add column IsNonQuota integer default 0;
alter table Entry_Game_AthleteInfo_IRS add column IsFetchin integer default 0;
alter table Entry_Game_AthleteInfo_IRS add column AgreementDelegationID text default '';
alter table Entry_Game_AthleteInfo_IRS add column AgreementRatio integer;
alter table Entry_Game_AthleteInfo_IRS add column DoubleDelegationID text default '';
alter table Entry_Game_AthleteInfo_IRS add column ShirtNo text default '';
alter table Entry_Game_AthleteInfo_IRS add column Position text default '';
alter table Entry_Game_AthleteInfo_IRS add column LeftRight text default '';
alter table Entry_Game_AthleteInfo_IRS add column HandleType text default '';
alter table Entry_Game_AthleteInfo_IRS add column HitNo text default '';
alter table Entry_Game_AthleteInfo_IRS add column IsGoalKeeper integer default 0;
alter table Entry_Game_AthleteInfo_IRS add column HorseName text default '';
alter table Entry_Game_AthleteInfo_IRS add column HorsePassport text default '';
alter table Entry_Game_AthleteInfo_IRS add column HorseName2 text default '';
alter table Entry_Game_AthleteInfo_IRS add column HorsePassport2 text default '';
alter table Entry_Game_AthleteInfo_IRS add column Gender text;
alter table Entry_Game_AthleteInfo_IRS add column Bone text;
alter table Entry_Game_AthleteInfo_IRS add column IsNonLocal text;
alter table Entry_Game_AthleteInfo_IRS add column IsFirstClass integer default 0;
insert into Entry_Game_AthleteInfo_IRS (OrgID, GameID, SportID, AthleteID, Name, Gender, Bone, IsNonLocal,
  IsFirstClass, EnrollID, IDCardNo, BibID, DelegationID, GroupID, School, SchoolID, SchoolGrade, Unit2, IsNonQuota)
  select OrgID, GameID, SportID, AthleteID, Name || '发', Gender, Bone, IsNonLocal, IsFirstClass, EnrollID, IDCardNo, BibID,
    DelegationID, GroupID, School, SchoolID, SchoolGrade, Unit2, IsNonQuota
  from Entry_Game_AthleteInfo where OrgID = 'DEMO04' and GameID = 44;
create table if not exists Entry_Game_Event_Entries_IRS as select * from Entry_Game_Event_Entries where 0;
create table if not exists Entry_Game_Event_Athletes_IRS as select * from Entry_Game_Event_Athletes where 0;
insert into Entry_Game_Event_Entries_IRS select * from Entry_Game_Event_Entries where OrgID = 'DEMO04' and GameID = 44;
insert into Entry_Game_Event_Athletes_IRS select * from Entry_Game_Event_Athletes
  where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ';
