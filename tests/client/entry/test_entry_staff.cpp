// Team and delegation staff and judges against the demo: the requests by
// mode, the entries in the data set's tables, the questions before a
// withdrawal and the staff photo drop.
#include "EntryTestSupport.h"

#include "ComboEdit.h"
#include "FileDrag.h"
#include "FileDropArea.h"
#include "WaitUntil.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Helpers that bring a new page to a chosen sport and person, and read back what the server
// stored. They call the page's handlers directly, so most tests need no shown window.
class EntryStaffTest : public EntryTest {
protected:
    // Team staff entry of the track sport of the demo game.
    void openStaff(int dataSet)
    {
        // A new page each time, so that a loop over data sets carries no person, type or game from
        // one round into the next.
        page = std::make_unique<TFrmEntry>();
        page->SetEntryContext(22, "S0001", 1, QStringLiteral("示范市第一届运动会"), 5, dataSet);
        page->OpenEntryPage(0);
        // A fatal check in a helper leaves only the helper, not the test that called it; the test
        // then goes on and reports its own failures too.
        ASSERT_GT(page->ListSports->count(), 0);
        // Setting the row does not emit a click in Qt, so the handler is called separately. The
        // row is still needed, because the page's menu handlers and the later checks go by the
        // current item.
        page->ListSports->setCurrentRow(0);
        page->ListSportsItemClick(page->ListSports->item(0));
        ASSERT_EQ(page->CurSportId, "TJ");
    }

    // Finds the person by the id in the item's data, so the tests do not depend on the order of
    // the list.
    void clickPerson(TItemListView* list, const char* staffId)
    {
        for (int i = 0; i < list->count(); ++i)
            if (TDM::ListItemData(list->item(i), "staffid") == staffId) {
                // Made current before the handler runs, as a real click would do; the tests later
                // read the changed text from currentItem().
                list->setCurrentRow(i);
                if (list == page->ListStaffs)
                    page->ListStaffsItemClick(list->item(i));
                else
                    page->ListJudgesItemClick(list->item(i));
                return;
            }
        // Not fatal: the test continues with whoever was shown before, so the failures after this
        // one are usually only its consequence.
        ADD_FAILURE() << "no person " << staffId;
    }

    // Judge entry in mode 2 or 3 for the track sport of the demo game.
    void openJudges(int mode, int dataSet)
    {
        page = std::make_unique<TFrmEntry>();
        // No game is passed here. It comes from the sport item built below, which is why
        // JudgeGameId is checked after the click.
        page->SetJudgeEntryContext(22, "S0001", 0, QString(), mode, dataSet, 0);
        JsonValue data = JsonValue::object();
        data.add("gameid", "1");
        data.add("sportid", "TJ");
        data.add("sportname", QStringLiteral("田径"));
        data.add("sportenroll", QStringLiteral("田径"));
        // The page is not opened through OpenEntryPage, so its sport list is filled by hand with
        // one item carrying the fields the click needs.
        QListWidgetItem* sport = page->ListSports->AddItem(QStringLiteral("田径"), QString(), data);
        page->ListSports->setCurrentItem(sport);
        page->ListSportsItemClick(sport);
        ASSERT_EQ(page->JudgeGameId, 1);
        ASSERT_GT(page->cmbJudgeEntryType->count(), 0);
    }

    std::string stored(const std::string& sql)
    {
        const auto rows = devserver::demoQuery(database, sql, {});
        return rows.empty() ? "<none>" : rows[0].begin()->second;
    }

    // Only data set 1 has tables of its own; 0 and 9 share the ordinary ones. The two differ
    // merely in the testmode that is sent.
    static const char* staffTable(int dataSet) { return dataSet == 1 ? "Entry_Game_Staff_Test" : "Entry_Game_Staff"; }
    static const char* judgeTable(int dataSet) { return dataSet == 1 ? "Entry_Game_Judge_Test" : "Entry_Game_Judge"; }
};

