// The rule tab's game and sport operations: a new game, deleting a sport,
// copying sports of other games, publishing a sport's entries and the entry
// windows of a game's sports.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "RecordPanel.h"
#include "Interface_Function.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds the row for copying sports and the sport's entry panel, then connects the buttons and
// menu actions to the operations below. Operations on a chosen sport first check sportChosen, ask
// for confirmation where they change or publish data, and report a failed call through
// DM->CallErrorText(). Those that change what the tree or the panel shows then refill the tree
// from the server and run treeGameInfoClick, as if the user had clicked the item. CurrentGameID,
// CurrentSportID, CurrentGroupID and CurrentEventID are the shared state that says what a request
// applies to.
void TFrmPara::createSportOperations()
{
    ConnectRecordCommand(btnNewGame, LayoutForm, [this] { btnNewGameClick(); });

    auto* copyRow = named(new QWidget(plGameInfo), "plCopySport");
    auto* row = new QHBoxLayout(copyRow);
    row->setContentsMargins(0, 0, 0, 0);
    edtSport_Year = named(new QLineEdit(copyRow), "edtSport_Year");
    edtSport_Year->setPlaceholderText(QStringLiteral("4位数字年份"));
    edtSport_Year->setMaxLength(4);
    // Limits the input to digits but still lets through fewer than four, or none;
    // btnCopySportClick rejects only an empty year.
    edtSport_Year->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edtSport_Year));
    edtSport_Type = named(new QLineEdit(copyRow), "edtSport_Type");
    edtSport_Type->setPlaceholderText(QStringLiteral("锦标赛冠军赛等"));
    edtSport_Name = named(new QLineEdit(copyRow), "edtSport_Name");
    edtSport_Name->setPlaceholderText(QStringLiteral("田径游泳等"));
    btnCopySport = named(new QPushButton(QStringLiteral("复制类似项目"), copyRow), "btnCopySport");
    row->addWidget(new QLabel(QStringLiteral("赛事年份"), copyRow));
    row->addWidget(edtSport_Year);
    row->addWidget(new QLabel(QStringLiteral("赛事类别"), copyRow));
    row->addWidget(edtSport_Type, 1);
    row->addWidget(new QLabel(QStringLiteral("复制项目"), copyRow));
    row->addWidget(edtSport_Name, 1);
    row->addWidget(btnCopySport);
    auto* gameLayout = static_cast<QVBoxLayout*>(plGameInfo->layout());
    // Inserts the row before the panel's last item: with three items it gets index 2 and the last
    // one moves to 3. The panel must already have a vertical box layout, as the cast above does
    // not check it.
    gameLayout->insertWidget(gameLayout->count() - 1, copyRow);
    ConnectRecordCommand(btnCopySport, LayoutForm, [this] { btnCopySportClick(); });

    // A double click outside the record's inputs deletes the sport.
    plSportInfoEntry = named(new QWidget(plSportInfo), "plSportInfoEntry");
    static_cast<QBoxLayout*>(plSportInfo->layout())->insertWidget(1, plSportInfoEntry);
    new DoubleClickWatch(plSportInfoEntry, [this] { plSportInfoEntryDblClick(); });
    createSportRecord();
    createRuleDocuments();

    connect(mSportDelete, &QAction::triggered, this, [this] { mSportDeleteClick(); });
    connect(mSportToInfo, &QAction::triggered, this, [this] { mSportToInfoClick(); });
    connect(mSportEntryTime, &QAction::triggered, this, [this] { mSportEntryTimeClick(); });
    connect(mSportJudgeTime, &QAction::triggered, this, [this] { mSportJudgeTimeClick(); });
    connect(mClearEntryTime, &QAction::triggered, this, [this] { mClearEntryTimeClick(); });
}

// Refills the tree and selects the given sport in it. The order is fixed: the selection needs the
// new items, LastExpandedItem must point into the refilled tree, and treeGameInfoClick comes last
// so that it finds the selection in place.
void TFrmPara::reselectSport(const QString& sportId)
{
    DM->FillGameRuleTree(treeGameInfo, DM->Login.orgid, CurrentGameID, GameTreeLevel);
    LastExpandedItem = TDM::SelectGameTreeItem(treeGameInfo, QString::number(CurrentGameID), sportId);
    treeGameInfoClick();
}

