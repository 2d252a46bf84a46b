// The rule tab: the code tables, choosing a game, clicks on the rule tree,
// the game record's pictures and QR files, and adding a sport.
#include "ParaTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>

namespace {

using devserver::Reply;
using devserver::Role;

// One game with two sports. S2 has a sportenroll (游泳类) that differs from its sportname (游泳), so a
// test can tell which of the two was taken. Only group G1 has an event, which makes {0, 0, 0} the
// one path that reaches event level.
const char* const kRules = R"([{
 "orgid":"ORG1","gameid":7,"gametype":"21","gamename":"市运会","sportcounts":"2",
 "sports":[
  {"sportid":"S1","sportname":"田径","sportenroll":"田径","groupcounts":"2","groups":[
    {"groupid":"G1","groupname":"甲组","gender":"M","startbirthyear":"2008","endbirthyear":"2009","eventcounts":"1",
     "events":[{"eventid":"E1","eventname":"100米","groupname":"甲组","gender":"M"}]},
    {"groupid":"G2","groupname":"乙组","gender":"F","eventcounts":"0"}]},
  {"sportid":"S2","sportname":"游泳","sportenroll":"游泳类","groupcounts":"1","groups":[
    {"groupid":"G3","groupname":"丙组","gender":"X","eventcounts":"0"}]}]
}])";

// The game record behind the panel checks: entry source 0 decides which team panel shows, and the
// empty entry address means that a test needing a picture for it must stub its own record.
const char* const kGame = R"([{"GameID":"7","GameName":"市运会","EntrySourceType":"0","Status":"1",
 "Info_Web_Address":"http://x/info","Entry_Web_Address":"","FeeFlag":"1"}])";

// Names of the visible actions in menu order. Callers compare the whole list, so an extra, missing
// or moved action fails the test.
QStringList shownActions(const TFrmPara& page)
{
    QStringList out;
    for (QAction* a : page.pmSportFunc->actions())
        if (a->isVisible())
            out << a->objectName();
    return out;
}

// Walks child indexes down from the first top-level item, the game. {} gives the game itself and
// {1, 0} the first group of the second sport. An empty tree or an index out of range gives null
// instead of a crash.
QTreeWidgetItem* itemAt(QTreeWidget* tree, std::initializer_list<int> path)
{
    QTreeWidgetItem* item = tree->topLevelItem(0);
    for (int i : path)
        item = item ? item->child(i) : nullptr;
    return item;
}

}  // namespace

// Fixture with a stubbed answer for each request made while a game loads: rule list, game record,
// logos and sport record. Answers are keyed by function and title, so a test replaces one by
// stubbing the same pair again, and must do so before the action that sends the request.
class ParaRulesTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answer(Role::Org, "Interface_Game_Para_Function", Reply::rows(parsedJson(kRules), 8), "rulelist");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(kGame), "gameinfo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"photo":""}])"), "gamelogo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"sportlogo":""}])"), "sportlogo");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"SportID":"S1"}])"), "sportinfo");
    }

    // The SQL answer has to be in place before the tab opens, because opening reads the list of
    // games. One row loads that game at once, two rows leave the choice open.
    void openWithGames(const char* rows)
    {
        server().answerSql(Role::Org, "from Info_Games", rowsJson(rows));
        open(3);
    }

    // The click handler takes no item, so the tree's current item must be set first. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void clickItem(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        page->treeGameInfo->setCurrentItem(item);
        page->treeGameInfoClick();
    }
};

