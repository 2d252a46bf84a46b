#pragma once
// TFrmAthlete: the athlete register page. Created once at start-up, lives
// until the program ends; the main window hosts its LayoutForm and sets it up
// for one function code at a time.

#include "AthleteRecord.h"
#include "Json.h"
#include "RecordPanel.h"
#include "WorkbookImportChoice.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QListWidgetItem;
class QPointF;
class ResizeGuard;
class TComboEdit;
class TOptionalDateEdit;
class TItemListView;
struct TRecordField;

class TFrmAthlete : public QWidget {
    Q_OBJECT

public:
    explicit TFrmAthlete(QWidget* parent = nullptr);
    ~TFrmAthlete() override;

    // ---- hosting -----------------------------------------------------------
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // ---- set-up and opening ------------------------------------------------
    void FormCreate(QObject* Sender = nullptr);
    void FormClose(QObject* Sender = nullptr);
    void FormDestroy(QObject* Sender = nullptr);
    void SetAthleteContext(int userClass, const QString& staffId, int athleteType, int gameId,
                           const QString& listAddon, bool unfilteredListAllowed, bool addAllowed, bool editAllowed,
                           int functionCode, int ownerOption);
    void SetAthleteAccessContext(int userClass, const QString& staffId, int athleteType, int gameId,
                                 const QString& listAddon, bool unfilteredListAllowed, bool addAllowed,
                                 bool editAllowed, int functionCode, bool accessGranted);
    void SetBatchEntryAllowed(bool allowed);
    void SetViewKind(int viewKind);
    void ResetAthleteContext(int userClass, const QString& staffId);
    void OpenAthletePage(QObject* Sender = nullptr);
    void Layout_InfoResize(QObject* Sender = nullptr);
    void plInfo1Resize(QObject* Sender = nullptr);
    void LayoutFormResize(QObject* Sender = nullptr);
    void ArrangeInfoWidths();
    // The width the panel arrangement gives a list or coach column: a column
    // that gave way to a narrow window takes it again where the room allows.
    static void setLaidOutWidth(QWidget* column, int width);

    // ---- configuration, query ----------------------------------------------
    void ConfigureAthletePage(int userClass, int athleteType);
    // False when the request got no reply (the caller may retry later).
    bool QueryAthletes();
    void LoadAthleteCodeLists();
    void LoadGunCodeLists();
    bool CodeListsLoaded = false;
    void mAgeErrorClick(QObject* Sender);
    QStringList ScoreTypeRatios, TrainTypeIds, TrainTypeNames, FeedTypeIds, FeedTypeNames;
    QMenu* pmApproveFail = nullptr;
    QComboBox *cmbLevels = nullptr, *cmbAthleteFlag = nullptr, *cmbAthleteFlag_Athlete = nullptr,
              *cmbEnrollRequestType = nullptr, *cmbGrade_Athlete = nullptr, *cmbTrainingType = nullptr,
              *cmbResult_GameClass = nullptr, *cmbTraining_GameClass = nullptr, *cmbGameT_GameClass = nullptr,
              *cmbGameType_Gun = nullptr, *cmbBuyPlan_GunType = nullptr, *cmbGun_Athletes = nullptr,
              *cmbAthlete_Guns = nullptr;
    void pmReport_TrainingPopup(QObject* Sender = nullptr);
    void pmReport_SchoolPopup(QObject* Sender = nullptr);
    // The gun register's athletes are of a kind the athlete list does not
    // hold: its menu offers that list only for the kinds it covers.
    void pmReport_GunPopup(QObject* Sender = nullptr);
    void btnQueryClick();
    // The condition and keys QueryAthletes would send now, without sending.
    JsonValue AthleteListRequest(bool& refused, QString& refusal);

    // ---- record tab, result tabs and gun register: the entry points --------
    void ClearAthletePanel();
    void NewAthlete();
    void ShowAthlete(const QString& athleteId);
    void AddAthleteListItem(const QString& athleteId, const QString& name, const QString& unit, const QString& sport,
                            int athleteType);
    void LoadCoachTree();
    void LoadGunList();
    void LoadBuyPlanTotals();
    void LoadGameResults(const QString& athleteId);
    // The competition results of an athlete, or (no athlete) those the extra condition names.
    void ListGameResults(const QString& athleteId, const QString& extraFilter);
    void mInfo_ResultGameClick(QObject* Sender = nullptr);
    // 按身份证号查询注册系统成绩 only while an athlete with an identity number is chosen.
    void ShowReadResultByID();
    void mInfo_CultureClick(QObject* Sender = nullptr);
    void mInfo_ResultCultureClick(QObject* Sender = nullptr);
    void mInfo_ResultTestClick(QObject* Sender = nullptr);
    void mInfo_AthleteMedicalClick(QObject* Sender = nullptr);
    void plFunc_AthleteDblClick(QObject* Sender = nullptr);
    void LoadCultureResults(const QString& athleteId);
    void LoadCultureTestResults(const QString& athleteId);
    void LoadTestResults(const QString& athleteId);
    void LoadOutlineResults(const QString& athleteId);
    void LoadAthleteLevels(const QString& athleteId);
    void LoadAthleteFamily(const QString& athleteId);
    void LoadAthleteResume(const QString& athleteId);
    void LoadMedicalRecords(const QString& athleteId);
    void ShowGun(const QString& gunId);
    void LoadBuyPlans(const QString& enrollYear, const QString& unitName);

    // ---- the coach tree, the team and school menus ----------------------------
    void treeCoachsClick(QObject* Sender = nullptr);
    void treeCoachsDblClick(QObject* Sender = nullptr);
    void treeCoachsMouseMove(QObject* Sender, const QPointF& at);
    void btnTeamManageClick(QObject* Sender = nullptr);
    void pmTeamManagePopup(QObject* Sender = nullptr);
    void pmInfoEntry_SchoolPopup(QObject* Sender = nullptr);
    void mVactionRequestClick(QObject* Sender = nullptr);
    // The related-record button and its menus.
    void btnInfoEntryClick(QObject* Sender = nullptr);
    void pmInfoEntry_EnrollPopup(QObject* Sender = nullptr);
    void mRequest_AthleteLevelClick(QObject* Sender = nullptr);
    void mInfo_FitnessClick(QObject* Sender = nullptr);
    QString CoachName;               // the coach chosen in the tree
    QString LastGroupSport;          // the last double-clicked group's sport; "XX" after a tree load
    int TreeMouseX = 0, TreeMouseY = 0;
    QPushButton* btnTeamManage = nullptr;
    QComboBox* cmbGames = nullptr;  // the culture-test games
    QStringList CultureGameIds;
    QLabel *lbMedical = nullptr, *lbTestResult = nullptr, *lbOutlineResult = nullptr, *lbTitle_Level = nullptr,
           *lbTitle_Resume = nullptr, *lbTitle_Family = nullptr;
    // The team menu's commands, the side buttons that mirror them and the tree's own menu.
    void createTeamCommands();
    // btnTeamManage shown at the first place of its row, the row's other shown buttons after it.
    void PlaceTeamManageFirst();
    QWidget* GridLayout1 = nullptr;  // the side buttons on plTeamButtons
    QPushButton *gbtnTraining = nullptr, *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr,
                *btnGameTraining = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr;
    QMenu* pmReport_School_Coach = nullptr;
    QAction* mTraining_Coach = nullptr;

    // ---- the gun register and purchase plans ----------------------------------
    void ClearGunPanel();
    void ClearBuyPlanPanel();
    int CurrentPlanId = -1;

    // ---- the review rejection ---------------------------------------------------
    void ApproveFailWithReason(const QString& reason);
    void btnApproveBackClick(QObject* Sender = nullptr);
    QWidget* plApprove = nullptr;
    QLineEdit* edtApproveMsg = nullptr;
    QPushButton* btnApproveBack = nullptr;

    // ---- the filter bar ------------------------------------------------------
    void LoadQueryFilters();
    void LoadSchoolLists(const QString& schoolId);
    void cmbEntryGameChange(QObject* Sender = nullptr);
    void cmbQuerySchoolChange(QObject* Sender = nullptr);
    void cmbUnitClosePopup(QObject* Sender = nullptr);
    void cmbSportChange(QObject* Sender = nullptr);
    void chkOnlyToDoChange(QObject* Sender = nullptr);
    void chkOnlyFailChange(QObject* Sender = nullptr);
    void chkOnlyOKChange(QObject* Sender = nullptr);
    QStringList EntryGameIds, EntryGameAthleteTypes, QuerySchoolIds;
    QStringList ClassGrades, CourseFieldNames, CourseNames, TestTypeNos, PlanGameClasses, PlanGameAddresses;
    QComboBox *cmbCounty = nullptr, *cmbQuality = nullptr, *cmbBoardFeelType = nullptr, *cmbBoardStandard = nullptr,
              *cmbDormBuildingNo = nullptr, *cmbClassID = nullptr, *cmbTestTypes = nullptr,
              *edtResult_GameName = nullptr, *cmbGameT_GameName = nullptr;

    // ---- list selection, tab dispatch and the item menu ---------------------
    void ListAthletesItemClick(QObject* Sender, QListWidgetItem* item);
    void btnToEntryClick(QObject* Sender = nullptr);
    void chkAllAthletesChange(QObject* Sender = nullptr);
    void ListAthletesMouseMove(QObject* Sender, const QPointF& at);
    void ListAthletesButtonClick(QObject* Sender, QListWidgetItem* item);
    // The item menu for the login and function code (none while the item button is hidden).
    QMenu* AthleteItemMenu() const;
    int AthleteListMouseX = 0, AthleteListMouseY = 0;
    QString ShownGunId;

    // ---- context -----------------------------------------------------------
    int PageUserClass = 0;
    QString PageStaffId;
    int PageAthleteType = 0;
    int EffectiveAthleteType = 0;
    int PageGameId = 0;
    QString PageListAddon;
    int PageFunctionCode = 0;
    int PageEditMode = 4;  // 3 may add and change, 4 query only
    int PageViewKind = 1;
    int OwnerOption = -1;
    bool UnfilteredListAllowed = false;
    bool AddAllowed = false;
    bool BatchEntryAllowed = false;
    QString PageSchoolId;
    QString PageSchoolName;
    QString QuerySchoolId;
    bool ReloadNeeded = false;
    bool FirstListLoaded = false;
    int PhotoTitlesType = 0;
    int RequestKind = -1;
    bool ImportTabPrepared = false;
    bool GameResultTabPrepared = false;
    int CoachTreeKind = 0;
    bool FirstLoadFailed = false;  // the context's first list got no reply: the next set-up reloads
    bool EditAllowed = false;  // as the set-up passed it
    int OpenCount = 0;         // openings, for the main window's tests

