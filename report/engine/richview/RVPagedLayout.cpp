/*
 * Shows a document as a column of pages, cut part by part between page breaks, each part by a
 * TRVPagePainter of its own. An edit or a new width sets Dirty; Ensure then splits the document
 * again, and EnsureSpan or EnsurePosition cut the parts that a band or a position needs. A cut
 * ends in Arrange, which stacks the parts anew and tells the view the size from a queued call.
 * Places are relative to their page, so the part's top and the page's top are added for view
 * coordinates. The layout state is mutable because Qt's const queries set off the cutting.
 */
#include "RVPagedLayout.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

TRVPagedLayout::TRVPagedLayout(QTextDocument* doc) : QAbstractTextDocumentLayout(doc)
{
    // The document tells its edits before its layout; a new page size alone
    // (the view sets it at every resize) comes without them.
    connect(doc, &QTextDocument::contentsChange, this, [this] { ContentChanged = true; });
}

double TRVPagedLayout::ViewWidth() const
{
    // The page width comes first, then the text width; 800 pixels stand in when the document has
    // neither.
    const QTextDocument* doc = document();
    if (doc->pageSize().width() > 0)
        return doc->pageSize().width();
    return doc->textWidth() > 0 ? doc->textWidth() : 800;
}

TRVPagedLayout::~TRVPagedLayout() = default;

double TRVPagedLayout::PageBodyHeight()
{
    // An A4 page is 297 mm high; less 24 mm that leaves 273 mm, about 10.75 inches, turned into
    // pixels by kDocumentDpi.
    return (297.0 - 24.0) / 25.4 * kDocumentDpi;
}

QSizeF TRVPagedLayout::Body() const
{
    // Margins wider than the view would give a negative width, so the painter gets at least 1
    // pixel.
    return QSizeF(std::max(1.0, ViewWidth() - 2 * document()->documentMargin()), PageBodyHeight());
}

void TRVPagedLayout::SetShown(bool shown)
{
    // Ensure returns early while hidden and leaves Dirty set, so what changed meanwhile is cut
    // once the view is shown.
    Shown = shown;
    if (shown)
        documentChanged(0, 0, 0);
}

void TRVPagedLayout::SetFirstLook(std::unique_ptr<QTextDocument> look)
{
    // Taking away a look that isn't there keeps the pages already cut.
    if (!look && !FirstLook)
        return;
    FirstLook = std::move(look);
    // Its places are not the document's: all is cut again.
    Parts.clear();
    // With no parts and this flag set, documentChanged passes both its early returns and starts
    // the timer even if Dirty was set before.
    ContentChanged = true;
    documentChanged(0, 0, 0);
}

void TRVPagedLayout::documentChanged(int, int, int)
{
    if (FirstLook && !Parts.empty())
        return;
    // A page size that differs only in height changes no cut, since the body height is fixed; the
    // pages stay.
    if (!Parts.empty() && !ContentChanged && ViewWidth() == BuiltWidth)
        return;
    // Once there are parts, ten edits in one turn start one timer, as the second finds Dirty set.
    // Dirty begins as true, so without the test for empty parts the very first cut would not be
    // scheduled.
    const bool wasDirty = Dirty;
    Dirty = true;
    emit update();
    // The pages are cut again once the edits of this turn are done, and the
    // view told the new size then.
    if (!wasDirty || Parts.empty())
        QTimer::singleShot(0, this, [this] { Ensure(); });
}

