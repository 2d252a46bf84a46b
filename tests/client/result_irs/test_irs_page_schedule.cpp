// The result publishing page's schedule editor, the match score and the
// school-score synchronisation.
#include "IrsPageTestSupport.h"
#include "DuringHeldCall.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Undoes the page's packing of an upload: the "resultdata" field is base64 text around a JSON
// array. Text that doesn't parse comes back as an empty JsonValue rather than a failure, so a
// caller has to assert isArray() and the size before it indexes a row.
JsonValue sentRows(const devserver::RecordedRequest& request)
{
    const QByteArray text = QByteArray::fromBase64(QByteArray::fromStdString(request.value("resultdata")));
    auto rows = JsonValue::parse(text.toStdString());
    return rows ? *rows : JsonValue();
}

}  // namespace

TEST_F(IrsPageTest, AScheduleItemLoadsOnceAndShowsItsScoreStripInManageModeOnly)
{
    openSport(utf8Text("田径"));
    clickSchedule(3);
    EXPECT_FALSE(page->plMatchResult->isHidden());
    // The button panel gives up width to the score strip: 160 while the strip shows, 230 again
    // once an item without a score hides it further down.
    EXPECT_EQ(page->plResultArrange_Func->width(), 160);
    EXPECT_EQ(page->lbMatchResult->text(), "12:3");
    EXPECT_TRUE(page->chkScheduleIsFinal->isChecked());
    EXPECT_EQ(page->edtScheduleGender->currentText(), utf8Text("女子"));
    EXPECT_EQ(page->edtScheduleDate->text(), "2024-06-01");

    // The same item again: no details query.
    server().clearRequests();
    // DetailScheduleID still holds "3" from the first click, so the page can tell that the editor
    // is already filled. Clearing the recorded requests first keeps that first click's queries out
    // of the check.
    clickSchedule(3);
    for (const auto& r : server().requests("APP_Open_Sql"))
        EXPECT_EQ(r.value("sqlstr").find("Info_Game_Sport_Venue"), std::string::npos);
    clickSchedule(1);
    EXPECT_TRUE(page->plMatchResult->isHidden());
    EXPECT_EQ(page->plResultArrange_Func->width(), 230);
    EXPECT_TRUE(page->lbMatchResult->text().isEmpty());

    // An item without details empties the editor instead of keeping item 1.
    runSql("insert into IRS_Arrange_Event (OrgID, GameID, SportID, Arrange_No, EventID) values "
           "('DEMO03', 29, 'XTJ', 9, 'NOEVENT');");
    runSql("delete from IRS_Arrange_Event where Arrange_No = 9;");
    page->ItemScheduleID = "9";
    page->ItemOrgID = "DEMO03";
    page->ItemGameID = "29";
    page->ItemSportID = "XTJ";
    page->DetailScheduleID = "XX";
    page->treeDocCatalog->setCurrentItem(nullptr);
    // Through the node click of an item the server no longer holds.
    QTreeWidgetItem* item1 = nullptr;
    // Schedule items sit below other nodes, so the whole tree is walked. Nodes without a
    // "scheduleid" value are skipped by the first find(), which also guards the dereference in the
    // second.
    for (QTreeWidgetItemIterator it(page->treeDocCatalog); *it; ++it)
        if (TDM::TreeItemJson(*it).find("scheduleid") && TDM::TreeItemJson(*it).find("scheduleid")->valueQText() == "1")
            item1 = *it;
    ASSERT_NE(item1, nullptr);
    // The row goes from the database while its tree node stays, so the click below asks for
    // details that the server can't deliver.
    runSql("delete from IRS_Arrange_Event where OrgID = 'DEMO03' and Arrange_No = 1;");
    // "XX" equals no schedule id. Setting it makes the page forget which details it holds, so the
    // next click has to query instead of keeping what the editor shows.
    page->DetailScheduleID = "XX";
    clickNode(item1);
    EXPECT_TRUE(page->edtScheduleEvent->currentText().isEmpty());
    EXPECT_TRUE(page->edtScheduleVenue->text().isEmpty());

    // Query mode keeps the strip hidden.
    page->PageMode = 4;
    page->DetailScheduleID = "XX";
    // Item 3 has the score 12:3 and showed the strip in manage mode, so the mode is what keeps the
    // strip hidden here.
    clickSchedule(3);
    EXPECT_TRUE(page->plMatchResult->isHidden());
}

