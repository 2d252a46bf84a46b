// The frame: its components, state, title, papers and the copy button.
#include "DialogService.h"
#include "ReportTestSupport.h"
#include "VRS_Function.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>

// Builds a single frame and never shows it, so everything checked here is the state the
// constructor leaves behind. The widgets are looked up by object name and type, which means that
// renaming one or changing its class fails the lookup.
TEST(ReportFrame, ComponentsAndDefaults)
{
    TRVE_Frame frame;
    for (const char* name : {"Panel1", "Panel3", "plEditButtons", "plFonts", "plPrnButtons", "Panel4", "plDetails",
                             "plButtons_Details"})
        EXPECT_NE(frame.findChild<QFrame*>(name), nullptr) << name;
    for (const char* name : {"rve", "rveHeader", "rveDetails"})
        EXPECT_NE(frame.findChild<TRichViewEdit*>(name), nullptr) << name;
    EXPECT_NE(frame.findChild<QSplitter*>("spDetails"), nullptr);
    for (const char* name : {"Image1", "Image2", "Image3"})
        EXPECT_NE(frame.findChild<QLabel*>(name), nullptr) << name;

    const std::pair<const char*, const char*> hints[] = {
        {"btnSaveAs", "转换为Word、Excel、Htm"}, {"btnToExcel", "保存为EXCEL"}, {"btnCopyToWord", "复制到Word"},
        {"btnCopy", "拷贝到剪辑版"},            {"btnPreview", "打印预览"},   {"btnPrn", "打印"},
        {"btnToPDF", "转换为PDF"},              {"btnModify", "修改内容"},
    };
    // Children come back in the order they were added to the panel, so the loop below pins that
    // order as well as the names and hints. Buttons nested in a deeper panel are left out of the
    // count.
    const QList<QPushButton*> buttons = frame.plPrnButtons->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    // Stops the test on a wrong count, since the loop would otherwise index past the end of the
    // list.
    ASSERT_EQ(buttons.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(buttons[i]->objectName(), hints[i].first);
        EXPECT_EQ(buttons[i]->toolTip(), QString::fromUtf8(hints[i].second));
    }
    // isHidden() is used because the frame is not on screen: isVisible() would be false for every
    // child, while isHidden() on a child is true only for one that was explicitly hidden.
    EXPECT_TRUE(frame.rveHeader->isHidden());
    EXPECT_TRUE(frame.plDetails->isHidden());
    EXPECT_TRUE(frame.plEditButtons->isHidden());
    EXPECT_TRUE(frame.plFonts->isHidden());
    EXPECT_TRUE(frame.Panel4->isHidden());
    EXPECT_TRUE(frame.btnModify->isHidden());
    EXPECT_FALSE(frame.btnToPDF->isHidden());
    EXPECT_FALSE(frame.btnToPDF_Details->isHidden());
    EXPECT_TRUE(frame.rve->IsReadOnly());

    EXPECT_FALSE(frame.ReportTitle.isEmpty());
    EXPECT_EQ(frame.SheetTitle, "查询结果");
    EXPECT_EQ(frame.BottomMarginMM, 12);
    EXPECT_EQ(frame.FirstColumnWidth, 30);
    EXPECT_EQ(frame.OfficeKind, 9);
    EXPECT_EQ(frame.DataServerPort, 6818);
    EXPECT_EQ(frame.DataServerHost, "127.0.0.1");  // the settings file's value
    EXPECT_EQ(frame.SessionUserId, "Anonymous");
    // Compared with the client's own value instead of a literal. The next check is needed because
    // two empty strings would also be equal.
    EXPECT_EQ(frame.DefaultStaffKeyText, frame.DataClient1->DefaultStaffId());
    EXPECT_FALSE(frame.DefaultStaffKeyText.isEmpty());
    EXPECT_EQ(frame.DataClient1->GetDataMode(), 9);
    EXPECT_EQ(frame.DataClient2->GetDataMode(), 9);
    EXPECT_EQ(frame.HasPdfCreatorCom, 0);
    EXPECT_EQ(frame.HasPdfCreatorQueue, 0);
    EXPECT_EQ(frame.ExportStatus, 0);
    EXPECT_EQ(frame.TableDefinition.CellTextStyle, 4);
    EXPECT_EQ(frame.TableDefinition.TitleTextStyle, 8);
    EXPECT_EQ(frame.TableDefinition.SubtitleTextStyle, 11);
    EXPECT_EQ(frame.TableDefinition.SubtitleParaStyle, 2);
    EXPECT_EQ(frame.TableDefinition.FooterTextStyle, 4);
    EXPECT_EQ(frame.TableDefinition.FooterParaStyle, 1);
    EXPECT_EQ(frame.RVPrint1.LeftMarginMM, 8);
    EXPECT_EQ(frame.RVPrint1.TopMarginMM, 12);
    EXPECT_EQ(frame.RVPrint1.HeaderYMM, 4);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = documents + "/myReport";
    // Constructing the frame is enough to have the folder in place; no export has to run first.
    EXPECT_EQ(frame.WorkFolder, folder);
    EXPECT_TRUE(QDir(folder).exists());
    // The save dialog starts among the user's files, not in the exports' own folder.
    EXPECT_EQ(QDir(frame.SaveDialog1.InitialDir).absolutePath(), QDir(documents).absolutePath());
}

