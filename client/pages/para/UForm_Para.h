#pragma once
// TFrmPara: the system-parameter page, created once at start-up and living
// until the program ends. The main window re-parents LayoutForm and opens one
// of three modes: 1 registration parameters, 2 judge parameters, 3 the
// competition rules. Every bound control names its server column in its
// "Hint" property and saves that one column when the user finishes with it.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class JsonValue;
class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TItemListView;
class TOptionalDateEdit;

// The four code tables of the rule fields: list position to stored code.
namespace RuleCodes {
extern const std::array<int, 20> GameTypeCodes;
extern const std::array<int, 9> EntrySourceTypeCodes;
extern const std::array<int, 9> EventTypeCodes;
extern const std::array<int, 11> EventClassCodes;
extern const std::array<const char*, 20> GameTypeLabels;
extern const std::array<const char*, 9> EntrySourceTypeLabels;  // the game's list
QString EntrySourceTypeLabel(int position, bool groupList);
extern const std::array<const char*, 9> EventTypeLabels;
extern const std::array<const char*, 11> EventClassLabels;

// The code at a list position; nothing for a position outside the table.
template <std::size_t N>
std::optional<int> CodeOfPosition(const std::array<int, N>& table, int position)
{
    if (position < 0 || position >= static_cast<int>(N))
        return std::nullopt;
    return table[static_cast<std::size_t>(position)];
}

// The list position of a stored code; -1 when the table has no such code.
template <std::size_t N>
int PositionOfCode(const std::array<int, N>& table, int code)
{
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == code)
            return static_cast<int>(i);
    return -1;
}
}  // namespace RuleCodes

// The record families of the field saves; each has its server method,
// sub-command, numbers, record keys and gates in one table.
enum class ParaFamily { Organisation, RegistrationYear, JudgeGame, Game, Sport, Venue, Group, Event, Team };
// The commit event that ends an edit, by control kind.
enum class ParaCommit { EditExit, DateClosePicker, ComboClosePopup, CheckChange };

struct ParaSaveFamily {
    ParaFamily family;
    const char* method;
    bool platform;  // the central platform server, else the organisation's own
    const char* functitle;
    const char* functype;
    const char* paratype;  // empty: not sent
};
const ParaSaveFamily& SaveFamilyOf(ParaFamily family);

class TFrmPara : public QWidget {
    Q_OBJECT

public:
    explicit TFrmPara(QWidget* parent = nullptr);
    ~TFrmPara() override;

    // ---- shell --------------------------------------------------------------
    void FormCreate();
    void FormDestroy();
    void SetParaMode(int Mode);
    void ApplyParaMode(QObject* Sender = nullptr);
    void btnDeclareTimeClick();
    void btnParaUnitsClick();
    void btnParaSportsClick();
    void btnParaOrgsClick();
    void btnParaUnitGunClick();
    void btnJudgeGamesClick();
    void btnJudgeDutyClick();
    void btnDeclareTime_CoachClick();
    void btnDeclareTime_JudgeClick();
    void Control_OrgInfoChange();
    void plGridButtonsDblClick();
    void edtUnitDeclareListDblClick();
    void ListOrgUnitsItemClick(QListWidgetItem* item);
    void btnGoRankScoreClick();
    void btnGoDelegationClick();
    void treeGameInfoMouseEnter();

    // ---- field binding ----------------------------------------------------------
    // "Column|Title" into the request's fieldname and fieldtitle.
    static void SplitHint(const QString& hint, QString& fieldName, QString& fieldTitle);
    // The control's value as a save sends it; false for a list without a choice.
    static bool FieldValueOf(const QWidget* control, QString& value);
    static QString BlanksRemoved(QString text);
    void BeginEdit();
    void MarkChanged(bool needsEditing, bool testsLoading);
    bool GateOpen(ParaFamily family, ParaCommit commit, const QWidget* control) const;
    // Options of the registration-year saves, which differ in userid and functype.
    struct SaveKeys {
        bool userid = true;
        bool functype = true;
        QString enrollType;
    };
    // One field save of the family for the control: gate, request, failure
    // text, flags. True when the request was sent and answered.
    bool SaveField(ParaFamily family, ParaCommit commit, QWidget* control, const QString& value, bool showFailure,
                   const SaveKeys& keys);
    bool SaveField(ParaFamily family, ParaCommit commit, QWidget* control);

    // ---- rule tab ----------------------------------------------------------------
    void cmbGamesChange();
    void cmbGamesClosePopup();
    void treeGameInfoClick();
    void plVBGameParaResize();
    void LoadGameFields(const QString& OrgID, const QString& GameID);
    void imgGameTitleDblClick(QLabel* image);
    void imgQRCodeDblClick(QLabel* image);
    void imgQRCode2DblClick();
    void cmbSportEnrollClosePopup();
    void chkFeeFlagExit();
    // The QR picture's file name in the Documents folder; empty when the game
    // name leaves no bare file name.
    static QString QrFileName(const QString& gameName, const QString& suffix);
    // Loaders of the lower levels; their panels come with their own records.
    void LoadSportFields(const QString& OrgID, const QString& GameID, const QString& SportID);
    void LoadGroupFields(const QString& OrgID, const QString& GameID, const QString& SportID, const QString& GroupID);
    void LoadEventFields(const QString& OrgID, const QString& GameID, const QString& SportID, const QString& EventID);

    // ---- registration years -----------------------------------------------------
    void LoadAthleteEnrollYear();
    void LoadCoachEnrollYear();
    void LoadJudgeEnrollYear();
    void LoadSportAddons(const QString& EnrollYear);
    void btnEnrollYear_AddClick();
    void btnEnrollYear_DeleteClick();
    void btnEnrollYear_InitClick();
    void edtDeclare_StartClosePicker(TOptionalDateEdit* date);
    void edtMinBirthYearExit();
    void edtDeclare_Start_CoachClosePicker(TOptionalDateEdit* date);
    void edtDeclare_Start_JudgeClosePicker(TOptionalDateEdit* date);
    // A coach (kind "1") or judge (kind "2") year's date save; nothing without a shown year.
    void SaveOtherYearDate(TOptionalDateEdit* date, const QLineEdit* year, const QString& kind);
    void btnNewEnrollYearCoachClick();
    void btnDeleteEnrollYearCoachClick();
    void btnInitEnrollYearCoachClick();
    void btnNewEnrollYearJudgeClick();
    void btnDeleteEnrollYearJudgeClick();
    void btnInitEnrollYearJudgeClick();

