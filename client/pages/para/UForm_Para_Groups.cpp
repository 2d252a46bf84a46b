// The age groups of a game sport: the group panel with its record and field
// saves, and the operations that add, import, list and delete groups from the
// sport panel, the group panel and the rule tree's menu.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "RecordPanel.h"
#include "Interface_Function.h"
#include "OptionalDateEdit.h"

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
#include <QTreeWidget>

#include <tuple>

namespace {

// Builds the group panel and the sport panel's area for new groups, loads and saves a group's
// record, and adds, imports, lists and deletes groups. createGroupPanel walks two tables that tie
// each control to its column and stores the column name in the control's Hint property, from which
// the loading later reads it. Field handlers and deletions use the form's current ids and first
// check that a group is chosen. Changes that add or remove a group end in reselectSport, and those
// inside a group in reselectGroup. confirmedDelete is the common path of the deletions, including
// that of a single event.
struct GroupEdit {
    // lineEdit receives this member by reference and fills it, so the table alone decides which
    // pointer of the form gets the new edit.
    QLineEdit* TFrmPara::*member;
    const char* name;
    // May differ from the member's name: edtGroupNonLocalPercent stands for NonLocalPercent. It
    // becomes the Hint property, and LoadGroupFields looks the value up by that.
    const char* column;
    const char* title;
    const char* pattern;  // empty: free text
    // Shown as the placeholder while the field is empty; an empty prompt sets none.
    const char* prompt;
};

// The panel's text fields in its order; the id is shown, never saved.
const GroupEdit groupEdits[] = {
    {&TFrmPara::edtGroupID, "edtGroupID", "GroupID", "组别代码", "", ""},
    {&TFrmPara::edtGroupName, "edtGroupName", "GroupName", "组别名称", "", ""},
    {&TFrmPara::edtGroupTotal, "edtGroupTotal", "GroupTotal", "分组团体总分标题", "", ""},
    {&TFrmPara::edtStartBirthYear, "edtStartBirthYear", "StartBirthYear", "起始出生年份", "\\d{0,4}", "4位数年份yyyy"},
    {&TFrmPara::edtEndBirthYear, "edtEndBirthYear", "EndBirthYear", "截止出生年份", "\\d{0,4}", "4位数年份yyyy"},
    {&TFrmPara::edtAthletesLimited, "edtAthletesLimited", "AthletesLimited", "本组限报人数", "[0-9-]{0,2}", ""},
    {&TFrmPara::edtAthletesAllLimited, "edtAthletesAllLimited", "AthletesAllLimited", "名额限报人数", "\\d{0,2}", ""},
    {&TFrmPara::edtSubstituteLimited, "edtSubstituteLimited", "SubstituteLimited", "组内候补人数", "\\d{0,2}", ""},
    {&TFrmPara::edtNamesakeLimited, "edtNamesakeLimited", "NamesakeLimited", "同名组限报人数", "[0-9-]{0,2}", ""},
    {&TFrmPara::edtNamesakeGenderLimited, "edtNamesakeGenderLimited", "NamesakeGenderLimited", "同名组同性别限报",
     "\\d{0,2}", ""},
    {&TFrmPara::edtSameGenderLimited, "edtSameGenderLimited", "SameGenderLimited", "同性别组限报人数", "\\d{0,2}", ""},
    {&TFrmPara::edtEventsLimited, "edtEventsLimited", "EventsLimited", "每人限报项数", "\\d{0,2}", ""},
    {&TFrmPara::edtNonlocalEventsLimited, "edtNonlocalEventsLimited", "NonlocalEventsLimited", "外地户籍限报项数",
     "\\d{0,2}", ""},
    {&TFrmPara::edtAthletesPerEvent, "edtAthletesPerEvent", "AthletesPerEvent", "每项限报人数", "\\d{0,2}", ""},
    {&TFrmPara::edtAllEventsLimited, "edtAllEventsLimited", "AllEventsLimited", "每人全能限报项数", "\\d{0,2}", ""},
    {&TFrmPara::edtRelayEventsLimited, "edtRelayEventsLimited", "RelayEventsLimited", "每人接力限报项数", "\\d{0,2}",
     ""},
    {&TFrmPara::edtAthletesNoLess, "edtAthletesNoLess", "AthletesNoLess", "本组最少报名人数", "\\d{0,2}", ""},
    {&TFrmPara::edtNonLocalStartBirthYear, "edtNonLocalStartBirthYear", "NonLocalStartBirthYear", "外地户籍起始年份",
     "\\d{0,4}", ""},
    {&TFrmPara::edtNonLocalEndBirthYear, "edtNonLocalEndBirthYear", "NonLocalEndBirthYear", "外地户籍截止年份",
     "\\d{0,4}", ""},
    {&TFrmPara::edtGroupNonLocalPercent, "edtGroupNonLocalPercent", "NonLocalPercent", "外地户籍人数比例(%)",
     "\\d{0,2}", ""},
    {&TFrmPara::edtAthletesTypeLimited, "edtAthletesTypeLimited", "AthletesTypeLimited", "同类组别限报人数总控",
     "\\d{0,2}", ""},
    {&TFrmPara::edtGroupTypeCode, "edtGroupTypeCode", "GroupTypeCode", "同类组别同控代码", "", ""},
    {&TFrmPara::edtGroupShowOrder, "edtGroupShowOrder", "GroupShowOrder", "显示顺序号", "\\d{0,3}", ""},
    {&TFrmPara::edtGroupNameUp, "edtGroupNameUp", "GroupNameUp", "可升组组别名称", "", "多个年龄组名称用；隔开"},
    {&TFrmPara::edtEndDateUp, "edtEndDateUp", "EndDateUp", "升组截止出生日期", "[0-9-]{0,10}", "格式：yyyy-mm-dd"},
    {&TFrmPara::edtSameGroupAge, "edtSameGroupAge", "SameGroupAge", "分段同控代码或全名额限报同控", "", ""},
    {&TFrmPara::edtAthletesAllPerEvent, "edtAthletesAllPerEvent", "AthletesAllPerEvent",
     "每项全名额限报数(人/艇/对/队)", "\\d{0,2}", ""},
    {&TFrmPara::edtSpecialEvents, "edtSpecialEvents", "SpecialEvents", "另有几项可报", "\\d{0,2}", ""},
    {&TFrmPara::edtAthletesSpecialPerEvent, "edtAthletesSpecialPerEvent", "AthletesSpecialPerEvent", "可报人数",
     "\\d{0,2}", ""},
};

// One option of the group. As with the edits, the column is kept in Hint, and a new row is built,
// bound and loaded without further code.
struct GroupCheck {
    QCheckBox* TFrmPara::*member;
    const char* name;
    const char* column;
    const char* text;
};

// The boxes stand below one another in this order, one to a row, because several of the texts are
// long.
const GroupCheck groupChecks[] = {
    {&TFrmPara::chkEventsLimitedIncludeRelay, "chkEventsLimitedIncludeRelay", "EventsLimitedIncludeRelay",
     "限报项包含接力或集体项目"},
    {&TFrmPara::chkEventsLimitedIncludeTeam, "chkEventsLimitedIncludeTeam", "EventsLimitedIncludeTeam",
     "限报项包含团体项目"},
    {&TFrmPara::chkNonLocalGroupsAge, "chkNonLocalGroupsAge", "NonLocalGroupsAge", "外地户籍采用不同参赛年龄段"},
    {&TFrmPara::chkEnableCrossGroup, "chkEnableCrossGroup", "EnableCrossGroup", "该组运动员还可在其他组别报名"},
    {&TFrmPara::chkUpBySameEventType, "chkUpBySameEventType", "UpBySameEventType",
     "报齐升组按同类项目控制（小项设置中相同“同控标识”的小项同控）"},
    {&TFrmPara::chkIgnoreFromGame, "chkIgnoreFromGame", "IgnoreFromGame", "忽略赛事设置中必须参加前续赛事的限制"},
    {&TFrmPara::chkUpGroupNoGender, "chkUpGroupNoGender", "UpGroupNoGender",
     "升组条件判断男女组别同控（男女都报齐才能升组）"},
};

// Creates an edit, stores it in the caller's pointer and returns the same pointer, so that the
// caller can go on with it. Both the new-group bar and the group record build their edits here.
QLineEdit* lineEdit(QWidget* parent, QLineEdit*& member, const char* name, const char* pattern)
{
    member = named(new QLineEdit(parent), name);
    // Only a non-empty pattern gets a validator. It tests the whole text, so "[0-9-]{0,2}" admits
    // "-1" as well as "12", while "\d{0,2}" refuses the minus sign.
    if (*pattern)
        member->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), member));
    return member;
}