    // ---- the record tab's shown athlete and flags --------------------------
    TRecordEditState RecordState;
    bool& NewRecordFlag = RecordState.NewRecordFlag;  // a new record not yet saved
    bool& EditingFlag = RecordState.EditingFlag;      // the shown record is in change mode
    bool& ChangedFlag = RecordState.ChangedFlag;      // the record changed in change mode
    bool CoachListLoading = false;  // the coach lists are being filled: their handlers do nothing
    // Set when the user enters a single-field control, cleared before its
    // command is sent and whenever the panel is cleared.
    struct EntryGuards {
        bool nonLocal = false, professional = false, atSchool = false, unitDeclare = false, idCard = false,
             cultureResult = false, gender = false, birthYear = false, coach = false, coach2 = false,
             coachTime = false, request = false, nationFlag = false;
    } Guards;
    bool TemplateChoiceMode = false;
    AthleteRecord CurrentAthlete;
    int ModifyMode = 0;       // the modify right the shown record grants
    int InfoEntryMode = 0;    // what the related-records command opens
    int HistoryListKind = 0;  // 0 coach assignments, 1 gun holdings
    // The unit, sport and sport whose lists were loaded last.
    QString DeclareUnitsFor, CoachListSport, TestTypesSport;
    QString AthletePageSport;
    QString AthletePageVacationId;
    QStringList CoachStaffIdList, OutlineTypeNos;
    int CoachHistoryIndex = -1;  // the chosen coach-history item
    int SchoolRequestApprovalType = -1;  // the approval type of the shown school request
    // The shown record's values that only the command rules read.
    struct RecordRules {
        QString fingerstatus, nofingerflag, status;
        int fingercounts = 0, hasidcard = 0, enablemodify = 0, enabledeclare = 0, enabledeclareundo = 0,
            enableapprove = 0, enableapproveundo = 0, enableattachenroll = 0, enablerequestenroll = 0,
            enablerequest = 0, enablerequestapprove = 0, changedeclare = 0, changetype = 0;
    } ShownRules;
    QString LoadedUnit;
    QString LoadedSport;
    QString CoachFilter;
    QString GroupSport;
    QString ResultTreeYear, ResultTreeGameClass, ResultTreeGameName;

    // Index-aligned with their choice boxes.
    QStringList PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights;
    QStringList AthleteFlagIds, ClassIds;

    QList<QCheckBox*> CourseChecks, TestChecks, OutlineChecks;

    // ---- controls ------------------------------------------------------------
    QTabWidget* TabControl1 = nullptr;
    QWidget *tbEntry = nullptr, *tabAthleteImport = nullptr, *tabGuns = nullptr, *tabGunBuyPlan = nullptr,
            *tabCultureResult_Enroll = nullptr, *tabGameResult = nullptr, *tabCultrueResult = nullptr,
            *tabTestResult = nullptr, *tabMedical = nullptr, *tabOutlineResult = nullptr, *tabLevel = nullptr;
    QWidget *Layout_Info = nullptr, *plLeft = nullptr, *plLeft_Coach = nullptr, *plLeft_Bottom = nullptr,
            *plInfo1 = nullptr, *plInfo = nullptr, *plImage1 = nullptr, *plImage = nullptr, *plFunc_Athlete = nullptr,
            *plAthlete_Info = nullptr, *plResultQuery = nullptr, *plPhoto = nullptr, *plBigImage = nullptr,
            *plLevel_Photo = nullptr, *plRemark_Athlete = nullptr, *plGameResultEntry = nullptr,
            *plAthlete_Guns = nullptr, *plTeamButtons = nullptr, *plFunc_Gun_Athletes = nullptr,
            *plCoachHistory = nullptr, *myIDCardFrame = nullptr;
    QList<QWidget*> ResultButtonPanels;
    QWidget *plbtnQuery = nullptr, *plQuery_EnrollType = nullptr, *plQuery_ApproveType = nullptr,
            *plQuery_School = nullptr, *plQuery_School_Athlete = nullptr, *plQuery_Left = nullptr, *plQuery_Unit = nullptr,
            *plQuery_Unit_Declare = nullptr, *plQuery_Sport = nullptr, *plQueryGame = nullptr,
            *plQuery_RequestType = nullptr;
    QWidget* QueryBar = nullptr;
    TItemListView* ListAthletes = nullptr;
    QList<TItemListView*> PageLists;  // the 14 list views the configuration empties
    TItemListView *ListGun_Athletes = nullptr, *ListBuyPlan = nullptr;
    QTreeWidget* treeCoachs = nullptr;
    QLabel *lbAthleteCounts = nullptr, *lbInfoStatus = nullptr, *lbClass = nullptr, *lbLeft_Coach = nullptr,
           *lbUnit_Athlete = nullptr, *lbAthleteRemark = nullptr, *lbPhotoStatus = nullptr,
           *lbCutureResult = nullptr, *lbGameResult = nullptr;
    QLabel *lbQuality = nullptr, *lbSchoolTime = nullptr, *lbSchool = nullptr, *lbSchoolCoach = nullptr,
           *lbNationEnrollNo = nullptr, *lbTrainingTime = nullptr, *lbNationality = nullptr,
           *lbAddress_Athlete = nullptr;
    QCheckBox *chkAllAthletes = nullptr, *chkOnlyToDo = nullptr, *chkOnlyFail = nullptr, *chkOnlyOK = nullptr,
              *chkOnlyAllInfo = nullptr, *chkLeaveSchool = nullptr, *chkNotInDuty = nullptr,
              *chkAutoShowPhoto = nullptr, *chkNonLocal = nullptr;
    QRadioButton *rbAll = nullptr, *rbOnlyConfirm = nullptr, *rbOnlyNew = nullptr;
    TComboEdit *cmbUnit = nullptr, *cmbSport = nullptr, *cmbQuerySchool = nullptr, *cmbEntryGame = nullptr,
               *cmbUnitDeclare_Title = nullptr, *cmbQueryRequestType = nullptr, *cmbFromCounty = nullptr,
               *cmbAthlete_Flag = nullptr, *cmbClass = nullptr, *cmbCoach = nullptr;
    QComboBox *cmbSport_Athlete = nullptr, *cmbSport_GameResult = nullptr, *cmbUnit_Gun = nullptr,
              *cmbUnit_ByuPlan = nullptr;
    QComboBox *cmbPhotoTitles = nullptr, *cmbFingers = nullptr, *cmbUnit_Athlete = nullptr,
              *cmbNationality = nullptr;
    QLineEdit *edtName_Search = nullptr, *edtAthleteRemark = nullptr, *edtNationEnrollNo = nullptr,
              *edtAddress_Athlete = nullptr, *edtMedicalDate = nullptr;
    QList<QTextEdit*> MedicalTexts;
    QPushButton *btnQuery = nullptr, *btnAddAthlete = nullptr, *btnStartIDCard = nullptr,
                *btnImportNationEnroll = nullptr, *btnFinger1 = nullptr, *btnFinger2 = nullptr,
                *btnToEntry = nullptr, *btnToEntry2 = nullptr, *btnToEntry3 = nullptr, *btnToEntry4 = nullptr,
                *btnToEntry5 = nullptr, *btnToEntry6 = nullptr, *btnToEntry9 = nullptr,
                *btnToEntry_Result = nullptr, *btnAddCultureResult = nullptr, *btnAddCulture_Enroll = nullptr,
                *btnAddResult = nullptr, *btnAddOutline = nullptr, *btnAddTestResult = nullptr,
                *btnSaveCoach = nullptr, *btnAddMedical = nullptr, *btnPhotoDelete = nullptr,
                *btnPhotoMatch = nullptr, *btnMatchFinger = nullptr, *btnSetNoFinger = nullptr,
                *btnPhotoTake = nullptr;
    QProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
    QMenu *pmReport_School_GameResult = nullptr, *pmTeamManage = nullptr, *pmInfoEntry_School = nullptr,
          *pmReport_Training = nullptr, *pmReport_Test = nullptr, *pmReport_Outline = nullptr,
          *pmReport_Medical = nullptr, *pmReport_School = nullptr, *pmInfoEntry_Enroll = nullptr;
    QMenu* TreeCoachsPopupMenu = nullptr;
    // Layout_InfoResize's, shared by every resize that calls it.
    ResizeGuard* InfoResize = nullptr;
    void arrangeInfo();
    void scrollHostToTop();  // the pop-up menu of treeCoachs, none until a layout gives one
    QPushButton* btnReadResultByID = nullptr;
    QWidget *tabFamily = nullptr, *tabResume = nullptr, *tabTraining = nullptr;
    QAction *mInfo_Culture = nullptr, *mInfo_Fitness = nullptr, *mInfo_AthleteMedical = nullptr;

    // ---- record panel layout by organisation kind (UForm_Athlete_Layout.cpp) ----
    enum class RecordLayout { TrainingTeam, GunRegister, Club, SportsSchool, Registration };
    RecordLayout ChooseRecordLayout() const;
    // Step 6 of the configuration: shows, hides, labels and places the record fields.
    void ApplyRecordLayout();
    RecordLayout ShownRecordLayout = RecordLayout::Registration;
    QLabel *lbGrade_Athlete = nullptr, *lbCounty = nullptr, *lbBirthYear = nullptr, *lbList_Title = nullptr,
           *lbStatus_Finger = nullptr, *lbStatus_Athlete = nullptr, *lbEnrollID = nullptr;
    QLineEdit *edtCoach_Athlete = nullptr, *edtBirthYear = nullptr, *edtUnitDeclare = nullptr;
    QComboBox* cmbUnitDeclare = nullptr;
    QCheckBox *chkProfessional = nullptr, *chkAtSchool = nullptr;
    QWidget *plAthlete_Coach = nullptr, *plAthlete_Coach2 = nullptr, *plCoachTime = nullptr;

