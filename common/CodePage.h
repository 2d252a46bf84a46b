#pragma once
// Texts as the libraries that take code page 936 read them: zero-terminated
// GBK bytes, never a null pointer. Characters GBK lacks become its
// replacement character.

#include <QByteArray>
#include <QString>

class AnsiText {
public:
    explicit AnsiText(const QString& text);
    const char* c_str() const { return bytes.constData(); }
    operator const char*() const { return bytes.constData(); }

private:
    QByteArray bytes;
};

// A library's zero-terminated GBK text (null reads as empty).
QString FromAnsi(const char* text);
