// The coach plan tab's documents: upload under the naming rule, view and delete.
#include "UForm_Result.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FileDialogService.h"
#include "FileDropArea.h"
#include "FormHelpers.h"
#include "ItemListView.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The server method behind the document calls below. The functitle field tells them apart:
// newplan, uploadplan, planpdf or deleteplan.
const QString kCoachPlanMethod = QStringLiteral("Interface_CoachPlan_Function");

// Compares exactly, dot and upper case included, so callers pass the result of upperPlanExtension:
// ".PDF" matches, ".pdf" would not. An empty extension matches nothing, which refuses a file
// without one.
bool isPlanDocumentExtension(const QString& upperExtension)
{
    return upperExtension == QLatin1String(".PDF") || upperExtension == QLatin1String(".DOC") ||
           upperExtension == QLatin1String(".DOCX");
}

// The extension with its dot, in upper case ("" without one).
QString upperPlanExtension(const QString& fileName)
{
    // suffix() takes what follows the last dot, so "plan.v2.docx" gives ".DOCX".
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix.toUpper();
}

// Word wrap is what lets these long rule texts fit the fixed 300 pixel column.
QLabel* planRuleText(const QString& text, QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #5F9EA0;"));
    return label;
}

}  // namespace

// Builds the right-hand column of the tab. tabCoachPlan must exist already, and so must
// ListCoachPlans, or the menu and the row button stay unconnected. The column is not placed here:
// createPlanControls adds plFunc_Plan to the tab's layout afterwards.
void TFrmResult::createPlanFileControls()
{
    plFunc_Plan = named(new QWidget(tabCoachPlan), "plFunc_Plan");
    plFunc_Plan->setFixedWidth(300);
    auto* column = new QVBoxLayout(plFunc_Plan);
    column->setContentsMargins(6, 6, 6, 6);

    Text2 = planRuleText(QStringLiteral("教练个人计划或总结命名规则：项目(中心/组)名称-计划或总结类别标识-教练姓名-"
                                        "年份或日期（支持Word及PDF格式）"),
                         plFunc_Plan, "Text2");
    column->addWidget(Text2);

    btnOpen_CoachPlan = named(new QPushButton(QStringLiteral("查找计划或总结文件并上传"), plFunc_Plan), "btnOpen_CoachPlan");
    btnOpen_CoachPlan->setMinimumHeight(32);
    connect(btnOpen_CoachPlan, &QPushButton::clicked, this, [this] { btnOpen_CoachPlanClick(); });
    column->addWidget(btnOpen_CoachPlan);

    // The first callback answers whether dragged files are acceptable, the second receives the
    // dropped ones. Both capture this, and the area is a child of plFunc_Plan.
    dtPlans = named(new TFileDropArea(QStringLiteral("按下鼠标左键，将要上传的计划或总结文件拖曳到此框内，松开鼠标后自动上传"),
                                      plFunc_Plan, [this](const QStringList& files) { return dtPlansDragOver(files); },
                                      [this](const QStringList& files) { dtPlansDragDrop(files); }),
                    "dtPlans");
    dtPlans->setMinimumHeight(160);
    column->addWidget(dtPlans, 1);

    // The naming aid: only OpenCoachPlans shows it, and only to a coach.
    plPlanFileAttach = named(new QWidget(plFunc_Plan), "plPlanFileAttach");
    auto* attach = new QVBoxLayout(plPlanFileAttach);
    attach->setContentsMargins(0, 0, 0, 0);
    chkFormatFileName = named(new QCheckBox(QStringLiteral("文件名自动添加下列信息："), plPlanFileAttach), "chkFormatFileName");
    attach->addWidget(chkFormatFileName);
    auto* nameRow = new QHBoxLayout;
    // The texts of this label and of lbCoachName go into the composed file name as they stand,
    // hyphens included, so changing a caption changes the name sent to the server.
    lbCoachSport = named(new QLabel(QStringLiteral("教练项目-"), plPlanFileAttach), "lbCoachSport");
    cmbPlanType = named(new TComboEdit(plPlanFileAttach), "cmbPlanType");
    cmbPlanType->addItems({QStringLiteral("年度计划"), QStringLiteral("夏训计划"), QStringLiteral("冬训计划"),
                           QStringLiteral("周计划"), QStringLiteral("课时计划"), QStringLiteral("训科医周例会记录"),
                           QStringLiteral("年度总结"), QStringLiteral("夏训总结"), QStringLiteral("冬训总结"),
                           QStringLiteral("周总结")});
    // Adding items to an empty combo box selects the first one. Index -1 undoes that, and while no
    // type is chosen PreparePlanUpload composes no name.
    cmbPlanType->setCurrentIndex(-1);
    cmbPlanType->setMinimumContentsLength(8);
    lbCoachName = named(new QLabel(QStringLiteral("-教练姓名-"), plPlanFileAttach), "lbCoachName");
    nameRow->addWidget(lbCoachSport);
    nameRow->addWidget(cmbPlanType, 1);
    nameRow->addWidget(lbCoachName);
    attach->addLayout(nameRow);
    plPlanFileAttach->hide();
    column->addWidget(plPlanFileAttach);

    Text1 = planRuleText(QStringLiteral("项目中心计划或总结命名规则：项目(中心/组)名称-计划或总结类别标识-"
                                        "年份或日期（支持Word及PDF格式）"),
                         plFunc_Plan, "Text1");
    column->addWidget(Text1);

    pmFunc_CoachPlan = named(new QMenu(this), "pmFunc_CoachPlan");
    mCoachPlan_View = named(pmFunc_CoachPlan->addAction(QStringLiteral("下载查看该计划文档")), "mCoachPlan_View");
    mCoachPlan_Delete = named(pmFunc_CoachPlan->addAction(QStringLiteral("删除该计划或总结文档")), "mCoachPlan_Delete");
    mDeleteRemark = named(pmFunc_CoachPlan->addAction(QStringLiteral("清除本人已批注的工作意见")), "mDeleteRemark");
    connect(pmFunc_CoachPlan, &QMenu::aboutToShow, this, [this] { pmFunc_CoachPlanPopup(); });
    connect(mCoachPlan_View, &QAction::triggered, this, [this] { mCoachPlan_ViewClick(); });
    connect(mCoachPlan_Delete, &QAction::triggered, this, [this] { mCoachPlan_DeleteClick(); });

    if (ListCoachPlans) {
        connect(ListCoachPlans, &TItemListView::buttonClicked, this,
                [this](QListWidgetItem* item) { ListCoachPlansButtonClick(item); });
        // The relay sits on the viewport because the stored position is later mapped to the screen
        // from viewport coordinates.
        new PointerRelay(ListCoachPlans->viewport(), [this](const QPoint& at) { ListCoachPlansMouseMove(at); });
        ListCoachPlans->setContextMenuPolicy(Qt::CustomContextMenu);
        new RightClickPicksItem(ListCoachPlans);
        connect(ListCoachPlans, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            pmFunc_CoachPlan->popup(ListCoachPlans->viewport()->mapToGlobal(at));
        });
    }
}

