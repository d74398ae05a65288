/*
 * Defines status codes as zero for success and negated errno values.
 */
#pragma once

#include <cerrno>
#include <cstdint>

namespace android {

using status_t = int32_t;
enum : status_t { OK = 0, NO_MEMORY = -ENOMEM, INVALID_OPERATION = -ENOSYS };

}  // namespace android
