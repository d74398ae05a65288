/*
 * Checks PostProc by what it leaves outside itself: the buffers that exist, the frames handed out
 * by the allocator proxies, the event subscriptions and the log. The fixture collects the
 * session's event agency and the filter bridges and builds a PostProc for camera 3. Load() then
 * passes in a request, usually from Capture(), and Pools() or LiveCount() shows which buffers
 * result. Tests that take frames with Get() call Init() first, while those that just size or count
 * buffers load without it.
 */
#include "base/platform/postproc/PostProc.h"

#include <array>
#include <sstream>

#include <cutils/properties.h>

#include "base/platform/proxy/KIVProxy.h"
#include "framework/Event.h"
#include "host/core/Core.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"
#include "host/vendor/data_table/TableBuilder.h"
#include "tests/support/Testing.h"

namespace {

using namespace VmKiv;
using Host::TableBuilder;
using Host::Buffers::LiveCount;
using Kiv::Adapter::Common::KIVProxy;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Logged;

constexpr int32_t kCamera = 3;
constexpr uint32_t kNeedPools = 0xC004001B;

// Main frames of 64 x 48 and sub-frames of 32 x 24.
TableBuilder Capture(const std::vector<uint32_t>& frameCounts, const std::vector<uint8_t>& domains = {0})
{
    // The first count goes with 64 x 48 and the second with 32 x 24, so {2, 3} asks for 2 large
    // and 3 small buffers. The domains pair up in the same way; a missing second domain has the
    // same effect as 0.
    return TableBuilder()
        .SetArray(0xC0020048, frameCounts)
        .SetArray<uint32_t>(0xC0020049, {64, 48, 32, 24})
        .SetArray(17452, domains)
        .Set<uint32_t>(kNeedPools, 1);
}

// The buffers that exist, a line for each run of like ones.
std::vector<std::string> Pools()
{
    std::vector<std::string> pools;
    std::string previous;
    int count = 0;
    for (const auto& buffer : Host::Buffers::Live()) {
        std::ostringstream text;
        text << buffer.name << ", " << buffer.width << 'x' << buffer.height << ", " << buffer.format << ", "
             << std::hex << buffer.usage;
        // The text is never empty, so the first buffer opens a line and back() is valid. Later
        // ones rewrite that line with a higher count. Only neighbours merge: like buffers with
        // another kind between them would give two lines.
        if (text.str() != previous) {
            previous = text.str();
            pools.emplace_back();
            count = 0;
        }
        pools.back() = std::to_string(++count) + " of " + previous;
    }
    return pools;
}

class DevicePostProc : public testing::Test {
protected:
    DevicePostProc()
    {
        proxy.QueryCapability(capability, kCamera);
        session = Host::Core::FindSession(kCamera);
        agency = session->events;
        // The bridges go by position, and the second slot is left null, which Init() has to
        // accept.
        bridges = {proxy.GetBridge("PostPp", kCamera), nullptr, proxy.GetBridge("ForePp", kCamera),
                   proxy.GetBridge("StreamingForeIpp", kCamera)};
    }

    void Load(const TableBuilder& request, bool extraBuffer = false)
    {
        postProc->LoadRequest(request.Build(), extraBuffer);
    }

    static std::shared_ptr<ZqCamera::Frame> Get(uint32_t type, const char* filter = "ForePp")
    {
        return Kiv::ProxyAccess::BufferAllocatorProxy(filter, kCamera)->GetBuffer(KIVStreamType{type});
    }

