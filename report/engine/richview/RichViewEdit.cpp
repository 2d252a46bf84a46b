#include "RichViewEdit.h"

#include "RVPagePainter.h"
#include "RVPagedLayout.h"
#include "RVStyle.h"
#include "RVTable.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include <utility>

// The rows placed for the first paint are all the first pages read.
static_assert(TRichViewEdit::kFirstPaintRows > TRVPagedLayout::kFirstPages * TRVPagePainter::kLimitRowsPerPage);

TRichViewEdit::TRichViewEdit(TRVStyle* style, QWidget* parent) : QTextBrowser(parent), StyleSheet(style)
{
    Doc()->setUndoRedoEnabled(false);
    // Tabs stop every half inch, as in the Word files the writer makes, so a
    // line of tabs fits the page alike on screen, on paper and in Word.
    QTextOption tabs = Doc()->defaultTextOption();
    tabs.setTabStopDistance(48);
    Doc()->setDefaultTextOption(tabs);
    // Text that names no family is drawn in a document font too.
    setFont(TRVStyle::DocumentDefaultFont(font()));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setMouseTracking(true);
    SetReadOnly(false);
    // A timer, not a posted call: it comes after the paint that shows the
    // first pages.
    RestTimer.setSingleShot(true);
    connect(&RestTimer, &QTimer::timeout, this, [this] {
        RestAfterPaint = false;
        PlaceWaiting();
    });
    connect(Doc(), &QTextDocument::contentsChange, this, &TRichViewEdit::MoveWaitingMarks);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("jump"))
            emit jump(url.path().toInt());
    });
}

TRichViewEdit::~TRichViewEdit() = default;

QTextDocument* TRichViewEdit::document() const
{
    PlaceWaitingTables();
    return Doc();
}

QTextCursor TRichViewEdit::textCursor() const
{
    PlaceWaitingTables();
    return Caret();
}

QString TRichViewEdit::toPlainText() const
{
    PlaceWaitingTables();
    return QTextBrowser::toPlainText();
}

QString TRichViewEdit::toHtml() const
{
    PlaceWaitingTables();
    return QTextBrowser::toHtml();
}

void TRichViewEdit::selectAll()
{
    PlaceWaiting();
    QTextBrowser::selectAll();
}

QRect TRichViewEdit::cursorRect(const QTextCursor& cursor) const
{
    PlaceWaitingTables();
    return QTextBrowser::cursorRect(cursor);
}

QRect TRichViewEdit::cursorRect() const
{
    PlaceWaitingTables();
    return QTextBrowser::cursorRect();
}

QTextCursor TRichViewEdit::cursorForPosition(const QPoint& pos) const
{
    PlaceWaitingTables();
    return QTextBrowser::cursorForPosition(pos);
}

QString TRichViewEdit::anchorAt(const QPoint& pos) const
{
    PlaceWaitingTables();
    return QTextBrowser::anchorAt(pos);
}

bool TRichViewEdit::find(const QString& text, QTextDocument::FindFlags options)
{
    PlaceWaiting();
    return QTextBrowser::find(text, options);
}

bool TRichViewEdit::find(const QRegularExpression& expression, QTextDocument::FindFlags options)
{
    PlaceWaiting();
    return QTextBrowser::find(expression, options);
}

void TRichViewEdit::showEvent(QShowEvent* event)
{
    // A report being written shows its pages when it is written.
    if (!IsWriting())
        ShowFirstPages();
    QTextBrowser::showEvent(event);
}

void TRichViewEdit::ShowFirstPages()
{
    ChooseView();
    auto* paged = PagedLayout();
    if (paged)
        paged->SetShown(true);
    if (Waiting.empty())
        return;
    // The first pages are shown from a look at the first rows; the tables
    // come whole after that paint (or at once where they are on the screen
    // already, or fit in the look themselves).
    int rows = 0;
    for (const TWaitingTable& table : Waiting)
        rows += table.Item->RowCount();
    const bool look = paged && !paged->HasFirstLook() && rows > kFirstPaintRows;
    std::unique_ptr<QTextDocument> first = look ? FirstLookOf(nullptr) : nullptr;
    if (!first) {
        PlaceWaiting();
        return;
    }
    paged->SetFirstLook(std::move(first));
    RestAfterPaint = true;
    RestTimer.start(kRestWithoutPaintMs);
}

