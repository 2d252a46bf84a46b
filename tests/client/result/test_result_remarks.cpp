// Plan remarks: who may write and clear which remark, the display of written
// remarks, the change tracking of the memos, the saves with their remark text
// as the server keeps it, and the clears from the areas' and the list's menus.
#include "ResultTestSupport.h"

#include "ItemListView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// Saves and clears of remarks both go out under this one method name, so the tests tell them apart
// by functitle and functype.
const std::string kRemarkPlanMethod = "Interface_CoachPlan_Function";

// A remark as the server keeps it: Base64 of code-page-936 lines, each ended by CR LF.
QString storedRemark(const char* text)
{
    // The encoder's call yields a lazy proxy, and the declared QByteArray makes it encode. The CR
    // LF must already be in the text, since none is added here; an empty text gives an empty
    // string.
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk(QString::fromUtf8(text));
    return QString::fromLatin1(bytes.toBase64());
}

// Typed as an input method commits it, a line at a time.
void typeRemark(QPlainTextEdit* memo, const QString& text)
{
    // Empty parts are kept, so "" gives one empty line and types nothing at all, while "  \n "
    // becomes two blanks, Return, one blank.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Return goes before every line but the first, so the memo gets no line end that the text
        // did not have.
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        if (lines[i].isEmpty())
            continue;
        // A commit replaces what is selected in the memo; callers select all first when they want
        // the old text gone.
        QInputMethodEvent commit;
        commit.setCommitString(lines[i]);
        QApplication::sendEvent(memo, &commit);
    }
}

// A right click over the control, as the window system delivers it.
void rightClickOn(QWidget* target)
{
    // Sending through QApplication, not calling a handler, keeps event filters and the passing of
    // an unaccepted event up to the parent widgets in play. The tests need that for memos inside a
    // disabled area.
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

// Opens nothing itself: the caller must already have caused the menu to appear. A failed ASSERT
// leaves this helper only, and the calling test goes on with its own checks.
void chooseFromMenu(QMenu* menu, QAction* action)
{
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 2000)) << menu->objectName().toStdString();
    ASSERT_TRUE(action->isVisible());
    // The geometry is that of the menu as laid out, so the menu and the action both have to be
    // visible before this point.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    EXPECT_TRUE(waitUntil([&] { return !menu->isVisible(); }, 2000));
}

}  // namespace

// The page with a scripted leaf and its documents.
class PlanRemarksTest : public ResultPageTest {
protected:
    void SetUp() override
    {
        // Comes first because the lines below work on DM, the server and the page.
        ResultPageTest::SetUp();
        LoginRecord& login = DM->Login;
        login.orgid = "ORG1";
        login.userid = "13800000009";
        login.staffid = "S0009";
        login.functionpass = "FP";
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        server().answer(Role::Org, "Interface_School_Function",
                        Reply::rows(parsedJson(R"([{"groupname":"G","doctype":"周计划","doctypeint":"104",)"
                                               R"("name":"张海波","staffid":"S1","planyear":"2024","planmonth":"03",)"
                                               R"("counts":"5","docclass":"1","schoolid":"SCH01"}])")),
                        "plancoachlist");
        // Docids run from 1 in row order, which clickDocument relies on. Rows 0 to 2 have no
        // remarks and differ in type, row 3 has all three kinds, and row 4 has a technical remark
        // by a different writer than row 3.
        JsonValue rows = JsonValue::array();
        rows.append(planRow("1", "104"));
        rows.append(planRow("2", "110"));
        rows.append(planRow("3", "101"));
        rows.append(planRow("4", "104", {{"technical", "张科研", "第一行\r\n第二行\r\n"},
                                         {"medical", "刘医生", "注意恢复。\r\n"},
                                         {"manage", "王队长", "同意。\r\n"}}));
        rows.append(planRow("5", "104", {{"technical", "李科研", "已阅。\r\n"}}));
        server().answer(Role::Org, "Interface_School_Function", Reply::rows(std::move(rows)), "planlist");
        // The page is opened after both replies are scripted, since opening it and clicking the
        // leaf are what ask for them.
        page->SetPlanSchool("SCH01", u8("示范市体育运动学校"));
        page->OpenCoachPlans();
        clickLeaf();
    }

