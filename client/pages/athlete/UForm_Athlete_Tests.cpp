// Physical tests and outline assessments: the two tabs' openers, lists, type
// choices with their item boxes, title rows and batch members.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "AthleteSubjectLines.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Each server call in these two tabs goes to this one function; the "functitle" entry of the
// request picks the operation, such as "outlinetypelist", "testitemlist" or "testnew".
const QString kSubjectSchoolFunction = QStringLiteral("Interface_School_Function");

void subjectHideItemBoxes(const QList<QCheckBox*>& boxes)
{
    for (QCheckBox* box : boxes) {
        // Hiding a check box does not clear it, so the tick is taken off first. Otherwise a box
        // ticked for the previous type would still count as checked, and could come back ticked
        // under another item's name.
        box->setChecked(false);
        box->hide();
    }
}

// The first rows' item names on the boxes, in order; the other boxes stay hidden.
void subjectShowItemBoxes(const QList<QCheckBox*>& boxes, const JsonValue* reply)
{
    // A null reply shows nothing. The callers hide all the boxes before the request, so a failed
    // call leaves an empty row of boxes rather than the items of the previous type.
    if (!reply)
        return;
    // The smaller of the two counts is the limit: with 12 rows and 8 boxes the loop stops after 8,
    // and with 3 rows only the first 3 boxes appear. The cast is there because std::min needs both
    // arguments to be of one type.
    for (int i = 0, n = std::min(DM->RowCount(reply), static_cast<int>(boxes.size())); i < n; ++i) {
        boxes[i]->setText(DM->ValueText(reply, i, QStringLiteral("testitemname")));
        boxes[i]->show();
    }
}

// The date box's text, "" for no date (the empty mask counts as none).
QString subjectDateText(const TOptionalDateEdit* edit)
{
    const QString text = edit->dateText().trimmed();
    return text == QLatin1String("____-__-__") ? QString() : text;
}

}  // namespace

// ---- openers and lists -----------------------------------------------------------

void TFrmAthlete::mInfo_ResultTestClick(QObject* /*Sender*/)
{
    // Without a current athlete there is nobody to list results for, so neither the tab nor the
    // choices change.
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (TabControl1->currentWidget() != tabTestResult) {
        TabControl1->setCurrentWidget(tabTestResult);
        // The next athlete shown sets the test and outline choices up again.
        TestTypesSport.clear();
        subjectHideItemBoxes(TestChecks);
    }
    LoadTestResults(CurrentAthlete.athleteid);
}

// Works like the opener of the test tab, but also refills the type box when the tab comes to the
// front, because the outline types depend on the athlete's sport. With the tab already in front
// only the list is loaded again and the chosen type stays.
void TFrmAthlete::mInfo_ResultLevelClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (TabControl1->currentWidget() != tabOutlineResult) {
        TabControl1->setCurrentWidget(tabOutlineResult);
        TestTypesSport.clear();
        subjectHideItemBoxes(OutlineChecks);
        LoadOutlineTypes();
    }
    LoadOutlineResults(CurrentAthlete.athleteid);
}

// Fills cmbOutlineTypes and OutlineTypeNos side by side: the box index is also the index into the
// numbers. Both are cleared together and grow together in the loop, and any change to one must be
// made to the other, or a chosen name would send another type's number.
void TFrmAthlete::LoadOutlineTypes()
{
    {
        // The refill itself is no choice of the user's.
        const QSignalBlocker quiet(cmbOutlineTypes);
        cmbOutlineTypes->clear();
        OutlineTypeNos.clear();
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("functitle", "outlinetypelist");
        request.add("schoolid", PageSchoolId);
        request.add("sport", CurrentAthlete.sport);
        if (const JsonValue* reply = DM->CallOrg(kSubjectSchoolFunction, QString(), &request))
            for (int i = 0, n = DM->RowCount(reply); i < n; ++i) {
                cmbOutlineTypes->addItem(DM->ValueText(reply, i, QStringLiteral("typename")));
                OutlineTypeNos << DM->ValueText(reply, i, QStringLiteral("typeno"));
            }
        // Qt selects the first entry by itself when items are added to an empty box, so the index
        // is set explicitly. One type gives index 0; none or, say, three give -1, which leaves the
        // choice to the user. Signals are still blocked here, which is why the change handler is
        // called by hand after the block.
        cmbOutlineTypes->setCurrentIndex(cmbOutlineTypes->count() == 1 ? 0 : -1);
    }
    // One type is chosen for the user; with none the items of type "1" are shown.
    if (cmbOutlineTypes->count() <= 1)
        cmbOutlineTypesChange(this);
}

