// The frame of the workbook imports (see DataModule_Import_Frame.h): one run
// from the workbook's opening to the summary, driven by the import's rules.
#include "DataModule_Import_Frame.h"

#include "DataModule.h"
#include "DialogService.h"
#include "LocalClock.h"
#include "PacedRepaint.h"
#include "WorkbookSettings.h"
#include "WorkbookStatus.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTitleRows = 10;
constexpr int kTitleColumns = 10;
constexpr int kScannedColumns = 29;

QString statusColumnTitle()
{
    return QStringLiteral("导入结果");
}

bool unreadableKind(TCellKind kind)
{
    return kind == TCellKind::Error || kind == TCellKind::NoValue;
}

// A title cell's text; a cell whose value is unknown counts as empty.
QString titleCellText(const TWorkbook& book, int row, int column)
{
    return unreadableKind(book.CellKind(row, column)) ? QString() : book.CellText(row, column);
}

bool columnHoldsNothing(const TWorkbook& book, int titleRow, int column)
{
    for (const TCellRange& range : book.MergedRanges())
        if (range.LastRow >= titleRow && column >= range.FirstColumn && column <= range.LastColumn)
            return false;
    for (int row = titleRow; row <= book.LastRow(); ++row)
        if (book.CellKind(row, column) != TCellKind::Empty)
            return false;
    return true;
}

bool isStatusColumn(const TWorkbook& book, int titleRow, int column)
{
    return ImportText::Trimmed(book.CellText(titleRow, column)) == statusColumnTitle();
}

}  // namespace

QString ImportText::Trimmed(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() <= 0x20)
        ++from;
    while (to > from && text[to - 1].unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}

bool ImportText::TermHolds(const TTitleTerm& term, const QString& text)
{
    bool holds = false;
    switch (term.Form) {
    case TTitleForm::Equals: holds = Trimmed(text) == term.Word; break;
    case TTitleForm::EqualsUpper: holds = Trimmed(text).toUpper() == term.Word; break;
    case TTitleForm::Contains: holds = text.contains(term.Word); break;
    case TTitleForm::ContainsUpper: holds = text.toUpper().contains(term.Word); break;
    }
    return holds != term.Negated;
}

bool ImportText::TestHolds(const TTitleTest& test, const QString& text)
{
    return std::any_of(test.begin(), test.end(), [&](const TTitleAlternative& alternative) {
        return std::all_of(alternative.begin(), alternative.end(),
                           [&](const TTitleTerm& term) { return TermHolds(term, text); });
    });
}

TTitleTest ImportText::AnyOf(TTitleForm form, std::initializer_list<const char*> words)
{
    TTitleTest test;
    for (const char* w : words)
        test.push_back({{form, QString::fromUtf8(w), false}});
    return test;
}

