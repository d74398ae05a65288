// The road of a request from the HAL to the session, the bridges and post-processing.
#include <string_view>

#include <CamHalCmdUtils.h>
#include <TMORPlatformImpl.h>
#include <cutils/properties.h>

#include "Log.h"
#include "base/platform/RequestTraits.h"
#include "base/platform/proxy/Features.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

// A feature change recalculates the capture count when it begins, and again this many requests in.
constexpr int32_t kFeatureChangeRequests = 6;

// Most preview requests need no more than the session and the capability table.
bool NeedsFullRouting(const DataTablePtr& request)
{
    // Either flag is enough, and any nonzero value counts. A request without the tags reads as 0
    // and falls through to the property check.
    if (request->GetOr<uint8_t>(RequestId::kFullRouting, 0) != 0 ||
        request->GetOr<uint8_t>(RequestId::kFullRoutingSecond, 0) != 0) {
        return true;
    }
    char runMode[PROPERTY_VALUE_MAX] = {};
    property_get("ro.runmode", runMode, "normal");
    return std::string_view(runMode) == "factory";
}

// The scene alone suppresses nothing. CountsAsCapture also needs the request's own suppression
// flag.
bool SceneCanSuppressCapture(int32_t sceneMode)
{
    return sceneMode == 72 || sceneMode == 79;
}

}  // namespace

// Sends the request down one of two roads. The short one feeds the session and the capability
// table and returns. The full one also handles pre-capture, bursts and bridges in RouteFully and
// then hands the request to the post-processing manager. A null table is dropped before any state
// changes.
void KIVProxy::LoadRequest(const DataTablePtr& dtMgr, int32_t deviceId, int32_t physicalCameraId)
{
    KIV_RETURN_VOID_IF(dtMgr == nullptr);
    TMOR::TMORPlatformImpl::GetInstance()->AddDataInfo("PROCESS_REQUEST", __FILE__, KIV_FUNC, __LINE__,
                                                       "deviceId = %d", deviceId);
    m_physicalCameraId = physicalCameraId;

    if (!NeedsFullRouting(dtMgr)) {
        if (const auto session = FindSession(deviceId)) {
            session->LoadRequest(dtMgr);
        }
        CopyIntoCapability(dtMgr, deviceId);
        return;
    }

    // Set on the full road only, whereas m_physicalCameraId above follows each request that has a
    // table.
    m_lastFullRequestCameraId = deviceId;
    // Session and manager are looked up once here, so the steps below work with the same pair.
    // Either may be null and is checked before use.
    const Request request{dtMgr, deviceId, physicalCameraId, FindSession(deviceId), GetPostProcMgr()};
    if (m_server == nullptr) {
        KIV_LOGE("Server is nullptr");
    } else {
        RouteFully(request);
    }
    // The manager comes last, after the bridges have been started or stopped for this request. It
    // gets the request even when there is no server.
    if (request.manager != nullptr) {
        request.manager->LoadRequest(deviceId, dtMgr);
    }
}

void KIVProxy::RouteFully(const Request& request)
{
    KIV_LOG_AS("LoadRequest");

    // The session sees the figures and the pre-capture state of this very request.
    AddMemoryFigures(request);
    const bool preCaptureSupported = DecidePreCapture(request);
    if (request.session != nullptr) {
        request.session->LoadRequest(request.table);
    }
    TrackFeatureName(request.table);
    CopyIntoCapability(request.table, request.deviceId);

    // A capture of one frame has nothing to prepare.
    if (FrameCountOf(*request.table, kLogTag, KIV_HERE) == 1) {
        m_needPreCapture = false;
        WithdrawPreCaptureWish();
    }

    const bool videoStarted = ReclaimForStreaming(request);
    // A burst ends with the first request that is neither a capture nor in the burst scene. A
    // capture in another scene goes to RouteCapture and leaves the burst running.
    if (CountsAsCapture(request.table)) {
        RouteCapture(request, videoStarted);
    } else if (m_isBurst && !IsBurstMode(request.table)) {
        EndBurst(request.deviceId);
    }

    // Runs after the capture routing, so these steps see the bridge flags that this request has
    // just changed.
    if (preCaptureSupported) {
        PreCaptureStateFromApp();
        StartForeBridge(request.table, request.deviceId);
        CancelPreCaptureState(request.physicalCameraId);
    }
    CreatZSLBufSelectClient();
    SetMoonMode(request.table);
}