TEST_F(IrsPageTest, AddingIsRefusedUntilASportOfThisGameIsChosen)
{
    page->OpenResultPublishing();
    // The game is open but no sport has been picked, so the editor panel has to stay locked.
    page->btnAddScheduleClick();
    EXPECT_FALSE(page->plResultDoc_ArrangeInfo->isEnabled());

    page->cmbGameSport->setCurrentIndex(page->cmbGameSport->findText(utf8Text("田径")));
    page->cmbGameSportClosePopup();
    clickSchedule(1);
    // The binding of another game refuses the add.
    page->CurGameID = 1;
    page->btnAddScheduleClick();
    EXPECT_FALSE(page->plResultDoc_ArrangeInfo->isEnabled());
    // With the game number back at 29 it matches the clicked item again, and the same click that
    // was refused above now unlocks the editor.
    page->CurGameID = 29;
    page->btnAddScheduleClick();
    EXPECT_TRUE(page->plResultDoc_ArrangeInfo->isEnabled());
    EXPECT_FALSE(page->btnAddSchedule->isEnabled());
    EXPECT_TRUE(page->btnSaveSchedule->isEnabled());
    // A new item has no schedule number yet. -1 stands for that, so the number of item 1, clicked
    // earlier, can't be carried into the save.
    EXPECT_EQ(page->CurScheduleNo, -1);
    EXPECT_TRUE(page->edtScheduleEvent->currentText().isEmpty());

    // A missing event saves nothing; a complete row goes out and the tree is rebuilt.
    page->edtScheduleGender->setEditText(utf8Text("男子"));
    page->edtScheduleGroup->setEditText(utf8Text("甲组"));
    server().clearRequests();
    // Gender and group are filled but the event was emptied by the add, so this save must stop
    // before any request.
    page->btnSaveScheduleClick();
    EXPECT_TRUE(titled("Interface_VRS_Info_Func", "add_schedule_data").empty());
    // The blanks around the event are deliberate: the row sent below must hold the name without
    // them.
    page->edtScheduleEvent->setEditText(utf8Text(" 跳远 "));
    page->edtScheduleRound->setEditText(utf8Text("决赛"));
    page->edtScheduleVenue->setText(utf8Text("田径场"));
    page->edtScheduleTime->setText("10:30");
    page->btnSaveScheduleClick();
    const auto sent = titled("Interface_VRS_Info_Func", "add_schedule_data");
    ASSERT_EQ(sent.size(), 1u);
    const JsonValue rows = sentRows(sent[0]);
    // Asserted before at(0) is used, because a failed decode gives a value that is no array.
    ASSERT_TRUE(rows.isArray() && rows.size() == 1u);
    EXPECT_EQ(rows.at(0).find("eventname")->valueQText(), utf8Text("跳远"));
    EXPECT_EQ(rows.at(0).find("gender")->valueQText(), utf8Text("男子"));
    // A successful save returns the buttons to their resting state: editor locked, Add available
    // again.
    EXPECT_FALSE(page->plResultDoc_ArrangeInfo->isEnabled());
    EXPECT_TRUE(page->btnAddSchedule->isEnabled());
    EXPECT_GT(page->treeDocCatalog->topLevelItemCount(), 0);
}

TEST_F(IrsPageTest, BothWaysOfDeleting)
{
    openSport(utf8Text("田径"));
    // The menu needs a schedule number; a date node leaves none.
    clickNode(node({utf8Text("田径"), "2024-06-01"}));
    server().clearRequests();
    page->mScheduleDeleteClick();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    clickSchedule(4);
    // The answer is queued before the click because the question is asked and answered inside the
    // click handler. With No the handler must return without a request.
    DialogService::PushAnswer(DialogService::No);
    page->mScheduleDeleteClick();
    EXPECT_TRUE(titled("Interface_VRS_Info_Func", "delete_vrs_schedule").empty());
    DialogService::PushAnswer(DialogService::Yes);
    page->mScheduleDeleteClick();
    auto sent = titled("Interface_VRS_Info_Func", "delete_vrs_schedule");
    // The log was last cleared before the first attempt, so a count of one covers both the refused
    // and the confirmed delete.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("scheduleid"), "4");
    EXPECT_EQ(DialogService::ShownTexts().last(),
              utf8Text("继续操作将删除该项日程信息。\r请谨慎操作！\r是否要继续操作？"));

    // The button takes the clicked item's id.
    clickSchedule(2);
    // The delete of item 4 is still in the log and would be counted with this one.
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    page->btnDeleteSchduleClick();
    sent = titled("Interface_VRS_Info_Func", "delete_vrs_schedule");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("scheduleid"), "2");
}

