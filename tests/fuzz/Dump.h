// The text files that the calibration parsers write.
#pragma once

#include "base/calibration/DumpFiles.h"
#include "host/system/Phone.h"
#include "tests/fuzz/Fuzzer.h"

namespace Fuzz {

// Gives the record to the parser, which must write its file if it answers 0, and only then. Answers the
// file's text.
template <typename Parser>
std::optional<std::string> Dump(Parser parse, const std::vector<char>& record, std::string_view file)
{
    const std::string path = ZqCamera::DumpPath(file);
    create_directories(Host::Phone::PathOf(path).parent_path());
    remove(Host::Phone::PathOf(path));

    const int result = parse(static_cast<int>(record.size()), record.data());
    auto text = Host::Phone::ReadFile(path);
    FUZZ_CHECK(text.has_value() == (result == 0));
    return text;
}

inline size_t CountLines(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n') + (text.ends_with('\n') ? 0 : 1);
}

}  // namespace Fuzz
