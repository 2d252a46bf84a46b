// The youth-athlete registration statistics: the engine, its column sets and the six front ends.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "LocalClock.h"
#include "ReportColumnDefinition.h"

#include <QMap>


class RegStats : public ReportWindowTest {
protected:
    // The local clock is pinned to 18 December 2026, so the test of the national registration has
    // a fixed month to compare with. The years after 2024 are removed because the front ends ask
    // for the organisation's current year, which must come out as 2024.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        window->SetUserIdentity("DEMO01", "U1", "S0001", "F1");
        LocalClock::SetFixed(QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
        // The years of these tables are the seed's own, 2022 to 2024, whatever the day.
        runSql("delete from Info_EnrollPara where cast(EnrollYear as integer) > 2024");
    }
    // The fixed time is set through static calls and so outlives the fixture. It is given back
    // here, before the base tears down, or later tests would run on the pinned date.
    void TearDown() override
    {
        LocalClock::UseRealClock();
        ReportWindowTest::TearDown();
    }

    // The title stands last here so that it can have a default, while the builder takes it between
    // the year and the kind. The stored year is not touched; a test that depends on it has to call
    // SetEnrollYear beforehand.
    void engine(const QString& org, const QString& unit, const QString& sport, const QString& extra,
                const QString& year, int declareKind, int layout, int rowKey, const QString& title = "统计表")
    {
        server().clearRequests();
        window->BuildRegistrationStatsTable(org, unit, sport, extra, year, title, declareKind, layout, rowKey);
    }
    // Without any query the result is an empty text, so the searches in the tests fail as ordinary
    // expectations rather than on an empty list.
    std::string lastSql()
    {
        const auto sql = sqlSent();
        return sql.empty() ? std::string() : sql.back();
    }
    // Takes the "titles" value of the latest query request. It holds the field names separated by
    // ";" in the order of the columns, in lower case, as the column-set test compares them.
    std::string lastTitles()
    {
        const auto r = server().requests("APP_Open_Sql");
        return r.empty() ? std::string() : r.back().value("titles");
    }
    // The text after the year test: the conditions, group and order.
    std::string whereTail()
    {
        // Looks for the last year test, steps over the year to its closing quote and returns what
        // follows. From "… b.EnrollYear='2024' and b.ftype=0 group by …" it gives " and b.ftype=0
        // group by …". If there is no year test the result is empty.
        const std::string sql = lastSql();
        const std::string mark = "b.EnrollYear='";
        const std::size_t at = sql.rfind(mark);
        return at == std::string::npos ? std::string() : sql.substr(sql.find('\'', at + mark.size()) + 1);
    }

    QTextDocument* document() { return window->myRVE->rve->document(); }
    // Gives null when the report is a message paper without a table. The readers below then return
    // empty results instead of failing.
    QTextTable* table()
    {
        const auto tables = documentTables(document());
        return tables.empty() ? nullptr : tables.front();
    }
    // Reads the headers from the table definition, not from the document, so they can be checked
    // even where the written table depends on data or on the server's date. Line breaks appear as
    // "\r".
    QStringList definedHeaders()
    {
        QStringList out;
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c)
            out << d.Columns[c].HeaderText;
        return out;
    }
    // Width, alignment, decimals and the K, T, P letters of each column, and the base column.
    QStringList writtenSpec()
    {
        QStringList out;
        // The base column of the percentages is a property of the whole table and not of a column.
        // Comparing each index with it puts the letter A on the one column concerned.
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c) {
            const ColumnDef& col = d.Columns[c];
            out << signature(col.Width, col.Align, col.Decimals, col.Merge, col.Total, col.Percent,
                             c == d.PercentBaseColumn);
        }
        return out;
    }
    // Sends the expected specification through the program's parser and brings it into the same
    // form as writtenSpec(). Several entries could be marked as base, but the definition holds a
    // single index, so only the first marked one keeps its A.
    static QStringList parsedSpec(const QString& spec)
    {
        QStringList out;
        bool baseSeen = false;
        for (const QString& entry : spec.split(';')) {
            const TSpecEntry e = ParseColumnSpecEntry(entry, TSpecParser::DataTable);
            const bool base = e.PercentBase && !baseSeen;
            baseSeen = baseSeen || e.PercentBase;
            out << signature(e.Width, e.Align, e.Decimals, e.Merge, e.Total, e.Percent, base);
        }
        return out;
    }
    static QString signature(int width, int align, int decimals, bool k, bool t, bool p, bool a)
    {
        // The first three calls fill width, alignment and decimals, the last one the four letters
        // together. A column of width 80 with alignment 0, no decimals and no letters gives
        // "80/0/0/"; the test of the narrow key column compares with exactly that.
        return QStringLiteral("%1/%2/%3/%4%5%6%7")
            .arg(width)
            .arg(align)
            .arg(decimals)
            .arg(k ? "K" : "", t ? "T" : "", p ? "P" : "", a ? "A" : "");
    }
    // Row 0 includes the running number "序号" in front, which the definition's headers do not have.
    // Comparisons therefore add it to the expected list.
    QStringList headerRow()
    {
        QStringList out;
        QTextTable* t = table();
        for (int c = 0; t && c < t->columns(); ++c)
            out << cellText(t, 0, c);
        return out;
    }
    // The body rows by the first data column's text (the row key, or "总计").
    QMap<QString, QStringList> rowsByKey()
    {
        // Column 0, the running number, is left out, so index 0 of each list is the row key and
        // index n matches field n of the column set. Rows with the same key replace each other,
        // which makes the map unfit for two-part keys; keyColumn() and direct cell reads serve
        // there.
        QMap<QString, QStringList> out;
        QTextTable* t = table();
        for (int r = t ? t->format().headerRowCount() : 0; t && r < t->rows(); ++r) {
            QStringList row;
            // A blank cell holds one blank.
            for (int c = 1; c < t->columns(); ++c)
                row << cellText(t, r, c).trimmed();
            out.insert(row.value(0), row);
        }
        return out;
    }
    // Keeps the document's order and repeated or blank keys, which rowsByKey() loses. The tests of
    // sorting and of merged key cells use it. The total row is included as the last entry.
    QStringList keyColumn()
    {
        QStringList out;
        QTextTable* t = table();
        for (int r = t ? t->format().headerRowCount() : 0; t && r < t->rows(); ++r)
            out << cellText(t, r, 1);
        return out;
    }
    // Joins the non-empty paragraphs with "|", so that heading and reason can be compared in one
    // text such as "无法生成报表|系统中无此注册年度设置！".
    QString messagePaper()
    {
        QStringList lines = documentParagraphs(document());
        lines.removeAll(QString());
        return lines.join('|');
    }
    bool sqlHas(const std::string& text) { return lastSql().find(text) != std::string::npos; }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    bool sqlStarts(const std::string& text) { return lastSql().rfind(text, 0) == 0; }
};

