-- Demo rows of the entry page: the demo game's sports take entries now.
update Info_Game_Sports set EntryStartDate = '2024-05-01', EntryEndDate = '2099-12-31'
  where OrgID = 'DEMO01' and GameID = 1;
