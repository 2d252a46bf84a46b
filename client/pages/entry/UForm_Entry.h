#pragma once
// TFrmEntry: the competition-entry page, created once at start-up and living
// until the program ends. One page serves entry queries, athlete entry, judge
// recommendation and assignment, and team and delegation staff entry, chosen
// by the entry mode; its context persists between openings.

#include <QImage>
#include <QMap>
#include <QSize>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class TComboEdit;
class TItemListView;
class TfrrmImage;
class TfrmStringGrid;
class TFileDropArea;
class TDM;

class TFrmEntry : public QWidget {
    Q_OBJECT

public:
    explicit TFrmEntry(QWidget* parent = nullptr);
    ~TFrmEntry() override;

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // ---- controls -------------------------------------------------------------
    QTabWidget* Tab_Entry = nullptr;
    QWidget* tabAthleteEntry = nullptr;
    QWidget* tabJudgeEntry = nullptr;
    QWidget* tabStaffEntry = nullptr;
    QWidget* plEntryLeft = nullptr;
    QWidget* plJudgeList = nullptr;
    QWidget* plEntryGame = nullptr;
    QWidget* plQueryGame = nullptr;
    QWidget* sbEntryEvents = nullptr;
    QScrollArea* sbEntryInfo = nullptr;
    QLabel* lbSelectGame = nullptr;
    QLabel* ImageSport = nullptr;
    TComboEdit* cmbEntryGame = nullptr;
    TItemListView* ListSports = nullptr;
    QLabel* lbSportCounts = nullptr;
    TItemListView* ListAthletes = nullptr;
    QLabel* lbAthleteCounts = nullptr;
    TItemListView* ListEntry = nullptr;
    QLabel* lbEntryCounts = nullptr;
    TItemListView* ListJudges = nullptr;
    QTreeWidget* treeEntryAthletes = nullptr;
    QLineEdit* edtEntryDelegations = nullptr;
    TComboEdit* cmbEntryGroups = nullptr;
    QComboBox* cmbSchoolGrade = nullptr;
    TComboEdit* cmbStaffEntryType = nullptr;
    QComboBox* cmbListType = nullptr;
    QComboBox* cmbHandleType = nullptr;
    QLabel* lbFeeStatus = nullptr;
    QLabel* lbFuncRemark = nullptr;
    QLabel* plMsg_StaffDelegation = nullptr;
    QLabel* plMsg_StaffType = nullptr;
    QPushButton* btnBlackList = nullptr;
    QPushButton* btnSaveEntry = nullptr;
    QPushButton* btnDeleteEntry = nullptr;
    QPushButton* btnUploadSchoolCard = nullptr;
    QPushButton* btnQuerySchoolCard = nullptr;
    QPushButton* btnZoomSchoolCard = nullptr;
    QPushButton* btnUploadPhoto = nullptr;
    QPushButton* btnQueryPhoto = nullptr;
    QLabel* imgShowSchoolCard = nullptr;
    QWidget* plEntryPhoto = nullptr;
    QWidget* plDownloadPhotos = nullptr;
    QWidget* plBigImage = nullptr;
    QLabel* ImageBig = nullptr;
    int ImageBigRotation = 0;
    QLineEdit* edtMsg = nullptr;
    QMenu* pmEntry = nullptr;
    QAction* mEntryNonquota = nullptr;
    QAction* mEntrySpecial = nullptr;
    QAction* mEntryNationalRank = nullptr;
    QAction* mEntryDelete = nullptr;
    QAction* mEntryNew = nullptr;
    QAction* mEntryPair = nullptr;
    QAction* mEntryTeam = nullptr;
    QAction* mEntryReserved = nullptr;
    QAction* mEntrySubstitute = nullptr;
    QWidget* plEntry = nullptr;
    QLabel* lbPairName = nullptr;
    QLineEdit* edtPairName = nullptr;
    QCheckBox* chkReserved = nullptr;
    QCheckBox* chkNonQuota = nullptr;
    QCheckBox* chkSpecial = nullptr;
    QCheckBox* chkSubstitute = nullptr;
    QCheckBox* chkTeam = nullptr;
    QCheckBox* chkNationalRank = nullptr;
    QCheckBox* chkUnited = nullptr;
    QWidget* plEntry_Msg = nullptr;
    TComboEdit* cmbJudgeEntryType = nullptr;
    QWidget* Layout_AthleteInfo_Result = nullptr;
    QWidget* Layout_Result = nullptr;
    QWidget* Layout_Entry = nullptr;
    QWidget* Layout_EntryDelete = nullptr;
    QWidget* Layout_Delegation = nullptr;
    QWidget* Layout_AthleteInfo = nullptr;
    QWidget* plAthleteInfo = nullptr;  // the athlete's game details
    QWidget* Layout_PairingList = nullptr;
    // The popup menus that the title and the sports list offer, by name ("" none).
    QString TitleMenu;
    QString SportsMenu;

