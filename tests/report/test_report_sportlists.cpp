// The athlete list and the two entry lists of one game sport, built by
// type code in a report window against the stand-in's demo data.
#include "ReportTestSupport.h"
#include "VrsTestSupport.h"

#include "Report_Form_VCL.h"

#include "ReportColumnDefinition.h"

#include <QMap>

// Builds the athlete list for three sports under four column choices and checks one result at
// several stages: the field names sent with the query, the column definition kept by the frame,
// and the table in the finished document. SetUp adds staff rows, opens a window and signs in;
// build() then clears the request log, runs the builder and returns the SQL texts. The reading
// helpers look at the state of the latest build, so each check must come before the next build()
// call. Game 44 of DEMO01 is shared by the cases, which steer the column choice by updating its
// flags.
class SportLists : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        // The digits in each StaffID repeat its StaffType, so a call such as as("SL24") shows
        // which type signs in. Units and school differ from row to row because they travel with
        // the signed-in identity.
        runSql("insert into Info_Staff (OrgID, StaffID, Name, StaffType, Unit, UnitDeclare, OrgSchoolID) values "
               "('DEMO01', 'SL22', '管理员', 22, '示范县体育局', '', ''),"
               "('DEMO01', 'SL20', '县局申报', 20, '示范县体育局', '示范县', ''),"
               "('DEMO01', 'SL24', '一中参赛', 24, '示范市第一中学', '东城区', ''),"
               "('DEMO01', 'SL34', '县区', 34, '示范县体育局', '示范县体育局', ''),"
               "('DEMO01', 'SL27', '裁判', 27, '示范市第一中学', '', ''),"
               "('DEMO01', 'SL30', '体校', 30, '示范市体育运动学校', '', 'SCH01');");
        window = std::make_unique<TReportForm>();
        window->myRVE->DataClient1->RestClient()->SetRequestTimeout(5000);
        window->myRVE->DataClient2->RestClient()->SetRequestTimeout(5000);
        // The window has to know the test server's address before a build sends its first query.
        window->ApplyOrgServer(host(), portText(devserver::Role::Org).toInt());
        as("SL22");
    }

    // Only the staff id varies; organisation, user and function ids stay fixed. Calling it again
    // in a test changes the identity for the builds that follow.
    void as(const QString& staffId) { window->SetUserIdentity("DEMO01", "U1", staffId, "F1"); }

    // Builds a list; the SQL texts it sent, in order.
    std::vector<std::string> build(int code, const QString& sport, int dataMode = 0, int game = 44)
    {
        // Without this the requests of earlier builds would still be in the log, and listSql(),
        // which counts them, would no longer find exactly three.
        server().clearRequests();
        window->BuildGameReport(code, "DEMO01", game, sport, dataMode, false);
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }
    // The list query of the last build.
    std::string listSql(int code, const QString& sport, int dataMode = 0, int game = 44)
    {
        const auto sql = build(code, sport, dataMode, game);
        // A full build sends three queries and the list query is the last, at index 2. Another
        // count, such as one query from a build that ended early, gives an empty string, which the
        // caller's assertion reports.
        return sql.size() == 3 ? sql[2] : std::string();
    }

    QTextTable* table()
    {
        const auto tables = documentTables(window->myRVE->rve->document());
        // Only the first table of the document is looked at. The null result for a document
        // without a table is handled by headerRow() and bodyRows(), which then return empty lists.
        return tables.empty() ? nullptr : tables.front();
    }
    QStringList headerRow()
    {
        QStringList out;
        QTextTable* t = table();
        // The loop condition tests the pointer first, so a missing table ends the loop before
        // columns() is called.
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
        // Starting at the header row count keeps the headings out of the body: with one header row
        // the first body row is row 1.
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
            // The header text is the key, so of two columns with the same heading the right one
            // would win. A cell beyond the header list is filed under an empty key, since value()
            // gives an empty string there.
            for (int c = 0; c < row.size(); ++c)
                cells[heads.value(c)] = row[c];
            out.push_back(cells);
        }
        return out;
    }
    // The row whose name cell starts with the name.
    QMap<QString, QString> rowOf(const QString& name, const QString& nameHeader = "姓名")
    {
        // The match is by prefix and the first hit wins, so a name that begins another row's name
        // needs enough characters to tell them apart.
        for (const auto& row : rowsByHeader())
            if (row.value(nameHeader).startsWith(name))
                return row;
        // ADD_FAILURE marks the test as failed but lets it go on, so the caller gets an empty map
        // and its later lookups yield empty strings.
        ADD_FAILURE() << "no row for " << name.toStdString();
        return {};
    }
    // The written columns' letters, as the frame read them, for comparing with a spec text.
    QStringList writtenSpec()
    {
        QStringList out;
        // Reads the definition the frame keeps and not the document, so that an error in reading
        // the spec shows up apart from an error in writing the table.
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
        for (int c = 0; c < d.ColumnCount; ++c)
            out << d.Columns[c].HeaderText;
        return out;
    }
    static QStringList parsedSpec(const QString& spec)
    {
        QStringList out;
        for (const QString& entry : spec.split(';')) {
            // The expected side goes through the parser directly, in its data table mode, and is
            // put into the same text form as writtenSpec(), so the two lists compare entry by
            // entry.
            const TSpecEntry e = ParseColumnSpecEntry(entry, TSpecParser::DataTable);
            out << specSignature(e.Width, e.Align, e.Decimals, e.Merge, e.Break, e.CheckMark);
        }
        return out;
    }
    static QString specSignature(int width, int align, int decimals, bool merge, bool brk, bool check)
    {
        // The three flags are printed in a fixed order, whatever order the spec letters had. Width
        // 60, align 1, no decimals, with merge and break set, gives "60/1/0/KQ"; a failed
        // comparison therefore shows at once which property differs.
        return QStringLiteral("%1/%2/%3/%4%5%6").arg(width).arg(align).arg(decimals).arg(merge ? "K" : "")
            .arg(brk ? "Q" : "").arg(check ? "B" : "");
    }
    std::string lastTitles() const
    {
        // The cast is there because server() is called from a const method; the log is only read.
        // The last SQL request is the list query, and its "titles" value carries the field names.
        // With no request the result is an empty string.
        const auto sql = const_cast<SportLists*>(this)->server().requests("APP_Open_Sql");
        return sql.empty() ? std::string() : sql.back().value("titles");
    }

    // SetUp makes a new window for each test. It is destroyed with the fixture, after TearDown has
    // run.
    std::unique_ptr<TReportForm> window;
};

