// The data module's list, text and date helpers, the work notifications and
// the competition-rule tree: pure helpers on their own, fills and the tree
// against the stand-in organisation server.
#include "../../common/InterfaceTestSupport.h"

#include "DataModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>

using devserver::Reply;
using devserver::Role;

namespace {

// Copies the rows out in order, blanks and duplicates included, so one comparison checks the
// count, the order and the texts of a fill together.
QStringList items(const QComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

// Decodes each literal as UTF-8, so the Chinese texts compare as characters. The result is a plain
// QStringList that also serves as an id list or as a combo's rows.
QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

}  // namespace

// ---- texts -------------------------------------------------------------------

TEST(DataModuleTexts, VersionNumber)
{
    // The parts are weighted 10^10, 10^8, 10^4 and 1, so "1.2.3" gives 10000000000 + 200000000 +
    // 30000 = 10200030000. By those weights a second part above 99, or a third above 9999, would
    // spill into the part before it. Text without a dot is taken as a plain number: "12" is 12,
    // not 12 * 10^10. Blank text counts as a valid 0, while "x" gives 0 with ok false, so only the
    // flag tells the two apart.
    struct Case {
        const char* text;
        double expected;
        bool ok;
    } cases[] = {
        {"9.0.2024.0401", 90020240401.0, true},
        {"1.1.2016.0401", 10120160401.0, true},
        {"2.5", 20500000000.0, true},
        {"1.2.3", 10200030000.0, true},
        {"", 0, true},
        {"   ", 0, true},
        {"12", 12, true},
        {"x.2", 200000000.0, true},  // only the first part is forgiven
        {"x", 0, false},
        {"1.", 0, false},
        {"1.x", 0, false},
        {"1..3", 0, false},
        {"1.2.x", 0, false},
        {"1.2.3.x", 0, false},
        {"1.2.3.4.5", 0, false},  // a fifth part stays inside the fourth
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a call that leaves ok unwritten fails
        // the check in the success rows and the failure rows alike.
        bool ok = !c.ok;
        EXPECT_EQ(TDM::VersionNumber(c.text, &ok), c.expected) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // The weighting exists for this comparison: 90020240331 is below 90020240401. The values are
    // beyond 32 bits but well under 2^53, so a double holds them exactly and == and < can be
    // relied on.
    EXPECT_LT(TDM::VersionNumber("9.0.2024.0331"), TDM::VersionNumber("9.0.2024.0401"));
}

// Positions count from 1, and a start below 1 is moved to 1 without shortening the count: start -3
// with count 2 still gives "ab". A count running past the end is cut off (5, 10 gives "ef"), and a
// start past the end or a count of 0 or less gives an empty text. The Chinese row shows that
// characters are counted, not bytes.
TEST(DataModuleTexts, SubText)
{
    struct Case {
        const char* text;
        int start, count;
        const char* expected;
    } cases[] = {
        {"abcdef", 5, 10, "ef"}, {"abcdef", 7, 1, ""},  {"abcdef", 0, 2, "ab"},     {"abcdef", -3, 2, "ab"},
        {"abcdef", 6, 1, "f"},   {"abcdef", 2, 0, ""},  {"abcdef", 2, -1, ""},      {"abcdef", 1, 6, "abcdef"},
        {"", 1, 1, ""},          {"运动会名单", 3, 2, "会名"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDM::SubText(QString::fromUtf8(c.text), c.start, c.count), QString::fromUtf8(c.expected))
            << c.text << " " << c.start << " " << c.count;
}

// SplitText drops empty pieces; the REST client's SplitToList keeps them as
// blanks, and the two are meant to differ.
TEST(DataModuleTexts, SplitTextAgainstSplitToList)
{
    // A separator is matched as a whole, so "||" cuts "a||b" once, and an empty separator returns
    // the text in one piece. Empty text gives an empty list from both functions, although ",,"
    // gives SplitToList three blanks. Those blanks are single spaces, not empty strings, so an
    // isEmpty() test on a piece would not find them.
    struct Case {
        const char* text;
        const char* separator;
        QStringList split;
        QStringList toList;
    } cases[] = {
        {"a,,b,", ",", texts({"a", "b"}), texts({"a", " ", "b", " "})},
        {",a", ",", texts({"a"}), texts({" ", "a"})},
        {"a||b", "||", texts({"a", "b"}), texts({"a", "b"})},
        {"a", ",", texts({"a"}), texts({"a"})},
        {"abc", "", texts({"abc"}), texts({"abc"})},
        {"", ",", {}, {}},
        {",,", ",", {}, texts({" ", " ", " "})},
    };
    for (const Case& c : cases) {
        // Both lists start with an entry of their own because the two functions replace the
        // contents of the output list; one that appended would leave "stale" in front.
        QStringList split{"stale"}, toList{"stale"};
        TDM::SplitText(c.text, c.separator, split);
        TInterfaceFunc::SplitToList(c.text, c.separator, toList);
        EXPECT_EQ(split, c.split) << c.text;
        EXPECT_EQ(toList, c.toList) << c.text;
    }
}

// Replacement runs left to right without overlap and does not rescan what it wrote: in "aaa" the
// first "aa" becomes "b" and the last "a" stays, giving "ba". An empty search text leaves the
// input unchanged. In the last case each three-character "~!~" becomes one backslash, so the
// expected C++ literal stands for two.
TEST(DataModuleTexts, ReplaceText)
{
    EXPECT_EQ(TDM::ReplaceText("a-b-A-b", "b", "xy"), "a-xy-A-xy");
    EXPECT_EQ(TDM::ReplaceText("aaa", "aa", "b"), "ba");
    EXPECT_EQ(TDM::ReplaceText("abc", "", "x"), "abc");
    EXPECT_EQ(TDM::ReplaceInText("~!~~!~", "~!~", "\\"), "\\\\");
}

// ---- dates -------------------------------------------------------------------

TEST(DataModuleDates, EnglishDateTexts)
{
    // Passing true drops the weekday. The day is padded to two digits and the year to four, so
    // year 812 prints as 0812. EnglishDateText takes this flag first, EnglishDateOfText takes it
    // last.
    EXPECT_EQ(TDM::EnglishDateText(false, QDate(2024, 4, 1)), "MON 01 APR 2024");
    EXPECT_EQ(TDM::EnglishDateText(true, QDate(2024, 4, 1)), "01 APR 2024");
    EXPECT_EQ(TDM::EnglishDateText(false, QDate(2023, 12, 31)), "SUN 31 DEC 2023");
    EXPECT_EQ(TDM::EnglishDateText(true, QDate(812, 1, 9)), "09 JAN 0812");

    // The text must be exactly three numeric parts joined by "-" that form a real date. Leading
    // zeros may be missing ("2024-4-1"), but another separator, a fourth part or 30 February gives
    // an empty text, which is the only sign of failure.
    struct Case {
        const char* text;
        bool noWeekday;
        const char* expected;
    } cases[] = {
        {"2024-04-01", false, "MON 01 APR 2024"}, {"2024-04-01", true, "01 APR 2024"},
        {"2024-4-1", true, "01 APR 2024"},        {"2024-11-30", false, "SAT 30 NOV 2024"},
        {"2024/04/01", false, ""},                {"2024-02-30", false, ""},
        {"2024-04-01-02", false, ""},             {"2024-04-x1", false, ""},
        {"运动会", false, ""},                     {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDM::EnglishDateOfText(QString::fromUtf8(c.text), c.noWeekday), c.expected) << c.text;
}

TEST(DataModuleDates, TodayText)
{
    // Read the date around the call, so that a change of day cannot fail it.
    const QDate before = QDate::currentDate();
    const QString english = TDM::TodayText(1);
    const QString numeric = TDM::TodayText(0);
    // 7 stands in for the values other than 1: they fall back to the numeric form instead of
    // giving an empty text.
    const QString other = TDM::TodayText(7);
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(english == TDM::EnglishDateText(false, before) || english == TDM::EnglishDateText(false, after));
    EXPECT_TRUE(numeric == before.toString("yyyy-MM-dd") || numeric == after.toString("yyyy-MM-dd"));
    EXPECT_TRUE(other == before.toString("yyyy-MM-dd") || other == after.toString("yyyy-MM-dd"));
    EXPECT_EQ(numeric.size(), 10);
}

// ---- selection ---------------------------------------------------------------

TEST(DataModuleSelection, ByTextIndexAndId)
{
    // The combo is filled before the handler is connected, so changes holds only what the
    // selection calls cause. The two IndexOfComboText lookups must add nothing to it; the two
    // SelectComboText calls add 2 and then -1.
    QComboBox combo;
    TDM::FillComboFromStrings(&combo, texts({"甲", "乙", "丙"}));
    QList<int> changes;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&](int i) { changes << i; });

    EXPECT_EQ(TDM::IndexOfComboText(&combo, "乙"), 1);
    EXPECT_EQ(TDM::IndexOfComboText(&combo, "丁"), -1);
    EXPECT_EQ(TDM::SelectComboText(&combo, "丙"), 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    // A text that is not found clears the current choice instead of keeping the old one, so
    // callers must expect -1 both as the result and as the combo's index.
    EXPECT_EQ(TDM::SelectComboText(&combo, "丁"), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    // A choice made in code runs the change handler as a user's does.
    EXPECT_EQ(changes, (QList<int>{2, -1}));

    struct IndexCase {
        int index, expected;
    } indexCases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}, {-5, -1}, {99, -1}};
    for (const IndexCase& c : indexCases) {
        // Each case starts from row 1, which none of them expects, so a call that ignored a bad
        // index would be caught. Indexes outside 0 to 2 clear the choice; they are not clamped to
        // the nearest row.
        TDM::SetComboIndex(&combo, 1);
        TDM::SetComboIndex(&combo, c.index);
        EXPECT_EQ(combo.currentIndex(), c.expected) << c.index;
    }

    // An id is turned into a row by its position in the list: "20" is at 1, so row 1 is chosen.
    // This holds only while ids and combo rows are kept in the same order. Ids match as whole
    // texts, so "3" does not find "30", and a null list counts as not found.
    const QStringList ids = texts({"10", "20", "30"});
    EXPECT_EQ(TDM::IndexOfText(&ids, "30"), 2);
    EXPECT_EQ(TDM::IndexOfText(&ids, "3"), -1);
    EXPECT_EQ(TDM::IndexOfText(nullptr, "10"), -1);
    EXPECT_EQ(TDM::SelectComboById(&combo, ids, "20"), 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(TDM::SelectComboById(&combo, ids, "40"), -1);
    EXPECT_EQ(combo.currentIndex(), -1);

    QComboBox edit;
    edit.setEditable(true);
    TDM::FillComboFromStrings(&edit, texts({"A", "B"}));
    EXPECT_EQ(TDM::SelectComboEditText(&edit, "B"), 1);
    EXPECT_EQ(edit.currentText(), "B");
    EXPECT_EQ(TDM::IndexOfComboEditText(&edit, "b"), -1);  // case-sensitive
    // The ids need not resemble the visible texts: "x" is at position 0, so the combo shows "A".
    EXPECT_EQ(TDM::SelectComboEditById(&edit, texts({"x", "y"}), "x"), 0);
    EXPECT_EQ(edit.currentText(), "A");

    QCheckBox box;
    // Any non-zero value ticks the box, negative ones included; -3 guards against a test for
    // greater than zero.
    TDM::SetCheckBox(&box, -3);
    EXPECT_TRUE(box.isChecked());
    TDM::SetCheckBox(&box, 0);
    EXPECT_FALSE(box.isChecked());
}

// Covers the fills that need no server. Each returns the number of rows it added, not the combo's
// total, and leaves nothing selected, also after an append.
TEST(DataModuleSelection, FillFromStringsAndArrays)
{
    QComboBox combo;
    QList<int> changes;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&](int i) { changes << i; });
    // Qt selects the first item added to an empty, non-editable combo by itself, which runs the
    // handler. Clearing changes afterwards leaves only the signals sent by the fill.
    combo.addItem("old");
    combo.setCurrentIndex(0);
    changes.clear();
    TDM::FillComboFromStrings(&combo, texts({"a", "b"}));
    EXPECT_EQ(items(combo), texts({"a", "b"}));
    EXPECT_EQ(combo.currentIndex(), -1);
    // The fill never shows a page handler a half-filled list with an item chosen.
    for (int i : changes)
        EXPECT_EQ(i, -1);

    // The rows differ on purpose: upper-case keys with a numeric id, lower-case keys with a text
    // id, and neither column. Column names match without regard to case and the number 1 becomes
    // "1". The third row is still added, as an empty text with an empty id, because skipping it in
    // one list would shift every later id against its row.
    const JsonValue rows = json(R"([{"NAME":"张三","ID":1},{"name":"李四","id":"2"},{"other":"x"}])");
    QComboBox edit;
    edit.setEditable(true);
    edit.addItem("old");
    EXPECT_EQ(TDM::FillComboEditFromArray(&edit, "name", &rows, false), 3);
    EXPECT_EQ(items(edit), texts({"张三", "李四", ""}));
    EXPECT_EQ(edit.currentIndex(), -1);

    // With append on, both lists keep what they had: the combo goes from 3 rows to 6 and ids from
    // 1 entry to 4. The fill does not bring unequal lists into step, so a caller that looks up
    // rows by id must start with lists of equal length.
    QStringList ids{"old"};
    EXPECT_EQ(TDM::FillComboEditFromArrayWithIds(&edit, "name", &rows, true, "id", &ids), 3);
    EXPECT_EQ(items(edit).size(), 6);
    EXPECT_EQ(ids, texts({"old", "1", "2", ""}));

    EXPECT_EQ(TDM::FillComboFromArrayWithIds(&combo, "name", &rows, false, "id", &ids), 3);
    EXPECT_EQ(items(combo), texts({"张三", "李四", ""}));
    EXPECT_EQ(ids, texts({"1", "2", ""}));

    // No array, or no text column: emptied (append off) and 0.
    EXPECT_EQ(TDM::FillComboFromArrayWithIds(&combo, "name", nullptr, false, "id", &ids), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(TDM::FillComboEditFromArray(&edit, "", &rows, false), 0);
    EXPECT_EQ(edit.count(), 0);
    // With append on, a missing array adds nothing and also removes nothing.
    edit.addItem("kept");
    EXPECT_EQ(TDM::FillComboEditFromArray(&edit, "name", nullptr, true), 0);
    EXPECT_EQ(items(edit), texts({"kept"}));
}

// ---- against the stand-in server ---------------------------------------------

class DataModuleListsTest : public InterfaceTest {
protected:
    // The base fixture is set up first because host() and orgPort() are read here. The client is
    // asserted before it is dereferenced; a fatal failure in SetUp makes googletest skip the test
    // body. The port is stored both as text and as a number, and the two must agree.
    void SetUp() override
    {
        InterfaceTest::SetUp();
        dm = std::make_unique<TDM>();
        ASSERT_TRUE(dm->InterfaceClient);
        useKeys(*dm->InterfaceClient);
        dm->InterfaceClient->SetRequestTimeout(5000);
        dm->Login.serverip = host();
        dm->Login.serverporttext = orgPort();
        dm->Login.serverport = orgPort().toInt();
    }

    // Destroys the data module, and the client it owns, before the base fixture is torn down, the
    // reverse of SetUp.
    void TearDown() override
    {
        dm.reset();
        InterfaceTest::TearDown();
    }

    // Counts the logged requests for one method. Taken before and after a call, it shows that the
    // call sent nothing, which a return value of 0 alone cannot.
    std::size_t requestCount(const char* method) { return server().requests(method).size(); }

    // Created anew for each test, so login fields, handlers and the client's last error do not
    // carry over.
    std::unique_ptr<TDM> dm;
};

TEST_F(DataModuleListsTest, FillComboFromSqlWithIdsAppends)
{
    // Replies are chosen by a fragment of the SQL text, so the two tables can be scripted together
    // and queried in any order.
    server().answerSql(Role::Org, "from Info_A", Reply::rows(json(R"([{"name":"甲","id":"1"},{"name":"乙","id":"2"}])"), 8));
    server().answerSql(Role::Org, "from Info_B", Reply::rows(json(R"([{"name":"丙","id":"3"}])"), 8));

    QComboBox combo;
    combo.addItem("stale");
    QStringList ids{"stale"};
    EXPECT_EQ(dm->FillComboFromSqlWithIds(&combo, "Name", "select Name,ID from Info_A", false, "ID", &ids), 2);
    auto req = server().lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "APP_Open_Sql");
    // The requested fields are the text column and then the id column, in lower case and joined by
    // ";", while the SQL goes out unchanged.
    EXPECT_EQ(req->value("titles"), "name;id");
    EXPECT_EQ(req->value("sqlstr"), "select Name,ID from Info_A");
    EXPECT_EQ(items(combo), texts({"甲", "乙"}));
    EXPECT_EQ(ids, texts({"1", "2"}));
    EXPECT_EQ(combo.currentIndex(), -1);

    // Row 1 is chosen first so that the -1 checked below proves that an appending fill drops the
    // selection too.
    combo.setCurrentIndex(1);
    EXPECT_EQ(dm->FillComboFromSqlWithIds(&combo, "Name", "select Name,ID from Info_B", true, "ID", &ids), 1);
    EXPECT_EQ(items(combo), texts({"甲", "乙", "丙"}));
    EXPECT_EQ(ids, texts({"1", "2", "3"}));
    EXPECT_EQ(combo.currentIndex(), -1);
    // The appended row and its id landed at the same position, 2, so the lookup by id still finds
    // the right text.
    EXPECT_EQ(TDM::SelectComboById(&combo, ids, "3"), 2);
    EXPECT_EQ(combo.currentText(), "丙");

    // Without an id column the field list is the text column alone.
    QComboBox edit;
    edit.setEditable(true);
    EXPECT_EQ(dm->FillComboEditFromSql(&edit, "Name", "select Name from Info_B", false), 1);
    EXPECT_EQ(server().lastRequest()->value("titles"), "name");
    EXPECT_EQ(items(edit), texts({"丙"}));

    // FillStringsFromSql has the same append rule for a plain list: "stale" stays in front and is
    // not part of the returned 2.
    QStringList list{"stale"};
    EXPECT_EQ(dm->FillStringsFromSql(list, "name", "select Name from Info_A", true), 2);
    EXPECT_EQ(list, texts({"stale", "甲", "乙"}));
}

// A failed query and a query without rows both return 0, and with append off both empty the
// targets. The combo and the ids are cleared together, so no old id is left to match. Only the
// client's LastErrorCode, here -5, shows that the query failed.
TEST_F(DataModuleListsTest, FailedOrEmptyFill)
{
    server().answerSql(Role::Org, "from Info_C", Reply::error(-5, "查询失败"));
    QComboBox combo;
    combo.addItems(texts({"a", "b"}));
    QStringList ids = texts({"1", "2"});
    EXPECT_EQ(dm->FillComboFromSqlWithIds(&combo, "name", "select name,id from Info_C", false, "id", &ids), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(dm->InterfaceClient->LastErrorCode(), -5);

    QStringList list{"stale"};
    EXPECT_EQ(dm->FillStringsFromSql(list, "name", "select name from Info_C", false), 0);
    EXPECT_TRUE(list.isEmpty());

    // An empty text column sends nothing.
    const std::size_t before = requestCount("APP_Open_Sql");
    // An item is added again before each of the next two fills; otherwise a count of 0 would hold
    // even if the fill left the combo alone.
    combo.addItem("x");
    EXPECT_EQ(dm->FillComboFromSql(&combo, "", "select name from Info_C", false), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(requestCount("APP_Open_Sql"), before);

    server().answerSql(Role::Org, "from Info_D", Reply::rows(json("[]"), 8));
    combo.addItem("x");
    EXPECT_EQ(dm->FillComboFromSql(&combo, "name", "select name from Info_D", false), 0);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(DataModuleListsTest, WorkNotificationsReachTheRestClient)
{
    // The handlers capture these locals by reference, while dm lives on until TearDown, so no busy
    // call may run after the test body has returned.
    int starts = 0, ends = 0;
    QList<int> progress;
    dm->SetOnWorkStart([&] { ++starts; });
    dm->SetOnWorkEnd([&] { ++ends; });
    dm->SetOnWorkProgress([&](int item) { progress << item; });

    dm->NotifyWorkStart();
    dm->NotifyWorkProgress(1);
    dm->NotifyWorkProgress(2);
    dm->NotifyWorkEnd();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(progress, (QList<int>{1, 2}));

    // A busy call runs the REST client's callbacks, which are ours.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), "rulelist");
    QTreeWidget tree;
    int level = 0;
    // This fill is one busy call: it adds exactly one start and one end to those already counted,
    // bringing each to 2. The reply holds no tree data, since only the notifications matter here.
    dm->FillGameRuleTree(&tree, "ORG1", 1, level);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
    // Calls the client's own progress callback directly; the 7 arriving in progress shows that it
    // forwards to the handler set on the data module.
    const auto& clientProgress = dm->InterfaceClient->GetWorkProgressCallback();
    ASSERT_TRUE(clientProgress);
    clientProgress(dm->InterfaceClient.get(), 7);
    EXPECT_EQ(progress.last(), 7);

    // The last setting wins; clearing reaches the REST client too.
    int otherStarts = 0;
    // Setting a handler replaces the former one instead of adding to it: the next fill raises
    // otherStarts to 1 while starts stays at 2.
    dm->SetOnWorkStart([&] { ++otherStarts; });
    dm->SetOnWorkEnd(nullptr);
    dm->SetOnWorkProgress(nullptr);
    EXPECT_FALSE(dm->InterfaceClient->GetWorkProgressCallback());
    dm->FillGameRuleTree(&tree, "ORG1", 1, level);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(otherStarts, 1);
    EXPECT_EQ(ends, 2);
    // With the handlers cleared, notifying must do nothing rather than call an empty function, and
    // the last recorded progress stays 7.
    dm->NotifyWorkEnd();
    dm->NotifyWorkProgress(3);
    EXPECT_EQ(progress.last(), 7);
}

namespace {

// Two sports: S1 has one group with two events, S2 has G21 with one event and G22 with none. The
// shape is uneven on purpose: gameid is a number while sportcounts is a text, and S2 and its
// groups carry no counts, so both forms and absent fields are exercised.
const char* const kRuleList = R"([{
  "orgid":"ORG1","gameid":7,"gametype":"1","gamename":"市运会","sportcounts":"2",
  "sports":[
    {"sportid":"S1","sportname":"田径","groupcounts":1,"groups":[
      {"groupid":"G11","groupname":"甲组","gender":"M","eventcounts":2,"events":[
        {"eventid":"E1","eventname":"100米"},{"eventid":"E2","eventname":"跳远"}]}]},
    {"sportid":"S2","sportname":"游泳","groups":[
      {"groupid":"G21","groupname":"乙组","events":[{"eventid":"E3","eventname":"50米自由泳"}]},
      {"groupid":"G22","groupname":"丙组"}]}]
}])";

// Keeps the node's JSON in a local because ObjectText takes a pointer to it. Keys are asked for in
// mixed case ("GameID"), although the reply spells them in lower case.
QString nodeText(const QTreeWidgetItem* item, const char* key)
{
    const JsonValue node = TDM::TreeItemJson(item);
    return TDM::ObjectText(&node, key);
}

}  // namespace

TEST_F(DataModuleListsTest, GameRuleTreeBuildAndSelect)
{
    dm->Login.functionpass = "fp";
    dm->Login.userid = "u1";
    dm->Login.staffid = "s1";
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(json(kRuleList)), "rulelist");