    // ---- set-up and opening ---------------------------------------------------
    void SetEntryContext(int UserFlag, const QString& StaffId, int GameId, const QString& GameName, int Mode,
                         int DataSet);
    void SetJudgeEntryContext(int UserFlag, const QString& StaffId, int GameId, const QString& GameName, int Mode,
                              int DataSet, int Scope);
    void OpenEntryPage(int Mode = 0);

    // ---- games ----------------------------------------------------------------
    void LoadGameList();
    void LoadGameInfo();
    void cmbEntryGameClosePopup();
    void cmbEntryGameDblClick();
    void lbSelectGameDblClick();
    void edtEntryDelegationsKeyUp(int Key);
    void ImageSportDblClick();
    // The entry link shown as the game's QR code, the caption and the hint.
    QString GameQrText, GameQrCaption, GameQrHint;

    // ---- athlete, event and event-info lists ------------------------------------
    void LoadAthleteList(int GameId, const QString& SportId);
    void LoadEventList(int GameId, const QString& SportId, const QString& AthleteId);
    void LoadEventInfo(class QListWidgetItem* Item);

    // ---- athlete details in the game sport --------------------------------------
    QLineEdit* edtName = nullptr;
    QLineEdit* edtGender = nullptr;
    QLineEdit* edtDelegation = nullptr;
    QLineEdit* edtBirthYear = nullptr;
    QComboBox* cmbUnit2 = nullptr;
    QLineEdit* edtSchool = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLineEdit* edtWeight = nullptr;
    QLineEdit* edtShirtNo = nullptr;
    QLineEdit* edtBoatNo = nullptr;
    QLineEdit* edtPosition = nullptr;
    QLabel* lbPosition = nullptr;
    QCheckBox* chkGoalKeeper = nullptr;
    QComboBox* cmbLeftRight = nullptr;
    QComboBox* cmbDelegation = nullptr;
    void ListAthletesItemClick(class QListWidgetItem* Item);
    // The details panel rule: enabled by the mode, the role and the entered count.
    void ApplyAthleteInfoRule();
    // One detail of the athlete's game record, saved at once.
    bool SaveEntryInfo(const QString& InfoTitle, const QString& Info);
    QString AthleteGroupId;
    int SchoolCardPhotoType = -1;
    int AthletePhotoType = -1;

    // ---- entry commands -----------------------------------------------------------
    void mEntryNewClick();
    void mEntryNonquotaClick();
    void mEntrySpecialClick();
    void mEntrySubstituteClick();
    void mEntryTeamClick();
    void mEntryNationalRankClick();
    void mEntryDeleteClick();
    void btnDeleteEntryClick();
    void cmbDelegationChange();
    void ListEntryMouseMove(const QPoint& Point);
    void ListEntryDblClick();
    void ListEntryContextPopup(const QPoint& Point);
    // The double click's and the right click's one check before pmEntry opens.
    bool ListEntryMenuOffered() const;
    QListWidgetItem* ListEntryMenuItem();
    QPoint ListEntryMousePoint;

