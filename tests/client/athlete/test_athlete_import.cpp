// The import tab: pasted rows split into cells and sent one request a row,
// and files dropped on the page's two drop boxes.
#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "FileDrag.h"
#include "PacedDrawProbe.h"
#include "PastedRowImport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QUrl>

using devserver::Reply;
using devserver::Role;

// Each case feeds one pasted line to SplitPastedRow. With a tab in the line, tabs alone separate
// the cells, so "王 小明" stays whole; without one, runs of blanks do, so "张三 ! 田径" gives three
// cells.
TEST(PastedRowTest, LinesBecomeCells)
{
    struct Case {
        const char* line;
        // The last two cases differ in this flag alone and expect the same cells: a carriage
        // return at the end of the line is gone from the last cell either way.
        bool removeReturns;
        // Zero-based positions of the date columns. With {2}, the third cell has both kinds of
        // slash turned into hyphens while "a/b" and "c\d" before it stay. Digits are not padded:
        // 2005\1\2 becomes 2005-1-2, not 2005-01-02.
        QSet<int> dates;
        QStringList cells;
    };
    const Case cases[] = {
        {"王 小明\t男\t2005/01/02", false, {2}, {"王 小明", "男", "2005-01-02"}},  // tabs: a blank stays
        {"王小明  男 2005/01/02", false, {2}, {"王小明", "男", "2005-01-02"}},     // blanks without tabs
        {"a/b\tc\\d\t2005\\1\\2", false, {2}, {"a/b", "c\\d", "2005-1-2"}},       // slashes only in dates
        {"张三\t!\t！\t~\t好!", false, {}, {"张三", "", "", "", "好!"}},        // a whole mark is empty
        {"张三\t\t田径", false, {}, {"张三", "", "田径"}},                        // an empty cell keeps its place
        {"张三 ! 田径", false, {}, {"张三", "", "田径"}},
        {"11010\t9\r", true, {}, {"11010", "9"}},
        {"11010\t9\r", false, {}, {"11010", "9"}},
    };
    for (const Case& c : cases) {
        QStringList expected;
        for (const QString& cell : c.cells)
            expected << cell;
        EXPECT_EQ(SplitPastedRow(QString::fromUtf8(c.line), c.removeReturns, c.dates), expected) << c.line;
    }
}

// Drives TPastedRowImport without a page. Titles keep the order in which their columns were set,
// which must be the order of the cells in a pasted row.
TEST(PastedRowTest, TheTitleLineStandsAboveThePastedRows)
{
    TPastedRowImport columns;
    columns.SetColumn(QString::fromUtf8("运动员姓名"), true);
    columns.SetColumn(QString::fromUtf8("性别"), true);
    // An empty text still gets the title line and its line end, so that rows can be pasted below
    // it.
    EXPECT_EQ(columns.WithTitleLine(QString()), QString::fromUtf8("【运动员姓名\t性别】\n"));
    // A first line in 【】 counts as an old title line and is replaced. In the next check the first
    // line has no such brackets, so it is data and moves down one line instead of being lost.
    EXPECT_EQ(columns.WithTitleLine(QString::fromUtf8("【旧】\n张三\t男")), QString::fromUtf8("【运动员姓名\t性别】\n张三\t男"));
    EXPECT_EQ(columns.WithTitleLine(QString::fromUtf8("张三\t男")), QString::fromUtf8("【运动员姓名\t性别】\n张三\t男"));
    // Switching the number column on puts a placeholder where the gender title stood, which keeps
    // the later cells in their places. The birth date was not set as a column, so its placeholder
    // 不导入列9 does not turn up, and the number's own title goes to the end.
    columns.SetIdColumn(true, QString::fromUtf8("身份证号码"), QString::fromUtf8("出生日期"), QString::fromUtf8("不导入列9"),
                        QString::fromUtf8("性别"), QString::fromUtf8("不导入列X"));
    EXPECT_EQ(columns.Titles, (QStringList{QString::fromUtf8("运动员姓名"), QString::fromUtf8("不导入列X"),
                                           QString::fromUtf8("身份证号码")}));
    // Switching it off takes the number's title away. Two of the three titles remain; nothing is
    // removed from the front.
    columns.SetIdColumn(false, QString::fromUtf8("身份证号码"), {}, {}, {}, {});
    EXPECT_EQ(columns.Titles.size(), 2);
}

