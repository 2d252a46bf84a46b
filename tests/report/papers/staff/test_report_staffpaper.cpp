// The staff registration paper against the demo seed: titles by staff type,
// level, foreign staff and school; the personal data table and its photo;
// the career, research and training tables; the continuation page; the
// no-row paper; the queries as sent; and the picture's display size on
// screen, in print, PDF and Word.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "DeploySettings.h"
#include "LocalClock.h"
#include "richview/RichViewEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QPdfDocument>
#include <QTest>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// The expected texts are Chinese literals held as UTF-8 bytes; decoding them here gives QStrings
// that compare character by character with the document's text.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

// A case runs in up to three steps: set() rewrites columns of the staff record T01, build() makes
// the paper in the window's report frame, and the readers look at the resulting document or at the
// SQL the server received. Papers of people in the demo seed, such as S0002, need no set().
class StaffPaper : public ReportWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because server() and window are used on the next
        // lines.
        ReportWindowTest::SetUp();
        devserver::registerDemoMethods(server());
        window->SetUserIdentity("DEMO01", "13800000001", "S0001", "F0001");
        // A staff member of the test's own whose type and state each case sets.
        runSql("insert into Info_Staff (OrgID, StaffID, Name, Mobile, StaffType, Gender, birthday, IDCard, Unit, Sport, "
               "Department, Status, EnrollStatus, Professional, coachType, Education, Major, School, GraduateTime, "
               "Degree, Nation, Politics, TeacherAge, OrgSchoolID, Local, Post, Address, PostalCode, Email, CoachClass, "
               "JudgeCardDate, JudgeCardNo, Height, Weight, ShirtSize, PantsSize, ShoeSize) values ('DEMO01', 'T01', "
               "'测试员', '13900000001', 23, '男', '1980-02-03', '110101198002030011', '测试单位', '篮球', '测试部门', 4, "
               "0, '高级', 1, '本科', '体育', '体育大学', '2002-07', '学士', '汉族', '党员', '8', '', '某地', '主教练', "
               "'某路1号', '100000', 't@example.cn', '一级', '2010-01-01', 'JC-01', '180', '75', 'XL', '34', '43');");
    }
    // The text is spliced into the statement as it stands, so callers put their own quotes around
    // string values. Columns that are not named keep what an earlier set() in the same test gave
    // them, which is why the judge case of PersonalTableOfEachLayout writes IsForeign = 0 again
    // after the foreign coach.
    void set(const std::string& assignments)
    {
        runSql("update Info_Staff set " + assignments + " where OrgID = 'DEMO01' and StaffID = 'T01';");
    }
    // The key is a staff id such as T01, or a staff id and a judge registration id joined by an
    // underscore, such as S0301_4802. With enrolment false the data sheet is built instead of the
    // registration paper.
    void build(const QString& key, bool enrolment = true, bool photo = true)
    {
        // Dropping the earlier requests first makes sqlSent() hold this paper's queries alone; the
        // exact query counts in the tests depend on it.
        server().clearRequests();
        if (enrolment)
            window->PrintStaffPaperEnroll("DEMO01", key, photo);
        else
            window->PrintStaffPaper("DEMO01", key, photo);
    }
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    // The pointers belong to the paper shown at the moment of the call, so the tests fetch them
    // again after a build.
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    QString title() const { return window->myRVE->ReportTitle; }
    // Every cell of a table, "–" for a cell covered by a merge.
    static std::vector<QStringList> grid(QTextTable* t)
    {
        std::vector<QStringList> out;
        for (int r = 0; r < t->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < t->columns(); ++c) {
                // For a position covered by a merge, cellAt returns the merged cell, whose row()
                // and column() are those of its top left corner. With the photo cell spanning rows
                // 0 to 3 of column 5, cellAt(2, 5) reports row 0, not 2, and the position is
                // written as a dash.
                const QTextTableCell cell = t->cellAt(r, c);
                row << ((cell.row() != r || cell.column() != c) ? u8("–") : cellText(t, r, c));
            }
            out.push_back(row);
        }
        return out;
    }
    // Columns come first, then rows: the photo cell, one column wide and four rows high, gives
    // "1x4".
    static QString span(QTextTable* t, int r, int c)
    {
        const QTextTableCell cell = t->cellAt(r, c);
        return QStringLiteral("%1x%2").arg(cell.columnSpan()).arg(cell.rowSpan());
    }
    // The match is a case-sensitive substring search, and an empty result means that no such query
    // was sent for the current paper.
    std::vector<std::string> sqlWith(const std::string& part)
    {
        std::vector<std::string> out;
        for (const std::string& sql : sqlSent())
            if (sql.find(part) != std::string::npos)
                out.push_back(sql);
        return out;
    }
    // Paragraph alignments of a cell: L, C or R each.
    static QString cellAligns(QTextTable* t, int r, int c)
    {
        QString out;
        const QTextTableCell cell = t->cellAt(r, c);
        // The result has one letter per paragraph, so its length also checks the paragraph count:
        // "LC" is a left-aligned paragraph followed by a centred one. A block without the style
        // property reads as 0 and counts as L.
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
            const int para = it.currentBlock().blockFormat().intProperty(RVProperty::ParaStyleNo);
            out += para == 1 ? 'C' : para == 2 ? 'R' : 'L';
        }
        return out;
    }
};

