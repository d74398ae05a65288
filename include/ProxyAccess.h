// What frames, devices and post-processing need from the proxy. base/platform/proxy/ defines these, so
// nothing below it includes KIVProxy.h. Each call builds the proxy if nobody has yet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CustomEntryTable;

namespace VmKiv {
class IBufferAllocatorProxy;
class IDatabaseProxy;
class IFrameCallbackProxy;
class IKIVSession;
}  // namespace VmKiv

namespace Kiv::Frameworks {
class DataTableManager;
}

namespace Kiv::ProxyAccess {

// Stands for the camera of the last InitSession.
inline constexpr int32_t kCurrentCamera = -1;

// Lets the host fill the table. False when the host has stored no loader.
bool LoadCustomEntry(CustomEntryTable& table);

std::string ProductName();
int32_t CurrentCameraId();

// Both take kCurrentCamera, and answer null for a camera that has none.
std::shared_ptr<Frameworks::DataTableManager> CapabilityTable(int32_t cameraId);
std::shared_ptr<VmKiv::IDatabaseProxy> DatabaseProxy(int32_t cameraId);

// Here 0 stands for the current camera. Null without a server or a session.
std::shared_ptr<VmKiv::IKIVSession> Session(int32_t cameraId);

std::shared_ptr<VmKiv::IFrameCallbackProxy> FrameCallbackProxy(const std::string& filterId, int32_t deviceId);
std::shared_ptr<VmKiv::IBufferAllocatorProxy> BufferAllocatorProxy(const std::string& filterId,
                                                                   int32_t deviceId);

bool IsPreCaptureSupported(const std::shared_ptr<Frameworks::DataTableManager>& request, int32_t cameraId);
void ReleaseResourcePool(const std::string& name, void* handle);
void SetLivePhotoWaterMarkStatus(bool status);

// Written by the host before the first session.
bool ForceLoadFlag();
const std::vector<int32_t>& StreamFormatList();

}  // namespace Kiv::ProxyAccess