// Starts each test with the import tab already open for athlete type 11, a unit and a sport
// chosen, and a server that accepts everything. Tests then tick columns, paste rows, queue the
// dialog answers and click an import button, in that order, since the click runs through its
// dialogs at once.
class AthleteImportTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        // One server function serves the list, the photo titles and the registrations, so the last
        // argument picks the request title each reply is for. These replies stand for any number
        // of requests, and a later answer() for the same title takes their place.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows(R"([{"athleteid":"N1"}])"), "athletereg");
        server().answer(Role::Org, "Interface_Athlete_Flags_Function", replyRows("[]"));
        // FP2 turns up again as the functionpass of each registration, which shows that the
        // password comes from this query.
        server().answerSql(Role::Org, "Info_Staff", replyRows(R"([{"functionpass":"FP2"}])"));
        open(22, 11, 3, true);
        // For type 11 the import refuses to start without a unit and a sport. The boxes get one
        // entry each here, and both names are later expected in the requests.
        page->cmbUnit->addItem(u8("示范县体育局"));
        page->cmbSport->addItem(u8("田径"));
        page->cmbUnit->setCurrentIndex(0);
        page->cmbSport->setCurrentIndex(0);
        doubleClickCommandRow();
    }

    // Goes through a click because a box set by the program does not change the column titles. A
    // second call for the same box unticks it.
    void tick(const char* control)
    {
        clickTick(control);
    }

    void paste(const char* rows)
    {
        auto* box = page->edtAthleteInfo;
        // Keeps the first line and replaces all below it: "【运动员姓名】\nold" with "张三" pasted becomes
        // "【运动员姓名】\n张三". Tick the columns before pasting, since that first line has to be the
        // title line by then.
        box->setPlainText(box->toPlainText().section('\n', 0, 0) + "\n" + u8(rows));
    }
    // The national registration's three columns ticked and as many rows pasted.
    void pasteNationalRegistrations(int rows)
    {
        for (const char* box : {"chkInfoIDCard", "chkNationEnrollNo", "chkNationEnrollStart"})
            tick(box);
        QString text;
        // The row index is padded to two digits and used twice: row 7 holds 110101200501010007 and
        // GZ07. Up to 100 rows the numbers stay distinct and 18 characters long.
        for (int i = 0; i < rows; ++i)
            text += QStringLiteral("1101012005010100%1\tGZ%1\t2024/1/1\n").arg(i, 2, 10, QLatin1Char('0'));
        paste(text.toUtf8().constData());
    }

    // Picks the registrations by their title, because list and photo title requests go to the same
    // server function.
    std::vector<devserver::RecordedRequest> registrations() { return titled("athletereg"); }
};