    // ---- entry panel and entry results ------------------------------------------
    QWidget* Panel11 = nullptr;
    QLabel* lbResultRemark = nullptr;
    QLabel* lbResult1 = nullptr;
    QLabel* lbResult2 = nullptr;
    QLabel* lbResult3 = nullptr;
    QLabel* lbResult4 = nullptr;
    QLabel* lbResult5 = nullptr;
    QLineEdit* edtResult1 = nullptr;
    QLineEdit* edtResult2 = nullptr;
    QLineEdit* edtResult3 = nullptr;
    QLineEdit* edtResult4 = nullptr;
    QLineEdit* edtResult5 = nullptr;
    void ListEntryItemClick(class QListWidgetItem* Item);
    void ResetEntryPanel();
    // The handlers of result field Field (1 to 5): the filter of the text
    // being committed, the save on commit and the save on Enter.
    void edtResultValidating(int Field, QString& Text);
    void edtResultValidate(int Field);
    void edtResultKeyUp(int Field, int Key);
    void LayoutFormResize();
    void sbEntryInfoResize();
    QString CurEventGameId;
    int CurEventType = 9;
    int CurEventResultType = 19;
    // Per result field; ten slots, the first five used.
    QString ResultFieldIds[10];
    QString ResultFieldEventIds[10];
    QString ResultFieldEntryIds[10];
    int ResultFieldTypes[10] = {};
    bool ResultEdited[10] = {};
    bool ResultLoading[10] = {};
    // The value the server holds for the field: what the fill showed or the
    // last save sent. Only a text that differs from it counts as an edit.
    QString ResultStoredText[10];

    // ---- saving and deleting ----------------------------------------------------
    void btnSaveEntryClick();
    void treeEntryAthletesDblClick();
    void cmbEntryGroupsChange();
    // The smart message's text from the collected names and the event title.
    void ComposeEntryMessage();
    void FormDestroy();

    // ---- pairing ------------------------------------------------------------------
    TItemListView* ListPairing = nullptr;
    QMenu* pmPairingDo = nullptr;
    QAction* mPairingEntry = nullptr;
    QAction* mPairingReserve = nullptr;
    QAction* mEntryCancel = nullptr;
    void mEntryPairClick();
    void mEntryReservedClick();
    void LoadPairingList(int GameId, const QString& SportId, const QString& DelegationId, const QString& AthleteId,
                         const QString& EventId);
    void ListPairingItemClick(class QListWidgetItem* Item);
    void mPairingEntryClick();
    void mPairingReserveClick();
    void mEntryCancelClick();
    void ListPairingMouseMove(const QPoint& Point);
    QPoint PairingMousePoint;
    int CurEventIndex = -1;
    int CurEntryNo = -1;

    // ---- sport choice -----------------------------------------------------------
    void ListSportsItemClick(class QListWidgetItem* Item);
    // The current sport's integer entry parameter (0 until a sport sets it).
    int SportParameter(const char* key) const;
    // The staff and judge lists of the sport; the judge list always belongs
    // to JudgeGameId.
    void LoadStaffList(int GameId, const QString& SportId);
    void LoadJudgeList(int GameId, const QString& SportId);


