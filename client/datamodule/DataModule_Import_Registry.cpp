// The registration office's imports: card numbers and national registration,
// one athlete per data row, run by the workbook import frame.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"

#include <QFileInfo>

namespace {

// Card numbers and national registration call this same method; the request's functype, "19" for
// the one and "9" for the other, tells them apart.
constexpr const char* kRegistryMethod = "Interface_Athlete_Flags_Function";

// The words are UTF-8 literals, hence fromUtf8: a Latin-1 conversion would garble the Chinese text
// and no heading would match. A negated term is a word the heading must not contain.
TTitleTerm RegistryTerm(TTitleForm form, const char* word, bool negated = false)
{
    return {form, QString::fromUtf8(word), negated};
}

// Every request of these imports ends alike.
void AddRegistryTail(JsonValue& q, const LoginRecord& login)
{
    q.add("functionpass", login.functionpass);
    q.add("userid", login.userid);
    q.add("mstaffid", login.staffid);
    q.add("importflag", "1");
}

// ---- Card numbers ----

enum CardColumn { ccName, ccUnit, ccSport, ccIdcard, ccEnrollid, ccAthleteid, ccCardno, ccKindCount };

TTitleTest CardTitleTest()
{
    using namespace ImportText;
    using F = TTitleForm;
    // Short words such as "姓名" and "单位" must fill the whole cell, because as mere parts they also
    // turn up in captions such as "参赛单位名单". The others may stand inside a longer heading, such as
    // "身份证号码".
    return Either(Either(AnyOf(F::Equals, {"姓名", "单位", "从训单位", "注册单位"}), AnyOf(F::EqualsUpper, {"NAME"})),
                  Either(AnyOf(F::Contains, {"项目", "身份证", "注册号", "管理", "代码", "代号", "卡号", "证号"}),
                         AnyOf(F::ContainsUpper, {"IDCARD"})));
}

std::vector<TColumnKindRule> CardColumnRules()
{
    using namespace ImportText;
    using F = TTitleForm;
    // Headings overlap: "身份证号" and "注册证号" also contain "证号", so they fit ccCardno as well as their
    // own kind. The broad card rule stands last, after the narrower ones; keep that order when
    // adding words.
    return {
        {ccName, Either(AnyOf(F::Equals, {"姓名"}), AnyOf(F::EqualsUpper, {"NAME"}))},
        {ccUnit, Either(AnyOf(F::Equals, {"单位", "注册单位", "注册机构", "代表单位"}), AnyOf(F::EqualsUpper, {"UNIT"}))},
        {ccSport, Either(AnyOf(F::Contains, {"项目"}), AnyOf(F::ContainsUpper, {"SPORT"}))},
        {ccIdcard, Either(AnyOf(F::Contains, {"身份证"}), AnyOf(F::ContainsUpper, {"IDCARD"}))},
        {ccEnrollid, Either(AnyOf(F::Contains, {"注册号", "注册证号"}), AnyOf(F::ContainsUpper, {"ENROLLID"}))},
        {ccAthleteid, AnyOf(F::Contains, {"管理", "代码", "代号"})},
        {ccCardno, AnyOf(F::Contains, {"卡号", "证号"})},
    };
}

// "某市体育局" is the city's unit; a text that begins with "体育局" stays.
QString CardUnit(const QString& unit)
{
    const QString office = QStringLiteral("体育局");
    // indexOf gives -1 when the word is absent and 0 when it leads the text, so one comparison
    // leaves both cases alone. At least one character stands before the word when it is cut out.
    if (unit.indexOf(office) >= 1)
        return TDM::ReplaceInText(unit, office, QString());
    return unit;
}

// Turns a data row into one outcome: a read error, the end of the data, a row passed over, a skip
// with a text, or a request to send. The order of the checks matters, since the later ones rely on
// the earlier ones.
TRowOutcome ReadCardRow(TImportRow& row, const LoginRecord& login, const QString& orgId, const QString& schoolId)
{
    const QString name = row.Text(ccName);
    const QString unit = CardUnit(row.Text(ccUnit));
    const QString athleteid = row.Text(ccAthleteid);
    const QString sport = row.Text(ccSport);
    const QString idcard = row.Text(ccIdcard);
    const QString enrollid = row.Text(ccEnrollid);
    const QString cardno = row.Text(ccCardno);
    // Asked before the tests for empty texts, so that a cell that could not be read does not pass
    // for an empty one and end the data early.
    if (row.Unreadable()) {
        return TRowOutcome::Of(TRowOutcome::TKind::ReadError);
    }
    // Unit, sport and identity number do not count here: a row holding only those also ends the
    // data.
    if (name.isEmpty() && athleteid.isEmpty() && enrollid.isEmpty() && cardno.isEmpty()) {
        return TRowOutcome::Of(TRowOutcome::TKind::End);
    }
    // A name and at least one number are needed. A name with only a card number goes on; a number
    // without a name is passed over, with no text given.
    if (name.isEmpty() || (athleteid.isEmpty() && enrollid.isEmpty() && cardno.isEmpty())) {
        return TRowOutcome::Of(TRowOutcome::TKind::PassOver);
    }
    // A spreadsheet keeps 15 significant digits of a number, so an 18-digit identity number stored
    // as a number has lost its last three. The row is skipped with a text rather than sent with a
    // wrong number.
    if (row.IsLongNumber(ccIdcard)) {
        return TRowOutcome::Skipped(TRowOutcome::LostDigitsText());
    }
    JsonValue q = JsonValue::object();
    q.add("functype", "19");
    q.add("orgid", orgId);
    q.add("athleteid", athleteid);
    q.add("idcard", idcard);
    q.add("enrollid", enrollid);
    q.add("cardno", cardno);
    q.add("schoolid", schoolId);
    q.add("athletename", name);
    q.add("unit", unit);
    q.add("sport", sport);
    AddRegistryTail(q, login);
    return TRowOutcome::Sending(std::move(q));
}

// ---- National registration ----

enum NationalColumn { ncName, ncSport, ncIdcard, ncFlagvalue, ncStart, ncEnd, ncKindCount };

// The school group's lists carry "公开" or "学校" in the file's own name; a
// folder's words choose nothing.
int NationalAthleteType(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // The whole "or" is the condition: "学校名单.xlsx" gives 16, "全国注册.xlsx" gives -2.
    return name.contains(QStringLiteral("公开")) || name.contains(QStringLiteral("学校")) ? 16 : -2;
}

// The title tests of the national registration number, the agreement's two
// dates and the registration type.
TTitleTest NationalNumberTest()
{
    // Both terms sit in one group, so both words must be present: "全国注册号" fits, a plain "注册号" does
    // not.
    return {{RegistryTerm(TTitleForm::Contains, "注册号"), RegistryTerm(TTitleForm::Contains, "全国")}};
}

TTitleTest NationalStartTest()
{
    using F = TTitleForm;
    // The negated term keeps out a heading such as "双重协议起始日期", which holds the other two words as
    // well.
    return {{RegistryTerm(F::Contains, "协议"), RegistryTerm(F::Contains, "起始"), RegistryTerm(F::Contains, "双重", true)}};
}

TTitleTest NationalEndTest()
{
    using namespace ImportText;
    using F = TTitleForm;
    return With(With(AnyOf(F::Contains, {"结束", "截止"}), RegistryTerm(F::Contains, "协议")),
                RegistryTerm(F::Contains, "双重", true));
}

TTitleTest NationalTypeTest()
{
    return {{RegistryTerm(TTitleForm::Contains, "注册"), RegistryTerm(TTitleForm::Contains, "类型")}};
}

TTitleTest NationalTitleTest()
{
    using namespace ImportText;
    using F = TTitleForm;
    // The tests of the number, the dates and the type are shared with NationalColumnRules, so
    // changing one of them changes both how the title row is found and how its columns are
    // assigned.
    TTitleTest test = Either(AnyOf(F::Equals, {"姓名"}), AnyOf(F::EqualsUpper, {"NAME"}));
    test = Either(test, AnyOf(F::Contains, {"项目", "身份证"}));
    test = Either(test, AnyOf(F::ContainsUpper, {"IDCARD"}));
    test = Either(test, NationalNumberTest());
    test = Either(test, NationalStartTest());
    test = Either(test, NationalEndTest());
    return Either(test, NationalTypeTest());
}

// The number and the type fill one kind: the frame keeps the rightmost.
std::vector<TColumnKindRule> NationalColumnRules()
{
    using namespace ImportText;
    using F = TTitleForm;
    return {
        {ncName, Either(AnyOf(F::Equals, {"姓名"}), AnyOf(F::EqualsUpper, {"NAME"}))},
        {ncSport, Either(AnyOf(F::Contains, {"项目"}), AnyOf(F::ContainsUpper, {"SPORT"}))},
        {ncIdcard, Either(AnyOf(F::Contains, {"身份证"}), AnyOf(F::ContainsUpper, {"IDCARD"}))},
        {ncFlagvalue, NationalNumberTest()},
        {ncStart, NationalStartTest()},
        {ncEnd, NationalEndTest()},
        {ncFlagvalue, NationalTypeTest()},
    };
}

TRowOutcome ReadNationalRow(TImportRow& row, const LoginRecord& login, const QString& orgId, int athleteType)
{
    const QString name = row.Text(ncName);
    const QString idcard = row.Text(ncIdcard);
    const QString start = row.Text(ncStart);
    const QString end = row.Text(ncEnd);
    const QString sport = row.Text(ncSport);
    const QString flagvalue = row.Text(ncFlagvalue);
    if (row.Unreadable()) {
        return TRowOutcome::Of(TRowOutcome::TKind::ReadError);
    }
    if (idcard.isEmpty() && start.isEmpty() && end.isEmpty() && name.isEmpty()) {
        return TRowOutcome::Of(TRowOutcome::TKind::End);
    }
    // The identity number and at least one date are required. A row with only a start date is sent
    // with an empty endtime, and the name may be empty too.
    if (idcard.isEmpty() || (start.isEmpty() && end.isEmpty())) {
        return TRowOutcome::Of(TRowOutcome::TKind::PassOver);
    }
    if (row.IsLongNumber(ncIdcard)) {
        return TRowOutcome::Skipped(TRowOutcome::LostDigitsText());
    }
    JsonValue q = JsonValue::object();
    q.add("functype", "9");
    q.add("athletetype", QString::number(athleteType));
    q.add("orgid", orgId);
    q.add("athleteid", "");
    q.add("idcardno", idcard);
    q.add("flagvalue", flagvalue);
    q.add("starttime", start);
    q.add("endtime", end);
    q.add("athletename", name);
    q.add("sport", sport);
    q.add("remark", "【Excel导入】");
    AddRegistryTail(q, login);
    return TRowOutcome::Sending(std::move(q));
}

bool RegistryHasColumn(const std::vector<int>& columns, int kind)
{
    // columns is indexed by kind and holds a column number, zero or less meaning not found. The
    // size is tested first, so a vector shorter than the enum is not read past its end.
    return kind < int(columns.size()) && columns[std::size_t(kind)] > 0;
}

}  // namespace

