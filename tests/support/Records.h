// For checking a record whole.
#pragma once

#include <cstdint>
#include <span>

#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace Testing {

// Each word tells its source and its offset, so that a field from the wrong place shows.
Bytes DistinctWords(size_t size, uint8_t source);

// Names the first byte that differs.
testing::AssertionResult SameBytes(std::span<const uint8_t> actual, std::span<const uint8_t> expected);

}  // namespace Testing
