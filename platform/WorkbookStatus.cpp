// The status writer: the sheet part streamed with the texts put in, or a
// result workbook written from the cells as read.
#include "WorkbookStatus.h"

#include "TargetFile.h"
#include "WorkbookZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace WorkbookStatusWrite {

constexpr int kSheetRows = TWorkbook::MostRows;
constexpr int kSheetColumns = TWorkbook::MostColumns;
// Excel's longest cell text.
constexpr int kCellChars = 32767;

QString cellName(int row, int column)
{
    return TWorkbook::ColumnLetters(column) + QString::number(row);
}

bool onSheet(int row, int column)
{
    return row >= 1 && row <= kSheetRows && column >= 1 && column <= kSheetColumns;
}

// Whether the underscore at i must be written as "_x005F_": any "_x" could
// start an escape once the characters after it are written (an escape
// there ends in "_" too), so every one is.
bool startsEscape(const QString& text, qsizetype i)
{
    return text[i] == QLatin1Char('_') && i + 1 < text.size() && text[i + 1] == QLatin1Char('x');
}

bool carriedByXml(char32_t c)
{
    return c == 0x9 || c == 0xA || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text as a sheet carries it: what XML cannot carry (and a carriage
// return, which a reader turns into a line feed) as "_xHHHH_", and an
// underscore that would start such an escape as "_x005F_", so that the
// layer's reader gives the text back as it was.
QString sheetEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || u == 0xD || !carriedByXml(u)) {
            out += QStringLiteral("_x") + QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0'))
                   + QLatin1Char('_');
            continue;
        }
        out += startsEscape(text, i) ? QStringLiteral("_x005F_") : QString(c);
    }
    return out;
}

// Characters of the source as the writer must put them so that they read
// back the same: a carriage return as a character reference, since a
// literal one reads as a line feed.
void writeText(QXmlStreamWriter& out, QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r'))
            continue;
        if (i > from)
            out.writeCharacters(text.mid(from, i - from).toString());
        out.writeEntityReference(QStringLiteral("#13"));
        from = i + 1;
    }
    if (from < text.size())
        out.writeCharacters(text.mid(from).toString());
}

// "a:b" (or a list of them) widened to take the column in.
QString widenedSpans(const QString& spans, int first, int last)
{
    QStringList parts = spans.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return spans;
    const auto bounds = [](const QString& part, int& a, int& b) {
        const QStringList ab = part.split(QLatin1Char(':'));
        bool okA = false, okB = false;
        if (ab.size() == 2) {
            a = ab[0].toInt(&okA);
            b = ab[1].toInt(&okB);
        }
        return okA && okB;
    };
    int a0 = 0, b0 = 0, a1 = 0, b1 = 0;
    if (!bounds(parts.first(), a0, b0) || !bounds(parts.last(), a1, b1))
        return spans;
    if (parts.size() == 1) {
        parts.first() = QStringLiteral("%1:%2").arg(std::min(a0, first)).arg(std::max(b0, last));
    } else {
        parts.first() = QStringLiteral("%1:%2").arg(std::min(a0, first)).arg(b0);
        parts.last() = QStringLiteral("%1:%2").arg(a1).arg(std::max(b1, last));
    }
    return parts.join(QLatin1Char(' '));
}

// What the first pass finds: merged ranges the way the reader finds them,
// and whether the sheet is protected.
struct TSheetSurvey {
    std::vector<TCellRange> Merged;
    bool Protected = false;
    bool Read = false;
};

// A reader given the part a chunk at a time: it never holds the whole part
// decoded, which would cost twice its bytes again.
class TChunkedReader : public QXmlStreamReader {
public:
    explicit TChunkedReader(const QByteArray& bytes) : Bytes(bytes) { Feed(); }

    // The next token; false once the document or an error has ended it.
    bool Advance()
    {
        if (Done)
            return false;
        for (;;) {
            readNext();
            if (error() == QXmlStreamReader::PrematureEndOfDocumentError && Fed < Bytes.size()) {
                Feed();
                continue;
            }
            Done = atEnd();
            return tokenType() != QXmlStreamReader::Invalid;
        }
    }

private:
    void Feed()
    {
        constexpr qsizetype kChunk = 256 * 1024;
        const qsizetype n = std::min(kChunk, Bytes.size() - Fed);
        addData(QByteArray::fromRawData(Bytes.constData() + Fed, n));
        Fed += n;
    }

