#pragma once
// The workbook writer: an .xlsx file written by libxlsxwriter from a sheet
// model, in constant-memory mode for long tables.

#include "SheetModel.h"

#include <QString>

// A plain decimal number (no leading zero, no exponent, no trailing zero
// after the point, at most 15 significant digits) is written as a number;
// every other text as text, so identity numbers keep their digits.
bool IsPlainNumberText(const QString& text, double& value);

// Written under a temporary name beside the target and renamed over it.
bool WriteXlsx(const QString& target, const TSheetModel& sheet, QString& error);
