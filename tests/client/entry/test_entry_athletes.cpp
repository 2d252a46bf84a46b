// An athlete's details in the game sport and their one-field saves, against the demo.
#include "EntryTestSupport.h"

#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Opens athletes of the demo track sport on the entry page and compares what the page shows with
// what it sends. openAthlete clicks through sport and athlete and clears the request log just
// before the athlete click, so saves() then holds what the fill and the later user actions sent.
// stored() reads the database behind the server to prove that a save arrived. Tests that need
// other details script the server's reply first and click the athlete afterwards, because that
// click fetches them.
class EntryAthletesTest : public EntryTest {
protected:
    // The demo game with the track sport's details asked for, and the athlete clicked.
    void openAthlete(const char* athleteId)
    {
        page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
        page->OpenEntryPage(0);
        page->cmbSchoolGrade->addItems({utf8Text("初一"), utf8Text("初二")});
        QListWidgetItem* sport = page->ListSports->item(0);
        ASSERT_EQ(TDM::ListItemData(sport, "sportid"), "TJ");
        // The parameters go in before the sport is clicked, so that the click works with them.
        // setSportParameters replaces only keys the item's data already has; a name missing there
        // is dropped without a message, and the matching control would not react.
        setSportParameters(sport,
                           {{"needgoalkeeper", "1"}, {"needschoolgrade", "1"}, {"needshirtno", "1"}, {"needposition", "1"}});
        page->ListSportsItemClick(sport);
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "athleteid") == athleteId) {
                // Cleared only once the athlete is found, directly before the click, so that
                // requests from opening the page and the sport don't count, while those of the
                // fill itself do.
                server().clearRequests();
                page->ListAthletesItemClick(page->ListAthletes->item(i));
            }
        // An ASSERT in a helper ends the helper, not the test that called it. After a failure here
        // the test runs on with the wrong athlete, so read this failure before those that follow
        // it.
        ASSERT_EQ(page->CurAthleteId, athleteId);
    }
    std::vector<devserver::RecordedRequest> saves()
    {
        // Keeps the order in which the requests came, so saves()[0] is the oldest since the last
        // clear and a second save is found at index 1.
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("Interface_Entry_Function"))
            if (r.value("functitle") == "entryinfo")
                out.push_back(r);
        return out;
    }
    std::string stored(const char* title)
    {
        const auto rows = devserver::demoQuery(database,
                                               "select Info from Entry_Game_AthleteDetails where AthleteID = ?1 and "
                                               "InfoTitle = ?2",
                                               {page->CurAthleteId.toStdString(), title});
        return rows.empty() ? "<none>" : rows[0].at("Info");
    }
};

TEST_F(EntryAthletesTest, ClickShowsTheDetailsAndTheEvents)
{
    openAthlete("A0001");
    EXPECT_TRUE(shown().empty()) << shown();
    const auto info = lastRequest("Interface_Entry_Function", "athleteinfo");
    // Compares whole vectors, so the order of the keys counts as well as their names: a new or
    // moved parameter fails here.
    EXPECT_EQ(info.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functype",
                                                     "functitle", "gameid", "sportid", "athleteid", "testmode"}));
    EXPECT_EQ(info.value("functype"), "3");
    EXPECT_EQ(page->CurAthleteName, utf8Text("陈一鸣"));
    EXPECT_EQ(page->edtName->text(), utf8Text("陈一鸣"));
    EXPECT_EQ(page->edtDelegation->text(), utf8Text("示范市第一中学"));
    EXPECT_EQ(page->AthleteDelegationId, "D01");
    EXPECT_EQ(page->AthleteGroupId, "TJ01");
    // isHidden tells a widget's own state, so these checks hold without the page on screen, where
    // isVisible would be false for a child widget. The goalkeeper box and shirt number show
    // because openAthlete set their parameters to "1"; it leaves weight alone.
    EXPECT_FALSE(page->chkGoalKeeper->isHidden());
    EXPECT_FALSE(page->edtShirtNo->isHidden());
    EXPECT_TRUE(page->edtWeight->isHidden());
    EXPECT_TRUE(page->Layout_Delegation->isHidden());
    EXPECT_FALSE(page->Layout_AthleteInfo->isHidden());
    // The count and the label must agree: the demo athlete has three events and is entered in two,
    // hence 3 and 2 in the text below.
    EXPECT_EQ(page->EnteredEventCount, 2);
    EXPECT_TRUE(page->plAthleteInfo->isEnabled());
    EXPECT_FALSE(page->mEntryNonquota->isVisible());
    EXPECT_EQ(page->lbEntryCounts->text(), utf8Text("陈一鸣 共有：3 项/已报：2 项"));
}

