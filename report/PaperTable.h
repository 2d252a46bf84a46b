#pragma once
// The fixed-layout papers' tables: one look (white, black raised outer and
// lowered cell borders over the whole text width, no spacing) and merges
// written as a list.

#include "richview/RVTable.h"

#include <initializer_list>
#include <memory>

// Every cell emptied (it loses the empty line a new cell holds) and
// centred vertically.
std::unique_ptr<TRVTableItemInfo> NewPaperTable(int rows, int cols, int borderWidth, int padding);

// A merge names its top-left cell, the columns it spans and the rows.
struct PaperMerge {
    int Row, Col, Cols, Rows;
};

void MergePaperCells(TRVTableItemInfo& table, std::initializer_list<PaperMerge> merges);
