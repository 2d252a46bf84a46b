// The identity check's checks: fingerprint, face against the registered or
// the card photo, the manual pass, and their reports.
#include "UForm_Result.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kManualPassFinger = QStringLiteral("⊙");

void enableVerifyCheckButtons(TFrmResult& page, bool enabled)
{
    for (QPushButton* button : {page.btnMatchFinger, page.btnMatchFace, page.btnMatchFace1})
        if (button)
            button->setEnabled(enabled);
}

// The card reader goes back to reading once a check has its outcome.
void resumeReaderAfterCheck(TFrmResult& page)
{
    page.CheckBusy = false;
    if (page.myIDCardFrame) {
        page.myIDCardFrame->ResetReadFailures();
        page.myIDCardFrame->ResumeReading();
    }
}

void suspendReaderForCheck(TFrmResult& page)
{
    page.CheckBusy = true;
    if (page.myIDCardFrame)
        page.myIDCardFrame->SuspendReading();
}

bool faceRunInProgress(const TFrmResult& page)
{
    return page.frmFaceMatch && page.frmFaceMatch->IsCompareRunning();
}

// Passes are numbered at a bone-age collection unless the operator switched
// the numbers off.
bool passTakesBoneageNumber(const TFrmResult& page)
{
    return page.CheckVerifyType == 38 && !(page.chkDisableBoneageNo && page.chkDisableBoneageNo->isChecked());
}

void setBoneageNoLabel(TFrmResult& page, const QString& text)
{
    if (page.lbBoneageNo)
        page.lbBoneageNo->setText(text);
}

// "%#04d": at least four digits, zeros on the left.
QString paddedBoneageNo(int number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

// The text after "成功，但" when a numbered pass got no number.
QString noBoneageNumberReason()
{
    const QString text = DM->CallErrorText();
    return text.isEmpty() ? QStringLiteral("未取得骨龄采集序号！") : text;
}

int failureReportGameOrGroup(const TFrmResult& page)
{
    return page.CheckVerifyType == 38 ? page.CheckGroupNo : page.CheckGameId;
}

// A failure is always reported; a refused report shows on its own line
// under the failure text.
void reportVerifyFailure(TFrmResult& page, int verifyMode, const QString& failureText)
{
    const int result =
        DM->SendVerifyResult(page.CheckAthleteId, failureReportGameOrGroup(page), page.CheckVerifyType, verifyMode,
                             QString(), false);
    page.showVerifyOutcome(result == 0 ? failureText : failureText + QStringLiteral("\n") + DM->CallErrorText(), false);
}

// A pass through the plain or the numbered route. passedText is the green
// line of an accepted plain pass, numberedText that of a numbered one, and
// refusedPrefix goes before the error of a numbered pass without a number.
void reportVerifyPass(TFrmResult& page, int verifyMode, const QString& checkText, const QString& passedText,
                     const QString& numberedText, const QString& refusedPrefix)
{
    enableVerifyCheckButtons(page, false);
    if (page.btnVerifyOK)
        page.btnVerifyOK->hide();
    if (!passTakesBoneageNumber(page)) {
        if (page.CheckVerifyType == 38)
            setBoneageNoLabel(page, QStringLiteral("XXXX"));
        const int result = DM->SendVerifyResult(page.CheckAthleteId, page.CheckGameId, page.CheckVerifyType,
                                                verifyMode, checkText, true);
        if (result != 0) {
            page.showVerifyOutcome(DM->CallErrorText(), false);
            DM->PlaySoundFile(QStringLiteral("no1.wav"));
        } else {
            page.showVerifyOutcome(passedText, true);
            DM->PlaySoundFile(QStringLiteral("pass.wav"));
        }
        return;
    }
    const int number = DM->SendGroupVerify(page.CheckAthleteId, page.CheckGroupNo, checkText);
    if (number < 1) {
        page.showVerifyOutcome(refusedPrefix + noBoneageNumberReason(), false);
        setBoneageNoLabel(page, QStringLiteral("XXXX"));
        DM->PlaySoundFile(QStringLiteral("no1.wav"));
    } else {
        setBoneageNoLabel(page, paddedBoneageNo(number));
        page.showVerifyOutcome(numberedText, true);
        DM->PlaySoundFile(QStringLiteral("pass.wav"));
    }
}

// The library's outcome belongs to the athlete shown; one for an athlete
// looked up before is stale.
bool fingerOutcomeForShownAthlete(const TFrmResult& page, const QString& athleteId)
{
    return !page.CheckAthleteId.isEmpty() && athleteId == page.CheckAthleteId;
}

void startVerifyFaceRun(TFrmResult& page, int compareKind, const QString& reference)
{
    if (!page.frmFaceMatch)
        return;
    if (page.frmFaceMatch->IsCompareRunning()) {
        DialogService::ShowMessage(QStringLiteral("请先关闭原有人脸检测窗口！"));
        return;
    }
    page.CheckCompareKind = compareKind;
    page.CheckFaceOutage = false;
    suspendReaderForCheck(page);
    // A cancel during the run must give the reader back.
    page.frmFaceMatch->SetAfterCompareEnded([&page](const QString& athleteId, int compareId, int failures) {
        page.OnFaceRunEnded(athleteId, compareId, failures);
    });
    page.frmFaceMatch->StartFaceCompare(page.CheckAthleteId, reference, compareKind, page.CheckVerifyType, true);
}

}  // namespace

