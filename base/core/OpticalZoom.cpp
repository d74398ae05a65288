// The platform's input metadata for optical zoom, and its conversion for the camera-switching (SAT)
// algorithm.
#include <array>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "framework/records/Zoom.h"

namespace ZqCamera {

namespace {

// Reads one block of platform metadata at fixed byte offsets and serves it in two ways. The two
// crop getters look up one camera by its id and copy a single rectangle. ConvertInputMetadata
// fills a SatInput with the shared values and the first four cameras, adding a focus distance that
// comes from other tags. All of them get the block from FindZoomInput, which asks for enough bytes
// to cover every offset used here.
constexpr auto kLogTag = LogTag::kDevice;

// The start of one camera's entry. The fields that are only passed on are named for the offset at which the
// first camera has them.
struct ZoomCamera {
    // The order and sizes of the fields are the platform's layout, so none may be moved or
    // dropped. The unused ones hold the later fields in place. Offsets in the names count from the
    // start of the block, where the first entry begins at 8, so rect16 lies 8 bytes into this
    // struct.
    uint32_t value8;
    int32_t cameraId;
    ZqRectangle rect16;
    ZqRectangle ifeLimitCrop;
    ZqRectangle rect48;
    ZqRectangle rect64;
    ZqRectangle rect80;
    ZqRectangle sensorIfeAppliedCrop;
    ZqRectangle rect112;
    ZqRectangle noMarginCrop;
    ZqRectangle ispCrop;
    ZqRectangle rect160;
    uint32_t value176;
    float value180;
    uint32_t unused184;
    std::array<uint32_t, 2> value188;
    uint32_t unused196;
    std::array<uint32_t, 4> value200;
};

constexpr Kiv::Field<uint32_t> kFirstWord{0};
constexpr Kiv::Field<uint8_t> kInputCount{4};
constexpr Kiv::Field<ZoomCamera> kFirstCamera{8};
constexpr Kiv::Field<uint32_t> kSharedValue{3660};
constexpr Kiv::Field<uint32_t> kTrailingValue{3668};
constexpr Kiv::Field<uint32_t> kButtonZoom{4372};
// Pins the layout at a field in the middle and at the end. An entry takes 208 bytes, and 8 + 208 =
// 216.
static_assert(kFirstCamera.offset + offsetof(ZoomCamera, noMarginCrop) == 128 && kFirstCamera.End() == 216);

// The conversion answers nothing, so its guard line has no result.
constexpr Complaint kNoFrameToConvert = Says("frame == nullptr is true!");

// An entry is longer than the part declared above: camera 1 starts at 8 + 456 = 464, and the
// eighth entry ends at 3656, before kSharedValue.
constexpr size_t kCameraStride = 456;
constexpr int kCameraCount = 8;
constexpr int kSatCameraCount = 4;

Kiv::ByteView FindZoomInput(FrameQuery& query)
{
    constexpr Tag kTag = {"com.qti.chi.multicamerainputmetadata", "InputMetadataOpticalZoom"};
    // kButtonZoom is the furthest field, so its end, 4376, is the size to ask for. A field added
    // beyond it would have to take its place here.
    return query.View(kTag, kButtonZoom.End(), Says("%s() InputMetadataOpticalZoom is null."));
}

ZoomCamera CameraAt(Kiv::ByteView input, int index)
{
    // The index is not checked here; callers stay below kCameraCount.
    return input.Get(kFirstCamera.At(index, kCameraStride));
}

// A camera that is not in use has no entry, which is no failure.
int CopyCropOfCamera(FrameQuery query, int cameraId, ZqRectangle ZoomCamera::*crop, ZqRectangle& out)
{
    const Kiv::ByteView input = FindZoomInput(query);
    if (!input) {
        return -1;
    }
    // The first entry with the id wins. If none has it, `out` keeps its old value and the answer
    // is still 0, so callers should set the crop beforehand.
    for (int index = 0; index < kCameraCount; ++index) {
        if (const ZoomCamera camera = CameraAt(input, index); camera.cameraId == cameraId) {
            out = camera.*crop;
            break;
        }
    }
    return 0;
}

// By the laser, or by the lens when the laser has no reading.
int32_t FocusDistanceCm(FrameQuery& query)
{
    KIV_LOG_AS("ConvertInputMetadata");
    constexpr int32_t kWithoutLaserCm = 200;
    constexpr int32_t kMmPerCm = 10;
    constexpr float kCmPerMetre = 100.0F;

    // There are three outcomes without a usable laser reading: no tag gives 200 cm at once, a
    // reading of 0 turns to the lens, and a missing lens value then gives 0.
    const auto laserMm = query.Get<int32_t>(CaptureTag("laserDistance"),
                                            Says("can't get laserDistance data, set default value"));
    if (!laserMm) {
        return kWithoutLaserCm;
    }
    KIV_LOGD("laserdistance :%d", *laserMm);
    if (*laserMm != 0) {
        // Whole centimetres, rounded towards zero: 1234 mm gives 123, and 5 mm gives 0.
        return *laserMm / kMmPerCm;
    }

    const auto dioptres = query.Get<float>(Kiv::AndroidTag::kLensFocusDistance, Says("laserdistance"));
    if (!dioptres) {
        return 0;
    }
    KIV_LOGD("laserdistance :%f", *dioptres);
    // A lens at infinity reports 0 dioptres, which saturates.
    return Kiv::Truncate<int32_t>(kCmPerMetre / *dioptres);
}

// The shared value and the distance belong to no single camera, so each output entry gets the same
// two. The unused words are not passed on.
void ConvertCamera(const ZoomCamera& camera, uint32_t sharedValue, int32_t distanceCm, SatCameraInput& out)
{
    out.value8 = camera.value8;
    out.cameraId = camera.cameraId;
    out.sharedValue = sharedValue;
    out.rect16 = camera.rect16;
    out.ifeLimitCrop = camera.ifeLimitCrop;
    out.rect48 = camera.rect48;
    out.rect64 = camera.rect64;
    out.rect80 = camera.rect80;
    out.sensorIfeAppliedCrop = camera.sensorIfeAppliedCrop;
    out.noMarginCrop = camera.noMarginCrop;
    out.rect112 = camera.rect112;
    out.ispCrop = camera.ispCrop;
    out.rect160 = camera.rect160;
    out.value176 = camera.value176;
    out.value180 = camera.value180;
    out.afFocusDistCm = distanceCm;
    out.value188 = camera.value188;
    out.value200 = camera.value200;
}

void LogCrop(const char* name, int index, const ZqRectangle& crop)
{
    KIV_LOG_AS("ConvertInputMetadata");
    KIV_LOGD("[VM_SAT] %s cameraMeta[%d]:l:%d t:%d w:%d h:%d", name, index, crop.left, crop.top, crop.width,
             crop.height);
}

void LogCamera(int index, const ZoomCamera& camera, int32_t distanceCm)
{
    KIV_LOG_AS("ConvertInputMetadata");
    const ZqRectangle& limit = camera.ifeLimitCrop;

    LogCrop("sensorIFEAppliedCrop", index, camera.sensorIfeAppliedCrop);
    KIV_LOGD("[VM_SAT] IFElimitCrop cameraMeta[%d]:l:%d t:%d w:%d h:%d afFocusDistCm:%d", index, limit.left,
             limit.top, limit.width, limit.height, distanceCm);
    LogCrop("NoMarginCrop", index, camera.noMarginCrop);
    LogCrop("ISPCrop", index, camera.ispCrop);
}

}  // namespace

int DeviceBaseImpl::GetRealTimeUserCropInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                            int cameraId)
{
    // The pointer to member selects the rectangle, so this getter and the next differ only in that
    // argument.
    return CopyCropOfCamera(Query(frame), cameraId, &ZoomCamera::noMarginCrop, info.crop);
}

