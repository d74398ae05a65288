#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "Attributes.h"
#include "Mutex.h"

namespace ZqCamera {
class ICameraBuffer;
}

namespace VmKiv {

// What a pool allocates. The second half describes the sub-frames of the same request, and no pool reads it.
struct BufferProperty {
    uint32_t width = 0;  // of a JPEG buffer, its size in bytes
    uint32_t height = 0;
    uint64_t usage = 0;
    uint32_t format = 0;
    uint32_t count = 0;
    uint32_t subWidth = 0;
    uint32_t subHeight = 0;
    uint64_t subUsage = 0;
    uint32_t subFormat = 0;
    uint32_t subCount = 0;
};
static_assert(sizeof(BufferProperty) == 48 && offsetof(BufferProperty, subWidth) == 24);

// A pool of this name and of one buffer lends a further buffer when it runs dry, and sheds it again later.
inline constexpr char kJpegPoolName[] = "JpegBufferPool";

// Hands out its buffers oldest first, and takes back only what it handed out. The owner keeps the pool alive
// while a get waits in it.
class KIV_EXPORT PostProcBufferPool {
public:
    explicit PostProcBufferPool(const BufferProperty& property);
    virtual ~PostProcBufferPool();

    // Always 0: an allocation that fails only leaves the pool smaller.
    int Init(const std::string& name);
    int UnInit();

    // A negative timeout waits without limit. Null when no buffer came.
    std::shared_ptr<ZqCamera::ICameraBuffer> GetBuffer(int64_t timeoutNs);
    void PutBuffer(std::shared_ptr<ZqCamera::ICameraBuffer> camBuf);

    // Works once until the next UnInit.
    void AddIdleBuffer(const BufferProperty& property, std::string name);

private:
    const ZqCamera::ICameraBuffer* Allocate(const BufferProperty& property, const std::string& name)
        KIV_REQUIRES(m_mutex);
    bool IsJpegPool() const KIV_REQUIRES(m_mutex);

    const BufferProperty m_property;
    Kiv::Mutex m_mutex;
    std::condition_variable m_becameIdle;
    std::list<std::shared_ptr<ZqCamera::ICameraBuffer>> m_bufferIdle KIV_GUARDED_BY(m_mutex);
    std::string m_name KIV_GUARDED_BY(m_mutex) = "default";
    // By shared file descriptor.
    std::set<uint32_t> m_handedOut KIV_GUARDED_BY(m_mutex);
    bool m_idleAdded KIV_GUARDED_BY(m_mutex) = false;
};

}  // namespace VmKiv
