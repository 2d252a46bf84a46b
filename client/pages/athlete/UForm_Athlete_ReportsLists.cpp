// The athlete page's reports: the listed athletes as the report library's
// athlete list and as the training team's list, and the two declare
// summaries of the registration year.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"

namespace {

// The columns of the training team's list, as the report names them.
const char* const kTeamListSelect =
    "select a.fxm,"
    "case when (a.fxb is null or ltrim(a.fxb)='') and c.fxb is null then 'X' "
    "when a.fxb is null or ltrim(a.fxb)='' then c.fxb else a.fxb end as fxb,"
    "case when ltrim(isnull(a.IDCardNo,''))<>'' then substring(a.IDCardNo,7,4)+'-'+substring(a.IDCardNo,11,2) "
    "else left(a.fcsly,7) end as fcsny,"
    "a.fcsxm,"
    "case d.AthleteFlag when 0 then '正式' when 8 then '已输送' when 9 then '已退役' "
    "else case when isnull(d.Quality,'')<>'' then d.Quality else '集训' end end as Type,"
    "case when isnull(a.fXJLXM,'')='' then '【无】' else a.fXJLXM end as fXJLXM,"
    "left(a.fXRXSJ,7) as fXRXSJ,left(a.fCXSJ,7) as fCXSJ,"
    "case when ltrim(isnull(a.IDCardNo,''))<>'' then a.IDCardNo else a.fsfz end as idcardno,"
    "d.FromCounty,a.fQG,"
    "case when d.AthleteFlag in (1,2) then left(d.teamDate,7) else '' end as TrainStart,"
    "case when d.AthleteFlag in (1,2) then left(d.TeamDateEnd,7) else '' end as TrainEnd,"
    "case a.SchoolStatus when 8 then ltrim(rtrim(d.FeedUnit))+'(转正)' "
    "when 10 then ltrim(rtrim(d.FeedUnit))+'(输送)' else a.fBZ end as SchoolStatus"
    " from tbAthlete_Info a left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid"
    " left outer join tbAthlete_Info_School d on a.OrgID=d.OrgID and a.fGlid=d.AthleteID"
    " left outer join School..Info_Class e on d.schoolID=e.SchoolID and d.ClassID=e.ClassID";

// The first-registration (false) or confirmation (true) summary of the
// chosen sport, for the unit of the athlete shown.
void showDeclareSummaryOfShownUnit(const TFrmAthlete& page, bool confirmation)
{
    // currentIndex() is -1 when nothing is selected. The value is only tested after the athlete
    // check, so with both missing the athlete is dealt with first.
    const int sportIndex = page.cmbSport->currentIndex();
    // The summary is of the shown athlete's unit and the chosen sport: say which is missing.
    if (!page.ReportAthleteShown(page.ListAthletes->count() > 0))
        return;
    // The index is tested before the text, and an entry of blanks alone counts as no choice, so
    // the report always gets a real sport name.
    if (sportIndex < 0 || page.cmbSport->itemText(sportIndex).trimmed().isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择注册项目！"));
        return;
    }
    const LoginRecord& login = DM->Login;
    // The condition opens with "and" and ends in a blank, so further parts can simply be appended.
    // The status limit holds for both summaries.
    QString addon = QStringLiteral(" and status>=2 ");
    if (login.isschoolcoach) {
        // The school's athletes, and those whose number the school holds under another record.
        const QString school = TInterfaceFunc::QuotedSql(page.PageSchoolId);
        // The outer parentheses keep the two alternatives together. In SQL "and" binds tighter
        // than "or", so without them the IDCardNo alternative would escape the status limit and
        // admit records of any status.
        addon += QStringLiteral(" and ( a.SchoolID=") + school + u' '
                 + QStringLiteral(" or IDCardNo in (select distinct IDcardNo from tbAthlete_Info where OrgID=")
                 + TInterfaceFunc::QuotedSql(login.orgid) + u' ' + QStringLiteral(" and Schoolid=") + school + u' '
                 + QStringLiteral(" )) ");
    }
    // Either the user's flag or the page's athlete type is enough to select the school pair of
    // reports.
    const bool schoolForm = login.userflag == 24 || page.PageAthleteType == 16;
    // Example: userflag 24 with confirmation false gives 172. Another user on a page whose type is
    // not 16, with confirmation true, gives 103.
    const int number = schoolForm ? (confirmation ? 173 : 172) : (confirmation ? 103 : 102);
    DM->ShowAthleteTotalReport(number, login.orgid, login.enrollyear, page.CurrentAthlete.unit,
                               page.cmbSport->itemText(sportIndex), addon);
}

}  // namespace

