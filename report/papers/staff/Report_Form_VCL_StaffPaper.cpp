// The staff registration paper of a coach, judge or other staff member: the
// title by staff type, the personal data table with the photo, the career,
// research and training tables and, for a declared registration, the
// continuation page with the declaration.
#include "Report_Form_VCL.h"

#include "DeploySettings.h"
#include "Interface_Function.h"
#include "LocalClock.h"
#include "RVEFrame.h"
#include "richview/RVTable.h"
#include "richview/RichViewEdit.h"
#include "Tabulon_Text.h"

#include <QApplication>
#include <QRegularExpression>

#include <functional>
#include <iterator>

namespace {

constexpr int kStaffPaperCoach = 23;
constexpr int kStaffPaperJudge = 27;

// Restores the previous cursor on every way out.
struct StaffPaperWaitCursor {
    // Qt stacks override cursors, so each one set here must meet one restore; the destructor gives
    // it on the early return as well.
    StaffPaperWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~StaffPaperWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QString StaffPaperQ(const QString& text)
{
    return TInterfaceFunc::QuotedSql(text);
}

// "{Name}" pieces are the row's values, replaced in one pass so that a value
// holding braces stays as it is.
QString StaffPaperFill(const char* pattern, const std::function<QString(const QString&)>& value)
{
    const QString text = QString::fromUtf8(pattern);
    QString out;
    qsizetype at = 0;
    // Each round copies the text before a brace, then the value, and goes on behind the closing
    // brace. For 单位：{Unit} the value function is asked for Unit. The scan moves through the
    // pattern only, not through what was inserted.
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        // Reached both when no brace is left and when an opening one is never closed; the rest
        // then goes out as it stands.
        if (close < 0) {
            out += text.mid(at);
            break;
        }
        out += text.mid(at, open - at) + value(text.mid(open + 1, close - open - 1));
        at = close + 1;
    }
    return out;
}

// Which title row applies: by staff type and, for coaches and judges, by
// the registration level and the school.
enum StaffPaperTitleCase {
    StaffPaperAny,
    StaffPaperDataSchool,    // level below 2, with a school
    StaffPaperDataNoSchool,  // level below 2, without
    StaffPaperData,          // level below 2
    StaffPaperEnrolled,      // level 2 or more
};

// One row per type and case. ForeignTitle, Title and Subtitle are patterns for StaffPaperFill; the
// Subtitle serves foreign and native staff alike.
struct StaffPaperTitleRow {
    int Type;  // -1: any other type
    StaffPaperTitleCase Case;
    const char* ForeignTitle;
    const char* Title;
    const char* Subtitle;
};

// Six blanks separate the parts of a subtitle. {RegUnit} is the school's
// name, or the unit for staff without a school.
const StaffPaperTitleRow kStaffPaperTitles[] = {
    {31, StaffPaperAny, "{SchoolName}教职员工资料登记表", "{SchoolName}教职员工资料登记表", "类别：科研人员"},
    {32, StaffPaperAny, "{SchoolName}教职员工资料登记表", "{SchoolName}教职员工资料登记表", "类别：文化课教师"},
    {33, StaffPaperAny, "{SchoolName}教职员工资料登记表", "{SchoolName}教职员工资料登记表", "类别：学校领导"},
    {26, StaffPaperAny, "{OrgName}参赛工作人员资料登记表", "{OrgName}参赛工作人员资料登记表",
     "参赛单位：{Unit}      参赛项目：{Sport}"},
    {23, StaffPaperDataSchool, "{SchoolName}教练员资料登记表", "{SchoolName}教练员资料登记表", "项目：{Sport}"},
    {23, StaffPaperDataNoSchool, "{OrgName}外籍体育教练员资料表", "{OrgName}体育教练员资料表",
     "教练类别：{CoachType}      单位：{Unit}      项目：{Sport}"},
    {23, StaffPaperEnrolled, "{OrgName}外籍体育教练员注册登记表", "{OrgName}体育教练员注册登记表",
     "教练类别：{CoachType}      注册单位：{RegUnit}      注册项目：{Sport}"},
    {27, StaffPaperData, "{OrgName}外籍裁判员资料表", "{OrgName}裁判员资料表", "单位：{Unit}      项目：{Sport}"},
    {27, StaffPaperEnrolled, "{OrgName}外籍裁判员注册登记表", "{OrgName}裁判员注册登记表",
     "注册单位：{RegUnit}      注册项目：{Sport}"},
    {-1, StaffPaperAny, "{OrgName}{SystemName}用户资料登记表", "{OrgName}{SystemName}用户资料登记表", "单位：{Unit}"},
};

// Takes the first row that fits, so the row with type -1 must stay last or it would catch the
// types listed behind it. Type 23 at level 0 with a school gets StaffPaperDataSchool, the same
// coach at level 2 gets StaffPaperEnrolled, and a type without rows of its own, such as 40, gets
// the user title.
const StaffPaperTitleRow& StaffPaperTitleOf(int type, int level, bool hasSchool)
{
    for (const StaffPaperTitleRow& row : kStaffPaperTitles) {
        if (row.Type != type && row.Type != -1)
            continue;
        switch (row.Case) {
        case StaffPaperAny:
            return row;
        case StaffPaperDataSchool:
            if (level < 2 && hasSchool)
                return row;
            break;
        case StaffPaperDataNoSchool:
            if (level < 2 && !hasSchool)
                return row;
            break;
        case StaffPaperData:
            if (level < 2)
                return row;
            break;
        case StaffPaperEnrolled:
            if (level >= 2)
                return row;
            break;
        }
    }
    return kStaffPaperTitles[std::size(kStaffPaperTitles) - 1];
}

// The personal data table's cells. A text in braces is a field of the staff
// row, {Years} the teaching years; otherwise a label.
enum StaffPaperLayout { StaffPaperAll, StaffPaperJudgeOnly, StaffPaperOthersOnly };

// Row and Col are positions in the grid before merging. Text goes into the top left cell of a
// merged block, so a cell here and its block in kStaffPaperPersonalMerges belong together: the
// name sits at 0,1, its block covers columns 1 and 2, and the next label starts at column 3.
struct StaffPaperCellRow {
    int Row, Col;
    // Judges and other staff share positions, for example 6,1 holds JudgeCardNo or Department;
    // this flag lets one of the two through.
    StaffPaperLayout Layout;
    const char* Foreign;
    const char* Native;
};

// Each field named here must be in the field list of BuildStaffPaper, except Years, which is
// worked out from TeacherAge.
const StaffPaperCellRow kStaffPaperPersonalCells[] = {
    {0, 0, StaffPaperAll, "姓名", "姓名"},
    {0, 1, StaffPaperAll, "{Name}", "{Name}"},
    {0, 3, StaffPaperAll, "性别", "性别"},
    {0, 4, StaffPaperAll, "{Gender}", "{Gender}"},
    {1, 0, StaffPaperAll, "出生日期", "出生日期"},
    {1, 1, StaffPaperAll, "{BirthDay}", "{BirthDay}"},
    {1, 3, StaffPaperAll, "国籍", "民族"},
    {1, 4, StaffPaperAll, "{Nation}", "{Nation}"},
    {2, 0, StaffPaperJudgeOnly, "裁判等级", "裁判等级"},
    {2, 0, StaffPaperOthersOnly, "专业资质", "政治面貌"},
    {2, 1, StaffPaperJudgeOnly, "{CoachClass}", "{CoachClass}"},
    {2, 1, StaffPaperOthersOnly, "{Politics}", "{Politics}"},
    {2, 3, StaffPaperAll, "籍贯", "籍贯"},
    {2, 4, StaffPaperAll, "{Local}", "{Local}"},
    {3, 0, StaffPaperAll, "护照号", "身份证号码"},
    {3, 1, StaffPaperAll, "{IDCard}", "{IDCard}"},
    {4, 0, StaffPaperAll, "毕业学校", "毕业学校"},
    {4, 1, StaffPaperAll, "{School}", "{School}"},
    {4, 4, StaffPaperAll, "专业名称", "专业名称"},
    {4, 5, StaffPaperAll, "{Major}", "{Major}"},
    {5, 0, StaffPaperAll, "学历", "学历"},
    {5, 1, StaffPaperAll, "{Education}", "{Education}"},
    {5, 2, StaffPaperAll, "学位", "学位"},
    {5, 3, StaffPaperAll, "{Degree}", "{Degree}"},
    {5, 4, StaffPaperJudgeOnly, "裁判证时间", "裁判证时间"},
    {5, 4, StaffPaperOthersOnly, "毕业时间", "毕业时间"},
    {5, 5, StaffPaperJudgeOnly, "{JudgeCardDate}", "{JudgeCardDate}"},
    {5, 5, StaffPaperOthersOnly, "{GraduateTime}", "{GraduateTime}"},
    {6, 0, StaffPaperJudgeOnly, "裁判证号", "裁判证号"},
    {6, 1, StaffPaperJudgeOnly, "{JudgeCardNo}", "{JudgeCardNo}"},
    {6, 2, StaffPaperJudgeOnly, "身高", "身高"},
    {6, 3, StaffPaperJudgeOnly, "{Height}", "{Height}"},
    {6, 4, StaffPaperJudgeOnly, "体重", "体重"},
    {6, 5, StaffPaperJudgeOnly, "{Weight}", "{Weight}"},
    {6, 0, StaffPaperOthersOnly, "曾经工作地\r点和俱乐部", "工作单位"},
    {6, 1, StaffPaperOthersOnly, "{Department}", "{Department}"},
    {7, 0, StaffPaperJudgeOnly, "上衣尺码", "上衣尺码"},
    {7, 1, StaffPaperJudgeOnly, "{ShirtSize}", "{ShirtSize}"},
    {7, 2, StaffPaperJudgeOnly, "裤子尺码", "裤子尺码"},
    {7, 3, StaffPaperJudgeOnly, "{PantsSize}", "{PantsSize}"},
    {7, 4, StaffPaperJudgeOnly, "鞋子尺码", "鞋子尺码"},
    {7, 5, StaffPaperJudgeOnly, "{ShoeSize}", "{ShoeSize}"},
    {7, 0, StaffPaperOthersOnly, "执教年限", "执教年限"},
    {7, 1, StaffPaperOthersOnly, "{Years}", "{Years}"},
    {7, 2, StaffPaperOthersOnly, "岗位", "岗位"},
    {7, 3, StaffPaperOthersOnly, "{Post}", "{Post}"},
    {7, 4, StaffPaperOthersOnly, "职称", "职称"},
    {7, 5, StaffPaperOthersOnly, "{Professional}", "{Professional}"},
    {8, 0, StaffPaperJudgeOnly, "通讯地址", "通讯地址"},
    {8, 0, StaffPaperOthersOnly, "执教中国\r通讯地址", "通讯地址"},
    {8, 1, StaffPaperAll, "{Address}", "{Address}"},
    {8, 4, StaffPaperAll, "邮政编码", "邮政编码"},
    {8, 5, StaffPaperAll, "{PostalCode}", "{PostalCode}"},
    {9, 0, StaffPaperAll, "联系电话", "联系电话"},
    {9, 1, StaffPaperAll, "{Mobile}", "{Mobile}"},
    {9, 3, StaffPaperAll, "电子信箱", "电子信箱"},
    {9, 4, StaffPaperAll, "{Email}", "{Email}"},
};

struct StaffPaperMerge {
    // Mind the order: the column count stands before the row count, as MergeCells takes them. {0,
    // 5, 1, 4} is one column wide and four rows high, the place of the photo beside rows 0 to 3.
    int Row, Col, Cols, Rows;
    StaffPaperLayout Layout;
};

// Blocks must not overlap. Row 3 stops at column 4 because column 5 still belongs to the photo
// there, while row 9 may run to the right edge. Row 6 has one wide cell for the workplace, but
// judges fill its six cells singly.
const StaffPaperMerge kStaffPaperPersonalMerges[] = {
    {0, 5, 1, 4, StaffPaperAll}, {0, 1, 2, 1, StaffPaperAll}, {1, 1, 2, 1, StaffPaperAll},
    {2, 1, 2, 1, StaffPaperAll}, {3, 1, 4, 1, StaffPaperAll}, {4, 1, 3, 1, StaffPaperAll},
    {6, 1, 5, 1, StaffPaperOthersOnly}, {8, 1, 3, 1, StaffPaperAll}, {9, 1, 2, 1, StaffPaperAll},
    {9, 4, 2, 1, StaffPaperAll},
};

// The comparison covers both remaining cases: for a judge, StaffPaperJudgeOnly gives true == true
// and StaffPaperOthersOnly false == true; for other staff the results swap.
bool StaffPaperLayoutHolds(StaffPaperLayout layout, bool judge)
{
    return layout == StaffPaperAll || (layout == StaffPaperJudgeOnly) == judge;
}

const char* const kStaffPaperDateLine = "＿＿＿＿年＿＿月＿＿日    ";

// Each entry adds one paragraph to its cell, and entries for the same cell stack in the order of
// the array; those with a single blank are empty lines that leave room for seals and signatures.
struct StaffPaperDeclarationCell {
    int Row, Col;
    int Para;
    const char* Text;
};

// Paragraph styles: 0 left, 1 centred, 2 right.
const StaffPaperDeclarationCell kStaffPaperDeclaration[] = {
    {0, 0, 2, "申请人签名"},
    {0, 1, 2, " "},
    {0, 1, 0, "本人保证以上信息真实、准确，并愿意承担由于以上信息虚假带来的一切法律责任和后果。"},
    {0, 1, 2, " "},
    {0, 1, 2, "申请人签名：＿＿＿＿＿＿＿＿＿＿＿"},
    {1, 0, 1, "聘用单位意见"},
    {1, 1, 2, " "},
    {1, 1, 2, " "},
    {1, 1, 2, "单位公章：＿＿＿＿＿＿＿＿＿＿＿"},
    {1, 1, 2, " "},
    {1, 1, 2, "经办人员签名：＿＿＿＿＿＿＿＿＿＿＿"},
    {1, 1, 2, " "},
    {1, 1, 2, kStaffPaperDateLine},
    {2, 0, 1, "省级单项体育协会意见"},
    {2, 1, 2, " "},
    {2, 1, 2, " "},
    {2, 1, 2, "单位公章：＿＿＿＿＿＿＿＿＿＿＿"},
    {2, 1, 2, " "},
    {2, 1, 2, "经办人员签名：＿＿＿＿＿＿＿＿＿＿＿"},
    {2, 1, 2, " "},
    {2, 1, 2, kStaffPaperDateLine},
    {3, 0, 1, "全国单项体育运动协会意见"},
    {3, 1, 2, " "},
    {3, 1, 2, " "},
    {3, 1, 2, "盖章：＿＿＿＿＿＿＿＿＿＿＿"},
    {3, 1, 2, " "},
    {3, 1, 2, kStaffPaperDateLine},
};

// White, as wide as the text, a raised outer and lowered cell borders, no
// spacing, 4 pixels inside each cell, every cell vertically centred.
void StaffPaperTableLook(TRVTableItemInfo& table)
{
    table.Color = Qt::white;
    table.BestWidth = -100;
    table.BorderStyle = rvtbRaisedColor;
    table.CellBorderStyle = rvtbLoweredColor;
    table.BorderColor = table.CellBorderColor = Qt::black;
    table.BorderLightColor = table.CellBorderLightColor = Qt::white;
    table.BorderWidth = table.CellBorderWidth = 1;
    table.BorderVSpacing = table.BorderHSpacing = 0;
    table.CellVSpacing = table.CellHSpacing = 0;
    table.CellPadding = 4;
    table.HeadingRowCount = 0;
    // This empties the cells, so it has to run before a label or value is added.
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColCount(); ++c) {
            table.Cell(r, c).Clear();
            table.Cell(r, c).VAlign = rvcMiddle;
        }
    // 80 pixels of text, as the five-character labels need; Qt's column
    // width holds the cell margins too.
    table.Cell(0, 0).BestWidth = 80 + 2 * table.CellPadding;
}