// Every road a user has to the import tab, and a user the tab is not for.
TEST_F(AthleteImportTest, TheTabOpensFromTheCommandRowTheMenusAndFunction99)
{
    enum Road { CommandRow, RegistrationMenu, SchoolMenu, Function99 };
    struct Case {
        const char* name;
        int flag, power, orgFuncType, code;
        bool addAllowed;
        Road road;
        bool opens;
    };
    // The command row opens the tab for flag 22 at level 9 even without the add right. Flag 20
    // needs that right and function 3 or 9 as well. Flag 22 at level 6 is turned away although
    // adding is allowed. The menus and function 99 have their own conditions, so a level of 1 is
    // enough for the last two cases.
    const Case cases[] = {
        {"reviewer, command row", 22, 9, 0, 9, false, CommandRow, true},
        {"declaring unit allowed to add, function 3", 20, 9, 0, 3, true, CommandRow, true},
        {"declaring unit allowed to add, function 9", 20, 9, 0, 9, true, CommandRow, true},
        {"declaring unit without the add right", 20, 9, 0, 3, false, CommandRow, false},
        {"declaring unit, other function", 20, 9, 0, 1, true, CommandRow, false},
        {"reviewer below level 9", 22, 6, 0, 2, true, CommandRow, false},
        {"registration menu of the related records", 22, 9, 0, 9, false, RegistrationMenu, true},
        {"school menu of a team's item", 23, 1, 6, 3, true, SchoolMenu, true},
        {"function 99", 20, 1, 0, 99, false, Function99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        DM->Login.orgfunctype = c.orgFuncType;
        // All cases run on the same page, so each gives it a fresh context. The second argument
        // joins code and name and therefore differs from case to case.
        page->SetAthleteContext(c.flag, QString::number(c.code) + c.name, 11, 0, QString(), true, c.addAllowed, false,
                                c.code, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(1);
        // Function 99 has no click to make: the page must have chosen the import tab by now. This
        // is looked at before the test itself sets the current tab below.
        if (c.road == Function99) {
            EXPECT_EQ(page->TabControl1->currentWidget(), page->tabAthleteImport);
        }
        page->OpenAthletePage(nullptr);
        // Puts the entry tab in front, so that a road which does nothing leaves the import tab
        // closed and the check after the switch can tell.
        page->TabControl1->setCurrentWidget(c.road == Function99 ? page->tabAthleteImport : page->tbEntry);
        switch (c.road) {
        case CommandRow:
            doubleClickCommandRow();
            break;
        case RegistrationMenu:
            // Queued before ShowAthlete asks for the record; it is used once and the standing
            // replies of the set-up remain for other titles.
            server().answerOnce(Role::Org, "Interface_Athlete_Info_Function",
                                replyRows(R"([{"athleteid":"A1","name":"张三","athletetype":"11","enrolltype":"0",)"
                                          R"("statusint":"2","enableattachenroll":"1"}])"),
                                "athleteinfo");
            page->ShowAthlete("A1");
            PageDrive::click(page->btnInfoEntry);
            clickMenuItem(page->pmInfoEntry_Enroll, "mAthleteImport2");
            break;
        case SchoolMenu: {
            page->ListAthletes->clear();
            auto* item = new QListWidgetItem(u8("张三"));
            page->ListAthletes->addItem(item);
            // Stops here if the context leads to another menu, because the click below looks for
            // its entry in the school menu.
            ASSERT_EQ(page->AthleteItemMenu(), page->pmInfoEntry_School);
            // The menu hangs on a button drawn inside the list item, not on a widget of its own.
            // The mouse events therefore go to the list's viewport, at the middle of that button's
            // rectangle.
            const QPoint button = page->ListAthletes->buttonRect(item).center();
            QTest::mousePress(page->ListAthletes->viewport(), Qt::LeftButton, {}, button);
            QTest::mouseRelease(page->ListAthletes->viewport(), Qt::LeftButton, {}, button);
            clickMenuItem(page->pmInfoEntry_School, "mAthleteImport");
            break;
        }
        case Function99:
            break;
        }
        EXPECT_EQ(page->TabControl1->currentWidget() == page->tabAthleteImport, c.opens);
        // The flag must be false again in a refused case even after a case that opened the tab, so
        // a new context has to clear it.
        EXPECT_EQ(page->ImportTabPrepared, c.opens);
    }
    DM->Login.orgfunctype = 0;
}

// Opening the tab again under the same context must leave the user's ticks alone; a new context
// must clear them and adapt the boxes to its athlete type.
TEST_F(AthleteImportTest, OpeningTheTabPreparesItOnceASetUp)
{
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabAthleteImport);
    EXPECT_TRUE(page->ImportTabPrepared);
    EXPECT_TRUE(page->edtAthleteInfo->toPlainText().isEmpty());
    EXPECT_FALSE(page->chkUnit2->isHidden());
    EXPECT_FALSE(control<QCheckBox>("chkSchoolFrom")->isEnabled());
    EXPECT_TRUE(page->lbAthleteFlag->isHidden());
    tick("chkInfoName");
    // The second opening finds the tab prepared. Were it prepared again, the name column just
    // ticked would be lost.
    doubleClickCommandRow();
    EXPECT_EQ(page->PastedColumnTitles(), QStringList{u8("运动员姓名")});

    // A new set-up prepares it again, for the new athlete type.
    open(22, 12, 3, true);
    page->cmbAthleteFlag->clear();
    page->cmbAthleteFlag->addItems({u8("在校学生"), u8("社会人员")});
    // The boxes are looked at after the tab is opened under the new context. Type 12 hides the
    // second unit and shows the athlete flag, the reverse of type 11 above.
    doubleClickCommandRow();
    EXPECT_TRUE(page->PastedColumnTitles().isEmpty());
    EXPECT_FALSE(page->chkInfoName->isChecked());
    EXPECT_TRUE(page->chkUnit2->isHidden());
    EXPECT_TRUE(control<QCheckBox>("chkQuality")->isEnabled());
    EXPECT_FALSE(page->lbAthleteFlag->isHidden());
    EXPECT_EQ(page->cmbAthleteFlag->currentIndex(), 0);
}

TEST_F(AthleteImportTest, TickingBoxesWritesTheTitleLine)
{
    // The row is in the box before any column is ticked, so the first tick has to put the title
    // line above it rather than overwrite it.
    page->edtAthleteInfo->setPlainText(u8("张三\t男\t110101200501010011"));
    tick("chkInfoName");
    tick("chkGender");
    tick("chkInfoIDCard");
    // Ticking the identity number turns the gender title into a placeholder at the same position.
    // The pasted 男 still has a column, and the number behind it stays third.
    EXPECT_EQ(page->PastedColumnTitles(), (QStringList{u8("运动员姓名"), u8("不导入列X"), u8("身份证号码")}));
    EXPECT_FALSE(page->chkGender->isEnabled());
    EXPECT_FALSE(page->chkBirthDay->isEnabled());
    // The pasted row stays under the title line.
    EXPECT_EQ(page->edtAthleteInfo->toPlainText(), u8("【运动员姓名\t不导入列X\t身份证号码】\n张三\t男\t110101200501010011"));
    // Unticking the number frees the gender box but does not bring its title back: the placeholder
    // stays second, so cells already pasted still line up.
    tick("chkInfoIDCard");
    EXPECT_TRUE(page->chkGender->isEnabled());
    EXPECT_EQ(page->PastedColumnTitles(), (QStringList{u8("运动员姓名"), u8("不导入列X")}));
    // A change made by the program leaves the titles alone.
    page->chkInfoName->setChecked(false);
    // The name box is now unticked, yet its title is still there: titles follow clicks, not the
    // state of the boxes.
    EXPECT_EQ(page->PastedColumnTitles().size(), 2);
}

TEST_F(AthleteImportTest, RegistrationRowsAreSentWithTheirCells)
{
    // The order of the ticks is the order of the columns, and the cells pasted below follow it.
    for (const char* box : {"chkInfoName", "chkGender", "chkBirthDay", "chkCoach", "chkSchoolTime"})
        tick(box);
    // Four lines, two requests. The third has one cell for five columns and is named in the
    // closing message; the empty fourth is passed over without a word. Lines are counted from the
    // first pasted row, not from the title line.
    paste("王 小明\t男\t2005/01/02\t李卫东\t2019/09/01\n"
          "张三\t女\t!\t!\t2020/9/1\n"
          "太短\n"
          "\n");
    // Answers are queued before the click, because the click does not return until the dialogs are
    // closed.
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnImportAthleteInfo);
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 2u);
    // Pins names and order of the fields. Fields without a ticked column, such as idcard, are sent
    // as well, so a new field or a changed order fails here.
    EXPECT_EQ(sent[0].keys(),
              (std::vector<std::string>{"orgid", "sourcemode", "type", "unit", "sport", "unit2", "name", "idcard",
                                        "birth", "gender", "adress", "school", "schooltime", "trainingtime", "coach",
                                        "schoolenrollid", "schoolgrade", "policestation", "native", "householdno",
                                        "familyaddress", "parentname", "parentunit", "parenttele", "fromcounty",
                                        "quality", "trainingstart", "trainingend", "remark", "nation", "doubleunit",
                                        "agreementunit", "enrollid", "nonlocalflag", "userid", "mstaffid", "functitle",
                                        "functionpass"}));
    EXPECT_EQ(sent[0].value("name"), "王 小明");
    EXPECT_EQ(sent[0].value("birth"), "2005-01-02");
    EXPECT_EQ(sent[0].value("gender"), "男");
    EXPECT_EQ(sent[0].value("coach"), "李卫东");
    EXPECT_EQ(sent[0].value("schooltime"), "2019-09-01");
    // Unit and sport have no column in these rows and come from the two boxes at the top of the
    // page.
    EXPECT_EQ(sent[0].value("unit"), "示范县体育局");
    EXPECT_EQ(sent[0].value("sport"), "田径");
    EXPECT_EQ(sent[0].value("type"), "11");
    EXPECT_EQ(sent[0].value("sourcemode"), "EXCEL");
    EXPECT_EQ(sent[0].value("functionpass"), "FP2");
    EXPECT_EQ(sent[1].value("birth"), "");  // "!" marks the empty cell
    EXPECT_EQ(sent[1].value("coach"), "");
    // The slashes become hyphens, but 2020/9/1 is not padded to 2020-09-01.
    EXPECT_EQ(sent[1].value("schooltime"), "2020-9-1");
    // The short row is reported; the list is asked for again.
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("以下行的资料项不足，未导入：第3行"));
    EXPECT_TRUE(page->ProgressBar2->isHidden());
    // One request came from opening the tab in the set-up, the second from the finished import.
    EXPECT_EQ(titled("athletelist").size(), 2u);
}