TEST(RuleCodes, PositionsAndCodesBothWays)
{
    using namespace RuleCodes;
    // Code 0 has no position among the game types but is the first entry of two other tables, so 0
    // cannot stand for "no code" in general. The missing position is -1.
    EXPECT_EQ(PositionOfCode(GameTypeCodes, 0), -1);
    EXPECT_EQ(PositionOfCode(GameTypeCodes, 9), 1);
    EXPECT_EQ(PositionOfCode(GameTypeCodes, 49), 19);
    EXPECT_EQ(PositionOfCode(EntrySourceTypeCodes, 0), 0);
    EXPECT_EQ(PositionOfCode(EntrySourceTypeCodes, 1), 2);
    EXPECT_EQ(PositionOfCode(EventTypeCodes, 0), 0);
    EXPECT_EQ(PositionOfCode(EventClassCodes, 6), 2);
    EXPECT_EQ(*CodeOfPosition(EventClassCodes, 3), 2);
    EXPECT_EQ(*CodeOfPosition(EntrySourceTypeCodes, 1), 28);
    EXPECT_FALSE(CodeOfPosition(GameTypeCodes, -1));
    // Code 49 sits at position 19, the last one, so 20 is just past the end and gives no code, as
    // -1 does.
    EXPECT_FALSE(CodeOfPosition(GameTypeCodes, 20));
    // Every code of a table goes back to its own position; anything else has none.
    auto roundTrip = [](const auto& table, std::initializer_list<int> absent) {
        // This also catches a code entered twice in a table: one lookup result cannot match both
        // positions.
        for (std::size_t i = 0; i < table.size(); ++i)
            EXPECT_EQ(PositionOfCode(table, table[i]), static_cast<int>(i));
        for (int code : absent)
            EXPECT_EQ(PositionOfCode(table, code), -1) << code;
    };
    roundTrip(GameTypeCodes, {-1, 0, 7, 17, 18, 20, 26, 29, 31, 34, 37, 47, 50, 1000000});
    roundTrip(EntrySourceTypeCodes, {-1, 3, 15, 17, 20, 25, 27, 29, 99});
    roundTrip(EventTypeCodes, {-1, 6, 7, 11});
    roundTrip(EventClassCodes, {-1, 9, 15, 17, 18, 20});
    // For code 6 the second argument selects a label without the word 审核 after 资料.
    EXPECT_EQ(EntrySourceTypeLabel(6, false), u8("非注册标准资料审核模式(需审核才可报名)"));
    EXPECT_EQ(EntrySourceTypeLabel(6, true), u8("非注册标准资料模式(需审核才可报名)"));
    EXPECT_EQ(EntrySourceTypeLabel(1, true), u8("参赛单位非注册运动员资料模式"));
    // The trailing space belongs to the label, and the comparison is exact. Labels are indexed by
    // position, so entry 13 is the one for code 24.
    EXPECT_EQ(QString::fromUtf8(GameTypeLabels[13]), u8("24-市级排名赛 "));
}

TEST_F(ParaRulesTest, OneListedGameLoadsAtOnce)
{
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    EXPECT_EQ(page->cmbGames->currentIndex(), 0);
    EXPECT_EQ(page->CurrentGameID, 7);
    EXPECT_EQ(page->CurrentGameName, u8("市运会"));
    EXPECT_EQ(page->treeGameInfo->topLevelItemCount(), 1);
    // Loading leaves the game's item as the last expanded one, the starting point for the rule
    // that one branch stays open.
    EXPECT_EQ(page->LastExpandedItem, page->treeGameInfo->topLevelItem(0));
    EXPECT_FALSE(page->plGameInfo->isHidden());
    EXPECT_EQ(page->edtGameName->text(), u8("市运会"));
    // kGame has an empty Entry_Web_Address, and the text consists of the suffix alone.
    EXPECT_EQ(page->edtGame_Web_Staff->toPlainText(), QStringLiteral("&flag=staff"));
    EXPECT_FALSE(page->imgQRCode->pixmap().isNull());
    EXPECT_TRUE(page->edtEvents->toPlainText().startsWith(u8("【单项名称 限报人数 替补人数】")));
    // Teams come from the registration units for entry source 0.
    EXPECT_FALSE(page->plAddDelegationEnroll->isHidden());
    EXPECT_TRUE(page->plAddDelegation->isHidden());
    EXPECT_TRUE(page->edtFeeSolo->isEnabled());
}

TEST_F(ParaRulesTest, TwoGamesChooseNoneUntilTheUserDoes)
{
    openWithGames(R"([{"GameName":"市运会","GameID":"7"},{"GameName":"省运会","GameID":"9"}])");
    EXPECT_EQ(page->cmbGames->currentIndex(), -1);
    // With no game chosen, not even the rule list may be requested.
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "rulelist").empty());
    chooseItem("cmbGames", 1);
    // The stubbed rule list still names game 7, so the 9 can only come from the chosen row.
    EXPECT_EQ(page->CurrentGameID, 9);
    ASSERT_EQ(titled("Interface_Game_Para_Function", "gameinfo").size(), 1u);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "gameinfo")[0].value("gameid"), "9");
}

