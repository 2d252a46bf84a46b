// The gun register and the purchase plans in the athlete list: the guns of
// the organisation, the planned amounts per year and unit, and the guns an
// athlete holds with the menu that ends a holding.
#include "UForm_Athlete.h"

#include "UForm_Athlete_Cursor.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

void TFrmAthlete::ClearGunPanel()
{
    // The gun panel's fields come with the gun tab.
    ShownGunId.clear();
    NewRecordFlag = false;
}

void TFrmAthlete::ShowGun(const QString& gunId)
{
    ShownGunId = gunId;
}

void TFrmAthlete::LoadGunList()
{
    ClearGunPanel();
    const LoginRecord& login = DM->Login;
    const JsonValue* reply = nullptr;
    {
        AthleteWaitCursor wait{ListAthletes, btnQuery};
        const QString unit =
            login.userflag == 22 && cmbUnit->currentIndex() >= 0 ? cmbUnit->currentText() : QString();
        const QString text = PathSegment(login.userid) + u'|' + PathSegment(login.staffid) + u'/'
                             + PathSegment(login.orgid) + u'/' + PathSegment(unit) + QStringLiteral("//")
                             + PathSegment(PageListAddon);
        reply = DM->CallOrgAppNoUser(QStringLiteral("APP_Gun_Get_List"), text);
        for (TItemListView* list : {ListGun_Athletes, ListAthletes}) {
            TItemListView::Fill fill(list);
        }
        if (!reply) {
            lbAthleteCounts->clear();
        } else {
            QString message;
            const JsonValue* rows = DM->ResultRowsMsg(reply, message);
            if (!rows || !rows->isArray()) {
                lbAthleteCounts->setText(QStringLiteral("没有登记枪支"));
            } else {
                TItemListView::Fill fill(ListAthletes);
                const int n = static_cast<int>(rows->size());
                lbAthleteCounts->setText(QStringLiteral("共有：%1 支枪").arg(n));
                for (int i = 0; i < n; ++i) {
                    auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
                    JsonValue data = JsonValue::object();
                    data.add("gunid", v("gunid"));
                    ListAthletes->AddItem(v("gunid") + u'\t' + v("guntype") + u'\t' + v("status"),
                                          v("unit") + u'\t' + v("enrollyear") + u'\t' + v("madein"), std::move(data));
                }
            }
        }
    }
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (ListAthletes->count() > 0)
        ShowGun(TDM::ListItemData(ListAthletes->item(0), "gunid"));
}

void TFrmAthlete::LoadAthleteGuns(const QString& athleteId)
{
    HistoryListKind = 1;
    TItemListView::Fill fill(ListCoachHistory);
    const QString sql =
        QStringLiteral("select a.*,b.fXM as AthleteName,b.fDBDW as Unit,c.GunType from Info_Athlete_Gun a "
                       "left outer join tbAthlete_Info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid "
                       "left outer join Info_Guns c on a.OrgID=c.OrgID and a.GunID=c.GunID "
                       "where a.OrgID=%1 and a.AthleteID=%2")
            .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid), TInterfaceFunc::QuotedSql(athleteId));
    const JsonValue* rows =
        DM->QuerySql(QStringLiteral("GunID;AthleteID;AthleteName;Unit;StartDate;EndDate;IsInDuty;GunType"), sql);
    // A failed query leaves the list empty and says nothing.
    for (int i = 0, n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0; i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        const bool inDuty = !v("IsInDuty").trimmed().isEmpty();
        JsonValue data = JsonValue::object();
        data.add("gunid", v("GunID"));
        data.add("athleteid", v("AthleteID"));
        data.add("startdate", v("StartDate"));
        data.add("enddate", v("EndDate"));
        data.add("isinduty", inDuty ? "1" : "0");
        QString detail = v("Unit") + QStringLiteral("\t起始时间：") + v("StartDate") + QStringLiteral("\t截止时间：")
                         + v("EndDate");
        if (!inDuty)
            detail += QStringLiteral("\t已解除");
        ListCoachHistory->AddItem(v("AthleteName") + u'\t' + v("GunType") + u'(' + v("GunID") + u')', detail,
                                  std::move(data), QStringLiteral("操作"));
    }
}

void TFrmAthlete::createGunCancelMenu()
{
    pmGunCancel = new QMenu(this);
    pmGunCancel->setObjectName(QStringLiteral("pmGunCancel"));
    mGunCancel = pmGunCancel->addAction(QStringLiteral("终止持枪"));
    mGunCancel->setObjectName(QStringLiteral("mGunCancel"));
    connect(mGunCancel, &QAction::triggered, this, [this] { mGunCancelClick(mGunCancel); });
}

