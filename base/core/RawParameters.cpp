// How the sensor has shaped the raw image: filter pattern, bit widths, levels and gain.
#include <algorithm>
#include <string_view>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/raw/RawFormat.h"
#include "framework/TableIds.h"

namespace ZqCamera {

namespace {

namespace Raw = Kiv::Raw;

constexpr auto kLogTag = LogTag::kDevice;

// Both bit-width getters put this complaint on their output pointer, which ReadBitWidth goes on to
// dereference.
constexpr Complaint kBitsGuard = "bitWidth == nullptr";
constexpr Complaint kLevelsGuard = "blacklevel == nullptr";

// Serves twice in ReadBitWidth: as the least width that is accepted from the frame itself, and as
// the width written when nothing better is found.
constexpr int kDefaultBitWidth = 10;
// The size of one set of levels, and so also the distance between the sets that the auto HDR value
// holds for its exposure types.
constexpr int kBlackLevelCount = 4;

// Any other type is the plain Bayer cell.
constexpr uint32_t kFirstSpecialFilterArray = 1;
constexpr uint32_t kSecondSpecialFilterArray = 2;

// The arrangement is a number read from the frame's metadata, so it is checked before it indexes
// the table. One past the end gives 0, and getBayerPattern still reports success with that code.
int CodeOf(const Raw::PatternCodes& codes, uint32_t arrangement)
{
    return arrangement < codes.size() ? codes[arrangement] : 0;
}

// Takes a reference, so callers must have ruled out a null frame. The type starts at 0, which is
// neither special array, so a frame that writes nothing is treated as plain Bayer.
uint32_t FilterArrayOf(zq::ZqaIppFrame& frame)
{
    uint32_t type = 0;
    frame.GetColorFilterArrayType(&type);
    return type;
}

// Falls back on the frame's own bit width, and then on the default, which is written but counts as a failure.
int ReadBitWidth(FrameQuery query, zq::ZqaIppFrame* frame, const char* key, int* bits,
                 Kiv::LogSite site = Kiv::LogSite::Caller())
{
    // This has to come first, because both the output pointer and the frame are dereferenced
    // below.
    if (!query) {
        return -1;
    }
    if (query.CopyOut(CaptureTag(key), *bits) == 0) {
        return 0;
    }
    // Starts at 0 so that a frame that does not fill it in falls through to the default.
    uint32_t frameBits = 0;
    frame->GetBpp(&frameBits);
    // A frame width of 12 is taken as it is, while 8 is below the minimum, so the caller gets 10
    // together with the failure code.
    if (frameBits >= kDefaultBitWidth) {
        *bits = static_cast<int>(frameBits);
        return 0;
    }
    *bits = kDefaultBitWidth;
    return Fail(Says("%s() bppValue ptr is nullptr, use default rawWidth"), site);
}

// CopyLevels picks one of the two overloads by the element type of the caller's array, so that one
// copy loop serves both float and integer levels.
void StoreLevel(float level, float& out)
{
    out = level;
}

void StoreLevel(float level, int16_t& out)
{
    out = static_cast<int16_t>(Kiv::Truncate<int32_t>(level));
}

// Copies up to four levels, from element `first` of the value.
template <typename Level>
int CopyLevels(FrameQuery query, const Tag& tag, size_t first, Level* levels, int count, Complaint absent)
{
    // Asks for the whole set, even when the caller wants fewer levels: with first at 12 that is
    // (12 + 4) * 4 = 64 bytes. The loop below can therefore index up to first + 3.
    const Kiv::PackedArray<float> values(query.View(tag, (first + kBlackLevelCount) * sizeof(float), absent));
    if (!values) {
        return -1;
    }
    // A count of 10 copies four levels and leaves the other six elements alone. A count of zero or
    // less copies nothing and still ends in success.
    for (int i = 0; i < std::min(count, kBlackLevelCount); ++i) {
        StoreLevel(values[first + i], levels[i]);
    }
    return 0;
}

template <typename Level>
int CopyDynamicLevels(FrameQuery query, Level* levels, int count, int cameraIndex)
{
    return CopyLevels(query, Tag(Kiv::AndroidTag::kDynamicBlackLevel).OfCamera(cameraIndex), 0, levels, count,
                      Says("%s black_level is nullptr."));
}

// The value holds one set of levels for each exposure type, but type 2 is answered from the first.
size_t FirstAutoHdrLevel(uint32_t exposureType)
{
    // Type 1 starts at element 4 and type 3 at element 12. Every other type starts at 0, so an
    // unexpected number cannot push the offset further out.
    return exposureType == 1 || exposureType == 3 ? exposureType * kBlackLevelCount : 0;
}

bool IsListedForCorrection(std::string_view sensorName)
{
    // Walks a comma-separated list. With "ab,cd" the first pass tests "ab" and drops three
    // characters, the second tests "cd" and drops the last two, and the loop ends.
    for (std::string_view rest = KIV_GAIN_CORRECTION_MODULES; !rest.empty();) {
        const std::string_view code = rest.substr(0, rest.find(','));
        // An empty code, as between two commas, has to be skipped, because an empty string is
        // found in every name.
        if (!code.empty() && sensorName.find(code) != std::string_view::npos) {
            return true;
        }
        // The extra one is for the comma. The last code has none after it, and removing more than
        // is left would be undefined, hence the minimum.
        rest.remove_prefix(std::min(code.size() + 1, rest.size()));
    }
    return false;
}

}  // namespace

// Needs both the frame's tag and the camera's capability entry, whichever of them the filter array
// type then makes use of. If either is missing the result is -1 and the output is not written.
int DeviceBaseImpl::getBayerPattern(zq::ZqaIppFrame* frame, int* patter, int cameraIndex)
{
    const auto key = Query(frame, kCustomEntryGuards)
                         .Get<uint32_t>(CaptureTag("SensorColorFilterArr").OfCamera(cameraIndex),
                                        Says("%s(), ColorFilterArr is NULL!"));
    if (!key) {
        return -1;
    }
    const auto physicalId = static_cast<int32_t>(frame->GetPhysicalCameraID(cameraIndex));
    KIV_RETURN_IF(patter == nullptr, -1);

    const auto dtmgr = Kiv::ProxyAccess::CapabilityTable(physicalId);
    KIV_RETURN_IF(dtmgr == nullptr, -1);
    uint8_t arrangement = UINT8_MAX;
    const bool ret = dtmgr->GetData(Kiv::CapabilityId::kBayerArrangement, arrangement);
    KIV_RETURN_IF(ret == false, -1);
    // The default case below indexes kBayerCodes directly, without the check that CodeOf makes,
    // and relies on this one.
    if (arrangement >= Raw::kBayerCodes.size()) {
        KIV_LOGW("unknow bayer pattern");
        return -1;
    }

    switch (FilterArrayOf(*frame)) {
    case kFirstSpecialFilterArray: *patter = CodeOf(Raw::kFirstSpecialCodes, *key); break;
    case kSecondSpecialFilterArray: *patter = CodeOf(Raw::kSecondSpecialCodes, *key); break;
    default: *patter = Raw::kBayerCodes[arrangement]; break;
    }
    return 0;
}

int DeviceBaseImpl::GetColorFilterArrayType(zq::ZqaIppFrame* frame, int* cfaType)
{
    // Must come before FilterArrayOf, which takes the frame by reference.
    KIV_RETURN_IF(frame == nullptr, -1);
    KIV_RETURN_IF(cfaType == nullptr, -1);
    *cfaType = static_cast<int>(FilterArrayOf(*frame));
    return 0;
}

int DeviceBaseImpl::GetSensorModeIndex(zq::ZqaIppFrame* frame, int* smi)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    KIV_RETURN_IF(smi == nullptr, -1);
    // If the frame leaves this unwritten, the cast below turns it into -1, so the caller sees an
    // index of -1 along with a return of 0.
    uint32_t index = UINT32_MAX;
    frame->GetSensorModeIndex(&index);
    *smi = static_cast<int>(index);
    return 0;
}

