// The athlete registration import: registration, training-camp entry and
// withdrawal lists, one athlete per data row, run by the workbook import
// frame.
#include "DataModule.h"

#include "DataModule_Import_Frame.h"
#include "DataModule_MediaRequests.h"

#include <QFileInfo>

namespace {

enum class TRegistrationMode { Registration, CampEntry, Withdrawal };

// The mode comes from the file's own name: a folder called "退役" must not
// turn a registration list into withdrawals.
TRegistrationMode RegistrationModeOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const bool camp = name.contains(QStringLiteral("集训"));
    if (camp && name.contains(QStringLiteral("新")))
        return TRegistrationMode::CampEntry;
    if (camp)
        return TRegistrationMode::Registration;
    if (name.contains(QStringLiteral("退训")) || name.contains(QStringLiteral("退役")))
        return TRegistrationMode::Withdrawal;
    return TRegistrationMode::Registration;
}

QString RegistrationModeTitle(TRegistrationMode mode)
{
    switch (mode) {
    case TRegistrationMode::CampEntry: return QStringLiteral("运动员集训名单（新增集训）");
    case TRegistrationMode::Withdrawal: return QStringLiteral("运动员退训退役名单");
    case TRegistrationMode::Registration: break;
    }
    return QStringLiteral("运动员注册名单");
}

// The column kinds, in the order their title tests are tried.
enum RegistrationColumn {
    rcName, rcUnit, rcGender, rcBirth, rcSport, rcIdcard, rcEnrollid, rcAdress, rcSchool, rcSendingCoach,
    rcSchoolreg, rcCoach, rcTrainingtime, rcSchooltime, rcSchoolgrade, rcPolicestation, rcHouseholdno,
    rcNative, rcNation, rcSchoolenrollid, rcTrainingstart, rcTrainingend, rcFromcounty, rcQuality,
    rcParentname, rcParentunit, rcParenttele, rcFamilyaddress, rcAgreementunit, rcDoubleunit,
    rcAgreementratio, rcUnit2, rcNonlocalflag, rcResult, rcPartner, rcRemark, rcKindCount
};

TTitleTerm RegTitleWithout(TTitleForm form, const char* word)
{
    return {form, QString::fromUtf8(word), true};
}

TTitleTerm RegTitleHaving(TTitleForm form, const char* word)
{
    return {form, QString::fromUtf8(word), false};
}

