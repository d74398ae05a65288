// Luma, its targets, and the light value (LV).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/Platform3A.h"

namespace ZqCamera {

namespace {

// Hands out brightness figures that the platform attached to a frame, and computes a light value
// of its own. Nearly all methods are one query that copies or converts a single tag and reports a
// missing one with its own message. The exception is the integer getAELv, which gathers aperture,
// ISO, exposure time and average luma through other device methods and passes them to EstimateLv.
// No state is kept between calls.
constexpr auto kLogTag = LogTag::kDevice;

constexpr Tag kFrameLumaTag = CaptureTag("aecFrameLuma");
constexpr Complaint kNoFrameLuma = Says("%s() pAECFrameLuma is NULL!");

// In tenths of a stop.
constexpr int kLowestLv = -45;
// With -45 below, the range runs from -4.5 to 20 stops.
constexpr int kHighestLv = 200;

// The precision of each step is binding, down to the single-precision 1 / ln 2.
int EstimateLv(float aperture, int iso, int exposureUs, uint32_t averageLuma)
{
    // Keeps the logarithm finite for a black frame, whose average luma of 0 counts as 2.
    constexpr uint32_t kDarkestLuma = 2;
    constexpr double kMidGreyLuma = 46.0;
    constexpr float kBaseIso = 100.0F;
    constexpr double kUsPerSecond = 1000000.0;
    constexpr double kStepsPerStop = 10.0;

    // Takes ten times log2 of (aperture² x 100 x luma) / (seconds x ISO x 46). Aperture 2.0, ISO
    // 100, 10000 us and luma 46 give 18400 / 46 = 400, whose log2 is 8.64, so the result is 86.
    // `iso` and `exposureUs` must be positive, which getAELv checks, because they form the
    // divisor.
    const double light =
        aperture * aperture * kBaseIso * static_cast<float>(std::max(averageLuma, kDarkestLuma));
    const double exposure = exposureUs / kUsPerSecond * iso * kMidGreyLuma;
    return Kiv::Truncate<int>(std::log(light / exposure) * std::numbers::log2e_v<float> * kStepsPerStop);
}

}  // namespace

int DeviceBaseImpl::getDeviceEnvLuma(zq::ZqaIppFrame* frame, int* luma)
{
    return Query(frame).ConvertOut<float>(kFrameLumaTag.ViaFrame(), luma, kNoFrameLuma);
}

int DeviceBaseImpl::getDeviceCurrentLuma(zq::ZqaIppFrame* frame, uint32_t* luma)
{
    return Query(frame).ConvertOut<float>(kFrameLumaTag.ViaFrame(), luma, kNoFrameLuma);
}

int DeviceBaseImpl::getCurrentLuma4Ovrin(zq::ZqaIppFrame* frame, uint32_t* luma)
{
    if (Query(frame, kNullResolverGuards).ConvertOut<float>(kFrameLumaTag, luma, kNoFrameLuma) != 0) {
        return -1;
    }
    // `luma` is read only after the query has succeeded, so the early return above must stay ahead
    // of this line.
    KIV_LOGD("%s() envLuma: %d", KIV_FUNC, static_cast<int>(*luma));
    return 0;
}

int DeviceBaseImpl::GetSmartAECurLuma(zq::ZqaIppFrame* frame, float* luma)
{
    return Query(frame, kNullResolverGuards).ConvertOut<float>(kFrameLumaTag, luma, kNoFrameLuma);
}

int DeviceBaseImpl::getDeviceTargetLuma(zq::ZqaIppFrame* frame, uint32_t* target)
{
    if (Query(frame, kNullResolverGuards)
            .ConvertOut<uint32_t>(CaptureTag("EV0Target"), target, Says("%s() pFlag is NULL!")) != 0) {
        return -1;
    }
    KIV_LOGD("%s() EV0Target: %u", KIV_FUNC, *target);
    return 0;
}

int DeviceBaseImpl::GetVeltoAEtarget(zq::ZqaIppFrame* frame, float& target)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("VELTOEV0Target"), target, Says("%s() VeltoAEtarget is NULL!").AsError());
}

int DeviceBaseImpl::GetVeltoAESafeTarget(zq::ZqaIppFrame* frame, float& target)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("VeltoSafeTarget"), target, Says("%s() safeTarget is NULL!"));
}

int DeviceBaseImpl::GetAvgLum(zq::ZqaIppFrame* frame, uint32_t* avgLum)
{
    return Query(frame)
        .Needs(avgLum, "avgLum == nullptr")
        .ConvertOut(AecFrameInfo::kTag, AecFrameInfo::kAverageLuma, avgLum,
                    Says("%s() pAECFrameinfo is NULL!"));
}

int DeviceBaseImpl::getLVvalue(zq::ZqaIppFrame* frame, int& lv)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("aecLV"), lv, "AECLV == nullptr");
}

int DeviceBaseImpl::getAlsLVvalue(zq::ZqaIppFrame* frame, int& lv)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("alsLV"), lv, "AlsLV == nullptr");
}

// Passes on the platform's own light value. The overload with an `int*` estimates one instead, so
// whether a caller passes a variable or its address decides which source it gets.
int DeviceBaseImpl::getAELv(zq::ZqaIppFrame* frame, float& lv)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(AecFrameControl::kTag, AecFrameControl::kLightValue, lv,
                 Says("%s() pAECFrameControl is NULL!"));
}

int DeviceBaseImpl::getAELv(zq::ZqaIppFrame* frame, int* lv)
{
    // `*lv` is written only after all four inputs have been read, so a failure on the way leaves
    // the caller's value alone.
    if (frame == nullptr || lv == nullptr) {
        return Fail(Says("%s: input is nullptr!"));
    }
    float aperture = 0.0F;
    KIV_RETURN_IF(GetApertures(frame, aperture) != 0, -1);

    int iso = 0;
    if (getIso(frame, &iso, 1, 0, 0) != 0) {
        return Fail("getIso(frame, &iso) != 0");
    }
    // Zero or less would make the divisor in EstimateLv zero or negative. The exposure time is
    // tested below for the same reason.
    KIV_RETURN_IF(iso <= 0, -1);

    int expoTime = 0;
    if (getActualExposure(frame, &expoTime, 1, 0, 0) != 0) {
        return Fail("getActualExposure(frame, &expoTime) != 0");
    }
    KIV_RETURN_IF(expoTime <= 0, -1);

    uint32_t avgLum = 0;
    KIV_RETURN_IF(GetAvgLum(frame, &avgLum) != 0, -1);

    const int estimate = EstimateLv(aperture, iso, expoTime, avgLum);
    *lv = std::clamp(estimate, kLowestLv, kHighestLv);
    // An estimate out of range is logged but still counts as success: 215 is stored as 200, and
    // the answer is 0.
    if (*lv != estimate) {
        KIV_LOGE("%d", estimate);
    }
    return 0;
}

int DeviceBaseImpl::getLightLux(zq::ZqaIppFrame* frame, float& lux)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecLightLuxValue"), lux, "lightLuxValue == nullptr");
}

}  // namespace ZqCamera
