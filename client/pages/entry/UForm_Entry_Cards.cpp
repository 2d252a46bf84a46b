// The card-production tables: one table per group of persons, ending with
// the name of each person's card photo, saved into the group's card folder.
#include "UForm_Entry.h"
#include "UForm_Entry_Cards.h"
#include "UForm_Entry_ReportColumns.h"
#include "UForm_Entry_ReportRoad.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "LocalClock.h"
#include "SessionScope.h"
#include "ShellOpen.h"

#include <QDir>

namespace {

// Every text value put into the SQL of these tables goes through here; numbers go in through
// QString::number.
QString cardsQuoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// SQL that turns StaffType into the label shown in the Type column. A new type needs an entry
// here, or it appears as 其他人员.
const char* const kCardsStaffType =
    "(case when a.StaffType=1 then '领队' when a.StaffType=2 then '教练' when a.StaffType=3 then '医生'"
    " when a.StaffType=4 then '联系人' when a.StaffType=5 then '男队领队' when a.StaffType=6 then '女队领队'"
    " when a.StaffType=7 then '男队教练' when a.StaffType=8 then '女队教练' when a.StaffType=9 then '工作人员'"
    " when a.StaffType=10 then '男女队教练' when a.StaffType=11 then '团长' when a.StaffType=12 then '副团长'"
    " when a.StaffType=13 then '团部官员' when a.StaffType=15 then '超编人员' when a.StaffType=14 then '机械员'"
    " else '其他人员' end)";
// Sort key for the staff table, lower numbers first: 团长 1, 副团长 2, the leaders 3, the coaches 4, 医生
// 5 and 联系人 9.
const char* const kCardsStaffOrder =
    "(case when a.StaffType=11 then 1 when a.StaffType=12 then 2 when a.StaffType in (1,5,6) then 3"
    " when a.StaffType in (2,7,8,10) then 4 when a.StaffType=3 then 5 when a.StaffType=4 then 9 else 4 end)";
// The delegation table has its own labels: type 16 is 联络员 here, and the team roles of the staff
// list fall under 其他人员.
const char* const kCardsDelegationType =
    "(case when a.StaffType=11 then '团长' when a.StaffType=12 then '副团长' when a.StaffType=13 then '团部官员'"
    " when a.StaffType=15 then '超编人员' when a.StaffType=16 then '联络员' else '其他人员' end)";
const char* const kCardsDelegationOrder =
    "(case when a.StaffType=11 then 1 when a.StaffType=12 then 2 when a.StaffType=13 then 3"
    " when a.StaffType=15 then 4 else 9 end)";
// Used for the table's Type column and inside the photo's file name, so a changed label also
// renames the exported photos.
const char* const kCardsRegistrantType =
    "(case when a.StaffType=23 then '教练' when a.StaffType=26 then '队部人员' when a.StaffType=27 then '裁判员'"
    " when a.StaffType=35 then '团部人员' when a.StaffType=36 then '媒体人员' when a.StaffType=37 then '志愿者'"
    " when a.StaffType=38 then '服务商' else '其他人员' end)";
// The cases are tried in order, so an ApproveStatus of 9 wins over whatever Status says. Status 6
// shows the duty name, or 指派 without one, followed by 待确认.
const char* const kCardsJudgeDuty =
    "(case when a.ApproveStatus=9 then isnull(c.DutyName,'已确认指派') when a.Status=2 then '报名待指派'"
    " when a.Status=4 then '单位推荐待指派' when a.Status=5 then '协会推荐待指派'"
    " when a.Status=6 then isnull(c.DutyName,'指派')+'，待确认' else '其他' end)";

// Holds only the joins. The caller has to put the entry table before it under the alias a, and the
// photo name then relies on h and f.
const char* const kCardsAthleteFrom =
    " left join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid"
    " left join Info_Game_Sport_Groups f on f.OrgID=a.OrgID and f.GameID=a.GameID and f.SportID=a.SportID"
    " and f.GroupID=a.GroupID"
    " left join Info_Game_Delegations e on e.OrgID=a.OrgID and e.GameID=a.GameID and e.DelegationID=a.DelegationID";

// The photo name takes the unit and person from b and the sport from c, and the table takes
// DelegationName from e. These aliases must stay as they are.
const char* const kCardsStaffFrom =
    " from Entry_Game_Staff a left join Info_Staff b on b.OrgID=a.OrgID and b.StaffID=a.StaffID"
    " left join Info_Game_Sports c on c.OrgID=a.OrgID and c.GameID=a.GameID and c.SportID=a.SportID"
    " left join Info_Game_Delegations e on e.OrgID=a.OrgID and e.GameID=a.GameID and e.DelegationID=a.DelegationID";

// No join to the sports: the delegation photo name has the fixed text 团部 where the staff name has
// the sport.
const char* const kCardsDelegationFrom =
    " from Entry_Game_Staff a left join Info_Staff b on b.OrgID=a.OrgID and b.StaffID=a.StaffID"
    " left join Info_Game_Delegations e on e.OrgID=a.OrgID and e.GameID=a.GameID and e.DelegationID=a.DelegationID";

// The duty text reads c and the photo name reads f, so both joins are needed even where a query
// shows only one of them.
const char* const kCardsJudgeFrom =
    " from Entry_Game_Judge a left join Info_Staff b on b.OrgID=a.OrgID and b.StaffID=a.StaffID"
    " left join Info_Judge_Duty c on c.OrgID=a.OrgID and c.SportEnroll=a.SportEnroll and c.DutyID=a.DutyID"
    " left join Info_Judge_Sports f on a.OrgID=f.OrgID and a.StaffID=f.StaffID and a.SportEnroll=f.Sport";

}  // namespace

