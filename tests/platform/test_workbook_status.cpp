// The status texts of an import written back: into the .xlsx itself, its
// other parts untouched, or into a result workbook beside it when the
// workbook must stay as it is.
#include "TestPaths.h"
#include "Workbook.h"
#include "WorkbookStatus.h"
#include "WorkbookTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace {

using TCells = std::map<std::pair<int, int>, QString>;

// The worksheet element is left open here. Whoever appends a body must also append the closing
// tag, as makeSheet does.
const QByteArray kSheetHead =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";

// The whole file in memory, for byte-for-byte comparison before and after a save. A file that
// cannot be opened gives an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cells are keyed by row and column, both counted from 1, so two maps compare equal whatever order
// the workbook reports its cells in.
TCells cellsOf(const TWorkbook& book)
{
    TCells cells;
    book.ForEachCell([&](const TWorkbook::TCell& c) { cells[{c.Row, c.Column}] = c.Text; });
    return cells;
}

// Reads the saved file afresh through the same layer the import uses. A workbook that no longer
// opens is recorded as a test failure with its error text.
TCells cellsOf(const QString& path)
{
    TWorkbook book;
    EXPECT_TRUE(book.Open(path)) << path.toStdString() << ": " << book.ErrorText().toStdString();
    return cellsOf(book);
}

// What the sheet should read after the write: its cells with the texts put in.
TCells withTexts(TCells cells, const TWorkbookStatus::TTexts& texts, const TWorkbook& book)
{
    // Mirrors the rules Save is held to. A text aimed at a merged cell is dropped, an empty text
    // leaves no cell at that place, and any other text replaces what the cell held.
    for (const auto& [at, text] : texts) {
        if (book.IsMerged(at.first, at.second))
            continue;
        if (text.isEmpty())
            cells.erase(at);
        else
            cells[at] = text;
    }
    return cells;
}

// Lists the archive's parts in their stored order. An archive that cannot be opened gives an empty
// list, and zip_discard closes it without writing anything back.
QStringList entryNames(const QString& path)
{
    QStringList names;
    int err = 0;
    if (zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err)) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
            names << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
        zip_discard(z);
    }
    return names;
}

// Uncompressed content of each part by name, so that a save can be checked for parts added, lost
// or altered.
std::map<QString, QByteArray> entries(const QString& path)
{
    std::map<QString, QByteArray> all;
    for (const QString& name : entryNames(path))
        all[name] = ReadZipEntry(path, name.toUtf8().constData());
    return all;
}

// An entry's compressed size and checksum as stored.
std::pair<quint64, quint32> storedSize(const QString& path, const QString& name)
{
    // The pair starts as zeros and stays so when the archive or the entry is not found.
    std::pair<quint64, quint32> stored;
    int err = 0;
    if (zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err)) {
        zip_stat_t st;
        if (zip_stat(z, name.toUtf8().constData(), 0, &st) == 0)
            stored = {st.comp_size, st.crc};
        zip_discard(z);
    }
    return stored;
}

// Texts the sheet must carry as they are: controls, a carriage return and
// what looks like the reader's own escape.
const QString kAwkwardText = QStringLiteral("第3行导入失败，a\rb\x01c_x0041_d_x004A\x02\tend ");

}  // namespace

