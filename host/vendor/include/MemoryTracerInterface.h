// The maker's memory tracer. Slot order is binding.
#pragma once

#include <cstdint>
#include <string>

namespace zq {

class IMemoryTraceSession {
public:
    virtual ~IMemoryTraceSession() = default;
    /* 2 */ virtual uint32_t GetSessionID() const = 0;
    /* 3 */ virtual std::string GetName() const = 0;
    /* 4 */ virtual bool Match(const IMemoryTraceSession& session) const = 0;
    /* 5 */ virtual bool MultiStartUpSupport() const = 0;
    /* 6 */ virtual uint32_t GetCallStackIgnoreDepth() const = 0;
};

class MemoryTracer {
public:
    static MemoryTracer* GetInstance();
    void StopSession(const IMemoryTraceSession& session, const char* tag);
};

}  // namespace zq
