// The notices tab: notices and common documents, their upload, download and delete.
#include "UForm_Result.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FileDialogService.h"
#include "FileDropArea.h"
#include "FormHelpers.h"
#include "FrmMainNew.h"
#include "ItemListView.h"
#include "SessionScope.h"
#include "ShellOpen.h"
#include "TargetFile.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace {

// One server method serves the whole tab. Requests about a document carry a functype that goes
// with a functitle: 1 newnotice, 2 uploadnotice, 3 downloadnotice, 4 deletenotice. The list
// request has no functype and is marked by noticelist.
const QString kNoticeMethod = QStringLiteral("Interface_Notice_Function");
const char* const kNoNoticesText = "没有符合条件通知或文档";
// "本机构": this organisation, the scope of an empty unit.
const char* const kOwnOrgScope = "本机构";

// The five document types a notice may be, by upper-cased extension.
bool isNoticeDocument(const QString& path)
{
    static const QStringList types = {QStringLiteral("PDF"), QStringLiteral("DOC"), QStringLiteral("DOCX"),
                                      QStringLiteral("XLS"), QStringLiteral("XLSX")};
    // The file is judged by its name, from the last dot on: "plan.v2.pdf" counts as PDF, and a
    // name without a dot is refused.
    return types.contains(QFileInfo(path).suffix().toUpper());
}

JsonValue noticeDocRequest(const char* functype, const QString& docId, const char* functitle)
{
    // DM is used without a test, so callers must check it first. The head is taken from the login
    // as it stands now; a request built before RefreshFunctionPass would not see what that call
    // changes.
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functype", functype);
    request.add("docid", docId);
    request.add("functitle", functitle);
    return request;
}

// The wait cursor over the list while the page waits for the server.
class NoticeListWaitCursor {
public:
    explicit NoticeListWaitCursor(QWidget* list) : List(list) { List->setCursor(Qt::WaitCursor); }
    // Clears the cursor when the scope ends, whichever way it is left. Copying is disabled because
    // the end of a copy would clear the cursor while the first object is still waiting.
    ~NoticeListWaitCursor() { List->unsetCursor(); }
    NoticeListWaitCursor(const NoticeListWaitCursor&) = delete;
    NoticeListWaitCursor& operator=(const NoticeListWaitCursor&) = delete;

private:
    QWidget* List;
};

// Where a widget lies inside an ancestor; (0, 0) when it lies elsewhere.
QPoint noticeOffsetIn(const QWidget* widget, const QWidget* ancestor)
{
    // mapTo needs a real ancestor, so that is tested first. A null pointer or a widget outside the
    // ancestor then adds nothing to the sum in ListNoticesButtonClick.
    return widget && ancestor && ancestor->isAncestorOf(widget) ? widget->mapTo(ancestor, QPoint(0, 0)) : QPoint();
}

}  // namespace

