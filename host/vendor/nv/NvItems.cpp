#include <NvItems.h>

#include "host/Immortal.h"
#include "host/system/Faults.h"
#include "host/vendor/nv/NvControl.h"

Host::RecordStore& Host::Nv::Items()
{
    struct Records : RecordStore {};
    return Immortal<Records>();
}

int zqvoOperaNVWR(NvOperation operation, uint32_t item, const char* name, uint32_t size, void* buffer)
{
    const bool reads = operation == NV_READ;
    if (const int fault = Host::Faults::Call("Nv.%s(%u, %s)", reads ? "read" : "write", item, name);
        fault != 0) {
        return fault;
    }
    return reads ? Host::Nv::Items().Read(item, size, buffer) : Host::Nv::Items().Write(item, size, buffer);
}