int DeviceBaseImpl::GetRealTimeIspZoomInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                           int cameraId)
{
    return CopyCropOfCamera(Query(frame), cameraId, &ZoomCamera::ispCrop, info.crop);
}

void DeviceBaseImpl::ConvertInputMetadata(zq::ZqaIppFrame* frame, void* satInput)
{
    KIV_RETURN_VOID_IF(satInput == nullptr);
    auto query = Query(frame, {.noFrame = kNoFrameToConvert});
    const Kiv::ByteView input = FindZoomInput(query);
    // Leaves before the first write, so without the metadata `satInput` stays as it was.
    if (!input) {
        return;
    }

    auto& sat = *static_cast<SatInput*>(satInput);
    const int32_t distanceCm = FocusDistanceCm(query);
    sat.inputMetaNum = input.Get(kInputCount);
    sat.trailingValue = input.Get(kTrailingValue);
    sat.buttonZoom = input.Get(kButtonZoom);
    // The frame number is not set in this method; the log shows what the caller put there.
    KIV_LOGD("[VM_SAT] pSatInputMeta->inputMetaNum = %d, buttonZoom:%d, frmae:%d", sat.inputMetaNum,
             static_cast<int>(sat.buttonZoom), static_cast<int>(sat.frameNumber));

    // Converts four entries whatever inputMetaNum says, so readers of `sat.cameras` need that
    // count to tell which ones are in use.
    for (int index = 0; index < kSatCameraCount; ++index) {
        const ZoomCamera camera = CameraAt(input, index);
        ConvertCamera(camera, input.Get(kSharedValue), distanceCm, sat.cameras[index]);
        LogCamera(index, camera, distanceCm);
    }
    KIV_LOGD("InputMetadataOpticalZoom GetMetaData is %d %d", static_cast<int>(input.Get(kFirstWord)),
             sat.inputMetaNum);
}

}  // namespace ZqCamera
