// Field binding and save-on-edit: a control's "Hint" names its column, the
// three page flags track the one open edit, and each family of records
// saves one field per request from one table.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"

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

// Focus coming in opens an edit; focus going out ends it. Qt's line edit has
// no signal for either.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget* control, std::function<void()> in, std::function<void()> out)
        : QObject(control), in(std::move(in)), out(std::move(out))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && in)
            in();
        else if (event->type() == QEvent::FocusOut && out)
            out();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> in, out;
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
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // Date edits send their text without blanks, edits theirs trimmed.
        value = control->property("dateEdit").toBool() ? BlanksRemoved(edit->text()) : edit->text().trimmed();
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
        if (commit == ParaCommit::ComboClosePopup)
            return EditingFlag;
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
        request.add("gameid", control->property("judgeGameId").toString().trimmed());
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

void TFrmPara::bindEdit(QLineEdit* edit, ParaFamily family)
{
    new FocusWatch(edit, [this] { BeginEdit(); },
                   [this, edit, family] { SaveField(family, ParaCommit::EditExit, edit); });
    connect(edit, &QLineEdit::textEdited, this, [this] { MarkChanged(true, true); });
    connect(edit, &QLineEdit::returnPressed, this, [this, edit, family] {
        // Enter validates a changed value even when no edit was opened.
        MarkChanged(false, true);
        SaveField(family, ParaCommit::EditExit, edit);
    });
}

void TFrmPara::bindDate(QLineEdit* date, ParaFamily /*family*/, std::function<void(QLineEdit*)> closePicker)
{
    date->setProperty("dateEdit", true);
    date->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
    new FocusWatch(date, [this] { BeginEdit(); }, [date, closePicker] { closePicker(date); });
    connect(date, &QLineEdit::textEdited, this, [this] { MarkChanged(true, false); });
    connect(date, &QLineEdit::returnPressed, this, [date, closePicker] { closePicker(date); });
}

void TFrmPara::bindCombo(QComboBox* combo, std::function<void()> closePopup)
{
    new FocusWatch(combo, [this] { BeginEdit(); }, nullptr);
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { MarkChanged(true, true); });
    // A choice made in the list (mouse or keys) is the popup closing with it.
    connect(combo, &QComboBox::activated, this, [closePopup] { closePopup(); });
}

void TFrmPara::bindCheck(QCheckBox* box, std::function<void()> change)
{
    // Only the user's click saves: a loader's programmatic check never does.
    connect(box, &QCheckBox::clicked, this, [this, change] {
        BeginEdit();
        change();
    });
}
