// List, text and date helpers of the data module and the work notifications.
#include "DataModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

int RowsSize(const JsonValue* rows)
{
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

QString SqlFields(const QString& column, const QString& idColumn)
{
    return idColumn.isEmpty() ? column : column + QLatin1Char(';') + idColumn;
}

void EmptyCombo(QComboBox* combo, QStringList* ids)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    if (ids)
        ids->clear();
}

// Adding the first item would select it and run the page's change handler in
// the middle of the fill; the items go in silently and the fill ends at −1.
int AddRows(QComboBox* combo, const QString& column, const JsonValue* rows, const QString& idColumn,
            QStringList* ids)
{
    const int count = RowsSize(rows);
    {
        const QSignalBlocker quiet(combo);
        for (int i = 0; i < count; ++i) {
            combo->addItem(TDM::ArrayText(rows, i, column));
            if (ids)
                ids->append(idColumn.isEmpty() ? QString() : TDM::ArrayText(rows, i, idColumn));
        }
    }
    combo->setCurrentIndex(-1);
    return count;
}

int FillFromRows(QComboBox* combo, const QString& column, const JsonValue* rows, bool append,
                 const QString& idColumn, QStringList* ids)
{
    if (!combo)
        return 0;
    if (!append)
        EmptyCombo(combo, ids);
    if (column.isEmpty() || !rows)
        return 0;
    return AddRows(combo, column, rows, idColumn, ids);
}

// A 32-bit integer as the platform's string conversion reads it.
bool ReadInteger(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

}  // namespace

// ---- fills ---------------------------------------------------------------

int TDM::FillStringsFromSql(QStringList& list, const QString& column, const QString& sql, bool append)
{
    if (!append)
        list.clear();
    if (column.isEmpty())
        return 0;
    const JsonValue* rows = QuerySql(column, sql);
    const int count = RowsSize(rows);
    for (int i = 0; i < count; ++i)
        list.append(ArrayText(rows, i, column));
    return count;
}

int TDM::FillComboFromSql(QComboBox* combo, const QString& column, const QString& sql, bool append)
{
    return FillComboFromSqlWithIds(combo, column, sql, append, QString(), nullptr);
}

int TDM::FillComboFromSqlWithIds(QComboBox* combo, const QString& column, const QString& sql, bool append,
                                 const QString& idColumn, QStringList* ids)
{
    if (!combo)
        return 0;
    if (!append)
        EmptyCombo(combo, ids);
    if (column.isEmpty())
        return 0;
    const JsonValue* rows = QuerySql(SqlFields(column, idColumn), sql);
    if (!rows)
        return 0;
    return AddRows(combo, column, rows, idColumn, ids);
}

int TDM::FillComboEditFromSql(QComboBox* combo, const QString& column, const QString& sql, bool append)
{
    return FillComboEditFromSqlWithIds(combo, column, sql, append, QString(), nullptr);
}

int TDM::FillComboEditFromSqlWithIds(QComboBox* combo, const QString& column, const QString& sql, bool append,
                                     const QString& idColumn, QStringList* ids)
{
    return FillComboFromSqlWithIds(combo, column, sql, append, idColumn, ids);
}

int TDM::FillComboEditFromArray(QComboBox* combo, const QString& column, const JsonValue* rows, bool append)
{
    return FillFromRows(combo, column, rows, append, QString(), nullptr);
}

int TDM::FillComboEditFromArrayWithIds(QComboBox* combo, const QString& column, const JsonValue* rows,
                                       bool append, const QString& idColumn, QStringList* ids)
{
    return FillFromRows(combo, column, rows, append, idColumn, ids);
}

int TDM::FillComboFromArrayWithIds(QComboBox* combo, const QString& column, const JsonValue* rows, bool append,
                                   const QString& idColumn, QStringList* ids)
{
    return FillFromRows(combo, column, rows, append, idColumn, ids);
}

void TDM::FillComboFromStrings(QComboBox* combo, const QStringList& list)
{
    if (!combo)
        return;
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(list);
    }
    combo->setCurrentIndex(-1);
}

// ---- selection -------------------------------------------------------------

int TDM::IndexOfComboText(QComboBox* combo, const QString& text)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            return i;
    return -1;
}

int TDM::IndexOfComboEditText(QComboBox* combo, const QString& text)
{
    return IndexOfComboText(combo, text);
}

int TDM::SelectComboText(QComboBox* combo, const QString& text)
{
    const int index = IndexOfComboText(combo, text);
    if (combo)
        combo->setCurrentIndex(index);
    return index;
}

int TDM::SelectComboEditText(QComboBox* combo, const QString& text)
{
    return SelectComboText(combo, text);
}

int TDM::IndexOfText(const QStringList* list, const QString& text)
{
    return list ? static_cast<int>(list->indexOf(text)) : -1;
}

int TDM::SelectComboById(QComboBox* combo, const QStringList& ids, const QString& id)
{
    const int index = IndexOfText(&ids, id);
    SetComboIndex(combo, index);
    return index;
}

int TDM::SelectComboEditById(QComboBox* combo, const QStringList& ids, const QString& id)
{
    return SelectComboById(combo, ids, id);
}

void TDM::SetComboIndex(QComboBox* combo, int index)
{
    if (!combo)
        return;
    combo->setCurrentIndex(index < 0 || index >= combo->count() ? -1 : index);
}

void TDM::SetCheckBox(QCheckBox* box, int value)
{
    if (box)
        box->setChecked(value != 0);
}

