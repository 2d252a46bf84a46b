// A game's black and white entry lists from a workbook: one athlete (kinds
// below 10) or one competing unit (kind 10) per data row, run by the
// workbook import frame.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DialogService.h"
#include "Interface_Function.h"

#include <QFileInfo>

#include <map>

namespace {

// Splits the kinds: those below name athletes and may carry the addon, this one names competing
// units. The column check, the row check and SendsAddon all depend on it.
constexpr int kUnitListKind = 10;

struct TSpecialListWords {
    QStringList Words;  // every one must be in the file name
    QString Message;    // shown when one is missing
};

// The words the file name must hold, in the order they are looked for: the
// list word first, then the kind's own.
std::vector<TSpecialListWords> SpecialListWordsOf(bool whiteList, int listKind)
{
    std::vector<TSpecialListWords> words;
    const auto add = [&words](QStringList w, const char* message) {
        words.push_back({std::move(w), QString::fromUtf8(message)});
    };
    // The same kind number means different things in the two lists: 3 is "文化" in the black list
    // and "不占名额" in the white one. The branches therefore cannot share a table.
    if (!whiteList) {
        add({QStringLiteral("黑名单")}, "文件名中必须包含黑名单字样!");
        switch (listKind) {
        case 9: add({QStringLiteral("参赛资格")}, "文件名中必须包含参赛资格字样!"); break;
        case 2: add({QStringLiteral("体能")}, "文件名中必须包体能字样!"); break;
        case 3: add({QStringLiteral("文化")}, "文件名中必须包含文化字样!"); break;
        case 10: add({QStringLiteral("参赛单位")}, "文件名中必须包参赛单位字样!"); break;
        // Black kind 1 has no word of its own and lands here, so "黑名单" in the name is enough.
        // White kinds 6, 7 and 8 are treated the same way below.
        default: break;
        }
        return words;
    }
    add({QStringLiteral("白名单")}, "文件名中必须包含白名单字样!");
    switch (listKind) {
    case 10: add({QStringLiteral("参赛单位")}, "文件名中必须包含参赛单位字样!"); break;
    case 4: add({QStringLiteral("公开组")}, "文件名中必须包公开组字样!"); break;
    // Two separate words, so text may stand between them: "不占单位报名名额白名单.xlsx" is accepted, as is
    // "不占名额白名单.xlsx".
    case 3: add({QStringLiteral("不占"), QStringLiteral("名额")}, "文件名中必须包含不占名额字样!"); break;
    case 2: add({QStringLiteral("内"), QStringLiteral("参赛次数")}, "文件名中必须包含省内及参赛次数字样!"); break;
    case 1: add({QStringLiteral("外"), QStringLiteral("参赛次数")}, "文件名中必须包含省外及参赛次数字样!"); break;
    case 5: add({QStringLiteral("全国注册")}, "文件名中必须包全国注册字样!"); break;
    default: break;
    }
    return words;
}

// The message of the first word the file name lacks, or empty.
QString SpecialListNameRefusal(const QString& fileName, bool whiteList, int listKind)
{
    // The first missing word decides the message. For black kind 2, "名单.xlsx" lacks both "黑名单" and
    // "体能", and the user is told about "黑名单" first.
    for (const TSpecialListWords& entry : SpecialListWordsOf(whiteList, listKind))
        for (const QString& word : entry.Words)
            if (!fileName.contains(word))
                return entry.Message;
    return {};
}

// The confirmation names the list the page chose.
QString SpecialListTitle(bool whiteList, int listKind)
{
    // Built once and shared by later calls. The keys are the kind numbers used in
    // SpecialListWordsOf; a kind without an entry is still shown, for example black kind 4 as
    // "报名运动员黑名单（类别4）".
    static const std::map<int, const char*> black = {
        {9, "不符合参赛资格"}, {2, "体能测试不合格"}, {3, "文化考试不合格"}, {1, "体能测试抽查不合格"},
        {10, "不可报名参赛单位"},
    };
    static const std::map<int, const char*> white = {
        {10, "可报名参赛单位"},         {4, "可报名公开组运动员"},     {3, "不占单位报名名额"},
        {2, "省内户籍参赛次数限制"},   {1, "外省户籍参赛次数限制"},   {5, "不需全国注册可报名的"},
        {6, "不需指定赛事已报名的"},   {7, "不需文化考试成绩的"},     {8, "不需体能测试成绩的"},
    };
    const auto& names = whiteList ? white : black;
    const auto it = names.find(listKind);
    const QString kind = it != names.end() ? QString::fromUtf8(it->second)
                                           : QStringLiteral("类别") + QString::number(listKind);
    return (whiteList ? QStringLiteral("报名运动员白名单（") : QStringLiteral("报名运动员黑名单（")) + kind
           + QStringLiteral("）");
}

// The athlete condition texts the server applies. They are fixed: nothing of
// the workbook, the page or the user ever enters them.
QString SpecialListAddon(bool noGroupFromOne, bool noGroupUpToOne)
{
    // The first flag wins when both are set, which happens when the sport has no matching groups
    // at all. With neither set, the last and longest condition applies. Each text begins with "
    // and", so it can only follow an existing condition, and the pieces keep their outer spaces so
    // that joined words do not run together.
    if (noGroupFromOne)
        return QStringLiteral(" and ( (a.AthleteType in (11,13) and fType in (0,1) ) ")
               + QStringLiteral(" or ( a.AthleteType=12 and a.fType=0  and Status>=2 ) ")
               + QStringLiteral(" or ( a.AthleteType=12 and a.fType=1 ) ) ");
    if (noGroupUpToOne)
        return QStringLiteral(" and  a.AthleteType>20 and a.Status>=2  ");
    return QStringLiteral(" and ( a.AthleteType in (11,13) ") + QStringLiteral(" or ( a.AthleteType=12 and a.fType=0  and Status>=2 ) ")
           + QStringLiteral(" or ( a.AthleteType=12 and a.fType in (1,3 ))  ")
           + QStringLiteral(" or ( a.AthleteType=12 and a.fType=4 )  ")
           + QStringLiteral(" or ( a.AthleteType>20 and a.Status>=2 ) ) ");
}

enum SpecialListColumn { slUnit, slName, slGender, slRemark, slIdcard, slKindCount };

std::vector<TColumnKindRule> SpecialListColumnRules()
{
    using namespace ImportText;
    using F = TTitleForm;
    // Names are looked for more loosely than units: "参赛选手" is a name heading, while a unit heading
    // must equal one of the listed words.
    return {
        {slUnit, Either(AnyOf(F::Equals, {"单位", "注册单位", "注册机构", "代表单位"}), AnyOf(F::EqualsUpper, {"UNIT"}))},
        {slName, Either(Either(AnyOf(F::Equals, {"姓名"}), AnyOf(F::Contains, {"选手", "运动员"})),
                        AnyOf(F::EqualsUpper, {"NAME"}))},
        // Recognised so that "性别/身份证" is not taken for the identity number.
        {slGender, Either(AnyOf(F::Contains, {"性别"}), AnyOf(F::ContainsUpper, {"GENDER"}))},
        {slRemark, AnyOf(F::Contains, {"备注", "说明"})},
        {slIdcard, Either(AnyOf(F::Contains, {"身份证"}), AnyOf(F::ContainsUpper, {"IDCARD"}))},
    };
}

TTitleTest SpecialListTitleTest()
{
    using namespace ImportText;
    using F = TTitleForm;
    // Wider than the column rules on purpose of detection only: "项目", "注册号", "县区" or "二级" helps to
    // mark the title row, though no column is read for it.
    return Either(Either(AnyOf(F::Equals, {"姓名", "单位", "从训单位", "注册单位", "注册机构"}), AnyOf(F::EqualsUpper, {"NAME"})),
                  Either(AnyOf(F::Contains, {"选手", "项目", "性别", "身份证", "注册号", "注册证号", "县区", "区县", "县、区",
                                             "区、县", "二级"}),
                         AnyOf(F::ContainsUpper, {"GENDER", "IDCARD", "COUNTY"})));
}

// "某市体育局" is the city's unit; a text that begins with "体育局" stays.
QString SpecialListUnit(const QString& unit)
{
    const QString office = QStringLiteral("体育局");
    // "某市体育局" becomes "某市". Since something stands before the word, the cut does not empty the
    // unit, which matters because an empty unit counts towards the end of the data.
    if (unit.indexOf(office) >= 1)
        return TDM::ReplaceInText(unit, office, QString());
    return unit;
}

// What stays the same for all rows of one import. It is copied into ReadRow, so it must be
// complete before that closure is made.
struct TSpecialListRun {
    int GameId = 0;
    bool WhiteList = false;
    int ListKind = 0;
    int AthleteType = 0;
    QString SportId;
    bool SendsAddon = false;
    QString Addon;
};

JsonValue SpecialListRequest(const LoginRecord& login, const TSpecialListRun& run, int row, const QString& name,
                             const QString& unit, const QString& remark, const QString& idcard)
{
    JsonValue q = JsonValue::object();
    q.add("rowno", QString::number(row));
    q.add("orgid", login.orgid);
    q.add("gameid", QString::number(run.GameId));
    q.add("listtype", run.WhiteList ? QStringLiteral("1") : QStringLiteral("0"));
    q.add("type", QString::number(run.ListKind));
    q.add("athletetype", QString::number(run.AthleteType));
    q.add("remark", remark);
    q.add("name", name);
    q.add("sportid", run.SportId);
    q.add("idcardno", idcard);
    q.add("unit", unit);
    // When no addon applies the field is left out altogether, not sent as an empty text.
    if (run.SendsAddon)
        q.add("addon", run.Addon);
    q.add("functionpass", login.functionpass);
    q.add("userid", login.userid);
    q.add("mstaffid", login.staffid);
    q.add("functitle", "newspeciallist");
    return q;
}

// Gives one outcome per row. The cells are read first, then errors, the end of the data, rows
// without a usable name and shortened numbers are ruled out in that order; what is left is sent
// with its row number.
TRowOutcome ReadSpecialListRow(TImportRow& row, const LoginRecord& login, const TSpecialListRun& run)
{
    const QString name = row.Text(slName);
    const QString unit = SpecialListUnit(row.Text(slUnit));
    const QString remark = row.Text(slRemark);
    const QString idcard = row.Text(slIdcard);
    if (row.Unreadable()) {
        return TRowOutcome::Of(TRowOutcome::TKind::ReadError);
    }
    // A row with only an identity number still names an athlete: the data
    // end only where all three are empty.
    if (name.isEmpty() && unit.isEmpty() && idcard.isEmpty()) {
        return TRowOutcome::Of(TRowOutcome::TKind::End);
    }
    // For an athlete list, a unit alone names nobody, so such a row is passed over without a text
    // and the reading goes on.
    if (run.ListKind < kUnitListKind && name.isEmpty() && idcard.isEmpty()) {
        return TRowOutcome::Of(TRowOutcome::TKind::PassOver);
    }
    // Because the end of the data was ruled out above, this row holds an identity number and
    // nothing that names a unit. It is reported to the user.
    if (run.ListKind == kUnitListKind && name.isEmpty() && unit.isEmpty()) {
        return TRowOutcome::Skipped(QStringLiteral("单位缺失，跳过处理"));
    }
    // The file has kept only 15 digits: listing it would list someone else.
    if (row.IsLongNumber(slIdcard)) {
        return TRowOutcome::Skipped(TRowOutcome::LostDigitsText());
    }
    return TRowOutcome::Sending(SpecialListRequest(login, run, row.Row(), name, unit, remark, idcard));
}

}  // namespace