TEST_F(AthleteImportTest, AnIdentityNumberTakesThePlaceOfBirthDateAndGender)
{
    for (const char* box : {"chkInfoName", "chkBirthDay", "chkInfoIDCard", "chkCoach"})
        tick(box);
    // With the number ticked, the second column is a placeholder: its date is in the row but is
    // not read. The second row marks its number as empty with "!".
    paste("张三\t2005-01-01\t110101200501010011\t李\n李四\t2006-01-01\t!\t王");
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnImportAthleteInfo);
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 2u);
    const auto keys = sent[0].keys();
    // For a row with a number the two fields are left out altogether, not sent empty.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "birth"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "gender"), 0);
    EXPECT_EQ(sent[0].value("idcard"), "110101200501010011");
    EXPECT_EQ(sent[0].value("coach"), "李");
    // An empty number: both go, the placeholder columns read nothing.
    const auto second = sent[1].keys();
    EXPECT_EQ(std::count(second.begin(), second.end(), "birth"), 1);
    // The row does hold 2006-01-01, but under the placeholder title, so the field is present and
    // empty.
    EXPECT_EQ(sent[1].value("birth"), "");
}

TEST_F(AthleteImportTest, ChecksBeforeAnythingIsSent)
{
    struct Case {
        int type;
        bool unit, sport;
        std::vector<const char*> boxes;
        const char* refusal;
    };
    // Each case breaks one rule and meets the others. The fourth has four columns, a count the
    // import accepts elsewhere, so the missing name alone stops it; the fifth has the name but two
    // columns in all. Type 12 gets its own wording when the sport is missing.
    const Case cases[] = {
        {12, true, false, {"chkInfoName"}, "请先选择注册项目！"},
        {11, false, true, {"chkInfoName"}, "请先选择注册单位或项目！"},
        {11, true, false, {"chkInfoName"}, "请先选择注册单位或项目！"},
        {11, true, true, {"chkGender", "chkCoach", "chkSchool", "chkRemark"}, "导入的资料项必须包含有运动员姓名！"},
        {11, true, true, {"chkInfoName", "chkCoach"}, "选择的资料项太少！"},
    };
    for (const Case& c : cases) {
        page->PageAthleteType = c.type;
        // Makes the double click prepare the tab again, which unticks the boxes of the case
        // before. Without it those ticks would carry over, and ticking chkInfoName a second time
        // would take it away.
        page->ImportTabPrepared = false;
        doubleClickCommandRow();
        // An index of -1 leaves the box without a choice. This comes after the tab is opened, just
        // before the import reads it.
        page->cmbUnit->setCurrentIndex(c.unit ? 0 : -1);
        page->cmbSport->setCurrentIndex(c.sport ? 0 : -1);
        for (const char* box : c.boxes)
            tick(box);
        paste("张三 男 田径 教练");
        DialogService::ClearShownTexts();
        PageDrive::click(page->btnImportAthleteInfo);
        // No answer is queued: the refusal must be the only text shown, so it comes before the
        // question whether to import.
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.refusal)});
    }
    EXPECT_TRUE(registrations().empty());
}

