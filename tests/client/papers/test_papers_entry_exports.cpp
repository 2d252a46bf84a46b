// The entry page's workbook, card and judge exports, from the window through the real report library.
#include "PaperWalkSupport.h"

#include "../PageTestSupport.h"
#include "ComboEdit.h"
#include "ItemListView.h"

#include <QGuiApplication>

namespace {

// What an item of the entry page's menus must deliver.
enum class EntryExportOutcome {
    Workbook,    // one workbook in its folder, handed to the desktop's viewer
    Paper,       // a list in the report window
    PaperTitle,  // the report window with this title, its rows not checked
    CardTable,   // a card table saved where the user says, its folder opened
    Photos,      // the photo files in the card folder, with a message counting them
};

struct EntryExportCase {
    const char* item;
    EntryExportOutcome outcome;
    const char* name;  // the workbook's file name or the paper's title
    std::initializer_list<const char*> texts;
    const char* cardFolder = nullptr;  // the card folder opened, under Documents; nullptr: not checked
};

class EntryExportPapersTest : public PaperWalkTest {
protected:
    // The entry page with the demo game chosen in its game box.
    void openEntryGame(const char* button)
    {
        press(button);
        ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
        ASSERT_NO_FATAL_FAILURE(chooseEntryGame("示范市第一届运动会"));
    }

    void chooseEntryGame(const char* name)
    {
        const int game = entry->cmbEntryGame->findText(QString::fromUtf8(name));
        ASSERT_GE(game, 0) << name;
        PageDrive::chooseItem(entry->cmbEntryGame, game);
    }

    // Another game of the box, and its sport clicked.
    void openOtherGame(const char* game, const char* sport, QModelIndex& row)
    {
        ASSERT_NO_FATAL_FAILURE(chooseEntryGame(game));
        row = entrySportRow(QString::fromUtf8(sport));
        ASSERT_TRUE(row.isValid()) << sport;
        leftClickItem(entry->ListSports, row);
        takeMessages();
    }

    // Logged in, the demo game open and 田径 clicked in its sport list.
    void openAthletics(const char* mobile, const char* button, QModelIndex& athletics)
    {
        logIn(mobile);
        ASSERT_NO_FATAL_FAILURE(openEntryGame(button));
        athletics = entrySportRow(QStringLiteral("田径"));
        ASSERT_TRUE(athletics.isValid());
        leftClickItem(entry->ListSports, athletics);
        takeMessages();
    }

    void entryOtherGameRows(QModelIndex& athletics);

    // Logged in, the judge work open and its first officiating game clicked.
    void openJudgeMeet(const char* mobile, const char* button, QModelIndex& meet)
    {
        logIn(mobile);
        press(button);
        ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
        meet = entrySportRow(QStringLiteral("示范市第一届运动会田径比赛"));
        ASSERT_TRUE(meet.isValid());
        leftClickItem(entry->ListSports, meet);
        takeMessages();
    }

    QModelIndex entrySportRow(const QString& name) const
    {
        for (int i = 0; i < entry->ListSports->count(); ++i)
            if (entry->ListSports->item(i)->text() == name)
                return entry->ListSports->model()->index(i, 0);
        return {};
    }

