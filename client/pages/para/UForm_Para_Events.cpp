// The events of an age group: the event panel with its record, field saves
// and enabling rules, the group panel's event area (single and batch
// creation, the listing of the group's events), deleting an event, and the
// menu commands that copy an event's settings to its sister events.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "RecordPanel.h"
#include "Interface_Function.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <array>
#include <optional>

namespace {

// Builds the event panel and the group panel's event area, fills them from one event's record,
// saves fields as they are edited, and creates, lists, deletes and copies events. Two tables tie a
// control to its column; panel creation and loading both walk them, so a new row is picked up by
// both. createEventPanel has to run first, because it sets the member pointers that loading and
// saving go through. The handlers work on the form's current game, sport, group and event ids and
// do nothing when one they need is missing. An operation that changes stored events ends in
// reselectGroup, which rebuilds the rule tree and loads the selection again.
struct EventEdit {
    // A pointer to member, not to a widget: the table is static and exists before any form does,
    // and this->*member finds the control in the form at hand.
    QLineEdit* TFrmPara::*member;
    const char* name;
    // Doubles as the control's Hint property and as the key under which LoadEventFields looks the
    // value up in the reply, so it has to match the reply's column name exactly. It is read as
    // Latin-1.
    const char* column;
    // UTF-8 label text. It is empty for edtEntriesLimited, whose label is worded by event type
    // instead.
    const char* title;
    // True restricts the edit to at most two digits, so 0 to 99; an empty text stays acceptable.
    bool digits;
};

// The panel's edits; the code is shown disabled and the sub-events read-only.
const EventEdit eventEdits[] = {
    {&TFrmPara::edtEventID, "edtEventID", "EventID", "小项代码", false},
    {&TFrmPara::edtEventName, "edtEventName", "EventName", "小项名称", false},
    {&TFrmPara::edtEntriesLimited, "edtEntriesLimited", "EntriesLimited", "", true},
    {&TFrmPara::edtEntryReservesLimited, "edtEntryReservesLimited", "EntryReservesLimited", "替补人数", true},
    {&TFrmPara::edtEntryAthletesLimited_Event, "edtEntryAthletesLimited_Event", "EntryAthletesLimited", "每报项最多人数",
     true},
    {&TFrmPara::edtEntryAthletesMale, "edtEntryAthletesMale", "EntryAthletesMale", "男子最多人数", true},
    {&TFrmPara::edtEntryAthletesFemale, "edtEntryAthletesFemale", "EntryAthletesFemale", "女子最多人数", true},
    {&TFrmPara::edtEntryAthletesNoLess, "edtEntryAthletesNoLess", "EntryAthletesNoLess", "每报项最少人数", true},
    {&TFrmPara::edtEntryIDCode, "edtEntryIDCode", "EntryIDCode", "同控标识", false},
    {&TFrmPara::edtEntriesTypeLimited, "edtEntriesTypeLimited", "EntriesTypeLimited", "同控项总限人数", true},
    {&TFrmPara::edtOnlyOneCode, "edtOnlyOneCode", "OnlyOneCode", "排他项标识", false},
    {&TFrmPara::edtOnlyOneExclude, "edtOnlyOneExclude", "OnlyOneExclude", "排他例外标识", false},
    {&TFrmPara::edtTeamAthletesLimited, "edtTeamAthletesLimited", "TeamAthletesLimited", "团体限报人数", true},
    {&TFrmPara::edtTeamEventName, "edtTeamEventName", "TeamEventName", "团体名称", false},
    {&TFrmPara::edtSubEventNames, "edtSubEventNames", "SubEventNames", "全能项设置", false},
};

// The check box counterpart of EventEdit. A row here is enough to have the box built, bound to the
// shared change handler and loaded.
struct EventCheck {
    QCheckBox* TFrmPara::*member;
    const char* name;
    // Not always the member's name without its prefix: chkEnableCrossGroupEvent stands for
    // EnableCrossGroup. Take the column from here, never from the control's name.
    const char* column;
    const char* text;
};

// The order decides the place in the panel, two boxes to a row, except for the two gender boxes,
// which createEventPanel moves to the end.
const EventCheck eventChecks[] = {
    {&TFrmPara::chkNeedTeamEvent, "chkNeedTeamEvent", "NeedTeamEvent", "为该项设置团体赛"},
    {&TFrmPara::chkOnlyEntryFlag, "chkOnlyEntryFlag", "OnlyEntryFlag", "仅用于参赛报名，成绩处理屏蔽"},
    {&TFrmPara::chkOnlyResultFlag, "chkOnlyResultFlag", "OnlyResultFlag", "仅用于成绩录入，参赛报名屏蔽"},
    {&TFrmPara::chkIsAllAround, "chkIsAllAround", "IsAllAround", "该项设置为全能单项"},
    {&TFrmPara::chkSpecialQuotaFlag, "chkSpecialQuotaFlag", "SpecialQuotaFlag", "该项可使用特增名额"},
    {&TFrmPara::chkEnableCrossDelegation, "chkEnableCrossDelegation", "EnableCrossDelegation",
     "该项允许跨队伍组队报名（联合组队）"},
    {&TFrmPara::chkDisableGroupAthletesLimited, "chkDisableGroupAthletesLimited", "DisableGroupAthletesLimited",
     "该项不参与年龄组报名人数控制"},
    {&TFrmPara::chkOnlyMaleFlag, "chkOnlyMaleFlag", "OnlyMaleFlag", "仅允许男子报名"},
    {&TFrmPara::chkOnlyFemaleFlag, "chkOnlyFemaleFlag", "OnlyFemaleFlag", "仅允许女子报名"},
    {&TFrmPara::chkDisableAthleteEventsLimited, "chkDisableAthleteEventsLimited", "DisableAthleteEventsLimited",
     "该项不参与个人报项数控制"},
    {&TFrmPara::chkDisableSportAthletesLimited, "chkDisableSportAthletesLimited", "DisableSportAthletesLimited",
     "该项不参与大项报名总人数控制（含年龄组同性别总控人数）"},
    {&TFrmPara::chkIsOnlyOne, "chkIsOnlyOne", "IsOnlyOne", "本项设置为同类排他项"},
    {&TFrmPara::chkIsSameLimitedCrossGroup, "chkIsSameLimitedCrossGroup", "IsSameLimitedCrossGroup",
     "同控项或排他项采用跨年龄组同控模式"},
    {&TFrmPara::chkEnableGenderX, "chkEnableGenderX", "EnableGenderX", "该项允许混合性别报名"},
    {&TFrmPara::chkEnableCrossGroupEvent, "chkEnableCrossGroupEvent", "EnableCrossGroup", "该项允许跨年龄组报名"},
    {&TFrmPara::chkDisableUpControl, "chkDisableUpControl", "DisableUpControl", "该项不参与报齐升组项目控制"},
    {&TFrmPara::chkIsTemporary, "chkIsTemporary", "IsTemporary", "该项为临时成绩项（不参与报名、不计名次）"},
};

// Words the per-unit limit by event type: persons up to code 1, pairs for 2 and 3, teams for 4, 5
// and 8, and a neutral text for the rest, such as 6 or 7. The tests run upwards, so each one
// relies on the smaller codes having returned already.
QString perUnitLabel(int type)
{
    // Negative codes end here too, so a type of -1 is worded as a limit on persons.
    if (type <= 1)
        return QStringLiteral("每单位限报人数");
    if (type <= 3)
        return QStringLiteral("每单位限报对数");
    if (type == 4 || type == 5 || type == 8)
        return QStringLiteral("每单位限报队数");
    return QStringLiteral("每单位限报数");
}

// The unit of the listing's limit; empty when the type has none.
QString limitUnit(int type, bool boat)
{
    // A negative type still gives persons in an ordinary sport, but no unit in a boat sport;
    // EventLine then leaves the limit out of the line.
    if (type < 0)
        return boat ? QString() : QStringLiteral("人");
    if (type <= 1)
        return boat ? QStringLiteral("艇") : QStringLiteral("人");
    if (type == 2)
        return boat ? QStringLiteral("艇") : QStringLiteral("对");
    if (type <= 4)
        return boat ? QStringLiteral("艇") : QStringLiteral("队");
    // Code 5 counts teams whether or not the sport uses boats, which is why boat is not looked at.
    if (type == 5)
        return QStringLiteral("队");
    // Codes above 5 have no unit. For type 8 EventLine therefore prints no per-unit limit, yet
    // still prints the most and least persons.
    return {};
}

// Tells the headings in the batch text from the event lines. The marks count anywhere in the line,
// not just at its start, so an event line that contains one of them is skipped by the import as
// well.
bool isTitleLine(const QString& line)
{
    return line.contains(QStringLiteral("【")) || line.contains(QStringLiteral("单项"));
}

}  // namespace