void TRVPagedLayout::Ensure(bool firstLook) const
{
    // The paint loop's cursors on the document ask their layout back.
    if (!Dirty || !Shown || Cutting)
        return;
    // BuiltWidth keeps the width these pages are cut for, which documentChanged compares with the
    // current one.
    Dirty = false;
    ContentChanged = false;
    BuiltWidth = ViewWidth();
    // Asked before Split, which replaces the parts by ones without pages.
    const bool cutBefore =
        std::any_of(Parts.begin(), Parts.end(), [](const TPart& part) { return part.Pages != nullptr; });
    // The code below reads the first part, so Split has to leave at least one. A Guess below 0
    // there means no height was carried over, and its first pages are cut to get a measure; with a
    // carried height Arrange is enough and the cut waits.
    Split();
    // A first look needs the first pages only; the rest of a part is cut
    // where something further down is asked for, not before: a long table
    // cut whole would hold the input up a second after it shows.
    if ((firstLook || !cutBefore) && Parts.front().Guess < 0)
        CutPart(0, false);
    else
        Arrange(std::nullopt, 0);
}

void TRVPagedLayout::Split() const
{
    const QTextDocument* doc = &Source();
    const std::vector<int> starts = TRVPagePainter::PartStarts(*doc);
    std::vector<TPart> parts(starts.size());
    // After an edit a part of the same length keeps its height until it is
    // cut again: what was shown stays where it was.
    const bool same = parts.size() == Parts.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        TPart& part = parts[i];
        part.From = starts[i];
        // To is one past the part's last position and equals the next part's From.
        part.To = i + 1 < starts.size() ? starts[i + 1] : doc->characterCount();
        // A part that had 500 characters and a height of 1200 keeps 1200 as its guess if it has
        // 500 again at the same index. -1 means no guess yet; Arrange fills it in.
        part.Guess = same && part.To - part.From == Parts[i].To - Parts[i].From ? Parts[i].Height : -1;
    }
    // The old painters are destroyed here, so no reference to their places may be kept across a
    // split.
    Parts = std::move(parts);
}

void TRVPagedLayout::CutPart(std::size_t index, bool whole) const
{
    if (Cutting)
        return;
    // Building the painter can lead back into this layout. The flag turns such nested cuts away
    // and is put back however the function is left.
    const QScopedValueRollback<bool> cutting(Cutting, true);
    // The formats of tables one part read are those the next one meets.
    const TRVPagePainter* like = nullptr;
    // The last part cut whole is passed on; partial ones don't count.
    for (const TPart& other : Parts)
        if (other.Pages && !other.Partial)
            like = other.Pages.get();
    TPart& part = Parts[index];
    // Arrange needs the height the part was shown with, to balance the difference against a
    // neighbour.
    const double before = part.Height;
    const TRVPagePainter::TViewPart range{part.From, part.To, whole ? 0 : kFirstPages, like};
    part.Pages = std::make_unique<TRVPagePainter>(Source(), Body(), range);
    part.Partial = !part.Pages->Complete();
    const int count = part.Pages->PageCount();
    part.PageTops.assign(static_cast<std::size_t>(count), 0);
    // Page tops count from the part's top: pages of 1000, 1000 and 400 pixels get the tops 0, 1000
    // and 2000, and CutHeight becomes 2400.
    double y = 0;
    for (int p = 0; p < count; ++p) {
        part.PageTops[static_cast<std::size_t>(p)] = y;
        y += part.Pages->PageHeight(p);
    }
    const auto& places = part.Pages->Places();
    part.CutHeight = y;
    // CutEnd tells EnsurePosition and draw whether a position lies on the pages a partial part
    // has.
    part.CutEnd = places.empty() ? part.From : places.back().End;
    // Page p owns the places from PageFirstPlace[p] up to, but not including, PageFirstPlace[p +
    // 1]. Walking the places backwards leaves the lowest index on each page.
    part.PageFirstPlace.assign(static_cast<std::size_t>(count) + 1, places.size());
    for (std::size_t i = places.size(); i-- > 0;)
        part.PageFirstPlace[static_cast<std::size_t>(std::clamp(places[i].Page, 0, count))] = i;
    // A page without places takes the next page's start and so gets an empty range: with 9 places
    // and pages starting at 0, none and 7 the entries become 0, 7, 7, 9.
    for (int p = count; p-- > 0;)
        part.PageFirstPlace[static_cast<std::size_t>(p)] = std::min(
            part.PageFirstPlace[static_cast<std::size_t>(p)], part.PageFirstPlace[static_cast<std::size_t>(p) + 1]);
    Arrange(index, before);
}

