#include "ResultMarkFilter.h"

TResultMarkFilter FilterResultMark(const QString& typed)
{
    TResultMarkFilter out;
    for (const QChar c : typed) {
        if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char(';'))
            out.kept += QLatin1Char(':');
        else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':') || c == QLatin1Char('.'))
            out.kept += c;
        else
            out.refused += c;
    }
    return out;
}

QString ResultMarkRefusalText(const QString& refused)
{
    return QStringLiteral("无效字符") + refused;
}
