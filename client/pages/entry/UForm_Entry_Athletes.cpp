// The entry page's athlete details in a game sport and their one-field saves.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "ComboEdit.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTreeWidget>

namespace {

// An exact match or nothing: findText gives -1 for a text the list lacks, and index -1 leaves the
// combo with no choice instead of the last athlete's. setCurrentIndex does not emit activated, so
// a fill through here does not reach the combo saves.
void selectItemText(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
}

}  // namespace

// Outside query mode the details open once the athlete has at least one entered event, so with a
// count of 0 they stay disabled. In query mode (0) they open only for game type 48, user class 22
// and a userpower of 9 or more, again with a nonzero count.
void TFrmEntry::ApplyAthleteInfoRule()
{
    const LoginRecord& login = DM->Login;
    if (EntryMode != 0)
        plAthleteInfo->setEnabled(EnteredEventCount >= 1);
    else
        plAthleteInfo->setEnabled(CurGameType == 48 && UserClass == 22 && login.userpower >= 9 && EnteredEventCount != 0);
}

// Sends one title and value, such as "height" and "178", for the current game, sport and athlete,
// so CurGameId, CurSportId and CurAthleteId must already name the record meant. The value goes out
// as given; emptiness and trimming are left to the callers. A refusal is shown to the user here,
// so a caller need not report it again.
bool TFrmEntry::SaveEntryInfo(const QString& InfoTitle, const QString& Info)
{
    // The one-field save names its command first.
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("functype", "8");
    request.add("functitle", "entryinfo");
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurSportId);
    request.add("athleteid", CurAthleteId);
    request.add("infotitle", InfoTitle);
    request.add("info", Info);
    request.add("testmode", QString::number(EntryDataSet));
    if (CallEntryFunction(request))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