static QStringList withRowNumber(const QString& headers)
{
    // The document table has a row number column in front that is neither among the sent fields
    // nor in the column definition. "a;b" becomes 序号, a, b.
    return QStringList{"序号"} + headers.split(';');
}


// Every column set by sport kind and column choice: fields as sent, headers
// as written, spec letters as read.
TEST_F(SportLists, AthleteListColumnSets)
{
    // Used by the county, school and plain cases of PPQ. The fee case has the two fee columns in
    // that place and no quota column.
    const QString q = "外市名额";  // the quota title of the bib sport
    struct Case {
        // Fields, headers and spec run in parallel, so position n describes one column in all
        // three. In the MS fee case entry 12 is IsNonLocal, headed 外地\r户籍, with the spec 40BC. A
        // column added to one text must be added to the other two at the same place.
        const char* sport;
        const char* choice;  // fee, county, school, plain
        const char* fields;
        QString headers;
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
        const std::string choice = c.choice;
        // Fee first, then county over school: both set shows the county.
        const char* flags = choice == "fee"      ? "FeeFlag = 1, NeedCountyScore = 1, NeedSchoolGrade = 1"
                            : choice == "county" ? "FeeFlag = 0, NeedCountyScore = 1, NeedSchoolGrade = 1"
                            : choice == "school" ? "FeeFlag = 0, NeedCountyScore = null, NeedSchoolGrade = '2'"
                                                 : "FeeFlag = 0, NeedCountyScore = null, NeedSchoolGrade = ' '";
        // Every case writes all three flags, because the cases share one game row and a flag left
        // from the case before would change the columns. The plain case sets NeedSchoolGrade to a
        // single blank, which has to count as not set, while '2' in the school case counts as set.
        runSql(std::string("update Info_Games set ") + flags + " where OrgID = 'DEMO01' and GameID = 44;");
        const std::string label = std::string(c.sport) + " " + choice;
        // Builds the list as well as checking it: the checks below read the requests and the
        // document this call leaves. It is an assertion because they would have nothing to compare
        // after an incomplete build.
        ASSERT_FALSE(listSql(12, c.sport).empty()) << label;
        // The field names go out in lower case, so the expected text is lowered before the
        // comparison.
        EXPECT_EQ(lastTitles(), QString(c.fields).toLower().toStdString()) << label;
        EXPECT_EQ(definedHeaders(), c.headers.split(';')) << label;
        // A carriage return breaks the header cell; the line feed after it adds no line.
        EXPECT_EQ(headerRow(), withRowNumber(QString(c.headers).replace("\r\n", "\r"))) << label;
        EXPECT_EQ(writtenSpec(), parsedSpec(c.spec)) << label;
        // The headings could be right over an empty table; at least one body row shows that the
        // query and the columns fit the data.
        EXPECT_FALSE(bodyRows().empty()) << label;
    }
}
