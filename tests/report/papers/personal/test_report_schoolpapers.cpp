// The sports-school papers on a report window against the stand-in: the
// profile with its grid, photo, training history and family, the join and
// leave application with its approval texts, the medical record card with its
// section requests and their encodings, appending, the failure line, the page
// texts after a card, and values that stay literals.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include "DemoMethods.h"

#include <QBuffer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextDocument>

#include <functional>
#include <map>

// An organisation, school and athletes of the tests' own, so the demo's page
// tests keep their counts.
class SchoolPapers : public ReportWindowTest {
protected:
    // These 45 names stand in the same order as kSchoolPaperFieldList, which the queries are
    // compared with. A column added to the papers has to be added to both, or the athlete row will
    // have no value for the grid to show.
    static constexpr const char* kRegister[] = {
        "fglid",  "fxm",    "fxb",    "foldxm",  "fSG",     "fTZ",    "fQG",    "fcsly",   "fcxsj",  "fGL",
        "fdbdw",  "fcsxm",  "fCSDD",  "fCZSHDD", "fSFZ",    "fZCH",   "fZCSJ",  "fSJZCH",  "fSJZCSJ", "fZJZCH",
        "fZJZCSJ", "fYTXMC", "fYJLXM", "fYRXSJ", "fXTXMC",  "fXJLXM", "fXRXSJ", "fXJDAH",  "fBKDD",  "fSFSWHJ",
        "fJZKSSJ", "fFKBCS", "fFKBH",  "fJZXM",  "fJZDH",   "fJZSJ",  "fJZDW",  "fJTDZ",   "fSFYXD", "fSFSTX",
        "fBZ",    "fSZBJ",  "fXYJFDW", "sportlevel", "schoolstatus"};

