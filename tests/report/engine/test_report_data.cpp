// The data helpers and the library's members of the shared clients, against the stand-in.
#include "ReportTestSupport.h"
#include "VrsTestSupport.h"

#include <QBuffer>
#include <QImageReader>

TEST(ReportData, RowReaders)
{
    TRVE_Frame frame;
    const JsonValue rows = reportRows(R"([{"name":"a~!~b~$~c","Mixed":"m","n":null,"blank":"  ","zero":"0","i":"42","neg":"-7"}])");
    EXPECT_EQ(frame.RowText(&rows, 0, "NAME"), "a\\b/c");
    EXPECT_EQ(frame.RowText(&rows, 0, "Mixed"), "m");
    EXPECT_EQ(frame.RowText(&rows, 0, "MIXED"), "");
    EXPECT_EQ(frame.RowText(&rows, 0, "n"), "");
    EXPECT_FALSE(frame.RowHasValue(&rows, 0, "n"));
    EXPECT_FALSE(frame.RowHasValue(&rows, 0, "blank"));
    EXPECT_TRUE(frame.RowHasValue(&rows, 0, "zero"));
    EXPECT_FALSE(frame.RowHasValue(&rows, 1, "zero"));
    EXPECT_EQ(frame.RowInt(&rows, 0, "i"), 42);
    EXPECT_EQ(frame.RowInt(&rows, 0, "neg"), -7);
    EXPECT_EQ(frame.RowInt(&rows, 0, "n"), 0);
    EXPECT_EQ(frame.RowInt(nullptr, 0, "i"), 0);
    QString message = "x";
    EXPECT_EQ(frame.CountReplyRows(nullptr, message), 0);
    EXPECT_EQ(message, "无效的接口返回值！");
}

class ReportDataServer : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        frame = std::make_unique<TRVE_Frame>();
        frame->DataClient1->RestClient()->SetRequestTimeout(5000);
        frame->DataClient2->RestClient()->SetRequestTimeout(5000);
    }
    void connect() { frame->SetServerAddress(host(), portText(devserver::Role::Org).toInt()); }
    std::unique_ptr<TRVE_Frame> frame;
};

TEST_F(ReportDataServer, ServerAddressReachesBothClients)
{
    frame->SetServerAddress("10.1.2.3", 7001);
    for (TSQLServerFunc* client : {frame->DataClient1.get(), frame->DataClient2.get()}) {
        EXPECT_EQ(client->GetServerHost(), "10.1.2.3");
        EXPECT_EQ(client->GetServerPort(), "7001");
        EXPECT_EQ(client->RestClient()->GetOrgServerHost(), "10.1.2.3");
    }
    EXPECT_EQ(frame->DataServerHost, "10.1.2.3");
    EXPECT_EQ(frame->DataServerPort, 7001);
}

