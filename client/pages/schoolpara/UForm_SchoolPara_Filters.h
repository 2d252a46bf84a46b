#pragma once
// The list conditions of the test and outline lists, in the forms the server
// knows; every name in them stays one quoted literal.

#include "Interface_Function.h"

#include <QString>

namespace SchoolParaFilter {

// " b.TypeName='…' ": the test items of one test type.
inline QString TestType(const QString& type)
{
    return QStringLiteral(" b.TypeName=") + TInterfaceFunc::QuotedSql(type) + QLatin1Char(' ');
}

// " and c.TeamName='…' ": placed after the test type, one team's test items.
inline QString TestTeam(const QString& team)
{
    return QStringLiteral(" and c.TeamName=") + TInterfaceFunc::QuotedSql(team) + QLatin1Char(' ');
}

// " c.TeamName='…' ": one team's outline items.
inline QString OutlineTeam(const QString& team)
{
    return QStringLiteral(" c.TeamName=") + TInterfaceFunc::QuotedSql(team) + QLatin1Char(' ');
}

}  // namespace SchoolParaFilter
