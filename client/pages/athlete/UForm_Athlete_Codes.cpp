// The page's fixed code lists: fetched once a run, only their selections
// reset on later openings; then the filter bar's lists.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "Interface_Function.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {

const char* const kGameClassHead[] = {"奥运会", "青年奥运会", "世界锦标(杯)赛", "世界青年锦标赛", "世界运动会", "亚运会",
                                      "亚洲锦标(杯)赛", "亚洲青年锦标赛", "全运会", "全国比赛", "全国青年赛(含青运会)"};

void fillClasses(QComboBox* box, std::initializer_list<const char*> tail, bool head = true)
{
    box->clear();
    if (head)
        for (const char* t : kGameClassHead)
            box->addItem(QString::fromUtf8(t));
    for (const char* t : tail)
        box->addItem(QString::fromUtf8(t));
    box->setCurrentIndex(-1);
}

}  // namespace

void TFrmAthlete::LoadAthleteCodeLists()
{
    QList<QComboBox*> coded{cmbAthleteFlag, cmbAthlete_Flag, cmbAthleteFlag_Athlete, cmbGrade_Athlete,
                            cmbEnrollRequestType, cmbLevels, cmbNationality};
    if (CodeListsLoaded) {
        for (QComboBox* b : coded)
            b->setCurrentIndex(-1);
        LoadGunCodeLists();
        LoadQueryFilters();
        return;
    }
    const LoginRecord& login = DM->Login;
    if (login.orgfunctype == 6) {
        fillClasses(cmbResult_GameClass, {"其他比赛"});
        fillClasses(cmbTraining_GameClass, {"全国分站赛", "国际分站赛", "其他比赛"});
        fillClasses(cmbGameT_GameClass, {"全国分站赛", "国际分站赛"});
    } else {
        fillClasses(cmbResult_GameClass, {"省运会", "省级比赛", "市运会", "市级比赛", "其他比赛"});
        fillClasses(cmbTraining_GameClass,
                    {"全国分站赛", "国际分站赛", "省运会", "省级比赛", "市运会", "市级比赛", "其他比赛"});
        fillClasses(cmbGameT_GameClass, {}, false);
    }

    // A list that got no answer leaves the lists to be fetched again on the next opening.
    bool answered = true;
    const JsonValue* last = nullptr;  // the reply being read; valid until the next call
    auto codeList = [&](const char* title) {
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", title);
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Common_Function_Portal"), QString(), &request);
        answered = answered && reply;
        last = reply;
        return reply ? DM->RowCount(reply) : 0;
    };
    auto text = [&](int row, const char* key) { return DM->ValueText(last, row, QString::fromLatin1(key)); };

    const QList<QAction*> reasons = pmApproveFail->actions();
    for (QAction* a : reasons) {
        a->setText(QString());
        a->setVisible(false);
    }
    for (int i = 0, n = codeList("approvemsgs"); i < n; ++i) {
        const int id = DM->ValueInt(last, i, QStringLiteral("id"));
        if (id < 1 || id > reasons.size())
            continue;
        reasons[id - 1]->setText(text(i, "approvemsg"));
        reasons[id - 1]->setVisible(true);
    }
    cmbLevels->clear();
    for (int i = 0, n = codeList("Athletelevels"); i < n; ++i)
        cmbLevels->addItem(text(i, "level"));
    for (QComboBox* b : {cmbAthleteFlag, static_cast<QComboBox*>(cmbAthlete_Flag), cmbAthleteFlag_Athlete})
        b->clear();
    AthleteFlagIds.clear();
    for (int i = 0, n = codeList("Athleteflags"); i < n; ++i) {
        AthleteFlagIds << text(i, "id");
        for (QComboBox* b : {cmbAthleteFlag, static_cast<QComboBox*>(cmbAthlete_Flag), cmbAthleteFlag_Athlete})
            b->addItem(text(i, "athleteflag"));
    }
    cmbEnrollRequestType->clear();
    ScoreTypeRatios.clear();
    for (int i = 0, n = codeList("athletescoretypes"); i < n; ++i) {
        if (DM->ValueInt(last, i, QStringLiteral("id")) <= 0)
            continue;
        cmbEnrollRequestType->addItem(text(i, "scoretype"));
        ScoreTypeRatios << text(i, "ratio");
    }
    cmbGrade_Athlete->clear();
    for (int i = 0, n = codeList("gradelist"); i < n; ++i)
        cmbGrade_Athlete->addItem(text(i, "enrollgrade"));
    TrainTypeIds.clear();
    TrainTypeNames.clear();
    FeedTypeIds.clear();
    FeedTypeNames.clear();
    cmbTrainingType->clear();
    for (int i = 0, n = codeList("traintypes"); i < n; ++i) {
        TrainTypeIds << text(i, "id");
        TrainTypeNames << text(i, "traintype");
        cmbTrainingType->addItem(text(i, "traintype"));
    }
    for (int i = 0, n = codeList("feedtypes"); i < n; ++i) {
        FeedTypeIds << text(i, "id");
        FeedTypeNames << text(i, "feedtype");
    }
    cmbNationality->clear();
    for (int i = 0, n = codeList("nationalitylist"); i < n; ++i)
        cmbNationality->addItem(text(i, "nationality"));
    for (QComboBox* b : coded)
        b->setCurrentIndex(-1);
    // Filled from empty, Qt would show the first training type as chosen.
    cmbTrainingType->setCurrentIndex(-1);
    CodeListsLoaded = answered;
    LoadGunCodeLists();
    LoadQueryFilters();
}