// ---- groups: one photo name and one filter, shared by a table and its photos ----

QString CardsAthletePhotoName()
{
    // This organisation gets its own pattern, with group, gender and enrolment number. The first 7
    // characters of BirthDay give year and month, 0000-00 when it is null, and a null EnrollID
    // becomes 无注册号.
    if (DM->Login.orgid == QLatin1String("570"))
        return QStringLiteral("h.fDBDW+'_'+f.GroupName+'_'+h.fXB+'子_'+h.fXM+'_'+left(isnull(a.BirthDay,'0000-00'),7)"
                              "+'_'+isnull(a.EnrollID,'无注册号')+'.Jpg'");
    // The last part is characters 7 to 14 of an 18-character fsfz: the left 14, then the right 8
    // of those. A null fsfz gives 00000000.
    return QStringLiteral("h.fDBDW+'_'+h.fCSXM+'_'+h.fXM+'_'+right(left(isnull(h.fsfz,'000000000000000000'),14),8)+'.Jpg'");
}

QString CardsStaffPhotoName()
{
    // Only the aliases b and c are used, so this works just in a query built on kCardsStaffFrom.
    // The 16 zeros that stand in for a null IDCard are enough, as only 14 are read.
    return QStringLiteral("b.Unit+'_'+c.SportEnroll+'_'+b.Name+'_'+right(left(isnull(b.IDCard,'0000000000000000'),14),8)+'.Jpg'");
}

QString CardsDelegationPhotoName()
{
    return QStringLiteral("b.Unit+'_团部_'+b.Name+'_'+right(left(isnull(b.IDCard,'0000000000000000'),14),8)+'.Jpg'");
}

QString CardsJudgePhotoName()
{
    return QStringLiteral("b.Unit+'_'+f.Sport+'_'+b.Name+'_'+right(left(isnull(b.IDCard,'0000000000000000'),14),8)+'.Jpg'");
}

QString CardsRegistrantPhotoName()
{
    // Adding 10000 gives numbers below 90000 the same five digits, so a folder sorted by name
    // follows GameStaffNo: 7 becomes 10007 and 123 becomes 10123. A null IDCard leaves the last
    // part empty.
    return QStringLiteral("convert(varchar(20),10000+GameStaffNo)+'_'+") + QString::fromUtf8(kCardsRegistrantType)
        + QStringLiteral("+'_'+a.Unit+'_'+a.Name+'_'+right(left(isnull(a.IDCard,''),14),8)+'.Jpg'");
}

