// The team plans of a sports school: out-training, out-game and incoming
// training, on one tab with one list and one entry panel.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "CaptionedControls.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"
#include "RecordPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// What a plan type shows: the captions of the name, class and place fields,
// which of them take input, the finished box and the list's title words.
struct TeamPlanLook {
    // The captions are UTF-8 bytes and go through fromUtf8 before they are shown. In the table a
    // blank caption goes with a field that takes no input: type 1 has no name field to fill, type
    // 3 no place.
    const char* gameNameCaption;
    bool gameNameEnabled;
    const char* addressCaption;
    bool addressEnabled;
    const char* gameClassCaption;
    bool gameClassEnabled;
    bool finishedShown;
    const char* titleWords;
};

// Out-of-range types are clamped instead of refused: 0 becomes 1 and reads looks[0], 7 becomes 3
// and reads looks[2]. The clamped number stays in here; callers keep and send the plan type they
// were given.
const TeamPlanLook& teamPlanLook(int planType)
{
    // Static storage keeps the returned reference valid after the function ends, so callers may
    // hold on to it.
    static const TeamPlanLook looks[] = {
        {"", false, "训练地点", true, "", false, true, " 外训计划及实施情况"},
        {"参加赛事名称", true, "比赛地点", true, "赛事类别", true, true, " 外赛计划及实施情况"},
        {"来训单位", true, "", false, "", false, false, " 外来训练单位登记"},
    };
    return looks[qBound(1, planType, 3) - 1];
}

// A free-text class box takes a text: its item when it has one, else the text alone.
void putPlanClassText(QComboBox* box, const QString& text)
{
    // The index goes first because setting it rewrites the edit text. For a text that is no item
    // findText gives -1, which blanks the box, and the next call then puts the text in. In the
    // other order a free class such as "邀请赛" would be wiped. An empty text simply leaves the box
    // blank.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

// The entry holds what the user has not saved: a change that opened the save,
// or one typed into the field that still has the focus.
bool teamPlanEntryUnsaved(const TFrmAthlete& page)
{
    // An enabled save button is this entry's mark for "changed and not stored"; the places that
    // fill, clear or store the entry disable it again.
    if (page.btnSave_TrainingGame->isEnabled())
        return true;
    // EditChanged counts here together with a focus inside the panel: a field still being typed in
    // has not yet been through its leaving step, which is what deals with the save button.
    const QWidget* focus = QApplication::focusWidget();
    return page.EditChanged && focus && page.plTrainingGameInfo->isAncestorOf(focus);
}

// True when the entry may be replaced: nothing is unsaved, or the user gives it up.
bool teamPlanEntryMayGo(const TFrmAthlete& page)
{
    if (!teamPlanEntryUnsaved(page))
        return true;
    // SelectedPlanId of -1 means the entry holds a plan not yet stored, so the question is about
    // dropping a new record rather than dropping changes to an existing one.
    return page.SelectedPlanId == -1 ? TRecordEditState::ConfirmDiscardNew() : TRecordEditState::ConfirmDiscardEdit();
}

// One step of the Enter chain; keys other than Enter do nothing. The tab reason makes a line edit
// select its whole text on arrival, so typing replaces the old value. A disabled target does not
// take the focus, which then stays where it was.
void focusPlanField(int key, QWidget* next)
{
    if (isEnterKey(key))
        next->setFocus(Qt::TabFocusReason);
}

// Lets the Enter chain step over a field the plan type has switched off. It looks one field ahead
// and does not check that the fallback is enabled.
QWidget* enabledPlanFieldOr(QWidget* first, QWidget* otherwise)
{
    return first->isEnabled() ? first : otherwise;
}

}  // namespace

