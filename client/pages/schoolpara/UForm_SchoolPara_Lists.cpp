// The catalogue tabs and the one loader of every catalogue list.
#include "UForm_SchoolPara.h"

#include "CaptionedControls.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"
#include "ServerMethods.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// SchoolParaType: the kinds of a school's catalogues, sent as paratype. Codes
// 31 (a training group as written) and 41 to 43 (the athlete page's boarding
// lists) have no list on this page.
struct SchoolParaKind {
    // Sent as paratype, looked up by schoolParaKind and switched on in LoadParaList, so the three
    // have to agree on it.
    int Code;
    const char* Kind;
    const char* AddTitle;   // the add panel above the list
    const char* ListTitle;  // the list's own title
    // The page member that catalogueColumn sets to the list it creates for this kind.
    TItemListView* TFrmSchoolPara::*List;
    int Tab;
    const char* Table;  // school table and its key columns
    const char* Keys;
    const char* Writer;
};

// Lookup goes by Code and the first match wins, so the codes must stay unique while the row order
// is free. A new kind needs a row here, a catalogueColumn call and, unless the layout of 37 and 38
// suits it, its own case in LoadParaList. Kinds 5 and 7 share an add title because they share one
// add panel.
const SchoolParaKind kSchoolParaTypes[] = {
    {1, "sending units or recruiting areas", "添加选送单位或招收地区", "现有选送单位或招收地区设置",
     &TFrmSchoolPara::ListCounty, 3, "info_fromCounty", "SchoolID, UnitID text", "setpara 1"},
    {2, "second-level units", "添加二级单位", "现有二级单位设置", &TFrmSchoolPara::ListUnit2, 3, "Info_Unit",
     "SchoolID, UnitID text", "setpara 2"},
    {3, "custom student categories", "添自定义的学生类别", "现有自定义学生类别设置", &TFrmSchoolPara::ListQuality, 3,
     "Info_Quality", "SchoolID, QualityID number", "setpara 3"},
    {4, "project centres and their teams", "添加项目中心", "现有项目中心设置", &TFrmSchoolPara::ListCoachGroup, 4,
     "Info_Master_Group, Info_Master_Group_Team", "SchoolID, GroupID number", "setpara 4"},
    {5, "grades", "添加年级班级", "现有年级设置", &TFrmSchoolPara::ListGrades, 2, "Info_Grade",
     "SchoolID, GradeID number", "setpara 5, setgradeclass"},
    {6, "culture courses", "添加文化课程", "现有文化课程设置", &TFrmSchoolPara::ListCourse, 5, "Info_Course",
     "SchoolID, CourseID number", "setpara 6"},
    {7, "classes", "添加年级班级", "现有班级设置", &TFrmSchoolPara::ListClasses, 2, "Info_Class",
     "SchoolID, ClassID number", "setpara 7, setgradeclass"},
    {9, "training teams", "添加队伍", "现有队伍设置", &TFrmSchoolPara::ListTeams, 2, "Info_Team",
     "SchoolID, TeamID text", "sportnew"},
    {32, "training groups", "添加训练组别", "现有训练组别设置", &TFrmSchoolPara::ListTrainingGroup, 4, "Info_TeamGroup",
     "SchoolID, TeamID, GroupName", "setpara 31"},
    {35, "physical function and fitness test items", "添加身体机能素质测试项目", "现有身体机能素质测试项目设置",
     &TFrmSchoolPara::ListTest, 5, "Info_TestItems", "SchoolID, TypeNo number, TeamID text, TestItemID text",
     "testitemnew"},
    {36, "outline test items", "添加大纲测试项目", "现有大纲测试项目设置", &TFrmSchoolPara::ListOutLine, 5,
     "Info_OutlineItems", "SchoolID, TypeNo number, TeamID text, TestItemID text", "outlineitemnew"},
    {37, "school departments", "添加学校部门设置", "现有学校部门设置", &TFrmSchoolPara::ListDeptment, 6,
     "Info_School_Office", "SchoolID, OfficeID number", "setpara 37"},
    {38, "school award records", "添加学校获奖记录", "现有学校获奖记录", &TFrmSchoolPara::ListAward, 6,
     "Info_School_Award", "SchoolID, AwardID number", "setpara 38"},
};

