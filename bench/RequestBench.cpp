// What the adapter adds to a query, a request and a capture.
#include <algorithm>
#include <chrono>
#include <condition_variable>

#include "bench/Bench.h"
#include "bench/OpenCamera.h"
#include "framework/DeviceBase.h"
#include "host/Immortal.h"
#include "host/hal/FrameMaker.h"
#include "host/hal/TagRegistry.h"

namespace {

using namespace Host;
using namespace Kiv;
using Bench::kCameraId;
using Bench::OpenCamera;
using Sim::KIVProxy;
using Clock = std::chrono::steady_clock;

// The value is an int32_t 85 under "aecLV", the number that PlainQuery expects to read back. The
// camera is opened before the frame is made.
ZqCamera::FramePtr FrameWithLightValue()
{
    OpenCamera();
    const auto metadata = std::make_shared<Hal::Request>(1);
    metadata->Set(Hal::CaptureTag("aecLV"), int32_t{85});
    return Hal::MakeFrame(metadata);
}

void PlainQuery(benchmark::State& state)
{
    const auto frame = FrameWithLightValue();
    const auto device = Bench::OpenDevice();
    int lightValue = 0;
    for (auto _ : state) {
        device->getLVvalue(frame.get(), lightValue);
    }
    // lightValue starts at 0, so 85 shows that a query really wrote it.
    if (lightValue != 85) {
        state.SkipWithError("wrong value");
    }
}
BENCHMARK(PlainQuery);

// The host's resolver and its metadata read, with no adapter in between.
void BarePlatformCalls(benchmark::State& state)
{
    const auto metadata = std::make_shared<Hal::Request>(1);
    metadata->Set(Hal::CaptureTag("aecLV"), int32_t{85});
    void* handle = metadata->View()->cameras.at(0)->handle;
    uint32_t tag = 0;
    uint32_t selector = 0;
    ChiTagData value{};
    // Points at tag, selector and value above. GetTagEnum writes the tag id in each round, and
    // GetFrameMetadata then reads it through tagList, so the two calls cannot change places.
    ChiMetadataInfo read{.size = sizeof(read),
                         .tagCount = 1,
                         .tagList = &tag,
                         .tagData = &value,
                         .type = ChiMetadataType::kDynamic,
                         .selector = &selector};
    for (auto _ : state) {
        Hal::GetTagEnum(TagSection::kCapture, "aecLV", &tag);
        Hal::GetFrameMetadata(handle, &read, -1);
    }
    if (value.data == nullptr) {
        state.SkipWithError("no value");
    }
}
BENCHMARK(BarePlatformCalls);

// The request is built by the caller and the camera is opened here, both ahead of the loop, so
// that the loop times LoadRequest alone.
void Load(benchmark::State& state, const DataTablePtr& request)
{
    OpenCamera();
    for (auto _ : state) {
        KIVProxy::GetInstance().LoadRequest(request, kCameraId, kCameraId);
    }
}

void ShortRouteRequest(benchmark::State& state)
{
    Load(state, Sim::Camera::FullRequest().Set(RequestId::kFullRouting, uint8_t{0}).Build());
}
BENCHMARK(ShortRouteRequest);

void FullRouteRequest(benchmark::State& state)
{
    Load(state, Sim::Camera::FullRequest().Build());
}
BENCHMARK(FullRouteRequest);

// The moment at which another thread got to some point.
class Arrival {
public:
    void Mark()
    {
        // Read before the lock is taken, so that a wait for the mutex does not count as part of
        // the arrival. Two marks without a Wait between them leave only the later time.
        const auto now = Clock::now();
        const std::lock_guard lock(m_mutex);
        m_time = now;
        m_marked.notify_one();
    }

    Clock::time_point Wait()
    {
        std::unique_lock lock(m_mutex);
        // The predicate also covers a mark that came before this call: the time is still there,
        // and no wait happens.
        m_marked.wait(lock, [this] { return m_time.has_value(); });
        // Empties the slot for the next round. If the old time stayed, the next Wait would return
        // at once with it.
        return *std::exchange(m_time, std::nullopt);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_marked;
    std::optional<Clock::time_point> m_time;
};

// Reports the median time from calling `begin` to its arrival. Each round starts with the other threads
// asleep.
void TimeArrivals(benchmark::State& state, Arrival& arrival, const std::function<void()>& begin)
{
    std::vector<double> times;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto start = Clock::now();
        begin();
        times.push_back(std::chrono::duration<double, std::nano>(arrival.Wait() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With an even number of rounds this is the upper of the two middle times: of 4 sorted times,
    // the one at index 2.
    state.counters["median_ns"] = times[times.size() / 2];
}

void ThreadHandOff(benchmark::State& state)
{
    Arrival arrival;
    // Declared after `arrival`, so it is destroyed before the object that its tasks refer to.
    Core::Lane other;
    TimeArrivals(state, arrival, [&] { other.Post([&] { arrival.Mark(); }); });
}
// Real time, because the measuring thread sleeps or waits for most of a round and its CPU time
// would miss that.
BENCHMARK(ThreadHandOff)->UseRealTime();

// From the request to the HAL's callback, with a core that does no work and so needs no pools of its own.
void CaptureToCallback(benchmark::State& state)
{
    Sim::Camera& camera = OpenCamera();
    // The callback stays registered after this function returns. It therefore marks an Arrival
    // that outlives the function, and not a local one.
    KIVProxy::GetInstance().GetPostProcMgr()->RegisterCompleteCb(
        [](const auto&) { Immortal<Arrival>().Mark(); });
    const auto request = Sim::Camera::FullRequest()
                             .Set(RequestId::kCaptureIntent, CaptureIntent::kStillCapture)
                             .Set(RequestId::kNeedCreateBufferPool, uint32_t{0})
                             .Build();
    const auto frame = FrameWithLightValue();
    TimeArrivals(state, Immortal<Arrival>(), [&] {
        // The request goes in first, and the frame is then developed as a capture under it.
        KIVProxy::GetInstance().LoadRequest(request, kCameraId, kCameraId);
        camera.Session().pipeline.DevelopCapture(frame);
    });
}
BENCHMARK(CaptureToCallback)->UseRealTime();

// The second name in each row is the reference. The two rows without a number take the default of
// Ratio.
const Bench::Ratio kRatios[] = {
    {"PlainQuery", "BarePlatformCalls", 1.5},
    {"ShortRouteRequest", "ThreadHandOff"},
    {"FullRouteRequest", "ThreadHandOff"},
    {"CaptureToCallback", "ThreadHandOff", 20},
};

}  // namespace