    // kind has to be "technical", "medical" or "manage". Another word matches no column in planRow
    // and the remark is dropped without a message.
    struct Written {
        const char* kind;
        const char* writer;
        const char* text;
    };
    // Builds one row of the list reply. The remark columns are there for all three kinds, empty
    // where no remark is given, so a plan without remarks has the same shape as one with them.
    static JsonValue planRow(const char* docId, const char* type, std::initializer_list<Written> remarks = {})
    {
        JsonValue row = JsonValue::object();
        row.add("docid", QString::fromLatin1(docId));
        row.add("docname", QStringLiteral("plan-") + QString::fromLatin1(docId));
        row.add("doctypeint", QString::fromLatin1(type));
        row.add("staffid", "S1");
        row.add("schoolid", "SCH01");
        for (const char* kind : {"technical", "medical", "manage"}) {
            QString text, writer;
            // The std::string compares the characters, not the pointers. Should a kind be given
            // twice, the last one wins.
            for (const Written& w : remarks)
                if (std::string(w.kind) == kind) {
                    text = storedRemark(w.text);
                    writer = u8(w.writer);
                }
            row.add(std::string(kind) + "_remark", text);
            row.add(std::string(kind) + "_staff", writer);
        }
        return row;
    }

    // Changes the login record only; the session set in SetUp stays as it was. The tests click a
    // document afterwards and check what that click shows, so call this before clickDocument.
    void signIn(int role, int power, const char* name = "")
    {
        DM->Login.userflag = role;
        DM->Login.userpower = power;
        DM->Login.name = u8(name);
    }

    void clickLeaf()
    {
        // The one scripted coach row makes a single branch, hence the first child at every level
        // down to the month's leaf.
        QTreeWidgetItem* leaf = page->treeCoachs->topLevelItem(0)->child(0)->child(0)->child(0)->child(0);
        // The click goes to a position in the viewport, so the leaf has to be scrolled into view
        // before its rectangle is taken.
        page->treeCoachs->scrollToItem(leaf);
        QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {},
                          page->treeCoachs->visualItemRect(leaf).center());
        // Five is the number of rows scripted in SetUp; adding a plan there means changing this
        // count.
        ASSERT_EQ(page->ListCoachPlans->count(), 5);
    }

    // Row 3 is expected to select docid "4", as SetUp numbers the plans from 1.
    void clickDocument(int row)
    {
        const QRect rect = page->ListCoachPlans->visualItemRect(page->ListCoachPlans->item(row));
        QTest::mouseClick(page->ListCoachPlans->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + 20, rect.center().y()));
        ASSERT_EQ(page->SelectedDocId, QString::number(row + 1));
    }

    std::vector<devserver::RecordedRequest> remarkRequests() { return server().requests(kRemarkPlanMethod); }

    // The order technical, medical, manage is shared with the enabled array of the rights test.
    // The index is not checked and must be 0 to 2.
    QWidget* areas(int i) const
    {
        QWidget* all[] = {page->plRemark_Technical, page->plRemark_Medical, page->plRemark_Manage};
        return all[i];
    }
};

