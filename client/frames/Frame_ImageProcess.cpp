#include "Frame_ImageProcess.h"

TfrrmImage::TfrrmImage(QWidget* parent) : QWidget(parent)
{
}

void TfrrmImage::SetupForPhoto(const QString&, const QString&, bool, int, int, QLabel*, QWidget*)
{
}

void TfrrmImage::SetCaptureMode(int)
{
}

void TfrrmImage::SetAfterPictureTaken(PictureTakenCallback)
{
}
