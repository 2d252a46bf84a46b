// Any file dropped as an XML result document: reading it must not crash or
// hang, and what it finds is consistent: a PDF only inside a competition, a
// document with a root only when it reads as well-formed XML.
#include "ResultOdfDocument.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TOdfDocument doc = ReadOdfDocument(buffer);
    if (doc.hasPdf && !doc.hasCompetition)
        std::abort();
    if (doc.wellFormed && doc.root.isEmpty())
        std::abort();
    if (!doc.hasPdf && !doc.pdf.isEmpty())
        std::abort();
    return 0;
}