TEST_F(AthleteImportTest, AFailedRowAsksWhetherToStop)
{
    for (const char* box : {"chkInfoName", "chkGender", "chkCoach", "chkSport"})
        tick(box);
    // The first row ends in a tab, so it has four cells and the last is empty. It is not a short
    // row and must be sent.
    paste("甲\t男\t李\t\n乙\t女\t王\t游泳\n丙\t男\t赵\t篮球");
    // Takes the place of the accepting reply of the set-up, so every registration fails from here
    // on.
    server().answer(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-6, "重复"), "athletereg");
    DialogService::PushAnswer(DialogService::Yes);  // import
    DialogService::PushAnswer(DialogService::No);   // go on
    // The question is whether to stop, so Yes ends the run after the second row and 篮球 is never
    // sent.
    DialogService::PushAnswer(DialogService::Yes);  // stop
    PageDrive::click(page->btnImportAthleteInfo);
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 2u);
    // An empty cell goes out as one blank. It does not fall back to the 田径 chosen in the sport
    // box, which is used when the column is not ticked.
    EXPECT_EQ(sent[0].value("sport"), " ");  // the ticked sport column is empty
    EXPECT_EQ(sent[1].value("sport"), "游泳");
    // Index 0 is the question before the import. The failed row is quoted as pasted, tabs
    // included.
    EXPECT_EQ(DialogService::ShownTexts()[1], u8("甲\t男\t李\t\r添加失败！\r重复\r\r 是否终止添加后续记录？"));
    EXPECT_TRUE(page->ProgressBar2->isHidden());
    EXPECT_EQ(titled("athletelist").size(), 1u);  // stopped: not refreshed
}

// The counter and the bar take every row's value but are drawn at a pace.
TEST_F(AthleteImportTest, NationalRegistrationDrawsItsCounterAndBarAtAPace)
{
    const int rows = 60;
    pasteNationalRegistrations(rows);
    DialogService::PushAnswer(DialogService::Yes);
    // Set up before the click, since the rows are worked through inside it.
    PacedDrawProbe probe(page->ProgressBar2, {page->lbImportCounts, page->ProgressBar2});
    PageDrive::click(page->btnImportNationEnroll);
    ASSERT_EQ(server().requests("Interface_Athlete_Flags_Function").size(), std::size_t(rows));
    // The bar shown at 0, then one value a row.
    EXPECT_EQ(probe.values(), rows + 1);
    probe.expectPaced();
    // Qt does not paint a widget whose updates are off. Left off after the import, the counter and
    // the bar would freeze at an old value.
    EXPECT_TRUE(page->lbImportCounts->updatesEnabled());
    EXPECT_TRUE(page->ProgressBar2->updatesEnabled());
    EXPECT_EQ(page->lbImportCounts->text(), QString::number(rows));
}