// The landed argument order (status control third) holds: listKind is the
// request's "type", whiteList its "listtype".
int TDM::ImportGameSpecialLists(const QString& path, const QString& orgId, QLabel* progress, int listKind,
                                bool whiteList, int athleteType, const QString& sportId, int gameId)
{
    // Only the file's own name counts: a folder called "黑名单" says nothing
    // about the list inside it.
    const QString refusal = SpecialListNameRefusal(QFileInfo(path).fileName(), whiteList, listKind);
    // An empty text means the name is accepted. A refusal returns -1 before any query is made or
    // the workbook is handed to the frame.
    if (!refusal.isEmpty()) {
        DialogService::ShowMessage(refusal);
        return -1;
    }

    TSpecialListRun run;
    run.GameId = gameId;
    run.WhiteList = whiteList;
    run.ListKind = listKind;
    run.AthleteType = athleteType;
    run.SportId = sportId;
    // Both conditions are needed: the addon goes with an athlete list and an athleteType of
    // exactly -1.
    run.SendsAddon = athleteType == -1 && listKind < kUnitListKind;

    bool noGroupFromOne = false;
    bool noGroupUpToOne = false;
    QString game;
    // Without a sport, or if the game number gives no integer text, nothing is counted. Both flags
    // then stay false and SpecialListAddon falls through to its last condition.
    if (!sportId.isEmpty() && SqlIntegerText(QString::number(gameId), game)) {
        const QString groups = QStringLiteral("select count(*) as Counts from Info_Game_Sport_Groups a where a.OrgID=")
                               + TInterfaceFunc::QuotedSql(orgId) + QStringLiteral(" and a.GameID=") + game
                               + QStringLiteral(" and a.SportID=") + TInterfaceFunc::QuotedSql(sportId);
        // A failed count leaves its condition unset.
        const auto noGroups = [this](const QString& sql) {
            // No result, a result that is not an array and an empty array all give false, so only
            // a count that was really read as 0 sets a flag. The pointer is reduced to a bool at
            // once and not kept for the next query.
            const JsonValue* rows = QuerySql(QStringLiteral("Counts"), sql);
            return rows && rows->isArray() && !rows->empty() && ArrayInt(rows, 0, QStringLiteral("Counts")) == 0;
        };
        // Type 1 falls under both counts. Groups of type 0 only set noGroupFromOne, groups of type
        // 2 only set noGroupUpToOne, and groups of type 1 only set neither.
        noGroupFromOne = noGroups(groups + QStringLiteral(" and a.EntrySourceType>=1"));
        noGroupUpToOne = noGroups(groups + QStringLiteral(" and a.EntrySourceType<=1"));
    }
    if (run.SendsAddon)
        run.Addon = SpecialListAddon(noGroupFromOne, noGroupUpToOne);

    TImportRules rules;
    rules.Title = SpecialListTitle(whiteList, listKind);
    rules.TitleTest = SpecialListTitleTest();
    rules.Threshold = 1;
    rules.NumberTitles = false;
    rules.NoTitleMessage = QStringLiteral("未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、项目、身份证）等字样");
    rules.Columns = SpecialListColumnRules();
    rules.KindCount = slKindCount;
    // A unit list needs just the unit column. An athlete list needs the name and one of unit or
    // identity number: name with unit passes, unit with identity number does not.
    rules.MissingColumns = [listKind](const std::vector<int>& columns) {
        const auto found = [&columns](int kind) { return kind < int(columns.size()) && columns[kind] > 0; };
        if (listKind == kUnitListKind) {
            if (!found(slUnit))
                return QStringLiteral("缺少必要的数据列（单位），无法导入！");
        } else if (listKind < kUnitListKind && (!found(slName) || (!found(slUnit) && !found(slIdcard)))) {
            return QStringLiteral("缺少必要的数据列（姓名、单位、身份证号等），无法导入！");
        }
        return QString();
    };
    rules.ReadRow = [this, run](TImportRow& row) { return ReadSpecialListRow(row, Login, run); };
    rules.SkipOnReadError = false;
    rules.Method = QStringLiteral("Interface_Game_Para_Function");
    rules.Busy = true;
    rules.SuccessText = [](int row) { return QStringLiteral("正在导入第%1行").arg(row); };
    // The row number is put in before the error is appended, so a "%1" inside the error text is
    // not taken for a placeholder.
    rules.FailureText = [](int row, const QString& error) {
        return QStringLiteral("第%1行导入失败，").arg(row) + error;
    };
    // The row and the error are part of the question, so the user can see what failed before
    // deciding whether to stop.
    rules.QuestionText = [](int row, const QString& error) {
        return QStringLiteral("第%1行,\r").arg(row) + error
               + QStringLiteral("\r\r报名运动员黑白名单添加失败，是否终止导入进程？");
    };
    rules.SummaryCountsFailures = true;
    return RunWorkbookImport(path, rules, progress);
}
