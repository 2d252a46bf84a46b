#pragma once
// The enlarged view of a person page's picture: the panel `plBigImage` with
// its turn and close buttons over a scroll box, the zoom buttons where a page
// asks for them, and the turnable picture `ImageBig`.

#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <functional>

class QPushButton;
class QScrollArea;

// The picture's rectangle fitted into the area, centred, aspect kept.
QRectF FittedPictureRect(const QSizeF& picture, const QRectF& area);

// The viewer's size for a picture: small pictures get a 700 × 600 view,
// wide ones a half, third or quarter of their size.
QSize BigImageViewSize(const QSize& picture);

// The viewer's picture, turned by its angle, drawn fitted with its aspect
// ratio kept.
class TTurnableImage : public QWidget {
public:
    using QWidget::QWidget;
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture; }
    void Clear();
    // Adds the step to the angle (kept within 0..359).
    void Turn(int degrees);
    void SetAngle(int degrees);
    int Angle() const { return angle; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

public:
    std::function<void()> OnClick;

private:
    QPixmap picture;
    int angle = 0;
};

class TBigImagePanel : public QWidget {
public:
    enum class Turning {
        ToAngle,  // a turn button sets the angle to ±90
        ByStep,   // a turn button turns on from where the picture stands
    };
    struct Options {
        Turning turning = Turning::ToAngle;
        bool zoom = false;  // the zoom buttons, with a view of its own size
    };

    TBigImagePanel(QWidget* parent, Options options);

    // Placed at the point only when it was closed, then raised and shown with
    // the picture.
    void OpenAt(const QPoint& at, const QPixmap& picture);
    // Shown where the caller placed it, with the picture.
    void Open(const QPixmap& picture);
    bool IsOpen() const { return !isHidden(); }
    // Hidden with its picture emptied; the angle stays for the next view.
    void HideEmptied();
    // The view's size, for a panel with zoom.
    void SetViewSize(const QSize& size);

    void btnTurnLeftClick();
    void btnTurnRightClick();
    void btnZoomUpClick();
    void btnZoomDownClick();
    // Hidden, emptied and the angle back to 0.
    void btnCloseBigImageClick();

    QWidget* plButtons = nullptr;
    QPushButton *btnTurnLeft = nullptr, *btnTurnRight = nullptr, *btnZoomUp = nullptr, *btnZoomDown = nullptr,
                *btnCloseBigImage = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* plImageView = nullptr;
    TTurnableImage* ImageBig = nullptr;

private:
    void turn(int degrees);
    void scaleView(double factor);

    Options options;
};