    const QByteArray& Bytes;
    qsizetype Fed = 0;
    bool Done = false;
};

TSheetSurvey surveySheet(const QByteArray& sheet)
{
    TSheetSurvey survey;
    TChunkedReader xml(sheet);
    int inCell = 0;
    while (xml.Advance()) {
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (inCell > 0 || name == QLatin1String("c")) {
                ++inCell;
            } else if (name == QLatin1String("mergeCell")) {
                TCellRange range;
                if (WorkbookZip::ParseCellRange(xml.attributes().value(QLatin1String("ref")), range))
                    survey.Merged.push_back(range);
            }
            if (name == QLatin1String("sheetProtection"))
                survey.Protected = true;
        } else if (xml.isEndElement() && inCell > 0) {
            --inCell;
        } else if (xml.tokenType() == QXmlStreamReader::DTD || xml.tokenType() == QXmlStreamReader::EntityReference) {
            // Sheets carry no document type; one that does is not ours to rewrite.
            return survey;
        }
    }
    survey.Read = !xml.hasError();
    return survey;
}

struct TPlacedText {
    int Row = 0;
    int Column = 0;
    QString Text;
};

// The second pass: the sheet copied token by token, the texts put in.
class TSheetRewriter {
public:
    TSheetRewriter(const QByteArray& sheet, std::vector<TPlacedText> texts, QByteArray& out)
        : Xml(sheet), Out(&out), Texts(std::move(texts))
    {
    }

    bool Run()
    {
        while (Xml.Advance()) {
            if (!Step())
                return false;
        }
        if (Xml.hasError() || !SheetDataSeen || Next < Texts.size())
            return false;
        return !Out.hasError();
    }

private:
    // CellString: an inline string inside a cell, which the reader reads up
    // to the first end of any "is" element, nested or not.
    enum class TPlace { Other, SheetData, Row, Cell, CellString };

    bool Step()
    {
        switch (Xml.tokenType()) {
        case QXmlStreamReader::StartDocument:
            if (!Xml.documentVersion().isEmpty()) {
                if (Xml.isStandaloneDocument())
                    Out.writeStartDocument(Xml.documentVersion().toString(), true);
                else
                    Out.writeStartDocument(Xml.documentVersion().toString());
            }
            return true;
        case QXmlStreamReader::EndDocument:
            Out.writeEndDocument();
            return true;
        case QXmlStreamReader::StartElement:
            return Start();
        case QXmlStreamReader::EndElement:
            return End();
        case QXmlStreamReader::Characters:
            if (Xml.isCDATA())
                Out.writeCDATA(Xml.text().toString());
            else
                writeText(Out, Xml.text());
            return true;
        case QXmlStreamReader::Comment:
            Out.writeComment(Xml.text().toString());
            return true;
        case QXmlStreamReader::ProcessingInstruction:
            Out.writeProcessingInstruction(Xml.processingInstructionTarget().toString(),
                                           Xml.processingInstructionData().toString());
            return true;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        default:
            return true;
        }
    }

    TPlace Parent() const { return Places.empty() ? TPlace::Other : Places.back(); }

