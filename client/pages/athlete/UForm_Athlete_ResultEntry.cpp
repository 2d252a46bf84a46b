// The single-result entry of the competition-result tab: its two panels,
// the fields of the chosen row, the save, the edit tracking and the guess of
// a game's class from its name.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "CaptionedControls.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabWidget>

namespace {

// The item the user chose in a free-text box; -1 once the text is typed.
int chosenResultItem(const QComboBox* box)
{
    // An editable box can keep its old current index while its text is being typed over, so the
    // index counts only while that item's text still equals the box's text. With item 2 "A Cup"
    // chosen and an "x" typed after it, the answer is -1.
    const int index = box->currentIndex();
    return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

QComboBox* freeTextBox(QComboBox* box)
{
    // Making the box editable gives it its line edit. createGameResultControls connects to
    // box->lineEdit(), which is null for a box that is not editable, so this has to come before
    // those connects. NoInsert keeps Enter from adding the typed text to the items.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// A button whose caption runs one character a line: Qt breaks a button's
// caption at line feeds only, the system's caption has carriage returns.
class LineCaptionPainter : public QObject {
public:
    // The button is the parent, so the painter lives and ends with it and needs no owner of its
    // own.
    explicit LineCaptionPainter(QPushButton* button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Everything but painting goes on to the button untouched, so clicks, focus and the
        // pressed state stay its own.
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        auto* button = static_cast<QPushButton*>(watched);
        QStylePainter painter(button);
        QStyleOptionButton option;
        // initFrom copies what any widget has, such as the enabled and focus state, but not
        // whether a button is pressed; that is added from isDown below, or the button would never
        // look pushed.
        option.initFrom(button);
        option.features = QStyleOptionButton::None;
        if (button->isDown())
            option.state |= QStyle::State_Sunken;
        option.text = shownLines(button->text());
        painter.drawControl(QStyle::CE_PushButton, option);
        // True ends the paint event here. Were it passed on, the button would paint its own
        // caption over the one just drawn.
        return true;
    }
};

// Key presses of a level field, before the field acts on them.
class LevelKeyDownRelay : public QObject {
public:
    LevelKeyDownRelay(QWidget* field, std::function<void(int)> handler) : QObject(field), handler(std::move(handler))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The handler runs first, then the base filter returns false and the key still reaches the
        // field. Moving the focus therefore does not swallow the Enter.
        if (event->type() == QEvent::KeyPress)
            handler(static_cast<QKeyEvent*>(event)->key());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> handler;
};

// The level fields belong to the level tab, which builds them after this
// tab: they are joined to the chain the first time that tab is shown.
void connectLevelEnterChain(TFrmAthlete& page)
{
    using KeyDown = void (TFrmAthlete::*)(QObject*, int);
    // Each field is paired with the handler that names its successor. edtLevel_Remark has no
    // entry: it is only the target of edtLevel_OrgKeyDown, so the chain ends there.
    const std::pair<const char*, KeyDown> fields[] = {
        {"edtLevel_Event", &TFrmAthlete::edtLevel_EventKeyDown},   {"edtLevel_Game", &TFrmAthlete::edtLevel_GameKeyDown},
        {"edtLevel_Date", &TFrmAthlete::edtLevel_DateKeyDown},     {"edtLevel_Result", &TFrmAthlete::edtLevel_ResultKeyDown},
        {"edtLevel_Rank", &TFrmAthlete::edtLevel_RankKeyDown},     {"edtLevel_Org", &TFrmAthlete::edtLevel_OrgKeyDown}};
    for (const auto& [name, handler] : fields) {
        QWidget* field = page.tabLevel->findChild<QWidget*>(QString::fromLatin1(name));
        // This runs at every switch to the level tab. The property marks a field already joined,
        // since a second relay would run its handler twice for one key; a field not found is
        // skipped and looked for again at the next switch.
        if (!field || field->property("levelEnterChain").toBool())
            continue;
        field->setProperty("levelEnterChain", true);
        // The handler is captured by an initialiser of its own because C++17 does not let a lambda
        // capture a structured binding by name. The relay belongs to the field, so it cannot
        // outlive the pointer it holds.
        new LevelKeyDownRelay(field, [&page, field, handler = handler](int key) { (page.*handler)(field, key); });
    }
}

void focusLevelField(TFrmAthlete& page, const char* name, int key)
{
    if (!isEnterKey(key))
        return;
    // The field is looked up by object name at each key, so renaming one breaks the chain without
    // a compile error. The Tab reason makes a QLineEdit select its whole text on arrival, as if
    // the user had tabbed into it.
    if (QWidget* next = page.tabLevel->findChild<QWidget*>(QString::fromLatin1(name)))
        next->setFocus(Qt::TabFocusReason);
}

}  // namespace

// Works on a page that is partly built: the tab with its vertical layout, the list label, the
// entry panel, the game name and class boxes, the coach and switch buttons and TabControl1 must
// exist before the call. The other entry fields are made here, laid out, and only then joined to
// the edit tracking, so that the values set while building are not taken for edits.
void TFrmAthlete::createGameResultControls()
{
    ListResult = pageList("ListResult");
    ListResult->setButtonWidth(64);
    connect(ListResult, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListResultItemClick(ListResult, item); });
    connect(ListResult, &QListWidget::itemDoubleClicked, this, [this] { ListResultDblClick(ListResult); });
    connect(ListResult, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListResultButtonClick(ListResult, item); });
    new FocusRelay(ListResult, [this] { ListResultEnter(ListResult); }, {});
    TrackListPointer(ListResult);
    connect(btnReadResultByID, &QPushButton::clicked, this, [this] { btnReadResultByIDClick(btnReadResultByID); });
    connect(btnSaveCoach, &QPushButton::clicked, this, [this] { btnSaveCoachClick(btnSaveCoach); });
    btnSaveCoach->setEnabled(false);

