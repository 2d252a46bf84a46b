// The result pages' lists against the stand-in organisation server: the
// documents of a schedule item, the award events of a sport and the rank,
// record and result lists.
#include "DataModuleTestSupport.h"

#include <QListWidget>

using devserver::Reply;
using devserver::Role;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

std::vector<std::string> strings(std::initializer_list<const char*> list)
{
    return {list.begin(), list.end()};
}

}  // namespace

class ResultListsTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        dm->Login.orgid = "SESSION";
        dm->Login.userid = "13800000001";
        dm->Login.staffid = "S01";
        dm->Login.functionpass = "FP";
        list.addItem("stale");
    }

    std::string lastSql() const
    {
        const auto requests = const_cast<ResultListsTest*>(this)->server().requests("APP_Open_Sql");
        return requests.empty() ? std::string() : requests.back().sqlText;
    }

    std::size_t asked(const char* method) { return server().requests(method).size(); }

    QListWidget list;
};

// ---- processing documents ---------------------------------------------------

TEST_F(ResultListsTest, DocumentQueryByMode)
{
    struct Case {
        int mode;
        const char* status;
        const char* order;
    } cases[] = {
        {0, "a.DocStatus=11", " order by a.DocType"},
        {1, "a.DocStatus=1", " order by a.DocType"},
        {2, "a.DocStatus>=1", " order by a.DocStatus,a.DocType"},
        {3, "a.DocStatus>=0", " order by a.DocType"},
        {5, "a.DocStatus>=1", " order by a.DocType"},
        {-1, "a.DocStatus>=1", " order by a.DocType"},
    };
    server().answerSql(Role::Org, "from IRS_Processing_Docs", Reply::rows(parsedJson("[]"), 8));
    for (const Case& c : cases) {
        dm->FillProcessingDocs(&list, "O'RG", " 7", "S'P", "12", c.mode);
        const std::string sql = lastSql();
        const std::string where = std::string(" where a.OrgID='O''RG' and ") + c.status
                                  + " and a.GameID=7 and a.SportID='S''P' and a.Arrange_No=12" + c.order;
        EXPECT_NE(sql.find(where), std::string::npos) << c.mode << "\n" << sql;
    }
    EXPECT_EQ(server().requests("APP_Open_Sql").back().value("titles"),
              "orgid;gameid;sportid;arrange_no;doctype;doctypename;filename;doctime;docstatus;docsize;gamedate;"
              "starttime;sportname;hasrecord;eventname;gender;groupname;remark");

    // Ids that are not whole numbers send nothing and leave the list empty.
    const std::size_t before = asked("APP_Open_Sql");
    for (const auto& [game, schedule] : {std::pair{"7 or 1=1", "12"}, std::pair{"7", "1;drop"}, std::pair{"", "1"}}) {
        list.addItem("stale");
        dm->FillProcessingDocs(&list, "ORG", game, "SP", schedule, 2);
        EXPECT_EQ(list.count(), 0) << game << " " << schedule;
    }
    EXPECT_EQ(asked("APP_Open_Sql"), before);
}