// Runs a table of role, power and plan type. In it role 30 may write the technical remark at power
// 0, the medical one at 1 and the management one at 6 and 9 but not at 5, while role 23 gets the
// management remark from 3 on. For type 101 the areas stay hidden.
TEST_F(PlanRemarksTest, WhoMayWriteWhichRemarkOfADocumentWithoutRemarks)
{
    struct Case {
        int role, power, row;  // rows: 0 type 104, 1 type 110, 2 type 101
        // research stands for area 0, the technical one.
        bool shown, research, medical, manage;
    } cases[] = {
        {30, 0, 0, true, true, false, false},   {30, 1, 0, true, false, true, false},
        {30, 2, 0, true, false, false, false},  {30, 5, 0, true, false, false, false},
        {30, 6, 0, true, false, false, true},   {30, 9, 0, true, false, false, true},
        {23, 2, 0, true, false, false, false},  {23, 3, 0, true, false, false, true},
        {23, 5, 0, true, false, false, true},   {23, 6, 0, true, false, false, true},
        {22, 9, 0, true, false, false, false},  {20, 0, 0, true, false, false, false},
        {30, 0, 1, true, true, false, false},   {30, 1, 1, true, false, true, false},
        {30, 6, 1, true, false, false, true},   {23, 3, 1, true, false, false, true},
        {30, 0, 2, false, false, false, false}, {30, 1, 2, false, false, false, false},
        {30, 6, 2, false, false, false, false}, {23, 3, 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        signIn(c.role, c.power);
        clickDocument(c.row);
        const std::string where = std::to_string(c.role) + "/" + std::to_string(c.power) + " row " +
                                  std::to_string(c.row);
        const bool enabled[] = {c.research, c.medical, c.manage};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(areas(i)->isVisible(), c.shown) << where << " area " << i;
            // A hidden area's enabled state is left open, so the three false values in the type
            // 101 cases are not compared.
            if (c.shown)
                EXPECT_EQ(areas(i)->isEnabled(), enabled[i]) << where << " area " << i;
        }
        // The buttons are off even where the area may be written, because nothing has been typed
        // yet.
        for (QPushButton* save : {page->btnSave_Technical, page->btnSave_Medical, page->btnSave_Manage})
            EXPECT_FALSE(save->isEnabled()) << where;
        // There is no remark in these documents, so there is nothing to clear whatever the role.
        EXPECT_FALSE(page->mDeleteRemark->isVisible()) << where;
    }
}

// The offer needs the writer's name together with the right role and power: the technical writer's
// name at power 1 gets none. For role 23 the management clear is offered at power 6 but not at 5
// or 3, although the rights test lets power 3 write that remark.
TEST_F(PlanRemarksTest, WrittenRemarksShowReadOnlyAndOnlyTheirWriterIsOfferedTheClear)
{
    struct Case {
        int role, power;
        const char* name;
        bool offered;
    } cases[] = {
        {30, 0, "张科研", true},  {30, 1, "张科研", false}, {30, 1, "刘医生", true},  {30, 0, "刘医生", false},
        {30, 6, "王队长", true},  {23, 6, "王队长", true},  {23, 5, "王队长", false}, {23, 3, "王队长", false},
        {30, 5, "王队长", false}, {30, 0, "李科研", false}, {30, 9, "", false},
    };
    for (const Case& c : cases) {
        signIn(c.role, c.power, c.name);
        clickDocument(3);
        const std::string where = std::to_string(c.role) + "/" + std::to_string(c.power) + " " + c.name;
        EXPECT_EQ(page->mDeleteRemark->isVisible(), c.offered) << where;
        for (int i = 0; i < 3; ++i) {
            // A written remark locks its area for everybody in the table, its own writer included;
            // he has to clear it before writing again.
            EXPECT_TRUE(areas(i)->isVisible()) << where;
            EXPECT_FALSE(areas(i)->isEnabled()) << where;
        }
    }
    // The stored CR LF shows as a plain line break and the one after the last line is dropped: two
    // stored lines give one break in the memo.
    EXPECT_EQ(page->edtRemark_Technical->toPlainText(), u8("第一行\n第二行"));
    EXPECT_EQ(page->edtRemark_Medical->toPlainText(), u8("注意恢复。"));
    EXPECT_EQ(page->edtRemark_Manage->toPlainText(), u8("同意。"));

    // Another writer's remark of the same kind: read-only, nothing to clear;
    // the empty kinds stay open to their writers.
    signIn(30, 0, "张科研");
    clickDocument(4);
    EXPECT_FALSE(page->plRemark_Technical->isEnabled());
    EXPECT_EQ(page->edtRemark_Technical->toPlainText(), u8("已阅。"));
    EXPECT_FALSE(page->mDeleteRemark->isVisible());
    // The document shown before had a medical text, so an empty memo here shows that it was not
    // left over.
    EXPECT_TRUE(page->edtRemark_Medical->toPlainText().isEmpty());
    // The offer stays until the next document click; a list load leaves it.
    clickDocument(3);
    EXPECT_TRUE(page->mDeleteRemark->isVisible());
    clickLeaf();
    EXPECT_TRUE(page->mDeleteRemark->isVisible());
    // Unlike the menu item, the areas are hidden and the memos emptied by the list load.
    EXPECT_FALSE(page->plRemark_Technical->isVisible());
    EXPECT_TRUE(page->edtRemark_Technical->toPlainText().isEmpty());
}

