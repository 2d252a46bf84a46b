// Age groups, events and rule files against the demo database: a group added
// from the bar, events added from lines and listed back in the same form, a
// batch setting, and a sport's rule file exported and read into another game.
#include "ParaDemoSupport.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTreeWidget>

// Works through the page against the demo database and reads the outcome back from the tree, the
// fields, or the tables by SQL. A test chooses a game first and then an item of its tree, because
// the tree shows the chosen game. Steps within a test build on the rows that earlier steps wrote,
// so their order matters.
class ParaGroupsDemoTest : public ParaDemoBase {
protected:
    ParaGroupsDemoTest() : ParaDemoBase({}) {}

    void chooseGame(const char* name)
    {
        // findText gives -1 for an unknown name, which the assertion reports along with that name.
        // The close handler is called directly because setting the index in code opens no popup
        // that could close.
        page->cmbGames->setCurrentIndex(page->cmbGames->findText(u8(name)));
        ASSERT_GE(page->cmbGames->currentIndex(), 0) << name;
        page->cmbGamesClosePopup();
    }

    // A fatal assertion leaves only this helper, not the test that called it, so a null item is
    // reported and the caller carries on.
    void chooseItem(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        page->treeGameInfo->setCurrentItem(item);
        page->treeGameInfoClick();
    }

    // Compares the start of the text, so a label may go on after the years. The first match wins,
    // and a null parent gives null instead of a crash.
    QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& start) const
    {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0).startsWith(start))
                return parent->child(i);
        return nullptr;
    }

    // Meant for queries that select one column, whose value in the first row is returned. The
    // marker text keeps "no row" apart from an empty value.
    std::string one(const std::string& sql) const
    {
        const auto rows = devserver::demoQuery(database, sql, {});
        return rows.empty() ? std::string("<none>") : rows[0].begin()->second;
    }
};

TEST_F(ParaGroupsDemoTest, AGroupAndItsEventsAreAddedListedAndSet)
{
    open(3);
    chooseGame("示范市第一届运动会");
    chooseItem(TDM::SelectGameTreeItem(page->treeGameInfo, "1", "TJ"));

    page->chkMale->setChecked(true);
    page->edtGroupNewName->setText(u8("乙组"));
    page->edtGroupNewStartYear->setText("2010");
    page->edtGroupNewEndYear->setText("2011");
    page->edtGroupLimitedAthletes->setText("3");
    DialogService::PushAnswer(DialogService::Yes);
    page->btnGroupNewClick();
    // One text is the question alone; a refusal by the server would have added a second, and the
    // joined texts are printed if so.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1) << DialogService::ShownTexts().join("|").toStdString();
    QTreeWidgetItem* group = childNamed(page->treeGameInfo->currentItem(), u8("男子乙组 2010~2011"));
    ASSERT_NE(group, nullptr);

    // A line of the example's form makes one group per gender, listed back in the listing's form.
    page->edtGroups->setPlainText(u8("【例如：甲组 男子女子2001-2003，限报3人，每人限报2项】\n丙组 男子女子2012-2013，限报3人，每人限报2项"));
    DialogService::PushAnswer(DialogService::Yes);
    page->btnImportGroupClick();
    EXPECT_NE(childNamed(page->treeGameInfo->currentItem(), u8("男子丙组 2012~2013")), nullptr);
    EXPECT_NE(childNamed(page->treeGameInfo->currentItem(), u8("女子丙组 2012~2013")), nullptr);
    // Emptied first because the listing appends to whatever the box holds.
    page->edtGroups->clear();
    DialogService::PushAnswer(DialogService::Yes);
    page->edtGroupsDblClick();
    EXPECT_TRUE(page->edtGroups->toPlainText().contains(u8("女子丙组，2012至2013，限报3人，每人限报2项")))
        << page->edtGroups->toPlainText().toStdString();
    // Looked up again because the import refreshed the tree, and the pointer found earlier may
    // belong to an item that no longer exists.
    group = childNamed(page->treeGameInfo->currentItem(), u8("男子乙组 2010~2011"));

    chooseItem(group);
    // The 3 entered in the bar for the new group comes back in that group's own record.
    EXPECT_EQ(page->edtAthletesLimited->text(), "3");
    page->edtEvents->setPlainText(u8("【单项名称 限报人数 替补人数】\n200米，限报2人\n4×400米接力，限报1队，最多6人，最少4人，替补2人"));
    DialogService::PushAnswer(DialogService::Yes);
    page->btnEventImportClick();
    EXPECT_EQ(page->treeGameInfo->currentItem()->childCount(), 2);
    EXPECT_EQ(page->edtGroupName->text(), u8("乙组"));

    // The listing writes each event as the line that made it.
    page->edtEvents->clear();
    DialogService::PushAnswer(DialogService::Yes);
    page->edtEventsDblClick();
    EXPECT_EQ(page->edtEvents->toPlainText(), u8("200米，限报2人\n4×400米接力，限报1队，最多6人，最少4人，替补2人"));

    // The group's limits go to every event of the sport but the result-only ones.
    devserver::demoQuery(database,
                         "update Info_Game_Sport_Events set OnlyResultFlag = 1, EntriesLimited = '5' where GameID = 1 "
                         "and EventID = 'TJ0201'",
                         {}, true);
    chooseItem(childNamed(page->treeGameInfo->currentItem(), u8("200米")));
    EXPECT_EQ(page->edtEntriesLimited->text(), "2");
    DialogService::PushAnswer(DialogService::Yes);
    page->mEventLimitedSport->trigger();
    // The sport has six events by now: the four of the demo data, which the rule file test also
    // counts, and the two imported above. Without the result-only TJ0201, five carry the new
    // limit. The relay is among them and changes from 1 to 2.
    EXPECT_EQ(one("select count(*) from Info_Game_Sport_Events where GameID = 1 and SportID = 'TJ' and "
                  "EntriesLimited = '2'"),
              "5");
    EXPECT_EQ(one("select EntriesLimited from Info_Game_Sport_Events where GameID = 1 and EventID = 'TJ0201'"), "5");
    EXPECT_EQ(one("select EntriesLimited from Info_Game_Sport_Events where GameID = 1 and EventID = 'TJ0103'"), "2");
    EXPECT_FALSE(page->plGroupInfo->isHidden());
    EXPECT_EQ(DialogService::ShownTexts().last(),
              u8("继续操作将修改该大项中所有小项的每单位限报数！\r\r\r请谨慎操作！\n\n是否继续执行？"));
}

