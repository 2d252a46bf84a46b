#pragma once
// The rule tab over a scripted game of one sport, one age group and one
// event: the standing answers of the game and its records, and the choice
// of a tree level as the user's click makes it.

#include "ParaTestSupport.h"

#include <QTreeWidget>

class ParaRuleTreeTest : public ParaTest {
protected:
    void SetUp() override
    {
        ParaTest::SetUp();
        answerTree();
    }

    // The game 7, its sport S1 of registration sport 田径, the men's group G1 甲组 and its event E1.
    void answerTree()
    {
        using devserver::Reply;
        using devserver::Role;
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{
 "orgid":"ORG1","gameid":7,"gametype":"21","gamename":"市运会","sportcounts":"1",
 "sports":[{"sportid":"S1","sportname":"田径","sportenroll":"田径","groupcounts":"1",
  "groups":[{"groupid":"G1","groupname":"甲组","gender":"M","startbirthyear":"2008","endbirthyear":"2009",
   "eventcounts":"1","events":[{"eventid":"E1","eventname":"100米"}]}]}]}])"),
                        "rulelist");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"GameID":"7"}])"), "gameinfo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"photo":""}])"), "gamelogo");
        server().answer(Role::Org, "Interface_Game_Info_Func", rowsJson(R"([{"sportlogo":""}])"), "sportlogo");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"SportID":"S1"}])"), "sportinfo");
        server().answer(Role::Org, "Interface_Game_Para_Function", rowsJson(R"([{"GroupID":"G1"}])"), "groupinfo");
        for (const char* title : {"setgroup", "setevent", "newgroup", "newevent", "newallaroundevent"})
            server().answer(Role::Org, "Interface_Game_Para_Function", Reply(), title);
        server().answerSql(Role::Org, "from Info_Games", rowsJson(R"([{"GameName":"市运会","GameID":"7"}])"));
    }

    // A new page over a fresh script.
    void freshPage()
    {
        server().clearScript();
        server().clearRequests();
        DialogService::ClearShownTexts();
        answerTree();
        page = std::make_unique<TFrmPara>();
        page->resize(1400, 900);
        page->show();
    }

    // Level 2 the sport, 3 the group, 4 the event; the requests so far are forgotten.
    void choose(int level)
    {
        if (!page->treeGameInfo->topLevelItem(0))
            open(3);
        QTreeWidgetItem* item = page->treeGameInfo->topLevelItem(0);
        for (int i = 1; i < level && item; ++i)
            item = item->child(0);
        ASSERT_NE(item, nullptr);
        page->treeGameInfo->setCurrentItem(item);
        page->treeGameInfoClick();
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

};
