// The scene that the platform recognised, and the modes that the user chose for it.
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

// The one template that sets the flag; any other number clears it.
constexpr uint8_t kFramedWaterMarkTemplate = 2;

}  // namespace

int DeviceBaseImpl::getAecHDRRecommdation(zq::ZqaIppFrame* frame, uint8_t& recommendation)
{
    auto query = Query(frame, {.noResolver = kResolverIsNull.AsError()});
    return query.CopyOut(CaptureTag("aecHDRRecommendation"), recommendation,
                         "pAecHDRRecommdation == nullptr");
}

// An application sets either the two modes or, if it is newer, a template.
int DeviceBaseImpl::GetFrameWaterMark(zq::ZqaIppFrame* frame, uint8_t& flag)
{
    auto query = Query(frame, kNullResolverGuards);
    const auto frameMode = query.Get<uint8_t>(CaptureTag("frameWaterMarkMode"));
    const auto lensMode = query.Get<uint8_t>(CaptureTag("lensInfoWaterMarkMode"));
    const auto chosenTemplate = query.Get<uint8_t>(CaptureTag("templateWaterMarkEnable"));
    // Both modes must be present for this path, though the frame mode alone decides the flag and
    // the lens mode is just logged. If one is missing, the template decides: a lens mode alone
    // with template 2 gives a flag of 1.
    if (frameMode && lensMode) {
        flag = *frameMode != 0 ? 1 : 0;
        KIV_LOGD("%s waterMarkFlag is %d, frame %d, lens %d", KIV_FUNC, flag, *frameMode, *lensMode);
        return 0;
    }
    // Tests whether the tag is there, not its value. Template 0 is thus a valid answer that clears
    // the flag and returns 0.
    if (chosenTemplate) {
        flag = *chosenTemplate == kFramedWaterMarkTemplate ? 1 : 0;
        KIV_LOGD("%s waterMarkFlag is %d, watermarkV2 %d", KIV_FUNC, flag, *chosenTemplate);
        return 0;
    }
    // The flag has not been written at this point.
    return -1;
}

// An absent tag and a refused frame both give -1, so callers cannot tell them apart.
// getAiSceneMode and getRecommDismiss work the same way.
int DeviceBaseImpl::getMasterAiEnable(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, kCustomEntryGuards);
    return query.Get<int32_t>(CaptureTag("masterAIEnable"), Says("%s(), MasterAiEnable is NULL!"))
        .value_or(-1);
}

int DeviceBaseImpl::getAiSceneMode(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, kCustomEntryGuards);
    return query.Get<int32_t>(CaptureTag("aiSceneHintValue"), Says("%s(), AiSceneMode is NULL!"))
        .value_or(-1);
}

int DeviceBaseImpl::getRecommDismiss(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, kCustomEntryGuards);
    return query.Get<int32_t>(CaptureTag("smartSuggestDismiss"), Says("%s(), RecommDismiss is NULL!"))
        .value_or(-1);
}

// The query is tested before the tag is looked up, so whatever its guards refuse is answered with
// true.
bool DeviceBaseImpl::GetMultiSceneflagforMacro(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, {.noResolver = kResolverIsNullptr.AsError()});
    // Callers rely on true for a null frame.
    return !query || query.IsSet(CaptureTag("multiscene"));
}

// The result tells whether the mode could be read, not whether an effect is on: a stored mode of 0
// also gives true.
bool DeviceBaseImpl::GetMovieEffectMode(zq::ZqaIppFrame* frame, uint32_t& mode)
{
    auto query = Query(frame, kReturnFalseGuards);
    return query.CopyOut(CaptureTag("movieEffectMode").ViaFrame(), mode, Says("%s() pFlag is NULL!")) == 0;
}

bool DeviceBaseImpl::GetFrameSceneMode(zq::ZqaIppFrame* frame, int& mode)
{
    return Query(frame, kReturnFalseGuards).CopyOut(CaptureTag("cameraSceneMode"), mode) == 0;
}

// For a refused frame this returns true without writing the type, so callers should give it a
// value beforehand. Otherwise the stored byte is widened to the int.
bool DeviceBaseImpl::GetSoptShapType(zq::ZqaIppFrame* frame, int& type)
{
    constexpr Tag kTag = CapabilityTag("videoSpotShapeType");
    auto query = Query(frame);
    // Callers rely on true for a null frame.
    return !query || query.ConvertOut<uint8_t>(kTag, &type, Says("%s() pShapType is nullptr!")) == 0;
}

// Every failure ends in -1, so a stored index of -1 would look the same as a missing one.
int64_t DeviceBaseImpl::GetAiCaptureTimeIndex(zq::ZqaIppFrame* frame)
{
    return Query(frame, kNullResolverGuards)
        .Get<int64_t>(CaptureTag("timeIndex").InInputSection(), "pTimeIndex == nullptr")
        .value_or(-1);
}

}  // namespace ZqCamera
