// The legacy resource pool. Its calls appear in the journal as "ResourcePool.*" and "Zsl.*".
#pragma once

#include "framework/ResourcePoolLegacy.h"

extern "C" ResourcePoolLegacy* GetResourcePool();

namespace Host::ResourcePool {
// What the ZSL client says of the focus. True at first.
void SetFocused(bool focused);
}  // namespace Host::ResourcePool