// Follows two flags: entering a memo sets RemarkEditing, and the first change made while it is set
// turns on RemarkChanged and that memo's button.
TEST_F(PlanRemarksTest, EveryMemosFirstChangeEnablesItsOwnSaveButton)
{
    signIn(30, 6);
    clickDocument(0);
    PageDrive::enterField(page->edtRemark_Manage);
    EXPECT_TRUE(page->RemarkEditing);
    // Another document is shown while the flag stays set: filling its memos
    // is no change of the user's, and his first change still counts.
    clickDocument(4);
    EXPECT_TRUE(page->RemarkEditing);
    // Row 4 brings a technical text, so filling the memos really does alter one while
    // RemarkEditing is set.
    EXPECT_FALSE(page->RemarkChanged);
    EXPECT_FALSE(page->btnSave_Manage->isEnabled());
    PageDrive::enterField(page->edtRemark_Manage);
    typeRemark(page->edtRemark_Manage, u8("同意"));
    EXPECT_TRUE(page->RemarkChanged);
    EXPECT_TRUE(page->btnSave_Manage->isEnabled());
    EXPECT_FALSE(page->btnSave_Technical->isEnabled());

    // A list load ends the editing.
    clickLeaf();
    EXPECT_FALSE(page->RemarkEditing);
    EXPECT_FALSE(page->RemarkChanged);
    clickDocument(0);
    // The text is changed from code without entering the field, so RemarkEditing is still off and
    // the change does not count.
    page->edtRemark_Manage->setPlainText(QStringLiteral("x"));
    EXPECT_FALSE(page->btnSave_Manage->isEnabled());
}

