// The result publishing page's shell: creation, the two openings, the game
// loaders of both modes, the title and resize rules, the report menu, and
// the game and sport picks.
#include "IrsPageTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

std::string sqlOf(const devserver::RecordedRequest& r)
{
    return r.value("sqlstr");
}

// Looks for a part of the statement, so a test can name just the clause it cares about. The match
// is exact in case and spacing, and an empty list gives false.
bool anySql(const std::vector<devserver::RecordedRequest>& requests, const std::string& part)
{
    for (const auto& r : requests)
        if (sqlOf(r).find(part) != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST_F(IrsPageTest, CreationGivesTheStateItsFirstValues)
{
    // Mode 4 is the query mode and 3 the manage mode. A new page already stands at 4, so
    // PageOpened is what tells a page that was never opened from one opened for queries.
    EXPECT_EQ(page->PageMode, 4);
    EXPECT_FALSE(page->PageOpened);
    // -1 means that no game was ever set. It differs from the 0 that the query opening leaves
    // while its list waits for a pick.
    EXPECT_EQ(page->CurGameID, -1);
    EXPECT_EQ(page->ScheduleLevel, 0);
    EXPECT_EQ(page->CurScheduleNo, 0);
    EXPECT_TRUE(page->CurGameName.isEmpty() && page->ItemOrgID.isEmpty() && page->DocScheduleID.isEmpty());
    EXPECT_FALSE(page->ImportMode);
    EXPECT_FALSE(page->HasAwardEvents);
    EXPECT_TRUE(page->plQueryGame->isHidden());
    EXPECT_TRUE(page->chkAutoSchoolScore->isHidden());
    EXPECT_FALSE(page->TimerSchoolScore->isActive());
    // In milliseconds: 300000 is five minutes between two school-score requests.
    EXPECT_EQ(page->TimerSchoolScore->interval(), 300000);
    EXPECT_FALSE(page->dtResultDoc2->isEnabled());
    EXPECT_EQ(page->lbTarget1_Title->text(), utf8Text("未选定日程项"));
    EXPECT_EQ(page->lbTarget2_Title->text(),
              utf8Text("成绩文档命名规则：\r赛事项目(大项性别年龄组小项)及文档类别(秩序单成绩公告名次公告)-赛程或场次标识"
                       "(预赛决赛)-比赛日期-比赛时间.PDF"));
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabResultDoc);
    EXPECT_EQ(page->ImageSport->size(), QSize(40, 48));
    // The score boxes take at most three digits.
    type("edtScore1", "1a2b34");
    // Typing 1a2b34 drops the letters and leaves the digits 1, 2, 3, 4; the limit of three then
    // refuses the 4.
    EXPECT_EQ(control<QLineEdit>("edtScore1")->text(), "123");
}

TEST_F(IrsPageTest, TheReportMenuHoldsEveryItemInOrder)
{
    // Object name and caption in menu order. A null caption marks a separator, which still has a
    // name and takes up a position.
    const std::pair<const char*, const char*> rows[] = {
        {"mScoreTableGeneral", "打印综合团体总分计算表"},
        {"mMedalsTableGeneral", "打印综合金牌奖计算表"},
        {"mScoreTableSport", "打印本单项团体总分计算表"},
        {"mScoreDetailsSport", "打印本单项计牌计分明细"},
        {"mScoreDetailsDateSport", "打印本单项当日计牌计分明细"},
        {"mScoreDetailsDate", "打印当日所有计牌计分明细"},
        {"mScoreDetailsEvent", "打印小项计牌计分明细"},
        {"mBreakCounty", nullptr},
        {"mSumScoreCounty", "统计本单项县区团体分"},
        {"mPrnScoreCounty", "打印本单项县区团体分"},
        {"mPrnGeneralScoreCounty", "打印县区综合团体分表"},
        {"mBreakSum", nullptr},
        {"mRecordDetailsSport", "打印本单项破纪录汇总"},
        {"mDoubleScoreSport", "打印本单项双计分汇总表"},
        {"mRankList", "打印本单项名次汇总表"},
        {"mResultAthleteList_Sport", "打印本单项前8名运动员清单"},
        {"mDocTotalDate", "打印单项或当日成绩文档统计表"},
        {"mDocDetailsDate", "打印单项或当日成绩文档明细表"},
        {"mResultTotal_Sport", "打印本单项成绩处理统计表"},
        {"MenuItem3", nullptr},
        {"mRecordListTotal", "打印全赛事破纪录汇总表"},
        {"mDoubleScoreList", "打印全赛事双计分汇总表"},
        {"mTeamScoreTotal", "打印全赛事单项团体总分汇总表"},
        {"mTeamScoreGame", "打印本赛事团体总分统计表"},
        {"mRankListAll", "打印全赛事单项名次汇总表"},
        {"mResultAthleteList", "打印全赛事单项前8名运动员清单"},
        {"mListAwardScore", "打印赛事加牌加分明细表"},
        {"mListContribution", "打印赛事贡献奖明细表"},
        {"mResultTotal", "打印全赛事单项成绩处理汇总统计表"},
        {"mBreakPDF", nullptr},
        {"mScoreTablePublic", "打印综合团体总分发布表(含年龄组总分)"},
        {"mMedalsTablePublic", "打印综合金牌奖发布表"},
        {"mGameSum", "打印本赛事日赛况汇总表"},
        {"mGameSum_Week", "打印本赛事周赛况汇总表"},
        {"mBreakTotal", nullptr},
        {"mResultDocPDF", "导出本单项所有PDF成绩报表"},
        {"MenuItem1", nullptr},
        {"mTeamScoreSport", "重新统计本单项团体总分"},
        {"mSchoolScore", "同步学校组团体总分"}};
    const QList<QAction*> actions = page->pmReport->actions();
    // Must hold before the loop, which uses the menu's index to read the table.
    ASSERT_EQ(actions.size(), int(std::size(rows)));
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->objectName(), rows[i].first);
        // ReportItems() has to return the same action objects in the same order, separators
        // included. An entry added to the menu but not to that list shifts the positions behind it
        // and fails here.
        EXPECT_EQ(actions[i], page->ReportItems()[i]) << rows[i].first;
        if (rows[i].second)
            EXPECT_EQ(actions[i]->text(), utf8Text(rows[i].second)) << rows[i].first;
        else
            EXPECT_TRUE(actions[i]->isSeparator()) << rows[i].first;
    }
    // The document menu, in order.
    const char* docs[] = {"mResultDoc_Download", "mResultDoc_Confirm", "mResultDoc_Cancel", "mRankList_Confirm",
                          "mRankList_Cancel", "mRankList_Temp", "mRecordList_Temp", "mBreaker1", "mShowAwardSport",
                          "mDeleteAwardSport", "mBreaker2", "mRankListFromResult", "mRecordListFromResult"};
    const QList<QAction*> docActions = page->pmFunc_ResultDoc->actions();
    ASSERT_EQ(docActions.size(), int(std::size(docs)));
    for (int i = 0; i < docActions.size(); ++i)
        EXPECT_EQ(docActions[i]->objectName(), docs[i]);
}

