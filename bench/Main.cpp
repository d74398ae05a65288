#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <android/log.h>
#include <cutils/properties.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "host/system/Phone.h"

namespace {

struct Comparison {
    std::string benchmark;
    std::string baseline;
    double target;
};

std::vector<Comparison>& Comparisons()
{
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// Takes the median of each benchmark's repetitions. They are interleaved with those of the others, so a
// disturbance of the machine falls on some of each, and the median passes over it where the fastest would
// only show the luckiest.
class Summary : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fprintf(stderr, "%s failed: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                failed = true;
            } else if (run.run_type == Run::RT_Iteration) {
                // A benchmark that hands work to other threads reports its own median.
                const auto median = run.counters.find("median_ns");
                const double time = median != run.counters.end()
                                        ? median->second.value
                                        : run.real_accumulated_time * 1e9 / run.iterations;
                m_repetitions[run.run_name.function_name].push_back(time);
            }
        }
    }

    void Finalize() override
    {
        printf("%-26s %12s   %-20s %12s %9s %8s\n", "benchmark", "time (us)", "baseline", "time (us)",
               "ratio", "target");
        for (auto& [name, times] : m_repetitions) {
            m_nanoseconds[name] = Median(times);
        }
        for (const auto& [name, baseline, target] : Comparisons()) {
            if (!m_nanoseconds.contains(name) || !m_nanoseconds.contains(baseline)) {
                continue;
            }
            const double ratio = m_nanoseconds[name] / m_nanoseconds[baseline];
            printf("%-26s %12.3f   %-20s %12.3f %8.3fx", name.c_str(), m_nanoseconds[name] / 1e3,
                   baseline.c_str(), m_nanoseconds[baseline] / 1e3, ratio);
            if (target > 0) {
                printf(" %7.2fx%s", target, ratio > target ? "  MISSED" : "");
            }
            printf("\n");
        }
    }

    bool failed = false;

private:
    static double Median(std::vector<double>& times)
    {
        const size_t half = times.size() / 2;
        std::nth_element(times.begin(), times.begin() + half, times.end());
        if (times.size() % 2 != 0) {
            return times[half];
        }
        return (times[half] + *std::max_element(times.begin(), times.begin() + half)) / 2;
    }

    std::map<std::string, std::vector<double>> m_repetitions;
    std::map<std::string, double> m_nanoseconds;
};

Bench::Frame theFrame;

// A positive whole number, and the rest of the text.
std::optional<int32_t> TakeCount(std::string_view& text)
{
    int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || count <= 0) {
        return std::nullopt;
    }
    text.remove_prefix(end - text.data());
    return count;
}

// At most this many frames are held at once: the copy's two, the capture's, and its gain map.
constexpr size_t kFramesHeld = 4;

bool FitsInMemory(const Bench::Frame& frame)
{
    const auto memory =
        static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
    const double bytes = static_cast<double>(frame.Samples()) * sizeof(uint16_t);
    // A camera buffer stays below 4 GB.
    return bytes < 4294967296.0 && kFramesHeld * bytes <= memory;
}

// WIDTHxHEIGHT, as two positive whole numbers, of a frame that the bench can allocate.
std::optional<Bench::Frame> ParseFrame(std::string_view text)
{
    const auto width = TakeCount(text);
    if (!width || !text.starts_with('x')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const auto height = TakeCount(text);
    if (!height || !text.empty()) {
        return std::nullopt;
    }
    const Bench::Frame frame{*width, *height};
    return FitsInMemory(frame) ? std::optional(frame) : std::nullopt;
}

void FrameCopy(benchmark::State& state)
{
    const std::vector<uint16_t> source(Bench::TheFrame().Samples(), 512);
    std::vector<uint16_t> copy(source.size(), 1);
    for (auto _ : state) {
        memcpy(copy.data(), source.data(), source.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy);

}  // namespace

const Bench::Frame& Bench::TheFrame()
{
    return theFrame;
}

Bench::Ratio::Ratio(std::string benchmark, std::string baseline, double target)
{
    Comparisons().push_back({std::move(benchmark), std::move(baseline), target});
}

int main(int argc, char** argv)
{
    constexpr char kFrameVariable[] = "KIV_BENCH_FRAME";
    if (const char* value = getenv(kFrameVariable)) {
        const auto frame = ParseFrame(value);
        if (!frame) {
            fprintf(stderr,
                    "%s=%s is not WIDTHxHEIGHT, two positive whole numbers of a frame that fits in memory\n",
                    kFrameVariable, value);
            return 2;
        }
        theFrame = *frame;
    }
    printf("frame %d x %d\n", theFrame.width, theFrame.height);
    fflush(stdout);

    // Debug logging is off, as on a customer's phone.
    property_set("vendor.camerahal.enableLog", "0");
    __android_log_set_minimum_priority(ANDROID_LOG_ERROR);
    Host::Phone::Boot();

    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    return summary.failed ? 1 : 0;
}
