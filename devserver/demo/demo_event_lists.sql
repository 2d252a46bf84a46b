-- Demo rows of the event lists: the entries tables learn which teams are
-- formed across delegations, and the demo games' groups get their limits.
alter table VRS_Entry_Game_Event_Entries add column IsCrossDelegation text default '';
alter table Entry_Game_Event_Entries_IRS add column IsCrossDelegation text default '';

update Info_Game_Sport_Groups set AthletesLimited = '8' where OrgID = 'DEMO04' and AthletesLimited is null;
