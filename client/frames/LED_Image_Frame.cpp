/*
 * Saves and previews composed LED pictures, paints a clock over the preview, and sends picture
 * files to two screens. A picture is composed in WorkImage; SaveAndShowScreen writes it to
 * DayFolder, scales it into Preview and sets ScreenShown, which the clock needs before it paints.
 * The clock is drawn on Preview alone, so saved files never contain it. Sending takes a file name
 * and works through the content links that ConnectScreen1 and ConnectScreen2 opened, with calls
 * that wait for each reply. When a content link goes down, the handler kept in ContentLost for
 * that screen is called.
 */
#include "LED_Image_Frame.h"

#include "DialogService.h"
#include "FormHelpers.h"
#include "LedScreenLink.h"
#include "LedShared.h"
#include "LocalClock.h"
#include "LogFunction.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTemporaryFile>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

namespace {

int replyWait()
{
    // Applies to one reply; a push waits for two, so its longest wait on a silent screen is about
    // twice this value.
    return LedSetting(QStringLiteral("ReplyTimeoutMs"), 3000);
}

}  // namespace

TfrmLED_Image::TfrmLED_Image(QWidget* parent) : QWidget(parent)
{
    // Substitutions are in place before any text is measured, so shrinking and centring work with
    // the widths that are later painted.
    SubstituteLedFonts();
    ClientLog1 = std::make_unique<TLogFunc>(QStringLiteral("TCPClient1"));
    ClientLog2 = std::make_unique<TLogFunc>(QStringLiteral("TCPClient2"));
    for (auto* link : {&LED_TCPClient_1, &LED_TCPClient_Roll1, &LED_TCPClient_2, &LED_TCPClient_Roll2})
        *link = std::make_unique<TLedScreenLink>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgLED = named(new QLabel(this), "imgLED");
    // A label showing a pixmap asks for the pixmap's size. The tiny minimum and the ignored size
    // hints let the layout shrink it again, and keep a new preview from pushing the window larger.
    imgLED->setMinimumSize(1, 1);
    imgLED->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(imgLED);
    Timer_CurrentTime = named(new QTimer(this), "Timer_CurrentTime");
    Timer_CurrentTime->setInterval(1000);
    connect(Timer_CurrentTime, &QTimer::timeout, this, [this] { ShowCurrentTime(); });

    // Taken once from the working directory, with a trailing slash so that relative image names
    // can be appended directly.
    WorkFolder = QDir::currentPath() + QLatin1Char('/');
    // The day is fixed at creation: a run past midnight keeps its folder.
    DayFolder = WorkFolder + QStringLiteral("LEDFiles/") + LocalClock::Today().toString(QStringLiteral("yyyyMMdd"));
    QDir().mkpath(DayFolder);
}

TfrmLED_Image::~TfrmLED_Image()
{
    // The logs go first, so the links are closed directly below: closeContent could write to
    // ClientLog1, which no longer exists here.
    ClientLog1.reset();
    ClientLog2.reset();
    // The page that owns the handlers is going too: no handler is called.
    for (auto* link : {&LED_TCPClient_1, &LED_TCPClient_Roll1, &LED_TCPClient_2, &LED_TCPClient_Roll2})
        (*link)->Close();
}

void TfrmLED_Image::SetScreenLanguage(int language)
{
    // Later screen starts override part of this: InitResultScreen sets the column, list and title
    // fonts again, and the welcome screen sets TextFont. Fonts chosen here therefore last only
    // until the matching start method runs.
    ScreenLanguage = language;
    if (language == 1) {
        ColumnTitleFont = ListFont = TitleFont = TextFont = QStringLiteral("Roboto");
    } else {
        ColumnTitleFont = ListFont = QStringLiteral("微软雅黑");
        TitleFont = TextFont = QStringLiteral("黑体");
    }
}

// ---- connections -------------------------------------------------------------------------

void TfrmLED_Image::ConnectScreen1(const QString& host, TNotifyEvent onContent, TNotifyEvent onRunningTime,
                                   TNotifyEvent onContentLost)
{
    connectScreen(1, host, std::move(onContent), std::move(onRunningTime), std::move(onContentLost));
}

void TfrmLED_Image::ConnectScreen2(const QString& host, TNotifyEvent onContent, TNotifyEvent onRunningTime,
                                   TNotifyEvent onContentLost)
{
    connectScreen(2, host, std::move(onContent), std::move(onRunningTime), std::move(onContentLost));
}

