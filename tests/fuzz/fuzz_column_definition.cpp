// Any column-spec or jump-spec list: reading its entries must not crash; each
// parser sets only the flags of its own letters, values stay in their
// ranges, and an ASCII entry reads the same in upper and lower case. The
// first byte chooses the parser.
#include "ReportColumnDefinition.h"
#include "Tabulon_Text.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace {

auto fieldsOf(const TSpecEntry& e)
{
    return std::tuple(e.Valid, e.Width, e.Align, e.HasAlignLetter, e.Decimals, e.CellFormat, e.Merge, e.Subtotal,
                      e.Break, e.Total, e.Percent, e.CheckMark, e.Link, e.CondMember, e.NoOwnCond, e.Photo,
                      e.SplitLines, e.PercentBase);
}

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7F)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto parser = static_cast<TSpecParser>(data[0] % 4);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QStringList pieces;
    SplitToStrings(text, QStringLiteral(";"), pieces);
    // A definition refuses more pieces than its 256 columns before reading any.
    if (pieces.size() > 256)
        return 0;
    for (const QString& piece : pieces) {
        const TSpecEntry e = ParseColumnSpecEntry(piece, parser);
        if (e.Align < 0 || e.Align > 2 || (!e.HasAlignLetter && e.Align != 0))
            std::abort();
        if (e.CellFormat != 1 && e.CellFormat != 3 && e.CellFormat != 5 && e.CellFormat != 6 && e.CellFormat != 15)
            std::abort();
        const bool ownDecimals = parser == TSpecParser::DataTable || parser == TSpecParser::DetailsPaper;
        if (!ownDecimals && e.Decimals != 0)
            std::abort();
        if (parser != TSpecParser::DataTable && e.SplitLines)
            std::abort();
        if (parser == TSpecParser::TitledTable && (e.Link || e.NoOwnCond || e.CondMember || e.Break || e.Subtotal))
            std::abort();
        if (parser == TSpecParser::DetailsPaper
            && (e.Merge || e.Link || e.NoOwnCond || e.CondMember || e.Break || e.Subtotal || e.Photo))
            std::abort();
        if (isAscii(piece)
            && (fieldsOf(ParseColumnSpecEntry(piece.toUpper(), parser))
                != fieldsOf(ParseColumnSpecEntry(piece.toLower(), parser))))
            std::abort();

        const TJumpSpec jump = ParseJumpSpec(piece);
        if (jump.Kind < 0 || jump.Kind > 5 || jump.PartFrom < 0 || jump.PartFrom > 9 || jump.PartTo < 0
            || jump.PartTo > 15)
            std::abort();
        bool blank = true;
        for (const QChar c : piece)
            if (c > QLatin1Char(' '))
                blank = false;
        if ((jump.Kind == 0) != blank || (jump.Kind == 3 && jump.Name != jump.Source))
            std::abort();
    }
    return 0;
}
