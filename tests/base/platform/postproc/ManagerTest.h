// A manager of the test's own, with one camera attached and started. The test plays the framework's threads,
// through the real routing proxies.
#pragma once

#include <mutex>

#include "base/platform/postproc/PostProcMgr.h"
#include "framework/Event.h"
#include "framework/Frame.h"
#include "framework/TableIds.h"
#include "host/core/EventAgency.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"
#include "host/vendor/data_table/TableBuilder.h"
#include "tests/support/Testing.h"

namespace Testing {

using Host::TableBuilder;
using testing::ElementsAre;
using testing::IsEmpty;
using VmKiv::PostProcMgr;
using VmKiv::PostProcResult;
using ZqCamera::FramePtr;

class ManagerTest : public testing::Test {
protected:
    static constexpr int32_t kCamera = 3;
    static constexpr uint32_t kJpegSize = 8192;

    ManagerTest();
    ~ManagerTest() override;

    // Gives the camera a session, with its routing proxies.
    static void OpenSession(int32_t camera);
    static VmKiv::FilterBridges BridgesOf(int32_t camera);
    static std::shared_ptr<Host::Core::EventAgency> EventsOf(int32_t camera);
    int32_t Attach(int32_t camera);

    // Both ask the device for no pools, and mark it busy when they are loaded.
    static TableBuilder Preview();
    static TableBuilder Still();
    void Load(const TableBuilder& request, int32_t camera = kCamera);

    static FramePtr GetJpeg(int32_t camera = kCamera);
    static FramePtr GetThumbnail();
    // A frame that the case cannot go on without: a missing one fails the case here, rather than crash it
    // further on.
    static FramePtr Needed(FramePtr frame);
    static FramePtr EmptyFrame();
    // Hands the frame to the camera's routing proxy of its stream.
    static void Route(const FramePtr& frame, int32_t camera = kCamera);
    static void Publish(uint32_t eventId);

    std::vector<PostProcResult> Results();
    std::vector<std::vector<PostProcResult>> Lists();
    // What the camera-buffer library was last told.
    static bool Capturing();
    // "name size" of every buffer that exists.
    static std::vector<std::string> Buffers();
    static void SetUsedMemory(uint32_t ionKb, uint32_t heapKb);

    std::unique_ptr<PostProcMgr> manager;

private:
    std::mutex m_mutex;
    std::vector<PostProcResult> m_results;
    std::vector<std::vector<PostProcResult>> m_lists;
};

}  // namespace Testing
