// The athlete registration paper: its two queries, the 19 × 7 grid with
// every label, value and merge, the photo, the append and caret switches,
// the closing lines, the page decorations and the PDF.
#include "ReportTestSupport.h"
#include "ReportWindowSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <set>

namespace {

// The field list as the paper sends it.
const char* const kAthletePaperFieldList =
    "fglid;fxm;fxb;foldxm;fSG;fTZ;fQG;fcsly;fcxsj;fGL;fdbdw;fcsxm;fCSDD;fCZSHDD;fSFZ;fZCH;fZCSJ;fSJZCH;fSJZCSJ;fZJZCH;"
    "fZJZCSJ;fYTXMC;fYJLXM;fYRXSJ;fXTXMC;fXJLXM;fXRXSJ;fXJDAH;fBKDD;fSFSWHJ;fJZKSSJ;fFKBCS;fFKBH;fJZXM;fJZDH;fJZSJ;"
    "fJZDW;fJTDZ;fSFYXD;fSFSTX;fBZ;fSZBJ;fXYJFDW;fhm;fqfjg;fyxqx;fzz;OrgName;IDCardNo";

// Every label and value cell: (row, column, text). A value "=f" is the
// test athlete's value of field f, which holds "值" + f.
struct AthletePaperCellCase {
    int row, col;
    const char* text;
};

// The photo cell (0, 6) and the places swallowed by merges are left out. Cell (12, 1) holds a
// plain 是 because the paper turns the stored flag into a word. A cell added to the paper needs an
// entry here, or the count of places in QueriesGridMergesAndPhoto no longer comes out.
const AthletePaperCellCase kAthletePaperCells[] = {
    {0, 0, "姓名"},           {0, 1, "=fxm"},     {0, 2, "曾用名"},       {0, 3, "=foldxm"}, {0, 4, "性别"},
    {0, 5, "=fxb"},           {1, 0, "身高"},     {1, 1, "=fSG"},         {1, 2, "体重"},    {1, 3, "=fTZ"},
    {1, 4, "籍贯"},           {1, 5, "=fQG"},     {2, 0, "出生年月"},     {2, 1, "=fcsly"},  {2, 2, "从训时间"},
    {2, 3, "=fcxsj"},         {2, 4, "参赛年龄"}, {2, 5, "=fGL"},         {3, 0, "代表单位"}, {3, 1, "=fdbdw"},
    {3, 4, "参赛项目"},       {3, 5, "=fcsxm"},   {4, 0, "身份证号"},     {4, 1, "=fhm"},    {4, 4, "身份证期限"},
    {4, 5, "=fyxqx"},         {5, 0, "身份证住址"}, {5, 1, "=fzz"},       {5, 4, "签发机关"}, {5, 5, "=fqfjg"},
    {6, 0, "出生地点"},       {6, 1, "=fCSDD"},   {7, 0, "注  册  号"},   {7, 1, "=fZCH"},   {7, 4, "首次注册时间"},
    {7, 5, "=fZCSJ"},         {8, 0, "总局注册号"}, {8, 1, "=fZJZCH"},    {8, 4, "总局注册时间"}, {8, 5, "=fZJZCSJ"},
    {9, 0, "就读体校/学校"},  {9, 1, "=fXTXMC"},  {9, 4, "入校时间"},     {9, 5, "=fXRXSJ"}, {10, 0, "现教练姓名"},
    {10, 1, "=fXJLXM"},       {10, 4, "学籍年级"}, {10, 5, "=fBKDD"},     {11, 0, "学籍卡号/学号"}, {11, 1, "=fXJDAH"},
    {11, 4, "现学校标识码"},  {11, 5, "=fSZBJ"},  {12, 0, "是否省外户籍"}, {12, 1, "是"},     {12, 4, "代表单位居住\r开始时间"},
    {12, 5, "=fJZKSSJ"},      {13, 0, "户口所在地\r派出所"}, {13, 1, "=fFKBCS"}, {14, 0, "户口本号"}, {14, 1, "=fFKBH"},
    {14, 4, "协议计分单位"},  {14, 5, "=fXYJFDW"}, {15, 0, "家长姓名"},   {15, 1, "=fJZXM"}, {15, 4, "家长电话"},
    {15, 5, "=fJZSJ"},        {16, 0, "家长单位"}, {16, 1, "=fJZDW"},     {17, 0, "家庭地址"}, {17, 1, "=fJTDZ"},
    {18, 0, "备注"},          {18, 1, "=fBZ"},
};

// Every merged cell: (row, column, row span, column span).
struct AthletePaperSpanCase {
    int row, col, rowSpan, colSpan;
};

// The first entry is the photo cell, which takes rows 0 to 3 of the last column. For that reason
// the value at (3, 5) stays one column wide, while the values in column 5 from row 4 on reach over
// column 6 as well.
const AthletePaperSpanCase kAthletePaperSpans[] = {
    {0, 6, 4, 1},  {3, 1, 1, 3},  {4, 1, 1, 3},  {4, 5, 1, 2},  {5, 1, 1, 3},  {5, 5, 1, 2},  {6, 1, 1, 6},
    {7, 1, 1, 3},  {7, 5, 1, 2},  {8, 1, 1, 3},  {8, 5, 1, 2},  {9, 1, 1, 3},  {9, 5, 1, 2},  {10, 1, 1, 3},
    {10, 5, 1, 2}, {11, 1, 1, 3}, {11, 5, 1, 2}, {12, 1, 1, 3}, {12, 5, 1, 2}, {13, 1, 1, 6}, {14, 1, 1, 3},
    {14, 5, 1, 2}, {15, 1, 1, 3}, {15, 5, 1, 2}, {16, 1, 1, 6}, {17, 1, 1, 6}, {18, 1, 1, 6},
};

// Paints a one-colour JPEG in memory and returns it as Base64, the text form in which the
// attachment table holds a photo.
QString athletePaperPhotoBase64(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    image.fill(QColor(90, 130, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

class AthletePaper : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        window->SetUserIdentity("DEMO01", "13800000001", "S0001", "F0001");
    }

    // An athlete of DEMO01 whose every column holds "值" + its name; the id
    // holds a quote.
    void addTestAthlete(const QString& sfswhj = "1")
    {
        // The shared field list doubles as the list of columns to fill. mid(1, 42) skips fglid,
        // which the insert names itself, and stops after fXYJFDW: the fields behind it come from
        // the identity card or the organisation, or are left unset. A field added to or moved
        // within the list shifts this range.
        QStringList fields = QString(kAthletePaperFieldList).split(';');
        QStringList athleteFields, values;
        for (const QString& f : fields.mid(1, 42)) {
            athleteFields << f;
            // fSFSWHJ is shown as yes or no, so it gets the caller's flag instead of the text the
            // other columns hold.
            values << (f == "fSFSWHJ" ? "'" + sfswhj + "'" : "'值" + f + "'");
        }
        // The three-argument arg() replaces the places in one pass, so a percent sign in an
        // inserted value could not be taken for another place. The attachment row of page 1 holds
        // no picture and is inserted ahead of the photo on page 0, so a query that ignored PageNo
        // could pick the wrong one.
        runSql(QStringLiteral("insert into tbAthlete_Info (OrgID, fglid, %1) values ('DEMO01', 'P''01', %2);"
                              "insert into tbAthlete_Idcard (fglid, fhm, fqfjg, fyxqx, fzz) values "
                              "('P''01', '值fhm', '值fqfjg', '值fyxqx', '值fzz');"
                              "insert into tbAthlete_Attachment (fglid, PageNo, AttachmentPic) values "
                              "('P''01', 1, '0'), ('P''01', 0, '%3');")
                   .arg(athleteFields.join(','), values.join(','), athletePaperPhotoBase64(90, 120))
                   .toStdString());
    }

    // The defaults give a new paper with photo and the caret at its start.
    void build(const QString& id, bool photo = true, bool append = false, bool caret = true)
    {
        // The requests of earlier builds are dropped, so that a test can take the number of
        // statements as the number this paper sent.
        server().clearRequests();
        window->BuildAthletePaper("DEMO01", id, photo, append, caret);
    }

    QTextDocument* doc() { return window->myRVE->rve->document(); }
    std::vector<QTextTable*> tables() { return documentTables(doc()); }
    // Returns nullptr when the document has fewer tables, so a test checks the pointer or the
    // number of tables before it reads cells.
    QTextTable* grid(std::size_t i = 0)
    {
        auto t = tables();
        return i < t.size() ? t[i] : nullptr;
    }

    // A picture is a text fragment with an image format, so the cell is walked block by block and
    // fragment by fragment. The name of the first picture is returned, or an empty string when the
    // cell has none.
    static QString pictureName(QTextTable* table, int row, int col)
    {
        const QTextTableCell cell = table->cellAt(row, col);
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
            for (QTextBlock::iterator f = it.currentBlock().begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().isImageFormat())
                    return f.fragment().charFormat().stringProperty(RVProperty::ItemName);
        return {};
    }

    // A column whose width is no percentage becomes -1, which cannot match an expected share, so a
    // fixed width shows up as a failure.
    static std::vector<double> columnPercents(QTextTable* table)
    {
        std::vector<double> out;
        for (const QTextLength& l : table->format().columnWidthConstraints())
            out.push_back(l.type() == QTextLength::PercentageLength ? l.rawValue() : -1);
        return out;
    }

    // Goes through the statements of the last build. The athlete's columns have to be named one by
    // one, because a.* would also fetch columns the paper does not show.
    void expectNoAccountColumns()
    {
        for (const std::string& s : sqlSent()) {
            EXPECT_EQ(s.find("a.*"), std::string::npos) << s;
            EXPECT_EQ(s.find("FunctionPass"), std::string::npos) << s;
        }
    }
};

TEST_F(AthletePaper, QueriesGridMergesAndPhoto)
{
    addTestAthlete();
    // Set against the expected outcome on purpose: the build has to put it back to 0, or the page
    // line checked at the end of this test would not be painted.
    window->myRVE->NoPageDecoration = 1;
    build("P'01");

    const auto sent = server().requests("APP_Open_Sql");
    ASSERT_EQ(sent.size(), 2u);
    // The outer joins keep the athlete when the identity card or the organisation has no row. The
    // quote in the id is doubled, so P'01 stays one literal.
    EXPECT_EQ(sent[0].sqlText,
              "select a.fglid,a.fxm,a.fxb,a.foldxm,a.fSG,a.fTZ,a.fQG,a.fcsly,a.fcxsj,a.fGL,a.fdbdw,a.fcsxm,a.fCSDD,"
              "a.fCZSHDD,a.fSFZ,a.fZCH,a.fZCSJ,a.fSJZCH,a.fSJZCSJ,a.fZJZCH,a.fZJZCSJ,a.fYTXMC,a.fYJLXM,a.fYRXSJ,"
              "a.fXTXMC,a.fXJLXM,a.fXRXSJ,a.fXJDAH,a.fBKDD,a.fSFSWHJ,a.fJZKSSJ,a.fFKBCS,a.fFKBH,a.fJZXM,a.fJZDH,"
              "a.fJZSJ,a.fJZDW,a.fJTDZ,a.fSFYXD,a.fSFSTX,a.fBZ,a.fSZBJ,a.fXYJFDW,b.fhm,b.fqfjg,b.fyxqx,b.fzz,"
              "f.OrgName,a.IDCardNo from tbAthlete_Info a left outer join tbAthlete_Idcard b on b.fglid=a.fglid"
              " left outer join Info_Org f on f.OrgID=a.OrgID where a.OrgID='DEMO01' and a.fglid='P''01'");
    // The REST client sends the field list in lower case.
    EXPECT_EQ(sent[0].value("titles"), QString(kAthletePaperFieldList).toLower().toStdString());
    // The photo is read by a second statement, limited to page 0. WithoutPhoto checks that it is
    // left out when the photo is switched off.
    EXPECT_EQ(sent[1].sqlText,
              "select fglid,PageNo,AttachmentPic from tbAthlete_Attachment where fglid='P''01' and PageNo=0");
    EXPECT_EQ(sent[1].value("titles"), "fglid;pageno;attachmentpic");
    expectNoAccountColumns();

    EXPECT_EQ(window->myRVE->ReportTitle, "示范市体育局青少年运动员注册登记表-值fxm");
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    EXPECT_EQ(window->myRVE->NoPageDecoration, 0);
    // The caret is back at the start although the paper was written from top to bottom, since
    // build() leaves the caret switch on.
    EXPECT_EQ(window->myRVE->rve->textCursor().position(), 0);

    // The lines around the table with their styles.
    const auto blocks = documentBlocks(doc());
    // The blocks inside the table are not counted here. Five of the six are compared below, and
    // the sixth is the empty paragraph behind the seal line.
    ASSERT_EQ(blocks.size(), 6u);
    struct Line {
        const char* text;
        int textStyle, paraStyle;
    } lines[] = {
        {"示范市体育局青少年运动员注册登记表 ", 2, 1},
        {"注册类别：省青少年运动员        管理号：P'01", 0, 1},
        {" ", 8, 2},
        {" ", 8, 2},
        {" 单位盖章：                ", 8, 2},
    };
    const std::vector<QTextBlock> outside = {blocks[0], blocks[1], blocks[2], blocks[3], blocks[4]};
    for (std::size_t i = 0; i < outside.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outside[i].text(), lines[i].text);
        EXPECT_EQ(blockTextStyle(outside[i]), lines[i].textStyle);
        EXPECT_EQ(blockParaStyle(outside[i]), lines[i].paraStyle);
    }

    ASSERT_EQ(tables().size(), 1u);
    QTextTable* t = grid();
    // The table lies between the second and the third line, so the texts above and below it are
    // also in the right order.
    EXPECT_GT(t->firstPosition(), blocks[1].position());
    EXPECT_LT(t->lastPosition(), blocks[2].position());
    ASSERT_EQ(t->rows(), 19);
    ASSERT_EQ(t->columns(), 7);
    EXPECT_EQ(t->format().width(), QTextLength(QTextLength::PercentageLength, 100));
    EXPECT_EQ(t->format().cellPadding(), 4);
    EXPECT_EQ(t->format().border(), 1);
    // The widths are relative and add up to 610, the photo column being 110. The first column thus
    // takes 90 * 100 / 610, about 14.75 percent.
    const std::vector<double> widths = {90, 80, 80, 80, 90, 80, 110};
    const std::vector<double> percents = columnPercents(t);
    ASSERT_EQ(percents.size(), 7u);
    for (int c = 0; c < 7; ++c)
        EXPECT_NEAR(percents[c], widths[c] * 100 / 610, 1e-9) << c;

    // Every cell: its span, its text and styles, vertically centred.
    std::set<std::pair<int, int>> covered;
    for (const AthletePaperSpanCase& s : kAthletePaperSpans) {
        SCOPED_TRACE(testing::Message() << s.row << "," << s.col);
        const QTextTableCell cell = t->cellAt(s.row, s.col);
        // cellAt() on a swallowed place returns the merged cell that covers it. Comparing row and
        // column proves that the merge starts here and not further up or to the left.
        EXPECT_EQ(cell.row(), s.row);
        EXPECT_EQ(cell.column(), s.col);
        EXPECT_EQ(cell.rowSpan(), s.rowSpan);
        EXPECT_EQ(cell.columnSpan(), s.colSpan);
        // Collects the places swallowed by the merge, without its own first place, for the two
        // checks that follow.
        for (int r = s.row; r < s.row + s.rowSpan; ++r)
            for (int c = s.col; c < s.col + s.colSpan; ++c)
                if (r != s.row || c != s.col)
                    covered.insert({r, c});
    }
    for (const AthletePaperCellCase& e : kAthletePaperCells) {
        SCOPED_TRACE(testing::Message() << e.row << "," << e.col);
        const QString expected = QString(e.text);
        // The expected text tells labels from values by the leading equals sign. The yes or no at
        // (12, 1) has none and is named by its place. Labels use paragraph style 1 and values 0.
        const bool isValue = expected.startsWith('=') || (e.row == 12 && e.col == 1);
        EXPECT_EQ(cellText(t, e.row, e.col), expected.startsWith('=') ? "值" + expected.mid(1) : expected);
        EXPECT_EQ(cellTextStyle(t, e.row, e.col), 0);
        EXPECT_EQ(cellParaStyle(t, e.row, e.col), isValue ? 0 : 1);
    }
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c < 7; ++c) {
            if (covered.count({r, c}))
                continue;
            SCOPED_TRACE(testing::Message() << r << "," << c);
            const QTextTableCell cell = t->cellAt(r, c);
            // A merge that is not in the table of spans would give the row or column of another
            // cell here, so this also catches merges the list does not know.
            EXPECT_EQ(cell.row(), r);
            EXPECT_EQ(cell.column(), c);
            EXPECT_EQ(cell.format().toTableCellFormat().verticalAlignment(), QTextCharFormat::AlignMiddle);
        }
    // The sum closes the two lists: 60 swallowed places, 72 cells with text and the photo cell
    // make 133, which is 19 * 7. A place in neither list breaks it.
    EXPECT_EQ(covered.size() + std::size(kAthletePaperCells) + 1, 19u * 7u) << "every place is a cell of the Part";

