// The identity check: opening at a venue or a bone-age collection point, the
// game and sport, the reader and camera frames, and the athlete lookup.
#include "UForm_Result.h"

#include "DataModule.h"

#include <QLabel>

void TFrmResult::createVerifyControls() {}
void TFrmResult::setupVerifyFrames() {}

void TFrmResult::OpenBoneAgeCheck()
{
    ++OpenCount;
    PageFunction = 4;
    CheckVerifyType = 38;
    lbFormTitle->setText((DM ? DM->Login.orgname : QString()) + QStringLiteral("-骨龄采集身份验证"));
}

void TFrmResult::OpenVenueCheck()
{
    ++OpenCount;
    PageFunction = 3;
    CheckVerifyType = 30;
    lbFormTitle->setText(QStringLiteral("运动员参赛身份验证"));
}

void TFrmResult::LoadVenueCheckGame() {}
void TFrmResult::LookupVerifyAthlete(const QString&, const QString&, const QString&, const QString&, const QString&,
                                     const QString&, const QString&)
{
}
void TFrmResult::SearchVerifyAthlete() {}
void TFrmResult::LookupAthleteByIDCard(const QString&) {}
void TFrmResult::ClearVerifyAthlete() {}
void TFrmResult::OnVerifyCardRead(const QString&) {}
void TFrmResult::OnVerifyReaderStarted() {}
void TFrmResult::OnVerifyReaderStopped() {}
void TFrmResult::OnVerifyCardCleared() {}
void TFrmResult::cmbEntryGameClosePopup() {}
void TFrmResult::cmbEntryGameDblClick() {}
void TFrmResult::cmbSport_AthleteClosePopup() {}
void TFrmResult::cmbSport_AthleteDblClick() {}
void TFrmResult::edtSearchNoKeyUp(int) {}
void TFrmResult::btnIDCardQueryClick() {}
void TFrmResult::cmbFingersClosePopup() {}
void TFrmResult::imgPhotoDblClick() {}
void TFrmResult::plVerify_PhotoDblClick() {}
