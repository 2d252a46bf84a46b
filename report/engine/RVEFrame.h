#pragma once
// The report document frame: the document being built, its header band,
// the drill-down details panel, the style sheet, the print settings, two
// data clients, the state of the current report, the table definition read
// from a column spec, the table primitives, the query tables and the row
// writer with merged columns, subtotals, totals, cell texts and photos.

#include "FileDialogService.h"
#include "ReportColumnDefinition.h"
#include "richview/RVStyle.h"
#include "richview/RVTable.h"
#include "richview/RichViewEdit.h"
#include "writers/DocModel.h"
#include "writers/PageSetup.h"

#include <QFrame>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class JsonValue;
class QColorDialog;
class QComboBox;
class QFileDialog;
class QFontDialog;
class QPainter;
class QPrinter;
class QLabel;
class QPushButton;
class QSplitter;
class QWidget;
class TSQLServerFunc;

constexpr int kMaxReportColumns = 256;

// One column of the current table definition.
struct ColumnDef {
    QString FieldName;
    QString HeaderText;
    int Width = 0;
    int Align = 0;       // 0 left, 1 right, 2 centre
    int CellFormat = 1;  // 1 text, 3 integer, 5 check mark, 6 number with decimals
    int Decimals = 0;    // 0 none given, -1 "0" given
    bool Merge = false, Subtotal = false, Break = false, Total = false, Percent = false, CheckMark = false,
         Link = false, CondMember = false, NoOwnCond = false, Photo = false, SplitLines = false;
    int JumpCondKind = 0;
    QString JumpCondName;
    QString JumpCondSource;
    int JumpPartFrom = 0;
    int JumpPartTo = 0;
    QString PrevValue;
};

struct TTableDefinition {
    QString Title, Subtitle, FooterText;
    int ColumnCount = 0;
    int GroupFieldCount = 0;
    std::array<QString, kMaxReportColumns> GroupFields;
    std::array<QString, kMaxReportColumns> GroupPrevValues;
    int JumpSpecCount = 0;
    int CellTextStyle = 4, TitleTextStyle = 8, SubtitleTextStyle = 11, LinkTextStyle = 0, FooterTextStyle = 4;
    int SubtitleParaStyle = 2, FooterParaStyle = 1;
    int MergeColumnCount = 0;
    int PercentBaseColumn = -1;
    bool HasTotals = false;
    std::array<double, kMaxReportColumns> ColumnTotals{};
    // Entry m × ColumnCount + c: column c's running sum in the run of K column m.
    std::vector<double> Subtotals;
    std::array<ColumnDef, kMaxReportColumns> Columns;
};

// The drill-down table's definition (the details paper).
struct TDetailsDefinition {
    QString Title, Subtitle, FieldList;
    int ColumnCount = 0;
    bool HasTotals = false;
    int PercentBaseColumn = -1;
    std::array<double, kMaxReportColumns> ColumnTotals{};
};

// The table a caller builds cell by cell until it is placed.
struct TCurrentTable {
    std::unique_ptr<TRVTableItemInfo> Item;
    int ColumnCount = 0;
    int RowCount = 0;
    int CellTextStyle = 0;
    int BorderMode = 0;
    // Where the table's rows start in the cell list, and the table row of
    // the first of them (1 below a heading row).
    qsizetype FirstCell = 0;
    int FirstListedRow = 0;
};

// One decoration of a printed or exported page, in the page's pixels (96
// to the inch): a line from the rectangle's top left to its bottom right, a
// rectangle, a picture stretched into it, or a text whose top left corner
// (or, right-aligned, top right corner) is the rectangle's.
struct TPageItem {
    enum class TKind { Line, Box, Image, Label };
    TKind Kind = TKind::Label;
    QRectF Rect;
    QString Text;
    QString FontName;
    double FontSize = 10;
    bool Bold = false;
    bool AlignRight = false;
    double PenWidth = 1;
    QImage Picture;
};

