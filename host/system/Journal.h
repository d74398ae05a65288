// One list, in order, of what the adapter asked of the neighbours that give no answer: "TMOR.Init()",
// "Bridge.Start(PostPp, 0)". Nothing is formatted unless somebody listens.
#pragma once

#include <functional>
#include <string>

namespace Host::Journal {

__attribute__((format(printf, 1, 2))) void Note(const char* format, ...);

// Receives every note, one at a time, on the thread that made the call.
void SetSink(std::function<void(const std::string&)> sink);
bool HasSink();

}  // namespace Host::Journal