// Builds the tab's widgets and wires their events, and leaves the entry closed with nothing
// selected. It expects the list, the tab with a vertical box layout (the cast is unchecked) and
// cmbTraining_GameClass to exist already. It is meant to run once, since each run would add a
// second set of widgets and connections.
void TFrmAthlete::createTeamPlanControls()
{
    ListTrainingGame = pageList("ListTrainingGame");
    ListTrainingGame->setButtonWidth(40);

    // The title over the list on the left, the entry on the right.
    auto* tab = static_cast<QVBoxLayout*>(tabTrainingGame->layout());
    // The list has to leave the tab's layout before it can sit below the title. Its later
    // addWidget in listColumn also gives it plTrainingGameList as parent.
    tab->removeWidget(ListTrainingGame);
    lbTitle_TrainingGame = named(new QLabel(tabTrainingGame), "lbTitle_TrainingGame");
    tab->addWidget(lbTitle_TrainingGame);
    auto* body = new QHBoxLayout;
    tab->addLayout(body, 1);
    plTrainingGameList = named(new QWidget(tabTrainingGame), "plTrainingGameList");
    auto* listColumn = new QVBoxLayout(plTrainingGameList);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->addWidget(ListTrainingGame);
    // List and entry share the width 3 to 2: of 1000 pixels about 600 go to the list and 400 to
    // the entry, as far as their minimum sizes allow.
    body->addWidget(plTrainingGameList, 3);
    auto* side = new QWidget(tabTrainingGame);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    body->addWidget(side, 2);

    auto* buttons = new QHBoxLayout;
    sideColumn->addLayout(buttons);
    btnAdd_TrainingGame = captionedButton(side, "btnAdd_TrainingGame", "添加资料");
    btnSave_TrainingGame = captionedButton(side, "btnSave_TrainingGame", "保存资料");
    buttons->addStretch(1);
    buttons->addWidget(btnAdd_TrainingGame);
    buttons->addWidget(btnSave_TrainingGame);

    plTrainingGameInfo = named(new QWidget(side), "plTrainingGameInfo");
    sideColumn->addWidget(plTrainingGameInfo);
    // The stretch takes the spare height, so the fields stay packed under the buttons instead of
    // spreading down the column.
    sideColumn->addStretch(1);
    auto* grid = new QGridLayout(plTrainingGameInfo);
    grid->setContentsMargins(0, 0, 0, 0);
    auto lineEdit = [this](const char* name) { return named(new QLineEdit(plTrainingGameInfo), name); };
    // The dates start at today, but ClearTeamPlanForm empties them whenever a type is opened or a
    // new plan begun, so a new plan starts without dates.
    auto dateEdit = [this](const char* name) {
        auto* date = named(new TOptionalDateEdit(plTrainingGameInfo), name);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setDate(LocalClock::Today());
        return date;
    };
    auto label = [this](const char* name) { return named(new QLabel(plTrainingGameInfo), name); };
    edtCoachGroup = lineEdit("edtCoachGroup");
    edtCoachGroup->setEnabled(false);
    edtTraningTeam = lineEdit("edtTraningTeam");
    edtTrainingGameName = lineEdit("edtTrainingGameName");
    edtTrainingAddress = lineEdit("edtTrainingAddress");
    edtTrainingStartDate = dateEdit("edtTrainingStartDate");
    edtTrainingEndtDate = dateEdit("edtTrainingEndtDate");
    edtAthleteCounts = lineEdit("edtAthleteCounts");
    detCoachCounts = lineEdit("detCoachCounts");
    detStaffCounts = lineEdit("detStaffCounts");
    // The hint concerns input methods such as on-screen keyboards. The counts remain plain text
    // here and travel as text in the save request.
    for (QLineEdit* count : {edtAthleteCounts, detCoachCounts, detStaffCounts})
        count->setInputMethodHints(Qt::ImhDigitsOnly);
    edtTRainingRemark = lineEdit("edtTRainingRemark");
    lbTraiingGameName = label("lbTraiingGameName");
    lbTraining_GameClass = label("lbTraining_GameClass");
    lbTrainingAddress = label("lbTrainingAddress");
    cmbTraining_GameClass->setEditable(true);
    // Without NoInsert, pressing Enter on a free class text would add it to the drop-down for the
    // rest of the session.
    cmbTraining_GameClass->setInsertPolicy(QComboBox::NoInsert);
    for (const char* gameClass : {"奥运会", "世界锦标赛", "世界杯总决赛", "亚运会", "全运会", "全国锦标赛", "省运会",
                                  "省级锦标赛", "市运会", "市级锦标赛", "区运会", "区级锦标赛"})
        cmbTraining_GameClass->addItem(QString::fromUtf8(gameClass));
    // The first item added to an empty combo box becomes its current one, so the selection is
    // taken back to leave the box blank.
    cmbTraining_GameClass->setCurrentIndex(-1);
    chkFinished = named(new QCheckBox(QStringLiteral("标记已完成"), plTrainingGameInfo), "chkFinished");
    // The grid's rows from top to bottom. Three captions are members because openTeamPlanType
    // rewrites them for each plan type; the others are fixed and made in place.
    const std::pair<QWidget*, QWidget*> rows[] = {
        {captionedLabel(QStringLiteral("项目(中心)"), plTrainingGameInfo), edtCoachGroup},
        {captionedLabel(QStringLiteral("训练或比赛队伍"), plTrainingGameInfo), edtTraningTeam},
        {lbTraiingGameName, edtTrainingGameName},
        {lbTraining_GameClass, cmbTraining_GameClass},
        {lbTrainingAddress, edtTrainingAddress},
        {captionedLabel(QStringLiteral("起始日期"), plTrainingGameInfo), edtTrainingStartDate},
        {captionedLabel(QStringLiteral("截止日期"), plTrainingGameInfo), edtTrainingEndtDate},
        {captionedLabel(QStringLiteral("运动员人数"), plTrainingGameInfo), edtAthleteCounts},
        {captionedLabel(QStringLiteral("教练人数"), plTrainingGameInfo), detCoachCounts},
        {captionedLabel(QStringLiteral("工作人员人数"), plTrainingGameInfo), detStaffCounts},
        {captionedLabel(QStringLiteral("备注或实施情况"), plTrainingGameInfo), edtTRainingRemark},
    };
    int row = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(caption, row, 0);
        // The increment sits on the second call, so caption and field share a row. The eleven
        // pairs fill rows 0 to 10, which leaves row at 11 for the finished box below them.
        grid->addWidget(field, row++, 1);
    }
    grid->addWidget(chkFinished, row, 1);
    grid->setColumnStretch(1, 1);
    // The entry starts closed; btnAdd_TrainingGameClick opens it, and so does a click on a plan
    // when the page is writable.
    plTrainingGameInfo->setEnabled(false);
    btnSave_TrainingGame->setEnabled(false);

    // The list: a row shown in the entry, its delete kind on entering, the row menu.
    connect(ListTrainingGame, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListTrainingGameItemClick(ListTrainingGame, item); });
    connect(ListTrainingGame, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListTrainingGameButtonClick(ListTrainingGame, item); });
    new FocusRelay(ListTrainingGame, [this] { ListTrainingGameEnter(ListTrainingGame); }, {});
    // The watch sits on the viewport because an item view receives its mouse events there and not
    // on the list widget itself.
    new DoubleClickWatch(ListTrainingGame->viewport(), [this] { ListTrainingGameDblClick(ListTrainingGame); },
                         DoubleClickWatch::PassOn);
    TrackListPointer(ListTrainingGame);
    // The kind is handed over as a function and not as a number: TeamPlanType changes each time
    // another plan type is opened, long after this connection is made.
    AttachDeleteContextMenu(ListTrainingGame, [this] { return TeamPlanDeleteKind(); });

    connect(btnAdd_TrainingGame, &QPushButton::clicked, this, [this] { btnAdd_TrainingGameClick(btnAdd_TrainingGame); });
    ConnectRecordCommand(btnSave_TrainingGame, side, [this] { btnSave_TrainingGameClick(btnSave_TrainingGame); });

    // The edit tracking: every field enters and changes alike; the game name
    // has its own leaving, which also guesses the class.
    for (QLineEdit* edit : {edtTraningTeam, edtTrainingGameName, edtTrainingAddress, edtAthleteCounts, detCoachCounts,
                            detStaffCounts, edtTRainingRemark}) {
        // The lambdas capture the field's pointer by value, so each relay keeps its own field
        // after the loop variable has moved on. That pointer reaches the enter and change handlers
        // as Sender.
        EditEvents events;
        events.entered = [this, edit] { edtTraningTeamEnter(edit); };
        events.changed = [this, edit] { edtTRainingRemarkChange(edit); };
        if (edit == edtTrainingGameName)
            events.left = [this] { edtTrainingGameNameExit(edtTrainingGameName); };
        else
            events.left = [this, edit] { edtTRainingRemarkExit(edit); };
        new EditRelay(edit, std::move(events));
    }
    for (TOptionalDateEdit* date : {edtTrainingStartDate, edtTrainingEndtDate}) {
        DateEvents events;
        events.entered = [this, date] { edtTraningTeamEnter(date); };
        events.changed = [this, date] { edtTRainingRemarkChange(date); };
        events.left = [this, date] { edtTRainingRemarkExit(date); };
        new DateRelay(date, std::move(events));
    }
    ComboEvents classEvents;
    classEvents.entered = [this] { edtTraningTeamEnter(cmbTraining_GameClass); };
    classEvents.changed = [this] { edtResult_GameName1Change(cmbTraining_GameClass); };
    classEvents.left = [this] { edtTRainingRemarkExit(cmbTraining_GameClass); };
    new ComboRelay(cmbTraining_GameClass, std::move(classEvents));
    // Typing in the class box changes its line edit without choosing an item, so the text is
    // watched as well. Otherwise a free class could go unnoticed by the edit tracking.
    connect(cmbTraining_GameClass->lineEdit(), &QLineEdit::textChanged, this,
            [this] { edtResult_GameName1Change(cmbTraining_GameClass); });
    new CheckRelay(chkFinished, [this] { chkFinishedClick(chkFinished); }, {});

    using KeyDown = void (TFrmAthlete::*)(QObject*, int);
    // The first pair is spelled out to fix the list's element type; the braces after it convert to
    // that type, the date boxes as the line edits they derive from. The class box is not in the
    // table, so Enter there does not move on through this chain.
    for (auto [field, handler] : {std::pair<QLineEdit*, KeyDown>{edtTraningTeam, &TFrmAthlete::edtTraningTeamKeyDown},
                                  {edtTrainingGameName, &TFrmAthlete::edtTrainingGameNameKeyDown},
                                  {edtTrainingAddress, &TFrmAthlete::edtTrainingAddressKeyDown},
                                  {edtTrainingStartDate, &TFrmAthlete::edtTrainingStartDateKeyDown},
                                  {edtTrainingEndtDate, &TFrmAthlete::edtTrainingEndtDateKeyDown},
                                  {edtAthleteCounts, &TFrmAthlete::edtAthleteCountsKeyDown},
                                  {detCoachCounts, &TFrmAthlete::detCoachCountsKeyDown},
                                  {detStaffCounts, &TFrmAthlete::detStaffCountsKeyDown},
                                  {edtTRainingRemark, &TFrmAthlete::edtTRainingRemarkKeyDown}}) {
        // Structured bindings cannot be captured by a lambda in C++17, hence the two plain copies.
        QLineEdit* f = field;
        const KeyDown h = handler;
        // returnPressed does not say which key it was, and the keypad's Enter raises it too, so
        // the handlers are given Key_Return in both cases.
        connect(f, &QLineEdit::returnPressed, this, [this, f, h] { (this->*h)(f, Qt::Key_Return); });
    }
}

