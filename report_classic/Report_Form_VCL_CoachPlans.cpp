// A coach's training-plan forms: the lesson plan, the week plan, the annual
// plan and the annual summary. Each is a form filled in by hand once printed:
// only the coach's unit, sport and name, the date or year and, in the annual
// plan, the coach's athletes come from the server.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "LocalClock.h"
#include "PaperTable.h"
#include "RVEFrame.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace {

// The wait pointer while the server is asked; the one before comes back at
// every way out.
struct CoachPlanWaitCursor {
    CoachPlanWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CoachPlanWaitCursor() { QApplication::restoreOverrideCursor(); }
    CoachPlanWaitCursor(const CoachPlanWaitCursor&) = delete;
    CoachPlanWaitCursor& operator=(const CoachPlanWaitCursor&) = delete;
};

QString CoachPlanSpaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// ---- the date of the lesson and week plans --------------------------------

struct CoachPlanDate {
    bool Given = false;
    int Year = 0;  // the week's own year (ISO 8601)
    int Week = 0;
    QString WeekdayName;
    QString Stamp;  // yyyyMMdd of the calendar date
};

QDate CoachPlanReadDate(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* format : {"yyyy-MM-dd", "yyyy/M/d", "yyyy.M.d"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    const QDate local = QLocale::system().toDate(t, QLocale::ShortFormat);
    if (local.isValid())
        return local;
    // A text nothing reads keeps the starting value: today.
    return LocalClock::Today();
}

CoachPlanDate CoachPlanDateOf(const QString& dateText)
{
    CoachPlanDate out;
    if (dateText.isEmpty())
        return out;
    static const char* const names[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期天"};
    const QDate d = CoachPlanReadDate(dateText);
    out.Given = true;
    // The week printed with the year it belongs to: 1 January 2021 is in
    // week 53 of 2020, 30 December 2024 in week 1 of 2025.
    out.Week = d.weekNumber(&out.Year);
    out.WeekdayName = QString::fromUtf8(names[d.dayOfWeek() - 1]);
    out.Stamp = d.toString(QStringLiteral("yyyyMMdd"));
    return out;
}

QString CoachPlanWeekPart(const CoachPlanDate& date)
{
    if (!date.Given)
        return QStringLiteral("XXXX年第XX周");
    return QString::number(date.Year) + QStringLiteral("年第") + QString::number(date.Week) + QStringLiteral("周");
}

// ---- the coach ------------------------------------------------------------

struct CoachPlanCoach {
    QString Unit, Sport, Name;
};

// The coach of the form, or false with the message document written.
bool CoachPlanReadCoach(TRVE_Frame& frame, const QString& orgId, const QString& staffId, CoachPlanCoach& coach)
{
    // Only the columns the forms print: the staff row also holds the
    // member's function pass, which no report needs.
    const JsonValue* rows = frame.OpenSqlRows(
        QStringLiteral("OrgName;SchoolName;StaffType;CoachType;Unit;Sport;Name"),
        QStringLiteral("select a.StaffType,a.CoachType,a.Unit,a.Sport,a.Name,b.OrgName,c.SchoolName from Info_Staff a "
                       "left join Info_Org b on a.OrgID=b.OrgID "
                       "left join School..Info_School c on a.OrgID=c.OrgID and a.OrgSchoolID=c.SchoolID "
                       "where a.OrgID=%1 and a.StaffID=%2")
            .arg(TInterfaceFunc::QuotedSql(orgId), TInterfaceFunc::QuotedSql(staffId)));
    if (!rows || rows->size() == 0) {
        WritePaperFailure(frame, QStringLiteral("无此教练员数据 \r"));
        return false;
    }
    const QString school = frame.RowText(rows, 0, QStringLiteral("SchoolName"));
    coach.Unit = school.isEmpty() ? frame.RowText(rows, 0, QStringLiteral("OrgName")) : school;
    coach.Sport = frame.RowText(rows, 0, QStringLiteral("Sport"));
    // Only a coach (staff type 23) is named on the forms.
    const bool isCoach = frame.RowInt(rows, 0, QStringLiteral("StaffType")) == 23;
    coach.Name = isCoach ? frame.RowText(rows, 0, QStringLiteral("Name")) : QStringLiteral("XX");
    return true;
}

// The heading line, then the second line, and a change announced.
void CoachPlanHeading(TRichViewEdit& rve, const QString& heading, const QString& second)
{
    rve.ApplyTextStyle(2);
    rve.ApplyParaStyle(1);
    rve.InsertText(heading);
    rve.ApplyTextStyle(0);
    rve.ApplyParaStyle(1);
    rve.InsertText(second);
    rve.Change();
}

void CoachPlanLine(TRichViewEdit& rve, const QString& text, int textStyle, int paraStyle)
{
    rve.ApplyTextStyle(textStyle);
    rve.ApplyParaStyle(paraStyle);
    rve.InsertText(text);
}

// The blank line and the closing line, a change announced.
void CoachPlanClosing(TRichViewEdit& rve, int blankPara, const QString& closing)
{
    CoachPlanLine(rve, QStringLiteral(" \r"), 0, blankPara);
    CoachPlanLine(rve, closing, 0, 1);
    rve.Change();
}

QString CoachPlanSignature()
{
    return QStringLiteral("教练签名：") + CoachPlanSpaces(14) + QStringLiteral(" \r");
}

// ---- tables ---------------------------------------------------------------

// The one look of every plan table: the whole text width, white, black
// borders of width 1 that coincide; every new cell holds one empty line.
std::unique_ptr<TRVTableItemInfo> CoachPlanNewTable(int rows, int cols)
{
    auto table = std::make_unique<TRVTableItemInfo>(rows, cols);
    table->BestWidth = -100;
    table->Color = Qt::white;
    table->BorderStyle = table->CellBorderStyle = rvtbColor;
    table->BorderColor = table->CellBorderColor = Qt::black;
    table->BorderLightColor = table->CellBorderLightColor = Qt::white;
    table->BorderWidth = table->CellBorderWidth = 1;
    table->BorderVSpacing = table->BorderHSpacing = -1;
    table->CellVSpacing = table->CellHSpacing = -1;
    table->CellPadding = 1;
    table->HeadingRowCount = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            table->Cell(r, c).AddTextNLA(QString(), 0, 0, 0);
    return table;
}

// A merge names its top-left cell, the columns it spans and the rows.
struct CoachPlanMerge {
    int Row, Col, Cols, Rows;
};

void CoachPlanMergeCells(TRVTableItemInfo& table, std::initializer_list<CoachPlanMerge> merges)
{
    for (const CoachPlanMerge& m : merges)
        table.MergeCells(m.Row, m.Col, m.Cols, m.Rows);
}

// The cell loses its empty line (its text then stands on its first line),
// optionally vertically centred.
void CoachPlanEmpty(TRVTableItemInfo& table, int row, int col, bool centred = false)
{
    table.Cell(row, col).Clear();
    if (centred)
        table.Cell(row, col).VAlign = rvcMiddle;
}

// A text added to the cell (a CR breaks it into lines), paragraph 1.
void CoachPlanText(TRVTableItemInfo& table, int row, int col, const QString& text, int textStyle)
{
    table.Cell(row, col).AddTextNLA(text, textStyle, 1, 1);
}

struct CoachPlanCellText {
    int Row, Col;
    const char* Text;
};

void CoachPlanTexts(TRVTableItemInfo& table, int textStyle, std::initializer_list<CoachPlanCellText> texts)
{
    for (const CoachPlanCellText& t : texts)
        CoachPlanText(table, t.Row, t.Col, QString::fromUtf8(t.Text), textStyle);
}

// The engine sizes a table's columns by the widths of its row 0: a width
// given on a lower row stands for its column there, unless row 0 has one.
void CoachPlanPlace(TRichViewEdit& rve, std::unique_ptr<TRVTableItemInfo> table)
{
    for (int c = 0; c < table->ColCount(); ++c)
        for (int r = 1; r < table->RowCount() && table->Cell(0, c).BestWidth == 0; ++r)
            table->Cell(0, c).BestWidth = table->Cell(r, c).BestWidth;
    rve.InsertItem(std::move(table));
}

std::unique_ptr<TRVTableItemInfo> CoachPlanLessonTable()
{
    auto t = CoachPlanNewTable(6, 7);
    CoachPlanMergeCells(*t, {{0, 0, 1, 3}, {0, 1, 3, 3}, {0, 4, 3, 1}, {3, 3, 4, 1}, {4, 3, 4, 1}, {5, 1, 6, 1}});
    for (auto [r, c] : {std::pair{0, 0}, {1, 4}, {1, 5}, {1, 6}})
        t->Cell(r, c).BestWidth = 30;
    for (int c = 0; c < 7; ++c)
        CoachPlanEmpty(*t, 0, c, true);
    for (int c = 4; c < 7; ++c)
        CoachPlanEmpty(*t, 1, c);
    for (int c = 0; c < 4; ++c)
        CoachPlanEmpty(*t, 3, c);
    CoachPlanTexts(*t, 1, {{0, 0, "课的任务"}});
    CoachPlanTexts(*t, 0,
                   {{0, 4, "运 动 量  √"},
                    {1, 4, "大"},
                    {1, 5, "中"},
                    {1, 6, "小"},
                    {3, 1, "准  备  部  分"},
                    {3, 2, "基  本  部  分"},
                    {3, 3, "结  束  部  分"}});
    // These two keep their empty line: the label follows it.
    CoachPlanTexts(*t, 1, {{4, 0, "训练内容方法时间"}, {5, 0, "课后小结"}});
    return t;
}

std::unique_ptr<TRVTableItemInfo> CoachPlanWeekTable()
{
    auto t = CoachPlanNewTable(8, 5);
    CoachPlanMergeCells(*t, {{0, 0, 2, 1}});
    t->Cell(1, 0).BestWidth = 30;
    t->Cell(1, 1).BestWidth = 60;
    t->Cell(0, 3).BestWidth = 60;
    t->Cell(0, 4).BestWidth = 60;
    for (int c : {0, 2, 3, 4})
        CoachPlanEmpty(*t, 0, c);
    CoachPlanTexts(*t, 0, {{0, 0, "训练课"}, {0, 2, "主 要 任 务 及 内 容"}, {0, 3, "时间（分钟）"}, {0, 4, "运动量"}});
    static const char* const days[7] = {"一", "二", "三", "四", "五", "六", "日"};
    for (int r = 1; r <= 7; ++r) {
        CoachPlanEmpty(*t, r, 0);
        CoachPlanText(*t, r, 0, QStringLiteral("星\r期\r") + QString::fromUtf8(days[r - 1]), 0);
    }
    return t;
}

std::unique_ptr<TRVTableItemInfo> CoachPlanSummaryTable()
{
    auto t = CoachPlanNewTable(5, 2);
    t->Cell(0, 0).BestWidth = 40;
    static const char* const labels[5] = {"训练工作任务目标及完成情况", "训练计划实施情况", "经验体会", "缺点与不足",
                                          "今后努力方向"};
    for (int r = 0; r < 5; ++r) {
        t->Cell(r, 0).VAlign = rvcMiddle;
        CoachPlanText(*t, r, 0, QString::fromUtf8(labels[r]), 0);
    }
    return t;
}

// ---- the annual plan ------------------------------------------------------

// One row, two columns: the side heading one character a line, and beside
// it the space to write in.
std::unique_ptr<TRVTableItemInfo> CoachPlanWritingTable(const QString& sideHeading)
{
    auto t = CoachPlanNewTable(1, 2);
    t->Cell(0, 0).BestWidth = 30;
    CoachPlanEmpty(*t, 0, 0);
    TRVTableCellData& cell = t->Cell(0, 0);
    for (int i = 0; i < 3; ++i)
        cell.AddTextNLA(QString(), 1, 1, 1);
    for (const QChar ch : sideHeading)
        cell.AddTextNLA(QString(ch), 0, 1, 1);
    for (int i = 0; i < 3; ++i)
        cell.AddTextNLA(QString(), 0, 1, 1);
    return t;
}

// Null when the query failed or the coach has no athletes on duty.
const JsonValue* CoachPlanAthletes(TRVE_Frame& frame, const QString& orgId, const QString& staffId)
{
    const QString org = TInterfaceFunc::QuotedSql(orgId);
    const JsonValue* rows = frame.OpenSqlRows(
        QStringLiteral("teamid;name;birthday;fromunit;height;weight;boneage;gender;schooldate"),
        QStringLiteral("select a.fCSXM as teamid,a.fxm as name,left(a.fcsly,7) as birthday,b.fromunit as fromunit,"
                       "a.fsg as height,a.ftz as weight,a.fgl as boneage,a.fxb as gender,a.fCXSJ as schooldate "
                       "from tbAthlete_Info a left join tbAthlete_Info_School b on a.OrgID=b.OrgID and "
                       "a.fGlid=b.AthleteID where a.OrgID=%1 and a.AthleteType<20 and a.fGlid in (select AthleteID "
                       "from Info_Athlete_Staff where OrgID=%1 and StaffID=%2 and IsInDuty<>0 and RelationType=23) "
                       "order by a.fxm")
            .arg(org, TInterfaceFunc::QuotedSql(staffId)));
    return rows && rows->size() > 0 ? rows : nullptr;
}

// The grid of an athlete table; values from row i of the athlete rows, or
// the blank table when there are none.
std::unique_ptr<TRVTableItemInfo> CoachPlanAthleteTable(TRVE_Frame& frame, const JsonValue* rows, int i)
{
    auto t = CoachPlanNewTable(3, 10);
    CoachPlanMergeCells(*t, {{1, 1, 9, 1}, {2, 1, 9, 1}});
    for (int c = 0; c < 10; ++c) {
        t->Cell(0, c).BestWidth = 50;
        for (int r = 0; r < 3; ++r)
            if (rows || r == 0)
                CoachPlanEmpty(*t, r, c, rows != nullptr);
    }
    // The blank table centres only the two side labels.
    if (!rows) {
        t->Cell(1, 0).VAlign = rvcMiddle;
        t->Cell(2, 0).VAlign = rvcMiddle;
    }
    static const char* const labels[5] = {"姓名", "出生年月", "项目", "身高", "体重"};
    static const char* const fields[5] = {"name", "birthday", "teamid", "height", "weight"};
    for (int k = 0; k < 5; ++k) {
        CoachPlanText(*t, 0, 2 * k, QString::fromUtf8(labels[k]), 1);
        if (rows)
            CoachPlanText(*t, 0, 2 * k + 1, frame.RowText(rows, i, QString::fromUtf8(fields[k])), 1);
    }
    CoachPlanTexts(*t, 1, {{1, 0, "运动员的现实状态"}, {2, 0, "年度训练主要任务"}});
    return t;
}

void CoachPlanAthleteTables(TRVE_Frame& frame, const JsonValue* rows)
{
    TRichViewEdit& rve = *frame.rve;
    if (!rows) {
        CoachPlanPlace(rve, CoachPlanAthleteTable(frame, nullptr, 0));
        return;
    }
    const int n = static_cast<int>(rows->size());
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            CoachPlanLine(rve, QStringLiteral(" \r"), 0, 1);
            // At most four athletes a page.
            if (i % 4 == 0)
                rve.InsertPageBreak();
        }
        CoachPlanPlace(rve, CoachPlanAthleteTable(frame, rows, i));
    }
}