void TFrmResult::showVerifyOutcome(const QString& Text, bool Success)
{
    if (!lbErrorMsg)
        return;
    lbErrorMsg->setStyleSheet(Success ? QStringLiteral("color: #008000;") : QStringLiteral("color: #DC143C;"));
    lbErrorMsg->setText(Text);
    lbErrorMsg->show();
}

void TFrmResult::connectVerifyChecks()
{
    if (btnMatchFinger)
        connect(btnMatchFinger, &QPushButton::clicked, this, [this] { btnMatchFingerClick(); });
    if (btnMatchFace)
        connect(btnMatchFace, &QPushButton::clicked, this, [this] { btnMatchFaceClick(); });
    if (btnMatchFace1)
        connect(btnMatchFace1, &QPushButton::clicked, this, [this] { btnMatchFace1Click(); });
    if (btnVerifyOK)
        connect(btnVerifyOK, &QPushButton::clicked, this, [this] { btnVerifyOKClick(); });
    if (rbFirstFinger)
        connect(rbFirstFinger, &QRadioButton::toggled, this, [this] { rbFirstFingerChange(); });
    if (rbFirstPhotoIDCard)
        connect(rbFirstPhotoIDCard, &QRadioButton::toggled, this, [this] { rbFirstPhotoIDCardChange(); });
    if (rbFirstPhoto)
        connect(rbFirstPhoto, &QRadioButton::toggled, this, [this] { rbFirstPhotoChange(); });
}

void TFrmResult::btnMatchFingerClick()
{
    if (CheckAthleteId.isEmpty())
        return;
    if (faceRunInProgress(*this)) {
        DialogService::ShowMessage(QStringLiteral("请先关闭人脸检测窗口！"));
        return;
    }
    // Cards wait while the finger is matched, so that the outcome cannot
    // land on an athlete looked up meanwhile.
    CheckFingerRunning = true;
    suspendReaderForCheck(*this);
    DM->SetFingerAfterMatchOK([this](int deviceKind, const QString& athleteId, const QString& fingerName) {
        OnFingerMatchOK(deviceKind, athleteId, fingerName);
    });
    DM->SetFingerAfterMatchFail([this](int deviceKind, const QString& athleteId, const QString& fingerName) {
        OnFingerMatchFail(deviceKind, athleteId, fingerName);
    });
    DM->SetFingerAfterWorkEnd([this](int result) { OnFingerWorkEnd(result); });
    DM->StartFingerMatch(CheckAthleteId, CheckAthleteName);
    // Without the library nothing was started: the page stays as it was.
    if (!DM->FingerModuleBound()) {
        CheckFingerRunning = false;
        resumeReaderAfterCheck(*this);
    }
}

void TFrmResult::btnMatchFaceClick()
{
    startVerifyFaceRun(*this, 0, CheckAthletePhoto);
}

void TFrmResult::btnMatchFace1Click()
{
    startVerifyFaceRun(*this, 1, CheckCardPhoto);
}

void TFrmResult::btnVerifyOKClick()
{
    if (faceRunInProgress(*this)) {
        DialogService::ShowMessage(QStringLiteral("请先关闭人脸检测窗口！"));
        return;
    }
    if (CheckAthleteId.isEmpty())
        return;
    CheckBusy = true;
    if (TDM::ConfirmDialog(QStringLiteral("该运动员无法指纹比对，请自行确认是否具有参赛资格！\r\r是否真的确认？"))
        != DialogService::Yes) {
        CheckBusy = false;
        return;
    }
    OnFingerMatchOK(5, CheckAthleteId, kManualPassFinger);
}

void TFrmResult::rbFirstFingerChange()
{
    if (rbFirstFinger && rbFirstFinger->isChecked() && frmFaceMatch && frmFaceMatch->IsPreviewing())
        frmFaceMatch->StopPreview();
}

void TFrmResult::rbFirstPhotoIDCardChange()
{
    if (rbFirstPhotoIDCard && rbFirstPhotoIDCard->isChecked() && frmFaceMatch && !frmFaceMatch->IsPreviewing())
        frmFaceMatch->StartPreview();
}