TEST_F(PlanRemarksTest, TheAreasMenusClearTheirKindAndNothingWithoutADocument)
{
    // A standing success reply for the clears. The list replies scripted in SetUp go on serving
    // the reloads that follow them.
    server().answer(Role::Org, kRemarkPlanMethod, Reply());
    signIn(30, 0, "张科研");
    // Pointers to members let one loop drive both kinds. They are applied to page.get() because
    // the smart pointer itself has no ->* operator.
    struct Case {
        QPlainTextEdit* TFrmResult::*memo;
        QMenu* TFrmResult::*menu;
        QAction* TFrmResult::*item;
        const char* functitle;
        const char* functype;
    } cases[] = {
        {&TFrmResult::edtRemark_Technical, &TFrmResult::pmDeleteRemark_Technical, &TFrmResult::mDeleteRemark_Technical,
         "undotech", "6"},
        {&TFrmResult::edtRemark_Medical, &TFrmResult::pmDeleteRemark_Medical, &TFrmResult::mDeleteRemark_Medical,
         "undodoctor", "7"},
    };
    for (const Case& c : cases) {
        // Needed in every round, since the clear of the round before left no document selected.
        clickDocument(3);
        EXPECT_EQ((page.get()->*c.item)->text(), u8("清除已做批注"));
        // The written remark's area is disabled, and still takes the right click.
        server().clearRequests();
        rightClickOn((page.get()->*c.memo)->viewport());
        chooseFromMenu(page.get()->*c.menu, page.get()->*c.item);
        const auto sent = remarkRequests();
        ASSERT_EQ(sent.size(), 1u) << c.functitle;
        // Vectors are compared, so the order of the keys counts as well as their names.
        EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                            "functitle", "docid", "staffid"}));
        EXPECT_EQ(sent[0].value("functitle"), c.functitle);
        EXPECT_EQ(sent[0].value("functype"), c.functype);
        EXPECT_EQ(sent[0].value("docid"), "4");
        // S1 is the staffid in the plan's row, not the S0009 of the signed-in user.
        EXPECT_EQ(sent[0].value("staffid"), "S1");
        EXPECT_FALSE(sent[0].bodyExtra.has_value() && !sent[0].bodyExtra->empty());
        // The list is read again; no document is current.
        EXPECT_EQ(server().requests("Interface_School_Function").size(), 1u);
        EXPECT_TRUE(page->SelectedDocId.isEmpty());

        // Right after a list load nothing is chosen: nothing goes out.
        server().clearRequests();
        (page.get()->*c.item)->trigger();
        // Asks for the requests of all methods, so a list load would fail this too, not just a
        // clear.
        EXPECT_TRUE(server().requests().empty());
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    }

    // The management area offers no menu of its own.
    clickDocument(3);
    rightClickOn(page->edtRemark_Manage->viewport());
    // Gives a menu that opens from the event loop the chance to appear before its absence is
    // checked.
    QCoreApplication::processEvents();
    for (QMenu* menu : {page->pmDeleteRemark_Technical, page->pmDeleteRemark_Medical, page->pmFunc_CoachPlan})
        EXPECT_FALSE(menu->isVisible());

    // A refused clear shows the server's text and keeps the panel.
    server().answerOnce(Role::Org, kRemarkPlanMethod, Reply::error(-1, "没有本人已批注的工作意见！"), "undotech");
    // Clicking document 4 above is not counted, so the request check below sees only what the
    // refused clear causes.
    server().clearRequests();
    rightClickOn(page->edtRemark_Technical->viewport());
    chooseFromMenu(page->pmDeleteRemark_Technical, page->mDeleteRemark_Technical);
    // The loop has just checked that no dialog was shown, so the list holds this one text and
    // needs no clearing before.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("没有本人已批注的工作意见！")});
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());
    EXPECT_EQ(page->SelectedDocId, "4");
    EXPECT_TRUE(page->plRemark_Technical->isVisible());
}

// Here a save or clear changes what the server returns afterwards, so the tests can act, click the
// document again and read the result back. The plans are not scripted row by row as in the fixture
// above.
class PlanRemarksDemoTest : public ResultDemoTest {
protected:
    void SetUp() override
    {
        ResultDemoTest::SetUp();
        // The school's manager: the unit's plans, the team remarks.
        LoginRecord& login = DM->Login;
        login.userid = "13800000002";
        login.staffid = "S0002";
        login.name = u8("李卫东");
        login.userflag = 30;
        login.userpower = 9;
        // userid and staffid have changed, so the session is set again; orgid and functionpass are
        // those already in the login record.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        page->SetPlanSchoolId(u8("示范市体育运动学校"));
        page->OpenCoachPlans();
        clickWeekPlans();
    }

    // 李卫东's week plans of March: 9002 with remarks, 9003 without.
    void clickWeekPlans()
    {
        QTreeWidgetItem* leaf = page->treeCoachs->topLevelItem(0)->child(0)->child(1)->child(1)->child(0);
        // Checked before the click, so that a change in the demo tree fails here with the leaf's
        // text and not later on a wrong list.
        ASSERT_EQ(leaf->text(0), u8("202403【2篇】"));
        page->treeCoachs->scrollToItem(leaf);
        QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {},
                          page->treeCoachs->visualItemRect(leaf).center());
        ASSERT_EQ(page->ListCoachPlans->count(), 2);
    }

    void clickDocument(int row)
    {
        const QRect rect = page->ListCoachPlans->visualItemRect(page->ListCoachPlans->item(row));
        QTest::mouseClick(page->ListCoachPlans->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + 20, rect.center().y()));
        // Only rows 0 and 1 exist; any row but 0 is taken for 9003.
        ASSERT_EQ(page->SelectedDocId, row == 0 ? "9002" : "9003");
    }

    // The list menu of the row, opened by its "操作" button.
    void chooseListMenuItem(int row, QAction* action)
    {
        // The document has to be clicked before: that click decides whether the clear is visible,
        // and chooseFromMenu stops at an invisible action.
        const QRect button = page->ListCoachPlans->buttonRect(page->ListCoachPlans->item(row));
        QTest::mouseClick(page->ListCoachPlans->viewport(), Qt::LeftButton, {}, button.center());
        chooseFromMenu(page->pmFunc_CoachPlan, action);
    }

    std::vector<devserver::RecordedRequest> remarkRequests() { return server().requests(kRemarkPlanMethod); }
};

