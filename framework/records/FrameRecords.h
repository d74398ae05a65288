// What a frame stores for the algorithms without reading it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct ORBDataPack;

struct HMatrixBetweenFrames {
    uint8_t bytes[121];
};

struct capture_exif_info {
    uint8_t* data;
    uint32_t size;
};
static_assert(sizeof(HMatrixBetweenFrames) == 121 && sizeof(capture_exif_info) == 16);

namespace zq {

class BufferRefMonitorInterface;
class ZqaPpMemStatListenerInterface;

enum CameraBufDevType : int32_t {};
enum FRAME_BUFFER_STATE : int32_t {};

struct HardwareModulesWorkMode {
    uint32_t words[2];
};
static_assert(sizeof(HardwareModulesWorkMode) == 8);

}  // namespace zq

namespace ZqCamera {

// One OIS sample, of which a frame keeps the head and the body. It may lie at any address.
struct FrameOisRecord {
    std::array<uint8_t, 8> head;
    std::array<uint8_t, 8> droppedGap;
    std::array<uint8_t, 16> body;
    std::array<uint8_t, 64> droppedTail;
};
static_assert(sizeof(FrameOisRecord) == 96 && alignof(FrameOisRecord) == 1);
static_assert(offsetof(FrameOisRecord, body) == 16);

using FrameJitterData = std::array<uint8_t, 32>;

}  // namespace ZqCamera