    QTreeWidget tree;
    // An old top-level item that the fill must remove; the count of 1 below would otherwise be 2.
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"stale"}));
    int level = 0;
    QTreeWidgetItem* result = dm->FillGameRuleTree(&tree, "ORG1", 7, level);
    QTreeWidgetItem* game = result;

    const auto req = server().lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "Interface_Game_Para_Function");
    // Compares whole lists, so a missing, extra or reordered request field fails the test.
    EXPECT_EQ(req->keys(), (std::vector<std::string>{"orgid", "functitle", "gameid", "functionpass", "userid", "mstaffid"}));
    EXPECT_EQ(req->value("orgid"), "ORG1");
    EXPECT_EQ(req->value("functitle"), "rulelist");
    EXPECT_EQ(req->value("gameid"), "7");
    EXPECT_EQ(req->value("functionpass"), "fp");
    EXPECT_EQ(req->value("userid"), "u1");
    EXPECT_EQ(req->value("mstaffid"), "s1");

    ASSERT_NE(result, nullptr);
    EXPECT_EQ(game, result);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0), game);
    // The 2 comes from sportcounts, and for S1 below the 1 comes from groupcounts. The game label
    // has no space before the bracket, the sport label has one.
    EXPECT_EQ(game->text(0), "市运会【2项】");
    // Only the game item starts open, so a new tree shows its sports but not their groups.
    EXPECT_TRUE(game->isExpanded());
    ASSERT_EQ(game->childCount(), 2);
    QTreeWidgetItem* s1 = game->child(0);
    QTreeWidgetItem* s2 = game->child(1);
    EXPECT_EQ(s1->text(0), "田径 【1组】");
    EXPECT_FALSE(s1->isExpanded());
    ASSERT_EQ(s2->childCount(), 2);
    QTreeWidgetItem* g21 = s2->child(0);
    EXPECT_EQ(g21->text(0), "乙组 ~");
    ASSERT_EQ(g21->childCount(), 1);
    EXPECT_EQ(g21->child(0)->text(0), "50米自由泳");
    EXPECT_EQ(s2->child(1)->childCount(), 0);
    ASSERT_EQ(s1->childCount(), 1);
    EXPECT_EQ(s1->child(0)->childCount(), 2);

    // Node data: the ids of every level, as texts (the game id came as a number).
    const JsonValue gameNode = TDM::TreeItemJson(game);
    // Asserted first because the next line dereferences the result of find.
    ASSERT_NE(gameNode.find("GameID"), nullptr);
    EXPECT_TRUE(gameNode.find("GameID")->isString());
    EXPECT_EQ(nodeText(game, "GameID"), "7");
    EXPECT_EQ(nodeText(s2, "GameID"), "7");
    EXPECT_EQ(nodeText(s2, "SportID"), "S2");
    EXPECT_EQ(nodeText(g21, "SportID"), "S2");
    EXPECT_EQ(nodeText(g21, "GroupID"), "G21");
    const QTreeWidgetItem* e3 = g21->child(0);
    EXPECT_EQ(nodeText(e3, "GameID"), "7");
    EXPECT_EQ(nodeText(e3, "GroupID"), "G21");
    EXPECT_EQ(nodeText(e3, "EventID"), "E3");
    EXPECT_TRUE(TDM::TreeItemJson(nullptr).isNull());

    // Ids are compared as exact texts level by level: "07" is not "7" and "s1" is not "S1". An
    // empty group stops the search at the sport. G21 exists, but under S2, so asking for it under
    // S1 finds nothing.
    struct FindCase {
        const char *game, *sport, *group;
        const QTreeWidgetItem* expected;
    } finds[] = {
        {"7", "S1", "", s1},      {"7", "S2", "G21", g21}, {"7", "S2", "G22", s2->child(1)},
        {"7", "S9", "", nullptr}, {"7", "S1", "G21", nullptr}, {"8", "S1", "", nullptr},
        {"07", "S1", "", nullptr}, {"7", "s1", "", nullptr},
    };
    for (const FindCase& c : finds)
        EXPECT_EQ(TDM::FindGameTreeItem(&tree, c.game, c.sport, c.group), c.expected)
            << c.game << "/" << c.sport << "/" << c.group;

    // A sport that is not in the tree: the game item, open one level, nothing chosen.
    s1->setExpanded(true);
    // Opened by hand so the checks below can see them closed again; a sport that was already
    // closed would prove nothing.
    s1->child(0)->setExpanded(true);
    EXPECT_EQ(TDM::SelectGameTreeItem(&tree, "7", "S9"), game);
    EXPECT_TRUE(game->isExpanded());
    EXPECT_FALSE(s1->isExpanded());
    EXPECT_FALSE(s1->child(0)->isExpanded());
    EXPECT_TRUE(tree.selectedItems().isEmpty());

    // Choosing a group opens the group itself and the sport above it, and selects the group alone.
    EXPECT_EQ(TDM::SelectGameTreeItemByIds(&tree, "7", "S2", "G21"), g21);
    EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem*>{g21});
    EXPECT_TRUE(g21->isExpanded());
    EXPECT_TRUE(s2->isExpanded());

    // Selecting the sport closes what the last choice opened below it.
    EXPECT_EQ(TDM::SelectGameTreeItem(&tree, "7", "S1"), s1);
    EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem*>{s1});
    EXPECT_TRUE(s1->isExpanded());
    EXPECT_FALSE(s2->isExpanded());
    EXPECT_FALSE(g21->isExpanded());

    // Null means that the tree has no item for the game. When the game is there but the sport is
    // not, SelectGameTreeItem returns the game item, so a non-null result does not prove that the
    // sport was found.
    QTreeWidget empty;
    EXPECT_EQ(TDM::SelectGameTreeItemByIds(&empty, "7", "S1", ""), nullptr);
    EXPECT_EQ(TDM::FindGameTreeItem(&empty, "7", "S1", ""), nullptr);
}

