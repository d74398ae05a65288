// A simulated camera: the HAL's calls into the shared library, and a sensor that feeds the framework core.
#pragma once

#include <string>

#include "base/platform/proxy/KIVProxy.h"
#include "host/core/Core.h"
#include "host/hal/Request.h"
#include "host/vendor/data_table/TableBuilder.h"

namespace Host::Sim {

using Kiv::Adapter::Common::KIVProxy;

struct Shot {
    std::string name;
    bool burst = false;
    uint32_t maxJpegSize = 1 << 20;
    // Fills the sensor's frame and its metadata.
    std::function<void(ZqCamera::Frame&, Hal::Request&)> expose;
    Core::Algorithm develop;
};

// One thread at a time drives a camera.
class Camera {
public:
    explicit Camera(int32_t id, uint8_t lensFacing = Kiv::LensFacing::kBack);

    void Open();
    void Close();

    // A preview request on the short route, and one on the full route with exposure and focus settled.
    void Preview();
    void SettledPreview();

    // The finger goes down on the shutter, and comes off again without a picture.
    void HalfPress();
    void LetGo();

    // Sends the capture request, and then the sensor's frame.
    void Shoot(const Shot& shot);
    // The frame alone, as for a picture that the framework takes by itself.
    void Expose(const Shot& shot);

    Core::Session& Session() const { return *Core::FindSession(m_id); }

    // What every request on the full route holds.
    static TableBuilder FullRequest();

private:
    ZqCamera::FramePtr NextFrame(const Shot& shot);

    const int32_t m_id;
    Kiv::DataTablePtr m_capability;
    int m_frameNumber = 0;
};

}  // namespace Host::Sim
