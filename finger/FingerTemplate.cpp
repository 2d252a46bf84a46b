/*
 * Turns a picture into a coarse map of ridge directions and scores two such maps against each
 * other. Make brings the picture to a fixed size, computes brightness gradients and stores a
 * direction byte and a coherence byte for each block. Compare opens both templates through read,
 * which relies on IsTemplate, and keeps the best coherence-weighted agreement over nine grid
 * shifts. Both sides share the layout constants, so changing one affects templates that are
 * already stored.
 */
#include "FingerTemplate.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace FingerTemplate {

namespace {

constexpr char kMagic[4] = {'Q', 'V', 'F', '1'};
// The header holds four magic bytes, the engine version, the grid width and height, and a zero
// byte. With 352 angle and 352 coherence bytes after it, a template has 712 bytes.
constexpr int kHeader = 8;
constexpr int kBlocks = GridWidth * GridHeight;
// 16 pixels. The 22 block rows cover 352 of the 360 lines, so the last 8 belong to no block; a
// grid reaching past the picture would read beyond its lines.
constexpr int kBlock = PictureWidth / GridWidth;
// Orientation similarity (mean cosine of twice the angle difference) that
// gives no points, and the one that gives all of them.
constexpr double kFloor = 0.86;
constexpr double kFull = 0.99;

// The pointers refer into the QByteArray given to read, so they are valid only while that array
// lives unmodified.
struct Field {
    int version = 0;
    const unsigned char* angle = nullptr;      // 0..255 for 0..pi
    const unsigned char* coherence = nullptr;  // 0 outside the finger
};

bool read(const QByteArray& bytes, Field& field)
{
    if (!IsTemplate(bytes))
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    field.version = data[4];
    field.angle = data + kHeader;
    field.coherence = data + kHeader + kBlocks;
    return true;
}

}  // namespace

