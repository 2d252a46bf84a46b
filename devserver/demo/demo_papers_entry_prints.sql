-- The entry page's printed papers: the report library reads a game flag as
-- set whenever it holds any text, "0" included, so a game that asks for no
-- school grade or county score keeps the flag empty.
update Info_Games set NeedSchoolGrade = null where OrgID = 'DEMO01' and cast(NeedSchoolGrade as text) = '0';
update Info_Games set NeedCountyScore = null where OrgID = 'DEMO01' and cast(NeedCountyScore as text) = '0';

-- An entry that is no gender-mixed one holds no mark: an empty text would
-- read as a mark beside the server's number 0 and put the sex behind the age.
update Entry_Game_Event_Athletes set IsGenderX = null where OrgID = 'DEMO01' and IsGenderX = '';
update Entry_Game_Event_Athletes_Test set IsGenderX = null where OrgID = 'DEMO01' and IsGenderX = '';

-- An entered athlete carries the registration number of the register.
update Entry_Game_AthleteInfo set EnrollID = (select t.fzch from tbAthlete_Info t
    where t.OrgID = Entry_Game_AthleteInfo.OrgID and t.fGlid = Entry_Game_AthleteInfo.AthleteID)
  where OrgID = 'DEMO01' and GameID = 1 and ifnull(EnrollID, '') = '';

-- The sports school's athletes in the city games are its own pupils.
update Entry_Game_AthleteInfo set SchoolID = 'SCH01'
  where OrgID = 'DEMO01' and GameID = 1 and DelegationID = 'D03' and ifnull(SchoolID, '') = '';

-- 赵天宇 of the sports school also scores for 示范市第一中学's relay team
-- (double scoring): his details name that second delegation, so the papers mark him.
update Entry_Game_AthleteInfo set DoubleDelegationID = 'D01'
  where OrgID = 'DEMO01' and GameID = 1 and SportID = 'TJ' and AthleteID = 'A0003' and ifnull(DoubleDelegationID, '') = '';
