// The fixed points at which the proxy asks the system for memory, and the figures that it gives the
// framework.
#include "Log.h"
#include "base/platform/proxy/CameraProductUtils.h"
#include "base/platform/proxy/Features.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

constexpr size_t kUsualReclaimMb = 500;
constexpr size_t kFirstCaptureReclaimMb = 600;
constexpr size_t kVideoReclaimMb = 650;
constexpr int32_t kLowMemoryLineMb = 512;

constexpr uint32_t kWarmUpRequests = 10;
constexpr uint32_t kMemInfoPeriod = 16;
constexpr int32_t kSceneWithoutMemInfo = 28;

// Records in the session's database whether a starting recording is short of memory: 511 MB free
// stores 1, 512 stores 0. A negative figure is an error and leaves the stored value alone.
void ReportLowMemory(VmKiv::PostProcMgr& manager, VmKiv::IKIVSession* session)
{
    KIV_LOG_AS("LoadRequest");
    const int32_t freeMb = manager.GetMeminfoMemFree();
    if (freeMb < 0) {
        KIV_LOGE("StartVideoRecord GetMeminfoMemFree Error, freeMem: %d", freeMb);
    } else if (const auto database = session != nullptr ? session->GetDatabaseProxy() : nullptr) {
        database->SetByte(VmKiv::DatabaseId::kLowMemoryVideo, freeMb < kLowMemoryLineMb ? 1 : 0);
        KIV_LOGW("FreeMem: %dMB, LowMemLine: %dMB, force to Single Capture if freeMem < LowMemLine.", freeMb,
                 kLowMemoryLineMb);
    }
}

}  // namespace

void KIVProxy::ReclaimForSession()
{
    KIV_LOG_AS("InitSession");
    // The manager may not exist yet at this point, so it is made if needed. The other reclaim
    // points use the request's manager and skip the work when it is null.
    EnsurePostProcMgr()->RecyleMemAsync(kUsualReclaimMb);
    KIV_LOGI("ConfigureStreams start, request recyleMem sizeMB: %zu", kUsualReclaimMb);
}

// Answers whether a recording starts with this request.
bool KIVProxy::ReclaimForStreaming(const Request& request)
{
    KIV_LOG_AS("LoadRequest");
    // The count advances before the manager is tested, so if the tenth request has no manager,
    // this reclaim is skipped, not postponed.
    if (++m_frameCnt == kWarmUpRequests && request.manager != nullptr) {
        request.manager->RecyleMemAsync(kUsualReclaimMb);
        KIV_LOGI("Preview on tenth frame, request recyleMem sizeMB: %zu, m_frameCnt: %u", kUsualReclaimMb,
                 kWarmUpRequests);
    }

    // Called even without a manager, because it also stores the state that the next request is
    // compared with.
    const bool videoStarted = IsStartVideoRecord(request.table);
    if (videoStarted && request.manager != nullptr) {
        request.manager->RecyleMemAsync(kVideoReclaimMb);
        KIV_LOGI("Video recording start, request recyleMem sizeMB: %zu", kVideoReclaimMb);
        ReportLowMemory(*request.manager, request.session.get());
    }
    return videoStarted;
}

void KIVProxy::ReclaimForCapture(const Request& request, bool burst, bool videoStarted)
{
    KIV_LOG_AS("LoadRequest");
    // Counted before the null test, so a first capture without a manager still uses up the larger
    // first reclaim.
    const uint32_t captures = ++m_CaptureCnt;
    if (request.manager == nullptr) {
        return;
    }
    // The first capture asks for 600 MB even in a burst or at the start of a recording. Later ones
    // ask for 650 if a recording starts with this request and 500 otherwise, and later burst
    // captures ask for nothing.
    if (captures == 1) {
        request.manager->RecyleMemAsync(kFirstCaptureReclaimMb);
        KIV_LOGI("IsCapture firstly, request recyleMem sizeMB: %zu, m_CaptureCnt: %u", kFirstCaptureReclaimMb,
                 captures);
    } else if (!burst) {
        const size_t sizeMb = videoStarted ? kVideoReclaimMb : kUsualReclaimMb;
        request.manager->RecyleMemAsync(sizeMb);
        KIV_LOGI("IsCapture not firstly, request recyleMem sizeMB: %zu, m_CaptureCnt: %u", sizeMb, captures);
    }
}

void KIVProxy::AddMemoryFigures(const Request& request)
{
    if (request.manager == nullptr) {
        return;
    }
    request.manager->UpdateZorlaJpegNumber(request.table);
    request.manager->UpdateMaxRAMSize(request.table);
    if (CamX::CameraProductUtils::GetProductName() != kPyxida5Product) {
        return;
    }

    // Measuring is slow, so a preview gets fresh figures only now and then.
    const bool due = IsNeedUpdateMemInfo(request.table);
    m_sceneMode = request.table->GetOr(RequestId::kSceneMode, SceneMode::kNone);
    // A still capture gets fresh figures without waiting for its turn, except in scene 28, which
    // gets none.
    const bool still =
        request.table->GetOr<uint8_t>(RequestId::kCaptureIntent, 0) == CaptureIntent::kStillCapture;
    if (m_sceneMode != kSceneWithoutMemInfo && (due || still)) {
        request.manager->UpdateMemoryAvailableSize(request.table);
        request.manager->UpdateCamTotalMemSize(request.table);
    }
}

bool KIVProxy::IsNeedUpdateMemInfo(DataTablePtr)
{
    // True on calls 16, 32, 48 and so on, so an extra call would shift the rhythm. The counter's
    // wrap to 0 keeps it, as 2^32 is a multiple of 16.
    return ++m_memInfoCounter % kMemInfoPeriod == 0;
}

bool KIVProxy::IsStartVideoRecord(DataTablePtr request)
{
    KIV_RETURN_IF(request == nullptr, false);
    const auto state = request->GetOr<uint8_t>(RequestId::kVideoRecordState, 0);
    // The exchange stores the new state and yields the old one in a single step. States 0, 1, 1, 0
    // answer false, true, false, false, and a change from 1 to 2 also answers true. Asking twice
    // about one request gives false the second time, so ReclaimForStreaming hands its answer on.
    return m_videoRecordState.exchange(state) != state && state != 0;
}

}  // namespace Kiv::Adapter::Common
