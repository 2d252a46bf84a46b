#pragma once
// What the batch memos of the culture-test, course, test and outline tabs
// share: their lines, the title row written into them, and the athlete and
// values of one data line.

#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

// A memo's lines as the batch run counts them: none for an empty memo, and a
// last line break opens no line.
inline QStringList subjectMemoLines(const QPlainTextEdit* memo)
{
    QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The title row replaces line 0, or is the memo's only line when it is empty;
// withBlankLine adds a line of one blank under a lone title row, so that the
// data lines start on line 1.
inline void subjectWriteTitle(QPlainTextEdit* memo, const QString& title, bool withBlankLine)
{
    QStringList lines = subjectMemoLines(memo);
    if (lines.isEmpty())
        lines << title;
    else
        lines[0] = title;
    if (withBlankLine && lines.size() == 1)
        lines << QStringLiteral(" ");
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

// "【姓名", a tab and the caption of each ticked box (shown on its tab, where
// asked) in order, then the closing text.
inline QString subjectTitleRow(const QList<QCheckBox*>& boxes, QWidget* tab, const QString& closing)
{
    QString title = QStringLiteral("【姓名");
    for (QCheckBox* box : boxes)
        if (box->isChecked() && (!tab || box->isVisibleTo(tab)))
            title += u'\t' + box->text();
    return title + closing;
}

// The athlete cell and the values of a data line joined by "|". False when
// the athlete is missing or the number of values is not the title row's: a
// value left out would shift every later one into the wrong column. Empty
// cells a pasted row brings past the last column hold nothing; an empty cell
// inside it is the missing-value mark the server knows.
inline bool subjectLineValues(const QStringList& cells, qsizetype columns, QString& athlete, QString& result)
{
    if (cells.isEmpty())
        return false;
    athlete = cells.first();
    QStringList values = cells.mid(1);
    while (values.size() > columns && values.last().trimmed().isEmpty())
        values.removeLast();
    if (athlete.trimmed().isEmpty() || values.isEmpty() || values.size() != columns)
        return false;
    for (QString& value : values)
        if (value.trimmed().isEmpty())
            value = QStringLiteral("！");
    result = values.join(QLatin1Char('|'));
    return true;
}

inline QString subjectChosenText(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString();
}