    // ---- judge duties and officiating games ---------------------------------------------
    void LoadJudgeDuties(TItemListView* List, const QString& SportName);
    void LoadDutyScores(const QString& SportName, const QString& DutyID, TItemListView* List);
    void LoadJudgeGames(TItemListView* List, const QString& SportName);
    void LoadJudgeGameFields(const QString& OrgID, const QString& GameID);
    void cmbSports_Duty2ClosePopup();
    void btnAddDutyClick();
    void ListDutysButtonClick(QListWidgetItem* item);
    void ListDutysItemClick(QListWidgetItem* item);
    void ListDutysDblClick();
    void btnDutyScoreClick();
    void ListDutyScoresButtonClick(QListWidgetItem* item);
    void cmbSports_JudgeClosePopup();
    void Panel22DblClick();
    void btnAddJudgeGameClick();
    void ListJudgeGamesButtonClick(QListWidgetItem* item);
    void ListJudgeGamesItemClick(QListWidgetItem* item);
    void edtJudgeStartTimeClosePicker(TOptionalDateEdit* date);
    void edtJudgeGameNameExit(QLineEdit* edit);
    void cmbEntryModeClosePopup(QComboBox* combo);
    void mEntryDateClick();
    void mApproveDateClick();
    void btnCopyFromGameClick();
    // The staff member's sports that a list is restricted to, as an SQL
    // condition on the column; empty when the member sees every sport.
    QString StaffSportCondition(const QString& column, int maxPower);
    QLineEdit *edtDutyName = nullptr, *edtDutyScore = nullptr;
    QPushButton *btnAddDuty = nullptr, *btnDutyScore = nullptr;
    QWidget *plJudgeGameInfo = nullptr, *Panel22 = nullptr;
    QLabel* lbJudgeNameSelected = nullptr;
    TOptionalDateEdit *edtJudgeStartTime = nullptr, *edtJudgeEndTime = nullptr, *edtJudgeEntryStartTime = nullptr,
                      *edtJudgeEntryEndTime = nullptr, *edtApproveStartTime = nullptr, *edtApproveEndTime = nullptr;
    QLineEdit *edtJudgeGameName = nullptr, *edtJudgeGameAddress = nullptr, *edtCheckInAddress = nullptr,
              *edtCheckInTime = nullptr, *edtContacterName = nullptr, *edtContacterTele = nullptr,
              *edtJudgeRemark = nullptr, *edtFromGameName = nullptr;
    QComboBox *cmbEntryMode = nullptr, *cmbNeedApprove = nullptr;
    QMenu* pmJudgeGames = nullptr;
    QAction *mEntryDate = nullptr, *mApproveDate = nullptr;
    QLineEdit *edtGame_Year = nullptr, *edtGame_Type = nullptr, *edtGame_Sport = nullptr, *edtGameName_Judge = nullptr;
    QPushButton *btnCopyFromGame = nullptr, *btnAddJudgeGame = nullptr;
    class QProgressBar* pbImportToJudge = nullptr;

