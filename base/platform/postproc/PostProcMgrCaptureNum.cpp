// What the manager passes on to the capture-count calculator.
#include "ProxyAccess.h"
#include "base/platform/CaptureNumCalc.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "framework/Server.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

// A session that names exactly this size is budgeted a fixed, larger one.
constexpr int32_t kNominalPpBytes = 0x6400000;
constexpr int32_t kNominalPpBudgetKb = 235520;

int32_t PostProcSizeKb(IKIVSession& session)
{
    int32_t bytes = -1;
    session.GetPostProcMemorySize(&bytes);
    return bytes == kNominalPpBytes ? kNominalPpBudgetKb : bytes / 1024;
}

}  // namespace

std::shared_ptr<CaptureNumCalc> PostProcMgr::GetCaptureNumCalc() const
{
    const Kiv::MutexLock lock(m_helperMutex);
    return m_captureNumCalc;
}

std::shared_ptr<CaptureNumCalc> PostProcMgr::Calculator(Kiv::LogSite site) const
{
    auto calculator = GetCaptureNumCalc();
    if (calculator == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "m_captureNumCalc  is nullptr");
    }
    return calculator;
}

int PostProcMgr::RegisterStatusCb(StatusCallback func)
{
    KIV_LOGE("enter %s, %d", KIV_FUNC, __LINE__);
    if (!func) {
        KIV_LOGE("invalid input func");
        return -1;
    }
    const auto calculator = Calculator();
    if (calculator == nullptr) {
        return -1;
    }
    calculator->RegisterStatusCb(std::move(func));
    return 0;
}

void PostProcMgr::UnregisterStatusCb()
{
    KIV_LOGD("enter %s, %d", KIV_FUNC, __LINE__);
    if (const auto calculator = Calculator()) {
        calculator->UnregisterStatusCb();
    }
}

void PostProcMgr::TriggerCaptureNumCalc(bool canCapture, bool foreStage)
{
    const auto calculator = Calculator();
    if (calculator == nullptr) {
        return;
    }
    calculator->SetCanCapture(canCapture);
    if (canCapture) {
        const auto session = Kiv::ProxyAccess::Session(Kiv::ProxyAccess::CurrentCameraId());
        KIV_RETURN_VOID_IF(session == nullptr);
        calculator->SetPpSize(PostProcSizeKb(*session));
    }
    calculator->TriggerCaptureNumCalc(foreStage, m_goingCount);
}

void PostProcMgr::TriggerCaptureNumCalcForZoom(bool isTouchZoom)
{
    if (const auto calculator = Calculator()) {
        calculator->TriggerCaptureNumCalcForZoom(isTouchZoom);
    }
}

void PostProcMgr::TriggerCaptureNumCalcForFeatureChange(bool isFeatureChange)
{
    if (const auto calculator = Calculator()) {
        calculator->TriggerCaptureNumCalcForFeatureChange(isFeatureChange);
    }
}

void PostProcMgr::TriggerCaptureNumCalcForTBMOversize(bool isTBMOversize)
{
    if (const auto calculator = Calculator()) {
        calculator->TriggerCaptureNumCalcForTBMOversize(isTBMOversize);
    }
}

void PostProcMgr::TriggerCaptureNumCalcForRecovery()
{
    if (const auto calculator = Calculator()) {
        calculator->TriggerCaptureNumCalcForRecovery();
    }
}

}  // namespace VmKiv
