// What the page shows for its function code, user class and view kind.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "IDCardFmx.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

enum class ListStyle { Declare, Review, Request, SchoolRequest, Detail };

// One row per function code: list style, its fixed title and the title of
// the school-group athlete type 16 (review titles only). An empty title takes
// the school rule.
struct CodeRow {
    int code;
    ListStyle style;
    const char* title;
    const char* schoolGroupTitle;
};

const CodeRow kCodes[] = {
    {1, ListStyle::Declare, "运动员注册申报", nullptr},
    {2, ListStyle::Review, "运动员注册审核", "学校组注册审核"},
    {6, ListStyle::Request, "业务申请审核", nullptr},
    {7, ListStyle::SchoolRequest, "体校业务申请审核", nullptr},
    {11, ListStyle::Declare, "运动员首次注册申报", nullptr},
    {12, ListStyle::Declare, "运动员年度确认申报", nullptr},
    {13, ListStyle::Review, "运动员首次注册审核", "学校组首次注册审核"},
    {14, ListStyle::Review, "运动员年度确认审核", "学校组年度确认审核"},
    {16, ListStyle::Review, "首次注册资料不全名单", "学校组注册资料不全名单"},
    {17, ListStyle::Review, "年度确认身份证过期名单", "学校组年度确认身份证过期名单"},
    {18, ListStyle::Detail, "备案运动员名单", nullptr},
};

const CodeRow& codeRow(int code)
{
    static const CodeRow detail{0, ListStyle::Detail, "运动员资料管理", nullptr};
    for (const CodeRow& r : kCodes)
        if (r.code == code)
            return r;
    return detail;
}

void setBox(QCheckBox* box, bool ticked, bool enabled)
{
    box->setChecked(ticked);
    box->setEnabled(enabled);
}

}  // namespace

bool TFrmAthlete::schoolCoach() const
{
    return DM->Login.isschoolcoach && !DM->Login.schoolname.isEmpty();
}

