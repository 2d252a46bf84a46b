// The staff page's controls, built once: the query bar, the list column, the
// record tabs with the record panel and its groups, the linked lists, the
// photo column and the menus.
#include "UForm_Staff.h"
#include "UForm_Staff_Layout.h"

#include "ComboEdit.h"
#include "DownScrollBox.h"
#include "FormHelpers.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"
#include "PageFrame.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using StaffLayout::kFieldWidth;
using StaffLayout::kGroupSecondColumn;
using StaffLayout::kLabelWidth;
using StaffLayout::kPanelWidth;
using StaffLayout::kRow;
using StaffLayout::make;

QLabel* label(QWidget* parent, const char* name, const char* text)
{
    auto* l = make<QLabel>(parent, name);
    l->setText(QString::fromUtf8(text));
    return l;
}

// A caption and its field on one row of a group, in column 0 or 1.
template <typename T>
T* groupField(QWidget* group, const char* name, const char* caption, int column, int row,
              QLabel** captionOut = nullptr, const char* captionName = nullptr, int width = kFieldWidth)
{
    const int x = column == 0 ? 4 : kGroupSecondColumn;
    const int y = 4 + row * kRow;
    QLabel* l = captionName ? label(group, captionName, caption) : new QLabel(QString::fromUtf8(caption), group);
    l->setGeometry(x, y, kLabelWidth, 22);
    auto* f = make<T>(group, name);
    f->setGeometry(x + kLabelWidth + 2, y, width, 22);
    if (captionOut)
        *captionOut = l;
    return f;
}

QWidget* group(QWidget* panel, const char* name, int height)
{
    auto* g = make<QWidget>(panel, name);
    g->setGeometry(0, 0, kPanelWidth, height);
    return g;
}

QWidget* queryPanel(QWidget* bar, const char* name, QHBoxLayout* barLayout)
{
    auto* panel = make<QWidget>(bar, name);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    barLayout->addWidget(panel);
    return panel;
}

