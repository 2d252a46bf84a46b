// Categories and sending units found in the school's athlete records.
#include "UForm_SchoolPara.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ServerMethods.h"

#include <QComboBox>

namespace {

// What differs between the two double-clicks.
struct AthleteDataAdd {
    // This name and the two catalogue names below go into the SQL text unquoted, so they have to
    // stay fixed identifiers, not input.
    const char* AthleteColumn;  // of tbAthlete_Info_School
    const char* Catalogue;      // the school table it is compared with
    const char* CatalogueColumn;
    int ParaType;
    // A pointer to member, since these constants exist before the page does; it is resolved
    // against the page when the list is reloaded.
    TItemListView* TFrmSchoolPara::*List;
    const char* NothingMissing;
    const char* Question;
};

const AthleteDataAdd kCategoriesFromAthletes{
    "Quality", "school..Info_Quality", "qualityname", 3, &TFrmSchoolPara::ListQuality,
    "没有要添加的学生类别数据！", "是否确定从资料中提取学生类别自动添加?"};

const AthleteDataAdd kCountiesFromAthletes{
    "FromCounty", "school..info_fromCounty", "UnitName", 1, &TFrmSchoolPara::ListCounty,
    "没有要添加的选送行政单位！", "是否确定从资料中提取选送行政单位自动添加?"};

// The values the school's athletes carry and its catalogue lacks.
QString missingFromCatalogueSql(const AthleteDataAdd& add, const QString& orgId, const QString& schoolId)
{
    // For categories the text reads: select distinct Quality from tbAthlete_Info_School where
    // orgid=… and schoolid=… and Quality not in (select qualityname from school..Info_Quality
    // where schoolid=…).
    const QString column = QLatin1String(add.AthleteColumn);
    const QString school = TInterfaceFunc::QuotedSql(schoolId);
    return QStringLiteral("select distinct ") + column + QStringLiteral(" from tbAthlete_Info_School where orgid=")
           + TInterfaceFunc::QuotedSql(orgId) + QStringLiteral(" ") + QStringLiteral(" and schoolid=") + school
           + QStringLiteral(" ") + QStringLiteral(" and ") + column + QStringLiteral(" not in (select ")
           + QLatin1String(add.CatalogueColumn) + QStringLiteral(" from ") + QLatin1String(add.Catalogue)
           + QStringLiteral("  ") + QStringLiteral(" where schoolid=") + school + QStringLiteral(" ) ");
}

void runAthleteDataAdd(TFrmSchoolPara& page, const AthleteDataAdd& add)
{
    if (!page.cmbSchools || page.cmbSchools->currentIndex() < 0 || page.SelectedSchoolID.isEmpty())
        return;
    const LoginRecord& login = DM->Login;
    // Copied, so the query and the requests after the question name the same school even if the
    // page's member changes meanwhile.
    const QString schoolId = page.SelectedSchoolID;
    QStringList found;
    DM->FillStringsFromSql(found, QLatin1String(add.AthleteColumn), missingFromCatalogueSql(add, login.orgid, schoolId),
                           false);
    // A blank value names nothing and is not offered.
    QStringList names;
    // Trimming serves the test alone: "  " is dropped, while " A" is kept and sent with its space.
    for (const QString& name : found)
        if (!name.trimmed().isEmpty())
            names << name;
    if (names.isEmpty()) {
        DialogService::ShowMessage(QString::fromUtf8(add.NothingMissing));
        return;
    }
    if (TDM::ConfirmDialog(QString::fromUtf8(add.Question)) != DialogService::Yes)
        return;

    // One request goes out per name, so names accepted before a refusal stay in the catalogue.
    for (const QString& name : names) {
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", "setpara");
        request.add("schoolid", schoolId);
        request.add("paratype", QString::number(add.ParaType));
        request.add("paraid", "-1");
        request.add("paraflag", "0");
        request.add("paraname", name);
        request.add("pararemark", "");
        // A refused name is told and the others still go.
        if (!DM->CallOrg(kSchool, QString(), &request))
            DialogService::ShowMessage(DM->CallErrorText());
    }
    // Runs once after the loop, refusals included, so the list shows what the server now holds.
    page.LoadParaList(page.*add.List, add.ParaType, QString());
}

}  // namespace

// Has to run after createCatalogueControls, which makes both panels; a null panel is passed over
// without a watch.
void TFrmSchoolPara::connectAthleteDataAdds()
{
    if (Panel14)
        new DoubleClickWatch(Panel14, [this] { Panel14DblClick(); });
    if (Panel11)
        new DoubleClickWatch(Panel11, [this] { Panel11DblClick(); });
}

// Panel14 is the add panel for student categories on tab 3, Panel11 the one for sending units
// beside it.
void TFrmSchoolPara::Panel14DblClick()
{
    runAthleteDataAdd(*this, kCategoriesFromAthletes);
}

void TFrmSchoolPara::Panel11DblClick()
{
    runAthleteDataAdd(*this, kCountiesFromAthletes);
}