TEST_F(IrsPageTest, TheManageOpeningListsTheGamesAndLoadsTheOneGame)
{
    server().clearRequests();
    page->OpenResultPublishing();
    const auto lists = server().requests("Interface_Get_GameList");
    ASSERT_EQ(lists.size(), 1u);
    // Compares the complete list of field names in order, so an added, dropped or moved field
    // fails even when its value would be right.
    EXPECT_EQ(lists[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functype", "functitle",
                                                         "listmode", "functionpass"}));
    EXPECT_EQ(lists[0].value("functitle"), "resultgamelist");
    EXPECT_EQ(lists[0].value("listmode"), "6");
    EXPECT_EQ(lists[0].value("functype"), "0");
    EXPECT_EQ(page->PageMode, 3);
    EXPECT_TRUE(page->PageOpened);
    EXPECT_FALSE(page->plQueryGame->isHidden());
    // The list holds a single game, so the opening chooses it by itself; the number, name and
    // organisation below come without a pick.
    ASSERT_EQ(page->cmbEntryGame->count(), 1);
    EXPECT_EQ(page->CurGameID, 29);
    EXPECT_EQ(page->CurGameName, kGame);
    // The organisation is kept in the data module, not in the page, so code outside the page sees
    // the chosen game's organisation too.
    EXPECT_EQ(DM->GameOrgId, "DEMO03");
    EXPECT_EQ(page->lbFormTitle->text(), kGame + utf8Text("-综合成绩处理及赛事信息发布控制"));
    EXPECT_EQ(page->cmbGameSport->count(), 2);
    // SportIDs runs parallel to the entries of cmbGameSport: the position in the box is the index
    // into this list.
    EXPECT_EQ(page->SportIDs, (QStringList{"XYY", "XTJ"}));  // by SportEnroll
    // With two sports the choice is left to the user. A single sport would be chosen at once, as
    // the judge's case further down shows.
    EXPECT_EQ(page->cmbGameSport->currentIndex(), -1);
    EXPECT_EQ(page->plResult_Left->width(), 330);
    EXPECT_TRUE(page->HasAwardEvents);
    EXPECT_EQ(page->lbGameName->text(), kGame);
    EXPECT_FALSE(page->plDocFunc->isHidden());
    EXPECT_FALSE(page->plResultArrange_Func->isHidden());
    EXPECT_TRUE(page->plRankImport->isHidden());
    EXPECT_TRUE(page->btnAddSchedule->isEnabled());
    // Save stays locked until an add or an item gives it something to save, while Add is already
    // available.
    EXPECT_FALSE(page->btnSaveSchedule->isEnabled());
    EXPECT_FALSE(page->btnDeleteSchdule->isEnabled());
    EXPECT_EQ(page->cmbImportType->currentIndex(), 0);
    // The demo game needs school and county scores; power 9 keeps the automatic box hidden.
    EXPECT_TRUE(page->chkAutoSchoolScore->isHidden());
    for (QAction* item : {page->mSchoolScore, page->mTeamScoreSport, page->mBreakCounty, page->mSumScoreCounty,
                          page->mPrnScoreCounty, page->mPrnGeneralScoreCounty})
        EXPECT_TRUE(item->isVisible()) << item->objectName().toStdString();
    // The flags are read through the page's own client with the game's organisation.
    const auto sql = server().requests("APP_Open_Sql");
    EXPECT_TRUE(anySql(sql, "from Info_Games where OrgID = 'DEMO03' and GameID = 29"));

    // A second opening in the same mode asks nothing and keeps everything.
    page->cmbGameSport->setCurrentIndex(page->cmbGameSport->findText(utf8Text("田径")));
    page->cmbGameSportClosePopup();
    // The node count is taken after a sport has filled the tree, so a second opening that rebuilt
    // or emptied the page would be noticed.
    const int nodes = page->treeDocCatalog->topLevelItemCount();
    server().clearRequests();
    page->OpenResultPublishing();
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(page->OpenCount, 1);
    EXPECT_EQ(page->treeDocCatalog->topLevelItemCount(), nodes);
    EXPECT_EQ(page->CurSportID, "XTJ");
}

