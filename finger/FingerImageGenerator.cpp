/*
 * Draws a repeatable ridge pattern inside a pale-edged ellipse and encodes pictures as JPEG. Make
 * first derives the pattern's parameters from the finger seed, then evaluates a ridge function for
 * each pixel and adds optional noise from a second generator. Because the two generators are
 * separate, one seed gives the same ridges under different shifts and noise seeds.
 */
#include "FingerImageGenerator.h"

#include <QBuffer>

#include <cmath>
#include <random>

namespace FingerImageGenerator {

QImage Make(const Press& press)
{
    constexpr int width = 256;
    constexpr int height = 360;
    // The order of the draws below is part of the pattern: adding or swapping one gives the same
    // seed a different finger.
    std::mt19937 rng(press.seed * 2654435761u + 17u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The finger's shape of ridges.
    const double coreX = 80 + unit(rng) * 96;
    const double coreY = 110 + unit(rng) * 140;
    const double rotation = unit(rng) * M_PI;
    const double squeeze = 0.55 + unit(rng) * 0.8;
    const double period = 8.0 + unit(rng) * 2.5;
    const double archWeight = unit(rng) * 1.6;
    double bendAmp[3], bendFreqX[3], bendFreqY[3], bendPhase[3];
    for (int i = 0; i < 3; ++i) {
        bendAmp[i] = 6 + unit(rng) * 22;
        bendFreqX[i] = (unit(rng) - 0.5) * 0.05;
        bendFreqY[i] = (unit(rng) - 0.5) * 0.05;
        bendPhase[i] = unit(rng) * 2 * M_PI;
    }
    std::mt19937 noiseRng(press.noiseSeed);
    std::normal_distribution<double> noise(0.0, press.noise * 0.9);

    QImage image(width, height, QImage::Format_Grayscale8);
    const double cr = std::cos(rotation), sr = std::sin(rotation);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Finger coordinates: the press moves the finger on the sensor.
            const double fx = x - press.shiftX;
            const double fy = y - press.shiftY;
            const double dx = fx - coreX, dy = fy - coreY;
            const double u = dx * cr + dy * sr;
            const double v = (-dx * sr + dy * cr) * squeeze;
            // Points of equal g lie on the same ridge, so moving g by one period, 8 to 10.5,
            // reaches the next ridge.
            double g = std::sqrt(u * u + v * v) + archWeight * v;
            for (int i = 0; i < 3; ++i)
                g += bendAmp[i] * std::sin(fx * bendFreqX[i] + fy * bendFreqY[i] + bendPhase[i]);
            const double ridge = 0.5 + 0.5 * std::cos(2 * M_PI * g / period);
            // The finger's outline: an ellipse, paler towards its edge.
            const double ex = (x - 128.0) / 118.0, ey = (y - 185.0) / 170.0;
            const double edge = ex * ex + ey * ey;
            double value = 255;
            // The outline uses the unshifted x and y, so a press moves the ridges within a fixed
            // ellipse. At edge 0.9 the depth is 0.6, and a full ridge there is 255 - 120 = 135.
            if (edge < 1.0) {
                const double depth = std::min(1.0, (1.0 - edge) * 6.0);
                value = 255 - depth * ridge * 200;
            }
            if (press.noise > 0)
                value += noise(noiseRng);
            line[x] = static_cast<uchar>(std::clamp(value, 0.0, 255.0));
        }
    }
    return image;
}

QByteArray Jpeg(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return bytes;
}

}  // namespace FingerImageGenerator