void TFrmResult::createNoticeControls()
{
    auto* tabLayout = qobject_cast<QBoxLayout*>(tabNotice->layout());
    if (!tabLayout) {
        tabLayout = new QHBoxLayout(tabNotice);
        tabLayout->setContentsMargins(4, 4, 4, 4);
    }

    plNoticeList = named(new QWidget(tabNotice), "plNoticeList");
    auto* listLayout = new QVBoxLayout(plNoticeList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* countBar = new QHBoxLayout;
    lbNoticeCounts = named(new QLabel(plNoticeList), "lbNoticeCounts");
    lbNoticeCounts->setStyleSheet(QStringLiteral("color: #3CB371;"));
    chkAllNotices = named(new QCheckBox(QStringLiteral("显示所有已阅读和未阅读的通知"), plNoticeList), "chkAllNotices");
    chkAllNotices->setStyleSheet(QStringLiteral("color: #A52A2A;"));
    chkAllNotices->setChecked(false);
    countBar->addWidget(lbNoticeCounts, 1);
    countBar->addWidget(chkAllNotices);
    listLayout->addLayout(countBar);
    ListNotices = named(new TItemListView(plNoticeList), "ListNotices");
    ListNotices->setButtonWidth(56);
    ListNotices->setButtonText(QStringLiteral("操作"));
    ListNotices->setSearchVisible(true);
    ListNotices->setContextMenuPolicy(Qt::CustomContextMenu);
    new RightClickPicksItem(ListNotices);
    listLayout->addWidget(ListNotices, 1);
    tabLayout->addWidget(plNoticeList, 1);

    plFunc_Notice = named(new QWidget(tabNotice), "plFunc_Notice");
    plFunc_Notice->setFixedWidth(220);
    auto* funcLayout = new QVBoxLayout(plFunc_Notice);
    funcLayout->setContentsMargins(4, 0, 0, 0);
    btnOpen_Notice = named(new QPushButton(QStringLiteral("查找通知文件并上传"), plFunc_Notice), "btnOpen_Notice");
    // The first callback decides during the drag whether the files are accepted; the second
    // uploads on the drop.
    DropTarget1 = named(new TFileDropArea(
                            QStringLiteral("按下鼠标左键，将要上传的通知文件拖曳到此框内，松开鼠标后自动上传"),
                            plFunc_Notice, [this](const QStringList& files) { return DropTarget1DragOver(files); },
                            [this](const QStringList& files) { DropTarget1DragDrop(files); }),
                        "DropTarget1");
    DropTarget1->setStyleSheet(QStringLiteral("color: #8B0000;"));
    DropTarget1->setMinimumHeight(160);
    funcLayout->addWidget(btnOpen_Notice);
    funcLayout->addWidget(DropTarget1);
    funcLayout->addStretch(1);
    tabLayout->addWidget(plFunc_Notice);

    pmFunc_Notice = named(new QMenu(this), "pmFunc_Notice");
    mNotice_Download = pmFunc_Notice->addAction(QStringLiteral("下载该通知文档"));
    mNotice_Download->setObjectName(QStringLiteral("mNotice_Download"));
    mNotice_Delete = pmFunc_Notice->addAction(QStringLiteral("删除该通知文档"));
    mNotice_Delete->setObjectName(QStringLiteral("mNotice_Delete"));

    connect(btnOpen_Notice, &QPushButton::clicked, this, [this] { btnOpen_NoticeClick(); });
    connect(chkAllNotices, &QCheckBox::toggled, this, [this] { chkAllNoticesChange(); });
    connect(ListNotices, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListNoticesItemClick(item); });
    connect(ListNotices, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListNoticesButtonClick(item); });
    // A list view receives its mouse events on the viewport, so the stored positions are relative
    // to it. ListNoticesButtonClick relies on that when it places the menu.
    new PointerRelay(ListNotices->viewport(), [this](const QPoint& at) { ListNoticesMouseMove(at); });
    // A scroll area reports this position in viewport coordinates, so the viewport does the
    // mapping.
    connect(ListNotices, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmFunc_Notice->popup(ListNotices->viewport()->mapToGlobal(at)); });
    // The menu is opened by a right click and by the row's button. Both pass through aboutToShow,
    // so its entries are set in one place.
    connect(pmFunc_Notice, &QMenu::aboutToShow, this, [this] { pmFunc_NoticePopup(); });
    connect(mNotice_Download, &QAction::triggered, this, [this] { mNotice_DownloadClick(); });
    connect(mNotice_Delete, &QAction::triggered, this, [this] { mNotice_DeleteClick(); });
}

// Kinds 0 to 2 are notices, fetched with list mode 0, and kinds 3 to 5 common documents with list
// mode 1. Within each group the scope is empty, the user's unit or the user's school, so kind 4
// with unit "U7" calls LoadNoticeList("U7", 1). An early return leaves the list and the choice as
// they were.
void TFrmResult::RefreshNotices()
{
    if (!DM)
        return;
    const LoginRecord& login = DM->Login;
    switch (NoticeKind) {
    case 0:
        LoadNotices(QString());
        break;
    case 3:
        LoadNoticeList(QString(), 1);
        break;
    case 1:
    case 4: {
        // A school without a unit has no unit's notices.
        const int role = login.userflag;
        if (!SessionScope::SeesOwnUnitOnly(role) || (SessionScope::ScopedBySchool(role) && login.unit.isEmpty()))
            return;
        if (NoticeKind == 1)
            LoadNotices(login.unit);
        else
            LoadNoticeList(login.unit, 1);
        break;
    }
    case 2:
    case 5:
        if (login.schoolid.isEmpty())
            return;
        if (NoticeKind == 2)
            LoadNotices(login.schoolid);
        else
            LoadNoticeList(login.schoolid, 1);
        break;
    default:
        // Templates have no list of their own; the list keeps its rows.
        break;
    }
}