TEST_F(IrsPageTest, TheOtherModeOpensAgainWithItsOwnGameList)
{
    page->OpenResultPublishing();
    // The box is shown by hand so that the check near the end can tell whether the query opening
    // touches it. Left hidden, it would prove nothing.
    page->chkAutoSchoolScore->show();
    server().clearRequests();
    page->OpenResultQuery();
    const auto lists = server().requests("Interface_Get_GameList");
    ASSERT_EQ(lists.size(), 1u);
    // The query mode asks the same interface for another list: entrygamelist with list mode 2,
    // where the manage mode asks for resultgamelist with 6.
    EXPECT_EQ(lists[0].value("functitle"), "entrygamelist");
    EXPECT_EQ(lists[0].value("listmode"), "2");
    EXPECT_EQ(page->OpenCount, 2);
    EXPECT_EQ(page->PageMode, 4);
    EXPECT_EQ(page->CurGameID, 0);
    EXPECT_EQ(page->treeDocCatalog->topLevelItemCount(), 0);
    EXPECT_EQ(page->plResult_Left->width(), 400);
    EXPECT_TRUE(page->plDocFunc->isHidden());
    EXPECT_TRUE(page->plResultArrange_Func->isHidden());
    // "XX" matches no sport and no schedule item, so the next pick has to load its lists and
    // details afresh.
    EXPECT_EQ(page->ListsSportID, "XX");
    EXPECT_EQ(page->DetailScheduleID, "XX");
    EXPECT_FALSE(page->mTeamScoreSport->isVisible());
    EXPECT_FALSE(page->mSchoolScore->isVisible());
    // Role 22 keeps the role items; the query opening leaves the school box alone.
    for (QAction* item : {page->mResultDocPDF, page->mBreakPDF, page->mResultTotal_Sport, page->mResultTotal,
                          page->mBreakTotal})
        EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(page->chkAutoSchoolScore->isHidden());
    // More than one game is offered here, so none is chosen and the box stays at -1.
    EXPECT_GT(page->cmbEntryGame->count(), 1);
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);

    // Another role loses them.
    DM->Login.userflag = 21;
    // The role is looked at during an opening, and opening in the mode already shown does nothing.
    // Going through the manage mode first makes the query opening run again with role 21.
    page->OpenResultPublishing();
    page->OpenResultQuery();
    for (QAction* item : {page->mResultDocPDF, page->mBreakPDF, page->mResultTotal_Sport, page->mResultTotal,
                          page->mBreakTotal})
        EXPECT_FALSE(item->isVisible());
}