    // The list on the left; the batch panel or the single entry, and the coaches, on the right.
    auto* tab = static_cast<QVBoxLayout*>(tabGameResult->layout());
    // The position is read before the widgets leave the layout; afterwards indexOf would give -1
    // and the new row would land at the end of the tab.
    const int at = tab->indexOf(plGameResultEntry);
    for (QWidget* w : {static_cast<QWidget*>(plGameResultEntry), static_cast<QWidget*>(lbGameResult),
                       static_cast<QWidget*>(ListResult)})
        tab->removeWidget(w);
    auto* body = new QHBoxLayout;
    tab->insertLayout(at, body, 1);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(lbGameResult);
    listColumn->addWidget(ListResult, 1);
    body->addLayout(listColumn, 2);
    auto* side = new QWidget(tabGameResult);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    // The pasted rows need the room: the entry side is the wider.
    body->addWidget(side, 3);

    // The batch panel: the batch entry fills it; its switch stands beside it.
    auto* importRow = new QHBoxLayout;
    sideColumn->addLayout(importRow);
    btnToEntry_Result->setFixedWidth(32);
    btnToEntry_Result->setMinimumHeight(200);
    new LineCaptionPainter(btnToEntry_Result);
    importRow->addWidget(btnToEntry_Result, 0, Qt::AlignTop);
    plResultEntry = named(new QWidget(side), "plResultEntry");
    importRow->addWidget(plResultEntry, 1);
    // The row takes spare height while the batch panel shows. When both of its widgets are hidden
    // the layout counts it as empty, and the single entry moves up into its place.
    sideColumn->setStretchFactor(importRow, 1);
    connect(btnToEntry_Result, &QPushButton::clicked, this, [this] { btnToEntry_ResultClick(btnToEntry_Result); });