TEST_F(EntryStaffTest, StaffEntryGoesToTheDataSetAndAsksBeforeTheWithdrawal)
{
    // Rounds 0 and 9 write to the same table, so each round first removes what an earlier one may
    // have left there.
    for (const int dataSet : {0, 1, 9}) {
        SCOPED_TRACE(dataSet);
        // Statements that change data pass true as the last argument, while the plain selects in
        // stored() leave it out.
        devserver::demoQuery(database, "delete from Entry_Game_Staff_Test", {}, true);
        devserver::demoQuery(database, "delete from Entry_Game_Staff where StaffID = 'T0002'", {}, true);
        openStaff(dataSet);
        // Fatal, because all that follows needs the list to be filled.
        ASSERT_EQ(page->ListStaffs->count(), 3);
        EXPECT_EQ(page->lbStaffCounts->text(), QStringLiteral("田径 共有：3 人"));
        clickPerson(page->ListStaffs, "T0002");
        EXPECT_EQ(page->edtName_Staff->text(), QStringLiteral("吴晓梅"));
        EXPECT_EQ(page->edtPostCode_Staff->text(), "100002");
        EXPECT_EQ(page->StaffDelegationId, "D02");
        // T0002 has no entry after the delete, so there is nothing to withdraw and no type to
        // show. Index -1 also makes sure that the pick below is a real change.
        EXPECT_TRUE(page->btnDeleteStaffEntry->isHidden());
        EXPECT_EQ(page->cmbStaffEntryType->currentIndex(), -1);
        EXPECT_TRUE(page->cmbStaffEntryType->isEnabled());
        server().clearRequests();

        // A type set by the page sends nothing; the user's pick does.
        page->cmbStaffEntryType->setCurrentIndex(1);
        // Closing the popup alone is not taken as a choice. The Enter handler must have run first,
        // as it does below; without that, filling the form for a person could send an entry by
        // itself.
        page->cmbStaffEntryTypeClosePopup();
        EXPECT_TRUE(lastRequest("Interface_Entry_Function", "entrystaff").keys().empty());
        page->cmbStaffEntryTypeEnter();
        page->cmbStaffEntryTypeClosePopup();
        const auto entry = lastRequest("Interface_Entry_Function", "entrystaff");
        // Comparing whole vectors fixes the order of the keys as well as their names, so a new,
        // missing or moved parameter fails here.
        EXPECT_EQ(entry.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                          "functitle", "gameid", "stafftype", "sportid",
                                                          "delegationid", "staffid", "testmode"}));
        EXPECT_EQ(entry.value("functype"), "15");
        // The second item of the list, index 1, goes out as type 2 and comes back in the list text
        // as 教练.
        EXPECT_EQ(entry.value("stafftype"), "2");
        EXPECT_EQ(entry.value("delegationid"), "D02");
        EXPECT_EQ(entry.value("testmode"), std::to_string(dataSet));
        EXPECT_EQ(entry.value("functionpass"), "F0001-5d41402abc4b2a76");
        // Read from the table itself: a right testmode in the request does not yet prove that the
        // row landed in the right data set.
        EXPECT_EQ(stored(std::string("select StaffType from ") + staffTable(dataSet) + " where StaffID = 'T0002'"), "2");
        EXPECT_EQ(page->ListStaffs->currentItem()->text(), QStringLiteral("吴晓梅\t已报名（教练）"));
        EXPECT_FALSE(page->btnDeleteStaffEntry->isHidden());

        // Earlier texts are dropped so that shown() returns this question alone.
        DialogService::ClearShownTexts();
        // The answer has to be queued before the click, because the handler asks its question
        // while it runs.
        DialogService::PushAnswer(DialogService::No);
        page->btnDeleteStaffEntryClick();
        EXPECT_EQ(shown(), "确定要取消吴晓梅的报名吗？");
        EXPECT_TRUE(lastRequest("Interface_Entry_Function", "entrystaffundo").keys().empty());
        DialogService::PushAnswer(DialogService::Yes);
        page->btnDeleteStaffEntryClick();
        const auto undo = lastRequest("Interface_Entry_Function", "entrystaffundo");
        // The withdrawal names the person, team and sport but no staff type, and still carries
        // testmode, so it reaches the table the entry was written to.
        EXPECT_EQ(undo.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                         "functitle", "gameid", "sportid", "staffid", "delegationid",
                                                         "testmode"}));
        EXPECT_EQ(undo.value("testmode"), std::to_string(dataSet));
        EXPECT_EQ(stored(std::string("select StaffType from ") + staffTable(dataSet) + " where StaffID = 'T0002'"),
                  "<none>");
        EXPECT_EQ(page->ListStaffs->currentItem()->text(), QStringLiteral("吴晓梅\t未报名"));
        EXPECT_TRUE(page->btnDeleteStaffEntry->isHidden());
        // No type chosen: the withdrawal does nothing, asks nothing.
        page->cmbStaffEntryType->setCurrentIndex(-1);
        // The texts still hold the two questions from above, so they must go before checking that
        // none was asked.
        DialogService::ClearShownTexts();
        page->btnDeleteStaffEntryClick();
        EXPECT_EQ(shown(), "");
    }
}

