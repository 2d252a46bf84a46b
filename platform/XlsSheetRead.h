#pragma once
// The first sheet of an .xls workbook read by FreeXL, written as the records
// that TWorkbook reads back from the XlsRead process (Workbook_XlsRead.cpp).

#include <cstdio>

// 0 when the sheet was written whole, 2 for a file FreeXL cannot read or a
// sheet declaring more cells than its file can hold, 3 when the output would
// pass mostOutput bytes.
int XlsSheetRead(const char* path, unsigned long long mostOutput, std::FILE* output);

// A sheet declares the box around the cells its file holds, and a cell takes
// a record of several bytes of the file (2 for a formatted blank, 6 for a
// number). A sheet declaring more than this many cells per byte of its file
// is taken as damaged. FreeXL builds a table of every declared cell of every
// sheet when it opens a file, so the reader's memory follows the same count.
constexpr unsigned long long kXlsCellsPerFileByte = 64;

// The size of the file at path, 0 when it cannot be read.
unsigned long long XlsFileBytes(const char* path);
// The memory FreeXL may take for a file of that size, besides what the
// reader holds before it opens the file.
unsigned long long XlsReaderHeapBytes(unsigned long long fileBytes);