// ---- opening a plan type ----------------------------------------------------------

namespace {

// Switches the tab to a plan type. The tab comes to the front before the question about unsaved
// input, so the user sees the entry in question. If the user keeps it, the function stops there
// and the type, captions and list stay those of the plan being typed.
void openTeamPlanType(TFrmAthlete& page, int planType)
{
    if (page.TabControl1->currentWidget() != page.tabTrainingGame)
        page.TabControl1->setCurrentWidget(page.tabTrainingGame);
    if (!teamPlanEntryMayGo(page))
        return;
    // Stored only after the user has agreed, because the save sends this member as its mode:
    // changed earlier, a kept entry would be stored under the wrong plan type.
    page.TeamPlanType = planType;
    const TeamPlanLook& look = teamPlanLook(planType);
    page.btnAdd_TrainingGame->setEnabled(planType != 2 || page.PageEditMode == 3);
    page.btnSave_TrainingGame->setEnabled(false);
    page.lbTraiingGameName->setText(QString::fromUtf8(look.gameNameCaption));
    page.edtTrainingGameName->setEnabled(look.gameNameEnabled);
    page.lbTrainingAddress->setText(QString::fromUtf8(look.addressCaption));
    page.edtTrainingAddress->setEnabled(look.addressEnabled);
    page.lbTraining_GameClass->setText(QString::fromUtf8(look.gameClassCaption));
    page.lbTraining_GameClass->setEnabled(look.gameClassEnabled);
    page.chkFinished->setVisible(look.finishedShown);
    page.plTrainingGameInfo->setEnabled(false);
    page.EditEntered = page.EditChanged = false;
    page.ClearTeamPlanForm();
    // Without a group sport there is nothing to ask for. A double-click in the coach tree that
    // changes the sport loads the plans later, through followGroupSport, with the TeamPlanType set
    // here.
    if (!page.GroupSport.isEmpty())
        page.LoadTeamPlans(planType, page.GroupSport, QString());
}

}  // namespace