    // One row of the walk: the item chosen on the sport under a right-click,
    // then what it must deliver.
    void entryExportRow(QAbstractItemView* view, const QModelIndex& on, const EntryExportCase& c,
                        const QString& folder = reportFolder())
    {
        SCOPED_TRACE(c.item);
        const QDateTime mark = QDateTime::currentDateTime();
        const TShownPaper before = ShownPaper();
        ShellOpen::ClearOpened();
        saveAs(QStringLiteral("%1.xlsx").arg(QString::fromLatin1(c.item)));
        chooseOn(view, on, c.item);
        const QStringList written = writtenSince(mark);
        const QString handed = c.outcome == EntryExportOutcome::Workbook ? takeHandedFile() : QString();
        const QStringList messages = takeMessages();
        switch (c.outcome) {
        case EntryExportOutcome::Workbook: {
            const QString file = QDir(folder).filePath(QString::fromUtf8(c.name));
            // One click, one file, handed to the user.
            ASSERT_EQ(written, QStringList{file});
            workbooks << file;
            EXPECT_EQ(handed, file);
            EXPECT_EQ(messages, QStringList());
            const QString text = ExportedText(file);
            EXPECT_FALSE(IsRefusal(text)) << text.left(300).toStdString();
            for (const char* seen : c.texts)
                EXPECT_TRUE(text.contains(QString::fromUtf8(seen))) << seen << " not in " << text.left(600).toStdString();
            break;
        }
        case EntryExportOutcome::Paper:
            ExpectPaper(nextPaper(before, 5000), c.name, c.texts);
            EXPECT_EQ(messages, QStringList());
            break;
        case EntryExportOutcome::PaperTitle:
            EXPECT_EQ(nextPaper(before, 5000).Title, QString::fromUtf8(c.name));
            EXPECT_EQ(messages, QStringList());
            break;
        case EntryExportOutcome::CardTable: {
            // The save dialog's file, once; the card folder opened. The
            // fixture's answer to the dialog sometimes lands as the proposed
            // name: the one file written is the table.
            ASSERT_EQ(written.size(), 1) << written.join(' ').toStdString();
            lastCardTable = written[0];
            EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
            if (c.cardFolder)
                EXPECT_EQ(ShellOpen::OpenedUrls().value(0),
                          QUrl::fromLocalFile(QDir(documentsFolder()).filePath(QString::fromUtf8(c.cardFolder))));
            const QString text = ExportedText(written[0]);
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.name))) << text.left(200).toStdString();
            for (const char* seen : c.texts)
                EXPECT_TRUE(text.contains(QString::fromUtf8(seen))) << seen << " not in " << text.left(600).toStdString();
            EXPECT_EQ(messages, QStringList());
            break;
        }
        case EntryExportOutcome::Photos:
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(c.name))) << messages[0].toStdString();
            EXPECT_EQ(ShellOpen::OpenedUrls().size(), 1);
            for (const char* seen : c.texts)
                EXPECT_TRUE(written.join('\n').contains(QString::fromUtf8(seen))) << seen;
            break;
        }
    }

    // The two household lists of the demo game: each lists the athletes of its
    // household whom the account sees, and none of the other household.
    void householdLists(const QModelIndex& athletics, const QString& titleTail, const std::vector<const char*>& locals,
                        const std::vector<const char*>& nonLocals)
    {
        const struct {
            const char* item;
            const char* title;
            const std::vector<const char*>& listed;
            const std::vector<const char*>& left;
        } lists[] = {
            {"mSheet_EntryList_Local", "示范市第一届运动会各项目报名运动员汇总清单（仅本地户籍）", locals, nonLocals},
            {"mSheet_EntryList_NonLocal", "示范市第一届运动会各项目报名运动员汇总清单（仅外地户籍）", nonLocals, locals},
        };
        for (const auto& list : lists) {
            SCOPED_TRACE(list.item);
            const TShownPaper before = ShownPaper();
            chooseOn(entry->ListSports, athletics, list.item);
            const TShownPaper paper = nextPaper(before, 5000);
            EXPECT_EQ(paper.Title, QString::fromUtf8(list.title) + titleTail);
            EXPECT_EQ(takeMessages(), QStringList());
            for (const char* name : list.listed)
                EXPECT_TRUE(paper.Text.contains(QString::fromUtf8(name))) << name << " not in " << paper.Text.toStdString();
            for (const char* name : list.left)
                EXPECT_FALSE(paper.Text.contains(QString::fromUtf8(name))) << name << " in " << paper.Text.toStdString();
        }
    }

    // Two exports into one file would replace the first without a word.
    void expectWorkbooksOfTheirOwn()
    {
        QStringList distinct = workbooks;
        EXPECT_EQ(distinct.removeDuplicates(), 0) << workbooks.join(QLatin1Char('\n')).toStdString();
    }

    QString lastCardTable;  // the file of the last card-table row
    QStringList workbooks;  // every workbook the rows wrote
};

using O = EntryExportOutcome;

