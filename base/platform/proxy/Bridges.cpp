#include "Log.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

}  // namespace

std::shared_ptr<VmKiv::IFilterBridge> KIVProxy::GetBridge(const std::string& name, int32_t deviceId)
{
    KIV_LOGD("name=%s, deviceId=%d", name.c_str(), deviceId);
    if (m_server == nullptr) {
        KIV_LOGE("Server is nullptr");
        return nullptr;
    }
    deviceId = ResolveCamera(deviceId);
    const auto session = FindSession(deviceId);
    if (session == nullptr) {
        KIV_LOGE("algoSession is nullptr, name=%s, deviceId=%d", name.c_str(), deviceId);
        return nullptr;
    }
    auto bridge = session->GetFilterBridge(name);
    if (bridge == nullptr) {
        KIV_LOGE("GetFilterBridge failed, name=%s, deviceId=%d", name.c_str(), deviceId);
    }
    return bridge;
}

void KIVProxy::StartBridge(DataTablePtr metaData, int32_t deviceId, bool startFore, bool startPost)
{
    KIV_RETURN_VOID_IF(metaData == nullptr);
    if (startPost && metaData->GetOr<uint8_t>(RequestId::kPostProcMode, 0) != 0) {
        if (const auto bridge = GetBridge(VmKiv::BridgeName::kPost, deviceId)) {
            KIV_LOGD("start PostPp");
            bridge->Start(0);
            m_postBridgeStarted = true;
        }
    }
    if (startFore) {
        if (const auto bridge = GetBridge(VmKiv::BridgeName::kFore, deviceId)) {
            KIV_LOGD("start ForePp");
            bridge->Start(0);
        }
    }
}

void KIVProxy::StopBridge(int32_t deviceId)
{
    if (m_postBridgeStarted) {
        if (const auto bridge = GetBridge(VmKiv::BridgeName::kPost, deviceId)) {
            KIV_LOGD("stop postPP");
            bridge->Stop(0);
            m_postBridgeStarted = false;
        }
    }
    if (const auto bridge = GetBridge(VmKiv::BridgeName::kFore, deviceId)) {
        KIV_LOGD("stop forePP");
        bridge->Stop(0);
    }
}

void KIVProxy::StartForeBridge(DataTablePtr metaData, int32_t deviceId, int32_t)
{
    if (!m_needPreCapture.exchange(false)) {
        return;
    }
    m_preCaptureFromApp = false;
    if (m_foreBridgeStarted.exchange(false)) {
        KIV_LOGD("capture start bridge already");
        return;
    }
    SetBridgeState(true);
    KIV_LOGD("only start fore bridge version 1");
    StartBridge(std::move(metaData), deviceId, /*startFore=*/true, /*startPost=*/false);
}

void KIVProxy::SetBridgeState(bool started)
{
    m_foreBridgeStarted = started;
    m_preCaptureActive = started;
}

void KIVProxy::SetStopBridgeState()
{
    m_preCaptureActive = false;
    m_isBurst = false;
    m_burstBridgeStarted = false;
}

}  // namespace Kiv::Adapter::Common
