// A test program run directly, whole or filtered, starts each case in a process of its own, as ctest does:
// the proxy, the log record and the phone's stand-ins last as long as their process. gtest's own flags work
// as they do in one gtest process, and a case that runs past ctest's time limit is ended.
#pragma once

#include <string>
#include <vector>

namespace Testing {

// A case as gtest registered it. A parameter that the case has not is empty.
struct Case {
    std::string suite;
    std::string name;
    std::string file;
    int line = 0;
    std::string typeParam;
    std::string valueParam;
    bool runs = true;
    // By its name or its suite's, whether or not it runs.
    bool disabled = false;

    std::string FullName() const { return suite + "." + name; }
};

// The cases that the command line selects, in the order in which one gtest process would run them, with the
// disabled ones that it reports but does not run.
struct Selection {
    std::vector<Case> cases;
};

// The cases that this process is not to run itself. None when it only lists them or shows the help, when the
// filter names a single case and nothing repeats, and when nothing is to run. A flag that cannot be honoured
// with each case in a process of its own ends the program here, before any case runs.
Selection CasesForProcessesOfTheirOwn();

// Runs each case of each repetition by starting this program again with the arguments it was given, filtered
// to that case, and reports them as one gtest process would. The result is the program's exit status.
int RunEachInAProcessOfItsOwn(const Selection& selection, const std::vector<std::string>& arguments);

}  // namespace Testing