// Resets what belongs to the last athlete, asks for the new one's record, fills the rows the sport
// needs, then refills the event tree if the group changed and loads the events last. A null item
// changes nothing.
void TFrmEntry::ListAthletesItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    const LoginRecord& login = DM->Login;
    Layout_Entry->hide();
    Layout_Result->hide();
    // Both flags drop before the fields are refilled, so pressing Enter on a text that was only
    // loaded sends nothing.
    EditTrackingOn = false;
    EditChanged = false;
    clearBigImage();
    imgShowSchoolCard->clear();
    // Hidden for every athlete first; the record's own flags bring back the buttons it needs
    // further down. Otherwise an athlete who needs no certificate would keep the previous one's
    // buttons.
    for (QWidget* w : {static_cast<QWidget*>(imgShowSchoolCard), plEntryPhoto, static_cast<QWidget*>(btnQuerySchoolCard),
                       static_cast<QWidget*>(btnUploadSchoolCard), static_cast<QWidget*>(btnZoomSchoolCard),
                       static_cast<QWidget*>(btnUploadPhoto), static_cast<QWidget*>(btnQueryPhoto)})
        w->hide();
    SchoolCardPhotoType = -1;
    AthletePhotoType = -1;
    // Set before the request, because the request and every later one-field save address the
    // athlete through this member.
    CurAthleteId = TDM::ListItemData(Item, "athleteid");
    CurAthleteName = TDM::ListItemData(Item, "name");
    ListAthletes->setCursor(Qt::WaitCursor);
    // The page's own fills never save: the combos save on the user's choice only.
    ComboSaveArmed = false;

    JsonValue request = EntryPageRequest("3", "athleteinfo");
    request.add("gameid", QString::number(CurGameId));
    request.add("sportid", CurSportId);
    request.add("athleteid", CurAthleteId);
    request.add("testmode", QString::number(EntryDataSet));
    const JsonValue* reply = CallEntryFunction(request);
    // No reply and a reply without rows are handled alike. The team and group ids are cleared so
    // that later commands cannot use those of the athlete shown before.
    if (!reply || DM->RowCount(reply) == 0) {
        { TItemListView::Fill fill(ListEntry); }
        AthleteDelegationId.clear();
        AthleteGroupId.clear();
        Layout_AthleteInfo->hide();
        lbFuncRemark->hide();
        DialogService::ShowMessage(DM->CallErrorText());
    } else {
        auto text = [&](const char* key) { return DM->ValueText(reply, 0, QString::fromLatin1(key)); };
        // The record's lists are arrays inside its row, not rows of the reply.
        const JsonValue* record = DM->FirstRow(reply);
        const JsonValue* firstRow = record && record->isObject() ? record : nullptr;
        AthleteDelegationId = text("delegationid");
        AthleteGroupId = text("groupid");
        edtName->setText(text("name"));
        edtGender->setText(text("gender"));
        // A unit of "XX" is not shown as such; the unitenroll value takes its place. Any other
        // unit appears unchanged.
        edtDelegation->setText(text("unit") == QLatin1String("XX") ? text("unitenroll") : text("unit"));
        edtBirthYear->setText(text("birthyear"));

        int rows = 0;
        // Shows or hides a field together with its label, which is found by the field's object
        // name plus "Label", so those names must stay in step with createDetailControls. A field
        // without such a label, like the goalkeeper box, is simply toggled alone. The result is
        // the shown flag, which lets the caller fill only visible rows.
        auto row = [&](QWidget* field, bool shown) {
            field->setVisible(shown);
            if (QWidget* label = plAthleteInfo->findChild<QWidget*>(field->objectName() + QStringLiteral("Label")))
                label->setVisible(shown);
            if (shown)
                ++rows;
            return shown;
        };
        const bool unit2 = text("enableunit2").toInt() != 0;
        cmbUnit2->clear();
        if (row(cmbUnit2, unit2)) {
            const JsonValue* list = firstRow ? firstRow->find("unit2list") : nullptr;
            // A missing or non-array list gives no items, and an element without "unit2" is
            // skipped.
            for (std::size_t i = 0; list && list->isArray() && i < list->size(); ++i)
                if (const JsonValue* v = list->at(i).find("unit2"))
                    cmbUnit2->addItem(v->valueQText());
            // Adding the first item to an empty combo selects it, so the index goes back to -1.
            // The stored county is then put in as plain text, which also shows a value the list
            // lacks. With the index at -1, opening and closing the list without a pick saves
            // nothing.
            cmbUnit2->setCurrentIndex(-1);
            cmbUnit2->setEditText(text("unit2"));
        }
        cmbSchoolGrade->setCurrentIndex(-1);
        if (row(cmbSchoolGrade, SportParameter("needschoolgrade") != 0))
            selectItemText(cmbSchoolGrade, text("schoolgrade"));
        // Clears the edit even when its row stays hidden, so no value of another athlete remains
        // in it. setText does not emit textEdited, so the fill does not mark a change.
        auto editRow = [&](QLineEdit* edit, bool shown, const char* key) {
            edit->clear();
            if (row(edit, shown))
                edit->setText(text(key));
        };
        editRow(edtSchool, SportParameter("needschool") != 0, "school");
        // Height has no parameter of its own: needweight shows or hides both height and weight.
        editRow(edtHeight, SportParameter("needweight") != 0, "height");
        editRow(edtWeight, SportParameter("needweight") != 0, "weight");
        editRow(edtShirtNo, SportParameter("needshirtno") != 0, "shirtno");
        editRow(edtBoatNo, SportParameter("needboatno") != 0, "boatno");
        editRow(edtPosition, SportParameter("needposition") != 0, "position");
        lbPosition->setText(CurGameType == 48 ? QStringLiteral("申报考点") : QStringLiteral("场上位置"));
        // Ticked only by the record's "1": a missing value leaves the box clear.
        if (row(chkGoalKeeper, SportParameter("needgoalkeeper") != 0)) {
            const QSignalBlocker quiet(chkGoalKeeper);
            chkGoalKeeper->setChecked(text("isgoalkeeper") == QLatin1String("1"));
        }
        cmbLeftRight->setCurrentIndex(-1);
        if (row(cmbLeftRight, SportParameter("needleftright") != 0))
            selectItemText(cmbLeftRight, text("leftright"));
        cmbHandleType->setCurrentIndex(-1);
        if (row(cmbHandleType, SportParameter("needhandletype") != 0))
            selectItemText(cmbHandleType, text("handletype"));
        lbFuncRemark->setVisible(true);
        // Room for the fixed rows plus 30 for each optional row shown. With the county, height and
        // weight rows visible, rows is 3 and the minimum height is 220 + 90 = 310.
        Layout_AthleteInfo->setMinimumHeight(220 + 30 * rows);

        // Uploading is offered in athlete entry (mode 1) only, while querying is offered in every
        // mode. The photo type stays -1 when the record asks for no certificate.
        if (text("needschoolcertificate").toInt() != 0) {
            btnUploadSchoolCard->setVisible(EntryMode == 1);
            btnQuerySchoolCard->show();
            SchoolCardPhotoType = text("phototype").toInt();
        }
        if (text("needathletephoto").toInt() != 0) {
            btnUploadPhoto->setVisible(EntryMode == 1);
            btnQueryPhoto->show();
            AthletePhotoType = text("athletephototype").toInt();
        }
        // The fee line needs both a sport with a fee flag above 0 and a required amount above 0. A
        // missing amount converts to 0, so the label is then cleared of the last athlete's text.
        if (SportParameter("feeflag") > 0 && text("feerequired").toDouble() > 0)
            lbFeeStatus->setText(QStringLiteral("应缴报名费：") + text("feerequired") + QStringLiteral("元，已缴报名费：") +
                                 text("feepaid") + QStringLiteral("元"));
        else
            lbFeeStatus->clear();

        cmbDelegation->clear();
        DelegationIdList.clear();
        // Only an athlete whose team id is "XX" gets the team chooser; for others it is hidden and
        // left empty.
        if (AthleteDelegationId == QLatin1String("XX")) {
            const JsonValue* teams = firstRow ? firstRow->find("delegations") : nullptr;
            for (std::size_t i = 0; teams && teams->isArray() && i < teams->size(); ++i) {
                const JsonValue& team = teams->at(i);
                const JsonValue* name = team.find("delegationname");
                const JsonValue* id = team.find("delegationid");
                cmbDelegation->addItem(name ? name->valueQText() : QString());
                // Name and id are added in pairs, blank if missing, because the id is looked up by
                // the item's index. Skipping one of them would shift every later team.
                DelegationIdList << (id ? id->valueQText() : QString());
            }
            // Cancels the selection that adding the first item made, so no team appears chosen
            // before the user picks one.
            cmbDelegation->setCurrentIndex(-1);
            Layout_Delegation->show();
        } else {
            Layout_Delegation->hide();
        }
        Layout_AthleteInfo_Result->show();
        Layout_AthleteInfo->show();
        ApplyAthleteInfoRule();

        // The tree is filled again only when the group differs from the one it was last filled
        // for. Clicking two athletes of the same group in a row keeps the tree as it stands; an
        // empty group id also leaves it alone.
        if ((UserClass == 20 || UserClass == 24 || UserClass == 30) && !AthleteGroupId.isEmpty() &&
            AthleteGroupId != TreeGroupId) {
            TreeGroupId = AthleteGroupId;
            // A class 30 login with a school name, in a game whose source type is above 20, gets
            // the tree by EventGroupId and school name. Everyone else gets it by the athlete's
            // group and the login unit.
            const bool school = CurEntrySourceType > 20 && UserClass == 30 && !login.schoolname.isEmpty();
            DM->FillEntryTree(treeEntryAthletes, login.orgid, CurGameId, CurSportId,
                              school ? EventGroupId : AthleteGroupId, QString(), school ? login.schoolname : login.unit,
                              EntryDataSet);
        }
        LoadEventList(CurGameId, CurSportId, CurAthleteId);
    }
    // Reached after success and failure alike, so the entry menu never carries commands over from
    // the previous athlete.
    for (QAction* a : {mEntryDelete, mEntryNew, mEntryPair, mEntryTeam, mEntryReserved, mEntryNonquota, mEntrySpecial,
                       mEntrySubstitute})
        a->setVisible(false);
    Layout_EntryDelete->hide();
    ComboSaveArmed = false;
    ListAthletes->unsetCursor();
}