std::unique_ptr<TRVTableItemInfo> CoachPlanIndicatorTable(TRVE_Frame& frame, const JsonValue* rows)
{
    const int athletes = rows ? static_cast<int>(rows->size()) : 0;
    auto t = CoachPlanNewTable(athletes + 6, 12);
    for (int r = 0; r < t->RowCount(); ++r)
        for (int c = 0; c < 12; ++c)
            CoachPlanEmpty(*t, r, c, true);
    t->Cell(1, 0).BestWidth = 60;
    for (int c = 1; c < 12; ++c)
        t->Cell(1, c).BestWidth = 40;
    CoachPlanMergeCells(*t, {{0, 0, 1, 2}, {0, 11, 1, 2}});
    for (int c = 1; c < 11; c += 2)
        CoachPlanMergeCells(*t, {{0, c, 2, 1}});
    CoachPlanTexts(*t, 1, {{0, 0, "姓名"}, {0, 11, "输送\r指标"}});
    for (int c = 1; c < 11; ++c)
        CoachPlanText(*t, 1, c, c % 2 ? QStringLiteral("现状") : QStringLiteral("目标"), 1);
    for (int i = 0; i < athletes; ++i)
        CoachPlanText(*t, i + 2, 0, frame.RowText(rows, i, QStringLiteral("name")), 1);
    // The rows after the last athlete are written in by hand: as tall as a
    // name row, not collapsed to their empty cells.
    for (int r = athletes + 2; r < t->RowCount(); ++r)
        t->Cell(r, 0).BestHeight = 24;
    return t;
}

