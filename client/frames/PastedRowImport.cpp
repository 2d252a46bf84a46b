/*
 * Turns rows pasted into an import panel into calls of a page's send function. The order of Titles
 * is the column order: ticking builds it, WithTitleLine writes it above the rows, and Cell and
 * DateColumns use it to find a title's place in a split row. Run takes its columns from Titles and
 * not from the title line in the text, which it skips. SplitBatchLine follows splitting rules of
 * its own and takes no part in Run.
 */
#include "PastedRowImport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// A pasted cell without the blanks and carriage return at its edges; a
// full-width blank is text.
QString pastedCellText(const QString& cell)
{
    auto edge = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\r'); };
    // The two ends close in and stop where they meet, so a cell of blanks gives an empty text and
    // " A B \r" gives "A B".
    qsizetype start = 0, end = cell.size();
    while (start < end && edge(cell.at(start)))
        ++start;
    while (end > start && edge(cell.at(end - 1)))
        --end;
    return cell.mid(start, end - start);
}

}  // namespace

bool IsEmptyCellMark(const QString& cell)
{
    return cell == QLatin1String("!") || cell == QStringLiteral("！") || cell == QLatin1String("~");
}

QStringList SplitPastedRow(const QString& row, bool removeReturns, const QSet<int>& dateColumns)
{
    QString text = row;
    // With removeReturns off, a tab row still loses the return at its end: "A\t\tB\r" gives "A",
    // an empty cell and "B".
    if (removeReturns)
        text.remove(QLatin1Char('\r'));
    QStringList cells;
    if (text.contains(QLatin1Char('\t'))) {
        cells = text.split(QLatin1Char('\t'));
        // A spreadsheet ends its rows with a line break; it is no cell text.
        if (!cells.isEmpty() && cells.last().endsWith(QLatin1Char('\r')))
            cells.last().chop(1);
    } else {
        cells = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // The position in the row is the column number, so dateColumns must come from the same title
    // order as the row.
    for (int i = 0; i < cells.size(); ++i) {
        if (IsEmptyCellMark(cells[i].trimmed()))
            cells[i].clear();
        else if (dateColumns.contains(i))
            cells[i].replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    }
    return cells;
}

QStringList SplitBatchLine(const QString& line, int expectedCells)
{
    // An expectedCells of 0 or less turns the tab rule off. With 3, "A\t\tB C" gives "A", an empty
    // cell and "B C"; with 4 it falls through and gives "A", "B", "C".
    if (expectedCells > 0 && line.contains(QLatin1Char('\t'))) {
        QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() >= expectedCells) {
            for (QString& cell : cells)
                cell = pastedCellText(cell);
            return cells;
        }
    }
    QString typed = line;
    typed.remove(QLatin1Char('\r'));
    typed.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return typed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void TPastedRowImport::SetColumn(const QString& title, bool ticked)
{
    // A ticked title becomes the last column, and removing one moves the later columns one place
    // left. Ticking a title twice would list it twice.
    if (ticked)
        Titles << title;
    else
        Titles.removeOne(title);
}

void TPastedRowImport::SetIdColumn(bool ticked, const QString& idTitle, const QString& birthTitle,
                                   const QString& birthPlaceholder, const QString& genderTitle,
                                   const QString& genderPlaceholder)
{
    if (!ticked) {
        Titles.removeOne(idTitle);
        return;
    }
    Titles << idTitle;
    // The placeholder takes the title's index, so later columns stay where they are.
    // Column(birthTitle) then gives -1, which leaves that column out of Cell and DateColumns.
    const int birth = Titles.indexOf(birthTitle);
    if (birth >= 0)
        Titles[birth] = birthPlaceholder;
    const int gender = Titles.indexOf(genderTitle);
    if (gender >= 0)
        Titles[gender] = genderPlaceholder;
}

QString TPastedRowImport::TitleLine(QChar separator) const
{
    return QStringLiteral("【") + Titles.join(separator) + QStringLiteral("】");
}

QString TPastedRowImport::WithTitleLine(const QString& text, QChar separator, const QString& emptyTail) const
{
    if (text.isEmpty())
        return TitleLine(separator) + QLatin1Char('\n') + emptyTail;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Replacing the old title line keeps repeated calls from stacking titles; a mark further down
    // is not looked for.
    if (lines.first().contains(QStringLiteral("【")))
        lines.first() = TitleLine(separator);
    else
        lines.prepend(TitleLine(separator));
    return lines.join(QLatin1Char('\n'));
}

QString TPastedRowImport::Cell(const QStringList& cells, const QString& title) const
{
    const int column = Column(title);
    return column >= 0 && column < cells.size() ? cells.at(column) : QString();
}

QSet<int> TPastedRowImport::DateColumns(const QStringList& dateTitles) const
{
    QSet<int> columns;
    for (const QString& t : dateTitles)
        if (Column(t) >= 0)
            columns.insert(Column(t));
    return columns;
}

TPastedRowImport::Outcome TPastedRowImport::Run(
    const QStringList& lines, bool removeReturns, int minimumCells, const QStringList& dateTitles,
    const QString& requiredTitle,
    const std::function<bool(int, const QStringList&, const QString&)>& send,
    const std::function<bool(int, const QString&)>& onFailure) const
{
    Outcome out;
    const QSet<int> dates = DateColumns(dateTitles);
    // Short rows are named as the user counts the pasted rows: from 1, a title line not counted.
    const int firstRow = !lines.isEmpty() && lines.first().contains(QStringLiteral("【")) ? 0 : 1;
    for (int line = 0; line < lines.size(); ++line) {
        const QString& text = lines.at(line);
        if (text.contains(QStringLiteral("【")) || text.trimmed().isEmpty())
            continue;
        const QStringList cells = SplitPastedRow(text, removeReturns, dates);
        // A required title that is not ticked has no cell, so each data row then counts as short.
        if (cells.size() < minimumCells || (!requiredTitle.isEmpty() && Cell(cells, requiredTitle).trimmed().isEmpty())) {
            // The first data row is named 1 either way: index 1 + 0 under a title line, index 0 +
            // 1 without one. Blank lines in between are counted too.
            out.shortRows << line + firstRow;
            continue;
        }
        // Counted before the call, so sent includes rows that send reports as failed.
        ++out.sent;
        // Both functions get the index from 0, unlike shortRows. onFailure is asked just after a
        // failed send, and its false lets the loop go on.
        if (!send(line, cells, text) && onFailure(line, text)) {
            out.stopped = true;
            break;
        }
    }
    return out;
}

QString TPastedRowImport::ShortRowsNote(const QList<int>& lines)
{
    if (lines.isEmpty())
        return QString();
    QStringList numbers;
    for (int l : lines)
        numbers << QString::number(l);
    // Rows 2 and 5 end the note with "第2、5行".
    return QStringLiteral("以下行的资料项不足，未导入：第") + numbers.join(QStringLiteral("、")) + QStringLiteral("行");
}

TPastedImportPanel AddPastedImportPanel(QWidget* parent, QVBoxLayout* column, std::span<const TPastedColumnBox> boxes,
                                        int perRow, const std::function<void(QCheckBox*)>& clicked)
{
    TPastedImportPanel panel;
    panel.Editor = new QPlainTextEdit(parent);
    panel.Editor->setObjectName(QStringLiteral("edtAthleteInfo"));
    panel.Editor->setPlainText(QStringLiteral("【姓名】"));
    panel.Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->addWidget(panel.Editor, 1);
    panel.Hint = new QLabel(QStringLiteral("勾选下面需要的资料项，生成标题"), parent);
    panel.Hint->setObjectName(QStringLiteral("Text12"));
    column->addWidget(panel.Hint);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    for (const TPastedColumnBox& c : boxes) {
        auto* box = new QCheckBox(QString::fromUtf8(c.caption), parent);
        box->setObjectName(QString::fromLatin1(c.control));
        // The count before the append is the box's index: with perRow 4 the sixth box has i = 5
        // and lands in row 1, column 1. perRow must not be 0.
        const int i = static_cast<int>(panel.Boxes.size());
        grid->addWidget(box, i / perRow, i % perRow);
        panel.Boxes << box;
        // The lambda holds its own copy of clicked, which therefore outlives this call; the
        // connection ends with the box.
        QObject::connect(box, &QCheckBox::clicked, box, [clicked, box] { clicked(box); });
    }
    return panel;
}