// The series game's athletes in two stations or more, and the culture-test
// game's exam-site photos; then the demo game's 田径 again.
void EntryExportPapersTest::entryOtherGameRows(QModelIndex& athletics)
{
    const bool manager = DM->Login.userflag == 22;
    QModelIndex station;
    ASSERT_NO_FATAL_FAILURE(openOtherGame("示范市传统项目学校田径系列赛", "第一站", station));
    entryExportRow(entry->ListSports, station,
                   {"mListSports2", O::Paper,
                    manager ? "示范市传统项目学校田径系列赛系列赛参赛2站以上运动员汇总清单"
                            : "示范市传统项目学校田径系列赛系列赛参赛2站以上运动员汇总清单_单位：示范市第一中学",
                    manager ? std::initializer_list<const char*>{"马三\n男\n16", "林一"}
                            : std::initializer_list<const char*>{"林一"}});
    if (!manager)
        EXPECT_FALSE(ShownPaper().Text.contains(QStringLiteral("马三")));
    QModelIndex football;
    ASSERT_NO_FATAL_FAILURE(openOtherGame("示范市中小学生文化测试赛", "足球", football));
    entryExportRow(entry->ListSports, football,
                   {"mCardInfo_Position", O::Photos, "照片导出完成：已保存2张照片。",
                    {"示范市第一中学_足球_陈六_20120501.Jpg", "示范市第一中学_足球_杨七_20110301.Jpg"}});
    ASSERT_NO_FATAL_FAILURE(openOtherGame("示范市第一届运动会", "田径", athletics));
}

