/*
 * Turns a section and a key into the id that VendorTag hashes from them, and tells how wide one
 * element of a tag is. HideTag puts the hash into a set, and GetTagEnum looks there before it
 * answers, both under one mutex. Nothing takes an id out of the set again, so a hidden key stays
 * hidden until the process ends.
 */
#include "host/hal/TagRegistry.h"

#include <mutex>
#include <unordered_set>

#include "host/Immortal.h"

namespace Host::Hal {

namespace {

struct HiddenTags {
    std::mutex mutex;
    std::unordered_set<uint32_t> ids;
};

}  // namespace

int GetTagEnum(const char* section, const char* key, uint32_t* tagId)
{
    if (section == nullptr || key == nullptr || tagId == nullptr) {
        return -1;
    }
    const uint32_t id = VendorTag(section, key);
    auto& hidden = Immortal<HiddenTags>();
    const std::lock_guard lock(hidden.mutex);
    if (hidden.ids.contains(id)) {
        return -1;
    }
    *tagId = id;
    return 0;
}

void HideTag(std::string_view section, std::string_view key)
{
    auto& hidden = Immortal<HiddenTags>();
    const std::lock_guard lock(hidden.mutex);
    hidden.ids.insert(VendorTag(section, key));
}

// Knows the tags that the adapter writes. Any other counts in bytes.
size_t ElementSize(uint32_t tag)
{
    using namespace Kiv;
    // The hashes are compile-time constants, so they can be case labels, and two listed names with
    // the same hash would stop the build. Two elements of kJpegThumbnailSize are 2 * 4 = 8 bytes,
    // and two of an unlisted tag are 2.
    switch (tag) {
    case AndroidTag::kSensorExposureTime:
    case CamXProperty::kPreviewEisOffset:
    case CaptureTag("capture_time_info"): return sizeof(int64_t);

    case AndroidTag::kJpegThumbnailSize:
    case AndroidTag::kPostRawSensitivityBoost:
    case AndroidTag::kScalerCropRegion:
    case AndroidTag::kSensorSensitivity:
    case CamXProperty::kMotionSpeed:
    case CamXProperty::kStageSceneResult:
    case CaptureTag("AICaptureBestMomentNumber"):
    case CaptureTag("AICaptureWonderfulType"):
    case CaptureTag("backControlAEMode"):
    case CaptureTag("exifAiSceneResultSize"):
    case CaptureTag("exifFocusLength"):
    case CaptureTag("frontFlashMode"):
    case CaptureTag("lightPaintingFlashState"):
    case CaptureTag("yuvhistgram"): return sizeof(int32_t);

    default: return 1;
    }
}

}  // namespace Host::Hal
