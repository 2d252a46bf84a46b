// The card-production tables and photo folders against the stand-in with the
// demo data and a few persons of each group: the folders, the judge game, the
// table's photo names against the files written, and the photo export's
// failures and end message.
#include "EntryTestSupport.h"
#include "ReportRecorderTest.h"

#include "LocalClock.h"
#include "ShellOpen.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTimer>

using devserver::Reply;
using devserver::Role;

namespace {

// Columns and rows the groups need beyond the demo seeds; a column another
// seed adds already is left as it is.
const char* const kCardsFixture[] = {
    "alter table Info_Staff add column Unit text",
    "alter table Info_Staff add column IDCard text",
    "alter table Info_Staff add column Gender text",
    "alter table Entry_Game_Judge add column JudgeGameID integer",
    "alter table Entry_Game_Judge add column Status integer",
    "alter table Entry_Game_Judge add column ApproveStatus integer",
    "alter table Entry_Game_Judge add column SportEnroll text",
    "alter table Info_Games_Judge add column FromGameID integer",
    "alter table Entry_Game_AthleteInfo add column BirthDay text",
    "create table if not exists Info_Judge_Sports (OrgID text, StaffID text, Sport text)",
    // The demo athletes' delegation of their first entry.
    "update Entry_Game_AthleteInfo set DelegationID = (select b.DelegationID from Entry_Game_Event_Athletes b"
    " where b.OrgID = Entry_Game_AthleteInfo.OrgID and b.GameID = Entry_Game_AthleteInfo.GameID"
    " and b.AthleteID = Entry_Game_AthleteInfo.AthleteID order by b.EntryID limit 1)"
    " where OrgID = 'DEMO01' and GameID = 1 and coalesce(DelegationID, '') = ''",
    "insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, IDCard, Gender) values"
    " ('DEMO01', 'C101', '许志华', 23, '示范市第一中学', '110101198001011111', '男'),"
    " ('DEMO01', 'C102', '何医生', 23, null, '110101198101021111', '男'),"
    " ('DEMO01', 'C103', '唐干事', 23, '示范市第二中学', null, '女'),"
    " ('DEMO01', 'J101', '钟裁判', 27, '示范市第一中学', '110101197501031111', '男'),"
    " ('DEMO01', 'J102', '韩裁判', 27, '示范市第二中学', null, 'F')",
    // C102 has no unit in the register; C104 is outside the delegation staff types.
    "insert into Entry_Game_Staff (OrgID, GameID, SportID, StaffID, DelegationID, StaffType, Name, Gender) values"
    " ('DEMO01', 1, 'TJ', 'C101', 'D01', 2, '许志华', '男'), ('DEMO01', 1, 'TJ', 'C102', 'D01', 3, '何医生', '男'),"
    " ('DEMO01', 1, 'TJ', 'C103', 'D01', 4, '唐干事', '女'),"
    " ('DEMO01', 1, 'XXXX', 'C101', 'D01', 11, '许志华', '男'), ('DEMO01', 1, 'XXXX', 'C103', 'D02', 16, '唐干事', '女'),"
    " ('DEMO01', 1, 'XXXX', 'J101', 'D01', 20, '钟裁判', '男')",
    // The officiating games of game 1 are the fixture's own.
    "update Info_Games_Judge set FromGameID = 0",
    "insert into Info_Games_Judge (OrgID, GameName, SportEnroll, FromGameID) values"
    " ('DEMO01', '游泳裁判选派', '游泳', 1),"
    " ('DEMO01', '示范市第一届运动会田径比赛', '田径', 1), ('DEMO01', '田径裁判预选', '田径', 1),"
    " ('DEMO01', '篮球裁判甲', '篮球', 1), ('DEMO01', '篮球裁判乙', '篮球', 1)",
    "insert into Entry_Game_Judge (OrgID, GameID, StaffID, JudgeGameID, Status, ApproveStatus, SportEnroll) select"
    " 'DEMO01', 1, s.StaffID, g.JudgeGameID, s.Status, s.Approve, '田径' from Info_Games_Judge g,"
    " (select 'J101' as StaffID, 6 as Status, 9 as Approve union all select 'J102', 4, 0) s"
    " where g.GameName = '示范市第一届运动会田径比赛' and g.FromGameID = 1",
    "insert into Info_Judge_Sports (OrgID, StaffID, Sport) values ('DEMO01', 'J101', '田径'), ('DEMO01', 'J102', '田径')",
    // Sport ZZ: one athlete per case of the photo export, in the order of their units.
    "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name) values"
    " ('DEMO01', 1, 'ZZ', 'Z1', 'z'), ('DEMO01', 1, 'ZZ', 'Z2', 'z'), ('DEMO01', 1, 'ZZ', 'Z3', 'z'),"
    " ('DEMO01', 1, 'ZZ', 'Z4', 'z'), ('DEMO01', 1, 'ZZ', 'Z5', 'z'), ('DEMO01', 1, 'ZZ', 'Z6', 'z'),"
    " ('DEMO01', 1, 'ZZ', 'Z7', 'z'), ('DEMO01', 1, 'ZZ', 'Z8', 'z')",
    "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID) select"
    " OrgID, GameID, SportID, 'ZZ01', AthleteID, AthleteID from Entry_Game_AthleteInfo where SportID = 'ZZ'",
    "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fSFZ) values"
    " ('DEMO01', 'Z1', '甲', '男', 'U1', '体操', '110101200801011111'),"
    " ('DEMO01', 'Z2', '乙', '男', 'U2', '体操', '110101200801021111'),"
    " ('DEMO01', 'Z3', '丙', '男', 'U3', '体操', '110101200801031111'),"
    " ('DEMO01', 'Z4', '丁', '男', 'U4', '体操', '110101200801041111'),"
    " ('DEMO01', 'Z5', '戊/己', '男', 'U5', '体操', '110101200801051111'),"
    " ('DEMO01', 'Z6', '丁', '男', 'U4', '体操', '110101200801041111'),"
    " ('DEMO01', 'Z7', null, '男', 'U7', '体操', '110101200801071111'),"
    " ('DEMO01', 'Z8', '辛', '男', 'U8', '体操', '110101200801081111')",
    // Organisation 570: named by age group, gender, birth month and registration number.
    "insert into Entry_Game_AthleteInfo (OrgID, GameID, SportID, AthleteID, Name, GroupID, BirthDay, EnrollID) values"
    " ('570', 1, 'TJ', 'B001', '林一', 'G1', '2008-05-01', null), ('570', 1, 'TJ', 'B002', '林二', 'G1', null, 'R77')",
    "insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID) values"
    " ('570', 1, 'TJ', 'E1', 'N1', 'B001'), ('570', 1, 'TJ', 'E1', 'N2', 'B002')",
    "insert into Info_Game_Sport_Groups (OrgID, GameID, SportID, GroupID, GroupName) values ('570', 1, 'TJ', 'G1', '甲组')",
    "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, fSFZ) values"
    " ('570', 'B001', '林一', '男', '某校', '田径', ''), ('570', 'B002', '林二', '女', '某校', '田径', '')",
};

// Pictures are kept as base64 text, so this decodes the one row for the key into raw bytes. An
// unknown key gives an empty array rather than a failure, which is why a caller comparing files
// with it should check first that it isn't empty.
QByteArray cardsSeedPicture(const std::string& database, const std::string& key)
{
    const auto rows = devserver::demoQuery(database, "select Picture from Demo_Media_Pictures where PictureKey = ?1", {key});
    return rows.empty() ? QByteArray() : QByteArray::fromBase64(QByteArray::fromStdString(rows.front().at("Picture")));
}

// Builds a result of one row with the single column photo. The export test passes "0" here, and
// the person who gets that answer ends up in the end message's line of persons without a photo.
Reply cardsPhotoReply(const std::string& photo)
{
    JsonValue row = JsonValue::object();
    row.add("photo", JsonValue::string(photo));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return Reply::rows(std::move(rows), 8);
}

// A menu item chosen as the user chooses it: the page's item by its name.
void cardsChoose(TFrmEntry& page, const char* item)
{
    // The lookup goes by Qt object name, so renaming an action on the page breaks it at run time
    // and not at compile time. trigger() runs the connected handler before it returns, so the
    // checks can follow directly.
    auto* action = page.findChild<QAction*>(QString::fromLatin1(item));
    // The assertion leaves only this helper when the item is missing; the calling test goes on and
    // fails at its own checks as well.
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

}  // namespace

// Each test starts on game 1 and sport TJ, with the clock fixed at 3 June 2024 and a Documents
// folder of its own. Report calls go to the recorder and opened folders to ShellOpen's list, so a
// test chooses a menu item and then reads what was recorded, what was shown and what lies on disk.
class CardsTest : public ReportRecorderTest<EntryTest> {
protected:
    void configure(devserver::Config& config) override
    {
        // The base class comes first because the statements below alter and fill tables that they
        // don't create themselves.
        EntryTest::configure(config);
        // The statements run in array order, and later ones build on earlier ones: the rows of
        // Entry_Game_Judge, for example, select the JudgeGameID of an officiating game inserted
        // just before them. The results are not looked at here.
        for (const char* sql : kCardsFixture)
            devserver::demoQuery(database, sql, {}, true);
        // Photos of the fixture's persons (Z1 to Z3 get scripted answers).
        const std::string athlete = QByteArray(cardsSeedPicture(database, "athlete/A0001/0").toBase64()).toStdString();
        // Encoded again after the decoding, because the Picture column holds base64 text.
        const std::string staff = QByteArray(cardsSeedPicture(database, "staff/S0201/20").toBase64()).toStdString();
        // The key reads kind, person, photo type. Z5 and Z7 get no picture because the export
        // never asks for theirs: Z5's name holds a slash and Z7 has no name. Z6 has the same unit,
        // name and identity number as Z4, so both lead to one file name.
        for (const char* key : {"athlete/Z4/0", "athlete/Z6/0", "athlete/Z8/0", "athlete/B001/0", "athlete/B002/0"})
            devserver::demoQuery(database, "insert or replace into Demo_Media_Pictures values (?1, ?2)", {key, athlete},
                                 true);
        // Z4 has a second picture here under type 11, taken from the staff seed, so a test can
        // tell by a file's content which of the two types was fetched. C102 is left out, since the
        // tables list no photo name for a person without a unit.
        for (const char* key : {"athlete/Z4/11", "staff/C101/20", "staff/C103/20", "staff/J101/20", "staff/J102/20"})
            devserver::demoQuery(database, "insert or replace into Demo_Media_Pictures values (?1, ?2)", {key, staff},
                                 true);
    }

