// The culture-test, course, test and outline tabs against the demo database,
// as the sports school's manager uses them: the title rows, the batch
// members' requests, the refused lines and the end messages, the type
// choices with their item boxes, the list events and the year list.
#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <functional>

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

// Runs the page against a seeded database and drives it through its widgets, so typed lines,
// clicks and dialogs take the user's path. Results are judged by the requests recorded since the
// last clearRequests, by the dialog texts shown and by the rows stored.
class AthleteSubjectsTest : public AthleteDemoFixture {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        // A failed ASSERT returns from this method, so the configuration gets the database only
        // when all the scripts have run; the script's error text goes into the failure message.
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error,
                                   {"demo.sql", "demo_games.sql", "demo_rules.sql", "demo_lists.sql",
                                    "demo_judge.sql", "demo_athlete.sql", "demo_staff.sql", "demo_athlete_subjects.sql"}))
            << error;
        config.sqliteDatabase = database;
    }

    // The sports school's manager (13800000002, role 30) of SCH01.
    void SetUp() override
    {
        AthleteDemoFixture::SetUp();
        // The reference changes the shared login record in place. The organisation and the
        // function pass are left as the base set-up made them.
        LoginRecord& l = DM->Login;
        l.userid = "13800000002";
        l.staffid = "S0002";
        l.userflag = 30;
        l.userpower = 9;
        l.schoolid = "SCH01";
        l.schoolname = u8("示范市体育运动学校");
        l.orgfunctype = 2;
        // The client is told the session user only after the record holds the new ids, so that
        // what it gets matches the record.
        DM->InterfaceClient->SetSessionUser(l.orgid, l.userid, l.staffid, l.functionpass);
    }

    void TearDown() override
    {
        // The clock setting is static and would outlast the test that fixed it. Putting it back
        // here works even when that test ended early on a failed assertion.
        LocalClock::UseRealClock();
        AthleteDemoFixture::TearDown();
    }

    // As the main window opens the function with batch entry allowed, then
    // the school's table-tennis players are listed (蒋诗涵 A00003 first, shown).
    void openAsSchool(int code)
    {
        // The context, the batch permission and the view kind are all given before
        // OpenAthletePage, which builds the page from them. After that the sport is chosen and the
        // query button pressed, as a user would do.
        page->SetAthleteContext(30, DM->Login.staffid, 12, 0, QString(), false, true, false, code, -1);
        page->SetBatchEntryAllowed(true);
        page->SetViewKind(2);
        page->OpenAthletePage(nullptr);
        page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("乒乓球")));
        click("btnQuery");
        // The number belongs to the seeded data and changes with it. A failed ASSERT leaves only
        // this helper; the calling test runs on.
        ASSERT_EQ(page->ListAthletes->count(), 25);
    }

    // Looks the list up by object name and gives null if the page has no list of that name.
    TItemListView* list(const char* name) const { return page->findChild<TItemListView*>(name); }

    void clickItem(TItemListView* l, int row)
    {
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        const QRect at = l->visualItemRect(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at.center());
    }

    // Key by key at the memo's end; a line feed is Enter, a tab the Tab key.
    void typeInto(const char* memoName, const QString& text)
    {
        auto* memo = control<QPlainTextEdit>(memoName);
        // Typing starts at the end, so the lines land below a title row that is already there.
        memo->moveCursor(QTextCursor::End);
        for (const QChar c : text) {
            // Ordinary characters have key code 0 and are carried by the event's text. Enter is
            // the reverse: it has a key code and no text, so the memo makes the line break from
            // the key alone.
            const int key = c == u'\n' ? Qt::Key_Return : c == u'\t' ? Qt::Key_Tab : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == u'\n' ? QString() : QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, c == u'\n' ? QString() : QString(c));
            // sendEvent delivers at once, and a release follows each press, so a handler of either
            // one sees the typing character by character.
            QApplication::sendEvent(memo, &press);
            QApplication::sendEvent(memo, &release);
        }
    }

    void clearMemo(const char* memoName)
    {
        auto* memo = control<QPlainTextEdit>(memoName);
        // Empties the memo by keys and not by clear(), so the page's key handling takes part.
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
    }

    QString memoText(const char* memoName) { return control<QPlainTextEdit>(memoName)->toPlainText(); }

    // The writes of one functitle in the order they were sent. Several kinds of result go through
    // this one interface, so the functitle must tell them apart.
    std::vector<RecordedRequest> writes(const std::string& functitle)
    {
        std::vector<RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Athlete_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // Does the same as writes() for the interface that answers lists of types, items and results.
    std::vector<RecordedRequest> schoolLists(const std::string& functitle)
    {
        std::vector<RecordedRequest> out;
        for (auto& r : server().requests("Interface_School_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    int passReads()
    {
        int n = 0;
        for (auto& r : server().requests("APP_Open_Sql"))
            n += r.sqlText.find("select FunctionPass") != std::string::npos;
        return n;
    }

    std::vector<QCheckBox*> shownBoxes(const QList<QCheckBox*>& boxes) const
    {
        // Keeps the page's box order. isHidden tests the box's own state, so a box on a tab that
        // is not in front still counts as shown.
        std::vector<QCheckBox*> out;
        for (QCheckBox* b : boxes)
            if (!b->isHidden())
                out.push_back(b);
        return out;
    }
};

// Follows the four memos in turn. In each one the title row is 【姓名, then a tab and a caption for
// every box that is ticked and shown, then 】.
TEST_F(AthleteSubjectsTest, TitleRowsTakeTheTickedShownBoxesInOrder)
{
    // The culture-test opener writes the row of the boxes ticked at start.
    openAsSchool(26);
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabCultureResult_Enroll);
    // Chinese and maths are ticked when the tab opens, so the row is there before the user does
    // anything.
    EXPECT_EQ(memoText("edtCulture_Enroll"), u8("【姓名\t语文\t数学】"));
    // A click toggles, so this unticks the first two and ticks the English pair. The make-up box
    // is clicked before the English box, yet the row below names English first: the order is that
    // of the boxes, not of the clicks.
    for (const char* box : {"chkChinese", "chkMaths", "chkEnglishM", "chkEnglish"})
        clickTick(box);
    typeInto("edtCulture_Enroll", u8("\n蒋诗涵 88 ！"));
    click("btnAddTitle_Enroll");
    // Only the title line is replaced; the typed line below it stays.
    EXPECT_EQ(memoText("edtCulture_Enroll"), u8("【姓名\t英语\t英语补考】\n蒋诗涵 88 ！"));
    // An empty memo gets the title row as its only line.
    clearMemo("edtCulture_Enroll");
    click("btnAddTitle_Enroll");
    EXPECT_EQ(memoText("edtCulture_Enroll"), u8("【姓名\t英语\t英语补考】"));

    // Course boxes: the school's courses; a ticked box that is hidden is left out.
    page->ListAthletesItemClick(page->ListAthletes, page->ListAthletes->item(0));
    page->mInfo_ResultCultureClick(nullptr);
    ASSERT_EQ(shownBoxes(page->CourseChecks).size(), 3u);
    clearMemo("edtCulture");
    click("btnAddTitle");
    // With nothing ticked the row holds the name alone. Unlike the culture-test memo, this one
    // gets a second line with one space under the title.
    EXPECT_EQ(memoText("edtCulture"), u8("【姓名】\n "));
    // Clicked in reverse on purpose: maths (02) must still come before English (03).
    clickTick("chkCourse03");
    clickTick("chkCourse02");
    click("btnAddTitle");
    EXPECT_EQ(memoText("edtCulture"), u8("【姓名\t数学\t英语】\n "));
    // The English box stays ticked while hidden, and its column goes. Without this rule a course
    // no longer on offer would still get a column.
    page->CourseChecks[2]->hide();
    click("btnAddTitle");
    EXPECT_EQ(memoText("edtCulture"), u8("【姓名\t数学】\n "));

    // Test items of the chosen type, in box order.
    page->TabControl1->setCurrentWidget(page->tbEntry);
    page->mInfo_ResultTestClick(nullptr);
    chooseItem("cmbTestTypes", 0);
    ASSERT_EQ(shownBoxes(page->TestChecks).size(), 5u);
    clickTick("chkTest_05");
    clickTick("chkTest_01");
    click("btnAddTestTitle");
    EXPECT_EQ(memoText("edtTestResult"), u8("【姓名\t身高\t引体向上/次】\n "));

    // Outline items close with the general score and the evaluation.
    page->TabControl1->setCurrentWidget(page->tbEntry);
    page->mInfo_ResultLevelClick(nullptr);
    click("btnAddOutlineTitle");
    // No type is chosen yet, so no item columns exist and only the two closing ones are written.
    EXPECT_EQ(memoText("edtOutlineResult"), u8("【姓名\t综合评分\t评价】\n "));
    chooseItem("cmbOutlineTypes", 0);
    ASSERT_EQ(shownBoxes(page->OutlineChecks).size(), 2u);
    for (const char* box : {"chkOutline_02", "chkOutline_01"})
        clickTick(box);
    click("btnAddOutlineTitle");
    EXPECT_EQ(memoText("edtOutlineResult"), u8("【姓名\t发球\t接发球\t综合评分\t评价】\n "));
}

// Each row prepares one tab, types one line and presses its import button. It then checks the
// request sent, the number of function-pass reads and the item the reloaded list shows first.
TEST_F(AthleteSubjectsTest, EachMemberSendsItsCourseAndResultWithTheKeysInOrder)
{
    struct Member {
        const char* name;
        int code;
        std::function<void()> prepare;  // the tab, its choices and its title row
        const char* memo;
        const char* lines;              // typed under the title row
        const char* button;
        const char* functitle;
        std::vector<std::string> keys;
        std::vector<std::pair<const char*, const char*>> values;
        // The course import reads it twice, the other imports once.
        int passReads;                  // function-pass reads of the run
        const char* list;
        const char* textEnd;            // how the reloaded list's first item ends, and its detail
        const char* detail;
    };
    // Every import request ends with these five keys in this order, so the table lists only the
    // keys that differ.
    const std::vector<std::string> sessionTail{"functionpass", "schoolid", "userid", "mstaffid", "functitle"};
    // head is a copy, so adding the tail leaves the caller's list alone.
    auto withTail = [&](std::vector<std::string> head) {
        head.insert(head.end(), sessionTail.begin(), sessionTail.end());
        return head;
    };
    const Member members[] = {
        {"culture tests", 26,
         [&] {
             // The first two clicks untick the boxes set at opening, the last two tick English and
             // its make-up. The columns 英语|英语补考 then match the typed 88 and ！, which are sent as
             // "88|！": ！ holds the place of a missing result and travels unchanged.
             for (const char* box : {"chkChinese", "chkMaths", "chkEnglish", "chkEnglishM"})
                 clickTick(box);
             click("btnAddTitle_Enroll");
         },
         "edtCulture_Enroll", "\n蒋诗涵 88 ！", "btnAddCulture_Enroll", "cultureenroll",
         withTail({"orgid", "athleteid", "sportname", "resultyear", "gameid", "course", "result"}),
         {{"athleteid", "蒋诗涵"}, {"sportname", "乒乓球"}, {"resultyear", ""}, {"gameid", "4822"},
          {"course", "英语|英语补考"}, {"result", "88|！"}, {"schoolid", "SCH01"}},
         // The total and the evaluation the stand-in recounted.
         1, "ListCulture_Enroll", "年\t总分:266\t合格", "语文:90\t数学:88\t英语:88\t"},
        {"culture tests of the second game", 26,
         [&] {
             // The boxes stay as the row above left them.
             chooseItem("cmbGames", 1);
             // The page is the one used by the row above, so its memo must be emptied before the
             // new title and line go in.
             clearMemo("edtCulture_Enroll");
             click("btnAddTitle_Enroll");
         },
         "edtCulture_Enroll", "\n蒋诗涵 76 ！", "btnAddCulture_Enroll", "cultureenroll",
         withTail({"orgid", "athleteid", "sportname", "resultyear", "gameid", "course", "result"}),
         {{"gameid", "4821"}, {"course", "英语|英语补考"}, {"result", "76|！"}},
         // This year's game stays first in the list.
         1, "ListCulture_Enroll", "年\t总分:266\t合格", "语文:90\t数学:88\t英语:88\t"},
        {"course results", 32,
         [&] {
             // The year is found by its text, since its index depends on where the year list
             // starts.
             chooseItem("cmbResultYear", page->cmbResultYear->findText("2025"));
             chooseItem("cmbResultTerm", 0);
             clickTick("chkCourse02");
             clickTick("chkCourse03");
             click("btnAddTitle");
         },
         "edtCulture", "\n蒋诗涵\t95\t！", "btnAddCultureResult", "culturenew",
         withTail({"orgid", "athleteid", "sportname", "resultyear", "term", "course", "result"}),
         {{"athleteid", "蒋诗涵"}, {"resultyear", "2025"}, {"term", "上半年"}, {"course", "数学|英语"},
          {"result", "95|！"}},
         2, "ListCulture", "2025年\t 语文:90 英语:85", "上半年\t 数学:95"},
        {"physical tests", 9,
         [&] {
             // The slash in the caption 引体向上/次 is sent as ~^~, while the reloaded list shows the
             // slash again.
             page->mInfo_ResultTestClick(nullptr);
             chooseItem("cmbTestTypes", 0);
             clickTick("chkTest_01");
             clickTick("chkTest_05");
             click("btnAddTestTitle");
             pickDate("edtTestDate", QDate(2025, 6, 1));
         },
         "edtTestResult", "\n蒋诗涵 165 8", "btnAddTestResult", "testnew",
         withTail({"orgid", "athleteid", "sportname", "testdate", "typeno", "course", "result"}),
         {{"sportname", "乒乓球"}, {"testdate", "2025-06-01"}, {"typeno", "1"}, {"course", "身高|引体向上~^~次"},
          {"result", "165|8"}},
         1, "ListTestResult", "身体素质测试\t乒乓球\t2025-06-01", "身高:165  引体向上/次:8"},
        {"outline assessments without a type", 9,
         [&] {
             // No type is chosen here, and the request still carries typeno "1". The columns are
             // only the score and the evaluation, so 82 and 良好 become "82|良好".
             page->mInfo_ResultLevelClick(nullptr);
             click("btnAddOutlineTitle");
             pickDate("edtOutlineDate", QDate(2025, 6, 2));
         },
         "edtOutlineResult", "\n蒋诗涵 82 良好", "btnAddOutline", "outlinenew",
         withTail({"orgid", "athleteid", "sportname", "testdate", "typeno", "course", "result"}),
         {{"sportname", "乒乓球"}, {"testdate", "2025-06-02"}, {"typeno", "1"}, {"course", "综合评分|评价"},
          {"result", "82|良好"}},
         1, "ListOutlineReuslt", "专项技术考核\t乒乓球\t2025-06-02\t82\t良好", ""},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        openAsSchool(m.code);
        clickItem(page->ListAthletes, 0);
        // The typed lines name this athlete, and the lists reload for the current athlete. With
        // another one chosen, the new result would not show up in the list checked below.
        ASSERT_EQ(page->CurrentAthlete.athleteid, "A00003");
        m.prepare();
        typeInto(m.memo, u8(m.lines));
        // Cleared after the preparation, so that only what the import itself sends is counted.
        server().clearRequests();
        DialogService::ClearShownTexts();
        // The answer has to wait in the queue before the click, because the question comes up
        // while the click is still being handled.
        DialogService::PushAnswer(DialogService::Yes);
        click(m.button);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！")});
        const auto sent = writes(m.functitle);
        // One typed line gives one request: neither the title row nor the blank line that some
        // memos have under it is sent.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].keys(), m.keys);
        for (const auto& [key, value] : m.values)
            EXPECT_EQ(sent[0].value(key), value) << key;
        EXPECT_EQ(sent[0].value("functionpass"), DM->Login.functionpass.toStdString());
        EXPECT_EQ(passReads(), m.passReads);
        // Stored by the stand-in and listed again for the athlete.
        TItemListView* l = list(m.list);
        ASSERT_GT(l->count(), 0);
        // Only the end is compared; the culture rows' expected text begins after the number of the
        // year.
        EXPECT_TRUE(l->item(0)->text().endsWith(u8(m.textEnd))) << l->item(0)->text().toStdString();
        EXPECT_EQ(TDM::ListItemDetail(l->item(0)), u8(m.detail));
    }
}

// Leaves out one choice at a time and expects a single message. Since no answer is queued and the
// texts must match exactly, the import question must not have come up, and nothing may be sent.
TEST_F(AthleteSubjectsTest, ContextChecksEndTheRunBeforeTheQuestion)
{
    struct Case {
        const char* name;
        int code;
        std::function<void()> prepare;
        const char* button;
        const char* message;
    };
    // Clears the date as a user does: enter the field, select all, delete, then Enter to take the
    // empty value. The ASSERT makes sure the date is really gone before the import is tried.
    auto emptyDate = [&](const char* edit) {
        enterField(edit);
        auto* field = control<TOptionalDateEdit>(edit);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(field->dateText().isEmpty());
    };
    const Case cases[] = {
        {"no culture-test game", 26,
         [&] {
             // The games query now returns no rows, and opening the tab again makes the page read
             // it, so there is no game to choose.
             server().answerSql(Role::Org, "from Info_Games", replyRows("[]"));
             page->mInfo_CultureClick(nullptr);
         },
         "btnAddCulture_Enroll", "请先选文化测试赛事！"},
        {"no year", 32, [] {}, "btnAddCultureResult", "请先选成绩年份！"},
        {"a year but no term", 32, [&] { chooseItem("cmbResultYear", 0); }, "btnAddCultureResult", "请先选成绩学期！"},
        {"no test type", 9, [&] { page->mInfo_ResultTestClick(nullptr); }, "btnAddTestResult", "请先选择测试类别！"},
        {"no test date", 9,
         [&] {
             page->mInfo_ResultTestClick(nullptr);
             chooseItem("cmbTestTypes", 0);
             emptyDate("edtTestDate");
         },
         "btnAddTestResult", "请先输入测试日期！"},
        {"no outline date", 9,
         [&] {
             page->mInfo_ResultLevelClick(nullptr);
             emptyDate("edtOutlineDate");
         },
         "btnAddOutline", "请先输入测试日期！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAsSchool(c.code);
        c.prepare();
        server().clearRequests();
        DialogService::ClearShownTexts();
        click(c.button);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.message)});
        EXPECT_TRUE(server().requests("Interface_School_Athlete_Function").empty());
        // Drops the scripted answer, or the rows after the first would also run with an empty list
        // of games.
        server().clearScript();
    }
}