    KIVProxy& proxy = KIVProxy::GetInstance();
    Kiv::DataTablePtr capability = TableBuilder().Set<uint32_t>(0xC0070005, 0).Build();
    std::shared_ptr<Host::Core::Session> session;
    std::shared_ptr<Kiv::IEventAgency> agency;
    FilterBridges bridges;
    std::vector<uint32_t> fedBack;
    // Declared last, so it is destroyed before `fedBack` and the bridges. The callback records an
    // event and hands it straight back to the same PostProc, so publishing an event in a test runs
    // the whole loop.
    std::unique_ptr<PostProc> postProc =
        std::make_unique<PostProc>(kCamera, [this](int32_t deviceId, std::shared_ptr<Kiv::IEvent> event) {
            EXPECT_EQ(deviceId, kCamera);
            fedBack.push_back(event->GetEventId());
            return postProc->EventFeedBack(event);
        });
};

TEST_F(DevicePostProc, SubscribesToItsEventsAndServesTheForeStreams)
{
    ASSERT_EQ(postProc->Init(agency, bridges), 0);
    EXPECT_THAT(Testing::Calls("Events.Subscribe(PostProc"),
                ElementsAre("Events.Subscribe(PostProc3, 0x3003)", "Events.Subscribe(PostProc3, 0x3004)",
                            "Events.Subscribe(PostProc3, 0x3008)", "Events.Subscribe(PostProc3, 0x3009)",
                            "Events.Subscribe(PostProc3, 0x301B)"));

    // Each type gets a pool of one buffer, yet 8 and 12 are served to none of the three filters.
    // Type 15 goes to StreamingForeIpp and the other five to ForePp.
    for (const uint32_t type : {5, 6, 8, 9, 10, 12, 15, 16}) {
        postProc->CreateBufferPool(KIVStreamType{type}, {.width = 8, .height = 8, .format = 270, .count = 1});
        EXPECT_EQ(Get(type) != nullptr, type != 8 && type != 12 && type != 15) << type;
        EXPECT_EQ(Get(type, "StreamingForeIpp") != nullptr, type == 15) << type;
        EXPECT_EQ(Get(type, "PostPp"), nullptr) << type;
    }
}

TEST_F(DevicePostProc, InitFailsWithoutAnAgencyAClientOrAProxy)
{
    std::shared_ptr<Kiv::IEventAgency> noAgency;
    EXPECT_EQ(postProc->Init(noAgency, bridges), -1);
    session->events->RefuseClients(true);
    EXPECT_EQ(postProc->Init(agency, bridges), -1);
    // A missing agency and a refused client end in the same log line, hence 2.
    EXPECT_EQ(Testing::CountLogged("E PostProc: Init: deviceId 3 InitEvent fail"), 2U);

    session->events->RefuseClients(false);
    // One filter without its proxy is enough to make Init() fail, although the other two still
    // have theirs.
    proxy.GetAdapterResource()->DestroyBufferAllocatorFactory(kCamera, "StreamingForeIpp");
    EXPECT_EQ(postProc->Init(agency, bridges), -1);
    EXPECT_TRUE(Logged("deviceId 3 bufferAllocatorProxy is nullptr"));
}

TEST_F(DevicePostProc, IsCompleteOnlyWhenStoppedWithNoCaptureOutstanding)
{
    postProc->Init(agency, bridges);
    postProc->Start();
    EXPECT_FALSE(postProc->CheckComplete());
    postProc->Stop();
    EXPECT_TRUE(postProc->CheckComplete());

    session->events->Publish(0x301B);
    // After these two events a capture counts as outstanding, and the single 0x3003 below settles
    // it. PostProc stays stopped throughout, so being stopped is not enough to be complete.
    session->events->Publish(0x3004);
    EXPECT_FALSE(postProc->CheckComplete());
    session->events->Publish(0x3003);
    EXPECT_TRUE(postProc->CheckComplete());
    EXPECT_THAT(fedBack, ElementsAre(0x301B, 0x3004, 0x3003));

    // A request that wants no pools still counts as a capture, so completion can't be judged by
    // the absence of buffers.
    Load(Capture({1}).Set<uint32_t>(kNeedPools, 0));
    EXPECT_FALSE(postProc->CheckComplete());
    EXPECT_THAT(Pools(), IsEmpty());
    // Settles the capture above; without it, the result after the next Load() would prove nothing,
    // as the first capture would still be outstanding.
    session->events->Publish(0x3003);
    Load(Capture({1}));
    EXPECT_FALSE(postProc->CheckComplete());
    EXPECT_EQ(postProc->EventFeedBack(nullptr), -1);
}

TEST_F(DevicePostProc, SizesItsPoolsFromTheRequest)
{
    // The third and fourth values of a record are the size that gets used, 80 x 60. There is one
    // record for two kinds of frame, so the sub-frames of the last case have none and keep 32 x
    // 24.
    const std::vector<std::array<uint32_t, 8>> oneSizeRecord{{0, 0, 80, 60}};
    // Domain 0 gives streams 5 and 10 in format 270, domains 1 and 3 give streams 6 and 9, and
    // domain 5 gives stream 16. For domains 1 and 3 a host stream format of 38 leads to 275, while
    // 37 or an empty list leads to 274. A count of 32 is still accepted; 99 passes as well when
    // 0xC0000001 is 1, because it then becomes 4.
    const struct {
        TableBuilder request;
        std::vector<int32_t> streamFormats;
        std::vector<std::string> pools;
    } cases[] = {
        {Capture({3}), {}, {"3 of StreamType: 5, 64x48, 270, 1000401001"}},
        {Capture({32}), {}, {"32 of StreamType: 5, 64x48, 270, 1000401001"}},
        {Capture({99}).Set<uint32_t>(0xC0000001, 1), {}, {"4 of StreamType: 5, 64x48, 270, 1000401001"}},
        {Capture({2}, {1}), {38}, {"2 of StreamType: 6, 64x48, 275, 1000401001"}},
        {Capture({2}, {5}), {37}, {"2 of StreamType: 16, 64x48, 274, 1000401801"}},
        {Capture({2}, {4}), {}, {}},
        {Capture({2, 3}),
         {},
         {"2 of StreamType: 5, 64x48, 270, 1000401001", "3 of StreamType: 10, 32x24, 270, 1000401001"}},
        {Capture({1, 2}, {0, 3}),
         {0, 38},
         {"1 of StreamType: 5, 64x48, 270, 1000401001", "2 of StreamType: 9, 32x24, 275, 1000401801"}},
        // YUV sub-frames take the usage of the main frames, and only domain 1 reads the size records.
        {Capture({1, 2}, {3, 0}).SetArray(17453, oneSizeRecord),
         {37},
         {"1 of StreamType: 6, 64x48, 274, 1000401801", "2 of StreamType: 10, 32x24, 270, 1000401801"}},
        {Capture({1, 2}, {1, 1}).SetArray(17453, oneSizeRecord),
         {},
         {"1 of StreamType: 6, 80x60, 274, 1000401801", "2 of StreamType: 9, 32x24, 274, 1000401801"}},
    };
    for (const auto& c : cases) {
        proxy.streamFormatList = c.streamFormats;
        Load(c.request);
        EXPECT_EQ(Pools(), c.pools) << "case " << &c - cases;
        // Frees the pools, so that a case that expects none does not see those of the case before.
        postProc->Stop();
    }

    // The extra buffer shows up for domain 0, where 3 + 1 + 1 gives 5, but not for domain 1, where
    // 3 stays 3.
    Load(Capture({3, 1}), true);
    EXPECT_EQ(LiveCount(), 5U);
    postProc->Stop();
    Load(Capture({3}, {1}), true);
    EXPECT_EQ(LiveCount(), 3U);
}

TEST_F(DevicePostProc, ARequestThatItCannotServeChangesNothing)
{
    proxy.streamFormatList = {40};
    // In the last case the main frames could be served and the sub-frames could not. No pool may
    // exist at the end, so a request has to be checked as a whole before anything is built.
    const std::pair<TableBuilder, const char*> cases[] = {
        {Capture({}), "LoadRequest, Get Frame Count failed."},
        {Capture({1, 33}), "frame count 33 is above 32"},
        {Capture({0}), "unsupport frameFormat 0"},
        {Capture({1}, {1}), "unsupport frameFormat 0"},
        {Capture({1}, {5}), "unsupport frameFormat 0"},
        {Capture({1}, {2}), "deviceId 3 LoadBufferProperty fail"},
        {Capture({1, 1}, {0, 4}), "unsupport subframeFormat 32"},
    };
    for (const auto& [request, error] : cases) {
        // Three cases expect the same text, so a line left from an earlier one would hide a
        // missing message.
        Testing::ForgetHistory();
        Load(request);
        EXPECT_TRUE(Logged(error));
    }
    // This capture would be served if entry 0xC0030003 were not 0. Neither it nor a null table may
    // leave a capture outstanding, as the final CheckComplete() shows.
    Load(Capture({1}).Set<uint8_t>(0xC0030003, 0));
    postProc->LoadRequest(nullptr, false);
    EXPECT_THAT(Pools(), IsEmpty());
    EXPECT_TRUE(postProc->CheckComplete());
}

TEST_F(DevicePostProc, LeavesRawBuffersToTheTbmUnlessForced)
{
    // With 1 in this entry, the requests of domains 1 and 5 get no pools, while domain 0 still
    // gets its 1 + 2 = 3 buffers.
    ASSERT_TRUE(capability->SetData<uint32_t>(0xC0070005, 1));
    proxy.streamFormatList = {37};
    Load(Capture({1, 2}, {1, 1}));
    Load(Capture({1}, {5}));
    EXPECT_THAT(Pools(), IsEmpty());
    Load(Capture({1, 2}));
    EXPECT_EQ(LiveCount(), 3U);

    // Clears the 3 buffers from above; the forced load is expected to give 3 as well, so the count
    // would otherwise prove nothing.
    postProc->Stop();
    Load(Capture({1, 2}, {1, 1}).Set<uint32_t>(kNeedPools, 2));
    EXPECT_EQ(LiveCount(), 3U);
}

TEST_F(DevicePostProc, BuildsTheStreamingPoolOnceWhenTheHostForcesLoads)
{
    // The sizes are keyed by camera. The entry for 0 is a decoy: picking it would give 8x8 instead
    // of 48x32.
    session->database->Put(33848, Host::Core::Database::SizeMap{{0, {8, 8}}, {kCamera, {48, 32}}});
    const auto request = TableBuilder().SetArray<int32_t>(0xC0040005, {1, 1}).Set<uint8_t>(16941, kCamera);
    // None of the next three loads may build a pool: the first comes before the host forces loads,
    // the second has three values instead of two, and the third names camera 9.
    Load(request);
    proxy.forceLoadFlag = 1;
    Load(TableBuilder(request).SetArray<int32_t>(0xC0040005, {1, 1, 1}));
    Load(TableBuilder(request).Set<uint8_t>(16941, 9));
    EXPECT_THAT(Pools(), IsEmpty());

    Load(request);
    property_set("persist.vendor.camera.eisdebug.enable", "1");
    // The pool already exists, so the property set just before changes nothing yet. After Stop()
    // the next load builds the pool anew, and then the property replaces the size from the
    // database with 2400x1352.
    Load(request);
    EXPECT_THAT(Pools(), ElementsAre("35 of StreamType: 15, 48x32, 277, 1000401001"));
    postProc->Stop();
    Load(request);
    EXPECT_THAT(Pools(), ElementsAre("35 of StreamType: 15, 2400x1352, 277, 1000401001"));
}

TEST_F(DevicePostProc, AFrameGivesItsBufferBackOnceWhenItDropsItOrGoes)
{
    postProc->Init(agency, bridges);
    Load(Capture({1}));
    auto frame = Get(5);
    const auto buffers = frame->getCameraBuffers();
    // The pool's single buffer is held by `frame`, so there is nothing left to hand out.
    EXPECT_EQ(Get(5), nullptr);

    frame.reset();
    frame = Get(5);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getCameraBuffers(), buffers);

