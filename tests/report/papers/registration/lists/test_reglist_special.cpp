// The special athlete lists against the stand-in: the kinds' conditions by
// the phase of the current registration year on the computer's date, their
// titles, layouts and groups in the written list, the unit and sport rules,
// the size guard and the refusals.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "LocalClock.h"

#include <QDate>
#include <QTextDocument>

#include <string>
#include <vector>

// The test organisation RGRS: current year 2024 (declaration from 03-01,
// review from 03-15 to 08-15), four athletes of two units and two sports.
class RegSpecialList : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // The date falls between the review start of 03-15 and the review end of 08-15, so a test
        // that does not call setToday runs in the ordinary declaration phase.
        LocalClock::SetFixed(QDateTime(QDate(2024, 4, 1), QTime(10, 0)));
        // The disabled 2025 row is the newest and the enabled 2023 row is older, so the current
        // year comes out as 2024 only if the look-up both skips disabled years and takes the
        // highest one left.
        runSql("insert into Info_Org (OrgID, OrgName, OrgSystemName) values ('RGRS', '特殊名单测试局', '测试');"
               "insert into Info_EnrollPara (EnrollYear, Enabled, SBStartDate, SPStartDate, SPEndDate, OrgID) values"
               " ('2024', 1, '2024-03-01', '2024-03-15', '2024-08-15', 'RGRS'),"
               " ('2023', 1, '2023-03-01', '2023-03-15', '2023-08-15', 'RGRS'),"
               " ('2025', 0, '2025-03-01', '2025-03-15', '2025-08-15', 'RGRS');");
        // RS01 has every property; RS02 non-local only, without national
        // registration values at all; RS03 expired national registration;
        // RS04 non-local with an empty national number.
        runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM, fXB, fDBDW, fCSXM, AthleteType, Status, fType,"
               " fSFSWHJ, fSFYXD, fSFJL, fYDBDW, ScoreType, fXYJFDW, Have_BoneAge, fyxqx, fGL, IDCardNo, fZJZCH,"
               " fDWFZ) values"
               " ('RGRS', 'RS01', '甲一', '男', '一队', '田径', 11, 2, 0, 1, 1, 1, '三队', 3, '四队', 1,"
               "  '2014.05.01-2024.05.01', '2008', '110101200901010011', 'N001', '2099-12-31'),"
               " ('RGRS', 'RS02', '乙二', '女', '一队', '游泳', 11, 2, 0, 1, 0, 0, '', 0, '', 0,"
               "  '2020.01.01-2030.01.01', '2009', '110101200901010022', null, null),"
               " ('RGRS', 'RS03', '丙三', '男', '二队', '田径', 12, 2, 0, 0, 1, 0, '', 0, '', 1,"
               "  '20240301', '无', '110101200901010033', 'N003', '2020-01-01'),"
               " ('RGRS', 'RS04', '丁四', '女', '二队', '游泳', 13, 2, 0, 1, 0, 0, '', 0, '', 1,"
               "  null, '成人', '110101200906230050', '', '2099-01-01');"
               "insert into tbAthlete_Declared_2024 (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK)"
               " select OrgID, fGlid, '2024', 0, 1, 1, 0 from tbAthlete_Info where OrgID = 'RGRS';"
               "insert into tbAthlete_ProcessLog (OrgID, fGLID, FuncID, EnrollYear, Remark) values"
               " ('RGRS', 'RS01', 54, '2024', '参赛年龄导入'), ('RGRS', 'RS03', 54, '2023', '批量导入'),"
               " ('RGRS', 'RS04', 53, '2024', '导入');");
        // Tests address the recorded statements by position, so nothing sent before this point may
        // remain in the record.
        server().clearRequests();
    }
    void TearDown() override
    {
        // The fixed time is set through static functions and would outlive this fixture, so it is
        // given back here for whatever test runs next.
        LocalClock::UseRealClock();
        ReportWindowTest::TearDown();
    }

    void setToday(int year, int month, int day) { LocalClock::SetFixed(QDateTime(QDate(year, month, day), QTime(9, 0))); }

    // Drops blank paragraphs at the end only; a blank one between two texts stays and would fail
    // an exact comparison. An empty document gives an empty list, which is why callers check for
    // that before they read lines[0].
    QStringList paragraphs() const
    {
        QStringList lines = documentParagraphs(window->myRVE->rve->document());
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // The names of each written table, read under the header "姓名".
    std::vector<QStringList> listedNames() const
    {
        // Each table gives one entry, so the outer list shows how the rows were split into groups.
        // A table without the name header still adds an empty entry, because nameColumn stays -1
        // and the row loop does not run; it therefore shows up as a mismatch instead of vanishing.
        std::vector<QStringList> out;
        for (QTextTable* table : documentTables(window->myRVE->rve->document())) {
            int nameColumn = -1;
            for (int c = 0; c < table->columns(); ++c)
                if (cellText(table, 0, c) == "姓名")
                    nameColumn = c;
            QStringList names;
            for (int r = 1; r < table->rows() && nameColumn >= 0; ++r)
                names.append(cellText(table, r, nameColumn));
            out.push_back(names);
        }
        return out;
    }
    // Reads the first table only, so a layout that differed in a later group would not be noticed
    // here. Without a table the result is an empty string.
    QString headerRow() const
    {
        const auto tables = documentTables(window->myRVE->rve->document());
        if (tables.empty())
            return {};
        QStringList cells;
        for (int c = 0; c < tables[0]->columns(); ++c)
            cells.append(cellText(tables[0], 0, c));
        return cells.join(';');
    }
    // The expected count statement, compared character by character. The doubled blank before
    // "where" and the blank after the type list belong to it. The organisation id is inserted as
    // given, so an id holding a quote would have to be passed with the quote already doubled.
    std::string countSql(const std::string& filter, int year = 2024, const std::string& org = "RGRS") const
    {
        return " select Count(*) as Counts  from tbAthlete_Info a left outer join tbAthlete_Declared_"
               + std::to_string(year) + " b on a.OrgID=b.OrgID and a.fGLID=b.fGLID left outer join tbAthlete_IDCard c "
               "on a.fGLID=c.fGlid  where a.OrgID='" + org + "' and a.AthleteType in (11,12,13) " + filter;
    }
    // The server's month, as the organisation look-up reads it.
    static std::string serverMonth() { return QDate::currentDate().toString("yyyy-MM").toStdString(); }
};

