// The athlete list and the two entry lists of one game sport, built by
// type code in a report window against the stand-in's demo data.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "ReportColumnDefinition.h"

#include <QMap>

// Builds the three lists of a sport (codes 12, 13 and 14) in a report window and checks both ends
// of the work: the SQL and field titles sent to the test server, and the table that was written. A
// test chooses a staff member with as(), changes demo rows with runSql where needed, then calls
// build() or listSql(). The readers take the table from the live document or from the window's
// TableDefinition, so they reflect the latest build. Row changes last for the rest of a test, and
// several tests depend on the order of their updates.
class SportLists : public ReportWindowTest {
protected:
    // The base SetUp must come first, since runSql and the window rely on it.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // The digits in each staff id repeat its StaffType, so SL24 is a role 24 user. Only SL30
        // belongs to a school, and SL34 has the same text as unit and as declaring unit; the scope
        // tests rest on both facts.
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
               "('DEMO04', 'SL22', '管理员', 22, '示范县体育局', '', ''),"
               "('DEMO04', 'SL20', '县局申报', 20, '示范县体育局', '示范县', ''),"
               "('DEMO04', 'SL24', '一中参赛', 24, '示范市第一中学', '东城区', ''),"
               "('DEMO04', 'SL34', '县区', 34, '示范县体育局', '示范县体育局', ''),"
               "('DEMO04', 'SL27', '裁判', 27, '示范市第一中学', '', ''),"
               "('DEMO04', 'SL30', '体校', 30, '示范市体育运动学校', '', 'SCH01');");
        // SL22 gets no unit condition in its queries, which makes it the starting identity for
        // tests that are not about scope.
        as("SL22");
    }

    // The organisation and user stay fixed, so the staff row alone decides what a build may see.
    void as(const QString& staffId) { window->SetUserIdentity("DEMO04", "U1", staffId, "F1"); }

    // Builds a list; the SQL texts it sent, in order.
    std::vector<std::string> build(int code, const QString& sport, int dataMode = 0, int game = 44)
    {
        // Clearing first makes the returned texts those of this build alone, which the tests on
        // the number of queries depend on.
        server().clearRequests();
        window->BuildGameReport(code, "DEMO04", game, sport, dataMode, false);
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }
    // The list query of the last build.
    std::string listSql(int code, const QString& sport, int dataMode = 0, int game = 44)
    {
        const auto sql = build(code, sport, dataMode, game);
        // A complete build sends the scope query, the header query and the list query. With any
        // other count the result is an empty string, so a build that stopped early cannot pass for
        // one whose list was sent.
        return sql.size() == 3 ? sql[2] : std::string();
    }

    QTextTable* table()
    {
        const auto tables = documentTables(window->myRVE->rve->document());
        // The lists are read from the first table of the document; nullptr means that none was
        // written, for example when no rows were found.
        return tables.empty() ? nullptr : tables.front();
    }
    QStringList headerRow()
    {
        QStringList out;
        QTextTable* t = table();
        // The loop condition also covers a missing table: the result is then an empty list and the
        // comparison fails without a crash.
        for (int c = 0; t && c < t->columns(); ++c)
            out << cellText(t, 0, c);
        return out;
    }
    // The body rows as cell texts.
    std::vector<QStringList> bodyRows()
    {
        std::vector<QStringList> out;
        QTextTable* t = table();
        if (!t)
            return out;
        // Starts behind the header rows the table itself declares, so header text is never taken
        // for data.
        for (int r = t->format().headerRowCount(); r < t->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < t->columns(); ++c)
                row << cellText(t, r, c);
            out.push_back(row);
        }
        return out;
    }

    // The body rows keyed by their header text.
    std::vector<QMap<QString, QString>> rowsByHeader()
    {
        std::vector<QMap<QString, QString>> out;
        const QStringList heads = headerRow();
        for (const QStringList& row : bodyRows()) {
            QMap<QString, QString> cells;
            // Cells are looked up by header text, which keeps the tests independent of column
            // positions. If two columns shared a header, the later one would win.
            for (int c = 0; c < row.size(); ++c)
                cells[heads.value(c)] = row[c];
            out.push_back(cells);
        }
        return out;
    }
    // The row whose name cell starts with the name.
    QMap<QString, QString> rowOf(const QString& name, const QString& nameHeader = "姓名")
    {
        // The name cell can carry marks behind the name, such as 郝浩宇☆, so only its start is
        // compared. The first matching row is returned, which matters in the entry lists, where
        // one athlete can have several rows.
        for (const auto& row : rowsByHeader())
            if (row.value(nameHeader).startsWith(name))
                return row;
        // Records the failure without ending the test. The caller goes on with an empty map, so
        // its own checks fail as well and name the fields.
        ADD_FAILURE() << "no row for " << name.toStdString();
        return {};
    }
    // The written columns' letters, as the frame read them, for comparing with a spec text.
    QStringList writtenSpec()
    {
        QStringList out;
        // Read by reference from the window, so it shows the definition of the last list built.
        // ColumnCount bounds the loop.
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c)
            out << specSignature(d.Columns[c].Width, d.Columns[c].Align, d.Columns[c].Decimals, d.Columns[c].Merge,
                                 d.Columns[c].Break, d.Columns[c].CheckMark);
        return out;
    }
    // The header texts as the table definition holds them.
    QStringList definedHeaders()
    {
        QStringList out;
        const TTableDefinition& d = window->myRVE->TableDefinition;
        // These are the texts as defined, without the row number column and with their line break
        // characters unchanged; headerRow() gives what the table finally shows.
        for (int c = 0; c < d.ColumnCount; ++c)
            out << d.Columns[c].HeaderText;
        return out;
    }
    static QStringList parsedSpec(const QString& spec)
    {
        QStringList out;
        for (const QString& entry : spec.split(';')) {
            // The expected text goes through the program's own column parser and is then reduced
            // to a signature. Both sides are thus compared by their effect and not by the order in
            // which the letters were typed.
            const TSpecEntry e = ParseColumnSpecEntry(entry, TSpecParser::DataTable);
            out << specSignature(e.Width, e.Align, e.Decimals, e.Merge, e.Break, e.CheckMark);
        }
        return out;
    }
    static QString specSignature(int width, int align, int decimals, bool merge, bool brk, bool check)
    {
        // Slashes keep the numbers apart and the flags follow in a fixed order. Width 50,
        // alignment 1, two decimals and merging alone give 50/1/2/K.
        return QStringLiteral("%1/%2/%3/%4%5%6").arg(width).arg(align).arg(decimals).arg(merge ? "K" : "")
            .arg(brk ? "Q" : "").arg(check ? "B" : "");
    }
    std::string lastTitles() const
    {
        // The method is const but server() is not, hence the cast; nothing is changed through it.
        const auto sql = const_cast<SportLists*>(this)->server().requests("APP_Open_Sql");
        // The last statement of a full build is the list query, so these are the list's field
        // names. With no statement recorded the result is empty.
        return sql.empty() ? std::string() : sql.back().value("titles");
    }

};

