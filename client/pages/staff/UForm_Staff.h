#pragma once
// TFrmStaff: the staff register page. Created once at start-up, lives until
// the program ends; the main window hosts its LayoutForm and sets it up for
// one function entry at a time.

#include "BigImagePanel.h"
#include "Json.h"
#include "UForm_Staff_Tabs.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class ResizeGuard;
class TComboEdit;
class TItemListView;
class TIDCard_Frame;
class TPhotoColumn;
class TPictureLabel;
class TRecordEditState;
struct TRecordField;
class TTurnableImage;
class TfrrmImage;

class TFrmStaff : public QWidget {
    Q_OBJECT

public:
    explicit TFrmStaff(QWidget* parent = nullptr);
    ~TFrmStaff() override;

    // ---- hosting ---------------------------------------------------------------
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // ---- set-up and opening (UForm_Staff.cpp) ----------------------------------
    void FormCreate(QObject* Sender = nullptr);
    void FormClose(QObject* Sender = nullptr);
    void FormDestroy(QObject* Sender = nullptr);
    void SetStaffContext(int UserClass, const QString& OwnStaffId, int StaffType, int FunctionMode,
                         const QString& QueryAddon);
    void SetStaffContextEx(int UserClass, const QString& OwnStaffId, int StaffType, int FunctionMode,
                           const QString& QueryAddon, bool CanAdd);
    void SetStaffContextAt(int UserClass, const QString& OwnStaffId, int StaffType, int FunctionMode,
                           const QString& QueryAddon, bool CanAdd, bool OwnRecordOnly, int StartOption);
    void SetStaffSchool(const QString& SchoolId, const QString& SchoolName);
    void OpenStaffPage(QObject* Sender = nullptr);
    void SetWideStaffLayout();
    void HideStaffQueryPanels();
    void ShowStaffNotice(const QString& Text);
    void RunStaffQuery();

    // ---- layout (UForm_Staff_Layout.cpp) -----------------------------------------
    void ConfigureStaffPage(int UserClass, int StaffType);
    void BalanceStaffColumns();
    void Layout_InfoResize(QObject* Sender = nullptr);
    // Places the shown groups of the record panel one under the other.
    void StackStaffGroups(const QList<QWidget*>& groups);
    void StackShownGroups();
    // ---- the record panel at its column's width (UForm_Staff_Fit.cpp) ----------------
    void FitRecordToColumn(bool restack = false);

    // ---- code lists (UForm_Staff_Codes.cpp) ----------------------------------------
    void LoadStaffCodeLists(int StaffType);
    void cmbUserTypeDblClick(QObject* Sender = nullptr);
    void cmbUserPowerDblClick(QObject* Sender = nullptr);
    void cmbQuerySchoolDblClick(QObject* Sender = nullptr);

    // ---- query and list (UForm_Staff_Query.cpp) --------------------------------------
    void QueryStaff();
    // The request QueryStaff would send now; refusal holds a refusal's text.
    JsonValue StaffListRequest(QString& refusal, const QString* OnlyStaffId = nullptr) const;
    // The list item of the record re-read from the list, so its state text follows a decision.
    void RefreshStaffListItem(const QString& StaffId);
    // "共有：N 人" for the items the list holds.
    void ShowStaffCount();
    void btnQueryClick(QObject* Sender = nullptr);
    void AddStaffListItem(const QString& StaffId, const QString& Name, const QString& Sport, const QString& Unit);
    void ListAthletesItemClick(QObject* Sender, QListWidgetItem* Item);
    void cmbStaff_GroupNoClosePopup(QObject* Sender = nullptr);
    void edtName_SearchKeyUp(QObject* Sender, int Key);
    void edtName_SearchDblClick(QObject* Sender = nullptr);
    void cmbUnitDblClick(QObject* Sender = nullptr);
    void cmbSportDblClick(QObject* Sender = nullptr);
    void cmbSport_StaffDblClick(QObject* Sender = nullptr);
    void cmbQuerySchoolChange(QObject* Sender = nullptr);
    void chkOnlyToDoChange(QObject* Sender = nullptr);
    void chkOnlyFailChange(QObject* Sender = nullptr);
    void chkOnlyOKChange(QObject* Sender = nullptr);

