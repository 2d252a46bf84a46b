// The registration reports' opening: the organisation's title and the
// report's registration year on one of the three year tables.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

namespace {

// A null pointer, a value that is not an array and an empty array all count as no row, so callers
// may read row 0 once this returns true.
bool hasRow(const JsonValue* rows)
{
    return rows && rows->isArray() && !rows->empty();
}

} // namespace

void TReportForm::ShowReportStop(const QString& message)
{
    NewTextPaperPage(QStringLiteral("无法生成报表"), message);
}

ReportOrg TReportForm::ReportOrgTitle(const QString& orgId, const QString& nonLocalDefault)
{
    ReportOrg org;
    org.NonLocalTitle = nonLocalDefault;
    const QString sql = QStringLiteral("select OrgName,NonLocal_Title from Info_Org a where a.OrgID=%1")
                            .arg(TInterfaceFunc::QuotedSql(orgId));
    const JsonValue* rows = myRVE->OpenSqlRows(QStringLiteral("OrgName;NonLocal_Title"), sql);
    if (!hasRow(rows))
        return org;
    org.Name = myRVE->RowText(rows, 0, QStringLiteral("OrgName"));
    const QString nonLocal = myRVE->RowText(rows, 0, QStringLiteral("NonLocal_Title"));
    // A missing row or an empty column leaves the caller's default in place; only a filled column
    // replaces it.
    if (!nonLocal.isEmpty())
        org.NonLocalTitle = nonLocal;
    return org;
}

std::optional<QString> TReportForm::CurrentEnrollYear(const QString& orgId, const QString& yearTable)
{
    // Descending order with top 1 picks the latest enabled year: with 2023 and 2024 enabled, 2024
    // comes back. The table name goes in unquoted, so it has to be a plain identifier.
    const QString sql = QStringLiteral("select top 1 OrgID,EnrollYear from %1 where OrgID=%2 and Enabled>0 "
                                       "order by EnrollYear desc")
                            .arg(yearTable, TInterfaceFunc::QuotedSql(orgId));
    const JsonValue* rows = myRVE->OpenSqlRows(QStringLiteral("OrgID;EnrollYear"), sql);
    if (!hasRow(rows))
        return std::nullopt;
    return myRVE->RowText(rows, 0, QStringLiteral("EnrollYear")).trimmed();
}

bool TReportForm::EnrollYearConfigured(const QString& orgId, const QString& yearTable, const QString& year)
{
    // The year is placed in the statement without quotes, so anything but a number is turned away
    // before the SQL is built.
    if (!TInterfaceFunc::IsSqlNumber(year))
        return false;
    const QString sql = QStringLiteral("select top 1 OrgID,EnrollYear from %1 where OrgID=%2 and EnrollYear=%3")
                            .arg(yearTable, TInterfaceFunc::QuotedSql(orgId), year);
    return hasRow(myRVE->OpenSqlRows(QStringLiteral("OrgID;EnrollYear"), sql));
}

// Reads 2024 as a given year and -1 as an offset from the current one; 0, 1999, -21 or plain words
// match neither range and leave the request as constructed.
EnrollYearRequest ReadEnrollYearText(const QString& yearText)
{
    bool ok = false;
    const int value = yearText.trimmed().toInt(&ok);
    EnrollYearRequest request;
    if (!ok)
        return request;
    if (value >= 2000)
        request.Given = QString::number(value);
    else if (value >= -20 && value <= -1)
        request.Offset = value;
    return request;
}

// Every nullopt comes after ShowReportStop has put up its page, so callers just return. An empty
// string is a different result: no absolute year was given and the caller did not need one.
std::optional<QString> TReportForm::ResolveEnrollYear(const QString& orgId, const QString& yearText,
                                                      const QString& yearTable, bool needed)
{
    const EnrollYearRequest request = ReadEnrollYearText(yearText);
    if (!request.Given.isEmpty()) {
        if (EnrollYearConfigured(orgId, yearTable, request.Given))
            return request.Given;
        ShowReportStop(QStringLiteral("系统中无此注册年度设置！"));
        return std::nullopt;
    }
    if (!needed)
        return QString();
    const std::optional<QString> current = CurrentEnrollYear(orgId, yearTable);
    if (!current) {
        ShowReportStop(QStringLiteral("系统中尚未设置注册年度！"));
        return std::nullopt;
    }
    if (request.Offset == 0)
        return *current;
    bool ok = false;
    const int year = current->toInt(&ok);
    if (!ok) {
        ShowReportStop(QStringLiteral("系统中尚未设置注册年度！"));
        return std::nullopt;
    }
    // Offsets are negative here, so a current year of 2024 with offset -1 gives 2023.
    return QString::number(year + request.Offset);
}
