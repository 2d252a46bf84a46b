// The identity check's checks: fingerprint, face against the registered or
// the card photo, the manual pass, and their reports.
#include "UForm_Result.h"

void TFrmResult::connectVerifyChecks() {}
void TFrmResult::btnMatchFingerClick() {}
void TFrmResult::btnMatchFaceClick() {}
void TFrmResult::btnMatchFace1Click() {}
void TFrmResult::btnVerifyOKClick() {}
void TFrmResult::rbFirstFingerChange() {}
void TFrmResult::rbFirstPhotoIDCardChange() {}
void TFrmResult::rbFirstPhotoChange() {}
int TFrmResult::CompareVerifyFace(const QString&, int, const QString&) { return -999; }
void TFrmResult::OnFaceMatchOK(const QString&, int, int) {}
void TFrmResult::OnFaceMatchFail(const QString&, int, int) {}
void TFrmResult::OnFaceRunEnded(const QString&, int, int) {}
void TFrmResult::OnFingerMatchOK(int, const QString&, const QString&) {}
void TFrmResult::OnFingerMatchFail(int, const QString&, const QString&) {}
void TFrmResult::OnFingerWorkEnd(int) {}