    // ---- record (UForm_Staff_Record.cpp) ------------------------------------------------
    void ShowStaff(const QString& StaffId);
    void ClearStaffPanel();
    void SetStaffPanelReadOnly();
    void SetStaffPanelEditable();

    // ---- add, modify, save, close, delete (UForm_Staff_Edit.cpp) -----------------------
    void btnAddStaffClick(QObject* Sender = nullptr);
    void btnModify_StaffClick(QObject* Sender = nullptr);
    void btnCloseClick(QObject* Sender = nullptr);
    void btnSave_CoachClick(QObject* Sender = nullptr);
    void btnDelete_CoachClick(QObject* Sender = nullptr);
    // The registration and modify requests as the save would build them now.
    JsonValue NewStaffRequest() const;
    JsonValue ModifyStaffRequest() const;
    bool StaffBlockShown() const;

    // ---- linked lists (UForm_Staff_Links.cpp) ---------------------------------------------
    void LoadStaffSports(const QString& StaffId);
    void LoadStaffGames(const QString& StaffId);
    void LoadStaffSubUnits(const QString& UnitName);
    void ShowStaffLinks(const JsonValue& Row);
    void cmbStaffSportsChange(QObject* Sender = nullptr);
    void cmbStaffGameChange(QObject* Sender = nullptr);
    void btnAddUnitDeclareClick(QObject* Sender = nullptr);
    void cmbUnitDeclareChange(QObject* Sender = nullptr);
    void cmbUnitDeclareEnter(QObject* Sender = nullptr);
    void cmbUnitDeclareDblClick(QObject* Sender = nullptr);
    void edtAthleteIDCardValidate(QObject* Sender = nullptr);
    void ListSportsButtonClick(QObject* Sender, QListWidgetItem* Item);
    void ListResultButtonClick(QObject* Sender, QListWidgetItem* Item);
    void ListStaffGamesButtonClick(QObject* Sender, QListWidgetItem* Item);
    void ListAthleteButtonClick(QObject* Sender, QListWidgetItem* Item);
    void ListResultMouseMove(QObject* Sender, const QPoint& At);
    void mDeleteListItemClick(QObject* Sender = nullptr);
    void pmFunc_CoachPopup(QObject* Sender = nullptr);
    void chkIsForeignChange(QObject* Sender = nullptr);

    // ---- workflow (UForm_Staff_Workflow.cpp) ------------------------------------------------
    void btnDeclareClick(QObject* Sender = nullptr);
    void btnDeclareCancelClick(QObject* Sender = nullptr);
    void btnApproveOKClick(QObject* Sender = nullptr);
    void btnApproveFailClick(QObject* Sender = nullptr);
    void btnApproveUndoClick(QObject* Sender = nullptr);
    void btnSchoolCancelClick(QObject* Sender = nullptr);

    // ---- account operations (UForm_Staff_Account.cpp) -------------------------------------
    void edtStartTime_ImpowerDblClick(QObject* Sender = nullptr);
    void edtEndTime_ImpowerDblClick(QObject* Sender = nullptr);
    void edtEndTime_ImpowerKeyUp(QObject* Sender, int Key);
    // False when nothing was stored (refused by the checks or the server).
    bool SaveImpowerPeriod();
    void btnInitPasswordClick(QObject* Sender = nullptr);
    void btnLoginTypeClick(QObject* Sender = nullptr);

    // ---- photos (UForm_Staff_Photos.cpp) ----------------------------------------------------
    void cmbPhotoTitlesChange(QObject* Sender = nullptr);
    void btnPhotoTakeClick(QObject* Sender = nullptr);
    void OnStaffPhotoSaved(const QString& StaffId, int PhotoType);
    void ShowStaffPhotoStatus(const QString& StaffId);
    void imgPhotoDblClick(QObject* Sender = nullptr);
    void mImageViewClick(QObject* Sender = nullptr);
    void mImageDeleteClick(QObject* Sender = nullptr);
    // The column's shared steps; the turn and close buttons are plBigImage's own.
    TPhotoColumn* PhotoSteps = nullptr;