// A record without the goalkeeper key leaves the box clear, and loading
// saves nothing; the user's tick and grade choice save at once.
TEST_F(EntryAthletesTest, GoalkeeperAndGradeSaveOnTheUsersChoiceOnly)
{
    // Stored before the athlete is opened, so that the fill has a grade to show. Only A0002 gets
    // one: A0001 must leave the grade box at -1, and A0002 opened after it must show 初二.
    devserver::demoQuery(database,
                         "insert into Entry_Game_AthleteDetails values ('DEMO01', 1, 'TJ', 'A0002', 'schoolgrade', '初二')",
                         {}, true);
    openAthlete("A0001");
    EXPECT_FALSE(page->chkGoalKeeper->isChecked());
    EXPECT_EQ(page->cmbSchoolGrade->currentIndex(), -1);
    openAthlete("A0002");
    EXPECT_EQ(page->cmbSchoolGrade->currentText(), utf8Text("初二"));
    // Setting the tick and the grade from loaded data changes both controls just as a user would.
    // A fill that took its own changes for the user's would show up here as a save.
    EXPECT_TRUE(saves().empty());

    clickTick("chkGoalKeeper");
    ASSERT_EQ(saves().size(), 1u);
    // Copied, not bound by reference to the element, since saves() returns a temporary vector that
    // is gone after this statement.
    const auto save = saves()[0];
    EXPECT_EQ(save.keys(), (std::vector<std::string>{"functype", "functitle", "orgid", "userid", "mstaffid",
                                                     "functionpass", "gameid", "sportid", "athleteid", "infotitle",
                                                     "info", "testmode"}));
    EXPECT_EQ(save.value("functitle"), "entryinfo");
    EXPECT_EQ(save.value("orgid"), "DEMO01");
    EXPECT_EQ(save.value("userid"), "13800000001");
    EXPECT_EQ(save.value("mstaffid"), "S0001");
    EXPECT_EQ(save.value("gameid"), "1");
    EXPECT_EQ(save.value("sportid"), "TJ");
    EXPECT_EQ(save.value("athleteid"), "A0002");
    EXPECT_EQ(save.value("testmode"), "0");
    EXPECT_EQ(save.value("functype"), "8");
    EXPECT_EQ(save.value("infotitle"), "isgoalkeeper");
    EXPECT_EQ(save.value("info"), "1");
    // The request alone shows only what was sent; the table shows that the server took it for this
    // athlete.
    EXPECT_EQ(stored("isgoalkeeper"), "1");

    // Index 0 is 初一, so the pick differs from the stored 初二 and the new value in the table can
    // only come from this choice.
    chooseItem("cmbSchoolGrade", 0);
    EXPECT_EQ(stored("schoolgrade"), "初一");

    // Shown again from the server: ticked, and still nothing sent by the fill.
    server().clearRequests();
    openAthlete("A0002");
    EXPECT_TRUE(page->chkGoalKeeper->isChecked());
    EXPECT_EQ(page->cmbSchoolGrade->currentText(), utf8Text("初一"));
    EXPECT_TRUE(saves().empty());
}

