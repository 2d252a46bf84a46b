#pragma once
// The report window: a frameless window with its own title bar and the
// report document frame myRVE. It is the facade through which the library's
// exports and the report builders reach the frame, keeps identity and server
// in step with the frame's data clients, shows the document title and runs
// its close, hide and show handling through five callback slots. The unit
// also owns the name tables the report builders read.

#include "GameListContext.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class JsonValue;
class QLabel;
class QFrame;
class QPushButton;
class TRVE_Frame;

using TReportFormCallback = void (*)();

// The organisation as the registration reports title it.
struct ReportOrg {
    QString Name;
    QString NonLocalTitle;  // "外地户籍" unless the organisation names its own
};

// A registration-year text as the caller passes it: a year of 2000 or more
// is given; -20 to -1 is an offset from the current year; anything else
// (also a text that is no number) gives no year.
struct EnrollYearRequest {
    QString Given;
    int Offset = 0;
};
EnrollYearRequest ReadEnrollYearText(const QString& yearText);

class TReportForm : public QWidget {
    Q_OBJECT
public:
    explicit TReportForm(QWidget* parent = nullptr);
    ~TReportForm() override;

    QFrame* Panel1 = nullptr;
    QFrame* plTitle = nullptr;
    QLabel* lbTitle = nullptr;
    QPushButton* btnHide = nullptr;
    TRVE_Frame* myRVE = nullptr;

    TReportFormCallback AfterFormShow = nullptr;
    TReportFormCallback AfterFormClose = nullptr;
    TReportFormCallback AfterFormHide = nullptr;
    TReportFormCallback AfterWorkStart = nullptr;
    TReportFormCallback AfterWorkEnd = nullptr;

    // Facade operations; the bracketed table operations run between the
    // work callbacks.
    void ShowStandardTable(const QString& sql, const QString& fields, const QString& headers,
                           const QString& colSpec, const QString& extraFields, const QString& title,
                           const QString& subtitle, const QString& heading3, int append, int orientation,
                           int keyColumnWidth);
    void ShowStandardTableEx(const QString& sql, const QString& fields, const QString& headers,
                             const QString& colSpec, const QString& extraFields, const QString& title,
                             const QString& subtitle, const QString& heading3, int append, int orientation,
                             int keyColumnWidth, unsigned char flag);
    void ShowStandardTableNarrowKey(const QString& sql, const QString& fields, const QString& headers,
                                    const QString& colSpec, const QString& extraFields, const QString& title,
                                    const QString& subtitle, const QString& heading3, int append, int orientation);
    void ShowJumpTable(const QString& sql, const QString& fields, const QString& headers, const QString& colSpec,
                       const QString& extraFields, const QString& title, const QString& subtitle,
                       const QString& heading3, int append, int orientation, int keyColumnWidth, int kind,
                       const QString& jumpText);
    void ShowRowsTable(const JsonValue* rows, const QString& fields, const QString& headers, const QString& colSpec,
                       const QString& extraFields, const QString& title, const QString& subtitle,
                       const QString& heading3, int append, int orientation, int keyColumnWidth);
    void ShowDetailsPaper(const QString& fields, const QString& headers, const QString& colSpec,
                          const QString& detailsSql, const QString& orderClause, const QString& title,
                          const QString& subtitle);
    void NewTextPaperPage(const QString& title, const QString& text);
    void StartPaper(const QString& title);
    void AddPaperLineOnForm(const QString& text, int textStyle, int paraStyle);
    void StartEmptyTableOnForm(const QString& colSpec, int rows, int cols, int textStyle, int borderWidth,
                               int cellBorderMode);
    void StartTitledTableOnForm(const QString& headers, const QString& colSpec, int textStyle, int borderWidth,
                                int cellBorderMode);
    void WriteTableRowOnForm(const QStringList& row, int rowIndex, unsigned char valign);
    void AppendTableRowOnForm(const QStringList& row, unsigned char valign);
    void PlaceTableOnForm(int headingRows);
    void FinishReportOnForm();
    void AddPageBreakToReport();
    void MoveCaretToTop();
    void SetPrnTitle(const QString& title);
    int SetOrientation(int orientation);
    int SetDetailsOrientation(int orientation);
    void ExportPdf();
    void ExportDoc();
    void ExportExcel();
    void ExportExcelToDir(const QString& folder);
    int GetExportStatus() const;
    QString GetResultFileName() const;
    void HideReport();
    void ShowDocumentTitle();
    void SetTitleLabel(const QString& text);
    void ShowProgressText(const QString& text);

