#include "base/platform/RequestTraits.h"

#include "framework/TableIds.h"

namespace Kiv {

bool IsCaptureRequest(const DataTablePtr& request, std::atomic<uint8_t>& lastIntent, const char* logTag,
                      LogSite site)
{
    const auto* const kLogTag = logTag;
    if (request == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s, invalid metadata", site.function);
        return false;
    }

    const auto trigger = request->GetOr<uint8_t>(RequestId::kCaptureTrigger, 0);
    uint8_t intent = lastIntent;
    if (request->GetData(RequestId::kCaptureIntent, intent)) {
        const uint8_t previous = lastIntent.exchange(intent);
        if (intent != previous || trigger != 0) {
            KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "intent [pre : %d, cur : %d], capTrigger[%d] ", previous,
                       intent, trigger);
        }
    }
    const auto second = request->GetOr<uint8_t>(RequestId::kCaptureTriggerSecond, 0);
    const auto third = request->GetOr<uint8_t>(RequestId::kCaptureTriggerThird, 0);
    return intent == CaptureIntent::kVideoSnapshot || intent == CaptureIntent::kStillCapture ||
           trigger != 0 || second != 0 || third != 0;
}

uint32_t FrameCountOf(const Frameworks::DataTableManager& request, const char* logTag, LogSite site)
{
    const auto* const kLogTag = logTag;
    const auto counts = request.GetArray<uint32_t>(RequestId::kFrameCounts);
    if (counts.size() != 1) {
        return 0;
    }
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "Get Frame Count = %u", counts[0]);
    return counts[0];
}

}  // namespace Kiv
