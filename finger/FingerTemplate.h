#pragma once
// The fingerprint template of this library ("QVF1"): the engine version that
// made it and the ridge orientation of the picture on a fixed grid of blocks.
// Two templates compare to a score of 0 to 1000; 650 or more is the same
// finger. The comparison tolerates a small shift of the press and a
// re-encoded picture. Only templates made here compare: a vendor's template
// never passes.

#include <QByteArray>
#include <QImage>

namespace FingerTemplate {

constexpr int PassScore = 650;
constexpr int GridWidth = 16;
constexpr int GridHeight = 22;
// The picture is brought to this size before its features are taken.
constexpr int PictureWidth = 256;
constexpr int PictureHeight = 360;

// The template of a picture; empty when the picture holds no finger.
QByteArray Make(const QImage& picture, int engineVersion);
bool IsTemplate(const QByteArray& bytes);
// 0 when either is no template.
int Compare(const QByteArray& first, const QByteArray& second);
int EngineVersion(const QByteArray& bytes);

}  // namespace FingerTemplate
