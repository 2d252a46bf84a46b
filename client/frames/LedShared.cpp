#include "LedShared.h"

#include "DeploySettings.h"

#include <QFont>

#include <algorithm>

int LedSetting(const QString& key, int def)
{
    return DeploySettings::IntValue(QStringLiteral("LED"), key, def);
}

void SubstituteLedFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char* family : {"黑体", "微软雅黑", "宋体"})
        QFont::insertSubstitution(QString::fromUtf8(family), QStringLiteral("Noto Sans CJK SC"));
    // The list font is fixed-width: a Chinese character takes two places, as
    // the schedule lines are laid out.
    QFont::insertSubstitution(QStringLiteral("新宋体"), QStringLiteral("Noto Sans Mono CJK SC"));
    // Roboto is installed under its own name; Chinese names in English lists
    // fall back to the CJK font.
    QFont::insertSubstitutions(QStringLiteral("Consolas"),
                               {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans CJK SC")});
}

QFont LedTextFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferAntialias));
    return font;
}

QByteArray LedGbkLeft(const QByteArray& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype at = 0;
    while (at < limit) {
        const auto b = static_cast<unsigned char>(text.at(at));
        const qsizetype step = b >= 0x81 && b <= 0xFE && at + 1 < text.size() ? 2 : 1;
        if (at + step > limit)
            break;
        at += step;
    }
    return text.left(at);
}

QList<QByteArray> ReadLedLines(const QByteArray& content)
{
    constexpr qsizetype readBytes = 199;  // one read of a 200-byte buffer
    QByteArray text = content;
    text.replace("\r\n", "\n");
    QList<QByteArray> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype lineFeed = text.indexOf('\n', at);
        const qsizetype physicalEnd = lineFeed < 0 ? text.size() : lineFeed + 1;
        const QByteArray chunk = LedGbkLeft(text.mid(at, physicalEnd - at), readBytes);
        lines << chunk;
        at += chunk.size();
    }
    return lines;
}
