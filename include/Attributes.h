#pragma once

// Symbols are hidden unless the HAL or the framework links against them.
#define KIV_EXPORT __attribute__((visibility("default")))

#define KIV_PACKED __attribute__((packed))