    // ---- team and delegation staff ------------------------------------------------
    QWidget* plStaffList = nullptr;
    TItemListView* ListStaffs = nullptr;
    QLabel* lbStaffCounts = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QWidget* plStaff_Entry_Info = nullptr;
    QLineEdit* edtName_Staff = nullptr;
    QLineEdit* edtGender_Staff = nullptr;
    QLineEdit* edtUnit_Staff = nullptr;
    QLineEdit* edtBirthday_staff = nullptr;
    QLineEdit* edtIDCard_Staff = nullptr;
    QLineEdit* edtDuty_Staff = nullptr;
    QLineEdit* edtTelephone_Staff = nullptr;
    QLineEdit* edtAddress_Staff = nullptr;
    QLineEdit* edtPostCode_Staff = nullptr;
    QPushButton* btnDeleteStaffEntry = nullptr;
    QWidget* plStaff_Delegation = nullptr;
    QComboBox* cmbDelegation_Staff = nullptr;
    QLabel* imgPhoto = nullptr;
    TFileDropArea* dtStaffphoto = nullptr;
    QAction* mStaffEntryGo = nullptr;
    QAction* mStaffEntryGo_1 = nullptr;
    QAction* mDelegationEntryGo = nullptr;
    QAction* mDelegationEntryGo_1 = nullptr;
    int CurStaffType = 0;
    QString StaffDelegationId;
    int StaffPhotoLoaded = 0;
    bool TypePickArmed = false;
    int LoadStaffPhoto(const QString& StaffId);
    void mStaffEntryGoClick();
    void mDelegationEntryGoClick();
    void ListStaffsItemClick(class QListWidgetItem* Item);
    void cmbDelegation_StaffClosePopup();
    void cmbStaffEntryTypeEnter();
    void cmbStaffEntryTypePopup();
    void cmbStaffEntryTypeClosePopup();
    void btnDeleteStaffEntryClick();
    bool dtStaffphotoDragOver(const QStringList& Files);
    void dtStaffphotoDragDrop(const QStringList& Files);
    void SpeedButton1Click();

    // ---- judges ---------------------------------------------------------------------
    QLabel* lbJudgeCounts = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QWidget* plJudgeEntryInfo = nullptr;
    QLineEdit* edtName_Judge = nullptr;
    QLineEdit* edtGender_Judge = nullptr;
    QLineEdit* edtUnit_Judge = nullptr;
    QLineEdit* edtBirthday_Judge = nullptr;
    QLineEdit* edtIDCard_Judge = nullptr;
    QLineEdit* edtDuty_Judge = nullptr;
    QLineEdit* edtTelephone_Judge = nullptr;
    QLineEdit* edtAddress_Judge = nullptr;
    QLineEdit* edtPostCode_Judge = nullptr;
    QPushButton* btnDeleteJudgeEntry = nullptr;
    void ListJudgesItemClick(class QListWidgetItem* Item);
    void cmbJudgeEntryTypePopup();
    void cmbJudgeEntryTypeClosePopup();
    void btnDeleteJudgeEntryClick();

    // ---- black and white lists ------------------------------------------------------
    QWidget* tabBlackList_Athlete = nullptr;
    QTreeWidget* treeBlackList = nullptr;
    TfrmStringGrid* frmBlackList = nullptr;
    TFileDropArea* dtResultDoc2 = nullptr;
    QLabel* lbTarget1_Title = nullptr;
    int ListDragFlag = 0;
    void btnBlackListClick();
    void TopToolBarDblClick();
    void cmbListTypeChange();
    void LoadBlackWhiteList(const QString& OrgId, int GameId, const QString& SportCondition, int ListType,
                            bool WhiteList);
    bool dtResultDoc2DragOver(const QStringList& Files);
    void dtResultDoc2DragDrop(const QStringList& Files);

    // ---- entry photos and school cards ----------------------------------------------
    QWidget* plPhotoButtons = nullptr;
    TfrrmImage* frrmImage1 = nullptr;
    QScrollArea* sbBigImage = nullptr;
    QWidget* plImageView = nullptr;
    QPushButton* btnCloseBigImage = nullptr;
    QPushButton* btnTurnLeft = nullptr;
    QPushButton* btnZoomDown = nullptr;
    QPushButton* btnTurnRight = nullptr;
    QPushButton* btnZoomUp = nullptr;
    QPushButton* btnSaveImage = nullptr;
    QImage BigPicture() const { return BigImageSource; }
    QImage BigImageSource;
    void btnQuerySchoolCardClick();
    void btnQueryPhotoClick();
    void btnUploadSchoolCardClick();
    void btnUploadPhotoClick();
    void imgShowSchoolCardMouseDown();
    void imgShowSchoolCardDblClick();
    void btnZoomSchoolCardClick();
    void btnTurnLeftClick();
    void btnTurnRightClick();
    void btnZoomUpClick();
    void btnZoomDownClick();
    void btnCloseBigImageClick();
    // The file the viewer's picture goes to: Documents/参赛学籍证明/game/sport/name-id.png.
    QString SchoolCardSavePath() const;
    void btnSaveImageClick();

