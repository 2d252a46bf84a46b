#include "RVTable.h"

#include "RVStyle.h"
#include "RichViewEdit.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <map>
#include <unordered_map>

namespace {

QTextFrameFormat::BorderStyle frameBorderStyle(TRVTableBorderStyle style)
{
    switch (style) {
    case rvtbRaisedColor:
        return QTextFrameFormat::BorderStyle_Outset;
    case rvtbLoweredColor:
        return QTextFrameFormat::BorderStyle_Inset;
    case rvtbColor:
        break;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

QTextCharFormat::VerticalAlignment cellAlignment(TRVCellVAlign align)
{
    switch (align) {
    case rvcMiddle:
        return QTextCharFormat::AlignMiddle;
    case rvcBottom:
        return QTextCharFormat::AlignBottom;
    case rvcTop:
        break;
    }
    return QTextCharFormat::AlignTop;
}

// The packed rows: unsigned numbers in seven-bit groups, signed ones
// zigzagged, texts as UTF-16; each cell's look is an index into the
// table's looks.
void packNumber(QByteArray& out, quint64 value)
{
    while (value >= 0x80) {
        out.append(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(static_cast<char>(value));
}

void packSigned(QByteArray& out, qint64 value)
{
    packNumber(out, (static_cast<quint64>(value) << 1) ^ static_cast<quint64>(value >> 63));
}

void packText(QByteArray& out, const QString& text)
{
    packNumber(out, static_cast<quint64>(text.size()));
    out.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
}

struct TPackReader {
    const char* At;
    quint64 Number()
    {
        quint64 value = 0;
        int shift = 0;
        for (;;) {
            const auto byte = static_cast<unsigned char>(*At++);
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
            shift += 7;
        }
    }
    int Signed()
    {
        const quint64 v = Number();
        return static_cast<int>(static_cast<qint64>(v >> 1) ^ -static_cast<qint64>(v & 1));
    }
    QString Text()
    {
        const auto size = static_cast<qsizetype>(Number());
        QString text(reinterpret_cast<const QChar*>(At), size);
        At += size * qsizetype(sizeof(QChar));
        return text;
    }
    void SkipText() { At += static_cast<qsizetype>(Number()) * qsizetype(sizeof(QChar)); }
};

// Qt files each cell it adds to a table by a search of the table's cells,
// which a table it makes whole skips. Past some thirty thousand cells a
// table made whole with each cell's format set costs less than rows copied
// from a row of one look.
bool copiesRowLooks(int rows, int cols)
{
    return qsizetype(rows) * cols <= 30000;
}

bool sameCellLook(const TRVTableCellData& a, const TRVTableCellData& b)
{
    return a.BestWidth == b.BestWidth && a.BestHeight == b.BestHeight && a.VAlign == b.VAlign
           && a.Color == b.Color && a.BorderColor == b.BorderColor && a.VisibleBorders.Left == b.VisibleBorders.Left
           && a.VisibleBorders.Top == b.VisibleBorders.Top && a.VisibleBorders.Right == b.VisibleBorders.Right
           && a.VisibleBorders.Bottom == b.VisibleBorders.Bottom && a.ColSpan == b.ColSpan && a.RowSpan == b.RowSpan;
}

// One packed item as PackRows writes it, read into item, or passed over
// where item is null.
void readPackedItem(TPackReader& in, const std::vector<QImage>& pictures, TRVCellItem* item)
{
    const auto kind = static_cast<unsigned char>(*in.At++);
    const bool picture = kind & 1;
    const int style = in.Signed();
    const int paragraph = in.Signed();
    const int jumpTag = in.Signed();
    if (!item) {
        in.SkipText();
        if (picture) {
            in.SkipText();
            in.Number();
            in.Signed();
            in.Signed();
        }
        return;
    }
    item->IsPicture = picture;
    item->NewParagraph = (kind & 2) != 0;
    item->StyleNo = style;
    item->ParaNo = paragraph;
    item->JumpTag = jumpTag;
    item->Text = in.Text();
    if (picture) {
        item->Name = in.Text();
        item->Picture = pictures[static_cast<std::size_t>(in.Number())];
        const int width = in.Signed();
        item->DisplaySize = QSize(width, in.Signed());
    }
}

}  // namespace

void TRVTableCellData::AddTextNLA(const QString& text, int styleNo, int firstPara, int otherPara, int jumpTag)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        // One line: the split would give the text itself.
        TRVCellItem item;
        item.Text = text;
        item.StyleNo = styleNo;
        item.ParaNo = firstPara;
        item.NewParagraph = !Items.empty();
        item.JumpTag = jumpTag;
        Items.push_back(std::move(item));
        return;
    }
    const QStringList lines = text.split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        TRVCellItem item;
        item.Text = lines[i];
        item.StyleNo = styleNo;
        item.ParaNo = i == 0 ? firstPara : otherPara;
        item.NewParagraph = i > 0 || !Items.empty();
        item.JumpTag = jumpTag;
        Items.push_back(std::move(item));
    }
}

void TRVTableCellData::AddPicture(const QString& name, const QImage& picture, int paraNo, QSize displaySize)
{
    TRVCellItem item;
    item.IsPicture = true;
    item.Name = name;
    item.Picture = picture;
    item.DisplaySize = displaySize;
    item.ParaNo = paraNo;
    item.NewParagraph = !Items.empty();
    Items.push_back(std::move(item));
}

QString TRVTableCellData::Text() const
{
    QString out;
    for (const TRVCellItem& item : Items) {
        if (item.NewParagraph)
            out += QLatin1Char('\r');
        if (!item.IsPicture)
            out += item.Text;
    }
    return out;
}

TRVTableItemInfo::TRVTableItemInfo(int rows, int cols) : ColumnCount(std::max(cols, 0))
{
    Cells.assign(static_cast<std::size_t>(std::max(rows, 0)),
                 std::vector<TRVTableCellData>(static_cast<std::size_t>(ColumnCount)));
    PackedAt.assign(Cells.size(), -1);
}

TRVTableItemInfo::TRow& TRVTableItemInfo::LiveRow(int row)
{
    const auto r = static_cast<std::size_t>(row);
    if (PackedAt[r] >= 0) {
        UnpackRow(row, Cells[r]);
        PackedAt[r] = -1;
    }
    return Cells[r];
}

const TRVTableItemInfo::TRow& TRVTableItemInfo::RowOf(int row, TRow& spare) const
{
    const auto r = static_cast<std::size_t>(row);
    if (PackedAt[r] < 0)
        return Cells[r];
    UnpackRow(row, spare);
    return spare;
}

std::size_t TRVTableItemInfo::LookIndex(const TRVTableCellData& cell, int col)
{
    const auto column = static_cast<std::size_t>(col);
    if (LastLookOfColumn.size() <= column)
        LastLookOfColumn.resize(column + 1, 0);
    std::size_t& last = LastLookOfColumn[column];
    if (last < PackedLooks.size() && sameCellLook(PackedLooks[last], cell))
        return last;
    // A table has few looks; past a few hundred each new one is kept as it comes.
    if (PackedLooks.size() <= 256)
        for (std::size_t i = 0; i < PackedLooks.size(); ++i)
            if (sameCellLook(PackedLooks[i], cell))
                return last = i;
    TRVTableCellData look;
    look.BestWidth = cell.BestWidth;
    look.BestHeight = cell.BestHeight;
    look.VAlign = cell.VAlign;
    look.Color = cell.Color;
    look.BorderColor = cell.BorderColor;
    look.VisibleBorders = cell.VisibleBorders;
    look.ColSpan = cell.ColSpan;
    look.RowSpan = cell.RowSpan;
    PackedLooks.push_back(std::move(look));
    return last = PackedLooks.size() - 1;
}

void TRVTableItemInfo::PackRows(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, RowCount());
    for (int row = from; row < to; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (PackedAt[r] >= 0)
            continue;
        // Grown by a quarter: a doubled buffer of a long table would be half empty.
        if (Packed.capacity() - Packed.size() < 4096)
            Packed.reserve(Packed.size() + Packed.size() / 4 + 65536);
        PackedAt[r] = Packed.size();
        for (int col = 0; col < ColumnCount; ++col) {
            const TRVTableCellData& cell = Cells[r][static_cast<std::size_t>(col)];
            packNumber(Packed, LookIndex(cell, col));
            packNumber(Packed, cell.Items.size());
            for (const TRVCellItem& item : cell.Items) {
                Packed.append(static_cast<char>((item.IsPicture ? 1 : 0) | (item.NewParagraph ? 2 : 0)));
                packSigned(Packed, item.StyleNo);
                packSigned(Packed, item.ParaNo);
                packSigned(Packed, item.JumpTag);
                packText(Packed, item.Text);
                if (item.IsPicture) {
                    packText(Packed, item.Name);
                    packNumber(Packed, PackedPictures.size());
                    PackedPictures.push_back(item.Picture);
                    packSigned(Packed, item.DisplaySize.width());
                    packSigned(Packed, item.DisplaySize.height());
                }
            }
        }
        TRow().swap(Cells[r]);
    }
}