    // The photo alone in its cell, shown 120 × 160 whatever its own size.
    EXPECT_EQ(cellPictures(t, 0, 6), (std::vector<QSize>{QSize(120, 160)}));
    EXPECT_EQ(pictureName(t, 0, 6), "fxp");
    // An inline picture takes up one object replacement character in the text. Comparing the whole
    // cell with it shows that no other text stands beside the photo.
    EXPECT_EQ(cellText(t, 0, 6), QString(QChar::ObjectReplacementCharacter));

    // The page painter decorates the paper's pages.
    const QRectF area(QPointF(189, 283), QPointF(4771, 6732));
    const auto items = window->myRVE->PrintPageItems(1, 1, area, "t");
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const TPageItem& i) { return i.Text == QStringLiteral("第1页/共1页"); }));
}

TEST_F(AthletePaper, OutOfProvinceFlag)
{
    // -1 is shown as 是 like 1, so the sign does not matter. A text that is no number gives 否 and
    // does not stop the paper.
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"1", "是"}, {"-1", "是"}, {"0", "否"}, {"", "否"}, {"x", "否"}};
    // The athlete is inserted once and the flag is then updated for the separate cases, as a
    // second insert would add another record under the same id.
    addTestAthlete();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        runSql(QStringLiteral("update tbAthlete_Info set fSFSWHJ = '%1' where fglid = 'P''01';")
                   .arg(c.stored)
                   .toStdString());
        build("P'01");
        ASSERT_NE(grid(), nullptr);
        EXPECT_EQ(cellText(grid(), 12, 1), c.shown);
    }
}