TEST(ReportFrame, StyleSheet)
{
    TRVE_Frame frame;
    // Styles are addressed by their position in these lists, so inserting one in the middle shifts
    // the meaning of each later number. The exact sizes are asserted first so that indexes up to
    // 36 and 5 below are in range.
    ASSERT_EQ(frame.rvs.TextStyles.size(), 37u);
    ASSERT_EQ(frame.rvs.ParaStyles.size(), 6u);
    EXPECT_EQ(frame.rvs.TextStyles[2].StyleName, "TitleFont Style");
    EXPECT_EQ(frame.rvs.TextStyles[2].FontName, "黑体");
    EXPECT_EQ(frame.rvs.TextStyles[2].Size, 16);
    EXPECT_TRUE(frame.rvs.TextStyles[14].Bold);
    EXPECT_EQ(frame.rvs.TextStyles[15].Color, QColor(Qt::red));
    EXPECT_TRUE(frame.rvs.TextStyles[26].StrikeOut);
    for (int jump : {32, 33, 34}) {
        EXPECT_TRUE(frame.rvs.TextStyles[jump].Jump);
        EXPECT_TRUE(frame.rvs.TextStyles[jump].Underline);
        EXPECT_EQ(frame.rvs.TextStyles[jump].Color, QColor(0, 0, 128));
    }
    EXPECT_EQ(frame.rvs.TextStyles[36].StyleName, "Arial_08");
    EXPECT_EQ(frame.rvs.ParaStyles[1].Alignment, Qt::AlignHCenter);
    EXPECT_EQ(frame.rvs.ParaStyles[5].LineSpacing, 100);
    EXPECT_EQ(frame.rvs.ParaStyles[0].LineSpacing, 150);
    // QFont::substitute gives the first face registered for a name, or the name itself if there is
    // none. The frame's face therefore has to head the list, even when other code in the process
    // has registered one. Lower case makes the comparison independent of how the name was stored.
    EXPECT_EQ(QFont::substitute("宋体").toLower(), "ar pl uming cn");
    EXPECT_EQ(QFont::substitute("黑体").toLower(), "wenquanyi zen hei");
    EXPECT_EQ(QFont::substitute("Arial").toLower(), "liberation sans");
}

// Colons and spaces become underscores, while commas, percent signs, quotes, semicolons, slashes,
// backslashes and control characters are dropped: "a/b" gives "ab". The characters * ? < > | pass
// through unchanged. A title with nothing left is stored as an empty string.
TEST(ReportFrame, SetReportTitle)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"成绩:男子 100米,决赛%", "成绩_男子_100米决赛"},
        {"%\\\"';,", ""},
        {"a/b", "ab"},
        {"a*b?<c>|d", "a*b?<c>|d"},
        {QString("a\tb\x01") + QChar(0x7f), "ab"},
        {"", ""},
    };
    TRVE_Frame frame;
    QStringList seen;
    frame.SetOnTitleChanged([&](const QString& t) { seen.append(t); });
    for (const auto& c : cases) {
        frame.SetReportTitle(c.in);
        EXPECT_EQ(frame.ReportTitle, c.out) << c.in.toStdString();
        EXPECT_EQ(frame.SheetTitle, c.out);
        // Neighbouring cases expect different results, so a callback that did not fire would leave
        // the previous title at the end of the list and fail here. For the first case, value(-1)
        // yields an empty string instead of reading out of range.
        EXPECT_EQ(seen.value(seen.size() - 1), c.out);
    }
}