// A line is sent only if its values match the title's columns. Refused lines are collected and
// named by number in one message at the end, and the good lines between them are still sent.
TEST_F(AthleteSubjectsTest, LinesOfAnotherNumberOfValuesAreNamedAtTheEnd)
{
    struct Case {
        const char* name;
        int code;
        const char* memo;
        QString text;
        const char* button;
        const char* functitle;
        std::vector<std::string> results;  // the lines sent
        QStringList messages;              // after the question
    };
    const QString question = u8("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！");
    QString twenty = u8("【姓名\t英语\t数学】");
    // The loop adds 19 lines, so with its title row the text has 20 lines. That is the longest
    // culture-test text that ends without 导入完成！; one more line, sent or refused, brings the
    // message.
    for (int i = 1; i < 20; ++i)
        twenty += u8("\n蒋诗涵 80 90");
    const std::vector<std::string> nineteen(19, "80|90");
    std::vector<std::string> twentyOne = nineteen;
    twentyOne.push_back("80|90");
    const Case cases[] = {
        // Too few values, the athlete alone, too many; a pasted row's empty cells past the last column hold nothing.
        {"course lines", 32, "edtCulture",
         u8("【姓名 数学 英语】\n蒋诗涵 88\n蒋诗涵 88 90\n杨倩\n杨倩 1 2 3\n杨倩\t77\t\t"), "btnAddCultureResult",
         "culturenew", {"88|90", "77|！"},
         {u8("以下行的成绩个数与标题行的列数不一致，未导入：第1、3、4行\r没有成绩的项目请填写“！”占位。")}},
        // With no column at all the athlete alone is still no result.
        {"a title without columns", 32, "edtCulture", u8("【姓名】\n蒋诗涵"), "btnAddCultureResult", "culturenew", {},
         {u8("以下行的成绩个数与标题行的列数不一致，未导入：第1行\r没有成绩的项目请填写“！”占位。")}},
        {"20 culture-test lines", 26, "edtCulture_Enroll", twenty, "btnAddCulture_Enroll", "cultureenroll", nineteen,
         {}},
        {"21 culture-test lines", 26, "edtCulture_Enroll", twenty + u8("\n蒋诗涵 80 90"), "btnAddCulture_Enroll",
         "cultureenroll", twentyOne, {u8("导入完成！")}},
        {"21 culture-test lines, one refused", 26, "edtCulture_Enroll", twenty + u8("\n蒋诗涵 80"),
         "btnAddCulture_Enroll", "cultureenroll", nineteen,
         {u8("以下行的成绩个数与标题行的列数不一致，未导入：第20行\r没有成绩的项目请填写“！”占位。"), u8("导入完成！")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAsSchool(c.code);
        // The course import needs a year and a term before it reads any line; the culture-test tab
        // needs no choice here.
        if (c.code == 32) {
            chooseItem("cmbResultYear", 0);
            chooseItem("cmbResultTerm", 1);
        }
        // Removes the title row written at opening, as each text brings its own.
        clearMemo(c.memo);
        typeInto(c.memo, c.text);
        server().clearRequests();
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        click(c.button);
        std::vector<std::string> results;
        for (const auto& r : writes(c.functitle))
            results.push_back(r.value("result"));
        EXPECT_EQ(results, c.results);
        // The question comes first, then the list of refused lines, then the end message.
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{question} + c.messages);
    }
}

// The second of three lines names an athlete the database does not have. The page asks whether to
// stop: Yes ends the run without reloading the list, No sends the third line and reloads it.
TEST_F(AthleteSubjectsTest, AFailedLineAsksWhetherToStop)
{
    struct Case {
        const char* name;
        int code;
        std::function<void()> prepare;
        const char* memo;
        const char* lines;
        const char* button;
        const char* functitle;
        // The culture-test message also gives the line number, 第2行; the physical-test message does
        // not.
        const char* failure;  // what follows the failed line's text
        int answer;
        // A piece of the SQL that reloads the list. It is nullptr for the physical tests, whose
        // list comes through the school interface and is looked for there.
        const char* listQuery;
        bool reloaded;
    };
    const Case cases[] = {
        {"culture tests, stopped", 26, [] {}, "edtCulture_Enroll", "\n蒋诗涵 80 90\n无此人 70 60\n杨倩 66 77",
         "btnAddCulture_Enroll", "cultureenroll", "\r第2行\r添加成绩数据失败！\r", DialogService::Yes,
         "tbAthlete_Culture_Results", false},
        {"physical tests, going on", 9,
         [&] {
             page->mInfo_ResultTestClick(nullptr);
             chooseItem("cmbTestTypes", 0);
             clickTick("chkTest_01");
             click("btnAddTestTitle");
         },
         "edtTestResult", "\n蒋诗涵 165\n无此人 170\n杨倩 158", "btnAddTestResult", "testnew",
         "\r添加测试成绩数据失败！\r", DialogService::No, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAsSchool(c.code);
        clickItem(page->ListAthletes, 0);
        c.prepare();
        typeInto(c.memo, u8(c.lines));
        server().clearRequests();
        DialogService::ClearShownTexts();
        // Two answers in the order they are used: the first allows the import, the second replies
        // to the question about stopping.
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(c.answer);
        click(c.button);
        const auto sent = writes(c.functitle);
        // Stopping sends no further line; going on sends the next one.
        EXPECT_EQ(sent.size(), c.reloaded ? 3u : 2u);
        const QStringList shown = DialogService::ShownTexts();
        ASSERT_EQ(shown.size(), 2);
        // The text starts with a line feed, so section 0 is empty, 1 is the first athlete and 2
        // the failed line.
        const QString failedLine = u8(c.lines).section(u'\n', 2, 2);
        EXPECT_EQ(shown[1], failedLine + u8(c.failure) + u8("没有找到该运动员：无此人") + u8("\r\r 是否终止添加后续记录？"));
        // Looks in the database itself, since a request sent is not yet a row stored. Both result
        // tables are added up so that one check serves both cases.
        int stored = 0;
        for (const char* table : {"tbAthlete_Culture_Results", "School_Result_Test"})
            for (const auto& row : devserver::demoQuery(database, std::string("select count(*) as n from ") + table +
                                                                      " where AthleteID = 'A00015'",
                                                        {}))
                stored += std::stoi(row.at("n"));
        EXPECT_EQ(stored, c.reloaded ? 1 : 0) << "the line after the failed one";
        bool listed = false;
        // The null test must come first, because find cannot take a null pointer.
        for (const auto& r : server().requests("APP_Open_Sql"))
            listed = listed || (c.listQuery && r.sqlText.find(c.listQuery) != std::string::npos);
        // Only a list request that names an athlete counts as the reload.
        for (const auto& r : schoolLists("testresultlist"))
            listed = listed || !r.value("athleteid").empty();
        EXPECT_EQ(listed, c.reloaded);
        // The label still shows the line at which the run stopped.
        if (c.code == 26) {
            EXPECT_EQ(page->lbLineNo->text(), u8("第2行"));
        }
    }
}

// Choosing a type sends two things, the result list for that type and the request for its items,
// whose names become the captions of the boxes.
TEST_F(AthleteSubjectsTest, TypeChangesReloadTheListAndAskForTheTypesItems)
{
    const std::vector<std::string> itemKeys{"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid",
                                            "testtype", "sport"};
    // Set before the opening so the type box is filled from it: index 0 is type "1", index 1 type
    // "2" and index 2 type "5".
    server().answer(Role::Org, "Interface_School_Function",
                    replyRows(R"([{"typename":"身体素质测试","typeno":"1"},{"typename":"专项素质测试","typeno":"2"},
                                  {"typename":"专项技术测试","typeno":"5"}])"),
                    "testtypelist");
    openAsSchool(9);
    page->mInfo_ResultTestClick(nullptr);
    EXPECT_EQ(page->cmbTestTypes->currentIndex(), -1);
    server().clearRequests();
    chooseItem("cmbTestTypes", 1);
    ASSERT_EQ(schoolLists("testresultlist").size(), 1u);
    EXPECT_EQ(schoolLists("testresultlist")[0].value("testtype"), "2");
    auto items = schoolLists("testitemlist");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].keys(), itemKeys);
    EXPECT_EQ(items[0].value("testtype"), "2");
    // The query bar has table tennis chosen, but for type 2 the sport is sent empty.
    EXPECT_EQ(items[0].value("sport"), "");
    // Three items: three boxes, the other 21 hidden; thirty: the first 24.
    EXPECT_EQ(shownBoxes(page->TestChecks).size(), 3u);
    EXPECT_EQ(page->TestChecks[2]->text(), u8("肺活量"));
    // Builds a JSON array of 30 named items, six more than there are boxes. The page must stop at
    // the 24th and not run past its boxes.
    std::string thirty = "[";
    for (int i = 1; i <= 30; ++i)
        thirty += (i > 1 ? "," : "") + std::string(R"({"testitemname":"项目)") + std::to_string(i) + "\"}";
    server().answerOnce(Role::Org, "Interface_School_Function", replyRows((thirty + "]").c_str()), "testitemlist");
    chooseItem("cmbTestTypes", 0);
    EXPECT_EQ(shownBoxes(page->TestChecks).size(), 24u);
    EXPECT_EQ(page->TestChecks[23]->text(), u8("项目24"));

    // Type 5 has items by the query bar's sport: without one the list is reloaded and the boxes stay hidden.
    QTest::mouseDClick(page->cmbSport->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(page->cmbSport->currentIndex(), -1);
    server().clearRequests();
    DialogService::ClearShownTexts();
    chooseItem("cmbTestTypes", 2);
    EXPECT_EQ(schoolLists("testresultlist").at(0).value("testtype"), "5");
    EXPECT_TRUE(schoolLists("testitemlist").empty());
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择查询的队伍或项目！")});
    EXPECT_TRUE(shownBoxes(page->TestChecks).empty());
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("乒乓球")));
    // Another type is chosen in between, so that type 5 is a real change. This gives two item
    // requests, and the second is the one that must carry the sport.
    chooseItem("cmbTestTypes", 0);
    chooseItem("cmbTestTypes", 2);
    items = schoolLists("testitemlist");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].value("sport"), u8("乒乓球").toStdString());

    // Outline types of the athlete's sport: one is chosen with its items, two wait for the user,
    // none lists type "-1" and shows the items of type "1".
    struct Outline {
        const char* types;
        int chosen;
        std::vector<std::string> listTypes;  // the list requests' testtype
        std::vector<std::string> itemTypes;  // the item requests' testtype
        size_t boxes;
    };
    // With one type the list is requested twice, both times for "1". With two types it is
    // requested once for "-1" and no items are asked for, so no box is shown.
    const Outline outlines[] = {
        {R"([{"typename":"专项技术考核","typeno":"1"}])", 0, {"1", "1"}, {"1"}, 2},
        {R"([{"typename":"专项技术考核","typeno":"1"},{"typename":"身体素质考核","typeno":"2"}])", -1, {"-1"}, {}, 0},
        {"[]", -1, {"-1", "-1"}, {"1"}, 2},
    };
    for (const Outline& o : outlines) {
        SCOPED_TRACE(o.types);
        click("btnToEntry4");
        // The outline opener starts from the record tab, so the round must begin there.
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
        server().answer(Role::Org, "Interface_School_Function", replyRows(o.types), "outlinetypelist");
        // Cleared just before the tab opens, so the lists collected below hold this round's
        // requests only.
        server().clearRequests();
        page->mInfo_ResultLevelClick(nullptr);
        ASSERT_EQ(schoolLists("outlinetypelist").size(), 1u);
        EXPECT_EQ(schoolLists("outlinetypelist")[0].keys(),
                  (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid",
                                            "sport"}));
        EXPECT_EQ(schoolLists("outlinetypelist")[0].value("sport"), u8("乒乓球").toStdString());
        EXPECT_EQ(page->cmbOutlineTypes->currentIndex(), o.chosen);
        std::vector<std::string> listTypes, itemTypes;
        for (const auto& r : schoolLists("outlineresultlist"))
            listTypes.push_back(r.value("testtype"));
        for (const auto& r : schoolLists("outlineitemlist")) {
            itemTypes.push_back(r.value("testtype"));
            // The sport comes before the type here; in the item request of the physical tests the
            // type comes first.
            EXPECT_EQ(r.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle",
                                                          "schoolid", "sport", "testtype"}));
            EXPECT_EQ(r.value("sport"), u8("乒乓球").toStdString());
        }
        EXPECT_EQ(listTypes, o.listTypes);
        EXPECT_EQ(itemTypes, o.itemTypes);
        EXPECT_EQ(shownBoxes(page->OutlineChecks).size(), o.boxes);
        click("btnToEntry5");
    }
}

