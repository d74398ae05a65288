#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Attributes.h"
#include "Lifetime.h"
#include "Mutex.h"
#include "base/platform/postproc/PostProcBufferPool.h"
#include "framework/CameraBuffer.h"
#include "framework/EventAgency.h"
#include "framework/FilterBridge.h"
#include "framework/Routing.h"
#include "framework/base/data_table_mgr/data_table/DataTableManager.h"

namespace ZqCamera {
class Frame;
struct CaptureRequestInfo;
}  // namespace ZqCamera

namespace VmKiv {

using FilterBridges = std::vector<std::shared_ptr<IFilterBridge>>;

// Slot order is binding.
class KIV_EXPORT IPostProc {
public:
    virtual ~IPostProc() = default;
    /* 2 */ virtual int Init(std::shared_ptr<Kiv::IEventAgency>& eventAgency, FilterBridges& bridges) = 0;
    /* 3 */ virtual int Start() = 0;
    /* 4 */ virtual void Stop() = 0;
    /* 5 */ virtual void LoadRequest(Kiv::DataTablePtr request, bool extraBuffer) = 0;
    /* 6 */ virtual int EventFeedBack(std::shared_ptr<Kiv::IEvent> event) = 0;
    /* 7 */ virtual bool CheckComplete() = 0;
};

// The post-processing of one device: the pools behind its fore stage, and whether its work is complete.
class KIV_EXPORT PostProc : public IPostProc {
public:
    using EventFeedBackFunc = std::function<int(int32_t deviceId, std::shared_ptr<Kiv::IEvent> event)>;

    PostProc(int32_t deviceId, EventFeedBackFunc eventFeedBack);
    // Waits for callbacks in progress, so the caller must hold no lock that the feedback function takes.
    ~PostProc() override;

    // Registers with the routing proxies, so the caller must hold no lock that a registered function takes.
    int Init(std::shared_ptr<Kiv::IEventAgency>& eventAgency, FilterBridges& bridges) override;
    int Start() override;
    void Stop() override;
    // With `extraBuffer`, a pool of YUV main frames gets one buffer more than the request has frames.
    void LoadRequest(Kiv::DataTablePtr request, bool extraBuffer) override;
    int EventFeedBack(std::shared_ptr<Kiv::IEvent> event) override;
    bool CheckComplete() override;

    int InitEvent(std::shared_ptr<Kiv::IEventAgency>& eventAgency);
    int InitBufferAllocatorCb(FilterBridges& bridges);
    void RegisterGetBuffer(std::shared_ptr<IBufferAllocatorProxy>& proxy, KIVStreamType type);

    int CreateBufferPool(KIVStreamType type, const BufferProperty& property);
    int LoadBufferProperty(ZqCamera::CaptureRequestInfo* requests, BufferProperty& property, int count);
    // Never waits. The frame gives its buffer back when it drops it.
    std::shared_ptr<ZqCamera::Frame> DoGetBuffer(KIVStreamType type);

private:
    int OnEvent(std::shared_ptr<Kiv::IEvent> event);

    void LoadStreamingPool(const Kiv::Frameworks::DataTableManager& request);
    void LoadMainPool(const ZqCamera::CaptureRequestInfo& record, BufferProperty property, bool needsRawPools,
                      bool extraBuffer);
    void LoadSubPool(const ZqCamera::CaptureRequestInfo& record, const BufferProperty& both,
                     bool needsRawPools);

    bool HasPool(KIVStreamType type) KIV_EXCLUDES(m_poolMutex);
    ZqCamera::CameraBufferPtr TakeBuffer(KIVStreamType type) KIV_EXCLUDES(m_poolMutex);
    void PutBack(KIVStreamType type, const ZqCamera::CameraBuffers& buffers) KIV_EXCLUDES(m_poolMutex);

    const int32_t m_deviceId;
    // Taken before m_poolMutex.
    Kiv::Mutex m_stateMutex;
    Kiv::Mutex m_poolMutex;
    std::shared_ptr<Kiv::IEventAgency> m_eventAgency KIV_GUARDED_BY(m_stateMutex);
    std::shared_ptr<Kiv::IEventClient> m_eventClient KIV_GUARDED_BY(m_stateMutex);
    std::unordered_map<KIVStreamType, std::unique_ptr<PostProcBufferPool>>
        m_pools KIV_GUARDED_BY(m_poolMutex);
    const EventFeedBackFunc m_eventFeedBack;
    bool m_started KIV_GUARDED_BY(m_stateMutex) = false;
    bool m_postProcComplete KIV_GUARDED_BY(m_stateMutex) = true;
    // The event client, the routing proxies and the frames all keep functions that call this object.
    Kiv::Lifetime m_lifetime;
};

}  // namespace VmKiv
