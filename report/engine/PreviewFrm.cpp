// The print preview window.
#include "PreviewFrm.h"

#include "DialogService.h"
#include "QtChinese.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

// Builds a preview window around Qt's print preview widget and steers it by page buttons and a
// zoom box. The window paints and prints nothing itself: its owner supplies PaintPages and
// PrintPages, and sets IsLandscape, which is read when the window is shown. The page buttons move
// the widget and then refresh the counter. Zoom runs both ways: ApplyPreviewZoom takes the box's
// text to the widget, and rvppZoomChanged writes the widget's factor back.
TPreview_Form::TPreview_Form(QPrinter* printer, QWidget* parent) : QDialog(parent)
{
    // The library shows its windows in programs of its own too.
    QtChinese::Install();
    setObjectName(QStringLiteral("Preview_Form"));
    setWindowTitle(QStringLiteral("打印预览"));
    resize(814, 666);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(38);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    layout->addWidget(Panel1);
    cmb = new QComboBox(Panel1);
    cmb->setObjectName(QStringLiteral("cmb"));
    cmb->setEditable(true);
    cmb->addItems({"200%", "150%", "100%", "75%", "50%", "25%", "10%", "Page width", "Full page"});
    cmb->setMaxVisibleItems(20);
    cmb->setGeometry(11, 9, 132, 22);
    cmb->installEventFilter(this);
    QFont buttonFont(QStringLiteral("黑体"));
    buttonFont.setPixelSize(16);
    // Captures the local buttonFont by reference, so it can only be called inside this
    // constructor.
    auto button = [this, &buttonFont](const char* name, const QString& text, int x, int width,
                                      QStyle::StandardPixmap glyph) {
        auto* b = new QPushButton(style()->standardIcon(glyph), text, Panel1);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 8, width, 24);
        b->setFont(buttonFont);
        QPalette palette = b->palette();
        palette.setColor(QPalette::Button, PreviewButtonFace);
        palette.setColor(QPalette::Highlight, PreviewButtonHighlight);
        b->setPalette(palette);
        // Hot-tracking: the frame takes the tracking colour under the mouse.
        b->setAttribute(Qt::WA_Hover);
        b->setStyleSheet(QStringLiteral("QPushButton:hover { border: 1px solid %1; background-color: %2; }")
                             .arg(PreviewButtonHotTrack.name(), PreviewButtonFace.name()));
        return b;
    };
    RzBitBtn1 = button("RzBitBtn1", QStringLiteral("首页"), 152, 80, QStyle::SP_MediaSkipBackward);
    RzBitBtn2 = button("RzBitBtn2", QStringLiteral("前一页"), 232, 80, QStyle::SP_ArrowLeft);
    RzBitBtn3 = button("RzBitBtn3", QStringLiteral("后一页"), 312, 80, QStyle::SP_ArrowRight);
    RzBitBtn4 = button("RzBitBtn4", QStringLiteral("尾页"), 392, 80, QStyle::SP_MediaSkipForward);
    btnPrn = button("btnPrn", QStringLiteral("打 印"), 478, 80, QStyle::SP_FileIcon);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The Chinese counter needs the room from the print button on.
    Label1->setGeometry(562, 15, 100, 16);
    RzBitBtn5 = button("RzBitBtn5", QStringLiteral("关 闭"), 664, 90, QStyle::SP_DialogCloseButton);
    rvpp = new QPrintPreviewWidget(printer, this);
    rvpp->setObjectName(QStringLiteral("rvpp"));
    layout->addWidget(rvpp, 1);

    connect(RzBitBtn1, &QPushButton::clicked, this, &TPreview_Form::Button1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TPreview_Form::Button2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TPreview_Form::Button3Click);
    connect(RzBitBtn4, &QPushButton::clicked, this, &TPreview_Form::Button4Click);
    connect(btnPrn, &QPushButton::clicked, this, &TPreview_Form::btnPrnClick);
    connect(RzBitBtn5, &QPushButton::clicked, this, &TPreview_Form::OnClickQuit);
    connect(cmb, &QComboBox::activated, this, &TPreview_Form::ApplyPreviewZoom);
    // PaintPages is looked up at each paint request, so it may be set after construction; until
    // then the pages stay blank.
    connect(rvpp, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        if (PaintPages)
            PaintPages(p);
    });
    connect(rvpp, &QPrintPreviewWidget::previewChanged, this, &TPreview_Form::rvppZoomChanged);

    // A 1080 pixel high screen gets a window 820 high, a 768 one keeps 666. FormShow later changes
    // the width only.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->size().height() > 820)
        resize(width(), 820);
}