TEST_F(EntryAthletesTest, EnterSavesATypedDetail)
{
    openAthlete("A0001");
    // Enter on the loaded text sends nothing: the user changed nothing.
    enterField("edtShirtNo");
    // The field is entered first, as a user would, and left unchanged. Enter by itself must not be
    // enough to save.
    pressEnter("edtShirtNo");
    EXPECT_TRUE(saves().empty());

    // Typing brings up the remark about pressing Enter, and the accepted save takes it away again,
    // so the remark shows whether a typed text is still unsaved.
    type("edtShirtNo", "12");
    EXPECT_FALSE(page->lbFuncRemark->isHidden());
    pressEnter("edtShirtNo");
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0].value("infotitle"), "shirtno");
    EXPECT_EQ(stored("shirtno"), "12");
    EXPECT_TRUE(page->lbFuncRemark->isHidden());

    // From here the server refuses the save. The page must show the server's own message and keep
    // the typed 13 in the box, so that the user can correct it without typing it again.
    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "号码已被占用"),
                    "entryinfo");
    type("edtShirtNo", "13");
    pressEnter("edtShirtNo");
    EXPECT_NE(shown().find("号码已被占用"), std::string::npos) << shown();
    EXPECT_EQ(page->edtShirtNo->text(), "13");
}

TEST_F(EntryAthletesTest, FailedDetailsShowTheError)
{
    page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    page->ListSportsItemClick(page->ListSports->item(0));
    // Scripted for the title "athleteinfo" alone, after the sport has been opened normally, so
    // that the athlete's details are what fails.
    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(-1, "运动员资料不可用"),
                    "athleteinfo");
    server().clearRequests();
    page->ListAthletesItemClick(page->ListAthletes->item(0));
    EXPECT_NE(shown().find("运动员资料不可用"), std::string::npos) << shown();
    EXPECT_EQ(page->AthleteDelegationId, "");
    EXPECT_TRUE(page->Layout_AthleteInfo->isHidden());
    EXPECT_EQ(page->ListEntry->count(), 0);
    // lastRequest returns an empty record when nothing matched, so an empty method name means that
    // no event list was asked for. Without the athlete's details the page must stop before the
    // events.
    EXPECT_EQ(lastRequest("Interface_Entry_Function", "eventlist").method, "");
}

// An exam-site game offers the login unit on a double-click of an empty
// position box, for classes 20 and 30 only; Enter then saves it.
TEST_F(EntryAthletesTest, ExamSiteFillOffersTheLoginUnit)
{
    struct Case {
        int gameType;
        int userClass;
        const char* before;
        bool filled;
    } cases[] = {
        {48, 20, "", true}, {48, 30, "", true}, {48, 22, "", false}, {21, 20, "", false}, {48, 20, "北区", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameType << "/" << c.userClass << "/" << c.before);
        openAthlete("A0001");
        // Set after openAthlete, which passes class 22 to SetEntryContext in each round; set
        // earlier, the case's values could be overwritten.
        page->CurGameType = c.gameType;
        page->UserClass = c.userClass;
        // The rounds share one athlete and an earlier one has already saved a position for him, so
        // each round writes its own starting text instead of relying on what was loaded.
        page->edtPosition->setText(utf8Text(c.before));
        // Hidden after the text is set, so that a remark seen below comes from the double-click
        // and not from preparing the box.
        page->lbFuncRemark->hide();
        QTest::mouseDClick(page->edtPosition, Qt::LeftButton);
        EXPECT_EQ(page->edtPosition->text(), c.filled ? DM->Login.unit : utf8Text(c.before));
        EXPECT_EQ(!page->lbFuncRemark->isHidden(), c.filled);
        // Filling the box is only an offer: in the filled cases the unit is sent by the Enter
        // below, and a user who presses nothing saves nothing.
        EXPECT_TRUE(saves().empty());
        if (c.filled) {
            pressEnter("edtPosition");
            ASSERT_EQ(saves().size(), 1u);
            EXPECT_EQ(saves()[0].value("infotitle"), "position");
            EXPECT_EQ(QString::fromStdString(saves()[0].value("info")), DM->Login.unit);
        }
    }
}

