/*
 * Reads the XML once from front to back, using element depth to pick out the root's attributes,
 * the first Competition directly below it and the first PDFData directly inside that. The same
 * names at other depths are ignored. Fields are filled as they are met, so after a parse error
 * they may hold partial data and wellFormed must be checked.
 */
#include "ResultOdfDocument.h"

#include <QIODevice>
#include <QXmlStreamReader>

TOdfDocument ReadOdfDocument(QIODevice& device)
{
    TOdfDocument doc;
    QXmlStreamReader xml(&device);
    int depth = 0;
    bool inCompetition = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString name = xml.name().toString();
            if (depth == 1) {
                doc.root = name;
                const QXmlStreamAttributes a = xml.attributes();
                doc.code = a.value(QLatin1String("DocumentCode")).toString();
                doc.version = a.value(QLatin1String("Version")).toString();
                doc.subtype = a.value(QLatin1String("DocumentSubtype")).toString();
            } else if (depth == 2 && name == QLatin1String("Competition") && !doc.hasCompetition) {
                doc.hasCompetition = inCompetition = true;
            } else if (depth == 3 && inCompetition && name == QLatin1String("PDFData") && !doc.hasPdf) {
                doc.hasPdf = true;
                doc.pdf = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText also consumes the closing tag, so the loop never sees it.
                // Without this step the depth would stay one too high.
                --depth;
            }
        } else if (xml.isEndElement()) {
            if (depth == 2)
                inCompetition = false;
            --depth;
        }
    }
    doc.wellFormed = !xml.hasError() && !doc.root.isEmpty();
    return doc;
}
