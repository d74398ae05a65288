// For the neighbours' calls that a test can make fail.
#pragma once

#include <functional>
#include <string>

namespace Host::Faults {

// Notes the call in the journal. Answers 0 when it is to go ahead, and otherwise the result to fail with.
__attribute__((format(printf, 1, 2))) int Call(const char* format, ...);

// Is asked before every such call, on the calling thread and with no lock held.
using Judge = std::function<int(const std::string& call)>;
void SetJudge(Judge judge);

}  // namespace Host::Faults