    void SetUp() override
    {
        // The base class sets up the server and the window that the lines below use, so it runs
        // first.
        ReportWindowTest::SetUp();
        devserver::registerDemoMethods(server());
        // These four values come back in the medical requests as orgid, userid, mstaffid and
        // functionpass, so changing one here changes what RequestsHeadingParticularsAndSections
        // must expect.
        window->SetUserIdentity("SPT01", "13800000009", "S0909", "F0909");
        // The blank in the school's name is there for the titles, which turn it into "_" while
        // headings keep it. AdminMode 1 gives SPS01 its approval texts in the application. SPS02
        // is the other school of the history test.
        runSql("insert into School_Info_School (SchoolID, SchoolName, OrgID, AdminMode) values "
               "('SPS01', '体校 一', 'SPT01', 1), ('SPS02', '体校二', 'SPT01', 0);"
               "insert into School_Info_Class (schoolid, ClassID, ClassName) values ('SPS01', 'SPC1', 'ClassName_v');");
        // The quote in the id makes each query prove its escaping: SP'01 must arrive as 'SP''01'.
        // The blank in the name shows up as "_" in the report titles.
        addAthlete("SP'01", "孙 小明");
    }
    // Every register column holds its own name + "_v"; the status is 8.
    void addAthlete(const std::string& id, const std::string& name, const std::string& school = "SPS01",
                    const std::string& status = "8")
    {
        // The id, school and status are given here, so the loop below skips fglid and schoolstatus
        // and each column is named once. The default status 8 is what the grid shows as 集训转正.
        std::string columns = "OrgID,fGlid,Schoolid,SchoolStatus", values = "'SPT01'," + q(id) + "," + q(school) + "," + q(status);
        for (const char* c : kRegister) {
            const std::string col = c;
            if (col == "fglid" || col == "schoolstatus")
                continue;
            columns += "," + col;
            values += "," + q(col == "fxm" ? name : col + "_v");
        }
        // An athlete needs three rows, because the paper queries join the register, the identity
        // card and the school row. The fee and room parts are stored apart and joined by the
        // query: BF1 and BS1 become "BF1/BS1", D1 and 101 become "D1 101". The class SPC1 exists
        // at SPS01 alone, so an athlete added to another school would get no class name.
        runSql("insert into tbAthlete_Info (" + columns + ") values (" + values + ");"
               "insert into tbAthlete_Idcard (OrgID, fglid, fhm, fqfjg, fyxqx, fzz) values ('SPT01', " + q(id)
               + ", 'fhm_v', 'fqfjg_v', 'fyxqx_v', 'fzz_v');"
                 "insert into tbAthlete_Info_School (OrgID, AthleteID, SchoolID, ClassID, TeamGroupName, fromUnit, "
                 "fromUnitMaster, FromCounty, leaveschoolDate, whyleaveschool, BoardFeeType, BoardStandard, "
                 "DormBuildingNo, DormRoomNo, ApproveStatus, CultureResult) values ('SPT01', " + q(id) + ", " + q(school)
               + ", 'SPC1', 'GroupName_v', 'fromUnit_v', 'fromUnitMaster_v', 'FromCounty_v', 'leaveschoolDate_v', "
                 "'whyleaveschool_v', 'BF1', 'BS1', 'D1', '101', 0, '88');");
    }
    // Makes an SQL literal by doubling each quote and adding the outer ones: SP'01 becomes
    // 'SP''01', and an empty text becomes ''.
    static std::string q(const std::string& text)
    {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    }
    // The row goes in as page 0, the page the photo queries ask for. The text is stored as given,
    // so a test can also put in text that is no picture. It inserts and never replaces, so a test
    // that changes the photo deletes the old row first.
    void setPhoto(const std::string& id, const std::string& text)
    {
        runSql("insert into tbAthlete_Attachment (OrgID, fglid, PageNo, AttachmentPic) values ('SPT01', " + q(id)
               + ", 0, " + q(text) + ");");
    }
    // Encodes a plain picture in memory, so the tests need no image file. The callers pass 240 ×
    // 320, 90 × 120 and 60 × 80, which have the same 3:4 shape as the 120 × 160 shown in the cell,
    // so nothing here depends on how another shape would be fitted.
    static std::string jpegBase64(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes.toBase64().toStdString();
    }
    // The document is asked for at each call because a build can start a new one. Table pointers
    // and blocks taken before such a build must not be used after it, which is why the tests call
    // tables() again each time.
    QTextDocument* document() const { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() const { return documentTables(document()); }
    QStringList paragraphs() const { return documentParagraphs(document()); }
    int pageBreaks() const
    {
        int breaks = 0;
        // The policy is a set of flags, so the bit is tested rather than the whole value. The
        // first paper of a document has no break before it: two papers count 1, three cards count
        // 2.
        for (const QTextBlock& block : documentBlocks(document()))
            breaks += (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ? 1 : 0;
        return breaks;
    }
    // Searches the requests since the last clearRequests(), not those of the latest build alone. A
    // test that expects none after an earlier build has to clear first.
    std::vector<std::string> sqlWith(const std::string& part)
    {
        std::vector<std::string> out;
        for (const std::string& sql : sqlSent())
            if (sql.find(part) != std::string::npos)
                out.push_back(sql);
        return out;
    }
    bool decorated() const
    {
        // Judges the setting by its effect: no items to print on the page means that the page
        // texts are off.
        return !window->myRVE->PrintPageItems(1, 1, QRectF(QPointF(189, 283), QPointF(4771, 6732)), "t").empty();
    }
    // The texts of columns 0 to 6 of a history row, column 5 being merged into 4.
    static QStringList rowTexts(QTextTable* t, int r)
    {
        // Qt returns the merged cell for each position it covers, so a merged text appears once
        // per covered column. A history row therefore gives seven texts with the training unit
        // twice, and a family row eleven.
        QStringList out;
        for (int c = 0; c < t->columns(); ++c)
            out << cellText(t, r, c);
        return out;
    }
    // Every request so far: no whole row and no account column is asked for.
    void expectNoWholeRowOrPass()
    {
        // Reads the SQL texts, not the other request fields. The medical section requests do carry
        // a functionpass field, and the card test calls this check all the same.
        for (const std::string& sql : sqlSent()) {
            EXPECT_EQ(sql.find("a.*"), std::string::npos) << sql;
            EXPECT_EQ(QString::fromStdString(sql).toLower().indexOf("functionpass"), -1) << sql;
        }
    }
};

// Used in two forms: lowercased as the start of the "titles" value, and split at ";" into
// "a.fglid,a.fxm,..." for the select. Both results are compared as whole strings, so order and
// spelling count here.
const QString kSchoolPaperFieldList = QStringLiteral(
    "fglid;fxm;fxb;foldxm;fSG;fTZ;fQG;fcsly;fcxsj;fGL;fdbdw;fcsxm;fCSDD;fCZSHDD;fSFZ;fZCH;fZCSJ;fSJZCH;fSJZCSJ;fZJZCH;"
    "fZJZCSJ;fYTXMC;fYJLXM;fYRXSJ;fXTXMC;fXJLXM;fXRXSJ;fXJDAH;fBKDD;fSFSWHJ;fJZKSSJ;fFKBCS;fFKBH;fJZXM;fJZDH;fJZSJ;"
    "fJZDW;fJTDZ;fSFYXD;fSFSTX;fBZ;fSZBJ;fXYJFDW;sportlevel;schoolstatus");

// Row, column, text, paragraph style, columns and rows spanned.
struct SchoolPaperExpectedCell {
    // Both count from 0, and a merged cell is listed by its top left position.
    int row, col;
    const char* text;
    // In the profile grid labels have style 1 and values 0. The two upper rows of the medical card
    // have 1 throughout.
    int para;
    int colSpan, rowSpan;
};

// Checks the listed cells and no others, so the photo cell and any cell left out of the list are
// up to the caller. The checks do not stop at a failure; each one prints its row and column.
void schoolPaperGridCells(QTextTable* t, const std::vector<SchoolPaperExpectedCell>& cells)
{
    for (const SchoolPaperExpectedCell& c : cells) {
        const QTextTableCell cell = t->cellAt(c.row, c.col);
        EXPECT_EQ(cellText(t, c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
        EXPECT_EQ(cellParaStyle(t, c.row, c.col), c.para) << c.row << "," << c.col;
        // An empty paragraph has no text run that could carry a text style, so the style is
        // compared only where there is text. The application's cell (11, 5) is such an empty one.
        if (!cellBlock(t, c.row, c.col).text().isEmpty()) {
            EXPECT_EQ(cellTextStyle(t, c.row, c.col), 0) << c.row << "," << c.col;
        }
        EXPECT_EQ(cell.columnSpan(), c.colSpan) << c.row << "," << c.col;
        EXPECT_EQ(cell.rowSpan(), c.rowSpan) << c.row << "," << c.col;
    }
}

// The paper's column widths as the page shares them: in the units of the given total.
std::vector<int> schoolPaperColumnShares(QTextTable* t, int total)
{
    // The table stores percentages, and the total turns them back into the paper's own units. With
    // a total of 600, a width of 90 is stored as 15 and comes back as 15 * 600 / 100 = 90; 80 is
    // stored as 13.33 and needs the rounding. The total must be the sum of the widths expected, or
    // the numbers come out scaled.
    std::vector<int> out;
    for (const QTextLength& l : t->format().columnWidthConstraints())
        out.push_back(qRound(l.rawValue() * total / 100.0));
    return out;
}

TEST_F(SchoolPapers, ProfileQueryHeadingGridAndPhoto)
{
    setPhoto("SP'01", jpegBase64(240, 320));
    // Switched off beforehand, so that decorated() at the end proves the build switches the page
    // texts on itself.
    window->myRVE->NoPageDecoration = 1;
    // The third argument asks for the photo and the fourth appends to the present document. With
    // the fifth true the caret ends at the start, as checked below; the appending tests pass
    // false, which leaves it at the end for the next paper.
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", true, false, true);

    const auto sent = server().requests("APP_Open_Sql");
    // The athlete and photo queries come first. The counts for history and family follow them, so
    // the number is a lower bound.
    ASSERT_GE(sent.size(), 2u);
    // The titles name the result columns in lower case and in the order of the select, with the
    // alias where there is one: c.TeamGroupName as GroupName is listed as "groupname".
    EXPECT_EQ(QString::fromStdString(sent[0].value("titles")),
              (kSchoolPaperFieldList + ";fhm;fqfjg;fyxqx;fzz;GroupName;ClassName;SchoolName;fromUnit;fromUnitMaster;"
                                    "FromCounty;leaveschoolDate;whyleaveschool;BoardFee;Dorm;SchoolID")
                  .toLower());
    // Each name gets "a." and a comma, so the text ends in a comma and the joined "b.fhm" can
    // follow directly.
    QString select;
    for (const QString& f : kSchoolPaperFieldList.split(';'))
        select += "a." + f + ",";
    // The outer joins keep an athlete who has no card row or no school row; the fields from there
    // are then null. The id appears with its quote doubled.
    EXPECT_EQ(sent[0].sqlText,
              ("select " + select
               + "b.fhm,b.fqfjg,b.fyxqx,b.fzz,c.TeamGroupName as GroupName,e.ClassName,f.SchoolName,c.fromUnit,"
                 "c.fromUnitMaster,c.FromCounty,c.leaveschoolDate,c.whyleaveschool,"
                 "c.BoardFeeType+'/'+c.BoardStandard as BoardFee,c.DormBuildingNo+' '+c.DormRoomNo as Dorm,"
                 "a.SchoolID from tbAthlete_Info a left outer join tbAthlete_Idcard b on a.fglid=b.fglid left outer "
                 "join ((tbAthlete_Info_School c left outer join School..Info_Class e on c.Schoolid=e.Schoolid and "
                 "c.ClassID=e.ClassID) left outer join Info_School f on c.OrgID=f.OrgID and c.SchoolID=f.SchoolID) on "
                 "a.OrgID=c.OrgID and a.fGlid=c.AthleteID where a.OrgID='SPT01' and a.fglid='SP''01'")
                  .toStdString());
    EXPECT_EQ(sent[1].value("titles"), "fglid;pageno;attachmentpic");
    EXPECT_EQ(sent[1].sqlText,
              "select fglid,PageNo,AttachmentPic from tbAthlete_Attachment where fglid='SP''01' and PageNo=0");

    // Title with the blanks made "_", the heading keeps them.
    EXPECT_EQ(window->myRVE->ReportTitle, "体校_一青少年运动员资料表-孙_小明");
    // The heading paragraphs stand before the table, so they are the first two blocks. The
    // heading's text ends in a blank, which the comparison includes.
    const auto blocks = documentBlocks(document());
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].text(), "体校 一青少年运动员资料表 ");
    EXPECT_EQ(blockTextStyle(blocks[0]), 2);
    EXPECT_EQ(blockParaStyle(blocks[0]), 1);
    EXPECT_EQ(blocks[1].text(), "资料类别：体校运动员        管理号：SP'01");
    EXPECT_EQ(blockTextStyle(blocks[1]), 0);
    EXPECT_EQ(blockParaStyle(blocks[1]), 1);

    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);  // no history, no family
    QTextTable* grid = t[0];
    // 18 rows are the profile without a history; a history adds its title row, its header row and
    // one row per entry. The size is asserted first because the cell checks below go by fixed
    // positions.
    ASSERT_EQ(grid->rows(), 18);
    ASSERT_EQ(grid->columns(), 7);
    // In rows 0 to 3 the list stops before column 6, which the photo covers. From row 4 on, the
    // right-hand value takes columns 5 and 6 (span 2), and the left-hand value columns 1 to 3
    // (span 3). A value alone in its row, such as the birthplace in row 6, spans 6.
    schoolPaperGridCells(
        grid,
        {{0, 0, "姓名", 1, 1, 1},          {0, 1, "孙 小明", 0, 1, 1},        {0, 2, "曾用名", 1, 1, 1},
         {0, 3, "foldxm_v", 0, 1, 1},     {0, 4, "性别", 1, 1, 1},         {0, 5, "fxb_v", 0, 1, 1},
         {1, 0, "身高", 1, 1, 1},          {1, 1, "fSG_v", 0, 1, 1},       {1, 2, "体重", 1, 1, 1},
         {1, 3, "fTZ_v", 0, 1, 1},        {1, 4, "籍贯", 1, 1, 1},         {1, 5, "fQG_v", 0, 1, 1},
         {2, 0, "出生年月", 1, 1, 1},        {2, 1, "fcsly_v", 0, 1, 1},     {2, 2, "入校时间", 1, 1, 1},
         {2, 3, "fcxsj_v", 0, 1, 1},      {2, 4, "参赛年龄", 1, 1, 1},       {2, 5, "fGL_v", 0, 1, 1},
         {3, 0, "训练项目", 1, 1, 1},        {3, 1, "fcsxm_v", 0, 3, 1},     {3, 4, "训练组别", 1, 1, 1},
         {3, 5, "GroupName_v", 0, 1, 1},  {4, 0, "身份证号", 1, 1, 1},       {4, 1, "fhm_v", 0, 3, 1},
         {4, 4, "身份证期限", 1, 1, 1},       {4, 5, "fyxqx_v", 0, 2, 1},     {5, 0, "身份证住址", 1, 1, 1},
         {5, 1, "fzz_v", 0, 3, 1},        {5, 4, "签发机关", 1, 1, 1},       {5, 5, "fqfjg_v", 0, 2, 1},
         {6, 0, "出生地点", 1, 1, 1},        {6, 1, "fCSDD_v", 0, 6, 1},     {7, 0, "省局注册号", 1, 1, 1},
         {7, 1, "fZCH_v", 0, 3, 1},       {7, 4, "省局注册时间", 1, 1, 1},     {7, 5, "fZCSJ_v", 0, 2, 1},
         {8, 0, "总局注册号", 1, 1, 1},       {8, 1, "fZJZCH_v", 0, 3, 1},    {8, 4, "总局注册时间", 1, 1, 1},
         {8, 5, "fZJZCSJ_v", 0, 2, 1},    {9, 0, "就读班级", 1, 1, 1},       {9, 1, "ClassName_v", 0, 3, 1},
         {9, 4, "学籍年级", 1, 1, 1},        {9, 5, "fBKDD_v", 0, 2, 1},     {10, 0, "现教练姓名", 1, 1, 1},
         {10, 1, "fXJLXM_v", 0, 3, 1},    {10, 4, "运动员等级", 1, 1, 1},     {10, 5, "sportlevel_v", 0, 2, 1},
         {11, 0, "选送学校", 1, 1, 1},       {11, 1, "fromUnit_v", 0, 3, 1}, {11, 4, "选送教练", 1, 1, 1},
         {11, 5, "fromUnitMaster_v", 0, 2, 1}, {12, 0, "学籍卡号/学号", 1, 1, 1}, {12, 1, "fXJDAH_v", 0, 3, 1},
         {12, 4, "训练状态", 1, 1, 1},       {12, 5, "集训转正", 0, 2, 1},     {13, 0, "选送镇区", 1, 1, 1},
         {13, 1, "FromCounty_v", 0, 3, 1}, {13, 4, "伙食费类别", 1, 1, 1},    {13, 5, "BF1/BS1", 0, 2, 1},
         {14, 0, "家长姓名", 1, 1, 1},       {14, 1, "fJZXM_v", 0, 3, 1},    {14, 4, "宿  舍", 1, 1, 1},
         {14, 5, "D1 101", 0, 2, 1},      {15, 0, "家长单位", 1, 1, 1},      {15, 1, "fJZDW_v", 0, 3, 1},
         {15, 4, "家长电话", 1, 1, 1},       {15, 5, "fJZSJ_v", 0, 2, 1},    {16, 0, "家庭地址", 1, 1, 1},
         {16, 1, "fJTDZ_v", 0, 6, 1},     {17, 0, "离校时间", 1, 1, 1},      {17, 1, "leaveschoolDate_v", 0, 3, 1},
         {17, 4, "离校去向", 1, 1, 1},       {17, 5, "whyleaveschool_v", 0, 2, 1}});
    // The photo cell spans rows 0 to 3 and holds the picture shown at 120 × 160.
    EXPECT_EQ(grid->cellAt(0, 6).rowSpan(), 4);
    // The stored picture is 240 × 320, so the size shown is the cell's and not the picture's own.
    EXPECT_EQ(cellPictures(grid, 0, 6), (std::vector<QSize>{QSize(120, 160)}));
    const QTextBlock photo = cellBlock(grid, 0, 6);
    bool named = false;
    // A picture is a run inside the paragraph, so the runs are searched for the one whose item
    // name is "fxp".
    for (QTextBlock::iterator it = photo.begin(); !it.atEnd(); ++it)
        named = named || it.fragment().charFormat().property(RVProperty::ItemName).toString() == "fxp";
    EXPECT_TRUE(named);
    // The widths add up to 600: 90 + 3 * 80 + 90 + 80 + 100. The last column is 100 wide with a
    // photo and 80 without one.
    EXPECT_EQ(schoolPaperColumnShares(grid, 600), (std::vector<int>{90, 80, 80, 80, 90, 80, 100}));
    EXPECT_EQ(grid->cellAt(3, 6).row(), 0);  // row 3's last cell is the photo's

    // Closing line, decorations on, read-only, caret at the start.
    const auto all = documentBlocks(document());
    // The document ends in one more, empty paragraph, so the closing line is the last but one.
    const QTextBlock closing = all[all.size() - 2];
    EXPECT_EQ(closing.text(), " ");
    EXPECT_EQ(blockTextStyle(closing), 8);
    EXPECT_EQ(blockParaStyle(closing), 2);
    EXPECT_TRUE(decorated());
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    EXPECT_EQ(window->myRVE->rve->textCursor().position(), 0);
    expectNoWholeRowOrPass();
}

TEST_F(SchoolPapers, ProfileTrainingStatusLabels)
{
    // Every code of the table, then the texts that count as 0 and the codes outside it.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"0", "在训"},    {"1", "国家队集训"}, {"2", "省队集训"}, {"3", "市队集训"}, {"4", "短期集训"}, {"5", ""},
        {"6", ""},      {"7", ""},       {"8", "集训转正"}, {"9", "毕业/离校"}, {"10", "输送离校"}, {"11", ""},
        {"12", ""},     {"13", ""},      {"14", ""},     {"15", ""},      {"16", ""},      {"17", ""},
        {"18", ""},     {"19", ""},      {"20", ""},     {"21", ""},      {"", "在训"},     {"x", "在训"},
        {"25", ""},     {"-1", ""},      {"22", ""}};
    // Each pass changes the one athlete's status and builds a new document, so t[0] is the grid of
    // this pass. The status is stored as text, which lets "" and "x" reach the builder; both give
    // the label of code 0.
    for (const auto& [status, label] : cases) {
        runSql("update tbAthlete_Info set SchoolStatus = " + q(status) + " where OrgID = 'SPT01' and fGlid = 'SP''01';");
        window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
        const auto t = tables();
        ASSERT_FALSE(t.empty()) << status;
        EXPECT_EQ(cellText(t[0], 12, 5), QString::fromUtf8(label)) << status;
    }
}