    void SetUp() override
    {
        // The base class's set-up has to come first, as the lines below write to DM and the page.
        ReportRecorderTest::SetUp();
        // ShellOpen keeps its state in static members that outlive a test. The list is emptied so
        // that a check such as "one folder opened" counts this test's alone.
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        documents = filePath("Documents");
        // Only the path is set; the folder itself is not created. The guard test relies on this
        // when it checks that a refused command leaves no Documents folder behind.
        DM->DocumentsFolder = documents;
        LocalClock::SetFixed(QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        // The fields are set directly, without a selection on the page, and they serve different
        // ends: the two names go into folders and titles, CurSportId into the SQL, and
        // CurSportEnroll into the search for the judge game. A test can therefore change one and
        // leave the others alone.
        page->CurGameId = 1;
        page->CurGameName = u8("示范市第一届运动会");
        page->CurSportId = "TJ";
        page->CurSportName = u8("田径");
        page->CurSportEnroll = u8("田径");
    }

    void TearDown() override
    {
        // The clock and the shell script are static as well, so without these two calls the fixed
        // date and the scripted opening would carry over into the next test of the program.
        LocalClock::UseRealClock();
        ShellOpen::UseScript(false);
        ReportRecorderTest::TearDown();
    }

    // Followed by a parenthesis, u8 is an ordinary function name and not the literal prefix. It
    // turns the UTF-8 bytes of the source into a QString for comparison with the page's texts.
    static QString u8(const char* text) { return QString::fromUtf8(text); }

    // The one call of that name since the last take.
    RecordedCall reportCall(const char* name)
    {
        // Taking the calls empties the recorder, so calls of other names are lost with it. A test
        // that needs two kinds of call from one command must use TakeReportCalls itself and search
        // the list.
        for (const RecordedCall& call : TakeReportCalls(*recorder))
            if (call.name == QLatin1String(name))
                return call;
        // No match gives a call with an empty name and no arguments. Tests check the argument
        // count before they index, or compare the whole list, so a missing call shows as a failed
        // check.
        return {};
    }

    // The table's SQL run on the stand-in: its photo names, empty ones left out.
    QSet<QString> tablePhotoNames(const QString& sql)
    {
        QSet<QString> names;
        const JsonValue* rows = DM->QuerySql(QStringLiteral("PhotoFile"), sql);
        // An ASSERT can't be used in a function that returns a value, so the test goes on after a
        // failed query. That is why the loop below checks rows again; the result is then an empty
        // set.
        EXPECT_NE(rows, nullptr) << DM->CallErrorText().toStdString() << "\n" << sql.toStdString();
        for (int i = 0; rows && i < int(rows->size()); ++i)
            if (const QString name = TDM::ArrayText(rows, i, QStringLiteral("PhotoFile")); !name.isEmpty())
                names.insert(name);
        return names;
    }

    static QSet<QString> filesIn(const QString& folder)
    {
        // QDir::Files leaves subfolders out, so a folder that carries a photo's name is not
        // counted as a stored photo. A folder that doesn't exist gives an empty set.
        QSet<QString> names;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            names.insert(name);
        return names;
    }

    QString folderOf(std::initializer_list<const char*> levels) const
    {
        // Levels are joined from left to right below Documents, as in 参赛人员制证信息, then the game,
        // then the group. The path is only built, not created.
        QString path = documents;
        for (const char* level : levels)
            path = QDir(path).filePath(QString::fromUtf8(level));
        return path;
    }

    std::string shownLast() const
    {
        // For a run that shows a question before its end message. Nothing shown gives an empty
        // string instead of an access to the last item of an empty list.
        const QStringList texts = DialogService::ShownTexts();
        return texts.isEmpty() ? std::string() : texts.last().toStdString();
    }

    // The root of the card folders, set in SetUp under the test's own path. Tests may delete the
    // folder between cases, as the handlers create the levels they need.
    QString documents;
};

// ---- folders ------------------------------------------------------------------------

TEST_F(CardsTest, CardFoldersAreBareLevelsBelowTheDocumentsFolder)
{
    // An empty game name drops its level. In "../../外面" the six dots and slashes become six
    // underscores, which leaves one folder name, and ".." becomes "__". The sport ".." gives three
    // underscores after 工作人员: the separator and the two replaced dots.
    struct Case {
        const char* game;
        const char* sport;
        const char* expected;  // below the Documents folder
    } cases[] = {
        {"2024年全市运动会", "田径", "参赛人员制证信息/2024年全市运动会/工作人员_田径"},
        {"", "田径", "参赛人员制证信息/工作人员_田径"},
        {"../../外面", "田/径", "参赛人员制证信息/______外面/工作人员_田_径"},
        {"..", "..", "参赛人员制证信息/__/工作人员___"},
    };
    for (const Case& c : cases) {
        page->CurGameName = u8(c.game);
        page->CurSportName = u8(c.sport);
        cardsChoose(*page, "mCardInfo_Staff");
        const QString expected = QDir(documents).filePath(u8(c.expected));
        const RecordedCall saved = reportCall("ReportSaveToExcelDir");
        // Must stop the test here, because a command that recorded no save has no args[0] to read.
        ASSERT_EQ(saved.args.size(), 1) << c.expected;
        EXPECT_EQ(saved.args[0], expected) << c.expected;
        EXPECT_TRUE(QFileInfo(expected).isDir()) << c.expected;
        ASSERT_FALSE(ShellOpen::OpenedUrls().isEmpty());
        EXPECT_EQ(ShellOpen::OpenedUrls().last().toLocalFile(), expected);
    }
    // Nothing was made outside the root folder.
    EXPECT_EQ(QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u8("参赛人员制证信息")});
}

TEST_F(CardsTest, MessagingAccountFoldersAreNamedByTheLocalDate)
{
    cardsChoose(*page, "mCardInfo_Wechat");
    EXPECT_EQ(reportCall("ReportSaveToExcelDir").args,
              QStringList{folderOf({"参赛人员制证信息", "示范市第一届运动会", "公众号登记", "2024-06-03"})});
    // Five minutes past midnight separates the local date from the UTC date: at UTC+8 it is still
    // 3 June in UTC, while the folder has to carry 2024-06-04.
    LocalClock::SetFixed(QDateTime(QDate(2024, 6, 4), QTime(0, 5)));
    cardsChoose(*page, "mCardInfo_Wechat");
    EXPECT_EQ(reportCall("ReportSaveToExcelDir").args,
              QStringList{folderOf({"参赛人员制证信息", "示范市第一届运动会", "公众号登记", "2024-06-04"})});
}

TEST_F(CardsTest, AFileWhereAFolderShouldBeStopsTheExport)
{
    // The level at which a file stands in the way decides the message. The messaging account's
    // photos show two steps: blocked at 公众号登记 they report the photo folder, blocked at the dated
    // level below it the export folder. The initializer_list members only refer to arrays that
    // live as long as cases, so the rows should not be moved into something that outlives it.
    struct Case {
        const char* handler;
        std::initializer_list<const char*> blocked;  // made a file
        const char* message;
    } cases[] = {
        {"mCardInfo_Athlete", {"参赛人员制证信息"}, "建立导出文件存储目录失败！"},
        {"mPhoto_Athelte", {"参赛人员制证信息", "示范市第一届运动会", "运动员_田径"}, "建立照片存储目录失败！"},
        {"mPhoto_Wechat", {"参赛人员制证信息", "示范市第一届运动会", "公众号登记"}, "建立照片存储目录失败！"},
        {"mPhoto_Wechat",
         {"参赛人员制证信息", "示范市第一届运动会", "公众号登记", "2024-06-03"},
         "建立导出文件存储目录失败！"},
    };
    for (const Case& c : cases) {
        // The previous case left a file where this one may need a folder. The first case, for
        // example, leaves a file named 参赛人员制证信息, and mkpath could not create the second case's
        // levels below it.
        QDir(documents).removeRecursively();
        const QString blocked = folderOf(c.blocked);
        // Only the parent levels are made as folders; the last level is then written as a plain
        // file, so that creating a folder of that name fails.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(blocked).path()));
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
        file.close();
        DialogService::ClearShownTexts();
        server().clearRequests();
        cardsChoose(*page, c.handler);
        EXPECT_EQ(shown(), c.message) << c.message;
        // No report call and no SQL request: the folder is created before the table is built or
        // any person is read, so a failure here costs no query and shows no half-finished export.
        EXPECT_TRUE(TakeReportCalls(*recorder).empty());
        EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
        EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    }
}

// ---- guards and the judge game --------------------------------------------------------

TEST_F(CardsTest, GuardsEndTheHandlersSilently)
{
    const char* const managersOnly = "公众号登记人员的制证信息仅限赛事管理员导出！";
    // Each row spoils one condition. An empty sport id ends the first four silently. For the
    // messaging account, role 22 with power 8 and role 20 with power 9 are both refused, so
    // neither the role nor the power is enough alone. The last two rows have no usable judge game,
    // with 0 and with -1.
    struct Case {
        const char* handler;
        const char* sport;
        int role;
        int power;
        int judgeGame;
        const char* message;  // empty: nothing is said
    } cases[] = {
        {"mCardInfo_Athlete", "", 22, 9, 0, ""},
        {"mPhoto_Staff", "", 22, 9, 0, ""},
        {"mCardInfo_Judge", "", 22, 9, 0, ""},
        {"mCardInfo_Position", "", 22, 9, 0, ""},
        // The menu shows the messaging account's items to every role: the
        // others are told they are the manager's.
        {"mCardInfo_Wechat", "TJ", 22, 8, 0, managersOnly},
        {"mPhoto_Wechat", "TJ", 20, 9, 0, managersOnly},
        {"mCardJudgeInfo", "TJ", 22, 9, 0, ""},
        {"mCardJudgePhoto", "TJ", 22, 9, -1, ""},
    };
    for (const Case& c : cases) {
        DialogService::ClearShownTexts();
        page->CurSportId = QString::fromUtf8(c.sport);
        DM->Login.userflag = c.role;
        DM->Login.userpower = c.power;
        page->JudgeGameId = c.judgeGame;
        cardsChoose(*page, c.handler);
        // Joining covers both kinds of row: with no dialog the result is empty, and a second
        // dialog would add a separator and its text, so an expected message also has to be the
        // only one.
        EXPECT_EQ(DialogService::ShownTexts().join('|'), QString::fromUtf8(c.message)) << c.handler;
        EXPECT_TRUE(TakeReportCalls(*recorder).empty());
        // Nothing created the Documents folder before, so its absence shows that the guards come
        // ahead of any folder creation.
        EXPECT_FALSE(QDir(documents).exists());
    }
}

TEST_F(CardsTest, JudgeGameIsResolvedFromTheGameAndSport)
{
    // The fixture inserts the officiating games without an id, so the test reads back the one the
    // database assigned. The name has to exist in the fixture, since front() needs at least one
    // row.
    const auto id = [this](const char* name) {
        return devserver::demoQuery(database,
                                    "select JudgeGameID from Info_Games_Judge where GameName = ?1 and FromGameID = 1",
                                    {name})
            .front()
            .at("JudgeGameID");
    };
    // The number of officiating games for the sport decides. 无此项 has none. 游泳 has one, which is
    // taken although its name doesn't contain the game's. 田径 has two, and the one whose name
    // begins with the page's game name is taken. 篮球 has two with neither named so, which gives the
    // second message.
    struct Case {
        const char* enroll;
        const char* message;  // empty: the judge game named
        const char* judgeGame;
    } cases[] = {
        {"无此项", "未找到匹配的裁判执裁推荐或指派数据！", ""},
        {"篮球", "未找到匹配的裁判执裁赛事！", ""},
        {"游泳", "", "游泳裁判选派"},
        {"田径", "", "示范市第一届运动会田径比赛"},
    };
    for (const Case& c : cases) {
        DialogService::ClearShownTexts();
        page->CurSportEnroll = u8(c.enroll);
        cardsChoose(*page, "mCardInfo_Judge");
        // Taken before the branch, so the recorder is empty again for the next case whichever way
        // this one ends.
        const RecordedCall table = reportCall("StandardCommonTable");
        if (*c.message) {
            EXPECT_EQ(shown(), c.message) << c.enroll;
            EXPECT_TRUE(table.name.isEmpty());
            // Holds only while the refused cases stand before the successful ones: a found judge
            // game creates this folder, and nothing removes it between cases.
            EXPECT_FALSE(QDir(folderOf({"推荐裁判员制证信息"})).exists());
            continue;
        }
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << shown();
        ASSERT_EQ(table.args.size(), 11) << c.enroll;
        EXPECT_TRUE(table.args[0].contains(QStringLiteral("a.JudgeGameID=") + QString::fromStdString(id(c.judgeGame))));
        EXPECT_EQ(table.args[5], u8(c.judgeGame) + u8("推荐裁判员制证信息表"));
        EXPECT_TRUE(QFileInfo(folderOf({"推荐裁判员制证信息"}) + "/" + u8(c.judgeGame)).isDir());
    }
}

// ---- tables ----------------------------------------------------------------------------

TEST_F(CardsTest, AthleteTableGoesToTheReportWindowAndItsCardFolder)
{
    // These three settings shape the expected table: role 20 brings the unit 示范市第一中学 into the
    // title and into the SQL's condition on the delegations.
    page->TraditionalSchool = true;
    DM->Login.userflag = 20;
    DM->Login.unit = u8("示范市第一中学");
    cardsChoose(*page, "mCardInfo_Athlete");
    // Both the table and the save are needed from one command, so the whole list is taken;
    // reportCall would return one of them and drop the other.
    const auto calls = TakeReportCalls(*recorder);
    const auto table = std::find_if(calls.begin(), calls.end(), [](const RecordedCall& c) {
        return c.name == QLatin1String("StandardCommonTable");
    });
    ASSERT_NE(table, calls.end());
    const QStringList& a = table->args;
    ASSERT_EQ(a.size(), 11);
    // The fields, headings and widths are three semicolon lists matched by position, eleven
    // entries each: PhotoFile, the last field, goes with 照片文件名 and 200C. A new column needs an
    // entry at the same place in all three.
    EXPECT_EQ(a[1], "DelegationName;Name;Gender;GroupName;SchoolGrade;Bone;EnrollID;IDCardNo;Height;Weight;PhotoFile");
    EXPECT_EQ(a[2], u8("代表单位;姓名;性别;参赛组别;学籍年级;参赛年龄;注册号;身份证号;身高;体重;照片文件名"));
    EXPECT_EQ(a[3], "60KC;60C;32C;60C;80C;60C;80C;120C;40C;40C;200C");
    EXPECT_EQ(a[5], u8("示范市第一届运动会示范市第一中学报名运动员制证信息名单"));
    EXPECT_EQ(a[6], u8("项目：田径"));
    EXPECT_EQ((QStringList{a[4], a[7], a[8], a[9], a[10]}), (QStringList{"", "", "0", "1", "40"}));
    EXPECT_TRUE(a[0].contains("h.fZJZCH as EnrollID"));
    EXPECT_TRUE(a[0].contains(u8(" and e.DelegationEnroll='示范市第一中学' ")));
    EXPECT_TRUE(a[0].endsWith(" order by e.ShowOrder,b.DelegationID,a.Name"));
    // The save follows the table, into the group folder, which is then opened.
    const QString folder = folderOf({"参赛人员制证信息", "示范市第一届运动会", "运动员_田径"});
    // The last call has to be the save, because it stores the table that the earlier call built.
    ASSERT_EQ(std::prev(calls.end())->name, "ReportSaveToExcelDir");
    EXPECT_EQ(std::prev(calls.end())->args, QStringList{folder});
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
    // An athlete entered in two events is listed once; only the unit's delegations.
    const JsonValue* rows = DM->QuerySql(QStringLiteral("Name;EnrollID"), a[0]);
    ASSERT_NE(rows, nullptr) << DM->CallErrorText().toStdString();
    QStringList names;
    for (int i = 0; i < int(rows->size()); ++i)
        names << TDM::ArrayText(rows, i, QStringLiteral("Name"));
    EXPECT_EQ(names.count(u8("陈一鸣")), 1);
    EXPECT_FALSE(names.contains(u8("赵天宇")));  // D03 is registered under another unit
}

TEST_F(CardsTest, QuotesInSessionAndPageValuesAreDoubled)
{
    // Role 24 with a unit puts the unit into the SQL, so this one statement carries a quote from
    // the session and another from the page.
    DM->Login.userflag = 24;
    DM->Login.unit = u8("O'Brien体校");
    page->CurSportId = "T'J";
    cardsChoose(*page, "mCardInfo_Staff");
    const RecordedCall table = reportCall("StandardCommonTable");
    ASSERT_EQ(table.args.size(), 11);
    EXPECT_TRUE(table.args[0].contains("a.SportID='T''J'"));
    EXPECT_TRUE(table.args[0].contains(u8("e.DelegationEnroll='O''Brien体校'")));
    // Running the statement shows that the doubled quotes parse. Left single, the literal 'T'J'
    // would end after T and the rest would be a syntax error. Which rows come back is not checked.
    EXPECT_NE(DM->QuerySql(QStringLiteral("PhotoFile"), table.args[0]), nullptr) << DM->CallErrorText().toStdString();
}

// Each group: the names its table lists are the files its photo folder holds,
// or the persons the end message names as without a photo.
TEST_F(CardsTest, TableAndPhotoFolderNameTheSamePhotos)
{
    // File names consist of unit, sport or 团部, name and birth date, the date being the eight
    // digits after the first six of the identity number: 110101198001011111 gives 19800101.
    // Without a number it is 00000000. The messaging account uses its own pattern, where a missing
    // date leaves nothing after the last underscore. Rows without a role and unit get the
    // defaults.
    struct Case {
        const char* group;
        const char* table;
        const char* photos;
        std::initializer_list<const char*> folder;
        std::initializer_list<const char*> mustList;
        const char* pictureKey;  // the picture every written file holds
        int role = 22;
        const char* unit = "示范市体育局";
    } cases[] = {
        {"athletes", "mCardInfo_Athlete", "mPhoto_Athelte",
         {"参赛人员制证信息", "示范市第一届运动会", "运动员_田径"},
         {"示范市体育运动学校_田径_吴思琪_00000000.Jpg", "示范市第一中学_田径_陈一鸣_20080502.Jpg"},
         "athlete/A0001/0"},
        {"sport staff", "mCardInfo_Staff", "mPhoto_Staff",
         {"参赛人员制证信息", "示范市第一届运动会", "工作人员_田径"},
         {"示范市第一中学_田径_许志华_19800101.Jpg", "示范市第二中学_田径_唐干事_00000000.Jpg"},
         "staff/S0201/20"},
        {"delegation", "mCardInfo_Delegation", "mPhoto_Delegation",
         {"参赛人员制证信息", "示范市第一届运动会", "代表团成员"},
         {"示范市第一中学_团部_许志华_19800101.Jpg", "示范市第二中学_团部_唐干事_00000000.Jpg"},
         "staff/S0201/20"},
        {"judges", "mCardInfo_Judge", "mPhoto_Judge",
         {"推荐裁判员制证信息", "示范市第一届运动会田径比赛"},
         {"示范市第一中学_田径_钟裁判_19750103.Jpg", "示范市第二中学_田径_韩裁判_00000000.Jpg"},
         "staff/S0201/20"},
        // A competing unit: the staff of its delegations, whatever their own unit.
        {"sport staff of a unit", "mCardInfo_Staff", "mPhoto_Staff",
         {"参赛人员制证信息", "示范市第一届运动会", "工作人员_田径"},
         {"示范市第一中学_田径_许志华_19800101.Jpg", "示范市第二中学_田径_唐干事_00000000.Jpg"},
         "staff/S0201/20", 24, "示范市第一中学"},
        // A sports school: only the judges of its own unit.
        {"judges of a unit", "mCardInfo_Judge", "mPhoto_Judge",
         {"推荐裁判员制证信息", "示范市第一届运动会田径比赛"},
         {"示范市第一中学_田径_钟裁判_19750103.Jpg"},
         "staff/S0201/20", 30, "示范市第一中学"},
        {"messaging account", "mCardInfo_Wechat", "mPhoto_Wechat",
         {"参赛人员制证信息", "示范市第一届运动会", "公众号登记", "2024-06-03"},
         {"10023_教练_示范市第一中学_冯志远_19900101.Jpg", "10025_志愿者_示范大学_沈晓_.Jpg"},
         "staff/S0201/20"},
    };
    for (const Case& c : cases) {
        // Two groups run twice with different roles and write to the same folder. Files left by
        // the wider role would otherwise count as stored for the narrower one and make the sets
        // differ.
        QDir(documents).removeRecursively();
        DialogService::ClearShownTexts();
        DM->Login.userflag = c.role;
        DM->Login.unit = u8(c.unit);
        cardsChoose(*page, c.table);
        const RecordedCall table = reportCall("StandardCommonTable");
        ASSERT_EQ(table.args.size(), 11) << c.group;
        EXPECT_TRUE(table.args[2].endsWith(u8("照片文件名"))) << c.group;
        // The expected set comes from the table's own SQL, not from a fixed list, so any
        // disagreement between the table's naming and the export's shows up; mustList only makes
        // sure that certain persons are in it.
        const QSet<QString> listed = tablePhotoNames(table.args[0]);
        for (const char* name : c.mustList)
            EXPECT_TRUE(listed.contains(u8(name))) << c.group << ": " << name;
        for (const QString& name : listed)
            EXPECT_FALSE(name.contains(u8("何医生"))) << c.group;  // no unit: no name

        cardsChoose(*page, c.photos);
        const QString folder = folderOf(c.folder);
        QSet<QString> stored = filesIn(folder);
        // value(0) gives an empty text when nothing was shown, and the loop below then adds no
        // names.
        const QString message = DialogService::ShownTexts().value(0);
        // The label 没有照片： is five characters long, hence mid(5), and the names after it are
        // separated by 、. Only this line counts towards the set, so a name reported as failed,
        // invalid or repeated still makes the comparison below fail.
        for (const QString& line : message.split('\n'))
            if (line.startsWith(u8("没有照片：")))
                for (const QString& name : line.mid(5).split(u8("、")))
                    stored.insert(name);
        EXPECT_EQ(stored, listed) << c.group << "\n" << message.toStdString();
        const QByteArray picture = cardsSeedPicture(database, c.pictureKey);
        // Without this, a missing seed picture would give empty bytes and empty files would pass
        // the comparison.
        ASSERT_FALSE(picture.isEmpty());
        for (const QString& name : filesIn(folder)) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), picture) << c.group << ": " << name.toStdString();
        }
        EXPECT_EQ(ShellOpen::OpenedUrls().last().toLocalFile(), folder);
        EXPECT_FALSE(page->plDownloadPhotos->isVisible());
    }
}