// The number passed on is used in three places: it picks the row of teamPlanLook, goes to the
// server as mode, and selects the delete kind. So type 1 gives looks[0], mode "1" and kind 11.
void TFrmAthlete::mTraining_OutClick(QObject* /*Sender*/)
{
    openTeamPlanType(*this, 1);
}

void TFrmAthlete::mGame_OutClick(QObject* /*Sender*/)
{
    openTeamPlanType(*this, 2);
}

void TFrmAthlete::mTraining_FromClick(QObject* /*Sender*/)
{
    openTeamPlanType(*this, 3);
}

// Empties the fields and nothing else. SelectedPlanId, the edit flags, the buttons and the panel's
// enabled state are the caller's to set, and a caller that clears the form for a new plan must
// also put SelectedPlanId to -1.
void TFrmAthlete::ClearTeamPlanForm()
{
    // Setting a text raises the same change signals as typing does, so the flag marks the time
    // when code and not the user fills the entry. The rollback restores its former value at the
    // end of the scope, on an early exit too.
    const QScopedValueRollback filling(FillingResultEntry, true);
    putPlanClassText(cmbTraining_GameClass, QString());
    for (QLineEdit* edit : {edtCoachGroup, edtTraningTeam, edtTrainingGameName, edtTrainingAddress, edtAthleteCounts,
                            detCoachCounts, detStaffCounts, edtTRainingRemark})
        edit->clear();
    edtTrainingStartDate->clearDate();
    edtTrainingEndtDate->clearDate();
    chkFinished->setChecked(false);
}

