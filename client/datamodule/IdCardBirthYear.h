#pragma once
// The birth year written in a mainland identity number, as the competition
// age is stored: four digits.

#include <QString>

// 18 characters: characters 7 to 10. 15 characters (first generation, a
// two-digit year): "19" and characters 7 and 8. Any other length, or a year
// that is not four digits, gives an empty text.
QString IdCardBirthYear(const QString& idCardNo);