void TRVTableItemInfo::UnpackRow(int row, TRow& into) const
{
    TPackReader in{Packed.constData() + PackedAt[static_cast<std::size_t>(row)]};
    into.assign(static_cast<std::size_t>(ColumnCount), TRVTableCellData());
    for (TRVTableCellData& cell : into) {
        cell = PackedLooks[static_cast<std::size_t>(in.Number())];
        cell.Items.resize(static_cast<std::size_t>(in.Number()));
        for (TRVCellItem& item : cell.Items)
            readPackedItem(in, PackedPictures, &item);
    }
}

void TRVTableItemInfo::RowLooks(int row, std::vector<const TRVTableCellData*>& into) const
{
    into.clear();
    const auto r = static_cast<std::size_t>(row);
    if (PackedAt[r] < 0) {
        for (const TRVTableCellData& cell : Cells[r])
            into.push_back(&cell);
        return;
    }
    TPackReader in{Packed.constData() + PackedAt[r]};
    for (int col = 0; col < ColumnCount; ++col) {
        into.push_back(&PackedLooks[static_cast<std::size_t>(in.Number())]);
        for (quint64 items = in.Number(); items > 0; --items)
            readPackedItem(in, PackedPictures, nullptr);
    }
}

void TRVTableItemInfo::InsertRows(int index, int count, int copyIndex)
{
    if (count <= 0)
        return;
    index = std::clamp(index, 0, RowCount());
    std::vector<TRVTableCellData> row(static_cast<std::size_t>(ColumnCount));
    if (copyIndex >= 0 && copyIndex < RowCount()) {
        row = LiveRow(copyIndex);
        for (TRVTableCellData& cell : row) {
            cell.Items.clear();
            cell.ColSpan = cell.RowSpan = 1;
        }
    }
    Cells.insert(Cells.begin() + index, static_cast<std::size_t>(count), row);
    PackedAt.insert(PackedAt.begin() + index, static_cast<std::size_t>(count), -1);
}

