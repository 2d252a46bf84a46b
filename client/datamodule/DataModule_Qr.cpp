// QR Code pictures of short texts, drawn into a label's pixmap.
#include "DataModule.h"

#include "DialogService.h"
#include "QR_Encode.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace {

// The standard quiet zone, in modules, on opaque white so scanners find the symbol
// on any background.
constexpr int QuietModules = 4;

void whitenPixmap(QLabel* image)
{
    const QPixmap current = image->pixmap();
    if (current.isNull())
        return;
    QPixmap white(current.size());
    white.fill(Qt::white);
    image->setPixmap(white);
}

}  // namespace

void TDM::ShowQrCode(const QString& text, QLabel* image)
{
    DrawQrCode(text, 3, image);
}

void TDM::DrawQrCode(const QString& text, int moduleSize, QLabel* image)
{
    if (!image)
        return;
    if (text.isEmpty()) {
        whitenPixmap(image);
        return;
    }
    auto encoder = std::make_unique<CQR_Encode>();  // large: kept off the stack
    // Scanners read 8-bit data as UTF-8; Kanji segments they read as Shift-JIS,
    // which would garble Chinese texts.
    encoder->m_bKanjiMode = false;
    const QByteArray bytes = text.toUtf8();
    const bool ok = encoder->EncodeText(2, 11, true, 0, bytes.constData(), 0);

    const int side = ok ? moduleSize * (encoder->m_nSymbolSize + 2 * QuietModules) : 8;
    QImage bitmap(side, side, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    if (ok) {
        const int margin = moduleSize * QuietModules;
        for (int x = 0; x < encoder->m_nSymbolSize; ++x)
            for (int y = 0; y < encoder->m_nSymbolSize; ++y)
                DrawQrModule(bitmap, margin + x * moduleSize, margin + y * moduleSize, moduleSize,
                             encoder->IsDark(x, y));
    }
    image->setPixmap(QPixmap::fromImage(bitmap));
    if (!ok)
        DialogService::ShowMessage(QStringLiteral("二维码编码错误！"));
}

void TDM::DrawQrModule(QImage& bitmap, int left, int top, int size, bool dark)
{
    QPainter painter(&bitmap);
    painter.fillRect(left, top, size, size, dark ? Qt::black : Qt::white);
}