    // The single entry.
    sideColumn->addWidget(plGameResultEntry);
    auto* entry = new QVBoxLayout(plGameResultEntry);
    entry->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    entry->addLayout(buttons);
    btnToImport_GameResult = captionedButton(plGameResultEntry, "btnToImport_GameResult", "切换到导入模式");
    btnAdd_GameResult = captionedButton(plGameResultEntry, "btnAdd_GameResult", "添加资料");
    btnSave_GameResult = captionedButton(plGameResultEntry, "btnSave_GameResult", "保存资料");
    buttons->addWidget(btnToImport_GameResult);
    buttons->addStretch(1);
    buttons->addWidget(btnAdd_GameResult);
    buttons->addWidget(btnSave_GameResult);
    btnSave_GameResult->setEnabled(false);
    connect(btnToImport_GameResult, &QPushButton::clicked, this,
            [this] { btnToImport_GameResultClick(btnToImport_GameResult); });
    connect(btnAdd_GameResult, &QPushButton::clicked, this, [this] { btnAdd_GameResultClick(btnAdd_GameResult); });
    connect(btnSave_GameResult, &QPushButton::clicked, this, [this] { btnSave_GameResultClick(btnSave_GameResult); });

    plGameResultInfo = named(new QWidget(plGameResultEntry), "plGameResultInfo");
    entry->addWidget(plGameResultInfo);
    auto* grid = new QGridLayout(plGameResultInfo);
    grid->setContentsMargins(0, 0, 0, 0);
    auto lineEdit = [this](const char* name) { return named(new QLineEdit(plGameResultInfo), name); };
    edtResult_AthleteName = lineEdit("edtResult_AthleteName");
    edtResult_GameAddr = lineEdit("edtResult_GameAddr");
    edtResult_GameGroup = lineEdit("edtResult_GameGroup");
    edtResult_GameEvent = lineEdit("edtResult_GameEvent");
    edtResult_GameResult = lineEdit("edtResult_GameResult");
    edtResult_Remark = lineEdit("edtResult_Remark");
    edtResult_GameDate = named(new TOptionalDateEdit(plGameResultInfo), "edtResult_GameDate");
    // Today stands only until the first clearing or filling: ClearGameResultEntry empties the
    // date, and a clicked row brings its own.
    edtResult_GameDate->setDate(LocalClock::Today());
    freeTextBox(edtResult_GameName);
    freeTextBox(cmbResult_GameClass);
    cmbResult_GameRank = freeTextBox(named(new TComboEdit(plGameResultInfo), "cmbResult_GameRank"));
    for (int place = 1; place <= 16; ++place)
        cmbResult_GameRank->addItem(QString::number(place));
    cmbResult_GameRecord = freeTextBox(named(new TComboEdit(plGameResultInfo), "cmbResult_GameRecord"));
    for (const char* record : {"破奥运会纪录", "破世界纪录", "破亚洲纪录", "破全国纪录", "破省纪录", "破省少甲纪录",
                               "破市纪录", "破市少甲纪录", "破其他纪录"})
        cmbResult_GameRecord->addItem(QString::fromUtf8(record));
    // A combo box selects its first item when it goes from empty to filled. Without this reset a
    // new result would start with place 1 and an Olympic record already entered.
    for (QComboBox* box : {cmbResult_GameRank, cmbResult_GameRecord})
        box->setCurrentIndex(-1);
    const std::pair<const char*, QWidget*> fields[] = {
        {"运动员姓名", edtResult_AthleteName}, {"参加赛事名称", edtResult_GameName},
        {"赛事类别", cmbResult_GameClass},     {"比赛地点", edtResult_GameAddr},
        {"组别或性别", edtResult_GameGroup},   {"比赛小项", edtResult_GameEvent},
        {"比赛时间", edtResult_GameDate},      {"获得成绩", edtResult_GameResult},
        {"获得名次", cmbResult_GameRank},      {"是否破记录", cmbResult_GameRecord},
        {"备注", edtResult_Remark}};
    // The row number advances only after the field is placed, so a caption and its field share a
    // row and the order of the table is the order on screen.
    int row = 0;
    for (const auto& [caption, field] : fields) {
        grid->addWidget(captionedLabel(QString::fromUtf8(caption), plGameResultInfo), row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    // The fields stay locked until a row with result type 0 is clicked or the add button is
    // pressed.
    plGameResultInfo->setEnabled(false);

    // The edit tracking of every field; the game name has its own change and leaving.
    for (QLineEdit* edit : {edtResult_AthleteName, edtResult_GameAddr, edtResult_GameGroup, edtResult_GameEvent,
                            edtResult_GameResult, edtResult_Remark}) {
        EditEvents events;
        events.entered = [this, edit] { edtResult_GameName1Enter(edit); };
        events.changed = [this, edit] { edtResult_GameName1Change(edit); };
        events.left = [this, edit] { edtResult_GameName1Exit(edit); };
        new EditRelay(edit, std::move(events));
    }
    DateEvents dateEvents;
    dateEvents.entered = [this] { edtResult_GameName1Enter(edtResult_GameDate); };
    dateEvents.changed = [this] { edtResult_GameName1Change(edtResult_GameDate); };
    dateEvents.left = [this] { edtResult_GameName1Exit(edtResult_GameDate); };
    new DateRelay(edtResult_GameDate, std::move(dateEvents));
    // Choosing an item and typing arrive by different signals, so the line edit is connected
    // besides the relay. One action may report twice, which does no harm because the change
    // handler only raises a flag.
    for (QComboBox* box : {cmbResult_GameClass, cmbResult_GameRank, cmbResult_GameRecord}) {
        ComboEvents events;
        events.entered = [this, box] { edtResult_GameName1Enter(box); };
        events.changed = [this, box] { edtResult_GameName1Change(box); };
        events.left = [this, box] { edtResult_GameName1Exit(box); };
        new ComboRelay(box, std::move(events));
        connect(box->lineEdit(), &QLineEdit::textChanged, this, [this, box] { edtResult_GameName1Change(box); });
    }
    ComboEvents gameEvents;
    gameEvents.entered = [this] { edtResult_GameName1Enter(edtResult_GameName); };
    gameEvents.changed = [this] { edtResult_GameNameChange(edtResult_GameName); };
    gameEvents.left = [this] { edtResult_GameNameExit(edtResult_GameName); };
    new ComboRelay(edtResult_GameName, std::move(gameEvents));
    // Typing has to reach the handler too: it marks the edit even when the text matches no planned
    // game.
    connect(edtResult_GameName->lineEdit(), &QLineEdit::textChanged, this,
            [this] { edtResult_GameNameChange(edtResult_GameName); });
    new DoubleClickWatch(edtResult_AthleteName, [this] { edtResult_AthleteNameDblClick(edtResult_AthleteName); },
                         DoubleClickWatch::PassOn);

    // The coaches of the chosen result, one name a line under the caption line.
    edtResultCoach = named(new QPlainTextEdit(side), "edtResultCoach");
    edtResultCoach->setMaximumHeight(140);
    sideColumn->addWidget(edtResultCoach);
    sideColumn->addStretch(1);
    new FocusRelay(edtResultCoach, [this] { edtResultCoachEnter(edtResultCoach); }, {});
    // This signal also fires for text the page writes itself, as when ListResultItemClick refills
    // the memo.
    connect(edtResultCoach, &QPlainTextEdit::textChanged, this, [this] { edtResultCoachChange(edtResultCoach); });

    connect(TabControl1, &QTabWidget::currentChanged, this, [this] {
        if (TabControl1->currentWidget() == tabLevel)
            connectLevelEnterChain(*this);
    });
}

// Swaps the batch panel for the single entry. The switch button shows only in batch mode, and both
// switches lock the fields, so after either one the user has to click a row or press add before
// editing.
void TFrmAthlete::btnToEntry_ResultClick(QObject* /*Sender*/)
{
    plGameResultEntry->show();
    plResultEntry->hide();
    btnToEntry_Result->hide();
    plGameResultInfo->setEnabled(false);
}

void TFrmAthlete::btnToImport_GameResultClick(QObject* /*Sender*/)
{
    plGameResultEntry->hide();
    plResultEntry->show();
    btnToEntry_Result->show();
    plGameResultInfo->setEnabled(false);
}

// Shows the clicked result in the entry fields, resets the save and add buttons, then reads its
// coaches. Nothing is queried for the fields, which come from the data kept with the list item;
// only the coach names need the database.
void TFrmAthlete::ListResultItemClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    if (!item)
        return;
    // Lowered before the memo is rewritten, since setPlainText and appendPlainText both raise
    // textChanged and so run edtResultCoachChange.
    CoachMemoEntered = false;
    btnSaveCoach->setEnabled(false);
    edtResultCoach->setPlainText(QStringLiteral("【相关的教练】"));
    auto data = [item](const char* key) { return TDM::ListItemData(item, key); };
    // Text that is no number, the empty one included, converts to 0 and so takes the editable
    // branch. Any other type empties and locks the fields.
    const int type = data("resulttype").toInt();
    if (type != 0) {
        ClearGameResultEntry();
        plGameResultInfo->setEnabled(false);
    } else {
        // With the flag up, the change handlers ignore these writes. Otherwise, once a field had
        // been entered, setting a game name that matches a planned game would count as an edit and
        // write the plan's class and address.
        FillingResultEntry = true;
        // The name and id are joined by a bar, the same form that btnSave_GameResultClick checks
        // and sends as the athlete.
        edtResult_AthleteName->setText(data("athletename") + u'|' + data("athleteid"));
        ShowBoxText(edtResult_GameName, data("gamename"));
        ShowBoxText(cmbResult_GameClass, data("gameclass"));
        edtResult_GameAddr->setText(data("gameaddr"));
        edtResult_GameGroup->setText(data("gamegroup"));
        edtResult_GameEvent->setText(data("eventname"));
        edtResult_GameDate->setDateText(data("gamedate"));
        edtResult_GameResult->setText(data("gameresult"));
        ShowBoxText(cmbResult_GameRank, data("gamerank"));
        ShowBoxText(cmbResult_GameRecord, data("recordtype"));
        edtResult_Remark->setText(data("remark"));
        FillingResultEntry = false;
        plGameResultInfo->setEnabled(true);
    }
    btnSave_GameResult->setEnabled(false);
    btnAdd_GameResult->setEnabled(true);

    // The result id stands bare in the query.
    QString resultId;
    // Only text accepted as an integer goes into the statement without quotes. Otherwise no query
    // is made and the memo keeps just its caption line; the fields and buttons are already set by
    // then.
    if (!TDM::SqlIntegerText(data("resultid"), resultId))
        return;
    // A linked outside result keeps its coaches beside it in the platform's store.
    const LoginRecord& login = DM->Login;
    QString sql;
    // The two sources are keyed differently: the first by the login's organisation and the result
    // id, the second by the school of the row and the result id, with the organisation used only
    // to find the coach's name.
    if (login.MainOrgFunction || type != 0)
        sql = QStringLiteral("select b.StaffID,b.Name from IRS_GameResult_Athlete_Coach a left outer join Info_Staff b "
                             "on a.StaffID=b.StaffID and a.OrgID=b.OrgID and b.StaffType=23 where a.OrgID=")
              + TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" and a.ResultID=") + resultId;
    else
        sql = QStringLiteral("select b.StaffID,b.Name from school..Result_Game_Master a left outer join Info_Staff b "
                             "on a.masterID=b.StaffID and b.OrgID=")
              + TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" and b.StaffType=23 where a.SchoolID=")
              + TInterfaceFunc::QuotedSql(data("schoolid")) + QStringLiteral(" and a.ID=") + resultId;
    const JsonValue* rows = DM->QuerySql(QStringLiteral("StaffID;Name"), sql);
    // Each append starts a new line, so the caption written earlier stays the first line and two
    // coaches make a memo of three lines.
    for (int i = 0, n = recordRowCount(rows); i < n; ++i)
        edtResultCoach->appendPlainText(TDM::ArrayText(rows, i, QStringLiteral("Name")));
}

