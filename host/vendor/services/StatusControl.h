// The status services and the conflict arbiter, from the side of a test. Their other calls go to the journal.
#pragma once

#include <cstdint>
#include <vector>

namespace Host::Status {

// While they are down, neither MCS nor MRS has an instance.
void SetServicesUp(bool up);

struct History3A {
    uint32_t reports = 0;
    // Of the last report:
    uint64_t frameNumber = 0;
    uint32_t recordType = 0;
    uint32_t channel = 0;
    std::vector<uint8_t> record;
};
History3A Last3AHistory();

// From now on the capture with this timestamp is in conflict.
void SetConflictingCapture(int64_t timestamp);

}  // namespace Host::Status
