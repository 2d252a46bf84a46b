-- Demo rows of the entry page: the demo game's sports take entries now.
update Info_Game_Sports set EntryStartDate = '2024-05-01', EntryEndDate = '2099-12-31'
  where OrgID = 'DEMO01' and GameID = 1;
-- Entry ids are numbers, as the server gives them.
update Entry_Game_Event_Entries set EntryID = cast(500 + cast(substr(EntryID, 2) as integer) as text)
  where OrgID = 'DEMO01' and EntryID like 'N%';
update Entry_Game_Event_Athletes set EntryID = cast(500 + cast(substr(EntryID, 2) as integer) as text)
  where OrgID = 'DEMO01' and EntryID like 'N%';
-- An entry keeps up to five results and a rank number.
alter table Entry_Game_Event_Entries add column Result2 text default '';
alter table Entry_Game_Event_Entries add column Result3 text default '';
alter table Entry_Game_Event_Entries add column Result4 text default '';
alter table Entry_Game_Event_Entries add column Result5 text default '';
-- The test data set's entries start empty.
create table if not exists Entry_Game_Event_Athletes_Test as select * from Entry_Game_Event_Athletes where 0;
create table if not exists Entry_Game_Event_Entries_Test as select * from Entry_Game_Event_Entries where 0;
-- The same athletes may be entered in the test data set.
create table if not exists Entry_Game_AthleteInfo_Test as select * from Entry_Game_AthleteInfo;
-- The details an athlete's entry screen saves one at a time (shirt number,
-- school grade, goalkeeper and the like), one row per detail.
create table if not exists Entry_Game_AthleteDetails (
  OrgID text not null,
  GameID integer not null,
  SportID text not null,
  AthleteID text not null,
  InfoTitle text not null,
  Info text,
  primary key (OrgID, GameID, SportID, AthleteID, InfoTitle)
);
