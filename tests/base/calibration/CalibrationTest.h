// A phone with a folder for dumps and an empty OEM-information partition. The records are loaded on first
// use, so fill the partition before that.
#pragma once

#include "host/system/Faults.h"
#include "host/system/Phone.h"
#include "host/vendor/oeminfo/OemInfoControl.h"
#include "oeminfoForDevicebase.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/Records.h"

namespace Testing {

using Host::OemInfo::Partition;

inline constexpr int kHdc = 329;
inline constexpr int kAfc = 203;
inline constexpr int kOis = Host::OemInfo::SubRecord(204, 51);
inline constexpr int kLaser = 302;

// What a call answers when it is made to fail.
inline constexpr int kFault = -77;

class CalibrationTest : public DeviceTest {
protected:
    CalibrationTest() { std::filesystem::create_directories(PathOf("")); }

    static __oemInfoLib& Loader() { return zq::Single<__oemInfoLib>::GetInstance(); }

    static std::filesystem::path PathOf(const std::string& dump)
    {
        return Host::Phone::PathOf(kFolder + dump);
    }
    static std::optional<std::string> Dumped(const std::string& dump)
    {
        return Host::Phone::ReadFile(kFolder + dump);
    }
    // Puts a folder in the way.
    static void MakeUnwritable(const std::string& dump)
    {
        std::filesystem::remove(PathOf(dump));
        std::filesystem::create_directory(PathOf(dump));
    }

    static void FailCalls(std::string prefix)
    {
        Host::Faults::SetJudge(
            [prefix](const std::string& call) { return call.starts_with(prefix) ? kFault : 0; });
    }
    static void FailNothing() { Host::Faults::SetJudge(nullptr); }

    // From now on the adapter gets the second library when it opens the first.
    static void ReplaceLibrary(const char* name, const char* replacement);

private:
    static constexpr char kFolder[] = "data/vendor/camera/";
};

}  // namespace Testing