// Creates the controls of both areas and connects them. It expects plGroupInfo and plEventInfo to
// have box layouts already, since the layouts are cast without a check, and it expects the menu
// actions connected at the end to exist.
void TFrmPara::createEventPanel()
{
    // The group panel's event area: a single new event and the batch lines.
    auto* groupLayout = static_cast<QBoxLayout*>(plGroupInfo->layout());
    plEventNew = named(new QWidget(plGroupInfo), "plEventNew");
    auto* newRow = new QHBoxLayout(plEventNew);
    newRow->setContentsMargins(0, 0, 0, 0);
    newRow->addWidget(new QLabel(QStringLiteral("新小项名称"), plEventNew));
    edtNewEventName = named(new QLineEdit(plEventNew), "edtNewEventName");
    newRow->addWidget(edtNewEventName, 1);
    newRow->addWidget(new QLabel(QStringLiteral("每单位限报数：人/艇/对/队"), plEventNew));
    edtNewEventLimited = named(new QLineEdit(plEventNew), "edtNewEventLimited");
    edtNewEventLimited->setMaxLength(2);
    edtNewEventLimited->setFixedWidth(50);
    // The validator is a child of the edit and is deleted with it. It lets an empty text through,
    // which btnEventNewClick later turns into 0.
    edtNewEventLimited->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), edtNewEventLimited));
    newRow->addWidget(edtNewEventLimited);
    btnEventNew = named(new QPushButton(QStringLiteral("添加新小项"), plEventNew), "btnEventNew");
    newRow->addWidget(btnEventNew);
    ConnectRecordCommand(btnEventNew, LayoutForm, [this] { btnEventNewClick(); });
    // Inserting at count() - 1 puts the row ahead of the layout's last item, which stays last. The
    // batch block below is inserted the same way and so lands between this row and that last item.
    groupLayout->insertWidget(groupLayout->count() - 1, plEventNew);

    plEventAdd = named(new QWidget(plGroupInfo), "plEventAdd");
    auto* addRow = new QHBoxLayout(plEventAdd);
    addRow->setContentsMargins(0, 0, 0, 0);
    edtEvents = named(new QPlainTextEdit(plEventAdd), "edtEvents");
    edtEvents->setFixedHeight(140);
    edtEvents->setToolTip(QStringLiteral("双击读取该组别的小项设置"));
    // A QPlainTextEdit gets its mouse events through its viewport, so a watch on the edit itself
    // would miss the double click.
    new DoubleClickWatch(edtEvents->viewport(), [this] { edtEventsDblClick(); });
    addRow->addWidget(edtEvents, 1);
    auto* buttons = new QVBoxLayout;
    btnEventImport = named(new QPushButton(QStringLiteral("批量设置比赛小项"), plEventAdd), "btnEventImport");
    btnAllRoundImport = named(new QPushButton(QStringLiteral("导入全能项目设置"), plEventAdd), "btnAllRoundImport");
    chkAutoClearEvents = named(new QCheckBox(QStringLiteral("导入时自动清除原有小项"), plEventAdd), "chkAutoClearEvents");
    // The casts give the braced list one element type; with QPushButton and QCheckBox pointers
    // mixed, the range-for could not deduce it.
    for (QWidget* w : {static_cast<QWidget*>(btnEventImport), static_cast<QWidget*>(btnAllRoundImport),
                       static_cast<QWidget*>(chkAutoClearEvents)})
        buttons->addWidget(w);
    buttons->addStretch();
    addRow->addLayout(buttons);
    ConnectRecordCommand(btnEventImport, LayoutForm, [this] { btnEventImportClick(); });
    ConnectRecordCommand(btnAllRoundImport, LayoutForm, [this] { btnAllRoundImportClick(); });
    groupLayout->insertWidget(groupLayout->count() - 1, plEventAdd);

    // The event's own record; a double click on the panel deletes the event.
    auto* eventLayout = static_cast<QBoxLayout*>(plEventInfo->layout());
    // Goes in at index 1, directly below the first item of the panel's layout.
    auto* entry = named(new QWidget(plEventInfo), "plEventInfoEntry");
    eventLayout->insertWidget(1, entry);
    new DoubleClickWatch(plEventInfo, [this] { plEventInfoDblClick(); });
    auto* outer = new QVBoxLayout(entry);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int cell = 0;
    // Places label and control as a pair, two pairs to a row. Cell 5, for example, goes to row 2
    // with the label in column 2 and the control in column 3; columns 1 and 3 hold the controls
    // and so get the stretch.
    auto place = [&](QLabel* label, QWidget* control) {
        grid->addWidget(label, cell / 2, (cell % 2) * 2);
        grid->addWidget(control, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    };
    // The table order is the cell order, with the four combos slipped in after the event name: the
    // id takes cell 0, the name cell 1, the combos cells 2 to 5, and edtEntriesLimited follows in
    // cell 6, the start of row 3.
    for (const EventEdit& e : eventEdits) {
        auto* edit = named(new QLineEdit(entry), e.name);
        // Has to come before the comparisons below, which recognise an edit by comparing it with
        // the form's members.
        this->*e.member = edit;
        // Keeps the column name with the control, because SaveField is handed the control and no
        // separate column name.
        edit->setProperty("Hint", QString::fromLatin1(e.column));
        if (e.digits) {
            edit->setMaxLength(2);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), edit));
        }
        // Neither this edit nor the sub-events one is passed to bindEdit, so leaving them starts
        // no save.
        if (edit == edtEventID) {
            edit->setEnabled(false);
        } else if (edit == edtSubEventNames) {
            edit->setReadOnly(true);
        } else {
            // Both handlers get the edit itself, so one pair serves every bound field. They differ
            // only in whether a failed save is reported.
            bindEdit(edit, [this, edit] { edtEventNameExit(edit); }, [this, edit] { edtEventNameValidate(edit); });
        }
        QLabel* label = new QLabel(QString::fromUtf8(e.title), entry);
        // This label is kept in a member because its text changes with the event type, on a load
        // and when another type is chosen.
        if (edit == edtEntriesLimited) {
            lbEntriesLimited = named(label, "lbEntriesLimited");
            label->setText(QStringLiteral("每单位限报数"));
        }
        place(label, edit);
        if (edit == edtEventName) {
            // The member is a reference to the form's own pointer. Assigning c.member below
            // therefore sets cmbEventTypeNo and the others, even though the Combo object itself is
            // const.
            struct Combo {
                QComboBox*& member;
                const char* name;
                const char* column;
                const char* title;
            };
            const Combo combos[] = {
                {cmbEventTypeNo, "cmbEventTypeNo", "EventTypeNo", "小项类别"},
                {cmbScoreTypeNo, "cmbScoreTypeNo", "ScoreTypeNo", "计分模式"},
                {cmbEventClassNo, "cmbEventClassNo", "EventClassNo", "报名成绩格式"},
                {cmbHaveToEntryFlag, "cmbHaveToEntryFlag", "HaveToEntryFlag", "必赛项设置"},
            };
            for (const Combo& c : combos) {
                c.member = named(new QComboBox(entry), c.name);
                c.member->setProperty("Hint", QString::fromLatin1(c.column));
                c.member->setMinimumContentsLength(10);
                // Sizes the combo by the minimum length of ten characters and not by its longest
                // item, so a long entry cannot widen the whole grid.
                c.member->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                place(new QLabel(QString::fromUtf8(c.title), entry), c.member);
            }
        }
    }
    // The labels have to stand in the same order as RuleCodes::EventTypeCodes: loading turns a
    // code into a position and saving turns the position back into a code. The event classes below
    // depend on EventClassCodes in the same way.
    for (const char* label : RuleCodes::EventTypeLabels)
        cmbEventTypeNo->addItem(QString::fromUtf8(label));
    for (const char* label : RuleCodes::EventClassLabels)
        cmbEventClassNo->addItem(QString::fromUtf8(label));
    // Here the position is the code itself. LoadEventFields passes the stored value straight to
    // the combo, so these entries must keep the order 0, 1, 2.
    for (const char* label : {"0-无必赛项设置", "1-本项需先报必赛项后才能报名", "2-本项设置为必赛项"})
        cmbHaveToEntryFlag->addItem(QString::fromUtf8(label));
    // addItem on an empty combo selects the first entry; -1 takes that away, so no type appears
    // chosen before a record is loaded. The score type combo gets no items here and needs no
    // reset.
    for (QComboBox* c : {cmbEventTypeNo, cmbEventClassNo, cmbHaveToEntryFlag})
        c->setCurrentIndex(-1);
    // Bound after the lists are filled and reset, so none of that can reach the handlers as a
    // choice.
    bindCombo(cmbEventTypeNo, [this] { cmbEventTypeNoClosePopup(); });
    bindCombo(cmbScoreTypeNo, [this] { cmbScoreTypeNoClosePopup(); });
    bindCombo(cmbEventClassNo, [this] { cmbEventClassNoClosePopup(); });
    bindCombo(cmbHaveToEntryFlag, [this] { cmbHaveToEntryFlagClosePopup(); });

    auto* checks = new QGridLayout;
    outer->addLayout(checks);
    QList<QCheckBox*> placed;
    for (const EventCheck& c : eventChecks) {
        auto* box = named(new QCheckBox(QString::fromUtf8(c.text), entry), c.name);
        this->*c.member = box;
        box->setProperty("Hint", QString::fromLatin1(c.column));
        // One handler serves all the boxes and finds out from its argument which one changed.
        bindCheck(box, [this, box] { chkNeedTeamEventChange(box); });
        placed << box;
    }
    // The two gender boxes, shown only for mixed events, go last: hidden, they leave no gap.
    placed.removeOne(chkOnlyMaleFlag);
    placed.removeOne(chkOnlyFemaleFlag);
    placed << chkOnlyMaleFlag << chkOnlyFemaleFlag;
    // With 17 boxes the 15 ordinary ones fill positions 0 to 14, the last of them at row 7, column
    // 0. The male box follows at row 7, column 1, and the female box at row 8, column 0.
    for (int n = 0; n < placed.size(); ++n)
        checks->addWidget(placed.at(n), n / 2, n % 2);

    connect(mEventDelete, &QAction::triggered, this, [this] { mEventDeleteClick(); });
    connect(mEventScoreType, &QAction::triggered, this, [this] { mEventScoreTypeClick(); });
    connect(mEventLimited, &QAction::triggered, this, [this] { mEventLimitedClick(); });
    connect(mEventResultType, &QAction::triggered, this, [this] { mEventResultTypeClick(); });
    connect(mEventLimitedSport, &QAction::triggered, this, [this] { mEventLimitedSportClick(); });
    guardRuleInputsFromWheel();
}