std::vector<TColumnKindRule> RegistrationColumnRules()
{
    using namespace ImportText;
    using F = TTitleForm;
    return {
        {rcName, Either(AnyOf(F::Equals, {"姓名"}), AnyOf(F::EqualsUpper, {"NAME"}))},
        {rcUnit, Either(AnyOf(F::Equals, {"单位", "注册单位", "注册机构", "代表单位"}), AnyOf(F::EqualsUpper, {"UNIT"}))},
        {rcGender, Either(AnyOf(F::Contains, {"性别"}), AnyOf(F::ContainsUpper, {"GENDER"}))},
        {rcBirth, Either(Either(AnyOf(F::Contains, {"生日"}),
                                With(AnyOf(F::Contains, {"日期", "年月", "年份"}), RegTitleHaving(F::Contains, "出生"))),
                         AnyOf(F::ContainsUpper, {"BIRTH"}))},
        // A result title ("项目成绩") is the result column, not the sport.
        {rcSport, With(Either(AnyOf(F::Contains, {"项目"}), AnyOf(F::ContainsUpper, {"SPORT"})),
                       RegTitleWithout(F::Contains, "成绩"))},
        // An address on the identity card is no identity number.
        {rcIdcard, With(With(Either(AnyOf(F::Contains, {"身份证"}), AnyOf(F::ContainsUpper, {"IDCARD"})),
                             RegTitleWithout(F::Contains, "地址")),
                        RegTitleWithout(F::Contains, "住址"))},
        {rcEnrollid, Either(AnyOf(F::Contains, {"注册号", "注册证号"}),
                            With(AnyOf(F::ContainsUpper, {"ENROLLID"}), RegTitleWithout(F::ContainsUpper, "SCHOOLENROLLID")))},
        {rcAdress, Either(AnyOf(F::Contains, {"出生地"}),
                          With(AnyOf(F::ContainsUpper, {"LOCAL"}), RegTitleWithout(F::ContainsUpper, "NONLOCAL")))},
        {rcSchool, AnyOf(F::Equals, {"选送学校", "输送学校"})},
        {rcSendingCoach, AnyOf(F::Equals, {"选送教练", "输送教练"})},
        {rcSchoolreg, AnyOf(F::Equals, {"就读学校", "训练单位", "从训单位", "学校", "体校"})},
        {rcCoach, AnyOf(F::Equals, {"教练", "带训教练"})},
        {rcTrainingtime, AnyOf(F::Equals, {"从训时间", "从训"})},
        {rcSchooltime, AnyOf(F::Equals, {"入校时间"})},
        {rcSchoolgrade, AnyOf(F::Contains, {"年级"})},
        {rcPolicestation, AnyOf(F::Contains, {"派出所", "发证机关"})},
        {rcHouseholdno, AnyOf(F::Contains, {"户口本"})},
        {rcNative, AnyOf(F::Equals, {"籍贯"})},
        {rcNation, AnyOf(F::Contains, {"民族"})},
        {rcSchoolenrollid, Either(AnyOf(F::Equals, {"学籍档案号", "学籍号"}), AnyOf(F::ContainsUpper, {"SCHOOLENROLLID"}))},
        {rcTrainingstart, AnyOf(F::Contains, {"集训开始", "集训起始"})},
        {rcTrainingend, AnyOf(F::Contains, {"集训截止", "集训结束"})},
        {rcFromcounty, AnyOf(F::Equals, {"选送地区", "选送乡镇", "输送单位", "输出单位"})},
        {rcQuality, AnyOf(F::Contains, {"类别", "分类", "阶段"})},
        {rcParentname, AnyOf(F::Equals, {"家长姓名", "监护人"})},
        {rcParentunit, AnyOf(F::Equals, {"家长单位", "监护人单位"})},
        {rcParenttele, AnyOf(F::Equals, {"家长电话", "家长手机", "监护人电话", "监护人手机", "联系电话", "联系方式"})},
        {rcFamilyaddress, AnyOf(F::Equals, {"家庭住址"})},
        // "AgreementRatio" is the ratio, not the agreement unit.
        {rcAgreementunit, Either(AnyOf(F::Contains, {"联合", "协议"}),
                                 With(AnyOf(F::ContainsUpper, {"AGREE"}), RegTitleWithout(F::ContainsUpper, "RATIO")))},
        {rcDoubleunit, Either(AnyOf(F::Equals, {"双计"}), AnyOf(F::ContainsUpper, {"DOUBLE"}))},
        {rcAgreementratio, Either(AnyOf(F::Contains, {"比列"}), AnyOf(F::ContainsUpper, {"RATIO"}))},
        {rcUnit2, Either(AnyOf(F::Contains, {"县区", "区县", "县、区", "区、县", "二级"}), AnyOf(F::ContainsUpper, {"COUNTY"}))},
        {rcNonlocalflag, Either(Either(AnyOf(F::Contains, {"外地", "省外", "属性"}),
                                       With(AnyOf(F::Contains, {"新"}), RegTitleHaving(F::Contains, "人"))),
                                AnyOf(F::ContainsUpper, {"NONLOCAL"}))},
        {rcResult, Either(AnyOf(F::Contains, {"成绩"}), AnyOf(F::ContainsUpper, {"RESULT"}))},
        {rcPartner, Either(AnyOf(F::Contains, {"配对", "标识", "替补"}), AnyOf(F::ContainsUpper, {"PARTNER"}))},
        {rcRemark, Either(AnyOf(F::Equals, {"说明", "备注"}), AnyOf(F::ContainsUpper, {"REMARK"}))},
    };
}

TTitleTest RegistrationTitleTest()
{
    using namespace ImportText;
    using F = TTitleForm;
    return Either(Either(AnyOf(F::Equals, {"姓名", "单位", "从训单位", "注册单位"}), AnyOf(F::EqualsUpper, {"NAME"})),
                  Either(AnyOf(F::Contains, {"项目", "性别", "生日", "出生日期", "出生年月", "出生地", "身份证", "注册号",
                                             "注册证号", "学校", "教练", "家长", "户口", "年级", "联合", "协议", "双计",
                                             "县区", "区县", "县、区", "区、县", "二级"}),
                         AnyOf(F::ContainsUpper, {"GENDER", "BIRTH", "IDCARD", "AGREE", "DOUBLE", "COUNTY"})));
}

// The values of one data row, all texts, each named by the request key it feeds.
struct RegistrationRowRecord {
    QString name, unit, unit2, agreementunit, agreementratio, doubleunit, sport, idcard, gender, birth, enrollid,
        schoolenrollid, adress, school, schoolreg, coach, trainingtime, schooltime, schoolgrade, policestation,
        householdno, native, parentname, parentunit, parenttele, familyaddress, fromcounty, quality, trainingstart,
        trainingend, nation, nonlocalflag, result, partner, remark, rankno;
};

