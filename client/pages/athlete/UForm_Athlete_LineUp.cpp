// The line-up of a sport for the coming competitions: its list and entry.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "CaptionedControls.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "RecordPanel.h"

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

// These names go to QuerySql beside the select in LoadLineUpList, which then reads each value by
// name. They do not stand in the select's order, so position means nothing here. EventName1 is no
// table column but the select's alias for GameGroup+EventName.
const QString kLineUpFields = QStringLiteral(
    "gameClass;gameName;gameDate;gameAddr;GameGroup;EventName;EventName1;gameResult;gameRank;RecordType;ResultID;"
    "SchoolID;athleteID;Name;Type;SportName;Coaches;Remark");

// The item data of a line-up row and the column each is read from.
const std::pair<const char*, const char*> kLineUpItemData[] = {
    {"athleteid", "athleteID"}, {"athletename", "Name"},      {"resultid", "ResultID"},   {"schoolid", "SchoolID"},
    {"gamename", "gameName"},   {"gameclass", "gameClass"},   {"gamedate", "gameDate"},   {"gameaddr", "gameAddr"},
    {"resulttype", "Type"},     {"gamegroup", "GameGroup"},   {"eventname", "EventName"}, {"recordtype", "RecordType"},
    {"gameresult", "gameResult"}, {"gamerank", "gameRank"},   {"sportname", "SportName"}, {"coaches", "Coaches"},
    {"remark", "Remark"}};

// The sport the tab is opened and saved for: the shown athlete's, else the
// one chosen in the query bar; "" with neither.
// The planned game the name box names: the chosen item while its text is
// shown, else an item of that very text; -1 for a game typed by hand.
int plannedLineUpGame(const QComboBox* box)
{
    // An editable box can keep its index while other text is typed over it, so the index counts
    // only while the item's text still matches. With item 2 chosen and its name typed over, the
    // search below decides. The index is tried first because two plans may share a name: findText
    // would return the first, even when the second was picked.
    const int chosen = box->currentIndex();
    if (chosen != -1 && box->itemText(chosen) == box->currentText())
        return chosen;
    return box->findText(box->currentText(), Qt::MatchExactly);
}

}  // namespace

