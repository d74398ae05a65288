// Calls fail through Host::Faults.
#pragma once

#include "host/vendor/RecordStore.h"

namespace Host::Nv {

// By item number.
RecordStore& Items();

}  // namespace Host::Nv
