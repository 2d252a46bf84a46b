// Game-wide entry summaries of athletes, team staff and judges: one row per
// sport (or judge game), one column per delegation (or judge class), every
// row's counts asked of the server.
#include "GameListContext.h"
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

#include <QApplication>
#include <QCursor>

#include <optional>

namespace {

enum class SummaryStatsReport { Delegations, Staff, Judges };

// The hourglass from the table start on; the default cursor again on every
// way out, a stopped build included.
struct SummaryStatsWaitCursor {
    SummaryStatsWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~SummaryStatsWaitCursor() { QApplication::restoreOverrideCursor(); }
    SummaryStatsWaitCursor(const SummaryStatsWaitCursor&) = delete;
    SummaryStatsWaitCursor& operator=(const SummaryStatsWaitCursor&) = delete;
};

int SummaryStatsRowCount(const JsonValue* rows)
{
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

// The first reply row as the cells read it.
struct SummaryStatsReplyRow {
    const TRVE_Frame& f;
    const JsonValue* rows;

    bool has(const QString& key) const
    {
        if (SummaryStatsRowCount(rows) == 0 || !rows->at(0).isObject())
            return false;
        const JsonValue* v = rows->at(0).find(key.toStdString());
        return v && !v->isNull();
    }
    QString plain(const QString& key) const { return has(key) ? f.RowText(rows, 0, key) : QStringLiteral(" "); }
    QString count(const QString& key) const
    {
        if (!has(key))
            return QStringLiteral(" ");
        QString text = f.RowText(rows, 0, key);
        text.replace(QLatin1Char('|'), QLatin1Char('\n'));
        return text;
    }
};

QString SummaryStatsTotalsLabel()
{
    return QStringLiteral("总计");
}

}  // namespace

void TReportForm::BuildEntrySummaryStats(const QString& orgId, int gameId, int reportKind, bool endFlag,
                                         bool simpleFlag)
{
    TRVE_Frame& f = *myRVE;
    const QString org = TInterfaceFunc::QuotedSql(orgId);

    SummaryStatsReport report = SummaryStatsReport::Delegations;
    int dataMode = reportKind;
    if (reportKind == 27) {
        report = SummaryStatsReport::Judges;
        dataMode = 0;
    } else if (reportKind >= 10) {
        report = SummaryStatsReport::Staff;
        dataMode = reportKind % 10;
    }
    const bool judges = report == SummaryStatsReport::Judges;
    const QString athletes = SelectEntryTableSet(dataMode).EventAthletes;

    QString headers = QStringLiteral("项目");
    QString specs = judges ? QStringLiteral("60C") : QStringLiteral("100C");
    QStringList columnKeys;
    bool mergeOthers = false;

    if (judges) {
        JsonValue request = f.SessionRequest(orgId);
        request.add("functitle", "judgeclasses");
        if (const JsonValue* reply =
                f.CallPlatformInterface(QStringLiteral("Interface_Common_Function_Portal"), QString(), &request)) {
            QString message;
            QString text;
            for (int i = 0; i < f.CountReplyRows(reply, message); ++i) {
                const QString judgeClass = f.CurrentRowText(reply, i, text, message, QStringLiteral("coachclass"));
                headers += QStringLiteral(";") + TInterfaceFunc::ColumnTitleText(judgeClass.trimmed());
                specs += QStringLiteral(";60C");
                columnKeys << judgeClass;
            }
        }
        headers += QStringLiteral(";总人数");
        specs += QStringLiteral(";60C");
    } else {
        QString sql = QStringLiteral("select distinct e.ShowOrder,a.DelegationID,e.DelegationName,"
                                     "isnull(f.Type,9) as DelegationType ");
        sql += QStringLiteral(" from ( %1 a ").arg(athletes);
        sql += QStringLiteral(" left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                              "a.DelegationID=e.DelegationID ) ");
        // Units are the organisation's own: a namesake of another
        // organisation would give the delegation a second row.
        sql += QStringLiteral(" left outer join Info_Unit f on e.OrgID=f.OrgID and e.DelegationEnroll=f.fUnitName ");
        sql += QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 ").arg(org, QString::number(gameId));
        sql += QStringLiteral(" order by DelegationType,e.ShowOrder,a.DelegationID");
        const JsonValue* rows = f.OpenSqlRows(QStringLiteral("ShowOrder;DelegationID;DelegationName;DelegationType"), sql);
        if (!rows)
            return;
        const int count = SummaryStatsRowCount(rows);
        bool typeZero = false;
        bool typeFourUp = false;
        for (int r = 0; r < count; ++r) {
            const int type = StrictRowInt(f, rows, r, QStringLiteral("DelegationType"));
            typeZero = typeZero || type == 0;
            typeFourUp = typeFourUp || type >= 4;
            if (typeZero && typeFourUp && count > 30 && type >= 4) {
                mergeOthers = true;
                break;
            }
            const QString name = f.RowText(rows, r, QStringLiteral("DelegationName")).trimmed();
            headers += QStringLiteral(";") + TInterfaceFunc::ColumnTitleText(name);
            specs += QStringLiteral(";60C");
            columnKeys << name;
        }
        if (mergeOthers) {
            headers += QStringLiteral(";其他单位");
            specs += QStringLiteral(";80C");
            columnKeys << QStringLiteral("其他参赛单位");
        }
        if (report == SummaryStatsReport::Staff) {
            headers += QStringLiteral(";单项总人数");
            specs += QStringLiteral(";80C");
        } else if (mergeOthers) {
            headers += QStringLiteral(";注册单位队数;其他单位队数;运动员总数;增加名额;领队;教练;其他");
            specs += QStringLiteral(";60C;60C;80C;60C;60C;60C;60C");
        } else {
            headers += QStringLiteral(";参赛队数;运动员总数;增加名额;领队;教练;其他");
            specs += QStringLiteral(";60C;80C;60C;60C;60C;60C");
        }
    }

    // The row entries with the name a missing row is reported by.
    QStringList rowEntries;
    QStringList rowNames;
    QString gameSql;
    if (judges) {
        const QString judgeSql =
            QStringLiteral("select OrgID,JudgeGameID,FromGameID,GameName from Info_Games_Judge where OrgID=%1 and "
                           "JudgeGameID=%2")
                .arg(org, QString::number(gameId));
        const JsonValue* judgeGame = f.OpenSqlRows(QStringLiteral("OrgID;JudgeGameID;FromGameID"), judgeSql);
        if (SummaryStatsRowCount(judgeGame) == 0)
            return;
        const int sourceGame = f.RowInt(judgeGame, 0, QStringLiteral("FromGameID"));
        const QString ownName = f.RowText(judgeGame, 0, QStringLiteral("GameName")).trimmed();
        if (sourceGame <= 0) {
            rowEntries << QString::number(gameId);
            rowNames << ownName;
            gameSql = judgeSql;
        } else {
            const QString relatedSql =
                QStringLiteral("select OrgID,JudgeGameID,FromGameID,GameName from Info_Games_Judge where OrgID=%1 and "
                               "FromGameID=%2")
                    .arg(org, QString::number(sourceGame));
            const JsonValue* related = f.OpenSqlRows(QStringLiteral("OrgID;JudgeGameID;FromGameID"), relatedSql);
            if (!related)
                return;
            for (int r = 0; r < SummaryStatsRowCount(related); ++r) {
                rowEntries << f.RowText(related, r, QStringLiteral("JudgeGameID"));
                rowNames << f.RowText(related, r, QStringLiteral("GameName")).trimmed();
            }
            gameSql = QStringLiteral("select GameName from Info_Games where OrgID=%1 and GameID=%2")
                          .arg(org, QString::number(sourceGame));
        }
    } else {
        QString sql = QStringLiteral("select distinct a.SportID,e.SportName from %1 a ").arg(athletes);
        sql += QStringLiteral(" left outer join Info_Game_Sports e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                              "a.SportID=e.SportID ");
        sql += QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 ").arg(org, QString::number(gameId));
        sql += QStringLiteral(" order by e.SportName,a.SportID");
        const JsonValue* sports = f.OpenSqlRows(QStringLiteral("SportID;SportName"), sql);
        if (!sports)
            return;
        for (int r = 0; r < SummaryStatsRowCount(sports); ++r) {
            rowEntries << f.RowText(sports, r, QStringLiteral("SportID"));
            rowNames << f.RowText(sports, r, QStringLiteral("SportName")).trimmed();
        }
        gameSql = QStringLiteral("select GameName from Info_Games where OrgID=%1 and GameID=%2")
                      .arg(org, QString::number(gameId));
    }

    const JsonValue* game = f.OpenSqlRows(QStringLiteral("GameName"), gameSql);
    if (SummaryStatsRowCount(game) == 0)
        return;
    const QString gameName = f.RowText(game, 0, QStringLiteral("GameName")).trimmed();

    QString heading = gameName;
    if (judges) {
        heading += QStringLiteral("裁判员推荐及指派") + QStringLiteral("统计汇总表");
    } else {
        if (report == SummaryStatsReport::Staff)
            heading += QStringLiteral("工作人员");
        heading += simpleFlag ? QStringLiteral("参赛报名统计汇总简表") : QStringLiteral("参赛报名统计汇总表");
    }
    if (endFlag)
        heading += QStringLiteral("【已截止报名项目】");
    f.SetReportTitle(judges ? heading : heading + DataModeTitleMark(dataMode));

    f.NewReport();
    f.AddPaperLine(heading, 8, 1);
    const int dataColumns = static_cast<int>(columnKeys.size());
    const int textStyle = dataColumns <= 4 ? 12 : dataColumns <= 9 ? 13 : 18;
    if (!f.StartTitledTable(headers, specs, textStyle, 1, 3))
        return;  // the engine's refusal paper says why
    f.StorePageOrientation(judges ? 0 : 1);
    std::optional<SummaryStatsWaitCursor> wait;
    wait.emplace();

    const QString functitle = judges ? QStringLiteral("entrytotal_judge")
                              : report == SummaryStatsReport::Staff ? QStringLiteral("entrytotal_Staff")
                                                                     : QStringLiteral("entrytotal_delegation");
    const QString simpleText = simpleFlag ? (judges ? QStringLiteral("2") : QStringLiteral("1")) : QStringLiteral("0");
    QStringList missing;
    // One request; the reply row or nothing.
    auto ask = [&](const QString& sportId, bool withMerge) -> const JsonValue* {
        JsonValue request = f.SessionRequest(orgId);
        request.add("gameid", QString::number(gameId));
        request.add("sportid", sportId);
        request.add("groupid", QString());
        request.add("eventid", QString());
        request.add("testmode", QString::number(dataMode));
        request.add("endflag", endFlag ? QStringLiteral("1") : QStringLiteral("0"));
        request.add("simpleflag", simpleText);
        if (withMerge)
            request.add("emergeflag", mergeOthers ? QStringLiteral("1") : QStringLiteral("0"));
        request.add("functitle", functitle);
        const JsonValue* reply = f.CallInterfaceRows(QStringLiteral("Interface_Entry_Function"), QString(), &request);
        if (!reply)
            return nullptr;
        const JsonValue* rows = f.ReplyRowsOf(reply);
        return SummaryStatsRowCount(rows) > 0 ? rows : nullptr;
    };
    auto dataCells = [&](const SummaryStatsReplyRow& row) {
        for (const QString& key : columnKeys)
            RowList << row.count(key);
    };
    auto write = [&] { f.AppendTableRow(&RowList, 1); };

    for (int e = 0; e < rowEntries.size(); ++e) {
        if (const JsonValue* rows = ask(rowEntries[e], true)) {
            const SummaryStatsReplyRow row{f, rows};
            RowList.clear();
            RowList << row.plain(QStringLiteral("项目"));
            dataCells(row);
            if (report == SummaryStatsReport::Delegations) {
                RowList << row.plain(QStringLiteral("参赛队数"));
                if (mergeOthers)
                    RowList << row.plain(QStringLiteral("其他参赛队数"));
                for (const char* key : {"运动员总数", "自费总数", "领队", "教练", "其他人员"})
                    RowList << row.count(QString::fromUtf8(key));
            } else {
                RowList << row.count(QStringLiteral("总人数"));
            }
            write();
        } else {
            const QString name = rowNames.value(e);
            missing << (name.isEmpty() ? rowEntries[e] : name);
        }
        if (f.IsWindows10)
            f.ProcessRowEvents();
    }

    if (judges) {
        if (const JsonValue* rows = ask(QStringLiteral("XXXX"), false)) {
            const SummaryStatsReplyRow row{f, rows};
            RowList.clear();
            RowList << QStringLiteral("推荐指派总计");
            dataCells(row);
            RowList << row.count(QStringLiteral("总人数"));
            write();
        } else {
            missing << SummaryStatsTotalsLabel();
        }
    } else {
        if (report == SummaryStatsReport::Delegations) {
            if (const JsonValue* rows = ask(QString(), true)) {
                const SummaryStatsReplyRow row{f, rows};
                RowList.clear();
                RowList << QStringLiteral("运动员总计");
                dataCells(row);
                RowList << row.plain(QStringLiteral("参赛队数"));
                if (mergeOthers)
                    RowList << row.plain(QStringLiteral("其他参赛队数"));
                RowList << row.count(QStringLiteral("运动员总数")) << row.count(QStringLiteral("自费总数"));
                RowList << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
                write();
            } else {
                missing << SummaryStatsTotalsLabel();
            }
        }
        struct Category {
            const char* key;
            const char* label;
            int column;  // of the delegation summary's last four: 增加名额, 领队, 教练, 其他
        };
        const Category categories[] = {
            {"团部", "团部人数", 3}, {"领队", "领队人数", 1}, {"教练", "教练人数", 2}, {"其他人员", "其他人数", 3}};
        for (const Category& c : categories) {
            const QString key = QString::fromUtf8(c.key);
            if (const JsonValue* rows = ask(key, true)) {
                const SummaryStatsReplyRow row{f, rows};
                RowList.clear();
                RowList << QString::fromUtf8(c.label);
                dataCells(row);
                if (report == SummaryStatsReport::Staff) {
                    RowList << row.count(key);
                } else {
                    // 参赛队数 (and 其他单位队数), 运动员总数, then the four.
                    RowList << QStringLiteral(" ");
                    if (mergeOthers)
                        RowList << QStringLiteral(" ");
                    RowList << QStringLiteral(" ");
                    for (int i = 0; i < 4; ++i)
                        RowList << (i == c.column ? row.count(key) : QStringLiteral(" "));
                }
                write();
            } else {
                missing << QString::fromUtf8(c.label);
            }
        }
    }

    f.PlaceTable(1);
    // A row the server did not give is named, so the table does not pass
    // for complete.
    if (!missing.isEmpty())
        f.AddPaperLine(QStringLiteral("以下各行未能读取数据：") + missing.join(QStringLiteral("、")), 11, 0);
    if (!simpleFlag) {
        f.AddPaperLine(QStringLiteral(" "), 31, 1);
        const QString note =
            judges ? QStringLiteral("\r说明：每个方框中的并列的三个数字分别代表已确认指派人数、单位推荐人数、协会推荐人数\r")
            : report == SummaryStatsReport::Staff
                ? QStringLiteral("\r说明：单项行每个方框中的并列的三个数字分别代表领队人数、教练人数、其他工作人员数，"
                                 "括号内数字为对应类别的女性人数\r")
                : QStringLiteral("\r说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、女子人数，"
                                 "括号内数字为增加名额人数\r");
        f.AddPaperLine(note, 4, 1);
    }
    f.FinishDocument();
    MoveCaretToTop();
}
