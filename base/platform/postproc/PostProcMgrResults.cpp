// Finished frames become results for the HAL.
#include <atomic>

#include <CaptureConflictMgr.h>
#include <FrameDropMonitor.h>
#include <MCS.h>
#include <MRS.h>

#include "base/platform/postproc/PostProcMgr.h"
#include "framework/Frame.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

constexpr char kDefaultJpegName[] = "default";
constexpr uint32_t kAiCaptureType = 3;
constexpr uint32_t kPostProcEndTimeKey = 1621;
constexpr uint32_t kServiceDieTimeKey = 1622;

bool IsInConflict(ZqCamera::Frame& frame)
{
    KIV_LOG_AS("DoReturnBuffer");
    CaptureInfo capture;
    capture.captureType = frame.GetFrameCaptureType();
    KIV_LOGI("capturetype = %d", capture.captureType);
    capture.timestamp = frame.GetCaptureTimestamp();
    if (!CaptureConflictMgr::GetInstance()->IsCaptureConflict(&capture)) {
        return false;
    }
    KIV_LOGI(
        "conflict is detected in the site: %s, capture will be stopped.capturetype = %d             timestamp = %ld",
        KIV_FUNC, capture.captureType, capture.timestamp);
    return true;
}

bool HasBuffers(const ZqCamera::Frame& frame, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    if (frame.getCameraBuffers().empty()) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "camBufs is empty");
        return false;
    }
    return true;
}

// The service may read the time after the call has returned, so it gets the member itself, which holds the
// plain number.
void ReportTime(const std::string& jpegName, uint32_t key, const std::atomic<uint64_t>& time)
{
    static_assert(sizeof(time) == sizeof(uint64_t) && std::atomic<uint64_t>::is_always_lock_free);
    if (auto* mcs = MCS::GetMCSInstance()) {
        mcs->ReportDataPoint(jpegName, key, sizeof(uint64_t), &time);
    }
}

void ReportFinished(const std::string& jpegName)
{
    if (auto* mrs = MRS::GetMRSInstance()) {
        mrs->ReportCapture(jpegName);
    }
    if (auto* mrs = MRS::GetMRSInstance()) {
        mrs->FinishCapture(jpegName);
    }
    if (auto* mcs = MCS::GetMCSInstance()) {
        mcs->FinishCapture(jpegName);
    }
}

}  // namespace

std::string PostProcMgr::JpegNameOf(const ZqCamera::Frame& frame, const char* fallback, Kiv::LogSite site)
{
    std::string name = fallback;
    frame.getJpegName(name);
    KIV_LOG_AT(site, ANDROID_LOG_INFO, "jpegName = %s", name.c_str());
    return name;
}

PostProcResult PostProcMgr::MakeResult(ZqCamera::Frame& frame, const std::string& jpegName, int32_t value)
{
    PostProcResult result;
    result.buffers = frame.getCameraBuffers();
    result.values = {value};
    result.type = PostProcResult::kCaptureType;
    result.frameNum = frame.getFrameNum(0);
    result.jpegName = jpegName + "_" + std::to_string(result.frameNum);
    result.status = PostProcResult::kFilled;
    return result;
}

// The framework's thread must not wait for the HAL to take a JPEG.
void PostProcMgr::QueueReturnedJpeg(const FramePtr& frame, std::optional<int32_t> deviceId)
{
    KIV_LOG_AS("InitFrameCb");
    KIV_RETURN_VOID_IF(frame == nullptr);
    if (!Enqueue([this, frame, deviceId] { DoReturnBuffer(frame, deviceId); }, KIV_HERE)) {
        // The worker is made before the first device is attached, so this capture was counted down as it was
        // loaded.
        PutBackJpeg(*frame);
    }
}

// A frame handed over directly names no device, and counts a capture down in any case.
void PostProcMgr::DoReturnBuffer(FramePtr frame)
{
    DoReturnBuffer(std::move(frame), std::nullopt);
}

