#pragma once
// A small RTF writer on the document model: fonts, colours, CJK texts as
// \u escapes, paragraphs with alignment and spacing, tables with borders
// and spans, page breaks and PNG pictures.

#include "DocModel.h"
#include "PageSetup.h"

#include <QByteArray>
#include <QString>

QByteArray RtfText(const TDocModel& document, const TPageSetup& page);
// Written under a temporary name beside the target and renamed over it.
bool WriteRtf(const QString& target, const TDocModel& document, const TPageSetup& page, QString& error);
