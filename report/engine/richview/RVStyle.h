#pragma once
// The numbered text and paragraph styles every report routine passes, and
// the formats a document of ours gets from them. A run and a paragraph keep
// their style numbers as format properties, so a document can be read back
// by number.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <vector>

struct TFontInfo {
    QString StyleName;
    QString FontName;
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;
    bool Jump = false;  // a hyperlink style: hand cursor, highlight under the mouse
    bool Standard = true;
    bool operator==(const TFontInfo&) const = default;
};

struct TParaInfo {
    QString StyleName;
    Qt::Alignment Alignment = Qt::AlignLeft;
    int LineSpacing = 100;  // per cent
    int LeftIndent = 0;
    bool Standard = true;
    bool operator==(const TParaInfo&) const = default;
};

// Format properties that carry the style numbers.
namespace RVProperty {
constexpr int TextStyleNo = QTextFormat::UserProperty + 1;
constexpr int ParaStyleNo = QTextFormat::UserProperty + 2;
constexpr int ItemName = QTextFormat::UserProperty + 3;
constexpr int JumpTag = QTextFormat::UserProperty + 4;
}  // namespace RVProperty

class TRVStyle {
public:
    TRVStyle();

    std::vector<TFontInfo> TextStyles;
    std::vector<TParaInfo> ParaStyles;
    QColor HoverColor;  // jump text under the mouse

    // Unknown numbers fall back to style 0.
    QTextCharFormat CharFormat(int styleNo) const;
    QTextBlockFormat BlockFormat(int paraNo) const;
    QFont FontOf(int styleNo) const;
    const TFontInfo& TextStyle(int styleNo) const;
    const TParaInfo& ParaStyle(int paraNo) const;
    // -1 when none equals it in every property.
    int FindSuchStyle(const TFontInfo& style) const;
    int FindSuchParaStyle(const TParaInfo& style) const;

    // The document fonts of the system mapped to installed ones; done once.
    static void InstallFontSubstitutions();
    // The families a run naming this family is drawn in, the named one
    // first and the installed document face after it: a face with Chinese
    // glyphs that is no document font gives way to 宋体, any other face has
    // the Song face behind it for the Chinese glyphs it lacks, so a PDF
    // never embeds a face whose text layer reads wrong.
    static QStringList DocumentFamilies(const QString& family);
    // The font of text that names no family: 宋体 at the given font's size.
    static QFont DocumentDefaultFont(const QFont& base);
};
