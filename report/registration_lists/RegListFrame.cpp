// The registration list frame.
#include "RegListFrame.h"

#include "Report_Form_VCL.h"

// Holds one list request: the form, organisation, unit, sport and condition are stored, and the
// condition seeds both Extra and Filter, so later additions to Filter leave Extra as it came. The
// unnamed third argument is not kept. The steps that answer yes or no return false, and the text
// steps return an empty string.
TRegListBuild::TRegListBuild(TReportForm& form, const QString& orgId, const QString&, const QString& unit,
                             const QString& sport, const QString& extraCondition)
    : Form(form), OrgId(orgId), Unit(unit), Sport(sport), Extra(extraCondition), Filter(extraCondition)
{
}

bool TRegListBuild::CheckOperator()
{
    return false;
}

void TRegListBuild::LoadOrgTitle() {}

bool TRegListBuild::SettleYear(TRegYearRule)
{
    // False tells a builder to stop: the school review lists return here before any count or table
    // query runs.
    return false;
}

void TRegListBuild::CheckResidencePermit() {}
void TRegListBuild::ApplyUnit() {}
void TRegListBuild::ApplySport() {}

bool TRegListBuild::GuardSize(int)
{
    return false;
}

void TRegListBuild::WriteList() {}
void TRegListBuild::SetListTitle(const QString&) {}
void TRegListBuild::Refuse(const QString&) {}

QString TRegListBuild::FromClause() const
{
    return {};
}

QString TRegListBuild::WhereClause() const
{
    return {};
}

QString TRegListBuild::CommonColumns(const QString&)
{
    return {};
}

QString TRegListBuild::ComputedColumns() const
{
    return {};
}

QString TRegListBuild::ComputedColumns(TRegRemarkForm) const
{
    return {};
}

QString TRegListBuild::RemarkColumn(TRegRemarkForm) const
{
    return {};
}

QString TRegListBuild::Quoted(const QString&)
{
    return {};
}

bool TRegListBuild::ExtraContains(const QString&) const
{
    return false;
}
