// .xlsx: the zip through libzip, the parts through QXmlStreamReader, in memory
// and within the byte limits.
#include "Workbook.h"
#include "WorkbookZip.h"

#include <QXmlStreamReader>

#include <charconv>
#include <cstring>
#include <optional>

// "AB12" into row 12 and column 28; false for anything else.
bool WorkbookZip::ParseCellReference(QStringView ref, int& row, int& column)
{
    // Letters are read as a number in base 26 with digits 1 to 26, so there is no zero: "AB" gives
    // A = 1, then 1 * 26 + 2 = 28. The limit is tested after each letter, which keeps a long run
    // of letters from overflowing. The outputs are written at the end, so a false return leaves
    // row and column as they were.
    qsizetype i = 0;
    long long col = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (col > TWorkbook::MostColumns)
            return false;
        ++i;
    }
    // Both halves must be there: "12" stops with i at 0 and "AB" with i at the end.
    if (i == 0 || i == ref.size())
        return false;
    long long r = 0;
    for (; i < ref.size(); ++i) {
        // isDigit() also accepts digits of other scripts, for which subtracting '0' would give
        // nonsense, hence the ASCII test.
        if (!ref[i].isDigit() || ref[i].unicode() >= 128)
            return false;
        r = r * 10 + (ref[i].unicode() - '0');
        if (r > TWorkbook::MostRows)
            return false;
    }
    // Rows count from 1, so "A0" is refused although it has the right shape.
    if (r < 1)
        return false;
    row = static_cast<int>(r);
    column = static_cast<int>(col);
    return true;
}

bool WorkbookZip::ParseCellRange(QStringView ref, TCellRange& range)
{
    // Without a colon indexOf gives -1, so a single cell such as "A1" is not a range here. The two
    // halves are written straight into range, so after a false return it may be half filled and
    // must not be used.
    const qsizetype colon = ref.indexOf(QLatin1Char(':'));
    if (colon <= 0 || !ParseCellReference(ref.left(colon), range.FirstRow, range.FirstColumn)
        || !ParseCellReference(ref.mid(colon + 1), range.LastRow, range.LastColumn))
        return false;
    // Rows and columns are put in order separately, so the corners may come from either diagonal:
    // "C5:A2" becomes rows 2 to 5 and columns 1 to 3.
    if (range.LastRow < range.FirstRow)
        std::swap(range.FirstRow, range.LastRow);
    if (range.LastColumn < range.FirstColumn)
        std::swap(range.FirstColumn, range.LastColumn);
    return true;
}