namespace RegSpecialTexts {
// The seeded declarations have OP_Flag 1 and fOK 0, so they meet the submitted condition below but
// not this one. Tests of the closed phase therefore compare the statement and not the listed
// names.
const std::string approved = " and b.OP_Flag=11 and b.fDeclared=1 and fOK<>0";
const std::string submitted = " and b.OP_Flag>=1 and b.fDeclared=1";
const std::string registered = " and a.Status>=0";
// Kind 0 needs a status of at least 2, while kinds 1 and 3 pass with any status. The outer
// brackets keep the "or" from loosening the conditions joined before it.
const std::string waiting = " and (( a.fType=0 and a.Status>=2 ) or a.fType in (1,3) )";
// The two blanks at the end and the lower-case ftype are part of the text: the phase test searches
// for this exact string and cuts it off the filter.
const std::string selector4 = " and a.ftype in (0,1,6)  ";
// Compares the first seven characters, year and month, as text, so a validity ending within the
// given month still counts. For example '2099-12-31' is cut to '2099-12'. Null and blank values
// fail the first two conditions.
std::string validNational(const std::string& month)
{
    return "rtrim(isnull(a.fZJZCH,''))<>'' and rtrim(isnull(a.fDWFZ,''))<>'' and left(isnull(a.fDWFZ,''),7)>='" + month
           + "'";
}
// The exact opposite of validNational, with each condition negated and joined by "or". It brings
// no brackets of its own, so a caller that puts "and" before it has to add them, as kind 9 does.
std::string missingNational(const std::string& month)
{
    return "rtrim(isnull(a.fZJZCH,''))='' or rtrim(isnull(a.fDWFZ,''))='' or left(isnull(a.fDWFZ,''),7)<'" + month
           + "'";
}
// The subject atoms of each kind in the year 2024.
std::string subject(int kind, const std::string& month)
{
    // Kinds that share a subject here, such as 1 and 7 or 11 and 13, differ only in the phase
    // conditions that the tests append. Organisation and year are fixed in the texts of kinds 5
    // and 14, so those hold for RGRS in 2024 only.
    switch (kind) {
    case 1:
    case 7:
        return " and a.fSFSWHJ>0";
    case 2:
        return " and a.fSFYXD>0";
    case 3:
        return " and a.fSFJL>0";
    case 4:
        return " and a.ScoreType>0";
    // The year is the four characters after the first hyphen, or the first four if there is none.
    // RS01's '2014.05.01-2024.05.01' gives 2024 and RS03's '20240301' gives 2024, so both are
    // listed. RS02 gives 2030 and is left out, and RS04's null fails the first condition.
    case 5:
        return " and rtrim(isnull(a.fyxqx,''))<>'' and (case when charindex('-',a.fyxqx)>0 then "
               "substring(a.fyxqx,charindex('-',a.fyxqx)+1,4) else left(a.fyxqx,4) end)<='2024'";
    // The birth year is cut from characters 7 to 10 of the identity number. RS01's
    // '110101200901010011' gives 2009 against the stored 2008 and is listed; RS02 has 2009 on both
    // sides and is not. RS03 and RS04 hold the two words excluded by name. The blank at the end
    // stays, so two blanks stand before the phase conditions.
    case 6:
        return " and rtrim(isnull(a.fGl,''))<>'' and a.fGl<>'无'  and a.fGl<>'成人'  and "
               "left(isnull(a.fGl,'1900'),4)<>right(left(isnull(IDCardNo,'00000000000'),10),4) ";
    case 8:
        return " and " + validNational(month);
    // The brackets are needed: without them the "or" would also admit local athletes who lack a
    // national registration.
    case 9:
        return " and a.fSFSWHJ>0 and (" + missingNational(month) + ")";
    case 10:
        return " and a.fSFSWHJ>0 and (" + validNational(month) + ")";
    case 11:
    case 13:
        return " and a.Have_BoneAge>0 and a.fSFSWHJ>0";
    case 12:
        return " and a.Have_BoneAge=0 and a.fSFSWHJ>0";
    // Three log rows test the subquery. RS01's row meets every condition, RS03's belongs to 2023
    // and RS04's has FuncID 53, so RS01 alone remains.
    case 14:
        return " and a.Have_BoneAge>0 and a.fGLID in (select distinct fGLID from tbAthlete_ProcessLog where "
               "OrgID='RGRS' and EnrollYear='2024' and FuncID=54 and Remark like '%导入%')";
    }
    return {};
}
// Holds the titles of the kinds that produce a table in the unit and sport test. A case of another
// kind added there needs its title here, or the expected line ends after the organisation's name.
const char* kindTitle(int kind)
{
    switch (kind) {
    case 1:
        return "青少年运动员省外户籍汇总名单";
    case 2:
        return "青少年运动员优秀队员汇总名单";
    case 3:
        return "青少年运动员已交流汇总名单";
    case 4:
        return "青少年运动员双计分汇总名单";
    case 11:
        return "首次注册青少年运动员省外户籍有参赛年龄名单";
    }
    return "";
}
// The filter as the count and the list carry it: trimmed between blanks.
std::string carried(const std::string& filter)
{
    // Trimming touches the two ends only, so doubled blanks inside the filter survive and have to
    // match as well. The result always starts and ends with one blank.
    return " " + QString::fromStdString(filter).trimmed().toStdString() + " ";
}
} // namespace RegSpecialTexts

