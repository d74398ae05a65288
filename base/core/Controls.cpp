// Controls and EXIF values that go into a frame, and the IR light.
#include <cinttypes>
#include <cstring>

#include "File.h"
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr Tag kThumbnailSizeTag = Kiv::AndroidTag::kJpegThumbnailSize;
constexpr Tag kCaptureTimeTag = CaptureTag("capture_time_info");
constexpr uint32_t kCaptureTimeSelector = 4;

constexpr char kIrNode[] = "/sys/class/leds/torch-light1/brightness";
constexpr size_t kIrCommandBytes = 100;

int WriteExif(FrameQuery query, const char* key, const char* label, int32_t value,
              Kiv::LogSite site = Kiv::LogSite::Caller())
{
    const auto id = query.Resolve(CaptureTag(key));
    if (!id) {
        return -1;
    }
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s() %s = %d", site.function, label, value);
    return query.Write(*id, &value);
}

int UseMetadataFile(Frame* frame, void (Frame::*use)(const char*, uint32_t), const char* fileName,
                    int cameraIndex, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    if (frame == nullptr || fileName == nullptr) {
        return Fail(frame == nullptr ? kFrameGuard : "fileName == nullptr", site);
    }
    KIV_LOG_AT(site, ANDROID_LOG_INFO, "Plugin chiMetadata filename = %s, index = %d", fileName, cameraIndex);
    (frame->*use)(fileName, cameraIndex);
    return 0;
}

int WriteIrNode(const char* text, const char* action, uint8_t cameraId,
                Kiv::LogSite site = Kiv::LogSite::Caller())
{
    if (text == nullptr) {
        return Fail("text == nullptr", site);
    }
    const Kiv::Descriptor node(kIrNode, O_WRONLY);
    if (!node) {
        KIV_LOG_AT(site, ANDROID_LOG_WARN, "%s open: %s err; %x\n", site.function, kIrNode,
                   static_cast<unsigned>(node.get()));
        return -1;
    }
    char command[kIrCommandBytes] = {};
    std::memcpy(command, text, strnlen(text, sizeof(command)));
    if (write(node.get(), command, sizeof(command)) < 0) {
        KIV_LOG_AT(site, ANDROID_LOG_WARN, "%s write: %s err\n", site.function, kIrNode);
        return -1;
    }
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s IR_Detction %s sccess,cameraId [%d]", site.function, action,
               cameraId);
    return 0;
}

}  // namespace

// Answers 0 also when the frame has no thumbnail size.
int DeviceBaseImpl::GetJpegThumbnailSize(zq::ZqaIppFrame* frame, int& width, int& height, int cameraIndex)
{
    auto query = Query(frame);
    if (const auto size = query.Get<SizeItem>(kThumbnailSizeTag.OfCamera(cameraIndex))) {
        width = static_cast<int>(size->width);
        height = static_cast<int>(size->height);
    }
    return query.GuardResult();
}

int DeviceBaseImpl::SetJpegThumbnailSize(zq::ZqaIppFrame* frame, int width, int height, int cameraIndex)
{
    const int32_t size[] = {width, height};
    return Query(frame).Write(kThumbnailSizeTag.OfCamera(cameraIndex), size, std::size(size));
}

int DeviceBaseImpl::SetExifFocusLength(zq::ZqaIppFrame* frame, float focalLength)
{
    auto query = Query(frame, kCustomEntryGuards);
    const auto id = query.Resolve(CaptureTag("exifFocusLength"));
    if (!id) {
        return -1;
    }
    KIV_LOGD("%s() focalLength = %f", KIV_FUNC, focalLength);
    return query.Write(*id, &focalLength);
}

int DeviceBaseImpl::SetExifBestMomentNumber(zq::ZqaIppFrame* frame, int number)
{
    return WriteExif(Query(frame, kCustomEntryGuards), "AICaptureBestMomentNumber", "bestMomentNumber",
                     number);
}

int DeviceBaseImpl::SetExifWonderfulType(zq::ZqaIppFrame* frame, int type)
{
    return WriteExif(Query(frame, kCustomEntryGuards), "AICaptureWonderfulType", "wonderfulType", type);
}

int DeviceBaseImpl::SetExifFrontFlashMode(zq::ZqaIppFrame* frame, int mode)
{
    return WriteExif(Query(frame, kCustomEntryGuards), "frontFlashMode", "flashMode", mode);
}

int DeviceBaseImpl::SetExifBackControlAEMode(zq::ZqaIppFrame* frame, int mode)
{
    return WriteExif(Query(frame, kCustomEntryGuards), "backControlAEMode", "backControlAEMode", mode);
}

int DeviceBaseImpl::SetExifLightPaitingFlashState(zq::ZqaIppFrame* frame, int state)
{
    return WriteExif(Query(frame, kCustomEntryGuards), "lightPaintingFlashState", "lightPaintingFlashState",
                     state);
}

