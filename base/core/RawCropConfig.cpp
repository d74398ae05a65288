#include "base/core/RawCropConfig.h"

#include <cstdlib>

#include <tinyxml2.h>

#include "File.h"
#include "Log.h"

namespace ZqCamera {

namespace {

using tinyxml2::XMLElement;

constexpr auto kLogTag = LogTag::kDevice;
constexpr char kParser[] = "parser";

// What the messages print for something that the file lacks.
constexpr const void* kMissing = nullptr;

constexpr float kNoCrop = 1.0F;

}  // namespace

void RawCropConfig::Load(const char* path)
{
    if (!m_parsed) {
        m_parsed = Parse(path);
    }
}

float RawCropConfig::CropRatio(int32_t count, float zoom) const
{
    for (const auto& [name, ranges] : m_types) {
        const auto range = ranges.find(count);
        if (range != ranges.end() && range->second.min < zoom && zoom < range->second.max) {
            return range->second.cropRatio;
        }
    }
    return kNoCrop;
}

bool RawCropConfig::CropsSnapshot(int id) const
{
    return m_enabled && m_snapshotIds.contains(static_cast<uint8_t>(id));
}

bool RawCropConfig::Parse(const char* path)
{
    KIV_LOG_AS(kParser);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const Kiv::File file = Kiv::OpenFile(path, "rb");
    const auto error = file ? document.LoadFile(file.get()) : tinyxml2::XML_ERROR_FILE_NOT_FOUND;
    if (error != tinyxml2::XML_SUCCESS) {
        KIV_FILE_LOGE("xml %s LoadFile failed! Error code %d", path, static_cast<int>(error));
        return false;
    }

    const XMLElement* root = document.FirstChildElement();
    if (root == nullptr) {
        KIV_FILE_LOGE("xml find RootElement failed!");
        return false;
    }

    const XMLElement* enable = root->FirstChildElement("enable");
    if (enable == nullptr) {
        KIV_FILE_LOGE("param[%p]", kMissing);
        return false;
    }
    m_enabled = enable->IntText() == 1;
    KIV_FILE_LOGD("enable = %d", m_enabled);

    return ParseTypes(*root) && ParseSnapshotIds(*root);
}

bool RawCropConfig::ParseTypes(const XMLElement& root)
{
    KIV_LOG_AS(kParser);
    constexpr char kType[] = "type";
    const XMLElement* type = root.FirstChildElement(kType);
    if (type == nullptr) {
        KIV_FILE_LOGE("param[%p] tag[%s]", kMissing, kType);
        return false;
    }

    for (; type != nullptr; type = type->NextSiblingElement(kType)) {
        const char* name = type->Attribute("name");
        if (name == nullptr) {
            KIV_FILE_LOGE("Attribute type name = %p", kMissing);
            return false;
        }

        const XMLElement* count = type->FirstChildElement("count");
        const XMLElement* min = type->FirstChildElement("zoom_ratio_min");
        const XMLElement* max = type->FirstChildElement("zoom_ratio_max");
        const XMLElement* ratio = type->FirstChildElement("recommend_crop_ratio");
        if (count == nullptr || min == nullptr || max == nullptr || ratio == nullptr) {
            return false;
        }

        const ZoomRange range{min->FloatText(), max->FloatText(), ratio->FloatText()};
        m_types.insert({name, {{count->IntText(), range}}});
        KIV_FILE_LOGD("typeName = %s, count %d, min = %.1f, max = %.1f, recomment = %.1f", name,
                      count->IntText(), range.min, range.max, range.cropRatio);
    }
    return true;
}

bool RawCropConfig::ParseSnapshotIds(const XMLElement& root)
{
    KIV_LOG_AS(kParser);
    KIV_FILE_LOGD("parser snapshot");
    const XMLElement* snapshot = root.FirstChildElement("snapshot");
    const XMLElement* entry = snapshot != nullptr ? snapshot->FirstChildElement("enum") : nullptr;
    if (entry == nullptr) {
        KIV_FILE_LOGE("param[%p]", kMissing);
        return false;
    }

    for (; entry != nullptr; entry = entry->NextSiblingElement("enum")) {
        if (const char* id = entry->Attribute("id")) {
            m_snapshotIds.insert(static_cast<uint8_t>(std::strtol(id, nullptr, 10)));
        }
    }
    return true;
}

}  // namespace ZqCamera
