// The state of auto-exposure (AE), its AI assistance, and exposure compensation.
#include <algorithm>
#include <limits>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "framework/TableIds.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

struct EvStep {
    uint32_t numerator;
    uint32_t denominator;
};

// The framework numbers the brighter exposures by their stops, and the darker ones from 5 up.
int EvTypeOf(int stops)
{
    constexpr int64_t kLastBrighterType = 4;
    if (stops >= 0) {
        return stops;
    }
    return static_cast<int>(std::min<int64_t>(kLastBrighterType - stops, std::numeric_limits<int>::max()));
}

}  // namespace

int DeviceBaseImpl::getAECaptureIntent(zq::ZqaIppFrame* frame, uint8_t& intent)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecCaptureIntent"), intent, "capIntent == nullptr");
}

int DeviceBaseImpl::getAEAeState(zq::ZqaIppFrame* frame, uint8_t& state)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("aecAEState"), state, "aeState == nullptr");
}

int DeviceBaseImpl::getAEFlashState(zq::ZqaIppFrame* frame, uint8_t& state)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecFlashState"), state, "flashState == nullptr");
}

int DeviceBaseImpl::getAEAeMode(zq::ZqaIppFrame* frame, uint8_t& mode)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("aecAEMode"), mode, "aeMode == nullptr");
}

int DeviceBaseImpl::getAEAeLock(zq::ZqaIppFrame* frame, uint8_t& lock)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("aecAELock"), lock, "aeLock == nullptr");
}

bool DeviceBaseImpl::GetAEConvergeState(zq::ZqaIppFrame* frame)
{
    uint8_t state = 0;
    return getAEAeState(frame, state) == 0 && state == Kiv::AeState::kConverged;
}

uint32_t DeviceBaseImpl::GetAEFrameType(zq::ZqaIppFrame* frame)
{
    const auto type = Query(frame, kNullResolverGuards)
                          .Get<uint32_t>(CaptureTag("FrameType"), Says("ae frame type nullptr").WithFile());
    if (!type) {
        return static_cast<uint32_t>(-1);
    }
    KIV_FILE_LOGD("ae frame type = %d", static_cast<int>(*type));
    return *type;
}

int DeviceBaseImpl::getAIAELabel(zq::ZqaIppFrame* frame, int& label)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("AIAELabel"), label, "pAIAELabel == nullptr");
}

int DeviceBaseImpl::getAIAEDeltaEV(zq::ZqaIppFrame* frame, float& deltaEv)
{
    if (Query(frame, kNullResolverGuards)
            .CopyOut(CaptureTag("aecAIAEDeltaEV"), deltaEv, "AecAIAEDeltaEV == nullptr") != 0) {
        return -1;
    }
    KIV_LOGD("%s deltaEV is %f", KIV_FUNC, deltaEv);
    return 0;
}

int DeviceBaseImpl::getAecSpeed(zq::ZqaIppFrame* frame, float& speed)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("aecSpeed"), speed, "speed == nullptr");
}

int DeviceBaseImpl::getAecRatio(zq::ZqaIppFrame* frame, float& ratio)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("aecRatio"), ratio, "ratio == nullptr");
}

int DeviceBaseImpl::GetAECFaceEV(zq::ZqaIppFrame* frame, int& ev)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecFaceEv"), ev, Says("%s() pAECFaceEV is NULL!"));
}

int DeviceBaseImpl::GetAECIsTripod(zq::ZqaIppFrame* frame, uint32_t& isTripod)
{
    return Query(frame).CopyOut(CaptureTag("isTripod"), isTripod, "pIsTripod == nullptr");
}

int DeviceBaseImpl::GetExposureCompValue(zq::ZqaIppFrame* frame, int& compensation)
{
    constexpr Complaint kAbsent = Says("%s() exposureCompValue is null.").AsDebug();
    auto query = Query(frame, kNullResolverGuards).NeedsResolver();
    if (query.CopyOut(Kiv::AndroidTag::kAeExposureCompensation, compensation, kAbsent) == 0) {
        KIV_LOGD("exposureCompValue GetMetaData is %d", compensation);
    }
    return query.GuardResult();
}

int DeviceBaseImpl::getEVType(zq::ZqaIppFrame* frame, int ev, int& type)
{
    const auto evStep = Query(frame).Get<EvStep>(Kiv::AndroidTag::kAeCompensationStep, "evStep == nullptr");
    if (!evStep) {
        return -1;
    }
    KIV_RETURN_IF(evStep->denominator == 0, -1);
    const float stopsPerStep =
        static_cast<float>(evStep->numerator) / static_cast<float>(evStep->denominator);
    type = EvTypeOf(Kiv::Truncate<int>(stopsPerStep * static_cast<float>(ev)));
    return 0;
}

}  // namespace ZqCamera