// Photo off: no photo query, the narrow photo column, its cell merged and empty.
TEST_F(AthletePaper, WithoutPhoto)
{
    addTestAthlete();
    build("P'01", false);
    const auto sent = sqlSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].find("tbAthlete_Attachment"), std::string::npos);
    QTextTable* t = grid();
    ASSERT_NE(t, nullptr);
    // Without the photo the last column shrinks from 110 to 80, and the shares are taken of 580
    // instead of 610, so the other columns grow a little.
    const std::vector<double> widths = {90, 80, 80, 80, 90, 80, 80};
    const std::vector<double> percents = columnPercents(t);
    ASSERT_EQ(percents.size(), 7u);
    for (int c = 0; c < 7; ++c)
        EXPECT_NEAR(percents[c], widths[c] * 100 / 580, 1e-9) << c;
    // The merge stays without a photo, so the rest of the grid keeps its places and (3, 5) below
    // still holds the same field.
    EXPECT_EQ(t->cellAt(0, 6).rowSpan(), 4);
    EXPECT_TRUE(cellPictures(t, 0, 6).empty());
    EXPECT_EQ(cellText(t, 3, 5), "值fcsxm");
}

// The seeded athletes: a photo that is no picture, "0", no photo row and
// no identity-card row each leave their cells empty and the paper whole.
TEST_F(AthletePaper, SeededPhotoAndIdentityCases)
{
    // picture tells whether a photo is shown and not whether a photo row exists. card tells
    // whether the fields read from the identity card are filled; if not, their labels remain and
    // the values are blank.
    struct Case {
        const char* id;
        const char* name;
        bool picture;
        const char* idNumber;
        bool card;
    } cases[] = {
        {"A00001", "石燕", true, "110101200602080006", true},
        {"A00002", "郝浩宇", false, "110101200703170019", true},  // not a picture
        // No photo row, no card read: the number the record holds, the card's other rows empty.
        {"A00005", "彭紫萱", false, "110101201007060005", false},
        {"A00004", "薛俊宇", false, "110101200905300010", true},  // "0"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        build(c.id);
        // The photo is asked for in all four cases. Whether it can be shown is decided after the
        // answer.
        EXPECT_EQ(sqlSent().size(), 2u);
        ASSERT_EQ(tables().size(), 1u);
        QTextTable* t = grid();
        EXPECT_EQ(cellPictures(t, 0, 6).size(), c.picture ? 1u : 0u);
        EXPECT_EQ(cellText(t, 0, 1), c.name);
        EXPECT_EQ(cellText(t, 4, 0), "身份证号");
        EXPECT_EQ(cellText(t, 4, 1), c.idNumber);
        EXPECT_EQ(cellText(t, 5, 0), "身份证住址");
        if (!c.card) {
            EXPECT_EQ(cellText(t, 4, 5), "");
            EXPECT_EQ(cellText(t, 5, 1), "");
            EXPECT_EQ(cellText(t, 5, 5), "");
        }
        // The paragraphs are joined with bars, and the bar at the end comes from the empty last
        // paragraph. The lines around the table are the same whatever the photo or the card holds.
        EXPECT_EQ(documentParagraphs(doc()).join('|'),
                  "示范市体育局青少年运动员注册登记表 |注册类别：省青少年运动员        管理号：" + QString(c.id)
                      + "| | | 单位盖章：                |");
        EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
        EXPECT_EQ(window->myRVE->ReportTitle, QStringLiteral("示范市体育局青少年运动员注册登记表-") + c.name);
    }
}