// Returns a pointer into the static table, or null for a code without a row. The functions that
// build controls use the result unchecked, so they may pass listed codes only; LoadParaList takes
// null to mean that no rows are shown.
const SchoolParaKind* schoolParaKind(int code)
{
    for (const SchoolParaKind& kind : kSchoolParaTypes)
        if (kind.Code == code)
            return &kind;
    return nullptr;
}

// The titles and captions hold Chinese text in UTF-8, which a Latin-1 conversion would garble.
QString catalogueText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Where a tab's panels go: the tab, or a hidden holder while the page has no
// such tab, so that every control exists.
QWidget* catalogueTabArea(QWidget* tab, QWidget* page)
{
    QWidget* area = tab;
    if (!area) {
        // The holder is a child of the page and is deleted with it.
        area = new QWidget(page);
        area->hide();
    }
    // A tab that already has a layout keeps it. Callers add to area->layout() without a check, so
    // there must be one on return.
    if (!area->layout()) {
        auto* box = new QVBoxLayout(area);
        box->setContentsMargins(4, 4, 4, 4);
    }
    return area;
}

// Makes the grid that tabs 3 to 6 share: row 0 holds the add panels, row 1 the list titles, row 2
// the lists. Callers get the holder back through parentWidget() and use it as parent for their
// panels.
QGridLayout* catalogueGrid(QWidget* area)
{
    auto* holder = new QWidget(area);
    area->layout()->addWidget(holder);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    // Spare height goes to the lists; the add panels and titles keep their own.
    grid->setRowStretch(2, 1);
    return grid;
}

QLabel* catalogueHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // font() hands back a copy, so the bold version has to be set on the label again.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // A long title breaks into lines instead of widening its column.
    label->setWordWrap(true);
    return label;
}

// An add panel: its title over its inputs, which keep to the top.
QFrame* catalogueAddPanel(QWidget* parent, const char* title, QFormLayout*& form)
{
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* box = new QVBoxLayout(panel);
    box->addWidget(catalogueHeading(catalogueText(title), panel));
    // form is an output: a further call with the same variable points it at the new panel, so a
    // panel's rows must be added before the next panel is made. The layout has no parent until
    // addLayout below gives it one.
    form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    box->addLayout(form);
    // The panel's box now holds the title at 0, the form at 1 and this stretch at 2; the grades
    // panel on tab 2 inserts its own layout by that order.
    box->addStretch(1);
    return panel;
}

void catalogueRow(QFormLayout* form, const char* caption, QWidget* field)
{
    // Made without a parent; addRow puts it under the form's widget, which then owns it.
    auto* label = new QLabel(catalogueText(caption));
    label->setBuddy(field);
    form->addRow(label, field);
}

// Creates a field of type T, which must be constructible from a parent widget, adds its captioned
// row and returns it with its own type. The award date uses this to get a TOptionalDateEdit rather
// than a plain line edit.
template <typename T>
T* catalogueInput(QFormLayout* form, QWidget* parent, const char* name, const char* caption)
{
    T* field = named(new T(parent), name);
    catalogueRow(form, caption, field);
    return field;
}

// Every catalogue list looks alike: a slot for a small picture, the detail
// line in dark blue, a sienna "删除" button, alternating rows and a search box.
TItemListView* catalogueList(QWidget* parent, const char* name)
{
    auto* list = named(new TItemListView(parent), name);
    list->setImageWidth(8);
    list->setDetailColor(QColor(0x00, 0x00, 0x8B));
    list->setButtonText(QStringLiteral("删除"));
    list->setButtonWidth(40);
    list->setButtonTextColor(QColor(0xA0, 0x52, 0x2D));
    list->setAlternatingRowColors(true);
    list->setSearchVisible(true);
    list->setMinimumHeight(160);
    return list;
}

