// The culture-test and physical-test results imports: one athlete per data
// row, the outcome from the row's result cell or, for a list of one outcome,
// from the file name; one flag request per row, run by the workbook import
// frame.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DialogService.h"

#include <QFileInfo>

#include <vector>

namespace {

// The order is also the order in which RunResultsImport adds the column rules. A new kind goes
// before rsKindCount and needs its own case in ResultsTitleTest, or it would get the remark's
// test.
enum ResultsColumn { rsName, rsIdcard, rsResult, rsRemark, rsKindCount };

// Every group must hold one of its words.
using TResultWordGroups = std::vector<std::vector<const char*>>;

// An "and" of "or"s over substrings. With {{"文化"}, {"考试", "测试"}}, "文化测试.xlsx" holds and
// "文化成绩.xlsx" fails on the second group. No groups at all hold for every text, while a group
// without words holds for none.
bool ResultsWordsHold(const QString& text, const TResultWordGroups& groups)
{
    for (const auto& group : groups) {
        bool any = false;
        for (const char* word : group)
            any = any || text.contains(QString::fromUtf8(word));
        if (!any)
            return false;
    }
    return true;
}

struct TResultFlagRule {
    TResultWordGroups Words;
    int Flag = -1;
};

enum class TResultsTest { Culture, Fitness };

// What the two imports do differently.
struct TResultsKindWords {
    // The lists are filled by position in ResultsWordsOf, so the order of these fields must match
    // the order of the values there.
    TResultWordGroups Subject;      // the file name's words, else it is refused
    std::vector<const char*> Fail;  // a failing list's words
    std::vector<const char*> Pass;  // a passing list's words
    std::vector<const char*> ResultTitles;
    std::vector<TResultFlagRule> Flags;  // the first that holds gives the flag
    const char* TitleHead = "";
    const char* Question = "";
};

// The order of the flag rules carries meaning, because "不合格" contains "合格". "抽查不合格" fits the rules
// for 3, 1 and 2 and must meet 3 first; "不合格" must meet 1 before 2. A new rule goes ahead of any
// broader one that would catch its texts.
TResultsKindWords ResultsWordsOf(TResultsTest test)
{
    if (test == TResultsTest::Culture) {
        return {
            {{"文化"}, {"考试", "测试"}},
            {"不合格", "不及格"},
            {"合格", "及格"},
            {"结果", "成绩"},
            {
                {{{"未"}, {"测"}}, 0},
                {{{"抽"}, {"不"}}, 3},
                {{{"不"}, {"合格", "及格"}}, 1},
                {{{"合格", "及格"}}, 2},
            },
            "文化测试结果",
            "\r\r运动员文化测试结果信息导入失败，是否终止导入进程？",
        };
    }
    // Here "未完成" counts as failing and "已完成" as passing. "抽查未完成" gives 3 because the spot-check
    // rule stands before the plain "未完成" rule, which gives 1.
    return {
        {{"体能", "素质"}, {"考试", "测试"}},
        {"不合格", "不及格", "未完成"},
        {"合格", "及格", "已完成"},
        {"结果", "成绩", "情况"},
        {
            {{{"抽"}, {"不", "未完成"}}, 3},
            {{{"不"}, {"合格", "及格"}}, 1},
            {{{"未完成"}}, 1},
            {{{"合格", "及格", "已完成"}}, 2},
            {{{"未测"}}, 0},
        },
        "体能测试结果",
        "\r\r运动员体能测试结果信息导入失败，是否终止导入进程？",
    };
}

// 3 spot-check failing list, 1 failing list, 2 passing list, 0 results
// list; tested in this order, so "不合格名单" is a failing list. Only the
// file's own name counts: a folder named "合格名单" says nothing of the rows.
int ResultsListKind(const QString& name, const TResultsKindWords& words)
{
    // The Fail words form one group, so any of them will do: for fitness, "体能抽查未完成名单.xlsx" gives
    // 3, and the same name without "抽查" gives 1.
    if (ResultsWordsHold(name, {words.Fail, {"名单"}, {"抽查"}}))
        return 3;
    if (ResultsWordsHold(name, {words.Fail, {"名单"}}))
        return 1;
    if (ResultsWordsHold(name, {words.Pass, {"名单"}}))
        return 2;
    return 0;
}

// The suffix shows the user which outcome was read from the file name, before it is applied to
// rows without a result of their own.
QString ResultsListTitle(const TResultsKindWords& words, int listKind)
{
    const QString head = QString::fromUtf8(words.TitleHead);
    switch (listKind) {
    case 3: return head + QStringLiteral("（抽查不合格名单）");
    case 1: return head + QStringLiteral("（不合格名单）");
    case 2: return head + QStringLiteral("（合格名单）");
    default: break;
    }
    return head;
}

// A list of one outcome gives its flag to every row whose result says
// nothing the rules know, an empty cell included; a results list sends -1.
int ResultsFlag(const QString& result, bool hasResult, const TResultsKindWords& words, int listKind)
{
    // The cell wins over the file name: in a passing list, a row that says "不合格" gets 1, not 2.
    // The fallback works because the list kinds 1, 2 and 3 are the same numbers as the flags. 0
    // cannot stand for "unknown", since it is the flag for "未测"; hence -1.
    if (hasResult)
        for (const TResultFlagRule& rule : words.Flags)
            if (ResultsWordsHold(result, rule.Words))
                return rule.Flag;
    return listKind > 0 ? listKind : -1;
}

// Carries one row's cells to either request builder. The flag is filled in last, once the row is
// known to be sendable.
struct TResultsRow {
    QString name, idcard, remark;
    int flag = -1;
};

JsonValue CultureResultRequest(const LoginRecord& login, const QString& orgId, const TResultsRow& r)
{
    JsonValue q = JsonValue::object();
    q.add("athletetype", "-2");
    q.add("orgid", orgId);
    q.add("athleteid", "");
    q.add("idcardno", r.idcard);
    q.add("flagvalue", QString::number(r.flag));
    q.add("athletename", r.name);
    // The mark is added after the user's own remark: "复查" becomes "复查【Excel导入】", and an empty
    // remark becomes the mark alone.
    q.add("remark", r.remark + QStringLiteral("【Excel导入】"));
    q.add("functionpass", login.functionpass);
    q.add("userid", login.userid);
    q.add("mstaffid", login.staffid);
    q.add("functitle", "resultculture");
    return q;
}

// Differs from the culture request in carrying a functype and in its functitle; the athlete, flag
// and remark fields are the same, so a change to those belongs in both.
JsonValue FitnessResultRequest(const LoginRecord& login, const QString& orgId, const TResultsRow& r)
{
    JsonValue q = JsonValue::object();
    q.add("functype", "17");
    q.add("athletetype", "-2");
    q.add("orgid", orgId);
    q.add("userid", login.userid);
    q.add("mstaffid", login.staffid);
    q.add("athleteid", "");
    q.add("idcardno", r.idcard);
    q.add("flagvalue", QString::number(r.flag));
    q.add("athletename", r.name);
    q.add("remark", r.remark + QStringLiteral("【Excel导入】"));
    q.add("functionpass", login.functionpass);
    q.add("functitle", "resulttest");
    return q;
}

// Serves both for finding the title row and for assigning columns, so the two cannot drift apart.
// Kinds without a case get the remark's test.
TTitleTest ResultsTitleTest(const TResultsKindWords& words, int kind)
{
    using namespace ImportText;
    using F = TTitleForm;
    switch (kind) {
    case rsName: return Either(AnyOf(F::Equals, {"姓名"}), AnyOf(F::EqualsUpper, {"NAME"}));
    case rsIdcard: return Either(AnyOf(F::Contains, {"身份证"}), AnyOf(F::ContainsUpper, {"IDCARD"}));
    case rsResult: {
        TTitleTest test;
        // Each word is pushed as a group of its own, which makes the words alternatives; put into
        // one group, they would all have to be present.
        for (const char* w : words.ResultTitles)
            test.push_back({{F::Contains, QString::fromUtf8(w), false}});
        return test;
    }
    default: break;
    }
    return AnyOf(F::Contains, {"备注"});
}

int RunResultsImport(TDM& dm, TResultsTest test, const QString& path, const QString& orgId, QLabel* progress)
{
    const TResultsKindWords words = ResultsWordsOf(test);
    const QString name = QFileInfo(path).fileName();
    // Refusing here keeps a fitness workbook from being imported as culture results: "体能测试.xlsx"
    // lacks "文化", so the culture import stops with -1 before the workbook is handed to the frame.
    if (!ResultsWordsHold(name, words.Subject)) {
        DialogService::ShowMessage(QStringLiteral("文件名称不符合规范!"));
        return -1;
    }
    const int listKind = ResultsListKind(name, words);

    TImportRules rules;
    rules.Title = ResultsListTitle(words, listKind);
    // The remark's test is left out, so a "备注" cell does not help to mark a row as the title row.
    rules.TitleTest = ImportText::Either(
        ImportText::Either(ResultsTitleTest(words, rsName), ResultsTitleTest(words, rsIdcard)),
        ResultsTitleTest(words, rsResult));
    rules.Threshold = 2;
    rules.NumberTitles = true;
    rules.NoTitleMessage = QStringLiteral("未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、身份证号、结果）等字样");
    for (int kind = rsName; kind < rsKindCount; ++kind)
        rules.Columns.push_back({kind, ResultsTitleTest(words, kind)});
    rules.KindCount = rsKindCount;
    // A results list cannot do without the result column, as nothing else gives its flags. A list
    // of one outcome can, because its file name supplies them.
    rules.MissingColumns = [listKind](const std::vector<int>& columns) {
        const auto found = [&columns](int kind) { return kind < int(columns.size()) && columns[kind] > 0; };
        if (!found(rsName) || !found(rsIdcard))
            return QStringLiteral("缺少必要的数据列（姓名、身份证号），无法导入！");
        if (listKind == 0 && !found(rsResult))
            return QStringLiteral("缺少必要的结果数据列，无法导入！");
        return QString();
    };
    // words, a local of this function, is copied into the closure; dm is held by reference, so the
    // login is read for each row as it stands then.
    rules.ReadRow = [&dm, test, words, listKind, orgId](TImportRow& row) {
        TResultsRow r;
        r.name = row.Text(rsName);
        r.idcard = row.Text(rsIdcard);
        const QString result = row.Text(rsResult);
        r.remark = row.Text(rsRemark);
        if (row.Unreadable()) {
            return TRowOutcome::Of(TRowOutcome::TKind::ReadError);
        }
        if (r.name.isEmpty() && r.idcard.isEmpty()) {
            return TRowOutcome::Of(TRowOutcome::TKind::End);
        }
        // The end of the data has been ruled out, so this row has a name but no number. It is
        // reported rather than dropped silently. The reverse, a number without a name, is sent.
        if (r.idcard.isEmpty()) {
            return TRowOutcome::Skipped(QStringLiteral("身份证号缺失，跳过处理"));
        }
        // Only 15 digits were kept: the flag would go to another athlete.
        if (row.IsLongNumber(rsIdcard)) {
            return TRowOutcome::Skipped(TRowOutcome::LostDigitsText());
        }
        // A missing column and an empty cell end alike: an empty text fits none of the rules, and
        // the list's own flag or -1 is used.
        r.flag = ResultsFlag(result, row.HasColumn(rsResult), words, listKind);
        return TRowOutcome::Sending(test == TResultsTest::Culture ? CultureResultRequest(dm.Login, orgId, r)
                                                                  : FitnessResultRequest(dm.Login, orgId, r));
    };
    rules.SkipOnReadError = true;
    rules.Method = QStringLiteral("Interface_Athlete_Flags_Function");
    rules.Busy = false;
    rules.Question = QString::fromUtf8(words.Question);
    rules.SummaryCountsFailures = true;
    return dm.RunWorkbookImport(path, rules, progress);
}

}  // namespace

int TDM::ImportCultureResults(const QString& path, const QString& orgId, QLabel* progress)
{
    return RunResultsImport(*this, TResultsTest::Culture, path, orgId, progress);
}

int TDM::ImportFitnessResults(const QString& path, const QString& orgId, QLabel* progress)
{
    return RunResultsImport(*this, TResultsTest::Fitness, path, orgId, progress);
}
