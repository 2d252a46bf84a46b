// Judge parameters: duty positions with their scores per game class, and the
// officiating games with their field saves, copy and window menus.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "RecordPanel.h"
#include "OptionalDateEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <utility>

namespace {

// The judge requests of this page go to this one interface; the functitle key tells them apart.
const QString orgPara = QStringLiteral("Interface_Org_Para_Function");

// The keys every judge request starts with; these requests carry no userid.
JsonValue judgeRequest()
{
    // Refreshed before the request is built. sendJudge reads the pass from DM->Login afterwards,
    // so the two belong together: begin with judgeRequest, add the keys of the command, then send.
    DM->RefreshFunctionPass();
    JsonValue request = JsonValue::object();
    request.add("orgid", DM->Login.orgid);
    request.add("mstaffid", DM->Login.staffid);
    return request;
}

// Completes the caller's request in place with the pass and the title, then sends it. Each request
// is meant for one send, as a second call would add both keys again. A null result means failure
// and is what shownOrError tests.
const JsonValue* sendJudge(JsonValue& request, const char* functitle)
{
    request.add("functionpass", DM->Login.functionpass);
    request.add("functitle", functitle);
    return DM->CallOrgBusy(orgPara, QString(), &request, false);
}

// Turns a reply into a yes or no and reports the failure on the way. Callers reload their list
// only on true, so after an error the list stays as it was.
bool shownOrError(const JsonValue* reply)
{
    if (!reply)
        DialogService::ShowMessage(DM->CallErrorText());
    return reply != nullptr;
}

}  // namespace

