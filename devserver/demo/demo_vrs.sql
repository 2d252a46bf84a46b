-- Demo rows of the on-site results interface: the organisation types, web
-- addresses, game and sport tokens the binding reads, and the result
-- documents the server knows by file name.
alter table Info_Org add column Info_Web_Address text default '';
update Info_Org set OrgType = 9 where OrgID = 'DEMO00';
update Info_Org set OrgType = 8, Info_Web_Address = 'https://results.sfsports.example' where OrgID <> 'DEMO00';

alter table Info_Games add column LanguageType integer default 0;
alter table Info_Games add column ParentOrgID text default '';
alter table Info_Games add column OrgType integer default 8;
update Info_Games set ParentOrgID = 'DEMO00' where OrgID = 'DEMO01' and GameID = 1;

alter table Info_Game_Sports add column SportToken text default '';
alter table Info_Game_Sports add column TokenEndDate text default '';
update Info_Game_Sports set SportToken = 'TJ-2024-5F3A', TokenEndDate = '2099-12-31'
  where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ';

create table if not exists VRS_Result_Files (
  OrgID text not null,
  GameID integer not null,
  FileName text not null,
  SportID text,
  ScheduleID integer,
  DocType integer,
  DocStatus integer default 0,
  primary key (OrgID, GameID, FileName)
);

insert into VRS_Result_Files (OrgID, GameID, FileName, SportID, ScheduleID, DocType, DocStatus) values
  ('DEMO01', 1, '男子甲组100米预赛成绩公告.pdf', 'TJ', 1, 21, 0),
  ('DEMO01', 1, '男子甲组100米决赛名次表.xlsx', 'TJ', 4, 16, 0),
  ('DEMO01', 1, '男子甲组跳远决赛名次表.xlsx', 'TJ', 3, 16, 11),
  ('DEMO01', 1, '男子甲组100米预赛成绩表.xlsx', 'TJ', 1, 15, 0),
  ('DEMO01', 1, '男子甲组100米预赛检录单.xlsx', 'TJ', 1, 10, 0),
  ('DEMO01', 1, '田径竞赛日程.xlsx', 'TJ', 0, 6, 0),
  ('DEMO01', 1, '田径纪录表.xlsx', 'TJ', 0, 8, 0),
  ('DEMO01', 1, '田径报名表.xlsx', 'TJ', 0, 2, 0),
  ('DEMO01', 1, '田径竞赛规程说明.xlsx', 'TJ', 0, 7, 0);