    // ---- the record panel (UForm_Athlete_Record.cpp) ------------------------------
    void SetAthletePanelReadOnly();
    void SetAthletePanelEditable();
    // ---- new athlete, saving and rights (UForm_Athlete_Save.cpp, UForm_Athlete_Rights.cpp)
    void btnAddAthleteClick(QObject* Sender = nullptr);
    void btnSave_AthleteClick(QObject* Sender = nullptr);
    void edtName_AthleteExit(QObject* Sender = nullptr);
    void edtName_AthleteChange(QObject* Sender = nullptr);
    void btnModify_AthleteClick(QObject* Sender = nullptr);
    void btnDeleteAthleteClick(QObject* Sender = nullptr);
    void btnCloseClick(QObject* Sender = nullptr);
    // The request of the record save, as the flags and the controls' states give it.
    JsonValue AthleteSaveRequest();
    // The record's fields as the save's checks judge them.
    QList<TRecordField> AthleteRecordFields() const;
    // ---- declare and review (UForm_Athlete_Review.cpp) ------------------------------
    enum class ReviewOperation { Declare, DeclareUndo, Approve, Fail, ApproveUndo };
    void RunReview(ReviewOperation operation, const QString& reason = QString());
    void btnDeclareClick(QObject* Sender = nullptr);
    void btnDeclareCancelClick(QObject* Sender = nullptr);
    void btnApproveOKClick(QObject* Sender = nullptr);
    void btnApproveFailClick(QObject* Sender = nullptr);
    void btnApproveUndoClick(QObject* Sender = nullptr);
    // ---- the campus card link (UForm_Athlete_CampusCard.cpp) ------------------------
    // The code a typed card number is sent as.
    static QString CampusCardCode(const QString& typed);
    void btnStartCardClick(QObject* Sender = nullptr);
    void edtSchoolCardNoKeyUp(QObject* Sender, int key);
    void btnDeleteCardClick(QObject* Sender = nullptr);
    // ---- the identity number check (UForm_Athlete_IdentityCheck.cpp) ---------------
    void edtIDCard_AthleteEnter(QObject* Sender = nullptr);
    void edtIDCard_AthleteChangeTracking(QObject* Sender = nullptr);
    void edtIDCard_AthleteExit(QObject* Sender = nullptr);
    bool IdentityEnteredFlag = false;  // the field was entered for the record on display
    bool IdentityEditedFlag = false;   // the number changed since
    bool IdentityRefused = false;      // the check refused the number: the save stays closed
    // ---- single-field commands (UForm_Athlete_Flags.cpp) ------------------------------
    // One command of Interface_Athlete_Flags_Function for the shown athlete; false
    // (the error shown) when refused.
    bool SendAthleteFlag(int functype, const char* functitle, const QString& value, const QString& remark,
                         const QString& dutyFlag = QString());
    void chkNonLocalChange(QObject* Sender = nullptr);
    void chkProfessionalChange(QObject* Sender = nullptr);
    void chkAtSchoolChange(QObject* Sender = nullptr);
    void edtBirthYearKeyUp(QObject* Sender, int key);
    void edtCultureResultExit(QObject* Sender = nullptr);
    void cmbUnitDeclareChange(QObject* Sender = nullptr);
    void edtUnitDeclareKeyUp(QObject* Sender, int key);
    void lbNationFlagClick(QObject* Sender = nullptr);
    void edtNationEnrollNoExit(QObject* Sender = nullptr);
    QString RememberedBirthYear;
    bool CultureResultChanged = false;
    // What the shown record holds of the single-field marks.
    struct StoredMarkValues {
        bool nonLocal = false, professional = false, atSchool = false;
        QString cultureResult;
    } StoredMarks;
    // ---- coaches (UForm_Athlete_Coaches.cpp) -------------------------------------------
    void cmbAthlete_Coach2ClosePopup(QObject* Sender = nullptr);
    void btnCoachFUncClick(QObject* Sender = nullptr);
    void mCoach_MainClick(QObject* Sender = nullptr);
    void mCoach_SecondaryClick(QObject* Sender = nullptr);
    void mCoach_CancelClick(QObject* Sender = nullptr);
    void cmbAthlete_CoachClosePopup(QObject* Sender = nullptr);
    void ListCoachHistoryItemClick(QObject* Sender, QListWidgetItem* item);
    void ListCoachHistoryButtonClick(QObject* Sender, QListWidgetItem* item);
    void cmbClassIDClosePopup(QObject* Sender = nullptr);
    int ShownCoachIndex = -1;  // the coach the single-step panel showed
    QMenu* pmCoachFunc = nullptr;
    QAction *mCoach_Main = nullptr, *mCoach_Secondary = nullptr, *mCoach_Cancel = nullptr;
    TOptionalDateEdit *edtCoachStart = nullptr, *edtCoachEnd = nullptr;
    // ---- Coach history: its gun view and the record lists' closing --------------------
    void LoadAthleteGuns(const QString& athleteId);
    void mGunCancelClick(QObject* Sender = nullptr);
    void ListResultMouseMove(QObject* Sender, const QPoint& At);
    void cmbDormBuildingNoClosePopup(QObject* Sender = nullptr);
    void cmbUnit_AthleteClosePopup(QObject* Sender);
    QMenu* pmGunCancel = nullptr;
    QAction* mGunCancel = nullptr;
    QPoint ListResultMouse;  // the last pointer position over ListCoachHistory's items
    // School business requests
    void btnRequest_SchoolClick(QObject* Sender = nullptr);
    void pmRequestPopup(QObject* Sender = nullptr);
    void mLeaveSchoolClick(QObject* Sender = nullptr);
    void mTrainningClick(QObject* Sender = nullptr);
    void mTrainingBackClick(QObject* Sender = nullptr);
    void mTrainFormalClick(QObject* Sender = nullptr);
    void mFeedClick(QObject* Sender = nullptr);
    void mStaySchoolClick(QObject* Sender = nullptr);
    void mChangeSportClick(QObject* Sender = nullptr);
    void btnRequestGoClick(QObject* Sender = nullptr);
    void btnRequestApproveOKClick(QObject* Sender = nullptr);
    void btnRequestApproveBackClick(QObject* Sender = nullptr);
    void btnRequestApproveModifyClick(QObject* Sender = nullptr);
    void btnRequestApproveReturnClick(QObject* Sender = nullptr);
    void btnRequestApproveCancelClick(QObject* Sender = nullptr);
    void btnReturnSchoolClick(QObject* Sender = nullptr);
    // The pending request of the shown record, read-only in plRequest (the record's school id).
    void ShowSchoolRequest(const QString& schoolId);
    // The new request as the form holds it now, without sending.
    JsonValue SchoolRequestNewRequest() const;
    int SchoolRequestKind = -1;  // the school request in preparation; -1 after every set-up
    QMenu* pmRequest = nullptr;
    QAction *mLeaveSchool = nullptr, *mTrainning = nullptr, *mTrainingBack = nullptr, *mTrainFormal = nullptr,
            *mFeed = nullptr, *mStaySchool = nullptr, *mChangeSport = nullptr, *mBoneAge = nullptr;
    void connectSchoolRequests();
    void prepareSchoolRequest(int code);
    void finishSchoolRequestForm();
    void showSchoolRequestPanel();
    void reviewSchoolRequest(const char* functitle);
    // ---- the command row (UForm_Athlete_Commands.cpp) -------------------------------
    void ShowCaptureCommands();
    void ShowRecordCommands();
    void ShowRequestCommands();
    void ShowReportCommands();
    void ShowNoIDCardCommand();
    void ShowFurtherModifyCommands();
    void ShowFunction35Commands();
    OfferBarButtons CommandBar{4, 92};
    QWidget* plFuncButtons = nullptr;  // the row the record commands are placed in
    QLineEdit *edtName_Athlete = nullptr, *edtIDCard_Athlete = nullptr, *edtGender_Athlete = nullptr,
              *edtSchool_Athlete = nullptr, *edtSchoolReg = nullptr, *edtSchool_Time = nullptr,
              *edtTrainingTime = nullptr, *edtSchoolNum_Athlete = nullptr, *edtPolice_Athlete = nullptr,
              *edtHousehold_Athlete = nullptr, *edtNativePlace_Athlete = nullptr, *edtParantName_Athlete = nullptr,
              *edtParantTele_Athlete = nullptr, *edtParantUnit_Athlete = nullptr, *edtParantAddress_Athlete = nullptr,
              *edtAddon = nullptr, *edtDormRoomNo = nullptr, *edtBedNo = nullptr, *edtCultureResult = nullptr,
              *edtTrainingStart = nullptr, *edtTrainingEnd = nullptr, *edtNationTime = nullptr,
              *edtNationTime2 = nullptr, *edtSchoolCardNo = nullptr, *edtRequestRemark = nullptr,
              *edtRequestTeam = nullptr;
    QLabel *lbNationFlag = nullptr, *lbUnitDeclare = nullptr, *lbCoach_Change = nullptr, *lbCoach_Change2 = nullptr,
           *lbRequestTitle = nullptr, *lbRequestStatus = nullptr, *lbStartTime = nullptr, *lbEndTime = nullptr,
           *lbRequestType = nullptr, *lbRequestRemark = nullptr, *lbRequestTeam = nullptr;
    QPushButton *btnSave_Athlete = nullptr, *btnDeleteAthlete = nullptr, *btnClose = nullptr,
                *btnModify_Athlete = nullptr, *btnDeclare = nullptr, *btnDeclareCancel = nullptr,
                *btnApproveOK = nullptr, *btnApproveFail = nullptr, *btnApproveUndo = nullptr, *btnRequest = nullptr,
                *btnReport = nullptr, *btnQueryTotal = nullptr, *btnInfoEntry = nullptr, *btnAthleteModify = nullptr,
                *btnReturnSchool = nullptr, *btnToRecord = nullptr, *btnDeclareNoIDCard = nullptr,
                *btnRequest_School = nullptr, *btnCoachFUnc = nullptr, *btnStartCard = nullptr,
                *btnDeleteCard = nullptr, *btnRequestGo = nullptr, *btnRequestApproveOK = nullptr,
                *btnRequestApproveBack = nullptr, *btnRequestApproveModify = nullptr,
                *btnRequestApproveReturn = nullptr, *btnRequestApproveCancel = nullptr, *btnRequestApplying = nullptr,
                *btnApproveOK2 = nullptr, *btnApproveFail2 = nullptr, *btnApproveCancel = nullptr;
    QComboBox *cmbAthlete_Coach = nullptr, *cmbAthlete_Coach2 = nullptr, *cmbRequestType = nullptr,
              *cmbOutlineTypes = nullptr;
    TOptionalDateEdit *edtStartTime = nullptr, *edtEndTime = nullptr;
    QWidget *plRequest = nullptr, *plRequest2 = nullptr, *plRequestInfo = nullptr, *plApproveButtons2 = nullptr;
    TItemListView* ListCoachHistory = nullptr;
    QMenu* pmReport = nullptr;
    QAction *mAthleteInfo = nullptr, *mAthleteEntry = nullptr, *mAthleteResult = nullptr,
            *mAthleteInfo_School = nullptr, *mAthleteInfo_School_Approve = nullptr, *mAthleteLog = nullptr;
    // The record edits of the change mark, and the Enter chain between the fields.
    QList<QLineEdit*> RecordEdits;

