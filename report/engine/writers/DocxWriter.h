#pragma once
// The Word document writer: Office Open XML written with libzip and
// QXmlStreamWriter from a document model, with the page set-up, one page
// header and one page footer, and the title property.

#include "DocModel.h"
#include "PageSetup.h"

#include <QString>

struct TDocxOptions {
    TPageSetup Page;
    QString Title;
    // The page header: one right-aligned line; none when empty.
    QString HeaderText;
    QString HeaderFont = QStringLiteral("宋体");
    double HeaderSize = 10;
    // The page footer: the text, then the PAGE field, "/" and the NUMPAGES
    // field, centred; none when FooterPageFields is false and the text empty.
    QString FooterText;
    QString FooterFont = QStringLiteral("宋体");
    double FooterSize = 9;
    bool FooterPageFields = false;
};

// Written under a temporary name beside the target and renamed over it, or
// with freeName given, kept beside a file the user made or changed at the
// target under the first free name, which *freeName then holds (TTargetFile);
// false with a text when nothing was written (the target then stays as it was).
bool WriteDocx(const QString& target, const TDocModel& document, const TDocxOptions& options, QString& error,
               QString* freeName = nullptr);
