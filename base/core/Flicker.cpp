// What auto-exposure has found out about flickering light.
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

int DeviceBaseImpl::getBeforeFreq1Filter(zq::ZqaIppFrame* frame, float& value)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("BeforeFreq1Filter"), value, "beforeFreq1Filter == nullptr");
}

int DeviceBaseImpl::getAfterFreq1Filter(zq::ZqaIppFrame* frame, float& value)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("AfterFreq1Filter"), value, "afterFreq1Filter == nullptr");
}

int DeviceBaseImpl::getWaveDepth(zq::ZqaIppFrame* frame, float& depth)
{
    return Query(frame, kNullResolverGuards).CopyOut(CaptureTag("WaveDepth"), depth, "waveDepth == nullptr");
}

int DeviceBaseImpl::getAecFlickerScene(zq::ZqaIppFrame* frame, int8_t& scene)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecFlickerScene"), scene, "flickerScene == nullptr");
}

int DeviceBaseImpl::getAEFlickerShutter(zq::ZqaIppFrame* frame, uint32_t& shutter)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecFlickerShutter"), shutter, "flickerShutter == nullptr");
}

int DeviceBaseImpl::getAEFlickerGain(zq::ZqaIppFrame* frame, uint32_t& gain)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecFlickerGain"), gain, "flickerGain == nullptr");
}

int DeviceBaseImpl::GetAECBandingType(zq::ZqaIppFrame* frame, uint8_t& type)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("bandingType"), type, Says("%s() bandingType is NULL!"));
}

}  // namespace ZqCamera