// Builds both judge tabs. The tabs and their layouts must exist before this runs, and so must the
// lists, the sport and class combos, lbDutySelected and edtJudgeGameID, because they are placed or
// set up here without being created here.
void TFrmPara::createJudgeControls()
{
    // Names the widget and appends it to the parent's layout, which must already be set. The
    // widget comes back with its own type, so the result can go straight into a typed member.
    auto add = [](QWidget* parent, auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        parent->layout()->addWidget(widget);
        return widget;
    };
    // Two columns: the positions of a sport with the new-position inputs, and
    // the chosen position's scores with the new-score inputs.
    auto* columns = new QHBoxLayout;
    static_cast<QVBoxLayout*>(tabJudgeDuty->layout())->addLayout(columns, 1);
    // A panel with a heading gets stretch 1 and shares the width of the row; one without a heading
    // is a bare group with no margins that takes only the space it needs.
    auto panel = [](QWidget* parent, QBoxLayout* into, const char* name, const char* heading) {
        auto* p = named(new QWidget(parent), name);
        auto* layout = new QVBoxLayout(p);
        if (heading) {
            auto* label = new QLabel(QString::fromUtf8(heading), p);
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            layout->addWidget(label);
        } else {
            layout->setContentsMargins(0, 0, 0, 0);
        }
        into->addWidget(p, heading ? 1 : 0);
        return p;
    };
    // Puts the caption above its control. The parent must already have a layout, which the panel
    // helper sees to.
    auto labelled = [](QWidget* parent, QWidget* control, const char* caption) {
        auto* label = new QLabel(QString::fromUtf8(caption), parent);
        label->setBuddy(control);
        parent->layout()->addWidget(label);
        parent->layout()->addWidget(control);
    };
    auto* judgeDuty = panel(tabJudgeDuty, columns, "plJudgeDuty", "裁判岗位设置");
    auto* dutyColumn = static_cast<QVBoxLayout*>(judgeDuty->layout());
    auto* sportFilter = panel(judgeDuty, dutyColumn, "plJudgeSports", nullptr);
    // This combo filters the list, while cmbSports_Duty further down names the sport of a new
    // position. cmbSports_Duty2ClosePopup copies the first into the second.
    labelled(sportFilter, cmbSports_Duty2, "选择执裁项目");
    dutyColumn->addWidget(ListDutys, 1);
    auto* dutyInfo = panel(judgeDuty, dutyColumn, "plDutyInfo", nullptr);
    labelled(dutyInfo, cmbSports_Duty, "选择项目");
    edtDutyName = named(new QLineEdit(dutyInfo), "edtDutyName");
    labelled(dutyInfo, edtDutyName, "岗位名称");
    btnAddDuty = add(dutyInfo, new QPushButton(QStringLiteral("添加新的裁判岗位"), dutyInfo), "btnAddDuty");

    auto* dutyScore = panel(tabJudgeDuty, columns, "plJudgeDutyScore", "岗位计分设置");
    auto* scoreColumn = static_cast<QVBoxLayout*>(dutyScore->layout());
    scoreColumn->addWidget(ListDutyScores, 1);
    auto* scoreInfo = panel(dutyScore, scoreColumn, "plDutyScoreInfo", nullptr);
    // Adding an existing widget to the layout also makes it a child of scoreInfo, so the label
    // moves here from wherever it was.
    scoreInfo->layout()->addWidget(lbDutySelected);
    labelled(scoreInfo, cmbDutyGameClass, "赛事级别");
    edtDutyScore = named(new QLineEdit(scoreInfo), "edtDutyScore");
    labelled(scoreInfo, edtDutyScore, "岗位计分值");
    edtDutyScore->setPlaceholderText(QStringLiteral("数字类型"));
    edtDutyScore->setMaxLength(6);
    edtDutyScore->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edtDutyScore));
    btnDutyScore = add(scoreInfo, new QPushButton(QStringLiteral("添加新的岗位计分值"), scoreInfo), "btnDutyScore");
    lbDutySelected->setText(QStringLiteral("当前岗位名称"));
    // Both sport combos accept typed text, which is why the duty handlers read currentText and
    // trim it instead of relying on an index.
    cmbSports_Duty->setEditable(true);
    cmbSports_Duty2->setEditable(true);
    ListDutys->setSearchVisible(true);
    ListDutyScores->setSearchVisible(true);
    ListJudgeGames->setSearchVisible(true);

    ConnectRecordCommand(btnAddDuty, LayoutForm, [this] { btnAddDutyClick(); });
    ConnectRecordCommand(btnDutyScore, LayoutForm, [this] { btnDutyScoreClick(); });
    connect(ListDutys, &QListWidget::itemClicked, this, &TFrmPara::ListDutysItemClick);
    // Deletion from a row button goes through TRecordCommand::Run with the form's layout, while a
    // plain click on a row, connected above, calls its handler directly.
    connect(ListDutys, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { ListDutysButtonClick(item); });
    });
    connect(ListDutys, &QListWidget::itemDoubleClicked, this, [this] { ListDutysDblClick(); });
    connect(ListDutyScores, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { ListDutyScoresButtonClick(item); });
    });
    ComboEvents dutySports;
    // The list is loaded when the popup closes, not when the index changes. Choosing the same
    // sport again therefore refreshes the list, and setting the combo from code loads nothing
    // through this handler.
    dutySports.closedPopup = [this] { cmbSports_Duty2ClosePopup(); };
    new ComboRelay(cmbSports_Duty2, std::move(dutySports));

    // Officiating games.
    Panel22 = add(tabJudgeGames, new QWidget(tabJudgeGames), "Panel22");
    new QVBoxLayout(Panel22);
    Panel22->layout()->addWidget(new QLabel(QStringLiteral("选择赛事项目"), Panel22));
    Panel22->layout()->addWidget(cmbSports_Judge);
    // A double click on the panel drops the sport filter and lists the games of all sports the
    // login may see.
    new DoubleClickWatch(Panel22, [this] { Panel22DblClick(); }, DoubleClickWatch::PassOn);
    ComboEvents judgeSports;
    judgeSports.closedPopup = [this] { cmbSports_JudgeClosePopup(); };
    new ComboRelay(cmbSports_Judge, std::move(judgeSports));

    auto* addGame = add(tabJudgeGames, new QWidget(tabJudgeGames), "plAddJudgeGame");
    new QVBoxLayout(addGame);
    edtGameName_Judge = add(addGame, new QLineEdit(addGame), "edtGameName_Judge");
    edtGameName_Judge->setPlaceholderText(QStringLiteral("赛事名称"));
    addGame->layout()->addWidget(new QLabel(QStringLiteral("赛事级别"), addGame));
    addGame->layout()->addWidget(cmbJudgeGameClass);
    btnAddJudgeGame = add(addGame, new QPushButton(QStringLiteral("添加新的执裁赛事"), addGame), "btnAddJudgeGame");
    ConnectRecordCommand(btnAddJudgeGame, LayoutForm, [this] { btnAddJudgeGameClick(); });
    connect(ListJudgeGames, &QListWidget::itemClicked, this, &TFrmPara::ListJudgeGamesItemClick);
    connect(ListJudgeGames, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { ListJudgeGamesButtonClick(item); });
    });

    plJudgeGameInfo = add(tabJudgeGames, new QWidget(tabJudgeGames), "plJudgeGameInfo");
    auto* form = new QFormLayout(plJudgeGameInfo);
    lbJudgeNameSelected = new QLabel(QStringLiteral("当前赛事名称"), plJudgeGameInfo);
    lbJudgeNameSelected->setObjectName(QStringLiteral("lbJudgeNameSelected"));
    form->addRow(lbJudgeNameSelected);
    struct DateField {
        // A reference to the form's pointer, so the loop below fills the member itself and not a
        // copy.
        TOptionalDateEdit*& member;
        const char* name;
        const char* hint;
        const char* label;
    };
    const DateField dates[] = {
        {edtJudgeStartTime, "edtJudgeStartTime", "StartTime", "比赛开始日期"},
        {edtJudgeEndTime, "edtJudgeEndTime", "EndTime", "比赛结束日期"},
        {edtJudgeEntryStartTime, "edtJudgeEntryStartTime", "EntryStartTime", "裁判推荐开始日期"},
        {edtJudgeEntryEndTime, "edtJudgeEntryEndTime", "EntryEndTime", "裁判推荐截止日期"},
        {edtApproveStartTime, "edtApproveStartTime", "ApproveStartTime", "裁判指派开始日期"},
        {edtApproveEndTime, "edtApproveEndTime", "ApproveEndTime", "裁判指派截止日期"},
    };
    for (const DateField& d : dates) {
        d.member = new TOptionalDateEdit(plJudgeGameInfo);
        d.member->setObjectName(QString::fromLatin1(d.name));
        // Hint holds the column name of the control. LoadJudgeGameFields reads it to find the
        // value: edtJudgeStartTime carries StartTime and is filled from that column. A changed
        // hint changes what is loaded into the control.
        d.member->setProperty("Hint", QString::fromLatin1(d.hint));
        form->addRow(QString::fromUtf8(d.label), d.member);
        // All six dates share one handler, which is told by its argument which date was closed.
        bindDate(d.member, false, [this](TOptionalDateEdit* date) { edtJudgeStartTimeClosePicker(date); });
    }
    struct TextField {
        QLineEdit*& member;
        const char* name;
        const char* hint;
        const char* label;
    };
    const TextField texts[] = {
        {edtJudgeGameName, "edtJudgeGameName", "GameName", "赛事名称"},
        {edtJudgeGameAddress, "edtJudgeGameAddress", "Address", "比赛地点"},
        {edtCheckInAddress, "edtCheckInAddress", "CheckInAddress", "报名地点"},
        {edtCheckInTime, "edtCheckInTime", "CheckInTime", "裁判报到时间说明"},
        {edtContacterName, "edtContacterName", "ContacterName", "联系人"},
        {edtContacterTele, "edtContacterTele", "ContacterTele", "联系人电话"},
        {edtJudgeRemark, "edtJudgeRemark", "Remark", "注意事项"},
        {edtFromGameName, "edtFromGameName", "FromGameName", "赛事来源"},
    };
    for (const TextField& t : texts) {
        t.member = new QLineEdit(plJudgeGameInfo);
        t.member->setObjectName(QString::fromLatin1(t.name));
        t.member->setProperty("Hint", QString::fromLatin1(t.hint));
        form->addRow(QString::fromUtf8(t.label), t.member);
        // The handlers outlive the loop and the local table, so they capture this copy of the
        // pointer by value and not the table entry.
        QLineEdit* edit = t.member;
        bindEdit(edit, [this, edit] { edtJudgeGameNameExit(edit); }, [this, edit] { edtJudgeGameNameExit(edit); });
    }
    // The source game is filled in by the load and can't be typed over by the user.
    edtFromGameName->setReadOnly(true);
    // Besides showing the id, this edit tells the save and date handlers whether a game is shown:
    // while it is empty they return without sending anything.
    edtJudgeGameID->setProperty("Hint", QStringLiteral("JudgeGameID"));
    form->addRow(edtJudgeGameID);
    cmbEntryMode = new QComboBox(plJudgeGameInfo);
    cmbEntryMode->setObjectName(QStringLiteral("cmbEntryMode"));
    cmbEntryMode->setProperty("Hint", QStringLiteral("EntryMode"));
    // The position in this list is the stored value. The load sets the index from the EntryMode
    // number and the save sends the index back, so choosing the third entry saves 2. Reordering
    // the entries or inserting one in between would change the meaning of stored games; a new mode
    // can only go at the end.
    cmbEntryMode->addItems({QStringLiteral("裁判本人申请报名，管理机构确认指派"),
                            QStringLiteral("注册单位推荐报名，管理机构确认指派"),
                            QStringLiteral("管理机构预先指派，裁判本人确认执裁"),
                            QStringLiteral("裁判本人申请报名，单项协会确认指派"),
                            QStringLiteral("注册单位推荐报名，单项协会确认指派"),
                            QStringLiteral("单项协会预先指派，裁判本人确认执裁")});
    form->addRow(QStringLiteral("报名或指派模式"), cmbEntryMode);
    cmbNeedApprove = new QComboBox(plJudgeGameInfo);
    cmbNeedApprove->setObjectName(QStringLiteral("cmbNeedApprove"));
    cmbNeedApprove->setProperty("Hint", QStringLiteral("NeedApprove"));
    // Here too the index is the stored value, and each text starts with its own index, so 0 and 1
    // must stay in this order.
    cmbNeedApprove->addItems(
        {QStringLiteral("0-不需注册审核均可推荐或指派"), QStringLiteral("1-必须审核通过以后才可推荐或指派")});
    form->addRow(QStringLiteral("报名资料模式"), cmbNeedApprove);
    for (QComboBox* combo : {cmbEntryMode, cmbNeedApprove}) {
        // No entry is chosen until a game is loaded. addItems on an empty combo selects the first
        // entry, which would look like a real mode.
        combo->setCurrentIndex(-1);
        bindCombo(combo, [this, combo] { cmbEntryModeClosePopup(combo); });
    }

    pmJudgeGames = new QMenu(plJudgeGameInfo);
    pmJudgeGames->setObjectName(QStringLiteral("pmJudgeGames"));
    mEntryDate = pmJudgeGames->addAction(QStringLiteral("同源项目推荐起止日期全部调整为本项日期"));
    mEntryDate->setObjectName(QStringLiteral("mEntryDate"));
    // A dividing line made of text. It has no handler, so choosing it does nothing.
    pmJudgeGames->addAction(QStringLiteral("==========================="));
    mApproveDate = pmJudgeGames->addAction(QStringLiteral("同源项目指派起止日期全部调整为本项日期"));
    mApproveDate->setObjectName(QStringLiteral("mApproveDate"));
    connect(mEntryDate, &QAction::triggered, this, [this] { mEntryDateClick(); });
    connect(mApproveDate, &QAction::triggered, this, [this] { mApproveDateClick(); });
    plJudgeGameInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the panel's own coordinates, while popup needs screen
    // coordinates.
    connect(plJudgeGameInfo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmJudgeGames->popup(plJudgeGameInfo->mapToGlobal(at)); });

    auto* copy = add(tabJudgeGames, new QWidget(tabJudgeGames), "Panel18");
    auto* copyForm = new QFormLayout(copy);
    edtGame_Year = new QLineEdit(copy);
    edtGame_Year->setObjectName(QStringLiteral("edtGame_Year"));
    edtGame_Year->setPlaceholderText(QStringLiteral("4位数字年份"));
    edtGame_Year->setMaxLength(4);
    edtGame_Year->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtGame_Year));
    // The year and the type below are required by btnCopyFromGameClick; the sport may stay empty,
    // which takes in all sports.
    copyForm->addRow(QStringLiteral("赛事年份"), edtGame_Year);
    edtGame_Type = new QLineEdit(copy);
    edtGame_Type->setObjectName(QStringLiteral("edtGame_Type"));
    edtGame_Type->setPlaceholderText(QStringLiteral("锦标赛冠军赛等"));
    copyForm->addRow(QStringLiteral("赛事类别"), edtGame_Type);
    edtGame_Sport = new QLineEdit(copy);
    edtGame_Sport->setObjectName(QStringLiteral("edtGame_Sport"));
    edtGame_Sport->setPlaceholderText(QStringLiteral("为空时导入全部项目"));
    copyForm->addRow(QStringLiteral("复制项目"), edtGame_Sport);
    btnCopyFromGame = new QPushButton(QStringLiteral("导入注册系统赛事设置"), copy);
    btnCopyFromGame->setObjectName(QStringLiteral("btnCopyFromGame"));
    copyForm->addRow(btnCopyFromGame);
    pbImportToJudge = new QProgressBar(copy);
    pbImportToJudge->setObjectName(QStringLiteral("pbImportToJudge"));
    copyForm->addRow(pbImportToJudge);
    ConnectRecordCommand(btnCopyFromGame, LayoutForm, [this] { btnCopyFromGameClick(); });

    // In one column the game's fields would run below the window: the list
    // with its inputs on the left, the chosen game's fields on the right.
    auto* gamesTab = static_cast<QVBoxLayout*>(tabJudgeGames->layout());
    // These widgets already sit in the tab's single column. They are taken out first, so that each
    // belongs to one layout only; removeWidget neither deletes them nor changes their parent.
    for (QWidget* w : {static_cast<QWidget*>(ListJudgeGames), Panel22, addGame, plJudgeGameInfo, copy})
        gamesTab->removeWidget(w);
    auto* gameColumns = new QHBoxLayout;
    gamesTab->addLayout(gameColumns, 1);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(ListJudgeGames, 1);
    for (QWidget* w : {Panel22, addGame, copy})
        listColumn->addWidget(w);
    gameColumns->addLayout(listColumn, 1);
    auto* infoColumn = new QVBoxLayout;
    infoColumn->addWidget(plJudgeGameInfo);
    // The stretch takes up the spare height, so the fields stay together at the top of the column.
    infoColumn->addStretch(1);
    gameColumns->addLayout(infoColumn, 1);
}

