// The athlete page's print button, its four report menus and the papers of
// the athlete shown, printed by report number; the report-sheet tab.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "ItemListView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using ReportClick = void (TFrmAthlete::*)(QObject*);

// One item of a report menu: a row of dashes when it has no handler and no tag.
struct ReportMenuItem {
    // Object name of the action and also the key by which fillReportMenu finds an action made
    // earlier, so it must be unique within its menu.
    const char* name;
    // Used only when the action is created here; an action found by name keeps the text it already
    // has.
    const char* text;
    int tag;  // the paper's report number, 0 for none
    ReportClick handler;
};

const char* const kDashes31 = "-------------------------------";
const char* const kDashes33 = "---------------------------------";

// The items in order; a named item made before (the six papers) is moved here.
void fillReportMenu(TFrmAthlete* page, QMenu* menu, std::initializer_list<ReportMenuItem> items)
{
    for (const ReportMenuItem& i : items) {
        // Only direct children of this menu are searched, so the six papers are found in
        // pmReport_School alone. The same paper in another menu is a separate action with its own
        // name.
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(i.name), Qt::FindDirectChildrenOnly);
        if (!a) {
            a = new QAction(QString::fromUtf8(i.text), menu);
            a->setObjectName(QString::fromLatin1(i.name));
        }
        // Being a child of the menu does not make an action visible in it; this call does, and it
        // also puts the item at the end, so the list order becomes the menu order.
        menu->addAction(a);
        // Without a tag the data stays unset, which itemReportNumber reads as 0.
        if (i.tag)
            a->setData(i.tag);
        if (!i.handler) {
            // A divider: nothing to choose.
            a->setEnabled(false);
            continue;
        }
        // Copied because the lambda runs on a later click, when the list that i refers to is gone.
        // With page as the context object, the connection ends when the page is destroyed.
        const ReportClick handler = i.handler;
        QObject::connect(a, &QAction::triggered, page, [page, a, handler] { (page->*handler)(a); });
    }
}

// The report number of the clicked item; 0 when the call came from no item.
int itemReportNumber(QObject* sender)
{
    // The cast gives null both for a null sender and for an object that is not an action, so
    // either one yields 0.
    const auto* item = qobject_cast<const QAction*>(sender);
    return item ? item->data().toInt() : 0;
}

void showAthletePaper(const TFrmAthlete& page, int number)
{
    // Tested before the athlete check, so a call without a report number ends silently instead of
    // asking the user to choose an athlete.
    if (number == 0)
        return;
    // A paper of nobody would leave the user waiting for nothing.
    if (!page.ReportAthleteShown())
        return;
    // The paper is requested for the organisation of the login, not for the school of the page.
    DM->ShowAthleteCoachReport(number, DM->Login.orgid, page.CurrentAthlete.athleteid);
}

}  // namespace