void TRVTableItemInfo::MergeCells(int row, int col, int colSpan, int rowSpan)
{
    if (row < 0 || col < 0 || row >= RowCount() || col >= ColumnCount)
        return;
    TRVTableCellData& cell = Cell(row, col);
    cell.ColSpan = std::clamp(colSpan, 1, ColumnCount - col);
    cell.RowSpan = std::clamp(rowSpan, 1, RowCount() - row);
}

int TRVTableItemInfo::SplitRowFrom(int row) const
{
    const int rows = RowCount();
    row = std::max(row, std::clamp(HeadingRowCount, 0, rows) + 1);
    if (row >= rows)
        return rows;
    // The lowest row that a span of the rows above reaches.
    int reach = 0;
    TRow spare;
    for (int r = 0; r < rows; ++r) {
        if (r >= row && r >= reach)
            return r;
        for (const TRVTableCellData& data : RowOf(r, spare))
            reach = std::max(reach, r + data.RowSpan);
    }
    return rows;
}

QTextTable* TRVTableItemInfo::InsertInto(QTextCursor& cursor, const TRVStyle& style, TRichViewEdit* editor) const
{
    return InsertWithRows(cursor, style, editor, RowCount());
}

QTextTable* TRVTableItemInfo::InsertFirstRows(QTextCursor& cursor, const TRVStyle& style, TRichViewEdit* editor,
                                              int rows) const
{
    return InsertWithRows(cursor, style, editor, SplitRowFrom(rows));
}