// Builds the detail rows and wires their saves. Layout_AthleteInfo must already exist inside
// plAthleteInfo, since labels are searched from there, and Layout_Delegation must exist for the
// team chooser. Everything here is parented to those widgets, which delete it.
void TFrmEntry::createDetailControls()
{
    auto* form = new QFormLayout(Layout_AthleteInfo);
    auto edit = [&](const char* name, const char* label, const char* prompt, bool readOnly) {
        auto* e = named(new QLineEdit(Layout_AthleteInfo), name);
        e->setReadOnly(readOnly);
        e->setPlaceholderText(QString::fromUtf8(prompt));
        auto* l = new QLabel(QString::fromUtf8(label), Layout_AthleteInfo);
        // This name is how the athlete fill finds the label to hide it with its field.
        l->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        form->addRow(l, e);
        return e;
    };
    auto combo = [&](const char* name, const char* label) {
        auto* c = named(new QComboBox(Layout_AthleteInfo), name);
        auto* l = new QLabel(QString::fromUtf8(label), Layout_AthleteInfo);
        l->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        form->addRow(l, c);
        return c;
    };
    edtName = edit("edtName", "姓名", "", true);
    edtGender = edit("edtGender", "性别", "", true);
    edtDelegation = edit("edtDelegation", "注册单位", "", true);
    edtBirthYear = edit("edtBirthYear", "参赛年龄", "", true);
    // A typed county is not saved and does not grow the list: only a pick from the drop-down saves.
    auto* unit2 = named(new TComboEdit(Layout_AthleteInfo), "cmbUnit2");
    auto* unit2Label = new QLabel(QStringLiteral("所属县区"), Layout_AthleteInfo);
    unit2Label->setObjectName(QStringLiteral("cmbUnit2Label"));
    form->addRow(unit2Label, unit2);
    // The member is a plain QComboBox pointer, so the local unit2 is kept for connecting the popup
    // signals that TComboEdit adds.
    cmbUnit2 = unit2;
    cmbSchoolGrade = combo("cmbSchoolGrade", "学籍年级");
    edtSchool = edit("edtSchool", "就读学校", "输入就读学校", false);
    edtHeight = edit("edtHeight", "身  高", "3位数字，单位CM", false);
    edtWeight = edit("edtWeight", "体  重", "2-3位数字，单位KG", false);
    edtShirtNo = edit("edtShirtNo", "球衣球帽号", "1-3位数字", false);
    edtBoatNo = edit("edtBoatNo", "艇号/船号", "数字或任意字串", false);
    edtPosition = edit("edtPosition", "场上位置", "任意字串", false);
    // Works only after the position row above has been built. The label is kept because its
    // caption changes with the game type.
    lbPosition = plAthleteInfo->findChild<QLabel*>(QStringLiteral("edtPositionLabel"));
    chkGoalKeeper = named(new QCheckBox(QStringLiteral("作为守门员"), Layout_AthleteInfo), "chkGoalKeeper");
    form->addRow(chkGoalKeeper);
    cmbLeftRight = combo("cmbLeftRight", "左右手臂");
    // The chosen text itself is saved and later matched exactly against these items, so changing a
    // wording would leave records stored with the old one unselected.
    cmbLeftRight->addItems({QStringLiteral("左手"), QStringLiteral("右手")});
    cmbHandleType = combo("cmbHandleType", "握拍方式");
    cmbDelegation = named(new QComboBox(Layout_Delegation), "cmbDelegation");
    (new QHBoxLayout(Layout_Delegation))->addWidget(cmbDelegation);

    // The edits track the user's typing from the first time the focus comes in
    // after a fill; the page's own fills never count as a change.
    for (QLineEdit* e : {edtPosition, edtBoatNo, edtShirtNo, edtWeight, edtHeight, edtSchool}) {
        // The two flags are shared by all six edits. Moving the focus from one edit to another
        // does not reset them, because tracking is already on; only the next athlete click turns
        // it off.
        new FocusRelay(e, [this] {
            if (!EditTrackingOn) {
                EditTrackingOn = true;
                EditChanged = false;
            }
        }, {});
        // textEdited fires for typing but not for setText, which keeps fills apart from the user's
        // changes.
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (!EditTrackingOn)
                return;
            lbFuncRemark->show();
            EditChanged = true;
        });
    }
    new DoubleClickWatch(edtPosition, [this] { edtPositionDblClick(); });
    saveDetailOnEnter(edtBoatNo, "boatno");
    saveDetailOnEnter(edtShirtNo, "shirtno");
    saveDetailOnEnter(edtPosition, "position");
    saveDetailOnEnter(edtHeight, "height");
    saveDetailOnEnter(edtWeight, "weight");
    // The school is saved when the edit commits, whatever the cause, and not just on Enter. An
    // empty text is not sent, so a stored school cannot be blanked from here.
    new EditRelay(edtSchool, EditEvents{{}, {}, {}, [this](CommitCause) {
                                            const QString text = edtSchool->text().trimmed();
                                            if (!EditChanged || text.isEmpty())
                                                return;
                                            SaveEntryInfo(QStringLiteral("school"), text);
                                            lbFuncRemark->hide();
                                        }, {}});

    // The combos and the box save on the user's own choice only.
    auto comboSave = [this](QComboBox* c, const char* title) {
        // activated is emitted for a user's choice and not for setCurrentIndex. The title is
        // captured as a bare pointer, so it must be a string literal or otherwise outlive the
        // combo.
        connect(c, &QComboBox::activated, this, [this, c, title](int index) {
            ComboSaveArmed = true;
            if (index < 0)
                return;
            ComboSaveArmed = false;
            SaveEntryInfo(QString::fromLatin1(title), c->itemText(index));
        });
    };
    comboSave(cmbLeftRight, "leftright");
    comboSave(cmbHandleType, "handletype");
    comboSave(cmbSchoolGrade, "schoolgrade");
    // Each opening of the county list arms one save of what the list then holds.
    connect(unit2, &TComboEdit::popupOpened, this, [this] { ComboSaveArmed = true; });
    // Typing and Enter close no list: only the text of a picked item is sent.
    connect(unit2, &TComboEdit::popupClosed, this, [this] {
        // The flag is read and cleared before any test, so each opening yields at most one save,
        // even when this close sends nothing.
        const bool armed = ComboSaveArmed;
        ComboSaveArmed = false;
        const QString text = cmbUnit2->currentText().trimmed();
        // The list must have been opened, an item must be current and the text must equal a list
        // item. Picking the second county gives index 1 and a match, so it is sent; a typed name
        // that the list lacks stops here.
        if (!armed || cmbUnit2->currentIndex() < 0 || cmbUnit2->findText(text, Qt::MatchExactly) < 0)
            return;
        SaveEntryInfo(QStringLiteral("unit2"), text);
    });
    // clicked reports the user's action only, unlike toggled, so setChecked during a fill does not
    // save. The values "1" and "0" are the form the fill reads back.
    connect(chkGoalKeeper, &QCheckBox::clicked, this, [this](bool ticked) {
        SaveEntryInfo(QStringLiteral("isgoalkeeper"), ticked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cmbDelegation, &QComboBox::activated, this, &TFrmEntry::cmbDelegationChange);
}

// An exam-site entry offers the login unit as the declared site; it is
// saved only when the user confirms it with Enter.
void TFrmEntry::edtPositionDblClick()
{
    // A text already there is never overwritten. The enabled test also follows the details panel,
    // since a disabled parent disables its edits.
    if (!edtPosition->isEnabled() || CurGameType != 48 || (UserClass != 20 && UserClass != 30)
        || !edtPosition->text().isEmpty())
        return;
    // setText emits no textEdited, so the flags and the remark are set by hand. Without
    // EditChanged the confirming Enter would be ignored.
    EditTrackingOn = true;
    edtPosition->setText(DM->Login.unit);
    EditChanged = true;
    lbFuncRemark->show();
}

// Gives an edit its save on Enter. The title is held as a pointer until the key arrives, so pass a
// literal.
void TFrmEntry::saveDetailOnEnter(QLineEdit* edit, const char* infoTitle)
{
    new KeyUpRelay(edit, [this, edit, infoTitle](int key) {
        // Enter on an unchanged or empty edit sends nothing. Typing 178 into the height and
        // pressing Enter sends "height" with "178".
        if (!isEnterKey(key) || !EditChanged || edit->text().isEmpty())
            return;
        SaveEntryInfo(QString::fromLatin1(infoTitle), edit->text().trimmed());
        lbFuncRemark->hide();
    });
}
