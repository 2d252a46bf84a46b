// The entry page's game list, game information and sports list.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "ComboEdit.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "FrmMainNew.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

// The keys of a sports-list row that the sport's entry screens read.
constexpr const char* kSportEntryParameters[] = {
    "gameid",        "sportid",        "gameclassid",   "sportname",     "sportenroll",  "enablenonquota",
    "nonquotatitle", "enablespecial",  "specialtitle",  "enableprepare", "teams",        "needschoolgrade",
    "needschool",    "needshirtno",    "needboatno",    "needweight",    "needgoalkeeper", "needgeneralno",
    "needrank",      "needbibid",      "needresult",    "needposition",  "needleftright", "needhitno",
    "needhandletype", "feeflag",       "inentrytime",   "enablenationalrank",
};

// Object names of the actions that LoadGameList hides for data set 9 and shows for the others.
// They are looked up with findChild, so a renamed action is skipped without any message and keeps
// its visibility.
const QStringList& dataSetNineMenuItems()
{
    static const QStringList items = {
        "mStaffEntryGo",          "mGameStaff",           "mDelegationEntryGo",     "mGameDelegationStaff",
        "mSheet_EntryAthleteList", "mSheet_EntryList_Event", "mSheet_EntryList_Event1", "mSheet_EntryList_Event2",
        "mSheet_EntryList_Delegation", "mSportTotal",     "mGameTotal",             "mEntryTotalSimple",
        "mGameTotalEnd",          "mGameTotalSimple",     "mGameTotalStaff",
    };
    return items;
}

}  // namespace

// Fills the combo box and three parallel lists in step, so one index finds the name, id, enrolment
// type and level of the same game. True means exactly one game, already selected, which the caller
// then takes over through cmbEntryGameClosePopup. A failed call gives an empty box and false,
// without a message.
bool TFrmEntry::fillGameList()
{
    const LoginRecord& login = DM->Login;
    cmbEntryGame->clear();
    GameIdList.clear();
    GameEnrollTypeList.clear();
    GameLevelList.clear();
    // The first match wins, so the order matters. JudgeMode 0 sends "4" whatever the entry mode or
    // data set, and role 34 gets its "5" only after both judge modes, entry mode 0 and data set 1
    // are ruled out.
    const char* listMode = JudgeMode == 0             ? "4"
                           : JudgeMode == 1           ? "5"
                           : EntryMode == 0           ? "9"
                           : EntryDataSet == 1        ? "10"
                           : login.userflag == 34     ? "5"
                                                      : "1";
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functype", "0");
    request.add("functitle", "entrygamelist");
    request.add("listmode", listMode);
    request.add("functionpass", login.functionpass);
    request.add("querymode", EntryMode == 0 ? "1" : "0");
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Get_GameList"), QString(), &request);
    for (int i = 0; reply && i < DM->RowCount(reply); ++i) {
        cmbEntryGame->addItem(DM->ValueText(reply, i, QStringLiteral("gamename")));
        GameIdList << DM->ValueText(reply, i, QStringLiteral("gameid"));
        GameEnrollTypeList << DM->ValueText(reply, i, QStringLiteral("enrollathletetype"));
        GameLevelList << DM->ValueText(reply, i, QStringLiteral("gamelevel"));
    }
    // With one game it is index 0; with none or with three it is -1, and the user has to choose.
    cmbEntryGame->setCurrentIndex(cmbEntryGame->count() == 1 ? 0 : -1);
    return cmbEntryGame->count() == 1;
}

