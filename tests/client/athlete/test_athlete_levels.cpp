// Sports grades, training history and family: opening each tab from the
// school menu, the entry's enabling rules and family kind, the saves' keys in
// order, the level-entry kind, the row events' delete kinds and menu, and the
// tabs against the demo database.
#include "AthleteDemoSupport.h"

#include "ComboEdit.h"
#include "OptionalDateEdit.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>

#include <functional>

using devserver::Reply;
using devserver::Role;

namespace {

const std::vector<std::string> kListKeys{"orgid", "userid", "mstaffid", "functionpass", "functitle", "schoolid",
                                         "athleteid"};

// The three tabs as the user meets them.
struct DossierTab {
    const char* item;  // the school menu's item
    // A pointer to member lets these constants exist before there is a page; a test resolves it
    // later with (*page).*(t->tab).
    QWidget* TFrmAthlete::*tab;
    // The names from here on are of two sorts: widget object names, looked up with findChild, and
    // functitle values, matched against the recorded requests. A misspelt widget name gives a null
    // pointer in the lookup.
    const char* list;
    const char* listTitle;
    const char* saveTitle;
    const char* entry;
    const char* add;
    const char* save;
    const char* caption;  // after the athlete's name
};

const DossierTab kLevels{"mInfo_AthleteLevel", &TFrmAthlete::tabLevel, "ListLevel", "levellist", "setlevel",
                         "plLevelEntry", "btnAdd_Level", "btnSave_Level", " 已登记的运动等级评定记录"};
const DossierTab kResume{"mInfo_AthleteResume", &TFrmAthlete::tabResume, "ListResume", "resumelist", "setresume",
                         "plResumeEntry", "btnAdd_Resume", "btnSave_Resume", " 已登记的从训简历列表"};
const DossierTab kFamily{"mInfo_AthleteFamily", &TFrmAthlete::tabFamily, "ListFamily", "familylist", "setfamily",
                         "plFamilyEntry", "btnAdd_Family", "btnSave_Family", " 已登记的家长资料列表"};

}  // namespace

class AthleteLevelsTest : public AthleteTest {
protected:
    // The answers are set before open() because opening already loads the athlete list and the
    // grades, which the two counts then confirm. The requests are cleared last, so a test starts
    // with none of the setup's traffic.
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"athleteid":"A1","name":"张三","idcard":"110"},
                                      {"athleteid":"A2","name":"李四","idcard":"120"}])"),
                        "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function",
                        replyRows(R"([{"name":"张三","idcard":"110"}])"), "athleteinfo");
        server().answer(Role::Org, "Interface_Common_Function_Portal",
                        replyRows(R"([{"level":"运动健将"},{"level":"一级运动员"},{"level":"二级运动员"}])"),
                        "Athletelevels");
        // This answer has no functitle, so it serves the list request of all three tabs. Its
        // single row therefore carries the fields of a grade, a history entry and a parent
        // together, and each list shows one row.
        server().answer(Role::Org, "Interface_School_Function",
                        replyRows(R"([{"title":"一级运动员","details":"100米","schoolid":"S1","athleteid":"A1",
                                       "levelname":"一级运动员","levelevent":"100米","approvestatus":"9",
                                       "orgid":"ORG1","resumeid":"4","appellation":"父亲"}])"));
        // An empty reply counts as a successful save. Tests that need a failure put an answerOnce
        // with the save's title in front of it.
        server().answer(Role::Org, "Interface_School_Athlete_Function", Reply());
        // The pass read from the staff table is FP2, unlike the FP that the save test puts into
        // the login, so the value in a save tells which of the two was sent.
        server().answerSql(Role::Org, "select FunctionPass from Info_Staff", replyRows(R"([{"FunctionPass":"FP2"}])"));
        open(30, 12, 3, true);
        ASSERT_EQ(page->ListAthletes->count(), 2);
        // The list requests and the saves take their school from the page, so it is set by hand
        // here, and again in a test that reopens the page.
        page->PageSchoolId = "S1";
        ASSERT_EQ(page->cmbLevels->count(), 3);
        pickAthlete(0);
        ASSERT_EQ(page->CurrentAthlete.athleteid, "A1");
        server().clearRequests();
    }

    // Clicks the row with the mouse instead of setting the current row, so the page's own click
    // handling runs. Scrolling comes first because the click goes to the row's rectangle, which
    // must lie inside the viewport.
    void pickAthlete(int row)
    {
        QListWidgetItem* item = page->ListAthletes->item(row);
        page->ListAthletes->scrollToItem(item);
        QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                          page->ListAthletes->visualItemRect(item).center());
    }

    // The school menu's item, as the user picks it.
    void openTab(const DossierTab& t)
    {
        page->pmInfoEntry_School->popup(page->mapToGlobal(QPoint(200, 200)));
        clickMenuItem(page->pmInfoEntry_School, t.item);
    }

    // Returns null when the page has no such child, and the callers use the result directly, so
    // the name has to exist.
    TItemListView* list(const char* name) const { return page->findChild<TItemListView*>(name); }
    QWidget* widget(const char* name) const { return page->findChild<QWidget*>(name); }

    // Copies the recorded requests of one method whose functitle matches, oldest first. The result
    // is empty when there are none, so check that before taking back() or an index.
    std::vector<devserver::RecordedRequest> sent(const char* method, const char* functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests(method))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // Types without entering or leaving the field. The caller has to see to the focus, and the
    // handling that runs on leaving does not start yet.
    void typeInto(QLineEdit* edit, const char* text) { PageDrive::type(edit, u8(text)); }

    // The offscreen platform leaves the closed popup the active window; the user is back on the page.
    void choose(QComboBox* box, int row)
    {
        PageDrive::chooseItem(box, row);
        QApplication::setActiveWindow(page->window());
    }

    // Enters the field, types and leaves it for the next, as the user does.
    void fill(QLineEdit* edit, const char* text)
    {
        PageDrive::enterField(edit);
        typeInto(edit, text);
        // Tab takes the focus away, and leaving the field is what makes the page test the required
        // fields again.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    QPoint rowPoint(TItemListView* l, int row) const { return l->visualItemRect(l->item(row)).center(); }
};