    // Gives the buffer back while the frame object lives on, and `next` takes it. When `frame`
    // goes as well, it must not return the buffer again, or the last Get() would hand out what
    // `next` still holds.
    frame->deleteBuffer(frame, 0);
    const auto next = Get(5);
    ASSERT_NE(next, nullptr);
    frame.reset();
    EXPECT_EQ(Get(5), nullptr);
}

TEST_F(DevicePostProc, AFrameMayOutliveItsPoolAndTheDevice)
{
    postProc->Init(agency, bridges);
    Load(Capture({2}));
    auto frame = Get(5);
    Load(Capture({1}));
    // One buffer of the old pool is kept alive by `frame` and one belongs to the new pool; the old
    // pool's unused buffer is gone.
    EXPECT_EQ(LiveCount(), 2U);
    frame.reset();
    EXPECT_EQ(LiveCount(), 1U);

    frame = Get(5);
    postProc->Stop();
    EXPECT_EQ(Get(5), nullptr);
    EXPECT_TRUE(Logged("E PostProc: DoGetBuffer: deviceId 3 streamType 5 bufferPooll is not found"));
    frame.reset();
    EXPECT_EQ(LiveCount(), 0U);

    Load(Capture({2}));
    frame = Get(5);
    postProc.reset();
    // The proxy outlives the device, so a request for a frame has to end in null rather than reach
    // the destroyed PostProc. Returning the old frame afterwards must work too.
    EXPECT_EQ(Get(5), nullptr);
    frame->deleteBuffer(frame, 0);
    frame.reset();
    EXPECT_EQ(LiveCount(), 0U);
}

TEST_F(DevicePostProc, CanBeReloadedAndDestroyedWhileTheFrameworkTakesFrames)
{
    postProc->Init(agency, bridges);
    std::atomic<int> frames{0};
    std::atomic<bool> done{false};
    std::thread framework([&] {
        while (!done) {
            // The frame is a temporary that goes at the end of the statement, so the loop can't
            // exhaust a pool of 2.
            frames += Get(5) != nullptr ? 1 : 0;
        }
    });
    for (int round = 0; round < 20; ++round) {
        Load(Capture({2}));
        // `before` is read once, after the reload, so the count has to grow again in each round.
        EXPECT_TRUE(Testing::Eventually([&, before = frames.load()] { return frames > before; }));
    }
    // Destroyed before `done` is set, so that the other thread is still asking for frames
    // meanwhile.
    postProc.reset();
    done = true;
    framework.join();
    EXPECT_EQ(LiveCount(), 0U);
}

}  // namespace