enum class TRVPrintStep { Started, Page, Finished };

// Print settings of the document (margins in millimetres).
struct TRVPrint {
    int LeftMarginMM = 8, RightMarginMM = 8, TopMarginMM = 12, BottomMarginMM = 12;
    int HeaderYMM = 4, FooterYMM = 4;
};

// Page set-up dialog settings.
struct TPageSetupSettings {
    int Orientation = 0;
};

// The cell texts of the listed rows in one buffer: a long table's list
// costs its characters and an offset a text, not a string each. Reads as
// a list of texts.
class TCellTextList {
public:
    TCellTextList() = default;
    TCellTextList(const QStringList& texts) { *this = texts; }
    TCellTextList& operator=(const QStringList& texts);
    qsizetype size() const { return static_cast<qsizetype>(Ends.size()); }
    bool isEmpty() const { return Ends.empty(); }
    void clear();
    void append(QStringView text);
    QString at(qsizetype i) const { return View(i).toString(); }
    QString operator[](qsizetype i) const { return at(i); }
    QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }
    QStringView View(qsizetype i) const
    {
        const qsizetype start = i == 0 ? 0 : Ends[static_cast<std::size_t>(i - 1)];
        return QStringView(Chars).mid(start, Ends[static_cast<std::size_t>(i)] - start);
    }
    void set(qsizetype i, const QString& text);
    QStringList mid(qsizetype pos, qsizetype length = -1) const;
    QStringList toList() const { return mid(0); }
    bool operator==(const QStringList& other) const;
    bool operator!=(const QStringList& other) const { return !(*this == other); }

private:
    QString Chars;
    std::vector<qsizetype> Ends;
};

// Text and file-name helpers of the frame's unit. Positions count characters
// from 1; 0 means none.
int AnsiPosFrom(const QString& text, int start, const QString& find);
void ReplaceAllText(const QString& text, const QString& find, QString& result, const QString& replacement);
void ReplaceAllAnsi(const QString& text, const QString& find, QString& result, const QString& replacement);
bool AnsiReplaceLimited(QString& text, const QString& find, const QString& replacement);
QString FileBaseName(const QString& fileName);
QString NewUniqueName();
// A file this library wrote, handed to the desktop's opener; where nothing
// can open it the user is told where it was saved.
void OpenSavedFile(const QString& path);

class TRVE_Frame : public QFrame {
    Q_OBJECT
public:
    explicit TRVE_Frame(QWidget* parent = nullptr);
    ~TRVE_Frame() override;

    // Form components
    QFrame* Panel1 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* plEditButtons = nullptr;
    QFrame* plFonts = nullptr;
    QFrame* plPrnButtons = nullptr;
    QPushButton* btnSaveAs = nullptr;
    QPushButton* btnToExcel = nullptr;
    QPushButton* btnCopyToWord = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnPreview = nullptr;
    QPushButton* btnPrn = nullptr;
    QPushButton* btnToPDF = nullptr;
    QPushButton* btnModify = nullptr;
    QPushButton* btnLeft = nullptr;
    QPushButton* btnCenter = nullptr;
    QPushButton* btnRight = nullptr;
    QPushButton* btnJustify = nullptr;
    QPushButton* btnIdentDec = nullptr;
    QPushButton* btnIdentInc = nullptr;
    QPushButton* btnBold = nullptr;
    QPushButton* btnItalic = nullptr;
    QPushButton* btnUnderline = nullptr;
    QPushButton* btnFont = nullptr;
    QPushButton* btnFontColor = nullptr;
    QLabel* lbFont = nullptr;
    QComboBox* cmbFont = nullptr;
    QComboBox* cmbFontSize = nullptr;
    TRichViewEdit* rveHeader = nullptr;
    TRichViewEdit* rve = nullptr;
    QFrame* Panel4 = nullptr;
    QPushButton* btnSaveRVE = nullptr;
    QPushButton* btnNewDoc = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QSplitter* spDetails = nullptr;
    QFrame* plDetails = nullptr;
    QFrame* plButtons_Details = nullptr;
    QPushButton* btnToExcel_Details = nullptr;
    QPushButton* btnCopyToWord_Details = nullptr;
    QPushButton* btnCopy_Details = nullptr;
    QPushButton* btnPreview_Details = nullptr;
    QPushButton* btnPrn_Details = nullptr;
    QPushButton* btnToPDF_Details = nullptr;
    TRichViewEdit* rveDetails = nullptr;
    TRVStyle rvs;
    TRVPrint RVPrint1;
    QFontDialog* fd = nullptr;
    QColorDialog* cd = nullptr;
    // The open and save dialogs as the file-dialog service shows them; each
    // entry sets its texts anew, the initial folder stays.
    TFileDialogSpec SaveDialog1;
    TPageSetupSettings psd;
    TFileDialogSpec OpenDialog1;

