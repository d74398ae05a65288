// The zoom ratio, and the switch from one camera to the next.
#include "framework/records/Zoom.h"

#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {
// Reads zoom and camera-switch values from a frame's metadata. Each method builds a query with its
// guards, makes one read and keeps nothing between calls. What comes back differs: the ratio
// itself, a success flag, or an int result with the value in an out parameter.
constexpr Complaint kNoData = Says("%s() pData is nullptr!");
}

float DeviceBaseImpl::GetFrameZoomRatio(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, {.noFrame = {"frame == nullptr", "0.0"}});
    // A ratio of 0.0 stands for a failed read, so callers must rule it out before they divide by
    // it.
    return query.Get<float>(Kiv::AndroidTag::kZoomRatio, Says("%s error !")).value_or(0.0F);
}

int DeviceBaseImpl::GetSwicthPointZoomRegion(zq::ZqaIppFrame* frame, int, int index, McxZoomRegions& regions)
{
    constexpr Kiv::Field<McxZoomRegions> kFirstRegions{0};
    // The unnamed int is ignored; index alone picks the region, with 0 for the first.
    return Query(frame)
        .NeedsResolver()
        .Requires(index >= 0, "index < 0")
        .CopyOut(CaptureTag("switchPointdzWindow"), kFirstRegions.At(index), regions, Says("pdata == null"));
}

bool DeviceBaseImpl::GetInsensorZoomFlag(zq::ZqaIppFrame* frame, uint8_t& flag)
{
    auto query = Query(frame, kReturnFalseGuards);
    // True means that the flag was read, not that it is set; its value is in the out parameter.
    return query.CopyOut(CaptureTag("InSensorZoomFlag").ViaFrame(), flag, Says("%s() pFlag is NULL!")) == 0;
}

int DeviceBaseImpl::GetIsInSensorZoom(zq::ZqaIppFrame* frame, uint8_t& flag)
{
    return Query(frame).CopyOut(CaptureTag("isInSensorZoom"), flag);
}

int DeviceBaseImpl::GetEnableDissolve(zq::ZqaIppFrame* frame, uint8_t& enabled)
{
    return Query(frame).CopyOut(CaptureTag("enableDissolve").InInputSection().Realtime(), enabled, kNoData);
}

int DeviceBaseImpl::GetSlaveCameraId(zq::ZqaIppFrame* frame, int& cameraId)
{
    constexpr Tag kTag = CaptureTag("slaveCameraId").InInputSection().Realtime();
    // The entry is read as one byte and then widened: a stored 2 gives cameraId 2. Reading it as
    // an int would take in bytes beyond it.
    return Query(frame).ConvertOut<uint8_t>(kTag, &cameraId, kNoData);
}

int DeviceBaseImpl::GetDissolveInfo(zq::ZqaIppFrame* frame, int& info)
{
    return Query(frame).CopyOut(CaptureTag("dissolveInfo").Realtime(), info, kNoData);
}

int DeviceBaseImpl::GetMasterCamera(zq::ZqaIppFrame* frame, bool& isMaster)
{
    constexpr Tag kTag = {"com.qti.chi.multicamerainfo", "MasterCamera"};
    auto query = Query(frame, kNullFrameGuards);
    // Converted from a byte, not copied over the bool, whose storage must hold only a valid bool
    // value.
    return query.ConvertOut<uint8_t>(kTag, &isMaster, Says("%s() MasterCamera is NULL!"));
}

}  // namespace ZqCamera