    // ---- record tabs (UForm_Staff_Tabs.cpp): 0 coach resume, 1 training, 2 research, 3 judge resume
    void OpenRecordTab(int index);
    void LoadRecordTab(int index, const QString& StaffId);
    void ClearRecordTab(int index);
    void ChooseRecordTabRow(int index, QListWidgetItem* Item);
    void AddRecordTabEntry(int index);
    void SaveRecordTabEntry(int index);
    void DeleteRecordTabEntry(int index);
    void RecordTabFieldLeft(int index);
    void RecordTabAddPicture(int index);
    void RecordTabClearPicture(int index);
    void RecordTabEnlarge(int index);
    void edtEnddate_ResumeExit(QObject* Sender = nullptr);
    void btnFuncClick(QObject* Sender = nullptr);
    void btnBackEntryClick(QObject* Sender = nullptr);
    void ClearCoachResumeEntry();
    void LoadCoachResume(const QString& StaffId);
    void ClearJudgeResumeEntry();
    void LoadJudgeResume(const QString& StaffId);
    std::vector<TStaffRecordTab> RecordTabs;
    QString ResumeEntryId, TrainingEntryId, ResearchEntryId;  // the coach and judge resumes share one
    int ResumeCount = 0, TrainingCount = 0, ResearchCount = 0;

    // ---- context (Part of the set-up) -----------------------------------------------------
    int FunctionMode = -1;
    int StaffType = -1;  // 23 coaches, 27 judges, 26 competition staff, 30 school users, negative: accounts
    int UserClass = 0;
    QString OwnStaffId;
    QString QueryAddon;
    bool CanAdd = false;
    int AccessLevel = 0;  // 3 edit, 4 query only
    bool OwnRecordOnly = false;
    int StartOption = -1;  // -2: run the query when the page opens
    QString SchoolId;
    QString SchoolName;
    bool WideLayout = false;
    bool Reconfigure = false;
    bool ImportPrepared = false;  // the import tab's preparation mark
    // The session the page was last set up for: a set-up of another one resets it.
    QString SessionKey;

    QStringList PhotoIdList, PhotoWidthList, PhotoHeightList, UserTypeCodeList, QuerySchoolIdList,
        ImportColumnList, ImportStaffTypeCodeList, JudgeDutyIdList;
    int PhotoTitleStaffType = 0;
    QString JudgeListsSport;  // the sport the judge duty and game lists were loaded for

    // ---- the shown record -------------------------------------------------------------------
    QString ShownStaffId;
    QString ShownUserId;
    QString ShownName;
    QString ShownUnit;
    QString ShownUnitDeclare;
    QString ShownSport;
    int ShownUserPower = 0;
    int ShownStaffType = -1;
    bool ModifyAllowed = false;
    QString DeclareComboUnit;   // the unit whose second-level units fill cmbUnitDeclare
    QString SubUnitListUnit;    // the unit whose second-level units fill ListResult
    bool UnitDeclareArmed = false;
    QPoint ListMousePos;
    // The shown record's reply row, kept: later calls leave it as it came.
    JsonValue ShownRow;
    std::unique_ptr<TRecordEditState> EditState;

    // ---- controls: the query bar ----------------------------------------------------------
    QWidget *QueryBar = nullptr, *plQuery_School = nullptr, *plQuery_ApproveType = nullptr, *plUserType = nullptr,
            *plQuery_Other = nullptr, *plQuery_Unit = nullptr, *plQuery_Sport = nullptr, *plbtnQuery = nullptr,
            *plBtnRepoort = nullptr;
    QCheckBox *chkOnlyToDo = nullptr, *chkOnlyFail = nullptr, *chkOnlyOK = nullptr;
    TComboEdit *cmbQuerySchool = nullptr, *cmbUserType = nullptr, *cmbUserPower = nullptr, *cmbUnit = nullptr,
               *cmbSport = nullptr;
    QLabel *lbSport = nullptr, *lbUnit = nullptr;
    QLineEdit* edtName_Search = nullptr;
    QPushButton *btnQuery = nullptr, *btnReportTotal = nullptr;