TEST_F(RegSpecialList, EveryKindWithItsTitleConditionsLayoutGroupsAndOrder)
{
    using namespace RegSpecialTexts;
    // The first sort key is also the one that splits the list into tables: the unit here, the
    // sport in the next constant. Kind 13 is the exception, ordered by sport yet written as one
    // table.
    const char* byUnit = " order by a.fDBDW,a.fCSXM,a.fXM";
    const char* bySport = " order by a.fCSXM,a.fDBDW,a.fXM";
    // The \r inside a header is the line break within that cell and takes part in the comparison.
    const char* layout21 = "序号;单位;项目;姓名;性别;注册号;注册\r时间;籍贯;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;"
                           "身份证号;外地户籍;优秀队;类别;申报审核状态";
    const char* layout23 = "序号;姓名;单位;项目;性别;注册号;注册\r时间;出生年月;参赛\r年龄;相片;指纹;注册证;注册协议;学籍卡;"
                           "身份证号;外地户籍;优秀队;申报审核状态";
    const char* layout26 = "序号;姓名;单位;项目;性别;注册号;注册\r时间;籍贯;参赛\r年龄;相片;指纹;注册证;身份证号;身份证\r到期;"
                           "外地户籍;优秀队;类别;申报审核状态";
    const char* layout27 = "序号;姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;原单位;交流时间;类别;申报审核状态";
    const char* layout36 = "序号;姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;双计分单位;截止时间;计分类别;"
                           "计分比例\r(%);申报审核状态";
    const char* layout49 = "序号;单位;项目;姓名;性别;参赛年龄;籍贯;户口地;身份证号;有效期;外地户籍;优秀队;状态;就读学校";
    const char* layout50 = "序号;姓名;单位;项目;性别;注册号;注册\r时间;参赛\r年龄;身份证号;全国注册号;协议起\r始时间;协议截\r"
                           "止时间;外地户籍;优秀队;类别;就读学校";
    // Two variants of the declaration phase: kinds 0 and 1 for the general lists, kind 0 alone for
    // the first-registration lists 7, 11 and 12. Kinds 13 and 14 use neither and do not look at
    // the declaration's state at all.
    const std::string inProgress = submitted + " and b.ftype in (0,1)";
    const std::string firstOnly = submitted + " and b.ftype=0";
    struct Case {
        int kind;
        const char* title;
        std::string phase;  // the atoms of the declaration phase
        const char* order;
        const char* headers;
        std::vector<QStringList> tables;  // names per written table
    };
    // The names follow from the seed rows and the sort keys. For kind 1, unit 一队 comes before 二队,
    // and within 一队 the swimmer 乙二 comes before the track athlete 甲一, because 游泳 sorts before 田径.
    // RS03 is missing because its fSFSWHJ is 0.
    const Case cases[] = {
        {1, "青少年运动员省外户籍汇总名单", inProgress, byUnit, layout49, {{"乙二", "甲一"}, {"丁四"}}},
        {2, "青少年运动员优秀队员汇总名单", inProgress, byUnit, layout21, {{"甲一"}, {"丙三"}}},
        {3, "青少年运动员已交流汇总名单", inProgress, byUnit, layout27, {{"甲一"}}},
        {4, "青少年运动员双计分汇总名单", inProgress, " order by a.fDBDW,a.fCSXM,a.ScoreType,a.fXM", layout36,
         {{"甲一"}}},
        {5, "青少年运动员身份证即将到期汇总名单", inProgress, byUnit, layout26, {{"甲一"}, {"丙三"}}},
        {6, "青少年运动员参赛年龄与出生年份不符汇总名单", inProgress, bySport, layout23, {{"甲一"}}},
        {7, "首次注册青少年运动员省外户籍汇总名单", firstOnly, byUnit, layout49, {{"乙二", "甲一"}, {"丁四"}}},
        {8, "青少年运动员全国注册(有效)汇总名单", inProgress, byUnit, layout50, {{"甲一"}}},
        {9, "青少年运动员省外户籍未全国注册名单", inProgress, byUnit, layout50, {{"乙二"}, {"丁四"}}},
        {10, "青少年运动员省外户籍已全国注册名单", inProgress, byUnit, layout50, {{"甲一"}}},
        {11, "首次注册青少年运动员省外户籍有参赛年龄名单", firstOnly, bySport, layout50, {{"丁四"}, {"甲一"}}},
        {12, "首次注册青少年运动员省外户籍无参赛年龄名单", firstOnly, bySport, layout50, {{"乙二"}}},
        {13, "首次注册青少年运动员省外户籍有参赛年龄名单（含未申报）", registered + " and a.ftype=0", bySport,
         layout50, {{"丁四", "甲一"}}},
        {14, "首次注册青少年运动员参赛年龄导入名单", " and a.ftype=0", bySport, layout50, {{"甲一"}}},
    };
    // This is the real month and not the fixed April 2024. The seeded validities lie in 2020 and
    // 2099, far from it, so the expected names do not depend on the day of the run.
    const std::string month = serverMonth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        server().clearRequests();
        window->BuildSpecialAthleteList("RGRS", c.kind, "", "", "");
        const auto sent = sqlSent();
        // The order is organisation, year, count, one statement whose text is not compared, and
        // the list. The assertion stops the test before sent[4] is read from a shorter record.
        ASSERT_EQ(sent.size(), 5u);
        EXPECT_EQ(sent[0], " select OrgName,NonLocal_Title,left(convert(varchar(20),getdate(),120),7) as dt from "
                           "Info_Org a where a.OrgID='RGRS'");
        EXPECT_EQ(sent[1], "select top 1 OrgID,EnrollYear,SBStartDate,SPStartDate,SPEndDate from Info_EnrollPara "
                           "where OrgID='RGRS' and Enabled>0 order by EnrollYear desc");
        const std::string filter = carried(subject(c.kind, month) + c.phase);
        EXPECT_EQ(sent[2], countSql(filter));
        // The list reads the same rows, in the kind's order.
        const std::string& list = sent[4];
        // Only the end of the list statement is fixed, namely the same filter as in the count
        // followed by the order. The selected columns are checked through the written header
        // instead.
        const std::string tail = filter + c.order;
        // If the list were shorter than the tail, the subtraction below would wrap around and
        // substr would throw instead of reporting a plain failure.
        ASSERT_GE(list.size(), tail.size());
        EXPECT_EQ(list.substr(list.size() - tail.size()), tail) << list;
        const QStringList lines = paragraphs();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines[0], QString("2024年度特殊名单测试局") + c.title);
        EXPECT_EQ(headerRow(), c.headers);
        EXPECT_EQ(listedNames(), c.tables);
    }
}