// Without the athlete, or without an answer, a new paper says so under no
// title; appended, the earlier papers stay as they were and read-only.
TEST_F(AthletePaper, NoAthlete)
{
    // A complete paper goes first, so that the failed build has a table, a title and text to clear
    // away.
    build("A00001");
    ASSERT_EQ(tables().size(), 1u);
    // The id has no record and holds a quote, so the same build shows that the quote is doubled in
    // the statement.
    build("NONE'1");
ASSERT_FALSE(sqlSent().empty());
    EXPECT_NE(sqlSent().at(0).find("a.fglid='NONE''1'"), std::string::npos);
    EXPECT_TRUE(tables().empty());
    EXPECT_EQ(documentParagraphs(doc()).join('|'), "读取运动员数据失败！ |");
    const QTextBlock first = doc()->firstBlock();
    EXPECT_EQ(blockTextStyle(first), 2);
    EXPECT_EQ(blockParaStyle(first), 1);
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    EXPECT_EQ(window->myRVE->ReportTitle, "");

    // A server that fails counts as no athlete.
    build("A00001");
    devserver::Reply failed;
    failed.ret = -1;
    failed.msg = "数据库连接失败";
    // The failed answer serves a single request, the athlete query of the next build. It is
    // therefore set directly before that build and after the good one.
    server().answerOnce(devserver::Role::Org, "APP_Open_Sql", failed);
    build("A00001");
    EXPECT_EQ(documentParagraphs(doc()).join('|'), "读取运动员数据失败！ |");
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    EXPECT_EQ(window->myRVE->ReportTitle, "");

    build("A00001");
    // The text before the appends is kept for comparison: neither a page break nor the message may
    // be added to a document that already holds a paper.
    const QString before = doc()->toPlainText();
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        if (fails)
            server().answerOnce(devserver::Role::Org, "APP_Open_Sql", failed);
        // Both ways to fail are tried: an id without a record, and the existing athlete A00002
        // with a failed answer. Append is on, which keeps the earlier paper.
        build(fails ? "A00002" : "NONE", true, true, false);
        EXPECT_EQ(sqlSent().size(), 1u) << "no photo query without the athlete";
        EXPECT_EQ(doc()->toPlainText(), before);
        EXPECT_EQ(tables().size(), 1u);
        EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
        EXPECT_EQ(window->myRVE->ReportTitle, "示范市体育局青少年运动员注册登记表-石燕");
    }
}

