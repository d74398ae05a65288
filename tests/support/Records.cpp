#include "tests/support/Records.h"

#include <algorithm>

namespace Testing {

Bytes DistinctWords(size_t size, uint8_t source)
{
    Bytes bytes(size);
    for (size_t offset = 0; offset < size; ++offset) {
        const uint32_t word = uint32_t{source} << 24 | (offset / 4 * 4 + 1);
        bytes[offset] = static_cast<uint8_t>(word >> (offset % 4 * 8));
    }
    return bytes;
}

testing::AssertionResult SameBytes(std::span<const uint8_t> actual, std::span<const uint8_t> expected)
{
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << actual.size() << " bytes in place of " << expected.size();
    }
    const auto [found, wanted] = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (found != actual.end()) {
        return testing::AssertionFailure() << "byte " << found - actual.begin() << " is " << int{*found}
                                           << " in place of " << int{*wanted};
    }
    return testing::AssertionSuccess();
}

}  // namespace Testing