TEST_F(EntryStaffTest, ListFlagsFollowTheEntryMode)
{
    openStaff(0);
    struct Case {
        int mode;
        const char* query;
        const char* judge;
    };
    // Queryflag is 1 for modes 0 and 4 only, and judgeflag is 0 except for the two judge modes: 2
    // gives 10 and 3 gives 11.
    for (const Case c : {Case{0, "1", "0"}, Case{1, "0", "0"}, Case{2, "0", "10"}, Case{3, "0", "11"},
                         Case{4, "1", "0"}, Case{5, "0", "0"}, Case{6, "0", "0"}}) {
        // The mode is set directly, without a new context, since the flags are worked out from it
        // at the moment the list is asked for.
        page->EntryMode = c.mode;
        server().clearRequests();
        page->LoadStaffList(1, "TJ");
        const auto list = lastRequest("Interface_Entry_Function", "stafflist");
        // The list request has no testmode, unlike the requests that enter or withdraw a person.
        EXPECT_EQ(list.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                         "functitle", "gameid", "sportid", "queryflag", "judgeflag"}));
        EXPECT_EQ(list.value("queryflag"), c.query) << c.mode;
        EXPECT_EQ(list.value("judgeflag"), c.judge) << c.mode;
    }
    DialogService::ClearShownTexts();
    // Game 0 stands for no game and is refused with a message.
    page->LoadStaffList(0, "TJ");
    EXPECT_EQ(shown(), "赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！");
    // A failed list: empty, the panel disabled, no message.
    server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "x"), "stafflist");
    DialogService::ClearShownTexts();
    page->LoadStaffList(1, "TJ");
    // The list was full after the loop, so an empty one shows that a failed request also removes
    // the old persons rather than leaving them to be clicked.
    EXPECT_EQ(page->ListStaffs->count(), 0);
    EXPECT_FALSE(page->plStaff_Entry_Info->isEnabled());
    EXPECT_TRUE(page->lbStaffCounts->text().isEmpty());
    EXPECT_EQ(shown(), "");
}

TEST_F(EntryStaffTest, APersonWithoutATeamChoosesOneFirst)
{
    openStaff(0);
    clickPerson(page->ListStaffs, "T0003");
    // This id marks a person without a team. It brings up the team choice and locks the type until
    // a real team replaces it.
    EXPECT_EQ(page->StaffDelegationId, "XX");
    EXPECT_FALSE(page->plStaff_Delegation->isHidden());
    EXPECT_FALSE(page->cmbStaffEntryType->isEnabled());
    ASSERT_EQ(page->cmbDelegation_Staff->count(), 3);
    server().clearRequests();
    page->cmbStaffEntryType->setCurrentIndex(0);
    // Opening the popup counts as the user's action, just as entering the box does. The box is
    // disabled at this point, so the direct calls show that the handler checks the team itself and
    // does not rely on the lock.
    page->cmbStaffEntryTypePopup();
    page->cmbStaffEntryTypeClosePopup();
    EXPECT_EQ(shown(), "请先选择报名队伍！");
    EXPECT_TRUE(lastRequest("Interface_Entry_Function", "entrystaff").keys().empty());

    page->cmbDelegation_Staff->setCurrentIndex(2);
    // Closing the team list is what takes the team over: item 2 becomes D03, the panel goes away
    // and the type is free again.
    page->cmbDelegation_StaffClosePopup();
    EXPECT_EQ(page->StaffDelegationId, "D03");
    EXPECT_TRUE(page->plStaff_Delegation->isHidden());
    EXPECT_TRUE(page->cmbStaffEntryType->isEnabled());
    // The team choice has not sent the entry by itself; the type has to be confirmed again, and
    // only then does the request go out with D03.
    page->cmbStaffEntryTypeEnter();
    page->cmbStaffEntryTypeClosePopup();
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "entrystaff").value("delegationid"), "D03");
    EXPECT_EQ(stored("select DelegationID from Entry_Game_Staff where StaffID = 'T0003'"), "D03");

    // In the query mode the type stays disabled.
    page->EntryMode = 0;
    // T0001 is already entered, so the type is filled in for reading even though it cannot be
    // changed.
    clickPerson(page->ListStaffs, "T0001");
    EXPECT_FALSE(page->cmbStaffEntryType->isEnabled());
    EXPECT_EQ(page->cmbStaffEntryType->currentText(), QStringLiteral("领队"));
    EXPECT_FALSE(page->btnDeleteStaffEntry->isHidden());
}