std::unique_ptr<TRVTableItemInfo> CoachPlanLoadTable()
{
    auto t = CoachPlanNewTable(15, 14);
    for (int c = 0; c < 14; ++c)
        t->Cell(5, c).BestWidth = 40;
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 12; ++c)
            CoachPlanEmpty(*t, r, c, true);
        if (r >= 5)
            CoachPlanEmpty(*t, r, 12, true);
    }
    CoachPlanMergeCells(*t, {{0, 0, 1, 4}, {0, 2, 12, 4}, {4, 0, 2, 1}, {8, 0, 1, 3}});
    for (int r = 5; r < 15; ++r) {
        CoachPlanMergeCells(*t, {{r, 2, 6, 1}, {r, 8, 4, 1}, {r, 12, 2, 1}});
        if (r < 8 || r > 10)
            CoachPlanMergeCells(*t, {{r, 0, 2, 1}});
    }
    for (int r = 0; r < 4; ++r)
        t->Cell(r, 1).VAlign = rvcBottom;
    CoachPlanTexts(*t, 1,
                   {{0, 0, "运动负荷曲线"},
                    {0, 1, "100%"},
                    {1, 1, "75%"},
                    {2, 1, "50%"},
                    {4, 0, "月份"},
                    {5, 2, "准备期"},
                    {5, 8, "比赛期"},
                    {5, 12, "休整期"},
                    {5, 0, "阶段划分"},
                    {6, 0, "目的任务"},
                    {7, 0, "时数"},
                    {11, 0, "基本手段\r方法"},
                    {12, 0, "比赛考核\r安排"},
                    {13, 0, "检查测定\r时间次数"},
                    {14, 0, "主要措施管理恢复保障"},
                    {8, 0, "内容\r比例"},
                    {8, 1, "基本\r素质"},
                    {9, 1, "专项\r素质"},
                    {10, 1, "专项\r技术"}});
    return t;
}