// Every line of the choice table with each declareKind column: the set's
// fields as sent, headers as defined and written, and spec letters as read.
TEST_F(RegStats, ColumnSetsByChoiceTable)
{
    // The three lists of a set run in parallel: the n-th field, specification entry and header
    // describe one column. A field may occur twice, as Have_Approve does in set 7, where the first
    // column shows the count and the second, marked P, its share of the base column. specOtherKey
    // differs from spec in sets 1 and 2 alone.
    struct Set {
        int number;
        const char* fields;
        const char* spec;
        const char* specOtherKey;
        const char* headers;
    } sets[] = {
        {1, "DW;Have_Approve_OK;Male;Female;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;fSFSWHJ;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;Have_Residence;Have_SchoolCard",
         "160;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
         "80;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
         "注册单位;合格\r人数;男子(%);女子(%);可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;外地\r户籍;相片;指纹;身份证;参赛\r年龄;注册协议;学籍卡"},
        {2, "DW;Have_Approve_OK;Male;Female;Have_Approve_OK_New;Have_Approve_OK_Confirm;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;fSFSWHJ;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;Have_NationalEnroll;Have_NationalEnroll_SW",
         "160;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "80;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;合格\r人数;男子(%);女子(%);本年\r新注;年度\r确认;可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;外地\r户籍;相片;指纹;身份证;参赛\r年龄;全国注册有效;外籍全国注册"},
        {3, "DW;Have_Approve_OK;Male;Female;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveCards;Have_Residence;Have_SchoolCard",
         "72C;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
         "72C;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
         "注册单位;合格\r人数;男子(%);女子(%);可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r户籍;交流\r人数;相片;指纹;身份证;参赛\r年龄;注册证;注册协议;学籍卡"},
        {4, "DW;Have_Approve_OK;Male;Female;Have_Approve_OK_New;Have_Approve_OK_Confirm;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveCards;Have_NationalEnroll;Have_NationalEnroll_SW;BoneAgeDiff",
         "72C;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;合格\r人数;男子(%);女子(%);本年\r新注;年度\r确认;可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r户籍;交流\r人数;相片;指纹;身份证;参赛\r年龄;注册证;全国注册有效;外籍全国注册;参赛年龄异常"},
        {5, "DW;NJ;Have_Declared;Male;Female;Have_GameEntry;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges",
         "120KC;72C;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
         "120KC;72C;59TAC;59TPC;59TPC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC;59TC",
         "在读学校;在读年级;申报\r人数;男子(%);女子(%);可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r户籍;交流\r人数;相片;指纹;身份证;参赛\r年龄"},
        {6, "DW;NJ;Have_Declared;Male;Female;Have_Declared_New;Have_Declared_Confirm;Have_GameEntry;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;Have_FirstClass;fSFSWHJ;fSFJL;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges",
         "120KC;72C;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "120KC;72C;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "在读学校;在读年级;申报\r人数;男子(%);女子(%);本年\r新注;年度\r确认;可参赛\r人数;仅缺参\r赛年龄;仅缺验\r证资料;优秀队;外地\r户籍;交流\r人数;相片;指纹;身份证;参赛\r年龄"},
        {7, "DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;Have_Residence;Have_SchoolCard;fSFSWHJ;fSFJL",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;申报人数;男子(%);女子(%);已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;身份资料集全;仅缺参赛年龄;仅缺验证资料;注册证;注册协议;学籍卡;外地\r户籍;交流\r人数"},
        {8, "DW;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;Have_Residence;Have_SchoolCard;fSFSWHJ;fSFJL",
         "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;申报人数;首次注册;确认申报;已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;身份资料集全;仅缺参赛年龄;仅缺验证资料;注册证;注册协议;学籍卡;外地\r户籍;交流\r人数"},
        {9, "DW;fEnroll;Have_Declared;Male;Female;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HaveIDs_Attachs;HaveNoIDs_NoAttachs;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;ToTake_Residences;ToTake_SchoolCards;ToTake_ResidenceCards;Have_NoBoneAges;fSFSWHJ",
         "72C;50TC;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;64TC;50TC",
         "72C;50TC;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;64TC;50TC",
         "注册单位;可申报\r人数;申报\r人数;男子(%);女子(%);已审\r核数;尚未\r审核;审核\r合格;审核\r未过;审核资\r料集全;审核资\r料不全;相片\r待采集;指纹\r待采集;身份证\r待采集;户口本\r待采集;学籍卡\r待采集;居住证\r待采集;参赛年龄\r待采集;外地\r户籍"},
        {10, "DW;fEnroll;Have_Declared;Male;Female;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HaveIDs_BoneAges;HaveNoIDs_NoBoneAges;HaveIDs_NoBoneAges;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;ToTake_Residences;ToTake_SchoolCards;ToTake_ResidenceCards;Have_FirstClass;fSFSWHJ;fSFJL",
         "72C;50TC;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TC;50TAC;50TPC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;可申报\r人数;申报\r人数;男子(%);女子(%);已审\r核数;尚未\r审核;审核\r合格;审核\r未过;身份资料集全;身份资料不全;仅缺参\r赛年龄;缺相片;缺指纹;缺身\r份证;缺户\r口本;缺学\r籍卡;缺居\r住证;优秀队;外地\r户籍;交流\r人数"},
        {11, "DW;fEnroll;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;Have_NationalEnroll;Have_NationalEnroll_SW;fSFSWHJ;fSFJL",
         "72C;50TC;50TAC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TC;50TAC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;可申报\r人数;申报人数;首次注册;确认申报;已审核数;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;身份资料集全;仅缺参赛年龄;缺验证资料;注册证;全国注册有效;外籍全国注册;外地\r户籍;交流\r人数"},
        {12, "DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HaveIDs_Attachs;HaveNoIDs_NoAttachs;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;ToTake_Residences;ToTake_SchoolCards;ToTake_ResidenceCards;Have_NoBoneAges;Have_FirstClass;fSFSWHJ",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;64TC;50TC;50TC",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;64TC;50TC;50TC",
         "注册单位;申报\r人数;男子(%);女子(%);已审\r核数;审核率%;尚未\r审核;审核\r合格;审核\r未过;审核资料集全;审核资料不全;缺相片;缺指纹;缺身\r份证;缺户\r口本;缺学\r籍卡;缺居\r住证;参赛年龄\r待采集;优秀队;外地\r户籍"},
        {13, "DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HaveIDs_BoneAges;HaveNoIDs_NoBoneAges;HaveIDs_NoBoneAges;ToTake_Photos;ToTake_Fingers;ToTake_IDCards;ToTake_Residences;ToTake_SchoolCards;ToTake_ResidenceCards;Have_FirstClass;fSFSWHJ;fSFJL",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;申报\r人数;男子(%);女子(%);已审\r核数;审核率%;尚未\r审核;审核\r合格;审核\r未过;身份资料集全;身份资料不全;仅缺参\r赛年龄;缺相片;缺指纹;缺身\r份证;缺户\r口本;缺学\r籍卡;缺居\r住证;优秀队;外地\r户籍;交流\r人数"},
        {14, "DW;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;Have_NationalEnroll;Have_NationalEnroll_SW;fSFSWHJ;fSFJL",
         "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;申报人数;首次注册;确认申报;已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;参赛资料集全;缺参赛年龄;缺身份资料;注册证;全国注册有效;外籍全国注册;外地\r户籍;交流\r人数"},
        {15, "DW;Have_Declared;Male;Female;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;Have_Residence;Have_SchoolCard;fSFSWHJ;fSFJL",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TAC;50TPC;50TPC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;申报人数;男子(%);女子(%);已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;参赛资料集全;缺参赛年龄;缺身份资料;注册证;注册协议;学籍卡;外地\r户籍;交流\r人数"},
        {16, "DW;Have_Declared;Have_Declared_New;Have_Declared_Confirm;Have_Approve;Have_Approve;Not_Approve;Have_Approve_OK;Have_Approve_False;HavePhotos;HaveFingers;HaveIDCards;HaveBoneAges;HaveIDs_BoneAges;HaveIDs_NoBoneAges;HaveBoneAges_NoIDs;HaveCards;Have_NationalEnroll;Have_NationalEnroll_SW;fSFSWHJ;fSFJL",
         "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "72C;50TAC;50TC;50TC;50TC;50TPC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC;50TC",
         "注册单位;申报人数;首次注册;确认申报;已审核数;审核率%;尚未审核;审核合格;审核未过;相片;指纹;身份证;参赛年龄;参赛资料集全;缺参赛年龄;缺身份资料;注册证;全国注册有效;外籍全国注册;外地\r户籍;交流\r人数"},
    };
    // stored: the frame's year ("" never stored); the engine is asked for 2024.
    // Kind 4, and kind 1 with layout 22 or 29, compare with the server's year,
    // which the stand-in may not know: their written table is not asserted.
    struct Case {
        // Layouts 51, 24 and 38 choose by kind alone: kinds 0 and 1 take the odd set, the rest the
        // even one. For the other layouts the stored year matters. If it differs from 2024 they
        // use sets 7 and 8; if it is equal, 22, 28 and 29 use sets 9 to 11, layout 23 sets 12 to
        // 14, and the others 15 and 16.
        int layout;
        const char* stored;
        int kind;
        int set;
    } cases[] = {
        {51, "2024", 0, 1},   {51, "2023", 1, 1},   {51, "", 4, 2},       {51, "2024", -1, 2},
        {24, "2024", 0, 3},   {24, "", 1, 3},       {24, "2023", 2, 4},   {24, "2024", 5, 4},
        {38, "2024", 0, 5},   {38, "2023", 1, 5},   {38, "", 7, 6},
        {22, "2023", 0, 7},   {23, "", 1, 7},       {99, "2023", 0, 7},   {28, "", 4, 8},     {22, "2023", 11, 8},
        {22, "2024", 0, 9},   {28, "2024", 0, 9},   {29, "2024", 0, 9},   {22, "2024", 1, 10}, {28, "2024", 1, 10},
        {29, "2024", 1, 10},  {22, "2024", 4, 11},  {29, "2024", 2, 11},
        {23, "2024", 0, 12},  {23, "2024", 1, 13},  {23, "2024", -1, 14},
        {99, "2024", 0, 15},  {0, "2024", 1, 15},   {99, "2024", 2, 16}, {-3, "2024", 6, 16},
    };
    for (const Case& c : cases) {
        const Set& s = sets[c.set - 1];
        // Sets are picked by position, so their numbers must run without a gap from 1. The
        // assertion catches a set inserted or moved without renumbering.
        ASSERT_EQ(s.number, c.set);
        const std::string label = "layout " + std::to_string(c.layout) + " stored '" + c.stored + "' kind "
                                  + std::to_string(c.kind) + " set " + std::to_string(c.set);
        // The stored year has to be in place before the build, because the engine compares it with
        // the year asked for when it picks the column set.
        window->myRVE->SetEnrollYear(c.stored);
        engine("DEMO01", "", "", "", "2024", c.kind, c.layout, 11);
        EXPECT_EQ(lastTitles(), QString(s.fields).toLower().toStdString()) << label;
        EXPECT_EQ(definedHeaders(), QString(s.headers).split(';')) << label;
        EXPECT_EQ(writtenSpec(), parsedSpec(s.spec)) << label;
        // Fields, headers and specification have been compared by now, since they do not depend on
        // the query's result. Only the two checks of the written document are skipped.
        if (c.kind == 4 || (c.kind == 1 && (c.layout == 22 || c.layout == 29)))
            continue;
        EXPECT_EQ(headerRow(), QStringList{"序号"} + QString(s.headers).split(';')) << label;
        EXPECT_FALSE(rowsByKey().isEmpty()) << label << " " << messagePaper().toStdString();
    }
    // Sets 1 and 2 narrow their key column for any key but 11.
    for (int kind : {0, 2}) {
        const Set& s = sets[kind == 0 ? 0 : 1];
        // Key 12 instead of 11 brings the key column from 160 down to 80 and leaves the counts as
        // they were. Kind 0 leads to set 1 and kind 2 to set 2.
        engine("DEMO01", "", "", "", "2024", kind, 51, 12);
        EXPECT_EQ(writtenSpec(), parsedSpec(s.specOtherKey)) << kind;
        EXPECT_EQ(writtenSpec()[0], "80/0/0/") << kind;
    }
}

// The first header by row key: sets 1 and 3 unit or sport, sets 2 and 4 their
// own list (none for other keys), sets 5 and 6 as listed, sets 7 to 16 the
// row-key table's label.
TEST_F(RegStats, HeaderListByRowKey)
{
    // Besides the known keys 11 to 18, the list holds 0, 19 and -2, which no key table names. They
    // show what an unknown key falls back to under each rule.
    const int keys[] = {11, 12, 13, 14, 15, 16, 17, 18, 0, 19, -2};
    // Any key missing from this map is expected to be labelled 参赛年龄 as well, so 0, 19 and -2
    // behave like 13.
    const std::map<int, QString> keyLabel = {{11, "注册单位"}, {12, "注册项目"}, {13, "参赛年龄"}, {14, "身份证年龄"},
                                             {15, "参赛年龄"}, {16, "参赛年龄"}, {17, "参赛年龄"}, {18, "参赛年龄"}};
    // Sets 2 and 4 have a complete header list for each of these keys. Keys 15, 17 and 18 are
    // missing as well as the unknown ones, and for them the definition must come out without
    // headers.
    const std::map<int, QString> ownList = {
        {11, "注册单位"}, {12, "注册项目"}, {13, "参赛年龄"}, {14, "身份证年龄"}, {16, "在读年级"}};
    struct Case {
        const char* rule;
        int layout;
        const char* stored;
        int kind;
    } cases[] = {
        {"unit-else-sport", 51, "", 0},  // set 1
        {"own", 51, "", 4},              // set 2
        {"unit-else-sport", 24, "", 1},  // set 3
        {"own", 24, "", 4},              // set 4
        {"listed", 38, "", 0},           // set 5
        {"listed", 38, "", 4},           // set 6
        {"label", 22, "", 0},            // set 7
        {"label", 22, "", 4},            // set 8
        {"label", 22, "2024", 0},        // set 9
        {"label", 29, "2024", 1},        // set 10
        {"label", 28, "2024", 2},        // set 11
        {"label", 23, "2024", 0},        // set 12
        {"label", 23, "2024", 1},        // set 13
        {"label", 23, "2024", 3},        // set 14
        {"label", 99, "2024", 0},        // set 15
        {"label", 99, "2024", 8},        // set 16
    };
    for (const Case& c : cases) {
        window->myRVE->SetEnrollYear(c.stored);
        // The build with key 11 supplies the reference. After that only the first header may
        // change with the key, so the inner loop replaces one entry and compares the whole list.
        engine("DEMO01", "", "", "", "2024", c.kind, c.layout, 11);
        const QStringList listed = definedHeaders();
        ASSERT_FALSE(listed.isEmpty()) << c.layout << "/" << c.kind;
        for (int key : keys) {
            const std::string label = std::string(c.rule) + " layout " + std::to_string(c.layout) + " kind "
                                      + std::to_string(c.kind) + " key " + std::to_string(key);
            engine("DEMO01", "", "", "", "2024", c.kind, c.layout, key);
            const std::string rule = c.rule;
            QStringList expected = listed;
            // Under "unit-else-sport" key 11 gives 注册单位 and any other key 注册项目, even 13 or 16.
            // Under "listed" no branch applies, and the headers must stay the same for every key.
            if (rule == "unit-else-sport")
                expected[0] = key == 11 ? "注册单位" : "注册项目";
            else if (rule == "own")
                expected = ownList.count(key) ? (expected[0] = ownList.at(key), expected) : QStringList();
            else if (rule == "label")
                expected[0] = keyLabel.count(key) ? keyLabel.at(key) : QString("参赛年龄");
            // An empty expectation stands for a key without a list. Checking the first column is
            // enough there: its header text must be empty.
            if (expected.isEmpty())
                EXPECT_EQ(window->myRVE->TableDefinition.Columns[0].HeaderText, "") << label;
            else
                EXPECT_EQ(definedHeaders(), expected) << label;
        }
    }
}

// Every row of the declareKind table, behind the unit, sport and host
// conditions in that order; the sub-title is the unit and sport with a blank each.
TEST_F(RegStats, ConditionsInOrderWithTheKindFragment)
{
    // The age limit is worked out by the database server from its own date: a server in 2026
    // compares fgl with 2004. The local clock that the fixture pins has no influence on it.
    const std::string kind4 = " and ( b.ftype=0 or  b.ftype=1  or ( a.ftype=3 and a.Have_BoneAge>0 and "
                              "fgl>convert(varchar(20),Year(getdate())-22) ) )";
    // The wider form of kind 1, which also takes in athletes of ftype 3, applies to layouts 22 and
    // 29. The cases below check that 28, 24 and 23 keep the plain " and b.ftype=1 ".
    const std::string kind1Wide = " and ( b.ftype=1  or ( a.ftype=3 and a.Have_BoneAge>0 and "
                                  "fgl>convert(varchar(20),Year(getdate())-22) ) )";
    struct Case {
        int kind;
        int layout;
        std::string fragment;
    } cases[] = {
        {0, 22, " and b.ftype=0 "},
        {1, 22, kind1Wide},
        {1, 29, kind1Wide},
        {1, 28, " and b.ftype=1 "},
        {1, 24, " and b.ftype=1 "},
        {1, 23, " and b.ftype=1 "},
        {2, 22, " and b.ftype in (0,1) and b.fOK=1 and b.OP_Flag=11 "},
        {3, 22, " and a.ftype=3 "},
        {4, 22, kind4},
        {4, 24, kind4},
        {8, 22, " and a.ftype=8 "},
        {9, 22, " and a.ftype=9 "},
        {10, 22, " and a.ftype>=3 "},
        {5, 22, ""},
        {6, 24, ""},
        {7, 22, ""},
        {11, 22, ""},
        {-1, 22, ""},
    };
    for (const Case& c : cases) {
        const std::string label = "kind " + std::to_string(c.kind) + " layout " + std::to_string(c.layout);
        // The extra condition is handed over with blanks on both sides. It must arrive trimmed and
        // with a single blank at each end, just like the engine's own unit and sport conditions;
        // the double blanks in the expected text are where two such conditions meet.
        engine("DEMO01", "示范县体育局", "游泳", "  and a.fSFJL=0   ", "2024", c.kind, c.layout, 11);
        EXPECT_EQ(whereTail().substr(0, whereTail().find(" group by")),
                  " and fDBDW='示范县体育局'  and fCSXM='游泳'  and a.fSFJL=0 " + c.fragment)
            << label;
        // The sub-title puts one blank after each part, the last one included. Unit and sport
        // therefore end in a blank, and a report without both has an empty sub-title.
        EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "示范县体育局 游泳 ") << label;
    }
    // Blanks only add nothing; without unit and sport there is no sub-title.
    engine("DEMO01", "", "", "   ", "2024", 0, 24, 11);
    EXPECT_EQ(whereTail().substr(0, whereTail().find(" group by")), " and b.ftype=0 ");
    EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "");
    EXPECT_EQ(window->myRVE->ReportTitle, "统计表");
    // The document title takes the sub-title, its blanks made file-name safe.
    engine("DEMO01", "示范县体育局", "", "", "2024", 0, 24, 11);
    // The sub-title "示范县体育局 " follows the title after an underscore, and its closing blank turns
    // into a second one. The sub-title in the table definition keeps the blank, as the next check
    // shows.
    EXPECT_EQ(window->myRVE->ReportTitle, "统计表_示范县体育局_");
    EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "示范县体育局 ");
}

// The row-key table, every row: key columns, grouping and ordering; the
// qualified layout orders units and sports by their qualified count.
TEST_F(RegStats, RowKeysGroupAndOrder)
{
    // The rank adds a level in hundreds and a year in tens. The year part is 90 at most, so a
    // higher level wins over any year of a lower one. 毕业 is tested before the numerals: 初三毕业 gets
    // 100+90=190, not 130.
    const std::string grade =
        "(case when rtrim(a.fBKDD) like '大学%' then 600 when rtrim(a.fBKDD) like '大专%' then 500 "
        "when rtrim(a.fBKDD) like '中专%' then 400 when rtrim(a.fBKDD) like '职高%' then 300 "
        "when rtrim(a.fBKDD) like '高%' then 200 when rtrim(a.fBKDD) like '初%' then 100 else 0 end"
        "+case when rtrim(a.fBKDD) like '%毕业%' then 90 when rtrim(a.fBKDD) like '%六%' then 60 "
        "when rtrim(a.fBKDD) like '%五%' then 50 when rtrim(a.fBKDD) like '%四%' then 40 "
        "when rtrim(a.fBKDD) like '%三%' then 30 when rtrim(a.fBKDD) like '%二%' then 20 "
        "when rtrim(a.fBKDD) like '%一%' then 10 else 0 end)";
    // Keys 15, 17 and 18 have two parts, and the second is selected as NJ. Keys 11 and 12 change
    // their order with layout 24, from the name to the qualified count; an unknown key groups by
    // a.fGL and sorts by the declared count.
    struct Case {
        int key;
        int layout;
        std::string columns;
        std::string tail;
    } cases[] = {
        {11, 99, "a.fDBDW as DW", " group by a.fDBDW order by a.fDBDW"},
        {11, 24, "a.fDBDW as DW", " group by a.fDBDW order by Have_Approve_OK desc"},
        {12, 99, "a.fCSXM as DW", " group by a.fCSXM order by a.fCSXM"},
        {12, 24, "a.fCSXM as DW", " group by a.fCSXM order by Have_Approve_OK desc"},
        {13, 24, "a.fGL as DW", " group by a.fGL order by a.fGL desc"},
        {14, 99, "Substring(a.IDCardNo,7,4) as DW",
         " group by Substring(a.IDCardNo,7,4) order by Substring(a.IDCardNo,7,4) desc"},
        {15, 99, "a.fXTXMC as DW,rtrim(a.fBKDD) as NJ", " group by a.fXTXMC,rtrim(a.fBKDD) order by a.fXTXMC,rtrim(a.fBKDD)"},
        {16, 99, "rtrim(a.fBKDD) as DW", " group by rtrim(a.fBKDD) order by " + grade + " desc"},
        {17, 99, "a.fDBDW as DW,rtrim(a.fBKDD) as NJ", " group by a.fDBDW,rtrim(a.fBKDD) order by a.fDBDW," + grade + " desc"},
        {18, 99, "a.fXTXMC as DW,a.fCSXM as NJ", " group by a.fXTXMC,a.fCSXM order by a.fXTXMC,a.fCSXM"},
        {0, 99, "a.fGL as DW", " group by a.fGL order by Have_Declared desc"},
        {19, 24, "a.fGL as DW", " group by a.fGL order by Have_Declared desc"},
        {-5, 99, "a.fGL as DW", " group by a.fGL order by Have_Declared desc"},
    };
    for (const Case& c : cases) {
        const std::string label = "key " + std::to_string(c.key) + " layout " + std::to_string(c.layout);
        engine("DEMO01", "", "", "", "2024", 0, c.layout, c.key);
        // The compared length is made up of 7 characters for "select ", the key columns and 22 for
        // ", count(*) as fEnroll ". The check thus covers the start of the query exactly and
        // ignores the count columns after it.
        EXPECT_EQ(lastSql().substr(0, 7 + c.columns.size() + 22), "select " + c.columns + ", count(*) as fEnroll ")
            << label;
        const std::string tail = whereTail();
        EXPECT_EQ(tail.substr(tail.find(" group by")), c.tail) << label;
        EXPECT_FALSE(rowsByKey().isEmpty()) << label << " " << messagePaper().toStdString();
    }

    // The orders as a reader sees them.
    auto column = [this](int c) {
        QStringList out;
        QTextTable* t = table();
        for (int r = 1; t && r < t->rows() - 1; ++r)
            out << cellText(t, r, c);
        return out;
    };
    // Equal neighbours are allowed, and a blank cell counts as 0. At least two values are
    // required, so a table with a single row cannot pass as sorted.
    auto descending = [](const QStringList& values) {
        for (int i = 1; i < values.size(); ++i)
            if (values[i - 1].toInt() < values[i].toInt())
                return false;
        return values.size() > 1;
    };
    // Column 2 is the first count after the running number and the key: the qualified athletes in
    // layout 24, the declared ones in layout 99. For key 14 the key column itself is the sorted
    // one.
    engine("DEMO01", "", "", "", "2024", 0, 24, 11);
    EXPECT_TRUE(descending(column(2))) << column(2).join(',').toStdString();
    engine("DEMO01", "", "", "", "2024", 0, 99, 0);
    EXPECT_TRUE(descending(column(2))) << column(2).join(',').toStdString();
    engine("DEMO01", "", "", "", "2024", 0, 24, 14);
    QStringList years = column(1);
    EXPECT_TRUE(descending(years)) << years.join(',').toStdString();
}

// The grade rank: level, then year, summed, the highest first; trailing
// blanks of the grade do not count.
TEST_F(RegStats, GradeRankOrdersGrades)
{
    // The ranks in this order are 50, 120, 210, 510, 0, 390, 190, 430, 620 and 230. Sorted
    // downwards they give the list expected below, from 大学二年级 with 620 to 其他, which matches no
    // pattern and gets 0. The blank after 初二 must not make it a grade of its own.
    const char* grades[] = {"五年级", "初二 ", "高一", "大专一年级", "其他", "职高毕业", "初三毕业", "中专三年级",
                            "大学二年级", "高三"};
    std::string sql = "insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, Status, fBKDD) values ";
    std::string declared = "insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK) values ";
    // Both statements are built in step, so each athlete has a declaration under the same id. The
    // comma goes before every row but the first.
    for (int i = 0; i < 10; ++i) {
        sql += std::string(i ? "," : "") + "('RS48', 'G" + std::to_string(i) + "', '学生', '男', '甲', '田径', 11, 4, '"
               + grades[i] + "')";
        declared += std::string(i ? "," : "") + "('RS48', 'G" + std::to_string(i) + "', '2024', 0, 11, 1, 1)";
    }
    runSql(sql + ";" + declared + ";");
    engine("RS48", "", "", "", "2024", 0, 99, 16);
    EXPECT_EQ(keyColumn(), (QStringList{"大学二年级", "大专一年级", "中专三年级", "职高毕业", "高三", "高一", "初三毕业",
                                        "初二", "五年级", "其他", "总计"}));
    engine("RS48", "", "", "", "2024", 0, 38, 17);
    // With key 17 the unit comes first and the grades are ranked within it. All ten athletes
    // belong to one unit, whose name is printed in the first row only; the merged rows below have
    // an empty key cell.
    EXPECT_EQ(keyColumn().mid(0, 3), (QStringList{"甲", "", ""}));
    EXPECT_EQ(cellText(table(), 1, 2), "大学二年级");
    EXPECT_EQ(cellText(table(), 10, 2), "其他");
}

// The counts of a small fixture over three units: family and shared columns,
// rates against the declared base (blank on a zero base), null flags counted
// by the "all but 0" columns, and the total row.
TEST_F(RegStats, CountsRatesAndTotalOfThreeUnits)
{
    // The rows cover the edges of the counting. R5 and R7 are not declared, R6 is of type 16, R8
    // has a declaration but no athlete, and R1 and R2 carry a null flag. For set 7 only R1 to R4
    // count as declared.
    runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, Status, fSFSWHJ, Have_Photo,"
           " Have_FingerPrint, Have_IDCard, Have_BoneAge, Have_Agreement1, fSFJL) values "
           "('RS47', 'R1', '甲一', '男', '甲', '田径', 11, 4, null, 1, 1, 1, 1, 1, 1),"
           "('RS47', 'R2', '甲二', '女', '甲', '田径', 12, 4, 0, 0, 1, 1, 1, null, 0),"
           "('RS47', 'R3', '甲三', '男', '甲', '游泳', 13, 2, 0, 1, 1, 1, 0, 0, 2),"
           "('RS47', 'R4', '乙一', '女', '乙', '游泳', 11, 4, 1, 1, 1, 1, 1, 1, 0),"
           "('RS47', 'R5', '乙二', '男', '乙', '游泳', 11, 0, 0, 1, 1, 1, 1, 1, 0),"
           "('RS47', 'R6', '乙三', '男', '乙', '游泳', 16, 4, 0, 1, 1, 1, 1, 1, 0),"
           "('RS47', 'R7', '丙一', '男', '丙', '田径', 11, 0, 0, 1, 1, 1, 1, 1, 0);"
           "insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK) values "
           "('RS47', 'R1', '2024', 0, 11, 1, 1), ('RS47', 'R2', '2024', 0, 11, 1, 0), ('RS47', 'R3', '2024', 0, 1, 1, 0),"
           "('RS47', 'R4', '2024', 0, 11, 1, 1), ('RS47', 'R5', '2024', 0, 0, 0, 0), ('RS47', 'R6', '2024', 0, 11, 1, 1),"
           "('RS47', 'R7', '2024', 0, 0, 0, 0), ('RS47', 'R8', '2024', 1, 11, 1, 1);");
    // Set 7: the year is not the stored one.
    engine("RS47", "", "", "", "2024", 0, 99, 11);
    const QMap<QString, QStringList> rows = rowsByKey();
    // Three units and the total make four rows. 丙 has its row although nobody there is declared,
    // and R8's declaration adds none.
    ASSERT_EQ(rows.size(), 4) << messagePaper().toStdString();
    // DW, 申报人数, 男子(%), 女子(%), 已审核数, 审核率%, 尚未审核, 审核合格, 审核未过, 相片, 指纹, 身份证, 参赛年龄,
    // 身份资料集全, 仅缺参赛年龄, 仅缺验证资料, 注册证, 注册协议, 学籍卡, 外地户籍, 交流人数
    EXPECT_EQ(rows["甲"].mid(0, 17), (QStringList{"甲", "3", "66.7", "33.3", "2", "66.7", "1", "1", "1", "2", "3", "3",
                                                  "2", "1", "1", "1", ""}));
    // The null agreement of R2 counts like a 1, and so does the null fSFSWHJ of R1, giving 2 and
    // 1. The last column comes to 3 from the values 1, 0 and 2 of the three athletes.
    EXPECT_EQ(rows["甲"].mid(17), (QStringList{"2", "", "1", "3"}));
    // Only R4 counts in 乙, so the women's share is 100.0 and the men's cell is blank, not "0.0".
    // R5 is undeclared and R6 belongs to the school group.
    EXPECT_EQ(rows["乙"].mid(0, 9), (QStringList{"乙", "1", "", "100.0", "1", "100.0", "", "1", ""}));
    EXPECT_EQ(rows["乙"][19], "1");
    // The declared base is 0 here, so no share can be worked out. The rates stay blank like the
    // counts, and the row keeps just its name.
    EXPECT_EQ(rows["丙"].mid(0, 9), (QStringList{"丙", "", "", "", "", "", "", "", ""}));
    // Rates in the total row are worked out from the summed counts and not from the units' rates:
    // 3 of 4 reviewed gives 75.0, and 2 men among 4 declared gives 50.0.
    EXPECT_EQ(rows["总计"].mid(0, 9), (QStringList{"总计", "4", "50.0", "50.0", "3", "75.0", "1", "2", "1"}));
    EXPECT_EQ(rows["总计"][19], "2");
    EXPECT_EQ(rows["总计"][20], "3");
    EXPECT_EQ(keyColumn(), (QStringList{"丙", "乙", "甲", "总计"}));

    // The school-group family counts type 16 only, by the athlete's own state.
    engine("RS47", "", "", "", "2024", 0, 51, 11);
    const QMap<QString, QStringList> school = rowsByKey();
    EXPECT_EQ(school["乙"].mid(0, 4), (QStringList{"乙", "1", "100.0", ""}));
    EXPECT_EQ(school["总计"].mid(0, 2), (QStringList{"总计", "1"}));
    EXPECT_TRUE(sqlHas("a.AthleteType=16 and"));
    EXPECT_FALSE(sqlHas("AthleteType in (11,12,13)"));
}