// A dialog over the rows stands above their latest count: the counter held
// between paces is drawn under a failed row's question and under the
// closing message.
TEST_F(AthleteImportTest, NationalRegistrationDialogsStandAboveTheLatestCount)
{
    const int rows = 60;
    pasteNationalRegistrations(rows);
    // 29 accepted rows and then one error make row 30 the failing one. After these single replies
    // are used up, the standing reply of the set-up accepts rows 31 to 60.
    for (int i = 0; i < 29; ++i)
        server().answerOnce(Role::Org, "Interface_Athlete_Flags_Function", Reply(), "nationenroll");
    server().answerOnce(Role::Org, "Interface_Athlete_Flags_Function", Reply::error(-6, "重复"), "nationenroll");
    // The import asked for, going on past the failed row, the closing message.
    ModalDrawWatch watch(page->lbImportCounts, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok});
    PageDrive::click(page->btnImportNationEnroll);
    // All rows were sent, so No at the failed row really went on.
    ASSERT_EQ(server().requests("Interface_Athlete_Flags_Function").size(), std::size_t(rows));
    ASSERT_EQ(watch.looks.size(), 3u);
    // The first look is the question before the import; the failed row's question is the second.
    const ModalDrawWatch::Look& failed = watch.looks[1];
    EXPECT_TRUE(failed.Box.contains(u8("第30行"))) << failed.Box.toStdString();
    // The failed row is itself counted: the label says 30 while row 30 is being asked about.
    EXPECT_EQ(failed.Text, QStringLiteral("30"));
    // The text alone would be right even if the label had not been repainted, so it is compared
    // with what was last drawn.
    EXPECT_EQ(failed.Shown, failed.Text);
    const ModalDrawWatch::Look& end = watch.looks[2];
    EXPECT_TRUE(end.Box.contains(u8("导入完成！"))) << end.Box.toStdString();
    EXPECT_EQ(end.Text, QString::number(rows));
    EXPECT_EQ(end.Shown, end.Text);
}

TEST_F(AthleteImportTest, NationalRegistrationRowsAndTheirEnd)
{
    for (const char* box : {"chkInfoIDCard", "chkNationEnrollNo", "chkNationEnrollStart"})
        tick(box);
    // The middle line has tabs but no content. It is not sent, yet the counter goes up for it,
    // hence two requests and a count of 3.
    paste("110101200501010011\tGZ001\t2024/1/1\r\n\t\t\n110101200501010022\tGZ002\t2024/2/1");
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnImportNationEnroll);
    const auto sent = server().requests("Interface_Athlete_Flags_Function");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"orgid", "athleteid", "idcardno", "functype", "flagvalue",
                                                       "starttime", "endtime", "remark", "functionpass", "userid",
                                                       "mstaffid", "functitle"}));
    EXPECT_EQ(sent[0].value("idcardno"), "110101200501010011");
    EXPECT_EQ(sent[0].value("flagvalue"), "GZ001");
    EXPECT_EQ(sent[0].value("starttime"), "2024-1-1");
    EXPECT_EQ(sent[0].value("functype"), "9");
    EXPECT_EQ(sent[0].value("functitle"), "nationenroll");
    EXPECT_EQ(page->lbImportCounts->text(), "3");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("导入完成！"));

    // Nothing to send: no "done".
    paste("\n");
    // The question is asked even though there is nothing to send, so one answer is needed here
    // too.
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnImportNationEnroll);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("没有可导入的资料行！"));

    // With the error box unticked a failed row asks; ticked it is passed over.
    server().answer(Role::Org, "Interface_Athlete_Flags_Function", Reply::error(-2, "无此人"));
    paste("110101200501010011\tGZ001\t2024/1/1");
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    // The first Yes starts the import, the second answers the failed row's question.
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnImportNationEnroll);
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("第1行\r110101200501010011\tGZ001\t2024/1/1\r添加失败！\r无此人\r\r 是否终止添加后续记录？"));
    page->chkErrorMsg->setChecked(true);
    DialogService::ClearShownTexts();
    // One answer is enough with the box ticked, because the failed row asks nothing. The closing
    // message comes although the only row failed.
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnImportNationEnroll);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("导入完成！"));
}

// ---- dropped files -------------------------------------------------------------------