// ---- the list ---------------------------------------------------------------------

void TFrmAthlete::LoadTeamPlans(int planType, const QString& sport, const QString& resultYear)
{
    // Returns before anything is touched: with no sport the list, the title and the open entry
    // stay as they are.
    if (sport.isEmpty())
        return;
    // Forgotten before the call goes out, so a failed request leaves no plan selected either.
    SelectedPlanId = -1;
    {
        // The fill object lives until the end of this block, so the rows are added while it is
        // active and it is finished before the title and the buttons are set.
        TItemListView::Fill fill(ListTrainingGame);
        const LoginRecord& login = DM->Login;
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("schoolid", PageSchoolId);
        request.add("mode", QString::number(planType));
        request.add("sport", sport);
        // The coach tree, the plan menu and the save all pass an empty year.
        request.add("resultyear", resultYear);
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "trainingplan");
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request);
        // A failed call gives a null reply and so zero rows. The method then carries on, so title,
        // buttons and entry are reset just as after an empty answer.
        for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
            auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            // Title and details are what the row shows; the named values travel with it.
            // ListTrainingGameItemClick fills the entry from them by the same keys without asking
            // the server again, so a key renamed or dropped here must be changed there too.
            ListTrainingGame->AddItem(v("title"), v("details"),
                                      recordRowData(v, {"schoolid", "planid", "plantype", "groupsport", "planyear",
                                                        "teamname", "gamename", "gameclass", "address", "startdate",
                                                        "enddate", "counts1", "counts2", "counts3", "remark",
                                                        "isfinished"}),
                                      QStringLiteral("删除"));
        }
    }
    btnAdd_TrainingGame->setEnabled(PageEditMode != 4);
    // The title words begin with a space that parts them from the sport: 游泳 with type 1 reads "游泳
    // 外训计划及实施情况".
    lbTitle_TrainingGame->setText(sport + QString::fromUtf8(teamPlanLook(planType).titleWords));
    // The plan the entry showed is forgotten with the reload: the entry closes,
    // so no later save can store its values as a second, new plan.
    EditEntered = EditChanged = false;
    ClearTeamPlanForm();
    plTrainingGameInfo->setEnabled(false);
    btnSave_TrainingGame->setEnabled(false);
}