    // ---- teams, ranking scores and age bands of a game ------------------------------------
    void LoadDelegations(TItemListView* List, int GameID, const QString& Condition);
    void LoadAllDelegations(TItemListView* List, int GameID);
    void LoadDelegationFields(const QString& OrgID, const QString& GameID, const QString& DelegationID);
    void listDelegationsItemClick(QListWidgetItem* item);
    void listDelegationsButtonClick(QListWidgetItem* item);
    void edtSearchDelegationValidate();
    void btnAddDelegationEnrollClick();
    void btnAllDelegationEnrollClick();
    void btnDelegationNewClick();
    void edtDelegationNameExit(QLineEdit* edit);
    void chkAutoDoubleScoreChange(QCheckBox* box);
    void LoadScoreTypeFields(const QString& OrgID, const QString& GameID, const QString& ScoreTypeNo);
    void LoadScorePlaceFields(const QString& OrgID, const QString& GameID, const QString& ScoreTypeNo,
                              const QString& Place);
    void LoadGroupAgeFields(const QString& OrgID, const QString& GameID, const QString& SportID,
                            const QString& GroupID, const QString& StartYear);
    void LoadDelegationAgeFields(const QString& OrgID, const QString& GameID, const QString& SportID,
                                 const QString& DelegationID, const QString& StartYear);
    void treeScoreTypesClick();
    void btnAddScoreTypeClick();
    void btnSaveScoreTypeClick();
    void btnSaveScorePlaceClick();
    void btnDeleteScoreTypeClick();
    void btnGroupAgeInfoClick();
    void treeGroupAgesClick();
    void btnGroupAgeNewClick();
    void btnGroupAgeDeleteClick();
    void btnGroupAgeNew_DClick();
    void btnGroupAgeDelete_DClick();
    void ClearGroupAgeInputs();
    void ClearDelegationAgeInputs();
    // The login keys and the game of a team, score or age-band write, after
    // the function pass is read again.
    static JsonValue GameWriteRequest(int gameId);
    QPushButton *btnAddDelegationEnroll = nullptr, *btnAllDelegationEnroll = nullptr, *btnDelegationNew = nullptr;
    QLineEdit *edtDelegationNameNew = nullptr, *edtTeamName = nullptr, *edtSearchDelegation = nullptr;
    QWidget *plDelegationInfoEntry = nullptr, *plDelegationList = nullptr;
    QLineEdit *edtDelegationID = nullptr, *edtDelegationName = nullptr, *edtDelegationEnroll = nullptr,
              *edtShortNameDelgation = nullptr, *edtShowOrderDelegation = nullptr, *edtAdminUnit = nullptr;
    QCheckBox *chkNoScorePlace = nullptr, *chkAutoDoubleScore = nullptr, *chkAutoDoubleMedal = nullptr;
    QWidget* plScoreTypeEntry = nullptr;
    QLineEdit *edtScoreTypeNameNew = nullptr, *edtScoreTypeName = nullptr, *edtMaxRank = nullptr,
              *edtScoreRank1 = nullptr, *edtScoreDiff1 = nullptr, *edtScoreDiff2 = nullptr, *edtScoreMulti = nullptr,
              *edtMedalRatio = nullptr, *edtAgreementScore = nullptr, *edtAgreementMedal = nullptr,
              *edtDoubleScore = nullptr, *edtDoubleMedal = nullptr, *edtPlace = nullptr, *edtScore = nullptr,
              *edtMedalAmount = nullptr;
    QComboBox *cmbTiedScoreType = nullptr, *cmbAgreementScoreType = nullptr, *cmbDoubleScoreType = nullptr,
              *cmbMedalType = nullptr;
    QPushButton *btnAddScoreType = nullptr, *btnSaveScoreType = nullptr, *btnDeleteScoreType = nullptr,
                *btnSaveScorePlace = nullptr;
    QTreeWidget* treeGroupAges = nullptr;
    QWidget *plGroupAgeEntry = nullptr, *plGroupAgeDelegation = nullptr;
    QComboBox* cmbGroupAge_Gender = nullptr;
    QLineEdit *edtGroupAge_Name = nullptr, *edtGroupAge_Start = nullptr, *edtGroupAge_End = nullptr,
              *edtGroupAge_Athletes = nullptr, *edtGroupAge_Percent = nullptr, *edtGroupAge_AthletesEvent = nullptr,
              *edtGroupAge_Events = nullptr, *edtGroupAge_AthleteGender = nullptr, *edtGroupAge_AthletesTeam = nullptr,
              *edtGroupAge_D_Start = nullptr, *edtGroupAge_D_End = nullptr, *edtGroupAge_D_Name = nullptr,
              *edtGroupAge_D_Athletes = nullptr;
    QCheckBox* chkGroupAge_NoEntry = nullptr;
    QPushButton *btnGroupAgeNew = nullptr, *btnGroupAgeDelete = nullptr, *btnGroupAgeNew_D = nullptr,
                *btnGroupAgeDelete_D = nullptr;
    // The type of the place the place inputs show, so a place is saved under its own type.
    int ShownScoreTypeNo = -1;
    // ---- registration units and extra registration sports --------------------------
    void edtMinBirthYearKeyUp(int key);
    void cmbEnrollSportsClosePopup();
    void ListSportsButtonClick(QListWidgetItem* item);
    void LoadRegistrationUnits(TItemListView* list);
    void btnAddUnitClick();
    void ListOrgUnitsButtonClick(QListWidgetItem* item);
    void btnSearchUnitClick();
    void edtSearchNameValidate();
    void edtCreditNo2Validating();
    void btnRenameUnitClick();
    void btnSaveUnitIDClick();
    void btnSaveAdminUnitClick();
    void btnSetAdminUNitClick();
    void btnSaveAdminMobileClick();
    void btnSaveFullNameClick();
    void btnApproveOKClick();
    void btnUnitMergeClick();
    void btnCreditNoClick();
    QLineEdit *edtCreditNo = nullptr, *edtOldUnitID = nullptr, *edtNewUnitID = nullptr, *edtOldAdminUnit = nullptr,
              *edtNewAdminUnit = nullptr, *edtOldAdminMobile = nullptr, *edtNewAdminMobile = nullptr,
              *edtFullName = nullptr, *edtCreditNo2 = nullptr;
    QPushButton *btnAddUnit = nullptr, *btnRenameUnit = nullptr, *btnSaveFullName = nullptr, *btnApproveOK = nullptr,
                *btnUnitMerge = nullptr, *btnCreditNo = nullptr, *btnSaveAdminMobile = nullptr,
                *btnSaveAdminUnit = nullptr, *btnSetAdminUNit = nullptr, *btnSaveUnitID = nullptr;
    QCheckBox *chkEnableUnitDeclare = nullptr, *chkEnableSubunit = nullptr;
    TItemListView* ListUnitDeclare = nullptr;
    // The extra sport and year last added, so that closing the list again on
    // it sends nothing twice.
    QString LastSportAddon;
    void LoadRegistrationSports(TItemListView* list);
    void cmbSportBaseChange();
    void ListOrgSportsButtonClick(QListWidgetItem* item);
    bool SportBaseChanged = false;
    void LoadSubUnits(const QString& UnitName);
    void chkEnableSubunitClick();
    void chkEnableSubunitChange();
    void chkEnableUnitDeclareChange();
    void btnAddUnitDeclareClick();
    void edtUnitDeclareKeyUp(int key);
    void ListUnitDeclareItemClick(QListWidgetItem* item);
    void ListUnitDeclareButtonClick(QListWidgetItem* item);
    void mDeleteListItemClick();
    void btnRenameUnit2Click();
    QLineEdit *edtUnitDeclare = nullptr, *edtOldUnitName2 = nullptr, *edtNewUnitName2 = nullptr;
    QPushButton *btnAddUnitDeclare = nullptr, *btnRenameUnit2 = nullptr;
    QMenu* pmDeleteList = nullptr;
    QAction* mDeleteListItem = nullptr;
    // Parent and name of the second-level unit whose "删除" was pressed.
    QStringList PressedUnitDeclare;

