// Any file opened as the report's own document format: reading it must not
// crash, hang or take memory out of proportion to the file; a file that fails
// leaves the document and the style sheet as they were, and one that reads
// writes back to text that reads to the same document again.
#include "RvfFormat.h"
#include "richview/RVStyle.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rvf";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)offscreen;
    static QGuiApplication app(argc, argv);

    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TRVStyle styles;
    const std::size_t textStyles = styles.TextStyles.size(), paraStyles = styles.ParaStyles.size();
    TDocModel document;
    QString error;
    if (!ParseRvf(text, styles, document, error)) {
        if (error.isEmpty() || !document.Order.empty() || styles.TextStyles.size() != textStyles
            || styles.ParaStyles.size() != paraStyles)
            std::abort();
        return 0;
    }
    const QByteArray written = RvfText(document, styles);
    TRVStyle again;
    TDocModel reread;
    if (!ParseRvf(written, again, reread, error) || reread.Order.size() != document.Order.size()
        || reread.Tables.size() != document.Tables.size() || reread.Paragraphs.size() != document.Paragraphs.size())
        std::abort();
    return 0;
}