// Builds the condition that narrows a query to the rows now in the list. The query must use the
// alias a for the table that holds fGlid. Two rows with the ids A1 and A2 give: and a.fGlid in
// ('A1','A2' ).
QString TFrmAthlete::ListedAthletesAddon() const
{
    const int count = ListAthletes->count();
    QString out;
    // An estimate to avoid repeated growth: the fixed text takes 19 characters, and 14 per row
    // covers the comma, the quotes and an id of 11. Longer ids still fit, since the string grows
    // by itself.
    out.reserve(24 + count * 14);
    // An empty list would leave "in ( )", which SQL Server rejects. Callers therefore test the
    // count before they use this condition.
    out += QStringLiteral(" and a.fGlid in (");
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += u',';
        // A row without an athlete (a gun, a plan) matches nobody.
        out += TInterfaceFunc::QuotedSql(TDM::ListItemData(ListAthletes->item(i), "athleteid"));
    }
    out += QStringLiteral(" )");
    return out;
}

// Exports the listed athletes through the report library. For some page types the server is first
// asked whether a registration period is open, because that decides the kind of list.
void TFrmAthlete::mAthleteListClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    bool periodOpen = false;
    QString enrollYear;
    const int kind = PageAthleteType;
    // On other page types nothing is asked: periodOpen stays false and enrollYear stays empty, and
    // the export goes ahead with these values.
    if (kind == -3 || kind == -2 || kind == 11 || kind == 13) {
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", "periodflag");
        // Without a reply the handler stops here, before the list is even looked at, since neither
        // the year nor the period is known.
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request);
        if (!reply) {
            DialogService::ShowMessage(QStringLiteral("注册年度未正确设置！"));
            return;
        }
        // One of the two flags above zero is enough: declare 0 with approve 1 still counts as an
        // open period.
        periodOpen = DM->ValueInt(reply, 0, QStringLiteral("declare")) > 0
                     || DM->ValueInt(reply, 0, QStringLiteral("approve")) > 0;
        enrollYear = DM->ValueText(reply, 0, QStringLiteral("enrollyear"));
    }
    const QString title = (login.isschoolcoach ? login.schoolname : login.orgname) + QStringLiteral("青少年运动员名单");
    // This test must come before ListedAthletesAddon(), which needs at least one row.
    if (ListAthletes->count() == 0) {
        DialogService::ShowMessage(QStringLiteral("列表中没有运动员！"));
        return;
    }
    // The coach test comes first, so a school coach gets 38 whether or not a period is open. For
    // others, declare 1 gives 22, and both flags at 0 give 24.
    const int listKind = login.isschoolcoach ? 38 : periodOpen ? 22 : 24;
    DM->ExportAthleteList(login.orgid, QString(), QString(), ListedAthletesAddon(), enrollYear, title, -1, listKind);
}

// Prints the training team's list from a query of its own. Where an athlete has an ID number, the
// birth month is cut from it: characters 7 to 10 are the year, 11 and 12 the month.
void TFrmAthlete::MenuItem54Click(QObject* /*Sender*/)
{
    if (ListAthletes->count() == 0) {
        DialogService::ShowMessage(QStringLiteral("列表中没有运动员！"));
        return;
    }
    // The organisation and school conditions apply on top of the listed ids, so a listed athlete
    // who belongs to another school does not appear in the print.
    const QString sql = QString::fromUtf8(kTeamListSelect) + QStringLiteral(" where a.OrgID=")
                        + TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and a.SchoolID=")
                        + TInterfaceFunc::QuotedSql(PageSchoolId) + ListedAthletesAddon()
                        + QStringLiteral(" order by a.fCSXM,a.fXM");
    // Fields, headings and column specs are three parallel lists of 14 entries, matched by
    // position. A column added or removed in one must change in all three, and its field name must
    // exist in kTeamListSelect.
    DM->ExportQueryToPdfShort(
        sql, QStringLiteral("fxm;fxb;fcsny;fcsxm;Type;fXJLXM;fXRXSJ;fCXSJ;idcardno;FromCounty;fQG;TrainStart;TrainEnd;"
                            "SchoolStatus"),
        QStringLiteral("姓名;性别;出生\r年月;队伍;类别;教练;入队\r时间;集训\r时间;身份证号;招收地区;籍贯;集训起\r始时间;"
                       "集训截\r止时间;备注"),
        QStringLiteral("48C;32C;48C;48KC;48C;48C;48C;48C;130C;80C;64C;48C;48C;56C"),
        PageSchoolName + QStringLiteral("运动员名单"), QString(), 1);
}

void TFrmAthlete::mDeclareList_NewClick(QObject* /*Sender*/)
{
    showDeclareSummaryOfShownUnit(*this, false);
}

void TFrmAthlete::mDeclareList_ConfirmClick(QObject* /*Sender*/)
{
    showDeclareSummaryOfShownUnit(*this, true);
}