void TFrmAthlete::LoadGunCodeLists()
{
    const LoginRecord& login = DM->Login;
    const int code = PageFunctionCode;
    auto fill = [](QComboBox* box, const JsonValue* rows, const char* text, const char* id) {
        for (int i = 0, n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0; i < n; ++i) {
            QString item = TDM::ArrayText(rows, i, QString::fromLatin1(text));
            if (id)
                item += QStringLiteral("|") + TDM::ArrayText(rows, i, QString::fromLatin1(id));
            box->addItem(item);
        }
        box->setCurrentIndex(-1);
    };
    if (code == 41 || code == 43) {
        cmbGameType_Gun->clear();
        cmbBuyPlan_GunType->clear();
        cmbBuyPlan_GunType->addItem(QStringLiteral("子弹"));
        const JsonValue* types = DM->QuerySql(QStringLiteral("GunTypeID;GunTypeName"),
                                              QStringLiteral("select * from Info_Gun_Types order by GunTypeID"));
        fill(cmbGameType_Gun, types, "GunTypeName", nullptr);
        for (int i = 0; i < cmbGameType_Gun->count(); ++i)
            cmbBuyPlan_GunType->addItem(cmbGameType_Gun->itemText(i));
        cmbBuyPlan_GunType->setCurrentIndex(-1);
        cmbGun_Athletes->clear();
        if (login.userflag == 20)
            fill(cmbGun_Athletes,
                 DM->QuerySql(QStringLiteral("fGlid;fXM"),
                              QStringLiteral("select fGlid,fXM from tbAthlete_Info where OrgID=%1 and AthleteType=29 "
                                             "and fDBDW=%2 order by fXM")
                                  .arg(TInterfaceFunc::QuotedSql(login.orgid), TInterfaceFunc::QuotedSql(login.unit))),
                 "fXM", "fGlid");
    } else if (code == 42) {
        cmbAthlete_Guns->clear();
        if (login.userflag == 20)
            fill(cmbAthlete_Guns,
                 DM->QuerySql(QStringLiteral("GunID;GunType"),
                              QStringLiteral("select GunID,GunType from Info_Guns where OrgID=%1 and UnitName=%2 "
                                             "order by GunType,GunID")
                                  .arg(TInterfaceFunc::QuotedSql(login.orgid), TInterfaceFunc::QuotedSql(login.unit))),
                 "GunType", "GunID");
    }
}