// Each menu item opens its tab and lists the athlete's records with the
// entry locked; without an athlete nothing happens; a failed list still
// names the athlete.
TEST_F(AthleteLevelsTest, EachMenuItemOpensItsTabAndLocksItsEntry)
{
    for (const DossierTab* t : {&kLevels, &kResume, &kFamily}) {
        SCOPED_TRACE(t->item);
        // Back to the record tab with no athlete, so that each round first proves the menu item
        // does nothing: the tab stays and no list request goes out.
        page->TabControl1->setCurrentWidget(page->tbEntry);
        page->ClearAthletePanel();
        server().clearRequests();
        openTab(*t);
        EXPECT_EQ(page->TabControl1->currentWidget(), page->tbEntry);
        EXPECT_TRUE(server().requests("Interface_School_Function").empty());
        pickAthlete(0);
        ASSERT_EQ(page->CurrentAthlete.athleteid, "A1");

        openTab(*t);
        EXPECT_EQ(page->TabControl1->currentWidget(), (*page).*(t->tab));
        // Exactly one request with the tab's list title is expected, so a tab that loaded its list
        // twice on opening would fail here.
        const auto requests = sent("Interface_School_Function", t->listTitle);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].keys(), kListKeys);
        EXPECT_EQ(requests[0].value("schoolid"), "S1");
        EXPECT_EQ(requests[0].value("athleteid"), "A1");
        ASSERT_EQ(list(t->list)->count(), 1);
        EXPECT_EQ(TDM::ListItemButtonText(list(t->list)->item(0)), u8("删除"));
        EXPECT_FALSE(widget(t->entry)->isEnabled());
        EXPECT_FALSE(widget(t->save)->isEnabled());
        EXPECT_TRUE(widget(t->add)->isEnabled());

        // Looks through all labels of the tab for the full text, since the caption label is not
        // addressed by name. For the grades and 张三 that text is "张三 已登记的运动等级评定记录", the blank
        // coming from the caption constant.
        auto captioned = [&](const char* name) {
            bool found = false;
            for (QLabel* label : ((*page).*(t->tab))->findChildren<QLabel*>())
                found = found || label->text() == u8(name) + u8(t->caption);
            return found;
        };
        EXPECT_TRUE(captioned("张三"));

        // Another athlete picked while the tab is shown, and a list that fails.
        server().answerOnce(Role::Org, "Interface_School_Function", Reply::error(-1, "列表失败"), t->listTitle);
        // Picking a row while the tab is shown reloads its list, and that request uses up the one
        // failing answer. The pick at the end of the round gets the standing answer again.
        pickAthlete(1);
        // The requests were not cleared since the tab was opened, so the first one is still A1's
        // and the newest has to be looked at.
        EXPECT_EQ(sent("Interface_School_Function", t->listTitle).back().value("athleteid"), "A2");
        EXPECT_EQ(list(t->list)->count(), 0);
        EXPECT_TRUE(captioned("李四"));
        EXPECT_FALSE(widget(t->entry)->isEnabled());
        // A failed list is silent: the list is empty and the entry locked, but no dialog appears.
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        pickAthlete(0);
    }
}

