#pragma once
// The editor's view of a long document: its pages as the paint loop of print
// and preview cuts and draws them, one under the other. Qt's own layout of a
// table of many thousand rows takes seconds and lays the whole table out at
// once; the paint loop takes a fraction of that. Positions map to the cell or
// paragraph they fall in, so the caret, selection, find and jump items work
// on the document itself, which stays as print, preview and the exports read
// it. The pages are cut a run between page breaks at a time, where they are
// asked for: a jump to the end of a list of groups cuts the last group's.

#include "RVPagePainter.h"

#include <QAbstractTextDocumentLayout>

#include <memory>
#include <optional>
#include <vector>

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
    // A look at the first pages of what is being written, a document of its
    // first rows: shown in place of the document until it is taken away,
    // the document's own edits meanwhile not cut.
    void SetFirstLook(std::unique_ptr<QTextDocument> look);
    bool HasFirstLook() const { return FirstLook != nullptr; }
    // While Qt looks for the link under the pointer it asks every paragraph
    // above it for its place: one in a part not cut then answers with none,
    // not by cutting every part above.
    void SetPointerLook(bool on) { PointerLook = on; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // A run of the document from one page break to the next, cut on its own
    // when something in it is asked for: a page break starts a page however
    // the pages before it fall, so a jump to the end cuts the last run only.
    // A run not cut yet is given the height its text would take.
    struct TPart {
        int From = 0;
        int To = 0;
        std::unique_ptr<TRVPagePainter> Pages;
        bool Partial = false;  // its first pages only
        std::vector<double> PageTops;
        // The first place of each page, and one past the last page's.
        std::vector<std::size_t> PageFirstPlace;
        double CutHeight = 0;
        int CutEnd = 0;
        double Top = 0;
        double Height = 0;
        double Guess = 0;  // the height its text was guessed to take
    };
    struct TAt {
        std::size_t Part = 0;
        std::size_t Place = 0;
    };
    // The parts as the document now has them, the first pages cut for a
    // first look unless something else is asked.
    void Ensure(bool firstLook = true) const;
    // The parts that the band from top to bottom shows, cut.
    void EnsureSpan(double top, double bottom) const;
    void EnsurePosition(int position) const;
    void Split() const;
    void CutPart(std::size_t part, bool whole) const;
    // The heights and tops of the parts and the document's size, the view
    // told later; cut is the part just cut, before the height it had.
    void Arrange(std::optional<std::size_t> cut, double before) const;
    double ViewWidth() const;
    QSizeF Body() const;
    std::size_t PartAt(int position) const;
    std::size_t PartAtY(double y) const;
    // The place holding a position in a part cut, if any.
    std::optional<TAt> PlaceAt(int position) const;
    const TRVPagePainter::TPlace& PlaceOf(const TAt& at) const;
    QRectF PlaceRect(const TAt& at) const;
    // The layout a place's text is drawn from, where a position falls in it
    // and where the layout's origin is in the view.
    struct TText {
        const QTextLayout* Layout = nullptr;
        int At = 0;
        QPointF Origin;
        QString Text;  // what it lays out
    };
    std::optional<TText> TextAt(const TAt& at, int position) const;
    // The block's own layout given the lines its text is drawn with, placed
    // from topLeft, so that Qt's caret, its moves up and down and its
    // rectangles follow what is drawn.
    static void LayOutAsDrawn(const QTextBlock& block, const TText& text, const QPointF& topLeft);
    QRectF PositionRect(int position) const;
    QPointF PageOrigin(std::size_t part, int page) const;

    mutable std::vector<TPart> Parts;
    mutable bool Dirty = true;
    bool Shown = false;
    bool PointerLook = false;
    std::unique_ptr<QTextDocument> FirstLook;
    // What the pages are cut from.
    const QTextDocument& Source() const { return FirstLook ? *FirstLook : *document(); }
    mutable bool ContentChanged = true;
    mutable bool Telling = false;
    mutable double BuiltWidth = -1;
    mutable QSizeF Size;
    mutable bool Cutting = false;
};
