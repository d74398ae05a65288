/*
 * Implements the camera-buffer interface on shared memory files, with controls to steer and
 * observe it. AllocCamBuffer fills in a Description, shows it to the allocation hook and hands it
 * to Make, which completes the layout and builds a MemfdBuffer. That buffer lists its description
 * in the shared Library until it is destroyed, and Live and the memory total are read from this
 * list.
 */
#include <atomic>
#include <list>
#include <mutex>

#include <CameraBufferInterface.h>
#include <sys/mman.h>
#include <unistd.h>

#include "host/Immortal.h"
#include "host/system/Journal.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) static_cast<void>(0)
#define ASAN_UNPOISON_MEMORY_REGION(address, size) static_cast<void>(0)
#endif

namespace Host::Buffers {

namespace {

// The mutex guards the list and the two functions; the atomics are read and written without it.
// The list holds pointers into the buffers themselves, so a buffer has to take its entry out
// before it goes away.
struct Library {
    std::mutex mutex;
    std::list<const Description*> live;
    std::function<bool(Description&)> allocationHook;
    std::function<uint64_t()> totalMemory;
    std::atomic<uint64_t> halPoolSize{0};
    std::atomic<int32_t> freeMegabytes{4096};
};

// Copies the function under the lock so that the caller can run it after the lock is released. A
// hook may thus call Live or replace itself without deadlocking on the mutex, and the copy stays
// valid while it runs even if another thread sets a new one.
template <typename Function>
Function CopyOf(Function Library::*hook)
{
    auto& library = Immortal<Library>();
    const std::lock_guard lock(library.mutex);
    return library.*hook;
}

size_t PageSize()
{
    return sysconf(_SC_PAGESIZE);
}

// An overrun is caught by the sanitizer in the rest of the last page, and by a closed page behind that.
class MemfdBuffer final : public ZqCamera::ICameraBuffer {
public:
    // The members are initialised in the order of their declaration, so m_openSize can read the
    // size from m_description, which has taken over the parameter by then. It rounds up to whole
    // pages: with pages of 4096 bytes, a size of 5000 gives 8192.
    explicit MemfdBuffer(Description description)
        : m_description(std::move(description)), m_fd(memfd_create("camera-buffer", MFD_CLOEXEC)),
          m_openSize((m_description.size + PageSize() - 1) / PageSize() * PageSize())
    {
        // Each early return leaves m_memory null, which HasMemory reports to Make; the destructor
        // still closes a descriptor that was opened.
        if (m_fd < 0 || ftruncate(m_fd, m_description.size) != 0) {
            return;
        }
        // One page more than the content needs is mapped, to become the closed page. The mapping
        // is shared so that whoever maps the descriptor sees the same bytes.
        void* memory = mmap(nullptr, m_openSize + PageSize(), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
        if (memory == MAP_FAILED) {
            return;
        }
        m_memory = static_cast<uint8_t*>(memory);
        mprotect(m_memory + m_openSize, PageSize(), PROT_NONE);
        // For 5000 bytes in two pages of 4096, this marks the last 3192 as out of bounds.
        ASAN_POISON_MEMORY_REGION(m_memory + GetSize(), m_openSize - GetSize());

        auto& library = Immortal<Library>();
        const std::lock_guard lock(library.mutex);
        library.live.push_back(&m_description);
    }

    ~MemfdBuffer()
    {
        if (m_memory != nullptr) {
            // The marks belong to the addresses and not to the mapping, so they are lifted before
            // the range is given back.
            ASAN_UNPOISON_MEMORY_REGION(m_memory + GetSize(), m_openSize - GetSize());
            munmap(m_memory, m_openSize + PageSize());
        }
        if (m_fd >= 0) {
            close(m_fd);
        }
        auto& library = Immortal<Library>();
        const std::lock_guard lock(library.mutex);
        // Does nothing for a buffer whose construction stopped early, as it was not listed. Until
        // this line Live may still copy the description, which outlives the destructor's body.
        library.live.remove(&m_description);
    }

    bool HasMemory() const { return m_memory != nullptr; }

    uint32_t GetWidth() const override { return m_description.width; }
    uint32_t GetHeight() const override { return m_description.height; }
    uint32_t GetSize() const override { return m_description.size; }
    uint32_t GetStride() const override { return m_description.stride; }
    uint32_t GetSliceHeight() const override { return m_description.sliceHeight; }
    uint32_t GetFormat() const override { return m_description.format; }
    // The buffer keeps ownership of the descriptor and closes it in its destructor.
    int GetShareFd() const override { return m_fd; }
    // A buffer described as not mapped hides its address, though the memory behind it exists.
    void* GetAddress() const override { return m_description.mapped ? m_memory : nullptr; }
    void SetReturnFlag(int flag) override { m_returnFlag = flag; }
    int GetReturnFlag() const override { return m_returnFlag; }

private:
    const Description m_description;
    const int m_fd;
    const size_t m_openSize;
    uint8_t* m_memory = nullptr;
    std::atomic<int> m_returnFlag{0};
};

bool IsYuv(uint32_t format)
{
    constexpr uint32_t kSwappedYuvFormat = 269;
    constexpr uint32_t kStreamingYuvFormat = 277;
    return format == kYuvFormat || format == kSwappedYuvFormat || format == kStreamingYuvFormat;
}

// Fills in the fields left 0 and answers whether the size is usable. A YUV buffer of 640 x 480
// gets a stride of 640 and 640 * (480 + 240) = 460800 bytes; one in the raw format gets a stride
// of 1280 and 614400 bytes. An odd number of YUV rows rounds the half up, so 5 rows count as 8.
bool CompleteLayout(Description& buffer)
{
    const bool yuv = IsYuv(buffer.format);
    const uint64_t pixelBytes = yuv || buffer.format == ZqCamera::kBlobFormat ? 1 : 2;
    const uint64_t stride = buffer.stride != 0 ? buffer.stride : buffer.width * pixelBytes;
    const uint64_t rows = buffer.sliceHeight != 0 ? buffer.sliceHeight : buffer.height;
    // With this product below 4 GB, the size below is at most twice that and cannot overflow 64
    // bits.
    if (stride > UINT32_MAX || stride * rows > UINT32_MAX) {
        return false;
    }
    const uint64_t size = buffer.size != 0 ? buffer.size : stride * (yuv ? rows + (rows + 1) / 2 : rows);
    buffer.stride = stride;
    buffer.sliceHeight = rows;
    buffer.size = size;
    // Tests the 64-bit value, since buffer.size has already been cut to 32 bits.
    return size != 0 && size <= UINT32_MAX;
}

}  // namespace

ZqCamera::CameraBufferPtr Make(Description description)
{
    if (!CompleteLayout(description)) {
        return nullptr;
    }
    auto buffer = std::make_shared<MemfdBuffer>(std::move(description));
    return buffer->HasMemory() ? buffer : nullptr;
}

std::vector<Description> Live()
{
    auto& library = Immortal<Library>();
    const std::lock_guard lock(library.mutex);
    std::vector<Description> buffers;
    for (const Description* buffer : library.live) {
        buffers.push_back(*buffer);
    }
    return buffers;
}

size_t LiveCount()
{
    return Live().size();
}

void SetAllocationHook(std::function<bool(Description&)> hook)
{
    auto& library = Immortal<Library>();
    const std::lock_guard lock(library.mutex);
    library.allocationHook = std::move(hook);
}

void FailAllocationsAfter(int successes)
{
    // The counter is shared because each allocation runs a fresh copy of the hook, and all copies
    // must count down together. With 2 successes, fetch_sub yields 2, 1 and then 0, so the third
    // allocation is refused.
    auto left = std::make_shared<std::atomic<int>>(successes);
    SetAllocationHook([left](Description&) { return left->fetch_sub(1) > 0; });
}

void SetTotalMemorySource(std::function<uint64_t()> bytes)
{
    auto& library = Immortal<Library>();
    const std::lock_guard lock(library.mutex);
    library.totalMemory = std::move(bytes);
}

void SetHalPoolSize(uint64_t bytes)
{
    Immortal<Library>().halPoolSize = bytes;
}

void SetFreeMemory(int32_t megabytes)
{
    Immortal<Library>().freeMegabytes = megabytes;
}

}  // namespace Host::Buffers

namespace ZqCamera {

using Host::Buffers::Library;

CameraBufferPtr CameraBufferInterface::AllocCamBuffer(uint32_t width, uint32_t height, uint32_t format,
                                                      uint64_t usage, const std::string& name)
{
    Host::Buffers::Description description{width, height, format, usage, name};
    const auto hook = CopyOf(&Library::allocationHook);
    // The hook runs before the layout is completed, so it sees stride, sliceHeight and size as 0,
    // and whatever it sets there is kept. A refusal looks to the caller like a failed allocation:
    // both give null.
    return !hook || hook(description) ? Host::Buffers::Make(std::move(description)) : nullptr;
}

uint64_t CameraBufferInterface::GetTotalMemoryConsume()
{
    if (const auto source = CopyOf(&Library::totalMemory)) {
        return source();
    }
    uint64_t total = 0;
    for (const auto& buffer : Host::Buffers::Live()) {
        total += buffer.size;
    }
    return total;
}

uint64_t CameraBufferInterface::GetMemoryPoolHalSize()
{
    return Host::Immortal<Library>().halPoolSize;
}

int32_t CameraBufferInterface::GetMeminfoMemFree()
{
    return Host::Immortal<Library>().freeMegabytes;
}

void CameraBufferInterface::SetCameraMemoryInfoPeak(CameraMemoryProcessInfo info, uint32_t capturesInFlight,
                                                    uint32_t peakCount)
{
    Host::Journal::Note("CameraBuffer.SetCameraMemoryInfoPeak(%u, %u, %u, %u, %u)", info.maxRamSize,
                        info.usedMemory, info.ionMemory, capturesInFlight, peakCount);
}

void CameraBufferInterface::SaveMemoryCurrent(CameraMemoryProcessInfo info, uint32_t capturesInFlight)
{
    Host::Journal::Note("CameraBuffer.SaveMemoryCurrent(%u, %u, %u, %u)", info.maxRamSize, info.usedMemory,
                        info.ionMemory, capturesInFlight);
}

void CameraBufferInterface::SetCameraKivCapture(bool capturing)
{
    Host::Journal::Note("CameraBuffer.SetCameraKivCapture(%d)", capturing);
}

}  // namespace ZqCamera