    // ---- media column: photos, viewer and face check (UForm_Athlete_Photos.cpp) ----
    // 0 nothing shown, 1 a photo of the chosen kind was asked for, 2 a finger picture.
    int PhotoViewState = 0;
    // The fingers, stored card and first photo of the shown record's rows.
    void ShowAthleteMedia(const JsonValue* rows);
    void ClearAthleteMedia();
    void RefreshPhotoStatus(const QString& athleteId);
    void OnAthletePhotoSaved(const QString& athleteId, int photoKind);
    void cmbPhotoTitlesChange(QObject* Sender = nullptr);
    void btnPhotoTakeClick(QObject* Sender = nullptr);
    void btnPhotoDeleteClick(QObject* Sender = nullptr);
    void btnPhotoMatchClick(QObject* Sender = nullptr);
    void imgPhotoClick(QObject* Sender = nullptr);
    void imgPhotoDblClick(QObject* Sender = nullptr);
    void mImageViewClick(QObject* Sender = nullptr);
    void mImageDeleteClick(QObject* Sender = nullptr);
    void pmImageFuncPopup(QObject* Sender = nullptr);
    void HideBigImage(QObject* Sender = nullptr);  // the clicks on the record that close the viewer
    void chkAutoShowPhotoChange(QObject* Sender = nullptr);
    void plImage1Resize(QObject* Sender = nullptr);
    void plImageResize(QObject* Sender = nullptr);
    // The role rule of the image menu's delete items.
    bool ImageMenuRoleAllowed() const;
    // The column's shared steps; the viewer's turn, zoom and close buttons are plBigImage's own.
    class TPhotoColumn* PhotoSteps = nullptr;
    class TPictureLabel* imgPhoto = nullptr;
    class TTurnableImage* ImageBig = nullptr;
    class TfrrmImage* frrmImage1 = nullptr;
    QWidget *plPhotFunc = nullptr, *plPhotoType = nullptr, *plSchoolCard = nullptr, *plImageView = nullptr,
            *plFingerFunc = nullptr, *plIDCardFunc = nullptr;
    QLabel* lbPhotoFunc = nullptr;
    QPushButton *btnCloseBigImage = nullptr, *btnTurnLeft = nullptr, *btnTurnRight = nullptr, *btnZoomUp = nullptr,
                *btnZoomDown = nullptr;
    QMenu* pmImageFunc = nullptr;
    QAction *mImageView = nullptr, *mImageDelete = nullptr, *mFingerDelete = nullptr;

    // ---- identity card on the page (UForm_Athlete_IdCard.cpp) -------------------
    // Null once the main window that hosts the page's layout has deleted it.
    class TIDCard_Frame* cardFrame() const;
    QPointer<QWidget> CardFrameGuard;
    void setupCardFrame();
    void btnStartIDCardClick(QObject* Sender = nullptr);
    void myIDCardFrameImage2DblClick(QObject* Sender = nullptr);
    void myIDCardFrameImage2MouseMove(QObject* Sender, const QPointF& at);
    void myIDCardFrameDblClick(QObject* Sender = nullptr);
    void mDeleteIDCardClick(QObject* Sender = nullptr);
    void mSyncIDCardNameClick(QObject* Sender = nullptr);
    void mSyncIDCardGenderClick(QObject* Sender = nullptr);
    // The copy items by the stored card against the shown record.
    void ShowCardSyncItems();
    // The record has unsaved changes (its save button is offered).
    bool SaveButtonPending() const;
    QMenu* pmIDCardFunc = nullptr;
    QAction *mDeleteIDCard = nullptr, *mSyncIDCardName = nullptr, *mSyncIDCardGender = nullptr;

    // ---- fingerprints (UForm_Athlete_Finger.cpp) ----------------------------------
    void ShowAthleteFingers(const JsonValue* rows);
    void cmbFingersChange(QObject* Sender = nullptr);
    void btnFinger1Click(QObject* Sender = nullptr);
    void btnFinger2Click(QObject* Sender = nullptr);
    void btnMatchFingerClick(QObject* Sender = nullptr);
    void btnSetNoFingerClick(QObject* Sender = nullptr);
    void DeleteFailedFingerTemplate(const QString& athleteId, const QString& fingerName);
    void DeleteShownFinger();

    // ---- dropped files (UForm_Athlete_Drop.cpp) -----------------------------------
    // The import a dropped workbook goes to, by the words of its file name
    // (the page's rules of WorkbookImportChoice).
    static WorkbookImport ChooseWorkbookImport(const QString& path);
    // 0 nothing acceptable, 1 workbook, 2 picture (pictures only where taken).
    static int DroppedKind(const QStringList& paths, bool picturesTaken);
    int DroppedFileKind = 0;
    void dtResultDoc2DragOver(QObject* Sender, const QStringList& paths);
    void dtResultDoc2DragDrop(QObject* Sender, const QStringList& paths);
    void DropTarget2DragOver(QObject* Sender, const QStringList& paths);
    void DropTarget2DragDrop(QObject* Sender, const QStringList& paths);
    QLabel *dtResultDoc2 = nullptr, *lbTarget1_Title = nullptr, *DropTarget2 = nullptr, *lbTarget2_Title = nullptr;

    // ---- pasted-row import (UForm_Athlete_Import.cpp) -----------------------------
    void chkInfoNameClick(QObject* Sender);
    void chkInfoNameChange(QObject* Sender);
    void chkInfoIDCardChange(QObject* Sender);
    void btnImportAthleteInfoClick(QObject* Sender = nullptr);
    void btnImportNationEnrollClick(QObject* Sender = nullptr);
    QStringList PastedColumnTitles() const;
    bool ColumnBoxClicked = false;
    class QPlainTextEdit* edtAthleteInfo = nullptr;
    QLabel *Text12 = nullptr, *lbAthleteFlag = nullptr, *lbImportCounts = nullptr;
    QPushButton* btnImportAthleteInfo = nullptr;
    QCheckBox *chkErrorMsg = nullptr, *chkInfoName = nullptr, *chkInfoIDCard = nullptr, *chkBirthDay = nullptr,
              *chkGender = nullptr, *chkUnit2 = nullptr;
    QList<QCheckBox*> ColumnBoxes;  // every column box, in the form's order

    // Enrolment business requests (UForm_Athlete_EnrollRequests.cpp, UForm_Athlete_EnrollReview.cpp)
    void btnRequestClick(QObject* Sender = nullptr);
    void mChangeEnrollSportClick(QObject* Sender = nullptr);
    void mExchangeClick(QObject* Sender = nullptr);
    void mUnitModifyClick(QObject* Sender = nullptr);
    void mTrainingPlaceClick(QObject* Sender = nullptr);
    void mDeclareNoIDCardClick(QObject* Sender = nullptr);
    void mCardLostClick(QObject* Sender = nullptr);
    void mNationEnrollClick(QObject* Sender = nullptr);
    void mScoreTypeClick(QObject* Sender = nullptr);
    void mChangeNonLocalClick(QObject* Sender = nullptr);
    void mExchangeCancelClick(QObject* Sender = nullptr);
    void mScoreCancelClick(QObject* Sender = nullptr);
    void mRetireClick(QObject* Sender = nullptr);
    void mChangeCoachClick(QObject* Sender = nullptr);
    void mCancelEnrollClick(QObject* Sender = nullptr);
    void mInterchangeClick(QObject* Sender = nullptr);
    void mChangeUnit2Click(QObject* Sender = nullptr);
    void mChangeSchoolGradeClick(QObject* Sender = nullptr);
    void mChangeUnitClick(QObject* Sender = nullptr);
    void mChangeOldUnitClick(QObject* Sender = nullptr);
    void cmbEnrollRequestTypeEnter(QObject* Sender = nullptr);
    void cmbEnrollRequestTypeChange(QObject* Sender = nullptr);
    void edtOldDblClick(QObject* Sender = nullptr);
    void btnRequestApplyingClick(QObject* Sender = nullptr);
    void btnApproveOK2Click(QObject* Sender = nullptr);
    void btnApproveFail2Click(QObject* Sender = nullptr);
    void btnApproveCancelClick(QObject* Sender = nullptr);
    void btnRequestUndoClick(QObject* Sender = nullptr);
    // Steps of ShowAthlete: the request button and its unit items, then the stored request.
    void ShowEnrollRequestCommand();
    void ShowEnrollRequest(const JsonValue* rows);
    void ShowEnrollReviewButtons();
    void PlaceEnrollRequestPanel();  // under the record's lowest shown control
    void createEnrollRequestPanel();
    void connectEnrollRequests();
    // The value the form sends for the kind in preparation; refused (with the
    // message) when a field joined with "|" holds one, or no score type is chosen.
    bool EnrollRequestValue(QString& value, QString& refusal) const;
    bool SendEnrollRequest(int type, const QString& value);
    enum class EnrollReview { Approve, Fail, CancelReview };
    void RunEnrollReview(EnrollReview review);
    // The batch walk over the list's ticked athletes, shared by the reviews:
    // the ticked count (0 outside check-box mode or while a template is picked),
    // and the walk with the list disabled, the progress bar and the work hooks.
    qsizetype TickedAthleteCount();
    void WalkTickedAthletes(qsizetype ticked, bool workHooks, const std::function<void(QListWidgetItem*)>& each);
    bool SuspendListRepaint = true;  // a batch holds the list's repainting (the benchmark compares)
    bool ScoreTypeEntered = false;   // the score-type choice had the focus since the panel was cleared
    QMenu* pmRequest_Enroll = nullptr;
    QAction *mChangeUnit = nullptr, *mChangeOldUnit = nullptr, *mChangeEnrollSport = nullptr, *mExchange = nullptr,
            *mUnitModify = nullptr, *mTrainingPlace = nullptr, *mDeclareNoIDCard = nullptr, *mCardLost = nullptr,
            *mNationEnroll = nullptr, *mScoreType = nullptr, *mChangeNonLocal = nullptr,
            *mChangeSchoolGrade = nullptr, *mExchangeCancel = nullptr, *mScoreCancel = nullptr,
            *mChangeCoach = nullptr, *mRetire = nullptr, *mCancelEnroll = nullptr, *mInterchange = nullptr,
            *mChangeUnit2 = nullptr;
    QWidget* plRequestInfo2 = nullptr;
    QLabel *lbRequestTitle3 = nullptr, *lbOld = nullptr, *lbNew = nullptr, *lbYear = nullptr,
           *lbEnrollRequestType = nullptr;
    QLineEdit *edtOld = nullptr, *edtNew = nullptr, *edtYear = nullptr;
    QPushButton* btnRequestUndo = nullptr;

    // ==== the related-record tabs ============================================
    // Each topic creates its own controls (called at the end of createControls).
    void createRecordTabControls();

