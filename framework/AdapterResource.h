/*
 * Declares the factory through which filters obtain devices, event callbacks, frame callbacks and
 * buffer allocator factories. Each Create method has a Destroy method that takes the same device
 * id and filter id, so that pair is what ties the two calls together. Objects come back as shared
 * pointers, and a device and an event callback are also given the event agency at creation.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Attributes.h"
#include "framework/EventAgency.h"
#include "framework/Routing.h"

namespace ZqCamera {
// A declaration is enough here, as the interface only names these two types inside shared
// pointers.
class DeviceBase;
class EventCallback;
}  // namespace ZqCamera

namespace VmKiv {

// Where the framework's filters get their platform objects. Slot order is binding.
class KIV_EXPORT IAdapterResource {
public:
    // Fills slots 0 and 1 under the Itanium C++ ABI, hence the first method at 2.
    virtual ~IAdapterResource() = default;
    /* 2 */ virtual std::shared_ptr<ZqCamera::DeviceBase>
    CreateDevice(int32_t deviceId, const std::string& filterId,
                 std::shared_ptr<Kiv::IEventAgency> eventAgency) = 0;
    /* 3 */ virtual std::shared_ptr<ZqCamera::EventCallback>
    CreateEventCallback(int32_t deviceId, const std::string& filterId,
                        std::shared_ptr<Kiv::IEventAgency> eventAgency) = 0;
    /* 4 */ virtual std::shared_ptr<IFrameCallbackProxy> CreateFrameCallback(int32_t deviceId,
                                                                             const std::string& filterId) = 0;
    /* 5 */ virtual std::shared_ptr<IBufferAllocatorFactory>
    CreateBufferAllocatorFactory(int32_t deviceId, const std::string& filterId) = 0;
    /* 6 */ virtual void DestroyDevice(int32_t deviceId, const std::string& filterId) = 0;
    /* 7 */ virtual void DestroyEventCallback(int32_t deviceId, const std::string& filterId) = 0;
    /* 8 */ virtual void DestroyFrameCallback(int32_t deviceId, const std::string& filterId) = 0;
    /* 9 */ virtual void DestroyBufferAllocatorFactory(int32_t deviceId, const std::string& filterId) = 0;
};

}  // namespace VmKiv