TEST_F(IrsPageTest, TheTitleRuleAndTheResizeRule)
{
    page->SetPageMode(3);
    // A text is a passing notice: it follows the mode's title after "--", in 14 point and another
    // colour. The empty text below brings back the plain title at 16 point.
    page->UpdatePublishTitle("正在下载");
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("赛事成绩发布管理--正在下载"));
    EXPECT_EQ(page->lbFormTitle->font().pointSize(), 14);
    EXPECT_TRUE(page->lbFormTitle->styleSheet().contains("#A52A2A", Qt::CaseInsensitive));
    page->UpdatePublishTitle(QString());
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("赛事成绩发布管理"));
    EXPECT_EQ(page->lbFormTitle->font().pointSize(), 16);
    EXPECT_TRUE(page->lbFormTitle->styleSheet().contains("#5F9EA0", Qt::CaseInsensitive));
    page->SetPageMode(4);
    EXPECT_EQ(page->lbFormTitle->text(), utf8Text("赛事成绩发布查询"));

    // The panel follows its box but isn't made smaller than 1000 x 680. A box of 900 x 600 gives
    // that minimum; 1400 x 900 gives 1398 x 898, two less each way; 1400 x 600 is too low, so the
    // height stays at 680 and the width loses 16, giving 1384.
    struct Case {
        QSize box, panel;
    } cases[] = {{{900, 600}, {1000, 680}}, {{1400, 900}, {1398, 898}}, {{1400, 600}, {1384, 680}}};
    for (const Case& c : cases) {
        page->sbResultInfo->resize(c.box);
        // Called directly, so the check doesn't depend on when Qt delivers the resize event.
        page->sbResultInfoResize();
        EXPECT_EQ(page->plResultInfo->size(), c.panel) << c.box.width() << "x" << c.box.height();
    }
}

TEST_F(IrsPageTest, TheAutomaticSchoolScoreBoxNeedsPower99)
{
    for (const int power : {98, 99}) {
        DM->Login.userpower = power;
        // Each power needs its own page: the login is read while opening, and a page already open
        // in this mode would skip that.
        auto fresh = newPage();
        fresh->OpenResultPublishing();
        // The same comparison serves both rounds: hidden must be true for 98 and false for 99.
        EXPECT_EQ(fresh->chkAutoSchoolScore->isHidden(), power == 98) << power;
    }
    // Without the flags the school and county items go.
    runSql("update Info_Games set NeedSchoolScore = 0, NeedCountyScore = '0' where OrgID = 'DEMO03';");
    auto plain = newPage();
    plain->OpenResultPublishing();
    // The login still has power 99 from the loop, so it is the game's missing flag that hides the
    // box this time.
    EXPECT_TRUE(plain->chkAutoSchoolScore->isHidden());
    for (QAction* item : {plain->mSchoolScore, plain->mBreakCounty, plain->mSumScoreCounty, plain->mPrnScoreCounty,
                          plain->mPrnGeneralScoreCounty})
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
}