TEST_F(EntryStaffTest, DelegationStaffUseTheWholeGame)
{
    openStaff(0);
    // Qt keeps the current row and the selection apart, so both are cleared to leave no chosen
    // sport at all.
    page->ListSports->setCurrentRow(-1);
    page->ListSports->clearSelection();
    server().clearRequests();
    page->mDelegationEntryGoClick();
    page->mStaffEntryGoClick();
    // Without a sport, neither menu command may send a request.
    EXPECT_TRUE(server().requests("Interface_Entry_Function").empty());

    page->ListSports->setCurrentRow(0);
    page->mDelegationEntryGoClick();
    // The id replaces the real sport in the page's state, so the list and the person's details are
    // both asked for with it, while the sport list itself still stands on row 0.
    EXPECT_EQ(page->CurSportId, "XXXX");
    EXPECT_EQ(page->lbFormTitle->text(), QStringLiteral("示范市第一届运动会--团部人员参赛报名"));
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "stafflist").value("sportid"), "XXXX");
    EXPECT_EQ(page->lbStaffCounts->text(), QStringLiteral("团部人员 共有：1 人"));
    clickPerson(page->ListStaffs, "T0004");
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "staffinfo").value("sportid"), "XXXX");

    // The way back takes the sport from that current row, which is why TJ and its three persons
    // return without another click on the list.
    page->mStaffEntryGoClick();
    EXPECT_EQ(page->CurSportId, "TJ");
    EXPECT_EQ(page->lbFormTitle->text(), QStringLiteral("示范市第一届运动会--工作人员参赛报名【田径】"));
    EXPECT_EQ(page->ListStaffs->count(), 3);
}

TEST_F(EntryStaffTest, PhotoDropTakesOnePictureAndShowsIt)
{
    openStaff(0);
    clickPerson(page->ListStaffs, "T0002");
    EXPECT_EQ(page->StaffPhotoLoaded, 0);
    EXPECT_FALSE(page->dtStaffphoto->isHidden());
    struct Case {
        QStringList files;
        bool taken;
    };
    // Only the name decides, as none of these files exist. The ending is compared without regard
    // to case, so .JPG is taken, while .jpeg, .bmp, no ending and an empty drag are refused.
    for (const Case& c : {Case{{"/p/a.png"}, true}, Case{{"/p/b.JPG"}, true}, Case{{"/p/c.bmp"}, false},
                          Case{{"/p/d"}, false}, Case{{}, false}, Case{{"/p/e.jpeg"}, false}})
        EXPECT_EQ(page->dtStaffphotoDragOver(c.files), c.taken) << c.files.join(',').toStdString();

    // Dragged from the desktop onto the shown page.
    page->resize(1400, 900);
    // A drag needs a window that is really shown, unlike the handler calls in the other tests.
    page->show();
    // The drop itself is accepted and the page then refuses two files with a message, so dropped
    // is true although nothing is uploaded.
    EXPECT_TRUE(filedrag::DragFiles(page->dtStaffphoto, {"/p/a.png", "/p/b.png"}).dropped);
    EXPECT_EQ(shown(), "只能拖入单一文件！");
    EXPECT_TRUE(server().requests("Interface_Photo_Function").empty());

    // The folder is deleted with this object at the end of the test, so it has to outlive the drop
    // that reads the picture.
    QTemporaryDir folder;
    const QString path = folder.filePath("photo.png");
    QImage picture(60, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // Fatal, since without the file on disk the drop would fail for a reason that has nothing to
    // do with the page.
    ASSERT_TRUE(picture.save(path));
    EXPECT_TRUE(filedrag::DragFiles(page->dtStaffphoto, {path}).dropped);
    const auto uploads = server().requests("Interface_Photo_Function");
    // Exactly one upload also means that the refused drop of two files left nothing behind.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].value("athleteid"), "T0002");
    EXPECT_EQ(uploads[0].value("phototype"), "20");
    EXPECT_EQ(page->StaffPhotoLoaded, 1);
    EXPECT_FALSE(page->imgPhoto->pixmap().isNull());
    // After the upload a photo request goes out as well, with the photo's own set of keys and no
    // game or sport.
    const auto photo = lastRequest("Interface_Coach_Function", "photo");
    EXPECT_EQ(photo.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                      "functitle", "staffid", "phototype", "photoid"}));

    // With a photo shown the drop target hides in entry mode, shows again
    // for a person without one.
    clickPerson(page->ListStaffs, "T0002");
    EXPECT_TRUE(page->dtStaffphoto->isHidden());
    clickPerson(page->ListStaffs, "T0001");
    EXPECT_FALSE(page->dtStaffphoto->isHidden());
}