// The two closing arguments are the paragraph styles of the first line and of the lines after a
// carriage return, so a label of two lines such as 执教中国 over 通讯地址 is centred throughout.
void StaffPaperLabel(TRVTableItemInfo& table, int row, int col, const QString& text)
{
    table.Cell(row, col).AddTextNLA(text, 0, 1, 1);
}

// Adds to the cell and does not replace: repeated calls stack lines, which the research table and
// the declaration rely on. Without para the text is left-aligned.
void StaffPaperValue(TRVTableItemInfo& table, int row, int col, const QString& text, int para = 0)
{
    table.Cell(row, col).AddTextNLA(text, 0, para, para);
}

// An error while one table is filled ends that table's filling only.
// The 执教年限 cell. The register keeps the day teaching began (the lists
// show it as 开始任教): a date gives the whole years since, by the clock.
QString StaffPaperTeachingYears(const QString& teacherAge)
{
    // The day is optional and the pattern has no end anchor: 2010-09, 2010-9-1 and 2010-09-01
    // 00:00:00 match alike. Without a day the first of the month counts.
    static const QRegularExpression startDate(QStringLiteral("^(\\d{4})-(\\d{1,2})(?:-(\\d{1,2}))?"));
    const QRegularExpressionMatch m = startDate.match(teacherAge.trimmed());
    if (m.hasMatch()) {
        const QDate since(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 1 : m.captured(3).toInt());
        const QDate today = LocalClock::Today();
        // Keeps impossible dates and days still ahead out of the count, which would come out
        // negative for the latter.
        if (since.isValid() && since <= today) {
            // The year difference is one too many until the anniversary is reached. From
            // 2010-09-01 to 2024-05-20 it is 14, May comes before September, and the result is
            // 13年; on 2024-09-01 itself it is 14年.
            int years = today.year() - since.year();
            if (today.month() < since.month() || (today.month() == since.month() && today.day() < since.day()))
                --years;
            return QString::number(years) + QStringLiteral("年");
        }
    }
    // No start of teaching is no number of years: an empty cell, not a lone "年".
    if (teacherAge.trimmed().isEmpty())
        return QString();
    // A plain number is taken as the count itself: 12 becomes 12年, and 12年 stays as it is.
    return teacherAge.contains(QStringLiteral("年")) ? teacherAge : teacherAge + QStringLiteral("年");
}