// ---- the record ------------------------------------------------------------------

void TFrmPara::LoadEventFields(const QString& /*OrgID*/, const QString& GameID, const QString& SportID,
                               const QString& EventID)
{
    // Without a reply nothing below runs, so this function leaves the controls and their enabling
    // untouched.
    const JsonValue* reply = loadRuleRecord("eventinfo", GameID, {{"sportid", SportID}, {"eventid", EventID}});
    if (!reply)
        return;
    // Upper-cased so that a stored "x" counts as mixed too.
    const QString gender = DM->ValueText(reply, 0, QStringLiteral("Gender")).toUpper();
    for (const EventEdit& e : eventEdits)
        (this->*e.member)->setText(DM->ValueText(reply, 0, QString::fromLatin1(e.column)));
    // Selected by id through ScoreTypeIDList, because the score type has no fixed code table;
    // saving reads the id back from the same list.
    TDM::SelectComboById(cmbScoreTypeNo, ScoreTypeIDList, DM->ValueText(reply, 0, QStringLiteral("ScoreTypeNo")));
    TDM::SetComboIndex(cmbHaveToEntryFlag, DM->ValueInt(reply, 0, QStringLiteral("HaveToEntryFlag")));
    // Kept in a variable because the type decides not only the combo's position but also which
    // limits are enabled below.
    const int type = DM->ValueInt(reply, 0, QStringLiteral("EventTypeNo"));
    TDM::SetComboIndex(cmbEventTypeNo, RuleCodes::PositionOfCode(RuleCodes::EventTypeCodes, type));
    TDM::SetComboIndex(cmbEventClassNo, RuleCodes::PositionOfCode(RuleCodes::EventClassCodes,
                                                                  DM->ValueInt(reply, 0, QStringLiteral("EventClassNo"))));
    // Any nonzero value counts as ticked, so a stored 2 or -1 shows the same as 1.
    for (const EventCheck& c : eventChecks)
        TDM::SetCheckBox(this->*c.member, DM->ValueInt(reply, 0, QString::fromLatin1(c.column)) != 0 ? 1 : 0);
    // Must follow the loop above: it reads the freshly loaded chkEnableGenderX, and the next lines
    // read two more boxes. Moved up, they would judge by the event shown before.
    const bool mixed = gender == QLatin1String("X") || chkEnableGenderX->isChecked();
    edtOnlyOneCode->setEnabled(chkIsOnlyOne->isChecked());
    edtOnlyOneExclude->setEnabled(chkIsOnlyOne->isChecked());
    edtTeamAthletesLimited->setEnabled(chkNeedTeamEvent->isChecked());
    edtTeamEventName->setEnabled(chkNeedTeamEvent->isChecked());
    // Reserves apply from type 2 upwards, whatever the gender.
    edtEntryReservesLimited->setEnabled(type >= 2);
    chkOnlyMaleFlag->setVisible(mixed);
    chkOnlyFemaleFlag->setVisible(mixed);
    // Comes after the gender boxes are shown or hidden, since it takes their state as the sign of
    // a mixed event.
    applyEventLoadRules(type);
    // Lowered only when the last control is set. Setting a check box from code emits the same
    // change signals as an operator's click.
    LoadingFlag = false;
}