TEST_F(ParaRulesTest, ClickPerLevelSetsSelectionPanelMenuAndExpansion)
{
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    QTreeWidget* tree = page->treeGameInfo;
    // Expected state after a click on one tree item. The panel is a pointer to member, so the
    // table names a widget without holding one and is resolved against the page at the time of the
    // check.
    struct Case {
        std::initializer_list<int> path;
        QStringList members;  // sport, enroll, group, gender, group name, event
        QWidget* TFrmPara::*panel;
        QStringList menu;
    };
    const QStringList sportMenu{"mSportDelete",        "mSportToInfo",   "mSportEntryTime", "mSportJudgeTime",
                                "mExportSportRuleXml", "mClearEntryTime"};
    const QStringList eventMenu{"mEventDelete", "mEventScoreType", "mEventLimited", "mEventResultType",
                                "mEventLimitedSport"};
    // The rows run on one page without a reload, so values left from the row before would show.
    // Going from the event to group G2 must empty the event id E1, and the final click on the game
    // must empty all six members.
    const Case cases[] = {
        {{0}, {"S1", u8("田径"), "", "", "", ""}, &TFrmPara::plSportInfo, sportMenu},
        {{0, 0}, {"S1", u8("田径"), "G1", "M", u8("甲组"), ""}, &TFrmPara::plGroupInfo, {"mGroupDelete", "mGroupDeleteEvent"}},
        {{0, 0, 0}, {"S1", u8("田径"), "G1", "M", u8("甲组"), "E1"}, &TFrmPara::plEventInfo, eventMenu},
        {{0, 1}, {"S1", u8("田径"), "G2", "F", u8("乙组"), ""}, &TFrmPara::plGroupInfo, {"mGroupDelete", "mGroupDeleteEvent"}},
        {{1, 0}, {"S2", u8("游泳类"), "G3", "X", u8("丙组"), ""}, &TFrmPara::plGroupInfo, {"mGroupDelete", "mGroupDeleteEvent"}},
        {{}, {"", "", "", "", "", ""}, &TFrmPara::plGameInfo, {"mImportmSportRuleXml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members.join(',').toStdString());
        clickItem(itemAt(tree, c.path));
        EXPECT_EQ(page->CurrentGameID, 7);
        EXPECT_EQ(page->CurrentGameType, 21);
        EXPECT_EQ((QStringList{page->CurrentSportID, page->CurrentSportEnroll, page->CurrentGroupID,
                               page->CurrentGender, page->CurrentGroupName, page->CurrentEventID}),
                  c.members);
        // Exactly one of the seven panels may be open. isHidden reports a panel's own hidden flag,
        // whereas isVisible would also depend on its parents being shown.
        for (QWidget* p : {page->plGameInfo, page->plSportInfo, page->plGroupInfo, page->plEventInfo,
                           page->plGroupAgeInfo, page->plDelegationInfo, page->plRankScore})
            EXPECT_EQ(!p->isHidden(), p == page.get()->*c.panel) << p->objectName().toStdString();
        EXPECT_EQ(shownActions(*page), c.menu);
    }
}

TEST_F(ParaRulesTest, TheSidePanelsCarryTheirHeadings)
{
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    const struct {
        QWidget* TFrmPara::*panel;
        const char* heading;
    } cases[] = {
        {&TFrmPara::plRankScore, "名次计分参数设置"},
        {&TFrmPara::plGroupAgeInfo, "年龄组分段控制设置"},
        {&TFrmPara::plDelegationInfo, "参赛队伍设置"},
    };
    for (const auto& c : cases) {
        QWidget* panel = page.get()->*c.panel;
        // Only a label placed directly on the panel counts as its heading. Labels nested in child
        // widgets are not searched.
        auto* heading = panel->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(heading, nullptr) << panel->objectName().toStdString();
        EXPECT_EQ(heading->text(), u8(c.heading));
    }
}

// The steps build on each other, since each click closes what an earlier one opened. Reordering
// them changes what is expanded when the next check runs.
TEST_F(ParaRulesTest, OneBranchStaysOpen)
{
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    QTreeWidget* tree = page->treeGameInfo;
    QTreeWidgetItem* game = itemAt(tree, {});
    QTreeWidgetItem* athletics = itemAt(tree, {0});
    QTreeWidgetItem* groupA = itemAt(tree, {0, 0});
    QTreeWidgetItem* groupB = itemAt(tree, {0, 1});
    QTreeWidgetItem* swimming = itemAt(tree, {1});
    QTreeWidgetItem* groupC = itemAt(tree, {1, 0});

    clickItem(groupA);
    EXPECT_TRUE(groupA->isExpanded());
    // An age group of the same sport closes the one opened before.
    clickItem(groupB);
    EXPECT_FALSE(groupA->isExpanded());
    EXPECT_TRUE(groupB->isExpanded());
    // An event changes nothing and keeps the age group as the open one.
    clickItem(itemAt(tree, {0, 0, 0}));
    EXPECT_EQ(page->LastExpandedItem, groupB);
    // Another sport closes the sport of the open age group.
    clickItem(swimming);
    EXPECT_FALSE(athletics->isExpanded());
    EXPECT_TRUE(swimming->isExpanded());
    // An age group of another sport closes the open sport.
    clickItem(athletics);
    clickItem(groupC);
    EXPECT_FALSE(athletics->isExpanded());
    EXPECT_TRUE(groupC->isExpanded());
    // The game closes everything under it and stays open itself.
    clickItem(game);
    EXPECT_TRUE(game->isExpanded());
    EXPECT_FALSE(swimming->isExpanded());
    EXPECT_FALSE(groupC->isExpanded());
    EXPECT_EQ(page->LastExpandedItem, game);
}

// A height of 600 is raised to 840 and 1000 is kept. The panel's minimum size hint may exceed
// both, depending on fonts and style, so the expected height is the larger of the two values.
TEST_F(ParaRulesTest, ScrollAreaKeepsTheRecordPanelAtLeast840High)
{
    for (const auto& [height, expected] : {std::pair{600, 840}, std::pair{1000, 1000}}) {
        page->plVBGamePara->resize(700, height);
        page->plVBGameParaResize();
        EXPECT_EQ(page->plGamePara->height(), std::max(expected, page->plGamePara->minimumSizeHint().height()));
    }
}

// Only the part after the last slash or backslash is used, so "../../etc/x" becomes "x" before the
// dots are looked at. If ".." is still in that part, as in "a..b", the result is empty, and the
// suffix is not added either.
TEST_F(ParaRulesTest, QrFileNamesStayInsideTheDocumentsFolder)
{
    struct Case {
        const char* game;
        const char* name;
    };
    const Case cases[] = {
        {"市运会", "市运会-信息发布-二维码.PNG"},
        {"a/b", "b-信息发布-二维码.PNG"},
        {"..", ""},
        {"../../etc/x", "x-信息发布-二维码.PNG"},
        {"c:\\temp\\x", "x-信息发布-二维码.PNG"},
        {"a..b", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFrmPara::QrFileName(u8(c.game), u8("-信息发布-二维码.PNG")), u8(c.name)) << c.game;
}

TEST_F(ParaRulesTest, QrDoubleClickWritesEachPictureAndOpensIt)
{
    // Replaces the fixture's record with one that has an entry address, since kGame leaves it
    // empty. It must come before the tab opens, because the record is read then.
    server().answer(Role::Org, "Interface_Game_Para_Function",
                    rowsJson(R"([{"GameID":"7","GameName":"市运会","Info_Web_Address":"http://x/info",
                                  "Entry_Web_Address":"http://x/entry"}])"),
                    "gameinfo");
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    page->edtGameName->setText(u8("市运会"));
    // The user's own pictures of those names in Documents stay as they are.
    const QString documents = DM->DocumentsFolder;
    ASSERT_TRUE(QDir().mkpath(documents));
    // These bytes are no valid PNG. If a picture were written to Documents itself instead of its
    // myDocument subfolder, the comparison below would fail.
    const QByteArray own("the user's own picture");
    for (const char* name : {"市运会-信息发布-二维码.PNG", "市运会-参会人员信息收集-二维码.PNG", "市运会-微信报名-二维码.PNG"}) {
        QFile file(QDir(documents).filePath(u8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(own) == own.size());
    }
    // The order of the clicks matters: the opened URLs are compared as a list, with information,
    // staff and entry in turn.
    QTest::mouseDClick(page->imgQRCode, Qt::LeftButton);
    QTest::mouseDClick(page->imgQRCode3, Qt::LeftButton);
    QTest::mouseDClick(page->imgQRCode2, Qt::LeftButton);
    const QDir folder(QDir(documents).filePath("myDocument"));
    const QString info = folder.filePath(u8("市运会-信息发布-二维码.PNG"));
    const QString staff = folder.filePath(u8("市运会-参会人员信息收集-二维码.PNG"));
    const QString entry = folder.filePath(u8("市运会-微信报名-二维码.PNG"));
    for (const QString& path : {info, staff, entry}) {
        EXPECT_FALSE(QImage(path, "PNG").isNull()) << path.toStdString();
        QFile user(QDir(documents).filePath(QFileInfo(path).fileName()));
        ASSERT_TRUE(user.open(QIODevice::ReadOnly));
        EXPECT_EQ(user.readAll(), own);
    }
    EXPECT_EQ(ShellOpen::OpenedUrls(),
              (QList<QUrl>{QUrl::fromLocalFile(info), QUrl::fromLocalFile(staff), QUrl::fromLocalFile(entry)}));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    // A name that leaves no bare file name writes and opens nothing, and says so.
    page->edtGameName->setText("..");
    QTest::mouseDClick(page->imgQRCode, Qt::LeftButton);
    // The count stays at the three files opened before, so this double click opened nothing.
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 3);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("赛事名称不能用作文件名，二维码图片未保存！")});

    // No folder to be had for the file: the failure is named, nothing is opened.
    DialogService::ClearShownTexts();
    const QString blocked = filePath("blocked");
    {
        // A plain file now stands where the documents folder should be, so no subfolder can be
        // made under it. The inner scope closes the file before it is used as a path.
        QFile plain(blocked);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    DM->DocumentsFolder = blocked;
    // The usable name has to come back first, or the double click would stop at the file name
    // message and not reach the folder.
    page->edtGameName->setText(u8("市运会"));
    QTest::mouseDClick(page->imgQRCode, Qt::LeftButton);
    EXPECT_EQ(ShellOpen::OpenedUrls().size(), 3);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("建立文档存储目录失败！")});
}