void TFrmAthlete::btnAdd_GameResultClick(QObject* /*Sender*/)
{
    ClearGameResultEntry();
    // The panel is enabled before the focus call because a disabled field cannot take the focus.
    plGameResultInfo->setEnabled(true);
    edtResult_GameName->setFocus(Qt::OtherFocusReason);
    // While this stands, a double click on the athlete field fills in the athlete now shown; a
    // successful save lowers it.
    AddingRecord = true;
}

void TFrmAthlete::ClearGameResultEntry()
{
    // Emptying the fields raises the same change signals as typing, so the flag covers the whole
    // clearing. Buttons, the lock on the panel and the coach memo are left to the caller.
    FillingResultEntry = true;
    for (QLineEdit* edit : {edtResult_AthleteName, edtResult_GameAddr, edtResult_GameGroup, edtResult_GameEvent,
                            edtResult_GameResult, edtResult_Remark})
        edit->clear();
    for (QComboBox* box : {edtResult_GameName, cmbResult_GameClass, cmbResult_GameRank, cmbResult_GameRecord})
        ShowBoxText(box, QString());
    edtResult_GameDate->clearDate();
    FillingResultEntry = false;
}

// Checks the athlete and game, sends the fields as one request and reloads the list only when the
// call succeeds. The checks come before the function pass is read, so a refused entry costs no
// call.
void TFrmAthlete::btnSave_GameResultClick(QObject* /*Sender*/)
{
    // A result of nobody, or of no game, is refused before anything goes out.
    const QString athlete = EnteredText(edtResult_AthleteName);
    // With a bar, the part after the last one must not be blank: "A|1001" passes on "1001", while
    // "A|" is refused. Text without a bar passes as it stands and is sent whole.
    if (athlete.isEmpty() || (athlete.contains(u'|') && athlete.section(u'|', -1).trimmed().isEmpty())) {
        DialogService::ShowMessage(QStringLiteral("请先选择运动员！"));
        return;
    }
    const QString gameName = EnteredText(edtResult_GameName);
    if (gameName.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入赛事信息！"));
        return;
    }
    LoginRecord& login = DM->Login;
    // Read afresh into the shared login record, from which SendGameNew then takes it; reading it
    // after the send would leave the request with the earlier value.
    login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);
    const QString gameClass = EnteredText(cmbResult_GameClass);
    JsonValue request = JsonValue::object();
    request.add("datatype", login.MainOrgFunction ? "1" : "0");
    request.add("orgid", login.orgid);
    request.add("athleteid", athlete);
    // The sport is left out of the request altogether when neither the athlete nor the sport box
    // gives one.
    if (const QString sport = ChosenSport(); !sport.isEmpty())
        request.add("sportname", sport);
    request.add("gamename", gameName);
    request.add("gameclass", gameClass);
    request.add("gameaddress", EnteredText(edtResult_GameAddr));
    request.add("gamedate", edtResult_GameDate->dateText());
    request.add("groupname", EnteredText(edtResult_GameGroup));
    request.add("eventname", EnteredText(edtResult_GameEvent));
    request.add("result", EnteredText(edtResult_GameResult));
    request.add("place", EnteredText(cmbResult_GameRank));
    request.add("recordtype", EnteredText(cmbResult_GameRecord));
    request.add("remark", EnteredText(edtResult_Remark));
    request.add("coach", "");
    // SendGameNew has already shown the error. Returning here keeps the typed fields and
    // AddingRecord, so the user can correct the entry and save again.
    if (!SendGameNew(request))
        return;
    // The school's result view lists the saved game's results across its athletes.
    if (PageFunctionCode == 31)
        ListGameResults(QString(), QStringLiteral(" and GameName=") + TInterfaceFunc::QuotedSql(gameName)
                                       + QStringLiteral("  and GameClass=") + TInterfaceFunc::QuotedSql(gameClass)
                                       + u' ');
    else
        LoadGameResults(CurrentAthlete.athleteid);
    AddingRecord = false;
}