    // ---- organisation record and pictures, gun-holding units ----------------------
    void LoadOrganisations(TItemListView* List);
    void LoadOrgFields(const QString& OrgID);
    void LoadOrgImages(const QString& OrgID);
    void ListOrgsDblClick();
    void btnAddOrgClick();
    void edtOrgNoExit(QWidget* control);
    void edtOrgNoValidate(QWidget* control);
    void edtExpiringDateClosePicker();
    void cmbStatusClosePopup(QComboBox* combo);
    void chkOnlyAddAthleteByIDCardChange(QCheckBox* box);
    void imgOrg_TitleDblClick();
    void imgInterface_TitleDblClick();
    void imgOrg_LogoDblClick();
    void lbOrgTitleDblClick();
    void lbInterfaceTitleDblClick();
    void lbOrgLogoDblClick();
    // The text of a function mode as the list and its switch show it.
    static QString OrgFuncTypeText(int type);
    QLineEdit *edtOrgNo = nullptr, *edtOrgName = nullptr, *edtOrgSystemName = nullptr, *edtAPP_Server_Port = nullptr,
              *edtParent_APP_Server_Port = nullptr, *edtParent_Unit = nullptr, *edtOrgKey = nullptr,
              *edtLocalIDCardPrefix = nullptr, *edtMaxEnrollAge = nullptr, *edtMaxEntryAge_Org = nullptr,
              *edtNewOrgID = nullptr, *edtNewOrgName = nullptr, *edtNewOrgCode = nullptr;
    TOptionalDateEdit* edtExpiringDate = nullptr;
    QComboBox *cmbStatus = nullptr, *cmbAPPStatus = nullptr, *cmbFingerPrintFlag = nullptr, *cmbIDCardFlag = nullptr;
    QCheckBox *chkOnlyAddAthleteByIDCard = nullptr, *chkEnableAppEnroll = nullptr, *chkEnableCoachAthlete = nullptr,
              *chkEnableCoachDeclare = nullptr, *chkDisableAddIDCardInCheck = nullptr,
              *chkDisableEnrollFingerInCheck = nullptr, *chkExpiredIDCARDNotDeclareFlag = nullptr,
              *chkExpiredIDCARDNotApproveFlag = nullptr, *chkAutoModifyBoneAgeByIDCard = nullptr,
              *chkEnableApproveBack = nullptr, *chkEnableConfirmTake = nullptr, *chkEnableConfirmPhoto = nullptr,
              *chkEnableConfirmModify = nullptr, *chkDisable_PublicQuery = nullptr, *chkBoneAgeTakeType = nullptr,
              *chkBoneAgeNoType = nullptr, *chkCoachUserNeedApprove = nullptr, *chkEnableAthleteTwice = nullptr,
              *chkDisableAutoDeclare = nullptr, *chkEnableDeclareHKM = nullptr, *chkNeedUpdateSchoolCard = nullptr,
              *chkEnableDeclareInfoLack = nullptr, *chkOrgEnableUnitDeclare = nullptr,
              *chkDisableEnrollConfirm = nullptr;
    QPushButton* btnAddOrg = nullptr;
    QWidget *plOrg_Title = nullptr, *plInterface_Title = nullptr, *plOrg_Logo = nullptr;
    QLabel *imgOrg_Title = nullptr, *imgInterface_Title = nullptr, *imgOrg_Logo = nullptr, *lbOrgTitle = nullptr,
           *lbInterfaceTitle = nullptr, *lbOrgLogo = nullptr;
    // The record's bound controls by kind, in the loader's order.
    QList<QLineEdit*> OrgEdits;
    QList<QComboBox*> OrgSwitches;
    QList<QCheckBox*> OrgRuleChecks;

    void LoadGunUnits();
    void ListUnitsItemClick(QListWidgetItem* item);
    void btnSaveUnitInfoClick();
    TItemListView* ListUnits = nullptr;
    QWidget* plUnitInfo = nullptr;
    QPushButton* btnSaveUnitInfo = nullptr;
    QLineEdit *edtUnitFullName = nullptr, *edtUnitAddress = nullptr, *edtName_Legal = nullptr, *edtTele_Legal = nullptr,
              *edtName_Manager = nullptr, *edtTele_Manager = nullptr, *edtName_Linkman = nullptr,
              *edtTele_Linkman = nullptr, *edtAthleteCounts1 = nullptr, *edtAthleteCounts2 = nullptr,
              *edtGunCounts = nullptr, *edtRemark = nullptr;
    // The sheet's twelve edits in the order of their columns, and their texts
    // as last read or saved, so that a change of unit can tell unsaved edits.
    QList<QLineEdit*> GunSheetEdits;
    QStringList GunSheetShown;

    // ---- controls -------------------------------------------------------------------
    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;
    QWidget* plGame_Select = nullptr;
    QComboBox* cmbGames = nullptr;
    QWidget* plNewGame = nullptr;
    QPushButton* btnNewGame = nullptr;
    QLineEdit* edtNewGameName = nullptr;
    QComboBox* edtNewGame_Sport = nullptr;
    QWidget* Layout_Info = nullptr;
    QWidget* plGridButtons = nullptr;
    QWidget* plGridButtons1 = nullptr;
    QTabWidget* Control_OrgInfo = nullptr;
    QWidget *tabEnrollYear = nullptr, *tabUnits = nullptr, *tabSports = nullptr, *tabOrgs = nullptr,
            *tabUnitGun = nullptr, *tabJudgeDuty = nullptr, *tabGames = nullptr, *tabJudgeGames = nullptr,
            *tabEnrollYear_Coach = nullptr, *tabEnrollYear_Judge = nullptr;
    QPushButton *btnDeclareTime = nullptr, *btnParaUnits = nullptr, *btnParaSports = nullptr,
                *btnParaOrgs = nullptr, *btnParaUnitGun = nullptr, *btnJudgeDuty = nullptr,
                *btnJudgeGames = nullptr, *btnDeclareTime_Coach = nullptr, *btnDeclareTime_Judge = nullptr;
    QFileDialog* OpenDialog1 = nullptr;