TEST_F(ParaRulesTest, PictureSetAskedAndRefusedClearKeepsTheImage)
{
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    // No to the question: no dialog, no request.
    DialogService::PushAnswer(DialogService::No);
    QTest::mouseDClick(page->imgEmblem, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否设置该赛事会徽图片？")});
    EXPECT_TRUE(titled("Interface_Game_Para_Function", "setgamelogo").empty());

    // A shown picture: the clear is refused, the picture stays.
    QPixmap shown(8, 8);
    shown.fill(Qt::red);
    // Whether the image is empty decides the question. The empty emblem above asked to set a
    // picture, while a mascot that shows one asks to delete it.
    page->imgMascot->setPixmap(shown);
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-3, "无权删除"), "cleargamelogo");
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    QTest::mouseDClick(page->imgMascot, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("是否删除该赛事吉祥物图片？"), u8("无权删除")}));
    EXPECT_FALSE(page->imgMascot->pixmap().isNull());
    ASSERT_EQ(titled("Interface_Game_Para_Function", "cleargamelogo").size(), 1u);
    // The phototype tells the server which picture is meant: 6 for the mascot here, 4 for the
    // title picture below.
    EXPECT_EQ(titled("Interface_Game_Para_Function", "cleargamelogo")[0].value("phototype"), "6");

    // The server refuses the upload: its text is shown and the image emptied.
    const QString picturePath = filePath("emblem.png");
    ASSERT_TRUE(shown.save(picturePath, "PNG"));
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-4, "图片过大"), "setgamelogo");
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    // The file dialog keeps the handler waiting in its own event loop, so the choice of the file
    // must be scheduled before the click. The timer fires inside that loop, selects the file and
    // accepts. With the page as context, it is dropped if the page is destroyed first.
    QTimer::singleShot(0, page.get(), [this, picturePath] {
        page->OpenDialog1->selectFile(picturePath);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(page->OpenDialog1, "accept");
    });
    page->imgGameTitleDblClick(page->imgGameTitle);
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{u8("是否设置该赛事网站标题图片？"), u8("图片过大")}));
    EXPECT_TRUE(page->imgGameTitle->pixmap().isNull());
    ASSERT_EQ(titled("Interface_Game_Para_Function", "setgamelogo").size(), 1u);
    EXPECT_EQ(titled("Interface_Game_Para_Function", "setgamelogo")[0].value("phototype"), "4");
}