    // ---- controls: the list column and the tabs --------------------------------------------
    QWidget *Layout_Info = nullptr, *plLeft = nullptr, *plLeft_Coach = nullptr;
    TItemListView* ListAthletes = nullptr;
    QLabel* lbAthleteCounts = nullptr;
    QPushButton* btnAddStaff = nullptr;
    QStackedWidget* TabStaffInfo = nullptr;
    QWidget *tbEntry = nullptr, *tbResume = nullptr, *tbTraining = nullptr, *tbPublish = nullptr,
            *tbResume_Judge = nullptr, *tbStaffImport = nullptr;

    // ---- controls: the record column --------------------------------------------------------
    QWidget *plInfo = nullptr, *plFunc_Athlete = nullptr, *plCoach_Info = nullptr;
    QScrollArea* ScrollCoach_Info = nullptr;
    QList<QWidget*> StackedGroups;  // the groups under Layout_Base, as the mode stacked them
    // FitRecordToColumn's, shared with the column's resizes; a restack asked for waits for its run.
    ResizeGuard* FitRecord = nullptr;
    bool RestackAsked = false;
    void fitRecordToColumn();
    int RecordContentBottom = 0;  // where the folded groups and lists end in plCoach_Info
    QLabel *lbSchool = nullptr, *lbInfoStatus = nullptr;
    QPushButton *btnModify_Staff = nullptr, *btnSave_Coach = nullptr, *btnDelete_Coach = nullptr,
                *btnClose = nullptr, *btnJudgeResume = nullptr, *btnFunc = nullptr, *btnDeclare = nullptr,
                *btnDeclareCancel = nullptr, *btnApproveOK = nullptr, *btnApproveFail = nullptr,
                *btnApproveUndo = nullptr, *btnReport = nullptr, *btnInitPassword = nullptr,
                *btnSchoolCancel = nullptr, *btnLoginType = nullptr;
    QWidget *Layout_Base = nullptr, *Layout_CoachType = nullptr, *Layout_CoachClass = nullptr, *Layout_Coach = nullptr,
            *Layout_Judge = nullptr, *Layout_UnitDeclare = nullptr, *Layout_UserPass = nullptr,
            *Layout_Impower = nullptr, *Layout_Status = nullptr;
    // Layout_Base
    QLineEdit *edtName_Staff = nullptr, *edtIDCard_Staff = nullptr, *edtTele_Staff = nullptr,
              *edtAddress_Staff = nullptr, *edtDept_Staff = nullptr, *edtDuty_Staff = nullptr,
              *edtPostcode_Staff = nullptr, *edtUnitTime = nullptr, *edtDutyTime = nullptr, *edtGender = nullptr,
              *edtBirthday = nullptr;
    TComboEdit *cmbUnit_Staff = nullptr, *cmbSport_Staff = nullptr, *cmbDutyType = nullptr, *cmbDutyLevel = nullptr,
               *cmbNation2 = nullptr;
    QLabel *lbUnit_Staff = nullptr, *lbSport_Staff = nullptr, *lbDuty_Staff = nullptr, *lbUnitTime = nullptr,
           *lbDutyTime = nullptr, *lbPostCode = nullptr, *lbDutyType = nullptr, *lbDutyLevel = nullptr,
           *lbNation2 = nullptr, *lbGender = nullptr, *lbBirthday = nullptr;
    QCheckBox* chkIsForeign = nullptr;
    // Layout_CoachType, Layout_CoachClass
    QLabel *lbCoachType = nullptr, *lbCoachClass = nullptr;
    QComboBox* cmbCoachType = nullptr;
    TComboEdit* cmbCoachClass = nullptr;
    // Layout_Coach
    TComboEdit *cmbPolitical = nullptr, *cmbNation = nullptr, *cmbEducation = nullptr, *edtDegree = nullptr,
               *cmbProfessional = nullptr;
    QLineEdit *edtLocal = nullptr, *edtMajor = nullptr, *edtGraduateSchool = nullptr, *edtGraduateTime = nullptr,
              *edtTeacherAge = nullptr, *edtProfessionalTime = nullptr, *edtEmail = nullptr, *edtRemark = nullptr;
    QLabel *lbGraduateTime = nullptr, *lbTeacherAge = nullptr, *lbProfessional = nullptr,
           *lbProfessionalTime = nullptr, *lbEmail = nullptr, *lbRemark = nullptr;
    // Layout_Judge
    QLineEdit *edtJudgeCardNo = nullptr, *edtJudgeCardDate = nullptr, *edtJudgeOrg = nullptr, *edtHeight = nullptr,
              *edtWeight = nullptr, *edtEmail2 = nullptr, *edtRemark2 = nullptr;
    TComboEdit *edtShirtSize = nullptr, *edtPantsSize = nullptr, *edtShoeSize = nullptr;
    // Layout_UnitDeclare, Layout_UserPass, Layout_Impower, Layout_Status
    TComboEdit* cmbUnitDeclare = nullptr;
    QComboBox* cmbUserPower_Staff = nullptr;
    QLineEdit *edtStartTime_Impower = nullptr, *edtEndTime_Impower = nullptr;
    QComboBox* cmbStaff_GroupNo = nullptr;
    QLabel *lbSavedUser = nullptr, *lbStatus_Staff = nullptr;