    // Units, sports, organisations, guns, judges (their panels fill in later).
    QComboBox* cmbUnitType = nullptr;
    QLineEdit *edtOrgUnitName = nullptr, *edtShortName = nullptr, *edtOldUnitName = nullptr,
              *edtNewUnitName = nullptr, *edtNewShortName = nullptr, *edtSearchName = nullptr;
    QPushButton* btnSearchUnit = nullptr;
    TItemListView* ListOrgUnits = nullptr;
    QWidget *plAddUnit = nullptr, *plUnitOther = nullptr, *plSetUnitID = nullptr, *plUnitRename = nullptr,
            *plUnitMobile = nullptr, *plAddUnitDeclare = nullptr;
    QPlainTextEdit* edtUnitDeclareList = nullptr;
    TItemListView* ListOrgSports = nullptr;
    QComboBox* cmbSportBase = nullptr;
    QWidget *plOrgPara_Admin = nullptr, *plOrgPara = nullptr, *plOrgNew = nullptr, *plOrgs = nullptr;
    TItemListView* ListOrgs = nullptr;
    QLineEdit *edtOrgID = nullptr, *edtServerAddress = nullptr, *edtOrgPrefix = nullptr,
              *edtAPP_Server_Address = nullptr, *edtParent_APP_Server_Address = nullptr, *edtParentOrgID = nullptr,
              *edtInfo_Web_Address = nullptr, *edtApp_Web_Address = nullptr, *edtInfo_Web_Page = nullptr;
    QComboBox *cmbOrgFuncType = nullptr, *cmbInfoStatus = nullptr, *cmbEnableFitness = nullptr,
              *cmbEnableCoachEnroll = nullptr, *cmbEnableJudgeEnroll = nullptr;
    QComboBox *cmbSports_Duty = nullptr, *cmbSports_Duty2 = nullptr, *cmbDutyGameClass = nullptr,
              *cmbSports_Judge = nullptr, *cmbJudgeGameClass = nullptr;
    TItemListView *ListDutys = nullptr, *ListDutyScores = nullptr, *ListJudgeGames = nullptr;
    QLabel* lbDutySelected = nullptr;
    QLineEdit* edtJudgeGameID = nullptr;

    // Rule tab.
    QTreeWidget* treeGameInfo = nullptr;
    QScrollArea* plVBGamePara = nullptr;
    QWidget* plGamePara = nullptr;
    QWidget *plGameInfo = nullptr, *plSportInfo = nullptr, *plGroupInfo = nullptr, *plEventInfo = nullptr,
            *plGroupAgeInfo = nullptr, *plDelegationInfo = nullptr, *plRankScore = nullptr;
    QPushButton* btnGroupAgeInfo = nullptr;
    QMenu* pmSportFunc = nullptr;
    QAction *mSportDelete = nullptr, *mSportToInfo = nullptr, *mSportEntryTime = nullptr,
            *mSportJudgeTime = nullptr, *mGroupDelete = nullptr, *mGroupDeleteEvent = nullptr,
            *mEventDelete = nullptr, *mEventScoreType = nullptr, *mEventLimited = nullptr,
            *mEventResultType = nullptr, *mEventLimitedSport = nullptr, *mExportSportRuleXml = nullptr,
            *mImportmSportRuleXml = nullptr, *mClearEntryTime = nullptr;
    QPlainTextEdit *edtGroups = nullptr, *edtEvents = nullptr;
    QComboBox* cmbScoreTypeNo = nullptr;
    QComboBox* cmbDelegationEnroll = nullptr;
    QWidget *plAddDelegationEnroll = nullptr, *plAddDelegation = nullptr;
    TItemListView* listDelegations = nullptr;
    QTreeWidget* treeScoreTypes = nullptr;
    QLabel* imgSportLogo = nullptr;

    // Game panel.
    QLineEdit *edtGameID = nullptr, *edtEnrollYear_Game = nullptr, *edtGameName = nullptr, *edtGameAddress = nullptr,
              *edtGameToken = nullptr, *edtEntryStartTime = nullptr, *edtEntryEndTime = nullptr, *edtEntryDelayDays = nullptr,
              *edtMaxEntryAge = nullptr, *edtStartYear = nullptr, *edtEntryTimes = nullptr, *edtEntryTimes2 = nullptr,
              *edtEntryFromGameID = nullptr, *edtScoreCounts = nullptr, *edtShowRankCounts = nullptr, *edtFeeSolo = nullptr, *edtFeeDuet = nullptr,
              *edtFeeMulti = nullptr;
    TOptionalDateEdit *edtStartDate = nullptr, *edtEndDate = nullptr, *edtInfoStartDate = nullptr,
                      *edtInfoEndDate = nullptr, *edtCardInfoStartDate = nullptr, *edtCardInfoEndDate = nullptr,
                      *edtNeedCultureStart = nullptr, *edtNeedCultureEnd = nullptr;
    QComboBox *cmbGameType = nullptr, *cmbEntrySourceType = nullptr, *cmbEntryType = nullptr;
    QPlainTextEdit *edtGame_Web_Address = nullptr, *edtEntry_Web_Address = nullptr, *edtGame_Web_Staff = nullptr;
    QLabel *imgQRCode = nullptr, *imgQRCode2 = nullptr, *imgQRCode3 = nullptr;
    QLabel *imgEmblem = nullptr, *imgGameTitle = nullptr, *imgMascot = nullptr;
    QCheckBox *chkStatus = nullptr, *chkFeeFlag = nullptr, *chkRuleFlag = nullptr, *chkNoticeFlag = nullptr,
              *chkGuideFlag = nullptr;
    QAction *mRuleDelete = nullptr, *mNoticeDelete = nullptr, *mGuideDelete = nullptr;
    QWidget* plNewSport = nullptr;
    QComboBox* cmbSportEnroll = nullptr;
    QLineEdit* edtSportNameNew = nullptr;
    QPushButton *btnGoRankScore = nullptr, *btnGoDelegation = nullptr;

    // Registration years.
    QWidget *plEnrollYear = nullptr, *plEnrollYear_Info1 = nullptr, *plEnrollYear_Info2 = nullptr;
    QLineEdit *edtEnrollYear = nullptr, *edtMinBirthYear = nullptr, *edtEnrollYear_New = nullptr;
    TOptionalDateEdit* edtSportEndDate = nullptr;
    QPushButton *btnEnrollYear_Add = nullptr, *btnEnrollYear_Delete = nullptr, *btnEnrollYear_Init = nullptr;
    QComboBox* cmbEnrollSports = nullptr;
    TItemListView* ListSports = nullptr;
    QLineEdit *edtEnrollYear_Coach = nullptr, *edtNewEnrollYearCoach = nullptr, *edtEnrollYear_Judge = nullptr,
              *edtNewEnrollYearJudge = nullptr;
    QPushButton *btnNewEnrollYearCoach = nullptr, *btnDeleteEnrollYearCoach = nullptr,
                *btnInitEnrollYearCoach = nullptr, *btnNewEnrollYearJudge = nullptr,
                *btnDeleteEnrollYearJudge = nullptr, *btnInitEnrollYearJudge = nullptr;
    // The athlete tab's 19 window dates, in the loader's order of columns.
    QList<TOptionalDateEdit*> AthleteDates;
    std::array<TOptionalDateEdit*, 4> CoachDates{}, JudgeDates{};

