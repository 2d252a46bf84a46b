// The status texts of an import written back through the frame: into the
// .xlsx in place, into a result workbook when the workbook cannot take them,
// and bad workbooks refused before anything is sent.
#include "ImportTestSupport.h"

#include "DeploySettings.h"
#include "TestPaths.h"

#include <QFile>

namespace writebacktest {

using namespace importtest;

QString txt(const char* text)
{
    return QString::fromUtf8(text);
}

using KindMap = std::map<std::pair<int, int>, TCellKind>;

// Maps (row, column) to the kind of each cell, using the limits the settings give. An open failure
// is recorded with EXPECT because ASSERT needs a function returning void, so a caller may then
// compare against whatever cells were visited.
KindMap CellKinds(const QString& path)
{
    TWorkbook book;
    book.SetLimits(WorkbookLimitsFromSettings());
    EXPECT_TRUE(book.Open(path)) << book.ErrorText().toStdString();
    KindMap kinds;
    book.ForEachCell([&](const TWorkbook::TCell& c) { kinds[{c.Row, c.Column}] = c.Kind; });
    return kinds;
}

// Gives the name of the zip entry holding the sheet that was opened, or an empty string when the
// workbook cannot be opened. Callers must check for empty, or comparing entry names would match
// nothing.
QString SheetPartOf(const QString& path)
{
    TWorkbook book;
    return book.Open(path) ? book.SheetPart() : QString();
}

// Titles 姓名 身份证号 备注, a name a row from row 2, and cells of every kind
// the maker writes beside them; a second sheet that is not read.
bool MakeRichList(const QString& path, std::initializer_list<const char*> names)
{
    // Only columns 1 to 3 have titles. The number, date, formula and boolean cells in 3 to 6 are
    // there to show up any cell whose value or kind is altered by a write-back. The id numbers are
    // text because 18 digits are more than a double holds exactly.
    XlsxMaker maker(path);
    maker.Sheet("名单").Activate();
    maker.Row(1, {"姓名", "身份证号", "备注"});
    int r = 2;
    for (const char* n : names) {
        maker.Text(r, 1, QString::fromUtf8(n));
        maker.Text(r, 2, QString::number(110101199001010000LL + r));
        maker.Number(r, 3, 12.5 * r);
        maker.Number(r, 4, 45000 + r, "yyyy-mm-dd");
        maker.Formula(r, 5, "C2*2", 25.0 * r);
        maker.Boolean(r, 6, r % 2 == 0);
        ++r;
    }
    maker.Sheet("其他").Text(1, 1, QStringLiteral("不读"));
    return maker.Close();
}

// Writes the plain list most tests use: titles in row 1, the first name in row 2, and the id "1"
// beside each name. Column 3 has a title but no data. A test with {"甲", "乙"} therefore finds 乙 in
// row 3, which is where its refusal text is expected.
bool MakeNames(const QString& path, std::initializer_list<const char*> names)
{
    XlsxMaker maker(path);
    maker.Row(1, {"姓名", "身份证号", "备注"});
    int r = 2;
    for (const char* n : names)
        maker.Row(r++, {n, "1"});
    return maker.Close();
}

// The time stamp is a literal, so the tests find the result workbook only while the frame names it
// with this same moment. The base is the source's name without its extension, so "entries" serves
// for entries.xls and the result is still an .xlsx.
QString ResultName(const char* base)
{
    return QString::fromUtf8(base) + QStringLiteral("-导入结果-20261219-150000.xlsx");
}


// Each test makes a workbook, names the rows the server refuses, queues the dialog answers, runs
// the import and compares the cells read back. The expected map is built from a reading taken
// before the run, so a lost or extra cell fails as surely as a wrong text.
class ImportWritebackTest : public ImportTest {
protected:
    // The base fixture goes first, then the usual answers for the sample rows are put in place.
    // Tests change the outcome of single rows afterwards with refuse().
    void SetUp() override
    {
        ImportTest::SetUp();
        answerSampleRows();
    }

