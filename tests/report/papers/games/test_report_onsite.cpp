// The on-site documents built on a report window against the demo game's
// on-site arrangement: the column lists of every kind, the attempt layouts
// of the result notices, wind and legend, the requests, and the papers of
// each failure.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

// A build leaves its result in two places, and the tests read both: the window's frame keeps the
// table definition, title, notes and finished document, and the demo server keeps a log of the
// requests. The helpers flatten the column definitions into joined strings, so one comparison
// checks the number, order and content of the columns at once. A test that wants another reply
// queues it before the build that will use it. Most tests run a list of cases through build() and
// then compare the frame and the log with each case.
class ReportOnsite : public ReportWindowTest {
protected:
    // The base set-up comes first, because the server and window used below are ready only after
    // it. Clearing the log last drops whatever the set-up itself sent.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        devserver::registerDemoMethods(server());
        // The user, staff and function values given here are expected back in the requests as
        // userid, mstaffid and functionpass, so changing one means changing the list test too.
        window->SetUserIdentity("DEMO03", "U0003", "S0003", "F0003");
        server().clearRequests();
    }
    TRVE_Frame* frame() const { return window->myRVE; }
    // Clears the request log first, so the tests can expect exactly one request of a title per
    // build. Replies queued with answerOnce survive this clearing. The kinds used here are 1 start
    // list, 2 result notice, 3 check-in list, 4 all-round notice, 9 rank notice and 10 combined
    // rank notice. Heat -1 asks for the whole item.
    void build(int kind, int schedule, int heat, const QString& sport = "XTJ", const QString& game = "29")
    {
        server().clearRequests();
        window->BuildVrsDocument("DEMO03", game, sport, kind, 1, schedule, heat);
    }

    // The table definition read back as the ";"-joined lists it was made of.
    QString titles() const { return joinedColumns([](const ColumnDef& c) { return c.HeaderText; }); }
    QString fields() const { return joinedColumns([](const ColumnDef& c) { return c.FieldName; }); }
    // Writes one column as its width, then "/" if its cell text is split into lines, then "R" if
    // Align is 1. A width of 60 thus gives "60", "60/" or "60R".
    QString specs() const
    {
        return joinedColumns([](const ColumnDef& c) {
            return QString::number(c.Width) + (c.SplitLines ? "/" : "") + (c.Align == 1 ? "R" : "");
        });
    }
    // Walks the definition left by the latest build. A column with an empty part still adds its
    // separator, so "1;;3" means three columns with the middle one blank, while no columns at all
    // give an empty string.
    template <typename Part>
    QString joinedColumns(Part part) const
    {
        QStringList out;
        for (int c = 0; c < frame()->TableDefinition.ColumnCount; ++c)
            out << part(frame()->TableDefinition.Columns[c]);
        return out.join(';');
    }
    // Returns the first table of the document, or null if it holds none. Callers assert on it
    // before reading cells; the failure tests rely on the null.
    QTextTable* table() const
    {
        const auto tables = documentTables(frame()->rve->document());
        return tables.empty() ? nullptr : tables.front();
    }
    QStringList paragraphs() const { return documentParagraphs(frame()->rve->document()); }

    // A result list answered once with the given rows and attempt names.
    void answerResults(const char* rows, const std::string& attempts)
    {
        devserver::Reply reply = devserver::Reply::rows(jsonRows(rows), 8);
        // The attempt names travel in the reply's message, separated by "|", apart from the rows.
        // The columns are built from this message, not from the keys the rows happen to have.
        reply.msg = attempts;
        server().answerOnce(devserver::Role::Org, kArrange, reply, "get_event_resultlist");
    }

};

