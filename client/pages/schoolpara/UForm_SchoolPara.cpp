// The sports-school page itself: its frame and tabs, the opening by role, the
// school chooser and the school records of tab 1.
#include "UForm_SchoolPara.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "PageFrame.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

TFrmSchoolPara* FrmSchoolPara = nullptr;

namespace {

// Pictures of ImageList1 the page gives its buttons.
constexpr int SchoolCloseImage = 0;
constexpr int SchoolTabImage = 30;
constexpr int SchoolAddImage = 37;

const QString SchoolFunction = QStringLiteral("Interface_School_Function");

// The login keys every school request begins with, then its functitle.
JsonValue schoolLoginRequest(const char* functitle)
{
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", functitle);
    return request;
}

QString schoolTypeText(int type)
{
    switch (type) {
    case 11: return QStringLiteral("省级体校");
    case 22: return QStringLiteral("市级体校");
    case 33: return QStringLiteral("县区体校");
    default: return QStringLiteral("未知类别体校");
    }
}

const QString SchoolAdminMark = QStringLiteral("☆");

QString schoolEntryText(const QString& name, const QString& id, bool adminMark)
{
    return name + QLatin1Char('(') + id + QLatin1Char(')') + (adminMark ? SchoolAdminMark : QString());
}

JsonValue schoolEntryData(const QString& id, const QString& name, const QString& unit)
{
    JsonValue data = JsonValue::object();
    data.add("schoolid", id);
    data.add("schoolname", name);
    data.add("unit", unit);
    return data;
}

void setSchoolEntryData(QListWidgetItem* item, const char* key, const QString& value)
{
    JsonValue data = item->data(TDM::ListDataRole).value<JsonValue>();
    data.set(key, JsonValue::string(value));
    item->setData(TDM::ListDataRole, QVariant::fromValue(data));
}

// The entry of the school chosen for editing (a key press may have moved the
// list's current entry since).
QListWidgetItem* schoolEntryOf(const TItemListView* list, const QString& schoolId)
{
    for (int i = 0; i < list->count(); ++i)
        if (TDM::ListItemData(list->item(i), "schoolid") == schoolId)
            return list->item(i);
    return nullptr;
}

// A statement's result: the server's failures are negative, a success tells
// how many rows it changed.
bool schoolStatementFailed(int result)
{
    return result < 0;
}

// The row condition of every change of a school record.
QString schoolRowCondition(const QString& schoolId)
{
    return QStringLiteral(" where SchoolID=") + TInterfaceFunc::QuotedSql(schoolId) + QStringLiteral(" and OrgID=")
        + TInterfaceFunc::QuotedSql(DM->Login.orgid);
}

QFrame* schoolHeadedPanel(QWidget* parent, const char* name, const QString& heading, QFormLayout*& form)
{
    auto* panel = named(new QFrame(parent), name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(panel);
    auto* title = new QLabel(heading, panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addLayout(form);
    return panel;
}

}  // namespace

TFrmSchoolPara::TFrmSchoolPara(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSchoolPara"));
    setWindowTitle(QStringLiteral("体校参数设置"));
    SchoolIDs.clear();
    createControls();
    FormCreate();
}

TFrmSchoolPara::~TFrmSchoolPara()
{
    FormDestroy();
}

void TFrmSchoolPara::createControls()
{
    auto* formLayout =
        buildPageFrame(this, QStringLiteral("体校参数设置"), LayoutForm, TopToolBar, RectBtClose, lbFormTitle);
    cmbSchools = named(new QComboBox(TopToolBar), "cmbSchools");
    cmbSchools->setMinimumWidth(280);
    auto* barLayout = static_cast<QHBoxLayout*>(TopToolBar->layout());
    barLayout->insertWidget(barLayout->count() - 1, cmbSchools);

    auto* body = new QWidget(LayoutForm);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(4, 4, 4, 4);
    plLeft_School = named(new QFrame(body), "plLeft_School");
    auto* buttons = new QVBoxLayout(plLeft_School);
    buttons->setContentsMargins(0, 0, 0, 0);
    const std::pair<QPushButton**, const char*> tabButtons[] = {
        {&btnSchoolPara, "btnSchoolPara"},   {&btnSchoolPara2, "btnSchoolPara2"}, {&btnSchoolPara3, "btnSchoolPara3"},
        {&btnSchoolPara4, "btnSchoolPara4"}, {&btnSchoolPara5, "btnSchoolPara5"}, {&btnSchoolPara6, "btnSchoolPara6"},
    };
    const QString captions[] = {
        QStringLiteral("学校名称及基础信息设置"),       QStringLiteral("训练队伍设置年级班级设置"),
        QStringLiteral("自定义类别及选送单位设置"),     QStringLiteral("项目中心设置训练组别设置"),
        QStringLiteral("体能测试项目大纲测试项目文化课程设置"), QStringLiteral("学校部门设置学校获奖记录学校基本情况"),
    };
    for (int i = 0; i < 6; ++i) {
        auto* button = named(new QPushButton(captions[i], plLeft_School), tabButtons[i].second);
        button->setMinimumHeight(44);
        buttons->addWidget(button);
        *tabButtons[i].first = button;
    }
    buttons->addStretch();
    bodyLayout->addWidget(plLeft_School);

    // No tab headers: the buttons of the left panel are the only way between tabs.
    TabControl1 = named(new QTabWidget(body), "TabControl1");
    TabControl1->tabBar()->hide();
    TabControl1->setDocumentMode(true);
    QWidget** tabs[] = {&tabSchoolPara1, &tabSchoolPara2, &tabSchoolPara3,
                        &tabSchoolPara4, &tabSchoolPara5, &tabSchoolPara6};
    for (int i = 0; i < 6; ++i) {
        *tabs[i] = new QWidget;
        (*tabs[i])->setObjectName(QStringLiteral("tabSchoolPara%1").arg(i + 1));
        TabControl1->addTab(*tabs[i], QString());
    }
    bodyLayout->addWidget(TabControl1, 1);
    formLayout->addWidget(body, 1);

    createSchoolControls();
    createCatalogueControls();
    connectParaDeletes();
    connectAthleteDataAdds();

    connect(cmbSchools, &QComboBox::currentIndexChanged, this, [this] { cmbSchoolsChange(); });
    connect(btnSchoolPara, &QPushButton::clicked, this, [this] { btnSchoolParaClick(); });
    connect(btnSchoolPara2, &QPushButton::clicked, this, [this] { btnSchoolPara2Click(); });
    connect(btnSchoolPara3, &QPushButton::clicked, this, [this] { btnSchoolPara3Click(); });
    connect(btnSchoolPara4, &QPushButton::clicked, this, [this] { btnSchoolPara4Click(); });
    connect(btnSchoolPara5, &QPushButton::clicked, this, [this] { btnSchoolPara5Click(); });
    connect(btnSchoolPara6, &QPushButton::clicked, this, [this] { btnSchoolPara6Click(); });
    connect(TabControl1, &QTabWidget::currentChanged, this, [this] { TabControl1Change(); });
}

void TFrmSchoolPara::createSchoolControls()
{
    auto* tabLayout = new QHBoxLayout(tabSchoolPara1);
    ListSchools = named(new TItemListView(tabSchoolPara1), "ListSchools");
    ListSchools->setSearchVisible(true);
    ListSchools->setButtonWidth(48);
    ListSchools->setButtonText(QStringLiteral("修改"));
    tabLayout->addWidget(ListSchools, 1);

    auto* right = new QWidget(tabSchoolPara1);
    right->setMinimumWidth(360);
    right->setMaximumWidth(460);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);

    QFormLayout* form = nullptr;
    plAddSchool = schoolHeadedPanel(right, "plAddSchool", QStringLiteral("添加学校"), form);
    edtSchoolName_Add = named(new QLineEdit(plAddSchool), "edtSchoolName_Add");
    form->addRow(QStringLiteral("输入学校名称"), edtSchoolName_Add);
    cmbSchoolType = named(new QComboBox(plAddSchool), "cmbSchoolType");
    cmbSchoolType->addItems({QStringLiteral("省级体校"), QStringLiteral("市级体校"), QStringLiteral("县区级体校"),
                             QStringLiteral("其他类别")});
    cmbSchoolType->setCurrentIndex(-1);
    form->addRow(QStringLiteral("选择学校类别"), cmbSchoolType);
    cmbUnit_Add = named(new QComboBox(plAddSchool), "cmbUnit_Add");
    form->addRow(QStringLiteral("选择所属注册单位"), cmbUnit_Add);
    btnSave_School = named(new QPushButton(QStringLiteral("添加新学校"), plAddSchool), "btnSave_School");
    form->addRow(btnSave_School);
    column->addWidget(plAddSchool);

    plEditSchool = schoolHeadedPanel(right, "plEditSchool", QStringLiteral("修改学校资料"), form);
    edtSchoolName = named(new QLineEdit(plEditSchool), "edtSchoolName");
    form->addRow(QStringLiteral("修改学校名称"), edtSchoolName);
    cmbUnit = named(new QComboBox(plEditSchool), "cmbUnit");
    form->addRow(QStringLiteral("修改所属注册单位"), cmbUnit);
    btnDeleteSchool = named(new QPushButton(QStringLiteral("删除该体校"), plEditSchool), "btnDeleteSchool");
    form->addRow(btnDeleteSchool);
    plEditSchool->setEnabled(false);
    column->addWidget(plEditSchool);
    column->addStretch();
    tabLayout->addWidget(right);

    // The base lists belong to the add panels of tabs 2 and 5, which place them.
    cmbTeam_Base = named(new QComboBox(tabSchoolPara2), "cmbTeam_Base");
    cmbGrade_Base = named(new QComboBox(tabSchoolPara2), "cmbGrade_Base");
    cmbGrade = named(new QComboBox(tabSchoolPara2), "cmbGrade");
    cmbTestType = named(new QComboBox(tabSchoolPara5), "cmbTestType");

    connect(ListSchools, &QListWidget::itemClicked, this, &TFrmSchoolPara::ListSchoolsItemClick);
    // The entry's button only chooses its entry, as a click on the entry does.
    connect(ListSchools, &TItemListView::buttonClicked, this, &TFrmSchoolPara::ListSchoolsItemClick);

    EditEvents name;
    name.entered = [this] { edtSchoolNameEnter(); };
    name.changed = [this] { edtSchoolNameChange(); };
    name.validated = [this](CommitCause cause) {
        if (cause == CommitCause::EnterKey)
            edtSchoolName->clearFocus();
    };
    name.left = [this] { edtSchoolNameExit(); };
    new EditRelay(edtSchoolName, std::move(name));

    ComboEvents unit;
    unit.entered = [this] { cmbUnitEnter(); };
    unit.changed = [this] { cmbUnitChange(); };
    new ComboRelay(cmbUnit, std::move(unit));

    connect(btnSave_School, &QPushButton::clicked, this, [this] { btnSave_SchoolClick(); });
    connect(btnDeleteSchool, &QPushButton::clicked, this, [this] { btnDeleteSchoolClick(); });
}

void TFrmSchoolPara::FormCreate()
{
    if (!DM)
        return;
    auto picture = [](QPushButton* button, int image) {
        if (button)
            button->setIcon(DM->ImageList1.value(image));
    };
    picture(RectBtClose, SchoolCloseImage);
    for (QPushButton* button : {btnSchoolPara, btnSchoolPara2, btnSchoolPara3, btnSchoolPara4, btnSchoolPara5,
                                btnSchoolPara6})
        picture(button, SchoolTabImage);
    for (QPushButton* button : {btnAddSport, btnAddGrade0, btnAddGrade1, btnAddGrade2, btnAddGrade3, btnAddGrade4,
                                btnAddGrade5, btnAddGrade6, btnAddGrade, btnAddClass, btnAddQuality,
                                btnAddFromCounty, btnAddSubUnit, btnAddCoachGroup, btnAddTrainingGroup, btnAddTest,
                                btnAddOutline, btnAddCourse})
        picture(button, SchoolAddImage);
}

void TFrmSchoolPara::FormDestroy()
{
    SchoolIDs.clear();
}

void TFrmSchoolPara::LayoutInfoResize() {}

void TFrmSchoolPara::OpenSchoolPara(QObject* /*Sender*/)
{
    ++OpenCount;
    LoginRecord& login = DM->Login;

    // 1. The write credential as the staff record holds it now.
    login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);

