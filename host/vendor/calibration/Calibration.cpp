/*
 * Keeps calibration blobs by type in one map shared by the whole process and answers the vendor
 * library's read calls from it. Install fills the map, and both read functions look the type up
 * there without a lock, which is why installing has to come first.
 */
#include <algorithm>
#include <map>

#include "host/Immortal.h"
#include "host/system/Journal.h"
#include "host/vendor/calibration/CalibrationControl.h"

using Blobs = std::map<int32_t, Host::Calibration::Blob>;

void Host::Calibration::Install(int32_t type, Blob blob)
{
    Immortal<Blobs>()[type] = std::move(blob);
}

int LoadVeltoProductName(std::string& productName)
{
    Host::Journal::Note("Calibration.LoadVeltoProductName(%s)", productName.c_str());
    return 0;
}

int ReadVeltoCalidata(CAMERAPARAS_TYPE type, void* blob, int* length)
{
    Host::Journal::Note("Calibration.ReadVeltoCalidata(%d)", type);
    const auto& blobs = Host::Immortal<Blobs>();
    const auto found = blobs.find(type);
    // An unknown type returns before blob or length is written.
    if (found == blobs.end()) {
        return -1;
    }
    const auto& bytes = found->second.bytes;
    std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(blob));
    *length = static_cast<int>(bytes.size());
    return 0;
}

int ReadVeltoCaliSize(CaliSize& first, CaliSize& second, CAMERAPARAS_TYPE type)
{
    const auto& blobs = Host::Immortal<Blobs>();
    const auto found = blobs.find(type);
    if (found == blobs.end()) {
        return -1;
    }
    first = found->second.first;
    second = found->second.second;
    return 0;
}
