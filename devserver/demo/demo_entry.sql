-- Demo rows of the entry page: the demo game's sports take entries now.
update Info_Game_Sports set EntryStartDate = '2024-05-01', EntryEndDate = '2099-12-31'
  where OrgID = 'DEMO01' and GameID = 1;
-- The test data set's entries start empty.
create table if not exists Entry_Game_Event_Athletes_Test as select * from Entry_Game_Event_Athletes where 0;
create table if not exists Entry_Game_Event_Entries_Test as select * from Entry_Game_Event_Entries where 0;