// One catalogue's column of a tab: the add panel (placed by the caller), the
// list's title and the list.
TItemListView* catalogueColumn(TFrmSchoolPara* page, QGridLayout* grid, int column, int code, const char* name)
{
    // Must be a code from kSchoolParaTypes, because the result is used unchecked.
    const SchoolParaKind* kind = schoolParaKind(code);
    QWidget* holder = grid->parentWidget();
    grid->addWidget(catalogueHeading(catalogueText(kind->ListTitle), holder), 1, column);
    TItemListView* list = catalogueList(holder, name);
    grid->addWidget(list, 2, column);
    grid->setColumnStretch(column, 1);
    // Fills the page member named in the table: code 35 sets page->ListTest, code 9 sets
    // page->ListTeams. Code that uses such a member has to come after this call.
    page->*(kind->List) = list;
    return list;
}

// Places a chooser that was created elsewhere. A null one leaves its row out, and one without a
// caption takes the full width of the form.
void catalogueBaseCombo(QFormLayout* form, QComboBox* combo, const char* caption = nullptr)
{
    if (!combo)
        return;
    if (caption)
        catalogueRow(form, caption, combo);
    else
        form->addRow(combo);
}

// Makes a team chooser that starts empty; LoadParaList fills it whenever it loads kind 9.
QComboBox* catalogueTeamChooser(QFormLayout* form, QWidget* parent, const char* name)
{
    return catalogueInput<QComboBox>(form, parent, name, "选择队伍");
}

// Adds the button in a row of its own, without connecting it; the table at the end of
// createCatalogueControls does that.
QPushButton* catalogueAddButton(QFormLayout* form, QWidget* parent, const char* name, const char* caption = "添加")
{
    QPushButton* button = captionedButton(parent, name, caption);
    form->addRow(button);
    return button;
}

// A row's text of a key; "" when the row has no such key.
struct CatalogueRow {
    // Borrowed from the call's result, so a CatalogueRow must not outlive the reply; LoadParaList
    // makes a fresh one per row.
    const JsonValue* Reply;
    int Row;
    QString text(const char* key) const { return DM->ValueText(Reply, Row, QString::fromLatin1(key)); }
    // A number other than zero counts as set, so 1 and 2 both give true.
    bool flag(const char* key) const { return DM->ValueInt(Reply, Row, QString::fromLatin1(key)) != 0; }
};

// The four choosers of the school's teams, in the order they are refilled.
std::array<QComboBox*, 4> catalogueTeamChoosers(const TFrmSchoolPara& page)
{
    // An entry can be null while the controls do not exist, so the callers test each one.
    return {page.cmbTeam_CoachGroup, page.cmbTeam_TrainingGroup, page.cmbTeam_Outline, page.cmbTeam_Test};
}

}  // namespace