// Builds an extra condition that limits a query to the sports assigned to the logged-in staff
// member, or returns an empty text when no limit applies. The result starts with its own " and ",
// so callers append it directly after an existing condition. The column goes into the SQL unquoted
// and must be a column name fixed in the code, qualified if the query joins tables.
QString TFrmPara::StaffSportCondition(const QString& column, int maxPower)
{
    const LoginRecord& login = DM->Login;
    // Logins above the given power are not limited. With maxPower 9 a userpower of 10 gets no
    // condition, while 9 goes on to the check of its sports.
    if (login.userpower > maxPower)
        return {};
    // Shared by the count and by the subselect, so both look at exactly the same rows. The entry
    // for all sports is left out of both, as it is not the name of a single sport.
    const QString staffRows = QStringLiteral(" from Info_Staff_Sports where OrgID=") +
                              TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" and StaffID=") +
                              TInterfaceFunc::QuotedSql(login.staffid) + QStringLiteral(" and SportName<>") +
                              TInterfaceFunc::QuotedSql(QStringLiteral("全部项目"));
    // The count comes first because an "in" over an empty subselect would match nothing. A staff
    // member with no single sports assigned gets no condition and so sees the full list.
    const JsonValue* counts = DM->QuerySql(QStringLiteral("Counts"), QStringLiteral("select count(*) as Counts") + staffRows);
    if (!counts || TDM::ArrayInt(counts, 0, QStringLiteral("Counts")) <= 0)
        return {};
    return QStringLiteral(" and ") + column + QStringLiteral(" in (select SportName") + staffRows + QStringLiteral(")");
}