TEST_F(RegSpecialList, ThePhaseOfTheYearOnEitherSideOfEachDate)
{
    using namespace RegSpecialTexts;
    // C review closed, D declaration not open, R review not open, O otherwise.
    struct Atoms {
        int kind;
        std::string closed, notDeclaring, notReviewing, otherwise;
    };
    const std::string bKinds = " and b.ftype in (0,1)";
    // An empty text marks a phase that the kind never enters in the days below, for example the
    // closed phase for kinds 8 to 10. The mixture of fType and ftype, and of the prefixes a. and
    // b., is compared literally, so it must not be made uniform here alone.
    const Atoms atoms[] = {
        {1, approved + " and a.ftype in (0,1)", " and a.fType in (0,1,3)", waiting, submitted + bKinds},
        {2, approved + bKinds, registered + " and a.fType in (0,1,3)", waiting, submitted + bKinds},
        {3, approved + bKinds, registered + selector4, registered + selector4, submitted + bKinds},
        {4, approved + bKinds, registered + selector4, registered + selector4, submitted + bKinds},
        {5, approved + bKinds, registered + " and a.ftype in (0,1,3)", waiting, submitted + bKinds},
        {6, approved + bKinds, registered + " and a.fType in (0,1,3)", waiting, submitted + bKinds},
        {7, approved + " and b.ftype=0", registered + " and b.ftype=0", "", submitted + " and b.ftype=0"},
        {8, "", registered + " and a.ftype in (0,1,3)", registered + " and a.ftype in (0,1,3)", submitted + bKinds},
        {9, "", registered + " and a.ftype in (0,1,3)", registered + " and a.ftype in (0,1,3)", submitted + bKinds},
        {10, "", registered + " and a.ftype in (0,1,3)", registered + " and a.ftype in (0,1,3)", submitted + bKinds},
        {11, approved + " and b.ftype=0", registered + " and b.ftype=0", "", submitted + " and b.ftype=0"},
        {12, approved + " and b.ftype=0", registered + " and a.ftype=0", "", submitted + " and b.ftype=0"},
        {13, registered + " and a.ftype=0", registered + " and a.ftype=0", "", registered + " and a.ftype=0"},
        {14, " and a.ftype=0", " and a.ftype=0", "", " and a.ftype=0"},
    };
    struct Day {
        const char* today;
        const char* dates;   // SBStartDate, SPStartDate, SPEndDate of 2024
        const char* phases;  // kinds 1 to 14
    };
    // Both ends are inclusive: 03-01 already counts as open for declaration, and 08-15 still
    // counts as under review. The letter for a kind is at index kind - 1, so each string needs 14
    // letters. In the last row two phases apply at once: closed wins, except for kinds 8 to 10,
    // which take the declaration-not-open conditions.
    const Day days[] = {
        {"2024-02-29", "'2024-03-01','2024-03-15','2024-08-15'", "DDDDDDDDDDDDDD"},
        {"2024-03-01", "'2024-03-01','2024-03-15','2024-08-15'", "RRRRRRORRROOOO"},
        {"2024-03-14", "'2024-03-01','2024-03-15','2024-08-15'", "RRRRRRORRROOOO"},
        {"2024-03-15", "'2024-03-01','2024-03-15','2024-08-15'", "OOOOOOOOOOOOOO"},
        {"2024-08-15", "'2024-03-01','2024-03-15','2024-08-15'", "OOOOOOOOOOOOOO"},
        {"2024-08-16", "'2024-03-01','2024-03-15','2024-08-15'", "CCCCCCCOOOCCCC"},
        // No end of review: review counts as closed once it has begun, not before.
        {"2024-04-01", "'2024-03-01','2024-03-15',''", "CCCCCCCOOOCCCC"},
        {"2024-03-10", "'2024-03-01','2024-03-15',''", "RRRRRRORRROOOO"},
        // Declaration not open and review closed at once.
        {"2024-08-10", "'2024-09-01','2024-07-01','2024-08-01'", "CCCCCCCDDDCCCC"},
    };
    const std::string month = serverMonth();
    for (const Day& d : days) {
        // All three dates are written anew for each day, so no row depends on the one before it.
        runSql(std::string("update Info_EnrollPara set (SBStartDate, SPStartDate, SPEndDate) = (") + d.dates
               + ") where OrgID = 'RGRS' and EnrollYear = '2024';");
        const QDate today = QDate::fromString(d.today, "yyyy-MM-dd");
        setToday(today.year(), today.month(), today.day());
        for (const Atoms& a : atoms) {
            SCOPED_TRACE(std::string(d.today) + " " + d.dates + " kind " + std::to_string(a.kind));
            const char phase = d.phases[a.kind - 1];
            const std::string& chosen = phase == 'C' ? a.closed
                                        : phase == 'D' ? a.notDeclaring
                                        : phase == 'R' ? a.notReviewing
                                                       : a.otherwise;
            server().clearRequests();
            window->BuildSpecialAthleteList("RGRS", a.kind, "", "", "");
            const auto sent = sqlSent();
            // Later statements are not examined here, so it is enough that the count was sent.
            ASSERT_GE(sent.size(), 3u);
            // The selector's restriction stands after the trimmed filter.
            std::string filter = subject(a.kind, month) + chosen;
            std::string tail;
            // Applies to kinds 3 and 4 outside the ordinary phase. The restriction stands last, so
            // erasing from its start removes nothing else. It is added again after carried()
            // because trimming would take away its two final blanks. Kind 3 then ends in " and
            // a.Status>=0 " followed by " and a.ftype in (0,1,6)  ".
            if (const auto at = filter.find(selector4); at != std::string::npos) {
                tail = selector4;
                filter.erase(at);
            }
            EXPECT_EQ(sent[2], countSql(carried(filter) + tail));
        }
    }
}