void KIVProxy::CopyIntoCapability(const DataTablePtr& request, int32_t deviceId)
{
    if (const auto capability = FindCapability(deviceId)) {
        capability->Clone(request);
    }
}

// Answers whether the request supports a pre-capture at all.
bool KIVProxy::DecidePreCapture(const Request& request)
{
    auto& app = CamHalCmdUtils::getInstance();
    const bool supported = IsPreCaptureSupported(request.table, request.deviceId);
    // IsNeedPreCapture is asked only when pre-capture is supported. While m_foreBridgeStarted is
    // set, no new wish is raised.
    if (supported && IsNeedPreCapture(request.table, request.deviceId, request.physicalCameraId) &&
        !m_foreBridgeStarted) {
        app.SetNeedPreviewCaptureState(true);
        m_needPreCapture = true;
    }
    UpdateLensFacing(request.deviceId);
    if (!supported) {
        app.SetPreCaptureState(CamHalCmdUtils::kIdle);
        app.SetClickDownState(CamHalCmdUtils::kIdle);
    }
    return supported;
}

// Clears the proxy's flag and the shared one in CamHalCmdUtils together, so that the two agree.
// m_needPreCapture is left to the caller.
void KIVProxy::WithdrawPreCaptureWish()
{
    m_preCaptureFromApp = false;
    CamHalCmdUtils::getInstance().SetNeedPreviewCaptureState(false);
}

bool KIVProxy::CountsAsCapture(const DataTablePtr& request)
{
    const bool capture = IsCapture(request);
    const bool suppressed = SceneCanSuppressCapture(m_sceneMode) &&
                            request->GetOr<uint8_t>(RequestId::kCaptureSuppressed, 0) != 0;
    // Force wins over suppression. In scene 72 with the suppression flag set, a capture yields
    // false, but with kForceCapture at 1 it yields true. Other values of kForceCapture have no
    // effect.
    return (capture && !suppressed) || request->GetOr<uint8_t>(RequestId::kForceCapture, 0) == 1;
}

void KIVProxy::RouteCapture(const Request& request, bool videoStarted)
{
    KIV_LOG_AS("LoadRequest");

    const bool burst = IsBurstMode(request.table);
    ReclaimForCapture(request, burst, videoStarted);
    if (burst) {
        m_isBurst = true;
        // exchange returns the old value, so only the request that finds the flag clear starts the
        // bridges, and later burst requests pass by.
        if (!m_burstBridgeStarted.exchange(true)) {
            KIV_LOGD("burst start bridge");
            StartBridge(request.table, request.deviceId, /*startFore=*/true, /*startPost=*/true);
        }
    }
    // m_isBurst may come from an earlier request, so a capture in another scene also stops here
    // while a burst lasts.
    if (m_isBurst) {
        return;
    }

    // With a pre-capture active only the post bridge is started. Otherwise both are, and
    // m_foreBridgeStarted then keeps DecidePreCapture from asking for another pre-capture.
    if (m_preCaptureActive) {
        KIV_LOGD("only start post bridge");
        StartBridge(request.table, request.deviceId, /*startFore=*/false, /*startPost=*/true);
        SetBridgeState(false);
    } else {
        KIV_LOGD("start post bridge && fore bridge");
        StartBridge(request.table, request.deviceId, /*startFore=*/true, /*startPost=*/true);
        m_foreBridgeStarted = true;
    }
    WithdrawPreCaptureWish();
}

