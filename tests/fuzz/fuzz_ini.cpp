// Any INI text: reading it must not crash; what it writes back reads as the
// same file, every key it lists is found, and a value written into it reads
// back the same after a write-back.
#include "IniFile.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Made once: a file object reads its (here unnamed) file when it is made.
    static TIniFile ini(QString{}), again(QString{}), reread(QString{});
    ini.SetText(text);
    const QString written = ini.Text();

    again.SetText(written);
    // A second byte-order mark is a line's text and then reads as the mark.
    const bool secondMark = written.startsWith(QChar(0xFEFF));
    if (again.Text() != (secondMark ? written.mid(1) : written))
        std::abort();

    for (const QString& section : {QStringLiteral("fuzz"), QStringLiteral("")}) {
        for (const QString& key : ini.ReadSection(section)) {
            if (!ini.ValueExists(section, key) ||
                (!secondMark && again.ReadString(section, key) != ini.ReadString(section, key)))
                std::abort();
            ini.ReadInteger(section, key);
        }
    }

    // The value is one line without edge blanks, as the program writes them.
    QString value = text.right(16);
    value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    value = value.trimmed();
    ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Key"), value);
    if (ini.ReadString(QStringLiteral("fuzz"), QStringLiteral("key")) != value)
        std::abort();
    reread.SetText(ini.Text());
    if (reread.ReadString(QStringLiteral("FUZZ"), QStringLiteral("KEY")) != value)
        std::abort();
    return 0;
}
