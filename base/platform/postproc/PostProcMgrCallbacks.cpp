// The HAL's callbacks, and the data that only passes through to them.
#include "base/platform/postproc/PostProcMgr.h"

namespace VmKiv {

namespace {

// Keeps one replaceable function for each kind of result, and passes camera and watermark data
// straight on to theirs. Registering refuses an empty function and swaps a usable one in under
// m_mainMutex; unregistering swaps in an empty one the same way. The two forwarding methods copy
// the function under that lock and call the copy after releasing it, so it may itself register or
// unregister. A copy already taken still runs when its callback is replaced meanwhile.
constexpr auto kLogTag = LogTag::kPostProcMgr;

}  // namespace

// The callback that goes may own something that calls the manager, so it is destroyed after the lock.
template <typename Callback>
void PostProcMgr::Replace(Callback PostProcMgr::*callback, Callback func)
{
    const Kiv::MutexLock lock(m_mainMutex);
    // The old callback ends up in func, a parameter, which outlives the local lock.
    func.swap(this->*callback);
}

template <typename Callback>
int PostProcMgr::Register(Callback PostProcMgr::*callback, Callback func, Kiv::LogSite site)
{
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s", site.function);
    // Returning before Replace leaves the earlier callback in place, so passing an empty function
    // does not unregister it.
    if (!func) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "func is nullptr");
        return -1;
    }
    Replace(callback, std::move(func));
    return 0;
}

// The same, with its lines in the long form.
template <typename Callback>
int PostProcMgr::RegisterDataCb(Callback PostProcMgr::*callback, Callback func, Kiv::LogSite site)
{
    KIV_FILE_LOG_AT(site, ANDROID_LOG_DEBUG, "%s, %p", site.function, this);
    if (!func) {
        KIV_FILE_LOG_AT(site, ANDROID_LOG_ERROR, "func is nullptr");
        return -1;
    }
    Replace(callback, std::move(func));
    return 0;
}

int PostProcMgr::RegisterCompleteCb(CompleteCallback func)
{
    return Register(&PostProcMgr::m_resultCb, std::move(func));
}

int PostProcMgr::RegisterMultiCompleteCb(MultiCompleteCallback func)
{
    return Register(&PostProcMgr::m_multiResultCb, std::move(func));
}

int PostProcMgr::RegisterOmbrelMemCb(OmbrelMemCallback func)
{
    return Register(&PostProcMgr::m_ombrelMemCb, std::move(func));
}

int PostProcMgr::RegisterCamDataCb(CamDataCallback func)
{
    return RegisterDataCb(&PostProcMgr::m_resultCamDataCb, std::move(func));
}

int PostProcMgr::RegisterWatermarkCb(WatermarkCallback func)
{
    return RegisterDataCb(&PostProcMgr::m_watermarkCb, std::move(func));
}

// The multi-complete callback stays.
void PostProcMgr::UnRegisterCompleteCb()
{
    KIV_LOGD("%s", KIV_FUNC);
    // Goes to Replace directly, since Register would refuse the empty function.
    Replace(&PostProcMgr::m_resultCb, {});
}

void PostProcMgr::UnRegisterOmbrelMemCb()
{
    KIV_LOGD("%s", KIV_FUNC);
    Replace(&PostProcMgr::m_ombrelMemCb, {});
}

void PostProcMgr::UnRegisteCamDataCb()
{
    KIV_LOGD("%s", KIV_FUNC);
    Replace(&PostProcMgr::m_resultCamDataCb, {});
}

void PostProcMgr::UnRegisterWatermarkCb()
{
    KIV_LOGD("%s", KIV_FUNC);
    Replace(&PostProcMgr::m_watermarkCb, {});
}

int PostProcMgr::DoReturnPostCamData(uint32_t code, std::string text)
{
    KIV_LOGD("%s,  %p", KIV_FUNC, this);
    // Calling through the member without the lock would race with Replace, which could swap the
    // function out in mid-call.
    const auto callback = CopyOf(&PostProcMgr::m_resultCamDataCb);
    if (!callback) {
        KIV_FILE_LOGE("m_resultCamDataCb is nullptr");
        return -1;
    }
    callback(code, std::move(text));
    // 0 means only that a callback was called, as it returns nothing itself.
    return 0;
}

int PostProcMgr::DoReturnWatermarkData(std::string text, uint32_t code)
{
    KIV_LOGD("%s,  %p", KIV_FUNC, this);
    const auto callback = CopyOf(&PostProcMgr::m_watermarkCb);
    if (!callback) {
        KIV_FILE_LOGE("m_watermarkCb is nullptr");
        return -1;
    }
    // The text goes first here, the reverse of the camera data callback.
    callback(std::move(text), code);
    return 0;
}

}  // namespace VmKiv