    // ---- controls: the linked lists -------------------------------------------------------------
    QWidget *plStaffSports = nullptr, *plUnitDeclare = nullptr, *plStaffGames = nullptr, *plStaffAthlete = nullptr;
    QComboBox *cmbStaffSports = nullptr, *cmbStaffGame = nullptr;
    TItemListView *ListSports = nullptr, *ListStaffGames = nullptr, *ListResult = nullptr, *ListAthlete = nullptr;
    QLineEdit *edtUnitDeclare = nullptr, *edtAthleteIDCard = nullptr;
    QPushButton *btnAddUnitDeclare = nullptr, *btnAddStaffGame = nullptr;
    QMenu* pmDeleteList = nullptr;
    QAction* mDeleteListItem = nullptr;
    QMenu* pmFunc_Coach = nullptr;
    QAction *mResume = nullptr, *mResume_Judge = nullptr, *mTraining = nullptr, *mPublish = nullptr;

    // ---- controls: the photo column -----------------------------------------------------------------
    QWidget *plImage = nullptr, *plPhoto = nullptr;
    TBigImagePanel* plBigImage = nullptr;
    TPictureLabel* imgPhoto = nullptr;
    QLabel* lbPhotoStatus = nullptr;
    QComboBox* cmbPhotoTitles = nullptr;
    QPushButton *btnPhotoTake = nullptr, *btnCloseBigImage = nullptr, *btnTurnLeft = nullptr, *btnTurnRight = nullptr;
    TTurnableImage* ImageBig = nullptr;
    TfrrmImage* frrmImage1 = nullptr;
    QMenu* pmImageFunc = nullptr;
    QAction *mImageView = nullptr, *mImageDelete = nullptr;
    QPointer<TIDCard_Frame> myIDCardFrame;

    // ---- controls: the record tabs (their work comes with them) ------------------------------------
    QPushButton *btnBackEntry = nullptr, *btnCloseTraining = nullptr, *btnClosePublish = nullptr,
                *btnBackJudgeResume = nullptr;
    TItemListView* ListResume_Judge = nullptr;
    QWidget* plResumeEntry_Judge = nullptr;
    QLineEdit *edtStardate_Judge = nullptr, *edtEnddate_Judge = nullptr, *edtGameAddress_Judge = nullptr,
              *edtSport_Judge = nullptr;
    TComboEdit* edtGameName_Judge = nullptr;
    QComboBox *cmbJudgeGameClass = nullptr, *cmbJudgeDuty = nullptr;
    QPushButton *btnAdd_Judge = nullptr, *btnDelete_Judge = nullptr, *btnSave_Judge = nullptr;
    QLabel* lbTitle_Judge = nullptr;
    QComboBox* cmbStaffType = nullptr;  // the import tab's staff type