// Appended papers follow a page break and keep the first paper's name;
// with the caret switch off the caret stays behind the seal line.
TEST_F(AthletePaper, AppendAndCaret)
{
    build("A00001", true, false, false);
    const QTextCursor caret = window->myRVE->rve->textCursor();
    EXPECT_TRUE(caret.atEnd());
    // The caret stands in the empty paragraph that ends the document, so its block is the one
    // after the seal line. An appended paper continues from there.
    EXPECT_EQ(caret.block().previous().text(), " 单位盖章：                ");

    build("A00002", true, true, false);
    ASSERT_EQ(tables().size(), 2u);
    EXPECT_EQ(cellText(grid(1), 0, 1), "郝浩宇");
    // The title goes on naming the first athlete, as it belongs to the whole document and not to
    // the paper added last.
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市体育局青少年运动员注册登记表-石燕");
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
    const QStringList paragraphs = documentParagraphs(doc());
    EXPECT_EQ(paragraphs.count("示范市体育局青少年运动员注册登记表 "), 2);
    EXPECT_EQ(paragraphs.count(" 单位盖章：                "), 2);
    // The break policy is a set of flags, so its bit is tested and not the whole value. Two papers
    // give one break, on the heading of the second; a break before the first paper would put an
    // empty page in front.
    int breaks = 0;
    for (const QTextBlock& b : documentBlocks(doc()))
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            ++breaks;
            EXPECT_EQ(b.text(), "示范市体育局青少年运动员注册登记表 ");
        }
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(window->myRVE->rve->textCursor().atEnd());

    build("A00004", true, true, true);
    EXPECT_EQ(tables().size(), 3u);
    // Position 0 is the start of the whole document, not that of the third paper just appended.
    EXPECT_EQ(window->myRVE->rve->textCursor().position(), 0);

    // The entry of the exports: a new paper, the caret at its start.
    server().clearRequests();
    // The last argument switches the photo off, hence the single statement. The three papers built
    // before are replaced by this one, and the title changes to its athlete.
    window->PrintAthletePaper("DEMO01", "A00004", false);
    EXPECT_EQ(sqlSent().size(), 1u);
    EXPECT_EQ(tables().size(), 1u);
    EXPECT_EQ(window->myRVE->ReportTitle, "示范市体育局青少年运动员注册登记表-薛俊宇");
    EXPECT_EQ(window->myRVE->rve->textCursor().position(), 0);
    EXPECT_TRUE(window->myRVE->rve->IsReadOnly());
}

