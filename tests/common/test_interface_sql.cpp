// SQL over REST: request forms logged in and not, the cursor bookkeeping of
// the query operations, commands and the organisation lookup.
#include "InterfaceTestSupport.h"

using devserver::Reply;
using devserver::Role;

namespace {

using Keys = std::vector<std::string>;

QString queryPassHash()
{
    return TInterfaceFunc::Md5Hex(DeploySettings::Value("Interface", "QueryPassWord"), true);
}

}  // namespace

TEST_F(InterfaceTest, QueryAndCommandBeforeLogin)
{
    server().answerSql(Role::Org, "Info_Org", Reply::rows(json(R"([{"orgid":"A"}])"), 8));
    ASSERT_NE(client->OpenSql("127.0.0.1", orgPort(), "OrgID;OrgName", "select OrgID,OrgName from Info_Org"), nullptr);
    auto req = server().lastRequest();
    EXPECT_EQ(req->method, "APP_Open_Sql");
    EXPECT_EQ(req->mode, 2);
    EXPECT_EQ(req->keys(), (Keys{"userid", "orgid", "mstaffid", "functionpass", "sqltype", "encoding", "titles", "sqlstr"}));
    EXPECT_EQ(q(req->value("userid")), "Quorvane_Interface");
    EXPECT_EQ(req->value("orgid"), "XXXX");
    EXPECT_EQ(q(req->value("mstaffid")), client->DefaultStaffKey());
    EXPECT_EQ(q(req->value("functionpass")), queryPassHash());
    EXPECT_EQ(req->value("sqltype"), "0");
    EXPECT_EQ(q(req->value("encoding")), DeploySettings::Value("Interface", "QueryAccessCode"));
    EXPECT_EQ(req->value("titles"), "orgid;orgname");
    EXPECT_EQ(req->value("sqlstr"), "select OrgID,OrgName from Info_Org");
    EXPECT_EQ(client->CursorFirstRowText("OrgID"), "A");

    Reply changed;
    changed.ret = 3;
    changed.msg = "3";
    server().answerSql(Role::Org, "update", changed);
    EXPECT_EQ(client->ExecuteSql("127.0.0.1", orgPort(), "update T set a='x'"), 3);
    req = server().lastRequest();
    EXPECT_EQ(req->keys(), (Keys{"orgid", "staffid", "functionpass", "sqltype", "encoding", "sqlstr"}));
    EXPECT_EQ(req->value("orgid"), "000");
    EXPECT_EQ(q(req->value("staffid")), client->DefaultStaffKey());
    EXPECT_EQ(q(req->value("functionpass")), queryPassHash());
    EXPECT_EQ(req->value("sqltype"), "1");
    EXPECT_EQ(req->value("encoding"), "1");
    EXPECT_EQ(q(req->value("sqlstr")), TInterfaceFunc::Base64Text("update T set a='x'"));
    EXPECT_EQ(req->sqlText, "update T set a='x'");
}

TEST_F(InterfaceTest, QueryAndCommandWhenLoggedIn)
{
    client->SetOrgAndServer("ORG1", "127.0.0.1", orgPort());
    client->SetSessionUser("ORG1", "user1", "staff1", "own-pass");
    server().answerSql(Role::Org, ".", Reply());
    ASSERT_NE(client->QueryOrgRows("A", "select a from T"), nullptr);
    auto req = server().lastRequest();
    EXPECT_EQ(req->keys(), (Keys{"orgid", "userid", "mstaffid", "functionpass", "sqltype", "encoding", "titles", "sqlstr"}));
    EXPECT_EQ(req->value("orgid"), "ORG1");
    EXPECT_EQ(req->value("userid"), "user1");
    EXPECT_EQ(req->value("mstaffid"), "staff1");
    EXPECT_EQ(q(req->value("functionpass")), queryPassHash());  // never the session's own pass

    EXPECT_EQ(client->ExecuteSql("127.0.0.1", orgPort(), "delete from T"), 0);
    req = server().lastRequest();
    EXPECT_EQ(req->keys(), (Keys{"orgid", "userid", "mstaffid", "functionpass", "sqltype", "encoding", "sqlstr"}));
    EXPECT_EQ(q(req->value("functionpass")), queryPassHash());
}

TEST_F(InterfaceTest, SessionWithoutOrganisationStaysNotLoggedIn)
{
    client->SetServer("127.0.0.1", orgPort());
    client->SetSessionUser("", "user1", "staff1", "p");
    EXPECT_TRUE(client->IsSessionSet());
    server().answerSql(Role::Org, ".", Reply());
    ASSERT_NE(client->QueryOrgRows("A", "select a from T"), nullptr);
    const auto req = server().lastRequest();
    EXPECT_EQ(req->value("orgid"), "XXXX");
    EXPECT_EQ(req->value("userid"), "user1");
    EXPECT_EQ(q(req->value("mstaffid")), client->DefaultStaffKey());
}