// Each test makes a workbook in a fresh temporary folder, passes it with its texts to save, and
// compares what the file then reads as with the expected cells. The folder also shows stray files,
// since the tests list what is left in it.
class WorkbookStatusTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A workbook made by libxlsxwriter: a title row and rows 2 to 10 of data,
    // a formula and a date among them.
    QString makeEntries(const QString& name)
    {
        const QString p = path(name);
        XlsxMaker maker(p);
        maker.Sheet("报名表").Row(1, {"姓名", "身份证号", "单位", "日期"});
        for (int r = 2; r <= 10; ++r)
            maker.Row(r, {"张三", "110101199001011234", "一中"});
        // C6 and B7 were already filled by the loop and are overwritten here, while D4 is new. The
        // sheet thus mixes texts, a formula with its stored result 2, a formatted date number and
        // a plain number, which a rewrite must carry over.
        maker.Number(4, 4, 45000, "yyyy-mm-dd").Formula(6, 3, "=1+1", 2).Number(7, 2, 3.5);
        EXPECT_TRUE(maker.Close());
        return p;
    }

    // The same with its sheet part replaced.
    QString makeSheet(const QString& name, const QByteArray& sheetBody)
    {
        // Starts from a complete workbook and swaps one part, so the hand-written sheet still has
        // valid styles, relationships and workbook parts around it. The body must not contain the
        // worksheet element itself.
        const QString p = makeEntries(name);
        EXPECT_TRUE(WriteZipEntry(p, "xl/worksheets/sheet1.xml", kSheetHead + sheetBody + "</worksheet>"));
        return p;
    }

    // Opens the workbook as the import does, puts the texts and saves them;
    // expected gets the cells the sheet should read afterwards.
    TWorkbookStatus::TOutcome save(const QString& workbook, const TWorkbookStatus::TTexts& texts,
                                   TCells* expected = nullptr, const QString& fallback = QString())
    {
        TWorkbook book;
        // The stamp is taken before the workbook is read. Taken afterwards, it would miss a change
        // made during the reading and describe a file other than the one in memory.
        const TFileStamp stamp = TFileStamp::Of(workbook);
        EXPECT_TRUE(book.Open(workbook)) << book.ErrorText().toStdString();
        // The expected cells must come from the book as read here, because the save may replace
        // the file under the same path.
        if (expected)
            *expected = withTexts(cellsOf(book), texts, book);
        TWorkbookStatus status(book, workbook, stamp);
        for (const auto& [at, text] : texts)
            status.Put(at.first, at.second, text);
        // The hook runs after the texts are put and before Save, the moment at which another
        // program could touch the workbook.
        if (beforeSave)
            beforeSave(workbook);
        // Without an explicit fallback the path is a folder that the fixture does not create. The
        // fixed time makes the names of result workbooks predictable.
        return status.Save(fallback.isEmpty() ? path(QStringLiteral("documents")) : fallback, Now);
    }

    QTemporaryDir dir;
    // This moment appears in result file names as 20261219-093005.
    QDateTime Now{QDate(2026, 12, 19), QTime(9, 30, 5)};
    // Empty by default. A test that sets it changes what the next save call meets, so it must be
    // cleared again when no longer wanted.
    std::function<void(const QString&)> beforeSave;
};

