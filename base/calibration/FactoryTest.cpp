// Reports one item of a factory test: to the factory-test library, and as a line of the collection log.
#include "framework/records/FactoryTest.h"

#include <ctime>

#include <FactoryInterface.h>
#include <dlfcn.h>

#include "File.h"
#include "base/calibration/DumpFiles.h"
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr char kLibrary[] = "lib_factory_interface.so";
constexpr char kCollectionLog[] = "/data/vendor/camera/dataCollection.log";
constexpr int32_t kDefaultItemId = 703005001;

struct LibraryCloser {
    void operator()(void* library) const { dlclose(library); }
};

mmi_camera_info_t WithDefaults(mmi_camera_info_t info)
{
    for (const char** text : {&info.testName, &info.value, &info.minThreshold, &info.maxThreshold,
                              &info.result, &info.cycle, &info.errorCode}) {
        if (*text == nullptr) {
            *text = "";
        }
    }
    if (info.itemId == 0) {
        info.itemId = kDefaultItemId;
    }
    return info;
}

std::string LocalTime()
{
    constexpr int kFirstYear = 1900;
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return Format("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + kFirstYear, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

template <size_t kWidth>
void PutText(char (&field)[kWidth], std::string_view text)
{
    text.copy(field, kWidth);
}

FactoryTestRecord RecordOf(const mmi_camera_info_t& info)
{
    FactoryTestRecord record{.counters = {2, 2, 1, 0}, .itemId = info.itemId};
    PutText(record.result, info.result);
    PutText(record.station, "MMI");
    PutText(record.time, LocalTime());
    PutText(record.deviceName, "MMI_CAMERA");
    PutText(record.testName, info.testName);
    PutText(record.value, info.value);
    PutText(record.minThreshold, info.minThreshold);
    PutText(record.maxThreshold, info.maxThreshold);
    PutText(record.shortNote, "NA");
    PutText(record.longNote, "NA");
    return record;
}

void saveMMIInfoFactoryInterface(const mmi_camera_info_t& info)
{
    const std::unique_ptr<void, LibraryCloser> library(dlopen(kLibrary, RTLD_NOW));
    if (library == nullptr) {
        KIV_LOGW("%s: failed to dlopen(%s)! \n", KIV_FUNC, kLibrary);
        return;
    }
    const auto send = reinterpret_cast<decltype(&send_fmd_data)>(dlsym(library.get(), "send_fmd_data"));
    const auto getDeviceInfo =
        reinterpret_cast<decltype(&HalGetDeviceInfo)>(dlsym(library.get(), "HalGetDeviceInfo"));
    if (send == nullptr || getDeviceInfo == nullptr) {
        KIV_LOGW("%s: failed to dlsym! \n", KIV_FUNC);
        return;
    }
    FactoryTestRecord record = RecordOf(info);
    getDeviceInfo(0, record.deviceInfo, sizeof(record.deviceInfo));
    if (send(&record) != 0) {
        KIV_LOGW("%s: failed to send_fmd_data()! \n", KIV_FUNC);
    }
}

void AppendToCollectionLog(const mmi_camera_info_t& info)
{
    KIV_LOG_AS("saveCameraMMIInfo");
    const Kiv::File file = Kiv::OpenFile(kCollectionLog, "a");
    if (file == nullptr) {
        KIV_LOGW("%s: can't open file (%s)", KIV_FUNC, kCollectionLog);
        return;
    }
    const std::string line =
        Format("testName:%s*#value:%s*#minThreshold:%s*#maxThreshold:%s*#result:%s"
               "*#cycle:%s*#errorCode:%s*#itemId:%d*#time:%s*#\n",
               info.testName, info.value, info.minThreshold, info.maxThreshold, info.result, info.cycle,
               info.errorCode, info.itemId, LocalTime().c_str());
    // In one call, so that the lines of two threads cannot mix.
    if (write(fileno(file.get()), line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        KIV_LOGW("%s: can't write file (%s)", KIV_FUNC, kCollectionLog);
    }
}

}  // namespace

void DeviceBaseImpl::saveCameraMMIInfo(mmi_camera_info_t info)
{
    const mmi_camera_info_t item = WithDefaults(info);
    saveMMIInfoFactoryInterface(item);
    AppendToCollectionLog(item);
}

}  // namespace ZqCamera