// Prepares the page for its EntryMode, where 2 and 3 are judge work and the others athlete or
// staff entry. With a game already set, the chooser stays hidden and no game list is requested;
// otherwise a single game is taken over at once.
void TFrmEntry::LoadGameList()
{
    const LoginRecord& login = DM->Login;
    const bool judge = EntryMode == 2 || EntryMode == 3;
    plDownloadPhotos->hide();
    if (!judge) {
        cmbSchoolGrade->clear();
        const JsonValue* grades = DM->PlatformPortalList(QStringLiteral("gradelist"));
        for (int i = 0; grades && i < DM->RowCount(grades); ++i)
            cmbSchoolGrade->addItem(DM->ValueText(grades, i, QStringLiteral("enrollgrade")));
        // A QComboBox makes the first item added to it current; -1 takes that back, so no grade
        // counts as chosen.
        cmbSchoolGrade->setCurrentIndex(-1);
        cmbStaffEntryType->clear();
        // StaffTypeIdList runs parallel to the combo box, so the two are emptied and filled
        // together.
        StaffTypeIdList.clear();
        const JsonValue* types = DM->PlatformPortalList(QStringLiteral("entrystafftypes"));
        for (int i = 0; types && i < DM->RowCount(types); ++i) {
            StaffTypeIdList << DM->ValueText(types, i, QStringLiteral("id"));
            cmbStaffEntryType->addItem(DM->ValueText(types, i, QStringLiteral("stafftype")));
        }
        cmbStaffEntryType->setCurrentIndex(-1);
    }
    // The casts give the braced list a single element type, QWidget*; without them the loop could
    // not deduce one from the different widget classes.
    for (QWidget* w : {plEntryPhoto, static_cast<QWidget*>(btnQuerySchoolCard), static_cast<QWidget*>(btnUploadSchoolCard),
                       static_cast<QWidget*>(btnUploadPhoto), static_cast<QWidget*>(btnQueryPhoto),
                       static_cast<QWidget*>(btnZoomSchoolCard), static_cast<QWidget*>(imgShowSchoolCard)})
        w->hide();
    lbSportCounts->clear();
    { TItemListView::Fill fill(ListSports); }
    // Must come before the chooser below: a single game loads straight away, and clearing after
    // that would wipe the state it has just set.
    clearGameScreen();

    if (CurGameId > 0 || judge || EntryMode == 4) {
        plQueryGame->hide();
    } else {
        plQueryGame->show();
        if (fillGameList())
            cmbEntryGameClosePopup();
    }
    // After the chooser took a single game, whose name heads the title.
    if (EntryMode == 2 || EntryMode == 3) {
        lbFormTitle->setText(CurGameName + (EntryMode == 2 ? QStringLiteral("--裁判员推荐") : QStringLiteral("--裁判员指派")));
        TitleMenu.clear();
    } else {
        lbFormTitle->setText(CurGameName + (EntryDataSet == 1 ? QStringLiteral("--【参赛报名测试】") : QStringLiteral("--参赛报名")));
        TitleMenu = QStringLiteral("pmReport_Game");
    }


    clearBigImage();
    btnBlackList->hide();
    if (judge) {
        plEntryLeft->setFixedWidth(400);
        plJudgeList->setFixedWidth(300);
        Tab_Entry->setCurrentWidget(tabJudgeEntry);
        { TItemListView::Fill fill(ListJudges); }
        // The athlete list's filters have nothing to filter in judge work.
        edtEntryDelegations->hide();
        cmbEntryGroups->hide();
        SportsMenu = QStringLiteral("pmSport_Judge");
    } else {
        plEntryLeft->setFixedWidth(280);
        { TItemListView::Fill fill(ListAthletes); }
        { TItemListView::Fill fill(ListEntry); }
        Tab_Entry->setCurrentWidget(EntryMode == 5 || EntryMode == 6 ? tabStaffEntry : tabAthleteEntry);
        // Role 22 needs power 6 or more, while data set 9 shows the filter to everybody: with
        // power 5 it appears in data set 9 only.
        edtEntryDelegations->setVisible((login.userflag == 22 && login.userpower >= 6) || EntryDataSet == 9);
        // The staff switches and the sport's prints are not for the publishing tables.
        for (const QString& name : dataSetNineMenuItems())
            if (QAction* item = findChild<QAction*>(name))
                item->setVisible(EntryDataSet != 9);
        if (EntryDataSet == 9) {
            cmbEntryGroups->hide();
        } else {
            const int role = login.userflag;
            cmbEntryGroups->setVisible(role == 20 || role == 34 || role == 24);
            btnBlackList->setVisible(role == 22);
        }
        // A UserClass outside this list gets an empty menu name; for those inside, data set 9
        // swaps the sport menu for the game reports.
        static const QList<int> reportClasses = {22, 20, 34, 27, 23, 24, 30};
        SportsMenu = !reportClasses.contains(UserClass) ? QString()
                     : EntryDataSet == 9                ? QStringLiteral("pmReport_Game")
                                                        : QStringLiteral("pmSport");
    }
    for (QWidget* w : {Layout_Result, Layout_Entry, Layout_EntryDelete, Layout_Delegation, Layout_AthleteInfo,
                       Layout_PairingList, static_cast<QWidget*>(lbFuncRemark)})
        w->hide();
}