TEST_F(WorkbookStatusTest, InPlaceRewritesOnlyTheStatusCells)
{
    const QString p = makeEntries(QStringLiteral("报名.xlsx"));
    // Owner read and write plus group read is an unusual enough mode to show whether the rewritten
    // file keeps its permissions or gets default ones.
    ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const auto before = entries(p);
    // The copy must be made before the save, since the stored sizes of the old archive can no
    // longer be read from the path once it is rewritten.
    const QString original = path(QStringLiteral("original.xlsx"));
    ASSERT_TRUE(QFile::copy(p, original));
    // The texts fall in a row's first free column (E1, E2, E5) and beyond it with a gap (G9). E5
    // carries the characters that need escaping, so the round trip proves the writer and the
    // reader agree on them.
    const TWorkbookStatus::TTexts texts{{{1, 5}, QStringLiteral("导入结果")},
                                        {{2, 5}, QStringLiteral("第2行导入失败，该身份证号已经登记！")},
                                        {{5, 5}, kAwkwardText},
                                        {{9, 7}, QStringLiteral("第9行导入失败")}};
    TCells expected;
    const auto outcome = save(p, texts, &expected);
    ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::InPlace) << outcome.Reason.toStdString();
    EXPECT_EQ(outcome.Unwritten, 0);

    EXPECT_EQ(cellsOf(p), expected);
    const auto after = entries(p);
    ASSERT_EQ(after.size(), before.size());
    // The sheet part is the one allowed to differ. The others must match in content and also in
    // compressed size and checksum, which shows that their packed data was copied and not deflated
    // anew.
    for (const auto& [name, bytes] : before) {
        if (name == QLatin1String("xl/worksheets/sheet1.xml"))
            continue;
        EXPECT_EQ(after.at(name), bytes) << name.toStdString();
        EXPECT_EQ(storedSize(p, name), storedSize(original, name)) << name.toStdString() << " was recompressed";
    }
    const QByteArray sheet = after.at(QStringLiteral("xl/worksheets/sheet1.xml"));
    // The sheet's data reaches row 10 and the text at row 9, column 7 reaches column G, so the
    // used range becomes A1:G10.
    EXPECT_TRUE(sheet.contains(R"(<dimension ref="A1:G10"/>)")) << sheet.left(400).toStdString();
    EXPECT_TRUE(sheet.contains(R"(<c r="E2" t="inlineStr"><is><t xml:space="preserve">)"));
    // QFileInfo also reports what the current user may do, which depends on who runs the test. The
    // mask keeps the owner, group and other bits that are stored with the file.
    const QFileDevice::Permissions modeBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(p).permissions() & modeBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // No temporary file left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("original.xlsx"), QStringLiteral("报名.xlsx")}));
}

// A sheet of megabytes is read a chunk at a time: tokens cut at a
// chunk's end must come through whole, texts far down included.
TEST_F(WorkbookStatusTest, LongSheetIsRewrittenAcrossItsChunks)
{
    const QString p = path(QStringLiteral("长名单.xlsx"));
    {
        XlsxMaker maker(p);
        maker.Row(1, {"姓名", "身份证号", "单位"});
        // The serial is padded to at least four digits, so row 2 ends in 0002. Varied texts in
        // 19999 rows push the sheet part past the size asserted below.
        for (int r = 2; r <= 20000; ++r)
            maker.Text(r, 1, QStringLiteral("运动员%1").arg(r)).Text(r, 2, QStringLiteral("11010119900101%1").arg(r, 4, 10, QLatin1Char('0')))
                .Text(r, 3, QStringLiteral("某某市体育运动学校第%1训练队").arg(r % 97));
        ASSERT_TRUE(maker.Close());
    }
    TWorkbookStatus::TTexts texts;
    // Rows 2, 1501, 3000 and so on up to 19489 get a text, 14 in all, so the edits are spread over
    // the whole length of the sheet and not gathered in its beginning.
    for (int r = 2; r <= 20000; r += 1499)
        texts[{r, 5}] = QStringLiteral("第%1行导入失败，该身份证号已经登记！").arg(r);
    TCells expected;
    const auto outcome = save(p, texts, &expected);
    ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::InPlace) << outcome.Reason.toStdString();
    // Guards the test's own premise: with a part of 2 MiB or less, the rewrite might not cross
    // enough chunk ends to prove anything.
    ASSERT_GT(ReadZipEntry(p, "xl/worksheets/sheet1.xml").size(), 2 << 20);
    EXPECT_EQ(cellsOf(p), expected);
}