int DeviceBaseImpl::getRawBitWidth(zq::ZqaIppFrame* frame, int* bits)
{
    return ReadBitWidth(Query(frame).Needs(bits, kBitsGuard).NeedsResolver(), frame, "unpackRaw16Bpp", bits);
}

int DeviceBaseImpl::GetSensorRawBitWidth(zq::ZqaIppFrame* frame, int* bits)
{
    return ReadBitWidth(Query(frame).Needs(bits, kBitsGuard).NeedsResolver(), frame, "RdiRawBpp", bits);
}

int DeviceBaseImpl::getBlackLevel(zq::ZqaIppFrame* frame, int16_t* levels, int count, int cameraIndex)
{
    return CopyDynamicLevels(Query(frame).Needs(levels, kLevelsGuard), levels, count, cameraIndex);
}

int DeviceBaseImpl::getBlackLevel(zq::ZqaIppFrame* frame, float* levels, int count, int cameraIndex)
{
    return CopyDynamicLevels(Query(frame).Needs(levels, kLevelsGuard), levels, count, cameraIndex);
}

int DeviceBaseImpl::GetAutoHdrBlackLevel(zq::ZqaIppFrame* frame, float* levels, int count, int cameraIndex,
                                         uint32_t type)
{
    return CopyLevels(Query(frame).Needs(levels, kLevelsGuard),
                      CaptureTag("autoHdrBlackLevel").OfCamera(cameraIndex), FirstAutoHdrLevel(type), levels,
                      count, Says("%s AutoHdrBlackLevel is nullptr."));
}

