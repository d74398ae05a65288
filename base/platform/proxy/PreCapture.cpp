/*
 * Decides whether the fore bridge may start ahead of the shutter, and ends such an early start.
 * IsPreCaptureSupported checks whether the request, product and camera permit it, while
 * IsNeedPreCapture checks whether the moment has come, from the app's wish and the exposure and
 * focus states. The wish arrives through CamHalCmdUtils and is remembered in m_preCaptureFromApp.
 * Several of these questions also change state that later requests depend on, so calls cannot be
 * freely added, dropped or reordered.
 */
#include <algorithm>

#include <CamHalCmdUtils.h>

#include "Log.h"
#include "base/platform/proxy/CameraProductUtils.h"
#include "base/platform/proxy/Features.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

constexpr uint8_t kPostProcModeOn = 1;
constexpr int32_t MULTI_FLAG_NO_URGENT_FRAME = 4;

bool SceneAllowsPreCapture(int32_t sceneMode)
{
    constexpr int32_t kExcluded[] = {
        SceneMode::kBurst, 2, 7, 8, 28, 31, 32, 42, 47, 53, 59, 65, 72, 73, 79, 80};
    return std::find(std::begin(kExcluded), std::end(kExcluded), sceneMode) == std::end(kExcluded);
}

bool IsVetoed(const DataTablePtr& request)
{
    const auto veto = request->GetOr<uint8_t>(RequestId::kPreCaptureVeto, 0);
    return veto == 1 || veto == 2;
}

bool IsCapable(const DataTablePtr& capability)
{
    // Both entries must be exactly 1; a missing one reads as 0 and refuses.
    return capability->GetOr<uint8_t>(CapabilityId::kPreCaptureSupported, 0) == 1 &&
           capability->GetOr<uint8_t>(CapabilityId::kExtremeCaptureSupported, 0) == 1;
}

uint8_t LensFacingOf(const DataTablePtr& capability)
{
    return capability != nullptr ? capability->GetOr(CapabilityId::kLensFacing, LensFacing::kUnknown)
                                 : LensFacing::kUnknown;
}

}  // namespace

bool KIVProxy::IsPreCaptureSupported(const DataTablePtr& request, int32_t deviceId)
{
    KIV_RETURN_IF(request == nullptr, false);
    const auto capability = GetCurrentDtMgr(deviceId);
    if (capability == nullptr) {
        KIV_LOGE("capability dtMgr is nullptr.");
    }
    // Asked even without a capability table, because it also tracks the request's modes.
    if (!RequestAllowsPreCapture(request) || capability == nullptr) {
        return false;
    }
    if (LensFacingOf(capability) == LensFacing::kFront && IsFrontPreCaptureForbidden(deviceId)) {
        return false;
    }
    return IsCapable(capability);
}

bool KIVProxy::RequestAllowsPreCapture(const DataTablePtr& request)
{
    KIV_LOG_AS("IsPreCaptureSupported");

    // A request without this entry keeps the last mode. Until mode 1 has been seen, any other mode
    // refuses; afterwards it no longer does. Modes 0, 1, 0 in turn are therefore refused, passed
    // and passed by this test.
    m_ppMode = request->GetOr(RequestId::kPostProcMode, m_ppMode.load());
    if (m_ppMode == kPostProcModeOn) {
        m_ppModeSeen = true;
    } else if (!m_ppModeSeen) {
        return false;
    }
    // Only this bit counts: flags of 6 contain the 4 and refuse, while 3 passes.
    if ((request->GetOr<int32_t>(RequestId::kMultiCameraFlags, 0) & MULTI_FLAG_NO_URGENT_FRAME) != 0) {
        KIV_LOGI("MultiCam Flag: MULTI_FLAG_NO_URGENT_FRAME");
        return false;
    }
    {
        // The lock covers just the name comparison and is released before the product lookup.
        const MutexLock lock(m_featureNameLock);
        if (IsTeleHexFeature(m_featureName) || m_featureName == kNormalModeFeature) {
            return false;
        }
    }
    if (CamX::CameraProductUtils::GetProductName() == kPyxida5Product) {
        KIV_LOGI("pyxida5 unSupport PreCapture");
        return false;
    }
    // Unlike the post-processing mode above, a request without a scene sets the member back to
    // kNone.
    m_sceneMode = request->GetOr(RequestId::kSceneMode, SceneMode::kNone);
    return SceneAllowsPreCapture(m_sceneMode) && GetCurrentAEStatus(request) != AeState::kFlashRequired &&
           !IsVetoed(request);
}

