// What the shell calls of the record tab, the result tabs and the gun
// register: the record reads the shown athlete; the tabs come with their own work.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "ItemListView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

void TFrmAthlete::ClearAthletePanel()
{
    CurrentAthlete.clear();
    ShownAthleteName.clear();
    ShownIdNo.clear();
    ShownSport.clear();
    ShownGender.clear();
    ShownStatusInt.clear();
    ShownEnrollType.clear();
    NewRecordFlag = EditingFlag = ChangedFlag = GameResultAddMode = false;
    lbPhotoStatus->clear();
    ClearAthleteMedia();
    for (QPushButton* b : {btnPhotoDelete, btnPhotoMatch, btnMatchFinger, btnSetNoFinger})
        b->hide();
}

void TFrmAthlete::NewAthlete()
{
    ClearAthletePanel();
    NewRecordFlag = true;
}

void TFrmAthlete::ShowAthlete(const QString& athleteId)
{
    ClearAthletePanel();
    const LoginRecord& login = DM->Login;
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", "athleteinfo");
    request.add("athleteid", athleteId);
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (DM->RowCount(reply) < 1)
        return;
    auto v = [&](const char* key) { return DM->ValueText(reply, 0, QString::fromLatin1(key)); };
    CurrentAthlete = athleteId;
    ShownAthleteName = v("name");
    ShownUnit = v("unit");
    ShownSport = v("sport");
    ShownGender = v("gender");
    ShownIdNo = v("idcard");
    ShownStatusInt = v("statusint");
    ShownEnrollType = v("enrolltype");
    const QString status = v("photostatus");
    lbPhotoStatus->setText(status.isEmpty() ? QStringLiteral("尚未录入图片资料") : status);
    ShowAthleteMedia(reply);
}

void TFrmAthlete::AddAthleteListItem(const QString& athleteId, const QString& name, int athleteType,
                                     const QString& sport, const QString& unit)
{
    JsonValue data = JsonValue::object();
    data.add("athleteid", athleteId);
    data.add("name", name);
    data.add("athletetype", QString::number(athleteType));
    data.add("unit", unit);
    data.add("sport", sport);
    data.add("statusint", "1");
    QListWidgetItem* item = ListAthletes->AddItem(name + "\t\t新添加", unit + "\t" + sport, std::move(data));
    ListAthletes->setCurrentItem(item);
    ListAthletesItemClick(this, item);
}

void TFrmAthlete::mAgeErrorClick(QObject* /*Sender*/)
{
    // The review rejection belongs to the record tab's review commands.
}

void TFrmAthlete::LoadCoachTree()
{
    if (plLeft_Coach->isHidden())
        return;
    CoachFilter.clear();
    treeCoachs->clear();
}

void TFrmAthlete::LoadGunList()
{
    ListAthletes->clear();
}

void TFrmAthlete::LoadBuyPlanTotals()
{
    ListAthletes->clear();
}

void TFrmAthlete::LoadGameResults(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadCultureResults(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadCultureTestResults(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadTestResults(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadOutlineResults(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadAthleteLevels(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadAthleteFamily(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadAthleteResume(const QString& /*athleteId*/) {}
void TFrmAthlete::LoadMedicalRecords(const QString& /*athleteId*/) {}
void TFrmAthlete::ShowGun(const QString& /*gunId*/) {}
void TFrmAthlete::LoadBuyPlans(const QString& /*enrollYear*/, const QString& /*unitName*/) {}

void TFrmAthlete::mInfo_ResultGameClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabGameResult);
    GameResultTabPrepared = true;
}

void TFrmAthlete::mInfo_CultureClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabCultureResult_Enroll);
}

void TFrmAthlete::mInfo_ResultCultureClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabCultrueResult);
}

void TFrmAthlete::mInfo_ResultTestClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabTestResult);
}

void TFrmAthlete::mInfo_AthleteMedicalClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabMedical);
}

