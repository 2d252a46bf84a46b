#pragma once
// The print preview window: page navigation, zoom, the page counter and the
// print button, over the platform's print preview.

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

// The preview buttons' face, highlight and hot-tracking colours.
inline const QColor PreviewButtonFace{0xf4, 0xf4, 0xf0};
inline const QColor PreviewButtonHighlight{0x6a, 0x8d, 0xf4};
inline const QColor PreviewButtonHotTrack{0xff, 0xc7, 0x3c};

class TPreview_Form : public QDialog {
    Q_OBJECT
public:
    // Pages are painted onto the printer the preview hands over.
    using TPaintPages = std::function<void(QPrinter*)>;
    explicit TPreview_Form(QPrinter* printer, QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QComboBox* cmb = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    QPushButton* RzBitBtn4 = nullptr;
    QPushButton* btnPrn = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* RzBitBtn5 = nullptr;
    QPrintPreviewWidget* rvpp = nullptr;

    QString PreviewTitle;
    int IsLandscape = 0;
    TPaintPages PaintPages;
    // Prints the shown pages; set by the frame.
    std::function<void(const QString& jobTitle)> PrintPages;

    // The window's width for a document on a screen of the given width.
    static int PreviewWidth(int isLandscape, int screenWidth);
    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ApplyPreviewZoom();
    void rvppZoomChanged();
    void OnClickQuit();
    void btnPrnClick();
    void ShowPrintButton(bool on);
    // The page counter after a page change.
    void ShowPageCounter();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