    // ---- the row menu every record list shares (UForm_Athlete_RowMenu.cpp) ----
    // A list sets its delete kind when it gets the focus, its row button is
    // pressed or it is double-clicked; the menu opens at the page's last
    // pointer position over that list.
    void SetDeleteKind(int kind);
    void PopupDeleteMenu(TItemListView* list);
    // A list's row button or double click: its delete kind, the menu in edit mode 3 only.
    void OfferRowDelete(TItemListView* list, int kind);
    // The list reports its pointer position to ListResultMouseMove.
    void TrackListPointer(TItemListView* list);
    // The row menu as the list's context menu: a right click first gives the
    // menu the list's own kind (the kind it shows now), so the item never acts
    // on a kind another list set last; the row delete's admission rules decide.
    void AttachDeleteContextMenu(TItemListView* list, std::function<int()> kind);
    int DeleteKind() const;  // the data of mDeleteListItem (the Parts' Tag)
    QMenu* pmDeleteList = nullptr;
    QAction* mDeleteListItem = nullptr;
    // The team-side entry panels' edit tracking (one set for the page).
    bool EditEntered = false;
    bool EditChanged = false;
    bool AddingRecord = false;

    // ---- batch text entry, shared by the result and subject tabs (UForm_Athlete_Batch.cpp)
    enum class BatchVerdict { Send, Skip, Refuse };
    struct TBatchOutcome {
        int sent = 0;
        bool stopped = false;       // the user stopped after a failed line
        QList<int> refusedLines;    // memo line indexes (title row = 0) the member refused
        QList<int> refusedRows;     // the same as the user counts them: from 1, a title line not counted
    };
    struct TBatchMember {
        QPlainTextEdit* Memo = nullptr;
        int MinimumLines = 1;                 // fewer lines: nothing happens
        std::function<bool()> CheckContext;   // shows its message, false ends the run
        bool TitleRequired = false;           // line 0 must be a title line
        bool NameWordIsTitle = true;          // "姓名" marks a title line besides "【"
        std::function<void(const QString& titleLine)> ReadTitle;  // line 0 when it is a title line
        bool RefreshEveryLine = false;        // the function pass again before every line
        int ExpectedCells = 0;                // a tab row with this many cells is a pasted row
        // The request for one line, every key in the member's order; Skip
        // passes silently, Refuse names the line at the end.
        std::function<BatchVerdict(const QStringList& cells, int lineIndex, JsonValue& request)> BuildRequest;
        std::function<void(int lineIndex)> BeforeSend;
        bool ProcessEventsAfterLine = false;
        QString FailureText;                  // after the line's text (and its number)
        bool LineNumberInFailure = false;
        std::function<void()> Reload;
        // After the reload; without it, refused lines are named in one message.
        // A stopped run names its refused lines in that message in either case.
        std::function<void(const TBatchOutcome&)> Finish;
        // After the question was answered Yes, before the function pass: the memo's line count.
        std::function<void(int lineCount)> Started;
        // After a line's request went out (stored, or failed and the run goes on).
        std::function<void(int lineIndex)> AfterSend;
    };
    TBatchOutcome RunBatchEntry(const TBatchMember& member);
    // The session keys every batch request carries, in this order.
    void AddBatchSessionKeys(JsonValue& request, std::initializer_list<const char*> keys) const;
    void ListAthletesDblClick(QObject* Sender = nullptr);
    void createBatchControls();
    // The competition results of the memo by fixed columns (athlete, group and
    // event in either order, then result, place, coach, record type), or by
    // the ticked columns while the column mode is set.
    void btnAddResultClick(QObject* Sender = nullptr);
    // The gender word first found in the text ("男子", "女子", "男女混合",
    // "混合", "男女" in this order), every occurrence removed and the rest
    // trimmed; the gender it gives ("男子", "女子" or "混合"), "" when none.
    static QString TakeGenderWord(QString& text);
    // A result cell read as a place: it holds "第", "名" or a numeral from
    // "一" to "十", or it has at most two characters and begins with a digit.
    static bool ResultReadsAsPlace(const QString& cell);
    // The one game of a fixed-column run, the fallbacks of the column-chosen one.
    QComboBox* cmbGameClass = nullptr;
    QLineEdit *edtGameName = nullptr, *edtGameAddr = nullptr, *edtGameDate = nullptr;
    QPlainTextEdit* edtResults = nullptr;

    // ---- competition results and the single-result entry
    //      (UForm_Athlete_Results.cpp, UForm_Athlete_ResultEntry.cpp) -------------
    void createGameResultControls();
    // Function code 31: the result tree refilled from the school's results, its
    // remembered year, class and game cleared (and the current athlete, when asked).
    void RefillGameResultTree(bool clearAthlete);
    // The class a game's name tells ("" when no keyword does); the team-plan entry uses it too.
    static QString GuessGameClass(const QString& gameName);
    // The result list: registered results, or those read by identity number for linking.
    enum ResultListKinds { RegisteredResults = 0, LinkableResults = 1 };
    int ResultListKind = RegisteredResults;
    bool CoachMemoEntered = false;  // edtResultCoach was entered since the last row click
    void ListResultItemClick(QObject* Sender, QListWidgetItem* item);
    void ListResultDblClick(QObject* Sender = nullptr);
    void ListResultEnter(QObject* Sender = nullptr);
    void ListResultButtonClick(QObject* Sender, QListWidgetItem* item);
    void btnReadResultByIDClick(QObject* Sender = nullptr);
    void edtResultCoachEnter(QObject* Sender = nullptr);
    void edtResultCoachChange(QObject* Sender = nullptr);
    void btnSaveCoachClick(QObject* Sender = nullptr);
    // The single-result entry and its edit tracking (EditEntered, EditChanged).
    void btnToEntry_ResultClick(QObject* Sender = nullptr);
    void btnToImport_GameResultClick(QObject* Sender = nullptr);
    void btnAdd_GameResultClick(QObject* Sender = nullptr);
    void btnSave_GameResultClick(QObject* Sender = nullptr);
    void ClearGameResultEntry();
    void edtResult_GameName1Enter(QObject* Sender = nullptr);
    void edtResult_GameName1Change(QObject* Sender = nullptr);
    void edtResult_GameName1Exit(QObject* Sender = nullptr);
    void edtResult_GameNameChange(QObject* Sender = nullptr);
    void edtResult_GameNameExit(QObject* Sender = nullptr);
    void edtResult_AthleteNameDblClick(QObject* Sender = nullptr);
    // The sport a result or line-up is saved under: the shown athlete's, else the chosen one.
    QString ChosenSport() const;
    // The session keys and title appended, the gamenew request sent; a failure shown.
    bool SendGameNew(JsonValue& request);
    // The leaving step of the edit tracking, for any entry panel's save and add buttons.
    void LeaveTrackedField(QPushButton* save, QPushButton* add);
    // The level entry's Enter chain.
    void edtLevel_EventKeyDown(QObject* Sender, int key);
    void edtLevel_GameKeyDown(QObject* Sender, int key);
    void edtLevel_DateKeyDown(QObject* Sender, int key);
    void edtLevel_ResultKeyDown(QObject* Sender, int key);
    void edtLevel_RankKeyDown(QObject* Sender, int key);
    void edtLevel_OrgKeyDown(QObject* Sender, int key);
    TItemListView* ListResult = nullptr;
    QPlainTextEdit* edtResultCoach = nullptr;
    QWidget *plResultEntry = nullptr, *plGameResultInfo = nullptr;
    QPushButton *btnSave_GameResult = nullptr, *btnAdd_GameResult = nullptr, *btnToImport_GameResult = nullptr;
    QLineEdit *edtResult_AthleteName = nullptr, *edtResult_GameAddr = nullptr, *edtResult_GameGroup = nullptr,
              *edtResult_GameEvent = nullptr, *edtResult_GameResult = nullptr, *edtResult_Remark = nullptr;
    TOptionalDateEdit* edtResult_GameDate = nullptr;
    QComboBox *cmbResult_GameRank = nullptr, *cmbResult_GameRecord = nullptr;
    bool FillingResultEntry = false;  // the page itself is writing the entry fields

    // ---- the column-chosen import (UForm_Athlete_ResultImport.cpp) ---------------
    void createResultImportControls();
    // Every column box's change after a click: its title joins or leaves the
    // ticked titles and the title row of edtResults follows.
    void chkGameSportChange(QObject* Sender);
    void ImportGameResultsByTitle();
    // The tab's state as a page set-up leaves it for the first opening: no
    // box ticked, no titles, the column mode off, the memo "【】" and " ".
    void ResetGameResultImport();
    QStringList GameResultColumnTitles;  // the ticked titles, in the order ticked; a title's index is its column
    bool GameResultColumnMode = false;   // set by the first change of a column box: the batch button imports by title
    QCheckBox *chkGameSport = nullptr, *chkGameName = nullptr, *chkGameAddress = nullptr, *chkGameType = nullptr,
              *chkGameYear = nullptr, *chkGameDate = nullptr, *chkGameAthlete = nullptr, *chkGameGender = nullptr,
              *chkGameGroup = nullptr, *chkGameEvent = nullptr, *chkGameResult = nullptr, *chkGamePlace = nullptr,
              *chkGameCoach = nullptr, *chkGameRecord = nullptr, *chkGameRemark = nullptr, *CheckBox1 = nullptr,
              *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr,
              *CheckBox6 = nullptr;
    QList<QCheckBox*> GameResultColumnBoxes;  // the 21, in the form's order

