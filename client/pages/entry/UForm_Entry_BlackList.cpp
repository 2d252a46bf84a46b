// The entry page's black and white list tab: the lists of a game shown as a
// tree and a grid, and the workbooks dropped on it.
#include "UForm_Entry.h"
#include "FileDropArea.h"

#include "DialogService.h"
#include "FormHelpers.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"
#include "datamodule/DataModule.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The chosen list-type code: a white list of code - 100 above 100, else a
// black list of the code.
bool decodeListType(const QStringList& codes, int index, int& type, bool& white)
{
    // A combo box with nothing chosen gives index -1, and that fails here. On false, type and
    // white keep the caller's values, so they count only after a true result.
    if (index < 0 || index >= codes.size())
        return false;
    const int code = codes.at(index).toInt();
    // Code 103 gives a white list of type 3, and code 3 a black list of the same type 3. The
    // border value 100 is not above 100, so it stays a black list of type 100.
    white = code > 100;
    type = white ? code - 100 : code;
    return true;
}

}  // namespace

// Builds the tab's left column and grid. Tab_Entry, btnBlackList and TopToolBar are used here, so
// they must exist before this runs.
void TFrmEntry::createBlackListControls()
{
    tabBlackList_Athlete = named(new QWidget(Tab_Entry), "tabBlackList_Athlete");
    Tab_Entry->addTab(tabBlackList_Athlete, QStringLiteral("黑名单管理"));
    auto* row = new QHBoxLayout(tabBlackList_Athlete);
    auto* left = new QVBoxLayout;
    cmbListType = named(new QComboBox(tabBlackList_Athlete), "cmbListType");
    left->addWidget(cmbListType);
    treeBlackList = named(new QTreeWidget(tabBlackList_Athlete), "treeBlackList");
    treeBlackList->setHeaderHidden(true);
    treeBlackList->setMinimumWidth(280);
    left->addWidget(treeBlackList, 1);
    // The first callback decides whether the dragged files are welcome, the second handles the
    // drop. Both capture the page, and the drop handler relies on a flag the drag handler leaves
    // in ListDragFlag.
    dtResultDoc2 = new TFileDropArea(
        QStringLiteral("按下鼠标左键将要导入的EXCEL名单文件拖入此框中放开"), tabBlackList_Athlete,
        [this](const QStringList& files) { return dtResultDoc2DragOver(files); },
        [this](const QStringList& files) { dtResultDoc2DragDrop(files); });
    named(static_cast<QLabel*>(dtResultDoc2), "dtResultDoc2");
    left->addWidget(dtResultDoc2);
    lbTarget1_Title = named(new QLabel(QStringLiteral("导入进度"), tabBlackList_Athlete), "lbTarget1_Title");
    left->addWidget(lbTarget1_Title);
    row->addLayout(left);
    frmBlackList = named(new TfrmStringGrid(tabBlackList_Athlete), "frmBlackList");
    row->addWidget(frmBlackList, 1);
    // Qt sends activated only for a choice made by the user. The reset to -1 in btnBlackListClick
    // therefore loads nothing.
    connect(cmbListType, &QComboBox::activated, this, [this] { cmbListTypeChange(); });
    connect(btnBlackList, &QPushButton::clicked, this, &TFrmEntry::btnBlackListClick);
    btnBlackList->setToolTip(QStringLiteral("报名黑白名单管理"));
    TopToolBar->installEventFilter(this);
}

// Opens the tab only for user flag 22 with a power of 9 or more, and only while EntryDataSet is 0
// or 1. Everyone else gets no message and no change.
void TFrmEntry::btnBlackListClick()
{
    const LoginRecord& login = DM->Login;
    if (login.userflag != 22 || login.userpower <= 8 || (EntryDataSet != 0 && EntryDataSet != 1))
        return;
    Tab_Entry->setCurrentWidget(tabBlackList_Athlete);
    // With no type chosen, decodeListType fails, so a list cannot be imported until the user picks
    // its type.
    cmbListType->setCurrentIndex(-1);
}

// Goes through the button's handler, so the same role and data set conditions hold for the double
// click.
void TFrmEntry::TopToolBarDblClick()
{
    btnBlackListClick();
}

// Turns the chosen type into one SQL condition and gives it to both the tree and the grid, so the
// two are narrowed alike.
void TFrmEntry::cmbListTypeChange()
{
    int type = 0;
    bool white = false;
    if (!decodeListType(ListTypeCodes, cmbListType->currentIndex(), type, white))
        return;
    // A black list counts for every sport of the game.
    const QString condition = white && !CurSportId.isEmpty()
                                  ? QStringLiteral(" and a.SportID=") + TInterfaceFunc::QuotedSql(CurSportId)
                                  : QString();
    DM->FillIdCardListTree(treeBlackList, DM->Login.orgid, CurGameId, white, type, condition);
    LoadBlackWhiteList(DM->Login.orgid, CurGameId, condition, type, white);
}