void TFrmResult::LoadNotices(const QString& Scope)
{
    LoadNoticeList(Scope, 0);
}

void TFrmResult::LoadNoticeList(const QString& Scope, int ListMode)
{
    if (!DM)
        return;
    bool failed = false;
    {
        NoticeListWaitCursor wait(ListNotices);
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("unit", Scope.isEmpty() ? QString::fromUtf8(kOwnOrgScope) : Scope);
        // Page mode 3 is the managing view and asks for read and unread documents alike, whatever
        // the box says. In other modes the box decides.
        const bool onlyUnread = PageMode != 3 && !chkAllNotices->isChecked();
        request.add("onlyunread", onlyUnread ? "1" : "0");
        request.add("funcmode", QString::number(ListMode));
        request.add("functitle", "noticelist");
        const JsonValue* reply = DM->CallOrgBusy(kNoticeMethod, QString(), &request, false);

        TItemListView::Fill fill(ListNotices);
        ListNotices->clearSearch();
        const JsonValue* rows = reply ? DM->ResultRows(reply) : nullptr;
        if (rows && rows->isArray()) {
            // Three rows of kind 1 give "共有：3 份通知或公告文档". An empty array still counts as a list and
            // shows 0; kNoNoticesText is for an answer without an array of rows, or for no answer.
            const int count = static_cast<int>(rows->size());
            lbNoticeCounts->setText(QStringLiteral("共有：") + QString::number(count)
                                    + (NoticeKind < 3 ? QStringLiteral(" 份通知或公告文档")
                                                      : QStringLiteral(" 份公用文档模板")));
            const bool manage = PageMode == 3;
            for (int i = 0; i < count; ++i) {
                auto text = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
                const QString detail = text("doctype") + QStringLiteral("\t上传时间:") + text("uploadtime")
                                       + (manage ? QStringLiteral("\t下载次数:") + text("readtimes")
                                                 : QStringLiteral("\t本人下载次数:") + text("userreadtimes"))
                                       + QStringLiteral("\t文档大小:") + text("docsize");
                // These values stay with the row; ListNoticesItemClick later takes the docid back
                // from them.
                JsonValue data = JsonValue::object();
                for (const char* key : {"docid", "docname", "docunit", "docstatus"})
                    data.add(key, text(key));
                ListNotices->AddItem(text("docname"), detail, std::move(data));
            }
        } else {
            lbNoticeCounts->setText(QString::fromUtf8(kNoNoticesText));
            // A missing reply is an error and is reported; a reply without rows just changes the
            // count line. The message waits until this block has ended, so that the dialog does
            // not open while the wait cursor is set and the list is still being filled.
            failed = !reply;
        }
    }
    if (failed)
        DialogService::ShowMessage(DM->CallErrorText());
    // The first row is highlighted, but nothing is chosen until the user clicks one.
    if (ListNotices->count() > 0)
        ListNotices->setCurrentRow(0);
    // setCurrentRow emits no itemClicked, so the highlight sets no id. Clearing it also drops the
    // id from the previous list, which the menu could otherwise still act on.
    SelectedDocId.clear();
}