// Which material columns the query holds: blocks A and B only for the
// current year's declared layouts and kinds 0 and 1, block C else; the
// age-difference column only with layout 24.
TEST_F(RegStats, MaterialBlocksAndTheAgeDifference)
{
    const char* names[] = {"HaveIDs_BoneAges", "HaveIDs_NoBoneAges", "HaveBoneAges_NoIDs", "ToTake_Photos",
                           "ToTake_Fingers", "ToTake_IDCards", "ToTake_Residences", "ToTake_SchoolCards",
                           "ToTake_ResidenceCards", "HaveIDs_Attachs", "Have_NoBoneAges", "HaveNoIDs_NoAttachs",
                           "HaveNoIDs_NoBoneAges"};
    // Per block, the columns present (1) in the order of names.
    const std::map<char, std::string> present = {
        {'A', "1111111111110"}, {'B', "1101111110001"}, {'C', "1110000000000"}};
    struct Case {
        int layout;
        int kind;
        const char* stored;
        char block;
    } cases[] = {
        {22, 0, "2024", 'A'}, {23, 0, "2024", 'A'}, {28, 0, "2024", 'A'}, {29, 0, "2024", 'A'},
        {22, 1, "2024", 'B'}, {23, 1, "2024", 'B'}, {28, 1, "2024", 'B'}, {29, 1, "2024", 'B'},
        {22, 0, "2023", 'C'}, {23, 1, "", 'C'},     {22, 4, "2024", 'C'}, {24, 0, "2024", 'C'},
        {51, 0, "2024", 'C'}, {38, 1, "2024", 'C'}, {99, 0, "2024", 'C'},
    };
    for (const Case& c : cases) {
        window->myRVE->SetEnrollYear(c.stored);
        engine("DEMO01", "", "", "", "2024", c.kind, c.layout, 11);
        const std::string sql = lastSql();
        std::string found;
        // An alias counts as found only if a comma or " from" follows it directly, the second form
        // being for the last column of the select list. A longer alias that merely begins with the
        // same name is not mistaken for it.
        for (const char* name : names)
            found += sql.find(std::string(" as ") + name + ",") != std::string::npos
                             || sql.find(std::string(" as ") + name + " from") != std::string::npos
                         ? '1'
                         : '0';
        EXPECT_EQ(found, present.at(c.block)) << "layout " << c.layout << " kind " << c.kind << " stored " << c.stored;
        // The age-difference column depends on the layout alone, so it is checked in every case,
        // whichever block the query holds.
        EXPECT_EQ(sql.find(" as BoneAgeDiff") != std::string::npos, c.layout == 24) << c.layout;
    }
    // Block B's residence tests also ask for a registration after 2013.
    window->myRVE->SetEnrollYear("2024");
    engine("DEMO01", "", "", "", "2024", 1, 28, 11);
    EXPECT_TRUE(sqlHas("sum(case when a.Status>=2 and (a.Have_Residence_1=0 or "
                                                "a.Have_Residence_2=0) and left(a.fzcsj,4)>'2013' then 1 else 0 end) "
                                                "as ToTake_Residences"));
    // In block B the complete set means photo, fingerprint, identity card and bone age together,
    // for athletes whose Status is 2 or more.
    EXPECT_TRUE(sqlHas("sum(case when a.Status>=2 and a.Have_Photo>0 and a.Have_FingerPrint>0 "
                                                "and a.Have_IDCard>0 and a.Have_BoneAge>0 then 1 else 0 end) as "
                                                "HaveIDs_BoneAges"));
}

