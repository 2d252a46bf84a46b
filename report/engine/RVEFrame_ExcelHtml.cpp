// The HTML workbook of a table model from the templates head.htm and
// body.htm, then its conversion into a workbook.
#include "RVEFrame.h"

#include "DialogService.h"
#include "TargetFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

using TFills = std::vector<std::pair<QString, QString>>;

// Every occurrence of every placeholder filled in one pass from the left;
// an inserted text is never searched again.
QString fillLine(const QString& line, const TFills& fills)
{
    QString out;
    out.reserve(line.size() + 64);
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype next = line.indexOf(QLatin1Char('$'), i);
        if (next < 0) {
            out += QStringView(line).mid(i);
            break;
        }
        out += QStringView(line).mid(i, next - i);
        // Where several placeholders fit at the same dollar sign the longest wins, whatever their
        // order in the list: with $A and $AB, the text $ABC becomes the value of $AB followed by
        // C.
        const std::pair<QString, QString>* best = nullptr;
        for (const auto& fill : fills)
            if (QStringView(line).mid(next).startsWith(fill.first) && (!best || fill.first.size() > best->first.size()))
                best = &fill;
        if (best) {
            out += best->second;
            i = next + best->first.size();
        } else {
            // A dollar sign that starts no known placeholder is ordinary text, and the search
            // resumes right after it.
            out += QLatin1Char('$');
            i = next + 1;
        }
    }
    return out;
}

// fillLine's pieces of a line for a fixed set of placeholders, found once
// for a line filled many times: each literal text followed by the index of
// its placeholder (-1 after the last).
std::vector<std::pair<QString, int>> fillPlanOf(const QString& line, const QStringList& names)
{
    // The matching rules must stay the same as in fillLine. A line "<td
    // class=$Data_Class>$Values</td>" with these two names gives three entries: "<td class=" with
    // 0, ">" with 1 and "</td>" with -1.
    std::vector<std::pair<QString, int>> plan;
    QString literal;
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype next = line.indexOf(QLatin1Char('$'), i);
        if (next < 0) {
            literal += QStringView(line).mid(i);
            break;
        }
        literal += QStringView(line).mid(i, next - i);
        int best = -1;
        for (int k = 0; k < names.size(); ++k)
            if (QStringView(line).mid(next).startsWith(names[k]) && (best < 0 || names[k].size() > names[best].size()))
                best = k;
        if (best >= 0) {
            plan.emplace_back(literal, best);
            literal.clear();
            i = next + names[best].size();
        } else {
            literal += QLatin1Char('$');
            i = next + 1;
        }
    }
    // The closing entry is added even when its text is empty, so an empty line still yields one
    // entry.
    plan.emplace_back(literal, -1);
    return plan;
}

// Goes through the source once, so the ampersand of an inserted entity is not escaped again: "a<b"
// becomes "a&lt;b". Line breaks pass through unchanged.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// The body template as lines; a byte-order mark is honoured, else UTF-8.
QStringList templateLines(QFile& file)
{
    QByteArray bytes = file.readAll();
    auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    QString text = decoder(bytes);
    // A mark left over after decoding would otherwise become part of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // WriteExcelHtml addresses these lines by index, so the split must keep empty lines in
    // between; only the empty piece after a final line break is dropped. Carriage returns go
    // because the writer adds its own line ends.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

}  // namespace

bool TRVE_Frame::WriteTableAsExcelHtml(const QString& base, const QString& caption, int convert)
{
    return WriteExcelHtml(false, base, caption, convert);
}

bool TRVE_Frame::WriteDetailsAsExcelHtml(const QString& base, const QString& caption, int convert)
{
    return WriteExcelHtml(true, base, caption, convert);
}

void TRVE_Frame::WriteUnlistedTableAsExcelHtml(const QString& base, const QString& caption, int convert)
{
    Q_UNUSED(base);
    Q_UNUSED(caption);
    Q_UNUSED(convert);
}

