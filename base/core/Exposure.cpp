// Sensitivity, gains and exposure time.
#include "framework/records/Exposure.h"

#include <array>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/Platform3A.h"
#include "framework/TableIds.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr Tag kSensitivityTag = Kiv::AndroidTag::kSensorSensitivity;
constexpr Tag kExposureTimeTag = Kiv::AndroidTag::kSensorExposureTime;
constexpr Tag kCgRatioTag = CaptureTag("aecPopulateSensitivity");
constexpr Tag kMinExposureTimeTag = CaptureTag("sensorMinExposureTime");
constexpr Tag kLineTimeTag = CaptureTag("sensorTline");

constexpr Complaint kNoFrameControl = Says("%s() pAECFrameControl is NULL!");
constexpr Complaint kNoExposureEntry = Says("pAECFrameControl is NULL!");
constexpr Complaint kNoMinExposureTime = Says("%s(), sensorMinExpoTime is NULL!");
// The guard line of an operation that returns nothing.
constexpr Complaint kNoSafeGainOutput = Says("out == nullptr is true!");

// For the sensors that GainNeedCorrection names.
constexpr float kGainCorrection = 1.43F;
constexpr float kIsoAtUnityGain = 100.0F;

// The conversion-gain ratios of an HDR frame's two exposures, and the type that asks for each.
using CgRatios = std::array<float, 2>;
constexpr Kiv::Field<CgRatios> kCgRatios{0};
constexpr uint32_t kFirstRatioType = 1;
constexpr uint32_t kSecondRatioType = 3;
constexpr float kSmallestCgRatio = 0.0001F;

struct SensorRealGain {
    float gain;
    uint32_t lineCount;
};

int32_t ToMicroseconds(int64_t nanoseconds)
{
    return static_cast<int32_t>(nanoseconds / Kiv::kNsPerUs);
}

template <typename T>
int CopyFromEntry(FrameQuery query, int index, Kiv::Field<T> field, T& out)
{
    const auto entry = static_cast<uint32_t>(index);
    return query.NeedsResolver()
        .Requires(entry < AecFrameControl::kEntryCount, kNoExposureEntry)
        .CopyOut(AecFrameControl::kTag, field.At(entry, AecFrameControl::kEntrySize), out, kNoExposureEntry);
}

// Scales a pair whose second ratio is below 1, and does so in the frame: later readers count on that.
CgRatios NormaliseCgRatios(Kiv::MutableByteView value)
{
    KIV_LOG_AS("GetTotalGain");
    CgRatios ratios = value.Get(kCgRatios);
    if (ratios[1] > kSmallestCgRatio && ratios[1] < 1.0F) {
        KIV_LOGD("HdrCapture CGRatio original value: [%f %f]", ratios[0], ratios[1]);
        ratios = {ratios[0] / ratios[1], 1.0F};
        value.Set(kCgRatios, ratios);
    }
    return ratios;
}

float CgRatioOfType(const CgRatios& ratios, uint32_t type)
{
    switch (type) {
    case kFirstRatioType: return ratios[0];
    case kSecondRatioType: return ratios[1];
    default: return 1.0F;
    }
}

}  // namespace

int DeviceBaseImpl::getIso(zq::ZqaIppFrame* frame, int* iso, int, int cameraIndex, uint32_t type)
{
    const Tag tag = kSensitivityTag.Selecting(type).OfCamera(cameraIndex);
    if (Query(frame).Needs(iso, "iso == nullptr").ConvertOut<int32_t>(tag, iso, "SensorIso == nullptr") !=
        0) {
        return -1;
    }
    if (GainNeedCorrection(frame)) {
        *iso = Kiv::Truncate<int>(static_cast<float>(*iso) * kGainCorrection);
    }
    return 0;
}

int DeviceBaseImpl::SetIso(zq::ZqaIppFrame* frame, int iso, int cameraIndex, uint32_t type)
{
    return Query(frame).Write(kSensitivityTag.Selecting(type).OfCamera(cameraIndex), &iso);
}

int DeviceBaseImpl::GetWaterMarkIso(zq::ZqaIppFrame* frame, int* iso, int, int cameraIndex)
{
    auto query = Query(frame).Needs(iso, "iso == nullptr");
    return query.ConvertOut<int32_t>(kSensitivityTag.OfCamera(cameraIndex), iso, "pSensorIso == nullptr");
}