TEST_F(InterfaceTest, QueryCursorBookkeeping)
{
    client->SetServer("127.0.0.1", orgPort());
    server().answerSql(Role::Org, "empty", Reply::rows(JsonValue::array(), 8));
    server().answerSql(Role::Org, "two", Reply::rows(json(R"([{"a":"1"},{"a":"2"}])"), 8));
    server().answerSql(Role::Org, "refused", Reply::error(-12, "语句错误"));

    const JsonValue* rows = client->QueryOrgRows("a", "select a from empty");
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->isArray() && rows->empty());
    EXPECT_TRUE(client->IsQueryOpen());
    EXPECT_TRUE(client->CursorEof());
    EXPECT_EQ(client->CursorCount(), 0);

    EXPECT_EQ(client->OpenQuery("a", "select a from two"), 0);
    EXPECT_TRUE(client->IsQueryOpen());
    EXPECT_EQ(client->CursorRowNumber(), 1);
    EXPECT_EQ(client->FieldByName("a")->AsString(), "1");

    EXPECT_EQ(client->OpenQuery("a", "select a from empty"), 0);
    EXPECT_TRUE(client->IsQueryOpen());
    EXPECT_TRUE(client->CursorEof());

    EXPECT_EQ(client->OpenQuery("a", "select a from refused"), -12);
    EXPECT_FALSE(client->IsQueryOpen());
    EXPECT_TRUE(client->CursorEof());
    EXPECT_EQ(client->LastErrorText(), "语句错误");

    EXPECT_EQ(client->QueryOrgRows("a", "select a from refused"), nullptr);
    EXPECT_FALSE(client->IsQueryOpen());
}

TEST_F(InterfaceTest, MissingHostsAndRefusedCommands)
{
    TInterfaceFunc fresh;
    useKeys(fresh);
    fresh.SetLastCallError(0, "");
    EXPECT_EQ(fresh.QueryOrgRows("a", "select 1"), nullptr);
    EXPECT_EQ(fresh.LastErrorCode(), 0);  // no code is set
    EXPECT_EQ(fresh.OpenQuery("a", "select 1"), -999);
    EXPECT_EQ(fresh.LastErrorText(), "服务器地址未初始化！");
    EXPECT_TRUE(server().requests().empty());

    server().answerSql(Role::Org, "drop", Reply::error(-30, "无权执行"));
    EXPECT_EQ(client->ExecuteSql("127.0.0.1", orgPort(), "drop table T"), -999);
    EXPECT_EQ(client->LastErrorCode(), -30);
    EXPECT_EQ(client->LastErrorText(), "无权执行");
}

TEST_F(InterfaceTest, CentralQueriesGoToTheCentralServer)
{
    server().answerSql(Role::Central, "Info_Org", Reply::rows(json(R"([{"x":"c"}])"), 8));
    ASSERT_NE(client->QueryCentralRows("x", "select x from Info_Org"), nullptr);
    EXPECT_EQ(server().lastRequest()->role, Role::Central);
    EXPECT_EQ(client->CursorFirstRowText("x"), "c");
    ASSERT_NE(client->OpenCentralSql("x", "select x from Info_Org"), nullptr);
}

TEST_F(InterfaceTest, LookupOrgServerFillsTheOrganisationAndQuotesTheId)
{
    server().answerSql(Role::Central, "O''Brien",
                       Reply::rows(json(R"([{"orgid":"O'Brien","app_server_address":"127.0.0.1","app_server_port":")" +
                                        orgPort().toStdString() +
                                        R"(","orgname":"示范局","orgsystemname":"示范平台"}])"),
                                   8));
    client->LookupOrgServer("O'Brien");
    const auto req = server().lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->value("titles"), "orgid;app_server_address;app_server_port;orgname;orgsystemname");
    EXPECT_NE(req->sqlText.find("where OrgID='O''Brien'"), std::string::npos) << req->sqlText;
    EXPECT_EQ(client->GetOrgServerHost(), "127.0.0.1");
    EXPECT_EQ(client->GetOrgServerPort(), orgPort());
    EXPECT_EQ(client->OrgNameText(), "示范局");
    EXPECT_EQ(client->OrgSystemNameText(), "示范平台");
    EXPECT_EQ(client->GetSessionOrgId(), "O'Brien");
    EXPECT_TRUE(client->IsOrgSet());
    EXPECT_TRUE(client->IsServerSet());

    server().answerSql(Role::Central, "NOPE", Reply::rows(JsonValue::array(), 8));
    client->LookupOrgServer("NOPE");
    EXPECT_EQ(client->LastErrorText(), "机构代码错误！");
    EXPECT_EQ(client->OrgNameText(), "");
    EXPECT_EQ(client->GetSessionOrgId(), "");
    EXPECT_FALSE(client->IsOrgSet());
    EXPECT_FALSE(client->IsServerSet());
    EXPECT_EQ(client->GetOrgServerHost(), "127.0.0.1");  // left as it was
}

TEST_F(InterfaceTest, SetSessionUserLooksTheOrganisationUpInTheNotLoggedInForm)
{
    server().answerSql(Role::Central, "Info_Org",
                       Reply::rows(json(R"([{"app_server_address":"127.0.0.1","app_server_port":")" +
                                        orgPort().toStdString() + R"(","orgname":"局"}])"),
                                   8));
    client->SetSessionUser("ORG9", "u", "s", "p");
    auto req = server().lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->value("orgid"), "XXXX");
    EXPECT_EQ(client->GetOrgServerPort(), orgPort());
    EXPECT_EQ(client->GetSessionOrgId(), "ORG9");

    // Known server: no second lookup.
    server().clearRequests();
    client->SetSessionUser("ORG9", "u", "s", "p");
    EXPECT_TRUE(server().requests().empty());
}

TEST(InterfaceSql, QuotedSql)
{
    struct Case {
        const char* value;
        const char* literal;
    } cases[] = {
        {"", "''"},
        {"abc", "'abc'"},
        {"O'Brien", "'O''Brien'"},
        {"''", "''''''"},
        {"x'; drop table T; --", "'x''; drop table T; --'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TInterfaceFunc::QuotedSql(c.value), c.literal) << c.value;
}
