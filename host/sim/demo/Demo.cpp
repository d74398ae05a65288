// One visit to the camera app, run through the shared library. Usage: kiv_demo FOLDER
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "host/Immortal.h"
#include "host/android/power/WakeLocks.h"
#include "host/sim/Camera.h"
#include "host/sim/demo/Picture.h"
#include "host/system/Journal.h"
#include "host/system/Phone.h"

namespace {

using namespace std::chrono;
using namespace Host;

// Prints what happens, from whichever thread, and lets the app wait for it.
class Timeline {
public:
    void Say(const char* who, const std::string& what)
    {
        // The time is taken under the lock, so the lines come out in the order of their times.
        const std::lock_guard lock(m_mutex);
        printf("%7.1f ms  %-10s %s\n", duration<double, std::milli>(steady_clock::now() - m_start).count(),
               who, what.c_str());
        ++m_counts[who];
        m_changed.notify_all();
    }

    // False when that many lines from `who` do not come.
    bool WaitFor(const char* who, int lines)
    {
        std::unique_lock lock(m_mutex);
        // Counts every line since the start, so one that came before the wait satisfies it too.
        // The name becomes a std::string key, and is thus compared by its text, not by its
        // pointer.
        return m_changed.wait_for(lock, 10s, [&] { return m_counts[who] >= lines; });
    }