// The manager's sport menu on 田径 of the demo game, its game menu on an
// athlete, and the judge menu of the first officiating game.
TEST_F(EntryExportPapersTest, TheManagersEntryExports)
{
    QModelIndex athletics;
    ASSERT_NO_FATAL_FAILURE(openAthletics("13800000001", "btnGame_Entry_Report", athletics));

    const EntryExportCase sportRows[] = {
        {"mSheet_EntryAthleteList", O::Workbook, "示范市第一届运动会田径项目参赛运动员名单.xlsx",
         {"刘子豪☆\t男", "周雨桐\t女", "示范市体育运动学校"}},
        {"mSheet_EntryList_Event", O::Workbook, "示范市第一届运动会田径项目各代表队报名清单.xlsx",
         {"示范市第一中学\t男子甲组\t跳远", "孙浩然◎\t男"}},
        {"mSheet_EntryList_Event1", O::Workbook, "示范市第一届运动会田径项目各小项报名清单.xlsx",
         {"男子甲组\t4×100米接力", "吴思琪"}},
        {"mSheet_EntryList_Event2", O::Workbook, "示范市第一届运动会_田径_报名表.xlsx", {"4×100米接力", "刘子豪☆"}},
        {"MenuItem14", O::Workbook, "示范市第一届运动会_田径_各项目报名统计表.xlsx", {"总计(项次、人次)\t7\t9"}},
        {"MenuItem15", O::Workbook, "示范市第一届运动会_田径_报名人数统计表.xlsx", {"示范市体育运动学校", "总计"}},
        {"mSheet_SumEvent_Sport", O::Workbook, "示范市第一届运动会_田径_各项目各组别报名统计表.xlsx",
         {"跳远\t1\t1\t1(1)"}},
        {"mSheet_SumDelegation_Sport", O::Workbook, "示范市第一届运动会_田径_各组别报名人数统计表.xlsx", {"示范市第二中学"}},
        {"mSheet_EntryList_Delegation", O::Paper, "示范市第一届运动会各项目报名运动员汇总清单", {"刘子豪☆", "男", "游泳"}},
        {"mSheet_EntryList_Double", O::Paper, "示范市第一届运动会各项目报名运动员汇总清单（双计分及协议计分）",
         {"吴思琪&", "交流协议", "陈一鸣&", "联合培养"}},
        {"mSheet_EntryList_Exchange", O::Paper, "示范市第一届运动会各项目报名运动员汇总清单（仅已交流运动员）",
         {"吴思琪&", "交流协议"}},
        {"mSheet_SumEvent", O::Paper, "示范市第一届运动会各小项报名统计表", {"50米自由泳", "4×100米接力"}},
        {"mSheet_SumDelegation", O::Paper, "示范市第一届运动会各小项报名统计表（队伍统计）", {"示范市体育运动学校"}},
        {"mSheet_SumGeneral", O::Paper, "示范市第一届运动会各小项报名统计表（队伍综合汇总）", {"示范市第一中学", "跳远"}},
        {"mSheet_SumGroup", O::Paper, "示范市第一届运动会各小项报名统计表（队伍组别综合）", {"甲组", "跳远"}},
        {"mCardInfo_Athlete", O::CardTable, "示范市第一届运动会报名运动员制证信息名单_项目：田径",
         {"示范市体育运动学校_田径_赵天宇_20070520.Jpg", "刘子豪\t男"}},
        {"mPhoto_Athelte", O::Photos, "照片导出完成：已保存5张照片。", {"示范市第二中学_田径_刘子豪_20080315.Jpg"}},
        {"mCardInfo_Staff", O::CardTable, "示范市第一届运动会单项工作人员制证信息表_项目：田径",
         {"女队领队\t宋佳\t女子", "许文静\t女子\t110101198604120024", "示范市第一中学_田径_许文静_19860412.Jpg"}},
        {"mPhoto_Staff", O::Photos, "照片导出完成：已保存5张照片。",
         {"示范市体育运动学校_田径_冯德胜_19800101.Jpg", "示范市第一中学_田径_许文静_19860412.Jpg"}},
        {"mCardInfo_Delegation", O::CardTable, "示范市第一届运动会代表团成员制证信息表", {"团部官员\t秦立\t男子"}},
        {"mPhoto_Delegation", O::Photos, "照片导出完成：已保存3张照片。", {"示范市第一中学_团部_谢文涛_19920505.Jpg"}},
        // Filed under the officiating game made for this game's athletics.
        {"mCardInfo_Judge", O::CardTable, "示范市第一届运动会田径比赛推荐裁判员制证信息表", {"张丽华\t女子"},
         "推荐裁判员制证信息/示范市第一届运动会田径比赛"},
        {"mPhoto_Judge", O::Photos, "照片导出完成：已保存1张照片。", {"示范市第一中学_田径_罗志刚_19830615.Jpg"}},
        {"mCardInfo_Wechat", O::CardTable, "示范市第一届运动会参赛人员制证信息表（公众号登记）", {"冯志远\t男子"}},
        {"mPhoto_Wechat", O::Photos, "照片导出完成：已保存3张照片。", {"10024_媒体人员_示范日报_蒋小梅_19920505.Jpg"}},
        {"mGame_AthleteList_Sport", O::Paper, "示范市第一届运动会已报名运动员汇总清单(文化成绩及体测结果)_项目：田径",
         {"刘子豪☆", "男", "女"}},
        {"mGame_AthleteList", O::Paper, "示范市第一届运动会已报名运动员汇总清单(文化成绩及体测结果)",
         {"王博文", "郑可欣", "女"}},
    };
    for (const EntryExportCase& c : sportRows)
        entryExportRow(entry->ListSports, athletics, c);
    expectWorkbooksOfTheirOwn();
    householdLists(athletics, QString(), {"陈一鸣", "刘子豪", "孙浩然", "周雨桐", "吴思琪", "郑可欣", "王博文"},
                   {"赵天宇*"});

    // A series list of a game that is no series: nobody in two stations.
    entryExportRow(entry->ListSports, athletics,
                   {"mListSports2", O::PaperTitle, "示范市第一届运动会系列赛参赛2站以上运动员汇总清单", {}});
    // The exam-site photos belong to culture-test games only.
    rightClickItem(entry->ListSports, athletics);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_FALSE(pathTo(openMenu(), "mCardInfo_Position").constLast()->isVisible());
    closePopups();
    ASSERT_NO_FATAL_FAILURE(entryOtherGameRows(athletics));

    // The game menu on an athlete: the server's documents, kept in the
    // documents folder and opened.
    const QString documents = QDir(documentsFolder()).filePath(QStringLiteral("myDocument"));
    const EntryExportCase athleteRows[] = {
        {"mExportAthleteList", O::Workbook, "已报名运动员汇总清单-TJ.xls", {"刘子豪", "男"}},
        {"MenuItem17", O::Workbook, "运动员报项汇总清单-TJ.xls", {"陈一鸣"}},
    };
    ASSERT_GT(entry->ListAthletes->count(), 0);
    for (const EntryExportCase& c : athleteRows)
        entryExportRow(entry->ListAthletes, entry->ListAthletes->model()->index(0, 0), c, documents);

    // Where the desktop has no viewer, the export says where the file is.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        ShellOpen::UseScript(false);
        const QString sheet = QDir(reportFolder()).filePath(QStringLiteral("示范市第一届运动会田径项目参赛运动员名单.xlsx"));
        // The earlier export of this sheet would be kept and this one go beside it.
        QFile::remove(sheet);
        chooseOn(entry->ListSports, athletics, "mSheet_EntryAthleteList");
        // The library opens its workbook itself: its box shows the path on a line of its own.
        EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("文件已保存：\n") + sheet});
        chooseOn(entry->ListAthletes, entry->ListAthletes->model()->index(0, 0), "mExportAthleteList");
        EXPECT_EQ(takeMessages(),
                  QStringList{QStringLiteral("文件已保存：\r") + QDir(documents).filePath(QStringLiteral("已报名运动员汇总清单-TJ.xls"))});
        // The card table and photos: the folder they went into.
        const QString cards = QDir(documentsFolder()).filePath(QStringLiteral("参赛人员制证信息/示范市第一届运动会/运动员_田径"));
        // Saved into the card folder, under a name of its own: the file
        // dialog would ask before replacing the earlier table.
        saveAs(QDir(cards).filePath(QStringLiteral("运动员制证信息表.xlsx")));
        chooseOn(entry->ListSports, athletics, "mCardInfo_Athlete");
        EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("文件已保存：\r") + cards});
        chooseOn(entry->ListSports, athletics, "mPhoto_Athelte");
        const QStringList photos = takeMessages();
        ASSERT_EQ(photos.size(), 2);
        EXPECT_TRUE(photos[0].startsWith(QStringLiteral("照片导出完成：已保存5张照片。")));
        EXPECT_EQ(photos[1], QStringLiteral("文件已保存：\r") + cards);
        ShellOpen::UseScript(true);
    }

    // 性别 reads 男/女, never the letters.
    const QString athletes = ExportedText(QDir(reportFolder()).filePath(QStringLiteral("示范市第一届运动会田径项目参赛运动员名单.xlsx")));
    EXPECT_FALSE(athletes.contains(QStringLiteral("\tM\t")) || athletes.contains(QStringLiteral("\tF\t")));
    EXPECT_FALSE(ShownPaper().Text.contains(QStringLiteral("\nM\n")));
}

