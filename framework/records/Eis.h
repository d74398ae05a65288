// The records of electronic image stabilisation and of the platform's image-correction (ICA) stage.
#pragma once

#include <cstddef>
#include <cstdint>

struct EISOffset {
    float x;
    float y;
};
static_assert(sizeof(EISOffset) == 8);

// The platform's record, which the framework uses unchanged.
struct PreviewPerspectiveTransform {
    static constexpr size_t kMatrixCount = 9;
    static constexpr size_t kMatrixSize = 9;

    int32_t enable;
    int32_t reuse;
    uint32_t columns;
    uint8_t rows;
    float matrices[kMatrixCount][kMatrixSize];  // each 3 x 3, row by row
    uint32_t confidence;
    uint8_t bypassAlignment;
    int32_t definedOnWidth;
    int32_t definedOnHeight;
    uint32_t lastWord;
};
static_assert(sizeof(PreviewPerspectiveTransform) == 360);
static_assert(offsetof(PreviewPerspectiveTransform, matrices) == 16);
static_assert(offsetof(PreviewPerspectiveTransform, confidence) == 340);
static_assert(offsetof(PreviewPerspectiveTransform, definedOnWidth) == 348);

// The start of the framework's warp record. Each part goes to the platform as it stands.
struct vdh_normal_warp_info {
    uint8_t perspective[360];
    uint8_t gridOutToIn[27392];
    uint8_t perspectiveMatrix[360];
    uint8_t gridInToOut[27392];
};
static_assert(sizeof(vdh_normal_warp_info) == 55504);
static_assert(offsetof(vdh_normal_warp_info, perspectiveMatrix) == 27752);
static_assert(offsetof(vdh_normal_warp_info, gridInToOut) == 28112);