void TFrmResult::rbFirstPhotoChange()
{
    if (rbFirstPhoto && rbFirstPhoto->isChecked() && frmFaceMatch && !frmFaceMatch->IsPreviewing())
        frmFaceMatch->StartPreview();
}

int TFrmResult::CompareVerifyFace(const QString& /*AthleteId*/, int /*CompareId*/, const QString& PhotoBase64)
{
    const QString reference = CheckCompareKind == 0   ? CheckAthletePhoto
                              : CheckCompareKind == 1 ? CheckCardPhoto
                                                      : QString();
    if (reference.isEmpty()) {
        // Nothing to compare with: no report, and the reader is not left
        // waiting for an outcome that never comes.
        CheckFaceOutage = false;
        resumeReaderAfterCheck(*this);
        DM->PlaySoundFile(QStringLiteral("no1.wav"));
        return -999;
    }
    const int result = DM->CompareFaces(PhotoBase64, reference, CheckCompareKind);
    if (result == TDM::FaceNotCompared) {
        // No answer from the service is no failed check: nothing is reported.
        CheckFaceOutage = true;
        showVerifyOutcome(DM->CallErrorText(), false);
        if (btnVerifyOK)
            btnVerifyOK->show();
        resumeReaderAfterCheck(*this);
        DM->PlaySoundFile(QStringLiteral("no1.wav"));
        return result;
    }
    CheckFaceOutage = false;
    if (result != 0)
        OnFaceMatchFail(CheckAthleteId, CheckCompareKind, 0);
    else
        OnFaceMatchOK(CheckAthleteId, CheckCompareKind, 0);
    return result;
}

void TFrmResult::OnFaceMatchOK(const QString& /*AthleteId*/, int CompareId, int /*FailureCount*/)
{
    const QString checkText = CompareId == 1 ? QStringLiteral("身份证人脸识别") : QStringLiteral("人脸识别");
    const QString passed = checkText + QStringLiteral("成功！");
    reportVerifyPass(*this, 9, checkText, passed, passed, checkText + QStringLiteral("成功，但"));
    resumeReaderAfterCheck(*this);
}

void TFrmResult::OnFaceMatchFail(const QString& /*AthleteId*/, int CompareId, int FailureCount)
{
    // The frame's cancel after a run whose last capture went unanswered:
    // the service's error stays, no failure is reported.
    if (FailureCount > 0 && CheckFaceOutage) {
        resumeReaderAfterCheck(*this);
        return;
    }
    const bool cardPhoto = CompareId == 1;
    const QString checkText = cardPhoto ? QStringLiteral("身份证人脸识别") : QStringLiteral("人脸识别");
    reportVerifyFailure(*this, cardPhoto ? 8 : 9, checkText + QStringLiteral("失败！"));
    // After any failed face check the operator may pass the athlete by hand.
    if (btnVerifyOK)
        btnVerifyOK->show();
    resumeReaderAfterCheck(*this);
    DM->PlaySoundFile(QStringLiteral("no1.wav"));
}

void TFrmResult::OnFaceRunEnded(const QString& /*AthleteId*/, int /*CompareId*/, int /*FailureCount*/)
{
    resumeReaderAfterCheck(*this);
}

void TFrmResult::OnFingerMatchOK(int /*DeviceKind*/, const QString& AthleteId, const QString& FingerName)
{
    if (!fingerOutcomeForShownAthlete(*this, AthleteId))
        return;
    CheckFingerRunning = false;
    const bool manual = FingerName == kManualPassFinger;
    reportVerifyPass(*this, 1, FingerName,
                    manual ? QStringLiteral("证件核验通过！") : QStringLiteral("指纹比对成功！"),
                    QStringLiteral("指纹比对成功！"), QStringLiteral("身份验证成功，但"));
    resumeReaderAfterCheck(*this);
}

void TFrmResult::OnFingerMatchFail(int /*DeviceKind*/, const QString& AthleteId, const QString& FingerName)
{
    if (!fingerOutcomeForShownAthlete(*this, AthleteId))
        return;
    CheckFingerRunning = false;
    reportVerifyFailure(*this, 1,
                       FingerName == kManualPassFinger ? QStringLiteral("证件核验失败！")
                                                     : QStringLiteral("指纹比对失败！"));
    ++CheckFailCount;
    // The fifth failure since the lookup offers the manual pass.
    if (CheckFailCount > 4 && btnVerifyOK)
        btnVerifyOK->show();
    resumeReaderAfterCheck(*this);
}

void TFrmResult::OnFingerWorkEnd(int /*Result*/)
{
    // The library's window closed without an outcome; a face check started
    // meanwhile keeps the reader.
    if (!CheckFingerRunning)
        return;
    CheckFingerRunning = false;
    if (!faceRunInProgress(*this))
        resumeReaderAfterCheck(*this);
}