// Every caption of the details panel, as the user reads it.
TEST_F(EntryAthletesTest, DetailCaptionsAreTheSystemsOwn)
{
    struct Case {
        const char* label;
        const char* text;
    } cases[] = {
        {"edtDelegationLabel", "注册单位"}, {"edtBirthYearLabel", "参赛年龄"}, {"cmbUnit2Label", "所属县区"},
        {"cmbSchoolGradeLabel", "学籍年级"}, {"edtSchoolLabel", "就读学校"},   {"edtHeightLabel", "身  高"},
        {"edtWeightLabel", "体  重"},       {"edtShirtNoLabel", "球衣球帽号"}, {"edtBoatNoLabel", "艇号/船号"},
        {"edtPositionLabel", "场上位置"},   {"cmbLeftRightLabel", "左右手臂"}, {"cmbHandleTypeLabel", "握拍方式"},
    };
    for (const Case& c : cases) {
        // Looked up by object name, so renaming a label in the form fails here, at the ASSERT, and
        // not as a null pointer in the next line. The texts are compared exactly, including the
        // double blanks inside 身  高.
        const auto* label = page->findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->text(), utf8Text(c.text)) << c.label;
    }
    EXPECT_EQ(page->chkGoalKeeper->text(), utf8Text("作为守门员"));
    EXPECT_EQ(page->lbFuncRemark->text(), utf8Text("输入数字后，按回车键保存"));
    struct Prompt {
        QLineEdit* edit;
        const char* text;
    } prompts[] = {
        {page->edtHeight, "3位数字，单位CM"}, {page->edtWeight, "2-3位数字，单位KG"}, {page->edtShirtNo, "1-3位数字"},
        {page->edtBoatNo, "数字或任意字串"},  {page->edtPosition, "任意字串"},         {page->edtSchool, "输入就读学校"},
    };
    for (const Prompt& p : prompts)
        EXPECT_EQ(p.edit->placeholderText(), utf8Text(p.text)) << p.edit->objectName().toStdString();
}

// The county box saves the user's pick from its list; a typed county
// confirmed with Enter is neither sent nor added to the list.
TEST_F(EntryAthletesTest, CountySavesAPickOnly)
{
    page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    page->ListSportsItemClick(page->ListSports->item(0));
    auto textObject = [](std::initializer_list<std::pair<const char*, const char*>> values) {
        JsonValue out = JsonValue::object();
        for (const auto& [key, value] : values)
            out.add(key, JsonValue::string(value));
        return out;
    };
    JsonValue counties = JsonValue::array();
    for (const char* name : {"东区", "西区"})
        counties.append(textObject({{"unit2", name}}));
    JsonValue teams = JsonValue::array();
    teams.append(textObject({{"delegationname", "示范市第一中学"}, {"delegationid", "D01"}}));
    teams.append(textObject({{"delegationname", "示范市第二中学"}, {"delegationid", "D02"}}));
    // The team id XX matches neither D01 nor D02, which marks the athlete as having no team here;
    // with D01, as in the first test, the team choice stays hidden. enableunit2 is "1" and 东区 is
    // one of the two counties listed.
    JsonValue row = textObject({{"name", "陈一鸣"}, {"gender", "男"}, {"unit", "示范市第一中学"}, {"birthyear", "16"},
                              {"delegationid", "XX"}, {"groupid", "TJ01"}, {"enableunit2", "1"}, {"unit2", "东区"}});
    // The arrays are moved into the row and the row into the reply, so none of them may be used
    // after its move.
    row.add("unit2list", std::move(counties));
    row.add("delegations", std::move(teams));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::rows(std::move(rows), 8),
                    "athleteinfo");
    page->show();
    page->ListAthletesItemClick(page->ListAthletes->item(0));
    ASSERT_FALSE(page->cmbUnit2->isHidden());
    ASSERT_EQ(page->cmbUnit2->count(), 2);
    EXPECT_EQ(page->cmbUnit2->currentText(), utf8Text("东区"));
    // An athlete without a team is offered the game's teams.
    EXPECT_FALSE(page->Layout_Delegation->isHidden());
    ASSERT_EQ(page->cmbDelegation->count(), 2);
    EXPECT_EQ(page->cmbDelegation->itemText(1), utf8Text("示范市第二中学"));
    EXPECT_EQ(page->DelegationIdList, QStringList({"D01", "D02"}));
    server().clearRequests();

    QLineEdit* typed = page->cmbUnit2->lineEdit();
    PageDrive::enterField(typed);
    PageDrive::type(typed, utf8Text("北区"));
    PageDrive::pressEnter(typed);
    // Lets queued events run first, so that a save sent late would still be caught by the check
    // below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(saves().empty());
    // An editable QComboBox adds an unknown text to its list on Enter unless its insert policy
    // forbids it. The count of two and the failed search prove that 北区 was not added.
    EXPECT_EQ(page->cmbUnit2->count(), 2);
    EXPECT_EQ(page->cmbUnit2->findText(utf8Text("北区")), -1);

    chooseItem("cmbUnit2", 1);
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0].value("infotitle"), "unit2");
    EXPECT_EQ(saves()[0].value("info"), "西区");
    EXPECT_EQ(page->cmbUnit2->count(), 2);
    // Each opening arms one more save: a second pick is sent as well.
    chooseItem("cmbUnit2", 0);
    ASSERT_EQ(saves().size(), 2u);
    EXPECT_EQ(saves()[1].value("info"), "东区");
}