TEST_F(IrsPageTest, TheStaffSeesTheirOwnSportsByPowerAndTheJudgeTheirSport)
{
    // Own sports are stored by name, while the page works with ids: 田径 must come out as XTJ.
    runSql("insert into Info_Staff_Sports (OrgID, StaffID, SportName) values ('DEMO03', 'S0001', '田径');");
    // The staff row is the same in both cases and only the power differs. With power 8 the list
    // shrinks to the own sport; with power 9 the row no longer limits it.
    struct Case {
        int flag, power;
        QStringList sports;
    } cases[] = {{22, 8, {"XTJ"}}, {22, 9, {"XYY", "XTJ"}}};
    for (const Case& c : cases) {
        DM->Login.userflag = c.flag;
        DM->Login.userpower = c.power;
        auto fresh = newPage();
        fresh->OpenResultPublishing();
        EXPECT_EQ(fresh->SportIDs, c.sports) << c.power;
    }
    // A judge without own sports sees the login's sport only; the only sport chooses itself.
    runSql("delete from Info_Staff_Sports;");
    DM->Login.userflag = 27;
    DM->Login.userpower = 8;
    // The login holds the sport's name too, and 游泳 must lead to XYY.
    DM->Login.sport = utf8Text("游泳");
    auto judge = newPage();
    judge->OpenResultPublishing();
    EXPECT_EQ(judge->SportIDs, QStringList{"XYY"});
    EXPECT_EQ(judge->CurSportID, "XYY");
    // The single sport is chosen without a pick, and its tree is loaded in the same step.
    EXPECT_EQ(judge->cmbGameSport->currentIndex(), 0);
    EXPECT_GT(judge->treeDocCatalog->topLevelItemCount(), 0);
}

TEST_F(IrsPageTest, TheQueryLoaderShowsASmallGameWholeAndListsTheSportsOfABigOne)
{
    const QString game = utf8Text("示范市第一届运动会");
    // The flags are set before the game is picked, since loading the game reads them; the county
    // items checked below depend on this.
    runSql("update Info_Games set Status = 1, NeedCountyScore = 1 where OrgID = 'DEMO01' and GameID = 1;");
    openQueryGame(game);
    EXPECT_EQ(page->CurGameID, 1);
    EXPECT_EQ(DM->GameOrgId, "DEMO01");
    EXPECT_EQ(page->lbFormTitle->text(), game + utf8Text("-综合成绩及赛事信息发布查询"));
    EXPECT_EQ(page->cmbGameSport->count(), 0);
    // A game with few sports needs no sport pick: the sport box stays empty and the tree shows the
    // game as one top node.
    ASSERT_EQ(page->treeDocCatalog->topLevelItemCount(), 1);
    EXPECT_EQ(page->ScheduleLevel, 4);
    EXPECT_TRUE(page->mBreakCounty->isVisible());
    EXPECT_TRUE(page->mPrnScoreCounty->isVisible());
    // The query mode shows the county reports for printing but not the item that recalculates the
    // scores, which the manage mode does show.
    EXPECT_FALSE(page->mSumScoreCounty->isVisible());

    // Six arranged sports: the sport list instead of the tree.
    for (int i = 1; i <= 4; ++i)
        runSql("insert into IRS_Arrange_Event (OrgID, GameID, SportID, Arrange_No) values ('DEMO01', 1, 'S" +
               std::to_string(i) + "', " + std::to_string(100 + i) + ");");
    runSql("update Info_Games set NeedCountyScore = '0' where OrgID = 'DEMO01' and GameID = 1;");
    // Picking the same game again must load it again. This one call picks up both changes: the
    // four added sports lead to the sport list, and the cleared flag hides the county items.
    page->cmbEntryGameClosePopup();
    EXPECT_EQ(page->treeDocCatalog->topLevelItemCount(), 0);
    EXPECT_GT(page->cmbGameSport->count(), 0);
    EXPECT_EQ(page->cmbGameSport->currentIndex(), -1);
    EXPECT_FALSE(page->mBreakCounty->isVisible());
}