// ---- the photo export --------------------------------------------------------------------

TEST_F(CardsTest, PhotoExportNamesWhatItCouldNotWrite)
{
    // Sport ZZ goes through one outcome per person, in unit order: Z1 has no photo, Z2 is refused,
    // Z3 gets no answer, Z4 is saved, Z5 has a slash in the name, Z6 repeats Z4's file name, Z7
    // has no name and Z8 cannot be written.
    page->CurSportId = "ZZ";
    page->CurSportName = u8("体操");
    const QString folder = folderOf({"参赛人员制证信息", "示范市第一届运动会", "运动员_体操"});
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(u8("U8_体操_辛_20080108.Jpg"))));  // a folder in the file's place
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", cardsPhotoReply("0"));
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", Reply::error(-8, "没有权限"));
    // The network layer sends a request again once when the connection closes.
    Reply dropped;
    dropped.drop = true;
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", dropped);
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", dropped);
    // No means don't stop, so the export goes on with Z4. One answer is enough, as the two dropped
    // replies belong to a single call.
    DialogService::PushAnswer(DialogService::No);
    // Clears the log of requests only; the answers queued above stay in place and are used by the
    // export.
    server().clearRequests();
    cardsChoose(*page, "mPhoto_Athelte");
    // The image still holds the last photo after the export, which shows that the panel displayed
    // one while it ran.
    const bool photoShown = !page->imgDownloadPhoto->pixmap().isNull();

    const QStringList texts = DialogService::ShownTexts();
    ASSERT_EQ(texts.size(), 2) << shown();
    EXPECT_EQ(texts[0], u8("服务器没有应答，是否停止导出照片？"));
    // Each outcome has its own line, and an outcome without persons has none, as the shorter
    // messages in the other tests show. Z7 appears nowhere because it has no file name to report.
    EXPECT_EQ(texts[1], u8("照片导出完成：已保存1张照片。\n"
                           "没有照片：U1_体操_甲_20080101.Jpg\n"
                           "取照片失败：U2_体操_乙_20080102.Jpg、U3_体操_丙_20080103.Jpg\n"
                           "文件名无效：U5_体操_戊/己_20080105.Jpg\n"
                           "文件名重复：U4_体操_丁_20080104.Jpg\n"
                           "文件写入失败：U8_体操_辛_20080108.Jpg"));
    EXPECT_EQ(filesIn(folder), QSet<QString>{u8("U4_体操_丁_20080104.Jpg")});
    QFile kept(QDir(folder).filePath(u8("U4_体操_丁_20080104.Jpg")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), cardsSeedPicture(database, "athlete/Z4/0"));
    // One call per person with a usable name, the standard game photo each time.
    QStringList asked;
    for (const auto& r : server().requests("Interface_Athlete_Info_Function")) {
        EXPECT_EQ(r.value("functitle"), "gamephoto");
        EXPECT_EQ(r.value("phototype"), "0");
        asked << QString::fromStdString(r.value("athleteid"));
    }
    // Z3 may appear twice, since a request is sent again after a dropped connection. Removing
    // duplicates keeps the first of each, so the order still counts. Z5, Z6 and Z7 are absent
    // because their names are judged before any call; Z8 is asked for, as its trouble shows only
    // when the file is written.
    asked.removeDuplicates();
    EXPECT_EQ(asked, (QStringList{"Z1", "Z2", "Z3", "Z4", "Z8"}));
    EXPECT_TRUE(photoShown);
    // isHidden reads the panel's own state, whether or not the page itself is on the screen.
    EXPECT_TRUE(page->plDownloadPhotos->isHidden());
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
}

