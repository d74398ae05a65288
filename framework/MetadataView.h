// A frame's way to the platform metadata of its request, and the records that the platform takes. Their gaps
// are named so that every byte is initialised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

enum class ChiMetadataType : int32_t {
    kNone = 0,     // in writes
    kStatic = 1,   // the camera's capabilities
    kDynamic = 2,  // the values of one request
};

struct ChiTagData {
    uint32_t size;  // 0 in reads
    uint32_t gap4;
    uint64_t requestId;
    void* data;         // a read leaves the value's address here
    uint64_t dataSize;  // the element count of a write
    uint64_t offset;
    uint32_t negate;
    uint32_t gap44;
};
static_assert(sizeof(ChiTagData) == 48 && offsetof(ChiTagData, data) == 16);

struct ChiMetadataInfo {
    uint32_t size;
    uint32_t gap4;
    void* session;
    uint32_t tagCount;
    uint32_t gap20;
    uint32_t* tagList;
    ChiTagData* tagData;
    ChiMetadataType type;
    uint32_t gap44;
    uint32_t* selector;  // which of the tag's values, such as one exposure of an HDR frame; null in writes
};
static_assert(sizeof(ChiMetadataInfo) == 56 && offsetof(ChiMetadataInfo, tagList) == 24);
static_assert(offsetof(ChiMetadataInfo, type) == 40 && offsetof(ChiMetadataInfo, selector) == 48);

struct ChiPSMetadataInfo {
    uint32_t size;
    uint32_t gap4;
    void* session;
    uint32_t streamId;
    uint32_t tagCount;
    uint32_t* tagList;
    ChiTagData* tagData;
};
static_assert(sizeof(ChiPSMetadataInfo) == 40 && offsetof(ChiPSMetadataInfo, tagCount) == 20);

struct ChiVendorTagBaseInfo {
    uint32_t size = sizeof(ChiVendorTagBaseInfo);
    uint32_t tagId = 0;  // the result
    const char* section = nullptr;
    const char* key = nullptr;
};
static_assert(sizeof(ChiVendorTagBaseInfo) == 24 && offsetof(ChiVendorTagBaseInfo, section) == 8);

// Any entry may be null.
struct ChiNodeInterface {
    using Unused = void (*)();

    Unused unused00[3];
    int (*GetMetadata)(ChiMetadataInfo* request);
    int (*SetMetadata)(ChiMetadataInfo* request);
    int (*GetVendorTagBase)(ChiVendorTagBaseInfo* info);
    Unused unused30[19];
    int (*GetMetadataOfCamera)(ChiMetadataInfo* request, uint32_t camera);
    Unused unusedD0[2];
    int (*GetPSMetadata)(ChiPSMetadataInfo* request);
    Unused unusedE8[3];
    int (*GetDataList)(ChiMetadataInfo* request);
    Unused unused108[7];
    int (*GetCameraId)(void* session, uint32_t* cameraId);
};
static_assert(offsetof(ChiNodeInterface, GetMetadata) == 0x18);
static_assert(offsetof(ChiNodeInterface, GetVendorTagBase) == 0x28);
static_assert(offsetof(ChiNodeInterface, GetMetadataOfCamera) == 0xC8);
static_assert(offsetof(ChiNodeInterface, GetPSMetadata) == 0xE0);
static_assert(offsetof(ChiNodeInterface, GetDataList) == 0x100);
static_assert(offsetof(ChiNodeInterface, GetCameraId) == 0x140);

// The platform's metadata object of one camera.
struct ChiMetadata;

namespace ZqCamera {

// Made by the host, shared by all frames of a request, and never changed through one. The order is binding.
struct MetadataView {
    struct Camera {
        std::shared_ptr<ChiMetadata> metadata;
        void* handle;
    };
    using FileFunction = void (*)(std::shared_ptr<ChiMetadata>& metadata, const char* fileName);

    uint64_t requestId;
    const ChiNodeInterface* pChiNodeInterface;
    void* session;
    uint32_t inputSectionFlag;  // while 0, an input read addresses the input section
    std::vector<std::shared_ptr<Camera>> cameras;
    int (*SetTag)(std::shared_ptr<ChiMetadata>& metadata, uint32_t tag, const void* data, uint32_t count,
                  uint32_t selector);
    FileFunction Dump;
    FileFunction Read;
};

}  // namespace ZqCamera
