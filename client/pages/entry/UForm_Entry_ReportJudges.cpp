// The judge lists and the entry statistics cross tables.
#include "UForm_Entry.h"

void TFrmEntry::mListJudgesClick() {}
void TFrmEntry::mListJudges_NoneClick() {}
void TFrmEntry::mListJudges_ApprovedClick() {}
void TFrmEntry::mListJudges_RegClick() {}
void TFrmEntry::mListJudgesPublicClick() {}
void TFrmEntry::mListJudgesPublic_GameClick() {}
void TFrmEntry::mSheet_SumEventClick() {}
void TFrmEntry::mSheet_SumDelegationClick() {}
void TFrmEntry::mSheet_SumGeneralClick() {}
void TFrmEntry::mSheet_SumGroupClick() {}