TEST_F(SchoolPapers, ProfileHistoryCountsBySchoolAndListsByOrganisation)
{
    // The other texts are derived from the start time: "2019" gives E2019, Ev2019, P2019, U2019
    // and T2019. A grid row can then be checked from its own first cell, wherever it stands.
    auto resume = [&](const std::string& org, const std::string& school, const std::string& id, const std::string& start) {
        runSql("insert into tbAthlete_Resume (OrgID, SchoolID, athleteID, StartTime, EndTime, TrainingEvent, "
               "TrainingPlace, TrainingUnit, TeacherName) values (" + q(org) + ", " + q(school) + ", " + q(id) + ", "
               + q(start) + ", 'E" + start + "', 'Ev" + start + "', 'P" + start + "', 'U" + start + "', 'T" + start + "');");
    };
    // Two rows at the athlete's school, one of the organisation at another school.
    resume("SPT01", "SPS01", "SP'01", "2019");
    resume("SPT01", "SPS01", "SP'01", "2020");
    // This row is outside the count for SPS01 but inside the list for SPT01, so the two queries
    // give 2 and 3.
    resume("SPT01", "SPS02", "SP'01", "2018");
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    // The count decides whether there is a section at all, and it goes by school and athlete
    // without the organisation.
    EXPECT_EQ(sqlWith("from tbAthlete_Resume where SchoolID")[0],
              "select Count(*) as Counts from tbAthlete_Resume where SchoolID='SPS01' and athleteID='SP''01'");
    const auto lists = server().requests("APP_Open_Sql");
    // Without this flag the checks in the loop would pass unseen if the list had never been
    // requested.
    bool listSent = false;
    for (const auto& r : lists)
        if (r.sqlText.find("from tbAthlete_Resume where OrgID") != std::string::npos) {
            listSent = true;
            EXPECT_EQ(r.value("titles"), "starttime;endtime;trainingunit;teachername;trainingplace;trainingevent");
            EXPECT_EQ(r.sqlText, "select StartTime,EndTime,TrainingUnit,TeacherName,TrainingPlace,TrainingEvent from "
                                 "tbAthlete_Resume where OrgID='SPT01' and athleteID='SP''01'");
        }
    EXPECT_TRUE(listSent);
    QTextTable* grid = tables().at(0);
    // 18 profile rows, the title and header rows, and the 3 rows of the list, not the 2 of the
    // count.
    ASSERT_EQ(grid->rows(), 18 + 2 + 3);
    EXPECT_EQ(cellText(grid, 18, 0), "从事业余训练简历");
    EXPECT_EQ(grid->cellAt(18, 0).columnSpan(), 7);
    EXPECT_EQ(cellParaStyle(grid, 18, 0), 1);
    // The columns stand in another order than in the select, which asks for unit and teacher
    // before place and event. The unit's header comes twice because it covers columns 4 and 5.
    EXPECT_EQ(rowTexts(grid, 19), (QStringList{"起始时间", "结束时间", "训练项目", "训练地点", "训练单位", "训练单位", "带训教练"}));
    EXPECT_EQ(grid->cellAt(19, 4).columnSpan(), 2);
    QStringList starts;
    for (int r = 20; r < 23; ++r) {
        EXPECT_EQ(grid->cellAt(r, 4).columnSpan(), 2);
        EXPECT_EQ(cellParaStyle(grid, r, 0), 1);
        starts << cellText(grid, r, 0);
    }
    // The list query has no "order by", so the starts are sorted before they are compared.
    starts.sort();
    EXPECT_EQ(starts, (QStringList{"2018", "2019", "2020"}));
    for (int r = 20; r < 23; ++r) {
        const QString s = cellText(grid, r, 0);
        EXPECT_EQ(rowTexts(grid, r), (QStringList{s, "E" + s, "Ev" + s, "P" + s, "U" + s, "U" + s, "T" + s}));
    }

    // No row at the school: no section, whatever the organisation lists.
    runSql("update tbAthlete_Resume set SchoolID = 'SPS09' where OrgID = 'SPT01';");
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    EXPECT_EQ(tables().at(0)->rows(), 18);

    // Counted at the school, listed by another organisation: the section and header alone.
    runSql("update tbAthlete_Resume set SchoolID = 'SPS01', OrgID = 'XX' where OrgID = 'SPT01';");
    // The count finds the three rows at SPS01, as it does not ask for the organisation, while the
    // list for SPT01 is empty. That leaves 18 + 2 = 20 rows.
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    grid = tables().at(0);
    ASSERT_EQ(grid->rows(), 20);
    EXPECT_EQ(cellText(grid, 18, 0), "从事业余训练简历");
    EXPECT_EQ(cellText(grid, 19, 6), "带训教练");

    // Counted, but the list call fails: no history rows.
    server().answerOnce(devserver::Role::Org, "APP_Open_Sql",
                        devserver::Reply::rows(reportRows(R"([{"fglid":"SP'01","fxm":"x","SchoolID":"SPS01"}])")));
    // The replies are used up in the order of the calls: athlete, count, list. This works because
    // the build below asks for no photo; a photo query would come second and take the count's
    // reply.
    server().answerOnce(devserver::Role::Org, "APP_Open_Sql", devserver::Reply::rows(reportRows(R"([{"Counts":"2"}])")));
    server().answerOnce(devserver::Role::Org, "APP_Open_Sql", devserver::Reply::error(-5, "失败"));
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    ASSERT_FALSE(tables().empty());
    EXPECT_EQ(tables().at(0)->rows(), 18);
    EXPECT_EQ(cellText(tables().at(0), 0, 1), "x");
}

TEST_F(SchoolPapers, ProfileFamilyFatherThenMotherAndAMotherAlone)
{
    // The name is the tail of each other text: "m" gives Bm, Hm, Wm, Fm, Tm, Pm and Km. The weight
    // is queried but has no column in the family table, so "Wm" appears in no expected row.
    auto parent = [&](const std::string& who, const std::string& name) {
        runSql("insert into School_Info_Family (SchoolID, athleteID, Appellation, Name, BirthDay, Height, Weight, "
               "WorkFor, Telephone, Profession, Healthy) values ('SPS01', 'SP''01', " + q(who) + ", " + q(name) + ", 'B"
               + name + "', 'H" + name + "', 'W" + name + "', 'F" + name + "', 'T" + name + "', 'P" + name + "', 'K" + name
               + "');");
    };
    // Nobody: no family table.
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    EXPECT_EQ(tables().size(), 1u);
    EXPECT_EQ(sqlWith("from School..Info_Family")[0],
              "select Count(*) as Counts from School..Info_Family where SchoolID='SPS01' and athleteID='SP''01' and "
              "Appellation in ('父亲','母亲')");
    // With a count of 0 no parent is asked for, so the count is the one family query sent.
    EXPECT_EQ(sqlWith("from School..Info_Family").size(), 1u);

    // A mother alone stands in row 1; the header's first cell spans all three rows.
    parent("母亲", "m");
    // A sister is not among the two appellations of the count, so she must show up nowhere.
    parent("姐姐", "s");
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    auto t = tables();
    ASSERT_EQ(t.size(), 2u);
    QTextTable* family = t[1];
    ASSERT_EQ(family->rows(), 3);
    ASSERT_EQ(family->columns(), 11);
    EXPECT_EQ(cellText(family, 0, 0), "家庭\r情况");
    EXPECT_EQ(family->cellAt(0, 0).rowSpan(), 3);
    EXPECT_EQ(rowTexts(family, 0),
              (QStringList{"家庭\r情况", "姓名", "关系", "生日", "身高", "健康情况", "工作单位", "工作单位", "职务", "联系电话", "联系电话"}));
    // mid(1) leaves out column 0, which belongs to the header cell merged over the three rows.
    EXPECT_EQ(rowTexts(family, 1).mid(1), (QStringList{"m", "母亲", "Bm", "Hm", "Km", "Fm", "Fm", "Pm", "Tm", "Tm"}));
    EXPECT_EQ(rowTexts(family, 2).mid(1), (QStringList{"", "", "", "", "", "", "", "", "", ""}));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(family->cellAt(r, 6).columnSpan(), 2) << r;
        EXPECT_EQ(family->cellAt(r, 9).columnSpan(), 2) << r;
    }
    EXPECT_EQ(cellParaStyle(family, 1, 1), 1);
    const auto widths = family->format().columnWidthConstraints();
    // Columns 0, 1 and 5 have set widths; column 2 has none and takes its share of what is left.
    EXPECT_EQ(widths[0].rawValue(), 20);
    EXPECT_EQ(widths[1].rawValue(), 80);
    EXPECT_EQ(widths[5].rawValue(), 60);
    EXPECT_EQ(widths[2].type(), QTextLength::VariableLength);
    // This search does not match the count, which writes "Appellation in (...)". It has to come
    // before the third build, which asks for the mother again.
    const auto mother = sqlWith("Appellation='母亲'");
    ASSERT_EQ(mother.size(), 1u);
    EXPECT_EQ(mother[0], "select Appellation,Name,BirthDay,Height,Weight,WorkFor,Telephone,Profession,Healthy from "
                         "School..Info_Family where SchoolID='SPS01' and athleteID='SP''01' and Appellation='母亲'");
    for (const auto& r : server().requests("APP_Open_Sql"))
        if (r.sqlText == mother[0]) {
            EXPECT_EQ(r.value("titles"), "appellation;name;birthday;height;weight;workfor;telephone;profession;healthy");
        }

    // Father then mother.
    parent("父亲", "f");
    // The father was inserted last but stands in row 1, so the order comes from the builder and
    // not from the table.
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    family = tables().at(1);
    EXPECT_EQ(rowTexts(family, 1).mid(1, 2), (QStringList{"f", "父亲"}));
    EXPECT_EQ(rowTexts(family, 2).mid(1, 2), (QStringList{"m", "母亲"}));
}

TEST_F(SchoolPapers, ProfileWithoutPhotoAppendedAndNotFound)
{
    // The photo exists, so an empty cell below shows that the paper did not ask for it, not that
    // there was none.
    setPhoto("SP'01", jpegBase64(90, 120));
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, false);
    EXPECT_TRUE(sqlWith("tbAthlete_Attachment").empty());
    QTextTable* grid = tables().at(0);
    // Without the photo the last column is 80 and the widths add up to 580. The cell keeps its
    // merge over four rows, as checked below.
    EXPECT_EQ(schoolPaperColumnShares(grid, 580), (std::vector<int>{90, 80, 80, 80, 90, 80, 80}));
    EXPECT_TRUE(cellPictures(grid, 0, 6).empty());
    EXPECT_EQ(grid->cellAt(0, 6).rowSpan(), 4);

    // Appended after it (caret left at its end): a page break, the first title stays.
    addAthlete("SP02", "钱二");
    window->BuildAthleteSchoolPaper("SPT01", "SP02", false, true, false);
    EXPECT_EQ(pageBreaks(), 1);
    ASSERT_EQ(tables().size(), 2u);
    EXPECT_EQ(cellText(tables()[1], 0, 1), "钱二");
    // The profile keeps the title of the document's first paper. The application differs: there
    // the last appended paper sets the title.
    EXPECT_EQ(window->myRVE->ReportTitle, "体校_一青少年运动员资料表-孙_小明");
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());

    // Appended, not found: nothing changes, still read-only.
    const QString before = document()->toPlainText();
    window->BuildAthleteSchoolPaper("SPT01", "NOBODY", false, true, false);
    // Plain text does not show a page break, which is a paragraph format, so the breaks are
    // counted apart on the next line.
    EXPECT_EQ(document()->toPlainText(), before);
    EXPECT_EQ(pageBreaks(), 1);
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());

    // A new paper that finds no one: the failure line alone under an empty title.
    window->BuildAthleteSchoolPaper("SPT01", "NOBODY", true, false, true);
    // The empty second entry is the paragraph that ends the document.
    EXPECT_EQ(paragraphs(), (QStringList{"读取运动员数据失败！ ", ""}));
    EXPECT_EQ(blockTextStyle(documentBlocks(document())[0]), 2);
    EXPECT_EQ(blockParaStyle(documentBlocks(document())[0]), 1);
    EXPECT_EQ(window->myRVE->ReportTitle, "");
    EXPECT_TRUE(tables().empty());
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
}

