// The framework core. Its calls appear in the journal as "Server.*", "Session0.*", "Bridge0.*" and
// "Events.*", where the digit is the camera.
#pragma once

#include <atomic>
#include <set>

#include "framework/Server.h"
#include "host/core/Database.h"
#include "host/core/EventAgency.h"
#include "host/core/Pipeline.h"

extern "C" VmKiv::IKIVServer* GetKIVServer();

namespace Host::Core {

class Bridge final : public VmKiv::IFilterBridge {
public:
    Bridge(std::string name, int32_t cameraId) : m_name(std::move(name)), m_cameraId(cameraId) {}

    int Start(int32_t streamId) override;
    int Stop(int32_t streamId) override;
    int32_t GetCameraId() override { return m_cameraId; }
    std::string GetFilterId() override { return m_name; }

private:
    const std::string m_name;
    const int32_t m_cameraId;
};

// A camera's session. It lasts as long as the process, through any number of Init and Uninit.
class Session : public VmKiv::IKIVSession {
public:
    Session(int32_t cameraId, VmKiv::IAdapterResource& resource) : pipeline(cameraId, resource, events) {}

    const std::shared_ptr<Database> database = std::make_shared<Database>();
    const std::shared_ptr<EventAgency> events = std::make_shared<EventAgency>();
    Pipeline pipeline;

    std::atomic<int32_t> postProcMemorySize{64 << 20};
    // The answer to every yes-or-no query.
    std::atomic<bool> answer{true};
    // What the adapter last handed over.
    std::atomic<zq::DeviceCaliData*> calibration{nullptr};
};

// Null until the adapter has created it.
std::shared_ptr<Session> FindSession(int32_t cameraId);

// What the core refuses to provide. Set these while nothing else runs.
struct Faults {
    bool noServer = false;
    bool noSessions = false;
    std::set<std::string> missingBridges;
};
Faults& InjectedFaults();

}  // namespace Host::Core
