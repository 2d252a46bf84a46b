#pragma once
// TFrmResult_IRS: the result publishing page, created once at start-up and
// living until the program ends. In manage mode (3) a user picks a game and a
// sport, walks the sport's schedule in the catalogue tree, keeps its schedule
// items and publishes their result documents; in query mode (4) the same page
// shows the confirmed documents only.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class TComboEdit;
class TItemListView;
class TSQLServerFunc;
class JsonValue;

class TFrmResult_IRS : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult_IRS(QWidget* parent = nullptr);
    ~TFrmResult_IRS() override;

    // ---- shell -------------------------------------------------------------------
    void FormCreate();
    void FormClose();
    void FormHide();
    void FormDestroy();
    void OpenResultPublishing();
    void OpenResultQuery();
    void SetPageMode(int mode);
    void UpdatePublishTitle(const QString& suffix);
    void ResetGameView(int gameId, const QString& gameName);
    void LoadPublishGame();
    void LoadQueryGame();
    void sbResultInfoResize();

    // ---- game and sport choice -------------------------------------------------------
    void cmbEntryGameClosePopup();
    void cmbEntryGameDblClick();
    void cmbGameSportClosePopup();
    void cmbGameSportDblClick();
    void Layout8DblClick();
    void ImageSportDblClick();
    void mResultEntryListClick();
    // The sport picture's action, shared with the on-site page: a review and
    // organisation manager above power 8 opens the game's competition rules.
    static void SportPictureAction(int gameId);

    // ---- catalogue and documents ---------------------------------------------------------
    void treeDocCatalogClick();
    void ListSchdulesItemClick(QListWidgetItem* item);
    // A double click on a document file opens it as the menu's download does.
    void ListSchdulesItemDblClick(QListWidgetItem* item);
    void ListSchdulesButtonClick();
    void ListSchdulesMouseMove(const QPoint& at);
    void mResultDoc_DownloadClick();
    void mResultDoc_ConfirmClick();
    void mResultDoc_CancelClick();
    void mRankList_ConfirmClick();
    void mRankList_CancelClick();
    void mRankList_TempClick();
    void mRecordList_TempClick();
    void mShowAwardSportClick();
    void mDeleteAwardSportClick();
    void mRankListFromResultClick();
    void mRecordListFromResultClick();

    // ---- schedule items -----------------------------------------------------------------
    void btnAddScheduleClick();
    void btnSaveScheduleClick();
    void btnDeleteSchduleClick();
    void mScheduleDeleteClick();
    void mSchduleModifyClick();
    void Panel1DblClick();
    void Panel1MouseMove(const QPoint& at);

    // ---- uploads ------------------------------------------------------------------------
    // The drag's file kind decides the cursor: copy, move or none (IgnoreAction).
    Qt::DropAction dtResultDocDragOver(const class QMimeData* data);
    Qt::DropAction dtResultDoc2DragOver(const class QMimeData* data);
    void dtResultDocDragDrop(const class QMimeData* data);
    void dtResultDoc2DragDrop(const class QMimeData* data);
    bool UploadDroppedDocument(const QString& file, const QString& scheduleText);
    int ImportDroppedSheet(const QString& file, const QString& scheduleText);
    static QStringList DroppedFiles(const class QMimeData* data);

    // ---- pasted-result import ----------------------------------------------------------
    void btnChangeFuncClick();
    void chkRankDelegationClick(QCheckBox* box);
    void cmbImportTypeChange();
    void Panel7DblClick();
    void btnAddRankClick();

    // ---- export of a sport's result documents ----------------------------------------------
    void mResultDocPDFClick();

    // ---- report menu ------------------------------------------------------------------
    // The standing tables with their drill-down (kinds 4, 5, 8, 9) and the county tables (4, 8).
    void ShowMedalScoreTable(const QString& sportId, const QString& sportName, int kind);
    void ShowCountyScoreTable(const QString& sportId, const QString& sportName, int kind);
    // The placings summary of one registration sport; false when it wrote no page.
    bool ShowRankListSummary(const QString& orgId, const QString& gameId, bool newDocument,
                             const QString& sportEnroll);
    void ShowUploadStatistics(const QString& orgId, const QString& gameId, int append, const QString& sportId);
    void mScoreTableGeneralClick();
    void mMedalsTableGeneralClick();
    void mScoreTableSportClick();
    void mTeamScoreSportClick();
    void mSchoolScoreClick();
    void mScoreTablePublicClick();
    void mMedalsTablePublicClick();
    void mTeamScoreTotalClick();
    void mTeamScoreGameClick();
    void mSumScoreCountyClick();
    void mPrnScoreCountyClick();
    void mPrnGeneralScoreCountyClick();
    void mRankListClick();
    void mRankListAllClick();
    void mResultTotal_SportClick();
    void mResultTotalClick();
    void mResultAthleteList_SportClick();
    void mResultAthleteListClick();
    void mScoreDetailsSportClick();
    void mScoreDetailsDateSportClick();
    void mScoreDetailsEventClick();
    void mScoreDetailsDateClick();
    void mRecordDetailsSportClick();
    void mDocTotalDateClick();
    void mDocDetailsDateClick();
    void mListAwardScoreClick();
    void mListContributionClick();
    void mDoubleScoreSportClick();
    void mDoubleScoreListClick();
    void mRecordListTotalClick();
    void mGameSumClick();
    void mGameSum_WeekClick();
    void mExportScheduleClick();

    // ---- school score and match score ------------------------------------------------------
    void chkAutoSchoolScoreChange();
    void TimerSchoolScoreTimer();
    void btnSetScoreClick();

    // ---- controls: tool bar ----------------------------------------------------------
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;
    QWidget* plQueryGame = nullptr;
    QComboBox* cmbEntryGame = nullptr;
    QLabel* ImageSport = nullptr;
    QStackedWidget* TabControl1 = nullptr;
    QWidget* tabResultDoc = nullptr;
    QScrollArea* sbResultInfo = nullptr;
    QWidget* plResultInfo = nullptr;

    // Left column.
    QWidget* plResult_Left = nullptr;
    QWidget* Layout8 = nullptr;
    QComboBox* cmbGameSport = nullptr;
    QTreeWidget* treeDocCatalog = nullptr;

    // Right column: title row and schedule area.
    QLabel* lbGameName = nullptr;
    QCheckBox* chkAutoSchoolScore = nullptr;
    QWidget* plResultDoc_Arrange = nullptr;
    QWidget* plResultArrange_Func = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* btnAddSchedule = nullptr;
    QPushButton* btnSaveSchedule = nullptr;
    QPushButton* btnDeleteSchdule = nullptr;
    QWidget* plResultDoc_ArrangeInfo = nullptr;
    TComboEdit* edtScheduleGender = nullptr;
    TComboEdit* edtScheduleGroup = nullptr;
    TComboEdit* edtScheduleEvent = nullptr;
    TComboEdit* edtScheduleRound = nullptr;
    QLineEdit* edtScheduleMatch = nullptr;
    QLineEdit* edtScheduleVenue = nullptr;
    QDateEdit* edtScheduleDate = nullptr;
    QLineEdit* edtScheduleTime = nullptr;
    QCheckBox* chkScheduleIsFinal = nullptr;
    QWidget* plMatchResult = nullptr;
    QLabel* lbMatchResult = nullptr;
    QLineEdit* edtScore1 = nullptr;
    QLineEdit* edtScore2 = nullptr;
    QPushButton* btnSetScore = nullptr;

    // Documents area.
    QWidget* plDocs = nullptr;
    TItemListView* ListSchdules = nullptr;
    QWidget* plListResults = nullptr;
    TItemListView* ListResults = nullptr;
    QWidget* plRankImport = nullptr;
    QPlainTextEdit* edtResults = nullptr;
    QWidget* Panel7 = nullptr;
    QComboBox* cmbImportType = nullptr;
    QPushButton* btnAddRank = nullptr;
    QCheckBox* chkRankDelegation = nullptr;
    QCheckBox* chkRankPlace = nullptr;
    QCheckBox* chkRankResult = nullptr;
    QCheckBox* chkRecorderType = nullptr;
    QCheckBox* chkRankAthlete = nullptr;
    QCheckBox* chkRankGender = nullptr;
    QCheckBox* chkRankGroup = nullptr;
    QCheckBox* chkRankEvent = nullptr;
    QCheckBox* chkRankDate = nullptr;
    QCheckBox* chkRankTime = nullptr;
    QCheckBox* chkRankRound = nullptr;
    QCheckBox* chkRankMatch = nullptr;
    QCheckBox* chkRankHeatNo = nullptr;
    QCheckBox* chkRankLaneNo = nullptr;
    QCheckBox *chkIDCard = nullptr, *chkEnrollID = nullptr, *chkBirthday = nullptr, *chkResultOld = nullptr,
              *chkTitles = nullptr, *chkDetails = nullptr, *chkPlaces = nullptr;
    QCheckBox *chkNoImport1 = nullptr, *chkNoImport2 = nullptr, *chkNoImport3 = nullptr, *chkNoImport4 = nullptr,
              *chkNoImport5 = nullptr, *chkNoImport6 = nullptr;
    // All 27 column boxes, in the order of the column table.
    std::vector<QCheckBox*> ColumnBoxes() const;
    // The shell's column boxes, in the order the openers untick them.
    std::vector<QCheckBox*> ShellColumnBoxes() const;

    // Upload area.
    QWidget* plDocFunc = nullptr;
    QLabel* dtResultDoc2 = nullptr;
    QLabel* dtResultDoc = nullptr;
    QLabel* lbTarget1_Title = nullptr;
    QLabel* lbTarget2_Title = nullptr;
    QPushButton* btnChangeFunc = nullptr;

    QTimer* TimerSchoolScore = nullptr;

    // ---- menus ------------------------------------------------------------------------
    QMenu* pmFunc_Schedule = nullptr;
    QAction* mScheduleDelete = nullptr;
    QAction* mSchduleModify = nullptr;
    QAction* mResultEntryList = nullptr;
    QAction* mExportSchedule = nullptr;

    QMenu* pmFunc_ResultDoc = nullptr;
    QAction* mResultDoc_Download = nullptr;
    QAction* mResultDoc_Confirm = nullptr;
    QAction* mResultDoc_Cancel = nullptr;
    QAction* mRankList_Confirm = nullptr;
    QAction* mRankList_Cancel = nullptr;
    QAction* mRankList_Temp = nullptr;
    QAction* mRecordList_Temp = nullptr;
    QAction* mBreaker1 = nullptr;
    QAction* mShowAwardSport = nullptr;
    QAction* mDeleteAwardSport = nullptr;
    QAction* mBreaker2 = nullptr;
    QAction* mRankListFromResult = nullptr;
    QAction* mRecordListFromResult = nullptr;

    // The report menu; its handlers are in the Reports files.
    QMenu* pmReport = nullptr;
    QAction *mScoreTableGeneral = nullptr, *mMedalsTableGeneral = nullptr, *mScoreTableSport = nullptr,
            *mScoreDetailsSport = nullptr, *mScoreDetailsDateSport = nullptr, *mScoreDetailsDate = nullptr,
            *mScoreDetailsEvent = nullptr, *mBreakCounty = nullptr, *mSumScoreCounty = nullptr,
            *mPrnScoreCounty = nullptr, *mPrnGeneralScoreCounty = nullptr, *mBreakSum = nullptr,
            *mRecordDetailsSport = nullptr, *mDoubleScoreSport = nullptr, *mRankList = nullptr,
            *mResultAthleteList_Sport = nullptr, *mDocTotalDate = nullptr, *mDocDetailsDate = nullptr,
            *mResultTotal_Sport = nullptr, *MenuItem3 = nullptr, *mRecordListTotal = nullptr,
            *mDoubleScoreList = nullptr, *mTeamScoreTotal = nullptr, *mTeamScoreGame = nullptr,
            *mRankListAll = nullptr, *mResultAthleteList = nullptr, *mListAwardScore = nullptr,
            *mListContribution = nullptr, *mResultTotal = nullptr, *mBreakPDF = nullptr,
            *mScoreTablePublic = nullptr, *mMedalsTablePublic = nullptr, *mGameSum = nullptr,
            *mGameSum_Week = nullptr, *mBreakTotal = nullptr, *mResultDocPDF = nullptr, *MenuItem1 = nullptr,
            *mTeamScoreSport = nullptr, *mSchoolScore = nullptr;
    // In menu order, separators included.
    std::vector<QAction*> ReportItems() const;
    std::vector<QAction*> DocumentItems() const;

    // ---- page state ------------------------------------------------------------------
    int PageMode = 4;  // 3 manage, 4 query
    bool PageOpened = false;
    int OpenCount = 0;  // openings that did the opening's work
    int CurGameID = -1;
    QString CurGameName;
    QString CurSportID, CurSportName;
    int ScheduleLevel = 0;
    int CurScheduleNo = 0;
    QString ItemOrgID, ItemGameID, ItemSportID, ItemSportName, ItemScheduleID, ItemEventID, ItemGameDate,
        ItemEventTitle;
    QString DocOrgID, DocGameID, DocSportID, DocScheduleID, DocTypeCode;
    int DocStatusCode = 0;
    int DocHasRecord = 0;
    QString ListsSportID;
    QString DetailScheduleID;
    bool ImportMode = false;
    bool HasAwardEvents = false;
    int MouseX = 0, MouseY = 0;
    int DropKind = 0;
    QStringList ImportColumns;  // captions of the ticked column boxes, in ticking order
    bool RankCheckClicked = false;  // last drag over dtResultDoc: 1 documents, 2 pictures, 0 other
    QStringList GameIDs, GameOrgIDs, GameWebAddresses;
    QStringList SportIDs;
    QString TempStaffID;
    std::unique_ptr<TSQLServerFunc> PublishClient;

    // A server-given document name as a bare name the client may write: an
    // extension outside the document types becomes ".PDF"; empty when refused.
    static QString SafeDocumentName(const QString& name);

    // Texts shown by the page.
    static const char* const NamingRuleText;
    static const char* const NoScheduleText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    QWidget* createLeftColumn(QWidget* parent);
    QWidget* createScheduleArea(QWidget* parent);
    QWidget* createDocumentsArea(QWidget* parent);
    QWidget* createImportPanel(QWidget* parent);
    QWidget* createUploadArea(QWidget* parent);
    void createMenus();
    // A button whose handler writes names its command bar: one click sends one request.
    QPushButton* newButton(QWidget* parent, const char* name, const char* text, void (TFrmResult_IRS::*handler)(),
                           QWidget* commandBar = nullptr);

    void openResultDocuments(int mode);
    // The heading the openers and game loaders give the page.
    QString OwnTitle() const;
    void prepareClient();
    void loadGameList(const QString& functitle, const QString& listmode);
    // The rows of the openers' table both loaders share.
    void resetImportPanel();
    void resetManageControls();
    void showResultLists();
    void emptyItemValues();
    // The query mode's view without a chosen sport.
    void resetQueryView();
    // APP_Delete_VRS_Temp for the clicked document, after the question.
    void postTempClearing(const QString& question, const QString& docType, bool awards);
    void fillSportList(bool ownSports);
    bool staffHasOwnSports();
    // A query through PublishClient; false for a failed query or no row.
    bool publishRow(const QString& fields, const QString& sql);
    void loadScheduleChoices(const QString& orgId, const QString& gameId, const QString& sportId);
    void clearScheduleEditor();
    void loadScheduleItem();
    void setMatchStrip(int resultFlag, const QString& matchResult);
    void forgetDocument();
    bool hasDocument() const;
    bool documentChosen() const;
    void sendPublishing(const char* question, const char* functitle, bool approve);
    void clearTempList(bool rankList);
    void refillDocuments();
    void refillResults();
    void takeOverList(const char* procedure);
    void uploadPicture(const QString& file);
    bool dropEventFilter(QObject* watched, QEvent* event);
    // The export's folder, made step by step; ok false after its message.
    QString ExportFolder(bool& ok);
    void setTitleLine();
    void saveDownloaded(const QString& content, const QString& fileName);
    bool deleteSchedule(int scheduleNo, const QString& sportId);
    // The path tail of the APP_ procedures: organisation and staff id, one segment each.
    QString AppTail(const QString& orgId) const;
    QPoint menuPoint(QWidget* over, int dx) const;
    // The report menu's items bound to their handlers.
    void bindReportMenu();
    // The game's organisation and game names; false for a failed query or no row.
    bool gameNames(QString& orgName, QString& gameName);
    // The rows of one placings table, one row per event.
    void writeRankRows(const JsonValue* rows, const QStringList& places);
    void showScoreDetails(int member);
    void showDoubleScores(bool sportOnly);
    void showTopEight(bool sportOnly);
    void showDocumentReport(bool details);
    void sendGameSummary(const QString& command);
    // What a report item works on, chosen in the catalogue first.
    enum class CatalogueNeed { Sport, Day, Event };
    bool CatalogueChosen(CatalogueNeed need) const;
};

extern TFrmResult_IRS* FrmResult_IRS;