// Lists the active duty positions of one sport, or of the sports the staff member may see when the
// name is empty. Each row carries the keys that the click, delete and score handlers read later.
void TFrmPara::LoadJudgeDuties(TItemListView* List, const QString& SportName)
{
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    const QString sport = SportName.trimmed();
    // The staff limit is looked up only when no sport is chosen. It runs a query of its own, and
    // it is finished before the list fill begins.
    const QString restriction = sport.isEmpty() ? StaffSportCondition(QStringLiteral("SportEnroll"), 9) : QString();
    TItemListView::Fill fill(List);
    QString sql = QStringLiteral("select a.OrgID,a.DutyID,a.DutyName,a.SportEnroll from Info_Judge_Duty a where a.orgid=") +
                  TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and Status=0");
    if (!sport.isEmpty())
        sql += QStringLiteral(" and a.SportEnroll=") + TInterfaceFunc::QuotedSql(sport);
    // An empty restriction leaves the statement as it is; otherwise it adds one more "and" term
    // before the order.
    sql += restriction + QStringLiteral(" order by SportEnroll,a.DutyID");
    const JsonValue* rows = DM->QuerySql(QStringLiteral("OrgID;DutyID;DutyName;SportEnroll"), sql);
    // A failed query or a reply that is not an array counts as zero rows, so the loop is skipped.
    const int count = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        auto text = [rows, i](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        // The keys are in lower case and differ from the column names: SportEnroll is kept as
        // sportname. Handlers must ask for these names.
        JsonValue data = JsonValue::object();
        data.add("orgid", text("OrgID"));
        data.add("dutyid", text("DutyID"));
        data.add("dutyname", text("DutyName"));
        data.add("sportname", text("SportEnroll"));
        List->AddItem(text("SportEnroll") + QStringLiteral("-") + text("DutyName"),
                      QStringLiteral("(") + text("DutyID") + QStringLiteral(")"), std::move(data));
    }
}