// Fills the menus, wires their clicks and adds the report tab. The other three report menus,
// pmTeamManage, btnReport and TabControl1 are used here without being created, so they must exist
// already. It is meant to run once: a second run would add another tab and connect the clicks
// again.
void TFrmAthlete::createReportMenus()
{
    using T = TFrmAthlete;
    pmReport_Gun = new QMenu(this);
    pmReport_Gun->setObjectName(QStringLiteral("pmReport_Gun"));

    // The six papers the record display shows and hides by name.
    auto paper = [this](QAction** item, const char* name, const char* text) {
        *item = new QAction(QString::fromUtf8(text), pmReport_School);
        (*item)->setObjectName(QString::fromLatin1(name));
    };
    // These must be created before pmReport_School is filled, because fillReportMenu looks them up
    // by name. Otherwise it would make new actions, and the member pointers would refer to ones
    // that are not in the menu.
    paper(&mAthleteInfo_School, "mAthleteInfo_School", "体校运动员资料表");
    paper(&mAthleteInfo_School_Approve, "mAthleteInfo_School_Approve", "体校运动员进队离队审批表");
    paper(&mAthleteInfo, "mAthleteInfo", "当前运动员注册登记表");
    paper(&mAthleteLog, "mAthleteLog", "当前运动员资料档案");
    paper(&mAthleteEntry, "mAthleteEntry", "当前运动员参赛报名记录");
    paper(&mAthleteResult, "mAthleteResult", "当前运动员参赛成绩记录");

    // The tag, not the handler, decides which paper is printed: MenuItem8 carries 160,
    // mAthleteInfoClick reads it from the action and passes it to showAthletePaper. Items with tag
    // 0 have handlers that need no report number.
    fillReportMenu(this, pmReport,
                   {{"MenuItem8", "当前运动员注册登记表", 160, &T::mAthleteInfoClick},
                    {"MenuItem9", kDashes31, 0, nullptr},
                    {"MenuItem10", "当前运动员注册档案", 161, &T::mAthleteLogClick},
                    {"MenuItem11", "当前运动员参赛报名记录", 162, &T::mAthleteEntryClick},
                    {"MenuItem12", "当前运动员参赛成绩记录", 163, &T::mAthleteResultClick},
                    {"MenuItem18", kDashes31, 0, nullptr},
                    {"MenuItem20", "首次注册申报汇总表", 0, &T::mDeclareList_NewClick},
                    {"MenuItem21", "年度确认申报汇总表", 0, &T::mDeclareList_ConfirmClick},
                    {"MenuItem19", kDashes31, 0, nullptr},
                    {"mProtocol", "下载注册协议模版", 0, &T::mProtocolClick}});
    // The first three items and the three after the divider reuse the actions made above; here
    // they get their report number, handler and place.
    fillReportMenu(this, pmReport_School,
                   {{"mAthleteInfo_School", "体校运动员资料表", 165, &T::mAthleteInfo_SchoolClick},
                    {"mAthleteInfo_School_Approve", "体校运动员进队离队审批表", 166,
                     &T::mAthleteInfo_School_ApproveClick},
                    {"mAthleteInfo", "当前运动员注册登记表", 160, &T::mAthleteInfoClick},
                    {"MenuItem4", kDashes31, 0, nullptr},
                    {"mAthleteLog", "当前运动员资料档案", 161, &T::mAthleteLogClick},
                    {"mAthleteEntry", "当前运动员参赛报名记录", 162, &T::mAthleteEntryClick},
                    {"mAthleteResult", "当前运动员参赛成绩记录", 163, &T::mAthleteResultClick},
                    {"mAthlete_Test", "个人身体机能测试查询", 0, &T::mAthlete_TestClick},
                    {"mAthlete_Culture", "个人文化课成绩查询", 0, &T::mAthlete_CultureClick},
                    {"mAthlete_GameList", "个人参赛成绩数据查询", 0, &T::mAthlete_GameListClick},
                    {"mAthlete_Outline", "个人大纲考核记录查询", 0, &T::mAthlete_OutlineClick},
                    {"mAthlete_Level", "运动员等级评定记录表", 0, &T::mAthlete_LevelClick},
                    {"MenuItem5", kDashes31, 0, nullptr},
                    {"mAthleteList", "列表中运动员资料清单", 0, &T::mAthleteListClick},
                    {"MenuItem29", kDashes33, 0, nullptr},
                    {"mGameResult_Certify", "运动员成绩证明", 0, &T::mAthleteGameResultClick}});
    // Some items share handlers with the school menu under other names. MenuItem47 has no number
    // because mAthlete_GameListClick builds its own table instead of printing paper 163.
    fillReportMenu(this, pmReport_Training,
                   {{"MenuItem39", "该运动员基本信息表", 165, &T::mAthleteInfo_SchoolClick},
                    {"MenuItem40", "该运动员进队离队审批表", 166, &T::mAthleteInfo_School_ApproveClick},
                    {"MenuItem44", kDashes31, 0, nullptr},
                    {"MenuItem45", "该运动员资料档案", 161, &T::mAthleteLogClick},
                    {"MenuItem47", "该运动员参赛成绩记录", 0, &T::mAthlete_GameListClick},
                    {"MenuItem52", "该运动员等级申报记录表", 0, &T::MenuItem52Click},
                    {"MenuItem57", kDashes33, 0, nullptr},
                    {"mAthleteResult_Cert", "该运动员成绩证明", 0, &T::mAthleteGameResultClick},
                    {"MenuItem53", kDashes31, 0, nullptr},
                    {"MenuItem54", "列表中运动员资料清单", 0, &T::MenuItem54Click}});
    // MenuItem41 and MenuItem42 are looked up by these names in pmReport_GunPopup, so a rename
    // must be made in both places.
    fillReportMenu(this, pmReport_Gun,
                   {{"MenuItem36", "当前运动员注册登记表", 160, &T::mAthleteInfoClick},
                    {"MenuItem37", kDashes31, 0, nullptr},
                    {"MenuItem38", "当前运动员资料档案", 161, &T::mAthleteLogClick},
                    {"MenuItem41", kDashes31, 0, nullptr},
                    {"MenuItem42", "列表中运动员资料清单", 0, &T::mAthleteListClick}});
    // aboutToShow fires before each display, so the visibility follows the athlete type the page
    // has at that moment.
    connect(pmReport_Gun, &QMenu::aboutToShow, this, [this] { pmReport_GunPopup(pmReport_Gun); });
    // The team menu offers the certificate too.
    if (QAction* cert = pmTeamManage->findChild<QAction*>(QStringLiteral("mResultCert")))
        connect(cert, &QAction::triggered, this, [this, cert] { mAthleteGameResultClick(cert); });
    connect(btnReport, &QPushButton::clicked, this, [this] { btnReportClick(btnReport); });

    // The report-sheet tab: a grid the page keeps and a close button back to the record.
    tabReport = new QWidget;
    tabReport->setObjectName(QStringLiteral("tabReport"));
    TabControl1->addTab(tabReport, QStringLiteral("报表"));
    auto* sheet = new QVBoxLayout(tabReport);
    plFunction = new QWidget(tabReport);
    plFunction->setObjectName(QStringLiteral("plFunction"));
    auto* bar = new QHBoxLayout(plFunction);
    bar->setContentsMargins(0, 0, 0, 0);
    btnReturn = new QPushButton(QStringLiteral("关闭"), plFunction);
    btnReturn->setObjectName(QStringLiteral("btnReturn"));
    // The stretch takes the spare width and pushes the close button to the right edge.
    bar->addStretch(1);
    bar->addWidget(btnReturn);
    sheet->addWidget(plFunction);
    frmReportSheet = new TfrmStringGrid(tabReport);
    frmReportSheet->setObjectName(QStringLiteral("frmReportSheet"));
    // The stretch factor of 1 gives the grid the spare height, leaving the button bar at its
    // natural size.
    sheet->addWidget(frmReportSheet, 1);
    connect(btnReturn, &QPushButton::clicked, this, [this] { btnReturnClick(btnReturn); });
}