// One PDF read back; a name holding "/" and ".." stays a file of the
// report folder.
TEST_F(AthletePaper, PdfInsideTheReportFolder)
{
    // The athlete has neither card nor photo, so the export is also tried with mostly blank cells.
    // His unit is 示范县体育局, while the heading searched for below names the organisation of DEMO01.
    runSql("insert into tbAthlete_Info (OrgID, fglid, fxm, fdbdw) values ('DEMO01', 'P02', 'a/../b', '示范县体育局');");
    for (const char* id : {"A00001", "A00002", "P02"}) {
        SCOPED_TRACE(id);
        build(id);
        // The folder is declared before the PDF document, so the document is destroyed first at
        // the end of the round and the folder is removed after that. A new folder for each athlete
        // keeps the files apart.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        window->myRVE->WorkFolder = folder.path();
        window->myRVE->ExportPdfFile();
        // The assertion stops the test before ResultFilePath is read, as after a failed export the
        // path could not be relied on.
        ASSERT_EQ(window->myRVE->ExportStatus, 9);
        const QString path = window->myRVE->ResultFilePath;
        // absolutePath() gives the folder part of the path. Had the slashes of a/../b been kept as
        // separators, this part would no longer be the report folder itself.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
        // The 19 rows and the lines around them have to fit on one page, with or without the
        // photo.
        ASSERT_EQ(pdf.pageCount(), 1);
        // Text read back from a PDF may be broken into lines and spaced differently from the
        // document, so both are removed before the search. 户口所在地 and 派出所 are one label with a line
        // break and are looked for separately.
        const QString text = pdf.getAllText(0).text().remove('\r').remove('\n').remove(' ');
        for (const char* piece : {"示范市体育局青少年运动员注册登记表", "管理号：", "姓名", "户口所在地", "派出所",
                                  "家庭地址", "备注", "单位盖章："})
            EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece << " " << text.toStdString();
        if (QString(id) == "A00001") {
            EXPECT_TRUE(text.contains("110101200602080006"));
        }
    }
}
