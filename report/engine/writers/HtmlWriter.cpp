/*
 * Exports a text document as one HTML page that carries its own pictures. The title is set on a
 * clone, so the caller's document is only read; Qt's markup is then patched, picture by picture,
 * with inline PNG data, and the result goes to TTargetFile as UTF-8.
 */
#include "HtmlWriter.h"

#include "TargetFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace {

// A set, so a picture used in several places is encoded once.
QSet<QString> pictureNames(const QTextDocument& document)
{
    QSet<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names.insert(it.fragment().charFormat().toImageFormat().name());
    return names;
}

}  // namespace

QString DocumentHtml(const QTextDocument& document, const QString& title)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    // Qt writes the title into <title> as it is.
    copy->setMetaInformation(QTextDocument::DocumentTitle, title.toHtmlEscaped());
    QString html = copy->toHtml();
    for (const QString& name : pictureNames(document)) {
        const QImage picture = document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A picture that cannot be loaded or encoded keeps its original src.
        if (picture.isNull() || !picture.save(&buffer, "PNG"))
            continue;
        // The name is escaped because the exported attribute is: a&b.png stands there as
        // a&amp;b.png. One call replaces every occurrence.
        html.replace(QStringLiteral("src=\"%1\"").arg(name.toHtmlEscaped()),
                     QStringLiteral("src=\"data:image/png;base64,%1\"").arg(QString::fromLatin1(png.toBase64())));
    }
    return html;
}

bool WriteHtml(const QString& target, const QTextDocument& document, const QString& title, QString& error)
{
    return TTargetFile::WriteWhole(target, DocumentHtml(document, title).toUtf8(), error);
}