namespace {

// "_xHHHH_" stands for a character that XML cannot carry.
QString decodeEscapes(QString text)
{
    // Most text has no escape and is returned without building a copy character by character.
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escape is seven characters, from the underscore at i to the one at i + 6. When the
        // four between them are no hexadecimal number, the underscore is copied like any other
        // character.
        if (text[i] == QLatin1Char('_') && i + 6 < text.size() && text[i + 1] == QLatin1Char('x')
            && text[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(static_cast<char16_t>(code));
                // Six here and one from the loop pass the whole escape, and what it produced is
                // not decoded again: "_x005F_x000D_" gives "_" and then the plain "x000D_", so the
                // result is the literal "_x000D_".
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A part path from a relationship's target, relative to the part's folder
// or absolute from the package root.
QString resolveTarget(const QString& folder, const QString& target)
{
    // The result has no leading slash: folder "xl" with "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml", and "/xl/styles.xml" gives "xl/styles.xml" whatever the folder.
    // A ".." at the root is dropped, so a target cannot climb out of the package.
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/')))
        parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
        {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (p != QLatin1String(".")) {
            parts << p;
        }
    }
    return parts.join(QLatin1Char('/'));
}

QString folderOf(const QString& part)
{
    // A part at the root has an empty folder, which relsPathOf tests for so that it adds no
    // leading slash.
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

QString relsPathOf(const QString& part)
{
    // The relations of a part lie in a "_rels" folder beside it: "xl/workbook.xml" has them in
    // "xl/_rels/workbook.xml.rels".
    const QString folder = folderOf(part);
    const QString name = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + name
           + QStringLiteral(".rels");
}

// Target is kept as written in the file; resolveTarget turns it into a part path once the folder
// of the owning part is known.
struct Relation {
    QString Id, Type, Target;
};

// Relation types are compared by their last segment, since the transitional and strict forms of
// the standard use different URIs with the same ending. The slash makes the whole segment match,
// so a type ending in "xstyles" is not taken for "styles".
bool typeEnds(const QString& type, const char* tail)
{
    return type.endsWith(QLatin1Char('/') + QLatin1String(tail));
}

// Walks every element of the part; f(xml) is called at each start element.
template <typename F>
void walk(QXmlStreamReader& xml, F f)
{
    // atEnd() is also true after a parse error, so broken XML ends the loop quietly and readPart
    // reports it through hasError().
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            f(xml);
    }
}

void readRelations(QXmlStreamReader& xml, std::vector<Relation>& out)
{
    walk(xml, [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String("Relationship")) {
            const auto a = xml.attributes();
            // An external target is an address outside the package and cannot name a part, so it
            // is left out of the list.
            if (a.value(QLatin1String("TargetMode")) != QLatin1String("External"))
                out.push_back({a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Type")).toString(),
                               a.value(QLatin1String("Target")).toString()});
        }
    });
}

// Missing is kept apart from Failed because a workbook may do without some parts, such as shared
// strings or styles. Each caller decides whether a missing part is an error.
enum class TPartRead { Read, Missing, Failed };

// One part parsed as it unpacks, never whole in memory; parse(xml) returns a
// failure of its own or nothing. The unpacking's failure comes first: a part
// cut at a limit reads as broken XML too.
template <typename F>
TPartRead readPart(WorkbookZip::ZipReader& zip, const QString& name, QString& failure, F parse)
{
    bool missing = false;
    const auto stream = zip.Stream(name, missing, failure);
    if (!stream)
        return missing ? TPartRead::Missing : TPartRead::Failed;
    // The reader pulls from the stream while parse runs, so the stream must outlive it; declaring
    // it first ensures that.
    QXmlStreamReader xml(stream.get());
    // A parser that stops early on a limit leaves the reader without an error, so its own message
    // has to be checked as well. One that stops because of broken XML can return an empty string
    // and leave the message to hasError().
    const QString own = parse(xml);
    if (!stream->Failure().isEmpty())
        failure = stream->Failure();
    else if (!own.isEmpty())
        failure = own;
    else if (xml.hasError())
        failure = QStringLiteral("工作簿的内容已损坏");
    else
        return TPartRead::Read;
    return TPartRead::Failed;
}

// The text of a string item (<si> or <is>) whose start tag was just read:
// its <t> texts in order, phonetic runs (<rPh>) left out.
QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    int phonetic = 0;
    const QStringView end = xml.name();
    // name() is a view into the reader's own data, which the next readNext() may change. The copy
    // is what the end tag is compared with.
    const QString endName = end.toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Rich text splits one string into several runs, each with its own <t>, so "Hello "
            // and "world" in two runs join into one text. While phonetic is above zero a <t> holds
            // a reading aid and not cell text.
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == endName)
                break;
        }
    }
    return decodeEscapes(text);
}


bool parseNumber(const QString& text, double& value)
{
    // Characters outside Latin-1 turn into '?', which then makes the parse fail as it should.
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return false;
    const char* from = bytes.constData();
    // from_chars does not take a leading plus sign, so it is skipped. It also ignores the locale,
    // so the decimal sign is a point on each system.
    if (*from == '+')
        ++from;
    const auto [end, ec] = std::from_chars(from, bytes.constData() + bytes.size(), value);
    // The number must use up the whole text and fit a double: "12abc" and "1e999" are both
    // refused, and the cell reader then keeps them as text.
    return ec == std::errc() && end == bytes.constData() + bytes.size();
}

// Kind of a cell style: 0 number, else 1 date, 2 time, 3 date and time.
int kindOf(bool hasDate, bool hasTime)
{
    // The kind is two bits, so the cell reader can test the date with format & 1 and the time with
    // format & 2.
    return (hasDate ? 1 : 0) | (hasTime ? 2 : 0);
}

}  // namespace

bool TWorkbook::OpenXlsx(const QString& path)
{
    WorkbookZip::ZipReader zip(Limits);
    QString error;
    if (!zip.Open(path, error))
        return Fail(error);
    return ReadXlsx(zip);
}

bool TWorkbook::OpenXlsxBytes(const QByteArray& bytes)
{
    // ReadXlsx adds to the cells and texts and has no reset step of its own, so the earlier
    // workbook is closed and its error cleared first.
    Close();
    Error.clear();
    WorkbookZip::ZipReader zip(Limits);
    QString error;
    if (!zip.Open(bytes, error))
        return Fail(error);
    return ReadXlsx(zip);
}