void KIVProxy::EndBurst(int32_t deviceId)
{
    KIV_LOG_AS("LoadRequest");
    KIV_LOGD("burst stop bridge");
    StopBridge(deviceId);
    // With the flag cleared, DecidePreCapture can raise a wish again.
    m_foreBridgeStarted = false;
    SetStopBridgeState();
    WithdrawPreCaptureWish();
}

bool KIVProxy::IsCapture(DataTablePtr request)
{
    return IsCaptureRequest(request, m_lastCaptureIntent, kLogTag);
}

bool KIVProxy::IsBurstMode(DataTablePtr request)
{
    if (request == nullptr) {
        KIV_LOGE("%s, invalid metadata", KIV_FUNC);
        return false;
    }
    // A request without a scene reads as kNone.
    const int32_t sceneMode = request->GetOr(RequestId::kSceneMode, SceneMode::kNone);
    KIV_LOGD("sceneMode:%d", sceneMode);
    return sceneMode == SceneMode::kBurst;
}

// Compares the request's feature name with the stored one and then replaces it. A request without
// a name leaves the stored name and the running count alone.
void KIVProxy::TrackFeatureName(const DataTablePtr& request)
{
    const ByteView text = request->GetArray<uint8_t>(RequestId::kFeatureName).Bytes();
    if (text.size() == 0) {
        return;
    }
    // The count includes the terminating NUL.
    const std::string_view name(reinterpret_cast<const char*>(text.data()), text.size() - 1);
    // CountFeatureChange takes no lock itself, so both of its callers must hold this one. It has
    // to run before the assignment, because it needs the old name.
    const MutexLock lock(m_featureNameLock);
    CountFeatureChange(name);
    m_featureName = name;
}

// Advances the count without storing the name, so the next request is still compared with the
// older one.
void KIVProxy::TriggerCapNumCalcForFeatureChange(std::string featureName)
{
    const MutexLock lock(m_featureNameLock);
    CountFeatureChange(featureName);
}

void KIVProxy::CountFeatureChange(std::string_view newName)
{
    KIV_LOG_AS("TriggerCapNumCalcForFeatureChange");

    // A change begins on leaving a tele hex feature. Once the count is above 0 it goes on,
    // whatever names follow.
    const bool changing =
        mHexChangeCount > 0 || (IsTeleHexFeature(m_featureName) && !IsTeleHexFeature(newName));
    if (changing) {
        // Starting from 0, six calls give 1, 2, 3, 4, 5, 0. The manager is told true at 1 and
        // false at 0, and nothing in between. The count moves on even when there is no manager.
        mHexChangeCount = (mHexChangeCount + 1) % kFeatureChangeRequests;
    }
    const auto manager = GetPostProcMgr();
    if (manager == nullptr) {
        KIV_LOGD("m_postProcMgr is nullptr");
    } else if (changing && mHexChangeCount <= 1) {
        const bool begins = mHexChangeCount == 1;
        manager->TriggerCaptureNumCalcForFeatureChange(begins);
        KIV_LOGD("hexChange2Other %d, mHexChangeCount %d", begins, mHexChangeCount);
    }
}

int32_t KIVProxy::GetPhysicalCameraId()
{
    return m_physicalCameraId;
}

uint8_t KIVProxy::GetLensFacing()
{
    return m_lensFacing;
}

bool KIVProxy::GetMoonMode()
{
    const MutexLock lock(m_moonModeLock);
    return m_moonMode;
}

void KIVProxy::SetMoonMode(DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    // A request without the tag switches the mode off, while a null request leaves it as it was.
    const bool moonMode = request->GetOr<int32_t>(RequestId::kMoonMode, 0) != 0;
    const MutexLock lock(m_moonModeLock);
    m_moonMode = moonMode;
}

void KIVProxy::SetFirstAppFrameNumber(uint32_t frameNumber)
{
    m_firstAppFrameNumber = frameNumber;
}

uint32_t KIVProxy::GetFirstAppFrameNumber()
{
    return m_firstAppFrameNumber;
}

}  // namespace Kiv::Adapter::Common