// Goes through four lists, two edit modes and three events. Every event must set the list's delete
// kind, in either mode; the menu needs a click as well as mode 3.
TEST_F(AthleteSubjectsTest, ListEventsSetTheDeleteKindAndOfferTheMenuInEditMode3)
{
    struct Row {
        const char* list;
        int code;
        // A pointer to the page's method, so one loop can open different tabs.
        void (TFrmAthlete::*opener)(QObject*);  // from the record tab; none: the function opens the tab
        int kind;
    };
    const Row rows[] = {
        {"ListCulture_Enroll", 26, nullptr, 5},
        {"ListCulture", 32, nullptr, 4},
        {"ListTestResult", 9, &TFrmAthlete::mInfo_ResultTestClick, 1},
        {"ListOutlineReuslt", 9, &TFrmAthlete::mInfo_ResultLevelClick, 2},
    };
    enum Event { Enter, DoubleClick, Button };
    for (const Row& r : rows) {
        openAsSchool(r.code);
        clickItem(page->ListAthletes, 0);
        if (r.opener)
            (page.get()->*r.opener)(nullptr);
        TItemListView* l = list(r.list);
        ASSERT_GT(l->count(), 0) << r.list;
        // The Button event below aims at this button, so each row must have it.
        ASSERT_EQ(l->itemButtonText(l->item(0)), u8("删除")) << r.list;
        // Mode 4 is the counter-check: the kind is still set, but no menu may appear.
        for (int mode : {3, 4}) {
            page->PageEditMode = mode;
            for (Event event : {Enter, DoubleClick, Button}) {
                SCOPED_TRACE(testing::Message() << r.list << ", edit mode " << mode << ", event " << event);
                // 0 is not the kind of any list here, so the value read afterwards must come from
                // this event and not from the one before.
                page->SetDeleteKind(0);
                const QPoint on = event == Button ? l->buttonRect(l->item(0)).center()
                                                  : l->visualItemRect(l->item(0)).center();
                if (event == Enter) {
                    // The focus is moved away first, because a list that already has it would not
                    // be entered again.
                    page->ListAthletes->setFocus();
                    enterField(r.list);
                } else if (event == DoubleClick) {
                    // A user's double-click: the first click, then the second as a double-click.
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, on);
                    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, on);
                } else {
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, on);
                }
                EXPECT_EQ(page->DeleteKind(), r.kind);
                // Entering a list never offers the menu, not even in mode 3.
                const bool offered = event != Enter && mode == 3;
                EXPECT_EQ(page->pmDeleteList->isVisible(), offered);
                if (offered) {
                    // The page keeps the point of the click in the list's viewport coordinates.
                    EXPECT_EQ(page->ListResultMouse, on);
                }
                // Hidden again, or the next event would find the menu still open.
                page->pmDeleteList->hide();
            }
        }
    }
}