bool IsTemplate(const QByteArray& bytes)
{
    // The size is tested first, so the reads of the header below stay within the data.
    if (bytes.size() != kHeader + 2 * kBlocks || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    return data[5] == GridWidth && data[6] == GridHeight;
}

int EngineVersion(const QByteArray& bytes)
{
    // The cast keeps versions above 127 from turning negative and being confused with -1. Make
    // stores only the low eight bits, so version 256 reads back as 0.
    return IsTemplate(bytes) ? static_cast<unsigned char>(bytes[4]) : -1;
}

QByteArray Make(const QImage& picture, int engineVersion)
{
    if (picture.isNull())
        return {};
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(PictureWidth, PictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int w = PictureWidth, h = PictureHeight;
    std::vector<float> gx(static_cast<std::size_t>(w * h)), gy(gx.size());
    // Sobel gradients. The outermost pixels lack neighbours and keep the gradient 0.
    for (int y = 1; y < h - 1; ++y) {
        const uchar* up = grey.constScanLine(y - 1);
        const uchar* mid = grey.constScanLine(y);
        const uchar* down = grey.constScanLine(y + 1);
        for (int x = 1; x < w - 1; ++x) {
            gx[static_cast<std::size_t>(y * w + x)] =
                float((up[x + 1] + 2 * mid[x + 1] + down[x + 1]) - (up[x - 1] + 2 * mid[x - 1] + down[x - 1]));
            gy[static_cast<std::size_t>(y * w + x)] =
                float((down[x - 1] + 2 * down[x] + down[x + 1]) - (up[x - 1] + 2 * up[x] + up[x + 1]));
        }
    }
    QByteArray out(kHeader + 2 * kBlocks, '\0');
    std::memcpy(out.data(), kMagic, 4);
    out[4] = static_cast<char>(engineVersion & 0xff);
    out[5] = static_cast<char>(GridWidth);
    out[6] = static_cast<char>(GridHeight);
    auto* angle = reinterpret_cast<unsigned char*>(out.data() + kHeader);
    auto* coherence = angle + kBlocks;
    int inFinger = 0;
    for (int by = 0; by < GridHeight; ++by) {
        for (int bx = 0; bx < GridWidth; ++bx) {
            double xx = 0, yy = 0, xy = 0, sum = 0, sum2 = 0;
            for (int y = by * kBlock; y < (by + 1) * kBlock; ++y) {
                const uchar* line = grey.constScanLine(y);
                for (int x = bx * kBlock; x < (bx + 1) * kBlock; ++x) {
                    const double ax = gx[static_cast<std::size_t>(y * w + x)];
                    const double ay = gy[static_cast<std::size_t>(y * w + x)];
                    xx += ax * ax;
                    yy += ay * ay;
                    xy += ax * ay;
                    sum += line[x];
                    sum2 += double(line[x]) * line[x];
                }
            }
            const int cell = by * GridWidth + bx;
            const double n = kBlock * kBlock;
            const double variance = sum2 / n - (sum / n) * (sum / n);
            const double energy = xx + yy;
            // Ridges give contrast; paper and smudges do not.
            if (variance < 300 || energy <= 0)
                continue;
            // The ridges run across the gradient's mean direction (doubled angles).
            double theta = 0.5 * std::atan2(2 * xy, xx - yy) + M_PI / 2;
            // Half of atan2 plus a quarter turn can reach pi, which is the same ridge direction as
            // 0. Vertical ridges have a horizontal gradient and give pi / 2, stored as 128.
            if (theta >= M_PI)
                theta -= M_PI;
            // 1 when all gradients in the block share one axis, near 0 when they point evenly in
            // all directions.
            const double coh = std::sqrt((xx - yy) * (xx - yy) + 4 * xy * xy) / energy;
            // Rounding can give 256 just below pi; the mask wraps it to 0, the same direction.
            angle[cell] = static_cast<unsigned char>(std::lround(theta / M_PI * 256) & 0xff);
            // The lower limit is 1 because 0 marks a block outside the finger.
            coherence[cell] = static_cast<unsigned char>(std::clamp(coh * 255.0, 1.0, 255.0));
            ++inFinger;
        }
    }
    // At least 44 of the 352 blocks must show ridges.
    if (inFinger < kBlocks / 8)
        return {};
    return out;
}

int Compare(const QByteArray& first, const QByteArray& second)
{
    Field a, b;
    if (!read(first, a) || !read(second, b))
        return 0;
    // The overlap is measured against the first template's blocks only, so swapping the arguments
    // can change which shifts count.
    int validA = 0;
    for (int i = 0; i < kBlocks; ++i)
        validA += a.coherence[i] > 0;
    double best = -1;
    // A press lies a little elsewhere each time: try the grid moved by one block.
    for (int sy = -1; sy <= 1; ++sy) {
        for (int sx = -1; sx <= 1; ++sx) {
            double weighted = 0, weights = 0;
            int overlap = 0;
            for (int y = 0; y < GridHeight; ++y) {
                const int y2 = y + sy;
                if (y2 < 0 || y2 >= GridHeight)
                    continue;
                for (int x = 0; x < GridWidth; ++x) {
                    const int x2 = x + sx;
                    if (x2 < 0 || x2 >= GridWidth)
                        continue;
                    const int i = y * GridWidth + x, j = y2 * GridWidth + x2;
                    if (!a.coherence[i] || !b.coherence[j])
                        continue;
                    // 256 steps stand for pi, so this factor doubles the angle and the cosine
                    // handles the wrap: bytes 0 and 255 count as one step apart, while 0 and 128,
                    // at right angles, give -1.
                    const double d = (int(a.angle[i]) - int(b.angle[j])) * (2 * M_PI / 256);
                    const double weight = a.coherence[i] * double(b.coherence[j]);
                    weighted += weight * std::cos(d);
                    weights += weight;
                    ++overlap;
                }
            }
            // Too small an overlap says nothing.
            if (weights <= 0 || overlap * 2 < validA)
                continue;
            best = std::max(best, weighted / weights);
        }
    }
    // This also catches the starting value -1, left when no shift had enough overlap.
    if (best <= kFloor)
        return 0;
    // A mean of 0.95 gives 0.09 / 0.13 * 1000, cut to 692; the pass score of 650 needs about
    // 0.9445.
    return static_cast<int>(std::min(1000.0, (best - kFloor) / (kFull - kFloor) * 1000.0));
}

}  // namespace FingerTemplate