TEST_F(ResultListsTest, DocumentItems)
{
    server().answerSql(Role::Org, "from IRS_Processing_Docs", Reply::rows(parsedJson(R"([
      {"orgid":"ORG","gameid":"7","sportid":"01","arrange_no":"12","doctype":"19","doctypename":"成绩公告",
       "filename":"a.pdf","doctime":"2024-05-01 10:00","docstatus":"1","docsize":"20","sportname":"田径",
       "hasrecord":"1","eventname":"100米","gender":"m","groupname":"甲组","remark":"决赛1"},
      {"orgid":"ORG","gameid":"7","sportid":"01","arrange_no":"12","doctype":"20","doctypename":"照片",
       "filename":"b.jpg","doctime":"T2","docstatus":"11","docsize":"5","sportname":"田径",
       "hasrecord":"0","eventname":"跳远","gender":"","groupname":"乙组","remark":""},
      {"orgid":"ORG","gameid":"7","sportid":"01","arrange_no":"12","doctype":"70","doctypename":"秩序册",
       "filename":"c.doc","doctime":"T3","docstatus":"0","docsize":"9","sportname":"田径",
       "hasrecord":"0","eventname":"跳远","gender":"F","groupname":"乙组","remark":"x"}])"),
                                                                  8));
    dm->FillProcessingDocs(&list, "ORG", "7", "01", "12", 3);
    ASSERT_EQ(list.count(), 3);
    struct Expected {
        const char* text;
        const char* detail;
        const char* button;
    } expected[] = {
        {"成绩公告", "待审核\t上传时间:2024-05-01 10:00\t大小:20K\t(田径男子甲组100米 决赛1)", "确认"},
        {"照片\tb.jpg", "已确认\t上传时间:T2\t大小:5K\t(田径混合乙组跳远 )", "操作"},
        {"秩序册\tc.doc", "上传时间:T3\t大小:9K\t(田径)", ""},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.item(i)->text(), u(expected[i].text)) << i;
        EXPECT_EQ(TDM::ListItemDetail(list.item(i)), u(expected[i].detail)) << i;
        EXPECT_EQ(TDM::ListItemButtonText(list.item(i)), u(expected[i].button)) << i;
    }
    EXPECT_EQ(list.item(0)->data(TDM::ListDataRole).value<JsonValue>().toJson(),
              R"({"orgid":"ORG","gameid":"7","sportid":"01","scheduleid":"12","doctype":"19","docstatus":"1",)"
              R"("hasrecord":"1"})");
    EXPECT_EQ(TDM::ListItemData(list.item(1), "doctype"), "20");
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_TRUE(list.item(0)->isSelected());

    // The query page lists confirmed documents without status words.
    server().clearScript();
    server().answerSql(Role::Org, "from IRS_Processing_Docs", Reply::rows(parsedJson(R"([
      {"doctype":"20","doctypename":"照片","filename":"b.jpg","doctime":"T2","docstatus":"11","docsize":"5",
       "sportname":"田径","gender":"M"}])"),
                                                                  8));
    dm->FillProcessingDocs(&list, "ORG", "7", "01", "12", 0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(TDM::ListItemDetail(list.item(0)), u("上传时间:T2\t大小:5K\t(田径男子 )"));
    EXPECT_EQ(TDM::ListItemButtonText(list.item(0)), u("操作"));

    server().clearScript();
    server().answerSql(Role::Org, "from IRS_Processing_Docs", Reply::error(-5, "查询失败"));
    dm->FillProcessingDocs(&list, "ORG", "7", "01", "12", 2);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_TRUE(list.updatesEnabled());
}

// ---- award events -------------------------------------------------------------

TEST_F(ResultListsTest, AwardEvents)
{
    server().answerSql(Role::Org, "from Info_Game_Award_Event a", Reply::rows(parsedJson(R"([
      {"orgid":"ORG","gameid":"7","sportid":"01","delegationid":"D1","delegationname":"一中","awardscore":"0",
       "awardgolden":"2"},
      {"delegationid":"D2","delegationname":"二中","awardscore":"1.5","awardgolden":"0"},
      {"delegationid":"D3","delegationname":"三中","awardscore":"3.456","awardgolden":"1.26"},
      {"delegationid":"D4","delegationname":"四中","awardscore":"-1","awardgolden":null}])"),
                                                                        8));
    dm->FillAwardEvents(&list, "O'RG", "7", "S'P");
    EXPECT_EQ(lastSql(), "select a.OrgID,a.GameID,a.SportID,a.DelegationID,b.DelegationName,a.AwardScore,"
                         "a.AwardGolden,a.remark from Info_Game_Award_Event a left outer join Info_Game_Delegations b"
                         " on a.OrgID=b.OrgID and a.GameID=b.GameID and a.DelegationID=b.DelegationID where "
                         "a.orgid='O''RG' and a.gameid=7 and a.sportid='S''P' order by a.DelegationID");
    EXPECT_EQ(server().requests("APP_Open_Sql").back().value("titles"),
              "orgid;gameid;sportid;delegationid;delegationname;awardscore;awardgolden;remark");

    ASSERT_EQ(list.count(), 4);
    const char* details[] = {"\t加牌:2.0", "加分:1.50", "加分:3.46\t加牌:1.3", ""};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TDM::ListItemDetail(list.item(i)), u(details[i])) << i;
    EXPECT_EQ(list.item(0)->text(), u("一中"));
    EXPECT_EQ(list.item(0)->data(TDM::ListDataRole).value<JsonValue>().toJson(),
              R"({"orgid":"ORG","gameid":"7","sportid":"01","delegationid":"D1","awardscore":"0","awardgolden":"2"})");
    EXPECT_EQ(TDM::ListItemData(list.item(3), "awardscore"), "-1");
    EXPECT_EQ(TDM::ListItemButtonText(list.item(0)), "");
    EXPECT_EQ(list.currentRow(), 0);

    // A game id that is not an integer asks nothing.
    const std::size_t before = asked("APP_Open_Sql");
    dm->FillAwardEvents(&list, "ORG", "7'", "01");
    EXPECT_EQ(asked("APP_Open_Sql"), before);
    EXPECT_EQ(list.count(), 0);

    server().clearScript();
    server().answerSql(Role::Org, "from Info_Game_Award_Event a", Reply::error(-5, "查询失败"));
    list.addItem("stale");
    dm->FillAwardEvents(&list, "ORG", "7", "01");
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(dm->CallErrorText(), u("查询失败"));
}

