#include "BigImagePanel.h"

#include "FormHelpers.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QRectF FittedPictureRect(const QSizeF& picture, const QRectF& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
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
    const QRectF target = FittedPictureRect(turned, rect());
    QTransform turning;
    turning.translate(target.center().x(), target.center().y());
    turning.rotate(angle);
    painter.setTransform(turning);
    const QSizeF drawn = across ? QSizeF(target.height(), target.width()) : target.size();
    painter.drawPixmap(QRectF(QPointF(-drawn.width() / 2, -drawn.height() / 2), drawn), picture, picture.rect());
}

void TTurnableImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
    QWidget::mousePressEvent(event);
}

TBigImagePanel::TBigImagePanel(QWidget* parent, Options options) : QWidget(parent), options(options)
{
    named(this, "plBigImage");
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#plBigImage { background: #f4f4f4; border: 1px solid #909090; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    plButtons = named(new QWidget(this), "plButtons");
    column->addWidget(plButtons);
    auto* buttons = new QHBoxLayout(plButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* name, const QString& text, void (TBigImagePanel::*handler)()) {
        auto* b = named(new QPushButton(text, plButtons), name);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    btnTurnLeft = button("btnTurnLeft", QStringLiteral("向左旋转"), &TBigImagePanel::btnTurnLeftClick);
    btnTurnRight = button("btnTurnRight", QStringLiteral("向右旋转"), &TBigImagePanel::btnTurnRightClick);
    if (options.zoom) {
        btnZoomUp = button("btnZoomUp", QStringLiteral("放大显示"), &TBigImagePanel::btnZoomUpClick);
        btnZoomDown = button("btnZoomDown", QStringLiteral("缩小显示"), &TBigImagePanel::btnZoomDownClick);
    }
    buttons->addStretch(1);
    btnCloseBigImage = button("btnCloseBigImage", QStringLiteral("×"), &TBigImagePanel::btnCloseBigImageClick);
    btnCloseBigImage->setToolTip(QStringLiteral("关闭"));

    ScrollBox1 = named(new QScrollArea(this), "ScrollBox1");
    ScrollBox1->setAlignment(Qt::AlignCenter);
    // Without zoom the picture fills the panel.
    ScrollBox1->setWidgetResizable(!options.zoom);
    column->addWidget(ScrollBox1, 1);
    plImageView = named(new QWidget, "plImageView");
    auto* view = new QVBoxLayout(plImageView);
    view->setContentsMargins(0, 0, 0, 0);
    ImageBig = named(new TTurnableImage(plImageView), "ImageBig");
    view->addWidget(ImageBig);
    ScrollBox1->setWidget(plImageView);
    hide();
}

void TBigImagePanel::OpenAt(const QPoint& at, const QPixmap& picture)
{
    if (!IsOpen())
        move(at);
    Open(picture);
}

void TBigImagePanel::Open(const QPixmap& picture)
{
    raise();
    show();
    ImageBig->SetPicture(picture);
}

void TBigImagePanel::HideEmptied()
{
    if (!IsOpen())
        return;
    hide();
    ImageBig->Clear();
}

void TBigImagePanel::SetViewSize(const QSize& size)
{
    plImageView->setFixedSize(size);
}

void TBigImagePanel::turn(int degrees)
{
    if (options.turning == Turning::ByStep)
        ImageBig->Turn(degrees);
    else
        ImageBig->SetAngle(degrees);
}

void TBigImagePanel::btnTurnLeftClick()
{
    turn(-90);
}

void TBigImagePanel::btnTurnRightClick()
{
    turn(90);
}

void TBigImagePanel::scaleView(double factor)
{
    SetViewSize(QSize(qRound(plImageView->width() * factor), qRound(plImageView->height() * factor)));
}

void TBigImagePanel::btnZoomUpClick()
{
    scaleView(1.05);
}

void TBigImagePanel::btnZoomDownClick()
{
    scaleView(0.95);
}

void TBigImagePanel::btnCloseBigImageClick()
{
    if (!IsOpen())
        return;
    hide();
    ImageBig->Clear();
    ImageBig->SetAngle(0);
}
