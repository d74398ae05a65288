#pragma once

namespace Host::Trace {
bool IsEnabled();
}