TEST_F(ReportDataServer, NoServerMeansNoRequest)
{
    frame->SetServerAddress(QString(), 6818);
    server().clearRequests();
    EXPECT_EQ(frame->OpenSqlRows("a", "select 1 as a"), nullptr);
    EXPECT_EQ(frame->LastServerError(), "服务器地址未初始化！");
    EXPECT_EQ(frame->ExecuteSqlText("delete from x"), -999);
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(ReportDataServer, QueriesKeepTheirClientsRows)
{
    connect();
    server().answerSql(devserver::Role::Org, "from Empty", devserver::Reply::rows(JsonValue::array()));
    devserver::Reply noData;
    noData.data = JsonValue::string("");
    server().answerSql(devserver::Role::Org, "from NoData", noData);
    server().answerSql(devserver::Role::Org, "from First", devserver::Reply::rows(jsonRows(R"([{"a":"1"}])")));
    server().answerSql(devserver::Role::Org, "from Second", devserver::Reply::rows(jsonRows(R"([{"a":"2"}])")));

    const JsonValue* empty = frame->OpenSqlRows("a", "select a from Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(frame->OpenSqlRows("a", "select a from NoData"), nullptr);

    const JsonValue* first = frame->OpenSqlRows("a", "select a from First");
    const JsonValue* second = frame->OpenSqlRowsAlt("a", "select a from Second");
    EXPECT_EQ(frame->RowText(first, 0, "a"), "1");
    server().answer(devserver::Role::Org, "Interface_Entry_Function",
                    devserver::Reply::rows(jsonRows(R"([{"a":"3"}])")));
    JsonValue request = JsonValue::object();
    request.add("functitle", "x");
    const JsonValue* reply = frame->CallInterfaceRows("Interface_Entry_Function", "", &request);
    ASSERT_NE(reply, nullptr);
    QString text, message;
    EXPECT_EQ(frame->CountReplyRows(reply, message), 1);
    EXPECT_EQ(frame->CurrentRowText(reply, 0, text, message, "a"), "3");
    EXPECT_EQ(frame->RowText(second, 0, "a"), "2");

    server().answer(devserver::Role::Org, "Interface_Entry_Function", devserver::Reply::error(1, "busy"));
    EXPECT_EQ(frame->CallInterfaceRows("Interface_Entry_Function", "", &request), nullptr);
}

TEST_F(ReportDataServer, QueryTableSendsGroupAndJumpFields)
{
    connect();
    server().answerSql(devserver::Role::Org, "from Medals",
                       devserver::Reply::rows(jsonRows(R"([{"UnitID":"1","ID":"7","DelegationID":"9"}])")));
    frame->WriteJumpTable("select * from Medals", "UnitID", "单位", "40C", "ID;ID", "奖牌", "", "", 0, 1, 40, 33,
                          "a.DelegationID=%DelegationID%;#raw;a.UnitID=%UnitID%");
    const auto sql = server().requests("APP_Open_Sql");
    ASSERT_EQ(sql.size(), 1u);
    EXPECT_EQ(QString::fromStdString(sql[0].value("titles")).toLower(), "unitid;id;delegationid");
    EXPECT_EQ(frame->PageOrientation, 1);
    EXPECT_EQ(documentTables(frame->rve->document()).size(), 1u);

    server().clearRequests();
    frame->WriteStandardTable("select * from Medals", "UnitID", "单位", "4Z0C", "", "奖牌", "", "", 0, 0, 40);
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
}

TEST_F(ReportDataServer, RunSqlCommandAndSetDataServer)
{
    auto client = newClient();
    EXPECT_EQ(client->RunSqlCommand("delete from x"), -999);
    EXPECT_TRUE(server().requests().empty());
    client->SetDataServer(host(), portText(devserver::Role::Org));
    client->SetUserSession("DEMO01", "U1", "S1", "F1");
    EXPECT_TRUE(server().requests().empty());  // no organisation look-up
    server().answerSql(devserver::Role::Org, "delete", devserver::Reply());
    EXPECT_EQ(client->RunSqlCommand("delete from x"), 0);
    EXPECT_EQ(server().requests("APP_Open_Sql").size(), 1u);
}

TEST_F(ReportDataServer, RankListByInterfaceAndLogos)
{
    auto client = newClient();
    EXPECT_EQ(client->VrsRankListAlt(-1, "E1", false), -999);
    EXPECT_EQ(client->ErrorText(), "赛事机构未设置！");
    client = boundClient();
    server().answer(devserver::Role::Org, "Interface_VRS_Info_Func", devserver::Reply(), "get_event_ranklist");
    server().answer(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply(), "get_event_ranklist");
    EXPECT_EQ(client->VrsRankListAlt(-1, "E1", false), 0);
    EXPECT_EQ(client->VrsRankListAlt(-1, "E1", true), 0);
    const auto sent = titled("get_event_ranklist");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "Interface_VRS_Info_Func");
    EXPECT_EQ(sent[1].method, "Interface_VRS_Arrange_Func");
    EXPECT_EQ(joined(sent[0].keys()), k({"functitle", S, "scheduleid", "eventid", "datamode", "gametoken"}));
    EXPECT_EQ(sent[0].value("scheduleid"), "-1");
    EXPECT_EQ(sent[0].value("datamode"), "6");
    EXPECT_FALSE(client->GetOrgName().isEmpty());
    EXPECT_FALSE(client->GetSportName().isEmpty());

    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    JsonValue logoRow = JsonValue::object();
    logoRow.add("leftlogo", QString::fromLatin1(pngBytes.toBase64()));
    logoRow.add("rightlogo", "");
    JsonValue logoRows = JsonValue::array();
    logoRows.append(std::move(logoRow));
    server().answer(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::rows(logoRows),
                    "get_report_logo");
    QTemporaryDir dir;
    const QString left = dir.filePath("L.Jpg"), right = dir.filePath("R.Jpg");
    EXPECT_EQ(client->GetReportLogos(left, right), 0);
    QImageReader reader(left);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_FALSE(QFile::exists(right));
    const auto logos = titled("get_report_logo");
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(joined(logos[0].keys()), k({"functitle", S, "datamode", "gametoken"}));

    JsonValue garbageRow = JsonValue::object();
    garbageRow.add("leftlogo", "bm90IGEgcGljdHVyZQ==");
    JsonValue garbage = JsonValue::array();
    garbage.append(std::move(garbageRow));
    server().answer(devserver::Role::Org, "Interface_VRS_Arrange_Func", devserver::Reply::rows(garbage),
                    "get_report_logo");
    const QString other = dir.filePath("G.Jpg");
    EXPECT_EQ(client->GetReportLogos(other, right), 0);
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(ReportDataServer, FailedQueryWritesTheReason)
{
    connect();
    server().answerSql(devserver::Role::Org, "from Broken", devserver::Reply::error(-5, "表不存在"));
    frame->WriteStandardTableNarrowKey("select * from Broken", "a", "甲", "20", "", "t", "", "", 0, 0);
    const QStringList lines = documentParagraphs(frame->rve->document());
    EXPECT_EQ(lines.value(0), "获取数据失败! ");
    EXPECT_EQ(lines.value(1), "原因：表不存在");
    EXPECT_EQ(frame->FirstColumnWidth, 24);
}

TEST_F(ReportDataServer, UnparsableReplyNamesTheParseError)
{
    connect();
    const std::string body = R"({"result":[{"Ret":"1","rows":[)";
    server().answerSql(devserver::Role::Org, "from Garbled", devserver::Reply::raw(body, "application/json"));
    frame->WriteStandardTableNarrowKey("select * from Garbled", "a", "甲", "20", "", "t", "", "", 0, 0);
    const QStringList lines = documentParagraphs(frame->rve->document());
    EXPECT_EQ(lines.value(0), "获取数据失败! ");
    // The reason names the parser's error and where the body broke off.
    EXPECT_TRUE(lines.value(1).startsWith("原因：无效的接口数据！ ")) << lines.value(1).toStdString();
    EXPECT_TRUE(lines.value(1).endsWith(QString::fromUtf8("数据在第%1字节处无法解析").arg(body.size()))) << lines.value(1).toStdString();
}

TEST_F(ReportDataServer, EncodedRowsThatCannotBeReadNameTheStepThatFailed)
{
    connect();
    struct Case {
        const char* name;
        int retArray;
        std::optional<JsonValue> rawData;
        std::optional<std::string> dataText;
        const char* reason;
    };
    const Case cases[] = {
        {"Base64 with a stray character", 9, JsonValue::string("eyJhIjox*fQ=="), {}, "数据无法解码"},
        {"Base64 that is a number", 9, JsonValue::number(5LL), {}, "数据无法解码"},
        {"rows that are not JSON once decoded", 9, {}, std::string(R"([{"a":1},)"), "解码后的数据在第9字节处无法解析"},
        {"cipher that is no Base64", 8, JsonValue::string("!!!!"), {}, "数据无法解码"},
        {"cipher of a length no block fits", 8, JsonValue::string("QUJD"), {}, "数据无法解密"},
        {"rows that are not JSON once decrypted", 8, {}, std::string(R"([{"a":1}]x)"), "解密后的数据在第9字节处无法解析"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        devserver::Reply reply;
        reply.retArray = c.retArray;
        reply.rawData = c.rawData;
        reply.dataText = c.dataText;
        server().answerOnce(devserver::Role::Org, "APP_Open_Sql", reply);
        frame->WriteStandardTableNarrowKey("select a from Coded", "a", "甲", "20", "", "t", "", "", 0, 0);
        const QStringList lines = documentParagraphs(frame->rve->document());
        EXPECT_EQ(lines.value(0), "获取数据失败! ");
        EXPECT_EQ(lines.value(1), QStringLiteral("原因：无效的接口数据！ ") + QString::fromUtf8(c.reason));
    }
}

TEST_F(ReportDataServer, PlatformCallReturnsTheReplyUnchecked)
{
    server().answer(devserver::Role::Central, "Interface_Common_Function_Portal", devserver::Reply::error(1, "notice"));
    JsonValue request = JsonValue::object();
    request.add("functitle", "demo");
    const JsonValue* reply = frame->CallPlatformInterface("Interface_Common_Function_Portal", "", &request);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(TInterfaceFunc::ReadRet(reply), 1);
    const auto sent = server().requests("Interface_Common_Function_Portal");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].role, devserver::Role::Central);
    EXPECT_EQ(sent[0].mode, 2);
}

TEST_F(ReportDataServer, EventScheduleKeysAndMissingServer)
{
    auto client = boundClient();
    server().answer(devserver::Role::Org, "Interface_VRS_Arrange_Func",
                    devserver::Reply::rows(jsonRows(R"([{"scheduleid":"12","eventname":"100米"}])")),
                    "get_event_schedule");
    EXPECT_EQ(client->GetEventSchedule(12, 2), 0);
    EXPECT_EQ(client->ResultField("eventname")->AsString(), "100米");
    const auto sent = titled("get_event_schedule");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(joined(sent[0].keys()), k({"functitle", S, "scheduleid", "heatno", "datamode", "gametoken"}));
    EXPECT_EQ(sent[0].value("heatno"), "2");

    client->SetDataServer(QString(), QString());
    server().clearRequests();
    EXPECT_EQ(client->GetEventSchedule(12, 2), -999);
    EXPECT_EQ(client->ErrorText(), "服务器地址没有初始化！");
    EXPECT_TRUE(server().requests().empty());
}