// ---- texts -----------------------------------------------------------------

double TDM::VersionNumber(const QString& text, bool* ok)
{
    bool good = true;
    const auto fail = [&]() {
        good = false;
        return 0.0;
    };
    const auto done = [&](double value) {
        if (ok)
            *ok = good;
        return good ? value : 0.0;
    };
    int a = 0, b = 0, c = 0, d = 0;
    if (text.trimmed().isEmpty())
        return done(0.0);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return done(ReadInteger(text, a) ? double(a) : fail());
    // Only the first part is forgiven.
    if (!ReadInteger(text.left(dot), a))
        a = 0;
    const QString rest = text.mid(dot + 1, 20);
    const qsizetype dot2 = rest.indexOf(QLatin1Char('.'));
    if (dot2 < 0)
        return done(ReadInteger(rest, b) ? a * 1e10 + b * 1e8 : fail());
    if (!ReadInteger(rest.left(dot2), b))
        return done(fail());
    const QString rest2 = rest.mid(dot2 + 1, 20);
    const qsizetype dot3 = rest2.indexOf(QLatin1Char('.'));
    if (dot3 < 0)
        return done(ReadInteger(rest2, c) ? a * 1e10 + b * 1e8 + c * 1e4 : fail());
    if (!ReadInteger(rest2.left(dot3), c) || !ReadInteger(rest2.mid(dot3 + 1, 20), d))
        return done(fail());
    return done(a * 1e10 + b * 1e8 + c * 1e4 + double(d));
}

QString TDM::SubText(const QString& text, int start, int count)
{
    if (count < 1)
        return {};
    const int from = start < 1 ? 1 : start;
    if (from > text.size())
        return {};
    return text.mid(from - 1, count);
}

void TDM::SplitText(const QString& text, const QString& separator, QStringList& list)
{
    list.clear();
    QString rest = text;
    if (!separator.isEmpty()) {
        for (qsizetype at = rest.indexOf(separator); at >= 0; at = rest.indexOf(separator)) {
            if (at > 0)
                list.append(rest.left(at));
            rest = rest.mid(at + separator.size());
        }
    }
    if (!rest.isEmpty())
        list.append(rest);
}

void TDM::SplitToSharedList(const QString& text, const QString& separator)
{
    SplitText(text, separator, WorkList);
}

QString TDM::ReplaceText(const QString& text, const QString& oldText, const QString& newText)
{
    return TInterfaceFunc::ReplaceAll(text, oldText, newText);
}

QString TDM::ReplaceInText(const QString& text, const QString& oldText, const QString& newText)
{
    return ReplaceText(text, oldText, newText);
}

// ---- work notifications ----------------------------------------------------

void TDM::SetOnWorkStart(WorkCallback cb)
{
    OnWorkStart = std::move(cb);
    if (!InterfaceClient)
        return;
    if (OnWorkStart)
        InterfaceClient->SetWorkStartCallback([f = OnWorkStart](TInterfaceFunc*) { f(); });
    else
        InterfaceClient->SetWorkStartCallback(nullptr);
}

void TDM::SetOnWorkEnd(WorkCallback cb)
{
    OnWorkEnd = std::move(cb);
    if (!InterfaceClient)
        return;
    if (OnWorkEnd)
        InterfaceClient->SetWorkEndCallback([f = OnWorkEnd](TInterfaceFunc*) { f(); });
    else
        InterfaceClient->SetWorkEndCallback(nullptr);
}

void TDM::SetOnWorkProgress(ProgressCallback cb)
{
    OnWorkProgress = std::move(cb);
    if (!InterfaceClient)
        return;
    if (OnWorkProgress)
        InterfaceClient->SetWorkProgressCallback([f = OnWorkProgress](TInterfaceFunc*, int item) { f(item); });
    else
        InterfaceClient->SetWorkProgressCallback(nullptr);
}

void TDM::NotifyWorkStart()
{
    if (OnWorkStart)
        OnWorkStart();
}

void TDM::NotifyWorkEnd()
{
    if (OnWorkEnd)
        OnWorkEnd();
}

void TDM::NotifyWorkProgress(int item)
{
    if (OnWorkProgress)
        OnWorkProgress(item);
}

// ---- dates -----------------------------------------------------------------

QString TDM::TodayText(int mode)
{
    const QDate today = QDate::currentDate();
    if (mode == 1)
        return EnglishDateText(false, today);
    return today.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TDM::EnglishDateOfText(const QString& text, bool noWeekday)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    if (parts.size() != 3)
        return {};
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > (i == 0 ? 4 : 2))
            return {};
        for (const QChar ch : part)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return {};
        values[i] = part.toInt();
    }
    const QDate date(values[0], values[1], values[2]);
    return date.isValid() ? EnglishDateText(noWeekday, date) : QString();
}

QString TDM::EnglishDateText(bool noWeekday, const QDate& date)
{
    static const char* const months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const char* const weekdays[7] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    if (!date.isValid())
        return {};
    const QString dayMonthYear = QStringLiteral("%1 %2 %3")
                                     .arg(date.day(), 2, 10, QLatin1Char('0'))
                                     .arg(QLatin1String(months[date.month() - 1]))
                                     .arg(date.year(), 4, 10, QLatin1Char('0'));
    if (noWeekday)
        return dayMonthYear;
    return QLatin1String(weekdays[date.dayOfWeek() - 1]) + QLatin1Char(' ') + dayMonthYear;
}