    // State of the current report
    QString ReportTitle;
    // A message paper (a refusal) is filed under the report it stands for:
    // the title the build had given before it refused, else the moment.
    QString MessagePaperStandsFor;
    QString ExportBaseName();
    // Why the rows handed in could not be read, for the paper that says the
    // data could not be had; set by the exports that take rows as text.
    QString RowsFailureReason;
    // A target this export cannot write: the user reads the real cause
    // ("生成" + kind + "文档出错：…") and nothing is written.
    bool TargetRefused(const QString& target, const QString& kind);
    QString SheetTitle = QStringLiteral("查询结果");
    QString PrintTitle;
    int PageOrientation = 0;
    int DetailsOrientation = 0;
    int BottomMarginMM = 12;
    QString PageNoteText;
    int HeaderBandMode = 0;
    int LanguageType = 0;
    int NoPageDecoration = 0;
    // While 1 the query-table writer leaves the key columns' cells empty.
    // Table definitions keep it: it holds until it is set back.
    unsigned char KeyCellsHidden = 0;
    int FirstColumnWidth = 30;
    int OfficeKind = 9;
    QString DataServerHost;
    int DataServerPort = 6818;
    std::unique_ptr<TSQLServerFunc> DataClient1;
    std::unique_ptr<TSQLServerFunc> DataClient2;
    QString SessionOrgId;
    QString SessionUserId = QStringLiteral("Anonymous");
    QString SessionStaffId;
    QString SessionFunctionPass;
    QString DefaultStaffKeyText;
    QString EnrollYearText;
    QString WorkFolder;
    QString ResultFilePath;
    int ExportStatus = 0;
    int HasTable = 0;
    int HasTableRows = 0;
    int ExportByButton = 0;
    // The running export names its own file in WorkFolder: its own earlier
    // file of that name is replaced, one the user made or changed is kept and
    // the new one takes the first free name; ExportRenamed tells that it did.
    bool KeepOtherFile = false;
    bool ExportRenamed = false;
    TCellTextList TableCellTexts;
    // Beside the cell list: the number the document shows in its "序号"
    // column for each listed row (empty when there is no such column), and
    // each group's caption with the first cell of the group.
    QStringList TableRowNumbers;
    std::vector<std::pair<qsizetype, QString>> TableGroupCaptions;
    void ClearTableCells()
    {
        TableCellTexts.clear();
        TableRowNumbers.clear();
        TableGroupCaptions.clear();
    }
    QStringList DetailsCellTexts;
    QWidget* PreviewForm = nullptr;
    std::function<void(const QString&)> OnTitleChanged;
    int HasPdfCreatorCom = 0;
    int HasPdfCreatorQueue = 0;
    int IsWindows10 = 0;
    QString ChosenFontName;
    int ChosenFontSize = 0;
    int StyleSyncing = 0;
    QString EventSportEnroll;
    int EventIsHeight = 0, EventIsDistance = 0, EventNeedLap = 0, EventIsRelay = 0, EventDistance = 0,
        EventIsAllRound = 0;
    QString DrillDownSql;
    QString DrillDownSqlSuffix;
    // The spreadsheet templates head.htm and body.htm: "template" beside the program.
    QString TemplateFolder;