    // The summary begins with the rows' part and names the result workbook:
    // "；导入结果已写入：" + its path, perhaps with its reason in brackets.
    void expectResultFileNamed(const QString& rowsPart, const QString& resultPath)
    {
        const QString summary = status->text();
        // The path is shown with the platform's separators, so the expected text has to be
        // converted the same way before it is compared.
        const QString named = rowsPart + QStringLiteral("；导入结果已写入：") + QDir::toNativeSeparators(resultPath);
        EXPECT_TRUE(summary.startsWith(named)) << summary.toStdString() << "\nexpected to begin with "
                                               << named.toStdString();
        // What follows the path must be nothing at all or one text in full-width brackets. The
        // reason itself is left open, because it differs with the cause that kept the texts out of
        // the workbook.
        const QString rest = summary.mid(named.size());
        EXPECT_TRUE(rest.isEmpty() || (rest.startsWith(QStringLiteral("（")) && rest.endsWith(QStringLiteral("）"))))
            << rest.toStdString();
    }
};

TEST_F(ImportWritebackTest, FailedRowsGetTheirTextsAndNothingElseChanges)
{
    const QString path = workbookPath("名单.xlsx");
    // Names start at row 2, so the refused 乙 and 戊 stand in rows 3 and 6. They are not adjacent,
    // which shows that a text goes to its own row and not to the next free one.
    ASSERT_TRUE(MakeRichList(path, {"甲", "乙", "丙", "丁", "戊", "己"}));
    refuse({"乙", "戊"});
    const CellMap before = ReadBackCells(path);
    const KindMap kindsBefore = CellKinds(path);
    const auto entriesBefore = ZipEntries(path);
    const QString sheetPart = SheetPartOf(path);
    ASSERT_FALSE(sheetPart.isEmpty());
    // Answers are used in the order they are queued. Runs with refused rows queue Yes and then No,
    // while runs without a refused row queue only Yes.
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    EXPECT_EQ(run(path, sample::Rules()), 0);

    EXPECT_EQ(status->text(), txt("已完成上传，导入失败2行"));
    // Titles in 1 to 3 end the scan at 5.
    const int column = 7;
    // The status column is two past the end of the scan: 5 + 2 = 7. Starting from the full earlier
    // map and adding three cells also proves that successful rows get no text.
    CellMap expected = before;
    expected[{1, column}] = txt("导入结果");
    expected[{3, column}] = txt("拒绝：乙");
    expected[{6, column}] = txt("拒绝：戊");
    EXPECT_EQ(ReadBackCells(path), expected);
    // Equal texts could hide a date, formula or boolean rewritten as plain text, so the kinds are
    // compared too. Only the title and the two refusal cells may be new, and they must be text.
    KindMap kinds = kindsBefore;
    for (int r : {1, 3, 6})
        kinds[{r, column}] = TCellKind::Text;
    EXPECT_EQ(CellKinds(path), kinds);
    // Every other part as it was.
    auto entries = ZipEntries(path);
    // With equal counts and each old entry found again under its name, no part was added, dropped
    // or renamed. Since only the sheet part may differ, the new texts have to be stored in the
    // sheet itself and not in a shared string part.
    ASSERT_EQ(entries.size(), entriesBefore.size());
    for (const auto& [name, bytes] : entriesBefore) {
        if (QString::fromStdString(name) == sheetPart)
            continue;
        EXPECT_EQ(entries[name], bytes) << name;
    }
    // No result workbook and no working file may be left beside the workbook after a write in
    // place.
    EXPECT_EQ(FilesIn(folder.path()), QStringList{txt("名单.xlsx")});
}

TEST_F(ImportWritebackTest, AUserColumnWhereTheStatusColumnFallsMovesTheTexts)
{
    // Titles in 1 to 3: the scan gives column 7 (G).
    struct Case {
        const char* Name;
        std::function<void(XlsxMaker&)> Add;
        const char* MergedRange;  // put in after the maker, or ""
        int Column;
        const char* Suffix;
    };
    // In the second case columns 7 and 9 are used and 8 is free, yet 10 is expected: the texts go
    // right of everything, not into the first gap. In the third the text stands in column 5, but
    // its merged range reaches 8, so 9 is expected. The suffix names the column only when it had
    // to move.
    const std::vector<Case> cases = {
        {"a user's cell below the titles", [](XlsxMaker& m) { m.Text(3, 7, txt("用户自己的批注")); }, "", 8,
         "；导入结果写在H列"},
        {"a user's cell right of it too", [](XlsxMaker& m) { m.Text(2, 7, txt("批注")).Text(4, 9, txt("另一列")); },
         "", 10, "；导入结果写在J列"},
        {"a merged range reaching into it", [](XlsxMaker& m) { m.Text(3, 5, txt("合并的批注")); }, "E3:H3", 9,
         "；导入结果写在I列"},
        {"a caption above the titles only", [](XlsxMaker& m) {}, "", 7, ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = workbookPath(QStringLiteral("user%1.xlsx").arg(++index));
        {
            XlsxMaker maker(path);
            // The titles stand in row 2 here, so the title of the status column belongs in row 2
            // and the data rows are 3 and 4. The caption in G1 lies in the status column but above
            // the titles, and the last case shows that it does not push the texts aside.
            maker.Row(2, {"姓名", "身份证号", "备注"});
            maker.Text(1, 7, txt("标题之上的说明"));
            maker.Row(3, {"甲", "1"});
            maker.Row(4, {"乙", "2"});
            c.Add(maker);
            ASSERT_TRUE(maker.Close());
        }
        // An empty range means the case has no merge. Otherwise the element is put directly after
        // sheetData, since the sheet format fixes the order of these elements.
        if (*c.MergedRange) {
            QByteArray sheet = ReadZipEntry(path, "xl/worksheets/sheet1.xml");
            sheet.replace("</sheetData>", QByteArray("</sheetData><mergeCells count=\"1\"><mergeCell ref=\"") +
                                              c.MergedRange + "\"/></mergeCells>");
            ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml", sheet));
        }
        refuse({"乙"});
        // Read only after the merge is in place, so the map describes the exact file the run is
        // given.
        const CellMap before = ReadBackCells(path);
        DialogService::UseScript(true);
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::No);

        EXPECT_EQ(run(path, sample::Rules()), 0);

        EXPECT_EQ(status->text(), txt("已完成上传，导入失败1行") + txt(c.Suffix));
        CellMap expected = before;
        expected[{2, c.Column}] = txt("导入结果");
        expected[{4, c.Column}] = txt("拒绝：乙");
        EXPECT_EQ(ReadBackCells(path), expected);

        // A second run finds the column it wrote.
        refuse({"甲"}, "再次拒绝：");
        // 乙 is accepted this time, yet its text from the first run stays in row 4, because
        // expected is carried over and only row 3 changes. The column is now occupied, so it must
        // be recognised by its title; otherwise the texts would move one column further on every
        // run.
        DialogService::UseScript(true);
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::No);
        EXPECT_EQ(run(path, sample::Rules()), 0);
        EXPECT_EQ(status->text(), txt("已完成上传，导入失败1行") + txt(c.Suffix));
        expected[{3, c.Column}] = txt("再次拒绝：甲");
        EXPECT_EQ(ReadBackCells(path), expected);
    }
}

