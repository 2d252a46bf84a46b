// Field binding and save-on-edit: a control's "Hint" names its column, the
// three page flags track the one open edit, and each family of records
// saves one field per request from one table.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "OptionalDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace {

const ParaSaveFamily saveFamilies[] = {
    {ParaFamily::Organisation, "Interface_Org_Para_Function", true, "setorg", "1", ""},
    {ParaFamily::RegistrationYear, "Interface_Org_Para_Function", false, "setenrollyear", "22", ""},
    {ParaFamily::JudgeGame, "Interface_Org_Para_Function", false, "setjudgegame", "7", "0"},
    {ParaFamily::Game, "Interface_Game_Para_Function", false, "setgame", "21", "0"},
    {ParaFamily::Sport, "Interface_Game_Para_Function", false, "setsport", "22", "0"},
    {ParaFamily::Venue, "Interface_Game_Para_Function", false, "setvenue", "27", "0"},
    {ParaFamily::Group, "Interface_Game_Para_Function", false, "setgroup", "23", "0"},
    {ParaFamily::Event, "Interface_Game_Para_Function", false, "setevent", "25", "0"},
    {ParaFamily::Team, "Interface_Game_Para_Function", false, "setdelegation", "26", "0"},
};

}  // namespace

const ParaSaveFamily& SaveFamilyOf(ParaFamily family)
{
    for (const ParaSaveFamily& f : saveFamilies)
        if (f.family == family)
            return f;
    return saveFamilies[0];
}

QString TFrmPara::BlanksRemoved(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

void TFrmPara::SplitHint(const QString& hint, QString& fieldName, QString& fieldTitle)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        fieldName = BlanksRemoved(hint);
        fieldTitle.clear();
        return;
    }
    fieldName = hint.left(bar);
    fieldTitle = hint.mid(bar + 1);
}

bool TFrmPara::FieldValueOf(const QWidget* control, QString& value)
{
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        value = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        return true;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        if (combo->isEditable()) {
            value = combo->currentText().trimmed();
            return true;
        }
        if (combo->currentIndex() < 0)
            return false;
        value = QString::number(combo->currentIndex());
        return true;
    }
    if (const auto* date = qobject_cast<const TOptionalDateEdit*>(control)) {
        value = BlanksRemoved(date->dateText());
        return true;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        value = edit->text().trimmed();
        return true;
    }
    return false;
}

void TFrmPara::BeginEdit()
{
    if (EditingFlag)
        return;
    EditingFlag = true;
    ModifiedFlag = false;
}

void TFrmPara::MarkChanged(bool needsEditing, bool testsLoading)
{
    if (needsEditing && !EditingFlag)
        return;
    if (testsLoading && LoadingFlag)
        return;
    ModifiedFlag = true;
}

bool TFrmPara::GateOpen(ParaFamily family, ParaCommit commit, const QWidget* control) const
{
    const auto* combo = qobject_cast<const QComboBox*>(control);
    const bool chosen = combo && (combo->isEditable() || combo->currentIndex() >= 0);
    switch (family) {
    case ParaFamily::Organisation:
        if (commit == ParaCommit::CheckChange)
            return EditingFlag;
        return commit == ParaCommit::ComboClosePopup ? ModifiedFlag && chosen : ModifiedFlag;
    case ParaFamily::RegistrationYear:
    case ParaFamily::JudgeGame:
        return ModifiedFlag;
    case ParaFamily::Sport:
        // The sport's lists save on an open edit, a list without a choice included.
        return EditingFlag;
    default:
        if (commit == ParaCommit::ComboClosePopup)
            return ModifiedFlag && chosen;
        return EditingFlag;
    }
}

bool TFrmPara::SaveField(ParaFamily family, ParaCommit commit, QWidget* control)
{
    QString value;
    FieldValueOf(control, value);
    return SaveField(family, commit, control, value, true, SaveKeys());
}