void TFrmAthlete::ConfigureAthletePage(int userClass, int athleteType)
{
    const LoginRecord& login = DM->Login;
    const int code = PageFunctionCode;
    const bool team = login.orgfunctype == 6 || PageViewKind == 6;

    // 1. Reset.
    CoachFilter.clear();
    ClearAthletePanel();
    btnImportNationEnroll->setVisible(login.userflag == 22 && login.userpower >= 9);
    plAthlete_Guns->hide();
    ProgressBar1->hide();
    lbAthleteCounts->clear();
    for (TItemListView* list : PageLists)
        list->clear();
    // The list is styled afresh below: ticks picked for a template go with it,
    // else 选择模版要打印的运动员 would find its mode still on and do nothing.
    TemplateChoiceMode = false;
    chkAutoShowPhoto->setChecked(DM->AutoShowPhoto);
    // A reader still running would read on with the previous function's unit, sport and callbacks.
    if (cardFrame())
        cardFrame()->CloseReader();
    chkNonLocal->setText(QStringLiteral("是否") + login.nonlocal_title);

    // 2. Query bar.
    // The designed widths where the page has room; a narrower page (the main window at 1200 beside its
    // function list) narrows them down to their boxes' and captions' own least widths.
    for (auto [panel, width] : {std::pair{plQuery_School, 200}, {plQuery_School_Athlete, 360}, {plQueryGame, 280}}) {
        panel->setMinimumWidth(0);
        panel->setMaximumWidth(width);
        panel->setSizePolicy(QSizePolicy::Expanding, panel->sizePolicy().verticalPolicy());
    }
    for (QWidget* p : {plbtnQuery, plQuery_EnrollType, plQuery_ApproveType, plQuery_School, plQuery_School_Athlete,
                       plQuery_Unit, plQuery_Unit_Declare, plQuery_Sport, plQueryGame, plQuery_RequestType})
        p->hide();
    plBigImage->setGeometry(40, 100, qMax(0, Layout_Info->width() - 420), qMax(0, Layout_Info->height() - 60));
    plTeamButtons->setVisible(code == 35);
    if (code == 41) {
        ListAthletes->show();
        plQuery_Unit->show();
        plbtnQuery->show();
        plFunc_Gun_Athletes->setVisible(login.userflag == 20);
    } else if (userClass != 0 && userClass != 21) {
        ListAthletes->show();
        plbtnQuery->show();
        (athleteType != 12 || PageViewKind == 1 ? plQuery_Unit : plQuery_School_Athlete)->show();
        plQuery_Sport->show();
        edtName_Search->clear();
    } else {
        ListAthletes->hide();
        plbtnQuery->hide();
    }
    chkLeaveSchool->setChecked(false);
    if (PageViewKind != 1 && (schoolCoach() || !QuerySchoolId.isEmpty())) {
        lbClass->setVisible(!team);
        cmbClass->setVisible(!team);
        chkLeaveSchool->show();
    } else {
        chkLeaveSchool->hide();
    }

    // 3. Record buttons.
    btnFinger1->hide();
    btnFinger2->hide();
    myIDCardFrame->setVisible(athleteType < 20 || athleteType == 29);
    cmbFingers->setVisible(athleteType < 20 || athleteType == 29);
    cmbPhotoTitles->setVisible(userClass != 0);
    const int power = login.userpower;
    const bool entitled = ((userClass == 20 || userClass == 24 || userClass == 34) && power != 8) || userClass == 22
                          || userClass == 23 || (userClass == 30 && (power == 2 || power == 6 || power >= 9));
    if (entitled && (athleteType > 0 || athleteType == -2 || athleteType == -3)) {
        btnAddAthlete->setVisible(AddAllowed);
        const bool cardType = (athleteType > 10 && athleteType < 20) || athleteType == -2 || athleteType == -3
                              || athleteType == 29;
        btnStartIDCard->setVisible(cardType && code != 8 && login.idcardflag > 0);
    } else {
        btnAddAthlete->setVisible(!entitled && userClass == 29 && AddAllowed);
        btnStartIDCard->hide();
    }
    lbAthleteRemark->hide();
    edtAthleteRemark->hide();
    const bool ownUnits = login.orgfunctype != 0 && !team;
    lbUnit_Athlete->setVisible(ownUnits);
    cmbUnit_Athlete->setVisible(ownUnits);

    // 4. Panel arrangement.
    auto labels = [](std::initializer_list<std::pair<QLabel*, const char*>> texts) {
        for (const auto& [l, t] : texts)
            l->setText(QString::fromUtf8(t));
    };
    plInfo1->show();
    plLeft_Coach->hide();
    // The coach mode's choice under the list and the results tree's menu belong to their own layouts.
    plLeft_Bottom->hide();
    TreeCoachsPopupMenu = nullptr;
    plLeft->show();
    plImage1->show();
    if (code == 41) {
        setLaidOutWidth(plLeft, 330);
        plImage1->setFixedWidth(270);
        ArrangeInfoWidths();
    } else if (code == 31) {
        plLeft_Coach->show();
        setLaidOutWidth(plLeft_Coach, 360);
        plLeft->hide();
        lbLeft_Coach->setText(QStringLiteral("点击赛事名称查询该赛事成绩明细"));
        TreeCoachsPopupMenu = pmReport_School_GameResult;
    } else if (login.orgfunctype == 10 || PageViewKind == 5) {
        setLaidOutWidth(plLeft, 270);
        plImage1->setFixedWidth(340);
        ArrangeInfoWidths();
        labels({{lbSchool, "训练地点"}, {lbSchoolCoach, "带训教练"}, {lbTrainingTime, "从训时间"}});
        for (QWidget* w : {static_cast<QWidget*>(lbNationality), static_cast<QWidget*>(cmbNationality),
                           static_cast<QWidget*>(lbAddress_Athlete), static_cast<QWidget*>(edtAddress_Athlete)})
            w->hide();
    } else if (team) {
        plLeft_Bottom->show();
        if (code == 35) {
            plLeft_Coach->show();
            setLaidOutWidth(plLeft_Coach, 160);
            setLaidOutWidth(plLeft, 300);
        } else if ((login.userflag == 23 && power == 0) || (PageEditMode == 3 && power < 6)) {
            setLaidOutWidth(plLeft, 540);
        } else {
            plLeft_Coach->show();
            setLaidOutWidth(plLeft_Coach, 200);
            lbLeft_Coach->setText(QStringLiteral(" 双击教练员姓名查询该教练员带训的运动员名单"));
            setLaidOutWidth(plLeft, 360);
        }
        labels({{lbQuality, "集训状态"}, {lbSchoolTime, "入队时间"}, {lbSchool, "训练/就读学校"},
                {lbSchoolCoach, "带训教练"}, {lbNationEnrollNo, "全国注册单位"}, {lbTrainingTime, "集训时间"}});
        edtNationEnrollNo->setPlaceholderText(QStringLiteral("已注册无单位填√标记"));
        ArrangeInfoWidths();
        lbAddress_Athlete->hide();
        edtAddress_Athlete->hide();
    } else {
        setLaidOutWidth(plLeft, 270);
        plImage1->setFixedWidth(340);
        ArrangeInfoWidths();
        labels({{lbQuality, "自定义状态"}, {lbNationEnrollNo, "全国注册号"}, {lbTrainingTime, "从训时间"}});
        edtNationEnrollNo->setPlaceholderText(QStringLiteral("已注册无注册号填√标记"));
        lbAddress_Athlete->setVisible(PageViewKind != 3 && PageViewKind != 5);
        edtAddress_Athlete->setVisible(PageViewKind != 3 && PageViewKind != 5);
        lbNationality->hide();
        cmbNationality->hide();
        const bool trained = code == 1 || code == 2 || (PageViewKind != 2 && PageViewKind != 6)
                             || (login.userflag != 23 && login.userflag != 30 && PageSchoolId.isEmpty());
        labels({{lbSchool, trained ? "训练/就读学校" : "选送学校"}, {lbSchoolCoach, trained ? "带训教练" : "选送教练"},
                {lbSchoolTime, "入校时间"}});
    }
    if (team)
        plImage1->hide();

    // 5. Result-tab buttons.
    for (QWidget* p : ResultButtonPanels)
        p->setVisible(PageEditMode == 3);
    plCoachHistory->hide();

    // 6. Record fields by organisation kind.
    ApplyRecordLayout();

    // 7. Photo kinds.
    if (athleteType == 0) {
        cmbPhotoTitles->clear();
        PhotoTitleIds.clear();
        PhotoTitleWidths.clear();
        PhotoTitleHeights.clear();
    } else if (athleteType != PhotoTitlesType) {
        loadPhotoTitles(athleteType);
    }

    // 8. List look and filters; 9. title.
    configureListStyle(athleteType);

    // 10. Menus and batch entry.
    mInfo_Culture->setVisible(code != 27 && code != 29);
    mInfo_Fitness->setVisible(code != 26 && code != 28);
    if (code == 26 || code == 28) {
        mInfo_CultureClick(this);
        btnAddCulture_Enroll->setVisible(code == 26);
    }
    if (BatchEntryAllowed || power >= 10) {
        for (QPushButton* b : {btnAddCultureResult, btnAddCulture_Enroll, btnAddResult, btnAddOutline, btnAddTestResult})
            b->setEnabled(true);
        btnSaveCoach->show();
    } else {
        btnSaveCoach->hide();
        btnAddCulture_Enroll->setEnabled(false);
        const bool mayAdd = power == 2 || power >= 6;
        btnAddCultureResult->setEnabled(code == 32 && mayAdd);
        btnAddResult->setEnabled((code == 31 || code == 38) && mayAdd);
        btnAddOutline->setEnabled(code == 36 && mayAdd);
        btnAddTestResult->setEnabled(code == 33 && (mayAdd || power == 0));
    }
    mInfo_AthleteMedical->setVisible(login.schooladminmode != 0 || power >= 99 || login.orgfunctype == 6
                                     || login.orgfunctype == 2);
    const bool medical = (login.userflag == 30 && power == 1) || (power >= 9 && PageEditMode == 3);
    edtMedicalDate->setVisible(medical);
    btnAddMedical->setVisible(medical);
    for (auto* t : MedicalTexts)
        t->setReadOnly(!medical);
    const bool resultCode = code == 26 || code == 28 || code == 31 || code == 32 || code == 33 || code == 34 || code == 38;
    for (QPushButton* b : {btnToEntry2, btnToEntry, btnToEntry3, btnToEntry4, btnToEntry9})
        b->setVisible(!resultCode);

    // 11. Further query panels.
    const int flag = login.userflag;
    plQuery_Unit_Declare->setVisible(flag == 20 && PageViewKind == 1 && athleteType != 16 && athleteType < 20);
    if (code == 25 || ((flag == 20 || flag == 22) && athleteType == 12))
        plQuery_School->show();
    if (((code == 2 || code == 3 || code == 9 || code == 22) && PageAthleteType > 20) || code == 21)
        plQueryGame->show();
    rbAll->setChecked(true);
    if ((flag == 20 || flag == 22 || flag == 30 || flag == 34) && PageViewKind == 1) {
        if (flag == 22 && power >= 9 && code == 3 && PageAthleteType == -3)
            plQuery_EnrollType->show();
        else
            plQuery_EnrollType->setVisible(!(code == 3 || code == 6 || (code >= 11 && code <= 14) || code == 16
                                             || code == 17 || code == 18));
    }
    auto* bar = QueryBar->layout();
    for (QWidget* p : {plQueryGame, plQuery_School, plQuery_School_Athlete, plQuery_Left, plQuery_EnrollType, plQuery_ApproveType,
                       plQuery_RequestType, plQuery_Unit, plQuery_Unit_Declare, plQuery_Sport, plbtnQuery}) {
        bar->removeWidget(p);
        bar->addWidget(p);
    }
}

