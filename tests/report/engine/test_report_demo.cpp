// The engine against the stand-in's demo answers and the demo database's
// report rows over loopback: the header band's event, the report logos, the
// rank list by interface, the platform call and the demo report tables.
#include "ReportTestSupport.h"
#include "VrsTestSupport.h"

#include <QImageReader>
#include <QTemporaryDir>

class ReportDemo : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        devserver::registerDemoMethods(server());
        frame = std::make_unique<TRVE_Frame>();
        for (TSQLServerFunc* client : {frame->DataClient1.get(), frame->DataClient2.get()})
            client->RestClient()->SetRequestTimeout(5000);
    }
    void bind(const QString& sport)
    {
        frame->BindGameOnDataClient("DEMO03", "29", sport);
        ASSERT_TRUE(frame->DataClient1->IsSportBound()) << frame->DataClient1->ErrorText().toStdString();
        server().clearRequests();
    }
    QString field(const char* key) { return frame->DataClient1->ResultField(key)->AsString(); }
    std::unique_ptr<TRVE_Frame> frame;
};

TEST_F(ReportDemo, EventScheduleOfTheDemoGame)
{
    bind("XTJ");
    TSQLServerFunc& client = *frame->DataClient1;
    ASSERT_EQ(client.GetEventSchedule(5, 0), 0) << client.ErrorText().toStdString();
    const JsonValue* rows = client.GetResultRows();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 1u);
    for (const char* key : {"sportenroll", "isheight", "isdistance", "needlap", "isrelay", "eventdistance",
                            "isallround", "eventtitle", "eventclass", "alleventtitle", "round", "venue", "gamedate",
                            "starttime"})
        EXPECT_TRUE(TSQLServerFunc::ArrayHasTextAt(rows, 0, key) || key == std::string("isrelay")) << key;
    EXPECT_EQ(field("isallround"), "1");
    EXPECT_EQ(field("eventtitle"), "男子甲组十项全能100米");
    EXPECT_EQ(field("alleventtitle"), "男子甲组十项全能");
    EXPECT_EQ(field("eventclass"), "十项全能");
    EXPECT_EQ(field("gamedate"), "2024-06-01");
    EXPECT_EQ(field("starttime"), "15:30");
    EXPECT_EQ(field("isrelay"), "0");

    ASSERT_EQ(client.GetEventSchedule(1, 2), 0);
    EXPECT_EQ(field("eventtitle"), "男子甲组100米");
    EXPECT_EQ(field("alleventtitle"), "男子甲组100米");
    EXPECT_EQ(field("round"), "预赛");
    EXPECT_EQ(field("venue"), "示范市体育中心田径场");
    EXPECT_EQ(field("eventdistance"), "100");

    EXPECT_EQ(client.GetEventSchedule(99, 0), -1);
    EXPECT_EQ(client.ErrorText(), "日程不存在！");
}

TEST_F(ReportDemo, ReportLogosAreWrittenAsJpeg)
{
    QTemporaryDir dir;
    // 田径: two JPEG logos; 游泳: a PNG right logo that the client re-encodes.
    for (const char* sport : {"XTJ", "XYY"}) {
        bind(sport);
        const QString left = dir.filePath(QString("%1-L.Jpg").arg(sport));
        const QString right = dir.filePath(QString("%1-R.Jpg").arg(sport));
        EXPECT_EQ(frame->DataClient1->GetReportLogos(left, right), 0);
        for (const QString& path : {left, right}) {
            QImageReader reader(path);
            EXPECT_EQ(reader.format(), "jpeg") << path.toStdString();
            EXPECT_EQ(reader.size(), QSize(48, 48)) << path.toStdString();
        }
    }
    // A sport without logos answers empty texts: nothing is written.
    frame->DataClient1->BindOrgGameSport("DEMO01", "1", "TJ", "TJ-2024-5F3A");
    const QString none = dir.filePath("none.Jpg");
    EXPECT_EQ(frame->DataClient1->GetReportLogos(none, none), 0);
    EXPECT_FALSE(QFile::exists(none));
}