// Without the ratios it fails, but leaves the plain sensitivity in `iso`.
int DeviceBaseImpl::GetTotalGain(zq::ZqaIppFrame* frame, int* iso, int count, int cameraIndex, uint32_t type)
{
    auto query = Query(frame).Needs(iso, "iso == nullptr").NeedsResolver();
    if (!query || getIso(frame, iso, count, cameraIndex, type) != 0) {
        return -1;
    }
    const auto value = query.View(kCgRatioTag, sizeof(CgRatios), "pCgRatio == nullptr");
    if (!value) {
        return -1;
    }

    const CgRatios ratios = NormaliseCgRatios(value);
    const float factor = CgRatioOfType(ratios, type);
    KIV_LOGD("HdrCapture CGRatio [%f %f], final iso = %d x %f", ratios[0], ratios[1], *iso, factor);
    if (factor < kSmallestCgRatio) {
        KIV_LOGD("CGRatio %f is near 0.0 ", factor);
    } else {
        *iso = Kiv::Truncate<int>(factor * static_cast<float>(*iso));
    }
    return 0;
}

int DeviceBaseImpl::GetAECCGRatio(zq::ZqaIppFrame* frame, float* cgRatio)
{
    auto query = Query(frame).Needs(cgRatio, "cgRatioOut == nullptr");
    return query.CopyArray(kCgRatioTag, cgRatio, std::tuple_size_v<CgRatios>, "pCgRatio == nullptr");
}

int DeviceBaseImpl::getAeGain(zq::ZqaIppFrame* frame, float& gain)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("sensorAnalogRealGain"), gain, "pSensorAnalogRealGain == nullptr");
}

// This platform has no integer gain to give, and callers expect 0 whatever became of the exposure time.
int DeviceBaseImpl::getAeGainExpo(zq::ZqaIppFrame* frame, uint32_t* gain, uint32_t* exposureUs)
{
    getAeGain(frame, reinterpret_cast<int*>(gain), 1, 0);
    getActualExposure(frame, reinterpret_cast<int*>(exposureUs), 1, 0, 0);
    return 0;
}

int DeviceBaseImpl::GetIsoValue(zq::ZqaIppFrame* frame, int* iso)
{
    auto query = Query(frame).Needs(iso, "isoValue == nullptr");
    const auto gain =
        query.Get(AecFrameControl::kTag, AecFrameControl::kLinearGain, Says("pAECFrameinfo is NULL!"));
    if (!gain) {
        return -1;
    }
    *iso = Kiv::Truncate<int>(*gain * kIsoAtUnityGain);
    KIV_LOGD("aec iso value %d", *iso);
    return 0;
}

int DeviceBaseImpl::GetExposureSensitivity(zq::ZqaIppFrame* frame, int index, float& sensitivity)
{
    return CopyFromEntry(Query(frame), index, AecFrameControl::kSensitivity, sensitivity);
}

int DeviceBaseImpl::GetExposureLinearGain(zq::ZqaIppFrame* frame, int index, float& gain)
{
    if (CopyFromEntry(Query(frame), index, AecFrameControl::kLinearGain, gain) != 0) {
        return -1;
    }
    if (GainNeedCorrection(frame)) {
        gain *= kGainCorrection;
    }
    return 0;
}

int DeviceBaseImpl::GetExposureTime(zq::ZqaIppFrame* frame, int index, uint64_t& exposureNs)
{
    return CopyFromEntry(Query(frame), index, AecFrameControl::kExposureTimeNs, exposureNs);
}

void DeviceBaseImpl::GetAecSafeGain(zq::ZqaIppFrame* frame, float* gain)
{
    Query(frame, {.noFrame = Says("frame is NULL!").AsError()})
        .Needs(gain, kNoSafeGainOutput)
        .ConvertOut(AecFrameControl::kTag, AecFrameControl::kSafeLinearGain, gain,
                    kNoExposureEntry.AsError());
}

int DeviceBaseImpl::getDrcGain(zq::ZqaIppFrame* frame, float& gain)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(StatsConfigTag("AECCompenADRCGain"), gain, kNoFrameControl);
}

int DeviceBaseImpl::getRealGainAndLineCount(zq::ZqaIppFrame* frame, float& gain, uint32_t& lineCount)
{
    const auto real = Query(frame, kNullResolverGuards)
                          .Get<SensorRealGain>(CaptureTag("sensorCustomMetaData"), "pGain == nullptr");
    if (!real) {
        return -1;
    }
    gain = real->gain;
    lineCount = real->lineCount;
    KIV_LOGD("%s sensorRealGain: %f, sensorRealLineCount: %u", KIV_FUNC, gain, lineCount);
    return 0;
}