TEST_F(EntryStaffTest, JudgeDutiesGoToTheDataSetAndAskBeforeTheCancel)
{
    for (const int dataSet : {0, 1, 9}) {
        SCOPED_TRACE(dataSet);
        // Both tables are emptied whatever the round, so that S0003 starts without a duty and a
        // row found later can only come from this round.
        devserver::demoQuery(database, "delete from Entry_Game_Judge", {}, true);
        devserver::demoQuery(database, "delete from Entry_Game_Judge_Test", {}, true);
        openJudges(2, dataSet);
        const auto list = lastRequest("Interface_Entry_Function", "stafflist");
        EXPECT_EQ(list.value("judgeflag"), "10");
        EXPECT_EQ(list.value("gameid"), "1");
        ASSERT_EQ(page->ListJudges->count(), 2);
        EXPECT_EQ(page->lbJudgeCounts->text(), QStringLiteral("田径 共有：2 人"));
        EXPECT_EQ(TDM::ListItemDetail(page->ListJudges->item(0)),
                  QStringLiteral("示范市第一中学\t田径\t女\t国家级"));

        // A duty before any judge is chosen sends nothing.
        server().clearRequests();
        // The popup is opened here, so the pick would count as the user's; it is the missing judge
        // alone that keeps the request back.
        page->cmbJudgeEntryType->setCurrentIndex(0);
        page->cmbJudgeEntryTypePopup();
        page->cmbJudgeEntryTypeClosePopup();
        EXPECT_TRUE(lastRequest("Interface_Entry_Function", "entryjudge").keys().empty());

        clickPerson(page->ListJudges, "S0003");
        const auto info = lastRequest("Interface_Entry_Function", "staffinfo");
        EXPECT_EQ(info.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                         "functitle", "gameid", "sportid", "staffid", "delegationid",
                                                         "judgeflag"}));
        EXPECT_EQ(page->edtName_Judge->text(), QStringLiteral("张丽华"));
        // The team comes from the judge's record and is kept on the page.
        EXPECT_EQ(page->StaffDelegationId, "D01");
        EXPECT_EQ(page->cmbJudgeEntryType->currentIndex(), -1);
        EXPECT_TRUE(page->btnDeleteJudgeEntry->isHidden());
        EXPECT_TRUE(page->cmbJudgeEntryType->isEnabled());

        page->cmbJudgeEntryType->setCurrentIndex(0);
        // The Enter handler of the staff type serves the duty box too; without this call, closing
        // the popup would send nothing.
        page->cmbStaffEntryTypeEnter();
        page->cmbJudgeEntryTypeClosePopup();
        const auto duty = lastRequest("Interface_Entry_Function", "entryjudge");
        // A duty is stored for the game as a whole: neither sport nor team is sent, and the duty
        // goes by its text, not by a number.
        EXPECT_EQ(duty.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                         "functitle", "gameid", "dutyname", "staffid", "testmode"}));
        EXPECT_EQ(duty.value("dutyname"), "裁判长");
        EXPECT_EQ(duty.value("testmode"), std::to_string(dataSet));
        EXPECT_EQ(stored(std::string("select DutyName from ") + judgeTable(dataSet) + " where StaffID = 'S0003'"),
                  "裁判长");
        EXPECT_EQ(page->ListJudges->currentItem()->text(), QStringLiteral("张丽华\t裁判长"));
        EXPECT_FALSE(page->btnDeleteJudgeEntry->isHidden());

        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::No);
        page->btnDeleteJudgeEntryClick();
        EXPECT_EQ(shown(), "确定要取消张丽华的报名吗？");
        // The cancel uses the same function title as the duty above. Without clearing, a cancel
        // that sent nothing would still find that earlier request.
        server().clearRequests();
        DialogService::PushAnswer(DialogService::Yes);
        page->btnDeleteJudgeEntryClick();
        const auto cancel = lastRequest("Interface_Entry_Function", "entryjudge");
        // There is no separate undo for judges: the word 取消 in place of a duty name makes the
        // server remove the row, as the query below confirms.
        EXPECT_EQ(cancel.value("dutyname"), "取消");
        EXPECT_EQ(cancel.value("testmode"), std::to_string(dataSet));
        EXPECT_EQ(stored(std::string("select DutyName from ") + judgeTable(dataSet) + " where StaffID = 'S0003'"),
                  "<none>");
        // A cancelled judge reads 已取消, whereas a withdrawn staff member goes back to 未报名.
        EXPECT_EQ(page->ListJudges->currentItem()->text(), QStringLiteral("张丽华\t已取消"));
        EXPECT_TRUE(page->btnDeleteJudgeEntry->isHidden());
    }
}