TEST_F(StaffPaper, TitlesByStaffTypeLevelForeignAndSchool)
{
    // The title is read from the settings rather than written out, so the general user headings
    // below follow the configured value.
    const QString system = DeploySettings::Value("Client", "SystemTitle");
    const QString six(6, ' ');
    // One stored state of T01 and the texts its paper must show. Heading and subtitle are given
    // without the trailing space that the first two paragraphs carry in the document.
    struct Case {
        int type, status;
        const char* foreign;  // IsForeign as stored
        const char* school;   // OrgSchoolID
        bool enrolment;
        QString heading, subtitle, continued;  // continued empty: no continuation page
    };
    const QString org = u8("示范市体育局"), school = u8("示范市体育运动学校");
    // For registration papers, states 0 and 1 give no continuation page, while 2 and 4 do. For
    // coaches and judges the wording changes too: type 23 in state 1 prints 资料表 with 单位, in state
    // 2 注册登记表 with 注册单位. Types 31 to 33 take the school's name in the heading in each state
    // listed, a coach with a school just below state 2.
    const Case cases[] = {
        {31, 0, "0", "SCH01", true, school + u8("教职员工资料登记表"), u8("类别：科研人员"), ""},
        {32, 0, "0", "SCH01", true, school + u8("教职员工资料登记表"), u8("类别：文化课教师"), ""},
        {33, 2, "0", "SCH01", true, school + u8("教职员工资料登记表"), u8("类别：学校领导"),
         school + u8("教职员工资料登记表（续）")},
        {31, 4, "0", "SCH01", true, school + u8("教职员工资料登记表"), u8("类别：科研人员"),
         school + u8("教职员工资料登记表（续）")},
        {26, 1, "0", "", true, org + u8("参赛工作人员资料登记表"), u8("参赛单位：测试单位") + six + u8("参赛项目：篮球"), ""},
        {26, 2, "0", "", true, org + u8("参赛工作人员资料登记表"), u8("参赛单位：测试单位") + six + u8("参赛项目：篮球"),
         org + u8("参赛工作人员资料登记表（续）")},
        // Coaches: a school below level 2; the level's bound 1 and 2.
        {23, 1, "0", "SCH01", true, school + u8("教练员资料登记表"), u8("项目：篮球"), ""},
        {23, 1, "0", "", true, org + u8("体育教练员资料表"),
         u8("教练类别：省级运动队教练") + six + u8("单位：测试单位") + six + u8("项目：篮球"), ""},
        {23, 1, "1", "", true, org + u8("外籍体育教练员资料表"),
         u8("教练类别：省级运动队教练") + six + u8("单位：测试单位") + six + u8("项目：篮球"), ""},
        {23, 2, "0", "SCH01", true, org + u8("体育教练员注册登记表"),
         u8("教练类别：省级运动队教练") + six + u8("注册单位：") + school + six + u8("注册项目：篮球"),
         org + u8("体育教练员注册登记表（续）")},
        // Without a school the registration unit is the unit.
        {23, 4, "0", "", true, org + u8("体育教练员注册登记表"),
         u8("教练类别：省级运动队教练") + six + u8("注册单位：测试单位") + six + u8("注册项目：篮球"),
         org + u8("体育教练员注册登记表（续）")},
        {23, 4, "1", "", true, org + u8("外籍体育教练员注册登记表"),
         u8("教练类别：省级运动队教练") + six + u8("注册单位：测试单位") + six + u8("注册项目：篮球"),
         org + u8("外籍体育教练员注册登记表（续）")},
        // The data sheet asks for no level.
        {23, 4, "0", "", false, org + u8("体育教练员资料表"),
         u8("教练类别：省级运动队教练") + six + u8("单位：测试单位") + six + u8("项目：篮球"), ""},
        {27, 1, "0", "SCH01", true, org + u8("裁判员资料表"), u8("单位：测试单位") + six + u8("项目：篮球"), ""},
        {27, 1, "1", "", true, org + u8("外籍裁判员资料表"), u8("单位：测试单位") + six + u8("项目：篮球"), ""},
        {27, 2, "0", "SCH01", true, org + u8("裁判员注册登记表"),
         u8("注册单位：") + school + six + u8("注册项目：篮球"), org + u8("裁判员注册登记表（续）")},
        {27, 4, "1", "", true, org + u8("外籍裁判员注册登记表"), u8("注册单位：测试单位") + six + u8("注册项目：篮球"),
         org + u8("外籍裁判员注册登记表（续）")},
        {0, 0, "0", "", true, org + system + u8("用户资料登记表"), u8("单位：测试单位"), ""},
        {22, 2, "0", "", true, org + system + u8("用户资料登记表"), u8("单位：测试单位"),
         org + system + u8("用户资料登记表（续）")},
        // Foreign is a value that is not a number equal to 0.
        {23, 0, "", "", true, org + u8("体育教练员资料表"),
         u8("教练类别：省级运动队教练") + six + u8("单位：测试单位") + six + u8("项目：篮球"), ""},
        {23, 0, "0.0", "", true, org + u8("体育教练员资料表"),
         u8("教练类别：省级运动队教练") + six + u8("单位：测试单位") + six + u8("项目：篮球"), ""},
        {23, 0, "是", "", true, org + u8("外籍体育教练员资料表"),
         u8("教练类别：省级运动队教练") + six + u8("单位：测试单位") + six + u8("项目：篮球"), ""},
    };
    for (const Case& c : cases) {
        // Many rows share a type, so the label joins the type, state, foreign value, school and
        // kind of paper to tell which row failed.
        const std::string where = std::to_string(c.type) + "/" + std::to_string(c.status) + "/" + c.foreign + "/" +
                                  c.school + (c.enrolment ? "/enrol" : "/sheet");
        set("StaffType = " + std::to_string(c.type) + ", EnrollStatus = " + std::to_string(c.status) +
            ", IsForeign = '" + c.foreign + "', OrgSchoolID = '" + c.school + "'");
        build("T01", c.enrolment);
        const QStringList p = paragraphs();
        // The next checks index the first two paragraphs, so a shorter document must stop the test
        // here.
        ASSERT_GE(p.size(), 2) << where;
        EXPECT_EQ(p[0], c.heading + " ") << where;
        EXPECT_EQ(p[1], c.subtitle + " ") << where;
        // The report title joins heading and staff name by a hyphen and, unlike the heading
        // paragraph, has no trailing space.
        EXPECT_EQ(title(), c.heading + u8("-测试员")) << where;
        // Of the stored values used above, 1 and 是 count as foreign, while empty, 0 and 0.0 do
        // not. A new foreign value in the table needs adding here as well.
        const bool foreign = std::string(c.foreign) == "1" || std::string(c.foreign) == u8("是").toStdString();
        // Personal, career, research, training (not for foreign staff), declaration.
        const std::size_t expected = 3 + (foreign ? 0 : 1) + (c.continued.isEmpty() ? 0 : 1);
        // A domestic coach in state 2 has 3 + 1 + 1 = 5 tables; a foreign coach in state 1 has 3 +
        // 0 + 0 = 3. The assertion also protects the use of tables()[0] further down.
        ASSERT_EQ(tables().size(), expected) << where;
        int continuations = 0;
        // Counting the suffix catches a continuation title that appears twice or with the wrong
        // wording; the contains check below then compares the full text.
        for (const QString& para : p)
            continuations += para.endsWith(u8("（续）")) ? 1 : 0;
        EXPECT_EQ(continuations, c.continued.isEmpty() ? 0 : 1) << where;
        EXPECT_EQ(c.continued.isEmpty() || p.contains(c.continued), true) << where;
        if (!c.continued.isEmpty()) {
            // The continuation page repeats the subtitle right after its title, this time without
            // the trailing space. value() yields an empty string past the end, so a missing
            // subtitle fails the comparison instead of breaking the index.
            const qsizetype at = p.indexOf(c.continued);
            EXPECT_EQ(p.value(at + 1), c.subtitle) << where;
        }
        EXPECT_EQ(cellText(tables()[0], 3, 0), foreign ? u8("护照号") : u8("身份证号码")) << where;
    }
}

