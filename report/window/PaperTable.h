#pragma once
// What the fixed-layout papers share: a document editable while a builder
// writes and read-only at every way out; one table look (white, black
// raised outer and lowered cell borders over the whole text width, no
// spacing); merges written as a list.

#include "richview/RVTable.h"
#include "richview/RichViewEdit.h"

#include <initializer_list>
#include <memory>

class QString;
class TRVE_Frame;

// Every cell emptied (it loses the empty line a new cell holds) and
// centred vertically.
std::unique_ptr<TRVTableItemInfo> NewPaperTable(int rows, int cols, int borderWidth, int padding);

// A merge names its top-left cell, the columns it spans and the rows.
struct PaperMerge {
    int Row, Col, Cols, Rows;
};

void MergePaperCells(TRVTableItemInfo& table, std::initializer_list<PaperMerge> merges);

// Editable from here; read-only whatever way the builder leaves.
struct PaperReadOnlyAtEnd {
    TRichViewEdit* Editor;
    explicit PaperReadOnlyAtEnd(TRichViewEdit* editor) : Editor(editor) { Editor->SetReadOnly(false); }
    ~PaperReadOnlyAtEnd() { Editor->SetReadOnly(true); }
};

// A paper whose row could not be read: its one line (text 2, centred) and
// no document title, so an export that follows makes a new file name and
// never writes over a paper exported earlier.
void WritePaperFailure(TRVE_Frame& frame, const QString& line);