// Lists the scores of one position per game class. Unlike the duty and game lists, the rows come
// from the interface and not from an SQL text, so their column names are in lower case.
void TFrmPara::LoadDutyScores(const QString& SportName, const QString& DutyID, TItemListView* List)
{
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    TItemListView::Fill fill(List);
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("sportname", SportName);
    request.add("dutyid", DutyID);
    request.add("functitle", "dutyscore");
    // A failed request ends the load without a message; the callers show none for it either.
    const JsonValue* reply = DM->CallOrgBusy(orgPara, QString(), &request, false);
    if (!reply)
        return;
    QString message;
    const JsonValue* rows = DM->ResultRowsMsg(reply, message);
    const int count = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        auto text = [rows, i](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        JsonValue data = JsonValue::object();
        // These values identify a score row when it is deleted: ListDutyScoresButtonClick takes
        // the sport, the position and the class id from here.
        for (const char* key : {"orgid", "dutyid", "gameclassid", "score", "sportname"})
            data.add(key, text(key));
        // A score of 3 reads as the class name followed by "赛事计 3 分" in the detail line.
        List->AddItem(text("sportname") + QStringLiteral("--") + text("dutyname"),
                      text("gameclass") + QStringLiteral(" 赛事计 ") + text("score") + QStringLiteral(" 分"),
                      std::move(data));
    }
}

// Lists the active officiating games, newest year first. An empty sport name means all sports the
// staff member may see. The clicked row later supplies the game id to LoadJudgeGameFields.
void TFrmPara::LoadJudgeGames(TItemListView* List, const QString& SportName)
{
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    const int thisYear = QDate::currentDate().year();
    // A list for one sport also reaches back one year, while the list of all sports keeps to the
    // current one. In the year 2030 the lower bound is 2029 for a named sport and 2030 for an
    // empty name.
    const int lowestYear = SportName.isEmpty() ? thisYear : thisYear - 1;
    const QString sport = SportName.trimmed();
    // The column is qualified with a, because this query joins a second table. The power limit is
    // 8 here and 9 for duties, so a userpower of 9 may be limited there but not here.
    const QString restriction = sport.isEmpty() ? StaffSportCondition(QStringLiteral("a.SportEnroll"), 8) : QString();
    TItemListView::Fill fill(List);
    // The outer join keeps games whose class id has no match in the class table; an inner join
    // would drop them from the list.
    QString sql = QStringLiteral("select a.OrgID,a.JudgeGameID,a.GameName,a.SportEnroll,a.GameClassID,b.GameClass,a.EntryMode,"
                                 "a.StartTime,a.EndTime,a.EntryStartTime,a.EntryEndTime from Info_Games_Judge a left outer "
                                 "join Info_GamesClass_Judge b on a.GameClassID=b.ID where a.orgid=") +
                  TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and a.Status=0");
    if (!sport.isEmpty())
        sql += QStringLiteral(" and a.SportEnroll=") + TInterfaceFunc::QuotedSql(sport);
    sql += restriction + QStringLiteral(" and a.EnrollYear>=") + QString::number(lowestYear) +
           QStringLiteral(" order by a.EnrollYear DESC,a.SportEnroll,a.JudgeGameID DESC");
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("OrgID;JudgeGameID;GameName;SportEnroll;GameClassID;GameClass;EntryMode;StartTime;EndTime;"
                       "EntryStartTime;EntryEndTime"),
        sql);
    const int count = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < count; ++i) {
        auto text = [rows, i](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        JsonValue data = JsonValue::object();
        data.add("orgid", text("OrgID"));
        // JudgeGameID is kept under gameid, the name that the requests for loading and deleting a
        // game use.
        data.add("gameid", text("JudgeGameID"));
        data.add("gameclassid", text("GameClassID"));
        data.add("sportname", text("SportEnroll"));
        data.add("gamename", text("GameName"));
        List->AddItem(text("GameName") + QStringLiteral("【") + text("GameClass") + QStringLiteral("】-") +
                          text("SportEnroll"),
                      QStringLiteral("比赛时间:") + text("StartTime") + QStringLiteral("~") + text("EndTime") +
                          QStringLiteral("  报名时间:") + text("EntryStartTime") + QStringLiteral("~") +
                          text("EntryEndTime"),
                      std::move(data));
    }
}

