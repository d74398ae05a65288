// What the platform's electronic image stabilisation (EIS) did to a frame.
#include "framework/records/Eis.h"

#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

struct StabilizationMargins {
    SizeItem margin;
    SizeItem inputPort;
};

struct EisInputSizes {
    uint32_t unused;
    uint32_t selector;
    SizeItem first;
    SizeItem second;  // unless the selector is 0
};

// These hold for the whole use case, not for one request.
constexpr Tag EisTag(const char* key)
{
    return Tag("org.quic.camera.eisrealtime", key).InUsecaseSection().Realtime();
}

constexpr Tag kMarginsTag = EisTag("StabilizationMargins");

bool IsEmpty(SizeItem size)
{
    return size.width == 0 || size.height == 0;
}

SizeItem InputSizeOf(const StabilizationMargins& margins, const EisInputSizes& sizes)
{
    if (!IsEmpty(margins.inputPort)) {
        return margins.inputPort;
    }
    return sizes.selector == 0 ? sizes.first : sizes.second;
}

float Ratio(uint32_t part, uint32_t whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

int DeviceBaseImpl::GetEisEnabled(zq::ZqaIppFrame* frame, bool& enabled)
{
    return Query(frame, kNullFrameGuards).ConvertOut<uint8_t>(EisTag("Enabled"), &enabled);
}

// A frame without margins gets those of the last frame that had them, or -1.0.
int DeviceBaseImpl::GetEisMarginRatio(zq::ZqaIppFrame* frame, float& ratioX, float& ratioY)
{
    auto query = Query(frame, kNullFrameGuards).NeedsResolver();
    if (!query) {
        return -1;
    }
    const auto sizes = query.Get<EisInputSizes>(Tag(Kiv::CamXProperty::kEisInputSizes).Realtime());
    const auto margins = query.Get<StabilizationMargins>(kMarginsTag);
    const auto offset = query.Get<SizeItem>(EisTag("AdditionalCropOffset"));
    if (sizes && margins && offset) {
        if (const SizeItem input = InputSizeOf(*margins, *sizes); !IsEmpty(input)) {
            m_eisMarginRatioX = Ratio(margins->margin.width + offset->width, input.width);
            m_eisMarginRatioY = Ratio(margins->margin.height + offset->height, input.height);
        }
    }
    ratioX = m_eisMarginRatioX;
    ratioY = m_eisMarginRatioY;
    return 0;
}

void DeviceBaseImpl::GetEISInputPortDimension(zq::ZqaIppFrame* frame, SizeItem& size)
{
    if (const auto margins = Query(frame, kNullFrameGuards).Get<StabilizationMargins>(kMarginsTag)) {
        size = margins->inputPort;
        KIV_LOGD("%s() fullPortDimension [%d %d]", KIV_FUNC, static_cast<int>(size.width),
                 static_cast<int>(size.height));
    }
}

int DeviceBaseImpl::GetEISPointOffset(zq::ZqaIppFrame* frame, EISOffset& offset)
{
    constexpr Tag kTag = Tag("org.quic.camera2.ipeicaconfigs", "ICAInPerspectiveTransform").DataList();
    auto query = Query(frame, {kFramePointerIsNull, Says("%s() getTagEnum is NULL frame !")}).NeedsResolver();
    if (!query) {
        return -1;
    }
    // A matrix without a scale gives no offset, just as an absent one does.
    const auto transform =
        query.Get<PreviewPerspectiveTransform>(kTag).value_or(PreviewPerspectiveTransform{});
    const auto& m = transform.matrices[0];
    if (m[8] == 0.0F) {
        KIV_LOGW("%s() get GetEISPointOffset fail", KIV_FUNC);
        return 0;
    }
    offset = {m[2] / m[8], m[5] / m[8]};
    KIV_LOGD("eisPointsDiff [%f %f] Reuse %d Stab matrix %f %f %f %f %f %f %f %f %f transformDef[%d %d] ",
             offset.x, offset.y, transform.reuse, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8],
             transform.definedOnWidth, transform.definedOnHeight);
    return 0;
}

float DeviceBaseImpl::GetEISThresholdFix(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, kFramePointerGuards);
    return query.Get<float>(CaptureTag("EISThresholdFix")).value_or(0.0F);
}

int DeviceBaseImpl::GetEnableEIS(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, kFramePointerGuards);
    return query.Get<uint8_t>(CaptureTag("SATBypassIPECrop")).value_or(0);
}

}  // namespace ZqCamera