TEST_F(ReportDemo, RankListOnEitherInterface)
{
    bind("XTJ");
    TSQLServerFunc& client = *frame->DataClient1;
    ASSERT_EQ(client.VrsRankListAlt(1, "XTJ01", true), 0) << client.ErrorText().toStdString();
    const std::string arranged = client.GetResultRows()->toJson();
    ASSERT_EQ(client.VrsRankListAlt(1, "XTJ01", false), 0) << client.ErrorText().toStdString();
    EXPECT_FALSE(client.GetResultRows()->empty());
    EXPECT_EQ(client.GetResultRows()->toJson(), arranged);
    const auto sent = titled("get_event_ranklist");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].method, "Interface_VRS_Info_Func");
}

TEST_F(ReportDemo, PlatformMethodAnswersThroughTheEngine)
{
    JsonValue request = JsonValue::object();
    request.add("functitle", "datetime");
    request.add("format", "yyyy");
    const JsonValue* reply = frame->CallPlatformInterface("Interface_Common_Function_Portal", "", &request);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(TInterfaceFunc::ReadRet(reply), 0);
    const JsonValue* rows = frame->ReplyRowsOf(reply);
    QString message;
    ASSERT_EQ(frame->CountReplyRows(rows, message), 1) << message.toStdString();
    EXPECT_EQ(frame->RowText(rows, 0, "datetimestr").size(), 4);
}

TEST_F(ReportDemo, MedalTableWithRegionSubtotals)
{
    frame->SetServerAddress(host(), portText(devserver::Role::Org).toInt());
    frame->WriteStandardTable(
        "select Region, Delegation, Gold, Silver, Bronze, Total from Report_Medal where OrgID = 'DEMO03' "
        "and GameID = 29 order by ShowOrder",
        "Region;Delegation;Gold;Silver;Bronze;Total;Gold", "片区;代表队;金牌;银牌;铜牌;合计;金牌占比",
        "60KOC;80C;40TC;40TC;40TC;40TAC;50TPC", "", "奖牌榜", "", "", 0, 0, 30);
    const auto tables = documentTables(frame->rve->document());
    ASSERT_EQ(tables.size(), 1u) << documentParagraphs(frame->rve->document()).join('|').toStdString();
    QTextTable* t = tables[0];
    // header, 3 east rows, the east subtotal, 2 west rows, the total
    ASSERT_EQ(t->rows(), 8);
    EXPECT_EQ(cellText(t, 1, 1), "东部片区");
    EXPECT_EQ(cellText(t, 2, 1), "");
    EXPECT_EQ(cellText(t, 4, 1), "东部片区[小计]");
    EXPECT_EQ(cellText(t, 4, 3), "5");
    EXPECT_EQ(cellText(t, 4, 6), "16");
    EXPECT_EQ(cellText(t, 4, 7), "31.3");
    EXPECT_EQ(cellText(t, 5, 1), "西部片区");
    EXPECT_EQ(cellText(t, 5, 3), " ");  // no gold: a blank
    EXPECT_EQ(cellText(t, 5, 7), " ");
    EXPECT_EQ(cellText(t, 7, 1), "总计");
    for (int c : {3, 4, 5})
        EXPECT_EQ(cellText(t, 7, c), "8") << c;
    EXPECT_EQ(cellText(t, 7, 6), "24");
    EXPECT_EQ(cellText(t, 7, 7), "33.3");
    EXPECT_EQ(cellText(t, 1, 7), "16.7");  // 示范一中: 1 of 6
}

TEST_F(ReportDemo, ResultListSplitsByGroupWithPhotos)
{
    frame->SetServerAddress(host(), portText(devserver::Role::Org).toInt());
    frame->WriteStandardTable(
        "select Place, Photo, AthleteName, Delegation, Result, GroupName, EventTitle from Report_Result "
        "where OrgID = 'DEMO03' order by GroupName, EventTitle, Place",
        "Place;Photo;AthleteName;Delegation;Result", "名次;照片;姓名;代表队;成绩", "30C;40JC;60C;80C;50R",
        "GroupName;EventTitle", "成绩册", "", "", 0, 0, 0);
    const auto tables = documentTables(frame->rve->document());
    ASSERT_EQ(tables.size(), 4u);
    for (QTextTable* t : tables) {
        ASSERT_EQ(t->rows(), 5);
        for (int r = 1; r < 5; ++r) {
            const auto pictures = cellPictures(t, r, 1);
            ASSERT_EQ(pictures.size(), 1u) << r;
            EXPECT_EQ(pictures[0], QSize(24, 32));
        }
    }
    EXPECT_TRUE(documentParagraphs(frame->rve->document()).join('|').contains("甲组 跳远"));
}