TEST_F(IrsPageTest, AGamePickBeforeAnyOpeningOnlyRecordsTheGame)
{
    // Fills the box and its parallel lists by hand, as an opening would do. Position 0 must exist
    // in all of them, because the pick uses the box's index to read them.
    page->cmbEntryGame->addItem(kGame);
    page->GameIDs << "29";
    page->GameOrgIDs << "DEMO03";
    page->GameWebAddresses << "https://x";
    page->cmbEntryGame->setCurrentIndex(0);
    server().clearRequests();
    page->cmbEntryGameClosePopup();
    EXPECT_EQ(page->CurGameID, 29);
    EXPECT_EQ(page->CurGameName, kGame);
    EXPECT_EQ(DM->GameOrgId, "DEMO03");
    // PageOpened is still false, so the pick stores the game and its organisation but loads
    // nothing.
    EXPECT_TRUE(server().requests().empty());
    // The double-click only clears the box's choice.
    page->cmbEntryGameDblClick();
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(page->CurGameID, 29);
    // A close without a choice comes with index -1. It must leave the recorded game alone and not
    // use -1 as an index.
    page->cmbEntryGameClosePopup();
    EXPECT_EQ(page->CurGameID, 29);
}

TEST_F(IrsPageTest, TheSportPickLeavesThePageAsTheSportNodeWould)
{
    openSport(utf8Text("田径"));
    clickSchedule(1);
    // The lists and DocScheduleID must hold something before the pick; otherwise the empty values
    // checked below would pass without any clearing.
    ASSERT_GT(page->ListSchdules->count(), 0);
    clickDocument(7);
    EXPECT_EQ(page->DocScheduleID, "1");

    server().clearRequests();
    // The index is kept because it also addresses the matching entry of SportIDs, which is
    // replaced further down.
    const int swimming = page->cmbGameSport->findText(utf8Text("游泳"));
    page->cmbGameSport->setCurrentIndex(swimming);
    page->cmbGameSportClosePopup();
    EXPECT_EQ(page->CurSportID, "XYY");
    EXPECT_EQ(page->CurSportName, utf8Text("游泳"));
    EXPECT_EQ(page->ItemOrgID, "DEMO03");
    EXPECT_EQ(page->ItemGameID, "29");
    EXPECT_EQ(page->ItemSportID, "XYY");
    EXPECT_EQ(page->ItemSportName, utf8Text("游泳"));
    // A sport stands above dates, events and schedule items, so these fields must be empty; values
    // left from item 1 would tie later actions to the wrong item.
    EXPECT_TRUE(page->ItemScheduleID.isEmpty() && page->ItemEventID.isEmpty() && page->ItemGameDate.isEmpty());
    EXPECT_EQ(page->CurScheduleNo, -1);
    EXPECT_EQ(page->ListSchdules->count(), 0);
    EXPECT_EQ(page->ListResults->count(), 0);
    // The two markers differ: "-1" says that no item's documents are shown, "XX" that no details
    // are loaded.
    EXPECT_EQ(page->DocScheduleID, "-1");
    EXPECT_EQ(page->DetailScheduleID, "XX");
    EXPECT_EQ(page->ListsSportID, "XYY");
    EXPECT_TRUE(page->dtResultDoc->isEnabled());
    EXPECT_TRUE(page->btnAddSchedule->isEnabled());
    EXPECT_FALSE(page->plResultDoc_ArrangeInfo->isEnabled());
    EXPECT_EQ(page->lbGameName->text(), kGame + utf8Text("【游泳】"));
    // Uploads go through this client, so the pick has to move its binding from the old sport to
    // the new one along with the page's own fields.
    EXPECT_EQ(page->PublishClient->GetSportId(), "XYY");
    EXPECT_TRUE(page->PublishClient->IsGameBound());
    EXPECT_EQ(page->edtScheduleEvent->count(), 2);
    const auto sql = server().requests("APP_Open_Sql");
    EXPECT_TRUE(anySql(sql, "select distinct GroupName from Info_Game_Sport_Groups where OrgID = 'DEMO03' and "
                            "GameID = 29 and SportID = 'XYY' order by GroupName"));
    EXPECT_EQ(titled("Interface_Game_Info_Func", "sportlogo").size(), 1u);

    // Ids with quotes stay inside their literals.
    page->SportIDs[swimming] = "X'Y";
    // The quote must be doubled inside the SQL literal: X'Y becomes 'X''Y'. Left single, it would
    // end the literal after the X.
    page->cmbGameSportClosePopup();
    EXPECT_TRUE(anySql(server().requests("APP_Open_Sql"), "SportID = 'X''Y'"));

    // No choice: only the chosen sport is forgotten.
    page->cmbGameSport->setCurrentIndex(-1);
    page->cmbGameSportClosePopup();
    EXPECT_TRUE(page->CurSportID.isEmpty() && page->CurSportName.isEmpty());
}

