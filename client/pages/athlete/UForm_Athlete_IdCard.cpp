// The identity-card frame on the record tab: reading cards to register
// athletes for the query bar's unit and sport, and the card photo's menu.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "IDCardFmx.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Mouse events of the card photo, handed to the page's handlers.
class CardPhotoEvents : public QObject {
public:
    explicit CardPhotoEvents(TFrmAthlete* page) : QObject(page), page(page) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            page->myIDCardFrameImage2DblClick(watched);
            return true;
        }
        if (event->type() == QEvent::MouseMove)
            page->myIDCardFrameImage2MouseMove(watched, static_cast<QMouseEvent*>(event)->position());
        return false;
    }

private:
    TFrmAthlete* page;
};

// The copy of the card's name or gender into the record.
JsonValue syncRequest(const QString& athleteId, const char* functype, const QString& value, const char* remark)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", athleteId);
    request.add("idcardno", "");
    request.add("functype", functype);
    request.add("flagvalue", value);
    request.add("remark", remark);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    return request;
}

}  // namespace

TIDCard_Frame* TFrmAthlete::cardFrame() const
{
    return qobject_cast<TIDCard_Frame*>(CardFrameGuard.data());
}

void TFrmAthlete::setupCardFrame()
{
    TIDCard_Frame* frame = cardFrame();
    frame->SetupReaderFrame(-1, QString(), QString(), 12, 0, nullptr);
    frame->SetAfterRegistered([this](const QString& athleteId, const QString& name, const QString& unit,
                                 const QString& sport) {
        AddAthleteListItem(athleteId, name, unit, sport, PageAthleteType);
    });
    frame->SetAfterCardSaved([this](const QString& athleteId) { ShowAthlete(athleteId); });
    frame->SetAfterDeclared([this](const QString& athleteId) { ShowAthlete(athleteId); });
    frame->SetAfterCardUpdated([this](const QString& athleteId) { ShowAthlete(athleteId); });
    frame->Image2->installEventFilter(new CardPhotoEvents(this));

    pmIDCardFunc = new QMenu(this);
    pmIDCardFunc->setObjectName(QStringLiteral("pmIDCardFunc"));
    auto action = [this](const char* name, const char* text) {
        QAction* a = pmIDCardFunc->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mDeleteIDCard = action("mDeleteIDCard", "解除已关联的身份证");
    mSyncIDCardName = action("mSyncIDCardName", "同步修改资料为身份证姓名");
    mSyncIDCardGender = action("mSyncIDCardGender", "同步修改资料为身份证性别");
    connect(mDeleteIDCard, &QAction::triggered, this, [this] { mDeleteIDCardClick(mDeleteIDCard); });
    connect(mSyncIDCardName, &QAction::triggered, this, [this] { mSyncIDCardNameClick(mSyncIDCardName); });
    connect(mSyncIDCardGender, &QAction::triggered, this, [this] { mSyncIDCardGenderClick(mSyncIDCardGender); });
    connect(btnStartIDCard, &QPushButton::clicked, this, [this] { btnStartIDCardClick(btnStartIDCard); });
}

void TFrmAthlete::btnStartIDCardClick(QObject* /*Sender*/)
{
    if (PageAthleteType < -3) {
        DialogService::ShowMessage(QStringLiteral("运动员类别不明，无法执行！"));
        return;
    }
    if (cmbSport->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择申报项目！"));
        return;
    }
    if (cmbUnit->currentIndex() < 0 && PageAthleteType != 12) {
        DialogService::ShowMessage(QStringLiteral("请先选择申报单位！"));
        return;
    }
    const QString unit = cmbUnit->currentIndex() < 0 ? QString() : cmbUnit->itemText(cmbUnit->currentIndex());
    const QString sport = cmbSport->itemText(cmbSport->currentIndex());
    TIDCard_Frame* frame = cardFrame();
    frame->SetRegistrationTargetWithSchool(PageAthleteType, unit, sport, DM->Login.schoolid);
    frame->SetReaderWorkMode(3);
    frame->SetAuxMode(0);
    frame->StartReading(true);
    ShowCardSyncItems();
}

void TFrmAthlete::myIDCardFrameDblClick(QObject* /*Sender*/) {}

void TFrmAthlete::myIDCardFrameImage2MouseMove(QObject* /*Sender*/, const QPointF& at)
{
    AthleteListMouseX = static_cast<int>(at.x());
    AthleteListMouseY = static_cast<int>(at.y());
}

void TFrmAthlete::myIDCardFrameImage2DblClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    const int flag = login.userflag, power = login.userpower;
    if (CurrentAthlete.haveidcard < 1 || (PageEditMode == 4 && power < 9))
        return;
    const int status = CurrentAthlete.statusint;
    const int enroll = CurrentAthlete.enrolltype;
    const bool unlink = (flag == 22 && power >= 9)
                        || (flag == 30 && power >= 9 && (status == 0 || status == 1)
                            && (enroll == 0 || enroll == 4 || enroll == 5))
                        || ((flag == 20 || flag == 34 || flag == 24) && (power == 2 || power == 6 || power >= 9)
                            && status <= 2 && enroll == 0);
    if (unlink)
        mDeleteIDCard->setVisible(true);
    else if ((flag == 20 || flag == 34) && power >= 9)
        mDeleteIDCard->setVisible(false);
    else
        return;
    pmIDCardFunc->popup(cardFrame()->Image2->mapToGlobal(QPoint(AthleteListMouseX, AthleteListMouseY)));
}

