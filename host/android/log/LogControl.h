#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Host::Log {

struct Line {
    int priority;
    std::optional<std::string> tag;
    std::string text;
};

// Receives every line at or above the minimum priority, one at a time. Without a sink, lines are dropped.
void SetSink(std::function<void(const Line&)> sink);
int MinimumPriority();

// As logcat shows it: "E KIVMid: text".
std::string Format(const Line& line);

}  // namespace Host::Log
