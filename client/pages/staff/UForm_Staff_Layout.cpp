// The staff page laid out by function mode: groups of the record panel, query
// panels, user types, review boxes, title, statistics button, photo titles.
#include "UForm_Staff.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "ItemListView.h"
#include "PhotoColumn.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Lays the staff page out for the current FunctionMode, the given staff type and the logged-in
// user. ConfigureStaffPage first hides the groups and query panels, then shows what the mode
// needs, and sets the title and photo titles last. StackStaffGroups stores the chosen groups in
// StackedGroups, which StackShownGroups later reads to place them one below another. The linked
// lists take their position from that stack, and Layout_InfoResize stretches two of them when the
// record area changes. Heights and column widths must therefore be set before anything is stacked
// or balanced.
struct UserType {
    const char* text;
    int code;
};

// Gives the user types a login may choose from, in combo order. Role 22 depends on the
// organisation type: 7 yields the codes 22, 20, 24, 34, 30, 23, 27, 29, while 8 yields only 22,
// 28, 29. A role without a case gets an empty list and so an empty combo.
QList<UserType> userTypesOf(int role, int orgType)
{
    switch (role) {
    case 22: {
        QList<UserType> types{{"机构管理用户", 22}};
        if (orgType < 8)
            types += QList<UserType>{{"申报单位用户", 20}, {"参赛单位用户", 24}, {"二级申报用户", 34},
                                     {"体校管理用户", 30}, {"教练用户", 23},     {"注册裁判用户", 27}};
        else
            types += {"赛事裁判用户", 28};
        types += {"家长用户", 29};
        return types;
    }
    // Captions vary with the role while the code stays the same: 30 reads "辖区体校用户" here and
    // "体校管理用户" for role 30. Compare codes, not texts.
    case 20:
        return {{"申报单位用户", 20}, {"二级申报用户", 34}, {"教练用户", 23}, {"注册裁判用户", 27}, {"辖区体校用户", 30}};
    case 24:
        return {{"参赛单位用户", 24}};
    case 34:
        return {{"二级申报用户", 34}};
    case 30:
        return {{"体校管理用户", 30}, {"本校教练用户", 23}};
    default:
        return {};
    }
}

}  // namespace

