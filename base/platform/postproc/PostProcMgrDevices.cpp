// Attaching a device: its post-processing object, the functions behind its bridges, and the message worker.
#include "ProxyAccess.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "base/platform/postproc/PostProcMsgHandler.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

// A bridge whose output goes to the HAL.
struct OutputBridge {
    std::string filterId;
    int32_t cameraId;
    KIVStreamType type;
};

std::vector<OutputBridge> OutputBridgesOf(const FilterBridges& bridges,
                                          Kiv::LogSite site = Kiv::LogSite::Caller())
{
    std::vector<OutputBridge> outputs;
    for (const auto& bridge : bridges) {
        if (bridge == nullptr) {
            KIV_LOG_AT(site, ANDROID_LOG_WARN, "%s is true!", "bridge == nullptr");
            continue;
        }
        const std::string filterId = bridge->GetFilterId();
        if (filterId == BridgeName::kPost) {
            outputs.push_back({filterId, bridge->GetCameraId(), kPostProcOutput});
        } else if (filterId == BridgeName::kFore) {
            outputs.push_back({filterId, bridge->GetCameraId(), kPreCaptureOutput});
        }
    }
    return outputs;
}

}  // namespace

class PostProcMgr::Registrations {
public:
    void Add(std::function<void()> unregister) { m_unregister.push_back(std::move(unregister)); }

    void Undo()
    {
        for (; !m_unregister.empty(); m_unregister.pop_back()) {
            m_unregister.back()();
        }
    }

private:
    std::vector<std::function<void()>> m_unregister;
};

int32_t PostProcMgr::InitPostProc(int32_t deviceId, std::shared_ptr<Kiv::IEventAgency>& eventAgency,
                                  FilterBridges& bridges)
{
    Registrations made;
    const auto fail = [deviceId, &made](const char* reason, Kiv::LogSite site) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "deviceId %d %s", deviceId, reason);
        made.Undo();
        return -1;
    };

    const Kiv::MutexLock attachLock(m_attachMutex);
    KIV_LOGD("deviceId %d", deviceId);
    if (IsAttached(deviceId)) {
        return fail("postProc is already exit", KIV_HERE);
    }
    if (eventAgency == nullptr) {
        return fail("eventAgency is nullptr", KIV_HERE);
    }
    {
        const Kiv::MutexLock lock(m_eventMutex);
        m_eventAgency = eventAgency;
    }
    if (bridges.empty()) {
        return fail("filterbridges is empty", KIV_HERE);
    }
    if (InitBufferAllocatorCb(bridges, made) != 0) {
        return fail("InitBufferAllocatorCb fail", KIV_HERE);
    }
    if (InitFrameCb(bridges, deviceId, made) != 0) {
        return fail("InitFrameCb fail", KIV_HERE);
    }
    if (InitMsgHandler() != 0) {
        return fail("InitMsgHandler fail", KIV_HERE);
    }

    auto feedBack = m_lifetime.Guard([this](int32_t device, std::shared_ptr<Kiv::IEvent> event) {
        DoEventFeedBack(device, std::move(event));
        return 0;
    });
    const std::shared_ptr<IPostProc> device = std::make_shared<PostProc>(deviceId, std::move(feedBack));
    if (device->Init(eventAgency, bridges) != 0) {
        return fail("postProc init fail", KIV_HERE);
    }
    const Kiv::MutexLock lock(m_mainMutex);
    m_postProcMap.emplace(deviceId, device);
    return 0;
}

int PostProcMgr::InitBufferAllocatorCb(FilterBridges& bridges)
{
    Registrations kept;
    return InitBufferAllocatorCb(bridges, kept);
}

int PostProcMgr::InitBufferAllocatorCb(FilterBridges& bridges, Registrations& made)
{
    KIV_LOGD("%s", KIV_FUNC);
    for (const auto& bridge : OutputBridgesOf(bridges)) {
        auto proxy = Kiv::ProxyAccess::BufferAllocatorProxy(bridge.filterId, bridge.cameraId);
        if (proxy == nullptr) {
            KIV_LOGE("bufferAllocatorProxy is nullptr");
            return -1;
        }
        KIV_LOGD("filterId %s", bridge.filterId.c_str());
        RegisterGetBuffer(proxy, bridge.type, made);
    }
    return 0;
}

void PostProcMgr::RegisterGetBuffer(std::shared_ptr<IBufferAllocatorProxy>& proxy, KIVStreamType type)
{
    Registrations kept;
    RegisterGetBuffer(proxy, type, kept);
}

