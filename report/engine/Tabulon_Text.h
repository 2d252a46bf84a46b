#pragma once
// Text utilities of the report library's main module.

#include <QString>
#include <QStringList>

// Pieces before each separator (empty ones kept), then the rest when not empty.
void SplitToStrings(const QString& text, const QString& separator, QStringList& list);
// Field index of the text; empty fields are dropped.
QString GetSeparatedField(const QString& text, const QString& separator, int index);
QString AnsiReplaceAll(const QString& text, const QString& from, const QString& to);
// The dialog service's Yes/No question: 6 yes, 7 no.
int AskYesNo(const QString& question);