int DeviceBaseImpl::GetAutoHdrBlackLevel(zq::ZqaIppFrame* frame, int16_t* levels, int count, int cameraIndex,
                                         uint32_t type)
{
    // The float variant called below sees just the local array, so the caller's own pointer has to
    // be checked here.
    if (!Query(frame).Needs(levels, kLevelsGuard)) {
        return -1;
    }
    // Unlike the other variants, this one refuses to copy nothing.
    float exact[kBlackLevelCount] = {};
    // For a count of zero or less the null pointer trips the levels guard of the float variant,
    // which then fails. Both branches have the type float pointer, so this does not call itself
    // again.
    const int ret = GetAutoHdrBlackLevel(frame, count > 0 ? exact : nullptr, count, cameraIndex, type);
    KIV_RETURN_IF(ret != 0, -1);
    for (int i = 0; i < std::min(count, kBlackLevelCount); ++i) {
        StoreLevel(exact[i], levels[i]);
    }
    return 0;
}

// Writes a single level however large the count is, and leaves the other elements alone. With a
// count of zero it just reports whether the level exists. The camera index is ignored.
int DeviceBaseImpl::GetWhiteLevel(zq::ZqaIppFrame* frame, int* levels, int count, int)
{
    const auto level =
        Query(frame)
            .Needs(levels, "whiteLevel == nullptr")
            .Get<int32_t>(Kiv::AndroidTag::kDynamicWhiteLevel, Says("white_Level is nullptr."));
    if (level && count > 0) {
        *levels = *level;
    }
    return level ? 0 : -1;
}

int DeviceBaseImpl::GetDGain(zq::ZqaIppFrame* frame, float* dgain)
{
    return Query(frame, kNullResolverGuards)
        .Needs(dgain, "dgain == nullptr")
        .ConvertOut<float>({"com.qti.sensorbps", "gain"}, dgain, "ISPDigitalGain == nullptr");
}

bool DeviceBaseImpl::GainNeedCorrection(zq::ZqaIppFrame* frame)
{
    constexpr int32_t kDefaultLogicalId = 5;
    constexpr zqa_camera_index kNoCamera{33};
    constexpr int kSensorNameSize = 40;

    auto query = Query(frame, {kFrameGuardFalse, kResolverIsNullptr}).NeedsResolver();
    // The query is tested first because FilterArrayOf dereferences the frame. A missing
    // remosaicMode counts as 0 and so does not rule out the correction.
    if (!query || query.Get<int32_t>(CaptureTag("remosaicMode")).value_or(0) != 0 ||
        FilterArrayOf(*frame) == kFirstSpecialFilterArray) {
        return false;
    }
    const int32_t logicalId =
        query.Get<int32_t>(CaptureTag("captureCameraIndex")).value_or(kDefaultLogicalId);
    zqa_camera_index maskId = kNoCamera;
    TransformLogicalId2MaskId(static_cast<uint8_t>(logicalId), maskId);
    // The result of the name lookup is not checked. If it writes nothing, the zeros hold no listed
    // code and the answer is false.
    char name[kSensorNameSize] = {};
    getSensorName(nullptr, name, kSensorNameSize, maskId);
    return IsListedForCorrection(Kiv::ByteView::Of(name).Text());
}

}  // namespace ZqCamera
