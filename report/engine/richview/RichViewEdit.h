#pragma once
// The report document editor: a QTextBrowser of ours with the caret's
// current text and paragraph style numbers, insertion at the caret where
// each CR starts a paragraph, page breaks, table items, pictures, jump items
// whose tag texts live beside the document, and a change notification.
// While the editor is hidden a query table waits outside the document and
// is placed into it when anything reads the document or the editor is
// shown: an export that needs only the table's rows never builds it. A
// report written into a shown editor is written as into a hidden one (see
// TWriting). A document is shown first from a look at its first rows, and
// its tables placed right after that first paint; input waits for them.

#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTextTable;
class TRVPagedLayout;
class TRVStyle;
class TRVTableItemInfo;

class TRichViewEdit : public QTextBrowser {
    Q_OBJECT
public:
    explicit TRichViewEdit(TRVStyle* style, QWidget* parent = nullptr);
    ~TRichViewEdit() override;

    // The document and its views with every waiting table placed; these
    // hide QTextEdit's own, which would show the document without them.
    QTextDocument* document() const;
    QTextCursor textCursor() const;
    // While a report is written, the caret is kept aside and set once at
    // the end: Qt keeps a caret set in sight, laying the document out.
    void setTextCursor(const QTextCursor& cursor);
    QString toPlainText() const;
    QString toHtml() const;
    void selectAll();
    QRect cursorRect(const QTextCursor& cursor) const;
    QRect cursorRect() const;
    QTextCursor cursorForPosition(const QPoint& pos) const;
    QString anchorAt(const QPoint& pos) const;
    bool find(const QString& text, QTextDocument::FindFlags options = {});
    bool find(const QRegularExpression& expression, QTextDocument::FindFlags options = {});

    TRVStyle* Style() const { return StyleSheet; }
    void Clear();
    void Format();
    void SetReadOnly(bool on);
    bool IsReadOnly() const { return isReadOnly(); }

    int CurTextStyleNo() const { return CurTextStyle; }
    int CurParaStyleNo() const { return CurParaStyle; }
    void ApplyTextStyle(int styleNo) { CurTextStyle = styleNo; }
    void ApplyParaStyle(int paraNo) { CurParaStyle = paraNo; }
    // The style numbers of the text at the caret, as the document holds them.
    int CaretTextStyleNo() const;
    int CaretParaStyleNo() const;

    void InsertText(const QString& text);
    void InsertPageBreak();
    void InsertItem(const TRVTableItemInfo& table);
    // As above; while the editor is hidden the table waits until the
    // document is read.
    void InsertItem(std::unique_ptr<TRVTableItemInfo> table);
    // Places the waiting tables into the document.
    void PlaceWaitingTables() const;
    bool HasWaitingTables() const { return !Waiting.empty(); }
    // Nothing written, a waiting table counted, without placing it.
    bool IsEmptyDocument() const { return Waiting.empty() && Doc()->isEmpty(); }
    // A valid displaySize is the size the picture takes on screen, in
    // print and in the exports; else it takes its image's size.
    void InsertPicture(QTextCursor& cursor, const QString& name, const QImage& picture, QSize displaySize = {});
    // Counts the clears and insertions: a build that changed it wrote something.
    int EditCount() const { return Edits; }
    // A new tag; its index goes into the jump anchor "jump:<n>".
    int AddTag(const QString& text);
    QString TagText(int tag) const;
    int TagCount() const { return static_cast<int>(Tags.size()); }
    void MakeJumpFormat(QTextCharFormat& format, int tag) const;