bool KIVProxy::IsFrontPreCaptureForbidden(int32_t deviceId)
{
    // FindSession takes the id as it stands, so an id that means the current camera must be
    // resolved first.
    const auto session = FindSession(ResolveCamera(deviceId));
    // Without a session or database this stays 0, which allows pre-capture.
    uint8_t forbidden = 0;
    if (const auto database = session != nullptr ? session->GetDatabaseProxy() : nullptr) {
        database->GetByte(VmKiv::DatabaseId::kFrontPreCaptureForbidden, forbidden);
    }
    return forbidden == 1;
}

uint8_t KIVProxy::UpdateLensFacing(int32_t deviceId)
{
    // An unknown facing or a missing capability table counts as back.
    const bool front = LensFacingOf(GetCurrentDtMgr(deviceId)) == LensFacing::kFront;
    return m_lensFacing = front ? LensFacing::kFront : LensFacing::kBack;
}

bool KIVProxy::IsNeedPreCapture(const DataTablePtr& request, int32_t deviceId, int32_t physicalCameraId)
{
    // Done before the early returns, so that m_lensFacing is current even when no pre-capture is
    // needed.
    const uint8_t facing = UpdateLensFacing(deviceId);
    // The active flag is tested first because PreCaptureStateFromApp consumes the app's request.
    // While a pre-capture runs, a new request stays pending.
    if (m_preCaptureActive || !PreCaptureStateFromApp()) {
        return false;
    }
    if (facing == LensFacing::kFront) {
        return true;
    }
    const uint8_t exposure = GetCurrentAEStatus(request);
    // The ZSL client is asked only once exposure has settled. Its focus answer and the request's
    // own focus state must both agree.
    if ((exposure != AeState::kConverged && exposure != AeState::kLocked) || !GetAFStatus(physicalCameraId)) {
        return false;
    }
    const uint8_t focus = GetCurrentAFStatus(request);
    return focus == AfState::kFocusedLocked || focus == AfState::kPassiveFocused;
}

bool KIVProxy::PreCaptureStateFromApp()
{
    auto& app = CamHalCmdUtils::getInstance();
    if (app.GetPreCaptureState() == CamHalCmdUtils::kRequested) {
        // The app's state is reset, but the wish is kept in the member, so later calls still
        // answer true until it is cleared.
        app.SetPreCaptureState(CamHalCmdUtils::kIdle);
        m_preCaptureFromApp = true;
        return true;
    }
    return m_preCaptureFromApp;
}

void KIVProxy::CancelPreCaptureState(int32_t physicalCameraId)
{
    auto& app = CamHalCmdUtils::getInstance();
    // Either cancellation is enough, but only while a pre-capture is active.
    if (!m_preCaptureActive || (app.GetClickDownState() != CamHalCmdUtils::kCancelled &&
                                app.GetPreCaptureState() != CamHalCmdUtils::kCancelled)) {
        return;
    }
    KIV_LOGD("cancel preCapture");
    // Both states go back to idle so that one cancellation is not acted on twice.
    app.SetPreCaptureState(CamHalCmdUtils::kIdle);
    app.SetClickDownState(CamHalCmdUtils::kIdle);
    if (const auto client = AskPoolForZslClient()) {
        client->Attach(physicalCameraId);
        client->CancelPreCapture();
        client->Detach(physicalCameraId);
    }
    EndPreCapture();
}

void KIVProxy::EndPreCapture()
{
    SetBridgeState(false);
    // If the wish stayed set, IsNeedPreCapture could start another pre-capture without a new
    // request from the app.
    m_preCaptureFromApp = false;
}

bool KIVProxy::GetAFStatus(int32_t physicalCameraId)
{
    // Without a client the answer is false, which holds back a pre-capture on any camera but a
    // front one.
    bool focused = false;
    if (const auto client = AskPoolForZslClient()) {
        client->Attach(physicalCameraId);
        focused = client->GetAFStatus() != 0;
        client->Detach(physicalCameraId);
    }
    KIV_LOGD("AFStatus is %d", focused);
    return focused;
}

uint8_t KIVProxy::GetCurrentAEStatus(DataTablePtr request)
{
    KIV_RETURN_IF(request == nullptr, 0);
    return request->GetOr<uint8_t>(RequestId::kAeState, 0);
}

uint8_t KIVProxy::GetCurrentAFStatus(DataTablePtr request)
{
    KIV_RETURN_IF(request == nullptr, 0);
    return request->GetOr<uint8_t>(RequestId::kAfState, 0);
}

}  // namespace Kiv::Adapter::Common
