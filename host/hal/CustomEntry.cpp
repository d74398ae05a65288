/*
 * Keeps one shared table of platform functions and copies it out, so a change reaches only later
 * callers.
 */
#include "host/hal/CustomEntry.h"

#include "host/hal/Request.h"
#include "host/hal/TagRegistry.h"

namespace Host::Hal {

CustomEntryTable& Functions()
{
    static CustomEntryTable table{.GetTagEnum = GetTagEnum, .GetFrameMetadata = GetFrameMetadata};
    return table;
}

int CustomEntry(CustomEntryTable* table)
{
    *table = Functions();
    return 0;
}

}  // namespace Host::Hal
