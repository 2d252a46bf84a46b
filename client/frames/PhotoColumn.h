#pragma once
// What the person pages' photo columns share: the photo kinds of a person
// type, the upload and delete rule, the column's photo control, and the
// column's steps (a kind chosen loads its picture, the take sets the photo
// frame up, the frame's callback by photo type, the state text, the picture
// menu with its enlarged view and delete), plus the record area's height rule.

#include "BigImagePanel.h"
#include "Json.h"

#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class TfrrmImage;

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

// A label that draws its pixmap fitted into itself, centred, aspect kept.
class TPictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The record panel's height in a record area: the area less its function
// bar and 8, but never below the least height.
int RecordAreaHeight(int areaHeight, int barHeight, int least);

class TPhotoColumn : public QObject {
public:
    struct Controls {
        QComboBox* kinds = nullptr;
        QLabel* image = nullptr;
        QLabel* status = nullptr;
        QPushButton* take = nullptr;
        TfrrmImage* frame = nullptr;
        QWidget* framePanel = nullptr;  // the frame's host panel, centred in the page
        QWidget* page = nullptr;
        TBigImagePanel* big = nullptr;
        QMenu* menu = nullptr;
        QAction* deleteItem = nullptr;
    };
    // What one page's column asks of its server and its shown record.
    struct Rules {
        QString method;  // the state and delete requests' server method
        QString idKey;   // the shown record's id key in them
        std::function<QString()> shownId;
        // Loads the stored picture of a photo type into the image: 0 when
        // the server answered.
        std::function<int(const QString& id, int photoType, QLabel* image)> load;
        std::function<int()> uploadStaffType;
        std::function<bool()> entryFlag;      // none: never
        std::function<QString()> deletePass;  // none: the session's pass
        bool deleteNamesPhotoId = false;      // photoid "0" in the delete
        // The kinds a record may take and delete; none: every kind.
        std::function<bool(const QString& kind)> kindAllowed;
        // Before a kind is loaded; false stops (the page said why).
        std::function<bool()> mayLoad;
        // The menu: offered at all (none: a picture shown), a kind counts as
        // chosen (none: a kind of the box), delete offered besides the take
        // button shown, and what the page sets before it pops up.
        std::function<bool()> menuOffered, kindChosen, deleteOffered;
        std::function<void()> beforeMenu;
        // Places the enlarged view for a picture (none: at 80, 20).
        std::function<void(const QPixmap& picture)> placeView;
        std::function<void()> beforeFrameShown, afterDelete;
        std::function<void()> clicked;  // a left click on the picture
    };

    TPhotoColumn(QObject* owner, const Controls& controls, const QStringList& ids, const QStringList& widths,
                 const QStringList& heights, Rules rules);

    bool HoldsPicture() const;
    static bool Holds(const QLabel* image);
    // A picture already shown must be deleted before another is taken: says
    // so and answers true.
    static bool RefuseSecondPicture(const QLabel* image);

    // One picture to take: where the frame puts it and how it is stored.
    struct Shot {
        QLabel* image = nullptr;
        int cropWidth = 0, cropHeight = 0;
        int photoType = 0;
        int photoId = 0;
        bool entryFlag = false;
    };
    // The chosen kind's picture loaded; the load's code, none when nothing
    // was asked for.
    std::optional<int> ChooseKind();
    void Take();
    // The frame set up for the shot and shown centred in the page; also for
    // pictures of the record's entries beside the column's own.
    void TakeShot(const Shot& shot);
    // The frame's after-save callback, dispatched by photo type.
    void OnSaved(std::initializer_list<int> photoTypes, std::function<void(const QString& id)> step);
    void OnOtherSaved(std::function<void(const QString& id)> step);
    void PhotoSaved(const QString& id, int photoType);
    void ShowStatus(const QString& id);
    void OpenMenu();
    void View();
    // The enlarged view of any of the record's pictures.
    void ViewOf(const QLabel* image);
    void Delete();
    // The question, then the delete of a stored picture (photoid only when
    // given); the image is emptied once the server agreed. True when deleted.
    bool DeleteStored(QLabel* image, const QString& photoType, const std::optional<QString>& photoId);

    // The pointer's last position over the picture, where the menu opens.
    QPoint Pointer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPhotoKinds kinds() const { return TPhotoKinds(ids, widths, heights); }

    Controls c;
    const QStringList& ids;
    const QStringList& widths;
    const QStringList& heights;
    Rules rules;
    std::map<int, std::function<void(const QString&)>> savedSteps;
    std::function<void(const QString&)> otherSaved;
};