TEST_F(CardsTest, StoppingAtAnUnansweredCallEndsTheExport)
{
    page->CurSportId = "ZZ";
    page->CurSportName = u8("体操");
    Reply dropped;
    // Both dropped replies go to Z1, the first person, because the request is repeated once before
    // the question appears.
    dropped.drop = true;
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", dropped);
    server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", dropped);
    DialogService::PushAnswer(DialogService::Yes);
    server().clearRequests();
    cardsChoose(*page, "mPhoto_Athelte");
    // Yes ends the run at once, so no request may name Z2 or a later person. Z1 is still listed as
    // failed, and the end message still appears with a count of 0.
    for (const auto& r : server().requests("Interface_Athlete_Info_Function"))
        EXPECT_EQ(r.value("athleteid"), "Z1");
    EXPECT_EQ(shownLast(), u8("照片导出完成：已保存0张照片。\n取照片失败：U1_体操_甲_20080101.Jpg").toStdString());
}

TEST_F(CardsTest, PhotoNamesAndSaversFollowOrganisationAndGame)
{
    // Organisation 570 names its files by unit, group, gender, name, birth month and registration
    // number: 2008-05-01 becomes 2008-05, a missing date 0000-00 and a missing number 无注册号. With
    // the refresh setting the athletes' export asks for type 11, for which only Z4 has a picture.
    // The first file of each row must belong to the person in pictureKey.
    struct Case {
        const char* org;
        int refresh;
        const char* handler;
        const char* phototype;
        std::initializer_list<const char*> files;
        const char* pictureKey;
    } cases[] = {
        {"570", 0, "mPhoto_Athelte", "0",
         {"某校_甲组_男子_林一_2008-05_无注册号.Jpg", "某校_甲组_女子_林二_0000-00_R77.Jpg"}, "athlete/B001/0"},
        {"DEMO01", 1, "mPhoto_Athelte", "11", {"U4_体操_丁_20080104.Jpg"}, "athlete/Z4/11"},
        // The exam-site export ignores the refreshed-photo setting.
        {"DEMO01", 1, "mCardInfo_Position", "0",
         {"U4_体操_丁_20080104.Jpg", "U8_体操_辛_20080108.Jpg"}, "athlete/Z4/0"},
    };
    for (const Case& c : cases) {
        // The last two cases write the same file name into the same folder but expect different
        // pictures, so a file left from one could hide a wrong choice in the other.
        QDir(documents).removeRecursively();
        DM->Login.orgid = c.org;
        page->GameNeedRefreshPhoto = c.refresh;
        // The refresh value also picks the sport in this test: 1 goes with ZZ and 0 with TJ.
        page->CurSportId = c.refresh ? "ZZ" : "TJ";
        page->CurSportName = c.refresh ? u8("体操") : u8("田径");
        server().clearRequests();
        DialogService::ClearShownTexts();
        cardsChoose(*page, c.handler);
        for (const auto& r : server().requests("Interface_Athlete_Info_Function"))
            EXPECT_EQ(r.value("phototype"), c.phototype) << c.org;
        const QString folder = folderOf({"参赛人员制证信息", "示范市第一届运动会", c.refresh ? "运动员_体操" : "运动员_田径"});
        QSet<QString> expected;
        for (const char* name : c.files)
            expected.insert(u8(name));
        QSet<QString> stored = filesIn(folder);
        // Only a subset is asked for: further persons may have photos in the folder without
        // failing the case.
        EXPECT_TRUE(stored.contains(expected)) << c.org << " " << shown();
        QFile file(QDir(folder).filePath(u8(*c.files.begin())));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.org;
        EXPECT_EQ(file.readAll(), cardsSeedPicture(database, c.pictureKey));
    }
}

