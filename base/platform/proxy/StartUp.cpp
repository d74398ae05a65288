/*
 * Builds the one proxy, starts the server behind it and sets how much is logged. Init runs StartUp
 * under m_initLock until it has succeeded once; StartUp obtains the server, then prepares the
 * post-processing manager, the calibration data and the resource pool. The manager is shared state
 * under its own lock, and callers get counted references to it.
 */
#include <TMORPlatformImpl.h>
#include <cutils/properties.h>
#include <cutils/trace.h>

#include "Log.h"
#include "base/platform/proxy/CameraProductUtils.h"
#include "base/platform/proxy/KIVProxy.h"
#include "base/platform/proxy/LibLoader.h"
#include "base/platform/proxy/LogGate.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

std::unique_ptr<VmKiv::KIVServerLoader>& ServerLoader()
{
    static std::unique_ptr<VmKiv::KIVServerLoader> loader;
    return loader;
}

// The loader is kept after a failure, so a later attempt asks the same one again.
VmKiv::IKIVServer* ObtainServer()
{
    auto& loader = ServerLoader();
    if (loader == nullptr) {
        loader = std::make_unique<VmKiv::KIVServerLoader>();
    }
    return loader->GetKIVServer();
}

}  // namespace

KIVProxy& KIVProxy::GetInstance()
{
    static KIVProxy instance;
    return instance;
}

KIVProxy::KIVProxy()
{
    // The proxy holds objects whose code lives in the core library. A static that is built before it is
    // destroyed after it, so the library stays loaded until they are gone.
    ServerLoader();
}

KIVProxy::~KIVProxy()
{
    // The manager's threads call the proxy until they have ended, so it goes while every other member is
    // whole.
    std::shared_ptr<VmKiv::PostProcMgr> manager;
    {
        const MutexLock lock(m_postProcMgrLock);
        // The manager is declared outside this block, so its last reference goes after the lock is
        // released. Its threads can still take the lock in GetPostProcMgr meanwhile and get null.
        manager.swap(m_postProcMgr);
    }
}

int32_t KIVProxy::Init()
{
    TMOR::TMORPlatformImpl::GetInstance()->Init();

    const MutexLock lock(m_initLock);
    // m_valid is set only by a start that found a server, so after a failure the next Init tries
    // again.
    if (m_valid) {
        KIV_LOGD("KIVProxy has inited");
    } else if (!StartUp()) {
        return -1;
    }
    // Reset on each successful call, not just the first.
    m_postBridgeStarted = false;
    return 0;
}

bool KIVProxy::StartUp()
{
    KIV_LOG_AS("Init");
    SetLogTracingEnabled();

    VmKiv::IKIVServer* server = ObtainServer();
    m_server = server;
    if (server == nullptr) {
        KIV_LOGE("KIVProxy init server fail.");
        return false;
    }
    std::string productName = CamX::CameraProductUtils::GetProductName();
    // The server is given its product name before it starts.
    server->SetProductName(productName);
    server->Start();
    EnsurePostProcMgr()->Init();

    // IsValid can answer true before the calibration below is loaded. FetchCalibration waits on
    // m_initLock for that reason.
    m_valid = true;
    KIV_LOGD("KIVProxy init success.%p this %p", static_cast<void*>(server), static_cast<void*>(this));

    m_oemInfoLib = std::make_unique<oemInfoLib>();
    m_veltoCalidata = std::make_unique<VmKiv::VeltoCalidata>();
    m_veltoCalidata->LoadVeltoCalidata(productName);

    // The result is ignored, since a failed load does not stop the start and the next caller tries
    // again.
    GetResourcePoolLegacy();
    TMOR::TMORPlatformImpl::GetInstance()->SetupCDSPListener();
    return true;
}

bool KIVProxy::IsValid() const
{
    return m_valid;
}

VmKiv::AdapterResource* KIVProxy::GetAdapterResource() const
{
    return &m_adapterResource;
}

std::shared_ptr<VmKiv::PostProcMgr> KIVProxy::GetPostProcMgr()
{
    const MutexLock lock(m_postProcMgrLock);
    return m_postProcMgr;
}

std::unique_ptr<oemInfoLib>* KIVProxy::GetOemInfoLibInfo()
{
    // Ownership stays with the proxy. The pointer inside is empty until StartUp has filled it.
    return &m_oemInfoLib;
}

std::shared_ptr<VmKiv::PostProcMgr> KIVProxy::EnsurePostProcMgr()
{
    // Check and creation share one lock, so two callers cannot make two managers.
    const MutexLock lock(m_postProcMgrLock);
    if (m_postProcMgr == nullptr) {
        m_postProcMgr = std::make_shared<VmKiv::PostProcMgr>();
    }
    return m_postProcMgr;
}

void KIVProxy::SetLogTracingEnabled()
{
    constexpr int kLogEverything = 1;

    const bool enabled = IsDebugLogAllowed(KIV_LOG_ENABLE_PASSWORD);
    KIV_LOGI("KIVProxy EnableLog: %d", enabled);
    __android_log_set_minimum_priority(enabled ? kLogEverything : ANDROID_LOG_ERROR);
    atrace_set_tracing_enabled(enabled);
}

void KIVProxy::UpdateLogPriority()
{
    const int32_t verbosity = property_get_int32("vendor.kiv.camera.log_switch", -1);
    // Values from 0 to 4 are accepted: 0 gives ERROR (6), 3 gives DEBUG (3) and 4 gives VERBOSE
    // (2). Anything else, including the default of -1, leaves the priority as it was.
    if (verbosity >= 0 && verbosity <= ANDROID_LOG_ERROR - ANDROID_LOG_VERBOSE) {
        __android_log_set_minimum_priority(ANDROID_LOG_ERROR - verbosity);
    }
}

}  // namespace Kiv::Adapter::Common