TEST_F(ImportWritebackTest, TheFramesOwnColumnIsUsedAgain)
{
    const QString path = workbookPath("名单.xlsx");
    ASSERT_TRUE(MakeNames(path, {"甲", "乙", "丙"}));
    refuse({"乙", "丙"});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    ASSERT_EQ(run(path, sample::Rules()), 0);
    ASSERT_EQ(status->text(), txt("已完成上传，导入失败2行"));
    const CellMap first = ReadBackCells(path);
    // The count is checked before at(), which would throw on a missing cell and end the test
    // without showing what was found.
    ASSERT_EQ(first.count({3, 7}) ? first.at({3, 7}) : QString(), txt("拒绝：乙"));

    refuse({"丙"}, "再次拒绝：");
    DialogService::UseScript(true);
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);
    EXPECT_EQ(run(path, sample::Rules()), 0);

    EXPECT_EQ(status->text(), txt("已完成上传，导入失败1行"));
    // Starting from the cells of the first run proves that the title is not written a second time
    // and that row 3 keeps the text of 乙, who is accepted in this run.
    CellMap expected = first;
    expected[{4, 7}] = txt("再次拒绝：丙");  // a successful row keeps its earlier text
    EXPECT_EQ(ReadBackCells(path), expected);
}

TEST_F(ImportWritebackTest, AnXlsGetsAResultWorkbookAndStaysAsItWas)
{
    const QString path = workbookPath("entries.xls");
    ASSERT_TRUE(QFile::copy(SourcePath(QStringLiteral("tests/fixtures/entries.xls")), path));
    const QByteArray before = FileBytes(path);
    // The cells are read from the .xls before the run and later compared with the .xlsx result, so
    // the result must carry over every cell and not just the refused rows.
    const CellMap cells = ReadBackCells(path);
    refuse({"王五"});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    EXPECT_EQ(run(path, sample::Rules()), 0);

    // The first name cell holds a line break and must arrive as one name. Two rows are sent, not
    // three.
    EXPECT_EQ(sentNames(), (std::vector<QString>{txt("张三\n李四"), txt("王五")}));
    EXPECT_EQ(FileBytes(path), before);
    const QString result = filePath(ResultName("entries"));
    expectResultFileNamed(txt("已完成上传，导入失败1行"), result);
    ASSERT_TRUE(QFileInfo::exists(result));
    // Titles in 1 to 10 end the scan at 12.
    CellMap expected = cells;
    // The column follows the same rule as in an .xlsx: 12 + 2 = 14. 王五 is the second data row, so
    // the text goes into row 3.
    expected[{1, 14}] = txt("导入结果");
    expected[{3, 14}] = txt("拒绝：王五");
    EXPECT_EQ(ReadBackCells(result), expected);
}

