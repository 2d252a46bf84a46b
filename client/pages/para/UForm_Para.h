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
    void btnNewEnrollYearCoachClick();
    void btnDeleteEnrollYearCoachClick();
    void btnInitEnrollYearCoachClick();
    void btnNewEnrollYearJudgeClick();
    void btnDeleteEnrollYearJudgeClick();
    void btnInitEnrollYearJudgeClick();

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
    QWidget* createEnrollYearTab();
    QWidget* createYearTab(const char* kind, QLineEdit*& yearEdit, std::array<TOptionalDateEdit*, 4>& dates,
                           QLineEdit*& newYear, QPushButton*& add, QPushButton*& del, QPushButton*& init);
    QWidget* createGamesTab();
    QWidget* createGamePanel();
    QWidget* createOtherTabs();
    void placeButton(QPushButton* button, bool shown);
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

    // Registration units: the tab's further controls and one unit command.
    void createUnitControls();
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
    bool subunitRequest(const char* functype, const char* functitle,
                        std::initializer_list<std::pair<const char*, QString>> keys);
    void switchSubunit(QCheckBox* box, const char* functype, const char* functitle);
};

extern TFrmPara* FrmPara;