void TFrmResult::btnOpen_CoachPlanClick()
{
    TFileDialogSpec spec;
    // Pairs of caption and mask, separated by bars. The filter does not settle the type:
    // PreparePlanUpload tests the extension again, whatever path comes back.
    spec.Filter = QStringLiteral("Word 97-2003 Files (*.DOc)|*.Doc|Word Files (*.Docx)|*.Docx|PDF Files (*.PDF)|*.pdf");
    const FileDialogService::TAnswer answer = FileDialogService::OpenFile(this, spec);
    if (!answer.Accepted || answer.Path.isEmpty())
        return;
    UpdateResultTitle(QString());
    PreparePlanUpload(answer.Path);
}

// Judges the drag by its first file alone, to agree with dtPlansDragDrop. With "a.pdf" before
// "b.txt" the answer is true and "a.pdf" is uploaded; in the reverse order it is false.
bool TFrmResult::dtPlansDragOver(const QStringList& Files)
{
    if (Files.isEmpty())
        return false;
    UpdateResultTitle(QString());
    return isPlanDocumentExtension(upperPlanExtension(Files.constFirst()));
}

void TFrmResult::dtPlansDragDrop(const QStringList& Files)
{
    // Only the first file of a drop is taken.
    if (!Files.isEmpty())
        PreparePlanUpload(Files.constFirst());
}

