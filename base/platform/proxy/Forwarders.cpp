/*
 * Passes the HAL's per-camera calls on to the session found for the given id. The lookup is done
 * afresh for each call and yields a shared pointer, so the session stays alive until the forwarded
 * call returns, even if the camera is closed meanwhile. ExcuteCommand can also go past the
 * session, straight to the server. IsSupportMultiCamScene asks no session: it answers from a flag
 * that InitMultiCamera stored.
 */
#include "Log.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

// The two commands that go to the server. All others go to the camera's session.
constexpr int32_t kServerTableCommand = 32;
constexpr int32_t kServerCameraCommand = 100;

}  // namespace

void KIVProxy::InitMultiCamera(DataTablePtr& table, int32_t deviceId)
{
    if (const auto session = FindSession(deviceId)) {
        session->InitMultiCamera(table);
        // One flag serves all cameras. The last call that found a session decides it, and a call
        // that finds none leaves the earlier answer standing.
        m_isMultiCamSceneSupported = session->IsSupportMultiCamScene();
    }
}

bool KIVProxy::IsSupportMultiCamScene()
{
    return m_isMultiCamSceneSupported;
}

void KIVProxy::LoadMultiCameraRequest(DataTablePtr& request, int32_t deviceId)
{
    if (const auto session = FindSession(deviceId)) {
        session->LoadMultiCameraRequest(request);
    }
}

void KIVProxy::SetFlushFlag(int32_t flag, int32_t deviceId)
{
    if (const auto session = FindSession(deviceId)) {
        session->SetFlushFlag(flag);
    }
}

void KIVProxy::UpdateResult(DataTablePtr& result, int32_t deviceId)
{
    if (const auto session = FindSession(deviceId)) {
        session->UpdateResult(result);
    }
}

bool KIVProxy::IsTouchSwitchMode(DataTablePtr table, int32_t deviceId)
{
    const auto session = FindSession(deviceId);
    return session != nullptr && session->IsTouchSwitchMode(std::move(table));
}

void KIVProxy::UpdateSmoothRatio(float& ratio, int32_t deviceId)
{
    if (const auto session = FindSession(deviceId)) {
        session->UpdateSmoothRatio(ratio);
    }
}

void KIVProxy::UpdateSwitchStatus(int32_t* status, int32_t count, int32_t deviceId)
{
    if (const auto session = FindSession(deviceId)) {
        session->UpdateSwitchStatus(status, count);
    }
}

bool KIVProxy::IsCaptureEscape(int32_t deviceId)
{
    const auto session = FindSession(deviceId);
    return session != nullptr && session->IsCaptureEscape();
}

// No camera id comes with the command, so it goes to the camera in m_lastFullRequestCameraId,
// which starts at -1.
void KIVProxy::SendCaptureProcessCommand(camera_capture_process_command command, std::string text)
{
    if (m_server == nullptr) {
        KIV_LOGE("server is nullptr");
    } else if (const auto session = FindSession(m_lastFullRequestCameraId)) {
        session->SendCaptureProcessCommand(command, std::move(text));
    }
}

bool KIVProxy::IsAecGainReachHighResQuadra(uint32_t deviceId)
{
    // GetSession reads 0 as the current camera, whereas FindSession takes the id as it stands.
    const auto session = GetSession(static_cast<int32_t>(deviceId));
    return session != nullptr && session->IsAecGainReachHighResQuadra();
}

void KIVProxy::CaptureRequestIntfInit(uint64_t handle, int32_t deviceId)
{
    if (m_server == nullptr) {
        KIV_LOGE("m_server is NUll");
    } else if (const auto session = FindSession(deviceId)) {
        session->CaptureRequestIntfInit(handle, deviceId);
    }
}

void* KIVProxy::GetSceneParams(int32_t deviceId, int32_t scene)
{
    if (m_server == nullptr) {
        KIV_LOGE("m_server is NUll");
    }
    const auto session = FindSession(deviceId);
    return session != nullptr ? session->GetSceneParams(scene) : nullptr;
}

// Command 100 gives the server the camera id alone, and 32 gives it the table, the command and the
// id. Any other, say 7, goes to the camera's session. Without a server, session commands are
// dropped too.
void KIVProxy::ExcuteCommand(DataTablePtr& table, int32_t command, int32_t deviceId)
{
    // The atomic is read once, so the null test and the calls below use the same pointer.
    VmKiv::IKIVServer* server = m_server;
    if (server == nullptr) {
        return;
    }
    if (command == kServerCameraCommand) {
        server->ExecuteCameraCommand(deviceId);
    } else if (command == kServerTableCommand) {
        server->ExecuteTableCommand(table, command, deviceId);
    } else if (const auto session = FindSession(deviceId)) {
        session->ExecuteCommand(table, command);
    }
}

}  // namespace Kiv::Adapter::Common