TEST_F(ImportWritebackTest, AWorkbookChangedDuringTheRunGetsAResultWorkbook)
{
    const QString path = workbookPath("名单.xlsx");
    ASSERT_TRUE(MakeNames(path, {"甲", "乙"}));
    const CellMap cells = ReadBackCells(path);
    refuse({"乙"});
    // The user saves the workbook in another program while the confirmation
    // is open.
    TImportRules rules = sample::Rules();
    // The callback replaces the file after it was read and before the texts are written. It
    // captures path by reference, which is fine because run() returns before path goes out of
    // scope.
    rules.AfterConfirm = [&] { MakeNames(path, {"甲", "乙", "用户新加的一行"}); };
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    EXPECT_EQ(run(path, rules), 0);

    // The user's newer version must survive whole: row 4 is there and no status column was added
    // to it.
    CellMap changed = cells;
    changed[{4, 1}] = txt("用户新加的一行");
    changed[{4, 2}] = txt("1");
    EXPECT_EQ(ReadBackCells(path), changed);
    const QString result = filePath(ResultName("名单"));
    expectResultFileNamed(txt("已完成上传，导入失败1行"), result);
    // The result is built from the workbook as it was read, so the row added meanwhile is not in
    // it. Its rows are therefore exactly the ones that were sent.
    CellMap expected = cells;
    expected[{1, 7}] = txt("导入结果");
    expected[{3, 7}] = txt("拒绝：乙");
    EXPECT_EQ(ReadBackCells(result), expected);
}

TEST_F(ImportWritebackTest, AFolderThatCannotBeWrittenSendsTheResultToDocuments)
{
    const QString path = workbookPath("只读/名单.xlsx");
    ASSERT_TRUE(MakeNames(path, {"甲", "乙"}));
    const QString readOnly = QFileInfo(path).absolutePath();
    // Without write permission on the folder no file can be created in it, while the execute bits
    // still let the workbook be opened. The permission bits do not bind the superuser, so this
    // test needs an ordinary account.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QByteArray before = FileBytes(path);
    const CellMap cells = ReadBackCells(path);
    refuse({"乙"});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    // The value is kept and the permissions are restored before any check, so that the temporary
    // folder can be removed even when a check fails.
    const int result = run(path, sample::Rules());
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(FilesIn(readOnly), QStringList{txt("名单.xlsx")});
    // With the workbook's own folder closed, the result keeps the same file name and only its
    // folder changes.
    const QString written = QDir(DM->DocumentsFolderPath()).filePath(ResultName("名单"));
    expectResultFileNamed(txt("已完成上传，导入失败1行"), written);
    CellMap expected = cells;
    expected[{1, 7}] = txt("导入结果");
    expected[{3, 7}] = txt("拒绝：乙");
    EXPECT_EQ(ReadBackCells(written), expected);
}

