#pragma once
// Text conversions. Texts as the libraries that take code page 936 read
// them: zero-terminated GBK bytes, never a null pointer. Characters GBK lacks
// become its replacement character.

#include <QByteArray>
#include <QString>

#include <string_view>

class AnsiText {
public:
    explicit AnsiText(const QString& text);
    const char* c_str() const { return bytes.constData(); }
    operator const char*() const { return bytes.constData(); }

private:
    QByteArray bytes;
};

// The text without the blanks and control characters (up to U+0020) at its ends.
QString TrimControls(const QString& text);

// A library's zero-terminated GBK text (null reads as empty).
QString FromAnsi(const char* text);

// UTF-8 bytes as a text, a leading U+FEFF kept (QString::fromUtf8 drops it),
// so that a value read from a reply is the value that was sent. Bytes that are
// not UTF-8 become replacement characters.
QString Utf8Text(std::string_view utf8);
inline QString Utf8Text(const QByteArray& utf8)
{
    return Utf8Text(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
