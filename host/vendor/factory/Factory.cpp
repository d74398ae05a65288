#include <cstdio>

#include <FactoryInterface.h>

#include "host/Immortal.h"
#include "host/system/Faults.h"
#include "host/vendor/RecordStore.h"
#include "host/vendor/factory/FactoryControl.h"

namespace {

constexpr uint32_t kRecordBytes = 4188;
constexpr int kLast = 0;

struct Sent : Host::RecordStore {};

}  // namespace

std::vector<uint8_t> Host::Factory::LastRecord()
{
    return Immortal<Sent>().Get(kLast);
}

int send_fmd_data(const void* record)
{
    const int fault = Host::Faults::Call("Factory.send_fmd_data()");
    return fault != 0 ? fault : Host::Immortal<Sent>().Write(kLast, kRecordBytes, record);
}

int HalGetDeviceInfo(int kind, char* text, int size)
{
    const int fault = Host::Faults::Call("Factory.HalGetDeviceInfo(%d, %d)", kind, size);
    if (fault == 0) {
        snprintf(text, size, "%s", Host::Factory::kDeviceInfo);
    }
    return fault;
}