    // ---- culture-test, course, test and outline results (UForm_Athlete_Subjects.cpp,
    //      UForm_Athlete_Culture.cpp, UForm_Athlete_Tests.cpp) -------------------------
    void createSubjectControls();
    // Culture tests of the games (tabCultureResult_Enroll).
    void btnAddTitle_EnrollClick(QObject* Sender = nullptr);
    void btnAddCulture_EnrollClick(QObject* Sender = nullptr);
    void ListCulture_EnrollEnter(QObject* Sender = nullptr);
    void ListCulture_EnrollDblClick(QObject* Sender = nullptr);
    void ListCulture_EnrollButtonClick(QObject* Sender, QListWidgetItem* item);
    QCheckBox *chkChinese = nullptr, *chkMaths = nullptr, *chkEnglish = nullptr, *chkChineseM = nullptr,
              *chkMathsM = nullptr, *chkEnglishM = nullptr;
    QPushButton* btnAddTitle_Enroll = nullptr;
    QPlainTextEdit *edtCulture_Enroll = nullptr, *edtCultureHint_Enroll = nullptr;
    QLabel *lbLineNo = nullptr, *lbCulture_Enroll = nullptr;
    // School course results (tabCultrueResult).
    void btnAddTitleClick(QObject* Sender = nullptr);
    void btnAddCultureResultClick(QObject* Sender = nullptr);
    void ListCultureEnter(QObject* Sender = nullptr);
    void ListCultureDblClick(QObject* Sender = nullptr);
    void ListCultureButtonClick(QObject* Sender, QListWidgetItem* item);
    QPushButton* btnAddTitle = nullptr;
    QComboBox *cmbResultYear = nullptr, *cmbResultTerm = nullptr;
    QPlainTextEdit* edtCulture = nullptr;
    // Physical tests (tabTestResult).
    void cmbTestTypesChange(QObject* Sender = nullptr);
    void btnAddTestTitleClick(QObject* Sender = nullptr);
    void btnAddTestResultClick(QObject* Sender = nullptr);
    void ListTestResultEnter(QObject* Sender = nullptr);
    void ListTestResultDblClick(QObject* Sender = nullptr);
    void ListTestResultButtonClick(QObject* Sender, QListWidgetItem* item);
    QPushButton* btnAddTestTitle = nullptr;
    TOptionalDateEdit* edtTestDate = nullptr;
    QPlainTextEdit* edtTestResult = nullptr;
    // Outline assessments (tabOutlineResult; cmbOutlineTypes and OutlineTypeNos are declared with
    // the record). The tab's opener ("大纲考核成绩管理"); its menu item comes with the menus.
    void mInfo_ResultLevelClick(QObject* Sender = nullptr);
    // The outline types of the page's school and the current athlete's sport,
    // the one type chosen and its items asked for as the opener does.
    void LoadOutlineTypes();
    void cmbOutlineTypesChange(QObject* Sender = nullptr);
    void btnAddOutlineTitleClick(QObject* Sender = nullptr);
    void btnAddOutlineClick(QObject* Sender = nullptr);
    void ListOutlineReusltEnter(QObject* Sender = nullptr);
    void ListOutlineReusltDblClick(QObject* Sender = nullptr);
    void ListOutlineReusltButtonClick(QObject* Sender, QListWidgetItem* item);
    QPushButton* btnAddOutlineTitle = nullptr;
    TOptionalDateEdit* edtOutlineDate = nullptr;
    QPlainTextEdit* edtOutlineResult = nullptr;
    // What the four batch members share: the subjects of the memo's title row
    // (line 0 without "【", "】" and "姓名", split like a data line) and the
    // member's lines refused for their number of values.
    static QStringList SubjectTitleColumns(const QString& titleLine);
    static QString SubjectRefusalNote(const QList<int>& lines);
    TBatchMember subjectBatchMember(QPlainTextEdit* memo, const QStringList& columns);

    // ---- sports grades, training history and family (UForm_Athlete_Levels.cpp) ----
    void createLevelControls();
    // 9 evaluation ("运动等级评定记录"), 0 declaration: the approvestatus a
    // grade is saved with; kept across athletes.
    int LevelEntryKind = 0;
    void mInfo_AthleteLevelClick(QObject* Sender = nullptr);
    void mInfo_AthleteResumeClick(QObject* Sender = nullptr);
    void mInfo_AthleteFamilyClick(QObject* Sender = nullptr);
    void btnAdd_LevelClick(QObject* Sender = nullptr);
    void btnAdd_ResumeClick(QObject* Sender = nullptr);
    void btnAdd_FamilyClick(QObject* Sender = nullptr);
    void cmbLevelsChange(QObject* Sender = nullptr);
    void edtLevel_EventExit(QObject* Sender = nullptr);
    void edtResume_EventExit(QObject* Sender = nullptr);
    void edtFamily_NameExit(QObject* Sender = nullptr);
    void cmbFamilyTypeChange(QObject* Sender = nullptr);
    void btnSave_LevelClick(QObject* Sender = nullptr);
    void btnSave_ResumeClick(QObject* Sender = nullptr);
    void btnSave_FamilyClick(QObject* Sender = nullptr);
    void ListLevelEnter(QObject* Sender = nullptr);
    void ListResumeEnter(QObject* Sender = nullptr);
    void ListFamilyEnter(QObject* Sender = nullptr);
    void ListLevelButtonClick(QObject* Sender, QListWidgetItem* Item);
    void ListResumeButtonClick(QObject* Sender, QListWidgetItem* Item);
    void ListFamilyButtonClick(QObject* Sender, QListWidgetItem* Item);
    void ListLevelDblClick(QObject* Sender = nullptr);
    void ListFamilyDblClick(QObject* Sender = nullptr);
    QWidget *plLevelEntry = nullptr, *plResumeEntry = nullptr, *plFamilyEntry = nullptr, *plLevelList = nullptr,
            *plResumeList = nullptr, *plFamilyList = nullptr;
    QPushButton *btnAdd_Level = nullptr, *btnSave_Level = nullptr, *btnAdd_Resume = nullptr,
                *btnSave_Resume = nullptr, *btnAdd_Family = nullptr, *btnSave_Family = nullptr,
                *btnBackEntry = nullptr, *btnToEntry7 = nullptr;
    QLineEdit *edtLevel_Event = nullptr, *edtLevel_Game = nullptr, *edtLevel_Result = nullptr,
              *edtLevel_Org = nullptr, *edtLevel_Remark = nullptr;
    TOptionalDateEdit* edtLevel_Date = nullptr;
    TComboEdit* edtLevel_Rank = nullptr;
    TOptionalDateEdit *edtResume_Startdate = nullptr, *edtResume_Enddate = nullptr;
    QLineEdit *edtResume_Event = nullptr, *edtResume_Unit = nullptr, *edtResume_Place = nullptr,
              *edtResume_Coach = nullptr, *edtResume_Result = nullptr, *edtResume_Remark = nullptr;
    QComboBox* cmbFamilyType = nullptr;
    QLineEdit *edtAppellation = nullptr, *edtFamily_Name = nullptr, *edtFamily_Birthday = nullptr,
              *edtFamily_Unit = nullptr, *edtFamily_Tele = nullptr, *edtFamily_Duty = nullptr,
              *edtFamily_Height = nullptr, *edtFamily_Weight = nullptr, *edtFamily_Healthy = nullptr;
    // After a load: the entry locked until "添加资料", no save, no add in query mode.
    void lockRecordEntry(QWidget* entry, QPushButton* save, QPushButton* add);
    // The session and athlete keys, the fields, then the pass and the title;
    // a reply reloads the list, none shows the error and keeps the entry.
    void saveRecordEntry(const char* title, std::initializer_list<std::pair<const char*, QString>> fields,
                         QPushButton* save, void (TFrmAthlete::*reload)(const QString&));

    // ---- medical records (UForm_Athlete_Medical.cpp) -----------------------------
    void createMedicalControls();
    void btnAddMedicalClick(QObject* Sender = nullptr);
    void ListMedicalItemClick(QObject* Sender, QListWidgetItem* Item);
    void ListMedicalButtonClick(QObject* Sender, QListWidgetItem* Item);
    // One family per section (page 1 to 6): the save button, a change of the
    // memo, leaving the memo.
    void btnSaveDescribedClick(QObject* Sender = nullptr);
    void btnSaveCheckedClick(QObject* Sender = nullptr);
    void btnSaveSpecialClick(QObject* Sender = nullptr);
    void btnSavePhysiologicalClick(QObject* Sender = nullptr);
    void btnSaveDiagnoseClick(QObject* Sender = nullptr);
    void btnSaveAdvicedClick(QObject* Sender = nullptr);
    void edtDescribedChangeTracking(QObject* Sender = nullptr);
    void edtCheckedChangeTracking(QObject* Sender = nullptr);
    void edtSpecialChangeTracking(QObject* Sender = nullptr);
    void edtPhysiologicalChangeTracking(QObject* Sender = nullptr);
    void edtDiagnoseChangeTracking(QObject* Sender = nullptr);
    void edtAdvicedChangeTracking(QObject* Sender = nullptr);
    void edtDescribedExit(QObject* Sender = nullptr);
    void edtCheckedExit(QObject* Sender = nullptr);
    void edtSpecialExit(QObject* Sender = nullptr);
    void edtPhysiologicalExit(QObject* Sender = nullptr);
    void edtDiagnoseExit(QObject* Sender = nullptr);
    void edtAdvicedExit(QObject* Sender = nullptr);
    void saveMedicalSection(int page);
    void medicalSectionChanged(int page);
    void medicalSectionLeft(int page);
    // Changes on a view-only page are refused with the text, except for role 30 with power 1.
    bool medicalChangeAllowed(const QString& refusal) const;
    TItemListView* ListMedical = nullptr;
    QWidget *plMedical = nullptr, *plMedicalSections = nullptr;
    QLabel* lbMedicalDate = nullptr;  // "选择医疗日期"
    QList<QLabel*> MedicalLabels;     // the sections' captions, page order like MedicalTexts
    QPushButton *btnSaveDescribed = nullptr, *btnSaveChecked = nullptr, *btnSaveSpecial = nullptr,
                *btnSavePhysiological = nullptr, *btnSaveDiagnose = nullptr, *btnSaveAdviced = nullptr;
    QList<QPushButton*> MedicalSaveButtons;  // page order
    // The chosen record (the medical print reads it too); cleared by every load.
    bool MedicalRecordShown = false;
    QString MedicalAthleteId;
    QString MedicalRecordDate;
    // The context of the tab's connections and focus handlers: it ends with the
    // page's members, so a memo's focus leaving as the page goes saves nothing.
    QObject MedicalContext;

    // The purchase plans (tabGunBuyPlan): the plan panel and its commands.
    void LoadBuyPlanTotalsKeeping(const QString& enrollYear, const QString& unitName);
    void ListBuyPlanClick(QObject* Sender = nullptr);
    void btnAddBuyPlanClick(QObject* Sender = nullptr);
    void btnSaveBuyPlanClick(QObject* Sender = nullptr);
    void ListBuyPlanButtonClick(QObject* Sender, QListWidgetItem* item);
    void mDeleteBuyPlanClick(QObject* Sender = nullptr);
    void cmbBuyPlan_GunTypeChange(QObject* Sender = nullptr);
    void cmbUnit_GunEnter(QObject* Sender = nullptr);
    void cmbUnit_GunChange(QObject* Sender = nullptr);
    void edtButPlan_MadeinExit(QObject* Sender = nullptr);
    class QScrollArea* sbGunBuyPlan = nullptr;
    QWidget* plBuyPlanInfo = nullptr;
    TComboEdit* edtButPlan_Madein = nullptr;
    QLineEdit *edtBuyPlan_Brand = nullptr, *edtBuyPlan_Model = nullptr, *edtBuyPlan_Producer = nullptr,
              *edtBuyPlan_Counts = nullptr, *edtBuyPlan_Price = nullptr, *edtBuyPlan_Remark = nullptr;
    QLabel* lbPlanUnit = nullptr;
    QPushButton *btnSaveBuyPlan = nullptr, *btnAddBuyPlan = nullptr;
    QMenu* pmDeleteBuyPlan = nullptr;
    QAction* mDeleteBuyPlan = nullptr;
    bool FillingGunPanel = false;  // the page itself fills the gun or plan panel

