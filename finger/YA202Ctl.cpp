#include "YA202Ctl.h"

#include "FingerSettings.h"
#include "FingerTemplate.h"

#include <QBuffer>

#include <cstring>

TYA202Ctl::TYA202Ctl(QWidget* parent) : QWidget(parent) {}

TYA202Ctl::~TYA202Ctl()
{
    TerminateSensor();
}

bool TYA202Ctl::InitializeSensor()
{
    if (!Sensor)
        Sensor = FingerSettings::MakeSensor();
    if (!Sensor || !Sensor->Open()) {
        Sensor.reset();
        return false;
    }
    Sensor->SetWaiting(true);
    return true;
}

void TYA202Ctl::TerminateSensor()
{
    if (Sensor)
        Sensor->Close();
    Sensor.reset();
    PressImage = 0;
}

int TYA202Ctl::CaptureImage()
{
    if (!Sensor)
        return 0;
    const FingerPress* lying = Sensor->Poll();
    if (!lying)
        return 0;
    LatestQuality = lying->quality;
    if (Sensor->PressNumber() == LastPress && Images.count(PressImage))
        return PressImage;
    LastPress = Sensor->PressNumber();
    PressImage = NextHandle++;
    Images[PressImage] = Image{lying->image, lying->reject, lying->noTemplate};
    return PressImage;
}

void TYA202Ctl::RenderImage(int image) {}

void TYA202Ctl::DeleteImage(int image)
{
    Images.erase(image);
}

int TYA202Ctl::TestImageQuality(int image) const
{
    const auto it = Images.find(image);
    return it != Images.end() && it->second.reject ? 2 : 0;
}

int TYA202Ctl::SaveImageToBMPMemory(int image, unsigned char* memory, int size) const
{
    const auto it = Images.find(image);
    if (it == Images.end())
        return 0;
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!it->second.picture.save(&buffer, "BMP"))
        return 0;
    if (!memory && size == 0)
        return static_cast<int>(bmp.size());
    if (!memory || size < bmp.size())
        return 0;
    std::memcpy(memory, bmp.constData(), static_cast<std::size_t>(bmp.size()));
    return static_cast<int>(bmp.size());
}

int TYA202Ctl::ExtractTemplate(int image)
{
    const auto it = Images.find(image);
    if (it == Images.end() || it->second.noTemplate)
        return 0;
    QByteArray bytes = FingerTemplate::Make(it->second.picture, 0);
    if (bytes.isEmpty())
        return 0;
    const int handle = NextHandle++;
    Templates[handle] = std::move(bytes);
    return handle;
}

int TYA202Ctl::LoadTemplateFromMemory(const unsigned char* memory, int size)
{
    if (!memory || size <= 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(memory), size);
    if (!FingerTemplate::IsTemplate(bytes))
        return 0;
    const int handle = NextHandle++;
    Templates[handle] = std::move(bytes);
    return handle;
}

int TYA202Ctl::MatchTemplates(int testTemplate, int sampleTemplate) const
{
    const auto a = Templates.find(testTemplate);
    const auto b = Templates.find(sampleTemplate);
    if (a == Templates.end() || b == Templates.end())
        return 0;
    return FingerTemplate::Compare(a->second, b->second);
}

int TYA202Ctl::SaveTemplateToMemory(int templ, unsigned char* memory, int size) const
{
    const auto it = Templates.find(templ);
    if (it == Templates.end())
        return 0;
    const int needed = static_cast<int>(it->second.size());
    if (!memory && size == 0)
        return needed;
    if (!memory || size < needed)
        return 0;
    std::memcpy(memory, it->second.constData(), static_cast<std::size_t>(needed));
    return needed;
}

void TYA202Ctl::DeleteTemplate(int templ)
{
    Templates.erase(templ);
}

int TYA202Ctl::GetIntProperty(int dispId) const
{
    return dispId == 37 ? LatestQuality : 0;
}
