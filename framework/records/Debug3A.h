#pragma once

#include <cstdint>

struct debug_3A_info {
    uint8_t bytes[106441];
};