TEST(AthleteDropChoiceTest, TheFileNameChoosesTheImport)
{
    using W = WorkbookImport;
    struct Case {
        const char* path;
        W import;
    };
    // Several words must meet in the file name. 运动员注册名单卡号制证 fits both the registration and the
    // card numbers and goes to the card numbers, which are tried first. 集训名单 gives None here; the
    // team box has its own rule for it.
    const Case cases[] = {
        {"/d/2024制证卡号清单.xlsx", W::CardNumbers},
        {"/d/注册证卡号.xls", W::CardNumbers},
        {"/d/全国注册名单.xlsx", W::NationalRegistration},
        {"/d/骨龄检测结果表.xlsx", W::BoneAge},
        {"/d/骨龄结果名单.xls", W::BoneAge},
        {"/d/运动员注册名单.xlsx", W::AthleteRegistration},
        {"/d/运动员注册名单卡号制证.xlsx", W::CardNumbers},   // the table is tried in order
        {"/d/文化考试成绩表.xlsx", W::CultureResults},
        {"/d/文化测试体能名单.xlsx", W::CultureResults},      // culture before fitness
        {"/d/体能测试清单.xlsx", W::FitnessResults},
        {"/d/素质测试表.xls", W::FitnessResults},
        {"/d/运动员注册名单/骨龄.xlsx", W::None},               // words of a folder do not count
        {"/d/全国注册名单/名单.xlsx", W::None},
        {"/d/集训名单.xlsx", W::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFrmAthlete::ChooseWorkbookImport(QString::fromUtf8(c.path)), c.import) << c.path;

    // A kind of 0 means nothing usable, 1 a workbook and 2 pictures; the flag says whether the
    // drop box takes pictures.
    struct Kind {
        QStringList paths;
        bool pictures;
        int kind;
    };
    // Extensions count in either case. A workbook wins over a picture even when it comes second,
    // and a.doc is passed over while the picture beside it still makes the drop kind 2. The same
    // a.png gives 0 where pictures are not taken.
    for (const Kind& k : {Kind{{"a.JPG"}, true, 2}, Kind{{"a.png"}, false, 0}, Kind{{"a.xls"}, false, 1},
                          Kind{{"a.jpg", "b.XLSX"}, true, 1}, Kind{{"a.txt"}, true, 0}, Kind{{"a.doc", "b.png"}, true, 2}})
        EXPECT_EQ(TFrmAthlete::DroppedKind(k.paths, k.pictures), k.kind) << k.paths.join(",").toStdString();
}

// The pasted rows registered on the demo register: a row without a number
// keeps the birth date and gender it gives, a row with one is stored with
// those its number holds.
class AthleteImportDemoTest : public AthleteDemoFixture {};

TEST_F(AthleteImportDemoTest, RegisteredRowsHoldTheirBirthDateAndGender)
{
    open(22, 11, 3, true);
    doubleClickCommandRow();
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabAthleteImport);
    page->cmbUnit->setCurrentIndex(page->cmbUnit->findText(u8("示范县体育局")));
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    // findText gives -1 for a missing entry; stopping here keeps a changed demo register from
    // looking like an import failure.
    ASSERT_GE(page->cmbUnit->currentIndex(), 0);
    ASSERT_GE(page->cmbSport->currentIndex(), 0);
    // Clicks toggle, so the list names the boxes to change, not the boxes wanted. The second call
    // unticks gender and birth date, and the columns become name, coach, number and school time,
    // the order of the 钱二 row.
    auto import = [&](std::initializer_list<const char*> boxes, const char* rows) {
        for (const char* box : boxes)
            clickTick(box);
        auto* text = page->edtAthleteInfo;
        text->setPlainText(text->toPlainText().section('\n', 0, 0) + "\n" + u8(rows));
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(page->btnImportAthleteInfo);
    };
    import({"chkInfoName", "chkGender", "chkBirthDay", "chkCoach"}, "赵一\t女\t2010-03-04\t李卫东");
    // The two boxes given up, the number takes their place.
    import({"chkGender", "chkBirthDay", "chkInfoIDCard", "chkSchoolTime"},
           "钱二\t王永刚\t320102201205050073\t2019-09");
    // Only the two confirmations: no row failed.
    EXPECT_EQ(DialogService::ShownTexts().size(), 2) << DialogService::ShownTexts().join('|').toStdString();
    struct Case {
        const char* name;
        const char* gender;
        const char* birth;
    };
    // 320102201205050073 holds the birth date 20120505 in digits 7 to 14. Its 17th digit is 7, and
    // odd stands for male, so 男 and 2012-05-05 are stored though the row gave neither.
    for (const Case& c : {Case{"赵一", "女", "2010-03-04"}, Case{"钱二", "男", "2012-05-05"}}) {
        const auto stored = devserver::demoQuery(
            database, "select fXB, fCSLY from tbAthlete_Info where OrgID = 'DEMO01' and fXM = ?1", {c.name});
        // One record and no more: a row registered twice fails as surely as one not stored.
        ASSERT_EQ(stored.size(), 1u) << c.name;
        EXPECT_EQ(stored[0].at("fXB"), c.gender) << c.name;
        EXPECT_EQ(stored[0].at("fCSLY"), c.birth) << c.name;
    }
}