// The national registration counts while its date reaches the local month.
TEST_F(RegStats, NationalRegistrationAgainstTheLocalMonth)
{
    // In December 2026, N1 and N4 count: N2 ended the month before, and N3 has a later date but
    // only a blank as its number. Of the two, N1 alone has fSFSWHJ set, so the pair of columns
    // reads 2 and 1.
    runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, Status, fzjzch, fdwfz, fSFSWHJ)"
           " values ('RS49', 'N1', '甲', '男', '甲', '田径', 11, 4, 'GJ1', '2026-12-31', 1),"
           "('RS49', 'N2', '乙', '男', '甲', '田径', 11, 4, 'GJ2', '2026-11-30', 1),"
           "('RS49', 'N3', '丙', '男', '甲', '田径', 11, 4, ' ', '2027-05-01', 0),"
           "('RS49', 'N4', '丁', '男', '甲', '田径', 11, 4, 'GJ4', '2027-01-01', 0);"
           "insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK) values "
           "('RS49', 'N1', '2024', 0, 11, 1, 1), ('RS49', 'N2', '2024', 0, 11, 1, 1), ('RS49', 'N3', '2024', 0, 11, 1, 1),"
           "('RS49', 'N4', '2024', 0, 11, 1, 1);");
    // Set 4: ... 全国注册有效, 外籍全国注册, 参赛年龄异常.
    engine("RS49", "", "", "", "2024", 2, 24, 11);
    // The first seven characters of the date are compared with the local month, so a registration
    // stays good to the end of its month whatever its day.
    EXPECT_TRUE(sqlHas("left(a.fDWFZ,7)>='2026-12'"));
    const QStringList unit = rowsByKey()["甲"];
    EXPECT_EQ(unit.mid(17, 2), (QStringList{"2", "1"})) << unit.join(',').toStdString();
    // Moving the clock two weeks on, into January 2027, drops N1. N4 ends on the day before the
    // new date but in the same month, so it still counts; without fSFSWHJ it leaves the second
    // column blank.
    LocalClock::SetFixed(QDateTime(QDate(2027, 1, 2), QTime(8, 0)));
    engine("RS49", "", "", "", "2024", 2, 24, 11);
    EXPECT_EQ(rowsByKey()["甲"].mid(17, 2), (QStringList{"1", ""}));
}

