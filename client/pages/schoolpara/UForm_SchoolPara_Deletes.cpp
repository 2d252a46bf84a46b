// Deleting catalogue entries: one delete step driven by one table.
#include "UForm_SchoolPara.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "UForm_SchoolPara_Filters.h"

#include <QComboBox>
#include <QListWidgetItem>

#include <vector>

namespace {

// Deletes one catalogue entry when the button of its list row is clicked. connectParaDeletes ties
// each list to its slot, and the slot passes a member pointer naming that list to runParaDelete.
// This looks up the list's row in paraDeletes, turns the item's data into SQL conditions, asks the
// user, sends one delete per table and reloads the list. After a yes the reload happens whether or
// not the delete went through, so the list shows the server's state. A new deletable list needs a
// table row, a slot and a line in connectParaDeletes.
enum class ParaKeyType { Text, Number };

// One further condition of a delete: the column, the item's data entry that
// holds its value, and how the value is written.
struct ParaDeleteKey {
    // Goes into the statement as it stands, so it must be a literal column name. Only the value is
    // quoted or checked.
    const char* Column;
    // May differ from the column: GroupName, for one, is filled from the entry "paraname".
    const char* Entry;
    ParaKeyType Type;
};

// The condition the list is reloaded with after a delete.
enum class ParaReload { Plain, Ungraduated, ChosenTestType, ChosenOutlineTeam };

// The list is held as a pointer to member, not as a widget, so the one static table fits any
// instance of the page.
struct ParaDelete {
    TItemListView* TFrmSchoolPara::*List;
    // One statement per table, sent in this order; each after the one before succeeded.
    std::vector<const char*> Tables;
    // Joined with "and" behind the school's condition. The same keys serve every table of the row,
    // so each of those tables must have these columns.
    std::vector<ParaDeleteKey> Keys;
    // The list code for LoadParaList, equal to the one the list is reloaded with after an add.
    int Code;
    ParaReload Reload;
};

constexpr ParaKeyType ParaKeyText = ParaKeyType::Text;
constexpr ParaKeyType ParaKeyNumber = ParaKeyType::Number;

const std::vector<ParaDelete>& paraDeletes()
{
    // Built on the first call and kept. Rows are found by their list, so their order does not
    // matter, but a list should have one row only.
    static const std::vector<ParaDelete> table = {
        {&TFrmSchoolPara::ListQuality, {"Info_Quality"}, {{"QualityID", "paraid", ParaKeyNumber}}, 3, ParaReload::Plain},
        {&TFrmSchoolPara::ListCounty, {"info_fromCounty"}, {{"UnitID", "paraid", ParaKeyText}}, 1, ParaReload::Plain},
        {&TFrmSchoolPara::ListUnit2, {"Info_Unit"}, {{"UnitID", "paraid", ParaKeyText}}, 2, ParaReload::Plain},
        {&TFrmSchoolPara::ListTeams, {"Info_Team"}, {{"TeamID", "paraid", ParaKeyText}}, 9, ParaReload::Plain},
        {&TFrmSchoolPara::ListGrades, {"Info_Grade"}, {{"GradeID", "paraid", ParaKeyNumber}}, 5, ParaReload::Plain},
        {&TFrmSchoolPara::ListClasses, {"Info_Class"}, {{"ClassID", "paraid", ParaKeyNumber}}, 7, ParaReload::Ungraduated},
        // A centre's team links go before the centre itself.
        {&TFrmSchoolPara::ListCoachGroup,
         {"Info_Master_Group_Team", "Info_Master_Group"},
         {{"GroupID", "paraid", ParaKeyNumber}},
         4,
         ParaReload::Plain},
        // A training group is its school's, its team's and its name's: the id
        // the list shows is no key of its own.
        {&TFrmSchoolPara::ListTrainingGroup,
         {"Info_TeamGroup"},
         {{"TeamID", "teamid", ParaKeyText}, {"GroupName", "paraname", ParaKeyText}},
         32,
         ParaReload::Plain},
        {&TFrmSchoolPara::ListTest,
         {"Info_TestItems"},
         {{"TypeNo", "typeno", ParaKeyNumber}, {"TeamID", "teamid", ParaKeyText}, {"TestItemID", "paraid", ParaKeyText}},
         35,
         ParaReload::ChosenTestType},
        {&TFrmSchoolPara::ListOutLine,
         {"Info_OutlineItems"},
         {{"TypeNo", "typeno", ParaKeyNumber}, {"TeamID", "teamid", ParaKeyText}, {"TestItemID", "paraid", ParaKeyText}},
         36,
         ParaReload::ChosenOutlineTeam},
        {&TFrmSchoolPara::ListCourse, {"Info_Course"}, {{"CourseID", "paraid", ParaKeyNumber}}, 6, ParaReload::Plain},
        {&TFrmSchoolPara::ListDeptment, {"Info_School_Office"}, {{"OfficeID", "paraid", ParaKeyNumber}}, 37, ParaReload::Plain},
        {&TFrmSchoolPara::ListAward, {"Info_School_Award"}, {{"AwardID", "paraid", ParaKeyNumber}}, 38, ParaReload::Plain},
    };
    return table;
}

QString paraReloadCondition(const TFrmSchoolPara& page, ParaReload reload)
{
    // A choice made in the page's combos narrows the reload; without one the condition is empty
    // and the list comes back unfiltered.
    const auto chosen = [](const QComboBox* box) { return box && box->currentIndex() >= 0; };
    switch (reload) {
    case ParaReload::Plain:
        return {};
    case ParaReload::Ungraduated:
        // Keeps graduated classes out of the reloaded list, just as after an add.
        return QStringLiteral(" Graduated=0 ");
    case ParaReload::ChosenTestType:
        // The test type only, whatever team is chosen.
        return chosen(page.cmbTestType) ? SchoolParaFilter::TestType(page.cmbTestType->currentText()) : QString();
    case ParaReload::ChosenOutlineTeam:
        return chosen(page.cmbTeam_Outline) ? SchoolParaFilter::OutlineTeam(page.cmbTeam_Outline->currentText())
                                            : QString();
    }
    return {};
}

// The further conditions in order; false when a number key is no whole number.
bool paraDeleteConditions(const ParaDelete& row, const QListWidgetItem* item, QString& conditions)
{
    // Appends to the text passed in and does not empty it first. On false it may already hold the
    // earlier keys, so the caller must not use it then.
    for (const ParaDeleteKey& key : row.Keys) {
        const QString value = TDM::ListItemData(item, key.Entry);
        QString sqlValue;
        if (key.Type == ParaKeyType::Text)
            sqlValue = TInterfaceFunc::QuotedSql(value);
        else if (!TDM::SqlIntegerText(value, sqlValue))
            return false;
        // Starting each part with " and " lets the result follow the SchoolID condition directly.
        // A grade with paraid 7 gives " and GradeID=7"; a training group gives a TeamID part and
        // then a GroupName part, both quoted.
        conditions += QStringLiteral(" and ") + QLatin1String(key.Column) + QLatin1Char('=') + sqlValue;
    }
    return true;
}

// The member pointer serves twice: as the key to the table row and, applied to the page, as the
// list to reload.
void runParaDelete(TFrmSchoolPara& page, TItemListView* TFrmSchoolPara::*list, QListWidgetItem* item)
{
    const ParaDelete* row = nullptr;
    for (const ParaDelete& candidate : paraDeletes())
        if (candidate.List == list)
            row = &candidate;
    // A list without a row, or a click without an item, ends here before any question.
    if (!row || !item)
        return;

    // The reload removes the item: everything it holds is read first.
    const QString schoolId = TDM::ListItemData(item, "schoolid");
    QString conditions;
    // The outcome is only noted here: a refused key still leads to the question and the reload,
    // just not to a statement.
    const bool keysValid = paraDeleteConditions(*row, item, conditions);
    const QString question =
        QStringLiteral("是否确定要删除【") + TDM::ListItemData(item, "paraname") + QStringLiteral("】?");
    // Declining leaves the list as it is, without a reload.
    if (TDM::ConfirmDialog(question) != DialogService::Yes)
        return;

    // A key refused by the number check sends nothing; the reload shows the list unchanged.
    if (keysValid)
        for (const char* table : row->Tables) {
            // The two dots name the database with its default schema. A centre with GroupID 4
            // gives a delete on Info_Master_Group_Team and then one on Info_Master_Group, both
            // ending in "and GroupID=4".
            const QString sql = QStringLiteral("delete from school..") + QLatin1String(table)
                                + QStringLiteral(" where SchoolID=") + TInterfaceFunc::QuotedSql(schoolId) + conditions;
            // A negative result is a failure. Leaving the loop keeps a later table untouched, so a
            // centre is not removed when removing its team links has failed.
            if (DM->ExecuteOrgSql(sql) < 0) {
                DialogService::ShowMessage(DM->CallErrorText());
                break;
            }
        }
    // What the server now holds, deleted or not.
    page.LoadParaList(page.*list, row->Code, paraReloadCondition(page, row->Reload));
}

}  // namespace