// Each step needs the one before: the package relations give the workbook part, the workbook gives
// the sheet's relation id, and its relations give the part paths. Strings and styles are read
// before the sheet because cells refer to both by index and are converted as they are read.
bool TWorkbook::ReadXlsx(WorkbookZip::ZipReader& zip)
{
    QString failure;
    const QString tooLarge = QStringLiteral("工作簿过大，超过了读取的限度");
    const QString tooManyCells = QStringLiteral("工作表的单元格过多，超过了读取的限度");

    // The workbook part, from the package relations, or where it usually is.
    QString workbookPart;
    {
        std::vector<Relation> list;
        const TPartRead read = readPart(zip, QStringLiteral("_rels/.rels"), failure, [&](QXmlStreamReader& xml) {
            readRelations(xml, list);
            return QString();
        });
        if (read == TPartRead::Failed)
            return Fail(failure);
        // The first matching relation wins. A package without this relations part is not refused:
        // the usual path below is tried instead.
        for (const Relation& r : list)
            if (typeEnds(r.Type, "officeDocument") && workbookPart.isEmpty())
                workbookPart = resolveTarget(QString(), r.Target);
    }
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");

    // The entries stay in file order, because activeTab is a position in this list, counted from
    // 0.
    struct SheetEntry {
        QString Name, RelId;
    };
    std::vector<SheetEntry> sheets;
    int activeTab = 0;
    bool date1904 = false;
    const TPartRead workbookRead = readPart(zip, workbookPart, failure, [&](QXmlStreamReader& xml) {
        walk(xml, [&](QXmlStreamReader& xml) {
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("sheet")) {
                QString relId;
                // The relation id is the "id" attribute with a namespace prefix, usually "r:id".
                // Testing for a prefix, not for one certain prefix, accepts files that chose
                // another.
                for (const auto& attr : a)
                    if (attr.name() == QLatin1String("id") && !attr.prefix().isEmpty())
                        relId = attr.value().toString();
                sheets.push_back({a.value(QLatin1String("name")).toString(), relId});
            } else if (xml.name() == QLatin1String("workbookView")) {
                if (a.hasAttribute(QLatin1String("activeTab")))
                    activeTab = a.value(QLatin1String("activeTab")).toInt();
            } else if (xml.name() == QLatin1String("workbookPr")) {
                // An XML boolean may be written either way. The flag chooses the 1904 date system,
                // in which the same serial number means a later day than in the 1900 one.
                const QStringView v = a.value(QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            }
        });
        return QString();
    });
    if (workbookRead != TPartRead::Read)
        return Fail(workbookRead == TPartRead::Missing ? QStringLiteral("不是Excel工作簿") : failure);
    if (sheets.empty())
        return Fail(QStringLiteral("工作簿中没有工作表"));
    // An index outside the list falls back to the first sheet, which also keeps the lookups in
    // sheets below within bounds.
    if (activeTab < 0 || activeTab >= static_cast<int>(sheets.size()))
        activeTab = 0;

    std::vector<Relation> relations;
    const QString workbookFolder = folderOf(workbookPart);
    // Missing relations are let through here; sheetPart then stays empty and the test below
    // reports that the sheet cannot be found.
    if (readPart(zip, relsPathOf(workbookPart), failure, [&](QXmlStreamReader& xml) {
            readRelations(xml, relations);
            return QString();
        }) == TPartRead::Failed)
        return Fail(failure);
    QString sheetPart, stringsPart, stylesPart;
    for (const Relation& r : relations) {
        // The sheet is found by its id, since a workbook has one such relation for each sheet,
        // while strings and styles are found by type. The test for an empty RelId keeps a sheet
        // without one from matching a relation without an Id.
        if (r.Id == sheets[activeTab].RelId && !sheets[activeTab].RelId.isEmpty())
            sheetPart = resolveTarget(workbookFolder, r.Target);
        else if (typeEnds(r.Type, "sharedStrings"))
            stringsPart = resolveTarget(workbookFolder, r.Target);
        else if (typeEnds(r.Type, "styles"))
            stylesPart = resolveTarget(workbookFolder, r.Target);
    }
    if (sheetPart.isEmpty())
        return Fail(QStringLiteral("找不到当前工作表"));

    // Shared strings: each kept once in the store, for every cell that shows it.
    std::vector<TTextPlace> strings;
    // A workbook without shared strings is valid, so only Failed ends the read. The list is then
    // empty, and a cell that points into it is reported as damaged.
    if (readPart(zip, stringsPart, failure, [&](QXmlStreamReader& xml) {
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                    TTextPlace place;
                    if (!AddText(readStringItem(xml), place))
                        return tooLarge;
                    // An empty string is pushed too, because cells refer to strings by position:
                    // the value 2 means the third <si>, and skipping one would shift those after
                    // it.
                    strings.push_back(place);
                }
            }
            return QString();
        }) == TPartRead::Failed)
        return Fail(failure);

    // Styles: the kind of each cell format.
    std::vector<int> styleKinds;
    if (readPart(zip, stylesPart, failure, [&](QXmlStreamReader& xml) {
            std::vector<std::pair<int, QString>> codes;
            // <cellStyleXfs> holds <xf> elements as well, but a cell's style index counts those of
            // <cellXfs>. Without this flag the indexes would be shifted.
            bool inCellXfs = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    const auto a = xml.attributes();
                    if (xml.name() == QLatin1String("numFmt")) {
                        codes.emplace_back(a.value(QLatin1String("numFmtId")).toInt(),
                                           a.value(QLatin1String("formatCode")).toString());
                    } else if (xml.name() == QLatin1String("cellXfs")) {
                        inCellXfs = true;
                    } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                        const int id = a.value(QLatin1String("numFmtId")).toInt();
                        QString code;
                        // Custom codes come before <cellXfs> in the part, so the list is filled
                        // when it is searched. An id without a listed code, as for built-in
                        // formats, goes to FormatKind with an empty code.
                        for (const auto& c : codes)
                            if (c.first == id)
                                code = c.second;
                        bool hasDate = false, hasTime = false;
                        FormatKind(id, code, hasDate, hasTime);
                        styleKinds.push_back(kindOf(hasDate, hasTime));
                    }
                } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                    inCellXfs = false;
                }
            }
            return QString();
        }) == TPartRead::Failed)
        return Fail(failure);

    // The sheet, its cells into the store as they are read.
    std::vector<TCellRange> merged;
    const TPartRead sheetRead = readPart(zip, sheetPart, failure, [&](QXmlStreamReader& xml) -> QString {
        const QString damaged = QStringLiteral("工作簿的内容已损坏");
        // Row and cell references are optional in the format, so the last position is tracked and
        // a missing one is taken as the next. Both counters stand for what was read last, which is
        // why they start at 0.
        int row = 0;
        int column = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("row")) {
                const QStringView r = xml.attributes().value(QLatin1String("r"));
                bool ok = false;
                const int n = r.toInt(&ok);
                row = ok && n >= 1 && n <= MostRows ? n : row + 1;
                column = 0;
                continue;
            }
            if (xml.name() == QLatin1String("mergeCell")) {
                TCellRange range;
                if (WorkbookZip::ParseCellRange(xml.attributes().value(QLatin1String("ref")), range)) {
                    // Merged ranges are held to the same limit as cells, since a file could
                    // otherwise list them without end. A range whose reference cannot be read is
                    // skipped, not treated as damage.
                    if (static_cast<qint64>(merged.size()) >= Limits.MostCells)
                        return tooManyCells;
                    merged.push_back(range);
                }
                continue;
            }
            if (xml.name() != QLatin1String("c"))
                continue;
            const auto a = xml.attributes();
            // After a cell at D7, one without a reference is taken as E7.
            int cellRow = row, cellColumn = column + 1;
            if (a.hasAttribute(QLatin1String("r")) && !WorkbookZip::ParseCellReference(a.value(QLatin1String("r")), cellRow, cellColumn))
                return damaged;
            // Parsed references are within bounds already. This catches the implied ones: a cell
            // before the first row, still at row 0, or one past the last column.
            if (cellRow < 1 || cellColumn > MostColumns || cellRow > MostRows)
                return damaged;
            row = cellRow;
            column = cellColumn;
            const QString type = a.value(QLatin1String("t")).toString();
            const int style = a.value(QLatin1String("s")).toInt();
            QString value;
            QString inlineText;
            bool hasValue = false;
            bool hasInline = false;
            bool hasFormula = false;
            // The calls that read or skip a child also consume its end tag, so this loop sees only
            // direct children of the cell and then its own end tag.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    hasValue = true;
                } else if (xml.name() == QLatin1String("is")) {
                    inlineText = readStringItem(xml);
                    hasInline = true;
                } else {
                    // A shared formula's other cells hold only <f t="shared" si="…"/>.
                    if (xml.name() == QLatin1String("f"))
                        hasFormula = true;
                    xml.skipCurrentElement();
                }
            }
            // A cell cut off by an error must not be stored half read. Leaving the loop is enough,
            // as readPart turns the error into a failure.
            if (xml.hasError())
                break;
            QString text;
            std::optional<TTextPlace> shared;  // a shared string: its text is in the store already
            TCellKind kind = TCellKind::Empty;
            // This comes before the tests on type, because such a cell may still carry a type. An
            // empty <v> sets hasValue, so that cell goes on to the other cases.
            if (hasFormula && !hasValue && !hasInline) {
                // A formula the writing program did not calculate: only a
                // spreadsheet program can tell its value.
                kind = TCellKind::NoValue;
            } else if (type == QLatin1String("s")) {
                bool ok = false;
                // The value is an index from 0 into strings. Text that is no number, a negative
                // number and an index past the end all mean a damaged file.
                const qulonglong i = value.trimmed().toULongLong(&ok);
                if (!ok || i >= strings.size())
                    return damaged;
                shared = strings[i];
                kind = TCellKind::Text;
            } else if (type == QLatin1String("inlineStr")) {
                // readStringItem has already decoded inlineText; decoding it again would change an
                // escaped underscore sequence. A bare <v> has not been decoded yet.
                text = hasInline ? inlineText : decodeEscapes(value);
                kind = TCellKind::Text;
            } else if (type == QLatin1String("str")) {
                text = decodeEscapes(value);
                kind = TCellKind::Text;
            } else if (type == QLatin1String("b")) {
                if (!value.trimmed().isEmpty())
                    text = value.trimmed() == QLatin1String("0") ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
                kind = TCellKind::Boolean;
            } else if (type == QLatin1String("e")) {
                if (!value.trimmed().isEmpty())
                    text = ErrorValueText(value);
                kind = TCellKind::Error;
            } else if (type == QLatin1String("d")) {
                // The value is an ISO date with ten characters of date, a separator at position 10
                // and the time in the eight from position 11. Midnight is shown as the date alone,
                // and what follows the seconds is dropped.
                const QString v = value.trimmed();
                const QString date = v.left(10);
                QString time = v.mid(11, 8);
                if (v.size() > 10 && time != QLatin1String("00:00:00"))
                    text = date + QLatin1Char(' ') + time;
                else
                    text = date;
                kind = TCellKind::Date;
            } else if (!value.isEmpty()) {
                double number = 0;
                if (!parseNumber(value, number)) {
                    text = value;
                    kind = TCellKind::Text;
                } else {
                    // A cell without a style reads as 0 and so takes the first format. An index
                    // outside the list is treated as a plain number.
                    const int format = style >= 0 && style < static_cast<int>(styleKinds.size()) ? styleKinds[style] : 0;
                    // When SerialText cannot turn the number into a date, the cell falls back to
                    // an ordinary number and is not lost.
                    if (format != 0 && SerialText(number, date1904, format & 1, format & 2, text)) {
                        kind = TCellKind::Date;
                    } else {
                        text = NumberText(number);
                        kind = TCellKind::Number;
                    }
                }
            }
            // Cells without text are not stored, so formatted blanks do not count against the
            // limit. NoValue is the exception: its text is empty, but the reader has to know that
            // a formula stands there.
            if ((shared ? shared->Length == 0 : text.isEmpty()) && kind != TCellKind::NoValue)
                continue;
            if (static_cast<qint64>(Cells.size()) >= Limits.MostCells)
                return tooManyCells;
            TTextPlace place;
            // A shared string reuses its place in the store, so a text shown by a thousand cells
            // is added once.
            if (shared)
                place = *shared;
            else if (!AddText(text, place))
                return tooLarge;
            AddCell(cellRow, cellColumn, place, kind);
        }
        return QString();
    });
    if (sheetRead != TPartRead::Read)
        return Fail(sheetRead == TPartRead::Missing ? QStringLiteral("找不到当前工作表") : failure);
    // This point is reached only after the sheet has been read to its end, so a failed read never
    // sets the merged ranges, sheet name, part name or format from a partial sheet.
    FinishCells();
    Merged = std::move(merged);
    Sheet = sheets[activeTab].Name;
    SheetPartName = sheetPart;
    Format = TFormat::Xlsx;
    return true;
}