// "某市体育局" is the city's unit; a text that begins with "体育局" stays.
QString RegistrationUnit(const QString& unit)
{
    const QString office = QStringLiteral("体育局");
    if (unit.indexOf(office) >= 1)
        return TDM::ReplaceInText(unit, office, QString());
    return unit;
}

// Only a text that says which gives a gender; anything else stays empty.
QString RegistrationGender(const QString& text)
{
    const QString upper = text.toUpper();
    if (text.contains(QStringLiteral("男")) || upper == QLatin1String("M") || upper == QLatin1String("MALE"))
        return QStringLiteral("男");
    if (text.contains(QStringLiteral("女")) || upper == QLatin1String("F") || upper == QLatin1String("FEMALE"))
        return QStringLiteral("女");
    return {};
}

JsonValue RegistrationRequest(const LoginRecord& login, TRegistrationMode mode, int athleteType,
                              const RegistrationRowRecord& r)
{
    JsonValue q = sessionHeadWithPass(login);
    q.add("functype", "11");
    q.add("sourcemode", "EXCEL");
    q.add("type", QString::number(athleteType));
    q.add("unit", r.unit);
    q.add("sport", r.sport);
    q.add("unit2", r.unit2);
    q.add("name", r.name);
    q.add("idcard", r.idcard);
    if (r.idcard.isEmpty()) {
        q.add("birth", r.birth);
        q.add("gender", r.gender);
    }
    q.add("adress", r.adress);
    if (athleteType == 12) {
        q.add("school", r.school);
        q.add("schoolreg", r.schoolreg);
    } else {
        q.add("school", r.schoolreg);
    }
    q.add("schoolenrollid", r.schoolenrollid);
    q.add("schooltime", r.schooltime);
    q.add("trainingtime", r.trainingtime);
    q.add("coach", r.coach);
    q.add("schoolgrade", r.schoolgrade);
    q.add("policestation", r.policestation);
    q.add("native", r.native);
    q.add("householdno", r.householdno);
    q.add("familyaddress", r.familyaddress);
    q.add("parentname", r.parentname);
    q.add("parentunit", r.parentunit);
    q.add("parenttele", r.parenttele);
    q.add("fromcounty", r.fromcounty);
    q.add("quality", r.quality);
    q.add("trainingstart", r.trainingstart);
    q.add("trainingend", r.trainingend);
    q.add("remark", r.remark);
    q.add("nation", r.nation);
    q.add("doubleunit", r.doubleunit);
    q.add("agreementunit", r.agreementunit);
    q.add("agreementratio", r.agreementratio);
    q.add("enrollid", r.enrollid);
    q.add("nonlocalflag", r.nonlocalflag);
    q.add("result", r.result);
    q.add("rankno", r.rankno);
    q.add("partner", r.partner);
    if (mode == TRegistrationMode::CampEntry && login.orgfunctype == 6)
        q.add("athleteflag", "1");
    q.add("functitle", "athletereg");
    return q;
}

JsonValue WithdrawalRequest(const LoginRecord& login, const RegistrationRowRecord& r)
{
    JsonValue q = sessionHeadWithPass(login);
    q.add("functype", "10");
    q.add("name", r.name);
    q.add("idcard", r.idcard);
    q.add("sport", r.sport);
    q.add("unit", r.unit);
    q.add("remark", r.remark);
    if (login.orgfunctype == 6 && !login.schoolid.isEmpty())
        q.add("schoolid", login.schoolid);
    q.add("athleteflag", "9");
    return q;
}

