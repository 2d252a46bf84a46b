// Categories and sending units taken from the school's athlete records with a
// double-click on their add panels: the query, the messages and question, one
// add per missing name and one reload, against the demo database (SCH01's
// athletes carry names its catalogues lack, SCH02's do not).
#include "SchoolParaTestSupport.h"

#include "DevServer.h"
#include "ItemListView.h"

#include <QLabel>

#include <string>
#include <utility>
#include <vector>

namespace athlete_data_add_tests {

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

const char* const kCategoryTitle = "添自定义的学生类别";
const char* const kCountyTitle = "添加选送单位或招收地区";

}  // namespace athlete_data_add_tests

using namespace athlete_data_add_tests;

class AthleteDataAddsTest : public SchoolParaDemoTest {
protected:
    void SetUp() override
    {
        SchoolParaDemoTest::SetUp();
        signInAsDemoManager();
    }

    // Tab 3 of the school, as its buttons show it.
    void openOn(const char* schoolId)
    {
        openSchool(schoolId);
        click("btnSchoolPara3");
        forget();
    }

    // A double-click on the panel's title, as the user gives it.
    void doubleClickPanel(QWidget* panel, const char* title)
    {
        ASSERT_NE(panel, nullptr);
        QLabel* heading = nullptr;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->text() == u8(title))
                heading = label;
        ASSERT_NE(heading, nullptr) << title;
        ASSERT_TRUE(heading->isVisible()) << title;
        QTest::mouseDClick(heading, Qt::LeftButton, {}, heading->rect().center());
    }

    std::vector<std::string> queries()
    {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }

    std::vector<RecordedRequest> schoolCalls(const char* functitle)
    {
        std::vector<RecordedRequest> out;
        for (const auto& r : server().requests("Interface_School_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    std::vector<std::string> sentNames()
    {
        std::vector<std::string> out;
        for (const auto& r : schoolCalls("setpara"))
            out.push_back(r.value("paraname"));
        return out;
    }

    static QStringList names(const TItemListView* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << TDM::ListItemData(list->item(i), "paraname");
        return out;
    }
};

// SCH02's athletes carry only names its catalogues hold, blank values, and
// under another organisation names it lacks: nothing is offered.
TEST_F(AthleteDataAddsTest, NothingMissingIsToldAndNothingIsSent)
{
    struct Case {
        QWidget* TFrmSchoolPara::*panel;
        const char* title;
        const char* query;
        const char* message;
    };
    const Case cases[] = {
        {&TFrmSchoolPara::Panel14, kCategoryTitle,
         "select distinct Quality from tbAthlete_Info_School where orgid='DEMO01'  and schoolid='SCH02'  and Quality "
         "not in (select qualityname from school..Info_Quality   where schoolid='SCH02' ) ",
         "没有要添加的学生类别数据！"},
        {&TFrmSchoolPara::Panel11, kCountyTitle,
         "select distinct FromCounty from tbAthlete_Info_School where orgid='DEMO01'  and schoolid='SCH02'  and "
         "FromCounty not in (select UnitName from school..info_fromCounty   where schoolid='SCH02' ) ",
         "没有要添加的选送行政单位！"},
    };
    openOn("SCH02");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        forget();
        doubleClickPanel(page.get()->*c.panel, c.title);
        EXPECT_EQ(queries(), std::vector<std::string>{c.query});
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.message)});
        EXPECT_TRUE(server().requests("Interface_School_Function").empty());
    }
}

TEST_F(AthleteDataAddsTest, WithoutAChosenSchoolNothingHappens)
{
    page->OpenSchoolPara();
    click("btnSchoolPara3");
    forget();
    doubleClickPanel(page->Panel14, kCategoryTitle);
    doubleClickPanel(page->Panel11, kCountyTitle);
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(AthleteDataAddsTest, NoAddsNothingAndReloadsNothing)
{
    openOn("SCH01");
    const QStringList before = names(page->ListQuality);
    DialogService::PushAnswer(DialogService::No);
    doubleClickPanel(page->Panel14, kCategoryTitle);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确定从资料中提取学生类别自动添加?")});
    EXPECT_EQ(queries().size(), 1u);
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());
    EXPECT_EQ(names(page->ListQuality), before);
}

// Three categories are missing, one of them carried by two athletes; the
// server refuses the second: one message, the others added, one reload.
TEST_F(AthleteDataAddsTest, EachMissingCategoryIsAddedOnceAndARefusalIsTold)
{
    server().handle(Role::Org, "Interface_School_Function", [this](const RecordedRequest& req) {
        if (req.value("functitle") == "setpara" && req.value("paraname") == "走训")
            return Reply::error(-1, "该类别暂不能添加！");
        Reply out;
        devserver::schoolParaAnswer(database, req, out);
        return out;
    });
    openOn("SCH01");
    DialogService::PushAnswer(DialogService::Yes);
    doubleClickPanel(page->Panel14, kCategoryTitle);

    EXPECT_EQ(DialogService::ShownTexts(),
              (QStringList{u8("是否确定从资料中提取学生类别自动添加?"), u8("该类别暂不能添加！")}));
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"业余训练", "走训", "借读"}));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"orgid", "DEMO01"},    {"userid", "13800000001"}, {"mstaffid", "S0001"},
        {"functionpass", DM->Login.functionpass.toStdString()}, {"functitle", "setpara"},
        {"schoolid", "SCH01"},  {"paratype", "3"},         {"paraid", "-1"},
        {"paraflag", "0"},      {"paraname", "业余训练"},  {"pararemark", ""},
    };
    const auto sent = schoolCalls("setpara");
    ASSERT_EQ(sent.size(), 3u);
    std::vector<std::pair<std::string, std::string>> first;
    for (const std::string& key : sent[0].keys())
        first.emplace_back(key, sent[0].value(key));
    EXPECT_EQ(first, expected);

    const auto reloads = schoolCalls("paralist");
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].value("paratype"), "3");
    EXPECT_EQ(reloads[0].value("addon"), "");
    EXPECT_EQ(names(page->ListQuality),
              (QStringList{u8("在训"), u8("试训"), u8("停训"), u8("业余训练"), u8("借读")}));
}

// The school's own athletes' counties, each once, in the order they are
// found; blanks and another organisation's counties are not sent.
TEST_F(AthleteDataAddsTest, MissingCountiesAreAddedFromTheSchoolsOwnAthletes)
{
    openOn("SCH01");
    DialogService::PushAnswer(DialogService::Yes);
    doubleClickPanel(page->Panel11, kCountyTitle);

    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确定从资料中提取选送行政单位自动添加?")});
    const std::vector<std::string> counties = {"示范县体育局", "西山区体育局", "东湖区体育局", "城关区体育局"};
    EXPECT_EQ(sentNames(), counties);
    for (const auto& r : schoolCalls("setpara"))
        EXPECT_EQ(r.value("paratype"), "1");
    const auto reloads = schoolCalls("paralist");
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].value("paratype"), "1");
    QStringList listed = {u8("城关镇"), u8("东湖镇"), u8("西山乡")};
    for (const std::string& county : counties)
        listed << QString::fromStdString(county);
    EXPECT_EQ(names(page->ListCounty), listed);

    // Asked again, nothing is missing any more.
    forget();
    doubleClickPanel(page->Panel11, kCountyTitle);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("没有要添加的选送行政单位！")});
}