// Makes the selected game the page's game. It also serves LoadGameList and lbSelectGameDblClick
// when there is just one. An index outside GameIdList, such as -1 for no choice, leaves the
// current game alone.
void TFrmEntry::cmbEntryGameClosePopup()
{
    const int index = cmbEntryGame->currentIndex();
    if (index < 0 || index >= GameIdList.size())
        return;
    GameNeedRefreshPhoto = 0;
    // An id that does not parse falls back to 0, which LoadGameInfo treats as no game.
    CurGameId = EntryNumber(GameIdList.at(index), 0);
    CurGameName = cmbEntryGame->itemText(index);
    clearGameScreen();
    // Mode 6 enters the delegation's own staff, who belong to no sport, so a fixed "XXXX" takes
    // the place of the sport id and LoadGameInfo is skipped. The values are set after
    // clearGameScreen, which would empty them.
    if (EntryMode == 6) {
        cmbStaffEntryType->setCurrentIndex(-1);
        CurSportId = QStringLiteral("XXXX");
        CurSportName = QStringLiteral("团部人员");
        CurSportEnroll = CurSportName;
        lbFormTitle->setText(CurGameName + QStringLiteral("--团部人员参赛报名"));
        LoadStaffList(CurGameId, CurSportId);
        return;
    }
    // The new game heads the page; the last game's sport title goes.
    lbFormTitle->setText(CurGameName + (EntryDataSet == 1 ? QStringLiteral("--【参赛报名测试】") : QStringLiteral("--参赛报名")));
    LoadGameInfo();
}

// What belongs to one game, its sport, athlete or staff member leaves the
// screen with it: a game pick, a mode switch or a new user starts afresh.
void TFrmEntry::clearGameScreen()
{
    // CurGameId and CurGameName are deliberately not touched from here on, as
    // cmbEntryGameClosePopup sets them just before the call. State and widgets are cleared
    // together, so no handler finds an id whose row has gone from the screen.
    ImageSport->clear();
    CurSportId.clear();
    CurSportName.clear();
    CurSportEnroll.clear();
    SportParameters.clear();
    CurAthleteId.clear();
    CurAthleteName.clear();
    AthleteDelegationId.clear();
    AthleteGroupId.clear();
    EnteredEventCount = 0;
    EventListMode = 0;
    CurEventId.clear();
    CurEventTitle.clear();
    EventGroupId.clear();
    // No entry is -1 here, while the text ids use an empty string.
    CurEntryId = -1;
    TreeGroupId.clear();
    TreeEventId.clear();
    CurStaffId.clear();
    cmbEntryGroups->clear();
    lbAthleteCounts->clear();
    lbEntryCounts->clear();
    lbFeeStatus->clear();
    { TItemListView::Fill fill(ListAthletes); }
    { TItemListView::Fill fill(ListEntry); }
    treeEntryAthletes->clear();
    Layout_AthleteInfo_Result->hide();
    edtMsg->clear();
    EntryMessageNames.clear();
    plEntry_Msg->hide();
    { TItemListView::Fill fill(ListStaffs); }
    { TItemListView::Fill fill(ListJudges); }
    lbStaffCounts->clear();
    lbJudgeCounts->clear();
    // The edits are found by type below both panels, so a line edit added to either one later is
    // emptied as well.
    for (QWidget* panel : {plStaff_Entry_Info, plJudgeEntryInfo})
        for (QLineEdit* edit : panel->findChildren<QLineEdit*>())
            edit->clear();
    imgPhoto->clear();
    btnDeleteStaffEntry->hide();
    btnDeleteJudgeEntry->hide();
}