// The landed argument order (status control third) holds.
int TDM::ImportCardNumbers(const QString& path, const QString& orgId, QLabel* progress, const QString& schoolId)
{
    TImportRules rules;
    rules.Title = QStringLiteral("制证卡号清单");
    rules.TitleTest = CardTitleTest();
    rules.Threshold = 1;
    rules.NumberTitles = false;
    rules.NoTitleMessage = QStringLiteral("未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、单位、项目等）等字样");
    rules.Columns = CardColumnRules();
    rules.KindCount = ccKindCount;
    // An empty text means the columns suffice. One of the three identifying columns is enough;
    // names and card numbers alone are refused.
    rules.MissingColumns = [](const std::vector<int>& columns) {
        if (RegistryHasColumn(columns, ccAthleteid) || RegistryHasColumn(columns, ccIdcard)
            || RegistryHasColumn(columns, ccEnrollid))
            return QString();
        return QStringLiteral("缺少必要的数据列（管理号、身份证号、注册号必须有一项），无法导入！");
    };
    // orgId and schoolId are copied, but Login is reached through this and read afresh for each
    // row.
    rules.ReadRow = [this, orgId, schoolId](TImportRow& row) { return ReadCardRow(row, Login, orgId, schoolId); };
    rules.SkipOnReadError = false;
    rules.Method = QString::fromLatin1(kRegistryMethod);
    rules.Busy = true;
    rules.Question = QStringLiteral("\r\r运动员注册卡号导入失败，是否终止导入进程？");
    rules.SummaryCountsFailures = true;
    return RunWorkbookImport(path, rules, progress);
}