    // 2. The base lists of the add panels.
    DM->FillComboFromSql(cmbTeam_Base, QStringLiteral("TeamName"),
                         QStringLiteral("select * from School..Info_Team_Base order by teamName"), false);
    const QString grades = QStringLiteral("select * from School..Info_Grade_Base order by LevelID,GradeName");
    DM->FillComboFromSql(cmbGrade_Base, QStringLiteral("GradeName"), grades, false);
    DM->FillComboFromSql(cmbGrade, QStringLiteral("GradeName"), grades, false);
    DM->FillComboFromSql(cmbTestType, QStringLiteral("TypeName"),
                         QStringLiteral("select * from School..Info_TestType order by TypeNo"), false);

    // 3. The registration units; filling them is no user's choice.
    EditEntered = false;
    {
        const QSignalBlocker blockUnit(cmbUnit);
        const QSignalBlocker blockUnitAdd(cmbUnit_Add);
        cmbUnit->clear();
        cmbUnit_Add->clear();
        const JsonValue request = schoolLoginRequest("delegationlist");
        if (const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request)) {
            QString message;
            for (int i = 0, n = DM->RowCountMsg(reply, message); i < n; ++i) {
                const QString unit = DM->ValueText(reply, i, QStringLiteral("delegationname"));
                cmbUnit->addItem(unit);
                cmbUnit_Add->addItem(unit);
            }
        }
        cmbUnit->setCurrentIndex(-1);
        cmbUnit_Add->setCurrentIndex(-1);
    }

    // 4. The chooser starts empty; adding its items chooses nothing.
    {
        const QSignalBlocker block(cmbSchools);
        cmbSchools->clear();
    }
    SchoolIDs.clear();
    SelectedSchoolID.clear();

    // No school is chosen for editing until the list is clicked.
    EditSchoolID.clear();
    plEditSchool->setEnabled(false);

    // 5. What the role may see.
    QWidget* firstTab = tabSchoolPara2;
    const bool manager = login.userflag == 22 && login.userpower >= 9;
    btnSchoolPara->setVisible(manager);
    plAddSchool->setVisible(manager);
    btnDeleteSchool->setVisible(manager);
    if (manager) {
        lbFormTitle->setText(QStringLiteral("添加新体校及体校信息修改"));
        firstTab = tabSchoolPara1;
        ListSchools->clearSearch();
        TItemListView::Fill fill(ListSchools);
        const JsonValue request = schoolLoginRequest("schoollist");
        if (const JsonValue* reply = DM->CallOrg(SchoolFunction, QString(), &request)) {
            const QSignalBlocker block(cmbSchools);
            QString message;
            for (int i = 0, n = DM->RowCountMsg(reply, message); i < n; ++i) {
                const QString id = DM->ValueText(reply, i, QStringLiteral("schoolid"));
                const QString name = DM->ValueText(reply, i, QStringLiteral("schoolname"));
                const QString unit = DM->ValueText(reply, i, QStringLiteral("unit"));
                cmbSchools->addItem(name);
                SchoolIDs << id;
                ListSchools->AddItem(schoolEntryText(name, id, DM->ValueInt(reply, i, QStringLiteral("adminmode")) > 0),
                                     schoolTypeText(DM->ValueInt(reply, i, QStringLiteral("schooltype")))
                                         + QLatin1Char('\t') + unit,
                                     schoolEntryData(id, name, unit));
            }
            cmbSchools->setCurrentIndex(-1);
        }
    } else if (login.userflag == 30) {
        {
            const QSignalBlocker block(cmbSchools);
            cmbSchools->addItem(login.schoolname);
            cmbSchools->setCurrentIndex(-1);
        }
        SchoolIDs << login.schoolid;
        cmbSchools->setCurrentIndex(0);
    }

    // 6. The first tab, loaded.
    TabControl1->setCurrentWidget(firstTab);
    TabControl1Change();
}