// Turns the stored gender letter into the word that starts a group line. Upper and lower case are
// equal, and anything but M or F, an empty value included, reads as mixed.
QString groupGenderWord(const QString& gender)
{
    const QString code = gender.toUpper();
    if (code == QLatin1String("M"))
        return QStringLiteral("男子");
    if (code == QLatin1String("F"))
        return QStringLiteral("女子");
    return QStringLiteral("混合");
}

}  // namespace

// Builds two separate areas: the tools for new groups at the foot of the sport panel and the
// record at the top of the group panel. Both panels need their box layouts beforehand, as the
// casts are not checked.
void TFrmPara::createGroupPanel()
{
    // The sport panel's foot: the new-group bar and the group lines.
    auto* sportLayout = static_cast<QBoxLayout*>(plSportInfo->layout());
    plGroupNew = named(new QWidget(plSportInfo), "plGroupNew");
    // Two rows: the genders with the name and years, then the limits; the bar
    // stays within the sport panel's width.
    auto* bar = new QGridLayout(plGroupNew);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* genders = new QHBoxLayout;
    chkMale = named(new QCheckBox(QStringLiteral("男子"), plGroupNew), "chkMale");
    chkFemale = named(new QCheckBox(QStringLiteral("女子"), plGroupNew), "chkFemale");
    chkMix = named(new QCheckBox(QStringLiteral("混合"), plGroupNew), "chkMix");
    for (QCheckBox* box : {chkMale, chkFemale, chkMix})
        genders->addWidget(box);
    // The three boxes share one cell that spans columns 0 and 1, so the labelled edits start at
    // column 2.
    bar->addLayout(genders, 0, 0, 1, 2);
    struct BarEdit {
        // A reference to the form's pointer: lineEdit writes through it, although the table
        // entries are const.
        QLineEdit*& member;
        const char* name;
        const char* title;
        const char* pattern;
        // Zero means neither a length limit nor a fixed width, as for the name.
        int length;
        // The place of the label; the edit goes one column to its right. The name's label is in
        // column 2 and its edit in column 3.
        int row, column;
    };
    const BarEdit barEdits[] = {
        {edtGroupNewName, "edtGroupNewName", "年龄组名称", "", 0, 0, 2},
        {edtGroupNewStartYear, "edtGroupNewStartYear", "起始出生年份", "[0-9-]{0,7}", 7, 0, 4},
        {edtGroupNewEndYear, "edtGroupNewEndYear", "截止出生年份", "[0-9-]{0,7}", 7, 0, 6},
        {edtGroupLimitedAthletes, "edtGroupLimitedAthletes", "限报人数", "\\d{0,2}", 2, 1, 2},
        {edtGroupLimitedEvents, "edtGroupLimitedEvents", "限报项数", "\\d{0,2}", 2, 1, 4},
    };
    for (const BarEdit& e : barEdits) {
        bar->addWidget(new QLabel(QString::fromUtf8(e.title), plGroupNew), e.row, e.column);
        // Must come first in the handling of the edit: until then e.member points to no edit that
        // the lines below could set up.
        lineEdit(plGroupNew, e.member, e.name, e.pattern);
        if (e.length > 0) {
            e.member->setMaxLength(e.length);
            e.member->setFixedWidth(70);
        }
        bar->addWidget(e.member, e.row, e.column + 1);
    }
    // Column 3 holds the name edit, so spare width goes to the name while the years and limits
    // stay narrow.
    bar->setColumnStretch(3, 1);
    btnGroupNew = named(new QPushButton(QStringLiteral("添加设定的年龄组"), plGroupNew), "btnGroupNew");
    // Spans columns 6 and 7 of the second row, right below the end year and its label.
    bar->addWidget(btnGroupNew, 1, 6, 1, 2);
    ConnectRecordCommand(btnGroupNew, LayoutForm, [this] { btnGroupNewClick(); });
    // Goes in ahead of the layout's last item, and the import row follows in the same manner, so
    // the bar stays above the import row.
    sportLayout->insertWidget(sportLayout->count() - 1, plGroupNew);

    auto* importRow = new QHBoxLayout;
    edtGroups = named(new QPlainTextEdit(plSportInfo), "edtGroups");
    edtGroups->setFixedHeight(110);
    edtGroups->setToolTip(QStringLiteral("双击读取该项目的年龄组设置"));
    new DoubleClickWatch(edtGroups->viewport(), [this] { edtGroupsDblClick(); });
    btnImportGroup = named(new QPushButton(QStringLiteral("智能导入年龄组设置"), plSportInfo), "btnImportGroup");
    ConnectRecordCommand(btnImportGroup, LayoutForm, [this] { btnImportGroupClick(); });
    importRow->addWidget(edtGroups, 1);
    importRow->addWidget(btnImportGroup, 0, Qt::AlignTop);
    sportLayout->insertLayout(sportLayout->count() - 1, importRow);

    // The group's own record; a double click outside its inputs deletes the group.
    auto* groupLayout = static_cast<QBoxLayout*>(plGroupInfo->layout());
    plGroupInfoEntry = named(new QWidget(plGroupInfo), "plGroupInfoEntry");
    // Index 1 is right below the panel's first item. The event area is inserted ahead of the last
    // item, so the record stands above it whichever of the two is built first.
    groupLayout->insertWidget(1, plGroupInfoEntry);
    // Watches the record's own widget and not the whole group panel: the event area lies outside
    // it, and a double click there does not delete the group.
    new DoubleClickWatch(plGroupInfoEntry, [this] { plGroupInfoEntryDblClick(); });
    auto* outer = new QVBoxLayout(plGroupInfoEntry);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int cell = 0;
    // Two label and control pairs to a row: cell 7 goes to row 3, with the label in column 2 and
    // the control in column 3.
    auto place = [&](const QString& title, QWidget* control) {
        grid->addWidget(new QLabel(title, plGroupInfoEntry), cell / 2, (cell % 2) * 2);
        grid->addWidget(control, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    };
    for (const GroupEdit& e : groupEdits) {
        QLineEdit* edit = lineEdit(plGroupInfoEntry, this->*e.member, e.name, e.pattern);
        edit->setProperty("Hint", QString::fromLatin1(e.column));
        if (*e.prompt)
            edit->setPlaceholderText(QString::fromUtf8(e.prompt));
        // The id is the key of the record and not a value to edit, so it is disabled and gets no
        // save handlers.
        if (edit == edtGroupID)
            edit->setEnabled(false);
        else
            bindEdit(edit, [this, edit] { edtGroupNameExit(edit); }, [this, edit] { edtGroupNameValidate(edit); });
        place(QString::fromUtf8(e.title), edit);
        // The two dates and the entry source combo follow the birth years in the grid. The end
        // year is cell 4, the dates take cells 5 and 6, the combo takes 7, and the athletes' limit
        // starts row 4 at cell 8.
        if (edit == edtEndBirthYear) {
            // Each tuple holds the address of the form's pointer, so the assignment through *date
            // sets edtGroupStartDate or edtGroupEndDate itself and not a copy.
            for (auto [date, name, column, title] :
                 {std::tuple{&edtGroupStartDate, "edtGroupStartDate", "StartDate", "起始出生日期"},
                  std::tuple{&edtGroupEndDate, "edtGroupEndDate", "EndDate", "截止出生日期"}}) {
                *date = named(new TOptionalDateEdit(plGroupInfoEntry), name);
                (*date)->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
                (*date)->setProperty("Hint", QString::fromLatin1(column));
                bindDate(*date, true, [this](TOptionalDateEdit* box) { edtGroupStartDateClosePicker(box); });
                place(QString::fromUtf8(title), *date);
            }
            cmbGroupEntrySourceType = named(new QComboBox(plGroupInfoEntry), "cmbGroupEntrySourceType");
            cmbGroupEntrySourceType->setProperty("Hint", QStringLiteral("EntrySourceType"));
            // Adds one entry for each code in table order, so that position and code can be
            // converted both ways when loading and saving.
            for (int i = 0; i < static_cast<int>(RuleCodes::EntrySourceTypeCodes.size()); ++i)
                cmbGroupEntrySourceType->addItem(RuleCodes::EntrySourceTypeLabel(i, true));
            // Removes the selection that the first addItem made, so that the combo shows no mode
            // before a record is loaded.
            cmbGroupEntrySourceType->setCurrentIndex(-1);
            cmbGroupEntrySourceType->setMinimumContentsLength(12);
            cmbGroupEntrySourceType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            bindCombo(cmbGroupEntrySourceType, [this] { cmbGroupEntrySourceTypeClosePopup(); });
            place(QStringLiteral("运动员资料模式"), cmbGroupEntrySourceType);
        }
    }
    auto* checks = new QVBoxLayout;
    outer->addLayout(checks);
    for (const GroupCheck& c : groupChecks) {
        auto* box = named(new QCheckBox(QString::fromUtf8(c.text), plGroupInfoEntry), c.name);
        this->*c.member = box;
        box->setProperty("Hint", QString::fromLatin1(c.column));
        // All boxes share this handler; it is given the box and so knows which option changed.
        bindCheck(box, [this, box] { chkNonLocalGroupsAgeChange(box); });
        checks->addWidget(box);
    }

    connect(mGroupDelete, &QAction::triggered, this, [this] { mGroupDeleteClick(); });
    connect(mGroupDeleteEvent, &QAction::triggered, this, [this] { mGroupDeleteEventClick(); });
}

// ---- the record ------------------------------------------------------------------

void TFrmPara::LoadGroupFields(const QString& /*OrgID*/, const QString& GameID, const QString& SportID,
                               const QString& GroupID)
{
    // Returns without touching a control when there is no reply.
    const JsonValue* reply = loadRuleRecord("groupinfo", GameID, {{"sportid", SportID}, {"groupid", GroupID}});
    if (!reply)
        return;
    // Finds the column through the Hint property set in createGroupPanel. A control added to the
    // loops below must have its Hint, or the lookup runs with an empty name.
    auto column = [reply](const QWidget* control) { return DM->ValueText(reply, 0, control->property("Hint").toString()); };
    for (const GroupEdit& e : groupEdits)
        (this->*e.member)->setText(column(this->*e.member));
    for (TOptionalDateEdit* date : {edtGroupStartDate, edtGroupEndDate})
        date->setDateText(column(date));
    // The stored code is not the position in the list, so it is looked up first; saving goes the
    // other way with CodeOfPosition.
    TDM::SetComboIndex(cmbGroupEntrySourceType,
                       RuleCodes::PositionOfCode(RuleCodes::EntrySourceTypeCodes,
                                                 DM->ValueInt(reply, 0, QStringLiteral("EntrySourceType"))));
    for (const GroupCheck& c : groupChecks)
        TDM::SetCheckBox(this->*c.member, DM->ValueInt(reply, 0, QString::fromLatin1(c.column)) != 0 ? 1 : 0);
    // This value arrives with the record and has no control on the panel. From 1 up it opens both
    // full dates; otherwise they are shown but cannot be edited.
    const bool byMonth = DM->ValueInt(reply, 0, QStringLiteral("BoneAgeNeedMonth")) >= 1;
    edtGroupStartDate->setEnabled(byMonth);
    edtGroupEndDate->setEnabled(byMonth);
    // Reads the box just loaded, so it has to stay below the loop over the checks.
    edtNonLocalStartBirthYear->setEnabled(chkNonLocalGroupsAge->isChecked());
    edtNonLocalEndBirthYear->setEnabled(chkNonLocalGroupsAge->isChecked());
    // The last step, after every control has its value and its enabling.
    LoadingFlag = false;
}

// The common precondition for working inside a group; the event area uses it too. All three ids
// are needed, because the statements and requests name a group together with its game and sport.
bool TFrmPara::groupChosen() const
{
    return CurrentGameID > 0 && !CurrentSportID.isEmpty() && !CurrentGroupID.isEmpty();
}

// Saves one text field, trimmed, and returns whether that succeeded. Without a chosen group it
// returns false and sends nothing.
bool TFrmPara::groupTextSave(QLineEdit* edit, bool showFailure)
{
    if (!groupChosen())
        return false;
    const bool saved =
        SaveField(ParaFamily::Group, ParaCommit::EditExit, edit, edit->text().trimmed(), showFailure, SaveKeys());
    // Only a new name changes what the rule tree shows. The tree is rebuilt after the save, so
    // that it reads the new name, and without a reload, so that the panel is left as it is.
    if (saved && edit == edtGroupName)
        reselectGroup(false);
    return saved;
}

// Leaving a field saves without reporting a failure; edtGroupNameValidate runs the same save and
// does report it.
void TFrmPara::edtGroupNameExit(QLineEdit* edit)
{
    groupTextSave(edit, false);
}

void TFrmPara::edtGroupNameValidate(QLineEdit* edit)
{
    groupTextSave(edit, true);
}

// Serves both dates; the argument tells which one to save. The date goes out as text, so an
// emptied date can be sent as an empty value.
void TFrmPara::edtGroupStartDateClosePicker(TOptionalDateEdit* date)
{
    if (groupChosen())
        SaveField(ParaFamily::Group, ParaCommit::DateClosePicker, date, date->dateText().trimmed(), true, SaveKeys());
}

void TFrmPara::cmbGroupEntrySourceTypeClosePopup()
{
    if (!groupChosen())
        return;
    // The position is turned into its code before saving. With no entry chosen there is no code,
    // and nothing is sent.
    const auto code = RuleCodes::CodeOfPosition(RuleCodes::EntrySourceTypeCodes, cmbGroupEntrySourceType->currentIndex());
    if (code)
        SaveField(ParaFamily::Group, ParaCommit::ComboClosePopup, cmbGroupEntrySourceType, QString::number(*code), true,
                  SaveKeys());
}

// Saves any of the group's boxes. Only the one for separate non-local ages has a further effect:
// it opens or closes its two birth years, by the same rule as the load.
void TFrmPara::chkNonLocalGroupsAgeChange(QCheckBox* box)
{
    if (!groupChosen())
        return;
    SaveField(ParaFamily::Group, ParaCommit::CheckChange, box);
    if (box == chkNonLocalGroupsAge) {
        edtNonLocalStartBirthYear->setEnabled(box->isChecked());
        edtNonLocalEndBirthYear->setEnabled(box->isChecked());
    }
}

void TFrmPara::plGroupInfoEntryMouseEnter()
{
}

// Rebuilds the rule tree and selects the current group again. With reload it also runs the tree's
// click handler, as though the operator had clicked the group; callers use that when the stored
// events have changed.
void TFrmPara::reselectGroup(bool reload)
{
    // The tree is filled before the selection is made. That selection goes by ids and not by a
    // remembered item, so it finds the group among the new items and then replaces the value
    // stored here.
    LastExpandedItem = DM->FillGameRuleTree(treeGameInfo, DM->Login.orgid, CurrentGameID, GameTreeLevel);
    LastExpandedItem =
        TDM::SelectGameTreeItemByIds(treeGameInfo, QString::number(CurrentGameID), CurrentSportID, CurrentGroupID);
    if (reload)
        treeGameInfoClick();
}

// ---- operations ------------------------------------------------------------------

void TFrmPara::btnGroupNewClick()
{
    if (CurrentGameID < 1 || CurrentSportID.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将导入左侧的年龄组设置！\r\r是否真的导入？")) != 6)
        return;
    // At least one gender is needed because each ticked one makes a group; with none the loop
    // below would send nothing. The start year is the only input that must be filled in; a blank
    // name, end year or limit is sent as it is.
    if (!chkMale->isChecked() && !chkFemale->isChecked() && !chkMix->isChecked()) {
        DialogService::ShowMessage(QStringLiteral("请至少勾选一个年龄组性别！"));
        return;
    }
    if (edtGroupNewStartYear->text().trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入起始出生年份！"));
        return;
    }
    // Once for all the requests, and before the first one copies login.functionpass.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    // One request for each ticked gender, with the same name, years and limits: male and female
    // ticked give two groups.
    for (QCheckBox* box : {chkMale, chkFemale, chkMix}) {
        if (!box->isChecked())
            continue;
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("gameid", QString::number(CurrentGameID));
        request.add("sportid", CurrentSportID);
        // The caption is itself the value sent. Rewording or translating the box would change the
        // request.
        request.add("gender", box->text());
        request.add("groupname", edtGroupNewName->text().trimmed());
        request.add("startdate", edtGroupNewStartYear->text().trimmed());
        request.add("enddate", edtGroupNewEndYear->text().trimmed());
        request.add("limited", edtGroupLimitedAthletes->text().trimmed());
        request.add("eventlimited", edtGroupLimitedEvents->text().trimmed());
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "newgroup");
        // A failure is reported and the loop goes on, so one refused gender does not hold back the
        // others.
        if (!DM->CallOrgBusy(kGamePara, QString(), &request, false))
            DialogService::ShowMessage(DM->CallErrorText());
    }
    reselectSport(CurrentSportID);
    // Unticked after the run, so a second click stops at the gender check instead of adding the
    // same groups again.
    for (QCheckBox* box : {chkMale, chkFemale, chkMix})
        box->setChecked(false);
}

void TFrmPara::btnImportGroupClick()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral(
            "继续操作将导入左侧的年龄组设置！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的导入？")) != 6)
        return;
    // Only a completely empty text gets the message. Text made up of blank lines passes this test,
    // but each line is skipped below and no request goes out.
    const QString text = edtGroups->toPlainText();
    if (text.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("没有输入要导入的信息！"));
        return;
    }
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Skips headings, sample lines and blanks. The marks count anywhere in the line, so a
        // group line must not contain them.
        if (line.contains(QStringLiteral("【")) || line.contains(QStringLiteral("例如")) || line.trimmed().isEmpty())
            continue;
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("gameid", QString::number(CurrentGameID));
        request.add("sportid", CurrentSportID);
        request.add("sportenroll", CurrentSportEnroll);
        // The whole line goes out untrimmed as the title, in place of the separate gender, name,
        // years and limits that btnGroupNewClick sends. intelligentmode is likewise sent only by
        // this import.
        request.add("grouptitle", line);
        request.add("functionpass", login.functionpass);
        request.add("intelligentmode", "1");
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "newgroup");
        if (DM->CallOrgBusy(kGamePara, QString(), &request, false))
            continue;
        // 6 stops the import at this line; any other answer passes over it. Groups added before
        // the failure remain.
        if (TDM::ConfirmDialog(line + QStringLiteral("\r添加年龄组数据失败！\r") + DM->CallErrorText() +
                               QStringLiteral("\r\r 是否终止添加后续记录？")) == 6)
            break;
    }
    // Also reached after a stop, so the tree shows the groups that did get added.
    reselectSport(CurrentSportID);
}