// The per-unit label and the per-entry limits as a load of the type sets them.
void TFrmPara::applyEventLoadRules(int type)
{
    // isHidden tells whether the box itself was hidden. isVisible would also be false while a
    // parent is not on screen, and a mixed event loaded at that moment would lose its male and
    // female limits.
    const bool mixed = !chkOnlyMaleFlag->isHidden() || chkEnableGenderX->isChecked();
    lbEntriesLimited->setText(perUnitLabel(type));
    // Type 2 in a mixed event enables the male and female limits but not the most and least per
    // entry. Type 4 in an event that is not mixed does the opposite.
    const bool perEntry = type >= 4;
    edtEntryAthletesLimited_Event->setEnabled(perEntry);
    edtEntryAthletesNoLess->setEnabled(perEntry);
    edtEntryAthletesMale->setEnabled(type >= 2 && mixed);
    edtEntryAthletesFemale->setEnabled(type >= 2 && mixed);
}

// Saves the trimmed text on leaving the field, without a message if that fails;
// edtEventNameValidate is the variant that reports it. Both need a chosen event, since the save
// keys come from the current selection.
void TFrmPara::edtEventNameExit(QLineEdit* edit)
{
    if (CurrentGameID > 0 && !CurrentSportID.isEmpty() && !CurrentEventID.isEmpty())
        SaveField(ParaFamily::Event, ParaCommit::EditExit, edit, edit->text().trimmed(), false, SaveKeys());
}