// Only athletes entered in an event of the sport, as the table lists them.
QString CardsAthleteRows(const TFrmEntry& page, const QString& select)
{
    // The select text must stop before its from clause, and the caller adds the order by
    // afterwards. With exists in place of a join, an athlete entered in three events still gives
    // one row, and so one photo.
    QString sql = select + QStringLiteral(" from Entry_Game_AthleteInfo a") + QString::fromUtf8(kCardsAthleteFrom)
        + QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
              .arg(cardsQuoted(DM->Login.orgid), QString::number(page.CurGameId), cardsQuoted(page.CurSportId))
        + QStringLiteral(" and exists (select 1 from Entry_Game_Event_Athletes b where b.OrgID=a.OrgID"
                         " and b.GameID=a.GameID and b.SportID=a.SportID and b.AthleteID=a.AthleteID)");
    // Added while the text still ends in the where clause; a caller's order by must come after it.
    if (SessionScope::SeesOwnUnitOnly(DM->Login.userflag))
        sql += EntryUnitFilter();
    return sql;
}

QString CardsStaffRows(const TFrmEntry& page, const QString& select)
{
    // Takes the sport's staff with a StaffType below 18. The select text may use the aliases a, b,
    // c and e.
    QString sql = select + QString::fromUtf8(kCardsStaffFrom)
        + QStringLiteral(" where a.OrgID=%1 and a.StaffType<18 and a.GameID=%2 and a.SportID=%3")
              .arg(cardsQuoted(DM->Login.orgid), QString::number(page.CurGameId), cardsQuoted(page.CurSportId));
    if (SessionScope::SeesOwnUnitOnly(DM->Login.userflag))
        sql += EntryUnitFilter();
    return sql;
}

QString CardsDelegationRows(const TFrmEntry& page, const QString& select)
{
    // Delegation members are found by the fixed SportID 'XXXX', so the sport chosen on the page
    // has no influence on these rows.
    QString sql = select + QString::fromUtf8(kCardsDelegationFrom)
        + QStringLiteral(" where a.OrgID=%1 and a.StaffType<20 and a.GameID=%2 and a.SportID='XXXX'")
              .arg(cardsQuoted(DM->Login.orgid), QString::number(page.CurGameId));
    if (SessionScope::SeesOwnUnitOnly(DM->Login.userflag))
        sql += EntryUnitFilter();
    return sql;
}

QString CardsJudgeRows(int judgeGameId, const QString& select)
{
    // The test on b.StaffType also drops judges without a matching Info_Staff row: their b columns
    // are null and the comparison fails, in spite of the left join.
    QString sql = select + QString::fromUtf8(kCardsJudgeFrom)
        + QStringLiteral(" where a.OrgID=%1 and a.Status in (2,4,5,6,9) and a.JudgeGameID=%2 and b.StaffType=27")
              .arg(cardsQuoted(DM->Login.orgid), QString::number(judgeGameId));
    // Judges are limited by the person's own unit in b, under a different role rule than the entry
    // tables use.
    if (SessionScope::ListsOwnUnitPeopleOnly(DM->Login.userflag))
        sql += QStringLiteral(" and b.Unit=%1").arg(cardsQuoted(DM->Login.unit));
    return sql;
}

QString CardsRegistrantRows(const TFrmEntry& page, const QString& select)
{
    // No unit filter is added here. Both callers pass CardsRegistrantGate first, which lets only
    // role 22 with enough power through.
    return select + QStringLiteral(" from Info_Game_Staff a where a.OrgID=%1 and a.GameID=%2")
                        .arg(cardsQuoted(DM->Login.orgid), QString::number(page.CurGameId));
}

// ---- folders ----------------------------------------------------------------------

QString CardsMakeFolder(const QStringList& levels, const QString& failure)
{
    // Cleaned so that the comparison at the end works on paths written in the same form.
    const QString documents = QDir::cleanPath(DM->DocumentsFolderPath());
    QString folder = documents;
    // Without a documents folder nothing is made, and the failure message is shown.
    bool made = !documents.isEmpty();
    for (const QString& level : levels) {
        if (!made)
            break;
        // Levels come from game, sport and unit names: bare names only.
        const QString name = ShellOpen::ReplacedFileName(level.trimmed());
        // An empty or unusable level becomes a bare name first, so that a slash in a game's name
        // cannot add a level of its own.
        folder = QDir(folder).filePath(name);
        // Each level is made before the next is added to it, and the first failure stops the loop.
        made = !name.isEmpty() && ShellOpen::MakeOwnFolder(folder);
    }
    // The result must lie below the documents folder. The added slash matters: with documents at
    // C:/Docs, the path C:/Docs2/x would otherwise pass as well. An empty list of levels also
    // fails, as the folder is then the documents folder itself.
    if (made)
        made = QDir::cleanPath(folder).startsWith(documents + QLatin1Char('/'));
    // The one place where a failure is reported. Callers take the empty result as a sign to stop
    // without a second message.
    if (!made) {
        DialogService::ShowMessage(failure);
        return {};
    }
    return folder;
}

