/*
 * Converts text between QString and GBK or UTF-8 bytes, and trims blanks and control characters
 * from its ends.
 */
#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

AnsiText::AnsiText(const QString& text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Default);
    bytes = encoder(text);
    // A QByteArray always ends in a terminating zero, an empty one too.
}

QString TrimControls(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    // A text of nothing but blanks leaves start equal to end, which gives an empty result.
    return text.mid(start, end - start);
}

QString FromAnsi(const char* text)
{
    if (!text)
        return QString();
    QStringDecoder decoder("GBK");
    return decoder(QByteArrayView(text));
}

QString Utf8Text(std::string_view utf8)
{
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The size check keeps the comparison inside the view for texts under three bytes.
    if (utf8.size() >= 3 && std::memcmp(utf8.data(), "\xEF\xBB\xBF", 3) == 0)
        text.prepend(QChar(0xFEFF));
    return text;
}
