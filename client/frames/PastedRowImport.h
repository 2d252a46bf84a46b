#pragma once
// What the person pages' pasted-row imports share: the ticked column titles
// (with the placeholders the identity-number column puts in place of birth
// date and gender), the title line written above the pasted rows, the
// splitting of one pasted row into cells, and the loop over the rows.

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

// The top of an import panel, alike on every page: the editor that takes the
// pasted rows (it starts with "【姓名】" and does not wrap), the hint under it
// and the column boxes (caption, control name) in rows of perRow. A box's
// click calls clicked with it; setChecked does not.
struct TPastedColumnBox {
    const char* caption;  // UTF-8
    const char* control;
};
struct TPastedImportPanel {
    QPlainTextEdit* Editor = nullptr;
    QLabel* Hint = nullptr;
    QList<QCheckBox*> Boxes;
};
TPastedImportPanel AddPastedImportPanel(QWidget* parent, QVBoxLayout* column, std::span<const TPastedColumnBox> boxes,
                                        int perRow, const std::function<void(QCheckBox*)>& clicked);

// One pasted row as cells. A row holding a tab is split at tabs only, so a
// blank inside a name stays in its cell and an empty cell keeps its place;
// a row without tabs splits at runs of blanks. A cell that is only "!",
// "！" or "~" is empty; "/" and "\" become "-" only in the date columns.
QStringList SplitPastedRow(const QString& row, bool removeReturns, const QSet<int>& dateColumns = {});

// A cell that is only "!", "！" or "~": the mark of an empty cell.
bool IsEmptyCellMark(const QString& cell);

// One line of the athlete page's batch memos as cells. A line that, split
// at tabs alone, gives at least expectedCells cells is a pasted spreadsheet
// row: its cells are the tab-separated ones (blanks inside a cell stay, the
// blanks and line break a spreadsheet leaves at a cell's edges do not, an
// empty cell keeps its place). Any other line, typed or the athlete-list
// shortcut (name|id, a tab, then cells typed with blanks), has its tabs read
// as blanks and splits at runs of blanks, so it has no empty cell; a
// full-width blank is no separator and stays inside its cell. Marks and
// dates are the member's.
QStringList SplitBatchLine(const QString& line, int expectedCells);

class TPastedRowImport {
public:
    // Titles in the order the boxes were ticked; a title's index is its column.
    QStringList Titles;

    void Clear() { Titles.clear(); }
    void SetColumn(const QString& title, bool ticked);
    // The identity-number column: while it is ticked, birth date and gender
    // are read from the number, so their columns only hold their places.
    void SetIdColumn(bool ticked, const QString& idTitle, const QString& birthTitle, const QString& birthPlaceholder,
                     const QString& genderTitle, const QString& genderPlaceholder);
    int Column(const QString& title) const { return Titles.indexOf(title); }
    QString TitleLine(QChar separator = QLatin1Char('\t')) const;
    // The text with the title line as its first line: it replaces a title
    // line there, else it goes above the pasted rows. An empty text becomes
    // the title line and a second line holding emptyTail.
    QString WithTitleLine(const QString& text, QChar separator = QLatin1Char('\t'),
                          const QString& emptyTail = QString()) const;

    // The row's cell of a column, "" when the column is not ticked or the row is short.
    QString Cell(const QStringList& cells, const QString& title) const;
    QSet<int> DateColumns(const QStringList& dateTitles) const;

    struct Outcome {
        int sent = 0;            // rows sent
        bool stopped = false;    // the user stopped after a failed row
        QList<int> shortRows;    // pasted rows (from 1) with too few cells
    };
    // Sends every data line (not blank, no "【"): send gets the line number,
    // the cells and the line's text and says whether the row went through;
    // onFailure, after a failed row, says whether to stop. A row with too few
    // cells, or with an empty cell under requiredTitle (when given), is short.
    Outcome Run(const QStringList& lines, bool removeReturns, int minimumCells, const QStringList& dateTitles,
                const QString& requiredTitle,
                const std::function<bool(int line, const QStringList& cells, const QString& text)>& send,
                const std::function<bool(int line, const QString& text)>& onFailure) const;
    // The note of the rows passed over for too few cells; "" when none.
    static QString ShortRowsNote(const QList<int>& lines);
};