void TFrmPara::edtEventNameValidate(QLineEdit* edit)
{
    if (CurrentGameID > 0 && !CurrentSportID.isEmpty() && !CurrentEventID.isEmpty())
        SaveField(ParaFamily::Event, ParaCommit::EditExit, edit, edit->text().trimmed(), true, SaveKeys());
}

namespace {

// A list's code by the position chosen; nothing without a choice.
template <std::size_t N>
std::optional<QString> codeText(const std::array<int, N>& table, const QComboBox* combo)
{
    // A combo without a choice has index -1 and yields no code. The optional keeps that apart from
    // codes such as 0, which a plain number could not.
    const auto code = RuleCodes::CodeOfPosition(table, combo->currentIndex());
    if (!code)
        return std::nullopt;
    return QString::number(*code);
}

}  // namespace

// Saves the chosen type and then adapts the label and the four per-entry limits to it without
// loading the record again.
void TFrmPara::cmbEventTypeNoClosePopup()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentEventID.isEmpty())
        return;
    const auto code = codeText(RuleCodes::EventTypeCodes, cmbEventTypeNo);
    // The label and the edits change only after a successful save, so the enabling never runs
    // ahead of the stored type.
    if (!code || !SaveField(ParaFamily::Event, ParaCommit::ComboClosePopup, cmbEventTypeNo, *code, true, SaveKeys()))
        return;
    const int type = code->toInt();
    lbEntriesLimited->setText(perUnitLabel(type));
    QLineEdit* const limits[] = {edtEntryAthletesLimited_Event, edtEntryAthletesMale, edtEntryAthletesFemale,
                                 edtEntryAthletesNoLess};
    // Under type 4 the male and female limits depend on the event being mixed, which the plain
    // rule below does not look at.
    if (type == 4) {
        // A relay is enabled as its load enables it.
        applyEventLoadRules(type);
        return;
    }
    // Applies to every code but 4: from 5 up all four limits open, and below 4 all four close.
    for (QLineEdit* limit : limits)
        limit->setEnabled(type >= 5);
}

void TFrmPara::cmbEventClassNoClosePopup()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentEventID.isEmpty())
        return;
    // With no entry chosen there is no code, and nothing is sent. No other control depends on the
    // event class, so the save has no follow-up.
    if (const auto code = codeText(RuleCodes::EventClassCodes, cmbEventClassNo))
        SaveField(ParaFamily::Event, ParaCommit::ComboClosePopup, cmbEventClassNo, *code, true, SaveKeys());
}

void TFrmPara::cmbScoreTypeNoClosePopup()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentEventID.isEmpty())
        return;
    const int index = cmbScoreTypeNo->currentIndex();
    // The ids live in a list apart from the combo's items, so the position is checked against that
    // list before at() is called, which must not be given an index out of range.
    if (index < 0 || index >= ScoreTypeIDList.size())
        return;
    SaveField(ParaFamily::Event, ParaCommit::ComboClosePopup, cmbScoreTypeNo, ScoreTypeIDList.at(index), true,
              SaveKeys());
}

void TFrmPara::cmbHaveToEntryFlagClosePopup()
{
    // Passes no value along, unlike the other combos; the positions of this list are the stored
    // codes, so no table lookup is needed.
    if (CurrentGameID > 0 && !CurrentSportID.isEmpty() && !CurrentEventID.isEmpty())
        SaveField(ParaFamily::Event, ParaCommit::ComboClosePopup, cmbHaveToEntryFlag);
}

