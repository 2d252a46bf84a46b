// Templates and records of the physical tests and outline assessments.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace {

// The columns of a table report, joined as the report library reads them.
struct TestReportColumns {
    // Entry i of each list describes the same column. Only add should fill them, since the report
    // gets three separate texts and matches them by position.
    QStringList fields, headings, specs;
    // The heading passes through ColumnTitleText first; field and width are stored as given.
    void add(const QString& field, const QString& heading, const QString& spec)
    {
        fields << field;
        headings << TInterfaceFunc::ColumnTitleText(heading);
        specs << spec;
    }
    QString fieldText() const { return fields.join(u';'); }
    QString headingText() const { return headings.join(u';'); }
    QString specText() const { return specs.join(u';'); }
};

// The columns both blank templates begin with; the callers append the item columns behind them.
// fGL is headed as the birth year because testTemplateQuery computes an alias of that name.
TestReportColumns testTemplateBaseColumns()
{
    TestReportColumns c;
    c.add(QStringLiteral("fCSXM"), QStringLiteral("队伍"), QStringLiteral("52C"));
    c.add(QStringLiteral("fXB"), QStringLiteral("性别"), QStringLiteral("32C"));
    c.add(QStringLiteral("fGL"), QStringLiteral("出生\r年份"), QStringLiteral("40C"));
    c.add(QStringLiteral("fXM"), QStringLiteral("姓名"), QStringLiteral("60C"));
    return c;
}

// One empty column per item box the user can see and has ticked; false when none.
bool testReportTickedItems(TestReportColumns& columns, const QList<QCheckBox*>& boxes, QWidget* tab)
{
    // isVisibleTo asks whether the box would show if the tab did. A box hidden on its own is left
    // out, while boxes on a tab that is not in front still count.
    bool any = false;
    for (QCheckBox* box : boxes)
        if (box->isChecked() && box->isVisibleTo(tab)) {
            // The item columns all name the same field, Result, which testTemplateQuery returns as
            // an empty text. Only the heading differs, so the cells print blank.
            columns.add(QStringLiteral("Result"), box->text(), QStringLiteral("60C"));
            any = true;
        }
    return any;
}

// Reads the list entry at the current index, and gives an empty text when nothing is selected.
QString testReportChoice(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString();
}

// The reports print the athletes of the list: an empty list is told, not printed.
bool testReportListHasAthletes(const TItemListView* list)
{
    if (list->count() > 0)
        return true;
    DialogService::ShowMessage(QStringLiteral("请先查询要打印的运动员！"));
    return false;
}

// A type code goes into the SQL text as a whole number only.
bool testReportTypeCode(const QString& code, QString& sql)
{
    // On success sql holds the text to put into the query; callers use it only after true.
    if (TDM::SqlIntegerText(code, sql))
        return true;
    DialogService::ShowMessage(QStringLiteral("测试类别编号不正确！"));
    return false;
}

// The birth year comes from the first source that is filled: fGL as it stands, then characters 7
// to 10 of IDCardNo in square brackets, then the same characters of fsfz in round ones. A number
// beginning 1234562001 is cut to ten characters, then to the last four, and prints as [2001]. With
// all three empty the cell is blank. The table needs the alias a because athleteFilter tests
// a.fGlid.
QString testTemplateQuery(const QString& schoolId, const QString& athleteFilter)
{
    return QStringLiteral("select OrgID,fGlid,fCSXM,fXb,fXM,case when isnull(fGL,'')<>'' then fGL when "
                          "isnull(IDCardNo,'')<>'' then '['+right(left(IDCardNo,10),4)+']' when isnull(fsfz,'')<>'' "
                          "then '('+right(left(fsfz,10),4)+')' else '' end as fGL,'' as Result from tbAthlete_info a "
                          "where OrgID=")
           + TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and SchoolID=")
           + TInterfaceFunc::QuotedSql(schoolId) + athleteFilter + QStringLiteral(" order by fCSXM,fXM");
}

// Common start of both record queries: b is the result row, a the athlete that the filter tests.
// It selects b.* because the item columns are known only from the server's reply and are looked up
// by field name. The table name goes in unquoted, so pass only a name written in the code. The
// trailing space lets callers append their conditions.
QString testResultQueryHead(const char* table, const QString& schoolId)
{
    return QStringLiteral("select b.*,a.fXM from school..") + QLatin1String(table)
           + QStringLiteral("  b  left outer join tbAthlete_info a on b.schoolid=a.SchoolID and b.AthleteID=a.fGlid ")
           + QStringLiteral(" where b.SchoolID=") + TInterfaceFunc::QuotedSql(schoolId) + QStringLiteral(" ");
}

