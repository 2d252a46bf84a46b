#pragma once
// Synthetic fingerprint pictures for the tests and the demo: ridges around a
// core point with an orientation and a bend that come from the finger's seed,
// a press shift and noise. No picture of a real finger is ever used.

#include <QImage>

#include <cstdint>

namespace FingerImageGenerator {

struct Press {
    std::uint32_t seed = 1;  // the finger
    int shiftX = 0;          // the press, in pixels
    int shiftY = 0;
    int noise = 0;           // 0 to 100
    std::uint32_t noiseSeed = 7;
};

// A grey picture of 256 x 360 pixels.
QImage Make(const Press& press);
// The JPEG bytes of a picture (quality 0 to 100).
QByteArray Jpeg(const QImage& picture, int quality = 75);

}  // namespace FingerImageGenerator