TEST_F(ParaRulesTest, AddingASportSelectsItsNewItem)
{
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    // The new id S2 is one that kRules contains, so the tree has an item that can be selected for
    // it.
    server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"sportid":"S2"}])"), "newsport");
    // The combo box is refilled so that index 1 is known to be 游泳, whatever opening the tab put
    // there.
    page->cmbSportEnroll->clear();
    page->cmbSportEnroll->addItems({u8("田径"), u8("游泳")});
    page->cmbSportEnroll->setCurrentIndex(1);
    DialogService::PushAnswer(DialogService::Yes);
    page->cmbSportEnrollClosePopup();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("选择的竞赛项目是：游泳\r\r是否确定要添加该竞赛项目？")});
    const auto adds = titled("Interface_Game_Para_Function", "newsport");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].value("sportenroll"), "游泳");
    // No name was typed for the new sport, so the request carries an empty sportname beside the
    // chosen sportenroll.
    EXPECT_EQ(adds[0].value("sportname"), "");
    EXPECT_EQ(adds[0].value("gameid"), "7");
    EXPECT_EQ(page->CurrentSportID, "S2");
    EXPECT_FALSE(page->plSportInfo->isHidden());
    // A successful add clears the choice. After the refusal below, the index stays at 0 and the
    // typed name remains for another try.
    EXPECT_EQ(page->cmbSportEnroll->currentIndex(), -1);

    // A refusal shows the text and keeps the inputs.
    server().answer(Role::Org, "Interface_Game_Para_Function", Reply::error(-1, "该项目已存在"), "newsport");
    page->cmbSportEnroll->setCurrentIndex(0);
    page->edtSportNameNew->setText(u8("田径A"));
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    page->cmbSportEnrollClosePopup();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("该项目已存在"));
    EXPECT_EQ(page->edtSportNameNew->text(), u8("田径A"));
    EXPECT_EQ(page->cmbSportEnroll->currentIndex(), 0);
}

TEST_F(ParaRulesTest, SidePanelsOpenFromTheGamePanelAndCloseOverTheTree)
{
    // No game: the team panel stays closed.
    open(3);
    click("btnGoDelegation");
    EXPECT_TRUE(page->plDelegationInfo->isHidden());
    openWithGames(R"([{"GameName":"市运会","GameID":"7"}])");
    // A new page starts without the state of the first one. The server keeps its stubbed answers,
    // so opening the tab again loads the single game.
    page = std::make_unique<TFrmPara>();
    page->show();
    open(3);
    click("btnGoDelegation");
    EXPECT_FALSE(page->plDelegationInfo->isHidden());
    click("btnGoRankScore");
    // Opening the score panel closes the team panel: the two are not shown together.
    EXPECT_TRUE(page->plDelegationInfo->isHidden());
    EXPECT_FALSE(page->plRankScore->isHidden());
    // The Enter event is sent straight to the tree, so the result does not depend on where the
    // real mouse pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page->treeGameInfo, &enter);
    EXPECT_TRUE(page->plRankScore->isHidden());
    EXPECT_TRUE(page->plDelegationInfo->isHidden());
}
