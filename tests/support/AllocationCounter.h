#pragma once

#include <cstddef>

namespace Testing {
size_t AllocationsOfThisThread();
}