// Lists the sport's stored groups in the edit, one line each, after the text that is already
// there. Only the text changes, not the groups.
void TFrmPara::edtGroupsDblClick()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将读取该项目年龄组设置，并自动添加到该列表后面！\r\r是否继续？")) != 6)
        return;
    // Uses the full date if there is one and the birth year otherwise: an empty StartDate with
    // StartBirthYear 2008 is listed as 2008. The cast turns the year into text, so both branches
    // of the case have the same kind of value.
    const QString sql =
        QStringLiteral("select Gender,GroupName,case when isnull(StartDate,'')='' then cast(StartBirthYear as "
                       "varchar(10)) else StartDate end as StartDate,case when isnull(EndDate,'')='' then "
                       "cast(EndBirthYear as varchar(10)) else EndDate end as EndDate,AthletesLimited,EventsLimited,"
                       "AthletesPerEvent from Info_Game_Sport_Groups where OrgID=") +
        TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and GameID=") + QString::number(CurrentGameID) +
        QStringLiteral(" and SportID=") + TInterfaceFunc::QuotedSql(CurrentSportID);
    // The names follow the order of the select and match its aliases, since a row's values are
    // fetched by these names below.
    const JsonValue* rows =
        DM->QuerySql(QStringLiteral("Gender;GroupName;StartDate;EndDate;AthletesLimited;EventsLimited;AthletesPerEvent"), sql);
    if (!rows || !rows->isArray())
        return;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i) {
        auto text = [rows, i](const char* column) { return TDM::ArrayText(rows, i, QString::fromLatin1(column)); };
        auto number = [rows, i](const char* column) { return TDM::ArrayInt(rows, i, QString::fromLatin1(column)); };
        // Gender F, name 甲组, years 2008 and 2009, 12 athletes, 2 events each and 0 per event give
        // "女子甲组，2008至2009，限报12人，每人限报2项".
        QString line = groupGenderWord(text("Gender")) + text("GroupName") + QStringLiteral("，") + text("StartDate") +
                       QStringLiteral("至") + text("EndDate");
        // Limits of zero or less are left out. The athletes' limit can be negative, as its input
        // pattern admits a minus sign, and such a value is not listed either.
        if (number("AthletesLimited") > 0)
            line += QStringLiteral("，限报") + text("AthletesLimited") + QStringLiteral("人");
        if (number("EventsLimited") > 0)
            line += QStringLiteral("，每人限报") + text("EventsLimited") + QStringLiteral("项");
        if (number("AthletesPerEvent") > 0)
            line += QStringLiteral("，每项限报") + text("AthletesPerEvent") + QStringLiteral("人");
        edtGroups->appendPlainText(line);
    }
}

