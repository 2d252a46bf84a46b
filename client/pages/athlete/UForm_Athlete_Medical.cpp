// Medical records: the list of an athlete's records, the six sections of
// the chosen one and their saves.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

void TFrmAthlete::mInfo_AthleteMedicalClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TabControl1->setCurrentWidget(tabMedical);
    LoadMedicalRecords(CurrentAthlete.athleteid);
}

void TFrmAthlete::LoadMedicalRecords(const QString& athleteId)
{
    const LoginRecord& login = DM->Login;
    TItemListView* list = pageList("ListMedical");
    {
        TItemListView::Fill fill(list);
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("athleteid", athleteId);
        request.add("schoolid", PageSchoolId);
        request.add("addon", "");
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "medicallist");
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request);
        for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
            auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            list->AddItem(QStringLiteral("医疗日期：") + v("trainingdate"), v("details"),
                          recordRowData(v, {"orgid", "schoolid", "athleteid", "trainingdate"}), QStringLiteral("删除"));
        }
    }
    lbMedical->setText(CurrentAthlete.name + QStringLiteral(" 医疗记录列表"));
}

void TFrmAthlete::createMedicalControls()
{
}