// Can run again on the same page with another mode, so it starts from a hidden state and the
// branches mostly have to show things. The first parameter is ignored; the mode comes from
// FunctionMode.
void TFrmStaff::ConfigureStaffPage(int /*UserClass*/, int StaffType)
{
    const LoginRecord& login = DM->Login;
    const int mode = FunctionMode;

    // 1. Reset: the emptied list has no count to show.
    {
        // The inner braces end the fill before the search and the count label are cleared.
        TItemListView::Fill fill(ListAthletes);
    }
    ListAthletes->clearSearch();
    lbAthleteCounts->clear();
    for (QWidget* g : {Layout_Judge, Layout_CoachType, Layout_CoachClass, Layout_UserPass, Layout_Coach, Layout_Status,
                       Layout_Impower, Layout_UnitDeclare})
        g->hide();
    // plbtnQuery stays hidden while its panels are switched and comes back in step 8.
    for (QWidget* p : {plbtnQuery, plQuery_Sport, plQuery_Other, plQuery_School, plQuery_ApproveType, plUserType,
                       plBtnRepoort})
        p->hide();
    plQuery_Unit->show();
    for (QWidget* w : {static_cast<QWidget*>(plStaffSports), plUnitDeclare, plStaffGames, plStaffAthlete,
                       static_cast<QWidget*>(lbNation2), static_cast<QWidget*>(cmbNation2)})
        w->hide();

    // 2. Review modes, the add button, the columns.
    if (mode == 7 || mode == 8) {
        // The three boxes are set together, so a review opens on the records still to be handled,
        // whatever filter was used before.
        chkOnlyFail->setChecked(false);
        chkOnlyOK->setChecked(false);
        chkOnlyToDo->setChecked(true);
        plQuery_ApproveType->show();
    }
    btnAddStaff->setVisible(CanAdd);
    plLeft_Coach->hide();
    plImage->show();
    lbInfoStatus->hide();
    lbInfoStatus->setFixedWidth(140);

    // 3. Column widths.
    if (WideLayout) {
        plLeft->setFixedWidth(300);
        plImage->setFixedWidth(400);
        imgPhoto->setFixedHeight(300);
    } else {
        plLeft->setFixedWidth(280);
        plImage->setFixedWidth(300);
        // Has to follow the two fixed widths above, because it subtracts from the widths it finds.
        BalanceStaffColumns();
    }

    // 4. The record panel emptied.
    ClearStaffPanel();
    cmbUserPower->hide();
    // No power is selected by default; the account modes below show the combo again and select the
    // first entry.
    cmbUserPower->setCurrentIndex(-1);

    // 5. The groups of the mode.
    const bool coachModes = mode == 1 || mode == 7;
    const bool judgeModes = mode == 2 || mode == 8 || mode == 23;
    const bool accountModes = mode == 0 || mode == 9;
    if (coachModes || judgeModes || mode == 3 || mode == 10) {
        const bool coachFields = coachModes || mode == 3;
        // The duty field is shown wherever the judge layout is not.
        showFieldPair(lbDuty_Staff, edtDuty_Staff, !judgeModes);
        showFieldPair(lbUnitTime, edtUnitTime, coachFields);
        showFieldPair(lbDutyTime, edtDutyTime, coachFields);
        showFieldPair(lbPostCode, edtPostcode_Staff, coachFields);
        showFieldPair(lbDutyType, cmbDutyType, mode == 3);
        showFieldPair(lbDutyLevel, cmbDutyLevel, mode == 3);
        showFieldPair(lbNation2, cmbNation2, judgeModes);
        // Set before the stack is built, since StackShownGroups starts right below this group. The
        // last value, 262, is for mode 10.
        Layout_Base->setFixedHeight(coachModes ? 290 : judgeModes ? 234 : mode == 3 ? 316 : 262);
        if (coachModes) {
            StackStaffGroups({Layout_CoachType, Layout_Coach, Layout_Status});
        } else if (judgeModes) {
            lbCoachClass->setText(QStringLiteral("裁判等级"));
            StackStaffGroups({Layout_CoachClass, Layout_Judge, Layout_Status});
        } else if (mode == 3) {
            // The judge branch writes its own caption on this same label, so both branches must
            // set the text.
            lbCoachClass->setText(QStringLiteral("教练类别"));
            StackStaffGroups({Layout_CoachClass, Layout_Coach, Layout_Status});
        } else {
            StackStaffGroups({Layout_UnitDeclare, Layout_Status});
        }
        if (mode != 10)
            for (QWidget* w : {static_cast<QWidget*>(lbGraduateTime), static_cast<QWidget*>(edtGraduateTime),
                               static_cast<QWidget*>(lbTeacherAge), static_cast<QWidget*>(edtTeacherAge),
                               static_cast<QWidget*>(lbProfessional), static_cast<QWidget*>(cmbProfessional),
                               static_cast<QWidget*>(lbProfessionalTime), static_cast<QWidget*>(edtProfessionalTime),
                               static_cast<QWidget*>(lbEmail), static_cast<QWidget*>(edtEmail),
                               static_cast<QWidget*>(lbRemark), static_cast<QWidget*>(edtRemark)})
                w->setVisible(coachFields);
        plQuery_Unit->setVisible(mode != 3);
        plQuery_Sport->show();
        plQuery_Sport->setFixedWidth(260);
        for (QWidget* w : {static_cast<QWidget*>(lbSport), static_cast<QWidget*>(cmbSport),
                           static_cast<QWidget*>(cmbSport_Staff), static_cast<QWidget*>(lbSport_Staff)})
            w->show();
        plQuery_School->setVisible(mode == 3 && (login.userflag == 22 || login.userflag == 20));
        chkIsForeign->show();
        if (coachModes) {
            plBtnRepoort->show();
            btnReportTotal->setText(QStringLiteral("教练统计报表"));
        } else if (mode == 2 || mode == 8) {
            // Mode 23 counts as a judge mode above but gets no report panel; modes 3 and 10 get
            // none either.
            plBtnRepoort->show();
            btnReportTotal->setText(QStringLiteral("裁判统计报表"));
        }
        if (mode == 23) {
            TabStaffInfo->setCurrentWidget(tbResume_Judge);
            // At access level 4 the resume can be read but not changed through these buttons.
            for (QPushButton* b : {btnAdd_Judge, btnDelete_Judge, btnSave_Judge})
                b->setVisible(AccessLevel != 4);
            ClearJudgeResumeEntry();
            btnBackJudgeResume->setEnabled(false);
        } else if (mode == 2 || mode == 8) {
            // Undoes the disabling done by mode 23, in case the page was shown in that mode
            // before.
            btnBackJudgeResume->setEnabled(true);
        }
    } else if (accountModes) {
        cmbUserPower->show();
        cmbUserPower->setCurrentIndex(0);
        plUserType->show();
        plQuery_Other->show();
        cmbUserType->clear();
        // Emptied and filled together with the combo, so entry i here is the code of combo item i.
        UserTypeCodeList.clear();
        for (const UserType& t : userTypesOf(login.userflag, login.orgtype)) {
            cmbUserType->addItem(QString::fromUtf8(t.text));
            UserTypeCodeList << QString::number(t.code);
        }
        cmbUserType->setCurrentIndex(-1);
        if (mode == 0) {
            chkOnlyFail->setChecked(false);
            // Staff type -40 opens the accounts still to be handled, any other type the approved
            // ones. Mode 9 skips this block, so its filter panel stays hidden.
            chkOnlyToDo->setChecked(StaffType == -40);
            chkOnlyOK->setChecked(StaffType != -40);
            plQuery_ApproveType->show();
        }
        // An account's duty is read and written here too, whatever the last layout hid.
        showFieldPair(lbDuty_Staff, edtDuty_Staff, true);
        for (auto [l, f] : {std::pair<QWidget*, QWidget*>{lbUnitTime, edtUnitTime}, {lbDutyTime, edtDutyTime},
                            {lbPostCode, edtPostcode_Staff}, {lbDutyType, cmbDutyType}, {lbDutyLevel, cmbDutyLevel}})
            showFieldPair(l, f, false);
        Layout_Base->setFixedHeight(262);
        // The sport field needs staff type 24 and a power of at least 9; 8 is not enough.
        const bool unitSport = StaffType == 24 && login.userpower > 8;
        showFieldPair(lbSport_Staff, cmbSport_Staff, unitSport);
        lbSport->hide();
        cmbSport->hide();
        plQuery_Sport->show();
        plQuery_Sport->setFixedWidth(180);
        StackStaffGroups({Layout_UnitDeclare, Layout_UserPass, Layout_Impower, Layout_Status});
        edtStartTime_Impower->setEnabled(false);
        edtEndTime_Impower->setEnabled(false);
        const bool linked = (login.userflag == 22 || login.userflag == 20 || login.userflag == 30) && login.userpower > 8;
        // Read after StackStaffGroups, so the panels placed below line up with plStaffSports where
        // it now stands.
        const int top = plStaffSports->y();
        const bool sports = linked && login.orgfunctype != 10;
        if (sports)
            plStaffSports->show();
        if (linked && StaffType == 24 && login.orgfunctype != 10 && login.orgfunctype != 6) {
            if (sports)
                plUnitDeclare->move(plStaffSports->x() + plStaffSports->width() + 4, top);
            else
                plUnitDeclare->move(1, top);
            plUnitDeclare->show();
        } else {
            // Placed for every session: a record shown later may offer them.
            plStaffGames->move(plStaffSports->x() + plStaffSports->width() + 4, top);
            // Builds on the games panel moved just above. With sports at x 1 and 200 wide, games
            // start at 205; if games are 150 wide, this panel starts at 359.
            plUnitDeclare->move(plStaffGames->x() + plStaffGames->width() + 4, top);
            // Shares the place of the games panel. ShowStaffLinks shows games for types 22 and 27
            // and athletes for 23 and 29, so the two never overlap there.
            plStaffAthlete->move(plStaffSports->x() + plStaffSports->width() + 4, top);
        }
        plQuery_Unit->show();
        chkIsForeign->hide();
        plBtnRepoort->show();
        btnReportTotal->setText(QStringLiteral("操作统计报表"));
    }
    // The judges' report menu is the list's context menu in mode 23 only.
    ListAthletes->setContextMenuPolicy(mode == 23 ? Qt::CustomContextMenu : Qt::NoContextMenu);

    // 6. The capture panel.
    plPhoto->hide();

    // 7. Title.
    QString title = QStringLiteral("人员资料管理");
    switch (mode) {
    case 1: title = QStringLiteral("教练员注册管理"); break;
    case 2: title = QStringLiteral("裁判员注册管理"); break;
    case 7: title = QStringLiteral("教练员注册审核"); break;
    case 8: title = QStringLiteral("裁判员注册审核"); break;
    case 23: title = QStringLiteral("裁判员执裁简历管理"); break;
    case 10: title = QStringLiteral("参赛工作人员名单管理"); break;
    case 3:
    case 0:
    case 9: {
        // The first match wins: the user's own school, then a selected school, then the general
        // titles. A school coach with an empty school name falls through to the next test.
        const bool schoolCoach = login.isschoolcoach && !login.schoolname.isEmpty();
        if (schoolCoach)
            title = login.schoolname + (mode == 3 ? QStringLiteral("教练员资料管理") : QStringLiteral("用户资料管理"));
        else if (!SchoolId.isEmpty())
            title = SchoolName + (mode == 3 ? QStringLiteral("教练员资料查询") : QStringLiteral("用户资料查询"));
        else if (mode == 3)
            title = QStringLiteral("体校教练员资料管理");
        else
            title = StaffType == 24   ? QStringLiteral("参赛单位用户管理")
                : StaffType == 30 ? QStringLiteral("体校管理用户资料管理")
                                  : QStringLiteral("用户资料管理");
        break;
    }
    default: break;
    }
    lbFormTitle->setText(title);

    // 8. The query bar: its panels stand in the bar's own order.
    plbtnQuery->show();

    // 9. Photo titles of the staff type.
    if (StaffType == 0) {
        TPhotoKinds::Empty(cmbPhotoTitles, PhotoIdList, PhotoWidthList, PhotoHeightList);
    } else if (StaffType != PhotoTitleStaffType) {
        // Asked only when the staff type differs from the one last loaded.
        const JsonValue* reply = DM->PhotoTitleList(StaffType);
        QString message;
        const JsonValue* rows = reply ? DM->ResultRowsMsg(reply, message) : nullptr;
        TPhotoKinds::Fill(cmbPhotoTitles, PhotoIdList, PhotoWidthList, PhotoHeightList, rows);
        // Remembered only when a reply came, so a failed call is tried again the next time the
        // page is configured.
        if (reply)
            PhotoTitleStaffType = StaffType;
    }
    cmbPhotoTitles->setCurrentIndex(-1);
}

