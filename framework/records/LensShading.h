// The gain mesh that the device prepares for the framework's raw algorithms.
#pragma once

#include <cstddef>
#include <cstdint>

// Point i of a direction stands at the start of cell i, and the last point at the end of the last cell. Only
// the declared points and cells mean anything.
struct lsc_md_param_t_normalize {
    static constexpr int kPlanes = 4;
    static constexpr int kMaxPoints = 64;
    static constexpr int kMaxCells = kMaxPoints - 1;

    uint8_t frameworkHead[16];
    uint16_t mesh_cols;
    uint16_t mesh_rows;
    int32_t inv_cell_w[kMaxCells];  // Q15
    int32_t inv_cell_h[kMaxCells];
    int32_t cell_w[kMaxCells];  // pixels
    int32_t cell_h[kMaxCells];
    uint16_t gain[kPlanes][kMaxPoints][kMaxPoints];  // Q10, by plane, row and column
    uint8_t frameworkTail[16492];
};
static_assert(sizeof(lsc_md_param_t_normalize) == 50288);
static_assert(offsetof(lsc_md_param_t_normalize, mesh_cols) == 16);
static_assert(offsetof(lsc_md_param_t_normalize, inv_cell_h) == 272);
static_assert(offsetof(lsc_md_param_t_normalize, cell_w) == 524);
static_assert(offsetof(lsc_md_param_t_normalize, cell_h) == 776);
static_assert(offsetof(lsc_md_param_t_normalize, gain) == 1028);

// In pixels of the full raw frame.
struct RawCropInfo {
    int32_t unread;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t fullWidth;
    int32_t fullHeight;
};
static_assert(sizeof(RawCropInfo) == 28 && offsetof(RawCropInfo, left) == 4);