// ---- the demo data ----------------------------------------------------------------------

// The demo's whole scenario: the card folders of the demo game fill with
// the demo photos, and the end message counts them.
class CardsDemoTest : public CardsTest {
protected:
    // Doesn't call CardsTest's version, so none of the fixture's extra persons or pictures are
    // added and the counts below are those of the demo data alone.
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }
};

TEST_F(CardsDemoTest, DemoPhotosFillTheCardFolders)
{
    page->resize(1380, 920);
    // A child widget counts as visible only when its window is shown, so the page has to be on the
    // screen for the panel check to mean anything.
    page->show();
    QRect panel;
    bool panelShown = false;
    // Looked at while the export runs, once a photo shows.
    QTimer watch;
    // The export runs inside cardsChoose, so the test's own lines can't look at the panel
    // meanwhile. The timer's slot can, as it is called whenever the export lets events through.
    QObject::connect(&watch, &QTimer::timeout, page.get(), [&] {
        // Waits for the first photo, and does nothing more once the panel has been seen. If the
        // panel isn't visible yet, the next tick tries again.
        if (panelShown || page->imgDownloadPhoto->pixmap().isNull())
            return;
        panelShown = page->plDownloadPhotos->isVisible();
        panel = page->plDownloadPhotos->geometry();
        // Setting CARDS_PANEL_SHOT to a file path saves a picture of the page with the panel;
        // without it nothing is written.
        if (const char* shot = std::getenv("CARDS_PANEL_SHOT"))
            page->grab().save(QString::fromLocal8Bit(shot));
    });
    // An interval of 0 fires on each pass of the event loop, so even a short export gets looked
    // at.
    watch.start(0);
    cardsChoose(*page, "mPhoto_Athelte");
    watch.stop();
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(panel.left(), 0);
    // A default QRect has a left edge of 0 and a width of 0, so it is the width that fails if the
    // panel was never measured.
    EXPECT_EQ(panel.width(), 210);
    const QString athletes = folderOf({"参赛人员制证信息", "示范市第一届运动会", "运动员_田径"});
    EXPECT_EQ(filesIn(athletes),
              (QSet<QString>{u8("示范市第一中学_田径_陈一鸣_20080502.Jpg"), u8("示范市第二中学_田径_刘子豪_20080315.Jpg"),
                             u8("示范市体育运动学校_田径_赵天宇_20070520.Jpg"), u8("示范市第一中学_田径_孙浩然_20081111.Jpg"),
                             u8("示范市体育运动学校_田径_吴思琪_00000000.Jpg")}));
    // Five saved and one without a photo account for the six athletes of the sport, and no other
    // line may appear.
    EXPECT_EQ(shown(), u8("照片导出完成：已保存5张照片。\n没有照片：示范市第二中学_田径_周雨桐_20090202.Jpg").toStdString());

    // Cleared so that the message checked next is the second export's and not the athletes'.
    DialogService::ClearShownTexts();
    cardsChoose(*page, "mPhoto_Wechat");
    EXPECT_EQ(filesIn(folderOf({"参赛人员制证信息", "示范市第一届运动会", "公众号登记", "2024-06-03"})).size(), 3);
    EXPECT_EQ(shown(), u8("照片导出完成：已保存3张照片。").toStdString());

    cardsChoose(*page, "mCardInfo_Staff");
    EXPECT_EQ(reportCall("ReportSaveToExcelDir").args,
              QStringList{folderOf({"参赛人员制证信息", "示范市第一届运动会", "工作人员_田径"})});
}
