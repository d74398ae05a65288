// Two cameras under random use and injected faults. KIV_SOAK_SEED repeats a run's choices; how the threads
// interleave is up to the machine.
#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "framework/DeviceBase.h"
#include "framework/EventCallback.h"
#include "host/Immortal.h"
#include "host/android/log/LogControl.h"
#include "host/android/power/WakeLocks.h"
#include "host/hal/TagRegistry.h"
#include "host/sim/Camera.h"
#include "host/system/Journal.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"
#include "host/vendor/services/StatusControl.h"
#include "tests/support/LooperClock.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::chrono_literals;
using Host::Sim::Camera;
using Testing::Eventually;
namespace LooperClock = Testing::LooperClock;

// Covers the warm-up too: 50 captures come before the baseline is measured and 950 after it.
constexpr int kCapturesPerCamera = 1000;
// Of the JPEG pool's starvations and growths, for each camera.
constexpr int kMostOfEach = 1;
// The status service is told to report this timestamp as conflicting. Captures chosen to conflict
// carry it, and the others carry 1.
constexpr int64_t kConflictTimestamp = 666;
constexpr int32_t kLightValue = 85;

// What became of every capture.
struct Ledger {
    // Guards the map, the sets and the two log counts, which both cameras and the callbacks touch.
    // The two atomics are used without it.
    std::mutex mutex;
    std::map<std::string, int> deliveries;  // by name, from the moment of the request
    std::set<std::string> conflicting;
    std::set<std::string> developed;
    size_t loggedConflicts = 0;
    size_t loggedWithoutBuffer = 0;
    std::atomic<bool> inFlight{false};
    std::atomic<int> jpegAllocationsToFail{0};
};
Ledger& ledger = Host::Immortal<Ledger>();

void OnResult(const VmKiv::PostProcResult& result)
{
    // A pre-capture's thumbnail has no entry in the ledger and must not create one.
    if (result.values.at(0) == VmKiv::PostProcResult::kPreCaptureValue) {
        return;
    }
    // Cuts the request number off at the last underscore, so 0-17_23 becomes 0-17, the name used
    // when the shot was requested.
    const std::string name = result.jpegName.substr(0, result.jpegName.rfind('_'));
    EXPECT_EQ(static_cast<const char*>(result.buffers.at(0)->GetAddress()), name)
        << "another capture's picture";
    const std::lock_guard lock(ledger.mutex);
    // Counting instead of setting a flag lets the final check catch a capture that was delivered
    // twice.
    ++ledger.deliveries[name];
}

void OnLogLine(const Host::Log::Line& line)
{
    // The prefix is tested before the lock is taken, so unrelated log lines do not contend for the
    // ledger.
    if (line.text.starts_with("DoReturnBuffer<")) {
        const std::lock_guard lock(ledger.mutex);
        // A comparison adds 0 or 1, so each matching line counts once.
        ledger.loggedConflicts += line.text.find("conflict is detected") != std::string::npos;
        ledger.loggedWithoutBuffer += line.text.find("camBufs is empty") != std::string::npos;
    }
}

void OnCall(const std::string& call)
{
    if (call.starts_with("CameraBuffer.SetCameraKivCapture")) {
        ledger.inFlight = call.ends_with("(1)");
    }
}

class User {
public:
    User(int32_t cameraId, uint32_t seed)
        : m_camera(cameraId, cameraId == 0 ? 1 : 0), m_prefix(std::to_string(cameraId) + "-"),
          m_random(seed * 2 + cameraId)
    {}

    void Use(int captures)
    {
        // The capture count carries over between calls: the first run goes from 0 to 50 and the
        // second from 50 to 1000, so names stay unique.
        const int end = m_captures + captures;
        m_camera.Open();
        while (m_captures < end) {
            Act(end - m_captures);
        }
        m_camera.Close();
        // A random step may have left the pipeline held. Without the release and the drain,
        // captures could remain stuck and the test would not come to rest.
        m_camera.Session().pipeline.Hold(false);
        m_camera.Session().pipeline.Drain();
    }

private:
    bool OneIn(uint32_t odds) { return m_random() % odds == 0; }

