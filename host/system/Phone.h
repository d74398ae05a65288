// The phone's file system and kernel, as the adapter meets them through the system seam on Linux: a temporary
// folder that lasts as long as the process.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Host::Phone {

// Makes the root the working directory, as it is for the HAL, and installs the framework core, the sources of
// the memory figures and the PTE node in it.
void Boot();

// Where a path of the phone lies. A relative path starts at the root.
std::filesystem::path PathOf(std::string_view path);

// Makes the folders on the way.
void WriteFile(std::string_view path, std::string_view content);
std::optional<std::string> ReadFile(std::string_view path);

// Puts a library of this build at the core's path. An empty name leaves none there.
void InstallCore(std::string_view libraryName);

// Creates a device node whose ioctl calls go to the driver.
using Driver = std::function<int(unsigned long request, void* argument)>;
void AddDeviceNode(std::string_view path, Driver driver);

// Refuses nice values below this one, as the kernel does for a process without the right.
void LimitThreadPriority(int lowestNiceValue);

}  // namespace Host::Phone