// Creates the game on the server, makes it the current one and shows its record. An empty name
// does nothing. The typed name and sport are cleared only at the very end, so after a failed call
// they are still there for another try.
void TFrmPara::btnNewGameClick()
{
    const QString name = edtNewGameName->text().trimmed();
    if (name.isEmpty())
        return;
    const LoginRecord& login = DM->Login;
    const JsonValue* org = DM->QuerySql(QStringLiteral("OrgName;OrgType"),
                                        QStringLiteral("select OrgName,OrgType from Info_Org where OrgID=") +
                                            TInterfaceFunc::QuotedSql(login.orgid));
    if (!org)
        return;
    const int orgType = TDM::ArrayInt(org, 0, QStringLiteral("OrgType"));
    // The login is held by reference, so the request below reads the pass as it stands after this
    // refresh.
    DM->RefreshFunctionPass();
    JsonValue request = JsonValue::object();
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("orgid", login.orgid);
    request.add("enrollyear", QString::number(QDate::currentDate().year()));
    request.add("address", "");
    request.add("gamecode", "");
    request.add("gamename", name);
    // Organisation types above 8 are sent as 8: 3 stays 3, while 11 becomes 8.
    request.add("orgtype", QString::number(orgType < 8 ? orgType : 8));
    request.add("gametype", "12");
    request.add("sportenroll", edtNewGame_Sport->currentText().trimmed());
    request.add("functionpass", login.functionpass);
    request.add("functitle", "newgame");
    const JsonValue* reply = DM->CallOrgBusy(kGamePara, QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    CurrentGameID = DM->ValueInt(reply, 0, QStringLiteral("gameid"));
    CurrentGameName = DM->ValueText(reply, 0, QStringLiteral("gamename"));
    if (!plGameInfo->isVisible())
        showOnly(plGameInfo);
    // The new game has no chosen sport, group or event yet. Values left from the previous game
    // would let sportChosen succeed and aim an operation at a sport of another game.
    CurrentSportID.clear();
    CurrentGroupID.clear();
    CurrentEventID.clear();
    CurrentSportEnroll.clear();
    CurrentGender.clear();
    CurrentGroupName.clear();
    // Dropped before the tree is refilled, so it does not go on pointing to an item of the old
    // tree.
    CurrentTreeItem = nullptr;
    LastExpandedItem = DM->FillGameRuleTree(treeGameInfo, login.orgid, CurrentGameID, GameTreeLevel);
    const QString gameId = QString::number(CurrentGameID);
    for (QLabel* image : {imgGameTitle, imgEmblem, imgMascot})
        DM->LoadGameLogo(login.orgid, gameId, image->property("Tag").toInt(), image);
    LoadGameFields(login.orgid, gameId);
    // Changing the index of an editable combo box also changes its text, so the text is emptied
    // after the index is reset.
    edtNewGame_Sport->setCurrentIndex(-1);
    edtNewGame_Sport->setEditText(QString());
    edtNewGameName->clear();
}

bool TFrmPara::sportChosen() const
{
    return CurrentGameID > 0 && !CurrentSportID.isEmpty();
}

void TFrmPara::plSportInfoEntryDblClick()
{
    mSportDeleteClick();
}

// Sends the deletion through the field save request with paratype "9" and no field of its own.
// After success the tree is refilled and its top item selected, and the ids are cleared before
// treeGameInfoClick runs, so that the deleted sport is no longer the current one.
void TFrmPara::mSportDeleteClick()
{
    if (!sportChosen())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该比赛大项！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的删除该比赛大项？")) != 6)
        return;
    if (!sendFieldSave({.paratype = "9", .staffAgain = false})) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    LastExpandedItem = DM->FillGameRuleTree(treeGameInfo, DM->Login.orgid, CurrentGameID, GameTreeLevel);
    // The tree may come back empty, in which case there is no top item to select.
    if (QTreeWidgetItem* game = treeGameInfo->topLevelItem(0))
        treeGameInfo->setCurrentItem(game);
    CurrentSportID.clear();
    CurrentGroupID.clear();
    CurrentEventID.clear();
    treeGameInfoClick();
}

// Works in two stages: a search for sports by year and game type, then one copy request per match
// into the current game. The user sees the number of matches before anything is copied.
void TFrmPara::btnCopySportClick()
{
    if (CurrentGameID < 1)
        return;
    const QString year = edtSport_Year->text().trimmed();
    const QString gameType = edtSport_Type->text().trimmed();
    if (year.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入赛事年份"));
        return;
    }
    if (gameType.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入赛事类别"));
        return;
    }
    // One refresh serves the whole run of copies.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue find = JsonValue::object();
    find.add("userid", login.userid);
    find.add("mstaffid", login.staffid);
    find.add("orgid", login.orgid);
    find.add("enrollyear", year);
    find.add("gametype", gameType);
    const QString sportName = edtSport_Name->text().trimmed();
    // The name is optional. Without it every sport of the matching games is listed; with it the
    // sport's name only has to contain the text, as "abc" is searched as "%abc%".
    if (!sportName.isEmpty())
        find.add("addon", QStringLiteral(" and sportname like ") + TInterfaceFunc::QuotedSql(QLatin1Char('%') + sportName + QLatin1Char('%')));
    find.add("functionpass", login.functionpass);
    find.add("functitle", "gamesportlist");
    const JsonValue* reply = DM->CallOrgBusy(kGamePara, QString(), &find, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    QString message;
    const int count = DM->RowCountMsg(reply, message);
    QStringList sportIds, gameIds;
    // The ids are taken out of the reply before copying begins, so the loop below does not have to
    // read it between its own calls. Both lists grow together, so index i refers to one sport in
    // each.
    for (int i = 0; i < count; ++i) {
        sportIds << DM->ValueTextMsg(reply, i, QStringLiteral("sportid"), message);
        gameIds << DM->ValueTextMsg(reply, i, QStringLiteral("gameid"), message);
    }
    if (sportIds.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("没有找到匹配的赛事项目信息！"));
        return;
    }
    if (TDM::ConfirmDialog(QStringLiteral("已发现") + QString::number(sportIds.size()) +
                           QStringLiteral("条匹配的赛事项目信息。\r\r是否确实要复制？")) != 6)
        return;
    QString newSportId;
    QString failedSport;
    // Copies one after another and stops at the first failure, without undoing earlier copies.
    // With five matches and a failure on the third, two sports have been added, newSportId belongs
    // to the second, and failedSport names the third as game id/sport id.
    for (int i = 0; i < sportIds.size(); ++i) {
        JsonValue copy = JsonValue::object();
        copy.add("orgid", login.orgid);
        copy.add("gameid", QString::number(CurrentGameID));
        copy.add("fromgameid", gameIds[i]);
        copy.add("fromsportid", sportIds[i]);
        copy.add("functionpass", login.functionpass);
        copy.add("userid", login.userid);
        copy.add("mstaffid", login.staffid);
        copy.add("functitle", "newsportfrom");
        const JsonValue* copied = DM->CallOrgBusy(kGamePara, QString(), &copy, true);
        if (!copied) {
            failedSport = gameIds[i] + QLatin1Char('/') + sportIds[i];
            break;
        }
        newSportId = DM->ValueText(copied, 0, QStringLiteral("sportid"));
    }
    if (failedSport.isEmpty()) {
        reselectSport(newSportId);
        return;
    }
    // The sports copied before the failure are on the server: show them.
    const QString error = DM->CallErrorText();
    if (!newSportId.isEmpty())
        reselectSport(newSportId);
    DialogService::ShowMessage(QStringLiteral("复制项目失败：") + failedSport + QStringLiteral("\r") + error);
}

// Publishes the entries through PostOrgApp and not through the kGamePara requests used elsewhere
// here. Nothing on the form changes, so there is no reload afterwards.
void TFrmPara::mSportToInfoClick()
{
    if (!sportChosen())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作会将本项报名信息导入信息发布系统发布查询！\r\r操作具有风险，请谨慎使用！"
                                          "\r\r是否真的发布该项报名信息？")) != 6)
        return;
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue body = JsonValue::object();
    body.add("orgid", login.orgid);
    body.add("gameid", QString::number(CurrentGameID));
    body.add("sportid", CurrentSportID);
    body.add("functionpass", login.functionpass);
    if (DM->PostOrgApp(QStringLiteral("APP_VRS_Copy_EntryData"), login.orgid + QLatin1Char('/') + login.staffid, &body))
        DialogService::ShowMessage(QStringLiteral("导入完成！"));
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