// A card export that saved nothing never says it saved: a card table whose
// save dialog was cancelled, the judge table of a sport without recommended
// judges after it, and the judge photos, none of them there. Nothing on this
// desktop opens a folder.
TEST_F(EntryExportPapersTest, ACardExportThatSavedNothingIsNotAnnouncedAsSaved)
{
    QModelIndex athletics;
    ASSERT_NO_FATAL_FAILURE(openAthletics("13800000001", "btnGame_Entry_Report", athletics));
    server().answerSql(devserver::Role::Org, "from Entry_Game_Judge a", devserver::Reply::rows(JsonValue::array()));
    const QString cards =
        QDir(documentsFolder()).filePath(QStringLiteral("推荐裁判员制证信息/示范市第一届运动会田径比赛"));
    ShellOpen::ScriptOpensFiles(false);
    dialogAnswers.CancelFiles = true;
    for (const char* item : {"mCardInfo_Athlete", "mCardInfo_Judge"}) {
        SCOPED_TRACE(item);
        chooseOn(entry->ListSports, athletics, item);
        EXPECT_EQ(takeMessages(), QStringList());
    }
    chooseOn(entry->ListSports, athletics, "mPhoto_Judge");
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("照片导出完成：已保存0张照片。")});
    EXPECT_TRUE(QDir(cards).isEmpty());
    // The empty table saved into its folder: the folder is named.
    dialogAnswers.CancelFiles = false;
    saveAs(QDir(cards).filePath(QStringLiteral("推荐裁判员制证信息表.xlsx")));
    chooseOn(entry->ListSports, athletics, "mCardInfo_Judge");
    EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("文件已保存：\r") + cards});
    const QString table = QDir(cards).filePath(QStringLiteral("推荐裁判员制证信息表.xlsx"));
    EXPECT_EQ(QDir(cards).entryList(QDir::Files), QStringList{QFileInfo(table).fileName()});
    EXPECT_TRUE(ExportedText(table).contains(QStringLiteral("无查询数据"))) << ExportedText(table).toStdString();
    ShellOpen::ScriptOpensFiles(true);
}

