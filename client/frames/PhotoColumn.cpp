#include "PhotoColumn.h"

#include "DataModule.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

namespace {

int entryNumber(const QStringList& list, int index)
{
    if (index < 0 || index >= list.size())
        return 0;
    bool ok = false;
    const int value = list.at(index).trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// The picture's rectangle fitted into the area, centred.
QRectF fitted(const QSizeF& picture, const QRectF& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

}  // namespace

int TPhotoKinds::CropWidth(int index) const
{
    return entryNumber(widths, index);
}

int TPhotoKinds::CropHeight(int index) const
{
    return entryNumber(heights, index);
}

bool TPhotoKinds::Allowed(const QString& kindId, bool enableTake, bool enableTakeAddon)
{
    if (kindId == QLatin1String("90"))
        return enableTakeAddon;
    if (kindId == QLatin1String("21"))
        return true;
    return enableTake;
}

void TPhotoKinds::Empty(QComboBox* box, QStringList& ids, QStringList& widths, QStringList& heights)
{
    box->clear();
    ids.clear();
    widths.clear();
    heights.clear();
    box->setCurrentIndex(-1);
}

void TPhotoKinds::Fill(QComboBox* box, QStringList& ids, QStringList& widths, QStringList& heights,
                       const JsonValue* rows)
{
    Empty(box, ids, widths, heights);
    const int n = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < n; ++i) {
        box->addItem(TDM::ArrayText(rows, i, QStringLiteral("phototitle")));
        ids << TDM::ArrayText(rows, i, QStringLiteral("photoid"));
        widths << TDM::ArrayText(rows, i, QStringLiteral("width"));
        heights << TDM::ArrayText(rows, i, QStringLiteral("height"));
    }
    box->setCurrentIndex(-1);
}

QSize BigImageViewSize(const QSize& picture)
{
    const int w = picture.width(), h = picture.height();
    if (h < 600)
        return {700, 600};
    if (w > 3600)
        return {w / 4, h / 4};
    if (w > 2700)
        return {w / 3, h / 3};
    if (w > 1900)
        return {w / 2, h / 2};
    return {w, h};
}

void TPictureLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(fitted(shown.size(), contentsRect()), shown, shown.rect());
}

void TTurnableImage::SetPicture(const QPixmap& value)
{
    picture = value;
    update();
}

void TTurnableImage::Clear()
{
    picture = QPixmap();
    update();
}

void TTurnableImage::Turn(int degrees)
{
    SetAngle(angle + degrees);
}

void TTurnableImage::SetAngle(int degrees)
{
    angle = ((degrees % 360) + 360) % 360;
    update();
}

void TTurnableImage::paintEvent(QPaintEvent* /*event*/)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool across = angle == 90 || angle == 270;
    const QSizeF turned = across ? QSizeF(picture.height(), picture.width()) : QSizeF(picture.size());
    const QRectF target = fitted(turned, rect());
    painter.translate(target.center());
    painter.rotate(angle);
    const QSizeF drawn = across ? QSizeF(target.height(), target.width()) : target.size();
    painter.drawPixmap(QRectF(QPointF(-drawn.width() / 2, -drawn.height() / 2), drawn), picture, picture.rect());
}

void TTurnableImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
    QWidget::mousePressEvent(event);
}