// Limits a statement to the current game of the login's organisation, which covers all of its
// sports. A statement meant for one sport must add its own SportID condition.
QString TFrmPara::currentSportWhere() const
{
    return QStringLiteral(" where OrgID=") + TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and GameID=") +
           QString::number(CurrentGameID);
}

// Reads the current sport's two dates from the database, not from the panel, and writes them to
// every sport of the game. If the row is not found it ends without a message. The column names go
// into the statement as they are; both callers pass fixed names.
void TFrmPara::copyWindowToAllSports(const char* startColumn, const char* endColumn, const QString& question,
                                      bool reselect)
{
    if (!sportChosen())
        return;
    const QString start = QString::fromLatin1(startColumn);
    const QString end = QString::fromLatin1(endColumn);
    const QString where = currentSportWhere();
    const JsonValue* rows =
        DM->QuerySql(start + QLatin1Char(';') + end,
                     QStringLiteral("select ") + start + QLatin1Char(',') + end +
                         QStringLiteral(" from Info_Game_Sports where OrgID=") + TInterfaceFunc::QuotedSql(DM->Login.orgid) +
                         QStringLiteral(" and GameID=") + TInterfaceFunc::QuotedSql(QString::number(CurrentGameID)) +
                         QStringLiteral(" and SportID=") + TInterfaceFunc::QuotedSql(CurrentSportID));
    if (!rows || !rows->isArray() || rows->size() == 0)
        return;
    const QString startText = TDM::ArrayText(rows, 0, start);
    const QString endText = TDM::ArrayText(rows, 0, end);
    if (TDM::ConfirmDialog(question) != 6)
        return;
    const QString sql = QStringLiteral("update Info_Game_Sports set ") + start + QLatin1Char('=') +
                        TInterfaceFunc::QuotedSql(startText) + QLatin1Char(',') + end + QLatin1Char('=') +
                        TInterfaceFunc::QuotedSql(endText) + where;
    // Only a negative result is a failure.
    if (DM->ExecuteOrgSql(sql) < 0) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The current sport is among the updated rows but receives its own values again, so its stored
    // window stays the same even when no reload is asked for.
    if (reselect)
        reselectSport(CurrentSportID);
}

