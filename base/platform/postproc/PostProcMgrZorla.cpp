// Zorla moments: stills picked during a recording. The best five are copied aside until the recording stops.
#include <algorithm>

#include <securec.h>

#include "ByteView.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "base/platform/postproc/ZorlaIdleEvent.h"
#include "framework/Frame.h"
#include "framework/TableIds.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

constexpr size_t kMostKeptMoments = 5;
constexpr char kDefaultMomentName[] = "default.jpeg";
constexpr char kEventClientName[] = "PostProcMgrZorlaMoment";

namespace ZorlaState {
constexpr uint8_t kOff = 0;
constexpr uint8_t kOn = 1;
constexpr uint8_t kUnchanged = 4;
}  // namespace ZorlaState

// The last bytes of a JPEG buffer.
struct JpegTrailer {
    uint16_t blobId;
    uint32_t jpegSize;
};
static_assert(sizeof(JpegTrailer) == 8 && offsetof(JpegTrailer, jpegSize) == 4);

Kiv::MutableByteView BytesOf(const ZqCamera::ICameraBuffer& buffer)
{
    return {buffer.GetAddress(), buffer.GetSize()};
}

uint32_t CopySizeOf(const ZqCamera::CameraBufferPtr& jpeg, uint32_t pictureSize)
{
    KIV_LOG_AS("QueueMultiJpegData");
    if (jpeg == nullptr) {
        KIV_LOGE("camBufs[0] is nullptr");
        return pictureSize;
    }
    return jpeg->GetSize() != 0 ? jpeg->GetSize() : pictureSize;
}

}  // namespace

void PostProcMgr::QueueMultiJpegData(FramePtr frame)
{
    if (frame == nullptr) {
        KIV_LOGE("frame is nullptr");
        return;
    }
    if (frame->getCameraBuffers().empty()) {
        KIV_LOGE("camera buffer is empty");
    } else {
        KeepZorlaMoment(frame);
    }
    FinishZorlaMoment(*frame);
}

void PostProcMgr::KeepZorlaMoment(const FramePtr& frame)
{
    KIV_LOG_AS("QueueMultiJpegData");
    auto result =
        MakeResult(*frame, JpegNameOf(*frame, kDefaultMomentName, KIV_HERE), PostProcResult::kJpegValue);
    SetAdditionalResultForAICapture(frame, &result);
    result.zorlaTime = frame->GetZorlaMomentTime();
    const int64_t deleteTime = frame->GetZorlaMomentDeleteTime();
    KIV_LOGD("current zorlaTime = %lld, deleteTime = %lld, captureTime = %lld",
             static_cast<long long>(result.zorlaTime), static_cast<long long>(deleteTime),
             static_cast<long long>(result.captureTime));
    const auto jpeg = result.buffers.front();

    const Kiv::MutexLock lock(m_multiResultMutex);
    auto replaced = m_multiResult.end();
    if (m_multiResult.size() < kMostKeptMoments) {
        const auto property = JpegProperty(CopySizeOf(jpeg, frame->GetPicSize()), 1);
        result.buffers = {ZqCamera::CameraBufferInterface::AllocCamBuffer(
            property.width, property.height, property.format, property.usage, kZorlaMoment)};
        if (result.buffers.front() == nullptr) {
            KIV_LOGE("alloc camera buffer is nullptr");
            return;
        }
    } else {
        // The framework names the kept moment that this one beats.
        replaced = std::find_if(m_multiResult.begin(), m_multiResult.end(),
                                [deleteTime](const auto& kept) { return kept.zorlaTime == deleteTime; });
        if (replaced == m_multiResult.end()) {
            return;
        }
        result.buffers = replaced->buffers;
    }

    if (!DoCopyJpegDataToDstBuffer(jpeg, result.buffers.front())) {
        KIV_LOGE("do copy jpeg data to dst buffer error");
        return;
    }
    if (replaced != m_multiResult.end()) {
        m_multiResult.erase(replaced);
    }
    m_multiResult.push_back(result);
}

// No request stands behind a moment, so the count of captures in flight stays.
void PostProcMgr::FinishZorlaMoment(const ZqCamera::Frame& frame)
{
    PutBackJpeg(frame);
    SetZorlaCaptureInfoToIdle(frame.GetZorlaMomentTime());
}

