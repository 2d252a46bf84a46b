// The result publishing page: loading a game in either mode, the game and
// sport picks, the all-sports view and the two shortcuts to other pages.
#include "UForm_Result_IRS.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "FrmMainNew.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "VRS_Function.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

QString staffSportsWhere(const QString& org)
{
    return QStringLiteral("OrgID = %1 and StaffID = %2 and SportName<>'全部项目'")
        .arg(org, TInterfaceFunc::QuotedSql(DM->Login.staffid));
}

}  // namespace

void TFrmResult_IRS::SportPictureAction(int gameId)
{
    if (gameId == 0 || !DM || DM->Login.userflag != 22 || DM->Login.userpower <= 8)
        return;
    if (NewMainForm)
        NewMainForm->OpenGameRules(gameId);
}

bool TFrmResult_IRS::publishRow(const QString& fields, const QString& sql)
{
    return PublishClient->OpenOrgQuery(fields, sql) == 0 && !PublishClient->AtEnd();
}

bool TFrmResult_IRS::staffHasOwnSports()
{
    const QString sql = QStringLiteral("select Count(*) as Counts from Info_Staff_Sports where ")
                        + staffSportsWhere(TInterfaceFunc::QuotedSql(DM->GameOrgId));
    return publishRow(QStringLiteral("Counts"), sql) && PublishClient->ResultField(QStringLiteral("Counts"))->AsInteger() > 0;
}

void TFrmResult_IRS::fillSportList(bool ownSports)
{
    const QString org = TInterfaceFunc::QuotedSql(DM->GameOrgId);
    QString sql = QStringLiteral("select SportName, SportID, OrgID, GameID from Info_Game_Sports where OrgID = %1 and "
                                 "GameID = %2")
                      .arg(org, QString::number(CurGameID));
    if (ownSports)
        sql += QStringLiteral(" and SportEnroll in (select distinct SportName from Info_Staff_Sports where ")
               + staffSportsWhere(org) + QLatin1Char(')');
    else if (DM->Login.userflag == 27)
        sql += QStringLiteral(" and SportEnroll = ") + TInterfaceFunc::QuotedSql(DM->Login.sport);
    sql += QStringLiteral(" order by SportEnroll, SportID");
    DM->FillComboFromSqlWithIds(cmbGameSport, QStringLiteral("SportName"), sql, false, QStringLiteral("SportID"),
                                &SportIDs);
    cmbGameSport->setCurrentIndex(-1);
}

void TFrmResult_IRS::LoadPublishGame()
{
    lbFormTitle->setText(OwnTitle());
    const QString org = TInterfaceFunc::QuotedSql(DM->GameOrgId);
    bool schoolScore = false, countyScore = false;
    if (publishRow(QStringLiteral("NeedSchoolScore;NeedCountyScore;GameName"),
                   QStringLiteral("select NeedSchoolScore, NeedCountyScore, GameName, OrgID, GameID from Info_Games "
                                  "where OrgID = %1 and GameID = %2")
                       .arg(org, QString::number(CurGameID)))) {
        schoolScore = PublishClient->ResultField(QStringLiteral("NeedSchoolScore"))->AsBoolean();
        countyScore = PublishClient->ResultField(QStringLiteral("NeedCountyScore"))->AsBoolean();
        if (CurGameName.isEmpty())
            CurGameName = PublishClient->ResultField(QStringLiteral("GameName"))->AsString().trimmed();
    }
    chkAutoSchoolScore->setVisible(DM->Login.userpower >= 99 && schoolScore);
    mSchoolScore->setVisible(schoolScore);
    for (QAction* item : {mSumScoreCounty, mPrnScoreCounty, mPrnGeneralScoreCounty, mBreakCounty})
        item->setVisible(countyScore);

    HasAwardEvents = publishRow(QStringLiteral("Counts"),
                                QStringLiteral("select Count(*) as Counts from Info_Game_Award_Event where OrgID = %1 "
                                               "and GameID = %2")
                                    .arg(org, QString::number(CurGameID)))
                     && PublishClient->ResultField(QStringLiteral("Counts"))->AsInteger() > 0;
    const bool ownSports = DM->Login.userpower <= 8 && staffHasOwnSports();
    fillSportList(ownSports);

    resetManageControls();
    if (cmbGameSport->count() == 1) {
        cmbGameSport->setCurrentIndex(0);
        cmbGameSportClosePopup();
    }
    resetImportPanel();
}

void TFrmResult_IRS::LoadQueryGame()
{
    TabControl1->setCurrentWidget(tabResultDoc);
    const QString org = TInterfaceFunc::QuotedSql(DM->GameOrgId);
    const JsonValue* game =
        DM->QuerySql(QStringLiteral("OrgID;GameID;NeedSchoolScore;NeedCountyScore;GameName"),
                     QStringLiteral("select OrgID, GameID, NeedSchoolScore, NeedCountyScore, GameName from "
                                    "Info_Games where OrgID = %1 and GameID = %2")
                         .arg(org, QString::number(CurGameID)));
    const QString county = TDM::ArrayText(game, 0, QStringLiteral("NeedCountyScore")).trimmed();
    const bool countyScore = !county.isEmpty() && county != QLatin1String("0")
                             && county.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0;
    lbFormTitle->setText(OwnTitle());
    mTeamScoreSport->setVisible(false);
    mSchoolScore->setVisible(false);
    for (QAction* item : {mBreakCounty, mPrnScoreCounty, mPrnGeneralScoreCounty})
        item->setVisible(countyScore);
    mSumScoreCounty->setVisible(false);

    bool ownSports = false;
    if (DM->Login.userpower <= 6) {
        const JsonValue* count = DM->QuerySql(QStringLiteral("Counts"),
                                              QStringLiteral("select Count(*) as Counts from Info_Staff_Sports where ")
                                                  + staffSportsWhere(org));
        ownSports = TDM::ArrayInt(count, 0, QStringLiteral("Counts")) > 0;
    }
    const JsonValue* arranged =
        DM->QuerySql(QStringLiteral("Counts"),
                     QStringLiteral("select Count(distinct SportID) as Counts from IRS_Arrange_Event where OrgID = %1 "
                                    "and GameID = %2")
                         .arg(org, QString::number(CurGameID)));
    if (TDM::ArrayInt(arranged, 0, QStringLiteral("Counts")) <= 5) {
        DM->FillScheduleTree(treeDocCatalog, DM->GameOrgId, CurGameID, QString(), ScheduleLevel);
    } else {
        fillSportList(ownSports);
        treeDocCatalog->clear();
    }

    resetQueryView();
}