TEST_F(SchoolPapers, ProfileUndecodablePhotoLeavesTheCellEmpty)
{
    for (const std::string& text : {std::string("0"), std::string(""), std::string("bm90IGEgcGljdHVyZQ==")}) {
        // Leaves the text of this pass as the one photo row; without it the rows of earlier passes
        // would still be there.
        runSql("delete from tbAthlete_Attachment where OrgID = 'SPT01';");
        setPhoto("SP'01", text);
        window->BuildAthleteSchoolPaper("SPT01", "SP'01", true, false, true);
        ASSERT_FALSE(tables().empty()) << text;
        QTextTable* grid = tables().at(0);
        EXPECT_TRUE(cellPictures(grid, 0, 6).empty()) << text;
        // The width follows the request for a photo and not the outcome: the column stays at 100
        // though the cell is empty. The last row's text shows that the grid was built to its end.
        EXPECT_EQ(schoolPaperColumnShares(grid, 600).back(), 100) << text;
        EXPECT_EQ(cellText(grid, 17, 5), "whyleaveschool_v") << text;
    }
}

TEST_F(SchoolPapers, ApplicationQueryGridAndHeadings)
{
    setPhoto("SP'01", jpegBase64(60, 80));
    window->BuildAthleteApprovePaper("SPT01", "SP'01", true, false, true);
    const auto sent = server().requests("APP_Open_Sql");
    ASSERT_GE(sent.size(), 2u);
    // Compared with the profile, this query adds AdminMode, ApproveStatus and CultureResult, which
    // the opinions need, and leaves out BoardFee, Dorm and SchoolID.
    EXPECT_EQ(QString::fromStdString(sent[0].value("titles")),
              (kSchoolPaperFieldList + ";fhm;fqfjg;fyxqx;fzz;GroupName;ClassName;AdminMode;SchoolName;fromUnit;"
                                    "fromUnitMaster;FromCounty;leaveschoolDate;whyleaveschool;ApproveStatus;CultureResult")
                  .toLower());
    QString select;
    for (const QString& f : kSchoolPaperFieldList.split(';'))
        select += "a." + f + ",";
    EXPECT_EQ(sent[0].sqlText,
              ("select " + select
               + "b.fhm,b.fqfjg,b.fyxqx,b.fzz,c.TeamGroupName as GroupName,e.ClassName,f.AdminMode,f.SchoolName,"
                 "c.fromUnit,c.fromUnitMaster,c.FromCounty,c.leaveschoolDate,c.whyleaveschool,c.ApproveStatus,"
                 "c.CultureResult from tbAthlete_Info a left outer join tbAthlete_Idcard b on a.fglid=b.fglid left "
                 "outer join ((tbAthlete_Info_School c left outer join School..Info_Class e on c.Schoolid=e.Schoolid and "
                 "c.ClassID=e.ClassID) left outer join Info_School f on c.OrgID=f.OrgID and c.SchoolID=f.SchoolID) on "
                 "a.OrgID=c.OrgID and a.fGlid=c.AthleteID where a.OrgID='SPT01' and a.fglid='SP''01'")
                  .toStdString());
    EXPECT_EQ(sent[1].sqlText,
              "select fglid,PageNo,AttachmentPic from tbAthlete_Attachment where fglid='SP''01' and PageNo=0");
    // The "/" of the paper's name becomes "_" in the title, as the blanks do, while the heading
    // below keeps it.
    EXPECT_EQ(window->myRVE->ReportTitle, "体校_一运动员进队_离队申请表-孙_小明");
    EXPECT_EQ(paragraphs().value(0), "体校 一运动员进队/离队申请表 ");
    EXPECT_EQ(paragraphs().value(1), "资料类别：体校运动员        管理号：SP'01");

    QTextTable* grid = tables().at(0);
    ASSERT_EQ(grid->rows(), 19);
    ASSERT_EQ(grid->columns(), 7);
    const QString sign = "签名：           年    月    日";
    const std::string s = sign.toStdString();
    // In rows 13 to 18 "\r" parts the paragraphs of a cell: the opinion comes first and the
    // signature line last. With no opinion the cell begins with an empty paragraph. The athlete's
    // ApproveStatus is 0 and SPS01 has AdminMode 1, so the coach's 请审批 is the one opinion given.
    // In row 3 the birthplace spans 5 and not 6, because the photo still covers column 6 there.
    schoolPaperGridCells(
        grid,
        {{0, 0, "姓名", 1, 1, 1},         {0, 1, "孙 小明", 0, 1, 1},      {0, 2, "曾用名", 1, 1, 1},
         {0, 3, "foldxm_v", 0, 1, 1},    {0, 4, "性别", 1, 1, 1},        {0, 5, "fxb_v", 0, 1, 1},
         {1, 0, "出生年月", 1, 1, 1},       {1, 1, "fcsly_v", 0, 1, 1},    {1, 2, "入校时间", 1, 1, 1},
         {1, 3, "fcxsj_v", 0, 1, 1},     {1, 4, "籍贯", 1, 1, 1},        {1, 5, "fQG_v", 0, 1, 1},
         {2, 0, "训练项目", 1, 1, 1},       {2, 1, "fcsxm_v", 0, 3, 1},    {2, 4, "训练组别", 1, 1, 1},
         {2, 5, "GroupName_v", 0, 1, 1}, {3, 0, "出生地点", 1, 1, 1},      {3, 1, "fCSDD_v", 0, 5, 1},
         {4, 0, "就读班级", 1, 1, 1},       {4, 1, "ClassName_v", 0, 3, 1}, {4, 4, "学籍年级", 1, 1, 1},
         {4, 5, "fBKDD_v", 0, 2, 1},     {5, 0, "现教练姓名", 1, 1, 1},     {5, 1, "fXJLXM_v", 0, 3, 1},
         {5, 4, "运动员等级", 1, 1, 1},      {5, 5, "sportlevel_v", 0, 2, 1}, {6, 0, "选送学校", 1, 1, 1},
         {6, 1, "fromUnit_v", 0, 3, 1},  {6, 4, "选送教练", 1, 1, 1},      {6, 5, "fromUnitMaster_v", 0, 2, 1},
         {7, 0, "选送镇区", 1, 1, 1},       {7, 1, "FromCounty_v", 0, 3, 1}, {7, 4, "户口地址", 1, 1, 1},
         {7, 5, "fFKBCS_v", 0, 2, 1},    {8, 0, "家长姓名", 1, 1, 1},      {8, 1, "fJZXM_v", 0, 3, 1},
         {8, 4, "户口本号", 1, 1, 1},       {8, 5, "fFKBH_v", 0, 2, 1},    {9, 0, "家长单位", 1, 1, 1},
         {9, 1, "fJZDW_v", 0, 3, 1},     {9, 4, "家长电话", 1, 1, 1},      {9, 5, "fJZSJ_v", 0, 2, 1},
         {10, 0, "家庭地址", 1, 1, 1},      {10, 1, "fJTDZ_v", 0, 6, 1},
         {11, 0, "体检\r情况", 1, 1, 1},     {11, 1, "血压", 0, 1, 1},       {11, 2, "胸透", 0, 1, 1},
         {11, 3, "心脏", 0, 1, 1},         {11, 4, "肝功\r能", 0, 1, 1},    {11, 5, "", 0, 1, 1},
         {11, 6, "体检\r评定", 0, 1, 1},     {12, 0, "形态\r机能", 1, 1, 1},   {12, 1, "骨龄", 0, 1, 1},
         {12, 2, "身高", 0, 1, 1},         {12, 3, "体重", 0, 1, 1},       {12, 4, "指距", 0, 1, 1},
         {12, 5, "神经\r类型", 0, 1, 1},     {12, 6, "综合\r评定", 0, 1, 1},
         {13, 0, "教练员\r意见", 1, 1, 1},    {13, 1, "请审批\r签名：           年    月    日", 1, 3, 1},
         {13, 4, "科研所(室)\r意见", 1, 1, 1}, {13, 5, "\r签名：       年    月    日", 1, 2, 1},
         {14, 0, "教务科\r意见", 1, 1, 1},    {14, 1, "\r\r签名：           年    月    日", 1, 3, 1},
         {14, 4, "训练科\r意见", 1, 1, 1},    {14, 5, "\r签名：       年    月    日", 1, 2, 1},
         {15, 0, "校领导\r意见", 1, 1, 1},    {15, 1, "\r签名：           年    月    日", 1, 6, 1},
         {16, 0, "离队\r原因", 1, 1, 1},     {16, 1, "\r教练签名：           年    月    日", 1, 6, 1},
         {17, 0, "教务科\r意见", 1, 1, 1},    {17, 1, "\r签名：           年    月    日", 1, 3, 1},
         {17, 4, "训练科\r意见", 1, 1, 1},    {17, 5, "\r签名：       年    月    日", 1, 2, 1},
         {18, 0, "校领导\r意见", 1, 1, 1},    {18, 1, "\r签名：           年    月    日", 1, 6, 1}});
    EXPECT_EQ(grid->cellAt(0, 6).rowSpan(), 4);
    EXPECT_EQ(cellPictures(grid, 0, 6), (std::vector<QSize>{QSize(120, 160)}));
    // Column 4 is 80 here and 90 in the profile, so the total is 590 with the photo and 570
    // without.
    EXPECT_EQ(schoolPaperColumnShares(grid, 590), (std::vector<int>{90, 80, 80, 80, 80, 80, 100}));
    // Rows 11 and 12 have no merges; the signature lines stand right-aligned.
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid->cellAt(11, c).columnSpan(), 1);
        EXPECT_EQ(grid->cellAt(12, c).columnSpan(), 1);
    }
    // The first paragraph of the cell is the opinion 请审批; one step on is the signature line.
    const QTextTableCell opinion = grid->cellAt(13, 1);
    QTextFrame::iterator it = opinion.begin();
    ++it;
    EXPECT_EQ(it.currentBlock().blockFormat().intProperty(RVProperty::ParaStyleNo), 2);
    EXPECT_EQ(it.currentBlock().text(), sign);
    EXPECT_TRUE(decorated());
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    expectNoWholeRowOrPass();

    // Without photo: no attachment query, the last column at 80.
    server().clearRequests();
    window->BuildAthleteApprovePaper("SPT01", "SP'01", false, false, true);
    EXPECT_TRUE(sqlWith("tbAthlete_Attachment").empty());
    EXPECT_EQ(schoolPaperColumnShares(tables().at(0), 570), (std::vector<int>{90, 80, 80, 80, 80, 80, 80}));
    EXPECT_TRUE(cellPictures(tables().at(0), 0, 6).empty());
}