    // ---- state ------------------------------------------------------------------------
    bool EditingFlag = false;
    bool ModifiedFlag = false;
    bool SubunitEditFlag = false;
    bool LoadingFlag = false;
    int UnitDeclareMouseX = 0;
    int UnitDeclareMouseY = 0;
    int AthleteYearInitFlag = 0;
    int ParaMode = 1;
    int PreviousParaMode = 1;
    int CoachYearInitFlag = 0;
    int JudgeYearInitFlag = 0;
    int OwnOrgType = 0;
    int OwnOrgFuncType = 0;
    int CurrentGameID = 0;
    int CurrentGameType = 0;
    int GameTreeLevel = 0;
    int ScoreTreeLevel = 0;
    int AgeTreeLevel = 0;
    int CurrentScoreTypeNo = 0;
    QTreeWidgetItem* LastExpandedItem = nullptr;
    QTreeWidgetItem* CurrentTreeItem = nullptr;
    QString CurrentGameName;
    QString SelectedUnitID, SelectedUnitName;
    QString CurrentSportID, CurrentGroupID, CurrentEventID, CurrentSportEnroll, CurrentGender, CurrentGroupName;
    QString AgeBandGroupId, AgeBandStartYear, TeamBandStartYear, CurrentDelegationId;
    QString OwnOrgPrefix;
    QStringList GameIDList;
    QStringList ScoreTypeIDList;
    // The main window's switches count the openings.
    int OpenCount = 0;

private:
    void createControls();
    void createJudgeControls();
    void createTeamControls();
    void createScoreControls();
    QWidget* createEnrollYearTab();
    QWidget* createYearTab(const char* kind, QLineEdit*& yearEdit, std::array<TOptionalDateEdit*, 4>& dates,
                           QLineEdit*& newYear, QPushButton*& add, QPushButton*& del, QPushButton*& init);
    QWidget* createGamesTab();
    QWidget* createGamePanel();
    QWidget* createOtherTabs();
    void placeButton(QPushButton* button, bool shown);
    // Holds the edit to at most length characters, each matching the pattern.
    static void LimitInput(QLineEdit* edit, const char* pattern, int length);
    void showOnly(QWidget* shown);
    void loadYearOfKind(int kind);
    void yearOperation(int kind, const char* functitle);
    // Binding of one control to its family's begin-edit, change and commit.
    // Game-side fields open an edit on entering and test LoadingFlag on a
    // change; the registration-year fields open it on entering only.
    void bindEdit(QLineEdit* edit, std::function<void()> exitSave, std::function<void()> validateSave);
    void bindDate(TOptionalDateEdit* date, bool gameSide, std::function<void(TOptionalDateEdit*)> closePicker);
    void bindCombo(QComboBox* combo, std::function<void()> closePopup);
    void bindCheck(QCheckBox* box, std::function<void()> change);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setPanelVisible(QWidget* panel, bool shown);

    // ---- game and sport operations ------------------------------------------------
public:
    void btnNewGameClick();
    void mSportDeleteClick();
    void plSportInfoEntryDblClick();
    void btnCopySportClick();
    void mSportToInfoClick();
    void mSportEntryTimeClick();
    void mSportJudgeTimeClick();
    void mClearEntryTimeClick();
    QLineEdit *edtSport_Year = nullptr, *edtSport_Type = nullptr, *edtSport_Name = nullptr;
    QPushButton* btnCopySport = nullptr;
    QWidget* plSportInfoEntry = nullptr;

private:
    void createSportOperations();
    bool sportChosen() const;
    // Rebuilds the rule tree, selects the sport (the game when it is gone) and
    // shows it as a click would.
    void reselectSport(const QString& sportId);
    QString currentSportWhere() const;
    void copyWindowToAllSports(const char* startColumn, const char* endColumn, const QString& question, bool reselect);