// The judge menu of the first officiating game, as the manager assigns its judges.
TEST_F(EntryExportPapersTest, TheManagersJudgeListsAndCards)
{
    QModelIndex meet;
    ASSERT_NO_FATAL_FAILURE(openJudgeMeet("13800000001", "btnJudge_Duty", meet));
    const EntryExportCase judgeRows[] = {
        {"mListJudges", O::Paper, "示范市第一届运动会田径比赛推荐裁判名单_赛事：示范市第一届运动会田径比赛_", {"张丽华", "协会推荐待指派"}},
        {"mListJudges_None", O::Paper, "示范市第一届运动会田径比赛未推荐裁判员名单_赛事：示范市第一届运动会田径比赛_", {"林国栋", "未推荐"}},
        {"mListJudges_Approved", O::Paper, "示范市第一届运动会田径比赛裁判指派名单_赛事：示范市第一届运动会田径比赛_", {"罗志刚", "一级"}},
        {"mListJudges_Reg", O::Paper, "示范市第一届运动会田径比赛注册裁判员名单_赛事：示范市第一届运动会田径比赛_", {"高雅琴", "林国栋"}},
        {"mListJudgesPublic", O::Paper, "示范市第一届运动会田径比赛推荐裁判公示名单_赛事：示范市第一届运动会田径比赛_", {"张丽华"}},
        {"mListJudgesPublic_Game", O::Paper, "示范市第一届运动会推荐裁判公示名单", {"高雅琴", "游泳"}},
        {"mCardJudgeInfo", O::CardTable, "示范市第一届运动会田径比赛推荐裁判员制证信息表",
         {"张丽华\t女子", "示范市第一中学_田径_张丽华_19791102.Jpg"}},
        {"mCardJudgePhoto", O::Photos, "照片导出完成：已保存1张照片。", {"示范市第一中学_田径_罗志刚_19830615.Jpg"}},
    };
    for (const EntryExportCase& c : judgeRows)
        entryExportRow(entry->ListSports, meet, c);
}