TEST_F(StaffPaper, PersonalTableOfEachLayout)
{
    const QString d = u8("–");
    set("StaffType = 23, IsForeign = 0");
    // T01 is in registration state 4 from SetUp, yet the data sheet has no continuation page,
    // which leaves the personal, career, research and training tables. Without the photo the
    // picture cell must read as empty.
    build("T01", false, false);
    ASSERT_EQ(tables().size(), 4u);
    QTextTable* t = tables()[0];
    // The photo cell at row 0, column 5 causes the dashes at the end of rows 1 to 3; the other
    // dashes come from values that stretch over several columns. The stored 8 prints as 8年, and
    // 工作单位 shows the Department column, not Unit.
    const std::vector<QStringList> coach = {
        {u8("姓名"), u8("测试员"), d, u8("性别"), u8("男"), ""},
        {u8("出生日期"), u8("1980-02-03"), d, u8("民族"), u8("汉族"), d},
        {u8("政治面貌"), u8("党员"), d, u8("籍贯"), u8("某地"), d},
        {u8("身份证号码"), u8("110101198002030011"), d, d, d, d},
        {u8("毕业学校"), u8("体育大学"), d, d, u8("专业名称"), u8("体育")},
        {u8("学历"), u8("本科"), u8("学位"), u8("学士"), u8("毕业时间"), u8("2002-07")},
        {u8("工作单位"), u8("测试部门"), d, d, d, d},
        {u8("执教年限"), u8("8年"), u8("岗位"), u8("主教练"), u8("职称"), u8("高级")},
        {u8("通讯地址"), u8("某路1号"), d, d, u8("邮政编码"), u8("100000")},
        {u8("联系电话"), u8("13900000001"), d, u8("电子信箱"), u8("t@example.cn"), d},
    };
    EXPECT_EQ(grid(t), coach);
    EXPECT_EQ(span(t, 0, 5), "1x4");
    // Four columns, not five, because column 5 of this row still belongs to the photo cell. Row 6
    // lies below the photo, so its value can take five.
    EXPECT_EQ(span(t, 3, 1), "4x1");
    EXPECT_EQ(span(t, 4, 1), "3x1");
    EXPECT_EQ(span(t, 6, 1), "5x1");
    EXPECT_EQ(span(t, 8, 1), "3x1");
    EXPECT_EQ(span(t, 9, 4), "2x1");
    // Labels centred, values left-aligned, all in the normal text style.
    EXPECT_EQ(cellParaStyle(t, 0, 0), 1);
    EXPECT_EQ(cellParaStyle(t, 0, 1), 0);
    EXPECT_EQ(cellTextStyle(t, 0, 0), 0);
    EXPECT_EQ(cellTextStyle(t, 0, 1), 0);
    EXPECT_EQ(t->cellAt(0, 0).format().toTableCellFormat().verticalAlignment(), QTextCharFormat::AlignMiddle);

    set("IsForeign = 1");
    build("T01", false, false);
    t = tables()[0];
    // Starting from the domestic grid shows that the foreign paper changes these labels and
    // nothing else: the values and the merges stay, so 汉族 now stands under 国籍.
    auto foreignCoach = coach;
    foreignCoach[1][3] = u8("国籍");
    foreignCoach[2][0] = u8("专业资质");
    foreignCoach[3][0] = u8("护照号");
    foreignCoach[6][0] = u8("曾经工作地\r点和俱乐部");
    foreignCoach[8][0] = u8("执教中国\r通讯地址");
    EXPECT_EQ(grid(t), foreignCoach);

    // A judge: the judge rows, no merge in row 6; a foreign judge keeps
    // the judge's labels but for nationality and passport.
    set("StaffType = 27, IsForeign = 0");
    build("T01", false, false);
    t = tables()[0];
    // Rows taken over from the coach grid must be identical on both papers. The judge's level in
    // row 2 comes from CoachClass, and row 6 replaces the wide workplace value with three pairs of
    // label and value.
    const std::vector<QStringList> judge = {
        coach[0],
        coach[1],
        {u8("裁判等级"), u8("一级"), d, u8("籍贯"), u8("某地"), d},
        coach[3],
        coach[4],
        {u8("学历"), u8("本科"), u8("学位"), u8("学士"), u8("裁判证时间"), u8("2010-01-01")},
        {u8("裁判证号"), u8("JC-01"), u8("身高"), u8("180"), u8("体重"), u8("75")},
        {u8("上衣尺码"), u8("XL"), u8("裤子尺码"), u8("34"), u8("鞋子尺码"), u8("43")},
        coach[8],
        coach[9],
    };
    EXPECT_EQ(grid(t), judge);
    EXPECT_EQ(span(t, 6, 1), "1x1");
    set("IsForeign = 1");
    build("T01", false, false);
    auto foreignJudge = judge;
    foreignJudge[1][3] = u8("国籍");
    foreignJudge[3][0] = u8("护照号");
    EXPECT_EQ(grid(tables()[0]), foreignJudge);
}