// Covers the kinds whose columns don't depend on the reply. Each case checks the layout on the
// frame first, then the header read and the list request in the log.
TEST_F(ReportOnsite, FixedListsAndTheirRequests)
{
    const std::string session = k({"functitle", S});
    const std::string listKeys = k({session.c_str(), "scheduleid,heatno,eventid,round,eventclass,datamode"});
    struct Case {
        int kind, schedule, heat;
        const char* titles;
        const char* fields;
        const char* specs;
        const char* call;
        std::string keys;
        const char* sentHeat;    // of the list request; "" when it has none
        const char* headerHeat;  // of the header's schedule read
        const char* heading;
    } cases[] = {
        {1, 1, -1, "组次;道次;单位;姓名;参赛号;备注", "heatno;laneno;delegation;athletenames;athletenumbers;remark",
         "40;40;80;120/;60/;60", "get_event_startlist", listKeys, "-1", "-1", "秩序单"},
        {3, 1, 2, "组次;道次;单位;姓名;参赛号;检录结果;检录时间;备注",
         "heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;checktime;remark",
         "40;40;80;120/;60/;60;130;60", "get_event_startlist", listKeys, "2", "2", "检录名单"},
        // The rank notice's header is the whole item's, whatever heat is given.
        {9, 4, 2, "名次;单位;姓名;成绩;备注", "place;delegation;athletenames;result;remark", "40;80;160/;80;60",
         "get_event_ranklist", k({session.c_str(), "scheduleid,eventid,datamode"}), "", "-1", "名次公告"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        build(c.kind, c.schedule, c.heat);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_EQ(fields(), c.fields);
        EXPECT_EQ(specs(), c.specs);
        EXPECT_EQ(frame()->TableDefinition.CellTextStyle, 11);
        EXPECT_TRUE(frame()->PageNoteText.isEmpty());
        // These kinds have no legend and a bottom margin of 12 mm; the result notices, which print
        // one, use 20 mm.
        EXPECT_EQ(frame()->BottomMarginMM, 12);
        EXPECT_TRUE(frame()->ReportTitle.contains(c.heading)) << frame()->ReportTitle.toStdString();

        const auto header = titled("get_event_schedule");
        // Stops the test here if the count is wrong, since the next line indexes the first entry.
        ASSERT_EQ(header.size(), 1u);
        EXPECT_EQ(header[0].value("heatno"), c.headerHeat);
        const auto sent = titled(c.call);
        ASSERT_EQ(sent.size(), 1u);
        const auto& r = sent[0];
        EXPECT_EQ(r.method, kArrange);
        EXPECT_EQ(joined(r.keys()), c.keys);
        // The rank notice's request has no round, eventclass or heatno, and a missing key is
        // expected to read as empty. This list therefore can't tell a missing key from an empty
        // one; the key comparison above does that.
        const std::pair<const char*, std::string> values[] = {
            {"userid", "U0003"}, {"mstaffid", "S0003"}, {"functionpass", "F0003"}, {"orgid", "DEMO03"},
            {"gameid", "29"},    {"sportid", "XTJ"},    {"scheduleid", std::to_string(c.schedule)},
            {"eventid", ""},     {"round", ""},         {"eventclass", ""},
            {"heatno", c.sentHeat}, {"datamode", "6"}};
        for (const auto& [key, value] : values)
            EXPECT_EQ(r.value(key), value) << key;
        // The schedule's status is read for result notices, not for these lists.
        EXPECT_TRUE(titled("get_schedule_status").empty());
    }

    // A heat's start list holds that heat's lanes; a relay team's names and
    // numbers stand one under the other.
    build(1, 1, 2);
    ASSERT_TRUE(table());
    // Row 0 holds the column titles, so seven rows are six lanes.
    EXPECT_EQ(table()->rows(), 7);
    EXPECT_EQ(cellText(table(), 1, 0), "2");
    build(1, 9, -1);
    ASSERT_TRUE(table());
    // A "\r" separates the lines inside one cell. Names and numbers keep the same order, so the
    // second name belongs to number 202.
    EXPECT_EQ(cellText(table(), 1, 3), "郭雨轩\r罗若曦\r孙佳琪\r刘博文");
    EXPECT_EQ(cellText(table(), 1, 4), "201\r202\r203\r204");
    EXPECT_EQ(cellTextStyle(table(), 1, 3), 11);
}

// The sport argument carries two parts here: "XTJ|XTJ04" is split into sport XTJ and event XTJ04.
// The list is then asked by event, with scheduleid -1 in place of the given 4, and the header is
// read for the whole item although heat 3 is given.
TEST_F(ReportOnsite, CombinedRankNoticeOfOneEventOnTheInformationInterface)
{
    build(10, 4, 3, "XTJ|XTJ04");
    const auto sent = titled("get_event_ranklist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, kInfo);
    EXPECT_EQ(joined(sent[0].keys()), k({"functitle", S, "scheduleid,eventid,datamode"}));
    EXPECT_EQ(sent[0].value("scheduleid"), "-1");
    EXPECT_EQ(sent[0].value("eventid"), "XTJ04");
    EXPECT_EQ(sent[0].value("sportid"), "XTJ");
    EXPECT_EQ(titled("get_event_schedule").at(0).value("heatno"), "-1");
    // The client must end up with the bare sport, not the combined string.
    EXPECT_EQ(frame()->DataClient1->GetSportId(), "XTJ");
    EXPECT_EQ(fields(), "place;delegation;athletenames;result;remark");
    ASSERT_TRUE(table());
    EXPECT_EQ(table()->rows(), 9);
    EXPECT_TRUE(frame()->ReportTitle.contains("名次公告"));
}

// The layout depends on the event and on how many attempts the reply names, the place column and
// legend on whether one heat is asked for. Each case states the full column lists, so a shifted or
// missing column shows up in all three comparisons.
TEST_F(ReportOnsite, ResultNoticeLayouts)
{
    // The long legends belong to the whole item and differ by sport. A single heat gets the short
    // one in both sports.
    const QString athletics = "DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩 Q-按名次录取 q-按成绩录取 WR-世界纪录 AR-亚洲纪录 "
                              "NR-全国纪录 JNR-全国青年纪录 PR-省纪录 JPR-省少甲纪录";
    const QString swimming = "DNF-中退 DNS-弃权 DQ-犯规 Q-晋级 WR-世界纪录 AR-亚洲纪录 NR-全国纪录 JNR-全国青年纪录 "
                             "PR-省纪录 JPR-省少甲纪录";
    const QString shortLegend = "DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩";
    const QString field = "排名;单位;姓名;参赛号", fieldKeys = "place;delegation;athletenames;athletenumbers",
                  fieldSpecs = "30;60;60/;40/";
    // The keys start with a separator because the place field in front varies: "heatplace" for a
    // single heat, "place" for the whole item.
    const QString track = "排名;组次;道次;单位;姓名;参赛号;出发反应",
                  trackKeys = ";heatno;laneno;delegation;athletenames;athletenumbers;reactiontime",
                  trackSpecs = "30;30;30;60;60/;40/;60R";
    struct Case {
        const char* name;
        int schedule, heat;
        const char* sport;
        // More than eight heights fold: column n takes height n and, below it, height n + 8. With
        // twelve, 1.60 stands over 2.00 (results 1 and 9) and 1.75 over 2.15 (4 and 12), while
        // heights five to eight stand alone.
        QString titles, fields, specs;
        // The text style follows the number of attempts: three give 19, six give 35 and twelve
        // give 36. Track layouts have no attempt columns and use 19.
        int style;
        QString legend, wind;
        bool statusRead;
    } cases[] = {
        {"high jump of twelve heights folds onto eight columns", 12, -1, "XTJ",
         field + ";1.60\r2.00;1.65\r2.05;1.70\r2.10;1.75\r2.15;1.80;1.85;1.90;1.95;成绩;备注",
         fieldKeys + ";result_1\rresult_9;result_2\rresult_10;result_3\rresult_11;result_4\rresult_12;result_5;"
                     "result_6;result_7;result_8;result;remark",
         fieldSpecs + ";60R;60R;60R;60R;60R;60R;60R;60R;60R;40R", 36, athletics, "", true},
        {"long jump of six trials: the wind under each trial", 10, 1, "XTJ",
         field + ";第1次\r风速1;第2次\r风速2;第3次\r风速3;第4次\r风速4;第5次\r风速5;第6次\r风速6;成绩;备注",
         fieldKeys + ";result_1\rwind_1;result_2\rwind_2;result_3\rwind_3;result_4\rwind_4;result_5\rwind_5;"
                     "result_6\rwind_6;result;remark",
         fieldSpecs + ";60R;60R;60R;60R;60R;60R;60R;40R", 35, shortLegend, "", true},
        {"long jump of three trials: result and wind side by side", 11, -1, "XTJ",
         field + ";第1次;风速1;第2次;风速2;第3次;风速3;成绩;备注",
         fieldKeys + ";result_1;wind_1;result_2;wind_2;result_3;wind_3;result;remark",
         fieldSpecs + ";60R;60R;60R;60R;60R;60R;60R;40R", 19, athletics, "", true},
        {"track heat with its wind", 1, 1, "XTJ", track + ";成绩;落后;备注",
         "heatplace" + trackKeys + ";result;resultdiff;remark", trackSpecs + ";60R;40R;40R", 19, shortLegend,
         "本组风速：+0.6m/s     ", true},
        {"track heat 2", 1, 2, "XTJ", track + ";成绩;落后;备注", "heatplace" + trackKeys + ";result;resultdiff;remark",
         trackSpecs + ";60R;40R;40R", 19, shortLegend, "", true},
        {"track item", 1, -1, "XTJ", track + ";成绩;落后;备注", "place" + trackKeys + ";result;resultdiff;remark",
         trackSpecs + ";60R;40R;40R", 19, athletics, "", true},
        {"heat 0 is the whole item too", 1, 0, "XTJ", track + ";成绩;落后;备注",
         "place" + trackKeys + ";result;resultdiff;remark", trackSpecs + ";60R;40R;40R", 19, athletics, "", true},
        {"part of an all-round", 5, -1, "XTJ", track + ";成绩;全能分;备注", "place" + trackKeys + ";result;point;remark",
         trackSpecs + ";60R;60R;40R", 19, athletics, "", true},
        {"swimming item: no status read", 8, -1, "XYY", track + ";成绩;落后;备注",
         "place" + trackKeys + ";result;resultdiff;remark", trackSpecs + ";60R;40R;40R", 19, swimming, "", false},
        {"swimming heat", 8, 1, "XYY", track + ";成绩;落后;备注", "heatplace" + trackKeys + ";result;resultdiff;remark",
         trackSpecs + ";60R;40R;40R", 19, shortLegend, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(2, c.schedule, c.heat, c.sport);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_EQ(fields(), c.fields);
        EXPECT_EQ(specs(), c.specs);
        EXPECT_EQ(frame()->TableDefinition.CellTextStyle, c.style);
        EXPECT_EQ(frame()->PageNoteText, c.legend);
        // The comparison includes the trailing spaces of the wind line. Only the first track heat
        // has one; the jumps show their wind in the columns instead.
        EXPECT_EQ(frame()->TableDefinition.FooterText, c.wind);
        EXPECT_EQ(frame()->BottomMarginMM, 20);
        const auto status = titled("get_schedule_status");
        // Swimming skips the status read. The count is asserted because the first entry is indexed
        // further down.
        ASSERT_EQ(status.size(), c.statusRead ? 1u : 0u);
        const auto sent = titled("get_event_resultlist");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(joined(sent[0].keys()), k({"functitle", S, "scheduleid,heatno,eventid,round,eventclass,datamode"}));
        // The heat is sent as given. Heat 0 is laid out like -1 but still goes out as "0".
        EXPECT_EQ(sent[0].value("heatno"), std::to_string(c.heat));
        EXPECT_EQ(sent[0].value("scheduleid"), std::to_string(c.schedule));
        if (c.statusRead) {
            EXPECT_EQ(joined(status[0].keys()), k({"functitle", S, "scheduleid,heatno,datamode"}));
            EXPECT_EQ(status[0].value("heatno"), std::to_string(c.heat));
        }
    }

    // The cells: heights one under the other, the wind under the trial.
    build(2, 12, -1);
    ASSERT_TRUE(table());
    EXPECT_EQ(cellText(table(), 0, 4), "1.60\r2.00");
    // Column 4 is the first after the four fixed ones, so it pairs 1.60 with 2.00: "-" above "XO".
    // Column 7 pairs 1.75 with 2.15. After eight height columns, the result is column 12.
    EXPECT_EQ(cellText(table(), 1, 4), "-\rXO");
    EXPECT_EQ(cellText(table(), 1, 7), "O\rXXX");
    EXPECT_EQ(cellText(table(), 1, 12), "2.10");
    build(2, 10, 1);
    ASSERT_TRUE(table());
    EXPECT_EQ(cellText(table(), 0, 4), "第1次\r风速1");
    EXPECT_EQ(cellText(table(), 1, 4).count('\r'), 1);

    // The heat names itself in the title; the trailing wind line stands under the table.
    build(2, 1, 2);
    EXPECT_TRUE(frame()->ReportTitle.contains("成绩公告-预赛第2组")) << frame()->ReportTitle.toStdString();
    build(2, 1, 1);
    EXPECT_TRUE(paragraphs().join('|').contains("本组风速：+0.6m/s")) << paragraphs().join('|').toStdString();
}

// Varies the message while the rows stay the same. A name of spaces counts as blank just like an
// empty one. Field numbers follow the position in the message, so "1.60| |1.70" gives result_1 and
// result_3, not result_2.
TEST_F(ReportOnsite, AttemptNamesAsTheMessageGivesThem)
{
    const char* rows = R"([{"place":"1","result_1":"7.01","wind_1":"+1.0","result_3":"7.20","wind_3":"-0.4"}])";
    struct Case {
        const char* name;
        int schedule;
        std::string attempts;
        bool failStatus;
        // Both lists start with a separator, because they are set between the fixed leading
        // columns and the closing result and remark. An empty string therefore means no attempt
        // columns. In the distance layouts a blank leaves one empty column when the wind stands
        // below, and two when it stands beside.
        QString attemptTitles, attemptFields;
        int style;
    } cases[] = {
        // A blank attempt keeps its column in the distance layouts only.
        {"distance, four with a blank", 10, "1|  |3|4", false, ";1\r风速1;;3\r风速3;4\r风速4",
         ";result_1\rwind_1;;result_3\rwind_3;result_4\rwind_4", 35},
        {"distance, three with a blank", 11, "1||3", false, ";1;风速1;;;3;风速3", ";result_1;wind_1;;;result_3;wind_3", 19},
        {"height, a blank drops out", 12, "1.60| |1.70", false, ";1.60;1.70", ";result_1;result_3", 19},
        {"height, nine folds the ninth under the first", 12, "a|b|c|d|e|f|g|h|i", false, ";a\ri;b;c;d;e;f;g;h",
         ";result_1\rresult_9;result_2;result_3;result_4;result_5;result_6;result_7;result_8", 36},
        {"height, seven", 12, "a|b|c|d|e|f|g", false, ";a;b;c;d;e;f;g",
         ";result_1;result_2;result_3;result_4;result_5;result_6;result_7", 35},
        {"height, eight stay apart", 12, "a|b|c|d|e|f|g|h", false, ";a;b;c;d;e;f;g;h",
         ";result_1;result_2;result_3;result_4;result_5;result_6;result_7;result_8", 36},
        {"empty list: no attempt columns", 10, "", false, "", "", 19},
        {"empty list of a height", 12, "", false, "", "", 19},
        // Without a status the long jump counts as no distance event.
        {"failed status read", 10, "1|2|3|4|5|6", true, ";1;2;3;4;5;6",
         ";result_1;result_2;result_3;result_4;result_5;result_6", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerResults(rows, c.attempts);
        // Both replies have to be queued before the build, which asks for the status and the
        // result list in one run.
        if (c.failStatus)
            server().answerOnce(devserver::Role::Org, kArrange, devserver::Reply::error(-5, "状态读取失败"),
                                "get_schedule_status");
        build(2, c.schedule, 1);
        EXPECT_EQ(titles(), "排名;单位;姓名;参赛号" + c.attemptTitles + ";成绩;备注");
        EXPECT_EQ(fields(), "place;delegation;athletenames;athletenumbers" + c.attemptFields + ";result;remark");
        EXPECT_EQ(frame()->TableDefinition.CellTextStyle, c.style);
        EXPECT_TRUE(frame()->TableDefinition.FooterText.isEmpty());
    }

    // A status with a wind but a failed read: no wind line even on a track.
    server().answerOnce(devserver::Role::Org, kArrange, devserver::Reply::error(-5, "状态读取失败"),
                        "get_schedule_status");
    build(2, 1, 1);
    EXPECT_TRUE(frame()->TableDefinition.FooterText.isEmpty());
    // A failed status read costs the wind line but doesn't stop the document; the table is still
    // written.
    ASSERT_TRUE(table());
}

// Each named event gets one column with its points above its result, and the total closes the
// table. The numbers come from the event's place in the message: with blanks at three and five,
// the fourth name shown reads score6 and result6.
TEST_F(ReportOnsite, AllRoundNoticeColumnsByItsEvents)
{
    const QString lead = "排名;单位;姓名;参赛号", leadKeys = "place;delegation;athletenames;athletenumbers",
                  leadSpecs = "40;80;80/;60/";
    struct Case {
        int schedule;
        QString titles, fields, specs;
        int style;
    } cases[] = {
        {13, lead + ";100米;跳远;铅球;总分", leadKeys + ";score1\rresult1;score2\rresult2;score3\rresult3;score",
         leadSpecs + ";60;60;60;60", 19},
        // Blank names keep their numbers and count towards the style.
        {5, lead + ";100米;跳远;铅球;跳高;总分",
         leadKeys + ";score1\rresult1;score2\rresult2;score4\rresult4;score6\rresult6;score",
         leadSpecs + ";60;60;60;60;60", 35},
        {14, lead + ";100米;跳远;铅球;跳高;400米;110米栏;铁饼;撑竿跳高;标枪;1500米;总分",
         leadKeys + ";score1\rresult1;score2\rresult2;score3\rresult3;score4\rresult4;score5\rresult5;score6\rresult6;"
                    "score7\rresult7;score8\rresult8;score9\rresult9;score10\rresult10;score",
         leadSpecs + ";60;60;60;60;60;60;60;60;60;60;60", 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schedule);
        build(4, c.schedule, -1);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_EQ(fields(), c.fields);
        EXPECT_EQ(specs(), c.specs);
        EXPECT_EQ(frame()->TableDefinition.CellTextStyle, c.style);
        EXPECT_TRUE(frame()->PageNoteText.isEmpty());
        const auto sent = titled("get_allround_resultlist");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(joined(sent[0].keys()), k({"functitle", S, "scheduleid,eventid,datamode"}));
        // The all-round request carries the schedule but no heat, as its key list above shows.
        EXPECT_EQ(sent[0].value("scheduleid"), std::to_string(c.schedule));
        EXPECT_EQ(sent[0].value("eventid"), "");
    }
    // The style counts the blank names too: four names, one of them blank.
    devserver::Reply four = devserver::Reply::rows(jsonRows(R"([{"place":"1","score1":"800","result1":"12.10"}])"), 8);
    four.msg = "100米||跳远|铅球";
    server().answerOnce(devserver::Role::Org, kArrange, four, "get_allround_resultlist");
    build(4, 13, -1);
    EXPECT_EQ(titles(), lead + ";100米;跳远;铅球;总分");
    EXPECT_EQ(fields(), leadKeys + ";score1\rresult1;score3\rresult3;score4\rresult4;score");
    // Three names give 19, as schedule 13 does above. Expecting 35 here proves that the blank was
    // counted.
    EXPECT_EQ(frame()->TableDefinition.CellTextStyle, 35);

    // The queued reply was used up by the build before, so this one gets the demo game's own list.
    build(4, 13, -1);
    ASSERT_TRUE(table());
    // Column 4 is the first event, 900 points over a result of 12.10. The three events fill
    // columns 4 to 6, so the total is in column 7.
    EXPECT_EQ(cellText(table(), 1, 4), "900\r12.10");
    EXPECT_EQ(cellText(table(), 1, 7), "2649");
    EXPECT_TRUE(frame()->ReportTitle.contains("女子甲组三项全能全能成绩公告")) << frame()->ReportTitle.toStdString();
}

// Goes through the steps in the order they can fail: binding the game, reading the header,
// fetching the list, and finally a list without rows. A failure at one of the first two steps must
// leave the later requests unsent.
TEST_F(ReportOnsite, FailuresAndTheirPapers)
{
    // A game that does not bind: the service's paper, no on-site request.
    build(1, 1, -1, "XTJ", "999");
    EXPECT_EQ(frame()->ReportTitle, "岚拓衡屿报表服务");
    EXPECT_EQ(paragraphs().mid(0, 2), (QStringList{"岚拓衡屿报表服务", "请先指定报表赛事！"}));
    EXPECT_TRUE(vrsRequests().empty());

    // The header's own paper, and nothing asked after it.
    build(2, 99, -1);
    // value() gives an empty string when the paragraph is missing, so a shorter document fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(paragraphs().value(1), "日程不存在！");
    EXPECT_TRUE(titled("get_event_resultlist").empty());
    EXPECT_TRUE(titled("get_schedule_status").empty());

    // A failing on-site call: the header's title above the client's error.
    for (const char* call : {"get_event_startlist", "get_event_resultlist", "get_allround_resultlist",
                             "get_event_ranklist"}) {
        SCOPED_TRACE(call);
        server().answerOnce(devserver::Role::Org, kArrange, devserver::Reply::error(-3, "列表读取失败"), call);
        // Picks a kind that makes the call under test; the last branch covers the rank list.
        const int kind = std::string(call) == "get_event_startlist"     ? 1
                         : std::string(call) == "get_event_resultlist"  ? 2
                         : std::string(call) == "get_allround_resultlist" ? 4
                                                                          : 9;
        // The all-round notice is built for schedule 13, the three-event item used above; the
        // other kinds take schedule 1.
        build(kind, kind == 4 ? 13 : 1, -1);
        const QStringList lines = paragraphs();
        ASSERT_GE(lines.size(), 2);
        // The header was read before the list failed, so its title is still set and heads the
        // error text.
        EXPECT_EQ(lines[0], frame()->ReportTitle);
        EXPECT_TRUE(lines[0].contains("示范市青少年田径游泳锦标赛"));
        EXPECT_EQ(lines[1], frame()->DataClient1->ErrorText());
        EXPECT_TRUE(lines[1].contains("列表读取失败")) << lines[1].toStdString();
        EXPECT_FALSE(table());
    }

    // An empty row set is the table writer's empty result.
    server().answerOnce(devserver::Role::Org, kArrange, devserver::Reply::rows(JsonValue::array(), 8),
                        "get_event_ranklist");
    build(9, 4, -1);
    // Success without rows differs from a failed call: the text stands in the first paragraph,
    // with no title above it. The trailing space is part of the expected text.
    EXPECT_EQ(paragraphs().value(0), "无查询数据! ");
    EXPECT_FALSE(table());
}
