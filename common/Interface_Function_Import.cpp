// The spreadsheet table reader: finds the title row of the workbook's active
// sheet by the title aliases, maps its columns to keys and reads the data
// rows into the cursor.
#include "Interface_Function.h"

#include "DeploySettings.h"
#include "Workbook.h"
#include "WorkbookSettings.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

struct TImportTarget {
    QString Alias;                // the alias entry as written
    QStringList Alternatives;
    QString Key;
    QByteArray KeyUtf8;
    bool Exact = false;
    bool Required = false;
    bool NameKey = false;         // line breaks in its values become ";"
    bool LapCounts = false;
    bool LapLength = false;
    int Column = 0;               // 0: none
};

constexpr int kTitleRows = 10;
constexpr int kTitleColumns = 10;
constexpr int kMappedColumns = 49;
constexpr int kEmptyTitleCells = 5;
constexpr int kLastRow = 9999999;

bool matches(const TImportTarget& t, const QString& cell)
{
    for (const QString& alt : t.Alternatives) {
        if (t.Exact ? cell.toLower() == alt.toLower() : cell.contains(alt, Qt::CaseSensitive))
            return true;
    }
    return false;
}

// The first target, in list order, that the cell's title names; -1 for none.
int targetOf(const std::vector<TImportTarget>& targets, const QString& cell)
{
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (matches(targets[i], cell))
            return static_cast<int>(i);
    return -1;
}

int intOr(const QString& text, int fallback)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : fallback;
}

// The rows of a sheet mostly name the same keys in the same order: such rows
// share one key list and hold their values in a block of the size they need,
// as the rows of a server reply do, instead of each growing lists of its own.
class TImportRowBuilder {
public:
    void Add(std::string_view key, const QString& text)
    {
        Keys.append(key);
        Keys.push_back('\0');
        Values.push_back(JsonValue::string(text));
    }

    JsonValue Take()
    {
        auto shape = Shapes.find(Keys);
        if (shape == Shapes.end()) {
            // Each new shape costs one list that its rows share; a sheet of
            // ever new shapes gets fresh lists, never an endless table.
            if (Shapes.size() >= kMostShapes)
                Shapes.clear();
            JsonValue empty = JsonValue::object();
            empty.reserve(Values.size());
            for (std::size_t from = 0; from < Keys.size();) {
                const std::size_t end = Keys.find('\0', from);
                empty.add(std::string_view(Keys).substr(from, end - from), JsonValue());
                from = end + 1;
            }
            shape = Shapes.emplace(Keys, std::move(empty)).first;
        }
        JsonValue row = shape->second;
        for (std::size_t i = 0; i < Values.size(); ++i)
            row.at(i) = std::move(Values[i]);
        Keys.clear();
        Values.clear();
        return row;
    }

private:
    static constexpr std::size_t kMostShapes = 64;
    std::string Keys;  // each followed by a zero byte
    std::vector<JsonValue> Values;
    std::unordered_map<std::string, JsonValue> Shapes;
};

}  // namespace

