// On-site documents from the on-site arrangement and results interface:
// the start and call-room lists, the result notices with attempts, wind and
// legend, the all-round result notice and the rank notices.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "RVEFrame.h"
#include "VRS_Function.h"

namespace {

// A field of the data client's current row; a reply without rows has none.
QString onsiteFieldText(TSQLServerFunc& client, const char* key)
{
    // ResultField may return null, so the pointer is tested before use. The caller then gets an
    // empty string and needs no check of its own.
    TSQLFieldFunc* field = client.ResultField(QLatin1String(key));
    return field ? field->AsString() : QString();
}

// Zero stands for both a stored zero and a field that is absent, so use this where the two may be
// treated alike, as for the isdistance flag.
int onsiteFieldInt(TSQLServerFunc& client, const char* key)
{
    TSQLFieldFunc* field = client.ResultField(QLatin1String(key));
    return field ? field->AsInteger() : 0;
}

// The names a reply's message lists, each followed by "|" but the last; an
// empty message lists none.
QStringList onsiteNoticeNames(const QString& notice)
{
    // Splitting an empty string would yield one empty name, not an empty list, and the callers'
    // size tests would then count an attempt that does not exist.
    return notice.isEmpty() ? QStringList() : notice.split(QLatin1Char('|'));
}

// The cell text style narrows as the names widen the table.
int onsiteCellStyle(qsizetype names)
{
    // The count includes blank names: three names give 19, four to seven give 35, and eight or
    // more give 36.
    if (names < 4)
        return 19;
    return names < 8 ? 35 : 36;
}

QString onsiteHeaderTitle(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("秩序单");
    case 2:
        return QStringLiteral("成绩公告");
    case 3:
        return QStringLiteral("检录名单");
    case 4:
        return QStringLiteral("全能成绩公告");
    case 9:
    case 10:
        return QStringLiteral("名次公告");
    // An unknown kind yields an empty title, which BuildVrsDocument takes as its signal to return
    // before it touches the report.
    default:
        return QString();
    }
}

// Three parallel lists separated by semicolons: the nth entry of titles, fields and specs
// describes the same column. Whoever fills them directly must keep the entry counts equal.
struct OnsiteColumns {
    QString titles, fields, specs;
    // Each call extends all three lists by one entry, even for a blank title and field, so they
    // stay aligned. The separator comes first, so the lists must already hold their leading
    // columns.
    void add(const QString& title, const QString& field, const QString& spec)
    {
        titles += QLatin1Char(';') + TInterfaceFunc::ColumnTitleText(title.trimmed());
        fields += QLatin1Char(';') + field.trimmed();
        specs += QLatin1Char(';') + spec;
    }
};

// The attempt columns of a result notice: the trials with their wind for a
// distance event, else one column per attempt, folded onto eight columns
// when there are more.
void onsiteAttemptColumns(OnsiteColumns& columns, const QStringList& names, bool distance)
{
    const qsizetype n = names.size();
    const QString spec = QStringLiteral("60R");
    const auto number = [](qsizetype i) { return QString::number(i); };
    if (distance) {
        for (qsizetype i = 1; i <= n; ++i) {
            const QString name = names[i - 1].trimmed();
            // A blank trial keeps its place as an empty column here, while the plain attempts
            // below drop it.
            const bool blank = name.isEmpty();
            const QString result = QStringLiteral("result_") + number(i), wind = QStringLiteral("wind_") + number(i);
            // From four trials on, result and wind share a column as two lines, as in
            // "result_1\rwind_1". Fewer trials get two columns each, so three trials make six
            // columns.
            if (n >= 4) {
                columns.add(blank ? QString() : name + QLatin1Char('\r') + QStringLiteral("风速") + number(i),
                            blank ? QString() : result + QLatin1Char('\r') + wind, spec);
            } else {
                columns.add(blank ? QString() : name, blank ? QString() : result, spec);
                columns.add(blank ? QString() : QStringLiteral("风速") + number(i), blank ? QString() : wind, spec);
            }
        }
        return;
    }
    if (n <= 8) {
        for (qsizetype i = 1; i <= n; ++i) {
            const QString name = names[i - 1].trimmed();
            // Skipping a blank name does not renumber the rest: with the second of three names
            // blank, the columns read result_1 and result_3.
            if (!name.isEmpty())
                columns.add(name, QStringLiteral("result_") + number(i), spec);
        }
        return;
    }
    // Ten attempts, for example, put results 1 and 9 in the first column and 2 and 10 in the
    // second; the other six columns hold one each.
    QStringList titles(8), fields(8);
    for (qsizetype i = 1; i <= n; ++i) {
        const QString name = names[i - 1].trimmed();
        if (name.isEmpty())
            continue;
        const qsizetype c = (i - 1) % 8;
        // The line break goes in only when the column already has an entry. Title and field grow
        // together, so line k of the heading matches line k of the cell.
        if (!titles[c].isEmpty()) {
            titles[c] += QLatin1Char('\r');
            fields[c] += QLatin1Char('\r');
        }
        titles[c] += name;
        fields[c] += QStringLiteral("result_") + number(i);
    }
    for (int c = 0; c < 8; ++c)
        columns.add(titles[c], fields[c], spec);
}

