-- The demo game's athletics groups: one that takes entries from the
-- registration and one from the game's own sources, so the lists' counts of
-- both kinds of group are non-zero.
update Info_Game_Sport_Groups set EntrySourceType = 0
  where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ' and GroupID = 'TJ01';
update Info_Game_Sport_Groups set EntrySourceType = 2
  where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ' and GroupID = 'TJ02';
