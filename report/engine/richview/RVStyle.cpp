/*
 * Builds the built-in lists of text and paragraph styles and turns a style number, which is an
 * index into one of those lists, into a Qt font, character format or block format. The lookups
 * that take a number go through one bounds check per list, so an out-of-range number gets the look
 * of entry 0. Font names pass through a single mapping that puts an installed face with Chinese
 * glyphs behind the named one, and that mapping first registers the process-wide substitutions.
 * The reverse lookups compare properties and return a number.
 */
#include "RVStyle.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>

namespace {

// The names are held as UTF-8 bytes and decoded with QString::fromUtf8 wherever they are used, so
// these literals must stay UTF-8.
const char* const kSong = "宋体";
const char* const kSongN = "新宋体";
const char* const kHei = "黑体";

struct TStyleRow {
    const char* name;
    const char* font;
    int size;
    const char* attributes;  // B bold, U underline, S struck out, r red, n navy, H hyperlink
};

// A row's position is its style number, and documents store that number. Add new rows at the end:
// inserting or reordering would give existing numbers another look. Row 0 is also the fallback for
// unknown numbers.
const TStyleRow kTextStyles[] = {
    {"Normal text", kSong, 11, ""},
    {"TableTitleStyle", kSong, 12, ""},
    {"TitleFont Style", kHei, 16, ""},
    {"TableTextStyle10", kSong, 10, ""},
    {"TableTextStyleSmall9", kSong, 9, ""},
    {"FontHei24", kHei, 24, ""},
    {"Font Hei14", kHei, 14, ""},
    {"Font Hei14U", kHei, 14, "U"},
    {"Font Hei12", kHei, 12, ""},
    {"Font Hei12U", kHei, 12, "U"},
    {"Font Hei26", kHei, 26, ""},
    {"Font SongN11", kSongN, 11, ""},
    {"Font SongN10", kSongN, 10, ""},
    {"Font SongN9", kSongN, 9, ""},
    {"Font Song11B", kSongN, 11, "B"},
    {"Font SongN11Red", kSongN, 11, "r"},
    {"Font SongN11Navy", kSongN, 11, "n"},
    {"Font SongN10R", kSongN, 10, "r"},
    {"Font SongN8", kSong, 8, ""},
    {"Arial_10", "Arial", 10, ""},
    {"Arial_11", "Arial", 11, ""},
    {"Arial_12", "Arial", 12, ""},
    {"ArialBlack_12", "Arial Black", 12, ""},
    {"ArialBlack_14", "Arial Black", 14, ""},
    {"Arial_11B", "Arial", 11, "B"},
    {"Arial_12B", "Arial", 12, "B"},
    {"Arial_10_S", "Arial", 10, "S"},
    {"Arial_11_S", "Arial", 11, "S"},
    {"Arial_12_S", "Arial", 12, "S"},
    {"Font SongN10B", kSongN, 10, "B"},
    {"Font Song10B", kSong, 10, "B"},
    {"Font Song09B", kSong, 9, "B"},
    {"Font Song10H", kSong, 10, "UnH"},
    {"Font Song09H", kSong, 9, "UnH"},
    {"Font Song08H", kSong, 8, "UnH"},
    {"Arial_09", "Arial", 9, ""},
    {"Arial_08", "Arial", 8, ""},
};

// Numbered by position like the text styles. An unknown paragraph number such as -1 therefore gets
// row 0, left aligned at 150 per cent, and not the 100 per cent default of TParaInfo.
const struct {
    const char* name;
    Qt::Alignment alignment;
    int spacing;
} kParaStyles[] = {
    {"Left", Qt::AlignLeft, 150},          {"CenterStyle", Qt::AlignHCenter, 150},
    {"RightStyle", Qt::AlignRight, 150},   {"Left_100", Qt::AlignLeft, 100},
    {"Center_100", Qt::AlignHCenter, 100}, {"Right_100", Qt::AlignRight, 100},
};

}  // namespace

TRVStyle::TRVStyle()
{
    for (const TStyleRow& row : kTextStyles) {
        TFontInfo style;
        style.StyleName = QString::fromUtf8(row.name);
        style.FontName = QString::fromUtf8(row.font);
        style.Size = row.size;
        // The letters are case-sensitive and combine freely: "UnH" gives an underlined navy jump
        // style. No letter stands for italic, and without r or n the colour stays the default
        // black.
        const QByteArray a(row.attributes);
        style.Bold = a.contains('B');
        style.Underline = a.contains('U');
        style.StrikeOut = a.contains('S');
        if (a.contains('r'))
            style.Color = Qt::red;
        if (a.contains('n'))
            style.Color = QColor(0, 0, 128);
        style.Jump = a.contains('H');
        TextStyles.push_back(style);
    }
    for (const auto& row : kParaStyles) {
        TParaInfo para;
        para.StyleName = QString::fromUtf8(row.name);
        para.Alignment = row.alignment;
        para.LineSpacing = row.spacing;
        ParaStyles.push_back(para);
    }
    // Read once at construction, so a later palette change does not reach it by itself.
    HoverColor = QGuiApplication::palette().color(QPalette::Highlight);
}

const TFontInfo& TRVStyle::TextStyle(int styleNo) const
{
    // The fallback needs at least one entry, which the constructor provides. The returned
    // reference points into the vector, so adding styles may invalidate it.
    if (styleNo < 0 || styleNo >= static_cast<int>(TextStyles.size()))
        styleNo = 0;
    return TextStyles[static_cast<std::size_t>(styleNo)];
}

const TParaInfo& TRVStyle::ParaStyle(int paraNo) const
{
    if (paraNo < 0 || paraNo >= static_cast<int>(ParaStyles.size()))
        paraNo = 0;
    return ParaStyles[static_cast<std::size_t>(paraNo)];
}