TTitleTest ImportText::Either(TTitleTest first, const TTitleTest& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TTitleTest ImportText::With(TTitleTest test, const TTitleTerm& term)
{
    for (TTitleAlternative& a : test)
        a.push_back(term);
    return test;
}

bool TImportRow::HasColumn(int kind) const
{
    return kind >= 0 && kind < int(Columns.size()) && Columns[kind] > 0;
}

QString TImportRow::Text(int kind)
{
    if (!HasColumn(kind))
        return {};
    const int column = Columns[kind];
    if (unreadableKind(Book.CellKind(RowNumber, column))) {
        ReadFailed = true;
        return {};
    }
    return ImportText::Trimmed(Book.CellText(RowNumber, column));
}

bool TImportRow::IsLongNumber(int kind) const
{
    if (!HasColumn(kind) || Book.CellKind(RowNumber, Columns[kind]) != TCellKind::Number)
        return false;
    bool ok = false;
    const double value = Book.CellText(RowNumber, Columns[kind]).toDouble(&ok);
    return ok && std::fabs(value) >= 1e15;
}

int ChooseStatusColumn(const TWorkbook& book, int titleRow, int proposed)
{
    if (isStatusColumn(book, titleRow, proposed) || columnHoldsNothing(book, titleRow, proposed))
        return proposed;
    // A column of ours from an earlier run, then the first one past
    // everything the sheet holds.
    int last = book.LastColumn();
    for (const TCellRange& range : book.MergedRanges())
        last = std::max(last, range.LastColumn);
    for (int column = proposed + 1; column <= last; ++column)
        if (isStatusColumn(book, titleRow, column))
            return column;
    return last + 1;
}

int TDM::RunWorkbookImport(const QString& path, const TImportRules& rules, QLabel* progress)
{
    if (ImportRunning) {
        DialogService::ShowMessage(QStringLiteral("正在导入数据，请等待当前导入完成！"));
        return -1;
    }
    ImportRunning = true;
    emit WorkbookImportRunningChanged(true);
    struct TRunEnd {
        TDM* Dm;
        ~TRunEnd()
        {
            Dm->ImportRunning = false;
            emit Dm->WorkbookImportRunningChanged(false);
        }
    } runEnd{this};
    const auto show = [progress](const QString& text) {
        if (progress)
            progress->setText(text);
    };

    // No spreadsheet program is started: the workbook layer reads the file.
    OleStartCode = 0;
    // The stamp of the file before it is read: a change while it is read
    // counts as a change too.
    const TFileStamp stamp = TFileStamp::Of(path);
    TWorkbook book;
    book.SetLimits(WorkbookLimitsFromSettings());
    if (!book.Open(path)) {
        DialogService::ShowMessage(QStringLiteral("打开Excel文件出错!\r") + book.ErrorText());
        return -1;
    }

    NotifyWorkStart();
    RefreshFunctionPass();
    const auto refuse = [this](const QString& message) {
        DialogService::ShowMessage(message);
        NotifyWorkEnd();
        return -1;
    };

    int titleRow = -1;
    for (int row = 1; row <= kTitleRows && titleRow < 0; ++row) {
        int count = 0;
        for (int column = 1; column <= kTitleColumns; ++column) {
            const QString text = titleCellText(book, row, column);
            const QString trimmed = ImportText::Trimmed(text);
            if (trimmed.isEmpty() || SubText(text, 1, 2) == QLatin1String("~~"))
                continue;
            const bool numbered = rules.NumberTitles
                                  && (trimmed == QStringLiteral("序号") || trimmed.toUpper() == QLatin1String("NO"));
            if ((numbered || ImportText::TestHolds(rules.TitleTest, text)) && ++count >= rules.Threshold) {
                titleRow = row;
                break;
            }
        }
    }
    if (titleRow < 0)
        return refuse(rules.NoTitleMessage);

    std::vector<int> columns(std::size_t(std::max(rules.KindCount, 0)), -1);
    int scanEnd = 1;
    int empty = 0;
    for (; scanEnd <= kScannedColumns; ++scanEnd) {
        const QString text = titleCellText(book, titleRow, scanEnd);
        if (ImportText::Trimmed(text).isEmpty()) {
            if (++empty >= 2)
                break;
            continue;
        }
        for (const TColumnKindRule& rule : rules.Columns) {
            if (ImportText::TestHolds(rule.Test, text)) {
                if (rule.Kind >= 0 && rule.Kind < int(columns.size()))
                    columns[std::size_t(rule.Kind)] = scanEnd;
                break;
            }
        }
    }
    if (rules.MissingColumns) {
        const QString missing = rules.MissingColumns(columns);
        if (!missing.isEmpty())
            return refuse(missing);
    }
    const int proposedColumn = scanEnd + 2;
    const int statusColumn = ChooseStatusColumn(book, titleRow, proposedColumn);

    const QString question = QStringLiteral("导入类别：") + rules.Title + QStringLiteral("\r\r该文档数据符合导入条件。")
                             + QStringLiteral("\r\r导入操作具有风险，请谨慎使用。")
                             + QStringLiteral("\r\r是否继续执行数据导入操作？");
    if (ConfirmDialog(question) != DialogService::Yes) {
        show(QStringLiteral("已终止导入。"));
        NotifyWorkEnd();
        return 0;
    }
    if (rules.AfterConfirm)
        rules.AfterConfirm();

    TWorkbookStatus status(book, path, stamp);
    int failed = 0;
    int skipped = 0;
    int sent = 0;
    int stoppedAt = 0;
    bool ask = true;
    // The progress text takes every row's, drawn at a pace; the summary
    // below is drawn at once.
    TPacedRepaint paced({progress});
    const auto rowDone = [this, &paced](int row) {
        NotifyWorkProgress(row);
        paced.ProcessEvents();
    };
    for (int row = titleRow + 1; row <= book.LastRow() && stoppedAt == 0; ++row) {
        TImportRow reader(book, columns, row);
        if (!rules.ReadRow)
            break;
        TRowOutcome outcome = rules.ReadRow(reader);
        if (outcome.Kind == TRowOutcome::TKind::End)
            break;
        switch (outcome.Kind) {
        case TRowOutcome::TKind::PassOver: continue;
        case TRowOutcome::TKind::Skip:
            status.Put(row, statusColumn, outcome.StatusText);
            ++skipped;
            rowDone(row);
            continue;
        case TRowOutcome::TKind::ReadError:
            if (rules.SkipOnReadError) {
                status.Put(row, statusColumn, QStringLiteral("数据读取错误，跳过处理"));
                ++skipped;
                continue;
            }
            paced.DrawNow();
            DialogService::ShowMessage(QStringLiteral("Excel文档读取错误，终止导入"));
            stoppedAt = row;
            continue;
        default: break;
        }

        const QString method = outcome.Method.isEmpty() ? rules.Method : outcome.Method;
        const JsonValue* reply = rules.Busy ? CallOrgBusy(method, QString(), &outcome.Request, false)
                                            : CallOrg(method, QString(), &outcome.Request);
        ++sent;
        if (reply) {
            show(rules.SuccessText ? rules.SuccessText(row)
                                   : QStringLiteral("第") + QString::number(row) + QStringLiteral("行导入成功"));
        } else {
            const QString error = CallErrorText();
            status.Put(row, statusColumn, error);
            ++failed;
            if (ask) {
                const QString stop =
                    rules.QuestionText
                        ? rules.QuestionText(row, error)
                        : error + rules.Question + QStringLiteral("\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。");
                paced.DrawNow();
                if (ConfirmDialog(stop) == DialogService::Yes) {
                    stoppedAt = row;
                    continue;
                }
                ask = false;
                continue;
            }
            show(rules.FailureText ? rules.FailureText(row, CallErrorText())
                                   : QStringLiteral("正在导入第") + QString::number(row) + QStringLiteral("行，")
                                         + CallErrorText());
        }
        rowDone(row);
    }
    paced.End();

    TWorkbookStatus::TOutcome saved;
    if (!status.IsEmpty()) {
        if (book.CellKind(titleRow, statusColumn) == TCellKind::Empty && !book.IsMerged(titleRow, statusColumn))
            status.Put(titleRow, statusColumn, statusColumnTitle());
        saved = status.Save(DocumentsFolderPath(), LocalClock::Now());
    }

    QString summary = QStringLiteral("已完成上传");
    if (rules.SummaryCountsFailures && failed > 0)
        summary += QStringLiteral("，导入失败") + QString::number(failed) + QStringLiteral("行");
    if (skipped > 0)
        summary += QStringLiteral("，跳过") + QString::number(skipped) + QStringLiteral("行");
    if (stoppedAt > 0)
        summary += QStringLiteral("，已在第") + QString::number(stoppedAt) + QStringLiteral("行终止");
    if (sent == 0)
        summary += QStringLiteral("，未导入任何数据行");
    switch (saved.Where) {
    case TWorkbookStatus::TWhere::Nothing: break;
    case TWorkbookStatus::TWhere::InPlace:
        if (statusColumn != proposedColumn)
            summary += QStringLiteral("；导入结果写在") + TWorkbook::ColumnLetters(statusColumn) + QStringLiteral("列");
        break;
    case TWorkbookStatus::TWhere::ResultFile:
        summary += QStringLiteral("；导入结果已写入：") + saved.ResultPath;
        if (!saved.Reason.isEmpty())
            summary += QStringLiteral("（") + saved.Reason + QStringLiteral("）");
        break;
    case TWorkbookStatus::TWhere::Failed:
        summary += QStringLiteral("；导入结果未能写入文档：") + saved.Reason;
        break;
    }
    if (saved.Unwritten > 0)
        summary += QStringLiteral("；") + QString::number(saved.Unwritten)
                   + QStringLiteral("行的导入结果位于合并单元格，未能写入");
    show(summary);
    NotifyWorkEnd();
    return 0;
}