bool TFrmPara::SaveField(ParaFamily family, ParaCommit commit, QWidget* control, const QString& value,
                         bool showFailure, const SaveKeys& keys)
{
    QString fieldName, fieldTitle;
    SplitHint(control->property("Hint").toString(), fieldName, fieldTitle);
    if (!GateOpen(family, commit, control))
        return false;
    const ParaSaveFamily& f = SaveFamilyOf(family);
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    if (keys.userid)
        request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", f.functitle);
    if (keys.functype)
        request.add("functype", f.functype);
    if (*f.paratype)
        request.add("paratype", f.paratype);
    const QString gameId = QString::number(CurrentGameID);
    switch (family) {
    case ParaFamily::Organisation:
        request.add("paraorgid", BlanksRemoved(edtOrgID->text()));
        break;
    case ParaFamily::RegistrationYear: {
        QLineEdit* year = keys.enrollType == QLatin1String("1")   ? edtEnrollYear_Coach
                          : keys.enrollType == QLatin1String("2") ? edtEnrollYear_Judge
                                                                  : edtEnrollYear;
        request.add("enrollyear", BlanksRemoved(year->text()));
        request.add("enrolltype", keys.enrollType.isEmpty() ? QStringLiteral("0") : keys.enrollType);
        break;
    }
    case ParaFamily::JudgeGame:
        request.add("gameid", edtJudgeGameID->text().trimmed());
        break;
    case ParaFamily::Game:
        request.add("gameid", gameId);
        break;
    case ParaFamily::Sport:
    case ParaFamily::Venue:
        request.add("gameid", gameId);
        request.add("sportid", CurrentSportID);
        break;
    case ParaFamily::Group:
        request.add("gameid", gameId);
        request.add("sportid", CurrentSportID);
        request.add("groupid", CurrentGroupID);
        break;
    case ParaFamily::Event:
        request.add("gameid", gameId);
        request.add("sportid", CurrentSportID);
        request.add("groupid", CurrentGroupID);
        request.add("eventid", CurrentEventID);
        break;
    case ParaFamily::Team:
        request.add("gameid", gameId);
        request.add("delegationid", CurrentDelegationId);
        break;
    }
    request.add("fieldname", fieldName);
    request.add("fieldvalue", value);
    request.add("fieldtitle", fieldTitle);
    const QString method = QString::fromLatin1(f.method);
    const JsonValue* reply =
        f.platform ? DM->CallPlatform(method, QString(), &request) : DM->CallOrgBusy(method, QString(), &request, false);
    ModifiedFlag = false;
    EditingFlag = false;
    if (!reply && showFailure)
        DialogService::ShowMessage(DM->CallErrorText());
    return reply != nullptr;
}

void TFrmPara::bindEdit(QLineEdit* edit, std::function<void()> exitSave, std::function<void()> validateSave)
{
    EditEvents events;
    events.entered = [this] { BeginEdit(); };
    events.changed = [this] { MarkChanged(true, true); };
    // Confirming a changed text marks it even when no edit was opened.
    events.validating = [this] { MarkChanged(false, true); };
    if (validateSave)
        events.validated = [validateSave](CommitCause) { validateSave(); };
    events.left = std::move(exitSave);
    new EditRelay(edit, std::move(events));
}

void TFrmPara::bindDate(TOptionalDateEdit* date, bool gameSide, std::function<void(TOptionalDateEdit*)> closePicker)
{
    DateEvents events;
    events.entered = [this] { BeginEdit(); };
    events.opened = [this] { BeginEdit(); };
    events.changed = [this, gameSide] { MarkChanged(true, gameSide); };
    if (gameSide)
        events.checkChanged = [this] { MarkChanged(false, true); };
    events.closedPicker = [date, closePicker] { closePicker(date); };
    new DateRelay(date, std::move(events));
}

void TFrmPara::bindCombo(QComboBox* combo, std::function<void()> closePopup)
{
    ComboEvents events;
    events.entered = [this] { BeginEdit(); };
    events.opened = [this] { BeginEdit(); };
    events.changed = [this] { MarkChanged(true, true); };
    events.closedPopup = std::move(closePopup);
    new ComboRelay(combo, std::move(events));
}

void TFrmPara::bindCheck(QCheckBox* box, std::function<void()> change)
{
    // The click opens the edit just before the change saves it.
    new CheckRelay(box, [this] { BeginEdit(); }, [change](bool) { change(); });
}