    int Count(const char* who)
    {
        const std::lock_guard lock(m_mutex);
        return m_counts[who];
    }

private:
    const steady_clock::time_point m_start = steady_clock::now();
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, int> m_counts;
};

Timeline& timeline = Immortal<Timeline>();
std::filesystem::path& folder = Immortal<std::filesystem::path>();

std::string Save(const std::string& name, Kiv::ByteView jpeg)
{
    std::ofstream file(folder / (name + ".jpg"), std::ios::binary);
    file.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    // Without the flush, a failed write of buffered bytes would show only when the file closes,
    // too late for the answer. An empty text means that there was nothing to save or that saving
    // failed.
    return jpeg.size() > 0 && file.flush() ? name + ".jpg, " + std::to_string(jpeg.size()) + " bytes" : "";
}

void OnResult(const VmKiv::PostProcResult& result)
{
    // The first value tells a thumbnail from a photo. A photo that cannot be saved gets no line,
    // so the wait for it runs out and the final count falls short.
    if (result.values.at(0) == VmKiv::PostProcResult::kPreCaptureValue) {
        timeline.Say("thumbnail",
                     "pre-capture buffer of " + std::to_string(result.buffers.at(0)->GetSize()) + " bytes");
    } else if (const std::string saved = Save(result.jpegName, Sim::StoredJpeg(*result.buffers.at(0)));
               !saved.empty()) {
        timeline.Say("photo", saved);
    }
}

void OnCaptureCount(uint32_t status)
{
    static std::atomic<uint32_t> last{0};
    // The exchange lets just one of several threads report the same new status. As the last status
    // starts at 0, a first status of 0 prints nothing.
    if (last.exchange(status) != status) {
        // Two 16-bit numbers in one word: 0x00030005 is room for 5 captures and a burst of 3.
        timeline.Say("memory", "room for " + std::to_string(status & 0xFFFF) + " captures, burst of " +
                                   std::to_string(status >> 16));
    }
}

// Runs while the journal holds its mutex, so nothing called from here may write a note or change
// the sink.
void OnCall(std::string_view call)
{
    // Takes what stands between the first parenthesis and the last character.
    // "Bridge0.Start(PostPp, 0)" has 24 characters with the parenthesis at 13, which leaves 24 -
    // 13 - 2 = 9 of them: "PostPp, 0".
    const std::string argument(call.substr(call.find('(') + 1, call.size() - call.find('(') - 2));
    if (call.starts_with("Bridge")) {
        // "Bridge0.Start(PostPp, 0)": the bridge's name, without the stream.
        const std::string name = argument.substr(0, argument.find(','));
        timeline.Say("bridge", (call.find(".Start") != std::string_view::npos ? "start " : "stop ") + name);
    } else if (call.starts_with("WakeLock")) {
        timeline.Say("wake lock", call.starts_with("WakeLock.Acquire") ? "taken" : "released");
    } else if (call.starts_with("CameraBuffer.SetCameraKivCapture")) {
        timeline.Say("in flight", argument == "1" ? "first capture begun" : "none left");
    }
}

Sim::Shot Photo(const std::string& name, int moment, bool keepUncorrected = false)
{
    // The functions hold copies of the name and the moment, since they are called after Photo has
    // returned.
    return {
        .name = name,
        .expose = [moment](auto& frame, auto& metadata) { Sim::ExposeScene(frame, metadata, moment); },
        .develop =
            [name, keepUncorrected](const Core::Workbench& bench) {
                // Has to come first, because CorrectRaw changes the source in place.
                if (keepUncorrected) {
                    const auto jpeg = Sim::EncodeJpeg(bench.source);
                    timeline.Say("sensor", Save(name + "_uncorrected", {jpeg.data(), jpeg.size()}));
                }
                // A picture that fails is stored as empty, and so goes missing.
                const auto jpeg =
                    Sim::CorrectRaw(bench) ? Sim::EncodeJpeg(bench.source) : std::vector<uint8_t>();
                Sim::StoreJpeg(jpeg, *bench.output.getCameraBuffers().at(0));
            },
    };
}

// Answers how many photos it took.
int UseCamera(Sim::Camera& camera)
{
    constexpr int kPreviews = 30;
    constexpr int kBurstLength = 3;
    int photos = 0;

    timeline.Say("app", "opens the camera");
    camera.Open();
    timeline.Say("request", std::to_string(kPreviews) + " previews");
    for (int i = 0; i < kPreviews; ++i) {
        camera.Preview();
    }

    timeline.Say("request", "preview, finger on the shutter");
    camera.HalfPress();
    // The answer is not looked at: without a thumbnail the visit goes on after ten seconds.
    timeline.WaitFor("thumbnail", 1);
    timeline.Say("request", "still");
    // The old count is the picture's moment, and the new one is the total to wait for. The still
    // is moment 0 and waits for 1 photo, the burst has moments 1 to 3 and waits for 4, and the
    // last is moment 4 and waits for 5.
    camera.Shoot(Photo("still", photos++, /*keepUncorrected=*/true));
    timeline.WaitFor("photo", photos);

    timeline.Say("request", "burst of " + std::to_string(kBurstLength));
    for (int i = 0; i < kBurstLength; ++i) {
        Sim::Shot shot = Photo("burst", photos++);
        shot.burst = true;
        camera.Shoot(shot);
    }
    camera.SettledPreview();
    timeline.WaitFor("photo", photos);

    // Drained before the hold, so that the last still is the only picture in flight when the
    // camera closes.
    camera.Session().pipeline.Drain();
    camera.Session().pipeline.Hold(true);
    timeline.Say("request", "still");
    camera.Shoot(Photo("last", photos++));
    timeline.Say("app", "closes the camera with that capture in flight");
    camera.Close();
    // Let go only after Close, so that the capture has to finish with its session already closed.
    camera.Session().pipeline.Hold(false);
    timeline.WaitFor("photo", photos);
    camera.Session().pipeline.Drain();
    return photos;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Before the boot, which moves into the phone's root. The boot refuses an unusable TMPDIR, and leaves no
    // folder of photos behind then.
    folder = std::filesystem::absolute(argv[1]);
    Phone::Boot();
    // Answered rather than thrown, so that the phone's root goes with the exit.
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
        fprintf(stderr, "%s: %s\n", argv[1], error.message().c_str());
        return 1;
    }

    Sim::Camera camera(0);
    const auto manager = Sim::KIVProxy::GetInstance().GetPostProcMgr();
    // The callbacks and the sink are in place before the camera opens, so that the first events
    // are printed as well.
    manager->RegisterCompleteCb(OnResult);
    manager->RegisterStatusCb(OnCaptureCount);
    Journal::SetSink(OnCall);

    const int taken = UseCamera(camera);
    // Waits for a note that is just being delivered, since the journal calls its sink and replaces
    // it under the same mutex.
    Journal::SetSink(nullptr);
    const int saved = timeline.Count("photo");
    const bool wakeLockHeld = WakeLocks::IsHeld("PostProcMgr");
    printf("\n%d of %d photos are in %s, and the wake lock is %s.\n", saved, taken, argv[1],
           wakeLockHeld ? "STILL HELD" : "free");
    // Success needs both every photo on disk and the wake lock given back, so a script can rely on
    // the exit code alone.
    return saved == taken && !wakeLockHeld ? 0 : 1;
}