TEST_F(EntryStaffTest, JudgeRecordsShowTheirOwnTeamAndKnownDuties)
{
    openJudges(3, 0);
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "stafflist").value("judgeflag"), "11");
    clickPerson(page->ListJudges, "S0003");
    // The first judge is asked for without a team; the team belongs to the record that comes back.
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "staffinfo").value("delegationid"), "");
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "staffinfo").value("judgeflag"), "11");
    // The next judge's request never carries the team of the one shown before.
    clickPerson(page->ListJudges, "S0303");
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "staffinfo").value("delegationid"), "");

    // A duty the list does not hold: no duty and no cancel button.
    devserver::demoQuery(database, "insert into Entry_Game_Judge (OrgID, GameID, StaffID, DutyID, DutyName) "
                         "values ('DEMO01', 1, 'S0303', 99, '外来职务')", {},
                         true);
    // Clicking the same judge again reads the record anew, which is how the row inserted behind
    // the page's back gets shown.
    clickPerson(page->ListJudges, "S0303");
    EXPECT_EQ(page->cmbJudgeEntryType->currentIndex(), -1);
    EXPECT_TRUE(page->btnDeleteJudgeEntry->isHidden());
    // A known duty is chosen and can be cancelled.
    devserver::demoQuery(database, "update Entry_Game_Judge set DutyID = 2 where StaffID = 'S0303'", {}, true);
    clickPerson(page->ListJudges, "S0303");
    // Only DutyID was changed to 2, while the stored name is still the unknown one, so the duty is
    // matched by its id and not by its text.
    EXPECT_EQ(page->cmbJudgeEntryType->currentText(), QStringLiteral("检录裁判"));
    EXPECT_FALSE(page->btnDeleteJudgeEntry->isHidden());
    // In the query mode the duty choice is disabled.
    page->EntryMode = 0;
    // The duty is still a known one, so it is the mode alone that locks the box.
    clickPerson(page->ListJudges, "S0303");
    EXPECT_FALSE(page->cmbJudgeEntryType->isEnabled());

    page->JudgeGameId = 0;
    DialogService::ClearShownTexts();
    // The call passes game 1 and is refused all the same, so the check looks at JudgeGameId and
    // not at the argument.
    page->LoadJudgeList(1, "TJ");
    EXPECT_EQ(shown(), "赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！");
}