// Fills the body template with the main table's or the details panel's cells and delivers the
// result as .htm when convert is 0, otherwise as .xlsx. ExportStatus follows the main table only;
// a details export leaves it unchanged.
bool TRVE_Frame::WriteExcelHtml(bool details, const QString& base, const QString& caption, int convert)
{
    const qsizetype cellCount = details ? DetailsCellTexts.size() : TableCellTexts.size();
    const auto cellAt = [&](qsizetype k) { return details ? DetailsCellTexts[k] : TableCellTexts.at(k); };
    const int cols = details ? DetailsDefinition.ColumnCount : TableDefinition.ColumnCount;
    // With no cells or no columns it leaves without a message or a status change, so callers that
    // want the user told check beforehand.
    if (cellCount == 0 || cols < 1)
        return false;
    const auto& columns = details ? DetailsColumns : TableDefinition.Columns;
    // The last row is written too, its missing cells empty.
    const qsizetype rows = (cellCount + cols - 1) / cols;
    // Returns false so that a failing step can report and leave in one statement.
    auto fail = [&](const QString& text) {
        DialogService::ShowMessage(text);
        if (!details)
            ExportStatus = 10;
        return false;
    };
    if (!details)
        ExportStatus = 2;
    // Where the workbook cannot be written, its HTML is not written either.
    const auto refused = [&](const QString& target) {
        if (!TargetRefused(target, QStringLiteral("Excel")))
            return false;
        if (!details)
            ExportStatus = 10;
        return true;
    };
    // The tested name carries the extension that will finally be written, and the test comes
    // before any template is read.
    if (refused(base + (convert ? QStringLiteral(".xlsx") : QStringLiteral(".htm"))))
        return false;

    // The HTML is written as a scratch file in a folder of its own, so that a
    // user's file of that name is never deleted before its replacement is whole.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(QStringLiteral("文件无法创建！！"));
    const QString output = scratch.filePath(QStringLiteral("sheet.htm"));
    const QString headPath = TemplateFolder + QStringLiteral("/head.htm");
    const QString bodyPath = TemplateFolder + QStringLiteral("/body.htm");
    QFile bodyFile(bodyPath);
    if (!QFile::exists(headPath) || !bodyFile.exists())
        return fail(QStringLiteral("模板文件不存在！"));
    if (!bodyFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("模板文件不存在！"));
    const QStringList lines = templateLines(bodyFile);
    bodyFile.close();

    // The head template is copied unchanged and the file is then opened for appending; opening it
    // for plain writing would wipe the head.
    if (!QFile::copy(headPath, output))
        return fail(QStringLiteral("文件被编辑中!"));
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return fail(QStringLiteral("文件无法创建！！"));

    // Widths are scaled by 1.5 and cut to whole numbers: 33 gives 49.
    const auto widthOf = [&](int c) { return static_cast<int>(1.5 * columns[static_cast<std::size_t>(c)].Width); };
    QByteArray buffer;
    // Turns inner line feeds into CR LF and ends the line the same way. Texts must therefore
    // arrive with bare line feeds, which is why headers and values have their carriage returns
    // replaced or removed first.
    auto write = [&](const QString& line) {
        if (line.contains(QLatin1Char('\n'))) {
            QString text = line;
            text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            buffer += text.toUtf8();
        } else {
            buffer += line.toUtf8();
        }
        buffer += "\r\n";
        // Writing out after about a million bytes keeps a large table from being held in memory as
        // a whole.
        if (buffer.size() > (1 << 20)) {
            out.write(buffer);
            buffer.clear();
        }
    };
    int total = 0;
    const QString rowOpen = QStringLiteral("<tr height=24 style='mso-height-source:userset;height:18.0pt'>\n");
    const QByteArray rowOpenBytes = rowOpen.toUtf8().replace("\n", "\r\n");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // The template's line positions, counted from 0, decide what happens to each line. Adding
        // or removing a line in body.htm moves all the later cases, so both must change together.
        switch (i) {
        case 2: {
            double sum = 0;
            for (int c = 0; c < cols; ++c)
                sum += columns[static_cast<std::size_t>(c)].Width;
            total = static_cast<int>(1.5 * sum);
            write(fillLine(line, {{QStringLiteral("$Total_Width1000"), QString::number(total)},
                                  {QStringLiteral("$Total_Width750"), QString::number(static_cast<int>(0.75 * total))}}));
            break;
        }
        case 4:
            // This one template line is written once per column. A width of 33 gives 49, 1568 and
            // 36 for the three placeholders.
            for (int c = 0; c < cols; ++c) {
                const int w = widthOf(c);
                write(fillLine(line, {{QStringLiteral("$Col_Width100"), QString::number(w)},
                                      {QStringLiteral("$Col_Width3200"), QString::number(32 * w)},
                                      {QStringLiteral("$Col_Width75"), QString::number(static_cast<int>(0.75 * w))}}));
            }
            break;
        case 6:
            write(fillLine(line, {{QStringLiteral("$Caption"), escaped(caption)},
                                  {QStringLiteral("$Colspan"), QString::number(cols)},
                                  {QStringLiteral("$Total_Width1000"), QString::number(total)},
                                  {QStringLiteral("$Total_Width750"), QString::number(static_cast<int>(0.75 * total))}}));
            break;
        case 9:
            for (int c = 0; c < cols; ++c) {
                QString title = columns[static_cast<std::size_t>(c)].HeaderText;
                if (details)
                    title.remove(QLatin1Char('\r'));
                else
                    title.replace(QLatin1Char('\r'), QLatin1Char('\n'));
                write(fillLine(QStringLiteral("<td height=26 class=xl24 style='height:18.0pt'>$Title</td>"),
                               {{QStringLiteral("$Title"), escaped(title)}}));
            }
            break;
        case 11: {
            // The order of the names fixes the numbers tested below: 0 is the class, 1 the value.
            // Planning once spares a placeholder search for every cell.
            const auto plan = fillPlanOf(line, {QStringLiteral("$Data_Class"), QStringLiteral("$Values")});
            QString filled;
            for (qsizetype r = 0; r < rows; ++r) {
                buffer += rowOpenBytes;
                const QString cls = r % 2 == 0 ? QStringLiteral("xl25") : QStringLiteral("xl26");
                for (int c = 0; c < cols; ++c) {
                    const qsizetype k = r * cols + c;
                    // The last row may be short: 10 texts in 4 columns make 3 rows, and indexes 10
                    // and 11 are written as empty cells.
                    QString value = k < cellCount ? cellAt(k) : QString();
                    value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
                    const QString values = escaped(value);
                    filled.clear();
                    for (const auto& [literal, fill] : plan) {
                        filled += literal;
                        if (fill == 0)
                            filled += cls;
                        else if (fill == 1)
                            filled += values;
                    }
                    write(filled);
                }
                buffer += "</tr>\r\n";
            }
            break;
        }
        case 14:
            for (int c = 0; c < cols; ++c) {
                const int w = widthOf(c);
                write(fillLine(line, {{QStringLiteral("$Width100"), QString::number(w)},
                                      {QStringLiteral("$Width75"), QString::number(static_cast<int>(0.75 * w))}}));
            }
            break;
        default:
            write(line);
        }
    }
    out.write(buffer);
    // The remaining bytes are pushed out and the file's state is checked before anything is
    // delivered under the user's file name.
    const bool written = out.flush() && out.error() == QFileDevice::NoError;
    out.close();
    if (!written)
        return fail(QStringLiteral("文件无法创建！！"));

    if (!convert) {
        QFile html(output);
        QString error;
        // The finished scratch file is read back and handed over as a whole, so the target is
        // touched only once the HTML is complete.
        if (!html.open(QIODevice::ReadOnly)
            || !TTargetFile::WriteWhole(base + QStringLiteral(".htm"), html.readAll(), error))
            return fail(QStringLiteral("文件被编辑中!"));
    } else {
        // Source and caption are set before the conversion starts. Its outcome does not change the
        // return value, and a scratch file left behind goes with its folder when the method ends.
        SheetSource = details ? TSheetSource::Details : TSheetSource::Main;
        SheetCaption = caption;
        if (ConvertToXlsByAutomation(output, base))
            QFile::remove(output);
    }
    return true;
}
