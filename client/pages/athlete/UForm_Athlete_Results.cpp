// The competition results of an athlete: the list of both result stores,
// the results found by identity-card number, the coach link and the row
// events of ListResult.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Every result column the list reads, joined by the server's own query.
const QString kResultPlatformSelect = QStringLiteral(
    "select Type,a.athleteID,c.fxm as Name,ResultID,gameClass,gameName,gameDate,gameAddr,GameGroup,EventName,"
    "GameGroup+EventName as EventName1,gameResult,gameRank,RecordType,Ismain,Remark,a.SchoolID,SportName from  "
    "IRS_GameResult_Athlete a");
// Supplies the alias c that kResultPlatformSelect reads the athlete's name from, so the two must
// be used together. The outer join keeps a result whose athlete has no matching record; it is then
// listed without a name.
const QString kResultPlatformJoin =
    QStringLiteral(" left outer join tbAthlete_info c on a.OrgID=c.OrgID and a.AthleteID=c.fGlid ");

QString resultRankText(const QString& rank)
{
    return QStringLiteral("第") + rank + QStringLiteral("名");
}

// The batch entry's common game fields take a copied game; found by name,
// since they belong to the batch panel.
void setBatchGameText(QWidget* page, const char* name, const QString& text)
{
    // A name that is not found gives a null pointer, which fails every cast, so the call then
    // changes nothing. TOptionalDateEdit is tried first so that a date goes through setDateText
    // whatever that class derives from.
    QWidget* field = page->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* date = qobject_cast<TOptionalDateEdit*>(field))
        date->setDateText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* box = qobject_cast<QComboBox*>(field))
        box->setEditText(text);
}

}  // namespace

// The import area is prepared on the first visit, while the list is read again on each visit with
// an athlete chosen. With none chosen the rows already in the list stay, and just the button's
// visibility is brought up to date.
void TFrmAthlete::mInfo_ResultGameClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabGameResult);
    // The column boxes and the batch memo start afresh once per page set-up.
    if (!GameResultTabPrepared) {
        ResetGameResultImport();
        GameResultTabPrepared = true;
        // A training-base school enters its results one at a time.
        if (DM->Login.orgfunctype == 6)
            btnToEntry_ResultClick(this);
    }
    if (!CurrentAthlete.athleteid.isEmpty())
        LoadGameResults(CurrentAthlete.athleteid);
    // Opened with no athlete chosen, the button would read by no number and do nothing.
    ShowReadResultByID();
}

void TFrmAthlete::ShowReadResultByID()
{
    const int kind = DM->Login.orgfunctype;
    // Kinds 2, 3, 4, 5, 7 and 8 pass the test. The card number is required because the query
    // behind the button searches by it.
    btnReadResultByID->setVisible(!CurrentAthlete.athleteid.isEmpty() && !CurrentAthlete.idcard.isEmpty() && kind > 1
                                  && kind < 9 && kind != 6);
}

// Returns the first list with that object name, or null when none has it, so callers must allow
// for null.
TItemListView* TFrmAthlete::pageList(const char* name) const
{
    for (TItemListView* list : PageLists)
        if (list->objectName() == QLatin1String(name))
            return list;
    return nullptr;
}

void TFrmAthlete::LoadGameResults(const QString& athleteId)
{
    ListGameResults(athleteId, QString());
}