void TRichViewEdit::paintEvent(QPaintEvent* event)
{
    QTextBrowser::paintEvent(event);
    // The rest is placed once the first pages are on the screen.
    if (RestAfterPaint) {
        RestAfterPaint = false;
        RestTimer.start(0);
    }
}

TRichViewEdit::TWriting::TWriting(TRichViewEdit& edit) : Edit(&edit)
{
    edit.BeginWriting();
}

TRichViewEdit::TWriting::~TWriting()
{
    if (Edit)
        Edit->EndWriting();
}

void TRichViewEdit::BeginWriting()
{
    if (WritingDepth++ > 0)
        return;
    WriteCaret = QTextBrowser::textCursor();
    RestAfterPaint = false;
    viewport()->setUpdatesEnabled(false);
    if (auto* paged = PagedLayout())
        paged->SetShown(false);
}

void TRichViewEdit::EndWriting()
{
    if (--WritingDepth > 0)
        return;
    // The caret first: kept in sight while the tables wait, it costs nothing.
    if (const std::optional<QTextCursor> caret = std::exchange(WriteCaret, std::nullopt))
        QTextBrowser::setTextCursor(*caret);
    if (isVisible())
        ShowFirstPages();
    else
        ChooseView();
    // A caret sent to the start shows the top margin too.
    if (CaretSentToStart)
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    viewport()->setUpdatesEnabled(true);
}

void TRichViewEdit::setTextCursor(const QTextCursor& cursor)
{
    if (IsWriting())
        WriteCaret = cursor;
    else
        QTextBrowser::setTextCursor(cursor);
}

void TRichViewEdit::hideEvent(QHideEvent* event)
{
    if (auto* paged = PagedLayout())
        paged->SetShown(false);
    QTextBrowser::hideEvent(event);
}

void TRichViewEdit::PlaceBeforeInput(const QEvent* event)
{
    if (Waiting.empty())
        return;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        PlaceWaiting();
        break;
    default:
        break;
    }
}

bool TRichViewEdit::event(QEvent* event)
{
    PlaceBeforeInput(event);
    return QTextBrowser::event(event);
}

bool TRichViewEdit::viewportEvent(QEvent* event)
{
    PlaceBeforeInput(event);
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                       || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    auto* paged = mouse ? PagedLayout() : nullptr;
    if (!paged)
        return QTextBrowser::viewportEvent(event);
    paged->SetPointerLook(true);
    // An event may end the long view, and its layout with it.
    const auto lookDone = qScopeGuard([layout = QPointer<TRVPagedLayout>(paged)] {
        if (layout)
            layout->SetPointerLook(false);
    });
    return QTextBrowser::viewportEvent(event);
}

void TRichViewEdit::ChooseView(qsizetype comingCells)
{
    qsizetype cells = comingCells;
    for (QTextFrame* frame : Doc()->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            cells += qsizetype(table->rows()) * table->columns();
    for (const TWaitingTable& waiting : Waiting)
        cells += qsizetype(waiting.Item->RowCount()) * waiting.Item->ColCount();
    SetPagedView(PagedAllowed && cells > 0);
}

void TRichViewEdit::SetPagedView(bool on)
{
    if (on == Paged)
        return;
    Paged = on;
    // Without a layout of its own the document makes Qt's again.
    // A long document has its scroll bar from the start: one coming later
    // would narrow the pages and cut them again.
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    auto* paged = on ? new TRVPagedLayout(Doc()) : nullptr;
    if (paged)
        paged->SetShown(isVisible() && !IsWriting());
    Doc()->setDocumentLayout(paged);
    Doc()->documentLayout();
}

void TRichViewEdit::PlaceWaitingTables() const
{
    const_cast<TRichViewEdit*>(this)->PlaceWaiting();
}

void TRichViewEdit::mouseMoveEvent(QMouseEvent* event)
{
    QTextBrowser::mouseMoveEvent(event);
    HighlightJump(event->position().toPoint());
}

void TRichViewEdit::leaveEvent(QEvent* event)
{
    QTextBrowser::leaveEvent(event);
    setExtraSelections({});
}

// Jump text under the mouse: hand cursor and the highlight colour.
void TRichViewEdit::HighlightJump(const QPoint& pos)
{
    const QString href = anchorAt(pos);
    if (!href.startsWith(QLatin1String("jump:"))) {
        if (!extraSelections().isEmpty())
            setExtraSelections({});
        return;
    }
    viewport()->setCursor(Qt::PointingHandCursor);
    const QTextCursor at = cursorForPosition(pos);
    const QTextBlock block = at.block();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().anchorHref() != href || at.position() < fragment.position()
            || at.position() > fragment.position() + fragment.length())
            continue;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(fragment.position());
        selection.cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        selection.format.setForeground(StyleSheet->HoverColor);
        selection.format.setFontUnderline(true);
        setExtraSelections({selection});
        return;
    }
}

