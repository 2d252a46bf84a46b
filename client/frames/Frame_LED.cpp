#include "Frame_LED.h"

#include "DialogService.h"
#include "FormHelpers.h"
#include "LedScreenLink.h"
#include "LedShared.h"
#include "TargetFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int RenderSmallestFontSize = 6;
constexpr int RenderLargestFontSize = 200;
constexpr qsizetype RenderTagTail = 120;     // bytes kept after most tags

int renderBoundedFontSize(int size)
{
    return std::clamp(size, RenderSmallestFontSize, RenderLargestFontSize);
}

QString renderGbkText(const QByteArray& gbk)
{
    QStringDecoder decoder("GBK");
    return decoder(gbk);
}

QByteArray renderGbkBytes(const QString& text)
{
    QStringEncoder encoder("GBK");
    return encoder(text);
}

bool renderParseInteger(const QByteArray& text, qint64* value)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (ok)
        *value = v;
    return ok;
}

QByteArray renderWithoutLeadingBlanks(const QByteArray& text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == ' ')
        ++at;
    return text.mid(at);
}

// Removes the first occurrence of tag; keeps at most tail bytes after it.
bool renderTakeTag(QByteArray& text, const char* tag, qsizetype tail)
{
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return false;
    const qsizetype length = qsizetype(qstrlen(tag));
    QByteArray rest = text.mid(at + length);
    if (tail >= 0)
        rest = LedGbkLeft(rest, tail);
    text = text.left(at) + rest;
    return true;
}

// The decimal digits right after key in text; false when there are none or
// they do not form an integer.
bool renderAttributeNumber(const QByteArray& text, const char* key, qint64* value)
{
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return false;
    qsizetype end = at + qsizetype(qstrlen(key));
    const qsizetype start = end;
    while (end < text.size() && text.at(end) >= '0' && text.at(end) <= '9')
        ++end;
    bool ok = false;
    const qint64 v = text.mid(start, end - start).toLongLong(&ok);
    if (ok)
        *value = v;
    return ok;
}

QByteArray renderAttributeName(const QByteArray& text)
{
    const qsizetype at = text.indexOf("name=");
    if (at < 0)
        return {};
    qsizetype end = at + 5;
    while (end < text.size() && text.at(end) != ' ' && text.at(end) != '>')
        ++end;
    QByteArray name = text.mid(at + 5, end - at - 5);
    name.replace('\n', QByteArray());
    return name.trimmed();
}

void renderDrawText(QPainter& painter, const QRectF& rect, Qt::Alignment horizontal, QRgb colour,
                    const QString& text)
{
    painter.setPen(QColor::fromRgba(colour));
    painter.drawText(rect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip), text);
}

}  // namespace

TfrmLED::TfrmLED(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLED"));
    SubstituteLedFonts();
    createControls();
    WorkingFolder = QDir::currentPath();
    ShowFilePath = WorkingFolder + QStringLiteral("/ledshow.txt");
    TemplateFolder = WorkingFolder + QStringLiteral("/templet");
    SettingsFileName = QStringLiteral("LedshowSetting.ini");
    SettingsSection = QStringLiteral("frmSetting");
    DefaultFont = QStringLiteral("宋体");
    TitleFont = QStringLiteral("新宋体");
    // The system ran on Windows 10, where the Song faces are drawn in YaHei.
    Windows10 = LedSetting(QStringLiteral("Windows10"), 1) != 0;
    const QSize size = imgLED->size().expandedTo(QSize(1, 1));
    ScreenWidth = size.width();
    ScreenHeight = size.height();
    Picture = QImage(size, QImage::Format_RGB32);
    Picture.fill(0xFF000000u);
    imgLED->setPixmap(QPixmap::fromImage(Picture));
}

TfrmLED::~TfrmLED()
{
    Timer_Scroll->stop();
}