// Fetches one game and puts its columns into the controls of plJudgeGameInfo. Once edtJudgeGameID
// is filled, the field handlers save to this game, so the id and the other values are set together
// from the same reply.
void TFrmPara::LoadJudgeGameFields(const QString& OrgID, const QString& GameID)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", OrgID);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("gameid", GameID);
    request.add("functitle", "judgegameinfo");
    const JsonValue* reply = DM->CallOrgBusy(orgPara, QString(), &request, false);
    // Returning before any control or flag is touched keeps the id and the values on display those
    // of one and the same game.
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // No edit of the game shown before survives into this one.
    EditingFlag = false;
    ModifiedFlag = false;
    // Set for as long as the code itself fills the controls and cleared at the end, so that this
    // can be told apart from input by the user. Any early return added in between would have to
    // clear it.
    LoadingFlag = true;
    // Looks up the value by the control's Hint, so a new field needs its hint set and a place in
    // one of the lists below.
    auto column = [reply](QWidget* control) {
        return DM->ValueText(reply, 0, control->property("Hint").toString());
    };
    for (TOptionalDateEdit* date : {edtJudgeStartTime, edtJudgeEndTime, edtJudgeEntryStartTime, edtJudgeEntryEndTime,
                                    edtApproveStartTime, edtApproveEndTime})
        date->setDateText(column(date));
    for (QLineEdit* edit : {edtJudgeGameName, edtJudgeGameAddress, edtCheckInAddress, edtContacterName,
                            edtContacterTele, edtCheckInTime, edtJudgeRemark, edtFromGameName, edtJudgeGameID})
        edit->setText(column(edit));
    // The combos are set by number and not by text: a stored 2 selects the third entry.
    TDM::SetComboIndex(cmbEntryMode, DM->ValueInt(reply, 0, QStringLiteral("EntryMode")));
    TDM::SetComboIndex(cmbNeedApprove, DM->ValueInt(reply, 0, QStringLiteral("NeedApprove")));
    plJudgeGameInfo->setEnabled(true);
    LoadingFlag = false;
}

// Loads the positions of the chosen sport and also puts the sport into the combo for new
// positions, so that a position added next goes to the sport on display. An empty text leaves the
// list and the other combo alone.
void TFrmPara::cmbSports_Duty2ClosePopup()
{
    const QString sport = cmbSports_Duty2->currentText();
    if (sport.isEmpty())
        return;
    cmbSports_Duty->setCurrentText(sport);
    LoadJudgeDuties(ListDutys, cmbSports_Duty->currentText().trimmed());
}

// Both inputs are checked before anything is sent. After success the list is reloaded for the
// sport just used, which also brings the filtered list to that sport if another one was shown.
void TFrmPara::btnAddDutyClick()
{
    const QString duty = edtDutyName->text().trimmed();
    if (duty.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入岗位名称"));
        return;
    }
    const QString sport = cmbSports_Duty->currentText().trimmed();
    if (sport.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择项目"));
        return;
    }
    JsonValue request = judgeRequest();
    request.add("functype", "4");
    request.add("dutyname", duty);
    request.add("sportname", sport);
    // For the same functype, 0 adds a position, and 9 in ListDutysButtonClick deletes it.
    request.add("paratype", "0");
    if (shownOrError(sendJudge(request, "judgeduty")))
        LoadJudgeDuties(ListDutys, cmbSports_Duty->currentText().trimmed());
}

void TFrmPara::ListDutysButtonClick(QListWidgetItem* item)
{
    if (!item)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该裁判岗位？")) != DialogService::Yes)
        return;
    // Copied out of the row now, because the reload at the end refills the list and the item
    // should not be relied on after that.
    const QString sport = TDM::ListItemData(item, "sportname");
    const QString duty = TDM::ListItemData(item, "dutyname");
    // The server deletes by sport and name: every listed namesake goes too.
    int namesakes = 0;
    // Each comparison adds 1 or 0. The row itself is among those counted, so a single position
    // gives 1 and goes straight on, while two rows with the same sport and name give 2 and bring
    // up the second question. Rows outside the current list are not counted.
    for (int i = 0; i < ListDutys->count(); ++i)
        namesakes += TDM::ListItemData(ListDutys->item(i), "sportname") == sport &&
                     TDM::ListItemData(ListDutys->item(i), "dutyname") == duty;
    if (namesakes > 1 &&
        TDM::ConfirmDialog(QStringLiteral("该项目共有") + QString::number(namesakes) +
                           QStringLiteral("个同名裁判岗位，将全部删除。\r\r是否继续删除？")) != DialogService::Yes)
        return;
    JsonValue request = judgeRequest();
    request.add("functype", "4");
    request.add("sportname", sport);
    request.add("dutyname", duty);
    request.add("paratype", "9");
    // The list is reloaded for the sport of the deleted position, even if the positions of all
    // sports were listed before.
    if (shownOrError(sendJudge(request, "judgeduty")))
        LoadJudgeDuties(ListDutys, sport);
}

// Shows the name of the position and loads its scores. The item must carry sportname and dutyid,
// which LoadJudgeDuties puts there.
void TFrmPara::ListDutysItemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    lbDutySelected->setText(QStringLiteral("当前岗位名称:") + TDM::ListItemData(item, "dutyname"));
    LoadDutyScores(TDM::ListItemData(item, "sportname"), TDM::ListItemData(item, "dutyid"), ListDutyScores);
}

void TFrmPara::ListDutysDblClick()
{
    // A list can keep a current item that is no longer selected, so both are checked. The name is
    // only copied into the input as a starting point for a new position; nothing is sent.
    if (QListWidgetItem* item = ListDutys->currentItem(); item && item->isSelected())
        edtDutyName->setText(TDM::ListItemData(item, "dutyname"));
}

