// The result publishing page: the catalogue's node click, the document list
// and its menu (download, publishing, clearings, award events and the lists
// taken over from on-site results).
#include "UForm_Result_IRS.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "ShellOpen.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The login's keys that lead the download and clearing requests.
JsonValue loginHead()
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    return request;
}

int nodeLevel(const QTreeWidgetItem* node)
{
    int level = 1;
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        ++level;
    return level;
}

}  // namespace

QString TFrmResult_IRS::SafeDocumentName(const QString& name)
{
    QString candidate = name.trimmed();
    if (candidate.isEmpty())
        return {};
    if (!ShellOpen::IsDocumentExtension(QFileInfo(candidate).suffix()))
        candidate += QStringLiteral(".PDF");
    return ShellOpen::BareDocumentName(ShellOpen::ReplacedFileName(candidate));
}

void TFrmResult_IRS::forgetDocument()
{
    DocOrgID.clear();
    DocSportID.clear();
    DocGameID = DocScheduleID = DocTypeCode = QStringLiteral("-1");
    DocStatusCode = 0;
    DocHasRecord = 0;
}

bool TFrmResult_IRS::hasDocument() const
{
    return !DocScheduleID.isEmpty() && DocScheduleID != QLatin1String("-1");
}

bool TFrmResult_IRS::documentChosen() const
{
    // The menu acts on the document clicked last; a node click forgets it.
    if (hasDocument())
        return true;
    DialogService::ShowMessage(QStringLiteral("请先在列表中点选成绩文档！"));
    return false;
}

void TFrmResult_IRS::treeDocCatalogClick()
{
    QTreeWidgetItem* node = treeDocCatalog->currentItem();
    if (!node || !DM)
        return;
    edtScore1->clear();
    edtScore2->clear();
    lbMatchResult->clear();
    forgetDocument();
    ItemScheduleID = QStringLiteral("-1");
    CurScheduleNo = -1;

    const int level = nodeLevel(node);
    if (level == ScheduleLevel) {
        ItemOrgID = TreeBuild::NodeText(node, "orgid");
        ItemGameID = TreeBuild::NodeText(node, "gameid");
        ItemSportID = TreeBuild::NodeText(node, "sportid");
        ItemSportName = TreeBuild::NodeText(node, "sportname");
        ItemScheduleID = TreeBuild::NodeText(node, "scheduleid");
        ItemEventID = TreeBuild::NodeText(node, "eventid");
        ItemGameDate = TreeBuild::NodeText(node, "gamedate");
        ItemEventTitle = TreeBuild::NodeText(node, "eventtitle");
        CurScheduleNo = ItemScheduleID.toInt();
        dtResultDoc2->setEnabled(true);
        lbTarget1_Title->setText(node->text(0));
        lbGameName->setText(CurGameName + ItemSportName);
        DM->FillProcessingDocs(ListSchdules, ItemOrgID, ItemGameID, ItemSportID, ItemScheduleID, PageMode == 3 ? 2 : 0);
        if (ListSchdules->count() == 0) {
            ListResults->clear();
        } else {
            const QListWidgetItem* first = ListSchdules->item(0);
            const int docType = TDM::ListItemData(first, "doctype").toInt();
            if (docType >= 20)
                ListResults->clear();
            else
                DM->FillRankLists(ListResults, TDM::ListItemData(first, "orgid"), TDM::ListItemData(first, "gameid"),
                                  TDM::ListItemData(first, "sportid"), TDM::ListItemData(first, "scheduleid"), docType);
        }
        loadScheduleItem();
        plResultDoc_ArrangeInfo->setEnabled(false);
        btnAddSchedule->setEnabled(true);
        btnDeleteSchdule->setEnabled(true);
        btnSaveSchedule->setEnabled(false);
        return;
    }
    if (level == 1) {
        ItemOrgID.clear();
        ItemGameID.clear();
        ItemSportID.clear();
        ItemGameDate.clear();
    } else {
        ItemOrgID = TreeBuild::NodeText(node, "orgid");
        ItemGameID = TreeBuild::NodeText(node, "gameid");
        ItemSportID = TreeBuild::NodeText(node, "sportid");
        ItemSportName = TreeBuild::NodeText(node, "sportname");
        ItemGameDate = level == ScheduleLevel - 1 ? TreeBuild::NodeText(node, "gamedate") : QString();
    }
    DetailScheduleID = QStringLiteral("-1");
    lbTarget1_Title->setText(QString::fromUtf8(NoScheduleText));
    dtResultDoc2->setEnabled(false);
    ListSchdules->clear();
    ListResults->clear();
    lbGameName->setText(CurGameName);
}