// Delivered or dropped, every frame ends in FinishCapture or in FinishZorlaMoment.
void PostProcMgr::DoReturnBuffer(FramePtr frame, std::optional<int32_t> deviceId)
{
    KIV_RETURN_VOID_IF(frame == nullptr);
    const std::string snapshotType = frame->GetSnapshotType();
    const bool isZorlaMoment = snapshotType == kZorlaMoment;
    if (IsInConflict(*frame)) {
        if (isZorlaMoment) {
            FinishZorlaMoment(*frame);
        } else {
            FinishCapture(*frame, deviceId);
        }
        return;
    }
    KIV_LOGD("snapshotType = %s", snapshotType.c_str());
    if (isZorlaMoment) {
        QueueMultiJpegData(frame);
        return;
    }
    if (!HasBuffers(*frame)) {
        FinishCapture(*frame, deviceId);
        return;
    }

    const std::string jpegName = JpegNameOf(*frame, kDefaultJpegName);
    if (Deliver(frame, MakeResult(*frame, jpegName, PostProcResult::kJpegValue))) {
        ReportDelivery(jpegName);
    } else {
        KIV_LOGE("null ptr error");
        KIV_LOGE("not init");
    }
    FinishCapture(*frame, deviceId);
    PostponeWakeLockRelease();
    ReportFinished(jpegName);
    KIV_LOGD("return jpeg buffer done. jpegName = %s", jpegName.c_str());
}

// False when the HAL has no callback for this kind of result.
bool PostProcMgr::Deliver(const FramePtr& frame, PostProcResult result)
{
    if (frame->GetFrameCaptureType() == kAiCaptureType) {
        SetAdditionalResultForAICapture(frame, &result);
        const auto callback = CopyOf(&PostProcMgr::m_multiResultCb);
        if (callback) {
            callback({result});
        }
        return callback != nullptr;
    }
    const auto callback = CopyOf(&PostProcMgr::m_resultCb);
    if (callback) {
        callback(result);
    }
    return callback != nullptr;
}

void PostProcMgr::ReportDelivery(const std::string& jpegName)
{
    KIV_LOG_AS("DoReturnBuffer");
    uint64_t postProcEndTime = m_postProcEndTime;
    KIV_LOGI("jpegName(%s), serviceDieTime(%ld), postProcEndTime(%ld)", jpegName.c_str(),
             static_cast<long>(m_serviceDieTime.load()), static_cast<long>(postProcEndTime));
    ReportTime(jpegName, kPostProcEndTimeKey, m_postProcEndTime);
    ReportTime(jpegName, kServiceDieTimeKey, m_serviceDieTime);
    // A time that the HAL has set meanwhile is for the next result.
    m_postProcEndTime.compare_exchange_strong(postProcEndTime, 0);
    zq::FrameDropMonitor::getInstance()->deActivateDetector(jpegName);
}

void PostProcMgr::FinishCapture(const ZqCamera::Frame& frame, std::optional<int32_t> deviceId)
{
    PutBackJpeg(frame);
    CountDown(deviceId);
    TriggerCaptureNumCalc(/*canCapture=*/true, /*foreStage=*/false);
}

// The buffer stays with the manager for the next pre-capture, and the capture itself is still to come.
void PostProcMgr::DoReturnPrecaptureBuffer(FramePtr frame)
{
    KIV_RETURN_VOID_IF(frame == nullptr);
    if (!HasBuffers(*frame)) {
        return;
    }
    const auto result =
        MakeResult(*frame, JpegNameOf(*frame, kDefaultJpegName), PostProcResult::kPreCaptureValue);
    if (const auto callback = CopyOf(&PostProcMgr::m_resultCb)) {
        callback(result);
    } else {
        KIV_LOGE("resultCb is nullptr");
    }
    KIV_LOGI("return precapture buffer done.");
}

void PostProcMgr::SetAdditionalResultForAICapture(FramePtr frame, PostProcResult* result)
{
    KIV_RETURN_VOID_IF(frame == nullptr || result == nullptr);
    if (!HasBuffers(*frame)) {
        return;
    }
    result->values.resize(frame->getCameraBuffers().size());
    for (int32_t& grade : result->values) {
        frame->GetGrade(grade);
    }
    result->captureTime = frame->GetZorlaCaptureTime();
}

}  // namespace VmKiv