// Drops the choice in the box only; CurGameId and the loaded page are not changed here.
void TFrmEntry::cmbEntryGameDblClick()
{
    cmbEntryGame->setCurrentIndex(-1);
}

// With the chooser hidden, the game lists are only emptied; with it open, they are loaded again
// and a single game is taken over. isHidden looks at the widget's own flag, so a chooser on a page
// that is not on screen still counts as open.
void TFrmEntry::lbSelectGameDblClick()
{
    if (plQueryGame->isHidden()) {
        cmbEntryGame->clear();
        GameIdList.clear();
        GameEnrollTypeList.clear();
        GameLevelList.clear();
        return;
    }
    // The reload asks as the first load does, in the page's mode, data set and role.
    if (fillGameList())
        cmbEntryGameClosePopup();
}

// Qt has separate codes for the main Return key and the keypad's Enter, so both are tested. Other
// keys do not start a query.
void TFrmEntry::edtEntryDelegationsKeyUp(int Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        LoadAthleteList(CurGameId, CurSportId);
}

// Opens the rules of the game for its managers: power 9 or more, with role 22 for class 0 and role
// 20 for class 1. Role 22 with power 9 therefore gets nothing in a class 1 game.
void TFrmEntry::ImageSportDblClick()
{
    const LoginRecord& login = DM->Login;
    if (CurGameId == 0)
        return;
    const bool manager = (CurGameClass == 0 && login.userflag == 22 && login.userpower >= 9) ||
                         (CurGameClass == 1 && login.userflag == 20 && login.userpower >= 9);
    if (manager && NewMainForm)
        NewMainForm->OpenGameRules(CurGameId);
}

// Routes mouse events of the widgets that have this page installed as their filter. The handlers
// do not consume the event: it goes on to the base class, so the widget still reacts in its own
// way.
bool TFrmEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Item views receive their mouse events on the viewport, not on the list itself, hence the
    // comparison with viewport().
    if (event->type() == QEvent::MouseMove) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == ListEntry->viewport())
            ListEntryMouseMove(point);
        else if (watched == ListPairing->viewport())
            ListPairingMouseMove(point);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lbSelectGame)
            lbSelectGameDblClick();
        else if (watched == ImageSport)
            ImageSportDblClick();
        else if (watched == TopToolBar)
            TopToolBarDblClick();
        else if (watched == imgShowSchoolCard)
            imgShowSchoolCardDblClick();
    } else if (watched == imgShowSchoolCard && event->type() == QEvent::MouseButtonPress) {
        // Qt delivers the first press of a double click as an ordinary press, so this handler has
        // already run when the double click arrives.
        imgShowSchoolCardMouseDown();
    } else if (watched == ImageSport && event->type() == QEvent::Enter) {
        ImageSport->setCursor(Qt::PointingHandCursor);
    } else if (watched == ImageSport && event->type() == QEvent::Leave) {
        ImageSport->unsetCursor();
    }
    return QWidget::eventFilter(watched, event);
}