void TFrmAthlete::mGunCancelClick(QObject* /*Sender*/)
{
    // The menu opens from the athlete view's holdings.
    QListWidgetItem* item = HistoryListKind == 1 ? ListCoachHistory->currentItem() : nullptr;
    if (!item || TDM::ListItemData(item, "isinduty").trimmed().toInt() == 0)
        return;
    const LoginRecord& login = DM->Login;
    const QString text = PathSegment(login.orgid) + u'/' + PathSegment(login.staffid) + u'|'
                         + PathSegment(login.functionpass) + u'/' + PathSegment(TDM::ListItemData(item, "athleteid"))
                         + u'/' + PathSegment(TDM::ListItemData(item, "gunid")) + QStringLiteral("/-1");
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_SetAthlete"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    LoadAthleteGuns(CurrentAthlete.athleteid);
}

void TFrmAthlete::ClearBuyPlanPanel()
{
    // The plan panel's fields come with the purchase-plan tab.
    CurrentPlanId = -1;
    NewRecordFlag = false;
}

void TFrmAthlete::LoadBuyPlanTotals()
{
    CurrentPlanId = -1;
    ClearBuyPlanPanel();
    const LoginRecord& login = DM->Login;
    QString filter;
    if (login.userflag == 20) {
        filter = QStringLiteral("a.UnitName=") + TInterfaceFunc::QuotedSql(login.unit);
    } else if (login.userflag == 22 && cmbUnit->currentIndex() >= 0) {
        filter = QStringLiteral("a.UnitName=") + TInterfaceFunc::QuotedSql(cmbUnit->currentText());
    } else {
        // The current year, the three before it and any later one.
        const int year = DM->ServerDateTimeText(QStringLiteral("yyyy")).toInt();
        filter = QStringLiteral("a.EnrollYear>=") + QString::number(year - 3);
    }
    {
        TItemListView::Fill fill(ListAthletes);
        const JsonValue* rows =
            DM->QuerySql(QStringLiteral("EnrollYear;UnitName;Total"),
                         QStringLiteral("select a.EnrollYear,a.UnitName,sum(a.Total) as Total from Info_Gun_BuyPlan a "
                                        "where a.OrgID=%1 and %2 group by a.EnrollYear,a.UnitName "
                                        "order by a.EnrollYear desc,a.UnitName")
                             .arg(TInterfaceFunc::QuotedSql(login.orgid), filter));
        const int n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
        if (n > 0)
            lbAthleteCounts->setText(QStringLiteral("共有：%1").arg(n));
        for (int i = 0; i < n; ++i) {
            auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            JsonValue data = JsonValue::object();
            data.add("enrollyear", v("EnrollYear"));
            data.add("unitname", v("UnitName"));
            ListAthletes->AddItem(v("EnrollYear") + u'\t' + v("UnitName"),
                                  QStringLiteral("总采购金额：") + v("Total") + QStringLiteral(" 元"), std::move(data));
        }
    }
    if (ListAthletes->count() > 0)
        LoadBuyPlans(TDM::ListItemData(ListAthletes->item(0), "enrollyear"),
                     TDM::ListItemData(ListAthletes->item(0), "unitname"));
}

void TFrmAthlete::LoadBuyPlans(const QString& enrollYear, const QString& unitName)
{
    ClearBuyPlanPanel();
    TItemListView* plans = ListBuyPlan;
    TItemListView::Fill fill(plans);
    // The columns in the order of the field list, which names them.
    const QString fields = QStringLiteral(
        "EnrollYear;UnitName;PlanType;GunType;Madein;Brand;Model;Price;Counts;Producer;Status;GunUnit;PlanID");
    const JsonValue* rows = DM->QuerySql(
        fields, QStringLiteral("select %1 from Info_Gun_BuyPlan a where a.OrgID=%2 and a.EnrollYear=%3 and "
                               "a.UnitName=%4 order by a.PlanType,a.GunType")
                    .arg(QString(fields).replace(u';', u','), TInterfaceFunc::QuotedSql(DM->Login.orgid),
                         TInterfaceFunc::QuotedSql(enrollYear), TInterfaceFunc::QuotedSql(unitName)));
    for (int i = 0, n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0; i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        JsonValue data = JsonValue::object();
        data.add("planid", v("PlanID"));
        data.add("status", v("Status"));
        data.add("enrollyear", v("EnrollYear"));
        data.add("unitname", v("UnitName"));
        const QString price = QString::asprintf("%.2f", v("Price").toDouble());
        plans->AddItem(v("EnrollYear") + u'\t' + v("UnitName") + u'\t' + v("GunType") + u'(' + v("Madein") + u')',
                       v("Brand") + u'\t' + v("Model") + QStringLiteral("\t\t数量：") + v("Counts") + v("GunUnit")
                           + QStringLiteral("\t单价：") + price + QStringLiteral("元"),
                       std::move(data), QStringLiteral("操作"));
    }
}
