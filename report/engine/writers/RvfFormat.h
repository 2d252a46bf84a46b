#pragma once
// The library's own document format ("内部格式文档 (*.rvf)"): a versioned
// JSON form of a document (the style sheet's text and paragraph styles,
// paragraphs whose runs name their styles by number, tables with their cell
// attributes, pictures as Base64 PNG). It carries no item tags, so a file
// can hold no drill-down SQL, and is read with a size cap.

#include "DocModel.h"

#include <QByteArray>
#include <QString>

class TRVStyle;

constexpr qint64 kRvfMostBytes = 64LL << 20;

QByteArray RvfText(const TDocModel& document, const TRVStyle& styles);
bool WriteRvf(const QString& target, const TDocModel& document, const TRVStyle& styles, QString& error);

// Reads a file of this format into document; the file's styles are matched
// to equal styles of the sheet, or added to it. False (document untouched)
// for a file that is too large, not of this format, or damaged.
bool ReadRvf(const QString& path, TRVStyle& styles, TDocModel& document, QString& error);
bool ParseRvf(const QByteArray& text, TRVStyle& styles, TDocModel& document, QString& error);
