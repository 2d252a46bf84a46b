#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

AnsiText::AnsiText(const QString& text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Default);
    bytes = encoder(text);
    // A QByteArray always ends in a terminating zero, an empty one too.
}

QString FromAnsi(const char* text)
{
    if (!text)
        return QString();
    QStringDecoder decoder("GBK");
    return decoder(QByteArrayView(text));
}
