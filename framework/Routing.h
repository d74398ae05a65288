// How output frames reach a filter of the framework, and how finished frames come back. Slot order is
// binding.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Attributes.h"

namespace ZqCamera {
class Frame;
}

namespace zq {
using ZqaIppFrame = ZqCamera::Frame;
}

namespace VmKiv {

class KivInnerBuffer;

enum KIVStreamType : uint32_t {
    kMainYuv = 5,
    kMainRaw = 6,
    kPostProcOutput = 8,
    kSubRaw = 9,
    kSubYuv = 10,
    kPreCaptureOutput = 12,
    kStreamingFore = 15,
    kMainSecondRaw = 16,
    kLivePhotoOutput = 20,
};

// The id under which the adapter makes all of its own registrations.
inline constexpr uint64_t kDefaultStreamId = 0;

using ReturnCallBack = std::function<void(std::shared_ptr<zq::ZqaIppFrame>)>;
// Answers null when no buffer is available.
using GetBufferCallBack = std::function<std::shared_ptr<ZqCamera::Frame>()>;

// A registered function runs under its proxy's lock, so it must not call that proxy.
class KIV_EXPORT IFrameCallbackProxy {
public:
    virtual ~IFrameCallbackProxy() = default;
    /* 2 */ virtual void OnFrame(std::shared_ptr<zq::ZqaIppFrame> ippFrame) = 0;
    /* 3 */ virtual void OnPreviewFrame(std::shared_ptr<zq::ZqaIppFrame> ippFrame) = 0;
    /* 4 */ virtual int RegisterReturnCallBack(KIVStreamType type, ReturnCallBack returnCallBack,
                                               uint64_t streamId) = 0;
    /* 5 */ virtual void UnRegisterReturnCallBack(KIVStreamType type, uint64_t streamId) = 0;
};

// Here too a registered function runs under the proxy's lock.
class KIV_EXPORT IBufferAllocatorProxy {
public:
    virtual ~IBufferAllocatorProxy() = default;
    /* 2 */ virtual int RegisterGetBufferCb(KIVStreamType type, GetBufferCallBack func,
                                            uint64_t streamId) = 0;
    /* 3 */ virtual void UnRegisterGetBufferCb(KIVStreamType type, uint64_t streamId) = 0;
    /* 4 */ virtual std::shared_ptr<ZqCamera::Frame> GetBuffer(KIVStreamType type) = 0;
};

class KIV_EXPORT IBufferAllocator {
public:
    virtual ~IBufferAllocator() = default;
    /* 2 */ virtual int Set(uint32_t, uint32_t, uint32_t, uint32_t) = 0;
    /* 3 */ virtual std::shared_ptr<ZqCamera::Frame> GetFrame() = 0;
};

class KIV_EXPORT IBufferConvertor {
public:
    virtual ~IBufferConvertor() = default;
    /* 2 */ virtual std::shared_ptr<ZqCamera::Frame>
    ConvertToFrame(std::shared_ptr<KivInnerBuffer> buffer) = 0;
};

class KIV_EXPORT IBufferAllocatorFactory {
public:
    virtual ~IBufferAllocatorFactory() = default;
    /* 2 */ virtual std::shared_ptr<IBufferAllocator> CreateAllocator(KIVStreamType type) = 0;
    /* 3 */ virtual std::shared_ptr<IBufferConvertor> CreateConvertor() = 0;
};

}  // namespace VmKiv