QAction* item(QMenu* menu, const char* name, const char* text)
{
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu* menu(QWidget* owner, const char* name)
{
    auto* m = new QMenu(owner);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

}  // namespace

void TFrmStaff::createControls()
{
    auto* formLayout = buildPageFrame(this, QStringLiteral("教练员管理"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);
    createQueryBar();

    Layout_Info = make<QWidget>(LayoutForm, "Layout_Info");
    formLayout->addWidget(Layout_Info, 1);
    auto* infoRow = new QHBoxLayout(Layout_Info);
    infoRow->setContentsMargins(0, 0, 0, 0);
    infoRow->setSpacing(2);
    createListColumn(Layout_Info);
    plLeft_Coach = make<QWidget>(Layout_Info, "plLeft_Coach");
    infoRow->addWidget(plLeft);
    infoRow->addWidget(plLeft_Coach);
    TabStaffInfo = make<QStackedWidget>(Layout_Info, "TabStaffInfo");
    infoRow->addWidget(TabStaffInfo, 1);

    tbEntry = make<QWidget>(TabStaffInfo, "tbEntry");
    TabStaffInfo->addWidget(tbEntry);
    auto* entryRow = new QHBoxLayout(tbEntry);
    entryRow->setContentsMargins(0, 0, 0, 0);
    createRecordColumn(tbEntry);
    entryRow->addWidget(plInfo, 1);
    createPhotoColumn(tbEntry);
    entryRow->addWidget(plImage);
    createRecordTabs();
    createMenus();
    connectHandlers();
    createReportMenus();
    createImportTab();
}

void TFrmStaff::createQueryBar()
{
    // The query bar is the top bar's second row: its panels need the page's width.
    QueryBar = make<QWidget>(LayoutForm, "QueryBar");
    static_cast<QVBoxLayout*>(LayoutForm->layout())->addWidget(QueryBar);
    auto* bar = new QHBoxLayout(QueryBar);
    bar->setContentsMargins(4, 0, 4, 2);
    bar->setSpacing(2);

    plQuery_School = queryPanel(QueryBar, "plQuery_School", bar);
    plQuery_School->layout()->addWidget(new QLabel(QStringLiteral("选择查询学校"), plQuery_School));
    cmbQuerySchool = make<TComboEdit>(plQuery_School, "cmbQuerySchool");
    cmbQuerySchool->setEditable(false);
    cmbQuerySchool->setMinimumWidth(120);
    plQuery_School->layout()->addWidget(cmbQuerySchool);

    // The three review-state boxes in two rows: in one they leave the unit and name no room.
    plQuery_ApproveType = make<QWidget>(QueryBar, "plQuery_ApproveType");
    bar->addWidget(plQuery_ApproveType);
    auto* states = new QGridLayout(plQuery_ApproveType);
    states->setContentsMargins(2, 0, 2, 0);
    states->setVerticalSpacing(0);
    states->setHorizontalSpacing(2);
    chkOnlyToDo = make<QCheckBox>(plQuery_ApproveType, "chkOnlyToDo");
    chkOnlyToDo->setText(QStringLiteral("仅包含待审核"));
    chkOnlyFail = make<QCheckBox>(plQuery_ApproveType, "chkOnlyFail");
    chkOnlyFail->setText(QStringLiteral("仅包含未通过"));
    chkOnlyOK = make<QCheckBox>(plQuery_ApproveType, "chkOnlyOK");
    chkOnlyOK->setText(QStringLiteral("仅包含已通过"));
    states->addWidget(chkOnlyToDo, 0, 0);
    states->addWidget(chkOnlyFail, 1, 0);
    states->addWidget(chkOnlyOK, 1, 1);

    plUserType = queryPanel(QueryBar, "plUserType", bar);
    plUserType->layout()->addWidget(new QLabel(QStringLiteral("用户类别"), plUserType));
    cmbUserType = make<TComboEdit>(plUserType, "cmbUserType");
    cmbUserType->setEditable(false);
    cmbUserType->setMinimumWidth(100);
    plUserType->layout()->addWidget(cmbUserType);

    plQuery_Other = queryPanel(QueryBar, "plQuery_Other", bar);
    plQuery_Other->layout()->addWidget(new QLabel(QStringLiteral("权限类别"), plQuery_Other));
    cmbUserPower = make<TComboEdit>(plQuery_Other, "cmbUserPower");
    cmbUserPower->setEditable(false);
    for (const char* p : {"所有权限", "管理员", "审核管项", "裁判管理", "资料员", "项目中心主管", "常规赛事管理",
                          "授权赛事管理", "赛事身份验证"})
        cmbUserPower->addItem(QString::fromUtf8(p));
    plQuery_Other->layout()->addWidget(cmbUserPower);

    plQuery_Unit = queryPanel(QueryBar, "plQuery_Unit", bar);
    lbUnit = label(plQuery_Unit, "lbUnit", "注册单位");
    plQuery_Unit->layout()->addWidget(lbUnit);
    cmbUnit = make<TComboEdit>(plQuery_Unit, "cmbUnit");
    cmbUnit->setMinimumWidth(130);
    plQuery_Unit->layout()->addWidget(cmbUnit);

    plQuery_Sport = queryPanel(QueryBar, "plQuery_Sport", bar);
    lbSport = label(plQuery_Sport, "lbSport", "注册项目");
    plQuery_Sport->layout()->addWidget(lbSport);
    cmbSport = make<TComboEdit>(plQuery_Sport, "cmbSport");
    cmbSport->setMinimumWidth(70);
    plQuery_Sport->layout()->addWidget(cmbSport);
    edtName_Search = make<QLineEdit>(plQuery_Sport, "edtName_Search");
    edtName_Search->setPlaceholderText(QStringLiteral("姓名或身份证号或手机号"));
    edtName_Search->setMinimumWidth(100);
    plQuery_Sport->layout()->addWidget(edtName_Search);

    plbtnQuery = queryPanel(QueryBar, "plbtnQuery", bar);
    btnQuery = captionedButton(plbtnQuery, "btnQuery", "查  询");
    plbtnQuery->layout()->addWidget(btnQuery);

    plBtnRepoort = queryPanel(QueryBar, "plBtnRepoort", bar);
    btnReportTotal = captionedButton(plBtnRepoort, "btnReportTotal", "教练统计报表");
    plBtnRepoort->layout()->addWidget(btnReportTotal);
    bar->addStretch();
}

void TFrmStaff::createListColumn(QWidget* parent)
{
    plLeft = make<QWidget>(parent, "plLeft");
    auto* column = new QVBoxLayout(plLeft);
    column->setContentsMargins(2, 2, 2, 2);
    lbAthleteCounts = make<QLabel>(plLeft, "lbAthleteCounts");
    column->addWidget(lbAthleteCounts);
    ListAthletes = make<TItemListView>(plLeft, "ListAthletes");
    ListAthletes->setSearchVisible(true);
    column->addWidget(ListAthletes, 1);
    btnAddStaff = captionedButton(plLeft, "btnAddStaff", "添加人员资料");
    column->addWidget(btnAddStaff);
}

void TFrmStaff::createRecordColumn(QWidget* tab)
{
    plInfo = make<QWidget>(tab, "plInfo");
    auto* column = new QVBoxLayout(plInfo);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The bar and the panel scroll together: the bar's buttons stand where the
    // record's fields are, whatever the column's width.
    // It scrolls only downwards: the panel folds to the column's width instead.
    ScrollCoach_Info = make<TDownScrollBox>(plInfo, "ScrollCoach_Info");
    ScrollCoach_Info->setFrameShape(QFrame::NoFrame);
    FitRecord = new ResizeGuard(this, [this] { fitRecordToColumn(); });
    column->addWidget(ScrollCoach_Info, 1);
    auto* area = make<QWidget>(nullptr, "plRecordArea");
    ScrollCoach_Info->setWidget(area);

    plFunc_Athlete = make<QWidget>(area, "plFunc_Athlete");
    plFunc_Athlete->setGeometry(0, 0, kPanelWidth, 72);
    struct BarButton {
        QPushButton** member;
        const char* name;
        const char* text;
    };
    const BarButton bar[] = {
        {&btnModify_Staff, "btnModify_Staff", "修改资料"}, {&btnJudgeResume, "btnJudgeResume", "执裁简历"},
        {&btnFunc, "btnFunc", "关联资料"},                  {&btnDeclare, "btnDeclare", "注册申报"},
        {&btnDeclareCancel, "btnDeclareCancel", "取消申报"}, {&btnApproveOK, "btnApproveOK", "审核通过"},
        {&btnApproveFail, "btnApproveFail", "审核否决"},    {&btnApproveUndo, "btnApproveUndo", "取消审核"},
        {&btnReport, "btnReport", "注册报表"},              {&btnInitPassword, "btnInitPassword", "重置密码"},
        {&btnSchoolCancel, "btnSchoolCancel", "解除体校关联"}, {&btnLoginType, "btnLoginType", "首选登录"},
    };
    for (const BarButton& b : bar) {
        *b.member = captionedButton(plFunc_Athlete, b.name, b.text);
        (*b.member)->setGeometry(10, 4, 86, 30);
    }
    btnSchoolCancel->setFixedWidth(96);
    btnLoginType->move(663, 4);
    // The save, delete and close commands stand on the bar's second row.
    auto* saveButtons = make<QWidget>(plFunc_Athlete, "plSaveButtons");
    saveButtons->setGeometry(0, 38, 280, 34);
    btnSave_Coach = captionedButton(saveButtons, "btnSave_Coach", "保存资料");
    btnSave_Coach->setGeometry(10, 0, 86, 30);
    btnDelete_Coach = captionedButton(saveButtons, "btnDelete_Coach", "删除资料");
    btnDelete_Coach->setGeometry(100, 0, 86, 30);
    btnClose = captionedButton(saveButtons, "btnClose", "放弃修改");
    btnClose->setGeometry(190, 0, 86, 30);

    plCoach_Info = make<QWidget>(area, "plCoach_Info");
    plCoach_Info->setGeometry(0, 74, kPanelWidth, 800);
    area->setMinimumWidth(StaffLayout::kLabelWidth + kFieldWidth + 16);
    area->setFixedHeight(74 + 800);
    lbSchool = make<QLabel>(plCoach_Info, "lbSchool");
    lbSchool->setGeometry(4, 0, kPanelWidth - 150, 25);
    lbSchool->setWordWrap(true);
    lbInfoStatus = make<QLabel>(plCoach_Info, "lbInfoStatus");
    lbInfoStatus->setGeometry(kPanelWidth - 145, 0, 140, 25);
    createRecordGroups();
    createLinkedLists();
}

void TFrmStaff::createRecordGroups()
{
    QWidget* p = plCoach_Info;
    Layout_Base = group(p, "Layout_Base", 290);
    Layout_Base->move(0, 26);
    QWidget* b = Layout_Base;
    edtName_Staff = groupField<QLineEdit>(b, "edtName_Staff", "姓    名*", 0, 0);
    edtIDCard_Staff = groupField<QLineEdit>(b, "edtIDCard_Staff", "身份证号或护照号*", 0, 1);
    edtIDCard_Staff->setPlaceholderText(QStringLiteral("18位数字，最后1位可为X"));
    edtTele_Staff = groupField<QLineEdit>(b, "edtTele_Staff", "电话或手机*", 0, 2);
    edtAddress_Staff = groupField<QLineEdit>(b, "edtAddress_Staff", "住    址", 0, 3);
    edtDept_Staff = groupField<QLineEdit>(b, "edtDept_Staff", "工作单位  或部门", 0, 4);
    cmbUnit_Staff = groupField<TComboEdit>(b, "cmbUnit_Staff", "申报单位*", 0, 5, &lbUnit_Staff, "lbUnit_Staff");
    cmbSport_Staff = groupField<TComboEdit>(b, "cmbSport_Staff", "申报项目*", 0, 6, &lbSport_Staff, "lbSport_Staff");
    edtGender = groupField<QLineEdit>(b, "edtGender", "性    别", 0, 7, &lbGender, "lbGender");
    edtBirthday = groupField<QLineEdit>(b, "edtBirthday", "生    日", 0, 8, &lbBirthday, "lbBirthday");
    edtDuty_Staff = groupField<QLineEdit>(b, "edtDuty_Staff", "职务或岗位", 1, 0, &lbDuty_Staff, "lbDuty_Staff");
    edtUnitTime = groupField<QLineEdit>(b, "edtUnitTime", "  本单位工作时间", 1, 1, &lbUnitTime, "lbUnitTime");
    edtDutyTime = groupField<QLineEdit>(b, "edtDutyTime", "岗位任职时间", 1, 2, &lbDutyTime, "lbDutyTime");
    edtPostcode_Staff = groupField<QLineEdit>(b, "edtPostcode_Staff", "邮政编码", 1, 3, &lbPostCode, "lbPostCode");
    cmbDutyType = groupField<TComboEdit>(b, "cmbDutyType", "岗位类型", 1, 4, &lbDutyType, "lbDutyType");
    cmbDutyLevel = groupField<TComboEdit>(b, "cmbDutyLevel", "岗位等级", 1, 5, &lbDutyLevel, "lbDutyLevel");
    cmbNation2 = groupField<TComboEdit>(b, "cmbNation2", "民    族", 1, 6, &lbNation2, "lbNation2");
    chkIsForeign = make<QCheckBox>(b, "chkIsForeign");
    chkIsForeign->setText(QStringLiteral("是否外籍"));
    chkIsForeign->setGeometry(kGroupSecondColumn + kLabelWidth + 2, 4 + 7 * kRow, kFieldWidth, 22);

    Layout_CoachType = group(p, "Layout_CoachType", 33);
    cmbCoachType = groupField<QComboBox>(Layout_CoachType, "cmbCoachType", "注册教练类别", 0, 0, &lbCoachType, "lbCoachType");
    Layout_CoachClass = group(p, "Layout_CoachClass", 33);
    cmbCoachClass =
        groupField<TComboEdit>(Layout_CoachClass, "cmbCoachClass", "教练类别", 0, 0, &lbCoachClass, "lbCoachClass");

    Layout_Coach = group(p, "Layout_Coach", 230);
    QWidget* c = Layout_Coach;
    cmbPolitical = groupField<TComboEdit>(c, "cmbPolitical", "政治面貌", 0, 0);
    cmbNation = groupField<TComboEdit>(c, "cmbNation", "民    族", 0, 1);
    edtLocal = groupField<QLineEdit>(c, "edtLocal", "籍    贯", 0, 2);
    edtMajor = groupField<QLineEdit>(c, "edtMajor", "所学专业", 0, 3);
    cmbEducation = groupField<TComboEdit>(c, "cmbEducation", "最高学历", 0, 4);
    edtDegree = groupField<TComboEdit>(c, "edtDegree", "最高学位", 0, 5);
    edtGraduateSchool = groupField<QLineEdit>(c, "edtGraduateSchool", "毕业学校", 0, 6);
    edtGraduateTime = groupField<QLineEdit>(c, "edtGraduateTime", "毕业时间", 1, 0, &lbGraduateTime, "lbGraduateTime");
    edtTeacherAge = groupField<QLineEdit>(c, "edtTeacherAge", "开始执教时间", 1, 1, &lbTeacherAge, "lbTeacherAge");
    cmbProfessional = groupField<TComboEdit>(c, "cmbProfessional", "职称职级", 1, 2, &lbProfessional, "lbProfessional");
    edtProfessionalTime =
        groupField<QLineEdit>(c, "edtProfessionalTime", "职称时间", 1, 3, &lbProfessionalTime, "lbProfessionalTime");
    edtEmail = groupField<QLineEdit>(c, "edtEmail", "Email邮箱", 1, 4, &lbEmail, "lbEmail");
    edtRemark = groupField<QLineEdit>(c, "edtRemark", "备注", 1, 5, &lbRemark, "lbRemark");

    Layout_Judge = group(p, "Layout_Judge", 177);
    QWidget* j = Layout_Judge;
    edtJudgeCardNo = groupField<QLineEdit>(j, "edtJudgeCardNo", "裁判证号", 0, 0);
    edtJudgeCardDate = groupField<QLineEdit>(j, "edtJudgeCardDate", "发证时间", 0, 1);
    edtJudgeOrg = groupField<QLineEdit>(j, "edtJudgeOrg", "发证机关", 0, 2);
    edtHeight = groupField<QLineEdit>(j, "edtHeight", "身高", 0, 3);
    edtHeight->setPlaceholderText(QStringLiteral("单位：厘米"));
    edtWeight = groupField<QLineEdit>(j, "edtWeight", "体重", 0, 4);
    edtWeight->setPlaceholderText(QStringLiteral("单位：公斤"));
    edtShirtSize = groupField<TComboEdit>(j, "edtShirtSize", "上衣尺码", 1, 0);
    for (const char* s : {"XS", "S", "M", "L", "XL", "XXL", "XXXL"})
        edtShirtSize->addItem(QString::fromLatin1(s));
    edtPantsSize = groupField<TComboEdit>(j, "edtPantsSize", "裤子尺码", 1, 1);
    for (int n = 26; n <= 38; ++n)
        edtPantsSize->addItem(QString::number(n) + QStringLiteral("号"));
    edtPantsSize->addItems({QStringLiteral("40号"), QStringLiteral("42号")});
    edtShoeSize = groupField<TComboEdit>(j, "edtShoeSize", "鞋子尺码", 1, 2);
    for (int n = 33; n <= 46; ++n)
        edtShoeSize->addItem(QString::number(n) + QStringLiteral("码"));
    edtEmail2 = groupField<QLineEdit>(j, "edtEmail2", "Email邮箱", 1, 3);
    edtRemark2 = groupField<QLineEdit>(j, "edtRemark2", "备注", 1, 4);

    Layout_UnitDeclare = group(p, "Layout_UnitDeclare", 33);
    cmbUnitDeclare = groupField<TComboEdit>(Layout_UnitDeclare, "cmbUnitDeclare", "二级申报单位", 0, 0);
    cmbUnitDeclare->setEditable(false);
    Layout_UserPass = group(p, "Layout_UserPass", 30);
    cmbUserPower_Staff = groupField<QComboBox>(Layout_UserPass, "cmbUserPower_Staff", "用户权限", 0, 0);
    Layout_Impower = group(p, "Layout_Impower", 81);
    edtStartTime_Impower = groupField<QLineEdit>(Layout_Impower, "edtStartTime_Impower", "授权操作开始时间", 0, 0);
    edtEndTime_Impower = groupField<QLineEdit>(Layout_Impower, "edtEndTime_Impower", "授权操作截止时间", 0, 1);
    for (QLineEdit* e : {edtStartTime_Impower, edtEndTime_Impower})
        e->setPlaceholderText(QStringLiteral("yyyy-mm-dd hh:nn:ss"));
    auto* impowerHint = new QLabel(QStringLiteral("修改授权时间，先鼠标双击输入框，再修改时间，回车保存"), Layout_Impower);
    impowerHint->setGeometry(kGroupSecondColumn, 4, kPanelWidth - kGroupSecondColumn - 4, 48);
    impowerHint->setWordWrap(true);
    cmbStaff_GroupNo = groupField<QComboBox>(Layout_Impower, "cmbStaff_GroupNo", "职能分组", 0, 2);
    for (const char* g : {"不分组", "第一组", "第二组", "第三组", "第四组", "第五组", "第六组", "第七组", "第八组",
                          "第九组"})
        cmbStaff_GroupNo->addItem(QString::fromUtf8(g));
    Layout_Status = group(p, "Layout_Status", 48);
    lbSavedUser = make<QLabel>(Layout_Status, "lbSavedUser");
    lbSavedUser->setGeometry(4, 2, kPanelWidth - 8, 22);
    lbStatus_Staff = make<QLabel>(Layout_Status, "lbStatus_Staff");
    lbStatus_Staff->setGeometry(4, 25, kPanelWidth - 8, 22);
}

void TFrmStaff::createLinkedLists()
{
    auto panel = [this](const char* name, const char* title) {
        auto* w = make<QWidget>(plCoach_Info, name);
        w->setGeometry(1, 0, 190, 300);
        auto* column = new QVBoxLayout(w);
        column->setContentsMargins(2, 2, 2, 2);
        column->addWidget(new QLabel(QString::fromUtf8(title), w));
        return w;
    };
    auto list = [](QWidget* panel, const char* name) {
        auto* l = make<TItemListView>(panel, name);
        l->setButtonText(QStringLiteral("删除"));
        l->setButtonWidth(44);
        panel->layout()->addWidget(l);
        return l;
    };
    plStaffSports = panel("plStaffSports", "用户项目权限（选择项目添加）");
    cmbStaffSports = make<QComboBox>(plStaffSports, "cmbStaffSports");
    plStaffSports->layout()->addWidget(cmbStaffSports);
    ListSports = list(plStaffSports, "ListSports");

    plStaffGames = panel("plStaffGames", "用户赛事权限设置");
    cmbStaffGame = make<QComboBox>(plStaffGames, "cmbStaffGame");
    plStaffGames->layout()->addWidget(cmbStaffGame);
    btnAddStaffGame = captionedButton(plStaffGames, "btnAddStaffGame", "添加新的二级单位");
    btnAddStaffGame->hide();
    ListStaffGames = list(plStaffGames, "ListStaffGames");

    plUnitDeclare = panel("plUnitDeclare", "二级申报单位设置");
    edtUnitDeclare = make<QLineEdit>(plUnitDeclare, "edtUnitDeclare");
    edtUnitDeclare->setPlaceholderText(QStringLiteral("此处输入二级申报单位回车添加"));
    plUnitDeclare->layout()->addWidget(edtUnitDeclare);
    btnAddUnitDeclare = captionedButton(plUnitDeclare, "btnAddUnitDeclare", "添加新的二级单位");
    btnAddUnitDeclare->hide();
    ListResult = list(plUnitDeclare, "ListResult");

    plStaffAthlete = panel("plStaffAthlete", "用户关联的运动员列表");
    edtAthleteIDCard = make<QLineEdit>(plStaffAthlete, "edtAthleteIDCard");
    edtAthleteIDCard->setPlaceholderText(QStringLiteral("输入运动员身份证号，回车添加"));
    plStaffAthlete->layout()->addWidget(edtAthleteIDCard);
    ListAthlete = list(plStaffAthlete, "ListAthlete");
}

void TFrmStaff::createPhotoColumn(QWidget* tab)
{
    plImage = make<QWidget>(tab, "plImage");
    plImage->setFixedWidth(300);
    auto* column = new QVBoxLayout(plImage);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(new QLabel(QStringLiteral("选择图片类别"), plImage));
    cmbPhotoTitles = make<QComboBox>(plImage, "cmbPhotoTitles");
    column->addWidget(cmbPhotoTitles);
    imgPhoto = make<TPictureLabel>(plImage, "imgPhoto");
    imgPhoto->setMinimumHeight(200);
    imgPhoto->setFrameShape(QFrame::Box);
    column->addWidget(imgPhoto, 1);
    lbPhotoStatus = make<QLabel>(plImage, "lbPhotoStatus");
    lbPhotoStatus->setWordWrap(true);
    column->addWidget(lbPhotoStatus);
    btnPhotoTake = captionedButton(plImage, "btnPhotoTake", "照片登记");
    column->addWidget(btnPhotoTake);
    // The identity-card frame is set up and closed only; it shows nowhere.
    myIDCardFrame = make<TIDCard_Frame>(plImage, "myIDCardFrame");
    myIDCardFrame->hide();

    // The capture panel stands over the record: opaque, so no field shows through it.
    plPhoto = make<QFrame>(LayoutForm, "plPhoto");
    static_cast<QFrame*>(plPhoto)->setFrameShape(QFrame::Box);
    plPhoto->setAutoFillBackground(true);
    plPhoto->resize(640, 560);
    auto* photoLayout = new QVBoxLayout(plPhoto);
    frrmImage1 = make<TfrrmImage>(plPhoto, "frrmImage1");
    photoLayout->addWidget(frrmImage1);
    plPhoto->hide();

    plBigImage = new TBigImagePanel(LayoutForm, {});
    plBigImage->setGeometry(80, 20, 700, 600);
    btnTurnLeft = plBigImage->btnTurnLeft;
    btnTurnRight = plBigImage->btnTurnRight;
    btnCloseBigImage = plBigImage->btnCloseBigImage;
    ImageBig = plBigImage->ImageBig;
}

void TFrmStaff::createRecordTabs()
{
    auto tab = [this](const char* name, const char* title, const char* backName, QPushButton** back) {
        auto* w = make<QWidget>(TabStaffInfo, name);
        TabStaffInfo->addWidget(w);
        auto* column = new QVBoxLayout(w);
        auto* top = new QHBoxLayout;
        column->addLayout(top);
        top->addWidget(new QLabel(QString::fromUtf8(title), w), 1);
        if (backName) {
            *back = captionedButton(w, backName, "返回");
            top->addWidget(*back);
        }
        return w;
    };
    createRecordTabPages();
    tbStaffImport = tab("tbStaffImport", "人员资料导入", nullptr, nullptr);
    cmbStaffType = make<QComboBox>(tbStaffImport, "cmbStaffType");
    tbStaffImport->layout()->addWidget(cmbStaffType);

    tbResume_Judge = make<QWidget>(TabStaffInfo, "tbResume_Judge");
    TabStaffInfo->addWidget(tbResume_Judge);
    auto* column = new QVBoxLayout(tbResume_Judge);
    auto* top = new QHBoxLayout;
    column->addLayout(top);
    lbTitle_Judge = make<QLabel>(tbResume_Judge, "lbTitle_Judge");
    top->addWidget(lbTitle_Judge, 1);
    btnBackJudgeResume = captionedButton(tbResume_Judge, "btnBackJudgeResume", "返回");
    top->addWidget(btnBackJudgeResume);
    plResumeEntry_Judge = make<QWidget>(tbResume_Judge, "plResumeEntry_Judge");
    plResumeEntry_Judge->setMinimumHeight(4 + 4 * kRow);
    column->addWidget(plResumeEntry_Judge);
    QWidget* e = plResumeEntry_Judge;
    edtStardate_Judge = groupField<TOptionalDateEdit>(e, "edtStardate_Judge", "开始时间", 0, 0);
    edtEnddate_Judge = groupField<TOptionalDateEdit>(e, "edtEnddate_Judge", "结束时间", 1, 0);
    edtGameName_Judge = groupField<TComboEdit>(e, "edtGameName_Judge", "执裁赛事名称", 0, 1);
    edtGameAddress_Judge = groupField<QLineEdit>(e, "edtGameAddress_Judge", "赛事地点", 1, 1);
    cmbJudgeGameClass = groupField<QComboBox>(e, "cmbJudgeGameClass", "赛事级别", 0, 2);
    cmbJudgeDuty = groupField<QComboBox>(e, "cmbJudgeDuty", "执裁岗位", 1, 2);
    edtSport_Judge = groupField<QLineEdit>(e, "edtSport_Judge", "执裁专项", 0, 3);
    edtSport_Judge->setReadOnly(true);
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    btnSave_Judge = captionedButton(tbResume_Judge, "btnSave_Judge", "保存资料");
    btnAdd_Judge = captionedButton(tbResume_Judge, "btnAdd_Judge", "添加资料");
    btnDelete_Judge = captionedButton(tbResume_Judge, "btnDelete_Judge", "删除资料");
    for (QPushButton* b : {btnSave_Judge, btnAdd_Judge, btnDelete_Judge})
        buttons->addWidget(b);
    buttons->addStretch();
    ListResume_Judge = make<TItemListView>(tbResume_Judge, "ListResume_Judge");
    column->addWidget(ListResume_Judge, 1);
    describeJudgeTab();
}

void TFrmStaff::createMenus()
{
    pmReport = menu(this, "pmReport");
    pmReport_Coach = menu(this, "pmReport_Coach");
    pmReport_Judge = menu(this, "pmReport_Judge");
    pmReport_User = menu(this, "pmReport_User");
    pmReport_Coach_Total = menu(this, "pmReport_Coach_Total");
    pmReport_Judge_Total = menu(this, "pmReport_Judge_Total");
    pmReport_UserManage = menu(this, "pmReport_UserManage");

    pmDeleteList = menu(this, "pmDeleteList");
    mDeleteListItem = item(pmDeleteList, "mDeleteListItem", "删除记录");
    pmFunc_Coach = menu(this, "pmFunc_Coach");
    mResume = item(pmFunc_Coach, "mResume", "执教简历");
    mResume_Judge = item(pmFunc_Coach, "mResume_Judge", "执裁简历");
    mTraining = item(pmFunc_Coach, "mTraining", "培训经历");
    mPublish = item(pmFunc_Coach, "mPublish", "科研情况");
    pmImageFunc = menu(this, "pmImageFunc");
    mImageView = item(pmImageFunc, "mImageView", "放大查看");
    mImageDelete = item(pmImageFunc, "mImageDelete", "删除图片");
}

void TFrmStaff::connectHandlers()
{
    auto clicked = [this](QPushButton* b, void (TFrmStaff::*handler)(QObject*)) {
        connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
    };
    auto doubleClicked = [this](TComboEdit* c, void (TFrmStaff::*handler)(QObject*)) {
        connect(c, &TComboEdit::doubleClicked, this, [this, c, handler] { (this->*handler)(c); });
    };
    clicked(btnQuery, &TFrmStaff::btnQueryClick);
    new KeyUpRelay(edtName_Search, [this](int key) { edtName_SearchKeyUp(edtName_Search, key); });
    new DoubleClickWatch(edtName_Search, [this] { edtName_SearchDblClick(edtName_Search); });
    doubleClicked(cmbUnit, &TFrmStaff::cmbUnitDblClick);
    doubleClicked(cmbSport, &TFrmStaff::cmbSportDblClick);
    doubleClicked(cmbSport_Staff, &TFrmStaff::cmbSport_StaffDblClick);
    doubleClicked(cmbUserType, &TFrmStaff::cmbUserTypeDblClick);
    doubleClicked(cmbUserPower, &TFrmStaff::cmbUserPowerDblClick);
    doubleClicked(cmbQuerySchool, &TFrmStaff::cmbQuerySchoolDblClick);
    connect(cmbQuerySchool, &QComboBox::activated, this, [this] { cmbQuerySchoolChange(cmbQuerySchool); });
    connect(chkOnlyToDo, &QCheckBox::toggled, this, [this] { chkOnlyToDoChange(chkOnlyToDo); });
    connect(chkOnlyFail, &QCheckBox::toggled, this, [this] { chkOnlyFailChange(chkOnlyFail); });
    connect(chkOnlyOK, &QCheckBox::toggled, this, [this] { chkOnlyOKChange(chkOnlyOK); });

    connect(ListAthletes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListAthletesItemClick(ListAthletes, item); });
    // Only the judges' resume mode gives the list a menu; elsewhere a right
    // click must not act as a click the page would refuse.
    const auto judgesMenu = [this] { return FunctionMode == 23; };
    new RightClickPicksItem(ListAthletes, judgesMenu);
    connect(ListAthletes, &QWidget::customContextMenuRequested, this, [this, judgesMenu](const QPoint& at) {
        if (judgesMenu())
            pmReport_Judge->popup(ListAthletes->viewport()->mapToGlobal(at));
    });
    ComboEvents group;
    group.closedPopup = [this] { cmbStaff_GroupNoClosePopup(cmbStaff_GroupNo); };
    new ComboRelay(cmbStaff_GroupNo, std::move(group));

    clicked(btnAddStaff, &TFrmStaff::btnAddStaffClick);
    clicked(btnModify_Staff, &TFrmStaff::btnModify_StaffClick);
    clicked(btnClose, &TFrmStaff::btnCloseClick);
    clicked(btnSave_Coach, &TFrmStaff::btnSave_CoachClick);
    clicked(btnDelete_Coach, &TFrmStaff::btnDelete_CoachClick);
    connect(chkIsForeign, &QCheckBox::clicked, this, [this] { chkIsForeignChange(chkIsForeign); });

    connect(cmbStaffSports, &QComboBox::activated, this, [this] { cmbStaffSportsChange(cmbStaffSports); });
    connect(cmbStaffGame, &QComboBox::activated, this, [this] { cmbStaffGameChange(cmbStaffGame); });
    new KeyUpRelay(edtUnitDeclare, [this](int key) {
        if (isEnterKey(key))
            btnAddUnitDeclareClick(edtUnitDeclare);
    });
    connect(cmbUnitDeclare, &TComboEdit::focusEntered, this, [this] { cmbUnitDeclareEnter(cmbUnitDeclare); });
    connect(cmbUnitDeclare, &QComboBox::currentIndexChanged, this, [this] { cmbUnitDeclareChange(cmbUnitDeclare); });
    doubleClicked(cmbUnitDeclare, &TFrmStaff::cmbUnitDeclareDblClick);
    EditEvents athlete;
    athlete.validated = [this](CommitCause) { edtAthleteIDCardValidate(edtAthleteIDCard); };
    new EditRelay(edtAthleteIDCard, std::move(athlete));
    const std::pair<TItemListView*, void (TFrmStaff::*)(QObject*, QListWidgetItem*)> lists[] = {
        {ListSports, &TFrmStaff::ListSportsButtonClick},
        {ListResult, &TFrmStaff::ListResultButtonClick},
        {ListStaffGames, &TFrmStaff::ListStaffGamesButtonClick},
        {ListAthlete, &TFrmStaff::ListAthleteButtonClick},
    };
    for (const auto& [list, handler] : lists) {
        TItemListView* l = list;
        auto h = handler;
        connect(l, &TItemListView::buttonClicked, this, [this, l, h](QListWidgetItem* item) { (this->*h)(l, item); });
        new PointerRelay(l->viewport(), [this, l](const QPoint& at) { ListResultMouseMove(l, at); });
    }
    connect(mDeleteListItem, &QAction::triggered, this, [this] { mDeleteListItemClick(mDeleteListItem); });
    connect(pmFunc_Coach, &QMenu::aboutToShow, this, [this] { pmFunc_CoachPopup(pmFunc_Coach); });
    new ResizeRelay(Layout_Info, [this] { Layout_InfoResize(Layout_Info); });
    new ResizeRelay(ScrollCoach_Info->viewport(), FitRecord);

    clicked(btnDeclare, &TFrmStaff::btnDeclareClick);
    clicked(btnDeclareCancel, &TFrmStaff::btnDeclareCancelClick);
    clicked(btnApproveOK, &TFrmStaff::btnApproveOKClick);
    clicked(btnApproveFail, &TFrmStaff::btnApproveFailClick);
    clicked(btnApproveUndo, &TFrmStaff::btnApproveUndoClick);
    clicked(btnSchoolCancel, &TFrmStaff::btnSchoolCancelClick);
    new DoubleClickWatch(edtStartTime_Impower, [this] { edtStartTime_ImpowerDblClick(edtStartTime_Impower); });
    new DoubleClickWatch(edtEndTime_Impower, [this] { edtEndTime_ImpowerDblClick(edtEndTime_Impower); });
    for (QLineEdit* e : {edtStartTime_Impower, edtEndTime_Impower})
        new KeyUpRelay(e, [this, e](int key) { edtEndTime_ImpowerKeyUp(e, key); });
    clicked(btnInitPassword, &TFrmStaff::btnInitPasswordClick);
    clicked(btnLoginType, &TFrmStaff::btnLoginTypeClick);
    connectPhotoHandlers();
    connectRecordTabs();
}