int TDM::ImportNationalRegistration(const QString& path, const QString& orgId, QLabel* progress)
{
    // Worked out once and copied into ReadRow, so the list's title and its requests agree on the
    // group.
    const int athleteType = NationalAthleteType(path);

    TImportRules rules;
    rules.Title = athleteType == 16 ? QStringLiteral("全国注册名单（学校组）") : QStringLiteral("全国注册名单");
    rules.TitleTest = NationalTitleTest();
    rules.Threshold = 1;
    rules.NumberTitles = false;
    rules.NoTitleMessage = QStringLiteral(
        "未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、项目、身份证号、协议起始日期、协议结束日期）等字样");
    rules.Columns = NationalColumnRules();
    rules.KindCount = ncKindCount;
    rules.MissingColumns = [](const std::vector<int>& columns) {
        // Stricter than the check on the rows: all four headings must exist, though a single row
        // may leave its name or one date empty.
        for (int kind : {ncName, ncIdcard, ncStart, ncEnd})
            if (!RegistryHasColumn(columns, kind))
                return QStringLiteral("缺少必要的数据列（姓名、身份证号、协议起始日期、协议结束日期），无法导入！");
        return QString();
    };
    rules.ReadRow = [this, orgId, athleteType](TImportRow& row) {
        return ReadNationalRow(row, Login, orgId, athleteType);
    };
    rules.SkipOnReadError = false;
    rules.Method = QString::fromLatin1(kRegistryMethod);
    rules.Busy = true;
    rules.Question = QStringLiteral("\r\r运动员全国注册信息导入失败，是否终止导入进程？");
    rules.SummaryCountsFailures = true;
    return RunWorkbookImport(path, rules, progress);
}
