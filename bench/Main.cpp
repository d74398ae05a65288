#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include <android/log.h>
#include <cutils/properties.h>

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

void FrameCopy(benchmark::State& state)
{
    const std::vector<uint16_t> source(Bench::kFrameWidth * Bench::kFrameHeight, 512);
    std::vector<uint16_t> copy(source.size(), 1);
    for (auto _ : state) {
        memcpy(copy.data(), source.data(), source.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy);

}  // namespace

Bench::Ratio::Ratio(std::string benchmark, std::string baseline, double target)
{
    Comparisons().push_back({std::move(benchmark), std::move(baseline), target});
}

int main(int argc, char** argv)
{
    // Debug logging is off, as on a customer's phone.
    property_set("vendor.camerahal.enableLog", "0");
    __android_log_set_minimum_priority(ANDROID_LOG_ERROR);
    Host::Phone::Boot();

    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    return summary.failed ? 1 : 0;
}
