// The demo's pictures: what the sensor sees, and the algorithm that makes a JPEG of it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/Pipeline.h"
#include "host/hal/Request.h"

namespace Host::Sim {

// Gives the frame a raw image with a black pedestal and dark corners, and the metadata that describes both.
// A ball crosses the scene as `moment` counts up.
void ExposeScene(ZqCamera::Frame& frame, Hal::Request& metadata, int moment);

// Has the device correct the source's raw image in place. False when it refuses a step.
bool CorrectRaw(const Core::Workbench& bench);

std::vector<uint8_t> EncodeJpeg(ZqCamera::Frame& raw);

// A JPEG in a camera buffer: its bytes at the start, and its size in a trailer at the very end.
bool StoreJpeg(std::span<const uint8_t> jpeg, ZqCamera::ICameraBuffer& buffer);
Kiv::ByteView StoredJpeg(const ZqCamera::ICameraBuffer& buffer);

}  // namespace Host::Sim
