// Calls fail through Host::Faults.
#pragma once

#include "host/vendor/RecordStore.h"

namespace Host::OemInfo {

// By record id, or by SubRecord.
RecordStore& Partition();

constexpr int SubRecord(int id, int subId)
{
    return id << 16 | subId;
}

}  // namespace Host::OemInfo