// Runs for every check box of the panel, not just chkNeedTeamEvent. Besides a chosen event it
// requires EditingFlag, so a box that changes while the flag is down is neither saved nor acted
// on.
void TFrmPara::chkNeedTeamEventChange(QCheckBox* box)
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentEventID.isEmpty() || !EditingFlag)
        return;
    SaveField(ParaFamily::Event, ParaCommit::CheckChange, box);
    // Two boxes govern edits of their own, and these follow the new state at once. The pairs are
    // the same as in LoadEventFields; a new dependency has to be entered in both places.
    if (box == chkNeedTeamEvent) {
        edtTeamAthletesLimited->setEnabled(box->isChecked());
        edtTeamEventName->setEnabled(box->isChecked());
    } else if (box == chkIsOnlyOne) {
        edtOnlyOneCode->setEnabled(box->isChecked());
        edtOnlyOneExclude->setEnabled(box->isChecked());
    }
    // Checked after a change of any box, and it only switches things on. Whether the gender boxes
    // go away again is decided by the next load, which also knows the event's gender: an event of
    // gender X keeps them whatever this box says.
    if (chkEnableGenderX->isChecked()) {
        chkOnlyMaleFlag->setVisible(true);
        chkOnlyFemaleFlag->setVisible(true);
        edtEntryAthletesMale->setEnabled(true);
        edtEntryAthletesFemale->setEnabled(true);
    }
}

// ---- creating and deleting events ------------------------------------------------

QString TFrmPara::EventLine(const QString& name, int type, bool boatSport, const QString& limited, int limitedCount,
                            const QString& most, int mostCount, const QString& least, int leastCount,
                            const QString& reserves, int reservesCount)
{
    // Each number arrives twice, as text to print and as a count to test, and a part is left out
    // when its count is not above zero. Type 5 with limit 2, most 6, least 4 and 1 reserve gives
    // the name followed by "，限报2队，最多6人，最少4人，替补1人".
    QString line = name;
    const QString unit = limitUnit(type, boatSport);
    if (limitedCount > 0 && !unit.isEmpty())
        line += QStringLiteral("，限报") + limited + unit;
    // Only types 5 and 8 print the size of an entry; for other types these limits are dropped from
    // the line even if they are set. Reserves are printed for any type.
    const bool team = type == 5 || type == 8;
    if (mostCount > 0 && team)
        line += QStringLiteral("，最多") + most + QStringLiteral("人");
    if (leastCount > 0 && team)
        line += QStringLiteral("，最少") + least + QStringLiteral("人");
    if (reservesCount > 0)
        line += QStringLiteral("，替补") + reserves + QStringLiteral("人");
    return line;
}

// Creates one event in the chosen group from the name and the limit. The inputs keep their text,
// on failure as on success.
void TFrmPara::btnEventNewClick()
{
    if (!groupChosen())
        return;
    const QString name = edtNewEventName->text().trimmed();
    if (name.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入小项名称！"));
        return;
    }
    // Called before the request is built, because the request carries login.functionpass; login is
    // a reference and so shows the value as it is at that time.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("gameid", QString::number(CurrentGameID));
    request.add("sportid", CurrentSportID);
    request.add("gender", CurrentGender);
    request.add("groupname", CurrentGroupName);
    request.add("eventname", name);
    // The bar has no input for the event type or the result type, so both go out as -1, as they do
    // for the batch lines.
    request.add("eventtype", "-1");
    request.add("resulttype", "-1");
    // An empty limit converts to 0, and "05" is sent as "5".
    request.add("limited", QString::number(edtNewEventLimited->text().trimmed().toInt()));
    request.add("reservelimited", "0");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "newevent");
    if (!DM->CallOrgBusy(kGamePara, QString(), &request, false)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    reselectGroup(true);
}

// Sends one line of the batch text as the event's title, for the current group. It neither
// refreshes the function pass nor reports an error: importEventLines does the first once before
// its loop and reads CallErrorText when the result is null.
const JsonValue* TFrmPara::sendEventLine(const QString& line, bool allRound)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    if (allRound)
        request.add("paratype", "0");
    request.add("orgid", login.orgid);
    request.add("gameid", QString::number(CurrentGameID));
    request.add("sportid", CurrentSportID);
    request.add("gender", CurrentGender);
    request.add("groupname", CurrentGroupName);
    request.add("groupid", CurrentGroupID);
    request.add("eventtitle", line);
    // The all-round request leaves these four fields out and carries paratype instead; the two
    // kinds also differ in their functitle.
    if (!allRound) {
        request.add("eventtype", "-1");
        request.add("resulttype", "-1");
        request.add("limited", "0");
        request.add("reservelimited", "0");
    }
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", allRound ? "newallaroundevent" : "newevent");
    return DM->CallOrgBusy(kGamePara, QString(), &request, false);
}

