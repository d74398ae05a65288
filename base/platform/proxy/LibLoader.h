#pragma once

#include <cstdint>
#include <string>

#include "Attributes.h"

namespace VmKiv {

class IKIVServer;

// Opens one shared library, and leaves its entry points to a derived class. Takes no lock.
class KIV_EXPORT LibLoader {
public:
    static constexpr int32_t kLoadFailed = INT32_MIN;

    explicit LibLoader(const std::string& libPath);
    LibLoader(const LibLoader&) = delete;
    LibLoader& operator=(const LibLoader&) = delete;

    virtual ~LibLoader();
    /* 2 */ virtual int32_t LoadFuns() = 0;
    /* 3 */ virtual void UnloadFuns() = 0;

    // 0, kLoadFailed, or the result of a failed LoadFuns.
    int32_t LoadLib();
    void UnloadLib();
    // Null while the library is not open.
    void* LoadFun(const std::string& name);

private:
    void* m_libHandle = nullptr;
    std::string m_libPath;
};

// Loads the framework core and obtains its server, which is never released.
class KIV_EXPORT KIVServerLoader : public LibLoader {
public:
    KIVServerLoader();

    int32_t LoadFuns() override;
    void UnloadFuns() override;

    // After a null answer, the next call tries again.
    IKIVServer* GetKIVServer();

private:
    using Factory = IKIVServer* (*)();

    IKIVServer* m_server = nullptr;
    Factory m_factory = nullptr;
};

}  // namespace VmKiv