// The common steps of the four forms: editable and a new document, the wait
// cursor, the coach (or the message document) and the document title
// kind-sport-name plus its end; then the form's own lines and tables. At
// every way out the document is read-only and the cursor as it was.
void CoachPlanRun(TRVE_Frame& frame, const QString& orgId, const QString& staffId, const QString& titleKind,
                  const QString& titleEnd, const std::function<void(TRichViewEdit&, const CoachPlanCoach&)>& body)
{
    PaperReadOnlyAtEnd readOnly(frame.rve);
    frame.NewReport();
    CoachPlanWaitCursor waitCursor;
    CoachPlanCoach coach;
    if (!CoachPlanReadCoach(frame, orgId, staffId, coach))
        return;
    frame.SetReportTitle(titleKind + QLatin1Char('-') + coach.Sport + QLatin1Char('-') + coach.Name + titleEnd);
    body(*frame.rve, coach);
}

}  // namespace

void TReportForm::BuildCoachLessonPlan(const QString& orgId, const QString& staffId, const QString& dateText)
{
    const CoachPlanDate date = CoachPlanDateOf(dateText);
    CoachPlanRun(*myRVE, orgId, staffId, QStringLiteral("课时训练计划"),
                 date.Given ? QStringLiteral("-") + date.Stamp : QString(),
                 [&](TRichViewEdit& rve, const CoachPlanCoach& coach) {
                     const QString datePart = date.Given ? CoachPlanWeekPart(date) + date.WeekdayName
                                                               + QStringLiteral("【") + dateText + QStringLiteral("】")
                                                         : QStringLiteral("XXXX年第XX周星期X");
                     CoachPlanHeading(rve, coach.Unit + QStringLiteral("教练员课时训练计划\r"),
                                      datePart + QStringLiteral("\t教练员:") + coach.Name + QStringLiteral(" \r"));
                     CoachPlanPlace(rve, CoachPlanLessonTable());
                     CoachPlanClosing(rve, 0,
                                      QStringLiteral("课总训练时数：") + CoachPlanSpaces(24) + QStringLiteral("教练签名：")
                                          + CoachPlanSpaces(18) + QStringLiteral(" \r"));
                 });
}