// Query-only mode: the lists load, "添加资料" stays disabled.
TEST_F(AthleteLevelsTest, QueryModeLoadsTheListsWithoutAdding)
{
    page->SetAthleteContext(30, DM->Login.staffid, 12, 0, QString(), true, false, false, 9, -1);
    page->OpenAthletePage(nullptr);
    // Stops the test here if the context did not lead to query mode, as the disabled add buttons
    // below would then prove nothing.
    ASSERT_EQ(page->PageEditMode, 4);
    // Opening the page anew calls for a new pick, because the menu items do nothing without an
    // athlete.
    pickAthlete(0);
    for (const DossierTab* t : {&kLevels, &kResume, &kFamily}) {
        SCOPED_TRACE(t->item);
        openTab(*t);
        EXPECT_EQ(list(t->list)->count(), 1);
        EXPECT_FALSE(widget(t->add)->isEnabled());
        EXPECT_FALSE(widget(t->entry)->isEnabled());
    }
}

// "添加资料" empties and unlocks the entry; a save is enabled once the required
// fields are filled (blank-only texts do not count) and never disabled by the tests.
TEST_F(AthleteLevelsTest, TheSaveIsEnabledOnceTheRequiredFieldsAreFilled)
{
    struct Case {
        const char* name;
        const DossierTab* tab;
        // The steps are stored as functions and run later, inside the loop, after the tab has been
        // opened and the add button pressed. They capture by reference, so what they use must live
        // until the loop ends.
        std::function<void()> steps;
        bool enabled;
    };
    // Takes a row of the three grades from SetUp. Row 0 is a real choice; no choice is index -1,
    // which the case with the event first and row 0 last keeps apart.
    auto grade = [&](int row) { choose(page->cmbLevels, row); };
    const Case cases[] = {
        {"a grade alone", &kLevels, [&] { grade(1); }, false},
        {"a grade, then the event typed and left", &kLevels,
         [&] {
             grade(1);
             fill(page->edtLevel_Event, "100米");
         },
         true},
        {"the event, then a grade", &kLevels,
         [&] {
             // The event is left before there is a grade, so choosing the grade has to run the
             // test of the required fields itself.
             fill(page->edtLevel_Event, "跳远");
             grade(0);
         },
         true},
        {"a grade and an event of blanks", &kLevels,
         [&] {
             grade(1);
             // Three blanks trim to an empty text, so the field counts as not filled although it
             // was typed into and left.
             fill(page->edtLevel_Event, "   ");
         },
         false},
        {"the event alone", &kLevels, [&] { fill(page->edtLevel_Event, "100米"); }, false},
        {"the training event alone", &kResume, [&] { fill(page->edtResume_Event, "田径"); }, false},
        {"the training event and unit", &kResume,
         [&] {
             fill(page->edtResume_Event, "田径");
             fill(page->edtResume_Unit, "市体校");
         },
         true},
        {"the unit left last", &kResume,
         [&] {
             // The same two fields as in the case before but in the other order, so leaving either
             // one has to look at both.
             fill(page->edtResume_Unit, "市体校");
             fill(page->edtResume_Event, "田径");
         },
         true},
        {"a training unit of blanks", &kResume,
         [&] {
             fill(page->edtResume_Event, "田径");
             fill(page->edtResume_Unit, "  ");
         },
         false},
        {"a name without a kind", &kFamily, [&] { fill(page->edtFamily_Name, "张大"); }, false},
        {"father and a name", &kFamily,
         [&] {
             // Row 0 fills in the appellation by itself, which leaves the name as the one thing
             // still missing.
             choose(page->cmbFamilyType, 0);
             fill(page->edtFamily_Name, "张大");
         },
         true},
        {"a typed appellation and a name left by Return", &kFamily,
         [&] {
             // Row 2 frees the appellation and puts the focus into it, so the text can be typed at
             // once. Return then moves on to the name and from there to the birthday, and counts
             // as leaving the field just as Tab does.
             choose(page->cmbFamilyType, 2);
             typeInto(page->edtAppellation, "外婆");
             QTest::keyClick(page->edtAppellation, Qt::Key_Return);
             EXPECT_TRUE(page->edtFamily_Name->hasFocus());
             typeInto(page->edtFamily_Name, "王婆");
             QTest::keyClick(page->edtFamily_Name, Qt::Key_Return);
             EXPECT_TRUE(page->edtFamily_Birthday->hasFocus());
         },
         true},
        {"mother and a name of blanks", &kFamily,
         [&] {
             choose(page->cmbFamilyType, 1);
             fill(page->edtFamily_Name, "  ");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openTab(*c.tab);
        // Adding empties the entry and locks the save, so nothing carries over from the case
        // before. The check that the save is disabled comes before the steps, which makes a later
        // enabled state their doing.
        click(c.tab->add);
        EXPECT_TRUE(widget(c.tab->entry)->isEnabled());
        EXPECT_FALSE(widget(c.tab->save)->isEnabled());
        c.steps();
        EXPECT_EQ(widget(c.tab->save)->isEnabled(), c.enabled);
    }
}

// "添加资料" empties every field and the choices, and puts the focus where the
// record starts.
TEST_F(AthleteLevelsTest, AddingEmptiesTheEntry)
{
    openTab(kLevels);
    click("btnAdd_Level");
    choose(page->cmbLevels, 2);
    fill(page->edtLevel_Event, "100米");
    fill(page->edtLevel_Game, "市运会");
    // The rank is an editable combo box, so the text goes into its inner line edit after the box
    // has been entered.
    PageDrive::enterField(page->edtLevel_Rank);
    typeInto(page->edtLevel_Rank->lineEdit(), "第3名");
    // The second press comes with a filled, unsaved entry; the checks below show that it starts
    // from scratch.
    click("btnAdd_Level");
    // The choice has to be -1, meaning none. Index 0 would be the first grade and would already
    // meet half of the save's condition.
    EXPECT_EQ(page->cmbLevels->currentIndex(), -1);
    EXPECT_TRUE(page->cmbLevels->hasFocus());
    for (QLineEdit* e : {page->edtLevel_Event, page->edtLevel_Game, page->edtLevel_Result, page->edtLevel_Org,
                         page->edtLevel_Remark})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_TRUE(page->edtLevel_Date->text().isEmpty());
    EXPECT_TRUE(page->edtLevel_Rank->currentText().isEmpty());
    // Emptying clears the rank's text but keeps its choices: eight entries, with index 7 reading
    // 第8名.
    EXPECT_EQ(page->edtLevel_Rank->count(), 8);
    EXPECT_EQ(page->edtLevel_Rank->itemText(7), u8("第8名"));
    EXPECT_FALSE(page->btnSave_Level->isEnabled());

    openTab(kFamily);
    click("btnAdd_Family");
    choose(page->cmbFamilyType, 0);
    fill(page->edtFamily_Name, "张大");
    click("btnAdd_Family");
    EXPECT_EQ(page->cmbFamilyType->currentIndex(), -1);
    EXPECT_TRUE(page->cmbFamilyType->hasFocus());
    EXPECT_TRUE(page->edtAppellation->text().isEmpty());
    // With no kind chosen the appellation is locked; choosing a kind decides whether it opens.
    EXPECT_FALSE(page->edtAppellation->isEnabled());
    EXPECT_TRUE(page->edtFamily_Name->text().isEmpty());
    // The units note is searched for by its text among the entry panel's labels, so it may sit
    // anywhere in the panel.
    bool noted = false;
    for (QLabel* label : page->plFamilyEntry->findChildren<QLabel*>())
        noted = noted || label->text() == u8("身高的单位为CM，体重单位为KG");
    EXPECT_TRUE(noted);
}

// The kind fills and locks the appellation, or frees it for typing.
TEST_F(AthleteLevelsTest, TheFamilyKindFillsOrFreesTheAppellation)
{
    openTab(kFamily);
    click("btnAdd_Family");
    ASSERT_EQ(page->cmbFamilyType->count(), 3);
    // A fixed kind has nothing to type in the appellation, so the focus skips it and goes straight
    // to the name.
    choose(page->cmbFamilyType, 0);
    EXPECT_EQ(page->edtAppellation->text(), u8("父亲"));
    EXPECT_FALSE(page->edtAppellation->isEnabled());
    EXPECT_TRUE(page->edtFamily_Name->hasFocus());

    // Going from 父亲 to the free kind must drop the filled-in word, or it would be taken for a
    // typed one.
    choose(page->cmbFamilyType, 2);
    EXPECT_TRUE(page->edtAppellation->text().isEmpty());
    EXPECT_TRUE(page->edtAppellation->isEnabled());
    EXPECT_TRUE(page->edtAppellation->hasFocus());
    typeInto(page->edtAppellation, "外婆");

    // The typed 外婆 is replaced by 母亲 and the field locked again, so a fixed kind never goes with
    // another appellation.
    choose(page->cmbFamilyType, 1);
    EXPECT_EQ(page->edtAppellation->text(), u8("母亲"));
    EXPECT_FALSE(page->edtAppellation->isEnabled());
    EXPECT_TRUE(page->edtFamily_Name->hasFocus());
}

// Each save: the session and the athlete, the tab's fields in order and
// trimmed (the grade as chosen), the refreshed pass and the title; then the
// list is reloaded and the entry locked with its texts kept.
TEST_F(AthleteLevelsTest, EachSaveSendsTheWholeRecordInOrder)
{
    const QDate day(2024, 5, 12);
    struct Case {
        const DossierTab* tab;
        std::function<void()> fillIn;
        // A vector of pairs rather than a map, because the keys are compared in the order they are
        // sent.
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const Case cases[] = {
        {&kLevels,
         [&] {
             // Row 1 of the three scripted grades is 一级运动员, the levelname expected below.
             choose(page->cmbLevels, 1);
             fill(page->edtLevel_Event, " 100米 ");
             fill(page->edtLevel_Game, " 省运会 ");
             PageDrive::pickDate(page->edtLevel_Date, day);
             fill(page->edtLevel_Result, " 10.9 ");
             // The rank is filled before the organisation but expected after it in the request:
             // the order sent is fixed and does not follow the order of typing. The text typed is
             // also not one of the box's choices, and goes out as it is.
             PageDrive::enterField(page->edtLevel_Rank);
             typeInto(page->edtLevel_Rank->lineEdit(), " 第九名 ");
             fill(page->edtLevel_Org, " 省体育局 ");
             fill(page->edtLevel_Remark, " 破纪录 ");
         },
         {{"levelname", "一级运动员"}, {"levelevent", "100米"}, {"leveldate", "2024-05-12"}, {"levelgame", "省运会"},
          {"levelresult", "10.9"}, {"levelorg", "省体育局"}, {"levelrank", "第九名"}, {"remark", "破纪录"},
          {"approvestatus", "9"}}},
        {&kResume,
         [&] {
             PageDrive::pickDate(page->edtResume_Startdate, QDate(2020, 9, 1));
             PageDrive::pickDate(page->edtResume_Enddate, QDate(2022, 7, 1));
             fill(page->edtResume_Event, " 田径 ");
             fill(page->edtResume_Unit, " 市体校 ");
             fill(page->edtResume_Place, " 市体育场 ");
             fill(page->edtResume_Coach, " 李卫东 ");
             fill(page->edtResume_Result, " 第一名 ");
             fill(page->edtResume_Remark, " 无 ");
         },
         {{"starttime", "2020-09-01"}, {"endtime", "2022-07-01"}, {"trainingevent", "田径"},
          {"trainingunit", "市体校"}, {"trainingplace", "市体育场"}, {"teachername", "李卫东"}, {"result", "第一名"},
          {"remark", "无"}}},
        {&kFamily,
         [&] {
             choose(page->cmbFamilyType, 2);
             typeInto(page->edtAppellation, " 外婆 ");
             fill(page->edtFamily_Name, " 王婆 ");
             // The birthday is plain text here. A month 13 and day 40 go out as typed, with just
             // the outer blanks removed, and the same holds for the letters in the telephone
             // number and the words for the height.
             fill(page->edtFamily_Birthday, " 1950-13-40 ");
             fill(page->edtFamily_Unit, " 退休 ");
             fill(page->edtFamily_Tele, " 12ab ");
             fill(page->edtFamily_Duty, " 无 ");
             fill(page->edtFamily_Height, " 一米六 ");
             fill(page->edtFamily_Weight, " 50 ");
             fill(page->edtFamily_Healthy, " 良好 ");
         },
         {{"appellation", "外婆"}, {"name", "王婆"}, {"birthday", "1950-13-40"}, {"unit", "退休"},
          {"telephone", "12ab"}, {"duty", "无"}, {"height", "一米六"}, {"weight", "50"}, {"healthy", "良好"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab->saveTitle);
        openTab(*c.tab);
        click(c.tab->add);
        c.fillIn();
        ASSERT_TRUE(widget(c.tab->save)->isEnabled());
        // Set back to FP in each round, so that the FP2 expected in the save must come from a
        // fresh read and not from the round before.
        DM->Login.functionpass = "FP";
        server().clearRequests();
        click(c.tab->save);
        const auto saves = sent("Interface_School_Athlete_Function", c.tab->saveTitle);
        ASSERT_EQ(saves.size(), 1u);
        // The full key list is the two leading keys, the tab's own fields and four closing keys: 2
        // + 9 + 4 = 15 for a grade or a parent, 2 + 8 + 4 = 14 for a history entry. A key that is
        // added, lost or moved fails the comparison.
        std::vector<std::string> keys{"orgid", "athleteid"};
        for (const auto& [key, value] : c.fields)
            keys.push_back(key);
        for (const char* key : {"functionpass", "userid", "mstaffid", "functitle"})
            keys.push_back(key);
        EXPECT_EQ(saves[0].keys(), keys);
        EXPECT_EQ(saves[0].value("orgid"), "ORG1");
        EXPECT_EQ(saves[0].value("athleteid"), "A1");
        for (const auto& [key, value] : c.fields)
            EXPECT_EQ(saves[0].value(key), value) << key;
        EXPECT_EQ(saves[0].value("functionpass"), "FP2");
        EXPECT_EQ(saves[0].value("mstaffid"), "5001");
        // The requests were cleared right before the click, so this one list request is the reload
        // that follows the save.
        EXPECT_EQ(sent("Interface_School_Function", c.tab->listTitle).size(), 1u);
        EXPECT_FALSE(widget(c.tab->save)->isEnabled());
        EXPECT_FALSE(widget(c.tab->entry)->isEnabled());
    }
    // The family case runs last and its entry still shows the name with its blanks, so trimming
    // touches the values sent and not the fields.
    EXPECT_EQ(page->edtFamily_Name->text(), u8(" 王婆 "));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// A grade of blanks-only event is never sent: the save stays disabled.
TEST_F(AthleteLevelsTest, AGradeEventOfBlanksIsNotSent)
{
    openTab(kLevels);
    click("btnAdd_Level");
    choose(page->cmbLevels, 0);
    fill(page->edtLevel_Event, "    ");
    // A second choice of grade runs the test of the required fields once more with the blanks in
    // place, as another way the save might open.
    choose(page->cmbLevels, 1);
    server().clearRequests();
    // The button is disabled, so the click must have no effect; the empty request list shows it.
    click("btnSave_Level");
    EXPECT_TRUE(sent("Interface_School_Athlete_Function", "setlevel").empty());
}

// A failed save shows the server's text and keeps the entry for a second try.
TEST_F(AthleteLevelsTest, AFailedSaveKeepsTheEntry)
{
    openTab(kResume);
    click("btnAdd_Resume");
    fill(page->edtResume_Event, "田径");
    fill(page->edtResume_Unit, "市体校");
    // The error is used up by the first click, and the second gets the standing empty reply, so
    // the same entry then goes through unchanged.
    server().answerOnce(Role::Org, "Interface_School_Athlete_Function", Reply::error(-5, "训练单位不存在"),
                        "setresume");
    server().clearRequests();
    click("btnSave_Resume");
    ASSERT_EQ(DialogService::ShownTexts().size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts().at(0).contains(u8("训练单位不存在")));
    EXPECT_TRUE(page->btnSave_Resume->isEnabled());
    EXPECT_TRUE(page->plResumeEntry->isEnabled());
    EXPECT_EQ(page->edtResume_Unit->text(), u8("市体校"));
    // No reload after a failure; it would lock the entry, and the second try would be impossible.
    EXPECT_TRUE(sent("Interface_School_Function", "resumelist").empty());

    DialogService::ClearShownTexts();
    click("btnSave_Resume");
    // Two, because the requests were not cleared between the failed try and the successful one.
    EXPECT_EQ(sent("Interface_School_Athlete_Function", "setresume").size(), 2u);
    EXPECT_FALSE(page->btnSave_Resume->isEnabled());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

// The grade's approval: declaration until "运动等级评定记录" is used, then
// evaluation, across athletes too, until the declaration opener sets it back.
TEST_F(AthleteLevelsTest, TheLevelEntryKindGivesTheApproval)
{
    // Saves one grade for the athlete picked and returns the approvestatus sent. Anything but
    // exactly one save gives "(none)", which matches no expected value, so a missing save shows up
    // in the comparison. It clears the requests first, so afterwards they hold this save's traffic
    // alone.
    auto saveGrade = [&] {
        click("btnAdd_Level");
        choose(page->cmbLevels, 2);
        fill(page->edtLevel_Event, "跳远");
        server().clearRequests();
        click("btnSave_Level");
        const auto saves = sent("Interface_School_Athlete_Function", "setlevel");
        return saves.size() == 1 ? saves[0].value("approvestatus") : std::string("(none)");
    };
    EXPECT_EQ(page->LevelEntryKind, 0);
    // The level tab as its function code opens it, before either opener was used.
    open(30, 12, 37, true);
    // The page has been opened again, so the school and the athlete are set up once more, as in
    // SetUp.
    page->PageSchoolId = "S1";
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabLevel);
    pickAthlete(0);
    ASSERT_EQ(page->CurrentAthlete.athleteid, "A1");
    EXPECT_EQ(saveGrade(), "0");

    openTab(kLevels);
    EXPECT_EQ(page->LevelEntryKind, 9);
    EXPECT_EQ(saveGrade(), "9");
    // Picking another athlete reloads the list but must leave the kind at 9; it belongs to the way
    // the tab was opened and not to the athlete.
    pickAthlete(1);
    EXPECT_EQ(page->CurrentAthlete.athleteid, "A2");
    EXPECT_EQ(saveGrade(), "9");
    EXPECT_EQ(sent("Interface_School_Athlete_Function", "setlevel").at(0).value("athleteid"), "A2");

    // The declaration opener (the team menu's) sets the kind back.
    page->LevelEntryKind = 0;
    EXPECT_EQ(saveGrade(), "0");
}

// Every row event of the three lists: the delete kind it sets and whether
// the row menu pops up, in edit mode 3 and in query mode.
TEST_F(AthleteLevelsTest, RowEventsSetTheirDeleteKindAndTheMenu)
{
    // The values also index the array of event names below, so the two must keep the same order.
    enum Event { Focus, RowButton, DoubleClick, RightClick };
    struct Case {
        const DossierTab* tab;
        Event event;
        int mode;
        int kind;  // after the event, from 1 before it
        bool menu;
    };
    // The lists set kind 7 for grades, 8 for family and 9 for history. An expected 1 means that
    // the list does not react to that event, as with a right click on the family list. Mode 4
    // keeps the menu shut after a row button or double click but not after a right click on the
    // grades.
    const Case cases[] = {
        {&kLevels, Focus, 3, 7, false},       {&kLevels, RowButton, 3, 7, true},
        {&kLevels, RowButton, 4, 7, false},   {&kLevels, DoubleClick, 3, 7, true},
        {&kLevels, DoubleClick, 4, 7, false}, {&kLevels, RightClick, 3, 7, true},
        {&kLevels, RightClick, 4, 7, true},   {&kFamily, Focus, 3, 8, false},
        {&kFamily, RowButton, 3, 8, true},    {&kFamily, RowButton, 4, 8, false},
        {&kFamily, DoubleClick, 3, 8, true},  {&kFamily, DoubleClick, 4, 8, false},
        {&kFamily, RightClick, 3, 1, false},  {&kResume, Focus, 3, 9, false},
        {&kResume, RowButton, 3, 9, true},    {&kResume, RowButton, 4, 9, false},
        {&kResume, DoubleClick, 3, 1, false}, {&kResume, RightClick, 3, 1, false},
    };
    const char* events[] = {"focus", "row button", "double click", "right click"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab->list << ", " << events[c.event] << ", edit mode " << c.mode);
        openTab(*c.tab);
        // Set after the tab is open, so the mode governs the event under test and not the loading
        // of the list.
        page->PageEditMode = c.mode;
        TItemListView* l = list(c.tab->list);
        ASSERT_EQ(l->count(), 1);
        page->pmDeleteList->hide();
        // The list has the focus already, so only the event itself can set the kind.
        if (c.event == Focus)
            page->ListAthletes->setFocus(Qt::MouseFocusReason);
        else
            PageDrive::enterField(l);
        // The kind 1 is none of the three that these lists set, so an event without effect stays
        // visible. It comes after the focus change above, which sets a kind of its own.
        page->SetDeleteKind(1);
        // The point is in viewport coordinates, inside the row's delete button or in the middle of
        // the row, and serves for the comparison with ListResultMouse too.
        const QPoint at = c.event == RowButton ? l->buttonRect(l->item(0)).center() : rowPoint(l, 0);
        switch (c.event) {
        case Focus: PageDrive::enterField(l); break;
        case RowButton: QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at); break;
        case DoubleClick:
            QTest::mouseMove(l->viewport(), at);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
            break;
        case RightClick: {
            // The platform follows the right button with the context-menu event.
            QTest::mouseClick(l->viewport(), Qt::RightButton, {}, at);
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, l->viewport()->mapToGlobal(at));
            // sendEvent delivers at once and returns afterwards, which an event living on the
            // stack needs.
            QApplication::sendEvent(l->viewport(), &menu);
            break;
        }
        }
        EXPECT_EQ(page->DeleteKind(), c.kind);
        // Entering by focus is left out of the position check. The mouse events must all record
        // their point, even those that leave the kind at 1.
        if (c.event != Focus) {
            EXPECT_EQ(page->ListResultMouse, at);
        }
        if (c.menu) {
            // The menu may open a little later than the event, so its appearance is waited for, up
            // to two seconds.
            EXPECT_TRUE(waitUntil([&] { return page->pmDeleteList->isVisible(); }, 2000));
        } else {
            // Pending events are handled first, so a menu still queued to open would be seen here.
            QCoreApplication::processEvents();
            EXPECT_FALSE(page->pmDeleteList->isVisible());
        }
        page->pmDeleteList->hide();
    }
}

// The demo's sports-school user at SCH01: the seeded grades, history and
// parents of A00003, one of each added and listed back from the demo database.
class AthleteLevelsDemoTest : public AthleteSchoolDemoFixture {
protected:
    // The main texts of a list's rows from top to bottom, so a comparison covers the order as well
    // as the wording.
    QStringList texts(const char* listName) const
    {
        QStringList out;
        auto* l = page->findChild<TItemListView*>(listName);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }

    void fill(QLineEdit* edit, const char* text)
    {
        PageDrive::enterField(edit);
        PageDrive::type(edit, u8(text));
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    void choose(QComboBox* box, int row)
    {
        PageDrive::chooseItem(box, row);
        QApplication::setActiveWindow(page->window());
    }

    // Takes the user's way by the button on the record tab, so that tab is brought to the front
    // first. The other fixture pops up the menu directly.
    void openFromRecord(const char* item)
    {
        page->TabControl1->setCurrentWidget(page->tbEntry);
        click("btnInfoEntry");
        clickMenuItem(page->pmInfoEntry_School, item);
    }
};

TEST_F(AthleteLevelsDemoTest, TheSchoolUserAddsAGradeAHistoryAndAParent)
{
    logInAsSchoolUser();
    // The main window's "运动员管理" of a sports school.
    page->SetAthleteContext(30, "S0002", 12, 0, QString(), false, true, false, 3, -1);
    page->SetBatchEntryAllowed(false);
    page->SetViewKind(2);
    // Opening comes after the context, the batch entry setting and the view kind, so the page
    // opens with all of them in place.
    page->OpenAthletePage(nullptr);
    page->cmbSport->setEditText(u8("乒乓球"));
    click("btnQuery");
    QListWidgetItem* athlete = nullptr;
    // The athlete is found by id and not by row, so the place in the query's result does not
    // matter.
    for (int i = 0; i < page->ListAthletes->count(); ++i)
        if (TDM::ListItemData(page->ListAthletes->item(i), "athleteid") == "A00003")
            athlete = page->ListAthletes->item(i);
    ASSERT_TRUE(athlete) << page->ListAthletes->count();
    page->ListAthletes->scrollToItem(athlete);
    QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                      page->ListAthletes->visualItemRect(athlete).center());
    ASSERT_EQ(page->CurrentAthlete.athleteid, "A00003");
    ASSERT_TRUE(page->btnInfoEntry->isVisible());

    openFromRecord("mInfo_AthleteLevel");
    ASSERT_EQ(page->TabControl1->currentWidget(), page->tabLevel);
    // The two seeded rows in their exact order; the ending of each text tells an evaluation (评定)
    // from a declaration (申报).
    EXPECT_EQ(texts("ListLevel"), (QStringList{u8("二级运动员（女子单打）评定"), u8("一级运动员（女子单打）申报")}));
    click("btnAdd_Level");
    ASSERT_GT(page->cmbLevels->count(), 0);
    choose(page->cmbLevels, 0);
    fill(page->edtLevel_Event, "女子双打");
    fill(page->edtLevel_Game, "全国青少年乒乓球锦标赛");
    click("btnSave_Level");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    ASSERT_EQ(texts("ListLevel").size(), 3);
    // The grade's name is taken from the box's row 0, so the test does not depend on which grade
    // the demo data puts first.
    EXPECT_TRUE(texts("ListLevel").contains(page->cmbLevels->itemText(0) + u8("（女子双打）评定")));

    openFromRecord("mInfo_AthleteResume");
    EXPECT_EQ(texts("ListResume").size(), 3);
    click("btnAdd_Resume");
    fill(page->edtResume_Event, "乒乓球");
    fill(page->edtResume_Unit, "示范市体育运动学校");
    // An apostrophe ends a SQL text literal unless it is doubled, so finding O'Neil in the
    // reloaded list shows that the name went into the database and back whole.
    fill(page->edtResume_Coach, "O'Neil");
    click("btnSave_Resume");
    ASSERT_EQ(texts("ListResume").size(), 4);
    auto* resumes = page->findChild<TItemListView*>("ListResume");
    bool coachListed = false;
    // All rows are searched, so the place of the new one in the list is left open.
    for (int i = 0; i < resumes->count(); ++i)
        coachListed = coachListed || TDM::ListItemDetail(resumes->item(i)).contains(u8("教练：O'Neil"));
    EXPECT_TRUE(coachListed);

    openFromRecord("mInfo_AthleteFamily");
    EXPECT_EQ(texts("ListFamily"), (QStringList{u8("父亲  蒋建国"), u8("母亲  王丽")}));
    click("btnAdd_Family");
    choose(page->cmbFamilyType, 2);
    // Row 2 has just put the focus into the appellation, so it is typed without entering the field
    // first.
    PageDrive::type(page->edtAppellation, u8("外婆"));
    fill(page->edtFamily_Name, "陈秀英");
    click("btnSave_Family");
    EXPECT_EQ(texts("ListFamily"), (QStringList{u8("父亲  蒋建国"), u8("母亲  王丽"), u8("外婆  陈秀英")}));
    // The new parent is the third row, as the comparison above has shown. Its school is not part
    // of the entry, so SCH01 must come from the page's session.
    EXPECT_EQ(TDM::ListItemData(page->findChild<TItemListView*>("ListFamily")->item(2), "schoolid"), "SCH01");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
}
