#include <OemInfoInterface.h>

#include "host/Immortal.h"
#include "host/system/Faults.h"
#include "host/vendor/oeminfo/OemInfoControl.h"

using Host::Faults::Call;
using Host::OemInfo::Partition;
using Host::OemInfo::SubRecord;

Host::RecordStore& Host::OemInfo::Partition()
{
    struct Records : RecordStore {};
    return Immortal<Records>();
}

int rmt_oeminfo_get_info(oeminfo_type id, uint32_t* blocks, uint32_t* size)
{
    constexpr uint32_t kBlockBytes = 4096;
    const int fault = Call("OemInfo.info(%d)", id);
    if (fault == 0) {
        *size = Partition().Get(id).size();
        *blocks = (*size + kBlockBytes - 1) / kBlockBytes;
    }
    return fault;
}

int rmt_oeminfo_read(oeminfo_type id, uint32_t size, void* buffer)
{
    const int fault = Call("OemInfo.read(%d, %u)", id, size);
    return fault != 0 ? fault : Partition().Read(id, size, buffer);
}

int rmt_oeminfo_write(oeminfo_type id, uint32_t size, const void* buffer)
{
    const int fault = Call("OemInfo.write(%d, %u)", id, size);
    return fault != 0 ? fault : Partition().Write(id, size, buffer);
}

int rmt_oeminfo_get_info_for_reused(oeminfo_type id, int subId, uint32_t* size)
{
    const int fault = Call("OemInfo.info(%d/%d)", id, subId);
    if (fault == 0) {
        *size = Partition().Get(SubRecord(id, subId)).size();
    }
    return fault;
}

int rmt_oeminfo_read_for_reused(oeminfo_type id, int subId, uint32_t size, void* buffer)
{
    const int fault = Call("OemInfo.read(%d/%d, %u)", id, subId, size);
    return fault != 0 ? fault : Partition().Read(SubRecord(id, subId), size, buffer);
}

int rmt_oeminfo_write_for_reused(oeminfo_type id, int subId, uint32_t size, const void* buffer)
{
    const int fault = Call("OemInfo.write(%d/%d, %u)", id, subId, size);
    return fault != 0 ? fault : Partition().Write(SubRecord(id, subId), size, buffer);
}
