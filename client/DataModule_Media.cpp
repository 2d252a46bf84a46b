// Pictures of the data module: Base64 pictures shown in labels.
#include "DataModule.h"

#include <QByteArray>
#include <QLabel>
#include <QPixmap>

void TDM::ShowBase64Image(const QString& text, QLabel* image)
{
    if (!image || text.isEmpty())
        return;
    // MIME Base64 may carry line breaks; the decoder skips them.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QPixmap picture;
    if (picture.loadFromData(bytes))
        image->setPixmap(picture);
}