// Shared loader of both result lists; the title picks the server operation and the list name picks
// the widget. The callers pass "-1" as the test type when nothing is chosen in their box.
void TFrmAthlete::loadTestList(const QString& athleteId, const char* title, const char* listName, const QString& testType)
{
    const LoginRecord& login = DM->Login;
    TItemListView* list = pageList(listName);
    TItemListView::Fill fill(list);
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", title);
    request.add("schoolid", PageSchoolId);
    request.add("athleteid", athleteId);
    request.add("testtype", testType);
    const JsonValue* reply = DM->CallOrg(kSubjectSchoolFunction, QString(), &request);
    // The title is a plain char pointer, and comparing two such pointers with == would compare
    // addresses. Wrapping it in a string_view compares the characters.
    const bool outline = std::string_view(title) == "outlineresultlist";
    for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
        auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
        QString text = v("title");
        // A row that brings its own title is shown with it. Otherwise the line is put together
        // from tab-separated columns: three for a test (type, sport, date) and five for an outline
        // assessment, which adds the general score and the evaluation.
        if (text.isEmpty()) {
            text = v("typename") + u'\t' + v("sport") + u'\t' + v("testdate");
            if (outline)
                text += u'\t' + v("generalscore") + u'\t' + v("evaluation");
        }
        list->AddItem(text, v("details"), recordRowData(v, {"athleteid", "typeno", "schoolid", "testdate"}),
                      QStringLiteral("删除"));
    }
}

void TFrmAthlete::LoadTestResults(const QString& athleteId)
{
    // The index is -1 while no type is chosen, so "-1" goes out instead of a lookup in
    // TestTypeNos. The same rule holds for the outline list below.
    const int type = cmbTestTypes->currentIndex();
    loadTestList(athleteId, "testresultlist", "ListTestResult",
                 type >= 0 ? TestTypeNos.value(type) : QStringLiteral("-1"));
    lbTestResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的测试成绩列表"));
}

void TFrmAthlete::LoadOutlineResults(const QString& athleteId)
{
    const int type = cmbOutlineTypes->currentIndex();
    // The list name is a lookup key and must match the widget's name letter for letter, including
    // its spelling. The double-click and button handlers at the end use the same string, so a
    // rename has to reach all of them.
    loadTestList(athleteId, "outlineresultlist", "ListOutlineReuslt",
                 type >= 0 ? OutlineTypeNos.value(type) : QStringLiteral("-1"));
    lbOutlineResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的大纲考核成绩列表"));
}

// ---- the type choices ------------------------------------------------------------

void TFrmAthlete::cmbTestTypesChange(QObject* /*Sender*/)
{
    // Clearing the box also changes its index, to -1; nothing is loaded then and the item boxes
    // stay as they are.
    const int type = cmbTestTypes->currentIndex();
    if (type < 0)
        return;
    // The result list is loaded before the sport check below. With type 5 and no sport chosen, the
    // user therefore still gets that type's results, but no item boxes until a sport is picked and
    // the type chosen again.
    LoadTestResults(CurrentAthlete.athleteid);
    subjectHideItemBoxes(TestChecks);
    // The code is compared as a number further down; a text that is no number converts to 0 and so
    // counts as a type without sport-dependent items.
    const QString code = TestTypeNos.value(type);
    // Type 5 has items by sport: the query bar's sport says which.
    const bool bySport = code.toInt() == 5;
    if (bySport && cmbSport->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择查询的队伍或项目！"));
        return;
    }
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "testitemlist");
    request.add("schoolid", PageSchoolId);
    request.add("testtype", code);
    request.add("sport", bySport ? subjectChosenText(cmbSport) : QString());
    subjectShowItemBoxes(TestChecks, DM->CallOrg(kSubjectSchoolFunction, QString(), &request));
}

void TFrmAthlete::cmbOutlineTypesChange(QObject* /*Sender*/)
{
    // The results and the items use different fallbacks when no type is chosen: the list asks for
    // "-1", while the item request below asks for type "1".
    LoadOutlineResults(CurrentAthlete.athleteid);
    subjectHideItemBoxes(OutlineChecks);
    const int type = cmbOutlineTypes->currentIndex();
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "outlineitemlist");
    request.add("schoolid", PageSchoolId);
    request.add("sport", CurrentAthlete.sport);
    request.add("testtype", type >= 0 ? OutlineTypeNos.value(type) : QStringLiteral("1"));
    subjectShowItemBoxes(OutlineChecks, DM->CallOrg(kSubjectSchoolFunction, QString(), &request));
}

// ---- title rows and batches ----------------------------------------------------------

void TFrmAthlete::btnAddTestTitleClick(QObject* /*Sender*/)
{
    subjectWriteTitle(edtTestResult, subjectTitleRow(TestChecks, tabTestResult, QStringLiteral("】")), true);
}

void TFrmAthlete::btnAddOutlineTitleClick(QObject* /*Sender*/)
{
    subjectWriteTitle(edtOutlineResult,
                      subjectTitleRow(OutlineChecks, tabOutlineResult, QStringLiteral("\t综合评分\t评价】")), true);
}