// Hand-written sheet parts, each read back by the layer: the texts in their
// cells and every other cell as it was.
TEST_F(WorkbookStatusTest, InPlaceKeepsWhatTheSheetHolds)
{
    // The expected cells check what the reader sees. The fragments in contains check the markup
    // itself, such as styles, spans and row attributes, which the cell texts cannot show.
    struct Case {
        const char* what;
        QByteArray body;
        TWorkbookStatus::TTexts texts;
        int unwritten;
        std::vector<QByteArray> contains;
    };
    // In the first case position gives the missing references: the cells are A1, B1, A2 and A4.
    // The texts replace B1, append D2, insert row 3 before row 4 and add row 6, so the range grows
    // from A1:B3 to A1:D6. In the second case a text in column 6 widens the spans 1:2 and 1:1 to
    // 1:6. In the third, C2 lies inside the merged range A2:D3, so that text is the one counted as
    // unwritten.
    const Case cases[] = {
        {"rows and cells without r, a missing row inserted",
         R"(<dimension ref="A1:B3"/><sheetData><row><c t="inlineStr"><is><t>a</t></is></c><c><v>1</v></c></row>)"
         R"(<row><c t="inlineStr"><is><t>b</t></is></c></row><row r="4"><c><v>4</v></c></row></sheetData>)",
         {{{1, 2}, QStringLiteral("中")},
          {{2, 4}, QStringLiteral("x")},
          {{3, 1}, QStringLiteral("新行")},
          {{6, 2}, QStringLiteral("末行")}},
         0,
         {R"(<dimension ref="A1:D6"/>)", R"(<row r="3"><c r="A3" t="inlineStr">)"}},
        {"a styled empty cell keeps its style, a row's spans widen",
         R"(<sheetData><row r="1" spans="1:2"><c r="A1" t="inlineStr"><is><t>标题</t></is></c><c r="F1" s="1"/></row>)"
         R"(<row r="2" spans="1:1" ht="20" customHeight="1"><c r="A2"><v>7</v></c></row></sheetData>)",
         {{{1, 6}, QStringLiteral("导入结果")}, {{2, 6}, QStringLiteral("失败")}},
         0,
         {R"(<c r="F1" s="1" t="inlineStr">)", R"(spans="1:6" ht="20" customHeight="1")"}},
        {"formulas, merged cells and rich text survive; a merged status cell is left",
         R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><r><t>富</t></r><r><rPr><b/></rPr><t>文本</t></r></is></c>)"
         R"(<c r="B1" s="0"><f>1+1</f><v>2</v></c><c r="C1" t="str"><f>"a"&amp;"b"</f><v>ab</v></c></row>)"
         R"(<row r="2"><c r="A2" t="inlineStr"><is><t>合并</t></is></c></row></sheetData>)"
         R"(<mergeCells count="1"><mergeCell ref="A2:D3"/></mergeCells>)",
         {{{2, 3}, QStringLiteral("在合并区域内")}, {{1, 4}, QStringLiteral("ok")}},
         1,
         {R"(<mergeCells count="1"><mergeCell ref="A2:D3"/></mergeCells>)", R"(<f>&quot;a&quot;&amp;&quot;b&quot;</f>)",
          R"(<r><rPr><b/></rPr><t>文本</t></r>)"}},
        {"an empty sheetData",
         R"(<dimension ref="A1"/><sheetData/>)",
         {{{3, 2}, QStringLiteral("唯一")}},
         0,
         {R"(<dimension ref="A1:B3"/>)", R"(<sheetData><row r="3"><c r="B3" t="inlineStr">)"}},
        {"a prefixed namespace and comments and instructions",
         QByteArray(R"(<!-- c --><?mso x?><x:sheetData xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                    R"(<x:row r="2"><x:c r="A2"><x:v>5</x:v></x:c></x:row></x:sheetData>)"),
         {{{2, 2}, QStringLiteral("前缀")}},
         0,
         {R"(<x:c r="B2" t="inlineStr"><x:is><x:t xml:space="preserve">前缀</x:t></x:is></x:c>)", "<!-- c --><?mso x?>"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a workbook of its own, so one rewrite cannot influence the next.
        const QString p = makeSheet(QStringLiteral("sheet%1.xlsx").arg(++n), c.body);
        TCells expected;
        const auto outcome = save(p, c.texts, &expected);
        ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::InPlace) << outcome.Reason.toStdString();
        EXPECT_EQ(outcome.Unwritten, c.unwritten);
        EXPECT_EQ(cellsOf(p), expected);
        const QByteArray sheet = ReadZipEntry(p, "xl/worksheets/sheet1.xml");
        // The whole sheet is printed on a mismatch, because the fragment alone does not show what
        // was written in its place.
        for (const QByteArray& part : c.contains)
            EXPECT_TRUE(sheet.contains(part)) << part.toStdString() << "\nin " << sheet.toStdString();
    }
}

TEST_F(WorkbookStatusTest, SharedStringsWithRunsSurvive)
{
    const QString p = makeEntries(QStringLiteral("共享.xlsx"));
    // The string is split into two runs and has a phonetic run as well. The cell's text joins the
    // two runs to 前 后, and the phonetic x is no part of it.
    ASSERT_TRUE(WriteZipEntry(p, "xl/sharedStrings.xml",
                              R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                              R"(<si><r><t>前</t></r><r><rPr><i/></rPr><t xml:space="preserve"> 后</t></r><rPh><t>x</t></rPh></si></sst>)"));
    // The cell holds the index 0 into the shared strings, not the text. The new inline text beside
    // it must not disturb that reference.
    ASSERT_TRUE(WriteZipEntry(p, "xl/worksheets/sheet1.xml",
                              kSheetHead + R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData></worksheet>)"));
    TCells expected;
    const auto outcome = save(p, {{{1, 2}, QStringLiteral("t")}}, &expected);
    ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::InPlace) << outcome.Reason.toStdString();
    // Checks the text as read before the save. The next comparison then shows that it reads the
    // same afterwards.
    EXPECT_EQ(expected.at({1, 1}), QStringLiteral("前 后"));
    EXPECT_EQ(cellsOf(p), expected);
}

TEST_F(WorkbookStatusTest, SymbolicLinkIsWrittenThrough)
{
    const QString target = makeEntries(QStringLiteral("真实.xlsx"));
    const QString link = path(QStringLiteral("链接.xlsx"));
    ASSERT_TRUE(QFile::link(target, link));
    TCells expected;
    const auto outcome = save(link, {{{3, 5}, QStringLiteral("经链接写入")}}, &expected);
    ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::InPlace) << outcome.Reason.toStdString();
    // Replacing the file by renaming over the given path would turn the link into a regular file
    // and leave the target old. The link must stay and its target must hold the new cells.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(cellsOf(target), expected);
}