// Opens the content link first and the running-time link second. A link that is already open is
// skipped without calling its handler, so a repeated call only retries what is missing. If the
// content link fails, the running-time link is not tried.
void TfrmLED_Image::connectScreen(int screen, const QString& host, TNotifyEvent onContent,
                                  TNotifyEvent onRunningTime, TNotifyEvent onContentLost)
{
    TLedScreenLink& content = screen == 1 ? *LED_TCPClient_1 : *LED_TCPClient_2;
    TLedScreenLink& roll = screen == 1 ? *LED_TCPClient_Roll1 : *LED_TCPClient_Roll2;
    const QString number = QString::number(screen);
    const QString key = QStringLiteral("Screen") + number;
    // The platform's own connect time-out would hold the window for minutes.
    const int wait = LedSetting(QStringLiteral("ConnectTimeoutMs"), 3000);
    const QString hint = QStringLiteral("\n\n请检查大屏控制机上是否已运行！");
    if (!content.IsOpen()) {
        // Stored only when the content link has to be opened; a call made while it is open keeps
        // the earlier handler.
        ContentLost[screen - 1] = std::move(onContentLost);
        // The key is built from the screen number: screen 2 reads Screen2ContentPort, and 6190
        // applies when that is not set.
        const int port = LedSetting(key + QStringLiteral("ContentPort"), 6190);
        if (!content.Connect(host, static_cast<quint16>(port), wait)) {
            ClientLog1->WriteLogLine(number + QStringLiteral("号大屏连接失败!"));
            DialogService::ShowMessage(number + QStringLiteral("号大屏连接失败！") + hint);
            return;
        }
        if (onContent)
            onContent(this);
    }
    if (!roll.IsOpen()) {
        const int port = LedSetting(key + QStringLiteral("RunningTimePort"), 6180);
        if (!roll.Connect(host, static_cast<quint16>(port), wait)) {
            ClientLog1->WriteLogLine(number + QStringLiteral("号大屏滚动时间端口连接失败!"));
            DialogService::ShowMessage(number + QStringLiteral("号大屏滚动时间端口连接失败！") + hint);
            return;
        }
        if (onRunningTime)
            onRunningTime(this);
    }
}

// Closes a content link from this side and notifies the page. A link that is not open returns
// early, so repeated calls neither log nor notify twice.
void TfrmLED_Image::closeContent(int screen, bool log)
{
    TLedScreenLink& content = screen == 1 ? *LED_TCPClient_1 : *LED_TCPClient_2;
    if (!content.IsOpen())
        return;
    content.Close();
    if (log)
        ClientLog1->WriteLogLine(QString::number(screen) + QStringLiteral("号大屏连接关闭"));
    // The handler runs from a local copy, so it may call ConnectScreen1 or ConnectScreen2, which
    // replace the stored one, without destroying itself while running.
    if (const TNotifyEvent lost = ContentLost[screen - 1])
        lost(this);
}

// Used when the link is already down after a read or write. closeContent would return early in
// that state and the page would not hear of the loss.
void TfrmLED_Image::contentLost(int screen)
{
    // The link closed itself; the page's lamp follows.
    if (const TNotifyEvent lost = ContentLost[screen - 1])
        lost(this);
}

void TfrmLED_Image::DisconnectScreens()
{
    // Only the content links have a lost handler; the running-time links close without notifying
    // the page.
    closeContent(1, true);
    LED_TCPClient_Roll1->Close();
    LED_TCPClient_Roll2->Close();
    closeContent(2, true);
}

// ---- push --------------------------------------------------------------------------------

void TfrmLED_Image::PushImageToScreens(const QString& fileName)
{
    pushImage(fileName, false);
}

void TfrmLED_Image::PushTimedImageToScreens(const QString& fileName)
{
    pushImage(fileName, true);
}

void TfrmLED_Image::pushImage(const QString& fileName, bool timed)
{
    // An empty name, which SaveAndShowScreen returns on failure, also ends here without a message.
    if (!QFileInfo(fileName).isFile())
        return;
    if (!LED_TCPClient_1->IsOpen() && !LED_TCPClient_2->IsOpen())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ClientLog1->WriteLogLine(QStringLiteral("大屏图片读取失败：") + fileName);
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own: after an error it returns whatever was read.
    // Without this check a shortened picture would be sent with a matching, equally short byte
    // count.
    if (file.error() != QFileDevice::NoError) {
        ClientLog1->WriteLogLine(QStringLiteral("大屏图片读取失败：") + fileName);
        return;
    }
    const QString command = timed ? QStringLiteral("jpgfile_time") : QStringLiteral("jpgfile");
    // Each screen's push ends on its own: a broken screen 1 leaves screen 2 served.
    pushToScreen(1, command, bytes, fileName, timed);
    pushToScreen(2, command, bytes, fileName, timed);
}

