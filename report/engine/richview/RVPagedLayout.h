#pragma once
// The editor's view of a long document: its pages as the paint loop of print
// and preview cuts and draws them, one under the other. Qt's own layout of a
// table of many thousand rows takes seconds and lays the whole table out at
// once; the paint loop takes a fraction of that. Positions map to the cell or
// paragraph they fall in, so the caret, selection, find and jump items work
// on the document itself, which stays as print, preview and the exports read
// it.

#include <QAbstractTextDocumentLayout>

#include <functional>
#include <memory>
#include <vector>

class TRVPagePainter;

class TRVPagedLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    explicit TRVPagedLayout(QTextDocument* doc);
    ~TRVPagedLayout() override;

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // The height of a screen page, in the documents' pixels: an A4 body.
    static double PageBodyHeight();
    // The pages are cut only while the view is shown: a hidden editor that
    // moves its caret or is asked its size waits for nothing.
    void SetShown(bool shown);
    // The pages cut for a first look.
    static constexpr int kFirstPages = 2;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // The pages cut for what is asked: the first ones, those down to y, or
    // those holding the position.
    void Ensure() const;
    void EnsureDown(double y) const;
    void EnsurePosition(int position) const;
    // The pages cut down to what beyondCut, asked of the pages cut so far,
    // finds beyond them.
    void EnsureReaching(const std::function<bool()>& beyondCut) const;
    void Cut(bool whole) const;
    double ViewWidth() const;
    // The place holding a position, or -1.
    int PlaceAt(int position) const;
    QRectF PlaceRect(int place) const;
    QRectF PositionRect(int position) const;
    QPointF PageOrigin(int page) const;
    int PageAtY(double y) const;

    mutable std::unique_ptr<TRVPagePainter> Pages;
    mutable std::vector<double> PageTops;
    // The first place of each page, and one past the last page's.
    mutable std::vector<std::size_t> PageFirstPlace;
    mutable bool Dirty = true;
    bool Shown = false;
    mutable bool ContentChanged = true;
    mutable double BuiltWidth = -1;
    mutable QSizeF Size;
    // The pages are the first ones only, down to CutBottom and up to the
    // position CutEnd.
    mutable bool Partial = false;
    mutable bool Cutting = false;
    mutable double CutBottom = 0;
    mutable int CutEnd = 0;
};
