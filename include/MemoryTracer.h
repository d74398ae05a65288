// The record that names a session of the maker's memory tracer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <MemoryTracerInterface.h>

#include "Log.h"

namespace zq {

template <uint32_t Id>
struct MemTraceSessionBase {
    static constexpr uint32_t kSessionId = Id;
};

class BaseMemTraceSession : public MemTraceSessionBase<0U>, public IMemoryTraceSession {
public:
    BaseMemTraceSession(std::string name, uint32_t callStackIgnoreDepth, bool multiStartUp)
        : m_name(std::move(name)), m_callStackIgnoreDepth(callStackIgnoreDepth), m_multiStartUp(multiStartUp)
    {}

    uint32_t GetSessionID() const override { return kSessionId; }
    std::string GetName() const override { return m_name; }

    bool Match(const IMemoryTraceSession& session) const override
    {
        constexpr auto kLogTag = LogTag::kPostProcMgr;
        KIV_FILE_RETURN_IF(session.GetSessionID() != GetSessionID(), false);
        return session.GetName() == m_name;
    }

    bool MultiStartUpSupport() const override { return m_multiStartUp; }
    uint32_t GetCallStackIgnoreDepth() const override { return m_callStackIgnoreDepth; }

private:
    std::string m_name;
    uint32_t m_callStackIgnoreDepth;
    bool m_multiStartUp;
};

}  // namespace zq