void TRVPagedLayout::Arrange(std::optional<std::size_t> cut, double before) const
{
    // A part not cut takes the height its text would at the pixels a
    // character the parts cut take.
    double height = 0, chars = 0;
    for (const TPart& part : Parts)
        if (part.Pages) {
            height += part.CutHeight;
            chars += (part.Partial ? part.CutEnd : part.To) - part.From;
        }
    // With nothing cut yet, the heights carried over by Split serve as the measure.
    if (chars <= 0)
        for (const TPart& part : Parts)
            if (part.Guess >= 0) {
                height += part.Guess;
                chars += part.To - part.From;
            }
    // Cut parts of 2400 pixels for 1200 characters make 2 pixels a character, so an uncut part of
    // 300 characters is guessed at 600. A guess already made is not worked out again, or every cut
    // would shift the parts.
    const double perChar = chars > 0 ? height / chars : 0;
    for (TPart& part : Parts) {
        if (part.Guess < 0 && perChar > 0)
            part.Guess = (part.To - part.From) * perChar;
        const double guess = std::max(part.Guess, 0.0);
        // A partial part is never lower than the pages it has; one cut whole takes its real height
        // and ignores the guess.
        part.Height = !part.Pages ? guess : part.Partial ? std::max(part.CutHeight, guess) : part.CutHeight;
    }
    // What a part just cut takes beyond its guess is taken from (or given to)
    // the guess of a part not cut next to it, the one below first: the pages
    // on its other side, which the view came from, stay where they were.
    if (cut && before > 0) {
        // A part guessed at 600 that comes out at 800 gives 200: a part of 1000 below it shrinks
        // to 800 and those further down stay put.
        const double delta = Parts[*cut].Height - before;
        std::optional<std::size_t> from;
        if (*cut + 1 < Parts.size() && !Parts[*cut + 1].Pages)
            from = *cut + 1;
        else if (*cut > 0 && !Parts[*cut - 1].Pages)
            from = *cut - 1;
        if (from && delta != 0) {
            TPart& other = Parts[*from];
            // At most three quarters are taken, so a neighbour with a height keeps some of it and
            // can still be scrolled to. A negative delta has no such limit and makes the neighbour
            // higher.
            const double taken = std::min(delta, other.Height * 0.75);
            other.Guess = other.Height - taken;
            other.Height = other.Guess;
        }
    }
    const QTextDocument* doc = document();
    double y = doc->documentMargin();
    for (TPart& part : Parts) {
        // Tops are set last, after the neighbour's height was changed. PartAtY relies on their
        // rising order.
        part.Top = y;
        y += part.Height;
    }
    Size = QSizeF(ViewWidth(), y + doc->documentMargin());
    // Told after the caller's turn: the view may be asking from its paint.
    if (Telling)
        return;
    // Several cuts before the queued call runs lead to one notice. With the layout as context the
    // call is dropped if the layout is deleted first.
    Telling = true;
    auto* self = const_cast<TRVPagedLayout*>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            // Cleared before the signals: documentSize can cut again, and that cut needs a notice
            // of its own.
            self->Telling = false;
            emit self->documentSizeChanged(self->documentSize());
            emit self->update();
        },
        Qt::QueuedConnection);
}

