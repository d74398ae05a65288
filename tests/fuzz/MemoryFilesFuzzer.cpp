// The input is each of the texts in which the kernel and its drivers report memory.
#include "base/platform/MemoryFiles.h"
#include "tests/fuzz/Fuzzer.h"

std::vector<std::string> Fuzz::Seeds()
{
    return {
        "MemTotal:        7631284 kB\nMemFree:          512340 kB\nMemAvailable:    3350124 kB\n",
        "Rss:   221184 kB\nPss:   180224 kB\nPss_Anon:   131072 kB\nSwapPss:   4096 kB\n",
        "pos:\t0\nflags:\t02000002\nsize:\t419430400\nexp_name:\tsystem\n",
        "mali0       9758\n  kctx        25 4321\n",
        "heap camera\ncurrent time 12, total: 3145728! 55\n",
    };
}

bool Fuzz::Run(Kiv::ByteView input)
{
    using namespace VmKiv::MemoryFiles;
    constexpr int kProcessId = 4321;

    const std::string_view text = TextOf(input);
    const int labelled[] = {MemAvailable(text), Pss(text), DmaBufferSize(text),
                            GpuMemory(text, kProcessId).value_or(0), IonHeapTotal(text)};
    const auto [least, most] = std::minmax_element(std::begin(labelled), std::end(labelled));

    // No figure wraps, however large its numbers.
    FUZZ_CHECK(*least >= 0 && MemTotal(text).value_or(0) >= 0 && PssOfLine(text) >= 0);
    FUZZ_CHECK(PssWithSwap(text) >= static_cast<uint64_t>(Pss(text)));
    return *most > 0;
}