int DeviceBaseImpl::getSmartAEMaxAGainValue(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, kCustomEntryGuards);
    return query.Get<int32_t>(CaptureTag("MaxAGain"), Says("%s(), MaxAGain is NULL!")).value_or(-1);
}

// A caller without an output only asks whether the frame has an exposure time.
int DeviceBaseImpl::getActualExposure(zq::ZqaIppFrame* frame, int* exposureUs, int, int cameraIndex,
                                      uint32_t type)
{
    const Tag tag = kExposureTimeTag.Selecting(type).OfCamera(cameraIndex);
    const auto exposureNs =
        Query(frame, kNullFrameGuards).Get<int64_t>(tag, Says("%s()  exposureTime is NULL!"));
    if (!exposureNs) {
        return -1;
    }
    if (exposureUs != nullptr) {
        *exposureUs = ToMicroseconds(*exposureNs);
    }
    return 0;
}

int DeviceBaseImpl::getActualExposure(zq::ZqaIppFrame* frame, float& exposureMs, int cameraIndex)
{
    const Tag tag = AecFrameControl::kTag.OfCamera(cameraIndex);
    const auto exposureNs =
        Query(frame, kNullResolverGuards).Get(tag, AecFrameControl::kExposureTimeNs, kNoFrameControl);
    if (!exposureNs) {
        return -1;
    }
    exposureMs = static_cast<float>(*exposureNs) / Kiv::kNsPerMs;
    return 0;
}

int DeviceBaseImpl::GetActualSensorExpo(zq::ZqaIppFrame* frame, uint64_t& exposureNs, int, int cameraIndex)
{
    auto query = Query(frame, kNullFrameGuards);
    if (query.CopyOut(kExposureTimeTag.OfCamera(cameraIndex), exposureNs,
                      Says("%s() exposureTime is NULL!")) != 0) {
        return -1;
    }
    KIV_LOGD("%s() exposureTime is % ld", KIV_FUNC, static_cast<int64_t>(exposureNs));
    return 0;
}

int DeviceBaseImpl::SetActualExposure(zq::ZqaIppFrame* frame, int64_t exposureNs, int cameraIndex,
                                      uint32_t type)
{
    return Query(frame).Write(kExposureTimeTag.Selecting(type).OfCamera(cameraIndex), &exposureNs);
}

int DeviceBaseImpl::GetSensorMinExposureTime(zq::ZqaIppFrame* frame, int64_t& exposureNs)
{
    return Query(frame).CopyIfPresent(kMinExposureTimeTag, exposureNs, kNoMinExposureTime);
}

int DeviceBaseImpl::getAeCoff(zq::ZqaIppFrame* frame, zqa_ae_coff* coff)
{
    auto query = Query(frame, kCustomEntryGuards).Needs(coff, "coff == nullptr").NeedsResolver();
    if (!query) {
        return -1;
    }
    *coff = {};

    const auto capDtMgr = Capabilities();
    KIV_RETURN_IF(capDtMgr == nullptr, -1);
    if (const auto range = capDtMgr->GetArray<int64_t>(Kiv::CapabilityId::kExposureTimeRange);
        range.size() == 2) {
        coff->minExposureTime = ToMicroseconds(range[0]);
        coff->maxExposureTime = ToMicroseconds(range[1]);
    }
    // The frame knows the limit of the sensor mode in use.
    if (const auto minimumNs = query.Get<int64_t>(kMinExposureTimeTag, kNoMinExposureTime)) {
        coff->minExposureTime = ToMicroseconds(*minimumNs);
    }

    if (getActualExposure(frame, &coff->exposure_time, 1, 0, 0) != 0) {
        return Fail("getActualExposure(frame, &(coff->exposure_time)) != 0");
    }
    if (getIso(frame, &coff->iso, 1, 0, 0) != 0) {
        return Fail("getIso(frame, &(coff->iso)) != 0");
    }
    return 0;
}

int DeviceBaseImpl::getTline(zq::ZqaIppFrame* frame, int64_t* lineTime)
{
    if (Query(frame).ConvertOut<int64_t>(kLineTimeTag, lineTime, "sensorTline == nullptr") != 0) {
        return -1;
    }
    KIV_LOGD("%s() sensorTline = %ld", KIV_FUNC, *lineTime);
    return 0;
}

int DeviceBaseImpl::getSensorTline(zq::ZqaIppFrame* frame, int64_t& lineTime)
{
    return Query(frame, kNullResolverGuards).CopyOut(kLineTimeTag, lineTime, "sensorTline == nullptr");
}

}  // namespace ZqCamera