    // Settings operations
    void SetWindowBounds(int left, int top, int width, int height);
    void SetCipherKeys(const QString& signatureKey, const QString& aesKey);
    void ApplyOrgServer(const QString& host, int port);
    void SetDefaultUser(const QString& orgId, const QString& userId, const QString& staffId);
    void SetUserIdentity(const QString& orgId, const QString& userId, const QString& staffId,
                         const QString& functionPass);
    // The role and unit the user signed in with (userFlag 0: not told). A
    // staff row may belong to another role of the same person (a unit's
    // manager who is also a judge), so the game lists scope by this role.
    void SetUserRole(int userFlag, const QString& unit);
    int SessionUserFlag = 0;
    QString SessionUnit;
    void SetOnFormClosed(TReportFormCallback callback) { AfterFormClose = callback; }
    void SetFormShowCallback(TReportFormCallback callback) { AfterFormShow = callback; }
    void SetFormHideCallback(TReportFormCallback callback) { AfterFormHide = callback; }
    void SetFormWorkStartCallback(TReportFormCallback callback) { AfterWorkStart = callback; }
    void SetFormWorkEndCallback(TReportFormCallback callback) { AfterWorkEnd = callback; }

    // Competition reports by type code. BuildGameReport writes the message
    // paper for a code it does not hold (exporting: also for the codes the
    // export does not offer); false then.
    bool BuildGameReport(int code, const QString& orgId, int gameId, const QString& sportId, int dataMode,
                         bool exporting);
    // Runs a builder; a stop after something was written finishes the
    // document with a line that says it is incomplete, and why.
    void RunReportBuilder(const std::function<void()>& build);
    void FinishHalfDocument(const QString& reason);
    // Why the last build wrote nothing, as a builder that refuses names it;
    // cleared before each build. TellNothingBuilt shows it to the user (a
    // build that names no reason gets a general one).
    QString BuildRefusal;
    void RefuseBuild(const QString& reason);
    void TellNothingBuilt();

    // Game-list context. The scope is refused (nothing) without a staff
    // id, an answer or a row; selectColumns replaces the form's own list.
    std::optional<ReportUserScope> LoadReportUserScope(const QString& orgId, TScopeForm form,
                                                       bool strictStaffType = true,
                                                       const QString& selectColumns = QString());
    // The signed-in role and unit in place of the staff row's, when told.
    void ApplySessionRole(int& staffType, QString& unit) const;
    // The game-and-sport header: selectList is the "select ..." text up to
    // its FROM; nothing without an answer.
    const JsonValue* LoadGameSportHeader(const QString& orgId, int gameId, const QString& sportId,
                                         const QString& fields, const QString& selectList, bool withOrg = false);
    // The header of the delegation and event lists (the organisation's
    // non-local title joined).
    const JsonValue* LoadEntryListHeader(const QString& orgId, int gameId, const QString& sportId);
    const JsonValue* LoadGameHeader(const QString& orgId, int gameId);

    // On-site documents, kinds 1 to 10 (types less 500).
    void BuildVrsDocument(const QString& orgId, const QString& gameId, const QString& sportText, int kind,
                          int option, int scheduleId, int heatNo);
    // Staff forms.
    void BuildStaffEntryForm(const QString& orgId, int gameId, const QString& sportId, int dataMode);
    void BuildDelegationStaffForm(const QString& orgId, int gameId, int dataMode);
    // Athlete and entry lists of one sport.
    void BuildSportAthleteList(const QString& orgId, int gameId, const QString& sportId, int dataMode);
    void BuildSportEntriesByDelegation(const QString& orgId, int gameId, const QString& sportId, int dataMode);
    void BuildSportEntriesByEvent(const QString& orgId, int gameId, const QString& sportId, int dataMode);