TEST(ReportFrame, SettersAndNewReport)
{
    TRVE_Frame frame;
    EXPECT_EQ(frame.StorePageOrientation(2), 2);
    EXPECT_EQ(frame.StoreDetailsOrientation(1), 1);
    frame.SetFirstColumnWidth(40);
    EXPECT_EQ(frame.FirstColumnWidth, 40);
    frame.SetEnrollYear("2025");
    EXPECT_EQ(frame.EnrollYearText, "2025");
    QRect rect;
    TRVE_Frame::MakeRect(rect, 1, 2, 30, 40);
    // The last two arguments are the right and bottom corner, not a size. QRect counts both
    // corners as inside, so this rectangle is 30 wide (1 to 30) and 39 high (2 to 40).
    EXPECT_EQ(rect, QRect(QPoint(1, 2), QPoint(30, 40)));

    frame.SetReportTitle("标题");
    frame.StartNewPaper("标题");
    frame.AddPaperLine("x", 0, 0);
    // Every field reset below is given a non-default value first, so that the checks prove
    // NewReport() cleared it.
    frame.ExportStatus = 9;
    frame.HasTable = frame.HasTableRows = frame.ExportByButton = 1;
    frame.TableCellTexts = {"a"};
    frame.DetailsCellTexts = {"b"};
    frame.NewReport();
    EXPECT_EQ(frame.ExportStatus, 0);
    EXPECT_EQ(frame.PageOrientation, 0);
    EXPECT_EQ(frame.HasTable, 0);
    EXPECT_EQ(frame.HasTableRows, 0);
    EXPECT_EQ(frame.ExportByButton, 0);
    EXPECT_TRUE(frame.TableCellTexts.isEmpty());
    EXPECT_TRUE(frame.DetailsCellTexts.isEmpty());
    EXPECT_TRUE(frame.rve->document()->isEmpty());
    // The title outlives NewReport(): only the content, the flags and the collected cell texts are
    // cleared.
    EXPECT_EQ(frame.ReportTitle, "标题");
}

TEST(ReportFrame, TitledTextPaper)
{
    TRVE_Frame frame;
    // Set to non-zero values so that the zeros expected at the end show a reset by the call.
    frame.HasTable = 1;
    frame.PageOrientation = 1;
    frame.NewTitledTextPaper("报名表", "第一行\r第二行");
    const auto blocks = documentBlocks(frame.rve->document());
    // A carriage return separates the lines of the text. The title, the two lines and an empty
    // closing paragraph make four blocks.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].text(), "报名表");
    EXPECT_EQ(blockTextStyle(blocks[0]), 2);
    EXPECT_EQ(blockParaStyle(blocks[0]), 1);
    // An alignment value can also carry vertical flags, so only its horizontal part is compared.
    EXPECT_EQ(blocks[0].blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blocks[1].text(), "第一行");
    EXPECT_EQ(blockTextStyle(blocks[1]), 1);
    EXPECT_EQ(blockParaStyle(blocks[1]), 0);
    EXPECT_EQ(blocks[2].text(), "第二行");
    EXPECT_EQ(blockParaStyle(blocks[2]), 0);
    EXPECT_EQ(blocks[3].text(), "");
    EXPECT_EQ(frame.PageOrientation, 0);
    EXPECT_EQ(frame.HasTable, 0);
    EXPECT_TRUE(frame.rve->IsReadOnly());
    EXPECT_EQ(frame.ReportTitle, "报名表");
}

TEST(ReportFrame, PageBreakCaretAndCopy)
{
    TRVE_Frame frame;
    frame.StartNewPaper("t");
    frame.AddPaperLine("一", 0, 0);
    frame.InsertDocPageBreak();
    frame.AddPaperLine("二", 0, 0);
    frame.FinishDocument();
    EXPECT_TRUE(frame.rve->IsReadOnly());
    const auto blocks = documentBlocks(frame.rve->document());
    ASSERT_GE(blocks.size(), 2u);
    // The page break adds no paragraph of its own. It is kept as a format on the paragraph that
    // follows it, so "二" is still block 1.
    EXPECT_EQ(blocks[1].text(), "二");
    EXPECT_TRUE(blocks[1].blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

    frame.MoveDocCaretToTop();
    EXPECT_EQ(frame.rve->textCursor().position(), 0);
    EXPECT_FALSE(frame.rve->textCursor().hasSelection());

    // The recorded messages are not tied to this frame, so earlier ones must be cleared for the
    // exact list comparison below.
    DialogService::ClearShownTexts();
    frame.btnCopy->click();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList({"所有内容已复制到剪辑版！"}));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasHtml());
    // Nothing was selected before the click, so finding the line after the page break shows that
    // the button copies the whole document.
    EXPECT_TRUE(data->text().contains("二"));
}