    void Act(int capturesLeft)
    {
        auto& session = m_camera.Session();
        // Twelve equally likely steps. Values 9 to 11 fall to the default, so a plain shot comes
        // up three times in twelve.
        switch (m_random() % 12) {
        case 0: m_camera.Preview(); break;
        case 1: m_camera.SettledPreview(); break;
        case 2:
            m_camera.HalfPress();
            Shoot(false);
            break;
        case 3:
            m_camera.HalfPress();
            m_camera.LetGo();
            break;
        case 4:
            // A burst has 2 to 7 shots but no more than are left: a draw of 5 with 3 remaining
            // gives 3. This keeps the total exact.
            for (int left = std::min<int>(capturesLeft, 2 + m_random() % 6); left > 0; --left) {
                Shoot(true);
            }
            m_camera.SettledPreview();
            break;
        case 5:
            m_camera.Close();
            if (OneIn(2)) {
                // 0 to 24 seconds, so the clock may stop short of the 20 s wake lock limit or run
                // past it before the camera opens again.
                const std::chrono::seconds later(m_random() % 25);
                // Android's own looper keeps real time: there the camera opens again at once.
                if (LooperClock::Movable()) {
                    LooperClock::Advance(later);
                }
            }
            m_camera.Open();
            break;
        case 6: session.pipeline.Hold(OneIn(2)); break;
        case 7:
            // One time in three sending events is made to fail with -5; otherwise a failure set
            // earlier is lifted again.
            session.events->SetSendResult(OneIn(3) ? -5 : 0);
            session.events->TakeSentEvents();
            break;
        case 8:
            session.pipeline.Hold(false);
            session.pipeline.Drain();
            break;
        default: Shoot(false);
        }
    }

    void Shoot(bool burst)
    {
        const std::string name = m_prefix + std::to_string(m_captures++);
        const bool conflicts = OneIn(25);
        const bool hasTag = !OneIn(5);
        {
            const std::lock_guard lock(ledger.mutex);
            // The entry is made before the request, so that a result cannot arrive ahead of it,
            // and a capture that gets lost still shows as 0.
            ledger.deliveries[name] = 0;
            if (conflicts) {
                ledger.conflicting.insert(name);
            }
        }
        // Rare, and at most once a camera each, because a get may sit out its 2 s on an empty or a growing
        // pool, and the soak must end well inside a case's time limit.
        const bool starved = m_starvations < kMostOfEach && OneIn(700);
        if (starved) {
            ++m_starvations;
            ledger.jpegAllocationsToFail = 2;
        }
        // A starved capture asks for a larger buffer too, so that new allocations are needed which
        // can then fail. With at most one starvation and one growth, the size goes from 1 MiB to 3
        // MiB at most.
        if (starved || (m_growths < kMostOfEach && OneIn(300))) {
            m_growths += starved ? 0 : 1;
            m_jpegSize += 1 << 20;
        }

        const auto expose = [=](ZqCamera::Frame& frame, Host::Hal::Request& metadata) {
            metadata.Set(Kiv::AndroidTag::kSensorTimestamp, conflicts ? kConflictTimestamp : 1);
            frame.SetCaptureTimestamp();
            if (hasTag) {
                metadata.Set(Host::Hal::CaptureTag("aecLV"), kLightValue);
            }
        };
        const auto develop = [=](const Host::Core::Workbench& bench) {
            int lightValue = 0;
            // The lookup must succeed just when the exposure stored the tag; about one capture in
            // five goes without it and expects -1.
            EXPECT_EQ(bench.device.getLVvalue(&bench.output, lightValue), hasTag ? 0 : -1);
            bench.events.notifyHintUserValue(lightValue);
            strcpy(static_cast<char*>(bench.output.getBuffer(0)), name.c_str());
            const std::lock_guard lock(ledger.mutex);
            // Recorded after the picture has been written. A name that is absent at the end
            // therefore had no algorithm run to completion.
            ledger.developed.insert(name);
        };
        m_camera.Shoot({name, burst, m_jpegSize, expose, develop});
    }

    Camera m_camera;
    const std::string m_prefix;
    std::mt19937 m_random;
    int m_captures = 0;
    int m_starvations = 0;
    int m_growths = 0;
    uint32_t m_jpegSize = 1 << 20;
};

