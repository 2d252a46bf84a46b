/*
 * Implements the report editor on top of a QTextBrowser. Text, page breaks, tables and pictures go
 * in at the caret, formatted by the style sheet with the current style numbers, and the caret
 * moves on behind them. Jump items are anchors named "jump:" plus a tag number; the tag texts stay
 * in a map, a click comes back as the jump signal, and mouse moves highlight the item. Clear
 * empties the document and restarts the tag and picture numbers together.
 */
#include "RichViewEdit.h"

#include "RVStyle.h"
#include "RVTable.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

// The style pointer is stored and used by later insertions and highlights, so the style must
// outlive their use.
TRichViewEdit::TRichViewEdit(TRVStyle* style, QWidget* parent) : QTextBrowser(parent), StyleSheet(style)
{
    document()->setUndoRedoEnabled(false);
    // Text that names no family is drawn in a document font too.
    setFont(TRVStyle::DocumentDefaultFont(font()));
    // With link opening off, a click only emits anchorClicked and the browser does not try to load
    // "jump:5" as a document. The handler below turns that address into jump(5) and ignores other
    // schemes.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setMouseTracking(true);
    SetReadOnly(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("jump"))
            emit jump(url.path().toInt());
    });
}

void TRichViewEdit::mouseMoveEvent(QMouseEvent* event)
{
    // The base class goes first, because it may set a cursor of its own that HighlightJump then
    // replaces.
    QTextBrowser::mouseMoveEvent(event);
    HighlightJump(event->position().toPoint());
}

void TRichViewEdit::leaveEvent(QEvent* event)
{
    QTextBrowser::leaveEvent(event);
    // No further move event arrives once the mouse is outside, so the highlight is removed here.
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
        // Both ends count as inside, since the position lies between characters: a fragment at 10
        // with length 4 matches positions 10 to 14. Comparing the address keeps a neighbouring
        // jump item from being taken.
        if (fragment.charFormat().anchorHref() != href || at.position() < fragment.position()
            || at.position() > fragment.position() + fragment.length())
            continue;
        // An extra selection is painted over the text, so the document's own formats and the
        // user's selection stay unchanged.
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

// Tag numbers handed out earlier lose their meaning here. The current text and paragraph style
// numbers are kept.
void TRichViewEdit::Clear()
{
    document()->clear();
    document()->setUndoRedoEnabled(false);
    Tags.clear();
    Pictures = 0;
    setTextCursor(QTextCursor(document()));
}

void TRichViewEdit::Format()
{
    viewport()->update();
}

// The flags are set after setReadOnly, which sets interaction flags itself. Links stay clickable
// with the mouse while the document is editable.
void TRichViewEdit::SetReadOnly(bool on)
{
    setReadOnly(on);
    setTextInteractionFlags(on ? Qt::TextBrowserInteraction
                               : Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
}

// A caret format that carries no style number reads as style 0.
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

// Inserts the text at the caret, one paragraph per line. "A\rB" puts A into the caret's paragraph
// and B into a new one; a closing break leaves an empty paragraph for the next insertion. A
// paragraph that already has text keeps its own paragraph format for the first line.
void TRichViewEdit::InsertText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QTextCursor cursor = Caret();
    cursor.beginEditBlock();
    const QTextCharFormat chars = StyleSheet->CharFormat(CurTextStyle);
    const QTextBlockFormat block = StyleSheet->BlockFormat(CurParaStyle);
    const QStringList lines = text.split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // A block's length counts its separator, so 1 means an empty paragraph.
            cursor.insertBlock(block, chars);
        } else if (cursor.block().length() <= 1) {
            // An empty paragraph takes the current paragraph style; a page
            // break asked for it stays.
            QTextBlockFormat own = block;
            own.setPageBreakPolicy(cursor.blockFormat().pageBreakPolicy());
            cursor.setBlockFormat(own);
        }
        // Set for empty lines too, so that a paragraph without text still has the current
        // character style.
        cursor.setCharFormat(chars);
        if (!lines[i].isEmpty())
            cursor.insertText(lines[i], chars);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void TRichViewEdit::InsertPageBreak()
{
    QTextCursor cursor = Caret();
    QTextBlockFormat block = cursor.blockFormat();
    // The break belongs to a paragraph, so an empty one is reused and a filled one is split at the
    // caret first.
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
    QTextCursor cursor = Caret();
    cursor.beginEditBlock();
    // A table stands between paragraphs.
    if (cursor.block().length() > 1)
        cursor.insertBlock();
    // Read before the insertion, because InsertInto moves the cursor behind the table.
    const QTextBlockFormat caretFormat = cursor.blockFormat();
    QTextTable* inserted = table.InsertInto(cursor, *StyleSheet, this);
    if (inserted) {
        // Qt keeps the empty paragraph the table was inserted at in front of
        // it; the table takes that paragraph's place, and its page break.
        const QTextBlock empty = document()->findBlock(inserted->firstPosition() - 1);
        // The paragraph is removed only if the one before lies in the same frame. Directly after
        // another table, the previous block is inside that table's last cell and must not be
        // joined.
        const QTextBlock before = empty.previous();
        if (empty.length() == 1 && before.isValid()
            && QTextCursor(before).currentFrame() == QTextCursor(empty).currentFrame()) {
            if (caretFormat.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
                QTextTableFormat format = inserted->format();
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                inserted->setFormat(format);
            }
            QTextCursor join(document());
            // This is the position of the previous paragraph's separator: start 20 and length 6
            // give 25. Deleting it joins the two paragraphs.
            join.setPosition(before.position() + before.length() - 1);
            join.deleteChar();
        }
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// The counter gives each picture its own address, so two pictures with the same name do not
// replace each other. The name itself is kept only as a format property.
void TRichViewEdit::InsertPicture(QTextCursor& cursor, const QString& name, const QImage& picture)
{
    const QString url = QStringLiteral("picture:%1").arg(++Pictures);
    document()->addResource(QTextDocument::ImageResource, QUrl(url), picture);
    QTextImageFormat format;
    format.setName(url);
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    format.setProperty(RVProperty::ItemName, name);
    cursor.insertImage(format);
}

// The map's size serves as the next number, giving 0, 1, 2 and so on. This holds as long as tags
// are never removed singly. Equal texts get separate tags.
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

// The address must keep the "jump:" prefix, by which the click handler and HighlightJump recognise
// it.
void TRichViewEdit::MakeJumpFormat(QTextCharFormat& format, int tag) const
{
    format.setAnchor(true);
    format.setAnchorHref(QStringLiteral("jump:%1").arg(tag));
    format.setProperty(RVProperty::JumpTag, tag);
}

void TRichViewEdit::MoveCaretToStart()
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
}

void TRichViewEdit::MoveCaretToEnd()
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}