// SportCondition is SQL text added as it stands: it must begin with " and ", use the alias a for
// the list table and carry values that are already quoted.
void TFrmEntry::LoadBlackWhiteList(const QString& OrgId, int GameId, const QString& SportCondition, int ListType,
                                   bool WhiteList)
{
    // Without an organisation, a game or a chosen type the grid keeps its present content.
    if (OrgId.isEmpty() || GameId <= 0 || cmbListType->currentIndex() < 0)
        return;
    QString sql = QStringLiteral("select b.SportEnroll,a.Unit,a.Name,a.IDCardNo,a.Remark from ");
    sql += WhiteList ? QStringLiteral("Entry_Game_WhiteList_IDCard") : QStringLiteral("Entry_Game_BlackList_IDCard");
    // The outer join keeps list rows whose sport is not found among the game's sports; their
    // SportEnroll is then null.
    sql += QStringLiteral(" a left outer join Info_Game_Sports b on a.OrgID=b.OrgID and a.GameID=b.GameID"
                          " and a.SportID=b.SportID where a.OrgID=") +
           TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and a.GameID=") + QString::number(GameId) +
           QStringLiteral(" and a.Type=") + QString::number(ListType);
    if (!SportCondition.isEmpty())
        sql += SportCondition;
    sql += QStringLiteral(" order by b.SportEnroll,a.Unit,a.Name");
    // The query's columns come back in the order of the field list.
    DM->NotifyWorkStart();
    // A null result means the query failed, and the grid's title then carries the error text in
    // place of the game, sport and list type.
    const JsonValue* rows = DM->QuerySql(QStringLiteral("SportEnroll;Unit;Name;IDCardNo;Remark"), sql);
    DM->NotifyWorkEnd();
    const QString title = rows ? CurGameName + CurSportName + cmbListType->currentText() : DM->CallErrorText();
    // Fields, titles and widths belong together by position, six of each; a new column has to go
    // into all three. The leading rowno is not among the queried columns.
    frmBlackList->ShowJsonRows(rows, QStringLiteral("rowno;SportEnroll;Unit;Name;IDCardNo;Remark"),
                               QStringLiteral("序号;项目;单位;姓名;身份证号;备注"),
                               QStringLiteral("40;80KC;80KC;80C;160C;80C"), title, 30);
    frmBlackList->SetExportOption(0);
}

// Only the first file is looked at. The answer is also stored in ListDragFlag, because the drop
// handler reads it to refuse several files at once.
bool TFrmEntry::dtResultDoc2DragOver(const QStringList& Files)
{
    if (Files.isEmpty())
        return false;
    ListDragFlag = IsWorkbookPath(Files.first()) ? 1 : 0;
    return ListDragFlag == 1;
}

// Entry changes come first and need only a game. A black or white list also needs a sport and a
// list type, so those checks wait until the file is known not to be an entry change.
void TFrmEntry::dtResultDoc2DragDrop(const QStringList& Files)
{
    if (CurGameId == 0 || Files.isEmpty())
        return;
    if (Files.size() > 1 && ListDragFlag == 1) {
        DialogService::ShowMessage(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    const QString path = Files.first();
    // Only the file's own name decides: a folder's name never turns a list
    // into entry changes.
    const QString name = QFileInfo(path).fileName();
    const QString game = QString::number(CurGameId);
    // Both words must be in the name. The kinds are then tried in the order exam site, grade,
    // cancellation, and the first match wins: a name with both 考点 and 取消 is taken as a site list.
    // A name matching none of the three goes on to the list import.
    if (name.contains(QStringLiteral("名单")) && name.contains(QStringLiteral("报名修改"))) {
        const auto ask = [&name](const QString& what) {
            return TDM::ConfirmDialog(QStringLiteral("文件“") + name + QStringLiteral("”将作为") + what +
                                      QStringLiteral("上传。\r确定上传吗？")) == DialogService::Yes;
        };
        if (name.contains(QStringLiteral("考点")) || name.contains(QStringLiteral("考试地点"))) {
            if (ask(QStringLiteral("考点修改名单")))
                DM->UploadExamSiteList(path, game);
            // Returns after a refusal too, so a declined entry change is never imported as a black
            // or white list.
            return;
        }
        if (name.contains(QStringLiteral("学籍年级")) || name.contains(QStringLiteral("年级"))) {
            if (ask(QStringLiteral("学籍年级修改名单")))
                DM->UploadGradeList(path, game);
            return;
        }
        if (name.contains(QStringLiteral("取消"))) {
            if (ask(QStringLiteral("取消报名名单，名单中的报名将被取消且不能恢复，")))
                DM->UploadCancelList(path, game);
            return;
        }
    }
    if (CurSportId.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择项目！"));
        return;
    }
    // Type and colour are read once before the loop, so the events processed inside it cannot
    // change the list between two files.
    int type = 0;
    bool white = false;
    if (!decodeListType(ListTypeCodes, cmbListType->currentIndex(), type, white)) {
        DialogService::ShowMessage(QStringLiteral("请先选择名单类别！"));
        return;
    }
    const QString condition = QStringLiteral(" and a.SportID=") + TInterfaceFunc::QuotedSql(CurSportId);
    for (const QString& file : Files) {
        if (!file.contains(CurSportEnroll)) {
            DialogService::ShowMessage(QStringLiteral("文件名中必须包含项目名称！"));
            return;
        }
        if (IsWorkbookPath(file)) {
            // The tree and the grid are reloaded after the import so that they show the rows just
            // stored.
            DM->ImportGameSpecialLists(file, DM->Login.orgid, lbTarget1_Title, type, white, -1, CurSportId, CurGameId);
            DM->FillIdCardListTree(treeBlackList, DM->Login.orgid, CurGameId, white, type, condition);
            LoadBlackWhiteList(DM->Login.orgid, CurGameId, condition, type, white);
        }
        QCoreApplication::processEvents();
    }
}