TEST_F(IrsPageTest, TheMatchScore)
{
    openSport(utf8Text("田径"));
    // Before a catalogue click nothing happens, without a message.
    page->btnSetScoreClick();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    clickSchedule(3);
    // Only one of the two boxes is filled, which must give the message and no request. A half
    // score such as "12:" must not go out.
    type("edtScore1", "12");
    server().clearRequests();
    page->btnSetScoreClick();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{utf8Text("请先输入比分数值！")});
    EXPECT_TRUE(titled("Interface_VRS_Info_Func", "set_match_result").empty());

    type("edtScore2", "3");
    // QLineEdit::setText() doesn't run a validator, so a leading blank can get in this way. The
    // blank must be gone from the result: " 12" and "3" go out as "12:3".
    page->edtScore1->setText(" 12");
    page->btnSetScoreClick();
    const auto sent = titled("Interface_VRS_Info_Func", "set_match_result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("result"), "12:3");
    EXPECT_EQ(sent[0].value("scheduleid"), "3");
    EXPECT_TRUE(page->edtScore1->text().isEmpty() && page->edtScore2->text().isEmpty());
    EXPECT_EQ(page->DetailScheduleID, "3");  // reloaded by the repeated click

    // A refusal keeps what was typed.
    page->edtScore1->setText("1");
    page->edtScore2->setText("0");
    // The error applies to the next set_match_result call alone. The boxes must still hold "1" and
    // "0" after it, so that the score can be corrected and sent again.
    server().answerOnce(devserver::Role::Org, "Interface_VRS_Info_Func", devserver::Reply::error(-1, "比分无效！"),
                        "set_match_result");
    page->btnSetScoreClick();
    EXPECT_TRUE(DialogService::ShownTexts().last().contains(utf8Text("比分无效！")));
    EXPECT_EQ(page->edtScore1->text(), "1");

    // Query mode does nothing.
    page->PageMode = 4;
    server().clearRequests();
    // Both boxes are still filled from the refused attempt, so the missing request comes from the
    // mode and not from an empty score.
    page->btnSetScoreClick();
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(IrsPageTest, TheSchoolScoreTimer)
{
    page->OpenResultPublishing();
    // Ticking and unticking the box is what starts and stops the timer; no separate call is
    // needed.
    page->chkAutoSchoolScore->setChecked(true);
    EXPECT_TRUE(page->TimerSchoolScore->isActive());
    page->chkAutoSchoolScore->setChecked(false);
    EXPECT_FALSE(page->TimerSchoolScore->isActive());

    // Twelve ticks, twelve requests for the chosen game.
    server().clearRequests();
    // The handler is called directly because the timer's real interval is 300000 ms, five minutes
    // a tick.
    for (int i = 0; i < 12; ++i)
        page->TimerSchoolScoreTimer();
    const auto sent = titled("Interface_Game_Info_Func", "schoolscore");
    ASSERT_EQ(sent.size(), 12u);
    EXPECT_EQ(sent[0].value("gameid"), "29");
    EXPECT_EQ(sent[0].value("orgid"), "DEMO03");

    // A failing server shows one box for a run of failed ticks.
    server().answer(devserver::Role::Org, "Interface_Game_Info_Func", devserver::Reply::error(-1, "统计失败！"),
                    "schoolscore");
    DialogService::ClearShownTexts();
    // answer() stays in force, unlike answerOnce(), so the three ticks all fail. The message must
    // come with the first one and not be repeated, or an unattended page would pile up boxes.
    for (int i = 0; i < 3; ++i)
        page->TimerSchoolScoreTimer();
    EXPECT_EQ(DialogService::ShownTexts().size(), 1);

    // Without a game a tick sends nothing.
    page->OpenResultQuery();
    // The query opening lists games without choosing one, and 0 is the game number that goes with
    // that state.
    EXPECT_EQ(page->CurGameID, 0);
    server().clearRequests();
    page->TimerSchoolScoreTimer();
    EXPECT_TRUE(titled("Interface_Game_Info_Func", "schoolscore").empty());

    // Hiding the form unticks the box and stops the timer.
    page->chkAutoSchoolScore->setChecked(true);
    page->hide();
    EXPECT_FALSE(page->chkAutoSchoolScore->isChecked());
    EXPECT_FALSE(page->TimerSchoolScore->isActive());
}

// Every write button of the page: a double click sends one request, and a
// click that comes while the button's own call runs sends nothing.
TEST_F(IrsPageTest, EveryWriteButtonSendsOneRequestForADoubleClick)
{
    // One row for each button: its object name, the call it makes, the schedule item to click
    // first, and the steps that bring the page to a state in which the button really sends.
    struct Case {
        const char* button;
        const char* method;
        const char* functitle;  // "" for a procedure
        int schedule;
        std::function<void()> prepare;
    } cases[] = {
        {"btnSaveSchedule", "Interface_VRS_Info_Func", "add_schedule_data", 3,
         [this] {
             // Save is disabled until Add has opened a new item, so the add comes first and the
             // fields are filled after it, because adding empties them.
             QTest::mouseClick(page->btnAddSchedule, Qt::LeftButton);
             page->edtScheduleGender->setEditText(utf8Text("男子"));
             page->edtScheduleGroup->setEditText(utf8Text("甲组"));
             page->edtScheduleEvent->setEditText(utf8Text("跳远"));
         }},
        {"btnDeleteSchdule", "Interface_VRS_Info_Func", "delete_vrs_schedule", 4, [] {}},
        {"btnSetScore", "Interface_VRS_Info_Func", "set_match_result", 3,
         [this] {
             page->edtScore1->setText("2");
             page->edtScore2->setText("1");
         }},
        {"btnAddRank", "APP_Add_VRS_RankList", "", 3,
         [this] {
             QTest::mouseClick(page->btnChangeFunc, Qt::LeftButton);
             page->cmbImportType->setCurrentIndex(0);
             for (QCheckBox* box : {page->chkRankPlace, page->chkRankDelegation, page->chkRankResult})
                 PageDrive::clickTick(box);
             // Keeps the text's first line and replaces the rest with a single result. Its three
             // parts follow the ticked boxes: place 1, delegation 示范一中, result 10.85.
             page->edtResults->setPlainText(page->edtResults->toPlainText().split('\n').first()
                                            + utf8Text("\n1 示范一中 10.85"));
         }},
    };
    openSport(utf8Text("田径"));
    // The cases share one page and one database, so their order matters: item 4 is gone after the
    // delete case, and the cases behind it use item 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        clickSchedule(c.schedule);
        auto* button = page->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        c.prepare();
        // QTest sends no useful click to a disabled button. Without this check a count of zero
        // could come from the setup instead of the page.
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        // Calls that share one method are told apart by their functitle; a procedure has none and
        // is counted by its method name.
        auto sent = [&] {
            return *c.functitle ? titled(c.method, c.functitle).size() : server().requests(c.method).size();
        };
        // More answers than one click needs. Should the second click reach a question of its own,
        // it is answered Yes too and shows up as a second request.
        for (int i = 0; i < 4; ++i)
            DialogService::PushAnswer(DialogService::Yes);
        server().clearRequests();
        // A double click as the window system gives it: a click, then a double-click press and its release.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseDClick(button, Qt::LeftButton);
        // A push button takes the double-click press like an ordinary press, so this release
        // completes a second click, which is the one the page must swallow.
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(sent(), 1u);

        // A click while the call waits for its answer (the score strip is emptied by a success).
        if (!button->isEnabled())
            continue;
        if (button == page->btnSetScore)
            c.prepare();
        // A held reply keeps the call waiting, which opens the gap in which the second click can
        // arrive.
        devserver::Reply slow;
        slow.held = true;
        server().answerOnce(devserver::Role::Org, c.method, slow, c.functitle);
        const TDuringHeldCall second(server(), [button] { QTest::mouseClick(button, Qt::LeftButton); });
        server().clearRequests();
        DialogService::UseScript(true);
        for (int i = 0; i < 4; ++i)
            DialogService::PushAnswer(DialogService::Yes);
        QTest::mouseClick(button, Qt::LeftButton);
        // Proves that the second click took place during the wait. Without it the count of one
        // below could simply mean that nobody clicked twice.
        EXPECT_TRUE(second.ran());
        EXPECT_EQ(sent(), 1u);
    }
}
