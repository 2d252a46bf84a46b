#pragma once
// TFrmAthlete: the athlete register page. Created once at start-up, lives
// until the program ends; the main window hosts its LayoutForm and sets it up
// for one function code at a time.

#include "Json.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QListWidgetItem;
class QPointF;
class TComboEdit;
class TItemListView;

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
    void btnQueryClick();
    // The condition and keys QueryAthletes would send now, without sending.
    JsonValue AthleteListRequest(bool& refused, QString& refusal);

    // ---- record tab, result tabs and gun register: the entry points --------
    void ClearAthletePanel();
    void NewAthlete();
    void ShowAthlete(const QString& athleteId);
    void AddAthleteListItem(const QString& athleteId, const QString& name, int athleteType, const QString& sport,
                            const QString& unit);
    void LoadCoachTree();
    void LoadGunList();
    void LoadBuyPlanTotals();
    void LoadGameResults(const QString& athleteId);
    // The competition results of an athlete, or (no athlete) those the extra condition names.
    void ListGameResults(const QString& athleteId, const QString& extraFilter);
    void mInfo_ResultGameClick(QObject* Sender = nullptr);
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
    QString CoachName;               // the coach chosen in the tree
    QString LastGroupSport;          // the last double-clicked group's sport; "XX" after a tree load
    int TreeMouseX = 0, TreeMouseY = 0;
    QPushButton* btnTeamManage = nullptr;
    QComboBox* cmbGames = nullptr;  // the culture-test games
    QStringList CultureGameIds;
    QLabel *lbMedical = nullptr, *lbTestResult = nullptr, *lbOutlineResult = nullptr, *lbTitle_Level = nullptr,
           *lbTitle_Resume = nullptr, *lbTitle_Family = nullptr;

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
    bool NewRecordFlag = false;  // a new record not yet saved
    bool EditingFlag = false;    // the shown record is in change mode
    bool ChangedFlag = false;    // the record changed in change mode
    bool GameResultAddMode = false;
    bool TemplateChoiceMode = false;
    QString CurrentAthlete;
    QString ShownAthleteName;
    QString ShownUnit;
    QString ShownSport;
    QString ShownGender;
    QString ShownIdNo;
    QString ShownStatusInt;
    QString ShownEnrollType;
    // The shown athlete's media flags as its record gives them (1 or more = set).
    struct AthleteMediaFlags {
        bool enabletake = false, enabletakeaddon = false, enabletakefinger = false, enabletakeidcard = false,
             enbalematch = false, haveidcard = false, needdiploma = false;
    } ShownFlags;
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
            *plQuery_School = nullptr, *plQuery_School_Athlete = nullptr, *plQuery_Unit = nullptr,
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
          *pmReport_Medical = nullptr, *pmReport_School = nullptr;
    QPushButton* btnReadResultByID = nullptr;
    QWidget *tabFamily = nullptr, *tabResume = nullptr, *tabTraining = nullptr;
    QAction *mInfo_Culture = nullptr, *mInfo_Fitness = nullptr, *mInfo_AthleteMedical = nullptr;

private:
    void createControls();
    void createMenus();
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
    bool shown(const QWidget* w) const;
    TItemListView* pageList(const char* name) const;
    void loadTestList(const QString& athleteId, const char* title, const char* listName, const QString& testType);
    void loadRecordList(const QString& athleteId, const char* title, const char* listName, QLabel* caption,
                        const char* captionText, std::initializer_list<const char*> keys);
};

extern TFrmAthlete* FrmAthlete;