// The items a record's request answers: field and heading per row, in reply order.
struct TestReportItem {
    QString field, heading;
};

// Callers rule out a null reply first. A reply without rows gives an empty list, which the test
// record accepts and the outline record refuses.
QList<TestReportItem> testReportItems(const JsonValue* reply)
{
    QList<TestReportItem> items;
    for (int i = 0, n = DM->RowCount(reply); i < n; ++i)
        items.append({DM->ValueText(reply, i, QStringLiteral("fieldname")),
                      DM->ValueText(reply, i, QStringLiteral("testitemname"))});
    return items;
}

}  // namespace

// Fills the report menus of the test and outline tabs and puts a report button on each tab. Menus
// and return buttons must exist already, because the table below copies their pointers when it is
// built. New actions and buttons are stored in the form's members through the pointers to
// pointers.
void TFrmAthlete::createTestReportControls()
{
    struct Item {
        QAction** action;
        const char* name;
        const char* text;
        void (TFrmAthlete::*handler)(QObject*);
    };
    struct Tab {
        QMenu* menu;
        QPushButton** button;
        const char* buttonName;
        QPushButton* back;  // the tab's return button: the report button goes before it
        void (TFrmAthlete::*click)(QObject*);
        Item items[3];
    };
    // Both selection items lead to the same handler, since the two tabs print from one athlete
    // list and share one choosing mode.
    const Tab tabs[] = {
        {pmReport_Test, &btnReport_Test, "btnReport_Test", btnToEntry4, &TFrmAthlete::btnReport_TestClick,
         {{&mSelectAthlete_Test, "mSelectAthlete_Test", "选择模版要打印的运动员", &TFrmAthlete::mSelectAthlete_OutlineClick},
          {&mReport_Test_Template, "mReport_Test_Template", "打印身体机能素质测试模版",
           &TFrmAthlete::mReport_Test_TemplateClick},
          {&mReport_Test, "mReport_Test", "打印身体机能素质测试记录表", &TFrmAthlete::mReport_TestClick}}},
        {pmReport_Outline, &btnReport_Outline, "btnReport_Outline", btnToEntry5, &TFrmAthlete::btnReport_OutlineClick,
         {{&mSelectAthlete_Outline, "mSelectAthlete_Outline", "选择模版要打印的运动员",
           &TFrmAthlete::mSelectAthlete_OutlineClick},
          {&mResport_Outline_Template, "mResport_Outline_Template", "打印大纲考核成绩记录表模版",
           &TFrmAthlete::mResport_Outline_TemplateClick},
          {&mResport_Outline, "mResport_Outline", "打印大纲考核成绩记录表", &TFrmAthlete::mResport_OutlineClick}}},
    };
    for (const Tab& t : tabs) {
        t.menu->clear();
        for (const Item& i : t.items) {
            QAction* a = t.menu->addAction(QString::fromUtf8(i.text));
            a->setObjectName(QString::fromLatin1(i.name));
            *i.action = a;
            // Copied out of the table entry because the table is local, while the connection lives
            // on after this function has returned.
            const auto handler = i.handler;
            connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
        }
        // The new button gets the same parent as the return button, so that widget owns it and it
        // can join the same row.
        auto* button = new QPushButton(QStringLiteral("测试成绩模版打印"), t.back->parentWidget());
        button->setObjectName(QString::fromLatin1(t.buttonName));
        *t.button = button;
        // The tab's top row holds its caption and the return button.
        if (auto* tabLayout = qobject_cast<QBoxLayout*>(t.back->parentWidget()->layout()))
            for (int i = 0; i < tabLayout->count(); ++i)
                if (auto* row = qobject_cast<QBoxLayout*>(tabLayout->itemAt(i)->layout());
                    row && row->indexOf(t.back) >= 0) {
                    // Inserting at the return button's index moves that button one place to the
                    // right. Only rows directly inside the tab's box layout are searched; an entry
                    // that is a widget has no layout, so row is null and the search goes on.
                    row->insertWidget(row->indexOf(t.back), button);
                    break;
                }
        const auto click = t.click;
        connect(button, &QPushButton::clicked, this, [this, button, click] { (this->*click)(button); });
    }
}