// The declaring unit's sport menu on 田径: its own unit's lists, and the
// items kept for the manager say so.
TEST_F(EntryExportPapersTest, TheDeclaringUnitsEntryExports)
{
    QModelIndex athletics;
    ASSERT_NO_FATAL_FAILURE(openAthletics("13800000003", "btnEntryQuery", athletics));

    const EntryExportCase rows[] = {
        {"mSheet_EntryAthleteList", O::Workbook, "示范市第一届运动会田径项目参赛运动员名单_单位：示范市第一中学_.xlsx", {"孙浩然◎\t男"}},
        {"mSheet_EntryList_Event", O::Workbook, "示范市第一届运动会田径项目各代表队报名清单_单位：示范市第一中学_.xlsx", {"示范市第一中学"}},
        {"mSheet_EntryList_Event1", O::Workbook, "示范市第一届运动会田径项目各小项报名清单_单位：示范市第一中学_.xlsx", {"陈一鸣"}},
        {"mSheet_EntryList_Event2", O::Workbook, "示范市第一届运动会_田径_示范市第一中学报名表.xlsx", {"孙浩然"}},
        {"MenuItem14", O::Workbook, "示范市第一届运动会_田径_示范市第一中学_各项目报名统计表.xlsx", {"跳远"}},
        {"MenuItem15", O::Workbook, "示范市第一届运动会_田径_示范市第一中学_报名人数统计表.xlsx", {"示范市第一中学"}},
        {"mSheet_SumEvent_Sport", O::Workbook, "示范市第一届运动会_田径_示范市第一中学_各项目各组别报名统计表.xlsx", {"100米"}},
        {"mSheet_SumDelegation_Sport", O::Workbook, "示范市第一届运动会_田径_示范市第一中学_各组别报名人数统计表.xlsx",
         {"示范市第一中学"}},
        {"mSheet_EntryList_Delegation", O::Paper, "示范市第一届运动会各项目报名运动员汇总清单_单位：示范市第一中学",
         {"孙浩然◎", "男"}},
        {"mSheet_EntryList_Double", O::Paper,
         "示范市第一届运动会各项目报名运动员汇总清单（双计分及协议计分）_单位：示范市第一中学",
         {"陈一鸣&", "联合培养", "示范市体育运动学校"}},
        {"mSheet_EntryList_Exchange", O::Paper,
         "示范市第一届运动会各项目报名运动员汇总清单（仅已交流运动员）_单位：示范市第一中学", {"吴思琪&", "交流协议"}},
        {"mSheet_SumEvent", O::Paper, "示范市第一届运动会各小项报名统计表_单位：示范市第一中学", {"跳远"}},
        {"mSheet_SumDelegation", O::Paper, "示范市第一届运动会各小项报名统计表（队伍统计）_单位：示范市第一中学",
         {"示范市第一中学"}},
        {"mSheet_SumGeneral", O::Paper, "示范市第一届运动会各小项报名统计表（队伍综合汇总）_单位：示范市第一中学",
         {"4×100米接力"}},
        {"mSheet_SumGroup", O::Paper, "示范市第一届运动会各小项报名统计表（队伍组别综合）_单位：示范市第一中学",
         {"甲组"}},
        {"mGame_AthleteList_Sport", O::Paper,
         "示范市第一届运动会示范市第一中学已报名运动员汇总清单(文化成绩及体测结果)_项目：田径", {"孙浩然◎", "男"}},
        {"mGame_AthleteList", O::Paper, "示范市第一届运动会示范市第一中学已报名运动员汇总清单(文化成绩及体测结果)",
         {"陈一鸣", "男"}},
        {"mListSports2", O::PaperTitle, "示范市第一届运动会系列赛参赛2站以上运动员汇总清单_单位：示范市第一中学", {}},
    };
    for (const EntryExportCase& c : rows)
        entryExportRow(entry->ListSports, athletics, c);
    expectWorkbooksOfTheirOwn();
    householdLists(athletics, QStringLiteral("_单位：示范市第一中学"), {"陈一鸣", "孙浩然"}, {"赵天宇*"});
    // The unit's workbooks hold its own people only.
    for (const char* book : {"示范市第一届运动会田径项目参赛运动员名单_单位：示范市第一中学_.xlsx",
                             "示范市第一届运动会_田径_示范市第一中学报名表.xlsx"}) {
        const QString text = ExportedText(QDir(reportFolder()).filePath(QString::fromUtf8(book)));
        EXPECT_FALSE(text.isEmpty()) << book;
        EXPECT_FALSE(text.contains(QStringLiteral("示范市第二中学"))) << book;
    }
    ASSERT_NO_FATAL_FAILURE(entryOtherGameRows(athletics));

    // The messaging account's registrants are the manager's to export.
    for (const char* item : {"mCardInfo_Wechat", "mPhoto_Wechat"}) {
        SCOPED_TRACE(item);
        const QDateTime mark = QDateTime::currentDateTime();
        const TShownPaper before = ShownPaper();
        chooseOn(entry->ListSports, athletics, item);
        EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("公众号登记人员的制证信息仅限赛事管理员导出！")});
        EXPECT_EQ(ShownPaper(), before);
        EXPECT_EQ(writtenSince(mark), QStringList());
    }
}