void TFrmResult_IRS::ListSchdulesItemClick(QListWidgetItem* item)
{
    if (!item || !DM)
        return;
    UpdatePublishTitle(QString());
    DocOrgID = TDM::ListItemData(item, "orgid");
    DocGameID = TDM::ListItemData(item, "gameid");
    DocSportID = TDM::ListItemData(item, "sportid");
    DocScheduleID = TDM::ListItemData(item, "scheduleid");
    DocTypeCode = TDM::ListItemData(item, "doctype");
    DocStatusCode = TDM::ListItemData(item, "docstatus").toInt();
    DocHasRecord = TDM::ListItemData(item, "hasrecord").toInt();
    const int kind = DocTypeCode.toInt();
    const int status = DocStatusCode;

    for (QAction* a : {mRankListFromResult, mRecordListFromResult, mBreaker1, mBreaker2})
        a->setVisible(false);
    bool docConfirm = false, docCancel = false, rankConfirm = false, rankCancel = false, rankTemp = false,
         recordTemp = false, award = false;
    if (PageMode == 3) {
        const bool rankData = kind == 7 || kind == 16;
        if (rankData || kind == 8) {
            rankConfirm = status == 1;
            rankCancel = status == 11;
            rankTemp = rankData && status != 11;
            recordTemp = kind == 8 && status != 11;
            award = rankData && HasAwardEvents;
        } else {
            docConfirm = status == 1;
            docCancel = status == 11;
        }
    }
    mResultDoc_Confirm->setVisible(docConfirm);
    mResultDoc_Cancel->setVisible(docCancel);
    mRankList_Confirm->setVisible(rankConfirm);
    mRankList_Cancel->setVisible(rankCancel);
    mRankList_Temp->setVisible(rankTemp);
    mRecordList_Temp->setVisible(recordTemp);
    mShowAwardSport->setVisible(award);
    mDeleteAwardSport->setVisible(award);
    mBreaker1->setVisible(award);
    if (kind == 15 && status == 11) {
        mBreaker2->setVisible(true);
        mRankListFromResult->setVisible(true);
        mRecordListFromResult->setVisible(DocHasRecord != 0);
    }
    if (kind >= 20) {
        ListResults->clear();
        mResultDoc_Download->setEnabled(true);
    } else {
        refillResults();
        mResultDoc_Download->setEnabled(false);
    }
    if (ImportMode)
        showResultLists();
}

void TFrmResult_IRS::ListSchdulesItemDblClick(QListWidgetItem* item)
{
    // Data kinds have no file: their result list is what the click showed.
    if (!item || !DM || TDM::ListItemData(item, "doctype").toInt() < 20)
        return;
    // The fields become this document's, whatever the clicks before set.
    ListSchdulesItemClick(item);
    mResultDoc_DownloadClick();
}

QPoint TFrmResult_IRS::menuPoint(QWidget* over, int dx) const
{
    return over->mapToGlobal(QPoint(MouseX + dx, MouseY));
}

void TFrmResult_IRS::ListSchdulesButtonClick()
{
    pmFunc_ResultDoc->popup(menuPoint(ListSchdules->viewport(), 10));
}

void TFrmResult_IRS::ListSchdulesMouseMove(const QPoint& at)
{
    MouseX = at.x();
    MouseY = at.y();
}

void TFrmResult_IRS::refillDocuments()
{
    DM->FillProcessingDocs(ListSchdules, ItemOrgID, ItemGameID, ItemSportID, ItemScheduleID, 2);
}

void TFrmResult_IRS::refillResults()
{
    DM->FillRankLists(ListResults, DocOrgID, DocGameID, DocSportID, DocScheduleID, DocTypeCode.toInt());
}

void TFrmResult_IRS::sendPublishing(const char* question, const char* functitle, bool approve)
{
    if (!DM || !documentChosen())
        return;
    if (TDM::ConfirmDialog(QString::fromUtf8(question)) != DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", DocOrgID);
    request.add("gameid", DocGameID);
    request.add("sportid", DocSportID);
    request.add("scheduleid", DocScheduleID);
    request.add("doctype", DocTypeCode);
    if (approve)
        request.add("approveflag", "1");
    request.add("functitle", functitle);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    if (DM->CallOrgBusy(QStringLiteral("Interface_VRS_Info_Func"), QString(), &request, false))
        refillDocuments();
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

void TFrmResult_IRS::mResultDoc_ConfirmClick()
{
    sendPublishing("继续操作将审核确认该项成绩文档。\r请谨慎操作！\r是否要继续操作？", "confirm_result_doc", true);
}

void TFrmResult_IRS::mResultDoc_CancelClick()
{
    sendPublishing("继续操作将取消该项成绩文档。\r请谨慎操作！\r是否要继续操作？", "undo_result_doc", false);
}

void TFrmResult_IRS::mRankList_ConfirmClick()
{
    sendPublishing("继续操作将审核确认该项成绩信息。\r请谨慎操作！\r是否要继续操作？", "confirm_result_doc", true);
}

void TFrmResult_IRS::mRankList_CancelClick()
{
    sendPublishing("继续操作将取消该项成绩信息。\r请谨慎操作！\r是否要继续操作？", "undo_result_doc", true);
}

void TFrmResult_IRS::mResultDoc_DownloadClick()
{
    if (!DM || !documentChosen())
        return;
    UpdatePublishTitle(QStringLiteral("正在下载，请稍候......"));
    JsonValue request = loginHead();
    request.add("gameid", DocGameID);
    request.add("sportid", DocSportID);
    request.add("scheduleid", DocScheduleID);
    request.add("doctype", DocTypeCode);
    request.add("mode", "1");
    request.add("returndoc", "0");
    request.add("functitle", "resultdoc");
    const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Game_Info_Func"), QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
    } else if (DM->ValueText(reply, 0, QStringLiteral("returndoc")) == QLatin1String("0")) {
        ShellOpen::OpenUrl(DM->ValueText(reply, 0, QStringLiteral("docurl")));
    } else {
        const QString content = DM->ValueText(reply, 0, QStringLiteral("content"));
        const QString fileName = DM->ValueText(reply, 0, QStringLiteral("filename"));
        if (content.isEmpty())
            DialogService::ShowMessage(QStringLiteral("服务器没有发送文档，未保存文件！"));
        else
            saveDownloaded(content, fileName);
    }
    UpdatePublishTitle(QString());
}

void TFrmResult_IRS::saveDownloaded(const QString& content, const QString& fileName)
{
    // The server's name stays a name: one holding a folder part is refused.
    const bool hasFolder = fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
                           || fileName.contains(QLatin1String(".."));
    const QString name = hasFolder ? QString() : SafeDocumentName(fileName);
    if (name.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("文档名称无效，不能保存！"));
        return;
    }
    QByteArray bytes;
    if (!TDM::DocumentBytes(content, bytes)) {
        DialogService::ShowMessage(QStringLiteral("服务器没有发送文档，未保存文件！"));
        return;
    }
    // Server documents go where the client keeps every document it fetches.
    bool renamed = false;
    const QString path = DM->SaveServerDocument(DM->ServerDocumentsFolder(), name, bytes, false, &renamed);
    if (!path.isEmpty())
        DM->OpenWrittenFile(path, renamed);
}