// Builds one SQL statement, fills ListResult from it and then sets the entry controls back to
// match. A given athlete id takes precedence and extraFilter is ignored. Without an id,
// extraFilter goes into the statement as it stands, so it must be a complete condition that begins
// with "and" and uses the alias a. With both empty the list is left untouched.
void TFrmAthlete::ListGameResults(const QString& athleteId, const QString& extraFilter)
{
    if (athleteId.isEmpty() && extraFilter.isEmpty())
        return;
    const LoginRecord& login = DM->Login;
    const QString org = TInterfaceFunc::QuotedSql(login.orgid);
    const QString athlete = athleteId.isEmpty()
                                ? extraFilter
                                : QStringLiteral(" and a.AthleteID=") + TInterfaceFunc::QuotedSql(athleteId) + u' ';
    // Results kept under another record of the same identity number.
    const bool sameCard = !athleteId.isEmpty() && !CurrentAthlete.idcard.isEmpty();
    // Second half of a union, so its columns must agree in number and order with the first half.
    // The school query below lists its columns in the order of kResultPlatformSelect for that
    // reason; a column added to one must be added to the other at the same place.
    const QString others = QStringLiteral(" union ") + kResultPlatformSelect + u' ' + kResultPlatformJoin
                           + QStringLiteral(" where a.OrgID=") + org + QStringLiteral("  and a.IDCardNo=")
                           + TInterfaceFunc::QuotedSql(CurrentAthlete.idcard);
    // Leaves out rows stored under the athlete's own id, so the second half adds just those kept
    // under a different one.
    const QString notThis = QStringLiteral(" and a.AthleteID<>") + TInterfaceFunc::QuotedSql(athleteId) + u' ';
    QString sql;
    if (login.MainOrgFunction) {
        // With MainOrgFunction set, both halves read the platform table: types 0 and 1 by athlete
        // id within the school, and type 2 by card number across the organisation.
        sql = kResultPlatformSelect + kResultPlatformJoin + QStringLiteral(" where a.OrgID=") + org
              + QStringLiteral("  and a.SchoolID=") + TInterfaceFunc::QuotedSql(PageSchoolId)
              + QStringLiteral(" and Type in (0,1) ") + athlete;
        if (sameCard)
            sql += others + QStringLiteral(" and Type=2 ") + notThis;
        // The sort order applies to the whole union, so it has to be appended after both halves.
        sql += QStringLiteral(" order by ResultID DESC");
    } else {
        // The constant 0 marks rows from the school's own table. It gives them the 删除 button below
        // and makes btnSaveCoachClick send mode 0 for them.
        sql = QStringLiteral("select 0 as Type,a.athleteID,c.fxm as Name,id as ResultID,gameClass,gameName,gameDate,"
                             "gameAddr,GameGroup,EventName,GameGroup+EventName as EventName1,gameResult,gameRank,"
                             "RecordType,Ismain,Remark,a.SchoolID,b.TeamName as SportName from ( school..Result_Game a "
                             " left outer join tbAthlete_info c on a.SchoolID=c.SchoolID and a.AthleteID=c.fGlid )"
                             " left outer join school..Info_Team b on a.schoolid=b.schoolID and a.TeamID=b.TeamID "
                             "where a.SchoolID=")
              + TInterfaceFunc::QuotedSql(PageSchoolId) + athlete;
        if (sameCard)
            sql += others + QStringLiteral(" and a.Type in (1,2) ") + notThis;
        sql += QStringLiteral(" order by gameDate DESC, ResultID DESC");
    }
    {
        // The inner block ends the life of fill before the rows are counted and the first one is
        // selected.
        TItemListView::Fill fill(ListResult);
        const JsonValue* rows = DM->QuerySql(
            QStringLiteral("gameClass;gameName;gameDate;gameAddr;GameGroup;EventName;EventName1;gameResult;gameRank;"
                           "RecordType;Ismain;ResultID;SchoolID;athleteID;Name;Type;SportName;Remark"),
            sql);
        for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
            auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            QString text = v("gameName") + u'\t' + v("gameClass") + u'\t' + v("gameDate") + u'\t' + v("gameAddr");
            if (!v("Remark").isEmpty())
                text += QStringLiteral("\t【") + v("Remark") + QStringLiteral("】");
            // The visible line uses EventName1, where group and event are joined, while the row's
            // data keeps GameGroup and EventName apart.
            const QString detail = v("Name") + u'\t' + v("SportName") + u'\t' + v("EventName1") + u'\t'
                                   + v("gameResult") + u'\t' + resultRankText(v("gameRank")) + u'\t'
                                   + v("RecordType");
            const int type = TDM::ArrayInt(rows, i, QStringLiteral("Type"));
            const QString button = type == 0 ? QStringLiteral("删除")
                                   : type == 1 ? QStringLiteral("外部成绩")
                                               : QStringLiteral("解除");
            JsonValue data = JsonValue::object();
            // The first name of a pair is the key under which ListItemData finds the value later,
            // such as gameclass on a double click or resulttype when coaches are saved; the second
            // is the query's column. A key renamed here must be renamed in those readers too, as
            // the compiler cannot notice a mismatch.
            const std::pair<const char*, const char*> keys[] = {
                {"athleteid", "athleteID"},   {"athletename", "Name"},  {"resultid", "ResultID"},
                {"schoolid", "SchoolID"},     {"gamename", "gameName"}, {"gameclass", "gameClass"},
                {"gamedate", "gameDate"},     {"gameaddr", "gameAddr"}, {"resulttype", "Type"},
                {"gamegroup", "GameGroup"},   {"eventname", "EventName"}, {"recordtype", "RecordType"},
                {"gameresult", "gameResult"}, {"gamerank", "gameRank"}, {"sportname", "SportName"},
                {"remark", "Remark"}};
            for (const auto& [key, column] : keys)
                data.add(key, v(column));
            ListResult->AddItem(text, detail, std::move(data), button);
        }
    }
    // A failed query resets the tab as an empty answer does.
    ResultListKind = RegisteredResults;
    EditEntered = EditChanged = false;
    ClearGameResultEntry();
    cmbSport_GameResult->setCurrentIndex(-1);
    plGameResultInfo->setEnabled(false);
    btnSave_GameResult->setEnabled(false);
    btnAdd_GameResult->setEnabled(true);
    edtResultCoach->clear();
    edtResultCoach->setEnabled(true);
    // setCurrentRow does not emit a click, so the click handler is called directly for the first
    // row. It comes after the lines that clear and disable the entry controls, which would
    // otherwise undo what it sets.
    if (ListResult->count() > 0) {
        ListResult->setCurrentRow(0);
        ListResultItemClick(ListResult, ListResult->item(0));
    }
    lbGameResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的参赛成绩列表"));
}