    // ---- the report menus (their items come with the reports) ----------------------------------------
    QMenu *pmReport = nullptr, *pmReport_Coach = nullptr, *pmReport_Judge = nullptr, *pmReport_User = nullptr,
          *pmReport_Coach_Total = nullptr, *pmReport_Judge_Total = nullptr, *pmReport_UserManage = nullptr;

    // ---- report menus and their handlers (UForm_Staff_Reports*.cpp) -------------------------------
    void btnReportClick(QObject* Sender = nullptr);
    void btnReportTotalClick(QObject* Sender = nullptr);
    void pmReport_CoachPopup(QObject* Sender = nullptr);
    void pmReport_JudgePopup(QObject* Sender = nullptr);
    // The menu each button opens in the page's function mode; none in the others.
    QMenu* RecordReportMenu() const;
    QMenu* TotalReportMenu() const;
    void mCoachPaperClick(QObject* Sender = nullptr);
    void mCoachTrainingListClick(QObject* Sender = nullptr);
    void mCoachPublishListClick(QObject* Sender = nullptr);
    void mCoachLogClick(QObject* Sender = nullptr);
    void mCoachAthleteListClick(QObject* Sender = nullptr);
    void mDeclareList_ConfirmClick(QObject* Sender = nullptr);
    void mStaffPaperClick(QObject* Sender = nullptr);
    void mLog_JudgeClick(QObject* Sender = nullptr);
    void mJudgeResume_IndivClick(QObject* Sender = nullptr);
    void mLog_StaffClick(QObject* Sender = nullptr);
    void mListStaffLogClick(QObject* Sender = nullptr);
    void mCoachListClick(QObject* Sender = nullptr);
    void mStaffListClick(QObject* Sender = nullptr);
    void mAthleteFeedListClick(QObject* Sender = nullptr);
    void mUserListClick(QObject* Sender = nullptr);
    void mStaffList_PowerClick(QObject* Sender = nullptr);
    void mLoginTodayClick(QObject* Sender = nullptr);
    void mLoginMonthClick(QObject* Sender = nullptr);
    void mJudgeResume_SportClick(QObject* Sender = nullptr);
    void mJudgeResume_ThisYearClick(QObject* Sender = nullptr);
    void mJudgeResume_LastYearClick(QObject* Sender = nullptr);
    void mJudgeScore_SportClick(QObject* Sender = nullptr);
    void mJudgeScore1_SportClick(QObject* Sender = nullptr);
    void mProcessLog_EnrollClick(QObject* Sender = nullptr);
    void mProcessLog_GamesClick(QObject* Sender = nullptr);
    void mProcessLog_SchoolClick(QObject* Sender = nullptr);
    void mProcessTotal_TodayClick(QObject* Sender = nullptr);
    void mProcessTotal_LastdayClick(QObject* Sender = nullptr);
    void mProcessTotal_MonthClick(QObject* Sender = nullptr);
    void mProcessTotal_LastMonthClick(QObject* Sender = nullptr);
    void mProcessTotal_YearClick(QObject* Sender = nullptr);
    void mProcessTotal_LastyearClick(QObject* Sender = nullptr);
    void mProcessTotal_fouryearsClick(QObject* Sender = nullptr);
    void mCoachListSportClick(QObject* Sender = nullptr);
    void mListJudge_SportClick(QObject* Sender = nullptr);
    // Shared steps of the list reports.
    QString ReportTitlePrefix() const;
    QString ListedStaffIdCondition() const;
    QString ReportSchoolCondition() const;
    QString JudgeUnitCondition() const;

