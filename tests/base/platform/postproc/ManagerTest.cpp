#include "tests/base/platform/postproc/ManagerTest.h"

#include <stdexcept>

#include "base/frame/FrameImpl.h"
#include "base/platform/proxy/KIVProxy.h"
#include "host/core/Core.h"
#include "host/system/Phone.h"
#include "tests/support/LooperClock.h"

namespace Testing {

using Kiv::Adapter::Common::KIVProxy;

ManagerTest::ManagerTest()
{
    LooperClock::Hold();
    Host::Phone::WriteFile("/proc/meminfo", "MemTotal: 8000000 kB\nMemAvailable: 3000000 kB\n");
    SetUsedMemory(1000, 500);
    OpenSession(kCamera);

    manager = std::make_unique<PostProcMgr>();
    manager->Init();
    manager->RegisterCompleteCb([this](PostProcResult result) {
        const std::lock_guard lock(m_mutex);
        m_results.push_back(result);
    });
    manager->RegisterMultiCompleteCb([this](std::vector<PostProcResult> list) {
        const std::lock_guard lock(m_mutex);
        m_lists.push_back(list);
    });
    EXPECT_EQ(Attach(kCamera), 0);
    EXPECT_EQ(manager->Start(kCamera, kJpegSize), 0);
    ForgetHistory();
}

ManagerTest::~ManagerTest()
{
    manager.reset();
}

void ManagerTest::OpenSession(int32_t camera)
{
    auto preCaptureCapable = TableBuilder().Set<uint8_t>(0xC0080096, 1).Set<uint8_t>(0xC0080097, 1).Build();
    KIVProxy::GetInstance().QueryCapability(preCaptureCapable, camera);
}

VmKiv::FilterBridges ManagerTest::BridgesOf(int32_t camera)
{
    VmKiv::FilterBridges bridges;
    for (const char* name : {"PostPp", "ForePp", "StreamingForeIpp"}) {
        bridges.push_back(std::make_shared<Host::Core::Bridge>(name, camera));
    }
    return bridges;
}

std::shared_ptr<Host::Core::EventAgency> ManagerTest::EventsOf(int32_t camera)
{
    return Host::Core::FindSession(camera)->events;
}

int32_t ManagerTest::Attach(int32_t camera)
{
    std::shared_ptr<Kiv::IEventAgency> agency = EventsOf(camera);
    auto bridges = BridgesOf(camera);
    return manager->InitPostProc(camera, agency, bridges);
}

TableBuilder ManagerTest::Preview()
{
    return TableBuilder().Set<uint8_t>(0x3011, 1).SetArray<uint32_t>(0xC0020048, {1});
}

TableBuilder ManagerTest::Still()
{
    return Preview().Set<uint8_t>(0x3011, 2);
}

void ManagerTest::Load(const TableBuilder& request, int32_t camera)
{
    manager->LoadRequest(camera, request.Build());
}

FramePtr ManagerTest::GetJpeg(int32_t camera)
{
    return Kiv::ProxyAccess::BufferAllocatorProxy("PostPp", camera)->GetBuffer(VmKiv::KIVStreamType{8});
}

FramePtr ManagerTest::GetThumbnail()
{
    return Kiv::ProxyAccess::BufferAllocatorProxy("ForePp", kCamera)->GetBuffer(VmKiv::KIVStreamType{12});
}

FramePtr ManagerTest::Needed(FramePtr frame)
{
    if (frame == nullptr) {
        throw std::runtime_error("the case needs a frame, and got none");
    }
    return frame;
}

FramePtr ManagerTest::EmptyFrame()
{
    return std::make_shared<ZqCamera::FrameImpl>(ZqCamera::CameraBuffers{});
}

void ManagerTest::Route(const FramePtr& frame, int32_t camera)
{
    ASSERT_NE(frame, nullptr) << "no frame to route";
    Kiv::ProxyAccess::FrameCallbackProxy(frame->GetStreamType() == 8 ? "PostPp" : "ForePp", camera)
        ->OnFrame(frame);
}

void ManagerTest::Publish(uint32_t eventId)
{
    EventsOf(kCamera)->Publish(eventId);
}

std::vector<PostProcResult> ManagerTest::Results()
{
    const std::lock_guard lock(m_mutex);
    return m_results;
}

std::vector<std::vector<PostProcResult>> ManagerTest::Lists()
{
    const std::lock_guard lock(m_mutex);
    return m_lists;
}

bool ManagerTest::Capturing()
{
    const auto calls = Calls("CameraBuffer.SetCameraKivCapture");
    return !calls.empty() && calls.back().ends_with("(1)");
}

std::vector<std::string> ManagerTest::Buffers()
{
    std::vector<std::string> buffers;
    for (const auto& buffer : Host::Buffers::Live()) {
        buffers.push_back(buffer.name + ' ' + std::to_string(buffer.size));
    }
    return buffers;
}

void ManagerTest::SetUsedMemory(uint32_t ionKb, uint32_t heapKb)
{
    Host::Phone::WriteFile("/proc/self/smaps_rollup", "Pss: " + std::to_string(heapKb) + " kB\n");
    Host::Phone::AddDeviceNode("/dev/zqlog_exception", [ionKb](unsigned long, void* query) {
        static_cast<uint64_t*>(query)[1] = uint64_t{ionKb} << 10;
        return 0;
    });
}

}  // namespace Testing