TEST_F(ParaGroupsDemoTest, ARuleFileCarriesASportIntoAnotherGame)
{
    open(3);
    chooseGame("示范市第一届运动会");
    chooseItem(TDM::SelectGameTreeItem(page->treeGameInfo, "1", "TJ"));
    page->mExportSportRuleXml->trigger();
    const QString path = QDir(DM->DocumentsFolder).filePath(u8("myDocument/田径-单项规程配置.xml"));
    ASSERT_TRUE(QFile::exists(path)) << DialogService::ShownTexts().join("|").toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept in memory to be compared with the uploaded content further down, byte for byte.
    const QByteArray xml = file.readAll();
    EXPECT_TRUE(xml.contains("GroupName=\"甲组\""));
    ASSERT_FALSE(ShellOpen::OpenedUrls().isEmpty());
    EXPECT_EQ(ShellOpen::OpenedUrls().last(), QUrl::fromLocalFile(path));

    // Read into the earlier game, the sport comes with its groups and events.
    chooseGame("示范市2023年青少年锦标赛");
    server().clearRequests();
    // The drop handler is called with the path directly, which stands in for dragging the file
    // onto the page.
    page->dtRuleDocDragDrop(path);
    const auto imported = server().requests("Interface_Report_Function");
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].value("reporttype"), "801");
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(imported[0].value("content"))), xml);
    EXPECT_EQ(one("select count(*) from Info_Game_Sport_Groups where GameID = 2 and SportID = 'TJ'"), "2");
    EXPECT_EQ(one("select count(*) from Info_Game_Sport_Events where GameID = 2 and SportID = 'TJ'"), "4");
    EXPECT_EQ(one("select VenueName from Info_Game_Sports where GameID = 2 and SportID = 'TJ'"), "示范市体育场");
    EXPECT_NE(TDM::SelectGameTreeItem(page->treeGameInfo, "2", "TJ"), page->treeGameInfo->topLevelItem(0));

    // Read again, it replaces the sport rather than adding to it; a file that is no rule file is refused.
    page->dtRuleDocDragDrop(path);
    // Adding instead of replacing would give eight events here.
    EXPECT_EQ(one("select count(*) from Info_Game_Sport_Events where GameID = 2 and SportID = 'TJ'"), "4");
    const QString bad = QDir(DM->DocumentsFolder).filePath("bad.xml");
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    // This is well-formed XML with a different root element, so the refusal concerns the content
    // and not the syntax.
    badFile.write("<Other/>");
    // Closing writes the buffered bytes to disk before the page opens the file.
    badFile.close();
    page->dtRuleDocDragDrop(bad);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("规程配置文件格式不正确！"));
    EXPECT_EQ(one("select count(*) from Info_Game_Sport_Events where GameID = 2 and SportID = 'TJ'"), "4");
}