void TFrmAthlete::loadPhotoTitles(int athleteType)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", "phototitles");
    request.add("athleteid", "");
    request.add("athletetype", QString::number(athleteType));
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request);
    cmbPhotoTitles->clear();
    PhotoTitleIds.clear();
    PhotoTitleWidths.clear();
    PhotoTitleHeights.clear();
    // A failed request leaves the type unset, so the next configuration asks again.
    if (!reply)
        return;
    for (int i = 0, n = DM->RowCount(reply); i < n; ++i) {
        cmbPhotoTitles->addItem(DM->ValueText(reply, i, QStringLiteral("phototitle")));
        PhotoTitleIds << DM->ValueText(reply, i, QStringLiteral("photoid"));
        PhotoTitleWidths << DM->ValueText(reply, i, QStringLiteral("width"));
        PhotoTitleHeights << DM->ValueText(reply, i, QStringLiteral("height"));
    }
    PhotoTitlesType = athleteType;
    if (login.userflag == 22 && (PageFunctionCode == 3 || PageFunctionCode == 9)) {
        cmbPhotoTitles->addItem(QStringLiteral("骨龄采集照片"));
        PhotoTitleIds << QStringLiteral("92");
        PhotoTitleWidths << QStringLiteral("0");
        PhotoTitleHeights << QStringLiteral("0");
    }
    cmbPhotoTitles->setCurrentIndex(-1);
}

