// Sports grades, training history and family: the tabs, their lists and
// entries.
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

void TFrmAthlete::loadRecordList(const QString& athleteId, const char* title, const char* listName, QLabel* caption,
                                 const char* captionText, std::initializer_list<const char*> keys)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TItemListView* list = pageList(listName);
    {
        TItemListView::Fill fill(list);
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("functitle", title);
        request.add("schoolid", PageSchoolId);
        request.add("athleteid", athleteId);
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
        for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
            auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            list->AddItem(v("title"), v("details"), recordRowData(v, keys), QStringLiteral("删除"));
        }
    }
    caption->setText(CurrentAthlete.name + QString::fromUtf8(captionText));
}

void TFrmAthlete::LoadAthleteLevels(const QString& athleteId)
{
    loadRecordList(athleteId, "levellist", "ListLevel", lbTitle_Level, " 已登记的运动等级评定记录",
                   {"schoolid", "athleteid", "levelname", "levelevent", "approvestatus"});
}

void TFrmAthlete::LoadAthleteResume(const QString& athleteId)
{
    loadRecordList(athleteId, "resumelist", "ListResume", lbTitle_Resume, " 已登记的从训简历列表",
                   {"orgid", "athleteid", "resumeid"});
}

void TFrmAthlete::LoadAthleteFamily(const QString& athleteId)
{
    loadRecordList(athleteId, "familylist", "ListFamily", lbTitle_Family, " 已登记的家长资料列表",
                   {"schoolid", "athleteid", "appellation"});
}

void TFrmAthlete::createLevelControls()
{
}