// Shows the clicked plan in the entry, from the data stored in its row. Unlike the add button,
// which offers to discard unsaved input, this refuses and keeps the entry.
void TFrmAthlete::ListTrainingGameItemClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    if (!item)
        return;
    // A ticked or unticked finished box is an unsaved change too.
    if (EditChanged || btnSave_TrainingGame->isEnabled()) {
        // SelectedPlanId still names the plan in the entry after this refusal, whichever row was
        // clicked, so the save that follows goes to the right plan.
        DialogService::ShowMessage(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    auto data = [item](const char* key) { return TDM::ListItemData(item, key); };
    // From here on a save updates this plan instead of creating one.
    SelectedPlanId = data("planid").toInt();
    {
        const QScopedValueRollback filling(FillingResultEntry, true);
        edtCoachGroup->setText(data("groupsport"));
        edtTraningTeam->setText(data("teamname"));
        edtTrainingGameName->setText(data("gamename"));
        putPlanClassText(cmbTraining_GameClass, data("gameclass"));
        edtTrainingAddress->setText(data("address"));
        edtTrainingStartDate->setDateText(data("startdate"));
        edtTrainingEndtDate->setDateText(data("enddate"));
        edtAthleteCounts->setText(data("counts1"));
        detCoachCounts->setText(data("counts2"));
        detStaffCounts->setText(data("counts3"));
        edtTRainingRemark->setText(data("remark"));
        // Only "0" is an unfinished plan.
        chkFinished->setChecked(data("isfinished") != QLatin1String("0"));
    }
    // Closed after the fill, so the entry starts as unchanged whatever the fill set off.
    btnSave_TrainingGame->setEnabled(false);
    // Mode 3 is the one in which a stored plan can be edited. In other modes its values are still
    // shown, but the fields are read-only and the panel is closed. The finished box has no
    // read-only state, so it is disabled instead.
    const bool writable = PageEditMode == 3;
    for (QLineEdit* edit : {edtCoachGroup, edtTraningTeam, edtTrainingGameName, edtTrainingAddress,
                            static_cast<QLineEdit*>(edtTrainingStartDate), static_cast<QLineEdit*>(edtTrainingEndtDate),
                            edtAthleteCounts, detCoachCounts, detStaffCounts, edtTRainingRemark})
        edit->setReadOnly(!writable);
    chkFinished->setEnabled(writable);
    btnAdd_TrainingGame->setEnabled(writable);
    plTrainingGameInfo->setEnabled(writable);
    EditEntered = EditChanged = false;
}

// ---- a new plan and the save -------------------------------------------------------

void TFrmAthlete::btnAdd_TrainingGameClick(QObject* /*Sender*/)
{
    // The question comes before SelectedPlanId is reset, because its wording depends on whether
    // the entry holds a new plan or a stored one.
    if (!teamPlanEntryMayGo(*this))
        return;
    SelectedPlanId = -1;
    ClearTeamPlanForm();
    {
        // A guard of its own, since the one in ClearTeamPlanForm ended when that call returned.
        const QScopedValueRollback filling(FillingResultEntry, true);
        edtCoachGroup->setText(GroupSport);
    }
    // A row shown read-only before must not keep the new plan from being typed.
    for (QLineEdit* edit : {edtCoachGroup, edtTraningTeam, edtTrainingGameName, edtTrainingAddress,
                            static_cast<QLineEdit*>(edtTrainingStartDate), static_cast<QLineEdit*>(edtTrainingEndtDate),
                            edtAthleteCounts, detCoachCounts, detStaffCounts, edtTRainingRemark})
        edit->setReadOnly(false);
    chkFinished->setEnabled(true);
    // Closed while a new plan is open; a successful save, a reload of the list or a click on a row
    // in a writable page opens it again.
    btnAdd_TrainingGame->setEnabled(false);
    btnSave_TrainingGame->setEnabled(false);
    // Must come before the setFocus below: a field inside a disabled panel cannot take the focus.
    plTrainingGameInfo->setEnabled(true);
    // The sport of a new plan is the page's, when it has one.
    edtCoachGroup->setEnabled(GroupSport.isEmpty());
    // The flags first: the focus the team field gets arms the tracking, so
    // the first field typed counts.
    EditEntered = EditChanged = false;
    edtTraningTeam->setFocus(Qt::OtherFocusReason);
}

void TFrmAthlete::btnSave_TrainingGameClick(QObject* /*Sender*/)
{
    if (GroupSport.isEmpty())
        return;
    // Goes ahead of the request because functionpass is read from the login record further down.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("schoolid", PageSchoolId);
    // A new plan goes out as "-1", a stored one under its own number: the row with planid 57 sends
    // "57".
    request.add("trainingid", QString::number(SelectedPlanId));
    request.add("sport", EnteredText(edtCoachGroup));
    request.add("teamname", EnteredText(edtTraningTeam));
    request.add("gamename", EnteredText(edtTrainingGameName));
    // The save uses other keys than the list's rows do: gameaddress for address, trainingid for
    // planid, and athletecounts, coachcounts and staffcounts for counts1, counts2 and counts3.
    request.add("gameaddress", EnteredText(edtTrainingAddress));
    request.add("gameclass", EnteredText(cmbTraining_GameClass));
    request.add("startdate", edtTrainingStartDate->dateText());
    request.add("enddate", edtTrainingEndtDate->dateText());
    request.add("athletecounts", EnteredText(edtAthleteCounts));
    request.add("coachcounts", EnteredText(detCoachCounts));
    request.add("staffcounts", EnteredText(detStaffCounts));
    request.add("remark", EnteredText(edtTRainingRemark));
    request.add("isfinished", chkFinished->isChecked() ? "1" : "0");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "trainingplan");
    request.add("mode", QString::number(TeamPlanType));
    // A null reply is the failure. Returning here leaves SelectedPlanId and the save button alone,
    // so a second try addresses the same plan, or is again sent as a new one.
    if (!DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request)) {
        // The entry stays as typed, so the user can correct it and save again.
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    btnSave_TrainingGame->setEnabled(false);
    btnAdd_TrainingGame->setEnabled(true);
    EditEntered = EditChanged = false;
    // Reloads so that the list shows what the server holds now. This also clears and closes the
    // entry and sets SelectedPlanId to -1, so the plan must be clicked again for further edits.
    LoadTeamPlans(TeamPlanType, GroupSport, QString());
}