// popup expects screen coordinates, so the point 40, 20 inside the button is mapped first. It
// returns at once, and the chosen action arrives through its own connection.
void TFrmAthlete::btnReport_TestClick(QObject* /*Sender*/)
{
    pmReport_Test->popup(btnReport_Test->mapToGlobal(QPoint(40, 20)));
}

void TFrmAthlete::btnReport_OutlineClick(QObject* /*Sender*/)
{
    pmReport_Outline->popup(btnReport_Outline->mapToGlobal(QPoint(40, 20)));
}

// Starts the choosing of athletes by tick marks. testReportAthleteFilter later reads the ticks,
// and EndTemplateChoice leaves the mode.
void TFrmAthlete::mSelectAthlete_OutlineClick(QObject* /*Sender*/)
{
    if (TemplateChoiceMode)
        return;
    // A list that already shows check boxes is left as it is, with its ticks; only the mode flag
    // is added.
    if (!ListAthletes->checkMode()) {
        ListAthletes->setCheckMode(true);
        ListAthletes->setSelectionShown(false);
    }
    TemplateChoiceMode = true;
}

// Counterpart of mSelectAthlete_OutlineClick, called by the report handlers after their output.
// Their early returns skip it, so after a refused report the list is still in ticking mode and the
// user can go on choosing. Outside the mode it leaves the list untouched.
void TFrmAthlete::EndTemplateChoice()
{
    if (TemplateChoiceMode && ListAthletes->checkMode()) {
        ListAthletes->setCheckMode(false);
        ListAthletes->setSelectionShown(true);
    }
    TemplateChoiceMode = false;
}

namespace {

// " and a.fGlid in (...)" of the chosen athletes: the ticked rows while the
// list is ticked for a report, else every row. A record refuses when nothing
// is ticked (false, after its message), a template then takes every row. The
// ticked rows used are unticked.
bool testReportAthleteFilter(const TFrmAthlete& page, bool refuseUnticked, QString& filter)
{
    // Both conditions are needed: check boxes alone do not mean that the ticks were made for a
    // report. Without the mode, ticked stays empty and the whole list is used.
    TItemListView* list = page.ListAthletes;
    const bool ticking = page.TemplateChoiceMode && list->checkMode();
    const QList<QListWidgetItem*> ticked = ticking ? list->checkedItems() : QList<QListWidgetItem*>();
    // On refusal filter is not set, so the caller must stop at false.
    if (ticking && refuseUnticked && ticked.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请选择要打印的运动员！"));
        return false;
    }
    // Reached by a list that is not being ticked and by a template with no ticks; both print the
    // athletes listed.
    if (ticked.isEmpty()) {
        filter = page.ListedAthletesAddon();
        return true;
    }
    // The ids are collected before any row is unticked. Two ticked athletes give a list of two
    // quoted ids joined by a comma.
    QStringList ids;
    for (const QListWidgetItem* item : ticked)
        ids << TInterfaceFunc::QuotedSql(TDM::ListItemData(item, "athleteid"));
    filter = QStringLiteral(" and a.fGlid in (") + ids.join(u',') + QStringLiteral(" )");
    // The Fill object lives until the function returns and so spans the whole loop. The loop runs
    // over a separate list of item pointers, which unticking does not change.
    TItemListView::Fill repaintOnce(list, false);
    for (QListWidgetItem* item : ticked)
        item->setCheckState(Qt::Unchecked);
    return true;
}

}  // namespace

// Prints a blank form: the chosen test type appears only in the subtitle and does not narrow the
// query. The checks come before the filter is built, because building it unticks the rows.
void TFrmAthlete::mReport_Test_TemplateClick(QObject* /*Sender*/)
{
    const int type = cmbTestTypes->currentIndex();
    if (type < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择测试类别！"));
        return;
    }
    TestReportColumns columns = testTemplateBaseColumns();
    if (!testReportTickedItems(columns, TestChecks, tabTestResult)) {
        DialogService::ShowMessage(QStringLiteral("请先选择测试项目！"));
        return;
    }
    if (!testReportListHasAthletes(ListAthletes))
        return;
    QString filter;
    // The return value can be ignored: with refuseUnticked false the function has no path that
    // returns false.
    testReportAthleteFilter(*this, false, filter);
    DM->ExportQueryToPdfShort(testTemplateQuery(PageSchoolId, filter), columns.fieldText(), columns.headingText(),
                              columns.specText(), PageSchoolName + QStringLiteral("运动员身体机能素质测试成绩记录表"),
                              QStringLiteral("测试类别：") + cmbTestTypes->itemText(type), 1);
    EndTemplateChoice();
}