TEST_F(ImportWritebackTest, AFailedSaveIsReportedAndTheWorkbookStaysWhole)
{
    const QString path = workbookPath("只读/名单.xlsx");
    ASSERT_TRUE(MakeNames(path, {"甲", "乙"}));
    // The return value is not looked at here, but setPermissions below is asserted and fails when
    // the folder is missing.
    QDir(folder.path()).mkpath(QStringLiteral("只读文档"));
    DM->DocumentsFolder = filePath(QStringLiteral("只读文档"));
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QString workbookFolder = QFileInfo(path).absolutePath();
    // Both places a result could go are closed, the workbook's folder and the documents folder, so
    // the run has nowhere left to write.
    ASSERT_TRUE(QFile::setPermissions(workbookFolder, readOnly));
    ASSERT_TRUE(QFile::setPermissions(DM->DocumentsFolder, readOnly));
    const QByteArray before = FileBytes(path);
    refuse({"乙"});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    const int result = run(path, sample::Rules());
    const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(workbookFolder, writable);
    QFile::setPermissions(DM->DocumentsFolder, writable);

    // The rows were already sent when the save failed, so the run still counts as done and returns
    // 0. The failure appears only in the status text.
    EXPECT_EQ(result, 0);
    const QString failed = txt("已完成上传，导入失败1行；导入结果未能写入文档：");
    EXPECT_TRUE(status->text().startsWith(failed)) << status->text().toStdString();
    EXPECT_GT(status->text().size(), failed.size());  // with its reason
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(FilesIn(workbookFolder), QStringList{txt("名单.xlsx")});
    // A result file started and then given up must not be left in either folder.
    EXPECT_TRUE(FilesIn(DM->DocumentsFolder).isEmpty());
}