    TTableDefinition TableDefinition;
    TCurrentTable CurrentTable;
    TDetailsDefinition DetailsDefinition;
    std::array<ColumnDef, kMaxReportColumns> DetailsColumns;

    // Frame operations
    void SetServerAddress(const QString& host, int port);
    void SetEnrollYear(const QString& text) { EnrollYearText = text; }
    // The current table title, then the document title announced.
    void SetShownTitle(const QString& text);
    void SetKeyCellsShown() { KeyCellsHidden = 0; }
    void SetKeyCellsHidden() { KeyCellsHidden = 1; }
    void BindGameOnDataClient(const QString& orgId, const QString& gameId, const QString& sportId);
    std::function<void(const QString&)> SetOnTitleChanged(std::function<void(const QString&)> fn);
    int StorePageOrientation(int value) { return PageOrientation = value; }
    int StoreDetailsOrientation(int value) { return DetailsOrientation = value; }
    void SetFirstColumnWidth(int value) { FirstColumnWidth = value; }
    void NewReport();
    // The document emptied, as a new document is: no table placed, no cell
    // listed, nothing exported from it yet.
    void ClearDocument();
    void SetReportTitle(const QString& title);
    void HideEditPanels();
    void HideSaveButtons();
    void LockDocumentView();
    static void MakeRect(QRect& rect, int left, int top, int right, int bottom);
    // A stored Base64 photo within the size bounds, else a null image; the
    // query tables' photos are decoded at their shrink scale.
    static QImage DecodeStoredPhoto(const QString& text, bool tableScale = false);

    // Text papers and document primitives
    void StartNewPaper(const QString& title);
    void AddPaperLine(const QString& text, int textStyle, int paraStyle);
    void FinishPaper();
    void NewTitledTextPaper(const QString& title, const QString& text);
    void FinishDocument();
    void InsertDocPageBreak();
    void MoveDocCaretToTop();
    void btnCopyClick();

    // Data helpers
    const JsonValue* OpenSqlRows(const QString& fields, const QString& sql);
    const JsonValue* OpenSqlRowsForTable(const QString& fields, const QString& sql);
    const JsonValue* OpenSqlRowsAlt(const QString& fields, const QString& sql);
    const JsonValue* OpenSqlRowsOnFirstClient(const QString& fields, const QString& sql);
    const JsonValue* OpenSqlRowsOnSecondClient(const QString& fields, const QString& sql);
    int ExecuteSqlText(const QString& sql);
    // A request object opened with the organisation and the session's
    // user, staff and function pass, in the order the server reads them.
    JsonValue SessionRequest(const QString& orgId) const;
    const JsonValue* CallInterfaceRows(const QString& method, const QString& urlExtra, const JsonValue* json);
    const JsonValue* CallPlatformInterface(const QString& method, const QString& urlExtra, const JsonValue* json);
    const JsonValue* ReplyRowsOf(const JsonValue* reply);
    int CountReplyRows(const JsonValue* reply, QString& message);
    QString CurrentRowText(const JsonValue* reply, int row, QString& text, QString& message, const QString& field);
    QString RowText(const JsonValue* rows, int row, QString& text, const QString& field) const;
    QString RowText(const JsonValue* rows, int row, const QString& field) const;
    bool RowHasValue(const JsonValue* rows, int row, const QString& field) const;
    int RowInt(const JsonValue* rows, int row, const QString& field) const;
    QString LastServerError() const;