// Reads the game's parameters, sets up what depends on them, then loads the sports. Judge modes
// skip the first part and go on even without a game, which ends the load for the other modes.
void TFrmEntry::LoadGameInfo()
{
    const LoginRecord& login = DM->Login;
    const bool judge = EntryMode == 2 || EntryMode == 3;
    lbFeeStatus->clear();
    CurEntrySourceType = 0;
    if (CurGameId == 0 && !judge)
        return;
    DM->ParseMessage(QStringLiteral("赛事#G-") + QString::number(CurGameId));
    DM->RefreshFunctionPass();
    // Reset before the branch, since judge modes request no game information and would otherwise
    // keep the last game's class.
    CurGameClass = 0;
    QString gameName = CurGameName;
    if (judge) {
        CurGameType = 0;
        GameEnrollYear.clear();
        TraditionalSchool = false;
    } else {
        GameNeedRefreshPhoto = 0;
        JsonValue request = EntryPageRequest(nullptr, "gameinfo");
        request.add("gameid", QString::number(CurGameId));
        const JsonValue* reply = DM->CallOrgBusy(QStringLiteral("Interface_Game_Para_Function"), QString(), &request, false);
        QString link;
        if (reply && DM->RowCount(reply) > 0) {
            auto text = [&](const char* key) { return DM->ValueText(reply, 0, QString::fromLatin1(key)); };
            GameNeedRefreshPhoto = EntryNumber(text("NeedRefreshPhoto"), 0);
            CurGameType = EntryNumber(text("GameType"), 0);
            CurEntrySourceType = EntryNumber(text("EntrySourceType"), 0);
            GameEnrollYear = text("EnrollYear");
            // The name from the reply is used only for the traditional school test below; the
            // titles go on using CurGameName.
            if (!text("GameName").isEmpty())
                gameName = text("GameName");
            CurGameClass = EntryNumber(text("GameClass"), 0);
            link = text("Entry_Web_Address");
            // The game's own unit is named by text, as the user's unit is.
            if (CurGameClass == 1 && login.unit.trimmed() != text("GameUnit").trimmed()) {
                // A class 1 game is open only to users of its own unit. Apart from blanks at the
                // ends the two names must be identical, and a mismatch ends the load before the
                // sports are requested.
                DialogService::ShowMessage(QStringLiteral("用户没有该赛事报名权限！"));
                return;
            }
        } else {
            // A failed or empty reply shows no message here: the game falls back to these defaults
            // and the sports are still requested.
            CurGameType = 0;
            GameEnrollYear.clear();
            CurEntrySourceType = 0;
            CurGameClass = 0;
        }
        // A link is built only when the game brings none of its own. For organisation 12 and game
        // 7 it ends in "&orgid=12&gameid=7".
        if (link.isEmpty())
            link = QStringLiteral("https://") + DeploySettings::Value(QStringLiteral("Entry"), QStringLiteral("WebHost")) +
                   QStringLiteral("/VerifyServlet/MappingServlet.do?listmode=1") + QStringLiteral("&orgid=") +
                   login.orgid + QStringLiteral("&gameid=") + QString::number(CurGameId);
        // The three texts are kept in members as well as shown, so they are set even when there is
        // no main window.
        GameQrText = link;
        GameQrCaption = QStringLiteral("微信扫码报名");
        GameQrHint = CurGameName + QStringLiteral("-微信报名-二维码");
        if (NewMainForm)
            NewMainForm->ShowGameQrCode(GameQrText, GameQrCaption, GameQrHint);

        const int role = login.userflag;
        // In a class 1 game role 20 takes over the delegation filter that role 22 has elsewhere,
        // and loses the group box. With power 6, role 20 sees the filter in class 1 and the group
        // box in the others.
        if (CurGameClass == 1) {
            edtEntryDelegations->setVisible((role == 20 && login.userpower >= 6) || EntryDataSet == 9);
            cmbEntryGroups->setVisible(role == 34 || role == 24);
        } else {
            edtEntryDelegations->setVisible((role == 22 && login.userpower >= 6) || EntryDataSet == 9);
            cmbEntryGroups->setVisible(role == 20 || role == 34 || role == 24);
        }
        // Type 30 is enough by itself. For other types the name must contain both words: one with
        // 传统 but without 校 does not count.
        TraditionalSchool = CurGameType == 30 || (gameName.contains(QStringLiteral("传统")) && gameName.contains(QStringLiteral("校")));
    }
    // Type 48 wants proof of junior middle school graduation instead of the yearly enrolment
    // proof. Both branches set the captions, because the buttons would otherwise keep the wording
    // of the previous game.
    if (CurGameType == 48) {
        btnUploadSchoolCard->setText(QStringLiteral("上传初中毕业证明"));
        btnQuerySchoolCard->setText(QStringLiteral("查看初中毕业证明"));
    } else {
        btnUploadSchoolCard->setText(QStringLiteral("上传年度学籍证明"));
        btnQuerySchoolCard->setText(QStringLiteral("查看年度学籍证明"));
    }

    JsonValue request = EntryPageRequest("0", "sportlist");
    request.add("stafftype", QString::number(login.userflag));
    request.add("gameid", QString::number(CurGameId));
    // The || chain binds tighter than ?:, so "1" goes out for entry mode 0 and for data sets 8 and
    // 9.
    request.add("queryflag", EntryMode == 0 || EntryDataSet == 8 || EntryDataSet == 9 ? "1" : "0");
    // The judge modes come before the data set: mode 2 sends "10" even with data set 1. In the
    // other modes data set 1 sends "6", and the rest send their own number, 8 as "8".
    request.add("testmode", EntryMode == 2        ? QStringLiteral("10")
                            : EntryMode == 3      ? QStringLiteral("11")
                            : EntryDataSet == 1   ? QStringLiteral("6")
                                                  : QString::number(EntryDataSet));
    request.add("logflag", "1");
    const JsonValue* reply = CallEntryFunction(request);
    {
        TItemListView::Fill fill(ListSports);
        // A failed call counts as zero rows; its message waits until the fill is over.
        const int rows = reply ? DM->RowCount(reply) : 0;
        for (int i = 0; i < rows; ++i) {
            auto text = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            JsonValue data = JsonValue::object();
            // Each item carries its own copy of these values for use after the reply is gone. A
            // parameter that a sport screen needs from the item must therefore be listed in
            // kSportEntryParameters.
            for (const char* key : kSportEntryParameters)
                data.add(key, text(key));
            // A sport without entry dates shows no entry period rather than a bare "~~".
            const QString start = text("entrystartdate");
            const QString end = text("entryenddate");
            // One date is enough to show the period; with only a start date the text ends in "~~".
            const QString period = start.isEmpty() && end.isEmpty()
                                       ? QString()
                                       : QStringLiteral("报名期：") + start + QStringLiteral("~~") + end;
            QListWidgetItem* item = ListSports->AddItem(text("sportname"), period, std::move(data));
            const QString logo = text("sportlogo");
            // Both an empty text and "0" mean that the sport has no logo.
            if (!logo.isEmpty() && logo != QLatin1String("0")) {
                // The label never appears on screen: ShowBase64Image draws into a label, and the
                // pixmap is then taken from it. A picture that cannot be decoded leaves a null
                // pixmap and the item without an icon.
                QLabel picture;
                TDM::ShowBase64Image(logo, &picture);
                const QPixmap pixmap = picture.pixmap();
                if (!pixmap.isNull())
                    item->setIcon(QIcon(pixmap));
            }
        }
    }
    if (reply) {
        lbSportCounts->setText(QStringLiteral("共有：") + QString::number(DM->RowCount(reply)) + QStringLiteral(" 项"));
    } else {
        DialogService::ShowMessage(DM->CallErrorText());
        lbSportCounts->clear();
    }
    // Done after success and failure alike, so the big picture and school card from before the
    // load do not stay on screen.
    clearBigImage();
    imgShowSchoolCard->clear();
}