// ---- the row menu ------------------------------------------------------------------

int TFrmAthlete::TeamPlanDeleteKind() const
{
    // The delete kinds do not run in step with the types: 2 gives 12, but 3 gives 14. Type 1 falls
    // to the default, 11.
    switch (TeamPlanType) {
    case 2: return 12;
    case 3: return 14;
    default: return 11;
    }
}

void TFrmAthlete::ListTrainingGameEnter(QObject* /*Sender*/)
{
    // Worked out on each entering because one list serves all three plan types and its rows may
    // have changed kind since the last visit.
    SetDeleteKind(TeamPlanDeleteKind());
}

void TFrmAthlete::ListTrainingGameDblClick(QObject* /*Sender*/)
{
    OfferRowDelete(pageList("ListTrainingGame"), TeamPlanDeleteKind());
}

// The row's button leads to the same offer as a double-click; the item it reports is not used.
void TFrmAthlete::ListTrainingGameButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    OfferRowDelete(pageList("ListTrainingGame"), TeamPlanDeleteKind());
}

// ---- edit tracking -------------------------------------------------------------------

void TFrmAthlete::edtTraningTeamEnter(QObject* Sender)
{
    // The plan fields share the tracking handlers of edtResult_GameName1, so a change to those
    // handlers affects this entry as well.
    edtResult_GameName1Enter(Sender);
}

