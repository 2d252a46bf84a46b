#pragma once
// TFrmResult_VRS: the on-site results page, created once at start-up and
// living until the program ends. The operator picks a game and a sport, works
// down the sport's schedule tree and shows, edits and saves the lists of the
// selected node in ResultGrid_VRS; every server call goes through OnsiteClient.

#include "Json.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDragMoveEvent;
class QDropEvent;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TLogFunc;
class TSQLServerFunc;
class TfrmLED_Image;
class TfrmStringGrid;

class TFrmResult_VRS : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult_VRS(QWidget* parent = nullptr);
    ~TFrmResult_VRS() override;

    // ---- shell ---------------------------------------------------------------
    void FormCreate();
    void FormDestroy();
    void OpenOnsiteResults();
    void SetPageMode(int mode);
    void UpdateOnsiteTitle();
    void SetOnsiteGame(int gameId, const QString& gameName);
    void LoadOnsiteGame();
    void StopLedPaging();
    void cmbEntryGameClosePopup();
    void cmbEntryGameDblClick();
    void cmbGameSport_VRSChange();
    void lbGameName_VRSClick();
    void imgQRCodeClick();
    void ImageSportDblClick();

    // ---- schedule tree -----------------------------------------------------------
    void LoadScheduleTree(const QString& match);
    void ReloadScheduleTree();

    // ---- selection and views ---------------------------------------------------
    void ResetScheduleView();
    void treeSchedluesClick();
    void treeSchedluesDblClick();

    // ---- draw, start lists and the save protocol ---------------------------------
    void mArrangeAutoClick();
    void ResultGrid_VRSmyStringGridEditingDone(QObject* sender, int column, int row);
    void plResultFuntionDblClick();
    void btnSaveStartListClick();
    void btnSavePlanListClick();
    void mPublishStartListClick();
    void mUnPublishStartListClick();

    // ---- check-in, laps, round confirmation ----------------------------------------
    void btnCheckAllClick();
    void btnSaveCheckListClick();
    void btnNextLapNoClick();
    void btnSaveLapResultClick();
    void mConfirmResultRoundClick();
    void mResultListAllroundClick();

    // ---- schedule upkeep and imports ---------------------------------------------
    void btnAddSchedule_VRSClick();
    void btnSaveSchedule_VRSClick();
    void btnDeleteSchdule_VRSClick();
    void dtScheduleListDragOver(QDragMoveEvent* event);
    void dtScheduleListDragDrop(QDropEvent* event);
    // The drop's work for its first file.
    void ImportDroppedFile(const QString& path);
    void ImportOdfPdf(const QString& path);
    void Panel1DblClick();
    void Panel1MouseMove(const QPoint& at);
    void mScheduleDeleteClick();
    void mSchduleModifyClick();
    void mResultEntryListClick();
    // Where the PDF of a dropped XML result document is written.
    static QString PdfOutputFolder();

    // ---- publishing and printing -------------------------------------------------
    void mPublishResultClick();
    void mUnPublishResultClick();
    void mPublishResultHeatClick();
    void mUnPublishResultHeatClick();
    void mPublishEventRankClick();
    void mUnPublishEventRankClick();
    void mPublishReportStartlistClick();
    void mPublishReportResultlistClick();
    void mPublishReportRanklistClick();
    void mUnPublishReportStartlistClick();
    void mUnPublishReportResultlistClick();
    void mUnPublishReportRanklistClick();
    void mViewPublishedReportClick();
    void PublishReportByDocType(int docType, int scheduleId, int heat);
    void UnpublishReportByDocType(int docType, int scheduleId, int heat);
    void mPrintStartListClick();
    void mPrintStartListHeatClick();
    void mPrintCheckListClick();
    void mPrintResultListHeatClick();
    void mPrintResultListClick();
    void mPrintResultAllroundClick();
    void mPrintRankListClick();

    // ---- LED output ------------------------------------------------------------------
    void btnLEDStartClick();
    void btnLEDStopClick();
    void chkLEDModeChange();
    void plLEDResize();
    void LED1ContentConnected();
    void LED1RunningTimeConnected();
    void LED1ContentLost();
    void btnLED_MatchInfoClick();
    void btnLED_ScheduleClick();
    void btnLED_EventInfoClick();
    void btnLED_StartListClick();
    void btnLedPagePriorClick();
    void btnLedPageNextClick();
    void Timer_NextPageTimer();
    // The buttons and labels without action.
    void btnLED_ResultClick() {}
    void btnLED_ResultListClick() {}
    void btnLED_ResultRankClick() {}
    void btnLED_RankListClick() {}
    void btnLED_EndInfoClick() {}
    void btnLED_OtherInfoClick() {}
    void lbLEDFileNameDblClick() {}
    QString ComposeOpeningScreen(const QString& match, const QString& venue);
    // The picture of schedule page p; "" when nothing was drawn.
    QString ComposeScheduleScreen(int page);
    QString ComposeEventScreen();
    void LoadQualifyRules();
    // The introduction's lines: the title and, for heats and semifinals, the qualification.
    QStringList EventIntroLines(const QString& title, int heats, int round, int eventType, bool english) const;
    // One schedule line of the row under the client's cursor.
    QString ScheduleLineText(bool english);

    // ---- heights, distances, heat results, wind ---------------------------------
    void btnHeightNewClick();
    void btnSaveResultHeightClick();
    void btnLastHeightNoClick();
    void btnNextHeightNoClick();
    void btnSaveResultDistanceClick();
    void btnDistanceNextClick();
    void btnSumDistanceClick() {}
    void btnSaveResultHeatClick();
    void btnSaveResultWindClick();
    void edtResultWindValidating();
    void edtResultWindValidate();

    // ---- controls ------------------------------------------------------------------
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;
    QLabel* ImageSport = nullptr;
    QWidget* plQueryGame = nullptr;
    QComboBox* cmbEntryGame = nullptr;
    QStackedWidget* TabControl1 = nullptr;
    QWidget* tabResultVRS = nullptr;
    QWidget* plResultVRS_Left = nullptr;
    QWidget* Panel13 = nullptr;
    QComboBox* cmbGameSport_VRS = nullptr;
    QTreeWidget* treeSchedlues = nullptr;
    QLabel* lbGameName_VRS = nullptr;
    TfrmStringGrid* ResultGrid_VRS = nullptr;
    QWidget* plResultFuntion = nullptr;
    QLabel* imgQRCode = nullptr;

    // Schedule entry panel.
    QWidget* plResultVRS_ArrangeInfo = nullptr;
    QComboBox* edtScheduleGender_VRS = nullptr;
    QComboBox* edtScheduleGroup_VRS = nullptr;
    QComboBox* edtScheduleEvent_VRS = nullptr;
    QComboBox* edtScheduleRound_VRS = nullptr;
    QLineEdit* edtScheduleMatch_VRS = nullptr;
    QLineEdit* edtScheduleDate_VRS = nullptr;
    QLineEdit* edtScheduleTime_VRS = nullptr;
    QLineEdit* edtScheduleVenue_VRS = nullptr;
    QPushButton* btnAddSchedule_VRS = nullptr;
    QPushButton* btnSaveSchedule_VRS = nullptr;
    QPushButton* btnDeleteSchdule_VRS = nullptr;
    QLabel* dtScheduleList = nullptr;
    QWidget* Panel9 = nullptr;  // the schedule panel's free area
    QMenu* pmFunc_Schedule = nullptr;
    QAction* mScheduleDelete = nullptr;
    QAction* mSchduleModify = nullptr;
    QAction* MenuItem4 = nullptr;
    QAction* mResultEntryList = nullptr;
    int PointerX = 0, PointerY = 0;  // last pointer position over Panel9

    // The twelve button panels of plResultFuntion and their controls.
    QWidget* plBtnCheckList = nullptr;
    QPushButton* btnSaveCheckList = nullptr;
    QWidget* plCheckAll = nullptr;
    QPushButton* btnCheckAll = nullptr;
    QWidget* plBtnLapResult = nullptr;
    QPushButton* btnSaveLapResult = nullptr;
    QWidget* plBtnHeatResult = nullptr;
    QPushButton* btnSaveResultHeat = nullptr;
    QWidget* plBtnLapResultNew = nullptr;
    QPushButton* btnNextLapNo = nullptr;
    QWidget* plSavePlanList = nullptr;
    QPushButton* btnSavePlanList = nullptr;
    QWidget* plResultHeight = nullptr;
    QPushButton* btnHeightNew = nullptr;
    QLineEdit* edtNewHeight = nullptr;
    QPushButton* btnLastHeightNo = nullptr;
    QPushButton* btnNextHeightNo = nullptr;
    QWidget* plSaveResultHeight = nullptr;
    QPushButton* btnSaveResultHeight = nullptr;
    QWidget* plSaveResultDistance = nullptr;
    QPushButton* btnSaveResultDistance = nullptr;
    QWidget* plResultDistance = nullptr;
    QPushButton* btnSumDistance = nullptr;
    QPushButton* btnDistanceNext = nullptr;
    QWidget* plResultWind = nullptr;
    QLineEdit* edtResultWind = nullptr;
    QPushButton* btnSaveResultWind = nullptr;
    QWidget* plbtnStartList = nullptr;
    QPushButton* btnSaveStartList = nullptr;

    // LED panel.
    QWidget* plLED = nullptr;
    QWidget* plLEDSettings = nullptr;
    QWidget* plmyLED = nullptr;
    TfrmLED_Image* frmLED = nullptr;
    QLabel* lbLEDFileName = nullptr;
    QCheckBox* chkLED1 = nullptr;
    QCheckBox* chkLED2 = nullptr;
    QLineEdit* edtLEDIP1 = nullptr;
    QLineEdit* edtLEDIP2 = nullptr;
    QLabel* IsOKLED1 = nullptr;
    QLabel* IsOKLED2 = nullptr;
    QPushButton* btnLEDStart = nullptr;
    QPushButton* btnLEDStop = nullptr;
    QCheckBox* chkLEDMode = nullptr;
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
    QPushButton* btnLedPagePrior = nullptr;
    QPushButton* btnLedPageNext = nullptr;
    QLabel* lbTemp = nullptr;
    QLabel* lbPageNo = nullptr;
    QTimer* Timer_NextPage = nullptr;

    // The tree's popup menu and its 29 items.
    QMenu* pmVRS = nullptr;
    QAction* mArrangeAuto = nullptr;
    QAction* mLaneExchange = nullptr;
    QAction* mPublishStartList = nullptr;
    QAction* mUnPublishStartList = nullptr;
    QAction* mSaveCheckList = nullptr;
    QAction* mConfirmResultRound = nullptr;
    QAction* mPublishResultHeat = nullptr;
    QAction* mUnPublishResultHeat = nullptr;
    QAction* mPublishResult = nullptr;
    QAction* mUnPublishResult = nullptr;
    QAction* mResultListAllround = nullptr;
    QAction* mPrintStartList = nullptr;
    QAction* mPrintCheckList = nullptr;
    QAction* mPrintResultListHeat = nullptr;
    QAction* mPrintResultList = nullptr;
    QAction* mPrintResultAllround = nullptr;
    QAction* mPrintStartListHeat = nullptr;
    QAction* mPrintRankList = nullptr;
    QAction* mPublishReportStartlist = nullptr;
    QAction* mUnPublishReportStartlist = nullptr;
    QAction* mPublishReportResultlist = nullptr;
    QAction* mUnPublishReportResultlist = nullptr;
    QAction* mPublishReportResultlistA = nullptr;
    QAction* mUnPublishReportResultlistA = nullptr;
    QAction* mPublishReportRanklist = nullptr;
    QAction* mUnPublishReportRanklist = nullptr;
    QAction* mViewPublishedReport = nullptr;
    QAction* mPublishEventRank = nullptr;
    QAction* mUnPublishEventRank = nullptr;
    // In menu order.
    std::vector<QAction*> MenuItems() const;
    std::vector<QWidget*> ButtonPanels() const;

    // ---- members shared by the page -----------------------------------------------
    int PageMode = 4;   // 3 on-site arrangement mode
    int OpenState = 0;  // 2 once opened
    int OpenCount = 0;  // openings that did the opening's work
    int ChosenGameId = -1;
    QString ChosenGameName;
    int CurGameId = 0;
    QString CurGameName;
    QString CurSportCaption;
    QString ChosenSportId;
    QString CurSportName;
    int JudgePower = 0;
    std::unique_ptr<TSQLServerFunc> OnsiteClient;
    std::unique_ptr<TSQLServerFunc> OnsiteClient2;
    std::unique_ptr<TLogFunc> LedLog;
    QStringList GameIdList, GameOrgList, GameAddressList;
    QStringList SportIdList;
    QColor LedTextColor = QColor::fromRgba(0xFFFFFFFF);
    int LedTextSize = 72;
    QColor LedBackColor = QColor::fromRgba(0xFF000080);
    int LedPageIndex = 0, LedPageKind = 0, LedPageCount = 0;
    int QHeatsCount = 16, QSemFinalCount = 8, QMinusCount = 8, HeatsFinal = 0;
    bool LedBusy = false;  // a composition or push is running
    QString StartFolder;   // the folder current at start, holding game_rules.ini
    QString WelcomeImageName;
    int TitleLeft = 0;

    // ---- current selection ----------------------------------------------------------
    int CurScheduleId = -1;
    int CurMatchId = -1;
    QString CurMatchName;
    QString CurGameDate;
    QString CurEventTitle;
    QString CurEventClass;
    QString CurRound;
    int CurDocType = 0;
    int CurHeatNo = -1;
    int CurLapNo = 0;
    int CurTrialNo = 0;
    double CurHeight = 0.0;
    bool ViewReadOnly = true;

    static const char* const UnsavedEditsText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    QWidget* createLeftColumn();
    QWidget* createResultColumn();
    QWidget* createFunctionColumn();
    QWidget* createLedPanel();
    QWidget* createArrangeInfo();
    QWidget* buttonPanel(const char* name, std::initializer_list<QWidget*> controls);
    QPushButton* newButton(const char* name, const char* text, void (TFrmResult_VRS::*handler)());
    // A button whose click writes: run as one command of the tab.
    QPushButton* commandButton(const char* name, const char* text, void (TFrmResult_VRS::*handler)());
    void runCommand(const std::function<void()>& command);
    void createMenu();
    void connectClient();
    void emptyScheduleFields();
    void setScheduleButtons(bool deleteEnabled, bool touchDelete);
    void openAddress();

    // One list shown in the grid: its read, its definition and its title.
    struct TListView {
        QString fields, titles, specs;
        QString title;
    };
    // The title's event part: title, class in brackets, and "-" + round when asked.
    QString eventPart(bool withRound) const;
    // Shows what the client holds after a read; keeps a copy for discarding.
    void showList(const TListView& view);
    // The read's ending: on success the text, count and "行", else the failure.
    QString countEnding(int ret, const QString& kindText) const;
    bool refuseWhileModified();
    void showItems(std::initializer_list<QAction*> items);

    // Views.
    void showDocumentView(QTreeWidgetItem* item);
    void showHeatNode(QTreeWidgetItem* item);
    void showHeatView(bool singleHeatNode);
    void prepareLed();
    void captionFromFlags(QTreeWidgetItem* item, int docType, int info, int report);
    bool captionPublishedInfo() const;

    // The save protocol: collects the changed rows, refuses an empty set,
    // sends them, and on failure puts the grid's modified flag back so the
    // same rows go out at the next press.
    bool saveChangedRows(const std::function<int(const JsonValue& rows)>& send);
    QWidget* savePanelOf(int docType) const;
    void publishStartList(bool undo);
    void afterPublishing(int ret);
    void publishShownReport(bool undo);
    void printReport(int kind, bool needsHeat, bool wholeEvent);
    void createScheduleMenu();
    void showSchedulePage(int page, const char* logText);
    void turnSchedulePage(int step, const char* logText);

    // Lists re-read by the commands.
    void showCheckList();
    void loadLapList(const QString& specs);
    void loadHeightList(int heightNo);
    void loadDistanceList();
    void showHeatResults(const QString& specs);

    bool LastReadOk = false;  // the last height read succeeded
    // The rows last shown, to put the cells back when edits are discarded.
    struct TShownList {
        JsonValue rows;
        TListView view;
        bool valid = false;
    } LastShown;
};

extern TFrmResult_VRS* FrmResult_VRS;