TEST_F(RegSpecialList, UnitAndSportNarrowWithoutGroupsOrSubTitle)
{
    using namespace RegSpecialTexts;
    const std::string inProgress = submitted + " and b.ftype in (0,1)";
    struct Case {
        int kind;
        const char* unit;
        const char* sport;
        std::string narrowing;
        std::vector<QStringList> tables;
        // Has a default and stands last, so that most cases can leave it out.
        std::string phase = std::string();  // empty: the declaration phase of most kinds
    };
    const std::string firstOnly = submitted + " and b.ftype=0";
    // Unit 三队 is RS01's former unit: kind 3 finds the athlete through fydbdw, while kind 1 looks
    // at fDBDW alone and finds nobody. The last case matches no row either; it is there for the
    // doubled quotes in both unit comparisons and in the sport.
    const Case cases[] = {
        // Kind 3 keeps the former unit, kind 4 the double-scoring unit.
        {3, "三队", "", " and (a.fDBDW='三队' or a.fydbdw='三队')", {{"甲一"}}},
        {3, "一队", "", " and (a.fDBDW='一队' or a.fydbdw='一队')", {{"甲一"}}},
        {4, "四队", "", " and (a.fDBDW='四队' or a.fXYJFDW='四队')", {{"甲一"}}},
        {1, "三队", "", " and a.fDBDW='三队'", {}},
        {1, "一队", "", " and a.fDBDW='一队'", {{"乙二", "甲一"}}},
        // One table over both units: the group falls, the order stays.
        {1, "", "游泳", " and a.fCSXM='游泳'", {{"乙二", "丁四"}}},
        {11, "二队", "游泳", " and a.fDBDW='二队' and a.fCSXM='游泳'", {{"丁四"}}, firstOnly},
        {2, "O'Neil队", "", " and a.fDBDW='O''Neil队'", {{"丙三"}}},
        {3, "O'Neil队", "跳'水", " and (a.fDBDW='O''Neil队' or a.fydbdw='O''Neil队') and a.fCSXM='跳''水'", {}},
    };
    // Gives the quoted unit name a real athlete, so kind 2 proves that the doubled quote also
    // finds the row and is not merely written correctly.
    runSql("update tbAthlete_Info set fDBDW = 'O''Neil队' where fGlid = 'RS03';");
    const std::string month = serverMonth();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.unit + " " + c.sport);
        server().clearRequests();
        window->BuildSpecialAthleteList("RGRS", c.kind, QString::fromUtf8(c.unit), QString::fromUtf8(c.sport), "");
        const auto sent = sqlSent();
        // Five statements are expected for the empty cases too: a count of zero does not end the
        // work, and the message for no data comes after the list has been read.
        ASSERT_EQ(sent.size(), 5u);
        const std::string filter =
            carried(subject(c.kind, month) + (c.phase.empty() ? inProgress : c.phase) + c.narrowing);
        EXPECT_EQ(sent[2], countSql(filter));
        EXPECT_NE(sent[4].find(filter), std::string::npos) << sent[4];
        const QStringList lines = paragraphs();
        if (c.tables.empty()) {
            EXPECT_EQ(lines, QStringList({"无查询数据! "}));
            continue;
        }
        // The title line alone, then the table: no unit or sport line.
        EXPECT_EQ(lines, QStringList({QString("2024年度特殊名单测试局") + kindTitle(c.kind)}));
        EXPECT_EQ(listedNames(), c.tables);
    }
    // The extra condition heads the filter unchanged.
    server().clearRequests();
    // The last argument is placed before the subject. Its leading blank is absorbed by the
    // trimming, but its trailing blank stays and leaves two blanks before the subject's "and".
    window->BuildSpecialAthleteList("RGRS", 2, "", "", " and a.fXB='女' ");
    const auto sent = sqlSent();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[2], countSql(carried(" and a.fXB='女' " + subject(2, month) + inProgress)));
}

