#include "IdCardBirthYear.h"

QString IdCardBirthYear(const QString& idCardNo)
{
    const QString number = idCardNo.trimmed();
    QString year;
    if (number.size() == 18)
        year = number.mid(6, 4);
    else if (number.size() == 15)
        year = QStringLiteral("19") + number.mid(6, 2);
    for (const QChar c : year)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return year;
}
