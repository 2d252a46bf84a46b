#pragma once
// The pieces the report menu's SQL texts are made of: quoted values, the
// game id's number check, gender and medal texts, look-up joins and the legs
// of the medal-and-score unions. Every value reaches the text through here.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace IrsReportSql {

// A text value as a literal, single quotes doubled.
QString Quoted(const QString& value);
// A game id given as text, as a number; "0" when it is none.
QString GameNumber(const QString& text);

// "男子", "女子", "混合" for the upper-cased gender M, F, X, else the given text.
QString GenderText(const QString& column, const QString& otherwise);
// "金牌", "银牌", "铜牌" for the medal type 1, 2, 3, else one blank.
QString MedalText(const QString& column);

// " left outer join <table> <alias> on <from>.OrgID=<alias>.OrgID and
// <from>.GameID=<alias>.GameID" and one condition per key: "Key" joins the
// same column of both, "Key=expr" the alias's column to the expression.
QString LeftJoin(const QString& table, const QString& alias, std::initializer_list<const char*> keys,
                 const QString& from = QStringLiteral("a"));

// The columns a leg fills, each with its value.
using LegValues = QList<QPair<QString, QString>>;

// One leg of a union: a constant type and name, its table with joins, the
// columns it fills (others are 0 or empty) and its own conditions.
struct ScoreLeg {
    int type = 0;
    QString typeName;
    QString from;
    LegValues values;
    QString where;  // each condition begins with " and "
};

// The select of one leg: the columns in order, then "where" the game, the
// organisation, the scope and the leg's own conditions, so that a drill-down
// can append its conditions.
QString LegSql(const QStringList& columns, const ScoreLeg& leg, const QString& gameId, const QString& orgId,
               const QString& scope);
QString UnionSql(const QStringList& columns, const QList<ScoreLeg>& legs, const QString& gameId,
                 const QString& orgId, const QString& scope);

// The sources with an event: the table's rows with sport, event, age group,
// names and team looked up. The value list fills the event's columns.
QString EventLegFrom(const QString& table, const QString& namesJoin);
LegValues EventLegValues();
// A leg with an event: the event's columns, then its own.
ScoreLeg EventLeg(int type, const char* name, const QString& table, const QString& namesJoin, const LegValues& own,
                  const QString& where);
// Sources 2 to 5: the double-score rows of one score type; their medals are
// bonus medals. The condition follows the score type's.
ScoreLeg DoubleScoreLeg(int type, const char* name, int scoreType, const char* scoreColumn,
                        const QString& condition = QString());
QString RankNamesJoin();
QString AthleteNameJoin();
QString RecordNamesJoin();

}  // namespace IrsReportSql
