// The record panel's commands: which the user's role, the page's function
// and the record's state and rights offer, placed in the command row.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kButtonWidth = 88;

}  // namespace

bool TFrmAthlete::levelOf(int power, std::initializer_list<int> levels, int orAbove)
{
    for (int l : levels)
        if (power == l)
            return true;
    return power >= orAbove;
}

void TFrmAthlete::createCommandRow()
{
    auto* row = plFunc_Athlete->layout();
    auto button = [this](QWidget* parent, const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // Save, delete and discard stand beside the add command.
    auto* top = static_cast<QBoxLayout*>(row->itemAt(0)->layout());
    btnAddAthlete->setText(QStringLiteral("添加运动员"));
    btnSave_Athlete = button(plFunc_Athlete, "btnSave_Athlete", "保存资料");
    btnDeleteAthlete = button(plFunc_Athlete, "btnDeleteAthlete", "删除资料");
    btnClose = button(plFunc_Athlete, "btnClose", "放弃修改");
    const int at = top->indexOf(btnAddAthlete) + 1;
    top->insertWidget(at, btnSave_Athlete);
    top->insertWidget(at + 1, btnDeleteAthlete);
    top->insertWidget(at + 2, btnClose);
    for (QPushButton* b : {btnAddAthlete, btnSave_Athlete, btnDeleteAthlete, btnClose})
        b->setFixedWidth(kButtonWidth);
    top->addStretch(1);

    plFuncButtons = new QWidget(plFunc_Athlete);
    plFuncButtons->setObjectName(QStringLiteral("plFuncButtons"));
    plFuncButtons->setFixedHeight(30);
    row->addWidget(plFuncButtons);
    btnTeamManage->setParent(plFuncButtons);
    for (auto [ptr, name, text] :
         {std::tuple{&btnModify_Athlete, "btnModify_Athlete", "修改资料"}, {&btnDeclare, "btnDeclare", "注册申报"},
          {&btnDeclareCancel, "btnDeclareCancel", "取消申报"}, {&btnApproveOK, "btnApproveOK", "审核通过"},
          {&btnApproveFail, "btnApproveFail", "审核退回"}, {&btnApproveUndo, "btnApproveUndo", "取消审核"},
          {&btnRequest, "btnRequest", "注册业务申请"}, {&btnReport, "btnReport", "注册报表"},
          {&btnQueryTotal, "btnQueryTotal", "统计查询"}, {&btnInfoEntry, "btnInfoEntry", "关联资料"},
          {&btnAthleteModify, "btnAthleteModify", "管理员修改"}, {&btnReturnSchool, "btnReturnSchool", "离校/输送返回"},
          {&btnToRecord, "btnToRecord", "提交市局备案"}, {&btnDeclareNoIDCard, "btnDeclareNoIDCard", "无身份证申报"},
          {&btnRequest_School, "btnRequest_School", "体校业务申请"}})
        *ptr = button(plFuncButtons, name, text);
    for (QPushButton* b : plFuncButtons->findChildren<QPushButton*>()) {
        b->setGeometry(4, 2, kButtonWidth, 26);
        b->hide();
    }

    // The report menus' items and the button's choice of menu: UForm_Athlete_Reports.cpp.
    pmReport = new QMenu(this);
    pmReport->setObjectName(QStringLiteral("pmReport"));

    connect(btnAddAthlete, &QPushButton::clicked, this, [this] { btnAddAthleteClick(btnAddAthlete); });
    connect(btnSave_Athlete, &QPushButton::clicked, this, [this] { btnSave_AthleteClick(btnSave_Athlete); });
    connect(btnModify_Athlete, &QPushButton::clicked, this, [this] { btnModify_AthleteClick(btnModify_Athlete); });
    connect(btnDeleteAthlete, &QPushButton::clicked, this, [this] { btnDeleteAthleteClick(btnDeleteAthlete); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(btnClose); });
    connect(btnDeclare, &QPushButton::clicked, this, [this] { btnDeclareClick(btnDeclare); });
    connect(btnDeclareCancel, &QPushButton::clicked, this, [this] { btnDeclareCancelClick(btnDeclareCancel); });
    connect(btnApproveOK, &QPushButton::clicked, this, [this] { btnApproveOKClick(btnApproveOK); });
    connect(btnApproveFail, &QPushButton::clicked, this, [this] { btnApproveFailClick(btnApproveFail); });
    connect(btnApproveUndo, &QPushButton::clicked, this, [this] { btnApproveUndoClick(btnApproveUndo); });
}

void TFrmAthlete::ShowCaptureCommands()
{
    const LoginRecord& login = DM->Login;
    const AthleteRecord& a = CurrentAthlete;
    const RecordRules& r = ShownRules;
    btnPhotoTake->setVisible(a.enabletake != 0 || a.needdiploma != 0 || a.enabletakeaddon != 0);
    btnPhotoDelete->hide();
    btnPhotoTake->setEnabled(false);
    if (a.enabletakefinger == 0) {
        btnFinger1->hide();
        btnFinger2->hide();
        btnMatchFinger->setVisible(r.fingercounts >= 1);
        return;
    }
    auto fingers = [&](bool first, bool second, bool noFinger, bool match) {
        btnFinger1->setVisible(first);
        btnFinger2->setVisible(second);
        btnSetNoFinger->setVisible(noFinger);
        btnMatchFinger->setVisible(match);
    };
    const int flag = login.userflag, power = login.userpower;
    if (r.fingerstatus.contains(QStringLiteral("无图片"))) {
        fingers(true, true, false, true);
    } else if (r.fingercounts == 1) {
        fingers(false, true, false, true);
    } else if (r.fingercounts != 0) {
        fingers(false, false, false, true);
    } else {
        const bool role = (flag == 22 && power >= 9) || (flag == 20 && power >= 6)
                          || (flag == 30 && power >= 9
                              && (a.enrolltype == 4 || a.enrolltype == 5 || (a.enrolltype == 0 && a.statusint <= 2)));
        fingers(true, true, r.nofingerflag == QLatin1String("0") && role, false);
    }
}

void TFrmAthlete::ShowRecordCommands()
{
    const LoginRecord& login = DM->Login;
    const int flag = login.userflag, power = login.userpower, code = PageFunctionCode;
    const AthleteRecord& a = CurrentAthlete;
    const RecordRules& r = ShownRules;
    const int type = a.athletetype, state = a.statusint;

    // Modify.
    ModifyMode = 0;
    if (flag == 22 && power >= 9) {
        ModifyMode = 1;
        CommandBar.Offer(btnModify_Athlete);
    } else if (r.enablemodify >= 1) {
        if (PageEditMode == 3 || code == 1 || a.approveback > 0) {
            ModifyMode = type == 12 && flag == 30 ? 3 : type == 12 && flag == 23 ? 6 : 1;
            CommandBar.Offer(btnModify_Athlete);
        }
    } else if (code == 3) {
        if (type == 12 && flag == 30 && power == 5) {
            ModifyMode = 5;
            CommandBar.Offer(btnModify_Athlete);
        } else if (type == 12 && flag == 30 && power == 4) {
            ModifyMode = 4;
            CommandBar.Offer(btnModify_Athlete);
        } else if (type == 12 && flag == 30 && levelOf(power, {2, 6}, 9)
                   && (PageEditMode == 3 || a.approveback > 0)) {
            ModifyMode = 7;
            CommandBar.Offer(btnModify_Athlete);
        }
    } else if (flag == 22 && power == 6 && type < 20 && state >= 2) {
        ModifyMode = 2;
        CommandBar.Offer(btnModify_Athlete);
    } else {
        btnModify_Athlete->hide();
    }

    // Declare and cancel the declaration.
    if (r.enabledeclare >= 1)
        CommandBar.Offer(btnDeclare);
    else
        btnDeclare->hide();
    if (r.enabledeclareundo >= 1)
        CommandBar.Offer(btnDeclareCancel);
    else
        btnDeclareCancel->hide();

    // Approve.
    if (r.enableapprove >= 1 && code != 6) {
        btnApproveOK->setText(flag == 20 ? QStringLiteral("确认资格") : QStringLiteral("审核通过"));
        CommandBar.Offer(btnApproveOK);
        if (flag == 22)
            CommandBar.Offer(btnApproveFail);
    } else if (flag == 22 && power >= 9 && type > 20 && state < 4) {
        btnApproveOK->setText(QStringLiteral("确认资格"));
        CommandBar.ShowUnplaced(btnApproveOK);
        if (state >= 2)
            CommandBar.ShowUnplaced(btnApproveFail);
        else
            btnApproveFail->hide();
    } else {
        btnApproveOK->hide();
        btnApproveFail->hide();
    }

    // Cancel the approval.
    if (r.enableapproveundo >= 1 && type < 20 && code != 6) {
        btnApproveUndo->setText(flag == 20 ? QStringLiteral("取消资格") : QStringLiteral("取消审核"));
        CommandBar.Offer(btnApproveUndo);
    } else if (flag == 22 && power >= 9 && type > 20 && state >= 4) {
        btnApproveUndo->setText(QStringLiteral("取消资格"));
        CommandBar.ShowUnplaced(btnApproveUndo);
    } else {
        btnApproveUndo->hide();
    }
}

void TFrmAthlete::ShowRequestCommands()
{
    const LoginRecord& login = DM->Login;
    const int flag = login.userflag, power = login.userpower, code = PageFunctionCode, view = PageViewKind;
    const AthleteRecord& a = CurrentAthlete;
    const int kind = a.enrolltype;
    const bool schoolRoles = ((flag == 20 || flag == 34) && (power == 2 || power >= 9)) || flag == 30 || flag == 23;
    if (code != 1) {
        if (view == 1 && ShownRules.enableattachenroll >= 1) {
            InfoEntryMode = 1;
            CommandBar.Offer(btnInfoEntry);
        } else if ((view == 2 || view == 6) && (kind == 0 || kind == 1 || kind == 3 || kind == 4 || kind == 5 || kind == 8)
                   && (schoolRoles || power >= 99)) {
            InfoEntryMode = 2;
            CommandBar.Offer(btnInfoEntry);
        }
    } else if (schoolRoles && (kind == 0 || kind == 1)) {
        InfoEntryMode = 1;
        CommandBar.Offer(btnInfoEntry);
    }
    ShowEnrollRequestCommand();
    // School business requests.
    if (view == 2 && a.athletetype == 12 && (flag == 30 || flag == 23) && login.isschoolcoach) {
        const int request = ShownRules.enablerequest;
        if (request <= 0) {
            btnRequest_School->hide();
        } else {
            btnRequest_School->setText(request == 1 ? QStringLiteral("体校业务申请") : QStringLiteral("体校业务功能"));
            CommandBar.Offer(btnRequest_School);
        }
    }
}

void TFrmAthlete::ShowFunction35Commands()
{
    CommandBar.Offer(btnTeamManage);
    if (ShownRules.enablemodify >= 1)
        CommandBar.Offer(btnModify_Athlete);
}

void TFrmAthlete::ShowReportCommands()
{
    const LoginRecord& login = DM->Login;
    const int power = login.userpower, page = PageUserClass;
    const AthleteRecord& a = CurrentAthlete;
    if (page == 20 || page == 34 || page == 24 || page == 22) {
        CommandBar.Offer(btnReport);
    } else if (page == 30 && power != 3) {
        CommandBar.Offer(btnReport);
        const bool listed = levelOf(power, {2, 6}, 9);
        for (QAction* m : {mAthleteInfo, mAthleteEntry, mAthleteResult})
            m->setVisible(listed && a.statusint >= 2);
    } else if (login.isschoolcoach && page == 23) {
        CommandBar.Offer(btnReport);
        for (QAction* m : {mAthleteInfo_School, mAthleteInfo_School_Approve, mAthleteEntry, mAthleteResult})
            m->setVisible(true);
        mAthleteInfo->setVisible(false);
        mAthleteLog->setVisible(false);
    } else {
        btnReport->hide();
    }
    if (PageViewKind == 2 && (page == 30 || page == 22 || page == 20))
        CommandBar.Offer(btnQueryTotal);
    const int school = a.schoolstatusint;
    if (PageViewKind == 2 && (school == 8 || school == 9 || school == 10) && page == 30 && levelOf(power, {2, 6}, 9))
        CommandBar.Offer(btnReturnSchool);
}

void TFrmAthlete::ShowNoIDCardCommand()
{
    const LoginRecord& login = DM->Login;
    const bool role = login.userflag == 20 || (login.userflag == 22 && login.userpower >= 9);
    if ((PageViewKind == 0 || PageViewKind == 8) && ShownRules.hasidcard == 0 && role)
        CommandBar.ShowUnplaced(btnDeclareNoIDCard);
    else
        btnDeclareNoIDCard->hide();
}

void TFrmAthlete::ShowFurtherModifyCommands()
{
    if (!btnModify_Athlete->isHidden())
        return;
    const LoginRecord& login = DM->Login;
    const AthleteRecord& a = CurrentAthlete;
    const bool levelFourOrFive = login.userpowertext == QLatin1String("4") || login.userpowertext == QLatin1String("5");
    if (a.athletetype == 12 && a.currentrequestid > 0 && SchoolRequestApprovalType == 0 && PageUserClass == 30
        && levelFourOrFive) {
        CommandBar.Offer(btnModify_Athlete);
        return;
    }
    if (!btnApproveOK->isHidden() && a.enrolltype == 0 && login.userflag == 22)
        CommandBar.Offer(btnModify_Athlete);
}