TEST_F(WorkbookStatusTest, NothingWithoutTexts)
{
    const QString p = makeEntries(QStringLiteral("无.xlsx"));
    const QByteArray original = fileBytes(p);
    // With no texts there is nothing to report, so the workbook is not rewritten and no result
    // workbook appears. The file count of 1 also rules out a forgotten temporary file.
    EXPECT_EQ(save(p, {}).Where, TWorkbookStatus::TWhere::Nothing);
    EXPECT_EQ(fileBytes(p), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Each case: the workbook stays byte for byte, and the result workbook
// beside it holds the sheet's cells with the texts.
TEST_F(WorkbookStatusTest, ResultWorkbookWhenTheWorkbookMustStay)
{
    struct Case {
        const char* what;
        std::function<QString(const QString& name)> make;
        std::function<void(const QString& workbook)> beforeSave;
    };
    // Builds a maker that puts a lock file beside the workbook. The first drop characters of the
    // name are left out after the prefix: the sixth case turns 名单6.xlsx with drop 2 into ~$6.xlsx,
    // while drop 0 in the fourth gives .~lock.名单4.xlsx#.
    const auto lockBeside = [this](const char* prefix, int drop, const char* suffix) {
        return [this, prefix, drop, suffix](const QString& name) {
            const QString p = makeEntries(name);
            QFile lock(path(QString::fromUtf8(prefix) + name.mid(drop) + QString::fromUtf8(suffix)));
            EXPECT_TRUE(lock.open(QIODevice::WriteOnly));
            return p;
        };
    };
    // The make step sets up conditions that hold from the start. The beforeSave step is for the
    // one case in which the file must change between its reading and its saving.
    const Case cases[] = {
        {"an .xls",
         [this](const QString& name) {
             // The second suffix is added to the name, as in 名单1.xlsx.xls. The result's name drops
             // just the last suffix, so it begins with 名单1.xlsx.
             const QString p = path(name + QStringLiteral(".xls"));
             EXPECT_TRUE(QFile::copy(SourcePath(QStringLiteral("tests/fixtures/entries.xls")), p));
             return p;
         },
         nullptr},
        {"a read-only file",
         [this](const QString& name) {
             const QString p = makeEntries(name);
             EXPECT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
             return p;
         },
         nullptr},
        {"a file changed after it was read", [this](const QString& name) { return makeEntries(name); },
         [](const QString& workbook) {
             QFile f(workbook);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // Moves the modification time alone, five seconds ahead so that a coarse clock still
             // shows a difference. The bytes stay equal, so the comparison with the original holds
             // for this case too.
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
         }},
        {"a LibreOffice or WPS lock", lockBeside(".~lock.", 0, "#"), nullptr},
        {"a Microsoft Office lock", lockBeside("~$", 0, ""), nullptr},
        {"a Microsoft Office lock of a long name", lockBeside("~$", 2, ""), nullptr},
        {"a protected sheet",
         [this](const QString& name) {
             // The lock here is inside the sheet part itself, so it is found in the sheet's
             // content and not from the file or its folder.
             return makeSheet(name, R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>锁</t></is></c></row>)"
                                    R"(</sheetData><sheetProtection sheet="1" objects="1"/>)");
         },
         nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("名单%1.xlsx").arg(++n);
        const QString p = c.make(name);
        const QByteArray original = fileBytes(p);
        beforeSave = c.beforeSave;
        TCells expected;
        // F1 and F2 stand beside the data, and A12 lies below the last row of the generated
        // workbooks. The awkward text goes through the result workbook's writer here, a different
        // path from the rewrite in place.
        const TWorkbookStatus::TTexts texts{{{1, 6}, QStringLiteral("导入结果")},
                                            {{2, 6}, QStringLiteral("第2行导入失败，该身份证号已经登记！")},
                                            {{12, 1}, kAwkwardText}};
        const auto outcome = save(p, texts, &expected);
        beforeSave = nullptr;
        ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::ResultFile) << outcome.Reason.toStdString();
        // The reason must be given even though the save succeeded, since the texts ended up in a
        // file other than the one imported.
        EXPECT_FALSE(outcome.Reason.isEmpty());
        EXPECT_EQ(fileBytes(p), original);
        EXPECT_EQ(QFileInfo(outcome.ResultPath).absolutePath(), QFileInfo(p).absolutePath());
        EXPECT_EQ(QFileInfo(outcome.ResultPath).fileName(),
                  QFileInfo(p).completeBaseName() + QStringLiteral("-导入结果-20261219-093005.xlsx"));
        EXPECT_EQ(cellsOf(outcome.ResultPath), expected);
        // Cell maps do not include the sheet's name, so both workbooks are opened again to compare
        // it.
        TWorkbook read, result;
        ASSERT_TRUE(read.Open(p) && result.Open(outcome.ResultPath));
        EXPECT_EQ(result.SheetName(), read.SheetName());
    }
}

TEST_F(WorkbookStatusTest, ResultWorkbookNeverReplacesAFile)
{
    const QString p = path(QStringLiteral("entries.xls"));
    ASSERT_TRUE(QFile::copy(SourcePath(QStringLiteral("tests/fixtures/entries.xls")), p));
    // Both saves use the same fixed time and so ask for the same result name. The second must move
    // on to a name ending in (2) and leave the first result's text as it was.
    const auto first = save(p, {{{2, 9}, QStringLiteral("一")}});
    const auto second = save(p, {{{2, 9}, QStringLiteral("二")}});
    ASSERT_EQ(second.Where, TWorkbookStatus::TWhere::ResultFile);
    EXPECT_EQ(QFileInfo(first.ResultPath).fileName(), QStringLiteral("entries-导入结果-20261219-093005.xlsx"));
    EXPECT_EQ(QFileInfo(second.ResultPath).fileName(), QStringLiteral("entries-导入结果-20261219-093005 (2).xlsx"));
    EXPECT_EQ(cellsOf(first.ResultPath).at({2, 9}), QStringLiteral("一"));
    EXPECT_EQ(cellsOf(second.ResultPath).at({2, 9}), QStringLiteral("二"));
}

TEST_F(WorkbookStatusTest, ResultSheetNameIsOneExcelTakes)
{
    const QString p = makeEntries(QStringLiteral("表名.xlsx"));
    QByteArray workbook = ReadZipEntry(p, "xl/workbook.xml");
    // Makes sure the replacement below has something to replace. If the name were written
    // differently, the test would run on with an ordinary sheet name and prove nothing.
    ASSERT_TRUE(workbook.contains(R"(name="报名表")"));
    workbook.replace(R"(name="报名表")", R"(name="报名:2026/春季[甲]*?\总表之一二三四五六七八九十甲乙丙丁戊己庚")");
    ASSERT_TRUE(WriteZipEntry(p, "xl/workbook.xml", workbook));
    // An Office lock beside the workbook forces the result workbook, where the sheet's name is
    // written anew. The temporary QFile creates the empty file and closes it at the end of the
    // statement.
    QFile(path(QStringLiteral("~$表名.xlsx"))).open(QIODevice::WriteOnly);
    const auto outcome = save(p, {{{2, 5}, QStringLiteral("失败")}});
    ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::ResultFile) << outcome.Reason.toStdString();
    TWorkbook result;
    ASSERT_TRUE(result.Open(outcome.ResultPath));
    EXPECT_EQ(result.SheetName(), QStringLiteral("报名_2026_春季_甲____总表之一二三四五六七八九十甲乙"));
    EXPECT_EQ(result.CellText(2, 5), QStringLiteral("失败"));
}

