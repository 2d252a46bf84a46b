// The rule documents of the game and its sports (two drop areas and their
// clears), the rule files that pass between the server and the Documents
// folder, the token renewals and the judges' terminal file.
#include "UForm_Para.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FileDropArea.h"
#include "FileDialogService.h"
#include "FormHelpers.h"
#include "RecordPanel.h"
#include "IniFile.h"
#include "Interface_Function.h"
#include "ShellOpen.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace {

const QString kReportMethod = QStringLiteral("Interface_Report_Function");

// A drop area that takes local files; only the first file of a drop counts.
class DocumentDropArea : public QLabel {
public:
    DocumentDropArea(const QString& caption, QWidget* parent, std::function<bool(const QString&)> admits,
                     std::function<void(const QString&)> dropped)
        : QLabel(caption, parent), admits(std::move(admits)), dropped(std::move(dropped))
    {
        setAcceptDrops(true);
        setFrameShape(QFrame::Box);
        setAlignment(Qt::AlignCenter);
        setMinimumHeight(40);
        setContextMenuPolicy(Qt::CustomContextMenu);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { judge(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { judge(event); }
    void dragLeaveEvent(QDragLeaveEvent*) override { files.Left(); }
    void dropEvent(QDropEvent* event) override
    {
        const QString file = files.DroppedFiles(event->mimeData()).value(0);
        if (file.isEmpty())
            return;
        event->acceptProposedAction();
        dropped(file);
    }

private:
    void judge(QDropEvent* event)
    {
        const QString file = files.Over(event->mimeData()).value(0);
        if (file.isEmpty())
            return;
        if (admits(file)) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            files.Left();
            event->ignore();
        }
    }

    std::function<bool(const QString&)> admits;
    std::function<void(const QString&)> dropped;
    TDragFiles files;
};

QString bareUpperSuffix(const QString& path)
{
    return QFileInfo(path).suffix().toUpper();
}

bool isDocument(const QString& path)
{
    const QString suffix = bareUpperSuffix(path);
    return suffix == QLatin1String("PDF") || suffix == QLatin1String("DOC") || suffix == QLatin1String("DOCX");
}

// While dragging: documents with one of the words, and rule files.
bool admitsWhileDragging(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (bareUpperSuffix(path) == QLatin1String("XML"))
        return true;
    return isDocument(path) && (name.contains(QStringLiteral("规程")) || name.contains(QStringLiteral("通知")) ||
                                name.contains(QStringLiteral("操作指南")));
}

class WaitCursor {
public:
    explicit WaitCursor(QWidget* widget) : widget(widget) { widget->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { widget->unsetCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget* widget;
};

}  // namespace

void TFrmPara::createRuleDocuments()
{
    dtRuleDoc = named(new DocumentDropArea(QStringLiteral("将赛事规程或竞赛通知PDF拖入上传"), plGameInfo,
                                           admitsWhileDragging, [this](const QString& f) { dtRuleDocDragDrop(f); }),
                      "dtRuleDoc");
    auto* gameLayout = static_cast<QVBoxLayout*>(plGameInfo->layout());
    gameLayout->insertWidget(gameLayout->count() - 1, dtRuleDoc);
    pmRuleFunc = qobject_cast<QMenu*>(mRuleDelete->parent());
    pmRuleFunc->setObjectName(QStringLiteral("pmRuleFunc"));
    mRuleDelete->setText(QStringLiteral("清除已上传的竞赛规程"));
    mNoticeDelete->setText(QStringLiteral("清除已上传的竞赛通知"));
    mGuideDelete->setText(QStringLiteral("清除已上传的操作指南"));
    mRuleDelete->setObjectName(QStringLiteral("mRuleDelete"));
    mNoticeDelete->setObjectName(QStringLiteral("mNoticeDelete"));
    mGuideDelete->setObjectName(QStringLiteral("mGuideDelete"));
    connect(mRuleDelete, &QAction::triggered, this, [this] { clearGameDocument(72); });
    connect(mNoticeDelete, &QAction::triggered, this, [this] { clearGameDocument(73); });
    connect(mGuideDelete, &QAction::triggered, this, [this] { clearGameDocument(71); });
    connect(dtRuleDoc, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmRuleFunc->popup(dtRuleDoc->mapToGlobal(at)); });

    dtSportRuleDoc = named(new DocumentDropArea(QStringLiteral("将单项规程或竞赛通知PDF拖入上传"), plSportInfo,
                                                admitsWhileDragging,
                                                [this](const QString& f) { dtSportRuleDocDragDrop(f); }),
                           "dtSportRuleDoc");
    static_cast<QBoxLayout*>(plSportInfo->layout())->insertWidget(2, dtSportRuleDoc);
    pmSportRuleFunc = named(new QMenu(this), "pmSportRuleFunc");
    mSportRuleDelete->setText(QStringLiteral("清除已上传的单项竞赛规程"));
    mSportNoticeDelete->setText(QStringLiteral("清除已上传的单项竞赛通知"));
    pmSportRuleFunc->addAction(mSportRuleDelete);
    pmSportRuleFunc->addAction(mSportNoticeDelete);
    connect(mSportRuleDelete, &QAction::triggered, this, [this] { clearSportDocument(72); });
    connect(mSportNoticeDelete, &QAction::triggered, this, [this] { clearSportDocument(73); });
    connect(dtSportRuleDoc, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmSportRuleFunc->popup(dtSportRuleDoc->mapToGlobal(at)); });

    OpenDialogXml = named(new QFileDialog(this, QStringLiteral("选择规程配置文件")), "OpenDialogXml");
    OpenDialogXml->setNameFilters({QStringLiteral("Xml (*.xml)")});
    OpenDialogXml->setFileMode(QFileDialog::ExistingFile);
    FileDialogService::QuietWhileHidden(OpenDialogXml);
    connect(mExportSportRuleXml, &QAction::triggered, this, [this] { mExportSportRuleXmlClick(); });
    connect(mImportmSportRuleXml, &QAction::triggered, this, [this] { mImportmSportRuleXmlClick(); });

    new DoubleClickWatch(edtGameToken, [this] { edtGameTokenDblClick(); });
    new DoubleClickWatch(edtSportToken, [this] { edtSportTokenDblClick(edtSportToken); });
    new DoubleClickWatch(edtTokenEndDate, [this] { edtSportTokenDblClick(edtTokenEndDate); });
    btnGameLoadFile = named(new QPushButton(QStringLiteral("裁判终端"), plSportInfo), "btnGameLoadFile");
    btnGameLoadFile->setToolTip(QStringLiteral("导出裁判终端配置文件"));
    static_cast<QBoxLayout*>(plSportInfo->layout())->insertWidget(3, btnGameLoadFile);
    ConnectRecordCommand(btnGameLoadFile, LayoutForm, [this] { btnGameLoadFileClick(); });
}

// ---- documents -------------------------------------------------------------------

void TFrmPara::dtRuleDocDragDrop(const QString& path)
{
    if (path.isEmpty() || CurrentGameID < 1)
        return;
    const bool xml = bareUpperSuffix(path) == QLatin1String("XML");
    if (!xml && !isDocument(path)) {
        DialogService::ShowMessage(QStringLiteral("仅支持PDF及Word文档上传！"));
        return;
    }
    const QString orgId = DM->Login.orgid;
    const QString gameId = QString::number(CurrentGameID);
    if (xml) {
        WaitCursor wait(dtRuleDoc);
        importRuleFile(TInterfaceFunc::FileToBase64(path), false);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    int kind = 73, report = 97;
    if (name.contains(QStringLiteral("操作指南"))) {
        kind = 71;
        report = 95;
    } else if (name.contains(QStringLiteral("规程"))) {
        kind = 72;
        report = 99;
    } else if (!name.contains(QStringLiteral("通知"))) {
        DialogService::ShowMessage(QStringLiteral("文件名中需包含规程或通知字样！"));
        return;
    }
    int code = 0;
    {
        WaitCursor wait(dtRuleDoc);
        code = DM->UploadGameDocument(kind, path, orgId, gameId);
    }
    const QString error = DM->CallErrorText();
    LoadGameFields(orgId, gameId);
    // A refused upload leaves the old document, which is not shown as new.
    if (code != 0) {
        DialogService::ShowMessage(QStringLiteral("上传失败--") + error);
        return;
    }
    DM->FetchReportDocument(CurrentGameID, QStringLiteral("XX"), report);
}

void TFrmPara::dtSportRuleDocDragDrop(const QString& path)
{
    if (path.isEmpty() || CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (!isDocument(path)) {
        DialogService::ShowMessage(QStringLiteral("仅支持PDF及Word文档上传！"));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const bool rules = name.contains(QStringLiteral("规程"));
    if (!rules && !name.contains(QStringLiteral("通知"))) {
        DialogService::ShowMessage(QStringLiteral("文件名中需包含规程或通知字样！"));
        return;
    }
    const QString orgId = DM->Login.orgid;
    const QString gameId = QString::number(CurrentGameID);
    if (DM->UploadSportDocument(rules ? 72 : 73, path, orgId, gameId, CurrentSportID) != 0) {
        DialogService::ShowMessage(QStringLiteral("上传失败--") + DM->CallErrorText());
        return;
    }
    LoadSportFields(orgId, gameId, CurrentSportID);
    DM->FetchReportDocument(CurrentGameID, CurrentSportID, rules ? 98 : 96);
}

namespace {

struct DocumentClear {
    int kind;
    const char* first;
    const char* last;
};

const DocumentClear gameClears[] = {
    {71, "继续操作将清除已上传的操作指南！", "是否真的清除该操作指南？"},
    {72, "继续操作将清除已上传的竞赛规程！", "是否真的清除该竞赛规程？"},
    {73, "继续操作将清除已上传的竞赛通知！", "是否真的清除该竞赛通知？"},
};

const DocumentClear sportClears[] = {
    {72, "继续操作将清除已上传的单项竞赛规程！", "是否真的清除该单项竞赛规程？"},
    {73, "继续操作将清除已上传的单项竞赛通知！", "是否真的清除该单项竞赛通知？"},
};

bool confirmClear(const DocumentClear* clears, std::size_t count, int kind)
{
    for (std::size_t i = 0; i < count; ++i)
        if (clears[i].kind == kind)
            return TDM::ConfirmDialog(QString::fromUtf8(clears[i].first) +
                                      QStringLiteral("\r\r删除操作具有风险，请谨慎操作！\r\r") +
                                      QString::fromUtf8(clears[i].last)) == 6;
    return false;
}

// A refused clear says so; the argument and binding refusals spoke already.
void reportClear(int code)
{
    if (code != 0 && code != -999)
        DialogService::ShowMessage(DM->CallErrorText());
}

}  // namespace

void TFrmPara::clearGameDocument(int kind)
{
    if (CurrentGameID <= 0 || !confirmClear(gameClears, std::size(gameClears), kind))
        return;
    const QString orgId = DM->Login.orgid;
    const QString gameId = QString::number(CurrentGameID);
    int code = 0;
    {
        WaitCursor wait(dtRuleDoc);
        code = DM->UploadGameDocument(kind, QString(), orgId, gameId);
    }
    reportClear(code);
    LoadGameFields(orgId, gameId);
}

void TFrmPara::clearSportDocument(int kind)
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || !confirmClear(sportClears, std::size(sportClears), kind))
        return;
    const QString orgId = DM->Login.orgid;
    const QString gameId = QString::number(CurrentGameID);
    int code = 0;
    {
        WaitCursor wait(dtSportRuleDoc);
        code = DM->UploadSportDocument(kind, QString(), orgId, gameId, CurrentSportID);
    }
    reportClear(code);
    LoadSportFields(orgId, gameId, CurrentSportID);
}

// ---- rule files ------------------------------------------------------------------

JsonValue TFrmPara::ruleFileRequest(const char* reportType, const QString& content, bool withSport) const
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("reporttype", reportType);
    request.add("doctype", "3");
    request.add("orgid", login.orgid);
    request.add("gameid", QString::number(CurrentGameID));
    if (withSport)
        request.add("sportid", CurrentSportID);
    else
        request.add("content", content);
    request.add("staffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("returndoc", "1");
    request.add("testmode", "0");
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    return request;
}

void TFrmPara::importRuleFile(const QString& base64, bool readPass)
{
    if (readPass)
        DM->Login.functionpass = DM->ReadFunctionPass(DM->Login.orgid, DM->Login.staffid);
    JsonValue request = ruleFileRequest("801", base64, false);
    if (!DM->CallOrgBusy(kReportMethod, QString(), &request, true)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    cmbGamesChange();
}

void TFrmPara::mExportSportRuleXmlClick()
{
    if (CurrentGameID <= 0) {
        DialogService::ShowMessage(QStringLiteral("需明确赛事"));
        return;
    }
    if (CurrentSportID.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("需明确项目"));
        return;
    }
    DM->Login.functionpass = DM->ReadFunctionPass(DM->Login.orgid, DM->Login.staffid);
    JsonValue request = ruleFileRequest("851", QString(), true);
    const JsonValue* reply = DM->CallOrgBusy(kReportMethod, QString(), &request, true);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (DM->ValueInt(reply, 0, QStringLiteral("returndoc")) == 0) {
        // Only a web address is opened.
        if (!ShellOpen::OpenUrl(DM->ValueText(reply, 0, QStringLiteral("docurl"))))
            DialogService::ShowMessage(QStringLiteral("文档地址无效，不能打开！"));
        return;
    }
    const int docType = DM->ValueInt(reply, 0, QStringLiteral("doctype"));
    // A damaged reply makes no file: a lenient decode would write its remains.
    QByteArray bytes;
    if (!TDM::DocumentBytes(DM->ValueText(reply, 0, QStringLiteral("content")), bytes)) {
        DialogService::ShowMessage(QStringLiteral("服务器没有发送文档，未保存文件！"));
        return;
    }
    // Without a title there is no name the shell would open: "_xml" is no document.
    const QString title = DM->ValueText(reply, 0, QStringLiteral("title")).trimmed();
    if (title.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("文档名称无效，不能保存！"));
        return;
    }
    // The title's separators become part of the name, never a folder.
    DM->SaveAndOpenDocument(ShellOpen::ReplacedFileName(title + TDM::DocumentExtension(docType)), bytes);
}

void TFrmPara::mImportmSportRuleXmlClick()
{
    if (CurrentGameID <= 0) {
        DialogService::ShowMessage(QStringLiteral("需明确赛事"));
        return;
    }
    OpenDialogXml->selectNameFilter(OpenDialogXml->nameFilters().value(0));
    if (OpenDialogXml->exec() != QDialog::Accepted || OpenDialogXml->selectedFiles().isEmpty())
        return;
    importRuleFile(TInterfaceFunc::FileToBase64(OpenDialogXml->selectedFiles().first()), true);
}

// ---- tokens and the terminal file ------------------------------------------------

void TFrmPara::edtGameTokenDblClick()
{
    QString fieldName, fieldTitle;
    SplitHint(edtGameToken->property("Hint").toString(), fieldName, fieldTitle);
    const bool renewed = sendFieldSave({.functitle = "setgame", .functype = "21", .withSport = false, .field = fieldName, .title = fieldTitle}) != nullptr;
    const QString error = DM->CallErrorText();
    LoadGameFields(DM->Login.orgid, QString::number(CurrentGameID));
    if (!renewed)
        DialogService::ShowMessage(error);
}

bool TFrmPara::edtSportTokenDblClick(QLineEdit* box)
{
    QString fieldName, fieldTitle;
    SplitHint(box->property("Hint").toString(), fieldName, fieldTitle);
    if (!sendFieldSave({.functype = box == edtTokenEndDate ? "28" : "22", .field = fieldName, .title = fieldTitle}))
        return false;
    LoadSportFields(DM->Login.orgid, QString::number(CurrentGameID), CurrentSportID);
    return true;
}

QString TFrmPara::TerminalFileName(const QString& gameName, const QString& sportName)
{
    return ShellOpen::ReplacedFileName(QStringLiteral("GameLoad-") + gameName + QLatin1Char('-') + sportName +
                                       QStringLiteral(".ini"));
}

void TFrmPara::btnGameLoadFileClick()
{
    if (edtSportToken->text().trimmed().isEmpty() && !edtSportTokenDblClick(edtSportToken)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const QString token = edtSportToken->text().trimmed();
    if (token.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("大项令牌为空，不能导出裁判终端配置文件！"));
        return;
    }
    const QString sportName = edtSportName->text().trimmed();
    TIniFile ini{QString()};
    ini.WriteString(QStringLiteral("Game"), QStringLiteral("OrgID"), DM->Login.orgid);
    ini.WriteString(QStringLiteral("Game"), QStringLiteral("GameName"), CurrentGameName);
    ini.WriteString(QStringLiteral("Game"), QStringLiteral("SportName"), sportName);
    ini.WriteString(QStringLiteral("Game"), QStringLiteral("GameToken"), token);
    // The file holds the sport's token: it is readable by the user only.
    DM->SaveAndOpenDocument(TerminalFileName(CurrentGameName, sportName), ini.AnsiBytes(), true);
}