// A year that is no plain number is never placed: no query, the message paper.
TEST_F(RegStats, YearThatIsNoNumberSendsNothing)
{
    // Blanks, signs, a decimal point and added SQL all have to be refused, not cut down to their
    // digits. The year becomes part of a table name, where quoting as a text literal cannot
    // protect the query.
    for (const char* year : {"", "abc", "2024 ", "2024;drop table x", "2024.5", "-1", "+2024", "20 24"}) {
        // An earlier report is placed in the window first, so the comparison also proves that the
        // message replaces the old content instead of being added to it.
        window->NewTextPaperPage("上一份报表", "正文");
        engine("DEMO01", "", "", "", year, 0, 24, 11);
        EXPECT_TRUE(sqlSent().empty()) << year;
        EXPECT_EQ(messagePaper(), "无法生成报表|系统中无此注册年度设置！") << year;
        EXPECT_TRUE(documentTables(document()).empty()) << year;
    }
    // A year without its declaration table is the table writer's failure.
    engine("DEMO01", "", "", "", "2019", 0, 24, 11);
    // 2019 passes as a number, so one query goes out and fails on the table that does not exist.
    // The text comes from the table writer and differs from the refusal of a malformed year.
    EXPECT_EQ(sqlSent().size(), 1u);
    EXPECT_TRUE(messagePaper().startsWith("获取数据失败! ")) << messagePaper().toStdString();
}