// Builds tabs 2 to 6 one block at a time and connects the add buttons last. The base choosers
// cmbTeam_Base, cmbGrade_Base, cmbGrade and cmbTestType are not created here: they must exist
// beforehand to be placed, and a null one is left out.
void TFrmSchoolPara::createCatalogueControls()
{
    // Shared by the blocks below; each catalogueAddPanel call points it at the form of the panel
    // just made.
    QFormLayout* form = nullptr;

    // Tab 2: teams, grades and classes, wider than most windows: it scrolls.
    {
        QWidget* area = catalogueTabArea(tabSchoolPara2, this);
        HorzScrollBox1 = named(new QScrollArea(area), "HorzScrollBox1");
        HorzScrollBox1->setFrameShape(QFrame::NoFrame);
        // The content keeps the size given to it instead of following the viewport, so a window
        // narrower than the content gets the horizontal bar.
        HorzScrollBox1->setWidgetResizable(false);
        HorzScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        HorzScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->layout()->addWidget(HorzScrollBox1);
        // Created without a parent because setWidget hands it to the scroll area, which then owns
        // it.
        plInfo2 = named(new QWidget, "plInfo2");
        HorzScrollBox1->setWidget(plInfo2);
        // With resizing by the scroll area switched off, the content needs a starting size of its
        // own.
        plInfo2->resize(980, 600);
        // Same three rows as catalogueGrid, but laid directly on the scrolled widget.
        auto* grid = new QGridLayout(plInfo2);
        grid->setRowStretch(2, 1);

        QFrame* teams = catalogueAddPanel(plInfo2, schoolParaKind(9)->AddTitle, form);
        catalogueBaseCombo(form, cmbTeam_Base);
        btnAddSport = catalogueAddButton(form, teams, "btnAddSport", "添加所选队伍");
        grid->addWidget(teams, 0, 0);
        catalogueColumn(this, grid, 0, 9, "ListTeams");

        // Grades and classes share one add panel over their two lists.
        QFrame* grades = catalogueAddPanel(plInfo2, schoolParaKind(5)->AddTitle, form);
        // Two halves side by side: grade buttons on the left, the class inputs on the right.
        auto* parts = new QHBoxLayout;
        // Index 1 puts the halves right below the title, ahead of the panel's own form, which
        // stays empty here. The cast relies on catalogueAddPanel using a QVBoxLayout.
        static_cast<QVBoxLayout*>(grades->layout())->insertLayout(1, parts);
        auto* levels = new QGridLayout;
        // This array, levelTexts and levelButtons are read by the same index, so an entry added to
        // one needs its partner in the others and a higher loop limit.
        const char* const levelNames[] = {"btnAddGrade0", "btnAddGrade1", "btnAddGrade2", "btnAddGrade3",
                                          "btnAddGrade4", "btnAddGrade5", "btnAddGrade6"};
        const char* const levelTexts[] = {"添加幼儿园班级",   "添加小学年级班级", "添加初中年级班级", "添加高中年级班级",
                                          "添加中专年级班级", "添加大专年级班级", "添加大学年级班级"};
        // Addresses of the page's members, so the loop can store each new button in its own
        // member.
        QPushButton** levelButtons[] = {&btnAddGrade0, &btnAddGrade1, &btnAddGrade2, &btnAddGrade3,
                                        &btnAddGrade4, &btnAddGrade5, &btnAddGrade6};
        for (int level = 0; level < 7; ++level) {
            QPushButton* button = captionedButton(grades, levelNames[level], levelTexts[level]);
            // The seven buttons share one handler, which receives the button; the Tag tells it
            // which level was clicked.
            button->setProperty("Tag", level);
            *levelButtons[level] = button;
            // Two buttons to a row: level 3 lands in row 1, column 1, and level 6 alone in row 3,
            // column 0.
            levels->addWidget(button, level / 2, level % 2);
            connect(button, &QPushButton::clicked, this, [this, button] { btnAddGrade1Click(button); });
        }
        auto* gradeSide = new QVBoxLayout;
        gradeSide->addLayout(levels);
        auto* baseGrade = new QHBoxLayout;
        if (cmbGrade_Base)
            baseGrade->addWidget(cmbGrade_Base, 1);
        btnAddGrade = captionedButton(grades, "btnAddGrade", "添加所选的年级");
        baseGrade->addWidget(btnAddGrade);
        gradeSide->addLayout(baseGrade);
        parts->addLayout(gradeSide, 1);
        // The class half needs a form of its own, as the panel's form lies below both halves.
        auto* classForm = new QFormLayout;
        classForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        catalogueBaseCombo(classForm, cmbGrade, "选择所属年级");
        edtClassName = catalogueInput<QLineEdit>(classForm, grades, "edtClassName", "输入班级名称");
        btnAddClass = catalogueAddButton(classForm, grades, "btnAddClass", "添加上述年级班级");
        auto* classSide = new QVBoxLayout;
        classSide->addLayout(classForm);
        classSide->addStretch(1);
        parts->addLayout(classSide, 1);
        // Spans columns 1 and 2, so the shared panel stands over both the grade list and the class
        // list.
        grid->addWidget(grades, 0, 1, 1, 2);
        catalogueColumn(this, grid, 1, 5, "ListGrades");
        catalogueColumn(this, grid, 2, 7, "ListClasses");
        // Set up last, when plInfo2 and the three lists already exist for the handler.
        new ResizeRelay(HorzScrollBox1, [this] { HorzScrollBox1Resize(); });
    }

    // Tab 3: sending units, custom categories and second-level units.
    {
        QGridLayout* grid = catalogueGrid(catalogueTabArea(tabSchoolPara3, this));
        QWidget* holder = grid->parentWidget();
        // Panel11, like Panel14 below, is kept in a member because connectAthleteDataAdds watches
        // it for double-clicks; the other add panels are needed only while the tab is built.
        Panel11 = named(catalogueAddPanel(holder, schoolParaKind(1)->AddTitle, form), "Panel11");
        edtFromCounty = catalogueInput<QLineEdit>(form, Panel11, "edtFromCounty", "输入选送单位名称");
        btnAddFromCounty = catalogueAddButton(form, Panel11, "btnAddFromCounty");
        grid->addWidget(Panel11, 0, 0);
        catalogueColumn(this, grid, 0, 1, "ListCounty");

        Panel14 = named(catalogueAddPanel(holder, schoolParaKind(3)->AddTitle, form), "Panel14");
        edtQuality = catalogueInput<QLineEdit>(form, Panel14, "edtQuality", "输入学生类别名称");
        btnAddQuality = catalogueAddButton(form, Panel14, "btnAddQuality");
        grid->addWidget(Panel14, 0, 1);
        catalogueColumn(this, grid, 1, 3, "ListQuality");

        QFrame* units = catalogueAddPanel(holder, schoolParaKind(2)->AddTitle, form);
        edtSubUnit = catalogueInput<QLineEdit>(form, units, "edtSubUnit", "输入二级单位名称");
        btnAddSubUnit = catalogueAddButton(form, units, "btnAddSubUnit");
        grid->addWidget(units, 0, 2);
        catalogueColumn(this, grid, 2, 2, "ListUnit2");
    }

    // Tab 4: project centres and training groups.
    {
        QGridLayout* grid = catalogueGrid(catalogueTabArea(tabSchoolPara4, this));
        QWidget* holder = grid->parentWidget();
        QFrame* centres = catalogueAddPanel(holder, schoolParaKind(4)->AddTitle, form);
        // A double-click empties the team choice; an editable box gets it, so its text part is read-only.
        auto* centreTeam = named(new TComboEdit(centres), "cmbTeam_CoachGroup");
        // A team can still be picked from the drop-down, but no free text can be typed in place of
        // a team name.
        centreTeam->lineEdit()->setReadOnly(true);
        cmbTeam_CoachGroup = centreTeam;
        catalogueRow(form, "选择队伍", centreTeam);
        edtCoachGroup = catalogueInput<QLineEdit>(form, centres, "edtCoachGroup", "输入项目中心名称");
        btnAddCoachGroup = catalogueAddButton(form, centres, "btnAddCoachGroup");
        grid->addWidget(centres, 0, 0);
        catalogueColumn(this, grid, 0, 4, "ListCoachGroup");

        QFrame* groups = catalogueAddPanel(holder, schoolParaKind(32)->AddTitle, form);
        cmbTeam_TrainingGroup = catalogueTeamChooser(form, groups, "cmbTeam_TrainingGroup");
        edtTrainingGroup = catalogueInput<QLineEdit>(form, groups, "edtTrainingGroup", "输入训练组别名称");
        btnAddTrainingGroup = catalogueAddButton(form, groups, "btnAddTrainingGroup");
        grid->addWidget(groups, 0, 1);
        catalogueColumn(this, grid, 1, 32, "ListTrainingGroup");
        // Connected through the local pointer, whose type TComboEdit declares the doubleClicked
        // signal.
        connect(centreTeam, &TComboEdit::doubleClicked, this, [this] { cmbTeam_CoachGroupDblClick(); });
        // Watches the viewport, since that is the widget that receives mouse events over the rows.
        // ListCoachGroup is set by the catalogueColumn call for code 4, so this line has to stay
        // below it.
        new DoubleClickWatch(ListCoachGroup->viewport(), [this] { ListCoachGroupDblClick(); },
                             DoubleClickWatch::PassOn);
    }

    // Tab 5: test items, outline items and courses.
    {
        QGridLayout* grid = catalogueGrid(catalogueTabArea(tabSchoolPara5, this));
        QWidget* holder = grid->parentWidget();
        QFrame* tests = catalogueAddPanel(holder, schoolParaKind(35)->AddTitle, form);
        catalogueBaseCombo(form, cmbTestType, "选择测试类别");
        cmbTeam_Test = catalogueTeamChooser(form, tests, "cmbTeam_Test");
        edtName_Test = catalogueInput<QLineEdit>(form, tests, "edtName_Test", "输入测试项名称");
        edtUnit_Test = catalogueInput<QLineEdit>(form, tests, "edtUnit_Test", "输入测试数据单位");
        btnAddTest = catalogueAddButton(form, tests, "btnAddTest");
        grid->addWidget(tests, 0, 0);
        catalogueColumn(this, grid, 0, 35, "ListTest");

        QFrame* outline = catalogueAddPanel(holder, schoolParaKind(36)->AddTitle, form);
        cmbTeam_Outline = catalogueTeamChooser(form, outline, "cmbTeam_Outline");
        // Unlike the team choosers it is not refilled by LoadParaList.
        cmbTrainingGroup = catalogueInput<QComboBox>(form, outline, "cmbTrainingGroup", "选择测试组别");
        edtName_Outline = catalogueInput<QLineEdit>(form, outline, "edtName_Outline", "输入测试项名称");
        edtUnit_Outline = catalogueInput<QLineEdit>(form, outline, "edtUnit_Outline", "输入测试数据单位");
        btnAddOutline = catalogueAddButton(form, outline, "btnAddOutline");
        grid->addWidget(outline, 0, 1);
        catalogueColumn(this, grid, 1, 36, "ListOutLine");

        QFrame* courses = catalogueAddPanel(holder, schoolParaKind(6)->AddTitle, form);
        edtCourse = catalogueInput<QLineEdit>(form, courses, "edtCourse", "输入课程名称");
        btnAddCourse = catalogueAddButton(form, courses, "btnAddCourse");
        grid->addWidget(courses, 0, 2);
        catalogueColumn(this, grid, 2, 6, "ListCourse");

        // cmbTestType comes from elsewhere and may be null; the two team choosers were created
        // just above and need no test.
        if (cmbTestType)
            connect(cmbTestType, &QComboBox::currentIndexChanged, this, [this] { cmbTestTypeChange(); });
        // This handler and the outline one also run when LoadParaList resets a chosen team to no
        // choice, not just when the user picks one.
        connect(cmbTeam_Test, &QComboBox::currentIndexChanged, this, [this] { cmbTeam_TestChange(); });
        connect(cmbTeam_Outline, &QComboBox::currentIndexChanged, this, [this] { cmbTeam_OutlineChange(); });
    }

    // Tab 6: departments, awards and the school's basic details.
    {
        QGridLayout* grid = catalogueGrid(catalogueTabArea(tabSchoolPara6, this));
        QWidget* holder = grid->parentWidget();
        QFrame* offices = catalogueAddPanel(holder, schoolParaKind(37)->AddTitle, form);
        edtName_Dept = catalogueInput<QLineEdit>(form, offices, "edtName_Dept", "部门名称");
        edtLeader_Dept = catalogueInput<QLineEdit>(form, offices, "edtLeader_Dept", "部门负责人");
        edtTele_Dept = catalogueInput<QLineEdit>(form, offices, "edtTele_Dept", "负责人电话");
        btnAddDeptment = catalogueAddButton(form, offices, "btnAddDeptment");
        grid->addWidget(offices, 0, 0);
        catalogueColumn(this, grid, 0, 37, "ListDeptment");

        QFrame* awards = catalogueAddPanel(holder, schoolParaKind(38)->AddTitle, form);
        edtAwardContent = catalogueInput<QLineEdit>(form, awards, "edtAwardContent", "获奖内容");
        edtAwardOrg = catalogueInput<QLineEdit>(form, awards, "edtAwardOrg", "颁奖单位");
        edtAwardDate = catalogueInput<TOptionalDateEdit>(form, awards, "edtAwardDate", "获奖时间");
        edtAwardDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        btnAddAward = catalogueAddButton(form, awards, "btnAddAward");
        grid->addWidget(awards, 0, 1);
        catalogueColumn(this, grid, 1, 38, "ListAward");

        // Has to run before plSchoolDetails is tested and placed in the third column.
        createDetailControls();
        if (plSchoolDetails) {
            // Covers all three rows, because this column has no add panel, title or list. For the
            // same reason its stretch is set by hand, which catalogueColumn does for the others.
            grid->addWidget(plSchoolDetails, 0, 2, 3, 1);
            grid->setColumnStretch(2, 1);
        }
    }

    using Handler = void (TFrmSchoolPara::*)();
    // The blocks above must have created every button listed here, as the loop connects them
    // without a null test. They do so even when a tab is missing, thanks to the hidden holder. The
    // seven level buttons are absent because their handler takes the button as argument and is
    // connected in the loop on tab 2.
    const std::pair<QPushButton*, Handler> adds[] = {
        {btnAddSport, &TFrmSchoolPara::btnAddSportClick},
        {btnAddGrade, &TFrmSchoolPara::btnAddGradeClick},
        {btnAddClass, &TFrmSchoolPara::btnAddClassClick},
        {btnAddFromCounty, &TFrmSchoolPara::btnAddFromCountyClick},
        {btnAddQuality, &TFrmSchoolPara::btnAddQualityClick},
        {btnAddSubUnit, &TFrmSchoolPara::btnAddSubUnitClick},
        {btnAddTrainingGroup, &TFrmSchoolPara::btnAddTrainingGroupClick},
        {btnAddCoachGroup, &TFrmSchoolPara::btnAddCoachGroupClick},
        {btnAddTest, &TFrmSchoolPara::btnAddTestClick},
        {btnAddOutline, &TFrmSchoolPara::btnAddOutlineClick},
        {btnAddCourse, &TFrmSchoolPara::btnAddCourseClick},
        {btnAddDeptment, &TFrmSchoolPara::btnAddDeptmentClick},
        {btnAddAward, &TFrmSchoolPara::btnAddAwardClick},
    };
    // handler is captured by value, so the connection does not depend on the local table, which is
    // gone once this method returns.
    for (const auto& [button, handler] : adds)
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
}