void TFrmAthlete::btnAddTestResultClick(QObject* /*Sender*/)
{
    // The first memo line is the title row, and its columns fix what each following line must
    // hold. An empty memo gives an empty string here instead of an out-of-range access. Columns
    // "A" and "B/C" become the course text "A|B~^~C".
    const QStringList columns = SubjectTitleColumns(subjectMemoLines(edtTestResult).value(0));
    // The server reads "/" in an item name as "~^~".
    const QString course = QStringList(columns).replaceInStrings(QStringLiteral("/"), QStringLiteral("~^~")).join(u'|');
    // The "/" was replaced in a copy of the columns, because replaceInStrings changes the list it
    // is called on. The batch member and the line check therefore still see the names as they are
    // written in the memo.
    TBatchMember member = subjectBatchMember(edtTestResult, columns);
    // The type is checked before the date, and the first missing one is reported alone.
    // BuildRequest looks up the type number by the box index without a test of its own, so it
    // relies on this check.
    member.CheckContext = [this] {
        if (cmbTestTypes->currentIndex() < 0) {
            DialogService::ShowMessage(QStringLiteral("请先选择测试类别！"));
            return false;
        }
        if (subjectDateText(edtTestDate).isEmpty()) {
            DialogService::ShowMessage(QStringLiteral("请先输入测试日期！"));
            return false;
        }
        return true;
    };
    // The columns and the course text are captured by value, so they stay those of the click and
    // outlive this method's locals. The date and the type are read from the controls when each
    // request is built.
    member.BuildRequest = [this, columns, course](const QStringList& cells, int, JsonValue& request) {
        QString athlete, result;
        // A line that subjectLineValues turns down is refused before anything is put into the
        // request; otherwise it fills in the athlete and the result text.
        if (!subjectLineValues(cells, columns.size(), athlete, result))
            return BatchVerdict::Refuse;
        AddBatchSessionKeys(request, {"orgid"});
        request.add("athleteid", athlete);
        request.add("sportname", CurrentAthlete.sport);
        request.add("testdate", subjectDateText(edtTestDate));
        request.add("typeno", TestTypeNos.value(cmbTestTypes->currentIndex()));
        request.add("course", course);
        request.add("result", result);
        AddBatchSessionKeys(request, {"functionpass", "schoolid", "userid", "mstaffid"});
        request.add("functitle", "testnew");
        return BatchVerdict::Send;
    };
    member.FailureText = QStringLiteral("\r添加测试成绩数据失败！\r");
    member.Reload = [this] { LoadTestResults(CurrentAthlete.athleteid); };
    RunBatchEntry(member);
}

void TFrmAthlete::btnAddOutlineClick(QObject* /*Sender*/)
{
    const QStringList columns = SubjectTitleColumns(subjectMemoLines(edtOutlineResult).value(0));
    const QString course = columns.join(u'|');
    TBatchMember member = subjectBatchMember(edtOutlineResult, columns);
    // Only the date is required here. A missing type is no obstacle, because BuildRequest falls
    // back to type "1".
    member.CheckContext = [this] {
        if (subjectDateText(edtOutlineDate).isEmpty()) {
            DialogService::ShowMessage(QStringLiteral("请先输入测试日期！"));
            return false;
        }
        return true;
    };
    member.BuildRequest = [this, columns, course](const QStringList& cells, int, JsonValue& request) {
        QString athlete, result;
        if (!subjectLineValues(cells, columns.size(), athlete, result))
            return BatchVerdict::Refuse;
        const int type = cmbOutlineTypes->currentIndex();
        AddBatchSessionKeys(request, {"orgid"});
        request.add("athleteid", athlete);
        request.add("sportname", CurrentAthlete.sport);
        request.add("testdate", subjectDateText(edtOutlineDate));
        // Without a chosen type the server stores type "1".
        request.add("typeno", type >= 0 ? OutlineTypeNos.value(type) : QStringLiteral("1"));
        request.add("course", course);
        request.add("result", result);
        AddBatchSessionKeys(request, {"functionpass", "schoolid", "userid", "mstaffid"});
        request.add("functitle", "outlinenew");
        return BatchVerdict::Send;
    };
    member.FailureText = QStringLiteral("\r添加测试成绩数据失败！\r");
    member.Reload = [this] { LoadOutlineResults(CurrentAthlete.athleteid); };
    RunBatchEntry(member);
}

// ---- list events -----------------------------------------------------------------------

void TFrmAthlete::ListTestResultEnter(QObject* /*Sender*/)
{
    // Delete kinds tell the lists apart: 1 stands for test results and 2 for outline results.
    // Entering a list sets its kind, while the double-click and button handlers pass the same
    // number themselves, so the two must stay equal for each list.
    SetDeleteKind(1);
}

void TFrmAthlete::ListTestResultDblClick(QObject* /*Sender*/)
{
    OfferRowDelete(pageList("ListTestResult"), 1);
}

void TFrmAthlete::ListTestResultButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    OfferRowDelete(pageList("ListTestResult"), 1);
}

void TFrmAthlete::ListOutlineReusltEnter(QObject* /*Sender*/)
{
    SetDeleteKind(2);
}

void TFrmAthlete::ListOutlineReusltDblClick(QObject* /*Sender*/)
{
    OfferRowDelete(pageList("ListOutlineReuslt"), 2);
}

void TFrmAthlete::ListOutlineReusltButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    OfferRowDelete(pageList("ListOutlineReuslt"), 2);
}