void TFrmStaff::StackStaffGroups(const QList<QWidget*>& groups)
{
    // Kept as a member because StackShownGroups takes both the groups and their order from here.
    StackedGroups = groups;
    for (QWidget* g : groups)
        g->show();
    // The groups take their folded or two-column heights before they stack.
    FitRecordToColumn(true);
}

// Places each group 1 pixel below the one before. With the base group at y 0 and 290 high, the
// first group goes to 291; if that is 100 high, the next goes to 392.
void TFrmStaff::StackShownGroups()
{
    const QList<QWidget*>& groups = StackedGroups;
    int top = Layout_Base->y() + Layout_Base->height() + 1;
    for (QWidget* g : groups) {
        g->move(g->x(), top);
        top += g->height() + 1;
    }
    // The linked lists stand below the status group.
    const int height = plCoach_Info->height() - top - 30;
    // The lists take what is left of the panel, but at least 60. In a panel 800 high, a top of 600
    // leaves 170, while a top of 720 would leave 50 and is raised to 60.
    for (QWidget* p : {plStaffSports, plUnitDeclare, plStaffGames, plStaffAthlete}) {
        p->move(p->x(), top);
        p->resize(p->width(), qMax(60, height));
    }
}

// Narrows the side columns when the middle one is under 460. At 400, d is 30: the left column goes
// from 280 to 260 and the image column from 300 to 260, which frees the missing 60. Each call
// shrinks the widths it finds, so they must be reset beforehand.
void TFrmStaff::BalanceStaffColumns()
{
    const int width = plInfo->width();
    if (width >= 460)
        return;
    const int d = (460 - width) / 2;
    plLeft->setFixedWidth(plLeft->width() - d + 10);
    plImage->setFixedWidth(plImage->width() - d - 10);
}

void TFrmStaff::Layout_InfoResize(QObject* /*Sender*/)
{
    // Never shorter than the folded groups of a narrow column need.
    plCoach_Info->resize(plCoach_Info->width(),
                         std::max(RecordAreaHeight(Layout_Info->height(), plFunc_Athlete->height(), 800),
                                  RecordContentBottom));
    // The parent follows the panel's new height, so the panel's lower edge is also the parent's.
    plCoach_Info->parentWidget()->setFixedHeight(plCoach_Info->y() + plCoach_Info->height());
    // Uses the height set above, so it must come after the resize. In a panel 800 high with the
    // lists at y 500, they become 296 high.
    const int lists = plCoach_Info->height() - plStaffSports->y() - 4;
    plStaffSports->resize(plStaffSports->width(), lists);
    plUnitDeclare->resize(plUnitDeclare->width(), lists);
}
