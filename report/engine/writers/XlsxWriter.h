#pragma once
// The workbook writer: an .xlsx file written by libxlsxwriter from a sheet
// model, in constant-memory mode for long tables.

#include "SheetModel.h"

#include <QString>

// A cell text that an office program takes as a number when typed: an
// optional minus, digits without a leading zero, optional decimals, at most
// 15 digits in all. Leading zeros, a plus sign, exponents, separators and
// longer digit runs (identity numbers, codes) stay text. decimals is the
// number of digits the text shows after the point.
bool SheetNumberOf(const QString& text, double& value, int& decimals);

// Written under a temporary name beside the target and renamed over it, or
// with freeName given, kept beside a file the user made or changed at the
// target under the first free name, which *freeName then holds (TTargetFile).
// The page is fitted to its width and the heading row repeats on each page.
bool WriteXlsx(const QString& target, const TSheetModel& sheet, QString& error, QString* freeName = nullptr);