// The written table has a row number column in front which the column definition does not hold.
// This adds it to an expected header list.
static QStringList withRowNumber(const QString& headers)
{
    return QStringList{"序号"} + headers.split(';');
}


// Every column set by sport kind and column choice: fields as sent, headers
// as written, spec letters as read.
TEST_F(SportLists, AthleteListColumnSets)
{
    // Used in the three PPQ sets that have a quota column. The fee set of that sport shows fees in
    // its place, and the other sports keep the heading 自费名额.
    const QString q = "外市名额";  // the quota title of the bib sport
    // One row describes one complete column set. fields, headers and spec run in parallel: the
    // n-th part of each belongs to the same column, so a column added to one has to be added to
    // all three.
    struct Case {
        const char* sport;
        const char* choice;  // fee, county, school, plain
        // Written here as in the program and lower-cased before the comparison, because the
        // request carries the titles in lower case.
        const char* fields;
        // A QString and not a plain literal, because the PPQ rows insert the quota title at run
        // time. The last MS header breaks its line with \r\n, the matching header of the other
        // sports with \r alone.
        QString headers;
        // The widths and letters vary with the sport and the choice. The first column, for
        // instance, is 60KC in the MS sets but 60QKC for PPQ and TJ, and the seventh MS width goes
        // with the same field in each set.
        const char* spec;
    } cases[] = {
        {"MS", "fee",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;"
         "家长姓名;家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;80C;80C;60C"},
        {"MS", "county",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;所属县区;身份证号;优秀队;自费名额;外地\r户籍;家长姓名;"
         "家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;80C;80C;60C"},
        {"MS", "school",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;就读学校;身份证号;优秀队;自费名额;外地\r户籍;家长姓名;"
         "家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         "60KC;60QKC;60C;32C;40C;80C;60C;100C;120C;40C;40C;40BC;60C;60C;80C;60C;60C"},
        {"MS", "plain",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2;DoubleUnit",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;优秀队;自费名额;外地\r户籍;家长姓名;"
         "家长电话;马匹1;马匹2;双计单位\r\n协议单位",
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;80C;80C;60C"},
        {"PPQ", "fee",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;"
         "IsNonLocal;fJZXM;fJZSJ;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;"
         "家长姓名;家长电话;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;60C;80C"},
        {"PPQ", "county",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;所属县区;身份证号;优秀队;" + q
             + ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
        {"PPQ", "school",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;就读学校;身份证号;优秀队;" + q
             + ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;40C;80C;40C;120C;120C;40C;40C;40BC;60C;60C;60C;60C;60C"},
        {"PPQ", "plain",
         "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;"
         "IsNonLocal;fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;优秀队;" + q
             + ";外地\r户籍;家长姓名;家长电话;全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
        {"TJ", "fee",
         "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;IsNonLocal;"
         "fJZXM;fJZSJ;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;家长姓名;"
         "家长电话;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;60C;80C"},
        {"TJ", "county",
         "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;"
         "fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;所属县区;身份证号;优秀队;自费名额;外地\r户籍;家长姓名;家长电话;"
         "全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
        {"TJ", "school",
         "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;"
         "fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;就读学校;身份证号;优秀队;自费名额;外地\r户籍;家长姓名;家长电话;"
         "全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;80C;40C;120C;120C;40C;40C;40BC;60C;60C;60C;60C;60C"},
        {"TJ", "plain",
         "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;"
         "fJZXM;fJZSJ;N_Status;DoubleUnit;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;优秀队;自费名额;外地\r户籍;家长姓名;家长电话;"
         "全国注册;双计单位\r协议单位;备注",
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;60C;80C"},
    };
    for (const Case& c : cases) {
        // Turned into a std::string so that the comparisons below compare text and not pointers.
        const std::string choice = c.choice;
        // Fee first, then county over school: both set shows the county.
        const char* flags = choice == "fee"      ? "FeeFlag = 1, NeedCountyScore = 1, NeedSchoolGrade = 1"
                            : choice == "county" ? "FeeFlag = 0, NeedCountyScore = 1, NeedSchoolGrade = 1"
                            : choice == "school" ? "FeeFlag = 0, NeedCountyScore = null, NeedSchoolGrade = '2'"
                                                 : "FeeFlag = 0, NeedCountyScore = null, NeedSchoolGrade = ' '";
        // The fee case switches on all three flags and the county case two, so the test proves the
        // order of precedence. The school case uses '2' and the plain case a single blank: the
        // first counts as set, the second does not.
        runSql(std::string("update Info_Games set ") + flags + " where OrgID = 'DEMO04' and GameID = 44;");
        const std::string label = std::string(c.sport) + " " + choice;
        // Ends the test if the build did not reach its list query, since the titles and the table
        // read next would belong to something else.
        ASSERT_FALSE(listSql(12, c.sport).empty()) << label;
        EXPECT_EQ(lastTitles(), QString(c.fields).toLower().toStdString()) << label;
        // The definition keeps both characters of a \r\n; only the written cell, checked next,
        // drops the line feed.
        EXPECT_EQ(definedHeaders(), c.headers.split(';')) << label;
        // A carriage return breaks the header cell; the line feed after it adds no line.
        EXPECT_EQ(headerRow(), withRowNumber(QString(c.headers).replace("\r\n", "\r"))) << label;
        EXPECT_EQ(writtenSpec(), parsedSpec(c.spec)) << label;
        // Ensures that the headers come from a real table with rows.
        EXPECT_FALSE(bodyRows().empty()) << label;
    }
}

static QStringList cellLines(const QString& cell)
{
    // A line break inside a cell may come back as a carriage return, a line feed or U+2028, Qt's
    // line separator within a block. All three split here, so the tests need not know which one
    // was stored. A cell without a break gives a list of one.
    return cell.split(QRegularExpression("[\r\n\u2028]"));
}

// The sport's own quota title is used only if the limit is above zero and the title is not empty.
// With 外市名额 as title, a limit of 1 shows it, while 0, -1 and null fall back to 自费名额; a limit of 3
// with an empty title falls back too.
TEST_F(SportLists, QuotaTitleOnBothSidesOfItsBound)
{
    // Selects the plain column set, the one whose column order the index below relies on.
    runSql("update Info_Games set FeeFlag = 0, NeedCountyScore = null, NeedSchoolGrade = null "
           "where OrgID = 'DEMO04' and GameID = 44;");
    struct Case {
        // Kept as text because it is placed in the statement as it stands, which lets null be one
        // of the cases.
        const char* limited;
        const char* title;
        const char* heading;
    } cases[] = {
        {"0", "外市名额", "自费名额"}, {"1", "外市名额", "外市名额"}, {"3", "", "自费名额"},
        {"-1", "外市名额", "自费名额"}, {"null", "外市名额", "自费名额"},
    };
    for (const Case& c : cases) {
        runSql(std::string("update Info_Game_Sports set NonQuotaLimited = ") + c.limited + ", NonQuotaTitle = '"
               + c.title + "' where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ';");
        listSql(12, "TJ");
        // In the plain TJ set the quota column is the tenth: eight general columns and 优秀队 come
        // before it.
        EXPECT_EQ(definedHeaders().value(9), c.heading) << c.limited << " " << c.title;
    }
}

// Three conditions must hold together: a FeeFlag other than 0 (2 and -1 count as on), a sport that
// does not disable fees, and data mode 0. The last four cases keep the fee on and change only the
// data mode.
TEST_F(SportLists, FeeColumnsOnlyForTheNormalDataWithTheFeeOn)
{
    struct Case {
        int feeFlag, disabled, dataMode;
        bool fee;
    } cases[] = {
        {1, 0, 0, true}, {2, 0, 0, true}, {-1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false},
        {1, 0, 1, false}, {1, 0, 5, false}, {1, 0, 8, false}, {1, 0, 9, false},
    };
    for (const Case& c : cases) {
        // Both updates go out in one call. The county and school flags are cleared so that the
        // columns can change through the fee alone.
        runSql("update Info_Games set FeeFlag = " + std::to_string(c.feeFlag)
               + ", NeedCountyScore = null, NeedSchoolGrade = null where OrgID = 'DEMO04' and GameID = 44;"
                 "update Info_Game_Sports set DisableFeeFlag = " + std::to_string(c.disabled)
               + " where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ';");
        listSql(12, "TJ", c.dataMode);
        const QStringList heads = definedHeaders();
        EXPECT_EQ(heads.contains("应缴费\r（元）"), c.fee) << c.feeFlag << c.disabled << c.dataMode;
        EXPECT_EQ(heads.contains("已缴费\r（元）"), c.fee) << c.feeFlag << c.disabled << c.dataMode;
        // The expected value is the opposite one: 优秀队 and the quota column stand where the fee
        // columns would, so either one group or the other is shown.
        EXPECT_NE(heads.contains("优秀队"), c.fee) << c.feeFlag << c.disabled << c.dataMode;
    }
}

// The computed columns as the stand-in gives them, in the fee set and the
// plain set of an athletics sport.
TEST_F(SportLists, AthleteListComputedCells)
{
    // Prepares the fallbacks. A blank and a missing IDCardNo (A00006, A00008) must both give way
    // to fSFZ, and a missing fJZSJ (A00004) to the telephone. The blanks around 前锋 show that the
    // position is trimmed before it enters the remark.
    runSql("update tbAthlete_Info set IDCardNo = '  ', fSFZ = 'SFZ-6' where OrgID = 'DEMO04' and fGlid = 'A00006';"
           "update tbAthlete_Info set IDCardNo = null, fSFZ = 'SFZ-8', ScoreType = 2 "
           "  where OrgID = 'DEMO04' and fGlid = 'A00008';"
           "update tbAthlete_Info set fJZSJ = null, ScoreType = 7 where OrgID = 'DEMO04' and fGlid = 'A00004';"
           "update tbAthlete_Info set fzjzch = null where OrgID = 'DEMO04' and fGlid = 'A00010';"
           "update Entry_Game_AthleteInfo set Position = ' 前锋 ', LeftRight = '左', HitNo = '3', IsGoalKeeper = 1 "
           "  where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ' and AthleteID = 'A00004';"
           "update Entry_Game_AthleteInfo set DoubleDelegationID = 'D01', AgreementDelegationID = 'D02', "
           "  AgreementRatio = 50 where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ' and AthleteID = 'A00006';");
    // The demo game still has its fee on here; the plain set is selected further down.
    listSql(12, "TJ");
    struct Case {
        const char* name;
        const char* name1;
        const char* group;
        const char* idCard;
        const char* parent;
        const char* parentPhone;  // the mobile, else the telephone
        // An agreement unit carries a percentage, as for 薛俊宇. 范宏伟 has been given both a double and
        // an agreement delegation with ratio 50, and the cell shows a single unit with no
        // percentage.
        const char* doubleUnit;
        // The parts are joined with fixed blanks, so an athlete with none of them still has three
        // spaces. The cell is compared untrimmed; a trim in the builder would show up here.
        const char* remark;
    } feeSet[] = {
        {"郝浩宇", "郝浩宇☆", "男子甲组", "110101200703170019", "郝德明", "0101-8800002", "示范县体育局", "号码:7  "},
        {"薛俊宇", "薛俊宇*□&", "男子甲组", "110101200905300010", "薛文华", "0101-8800004", "示范市体育运动学校(30%)",
         " 前锋左击球顺序:3(守门员)"},
        {"范宏伟", "范宏伟★Θ&", "男子甲组", "SFZ-6", "范建军", "15146584667", "示范市第一中学", "   "},
        {"陆懿轩", "陆懿轩#", "男子甲组", "SFZ-8", "陆玉梅", "15955456189", "", "   "},
        {"张安邦", "张安邦◎", "男子甲组", "110101200501080015", "张玉兰", "18864327711", "", "   "},
        {"石燕", "石燕", "女子甲组", "110101200602080006", "石亚男", "13974405862", "", "   "},
    };
    // The six athletes above and 蒋诗涵, who is checked only in the plain set below.
    ASSERT_EQ(bodyRows().size(), 7u);
    for (const Case& c : feeSet) {
        // Searched by the bare name; the marks behind it are what the next line checks.
        const auto row = rowOf(c.name);
        EXPECT_EQ(row.value("姓名"), c.name1) << c.name;
        EXPECT_EQ(row.value("家长姓名"), c.parent) << c.name;
        EXPECT_EQ(row.value("身份证号"), c.idCard) << c.name;
        EXPECT_EQ(row.value("家长电话"), c.parentPhone) << c.name;
        EXPECT_EQ(row.value("双计单位\r协议单位"), c.doubleUnit) << c.name;
        EXPECT_EQ(row.value("备注"), c.remark) << c.name;
    }
    // The group cell is a key: it shows once per run.
    const auto rows = rowsByHeader();
    EXPECT_EQ(rows.front().value("参赛组别"), "男子甲组");
    // 石燕 is the first of her group, so the key cell is filled in her row. In a later row of the
    // same run it would be empty.
    EXPECT_EQ(rowOf("石燕").value("参赛组别"), "女子甲组");

    // From here on the list has 优秀队, the quota and the national registration in place of the fee
    // columns.
    runSql("update Info_Games set FeeFlag = 0, NeedCountyScore = null, NeedSchoolGrade = null "
           "where OrgID = 'DEMO04' and GameID = 44;");
    listSql(12, "TJ");
    // Ticks and registration state exist only in the plain set, so they need a second table of
    // cases after the switch.
    struct Marks {
        const char* name;
        const char* firstClass;
        const char* quota;
        const char* national;
    } plain[] = {
        {"郝浩宇", "√", "√", "有效"},  // quota 2: a tick, no mark behind the name
        {"薛俊宇", "", "", "无效"},     // quota 6; registered before the game's year
        {"蒋诗涵", "", "", "无效"},     // "无" as the registration number
        {"陆懿轩", "", "√", "有效"},    // quota 7
        {"范宏伟", "√", "", "有效"},
        {"张安邦", "√", "", "无效"},    // no registration number
    };
    for (const Marks& m : plain) {
        const auto row = rowOf(m.name);
        EXPECT_EQ(row.value("优秀队"), m.firstClass) << m.name;
        // TJ has no column of this name, and looking up a missing header yields an empty text. The
        // next check finds the ticks under the default title.
        EXPECT_EQ(row.value("外市名额"), "") << m.name;
        EXPECT_EQ(row.value("自费名额"), m.quota) << m.name;
        EXPECT_EQ(row.value("全国注册"), m.national) << m.name;
    }
    // The name has the same mark as in the fee set, so the tick for quota 2 adds nothing to it.
    EXPECT_EQ(rowOf("郝浩宇").value("姓名"), "郝浩宇☆");
}

TEST_F(SportLists, EquestrianListsShowTheHorses)
{
    listSql(12, "MS");
    // The horse's number follows in brackets if it has one; 赤兔 has none and stands alone, without
    // empty brackets.
    EXPECT_EQ(rowOf("武雅婷").value("马匹1"), "白雪【HP1001】");
    EXPECT_EQ(rowOf("武雅婷").value("马匹2"), "黑风【HP1002】");
    EXPECT_EQ(rowOf("田艺涵").value("马匹1"), "赤兔");
    // A rider with one horse leaves the second column empty.
    EXPECT_EQ(rowOf("田艺涵").value("马匹2"), "");
    EXPECT_EQ(rowOf("田艺涵").value("参赛组别"), "混合公开组");
    EXPECT_FALSE(definedHeaders().contains("备注"));
    EXPECT_FALSE(definedHeaders().contains("全国注册"));

    for (int code : {13, 14}) {
        listSql(code, "MS");
        // Code 13 places one more column in front of the horses than code 14, which is why the
        // index depends on the code.
        EXPECT_EQ(definedHeaders().value(code == 13 ? 4 : 3), "马匹") << code;
        // The athlete list gives each horse its own column; the entry lists put both into one cell
        // on separate lines.
        EXPECT_EQ(cellLines(rowOf("武雅婷").value("马匹")), (QStringList{"白雪【HP1001】", "黑风【HP1002】"})) << code;
        EXPECT_EQ(cellLines(rowOf("田艺涵").value("马匹")), QStringList{"赤兔"}) << code;
    }
}

// Both entry lists read the same cells; the table differs in order and look.
TEST_F(SportLists, EntryListCells)
{
    // Gives 雷思远 quota 6, the value that also stands behind the □ of 薛俊宇. The name check further
    // down expects the same mark here.
    runSql("update Entry_Game_AthleteInfo set IsNonQuota = 6 "
           "  where OrgID = 'DEMO04' and GameID = 44 and SportID = 'PPQ' and AthleteID = 'A00016';");
    // Both lists run through the same expectations; where they differ, the expected value is
    // chosen by the code.
    for (int code : {13, 14}) {
        listSql(code, "TJ");
        struct Case {
            const char* name;
            const char* event;
            const char* partner;
            // One entry per line of the cell. A single plain result has no label, while a second
            // one, or a pair of best and qualifying results, is told apart by words in front of
            // the figures.
            QStringList result;
            const char* remark;
        } tj[] = {
            {"郝浩宇☆※", "男子甲组100米", "", {"11.85"}, "7 排位:3  "},
            {"范宏伟★Θ&", "男子甲组100米", "", {"最好成绩12.10", "达标成绩12.30"}, "   "},
            {"陆懿轩", "男子甲组100米", "", {"12.40", "预赛成绩12.50"}, "   "},
            {"郝浩宇☆※", "男子甲组4x100米接力", "", {"46.20"}, "7   "},
            {"薛俊宇*□", "男子甲组4x100米接力", "(R)(T)", {"46.20"}, "   "},
        };
        // Key cells show once per run: read them as the rows above give them.
        auto rows = rowsByHeader();
        // Fills empty key cells from the row above, which has itself been filled by then, so a
        // value travels down a run of any length. Without this, the second and later rows of a run
        // could not be found by name and event.
        for (std::size_t r = 1; r < rows.size(); ++r)
            for (const char* key : {"代表单位", "参赛组别", "参赛小项", "姓名"})
                if (rows[r].value(key).isEmpty())
                    rows[r][key] = rows[r - 1].value(key);
        EXPECT_EQ(rows.size(), 7u) << code;  // the results-only event is left out
        for (const Case& c : tj) {
            int found = 0;
            for (const auto& row : rows) {
                // Both fields are needed, because 郝浩宇 appears once for the 100 metres and once for
                // the relay.
                if (row.value("姓名") != c.name || row.value("参赛小项") != c.event)
                    continue;
                ++found;
                EXPECT_EQ(row.value("标识"), c.partner) << code << c.name;
                EXPECT_EQ(cellLines(row.value("报名成绩")), c.result) << code << c.name;
                EXPECT_EQ(row.value("备注"), c.remark) << code << c.name;
                // Athletics has no number in this column; for 郝浩宇 the 7 is found in the remark.
                EXPECT_EQ(row.value("比赛号"), "") << code << c.name;
            }
            // Exactly one row per entry: zero would mean a lost entry, two a join that multiplies
            // rows.
            EXPECT_EQ(found, 1) << code << c.name << c.event;
        }
        for (const auto& row : rows)
            EXPECT_NE(row.value("参赛小项"), "男子甲组达标测试") << code;

        listSql(code, "PPQ");
        // Number and mark are collected in row order, so the comparison covers the sequence as
        // well as the marks.
        std::vector<std::pair<QString, QString>> marks;
        for (const auto& row : rowsByHeader())
            marks.emplace_back(row.value("比赛号"), row.value("标识"));
        // Doubles and a team event of two entries: the entry's first character.
        const std::vector<std::pair<QString, QString>> expected =
            code == 13 ? std::vector<std::pair<QString, QString>>{{"P14", "[东]"}, {"P12", "[东]"}, {"P14", "[西](R)(T)"},
                                                                  {"P12", "[西](T)"}, {"P16", "[体](T)"}}
                       : std::vector<std::pair<QString, QString>>{{"P12", "[东]"}, {"P14", "[东]"}, {"P12", "[西](T)"},
                                                                  {"P14", "[西](R)(T)"}, {"P16", "[体](T)"}};
        // The two lists differ only inside the pairs. Code 13 sorts the members of an entry by
        // gender and name and puts P14 first; code 14 sorts by EntryNo and puts P12 first.
        EXPECT_EQ(marks, expected) << code;
        // An athlete without some of these details keeps the blanks between the parts, so the
        // ending blank belongs to the expected text.
        EXPECT_EQ(rowOf("汪昊").value("备注"), "5主力右手直拍 排位:1击球顺序:1 ") << code;
        EXPECT_EQ(rowOf("汤承泽").value("备注"), "左手横拍 排位:1 (守门员)") << code;
        EXPECT_EQ(rowOf("雷思远").value("姓名"), "雷思远□") << code;

        // Judo: the weight of a graded event, nothing for the team event.
        listSql(code, "RD");
        // The same shift by one column as for the horses: fifth in code 13, fourth in code 14.
        EXPECT_EQ(definedHeaders().value(code == 13 ? 4 : 3), "报名成绩") << code;
        // This sport shows the weight class under the result heading.
        EXPECT_EQ(rowOf("范宏伟").value("报名成绩"), "-60公斤") << code;
        EXPECT_EQ(rowOf("陆懿轩").value("报名成绩"), "") << code;
        EXPECT_EQ(rowOf("陆懿轩").value("标识"), "(T)") << code;  // a team event of single entries
    }
}

// The SQL after the sport condition: scope clauses and order.
static std::string afterSport(const std::string& sql, const char* sport)
{
    // The closing quote and blank are part of the search text, so a sport id that merely begins
    // with the same letters does not match.
    const std::string from = std::string("a.SportID='") + sport + "' ";
    const auto at = sql.find(from);
    // If the condition is missing, the whole statement is returned. The comparison then fails and
    // prints the SQL that was sent.
    return at == std::string::npos ? sql : sql.substr(at + from.size());
}

TEST_F(SportLists, OrdersOfTheThreeLists)
{
    runSql("update Info_Games set FeeFlag = 0, NeedCountyScore = null, NeedSchoolGrade = null "
           "where OrgID = 'DEMO04' and GameID = 44;");
    // Reads the document anew on each call, so it gives the rows of whichever list was built last.
    auto names = [&] {
        QStringList out;
        for (const auto& row : rowsByHeader())
            out << row.value("姓名");
        return out;
    };
    // Game type 48: each delegation by school grade; delegations of one show order by id.
    EXPECT_EQ(afterSport(listSql(12, "TJ"), "TJ"), " order by e.ShowOrder,a.DelegationID,a.SchoolGrade,a.Name ");
    // 蒋诗涵 comes before 范宏伟 because the school grade sorts within their delegation.
    EXPECT_EQ(names(), (QStringList{"薛俊宇*□", "郝浩宇☆", "陆懿轩", "石燕", "蒋诗涵", "范宏伟★Θ&", "张安邦◎"}));
    // With another game type the same data are sorted by group instead of grade.
    runSql("update Info_Games set GameType = '21' where OrgID = 'DEMO04' and GameID = 44;");
    EXPECT_EQ(afterSport(listSql(12, "TJ"), "TJ"), " order by e.ShowOrder,a.DelegationID,a.GroupID,a.Name ");
    // Only 范宏伟 and 蒋诗涵 change places: the men's group comes before the women's, whatever their
    // grades.
    EXPECT_EQ(names(), (QStringList{"薛俊宇*□", "郝浩宇☆", "陆懿轩", "石燕", "范宏伟★Θ&", "蒋诗涵", "张安邦◎"}));

    EXPECT_EQ(afterSport(listSql(13, "TJ"), "TJ"),
              " and d.OnlyResultFlag=0  order by e.ShowOrder,a.DelegationID,f.GroupShowOrder,f.GroupID,a.EventID ,"
              "a.EntryID,b.Gender,b.Name ");
    QStringList units;
    // Empty texts are kept on purpose, since they show where a run of the delegation column
    // continues.
    for (const auto& row : rowsByHeader())
        units << row.value("代表单位");
    // A new group starts a new run: the delegation shows again.
    EXPECT_EQ(units, (QStringList{"示范市第一中学", "", "", "示范县体育局", "示范县体育局", "示范市体育运动学校",
                                  "示范市体育运动学校"}));
    EXPECT_EQ(window->myRVE->TableDefinition.Title, "示范市第二届中小学生运动会田径项目各代表队报名清单");

    EXPECT_EQ(afterSport(listSql(14, "TJ"), "TJ"),
              " and d.OnlyResultFlag=0  order by f.GroupShowOrder,a.GroupID,a.EventID,e.ShowOrder,a.DelegationID,"
              "a.EntryID,a.EntryNo  ");
    QStringList byEvent;
    // The slash makes an empty event visible: "/示范县体育局" is a later row of the same event. The unit
    // is repeated in each row, as the two relay rows of one school show, so here it is not merged
    // as in the list by delegation.
    for (const auto& row : rowsByHeader())
        byEvent << row.value("参赛小项") + "/" + row.value("代表单位");
    EXPECT_EQ(byEvent, (QStringList{"男子甲组100米/示范市第一中学", "/示范县体育局", "/示范市体育运动学校",
                                    "男子甲组4x100米接力/示范市第一中学", "/示范市第一中学", "女子甲组跳远/示范县体育局",
                                    "/示范市体育运动学校"}));
    // Only the ending tells the two entry lists apart: 各小项 for the list by event, 各代表队 for the
    // list by delegation.
    EXPECT_EQ(window->myRVE->TableDefinition.Title, "示范市第二届中小学生运动会田径项目各小项报名清单");
}

// The unit limit by role, game class and data set, as clauses of the list
// query, and the subtitle that tells it.
TEST_F(SportLists, ScopeClausesAndSubtitles)
{
    // Each case fixes role, game and data set and gives the exact SQL expected. SL22 and SL27 are
    // unlimited. SL34 is limited in game 44 without a subtitle, but has one in game 45.
    struct Case {
        const char* staff;
        int game, dataMode;
        const char* clause12;  // between the sport condition and the order
        // Its ending blank is part of the text. On-site data leave SL20 with a label and no unit
        // behind it.
        const char* subtitle;
        // Nearly the same as the clause above. For role 30 the school is read from b and not from
        // a, because the entry lists start from the event athletes and join the athlete table as
        // b.
        const char* clause13;  // after the results-only condition
    } cases[] = {
        {"SL22", 44, 0, "", "", ""},
        {"SL27", 44, 0, "", "", ""},
        {"SL20", 44, 0, " and e.DelegationEnroll='示范县体育局'  and a.Unit2='示范县' ", "单位：示范县体育局 ",
         " and e.DelegationEnroll='示范县体育局'  and a.Unit2='示范县' "},
        {"SL24", 44, 0, " and e.DelegationEnroll='示范市第一中学'  and a.Unit2='东城区' ", "单位：示范市第一中学 ",
         " and e.DelegationEnroll='示范市第一中学'  and a.Unit2='东城区' "},
        {"SL34", 44, 0, " and e.DelegationEnroll='示范县体育局'  and a.Unit2='示范县体育局' ", "", 
         " and e.DelegationEnroll='示范县体育局'  and a.Unit2='示范县体育局' "},
        {"SL30", 44, 0, "and  ( a.SchoolID='SCH01'  or e.DelegationEnroll='示范市体育运动学校'  )",
         "单位：示范市体育运动学校 ", "and  ( b.SchoolID='SCH01'  or e.DelegationEnroll='示范市体育运动学校'  )"},
        // On-site and publishing data: no unit; role 30 keeps its school, with the units of no name.
        {"SL20", 44, 8, "", "单位： ", ""},
        {"SL30", 44, 9, "and  ( a.SchoolID='SCH01'  or e.DelegationEnroll=''  )", "单位：示范市体育运动学校 ",
         "and  ( b.SchoolID='SCH01'  or e.DelegationEnroll=''  )"},
        // A game held by a unit: no declaring unit; role 34 by its declaring unit, role 20 sees all.
        {"SL20", 45, 0, "", "", ""},
        {"SL24", 45, 0, " and e.DelegationEnroll='示范市第一中学' ", "单位：示范市第一中学 ",
         " and e.DelegationEnroll='示范市第一中学' "},
        {"SL34", 45, 0, " and e.DelegationEnroll='示范县体育局' ", "单位：示范县体育局 ",
         " and e.DelegationEnroll='示范县体育局' "},
        {"SL30", 45, 0, "and  ( a.SchoolID='SCH01'  or e.DelegationEnroll='示范市体育运动学校'  )",
         "单位：示范市体育运动学校 ", "and  ( b.SchoolID='SCH01'  or e.DelegationEnroll='示范市体育运动学校'  )"},
    };
    for (const Case& c : cases) {
        // Set once per case; both list builds below run under this identity.
        as(c.staff);
        const std::string label = std::string(c.staff) + " " + std::to_string(c.game) + "/" + std::to_string(c.dataMode);
        // Game 44 sorts by school grade and game 45 by group, so the expected ending follows the
        // game.
        const std::string order = c.game == 44 ? " order by e.ShowOrder,a.DelegationID,a.SchoolGrade,a.Name "
                                               : " order by e.ShowOrder,a.DelegationID,a.GroupID,a.Name ";
        // Everything behind the sport condition is compared, so an extra clause fails as surely as
        // a missing one.
        EXPECT_EQ(afterSport(listSql(12, "TJ", c.dataMode, c.game), "TJ"), c.clause12 + order) << label;
        EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, c.subtitle) << label;
        const std::string entries = afterSport(listSql(13, "TJ", c.dataMode, c.game), "TJ");
        // Cut off before the ordering, which has its own test. What remains is the results-only
        // condition and the scope.
        EXPECT_EQ(entries.substr(0, entries.find(" order by")), std::string(" and d.OnlyResultFlag=0 ") + c.clause13)
            << label;
        EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, c.subtitle) << label;
    }
}

// Who the limits let through, read from the lists.
TEST_F(SportLists, ScopeRows)
{
    auto names = [&] {
        QStringList out;
        for (const auto& row : rowsByHeader())
            out << row.value("姓名");
        // Sorted, because this test asks who is listed and not in which order.
        out.sort();
        return out;
    };
    // 陆懿轩 (A00008) is moved to another declaring unit but stays in the same delegation, so the two
    // halves of the scope condition can be told apart.
    runSql("update Info_Games set FeeFlag = 0 where OrgID = 'DEMO04' and GameID = 44;"
           "update Entry_Game_AthleteInfo set Unit2 = '西城区' "
           "  where OrgID = 'DEMO04' and GameID = 44 and SportID = 'TJ' and AthleteID = 'A00008';");
    as("SL20");  // its unit's athletes of its declaring unit only
    listSql(12, "TJ");
    // 陆懿轩 has the right delegation but the wrong Unit2 and drops out; 石燕 meets both conditions.
    EXPECT_EQ(names(), QStringList{"石燕"});
    as("SL30");  // the school's athletes and those of delegations without a unit
    listSql(12, "TJ", 8);
    // 张安邦 comes in through a delegation with no unit, which the on-site form of the clause lets
    // through. 现 marks rows of the on-site data.
    EXPECT_EQ(names(), (QStringList{"张安邦现◎", "范宏伟现★Θ&", "蒋诗涵现"}));
    listSql(12, "TJ");
    // On normal data the clause names the school's unit, and 张安邦 is no longer listed.
    EXPECT_EQ(names(), (QStringList{"范宏伟★Θ&", "蒋诗涵"}));
    // The school's name as the unit, trimmed in the clause.
    runSql("update School_Info_School set SchoolName = SchoolName || ' ' where SchoolID = 'SCH01';");
    EXPECT_EQ(afterSport(listSql(12, "TJ"), "TJ"),
              "and  ( a.SchoolID='SCH01'  or e.DelegationEnroll='示范市体育运动学校'  ) order by e.ShowOrder,"
              "a.DelegationID,a.SchoolGrade,a.Name ");
    // The rows are the same as before the blank was added. An untrimmed name would no longer equal
    // the delegation's unit.
    EXPECT_EQ(names(), (QStringList{"范宏伟★Θ&", "蒋诗涵"}));
}

TEST_F(SportLists, QuotedTextsAndSafeTitles)
{
    // Puts a quote into each of the three texts the scope can use, and a slash and a colon into
    // the game name. One row thus covers both SQL literals and titles.
    runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
           "('DEMO04', 'SLQ', '引号', 24, '示范''一中', '东''城', 'SCH''9');"
           "update Info_Games set GameName = '示范/市:运动会' where OrgID = 'DEMO04' and GameID = 44;");
    as("SLQ");
    const std::string sql = listSql(12, "TJ");
    // Each quote must arrive doubled inside its literal, or the statement would end too early.
    EXPECT_NE(sql.find(" and e.DelegationEnroll='示范''一中'  and a.Unit2='东''城' "), std::string::npos) << sql;
    // No rows: the writer's text, titled all the same, the name safe as a file name.
    EXPECT_EQ(window->myRVE->rve->document()->toPlainText().trimmed(), "无查询数据!");
    // The slash and the quote are dropped, while the colon and the last blank become underscores:
    // 示范/市:运动会 turns into 示范市_运动会. The full-width colon after 单位 stays.
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市_运动会田径项目参赛运动员名单_单位：示范一中_");
    // The title printed above the table keeps the game name unchanged; only the report title is
    // rewritten.
    EXPECT_EQ(window->myRVE->TableDefinition.Title, "示范/市:运动会田径项目参赛运动员名单");

    const auto all = build(14, "T'J");
    ASSERT_EQ(all.size(), 2u);  // no header row: no list
    // The statement that went out is the header query, with the quote doubled.
    EXPECT_NE(all[1].find(" and a.SportID='T''J' "), std::string::npos) << all[1];
}

// Data sets: the tables each list reads, and their rows.
TEST_F(SportLists, DataSetsReadTheirTables)
{
    // Modes 1 and 5 share the test tables. Each of the others has a set of its own, and all three
    // table names must change together, or a list would join athletes of one data set to entries
    // of another.
    struct Case {
        int dataMode;
        const char* info;
        const char* athletes;
        const char* entries;
        // The character the demo rows of a data set carry behind the name. It proves that the rows
        // came from the expected table and not just that the SQL named it.
        const char* mark;
    } cases[] = {
        {0, "Entry_Game_AthleteInfo", "Entry_Game_Event_Athletes", "Entry_Game_Event_Entries", ""},
        {1, "Entry_Game_AthleteInfo_Test", "Entry_Game_Event_Athletes_Test", "Entry_Game_Event_Entries_Test", "测"},
        {5, "Entry_Game_AthleteInfo_Test", "Entry_Game_Event_Athletes_Test", "Entry_Game_Event_Entries_Test", "测"},
        {8, "VRS_Entry_Game_AthleteInfo", "VRS_Entry_Game_Event_Athletes", "VRS_Entry_Game_Event_Entries", "现"},
        {9, "Entry_Game_AthleteInfo_IRS", "Entry_Game_Event_Athletes_IRS", "Entry_Game_Event_Entries_IRS", "发"},
    };
    for (const Case& c : cases) {
        const std::string athletes = listSql(12, "TJ", c.dataMode);
        // The blank in front of the name and the alias behind it make the match exact, so the
        // normal table is not found inside a longer name.
        EXPECT_NE(athletes.find(std::string(" from ") + c.info + " a  left outer join Info_Game_Delegations e "),
                  std::string::npos)
            << c.dataMode;
        // The marks ☆ and ※ are removed before the comparison, which leaves the name and the data
        // set's character, for example 郝浩宇现 for mode 8.
        EXPECT_EQ(rowOf("郝浩宇").value("姓名").remove(QRegularExpression("[☆※]")), QString("郝浩宇") + c.mark)
            << c.dataMode;
        // The title is the same for each data set.
        EXPECT_EQ(window->myRVE->TableDefinition.Title, "示范市第二届中小学生运动会田径项目参赛运动员名单") << c.dataMode;

        const std::string entries = listSql(13, "TJ", c.dataMode);
        // The entry lists start from the event athletes and join the athlete table as b, so both
        // names are checked in one piece.
        EXPECT_NE(entries.find(std::string(" from ") + c.athletes + " a  left outer join " + c.info + " b "),
                  std::string::npos)
            << c.dataMode;
        EXPECT_NE(entries.find(std::string(" left outer join ") + c.entries + " c "), std::string::npos) << c.dataMode;
        EXPECT_EQ(rowOf("郝浩宇").value("姓名").remove(QRegularExpression("[☆※]")), QString("郝浩宇") + c.mark)
            << c.dataMode;
    }
    // The on-site results are the on-site data set's own.
    listSql(14, "TJ", 8);
    // The normal data show 11.85 for the same athlete; the third decimal tells the two sources
    // apart.
    EXPECT_EQ(rowOf("郝浩宇").value("报名成绩"), "11.850");
    // The test data set holds no long-jump entries.
    listSql(14, "TJ", 5);
    // Two fewer than the seven rows of the normal data.
    EXPECT_EQ(bodyRows().size(), 5u);
}

// What ends a list before it writes: the window keeps its document.
TEST_F(SportLists, StopsBeforeWriting)
{
    // Each case names a reason to stop and how many queries are sent until then: 0 before the
    // scope, 1 after it, 2 after the header. The third, the list query, is never reached.
    struct Case {
        const char* label;
        const char* staff;
        const char* sport;
        // Empty when the case needs no change to the data.
        const char* update;
        std::size_t queries;
    } cases[] = {
        {"no sport", "SL22", "", "", 0},
        {"no staff id", "", "TJ", "", 0},
        {"staff without a row", "NOBODY", "TJ", "", 1},
        {"role no number", "SLX", "TJ", "", 1},
        {"header without a row", "SL22", "NONE", "", 2},
        {"blank game type", "SL22", "TJ", "update Info_Games set GameType = ' ' where OrgID = 'DEMO04' and GameID = 44;", 2},
        {"game class no number", "SL22", "TJ",
         "update Info_Games set GameType = '48', GameClass = 'x' where OrgID = 'DEMO04' and GameID = 44;", 2},
    };
    // A role that is text and no number; the row exists, so the build stops because of its
    // content.
    runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit) values ('DEMO04', 'SLX', '无角色', 'abc', '');");
    // The updates add up, so the order of the cases matters. The last one puts GameType back to
    // '48', as the blank left by the case before it would otherwise be the reason for the stop.
    for (const Case& c : cases) {
        if (*c.update)
            runSql(c.update);
        as(c.staff);
        for (int code : {12, 13, 14}) {
            // Written anew before each build, so that a list that clears the window can be noticed
            // for each code.
            window->NewTextPaperPage("旧报表", "上一份");
            EXPECT_EQ(build(code, c.sport).size(), c.queries) << c.label << " " << code;
            // The first paragraph is still the earlier report's title, so the build neither
            // cleared nor replaced the document.
            EXPECT_EQ(documentParagraphs(window->myRVE->rve->document()).value(0), "旧报表") << c.label << " " << code;
        }
    }
}

// The scope and header queries and the field lists each list sends.
TEST_F(SportLists, OpeningQueries)
{
    // Differs from the next text only in the alias before UnitDeclare. The athlete list sends this
    // form, the two entry lists the other, and the comparison is exact.
    const std::string scope141 =
        " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,SchoolName,a.UnitDeclare from Info_Staff a "
        " left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID  where a.OrgID='DEMO04'  and "
        "a.StaffID='SL22' ";
    const std::string scope142 =
        " select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,SchoolName,UnitDeclare from Info_Staff a "
        " left outer join School..Info_School b on a.OrgSchoolID=b.SchoolID  where a.OrgID='DEMO04'  and "
        "a.StaffID='SL22' ";
    // The joins and conditions are the same for the three header queries; only the selected
    // columns in front differ.
    const std::string from = " from Info_Game_Sports a  left outer join Info_Games c on a.OrgID=c.OrgID and "
                             "a.GameID=c.GameID  where a.OrgID='DEMO04'  and a.GameID=44 and a.SportID='TJ' ";
    struct Case {
        int code;
        // The titles need not follow the order of the select list. Codes 13 and 14 select
        // NeedResult and SportEnroll in opposite order and still send identical titles, so each is
        // spelled out separately.
        std::string scope, header, headerTitles;
    } cases[] = {
        {12, scope141,
         "select c.GameName,c.GameType,GameClass,GameUnit,EnrollYear,NonQuotaLimited,NonQuotaTitle,c.EntrySourceType,"
         "c.FeeFlag,c.NeedCountyScore,c.NeedSchoolGrade,DisableFeeFlag,SportName,NeedResult,SportEnroll,EntryListType,"
         "NeedBibID " + from,
         "gamename;gametype;gameclass;gameunit;enrollyear;nonquotalimited;nonquotatitle;entrysourcetype;needschoolgrade;"
         "needcountyscore;sportname;sportenroll;needresult;entrylisttype;needbibid;feeflag;disablefeeflag"},
        {13, scope142,
         "select c.GameName,c.GameType,c.EntrySourceType,SportName,NeedResult,SportEnroll,EntryListType,NeedBibID,"
         "GameClass,GameUnit " + from,
         "gamename;gametype;entrysourcetype;sportname;needresult;sportenroll;entrylisttype;needbibid;gameclass;gameunit"},
        {14, scope142,
         "select c.GameName,c.GameType,c.EntrySourceType,SportName,SportEnroll,NeedResult,EntryListType,NeedBibID,"
         "GameClass,GameUnit " + from,
         "gamename;gametype;entrysourcetype;sportname;needresult;sportenroll;entrylisttype;needbibid;gameclass;gameunit"},
    };
    for (const Case& c : cases) {
        // Must hold before sent[0] to sent[2] are read below.
        ASSERT_EQ(build(c.code, "TJ").size(), 3u) << c.code;
        const auto sent = server().requests("APP_Open_Sql");
        EXPECT_EQ(sent[0].sqlText, c.scope) << c.code;
        // stafftype is named twice, as in the select list, so the two stay equal in number.
        EXPECT_EQ(sent[0].value("titles"),
                  "name;orgschoolid;stafftype;orguserpower;stafftype;unit;schoolname;unitdeclare")
            << c.code;
        EXPECT_EQ(sent[1].sqlText, c.header) << c.code;
        EXPECT_EQ(sent[1].value("titles"), c.headerTitles) << c.code;
        // The list's own query: every join and condition of its form.
        const std::string& list = sent[2].sqlText;
        // The list query is checked in pieces and not as a whole: its start, each join and the
        // conditions. The long column lists in between are not covered here.
        const std::vector<std::string> parts =
            c.code == 12
                ? std::vector<std::string>{"select distinct a.AthleteID,", " from Entry_Game_AthleteInfo a ",
                                           " left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and "
                                           "a.GameID=e.GameID and a.DelegationID=e.DelegationID ",
                                           " left outer join Info_Game_Delegations k on a.OrgID=k.OrgID and "
                                           "a.GameID=k.GameID and a.AgreementDelegationID=k.DelegationID ",
                                           " left outer join Info_Game_Delegations m on a.OrgID=m.OrgID and "
                                           "a.GameID=m.GameID and a.DoubleDelegationID=m.DelegationID ",
                                           " left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and "
                                           "a.GameID=f.GameID and a.SportID=f.SportID and a.GroupID=f.GroupID ",
                                           " left outer join Info_Games g on a.OrgID=g.OrgID and a.GameID=g.GameID ",
                                           " left outer join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid ",
                                           " where a.OrgID='DEMO04'  and a.GameID=44 and a.SportID='TJ' "}
                : std::vector<std::string>{"select g.EnrollYear,", " from Entry_Game_Event_Athletes a ",
                                           " left outer join Entry_Game_AthleteInfo b on a.OrgID=b.OrgID and "
                                           "a.GameID=b.GameID and a.AthleteID=b.AthleteID and a.SportID=b.SportID ",
                                           " left outer join Info_Game_Sport_Events d on a.OrgID=d.OrgID and "
                                           "a.GameID=d.GameID and a.SportID=d.SportID and a.EventID=d.EventID ",
                                           " left outer join Entry_Game_Event_Entries c on a.OrgID=c.OrgID and "
                                           "a.GameID=c.GameID and a.SportID=c.SportID and a.EventID=c.EventID and "
                                           "a.EntryID=c.EntryID ",
                                           " left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and "
                                           "a.GameID=e.GameID and a.DelegationID=e.DelegationID ",
                                           " left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID and "
                                           "a.GameID=f.GameID and a.SportID=f.SportID and a.GroupID=f.GroupID ",
                                           " left outer join Info_Games g on a.OrgID=g.OrgID and a.GameID=g.GameID ",
                                           " left outer join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid ",
                                           " where a.OrgID='DEMO04'  and a.GameID=44 and a.SportID='TJ'  and "
                                           "d.OnlyResultFlag=0 "};
        // The search position moves behind each piece that is found, so the pieces must also come
        // in this order.
        std::size_t at = 0;
        for (const std::string& part : parts) {
            const auto found = list.find(part, at);
            EXPECT_NE(found, std::string::npos) << c.code << ": " << part;
            // A missing piece leaves the position where it was, so the remaining ones are still
            // checked and reported in the same run.
            if (found != std::string::npos)
                at = found + part.size();
        }
        // Horse columns only in an equestrian athlete list.
        EXPECT_EQ(list.find(" as Horse1"), std::string::npos) << c.code;
    }
    // The counterpart to the loop: the athlete list of the equestrian sport does ask for the
    // horses.
    EXPECT_NE(listSql(12, "MS").find(" as Horse2"), std::string::npos);
}