// Goes through the menu command, so the double click gets the same check of the ids and the same
// question.
void TFrmPara::plGroupInfoEntryDblClick()
{
    mGroupDeleteClick();
}

void TFrmPara::mGroupDeleteClick()
{
    // An empty id or "0" names no group.
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentGroupID.compare(QStringLiteral("0")) <= 0)
        return;
    // Selects the sport afterwards and not the group, since the group no longer exists.
    if (confirmedDelete("继续操作将删除该该年龄组！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除该年龄组？",
                        {.functitle = "setgroup", .functype = "23", .paratype = "9", .withGroup = true,
                         .staffAgain = false}))
        reselectSport(CurrentSportID);
}

// Deletes the events but keeps the group, so the group can be selected again afterwards and is
// reloaded with its events gone.
void TFrmPara::mGroupDeleteEventClick()
{
    if (!groupChosen())
        return;
    // The one request that covers a whole group's events: it names no event.
    if (confirmedDelete("继续操作将删除该组所有比赛小项！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除？",
                        {.functitle = "setevent", .functype = "25", .paratype = "9", .withGroup = true,
                         .staffAgain = false}))
        reselectGroup(true);
}

// Asks, sends the deletion and returns true only if both went through; callers refresh the tree on
// that result alone. A refusal ends silently, a failed request shows its message. The ids are not
// checked here, so each caller has to make sure beforehand that its record is really chosen.
bool TFrmPara::confirmedDelete(const char* question, const FieldSave& save)
{
    if (TDM::ConfirmDialog(QString::fromUtf8(question)) != 6)
        return false;
    if (!sendFieldSave(save)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return false;
    }
    return true;
}