    // Table definition. False when the definition was refused; the document
    // then holds the message paper that says why.
    bool DefineDataTable(const QString& fields, const QString& headers, const QString& colSpec,
                         const QString& groupFields, const QString& title, const QString& subtitle,
                         const QString& footerText, int cellTextStyle, int titleTextStyle, int subtitleTextStyle,
                         int subtitleParaStyle, int linkTextStyle, const QString& jumpSpecs);
    bool DefineTableHeader(const QString& fields, const QString& headers, const QString& colSpec,
                           const QString& groupFields, const QString& title, const QString& subtitle,
                           const QString& footerText, int cellTextStyle, int titleTextStyle, int subtitleTextStyle,
                           int subtitleParaStyle);
    bool DefineTableWithFooterNote(const QString& fields, const QString& headers, const QString& colSpec,
                                   int cellTextStyle, const QString& footerText, const QString& noteText);
    bool DefineTablePlain(const QString& fields, const QString& headers, const QString& colSpec, int cellTextStyle);
    void ShowExportButtons();

    // Table primitives
    TRVTableItemInfo* StartTitledTable(const QString& headers, const QString& colSpec, int cellTextStyle,
                                       int borderWidth, int borderMode);
    TRVTableItemInfo* StartEmptyTable(const QString& colSpec, int rows, int cols, int cellTextStyle,
                                      int borderWidth, int borderMode, int rowHeight);
    void AppendTableRow(const QStringList* row, int vAlign);
    void WriteTableRow(const QStringList* row, int rowIndex, int vAlign);
    void PlaceTable(int headingRows);

    // Query tables
    void WriteStandardTableEx(const QString& sql, const QString& fields, const QString& headers,
                              const QString& colSpec, const QString& groupFields, const QString& title,
                              const QString& subtitle, const QString& footerText, int append, int orientation,
                              int rowNumberWidth, int selectStart);
    void WriteStandardTable(const QString& sql, const QString& fields, const QString& headers,
                            const QString& colSpec, const QString& groupFields, const QString& title,
                            const QString& subtitle, const QString& footerText, int append, int orientation,
                            int rowNumberWidth);
    void WriteStandardTableNarrowKey(const QString& sql, const QString& fields, const QString& headers,
                                     const QString& colSpec, const QString& groupFields, const QString& title,
                                     const QString& subtitle, const QString& footerText, int append,
                                     int orientation);
    void WriteJumpTable(const QString& sql, const QString& fields, const QString& headers, const QString& colSpec,
                        const QString& groupFields, const QString& title, const QString& subtitle,
                        const QString& footerText, int append, int orientation, int rowNumberWidth,
                        int linkTextStyle, const QString& jumpSpecs);
    void WriteRowsTable(const JsonValue* rows, const QString& fields, const QString& headers,
                        const QString& colSpec, const QString& groupFields, const QString& title,
                        const QString& subtitle, const QString& footerText, int append, int orientation,
                        int rowNumberWidth);
    int RunQueryIntoTable(const QString& fields, const QString& sql, bool showRowNumbers, bool keepEditable,
                          bool append, bool selectStart);
    // The field list RunQueryIntoTable sends: group fields and the source
    // fields of jump kinds 1, 4 and 5 added once each.
    QString QueryFieldList(const QString& fields) const;

    // Drill-down. DefineDetailsPaper is false when the definition was
    // refused (the user is told which entry); no column is then defined.
    bool DefineDetailsPaper(const QString& fields, const QString& headers, const QString& colSpec,
                            const QString& drillDownSql, const QString& sqlSuffix, const QString& title,
                            const QString& subtitle);
    // The tag of linked cell c of row i, in the ordinary or merged-cell form.
    QString JumpTag(const JsonValue* rows, int i, int c, bool merged) const;
    QString ComposeDrillDownSql(const QString& tagText) const;
    void rveJump(int tag);
    bool WriteDrillDownRows(const QString& sql);

    // Competition header band. 0 when the band was written; -999 no data
    // client, -998 no organisation bound or no event row, -997 no game and
    // sport bound, otherwise the failed schedule read's code.
    int LoadReportHeader(int scheduleId, int heatNo, const QString& kindText);
    void WriteCellText(const QString& text, int row, int col, int textStyle, int paraStyle);
    void WriteCellPicture(const QString& fileName, int row, int col, int paraStyle);
    // The logo files are a cache of the user's, kept between runs.
    static QString LogoFolder();