QTextTable* TRVTableItemInfo::InsertWithRows(QTextCursor& cursor, const TRVStyle& style, TRichViewEdit* editor,
                                         int rows) const
{
    if (rows == 0 || ColumnCount == 0)
        return nullptr;

    QTextTableFormat format;
    format.setBackground(Color);
    if (BestWidth < 0)
        format.setWidth(QTextLength(QTextLength::PercentageLength, -BestWidth));
    else if (BestWidth > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, BestWidth));
    format.setBorder(BorderWidth);
    format.setBorderStyle(frameBorderStyle(BorderStyle));
    format.setBorderBrush(BorderColor);
    format.setCellPadding(CellPadding);
    const bool collapsed = CellHSpacing < 0 || CellVSpacing < 0;
    format.setBorderCollapse(collapsed);
    format.setCellSpacing(collapsed ? 0 : std::max(CellHSpacing, CellVSpacing));
    format.setMargin(0);
    format.setHeaderRowCount(std::clamp(HeadingRowCount, 0, rows));
    // Widths given by the column spec: Qt lays out a long table whose widths
    // are left to it in more than linear time. A table as wide as the page
    // shares the page out in the proportions of its column widths.
    QList<QTextLength> widths;
    int total = 0;
    bool allGiven = true;
    for (int c = 0; c < ColumnCount; ++c) {
        const int w = Cell(0, c).BestWidth;
        total += std::max(w, 0);
        allGiven = allGiven && w > 0;
    }
    for (int c = 0; c < ColumnCount; ++c) {
        const int w = Cell(0, c).BestWidth;
        if (w <= 0)
            widths.append(QTextLength(QTextLength::VariableLength, 0));
        else if (BestWidth < 0 && allGiven)
            widths.append(QTextLength(QTextLength::PercentageLength, qreal(w) * -BestWidth / total));
        else
            widths.append(QTextLength(QTextLength::FixedLength, w));
    }
    format.setColumnWidthConstraints(widths);

    // A table whose rows are copied from a row of the most common look
    // (below) comes with its first row only, a long one whole.
    QTextTable* table = cursor.insertTable(copiesRowLooks(rows, ColumnCount) ? 1 : rows, ColumnCount, format);
    FillRows(table, 0, rows, style, editor);
    // Moving the cursor would ask the layout for the block it leaves.
    cursor.setPosition(table->lastPosition() + 1);
    return table;
}

