#pragma once

#include <cstdint>

// Passes from the algorithm that selects frames to the one that builds the JPEG, unread.
struct SELECTED_FRAMES_EXIF {
    uint32_t words[171];
};
static_assert(sizeof(SELECTED_FRAMES_EXIF) == 684);
