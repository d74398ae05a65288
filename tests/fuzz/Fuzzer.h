// What a fuzz target defines, and what it has at hand.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ByteView.h"

// A broken promise is a finding, as a sanitizer's report is.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            fprintf(stderr, "%s:%d: ERROR: %s does not hold\n", __FILE__, __LINE__, #condition);             \
            abort();                                                                                         \
        }                                                                                                    \
    } while (false)

namespace Fuzz {

// The valid inputs that the search starts from.
std::vector<std::string> Seeds();

// Gives one input to the library, and answers whether the library took it for valid.
bool Run(Kiv::ByteView input);

template <typename Record>
std::string BytesOf(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof(record)};
}

// The record that the input starts with. What a short input lacks is zero.
template <typename Record>
Record RecordFrom(Kiv::ByteView input)
{
    Record record{};
    Kiv::MutableByteView::Of(record).Put(0, input.Sub(0, std::min(input.size(), sizeof(record))));
    return record;
}

inline std::string_view TextOf(Kiv::ByteView input)
{
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// In an allocation of exactly its size, so that a step past its end is reported.
template <typename Byte>
std::vector<Byte> CopyOf(Kiv::ByteView input)
{
    return {input.data(), input.data() + input.size()};
}

}  // namespace Fuzz