    // ==== the team side ========================================================
    // ---- team plans (tabTrainingGame; UForm_Athlete_TeamPlans.cpp) ----------------
    void createTeamPlanControls();
    // The plans of one type and sport of the page's school; nothing for an empty sport.
    void LoadTeamPlans(int planType, const QString& sport, const QString& resultYear);
    void mTraining_OutClick(QObject* Sender = nullptr);
    void mGame_OutClick(QObject* Sender = nullptr);
    void mTraining_FromClick(QObject* Sender = nullptr);
    int TeamPlanType = 1;     // 1 out-training, 2 out-game, 3 incoming training
    int SelectedPlanId = -1;  // -1: no saved plan open
    QWidget* tabTrainingGame = nullptr;
    // The entry: the row shown, a new plan, the save.
    void ListTrainingGameItemClick(QObject* Sender, QListWidgetItem* item);
    void btnAdd_TrainingGameClick(QObject* Sender = nullptr);
    void btnSave_TrainingGameClick(QObject* Sender = nullptr);
    void ClearTeamPlanForm();
    // The row menu: the list's delete kind (11, 12 or 14 by the plan type shown).
    int TeamPlanDeleteKind() const;
    void ListTrainingGameEnter(QObject* Sender = nullptr);
    void ListTrainingGameDblClick(QObject* Sender = nullptr);
    void ListTrainingGameButtonClick(QObject* Sender, QListWidgetItem* item);
    // The edit tracking of the entry fields.
    void edtTraningTeamEnter(QObject* Sender = nullptr);
    void edtTRainingRemarkChange(QObject* Sender = nullptr);
    void edtTRainingRemarkExit(QObject* Sender = nullptr);
    void edtTrainingGameNameExit(QObject* Sender = nullptr);
    void chkFinishedClick(QObject* Sender = nullptr);
    // The Enter chain between the fields.
    void edtTraningTeamKeyDown(QObject* Sender, int key);
    void edtTrainingGameNameKeyDown(QObject* Sender, int key);
    void edtTrainingAddressKeyDown(QObject* Sender, int key);
    void edtTrainingStartDateKeyDown(QObject* Sender, int key);
    void edtTrainingEndtDateKeyDown(QObject* Sender, int key);
    void edtAthleteCountsKeyDown(QObject* Sender, int key);
    void detCoachCountsKeyDown(QObject* Sender, int key);
    void detStaffCountsKeyDown(QObject* Sender, int key);
    void edtTRainingRemarkKeyDown(QObject* Sender, int key);
    TItemListView* ListTrainingGame = nullptr;
    QWidget *plTrainingGameInfo = nullptr, *plTrainingGameList = nullptr;
    QLabel *lbTitle_TrainingGame = nullptr, *lbTraiingGameName = nullptr, *lbTrainingAddress = nullptr,
           *lbTraining_GameClass = nullptr;
    QLineEdit *edtCoachGroup = nullptr, *edtTraningTeam = nullptr, *edtTrainingGameName = nullptr,
              *edtTrainingAddress = nullptr, *edtAthleteCounts = nullptr, *detCoachCounts = nullptr,
              *detStaffCounts = nullptr, *edtTRainingRemark = nullptr;
    TOptionalDateEdit *edtTrainingStartDate = nullptr, *edtTrainingEndtDate = nullptr;
    QCheckBox* chkFinished = nullptr;
    QPushButton *btnAdd_TrainingGame = nullptr, *btnSave_TrainingGame = nullptr;
    // (team plans)

    // ---- national-team training (tabTraining; UForm_Athlete_Training.cpp) ----------
    void createTrainingControls();
    // mode 0 athletes, 1 coaches.
    void LoadNationalTrainings(int mode, const QString& sport, const QString& resultYear);
    void mTraining_NationClick(QObject* Sender = nullptr);
    void mTraining_CoachClick(QObject* Sender = nullptr);
    int TrainingPersonKind = 0;  // the mode the training list shows
    QString TrainingPersonId;    // the person of the training row last clicked; empty after a load
    int SelectedTrainingId = -1;  // -1: no saved record open
    void ClearNationalTrainingForm();
    void btnAdd_Training_AthleteClick(QObject* Sender = nullptr);
    void btnAdd_Training_CoachClick(QObject* Sender = nullptr);
    void btnSave_TrainingClick(QObject* Sender = nullptr);
    void ListTrainingItemClick(QObject* Sender, QListWidgetItem* item);
    void ListTrainingButtonClick(QObject* Sender, QListWidgetItem* item);
    void ListTrainingDblClick(QObject* Sender = nullptr);
    // The edit tracking of the six entry fields.
    void cmbTrainingTypeEnter(QObject* Sender = nullptr);
    void cmbTrainingTypeChange(QObject* Sender = nullptr);
    void cmbTrainingTypeExit(QObject* Sender = nullptr);
    // The click comes before the box's change: the change ends the open training.
    void chkTraining_FinishedClick(QObject* Sender = nullptr);
    void chkTraining_FinishedChange(QObject* Sender = nullptr);
    // The sport the list follows: the page's current sport, else the shown athlete's.
    QString TrainingSport() const;
    // Team, place, dates and remark writable or read-only.
    void setTrainingFieldsWritable(bool writable);
    QWidget *plTrainingInfo = nullptr, *plTrainingList = nullptr;
    TItemListView* ListTraining = nullptr;
    QLabel* lbTitle_Training = nullptr;
    QLineEdit *edtTraining_Name = nullptr, *edtTeamName = nullptr, *edtTraining_Address = nullptr,
              *edtTraining_Remark = nullptr;
    TOptionalDateEdit *edtTraining_StartDate = nullptr, *edtTraining_EndDate = nullptr;
    QCheckBox* chkTraining_Finished = nullptr;
    QPushButton *btnSave_Training = nullptr, *btnAdd_Training_Athlete = nullptr, *btnAdd_Training_Coach = nullptr;
    bool FillingTrainingEntry = false;  // the page itself writes the entry
    void finishTrainingCommand(QObject* Sender);  // the common end of the two commands
    void startNationalTraining(const QString& personName);  // the entry emptied for a new record of the person
    // (national training)

    // ---- line-up list and entry (tabGameTraining; UForm_Athlete_LineUp.cpp) ----------
    void createLineUpControls();
    void LoadLineUpList(const QString& sport, const QString& enrollYear);
    void btnGameTrainingClick(QObject* Sender = nullptr);
    QWidget* tabGameTraining = nullptr;
    void btnAdd_GameTrainingClick(QObject* Sender = nullptr);
    void btnSave_GameTrainingClick(QObject* Sender = nullptr);
    void ClearLineUpEntry();
    void listGameTrainingItemClick(QObject* Sender, QListWidgetItem* item);
    void listGameTrainingButtonClick(QObject* Sender, QListWidgetItem* item);
    void listGameTrainingDblClick(QObject* Sender = nullptr);
    void cmbGameT_GameNameChange(QObject* Sender = nullptr);
    void edtGameT_AthleteExit(QObject* Sender = nullptr);
    void edtGameT_AthleteDblClick(QObject* Sender = nullptr);
    TItemListView* listGameTraining = nullptr;
    QLabel* lbGameTraining = nullptr;
    QWidget *plGameTraining_Info = nullptr, *plGameTraining_Entry = nullptr;
    QPushButton *btnAdd_GameTraining = nullptr, *btnSave_GameTraining = nullptr, *CornerButton5 = nullptr;
    QLineEdit *edtGameT_Athlete = nullptr, *edtGameT_Address = nullptr, *edtGameT_Event = nullptr,
              *edtGameT_Result = nullptr, *edtGameT_Coach = nullptr, *edtGameT_Remark = nullptr;
    TComboEdit* cmbGameT_Rank = nullptr;
    bool FillingLineUpEntry = false;  // the page itself writes the entry
    // (line-up)

    // ---- gun register and holders (tabGuns; UForm_Athlete_Guns.cpp) ----------------
    void createGunControls();
    void LoadGunHolders(const QString& gunId);
    void btnAddGunClick(QObject* Sender = nullptr);
    void btnSaveGunClick(QObject* Sender = nullptr);
    void btnDeleteGunClick(QObject* Sender = nullptr);
    void btnAddGun_AthleteClick(QObject* Sender = nullptr);
    void ListGun_AthletesButtonClick(QObject* Sender, QListWidgetItem* item);
    void cmbAthlete_GunsChange(QObject* Sender = nullptr);
    void cmbUnit_GunExit(QObject* Sender = nullptr);
    void edtGunID_GunValidate(QObject* Sender = nullptr);
    void sbGunsResize(QObject* Sender = nullptr);
    class QScrollArea* sbGuns = nullptr;
    QWidget *plGunInfo = nullptr, *plGunList = nullptr;
    QLineEdit *edtGunID_Gun = nullptr, *edtBrand_Gun = nullptr, *edtModel_Gun = nullptr, *edtPrice_Gun = nullptr,
              *edtLicenceNo = nullptr, *edtRemark_Gun = nullptr;
    TComboEdit* cmbMadein_Gun = nullptr;
    TOptionalDateEdit *edtBuyDate_Gun = nullptr, *edtEquipDate = nullptr, *edtScrapDate = nullptr,
                      *edtLicenceDate = nullptr;
    QPushButton *btnSaveGun = nullptr, *btnAddGun = nullptr, *btnDeleteGun = nullptr, *btnAddGun_Athlete = nullptr;
    void emptyGunFields();  // the panel enabled with every field empty
    // (guns)

    // ---- the one row delete of the record lists (UForm_Athlete_RowDelete.cpp) --------
    void mDeleteListItemClick(QObject* Sender = nullptr);
    // A related-record list by its name, wherever the main window hosts the page.
    TItemListView* RecordList(const char* name) const;
    // Competition results: linking in link mode, else unlinking or deleting.
    void deleteGameResultRow(QListWidgetItem* row);
    // (row delete)