QString TFrmAthlete::ChosenSport() const
{
    // The sport of the athlete shown comes before the one picked in the sport box; with neither,
    // the result is empty and the caller omits it.
    if (!CurrentAthlete.sport.isEmpty())
        return CurrentAthlete.sport;
    const int chosen = cmbSport->currentIndex();
    return chosen == -1 ? QString() : cmbSport->itemText(chosen);
}

// Completes the caller's request in place with the login, the school and the function title, then
// sends it. The caller must have refreshed the login's function pass first. False means the
// message was already shown, so callers need no message of their own.
bool TFrmAthlete::SendGameNew(JsonValue& request)
{
    const LoginRecord& login = DM->Login;
    request.add("gender", "");
    request.add("functionpass", login.functionpass);
    request.add("schoolid", PageSchoolId);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "gamenew");
    if (DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request))
        return true;
    DialogService::ShowMessage(QStringLiteral("\r保存成绩数据失败！\r") + DM->CallErrorText());
    return false;
}

void TFrmAthlete::edtResult_GameName1Enter(QObject* /*Sender*/)
{
    // Only the first entry starts the tracking. Moving on to another field while EditEntered
    // stands keeps EditChanged, so a change in an earlier field is not forgotten.
    if (EditEntered)
        return;
    EditEntered = true;
    EditChanged = false;
}

