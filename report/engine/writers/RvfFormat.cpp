/*
 * Turns a document model and its style sheet into one JSON text, and reads such a text back. When
 * writing, the styles come first, and paragraphs and runs then refer to them by their position in
 * those lists. When reading, the size, format name and version are checked first. The styles must
 * be read before any block, because that step fills the maps from the file's style numbers to the
 * sheet's. One TReader carries these maps and the first error through the whole read, and work
 * goes into a copied sheet and a fresh model until the last block is done.
 */
#include "RvfFormat.h"

#include "Json.h"
#include "TargetFile.h"
#include "richview/RVStyle.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLocale>

namespace {

constexpr const char* kFormatName = "Quorvane.RVF";
// The reader accepts exactly this number, so raising it makes it refuse all files written with the
// old one.
constexpr int kVersion = 1;
constexpr int kMostRows = 1000000;
constexpr int kMostCols = 256;
// Usually the limit that counts: at the full 256 columns it allows 15,625 rows, far fewer than
// kMostRows.
constexpr qint64 kMostCells = 4000000;

JsonValue num(double v)
{
    return JsonValue::number(v);
}

// The flags are tested in this order and the first match wins; a value with none of the three,
// such as one with only a vertical flag, is written as left. These names are part of the file
// format and must stay the same as those in alignOf.
QString alignName(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    if (a & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

// Names are compared exactly, and an unknown or missing one reads as left instead of failing the
// file.
Qt::Alignment alignOf(const QString& name)
{
    if (name == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (name == QLatin1String("right"))
        return Qt::AlignRight;
    if (name == QLatin1String("justify"))
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

// Serves both the paragraphs between tables and those inside cells. Only style numbers are written
// for the look; alignment, spacing, indent and font values are taken from the styles again on
// reading.
JsonValue paragraphJson(const TDocParagraph& p)
{
    JsonValue o = JsonValue::object();
    o.add("para", JsonValue::number(static_cast<long long>(p.ParaNo)));
    o.add("pageBreak", JsonValue::boolean(p.PageBreakBefore));
    JsonValue runs = JsonValue::array();
    for (const TDocRun& r : p.Runs) {
        JsonValue run = JsonValue::object();
        if (r.IsPicture) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // A picture that can't be encoded, such as a null image, drops out alone; the other
            // runs of the paragraph are still written.
            if (!r.Picture.save(&buffer, "PNG"))
                continue;
            run.add("picture", QString::fromLatin1(png.toBase64()));
            run.add("width", num(r.Width));
            run.add("height", num(r.Height));
        } else {
            run.add("style", JsonValue::number(static_cast<long long>(r.StyleNo)));
            run.add("text", r.Text);
        }
        runs.append(std::move(run));
    }
    o.add("runs", std::move(runs));
    return o;
}

// Reading: every value is checked for its type; anything else fails.
struct TReader {
    // The sheet that styles are looked up in and added to; ParseRvf passes its scratch copy, which
    // must outlive the reader.
    TRVStyle& Styles;
    // The index is a style's number in the file, the value its number in Styles. If the file's
    // text style 0 equals the sheet's style 4, TextMap[0] is 4.
    std::vector<int> TextMap, ParaMap;
    QString Error;

    // Keeps the first message, which is closest to the cause, and returns false so that callers
    // can fail and return in one statement.
    bool fail(const QString& text)
    {
        if (Error.isEmpty())
            Error = text;
        return false;
    }
    // A missing member, another type or a value that is not finite gives the fallback. The C
    // locale keeps the decimal point independent of the user's settings.
    static double number(const JsonValue* v, double fallback = 0)
    {
        if (!v || !v->isNumber())
            return fallback;
        bool ok = false;
        const double d = QLocale::c().toDouble(v->valueQText(), &ok);
        return ok && std::isfinite(d) ? d : fallback;
    }
    // The range is checked before the cast, since casting a double that doesn't fit an int is
    // undefined. Fractions are cut off: 2.9 gives 2, while 3e9 gives the fallback.
    static int integer(const JsonValue* v, int fallback = 0)
    {
        const double d = number(v, fallback);
        return d >= -1e9 && d <= 1e9 ? static_cast<int>(d) : fallback;
    }
    static bool flag(const JsonValue* v) { return v && v->boolValue(); }
    static QString text(const JsonValue* v) { return v && v->isString() ? v->valueQText() : QString(); }
    static QColor color(const JsonValue* v, QColor fallback)
    {
        const QColor c = QColor::fromString(text(v));
        return c.isValid() ? c : fallback;
    }

    // Both lists must be present, though either may be empty. Each file style is looked up in the
    // sheet and appended only if no such style is found, so reading a file into the sheet it came
    // from need not make the sheet grow.
    bool styles(const JsonValue& root)
    {
        const JsonValue* text = root.find("textStyles");
        const JsonValue* para = root.find("paraStyles");
        if (!text || !text->isArray() || !para || !para->isArray())
            return fail(QStringLiteral("no styles"));
        // Styles past the first 1000 are not read; they get no place in the map, so runs that name
        // them fall back to style 0.
        for (std::size_t i = 0; i < text->size() && i < 1000; ++i) {
            const JsonValue& s = text->at(i);
            TFontInfo f;
            f.StyleName = this->text(s.find("name"));
            f.FontName = this->text(s.find("font"));
            // A missing size reads as 10, while one that is present but out of range is moved to
            // the nearer limit: 0 becomes 1.
            f.Size = std::clamp(integer(s.find("size"), 10), 1, 400);
            f.Bold = flag(s.find("bold"));
            f.Italic = flag(s.find("italic"));
            f.Underline = flag(s.find("underline"));
            f.StrikeOut = flag(s.find("strike"));
            f.Color = color(s.find("color"), Qt::black);
            f.Jump = flag(s.find("jump"));
            f.Standard = false;
            int n = Styles.FindSuchStyle(f);
            if (n < 0) {
                Styles.TextStyles.push_back(f);
                n = static_cast<int>(Styles.TextStyles.size() - 1);
            }
            // One entry is added per file style, whether found or appended, so that the map's
            // index stays equal to the file's number.
            TextMap.push_back(n);
        }
        // The paragraph styles follow the same scheme with a map of their own.
        for (std::size_t i = 0; i < para->size() && i < 1000; ++i) {
            const JsonValue& s = para->at(i);
            TParaInfo p;
            p.StyleName = this->text(s.find("name"));
            p.Alignment = alignOf(this->text(s.find("align")));
            p.LineSpacing = std::clamp(integer(s.find("spacing"), 100), 1, 1000);
            p.LeftIndent = std::clamp(integer(s.find("indent"), 0), 0, 2000);
            p.Standard = false;
            int n = Styles.FindSuchParaStyle(p);
            if (n < 0) {
                Styles.ParaStyles.push_back(p);
                n = static_cast<int>(Styles.ParaStyles.size() - 1);
            }
            ParaMap.push_back(n);
        }
        return true;
    }

    // A number without a map entry becomes style 0 here and in paraStyle, so a wrong reference
    // changes the look of a text but doesn't fail the read.
    int textStyle(int n) const { return n >= 0 && n < static_cast<int>(TextMap.size()) ? TextMap[n] : 0; }
    int paraStyle(int n) const { return n >= 0 && n < static_cast<int>(ParaMap.size()) ? ParaMap[n] : 0; }

    // Needs the maps filled by styles() and an empty p, since runs are appended. After a failure p
    // may be half filled, and the callers drop it.
    bool paragraph(const JsonValue& o, TDocParagraph& p)
    {
        if (!o.isObject())
            return fail(QStringLiteral("bad paragraph"));
        p.ParaNo = paraStyle(integer(o.find("para")));
        const TParaInfo& ps = Styles.ParaStyle(p.ParaNo);
        // The values come from the sheet's entry, after the number has been mapped, because the
        // file's own number may mean a different style in this sheet.
        p.Alignment = ps.Alignment;
        p.LineSpacing = ps.LineSpacing;
        p.LeftIndent = ps.LeftIndent;
        p.PageBreakBefore = flag(o.find("pageBreak"));
        const JsonValue* runs = o.find("runs");
        if (!runs || !runs->isArray())
            return fail(QStringLiteral("bad runs"));
        for (std::size_t i = 0; i < runs->size(); ++i) {
            const JsonValue& r = runs->at(i);
            if (!r.isObject())
                return fail(QStringLiteral("bad run"));
            TDocRun run;
            // The presence of this member decides the kind of run; a style or text beside it is
            // ignored.
            if (const JsonValue* picture = r.find("picture")) {
                QImage image;
                if (!picture->isString()
                    || !image.loadFromData(QByteArray::fromBase64(picture->valueQText().toLatin1()), "PNG"))
                    return fail(QStringLiteral("bad picture"));
                run.IsPicture = true;
                run.Picture = image;
                // Without a stored size the picture takes its own pixel size; a stored 0 is raised
                // to 1.
                run.Width = std::clamp(number(r.find("width"), image.width()), 1.0, 10000.0);
                run.Height = std::clamp(number(r.find("height"), image.height()), 1.0, 10000.0);
            } else {
                run.StyleNo = textStyle(integer(r.find("style")));
                run.Text = text(r.find("text"));
                // The run keeps the style number and also a copy of the style's values, so code
                // that uses the run can work without the sheet.
                const TFontInfo& f = Styles.TextStyle(run.StyleNo);
                run.FontName = f.FontName;
                run.PointSize = f.Size;
                run.Bold = f.Bold;
                run.Italic = f.Italic;
                run.Underline = f.Underline;
                run.StrikeOut = f.StrikeOut;
                run.Color = f.Color;
            }
            p.Runs.push_back(std::move(run));
        }
        return true;
    }

    // Goes over the cells twice. The first pass only checks positions and adds up the spans, so
    // that the grid is allocated after the claimed size has been accepted; the second fills the
    // cells. A last walk over the grid marks the covered places.
    bool table(const JsonValue& o, TDocTable& t)
    {
        if (!o.isObject())
            return fail(QStringLiteral("bad table"));
        t.Rows = integer(o.find("rows"));
        t.Cols = integer(o.find("cols"));
        // The product has its own limit: 1000 rows by 256 columns give 256,000 places and pass,
        // while 20,000 by 256 give 5,120,000 and fail although each side is within its range.
        if (t.Rows < 1 || t.Cols < 1 || t.Rows > kMostRows || t.Cols > kMostCols
            || static_cast<qint64>(t.Rows) * t.Cols > kMostCells)
            return fail(QStringLiteral("bad table size"));
        const JsonValue* cells = o.find("cells");
        if (!cells || !cells->isArray())
            return fail(QStringLiteral("bad cells"));
        // Every place of a table is one of its cells or inside one's span, so
        // a table is no larger than its cells describe: a short file cannot
        // claim a grid of millions, and marking the spans stays bounded.
        qint64 described = 0;
        for (std::size_t i = 0; i < cells->size(); ++i) {
            const JsonValue& c = cells->at(i);
            // The fallback of -1 makes a cell without a row or column fail, where 0 would put it
            // silently in the first place.
            const int row = integer(c.find("row"), -1), col = integer(c.find("col"), -1);
            if (row < 0 || col < 0 || row >= t.Rows || col >= t.Cols)
                return fail(QStringLiteral("bad cell"));
            // Spans are cut at the table's edge before they count: in a table of 3 rows, a cell in
            // row 2 with a rowSpan of 5 counts one row.
            described += static_cast<qint64>(std::clamp(integer(c.find("rowSpan"), 1), 1, t.Rows - row))
                         * std::clamp(integer(c.find("colSpan"), 1), 1, t.Cols - col);
            // Tested inside the loop because spans that overlap count more than once, so the sum
            // can pass the grid's own size.
            if (described > kMostCells)
                return fail(QStringLiteral("bad table size"));
        }
        // A table of 2 rows by 3 columns needs a sum of 6: one cell across two columns and four
        // single cells reach it, and with one of the single cells left out the sum is 5 and the
        // read fails.
        if (described < static_cast<qint64>(t.Rows) * t.Cols)
            return fail(QStringLiteral("bad table size"));
        t.HeaderRows = std::clamp(integer(o.find("headerRows")), 0, t.Rows);
        t.PageBreakBefore = flag(o.find("pageBreak"));
        const JsonValue* widths = o.find("widths");
        // Widths are optional: a column without an entry keeps 80, and entries beyond the last
        // column are ignored.
        t.ColumnWidths.assign(static_cast<std::size_t>(t.Cols), 80);
        if (widths && widths->isArray())
            for (int c = 0; c < t.Cols && c < static_cast<int>(widths->size()); ++c)
                t.ColumnWidths[static_cast<std::size_t>(c)] = std::clamp(number(&widths->at(c), 80), 1.0, 5000.0);
        t.Cells.assign(static_cast<std::size_t>(t.Rows) * t.Cols, TDocCell());
        for (std::size_t i = 0; i < cells->size(); ++i) {
            const JsonValue& c = cells->at(i);
            const int row = integer(c.find("row"), -1), col = integer(c.find("col"), -1);
            if (row < 0 || col < 0 || row >= t.Rows || col >= t.Cols)
                return fail(QStringLiteral("bad cell"));
            TDocCell& cell = t.Cell(row, col);
            // Cut in the same way as in the first pass, which keeps the marking loops below inside
            // the grid.
            cell.RowSpan = std::clamp(integer(c.find("rowSpan"), 1), 1, t.Rows - row);
            cell.ColSpan = std::clamp(integer(c.find("colSpan"), 1), 1, t.Cols - col);
            const JsonValue* borders = c.find("borders");
            // Borders are taken only as a full set of four, in the order RvfText writes them:
            // left, top, right, bottom. Otherwise the cell keeps its default borders.
            if (borders && borders->isArray() && borders->size() == 4) {
                cell.BorderLeft = std::clamp(number(&borders->at(0)), 0.0, 20.0);
                cell.BorderTop = std::clamp(number(&borders->at(1)), 0.0, 20.0);
                cell.BorderRight = std::clamp(number(&borders->at(2)), 0.0, 20.0);
                cell.BorderBottom = std::clamp(number(&borders->at(3)), 0.0, 20.0);
            }
            cell.BorderColor = color(c.find("borderColor"), Qt::black);
            // An invalid colour stands for no background, and RvfText leaves the member out for
            // it.
            cell.Background = color(c.find("background"), QColor());
            cell.VAlign = std::clamp(integer(c.find("valign")), 0, 2);
            const JsonValue* paras = c.find("paras");
            if (paras && paras->isArray())
                for (std::size_t k = 0; k < paras->size(); ++k) {
                    TDocParagraph p;
                    if (!paragraph(paras->at(k), p))
                        return false;
                    cell.Paragraphs.push_back(std::move(p));
                }
        }
        // Positions inside a span are covered.
        for (int r = 0; r < t.Rows; ++r)
            for (int c = 0; c < t.Cols; ++c) {
                const TDocCell& cell = t.Cell(r, c);
                // Cells are visited from the top left, and the span of a cell already covered is
                // not followed.
                if (cell.Covered)
                    continue;
                // A cell at (0, 0) spanning 2 by 2 marks (0, 1), (1, 0) and (1, 1); the cell that
                // owns the span must stay unmarked, or it would be skipped when written.
                for (int rr = r; rr < r + cell.RowSpan; ++rr)
                    for (int cc = c; cc < c + cell.ColSpan; ++cc)
                        if (rr != r || cc != c)
                            t.Cell(rr, cc).Covered = true;
            }
        return true;
    }
};

}  // namespace

QByteArray RvfText(const TDocModel& document, const TRVStyle& styles)
{
    JsonValue root = JsonValue::object();
    root.add("format", kFormatName);
    root.add("version", JsonValue::number(static_cast<long long>(kVersion)));
    JsonValue text = JsonValue::array();
    // No style may be skipped or reordered here, since its position in the array is the number
    // that runs refer to.
    for (const TFontInfo& f : styles.TextStyles) {
        JsonValue s = JsonValue::object();
        s.add("name", f.StyleName);
        s.add("font", f.FontName);
        s.add("size", JsonValue::number(static_cast<long long>(f.Size)));
        s.add("bold", JsonValue::boolean(f.Bold));
        s.add("italic", JsonValue::boolean(f.Italic));
        s.add("underline", JsonValue::boolean(f.Underline));
        s.add("strike", JsonValue::boolean(f.StrikeOut));
        // The name has the form #rrggbb, so an alpha value is not kept.
        s.add("color", f.Color.name());
        s.add("jump", JsonValue::boolean(f.Jump));
        text.append(std::move(s));
    }
    root.add("textStyles", std::move(text));
    JsonValue para = JsonValue::array();
    for (const TParaInfo& p : styles.ParaStyles) {
        JsonValue s = JsonValue::object();
        s.add("name", p.StyleName);
        s.add("align", alignName(p.Alignment));
        s.add("spacing", JsonValue::number(static_cast<long long>(p.LineSpacing)));
        s.add("indent", JsonValue::number(static_cast<long long>(p.LeftIndent)));
        para.append(std::move(s));
    }
    root.add("paraStyles", std::move(para));
    JsonValue blocks = JsonValue::array();
    for (const TDocBlock& block : document.Order) {
        JsonValue b = JsonValue::object();
        // Index counts within Paragraphs or within Tables, depending on IsTable; Order alone holds
        // the sequence in which the two are mixed.
        if (!block.IsTable) {
            b.add("p", paragraphJson(document.Paragraphs[block.Index]));
            blocks.append(std::move(b));
            continue;
        }
        const TDocTable& t = document.Tables[block.Index];
        JsonValue o = JsonValue::object();
        o.add("rows", JsonValue::number(static_cast<long long>(t.Rows)));
        o.add("cols", JsonValue::number(static_cast<long long>(t.Cols)));
        o.add("headerRows", JsonValue::number(static_cast<long long>(t.HeaderRows)));
        o.add("pageBreak", JsonValue::boolean(t.PageBreakBefore));
        JsonValue widths = JsonValue::array();
        for (const double w : t.ColumnWidths)
            widths.append(num(w));
        o.add("widths", std::move(widths));
        JsonValue cells = JsonValue::array();
        for (int r = 0; r < t.Rows; ++r)
            for (int c = 0; c < t.Cols; ++c) {
                const TDocCell& cell = t.Cell(r, c);
                // Covered places are left out because the reader derives them from the spans: a
                // row of three with a colSpan of 2 at the start is written as cells 0 and 2.
                if (cell.Covered)
                    continue;
                JsonValue co = JsonValue::object();
                co.add("row", JsonValue::number(static_cast<long long>(r)));
                co.add("col", JsonValue::number(static_cast<long long>(c)));
                co.add("rowSpan", JsonValue::number(static_cast<long long>(cell.RowSpan)));
                co.add("colSpan", JsonValue::number(static_cast<long long>(cell.ColSpan)));
                JsonValue borders = JsonValue::array();
                for (const double b : {cell.BorderLeft, cell.BorderTop, cell.BorderRight, cell.BorderBottom})
                    borders.append(num(b));
                co.add("borders", std::move(borders));
                co.add("borderColor", cell.BorderColor.name());
                if (cell.Background.isValid())
                    co.add("background", cell.Background.name());
                co.add("valign", JsonValue::number(static_cast<long long>(cell.VAlign)));
                JsonValue paras = JsonValue::array();
                for (const TDocParagraph& p : cell.Paragraphs)
                    paras.append(paragraphJson(p));
                co.add("paras", std::move(paras));
                cells.append(std::move(co));
            }
        o.add("cells", std::move(cells));
        b.add("table", std::move(o));
        blocks.append(std::move(b));
    }
    root.add("blocks", std::move(blocks));
    return QByteArray::fromStdString(root.toJson());
}

bool WriteRvf(const QString& target, const TDocModel& document, const TRVStyle& styles, QString& error)
{
    // The whole text is built in memory before the write begins.
    return TTargetFile::WriteWhole(target, RvfText(document, styles), error);
}

bool ParseRvf(const QByteArray& text, TRVStyle& styles, TDocModel& document, QString& error)
{
    if (text.size() > kRvfMostBytes) {
        error = QStringLiteral("too large");
        return false;
    }
    const auto root = JsonValue::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                       nullptr, 32);
    // If the parse fails, both look-ups stay null, so broken JSON gets the same message as a file
    // of another format.
    const JsonValue* format = root ? root->find("format") : nullptr;
    const JsonValue* version = root ? root->find("version") : nullptr;
    if (!format || format->valueQText() != QLatin1String(kFormatName) || !version
        || TReader::integer(version) != kVersion) {
        error = QStringLiteral("not a document of this format");
        return false;
    }
    // The style sheet changes only when the whole file reads.
    TRVStyle scratch = styles;
    // The braces follow the order of TReader's members, so reordering those means changing this
    // line too.
    TReader reader{scratch, {}, {}, {}};
    TDocModel model;
    const JsonValue* blocks = root->find("blocks");
    // The styles are read first and a failure there skips the rest. Missing blocks set no message
    // of their own and end up as "damaged" below.
    bool ok = reader.styles(*root) && blocks && blocks->isArray();
    for (std::size_t i = 0; ok && i < blocks->size(); ++i) {
        const JsonValue& b = blocks->at(i);
        if (const JsonValue* p = b.find("p")) {
            TDocParagraph paragraph;
            ok = reader.paragraph(*p, paragraph);
            if (ok)
                model.AddParagraph(std::move(paragraph));
        } else if (const JsonValue* t = b.find("table")) {
            TDocTable table;
            ok = reader.table(*t, table);
            if (ok)
                model.AddTable(std::move(table));
        } else {
            ok = reader.fail(QStringLiteral("bad block"));
        }
    }
    if (!ok) {
        error = reader.Error.isEmpty() ? QStringLiteral("damaged") : reader.Error;
        return false;
    }
    // The model's style numbers refer to the scratch sheet, so the sheet and the document must be
    // handed over together.
    styles = scratch;
    document = std::move(model);
    return true;
}

bool ReadRvf(const QString& path, TRVStyle& styles, TDocModel& document, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > kRvfMostBytes) {
        error = QStringLiteral("too large");
        return false;
    }
    // Asks for one byte more than the limit, so that a file that grew after the size check, or
    // whose size isn't reported, is still caught by the check in ParseRvf.
    return ParseRvf(file.read(kRvfMostBytes + 1), styles, document, error);
}