    // ---- smart entry message --------------------------------------------------------
    QPushButton* btnSendMsg = nullptr;
    void ListAthletesDblClick();
    void btnSendMsgClick();

    // ---- report menus and reports by number ---------------------------------------
    // The sport list's, the title's and athlete list's, and the judge work's
    // menus; a report item's report number is its action's data (its Tag).
    QMenu* pmSport = nullptr;
    QMenu* pmReport_Game = nullptr;
    QMenu* pmSport_Judge = nullptr;
    void pmSportPopup();
    void pmReport_GamePopup();
    void pmSport_JudgePopup();
    void mEntrySheetClick(QAction* Sender);
    void mEntryListClick(QAction* Sender);
    void mGameStaffClick(QAction* Sender);
    void mGameDelegationStaffClick(QAction* Sender);
    void mEntryTotalSimpleClick(QAction* Sender);
    void mGameTotalClick(QAction* Sender);
    void mGameTotalSimpleClick(QAction* Sender);
    void mGameTotalEndClick(QAction* Sender);
    void mGameTotalStaffClick(QAction* Sender);
    void mGameTotalJudgeClick(QAction* Sender);
    void mSheet_EntryAthleteListClick(QAction* Sender);
    void mSheet_EntryList_EventClick(QAction* Sender);
    void mSheet_EntryList_Event1Click(QAction* Sender);
    void mSheet_EntryList_Event2Click(QAction* Sender);
    void mReport_GameListClick(QAction* Sender);
    void mJudgeEntryTotalClick(QAction* Sender);
    void mSportTotalClick(QAction* Sender);
    // The server's own document of the game and sport (report 12 or 14).
    void mExportAthleteListClick(QAction* Sender);

    // ---- summary lists, culture and fitness lists ----------------------------------
    void mSheet_EntryList_DelegationClick();
    void mSheet_EntryList_LocalClick();
    void mSheet_EntryList_NonLocalClick();
    void mSheet_EntryList_DoubleClick();
    void mSheet_EntryList_ExchangeClick();
    void mListSports2Click();
    void mTotalGradeClick();
    void mListPaymentClick();
    void mGame_AthleteList_SportClick();
    void mGame_AthleteListClick();

    // ---- judge lists and entry statistics cross tables -----------------------------
    void mListJudgesClick();
    void mListJudges_NoneClick();
    void mListJudges_ApprovedClick();
    void mListJudges_RegClick();
    void mListJudgesPublicClick();
    void mListJudgesPublic_GameClick();
    void mSheet_SumEventClick();
    void mSheet_SumDelegationClick();
    void mSheet_SumGeneralClick();
    void mSheet_SumGroupClick();

    // ---- card-production tables and photo folders ----------------------------------
    void mCardInfo_AthleteClick();
    void mCardInfo_StaffClick();
    void mCardInfo_DelegationClick();
    void mCardInfo_JudgeClick();
    void mCardInfo_WechatClick();
    void mCardJudgeInfoClick();
    void mPhoto_AthelteClick();
    void mPhoto_StaffClick();
    void mPhoto_DelegationClick();
    void mPhoto_JudgeClick();
    void mPhoto_WechatClick();
    void mCardInfo_PositionClick();
    void mCardJudgePhotoClick();
    QLabel* imgDownloadPhoto = nullptr;
    QLabel* Text8 = nullptr;
    void createCardPhotoControls();
    // The photo rows of one group written into the folder by the saver.
    void exportCardPhotos(const QString& folder, const QString& sql,
                          int (TDM::*saver)(const QString&, const QString&, QLabel*));