void TRVPagedLayout::EnsureSpan(double top, double bottom) const
{
    if (!Shown)
        return;
    Ensure();
    // Each part cut may move those below it; at most every part is cut once.
    for (std::size_t tries = 0; tries <= Parts.size() && !Cutting; ++tries) {
        std::optional<std::size_t> next;
        for (std::size_t i = PartAtY(top); i < Parts.size() && Parts[i].Top <= bottom; ++i) {
            const TPart& part = Parts[i];
            // A partial part will do as long as its pages reach the band's bottom: with its top at
            // 100 and a CutHeight of 2400, a bottom of 2400 is covered and one of 2600 cuts it
            // whole.
            if (!part.Pages || (part.Partial && part.Top + part.CutHeight < bottom)) {
                next = i;
                break;
            }
        }
        if (!next)
            return;
        // The search starts over after each cut, because the tops it compared have moved.
        CutPart(*next, true);
    }
}

void TRVPagedLayout::EnsurePosition(int position) const
{
    if (!Shown)
        return;
    // Where an edit left the pages to cut again, only the part asked for is
    // cut: its first pages where they hold the position, else whole.
    Ensure(false);
    if (Parts.empty())
        return;
    const std::size_t index = PartAt(position);
    if (!Parts[index].Pages)
        CutPart(index, false);
    const TPart& part = Parts[index];
    // Pages can still be null here, as CutPart returns at once while another cut is running.
    if (part.Pages && part.Partial && position > part.CutEnd)
        CutPart(index, true);
}

std::size_t TRVPagedLayout::PartAt(int position) const
{
    // Finds the last part starting at or before the position: with starts 0, 100 and 250, position
    // 99 is in part 0 and 100 in part 1. Index 0 also comes back for no parts at all, so callers
    // must check for that.
    const auto it = std::upper_bound(Parts.begin(), Parts.end(), position,
                                     [](int at, const TPart& part) { return at < part.From; });
    return it == Parts.begin() ? 0 : static_cast<std::size_t>(it - Parts.begin()) - 1;
}

std::size_t TRVPagedLayout::PartAtY(double y) const
{
    // A y in the top margin gives the first part, one below everything the last. Of parts sharing
    // a top because their height is 0, the last is found.
    const auto it = std::upper_bound(Parts.begin(), Parts.end(), y,
                                     [](double at, const TPart& part) { return at < part.Top; });
    return it == Parts.begin() ? 0 : static_cast<std::size_t>(it - Parts.begin()) - 1;
}

QPointF TRVPagedLayout::PageOrigin(std::size_t part, int page) const
{
    const TPart& at = Parts[part];
    // A page not cut gives the view's corner instead of reading past PageTops.
    if (page < 0 || page >= static_cast<int>(at.PageTops.size()))
        return {};
    return {document()->documentMargin(), at.Top + at.PageTops[static_cast<std::size_t>(page)]};
}

// Only looks up and never cuts; a caller that needs the answer calls EnsurePosition first.
std::optional<TRVPagedLayout::TAt> TRVPagedLayout::PlaceAt(int position) const
{
    if (Parts.empty())
        return std::nullopt;
    const std::size_t part = PartAt(position);
    if (!Parts[part].Pages)
        return std::nullopt;
    const auto& places = Parts[part].Pages->Places();
    if (places.empty())
        return std::nullopt;
    // A position past the pages of a partial part falls to its last place, so a result alone
    // doesn't prove that the position is cut. The search needs the places in order of Position.
    const auto it = std::upper_bound(places.begin(), places.end(), position,
                                     [](int at, const TRVPagePainter::TPlace& place) { return at < place.Position; });
    return TAt{part, it == places.begin() ? 0 : static_cast<std::size_t>(it - places.begin()) - 1};
}

const TRVPagePainter::TPlace& TRVPagedLayout::PlaceOf(const TAt& at) const
{
    // Indexes without checks: a TAt holds only until the next split or cut.
    return Parts[at.Part].Pages->Places()[at.Place];
}

QRectF TRVPagedLayout::PlaceRect(const TAt& at) const
{
    const TRVPagePainter::TPlace& place = PlaceOf(at);
    return place.Rect.translated(PageOrigin(at.Part, place.Page));
}