TEST_F(SchoolPapers, ApplicationOpinionsByAdminModeAndApproveStatus)
{
    struct Case {
        int adminMode;
        const char* approve;
        const char* culture;
        const char* coach;       // (13, 1) before the signature
        const char* teaching;    // (14, 1)
        const char* training;    // (14, 5)
        const char* leader;      // (15, 1)
    };
    // With AdminMode 1 the coach's text is there at any status. Status 4 adds the teaching office,
    // 6 the training office and 7 the leader; 9 gives the same as 7. A status that is no number
    // counts as below 4. With AdminMode 0 the status makes no difference and the opinions stay
    // empty. An empty culture result still gives its line, without a figure: "入校文化成绩:分".
    const Case cases[] = {
        {1, "3", "88", "请审批", "\r", "", ""},
        {1, "4", "88", "请审批", "入校文化成绩:88分\r同意", "", ""},
        {1, "5", "", "请审批", "入校文化成绩:分\r同意", "", ""},
        {1, "6", "88", "请审批", "入校文化成绩:88分\r同意", "同意", ""},
        {1, "7", "88", "请审批", "入校文化成绩:88分\r同意", "同意", "同意"},
        {1, "9", "88", "请审批", "入校文化成绩:88分\r同意", "同意", "同意"},
        {0, "9", "88", "", "\r", "", ""},
        {0, "3", "88", "", "\r", "", ""},
        {1, "x", "88", "请审批", "\r", "", ""},
    };
    // The narrow form has fewer blanks before the year and stands in the cells at column 5, which
    // span two columns instead of three or six.
    const QString sign = "\r签名：           年    月    日", narrowSign = "\r签名：       年    月    日";
    for (const Case& c : cases) {
        runSql("update School_Info_School set AdminMode = " + std::to_string(c.adminMode) + " where SchoolID = 'SPS01';"
               "update tbAthlete_Info_School set ApproveStatus = " + q(c.approve) + ", CultureResult = " + q(c.culture)
               + " where OrgID = 'SPT01';");
        window->BuildAthleteApprovePaper("SPT01", "SP'01", false, false, true);
        QTextTable* grid = tables().at(0);
        const std::string where = std::to_string(c.adminMode) + "/" + c.approve;
        // The opinion and the signature are joined as the cell holds them. For mode 1 and status
        // 4, cell (14, 1) reads "入校文化成绩:88分", "同意" and the signature, each in its own paragraph.
        // Where the teaching office has no opinion its text is "\r", which leaves two empty
        // paragraphs above the signature.
        EXPECT_EQ(cellText(grid, 13, 1), QString::fromUtf8(c.coach) + sign) << where;
        EXPECT_EQ(cellText(grid, 14, 1), QString::fromUtf8(c.teaching) + sign) << where;
        EXPECT_EQ(cellText(grid, 14, 5), QString::fromUtf8(c.training) + narrowSign) << where;
        EXPECT_EQ(cellText(grid, 15, 1), QString::fromUtf8(c.leader) + sign) << where;
        // The leaving part never shows data.
        EXPECT_EQ(cellText(grid, 17, 1), sign) << where;
        EXPECT_EQ(cellText(grid, 17, 5), narrowSign) << where;
        EXPECT_EQ(cellText(grid, 18, 1), sign) << where;
    }
}

