// The record fields written one at a time by a command of their own: the
// competition age, the household, elite-team and school-record marks, the
// entrance culture result and the second-level unit, with the helpers of the
// national registration fields.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kFlags = QStringLiteral("Interface_Athlete_Flags_Function");

// The user's own entry into a control: the focus coming in or a press on it.
class EntryWatch : public QObject {
public:
    EntryWatch(QWidget* control, std::function<void()> entered) : QObject(control), entered(std::move(entered))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if ((event->type() == QEvent::FocusIn && isFieldFocusMove(event)) || event->type() == QEvent::MouseButtonPress)
            entered();
        return false;
    }

private:
    std::function<void()> entered;
};

}  // namespace

bool TFrmAthlete::SendAthleteFlag(int functype, const char* functitle, const QString& value, const QString& remark,
                                  const QString& dutyFlag)
{
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("idcardno", "");
    request.add("functype", QString::number(functype));
    request.add("flagvalue", value);
    if (functype == 6)
        request.add("dutyflag", dutyFlag);
    request.add("remark", remark);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    if (functitle)
        request.add("functitle", functitle);
    if (DM->CallOrg(kFlags, QString(), &request))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

void TFrmAthlete::markCheckChange(QCheckBox* box, bool& guard, int functype, const char* functitle)
{
    if (!guard || CurrentAthlete.athleteid.isEmpty() || NewRecordFlag)
        return;
    if (SaveButtonPending()) {
        DialogService::ShowMessage(QStringLiteral("已修改了其他信息，请先保存！"));
        // The box shows what the server holds, not a state that was never stored.
        const bool stored = box == chkNonLocal ? StoredMarks.nonLocal
                            : box == chkProfessional ? StoredMarks.professional
                                                      : StoredMarks.atSchool;
        guard = false;
        box->setChecked(stored);
        guard = true;
        return;
    }
    guard = false;
    SendAthleteFlag(functype, functitle, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), QString());
    ShowAthlete(CurrentAthlete.athleteid);
    EditingFlag = false;
}

void TFrmAthlete::chkNonLocalChange(QObject* /*Sender*/)
{
    markCheckChange(chkNonLocal, Guards.nonLocal, 2, "nonlocal");
}

void TFrmAthlete::chkProfessionalChange(QObject* /*Sender*/)
{
    markCheckChange(chkProfessional, Guards.professional, 3, "firstclass");
}

void TFrmAthlete::chkAtSchoolChange(QObject* /*Sender*/)
{
    markCheckChange(chkAtSchool, Guards.nonLocal, 4, "atschool");
}

void TFrmAthlete::edtBirthYearKeyUp(QObject* /*Sender*/, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString year = edtBirthYear->text().trimmed();
    if (year == RememberedBirthYear || CurrentAthlete.athleteid.isEmpty() || NewRecordFlag)
        return;
    if (SaveButtonPending()) {
        DialogService::ShowMessage(QStringLiteral("已修改了其他信息，请先保存！"));
        return;
    }
    SendAthleteFlag(1, "boneage", year, QStringLiteral("管理员修改"));
    ShowAthlete(CurrentAthlete.athleteid);
    EditingFlag = false;
}

void TFrmAthlete::edtCultureResultExit(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty() || !CultureResultChanged)
        return;
    if (!SendAthleteFlag(13, "resultschool", edtCultureResult->text(), QString())) {
        // Not stored: the field shows what the server holds.
        Guards.cultureResult = false;
        edtCultureResult->setText(StoredMarks.cultureResult);
        CultureResultChanged = false;
        return;
    }
    CultureResultChanged = false;
    Guards.cultureResult = false;
    StoredMarks.cultureResult = edtCultureResult->text();
    if (!ChangedFlag) {
        SetAthletePanelReadOnly();
        btnSave_Athlete->hide();
        EditingFlag = false;
    }
}

void TFrmAthlete::sendUnitDeclare(const QString& unit)
{
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将修改该运动员所属二级申报单位设置。\r请谨慎操作！\r是否要继续修改？"))
        != DialogService::Yes) {
        ShowAthlete(CurrentAthlete.athleteid);
        return;
    }
    if (!SendAthleteFlag(7, "unitdeclare", unit, QString()))
        ShowAthlete(CurrentAthlete.athleteid);
}