class AthleteDropTest : public AthleteImportTest {
protected:
    void SetUp() override
    {
        AthleteImportTest::SetUp();
        // On Linux the user's trash lies under this folder. Pointing it into a temporary one keeps
        // the uploaded test pictures out of the real trash.
        qputenv("XDG_DATA_HOME", QDir(home.path()).filePath("data").toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("XDG_DATA_HOME");
        AthleteImportTest::TearDown();
    }

    // Writes the same few bytes whatever the name, so a file called .xlsx is no workbook; the
    // workbook test counts on the open error this causes. The file is closed when f goes out of
    // scope, before the path is dropped.
    QString file(const QString& name)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xD8picture");
        return path;
    }

    // A drop as the desktop gives it.
    void drop(QWidget* box, const QStringList& paths) { filedrag::DragFiles(box, paths); }

    QTemporaryDir folder, home;
};

TEST_F(AthleteDropTest, PhotosAreUploadedAndOnlyAcceptedOnesGoToTheTrash)
{
    const QString a = file("张三.jpg"), b = file("李四.PNG"), c = file("王五.jpg");
    // Replies are used in the order of the uploads, so the refusal in the middle belongs to
    // 李四.PNG. The third upload shows that a refusal does not end the run.
    server().answerOnce(Role::Org, "Interface_Photo_Function", replyRows("[]"));
    server().answerOnce(Role::Org, "Interface_Photo_Function", Reply::error(-3, "查无此人/../x"));
    server().answerOnce(Role::Org, "Interface_Photo_Function", replyRows("[]"));
    drop(page->dtResultDoc2, {a, b, c});
    EXPECT_EQ(page->DroppedFileKind, 2);
    const auto uploads = server().requests("Interface_Photo_Function");
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[1].value("filename"), "李四.PNG");
    EXPECT_EQ(uploads[0].value("stafftype"), "21");
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));  // refused: kept under its own name
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_EQ(page->lbTarget1_Title->text(), u8("2-王五.jpg"));
    // The server's message has slashes and dots in it. It is shown as it came, and the refused
    // file has not moved.
    EXPECT_TRUE(DialogService::ShownTexts().contains(b + u8("-查无此人/../x")));
}

TEST_F(AthleteDropTest, WorkbooksGoToTheirImportOneAtATime)
{
    const QString photo = file("a.jpg"), book = file(u8("全国注册名单.xlsx")), other = file(u8("名单.xlsx"));
    DialogService::ClearShownTexts();
    drop(page->dtResultDoc2, {photo, book});  // a workbook among several: refused whatever comes first
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("只能拖入单一文件！")});
    // The refusal covers the whole drop: the picture beside the workbook is not uploaded either,
    // and stays on disk for the last drop of this test.
    EXPECT_TRUE(server().requests("Interface_Photo_Function").empty());

    DialogService::ClearShownTexts();
    drop(page->dtResultDoc2, {book});
    // The name holds 全国注册名单, so it passes the choice by name; the error that follows comes from
    // opening the file, not from an unknown name.
    EXPECT_EQ(page->DroppedFileKind, 1);
    // The national registration import is reached: it cannot open a file that is no workbook.
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts().first().startsWith(u8("打开Excel文件出错!\r")))
        << DialogService::ShownTexts().first().toStdString();
    DialogService::ClearShownTexts();
    drop(page->dtResultDoc2, {other});
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("暂不支持该文件导入！")});

    // The team box, on the button panel of the team list, takes
    // training-camp lists only.
    open(22, 11, 35, true);
    ASSERT_TRUE(page->DropTarget2->isVisible());
    DialogService::ClearShownTexts();
    drop(page->DropTarget2, {other});
    // The same file that brought a message at the first box is passed over in silence here.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // A training-camp list goes to the registration import, which cannot
    // open a file that is no workbook.
    drop(page->DropTarget2, {file(u8("集训名单.xls"))});
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts().first().startsWith(u8("打开Excel文件出错!\r")))
        << DialogService::ShownTexts().first().toStdString();
    EXPECT_TRUE(titled("athletereg").empty());
    // The picture the first box would upload gives kind 0 here, as the team box takes no pictures.
    drop(page->DropTarget2, {photo});
    EXPECT_EQ(page->DroppedFileKind, 0);
}
