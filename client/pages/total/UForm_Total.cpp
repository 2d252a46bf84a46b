/*
 * Builds the registration statistics page: a toolbar of filters and buttons above a grid, with a
 * query panel at the right that starts hidden. ShowAthleteStatistics enters mode 1, and
 * SetQueryMode then shows that mode's filters and has FillQueryFilters load their lists through
 * DM. Closing the unit list loads the second-level units of the chosen unit, and a double click
 * clears a filter. QueryMode also decides whether the two toolbar buttons open a menu. The
 * controls must exist before a mode is set, which the constructor sees to.
 */
#include "UForm_Total.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "FormHelpers.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"
#include "OptionalDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// The constructor does not set this pointer, so it stays null until other code assigns it.
TFrmTotal* FrmTotal = nullptr;

namespace {

// A filter panel: its caption above its box.
QWidget* totalFilterPanel(QWidget* parent, const char* name, const char* caption, QWidget* box, int width)
{
    auto* panel = named(new QWidget(parent), name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    auto* label = new QLabel(QString::fromUtf8(caption), panel);
    column->addWidget(label);
    // The toolbar creates its boxes without a parent; from here the panel owns the box and deletes
    // it with itself.
    box->setParent(panel);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        // A long unit name must not widen the bar past a laptop's window.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // With the policy above, the size hint comes from these four characters plus the icon and
        // no longer from the longest entry.
        combo->setMinimumContentsLength(4);
    }
    column->addWidget(box);
    // The designed width where the window has room; on a narrow window the
    // panel gives way down to its caption's width.
    panel->setMaximumWidth(width);
    // The 8 is the left and right margin of 4 each. With a width of 100, a caption 60 wide gives a
    // minimum of 68, while one 120 wide gives 100, so the minimum never passes the maximum set
    // above.
    panel->setMinimumWidth(std::min(width, label->sizeHint().width() + 8));
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return panel;
}

// Sets no maximum width, unlike totalFilterPanel; createToolBar tells the two kinds of panel apart
// by that.
QWidget* totalButtonPanel(QWidget* parent, const char* name, QPushButton* button)
{
    auto* panel = named(new QWidget(parent), name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    button->setParent(panel);
    button->setMinimumHeight(36);
    column->addWidget(button);
    return panel;
}

// The request every filter list of the page sends, with its own title.
JsonValue totalListRequest(const char* functitle)
{
    // Read from DM->Login at each call, so a request carries the login values of that moment,
    // functionpass included.
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", functitle);
    return request;
}

// Resets entries, index and edit text together, so neither a chosen entry nor typed text is left
// in the filter.
void clearTotalComboEdit(QComboBox* box)
{
    box->clear();
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

}  // namespace

TFrmTotal::TFrmTotal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTotal"));
    createControls();
}

void TFrmTotal::createControls()
{
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    LayoutForm = named(new QWidget(this), "LayoutForm");
    pageLayout->addWidget(LayoutForm);
    auto* formLayout = new QVBoxLayout(LayoutForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    // Must come before the next line, because it is what creates TopToolBar.
    createToolBar(LayoutForm);
    formLayout->addWidget(TopToolBar);

    // The sheet area: the grid, and the query panel at its right.
    plSheet = named(new QWidget(LayoutForm), "plSheet");
    auto* sheetRow = new QHBoxLayout(plSheet);
    sheetRow->setContentsMargins(0, 0, 0, 0);
    sheetRow->setSpacing(0);
    frmTotalSheet = new TfrmStringGrid(plSheet);
    frmTotalSheet->setObjectName(QStringLiteral("frmTotalSheet"));
    sheetRow->addWidget(frmTotalSheet, 1);
    // Holds the panel at the right while the grid is hidden.
    sheetRow->addStretch(0);
    plFunction = new QWidget(plSheet);
    plFunction->setObjectName(QStringLiteral("plFunction"));
    plFunction->setFixedWidth(177);
    plFunction->hide();
    sheetRow->addWidget(plFunction);
    // Must run before the lookup by name at the end of this method: findChild searches below
    // plFunction, and a box it does not find is skipped without a message, leaving it with no
    // double-click clearing.
    createQueryPanel();
    formLayout->addWidget(plSheet, 1);

    createMenus();
    // The query panel's own boxes clear by the year box's handler.
    for (const char* name : {"cmbGender", "cmbEnrollType"})
        if (auto* box = plFunction->findChild<QComboBox*>(QString::fromLatin1(name)))
            new DoubleClickWatch(box, [this, box] { cmbEnrollYearDblClick(box); }, DoubleClickWatch::PassOn);
}

void TFrmTotal::createToolBar(QWidget* layoutForm)
{
    TopToolBar = named(new QFrame(layoutForm), "TopToolBar");
    TopToolBar->setFixedHeight(61);
    auto* bar = new QHBoxLayout(TopToolBar);
    bar->setContentsMargins(6, 0, 6, 0);
    bar->setSpacing(2);
    lbFormTitle = named(new QLabel(QStringLiteral("注册统计查询"), TopToolBar), "lbFormTitle");
    lbFormTitle->setFixedWidth(145);
    bar->addWidget(lbFormTitle);

    plQuery_School = totalFilterPanel(TopToolBar, "plQuery_School", "选择查询学校", new QComboBox, 160);
    plQueryGame = totalFilterPanel(TopToolBar, "plQueryGame", "选择报名赛事", new QComboBox, 200);
    // The school and game choices belong to no mode of this page.
    plQuery_School->hide();
    plQueryGame->hide();
    cmbEnrollYear = named(new QComboBox, "cmbEnrollYear");
    plEnrollYear = totalFilterPanel(TopToolBar, "plEnrollYear", "选择注册年份", cmbEnrollYear, 100);
    cmbUnit = named(new TComboEdit, "cmbUnit");
    plQuery_Unit = totalFilterPanel(TopToolBar, "plQuery_Unit", "注册单位(双击清除)", cmbUnit, 150);
    cmbUnitDeclare_Title = named(new TComboEdit, "cmbUnitDeclare_Title");
    plQuery_Unit_Declare = totalFilterPanel(TopToolBar, "plQuery_Unit_Declare", "二级申报单位", cmbUnitDeclare_Title, 150);
    cmbSport = named(new TComboEdit, "cmbSport");
    plQuery_Sport = totalFilterPanel(TopToolBar, "plQuery_Sport", "注册项目(双击清除)", cmbSport, 120);
    btnListQuery = named(new QPushButton(QStringLiteral("分类名单查询")), "btnListQuery");
    plBtnQuery = totalButtonPanel(TopToolBar, "plBtnQuery", btnListQuery);
    btnReport = named(new QPushButton(QStringLiteral("统计报表导出")), "btnReport");
    plBtnRepoort = totalButtonPanel(TopToolBar, "plBtnRepoort", btnReport);
    // The maximum width decides the stretch at this first placing: filter panels are capped, for
    // example at 100 for plEnrollYear, and get 1, while button panels keep Qt's default
    // QWIDGETSIZE_MAX and get 0.
    for (QWidget* panel : {plQuery_School, plQueryGame, plEnrollYear, plQuery_Unit, plQuery_Unit_Declare, plQuery_Sport,
                           plBtnQuery, plBtnRepoort})
        bar->addWidget(panel, panel->maximumWidth() < QWIDGETSIZE_MAX ? 1 : 0);
    bar->addStretch(1);

    plReportType = named(new QWidget(TopToolBar), "plReportType");
    auto* ticks = new QVBoxLayout(plReportType);
    ticks->setContentsMargins(4, 4, 4, 4);
    ticks->setSpacing(2);
    chkReportXls = named(new QCheckBox(QStringLiteral("报表导出EXcel/Word表"), plReportType), "chkReportXls");
    chkReportServer = named(new QCheckBox(QStringLiteral("导出平台端标准报表"), plReportType), "chkReportServer");
    ticks->addWidget(chkReportXls);
    ticks->addWidget(chkReportServer);
    bar->addWidget(plReportType);

    // No page gives the close button a handler; the main window does.
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    bar->addWidget(RectBtClose);

    // Tied to the closing of the list and not to a change of index, so setting the index in code
    // does not load the second-level units; FillQueryFilters calls the handler itself for that
    // reason.
    connect(cmbUnit, &TComboEdit::popupClosed, this, [this] { cmbUnitClosePopup(cmbUnit); });
    new DoubleClickWatch(cmbEnrollYear, [this] { cmbEnrollYearDblClick(cmbEnrollYear); });
    connect(cmbUnit, &TComboEdit::doubleClicked, this, [this] { cmbUnitDblClick(cmbUnit); });
    connect(cmbUnitDeclare_Title, &TComboEdit::doubleClicked, this,
            [this] { cmbUnitDeclare_TitleDblClick(cmbUnitDeclare_Title); });
    connect(cmbSport, &TComboEdit::doubleClicked, this, [this] { cmbSportDblClick(cmbSport); });
    connect(btnListQuery, &QPushButton::clicked, this, [this] { btnListQueryClick(btnListQuery); });
    connect(btnReport, &QPushButton::clicked, this, [this] { btnReportClick(btnReport); });
    new DoubleClickWatch(TopToolBar, [this] { TopToolBarDblClick(TopToolBar); }, DoubleClickWatch::PassOn);
}

// SetQueryMode returns early when the mode is unchanged, so the grid is cleared here: every
// opening starts with an empty grid even though the filter choices stay.
void TFrmTotal::ShowAthleteStatistics()
{
    ++OpenCount;
    SetQueryMode(1);
    frmTotalSheet->ClearGrid();
}

void TFrmTotal::SetQueryMode(int mode)
{
    // The filters load on the first opening only; later ones keep the choices.
    if (QueryMode == mode)
        return;
    QueryMode = mode;
    frmTotalSheet->hide();
    for (QWidget* panel : {plQuery_School, plQueryGame, plEnrollYear, plQuery_Sport, plQuery_Unit, plQuery_Unit_Declare,
                           plFunction})
        panel->hide();
    // Another mode value leaves all the filter panels hidden and the title as it was.
    if (mode == 1) {
        plEnrollYear->show();
        plQuery_Sport->show();
        plQuery_Unit->show();
        // Governs visibility alone: for other values of userflag the box is still filled and
        // cleared together with the unit box.
        plQuery_Unit_Declare->setVisible(DM->Login.userflag == 20);
        lbFormTitle->setText(QStringLiteral("运动员注册统计查询"));
    }
    FillQueryFilters();
    // Left to right after the title in this order, whatever the form had.
    auto* bar = static_cast<QHBoxLayout*>(TopToolBar->layout());
    // Hidden panels keep their place in the layout and count as well. With the title at index 0,
    // the eight panels go to 1 through 8, and the stretch, ticks and close button stay behind
    // them.
    int at = bar->indexOf(lbFormTitle) + 1;
    for (QWidget* panel : {plQuery_School, plQueryGame, plEnrollYear, plQuery_Unit, plQuery_Unit_Declare, plQuery_Sport,
                           plBtnQuery, plBtnRepoort}) {
        bar->removeWidget(panel);
        bar->insertWidget(at++, panel);
    }
}

void TFrmTotal::FillQueryFilters()
{
    cmbEnrollYear->clear();
    cmbEnrollYear->setCurrentIndex(-1);
    // Emptied before the requests go out, so a list that gets no reply ends up empty and does not
    // show entries of an earlier load.
    for (QComboBox* box : {static_cast<QComboBox*>(cmbUnit), static_cast<QComboBox*>(cmbUnitDeclare_Title),
                           static_cast<QComboBox*>(cmbSport)})
        clearTotalComboEdit(box);

    // Takes the newest 20 years of the user's own organisation. The statement has no quotes round
    // %1, so the value has to pass through QuotedSql before it is joined in.
    DM->FillComboFromSql(cmbEnrollYear, QStringLiteral("EnrollYear"),
                         QStringLiteral("select top 20 EnrollYear from Info_EnrollPara where orgid=%1 "
                                        "order by EnrollYear desc")
                             .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid)),
                         false);
    // QComboBox selects its first entry when items arrive in an empty box; this undoes that, so no
    // year counts as chosen until the user picks one.
    cmbEnrollYear->setCurrentIndex(-1);