    // The element's start tag as it stands, attributes and declarations in
    // their order; a replaced attribute keeps its place, one not there is
    // added when it has a value, a dropped one goes.
    using TReplaced = std::vector<std::pair<const char*, QString>>;
    void CopyStart(const TReplaced& replaced = {}, std::initializer_list<const char*> drop = {})
    {
        Out.writeStartElement(Xml.qualifiedName().toString());
        for (const auto& ns : Xml.namespaceDeclarations())
            Out.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                     : QStringLiteral("xmlns:") + ns.prefix().toString(),
                               ns.namespaceUri().toString());
        std::vector<bool> written(replaced.size());
        for (const auto& a : Xml.attributes()) {
            if (a.isDefault())
                continue;
            bool dropped = false;
            for (const char* d : drop)
                dropped = dropped || (a.prefix().isEmpty() && a.name() == QLatin1String(d));
            if (dropped)
                continue;
            QString value = a.value().toString();
            for (size_t i = 0; i < replaced.size(); ++i)
                if (a.prefix().isEmpty() && a.name() == QLatin1String(replaced[i].first)) {
                    value = replaced[i].second;
                    written[i] = true;
                }
            Out.writeAttribute(a.qualifiedName().toString(), value);
        }
        for (size_t i = 0; i < replaced.size(); ++i)
            if (!written[i] && !replaced[i].second.isNull())
                Out.writeAttribute(QLatin1String(replaced[i].first), replaced[i].second);
    }

    // A name of the sheet's own namespace, with the prefix the sheet gives it.
    QString Named(const char* local) const
    {
        return Prefix.isEmpty() ? QString::fromLatin1(local) : Prefix + QLatin1Char(':') + QLatin1String(local);
    }

    void WriteTextCell(int row, int column, const QString& text)
    {
        Out.writeStartElement(Named("c"));
        Out.writeAttribute(QStringLiteral("r"), cellName(row, column));
        Out.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        WriteInline(text);
        Out.writeEndElement();
    }

    void WriteInline(const QString& text)
    {
        Out.writeStartElement(Named("is"));
        Out.writeStartElement(Named("t"));
        Out.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        Out.writeCharacters(sheetEscaped(text));
        Out.writeEndElement();
        Out.writeEndElement();
    }

    // New cells of the current row before the given column.
    void FlushCells(int beforeColumn)
    {
        while (Next < Texts.size() && Texts[Next].Row == RowNumber && Texts[Next].Column < beforeColumn) {
            WriteTextCell(RowNumber, Texts[Next].Column, Texts[Next].Text);
            ++Next;
        }
    }

    // New rows before the given row.
    void FlushRows(int beforeRow)
    {
        while (Next < Texts.size() && Texts[Next].Row < beforeRow) {
            const int row = Texts[Next].Row;
            Out.writeStartElement(Named("row"));
            Out.writeAttribute(QStringLiteral("r"), QString::number(row));
            while (Next < Texts.size() && Texts[Next].Row == row) {
                WriteTextCell(row, Texts[Next].Column, Texts[Next].Text);
                ++Next;
            }
            Out.writeEndElement();
        }
    }

    bool Start()
    {
        const QStringView name = Xml.name();
        const TPlace parent = Parent();
        if (parent == TPlace::Cell || parent == TPlace::CellString) {
            // Inside a cell the reader looks at nothing but its value; a
            // string inside a string would end its reading early.
            const bool string = name == QLatin1String("is");
            if (string && OpenStrings > 0)
                return false;
            OpenStrings += string ? 1 : 0;
            Places.push_back(string ? TPlace::CellString : TPlace::Cell);
            CopyStart();
            return true;
        }
        if (name == QLatin1String("sheetData") && parent == TPlace::Other && !Places.empty()) {
            if (SheetDataSeen)
                return false;
            SheetDataSeen = true;
            Prefix = Xml.prefix().toString();
            Places.push_back(TPlace::SheetData);
            CopyStart();
            return true;
        }
        if (name == QLatin1String("row")) {
            if (parent != TPlace::SheetData)
                return false;
            return StartRow();
        }
        if (name == QLatin1String("c")) {
            if (parent != TPlace::Row)
                return false;
            return StartCell();
        }
        if (name == QLatin1String("dimension") && parent == TPlace::Other) {
            Places.push_back(TPlace::Other);
            const auto a = Xml.attributes();
            if (a.hasAttribute(QLatin1String("ref")))
                CopyStart({{"ref", WidenedDimension(a.value(QLatin1String("ref")).toString())}});
            else
                CopyStart();
            return true;
        }
        // Anywhere else the reader would still count a row or a cell in it.
        Places.push_back(TPlace::Other);
        CopyStart();
        return true;
    }

    bool StartRow()
    {
        // Numbered as the reader numbers it: its "r", or one past the last.
        bool ok = false;
        const int n = Xml.attributes().value(QLatin1String("r")).toInt(&ok);
        const int row = ok && n >= 1 && n <= kSheetRows ? n : ReaderRow + 1;
        if (row <= LastRowNumber || row > kSheetRows)
            return false;
        FlushRows(row);
        RowNumber = LastRowNumber = ReaderRow = row;
        ReaderColumn = 0;
        LastColumnNumber = 0;
        Places.push_back(TPlace::Row);
        const auto a = Xml.attributes();
        int first = 0, last = 0;
        for (size_t i = Next; i < Texts.size() && Texts[i].Row == row; ++i) {
            first = first ? std::min(first, Texts[i].Column) : Texts[i].Column;
            last = std::max(last, Texts[i].Column);
        }
        if (first && a.hasAttribute(QLatin1String("spans")))
            CopyStart({{"spans", widenedSpans(a.value(QLatin1String("spans")).toString(), first, last)}});
        else
            CopyStart();
        return true;
    }

    bool StartCell()
    {
        const auto a = Xml.attributes();
        int row = ReaderRow, column = ReaderColumn + 1;
        if (a.hasAttribute(QLatin1String("r")) && !WorkbookZip::ParseCellReference(a.value(QLatin1String("r")), row, column))
            return false;
        // Cells of another row, or out of order, leave no safe place for a text.
        if (row != RowNumber || column <= LastColumnNumber || column > kSheetColumns)
            return false;
        ReaderRow = row;
        ReaderColumn = LastColumnNumber = column;
        FlushCells(column);
        if (Next < Texts.size() && Texts[Next].Row == row && Texts[Next].Column == column)
            return ReplaceCell(row, column);
        Places.push_back(TPlace::Cell);
        CopyStart();
        return true;
    }

    // The cell keeps its attributes but its type and value metadata; its
    // content gives way to the text. A formula is not dropped: other cells
    // and the calculation chain may refer to it.
    bool ReplaceCell(int row, int column)
    {
        CopyStart({{"r", cellName(row, column)}, {"t", QStringLiteral("inlineStr")}}, {"cm", "vm"});
        std::vector<bool> strings{false};
        while (!strings.empty() && Xml.Advance()) {
            if (Xml.isStartElement()) {
                const bool string = Xml.name() == QLatin1String("is");
                if ((strings.size() == 1 && Xml.name() == QLatin1String("f"))
                    || (string && std::count(strings.begin(), strings.end(), true) > 0))
                    return false;
                strings.push_back(string);
            } else if (Xml.isEndElement()) {
                strings.pop_back();
            } else if (Xml.tokenType() == QXmlStreamReader::DTD
                       || Xml.tokenType() == QXmlStreamReader::EntityReference) {
                return false;
            }
        }
        if (!strings.empty() || Xml.hasError())
            return false;
        WriteInline(Texts[Next].Text);
        ++Next;
        Out.writeEndElement();
        return true;
    }

    bool End()
    {
        if (Places.empty())
            return false;
        const TPlace place = Places.back();
        Places.pop_back();
        if (place == TPlace::CellString)
            --OpenStrings;
        if (place == TPlace::Row)
            FlushCells(kSheetColumns + 1);
        else if (place == TPlace::SheetData)
            FlushRows(kSheetRows + 1);
        Out.writeEndElement();
        return true;
    }

    QString WidenedDimension(const QString& ref) const
    {
        TCellRange range;
        if (!WorkbookZip::ParseCellRange(ref, range)) {
            if (!WorkbookZip::ParseCellReference(ref, range.FirstRow, range.FirstColumn))
                return ref;
            range.LastRow = range.FirstRow;
            range.LastColumn = range.FirstColumn;
        }
        for (const TPlacedText& t : Texts) {
            range.FirstRow = std::min(range.FirstRow, t.Row);
            range.LastRow = std::max(range.LastRow, t.Row);
            range.FirstColumn = std::min(range.FirstColumn, t.Column);
            range.LastColumn = std::max(range.LastColumn, t.Column);
        }
        const QString first = cellName(range.FirstRow, range.FirstColumn);
        const QString last = cellName(range.LastRow, range.LastColumn);
        return first == last ? first : first + QLatin1Char(':') + last;
    }

    TChunkedReader Xml;
    QXmlStreamWriter Out;
    std::vector<TPlacedText> Texts;
    size_t Next = 0;
    std::vector<TPlace> Places;
    QString Prefix;
    bool SheetDataSeen = false;
    int OpenStrings = 0;
    int ReaderRow = 0;
    int ReaderColumn = 0;
    int RowNumber = 0;
    int LastRowNumber = 0;
    int LastColumnNumber = 0;
};