// Follows one remark through typing, saving, the reloaded list, the read-only display and the
// clear, after which the area is open again. Each step needs the state the one before left on the
// server.
TEST_F(PlanRemarksDemoTest, ASavedRemarkIsStoredAsCodePage936LinesAndShownReadOnly)
{
    clickDocument(1);
    ASSERT_TRUE(page->plRemark_Manage->isEnabled());
    PageDrive::enterField(page->edtRemark_Manage);
    typeRemark(page->edtRemark_Manage, u8("同意本周计划\n注意控制负荷"));
    ASSERT_TRUE(page->btnSave_Manage->isEnabled());
    server().clearRequests();
    QTest::mouseClick(page->btnSave_Manage, Qt::LeftButton);

    const auto sent = remarkRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                        "functitle", "docid", "staffid"}));
    EXPECT_EQ(sent[0].value("functype"), "2");
    EXPECT_EQ(sent[0].value("functitle"), "approveteam");
    EXPECT_EQ(sent[0].value("docid"), "9003");
    // The plan is the signed-in user's own, so this value is at once the plan's staffid and his.
    EXPECT_EQ(sent[0].value("staffid"), "S0002");
    ASSERT_TRUE(sent[0].bodyExtra.has_value());
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(*sent[0].bodyExtra));
    QStringEncoder gbk("GBK");
    // Bytes are compared, not text, so the encoding is checked too. The memo has one line break,
    // but two CR LF are expected, as the last line gets one as well.
    EXPECT_EQ(bytes, QByteArray(gbk(u8("同意本周计划\r\n注意控制负荷\r\n"))));

    // The list is read again and nothing is current until the next click,
    // which shows the stored remark read-only with its writer.
    EXPECT_EQ(page->ListCoachPlans->count(), 2);
    EXPECT_TRUE(page->SelectedDocId.isEmpty());
    EXPECT_FALSE(page->plRemark_Manage->isVisible());
    // The reloaded row itself names the kind of remark and its writer, after a tab at the end of
    // its text.
    EXPECT_TRUE(page->ListCoachPlans->item(1)->text().endsWith(u8("\t队伍意见【李卫东】")));
    clickDocument(1);
    EXPECT_EQ(page->edtRemark_Manage->toPlainText(), u8("同意本周计划\n注意控制负荷"));
    EXPECT_FALSE(page->plRemark_Manage->isEnabled());
    EXPECT_TRUE(page->mDeleteRemark->isVisible());

    // Its writer clears it from the list's menu and may write anew.
    server().clearRequests();
    chooseListMenuItem(1, page->mDeleteRemark);
    const auto cleared = remarkRequests();
    ASSERT_EQ(cleared.size(), 1u);
    // The management remark is cleared with "undo" and 8, where the areas' menus send "undotech"
    // with 6 and "undodoctor" with 7.
    EXPECT_EQ(cleared[0].value("functitle"), "undo");
    EXPECT_EQ(cleared[0].value("functype"), "8");
    EXPECT_EQ(cleared[0].value("docid"), "9003");
    // The click brings up the row as read after the clear; without it the areas would not show the
    // new state.
    clickDocument(1);
    EXPECT_TRUE(page->plRemark_Manage->isEnabled());
    EXPECT_TRUE(page->edtRemark_Manage->toPlainText().isEmpty());
    EXPECT_FALSE(page->mDeleteRemark->isVisible());
}