    // Both lists come from the same interface and differ in functitle and in the reply column that
    // supplies the entries. A null reply skips the filling, and the box is left with no choice
    // either way.
    auto fill = [](TComboEdit* box, const char* functitle, const char* column) {
        JsonValue request = totalListRequest(functitle);
        request.add("gameid", "0");
        request.add("athletetype", "-3");
        if (const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request))
            TDM::FillComboEditFromArray(box, QString::fromLatin1(column), DM->ResultRows(reply), false);
        box->setCurrentIndex(-1);
    };
    fill(cmbUnit, "delegationlist", "delegationname");
    fill(cmbSport, "sportlist", "sportname");

    // A user with one unit finds it chosen, its second-level units listed.
    if (cmbUnit->count() == 1) {
        // A single entry gets index 0, and the direct handler call then sends its name in a
        // citylist request. With no entries or with two or more, nothing is chosen and no such
        // request is sent.
        cmbUnit->setCurrentIndex(0);
        cmbUnitClosePopup(cmbUnit);
    } else {
        cmbUnit->setCurrentIndex(-1);
    }
}

// Rebuilds the second-level list for the chosen unit. With no unit chosen it empties that list and
// sends nothing, so units of an earlier choice cannot stay on offer.
void TFrmTotal::cmbUnitClosePopup(QObject* /*Sender*/)
{
    if (cmbUnit->currentIndex() < 0) {
        cmbUnitDeclare_Title->clear();
        cmbUnitDeclare_Title->setCurrentIndex(-1);
        return;
    }
    JsonValue request = totalListRequest("citylist");
    // Sends the text of the chosen entry, not the edit text, which may have been typed over.
    request.add("unit", cmbUnit->itemText(cmbUnit->currentIndex()));
    // No reply keeps the earlier entries.
    if (const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request))
        TDM::FillComboEditFromArray(cmbUnitDeclare_Title, QStringLiteral("unitname"), DM->ResultRows(reply), false);
    // The earlier second-level choice is dropped on every run, even when the same unit was picked
    // again or no reply came.
    cmbUnitDeclare_Title->setCurrentIndex(-1);
}