TEST_F(RegSpecialList, SizeGuardCountsTheListsOwnRowsAboveTenThousand)
{
    // Declaration not yet open: kind 3 tests no registration kind, so the
    // list restricts it to 0, 1 and 6, and so must the count.
    setToday(2024, 2, 20);
    runSql("insert into Info_Org (OrgID, OrgName, OrgSystemName) values ('RGRT', '大名单测试局', '测试');"
           "insert into Info_EnrollPara (EnrollYear, Enabled, SBStartDate, SPStartDate, SPEndDate, OrgID) values"
           " ('2024', 1, '2024-03-01', '2024-03-15', '2024-08-15', 'RGRT');"
           "with recursive n(i) as (select 1 union all select i + 1 from n where i < 10001)"
           " insert into tbAthlete_Info (OrgID, fGlid, fXM, fDBDW, fCSXM, AthleteType, Status, fType, fSFJL)"
           " select 'RGRT', printf('RS%05d', i), printf('交流%05d', i), '一队', '田径', 11, 0, 0, 1 from n;");
    // Only the list is answered without rows: the guard's count runs on the rows.
    server().answerSql(devserver::Role::Org, "order by a\\.fDBDW", devserver::Reply{});
    // The limit itself is still accepted: 10000 rows pass and 10001 are refused.
    const std::string refused = "数据量太大，请选择单位或项目查询！";
    struct Case {
        const char* setup;
        const char* sport;
        bool refused;
    };
    // The updates stay in place from case to case, so the order matters. RS00001 leaves the count
    // as kind 3 and returns as kind 6, which makes 10001 again; then RS00002 drops out through its
    // athlete type, leaving 10000.
    const Case cases[] = {
        {"", "", true},                                                           // 10001 listed
        {"", "田径", false},                                                      // a sport lifts the limit
        {"update tbAthlete_Info set fType = 3 where fGlid = 'RS00001';", "", false},  // 10000 listed
        {"update tbAthlete_Info set fType = 6 where fGlid = 'RS00001';", "", true},   // 10001 again
        {"update tbAthlete_Info set AthleteType = 16 where fGlid = 'RS00002';", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + c.sport);
        runSql(c.setup);
        server().clearRequests();
        // Puts other text into the document first, so the expected paragraphs can appear only if
        // this call replaced it. Otherwise the result of the case before could pass for the new
        // one.
        window->NewTextPaperPage("earlier", "document");
        window->BuildSpecialAthleteList("RGRT", 3, "", QString::fromUtf8(c.sport), "");
        const auto sent = sqlSent();
        ASSERT_GE(sent.size(), 3u);
        const std::string sport = *c.sport ? std::string(" and a.fCSXM='") + c.sport + "'" : "";
        // The sport stands before the restriction to kinds 0, 1 and 6, and the two blanks between
        // them are one from the filter's end and one from the restriction's start.
        EXPECT_EQ(sent[2], countSql(" and a.fSFJL>0 and a.Status>=0" + sport + "  and a.ftype in (0,1,6)  ", 2024,
                                    "RGRT"));
        if (c.refused) {
            // A refusal ends the work right after the count, so the list is never requested.
            EXPECT_EQ(sent.size(), 3u);
            EXPECT_EQ(paragraphs(), QStringList({"无法生成报表", QString::fromStdString(refused)}));
        } else {
            EXPECT_EQ(sent.size(), 5u);
            EXPECT_EQ(paragraphs(), QStringList({"无查询数据! "}));
        }
    }
    // A count the server fails passes the guard.
    runSql("update tbAthlete_Info set fType = 0, AthleteType = 11 where OrgID = 'RGRT';");
    devserver::Reply failed;
    failed.ret = -1;
    failed.msg = "count failed";
    server().answerSql(devserver::Role::Org, "^ select Count", failed);
    server().clearRequests();
    window->BuildSpecialAthleteList("RGRT", 3, "", "", "");
    EXPECT_EQ(sqlSent().size(), 5u);
    EXPECT_EQ(paragraphs(), QStringList({"无查询数据! "}));
}