bool ownerMayWrite(const QFileInfo& info)
{
    // Root passes every permission check; what its owner may not write
    // counts as read-only for root too (as for every export).
    return info.isWritable() && (::geteuid() != 0 || info.permission(QFileDevice::WriteOwner));
}

// The bytes of a zip source after libzip wrote the archive into it.
std::optional<QByteArray> sourceBytes(zip_source_t* source)
{
    if (zip_source_open(source) < 0)
        return std::nullopt;
    QByteArray bytes;
    char chunk[65536];
    zip_int64_t n = 0;
    while ((n = zip_source_read(source, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, qsizetype(n));
    zip_source_close(source);
    if (n < 0)
        return std::nullopt;
    return bytes;
}

// The archive with one part replaced; every other entry copied as it is
// stored, not unpacked.
std::optional<QByteArray> replacedPart(const QByteArray& archive, const QString& part, const QByteArray& content)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_error_fini(&error);
    if (!source)
        return std::nullopt;
    zip_source_keep(source);
    std::optional<QByteArray> result;
    zip_error_init(&error);
    zip_t* zip = zip_open_from_source(source, 0, &error);
    zip_error_fini(&error);
    if (zip) {
        const zip_int64_t index = zip_name_locate(zip, part.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_source_t* replacement =
            index >= 0 ? zip_source_buffer(zip, content.constData(), zip_uint64_t(content.size()), 0) : nullptr;
        bool ok = replacement && zip_stat_index(zip, zip_uint64_t(index), 0, &stat) == 0
                  && zip_file_replace(zip, zip_uint64_t(index), replacement, 0) == 0;
        if (!ok && replacement)
            zip_source_free(replacement);
        if (ok) {
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
            if (stat.valid & ZIP_STAT_MTIME)
                zip_file_set_mtime(zip, zip_uint64_t(index), stat.mtime, 0);
        }
        if (ok && zip_close(zip) == 0)
            result = sourceBytes(source);
        else
            zip_discard(zip);
    }
    zip_source_free(source);
    return result;
}

// A sheet name Excel accepts.
QString validSheetName(lxw_workbook* book, const QString& name)
{
    QString valid;
    for (const QChar c : name)
        valid += QStringLiteral("[]:*?/\\").contains(c) ? QLatin1Char('_') : c;
    if (valid.size() > 31)
        valid.truncate(valid[30].isHighSurrogate() ? 30 : 31);
    while (valid.startsWith(QLatin1Char('\'')))
        valid.remove(0, 1);
    while (valid.endsWith(QLatin1Char('\'')))
        valid.chop(1);
    if (valid.trimmed().isEmpty() || workbook_validate_sheet_name(book, valid.toUtf8().constData()) != LXW_NO_ERROR)
        return QStringLiteral("Sheet1");
    return valid;
}

// A text as libxlsxwriter should be given it: it escapes what XML cannot
// carry, not an underscore that would start an escape.
QByteArray cellBytes(const QString& text)
{
    QString t = text.left(kCellChars);
    if (t.size() == kCellChars && t.back().isHighSurrogate())
        t.chop(1);
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i)
        out += startsEscape(t, i) ? QStringLiteral("_x005F_") : QString(t[i]);
    return out.toUtf8();
}

}  // namespace WorkbookStatusWrite

