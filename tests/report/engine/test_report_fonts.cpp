// The faces a written PDF embeds, whatever family its styles name, and its
// Chinese text read back. Run with a Chinese language setting, where the
// system's fallback for Chinese glyphs is a face whose PDF text reads wrong.
#include "ReportTestSupport.h"

#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>

namespace {

// Glyphs a wrong text layer turns into Kangxi radicals.
const QString kProbe = QStringLiteral("子米小行比目日");

QStringList embeddedFaces(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString bytes = QString::fromLatin1(file.readAll());
    QStringList faces;
    const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]()]+)"));
    for (auto it = baseFont.globalMatch(bytes); it.hasNext();)
        faces << it.next().captured(1);
    faces.removeDuplicates();
    return faces;
}

QString pdfText(const QString& path)
{
    QPdfDocument pdf;
    EXPECT_EQ(pdf.load(path), QPdfDocument::Error::None) << path.toStdString();
    QString out;
    for (int p = 0; p < pdf.pageCount(); ++p)
        out += pdf.getAllText(p).text().remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return out;
}

// Another unit of the program (the LED screens) maps the document names to
// other faces first; substitutions are process-wide.
bool substituteAsTheScreensDo()
{
    for (const char* family : {"黑体", "宋体"})
        QFont::insertSubstitution(QString::fromUtf8(family), QStringLiteral("Noto Sans CJK SC"));
    QFont::insertSubstitution(QStringLiteral("新宋体"), QStringLiteral("Noto Sans Mono CJK SC"));
    return true;
}

}  // namespace

class ReportPdfFonts : public ReportDialogScript {
protected:
    void SetUp() override
    {
        ReportDialogScript::SetUp();
        ASSERT_TRUE(folder.isValid());
        frame.WorkFolder = folder.path();
    }
    int addStyle(const QString& family)
    {
        TFontInfo style;
        style.StyleName = family;
        style.FontName = family;
        style.Size = 11;
        frame.rvs.TextStyles.push_back(style);
        return static_cast<int>(frame.rvs.TextStyles.size()) - 1;
    }
    const bool screensFirst = substituteAsTheScreensDo();
    QTemporaryDir folder;
    TRVE_Frame frame;
};

TEST_F(ReportPdfFonts, EveryFamilyEmbedsDocumentFacesAndReadsBack)
{
    const struct {
        const char* family;
        const char* label;
    } families[] = {
        {"宋体", "宋体："},
        {"新宋体", "新宋体："},
        {"黑体", "黑体："},
        {"Arial", "Arial："},
        {"NoSuchFamily", "未知字体："},
        {"monospace", "等宽字体："},
        {"DejaVu Sans Mono", "等宽西文字体："},
        {"Noto Sans CJK SC", "思源黑体："},
    };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        frame.LanguageType = language;
        frame.ReportTitle = QStringLiteral("名次公告") + kProbe + QString::number(language);
        writeNameRows(frame, 3, frame.ReportTitle);
        QStringList lines;
        for (const auto& row : families) {
            lines << QString::fromUtf8(row.label) + kProbe;
            frame.AddPaperLine(lines.back(), addStyle(QString::fromUtf8(row.family)), 0);
        }
        // A run that names no family at all.
        QTextCursor end(frame.rve->document());
        end.movePosition(QTextCursor::End);
        lines << QStringLiteral("默认字体：") + kProbe;
        end.insertText(lines.back(), QTextCharFormat());

        frame.ExportPdfFile();
        ASSERT_EQ(frame.ExportStatus, 9);
        const QStringList faces = embeddedFaces(frame.ResultFilePath);
        EXPECT_FALSE(faces.isEmpty());
        for (const QString& face : faces)
            EXPECT_FALSE(face.contains("CJK", Qt::CaseInsensitive)) << face.toStdString();
        EXPECT_TRUE(faces.contains("UMingCN")) << faces.join(' ').toStdString();
        const QString text = pdfText(frame.ResultFilePath);
        EXPECT_TRUE(text.contains("__" + frame.ReportTitle + "__")) << text.toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << " in " << text.toStdString();
        frame.rve->Clear();
    }
}
