#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace ZqCamera {

// What the product's raw-crop file says. Entries are only ever added.
class RawCropConfig {
public:
    // Reads the file at a path of the phone, unless one has been read to its end before. A parse that fails
    // keeps what it has found.
    void Load(const char* path);

    // Of the first type, by name, that has this count and the zoom strictly inside its range. Otherwise 1.
    float CropRatio(int32_t count, float zoom) const;
    bool CropsSnapshot(int id) const;

private:
    struct ZoomRange {
        float min;
        float max;
        float cropRatio;
    };

    bool Parse(const char* path);
    bool ParseTypes(const tinyxml2::XMLElement& root);
    bool ParseSnapshotIds(const tinyxml2::XMLElement& root);

    bool m_parsed = false;
    bool m_enabled = false;
    std::map<std::string, std::map<int32_t, ZoomRange>> m_types;  // by name, then by count
    std::set<uint8_t> m_snapshotIds;
};

}  // namespace ZqCamera
