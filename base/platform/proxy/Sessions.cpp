/*
 * Brings a camera's session up and down and finds sessions and capability tables by camera id.
 * QueryCapability starts the proxy, creates the session and registers the table; InitPostProc then
 * ties the session to the post-processing manager, and UninitSession undoes the work in reverse,
 * manager first. The tables live in m_dtMgrMap under m_dtMgrLock, while the sessions belong to the
 * server, which is asked anew for each lookup. m_currentCameraId stands in when a caller names no
 * particular camera.
 */
#include <BootPerfMonitor.h>
#include <CamCipher.h>
#include <TMORPlatformImpl.h>
#include <sys/time.h>

#include "Log.h"
#include "base/platform/proxy/CameraProductUtils.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

int64_t WallClockNanoseconds()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    // Widening to 64 bits comes before the multiplication, which would overflow a 32-bit long. For
    // example, 2 s and 5 us give 2,000,005,000.
    return int64_t{now.tv_sec} * 1'000'000'000 + int64_t{now.tv_usec} * 1'000;
}

}  // namespace

// Creates no session, which is left to InitSession. It only starts the leak detection that
// CloseSession stops.
void KIVProxy::OpenSession(int32_t deviceId)
{
    KIV_LOGD("enter OpenSession width deviceId = %d", deviceId);
    TMOR::TMORPlatformImpl::GetInstance()->CdspLeakDetctStart();
}

void KIVProxy::QueryCapability(DataTablePtr& capability, int32_t deviceId)
{
    KIV_LOGD("enter deviceId: %d", deviceId);
    // A failed start is logged and not returned. The steps below check for a missing server
    // themselves.
    if (Init() != 0) {
        KIV_LOGE("KIVProxy init failed");
    }
    InitSession(deviceId);
    // Without a table the proxy and the session still start; only what the table is for is left out.
    KIV_RETURN_VOID_IF(capability == nullptr);
    RegisterCapability(capability, deviceId);

    if (m_server == nullptr) {
        KIV_LOGE("Server is nullptr");
    } else if (const auto session = FindSession(deviceId)) {
        session->QueryCapability(capability);
        m_caliData = nullptr;
    }
    if (const auto manager = GetPostProcMgr()) {
        manager->QueryCapability(deviceId, capability);
    }
}

// Introduces a new camera's table and those of all cameras to each other. A camera keeps its first table.
void KIVProxy::RegisterCapability(const DataTablePtr& capability, int32_t deviceId)
{
    // The writer lock spans the check and the insertion, so two queries for the same camera cannot
    // both register a table.
    const WriterLock lock(m_dtMgrLock);
    if (m_dtMgrMap.contains(deviceId)) {
        return;
    }
    // With cameras 0 and 1 known and 2 arriving, tables 0 and 1 each gain table 2, and table 2
    // gains both of theirs and then itself.
    for (const auto& [otherId, other] : m_dtMgrMap) {
        other->AddCap(deviceId, capability);
        capability->AddCap(otherId, other);
    }
    capability->AddCap(deviceId, capability);
    m_dtMgrMap.emplace(deviceId, capability);
}

void KIVProxy::InitSession(int32_t deviceId)
{
    UpdateLogPriority();
    m_ppModeSeen = false;

    ReclaimForSession();
    SetUpSession(deviceId);

    // From here on kCurrentCamera resolves to this camera. This and the resets below happen even
    // if SetUpSession gave up, since it reports no result.
    m_currentCameraId = deviceId;
    m_videoRecordState = 0;
    m_CaptureCnt = 0;
    m_frameCnt = 0;
    TMOR::TMORPlatformImpl::GetInstance()->SetCameraStatus(TMOR::kCameraOpen);
}

void KIVProxy::SetUpSession(int32_t deviceId)
{
    KIV_LOG_AS("InitSession");
    // One read into a local, so the pointer that is checked is also the one that is used.
    VmKiv::IKIVServer* server = m_server;
    if (server == nullptr) {
        KIV_LOGE("Server is nullptr this %p", static_cast<void*>(this));
        return;
    }
    const auto session = server->CreateKIVSession(deviceId, &m_adapterResource);
    if (session == nullptr) {
        KIV_LOGE("CreateKIVSession failed!");
        return;
    }
    session->Init();

    const auto database = session->GetDatabaseProxy();
    // A session without a database still gets its calibration and is finished. Only the product
    // name is left out.
    if (database != nullptr) {
        const std::string productName = CamX::CameraProductUtils::GetProductName();
        database->SetString(VmKiv::DatabaseId::kProductName, productName);
        database->SetString(VmKiv::DatabaseId::kProductNameCopy, productName);
    }
    // The record may be null, and the session is told so either way. It has to be set before
    // FinishSetup.
    session->SetCalibrationData(FetchCalibration());
    session->FinishSetup();
    KIV_LOGD("CreateKIVSession(%d) = %p", deviceId, static_cast<void*>(session.get()));

    ReportSensorPosition(database.get(), deviceId);
}

zq::DeviceCaliData* KIVProxy::FetchCalibration()
{
    KIV_LOG_AS("InitSession");
    // The server is known a little before the holder, so wait for a start-up that is under way.
    const MutexLock lock(m_initLock);
    zq::DeviceCaliData* record = m_veltoCalidata != nullptr ? m_veltoCalidata->GetVeltoCalidata() : nullptr;
    if (record == nullptr) {
        KIV_LOGE("GetVeltoCalidata nullptr");
    }
    m_caliData = record;
    return record;
}