// The two sizes differ when the JPEG pool has been replaced between two moments.
bool PostProcMgr::DoCopyJpegDataToDstBuffer(ZqCamera::CameraBufferPtr source,
                                            ZqCamera::CameraBufferPtr destination)
{
    if (source == nullptr || destination == nullptr) {
        KIV_LOGE("input param is nullptr");
        return false;
    }
    const auto from = BytesOf(*source);
    const auto to = BytesOf(*destination);
    if (std::min(from.size(), to.size()) < sizeof(JpegTrailer)) {
        KIV_LOGE("no room for a jpeg trailer, source %zu, destination %zu", from.size(), to.size());
        return false;
    }

    const size_t fromRoom = from.size() - sizeof(JpegTrailer);
    const size_t toRoom = to.size() - sizeof(JpegTrailer);
    const uint32_t jpegSize = from.Get<JpegTrailer>(fromRoom).jpegSize;
    if (fromRoom > toRoom && jpegSize > toRoom) {
        KIV_LOGE("jpeg of %u bytes does not fit into %zu", jpegSize, toRoom);
        return false;
    }
    if (memcpy_s(to.data(), to.size(), from.data(), std::min(fromRoom, toRoom)) != EOK ||
        !to.Put(toRoom, from.Sub(fromRoom, sizeof(JpegTrailer)))) {
        KIV_LOGE("memcpy error");
        return false;
    }
    return true;
}

void PostProcMgr::DoReturnMultiJpegDataToFwk()
{
    KIV_LOGD("%s", KIV_FUNC);
    std::vector<PostProcResult> moments;
    {
        const Kiv::MutexLock lock(m_multiResultMutex);
        moments.swap(m_multiResult);
    }
    if (const auto callback = CopyOf(&PostProcMgr::m_multiResultCb); callback && !moments.empty()) {
        callback(std::move(moments));
    }
}

void PostProcMgr::UpdateZorlaJpegNumber(Kiv::DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    const Kiv::MutexLock lock(m_multiResultMutex);
    if (request->GetOr<uint8_t>(Kiv::RequestId::kZorlaReportCount, 0) == 1) {
        request->SetData(Kiv::RequestId::kZorlaJpegCount, static_cast<uint32_t>(m_multiResult.size()));
    }

    const uint8_t state = request->GetOr(Kiv::RequestId::kZorlaState, ZorlaState::kUnchanged);
    if (state == ZorlaState::kOn && m_lastZorlaState == ZorlaState::kOff) {
        KIV_LOGD("m_multiResult.size %d, do clear", static_cast<int>(m_multiResult.size()));
        m_multiResult.clear();
    }
    if (state != ZorlaState::kUnchanged) {
        m_lastZorlaState = state;
    }
}

void PostProcMgr::SetZorlaCaptureInfoToIdle(int64_t zorlaTime)
{
    const auto event = std::make_shared<CommonEventZorlaCaptureInfoSetIdle>();
    KIV_LOGD("Trigger Zorla Capture Info Set Idle Event.");
    event->zorlaTime = zorlaTime;
    SendEvent(event);
}

void PostProcMgr::SendEvent(std::shared_ptr<Kiv::IEvent> event)
{
    KIV_RETURN_VOID_IF(event == nullptr);
    const auto client = EventClient();
    if (client == nullptr) {
        return;
    }
    if (const int result = client->SendEvent(std::move(event)); result != 0) {
        KIV_LOGE("SendEvent failed, ret = %d", result);
    }
}

// Made on first use, and kept when a later session brings another agency.
std::shared_ptr<Kiv::IEventClient> PostProcMgr::EventClient()
{
    KIV_LOG_AS("SendEvent");
    const Kiv::MutexLock lock(m_eventMutex);
    if (m_eventClient != nullptr) {
        return m_eventClient;
    }
    if (m_eventAgency == nullptr) {
        KIV_LOGE("event Agency nullptr");
        return nullptr;
    }
    m_eventClient = m_eventAgency->CreateEventClient(kEventClientName);
    if (m_eventClient == nullptr) {
        KIV_LOGE("CreateEventClient failed");
    }
    return m_eventClient;
}

}  // namespace VmKiv
