#pragma once
// What the person pages' photo columns share: the photo kinds of a person
// type, the upload and delete rule, the viewer's size, and the two picture
// controls (the column's photo and the viewer's turnable picture), both
// drawn with the picture's aspect ratio kept.

#include "Json.h"

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;

// The kinds of one person type, index-aligned with the kind box's items.
class TPhotoKinds {
public:
    TPhotoKinds(const QStringList& ids, const QStringList& widths, const QStringList& heights)
        : ids(ids), widths(widths), heights(heights)
    {
    }
    bool Has(int index) const { return index >= 0 && index < ids.size(); }
    QString Id(int index) const { return Has(index) ? ids.at(index) : QString(); }
    // Crop box of a kind; 0 for an empty or unreadable entry.
    int CropWidth(int index) const;
    int CropHeight(int index) const;

    // Upload and delete rule: kind 90 with the add-on flag, kind 21 always,
    // any other kind with the take flag.
    static bool Allowed(const QString& kindId, bool enableTake, bool enableTakeAddon);

    // The kind box and its three lists emptied, then one kind per row of a
    // `phototitles` array or of a photo-title list (phototitle, photoid,
    // width, height); no kind is chosen afterwards.
    static void Fill(QComboBox* box, QStringList& ids, QStringList& widths, QStringList& heights,
                     const JsonValue* rows);
    static void Empty(QComboBox* box, QStringList& ids, QStringList& widths, QStringList& heights);

private:
    const QStringList& ids;
    const QStringList& widths;
    const QStringList& heights;
};

// The viewer's size for a picture: small pictures get a 700 × 600 view,
// wide ones a half, third or quarter of their size.
QSize BigImageViewSize(const QSize& picture);

// A label that draws its pixmap fitted into itself, centred, aspect kept.
class TPictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The viewer's picture: turned in steps of 90 degrees from where it stands,
// drawn fitted with its aspect ratio kept.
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