// The common way in for the dialog and the drop. It checks the type, composes a name if the naming
// aid is in use, and hands over to UploadPlanFile. An empty uploadName means the file keeps its
// own name.
void TFrmResult::PreparePlanUpload(const QString& Path)
{
    const QFileInfo info(Path);
    const QString extension = upperPlanExtension(info.fileName());
    if (!isPlanDocumentExtension(extension)) {
        DialogService::ShowMessage(QStringLiteral("暂不支持该类文档上传！"));
        return;
    }
    // The base name ends at the first dot.
    const QString baseName = info.fileName().section(QLatin1Char('.'), 0, 0);

    QString uploadName;
    const QString planType = cmbPlanType ? cmbPlanType->currentText().trimmed() : QString();
    // isHidden() tells whether the panel itself was hidden; isVisible() would also be false
    // whenever a parent is not on screen.
    if (plPlanFileAttach && !plPlanFileAttach->isHidden() && chkFormatFileName && chkFormatFileName->isChecked() &&
        !planType.isEmpty()) {
        QStringList pieces;
        TDM::SplitText(baseName, QStringLiteral("|"), pieces);
        // One piece takes the date from the server, two pieces take the second as the date, and
        // with more the name stays empty. With the initial captions, type "周计划" and a .docx file,
        // the result is "教练项目-周计划-教练姓名-", then the date, then ".DOCX".
        if (pieces.size() == 1 || pieces.size() == 2) {
            const QString datePart = pieces.size() == 1 ? DM->ServerDateText(QChar(0)) : pieces.at(1);
            uploadName = lbCoachSport->text() + planType + lbCoachName->text() + datePart + extension;
        }
    }
    UploadPlanFile(Path, uploadName);
}

// Works in two calls. newplan has the server check the name and return the document's date, id,
// type, page number and status; uploadplan then sends the first four back with the file's content.
// Returns true only when both succeed; every failure is told in the result title instead of a
// message box.
bool TFrmResult::UploadPlanFile(const QString& Path, const QString& UploadName)
{
    const QFileInfo info(Path);
    // Also false for a folder, so neither a missing path nor a dropped folder reaches the server.
    if (!info.isFile()) {
        UpdateResultTitle(QStringLiteral("上传文件不存在！"));
        return false;
    }
    // The coach of the document last clicked, or none: the server's naming
    // rule then finds the plan's coach, or the project centre, in the name.
    const QString owner = SelectedPlanStaffId;
    UpdateResultTitle(QString());
    // Must come before the request head is built from DM->Login, so that the head is made with the
    // renewed pass.
    DM->RefreshFunctionPass();

    JsonValue check = sessionHeadWithPass(DM->Login);
    check.add("staffid", owner);
    check.add("filename", UploadName.isEmpty() ? info.fileName() : UploadName);
    check.add("functitle", "newplan");
    const JsonValue* checked = DM->CallOrgBusy(kCoachPlanMethod, QString(), &check, false);
    if (!checked) {
        if (ListCoachPlans)
            ListCoachPlans->setFocus();
        UpdateResultTitle(QStringLiteral("上传规则检查未通过--") + DM->CallErrorText());
        return false;
    }
    // The fields are copied into locals because the reply is only pointed to, and a second call
    // follows.
    const QString planDate = DM->ValueText(checked, 0, QStringLiteral("plandate"));
    const int docId = DM->ValueInt(checked, 0, QStringLiteral("docid"));
    const int docType = DM->ValueInt(checked, 0, QStringLiteral("doctype"));
    const int pageNo = DM->ValueInt(checked, 0, QStringLiteral("pageno"));
    const int docStatus = DM->ValueInt(checked, 0, QStringLiteral("docstatus"));

    // The status changes only this message; the upload goes out either way.
    UpdateResultTitle(docStatus == 1 ? QStringLiteral("计划或总结已存在，正在覆盖上传，请稍候......")
                                     : QStringLiteral("正在上传，请稍候......"));
    if (ListCoachPlans) {
        ListCoachPlans->setFocus();
        ListCoachPlans->setCursor(Qt::WaitCursor);
    }
    // The wait cursor is set from here on, so each later return has to call this first. On success
    // it runs after the tree reload, which keeps the cursor busy until the new tree stands.
    const auto restoreCursor = [this] {
        if (ListCoachPlans)
            ListCoachPlans->unsetCursor();
    };

    JsonValue upload = sessionHeadWithPass(DM->Login);
    upload.add("staffid", owner);
    upload.add("filename", info.fileName());
    upload.add("plandate", planDate);
    upload.add("docid", QString::number(docId));
    upload.add("doctype", QString::number(docType));
    upload.add("pageno", QString::number(pageNo));
    upload.add("functitle", "uploadplan");
    bool unreadable = false;
    if (!DM->CallOrgWithFileBase64(kCoachPlanMethod, QString(), &upload, Path, true, unreadable)) {
        // The flag separates a local file that could not be read from a call that failed, whose
        // reason is in CallErrorText.
        UpdateResultTitle(unreadable ? QStringLiteral("上传失败--上传文件无法读取！")
                                     : QStringLiteral("上传失败--") + DM->CallErrorText());
        restoreCursor();
        return false;
    }
    LoadPlanCoachTree();
    restoreCursor();
    UpdateResultTitle(QString());
    return true;
}

