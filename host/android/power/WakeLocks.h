#pragma once

namespace Host::WakeLocks {
bool IsHeld(const char* name);
}