bool Allocate(Host::Buffers::Description& buffer)
{
    static std::atomic<uint32_t> others{0};
    // False refuses the allocation. For JPEG buffers a counter of 2 is seen as 2, 1 and 0, so two
    // requests fail and the third succeeds. Of the other buffers every twentieth fails, counted
    // across both cameras.
    return buffer.name == "JpegBufferPool" ? ledger.jpegAllocationsToFail-- <= 0 : ++others % 20 != 0;
}

// Creating a Level takes the measurement, through the initialisers of its members.
struct Level {
    size_t buffers = Host::Buffers::LiveCount();
    ptrdiff_t descriptors = Entries("/proc/self/fd");
    ptrdiff_t threads = Entries("/proc/self/task");

    static ptrdiff_t Entries(const char* folder)
    {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    }
    bool Within(const Level& other) const
    {
        // Only growth counts against a run; lower figures than the baseline are accepted.
        return buffers <= other.buffers && descriptors <= other.descriptors && threads <= other.threads;
    }
};

bool AtRest()
{
    return !ledger.inFlight && !Host::WakeLocks::IsHeld("PostProcMgr") && Host::Buffers::LiveCount() == 0;
}

TEST(Soak, EveryCaptureIsDeliveredOnceOrDroppedForALoggedReason)
{
    const char* given = getenv("KIV_SOAK_SEED");
    const uint32_t seed = given != nullptr ? strtoul(given, nullptr, 10) : std::random_device()();
    // Printed and flushed before any work, so the seed is known even if the process dies midway.
    printf("KIV_SOAK_SEED=%u\n", seed);
    fflush(stdout);

    // The sinks, the conflict timestamp and the allocation hook are in place before the cameras
    // are created, so the ledger covers the run from its first capture.
    Host::Log::SetSink(OnLogLine);
    Host::Journal::SetSink(OnCall);
    Host::Status::SetConflictingCapture(kConflictTimestamp);
    Host::Buffers::SetAllocationHook(Allocate);
    User back(0, seed);
    User front(1, seed);
    const auto manager = Host::Sim::KIVProxy::GetInstance().GetPostProcMgr();
    manager->RegisterCompleteCb(OnResult);
    manager->RegisterStatusCb([](uint32_t) {});

    const auto useBoth = [&](int captures) {
        std::thread other([&] { front.Use(captures); });
        back.Use(captures);
        // Both users must be done before the figures are compared, so the second thread is joined
        // before returning.
        other.join();
    };
    constexpr int kWarmUp = 50;
    useBoth(kWarmUp);
    ASSERT_TRUE(Eventually(AtRest));
    // Taken after the warm-up, so that threads and descriptors which are created once and kept do
    // not look like leaks.
    const Level warm;
    useBoth(kCapturesPerCamera - kWarmUp);

    // Each try measures afresh, giving threads and descriptors time to go away after the last
    // capture.
    EXPECT_TRUE(Eventually([&] { return AtRest() && Level().Within(warm); }));
    const Level end;
    EXPECT_FALSE(ledger.inFlight);
    EXPECT_FALSE(Host::WakeLocks::IsHeld("PostProcMgr"));

    const std::lock_guard lock(ledger.mutex);
    size_t withoutBuffer = 0;
    for (const auto& [name, deliveries] : ledger.deliveries) {
        const bool conflicts = ledger.conflicting.contains(name);
        const bool developed = ledger.developed.contains(name);
        // A capture that neither conflicted nor was developed must have gone without a buffer. The
        // total has to equal the number of log lines that say so.
        withoutBuffer += !conflicts && !developed;
        // Exactly one delivery for a developed capture without a conflict, and none otherwise,
        // even if a conflicting one was developed.
        EXPECT_EQ(deliveries, developed && !conflicts ? 1 : 0) << name;
    }
    // 2 x 1000 = 2000 names; a name used twice would make the map smaller.
    EXPECT_EQ(ledger.deliveries.size(), 2U * kCapturesPerCamera);
    EXPECT_EQ(ledger.loggedConflicts, ledger.conflicting.size());
    EXPECT_EQ(ledger.loggedWithoutBuffer, withoutBuffer);
    printf(
        "%zu captures, %zu in conflict, %zu without a buffer; buffers %zu -> %zu, descriptors %td -> %td, threads %td -> %td\n",
        ledger.deliveries.size(), ledger.conflicting.size(), withoutBuffer, warm.buffers, end.buffers,
        warm.descriptors, end.descriptors, warm.threads, end.threads);
}

}  // namespace