// A sport must be chosen, but the outline type may be missing. As with the test template, neither
// enters the query.
void TFrmAthlete::mResport_Outline_TemplateClick(QObject* /*Sender*/)
{
    if (cmbSport->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择查询的队伍或项目！"));
        return;
    }
    TestReportColumns columns = testTemplateBaseColumns();
    if (!testReportTickedItems(columns, OutlineChecks, tabOutlineResult)) {
        DialogService::ShowMessage(QStringLiteral("请先选择测试项目！"));
        return;
    }
    // Two more blank columns, for the overall score and the verdict. They come after the tick
    // check, so a form without ticked items is still refused.
    columns.add(QStringLiteral("Result"), QStringLiteral("综合评分"), QStringLiteral("60C"));
    columns.add(QStringLiteral("Result"), QStringLiteral("评价"), QStringLiteral("60C"));
    if (!testReportListHasAthletes(ListAthletes))
        return;
    QString filter;
    testReportAthleteFilter(*this, false, filter);
    QString subtitle = QStringLiteral("测试类别：") + testReportChoice(cmbSport);
    // With sport 游泳 and type 一级 the subtitle ends in 游泳-一级; without a type it ends in 游泳.
    if (cmbOutlineTypes->currentIndex() >= 0)
        subtitle += u'-' + testReportChoice(cmbOutlineTypes);
    DM->ShowCommonTableBrief(testTemplateQuery(PageSchoolId, filter), columns.fieldText(), columns.headingText(),
                             columns.specText(), QString(), PageSchoolName + QStringLiteral("大纲考核成绩记录表"),
                             subtitle, 1);
    EndTemplateChoice();
}

// Prints recorded results: the type code leads to the item list from the server, the items become
// columns, and the query then fetches the rows. The filter is built last of the checks, so an
// earlier refusal keeps the user's ticks.
void TFrmAthlete::mReport_TestClick(QObject* /*Sender*/)
{
    if (cmbSport->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择查询的队伍或项目！"));
        return;
    }
    const int type = cmbTestTypes->currentIndex();
    if (type < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择测试类别！"));
        return;
    }
    if (!testReportListHasAthletes(ListAthletes))
        return;
    // The type numbers run parallel to the entries of the combo box. value gives an empty text for
    // an index that has no entry, and the code check then deals with it.
    const QString typeNo = TestTypeNos.value(type);
    QString typeCode;
    if (!testReportTypeCode(typeNo, typeCode))
        return;
    const QString sport = testReportChoice(cmbSport);
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "testitemlist");
    request.add("schoolid", PageSchoolId);
    // The request carries the number as stored; only the checked typeCode goes into the SQL text.
    request.add("testtype", typeNo);
    // Type 5 has items by sport.
    request.add("sport", typeCode == QLatin1String("5") ? sport : QString());
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
    // No reply at all ends the report here. A reply without items is a different case and goes on.
    if (!reply) {
        DialogService::ShowMessage(QStringLiteral("尚未设置测试项目！"));
        return;
    }
    // Without items the table keeps the name and date columns.
    TestReportColumns columns;
    columns.add(QStringLiteral("fXM"), QStringLiteral("姓名"), QStringLiteral("64KC"));
    columns.add(QStringLiteral("testdate"), QStringLiteral("测试日期"), QStringLiteral("56C"));
    // Each item's field name must be a column of Result_Test, because the query selects b.* and
    // the table looks it up by name.
    for (const TestReportItem& item : testReportItems(reply))
        columns.add(item.field, item.heading, QStringLiteral("60C"));
    QString filter;
    if (!testReportAthleteFilter(*this, true, filter))
        return;
    const QString typeText = cmbTestTypes->itemText(type);
    const QString title = PageSchoolName + QStringLiteral("运动员身体机能素质测试成绩记录表");
    // Sorted by name and then by date descending, so an athlete's tests lie together with the
    // newest first. The second table for type 2 uses this same text and thus covers the same rows.
    const QString query = testResultQueryHead("Result_Test", PageSchoolId) + QStringLiteral(" and b.TypeNo=") + typeCode
                          + filter + QStringLiteral(" order by a.fXM,testdate DESC");
    DM->ShowCommonTable(query, columns.fieldText(), columns.headingText(), columns.specText(), QString(), title,
                        QStringLiteral("测试类别：") + sport + u'-' + typeText, QString(), 0, 1, 40);
    // The body-shape indices of type 2 follow in a second table.
    if (typeCode == QLatin1String("2"))
        DM->ShowCommonTable(query,
                            QStringLiteral("fXM;testdate;Weight_Height;Span_Height;Ankle_Achilles;Coxa_Shoulder;"
                                           "Sit_Height;Coxa_Height;Shoulder_Height;UpperLimbs_Height;LegLongA_Height;"
                                           "LegLongB_Height"),
                            QStringLiteral("姓名;测试日期;克托莱指数;指距减身高;踝围跟腱长比;髋宽肩宽比;坐高身高比;"
                                           "髋宽身高比;肩宽身高比;上肢长身高比;腿长A身高比;腿长B身高比"),
                            QStringLiteral("64KC;56C;40C;40C;40C;40C;40C;40C;40C;40C;40C;40C"), QString(), title,
                            QStringLiteral("测试类别：身形指数数据"), QString(), 1, 1, 40);
    DM->SetReportPrintTitle(title + u'-' + sport + u'-' + typeText);
    // Called once after the last table, whether one or two were added.
    DM->FinishReportPaper();
    EndTemplateChoice();
}

