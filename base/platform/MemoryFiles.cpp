#include "base/platform/MemoryFiles.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

namespace VmKiv::MemoryFiles {

using std::string_view;

namespace {

constexpr string_view kPssLabel = "Pss:";
constexpr uint64_t kBytesPerKb = 1024;

// A row of the GPU table ends with a page count and the process id, in columns of this width.
constexpr size_t kGpuColumnWidth = 11;
constexpr uint64_t kGpuPageKb = 4;

string_view From(string_view text, size_t position)
{
    return text.substr(std::min(position, text.size()));
}

// Removes the first line from the text.
string_view TakeLine(string_view& text)
{
    const string_view line = text.substr(0, text.find('\n'));
    text = From(text, line.size() + 1);
    return line;
}

// What follows the label on the first line that begins with it.
string_view AfterLabel(string_view text, string_view label)
{
    while (!text.empty()) {
        if (const string_view line = TakeLine(text); line.starts_with(label)) {
            return line.substr(label.size());
        }
    }
    return {};
}

// The number that the text begins with, after any blanks. 0 when there is none.
uint64_t LeadingNumber(string_view text)
{
    text = From(text, text.find_first_not_of(" \t"));
    uint64_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc::result_out_of_range ? UINT64_MAX : number;
}

std::optional<uint64_t> FirstNumber(string_view text)
{
    const size_t start = text.find_first_of("0123456789");
    return start != string_view::npos ? std::optional(LeadingNumber(text.substr(start))) : std::nullopt;
}

uint64_t SaturatingSum(uint64_t a, uint64_t b)
{
    return a + std::min(b, UINT64_MAX - a);
}

uint64_t SumOfLines(string_view text, string_view label)
{
    uint64_t sum = 0;
    while (!text.empty()) {
        sum = SaturatingSum(sum, LeadingNumber(AfterLabel(TakeLine(text), label)));
    }
    return sum;
}

int FirstByteCountInKb(string_view text)
{
    return ClampToInt(FirstNumber(text).value_or(0) / kBytesPerKb);
}

}  // namespace

int ClampToInt(uint64_t value)
{
    return static_cast<int>(std::min<uint64_t>(value, INT_MAX));
}

std::optional<int> MemTotal(string_view text)
{
    const auto total = FirstNumber(TakeLine(text));
    return total ? std::optional(ClampToInt(*total)) : std::nullopt;
}

int MemAvailable(string_view text)
{
    return ClampToInt(LeadingNumber(AfterLabel(text, "MemAvailable:")));
}

uint64_t PssWithSwap(string_view text)
{
    return SaturatingSum(SumOfLines(text, kPssLabel), SumOfLines(text, "SwapPss:"));
}

int Pss(string_view text)
{
    return ClampToInt(SumOfLines(text, kPssLabel));
}

int PssOfLine(string_view line)
{
    return ClampToInt(FirstNumber(From(line, kPssLabel.size())).value_or(0));
}

int DmaBufferSize(string_view text)
{
    return FirstByteCountInKb(AfterLabel(text, "size:"));
}

std::optional<int> GpuMemory(string_view text, int processId)
{
    const std::string id = std::to_string(processId);
    while (!text.empty()) {
        const string_view line = TakeLine(text);
        // An id nearer to the start of the line has no column before it.
        const size_t idPosition = line.find(id, kGpuColumnWidth);
        if (idPosition != string_view::npos) {
            const uint64_t pages = LeadingNumber(line.substr(idPosition - kGpuColumnWidth));
            return pages <= INT_MAX / kGpuPageKb ? std::optional(ClampToInt(pages * kGpuPageKb))
                                                 : std::nullopt;
        }
    }
    return std::nullopt;
}

int IonHeapTotal(string_view text)
{
    while (!text.empty()) {
        if (const string_view line = TakeLine(text); line.find("current time") != string_view::npos) {
            const string_view total = From(line, line.find("total:"));
            return FirstByteCountInKb(total.substr(0, total.find('!')));
        }
    }
    return 0;
}

}  // namespace VmKiv::MemoryFiles