int TRVTableItemInfo::CommonFirstPara(int rows) const
{
    // The first rows tell; a cell that starts otherwise is only set apart.
    constexpr int kSampleRows = 20;
    std::map<int, int> uses;
    TRow spare;
    for (int r = 0; r < std::min(rows, kSampleRows); ++r)
        for (const TRVTableCellData& data : RowOf(r, spare))
            if (!data.Items.empty())
                ++uses[data.Items.front().ParaNo];
    const auto most = std::max_element(uses.begin(), uses.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == uses.end() ? -1 : most->first;
}

void TRVTableItemInfo::SetCellsParagraphs(QTextTable* table, const QTextBlockFormat& format)
{
    // A selection from the paragraph before the table to the one after it
    // (Qt keeps one on either side) takes in every paragraph of the table;
    // one inside it would be a range of cells, set a cell at a time. The two
    // outside, in the frame that holds the table, keep their formats.
    QTextDocument* doc = table->document();
    const QTextBlock before = doc->findBlock(table->firstPosition() - 1);
    const QTextBlock after = doc->findBlock(table->lastPosition() + 1);
    const QTextBlockFormat beforeFormat = before.blockFormat(), afterFormat = after.blockFormat();
    QTextCursor all(doc);
    all.setPosition(before.position());
    all.setPosition(after.position(), QTextCursor::KeepAnchor);
    all.setBlockFormat(format);
    all.setPosition(before.position());
    all.setBlockFormat(beforeFormat);
    all.setPosition(after.position());
    all.setBlockFormat(afterFormat);
}

void TRVTableItemInfo::FillRows(QTextTable* table, int from, int to, const TRVStyle& style,
                                TRichViewEdit* editor) const
{
    TRow spare;
    // Cells of one look share one format, and texts of one style theirs: a
    // long table has few of either.
    struct TLook {
        TRVCellVAlign VAlign;
        QColor Color, BorderColor;
        TRVCellBorders Visible;
        QTextTableCellFormat Format;
    };
    std::vector<TLook> looks;
    std::unordered_map<int, QTextCharFormat> charFormats;
    std::unordered_map<int, QTextBlockFormat> blockFormats;
    auto lookOf = [&](const TRVTableCellData& data) -> int {
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const TLook& look = looks[i];
            if (look.VAlign == data.VAlign && look.Color == data.Color && look.BorderColor == data.BorderColor
                && look.Visible.Left == data.VisibleBorders.Left && look.Visible.Top == data.VisibleBorders.Top
                && look.Visible.Right == data.VisibleBorders.Right
                && look.Visible.Bottom == data.VisibleBorders.Bottom)
                return static_cast<int>(i);
        }
        QTextTableCellFormat cellFormat;
        cellFormat.setVerticalAlignment(cellAlignment(data.VAlign));
        if (data.Color.isValid())
            cellFormat.setBackground(data.Color);
        const QBrush brush(data.BorderColor.isValid() ? data.BorderColor : CellBorderColor);
        const QTextFrameFormat::BorderStyle borderStyle = frameBorderStyle(CellBorderStyle);
        const qreal width = CellBorderWidth;
        cellFormat.setLeftBorder(data.VisibleBorders.Left ? width : 0);
        cellFormat.setTopBorder(data.VisibleBorders.Top ? width : 0);
        cellFormat.setRightBorder(data.VisibleBorders.Right ? width : 0);
        cellFormat.setBottomBorder(data.VisibleBorders.Bottom ? width : 0);
        cellFormat.setBorderBrush(brush);
        cellFormat.setBorderStyle(borderStyle);
        looks.push_back({data.VAlign, data.Color, data.BorderColor, data.VisibleBorders, cellFormat});
        return static_cast<int>(looks.size()) - 1;
    };
    auto charFormatOf = [&](int styleNo) -> const QTextCharFormat& {
        auto [known, added] = charFormats.try_emplace(styleNo);
        if (added)
            known->second = style.CharFormat(styleNo);
        return known->second;
    };
    auto blockFormatOf = [&](int paraNo) -> const QTextBlockFormat& {
        auto [known, added] = blockFormats.try_emplace(paraNo);
        if (added)
            known->second = style.BlockFormat(paraNo);
        return known->second;
    };

    // Each cell's look, the most common one, and the spans.
    const auto cols = static_cast<std::size_t>(ColumnCount);
    std::vector<int> wanted(static_cast<std::size_t>(to - from) * cols);
    struct TSpan {
        int Row, Col, Rows, Cols;
    };
    std::vector<TSpan> spans;
    std::vector<const TRVTableCellData*> rowLooks;
    for (int r = from; r < to; ++r) {
        RowLooks(r, rowLooks);
        for (std::size_t c = 0; c < cols; ++c) {
            const TRVTableCellData& data = *rowLooks[c];
            wanted[static_cast<std::size_t>(r - from) * cols + c] = lookOf(data);
            if (data.ColSpan > 1 || data.RowSpan > 1)
                spans.push_back({r, static_cast<int>(c), data.RowSpan, data.ColSpan});
        }
    }
    std::vector<int> uses(looks.size());
    for (const int look : wanted)
        ++uses[static_cast<std::size_t>(look)];
    const int common = uses.empty() ? -1 : static_cast<int>(std::max_element(uses.begin(), uses.end()) - uses.begin());

    // The rows still to come: Qt gives the rows it inserts before a row the
    // format of that row's first cell, which costs far less than setting
    // each cell's. One row of the common look goes last, the others are
    // inserted before it.
    const int have = table->rows();
    const bool copied = to - have >= 2 && common >= 0 && copiesRowLooks(to, ColumnCount);
    if (copied) {
        table->appendRows(1);
        table->cellAt(have, 0).setFormat(looks[static_cast<std::size_t>(common)].Format);
        table->insertRows(have, to - have - 1);
    } else if (to > have) {
        table->appendRows(to - have);
    }
    // The look a cell has now: the common one where it was copied, none
    // where Qt made the cell.
    auto lookNow = [&](int r, int c) {
        return copied && r >= have && (r < to - 1 || c == 0) ? common : -1;
    };

    // A span reaches no further than the rows made: a table's first rows
    // stand alone.
    for (const TSpan& span : spans)
        table->mergeCells(span.Row, span.Col, std::min(span.Rows, table->rows() - span.Row), span.Cols);
    const bool merged = !spans.empty();
    // A table filled whole now starts its cells in the paragraph format
    // most of its first rows start with, set on all at once: one setting of
    // many paragraphs costs far less than one a cell. The cells that start
    // otherwise are set apart, and empty ones given back Qt's.
    const int commonPara = from == 0 && table->rows() == to ? CommonFirstPara(to) : -1;
    if (commonPara >= 0)
        SetCellsParagraphs(table, blockFormatOf(commonPara));
    // One cursor for every cell: each cursor on a document is moved at
    // every insertion.
    QTextCursor cc(table->document());
    // Without spans each cell's text starts one past where the cell before
    // it ends, the mark of the cell between.
    bool next = false;
    for (int r = from; r < to; ++r) {
        const TRow& row = RowOf(r, spare);
        for (int c = 0; c < ColumnCount; ++c) {
            QTextTableCell cell;
            if (next) {
                cc.setPosition(cc.position() + 1);
            } else {
                cell = table->cellAt(r, c);
                // Asking a cell for its place searches the table: only spans move it.
                if (merged && (cell.row() != r || cell.column() != c))
                    continue;  // covered by a span
                cc.setPosition(cell.firstPosition());
                next = !merged;
            }
            const TRVTableCellData& data = row[static_cast<std::size_t>(c)];
            const int look = wanted[static_cast<std::size_t>(r - from) * cols + static_cast<std::size_t>(c)];
            if (look != lookNow(r, c)) {
                if (!cell.isValid())
                    cell = table->cellAt(r, c);
                cell.setFormat(looks[static_cast<std::size_t>(look)].Format);
            }

            bool first = true;
            for (const TRVCellItem& item : data.Items) {
                const QTextBlockFormat& shared = blockFormatOf(item.ParaNo);
                QTextBlockFormat lower;
                const bool least = first && c == 0 && data.BestHeight > 0;
                if (least) {
                    lower = shared;
                    lower.setLineHeight(data.BestHeight, QTextBlockFormat::MinimumHeight);
                }
                const QTextBlockFormat& block = least ? lower : shared;
                if (first) {
                    if (least || item.ParaNo != commonPara)
                        cc.setBlockFormat(block);
                } else if (!item.NewParagraph) {
                    cc.setBlockFormat(block);
                } else {
                    cc.insertBlock(block);
                }
                first = false;
                if (item.IsPicture) {
                    if (editor)
                        editor->InsertPicture(cc, item.Name, item.Picture, item.DisplaySize);
                } else if (!item.Text.isEmpty()) {
                    if (item.JumpTag >= 0 && editor) {
                        QTextCharFormat chars = charFormatOf(item.StyleNo);
                        editor->MakeJumpFormat(chars, item.JumpTag);
                        cc.insertText(item.Text, chars);
                    } else {
                        cc.insertText(item.Text, charFormatOf(item.StyleNo));
                    }
                }
            }
            if (data.Items.empty() && commonPara >= 0)
                cc.setBlockFormat(QTextBlockFormat());
            if (data.Items.empty() && c == 0 && data.BestHeight > 0) {
                QTextBlockFormat block = cc.blockFormat();
                block.setLineHeight(data.BestHeight, QTextBlockFormat::MinimumHeight);
                cc.setBlockFormat(block);
            }
        }
    }
}