// ---- rank, record and result lists --------------------------------------------

TEST_F(ResultListsTest, RankListRequestByDocumentType)
{
    struct Case {
        int docType;
        std::vector<std::string> keys;
        const char* functitle;
        const char* resulttype;
    } cases[] = {
        {7, strings({"functitle", "userid", "mstaffid", "functionpass", "orgid", "gameid", "sportid", "groupid",
                     "arrangeno", "mode"}),
         "ranklist", ""},
        {16, strings({"functitle", "userid", "mstaffid", "functionpass", "orgid", "gameid", "sportid", "groupid",
                      "arrangeno", "mode"}),
         "ranklist", ""},
        {8, strings({"functitle", "userid", "mstaffid", "functionpass", "orgid", "gameid", "sportid", "arrangeno",
                     "mode"}),
         "recordlist", ""},
        {12, strings({"functitle", "userid", "mstaffid", "functionpass", "orgid", "gameid", "sportid", "resulttype",
                      "arrangeno", "mode"}),
         "resultlist", "12"},
    };
    for (const Case& c : cases) {
        server().clearRequests();
        dm->FillRankLists(&list, "PAGE", "7", "S'P", "12", c.docType);
        const auto requests = server().requests("Interface_Game_Info_Func");
        ASSERT_EQ(requests.size(), 1u) << c.docType;
        const auto& r = requests.front();
        EXPECT_EQ(r.keys(), c.keys) << c.docType;
        EXPECT_EQ(r.value("functitle"), c.functitle);
        EXPECT_EQ(r.value("resulttype"), c.resulttype);
        EXPECT_EQ(r.value("orgid"), "PAGE");
        EXPECT_EQ(r.value("sportid"), "S'P");
        EXPECT_EQ(r.value("arrangeno"), "12");
        EXPECT_EQ(r.value("mode"), "1");
        EXPECT_EQ(r.value("groupid"), "");
        EXPECT_EQ(r.mode, 2);
    }

    // Types outside 7-16 only clear; an empty sport touches nothing.
    server().clearRequests();
    for (int type : {6, 17}) {
        list.addItem("stale");
        dm->FillRankLists(&list, "PAGE", "7", "01", "12", type);
        EXPECT_EQ(list.count(), 0) << type;
    }
    list.addItem("kept");
    dm->FillRankLists(&list, "PAGE", "7", "", "12", 7);
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(server().requests("Interface_Game_Info_Func").empty());
}

TEST_F(ResultListsTest, RankListItems)
{
    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::rows(parsedJson(R"([
      {"title":"名次表","details":"男子100米","resultdetails":"10.5","orgid":"ORG","gameid":"7","sportid":"01",
       "arrangeno":"12","resultid":"R1"},
      {"title":"成绩表","details":"跳远","resultdetails":""}])"),
                                                                    8));
    for (int type : {15, 12}) {
        dm->FillRankLists(&list, "PAGE", "7", "01", "12", type);
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), u("名次表"));
        EXPECT_EQ(TDM::ListItemDetail(list.item(0)), type == 15 ? u("男子100米\t[10.5]") : u("男子100米")) << type;
        EXPECT_EQ(TDM::ListItemDetail(list.item(1)), u("跳远"));
        EXPECT_EQ(TDM::ListItemButtonText(list.item(1)), u("删除"));
        EXPECT_EQ(list.item(0)->data(TDM::ListDataRole).value<JsonValue>().toJson(),
                  R"({"resultdetails":"10.5","orgid":"ORG","gameid":"7","sportid":"01","arrangeno":"12",)"
                  R"("resultid":"R1"})");
        EXPECT_EQ(list.currentRow(), -1);
    }

    server().clearScript();
    server().answer(Role::Org, "Interface_Game_Info_Func", Reply::error(-3, "无权限"));
    dm->FillRankLists(&list, "PAGE", "7", "01", "12", 7);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(dm->CallErrorText(), u("无权限"));
}