int TInterfaceFunc::ImportExcelTable(const QString& file, const QString& aliases, const QString& keys)
{
    // From the start of the call the cursor is over the reader's rows, and
    // after a failure it holds none.
    SetImportedRows(JsonValue::array());
    ImportRows = 0;
    ImportStop = 0;
    ImportBelow = false;

    const QString fullStop = QStringLiteral("；");
    QStringList aliasList, keyList;
    SplitToList(QString(aliases).replace(fullStop, QStringLiteral(";")), QStringLiteral(";"), aliasList);
    SplitToList(QString(keys).replace(fullStop, QStringLiteral(";")), QStringLiteral(";"), keyList);
    if (aliasList.size() != keyList.size()) {
        SetLastCallError(ImportCode::ListCountMismatch, QStringLiteral("标题数量不匹配！"));
        return ImportCode::ListCountMismatch;
    }

    std::vector<TImportTarget> targets(static_cast<std::size_t>(aliasList.size()));
    for (qsizetype i = 0; i < aliasList.size(); ++i) {
        TImportTarget& t = targets[static_cast<std::size_t>(i)];
        t.Alias = aliasList[i];
        SplitToList(t.Alias, QStringLiteral("|"), t.Alternatives);
        const QString& entry = keyList[i];
        t.Exact = entry.contains(QLatin1Char('='));
        t.Required = entry.contains(QLatin1Char('*'));
        t.Key = QString(entry).remove(QLatin1Char('=')).remove(QLatin1Char('*'));
        t.KeyUtf8 = t.Key.toUtf8();
        t.NameKey = t.Key.contains(QLatin1String("name"), Qt::CaseInsensitive);
        t.LapCounts = t.Key.compare(QLatin1String("lapcounts"), Qt::CaseInsensitive) == 0;
        t.LapLength = t.Key.compare(QLatin1String("laplen"), Qt::CaseInsensitive) == 0;
    }

    // The whole sheet is read here, so a damaged file fails now and no read
    // of a cell can fail later.
    TWorkbook book;
    book.SetLimits(WorkbookLimitsFromSettings());
    if (!book.Open(file)) {
        SetLastCallError(ImportCode::OpenFailed, file + QStringLiteral(",打开Excel文件出错!"));
        return ImportCode::OpenFailed;
    }
    if (WorkStartCallback)
        WorkStartCallback(this);
    const auto finish = [&](int code, const QString& text) {
        book.Close();
        if (WorkEndCallback)
            WorkEndCallback(this);
        if (code != 0) {
            ImportRows = 0;
            SetLastCallError(code, text);
        }
        return code;
    };

    // Title row: the first of the top-left 10 x 10 cells that names a target.
    int titleRow = 0;
    for (int r = 1; r <= kTitleRows && titleRow == 0; ++r) {
        for (int c = 1; c <= kTitleColumns; ++c) {
            const QString cell = book.CellText(r, c);
            if (cell.startsWith(QLatin1String("~~")))
                continue;
            if (targetOf(targets, cell) >= 0) {
                titleRow = r;
                break;
            }
        }
    }
    if (titleRow == 0)
        return finish(ImportCode::NoTitleRow, QStringLiteral("未匹配到标题行!"));

    // Columns: the right-most column that names a target feeds it; the fifth
    // empty title cell ends the row.
    int firstLapColumn = 0;
    int emptyCells = 0;
    for (int c = 1; c <= kMappedColumns; ++c) {
        const QString cell = book.CellText(titleRow, c);
        if (cell.trimmed().isEmpty()) {
            if (++emptyCells >= kEmptyTitleCells)
                break;
            continue;
        }
        const int t = targetOf(targets, cell);
        if (t < 0)
            continue;
        targets[static_cast<std::size_t>(t)].Column = c;
        if (targets[static_cast<std::size_t>(t)].Key.compare(QLatin1String("lapresult_1"), Qt::CaseInsensitive) == 0)
            firstLapColumn = c;
    }
    bool lapCountsMapped = false, lapLengthMapped = false;
    for (const TImportTarget& t : targets) {
        if (t.Required && t.Column == 0)
            return finish(ImportCode::MissingColumn, QStringLiteral("缺少必要的信息列！") + t.Alias);
        lapCountsMapped = lapCountsMapped || (t.LapCounts && t.Column > 0);
        lapLengthMapped = lapLengthMapped || (t.LapLength && t.Column > 0);
    }
    const bool lapMode = lapCountsMapped && lapLengthMapped && firstLapColumn > 0;

    // Data rows, down to the first row without values.
    JsonValue rows = JsonValue::array();
    TImportRowBuilder builder;
    int lapCount = 0;
    int lapLength = 0;
    int row = titleRow + 1;
    for (; row <= kLastRow; ++row) {
        builder.Add("rowno", QString::number(row));
        bool hasValue = false;
        bool marked = false;
        QString missingAlias;
        for (const TImportTarget& t : targets) {
            if (t.Column == 0)
                continue;
            QString text = book.CellText(row, t.Column).trimmed();
            if (t.Required && text.isEmpty()) {
                marked = true;
                missingAlias = t.Alias;
                if (hasValue)
                    break;
            }
            if (t.LapCounts) {
                lapCount = intOr(text, 0);
            } else if (t.LapLength) {
                lapLength = intOr(text, 50);
            } else if (t.NameKey) {
                text.replace(QLatin1String("\r\n"), QLatin1String(";"));
                text.replace(QLatin1Char('\n'), QLatin1Char(';'));
                text.replace(QLatin1Char('\r'), QLatin1Char(';'));
            }
            if (!text.isEmpty()) {
                builder.Add(std::string_view(t.KeyUtf8.constData(), t.KeyUtf8.size()), text);
                hasValue = true;
            }
        }
        if (hasValue && !marked && lapMode && lapCount >= 2) {
            // Columns past the used range are empty: the laps stop there.
            const int lastLap = std::min<qint64>(qint64(firstLapColumn) + lapCount - 1, book.LastColumn());
            for (int c = firstLapColumn; c <= lastLap; ++c) {
                const QString text = book.CellText(row, c).trimmed();
                if (text.isEmpty())
                    continue;
                const qint64 distance = qint64(c - firstLapColumn + 1) * lapLength;
                builder.Add("lapresult_" + std::to_string(distance), text);
            }
        }
        if (!hasValue)
            break;
        if (marked)
            return finish(ImportCode::MissingValue, QStringLiteral("主要的信息列不能为空！") + missingAlias);
        rows.append(builder.Take());
        ++ImportRows;
        if (WorkProgressCallback)
            WorkProgressCallback(this, row);
    }
    ImportStop = row;
    ImportBelow = book.HasValuesBelow(row);
    finish(0, QString());
    SetImportedRows(std::move(rows));
    return 0;
}