TEST_F(AthleteSubjectsTest, TheYearListRunsFrom2010ToTheLaterOf2030AndThisYear)
{
    struct Case {
        QDate today;
        const char* last;
        int count;
    };
    // Both ends count: 2010 to 2030 makes 21 years, 2010 to 2035 makes 26. The last day of 2030 is
    // the latest date that still gives the shorter list.
    const Case cases[] = {{QDate(2024, 3, 1), "2030", 21}, {QDate(2030, 12, 31), "2030", 21},
                          {QDate(2035, 1, 2), "2035", 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The clock is fixed before the page is built, because the year list and the test dates
        // are filled while it is being made; a page made earlier would hold the real date.
        LocalClock::SetFixed(QDateTime(c.today, QTime(9, 0)));
        page = std::make_unique<TFrmAthlete>();
        QComboBox* years = page->cmbResultYear;
        ASSERT_EQ(years->count(), c.count);
        EXPECT_EQ(years->itemText(0), "2010");
        EXPECT_EQ(years->itemText(c.count - 1), c.last);
        // Neither the year nor the term is chosen in advance, which is why the course import can
        // ask for them.
        EXPECT_EQ(years->currentIndex(), -1);
        EXPECT_EQ(page->cmbResultTerm->count(), 3);
        EXPECT_EQ(page->cmbResultTerm->currentIndex(), -1);
        // The test dates start on today.
        EXPECT_EQ(page->edtTestDate->date(), c.today);
        EXPECT_EQ(page->edtOutlineDate->dateText(), c.today.toString("yyyy-MM-dd"));
    }
}