TEST_F(StaffPaper, TeachingYears)
{
    // Each pair is the TeacherAge text as stored and the text the paper must print for it.
    struct Case {
        const char* teacherAge;
        QString years;
    } const cases[] = {
        {"5", u8("5年")},
        {"5年", u8("5年")},
        // No start of teaching: no number, and no lone "年" either.
        {"", ""},
        {"  ", ""},
        {"12", u8("12年")},
        // The day teaching began, as the register keeps it: the whole years since.
        {"2006-09-01", u8("20年")},
        {"2006-12-30", u8("19年")},
        {"2005-09", u8("21年")},
    };
    // A start date is turned into years by today's date, so the clock is pinned to 29 December
    // 2026. From 2006-09-01 the twentieth year is complete, giving 20年; from 2006-12-30 it is one
    // day short, giving 19年.
    LocalClock::SetFixed(QDateTime(QDate(2026, 12, 29), QTime(9, 0)));
    for (const Case& c : cases) {
        set(std::string("StaffType = 23, EnrollStatus = 0, TeacherAge = '") + c.teacherAge + "'");
        build("T01");
        // Row 7, column 1 is the teaching years value of the coach layout, so the cases need
        // StaffType 23.
        EXPECT_EQ(cellText(tables()[0], 7, 1), c.years) << c.teacherAge;
    }
    // The fixed time is set through LocalClock itself, not through the fixture, so it would stay
    // in force for later tests. The loop uses EXPECT, so a failing case still reaches this line.
    LocalClock::UseRealClock();
}

