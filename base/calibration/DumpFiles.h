// The files that calibration tools pick up.
#pragma once

#include <string>
#include <string_view>

#include "ByteView.h"
#include "Log.h"

namespace ZqCamera {

// Relative to the HAL's working directory, which is the root.
inline std::string DumpPath(std::string_view name)
{
    return std::string("data/vendor/camera/").append(name);
}

// As printf, however long the text becomes.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...);

// Both replace the file, and log why they could not: the first for the device, the second for a parser.
bool saveBuffToFile(const char* name, Kiv::ByteView bytes);
bool SaveDumpText(std::string_view name, const std::string& text, Kiv::LogSite site = Kiv::LogSite::Caller());

}  // namespace ZqCamera