void KIVProxy::ReportSensorPosition(VmKiv::IDatabaseProxy* database, int32_t deviceId)
{
    const auto capability = GetCurrentDtMgr(deviceId);
    uint8_t facing = LensFacing::kUnknown;
    // Without a table or a lens facing there is nothing to report to either receiver.
    if (capability == nullptr || !capability->GetData(CapabilityId::kLensFacing, facing)) {
        return;
    }
    // A negative position means that the facing has none, and it stays out of the database. The
    // boot monitor below gets the raw facing regardless.
    if (const int32_t position = SensorPositionOf(facing); position >= 0 && database != nullptr) {
        database->SetInt32(VmKiv::DatabaseId::kSensorPosition, position);
    }
    zq::BootPerfMonitor::GetInstance()->setSensorPosition(facing, "KIVProxy");
}

void KIVProxy::InitPostProc(int32_t deviceId)
{
    KIV_LOGD("enter %s", KIV_FUNC);
    VmKiv::IKIVServer* server = m_server;
    if (server == nullptr) {
        KIV_LOGE("Server is nullptr");
        return;
    }
    const auto session = server->CreateKIVSession(deviceId, &m_adapterResource);
    if (session == nullptr) {
        KIV_LOGE("CreateKIVSession failed!");
        return;
    }

    // The manager is fetched, or created, only once a session exists.
    const auto manager = EnsurePostProcMgr();
    auto agency = session->GetEventAgency();
    // The bridges are matched by position, so the order post, fore, streaming fore must be kept.
    VmKiv::FilterBridges bridges{GetBridge(VmKiv::BridgeName::kPost, deviceId),
                                 GetBridge(VmKiv::BridgeName::kFore, deviceId),
                                 GetBridge(VmKiv::BridgeName::kStreamingFore, deviceId)};
    manager->InitPostProc(deviceId, agency, bridges);
    // The session is told only after the manager has its event agency and bridges.
    session->OnPostProcAttached();
}

void KIVProxy::UninitSession(int32_t deviceId)
{
    // The manager is stopped before the session it works with is uninitialised.
    if (const auto manager = GetPostProcMgr()) {
        manager->Stop(deviceId);
    }
    if (m_server == nullptr) {
        KIV_LOGE("Server is nullptr");
    } else if (const auto session = FindSession(deviceId)) {
        session->Uninit();
    }

    // The per-session state is reset even when no server or session was found, so the next session
    // does not inherit it.
    m_lastCaptureIntent = 0;
    m_ppMode = 0;
    m_sceneMode = SceneMode::kNone;
    EndPreCapture();

    CamCipher::DeInit();
    TMOR::TMORPlatformImpl::GetInstance()->SetCameraStatus(TMOR::kCameraClosed);
}

void KIVProxy::CloseSession(int32_t deviceId)
{
    KIV_LOGD("enter CloseSession with deviceID=%d", deviceId);
    TMOR::TMORPlatformImpl::GetInstance()->SetEndCostTime(WallClockNanoseconds());
    TMOR::TMORPlatformImpl::GetInstance()->CdspLeakDetctStop();
}

int32_t KIVProxy::ResolveCamera(int32_t deviceId) const
{
    return deviceId == ProxyAccess::kCurrentCamera ? m_currentCameraId.load() : deviceId;
}

// Takes the id as it stands, so callers resolve kCurrentCamera first. Without a server the answer
// is null.
std::shared_ptr<VmKiv::IKIVSession> KIVProxy::FindSession(int32_t deviceId) const
{
    VmKiv::IKIVServer* server = m_server;
    return server != nullptr ? server->GetKIVSession(deviceId) : nullptr;
}

DataTablePtr KIVProxy::FindCapability(int32_t deviceId)
{
    const ReaderLock lock(m_dtMgrLock);
    const auto found = m_dtMgrMap.find(deviceId);
    // The shared pointer is copied under the lock, so the table stays alive for the caller after
    // the lock is released.
    return found != m_dtMgrMap.end() ? found->second : nullptr;
}

std::shared_ptr<VmKiv::IKIVSession> KIVProxy::GetSession(int32_t deviceId)
{
    // Here 0 stands for the current camera, where the neighbouring getters go by kCurrentCamera.
    // With camera 3 current, GetSession(0) finds the session of camera 3.
    return FindSession(deviceId == 0 ? m_currentCameraId.load() : deviceId);
}

DataTablePtr KIVProxy::GetCurrentDtMgr(int32_t deviceId)
{
    return FindCapability(ResolveCamera(deviceId));
}

std::shared_ptr<VmKiv::IDatabaseProxy> KIVProxy::GetDatabaseProxy(int32_t deviceId)
{
    // Waits while RegisterCapability is writing. FindSession does not take this lock, so nothing
    // is locked twice.
    const ReaderLock lock(m_dtMgrLock);
    if (m_server == nullptr) {
        KIV_LOGE("Server is nullptr");
    }
    const auto session = FindSession(ResolveCamera(deviceId));
    return session != nullptr ? session->GetDatabaseProxy() : nullptr;
}

std::shared_ptr<IEventAgency> KIVProxy::GetEventAgency(int32_t deviceId)
{
    if (m_server == nullptr) {
        KIV_LOGE("Server is nullptr");
    }
    const auto session = FindSession(ResolveCamera(deviceId));
    return session != nullptr ? session->GetEventAgency() : nullptr;
}

}  // namespace Kiv::Adapter::Common
