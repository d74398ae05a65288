#include "tests/support/AllocationCounter.h"

namespace {
thread_local size_t t_allocations = 0;
}

size_t Testing::AllocationsOfThisThread()
{
    return t_allocations;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZER_OWNS_THE_HEAP
#endif
#endif

#ifdef SANITIZER_OWNS_THE_HEAP

extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t)
{
    ++t_allocations;
}

#else

extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept
{
    ++t_allocations;
    return __libc_malloc(size);
}

#endif
