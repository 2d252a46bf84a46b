// The card-production tables and photo folders.
#include "UForm_Entry.h"

void TFrmEntry::mCardInfo_AthleteClick() {}
void TFrmEntry::mCardInfo_StaffClick() {}
void TFrmEntry::mCardInfo_DelegationClick() {}
void TFrmEntry::mCardInfo_JudgeClick() {}
void TFrmEntry::mCardInfo_WechatClick() {}
void TFrmEntry::mCardJudgeInfoClick() {}
void TFrmEntry::mPhoto_AthelteClick() {}
void TFrmEntry::mPhoto_StaffClick() {}
void TFrmEntry::mPhoto_DelegationClick() {}
void TFrmEntry::mPhoto_JudgeClick() {}
void TFrmEntry::mPhoto_WechatClick() {}
void TFrmEntry::mCardInfo_PositionClick() {}
void TFrmEntry::mCardJudgePhotoClick() {}