// Every row of the coach categories: the code the record stores, the name printed.
TEST_F(StaffPaper, CoachCategories)
{
    const QString six(6, ' ');
    // An empty category stands for a code without a printed name, which covers 0, the gaps such as
    // 10 and 14, and the negative code.
    struct Case {
        int coachType;
        const char* category;
    } const cases[] = {
        {0, ""},
        {1, "省级运动队教练"},
        {2, "市级运动队教练"},
        {3, "县区级运动队教练"},
        {4, "行业体育协会教练"},
        {5, "体育俱乐部教练"},
        {6, "职业联赛俱乐部教练"},
        {7, "体育运动学校教练"},
        {8, "高等院校教练"},
        {9, "传统校教练"},
        {10, ""},
        {14, ""},
        {18, ""},
        {19, "其他教练"},
        {20, ""},
        {21, ""},
        {22, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        set("StaffType = 23, EnrollStatus = 0, coachType = " + std::to_string(c.coachType));
        build("T01");
        // The label 教练类别 and the six spaces stay even when the category is empty; just the name
        // drops out.
        EXPECT_EQ(paragraphs().value(1), u8("教练类别：") + u8(c.category) + six + u8("单位：测试单位") + six +
                                             u8("项目：篮球 "))
            << c.coachType;
    }
}

TEST_F(StaffPaper, QueriesAsSent)
{
    set("StaffType = 23, IsForeign = 0");
    build("T01");
    // The query is compared as a whole, so a changed column order or spacing fails here even if
    // the paper would look the same.
    const std::string fields =
        "select f.OrgName,e.SchoolName,a.StaffType,a.CoachType,a.Unit,a.Sport,a.Name,a.IsForeign,a.OrgSchoolID,"
        "a.Status,a.EnrollStatus,a.Gender,a.BirthDay,a.ShirtSize,a.PantsSize,a.ShoeSize,a.Height,a.Weight,"
        "a.CoachClass,a.JudgeCardDate,a.JudgeCardNo,a.Nation,a.Politics,a.Local,a.IDCard,a.School,a.Major,"
        "a.Education,a.Degree,a.GraduateTime,a.Department,a.Post,a.Professional,a.Address,a.PostalCode,"
        "a.Mobile,a.Email,a.TeacherAge from Info_Staff a left outer join Info_Org f on a.OrgID=f.OrgID left outer "
        "join Info_School e on a.OrgID=e.OrgID and a.OrgSchoolID=e.SchoolID where a.OrgID='DEMO01' and "
        "a.StaffID='T01'";
    // This is a copy, so it survives the second build below, which clears the server's record; the
    // last loops of the test read both lists.
    const std::vector<std::string> sent = sqlSent();
    // The order is fixed: staff record, photo, career, research, training. The indexes below
    // depend on it.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], fields);
    EXPECT_EQ(sent[1], "select StaffID,PhotoType,PhotoID,Photo from Info_Staff_Photo where OrgID='DEMO01' and "
                       "StaffID='T01' and PhotoType=20 and PhotoID=0");
    EXPECT_EQ(sent[2], "select Sport,Event,Post,Unit,StartDate,EndDate,Years,BestResult from Info_Staff_Resume where "
                       "OrgID='DEMO01' and StaffID='T01' order by StartDate desc");
    EXPECT_EQ(sent[3], "select ResearchType,Content,AuthorRank,ResearchLevel,PublishDate from Info_Staff_Publish "
                       "where OrgID='DEMO01' and StaffID='T01' order by ResearchType,PublishDate desc");
    EXPECT_EQ(sent[4], "select Unit,TrainingType,Class,TrainingMode,StartDate,EndDate from Info_Staff_Training where "
                       "OrgID='DEMO01' and StaffID='T01' order by StartDate desc");
    // Each of the five queries also carries a titles parameter. For the staff query it lists the
    // selected columns in select order, without table aliases, in lower case and separated by
    // semicolons.
    const auto titles = server().requests("APP_Open_Sql");
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_EQ(QString::fromStdString(titles[0].value("titles")),
              QString("OrgName;SchoolName;StaffType;CoachType;Unit;Sport;Name;IsForeign;OrgSchoolID;Status;EnrollStatus;"
              "Gender;BirthDay;ShirtSize;PantsSize;ShoeSize;Height;Weight;CoachClass;JudgeCardDate;JudgeCardNo;"
              "Nation;Politics;Local;IDCard;School;Major;Education;Degree;GraduateTime;Department;Post;"
              "Professional;Address;PostalCode;Mobile;Email;TeacherAge")
                  .toLower());

    // A judge's paper: the registration of the judge id, the judge career.
    build("S0301_4802");
    // The key splits at the underscore into staff S0301 and registration 4802. The registration id
    // goes into the join condition, not the where clause, so the person is still found when the
    // registration does not exist.
    const std::vector<std::string> judge = sqlSent();
    ASSERT_GE(judge.size(), 3u);
    // Here sport, judge card and registration state come from the joined registration b instead of
    // the staff record, so a person with several registrations gets the paper of the one named in
    // the key.
    EXPECT_EQ(judge[0],
              "select a.StaffType,a.CoachType,a.Unit,Name,IsForeign,OrgSchoolID,a.Status,Gender,BirthDay,ShirtSize,"
              "PantsSize,ShoeSize,Height,Weight,CoachClass,Nation,Politics,Local,IDCard,School,Major,Education,Degree,"
              "GraduateTime,Department,Post,Professional,Address,PostalCode,Mobile,Email,b.Sport,b.JudgeCardDate,"
              "b.JudgeCardNo,b.EnrollStatus,f.OrgName,e.SchoolName,a.TeacherAge from Info_Staff a left outer join "
              "Info_Org f on a.OrgID=f.OrgID left outer join Info_School e on a.OrgID=e.OrgID and "
              "a.OrgSchoolID=e.SchoolID left outer join Info_Judge_Sports b on a.OrgID=b.OrgID and "
              "a.StaffID=b.StaffID and b.JudgeID=4802 where a.OrgID='DEMO01' and a.StaffID='S0301'");
    // The judge's duties are renamed to the columns of the coach career query: game and class
    // become Unit, the duty name becomes Post, the duty days become Years. A score of 0 becomes an
    // empty BestResult.
    EXPECT_EQ(judge[2],
              "select a.GameName+'【'+c.GameClass+'】' as Unit,a.SportEnroll as Sport,'' as Event,DutyStartDate as "
              "StartDate,DutyEndDate as EndDate,d.DutyName as Post,a.DutyDays as Years,a.DutyScore,case when "
              "a.Score=0 then '' else convert(int,a.Score) end as BestResult from Info_Judge_Resume a left outer join "
              "Info_Staff b on a.OrgID=b.OrgID and a.StaffID=b.StaffID left outer join Info_GamesClass_Judge c on "
              "a.GameClassID=c.ID left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and a.SportEnroll=d.SportEnroll "
              "and a.DutyID=d.DutyID left outer join Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and "
              "a.SportEnroll=f.SportEnroll and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear where "
              "a.OrgID='DEMO01' and a.StaffID='S0301' order by a.EnrollYear desc,a.REsumeID desc");
    // The registration for swimming (state 2) names the sport and gives the
    // registration form.
    EXPECT_EQ(paragraphs().value(1), u8("注册单位：示范市第一中学      注册项目：游泳 "));
    EXPECT_TRUE(paragraphs().contains(u8("示范市体育局裁判员注册登记表（续）")));

    // No request names whole rows or the account column.
    for (const std::string& sql : sent)
        EXPECT_EQ(sql.find("a.*"), std::string::npos) << sql;
    for (const std::string& sql : judge) {
        EXPECT_EQ(sql.find("a.*"), std::string::npos) << sql;
        // The select lists mix upper and lower case in column names, so this search ignores case;
        // a plain find would miss another spelling.
        EXPECT_EQ(QString::fromStdString(sql).indexOf("FunctionPass", 0, Qt::CaseInsensitive), -1) << sql;
    }
}

TEST_F(StaffPaper, NoRowPaperAfterAnEarlierDocument)
{
    // A complete paper comes first, so that a title, table or text left over from it would show up
    // in the cases below.
    build("S0002");
    ASSERT_FALSE(title().isEmpty());
    // The flag queried tells whether the key gets as far as the database; a malformed judge id
    // must be turned down before any SQL is sent.
    struct Case {
        const char* key;
        bool queried;
    } const cases[] = {
        {"NOBODY", true},
        {"S0'1", true},        // quoted, finds nobody
        {"S0301_4x", false},   // a judge id that is no number: no query
        {"S0301_1 or 1=1", false},
        {"S0301_48'01", false},
        {"S0301_9999", true},  // a registration that does not exist still finds the person
    };
    for (const Case& c : cases) {
        build(c.key);
        const std::vector<std::string> sent = sqlSent();
        if (!c.queried) {
            EXPECT_TRUE(sent.empty()) << c.key;
        } else {
            // Stops the test before sent[0] is read from an empty list.
            ASSERT_FALSE(sent.empty()) << c.key;
        }
        // The quote in the key must arrive doubled, as S0''1, so that it stays inside the SQL
        // string.
        if (std::string(c.key) == "S0'1") {
            EXPECT_NE(sent[0].find("a.StaffID='S0''1'"), std::string::npos) << sent[0];
        }
        // The left join still returns the staff record, so a normal paper appears. It has four
        // tables, without the declaration of a continuation page, and the no-row checks below do
        // not apply to it.
        if (std::string(c.key) == "S0301_9999") {
            EXPECT_EQ(tables().size(), 4u);
            continue;
        }
        // One query means that the build stops after the empty staff result and does not ask for
        // photo, career, research or training.
        EXPECT_EQ(sent.size(), c.queried ? 1u : 0u) << c.key;
        EXPECT_EQ(paragraphs(), QStringList({u8("无此教练员数据 "), ""})) << c.key;
        const QTextBlock first = documentBlocks(document()).front();
        EXPECT_EQ(blockTextStyle(first), 2);
        EXPECT_EQ(blockParaStyle(first), 1);
        EXPECT_TRUE(tables().empty());
        EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
        // The way out without data must also leave no override cursor behind; otherwise the
        // application would keep showing it.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.key;
        EXPECT_EQ(title(), "") << c.key;
    }
}

TEST_F(StaffPaper, PhotoCases)
{
    set("StaffType = 23");
    // The picture has the 3 to 4 shape of the photo cell but a quarter of its display size, so a
    // picture shown unscaled would be noticed.
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray jpeg;
    {
        // The inner scope ends the buffer's life before the bytes in jpeg are used.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
    }
    struct Case {
        const char* what;
        std::string row;  // empty: no photo row
        QString text;
        bool picture;
    } const cases[] = {
        {"valid", jpeg.toBase64().toStdString(), "", true},
        {"removed", "0", "", false},
        {"empty", "", u8("照片获取失败"), false},
        {"undecodable", "bm90IGEgcGljdHVyZQ==", u8("照片获取失败"), false},
        {"no row", "-", "", false},
    };
    for (const Case& c : cases) {
        // The record of the previous case is removed first; otherwise the "no row" case would
        // still find a photo.
        runSql("delete from Info_Staff_Photo where StaffID = 'T01';");
        // The row value "-" inserts nothing, whereas an empty string inserts a record with an
        // empty Photo. The two print differently: no text for the missing record, 照片获取失败 for the
        // empty one.
        if (c.row != "-")
            runSql("insert into Info_Staff_Photo (OrgID, StaffID, PhotoType, PhotoID, Photo) values ('DEMO01', 'T01', "
                   "20, 0, '" + c.row + "');");
        build("T01");
ASSERT_FALSE(tables().empty());
        QTextTable* t = tables()[0];
        // A picture stands in the text as one object replacement character. Removing it lets the
        // valid photo be compared with an empty text.
        EXPECT_EQ(cellText(t, 0, 5).remove(QChar::ObjectReplacementCharacter), c.text) << c.what;
        const std::vector<QSize> sizes = cellPictures(t, 0, 5);
        ASSERT_EQ(sizes.size(), c.picture ? 1u : 0u) << c.what;
        if (c.picture) {
            // The 30 x 40 picture is shown at four times its size in both directions.
            EXPECT_EQ(sizes[0], QSize(120, 160));
            const QTextBlock block = cellBlock(t, 0, 5);
            // The picture is one fragment among the block's fragments, so the walk picks out the
            // one with an image format and checks the item name stored on it.
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat()) {
                    EXPECT_EQ(it.fragment().charFormat().property(RVProperty::ItemName).toString(), "Photo");
                }
            }
        }
    }
    // Without the photo no photo query.
    build("T01", true, false);
    EXPECT_TRUE(sqlWith("Info_Staff_Photo").empty());
    EXPECT_TRUE(cellPictures(tables()[0], 0, 5).empty());
}