void TFrmResult_IRS::cmbEntryGameClosePopup()
{
    const int index = cmbEntryGame->currentIndex();
    if (index < 0 || index >= GameIDs.size() || !DM)
        return;
    CurGameID = GameIDs.at(index).toInt();
    CurGameName = cmbEntryGame->itemText(index);
    DM->GameOrgId = GameOrgIDs.at(index);
    if (!PageOpened)
        return;
    ResetGameView(CurGameID, CurGameName);
    if (PageMode == 4)
        LoadQueryGame();
    else
        LoadPublishGame();
    if (NewMainForm)
        NewMainForm->ShowGameQrCode(GameWebAddresses.value(index), QStringLiteral("微信扫码查询"),
                                    CurGameName + QStringLiteral("-手机信息查询-二维码"));
}

void TFrmResult_IRS::cmbEntryGameDblClick()
{
    cmbEntryGame->setCurrentIndex(-1);
}

void TFrmResult_IRS::loadScheduleChoices(const QString& orgId, const QString& gameId, const QString& sportId)
{
    ListsSportID = sportId;
    QString game;
    if (!TDM::SqlIntegerText(gameId, game))
        game = QStringLiteral("0");
    const QString where = QStringLiteral(" where OrgID = %1 and GameID = %2 and SportID = %3")
                              .arg(TInterfaceFunc::QuotedSql(orgId), game, TInterfaceFunc::QuotedSql(sportId));
    DM->FillComboEditFromSql(edtScheduleGroup, QStringLiteral("GroupName"),
                             QStringLiteral("select distinct GroupName from Info_Game_Sport_Groups") + where
                                 + QStringLiteral(" order by GroupName"),
                             false);
    DM->FillComboEditFromSql(edtScheduleEvent, QStringLiteral("EventName"),
                             QStringLiteral("select distinct EventName from Info_Game_Sport_Events") + where
                                 + QStringLiteral(" order by EventName"),
                             false);
}

void TFrmResult_IRS::cmbGameSportClosePopup()
{
    const int index = cmbGameSport->currentIndex();
    if (index < 0 || index >= SportIDs.size() || !DM) {
        CurSportName.clear();
        CurSportID.clear();
        return;
    }
    CurSportName = cmbGameSport->itemText(index);
    CurSportID = SportIDs.at(index);
    // The page now stands where a click on the sport's catalogue node leaves
    // it, so a later report, derivation or export never uses an older item's ids.
    ItemOrgID = DM->GameOrgId;
    ItemGameID = QString::number(CurGameID);
    ItemSportID = CurSportID;
    ItemSportName = CurSportName;
    ItemScheduleID.clear();
    ItemEventID.clear();
    ItemGameDate.clear();
    ItemEventTitle.clear();
    CurScheduleNo = -1;
    forgetDocument();
    ListSchdules->clear();
    ListResults->clear();

    const QString gameText = QString::number(CurGameID);
    DM->LoadSportLogo(DM->GameOrgId, gameText, CurSportID, ImageSport);
    PublishClient->BindOrgGameSportById(DM->GameOrgId, gameText, CurSportID);
    DM->FillScheduleTree(treeDocCatalog, DM->GameOrgId, CurGameID, CurSportID, ScheduleLevel);
    plResultDoc_ArrangeInfo->setEnabled(false);
    btnAddSchedule->setEnabled(true);
    btnSaveSchedule->setEnabled(false);
    DetailScheduleID = QStringLiteral("XX");
    loadScheduleChoices(DM->GameOrgId, gameText, CurSportID);
    dtResultDoc->setEnabled(true);
    lbGameName->setText(CurGameName + QStringLiteral("【") + CurSportName + QStringLiteral("】"));
}

void TFrmResult_IRS::Layout8DblClick()
{
    if (PageMode != 4 || !DM)
        return;
    DM->FillScheduleTree(treeDocCatalog, DM->GameOrgId, CurGameID, QString(), ScheduleLevel);
    resetQueryView();
}

void TFrmResult_IRS::cmbGameSportDblClick()
{
    if (PageMode != 4)
        return;
    cmbGameSport->setCurrentIndex(-1);
    Layout8DblClick();
}

void TFrmResult_IRS::ImageSportDblClick()
{
    SportPictureAction(CurGameID);
}

void TFrmResult_IRS::mResultEntryListClick()
{
    if (PageMode == 4 || CurGameID <= 0)
        return;
    if (NewMainForm)
        NewMainForm->OpenGameEntryPage(CurGameID, CurGameName);
}