// The fee line of an athlete opened on the page: only a sport that takes a
// fee, and only a fee that is owed; each opening writes it afresh.
TEST_F(EntryAthletesTest, OpeningAnAthleteShowsTheFeeOwedWhereTheSportTakesOne)
{
    struct Case {
        const char* feeFlag;
        const char* required;
        const char* line;
    };
    // With 120 required, 60.5 paid and the flag set, both amounts appear. A required fee of 0
    // gives no line although 60.5 was paid, and flag 0 gives none although 120 is owed.
    const Case cases[] = {
        {"1", "120", "应缴报名费：120元，已缴报名费：60.5元"},
        {"1", "0", ""},
        {"0", "120", ""},
    };
    // The clicks below are real mouse clicks at an item's position in the list, so the lists must
    // be laid out on screen first.
    hostPage();
    page->SetEntryContext(22, "S0001", 0, QString(), 1, 0);
    page->OpenEntryPage(0);
    QListWidgetItem* sport = page->ListSports->item(0);
    ASSERT_EQ(TDM::ListItemData(sport, "sportid"), "TJ");
    // Starts empty and so differs from the first "1": the sport is clicked in rounds one and
    // three, while round two opens the athlete again without it.
    QString sportFeeFlag;
    for (const Case& c : cases) {
        // The sport's fee flag as the game's sport list gives it; the same
        // sport stays chosen while the flag does not change.
        if (sportFeeFlag != c.feeFlag) {
            sportFeeFlag = c.feeFlag;
            setSportParameters(sport, {{"feeflag", c.feeFlag}});
            clickListItem(page->ListSports, sport);
        }
        JsonValue row = JsonValue::object();
        // Only the first pair names its type; the loop takes the element type from it and converts
        // the other braces, so the first entry must keep its std::pair.
        for (const auto& [key, value] : {std::pair<const char*, const char*>{"name", "陈一鸣"}, {"gender", "男"},
                                         {"unit", "示范市第一中学"}, {"delegationid", "D01"}, {"groupid", "TJ01"},
                                         {"feerequired", c.required}, {"feepaid", "60.5"}})
            row.add(key, JsonValue::string(value));
        JsonValue rows = JsonValue::array();
        rows.append(std::move(row));
        // One reply for each round, scripted before the athlete is clicked, because the required
        // fee changes with the case.
        server().answerOnce(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::rows(std::move(rows), 8),
                            "athleteinfo");
        QListWidgetItem* athlete = nullptr;
        for (int i = 0; i < page->ListAthletes->count(); ++i)
            if (TDM::ListItemData(page->ListAthletes->item(i), "athleteid") == "A0001")
                athlete = page->ListAthletes->item(i);
        clickListItem(page->ListAthletes, athlete);
        ASSERT_EQ(page->CurAthleteId, "A0001");
        // Round two follows one that wrote a line, so an empty text there proves that the old line
        // was cleared and not just left unwritten.
        EXPECT_EQ(page->lbFeeStatus->text(), utf8Text(c.line)) << c.feeFlag << " / " << c.required;
    }
}