int TPreview_Form::PreviewWidth(int isLandscape, int screenWidth)
{
    if (isLandscape == 0)
        return 830;
    // The bound is exclusive: a landscape document gets 1200 on a 1920 wide screen, but 1000 on
    // one exactly 1200 wide.
    return screenWidth > 1200 ? 1200 : 1000;
}

void TPreview_Form::FormShow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the assumed 1024 gives a landscape window 1000 wide. The resize comes
    // before the move because the centring uses the new size.
    resize(PreviewWidth(IsLandscape, screen ? screen->size().width() : 1024), height());
    if (screen)
        move(screen->geometry().center() - rect().center());
}

void TPreview_Form::showEvent(QShowEvent* event)
{
    // Sizing waits for the show event because IsLandscape is set after construction.
    FormShow();
    QDialog::showEvent(event);
}

bool TPreview_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmb) {
        // Leaving the box applies the typed zoom; the event still goes on to the combo box, which
        // needs it too.
        if (event->type() == QEvent::FocusOut)
            ApplyPreviewZoom();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ApplyPreviewZoom();
                // The key is consumed here, since QDialog would otherwise answer Enter by clicking
                // one of its push buttons.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPreview_Form::ShowPageCounter()
{
    // In the words of the pages' own footer, as the rest of the window speaks Chinese.
    Label1->setText(QStringLiteral("第%1页/共%2页").arg(rvpp->currentPage()).arg(rvpp->pageCount()));
}

void TPreview_Form::Button1Click()
{
    rvpp->setCurrentPage(1);
    ShowPageCounter();
}

void TPreview_Form::Button2Click()
{
    // Pages count from 1, so on page 1 this stays at max(1, 0) = 1.
    rvpp->setCurrentPage(std::max(1, rvpp->currentPage() - 1));
    ShowPageCounter();
}

void TPreview_Form::Button3Click()
{
    // On page 5 of 5 this stays at min(5, 6) = 5.
    rvpp->setCurrentPage(std::min(rvpp->pageCount(), rvpp->currentPage() + 1));
    ShowPageCounter();
}

void TPreview_Form::Button4Click()
{
    rvpp->setCurrentPage(rvpp->pageCount());
    ShowPageCounter();
}

void TPreview_Form::ApplyPreviewZoom()
{
    // The two fit entries are matched by their exact text, so the words here must stay the same as
    // those added to the box.
    QString text = cmb->currentText().trimmed();
    if (text == QLatin1String("Page width")) {
        rvpp->fitToWidth();
        return;
    }
    if (text == QLatin1String("Full page")) {
        rvpp->fitInView();
        return;
    }
    // The percent sign is optional: "75%" and "75" both give 75.
    if (!text.isEmpty() && text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    int percent = text.toInt(&ok);
    // Text that is no whole number, such as "abc", "12.5" or nothing, becomes 0 and so falls into
    // the range message below.
    if (!ok)
        percent = 0;
    // Both ends are allowed: 10 and 500 pass, 9 and 501 do not.
    if (percent < 10 || percent > 500) {
        DialogService::ShowMessage(QStringLiteral("请输入10到500之间的数字"));
        return;
    }
    // The custom mode ends a fit to width or page, which would otherwise go on deciding the scale.
    // 75 then becomes the factor 0.75.
    rvpp->setZoomMode(QPrintPreviewWidget::CustomZoom);
    rvpp->setZoomFactor(percent / 100.0);
    rvppZoomChanged();
}

void TPreview_Form::rvppZoomChanged()
{
    // While the box has focus its text is left alone, so that a preview change does not overwrite
    // what the user is typing. Otherwise a factor of 0.333 shows as "33%".
    if (!cmb->hasFocus())
        cmb->setEditText(QString::number(qRound(rvpp->zoomFactor() * 100)) + QLatin1Char('%'));
    ShowPageCounter();
}

void TPreview_Form::OnClickQuit()
{
    close();
}

void TPreview_Form::btnPrnClick()
{
    // An empty preview or an unset callback makes the button do nothing. PreviewTitle goes along
    // as the print job's title.
    if (rvpp->pageCount() > 0 && PrintPages)
        PrintPages(PreviewTitle);
}

void TPreview_Form::ShowPrintButton(bool on)
{
    btnPrn->setVisible(on);
}