TEST_F(IrsPageTest, AGamePickClearsTheSportLogo)
{
    openSport(utf8Text("田径"));
    // A picture is set by hand so that the null pixmap below can only come from the game pick,
    // whether or not the server has a logo.
    page->ImageSport->setPixmap(QPixmap(8, 8));
    page->cmbEntryGame->setCurrentIndex(0);
    page->cmbEntryGameClosePopup();
    EXPECT_TRUE(page->ImageSport->pixmap().isNull());
    // -1 says that no tree is loaded. The drop target is locked with it until a sport is chosen
    // again.
    EXPECT_EQ(page->ScheduleLevel, -1);
    EXPECT_FALSE(page->dtResultDoc->isEnabled());
}

TEST_F(IrsPageTest, TheAllSportsViewIsTheQueryModesOnly)
{
    openSport(utf8Text("田径"));
    server().clearRequests();
    // Both double-clicks lead to the all-sports view. In manage mode they must send nothing and
    // leave the chosen sport in its box.
    page->cmbGameSportDblClick();
    page->Layout8DblClick();
    EXPECT_TRUE(server().requests().empty());
    EXPECT_EQ(page->cmbGameSport->currentText(), utf8Text("田径"));

    page->OpenResultQuery();
    page->cmbEntryGame->setCurrentIndex(page->cmbEntryGame->findText(utf8Text("示范市第一届运动会")));
    page->cmbEntryGameClosePopup();
    // Plants a leftover sport id, so the empty value below shows that the view really clears it.
    page->ItemSportID = "TJ";
    page->cmbGameSportDblClick();
    EXPECT_EQ(page->cmbGameSport->currentIndex(), -1);
    EXPECT_EQ(page->treeDocCatalog->topLevelItemCount(), 1);
    EXPECT_TRUE(page->ItemSportID.isEmpty());
    // No single sport's lists are loaded in this view, so the marker makes the next sport pick
    // load them.
    EXPECT_EQ(page->ListsSportID, "XX");
    EXPECT_EQ(page->plResult_Left->width(), 400);
    EXPECT_FALSE(page->btnAddSchedule->isEnabled());
}

TEST_F(IrsPageTest, AnOrganisationTextHoldingAPlaceholderStaysWhole)
{
    // The game number follows the quoted organisation; a "%2" in it stays as typed.
    DM->GameOrgId = "X%2";
    page->CurGameID = 29;
    server().clearRequests();
    // Filling a template with one QString::arg() call after another would see the "%2" of the
    // first value as the next placeholder: 'X%2' with game 29 would turn into 'X29'. Both
    // statements of the loader are checked for this, the game's flags and the arranged events.
    page->LoadQueryGame();
    const auto sql = server().requests("APP_Open_Sql");
    EXPECT_TRUE(anySql(sql, "from Info_Games where OrgID = 'X%2' and GameID = 29"));
    EXPECT_TRUE(anySql(sql, "from IRS_Arrange_Event where OrgID = 'X%2' and GameID = 29"));
}