// Uploads in two server steps: the file name is registered, which gives a docid, and then the
// content is sent under that id. The result is true only after both. A failure past the DM check
// leaves its reason in the page title.
bool TFrmResult::UploadNotice(const QString& Path)
{
    if (!DM)
        return false;
    const QFileInfo info(Path);
    // isFile is false for a folder too, so a folder stops here as well.
    if (!info.isFile()) {
        UpdateResultTitle(QStringLiteral("文件不存在！"));
        return false;
    }
    // An empty file would register a notice with nothing to download.
    if (info.size() == 0) {
        UpdateResultTitle(QStringLiteral("文件内容为空，不能上传！"));
        return false;
    }

    DM->RefreshFunctionPass();
    JsonValue check = sessionHeadWithPass(DM->Login);
    check.add("functype", "1");
    // Kinds 0 to 2 send "0" and higher ones "1", the same split as the list mode in
    // RefreshNotices; the two have to agree.
    check.add("commonflag", NoticeKind <= 2 ? "0" : "1");
    check.add("filename", info.fileName());
    check.add("functitle", "newnotice");
    const JsonValue* registered = DM->CallOrgBusy(kNoticeMethod, QString(), &check, false);
    const QString docId = registered ? DM->ValueText(registered, 0, QStringLiteral("docid")) : QString();
    // A reply without a docid counts as a failure, because the second step would have no document
    // to send the content to.
    if (!registered || docId.isEmpty()) {
        UpdateResultTitle(QStringLiteral("上传规则检查失败-")
                          + (registered ? QStringLiteral("无效的接口返回值！") : DM->CallErrorText()));
        return false;
    }

    UpdateResultTitle(QStringLiteral("正在上传，请稍候......"));
    QString error;
    {
        NoticeListWaitCursor wait(ListNotices);
        const JsonValue upload = noticeDocRequest("2", docId, "uploadnotice");
        bool unreadable = false;
        // The flag tells a file that could not be read from a call that failed. The error text is
        // fetched before the delete below, since CallErrorText could then speak of that later
        // call.
        if (!DM->CallOrgWithFileBase64(kNoticeMethod, QString(), &upload, Path, true, unreadable))
            error = unreadable ? QStringLiteral("文件读取失败！") : DM->CallErrorText();
        if (!error.isEmpty()) {
            // No empty notice may stay listed; this delete's own failure is not the user's news.
            DM->RefreshFunctionPass();
            const JsonValue drop = noticeDocRequest("4", docId, "deletenotice");
            DM->CallOrgBusy(kNoticeMethod, QString(), &drop, true);
        }
    }
    if (!error.isEmpty()) {
        UpdateResultTitle(QStringLiteral("上传失败-") + error);
        return false;
    }
    RefreshNotices();
    UpdateResultTitle(QString());
    return true;
}

bool TFrmResult::DropTarget1DragOver(const QStringList& Files)
{
    if (Files.isEmpty())
        return false;
    UpdateResultTitle(QString());
    // Only the first file counts: a.pdf with b.txt behind it is accepted and a.pdf is uploaded,
    // while the reverse order is refused.
    return isNoticeDocument(Files.first());
}

void TFrmResult::DropTarget1DragDrop(const QStringList& Files)
{
    if (Files.isEmpty())
        return;
    const QString& file = Files.first();
    // The type is tested again at the drop, and here a refusal is explained in the title.
    if (!isNoticeDocument(file)) {
        UpdateResultTitle(QStringLiteral("暂不支持该类文档上传！"));
        return;
    }
    UploadNotice(file);
}

void TFrmResult::btnOpen_NoticeClick()
{
    TFileDialogSpec spec;
    // Pairs of caption and pattern, one for each type in isNoticeDocument; a new type has to be
    // added in both places.
    spec.Filter = QStringLiteral("PDF Files (*.PDF)|*.pdf|Word 97-2003 Files (*.Doc)|*.doc|Word Files (*.Docx)|*.docx|"
                                 "Excel 97-2003 Files (*.xls)|*.Xls|Excel Files (*.Xlsx)|*.xlsx");
    const FileDialogService::TAnswer answer = FileDialogService::OpenFile(this, spec);
    if (!answer.Accepted || answer.Path.isEmpty())
        return;
    UpdateResultTitle(QString());
    UploadNotice(answer.Path);
}

void TFrmResult::ListNoticesItemClick(QListWidgetItem* Item)
{
    // Sets the id that the menu's download and delete work on. A null item keeps the earlier
    // choice.
    if (Item)
        SelectedDocId = TDM::ListItemData(Item, "docid");
}

void TFrmResult::ListNoticesMouseMove(const QPoint& Position)
{
    // The buttonClicked signal passes just the row, so the last pointer position is kept for
    // placing the menu.
    ListMouseX = Position.x();
    ListMouseY = Position.y();
}