    // ---- sport record and dates -------------------------------------------------
public:
    void chkNeedResultChange(QCheckBox* box);
    void cmbNationalEnrollTypeClosePopup(QComboBox* list);
    void edtDisableGameTypeClosePopup();
    void imgSportLogoDblClick();
    void edtGameDateStartClosePicker(TOptionalDateEdit* date);
    void edtGameDateEndClosePicker(TOptionalDateEdit* date);
    QLineEdit *edtSportID = nullptr, *edtSportEnroll = nullptr, *edtSportName = nullptr, *edtVenueName = nullptr,
              *edtShowOrder = nullptr, *edtDelegationTeams = nullptr, *edtNonLocalPercent = nullptr,
              *edtEntryEventsLimited = nullptr, *edtSportAthletesLimited = nullptr, *edtSportAthletesLimited_M = nullptr,
              *edtSportAthletesLimited_F = nullptr, *edtEntryAthletesLimited = nullptr,
              *edtEntryAthletesLimited_M = nullptr, *edtEntryAthletesLimited_F = nullptr,
              *edtEntryAthletesLimited_G = nullptr, *edtEntryAthletesLimited_G_M = nullptr,
              *edtEntryAthletesLimited_G_F = nullptr, *edtLeadersLimited = nullptr, *edtCoachsLimited = nullptr,
              *edtStaffsLimited = nullptr, *edtStaffsAddonLimited = nullptr, *edtScoreTitle = nullptr,
              *edtSameLimitedCode = nullptr, *edtNonQuotaLimited = nullptr, *edtNonQuotaTitle = nullptr,
              *edtSpecialLimited = nullptr, *edtSpecialTitle = nullptr, *edtNationalEnrollAge = nullptr,
              *edtGameEventRank = nullptr, *edtedtGameEventRankTeam = nullptr, *edtResultTitle = nullptr,
              *edtResultTitle2 = nullptr, *edtResultTitle3 = nullptr, *edtResultTitle4 = nullptr,
              *edtDisableGameYear = nullptr, *edtDisableIndivEventGroup = nullptr, *edtDisableIndivEventRank = nullptr,
              *edtDisableTeamEventGroup = nullptr, *edtDisableTeamEventRank = nullptr, *edtSportToken = nullptr,
              *edtTokenEndDate = nullptr;
    TOptionalDateEdit *edtEntryStartDate = nullptr, *edtEntryEndDate = nullptr, *edtTestStartDate = nullptr,
                      *edtTestEndDate = nullptr, *edtEntryModifyDate = nullptr, *edtNationalEndDate = nullptr,
                      *edtGameDateStart = nullptr, *edtGameDateEnd = nullptr;
    QComboBox *cmbNationalEnrollType = nullptr, *cmbDisableEntryType = nullptr, *edtDisableGameType = nullptr;
    QCheckBox *chkNeedResult = nullptr, *chkNeedResult2 = nullptr, *chkNeedResult3 = nullptr,
              *chkNeedResult4 = nullptr, *chkNeedPosition = nullptr, *chkDisableEntryFlag = nullptr,
              *chkSportRuleFlag = nullptr, *chkSportNoticeFlag = nullptr;
    // The four result boxes first, then the flags, then the restriction switch.
    QList<QCheckBox*> SportChecks;
    QWidget* plDisableEntry = nullptr;
    QAction *mSportRuleDelete = nullptr, *mSportNoticeDelete = nullptr;

private:
    void createSportRecord();
    void applyNationalEnrollRule();
    void applyResultTitleRule();
    // Delete in a date box: asks, empties the box and sends its own field empty.
    void sportDateKeyUp(TOptionalDateEdit* date, const QString& question);
    // A field save in the keys' order of the dates, the tokens and the sport's
    // delete (paratype 9), which sends the staff id once.
    struct FieldSave {
        const char* functitle = "setsport";
        const char* functype = "22";
        const char* paratype = "0";
        bool withSport = true;
        bool withGroup = false;
        bool withEvent = false;
        bool staffAgain = true;
        QString field{}, value{}, title{};
    };
    const JsonValue* sendFieldSave(const FieldSave& save);
    // The record reads' common keys.
    static JsonValue ruleRecordRequest(const char* functitle, const QString& gameId);
    // Reads one rule record with the further keys; a refusal is shown, a
    // reply opens the edit state afresh and sets LoadingFlag.
    const JsonValue* loadRuleRecord(const char* functitle, const QString& gameId,
                                    std::initializer_list<std::pair<const char*, QString>> keys);

    // ---- rule documents, rule files, tokens -------------------------------------------
public:
    void dtRuleDocDragDrop(const QString& path);
    void dtSportRuleDocDragDrop(const QString& path);
    void mExportSportRuleXmlClick();
    void mImportmSportRuleXmlClick();
    void edtGameTokenDblClick();
    // True when the renewal was answered and the sport reloaded.
    bool edtSportTokenDblClick(QLineEdit* box);
    void btnGameLoadFileClick();
    // The terminal file's name, made safe to lie in the Documents folder.
    static QString TerminalFileName(const QString& gameName, const QString& sportName);
    QLabel *dtRuleDoc = nullptr, *dtSportRuleDoc = nullptr;
    QMenu *pmRuleFunc = nullptr, *pmSportRuleFunc = nullptr;
    QFileDialog* OpenDialogXml = nullptr;
    QPushButton* btnGameLoadFile = nullptr;

private:
    void createRuleDocuments();
    void clearGameDocument(int kind);
    void clearSportDocument(int kind);
    JsonValue ruleFileRequest(const char* reportType, const QString& content, bool withSport) const;
    // Sends the rule file's Base64 and reloads the game that took it.
    void importRuleFile(const QString& base64, bool readPass);
    // After a competition date changed, unless the competition has begun.
    void simulateSchedule();
    // Registration units: the tab's further controls and one unit command.
    void createUnitControls();
    void arrangeUnitColumns();
    struct UnitCommand {
        const char* functype;  // empty: not sent
        const char* functitle;
        const char* question;  // empty: none asked
    };
    void unitCommand(const UnitCommand& command, std::initializer_list<std::pair<const char*, QString>> keys,
                     const QString& chooseAfter);
    void unitFieldCommand(const UnitCommand& command, const char* key, const QLineEdit* field);
    void connectSportControls();
    void createSubunitControls();
    // The organisation tab and the gun-holding unit tab.
    void createOrgControls();
    void createGunControls();
    void saveOrgField(QWidget* control, ParaCommit commit);
    void setOrgPicture(int kind);
    void clearOrgPicture(int kind);
    bool subunitRequest(const char* functype, const char* functitle,
                        std::initializer_list<std::pair<const char*, QString>> keys);
    void switchSubunit(QCheckBox* box, const char* functype, const char* functitle);