int DeviceBaseImpl::SetExifAISceneResult(zq::ZqaIppFrame* frame, uint8_t* data, int size)
{
    auto query = Query(frame, kCustomEntryGuards);
    const auto id = query.Resolve(CaptureTag("exifAiSceneResult"));
    if (!id) {
        return -1;
    }
    KIV_RETURN_IF(size < 0 || (size > 0 && data == nullptr), -1);
    KIV_LOGD("%s() size = %d", KIV_FUNC, size);
    query.Write(*id, data, size);
    return query.Write(CaptureTag("exifAiSceneResultSize"), &size);
}

int DeviceBaseImpl::SetCaptureTimestamp(zq::ZqaIppFrame* frame, int64_t timestamp)
{
    auto query = Query(frame, kCustomEntryGuards);
    const auto id = query.Resolve(kCaptureTimeTag);
    if (!id) {
        return -1;
    }
    KIV_LOGD("devicebase set, %s() framenum:%d, timeStamp = %" PRId64, KIV_FUNC, frame->getFrameNum(0),
             timestamp);
    return query.Write(Tag(*id).Selecting(kCaptureTimeSelector), &timestamp);
}

// A tag that does not resolve fails without a word, as it does for the writers.
int DeviceBaseImpl::GetCaptureTimestamp(zq::ZqaIppFrame* frame, int64_t& timestamp)
{
    auto query = Query(frame, kCustomEntryGuards);
    const auto id = query.Resolve(kCaptureTimeTag);
    if (!id || query.CopyOut(*id, timestamp, Says("%s(), captureTimestamp is NULL!")) != 0) {
        return -1;
    }
    KIV_LOGD("devicebase get, %s() framenum:%d, captureTimestamp = %" PRId64, KIV_FUNC, frame->getFrameNum(0),
             timestamp);
    return 0;
}

int DeviceBaseImpl::SetFakeIso(zq::ZqaIppFrame* frame, uint32_t iso, int boost, int cameraIndex)
{
    auto query = Query(frame);
    query.Write(Tag(Kiv::AndroidTag::kSensorSensitivity).OfCamera(cameraIndex), &iso);
    return query.Write(Tag(Kiv::AndroidTag::kPostRawSensitivityBoost).OfCamera(cameraIndex), &boost);
}

int DeviceBaseImpl::SetFakeExpo(zq::ZqaIppFrame* frame, int64_t exposureNs, int cameraIndex)
{
    return Query(frame).Write(Tag(Kiv::AndroidTag::kSensorExposureTime).OfCamera(cameraIndex), &exposureNs);
}

int DeviceBaseImpl::SetVmMotionSpeed(zq::ZqaIppFrame* frame, float speed)
{
    return Query(frame).Publish(Kiv::CamXProperty::kMotionSpeed, &speed);
}

int DeviceBaseImpl::SetEisOffsetInfo(zq::ZqaIppFrame* frame, PreviewEisOffsetInfo offset)
{
    return Query(frame).Publish(Kiv::CamXProperty::kPreviewEisOffset, offset.values,
                                std::size(offset.values));
}

int DeviceBaseImpl::SetVmStageSceneResult(zq::ZqaIppFrame* frame, uint32_t result)
{
    return Query(frame).Publish(Kiv::CamXProperty::kStageSceneResult, &result);
}

void DeviceBaseImpl::SetBeautyIppDelayOneFrame(zq::ZqaIppFrame* frame, uint8_t delay)
{
    constexpr Guards kGuards{Says("DEBUG_EIS frame is nullptr!").WithFile().AsError(),
                             Says("DEBUG_EIS getTagEnum is NULL frame!").WithFile().AsError()};
    auto query = Query(frame, kGuards).NeedsResolver();
    if (query && query.Publish(CaptureTag("beautyIppDelay"), &delay) != 0) {
        KIV_FILE_LOGE("DEBUG_EIS com.zerdani.capture.metadata/beautyIppDelay Tag set failed!");
    }
}

int DeviceBaseImpl::OperIRMode(const char* text, uint8_t cameraId)
{
    return WriteIrNode(text, "open", cameraId);
}

int DeviceBaseImpl::CloseIRMode(const char* text, uint8_t cameraId)
{
    return WriteIrNode(text, "close", cameraId);
}

int DeviceBaseImpl::DumpDevicesMetadata(zq::ZqaIppFrame* frame, const char* fileName, int cameraIndex)
{
    return UseMetadataFile(frame, &Frame::DumpChiMetadata, fileName, cameraIndex);
}

int DeviceBaseImpl::ReadDevicesMetadata(zq::ZqaIppFrame* frame, const char* fileName, int cameraIndex)
{
    return UseMetadataFile(frame, &Frame::ReadChiMetadata, fileName, cameraIndex);
}

}  // namespace ZqCamera