void TFrmAthlete::cmbUnitDeclareChange(QObject* /*Sender*/)
{
    if (!Guards.unitDeclare)
        return;
    Guards.unitDeclare = false;
    if (CurrentAthlete.athleteid.isEmpty() || cmbUnitDeclare->currentIndex() < 0)
        return;
    sendUnitDeclare(cmbUnitDeclare->currentText());
}

void TFrmAthlete::edtUnitDeclareKeyUp(QObject* /*Sender*/, int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !Guards.unitDeclare)
        return;
    Guards.unitDeclare = false;
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    sendUnitDeclare(edtUnitDeclare->text().trimmed());
}

void TFrmAthlete::lbNationFlagClick(QObject* /*Sender*/)
{
    if (!shown(edtNationEnrollNo) || !edtNationEnrollNo->text().isEmpty())
        return;
    edtNationEnrollNo->setText(QStringLiteral("√"));
    lbNationFlag->hide();
}

void TFrmAthlete::edtNationEnrollNoExit(QObject* /*Sender*/)
{
    if (EditingFlag)
        lbNationFlag->setVisible(edtNationEnrollNo->text().isEmpty());
}

void TFrmAthlete::connectAthleteFlags()
{
    chkNonLocal->setText(QStringLiteral("是否外地户籍"));
    chkAtSchool->setText(QStringLiteral("学籍在选送学校"));
    for (QCheckBox* c : {chkNonLocal, chkProfessional, chkAtSchool})
        c->setEnabled(false);
    edtBirthYear->setEnabled(false);
    new EntryWatch(chkNonLocal, [this] { Guards.nonLocal = true; });
    new EntryWatch(chkAtSchool, [this] { Guards.nonLocal = true; });
    new EntryWatch(chkProfessional, [this] { Guards.professional = true; });
    connect(chkNonLocal, &QCheckBox::toggled, this, [this] { chkNonLocalChange(chkNonLocal); });
    connect(chkProfessional, &QCheckBox::toggled, this, [this] { chkProfessionalChange(chkProfessional); });
    connect(chkAtSchool, &QCheckBox::toggled, this, [this] { chkAtSchoolChange(chkAtSchool); });
    new FocusRelay(edtBirthYear, [this] { RememberedBirthYear = edtBirthYear->text(); }, nullptr);
    new KeyUpRelay(edtBirthYear, [this](int key) { edtBirthYearKeyUp(edtBirthYear, key); });
    new FocusRelay(
        edtCultureResult,
        [this] {
            CultureResultChanged = false;
            Guards.cultureResult = true;
        },
        [this] { edtCultureResultExit(edtCultureResult); });
    connect(edtCultureResult, &QLineEdit::textChanged, this, [this] {
        if (Guards.cultureResult)
            CultureResultChanged = true;
    });
    new EntryWatch(cmbUnitDeclare, [this] { Guards.unitDeclare = true; });
    new EntryWatch(edtUnitDeclare, [this] { Guards.unitDeclare = true; });
    connect(cmbUnitDeclare, &QComboBox::currentIndexChanged, this, [this] { cmbUnitDeclareChange(cmbUnitDeclare); });
    new KeyUpRelay(edtUnitDeclare, [this](int key) { edtUnitDeclareKeyUp(edtUnitDeclare, key); });
    new FocusRelay(edtNationEnrollNo, nullptr, [this] { edtNationEnrollNoExit(edtNationEnrollNo); });
    new EntryWatch(lbNationFlag, [this] { lbNationFlagClick(lbNationFlag); });
    const std::pair<QLineEdit*, QLineEdit*> chain[] = {
        {edtTrainingStart, edtTrainingEnd}, {edtDormRoomNo, edtBedNo}, {edtBedNo, edtTrainingStart},
        {edtNationEnrollNo, edtNationTime}, {edtNationTime, edtNationTime2}, {edtNationTime2, edtNativePlace_Athlete}};
    for (const auto& [from, to] : chain)
        new KeyUpRelay(from, [to = to](int key) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                to->setFocus();
        });
}