void TRichViewEdit::Clear()
{
    ++Edits;
    Waiting.clear();
    CaretSentToStart = false;
    Doc()->clear();
    SetPagedView(false);
    Doc()->setUndoRedoEnabled(false);
    Tags.clear();
    Pictures = 0;
    setTextCursor(QTextCursor(Doc()));
}

void TRichViewEdit::Format()
{
    ChooseView();
    viewport()->update();
}

void TRichViewEdit::SetReadOnly(bool on)
{
    setReadOnly(on);
    setTextInteractionFlags(on ? Qt::TextBrowserInteraction
                               : Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
}

int TRichViewEdit::CaretTextStyleNo() const
{
    const QTextCharFormat format = Caret().charFormat();
    return format.hasProperty(RVProperty::TextStyleNo) ? format.intProperty(RVProperty::TextStyleNo) : 0;
}

int TRichViewEdit::CaretParaStyleNo() const
{
    const QTextBlockFormat format = Caret().blockFormat();
    return format.hasProperty(RVProperty::ParaStyleNo) ? format.intProperty(RVProperty::ParaStyleNo) : 0;
}

void TRichViewEdit::InsertText(const QString& text)
{
    ++Edits;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    CaretSentToStart = false;
    QTextCursor cursor = Caret();
    cursor.beginEditBlock();
    const QTextCharFormat chars = StyleSheet->CharFormat(CurTextStyle);
    const QTextBlockFormat block = StyleSheet->BlockFormat(CurParaStyle);
    const QStringList lines = text.split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock(block, chars);
        } else if (cursor.block().length() <= 1) {
            // An empty paragraph takes the current paragraph style; a page
            // break asked for it stays.
            QTextBlockFormat own = block;
            own.setPageBreakPolicy(cursor.blockFormat().pageBreakPolicy());
            cursor.setBlockFormat(own);
        }
        cursor.setCharFormat(chars);
        if (!lines[i].isEmpty())
            cursor.insertText(lines[i], chars);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void TRichViewEdit::InsertPageBreak()
{
    ++Edits;
    CaretSentToStart = false;
    QTextCursor cursor = Caret();
    QTextBlockFormat block = cursor.blockFormat();
    if (cursor.block().length() > 1) {
        cursor.insertBlock();
        block = cursor.blockFormat();
    }
    block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(block);
    setTextCursor(cursor);
}

void TRichViewEdit::InsertItem(const TRVTableItemInfo& table)
{
    ++Edits;
    PlaceWaiting();
    ChooseView(qsizetype(table.RowCount()) * table.ColCount());
    CaretSentToStart = false;
    QTextCursor cursor = Caret();
    cursor.beginEditBlock();
    // A table stands between paragraphs.
    if (cursor.block().length() > 1)
        cursor.insertBlock();
    const QTextBlockFormat caretFormat = cursor.blockFormat();
    PlaceTable(cursor, table, caretFormat);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void TRichViewEdit::InsertItem(std::unique_ptr<TRVTableItemInfo> table)
{
    ++Edits;
    if (!table)
        return;
    if ((isVisible() && !IsWriting()) || table->RowCount() == 0 || table->ColCount() == 0) {
        InsertItem(*table);
        return;
    }
    CaretSentToStart = false;
    QTextCursor cursor = Caret();
    cursor.beginEditBlock();
    if (cursor.block().length() > 1)
        cursor.insertBlock();
    TWaitingTable waiting;
    waiting.CaretFormat = cursor.blockFormat();
    // The paragraph holds what follows the table until it is placed; Qt
    // gives the paragraph after a table no format of its own.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.endEditBlock();
    waiting.At = cursor.position();
    waiting.Item = std::move(table);
    Waiting.push_back(std::move(waiting));
    setTextCursor(cursor);
}

void TRichViewEdit::PlaceWaiting()
{
    if (Waiting.empty())
        return;
    // The view is chosen before the tables come: Qt would lay them out.
    ChooseView();
    // The marks are moved here, not by the document's change.
    const QScopedValueRollback<bool> placing(PlacingWaiting, true);
    // The pictures of a table ask for the document while it is placed: the
    // list stays empty meanwhile, so that they place nothing.
    std::vector<TWaitingTable> waiting;
    waiting.swap(Waiting);
    const int caret = Caret().position();
    const bool atStart = CaretSentToStart;
    // One edit for all: the document is laid out once, not once a table.
    QTextCursor all(Doc());
    all.beginEditBlock();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const int before = Doc()->characterCount();
        PlaceAtMark(*Doc(), waiting[i], -1);
        // What went in at a position moves the marks from there on: a table
        // that waits at the same paragraph as one placed comes after it.
        const int added = Doc()->characterCount() - before;
        for (std::size_t k = i + 1; k < waiting.size(); ++k)
            if (waiting[k].At >= waiting[i].At)
                waiting[k].At += added;
    }
    // The look at the first pages goes; the document holds them now.
    if (auto* paged = PagedLayout())
        paged->SetFirstLook(nullptr);
    all.endEditBlock();
    // A caret the tables did not move stays: setting it again would lay the
    // pages out at once, before the view asks for them.
    if (atStart && (Caret().position() != caret || Caret().hasSelection())) {
        QTextCursor cursor(Doc());
        cursor.setPosition(caret);
        setTextCursor(cursor);
    }
}

void TRichViewEdit::PlaceAtMark(QTextDocument& doc, const TWaitingTable& table, int firstRows)
{
    QTextCursor cursor(&doc);
    cursor.setPosition(table.At);
    // What was written after the table keeps its paragraph format.
    const QTextBlockFormat after = cursor.blockFormat();
    cursor.setBlockFormat(table.CaretFormat);
    PlaceTable(cursor, *table.Item, table.CaretFormat, firstRows);
    cursor.setBlockFormat(after);
}

std::unique_ptr<QTextDocument> TRichViewEdit::FirstLookOf(const TRVTableItemInfo* growing)
{
    std::unique_ptr<QTextDocument> look(Doc()->clone());
    if (look->characterCount() != Doc()->characterCount())
        return nullptr;
    // The pictures the look takes are numbered again when the tables come.
    const QScopedValueRollback<int> pictures(Pictures);
    const QScopedValueRollback<int> edits(Edits);
    // The first rows of the tables in their order, those of the table being
    // written last; each placed from the end, so the marks before it stay.
    int rows = kFirstPaintRows;
    std::vector<std::pair<const TWaitingTable*, int>> first;
    for (const TWaitingTable& table : Waiting) {
        if (rows <= 0)
            break;
        first.emplace_back(&table, rows);
        rows -= table.Item->RowCount();
    }
    if (growing && rows > 0 && growing->RowCount() > 0 && growing->ColCount() > 0) {
        // Where the table will wait, as InsertItem makes its mark.
        QTextCursor cursor(look.get());
        cursor.setPosition(std::min(Caret().position(), look->characterCount() - 1));
        if (cursor.block().length() > 1)
            cursor.insertBlock();
        PlaceTable(cursor, *growing, cursor.blockFormat(), rows);
    }
    for (auto it = first.rbegin(); it != first.rend(); ++it)
        PlaceAtMark(*look, *it->first, it->second);
    return look;
}

TRVPagedLayout* TRichViewEdit::PagedLayout() const
{
    return Paged ? qobject_cast<TRVPagedLayout*>(Doc()->documentLayout()) : nullptr;
}

bool TRichViewEdit::ShowsFirstLook() const
{
    const TRVPagedLayout* paged = PagedLayout();
    return paged && paged->HasFirstLook();
}

void TRichViewEdit::ShowWhileWriting(const TRVTableItemInfo& growing)
{
    if (!IsWriting() || !isVisible() || ShowsFirstLook())
        return;
    ChooseView(qsizetype(growing.RowCount()) * growing.ColCount());
    auto* paged = PagedLayout();
    if (!paged)
        return;
    std::unique_ptr<QTextDocument> look = FirstLookOf(&growing);
    if (!look)
        return;
    paged->SetFirstLook(std::move(look));
    paged->SetShown(true);
    viewport()->setUpdatesEnabled(true);
}

void TRichViewEdit::MoveWaitingMarks(int from, int removed, int added)
{
    // A new layout is told the whole document as added.
    if (PlacingWaiting || removed == added || (from == 0 && removed == 0 && added == Doc()->characterCount()))
        return;
    for (TWaitingTable& waiting : Waiting) {
        if (waiting.At <= from)
            continue;
        waiting.At = waiting.At < from + removed ? from : waiting.At + added - removed;
    }
}

QTextTable* TRichViewEdit::PlaceTable(QTextCursor& cursor, const TRVTableItemInfo& table,
                                      const QTextBlockFormat& caretFormat, int firstRows)
{
    QTextTable* inserted = firstRows < 0 ? table.InsertInto(cursor, *StyleSheet, this)
                                         : table.InsertFirstRows(cursor, *StyleSheet, this, firstRows);
    if (!inserted)
        return nullptr;
    // Qt keeps the empty paragraph the table was inserted at in front of
    // it; the table takes that paragraph's place, and its page break.
    QTextDocument* doc = cursor.document();
    const QTextBlock empty = doc->findBlock(inserted->firstPosition() - 1);
    const QTextBlock before = empty.previous();
    if (empty.length() == 1 && before.isValid()
        && QTextCursor(before).currentFrame() == QTextCursor(empty).currentFrame()) {
        if (caretFormat.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            QTextTableFormat format = inserted->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            inserted->setFormat(format);
        }
        QTextCursor join(doc);
        join.setPosition(before.position() + before.length() - 1);
        join.deleteChar();
    }
    return inserted;
}

void TRichViewEdit::InsertPicture(QTextCursor& cursor, const QString& name, const QImage& picture, QSize displaySize)
{
    ++Edits;
    const QString url = QStringLiteral("picture:%1").arg(++Pictures);
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(url), picture);
    QTextImageFormat format;
    format.setName(url);
    const QSize size = displaySize.isValid() ? displaySize : picture.size();
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    format.setProperty(RVProperty::ItemName, name);
    cursor.insertImage(format);
}

int TRichViewEdit::AddTag(const QString& text)
{
    const int tag = static_cast<int>(Tags.size());
    Tags[tag] = text;
    return tag;
}

QString TRichViewEdit::TagText(int tag) const
{
    const auto it = Tags.find(tag);
    return it == Tags.end() ? QString() : it->second;
}

void TRichViewEdit::MakeJumpFormat(QTextCharFormat& format, int tag) const
{
    format.setAnchor(true);
    format.setAnchorHref(QStringLiteral("jump:%1").arg(tag));
    format.setProperty(RVProperty::JumpTag, tag);
}

void TRichViewEdit::MoveCaretToStart()
{
    QTextCursor cursor(Doc());
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    // Making the caret visible scrolls only as far as its line, which leaves
    // the document's top margin above the view.
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    CaretSentToStart = true;
}

void TRichViewEdit::MoveCaretToEnd()
{
    QTextCursor cursor(Doc());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    CaretSentToStart = false;
}