TEST_F(ImportWritebackTest, WorkbooksThatCannotTakeTheTextsGetAResultWorkbook)
{
    struct Case {
        const char* Name;
        const char* Folder;
        std::function<bool(const QString&)> Prepare;  // after the list is made
    };
    // The folder itself stays writable in all four cases, so the result is expected beside the
    // workbook and not in the documents folder. Both lock files carry the workbook's full name, as
    // the two programs write it, so renaming the workbook means renaming them too.
    const std::vector<Case> cases = {
        {"a protected sheet", "protected",
         [](const QString& p) {
             const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "身份证号") +
                                     InlineCell("C1", "备注") + "</row><row r=\"2\">" + InlineCell("A2", "甲") +
                                     InlineCell("B2", "1") +
                                     "</row><row r=\"3\">" + InlineCell("A3", "乙") + InlineCell("B3", "1") + "</row>";
             return WriteZipEntry(p, "xl/worksheets/sheet1.xml",
                                  SheetXml(rows, "A1:C3", "<sheetProtection sheet=\"1\" objects=\"1\"/>"));
         }},
        {"a LibreOffice lock file", "lock1",
         [](const QString& p) {
             return WriteFileBytes(QFileInfo(p).absolutePath() + QStringLiteral("/.~lock.名单.xlsx#"), "user,host\n");
         }},
        {"an Excel lock file", "lock2",
         [](const QString& p) {
             return WriteFileBytes(QFileInfo(p).absolutePath() + QStringLiteral("/~$名单.xlsx"), "user");
         }},
        {"a read-only file", "readonly",
         [](const QString& p) { return QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has a folder of its own, so the lock file of one case cannot affect the next.
        const QString path = workbookPath(QString::fromUtf8(c.Folder) + QStringLiteral("/名单.xlsx"));
        ASSERT_TRUE(MakeNames(path, {"甲", "乙"}));
        ASSERT_TRUE(c.Prepare(path));
        // Taken after Prepare, since the protected case rewrites the sheet and the comparison must
        // start from that version.
        const QByteArray before = FileBytes(path);
        const CellMap cells = ReadBackCells(path);
        refuse({"乙"});
        DialogService::UseScript(true);
        DialogService::PushAnswer(DialogService::Yes);
        DialogService::PushAnswer(DialogService::No);

        EXPECT_EQ(run(path, sample::Rules()), 0);

        EXPECT_EQ(FileBytes(path), before);
        const QString result = QFileInfo(path).absolutePath() + QLatin1Char('/') + ResultName("名单");
        expectResultFileNamed(txt("已完成上传，导入失败1行"), result);
        CellMap expected = cells;
        expected[{1, 7}] = txt("导入结果");
        expected[{3, 7}] = txt("拒绝：乙");
        EXPECT_EQ(ReadBackCells(result), expected);
    }
}

TEST_F(ImportWritebackTest, AMergedStatusCellIsLeftOutAndCounted)
{
    // The frame's own column from an earlier run, with a merged range
    // reaching into row 3's status cell.
    const QString path = workbookPath("名单.xlsx");
    // The single name is a placeholder. MakeNames supplies a complete package, and its sheet is
    // then replaced by the rows below.
    ASSERT_TRUE(MakeNames(path, {"x"}));
    const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "身份证号") +
                            InlineCell("C1", "备注") + InlineCell("G1", "导入结果") + "</row><row r=\"2\">" + InlineCell("A2", "甲") +
                            InlineCell("B2", "1") + "</row><row r=\"3\">" + InlineCell("A3", "乙") +
                            InlineCell("B3", "1") + InlineCell("F3", "合并") + "</row><row r=\"4\">" +
                            InlineCell("A4", "丙") + InlineCell("B4", "1") + "</row>";
    ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml",
                              SheetXml(rows, "A1:G4", "<mergeCells count=\"1\"><mergeCell ref=\"F3:G3\"/></mergeCells>")));
    const CellMap cells = ReadBackCells(path);
    // Both refused rows belong in column 7, but G3 is covered by F3:G3, and a merged range shows
    // only its first cell. Row 3 is therefore skipped and counted, while row 4 is written as
    // usual.
    refuse({"乙", "丙"});
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::No);

    EXPECT_EQ(run(path, sample::Rules()), 0);

    EXPECT_EQ(status->text(), txt("已完成上传，导入失败2行；1行的导入结果位于合并单元格，未能写入"));
    // G1 already holds the title, so the only new cell is the one in row 4.
    CellMap expected = cells;
    expected[{4, 7}] = txt("拒绝：丙");
    EXPECT_EQ(ReadBackCells(path), expected);
}