// What was filled before the exception stays in the table, and the callers still insert it,
// because their InsertItem stands outside the guarded part. A return inside the passed function
// likewise ends that one filling and not the method.
void StaffPaperGuarded(const std::function<void()>& fill)
{
    try {
        fill();
    } catch (...) {
    }
}

}  // namespace

// Builds the paper in the frame's editor from top to bottom: it reads the staff row, chooses title
// and subtitle, then fills and inserts one table after another. enrolment decides whether the
// registration status counts; without it the level is 0, whatever the record says. withPhoto adds
// the photo and fixes the width of some last columns.
void TReportForm::BuildStaffPaper(const QString& orgId, const QString& staffKey, bool withPhoto, bool enrolment)
{
    TRVE_Frame& f = *myRVE;
    TRichViewEdit& rve = *f.rve;
    f.HideEditPanels();
    // Insertions need an editable document, so the lock comes off here and goes back on before
    // both returns.
    rve.SetReadOnly(false);
    f.NewReport();
    StaffPaperWaitCursor waitCursor;

    // The key is the staff id alone, or staff id and judge registration id joined by an
    // underscore: 1024_7 gives 1024 and 7, while 1024 leaves judgeId empty.
    const QString staffId = GetSeparatedField(staffKey, QStringLiteral("_"), 0);
    const QString judgeId = GetSeparatedField(staffKey, QStringLiteral("_"), 1);

    // One list for both queries below. They select in different orders, yet each must deliver
    // every name given here; a new column goes into the list and into both.
    const QString fields = QStringLiteral(
        "OrgName;SchoolName;StaffType;CoachType;Unit;Sport;Name;IsForeign;OrgSchoolID;Status;EnrollStatus;Gender;"
        "BirthDay;ShirtSize;PantsSize;ShoeSize;Height;Weight;CoachClass"
        ";JudgeCardDate;JudgeCardNo;Nation;Politics;Local;IDCard;School;Major;Education;Degree;GraduateTime;"
        "Department;Post;Professional;Address;PostalCode;Mobile;Email;TeacherAge");
    const QString joins = QStringLiteral(
        " from Info_Staff a left outer join Info_Org f on a.OrgID=f.OrgID left outer join Info_School e on "
        "a.OrgID=e.OrgID and a.OrgSchoolID=e.SchoolID");
    const QString where =
        QStringLiteral(" where a.OrgID=%1 and a.StaffID=%2").arg(StaffPaperQ(orgId), StaffPaperQ(staffId));
    const JsonValue* staff = nullptr;
    // A judge id that is no number finds no registration: no query.
    const bool judgeIdValid = judgeId.isEmpty() || TInterfaceFunc::IsSqlNumber(judgeId);
    // Without a judge id, sport, card data and EnrollStatus come from the staff record.
    if (judgeId.isEmpty()) {
        staff = f.OpenSqlRows(
            fields,
            QStringLiteral(
                "select f.OrgName,e.SchoolName,a.StaffType,a.CoachType,a.Unit,a.Sport,a.Name,a.IsForeign,a.OrgSchoolID,"
                "a.Status,a.EnrollStatus,a.Gender,a.BirthDay,a.ShirtSize,a.PantsSize,a.ShoeSize,a.Height,a.Weight,"
                "a.CoachClass,a.JudgeCardDate,a.JudgeCardNo,a.Nation,a.Politics,a.Local,a.IDCard,a.School,a.Major,"
                "a.Education,a.Degree,a.GraduateTime,a.Department,a.Post,a.Professional,a.Address,a.PostalCode,"
                "a.Mobile,a.Email,a.TeacherAge")
                + joins + where);
    } else if (judgeIdValid) {
        // Here Sport, JudgeCardDate, JudgeCardNo and EnrollStatus come from the one registration
        // in Info_Judge_Sports. The id goes into the text without quotes, which is why
        // judgeIdValid must hold in this branch. As the join is an outer one, a registration that
        // does not belong to this person still yields the staff row, with those columns null.
        staff = f.OpenSqlRows(
            fields,
            QStringLiteral(
                "select a.StaffType,a.CoachType,a.Unit,Name,IsForeign,OrgSchoolID,a.Status,Gender,BirthDay,ShirtSize,"
                "PantsSize,ShoeSize,Height,Weight,CoachClass,Nation,Politics,Local,IDCard,School,Major,Education,Degree,"
                "GraduateTime,Department,Post,Professional,Address,PostalCode,Mobile,Email,b.Sport,b.JudgeCardDate,"
                "b.JudgeCardNo,b.EnrollStatus,f.OrgName,e.SchoolName,a.TeacherAge")
                + joins
                + QStringLiteral(" left outer join Info_Judge_Sports b on a.OrgID=b.OrgID and a.StaffID=b.StaffID and "
                                 "b.JudgeID=%1")
                      .arg(judgeId)
                + where);
    }
    // staff is still null when no query ran, so a judge id that is no number and a person who is
    // not found end in the same message.
    if (!staff || staff->size() == 0) {
        // No title: an export must not store this under an earlier one.
        f.SetReportTitle(QString());
        rve.ApplyTextStyle(2);
        rve.ApplyParaStyle(1);
        rve.InsertText(QStringLiteral("无此教练员数据 \r"));
        rve.Change();
        rve.SetReadOnly(true);
        return;
    }

    // Reads the staff row by field name. Nothing after the personal table uses it: title,
    // subtitle, orgName and the flags are taken from the row before the next OpenSqlRows call.
    auto text = [&](const QString& field) { return f.RowText(staff, 0, field); };
    const int type = f.RowInt(staff, 0, QStringLiteral("StaffType"));
    // A level of 2 or more selects the registration titles and later the continuation page; 0
    // forces the plain data paper.
    const int level = enrolment ? f.RowInt(staff, 0, QStringLiteral("EnrollStatus")) : 0;
    // The staff page stores 0 or 1: a number equal to 0 is not foreign.
    const QString foreignText = text(QStringLiteral("IsForeign")).trimmed();
    bool foreignIsNumber = false;
    const double foreignNumber = foreignText.toDouble(&foreignIsNumber);
    // Empty, 0 and 0.0 mean native staff, 1 means foreign. The flag then picks titles and labels
    // and leaves out the training table.
    const bool foreign = !foreignText.isEmpty() && !(foreignIsNumber && foreignNumber == 0);
    const bool hasSchool = !text(QStringLiteral("OrgSchoolID")).isEmpty();
    const bool judge = type == kStaffPaperJudge;
    const QString orgName = text(QStringLiteral("OrgName"));
    const QString schoolName = text(QStringLiteral("SchoolName"));

    // Answers the names in the title patterns. CoachType becomes the category's name, RegUnit and
    // SystemName are no columns of the row, and the other names are looked up in it.
    auto titleValue = [&](const QString& key) -> QString {
        if (key == QLatin1String("CoachType"))
            return CoachCategoryName(f.RowInt(staff, 0, QStringLiteral("CoachType")));
        if (key == QLatin1String("RegUnit"))
            return schoolName.trimmed().isEmpty() ? text(QStringLiteral("Unit")) : schoolName;
        if (key == QLatin1String("SystemName"))
            return DeploySettings::Value(QStringLiteral("Client"), QStringLiteral("SystemTitle"));
        return text(key);
    };
    // A native judge at level 4 gets 裁判员注册登记表 behind the organisation's name, the same judge at
    // level 0 gets 裁判员资料表.
    const StaffPaperTitleRow& titleRow = StaffPaperTitleOf(type, level, hasSchool);
    const QString title = StaffPaperFill(foreign ? titleRow.ForeignTitle : titleRow.Title, titleValue);
    const QString subtitle = StaffPaperFill(titleRow.Subtitle, titleValue);

    f.SetReportTitle(title + QStringLiteral("-") + text(QStringLiteral("Name")));

    rve.ApplyTextStyle(2);
    rve.ApplyParaStyle(1);
    rve.InsertText(title);
    rve.InsertText(QStringLiteral(" \r"));
    rve.ApplyTextStyle(0);
    rve.ApplyParaStyle(1);
    rve.InsertText(subtitle);
    rve.InsertText(QStringLiteral(" \r"));
    rve.Change();
    rve.ApplyTextStyle(1);
    rve.ApplyParaStyle(1);

    // Personal data with the photo.
    TRVTableItemInfo personal(10, 6);
    // The order matters: the look empties the cells, the merging follows while they are empty, and
    // the texts go into the merged grid last.
    StaffPaperGuarded([&] {
        StaffPaperTableLook(personal);
        // The photo's column holds the 120-pixel photo and its cell margins:
        // a narrower column would cut the photo off.
        if (withPhoto)
            personal.Cell(0, 5).BestWidth = 120 + 2 * personal.CellPadding;
        for (const StaffPaperMerge& m : kStaffPaperPersonalMerges)
            if (StaffPaperLayoutHolds(m.Layout, judge))
                personal.MergeCells(m.Row, m.Col, m.Cols, m.Rows);
        for (const StaffPaperCellRow& cell : kStaffPaperPersonalCells) {
            if (!StaffPaperLayoutHolds(cell.Layout, judge))
                continue;
            const QString spec = QString::fromUtf8(foreign ? cell.Foreign : cell.Native);
            if (!spec.startsWith(QLatin1Char('{'))) {
                StaffPaperLabel(personal, cell.Row, cell.Col, spec);
                continue;
            }
            // Drops the two braces: {Name} has six characters, and mid(1, 4) leaves Name.
            const QString field = spec.mid(1, spec.size() - 2);
            QString value;
            if (field == QLatin1String("Years")) {
                value = StaffPaperTeachingYears(text(QStringLiteral("TeacherAge")));
            } else {
                value = text(field);
            }
            StaffPaperValue(personal, cell.Row, cell.Col, value);
        }
        if (!withPhoto)
            return;
        const JsonValue* photo = f.OpenSqlRowsAlt(
            QStringLiteral("StaffID;PhotoType;PhotoID;Photo"),
            QStringLiteral("select StaffID,PhotoType,PhotoID,Photo from Info_Staff_Photo where OrgID=%1 and StaffID=%2 "
                           "and PhotoType=20 and PhotoID=0")
                .arg(StaffPaperQ(orgId), StaffPaperQ(staffId)));
        if (!photo || photo->size() == 0)
            return;
        const QString stored = f.RowText(photo, 0, QStringLiteral("Photo"));
        // A stored 0 counts as no photo and leaves the cell blank, like a missing row. Only data
        // that gives no picture puts the failure text there.
        if (stored.trimmed() == QLatin1String("0"))
            return;
        const QImage picture = TRVE_Frame::DecodeStoredPhoto(stored);
        if (picture.isNull())
            StaffPaperLabel(personal, 0, 5, QStringLiteral("照片获取失败"));
        else
            personal.Cell(0, 5).AddPicture(QStringLiteral("Photo"), picture, 1, QSize(120, 160));
    });
    rve.InsertItem(personal);

    // Career.
    {
        // Both queries deliver these names, so one set of lookups serves either. For a judge, Unit
        // holds the game with its class, Post the duty, Years the days of duty and BestResult the
        // score.
        const QString careerFields = QStringLiteral("Sport;Event;Post;Unit;StartDate;EndDate;Years;BestResult");
        const JsonValue* career =
            judge ? f.OpenSqlRows(
                        careerFields,
                        QStringLiteral(
                            "select a.GameName+'【'+c.GameClass+'】' as Unit,a.SportEnroll as Sport,'' as Event,"
                            "DutyStartDate as StartDate,DutyEndDate as EndDate,d.DutyName as Post,a.DutyDays as Years,"
                            "a.DutyScore,case when a.Score=0 then '' else convert(int,a.Score) end as BestResult "
                            "from Info_Judge_Resume a left outer join Info_Staff b on a.OrgID=b.OrgID and "
                            "a.StaffID=b.StaffID left outer join Info_GamesClass_Judge c on a.GameClassID=c.ID "
                            "left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and a.SportEnroll=d.SportEnroll and "
                            "a.DutyID=d.DutyID left outer join Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and "
                            "a.SportEnroll=f.SportEnroll and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear "
                            "where a.OrgID=%1 and a.StaffID=%2 order by a.EnrollYear desc,a.REsumeID desc")
                            .arg(StaffPaperQ(orgId), StaffPaperQ(staffId)))
                  : f.OpenSqlRows(careerFields,
                                  QStringLiteral("select Sport,Event,Post,Unit,StartDate,EndDate,Years,BestResult from "
                                                 "Info_Staff_Resume where OrgID=%1 and StaffID=%2 order by StartDate "
                                                 "desc")
                                      .arg(StaffPaperQ(orgId), StaffPaperQ(staffId)));
        // A null result counts as no rows. The number is needed before the table is built, which
        // is why this query runs ahead of the guarded part.
        const int n = career ? int(career->size()) : 0;
        // One heading row plus one row per entry: three entries give four rows. With none the
        // table starts with the heading alone and gets a blank row below.
        TRVTableItemInfo table(n > 0 ? n + 1 : 1, judge ? 4 : 6);
        StaffPaperGuarded([&] {
            StaffPaperTableLook(table);
            if (n == 0)
                table.InsertRows(1, 1, 0);
            // The first heading is the section's name; its cell is stretched over all rows at the
            // end, and column 0 of the other rows gets no text.
            static const char* const judgeHeader[] = {"执裁经历", "赛事", "时间", "岗位"};
            static const char* const otherHeader[] = {"执教经历", "专项", "项目", "岗位", "年限", "最好成绩"};
            if (judge) {
                table.Cell(0, 1).BestWidth = 280;
                table.Cell(0, 3).BestWidth = 140;
                for (int c = 0; c < 4; ++c)
                    StaffPaperLabel(table, 0, c, QString::fromUtf8(judgeHeader[c]));
            } else {
                if (withPhoto)
                    table.Cell(0, 5).BestWidth = 100;
                for (int c = 0; c < 6; ++c)
                    StaffPaperLabel(table, 0, c, QString::fromUtf8(otherHeader[c]));
            }
            for (int k = 0; k < n; ++k) {
                auto value = [&](const char* field) { return f.RowText(career, k, QString::fromUtf8(field)); };
                const int r = k + 1;
                if (judge) {
                    // Ten characters cut a time off the date: 2024-05-01 00:00:00 becomes
                    // 2024-05-01, and the period reads 2024-05-01至2024-05-03.
                    QString period = value("StartDate").left(10) + QStringLiteral("至") + value("EndDate").left(10);
                    if (!value("Event").isEmpty())
                        period += QStringLiteral("【") + value("Event") + QStringLiteral("】");
                    QString post = value("Post");
                    // The score stands in brackets behind the duty; when the column has no value
                    // the brackets go too.
                    if (f.RowHasValue(career, k, QStringLiteral("BestResult")))
                        post += QStringLiteral("（") + value("BestResult") + QStringLiteral("分）");
                    StaffPaperValue(table, r, 1, value("Unit"), 1);
                    StaffPaperValue(table, r, 2, period, 1);
                    StaffPaperValue(table, r, 3, post, 1);
                } else {
                    StaffPaperValue(table, r, 1, value("Sport"), 1);
                    StaffPaperValue(table, r, 2, value("Event"), 1);
                    StaffPaperValue(table, r, 3, value("Post") + QStringLiteral("【") + value("Unit") + QStringLiteral("】"), 1);
                    // The dates 2015-09-01 and 2018-06-30 with a stored count of 3 print as
                    // 2015-2018【3年】; the count is the stored one and is not worked out from the
                    // dates.
                    StaffPaperValue(table, r, 4,
                                    value("StartDate").left(4) + QStringLiteral("-") + value("EndDate").left(4)
                                        + QStringLiteral("【") + value("Years") + QStringLiteral("年】"),
                                    1);
                    StaffPaperValue(table, r, 5, value("BestResult"), 0);
                }
            }
            // Must come after InsertRows, so that RowCount includes the blank row it may have
            // added.
            table.MergeCells(0, 0, 1, table.RowCount());
        });
        rve.InsertItem(table);
    }

    // Research.
    {
        // A single row serves any number of entries: each one becomes a line in the wide cell at
        // 0,1.
        TRVTableItemInfo table(1, 6);
        StaffPaperGuarded([&] {
            StaffPaperTableLook(table);
            table.MergeCells(0, 1, 5, 1);
            StaffPaperLabel(table, 0, 0, QStringLiteral("科研情况"));
            // Unlike the career query this one can run inside the guard, as its row count does not
            // set the table's size.
            const JsonValue* research = f.OpenSqlRows(
                QStringLiteral("ResearchType;Content;AuthorRank;ResearchLevel;PublishDate"),
                QStringLiteral("select ResearchType,Content,AuthorRank,ResearchLevel,PublishDate from Info_Staff_Publish "
                               "where OrgID=%1 and StaffID=%2 order by ResearchType,PublishDate desc")
                    .arg(StaffPaperQ(orgId), StaffPaperQ(staffId)));
            const int n = research ? int(research->size()) : 0;
            for (int k = 0; k < n; ++k) {
                auto value = [&](const char* field) { return f.RowText(research, k, QString::fromUtf8(field)); };
                // An entry reads like 论文：标题，1，省级，2021年, with the year cut from PublishDate.
                StaffPaperValue(table, 0, 1,
                                value("ResearchType") + QStringLiteral("：") + value("Content") + QStringLiteral("，")
                                    + value("AuthorRank") + QStringLiteral("，") + value("ResearchLevel")
                                    + QStringLiteral("，") + value("PublishDate").left(4) + QStringLiteral("年"));
            }
            // Fills up to two lines so that an empty section keeps some height: no entries add two
            // blank lines, one entry adds one, two or more add none.
            for (int k = n; k < 2; ++k)
                StaffPaperValue(table, 0, 1, QString(), 1);
        });
        rve.InsertItem(table);
    }

    // Training; foreign staff have none.
    if (!foreign) {
        const JsonValue* training = f.OpenSqlRows(
            QStringLiteral("Unit;TrainingType;Class;TrainingMode;StartDate;EndDate"),
            QStringLiteral("select Unit,TrainingType,Class,TrainingMode,StartDate,EndDate from Info_Staff_Training where "
                           "OrgID=%1 and StaffID=%2 order by StartDate desc")
                .arg(StaffPaperQ(orgId), StaffPaperQ(staffId)));
        const int n = training ? int(training->size()) : 0;
        TRVTableItemInfo table(n > 0 ? n + 1 : 1, 6);
        StaffPaperGuarded([&] {
            StaffPaperTableLook(table);
            if (n == 0)
                table.InsertRows(1, 1, 0);
            if (withPhoto)
                table.Cell(0, 5).BestWidth = 100;
            // The course name takes columns 1 and 2 in the heading; the loop merges the same pair
            // in each row so that the columns line up, and the organiser starts at column 3.
            table.MergeCells(0, 1, 2, 1);
            StaffPaperLabel(table, 0, 0, QStringLiteral("培训经历"));
            StaffPaperLabel(table, 0, 1, QStringLiteral("培训班名称"));
            StaffPaperLabel(table, 0, 3, QStringLiteral("主办单位"));
            StaffPaperLabel(table, 0, 4, QStringLiteral("培训形式"));
            StaffPaperLabel(table, 0, 5, QStringLiteral("培训时间"));
            for (int k = 0; k < n; ++k) {
                auto value = [&](const char* field) { return f.RowText(training, k, QString::fromUtf8(field)); };
                const int r = k + 1;
                table.MergeCells(r, 1, 2, 1);
                StaffPaperValue(table, r, 1, value("Class"), 1);
                StaffPaperValue(table, r, 3,
                                value("Unit") + QStringLiteral("【") + value("TrainingType") + QStringLiteral("】"), 0);
                StaffPaperValue(table, r, 4, value("TrainingMode"), 1);
                StaffPaperValue(table, r, 5, value("StartDate"), 1);
            }
            table.MergeCells(0, 0, 1, table.RowCount());
        });
        rve.InsertItem(table);
    }

    // Continuation page of a declared registration. Coaches and judges have
    // the registration form's own title; other staff their paper's title.
    if (level >= 2) {
        // The level reaches 2 only for a registration paper, so the plain data paper never gets
        // this page.
        rve.InsertPageBreak();
        QString continued;
        if (judge)
            continued = orgName + (foreign ? QStringLiteral("外籍裁判员注册登记表（续）\r")
                                           : QStringLiteral("裁判员注册登记表（续）\r"));
        else if (type == kStaffPaperCoach)
            continued = orgName + (foreign ? QStringLiteral("外籍体育教练员注册登记表（续）\r")
                                           : QStringLiteral("体育教练员注册登记表（续）\r"));
        else
            continued = title + QStringLiteral("（续）\r");
        rve.ApplyTextStyle(2);
        rve.ApplyParaStyle(1);
        rve.InsertText(continued);
        rve.ApplyTextStyle(0);
        rve.ApplyParaStyle(1);
        rve.InsertText(subtitle);
        // Four rows and two columns cover the highest positions in kStaffPaperDeclaration, row 3
        // and column 1; an entry beyond them needs a larger table.
        TRVTableItemInfo table(4, 2);
        StaffPaperGuarded([&] {
            StaffPaperTableLook(table);
            for (const StaffPaperDeclarationCell& cell : kStaffPaperDeclaration)
                StaffPaperValue(table, cell.Row, cell.Col, QString::fromUtf8(cell.Text), cell.Para);
        });
        rve.InsertItem(table);
    }

    // Closing: page decorations on, caret to the start, read-only, portrait.
    f.NoPageDecoration = 0;
    rve.ApplyTextStyle(8);
    rve.ApplyParaStyle(2);
    rve.InsertText(QStringLiteral(" \r"));
    rve.Change();
    rve.MoveCaretToStart();
    // The lock follows the final insertion and the caret move, since the document must be editable
    // up to here.
    rve.SetReadOnly(true);
    f.StorePageOrientation(0);
}

// For the registration paper: EnrollStatus decides the title, and a record below 2 still comes out
// as the data paper without the continuation page.
void TReportForm::PrintStaffPaperEnroll(const QString& orgId, const QString& staffKey, bool withPhoto)
{
    BuildStaffPaper(orgId, staffKey, withPhoto, true);
}

// For the data paper: the level is taken as 0, so even an approved registration, status 4, prints
// without the registration title or the declaration.
void TReportForm::PrintStaffPaper(const QString& orgId, const QString& staffKey, bool withPhoto)
{
    BuildStaffPaper(orgId, staffKey, withPhoto, false);
}