// Serves the year box and the query panel's cmbGender and cmbEnrollType, so it works on the Sender
// it is given; an object that is not a combo box is ignored.
void TFrmTotal::cmbEnrollYearDblClick(QObject* Sender)
{
    if (auto* box = qobject_cast<QComboBox*>(Sender))
        box->setCurrentIndex(-1);
}

void TFrmTotal::cmbUnitDblClick(QObject* /*Sender*/)
{
    // The second-level box keeps its entries and choice.
    cmbUnit->setCurrentIndex(-1);
    cmbUnit->setEditText(QString());
}

void TFrmTotal::cmbUnitDeclare_TitleDblClick(QObject* /*Sender*/)
{
    cmbUnitDeclare_Title->setCurrentIndex(-1);
    cmbUnitDeclare_Title->setEditText(QString());
}

void TFrmTotal::cmbSportDblClick(QObject* /*Sender*/)
{
    cmbSport->setCurrentIndex(-1);
    cmbSport->setEditText(QString());
}

// Does nothing outside mode 1. The offset is turned into screen coordinates: with the button's
// corner at 300,100 the menu is asked for at 340,120. popup() returns at once and does not wait
// for a choice.
void TFrmTotal::btnListQueryClick(QObject* /*Sender*/)
{
    // The point the containers' offsets add up to, plus the menu's own offset.
    if (QueryMode == 1)
        pmList_Athlete_Enroll->popup(btnListQuery->mapToGlobal(QPoint(40, 20)));
}

void TFrmTotal::btnReportClick(QObject* /*Sender*/)
{
    if (QueryMode == 1)
        pmReport_Athlete_Enroll->popup(btnReport->mapToGlobal(QPoint(40, 20)));
}

void TFrmTotal::TopToolBarDblClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    // Opens the panel for userflag 22 with a userpower of 9 or more; a userpower of 8 stops here.
    // The last test ignores a double click while the panel is open, which would otherwise wipe the
    // date and gender already entered.
    if (login.userflag != 22 || login.userpower < 9 || !plFunction->isHidden())
        return;
    plFunction->show();
    // From here on the panel is put back to its starting state, so nothing from an earlier opening
    // shows: progress at 0 of 1000 and hidden, no counts, no start date and no gender.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    lbCounts->hide();
    SettingListReady = false;
    edtStartDate->clearDate();
    cmbGender->setCurrentIndex(-1);
    btnFuncClose->show();
    lbCounts->clear();
    DropIsWorkbook = 0;
    btnSetBonage->hide();
}
