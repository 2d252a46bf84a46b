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
    const QString text = GunWritePrefix() + PathSegment(TDM::ListItemData(item, "athleteid")) + u'/'
                         + PathSegment(TDM::ListItemData(item, "gunid")) + QStringLiteral("/-1");
    if (!DM->CallOrgApp(QStringLiteral("APP_Gun_SetAthlete"), text)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    LoadAthleteGuns(CurrentAthlete.athleteid);
}

QString TFrmAthlete::GunWritePrefix() const
{
    // Only the page's own "/" and "|" are plain; every value is one encoded segment.
    const LoginRecord& login = DM->Login;
    return PathSegment(login.orgid) + u'/' + PathSegment(login.staffid) + u'|' + PathSegment(login.functionpass)
           + u'/';
}

void TFrmAthlete::createGunControls() {}