void TFrmResult::ListNoticesButtonClick(QListWidgetItem* Item)
{
    // The row whose button was pressed is the one the menu acts on.
    ListNoticesItemClick(Item);
    QWidget* list = ListNotices->viewport();
    const QScrollArea* host = NewMainForm ? NewMainForm->Viewport3DForm : nullptr;
    QPoint at;
    if (host && host->isAncestorOf(LayoutForm)) {
        // Down the hosting chain, as the main window lays the page out.
        const QPoint main = NewMainForm->mapToGlobal(QPoint(0, 0));
        const QPoint area = noticeOffsetIn(host, NewMainForm);
        const QPoint layout = noticeOffsetIn(LayoutForm, host);
        const QPoint tabs = noticeOffsetIn(TabControl1, LayoutForm);
        const QPoint panel = noticeOffsetIn(plNoticeList, TabControl1);
        const QPoint inPanel = noticeOffsetIn(list, plNoticeList);
        // Each offset is measured in the next outer widget, so the sum leads from the screen down
        // to the pointer. Example for y: 100 + 40 + 0 + 30 + 26 + 24, pointer at 50, plus 10 gives
        // 280, ten pixels below the pointer.
        at = QPoint(main.x() + area.x() + layout.x() + tabs.x() + ListMouseX,
                    main.y() + area.y() + layout.y() + tabs.y() + panel.y() + inPanel.y() + ListMouseY + 10);
    } else {
        // When the page is not inside the main window's viewport, Qt maps the point directly,
        // again ten pixels below the pointer.
        at = list->mapToGlobal(QPoint(ListMouseX, ListMouseY + 10));
    }
    pmFunc_Notice->popup(at);
}

void TFrmResult::pmFunc_NoticePopup()
{
    mNotice_Download->setVisible(true);
    // Set at each opening, so the entry follows the current PageMode; deleting is offered in mode
    // 3 alone.
    mNotice_Delete->setVisible(PageMode == 3);
}

void TFrmResult::mNotice_DownloadClick()
{
    if (!DM)
        return;
    if (SelectedDocId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先在列表中点选通知文档！"));
        return;
    }
    UpdateResultTitle(QStringLiteral("正在下载，请稍候......"));
    const QString documents = DM->DocumentsFolderPath();
    const QString folder = QDir(documents).filePath(QStringLiteral("myNotice"));
    // An empty documents path has to be tested first: QDir takes it as the current directory, and
    // myNotice would be created there. The || stops before MakeOwnFolder in that case.
    if (documents.isEmpty() || !ShellOpen::MakeOwnFolder(folder)) {
        DialogService::ShowMessage(QStringLiteral("建立通知存储目录失败！"));
        UpdateResultTitle(QString());
        return;
    }
    {
        NoticeListWaitCursor wait(ListNotices);
        const JsonValue request = noticeDocRequest("3", SelectedDocId, "downloadnotice");
        const JsonValue* reply = DM->CallOrgBusy(kNoticeMethod, QString(), &request, true);
        if (!reply) {
            DialogService::ShowMessage(DM->CallErrorText());
        } else if (const QString photo = DM->ValueText(reply, 0, QStringLiteral("photo")); !photo.isEmpty()) {
            QByteArray bytes;
            const bool decoded = TDM::DocumentBytes(photo, bytes);
            // Only the name part of the server's name, and only a document's name.
            const QString name = DM->ValueText(reply, 0, QStringLiteral("filename"));
            bool renamed = false;
            // Content that cannot be decoded is not saved. A saved file is opened only if its
            // final name has one of the document extensions; if it has another one and was
            // renamed, the user is told where it was kept.
            const QString target = decoded ? DM->SaveServerDocument(folder, name, bytes, false, &renamed) : QString();
            if (!decoded)
                DialogService::ShowMessage(QStringLiteral("服务器没有发送文档，未保存文件！"));
            else if (!target.isEmpty() && isNoticeDocument(target))
                DM->OpenWrittenFile(target, renamed);
            else if (renamed)
                DialogService::ShowMessage(TTargetFile::KeptNotice(target));
        }
    }
    UpdateResultTitle(QString());
}

void TFrmResult::mNotice_DeleteClick()
{
    if (!DM)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该通知或公告文档。\r请谨慎操作！\r是否要继续修改？"))
        != DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    if (SelectedDocId.isEmpty())
        return;
    const JsonValue request = noticeDocRequest("4", SelectedDocId, "deletenotice");
    // Success reloads the list, so the deleted row goes away. After a failure the rows and the
    // choice stay, and the user can try again.
    if (DM->CallOrgBusy(kNoticeMethod, QString(), &request, true))
        RefreshNotices();
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

void TFrmResult::chkAllNoticesChange()
{
    // The unread filter is part of the request to the server, so toggling the box needs a new list
    // and not just a change in the view.
    RefreshNotices();
}