void TFrmSchoolPara::cmbSchoolsChange()
{
    const int index = cmbSchools->currentIndex();
    if (index < 0 || index >= SchoolIDs.size())
        return;
    SelectedSchoolID = SchoolIDs.at(index);
    lbFormTitle->setText(cmbSchools->currentText() + QStringLiteral("参数设置"));
    if (TabControl1->currentWidget() == tabSchoolPara2)
        TabControl1Change();
    else
        TabControl1->setCurrentWidget(tabSchoolPara2);
}

void TFrmSchoolPara::btnSchoolParaClick()
{
    if (TabControl1->currentWidget() != tabSchoolPara1)
        TabControl1->setCurrentWidget(tabSchoolPara1);
}

void TFrmSchoolPara::TabControl1Change()
{
    QWidget* tab = TabControl1->currentWidget();
    if (tab == tabSchoolPara1 || cmbSchools->currentIndex() < 0)
        return;
    struct TabList {
        QWidget* tab;
        TItemListView* list;
        int paraType;
        const char* addon;
    };
    const TabList lists[] = {
        {tabSchoolPara2, ListTeams, 9, ""},          {tabSchoolPara2, ListGrades, 5, ""},
        {tabSchoolPara2, ListClasses, 7, " Graduated=0 "},
        {tabSchoolPara3, ListQuality, 3, ""},        {tabSchoolPara3, ListCounty, 1, ""},
        {tabSchoolPara3, ListUnit2, 2, ""},
        {tabSchoolPara4, ListCoachGroup, 4, ""},     {tabSchoolPara4, ListTrainingGroup, 32, ""},
        {tabSchoolPara5, ListTest, 35, ""},          {tabSchoolPara5, ListOutLine, 36, ""},
        {tabSchoolPara5, ListCourse, 6, ""},
        {tabSchoolPara6, ListDeptment, 37, ""},      {tabSchoolPara6, ListAward, 38, ""},
    };
    for (const TabList& entry : lists)
        if (entry.tab == tab)
            LoadParaList(entry.list, entry.paraType, QString::fromLatin1(entry.addon));
    if (tab == tabSchoolPara6)
        LoadSchoolDetails();
}