// Refills the same list with platform results of types 1 and 2 that carry the athlete's card
// number, ready for linking or unlinking. Unlike ListGameResults it disables the coach memo and
// selects the first row without running the click handler.
void TFrmAthlete::btnReadResultByIDClick(QObject* /*Sender*/)
{
    // Without an identity number there is nothing to read by (the button is hidden then).
    if (CurrentAthlete.idcard.isEmpty())
        return;
    const LoginRecord& login = DM->Login;
    QString sql = QStringLiteral("select Type,athleteID,ResultID,gameClass,gameName,gameDate,gameAddr,"
                                 "GameGroup+EventName as EventName,gameResult,gameRank,RecordType,Ismain,SchoolID,"
                                 "SportName from  IRS_GameResult_Athlete where OrgID=")
                  + TInterfaceFunc::QuotedSql(login.orgid) + QStringLiteral("  and IDCardNo=")
                  + TInterfaceFunc::QuotedSql(CurrentAthlete.idcard) + QStringLiteral(" and Type in (1,2) ");
    // With MainOrgFunction set, results already under this athlete's id are left out; otherwise
    // they are listed too.
    if (login.MainOrgFunction)
        sql += QStringLiteral(" and AthleteID<>") + TInterfaceFunc::QuotedSql(CurrentAthlete.athleteid) + u' ';
    sql += QStringLiteral(" order by ResultID DESC");
    {
        TItemListView::Fill fill(ListResult);
        const JsonValue* rows = DM->QuerySql(QStringLiteral("gameClass;gameName;gameDate;gameAddr;EventName;"
                                                            "gameResult;gameRank;RecordType;Ismain;ResultID;"
                                                            "SchoolID;athleteID;Type;SportName"),
                                             sql);
        for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
            auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            const QString text = v("gameName") + u'\t' + v("gameClass") + u'\t' + v("gameDate");
            // Here EventName holds the group and the event together.
            const QString detail = v("SportName") + u'\t' + v("EventName") + u'\t' + v("gameResult") + u'\t'
                                   + resultRankText(v("gameRank")) + u'\t' + v("RecordType");
            const int type = TDM::ArrayInt(rows, i, QStringLiteral("Type"));
            JsonValue data = JsonValue::object();
            // These rows carry eight keys. Others that ListGameResults stores, such as
            // athletename, eventname and remark, are absent while the list kind is
            // LinkableResults, so code that reads a row must not count on them.
            const std::pair<const char*, const char*> keys[] = {
                {"athleteid", "athleteID"}, {"resultid", "ResultID"}, {"schoolid", "SchoolID"},
                {"gamename", "gameName"},   {"gameclass", "gameClass"}, {"gamedate", "gameDate"},
                {"gameaddr", "gameAddr"},   {"resulttype", "Type"}};
            for (const auto& [key, column] : keys)
                data.add(key, v(column));
            // The query lets through types 1 and 2 alone: 1 offers 关联 and 2 offers 解除. In
            // ListGameResults a row of type 1 is captioned 外部成绩 instead.
            ListResult->AddItem(text, detail, std::move(data),
                                type == 1 ? QStringLiteral("关联") : QStringLiteral("解除"));
        }
    }
    ResultListKind = LinkableResults;
    edtResultCoach->clear();
    edtResultCoach->setEnabled(false);
    if (ListResult->count() > 0)
        ListResult->setCurrentRow(0);
    lbGameResult->setText(CurrentAthlete.name + QStringLiteral(" 系统内可关联的成绩信息列表"));
}