    // ---- import from pasted rows (UForm_Staff_Import.cpp) ---------------------------------------
    void plFunc_AthleteDblClick(QObject* Sender = nullptr);
    void chkAddressClick(QObject* Sender = nullptr);
    void chkAddressChange(QObject* Sender = nullptr);
    void chkInfoIDCardChange(QObject* Sender = nullptr);
    void btnStaffImportClick(QObject* Sender = nullptr);
    QPlainTextEdit* edtAthleteInfo = nullptr;
    QList<QCheckBox*> ImportColumnBoxes;  // the 34 column boxes, in the tab's order
    QCheckBox *chkInfoIDCard = nullptr, *chkBirthDay = nullptr, *chkGender = nullptr, *chkSport = nullptr;
    QPushButton* btnStaffImport = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    bool ColumnBoxClicked = false;  // the user-click mark of the column boxes

private:
    // The context a set-up replaced, restored when the user keeps a pending record.
    struct Context {
        int FunctionMode, StaffType, UserClass;
        QString OwnStaffId, QueryAddon;
        bool CanAdd;
        int AccessLevel;
        bool OwnRecordOnly;
        int StartOption;
        QString SchoolId, SchoolName;
        bool Reconfigure, ImportPrepared;
    } Replaced{};
    bool NewSession = false;

    void createControls();
    void createQueryBar();
    void createListColumn(QWidget* parent);
    void createRecordColumn(QWidget* tab);
    void createRecordGroups();
    void createLinkedLists();
    void createPhotoColumn(QWidget* tab);
    void createRecordTabs();
    void createMenus();
    void createReportMenus();
    void createImportTab();
    void showReportMenu(QMenu* menu, QPushButton* button);
    void showPaper(int report, bool byList);
    // The guard of a report on the shown record and the listed staff: false,
    // after telling the user what to choose first, when one is missing.
    bool reportSelectionReady(bool needRecord, bool needList) const;
    void showLogTotal(int report, const QString& kind, const QString& start, const QString& end);
    void showJudgeSportList(int kind);
    void showLoginLog(bool recent);
    bool loginLogUsers(QString& condition) const;
    void showRegistrationTotal(QObject* Sender, bool coach);
    void connectHandlers();
    void connectPhotoHandlers();
    void createRecordTabPages();
    void describeJudgeTab();
    void connectRecordTabs();
    QWidget* createResumeTab(const char* name, const char* titleName, const char* entryName, const char* listName,
                             const char* backName, QPushButton** back, const char* saveName, const char* addName,
                             const char* deleteName, TStaffRecordTab& tab);
    void createPictureColumn(TStaffRecordTab& tab, const char* panelName, const char* imageName, const char* addName,
                             const char* clearName, int photoType);
    // After a stored training or research picture.
    void TabButtons(QWidget* page, bool unused);
    // The session values a set-up compares with the one it was last set up for.
    QString currentSessionKey() const;
    // The close command's questions for a pending record; false when the user keeps it.
    bool DiscardPendingRecord();
    void showFieldPair(QWidget* label, QWidget* field, bool shown);
    void fillStaffList(const JsonValue* rows);
    void staffListItemOf(const JsonValue* rows, int row, QString& caption, QString& detail, JsonValue& data) const;
    void loadJudgeLists(const QString& sport);
    bool saveStaff();
    void sendWorkflowRequest(const char* functitle, bool review);
    void resetPassword();
    void setFirstLoginType();
    void importPastedStaff();
    // The keys both requests share after the power, by the layouts shown.
    void appendBaseFields(JsonValue& r) const;
    void appendRecordTail(JsonValue& r, bool modify) const;
    QList<TRecordField> StaffRecordFields() const;
    void deleteStaff();
    bool sendLinkChange(const char* method, const char* functitle,
                        std::initializer_list<std::pair<const char*, QString>> keys, bool rereadPass = true);
    void popupDeleteMenu(int tag, TItemListView* list);
    bool shown(const QWidget* w) const;
    int recordStaffType() const { return ShownStaffType; }
};

extern TFrmStaff* FrmStaff;