// Layout 38 names NJ: a one-part key selects it empty; a two-part key its own.
TEST_F(RegStats, SchoolAndGradeLayoutWithAOnePartKey)
{
    engine("DEMO01", "", "", "", "2024", 0, 38, 11);
    // The column set of layout 38 contains NJ whatever the key. A key that yields only DW
    // therefore needs an empty text under that name, or the field would be missing from the
    // result.
    EXPECT_TRUE(sqlStarts("select a.fDBDW as DW,'' as NJ, count(*) as fEnroll "));
    const QMap<QString, QStringList> rows = rowsByKey();
    ASSERT_TRUE(rows.contains("示范县体育局")) << messagePaper().toStdString();
    EXPECT_EQ(rows["示范县体育局"][1], "");
    engine("DEMO01", "", "", "", "2024", 0, 38, 15);
    EXPECT_TRUE(sqlStarts("select a.fXTXMC as DW,rtrim(a.fBKDD) as NJ, count(*) as fEnroll "));
    EXPECT_EQ(lastSql().find("'' as NJ"), std::string::npos);
    bool fifthGrade = false;
    // Looks for at least one row whose grade is 五年级 and whose school cell is filled, which proves
    // that both key parts reach their own columns. Column 2 is the grade, after the running number
    // and the school.
    for (int r = 1; r < table()->rows(); ++r)
        fifthGrade |= cellText(table(), r, 2) == "五年级" && !cellText(table(), r, 1).trimmed().isEmpty();
    EXPECT_TRUE(fifthGrade);
}

// The stored year decides current and past sets; never stored is never current.
TEST_F(RegStats, StoredYearCouplesTheSets)
{
    // The second header tells the two families apart: "申报人数" in set 7 for a past year, "可申报\r人数"
    // in set 9 for the current one. The same call is repeated, and only the stored year changes
    // between the first two builds.
    ASSERT_EQ(window->myRVE->EnrollYearText, "");
    engine("DEMO01", "", "", "", "2024", 0, 22, 11);
    EXPECT_EQ(definedHeaders().value(1), "申报人数");  // set 7
    window->myRVE->SetEnrollYear("2024");
    engine("DEMO01", "", "", "", "2024", 0, 22, 11);
    EXPECT_EQ(definedHeaders().value(1), "可申报\r人数");  // set 9
    engine("DEMO01", "", "", "", "2023", 0, 22, 11);
    EXPECT_EQ(definedHeaders().value(1), "申报人数");
    // A declared front end stores the organisation's current year for later reports.
    window->myRVE->SetEnrollYear("1999");
    // The front end is asked for 2023 but stores 2024, the organisation's current year, over the
    // 1999 set before. Its own table is thus that of a past year, and the engine call for 2024
    // after it is treated as current.
    window->BuildDeclaredStatsByUnit("DEMO01", 0, "2023", "", "", "");
    EXPECT_EQ(window->myRVE->EnrollYearText, "2024");
    EXPECT_EQ(definedHeaders().value(1), "申报人数");
    engine("DEMO01", "", "", "", "2024", 0, 28, 11);
    EXPECT_EQ(definedHeaders().value(1), "可申报\r人数");
}