std::optional<TRVPagedLayout::TText> TRVPagedLayout::TextAt(const TAt& found, int position) const
{
    const TRVPagePainter::TPlace& at = PlaceOf(found);
    const QPointF origin = PageOrigin(found.Part, at.Page) + at.Rect.topLeft() + QPointF(at.TextX, at.TextY);
    if (at.Piece) {
        // PieceAt is where the place begins inside its piece: with Position 500 and PieceAt 20,
        // document position 510 is 30 in the piece.
        const int inPiece =
            std::clamp(at.PieceAt + position - at.Position, 0, std::max(0, at.Piece->characterCount() - 1));
        const QTextBlock block = at.Piece->findBlock(inPiece);
        if (!block.isValid() || !block.layout())
            return std::nullopt;
        const QRectF rect = at.Piece->documentLayout()->blockBoundingRect(block);
        return TText{block.layout(), inPiece - block.position(), origin + rect.topLeft(), block.text()};
    }
    // A plain cell's layout holds its first paragraph.
    const int in = position - at.Position;
    // The position right after the last character is allowed, so a caret at the end of the text
    // has a line.
    if (!at.Text || in < 0 || in > at.Text->text().size())
        return std::nullopt;
    return TText{at.Text, in, origin, at.Text->text()};
}

void TRVPagedLayout::LayOutAsDrawn(const QTextBlock& block, const TText& text, const QPointF& topLeft)
{
    // Lines of another text would break at the wrong characters, so a block whose text differs
    // keeps its layout.
    QTextLayout* own = block.layout();
    if (!own || block.text() != text.Text)
        return;
    // Qt asks again for every caret it draws: lines laid out as drawn stay.
    const QPointF shift = text.Origin - topLeft;
    if (own->lineCount() == text.Layout->lineCount() && own->lineCount() > 0
        && own->lineAt(0).position() == text.Layout->lineAt(0).position() + shift
        && own->lineAt(0).width() == text.Layout->lineAt(0).width())
        return;
    own->clearLayout();
    own->setTextOption(text.Layout->textOption());
    own->beginLayout();
    for (int i = 0; i < text.Layout->lineCount(); ++i) {
        const QTextLine drawn = text.Layout->lineAt(i);
        QTextLine line = own->createLine();
        if (!line.isValid())
            break;
        // The width decides how much text the line takes and so where the next createLine goes on.
        line.setLineWidth(drawn.width());
        line.setPosition(drawn.position() + shift);
    }
    own->endLayout();
}

QRectF TRVPagedLayout::PositionRect(int position) const
{
    const std::optional<TAt> found = PlaceAt(position);
    if (!found)
        return {};
    if (const std::optional<TText> text = TextAt(*found, position)) {
        const QTextLine line = text->Layout->lineForTextPosition(text->At);
        if (line.isValid())
            return QRectF(text->Origin.x() + line.cursorToX(text->At), text->Origin.y() + line.y(), 1, line.height());
    }
    const TRVPagePainter::TPlace& at = PlaceOf(*found);
    if (at.Piece && !at.Text && at.PieceAt == 0) {
        // A paragraph without lines: its place's top left.
        const QRectF rect = PlaceRect(*found);
        return QRectF(rect.topLeft(), QSizeF(1, std::max(1.0, std::min(rect.height(), 18.0))));
    }
    // A cell without a drawn text: its first line, a little in from its left edge.
    const QRectF cell = PlaceRect(*found);
    // The height stays between 1 and 18 pixels: a cell 12 high gets a caret of 8.
    return QRectF(cell.left() + 2, cell.top() + 2, 1, std::max(1.0, std::min(cell.height() - 4, 18.0)));
}

