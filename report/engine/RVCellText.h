#pragma once
// The number rules that the row writer and the drill-down table share:
// field texts read as numbers in the C locale, decimals with printf
// rounding, percentages with one decimal and the check mark.

#include <QLocale>
#include <QString>

#include <cmath>

namespace rvcell {

inline const QString kCheck = QString(QChar(0x221A));

// 0 when the text is empty or no number.
inline double number(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

inline QString decimalsText(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

// A blank when either side is 0.
inline QString percentText(double x, double base)
{
    return x != 0 && base != 0 ? QString::asprintf("%.1lf", x * 100 / base) : QStringLiteral(" ");
}

}  // namespace rvcell