    // ---- age groups, events and their batch settings ----------------------------
public:
    void edtGroupNameExit(QLineEdit* edit);
    void edtGroupNameValidate(QLineEdit* edit);
    void edtGroupStartDateClosePicker(TOptionalDateEdit* date);
    void cmbGroupEntrySourceTypeClosePopup();
    void chkNonLocalGroupsAgeChange(QCheckBox* box);
    void plGroupInfoEntryMouseEnter();
    void btnGroupNewClick();
    void btnImportGroupClick();
    void edtGroupsDblClick();
    void plGroupInfoEntryDblClick();
    void mGroupDeleteClick();
    void mGroupDeleteEventClick();
    void edtEventNameExit(QLineEdit* edit);
    void edtEventNameValidate(QLineEdit* edit);
    void cmbEventTypeNoClosePopup();
    void cmbEventClassNoClosePopup();
    void cmbScoreTypeNoClosePopup();
    void cmbHaveToEntryFlagClosePopup();
    void chkNeedTeamEventChange(QCheckBox* box);
    void btnEventNewClick();
    void btnEventImportClick();
    void btnAllRoundImportClick();
    void edtEventsDblClick();
    void plEventInfoDblClick();
    void mEventDeleteClick();
    void mEventScoreTypeClick();
    void mEventLimitedClick();
    void mEventResultTypeClick();
    void mEventLimitedSportClick();
    QWidget *plGroupInfoEntry = nullptr, *plGroupNew = nullptr, *plEventNew = nullptr, *plEventAdd = nullptr;
    QLineEdit *edtGroupID = nullptr, *edtGroupName = nullptr, *edtGroupTotal = nullptr, *edtStartBirthYear = nullptr,
              *edtEndBirthYear = nullptr, *edtAthletesLimited = nullptr, *edtAthletesAllLimited = nullptr,
              *edtSubstituteLimited = nullptr, *edtNamesakeLimited = nullptr, *edtNamesakeGenderLimited = nullptr,
              *edtSameGenderLimited = nullptr, *edtEventsLimited = nullptr, *edtNonlocalEventsLimited = nullptr,
              *edtAthletesPerEvent = nullptr, *edtAllEventsLimited = nullptr, *edtRelayEventsLimited = nullptr,
              *edtAthletesNoLess = nullptr, *edtNonLocalStartBirthYear = nullptr, *edtNonLocalEndBirthYear = nullptr,
              *edtGroupNonLocalPercent = nullptr, *edtAthletesTypeLimited = nullptr, *edtGroupTypeCode = nullptr,
              *edtGroupShowOrder = nullptr, *edtGroupNameUp = nullptr, *edtEndDateUp = nullptr,
              *edtSameGroupAge = nullptr, *edtAthletesAllPerEvent = nullptr, *edtSpecialEvents = nullptr,
              *edtAthletesSpecialPerEvent = nullptr;
    TOptionalDateEdit *edtGroupStartDate = nullptr, *edtGroupEndDate = nullptr;
    QComboBox* cmbGroupEntrySourceType = nullptr;
    QCheckBox *chkEventsLimitedIncludeRelay = nullptr, *chkEventsLimitedIncludeTeam = nullptr,
              *chkNonLocalGroupsAge = nullptr, *chkEnableCrossGroup = nullptr, *chkUpBySameEventType = nullptr,
              *chkIgnoreFromGame = nullptr, *chkUpGroupNoGender = nullptr;
    QCheckBox *chkMale = nullptr, *chkFemale = nullptr, *chkMix = nullptr;
    QLineEdit *edtGroupNewName = nullptr, *edtGroupNewStartYear = nullptr, *edtGroupNewEndYear = nullptr,
              *edtGroupLimitedAthletes = nullptr, *edtGroupLimitedEvents = nullptr;
    QPushButton *btnGroupNew = nullptr, *btnImportGroup = nullptr;
    QLineEdit *edtEventID = nullptr, *edtEventName = nullptr, *edtEntriesLimited = nullptr,
              *edtEntryReservesLimited = nullptr, *edtEntryAthletesLimited_Event = nullptr,
              *edtEntryAthletesMale = nullptr, *edtEntryAthletesFemale = nullptr, *edtEntryAthletesNoLess = nullptr,
              *edtEntryIDCode = nullptr, *edtEntriesTypeLimited = nullptr, *edtOnlyOneCode = nullptr,
              *edtOnlyOneExclude = nullptr, *edtTeamAthletesLimited = nullptr, *edtTeamEventName = nullptr,
              *edtSubEventNames = nullptr;
    QLabel* lbEntriesLimited = nullptr;
    QComboBox *cmbEventTypeNo = nullptr, *cmbEventClassNo = nullptr, *cmbHaveToEntryFlag = nullptr;
    QCheckBox *chkNeedTeamEvent = nullptr, *chkOnlyEntryFlag = nullptr, *chkOnlyResultFlag = nullptr,
              *chkIsAllAround = nullptr, *chkSpecialQuotaFlag = nullptr, *chkEnableCrossDelegation = nullptr,
              *chkDisableGroupAthletesLimited = nullptr, *chkOnlyMaleFlag = nullptr, *chkOnlyFemaleFlag = nullptr,
              *chkDisableAthleteEventsLimited = nullptr, *chkDisableSportAthletesLimited = nullptr,
              *chkIsOnlyOne = nullptr, *chkIsSameLimitedCrossGroup = nullptr, *chkEnableGenderX = nullptr,
              *chkEnableCrossGroupEvent = nullptr, *chkDisableUpControl = nullptr, *chkIsTemporary = nullptr;
    QLineEdit *edtNewEventName = nullptr, *edtNewEventLimited = nullptr;
    QPushButton *btnEventNew = nullptr, *btnEventImport = nullptr, *btnAllRoundImport = nullptr;
    QCheckBox* chkAutoClearEvents = nullptr;
    // The line an event of the listing is written as; boat sports count in boats.
    static QString EventLine(const QString& name, int type, bool boatSport, const QString& limited, int limitedCount,
                             const QString& most, int mostCount, const QString& least, int leastCount,
                             const QString& reserves, int reservesCount);

private:
    void createGroupPanel();
    void createEventPanel();
    // The wheel over a closed list or a date of the rule panels scrolls the panel.
    void guardRuleInputsFromWheel();
    bool groupChosen() const;
    bool groupTextSave(QLineEdit* edit, bool showFailure);
    // Asks, then sends the record's delete (paratype 9); a refusal is shown.
    bool confirmedDelete(const char* question, const FieldSave& save);
    // Rebuilds the rule tree and selects the current group again; with
    // reload the click shows and loads its panel.
    void reselectGroup(bool reload);
    void applyEventLoadRules(int type);
    const JsonValue* sendEventLine(const QString& line, bool allRound);
    void importEventLines(bool allRound);
    struct EventCopy {
        const char* fields;
        QStringList columns;
        const char* flagColumn;
        bool wholeSport;
        const char* question;
    };
    void copyEventSettings(const EventCopy& copy);
};

extern TFrmPara* FrmPara;