// Carries no colour or jump flag, since a QFont has neither; CharFormat adds the colour.
QFont TRVStyle::FontOf(int styleNo) const
{
    const TFontInfo& s = TextStyle(styleNo);
    QFont font(s.FontName);
    // Replaces the single name given to the constructor with the named family followed by its
    // fallbacks.
    font.setFamilies(DocumentFamilies(s.FontName));
    font.setPointSize(s.Size);
    font.setBold(s.Bold || s.FontName == QLatin1String("Arial Black"));
    font.setItalic(s.Italic);
    font.setUnderline(s.Underline);
    font.setStrikeOut(s.StrikeOut);
    return font;
}

QTextCharFormat TRVStyle::CharFormat(int styleNo) const
{
    const TFontInfo& s = TextStyle(styleNo);
    QTextCharFormat format;
    format.setFontFamilies(DocumentFamilies(s.FontName));
    format.setFontPointSize(s.Size);
    // Arial Black is made bold even without the B attribute, because the Liberation Sans that may
    // stand in for it has no black weight. FontOf applies the same rule; keep the two in step so
    // that measured and drawn text agree.
    format.setFontWeight(s.Bold || s.FontName == QLatin1String("Arial Black") ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.Italic);
    format.setFontUnderline(s.Underline);
    format.setFontStrikeOut(s.StrikeOut);
    format.setForeground(s.Color);
    // Stores the number as passed, not as resolved: with the built-in list, 99 is drawn as style 0
    // but reads back as 99.
    format.setProperty(RVProperty::TextStyleNo, styleNo);
    return format;
}

QTextBlockFormat TRVStyle::BlockFormat(int paraNo) const
{
    const TParaInfo& p = ParaStyle(paraNo);
    QTextBlockFormat format;
    format.setAlignment(p.Alignment);
    // Proportional height is a percentage of the normal line, so 150 gives one and a half lines.
    format.setLineHeight(p.LineSpacing, QTextBlockFormat::ProportionalHeight);
    format.setLeftMargin(p.LeftIndent);
    format.setProperty(RVProperty::ParaStyleNo, paraNo);
    return format;
}

namespace {

// Equal in every property; the name and the standard flag do not count.
template <typename T>
int findSuch(const std::vector<T>& styles, const T& style)
{
    // Works on a copy whose name and standard flag are overwritten with the sought ones, so the
    // defaulted comparison sees only the remaining properties. The first match wins: in the
    // built-in list, plain black 宋体 at 11 points yields 0 under any name.
    for (std::size_t i = 0; i < styles.size(); ++i) {
        T a = styles[i];
        a.StyleName = style.StyleName;
        a.Standard = style.Standard;
        if (a == style)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int TRVStyle::FindSuchStyle(const TFontInfo& style) const
{
    return findSuch(TextStyles, style);
}

int TRVStyle::FindSuchParaStyle(const TParaInfo& style) const
{
    return findSuch(ParaStyles, style);
}

namespace {

const char* const kUMing = "AR PL UMing CN";
const char* const kZenHei = "WenQuanYi Zen Hei";

}  // namespace

void TRVStyle::InstallFontSubstitutions()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Not Noto CJK: Qt's PDF text layer maps some of its glyphs to the Kangxi radicals.
    QFont::insertSubstitution(QString::fromUtf8(kSong), QString::fromUtf8(kUMing));
    QFont::insertSubstitution(QString::fromUtf8(kSongN), QString::fromUtf8(kUMing));
    QFont::insertSubstitution(QString::fromUtf8(kHei), QString::fromUtf8(kZenHei));
    // Chinese glyphs in an Arial run come from the document's Song face,
    // not from whatever the system falls back to.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QString::fromUtf8(kUMing)});
    // Liberation has no black weight; the style's bold face stands in.
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Liberation Sans"), QString::fromUtf8(kUMing)});
}

// The tests run from exact names to general ones, and the first match decides. An empty name means
// the default Song face.
QStringList TRVStyle::DocumentFamilies(const QString& family)
{
    InstallFontSubstitutions();
    // The installed face follows the name itself: a family list is tried
    // before any substitution, and another unit of the program may map the
    // same names to other faces first (substitutions are process-wide).
    const QString song = QString::fromUtf8(kSong);
    const QString uming = QString::fromUtf8(kUMing);
    const QString liberation = QStringLiteral("Liberation Sans");
    if (family.isEmpty())
        return {song, uming};
    if (family == song || family == QString::fromUtf8(kSongN))
        return {family, uming};
    // The Song face comes last, for glyphs the Hei face lacks.
    if (family == QString::fromUtf8(kHei))
        return {family, QString::fromUtf8(kZenHei), uming};
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0)
        return {family, liberation, uming};
    // These faces must be recognised before the writing-system test below, which would otherwise
    // replace them with 宋体 for having Chinese glyphs.
    static const QStringList documentFaces = {uming, QString::fromUtf8(kZenHei),
                                              QStringLiteral("WenQuanYi Zen Hei Mono")};
    if (documentFaces.contains(family, Qt::CaseInsensitive))
        return {family};
    // A family that is not installed reports no writing systems, so it keeps its name and gets the
    // Song face behind it.
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (systems.contains(QFontDatabase::SimplifiedChinese) || systems.contains(QFontDatabase::TraditionalChinese))
        return {song, uming};
    return {family, uming};
}

QFont TRVStyle::DocumentDefaultFont(const QFont& base)
{
    // Copying the base keeps its size, weight and other settings; only the families change.
    QFont font = base;
    font.setFamilies(DocumentFamilies(QString()));
    return font;
}