using RegStatsFrontEnd = void (TReportForm::*)(const QString&, int, const QString&, const QString&, const QString&,
                                              const QString&);

// Pairs a front end with the layout and row key that it is expected to hand to the engine. The
// tests call through the member pointer and use the two numbers only to work out what the query
// should look like.
struct RegStatsFrontEndRow {
    const char* name;
    RegStatsFrontEnd build;
    int layout;
    int rowKey;
};

// The order is relied on elsewhere: the rows of the title table and the builder numbers of the
// condition cases are positions in this array. Even positions are the unit tables with key 11, odd
// ones the sport tables with key 12.
const RegStatsFrontEndRow kRegStatsFrontEnds[] = {
    {"DeclaredByUnit", &TReportForm::BuildDeclaredStatsByUnit, 22, 11},
    {"DeclaredBySport", &TReportForm::BuildDeclaredStatsBySport, 22, 12},
    {"QualifiedByUnit", &TReportForm::BuildQualifiedStatsByUnit, 24, 11},
    {"QualifiedBySport", &TReportForm::BuildQualifiedStatsBySport, 24, 12},
    {"SchoolByUnit", &TReportForm::BuildSchoolQualifiedStatsByUnit, 51, 11},
    {"SchoolBySport", &TReportForm::BuildSchoolQualifiedStatsBySport, 51, 12},
};

// The eighteen titles as stored, after the year and the organisation name;
// kinds other than 0 and 1 are the annual registration.
TEST_F(RegStats, FrontEndTitlesByKind)
{
    // One row for each front end in the order of kRegStatsFrontEnds, and one column each for kind
    // 0, kind 1 and any other kind. The texts are compared letter by letter.
    const char* titles[6][3] = {
        {"青少年运动员首次注册申报统计表（单位统计）", "青少年运动员年度确申报统计表（单位统计）",
         "青少年运动员年度注册申报统计表（单位统计）"},
        {"青少年运动员首次注册申报统计表（项目统计）", "青少年运动员年度确认申报统计表（项目统计）",
         "青少年运动员年度注册申报统计表（项目统计）"},
        {"青少年运动员首次注册合格统计表（单位统计）", "青少年运动员年度确合格统计表（单位统计）",
         "青少年运动员年度注册合格统计表（单位统计）"},
        {"青少年运动员首次注册合格统计表（项目统计）", "青少年运动员年度确认合格统计表（项目统计）",
         "青少年运动员年度注册合格统计表（项目统计）"},
        {"学校组运动员首次注册合格统计表（参赛单位统计）", "学校组运动员年度确合格统计表（参赛单位统计）",
         "学校组运动员年度注册合格统计表（参赛单位统计）"},
        {"学校组运动员首次注册合格统计表（项目统计）", "学校组运动员年度确认合格统计表（项目统计）",
         "学校组运动员年度注册合格统计表（项目统计）"},
    };
    for (int b = 0; b < 6; ++b) {
        const RegStatsFrontEndRow& f = kRegStatsFrontEnds[b];
        for (int kind : {0, 1, -1, 2, 3}) {
            const int column = kind == 0 ? 0 : kind == 1 ? 1 : 2;
            server().clearRequests();
            (window.get()->*f.build)("DEMO01", kind, "2024", "", "", "");
            const std::string label = std::string(f.name) + " kind " + std::to_string(kind);
            EXPECT_EQ(window->myRVE->TableDefinition.Title, QString("2024年度示范市体育局") + titles[b][column]) << label;
            // The engine's kind: 0, 1, else 4 (its fragment ends the conditions).
            const std::string tail = whereTail();
            // The engine's fragment closes the conditions, so the end of the text shows which kind
            // the front end passed on. Kind 1 ends in the wide form for layout 22 only; kinds -1,
            // 2 and 3 all arrive as the engine's kind 4.
            const std::string ending = kind == 0 ? " and b.ftype=0 "
                                       : kind == 1 && f.layout == 22
                                           ? "Year(getdate())-22) ) )"
                                       : kind == 1 ? " and b.ftype=1 "
                                                   : " and ( b.ftype=0 or  b.ftype=1  or ( a.ftype=3 and "
                                                     "a.Have_BoneAge>0 and fgl>convert(varchar(20),Year(getdate())-22) ) )";
            const std::string conditions = tail.substr(0, tail.find(" group by"));
            // Cuts off the last part in the length of the expected ending. The minimum keeps the
            // start position from running below zero when the conditions are shorter, so such a
            // case fails as a normal comparison.
            EXPECT_EQ(conditions.substr(conditions.size() - std::min(conditions.size(), ending.size())), ending) << label;
            EXPECT_TRUE(tail.find(" group by " + std::string(f.rowKey == 11 ? "a.fDBDW" : "a.fCSXM")) != std::string::npos)
                << label;
        }
    }
}

// The condition text: the host's first, then the kind, the athlete type and
// unit and sport in the variant's order; the engine adds its own unit and
// sport conditions before it and its kind fragment after it.
TEST_F(RegStats, FrontEndConditionOrder)
{
    // The building blocks carry their leading " and" and no closing blank. The two declaration
    // texts stop before the value of ftype, which each case adds as "=0", "=1" or " in (0,1)".
    const std::string declared = " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype";
    const std::string qualified = " and b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype";
    const std::string youth = " and a.AthleteType in (11,12,13)";
    const std::string school = " and a.AthleteType=16";
    const std::string unit = " and a.fDBDW='示范县体育局'";
    const std::string sport = " and a.fCSXM='游泳'";
    // The unit tables place the unit before the sport, the sport tables the sport before the unit.
    // The school tables, 4 and 5, test the athlete's own Status and fType instead of the
    // declaration.
    struct Case {
        int builder;
        int kind;
        std::string variant;
    } cases[] = {
        {0, 0, declared + "=0" + youth + unit + sport},
        {0, 1, declared + "=1" + youth + unit + sport},
        {0, -1, declared + " in (0,1)" + youth + unit + sport},
        {1, 0, youth + sport + unit},
        {1, 1, youth + sport + unit},
        {1, 5, youth + sport + unit},
        {2, 0, qualified + "=0" + youth + unit + sport},
        {2, 1, qualified + "=1" + youth + unit + sport},
        {2, -1, qualified + " in (0,1)" + youth + unit + sport},
        {3, 0, qualified + "=0" + youth + sport + unit},
        {3, 1, qualified + "=1" + youth + sport + unit},
        {3, 2, qualified + " in (0,1)" + youth + sport + unit},
        {4, 0, " and (a.Status=4 and a.fType=0)" + school + unit + sport},
        {4, 1, " and (a.Status=4 and a.fType=1)" + school + unit + sport},
        {4, -1, " and ((a.Status=4 and a.fType=0) or a.ftype=1)" + school + unit + sport},
        {5, 0, " and (a.Status=4 and a.fType=0)" + school + sport + unit},
        {5, 1, " and (a.Status=4 and a.fType=1)" + school + sport + unit},
        {5, -1, " and ((a.Status=4 and a.fType=0) or a.ftype=1)" + school + sport + unit},
    };
    for (const Case& c : cases) {
        const RegStatsFrontEndRow& f = kRegStatsFrontEnds[c.builder];
        const std::string label = std::string(f.name) + " kind " + std::to_string(c.kind);
        server().clearRequests();
        (window.get()->*f.build)("DEMO01", c.kind, "2024", "示范县体育局", "游泳", " and fDBDW<>'自由人'");
        // Unit and sport appear twice: first in the engine's own conditions without a prefix, then
        // in the front end's text with "a.". Between them stands the host's condition. Only the
        // beginning is compared, because the engine's kind fragment follows the closing blank.
        const std::string prefix = " and fDBDW='示范县体育局'  and fCSXM='游泳'  and fDBDW<>'自由人'" + c.variant + " ";
        EXPECT_EQ(whereTail().substr(0, prefix.size()), prefix) << label;
    }
    // Without the host's condition the free athletes' unit has its row.
    window->BuildQualifiedStatsByUnit("DEMO01", 0, "2024", "", "", "");
    // Run with and without the host's condition, the same table gains and loses the row 自由人. The
    // front end does not leave these athletes out by itself; the caller has to ask for it.
    EXPECT_TRUE(rowsByKey().contains("自由人"));
    window->BuildQualifiedStatsByUnit("DEMO01", 0, "2024", "", "", " and fDBDW<>'自由人'");
    EXPECT_FALSE(rowsByKey().contains("自由人"));
    EXPECT_TRUE(rowsByKey().contains("示范县体育局")) << rowsByKey().keys().join(",").toStdString();
}

