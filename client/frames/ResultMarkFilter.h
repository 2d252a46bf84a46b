#pragma once
// The character rule of a mark typed in a timing, distance or weight format,
// with which the entry page filters its result fields.

#include <QString>

struct TResultMarkFilter {
    QString kept;     // the text to take, "*", "/" and ";" turned into ":"
    QString refused;  // every character of no such format, in typed order
};

// Digits, ":" and "." stay; "*", "/" and ";" stand for ":" (what a number
// pad offers); anything else is refused.
TResultMarkFilter FilterResultMark(const QString& typed);

// The one message that names the refused characters.
QString ResultMarkRefusalText(const QString& refused);
