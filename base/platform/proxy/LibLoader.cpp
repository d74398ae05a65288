/*
 * Opens a shared library, lets the derived class look up its entry points, and undoes both steps
 * if that fails. GetKIVServer starts the chain: LoadLib opens the core library and calls LoadFuns,
 * which stores the factory, and the factory then supplies the server. Once a server has been
 * obtained, its pointer is kept and nothing is loaded again.
 */
#include "base/platform/proxy/LibLoader.h"

#include <dlfcn.h>

#include "Log.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kLoader;

// Relative to the HAL's working directory, which is the root.
constexpr char kCoreLibrary[] = "vendor/lib64/libkiv_core.so";
constexpr char kServerEntry[] = "GetKIVServer";

void LogEntry(Kiv::LogSite site = Kiv::LogSite::Caller())
{
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s X", site.function);
}

const char* LoaderError()
{
    // dlerror clears the message it returns and gives null when none is pending, which must not
    // reach a %s.
    const char* error = dlerror();
    return error != nullptr ? error : "(null)";
}

}  // namespace

LibLoader::LibLoader(const std::string& libPath) : m_libPath(libPath)
{
    LogEntry();
}

LibLoader::~LibLoader()
{
    LogEntry();
    UnloadLib();
}

int32_t LibLoader::LoadLib()
{
    LogEntry();
    // RTLD_NOW resolves the library's undefined symbols here, so a missing one fails the load and
    // not a later call.
    m_libHandle = dlopen(m_libPath.c_str(), RTLD_NOW);
    if (m_libHandle == nullptr) {
        KIV_LOGE("LibLoader::LoadLib failed to load lib %s, dlerror=%s", m_libPath.c_str(), LoaderError());
        return kLoadFailed;
    }
    if (const int32_t result = LoadFuns(); result != 0) {
        // The entry points lie inside the library, so they are dropped before it is closed.
        UnloadFuns();
        UnloadLib();
        return result;
    }
    // At error priority, so that it passes a closed log gate.
    KIV_LOGE("LibLoader::LoadLib success");
    return 0;
}

void LibLoader::UnloadLib()
{
    LogEntry();
    if (m_libHandle != nullptr) {
        dlclose(m_libHandle);
        // Cleared so that the destructor does not close the handle again after a failed load.
        m_libHandle = nullptr;
    }
}

void* LibLoader::LoadFun(const std::string& name)
{
    if (m_libHandle == nullptr) {
        return nullptr;
    }
    LogEntry();
    return dlsym(m_libHandle, name.c_str());
}

KIVServerLoader::KIVServerLoader() : LibLoader(kCoreLibrary)
{
    LogEntry();
}

int32_t KIVServerLoader::LoadFuns()
{
    LogEntry();
    m_factory = reinterpret_cast<Factory>(LoadFun(kServerEntry));
    if (m_factory == nullptr) {
        KIV_LOGE("KIVServerLoader::LoadFuns failed to LoadFun %s, dlerror=%s", kServerEntry, LoaderError());
        return kLoadFailed;
    }
    return 0;
}

void KIVServerLoader::UnloadFuns()
{
    LogEntry();
    m_factory = nullptr;
}

IKIVServer* KIVServerLoader::GetKIVServer()
{
    LogEntry();
    if (m_server == nullptr && LoadLib() == 0) {
        m_server = m_factory();
    }
    return m_server;
}

}  // namespace VmKiv