    // PDF export: the body (0) or the details panel (1) into WorkFolder;
    // ExportStatus 9 with ResultFilePath when this export wrote the file,
    // else 10 with the failure text.
    void ExportPdfFile();
    void ExportPdfFileOf(int which);
    void ExportPdfByEngine(bool details);
    void btnToPDFClick();
    void btnToPDF_DetailsClick();
    void RVPrint1SendingToPrinter(int page, TRVPrintStep step);
    bool PrintJobSent = false;
    // The PDF route's decorations of page n of total on a page of the given
    // size, with the time text it was made.
    std::vector<TPageItem> PdfPageItems(int page, int total, QSizeF pageInches, const QString& time) const;
    static void DrawPageItems(QPainter& painter, const std::vector<TPageItem>& items);

    // Preview and printing of the body and of the details panel.
    void btnPreviewClick();
    void btnPrnClick();
    void btnPreview_DetailsClick();
    void btnPrn_DetailsClick();
    // The page painter's decorations of page n of total, in 1/600 inch,
    // for the print area's rectangle.
    std::vector<TPageItem> PrintPageItems(int page, int total, QRectF area, const QString& time) const;
    // The page note's box over the footer, in 1/600 inch: its rectangle runs
    // from (L, B) to (R, B + k + 30). Both the printer and the PDF route draw it.
    static void AddPageNoteItems(std::vector<TPageItem>& items, const QString& note, const QString& font, QRectF box);
    // Whether the pages carry the page note: in header-band mode only.
    bool HasPageNote() const;
    QPrinter* Printer();
    // Answers the printer set-up dialog in place of the user (tests): true
    // for accepted, with the printer's orientation changed as chosen.
    std::function<bool(QPrinter&)> RunPageSetup;
    void PaintDocument(QPrinter* printer, bool details);
    int CountPrintPages(bool details);

    // Editing tool bar and view events. The conversions give the number of
    // the style changed by the code, an equal style reused, a new one added.
    int TextStyleConversion(int styleNo, int code);
    int ParaStyleConversion(int paraNo, int code);
    void ApplyTextConversion(int code);
    void ApplyParaConversion(int code);
    void btnFontClick();
    void btnFontColorClick();
    void cmbFontEnter();
    void cmbFontClick();
    void cmbFontSizeClick();
    void rveCurTextStyleChanged();
    void rveCurParaStyleChanged();
    void rveChange();
    void OnSaveClick();
    void btnModifyClick();
    void HideDetailsPanel();
    void EnlargeDetailsPanel();

    // Word documents. ConvertRvfToDoc is true when it wrote the file; its
    // close switch 0 leaves a document started by a button open for the user.
    void ExportDocFile();
    void btnCopyToWordClick();
    bool ConvertToDocFile(const QString& fileName);
    bool ConvertRvfToDoc(const QString& fileName, int closeSwitch);
    void ConvertDetailsToDoc(const QString& fileName);
    // The conversions of an HTML file the frame wrote (or would have
    // written) into an office file, written from the content it came from.
    bool ConvertToXlsByAutomation(const QString& htmlFile, const QString& base);
    bool ConvertToDocByAutomation(const QString& htmlFile, const QString& base);
    // The HTML workbook of the current table or of the details table from
    // the templates, then its conversion.
    bool WriteTableAsExcelHtml(const QString& base, const QString& caption, int convert);
    bool WriteDetailsAsExcelHtml(const QString& base, const QString& caption, int convert);
    void WriteUnlistedTableAsExcelHtml(const QString& base, const QString& caption, int convert);
    // Open, save-as, the Excel entries and the details panel's exports.
    void btnOpenClick();
    void btnSaveAsClick();
    QString ExcelExportBase();
    void ExportExcelFile();
    // A table whose rows were not listed has no workbook: the user hears so
    // and the export ends as failed.
    bool RefusedUnlistedTable();
    void btnToExcelClick();
    void ExportExcelToFolder(const QString& folder);
    void btnToExcel_DetailsClick();
    void btnCopy_DetailsClick();
    void btnCopyToWord_DetailsClick();
    // The office files' page: orientation, margins 40, 40, 60, 60 pt,
    // header and footer 30 pt.
    static TPageSetup OfficePage(int orientation);
    // The body as the writers see it: with a header band, the band first.
    TDocModel BodyModel() const;