void TFrmSchoolPara::ListSchoolsItemClick(QListWidgetItem* Item)
{
    if (!Item)
        return;
    // Loading a school is no change of the user's.
    EditEntered = false;
    EditSchoolID = TDM::ListItemData(Item, "schoolid");
    edtSchoolName->setText(TDM::ListItemData(Item, "schoolname"));
    TDM::SelectComboText(cmbUnit, TDM::ListItemData(Item, "unit"));
    plEditSchool->setEnabled(!EditSchoolID.isEmpty());
}

void TFrmSchoolPara::edtSchoolNameEnter()
{
    EditEntered = true;
    NameChanged = false;
}

void TFrmSchoolPara::edtSchoolNameChange()
{
    NameChanged = true;
}

void TFrmSchoolPara::edtSchoolNameExit()
{
    const QString name = EnteredText(edtSchoolName);
    if (name.isEmpty() || !EditEntered || !NameChanged || EditSchoolID.isEmpty())
        return;
    EditEntered = false;
    NameChanged = false;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将修改学校名称！\r\r请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    const QString sql = QStringLiteral("update school..Info_School set SchoolName=") + TInterfaceFunc::QuotedSql(name)
        + schoolRowCondition(EditSchoolID);
    if (schoolStatementFailed(DM->ExecuteOrgSql(sql))) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (QListWidgetItem* item = schoolEntryOf(ListSchools, EditSchoolID)) {
        const bool marked = item->text().endsWith(SchoolAdminMark);
        setSchoolEntryData(item, "schoolname", name);
        item->setText(schoolEntryText(name, TDM::ListItemData(item, "schoolid"), marked));
    }
}