TEST_F(SchoolPapers, ApplicationAppendedTakesTheLastTitleAndNotFoundAddsNothing)
{
    window->BuildAthleteApprovePaper("SPT01", "SP'01", false, false, false);
    addAthlete("SP02", "钱二");
    window->BuildAthleteApprovePaper("SPT01", "SP02", false, true, false);
    EXPECT_EQ(pageBreaks(), 1);
    EXPECT_EQ(tables().size(), 2u);
    // Here the appended paper replaces the title, unlike the profile, which keeps the first.
    EXPECT_EQ(window->myRVE->ReportTitle, "体校_一运动员进队_离队申请表-钱二");
    const QString before = document()->toPlainText();
    window->BuildAthleteApprovePaper("SPT01", "NOBODY", false, true, false);
    EXPECT_EQ(document()->toPlainText(), before);
    EXPECT_EQ(pageBreaks(), 1);
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());

    // This call starts a new document: the failure line is its first paragraph and the two papers
    // from above are gone.
    window->PrintAthleteApprovePaper("SPT01", "NOBODY", true);
    EXPECT_EQ(paragraphs().value(0), "读取运动员数据失败！ ");
    EXPECT_EQ(window->myRVE->ReportTitle, "");
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());

    // No school name: the heading and the title start with the paper's name.
    runSql("insert into tbAthlete_Info (OrgID, fGlid, fXM) values ('SPT01', 'SP03', '李三');");
    // SP03 has a register row and nothing else. The outer joins still find him, with a null school
    // name.
    window->PrintAthleteApprovePaper("SPT01", "SP03", false);
    EXPECT_EQ(paragraphs().value(0), "运动员进队/离队申请表 ");
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员进队_离队申请表-李三");
}

// The card's sections as stored: Base64 of each text's bytes.
class SchoolMedicalCard : public SchoolPapers {
protected:
    static std::string b64(const QByteArray& bytes) { return bytes.toBase64().toStdString(); }
    // GBK is looked up by its name because it is not among the encoder's built-in encodings, so
    // these tests need a Qt that provides it.
    static QByteArray gbk(const QString& text) { return QStringEncoder("GBK").encode(text); }
    void addRecord(const std::string& id, const std::string& date, const std::vector<std::string>& sections)
    {
        // The columns stand in the order of the card's rows 2 to 7. A shorter list leaves the
        // later columns unset; more than six sections would run past the end of this array.
        static const char* const columns[] = {"Described", "Checked", "Special", "Physiological", "Diagnose", "Adviced"};
        std::string names = "OrgID,SchoolID,AthleteID,TrainingDate", values = "'SPT01','SPS01'," + q(id) + "," + q(date);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            names += std::string(",") + columns[i];
            values += "," + q(sections[i]);
        }
        runSql("insert into tbAthlete_Medical (" + names + ") values (" + values + ");");
    }
    // Column 1 holds the section's text, with "\r" between its paragraphs. The last entry is the "
    // " that closes each section.
    QStringList sectionLines(QTextTable* t, int row) const { return cellText(t, row, 1).split('\r'); }
};