// Builds the tab once and wires its events. The boxes cmbGameT_GameName and cmbGameT_GameClass are
// not created here, so they must exist before this runs.
void TFrmAthlete::createLineUpControls()
{
    auto* tab = new QVBoxLayout(tabGameTraining);
    auto* head = new QHBoxLayout;
    tab->addLayout(head);
    lbGameTraining = named(new QLabel(tabGameTraining), "lbGameTraining");
    head->addWidget(lbGameTraining, 1);
    CornerButton5 = captionedButton(tabGameTraining, "CornerButton5", "返回资料界面");
    head->addWidget(CornerButton5);
    connect(CornerButton5, &QPushButton::clicked, this, [this] { btnToEntryClick(CornerButton5); });

    // The rows on the left, the row shown or entered on the right.
    auto* body = new QHBoxLayout;
    tab->addLayout(body, 1);
    listGameTraining = named(new TItemListView(tabGameTraining), "listGameTraining");
    listGameTraining->setButtonWidth(48);
    body->addWidget(listGameTraining, 3);
    plGameTraining_Info = named(new QWidget(tabGameTraining), "plGameTraining_Info");
    body->addWidget(plGameTraining_Info, 2);
    auto* side = new QVBoxLayout(plGameTraining_Info);
    side->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    side->addLayout(buttons);
    btnAdd_GameTraining = captionedButton(plGameTraining_Info, "btnAdd_GameTraining", "添加备战名单");
    btnSave_GameTraining = captionedButton(plGameTraining_Info, "btnSave_GameTraining", "保存资料");
    buttons->addStretch(1);
    buttons->addWidget(btnAdd_GameTraining);
    buttons->addWidget(btnSave_GameTraining);
    // Save and the entry panel start disabled: LoadLineUpList and listGameTrainingItemClick return
    // to this same state, and btnAdd_GameTrainingClick opens the panel.
    btnSave_GameTraining->setEnabled(false);

    plGameTraining_Entry = named(new QWidget(plGameTraining_Info), "plGameTraining_Entry");
    side->addWidget(plGameTraining_Entry);
    side->addStretch(1);
    auto* grid = new QGridLayout(plGameTraining_Entry);
    grid->setContentsMargins(0, 0, 0, 0);
    auto lineEdit = [this](const char* name) { return named(new QLineEdit(plGameTraining_Entry), name); };
    edtGameT_Athlete = lineEdit("edtGameT_Athlete");
    edtGameT_Address = lineEdit("edtGameT_Address");
    edtGameT_Event = lineEdit("edtGameT_Event");
    edtGameT_Result = lineEdit("edtGameT_Result");
    edtGameT_Coach = lineEdit("edtGameT_Coach");
    edtGameT_Remark = lineEdit("edtGameT_Remark");
    // Moving the two boxes under the entry panel lets one setEnabled on the panel lock or open
    // them together with the other fields.
    cmbGameT_GameName->setParent(plGameTraining_Entry);
    cmbGameT_GameClass->setParent(plGameTraining_Entry);
    cmbGameT_Rank = named(new TComboEdit(plGameTraining_Entry), "cmbGameT_Rank");
    for (QComboBox* box : {cmbGameT_GameName, cmbGameT_GameClass, static_cast<QComboBox*>(cmbGameT_Rank)}) {
        // This must come before the connects below: lineEdit() is null for a box that is not
        // editable.
        box->setEditable(true);
        // Typed text must not become an item. The items of the game box are matched by index with
        // PlanGameClasses and PlanGameAddresses, and an added item would have no entry there.
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    for (const char* target : {"争金A类", "争金B类", "争金C类", "前三名", "前八名"})
        cmbGameT_Rank->addItem(QString::fromUtf8(target));
    // A combo box selects the first item added to it when empty, so without this a new entry would
    // start with a target nobody chose.
    cmbGameT_Rank->setCurrentIndex(-1);
    // The class and the place come from the plan or the row only.
    cmbGameT_GameClass->setEnabled(false);
    edtGameT_Address->setEnabled(false);
    const std::pair<const char*, QWidget*> fields[] = {
        {"运动员姓名", edtGameT_Athlete}, {"备战赛事", cmbGameT_GameName}, {"赛事类别", cmbGameT_GameClass},
        {"比赛地点", edtGameT_Address},   {"比赛小项", edtGameT_Event},   {"上届成绩", edtGameT_Result},
        {"本届目标", cmbGameT_Rank},      {"主教练", edtGameT_Coach},     {"备注", edtGameT_Remark}};
    int row = 0;
    for (const auto& [caption, field] : fields) {
        grid->addWidget(captionedLabel(QString::fromUtf8(caption), plGameTraining_Entry), row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    plGameTraining_Entry->setEnabled(false);

    connect(btnAdd_GameTraining, &QPushButton::clicked, this,
            [this] { btnAdd_GameTrainingClick(btnAdd_GameTraining); });
    connect(btnSave_GameTraining, &QPushButton::clicked, this, [this] {
        TRecordCommand::Run(plGameTraining_Info, [this] { btnSave_GameTrainingClick(btnSave_GameTraining); });
    });
    connect(listGameTraining, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { listGameTrainingItemClick(listGameTraining, item); });
    connect(listGameTraining, &QListWidget::itemDoubleClicked, this,
            [this] { listGameTrainingDblClick(listGameTraining); });
    connect(listGameTraining, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { listGameTrainingButtonClick(listGameTraining, item); });
    TrackListPointer(listGameTraining);
    AttachDeleteContextMenu(listGameTraining, [] { return 13; });

    // The edit tracking: every field enters alike; the game name has its own change.
    auto changed = [this](QObject* field) {
        // Text set by the program must not count as an edit. The flag is held by the code that
        // fills the fields: a row shown, the entry cleared, or the class and place taken from a
        // plan.
        if (!FillingLineUpEntry)
            edtResult_GameName1Change(field);
    };
    for (QLineEdit* edit :
         {edtGameT_Athlete, edtGameT_Address, edtGameT_Event, edtGameT_Result, edtGameT_Coach, edtGameT_Remark}) {
        EditEvents events;
        events.entered = [this, edit] { edtResult_GameName1Enter(edit); };
        // The lambda is captured by copy, since it is a local that is gone when the event fires.
        events.changed = [changed, edit] { changed(edit); };
        // The place box stays disabled, so the user can never leave it. The class box is left out
        // below for the same reason.
        if (edit != edtGameT_Address)
            events.left = [this, edit] { edtGameT_AthleteExit(edit); };
        new EditRelay(edit, std::move(events));
    }
    for (QComboBox* box : {cmbGameT_GameClass, static_cast<QComboBox*>(cmbGameT_Rank)}) {
        ComboEvents events;
        events.entered = [this, box] { edtResult_GameName1Enter(box); };
        events.changed = [changed, box] { changed(box); };
        if (box == cmbGameT_Rank)
            events.left = [this, box] { edtGameT_AthleteExit(box); };
        new ComboRelay(box, std::move(events));
        connect(box->lineEdit(), &QLineEdit::textChanged, this, [changed, box] { changed(box); });
    }
    ComboEvents gameEvents;
    gameEvents.entered = [this] { edtResult_GameName1Enter(cmbGameT_GameName); };
    gameEvents.changed = [this] { cmbGameT_GameNameChange(cmbGameT_GameName); };
    gameEvents.left = [this] { edtGameT_AthleteExit(cmbGameT_GameName); };
    new ComboRelay(cmbGameT_GameName, std::move(gameEvents));
    // Typing a game name must update class and place as picking one does. If both this signal and
    // the relay report one change, the second run computes the same values from the same text.
    connect(cmbGameT_GameName->lineEdit(), &QLineEdit::textChanged, this,
            [this] { cmbGameT_GameNameChange(cmbGameT_GameName); });
    new DoubleClickWatch(edtGameT_Athlete, [this] { edtGameT_AthleteDblClick(edtGameT_Athlete); },
                         DoubleClickWatch::PassOn);
}

// Reloads the list for the login's organisation and the page's school, narrowed by sport, year or
// both. With both empty it returns at once and the old rows, entry and caption stay. With only a
// sport, no condition on EnrollYear is added.
void TFrmAthlete::LoadLineUpList(const QString& sport, const QString& enrollYear)
{
    if (sport.isEmpty() && enrollYear.isEmpty())
        return;
    const LoginRecord& login = DM->Login;
    // Type=9 is the kind btnSave_GameTrainingClick sends as datatype, so the two must change
    // together. The left outer join keeps a line-up row even when its athlete has no record in
    // tbAthlete_info.
    QString sql = QStringLiteral("select Type,a.athleteID,c.fxm as Name,ResultID,gameClass,gameName,gameDate,gameAddr,"
                                 "GameGroup,EventName,GameGroup+EventName as EventName1,gameResult,gameRank,"
                                 "RecordType,Ismain,Coaches,Remark,a.SchoolID,a.SportName from IRS_GameResult_Athlete a "
                                 "left outer join tbAthlete_info c on a.OrgID=c.OrgID and a.AthleteID=c.fGlid "
                                 "where a.OrgID=")
                  + TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral(" and a.SchoolID=")
                  + TInterfaceFunc::QuotedSql(PageSchoolId) + QStringLiteral(" and Type=9");
    if (!sport.isEmpty())
        sql += QStringLiteral(" and a.SportName=") + TInterfaceFunc::QuotedSql(sport);
    if (!enrollYear.isEmpty())
        sql += QStringLiteral(" and a.EnrollYear=") + TInterfaceFunc::QuotedSql(enrollYear);
    sql += QStringLiteral(" order by a.SportName,a.EnrollYear DESC,ResultID DESC");
    {
        // The inner block ends the fill before the first row is chosen below.
        TItemListView::Fill fill(listGameTraining);
        const JsonValue* rows = DM->QuerySql(kLineUpFields, sql);
        for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
            auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            // Tabs part the pieces of both texts. A remark adds a fifth piece to the first one,
            // and a row without it has four.
            QString text = v("gameName") + u'\t' + v("SportName") + u'\t' + v("gameClass") + u'\t' + v("gameAddr");
            if (!v("Remark").isEmpty())
                text += QStringLiteral("\t【") + v("Remark") + QStringLiteral("】");
            const QString detail = v("Name") + u'\t' + v("SportName") + u'\t' + v("EventName1")
                                   + QStringLiteral("\t上届:") + v("gameResult") + QStringLiteral("\t目标:")
                                   + v("RecordType");
            // The item carries its whole row, so a click can fill the entry without another query.
            // It keeps EventName alone, while the list shows it joined with its group.
            JsonValue data = JsonValue::object();
            for (const auto& [key, column] : kLineUpItemData)
                data.add(key, v(column));
            listGameTraining->AddItem(text, detail, std::move(data), QStringLiteral("删除"));
        }
    }
    // A failed query resets the entry as an empty answer does.
    EditEntered = EditChanged = false;
    // Clearing first leaves the entry blank when the list comes back empty; otherwise the row
    // shown before the reload would remain.
    ClearLineUpEntry();
    plGameTraining_Entry->setEnabled(false);
    btnSave_GameTraining->setEnabled(false);
    btnAdd_GameTraining->setEnabled(true);
    if (listGameTraining->count() > 0) {
        // Choosing a row in code does not emit itemClicked, so the handler is called by hand to
        // fill the entry.
        listGameTraining->setCurrentRow(0);
        listGameTrainingItemClick(listGameTraining, listGameTraining->item(0));
    }
    // The caption names just the filters in use: sport 田径 and year 2024 give the school name
    // followed by 田径项目2024年度 大赛备战名单.
    QString caption = login.schoolname;
    if (!sport.isEmpty())
        caption += sport + QStringLiteral("项目");
    if (!enrollYear.isEmpty())
        caption += enrollYear + QStringLiteral("年度");
    lbGameTraining->setText(caption + QStringLiteral(" 大赛备战名单"));
}

// Needs a sport and stops with a message without one. The list is loaded anew on each press, also
// when the tab is already in front.
void TFrmAthlete::btnGameTrainingClick(QObject* /*Sender*/)
{
    const QString sport = ChosenSport();
    if (sport.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选定项目或运动员！"));
        return;
    }
    if (TabControl1->currentWidget() != tabGameTraining)
        TabControl1->setCurrentWidget(tabGameTraining);
    LoadLineUpList(sport, DM->Login.enrollyear);
}

// Shows a row read-only: it fills the entry from the item data, then locks the panel and Save and
// frees Add. LoadLineUpList calls it too, for the first row.
void TFrmAthlete::listGameTrainingItemClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    if (!item)
        return;
    auto data = [item](const char* key) { return TDM::ListItemData(item, key); };
    {
        // Without the flag, setting the game name could run cmbGameT_GameNameChange and replace
        // the row's stored class and place with those of the plan. The rollback restores the flag
        // when the block ends.
        const QScopedValueRollback filling(FillingLineUpEntry, true);
        // Name and id joined by a bar, the same form edtGameT_AthleteDblClick writes. Keep both
        // alike.
        edtGameT_Athlete->setText(data("athletename") + u'|' + data("athleteid"));
        ShowBoxText(cmbGameT_GameName, data("gamename"));
        ShowBoxText(cmbGameT_GameClass, data("gameclass"));
        edtGameT_Address->setText(data("gameaddr"));
        edtGameT_Event->setText(data("eventname"));
        edtGameT_Result->setText(data("gameresult"));
        edtGameT_Coach->setText(data("coaches"));
        edtGameT_Remark->setText(data("remark"));
        // The target is read from RecordType, the value listed after 目标, not from gameRank.
        ShowBoxText(cmbGameT_Rank, data("recordtype"));
    }
    plGameTraining_Entry->setEnabled(false);
    btnSave_GameTraining->setEnabled(false);
    btnAdd_GameTraining->setEnabled(true);
}

void TFrmAthlete::ClearLineUpEntry()
{
    const QScopedValueRollback filling(FillingLineUpEntry, true);
    for (QLineEdit* edit :
         {edtGameT_Athlete, edtGameT_Address, edtGameT_Event, edtGameT_Result, edtGameT_Coach, edtGameT_Remark})
        edit->clear();
    for (QComboBox* box : {cmbGameT_GameName, cmbGameT_GameClass, static_cast<QComboBox*>(cmbGameT_Rank)})
        ShowBoxText(box, QString());
}

void TFrmAthlete::btnAdd_GameTrainingClick(QObject* /*Sender*/)
{
    ClearLineUpEntry();
    // The panel has to be enabled before the focus call, as a disabled widget cannot take the
    // focus.
    plGameTraining_Entry->setEnabled(true);
    edtGameT_Athlete->setFocus(Qt::OtherFocusReason);
    AddingRecord = true;
}

// Takes class and place from the plan that matches the game name. Changes made by the program, or
// before EditEntered is set, are ignored.
void TFrmAthlete::cmbGameT_GameNameChange(QObject* /*Sender*/)
{
    if (FillingLineUpEntry || !EditEntered)
        return;
    EditChanged = true;
    // A game typed by hand has no class or place of its own: none of an
    // earlier game may go out with it.
    const int planned = plannedLineUpGame(cmbGameT_GameName);
    const QScopedValueRollback filling(FillingLineUpEntry, true);
    // The plan lists run parallel to the box's items: item 2 takes entry 2 of each. value() yields
    // an empty text for an index without an entry.
    ShowBoxText(cmbGameT_GameClass, planned == -1 ? QString() : PlanGameClasses.value(planned));
    edtGameT_Address->setText(planned == -1 ? QString() : PlanGameAddresses.value(planned));
}

// Shared by the entry's other fields that can be left, not just the athlete's; the sender is
// ignored.
void TFrmAthlete::edtGameT_AthleteExit(QObject* /*Sender*/)
{
    LeaveTrackedField(btnSave_GameTraining, btnAdd_GameTraining);
}

// Puts in the currently shown athlete, but only while a record is being added. The text is set
// without the filling flag, so it counts as an edit.
void TFrmAthlete::edtGameT_AthleteDblClick(QObject* /*Sender*/)
{
    if (!AddingRecord || CurrentAthlete.athleteid.isEmpty())
        return;
    edtGameT_Athlete->setText(CurrentAthlete.name + u'|' + CurrentAthlete.athleteid);
}

// Sends the entry as a new record and reloads the list. If sending fails, it returns with the
// typed text and AddingRecord untouched, so the user can try again.
void TFrmAthlete::btnSave_GameTrainingClick(QObject* /*Sender*/)
{
    LoginRecord& login = DM->Login;
    // login is a reference, so the newly read pass lands in the shared login record before the
    // request is sent.
    login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);
    const QString sport = ChosenSport();
    JsonValue request = JsonValue::object();
    request.add("datatype", "9");
    request.add("orgid", login.orgid);
    request.add("athleteid", EnteredText(edtGameT_Athlete));
    request.add("sportname", sport);
    request.add("gamename", EnteredText(cmbGameT_GameName));
    request.add("gameclass", EnteredText(cmbGameT_GameClass));
    request.add("gameaddress", EnteredText(edtGameT_Address));
    request.add("eventname", EnteredText(edtGameT_Event));
    request.add("result", EnteredText(edtGameT_Result));
    request.add("place", EnteredText(cmbGameT_Rank));
    request.add("remark", EnteredText(edtGameT_Remark));
    request.add("coach", EnteredText(edtGameT_Coach));
    if (!SendGameNew(request))
        return;
    LoadLineUpList(sport, login.enrollyear);
    AddingRecord = false;
}

void TFrmAthlete::listGameTrainingButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    // The number matches the one given to AttachDeleteContextMenu, so button and menu ask for the
    // same kind of deletion.
    OfferRowDelete(listGameTraining, 13);
}

// A double click on a row does the same as its delete button.
void TFrmAthlete::listGameTrainingDblClick(QObject* Sender)
{
    listGameTrainingButtonClick(Sender, listGameTraining->currentItem());
}
