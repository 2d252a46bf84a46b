#pragma once
// TFrmResult: notices and common documents, coach training plans with their
// remarks, and the identity check of athletes at a venue or at a bone-age
// collection point. Created once at start-up, lives until the program ends;
// the main window hosts its LayoutForm and opens it only through the open
// operations.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TComboEdit;
class TFileDropArea;
class TIDCard_Frame;
class TItemListView;
class TSQLServerFunc;
class TfrmLED;
class TfrrmImage;

class TFrmResult : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult(QWidget* parent = nullptr);
    ~TFrmResult() override;

    // ---- page shell -----------------------------------------------------------------
    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;
    QWidget* plQueryGame = nullptr;
    QComboBox* cmbEntryGame = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget* tabNotice = nullptr;
    QWidget* tabCoachPlan = nullptr;
    QWidget* tabVerify = nullptr;

    void SetNoticeKind(int Kind);
    void SetPlanSchool(const QString& SchoolId, const QString& SchoolName);
    void SetPlanSchoolId(const QString& Owner);
    void OpenNoticesManage();
    void OpenNoticesQuery();
    void OpenCoachPlans();
    void OpenBoneAgeCheck();
    void OpenVenueCheck();

    void SetPageMode(int Mode);
    void UpdateResultTitle(const QString& Suffix);
    void TabControl1Resize();
    void FormCreate();
    void FormClose();
    void FormHide();
    void FormDestroy();
    // The main window's logout and close: camera preview and card reader off.
    void StopVerifyDevices();

    int PageMode = 4;      // 3 manage, 4 query
    int NoticeKind = 0;    // 0 to 6
    int PageFunction = 0;  // 0 none, 3 venue check, 4 bone-age check, 7 notices, 9 coach plans
    QString SelectedDocId;
    int ListMouseX = 0;
    int ListMouseY = 0;
    QString PlanSchoolId;
    QString PlanSchoolName;
    bool PlanBySchool = false;
    int PlanGroupFlag = 1;
    int PlanOnlyHave = 1;
    int CheckGameId = -1;
    int OpenCount = 0;
    QString DisplayFontName;
    std::unique_ptr<TSQLServerFunc> ResultsClient1;
    std::unique_ptr<TSQLServerFunc> ResultsClient2;
    std::array<QStringList, 8> PageLists;

    // ---- notices and common documents --------------------------------------------------
    QWidget* plFunc_Notice = nullptr;
    QPushButton* btnOpen_Notice = nullptr;
    TFileDropArea* DropTarget1 = nullptr;
    QWidget* plNoticeList = nullptr;
    QLabel* lbNoticeCounts = nullptr;
    QCheckBox* chkAllNotices = nullptr;
    TItemListView* ListNotices = nullptr;
    QMenu* pmFunc_Notice = nullptr;
    QAction* mNotice_Download = nullptr;
    QAction* mNotice_Delete = nullptr;

    void RefreshNotices();
    void LoadNotices(const QString& Scope);
    void LoadNoticeList(const QString& Scope, int ListMode);
    bool UploadNotice(const QString& Path);
    bool DropTarget1DragOver(const QStringList& Files);
    void DropTarget1DragDrop(const QStringList& Files);
    void btnOpen_NoticeClick();
    void ListNoticesItemClick(QListWidgetItem* Item);
    void ListNoticesMouseMove(const QPoint& Position);
    void ListNoticesButtonClick(QListWidgetItem* Item);
    void pmFunc_NoticePopup();
    void mNotice_DownloadClick();
    void mNotice_DeleteClick();
    void chkAllNoticesChange();

    // ---- coach plan browser ------------------------------------------------------------
    QWidget* plCoachPlan = nullptr;
    QWidget* plPlanList = nullptr;
    QTreeWidget* treeCoachs = nullptr;
    QCheckBox* chkOnlyHave = nullptr;
    QRadioButton* rdOrderCoach = nullptr;
    QRadioButton* raOrderYearMonth = nullptr;
    QLabel* lbCoachPlanList = nullptr;
    TItemListView* ListCoachPlans = nullptr;
    QWidget* plPlanSport = nullptr;
    TComboEdit* edtPlanSport = nullptr;

    QString SelectedCoachName;
    int PlanLeafLevel = 0;
    bool PlanOptionEntered = false;
    QString SelectedPlanStaffId;
    QString SelectedPlanSchoolId;
    int SelectedPlanDocType = -1;

    void LoadPlanCoachTree();
    void LoadPlanList(const QString& StaffId, const QString& PlanYear, const QString& PlanMonth, int DocClass,
                      int DocType);
    void treeCoachsClick(QObject* Sender = nullptr);
    void ListCoachPlansItemClick(QListWidgetItem* Item);
    void chkOnlyHaveEnter();
    void rdOrderCoachEnter();
    void chkOnlyHaveChange();
    void rdOrderCoachChange();
    void raOrderYearMonthChange();
    void edtPlanSportChange();
    // After a document is deleted: the tree loaded again (its counts without
    // the document) and the leaf with the same node values chosen and listed.
    void ReloadPlanTreeAtLeaf();

    // ---- coach plan upload, view and delete ------------------------------------------------
    QWidget* plFunc_Plan = nullptr;
    QPushButton* btnOpen_CoachPlan = nullptr;
    TFileDropArea* dtPlans = nullptr;
    QLabel* Text2 = nullptr;
    QLabel* Text1 = nullptr;
    QWidget* plPlanFileAttach = nullptr;
    QCheckBox* chkFormatFileName = nullptr;
    QLabel* lbCoachSport = nullptr;
    TComboEdit* cmbPlanType = nullptr;
    QLabel* lbCoachName = nullptr;
    QMenu* pmFunc_CoachPlan = nullptr;
    QAction* mCoachPlan_View = nullptr;
    QAction* mCoachPlan_Delete = nullptr;
    QAction* mDeleteRemark = nullptr;

    void PreparePlanUpload(const QString& Path);
    bool UploadPlanFile(const QString& Path, const QString& UploadName);
    void btnOpen_CoachPlanClick();
    bool dtPlansDragOver(const QStringList& Files);
    void dtPlansDragDrop(const QStringList& Files);
    void mCoachPlan_ViewClick();
    void mCoachPlan_DeleteClick();
    void pmFunc_CoachPlanPopup();
    void ListCoachPlansButtonClick(QListWidgetItem* Item);
    void ListCoachPlansMouseMove(const QPoint& Position);

    // ---- plan remarks --------------------------------------------------------------------
    QWidget* plPlanRemark = nullptr;
    QWidget* plRemark_Technical = nullptr;
    QWidget* plRemark_Medical = nullptr;
    QWidget* plRemark_Manage = nullptr;
    QPlainTextEdit* edtRemark_Technical = nullptr;
    QPlainTextEdit* edtRemark_Medical = nullptr;
    QPlainTextEdit* edtRemark_Manage = nullptr;
    QPushButton* btnSave_Technical = nullptr;
    QPushButton* btnSave_Medical = nullptr;
    QPushButton* btnSave_Manage = nullptr;
    QMenu* pmDeleteRemark_Technical = nullptr;
    QAction* mDeleteRemark_Technical = nullptr;
    QMenu* pmDeleteRemark_Medical = nullptr;
    QAction* mDeleteRemark_Medical = nullptr;

    bool RemarkEditing = false;
    bool RemarkChanged = false;

    // The display step of an item click, and the reset of every tree and list load.
    void ShowPlanRemarks(QListWidgetItem* Item);
    void HidePlanRemarks();
    void edtRemark_ManageEnter();
    void edtRemark_TechnicalChange();
    void edtRemark_MedicalChange();
    void edtRemark_ManageChange();
    void btnSave_TechnicalClick();
    void btnSave_MedicalClick();
    void btnSave_ManageClick();
    void mDeleteRemark_TechnicalClick();
    void mDeleteRemark_MedicalClick();
    void mDeleteRemarkClick();

    // ---- identity check: opening and lookup -------------------------------------------
    QWidget* plVerify_Left = nullptr;
    QWidget* plVerify_info = nullptr;
    QWidget* plVerify_Func = nullptr;
    TComboEdit* cmbSport_Athlete = nullptr;
    QLineEdit* edtSearchNo = nullptr;
    QCheckBox* chkDisableBoneageNo = nullptr;
    QLabel* lbTitleBoneageNo = nullptr;
    QLabel* lbBoneageNo = nullptr;
    QLabel* lbStaffGroupNo = nullptr;
    QGroupBox* gbMatchMode = nullptr;
    QRadioButton* rbFirstFinger = nullptr;
    QRadioButton* rbFirstPhotoIDCard = nullptr;
    QRadioButton* rbFirstPhoto = nullptr;
    QLabel* lbAthlete_Name = nullptr;
    QLabel* lbAthlete_Gender = nullptr;
    QLabel* lbAthlete_BirthYear = nullptr;
    QLabel* lbAthlete_Local = nullptr;
    QLabel* lbAthlete_Sport = nullptr;
    QLabel* lbAthlete_Unit = nullptr;
    QLabel* lbAthlete_EnrollID = nullptr;
    QLabel* lbAthlete_Coach = nullptr;
    QLabel* lbAthlete_Remark = nullptr;
    QLabel* lbAthlete_IDCardNo = nullptr;
    QCheckBox* chkAthlete_NonLocal = nullptr;
    QCheckBox* chkAthlete_Professional = nullptr;
    QLabel* lbFinger = nullptr;
    QLabel* lbFinger2 = nullptr;
    QWidget* plVerify_Photo = nullptr;
    QLabel* imgPhoto = nullptr;
    TComboEdit* cmbFingers = nullptr;
    QLabel* lbErrorMsg = nullptr;
    QPushButton* btnMatchFinger = nullptr;
    QPushButton* btnMatchFace1 = nullptr;
    QPushButton* btnMatchFace = nullptr;
    QPushButton* btnVerifyOK = nullptr;
    QWidget* plIDCardIn = nullptr;
    TIDCard_Frame* myIDCardFrame = nullptr;
    QPushButton* btnIDCardQuery = nullptr;
    QWidget* plFaceMatch = nullptr;
    TfrrmImage* frmFaceMatch = nullptr;
    QLabel* imgShow = nullptr;

    int CheckVerifyType = 0;  // 38 bone-age collection, 30 venue
    QString CheckGameName;
    QStringList& CheckGameIds = PageLists[0];
    QStringList& CheckGameAthleteTypes = PageLists[1];
    QStringList& CheckGameOrgIds = PageLists[2];
    QString CheckSport;
    int CheckGroupNo = 0;
    QString CheckAthleteId;
    QString CheckAthleteName;
    QString CheckAthletePhoto;
    QString CheckCardPhoto;
    int CheckCompareKind = -1;  // -1 none, 0 registered photo, 1 card photo
    int CheckFailCount = 0;
    bool CheckBusy = false;
    bool CheckFaceReady = false;
    bool CheckCardReady = false;

    void LoadVenueCheckGame();
    void LookupVerifyAthlete(const QString& IdCardNo, const QString& CardNo, const QString& EnrollId,
                             const QString& Name, const QString& Unit, const QString& Sport, const QString& SchoolId);
    void SearchVerifyAthlete();
    void LookupAthleteByIDCard(const QString& IdCardNo);
    void ClearVerifyAthlete();
    void OnVerifyCardRead(const QString& IdCardNo);
    void OnVerifyReaderStarted();
    void OnVerifyReaderStopped();
    void OnVerifyCardCleared();
    void cmbEntryGameClosePopup();
    void cmbEntryGameDblClick();
    void cmbSport_AthleteClosePopup();
    void cmbSport_AthleteDblClick();
    void edtSearchNoKeyUp(int Key);
    void btnIDCardQueryClick();
    void cmbFingersClosePopup();
    void imgPhotoDblClick();
    void plVerify_PhotoDblClick();

    // ---- identity check: the checks ------------------------------------------------------
    void btnMatchFingerClick();
    void btnMatchFaceClick();
    void btnMatchFace1Click();
    void btnVerifyOKClick();
    void rbFirstFingerChange();
    void rbFirstPhotoIDCardChange();
    void rbFirstPhotoChange();
    int CompareVerifyFace(const QString& AthleteId, int CompareId, const QString& PhotoBase64);
    void OnFaceMatchOK(const QString& AthleteId, int CompareId, int FailureCount);
    void OnFaceMatchFail(const QString& AthleteId, int CompareId, int FailureCount);
    // A face run that ended without an outcome (cancelled during a run).
    void OnFaceRunEnded(const QString& AthleteId, int CompareId, int FailureCount);
    void OnFingerMatchOK(int DeviceKind, const QString& AthleteId, const QString& FingerName);
    void OnFingerMatchFail(int DeviceKind, const QString& AthleteId, const QString& FingerName);
    void OnFingerWorkEnd(int Result);
    // The outcome line: green for a success, crimson for a failure or an error.
    void showVerifyOutcome(const QString& Text, bool Success);

    // A fingerprint match is under way: the reader waits for its outcome or
    // for the library's work end.
    bool CheckFingerRunning = false;
    // The last capture of the face run got no answer from the face service.
    bool CheckFaceOutage = false;

    // ---- verification logs and statistics ------------------------------------------------
    QMenu* pmVerify_Report = nullptr;
    QAction* mVerifyLog_Today = nullptr;
    QAction* mVerifyLog_All = nullptr;
    QAction* mBoneageNoToday = nullptr;
    QAction* mBoneageNo = nullptr;
    QAction* mVerifyTotalSport = nullptr;
    QAction* MenuItem27 = nullptr;
    QAction* mVerifyTotal = nullptr;

    void pmVerify_ReportPopup();
    void mVerifyLog_TodayClick();
    void mVerifyLog_AllClick();
    void mBoneageNoTodayClick();
    void mBoneageNoClick();
    void mVerifyTotalSportClick();
    void mVerifyTotalClick();

    // ---- LED panel of the on-site results tab -------------------------------------------
    // No open operation shows this tab; the panel reads the page state below.
    QWidget* tabResultVRS = nullptr;
    QWidget* plLED = nullptr;
    QWidget* plmyLED = nullptr;
    TfrmLED* myLED = nullptr;
    QLineEdit* edtLEDWidth = nullptr;
    QLineEdit* edtLEDHeight = nullptr;
    QPushButton* btnSetLEDSize = nullptr;
    QLabel* lbLEDFileName = nullptr;
    QCheckBox* chkLED1 = nullptr;
    QCheckBox* chkLED2 = nullptr;
    QLineEdit* edtLEDIP1 = nullptr;
    QLineEdit* edtLEDIP2 = nullptr;
    QWidget* IsOKLED1 = nullptr;
    QWidget* IsOKLED2 = nullptr;
    QPushButton* btnLEDStart = nullptr;
    QPushButton* btnLEDStop = nullptr;
    QWidget* GridLayout1 = nullptr;
    QPushButton* btnLED_MatchInfo = nullptr;
    QPushButton* btnLED_Schedule = nullptr;
    QPushButton* btnLED_EventInfo = nullptr;
    QPushButton* btnLED_StartList = nullptr;
    QPushButton* btnLED_Result = nullptr;
    QPushButton* btnLED_ResultList = nullptr;
    QPushButton* btnLED_ResultRank = nullptr;
    QPushButton* btnLED_RankList = nullptr;
    QPushButton* btnLED_EndInfo = nullptr;
    QPushButton* btnLED_OtherInfo = nullptr;

    QString LedGameName;
    QString LedSportName;
    QString LedFontName;  // "微软雅黑"
    int LedScheduleId = -1;
    QString LedMatchId;
    QString LedMatchName;
    QString LedEventTitle;
    QString LedRound;
    int LedRoundNumber = 0;
    int LedDocType = 0;
    int LedHeatNumber = 0;
    int LedLapNumber = 0;
    int LedTrialRound = 0;
    QStringList LedRows;

    // The game-sport choice and the schedule selection the panel reads; both
    // show the frame's size preview again.
    void SetLedGameSport(const QString& GameName, const QString& SportName);
    void SetLedSchedule(int ScheduleId, const QString& MatchId, const QString& MatchName, const QString& EventTitle,
                        const QString& Round, int RoundNumber, int DocType, int HeatNumber, int LapNumber,
                        int TrialRound);
    void btnSetLEDSizeClick();
    void lbLEDFileNameDblClick();
    void btnLEDStartClick();
    void btnLEDStopClick();
    void btnLED_MatchInfoClick();
    void btnLED_ScheduleClick();
    void btnLED_StartListClick();
    void btnLED_ResultClick();
    void btnLED_ResultListClick();
    void btnLED_ResultRankClick();
    void btnLED_RankListClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void openNotices(int Mode);
    // Each topic builds its own controls and binds its own handlers.
    void createNoticeControls();
    void createPlanControls();
    void createPlanFileControls();
    void createRemarkControls();
    void createVerifyControls();
    void connectVerifyChecks();
    void createVerifyReportMenu();
    void createLedPanel();
    void setupVerifyFrames();
};

extern TFrmResult* FrmResult;