void TFrmSchoolPara::cmbUnitEnter()
{
    EditEntered = true;
}

void TFrmSchoolPara::cmbUnitChange()
{
    if (cmbUnit->currentIndex() < 0 || !EditEntered || EditSchoolID.isEmpty())
        return;
    // Every choice while the box is entered is asked about: none goes unwritten unasked.
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将修改学校所属注册单位！\r\r请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    const QString unit = cmbUnit->currentText();
    const QString sql = QStringLiteral("update school..Info_School set unit=") + TInterfaceFunc::QuotedSql(unit)
        + schoolRowCondition(EditSchoolID);
    if (schoolStatementFailed(DM->ExecuteOrgSql(sql))) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (QListWidgetItem* item = schoolEntryOf(ListSchools, EditSchoolID)) {
        const QString oldUnit = TDM::ListItemData(item, "unit");
        setSchoolEntryData(item, "unit", unit);
        const QString detail = TDM::ListItemDetail(item);
        // A school without a unit had none to replace: the new one follows the type.
        item->setData(TDM::ListDetailRole, oldUnit.isEmpty() ? detail + unit : TDM::ReplaceText(detail, oldUnit, unit));
    }
}

void TFrmSchoolPara::btnSave_SchoolClick()
{
    const QString name = EnteredText(edtSchoolName_Add);
    if (name.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请输入体校名称！"));
        return;
    }
    if (cmbSchoolType->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择体校类别！"));
        return;
    }
    // The request names the school's unit: a school without one is refused here.
    if (cmbUnit_Add->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请选择所属注册单位！"));
        return;
    }
    JsonValue request = schoolLoginRequest("schoolnew");
    request.add("schoolname", name);
    request.add("schooltype", cmbSchoolType->currentText());
    request.add("unit", cmbUnit_Add->currentText());
    const JsonValue* reply = DM->CallOrg(SchoolFunction, QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    const QString id = DM->ValueText(reply, 0, QStringLiteral("schoolid"));
    const QString newName = DM->ValueText(reply, 0, QStringLiteral("schoolname"));
    const QString unit = DM->ValueText(reply, 0, QStringLiteral("unit"));
    ListSchools->AddItem(schoolEntryText(newName, id, false),
                         DM->ValueText(reply, 0, QStringLiteral("school_type")) + QLatin1Char('\t') + unit,
                         schoolEntryData(id, newName, unit), QStringLiteral("修改"));
}

void TFrmSchoolPara::btnDeleteSchoolClick()
{
    if (EditSchoolID.isEmpty())
        return;
    const QString guard = QStringLiteral("select count(*) as Counts from tbAthlete_Info a where a.OrgID=")
        + TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and a.SchoolID=")
        + TInterfaceFunc::QuotedSql(EditSchoolID);
    const JsonValue* rows = DM->QuerySql(QStringLiteral("Counts"), guard);
    if (!rows) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Without a count the school may still have athletes: nothing is deleted.
    if (!rows->isArray() || rows->empty())
        return;
    if (TDM::ArrayInt(rows, 0, QStringLiteral("Counts")) > 0) {
        DialogService::ShowMessage(QStringLiteral("该体校已有运动员资料，不能删除"));
        return;
    }
    if (TDM::ConfirmDialog(
            QStringLiteral("继续操作将删除该体校记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    if (schoolStatementFailed(
            DM->ExecuteOrgSql(QStringLiteral("delete from school..Info_School") + schoolRowCondition(EditSchoolID)))) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    delete schoolEntryOf(ListSchools, EditSchoolID);
    EditSchoolID.clear();
    plEditSchool->setEnabled(false);
}