// Chooses the menu by the first test that matches, so the order is the rule. The function codes
// win over everything else: with code 9 the result is pmReport even when orgfunctype is 6.
QMenu* TFrmAthlete::ReportMenuOfPage() const
{
    const LoginRecord& login = DM->Login;
    switch (PageFunctionCode) {
    case 1: case 11: case 12: case 10: case 20:  // declaring
    case 2: case 13: case 14: case 9: case 16: case 17:  // reviewing
        return pmReport;
    default:
        break;
    }
    // A school coach in the same view falls through to the tests below and may get the training or
    // school menu.
    if (!login.isschoolcoach && PageViewKind == 1)
        return pmReport;
    if (login.orgfunctype == 6)
        return pmReport_Training;
    // This looks at the athlete shown, not at the page. A type 12 athlete in view kind 5 therefore
    // gets pmReport_School and never reaches the next test.
    if (CurrentAthlete.athletetype == 12)
        return pmReport_School;
    if (PageViewKind == 5)
        return pmReport_Gun;
    return pmReport;
}

void TFrmAthlete::pmReport_GunPopup(QObject* /*Sender*/)
{
    // The report library's athlete list holds the youth register's kinds only.
    const bool covered = PageAthleteType >= 11 && PageAthleteType <= 13;
    // The divider and the list item below it are hidden together, so no loose row of dashes stays
    // at the end of the menu. Types 11, 12 and 13 show them; type 14 hides both.
    for (const char* name : {"MenuItem41", "MenuItem42"})
        if (QAction* a = pmReport_Gun->findChild<QAction*>(QString::fromLatin1(name)))
            a->setVisible(covered);
}

void TFrmAthlete::btnReportClick(QObject* /*Sender*/)
{
    // popup expects screen coordinates, hence the mapping of a point inside the button. It returns
    // at once, and the choice arrives later through the action's triggered signal.
    ReportMenuOfPage()->popup(btnReport->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::mAthleteInfoClick(QObject* Sender)
{
    // The number was stored in the action by fillReportMenu, 160 in each menu that offers this
    // paper. A sender that is no action gives 0 and nothing is printed.
    showAthletePaper(*this, itemReportNumber(Sender));
}

void TFrmAthlete::mAthleteLogClick(QObject* Sender)
{
    int number = itemReportNumber(Sender);
    // The extended archive for the highest powers.
    if (number == 161 && DM->Login.userpower > 9)
        number = 164;
    showAthletePaper(*this, number);
}

void TFrmAthlete::mAthleteEntryClick(QObject* Sender)
{
    showAthletePaper(*this, itemReportNumber(Sender));
}

void TFrmAthlete::mAthleteResultClick(QObject* Sender)
{
    showAthletePaper(*this, itemReportNumber(Sender));
}

void TFrmAthlete::mAthleteInfo_SchoolClick(QObject* Sender)
{
    // Also serves MenuItem39 of the training menu, which carries the same number 165.
    showAthletePaper(*this, itemReportNumber(Sender));
}

void TFrmAthlete::mAthleteInfo_School_ApproveClick(QObject* Sender)
{
    showAthletePaper(*this, itemReportNumber(Sender));
}

void TFrmAthlete::btnReturnClick(QObject* /*Sender*/)
{
    // Returns to the record by running the list's own click handler for the current row, instead
    // of switching the tab here.
    ListAthletesItemClick(btnReturn, ListAthletes->currentItem());
}