// Call it once, after the lists exist: a list still null is skipped for good, and a second call
// would connect every slot twice and ask each question twice.
void TFrmSchoolPara::connectParaDeletes()
{
    using Handler = void (TFrmSchoolPara::*)(QListWidgetItem*);
    const std::pair<TItemListView*, Handler> lists[] = {
        {ListQuality, &TFrmSchoolPara::ListQualityButtonClick},
        {ListCounty, &TFrmSchoolPara::ListCountyButtonClick},
        {ListUnit2, &TFrmSchoolPara::ListUnit2ButtonClick},
        {ListTeams, &TFrmSchoolPara::ListTeamsButtonClick},
        {ListGrades, &TFrmSchoolPara::ListGradesButtonClick},
        {ListClasses, &TFrmSchoolPara::ListClassesButtonClick},
        {ListCoachGroup, &TFrmSchoolPara::ListCoachGroupButtonClick},
        {ListTrainingGroup, &TFrmSchoolPara::ListTrainingGroupButtonClick},
        {ListTest, &TFrmSchoolPara::ListTestButtonClick},
        {ListOutLine, &TFrmSchoolPara::ListOutLineButtonClick},
        {ListCourse, &TFrmSchoolPara::ListCourseButtonClick},
        {ListDeptment, &TFrmSchoolPara::ListDeptmentButtonClick},
        {ListAward, &TFrmSchoolPara::ListAwardButtonClick},
    };
    // The handler is captured by value because the array ends with this function. With the page as
    // context object, Qt drops the connections when the page is destroyed.
    for (const auto& [list, handler] : lists)
        if (list)
            connect(list, &TItemListView::buttonClicked, this,
                    [this, handler](QListWidgetItem* item) { (this->*handler)(item); });
}

