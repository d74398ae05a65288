#pragma once

#include "Mutex.h"
#include "base/frame/StreamRegistry.h"
#include "framework/Routing.h"

namespace ZqCamera {

// Hands each frame that one filter returns to the function registered for its stream.
class FrameCallbackProxy final : public VmKiv::IFrameCallbackProxy {
public:
    void OnFrame(std::shared_ptr<zq::ZqaIppFrame> ippFrame) override;
    void OnPreviewFrame(std::shared_ptr<zq::ZqaIppFrame> ippFrame) override;
    int RegisterReturnCallBack(VmKiv::KIVStreamType type, VmKiv::ReturnCallBack returnCallBack,
                               uint64_t streamId) override;
    void UnRegisterReturnCallBack(VmKiv::KIVStreamType type, uint64_t streamId) override;

private:
    StreamRegistry<VmKiv::ReturnCallBack, LogTag::kFrameCallbackProxy> m_registry KIV_GUARDED_BY(m_mutex);
    // Held while a function runs, so that none is running any more once it has been unregistered.
    Kiv::Mutex m_mutex;
};

}  // namespace ZqCamera
