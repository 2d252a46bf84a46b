#pragma once
// The one frame that every workbook import of the data module runs: the
// workbook opened by the workbook layer, the title row and the columns found
// by title words, the confirmation, one request per data row, the status
// texts of failed and skipped rows written back (WorkbookStatus) and the
// summary. Each import gives its own rules (TImportRules).

#include "Json.h"
#include "Workbook.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One test of a title cell's text. Trimming removes leading and trailing
// characters up to U+0020 (a full-width space stays); upper-casing is
// QString::toUpper().
enum class TTitleForm {
    Equals,         // the trimmed text equals the word
    EqualsUpper,    // the trimmed, upper-cased text equals the word
    Contains,       // the text contains the word
    ContainsUpper,  // the upper-cased text contains the word
};

struct TTitleTerm {
    TTitleForm Form = TTitleForm::Equals;
    QString Word;
    bool Negated = false;  // the term holds when the test does not
};

// All of its terms hold.
using TTitleAlternative = std::vector<TTitleTerm>;
// Any of its alternatives holds.
using TTitleTest = std::vector<TTitleAlternative>;

// A column kind of an import: its number (an index into the column map)
// and its title test.
struct TColumnKindRule {
    int Kind = 0;
    TTitleTest Test;
};

// Text helpers of the frame, shared by the imports.
namespace ImportText {
// Without leading and trailing characters up to U+0020.
QString Trimmed(const QString& text);
bool TermHolds(const TTitleTerm& term, const QString& text);
bool TestHolds(const TTitleTest& test, const QString& text);
// Shorthands for tables of tests: any of the words in one form.
TTitleTest AnyOf(TTitleForm form, std::initializer_list<const char*> words);
// The test of the first form or the test of the second.
TTitleTest Either(TTitleTest first, const TTitleTest& second);
// Every alternative of the test with the term added (for "and not" rules).
TTitleTest With(TTitleTest test, const TTitleTerm& term);
}  // namespace ImportText

// The reader of one data row, handed to an import's row rule.
class TImportRow {
public:
    TImportRow(const TWorkbook& book, const std::vector<int>& columns, int row)
        : Book(book), Columns(columns), RowNumber(row)
    {
    }

    int Row() const { return RowNumber; }
    bool HasColumn(int kind) const;
    // The trimmed text of the kind's cell in this row; "" when the kind has
    // no column. Reading a cell that holds an error value or a formula
    // without a stored value makes the row unreadable.
    QString Text(int kind);
    bool Unreadable() const { return ReadFailed; }
    // The kind's cell holds a number of more than 15 digits: a spreadsheet
    // has kept only 15 of them.
    bool IsLongNumber(int kind) const;

private:
    const TWorkbook& Book;
    const std::vector<int>& Columns;
    int RowNumber = 0;
    bool ReadFailed = false;
};

// What an import's row rule makes of one data row.
struct TRowOutcome {
    enum class TKind {
        Send,        // send Request
        End,         // the data end here: the row loop ends
        PassOver,    // nothing sent, nothing shown, the next row follows
        Skip,        // nothing sent; StatusText goes into the status cell and the row counts as skipped
        ReadError,   // a cell could not be read: the import's read-error rule applies
    };
    TKind Kind = TKind::PassOver;
    QString StatusText;
    // The status text of a row whose identity number is a number of more
    // than 15 digits: the file kept only 15 of them, so it is not sent.
    static QString LostDigitsText() { return QStringLiteral("身份证号为数值格式，末位数字已丢失，未导入"); }

    static TRowOutcome Of(TKind kind)
    {
        TRowOutcome out;
        out.Kind = kind;
        return out;
    }
    static TRowOutcome Skipped(const QString& statusText)
    {
        TRowOutcome out = Of(TKind::Skip);
        out.StatusText = statusText;
        return out;
    }
    static TRowOutcome Sending(JsonValue request)
    {
        TRowOutcome out = Of(TKind::Send);
        out.Request = std::move(request);
        return out;
    }
    JsonValue Request;
    QString Method;  // the server method; empty: the rules' Method
};

struct TImportRules {
    // Named in the confirmation's first line: "导入类别：" + Title.
    QString Title;

    // Title row: a cell passes when TitleTest holds; the row with Threshold
    // such cells is the title row. NumberTitles: "序号" and "NO" count too.
    TTitleTest TitleTest;
    int Threshold = 1;
    bool NumberTitles = false;
    QString NoTitleMessage;

    // Column kinds in their test order; KindCount sizes the column map.
    std::vector<TColumnKindRule> Columns;
    int KindCount = 0;
    // The missing-columns message for the map, or empty when the required
    // columns are there.
    std::function<QString(const std::vector<int>& columns)> MissingColumns;

    // Called once after Yes to the confirmation, before the first row.
    std::function<void()> AfterConfirm;
    // Reads row r into its outcome.
    std::function<TRowOutcome(TImportRow& row)> ReadRow;
    // Read errors: skip the row ("数据读取错误，跳过处理" into its status cell)
    // or stop the run ("Excel文档读取错误，终止导入").
    bool SkipOnReadError = false;

    QString Method;
    bool Busy = false;  // CallOrgBusy (with its wait flag off) instead of CallOrg

    // Status texts: after an answer, and after a failure once the question
    // was answered No. Defaults: "第r行导入成功", "正在导入第r行，" + error.
    std::function<QString(int row)> SuccessText;
    std::function<QString(int row, const QString& error)> FailureText;
    // The stop question's middle part, beginning with "\r\r": the question is
    // the error + this + "\r如果继续导入，后续类似错误将不再提示，仅在文档中标注 。".
    QString Question;
    // An import's own form of the whole stop question, when it has one.
    std::function<QString(int row, const QString& error)> QuestionText;
    // The summary with "，导入失败n行" (else "已完成上传" alone).
    bool SummaryCountsFailures = true;
};

// The status column of the frame's own: the column the rules give (scan
// end + 2) when it holds nothing from the title row down (no merged range
// reaching into it either) or its title-row cell reads "导入结果"; else the
// first column right of the used range and of every merged range.
int ChooseStatusColumn(const TWorkbook& book, int titleRow, int proposed);