    // ==== the print and statistics menus ==========================================
    // ---- what the reports share (UForm_Athlete_ReportScope.cpp) ----------------------
    // A coach user's restriction of a list with the athlete-sport column
    // sportColumn and the athlete-id column athleteColumn (" and ..."; empty
    // for any other role).
    QString CoachScopeClause(const QString& sportColumn, const QString& athleteColumn) const;
    // The user's own sports (those of Info_Staff_Sports and the session's sport).
    QString OwnSportsClause(const QString& sportColumn) const;
    // The teams of the session's team group at the page school (the scope's group branch).
    QString GroupScopeClause(const QString& sportColumn) const;
    // The server's year ("yyyy"), or the year before it.
    QString ReportYear(bool lastYear) const;
    // The title, "-" and the server date "yyyymmdd".
    QString ReportPrintTitle(const QString& title) const;
    // The papers of one athlete are of the athlete shown (listed, where the
    // caller says so): without one the user is told, and false.
    bool ReportAthleteShown(bool listed = true) const;
    // ---- report menus, papers, lists, certificate (UForm_Athlete_Reports*.cpp) ------
    void createReportMenus();
    void btnReportClick(QObject* Sender = nullptr);
    // The popup the print button opens for the page's function, view and the athlete shown.
    QMenu* ReportMenuOfPage() const;
    // The papers of the athlete shown, by the number in the clicked item's data.
    void mAthleteInfoClick(QObject* Sender = nullptr);
    void mAthleteLogClick(QObject* Sender = nullptr);
    void mAthleteEntryClick(QObject* Sender = nullptr);
    void mAthleteResultClick(QObject* Sender = nullptr);
    void mAthleteInfo_SchoolClick(QObject* Sender = nullptr);
    void mAthleteInfo_School_ApproveClick(QObject* Sender = nullptr);
    void btnReturnClick(QObject* Sender = nullptr);
    // The athlete list and the declare summaries (UForm_Athlete_ReportsLists.cpp).
    void mAthleteListClick(QObject* Sender = nullptr);
    void MenuItem54Click(QObject* Sender = nullptr);
    void mDeclareList_NewClick(QObject* Sender = nullptr);
    void mDeclareList_ConfirmClick(QObject* Sender = nullptr);
    // " and a.fGlid in ('id','id' )" over every item of ListAthletes, in list order.
    QString ListedAthletesAddon() const;
    // The result certificate (UForm_Athlete_ReportsCertificate.cpp).
    void mAthleteGameResultClick(QObject* Sender = nullptr);
    QMenu* pmReport_Gun = nullptr;
    QWidget *tabReport = nullptr, *plFunction = nullptr;
    QPushButton* btnReturn = nullptr;
    class TfrmStringGrid* frmReportSheet = nullptr;
    // (report menus)
    // ---- history tables (UForm_Athlete_ReportsHistory.cpp) ---------------------------
    void mAthlete_TestClick(QObject* Sender = nullptr);
    void mAthlete_CultureClick(QObject* Sender = nullptr);
    void mAthlete_GameListClick(QObject* Sender = nullptr);
    void mAthlete_OutlineClick(QObject* Sender = nullptr);
    void mAthlete_LevelClick(QObject* Sender = nullptr);
    void MenuItem52Click(QObject* Sender = nullptr);
    // (history tables)
    // ---- statistics query, agreement template, medical prints
    //      (UForm_Athlete_ReportsSchool.cpp, UForm_Athlete_ReportsMedical.cpp) -------
    void createSchoolReportControls();
    void btnQueryTotalClick(QObject* Sender = nullptr);
    void mProtocolClick(QObject* Sender = nullptr);
    void createMedicalReportControls();
    void btnReportMedicalClick(QObject* Sender = nullptr);
    void mMedical_CurClick(QObject* Sender = nullptr);
    void mMedical_YearClick(QObject* Sender = nullptr);
    void mMedical_Year2Click(QObject* Sender = nullptr);
    void mMedical_AllClick(QObject* Sender = nullptr);
    // The shown athlete's records from the session year less yearsBack on
    // (-1: every year) handed to the medical print component.
    void printMedicalPeriod(int yearsBack);
    QPushButton* btnReportMedical = nullptr;  // "医疗档案打印" on tabMedical
    QAction *mMedical_Cur = nullptr, *mMedical_Year = nullptr, *mMedical_Year2 = nullptr, *mMedical_All = nullptr;
    // (school and medical reports)
    // ---- yearly summaries and line-up and result-class summaries
    //      (UForm_Athlete_ReportsSummaries.cpp) ---------------------------------------
    void createSummaryReportItems();
    void mLevelTotal_ThisClick(QObject* Sender = nullptr);
    void mLevelTotal_LastClick(QObject* Sender = nullptr);
    void mResultTotal_ThisClick(QObject* Sender = nullptr);
    void mResultTotal_LastClick(QObject* Sender = nullptr);
    void mList_GameTrainingClick(QObject* Sender = nullptr);
    void mGameResultClassCurClick(QObject* Sender = nullptr);
    void mGameResultClassLastClick(QObject* Sender = nullptr);
    void mGameResultClassAllClick(QObject* Sender = nullptr);
    // (summaries)
    // ---- coach and squad lists (UForm_Athlete_ReportsSquads.cpp) ----------------------
    void createSquadReportItems();
    // The coach-tree menu's items enabled by the level of the tree's selected item.
    void pmReport_School_CoachPopup(QObject* Sender = nullptr);
    void mCoachTotalClick(QObject* Sender = nullptr);
    void mCoachTotal_GroupClick(QObject* Sender = nullptr);
    void mAthleteTotal_CoachClick(QObject* Sender = nullptr);
    void mAthleteTotal_Group1Click(QObject* Sender = nullptr);
    void mAthleteTotal_Group2Click(QObject* Sender = nullptr);
    void mAthleteTotal_Group3Click(QObject* Sender = nullptr);
    void mAthleteTotal_Group4Click(QObject* Sender = nullptr);
    void mAthleteTotal_Group5Click(QObject* Sender = nullptr);
    void mAthleteTotal1Click(QObject* Sender = nullptr);
    void mAthleteTotal2Click(QObject* Sender = nullptr);
    void mAthleteTotal3Click(QObject* Sender = nullptr);
    void mAthleteTotal4Click(QObject* Sender = nullptr);
    void mAthleteTotal5Click(QObject* Sender = nullptr);
    // The five items the popup enables; the two sub-menus' items stay enabled.
    QAction *mCoachTotal = nullptr, *mCoachTotal_Group = nullptr, *mAthleteTotal_Coach = nullptr,
            *mAthleteTotal_Group = nullptr, *mAthleteTotal = nullptr;
    // (squad lists)
    // ---- test and outline reports, team training reports
    //      (UForm_Athlete_ReportsTests.cpp, UForm_Athlete_ReportsTraining.cpp) ----------
    void createTestReportControls();
    void createTrainingReportItems();
    // The report buttons of the test and outline tabs and their menus.
    void btnReport_TestClick(QObject* Sender = nullptr);
    void btnReport_OutlineClick(QObject* Sender = nullptr);
    // Both "选择模版要打印的运动员" items: the list's ticks choose the next report's athletes.
    void mSelectAthlete_OutlineClick(QObject* Sender = nullptr);
    void mReport_Test_TemplateClick(QObject* Sender = nullptr);
    void mResport_Outline_TemplateClick(QObject* Sender = nullptr);
    void mReport_TestClick(QObject* Sender = nullptr);
    void mResport_OutlineClick(QObject* Sender = nullptr);
    // The list back to its normal look and TemplateChoiceMode off.
    void EndTemplateChoice();
    QPushButton *btnReport_Test = nullptr, *btnReport_Outline = nullptr;
    QAction *mSelectAthlete_Test = nullptr, *mReport_Test_Template = nullptr, *mReport_Test = nullptr,
            *mSelectAthlete_Outline = nullptr, *mResport_Outline_Template = nullptr, *mResport_Outline = nullptr;
    // The print items of pmTeamManage: plans of this year, national-team trainings.
    void mAthleteTotal_TrainingClick(QObject* Sender = nullptr);
    void mTotalTraining_OutClick(QObject* Sender = nullptr);
    void mTotalGame_OutClick(QObject* Sender = nullptr);
    void mTotal_TrainingFromClick(QObject* Sender = nullptr);
    // (test and training reports)

private:
    void createImportTab();
    std::unique_ptr<class TPastedRowImport> PastedImport;
    void createDropBoxes(QWidget* importTab, QLayout* importColumn);
    void createControls();
    void createRecordFields();
    void createRecordPanel();
    void createCommandRow();
    void connectRecordKeys();
    void connectCampusCard();
    void connectIdentityCheck();
    void connectAthleteFlags();
    void connectCoaches();
    void enableSave();
    void refuseIdentity(const QString& message);
    void takeOverRegisteredAthlete(const QString& athleteId);
    void markCheckChange(QCheckBox* box, bool& guard, int functype, const char* functitle);
    void sendUnitDeclare(const QString& unit);
    void endRecordEditing();
    QString chosenCoachId(QComboBox* box) const;
    void coachMenuCommand(const char* dutyFlag);
    void coachDateChanged(TOptionalDateEdit* edit, const char* itemKey, const char* column);
    void markRecordChanged();
    void createGunCancelMenu();
    void sendCampusCard(const QString& code);
    void fillCoachHistory(const JsonValue* coaches);
    void showCoachPanels(const QString& coachStaffName, const QString& schoolCoach);
    void resetTestsForSport();
    void showGunSection();
    void createMediaColumn();
    void createPhotoSteps(class TBigImagePanel* viewer);
    void createMenus();
    void createInfoEntryMenus();
    void createBuyPlanControls();
    // The start of every APP_Gun_ write: organisation "/" staff "|" pass "/".
    QString GunWritePrefix() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Steps 1 to 6 shared by the two set-ups; the edit mode and start tab follow.
    void storeContext(int userClass, const QString& staffId, int athleteType, int gameId, const QString& listAddon,
                      bool unfilteredListAllowed, bool addAllowed, int functionCode);
    void applyStaffId(int userClass, const QString& staffId);
    void showStartTab(bool forceResultMode);
    void loadPhotoTitles(int athleteType);
    void configureListStyle(int athleteType);
    void fillAthleteList(const JsonValue* rows);
    bool schoolCoach() const;
    // The login power is one of the levels, or orAbove or higher.
    static bool levelOf(int power, std::initializer_list<int> levels, int orAbove);
    bool shown(const QWidget* w) const;
    // The single-result entry is open with its athlete still to be named.
    bool resultEntryAwaitsAthlete() const;
    TItemListView* pageList(const char* name) const;
    void loadTestList(const QString& athleteId, const char* title, const char* listName, const QString& testType);
    void loadRecordList(const QString& athleteId, const char* title, const char* listName, QLabel* caption,
                        const char* captionText, std::initializer_list<const char*> keys);
};

extern TFrmAthlete* FrmAthlete;