void TReportForm::BuildCoachWeekPlan(const QString& orgId, const QString& staffId, const QString& dateText)
{
    const CoachPlanDate date = CoachPlanDateOf(dateText);
    CoachPlanRun(*myRVE, orgId, staffId, QStringLiteral("周训练计划"),
                 date.Given ? QStringLiteral("-") + date.Stamp : QString(),
                 [&](TRichViewEdit& rve, const CoachPlanCoach& coach) {
                     CoachPlanHeading(rve, coach.Unit + QStringLiteral("教练员周训练计划\r"),
                                      CoachPlanWeekPart(date) + QStringLiteral("\t教练员:") + coach.Name
                                          + QStringLiteral(" \r"));
                     CoachPlanPlace(rve, CoachPlanWeekTable());
                     CoachPlanClosing(rve, 1,
                                      QStringLiteral("训练课总数：") + CoachPlanSpaces(14) + QStringLiteral("训练总时数：")
                                          + CoachPlanSpaces(14) + QStringLiteral("教练签名：") + CoachPlanSpaces(14)
                                          + QStringLiteral(" \r"));
                 });
}

void TReportForm::BuildCoachYearPlan(const QString& orgId, const QString& staffId, const QString& yearText)
{
    TRVE_Frame& frame = *myRVE;
    CoachPlanRun(frame, orgId, staffId, QStringLiteral("年度训练计划"), QStringLiteral("-") + yearText,
                 [&](TRichViewEdit& rve, const CoachPlanCoach& coach) {
        const QString heading = coach.Unit + yearText + QStringLiteral("年度教练员年度训练计划\r");
        static const char* const titles[7] = {"一、全年训练基本任务",
                                              "二、重点运动员的个体分析",
                                              "三、全年运动员身体素质指标及专项技能成绩目标",
                                              "四、训练负荷、阶段划分",
                                              "五、比赛及考核安排",
                                              "六、检查和测定",
                                              "七、实施计划的措施"};
        for (int s = 0; s < 7; ++s) {
            if (s > 0)
                rve.InsertPageBreak();
            CoachPlanHeading(rve, heading,
                             QString::fromUtf8(titles[s]) + QStringLiteral("\t教练员:") + coach.Name + QStringLiteral(" \r"));
            switch (s) {
            case 0:
                CoachPlanPlace(rve, CoachPlanWritingTable(QStringLiteral("全年训练基本任务")));
                break;
            case 1:
                CoachPlanAthleteTables(frame, CoachPlanAthletes(frame, orgId, staffId));
                break;
            case 2:
                // Asked again: the rows of section 2 belonged to the data client's
                // last query.
                CoachPlanPlace(rve, CoachPlanIndicatorTable(frame, CoachPlanAthletes(frame, orgId, staffId)));
                break;
            case 3:
                CoachPlanPlace(rve, CoachPlanLoadTable());
                break;
            case 4:
                CoachPlanPlace(rve, CoachPlanWritingTable(QStringLiteral("训练负荷、比赛及定期综合考核安排")));
                break;
            case 5:
                CoachPlanPlace(rve, CoachPlanWritingTable(QStringLiteral("检查和测定各项训练指标的时间和次数")));
                break;
            default:
                CoachPlanPlace(rve, CoachPlanWritingTable(QStringLiteral("实施计划的措施")));
                break;
            }
        }
        CoachPlanClosing(rve, 0, CoachPlanSignature());
    });
}

void TReportForm::BuildCoachYearSummary(const QString& orgId, const QString& staffId, const QString& yearText)
{
    CoachPlanRun(*myRVE, orgId, staffId, QStringLiteral("年度训练总结"), QStringLiteral("-") + yearText,
                 [&](TRichViewEdit& rve, const CoachPlanCoach& coach) {
                     CoachPlanHeading(rve, coach.Unit + yearText + QStringLiteral("年度教练员年度训练总结\r"),
                                      QStringLiteral("教练员:") + coach.Name + QStringLiteral(" \r"));
                     CoachPlanPlace(rve, CoachPlanSummaryTable());
                     CoachPlanClosing(rve, 0, CoachPlanSignature());
                 });
}
