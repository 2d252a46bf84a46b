#include "RVPagedLayout.h"

#include "RVPagePainter.h"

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
    const QTextDocument* doc = document();
    if (doc->pageSize().width() > 0)
        return doc->pageSize().width();
    return doc->textWidth() > 0 ? doc->textWidth() : 800;
}

TRVPagedLayout::~TRVPagedLayout() = default;

double TRVPagedLayout::PageBodyHeight()
{
    return (297.0 - 24.0) / 25.4 * kDocumentDpi;
}

void TRVPagedLayout::SetShown(bool shown)
{
    Shown = shown;
    if (shown)
        documentChanged(0, 0, 0);
}

void TRVPagedLayout::documentChanged(int, int, int)
{
    if (Pages && !ContentChanged && ViewWidth() == BuiltWidth)
        return;
    const bool wasDirty = Dirty;
    Dirty = true;
    emit update();
    // The pages are cut again once the edits of this turn are done, and the
    // view told the new size then.
    if (!wasDirty || !Pages)
        QTimer::singleShot(0, this, [this] { Ensure(); });
}

void TRVPagedLayout::Ensure() const
{
    if (Dirty && Shown)
        Cut(false);
}

void TRVPagedLayout::EnsureDown(double y) const
{
    EnsureReaching([this, y] { return y > CutBottom; });
}

void TRVPagedLayout::EnsurePosition(int position) const
{
    EnsureReaching([this, position] { return position > CutEnd; });
}

// Where the first pages cut before an edit did not reach what is asked, the
// pages are cut whole at once, not first the first ones again.
void TRVPagedLayout::EnsureReaching(const std::function<bool()>& beyondCut) const
{
    if (Dirty && Shown && Pages && Partial && beyondCut())
        Cut(true);
    Ensure();
    if (Partial && Shown && beyondCut())
        Cut(true);
}

void TRVPagedLayout::Cut(bool whole) const
{
    // The paint loop's cursors on the document ask their layout back.
    if (Cutting)
        return;
    const QScopedValueRollback<bool> cutting(Cutting, true);
    Dirty = false;
    QTextDocument* doc = document();
    const double margin = doc->documentMargin();
    const double width = ViewWidth();
    const QSizeF body(std::max(1.0, width - 2 * margin), PageBodyHeight());
    // A first look needs the first pages only; the rest follows once they
    // are shown (or at once where something further down is asked for).
    auto pages = std::make_unique<TRVPagePainter>(std::vector<const QTextDocument*>{doc}, body, true, true, true,
                                                  whole ? 0 : kFirstPages, true);
    Pages = std::move(pages);
    Partial = !Pages->Complete();
    ContentChanged = false;
    BuiltWidth = width;
    const int count = Pages->PageCount();
    PageTops.assign(static_cast<std::size_t>(count), 0);
    double y = margin;
    for (int p = 0; p < count; ++p) {
        PageTops[static_cast<std::size_t>(p)] = y;
        y += Pages->PageHeight(p);
    }
    const auto& places = Pages->Places();
    CutBottom = y;
    CutEnd = places.empty() ? 0 : places.back().End;
    // Until the rest is cut, the pages to come are guessed from the text
    // they hold.
    const double share = Partial && CutEnd > 0 ? double(doc->characterCount()) / CutEnd : 1.0;
    Size = QSizeF(width, (y - margin) * std::max(1.0, share) + 2 * margin);
    PageFirstPlace.assign(static_cast<std::size_t>(count) + 1, places.size());
    for (std::size_t i = places.size(); i-- > 0;)
        PageFirstPlace[static_cast<std::size_t>(std::clamp(places[i].Page, 0, count))] = i;
    for (int p = count; p-- > 0;)
        PageFirstPlace[static_cast<std::size_t>(p)] =
            std::min(PageFirstPlace[static_cast<std::size_t>(p)], PageFirstPlace[static_cast<std::size_t>(p) + 1]);
    // Told after the caller's turn: the view may be asking from its paint.
    auto* self = const_cast<TRVPagedLayout*>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            emit self->documentSizeChanged(self->documentSize());
            emit self->update();
        },
        Qt::QueuedConnection);
}

QPointF TRVPagedLayout::PageOrigin(int page) const
{
    if (!Pages || page < 0 || page >= static_cast<int>(PageTops.size()))
        return {};
    return {document()->documentMargin(), PageTops[static_cast<std::size_t>(page)]};
}

int TRVPagedLayout::PageAtY(double y) const
{
    if (PageTops.empty())
        return -1;
    const auto it = std::upper_bound(PageTops.begin(), PageTops.end(), y);
    return std::max(0, static_cast<int>(it - PageTops.begin()) - 1);
}

int TRVPagedLayout::PlaceAt(int position) const
{
    if (!Pages)
        return -1;
    const auto& places = Pages->Places();
    if (places.empty())
        return -1;
    const auto it = std::upper_bound(places.begin(), places.end(), position,
                                     [](int at, const TRVPagePainter::TPlace& place) { return at < place.Position; });
    return std::max(0, static_cast<int>(it - places.begin()) - 1);
}

QRectF TRVPagedLayout::PlaceRect(int place) const
{
    if (place < 0)
        return {};
    const TRVPagePainter::TPlace& at = Pages->Places()[static_cast<std::size_t>(place)];
    return at.Rect.translated(PageOrigin(at.Page));
}