void TfrmLED::createControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgLED = named(new QLabel(this), "imgLED");
    imgLED->setMinimumSize(1, 1);
    imgLED->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A live preview: the whole screen picture fits the frame.
    imgLED->setScaledContents(true);
    layout->addWidget(imgLED);
    Timer_Scroll = new QTimer(this);
    Timer_Scroll->setObjectName(QStringLiteral("Timer_Scroll"));
    Timer_Scroll->setInterval(100);
    connect(Timer_Scroll, &QTimer::timeout, this, [this] { Timer_ScrollTimer(); });
}

QRgb TfrmLED::LedColor(qint64 Value)
{
    switch (Value) {
    case 0: return 0xFF000000u;
    case 255: return 0xFFFF0000u;
    case 32768: return 0xFF008000u;
    case 65535: return 0xFFFFFF00u;
    case 16711680: return 0xFF0000FFu;
    case 16777215: return 0xFFFFFFFFu;
    case 56283: return 0xFF00DBDBu;
    default: break;
    }
    // A colour number: blue, green, red bytes from high to low.
    const auto v = quint32(Value);
    return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

void TfrmLED::RenderLedMarkup(const QString& Path)
{
    Timer_Scroll->stop();
    ScrollEndReached = false;
    int y = EmptyFirst ? SpaceHeight : 0;
    ScrollLine = 0;
    ScrollTop = y;
    Scrolling = false;
    Records.clear();
    Picture.fill(0xFF000000u);
    const auto show = [this] { imgLED->setPixmap(QPixmap::fromImage(Picture)); };

    QFile file(Path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        show();
        return;
    }
    const QList<QByteArray> lines = ReadLedLines(file.readAll());
    file.close();

    const auto refuse = [&](const QString& text) {
        Scrolling = false;
        show();
        DialogService::ShowMessage(text);
    };
    const auto header = [&](int index) { return index < lines.size() ? lines.at(index) : QByteArray(); };
    qint64 number = 0;
    if (!renderParseInteger(header(0), &number))
        return refuse(QStringLiteral("大屏接口文件第1行不是有效的数字！"));
    DefaultColor = number;
    QByteArray fontLine = header(1);
    fontLine.replace('\n', QByteArray());
    DefaultFont = renderGbkText(fontLine);
    if (!renderParseInteger(header(2), &number))
        return refuse(QStringLiteral("大屏接口文件第3行不是有效的数字！"));
    DefaultSize = int(std::clamp<qint64>(number, RenderSmallestFontSize, RenderLargestFontSize));

    const QByteArray song = renderGbkBytes(QStringLiteral("宋体"));
    const QByteArray newSong = renderGbkBytes(QStringLiteral("新宋体"));
    const QByteArray yaHei = renderGbkBytes(QStringLiteral("微软雅黑"));
    const auto substitute = [&](const QByteArray& name) {
        return Windows10 && (name == song || name == newSong) ? yaHei : name;
    };

    int rememberedX = 0;
    int rememberedSize = 0;  // none
    QPainter painter(&Picture);
    for (qsizetype index = 3; index < lines.size(); ++index) {
        QByteArray text = lines.at(index);
        if (text.contains("<move")) {
            const qsizetype dash = text.indexOf('-');
            const qsizetype close = text.indexOf('>');
            qint64 n = 1;
            if (dash > 0 && (close < dash || !renderParseInteger(text.mid(dash + 1, close - dash - 1), &n) || n < 1)) {
                painter.end();
                return refuse(QStringLiteral("大屏接口文件第%1行的滚动起始行不是有效的数字！").arg(index + 1));
            }
            Scrolling = true;
            ScrollLine = int(std::min<qint64>(n, 1000000));
            ScrollFirstIndex = ScrollLine - 1;
            text = close < 0 ? QByteArray() : LedGbkLeft(text.mid(close + 1), RenderTagTail);
        }
        const bool tagL = renderTakeTag(text, "<L>", RenderTagTail);
        const bool tagA = renderTakeTag(text, "<A>", RenderTagTail);
        const bool left = renderTakeTag(text, "<-L>", RenderTagTail);
        const bool right = renderTakeTag(text, "<-R>", RenderTagTail);
        const bool follow = renderTakeTag(text, "<-P>", -1);
        const bool blankLine = renderTakeTag(text, "<-H>", -1);

        qint64 colour = DefaultColor;
        int size = DefaultSize;
        QByteArray fontName = substitute(renderGbkBytes(DefaultFont));
        if (text.contains("<font")) {
            const qsizetype close = text.indexOf('>');
            const QByteArray tag = close < 0 ? text : text.left(close + 1);
            qint64 value = 0;
            if (renderAttributeNumber(tag, "color=", &value))
                colour = value;
            if (renderAttributeNumber(tag, "size=", &value))
                size = int(std::clamp<qint64>(value, RenderSmallestFontSize, RenderLargestFontSize));
            const QByteArray name = renderAttributeName(tag);
            if (!name.isEmpty())
                fontName = name;
            text = close < 0 ? QByteArray() : text.mid(close + 1);
            fontName = substitute(fontName);
        }
        size = renderBoundedFontSize(size);
        const QString family = renderGbkText(fontName);

        // Line feeds go before measuring: they take no room on the screen.
        text.replace('\n', QByteArray());
        text.replace('\r', "\n");
        bool shrink = true;
        if (right)
            text = renderWithoutLeadingBlanks(text);
        else if (!left && !follow && AutoCenter) {
            text = renderWithoutLeadingBlanks(text);
            shrink = !(tagL && !tagA);
        }
        QString shown = renderGbkText(text);
        while (shrink && size > RenderSmallestFontSize
               && QFontMetricsF(LedTextFont(family, size)).horizontalAdvance(shown) > ScreenWidth)
            --size;

        if (text.count(' ') == text.size()) {
            if (blankLine)
                y += int(std::floor(QFontMetricsF(LedTextFont(family, size)).height())) + LineHeight;
            else
                y += SpaceHeight;
            continue;
        }

        const int drawSize = follow && rememberedSize > 0 ? rememberedSize : size;
        const QFont font = LedTextFont(family, drawSize);
        const QFontMetricsF metrics(font);
        const int h = int(std::floor(metrics.height()));
        const qreal w = metrics.horizontalAdvance(shown);
        painter.setFont(font);
        QRectF rect;
        Qt::Alignment alignment;
        int recordX = 0;
        if (follow) {
            rect = QRectF(QPointF(rememberedX, y), QPointF(rememberedX + w, y + h));
            alignment = Qt::AlignLeft;
            recordX = rememberedX;
        } else if (left) {
            rect = QRectF(QPointF(0, y), QPointF(w, y + h));
            alignment = Qt::AlignLeft;
            rememberedX = 0;
        } else if (right) {
            rect = QRectF(QPointF(0, y), QPointF(ScreenWidth, y + h));
            alignment = Qt::AlignRight;
            rememberedX = int(ScreenWidth - w);
        } else {
            rect = QRectF(QPointF(0, y), QPointF(ScreenWidth, y + h));
            alignment = Qt::AlignHCenter;
            rememberedX = int((ScreenWidth - w) / 2);
        }
        if (!follow)
            rememberedSize = size;
        if (y + h <= ScreenHeight)
            renderDrawText(painter, rect, alignment, LedColor(colour), shown);

        WriteTxtStru record;
        record.FontName = fontName;
        record.Color = colour;
        record.FontSize = size;
        record.X = recordX;
        record.Left = follow || left;
        record.Right = right;
        record.Text = text;
        Records.push_back(std::move(record));
        if (Scrolling && int(Records.size()) == ScrollLine)
            ScrollTop = y;
        y += h + LineHeight;
    }
    painter.end();
    show();

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    const QString target = QDir(WorkingFolder).filePath(QStringLiteral("LedShow.jpg"));
    QString error;
    if (!Picture.save(&buffer, "JPG", 100) || !TTargetFile::WriteWhole(target, jpeg, error)) {
        Scrolling = false;
        DialogService::ShowMessage(QStringLiteral("文档保存失败：") + QDir::toNativeSeparators(target));
        return;
    }
    if (Scrolling) {
        ScrollHold = movespeed;
        ScrollEndReached = false;
        Timer_Scroll->setInterval(1000);
        Timer_Scroll->start();
    }
}

void TfrmLED::RenderLedFileIfPresent()
{
    if (QFile::exists(ShowFilePath))
        RenderLedMarkup(ShowFilePath);
}

void TfrmLED::SetLedScreenSize(int Width, int Height)
{
    // A picture larger than any screen would only exhaust memory.
    ScreenWidth = std::clamp(Width, 1, 16384);
    ScreenHeight = std::clamp(Height, 1, 16384);
    Picture = QImage(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    Picture.fill(0xFF000000u);
    ShowLedSettingsPreview();
    SaveLedSettings();
}

void TfrmLED::ShowLedSettingsPreview()
{
    Timer_Scroll->stop();
    Picture.fill(0xFF000000u);
    struct PreviewLine {
        QString text;
        int size;
        qint64 colour;
    };
    const PreviewLine lines[] = {
        {QStringLiteral("大屏尺寸：%1X%2").arg(ScreenWidth).arg(ScreenHeight), TitleSize, TitleColor},
        {QStringLiteral("标题字号：%1-%2号").arg(TitleFont).arg(TitleSize), TitleSize, TitleColor},
        {QStringLiteral("内容字号：%1-%2号").arg(TitleFont).arg(ContentSize), ContentSize, ContentColor},
    };
    QPainter painter(&Picture);
    int y = 40;
    for (const PreviewLine& line : lines) {
        const QFont font = LedTextFont(TitleFont, renderBoundedFontSize(line.size));
        const QFontMetricsF metrics(font);
        const int h = int(std::floor(metrics.height()));
        painter.setFont(font);
        renderDrawText(painter, QRectF(QPointF(50, y), QPointF(50 + metrics.horizontalAdvance(line.text), y + h)),
                    Qt::AlignLeft, LedColor(line.colour), line.text);
        y += h + 20;
    }
    painter.end();
    imgLED->setPixmap(QPixmap::fromImage(Picture));
}

void TfrmLED::Timer_ScrollTimer()
{
    if (ScrollHold >= 1) {
        --ScrollHold;
        return;
    }
    const int count = int(Records.size());
    ++ScrollFirstIndex;
    if (ScrollFirstIndex >= count || ScrollEndReached) {
        ScrollFirstIndex = ScrollLine - 1;
        ScrollHold = movespeed;
        ScrollEndReached = false;
    }
    QPainter painter(&Picture);
    painter.fillRect(QRectF(QPointF(0, ScrollTop), QPointF(ScreenWidth, ScreenHeight)), QColor(0, 0, 0));
    int y = ScrollTop;
    int h = 0;
    int index = std::max(0, ScrollFirstIndex);
    bool lastDrawn = false;
    for (; index < count; ++index) {
        const WriteTxtStru& record = Records[std::size_t(index)];
        const QFont font = LedTextFont(renderGbkText(record.FontName), record.FontSize);
        const QFontMetricsF metrics(font);
        const QString text = renderGbkText(record.Text);
        h = int(std::floor(metrics.height()));
        const qreal w = metrics.horizontalAdvance(text);
        painter.setFont(font);
        if (record.Left)
            renderDrawText(painter, QRectF(QPointF(record.X, y), QPointF(record.X + w, y + h)), Qt::AlignLeft,
                        LedColor(record.Color), text);
        else if (record.Right)
            renderDrawText(painter, QRectF(QPointF(record.X, y), QPointF(ScreenWidth - record.X, y + h)),
                        Qt::AlignRight, LedColor(record.Color), text);
        else
            renderDrawText(painter, QRectF(QPointF(record.X, y), QPointF(ScreenWidth - record.X, y + h)),
                        Qt::AlignHCenter, LedColor(record.Color), text);
        y += h + LineHeight;
        lastDrawn = index == count - 1;
        if (y > ScreenHeight - h)
            break;
    }
    painter.end();
    if (lastDrawn && y < ScreenHeight - h) {
        ScrollEndReached = true;
        ScrollHold = 6;
    }
    imgLED->setPixmap(QPixmap::fromImage(Picture));
}

void TfrmLED::imgLEDResize() {}
