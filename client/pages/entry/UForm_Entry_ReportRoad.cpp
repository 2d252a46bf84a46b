/*
 * Hands a composed table report to the data module's viewer in one call and supplies the pieces
 * the entry lists build their SQL from. A list picks its table pair by data set number, fills an
 * EntryTableReport and passes it on. The unit filter names the alias e, so a query using it must
 * join the delegations as e.
 */
#include "UForm_Entry_ReportRoad.h"

#include "DataModule.h"
#include "Interface_Function.h"

void ShowEntryTableReport(const EntryTableReport& report)
{
    DM->ShowCommonTable(report.Sql, report.Fields, report.Titles, report.Spec, report.SectionBreaks, report.Title,
                        report.Subtitle, QString(), 0, report.Orientation, report.KeyWidth);
}

EntryTablesOfDataSet EntryTablesForDataSet(int dataSet)
{
    // The server's table names do not depend on case: one spelling of the
    // test suffix serves every query.
    switch (dataSet) {
    case 0:
        return {QStringLiteral("Entry_Game_Event_Athletes"), QStringLiteral("Entry_Game_AthleteInfo")};
    case 8:
        return {QStringLiteral("VRS_Entry_Game_Event_Athletes"), QStringLiteral("VRS_Entry_Game_AthleteInfo")};
    case 9:
        return {QStringLiteral("Entry_Game_Event_Athletes_IRS"), QStringLiteral("Entry_Game_AthleteInfo_IRS")};
    // Any other number, such as 1 or -1, ends at the test tables and so stays away from the plain
    // ones.
    default:
        return {QStringLiteral("Entry_Game_Event_Athletes_Test"), QStringLiteral("Entry_Game_AthleteInfo_Test")};
    }
}

QString EntryUnitSubtitle()
{
    return QStringLiteral("单位：") + DM->Login.unit;
}

QString EntryUnitFilter()
{
    return QStringLiteral(" and e.DelegationEnroll=%1 ").arg(TInterfaceFunc::QuotedSql(DM->Login.unit));
}