// A folder its owner may not write counts as read-only for root too.
TEST_F(WorkbookStatusTest, ReadOnlyFolderSendsTheResultToTheFallbackFolder)
{
    const QString folder = path(QStringLiteral("只读"));
    const QString documents = path(QStringLiteral("文档"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(documents));
    const QString p = folder + QStringLiteral("/名单.xlsx");
    {
        XlsxMaker maker(p);
        maker.Row(1, {"姓名"}).Row(2, {"李四"});
        ASSERT_TRUE(maker.Close());
    }
    const QByteArray original = fileBytes(p);
    // The write permission goes only after the workbook is in the folder, as it could not be
    // created there afterwards.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    TCells expected;
    const auto outcome = save(p, {{{2, 3}, QStringLiteral("失败")}}, &expected, documents);
    ASSERT_EQ(outcome.Where, TWorkbookStatus::TWhere::ResultFile) << outcome.Reason.toStdString();
    // With the workbook's own folder closed, the result must land in the fallback folder passed to
    // save.
    EXPECT_EQ(QFileInfo(outcome.ResultPath).absolutePath(), QFileInfo(documents).absoluteFilePath());
    EXPECT_EQ(cellsOf(outcome.ResultPath), expected);
    EXPECT_EQ(fileBytes(p), original);

    // Neither folder can be written: nothing is written, and the outcome says so.
    ASSERT_TRUE(QFile::setPermissions(documents, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto failed = save(p, {{{2, 3}, QStringLiteral("失败")}}, nullptr, documents);
    EXPECT_EQ(failed.Where, TWorkbookStatus::TWhere::Failed);
    EXPECT_FALSE(failed.Reason.isEmpty());
    // The one file is the result of the first save. The failed second save must not leave a
    // partial or temporary file next to it.
    EXPECT_EQ(QDir(documents).entryList(QDir::Files).size(), 1);
    // Write permission is given back so that the temporary folder can delete its contents when the
    // fixture is destroyed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(documents, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fileBytes(p), original);
}

TEST(WorkbookStatusRewrite, RefusesWhatItCannotRewrite)
{
    // The single text aims at A1, and the formula case depends on this: a formula in the very cell
    // to be written makes the rewrite refuse, whereas formulas in other cells are kept.
    const TWorkbookStatus::TTexts texts{{{1, 1}, QStringLiteral("x")}};
    struct Case {
        QByteArray sheet;
        TWorkbookStatus::TRewrite expected;
    };
    // The refusals cover markup that ends early, input that is not XML, a sheet without sheetData,
    // rows in falling order, a formula in the target cell and a nested string end. Protection has
    // its own result, and an empty sheetData is enough for Ok.
    const Case cases[] = {
        {"<worksheet><sheetData>", TWorkbookStatus::TRewrite::Damaged},
        {"not xml at all", TWorkbookStatus::TRewrite::Damaged},
        {"<worksheet/>", TWorkbookStatus::TRewrite::Damaged},
        {"<worksheet><sheetData><row r=\"2\"/><row r=\"1\"/></sheetData></worksheet>", TWorkbookStatus::TRewrite::Damaged},
        {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><f>1</f><v>1</v></c></row></sheetData></worksheet>",
         TWorkbookStatus::TRewrite::Damaged},
        // The reader ends a string at the first end of any string in it.
        {"<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><x><is/></x></is></c></row></sheetData></worksheet>",
         TWorkbookStatus::TRewrite::Damaged},
        {"<worksheet><sheetData/><sheetProtection sheet=\"1\"/></worksheet>", TWorkbookStatus::TRewrite::Protected},
        {"<worksheet><sheetData/></worksheet>", TWorkbookStatus::TRewrite::Ok},
    };
    for (const Case& c : cases) {
        QByteArray out;
        int skipped = -1;
        EXPECT_EQ(TWorkbookStatus::RewriteSheet(c.sheet, texts, out, skipped), c.expected) << c.sheet.toStdString();
        // A refused rewrite must hand back no bytes, so a caller cannot mistake a half-written
        // sheet for a usable one.
        EXPECT_EQ(out.isEmpty(), c.expected != TWorkbookStatus::TRewrite::Ok);
    }
}

TEST(WorkbookStatusPaths, ResultFilePathAndOfficeLocks)
{
    QTemporaryDir dir;
    const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
    const QString workbook = dir.filePath(QStringLiteral("a.b.xlsx"));
    // Only the last suffix is removed, so a.b.xlsx keeps a.b. Date and time are padded with zeros:
    // 3:04:05 on 2 January becomes 20260102-030405.
    EXPECT_EQ(TWorkbookStatus::ResultFilePath(dir.path(), workbook, now),
              dir.filePath(QStringLiteral("a.b-导入结果-20260102-030405.xlsx")));
    EXPECT_FALSE(TWorkbookStatus::HasOfficeLock(workbook));
    // This is the long-name form of the lock, in which ~$ takes the place of the first two
    // characters: a.b.xlsx becomes ~$b.xlsx.
    QFile(dir.filePath(QStringLiteral("~$b.xlsx"))).open(QIODevice::WriteOnly);
    EXPECT_TRUE(TWorkbookStatus::HasOfficeLock(workbook));
    // A missing file gives a stamp marked as not valid, so it can be told apart from the stamp of
    // a real file.
    EXPECT_FALSE(TFileStamp::Of(dir.filePath(QStringLiteral("missing"))).Valid);
}
