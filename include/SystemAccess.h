// Where the library touches the phone. Bound at link time: base/platform/SystemAccess.cpp on a phone, the
// host's version on Linux.
#pragma once

#include <string>

namespace Kiv::SystemAccess {

// Where a path of the phone lies.
std::string DevicePath(const char* path);

int Ioctl(int fd, unsigned long request, void* argument);

// The nice value of the calling thread. Setting it answers 0, or -1 with errno.
int ThreadPriority();
int SetThreadPriority(int niceValue);

// Gives freed heap memory back to the system.
void PurgeHeap();

}  // namespace Kiv::SystemAccess