void TFrmAthlete::edtResult_GameName1Change(QObject* /*Sender*/)
{
    // What the page writes into the fields is no change of the user's.
    if (FillingResultEntry)
        return;
    if (EditEntered && !EditChanged)
        EditChanged = true;
}

void TFrmAthlete::edtResult_GameName1Exit(QObject* /*Sender*/)
{
    LeaveTrackedField(btnSave_GameResult, btnAdd_GameResult);
}

void TFrmAthlete::LeaveTrackedField(QPushButton* save, QPushButton* add)
{
    // Once save is enabled, later departures change nothing. The first one after a change swaps
    // the two buttons, so adding, which would clear the fields, is blocked while there is
    // something to save.
    if (!EditChanged || save->isEnabled())
        return;
    save->setEnabled(true);
    add->setEnabled(false);
}

void TFrmAthlete::edtResult_GameNameChange(QObject* /*Sender*/)
{
    if (FillingResultEntry || !EditEntered)
        return;
    // Raised before the plan lookup, so a freely typed name counts as a change too, though it
    // brings no class or address.
    EditChanged = true;
    // A planned game brings its class and place.
    const int planned = chosenResultItem(edtResult_GameName);
    if (planned == -1)
        return;
    // Both lookups use the item's index in the game box, so the plan's classes and addresses must
    // keep the order of its items. FillingResultEntry is down here; the change handler these
    // writes trigger finds EditChanged already set.
    ShowBoxText(cmbResult_GameClass, PlanGameClasses.value(planned));
    edtResult_GameAddr->setText(PlanGameAddresses.value(planned));
}