// Runs one exchange: command line, reply "start", byte count as text, reply "CountsOK", then the
// raw bytes. The count goes ahead of the data because the bytes carry no end mark. No reply is
// read after them.
void TfrmLED_Image::pushToScreen(int screen, const QString& command, const QByteArray& bytes,
                                 const QString& fileName, bool timed)
{
    TLedScreenLink& link = screen == 1 ? *LED_TCPClient_1 : *LED_TCPClient_2;
    TLogFunc& log = screen == 1 ? *ClientLog1 : *ClientLog2;
    if (!link.IsOpen())
        return;
    // The peer is not authenticated; a reply other than the program's is logged.
    const auto awaitReply = [&](const char* expected) {
        // Returns false only when the link has closed. A reply that is late or different is logged
        // and the exchange goes on.
        TLedScreenLink::ReadEnd end = TLedScreenLink::ReadEnd::Line;
        const QString reply = link.ReadLine(replyWait(), &end);
        if (end == TLedScreenLink::ReadEnd::Closed) {
            contentLost(screen);
            return false;
        }
        if (end == TLedScreenLink::ReadEnd::TimedOut)
            log.WriteLogLine(QStringLiteral("大屏应答超时：") + QString::fromLatin1(expected));
        else if (reply != QLatin1String(expected))
            log.WriteLogLine(QStringLiteral("大屏应答异常：") + reply);
        return true;
    };
    link.WriteLine(command);
    if (!awaitReply("start"))
        return;
    if (!link.WriteLine(QString::number(bytes.size()))) {
        // A write can fail while the link stays open; the push then ends, but the page is not told
        // that the connection is lost.
        if (!link.IsOpen())
            contentLost(screen);
        return;
    }
    if (!awaitReply("CountsOK"))
        return;
    if (!link.WriteBytes(bytes)) {
        log.WriteLogLine(QStringLiteral("发送大屏图片失败：") + fileName);
        if (!link.IsOpen())
            contentLost(screen);
        return;
    }
    // Whole kilobytes, rounded down: 350000 bytes are logged as 341K, and anything below 1024 as
    // 0K.
    log.WriteLogLine((timed ? QStringLiteral("发送大屏图片（自动时间）：") : QStringLiteral("发送大屏图片："))
                     + fileName + QLatin1Char('|') + QString::number(bytes.size() / 1024) + QLatin1Char('K'));
}

// ---- files, preview and clock ----------------------------------------------------------------

QString TfrmLED_Image::SaveAndShowScreen()
{
    if (WorkImage.isNull())
        return QString();
    // A fresh UUID gives each save its own file, so a picture still being pushed is not
    // overwritten by the next one.
    QString stem = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString name = DayFolder + QLatin1Char('/') + stem + QStringLiteral(".jpg");
    QByteArray bytes;
    // Encoding goes to memory first, so the full length is known and a short write can be detected
    // below.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WorkImage.save(&buffer, "JPG", 100);
    // Written whole under a temporary name and renamed, but not synced to disk:
    // a screen picture is pushed at once and replaced seconds later, and a
    // sync for each page would cost more than composing it.
    QTemporaryFile file(DayFolder + QStringLiteral("/XXXXXX.part"));
    // The order matters: empty bytes mean that encoding failed, and flush hands buffered data to
    // the system so that a write error shows before the rename. On failure the temporary file is
    // still set to remove itself, and CurrentFile and ScreenShown keep their values.
    if (bytes.isEmpty() || !file.open() || file.write(bytes) != bytes.size() || !file.flush()
        || !file.rename(name)) {
        DialogService::ShowMessage(QStringLiteral("文档保存失败：") + QDir::toNativeSeparators(name));
        return QString();
    }
    // The file now carries the picture's name and must outlive this object.
    file.setAutoRemove(false);
    CurrentFile = name;
    showPreview();
    ScreenShown = true;
    return CurrentFile;
}

