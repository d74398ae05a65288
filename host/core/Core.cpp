/*
 * Serves the adapter as the framework core: GetKIVServer hands out one server, which creates a
 * session per camera on demand and keeps it in a map. Many session calls do no more than leave a
 * note in the journal, while Init and Uninit also open and close the session's pipeline. Settings
 * such as answer, postProcMemorySize and the injected faults decide what calls give back. Start
 * arranges for the pipeline threads to be stopped, and the server itself is deleted at unload.
 */
#include "host/core/Core.h"

#include <cinttypes>

#include "host/system/Journal.h"

namespace Host::Core {

namespace {

using Journal::Note;
using Kiv::DataTablePtr;

class MotionInfoStore final : public VmKiv::IMotionInfoStore {
public:
    void FreeMotionInfoMeta() override { Note("MotionInfo.Free()"); }
};

class SessionImpl final : public Session {
public:
    SessionImpl(int32_t cameraId, VmKiv::IAdapterResource& resource)
        : Session(cameraId, resource), m_id(cameraId)
    {}

    void Init() override
    {
        Called();
        pipeline.Open();
    }

    void Uninit() override
    {
        Called();
        pipeline.Close();
    }

    void FinishSetup() override { Called(); }
    void OnPostProcAttached() override { Called(); }

    void SetCalibrationData(zq::DeviceCaliData* data) override
    {
        Called();
        calibration = data;
    }

    std::shared_ptr<VmKiv::IFilterBridge> GetFilterBridge(const std::string& name) override
    {
        // The fault is looked up on each call, so a bridge can go missing after the session
        // exists. A successful call builds a new Bridge.
        return InjectedFaults().missingBridges.contains(name) ? nullptr
                                                              : std::make_shared<Bridge>(name, m_id);
    }

    std::shared_ptr<VmKiv::IDatabaseProxy> GetDatabaseProxy() override { return database; }
    std::shared_ptr<Kiv::IEventAgency> GetEventAgency() override { return events; }
    std::shared_ptr<VmKiv::IMotionInfoStore> GetMotionInfoStore() override
    {
        return std::make_shared<MotionInfoStore>();
    }
    void GetPostProcMemorySize(int32_t* bytes) override { *bytes = postProcMemorySize; }

    void QueryCapability(DataTablePtr) override { Called(); }
    void LoadRequest(const DataTablePtr&) override { Called(); }
    void InitMultiCamera(DataTablePtr&) override { Called(); }
    void LoadMultiCameraRequest(DataTablePtr&) override { Called(); }
    void UpdateResult(DataTablePtr&) override { Called(); }
    void SetFlushFlag(int32_t flag) override { Called(flag); }
    void ExecuteCommand(DataTablePtr&, int32_t command) override { Called(command); }
    void UpdateSwitchStatus(int32_t*, int32_t count) override { Called(count); }
    // A ratio of 1.0 comes back as 0.5, so the caller can tell that the core changed it.
    void UpdateSmoothRatio(float& ratio) override { ratio /= 2; }
    bool IsSupportMultiCamScene() override { return Asked(); }
    bool IsTouchSwitchMode(DataTablePtr) override { return Asked(); }
    bool IsCaptureEscape() override { return Asked(); }
    bool IsAecGainReachHighResQuadra() override { return Asked(); }

    void CaptureRequestIntfInit(uint64_t handle, int32_t cameraId) override
    {
        Note("Session%d.CaptureRequestIntfInit(%" PRIu64 ", %d)", m_id, handle, cameraId);
    }

    void SendCaptureProcessCommand(camera_capture_process_command command, std::string text) override
    {
        Note("Session%d.SendCaptureProcessCommand(%d, %s)", m_id, command, text.c_str());
    }

    void* GetSceneParams(int32_t scene) override
    {
        Called(scene);
        return this;
    }

private:
    // The default argument is evaluated where Called is called, so it names the calling method:
    // Init on camera 0 notes "Session0.Init()".
    void Called(const char* operation = __builtin_FUNCTION()) const
    {
        Note("Session%d.%s()", m_id, operation);
    }
    void Called(int32_t value, const char* operation = __builtin_FUNCTION()) const
    {
        Note("Session%d.%s(%d)", m_id, operation, value);
    }