void TFrmAthlete::edtResult_GameNameExit(QObject* /*Sender*/)
{
    if (!EditChanged)
        return;
    // The buttons are settled before the guess, so a changed name can be saved even when no class
    // is found.
    LeaveTrackedField(btnSave_GameResult, btnAdd_GameResult);
    const QString gameName = EnteredText(edtResult_GameName);
    // A class already there is never replaced.
    if (gameName.isEmpty() || !EnteredText(cmbResult_GameClass).isEmpty() || !cmbResult_GameClass->isEnabled())
        return;
    const QString guessed = GuessGameClass(gameName);
    if (!guessed.isEmpty())
        ShowBoxText(cmbResult_GameClass, guessed);
}

// Looks for words anywhere in the name, in any order and not necessarily side by side. "全国田径锦标赛"
// contains both "全国" and "锦标" and gives "全国锦标赛"; "广州市田径比赛" fails the rules before it and ends at
// "市" with "赛", giving "市级比赛".
QString TFrmAthlete::GuessGameClass(const QString& gameName)
{
    struct Rule {
        const char* words[2];  // the second may be null; a "|" in a word gives a choice
        const char* gameClass;
    };
    // The first rule that holds decides: the order matters.
    static const Rule rules[] = {
        {{"奥运", nullptr}, "奥运会"},          {{"世界", "青年"}, "世界青年锦标赛"},
        {{"世界", "锦标"}, "世界锦标赛"},       {{"世界", "杯"}, "世界杯决赛"},
        {{"亚运|亚洲运", nullptr}, "亚运会"},   {{"亚", "锦标"}, "亚洲锦标赛"},
        {{"亚洲", "杯"}, "亚洲杯"},             {{"全运|全国运", nullptr}, "全运会"},
        {{"全国", "锦标"}, "全国锦标赛"},       {{"全国", "冠军"}, "全国冠军赛"},
        {{"青奥|青年奥", nullptr}, "青奥会"},   {{"全国", "分站赛"}, "全国分站赛"},
        {{"国", "分站赛"}, "国际分站赛"},       {{"省", "运"}, "省运会"},
        {{"省", "锦标"}, "省级锦标赛"},         {{"省", "冠军"}, "省级冠军赛"},
        {{"市", "运"}, "市运会"},               {{"市", "赛"}, "市级比赛"},
    };
    auto holds = [&gameName](const char* word) {
        // A missing second word counts as found, which lets a rule rest on its first word alone.
        if (!word)
            return true;
        for (const QString& choice : QString::fromUtf8(word).split(u'|'))
            if (gameName.contains(choice))
                return true;
        return false;
    };
    for (const Rule& rule : rules)
        if (holds(rule.words[0]) && holds(rule.words[1]))
            return QString::fromUtf8(rule.gameClass);
    // An empty answer means that no rule held; edtResult_GameNameExit then leaves the class box
    // empty.
    return QString();
}