// The year: the qualified builders resolve it; the declared ones ask for the
// current year first, store it, and take or check theirs after it.
TEST_F(RegStats, FrontEndYears)
{
    // "-1" is read as the year before the current one and gives 2023. "-21", "0", "1999", an empty
    // text and letters all fall back to 2024. 2021 is taken as a year but has no row, so it stops
    // with the message.
    struct Case {
        const char* yearText;
        const char* year;  // "" stops
        const char* message;
    } cases[] = {
        {"2024", "2024", ""}, {"2023", "2023", ""}, {"2022", "2022", ""}, {"-1", "2023", ""}, {"", "2024", ""},
        {"0", "2024", ""},    {"abc", "2024", ""},  {"1999", "2024", ""}, {"-21", "2024", ""},
        {"2021", "", "系统中无此注册年度设置！"},
    };
    for (int b : {0, 2}) {
        const RegStatsFrontEndRow& f = kRegStatsFrontEnds[b];
        for (const Case& c : cases) {
            const std::string label = std::string(f.name) + " '" + c.yearText + "'";
            // The stored year is cleared before each build, so the value found afterwards can only
            // come from that build. This is how the last check tells the declared builder, which
            // stores 2024, from the qualified one, which stores nothing.
            window->myRVE->SetEnrollYear("");
            server().clearRequests();
            (window.get()->*f.build)("DEMO01", 0, c.yearText, "", "", "");
            if (*c.year) {
                EXPECT_TRUE(window->myRVE->TableDefinition.Title.startsWith(QString(c.year) + "年度示范市体育局")) << label;
                EXPECT_TRUE(sqlHas(std::string(" from tbAthlete_Declared_") + c.year + " b ")) << label;
            } else {
                EXPECT_EQ(messagePaper(), QString("无法生成报表|") + c.message) << label;
            }
            // Only the declared builders store the current year, also for a given or failing year.
            EXPECT_EQ(window->myRVE->EnrollYearText, b == 0 ? "2024" : "") << label;
        }
    }
    // A given earlier year of the declared builder is a past year's table.
    window->BuildDeclaredStatsBySport("DEMO01", 0, "2023", "", "", "");
    // 2023 is compared with the 2024 that this very call has stored, so the table takes the past
    // year's columns. The call for 2024 right after it gets the current ones.
    EXPECT_EQ(definedHeaders().value(0), "注册项目");
    EXPECT_EQ(definedHeaders().value(1), "申报人数");
    window->BuildDeclaredStatsBySport("DEMO01", 0, "2024", "", "", "");
    EXPECT_EQ(definedHeaders().value(1), "可申报\r人数");

    // Every year disabled: the declared builder stops although 2022 exists;
    // the qualified one builds its table.
    runSql("update Info_EnrollPara set Enabled = 0 where OrgID = 'DEMO01';"
           "create table tbAthlete_Declared_2022 as select OrgID, fGLID, '2022' as EnrollYear, ftype, OP_Flag, fDeclared,"
           " fOK from tbAthlete_Declared_2023;");
    window->myRVE->SetEnrollYear("");
    server().clearRequests();
    // The declared builder asks for the current year first and stops there when none is enabled,
    // even though a valid year was given. Nothing is stored, and no declaration table is queried.
    window->BuildDeclaredStatsByUnit("DEMO01", 0, "2022", "", "", "");
    EXPECT_EQ(messagePaper(), "无法生成报表|系统中尚未设置注册年度！");
    EXPECT_FALSE(sqlHas("tbAthlete_Declared_"));
    EXPECT_EQ(window->myRVE->EnrollYearText, "");
    // A given year only needs its row, which may be disabled. With an empty year, as in the call
    // after this one, the qualified builder needs an enabled year too and ends in the same
    // message.
    window->BuildQualifiedStatsByUnit("DEMO01", 0, "2022", "", "", "");
    EXPECT_EQ(window->myRVE->TableDefinition.Title, "2022年度示范市体育局青少年运动员首次注册合格统计表（单位统计）");
    EXPECT_TRUE(rowsByKey().contains("总计")) << messagePaper().toStdString();
    window->BuildQualifiedStatsBySport("DEMO01", 0, "", "", "", "");
    EXPECT_EQ(messagePaper(), "无法生成报表|系统中尚未设置注册年度！");
}

// Unit and sport are literals: a quote and a comment mark stay inside them.
TEST_F(RegStats, UnitAndSportWithQuoteAndCommentStayLiterals)
{
    runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, Status) values "
           "('DEMO01', 'Q00001', '单引', '男', '示范''--县', '游''--泳', 11, 4);"
           "insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK) values "
           "('DEMO01', 'Q00001', '2024', 1, 11, 1, 1);");
    server().clearRequests();
    window->BuildQualifiedStatsByUnit("DEMO01", 1, "2024", "示范'--县", "游'--泳", "");
    // The values must be quoted in both places where they enter the query, in the engine's
    // conditions and in the front end's. An unquoted one would end the literal at the apostrophe
    // and turn the rest of the line into a comment.
    EXPECT_TRUE(sqlHas(" and fDBDW='示范''--县'  and fCSXM='游''--泳' "));
    EXPECT_TRUE(sqlHas(" and a.fDBDW='示范''--县' and a.fCSXM='游''--泳' "));
    const QMap<QString, QStringList> rows = rowsByKey();
    ASSERT_TRUE(rows.contains("示范'--县")) << messagePaper().toStdString();
    EXPECT_EQ(rows["示范'--县"][1], "1");
    // One unit row and the total. The filters matched the odd name exactly and let in no other
    // unit.
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "示范'--县 游'--泳 ");
    // The organisation id too.
    server().clearRequests();
    // The doubled quotes must be found in every query that the build sends, the lookups before the
    // table included. The organisation id then stays one value instead of adding a condition that
    // is true for all rows.
    window->BuildQualifiedStatsByUnit("DEMO01' or '1'='1", 1, "2024", "", "", "");
    for (const std::string& sql : sqlSent())
        EXPECT_NE(sql.find("'DEMO01'' or ''1''=''1'"), std::string::npos) << sql;
}

// A unit name with a path in it still gives a file inside the report folder.
TEST_F(RegStats, UnitNameWithAPathExportsInsideTheFolder)
{
    // The temporary folder is removed with everything in it when the test ends. Setting it as the
    // work folder gives the exported file a known place to compare with.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    window->myRVE->WorkFolder = folder.path();
    window->BuildQualifiedStatsBySport("DEMO01", 0, "2024", "a/../b", "", "");
    EXPECT_EQ(window->myRVE->TableDefinition.Subtitle, "a/../b ");
    window->myRVE->ExportPdfFile();
    // Nothing is checked about the file unless the export has ended with this status, since the
    // path would have no meaning otherwise.
    ASSERT_EQ(window->myRVE->ExportStatus, 9);
    const QFileInfo file(window->myRVE->ResultFilePath);
    // The sub-title "a/../b " becomes part of the document title, from which the file name is
    // made. If its slashes were kept, the directory part of the path would no longer equal the
    // work folder.
    EXPECT_EQ(file.absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(file.fileName().startsWith("2024年度示范市体育局青少年运动员首次注册合格统计表（项目统计）_a")) << file.fileName().toStdString();
    EXPECT_TRUE(file.exists());
}