// Asks the server for one catalogue of the selected school and shows it in List; ParaType picks
// both the catalogue and the row layout, and Addon is sent along unchanged. Without a list or a
// selected school it returns early and leaves list and choosers as they were. Loading kind 9 also
// refills the four team choosers, and loading kind 5 clears their choice.
void TFrmSchoolPara::LoadParaList(TItemListView* List, int ParaType, const QString& Addon)
{
    if (!List || !cmbSchools || cmbSchools->currentIndex() < 0 || SelectedSchoolID.isEmpty())
        return;
    const bool teams = ParaType == 9;
    QStringList teamNames;
    if (teams)
        for (QComboBox* chooser : catalogueTeamChoosers(*this))
            if (chooser) {
                // Clearing a chooser that has a choice would signal a change and start the test
                // and outline handlers while the teams are still being loaded. Since this happens
                // before the request, a failed call leaves the choosers empty rather than holding
                // old names.
                const QSignalBlocker quiet(chooser);
                chooser->clear();
            }

    {
        // Lives to the end of this block, so the fill is finished before the choosers below signal
        // a change and run their handlers.
        TItemListView::Fill fill(List);
        List->clearSearch();
        const LoginRecord& login = DM->Login;
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", "paralist");
        request.add("schoolid", SelectedSchoolID);
        request.add("paratype", QString::number(ParaType));
        request.add("addon", Addon);
        const JsonValue* reply = DM->CallOrg(kSchool, QString(), &request);
        // Without this test a code missing from the table would fall into the default case and be
        // laid out like 37 or 38.
        const bool listed = schoolParaKind(ParaType) != nullptr;
        // A null reply, like an unlisted code, counts as zero rows, so the loop is skipped.
        const int rows = reply && listed ? DM->RowCount(reply) : 0;
        for (int i = 0; i < rows; ++i) {
            const CatalogueRow row{reply, i};
            const QString name = row.text("paraname");
            const QString id = row.text("paraid");
            // Name "A" with id 12 gives "A(12)", the row text for the kinds that do not set their
            // own.
            const QString nameId = name + QLatin1Char('(') + id + QLatin1Char(')');
            // Travels with the row and holds its key fields separately, so they need not be cut
            // out of the displayed text.
            JsonValue data = JsonValue::object();
            data.add("schoolid", row.text("schoolid"));
            data.add("paraid", id);
            data.add("paraname", name);
            QString text = nameId;
            QString detail;
            switch (ParaType) {
            case 1:
            case 2:
            case 3:
                // These kinds split name and id: "A" as the row text and "(12)" on the detail
                // line.
                text = name;
                detail = QLatin1Char('(') + id + QLatin1Char(')');
                break;
            case 4:
                detail = row.text("details");
                break;
            case 5:
                // Remark "R" with flag 2 reads "R[2]" for a grade; a class below shows the same
                // pair as "R(2)".
                detail = row.text("pararemark") + QLatin1Char('[') + row.text("paraflag") + QLatin1Char(']');
                break;
            case 6:
                detail = QLatin1Char('[') + row.text("pararemark") + QLatin1Char(']');
                break;
            case 7:
                detail = row.text("pararemark") + QLatin1Char('(') + row.text("paraflag") + QLatin1Char(')');
                // For a class processed means graduated; for a team the same field tells whether
                // it is a National Games event.
                if (row.flag("processed"))
                    detail += QStringLiteral("【已毕业】");
                break;
            case 9:
                detail = row.flag("paraflag") ? QStringLiteral("【奥运项目】") : QStringLiteral("【非奥项目】");
                // The National Games label appears only for logins whose orgfunctype is 6; others
                // see just the Olympic one.
                if (login.orgfunctype == 6)
                    detail += row.flag("processed") ? QStringLiteral("【全运项目】") : QStringLiteral("【非全运项目】");
                // Gathered in reply order, which becomes the order in the four choosers.
                teamNames.append(name);
                break;
            case 32:
                detail = row.text("details");
                // A group name is unique only within its team, as the key columns in
                // kSchoolParaTypes show, so the row has to carry the team too.
                data.add("teamid", row.text("teamid"));
                break;
            case 35:
            case 36: {
                // Name "A", id 7 and oldvalue "s" give "A(7)【s】".
                text = nameId + QStringLiteral("【") + row.text("oldvalue") + QStringLiteral("】");
                const QString team = row.text("teamname");
                const QChar tab = QLatin1Char('\t');
                // With team "T", newvalue "N" and remark "R" a test item reads T, tab, N, tab,
                // [R]; without a team both the name and its tab are dropped. An outline item in
                // group "G" reads T, tab, G, tab, [R;N] and keeps the first tab even when the team
                // is empty.
                if (ParaType == 35)
                    detail = (team.isEmpty() ? QString() : team + tab) + row.text("newvalue") + tab + QLatin1Char('[')
                             + row.text("pararemark") + QLatin1Char(']');
                else
                    detail = team + tab + row.text("groupname") + tab + QLatin1Char('[') + row.text("pararemark")
                             + QLatin1Char(';') + row.text("newvalue") + QLatin1Char(']');
                // For these two kinds paraflag holds the type number, which together with the team
                // and item ids forms the key of the row.
                data.add("typeno", row.text("paraflag"));
                data.add("teamid", row.text("teamid"));
                break;
            }
            default:  // 37, 38
                detail = row.text("pararemark") + QLatin1Char('\t') + row.text("oldvalue");
                break;
            }
            // data is built anew for each row and not used after this, so it can be moved.
            List->AddItem(text, detail, std::move(data));
        }
    }

    // The team names go in quietly: the first one added would become the choice.
    if (teams)
        for (QComboBox* chooser : catalogueTeamChoosers(*this))
            if (chooser) {
                {
                    // The inner braces end the blocking before the choice is reset, so that the
                    // reset is signalled.
                    const QSignalBlocker quiet(chooser);
                    chooser->addItems(teamNames);
                }
                // With teams A and B the quiet fill leaves A chosen, so this step to no choice
                // signals a change and runs the test and outline handlers. With no teams the index
                // is already -1 and nothing is signalled.
                chooser->setCurrentIndex(-1);
            }
    // Reloading the grades keeps the team names but drops the choice; choosers that had one signal
    // the change, so the test and outline handlers run here as well.
    if (ParaType == 5)
        for (QComboBox* chooser : catalogueTeamChoosers(*this))
            if (chooser)
                chooser->setCurrentIndex(-1);
}
