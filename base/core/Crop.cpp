// The windows that the stages of the platform's pipeline cut from a frame.
#include <algorithm>

#include <securec.h>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr char kIfeCropSection[] = "org.quic.camera.ifecropinfo";
constexpr char kStreamCropSection[] = "com.qti.camera.streamCropInfo";
constexpr char kCropRegionsSection[] = "com.qti.cropregions";
constexpr Tag kScalerCropTag = Kiv::AndroidTag::kScalerCropRegion;

constexpr Kiv::Field<pp_crop_region_info_t> kIfeCrop{32};
constexpr Kiv::Field<ZqRectangle> kStreamCrop{16};
constexpr Kiv::Field<pp_crop_region_info_t> kFirstCameraWindow{0};

constexpr Complaint kNoIfeCrop = Says("%s() get cropinfo fail");
constexpr Complaint kNoStreamCrop = Says("%s() get StreamCropInfo fail");

void LogRegion(const char* label, const ZqRectangle& region, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s [%d, %d, %d, %d]", label, region.left, region.top, region.width,
               region.height);
}

void LogCropInfo(int priority, const ZqRectangle& crop, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    KIV_LOG_AT(site, priority, "cropinfo=(%d %d %d %d)", crop.left, crop.top, crop.width, crop.height);
}

// A frame of a single camera has no array of windows. The scaler's crop region stands in, if it has that.
int CopyCameraWindow(DeviceBase& device, zq::ZqaIppFrame* frame, FrameQuery query, const char* key, int index,
                     pp_crop_region_info_t& window)
{
    query.NeedsResolver().Requires(index >= 0, "index < 0");
    if (query && query.CopyOut(CaptureTag(key), kFirstCameraWindow.At(index), window) != 0) {
        device.GetScalerCropRegion(frame, window, 0);
    }
    return query.GuardResult();
}

}  // namespace

int DeviceBaseImpl::GetCropRegionInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int)
{
    return Query(frame, kFramePointerGuards)
        .CopyIfPresent({kIfeCropSection, "AppliedCrop"}, kIfeCrop, info.crop, kNoIfeCrop);
}

int DeviceBaseImpl::GetIFECropRegionInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int)
{
    return Query(frame, kFramePointerGuards)
        .CopyIfPresent({kIfeCropSection, "SensorIFEAppliedCrop"}, kIfeCrop, info.crop, kNoIfeCrop);
}

int DeviceBaseImpl::GetScalerCropRegion(zq::ZqaIppFrame* frame, pp_crop_region_info_t& region,
                                        int cameraIndex)
{
    if (Query(frame).CopyOut(kScalerCropTag.OfCamera(cameraIndex), region, "cropRegion == nullptr") != 0) {
        return -1;
    }
    LogRegion("region", region);
    return 0;
}

int DeviceBaseImpl::SetScalerCropRegion(zq::ZqaIppFrame* frame, const pp_crop_region_info_t& region,
                                        int cameraIndex)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    LogRegion("region", region);
    return Query(frame).Write(kScalerCropTag.OfCamera(cameraIndex), &region,
                              sizeof(region) / sizeof(region.left));
}

int DeviceBaseImpl::GetFixedFOVCropRegion(zq::ZqaIppFrame* frame, pp_crop_region_info_t& region, int)
{
    auto query = Query(frame);
    if (query.CopyOut(CaptureTag("FixedFOVCropRegion"), region) == 0) {
        LogRegion("fixed FOV region", region);
    } else if (query) {
        GetScalerCropRegion(frame, region, 0);
    }
    return query.GuardResult();
}

int DeviceBaseImpl::GetUserCropInfoByCameraIndex(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                                 int index, int)
{
    return CopyCameraWindow(*this, frame, Query(frame, kFramePointerGuards), "allDzWindow", index, info.crop);
}

int DeviceBaseImpl::GetIFECropInfoByCameraIndex(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                                int index, int)
{
    KIV_LOGD("GetIFECropInfoByCameraIndex");
    return CopyCameraWindow(*this, frame, Query(frame, kFramePointerGuards), "allISPCropWindow", index,
                            info.crop);
}

