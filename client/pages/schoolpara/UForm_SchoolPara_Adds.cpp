// Adding catalogue entries: one add sequence driven by the panels' tables.
#include "UForm_SchoolPara.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"
#include "ServerMethods.h"
#include "UForm_SchoolPara_Filters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <utility>
#include <vector>

namespace {

// Adds one catalogue entry per button press. Each add slot hands its kind to runParaAdd, which
// asks three switch tables in turn: what must be filled in and how to put the question, what to
// send, and which lists to reload and inputs to empty. The tables read the page's widgets
// directly, so the chosen items and typed texts are the shared state, along with SelectedSchoolID,
// without which no add starts. The combo handlers further down filter the test and outline lists
// through the same SchoolParaFilter conditions the reloads use, so a list keeps its view after an
// add. The rest switches tabs and sizes a panel.
enum class ParaAdd {
    Sport, Level, Grade, Class, FromCounty, Quality, SubUnit, TrainingGroup, CoachGroup, Test, Outline, Course,
    Deptment, Award
};

// One input an add needs: a text of more than blanks (blanks alone would go
// as an empty name), a date, or a chosen item. An empty message stops the add
// without one.
struct ParaAddTest {
    // The widget's real class decides how it is tested, see paraAddInputMissing.
    QWidget* Input;
    // UTF-8 text. Use "" for a silent stop, not a null pointer: runParaAdd reads the first
    // character.
    const char* Message;
};

// Tests run in the order given and the first missing input ends the add, so the user sees one
// message at a time.
struct ParaAddAsk {
    std::vector<ParaAddTest> Tests;
    QString Question;
};

// FuncTitle and the key names are borrowed pointers, not copies, so fill them from string
// literals. The values are QString and own their text.
struct ParaAddRequest {
    const char* FuncTitle;
    std::vector<std::pair<const char*, QString>> Keys;  // after schoolid, in order
};

// The three arguments of one LoadParaList call. An empty Filter passes no condition.
struct ParaAddReload {
    TItemListView* List;
    int Code;
    QString Filter;
};

// What follows a successful call, applied in the order of the fields: lists reloaded, edits
// emptied, then the one box set back to no choice. The pointers refer to the page's widgets and
// own nothing.
struct ParaAddAfter {
    std::vector<ParaAddReload> Reloads;
    std::vector<QLineEdit*> Emptied;
    QComboBox* Unchosen = nullptr;
};

// The first class that matches decides. qobject_cast gives null for a null widget, so a null input
// passes through all three casts and counts as missing.
bool paraAddInputMissing(const QWidget* input)
{
    if (const auto* date = qobject_cast<const TOptionalDateEdit*>(input))
        return date->dateText().trimmed().isEmpty();
    if (const auto* edit = qobject_cast<const QLineEdit*>(input))
        return edit->text().trimmed().isEmpty();
    if (const auto* box = qobject_cast<const QComboBox*>(input))
        return box->currentIndex() < 0;
    // A widget of another class lands here too, so a new kind of input blocks its add until it has
    // a branch above.
    return true;
}

// Gives an empty text both for a null box and for one without a choice. The index is tested
// because an editable box can show text with no item chosen.
QString paraAddChosen(const QComboBox* box)
{
    return box && box->currentIndex() >= 0 ? box->currentText() : QString();
}

// Separates "nothing chosen" from a chosen item whose text is empty. The request table uses it to
// leave an optional key out altogether.
bool paraAddHasChoice(const QComboBox* box)
{
    return box && box->currentIndex() >= 0;
}

QString paraAddQuestion(const QString& name)
{
    // The name "A" gives 是否确定添加【A】?. The name appears as typed, with its outer blanks, while the
    // request sends it trimmed.
    return QStringLiteral("是否确定添加【") + name + QStringLiteral("】?");
}

// The test-type position whose items belong to one team.
constexpr int kParaAddTeamTestType = 4;

bool paraAddTeamTestType(const TFrmSchoolPara& page)
{
    // Positions count from 0, so 4 is the fifth item. The rule hangs on the order of the box's
    // items, not on their text: reordering them moves it to another type.
    return page.cmbTestType && page.cmbTestType->currentIndex() == kParaAddTeamTestType;
}

// Table 1: the tests in order with their messages, and the question.
ParaAddAsk paraAddAsk(const TFrmSchoolPara& p, ParaAdd add, const QPushButton* pressed)
{
    // The question is put together before any test has run, so it may hold an empty name here.
    // That does no harm, as runParaAdd shows it only once every test has passed.
    switch (add) {
    case ParaAdd::Sport:
        // The empty message makes a press without a chosen team end silently.
        return {{{p.cmbTeam_Base, ""}}, paraAddQuestion(paraAddChosen(p.cmbTeam_Base))};
    case ParaAdd::Level:
        // Nothing to fill in: the button's own caption goes into the question. The pressed button
        // must not be null for this kind.
        return {{}, QStringLiteral("是否确定要【") + pressed->text() + QStringLiteral("】?")};
    case ParaAdd::Grade:
        return {{{p.cmbGrade_Base, "请选择年级！"}}, paraAddQuestion(paraAddChosen(p.cmbGrade_Base))};
    case ParaAdd::Class:
        // The grade is asked for before the name; it goes along later as the new class's remark.
        return {{{p.cmbGrade, "请选择年级！"}, {p.edtClassName, "请输入班级名称！"}},
                paraAddQuestion(p.edtClassName->text())};
    case ParaAdd::FromCounty:
        return {{{p.edtFromCounty, "请输入要添加的下属行政区名称！"}}, paraAddQuestion(p.edtFromCounty->text())};
    case ParaAdd::Quality:
        return {{{p.edtQuality, "请输入要添加的学生类别名称！"}}, paraAddQuestion(p.edtQuality->text())};
    case ParaAdd::SubUnit:
        return {{{p.edtSubUnit, "请输入要添加的二级单位名称！"}}, paraAddQuestion(p.edtSubUnit->text())};
    case ParaAdd::TrainingGroup:
        return {{{p.cmbTeam_TrainingGroup, "请选择队伍！"}, {p.edtTrainingGroup, "请输入训练组别名称！"}},
                paraAddQuestion(p.edtTrainingGroup->text())};
    case ParaAdd::CoachGroup: {
        const QString centre = p.edtCoachGroup->text();
        // The team is optional, so it is no test but changes the wording. Team T and centre C give
        // 是否确定将【T】添加到教练组【C】？, while C alone gives the usual question.
        const QString question = paraAddHasChoice(p.cmbTeam_CoachGroup)
                                     ? QStringLiteral("是否确定将【") + paraAddChosen(p.cmbTeam_CoachGroup)
                                           + QStringLiteral("】") + QStringLiteral("添加到教练组【") + centre
                                           + QStringLiteral("】？")
                                     : paraAddQuestion(centre);
        return {{{p.edtCoachGroup, "请输入教练组名称！"}}, question};
    }
    case ParaAdd::Test: {
        // The team test is slipped in between type and name, which is why the name is pushed last:
        // the messages then come in the order type, team, name.
        ParaAddAsk ask{{{p.cmbTestType, "请选择测试类别！"}}, paraAddQuestion(p.edtName_Test->text())};
        if (paraAddTeamTestType(p))
            ask.Tests.push_back({p.cmbTeam_Test, "请选择测试队伍！"});
        ask.Tests.push_back({p.edtName_Test, "请输入测试项名称！"});
        return ask;
    }
    case ParaAdd::Outline:
        return {{{p.cmbTeam_Outline, "请选择测试队伍！"}, {p.edtName_Outline, "请输入测试项名称！"}},
                paraAddQuestion(p.edtName_Outline->text())};
    case ParaAdd::Course:
        return {{{p.edtCourse, "请输入课程名称！"}}, paraAddQuestion(p.edtCourse->text())};
    case ParaAdd::Deptment:
        return {{{p.edtName_Dept, "请输入部门名称！"},
                 {p.edtLeader_Dept, "请输入部门负责人姓名！"},
                 {p.edtTele_Dept, "请输入部门负责人电话！"}},
                paraAddQuestion(p.edtName_Dept->text())};
    case ParaAdd::Award:
        return {{{p.edtAwardContent, "请输入获奖内容！"},
                 {p.edtAwardOrg, "请输入颁奖单位！"},
                 {p.edtAwardDate, "请输入获奖时间！"}},
                paraAddQuestion(p.edtAwardContent->text())};
    }
    // Reached only by a value outside the enum. With no default label, compilers can warn when a
    // new kind has no case here.
    return {};
}

// "setpara" continues with the type, a new entry's id and flag, and the name.
ParaAddRequest paraAddSetPara(int type, const QString& name)
{
    // Type 2 with the name "A" gives paratype=2, paraid=-1, paraflag=0, paraname=A, in that order.
    // Further keys are appended after these.
    return {"setpara",
            {{"paratype", QString::number(type)},
             {"paraid", QStringLiteral("-1")},
             {"paraflag", QStringLiteral("0")},
             {"paraname", name}}};
}

ParaAddRequest paraAddSetPara(int type, const QString& name, const QString& remark)
{
    // The key is appended even when the remark is empty. An empty remark and no remark are
    // therefore two different requests; pick the overload by which one is meant.
    ParaAddRequest request = paraAddSetPara(type, name);
    request.Keys.emplace_back("pararemark", remark);
    return request;
}

// Table 2: the request's sub-command and its keys in order; typed texts go
// without the blanks around them.
ParaAddRequest paraAddRequest(const TFrmSchoolPara& p, ParaAdd add, const QPushButton* pressed)
{
    switch (add) {
    case ParaAdd::Sport:
        return {"sportnew", {{"sport", paraAddChosen(p.cmbTeam_Base)}}};
    case ParaAdd::Level:
        // The level is the number in the button's "Tag" property. A button without that property
        // would send 0, since an invalid QVariant converts to 0.
        return {"setgradeclass", {{"paraid", QString::number(pressed->property("Tag").toInt())}}};
    case ParaAdd::Grade:
        return paraAddSetPara(5, paraAddChosen(p.cmbGrade_Base), QString());
    case ParaAdd::Class:
        return paraAddSetPara(7, EnteredText(p.edtClassName), paraAddChosen(p.cmbGrade));
    case ParaAdd::FromCounty:
        return paraAddSetPara(1, EnteredText(p.edtFromCounty), QString());
    case ParaAdd::Quality:
        return paraAddSetPara(3, EnteredText(p.edtQuality), QString());
    case ParaAdd::SubUnit:
        return paraAddSetPara(2, EnteredText(p.edtSubUnit), QString());
    case ParaAdd::TrainingGroup:
        // Written as 31, listed as 32.
        return paraAddSetPara(31, EnteredText(p.edtTrainingGroup), paraAddChosen(p.cmbTeam_TrainingGroup));
    case ParaAdd::CoachGroup:
        // A centre without a team carries no remark at all.
        return paraAddHasChoice(p.cmbTeam_CoachGroup)
                   ? paraAddSetPara(4, EnteredText(p.edtCoachGroup), paraAddChosen(p.cmbTeam_CoachGroup))
                   : paraAddSetPara(4, EnteredText(p.edtCoachGroup));
    case ParaAdd::Test: {
        // The team goes whenever one is chosen, whatever the type. cmbTestTypeChange empties the
        // team box on a change of type and enables it only for the type that needs a team.
        ParaAddRequest request{"testitemnew", {}};
        if (paraAddHasChoice(p.cmbTeam_Test))
            request.Keys.emplace_back("sport", paraAddChosen(p.cmbTeam_Test));
        request.Keys.emplace_back("paratype", paraAddChosen(p.cmbTestType));
        request.Keys.emplace_back("paraname", EnteredText(p.edtName_Test));
        request.Keys.emplace_back("unit", EnteredText(p.edtUnit_Test));
        return request;
    }
    case ParaAdd::Outline: {
        // The team is certain here, as its test has passed. The training group is optional:
        // without a choice its key is left out rather than sent empty.
        ParaAddRequest request{"outlineitemnew", {{"sport", paraAddChosen(p.cmbTeam_Outline)}}};
        if (paraAddHasChoice(p.cmbTrainingGroup))
            request.Keys.emplace_back("pararemark", paraAddChosen(p.cmbTrainingGroup));
        request.Keys.emplace_back("paraname", EnteredText(p.edtName_Outline));
        request.Keys.emplace_back("unit", EnteredText(p.edtUnit_Outline));
        return request;
    }
    case ParaAdd::Course:
        return paraAddSetPara(6, EnteredText(p.edtCourse), QString());
    case ParaAdd::Deptment: {
        // The leader travels as the remark and the telephone as a further key behind it.
        ParaAddRequest request = paraAddSetPara(37, EnteredText(p.edtName_Dept), EnteredText(p.edtLeader_Dept));
        request.Keys.emplace_back("addon", EnteredText(p.edtTele_Dept));
        return request;
    }
    case ParaAdd::Award: {
        // The content is the name, the awarding body the remark, and the date the further key,
        // sent as the date field's text.
        ParaAddRequest request = paraAddSetPara(38, EnteredText(p.edtAwardContent), EnteredText(p.edtAwardOrg));
        request.Keys.emplace_back("addon", p.edtAwardDate->dateText().trimmed());
        return request;
    }
    }
    return {"", {}};
}

// Table 3: the lists reloaded and the inputs emptied after a success.
ParaAddAfter paraAddAfter(const TFrmSchoolPara& p, ParaAdd add)
{
    // The same condition the delete step reloads the class list with, so the list shows the same
    // selection after either.
    const QString classes = QStringLiteral(" Graduated=0 ");
    switch (add) {
    case ParaAdd::Sport:
        return {{{p.ListTeams, 9, {}}}, {}};
    case ParaAdd::Level:
    case ParaAdd::Class:
        // Both kinds reload grades as well as classes, unlike a single grade, which reloads the
        // grades alone.
        return {{{p.ListGrades, 5, {}}, {p.ListClasses, 7, classes}}, {}};
    case ParaAdd::Grade:
        return {{{p.ListGrades, 5, {}}}, {}};
    case ParaAdd::FromCounty:
        return {{{p.ListCounty, 1, {}}}, {}};
    case ParaAdd::Quality:
        return {{{p.ListQuality, 3, {}}}, {}};
    case ParaAdd::SubUnit:
        return {{{p.ListUnit2, 2, {}}}, {}};
    case ParaAdd::TrainingGroup:
        return {{{p.ListTrainingGroup, 32, {}}}, {}};
    case ParaAdd::CoachGroup:
        return {{{p.ListCoachGroup, 4, {}}}, {}};
    case ParaAdd::Test: {
        // Rebuilds the filter the two test combos set, type first and team appended, so the new
        // entry appears in the view the user was working in.
        QString filter = SchoolParaFilter::TestType(paraAddChosen(p.cmbTestType));
        if (paraAddTeamTestType(p))
            filter += SchoolParaFilter::TestTeam(paraAddChosen(p.cmbTeam_Test));
        return {{{p.ListTest, 35, filter}}, {p.edtName_Test, p.edtUnit_Test}};
    }
    case ParaAdd::Outline:
        // The team stays chosen, ready for the next item of the same team, while name, unit and
        // training group start afresh.
        return {{{p.ListOutLine, 36, SchoolParaFilter::OutlineTeam(paraAddChosen(p.cmbTeam_Outline))}},
                {p.edtName_Outline, p.edtUnit_Outline},
                p.cmbTrainingGroup};
    case ParaAdd::Course:
        return {{{p.ListCourse, 6, {}}}, {p.edtCourse}};
    case ParaAdd::Deptment:
        // Only the name is emptied; leader and telephone stay as typed.
        return {{{p.ListDeptment, 37, {}}}, {p.edtName_Dept}};
    case ParaAdd::Award:
        return {{{p.ListAward, 38, {}}}, {p.edtAwardContent}};
    }
    return {};
}

// The add sequence every add panel runs.
void runParaAdd(TFrmSchoolPara& page, ParaAdd add, const QPushButton* pressed = nullptr)
{
    // All three must hold: a box, a choice in it, and an id for it. Otherwise the press does
    // nothing and says nothing.
    if (!page.cmbSchools || page.cmbSchools->currentIndex() < 0 || page.SelectedSchoolID.isEmpty())
        return;
    const ParaAddAsk ask = paraAddAsk(page, add, pressed);
    for (const ParaAddTest& test : ask.Tests)
        if (paraAddInputMissing(test.Input)) {
            // An empty message has the terminating zero as its first character, so the add stops
            // without a dialog.
            if (*test.Message)
                DialogService::ShowMessage(QString::fromUtf8(test.Message));
            return;
        }
    // Any answer but Yes ends here, before anything is sent or changed.
    if (TDM::ConfirmDialog(ask.Question) != DialogService::Yes)
        return;

    const ParaAddRequest sub = paraAddRequest(page, add, pressed);
    // Read before the call: the reloads name the choices the add was made with.
    const ParaAddAfter after = paraAddAfter(page, add);
    // Keys are added as session head, functitle, schoolid, then the kind's own keys in table
    // order.
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", sub.FuncTitle);
    request.add("schoolid", page.SelectedSchoolID);
    for (const auto& [key, value] : sub.Keys)
        request.add(key, value);
    // A failed call returns before the reloads and the emptying, so the typed texts stay for
    // another try.
    if (!DM->CallOrg(kSchool, QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    for (const ParaAddReload& reload : after.Reloads)
        page.LoadParaList(reload.List, reload.Code, reload.Filter);
    // Safe to run after the reloads only in this sense of order: the filters are already fixed
    // texts in "after", so emptying inputs cannot alter them.
    for (QLineEdit* edit : after.Emptied)
        edit->clear();
    if (after.Unchosen)
        after.Unchosen->setCurrentIndex(-1);
}

}  // namespace

void TFrmSchoolPara::btnAddSportClick()
{
    runParaAdd(*this, ParaAdd::Sport);
}

void TFrmSchoolPara::btnAddGrade1Click(QPushButton* Pressed)
{
    // The Level rows of both the question and the request tables dereference the button, so a null
    // one must stop here.
    if (Pressed)
        runParaAdd(*this, ParaAdd::Level, Pressed);
}

void TFrmSchoolPara::btnAddGradeClick()
{
    runParaAdd(*this, ParaAdd::Grade);
}

void TFrmSchoolPara::btnAddClassClick()
{
    runParaAdd(*this, ParaAdd::Class);
}

void TFrmSchoolPara::btnAddFromCountyClick()
{
    runParaAdd(*this, ParaAdd::FromCounty);
}

void TFrmSchoolPara::btnAddQualityClick()
{
    runParaAdd(*this, ParaAdd::Quality);
}

void TFrmSchoolPara::btnAddSubUnitClick()
{
    runParaAdd(*this, ParaAdd::SubUnit);
}

void TFrmSchoolPara::btnAddTrainingGroupClick()
{
    runParaAdd(*this, ParaAdd::TrainingGroup);
}

void TFrmSchoolPara::btnAddCoachGroupClick()
{
    runParaAdd(*this, ParaAdd::CoachGroup);
}

void TFrmSchoolPara::btnAddTestClick()
{
    runParaAdd(*this, ParaAdd::Test);
}

void TFrmSchoolPara::btnAddOutlineClick()
{
    runParaAdd(*this, ParaAdd::Outline);
}

void TFrmSchoolPara::btnAddCourseClick()
{
    runParaAdd(*this, ParaAdd::Course);
}

void TFrmSchoolPara::btnAddDeptmentClick()
{
    runParaAdd(*this, ParaAdd::Deptment);
}

void TFrmSchoolPara::btnAddAwardClick()
{
    runParaAdd(*this, ParaAdd::Award);
}

void TFrmSchoolPara::cmbTestTypeChange()
{
    // Losing the choice leaves the list as it stands.
    if (!cmbTestType || cmbTestType->currentIndex() < 0)
        return;
    LoadParaList(ListTest, 35, SchoolParaFilter::TestType(cmbTestType->currentText()));
    // Should this reach cmbTeam_TestChange, it returns at once because nothing is chosen, and the
    // list just loaded by type stays.
    cmbTeam_Test->setCurrentIndex(-1);
    // Enabled for exactly the type whose add demands a team, so the team test in paraAddAsk can be
    // met whenever it applies.
    cmbTeam_Test->setEnabled(cmbTestType->currentIndex() == kParaAddTeamTestType);
}

void TFrmSchoolPara::cmbTeam_TestChange()
{
    // Also catches the box being emptied by cmbTestTypeChange, which has already loaded the list
    // itself.
    if (!paraAddHasChoice(cmbTeam_Test))
        return;
    // Without a test type the list goes unfiltered, as after a delete.
    const QString filter = paraAddHasChoice(cmbTestType)
                               ? SchoolParaFilter::TestType(cmbTestType->currentText())
                                     + SchoolParaFilter::TestTeam(cmbTeam_Test->currentText())
                               : QString();
    LoadParaList(ListTest, 35, filter);
}

void TFrmSchoolPara::cmbTeam_OutlineChange()
{
    if (!paraAddHasChoice(cmbTeam_Outline))
        return;
    const QString team = cmbTeam_Outline->currentText();
    LoadParaList(ListOutLine, 36, SchoolParaFilter::OutlineTeam(team));
    // The condition on b.TeamName drops groups whose team finds no match, so despite the outer
    // join only the chosen team's groups come back, sorted by name.
    const QString sql = QStringLiteral("select * from School..Info_TeamGroup a left outer join school..Info_team b "
                                       "on a.SchoolID=b.SchoolID and a.TeamID=b.TeamID where a.SchoolID=")
                        + TInterfaceFunc::QuotedSql(SelectedSchoolID) + QStringLiteral(" and b.TeamName=")
                        + TInterfaceFunc::QuotedSql(team) + QStringLiteral(" order by a.GroupName");
    DM->FillComboFromSql(cmbTrainingGroup, QStringLiteral("GroupName"), sql, false);
    // No group is preselected, so an add sends one only if the user picks it.
    cmbTrainingGroup->setCurrentIndex(-1);
}

// A double-click takes the team back, which lets a centre be added without one.
void TFrmSchoolPara::cmbTeam_CoachGroupDblClick()
{
    cmbTeam_CoachGroup->setCurrentIndex(-1);
}

void TFrmSchoolPara::ListCoachGroupDblClick()
{
    // An item can be current without being selected, so both are checked. Its name fills the edit,
    // so a chosen team can be added under an existing centre's name.
    QListWidgetItem* item = ListCoachGroup->currentItem();
    if (!item || !item->isSelected())
        return;
    edtCoachGroup->setText(TDM::ListItemData(item, "paraname"));
}

// Classes going from the list need nothing of their own.
void TFrmSchoolPara::ListClassesDeleteItem() {}

namespace {

void showCatalogueTab(QTabWidget* tabs, QWidget* tab)
{
    // A missing widget or the tab already on show makes this a no-op.
    if (tabs && tab && tabs->currentWidget() != tab)
        tabs->setCurrentWidget(tab);
}

}  // namespace

void TFrmSchoolPara::btnSchoolPara2Click()
{
    showCatalogueTab(TabControl1, tabSchoolPara2);
}

void TFrmSchoolPara::btnSchoolPara3Click()
{
    showCatalogueTab(TabControl1, tabSchoolPara3);
}

void TFrmSchoolPara::btnSchoolPara4Click()
{
    showCatalogueTab(TabControl1, tabSchoolPara4);
}

void TFrmSchoolPara::btnSchoolPara5Click()
{
    showCatalogueTab(TabControl1, tabSchoolPara5);
}

// The date is filled in only while empty, so one already entered survives leaving the tab and
// coming back.
void TFrmSchoolPara::btnSchoolPara6Click()
{
    // The award date starts at the server's day ("today" on this page).
    if (edtAwardDate->isEmpty())
        edtAwardDate->setDateText(DM->ServerDateText(QLatin1Char('-')));
    showCatalogueTab(TabControl1, tabSchoolPara6);
}

void TFrmSchoolPara::HorzScrollBox1Resize()
{
    constexpr int kLeastWidth = 980;
    // A box 800 wide gets a panel 980 wide and gives up the scroll bar's height; with 600 high and
    // a bar of 15 the panel is 585 high. A box 1200 wide gets 1200 and the full height.
    const int width = qMax(kLeastWidth, HorzScrollBox1->width());
    // A box narrower than the panel shows its scroll bar below it.
    const int bar = width > HorzScrollBox1->width() ? HorzScrollBox1->horizontalScrollBar()->sizeHint().height() : 0;
    // The lower bound keeps the height from going negative when the box is lower than its scroll
    // bar.
    plInfo2->resize(width, qMax(0, HorzScrollBox1->height() - bar));
}