    // ---- context --------------------------------------------------------------
    int UserClass = 0;
    QString StaffId;
    int EntryDataSet = 0;  // 0 normal, 1 test, 8 on-site, 9 publishing tables
    // 0 query, 1 athlete entry, 2 judge recommendation, 3 judge assignment,
    // 4 judge query (no opener sets it yet), 5 team staff, 6 delegation staff.
    int EntryMode = 0;
    int JudgeMode = 0;  // the game-list scope: -1 none, 0 or 1
    int CurGameId = 0;
    QString CurGameName;
    QString GameEnrollYear;
    int CurGameType = 0;
    int CurGameClass = 0;
    int CurEntrySourceType = 0;
    int GameNeedRefreshPhoto = 0;
    bool TraditionalSchool = false;
    int EventListMode = 0;
    int EnteredEventCount = 0;
    QString CurSportId;
    QString CurSportName;
    QString CurSportEnroll;
    int JudgeGameId = -1;
    QString CurStaffId;
    QString CurEventTitle;
    QString EventGroupId;
    bool ComboSaveArmed = false;
    bool EditTrackingOn = false;
    bool EditChanged = false;
    QString CurAthleteId;
    QString CurAthleteName;
    QString AthleteDelegationId;
    QString CurEventSportId;
    QString CurEventId;
    int CurEntryId = -1;
    QString TreeGroupId;
    QString TreeEventId;
    bool ReloadMark = false;
    int OpenCount = 0;
    int LoadCount = 0;

    // The lists beside the combo boxes' items, in item order.
    QStringList DelegationIdList;
    QStringList StaffTypeIdList;
    QStringList StaffDelegationIdList;
    QStringList JudgeDutyIdList;
    QStringList ListTypeCodes;
    QStringList EntryMessageNames;
    QStringList GameIdList;
    QStringList GameEnrollTypeList;
    QStringList GameLevelList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMap<QString, int> SportParameters;
    void createControls();
    // Fills the game chooser as the page's context asks; true with one game.
    bool fillGameList();
    void FormCreate();
    void storeContext(int UserFlag, const QString& StaffId, int GameId, const QString& GameName, int Mode,
                      int DataSet, int Scope);
    void fillStaffTypes(const QString& listTitle);
    void clearGameScreen();
    void createSportReportItems(QMenu* menu);
    void oneClickCommand(QPushButton* button, void (TFrmEntry::*handler)());
    void createDetailControls();
    // The game and the athlete's team are known; else the message and false.
    bool entryAllowed(const char* gameMessage);
    // The entry request of the current athlete and event, up to the team.
    class JsonValue entryRequest() const;
    // One entry of the current athlete in the selected event; false when refused.
    bool entryCommand(const char* gameMessage, const char* teamMember, const QString& quotaKind,
                      const char* reserved = "0", int entryId = -1);
    void pairingJoin(const char* reserved);
    void openPairing(const char* gameMessage, bool asMember);
    void closePairing();
    void refillTreeAfterUndo();
    void saveDetailOnEnter(QLineEdit* edit, const char* infoTitle);
    void edtPositionDblClick();
    void createEntryPanelControls(class QVBoxLayout* column);
    QLineEdit* resultEdit(int field) const;
    QLabel* resultLabel(int field) const;
    // After an entry: the count, the refreshed event and a tree marked for a refill.
    void afterEntry(const class JsonValue* reply);
    void refillTree();
    void clearBigImage();
    void createStaffControls();
    void createJudgeControls();
    void createBlackListControls();
    void createPhotoControls();
    void showPhotoQuery(const char* title);
    void startPhotoUpload(int photoType, int cropWidth, int cropHeight);
    void setViewSize(int width, int height);
    void staffWrite(class JsonValue& request, bool entered);
    void loadPersonList(TItemListView* list, QLabel* counts, QWidget* panel, QPushButton* cancel, int gameId,
                        const QString& sportId);
    bool staffTeamKnown();
    QSize ImageViewBase;
    double ImageZoom = 1.0;
};

extern TFrmEntry* FrmEntry;
