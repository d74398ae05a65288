#include "SystemAccess.h"

#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

namespace Kiv::SystemAccess {

namespace {
// M_PURGE of Android's allocator, spelled out so that this file compiles against any C library.
constexpr int kMalloptPurge = -101;
}  // namespace

std::string DevicePath(const char* path)
{
    return path;
}

int Ioctl(int fd, unsigned long request, void* argument)
{
    return ioctl(fd, request, argument);
}

int ThreadPriority()
{
    return getpriority(PRIO_PROCESS, 0);
}

int SetThreadPriority(int niceValue)
{
    return setpriority(PRIO_PROCESS, 0, niceValue);
}

void PurgeHeap()
{
    mallopt(kMalloptPurge, 0);
}

}  // namespace Kiv::SystemAccess
