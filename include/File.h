// Files of the phone, opened through the system seam and closed when their owner goes.
#pragma once

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "SystemAccess.h"

namespace Kiv {

struct FileCloser {
    void operator()(FILE* file) const { fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

inline File OpenFile(const char* path, const char* mode)
{
    return File(fopen(SystemAccess::DevicePath(path).c_str(), mode));
}

class Descriptor {
public:
    Descriptor(const char* path, int flags)
        : m_fd(open(SystemAccess::DevicePath(path).c_str(), flags | O_CLOEXEC))
    {}
    ~Descriptor()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return m_fd >= 0; }
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace Kiv