QString onsiteLegend(int heatNo, const QString& sportEnroll)
{
    const QString shortLegend = QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩");
    // A single heat takes the short legend whatever the sport; the longer ones with qualification
    // and record marks are for documents that cover more than one heat.
    if (heatNo >= 1)
        return shortLegend;
    if (sportEnroll == QStringLiteral("田径"))
        return QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩 Q-按名次录取 q-按成绩录取 WR-世界纪录 AR-亚洲纪录 "
                              "NR-全国纪录 JNR-全国青年纪录 PR-省纪录 JPR-省少甲纪录");
    if (sportEnroll == QStringLiteral("游泳") || sportEnroll == QStringLiteral("蹼泳"))
        return QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 Q-晋级 WR-世界纪录 AR-亚洲纪录 NR-全国纪录 JNR-全国青年纪录 "
                              "PR-省纪录 JPR-省少甲纪录");
    return shortLegend;
}

}  // namespace

// Binds the game, loads the header, requests the list for the kind, then defines the table and
// fills it. That order matters: the notice and the rows are read from the same client after the
// list call, and the rows go into the table defined just before. The unnamed parameter is ignored.
void TReportForm::BuildVrsDocument(const QString& orgId, const QString& gameId, const QString& sportText, int kind,
                                   int, int scheduleId, int heatNo)
{
    const QString headerTitle = onsiteHeaderTitle(kind);
    if (headerTitle.isEmpty() || !myRVE->DataClient1)
        return;
    // The text is split at the first bar: "A|B" gives sport A and event B. Without a bar the whole
    // text is the sport and the event stays empty; only kind 10 uses the event.
    const qsizetype bar = sportText.indexOf(QLatin1Char('|'));
    const QString sportId = bar < 0 ? sportText : sportText.left(bar);
    const QString eventId = bar < 0 ? QString() : sportText.mid(bar + 1);

    TRVE_Frame& frame = *myRVE;
    TSQLServerFunc& client = *frame.DataClient1;
    frame.BindGameOnDataClient(orgId, gameId, sportId);
    if (!client.IsGameBound()) {
        frame.NewTitledTextPaper(QStringLiteral("岚拓衡屿报表服务"), QStringLiteral("请先指定报表赛事！"));
        return;
    }
    // Rank notices cover the whole item, so the header is loaded with -1 in place of the caller's
    // heat number.
    const bool wholeItem = kind == 9 || kind == 10;
    if (frame.LoadReportHeader(scheduleId, wholeItem ? -1 : heatNo, headerTitle) != 0)
        return;
    // The combined ranks carry the same heading as the event's ranks; the
    // document title tells them apart, so one file does not replace the other.
    if (kind == 10)
        frame.SetReportTitle(QString(frame.ReportTitle).replace(headerTitle, QStringLiteral("综合") + headerTitle));
    // Zero means success. Any other code puts the client's error text on a page under the current
    // report title, so this may be used only once the header has set that title; the caller must
    // return on true.
    const auto callFailed = [&](int code) {
        if (code == 0)
            return false;
        frame.NewTitledTextPaper(frame.ReportTitle, client.ErrorText());
        return true;
    };
    const QString none;

    if (kind == 1 || kind == 3 || kind == 9 || kind == 10) {
        QString titles, fields, specs;
        int code = 0;
        if (kind == 1 || kind == 3) {
            if (kind == 1) {
                titles = QStringLiteral("组次;道次;单位;姓名;参赛号;备注");
                fields = QStringLiteral("heatno;laneno;delegation;athletenames;athletenumbers;remark");
                specs = QStringLiteral("40;40;80;120/;60/;60");
            } else {
                titles = QStringLiteral("组次;道次;单位;姓名;参赛号;检录结果;检录时间;备注");
                fields = QStringLiteral("heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;checktime;remark");
                specs = QStringLiteral("40;40;80;120/;60/;60;130;60");
            }
            // Start list and call-room list come from the same request and differ only in their
            // columns.
            code = client.GetEventStartList(scheduleId, heatNo, none, none, none);
        } else {
            titles = QStringLiteral("名次;单位;姓名;成绩;备注");
            fields = QStringLiteral("place;delegation;athletenames;result;remark");
            specs = QStringLiteral("40;80;160/;80;60");
            // Kind 9 asks by schedule, whereas kind 10 asks by the event taken from sportText and
            // does not use the schedule for its list.
            code = kind == 9 ? client.GetEventRankList(scheduleId, none) : client.VrsRankListAlt(-1, eventId, false);
        }
        if (callFailed(code))
            return;
        frame.DefineTablePlain(fields, titles, specs, 11);
        frame.WriteRowsIntoTable(client.GetResultRows(), false, true, false, false);
        return;
    }

    if (kind == 4) {
        OnsiteColumns columns{QStringLiteral("排名;单位;姓名;参赛号"), QStringLiteral("place;delegation;athletenames;athletenumbers"),
                              QStringLiteral("40;80;80/;60/")};
        if (callFailed(client.GetAllroundResultList(scheduleId, none)))
            return;
        // The event names arrive in the reply's message, so they can be read only after the call
        // above has succeeded.
        const QStringList names = onsiteNoticeNames(client.ServerNotice());
        for (qsizetype i = 1; i <= names.size(); ++i) {
            if (names[i - 1].trimmed().isEmpty())
                continue;
            // The number is the name's position in the message, blanks included, and it picks the
            // matching pair: the third name shows score3 above result3.
            const QString n = QString::number(i);
            columns.add(names[i - 1], QStringLiteral("score") + n + QLatin1Char('\r') + QStringLiteral("result") + n,
                        QStringLiteral("60"));
        }
        columns.add(QStringLiteral("总分"), QStringLiteral("score"), QStringLiteral("60"));
        frame.DefineTablePlain(columns.fields, columns.titles, columns.specs, onsiteCellStyle(names.size()));
        frame.WriteRowsIntoTable(client.GetResultRows(), false, true, false, false);
        return;
    }

    // The result notice. The wind and the distance form come from the
    // status of athletics items only; a failed read leaves both out.
    const QString sportEnroll = client.SportEnrollName();
    QString windLine;
    bool distance = false;
    // The status is requested for athletics alone, and its row is read here, before the result
    // list is requested through the same client.
    if (sportEnroll == QStringLiteral("田径") && client.GetScheduleStatus(scheduleId, heatNo) == 0) {
        const QString wind = onsiteFieldText(client, "wind");
        if (!wind.isEmpty())
            windLine = QStringLiteral("本组风速：") + wind + QStringLiteral("m/s     ");
        distance = onsiteFieldInt(client, "isdistance") != 0;
    }
    // This flag picks the leading and closing columns, while distance picks the form of the
    // attempt columns. They come from different sources and may differ.
    const bool fieldEvent = frame.EventIsHeight != 0 || frame.EventIsDistance != 0;
    OnsiteColumns columns;
    if (fieldEvent) {
        columns = {QStringLiteral("排名;单位;姓名;参赛号"), QStringLiteral("place;delegation;athletenames;athletenumbers"),
                   QStringLiteral("30;60;60/;40/")};
    } else {
        // Within one heat the rank is the place in that heat; with heatNo below 1 it is the
        // overall place.
        columns = {QStringLiteral("排名;组次;道次;单位;姓名;参赛号;出发反应"),
                   (heatNo >= 1 ? QStringLiteral("heatplace") : QStringLiteral("place"))
                       + QStringLiteral(";heatno;laneno;delegation;athletenames;athletenumbers;reactiontime"),
                   QStringLiteral("30;30;30;60;60/;40/;60R")};
    }
    if (callFailed(client.GetEventResultList(scheduleId, heatNo, none, none, none)))
        return;
    const QStringList attempts = onsiteNoticeNames(client.ServerNotice());
    onsiteAttemptColumns(columns, attempts, distance);
    // The all-round test comes first, so a field event that belongs to an all-round also gets its
    // points column.
    if (frame.EventIsAllRound != 0) {
        columns.add(QStringLiteral("成绩"), QStringLiteral("result"), QStringLiteral("60R"));
        columns.add(QStringLiteral("全能分"), QStringLiteral("point"), QStringLiteral("60R"));
        columns.add(QStringLiteral("备注"), QStringLiteral("remark"), QStringLiteral("40R"));
    } else if (fieldEvent) {
        columns.add(QStringLiteral("成绩"), QStringLiteral("result"), QStringLiteral("60R"));
        columns.add(QStringLiteral("备注"), QStringLiteral("remark"), QStringLiteral("40R"));
    } else {
        // Only this branch shows the gap to the leader, as field events and all-round parts have
        // no resultdiff column.
        columns.add(QStringLiteral("成绩"), QStringLiteral("result"), QStringLiteral("60R"));
        columns.add(QStringLiteral("落后"), QStringLiteral("resultdiff"), QStringLiteral("40R"));
        columns.add(QStringLiteral("备注"), QStringLiteral("remark"), QStringLiteral("40R"));
    }
    // The style follows the number of attempts, not of columns: ten attempts folded onto eight
    // still count as ten. The wind line stays empty when no wind was read.
    frame.DefineTableWithFooterNote(columns.fields, columns.titles, columns.specs, onsiteCellStyle(attempts.size()),
                                    windLine, onsiteLegend(heatNo, sportEnroll));
    frame.WriteRowsIntoTable(client.GetResultRows(), false, true, false, false);
}
