// The results of automatic white balance (AWB).
#include "framework/records/WhiteBalance.h"

#include "base/core/DeviceBaseImpl.h"
#include "base/core/Platform3A.h"

namespace ZqCamera {

namespace {
// Three reads of one metadata record, AwbFrameControl, which share their guards and this
// complaint: one converts it to the caller's gain structure, the others take a single field.
constexpr Complaint kNoFrameControl = Says("%s() pAWBFrameControl is NULL!");
}

int DeviceBaseImpl::getAwbGain(zq::ZqaIppFrame* frame, AwbGainParams* gains, int)
{
    return Query(frame, kNullResolverGuards)
        .ConvertOut<AwbGainParams>(AwbFrameControl::kTag, gains, kNoFrameControl);
}

// The unnamed last parameter is ignored, as in getAwbGain. The frame is a reference, so its
// address goes into the query.
int DeviceBaseImpl::GetAwbGGain(zq::ZqaIppFrame& frame, int& gain, int)
{
    return Query(&frame, kNullResolverGuards)
        .ConvertOut(AwbFrameControl::kTag, AwbFrameControl::kGreenGain, &gain, kNoFrameControl);
}

int DeviceBaseImpl::getColorTemperature(zq::ZqaIppFrame* frame, float& temperature)
{
    return Query(frame, kNullResolverGuards)
        .ConvertOut(AwbFrameControl::kTag, AwbFrameControl::kColorTemperature, &temperature, kNoFrameControl);
}

}  // namespace ZqCamera