void PostProcMgr::RegisterGetBuffer(std::shared_ptr<IBufferAllocatorProxy>& proxy, KIVStreamType type,
                                    Registrations& made)
{
    KIV_RETURN_VOID_IF(proxy == nullptr);
    const auto getFrame = [this, type] {
        return type == kPreCaptureOutput ? DoGetPrecaptureBuffer() : GetJpegFrame();
    };
    // A proxy keeps the function that was there first, which is not this call's to take back.
    if (proxy->RegisterGetBufferCb(type, m_lifetime.Guard(getFrame), kDefaultStreamId) == 0) {
        made.Add([proxy, type] { proxy->UnRegisterGetBufferCb(type, kDefaultStreamId); });
    }
}

// Its JPEGs name no device, and count down as a frame handed to DoReturnBuffer does.
int PostProcMgr::InitFrameCb(FilterBridges& bridges)
{
    Registrations kept;
    return InitFrameCb(bridges, std::nullopt, kept);
}

// A JPEG counts down under the device whose attach registered its function, the key that its capture was
// counted in under, whatever camera id the bridge reports.
int PostProcMgr::InitFrameCb(FilterBridges& bridges, std::optional<int32_t> deviceId, Registrations& made)
{
    KIV_LOGD("%s", KIV_FUNC);
    for (const auto& bridge : OutputBridgesOf(bridges)) {
        const auto proxy = Kiv::ProxyAccess::FrameCallbackProxy(bridge.filterId, bridge.cameraId);
        if (proxy == nullptr) {
            return -1;
        }
        KIV_LOGD("filterId %s", bridge.filterId.c_str());
        const auto returnFrame = [this, type = bridge.type, deviceId](const FramePtr& frame) {
            if (type == kPreCaptureOutput) {
                DoReturnPrecaptureBuffer(frame);
            } else {
                QueueReturnedJpeg(frame, deviceId);
            }
        };
        const bool registered =
            proxy->RegisterReturnCallBack(bridge.type, m_lifetime.Guard(returnFrame), kDefaultStreamId) == 0;
        if (registered) {
            made.Add(
                [proxy, type = bridge.type] { proxy->UnRegisterReturnCallBack(type, kDefaultStreamId); });
        }
        if (bridge.type == kPostProcOutput) {
            NoteJpegReturn(proxy, deviceId, registered, made);
        }
    }
    return 0;
}

void PostProcMgr::NoteJpegReturn(const std::shared_ptr<IFrameCallbackProxy>& proxy,
                                 std::optional<int32_t> deviceId, bool registered, Registrations& made)
{
    const std::weak_ptr<IFrameCallbackProxy> key = proxy;
    const Kiv::MutexLock lock(m_goingMutex);
    if (registered) {
        m_jpegReturnOwners[key] = deviceId;
        made.Add([this, key] {
            const Kiv::MutexLock lock(m_goingMutex);
            m_jpegReturnOwners.erase(key);
        });
    }
    if (deviceId.has_value()) {
        const auto owner = m_jpegReturnOwners.find(key);
        m_countedUnder[*deviceId] = owner != m_jpegReturnOwners.end() ? owner->second : deviceId;
    }
}

int PostProcMgr::InitMsgHandler()
{
    const Kiv::MutexLock lock(m_helperMutex);
    if (m_postProcMsgHandler != nullptr) {
        return 0;
    }
    m_postProcMsgHandler = std::make_unique<PostProcMsgHandler>();
    return m_postProcMsgHandler->Init();
}

PostProcMsgHandler* PostProcMgr::Worker()
{
    const Kiv::MutexLock lock(m_helperMutex);
    return m_postProcMsgHandler.get();
}

bool PostProcMgr::Enqueue(std::function<void()> task, Kiv::LogSite site)
{
    auto* worker = Worker();
    if (worker == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "m_postProcMsgHandler is nullptr");
        return false;
    }
    return worker->EnqueueMsg(std::make_shared<MsgHandler>(std::move(task))) == 0;
}

std::shared_ptr<IPostProc> PostProcMgr::GetPostProc(int32_t deviceId)
{
    const auto found = m_postProcMap.find(deviceId);
    return found != m_postProcMap.end() ? found->second : nullptr;
}

std::shared_ptr<IPostProc> PostProcMgr::Device(int32_t deviceId, Kiv::LogSite site)
{
    auto device = GetPostProc(deviceId);
    if (device == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "GetPostProc fail deviceId %d", deviceId);
    }
    return device;
}

bool PostProcMgr::IsAttached(int32_t deviceId)
{
    const Kiv::MutexLock lock(m_mainMutex);
    return m_postProcMap.contains(deviceId);
}

}  // namespace VmKiv