// Document 9002 has a technical remark by somebody else beside the user's management remark. After
// the clear the second is gone and writable again, the first unchanged and still locked.
TEST_F(PlanRemarksDemoTest, TheClearTakesOnlyWhatTheUserWrote)
{
    clickDocument(0);
    EXPECT_EQ(page->edtRemark_Technical->toPlainText(), u8("本周训练负荷安排合理。\n建议增加核心力量训练。"));
    ASSERT_TRUE(page->mDeleteRemark->isVisible());
    chooseListMenuItem(0, page->mDeleteRemark);
    clickDocument(0);
    EXPECT_TRUE(page->edtRemark_Manage->toPlainText().isEmpty());
    EXPECT_TRUE(page->plRemark_Manage->isEnabled());
    EXPECT_EQ(page->edtRemark_Technical->toPlainText(), u8("本周训练负荷安排合理。\n建议增加核心力量训练。"));
    EXPECT_FALSE(page->plRemark_Technical->isEnabled());
}

TEST_F(PlanRemarksDemoTest, ARefusedSaveSendsNothingOrKeepsTheMemo)
{
    // One click serves all the cases, because a refused save leaves the document selected and its
    // memo in place.
    clickDocument(1);
    PageDrive::enterField(page->edtRemark_Manage);
    // The first two texts are empty or only blanks and a line break. The last two hold a Thai
    // letter and an emoji, which code page 936 cannot express.
    struct Case {
        const char* typed;
        const char* message;
    } refused[] = {
        {"", "请先输入训科医工作意见！"},
        {"  \n ", "请先输入训科医工作意见！"},
        {"训练ก", "工作意见中含有无法保存的字符，请修改后再提交！"},
        {"加油😀", "工作意见中含有无法保存的字符，请修改后再提交！"},
    };
    for (const Case& c : refused) {
        // Typed and then changed to the case's text, so the button is on.
        page->edtRemark_Manage->selectAll();
        // The x replaces the old text and Backspace removes it, so the memo has been changed even
        // in the case that types nothing; otherwise its button might never have come on.
        typeRemark(page->edtRemark_Manage, u8("x"));
        QTest::keyClick(page->edtRemark_Manage, Qt::Key_Backspace);
        typeRemark(page->edtRemark_Manage, u8(c.typed));
        ASSERT_TRUE(page->btnSave_Manage->isEnabled()) << c.typed;
        server().clearRequests();
        DialogService::ClearShownTexts();
        QTest::mouseClick(page->btnSave_Manage, Qt::LeftButton);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.message)}) << c.typed;
        // These refusals are decided before anything is sent, so the server sees no remark
        // request.
        EXPECT_TRUE(remarkRequests().empty()) << c.typed;
        // The text is kept to the letter, blanks included, and the button stays on, so the user
        // can correct it and save again.
        EXPECT_EQ(page->edtRemark_Manage->toPlainText(), u8(c.typed));
        EXPECT_TRUE(page->btnSave_Manage->isEnabled());
    }

    // The server's refusal: its text, the memo and the list as they were.
    server().answerOnce(Role::Org, kRemarkPlanMethod, Reply::error(-1, "无权批注该计划！"), "approveteam");
    page->edtRemark_Manage->selectAll();
    typeRemark(page->edtRemark_Manage, u8("同意"));
    server().clearRequests();
    DialogService::ClearShownTexts();
    QTest::mouseClick(page->btnSave_Manage, Qt::LeftButton);
    // This text passes the checks made before sending, so one request does go out and the refusal
    // comes from the reply.
    EXPECT_EQ(remarkRequests().size(), 1u);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("无权批注该计划！")});
    EXPECT_EQ(page->edtRemark_Manage->toPlainText(), u8("同意"));
    // The list is read again after a save that succeeded; a reload here would drop the selection
    // and the typed text with it.
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());
    EXPECT_EQ(page->SelectedDocId, "9003");
}