    // Entry forms of one sport.
    bool BuildEntryForm(const QString& orgId, int gameId, const QString& sportId, const QString& groupKey,
                        const QString& noticeText, int dataMode, bool appendPage, bool withStaff, bool caretToTop);
    // (entry-form builders)

    // The entry form with the entry check.
    // The server's entry check first (normal data set), then one form or one
    // form per age group; direct: one form, no check, no seal block.
    void PrintEntryForm(const QString& orgId, int gameId, const QString& sportId, int dataMode);
    void BuildEntryFormChecked(const QString& orgId, int gameId, const QString& sportId, int dataMode, bool direct);
    // Test hook: when set, takes the place of each BuildEntryForm call of the
    // two above (group key, notice, data set, append, seal block, caret top).
    std::function<bool(const QString&, const QString&, int, bool, bool, bool)> EntryFormCall;

    // Entry lists per delegation.
    // append: behind a page break in the current document, untitled;
    // finish: the document is finished after the legend.
    void BuildDelegationEntryLists(const QString& orgId, int gameId, const QString& sportId, int dataMode, bool append,
                                   bool finish);

    // Athletes-per-event lists.
    void BuildEventAthleteLists(const QString& orgId, int gameId, const QString& sportId, int dataMode, bool append,
                                bool finish);