void TFrmPara::btnDutyScoreClick()
{
    QListWidgetItem* duty = ListDutys->currentItem();
    // The score belongs to the selected position, so a current row without selection is treated as
    // none chosen.
    if (!duty || !duty->isSelected()) {
        DialogService::ShowMessage(QStringLiteral("请先选择裁判岗位！"));
        return;
    }
    const QString score = edtDutyScore->text().trimmed();
    if (score.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入岗位计分值"));
        return;
    }
    if (cmbDutyGameClass->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择项目"));
        return;
    }
    // Sport and id are taken from the row and not from the sport combos, which may have been
    // changed since the list was loaded. The same values then serve the reload.
    const QString sport = TDM::ListItemData(duty, "sportname");
    const QString dutyId = TDM::ListItemData(duty, "dutyid");
    JsonValue request = judgeRequest();
    request.add("functype", "5");
    request.add("sportname", sport);
    request.add("dutyid", dutyId);
    request.add("gameclass", cmbDutyGameClass->currentText());
    request.add("score", score);
    // Functype 5 stands for scores in both directions: 0 adds one, 9 in ListDutyScoresButtonClick
    // deletes one.
    request.add("paratype", "0");
    if (shownOrError(sendJudge(request, "judgedutyscore")))
        LoadDutyScores(sport, dutyId, ListDutyScores);
}

void TFrmPara::ListDutyScoresButtonClick(QListWidgetItem* item)
{
    if (!item)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该裁判岗位计分设置？")) !=
        DialogService::Yes)
        return;
    const QString sport = TDM::ListItemData(item, "sportname");
    const QString dutyId = TDM::ListItemData(item, "dutyid");
    JsonValue request = judgeRequest();
    request.add("functype", "5");
    request.add("sportname", sport);
    request.add("dutyid", dutyId);
    // Deleting names the game class by its id from the row, whereas adding sends the class text
    // from the combo.
    request.add("gameclassid", TDM::ListItemData(item, "gameclassid"));
    request.add("score", "0");
    request.add("paratype", "9");
    // Only the scores of this position are reloaded; the list of positions is not affected by the
    // deletion.
    if (shownOrError(sendJudge(request, "judgedutyscore")))
        LoadDutyScores(sport, dutyId, ListDutyScores);
}

void TFrmPara::cmbSports_JudgeClosePopup()
{
    // Closing the popup with nothing chosen gives index -1. Without the check the empty text would
    // load the games of all sports.
    if (cmbSports_Judge->currentIndex() >= 0)
        LoadJudgeGames(ListJudgeGames, cmbSports_Judge->currentText());
}

void TFrmPara::Panel22DblClick()
{
    // The empty name selects the wider branch of LoadJudgeGames: all permitted sports, current
    // year only.
    LoadJudgeGames(ListJudgeGames, QString());
}

// Creates a game from a name, a sport and a class. The other fields are filled in afterwards: the
// new game is clicked in the list, and each field then saves itself when it is left.
void TFrmPara::btnAddJudgeGameClick()
{
    const QString name = edtGameName_Judge->text().trimmed();
    if (name.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入赛事名称"));
        return;
    }
    if (cmbSports_Judge->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择项目"));
        return;
    }
    if (cmbJudgeGameClass->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择赛事级别"));
        return;
    }
    // Read once, so that the game is created and the list reloaded for the same sport.
    const QString sport = cmbSports_Judge->currentText();
    JsonValue request = judgeRequest();
    request.add("functype", "6");
    request.add("gamename", name);
    request.add("sportname", sport);
    request.add("gameclass", cmbJudgeGameClass->currentText());
    // As with positions, 0 adds and 9 in ListJudgeGamesButtonClick deletes, here under the same
    // functitle.
    request.add("paratype", "0");
    if (shownOrError(sendJudge(request, "newjudgegame")))
        LoadJudgeGames(ListJudgeGames, sport);
}

void TFrmPara::ListJudgeGamesButtonClick(QListWidgetItem* item)
{
    if (!item)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该执裁赛事？")) != DialogService::Yes)
        return;
    const QString sport = TDM::ListItemData(item, "sportname");
    JsonValue request = judgeRequest();
    request.add("functype", "6");
    request.add("sportname", sport);
    // The game is deleted by its id, so unlike duty positions no count of namesakes is needed
    // here.
    request.add("gameid", TDM::ListItemData(item, "gameid"));
    request.add("paratype", "9");
    if (shownOrError(sendJudge(request, "newjudgegame")))
        LoadJudgeGames(ListJudgeGames, sport);
}

// Only the id from the row is used to load the fields; the values themselves come fresh from the
// server, not from the list.
void TFrmPara::ListJudgeGamesItemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    lbJudgeNameSelected->setText(QStringLiteral("当前赛事名称:") + TDM::ListItemData(item, "gamename"));
    LoadJudgeGameFields(DM->Login.orgid, TDM::ListItemData(item, "gameid"));
}

// Saves one date as soon as its picker closes. All six dates of the panel come here, and the
// control passed in tells SaveField which one it is.
void TFrmPara::edtJudgeStartTimeClosePicker(TOptionalDateEdit* date)
{
    // No game is loaded while the id is empty, so there is nothing the date could be saved to.
    if (edtJudgeGameID->text().trimmed().isEmpty())
        return;
    SaveKeys keys;
    // Dates and texts are saved without the userid key; the two mode combos below keep the default
    // keys.
    keys.userid = false;
    SaveField(ParaFamily::JudgeGame, ParaCommit::DateClosePicker, date, date->dateText().trimmed(), true, keys);
}

// Counterpart of the date handler for the text fields. Both callbacks given to bindEdit lead here,
// and the text is trimmed before it is saved.
void TFrmPara::edtJudgeGameNameExit(QLineEdit* edit)
{
    if (edtJudgeGameID->text().trimmed().isEmpty())
        return;
    SaveKeys keys;
    keys.userid = false;
    SaveField(ParaFamily::JudgeGame, ParaCommit::EditExit, edit, edit->text().trimmed(), true, keys);
}