// Entering the memo marks later changes as the user's. Until then, a change made by the program,
// such as the clear in ListGameResults, does not enable btnSaveCoach.
void TFrmAthlete::edtResultCoachEnter(QObject* /*Sender*/)
{
    CoachMemoEntered = true;
}

void TFrmAthlete::edtResultCoachChange(QObject* /*Sender*/)
{
    if (CoachMemoEntered)
        btnSaveCoach->setEnabled(true);
}

void TFrmAthlete::btnSaveCoachClick(QObject* /*Sender*/)
{
    QListWidgetItem* row = ListResult->currentItem();
    // This tests the raw text, so a memo holding just its caption line passes and, once confirmed,
    // sends an empty coach list.
    if (!row || edtResultCoach->toPlainText().isEmpty())
        return;
    if (DM->ConfirmDialog(QStringLiteral("是否确实要修改该成绩相关的教练员？\r\r该操作具有风险，请谨慎操作！"))
        != DialogService::Yes)
        return;
    // The caption line and blank lines name no coach.
    QStringList coaches;
    // A caption in 【】, two names and a blank line become "name1;name2". The joined text is the
    // full list of the memo, not just the names that were added.
    for (const QString& line : edtResultCoach->toPlainText().split(u'\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.contains(QStringLiteral("【")))
            coaches << name;
    }
    LoginRecord& login = DM->Login;
    // The new pass is stored in the shared login record before the request is built, because the
    // request takes functionpass from there.
    login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);
    // The coaches are written where the row's own store keeps them, as they are read.
    const bool platformStore = login.MainOrgFunction || TDM::ListItemData(row, "resulttype").toInt() != 0;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("resultid", TDM::ListItemData(row, "resultid"));
    request.add("mode", platformStore ? "1" : "0");
    request.add("schoolid", TDM::ListItemData(row, "schoolid"));
    request.add("coach", coaches.join(u';'));
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "setcoach");
    // Success gives no message, and list and memo stay as they are.
    if (!DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request))
        DialogService::ShowMessage(QStringLiteral("修改相关教练不成功！\r") + DM->CallErrorText());
}

void TFrmAthlete::ListResultDblClick(QObject* /*Sender*/)
{
    // The delete kind is set even when no row is selected; copying the game into the batch fields
    // needs a row.
    SetDeleteKind(3);
    QListWidgetItem* row = ListResult->currentItem();
    if (!row)
        return;
    if (auto* gameClass = findChild<QComboBox*>(QStringLiteral("cmbGameClass")))
        TDM::SelectComboText(gameClass, TDM::ListItemData(row, "gameclass"));
    setBatchGameText(this, "edtGameName", TDM::ListItemData(row, "gamename"));
    setBatchGameText(this, "edtGameAddr", TDM::ListItemData(row, "gameaddr"));
    setBatchGameText(this, "edtGameDate", TDM::ListItemData(row, "gamedate"));
}

void TFrmAthlete::ListResultEnter(QObject* /*Sender*/)
{
    SetDeleteKind(3);
}

// The caption of the button does not arrive here, so 删除, 外部成绩, 解除 and 关联 are all passed on alike.
// What differs between them has to be told from the row's data or the list kind.
void TFrmAthlete::ListResultButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    OfferRowDelete(ListResult, 3);
}

// The year, class and game choices are dropped before the tree is rebuilt, so none of them refers
// to a node of the old tree. With clearAthlete set just the id is emptied; the name and card
// number in CurrentAthlete stay.
void TFrmAthlete::RefillGameResultTree(bool clearAthlete)
{
    if (clearAthlete)
        CurrentAthlete.athleteid.clear();
    ResultTreeYear.clear();
    ResultTreeGameClass.clear();
    ResultTreeGameName.clear();
    DM->FillGameResultTree(treeCoachs, PageSchoolId, PageSchoolName, CoachTreeKind);
}
