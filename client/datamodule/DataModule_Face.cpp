// Face comparison through the outside face service: a live photo against an
// identity-card photo or a registered photo; a score of 80 or more passes.
#include "DataModule.h"

namespace {

constexpr double kPassScore = 80.0;
constexpr int kNoMatch = -999;

JsonValue faceImage(const QString& photo, const char* faceType, const char* liveness)
{
    JsonValue image = JsonValue::object();
    image.add("image", photo);
    image.add("image_type", "BASE64");
    image.add("face_field", "face_token");
    image.add("max_face_num", "1");
    image.add("face_type", faceType);
    image.add("liveness_control", liveness);
    return image;
}

}  // namespace

int TDM::CompareFaces(const QString& livePhoto, const QString& referencePhoto, int mode)
{
    return mode == 1 ? CompareFaceToIdCard(livePhoto, referencePhoto) : CompareLiveFaces(livePhoto, referencePhoto);
}

int TDM::CompareFaceToIdCard(const QString& livePhoto, const QString& cardPhoto)
{
    JsonValue images = JsonValue::array();
    images.append(faceImage(livePhoto, "LIVE", "NONE"));
    images.append(faceImage(cardPhoto, "IDCARD", "NONE"));
    const JsonValue* result = CallFace(QStringLiteral("match"), images);
    if (!result)
        return FaceNotCompared;
    bool ok = false;
    const double score = ObjectText(result, QStringLiteral("score")).toDouble(&ok);
    if (!ok) {
        // A score that is no number is a broken answer, not a mismatch.
        SetLastError(-2, QStringLiteral("无效的接口返回值！"));
        return FaceNotCompared;
    }
    return score >= kPassScore ? 0 : kNoMatch;
}

int TDM::CompareLiveFaces(const QString& livePhoto, const QString& registeredPhoto)
{
    JsonValue images = JsonValue::array();
    images.append(faceImage(livePhoto, "LIVE", "NORMAL"));
    images.append(faceImage(registeredPhoto, "LIVE", "NONE"));
    const JsonValue* result = PostFace(QStringLiteral("match"), images);
    if (!result)
        return FaceNotCompared;
    bool ok = false;
    double score = ObjectText(result, QStringLiteral("score")).toDouble(&ok);
    if (!ok)
        score = 0;
    return score >= kPassScore ? 0 : kNoMatch;
}

const JsonValue* TDM::CallFace(const QString& method, const JsonValue& array)
{
    return CallFaceBusy(method, array, false);
}

const JsonValue* TDM::PostFace(const QString& method, const JsonValue& array)
{
    return PostFaceBusy(method, array, false);
}

const JsonValue* TDM::CallFaceBusy(const QString& method, const JsonValue& array, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->CallFaceService(method, array, busy);
}

const JsonValue* TDM::PostFaceBusy(const QString& method, const JsonValue& array, bool busy)
{
    IdleCount = 0;
    return InterfaceClient->PostFaceService(method, array, busy);
}