void TFrmAthlete::edtResult_AthleteNameDblClick(QObject* /*Sender*/)
{
    // With no athlete shown there is nobody to fill in.
    if (!AddingRecord || CurrentAthlete.athleteid.isEmpty())
        return;
    // Written in the name, bar, id form that the save check expects. FillingResultEntry is not
    // raised, so the text counts as a change once a field has been entered.
    edtResult_AthleteName->setText(CurrentAthlete.name + u'|' + CurrentAthlete.athleteid);
}

// The six handlers from here on form the Enter chain of the level tab: event, game, date, result,
// rank, organisation, remark. Each names only its successor, so a field put in between needs its
// own handler, a new target in the one before it and an entry in connectLevelEnterChain.
void TFrmAthlete::edtLevel_EventKeyDown(QObject* /*Sender*/, int key)
{
    focusLevelField(*this, "edtLevel_Game", key);
}

void TFrmAthlete::edtLevel_GameKeyDown(QObject* /*Sender*/, int key)
{
    focusLevelField(*this, "edtLevel_Date", key);
}

void TFrmAthlete::edtLevel_DateKeyDown(QObject* /*Sender*/, int key)
{
    focusLevelField(*this, "edtLevel_Result", key);
}

void TFrmAthlete::edtLevel_ResultKeyDown(QObject* /*Sender*/, int key)
{
    focusLevelField(*this, "edtLevel_Rank", key);
}

void TFrmAthlete::edtLevel_RankKeyDown(QObject* /*Sender*/, int key)
{
    focusLevelField(*this, "edtLevel_Org", key);
}

void TFrmAthlete::edtLevel_OrgKeyDown(QObject* /*Sender*/, int key)
{
    focusLevelField(*this, "edtLevel_Remark", key);
}
