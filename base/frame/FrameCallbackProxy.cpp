#include "base/frame/FrameCallbackProxy.h"

#include "Log.h"
#include "framework/Frame.h"

namespace ZqCamera {
namespace {
constexpr auto kLogTag = LogTag::kFrameCallbackProxy;
}

void FrameCallbackProxy::OnFrame(std::shared_ptr<zq::ZqaIppFrame> ippFrame)
{
    if (ippFrame == nullptr) {
        KIV_LOGE("ippFrame is nullptr");
        return;
    }
    const uint32_t type = ippFrame->GetStreamType();
    const uint64_t streamId = ippFrame->GetStreamId();

    Kiv::MutexLock lock(m_mutex);
    const auto* streams = m_registry.Find(type);
    if (streams == nullptr) {
        return;
    }
    if (const auto stream = streams->find(streamId); stream != streams->end()) {
        stream->second(ippFrame);
        return;
    }

    // The default id, on either side, matches any other as long as there is no choice to make.
    if (streams->size() != 1) {
        return;
    }
    const auto& [onlyId, returnCallBack] = *streams->begin();
    if (streamId == VmKiv::kDefaultStreamId || onlyId == VmKiv::kDefaultStreamId) {
        KIV_LOGD("type %d can't find streamId %#" PRIx64 ", use streamId %#" PRIx64 " instead", type,
                 streamId, onlyId);
        returnCallBack(ippFrame);
    }
}

// Preview frames go nowhere, but the caller still waits for a delivery that is under way.
void FrameCallbackProxy::OnPreviewFrame(std::shared_ptr<zq::ZqaIppFrame>)
{
    Kiv::MutexLock lock(m_mutex);
}

int FrameCallbackProxy::RegisterReturnCallBack(VmKiv::KIVStreamType type,
                                               VmKiv::ReturnCallBack returnCallBack, uint64_t streamId)
{
    if (!returnCallBack) {
        KIV_LOGE("type %d streamId %#" PRIx64 " returnCallBack is null", type, streamId);
        return -1;
    }
    Kiv::MutexLock lock(m_mutex);
    return m_registry.Add(type, streamId, std::move(returnCallBack));
}

void FrameCallbackProxy::UnRegisterReturnCallBack(VmKiv::KIVStreamType type, uint64_t streamId)
{
    Kiv::MutexLock lock(m_mutex);
    m_registry.Remove(type, streamId);
}

}  // namespace ZqCamera
