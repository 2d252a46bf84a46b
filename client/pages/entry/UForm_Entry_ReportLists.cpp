// The entry summary lists and the culture and fitness athlete lists.
#include "UForm_Entry.h"

void TFrmEntry::mSheet_EntryList_DelegationClick() {}
void TFrmEntry::mSheet_EntryList_LocalClick() {}
void TFrmEntry::mSheet_EntryList_NonLocalClick() {}
void TFrmEntry::mSheet_EntryList_DoubleClick() {}
void TFrmEntry::mSheet_EntryList_ExchangeClick() {}
void TFrmEntry::mListSports2Click() {}
void TFrmEntry::mTotalGradeClick() {}
void TFrmEntry::mListPaymentClick() {}
void TFrmEntry::mGame_AthleteList_SportClick() {}
void TFrmEntry::mGame_AthleteListClick() {}