QStringList CardsEntryLevels(const TFrmEntry& page, const QStringList& group)
{
    // The levels run from the general folder through the game to the group. An empty game name is
    // left out, because CardsMakeFolder fails on a level without a name.
    QStringList levels{QStringLiteral("参赛人员制证信息")};
    if (!page.CurGameName.isEmpty())
        levels << page.CurGameName;
    return levels + group;
}

QStringList CardsJudgeLevels(const TFrmEntry& page, const QString& judgeGameName)
{
    QStringList levels{QStringLiteral("推荐裁判员制证信息")};
    if (!page.CurGameName.isEmpty())
        levels << judgeGameName;
    return levels;
}

QStringList CardsRegistrantLevels(const TFrmEntry& page)
{
    // The date has to stay last: mPhoto_WechatClick cuts off the final level to make the folders
    // above it first. Each day's export gets a folder of its own.
    return CardsEntryLevels(page, {QStringLiteral("公众号登记"),
                                   LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd"))});
}

bool CardsRegistrantGate()
{
    // Callers must test DM before calling, as it is used here at once. A false result has already
    // been explained to the user.
    if (DM->Login.userflag == 22 && DM->Login.userpower >= 9)
        return true;
    // The menu offers the item to every role; the others hear why nothing comes.
    DialogService::ShowMessage(QStringLiteral("公众号登记人员的制证信息仅限赛事管理员导出！"));
    return false;
}

// ---- the judge game of the page's game and sport ------------------------------------

bool CardsResolveJudgeGame(const TFrmEntry& page, int& judgeGameId, QString& judgeGameName)
{
    const QString fields = QStringLiteral("OrgID;JudgeGameID;SportEnroll;GameName;FromGameID;FromGameName");
    // Looks for the judge games set up from this game for the page's sport. A single hit is taken
    // whatever its name is.
    const QString sql = QStringLiteral("select * from Info_Games_Judge where OrgID=%1 and SportEnroll=%2 and FromGameID=%3")
                            .arg(cardsQuoted(DM->Login.orgid), cardsQuoted(page.CurSportEnroll),
                                 QString::number(page.CurGameId));
    const JsonValue* rows = DM->QuerySql(fields, sql);
    // A failed query and an empty answer end the same way, with the same message.
    if (!rows || !rows->isArray() || rows->size() == 0) {
        DialogService::ShowMessage(QStringLiteral("未找到匹配的裁判执裁推荐或指派数据！"));
        return false;
    }
    // Several hits are narrowed by name: the game's name, then the sport's CurSportName or
    // CurSportEnroll, then 比赛. The condition is added to the finished query, so its %1 and %2
    // cannot touch values already filled in.
    if (rows->size() > 1) {
        const QString byName = sql
            + QStringLiteral(" and ( GameName=%1 or  GameName=%2 ) ")
                  .arg(cardsQuoted(page.CurGameName + page.CurSportName + QStringLiteral("比赛")),
                       cardsQuoted(page.CurGameName + page.CurSportEnroll + QStringLiteral("比赛")));
        rows = DM->QuerySql(fields, byName);
        if (!rows || !rows->isArray() || rows->size() == 0) {
            DialogService::ShowMessage(QStringLiteral("未找到匹配的裁判执裁赛事！"));
            return false;
        }
    }
    // The first row counts, even if the narrowed query still returns several. Both outputs are
    // written before the id is checked, so a caller may use them only after a true result.
    judgeGameId = TDM::ArrayInt(rows, 0, QStringLiteral("JudgeGameID"));
    judgeGameName = TDM::ArrayText(rows, 0, QStringLiteral("GameName"));
    if (judgeGameId <= 0) {
        DialogService::ShowMessage(QStringLiteral("未找到匹配的裁判执裁赛事！"));
        return false;
    }
    return true;
}

// ---- the tables -----------------------------------------------------------------

namespace {

// Fields, titles and widths are matched by position, eight of each. The staff and delegation
// tables share this set, so both queries must supply these columns.
const char* const kCardsStaffFields = "DelegationName;Type;Name;Gender1;StaffIDCardNo;Duty;telephone;PhotoFile";
const char* const kCardsStaffTitles = "单位;类别;姓名;性别;身份证号;单位职务;电话;照片文件名";
const char* const kCardsStaffSpec = "60C;60C;60C;40C;120C;80C;80C;200L";
// The same layout without the Type column, seven entries in each of the three lists.
// cardsJudgeTable names its columns to match these fields.
const char* const kCardsJudgeFields = "DelegationName;Name;Gender1;StaffIDCardNo;Duty;telephone;PhotoFile";
const char* const kCardsJudgeTitles = "单位;姓名;性别;身份证号;执裁岗位;电话;照片文件名";
const char* const kCardsJudgeSpec = "60C;60C;40C;120C;80C;80C;200L";

// Shown, offered for saving in the card folder, and the folder opened.
void cardsShowAndSave(const QString& folder, const QString& sql, const char* fields, const char* titles,
                      const char* spec, const QString& title, const QString& subtitle)
{
    // The report is shown first and then saved: SaveReportToExcelDir is given only the folder, so
    // the order of these steps matters.
    EntryTableReport report;
    report.Sql = sql;
    report.Fields = QString::fromUtf8(fields);
    report.Titles = QString::fromUtf8(titles);
    report.Spec = QString::fromUtf8(spec);
    report.Title = title;
    report.Subtitle = subtitle;
    report.Orientation = 1;
    report.KeyWidth = 40;
    ShowEntryTableReport(report);
    // Marked before the save, so that OpenWrittenFolder has the folder's earlier state to work
    // from.
    const TDM::TFolderMark before = TDM::MarkFolder(folder);
    DM->SaveReportToExcelDir(folder);
    if (!folder.isEmpty())
        TDM::OpenWrittenFolder(before);
}

const char* const kCardsFolderFailed = "建立导出文件存储目录失败！";

// Shared by the two judge items. It uses the photo name and row filter of the photo export, so the
// PhotoFile column lists the names that export gives its files.
void cardsJudgeTable(const TFrmEntry& page, int judgeGameId, const QString& judgeGameName)
{
    const QString folder =
        CardsMakeFolder(CardsJudgeLevels(page, judgeGameName), QString::fromUtf8(kCardsFolderFailed));
    if (folder.isEmpty())
        return;
    // Unit, name, ID number and phone come from the person's record in b, under the column names
    // that kCardsJudgeFields expects.
    const QString select = QStringLiteral("select a.*,b.Unit as DelegationName,")
        + EntryGenderColumn(QStringLiteral("b.Gender")) + QStringLiteral(",") + CardsJudgePhotoName()
        + QStringLiteral(" as PhotoFile,b.Name,b.IDCard as StaffIDCardNo,b.Mobile as telephone,")
        + QString::fromUtf8(kCardsJudgeDuty) + QStringLiteral(" as Duty");
    const QString sql = CardsJudgeRows(judgeGameId, select) + QStringLiteral(" order by f.Sport,b.Unit,b.Name");
    cardsShowAndSave(folder, sql, kCardsJudgeFields, kCardsJudgeTitles, kCardsJudgeSpec,
                     judgeGameName + QStringLiteral("推荐裁判员制证信息表"), QString());
}

}  // namespace

// The athlete table builds its own query from the event entries instead of using CardsAthleteRows,
// but it takes the photo name from the same function as the export.
void TFrmEntry::mCardInfo_AthleteClick()
{
    if (CurSportId.isEmpty() || !DM)
        return;
    const QString folder = CardsMakeFolder(CardsEntryLevels(*this, {QStringLiteral("运动员_") + CurSportName}),
                                           QString::fromUtf8(kCardsFolderFailed));
    if (folder.isEmpty())
        return;
    // This flag switches fields, titles and widths together: 12 entries with the bib number, 11
    // without. Changing a column means changing both variants of all three lists.
    const bool bib = SportParameter("needbibid") > 0;
    const char* fields = bib ? "DelegationName;Name;Gender;GroupName;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;Height;"
                               "Weight;PhotoFile"
                             : "DelegationName;Name;Gender;GroupName;SchoolGrade;Bone;EnrollID;IDCardNo;Height;Weight;"
                               "PhotoFile";
    const char* titles = bib ? "代表单位;姓名;性别;参赛组别;比赛号;学籍年级;参赛年龄;注册号;身份证号;身高;体重;照片文件名"
                             : "代表单位;姓名;性别;参赛组别;学籍年级;参赛年龄;注册号;身份证号;身高;体重;照片文件名";
    const char* spec = bib ? "60KC;60C;32C;60C;40C;80C;60C;80C;120C;40C;40C;200C"
                           : "60KC;60C;32C;60C;80C;60C;80C;120C;40C;40C;200C";
    const int role = DM->Login.userflag;
    QString title = CurGameName;
    // Only these two roles get their unit's name in the title. Which rows they see is decided
    // separately, by the filter added to the query below.
    if (role == 20 || role == 30)
        title += DM->Login.unit;
    title += QStringLiteral("报名运动员制证信息名单");

    // The query starts from event entries, so an athlete in three events would come three times;
    // distinct folds those equal rows into one. SQL Server then wants every sort column in the
    // select list, which is why ShowOrder, DelegationID and SchoolGrade must stay there. A blank
    // h.IDCardNo falls back to h.fSFZ.
    QString sql =
        QStringLiteral("select distinct e.DelegationName,a.Name,h.fXB as gender,f.GroupName,a.BibID,a.SchoolGrade,a.Bone,")
        + EntryEnrollIdColumn(TraditionalSchool)
        + QStringLiteral(",(case when ltrim(rtrim(isnull(h.IDCardNo,'')))='' then h.fSFZ else h.IDCardNo end) as IDCardNo,"
                         "a.Height,a.Weight,")
        + CardsAthletePhotoName()
        + QStringLiteral(" as PhotoFile,b.AthleteID,b.DelegationID,e.ShowOrder,a.IsNonLocal,a.IsFirstClass,"
                         "(case when isnull(h.fJZSJ,'')='' then h.fJZDH else h.fJZSJ end) as fJZSJ,h.fJZXM,")
        + EntryRemarkColumn()
        + QStringLiteral(" from Entry_Game_Event_Athletes b"
                         " left join Entry_Game_AthleteInfo a on a.OrgID=b.OrgID and a.GameID=b.GameID"
                         " and a.AthleteID=b.AthleteID and a.SportID=b.SportID"
                         " left join Info_Game_Delegations e on e.OrgID=a.OrgID and e.GameID=a.GameID"
                         " and e.DelegationID=a.DelegationID"
                         " left join Info_Game_Sport_Groups f on f.OrgID=a.OrgID and f.GameID=a.GameID"
                         " and f.SportID=a.SportID and f.GroupID=a.GroupID"
                         " left join Info_Games g on g.OrgID=b.OrgID and g.GameID=b.GameID"
                         " left join tbAthlete_Info h on a.OrgID=h.OrgID and a.AthleteID=h.fglid"
                         " where b.OrgID=%1 and b.GameID=%2 and b.SportID=%3")
              .arg(cardsQuoted(DM->Login.orgid), QString::number(CurGameId), cardsQuoted(CurSportId));
    // Must come before the order by, since it extends the where clause.
    if (SessionScope::SeesOwnUnitOnly(role))
        sql += EntryUnitFilter();
    // Game type 48 lists a delegation's athletes by school grade before name; other games go
    // straight to the name.
    sql += CurGameType == 48 ? QStringLiteral(" order by e.ShowOrder,b.DelegationID,a.SchoolGrade,a.Name")
                             : QStringLiteral(" order by e.ShowOrder,b.DelegationID,a.Name");
    cardsShowAndSave(folder, sql, fields, titles, spec, title, QStringLiteral("项目：") + CurSportName);
}

// Follows the handlers' common path: make the folder, build the select text, let the row helper
// add joins and filters, then show and save. The folder comes first, so nothing is queried if it
// cannot be made.
void TFrmEntry::mCardInfo_StaffClick()
{
    if (CurSportId.isEmpty() || !DM)
        return;
    const QString folder = CardsMakeFolder(CardsEntryLevels(*this, {QStringLiteral("工作人员_") + CurSportName}),
                                           QString::fromUtf8(kCardsFolderFailed));
    if (folder.isEmpty())
        return;
    // Type gives the visible label and TypeOrder the rank behind it. TypeOrder is not among the
    // shown fields and serves only the sort.
    const QString select = QStringLiteral("select a.*,e.DelegationName,") + QString::fromUtf8(kCardsStaffType)
        + QStringLiteral(" as Type,") + EntryGenderColumn(QStringLiteral("a.Gender")) + QStringLiteral(",")
        + QString::fromUtf8(kCardsStaffOrder) + QStringLiteral(" as TypeOrder,") + CardsStaffPhotoName()
        + QStringLiteral(" as PhotoFile");
    const QString sql = CardsStaffRows(*this, select) + QStringLiteral(" order by e.ShowOrder,a.DelegationID,TypeOrder,a.Name");
    cardsShowAndSave(folder, sql, kCardsStaffFields, kCardsStaffTitles, kCardsStaffSpec,
                     CurGameName + QStringLiteral("单项工作人员制证信息表"),
                     QStringLiteral("项目：") + CurSportName + QLatin1Char(' '));
}

void TFrmEntry::mCardInfo_DelegationClick()
{
    if (CurSportId.isEmpty() || !DM)
        return;
    const QString folder = CardsMakeFolder(CardsEntryLevels(*this, {QStringLiteral("代表团成员")}),
                                           QString::fromUtf8(kCardsFolderFailed));
    if (folder.isEmpty())
        return;
    // Uses the delegation's own labels and ranks with the staff table's column names, so
    // kCardsStaffFields fits both.
    const QString select = QStringLiteral("select a.*,e.DelegationName,") + QString::fromUtf8(kCardsDelegationType)
        + QStringLiteral(" as Type,") + EntryGenderColumn(QStringLiteral("a.Gender")) + QStringLiteral(",")
        + QString::fromUtf8(kCardsDelegationOrder) + QStringLiteral(" as TypeOrder,") + CardsDelegationPhotoName()
        + QStringLiteral(" as PhotoFile");
    const QString sql =
        CardsDelegationRows(*this, select) + QStringLiteral(" order by e.ShowOrder,a.DelegationID,TypeOrder,a.Name");
    cardsShowAndSave(folder, sql, kCardsStaffFields, kCardsStaffTitles, kCardsStaffSpec,
                     CurGameName + QStringLiteral("代表团成员制证信息表"), QString());
}

// Works on the judge game that belongs to the page's game and sport. If none is found, the helper
// has said so and no folder is made.
void TFrmEntry::mCardInfo_JudgeClick()
{
    if (CurSportId.isEmpty() || !DM)
        return;
    int judgeGameId = 0;
    QString judgeGameName;
    if (CardsResolveJudgeGame(*this, judgeGameId, judgeGameName))
        cardsJudgeTable(*this, judgeGameId, judgeGameName);
}

// The page already holds a judge game here, so its own id and name are used and no sport is
// needed.
void TFrmEntry::mCardJudgeInfoClick()
{
    if (JudgeGameId <= 0 || !DM)
        return;
    cardsJudgeTable(*this, JudgeGameId, CurGameName);
}

void TFrmEntry::mCardInfo_WechatClick()
{
    // The order of the two tests matters: the gate reads DM->Login and must not run while DM is
    // null.
    if (!DM || !CardsRegistrantGate())
        return;
    const QString folder = CardsMakeFolder(CardsRegistrantLevels(*this), QString::fromUtf8(kCardsFolderFailed));
    if (folder.isEmpty())
        return;
    // The Type label is the same expression that stands inside the photo name, so the column and
    // the file name agree.
    const QString select = QStringLiteral("select a.*,") + QString::fromUtf8(kCardsRegistrantType) + QStringLiteral(" as Type,")
        + EntryGenderColumn(QStringLiteral("a.Gender")) + QStringLiteral(",") + CardsRegistrantPhotoName()
        + QStringLiteral(" as PhotoFile");
    // This table has nine columns of its own, again matched by position across fields, titles and
    // widths. Rows are sorted by GameStaffNo as in the photo export.
    cardsShowAndSave(folder, CardsRegistrantRows(*this, select) + QStringLiteral(" order by GameStaffNo"),
                     "GameStaffNo;Unit;Type;Name;Gender1;IDCard;Duty;Mobile;PhotoFile",
                     "序号;单位;类别;姓名;性别;身份证号;单位职务;电话;照片文件名", "40C;80C;60C;60C;40C;120C;80C;80C;200L",
                     CurGameName + QStringLiteral("参赛人员制证信息表（公众号登记）"), QString());
}