    // Game entry statistics of one sport. append: behind a page break in
    // the current document; finish: the document is finished at the end.
    void BuildUnitEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode, bool appendPage,
                             bool finishAtEnd);
    void BuildUnitEntryStatsByGroup(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                    bool appendPage, bool finishAtEnd);
    // (unitstats members)
    // The one walk of both: groupsCombined shows an age group's total with
    // its women instead of the men and the women apart.
    void BuildUnitEntryStatsWalk(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                 bool appendPage, bool finishAtEnd, bool groupsCombined);
    void BuildEventEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode, bool appendPage,
                              bool finishAtEnd);
    void BuildEventGroupEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode,
                                   bool appendPage, bool finishAtEnd);
    // (eventstats members)
    // One walk for both: columnPerGroup gives every age group one column in
    // display order, men and women together.
    void WalkEventEntryStats(const QString& orgId, int gameId, const QString& sportId, int dataMode, bool appendPage,
                             bool finishAtEnd, bool columnPerGroup);
    // Game-wide entry summaries: 27 judges, above 9 staff over the data set
    // of the kind modulo 10, else athletes over that data set.
    void BuildEntrySummaryStats(const QString& orgId, int gameId, int reportKind, bool endFlag, bool simpleFlag);
    // (summarystats members)
    // Eligibility checks at the venue: one sport, or the day marker "XX"
    // (today) or "YY" (yesterday).
    void BuildVerifyLog(const QString& orgId, int gameId, const QString& sportId, const QString& day);
    void BuildVerifySummary(const QString& orgId, int gameId, const QString& sportId, const QString& day);
    void BuildVerifyAthleteSummary(const QString& orgId, int gameId, const QString& sportId, const QString& day);
    // (verify members)
    // The order book of one sport and its closing contact list.
    void BuildOrderBook(const QString& orgId, int gameId, const QString& sportId, int dataMode);
    void BuildContactList(const QString& orgId, int gameId, const QString& sportId, int dataMode, bool moveToTop);
    // (orderbook members)
    // Test hook: when set, ShowProgressText hands each note to it.
    std::function<void(const QString&)> ProgressTextCall;

    // Registration reports' opening. A stop writes the message paper
    // "无法生成报表" with its reason.
    void ShowReportStop(const QString& message);
    // nonLocalDefault heads the non-local column unless the organisation
    // names its own.
    ReportOrg ReportOrgTitle(const QString& orgId, const QString& nonLocalDefault = QStringLiteral("外地户籍"));
    // The year of yearTable (Info_EnrollPara, _Coach or _Judge) the report
    // uses: a given year must be configured there, else the newest enabled
    // one (plus an offset). Empty when no year is given and none is needed;
    // nothing after the message paper.
    std::optional<QString> ResolveEnrollYear(const QString& orgId, const QString& yearText,
                                             const QString& yearTable, bool needed = true);
    // The newest enabled year; nothing without one (no message).
    std::optional<QString> CurrentEnrollYear(const QString& orgId, const QString& yearTable);
    // Whether yearTable holds a row of the year, enabled or not; a year
    // that is no number is never sent.
    bool EnrollYearConfigured(const QString& orgId, const QString& yearTable, const QString& year);

    // Youth-athlete registration statistics: one engine, six front ends.
    void BuildRegistrationStatsTable(const QString& orgId, const QString& unitName, const QString& sportName,
                                     const QString& extraCondition, const QString& enrollYear, const QString& title,
                                     int declareKind, int layout, int rowKey);
    void BuildDeclaredStatsByUnit(const QString& orgId, int reportKind, const QString& yearText,
                                  const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildDeclaredStatsBySport(const QString& orgId, int reportKind, const QString& yearText,
                                   const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildQualifiedStatsByUnit(const QString& orgId, int reportKind, const QString& yearText,
                                   const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildQualifiedStatsBySport(const QString& orgId, int reportKind, const QString& yearText,
                                    const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildSchoolQualifiedStatsByUnit(const QString& orgId, int reportKind, const QString& yearText,
                                         const QString& unitName, const QString& sportName,
                                         const QString& extraCondition);
    void BuildSchoolQualifiedStatsBySport(const QString& orgId, int reportKind, const QString& yearText,
                                          const QString& unitName, const QString& sportName,
                                          const QString& extraCondition);
    // (regstats members)

    // Qualified and declaration cross tables.
    void BuildQualifiedCountStats(const QString& orgId, int reportKind, const QString& yearText,
                                  const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildDeclareApproveStats(const QString& orgId, int reportKind, const QString& yearText,
                                  const QString& unitName, const QString& sportName, const QString& extraCondition);
    // (regcross members)

    // Coach and judge head counts.
    void BuildCoachHeadCountStats(const QString& orgId, int reportKind, const QString& yearText,
                                  const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildCoachDeclaredStats(const QString& orgId, int reportKind, const QString& yearText,
                                 const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildJudgeHeadCountStats(const QString& orgId, int reportKind, const QString& yearText,
                                  const QString& unitName, const QString& sportName, const QString& extraCondition);
    void BuildJudgeDeclaredStats(const QString& orgId, int reportKind, const QString& yearText,
                                 const QString& unitName, const QString& sportName, const QString& extraCondition);
    // (staffcounts members)

    // Coach and judge lists.
    void BuildJudgeLists(const QString& orgId, int listKind, const QString& yearText, const QString& unitName,
                         const QString& sportName, const QString& extraCondition);
    void BuildCoachLists(const QString& orgId, int listKind, const QString& yearText, const QString& unitName,
                         const QString& sportName, const QString& schoolId, const QString& extraCondition);
    // (stafflists members)

    // Staff registration paper; the key is the staff id, for a judge
    // followed by "_" and the judge id.
    void BuildStaffPaper(const QString& orgId, const QString& staffKey, bool withPhoto, bool enrolment);
    void PrintStaffPaperEnroll(const QString& orgId, const QString& staffKey, bool withPhoto);
    void PrintStaffPaper(const QString& orgId, const QString& staffKey, bool withPhoto);
    // (staffpaper members)

    // Athlete registration paper.
    void BuildAthletePaper(const QString& orgId, const QString& athleteId, bool withPhoto, bool append,
                           bool caretToStart);
    void PrintAthletePaper(const QString& orgId, const QString& athleteId, bool withPhoto);
    void PrintAthleteSchoolPaper(const QString& orgId, const QString& athleteId, bool withPhoto);
    // (athletepaper members)

    // Sports-school papers: profile, join and leave application, medical
    // record card.
    void BuildAthleteSchoolPaper(const QString& orgId, const QString& athleteId, bool withPhoto, bool append,
                                 bool caretToStart);
    void BuildAthleteApprovePaper(const QString& orgId, const QString& athleteId, bool withPhoto, bool append,
                                  bool caretToStart);
    void PrintAthleteApprovePaper(const QString& orgId, const QString& athleteId, bool withPhoto);
    void BuildMedicalCard(const QString& orgId, const QString& athleteId, const QString& trainingDate,
                          bool newDocument);
    // (schoolpapers members)

    // An athlete's game records, a judge's duty record, a coach's trainees.
    void BuildAthleteGameRecords(const QString& orgId, int kind, const QString& athleteId);
    void BuildJudgeDutyRecord(const QString& orgId, const QString& personText);
    void BuildCoachTraineeList(const QString& orgId, int kind, const QString& staffId);
    // (records members)

    // Operation statistics with drill-down, the log list, personal archives.
    void BuildOperationStatistics(const QString& orgId, const QString& unit, const QString& start,
                                  const QString& end);
    void BuildOperationLogList(const QString& orgId, const QString& category, const QString& unit,
                               const QString& start, const QString& end);
    void BuildPersonArchive(const QString& orgId, int kind, const QString& personId, bool fullLog);
    // (logs members)

    // Athlete registration reports by code, shown or exported.
    void BuildAthleteTotalReport(int code, const QString& orgId, const QString& yearText, const QString& unitName,
                                 const QString& sportName, const QString& extraCondition, bool exporting);
    // Registration lists (A: organisation, kind, year, unit, sport, extra
    // condition).
    void BuildPendingReviewList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                const QString& sportName, const QString& extraCondition);
    void BuildDeclaredSummary(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                              const QString& sportName, const QString& extraCondition);
    void BuildIncompleteList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                             const QString& sportName, const QString& extraCondition);
    // (regdeclare members)
    void BuildReturnedList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                           const QString& sportName, const QString& extraCondition);
    void BuildReviewResultList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                               const QString& sportName, const QString& extraCondition);
    void BuildApprovedList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                           const QString& sportName, const QString& extraCondition);
    // (regreview members)
    void BuildTransferApplicationList(const QString& orgId, int kind, const QString& yearText,
                                      const QString& unitName, const QString& sportName,
                                      const QString& extraCondition);
    void BuildExchangeApplicationList(const QString& orgId, int kind, const QString& yearText,
                                      const QString& unitName, const QString& sportName,
                                      const QString& extraCondition);
    void BuildDoubleScoringApplicationList(const QString& orgId, int kind, const QString& yearText,
                                           const QString& unitName, const QString& sportName,
                                           const QString& extraCondition);
    // (regapply members)
    // Special lists: a list kind of 1 to 14, no year.
    void BuildSpecialAthleteList(const QString& orgId, int listKind, const QString& unitName,
                                 const QString& sportName, const QString& extraCondition);
    // (regspecial members)
    // Second-level unit lists: no kind.
    void BuildSubUnitDeclaredList(const QString& orgId, const QString& yearText, const QString& unitName,
                                  const QString& sportName, const QString& extraCondition);
    void BuildSubUnitIncompleteList(const QString& orgId, const QString& yearText, const QString& unitName,
                                    const QString& sportName, const QString& extraCondition);
    void BuildSubUnitEligibleList(const QString& orgId, const QString& yearText, const QString& unitName,
                                  const QString& sportName, const QString& extraCondition);
    void BuildSubUnitNonLocalList(const QString& orgId, const QString& yearText, const QString& unitName,
                                  const QString& sportName, const QString& extraCondition);
    // (regsubunit members)
    // School and club lists.
    void BuildSchoolDeclaredSummary(const QString& orgId, int kind, const QString& yearText,
                                    const QString& unitName, const QString& sportName,
                                    const QString& extraCondition);
    void BuildSchoolIncompleteList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                   const QString& sportName, const QString& extraCondition);
    void BuildSchoolPendingList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                const QString& sportName, const QString& extraCondition);
    // (regschool members)
    void BuildSchoolReturnedList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                 const QString& sportName, const QString& extraCondition);
    void BuildSchoolApprovedList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                 const QString& sportName, const QString& extraCondition);
    void BuildSchoolReviewResultList(const QString& orgId, int kind, const QString& yearText,
                                     const QString& unitName, const QString& sportName,
                                     const QString& extraCondition);
    void BuildSchoolNonLocalList(const QString& orgId, int kind, const QString& yearText, const QString& unitName,
                                 const QString& sportName, const QString& extraCondition);
    // (regschoolreview members)
    // The standard athlete list: a registration-kind selector (0 to 12)
    // and a layout type.
    void RunStandardAthleteList(const QString& orgId, const QString& unitName, const QString& sportName,
                                const QString& extraCondition, const QString& enrollYear, const QString& title,
                                int kindSelector, int layoutType);
    void RunAthleteListPaged(const QString& orgId, const QString& unitName, const QString& sportName,
                             const QString& extraCondition, const QString& enrollYear, const QString& title,
                             int kindSelector, int layoutType, const QString& groupFields);
    void BuildAthleteListPerUnit(const QString& orgId, const QString& unitName, const QString& sportName,
                                 const QString& extraCondition, const QString& enrollYear, const QString& title,
                                 int kindSelector, int layoutType, const QString& groupFields,
                                 int defaultSortMode);
    void BuildAthleteList(const QString& orgId, int layoutType, const QString& enrollYear,
                          const QString& filterText, const QString& groupFields, const QString& title,
                          const QString& subTitle, int sortMode);
    // (athletelist members)

    // The older interface's own operations: closing, the enrol year, the
    // shown table title (also in the title label until the next document
    // title), a competition document's header band, the key cells.
    void QuitReportForm();
    void SetEnrollYearOnForm(const QString& year);
    void ShowTitleString(const QString& text);
    void BuildGameReportWithTitles(const QString& orgId, const QString& gameId, const QString& sportId,
                                   const QString& documentTitle, int scheduleId, int heatNo);
    void ShowKeyCellsOn();
    void ShowKeyCellsOff();

    // Builders only the older library has (defined in report_classic).
    // The gun and ammunition order plan of one unit for one year.
    void BuildGunOrderPlan(const QString& orgId, const QString& unitName, const QString& yearText);
    // A coach's training-plan forms.
    void BuildCoachLessonPlan(const QString& orgId, const QString& staffId, const QString& dateText);
    void BuildCoachWeekPlan(const QString& orgId, const QString& staffId, const QString& dateText);
    void BuildCoachYearPlan(const QString& orgId, const QString& staffId, const QString& yearText);
    void BuildCoachYearSummary(const QString& orgId, const QString& staffId, const QString& yearText);

    // The row a builder fills for one table row; the table writers copy it.
    QStringList RowList;

    // Event handlers
    void FormCreate();
    void btnHideClick();
    void lbTitleDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createControls();
    template <typename Op>
    void Bracketed(Op&& op);
    QPoint DragFrom;
    bool Dragging = false;
};

// The window whose title label the title routine writes.
extern TReportForm* CurrentReportForm;
TReportForm* SetActiveReportForm(TReportForm* window);
void OnFrameTitleChanged(const QString& title);

// Name tables of the report builders; an empty text outside their range.
QString CoachCategoryName(int index);
QString SumFieldName(int index);
constexpr int kSumFieldCount = 37;
