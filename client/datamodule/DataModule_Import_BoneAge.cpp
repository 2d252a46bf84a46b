// The bone-age and competition-age import: one athlete per data row, found
// by name and identity number, with a bone-age result or (by identity card)
// the birth year as its value, run by the workbook import frame.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "IdCardBirthYear.h"

#include <QFileInfo>

namespace {

// workmode as the server knows it.
enum TBoneAgeMode { bmResults = 0, bmByIdCard = 1, bmChange = 2 };

// The mode comes from the file's own name: a folder called "骨龄变更" must
// not turn a list of results into changes.
TBoneAgeMode BoneAgeModeOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const auto has = [&name](const char* word) { return name.contains(QString::fromUtf8(word)); };
    const bool ageWord = has("参赛年龄") || has("骨龄");
    if ((has("根据身份证") || has("按身份证")) && (has("设置") || has("修改") || has("更新")) && ageWord)
        return bmByIdCard;
    if (has("变更") && ageWord)
        return bmChange;
    return bmResults;
}

QString BoneAgeModeTitle(TBoneAgeMode mode)
{
    switch (mode) {
    case bmByIdCard: return QStringLiteral("骨龄检测结果名单（按身份证号设置参赛年龄）");
    case bmChange: return QStringLiteral("骨龄检测结果名单（变更参赛年龄）");
    case bmResults: break;
    }
    return QStringLiteral("骨龄检测结果名单");
}

// The column kinds, in the order their title tests are tried.
enum BoneAgeColumn { bcName, bcIdcard, bcResult, bcRemark, bcKindCount };

TTitleTest BoneAgeNameTest()
{
    using namespace ImportText;
    return Either(AnyOf(TTitleForm::Equals, {"姓名"}), AnyOf(TTitleForm::EqualsUpper, {"NAME"}));
}

TTitleTest BoneAgeIdcardTest()
{
    using namespace ImportText;
    return Either(AnyOf(TTitleForm::Contains, {"身份证"}), AnyOf(TTitleForm::ContainsUpper, {"IDCARD"}));
}

// "年龄" alone is no result title: it takes "参赛" with it.
TTitleTest BoneAgeResultTest()
{
    using namespace ImportText;
    return Either(AnyOf(TTitleForm::Contains, {"结果", "骨龄"}),
                  With(AnyOf(TTitleForm::Contains, {"参赛"}), {TTitleForm::Contains, QStringLiteral("年龄"), false}));
}

// "U12组" is sent as "U12" and "2010年" as "2010"; an original or a raised
// group ("原U12组", "升U14组") keeps its "组".
QString BoneAgeValue(const QString& cell)
{
    QString value = cell;
    const QString group = QStringLiteral("组");
    if (value.contains(group) && !value.contains(QStringLiteral("原")) && !value.contains(QStringLiteral("升")))
        value = TDM::ReplaceInText(value, group, QString());
    const QString year = QStringLiteral("年");
    if (value.contains(year))
        value = TDM::ReplaceInText(value, year, QString());
    return value;
}

TRowOutcome ReadBoneAgeRow(TImportRow& row, TBoneAgeMode mode, const QString& orgId, const LoginRecord& login)
{
    const QString name = row.Text(bcName);
    const QString idcard = row.Text(bcIdcard);
    // By identity card the result column, when there is one, is not read.
    const QString result = mode == bmByIdCard ? QString() : row.Text(bcResult);
    const QString remark = row.Text(bcRemark);
    if (row.Unreadable()) {
        return TRowOutcome::Of(TRowOutcome::TKind::ReadError);
    }
    const QString value = mode == bmByIdCard ? IdCardBirthYear(idcard) : BoneAgeValue(result);
    if (idcard.isEmpty() && value.isEmpty()) {
        return TRowOutcome::Of(TRowOutcome::TKind::End);
    }
    if (idcard.isEmpty())
        return TRowOutcome::Skipped(QStringLiteral("身份证号缺失，跳过处理"));
    // The file has kept only 15 digits of a number: the athlete would not
    // be found, or a wrong one would.
    if (row.IsLongNumber(bcIdcard))
        return TRowOutcome::Skipped(TRowOutcome::LostDigitsText());
    if (value.isEmpty()) {
        if (mode != bmByIdCard)
            return TRowOutcome::Skipped(QStringLiteral("结果数据缺失，跳过处理"));
        if (idcard.size() != 18 && idcard.size() != 15)
            return TRowOutcome::Skipped(QStringLiteral("身份证号位数不符，跳过处理"));
        return TRowOutcome::Skipped(QStringLiteral("身份证号中的出生年份无效，跳过处理"));
    }

    JsonValue q = JsonValue::object();
    q.add("functype", "1");
    q.add("athletetype", "-2");
    q.add("orgid", orgId);
    q.add("userid", login.userid);
    q.add("mstaffid", login.staffid);
    q.add("athleteid", "");
    q.add("idcardno", idcard);
    q.add("flagvalue", value);
    q.add("athletename", name);
    q.add("workmode", QString::number(int(mode)));
    q.add("remark", remark + QStringLiteral("【Excel导入】"));
    q.add("functionpass", login.functionpass);
    q.add("functitle", "boneage");
    return TRowOutcome::Sending(std::move(q));
}

}  // namespace

// The landed argument order holds: the pages' unused text argument is gone.
int TDM::ImportBoneAge(const QString& path, const QString& orgId, QLabel* progress)
{
    const TBoneAgeMode mode = BoneAgeModeOf(path);

    TImportRules rules;
    rules.Title = BoneAgeModeTitle(mode);
    rules.TitleTest = ImportText::Either(ImportText::Either(BoneAgeNameTest(), BoneAgeIdcardTest()), BoneAgeResultTest());
    rules.Threshold = 2;
    rules.NumberTitles = true;
    rules.NoTitleMessage = QStringLiteral("未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、身份证号、结果）等字样");
    rules.Columns = {
        {bcName, BoneAgeNameTest()},
        {bcIdcard, BoneAgeIdcardTest()},
        {bcResult, BoneAgeResultTest()},
        {bcRemark, ImportText::AnyOf(TTitleForm::Contains, {"备注"})},
    };
    rules.KindCount = bcKindCount;
    // A change takes its value from the result column too: without it every
    // row would be passed by.
    rules.MissingColumns = [mode](const std::vector<int>& columns) {
        const auto found = [&columns](int kind) { return kind < int(columns.size()) && columns[kind] > 0; };
        if (!found(bcName) || !found(bcIdcard) || (mode != bmByIdCard && !found(bcResult)))
            return QStringLiteral("缺少必要的数据列（姓名、身份证号、骨龄结果），无法导入！");
        return QString();
    };
    // The frame has refreshed the function pass before the rows are read.
    rules.ReadRow = [this, mode, orgId](TImportRow& row) { return ReadBoneAgeRow(row, mode, orgId, Login); };
    rules.SkipOnReadError = false;
    rules.Method = QStringLiteral("Interface_Athlete_Flags_Function");
    rules.Busy = false;
    rules.Question = QStringLiteral("\r\r运动员骨龄结果信息导入失败，是否终止导入进程？");
    rules.SummaryCountsFailures = true;
    return RunWorkbookImport(path, rules, progress);
}