    bool Asked(const char* operation = __builtin_FUNCTION()) const
    {
        // Passed on explicitly, since Called's own default would name Asked here instead of the
        // query.
        Called(operation);
        return answer;
    }

    // Kept here because Session only passes the id on to its pipeline.
    const int32_t m_id;
};

class Server final : public VmKiv::IKIVServer {
public:
    // The static is initialised on the first Start only, so a repeated call adds a note but no
    // second stopper.
    void Start() override
    {
        Note("Server.Start()");
        // Built after the proxy, so the threads end before it does.
        static const std::unique_ptr<Server, void (*)(Server*)> stopper(
            this, [](Server* server) { server->StopThreads(); });
    }

    void SetProductName(std::string name) override { Note("Server.SetProductName(%s)", name.c_str()); }
    void ExecuteCameraCommand(int32_t cameraId) override
    {
        Note("Server.ExecuteCameraCommand(%d)", cameraId);
    }

    void ExecuteTableCommand(DataTablePtr&, int32_t command, int32_t cameraId) override
    {
        Note("Server.ExecuteTableCommand(%d, %d)", command, cameraId);
    }

    std::shared_ptr<VmKiv::IKIVSession> CreateKIVSession(int32_t cameraId,
                                                         VmKiv::IAdapterResource* resource) override
    {
        if (InjectedFaults().noSessions) {
            return nullptr;
        }
        const std::lock_guard lock(m_mutex);
        // For a new camera, operator[] inserts a null entry that is filled under the same lock, so
        // two threads can't create two sessions. A later call for that camera gets the first
        // session, and its resource is ignored.
        auto& session = m_sessions[cameraId];
        if (session == nullptr) {
            session = std::make_shared<SessionImpl>(cameraId, *resource);
        }
        return session;
    }

    std::shared_ptr<VmKiv::IKIVSession> GetKIVSession(int32_t cameraId) override { return Find(cameraId); }

    std::shared_ptr<SessionImpl> Find(int32_t cameraId)
    {
        const std::lock_guard lock(m_mutex);
        // Looked up with find, as operator[] would leave a null entry for an unknown camera, which
        // StopThreads would then dereference.
        const auto found = m_sessions.find(cameraId);
        return found != m_sessions.end() ? found->second : nullptr;
    }

    Faults faults;

private:
    void StopThreads()
    {
        std::unique_lock lock(m_mutex);
        const auto sessions = m_sessions;
        // Stop waits for a running job, and a job that looks up a session needs this mutex, so
        // joining under it could deadlock. The copied map keeps the sessions alive meanwhile.
        lock.unlock();
        for (const auto& [cameraId, session] : sessions) {
            session->pipeline.Stop();
        }
    }

    std::mutex m_mutex;
    std::map<int32_t, std::shared_ptr<SessionImpl>> m_sessions;
};

// The adapter calls the server until the proxy is gone, so it lasts until this library is unloaded.
Server* const g_server = new Server;

// Runs when the library is unloaded or the process exits. Deleting the server drops its share of
// the sessions; one still held elsewhere lives on.
[[gnu::destructor]] void Unload()
{
    Note("Server.Unload()");
    delete g_server;
}

}  // namespace

int Bridge::Start(int32_t streamId)
{
    Note("Bridge%d.Start(%s, %d)", m_cameraId, m_name.c_str(), streamId);
    return 0;
}

int Bridge::Stop(int32_t streamId)
{
    Note("Bridge%d.Stop(%s, %d)", m_cameraId, m_name.c_str(), streamId);
    return 0;
}

std::shared_ptr<Session> FindSession(int32_t cameraId)
{
    return g_server->Find(cameraId);
}

Faults& InjectedFaults()
{
    return g_server->faults;
}

}  // namespace Host::Core

VmKiv::IKIVServer* GetKIVServer()
{
    using namespace Host::Core;
    // The server exists even when null is answered, because the faults are stored in it.
    return InjectedFaults().noServer ? nullptr : g_server;
}