void TFrmPara::mSportEntryTimeClick()
{
    copyWindowToAllSports("EntryStartDate", "EntryEndDate",
                          QStringLiteral("继续操作将修改该赛事中所有项目的报名时间！\r\r\r请谨慎操作！\n\n是否继续执行？"), true);
}

void TFrmPara::mSportJudgeTimeClick()
{
    copyWindowToAllSports("TestStartDate", "TestEndDate",
                          QStringLiteral("继续操作将修改该赛事中所有项目的报名测试时间！\r\r\r请谨慎操作！\n\n是否继续执行？"), false);
}

// Empties the entry window of the current sport only. The SportID condition added to
// currentSportWhere does this; without it the update would reach every sport of the game. The
// reload then shows the emptied dates on the panel.
void TFrmPara::mClearEntryTimeClick()
{
    if (!sportChosen())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将清除本项项目的报名时间！\r\r\r请谨慎操作！\n\n是否继续执行？")) != 6)
        return;
    const QString sql = QStringLiteral("update Info_Game_Sports set EntryStartDate='',EntryEndDate=''") + currentSportWhere() +
                        QStringLiteral(" and SportID=") + TInterfaceFunc::QuotedSql(CurrentSportID);
    if (DM->ExecuteOrgSql(sql) < 0) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    reselectSport(CurrentSportID);
}
