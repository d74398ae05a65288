// The platform functions that the HAL lends to devices and frames.
#pragma once

#include "framework/CustomEntryTable.h"

namespace Host::Hal {

// What the loader hands out: GetTagEnum and GetFrameMetadata, and whatever is added. A device or a frame
// takes its copy when it is built, so change the table before that.
CustomEntryTable& Functions();

// The loader, for the proxy's CustomEntry member.
int CustomEntry(CustomEntryTable* table);

}  // namespace Host::Hal
