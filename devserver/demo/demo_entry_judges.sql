-- Entry page reports: the judges of the two officiating games in every state,
-- with and without a duty, their judge sports, the competition both games are
-- made for, and the registration units of the demo game's teams (two of
-- type 0, one of another type).

alter table Info_Games_Judge add column FromGameID integer default 0;

create table if not exists Info_Judge_Sports (
  OrgID text not null, StaffID text not null, Sport text not null, JudgeClass text default ''
);
create table if not exists Info_Staff_Sports (
  OrgID text not null,
  StaffID text not null,
  SportName text
);
create table if not exists Info_Unit (
  OrgID text not null, fUnitID integer default 0, fUnitName text not null, fUnitShortName text default '',
  CreditNo text default '', Type integer default 0, AdminUnit text default '', AdminMobile text default '',
  EnableSubunitDeclare integer default 0, EnableSubunit integer default 0, fUnitFullName text default '',
  EnableUnitDeclare integer default 0
);

-- Both officiating games are made for 示范市第一届运动会.
update Info_Games_Judge set FromGameID = 1 where OrgID = 'DEMO01' and JudgeGameID in (1, 2);

-- Game 1 (田径): 罗志刚 assigned and confirmed as 裁判长, 张丽华 recommended by
-- the association, 高雅琴 by a unit; 林国栋 is registered for 田径 and not
-- recommended. Game 2 (游泳): 张丽华 confirmed without a duty, 高雅琴 entered by
-- herself, 罗志刚 assigned to a duty that has no row.
insert into Entry_Game_Judge (OrgID, GameID, StaffID, DutyID, DutyName, JudgeGameID, SportEnroll, Status, ApproveStatus) values
  ('DEMO01', 1, 'S0301', 1, NULL, 1, '田径', 6, 9),
  ('DEMO01', 1, 'S0003', NULL, NULL, 1, '田径', 5, 0),
  ('DEMO01', 1, 'S0302', NULL, NULL, 1, '田径', 4, 0),
  ('DEMO01', 2, 'S0003', NULL, NULL, 2, '游泳', 9, 9),
  ('DEMO01', 2, 'S0302', NULL, NULL, 2, '游泳', 2, 0),
  ('DEMO01', 2, 'S0301', 7, NULL, 2, '游泳', 6, 0);

-- 林国栋 has no judge-sport row: the not-recommended list shows him without
-- sport and class.
-- Each judge's class in a sport is the one the record says: 罗志刚 一级,
-- 张丽华 国家级 since her change of 2024-03-16, 高雅琴 一级.
insert into Info_Judge_Sports (OrgID, StaffID, Sport, JudgeClass) values
  ('DEMO01', 'S0301', '田径', '一级'),
  ('DEMO01', 'S0301', '游泳', '一级'),
  ('DEMO01', 'S0003', '田径', '国家级'),
  ('DEMO01', 'S0003', '游泳', '国家级'),
  ('DEMO01', 'S0302', '游泳', '一级');

-- The teams of game 1: 示范市第一中学 and 示范市体育运动学校 register under units
-- of type 0, 示范市第二中学 under a club unit (type 4). Only where the
-- organisation has no unit list yet: the demo's own list stays as it is
-- (there the two other teams have no unit row and count as type 9).
create temp table demo_entry_judges_units as select count(*) as n from Info_Unit where OrgID = 'DEMO01';
insert into Info_Unit (OrgID, fUnitID, fUnitName, Type)
  select 'DEMO01', 901, '示范市第一中学', 0 where (select n from demo_entry_judges_units) = 0;
insert into Info_Unit (OrgID, fUnitID, fUnitName, Type)
  select 'DEMO01', 902, '示范市体育运动学校', 0 where (select n from demo_entry_judges_units) = 0;
insert into Info_Unit (OrgID, fUnitID, fUnitName, Type)
  select 'DEMO01', 903, '示范市第二中学', 4 where (select n from demo_entry_judges_units) = 0;
drop table demo_entry_judges_units;