void TFrmAthlete::edtTRainingRemarkChange(QObject* Sender)
{
    edtResult_GameName1Change(Sender);
}

void TFrmAthlete::edtTRainingRemarkExit(QObject* /*Sender*/)
{
    // The shared leaving step is given this entry's own pair of buttons.
    LeaveTrackedField(btnSave_TrainingGame, btnAdd_TrainingGame);
}

void TFrmAthlete::edtTrainingGameNameExit(QObject* /*Sender*/)
{
    // Leaving an untouched name does nothing, so merely tabbing through a stored plan that has no
    // class does not fill one in.
    if (!EditChanged)
        return;
    LeaveTrackedField(btnSave_TrainingGame, btnAdd_TrainingGame);
    // A class already there is never replaced.
    if (!EnteredText(cmbTraining_GameClass).isEmpty() || !cmbTraining_GameClass->isEnabled())
        return;
    // The guess is made from the name as it now stands; an empty result means no class was
    // recognised and the box stays blank.
    const QString guessed = GuessGameClass(EnteredText(edtTrainingGameName));
    if (!guessed.isEmpty())
        putPlanClassText(cmbTraining_GameClass, guessed);
}

void TFrmAthlete::chkFinishedClick(QObject* /*Sender*/)
{
    // The box opens the save at once, without waiting for the focus to leave. Ticking and
    // unticking it again leaves the save open, as the former state is not compared.
    if (btnSave_TrainingGame->isEnabled())
        return;
    btnSave_TrainingGame->setEnabled(true);
    btnAdd_TrainingGame->setEnabled(false);
}

// ---- the Enter chain -------------------------------------------------------------------

void TFrmAthlete::edtTraningTeamKeyDown(QObject* /*Sender*/, int key)
{
    focusPlanField(key, enabledPlanFieldOr(edtTrainingGameName, edtTrainingAddress));
}

void TFrmAthlete::edtTrainingGameNameKeyDown(QObject* /*Sender*/, int key)
{
    // In type 3 the place is switched off, so Enter goes from the name to the start date. In type
    // 2 it goes to the place first, and in type 1 the step before has already passed over the
    // name.
    focusPlanField(key, enabledPlanFieldOr(edtTrainingAddress, edtTrainingStartDate));
}

void TFrmAthlete::edtTrainingAddressKeyDown(QObject* /*Sender*/, int key)
{
    focusPlanField(key, edtTrainingStartDate);
}

void TFrmAthlete::edtTrainingStartDateKeyDown(QObject* /*Sender*/, int key)
{
    focusPlanField(key, edtAthleteCounts);
}

void TFrmAthlete::edtTrainingEndtDateKeyDown(QObject* /*Sender*/, int key)
{
    focusPlanField(key, edtAthleteCounts);
}

void TFrmAthlete::edtAthleteCountsKeyDown(QObject* /*Sender*/, int key)
{
    focusPlanField(key, detCoachCounts);
}

void TFrmAthlete::detCoachCountsKeyDown(QObject* /*Sender*/, int key)
{
    focusPlanField(key, detStaffCounts);
}

void TFrmAthlete::detStaffCountsKeyDown(QObject* /*Sender*/, int key)
{
    focusPlanField(key, edtTRainingRemark);
}

void TFrmAthlete::edtTRainingRemarkKeyDown(QObject* Sender, int key)
{
    // The leaving step first, so a changed entry's save can take the focus.
    if (isEnterKey(key))
        edtTRainingRemarkExit(Sender);
    // When the save button is still disabled, this has no effect and the cursor stays in the
    // remark.
    focusPlanField(key, btnSave_TrainingGame);
}
