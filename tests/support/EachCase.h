// A test program run directly, whole or filtered, starts each case in a process of its own, as ctest does:
// the proxy, the log record and the phone's stand-ins last as long as their process.
#pragma once

#include <string>
#include <vector>

namespace Testing {

// The cases that the command line selects, when this process is not to run them itself: empty when it only
// lists them, or when the filter names a single case.
std::vector<std::string> CasesForProcessesOfTheirOwn();

// Runs each case by starting this program again with the arguments it was given, filtered to that case, and
// reports them as one run. The result is the program's exit status.
int RunEachInAProcessOfItsOwn(const std::vector<std::string>& cases,
                              const std::vector<std::string>& arguments);

}  // namespace Testing