// Sends the batch text line by line, as ordinary or as all-round events. The order matters:
// confirm, collect the usable lines, clear the group if asked, then send.
void TFrmPara::importEventLines(bool allRound)
{
    if (!groupChosen())
        return;
    // 6 is the answer that goes on; any other result ends the import with nothing changed.
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将导入左侧的比赛小项！\r\r导入操作可能删除或修改原有小项设置，请谨慎操作！"
                                          "\r\r是否真的导入？")) != 6)
        return;
    DM->RefreshFunctionPass();
    const QStringList lines = edtEvents->toPlainText().split(QLatin1Char('\n'));
    int first = 0;
    // Steps over leading headings. If the text holds nothing else, first reaches the end of the
    // list and the message below is shown.
    while (first < lines.size() && isTitleLine(lines.at(first)))
        ++first;
    // Read before the box is unticked below; afterwards the choice would be lost. The tick is good
    // for one import only, so that a later one does not clear the group unasked.
    const bool clear = chkAutoClearEvents->isChecked();
    if (allRound || first >= lines.size())
        chkAutoClearEvents->setChecked(false);
    if (first >= lines.size()) {
        DialogService::ShowMessage(QStringLiteral("没有输入要导入的信息！"));
        return;
    }
    // Blank lines and headings in between are dropped, while the rest keep their original spacing,
    // since trimming is only part of the test. A heading, a blank line, A, another heading and B
    // leave A and B to send.
    QStringList sent;
    for (int i = first; i < lines.size(); ++i)
        if (!lines.at(i).trimmed().isEmpty() && !isTitleLine(lines.at(i)))
            sent << lines.at(i);
    // The group's events go only when the lines that replace them are there,
    // and nothing is sent after a failed clear.
    if (!allRound && clear && !sent.isEmpty()) {
        // Limited to the current group of this sport and game, so events of sister groups stay.
        // The deletion is a command of its own: if lines fail afterwards, the old events do not
        // come back.
        const QString sql = QStringLiteral("delete from Info_Game_Sport_Events where OrgID=") +
                            TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and GameID=") +
                            QString::number(CurrentGameID) + QStringLiteral(" and SportID=") +
                            TInterfaceFunc::QuotedSql(CurrentSportID) + QStringLiteral(" and GroupID=") +
                            TInterfaceFunc::QuotedSql(CurrentGroupID);
        // A group that had no events answers 0 rows, which is no error and lets the import go on.
        if (DM->ExecuteOrgSql(sql) < 0) {
            DialogService::ShowMessage(DM->CallErrorText());
            return;
        }
    }
    // Reached only when the clearing, if there was any, succeeded; after a failed one the box
    // keeps its tick for another try.
    if (!allRound)
        chkAutoClearEvents->setChecked(false);
    // Each line is a request of its own, so a failure affects that line alone and those before it
    // stay added.
    for (const QString& line : sent) {
        if (sendEventLine(line, allRound))
            continue;
        const QString failed = allRound ? QStringLiteral("\r添加全能小项数据失败！\r") : QStringLiteral("\r添加小项数据失败！\r");
        // Here 6 means stop, while in the opening question it means go on. Any other answer skips
        // the failed line and continues with the next.
        if (TDM::ConfirmDialog(line + failed + DM->CallErrorText() + QStringLiteral("\r\r 是否终止添加后续记录？")) == 6)
            break;
    }
    // Runs after an early stop as well, because earlier lines may have been added and the old
    // events may be gone.
    reselectGroup(true);
}

void TFrmPara::btnEventImportClick()
{
    importEventLines(false);
}

// Ignores the clear option apart from unticking it: all-round lines are added to the events
// already there.
void TFrmPara::btnAllRoundImportClick()
{
    importEventLines(true);
}

// Writes the group's stored events into the batch edit as lines in the wording of EventLine. It
// only reads from the database, and the lines already in the edit stay.
void TFrmPara::edtEventsDblClick()
{
    if (!groupChosen())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将读取该组别的小项设置，并自动添加到该列表后面！\r\r是否继续？")) != 6)
        return;
    // The outer join keeps an event in the list even when no sport row matches; only SportEnroll
    // is missing then. Without an order by, the order of the lines is up to the database.
    const QString sql =
        QStringLiteral("select b.SportEnroll,a.EventName,a.EntriesLimited,a.EntryReservesLimited,a.EntryAthletesLimited,"
                       "a.EntryAthletesNoLess,a.EventTypeNo from Info_Game_Sport_Events a left outer join "
                       "Info_Game_Sports b on b.OrgID=a.OrgID and b.GameID=a.GameID and b.SportID=a.SportID where "
                       "a.OrgID=") +
        TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and a.GameID=") + QString::number(CurrentGameID) +
        QStringLiteral(" and a.SportID=") + TInterfaceFunc::QuotedSql(CurrentSportID) + QStringLiteral(" and a.GroupID=") +
        TInterfaceFunc::QuotedSql(CurrentGroupID);
    // Names the columns in the same order as the select above; a change to one list has to be made
    // in the other.
    const JsonValue* rows = DM->QuerySql(QStringLiteral("SportEnroll;EventName;EntriesLimited;EntryReservesLimited;"
                                                        "EntryAthletesLimited;EntryAthletesNoLess;EventTypeNo"),
                                         sql);
    if (!rows || !rows->isArray())
        return;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i) {
        auto text = [rows, i](const char* column) { return TDM::ArrayText(rows, i, QString::fromLatin1(column)); };
        auto number = [rows, i](const char* column) { return TDM::ArrayInt(rows, i, QString::fromLatin1(column)); };
        const QString enroll = text("SportEnroll");
        // Whether the sport counts boats is read from its name, by either of two words. The result
        // decides between boats and persons, pairs or teams as the unit.
        const bool boat = enroll.contains(QStringLiteral("艇")) || enroll.contains(QStringLiteral("激流"));
        // Appends, so a second double click lists the same events again below the first set.
        edtEvents->appendPlainText(EventLine(text("EventName"), number("EventTypeNo"), boat, text("EntriesLimited"),
                                             number("EntriesLimited"), text("EntryAthletesLimited"),
                                             number("EntryAthletesLimited"), text("EntryAthletesNoLess"),
                                             number("EntryAthletesNoLess"), text("EntryReservesLimited"),
                                             number("EntryReservesLimited")));
    }
}