TEST_F(StaffPaper, CareerResearchAndTrainingRows)
{
    // A coach with two career rows, one research row, one training row.
    build("S0002");
    auto t = tables();
    ASSERT_EQ(t.size(), 5u);
    // The rows come newest start date first. Years are printed as stored, even 0, and empty sport
    // and event cells stay empty. The label in column 0 covers the header and both rows, hence
    // "1x3" below.
    EXPECT_EQ(grid(t[1]), (std::vector<QStringList>{
                              {u8("执教经历"), u8("专项"), u8("项目"), u8("岗位"), u8("年限"), u8("最好成绩")},
                              {u8("–"), "", "", u8("主教练【示范市体育运动学校】"), u8("2012-2024【0年】"),
                               u8("全国青年赛第三名")},
                              {u8("–"), u8("田径"), u8("短跑"), u8("教练【示范市体育运动学校】"), u8("2005-2012【7年】"),
                               u8("省运会冠军")},
                          }));
    EXPECT_EQ(span(t[1], 0, 0), "1x3");
    EXPECT_EQ(cellParaStyle(t[1], 1, 4), 1);
    EXPECT_EQ(cellParaStyle(t[1], 1, 5), 0);
    EXPECT_EQ(cellText(t[2], 0, 0), u8("科研情况"));
    EXPECT_EQ(span(t[2], 0, 1), "5x1");
    // A single research row is followed by an empty centred paragraph, which is the closing \r
    // here and the C in "LC".
    EXPECT_EQ(cellText(t[2], 0, 1), u8("期刊论文：青少年短跑起跑技术研究，第一作者，省级，2022年\r"));
    EXPECT_EQ(cellAligns(t[2], 0, 1), "LC");
    EXPECT_EQ(grid(t[3]), (std::vector<QStringList>{
                              {u8("培训经历"), u8("培训班名称"), u8("–"), u8("主办单位"), u8("培训形式"), u8("培训时间")},
                              {u8("–"), u8("田径教练员岗位培训班"), u8("–"), u8("示范省体育局【省级】"), u8("脱产"),
                               u8("2023-07-01")},
                          }));
    EXPECT_EQ(span(t[3], 0, 0), "1x2");
    EXPECT_EQ(cellAligns(t[3], 1, 3), "L");
    EXPECT_EQ(cellAligns(t[3], 1, 5), "C");

    // Three research rows, none of the others: header and one empty row.
    build("S4801");
    t = tables();
    ASSERT_GE(t.size(), 4u);
    // Without career rows the table still keeps one empty row under the header, and the label cell
    // spans both.
    EXPECT_EQ(t[1]->rows(), 2);
    EXPECT_EQ(span(t[1], 0, 0), "1x2");
    // Three rows give three paragraphs and no filler. Together with the cases of one and no row,
    // this shows the cell being padded to at least two paragraphs.
    EXPECT_EQ(cellText(t[2], 0, 1).split('\r').size(), 3);
    EXPECT_EQ(cellAligns(t[2], 0, 1), "LLL");
    EXPECT_EQ(cellText(t[2], 0, 1).split('\r').value(0), u8("期刊论文：青少年运动员骨龄评估方法，第一作者，省级，2023年"));
    // Taking away the training rows tests the empty training table on a person who otherwise has
    // the table.
    runSql("delete from Info_Staff_Training where StaffID = 'S4801';");
    build("S4801");
    t = tables();
    EXPECT_EQ(t[3]->rows(), 2);
    // In a filled row the course name covers columns 1 and 2; the empty row is not merged that
    // way.
    EXPECT_EQ(span(t[3], 1, 1), "1x1");
    EXPECT_EQ(span(t[3], 0, 0), "1x2");

    // No research row: two empty centred paragraphs.
    build("S4802");
    t = tables();
    ASSERT_EQ(t.size(), 4u);  // foreign: no training table
    EXPECT_EQ(cellText(t[2], 0, 1), "\r");
    EXPECT_EQ(cellAligns(t[2], 0, 1), "CC");

    // A judge's career: a score of 0 shows the duty alone.
    runSql("update Info_Judge_Resume set Score = '85' where StaffID = 'S0301' and EnrollYear = '2024';"
           "update Info_Judge_Resume set Score = '0' where StaffID = 'S0301' and EnrollYear = '2023';");
    build("S0301_4801");
    t = tables();
    ASSERT_EQ(t[1]->columns(), 4);
    // The header and two duties, latest registration year first: row 1 is 2024 with the score 85,
    // row 2 is 2023 with the score 0.
    ASSERT_EQ(t[1]->rows(), 3);
    EXPECT_EQ(grid(t[1])[0], QStringList({u8("执裁经历"), u8("赛事"), u8("时间"), u8("岗位")}));
    EXPECT_EQ(cellText(t[1], 1, 2), u8("2024-06-01至2024-06-03"));
    EXPECT_EQ(cellText(t[1], 1, 3).endsWith(u8("（85分）")), true) << cellText(t[1], 1, 3).toStdString();
    EXPECT_FALSE(cellText(t[1], 2, 3).contains(u8("分）"))) << cellText(t[1], 2, 3).toStdString();
    EXPECT_TRUE(cellText(t[1], 1, 1).startsWith(u8("示范市第一届运动会田径比赛【")));
    EXPECT_EQ(span(t[1], 0, 0), "1x3");

    // A registered judge without duties: the header and one empty row.
    build("S0003_4803");
    t = tables();
    ASSERT_EQ(t[1]->columns(), 4);
    EXPECT_EQ(grid(t[1]), (std::vector<QStringList>{{u8("执裁经历"), u8("赛事"), u8("时间"), u8("岗位")},
                                                    {u8("–"), "", "", ""}}));
    EXPECT_EQ(paragraphs().value(1), u8("注册单位：示范市第一中学      注册项目：田径 "));
}