// Separates the refusal before sending, which leaves the tree alone, from a request that brings no
// game, which empties it. All of these return null, so the caller cannot tell from the result
// whether the old items are still there.
TEST_F(DataModuleListsTest, GameRuleTreeWithoutData)
{
    QTreeWidget tree;
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"kept"}));
    QTreeWidgetItem* game = tree.topLevelItem(0);
    int level = 0;

    // No organisation: nothing is sent and the tree stays as it was.
    EXPECT_EQ(dm->FillGameRuleTree(&tree, "", 7, level), nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    // The same pointer shows that the item was left in place, not removed and built again.
    EXPECT_EQ(game, tree.topLevelItem(0));
    EXPECT_EQ(requestCount("Interface_Game_Para_Function"), 0u);

    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-3, "没有比赛"), "rulelist");
    EXPECT_EQ(dm->FillGameRuleTree(&tree, "ORG1", 7, level), nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(level, 0);

    // Drops the scripted error before a new reply is set for the same method and function title.
    server().clearScript();
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(json("[]")), "rulelist");
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"stale"}));
    EXPECT_EQ(dm->FillGameRuleTree(&tree, "ORG1", 7, level), nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 0);

    // A game without sports is a single item.
    server().clearScript();
    server().answer(Role::Org, "Interface_Game_Para_Function",
                    Reply::rows(json(R"([{"gameid":"9","gamename":"校运会","sportcounts":"3"}])")), "rulelist");
    // sportcounts says 3, but the children come from the sports array, which is absent, so the
    // item has none. Selecting a sport in such a tree falls back to the game item.
    QTreeWidgetItem* built = dm->FillGameRuleTree(&tree, "ORG1", 9, level);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(built->childCount(), 0);
    EXPECT_EQ(nodeText(built, "GameID"), "9");
    EXPECT_EQ(TDM::SelectGameTreeItem(&tree, "9", "S1"), built);
}
