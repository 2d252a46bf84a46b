#pragma once
// The result document in its XML wrapper, as dropped on the on-site page:
// the root's identity and the first competition's embedded PDF.

#include <QString>

class QIODevice;

struct TOdfDocument {
    bool wellFormed = false;  // false for a file that is no well-formed XML
    QString root, code, version, subtype;
    bool hasCompetition = false, hasPdf = false;
    QString pdf;
};

TOdfDocument ReadOdfDocument(QIODevice& device);