TEST_F(SchoolMedicalCard, RequestsHeadingParticularsAndSections)
{
    // Section n lands in row 2 + n, so each encoding is checked in its own row. The UTF-16 text
    // takes 6 bytes from a u"" literal, three characters of 2 bytes, in the byte order of the
    // machine; they match the FF FE mark on a little-endian one.
    addRecord("SP'01", "2024-03-12",
              {b64("\xEF\xBB\xBF" + QStringLiteral("主诉一").toUtf8()), b64(gbk("检查：无异常")),
               b64(gbk("a\r\n\r\nb")), b64(QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"血常规"), 6)),
               "%%% not base64", ""});
    // The last argument has the opposite sense of the other builders' append flag: true starts a
    // new document and false appends.
    window->BuildMedicalCard("SPT01", "SP'01", "2024-03-12", true);

    const auto athlete = server().requests("APP_Open_Sql");
    // The particulars take a single query with nine columns; the card reads neither photo nor
    // history.
    ASSERT_EQ(athlete.size(), 1u);
    EXPECT_EQ(athlete[0].value("titles"), "fglid;fxm;fxb;fqg;fcsly;fcxsj;fgl;fdbdw;fcsxm");
    EXPECT_EQ(athlete[0].sqlText, "select a.fglid,a.fxm,a.fxb,a.fQG,a.fcsly,a.fcxsj,a.fGL,a.fdbdw,a.fcsxm from "
                                  "tbAthlete_Info a where a.OrgID='SPT01' and a.fglid='SP''01'");
    const auto calls = server().requests("Interface_Image_Func");
    // One request per section, in the order of the rows, including those whose text turns out
    // empty or unreadable.
    ASSERT_EQ(calls.size(), 6u);
    const char* const columns[] = {"Described", "Checked", "Special", "Physiological", "Diagnose", "Adviced"};
    for (std::size_t n = 0; n < 6; ++n) {
        ASSERT_TRUE(calls[n].json);
        const JsonValue& j = *calls[n].json;
        const std::vector<std::pair<std::string, std::string>> expected{
            {"orgid", "SPT01"},
            {"userid", "13800000009"},
            {"mstaffid", "S0909"},
            {"functionpass", "F0909"},
            {"tablename", "tbAthlete_Medical"},
            {"imagefield", columns[n]},
            {"addon", " OrgID='SPT01'  and AthleteID='SP''01'  and TrainingDate='2024-03-12' "},
            {"otherfield", ""},
            {"functitle", "getimage"}};
        // The order of the keys is compared as well as their values. The equal size must hold
        // first, since keyAt(i) runs over the expected count.
        ASSERT_EQ(j.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(j.keyAt(i), expected[i].first) << n;
            EXPECT_EQ(calls[n].value(expected[i].first), expected[i].second) << n << expected[i].first;
        }
    }

    EXPECT_EQ(window->myRVE->ReportTitle, "运动员医疗记录卡-孙_小明-2024-03-12");
    const auto blocks = documentBlocks(document());
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].text(), "运 动 员 医 疗 记 录 卡 ");
    EXPECT_EQ(blockTextStyle(blocks[0]), 2);
    EXPECT_EQ(blockParaStyle(blocks[0]), 1);
    EXPECT_EQ(blocks[1].text(), "运动员：孙 小明\t日期：2024-03-12 ");
    EXPECT_EQ(blockTextStyle(blocks[1]), 1);

    const auto t = tables();
    ASSERT_EQ(t.size(), 1u);
    QTextTable* card = t[0];
    // Two rows of particulars and one for each of the six sections.
    ASSERT_EQ(card->rows(), 8);
    ASSERT_EQ(card->columns(), 6);
    EXPECT_EQ(card->format().border(), 2);
    EXPECT_EQ(card->format().cellPadding(), 3);
    schoolPaperGridCells(card, {{0, 0, "姓名", 1, 1, 1},   {0, 1, "孙 小明", 1, 1, 1},   {0, 2, "性别", 1, 1, 1},
                           {0, 3, "fxb_v", 1, 1, 1}, {0, 4, "生日", 1, 1, 1},     {0, 5, "fcsly_v", 1, 1, 1},
                           {1, 0, "项目", 1, 1, 1},   {1, 1, "fcsxm_v", 1, 1, 1}, {1, 2, "从训时间", 1, 1, 1},
                           {1, 3, "fcxsj_v", 1, 1, 1}, {1, 4, "籍贯", 1, 1, 1},   {1, 5, "fQG_v", 1, 1, 1},
                           {2, 0, "主诉", 1, 1, 1},   {3, 0, "检查", 1, 1, 1},     {4, 0, "特殊检查", 1, 1, 1},
                           {5, 0, "生化检查", 1, 1, 1}, {6, 0, "诊断及处理意见", 1, 1, 1}, {7, 0, "对训练计划的建议", 1, 1, 1}});
    EXPECT_EQ(card->format().columnWidthConstraints()[0].rawValue(), 80);
    // The label column is fixed at 80, and the text column has no set width.
    EXPECT_EQ(card->format().columnWidthConstraints()[1].type(), QTextLength::VariableLength);
    for (int r = 2; r < 8; ++r) {
        EXPECT_EQ(card->cellAt(r, 1).columnSpan(), 5) << r;
        EXPECT_EQ(cellParaStyle(card, r, 1), 0) << r;
    }
    // UTF-8 by its mark, GBK without one, three lines with an empty one,
    // UTF-16 by its mark; text that is no Base64 and an empty section give " " alone.
    EXPECT_EQ(sectionLines(card, 2), (QStringList{"主诉一", " "}));
    EXPECT_EQ(sectionLines(card, 3), (QStringList{"检查：无异常", " "}));
    // "\r\n" is one line break, not two: "a\r\n\r\nb" gives "a", an empty line and "b".
    EXPECT_EQ(sectionLines(card, 4), (QStringList{"a", "", "b", " "}));
    EXPECT_EQ(sectionLines(card, 5), (QStringList{"血常规", " "}));
    EXPECT_EQ(sectionLines(card, 6), (QStringList{" "}));
    EXPECT_EQ(sectionLines(card, 7), (QStringList{" "}));

    EXPECT_FALSE(decorated());
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    EXPECT_NE(window->myRVE->rve->textCursor().position(), 0);  // the caret stays
    expectNoWholeRowOrPass();
}

TEST_F(SchoolMedicalCard, LineEndsAndFailedRequests)
{
    // CR alone and LF alone end lines too; a final line break adds no empty line.
    addRecord("SP'01", "D1", {b64(gbk("x\ry\nz\r\n")), b64(gbk("\r\n"))});
    // A failed request: " " alone, the next sections still asked.
    server().answerOnce(devserver::Role::Org, "Interface_Image_Func", devserver::Reply::error(-3, "失败"));
    // The queued error answers the first section's request and no other.
    window->BuildMedicalCard("SPT01", "SP'01", "D1", true);
    QTextTable* card = tables().at(0);
    EXPECT_EQ(sectionLines(card, 2), (QStringList{" "}));
    EXPECT_EQ(server().requests("Interface_Image_Func").size(), 6u);

    // The error reply is used up, so the same card now shows its stored texts.
    window->BuildMedicalCard("SPT01", "SP'01", "D1", true);
    card = tables().at(0);
    // The stored text "x\ry\nz\r\n" has each of the three line ends once and gives three lines.
    // The next section is a line break alone and gives one empty line.
    EXPECT_EQ(sectionLines(card, 2), (QStringList{"x", "y", "z", " "}));
    EXPECT_EQ(sectionLines(card, 3), (QStringList{"", " "}));

    // No record for the date (a person text without "|"): six cells of " ".
    window->BuildMedicalCard("SPT01", "SP'01", "", true);
    card = tables().at(0);
    for (int r = 2; r < 8; ++r)
        EXPECT_EQ(cellText(card, r, 1), " ") << r;
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员医疗记录卡-孙_小明-");
}