void TfrmLED_Image::showPreview()
{
    // At least one pixel each way, since a zero-sized QImage is null and could not be painted on.
    const QSize size = imgLED->size().expandedTo(QSize(1, 1));
    // The composed picture is what was just saved (quality 100): drawn
    // straight from memory rather than decoded from the saved bytes again.
    Preview = QImage(size, QImage::Format_RGB32);
    Preview.fill(PreviewBackColor);
    QPainter painter(&Preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the label's full size without keeping the proportions. Rebuilding Preview from
    // WorkImage also removes a clock painted earlier.
    painter.drawImage(QRect(QPoint(0, 0), size), WorkImage);
    painter.end();
    imgLED->setPixmap(QPixmap::fromImage(Preview));
}

void TfrmLED_Image::ClearScreen(const QColor& colour)
{
    // ScreenShown is left alone, so a running clock paints itself onto the cleared preview at its
    // next tick.
    Preview = QImage(imgLED->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    Preview.fill(colour);
    imgLED->setPixmap(QPixmap::fromImage(Preview));
}

TfrmLED_Image::TClockBox TfrmLED_Image::ClockBoxFor(int previewWidth)
{
    // Limits are inclusive: a 600 pixel wide preview gets the 140 x 40 box, a 601 pixel one 180 x
    // 60.
    if (previewWidth <= 600)
        return {140, 40, 32};
    if (previewWidth <= 720)
        return {180, 60, 36};
    if (previewWidth <= 840)
        return {220, 72, 40};
    return {240, 90, 48};
}

QRect TfrmLED_Image::ClockRect() const
{
    const int wp = imgLED->width(), hp = imgLED->height();
    const TClockBox box = ClockBoxFor(wp);
    // ClockX and ClockY are on the 1920 x 1080 grid, and 0 or less means centred. On a 960 pixel
    // wide preview, ClockX 480 gives 240, while 0 gives (960 - 240) / 2 = 360.
    const int x = ClockX > 0 ? wp * ClockX / 1920 : (wp - box.width) / 2;
    const int y = ClockY > 0 ? hp * ClockY / 1080 : (hp - box.height) / 2;
    return QRect(x, y, box.width, box.height);
}

void TfrmLED_Image::ShowCurrentTime()
{
    if (!ScreenShown || Preview.isNull())
        return;
    const QRect rect = ClockRect();
    const TClockBox box = ClockBoxFor(imgLED->width());
    // The long time format without a zone name.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Drops the zone mark with the spaces around it, as only a time of day is formatted: "HH:mm:ss
    // t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    const QString text = LocalClock::Now().time().toString(format.trimmed());
    QFont font(TextFont);
    int size = box.fontSize;
    font.setPixelSize(size);
    // Keeps 10 pixels of the box free: in a 240 pixel box the text may take 230. Shrinking stops
    // at MinShrinkSize even if the text is still wider.
    while (box.width - 10 < QFontMetrics(font).horizontalAdvance(text) && size > MinShrinkSize)
        font.setPixelSize(--size);
    const QFontMetrics metrics(font);
    QPainter painter(&Preview);
    // Preview still holds the time from the last tick; without this fill the digits would pile up
    // on each other.
    painter.fillRect(rect, QColor::fromRgba(0xFF000000));
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(0xFFFF0000));
    const int tx = rect.x() + (box.width - metrics.horizontalAdvance(text)) / 2;
    const int ty = rect.y() + (box.height - metrics.height()) / 2;
    // drawText takes the baseline, so the ascent is added to the top edge.
    painter.drawText(tx, ty + metrics.ascent(), text);
    painter.end();
    imgLED->setPixmap(QPixmap::fromImage(Preview));
}

void TfrmLED_Image::StartClockAt(int x, int y)
{
    // Call this after the screen has been started, because startScreen sets both coordinates back
    // to 0 and stops the timer.
    ClockX = x;
    ClockY = y;
    StartClock();
}

void TfrmLED_Image::StartClock()
{
    // Paints at once instead of leaving the first second blank. Before a screen is saved this does
    // nothing, but the timer runs and the clock appears on the first tick after saving.
    ShowCurrentTime();
    Timer_CurrentTime->start();
}

void TfrmLED_Image::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (Preview.isNull() || !ScreenShown) {
        // The corner pixel carries the fill colour over, so a preview cleared to some colour keeps
        // it at the new size.
        const QColor fill = Preview.isNull() ? PreviewBackColor : QColor(Preview.pixel(0, 0));
        ClearScreen(fill);
    }
}
