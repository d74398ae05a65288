#include "base/core/FixedResults.h"

#include "Log.h"
#include "base/core/Complaint.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

int CheckFrame(const zq::ZqaIppFrame* frame, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    return frame != nullptr ? 0 : Fail(kFrameIsNull, site);
}

}  // namespace

int FixedResults::getAwbGain(zq::ZqaIppFrame* frame, int*, int)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    return 0;
}

int FixedResults::getAeDynamicRange(zq::ZqaIppFrame* frame, uint32_t&, int)
{
    return CheckFrame(frame);
}

int FixedResults::getAeGain(zq::ZqaIppFrame* frame, int*, int, int)
{
    return CheckFrame(frame);
}

int FixedResults::setVideoMaintainInfo(zq::ZqaIppFrame* frame, const void*, int)
{
    return CheckFrame(frame);
}

int FixedResults::getAEHDRSceneStatus(zq::ZqaIppFrame* frame, uint8_t*)
{
    return CheckFrame(frame);
}

int FixedResults::SetAeDynamicRange(zq::ZqaIppFrame* frame, uint32_t)
{
    return CheckFrame(frame);
}

int FixedResults::SetAeHdrSceneStatus(zq::ZqaIppFrame* frame, uint8_t)
{
    return CheckFrame(frame);
}

}  // namespace ZqCamera