TRowOutcome ReadRegistrationRow(TImportRow& row, const LoginRecord& login, TRegistrationMode mode, int athleteType)
{
    RegistrationRowRecord r;
    r.name = row.Text(rcName);
    r.unit = RegistrationUnit(row.Text(rcUnit));
    r.unit2 = row.Text(rcUnit2);
    r.agreementunit = row.Text(rcAgreementunit);
    r.agreementratio = row.Text(rcAgreementratio);
    r.doubleunit = row.Text(rcDoubleunit);
    r.sport = row.Text(rcSport);
    r.idcard = row.Text(rcIdcard);
    if (row.Unreadable()) {
        return TRowOutcome::Of(TRowOutcome::TKind::ReadError);
    }
    if (r.name.isEmpty() && r.sport.isEmpty() && r.idcard.isEmpty()) {
        return TRowOutcome::Of(TRowOutcome::TKind::End);
    }
    if (r.name.isEmpty() && r.idcard.isEmpty()) {
        return TRowOutcome::Of(TRowOutcome::TKind::PassOver);
    }
    if (row.HasColumn(rcGender))
        r.gender = RegistrationGender(row.Text(rcGender));
    r.birth = row.Text(rcBirth);
    r.enrollid = row.Text(rcEnrollid);
    r.schoolenrollid = row.Text(rcSchoolenrollid);
    r.adress = row.Text(rcAdress);
    r.school = row.Text(rcSchool);
    r.schoolreg = row.Text(rcSchoolreg);
    r.coach = row.Text(rcCoach);
    r.trainingtime = row.Text(rcTrainingtime);
    r.schooltime = row.Text(rcSchooltime);
    r.schoolgrade = row.Text(rcSchoolgrade);
    r.policestation = row.Text(rcPolicestation);
    r.householdno = row.Text(rcHouseholdno);
    r.native = row.Text(rcNative);
    r.parentname = row.Text(rcParentname);
    r.parentunit = row.Text(rcParentunit);
    r.parenttele = row.Text(rcParenttele);
    r.familyaddress = row.Text(rcFamilyaddress);
    r.fromcounty = row.Text(rcFromcounty);
    r.quality = row.Text(rcQuality);
    r.trainingstart = row.Text(rcTrainingstart);
    r.trainingend = row.Text(rcTrainingend);
    r.nation = row.Text(rcNation);
    r.nonlocalflag = row.Text(rcNonlocalflag);
    r.result = row.Text(rcResult);
    r.partner = row.Text(rcPartner);
    r.remark = row.Text(rcRemark);
    if (row.Unreadable()) {
        return TRowOutcome::Of(TRowOutcome::TKind::ReadError);
    }
    // The file has kept only 15 digits of a number: sending it would
    // register a wrong identity number.
    if (row.IsLongNumber(rcIdcard)) {
        return TRowOutcome::Skipped(TRowOutcome::LostDigitsText());
    }
    return TRowOutcome::Sending(mode == TRegistrationMode::Withdrawal ? WithdrawalRequest(login, r)
                                                                      : RegistrationRequest(login, mode, athleteType, r));
}

}  // namespace

// The landed argument order (status control third) holds; orgId and schoolId
// are given by the pages but the requests take the session's.
int TDM::ImportAthleteRegistration(const QString& path, const QString& /*orgId*/, QLabel* progress,
                                   const QString& /*schoolId*/, int athleteType)
{
    const TRegistrationMode mode = RegistrationModeOf(path);

    TImportRules rules;
    rules.Title = RegistrationModeTitle(mode);
    rules.TitleTest = RegistrationTitleTest();
    rules.Threshold = 1;
    rules.NumberTitles = false;
    rules.NoTitleMessage = QStringLiteral("未匹配到标题行，无法导入！\r标题行第1列必须包含（姓名、单位、项目等）等字样");
    rules.Columns = RegistrationColumnRules();
    rules.KindCount = rcKindCount;
    rules.MissingColumns = [athleteType](const std::vector<int>& columns) {
        const auto found = [&columns](int kind) { return kind < int(columns.size()) && columns[kind] > 0; };
        if (athleteType == 12) {
            if (!found(rcName) || !found(rcSport))
                return QStringLiteral("缺少必要的数据列（姓名、项目等），无法导入！");
        } else if (!found(rcName) || !found(rcUnit) || !found(rcSport)) {
            return QStringLiteral("缺少必要的数据列（姓名、单位、项目等），无法导入！");
        }
        return QString();
    };
    rules.AfterConfirm = [this] { RefreshFunctionPass(); };
    rules.ReadRow = [this, mode, athleteType](TImportRow& row) {
        return ReadRegistrationRow(row, Login, mode, athleteType);
    };
    rules.SkipOnReadError = false;
    rules.Method = mode == TRegistrationMode::Withdrawal ? QStringLiteral("Interface_Athlete_Flags_Function")
                                                         : QStringLiteral("Interface_Athlete_Info_Function");
    rules.Busy = false;
    rules.SuccessText = [](int row) { return QStringLiteral("第%1行导入成功").arg(row); };
    rules.FailureText = [](int row, const QString& error) {
        return QStringLiteral("第%1行导入失败，").arg(row) + error;
    };
    rules.Question = QStringLiteral("\r\r运动员信息添加失败，是否终止导入进程？");
    rules.SummaryCountsFailures = true;
    return RunWorkbookImport(path, rules, progress);
}