TEST_F(ImportWritebackTest, BadWorkbooksAreRefusedBeforeAnythingIsSent)
{
    struct Case {
        const char* Name;
        const char* File;
        std::function<bool(const QString&)> Make;
    };
    // A zip's central directory stands at its end, so the first half of a file has none. The
    // oversized part holds a cell of 3 << 20 = 3145728 bytes, well above the limit of one megabyte
    // set below.
    const std::vector<Case> cases = {
        {"cut short, no central directory", "cut.xlsx",
         [](const QString& p) {
             if (!MakeNames(p, {"甲", "乙"}))
                 return false;
             const QByteArray whole = FileBytes(p);
             return WriteFileBytes(p, whole.left(whole.size() / 2));
         }},
        {"not a zip", "text.xlsx", [](const QString& p) { return WriteFileBytes(p, "姓名,身份证号\n甲,1\n"); }},
        {"a part over the caps", "bomb.xlsx",
         [](const QString& p) {
             if (!MakeNames(p, {"甲"}))
                 return false;
             const QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "身份证号") +
                                     "</row><row r=\"2\">" + InlineCell("A2", QByteArray(3 << 20, 'a')) +
                                     "</row>";
             return WriteZipEntry(p, "xl/worksheets/sheet1.xml", SheetXml(rows, "A1:B2"));
         }},
        {"huge dimensions", "huge-dimensions.xls",
         [](const QString& p) {
             return QFile::copy(SourcePath(QStringLiteral("tests/fixtures/huge-dimensions.xls")), p);
         }},
    };
    DeploySettings::Override("Workbook", "PartMegabytes", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = workbookPath(QString::fromUtf8(c.File));
        ASSERT_TRUE(c.Make(path));
        const QByteArray before = FileBytes(path);
        // The dialog must pass on the text the workbook layer gives for the same file. An empty
        // text is ruled out first, or a message without a reason would satisfy the comparison.
        const QString layerText = LayerOpenError(path);
        ASSERT_FALSE(layerText.isEmpty());
        DialogService::UseScript(true);
        // Yes is queued although no question is expected. If the run did ask, it would be told to
        // go on, and the checks on requests and work counts would then fail.
        DialogService::PushAnswer(DialogService::Yes);
        server().clearRequests();
        // The counters, the recorded changes and the status text belong to the fixture and outlive
        // a case, so they are cleared before each run.
        workStarts = workEnds = 0;
        runningChanges.clear();
        status->clear();
        const QStringList filesBefore = FilesIn(folder.path());

        EXPECT_EQ(run(path, sample::Rules()), -1);

        // The list must hold this one text and no other, so a second message would fail the check
        // as well.
        EXPECT_EQ(shown(), QStringList{txt("打开Excel文件出错!") + QStringLiteral("\r") + layerText});
        EXPECT_TRUE(server().requests().empty());
        EXPECT_EQ(workStarts, 0);
        EXPECT_EQ(workEnds, 0);
        EXPECT_TRUE(status->text().isEmpty());
        // The running flag goes up before the workbook is opened and must come down again on
        // refusal, or the program would go on believing that an import is under way.
        EXPECT_EQ(runningChanges, (std::vector<bool>{true, false}));
        EXPECT_FALSE(DM->WorkbookImportRunning());
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_EQ(FilesIn(folder.path()), filesBefore);
    }
}

TEST_F(ImportWritebackTest, ASheetClaimingAMillionRowsStopsAtItsData)
{
    const QString path = workbookPath("名单.xlsx");
    ASSERT_TRUE(MakeNames(path, {"x"}));
    QByteArray rows = "<row r=\"1\">" + InlineCell("A1", "姓名") + InlineCell("B1", "身份证号") + "</row>";
    // Rows 2 to 20 make 19 data rows. The ids are stored as plain numbers here, unlike the text
    // ids in the other lists.
    for (int r = 2; r <= 20; ++r) {
        const QByteArray n = QByteArray::number(r);
        rows += "<row r=\"" + n + "\">" + InlineCell("A" + n, "甲" + n) + "<c r=\"B" + n + "\"><v>" + n +
                "</v></c></row>";
    }
    // The dimension names the largest range an .xlsx sheet can have. A reader that trusted it
    // would walk 1048576 rows instead of 20.
    ASSERT_TRUE(WriteZipEntry(path, "xl/worksheets/sheet1.xml", SheetXml(rows, "A1:XFD1048576")));
    const QByteArray before = FileBytes(path);
    DialogService::PushAnswer(DialogService::Yes);

    EXPECT_EQ(run(path, sample::Rules()), 0);

    EXPECT_EQ(sentNames().size(), 19u);
    ASSERT_FALSE(progress.empty());
    // Progress reports the sheet's row number and not a running count: it starts at 2, ends at 20
    // and comes once for each of the 19 rows.
    EXPECT_EQ(progress.front(), 2);
    EXPECT_EQ(progress.back(), 20);
    EXPECT_EQ(progress.size(), 19u);
    EXPECT_EQ(status->text(), txt("已完成上传"));
    // With no refused row there is nothing to write back, so not even the title of the status
    // column is added.
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace writebacktest