TEST_F(StaffPaper, ContinuationPageAndClosing)
{
    set("StaffType = 23, EnrollStatus = 2, IsForeign = 0");
    build("T01");
    auto t = tables();
    // State 2 adds the continuation page, whose declaration is the fifth and last table, at index
    // 4.
    ASSERT_EQ(t.size(), 5u);
    QTextTable* declaration = t[4];
    // Signature and seal lines are eleven full-width underscores, so a different count fails the
    // text comparison.
    const QString line11 = QString(11, QChar(0xFF3F));
    const QString date = u8("＿＿＿＿年＿＿月＿＿日    ");
    // Paragraphs of a cell are joined with \r, and the blank ones hold a single space, so the
    // vertical room for stamps and signatures is checked too.
    const std::vector<QStringList> cells = {
        {u8("申请人签名"),
         QStringList({" ", u8("本人保证以上信息真实、准确，并愿意承担由于以上信息虚假带来的一切法律责任和后果。"), " ",
                      u8("申请人签名：") + line11})
             .join('\r')},
        {u8("聘用单位意见"),
         QStringList({" ", " ", u8("单位公章：") + line11, " ", u8("经办人员签名：") + line11, " ", date}).join('\r')},
        {u8("省级单项体育协会意见"),
         QStringList({" ", " ", u8("单位公章：") + line11, " ", u8("经办人员签名：") + line11, " ", date}).join('\r')},
        {u8("全国单项体育运动协会意见"), QStringList({" ", " ", u8("盖章：") + line11, " ", date}).join('\r')},
    };
    EXPECT_EQ(grid(declaration), cells);
    // The list is flat, two entries per table row, read with r * 2 + c: entry 7 is the value cell
    // of row 3. Its five letters match the five paragraphs of that cell above.
    const QStringList aligns = {"R", "RLRR", "C", "RRRRRRR", "C", "RRRRRRR", "C", "RRRRR"};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(cellAligns(declaration, r, c), aligns[r * 2 + c]) << r << c;
    // The page break stands before the continuation title.
    bool broken = false;
    // The flag stays false if the title paragraph is not found, so a missing title fails the test
    // as well as a missing page break.
    for (const QTextBlock& block : documentBlocks(document()))
        if (block.text() == u8("示范市体育局体育教练员注册登记表（续）")) {
            broken = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
            EXPECT_EQ(blockTextStyle(block), 2);
            EXPECT_EQ(blockParaStyle(block), 1);
        }
    EXPECT_TRUE(broken);

    // Closing: " " in style 8 right-aligned, read-only, caret at the start,
    // portrait, page decorations with the paper's title.
    const QTextBlock last = documentBlocks(document()).back();
    const std::vector<QTextBlock> blocks = documentBlocks(document());
    // The document ends with an empty paragraph, which makes the closing paragraph the last but
    // one.
    const QTextBlock closing = blocks[blocks.size() - 2];
    EXPECT_EQ(closing.text(), " ");
    EXPECT_EQ(blockTextStyle(closing), 8);
    EXPECT_EQ(blockParaStyle(closing), 2);
    EXPECT_EQ(last.text(), "");
    TRVE_Frame& f = *window->myRVE;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f.rve->IsReadOnly());
    EXPECT_EQ(f.rve->textCursor().position(), 0);
    EXPECT_FALSE(f.rve->textCursor().hasSelection());
    EXPECT_EQ(f.PageOrientation, 0);
    EXPECT_EQ(f.NoPageDecoration, 0);
    // A value of 1 left by an earlier report must be put back by the build; checking the field
    // just once could not tell a reset from its initial value.
    f.NoPageDecoration = 1;
    build("T01");
    EXPECT_EQ(f.NoPageDecoration, 0);
    // The call asks for page 1 of 2, so the page label among the returned items must read 第1页/共2页.
    const auto items = f.PrintPageItems(1, 2, QRectF(QPointF(189, 283), QPointF(4771, 6732)), "t");
    QStringList labels;
    for (const TPageItem& item : items)
        if (item.Kind == TPageItem::TKind::Label)
            labels << item.Text;
    EXPECT_TRUE(labels.contains(u8("第1页/共2页"))) << labels.join('|').toStdString();

    // The table look.
    QTextTable* personal = tables()[0];
    const QTextTableFormat look = personal->format();
    EXPECT_EQ(look.width(), QTextLength(QTextLength::PercentageLength, 100));
    EXPECT_EQ(look.cellPadding(), 4);
    EXPECT_EQ(look.cellSpacing(), 0);
    EXPECT_EQ(look.border(), 1);
    EXPECT_EQ(look.borderStyle(), QTextFrameFormat::BorderStyle_Outset);
    EXPECT_EQ(look.headerRowCount(), 0);
    EXPECT_EQ(look.background().color(), QColor(Qt::white));
    EXPECT_EQ(look.borderBrush().color(), QColor(Qt::black));
    // The cells have an inset border against the outset border of the table.
    EXPECT_EQ(personal->cellAt(1, 1).format().toTableCellFormat().topBorderStyle(), QTextFrameFormat::BorderStyle_Inset);
}