// Differs from the test record in that the type is optional, the sport always goes into the
// request, and a list without items ends the report.
void TFrmAthlete::mResport_OutlineClick(QObject* /*Sender*/)
{
    if (cmbSport->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择查询的队伍或项目！"));
        return;
    }
    if (!testReportListHasAthletes(ListAthletes))
        return;
    const int type = cmbOutlineTypes->currentIndex();
    // Without a chosen type the report stands for type 1, both in the request and in the query.
    const QString typeNo = type >= 0 ? OutlineTypeNos.value(type) : QStringLiteral("1");
    QString typeCode;
    if (!testReportTypeCode(typeNo, typeCode))
        return;
    const QString sport = testReportChoice(cmbSport);
    JsonValue request = sessionHeadWithPass(DM->Login);
    request.add("functitle", "outlineitemlist");
    request.add("schoolid", PageSchoolId);
    request.add("sport", sport);
    request.add("testtype", typeNo);
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(QStringLiteral("尚未设置考核项目！"));
        return;
    }
    const QList<TestReportItem> items = testReportItems(reply);
    // This check also guards the width below, which divides by the number of items. The division
    // is whole: seven items get 45 each and print as 45C.
    if (items.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("尚未设置考核项目！"));
        return;
    }
    TestReportColumns columns;
    columns.add(QStringLiteral("fXM"), QStringLiteral("姓名"), QStringLiteral("64KC"));
    columns.add(QStringLiteral("testdate"), QStringLiteral("测试日期"), QStringLiteral("64C"));
    columns.add(QStringLiteral("Result"), QStringLiteral("测试结果"), QStringLiteral("52C"));
    columns.add(QStringLiteral("GeneralScore"), QStringLiteral("综合分"), QStringLiteral("52C"));
    // The items share 320 between them.
    const QString itemSpec = QString::number(320 / items.size()) + u'C';
    for (const TestReportItem& item : items)
        columns.add(item.field, item.heading, itemSpec);
    QString filter;
    if (!testReportAthleteFilter(*this, true, filter))
        return;
    // Empty when no type was chosen, so subtitle and print title then name the sport alone,
    // although the rows are those of type 1.
    const QString typePart = type >= 0 ? u'-' + cmbOutlineTypes->itemText(type) : QString();
    const QString title = PageSchoolName + QStringLiteral("运动员大纲考核成绩记录表");
    // The filter brings its own "and", so it can stand before the type condition. The fixed 1 is
    // the same number that was sent with the request.
    const QString query = testResultQueryHead("Result_Outline", PageSchoolId) + filter
                          + (type >= 0 ? QStringLiteral(" and b.TypeNo=") + typeCode : QStringLiteral(" and b.TypeNo=1 "))
                          + QStringLiteral(" order by a.fXM,testdate DESC ");
    DM->ShowCommonTableBrief(query, columns.fieldText(), columns.headingText(), columns.specText(), QString(), title,
                             QStringLiteral("考核类别：") + sport + typePart, 1);
    DM->SetReportPrintTitle(title + u'-' + sport + typePart);
    EndTemplateChoice();
}