// The sports school's card exports: its own pupils and staff, with their
// photos, and none of another school's.
TEST_F(EntryExportPapersTest, TheSchoolsCardExportsKeepToItsOwnPeople)
{
    QModelIndex athletics;
    ASSERT_NO_FATAL_FAILURE(openAthletics("13800000002", "btnEntryQuery", athletics));
    ASSERT_EQ(DM->Login.userflag, 30);
    const EntryExportCase rows[] = {
        {"mCardInfo_Athlete", O::CardTable, "示范市第一届运动会示范市体育运动学校报名运动员制证信息名单_项目：田径",
         {"赵天宇", "110101200705200031", "吴思琪"}},
        {"mPhoto_Athelte", O::Photos, "照片导出完成：已保存2张照片。", {"示范市体育运动学校_田径_赵天宇_20070520.Jpg"}},
        {"mCardInfo_Staff", O::CardTable, "示范市第一届运动会单项工作人员制证信息表_项目：田径", {"周文斌", "13800000101"}},
        {"mPhoto_Staff", O::Photos, "照片导出完成：已保存4张照片。", {"示范市体育运动学校_田径_周文斌_19800101.Jpg"}},
        {"mCardInfo_Delegation", O::CardTable, "示范市第一届运动会代表团成员制证信息表", {"郑光明"}},
        {"mPhoto_Delegation", O::Photos, "照片导出完成：已保存1张照片。", {"示范市体育运动学校_团部_郑光明_19800101.Jpg"}},
    };
    for (const EntryExportCase& c : rows)
        entryExportRow(entry->ListSports, athletics, c);
}

// The sports school's household lists: its own pupils, local or not.
TEST_F(EntryExportPapersTest, TheSportsSchoolsHouseholdLists)
{
    QModelIndex athletics;
    ASSERT_NO_FATAL_FAILURE(openAthletics("13800000002", "btnEntryQuery", athletics));
    householdLists(athletics, QStringLiteral("_单位：示范市体育运动学校"), {"吴思琪", "郑可欣", "王博文"}, {"赵天宇*"});
}

// The declaring unit's judge recommendations for the first officiating game:
// its own unit's judges, the public lists too.
TEST_F(EntryExportPapersTest, TheDeclaringUnitsJudgeListsAndCards)
{
    QModelIndex meet;
    ASSERT_NO_FATAL_FAILURE(openJudgeMeet("13800000003", "btnJudge_Recommend", meet));
    const EntryExportCase judgeRows[] = {
        {"mListJudges", O::Paper, "示范市第一届运动会田径比赛推荐裁判名单_单位：示范市第一中学_", {"张丽华", "协会推荐待指派"}},
        // Every registered judge of the unit is recommended already.
        {"mListJudges_None", O::PaperTitle, "示范市第一届运动会田径比赛未推荐裁判员名单_单位：示范市第一中学_", {}},
        {"mListJudges_Approved", O::Paper, "示范市第一届运动会田径比赛裁判指派名单_单位：示范市第一中学_", {"罗志刚", "裁判长，待确认"}},
        {"mListJudges_Reg", O::Paper, "示范市第一届运动会田径比赛注册裁判员名单_单位：示范市第一中学_", {"张丽华"}},
        // The public lists carry identity numbers and telephones: a unit gets its own part.
        {"mListJudgesPublic", O::Paper, "示范市第一届运动会田径比赛推荐裁判公示名单_赛事：示范市第一届运动会田径比赛_", {"张丽华", "罗志刚"}},
        {"mListJudgesPublic_Game", O::Paper, "示范市第一届运动会推荐裁判公示名单", {"张丽华"}},
        {"mCardJudgeInfo", O::CardTable, "示范市第一届运动会田径比赛推荐裁判员制证信息表", {"罗志刚\t男子\t110101198306150014"}},
        {"mCardJudgePhoto", O::Photos, "照片导出完成：已保存1张照片。", {"示范市第一中学_田径_罗志刚_19830615.Jpg"}},
    };
    for (const EntryExportCase& c : judgeRows)
        entryExportRow(entry->ListSports, meet, c);
    // Only the own unit's judges on the unit's lists and cards.
    EXPECT_FALSE(ExportedText(lastCardTable).contains(QStringLiteral("高雅琴")));
}

}  // namespace