void TFrmAthlete::mDeleteIDCardClick(QObject* /*Sender*/)
{
    if (DM->ConfirmDialog(QStringLiteral("继续操作将解除该运动员已关联的二代身份证！\r\r身份证解除关联以后不可恢复，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    LoginRecord& login = DM->Login;
    login.functionpass = DM->ReadFunctionPass(login.orgid, login.staffid);
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "idcarddelete");
    if (!DM->CallOrg(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    cardFrame()->ClearCardFields();
}

namespace {

void syncFromCard(TFrmAthlete* page, const char* functype, const QString& value, const char* remark)
{
    if (page->CurrentAthlete.athleteid.isEmpty())
        return;
    if (page->SaveButtonPending()) {
        DialogService::ShowMessage(QStringLiteral("已修改了其他信息，请先保存！"));
        return;
    }
    page->ChangedFlag = false;
    DM->RefreshFunctionPass();
    const QString athleteId = page->CurrentAthlete.athleteid;
    JsonValue request = syncRequest(athleteId, functype, value, remark);
    if (!DM->CallOrg(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &request))
        DialogService::ShowMessage(DM->CallErrorText());
    page->ShowAthlete(athleteId);
}

}  // namespace

void TFrmAthlete::mSyncIDCardNameClick(QObject* /*Sender*/)
{
    syncFromCard(this, "41", cardFrame()->GetCardName(), "根据身份证姓名修改");
}

void TFrmAthlete::mSyncIDCardGenderClick(QObject* /*Sender*/)
{
    syncFromCard(this, "42", cardFrame()->GetCardGender(), "根据身份证性别修改");
}

bool TFrmAthlete::SaveButtonPending() const
{
    if (auto* save = LayoutForm->findChild<QPushButton*>(QStringLiteral("btnSave_Athlete")))
        return ChangedFlag || (save->isVisible() && save->isEnabled());
    return ChangedFlag;
}

void TFrmAthlete::ShowCardSyncItems()
{
    const LoginRecord& login = DM->Login;
    const bool role = (login.userflag == 22 || login.userflag == 20) && login.userpower > 8;
    const bool card = CurrentAthlete.haveidcard > 0 && !cardFrame()->IsReading() && cardFrame()->HasCardData();
    mSyncIDCardName->setVisible(card && role && cardFrame()->GetCardName() != CurrentAthlete.name);
    mSyncIDCardGender->setVisible(card && role && cardFrame()->GetCardGender() != CurrentAthlete.gender);
}