    void MoveCaretToStart();
    void MoveCaretToEnd();
    void SelectAllItems() { selectAll(); }
    void CopyDef()
    {
        PlaceWaitingTables();
        copy();
    }
    // A document with a table is shown page by page as print cuts it, at
    // every size: Qt lays a table out in more than linear time, so any
    // threshold would leave a cliff below it. One of text alone keeps Qt's
    // layout.
    bool IsPagedView() const { return Paged; }
    // A band of a few lines above a report keeps Qt's layout: it is no
    // report to cut into pages.
    void KeepQtLayout()
    {
        PagedAllowed = false;
        SetPagedView(false);
    }
    // The rows of the first look: a few pages' worth.
    static constexpr int kFirstPaintRows = 200;
    // A report written into the editor, shown or not, is written as into a
    // hidden one: its tables wait, the view is neither laid out nor cut and
    // nothing is painted while it is written, the caret is set once at the
    // end. A shown editor then places its tables, or shows a look at their
    // first rows and places them after that paint. Scopes nest; the
    // outermost one ends it.
    class TWriting {
    public:
        explicit TWriting(TRichViewEdit& edit);
        ~TWriting();
        TWriting(const TWriting&) = delete;
        TWriting& operator=(const TWriting&) = delete;

    private:
        QPointer<TRichViewEdit> Edit;
    };
    bool IsWriting() const { return WritingDepth > 0; }
    // While a long report is written into a shown editor, the first pages
    // of what is written so far, the table being written among them, are
    // shown at once; the rest waits for the end of the writing.
    void ShowWhileWriting(const TRVTableItemInfo& growing);
    bool ShowsFirstLook() const;
    // The document's revision, its waiting tables left waiting.
    int Revision() const { return Doc()->revision(); }
    // Signals a change (the OnChange event).
    void Change() { emit contentChanged(); }
    int PictureCount() const { return Pictures; }

signals:
    void contentChanged();
    // A click on a jump item (the OnJump event) with its tag number.
    void jump(int tag);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct TWaitingTable {
        std::unique_ptr<TRVTableItemInfo> Item;
        // Where the empty paragraph the table goes into starts. Not a
        // cursor: at each insertion Qt walks the room every cursor of the
        // document ever took, a hundred tables' long after they are gone.
        int At = -1;
        QTextBlockFormat CaretFormat;  // that paragraph's format when the table came
    };
    QTextDocument* Doc() const { return QTextBrowser::document(); }
    // The long view's layout, where the document is shown page by page.
    TRVPagedLayout* PagedLayout() const;
    QTextCursor Caret() const { return WriteCaret ? *WriteCaret : QTextBrowser::textCursor(); }
    void BeginWriting();
    void EndWriting();
    // The view chosen for a shown editor and its first pages shown; the
    // tables come whole after the paint that shows them.
    void ShowFirstPages();
    // The table at the cursor, of the given document; with firstRows, a
    // look at its first rows only.
    QTextTable* PlaceTable(QTextCursor& cursor, const TRVTableItemInfo& table, const QTextBlockFormat& caretFormat,
                           int firstRows = -1);
    void PlaceAtMark(QTextDocument& doc, const TWaitingTable& table, int firstRows);
    void PlaceWaiting();
    // A copy of the document with the first rows of its waiting tables, and
    // of the table being written, placed: what the first pages show.
    std::unique_ptr<QTextDocument> FirstLookOf(const TRVTableItemInfo* growing);
    // The waiting tables keep their places through an edit of the document
    // as cursors that stay on insertion would; a change that keeps the
    // length (a format) moves none.
    void MoveWaitingMarks(int from, int removed, int added);
    bool PlacingWaiting = false;
    // The input that acts on the document waits until it is whole.
    void PlaceBeforeInput(const QEvent* event);
    void HighlightJump(const QPoint& pos);
    // Chooses the view for the document with more cells on the way.
    void ChooseView(qsizetype comingCells = 0);
    void SetPagedView(bool on);
    TRVStyle* StyleSheet;
    int CurTextStyle = 0;
    int CurParaStyle = 0;
    std::map<int, QString> Tags;
    int Pictures = 0;
    int Edits = 0;
    std::vector<TWaitingTable> Waiting;
    // The caret was sent to the start after the last insertion.
    bool CaretSentToStart = false;
    bool Paged = false;
    bool PagedAllowed = true;
    QTimer RestTimer;  // places the tables after the first paint
    // The rest waits for the first paint, the timer's longer wait only where
    // no paint comes (a window never exposed).
    bool RestAfterPaint = false;
    static constexpr int kRestWithoutPaintMs = 250;
    int WritingDepth = 0;
    std::optional<QTextCursor> WriteCaret;
};