void TRVPagedLayout::draw(QPainter* painter, const PaintContext& context)
{
    Ensure();
    // Without a valid clip the whole known size is the band, and EnsureSpan cuts down to its end.
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), Size);
    EnsureSpan(clip.top(), clip.bottom());
    if (Parts.empty())
        return;
    for (std::size_t i = PartAtY(clip.top()); i < Parts.size() && Parts[i].Top <= clip.bottom(); ++i) {
        const TPart& part = Parts[i];
        if (!part.Pages)
            continue;
        const auto& places = part.Pages->Places();
        for (int p = 0; p < part.Pages->PageCount(); ++p) {
            const QPointF origin = PageOrigin(i, p);
            if (origin.y() > clip.bottom() || origin.y() + part.Pages->PageHeight(p) < clip.top())
                continue;
            // The page draws in its own coordinates; the tints below add the origin themselves and
            // need the painter put back.
            painter->save();
            painter->translate(origin);
            part.Pages->DrawPage(*painter, p, true);
            painter->restore();
            // Selected cells and paragraphs are tinted over their text.
            for (const Selection& selection : context.selections) {
                const QTextCursor& cursor = selection.cursor;
                const QBrush brush = selection.format.background();
                if (!cursor.hasSelection() || brush.style() == Qt::NoBrush)
                    continue;
                QColor tint = brush.color();
                tint.setAlpha(96);
                // A place from 100 to 120 is tinted by a selection from 120 to 130, but not by one
                // from 90 to 100.
                const int from = cursor.selectionStart(), to = cursor.selectionEnd();
                for (std::size_t k = part.PageFirstPlace[static_cast<std::size_t>(p)];
                     k < part.PageFirstPlace[static_cast<std::size_t>(p) + 1]; ++k)
                    if (places[k].End >= from && places[k].Position < to)
                        painter->fillRect(places[k].Rect.translated(origin), tint);
            }
        }
    }
    // The caret doesn't cause a cut. In a partial part a position past CutEnd would show at the
    // last place, so it isn't drawn until its pages are cut.
    const std::optional<TAt> caretAt = context.cursorPosition >= 0 ? PlaceAt(context.cursorPosition) : std::nullopt;
    if (caretAt && (!Parts[caretAt->Part].Partial || context.cursorPosition <= Parts[caretAt->Part].CutEnd)) {
        const QRectF caret = PositionRect(context.cursorPosition);
        if (caret.isValid() && caret.intersects(clip))
            painter->fillRect(caret, context.palette.text());
    }
}

int TRVPagedLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    EnsureSpan(point.y(), point.y());
    const int none = accuracy == Qt::ExactHit ? -1 : 0;
    if (Parts.empty())
        return none;
    const std::size_t index = PartAtY(point.y());
    const TPart& part = Parts[index];
    if (!part.Pages || part.PageTops.empty())
        return none;
    // With page tops 0, 1000 and 2000, a point 1500 below the part's top is on page 1; one above
    // the first page counts as page 0.
    const auto top = std::upper_bound(part.PageTops.begin(), part.PageTops.end(), point.y() - part.Top);
    const int page = std::max(0, static_cast<int>(top - part.PageTops.begin()) - 1);
    const QPointF local = point - PageOrigin(index, page);
    const auto& places = part.Pages->Places();
    const std::size_t first = part.PageFirstPlace[static_cast<std::size_t>(page)];
    const std::size_t end = part.PageFirstPlace[static_cast<std::size_t>(page) + 1];
    // The value end stands for no place measured yet.
    std::size_t nearest = end;
    double nearestDistance = 0;
    for (std::size_t i = first; i < end; ++i) {
        const TRVPagePainter::TPlace& at = places[i];
        if (at.Rect.contains(local)) {
            const QPointF inText = local - at.Rect.topLeft() - QPointF(at.TextX, at.TextY);
            if (at.Piece) {
                const int inPiece = at.Piece->documentLayout()->hitTest(inText, accuracy);
                if (inPiece < 0)
                    return -1;
                // The reverse of TextAt: Position 500, PieceAt 20 and a hit at 30 give 510. The
                // clamp keeps hits elsewhere in a shared piece inside this place.
                return std::clamp(at.Position + inPiece - at.PieceAt, at.Position, std::max(at.Position, at.End));
            }
            if (accuracy == Qt::ExactHit)
                return at.End <= at.Position ? -1 : at.Position;
            // A click in a cell's text puts the caret between the characters there.
            if (at.Text && at.Text->lineCount() > 0) {
                // Takes the last line whose top is at or above the point; a point above the text
                // gets the first line.
                QTextLine line = at.Text->lineAt(0);
                for (int l = 1; l < at.Text->lineCount() && at.Text->lineAt(l).y() <= inText.y(); ++l)
                    line = at.Text->lineAt(l);
                return std::min(at.Position + line.xToCursor(inText.x()), std::max(at.Position, at.End));
            }
            return at.Position;
        }
        // Squared distance to the rectangle, 0 along an axis whose span holds the point: 3 pixels
        // left of it and 4 below give 25.
        const double dx = std::max({at.Rect.left() - local.x(), 0.0, local.x() - at.Rect.right()});
        const double dy = std::max({at.Rect.top() - local.y(), 0.0, local.y() - at.Rect.bottom()});
        const double distance = dx * dx + dy * dy;
        if (nearest == end || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (accuracy == Qt::ExactHit)
        return -1;
    if (nearest == end)
        return 0;
    const TRVPagePainter::TPlace& at = places[nearest];
    // A point below or right of the nearest place goes to its end, otherwise to its start.
    return local.y() > at.Rect.bottom() || local.x() > at.Rect.right() ? at.End : at.Position;
}

int TRVPagedLayout::pageCount() const
{
    Ensure(false);
    int pages = 0;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        // An exact count needs every part cut whole, which is costly in a long document. While
        // hidden only pages already cut are counted.
        if (Shown && (!Parts[i].Pages || Parts[i].Partial))
            CutPart(i, true);
        if (Parts[i].Pages)
            pages += Parts[i].Pages->PageCount();
    }
    return pages;
}

QSizeF TRVPagedLayout::documentSize() const
{
    // Uncut parts count with their guessed heights, so the size can change as they are cut; a
    // hidden layout returns the last one arranged.
    Ensure();
    return Size;
}

QRectF TRVPagedLayout::frameBoundingRect(QTextFrame* frame) const
{
    if (!frame || frame == document()->rootFrame()) {
        Ensure();
        return QRectF(QPointF(0, 0), Size);
    }
    EnsurePosition(frame->firstPosition());
    EnsurePosition(frame->lastPosition());
    // Looked up after both calls above, since cutting for the last position can replace or move
    // the first one's pages.
    const std::optional<TAt> first = PlaceAt(frame->firstPosition()), last = PlaceAt(frame->lastPosition());
    return (first ? PlaceRect(*first) : QRectF()).united(last ? PlaceRect(*last) : QRectF());
}

QRectF TRVPagedLayout::blockBoundingRect(const QTextBlock& block) const
{
    // The paint loop's cursors ask back while a part is cut.
    if (Cutting || (PointerLook && (Parts.empty() || !Parts[PartAt(block.position())].Pages)))
        return {};
    EnsurePosition(block.position());
    const std::optional<TAt> found = PlaceAt(block.position());
    if (!found)
        return {};
    const TRVPagePainter::TPlace& at = PlaceOf(*found);
    const std::optional<TText> text = TextAt(*found, block.position());
    QRectF rect = PlaceRect(*found);
    // A paragraph in a piece reports its own text's rectangle, as the place may begin elsewhere.
    if (at.Piece && text)
        rect = QRectF(text->Origin, text->Layout->boundingRect().size());
    // Lines are copied only where the block starts the drawn text; the corner passed is the one
    // returned, so Qt's line offsets add up to what is drawn.
    if (text && text->At == 0)
        LayOutAsDrawn(block, *text, rect.topLeft());
    return rect;
}