// Needs a document picked by ListCoachPlansItemClick, which sets the ids used here. A row that a
// list load merely highlights does not count, since LoadPlanList clears SelectedDocId.
void TFrmResult::mCoachPlan_ViewClick()
{
    if (SelectedDocId.isEmpty() || SelectedPlanStaffId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择要查看的计划文档！"));
        return;
    }
    if (ListCoachPlans)
        ListCoachPlans->setFocus();
    const QString pass = DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    // The request is put together field by field: staffid names the coach the plan belongs to,
    // while mstaffid carries the staff id of the logged-in user.
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("functitle", "planpdf");
    request.add("schoolid", SelectedPlanSchoolId);
    request.add("docid", SelectedDocId);
    request.add("staffid", SelectedPlanStaffId);
    request.add("functionpass", pass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    const JsonValue* reply = DM->CallOrg(kCoachPlanMethod, QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The content goes under a bare name into the program's folder under
    // Documents, an address opens only as http or https; each refusal says so.
    DM->OpenReportDocument(reply);
}

void TFrmResult::mCoachPlan_DeleteClick()
{
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该计划或总结文档。\r请谨慎操作！\r是否要继续修改？")) !=
        DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    // Empty after a list load until a row is picked; no delete request goes out without a document
    // id.
    if (SelectedDocId.isEmpty())
        return;
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("staffid", SelectedPlanStaffId);
    request.add("docid", SelectedDocId);
    request.add("functitle", "deleteplan");
    if (!DM->CallOrgBusy(kCoachPlanMethod, QString(), &request, false)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The tree's counts too must lose the deleted document.
    ReloadPlanTreeAtLeaf();
}

// Runs on aboutToShow, so the test is made at each opening and covers both ways to the menu, the
// row button and the right click.
void TFrmResult::pmFunc_CoachPlanPopup()
{
    mCoachPlan_Delete->setVisible(PageMode == 3);
}

// Makes the row current for the menu, then opens it. A row whose docid is already selected is not
// clicked again, which spares a second ShowPlanRemarks.
void TFrmResult::ListCoachPlansButtonClick(QListWidgetItem* Item)
{
    // The row whose button was pressed is the one the menu acts on, as it
    // stands highlighted: the first row a list load highlights among them.
    if (Item && TDM::ListItemData(Item, "docid") != SelectedDocId)
        ListCoachPlansItemClick(Item);
    // Qt maps the pointer over the list to the screen point the hosting
    // window's and panels' edges give.
    pmFunc_CoachPlan->popup(ListCoachPlans->viewport()->mapToGlobal(QPoint(ListMouseX, ListMouseY + 10)));
}

// The buttonClicked handler is given the item but no position, so the last pointer position is
// kept here in viewport coordinates. The menu opens 10 pixels below it: a last move to (40, 120)
// puts it at (40, 130).
void TFrmResult::ListCoachPlansMouseMove(const QPoint& Position)
{
    ListMouseX = Position.x();
    ListMouseY = Position.y();
}