TEST_F(SchoolMedicalCard, ThreeCardsAppendedThenANewPaperGetsItsPageTextsBack)
{
    addRecord("SP'01", "D1", {b64(gbk("一"))});
    addRecord("SP'01", "D2", {b64(gbk("二"))});
    addRecord("SP'01", "D3", {b64(gbk("三"))});
    // Decorations on before: the card turns them off for its document.
    window->BuildAthleteApprovePaper("SPT01", "SP'01", false, false, true);
    EXPECT_TRUE(decorated());
    // Starts a new document with true; the next two cards append with false, and the title stays
    // that of D1.
    window->BuildMedicalCard("SPT01", "SP'01", "D1", true);
    window->BuildMedicalCard("SPT01", "SP'01", "D2", false);
    window->BuildMedicalCard("SPT01", "SP'01", "D3", false);
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员医疗记录卡-孙_小明-D1");
    const auto t = tables();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(sectionLines(t[0], 2).value(0), "一");
    EXPECT_EQ(sectionLines(t[1], 2).value(0), "二");
    EXPECT_EQ(sectionLines(t[2], 2).value(0), "三");
    // Each card starts a page with its heading.
    int headings = 0;
    for (const QTextBlock& block : documentBlocks(document()))
        if (block.text() == "运 动 员 医 疗 记 录 卡 ") {
            ++headings;
            // Compares in both directions: the first heading must have no break before it, the
            // second and third must have one.
            EXPECT_EQ(headings > 1, (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0);
        }
    EXPECT_EQ(headings, 3);
    EXPECT_EQ(pageBreaks(), 2);
    EXPECT_EQ(window->myRVE->CountPrintPages(false), 3);
    EXPECT_FALSE(decorated());

    // Appended, the athlete not found: one page break more and nothing else.
    const int blocks = static_cast<int>(documentBlocks(document()).size());
    // The card behaves unlike the two other papers here: for an unknown athlete they add nothing,
    // while the card still leaves its page break behind.
    window->BuildMedicalCard("SPT01", "NOBODY", "D1", false);
    EXPECT_EQ(pageBreaks(), 3);
    EXPECT_EQ(tables().size(), 3u);
    // Allows for one more paragraph, which may carry the page break.
    EXPECT_LE(static_cast<int>(documentBlocks(document()).size()), blocks + 1);
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());

    // A new document of another builder prints its page texts again.
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    EXPECT_TRUE(decorated());
    window->BuildMedicalCard("SPT01", "SP'01", "D1", true);
    EXPECT_FALSE(decorated());
    // The card's setting belongs to its document: starting a new report brings the page texts back
    // without any other builder.
    window->myRVE->NewReport();
    EXPECT_TRUE(decorated());
}

TEST_F(SchoolMedicalCard, ANameWithSlashesExportsIntoTheReportFolder)
{
    runSql("update tbAthlete_Info set fXM = 'a/../b' where OrgID = 'SPT01' and fGlid = 'SP''01';");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    window->myRVE->WorkFolder = folder.path();
    window->BuildMedicalCard("SPT01", "SP'01", "2024/01/01", true);
    // Slashes in the name and the date are dropped, not replaced by "_": "a/../b" becomes "a..b"
    // and 2024/01/01 becomes 20240101. The title must hold no separator for the export check
    // below.
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员医疗记录卡-a..b-20240101");
    window->myRVE->ExportPdfFile();
    ASSERT_EQ(window->myRVE->ExportStatus, 9);
    // The file's parent must be the work folder itself, so no part of the name has turned into a
    // folder.
    EXPECT_EQ(QFileInfo(window->myRVE->ResultFilePath).absolutePath(), QDir(folder.path()).absolutePath());
}

TEST_F(SchoolMedicalCard, NotFoundInANewDocumentGivesTheFailureLine)
{
    // Gives the document a grid first, so that the missing table at the end shows the old content
    // was replaced.
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    window->BuildMedicalCard("SPT01", "NOBODY", "2024-01-01", true);
    EXPECT_EQ(paragraphs().value(0), "读取运动员数据失败！ ");
    // The title is still set, with an empty name between the two dashes. The other two papers
    // leave it empty in this case.
    EXPECT_EQ(window->myRVE->ReportTitle, "运动员医疗记录卡--2024-01-01");
    EXPECT_TRUE(tables().empty());
    // Without an athlete the sections are not asked for at all.
    EXPECT_TRUE(server().requests("Interface_Image_Func").empty());
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
}

// A history long enough for a second page: every row, centred in a row made
// taller by a two-line cell, stands whole on one page.
TEST_F(SchoolPapers, LongHistoryRowsAreNotCutAtThePageEnd)
{
    for (int i = 0; i < 24; ++i) {
        // The numbers run from 100 to 123, all of three digits, so no row's mark is the beginning
        // of another's. The long place name is the text that wraps to two lines.
        const std::string n = std::to_string(100 + i);
        runSql("insert into tbAthlete_Resume (OrgID, SchoolID, athleteID, StartTime, EndTime, TrainingEvent, "
               "TrainingPlace, TrainingUnit, TeacherName) values ('SPT01', 'SPS01', 'SP''01', 'S" + n + "', 'E" + n
               + "', '田径', '" + n + "号示范市体育运动学校训练场', 'U" + n + "', 'T" + n + "');");
    }
    window->BuildAthleteSchoolPaper("SPT01", "SP'01", false, false, true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    window->myRVE->WorkFolder = folder.path();
    window->myRVE->ExportPdfFile();
    ASSERT_EQ(window->myRVE->ExportStatus, 9);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(window->myRVE->ResultFilePath), QPdfDocument::Error::None);
    // On a single page no row could be cut, and the check below would prove nothing.
    ASSERT_GE(pdf.pageCount(), 2);
    std::vector<QString> pages;
    // Text read back from a PDF can be broken up by line ends and blanks, so they are removed
    // before searching.
    for (int p = 0; p < pdf.pageCount(); ++p)
        pages.push_back(pdf.getAllText(p).text().remove('\r').remove('\n').remove(' '));
    for (int i = 0; i < 24; ++i) {
        const QString n = QString::number(100 + i);
        int seen = 0;
        // A page counts once if it has the row's start time or the beginning of its place name. A
        // row cut by the page end would leave them on two pages and give 2, and a lost row would
        // give 0.
        for (const QString& page : pages)
            seen += page.contains("S" + n) || page.contains(n + "号") ? 1 : 0;
        EXPECT_EQ(seen, 1) << i;
    }
}

// The demo's own papers: the seeded athletes of DEMO01 and the seeded
// medical record, each written as a PDF and read back.
TEST_F(SchoolPapers, DemoPapersExportAsPdf)
{
    // Replaces the identity from SetUp, because the seeded athletes belong to DEMO01.
    window->SetUserIdentity("DEMO01", "13800000001", "S0001", "F0001");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    window->myRVE->WorkFolder = folder.path();
    // Pairs a build with texts its PDF must contain. The first text is the heading and also names
    // the paper when a check fails.
    struct Paper {
        std::function<void()> build;
        QStringList texts;
    };
    const std::vector<Paper> papers{
        {[&] { window->BuildAthleteSchoolPaper("DEMO01", "A00003", true, false, true); },
         {"示范市体育运动学校青少年运动员资料表", "从事业余训练简历", "集训转正", "全额伙食/每日30元", "家庭", "蒋建国", "王丽"}},
        {[&] { window->BuildAthleteApprovePaper("DEMO01", "A00003", true, false, true); },
         {"示范市体育运动学校运动员进队/离队申请表", "请审批", "入校文化成绩:86分", "同意"}},
        {[&] { window->BuildMedicalCard("DEMO01", "A00012", "2024-03-12", true); },
         {"运 动 员 医 疗 记 录 卡", "右膝疼痛三天", "右膝内侧压痛", "膝关节核磁共振", "未见韧带断裂", "血常规", "休训一周"}},
    };
    for (const Paper& p : papers) {
        p.build();
        window->myRVE->ExportPdfFile();
        ASSERT_EQ(window->myRVE->ExportStatus, 9) << p.texts[0].toStdString();
        EXPECT_TRUE(window->myRVE->ResultFilePath.startsWith(folder.path() + "/"));
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(window->myRVE->ResultFilePath), QPdfDocument::Error::None);
        ASSERT_GE(pdf.pageCount(), 1) << p.texts[0].toStdString();
        QString text;
        // The pages are joined, so a text may stand on any of them.
        for (int page = 0; page < pdf.pageCount(); ++page)
            text += pdf.getAllText(page).text().remove('\r').remove('\n').remove(' ');
        // The page text has lost its blanks, so the expected text loses them too: "运 动 员 医 疗 记 录
        // 卡" is searched for as "运动员医疗记录卡".
        for (const QString& expected : p.texts)
            EXPECT_TRUE(text.contains(QString(expected).remove(' '))) << expected.toStdString() << "\n" << text.toStdString();
        // With the variable set, each PDF is also copied to that folder, since the temporary one
        // is deleted at the end of the test. The copy does not replace a file of the same name
        // that is already there.
        if (qEnvironmentVariableIsSet("SCHOOLPAPERS_PDF_DIR"))
            QFile::copy(window->myRVE->ResultFilePath,
                        qEnvironmentVariable("SCHOOLPAPERS_PDF_DIR") + "/" + QFileInfo(window->myRVE->ResultFilePath).fileName());
    }
}
