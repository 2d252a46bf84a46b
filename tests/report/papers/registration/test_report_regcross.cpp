// The qualified and the declaration cross tables of youth-athlete
// registration, built in a report window against the stand-in.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "ReportColumnDefinition.h"

#include <QMap>

// An organisation of the tests' own, its 2024 registration year and its
// athletes, declarations and game entries as each test adds them.
class RegCross : public ReportWindowTest {
protected:
    // The base set-up goes first, since the lines after it use the window and the database. The
    // organisation row supplies the name in every expected title, as in "2024年度交叉市体育局…", and the
    // enabled 2024 row makes that year the only one the builders accept. A call for 2023 ends in
    // the message paper for this reason.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        runSql("insert into Info_Org (OrgID, OrgName, NonLocal_Title) values ('RC47', '交叉市体育局', '');"
               "insert into Info_EnrollPara (EnrollYear, EndBirthYear, Enabled, OrgID) values "
               "('2024', '2016', 1, 'RC47');");
        window->SetUserIdentity("RC47", "U1", "S1", "F1");
    }

    // Gives the text as a complete SQL literal, outer quotes included and inner ones doubled, so
    // the inserts add no quotes of their own: O'Neil--队 is stored through 'O''Neil--队'. Units with
    // a quote in their name reach the table unchanged this way.
    static std::string q(const std::string& text)
    {
        return TInterfaceFunc::QuotedSql(QString::fromStdString(text)).toStdString();
    }
    // An athlete of the organisation.
    void athlete(const std::string& id, const std::string& unit, const std::string& sport, const std::string& sex,
                 int fType = 0, const std::string& fzch = "", const std::string& fzcsj = "",
                 const std::string& fTJSJ = "")
    {
        // The id doubles as the athlete's name. AthleteType is fixed at 11, inside the (11,12,13)
        // filter of both tables. With the default arguments the registration number and both dates
        // stay empty, so such an athlete fails the register kinds that ask for a non-blank fzch.
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, fType, fzch, fzcsj, "
               "fTJSJ) values ('RC47', " + q(id) + ", " + q(id) + ", " + q(sex) + ", " + q(unit) + ", " + q(sport)
               + ", 11, " + std::to_string(fType) + ", " + q(fzch) + ", " + q(fzcsj) + ", " + q(fTJSJ) + ");");
    }
    // Its 2024 declaration: opFlag 11 reviewed (fOK 0 failed), 1 waiting.
    void declare(const std::string& id, int ftype, int opFlag, int fOK)
    {
        // The ftype written here belongs to the declaration and is what the "b.ftype" conditions
        // test; the athlete's own fType is a separate column. The id is placed between plain
        // quotes without q(), so ids passed in must hold no apostrophe.
        runSql("insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK) "
               "values ('RC47', '" + id + "', '2024', " + std::to_string(ftype) + ", " + std::to_string(opFlag)
               + ", 1, " + std::to_string(fOK) + ");");
    }
    // Writes both halves under one id because the queries join the declaration to the athlete on
    // OrgID and fGLID. A declaration alone would have no unit or sport, and an athlete alone gets
    // no column in the declared tables. The athlete's own fType stays 0 whatever ftype is passed.
    void declared(const std::string& id, const std::string& unit, const std::string& sport, int ftype, int opFlag,
                  int fOK, const std::string& sex = "男")
    {
        athlete(id, unit, sport, sex);
        declare(id, ftype, opFlag, fOK);
    }
    void entered(const std::string& org, const std::string& id, const std::string& year)
    {
        // The EntryID is the id followed by the year, such as "Q52024", so one athlete can be
        // entered in several years without a repeated entry id. Kind 2 matches on OrgID,
        // EnrollYear and AthleteID.
        runSql("insert into Entry_Game_Event_Athletes (OrgID, GameID, SportID, EventID, EntryID, AthleteID, "
               "EnrollYear) values ('" + org + "', 4790, 'RC', 'E1', '" + id + year + "', '" + id + "', '" + year
               + "');");
    }
    // One passed first registration in 田径 for each of n units "单位01" on,
    // and one of the free athletes.
    void declareUnits(int n)
    {
        // The number is padded to two digits so that name order is also number order: 单位02 comes
        // before 单位10. The test of the column limit relies on it, because the units left without a
        // column must be those with the highest numbers.
        for (int i = 1; i <= n; ++i) {
            const std::string unit = QStringLiteral("单位%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
            declared("U" + std::to_string(i), unit, "田径", 0, 11, 1);
        }
        declared("FREE1", "自由人", "田径", 0, 11, 1);
    }

    std::vector<std::string> qualified(int kind, const QString& year = "2024", const QString& unit = "",
                                       const QString& sport = "", const QString& extra = "")
    {
        // The request log is emptied before the build, so the returned list holds this build's
        // queries alone. Tests read it from the end: the last entry is the statistics query and
        // the one before it the unit list. Leftovers of an earlier case would also upset the
        // checks that no grouped query was sent.
        server().clearRequests();
        window->BuildQualifiedCountStats("RC47", kind, year, unit, sport, extra);
        return sqlSent();
    }
    std::vector<std::string> declaration(int kind, const QString& year = "2024", const QString& unit = "",
                                         const QString& sport = "", const QString& extra = "")
    {
        // Clears and returns the log in the same way as qualified(), so tests can switch between
        // the two builders and treat the result alike.
        server().clearRequests();
        window->BuildDeclareApproveStats("RC47", kind, year, unit, sport, extra);
        return sqlSent();
    }

    QTextDocument* doc() { return window->myRVE->rve->document(); }
    // A null result means that the document holds no table, which several tests assert directly.
    // The other readers check for null before they use it.
    QTextTable* table()
    {
        const auto tables = documentTables(doc());
        return tables.empty() ? nullptr : tables.front();
    }
    // The header row as written, a cell's lines joined by "\r".
    QStringList headers()
    {
        // A line break inside a cell is stored in the document as the Unicode line separator.
        // Turning it back into "\r" lets the result be compared with the column titles, which are
        // written with "\r". Without a table the loop does not start and the list is empty.
        QStringList out;
        QTextTable* t = table();
        for (int c = 0; t && c < t->columns(); ++c)
            out << cellText(t, 0, c).replace(QChar::LineSeparator, '\r');
        return out;
    }
    // The body rows keyed by their header text; a cell's lines joined by "/".
    std::vector<QMap<QString, QString>> rows()
    {
        // Reading starts after the header rows, and each cell is stored under its column's title,
        // so tests do not depend on column positions. A three-line cell holding 8, (2) and 11
        // comes out as "8/(2)/11". Trimming turns a cell of blanks into "", the form expected for
        // a count of 0.
        std::vector<QMap<QString, QString>> out;
        QTextTable* t = table();
        if (!t)
            return out;
        const QStringList heads = headers();
        for (int r = t->format().headerRowCount(); r < t->rows(); ++r) {
            QMap<QString, QString> cells;
            for (int c = 0; c < t->columns(); ++c)
                cells[heads.value(c)] =
                    cellText(t, r, c).replace(QChar::LineSeparator, '/').replace('\r', '/').trimmed();
            out.push_back(cells);
        }
        return out;
    }
    QMap<QString, QString> rowOf(const QString& key, const QString& keyHeader)
    {
        // The first matching row wins. If none matches, the test is marked failed but goes on with
        // an empty map, so the following comparisons see empty texts instead of stopping the run.
        for (const auto& row : rows())
            if (row.value(keyHeader) == key)
                return row;
        ADD_FAILURE() << "no row " << key.toStdString();
        return {};
    }
    QStringList writtenSpec()
    {
        QStringList out;
        // Reads the column definitions left in the window after a build, not the drawn table.
        // Passing them through regCrossSpec gives the same form as parsedSpec, so the two lists
        // can be compared entry by entry.
        const TTableDefinition& d = window->myRVE->TableDefinition;
        for (int c = 0; c < d.ColumnCount; ++c)
            out << regCrossSpec(d.Columns[c].Width, d.Columns[c].Align, d.Columns[c].Merge, d.Columns[c].Subtotal,
                                d.Columns[c].SplitLines);
        return out;
    }
    // The expected specification goes through the program's own parser for data tables. A test can
    // therefore state "60/C" without knowing which number stands for an alignment, and letters in
    // another order would still compare equal if they parse to the same fields.
    static QStringList parsedSpec(const QString& spec)
    {
        QStringList out;
        for (const QString& entry : spec.split(';')) {
            const TSpecEntry e = ParseColumnSpecEntry(entry, TSpecParser::DataTable);
            out << regCrossSpec(e.Width, e.Align, e.Merge, e.Subtotal, e.SplitLines);
        }
        return out;
    }
    // Width, alignment and the letters K, T and "/" of a column.
    static QString regCrossSpec(int width, int align, bool key, bool summed, bool lines)
    {
        // Only the properties that matter to these tables go into the text. A key column of width
        // 80 and alignment 1 gives "80/1/K"; a summed one of width 60 and alignment 1 gives
        // "60/1/T".
        return QStringLiteral("%1/%2/%3%4%5").arg(QString::number(width), QString::number(align), key ? "K" : "",
                                                 summed ? "T" : "", lines ? "/" : "");
    }
    // Paragraphs outside the table, without the blanks the writer adds.
    QStringList paragraphs()
    {
        QStringList out;
        for (const QString& p : documentParagraphs(doc()))
            out << p.trimmed();
        return out;
    }
    bool anySqlNames(const std::vector<std::string>& sql, const std::string& part)
    {
        // A plain, case-sensitive text search over all queries of one build. It mostly serves to
        // prove absence, for instance that no declaration table was named.
        for (const std::string& s : sql)
            if (s.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// Both key titles carry the "\r" that headers() restores, and rows() files the sport names under
// exactly these texts. The notes below are compared with whole trimmed paragraphs, so a partial
// match is not enough.
static const QString kQualifiedKey = QStringLiteral("注册项目\r合格人数");
static const QString kDeclareKey = QStringLiteral("项目\r人数");
static const QString kCapNote = QStringLiteral("注：单位超过30个，仅列出前30个单位，其余单位只计入总计。");
static const QString kDeclareNote =
    QStringLiteral("注：第一个数字为审核合格人数，中间圆括号()内数字为审核不合格人数，第三个数字为申报人数");
static const QString kAthleteNote = QStringLiteral("注：第一个数字总人数，圆括号()内数字为女子人数");

// The kinds of the qualified table: title, condition, and who counts. Only
// reviewed and passed declarations count; kind 2 only athletes entered in
// the organisation's games of the year.
TEST_F(RegCross, QualifiedKindsTakeTheirTitleConditionAndAthletes)
{
    // Q1, Q6 and Q7 pass as first registrations, Q2 and Q5 as confirmations. Kind 0 thus gives 2
    // for 甲队, 1 for 乙队 and 3 in total; kind 1 gives 2. Both types together give 4, 1 and 5. Q3 and
    // Q4 must not appear in any of them.
    declared("Q1", "甲队", "田径", 0, 11, 1);
    declared("Q2", "甲队", "田径", 1, 11, 1);
    declared("Q3", "甲队", "田径", 0, 11, 0);  // failed
    declared("Q4", "甲队", "田径", 0, 1, 1);   // waiting
    declared("Q5", "甲队", "田径", 1, 11, 1);
    declared("Q6", "甲队", "田径", 0, 11, 1);
    declared("Q7", "乙队", "田径", 0, 11, 1);
    // Of the three entries only the first counts for kind 2. Q6 is entered for 2023 and Q7 under
    // another organisation, so the expected total is 1 although five athletes passed.
    entered("RC47", "Q5", "2024");
    entered("RC47", "Q6", "2023");
    entered("RC99", "Q7", "2024");

    const std::string passed = " and b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0";
    const std::string entries =
        " and a.fGlid in (select distinct AthleteID from Entry_Game_Event_Athletes where OrgID='RC47' and "
        "EnrollYear='2024')";
    // "first" is the count expected under 甲队 and "second" the one under 乙队, although 乙队 stands
    // further left in the table. Kinds -1, 3 and 5 share one title and condition, which shows the
    // common fallback for other kinds.
    struct Case {
        int kind;
        const char* title;
        std::string condition;
        const char* total;
        const char* first;
        const char* second;
    } cases[] = {
        {0, "2024年度交叉市体育局青少年运动员首次注册合格人数统计表", passed + " and b.ftype=0", "3", "2", "1"},
        {1, "2024年度交叉市体育局青少年运动员年度确认合格人数统计表", passed + " and b.ftype=1", "2", "2", ""},
        {2, "2024年度交叉市体育局青少年运动员年度报名参赛人数统计表", passed + " and b.ftype in (0,1)" + entries, "1",
         "1", ""},
        {-1, "2024年度交叉市体育局青少年运动员年度注册合格人数统计表", passed + " and b.ftype in (0,1)", "5", "4",
         "1"},
        {3, "2024年度交叉市体育局青少年运动员年度注册合格人数统计表", passed + " and b.ftype in (0,1)", "5", "4", "1"},
        {5, "2024年度交叉市体育局青少年运动员年度注册合格人数统计表", passed + " and b.ftype in (0,1)", "5", "4", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto sql = qualified(c.kind);
        ASSERT_FALSE(sql.empty());
        // The search text begins with the athlete-type filter and ends with the grouping. A match
        // therefore proves that the kind's condition stands between them complete, in this order
        // and with nothing added.
        EXPECT_NE(sql.back().find(" and a.AthleteType in (11,12,13)" + c.condition + " group by a.fCSXM"),
                  std::string::npos)
            << sql.back();
        EXPECT_EQ(paragraphs().value(0), QString::fromUtf8(c.title));
        // Both units keep their column even in kinds where 乙队 counts nobody, because the unit list
        // is drawn from the declarations of either type and not from the kind's own condition.
        EXPECT_EQ(headers(), QStringList({"序号", kQualifiedKey, "乙队", "甲队", "总计"}));
        const auto row = rowOf("田径", kQualifiedKey);
        EXPECT_EQ(row.value("总计"), c.total);
        EXPECT_EQ(row.value("甲队"), c.first);  // a count of 0 is blank
        EXPECT_EQ(row.value("乙队"), c.second);
    }

    // Nobody entered in the year's games: no rows, the table writer says so.
    runSql("delete from Entry_Game_Event_Athletes where OrgID='RC47'");
    // Both units are still declared, so the build passes the unit check and its query simply finds
    // no rows. That is why the text is the table writer's, not the message paper with "无法生成报表".
    qualified(2);
    EXPECT_EQ(table(), nullptr);
    EXPECT_TRUE(paragraphs().join('|').contains("无查询数据!")) << paragraphs().join('|').toStdString();
}

// The unit list and the statistics query as sent, with the host's
// condition first and a unit and sport holding "'" and "--" as literals.
TEST_F(RegCross, QualifiedQueriesQuoteEveryValue)
{
    // S1 alone has both the odd unit and the odd sport. S2 shares the sport but not the unit, and
    // S3 neither, so the filters must bring the count down to 1.
    declared("S1", "O'Neil--队", "跳'水--", 0, 11, 1);
    declared("S2", "甲队", "跳'水--", 0, 11, 1);
    declared("S3", "甲队", "田径", 0, 11, 1);
    const auto sql = qualified(0, "2024", "O'Neil--队", "跳'水--", " and isnull(h.Type,0)=0");
    ASSERT_GE(sql.size(), 4u);
    // The unit list asks for OP_Flag>=1, so a unit whose declarations are still waiting is listed
    // too. It carries neither the kind nor the given unit and sport; the free athletes are left
    // out by name.
    EXPECT_EQ(sql[sql.size() - 2],
              "select distinct a.fDBDW as fUnitName from tbAthlete_Declared_2024 b left outer join tbAthlete_Info a "
              "on a.OrgID=b.OrgID and a.fGLID=b.fGLID and b.EnrollYear='2024' where a.OrgID='RC47' and "
              "b.OP_Flag>=1 and b.fDeclared=1 and b.ftype in (0,1) and a.AthleteType in (11,12,13) and "
              "a.fDBDW<>'自由人' order by a.fDBDW");
    // The unit table is joined from the left, so a unit without a row there has a null type, and
    // isnull(h.Type,0)=0 keeps it. Each listed unit becomes one summed case expression, numbered
    // in the order of the unit list; the count over all rows feeds the total column.
    EXPECT_EQ(sql.back(),
              "select a.fCSXM as DW,count(*) as fEnroll,"
              "sum(case when a.fDBDW='O''Neil--队' then 1 else 0 end) as SumField1,"
              "sum(case when a.fDBDW='甲队' then 1 else 0 end) as SumField2"
              " from tbAthlete_Declared_2024 b left outer join (tbAthlete_Info a left outer join Info_Unit h on "
              "a.OrgID=h.OrgID and a.fDBDW=h.fUnitName) on a.OrgID=b.OrgID and a.fGLID=b.fGLID and "
              "b.EnrollYear='2024' where a.OrgID='RC47' and a.AthleteType in (11,12,13) and isnull(h.Type,0)=0"
              " and b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0 and b.ftype=0"
              " and a.fDBDW='O''Neil--队' and a.fCSXM='跳''水--' group by a.fCSXM order by a.fCSXM");
    // Every listed unit keeps its column; only the given unit counts.
    EXPECT_EQ(documentParagraphs(doc()).value(1), "单位：O'Neil--队  项目：跳'水--  ");
    const auto body = rows();
    // One sport and the total row remain. The column 甲队 is there but blank, since S2 is removed by
    // the unit filter rather than by the choice of columns.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].value(kQualifiedKey), "跳'水--");
    EXPECT_EQ(body[0].value("O'Neil--队"), "1");
    EXPECT_EQ(body[0].value("甲队"), "");
    EXPECT_EQ(body[0].value("总计"), "1");
    EXPECT_EQ(body[1].value(kQualifiedKey), "总计");

    // Only a sport: the sub-title names it alone.
    qualified(0, "2024", "", "田径");
    // The raw paragraph is compared here because the blanks around the sub-title are part of the
    // expected text; paragraphs() would trim them away.
    EXPECT_EQ(documentParagraphs(doc()).value(1), "  项目：田径  ");
}

// 15 units, 16 units, and more units than columns: the first 30 in name
// order get a column, the rest and the free athletes count in the total,
// and a note says so. The declaration table lists the free athletes too.
TEST_F(RegCross, UnitColumnsFollowTheUnitCountUpToThirty)
{
    // In the declaration cases the free athletes take a column of their own: 14 units give 15
    // columns and 15 give 16. With 30 units they would be the 31st, so they are cut and the note
    // appears. The key column widens from 80 to 100 once there are more than 15 unit columns.
    struct Case {
        bool qualifiedTable;
        int units;
        int columns;
        const char* keySpec;
        bool cut;
    } cases[] = {
        {true, 15, 15, "80KC", false},  {true, 16, 16, "100KC", false}, {true, 31, 30, "100KC", true},
        {false, 14, 15, "80KC", false}, {false, 15, 16, "100KC", false}, {false, 30, 30, "100KC", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + (c.qualifiedTable ? " qualified" : " declaration"));
        // Each case reuses the ids U1, U2 and so on, so the rows of the previous case have to go
        // first. Otherwise the counts would add up across cases.
        runSql("delete from tbAthlete_Info where OrgID='RC47'; delete from tbAthlete_Declared_2024 where OrgID='RC47'");
        declareUnits(c.units);
        const auto sql = c.qualifiedTable ? qualified(0) : declaration(0);
        ASSERT_FALSE(sql.empty());

        QStringList wantHeaders{"序号", c.qualifiedTable ? kQualifiedKey : kDeclareKey};
        QString spec = QString::fromUtf8(c.keySpec);
        // An index beyond the number of units can only occur in the declaration table, where the
        // last column belongs to 自由人. With 14 units that is column 15. The specification grows by
        // one entry per column at the same time.
        for (int i = 1; i <= c.columns; ++i) {
            wantHeaders << (i > c.units ? QStringLiteral("自由人")
                                        : QStringLiteral("单位%1").arg(i, 2, 10, QLatin1Char('0')));
            spec += c.qualifiedTable ? ";60TC" : ";60/C";
            EXPECT_NE(sql.back().find("as SumField" + std::to_string(i)), std::string::npos);
        }
        // No field beyond the last column may be in the query. For 31 units this means that
        // SumField31 is absent, so the limit holds in the query and not just in the printed table.
        EXPECT_EQ(sql.back().find("as SumField" + std::to_string(c.columns + 1)), std::string::npos);
        wantHeaders << "总计";
        spec += c.qualifiedTable ? ";80TC" : ";80/C";
        EXPECT_EQ(headers(), wantHeaders);
        EXPECT_EQ(writtenSpec(), parsedSpec(spec));

        // One free athlete comes on top of one athlete per unit. With 31 units the total must read
        // 32 although only 30 columns are shown, which proves that units without a column still
        // count. The declaration table writes the same as "31/(0)/31" for 30 units.
        const int everyone = c.units + 1;
        const QString keyHeader = c.qualifiedTable ? kQualifiedKey : kDeclareKey;
        const auto total = rowOf(c.qualifiedTable ? "总计" : "合计", keyHeader);
        const QString n = QString::number(everyone);
        EXPECT_EQ(total.value("总计"), c.qualifiedTable ? n : n + "/(0)/" + n);
        EXPECT_EQ(total.value("单位01"), c.qualifiedTable ? "1" : "1/(0)/1");
        const QStringList paras = paragraphs();
        EXPECT_EQ(paras.contains(kCapNote), c.cut) << paras.join('|').toStdString();
        if (!c.qualifiedTable) {
            EXPECT_TRUE(paras.contains(kDeclareNote)) << paras.join('|').toStdString();
        }
    }
}

// A ";" in a unit's name would end its title early and shift every later
// count under its neighbour's title, in both tables.
TEST_F(RegCross, AUnitWithASemicolonKeepsItsOwnColumn)
{
    // The title shows the full-width "；" while the query must compare with the stored name and its
    // plain ";". With one athlete in the first unit and two in the second, a shift by one column
    // would show up as swapped counts.
    declared("A1", "一中;二队", "田径", 0, 11, 1);
    declared("A2", "三中", "田径", 0, 11, 1);
    declared("A3", "三中", "田径", 0, 11, 1);
    for (const bool qualifiedTable : {true, false}) {
        SCOPED_TRACE(qualifiedTable ? "qualified" : "declaration");
        const auto sql = qualifiedTable ? qualified(0) : declaration(0);
        ASSERT_FALSE(sql.empty());
        const QString keyHeader = qualifiedTable ? kQualifiedKey : kDeclareKey;
        EXPECT_EQ(headers(), (QStringList{"序号", keyHeader, "一中；二队", "三中", "总计"}));
        const auto total = rowOf(qualifiedTable ? "总计" : "合计", keyHeader);
        EXPECT_EQ(total.value("一中；二队"), qualifiedTable ? "1" : "1/(0)/1");
        EXPECT_EQ(total.value("三中"), qualifiedTable ? "2" : "2/(0)/2");
        EXPECT_NE(sql.back().find("='一中;二队'"), std::string::npos) << sql.back();
    }
}

// Declaration mode: passed/(failed)/declared per unit and sport, a blank
// where a unit has no declaration, the row "合计" last.
TEST_F(RegCross, DeclarationCellsCountPassedFailedAndDeclared)
{
    // The lambda holds the counter by reference, so every call goes on numbering where the last
    // one stopped. The ids D1, D2 and so on stay distinct over all groups.
    int n = 0;
    auto many = [&](int count, const std::string& unit, const std::string& sport, int ftype, int opFlag, int fOK) {
        for (int i = 0; i < count; ++i)
            declared("D" + std::to_string(++n), unit, sport, ftype, opFlag, fOK);
    };
    // For 甲队 this makes 5+3=8 passed, 2 failed and 1 waiting, 11 declared in all: "8/(2)/11". The
    // waiting one has fOK 1 and still does not count as passed; the waiting free athlete has fOK 0
    // and does not count as failed, hence "0/(0)/1".
    many(5, "甲队", "田径", 0, 11, 1);
    many(3, "甲队", "田径", 1, 11, 1);
    many(2, "甲队", "田径", 0, 11, 0);
    many(1, "甲队", "田径", 1, 1, 1);
    many(1, "乙队", "游泳", 0, 11, 1);
    many(1, "自由人", "游泳", 0, 1, 0);
    athlete("D99", "丙队", "游泳", "男");  // not declared: no column

    declaration(-1);
    EXPECT_EQ(paragraphs().value(0), "2024年度交叉市体育局青少年运动员年度注册申报及审核统计表");
    EXPECT_EQ(headers(), QStringList({"序号", kDeclareKey, "乙队", "甲队", "自由人", "总计"}));
    // No column is marked as summed. The cells are three-part texts, and the row "合计" comes from
    // the query itself through its union, not from the table writer.
    EXPECT_EQ(writtenSpec(), parsedSpec("80KC;60/C;60/C;60/C;80/C"));
    const auto body = rows();
    ASSERT_EQ(body.size(), 3u);
    const QStringList keys{body[0].value(kDeclareKey), body[1].value(kDeclareKey), body[2].value(kDeclareKey)};
    EXPECT_EQ(keys, QStringList({"游泳", "田径", "合计"}));
    EXPECT_EQ(body[1].value("甲队"), "8/(2)/11");
    EXPECT_EQ(body[1].value("乙队"), "");
    EXPECT_EQ(body[1].value("总计"), "8/(2)/11");
    EXPECT_EQ(body[0].value("甲队"), "");
    EXPECT_EQ(body[0].value("自由人"), "0/(0)/1");
    EXPECT_EQ(body[0].value("总计"), "1/(0)/2");
    EXPECT_EQ(body[2].value("甲队"), "8/(2)/11");
    EXPECT_EQ(body[2].value("乙队"), "1/(0)/1");
    // The grand total adds the two sport rows part by part: 1+8 passed, 0+2 failed, 2+11 declared.
    EXPECT_EQ(body[2].value("总计"), "9/(2)/13");
    EXPECT_TRUE(paragraphs().contains(kDeclareNote));
    EXPECT_FALSE(paragraphs().contains(kCapNote));

    // Each kind: its title, its condition, the declarations it counts; the
    // kinds no caller passes count as annual registration.
    const std::string declaredRow = " and b.OP_Flag>=1 and b.fDeclared=1";
    // First registrations alone give 5+1=6 passed, 2 failed and 5+2+1+1=9 declared. Confirmations
    // give 3 passed, none failed and 4 declared. The two add up to the 9, 2 and 13 of the annual
    // kinds.
    struct Case {
        int kind;
        const char* title;
        std::string condition;
        const char* total;
    } cases[] = {
        {0, "青少年运动员首次注册申报及审核统计表", declaredRow + " and b.ftype=0", "6/(2)/9"},
        {1, "青少年运动员年度确认申报及审核统计表", declaredRow + " and b.ftype=1", "3/(0)/4"},
        {-1, "青少年运动员年度注册申报及审核统计表", declaredRow + " and b.ftype in (0,1)", "9/(2)/13"},
        {2, "青少年运动员年度注册申报及审核统计表", declaredRow + " and b.ftype in (0,1)", "9/(2)/13"},
        {5, "青少年运动员年度注册申报及审核统计表", declaredRow + " and b.ftype in (0,1)", "9/(2)/13"},
        {6, "青少年运动员年度注册申报及审核统计表", declaredRow + " and b.ftype in (0,1)", "9/(2)/13"},
        {7, "青少年运动员年度注册申报及审核统计表", declaredRow + " and b.ftype in (0,1)", "9/(2)/13"},
        {10, "青少年运动员年度注册申报及审核统计表", declaredRow + " and b.ftype in (0,1)", "9/(2)/13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The extra condition excludes nobody in this fixture. It is passed to show where the
        // host's text lands: after the athlete types and before the declaration and kind
        // conditions.
        const auto sql = declaration(c.kind, "2024", "", "", " and a.fXB<>'X'");
        ASSERT_FALSE(sql.empty());
        EXPECT_EQ(paragraphs().value(0), "2024年度交叉市体育局" + QString::fromUtf8(c.title));
        const std::string where = " where a.OrgID='RC47' and a.AthleteType in (11,12,13) and a.fXB<>'X'" + c.condition;
        // The same conditions must appear in both halves of the union. The first half is grouped
        // by sport; the second has no grouping and forms the one total row. Its mode value of 1
        // sorts it to the end.
        EXPECT_NE(sql.back().find(where + " group by a.fCSXM union select 1 as mode,'合计' as DW,"), std::string::npos)
            << sql.back();
        EXPECT_NE(sql.back().find(where + " order by mode,DW"), std::string::npos) << sql.back();
        EXPECT_EQ(rowOf("合计", kDeclareKey).value("总计"), c.total);
    }
}

// Nothing matches while units are listed: the one row "合计", blank.
TEST_F(RegCross, DeclarationWithoutMatchesKeepsTheBlankTotalRow)
{
    // The unit list ignores the sport, so 甲队 still gets its column. The second half of the union
    // aggregates without grouping and so returns one row even when nothing matches; the blank
    // total row comes from there.
    declared("E1", "甲队", "田径", 0, 11, 1);
    declaration(0, "2024", "", "游泳");
    const auto body = rows();
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].value(kDeclareKey), "合计");
    EXPECT_EQ(body[0].value("甲队"), "");
    EXPECT_EQ(body[0].value("总计"), "");
}

// Athlete mode: the register by state and year test; a sport row's unit
// cell is the head count, the total column and row add the women.
TEST_F(RegCross, AthleteModeCountsTheRegisterWithTheWomen)
{
    // Kind 4 finds R1, R3 and the ten B athletes in 甲队: 12, of whom 1+1+3=5 are women. R8 and R9
    // have no unit column but count in the total, which gives 14 and 6. R2 fails on its blank
    // number and R4 on its year.
    athlete("R1", "甲队", "田径", "女", 3, "Z1", "2023-01-01");
    athlete("R2", "甲队", "田径", "男", 3, " ", "2023-01-01");  // no registration number
    athlete("R3", "甲队", "田径", "女", 0, "Z3", "2024-05-01");
    athlete("R4", "甲队", "田径", "男", 1, "Z4", "2025-01-01");  // registered after the year
    athlete("R5", "甲队", "田径", "女", 8, "", "", "2022-01-01");
    // Kind 8 tests fTJSJ instead of fzcsj. R6 has a registration date in 2020 but a 2025 date in
    // fTJSJ, so it is left out and R5 alone counts.
    athlete("R6", "甲队", "田径", "男", 8, "Z6", "2020-01-01", "2025-02-02");
    athlete("R7", "甲队", "游泳", "女", 9, "Z7", "2020-01-01");
    athlete("R8", "示范区体育局", "田径", "男", 0, "Z8", "2024");
    athlete("R9", "", "田径", "女", 0, "Z9", "2024");
    for (int i = 0; i < 10; ++i)
        athlete("B" + std::to_string(i), "甲队", "田径", i < 3 ? "女" : "男", 1, "ZB", "2024-02-01");

    // Only the first four characters of the date are compared, as text. "2024-05-01" and a bare
    // "2024" both pass, "2025-01-01" does not.
    const std::string year = "<='2024'";
    // unitCell and totalCell belong to the sport row, unitTotal and grandTotal to the row "合计".
    // Only the first of them is a bare number; the other three carry the women in brackets.
    struct Case {
        int kind;
        const char* title;
        std::string condition;
        const char* sport;
        const char* unitCell;
        const char* totalCell;
        const char* unitTotal;
        const char* grandTotal;
    } cases[] = {
        {3, "青少年运动员注册过期人数统计表", "a.ftype=3 and ltrim(rtrim(a.fzch))<>'' and left(a.fzcsj,4)" + year,
         "田径", "1", "1/(1)", "1/(1)", "1/(1)"},
        {4, "青少年运动员既有注册登记人数统计表",
         "a.ftype in (0,1,3) and ltrim(rtrim(a.fzch))<>'' and left(a.fzcsj,4)" + year, "田径", "12", "14/(6)",
         "12/(5)", "14/(6)"},
        {8, "青少年运动员备案人数统计表", "a.ftype=8 and left(a.fTJSJ,4)" + year, "田径", "1", "1/(1)", "1/(1)",
         "1/(1)"},
        {9, "青少年运动员退役人数统计表", "a.ftype=9 and ltrim(rtrim(a.fzch))<>'' and left(a.fzcsj,4)" + year,
         "游泳", "1", "1/(1)", "1/(1)", "1/(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto sql = declaration(c.kind, "2024", "", "", " and a.fXM<>''");
        ASSERT_GE(sql.size(), 2u);
        // Units ending in 体育局 and empty names get no column.
        EXPECT_EQ(sql[sql.size() - 2],
                  "select distinct a.fDBDW as fUnitName from tbAthlete_Info a where a.OrgID='RC47' and "
                  "a.AthleteType in (11,12,13) and a.fDBDW not like '%体育局' and ltrim(rtrim(a.fDBDW))<>'' "
                  "order by a.fDBDW");
        EXPECT_NE(sql.back().find(" from tbAthlete_Info a where a.OrgID='RC47' and a.AthleteType in (11,12,13) and "
                                  "a.fXM<>'' and " + c.condition + " group by a.fCSXM union "),
                  std::string::npos)
            << sql.back();
        // The register kinds read the athletes alone. Neither the unit list nor the statistics
        // query may touch a year's declaration table.
        EXPECT_FALSE(anySqlNames(sql, "tbAthlete_Declared_"));
        EXPECT_EQ(paragraphs().value(0), "2024年度交叉市体育局" + QString::fromUtf8(c.title));
        EXPECT_EQ(headers(), QStringList({"序号", kDeclareKey, "甲队", "总计"}));
        const auto row = rowOf(QString::fromUtf8(c.sport), kDeclareKey);
        EXPECT_EQ(row.value("甲队"), c.unitCell);
        EXPECT_EQ(row.value("总计"), c.totalCell);
        const auto total = rowOf("合计", kDeclareKey);
        EXPECT_EQ(total.value("甲队"), c.unitTotal);
        EXPECT_EQ(total.value("总计"), c.grandTotal);
        EXPECT_TRUE(paragraphs().contains(kAthleteNote));
    }
}

// What stops either table: the message paper, and no table query.
TEST_F(RegCross, StopsWithTheMessagePaper)
{
    // setup runs before the build and creates the obstacle; an empty text leaves the fixture as it
    // is. An empty year asks for the organisation's enabled year, which is how the altered
    // Info_EnrollPara rows come into play.
    struct Case {
        const char* what;
        bool qualifiedTable;
        int kind;
        const char* setup;
        const char* year;
        const char* message;
    } cases[] = {
        {"no declared unit", true, 0, "", "2024", "系统中无注册单位设置！"},
        {"no declared unit", false, 0, "", "2024", "系统中无注册单位设置！"},
        {"only free athletes", true, 0, "insert into tbAthlete_Info (OrgID, fGlid, fDBDW, fCSXM, AthleteType) values "
                                        "('RC47', 'F1', '自由人', '田径', 11); insert into tbAthlete_Declared_2024 "
                                        "(OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK) values "
                                        "('RC47', 'F1', '2024', 0, 11, 1, 1);",
         "2024", "系统中无注册单位设置！"},
        {"athletes only in 体育局 units", false, 4,
         "insert into tbAthlete_Info (OrgID, fGlid, fDBDW, fCSXM, AthleteType, fType, fzch, fzcsj) values "
         "('RC47', 'G1', '某区体育局', '田径', 11, 0, 'Z', '2024');",
         "2024", "系统中无注册单位设置！"},
        {"a year without its row", true, 0, "", "2023", "系统中无此注册年度设置！"},
        {"a year without its row", false, 4, "", "2023", "系统中无此注册年度设置！"},
        {"no enabled year", true, 0, "update Info_EnrollPara set Enabled=0 where OrgID='RC47';", "",
         "系统中尚未设置注册年度！"},
        // The stored year completes a table name only when it is a number.
        {"a stored year that is no number", true, 0,
         "update Info_EnrollPara set EnrollYear='2024 b;--' where OrgID='RC47';", "", "系统中无此注册年度设置！"},
        {"a stored year that is no number", false, 0,
         "update Info_EnrollPara set EnrollYear='2024 b;--' where OrgID='RC47';", "", "系统中无此注册年度设置！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runSql(c.setup);
        const auto sql = c.qualifiedTable ? qualified(c.kind, c.year) : declaration(c.kind, c.year);
        EXPECT_EQ(paragraphs().mid(0, 2), QStringList({"无法生成报表", QString::fromUtf8(c.message)}));
        EXPECT_EQ(table(), nullptr);
        // Only the statistics query groups, so the absence of " group by " shows that the build
        // stopped before it. The unit list may have been sent.
        EXPECT_FALSE(anySqlNames(sql, " group by ")) << sql.back();
        // Finding that no unit is declared takes a look into the declaration table, so that
        // message is exempt. The year messages must come before the table's name is used in any
        // query.
        if (std::string(c.message) != "系统中无注册单位设置！") {
            EXPECT_FALSE(anySqlNames(sql, "tbAthlete_Declared_"));
        }
        // Puts the starting state back for the next case. The year row is deleted and inserted
        // anew because some cases have disabled it or changed its year.
        runSql("delete from tbAthlete_Info where OrgID='RC47'; delete from tbAthlete_Declared_2024 where "
               "OrgID='RC47'; delete from Info_EnrollPara where OrgID='RC47'; insert into Info_EnrollPara "
               "(EnrollYear, EndBirthYear, Enabled, OrgID) values ('2024', '2016', 1, 'RC47');");
    }
}
