#pragma once
// The first sheet of an .xls workbook read by FreeXL, written as the records
// that TWorkbook reads back from the XlsRead process (Workbook_XlsRead.cpp).

#include <cstdio>

// 0 when the sheet was written whole, 2 for a file FreeXL cannot read, 3 when
// the output would pass mostOutput bytes.
int XlsSheetRead(const char* path, unsigned long long mostOutput, std::FILE* output);
