// The SQL pieces of the result publishing page's report menu.
#include "UForm_Result_IRS_ReportSql.h"

#include "DataModule.h"
#include "Interface_Function.h"

namespace IrsReportSql {

namespace {

// Columns whose empty value is a text; every other column is a number.
const QStringList& textColumns()
{
    // A text column missing from this list would be filled with 0 in the legs that do not supply
    // it, and the union would then mix numbers and texts in one column.
    static const QStringList columns{
        QStringLiteral("TypeName"),  QStringLiteral("groupID"),   QStringLiteral("M_EventID"),
        QStringLiteral("M_EventName"), QStringLiteral("DelegationName"), QStringLiteral("GameDate"),
        QStringLiteral("EventID"),   QStringLiteral("EventName"), QStringLiteral("RecordType"),
        QStringLiteral("MedalType"), QStringLiteral("names"),     QStringLiteral("GroupName"),
        QStringLiteral("Gender")};
    return columns;
}

QString selected(const QString& column, const QString& expression)
{
    // "a.GameDate" stays bare, so that the union's order by names it as written.
    if (expression.compare(QStringLiteral("a.") + column, Qt::CaseInsensitive) == 0)
        return expression;
    return expression + QStringLiteral(" as ") + column;
}

}  // namespace

QString Quoted(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// The result goes into the SQL without quotes, so a text that is not an integer becomes 0 and
// cannot change the statement.
QString GameNumber(const QString& text)
{
    QString number;
    return TDM::SqlIntegerText(text, number) ? number : QStringLiteral("0");
}

// A null or unknown code falls to the quoted text of the caller. Both arguments are filled in by
// one arg call, so a "%1" inside that text is not replaced again.
QString GenderText(const QString& column, const QString& otherwise)
{
    return QStringLiteral("(case upper(%1) when 'M' then '男子' when 'F' then '女子' when 'X' then '混合' else %2 end)")
        .arg(column, Quoted(otherwise));
}

QString MedalText(const QString& column)
{
    return QStringLiteral("(case %1 when 1 then '金牌' when 2 then '银牌' when 3 then '铜牌' else ' ' end)").arg(column);
}

// Every join matches OrgID and GameID first, then the keys. With from "a" and alias "d", the key
// "SportID" adds " and a.SportID=d.SportID".
QString LeftJoin(const QString& table, const QString& alias, std::initializer_list<const char*> keys,
                 const QString& from)
{
    QString text = QStringLiteral(" left outer join %1 %2 on %3.OrgID=%2.OrgID and %3.GameID=%2.GameID")
                       .arg(table, alias, from);
    for (const char* key : keys) {
        const QString k = QString::fromLatin1(key);
        const int equals = k.indexOf(QLatin1Char('='));
        if (equals < 0)
            text += QStringLiteral(" and %1.%3=%2.%3").arg(from, alias, k);
        else
            text += QStringLiteral(" and %1.%2").arg(alias, k);
    }
    return text;
}

// Builds one select with exactly the given columns in the given order. The scope and the leg's
// condition are appended as they are, so each must be empty or begin with " and "; the game number
// is not quoted and has to be a number already.
QString LegSql(const QStringList& columns, const ScoreLeg& leg, const QString& gameId, const QString& orgId,
               const QString& scope)
{
    QStringList items;
    for (const QString& column : columns) {
        QString expression;
        if (column == QLatin1String("type"))
            expression = QString::number(leg.type);
        else if (column == QLatin1String("TypeName"))
            expression = Quoted(leg.typeName);
        else {
            // The search does not stop at the first match, so the last entry of a name wins.
            // EventLeg relies on this to override the common values.
            for (const auto& [name, value] : leg.values)
                if (name == column)
                    expression = value;
            // A column the leg does not supply still gets a constant, because all selects of a
            // union need the same number of columns with matching kinds.
            if (expression.isEmpty())
                expression = textColumns().contains(column) ? QStringLiteral("''") : QStringLiteral("0");
        }
        items << selected(column, expression);
    }
    return QStringLiteral("select ") + items.join(QLatin1Char(',')) + QStringLiteral(" from ") + leg.from
           + QStringLiteral(" where a.GameID=") + gameId + QStringLiteral(" and a.OrgID=") + Quoted(orgId) + scope
           + leg.where;
}

// A plain "union" also removes equal rows, within a leg as well as between legs. Rows of different
// legs stay apart when "type" is among the columns. No legs give an empty text.
QString UnionSql(const QStringList& columns, const QList<ScoreLeg>& legs, const QString& gameId,
                 const QString& orgId, const QString& scope)
{
    QStringList parts;
    for (const ScoreLeg& leg : legs)
        parts << LegSql(columns, leg, gameId, orgId, scope);
    return parts.join(QStringLiteral(" union "));
}

// The order of the joins matters: c is matched through e.GroupID, so e has to stand before it. The
// aliases a to e are taken here, which leaves f and g to the names join.
QString EventLegFrom(const QString& table, const QString& namesJoin)
{
    return table + QStringLiteral(" a") + LeftJoin(QStringLiteral("Info_Game_Sports"), QStringLiteral("d"), {"SportID"})
           + LeftJoin(QStringLiteral("Info_Game_Sport_Events"), QStringLiteral("e"), {"SportID", "EventID"})
           + LeftJoin(QStringLiteral("Info_Game_Sport_Groups"), QStringLiteral("c"), {"SportID", "GroupID=e.GroupID"})
           + namesJoin
           + LeftJoin(QStringLiteral("Info_Game_Delegations"), QStringLiteral("b"), {"DelegationID"});
}

// These expressions use the aliases set by EventLegFrom; renaming one there breaks the columns
// here.
LegValues EventLegValues()
{
    return {{QStringLiteral("groupID"), QStringLiteral("c.GroupID")},
            {QStringLiteral("M_EventID"), QStringLiteral("a.SportID")},
            {QStringLiteral("M_EventName"), QStringLiteral("d.SportName")},
            {QStringLiteral("DelegationName"), QStringLiteral("b.Shortname")},
            {QStringLiteral("GameDate"), QStringLiteral("a.GameDate")},
            {QStringLiteral("EventID"), QStringLiteral("a.EventID")},
            {QStringLiteral("EventName"), QStringLiteral("e.EventName")},
            {QStringLiteral("Arrange_No"), QStringLiteral("a.Arrange_No")},
            {QStringLiteral("Place"), QStringLiteral("a.Place")},
            {QStringLiteral("RankNo"), QStringLiteral("a.RankNo")},
            {QStringLiteral("MedalType"), MedalText(QStringLiteral("a.MedalType"))},
            {QStringLiteral("GroupName"), QStringLiteral("c.GroupName")},
            {QStringLiteral("SumMedalType"), QStringLiteral("a.MedalType")},
            {QStringLiteral("Gender"), GenderText(QStringLiteral("c.Gender"), QStringLiteral(" "))}};
}

ScoreLeg EventLeg(int type, const char* name, const QString& table, const QString& namesJoin, const LegValues& own,
                  const QString& where)
{
    LegValues values = EventLegValues();
    // The leg's own values go after the common ones, so that they win in LegSql when a name
    // appears twice.
    values += own;
    return {type, QString::fromUtf8(name), EventLegFrom(table, namesJoin), values, where};
}

// The caller picks the column that receives a.Score, so each score type can fill a different
// column of the union while the others stay 0.
ScoreLeg DoubleScoreLeg(int type, const char* name, int scoreType, const char* scoreColumn, const QString& condition)
{
    return EventLeg(type, name, QStringLiteral("IRS_Result_Agreement_Double_Score"), AthleteNameJoin(),
                    {{QString::fromLatin1(scoreColumn), QStringLiteral("a.Score")},
                     {QStringLiteral("MedalsAdd"), QStringLiteral("a.Medals")},
                     {QStringLiteral("names"), QStringLiteral("f.Name")}},
                    QStringLiteral(" and a.ScoreTypeNo=%1").arg(scoreType) + condition);
}

// The three names joins all use the alias f, so a leg can take only one of them.
QString RankNamesJoin()
{
    return LeftJoin(QStringLiteral("IRS_Result_RankList_Athlete_Names"), QStringLiteral("f"),
                    {"SportID", "EventID", "Arrange_No", "RankNo"});
}

QString AthleteNameJoin()
{
    // The athlete table's own key is compared with a differently named column of the result row:
    // f.AthleteID=a.RegistrationID.
    return LeftJoin(QStringLiteral("Entry_Game_AthleteInfo_IRS"), QStringLiteral("f"),
                    {"SportID", "AthleteID=a.RegistrationID"});
}

QString RecordNamesJoin()
{
    return LeftJoin(QStringLiteral("IRS_Result_Record_Athlete_Names"), QStringLiteral("f"),
                    {"SportID", "EventID", "RecordNo"})
           + QStringLiteral(" left outer join Info_Record_Type g on a.RecordTypeID=g.RecordTypeID");
}

}  // namespace IrsReportSql