namespace StatusWrite = WorkbookStatusWrite;

namespace {

// The file the user chose: a link they chose is followed to the file it
// names, so the rewrite lands there and the link stays a link.
QString userChosenFile(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

}  // namespace

TFileStamp TFileStamp::Of(const QString& path)
{
    TFileStamp stamp;
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.Valid = true;
    stamp.Size = qint64(st.st_size);
    stamp.ModifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    stamp.Inode = quint64(st.st_ino);
    return stamp;
}

TWorkbookStatus::TWorkbookStatus(const TWorkbook& book, const QString& path, const TFileStamp& stamp)
    : Book(book), Path(path), Stamp(stamp)
{
}

void TWorkbookStatus::Put(int row, int column, const QString& text)
{
    Texts[{row, column}] = text;
}

QString TWorkbookStatus::InPlaceRefusal() const
{
    if (Book.FileFormat() == TWorkbook::TFormat::Xls)
        return QStringLiteral("xls格式的工作簿不能写回");
    if (Book.FileFormat() != TWorkbook::TFormat::Xlsx)
        return QStringLiteral("工作簿未打开");
    if (!Stamp.Valid || TFileStamp::Of(Path) != Stamp)
        return QStringLiteral("工作簿在读取之后已被改动");
    if (HasOfficeLock(Path))
        return QStringLiteral("工作簿正被其他程序打开");
    // A symbolic link is written through: its target and the target's folder count.
    const QFileInfo target(QFileInfo(Path).canonicalFilePath());
    if (!target.isFile() || !StatusWrite::ownerMayWrite(target))
        return QStringLiteral("工作簿是只读文件");
    if (!StatusWrite::ownerMayWrite(QFileInfo(target.absolutePath())))
        return QStringLiteral("工作簿所在的文件夹不能写入");
    return {};
}

bool TWorkbookStatus::HasOfficeLock(const QString& path)
{
    QStringList paths{path};
    const QString target = QFileInfo(path).canonicalFilePath();
    if (!target.isEmpty() && target != QFileInfo(path).absoluteFilePath())
        paths << target;
    for (const QString& p : paths) {
        const QFileInfo info(p);
        const QString name = info.fileName();
        const QDir folder = info.absoluteDir();
        // LibreOffice and WPS; Microsoft Office, which drops a long name's
        // first two characters to make room for "~$" (a name too short for
        // that keeps them: "~$.xlsx" would be any short name's lock).
        QStringList locks{QStringLiteral(".~lock.") + name + QLatin1Char('#'), QStringLiteral("~$") + name};
        if (info.completeBaseName().size() > 2)
            locks << QStringLiteral("~$") + name.mid(2);
        for (const QString& lock : locks) {
            const QFileInfo l(folder.filePath(lock));
            if (l.exists() || l.isSymLink())
                return true;
        }
    }
    return false;
}

QString TWorkbookStatus::ResultFilePath(const QString& folder, const QString& workbookPath, const QDateTime& now)
{
    const QString tail = QStringLiteral("-导入结果-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString extension = QStringLiteral(".xlsx");
    // Room for the tail, a " (n)" and the extension within one file name.
    const int reserved = int((tail + QStringLiteral(" (9999)") + extension).toUtf8().size());
    const QString base = QDir(folder).filePath(
        TTargetFile::FittedBaseName(QFileInfo(workbookPath).completeBaseName(), reserved) + tail);
    QString path = base + extension;
    for (int n = 2; n < 10000; ++n) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            break;
        path = base + QStringLiteral(" (%1)").arg(n) + extension;
    }
    return path;
}

TWorkbookStatus::TRewrite TWorkbookStatus::RewriteSheet(const QByteArray& sheet, const TTexts& texts, QByteArray& out,
                                                       int& skipped)
{
    skipped = 0;
    out.clear();
    const StatusWrite::TSheetSurvey survey = StatusWrite::surveySheet(sheet);
    if (!survey.Read)
        return TRewrite::Damaged;
    if (survey.Protected)
        return TRewrite::Protected;
    std::vector<StatusWrite::TPlacedText> placed;
    for (const auto& [at, text] : texts) {
        const auto [row, column] = at;
        bool merged = !StatusWrite::onSheet(row, column);
        for (const TCellRange& r : survey.Merged)
            merged = merged || r.Contains(row, column);
        if (merged)
            ++skipped;
        else
            placed.push_back({row, column, text});
    }
    qsizetype added = 0;
    for (const StatusWrite::TPlacedText& t : placed)
        added += 64 + 3 * t.Text.size();
    out.reserve(sheet.size() + added);
    StatusWrite::TSheetRewriter rewriter(sheet, std::move(placed), out);
    if (!rewriter.Run()) {
        out.clear();
        return TRewrite::Damaged;
    }
    return TRewrite::Ok;
}

TWorkbookStatus::TOutcome TWorkbookStatus::Save(const QString& fallbackFolder, const QDateTime& now)
{
    TOutcome outcome;
    if (Texts.empty())
        return outcome;

    QString reason = InPlaceRefusal();
    if (reason.isEmpty()) {
        // The bytes read once: the sheet is taken from them and the new
        // archive built on them, so both are the file the stamp describes.
        QFile file(Path);
        QByteArray original;
        if (file.open(QIODevice::ReadOnly))
            original = file.readAll();
        file.close();
        std::optional<QByteArray> sheet;
        QString error;
        const bool unchanged = TFileStamp::Of(Path) == Stamp;
        if (!original.isEmpty() && unchanged) {
            WorkbookZip::ZipReader zip(Book.GetLimits());
            bool missing = false;
            if (zip.Open(original, error))
                sheet = zip.Read(Book.SheetPart(), missing, error);
        }
        QByteArray rewritten;
        int skipped = 0;
        const TRewrite rewrite =
            sheet ? RewriteSheet(*sheet, Texts, rewritten, skipped) : TRewrite::Damaged;
        const bool sheetRead = sheet.has_value();
        sheet.reset();
        std::optional<QByteArray> archive;
        if (!unchanged)
            reason = QStringLiteral("工作簿在读取之后已被改动");
        else if (!sheetRead)
            reason = QStringLiteral("工作簿无法再次读取");
        else if (rewrite == TRewrite::Protected)
            reason = QStringLiteral("工作表受保护");
        else if (rewrite == TRewrite::Damaged)
            reason = QStringLiteral("工作表的内容无法改写");
        else if (!(archive = StatusWrite::replacedPart(original, Book.SheetPart(), rewritten)))
            reason = QStringLiteral("工作簿无法改写");
        if (archive) {
            // Once more right before the write: nothing else changed it meanwhile.
            QString error;
            if (TFileStamp::Of(Path) != Stamp) {
                reason = QStringLiteral("工作簿在读取之后已被改动");
            } else if (TTargetFile::WriteWhole(userChosenFile(Path), *archive, error)) {
                outcome.Where = TWhere::InPlace;
                outcome.Unwritten = skipped;
                return outcome;
            } else {
                reason = QStringLiteral("工作簿写入失败");
            }
        }
    }

    // The result workbook, from the cells as the layer read them.
    for (const auto& [at, text] : Texts)
        if (!StatusWrite::onSheet(at.first, at.second) || Book.IsMerged(at.first, at.second))
            ++outcome.Unwritten;
    const QString folder = QFileInfo(Path).absolutePath();
    QString failure;
    for (const QString& where : {folder, fallbackFolder}) {
        if (where.isEmpty())
            continue;
        const QString target = ResultFilePath(where, Path, now);
        const QString refusal = TTargetFile::RefusalReason(target);
        if (!refusal.isEmpty()) {
            failure = refusal;
            continue;
        }
        if (WriteResult(target, failure)) {
            outcome.Where = TWhere::ResultFile;
            outcome.ResultPath = target;
            outcome.Reason = reason;
            return outcome;
        }
    }
    outcome.Where = TWhere::Failed;
    outcome.Unwritten = 0;
    outcome.Reason = reason + QStringLiteral("；结果工作簿也未能写入：") + failure;
    return outcome;
}

bool TWorkbookStatus::WriteResult(const QString& target, QString& failure) const
{
    TTargetFile file(target);
    const QByteArray temp = QFile::encodeName(file.TempPath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(temp.constData(), &options);
    if (!book) {
        failure = QStringLiteral("结果工作簿无法创建");
        return false;
    }
    const QByteArray sheetName = StatusWrite::validSheetName(book, Book.SheetName()).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());
    bool ok = sheet != nullptr;
    // Rows strictly in order: the cells and the texts merged by position.
    auto text = Texts.begin();
    const auto put = [&](int row, int column, const QString& value) {
        if (ok && !value.isEmpty())
            ok = worksheet_write_string(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                        StatusWrite::cellBytes(value).constData(), nullptr) == LXW_NO_ERROR;
    };
    const auto putText = [&](int row, int column, const QString& value) {
        if (StatusWrite::onSheet(row, column) && !Book.IsMerged(row, column))
            put(row, column, value);
    };
    Book.ForEachCell([&](const TWorkbook::TCell& cell) {
        const std::pair<int, int> at{cell.Row, cell.Column};
        while (text != Texts.end() && text->first < at) {
            putText(text->first.first, text->first.second, text->second);
            ++text;
        }
        if (text != Texts.end() && text->first == at && !Book.IsMerged(cell.Row, cell.Column)) {
            putText(cell.Row, cell.Column, text->second);
            ++text;
            return;
        }
        put(cell.Row, cell.Column, cell.Text);
    });
    for (; text != Texts.end(); ++text)
        putText(text->first.first, text->first.second, text->second);
    const lxw_error closed = workbook_close(book);
    if (!ok || closed != LXW_NO_ERROR) {
        failure = QStringLiteral("结果工作簿写入失败");
        return false;
    }
    // Never over a file: renameat2 refuses a name taken meanwhile.
    const QByteArray targetName = QFile::encodeName(target);
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, targetName.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if ((errno == EINVAL || errno == ENOSYS) && !QFileInfo::exists(target) && file.Commit())
        return true;
    failure = QStringLiteral("结果工作簿写入失败");
    return false;
}