void TFrmAthlete::configureListStyle(int athleteType)
{
    const LoginRecord& login = DM->Login;
    const int code = PageFunctionCode;
    const CodeRow& row = codeRow(code);
    ListStyle style = row.style;
    const bool operation = style == ListStyle::Detail
                           && (login.orgfunctype == 6 || PageViewKind == 6 || PageViewKind == 2);

    auto checkList = [this](bool selectionShown) {
        ListAthletes->setCheckMode(true);
        ListAthletes->setSelectionShown(selectionShown);
        ListAthletes->setButtonText(QString());
    };
    chkAllAthletes->setChecked(false);
    chkAllAthletes->show();
    lbAthleteCounts->clear();
    lbInfoStatus->setFixedWidth(120);
    lbInfoStatus->show();
    chkOnlyToDo->setText(QStringLiteral("仅包含待审核"));
    for (QCheckBox* b : {chkOnlyToDo, chkOnlyFail, chkOnlyOK, chkOnlyAllInfo})
        b->setChecked(false);
    plQuery_ApproveType->hide();

    switch (style) {
    case ListStyle::Declare:
        checkList(true);
        chkOnlyToDo->setText(QStringLiteral("仅包含待申报"));
        setBox(chkOnlyToDo, false, true);
        setBox(chkOnlyAllInfo, false, true);
        setBox(chkOnlyFail, false, login.userflag != 30);
        setBox(chkOnlyOK, false, login.userflag != 30);
        plQuery_ApproveType->show();
        break;
    case ListStyle::Review:
        checkList(false);
        lbAthleteCounts->setText(QStringLiteral("勾选可批量审核"));
        if (athleteType == 22 || athleteType == 25) {
            setBox(chkOnlyToDo, false, false);
            setBox(chkOnlyAllInfo, false, false);
            setBox(chkOnlyFail, false, false);
            setBox(chkOnlyOK, false, false);
        } else {
            setBox(chkOnlyToDo, true, true);
            const bool allInfo = OwnerOption != -2 && athleteType != 16 && code != 16 && code != 17;
            setBox(chkOnlyAllInfo, allInfo, OwnerOption != -2);
            setBox(chkOnlyFail, false, true);
            setBox(chkOnlyOK, false, true);
            plQuery_ApproveType->show();
        }
        break;
    case ListStyle::Request:
        checkList(false);
        lbAthleteCounts->setText(QStringLiteral("勾选可批量审核"));
        setBox(chkOnlyToDo, false, true);
        setBox(chkOnlyAllInfo, false, false);
        setBox(chkOnlyFail, false, false);
        setBox(chkOnlyOK, false, false);
        plQuery_ApproveType->show();
        plQuery_RequestType->show();
        cmbQueryRequestType->setCurrentIndex(-1);
        plQuery_EnrollType->hide();
        break;
    case ListStyle::SchoolRequest:
        ListAthletes->setCheckMode(false);
        ListAthletes->setSelectionShown(true);
        setBox(chkOnlyToDo, true, false);
        setBox(chkOnlyAllInfo, false, false);
        setBox(chkOnlyFail, false, false);
        setBox(chkOnlyOK, false, false);
        chkLeaveSchool->hide();
        break;
    case ListStyle::Detail:
        ListAthletes->setCheckMode(false);
        ListAthletes->setSelectionShown(true);
        if (operation) {
            ListAthletes->setButtonText(QStringLiteral("操作"));
            ListAthletes->setButtonWidth(40);
            chkAllAthletes->hide();
            chkOnlyToDo->setText(QString());
            for (QCheckBox* b : {chkOnlyToDo, chkOnlyFail, chkOnlyOK, chkOnlyAllInfo})
                b->setEnabled(false);
            lbInfoStatus->hide();
        } else {
            ListAthletes->setButtonText(QString());
            chkAllAthletes->hide();
            const bool reviewer = login.userflag == 22 && (code == 3 || code == 9);
            for (QCheckBox* b : {chkOnlyToDo, chkOnlyFail, chkOnlyOK, chkOnlyAllInfo})
                b->setEnabled(reviewer);
            plQuery_ApproveType->setVisible(reviewer);
        }
        break;
    }
    if (style != ListStyle::Detail)
        ListAthletes->setButtonText(QString());

    // The fixed titles of the declare, review and request lists; the school rule else.
    QString title;
    if (style == ListStyle::Declare || style == ListStyle::Review || style == ListStyle::Request) {
        title = QString::fromUtf8(athleteType == 16 && row.schoolGroupTitle ? row.schoolGroupTitle : row.title);
    } else {
        const QString suffix = code == 7 ? QStringLiteral("业务审核") : QString();
        if (schoolCoach())
            title = login.schoolname + suffix;
        else if (!QuerySchoolId.isEmpty())
            title = PageSchoolName + suffix;
        else
            title = QString::fromUtf8(row.title);
    }
    lbFormTitle->setText(title);
}