void TFrmResult_IRS::mRankList_TempClick()
{
    if (!DM || !documentChosen())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将清除该项临时名次数据。\r请谨慎操作！\r是否要继续操作？"))
        != DialogService::Yes)
        return;
    JsonValue request = loginHead();
    request.add("staffid", TempStaffID);
    request.add("gameid", DocGameID);
    request.add("sportid", DocSportID);
    request.add("scheduleid", DocScheduleID);
    request.add("functitle", "delete_ranklist_temp");
    if (DM->CallOrgBusy(QStringLiteral("Interface_VRS_Info_Func"), QString(), &request, false))
        refillResults();
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

QString TFrmResult_IRS::AppTail(const QString& orgId) const
{
    return PathSegment(orgId) + QLatin1Char('/') + PathSegment(DM->Login.staffid);
}

void TFrmResult_IRS::postTempClearing(const QString& question, const QString& docType, bool awards)
{
    if (TDM::ConfirmDialog(question) != DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add("orgid", DocOrgID);
    body.add("gameid", DocGameID);
    body.add("sportid", DocSportID);
    if (!awards)
        body.add("scheduleid", DocScheduleID);
    body.add("doctype", docType);
    body.add("functionpass", DM->Login.functionpass);
    if (!DM->PostOrgApp(QStringLiteral("APP_Delete_VRS_Temp"), AppTail(DocOrgID), &body))
        DialogService::ShowMessage(DM->CallErrorText());
    else if (awards)
        DM->FillAwardEvents(ListResults, DocOrgID, DocGameID, DocSportID);
    else
        refillResults();
}

void TFrmResult_IRS::mRecordList_TempClick()
{
    if (!DM || !documentChosen())
        return;
    postTempClearing(QStringLiteral("继续操作将清除该项临时破纪录数据。\r请谨慎操作！\r是否要继续操作？"), DocTypeCode, false);
}

void TFrmResult_IRS::mShowAwardSportClick()
{
    if (DocSportID.isEmpty() || !DM)
        return;
    DM->FillAwardEvents(ListResults, DocOrgID, DocGameID, DocSportID);
}

void TFrmResult_IRS::mDeleteAwardSportClick()
{
    if (DocSportID.isEmpty() || !DM)
        return;
    postTempClearing(QStringLiteral("继续操作将清除该单项的所有参赛分。\r请谨慎操作！\r是否要继续操作？"),
                     QStringLiteral("99"), true);
}

void TFrmResult_IRS::takeOverList(const char* procedure)
{
    if (!DM || !documentChosen())
        return;
    JsonValue body = JsonValue::object();
    body.add("orgid", DocOrgID);
    body.add("gameid", DocGameID);
    body.add("sportid", DocSportID);
    body.add("scheduleid", DocScheduleID);
    body.add("fromdoctype", DocTypeCode);
    body.add("functionpass", DM->Login.functionpass);
    if (DM->PostOrgApp(QString::fromLatin1(procedure), AppTail(ItemOrgID), &body))
        DM->FillProcessingDocs(ListSchdules, ItemOrgID, ItemGameID, ItemSportID, ItemScheduleID, 3);
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

void TFrmResult_IRS::mRankListFromResultClick()
{
    takeOverList("APP_Add_VRS_RankList");
}

void TFrmResult_IRS::mRecordListFromResultClick()
{
    takeOverList("APP_Add_VRS_RecordList");
}