int DeviceBaseImpl::GetStreamCropInfo(zq::ZqaIppFrame* frame, ZqRectangle& crop, int)
{
    constexpr Tag kTag = Tag(kStreamCropSection, "StreamCropInfo").PerStream();
    auto query = Query(frame, kFramePointerGuards);
    if (query.CopyOut(kTag, kStreamCrop, crop, kNoStreamCrop) == 0) {
        LogCropInfo(ANDROID_LOG_DEBUG, crop);
    }
    return query.GuardResult();
}

bool DeviceBaseImpl::GetStreamCropEnable(zq::ZqaIppFrame* frame)
{
    constexpr Tag kTag = Tag(kStreamCropSection, "EnableStreamCrop").InUsecaseSection();
    const auto enabled = Query(frame, kFramePointerGuards).Get<uint8_t>(kTag);
    if (!enabled) {
        return false;
    }
    KIV_LOGD("%s() get streamCropEnabled %d", KIV_FUNC, *enabled);
    return *enabled != 0;
}

int DeviceBaseImpl::GetIPECropInfo(zq::ZqaIppFrame* frame, ZqRectangle& crop, int)
{
    constexpr Tag kTag = Tag(kCropRegionsSection, "ChiNodeResidualCrop").Realtime();
    auto query = Query(frame, kFramePointerGuards);
    if (query.CopyOut(kTag, crop, kNoStreamCrop) == 0) {
        LogCropInfo(ANDROID_LOG_WARN, crop);
    }
    return query.GuardResult();
}

int DeviceBaseImpl::GetSmoothCropRect(zq::ZqaIppFrame* frame, int* rect)
{
    constexpr Tag kTag = Tag(kCropRegionsSection, "SmoothNodeResidualCrop").DataList();
    auto query = Query(frame, {Says("%s()  frame is NULL!").AsError(), kResolverIsNull.AsError()});
    const void* crop = query.Find(kTag, Says("%s() pChiRect is NULL!").AsError());
    if (crop == nullptr) {
        return -1;
    }
    KIV_LOG_IF_FAILED(memcpy_s(rect, sizeof(ChiRect), crop, sizeof(ChiRect)));
    return 0;
}

int DeviceBaseImpl::GetCropPixelShift(zq::ZqaIppFrame* frame, _zqa_point& shift)
{
    auto query = Query(frame, kFramePointerGuards);
    if (query.CopyOut({"com.qti.chi.pixelshift", "PixelShift"}, shift) == 0) {
        KIV_LOGI("%s() get pixelShiftInfo[%d, %d]", KIV_FUNC, shift.x, shift.y);
    }
    return query.GuardResult();
}

// The front end's crop is centred on the sensor, so its margins are the same on both sides.
bool DeviceBaseImpl::GetSensorDimension(zq::ZqaIppFrame* frame, SizeItem& size)
{
    pp_output_capture_info_t info{};
    if (GetCropRegionInfo(frame, info, 1) != 0) {
        KIV_LOGI("%s() get crop region info error!", KIV_FUNC);
        return false;
    }
    size.width = static_cast<uint32_t>(info.crop.width) + 2 * static_cast<uint32_t>(info.crop.left);
    size.height = static_cast<uint32_t>(info.crop.height) + 2 * static_cast<uint32_t>(info.crop.top);
    return true;
}

// The largest centred window of `full` that has the shape of `out`. Single precision can cost it a pixel.
bool DeviceBaseImpl::GetCameraIfMap(const SizeItem& full, const SizeItem& out, ZqRectangle& map)
{
    if (full.width == 0 || full.height == 0 || out.width == 0 || out.height == 0) {
        return false;
    }
    const auto outWidth = static_cast<float>(out.width);
    const auto outHeight = static_cast<float>(out.height);
    const float scale =
        std::min(static_cast<float>(full.width) / outWidth, static_cast<float>(full.height) / outHeight);
    const auto width = Kiv::Truncate<uint32_t>(scale * outWidth);
    const auto height = Kiv::Truncate<uint32_t>(scale * outHeight);
    map = {static_cast<int32_t>((full.width - width) / 2), static_cast<int32_t>((full.height - height) / 2),
           static_cast<int32_t>(width), static_cast<int32_t>(height)};
    return true;
}

}  // namespace ZqCamera