QRectF TRVPagedLayout::PositionRect(int position) const
{
    const int place = PlaceAt(position);
    if (place < 0)
        return {};
    const TRVPagePainter::TPlace& at = Pages->Places()[static_cast<std::size_t>(place)];
    const QPointF origin = PageOrigin(at.Page) + at.Rect.topLeft();
    if (at.Piece) {
        const int inPiece = std::clamp(position - at.Position, 0, std::max(0, at.Piece->characterCount() - 1));
        const QTextBlock block = at.Piece->findBlock(inPiece);
        const QRectF blockRect = at.Piece->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineForTextPosition(inPiece - block.position());
        if (line.isValid())
            return QRectF(blockRect.left() + line.cursorToX(inPiece - block.position()), blockRect.top() + line.y(), 1,
                          line.height())
                .translated(origin);
        return QRectF(blockRect.topLeft() + origin, QSizeF(1, std::max(1.0, blockRect.height())));
    }
    // In a cell: its first line, a little in from its left edge.
    const QRectF cell = at.Rect.translated(PageOrigin(at.Page));
    return QRectF(cell.left() + 2, cell.top() + 2, 1, std::max(1.0, std::min(cell.height() - 4, 18.0)));
}

void TRVPagedLayout::draw(QPainter* painter, const PaintContext& context)
{
    Ensure();
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), Size);
    EnsureDown(clip.bottom());
    if (!Pages)
        return;
    if (Partial)
        QTimer::singleShot(0, this, [this] {
            if (Partial && Shown && !Dirty)
                Cut(true);
        });
    const auto& places = Pages->Places();
    for (int p = 0; p < Pages->PageCount(); ++p) {
        const QPointF origin = PageOrigin(p);
        if (origin.y() > clip.bottom() || origin.y() + Pages->PageHeight(p) < clip.top())
            continue;
        painter->save();
        painter->translate(origin);
        Pages->DrawPage(*painter, p, true);
        painter->restore();
        // Selected cells and paragraphs are tinted over their text.
        for (const Selection& selection : context.selections) {
            const QTextCursor& cursor = selection.cursor;
            const QBrush brush = selection.format.background();
            if (!cursor.hasSelection() || brush.style() == Qt::NoBrush)
                continue;
            QColor tint = brush.color();
            tint.setAlpha(96);
            const int from = cursor.selectionStart(), to = cursor.selectionEnd();
            for (std::size_t i = PageFirstPlace[static_cast<std::size_t>(p)];
                 i < PageFirstPlace[static_cast<std::size_t>(p) + 1]; ++i)
                if (places[i].End >= from && places[i].Position < to)
                    painter->fillRect(places[i].Rect.translated(origin), tint);
        }
    }
    if (context.cursorPosition >= 0 && (!Partial || context.cursorPosition <= CutEnd)) {
        const QRectF caret = PositionRect(context.cursorPosition);
        if (caret.isValid() && caret.intersects(clip))
            painter->fillRect(caret, context.palette.text());
    }
}

int TRVPagedLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    EnsureDown(point.y());
    const int page = Pages ? PageAtY(point.y()) : -1;
    if (page < 0)
        return accuracy == Qt::ExactHit ? -1 : 0;
    const QPointF local = point - PageOrigin(page);
    const auto& places = Pages->Places();
    const std::size_t first = PageFirstPlace[static_cast<std::size_t>(page)];
    const std::size_t end = PageFirstPlace[static_cast<std::size_t>(page) + 1];
    std::size_t nearest = end;
    double nearestDistance = 0;
    for (std::size_t i = first; i < end; ++i) {
        const TRVPagePainter::TPlace& at = places[i];
        if (at.Rect.contains(local)) {
            if (at.Piece) {
                const int inPiece = at.Piece->documentLayout()->hitTest(local - at.Rect.topLeft(), accuracy);
                return inPiece < 0 ? -1 : at.Position + inPiece;
            }
            if (accuracy == Qt::ExactHit && at.End <= at.Position)
                return -1;
            return at.Position;
        }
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
    return local.y() > at.Rect.bottom() || local.x() > at.Rect.right() ? at.End : at.Position;
}

int TRVPagedLayout::pageCount() const
{
    EnsurePosition(document()->characterCount());
    return Pages ? Pages->PageCount() : 0;
}

QSizeF TRVPagedLayout::documentSize() const
{
    Ensure();
    return Size;
}

QRectF TRVPagedLayout::frameBoundingRect(QTextFrame* frame) const
{
    if (!frame || frame == document()->rootFrame()) {
        Ensure();
        return QRectF(QPointF(0, 0), Size);
    }
    EnsurePosition(frame->lastPosition());
    return PlaceRect(PlaceAt(frame->firstPosition())).united(PlaceRect(PlaceAt(frame->lastPosition())));
}

QRectF TRVPagedLayout::blockBoundingRect(const QTextBlock& block) const
{
    EnsurePosition(block.position());
    const int place = PlaceAt(block.position());
    if (place < 0)
        return {};
    const TRVPagePainter::TPlace& at = Pages->Places()[static_cast<std::size_t>(place)];
    if (!at.Piece)
        return PlaceRect(place);
    const QTextBlock own = at.Piece->findBlock(std::max(0, block.position() - at.Position));
    return at.Piece->documentLayout()->blockBoundingRect(own).translated(PageOrigin(at.Page) + at.Rect.topLeft());
}