// The photo of the demo coach at 120 x 160 in the laid-out document, the
// printed pages, the PDF and the Word file.
TEST_F(StaffPaper, PhotoDisplaySizeEverywhere)
{
    build("S0002");
    TRVE_Frame& f = *window->myRVE;
    QTextTable* personal = tables()[0];
    ASSERT_EQ(cellPictures(personal, 0, 5), std::vector<QSize>({QSize(120, 160)}));
    // The image's own size is 60 x 80: the cell shown holds the display size.
    window->show();
    // The block height is measured from the layout of a window that is really on screen, so the
    // test waits for it to be exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRectF photoBlock = document()->documentLayout()->blockBoundingRect(cellBlock(personal, 0, 5));
    EXPECT_GE(photoBlock.height(), 160);
    // The upper bound rules out a picture enlarged further or a second line in the cell; the 40
    // pixels above 160 leave room for line spacing.
    EXPECT_LT(photoBlock.height(), 200);

    // Its share of the table's width on the laid-out page, against the
    // share of the photo's blue in a printed and exported page.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Measures the width of the blue area as a share of the page width. Blue from x = 100 to x =
    // 249 on a page 1000 wide gives 150 / 1000 = 0.15. A page without blue keeps right at -1,
    // below left, and gives 0.
    auto photoShare = [](const QImage& page) {
        int left = page.width(), right = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Blue must clearly outweigh red, which leaves out white, grey and black; the
                // second condition drops pixels that are nearly black.
                if (c.blue() > c.red() + 50 && c.blue() > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return right < left ? 0.0 : double(right - left + 1) / page.width();
    };
    // The folder is set before the export, which keeps the result inside the temporary directory
    // that is removed at the end of the test.
    f.WorkFolder = folder.path();
    f.ExportPdfFile();
    ASSERT_EQ(f.ExportStatus, 9);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(f.ResultFilePath), QPdfDocument::Error::None);
    const QSizeF points = pdf.pagePointSize(0);
    // A PDF point is 1/72 inch, so rendering at twice the point size gives 144 pixels per inch.
    // The share does not depend on this factor, but the edges of the photo are found more exactly.
    const QImage exported = pdf.render(0, (points * 2).toSize());
    const double exportedShare = photoShare(exported);
    // The photo is 120 of the page's pixels: 1.25 in at 96 per inch.
    const double expected = 1.25 / (points.width() / 72);
    // On a page 595 points wide the expected share is 1.25 / 8.26, about 0.151, and the tolerance
    // of 15 percent accepts roughly 0.129 to 0.174.
    EXPECT_NEAR(exportedShare, expected, expected * 0.15) << exportedShare;
    // Reading the text back shows that the exported page holds real characters and not merely
    // their picture.
    const QString text = pdf.getAllText(0).text();
    EXPECT_TRUE(text.contains(u8("体育教练员注册登记表"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u8("李卫东")));

    f.Printer()->setOutputFileName(folder.filePath("printed.pdf"));
    // The page setup step is replaced by one that accepts at once; it must be in place before the
    // click, or the test could wait for a dialog.
    f.RunPageSetup = [](QPrinter&) { return true; };
    f.btnPrnClick();
    QPdfDocument printed;
    ASSERT_EQ(printed.load(folder.filePath("printed.pdf")), QPdfDocument::Error::None);
    const QSizeF printedPoints = printed.pagePointSize(0);
    const double printedShare = photoShare(printed.render(0, (printedPoints * 2).toSize()));
    const double printedExpected = 1.25 / (printedPoints.width() / 72);
    EXPECT_NEAR(printedShare, printedExpected, printedExpected * 0.15) << printedShare;

    // Word: the picture's extent is 120 x 160 pixels in EMU.
    const QString word = folder.filePath("paper.docx");
    ASSERT_TRUE(f.ConvertToDocFile(word));
    // A docx file is a zip archive whose main text is the part word/document.xml.
    const auto elements = xmlElements(zipPart(word, "word/document.xml"));
    const TXmlElement* extent = firstElement(elements, "extent");
    ASSERT_NE(extent, nullptr);
    // Word measures in EMU, 914400 to the inch. At 96 pixels per inch that is 9525 per pixel, so
    // the width is 120 * 9525 = 1143000 and the height 160 * 9525 = 1524000.
    EXPECT_EQ(extent->attr("cx"), QString::number(120 * 9525));
    EXPECT_EQ(extent->attr("cy"), QString::number(160 * 9525));
}

// Queries without an answer: the staff query gives the no-row paper; the
// photo, career, research and training queries count as zero rows.
TEST_F(StaffPaper, QueriesWithoutAnswer)
{
    build("S0002");
    // The alias in "from Info_Staff a" keeps this answer to the staff query; the photo, career,
    // research and training tables begin with the same name but do not contain this text.
    server().answerSql(devserver::Role::Org, "from Info_Staff a", devserver::Reply::error(-1, "down"));
    build("S0002");
    EXPECT_EQ(paragraphs(), QStringList({u8("无此教练员数据 "), ""}));
    EXPECT_EQ(title(), "");
    // Without this the staff query would go on failing, and the second half would never reach the
    // other four queries.
    server().clearScript();

    for (const char* table : {"from Info_Staff_Photo", "from Info_Staff_Resume", "from Info_Staff_Publish",
                              "from Info_Staff_Training"})
        server().answerSql(devserver::Role::Org, table, devserver::Reply::error(-1, "down"));
    build("S0002");
    const auto t = tables();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_TRUE(cellPictures(t[0], 0, 5).empty());
    // A failed photo query leaves the cell empty, as for a person without a photo record; the text
    // 照片获取失败 belongs to a record whose photo cannot be shown.
    EXPECT_EQ(cellText(t[0], 0, 5), "");
    // A failed query looks like an empty one: the header and one blank row, with the label over
    // both.
    EXPECT_EQ(t[1]->rows(), 2);
    EXPECT_EQ(span(t[1], 0, 0), "1x2");
    EXPECT_EQ(cellText(t[2], 0, 1), "\r");
    EXPECT_EQ(t[3]->rows(), 2);
    // Unlike a failed staff query, failures of the secondary queries still give a complete paper
    // with its title and the continuation page.
    EXPECT_EQ(title(), u8("示范市体育局体育教练员注册登记表-李卫东"));
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
}
