// Connects a target to libFuzzer.
#include <filesystem>
#include <fstream>

#include "tests/fuzz/Fuzzer.h"

namespace {

std::vector<std::string> g_seeds;

}  // namespace

// Puts the seeds into the corpus, if the last argument names one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_seeds = Fuzz::Seeds();
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (!is_directory(corpus)) {
        return 0;
    }
    int number = 0;
    for (const std::string& seed : g_seeds) {
        std::ofstream(corpus / ("seed-" + std::to_string(number++)), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Kiv::ByteView input(data, size);
    const bool accepted = Fuzz::Run(input);
    // A seed that is turned away would leave the search at the parser's door, and nobody would notice.
    const bool isSeed = std::find(g_seeds.begin(), g_seeds.end(), Fuzz::TextOf(input)) != g_seeds.end();
    FUZZ_CHECK(accepted || !isSeed);
    return 0;
}
