// Registration status texts, the group count of a sport and the identity-check
// reports of the result page.
#include "DataModule.h"

namespace {

QString StatusOfOwnType(int status, const QString& waiting)
{
    switch (status) {
    case 0: return QStringLiteral("未申报");
    case 2: return waiting;
    case 3: return QStringLiteral("需修改");
    case 4: return QStringLiteral("可参赛");
    default: return QStringLiteral("未知状态");
    }
}

QString StatusOfRegistration(int kind, int status)
{
    static const char* const byStatus[3][5] = {
        {"注册未申报", "注册被冻结", "注册待审核", "注册未通过", "注册已审核"},
        {"确认待申报", "确认被冻结", "确认待审核", "确认未通过", "确认可参赛"},
        {"体校未申报", "体校未申报", "注册待审核", "注册未通过", "注册已审核"},
    };
    int table = -1;
    switch (kind) {
    case 0: table = 0; break;
    case 1: table = 1; break;
    case 4:
    case 5: table = 2; break;
    case 2: return QStringLiteral("二级单位登记");
    case 3: return QStringLiteral("过期状态");
    case 6: return QStringLiteral("输送离校");
    case 7: return QStringLiteral("毕业离校");
    case 8: return QStringLiteral("备案状态");
    case 9: return QStringLiteral("已退役");
    default: return QStringLiteral("未知类别");
    }
    if (status >= 0 && status <= 4)
        return QString::fromUtf8(byStatus[table][status]);
    return table == 2 ? QStringLiteral("体校未申报") : QStringLiteral("未知状态");
}

}  // namespace

QString TDM::RegistrationStatusText(int athleteType, int enrollType, int status)
{
    // Above 20 a declared athlete waits for review, as types 23 and 26 say:
    // it is not shown as approved before it is.
    if (athleteType > 20)
        return StatusOfOwnType(status, QStringLiteral("待审核"));
    return StatusOfRegistration(enrollType, status);
}

int TDM::SportGroupCount(const QString& orgId, int gameId, const QString& sportId)
{
    QString sql = QStringLiteral("select count(*) as Counts from Info_Game_Sport_Groups where GameID=")
                  + QString::number(gameId) + QStringLiteral(" and OrgID=") + TInterfaceFunc::QuotedSql(orgId);
    if (!sportId.trimmed().isEmpty())
        sql += QStringLiteral(" and SportID=") + TInterfaceFunc::QuotedSql(sportId);
    const JsonValue* rows = QuerySql(QStringLiteral("Counts"), sql);
    return rows ? ArrayInt(rows, 0, QStringLiteral("Counts")) : 0;
}

int TDM::SendVerifyResult(const QString& athleteId, int gameOrGroupNo, int verifyType, int verifyMode,
                          const QString& method, bool passed)
{
    RefreshFunctionPass();
    JsonValue request = JsonValue::object();
    request.add("orgid", Login.orgid);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("athleteid", athleteId);
    request.add(verifyType == 38 ? "groupno" : "gameid", QString::number(gameOrGroupNo));
    request.add("finger", method);
    request.add("idcardno", "");
    request.add("functype", passed ? "31" : "32");
    request.add("functitle", passed ? "verifyok" : "verifyfail");
    request.add("verifytype", QString::number(verifyType));
    request.add("verifymode", QString::number(verifyMode));
    request.add("remark", "");
    request.add("functionpass", Login.functionpass);
    return CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request) ? 0 : CallErrorCode();
}

int TDM::SendGroupVerify(const QString& athleteId, int groupNo, const QString& method)
{
    RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add("orgid", Login.orgid);
    body.add("athleteid", athleteId);
    body.add("groupno", QString::number(groupNo));
    body.add("verifytype", "38");
    body.add("finger", method);
    body.add("idcardno", "");
    body.add("functype", "30");
    body.add("remark", "");
    body.add("functionpass", Login.functionpass);
    const JsonValue* reply = PostOrgApp(QStringLiteral("APP_Athlete_Set_Flags"), Login.staffid, &body);
    return reply ? ValueInt(reply, 0, QStringLiteral("no")) : CallErrorCode();
}

int TDM::ReadStaffGroupNo()
{
    JsonValue request = JsonValue::object();
    request.add("orgid", Login.orgid);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    request.add("staffid", Login.staffid);
    request.add("functitle", "groupno");
    const JsonValue* reply = CallOrgBusy(QStringLiteral("Interface_Staff_Function"), QString(), &request, false);
    return reply ? ValueInt(reply, 0, QStringLiteral("groupno")) : 0;
}