// Like the slots below, it only names its list. That member must have a row in paraDeletes, or the
// click does nothing.
void TFrmSchoolPara::ListQualityButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListQuality, Item);
}

void TFrmSchoolPara::ListCountyButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListCounty, Item);
}

void TFrmSchoolPara::ListUnit2ButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListUnit2, Item);
}

void TFrmSchoolPara::ListTeamsButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListTeams, Item);
}

void TFrmSchoolPara::ListGradesButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListGrades, Item);
}

void TFrmSchoolPara::ListClassesButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListClasses, Item);
}

// The one list whose row names two tables, so a click can send two statements.
void TFrmSchoolPara::ListCoachGroupButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListCoachGroup, Item);
}

// Identified by team and name within the school, so the item must carry "teamid" as well as
// "paraname".
void TFrmSchoolPara::ListTrainingGroupButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListTrainingGroup, Item);
}

// Afterwards the list is filtered by test type alone, so it can show more teams than before the
// delete.
void TFrmSchoolPara::ListTestButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListTest, Item);
}

// Keeps the chosen team's filter on the reload, unlike the test list.
void TFrmSchoolPara::ListOutLineButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListOutLine, Item);
}

void TFrmSchoolPara::ListCourseButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListCourse, Item);
}

void TFrmSchoolPara::ListDeptmentButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListDeptment, Item);
}

void TFrmSchoolPara::ListAwardButtonClick(QListWidgetItem* Item)
{
    runParaDelete(*this, &TFrmSchoolPara::ListAward, Item);
}