void TFrmPara::cmbEntryModeClosePopup(QComboBox* combo)
{
    // A mode saved without a game shown would go to no game at all.
    if (combo->currentIndex() < 0 || edtJudgeGameID->text().trimmed().isEmpty())
        return;
    // Saves the index and not the text, the same number that LoadJudgeGameFields turns back into a
    // selection.
    SaveField(ParaFamily::JudgeGame, ParaCommit::ComboClosePopup, combo, QString::number(combo->currentIndex()), true,
              SaveKeys());
}

// Asks the server to carry the recommendation dates of this game over to its related games. The
// request holds the id but none of the dates on display, so it does not take a date from the
// screen that has not been saved.
void TFrmPara::mEntryDateClick()
{
    const QString gameId = edtJudgeGameID->text().trimmed();
    if (gameId.isEmpty())
        return;
    JsonValue request = judgeRequest();
    request.add("gameid", gameId);
    request.add("functype", "38");
    if (shownOrError(sendJudge(request, "syncjudgeentry")))
        DialogService::ShowMessage(QStringLiteral("推荐时间已同步。"));
}

// Same course as mEntryDateClick for the assignment dates; the functype 39 in place of 38 and the
// title make the difference.
void TFrmPara::mApproveDateClick()
{
    const QString gameId = edtJudgeGameID->text().trimmed();
    if (gameId.isEmpty())
        return;
    JsonValue request = judgeRequest();
    request.add("gameid", gameId);
    request.add("functype", "39");
    if (shownOrError(sendJudge(request, "syncjudgeapprove")))
        DialogService::ShowMessage(QStringLiteral("指派时间已同步。"));
}

// Copies games in two stages: one request finds the matching games, and after the user has agreed
// to their number, one request per game creates an officiating game from it.
void TFrmPara::btnCopyFromGameClick()
{
    const QString year = edtGame_Year->text().trimmed();
    if (year.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入赛事年份"));
        return;
    }
    const QString gameType = edtGame_Type->text().trimmed();
    if (gameType.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入赛事类别"));
        return;
    }
    const QString sportText = edtGame_Sport->text().trimmed();
    // Refreshed once for the whole run. The search and each copy request read the pass from
    // DM->Login, since login is a reference to it.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue find = JsonValue::object();
    find.add("userid", login.userid);
    find.add("mstaffid", login.staffid);
    find.add("orgid", login.orgid);
    find.add("enrollyear", year);
    find.add("gametype", gameType);
    // The sport matches anywhere in the name: an input of 球 becomes the quoted pattern %球%. The
    // percent signs are added before quoting, so they end up inside the quotes. Without input the
    // condition is left out and all sports match.
    if (!sportText.isEmpty())
        find.add("addon", QStringLiteral(" and sportname like ") +
                              TInterfaceFunc::QuotedSql(QStringLiteral("%") + sportText + QStringLiteral("%")));
    find.add("functionpass", login.functionpass);
    find.add("functitle", "gamesportlist");
    const JsonValue* reply =
        DM->CallOrgBusy(QStringLiteral("Interface_Game_Para_Function"), QString(), &find, false);
    if (!shownOrError(reply))
        return;
    struct Copy {
        QString sport, game, gameClass;
    };
    // The rows are copied out in full before the next request, so the loop below does not depend
    // on this reply while it sends further ones.
    std::vector<Copy> copies;
    QString message;
    const int rows = DM->RowCountMsg(reply, message);
    for (int i = 0; i < rows; ++i) {
        // When the two names differ, both are kept: an enrolled sport A with the own name B gives
        // A|B, while A with A gives just A.
        const QString enroll = DM->ValueText(reply, i, QStringLiteral("sportenroll"));
        const QString own = DM->ValueText(reply, i, QStringLiteral("sportname"));
        // Each game keeps its own class.
        copies.push_back({own != enroll ? enroll + QStringLiteral("|") + own : enroll,
                          DM->ValueText(reply, i, QStringLiteral("gamename")),
                          DM->ValueText(reply, i, QStringLiteral("gameclass"))});
    }
    // The question also comes with a count of 0; agreeing then sends nothing and only reloads the
    // list.
    if (TDM::ConfirmDialog(QStringLiteral("已发现") + QString::number(copies.size()) +
                           QStringLiteral("条匹配的赛事项目信息。\r\r是否确实要复制为执裁赛事？")) != DialogService::Yes)
        return;
    pbImportToJudge->setRange(0, static_cast<int>(copies.size()));
    pbImportToJudge->setValue(0);
    // The games are sent one after another. Unlike btnAddJudgeGameClick, each request also names
    // its source game in fromgamename and carries the userid.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("mstaffid", login.staffid);
        request.add("functype", "6");
        request.add("gamename", copies[i].game);
        request.add("sportname", copies[i].sport);
        request.add("gameclass", copies[i].gameClass);
        request.add("paratype", "0");
        request.add("fromgamename", copies[i].game);
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("functitle", "newjudgegame");
        const JsonValue* sent = DM->CallOrgBusy(orgPara, QString(), &request, false);
        pbImportToJudge->setValue(static_cast<int>(i));
        // The bar repaints; clicks wait until the copy is over.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // A failed game is reported and the loop goes on with the next, so one error does not stop
        // the rest of the copy. Games already created stay.
        shownOrError(sent);
    }
    LoadJudgeGames(ListJudgeGames, sportText);
    pbImportToJudge->setValue(0);
}