    // Lets pending window events run between rows of a long build.
    // Lets paints and timers through every 50 ms, or at once.
    void ProcessRowEvents(bool now = false);

    // Row writer
    bool WriteRowsIntoTable(const JsonValue* rows, bool showRowNumbers, bool keepEditable, bool append,
                            bool selectStart);

signals:
    void documentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMetaObject::Connection DetailsFocusWatch;
    void createControls();
    void createToolbar();
    QPushButton* newButton(QWidget* parent, const char* name, const QString& hint);
    void ResetDefinition();
    void RefuseDefinition(const QString& text);
    bool CheckSpecList(const QString& colSpec, qsizetype count, TSpecParser parser);
    void ParseSpecList(const QString& colSpec, int count, TSpecParser parser);
    void BeginPrimitiveTable(bool emptyTable, int cellTextStyle, int borderMode);
    void ApplyEntry(int column, const TSpecEntry& entry, TSpecParser parser);
    void WriteBorderedCells(int rowIndex, const QStringList& row, int vAlign);
    void ListTableRow(int tableRow, const QStringList& row);
    void OpenDetailsPanel();
    bool ShowPageSetup(QPrinter* printer);
    bool PreparePrint(bool details);
    void PrintPages(bool details, const QString& jobTitle);
    void ShowPreview(bool details);
    std::unique_ptr<QPrinter> PrinterDevice;
    // A plain report after a competition report: no band, no band look.
    void LeaveHeaderBandMode();
    void WriteNoDetails();
    QString DetailsCellText(const JsonValue* rows, int i, int c) const;
    QString DetailsTotalText(int c) const;
    // A table is being written: a jump then runs nothing.
    bool Writing = false;
    // The append flag 2: an appended query without rows still gives its
    // titled table, heading row only (a report of a fixed set of tables).
    bool KeepEmptyAppendedTable = false;

    // Row writer steps
    struct TWriteState;
    // What a document that could not get its rows says after "原因：".
    QString RowsFailureText() const;
    void WriteFooter();
    std::unique_ptr<TRVTableItemInfo> NewQueryTable(int columns) const;
    void WriteHeaderRow(TWriteState& state);
    void InsertBodyRow(TWriteState& state, TRVCellVAlign align);
    void MergePass(TWriteState& state, const JsonValue* rows, int i);
    void BreakPass(TWriteState& state, const JsonValue* rows, int i);
    void WriteBodyCell(TWriteState& state, const JsonValue* rows, int i, int c);
    void Accumulate(const JsonValue* rows, int i, int c);
    void WriteTotalRow(TWriteState& state);
    QString SubtotalText(int d, double value, double base) const;
    int AlignParaStyle(int c) const;
    void PlaceQueryTable(TWriteState& state);
    void AddCellText(TRVTableItemInfo& table, int row, int col, const QString& text, int styleNo, int firstPara,
                     int otherPara, int jumpTag = -1);
    QImage DecodePhoto(const QString& text) const;
    qint64 LastEventPump = 0;

    // What the next spreadsheet conversion writes: the body, the current
    // table's model or the details table's model.
    enum class TSheetSource { Body, Main, Details };
    TSheetSource SheetSource = TSheetSource::Body;
    QString SheetCaption;
    bool WriteExcelHtml(bool details, const QString& base, const QString& caption, int convert);
    // The path written (a free name when KeepOtherFile), or "".
    QString WriteWordFile(const TDocModel& content, const QString& target, int orientation);
    void OpenForUser(const QString& path) const;
};
