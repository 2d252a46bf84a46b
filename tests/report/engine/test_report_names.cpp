// The file names of every export made from a title: long Chinese titles,
// characters the shell opener refuses, "..", a leading dot. The file is
// written, its name fits the file system and the opener takes it, and the
// document keeps the whole title.
#include "OfficeReadBack.h"
#include "ReportTestSupport.h"

#include "FileDialogService.h"
#include "ShellOpen.h"
#include "Workbook.h"
#include "writers/DocModel.h"
#include "writers/RvfFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

QString chineseTitle(int length)
{
    const QString pool = QStringLiteral("全国青少年田径锦标赛男子甲组跳高决赛小项名次公告");
    QString out;
    for (int i = 0; i < length; ++i)
        out += pool[i % pool.size()];
    return out;
}

// Every title twice: plain, and with a leading dot, the opener's refused
// characters and ".." inside.
QStringList namesTitles()
{
    QStringList titles;
    for (const int length : {75, 76, 78, 84, 120}) {
        const QString plain = chineseTitle(length);
        titles << plain;
        titles << QStringLiteral(".") + plain.left(10) + QStringLiteral("*?<>|") + plain.mid(10, 10)
                      + QStringLiteral("..") + plain.mid(20);
    }
    // A dot before the extension would make "..", a separator a folder.
    titles << QStringLiteral("成绩表.") << QStringLiteral("男子/女子组\\决赛:");
    return titles;
}

QString xmlElementText(const QByteArray& xml, const QString& name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.readElementText();
    return {};
}

}  // namespace

class ReportNames : public ReportDialogScript {
protected:
    void SetUp() override
    {
        ReportDialogScript::SetUp();
        ASSERT_TRUE(folder.isValid());
        ShellOpen::UseScript(true);
        FileDialogService::UseScript(true);
    }
    QTemporaryDir folder;
};

TEST_F(ReportNames, EveryExportFitsItsNameAndKeepsTheTitle)
{
    // Each kind writes the frame's document under its title and says
    // whether the title is whole in what it wrote.
    struct Kind {
        const char* extension;
        bool opened;  // a document kind the shell opens for the user
        std::function<void(TRVE_Frame&, const QString&)> write;
        std::function<bool(const QString& path, const QString& title)> titleWhole;
    };
    const auto saveAs = [](int choice, const char* extension) {
        return [=](TRVE_Frame& frame, const QString& title) {
            FileDialogService::PushAnswer(frame.WorkFolder + "/" + title + extension, choice);
            QTest::mouseClick(frame.btnSaveAs, Qt::LeftButton);
        };
    };
    const Kind kinds[] = {
        {".pdf", true, [](TRVE_Frame& f, const QString&) { f.ExportPdfFile(); },
         [](const QString& path, const QString& title) {
             QPdfDocument pdf;
             return pdf.load(path) == QPdfDocument::Error::None
                    && pdf.metaData(QPdfDocument::MetaDataField::Title).toString() == title;
         }},
        {".docx", true, [](TRVE_Frame& f, const QString&) { f.ExportDocFile(); },
         [](const QString& path, const QString& title) {
             return xmlElementText(zipPart(path, "docProps/core.xml"), "title") == title
                    && xmlRunTexts(zipPart(path, "word/header1.xml")).contains(title);
         }},
        {".xlsx", true, [](TRVE_Frame& f, const QString&) { f.ExportExcelFile(); },
         [](const QString& path, const QString& title) {
             TWorkbook book;
             return book.Open(path) && book.CellText(1, 1) == title;
         }},
        {".htm", false, saveAs(2, ".htm"),
         [](const QString& path, const QString& title) {
             QTextDocument doc;
             doc.setHtml(QString::fromUtf8(fileBytes(path)));
             return doc.metaInformation(QTextDocument::DocumentTitle) == title && doc.toPlainText().contains(title);
         }},
        {".rtf", false, saveAs(5, ".rtf"),
         [](const QString& path, const QString&) { return fileBytes(path).startsWith("{\\rtf1"); }},
        {".rvf", false, saveAs(4, ".rvf"),
         [](const QString& path, const QString& title) {
             TRVStyle styles;
             TDocModel model;
             QString error;
             if (!ReadRvf(path, styles, model, error))
                 return false;
             for (const TDocParagraph& p : model.Paragraphs)
                 if (p.Text().contains(title))
                     return true;
             return false;
         }},
    };
    int n = 0;
    for (const QString& title : namesTitles()) {
        for (const Kind& kind : kinds) {
            // A separator in the save dialog's path is the folder the user chose.
            if (title.contains('/') && !kind.opened)
                continue;
            SCOPED_TRACE(QString("%1 %2 (%3)").arg(kind.extension, title).arg(title.size()).toStdString());
            const QString dir = folder.path() + "/" + QString::number(++n);
            ASSERT_TRUE(QDir().mkpath(dir));
            TRVE_Frame frame;
            frame.WorkFolder = dir;
            writeNameRows(frame, 2, title);
            frame.ReportTitle = title;
            ShellOpen::ClearOpened();
            DialogService::ClearShownTexts();
            kind.write(frame, title);

            // One file and no staged one left beside it.
            const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
            ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
            const QString name = files[0];
            const QString path = dir + "/" + name;
            // What is not opened is named where it was saved.
            if (kind.opened)
                EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
            else
                EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文件已保存：\r" + QDir::toNativeSeparators(path)});
            EXPECT_TRUE(name.endsWith(kind.extension)) << name.toStdString();
            const int bytes = static_cast<int>(name.toUtf8().size());
            EXPECT_LE(bytes, 255);
            EXPECT_EQ(ShellOpen::ReplacedFileName(name), name);
            if (kind.opened) {
                EXPECT_EQ(frame.ExportStatus, 9);
                EXPECT_EQ(frame.ResultFilePath, path);
                EXPECT_TRUE(ShellOpen::OpenFile(path));
            }
            // A plain title is cut only as far as the limit asks.
            const QString base = name.chopped(static_cast<int>(strlen(kind.extension)));
            if (title == chineseTitle(static_cast<int>(title.size()))) {
                EXPECT_TRUE(title.startsWith(base));
                if (base != title) {
                    EXPECT_GT(bytes + title.mid(base.size(), 1).toUtf8().size(), 255);
                }
            }
            EXPECT_TRUE(kind.titleWhole(path, title));
            EXPECT_EQ(frame.ReportTitle, title);
        }
    }
}
