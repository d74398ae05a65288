// The values of high-dynamic-range auto-exposure (HAEC).
#include <optional>

#include "base/core/DeviceBaseImpl.h"
#include "framework/records/Exposure.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

// Hands out a value that was found, and logs it under its label.
int Report(std::optional<float> value, const char* label, float& out, int priority = ANDROID_LOG_DEBUG,
           Kiv::LogSite site = Kiv::LogSite::Caller())
{
    if (!value) {
        return -1;
    }
    out = *value;
    KIV_LOG_AT(site, priority, "%s %s is %f", site.function, label, out);
    return 0;
}

}  // namespace

int DeviceBaseImpl::getHAECEnableFlag(zq::ZqaIppFrame* frame, uint8_t& enabled)
{
    if (Query(frame, kNullResolverGuards)
            .CopyOut(CaptureTag("aecHAECEnable"), enabled, "hAECEnable == nullptr") != 0) {
        return -1;
    }
    KIV_LOGD("%s HAECEnable is %d", KIV_FUNC, enabled);
    return 0;
}

int DeviceBaseImpl::getHAECHistEV(zq::ZqaIppFrame* frame, float& ev)
{
    return Report(
        Query(frame, kNullResolverGuards).Get<float>(CaptureTag("aecHAECHistEV"), "pHistEVCmp == nullptr"),
        "histEV", ev);
}

int DeviceBaseImpl::getHAECTarget(zq::ZqaIppFrame* frame, float& target)
{
    return Report(
        Query(frame, kNullResolverGuards).Get<float>(CaptureTag("aecHAECTarget"), "pAeTarget == nullptr"),
        "aeTarget", target);
}

int DeviceBaseImpl::getHAECFaceEV(zq::ZqaIppFrame* frame, float& ev)
{
    return Report(
        Query(frame, kNullResolverGuards).Get<float>(CaptureTag("aecHAECFaceEV"), "pFaceEV == nullptr"),
        "faceEV", ev);
}

int DeviceBaseImpl::GetHaecFaceContrast(zq::ZqaIppFrame* frame, float& contrast)
{
    return Report(Query(frame, kNullResolverGuards)
                      .Get<float>(CaptureTag("aecHAECFaceContrast"), "pFaceContrast == nullptr"),
                  "faceContrast", contrast);
}

int DeviceBaseImpl::GetHaecDrLumaRatio(zq::ZqaIppFrame* frame, float& ratio)
{
    auto query = Query(frame, {.noResolver = kResolverIsNull.AsError()});
    const auto value = query.Get<float>(CaptureTag("aecDrLumaRatio"), "pDrLumaRatio == nullptr");
    return Report(value, "drLumaRatio", ratio, ANDROID_LOG_ERROR);
}

int DeviceBaseImpl::getHAECColorFrameRatio(zq::ZqaIppFrame* frame, float& ratio)
{
    return Report(Query(frame, kNullResolverGuards)
                      .Get<float>(CaptureTag("aecHAECColorFrameRatio"), "pColorFrameRatio == nullptr"),
                  "colorFrameRatio", ratio);
}

int DeviceBaseImpl::getHAECFn(zq::ZqaIppFrame* frame, float& fNumber)
{
    constexpr Kiv::Field<float> kFNumber{4};
    return Report(Query(frame, kNullResolverGuards)
                      .Get(CaptureTag("AECApertureInfo"), kFNumber, "aPertureInfo == nullptr"),
                  "fNumber", fNumber);
}

int DeviceBaseImpl::GetHAECMaxChannelDiff(zq::ZqaIppFrame* frame, float& difference)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("maxChannelDiff"), difference, "pMaxChannelDiffInfo == nullptr");
}

int DeviceBaseImpl::GetHaecSafeShutter(zq::ZqaIppFrame* frame, float& shutter)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecSafeShutter"), shutter, "safeExpo == nullptr");
}

int DeviceBaseImpl::GetHaecExif(zq::ZqaIppFrame* frame, HAECExifInfo& exif)
{
    if (Query(frame, kNullResolverGuards).CopyOut(CaptureTag("AECCoreExif"), exif, "aecExif == nullptr") !=
        0) {
        return -1;
    }
    KIV_LOGD("%s exif_Lv %f", KIV_FUNC, exif.exif_Lv);
    return 0;
}

}  // namespace ZqCamera
