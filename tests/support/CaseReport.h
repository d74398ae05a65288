// gtest's XML or JSON report of one repetition of cases that each ran in a process of their own, put together
// from the XML report that each of those processes wrote.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "tests/support/EachCase.h"

namespace Testing {

// Where --gtest_output asks for the report, resolved as gtest resolves it.
struct ReportTarget {
    std::filesystem::path path;
    std::string format;  // "xml" or "json"
};
std::optional<ReportTarget> ReportTargetOf(const std::string& outputFlag, const std::string& program);

struct CaseEnd {
    // A case is skipped when it does not run for a failure before it, and not run when it is disabled.
    enum class Kind { Passed, Failed, Skipped, NotRun } kind;
    std::string how;  // how the case's process ended, for a failure that its own report may not hold
    std::chrono::system_clock::time_point start;
    long long milliseconds;
};

// What gtest prints of a case that skipped itself, "file:line: Skipped\nwhy\n", from the report that the
// case's process wrote. None when the case did not skip itself.
std::optional<std::string> SkipOf(const Case& testCase, const std::filesystem::path& ownReport);

class CaseReport {
public:
    explicit CaseReport(std::chrono::system_clock::time_point programStart);

    // Takes the case's record from the report that its process wrote. A case whose process wrote none, a
    // failure missing from it, and a case that did not run are recorded from what is known of them.
    void Add(const Case& testCase, const std::filesystem::path& ownReport, const CaseEnd& end);

    // False when the file cannot be written.
    bool Write(const ReportTarget& target, long long milliseconds) const;

private:
    struct Suite {
        std::string name;
        std::vector<const tinyxml2::XMLElement*> records;
        int disabled = 0;
    };

    tinyxml2::XMLDocument m_records;
    std::vector<Suite> m_suites;
    std::chrono::system_clock::time_point m_programStart;
};

}  // namespace Testing