TEST_F(RegSpecialList, RefusalsInTheirOrder)
{
    struct Case {
        const char* setup;
        int kind;
        const char* message;
    };
    // The changes add up. '2024a' sorts after '2023' and is still enabled, so it is the year
    // chosen in the fourth case. The last case disables every year and passes the undefined kind
    // 15 as well, which shows which message comes first.
    const Case cases[] = {
        {"", 0, "传入了未定义的报表类别！"},
        {"", 15, "传入了未定义的报表类别！"},
        {"", -1, "传入了未定义的报表类别！"},
        // A stored year that is no whole number names no declaration table.
        {"update Info_EnrollPara set EnrollYear = '2024a' where OrgID = 'RGRS' and EnrollYear = '2024';", 1,
         "系统中尚未设置注册年度！"},
        // No enabled year refuses before the kind is looked at.
        {"update Info_EnrollPara set Enabled = 0 where OrgID = 'RGRS';", 15, "系统中尚未设置注册年度！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + std::to_string(c.kind));
        runSql(c.setup);
        server().clearRequests();
        window->NewTextPaperPage("earlier", "document");
        window->BuildSpecialAthleteList("RGRS", c.kind, "", "", "");
        // Organisation and year are read before any refusal, even for an undefined kind; the count
        // is not sent.
        EXPECT_EQ(sqlSent().size(), 2u);
        EXPECT_EQ(paragraphs(), QStringList({"无法生成报表", QString::fromUtf8(c.message)}));
    }
}

TEST_F(RegSpecialList, WithoutAnOrganisationRowTheTitleAndMonthStayEmpty)
{
    using namespace RegSpecialTexts;
    runSql("delete from Info_Org where OrgID = 'RGRS';");
    server().clearRequests();
    // Kind 8 is used because its filter contains the month that normally comes from the
    // organisation row.
    window->BuildSpecialAthleteList("RGRS", 8, "", "", "");
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 5u);
    // An empty month accepts any validity that is not empty, RS03's expired one too.
    EXPECT_EQ(sent[2], countSql(carried(subject(8, "") + submitted + " and b.ftype in (0,1)")));
    const QStringList lines = paragraphs();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "2024年度青少年运动员全国注册(有效)汇总名单");
    // RS04 stays out even without a month, since its national number is empty, and RS02 has
    // neither number nor validity.
    EXPECT_EQ(listedNames(), std::vector<QStringList>({{"甲一"}, {"丙三"}}));

    // An organisation id holding a quote stays one literal.
    server().clearRequests();
    // No registration year is stored for this id, so the work ends after two statements with the
    // message about the missing year.
    window->BuildSpecialAthleteList("R'S", 1, "", "", "");
    const auto quoted = sqlSent();
    ASSERT_EQ(quoted.size(), 2u);
    EXPECT_EQ(quoted[0], " select OrgName,NonLocal_Title,left(convert(varchar(20),getdate(),120),7) as dt from "
                         "Info_Org a where a.OrgID='R''S'");
    EXPECT_EQ(paragraphs(), QStringList({"无法生成报表", "系统中尚未设置注册年度！"}));
}