void TFrmPara::plEventInfoDblClick()
{
    // Never without an event id: paratype 9 without one deletes a whole group's events.
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentEventID.isEmpty())
        return;
    // withEvent has the request name the current event, which limits the deletion to that one. The
    // reload happens only if the operator agreed and the request succeeded.
    if (confirmedDelete("继续操作将删除该比赛小项！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除该比赛小项？",
                        {.functitle = "setevent", .functype = "25", .paratype = "9", .withEvent = true,
                         .staffAgain = false}))
        reselectGroup(true);
}

// The menu command takes the same path as the double click, so both share the guard on the ids and
// the question.
void TFrmPara::mEventDeleteClick()
{
    plEventInfoDblClick();
}

// ---- batch settings --------------------------------------------------------------

void TFrmPara::copyEventSettings(const EventCopy& copy)
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentGroupID.isEmpty() || CurrentEventID.isEmpty())
        return;
    const QString org = TInterfaceFunc::QuotedSql(DM->Login.orgid);
    const QString game = QString::number(CurrentGameID);
    const QString sport = TInterfaceFunc::QuotedSql(CurrentSportID);
    // The columns by name in the field list's order: a server may title them by position.
    const QString fields = QString::fromLatin1(copy.fields);
    // The source values come from the stored record and not from the panel, so text typed but not
    // yet saved is not copied.
    const JsonValue* rows = DM->QuerySql(
        fields,
        QStringLiteral("select ") + QString(fields).replace(QLatin1Char(';'), QLatin1Char(',')) +
            QStringLiteral(" from Info_Game_Sport_Events where OrgID=") + org + QStringLiteral(" and GameID=") + game +
            QStringLiteral(" and SportID=") + sport + QStringLiteral(" and EventID=") +
            TInterfaceFunc::QuotedSql(CurrentEventID));
    // Ends before the question is asked when the source event cannot be read, as there would be
    // nothing to copy.
    if (!rows || !rows->isArray() || rows->size() == 0)
        return;
    // Builds the assignments with commas between them, for instance
    // "EntriesLimited=2,EntryReservesLimited=1". The values are read and written as integers, so
    // only integer columns may be listed, and each of them must also occur in copy.fields.
    QString set;
    for (const QString& column : copy.columns)
        set += (set.isEmpty() ? QString() : QStringLiteral(",")) + column + QLatin1Char('=') +
               QString::number(TDM::ArrayInt(rows, 0, column));
    if (TDM::ConfirmDialog(QString::fromUtf8(copy.question)) != 6)
        return;
    // The source event is not excluded: if it passes the filters, it simply gets its own values
    // again.
    QString sql = QStringLiteral("update Info_Game_Sport_Events set ") + set + QStringLiteral(" where OrgID=") + org +
                  QStringLiteral(" and GameID=") + game + QStringLiteral(" and SportID=") + sport;
    // With wholeSport the group filter is left out and the update reaches the events of every
    // group in the sport.
    if (!copy.wholeSport)
        sql += QStringLiteral(" and GroupID=") + TInterfaceFunc::QuotedSql(CurrentGroupID);
    // Leaves out events whose flag is set. In SQL a null does not equal 0 either, so a row with a
    // null flag is not updated.
    sql += QStringLiteral(" and ") + QString::fromLatin1(copy.flagColumn) + QStringLiteral("=0");
    // A command answers the number of rows it changed; only a negative result failed.
    if (DM->ExecuteOrgSql(sql) < 0) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    reselectGroup(true);
}

// Copies the score type within the group and passes over all-round events. Four columns are
// queried, but only those in the second list are written.
void TFrmPara::mEventScoreTypeClick()
{
    copyEventSettings({"ScoreTypeNo;EntriesLimited;EventClassNo;ResultTypeNo", {QStringLiteral("ScoreTypeNo")},
                       "IsAllAround", false,
                       "继续操作将修改该组中所有小项的计分模式！\r\r\r请谨慎操作！\n\n是否继续执行？"});
}

// Copies all six limits together, so zeros in the current event overwrite what the sister events
// had. Result-only events are left alone.
void TFrmPara::mEventLimitedClick()
{
    copyEventSettings({"ScoreTypeNo;EntriesLimited;EventClassNo;ResultTypeNo;EntryReservesLimited;EntryAthletesLimited;"
                       "EntryAthletesMale;EntryAthletesFemale;EntryAthletesNoLess",
                       {QStringLiteral("EntriesLimited"), QStringLiteral("EntryReservesLimited"),
                        QStringLiteral("EntryAthletesLimited"), QStringLiteral("EntryAthletesMale"),
                        QStringLiteral("EntryAthletesFemale"), QStringLiteral("EntryAthletesNoLess")},
                       "OnlyResultFlag", false,
                       "继续操作将修改该组中所有小项的每单位限报数！\r\r\r请谨慎操作！\n\n是否继续执行？"});
}

void TFrmPara::mEventResultTypeClick()
{
    copyEventSettings({"ScoreTypeNo;EntriesLimited;EventClassNo;ResultTypeNo", {QStringLiteral("EventClassNo")},
                       "OnlyResultFlag", false,
                       "继续操作将修改该组中所有小项的报名成绩格式！\r\r\r请谨慎操作！\n\n是否继续执行？"});
}

// The one command here that reaches beyond the group, by the true for wholeSport. It copies just
// the per-unit limit, not the other five that mEventLimitedClick takes along.
void TFrmPara::mEventLimitedSportClick()
{
    copyEventSettings({"ScoreTypeNo;EntriesLimited;EventClassNo;ResultTypeNo", {QStringLiteral("EntriesLimited")},
                       "OnlyResultFlag", true,
                       "继续操作将修改该大项中所有小项的每单位限报数！\r\r\r请谨慎操作！\n\n是否继续执行？"});
}
