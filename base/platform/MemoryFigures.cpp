// Where the calculator's figures come from.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <CameraBufferInterface.h>
#include <TMORPlatformImpl.h>
#include <cutils/properties.h>
#include <dirent.h>

#include "File.h"
#include "base/platform/CaptureNumCalc.h"
#include "base/platform/MemoryFiles.h"

namespace VmKiv {

using namespace Kiv;
using MemoryFiles::ClampToInt;

namespace {

constexpr auto kLogTag = LogTag::kCaptureNumCalc;

constexpr char kMeminfoPath[] = "/proc/meminfo";
constexpr char kSmapsRollupPath[] = "/proc/self/smaps_rollup";
constexpr char kFdInfoPath[] = "/proc/self/fdinfo";
constexpr char kIonNodePath[] = "/dev/zqlog_exception";
constexpr char kGpuMemoryPath[] = "/sys/kernel/debug/mali0/gpu_memory";
constexpr char kIonHeapPath[] = "/d/ion/heaps/camera_hal_server_dbg";

// Both figures stand in the first lines of meminfo.
constexpr size_t kMemTotalReadSize = 256;
constexpr size_t kMemAvailableReadSize = 1023;

constexpr int kDefaultMaxUsableRam = 3250585;
constexpr int kDefaultGpuMemory = 39032;

struct RamClass {
    int size;
    int maxUsable;
};

constexpr int kGiB = 1024 * 1024;
constexpr RamClass kRamClasses[] = {{4 * kGiB, 2097152},  {6 * kGiB, 2202009},  {8 * kGiB, 2936012},
                                    {10 * kGiB, 3145728}, {12 * kGiB, 3670016}, {16 * kGiB, 4718592}};

constexpr unsigned long kIonQueryRequest = 0xAF0A;

struct IonQuery {
    uint32_t magic = 0x5377FEFA;
    uint32_t processId = 0;
    uint64_t bytes = 0;  // filled in by the driver
};
static_assert(sizeof(IonQuery) == 16 && offsetof(IonQuery, bytes) == 8);

// Empty for a null file.
std::string ReadText(FILE* file, size_t limit = SIZE_MAX)
{
    std::string text;
    char chunk[1024];
    while (file != nullptr && text.size() < limit) {
        const size_t count = fread(chunk, 1, std::min(sizeof(chunk), limit - text.size()), file);
        if (count == 0) {
            break;
        }
        text.append(chunk, count);
    }
    return text;
}

std::optional<int> ReadMemTotal(LogSite site = LogSite::Caller())
{
    char canonicalPath[PATH_MAX];
    if (realpath(SystemAccess::DevicePath(kMeminfoPath).c_str(), canonicalPath) == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "realpath fail");
        return std::nullopt;
    }
    const File file(fopen(canonicalPath, "re"));
    if (file == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "open /proc/meminfo fail");
        return std::nullopt;
    }
    return MemoryFiles::MemTotal(ReadText(file.get(), kMemTotalReadSize));
}

// The smallest class that holds this much, or else the largest.
RamClass ClassOf(int memTotal)
{
    return *std::find_if(std::begin(kRamClasses), std::end(kRamClasses) - 1,
                         [memTotal](RamClass ramClass) { return memTotal <= ramClass.size; });
}

bool IsOverseaUser()
{
    char value[PROPERTY_VALUE_MAX] = {};
    property_get("ro.logsystem.usertype", value, "0");
    const std::string_view userType = value;
    return userType == "5" || userType == "6";
}

}  // namespace

int CaptureNumCalc::CountUsedMem()
{
    const auto para = Para("Pss=0");
    if (para == nullptr) {
        return 0;
    }
    const int ion = CountUsedIonMem();
    m_ionMemory = ion;
    if (uint64_t pss = 0; GetPssFromFile(kSmapsRollupPath, &pss)) {
        para->SetNativeHeap(ClampToInt(pss));
    }
    const int heap = para->GetNativeHeap();
    const int total = ClampToInt(int64_t{ion} + heap);

    KIV_LOGD("hal(%d) + ionMemory(%d) + heap(%d) = total(%d)", 0, ion, heap, total);
    Adapter::TMOR::TMORPlatformImpl::GetInstance()->AddDataInfo(
        "MEMORY", "base/platform/CaptureNumCalc", KIV_FUNC, __LINE__,
        "hal(%d) + ionMemory(%d) + heap(%d) = total(%d)", 0, ion, heap, total);
    return total;
}

int CaptureNumCalc::GetCamTotalMemorySize()
{
    return m_cameraMemory = CountUsedMem();
}

void CaptureNumCalc::GetProcessStatsInfo(ZqCamera::CameraMemoryProcessInfo& info)
{
    info.maxRamSize = GetMaxUsableRAM();
    info.usedMemory = CountUsedMem();
    info.ionMemory = m_ionMemory;
}

int CaptureNumCalc::CountUsedIonMem()
{
    return IsOverseaUser() ? CountUsedIonMemOversea() : CountUsedIonMemDomestic();
}

int CaptureNumCalc::CountUsedIonMemOversea()
{
    const auto closeFolder = [](DIR* folder) { closedir(folder); };
    const std::unique_ptr<DIR, decltype(closeFolder)> folder(
        opendir(SystemAccess::DevicePath(kFdInfoPath).c_str()), closeFolder);
    if (folder == nullptr) {
        KIV_LOGE("%s/%d: cannot open DIR %s", KIV_FUNC, __LINE__, kFdInfoPath);
        return 0;
    }
    uint64_t total = 0;
    while (const dirent* entry = readdir(folder.get())) {
        const std::string path = std::string(kFdInfoPath) + "/" + entry->d_name;
        // The descriptor may have been closed since it was listed.
        total += MemoryFiles::DmaBufferSize(ReadText(OpenFile(path.c_str(), "re").get()));
    }
    return ClampToInt(total);
}

int CaptureNumCalc::CountUsedIonMemDomestic()
{
    const Descriptor node(kIonNodePath, O_RDONLY);
    if (!node) {
        KIV_LOGE("Can't open zqlog_exception, fd=%d, errno=%d", node.get(), errno);
        return 0;
    }
    IonQuery query{.processId = static_cast<uint32_t>(getpid())};
    if (const int result = SystemAccess::Ioctl(node.get(), kIonQueryRequest, &query); result < 0) {
        KIV_LOGE("Get ionMemory fail, ret=%d, errno=%d", result, errno);
        return 0;
    }
    return ClampToInt(query.bytes / 1024);
}

bool CaptureNumCalc::GetPssFromFile(const char* path, uint64_t* total)
{
    KIV_RETURN_IF(path == nullptr || total == nullptr, false);
    const File file = OpenFile(path, "re");
    if (file == nullptr) {
        KIV_LOGE("open %s fail", path);
        return false;
    }
    *total = MemoryFiles::PssWithSwap(ReadText(file.get()));
    return true;
}

int CaptureNumCalc::UpdateMemoryAvailableSize()
{
    const File file = OpenFile(kMeminfoPath, "re");
    if (file == nullptr) {
        KIV_LOGE("%s Unable to open /proc/meminfo: %s\n", KIV_FUNC, strerror(errno));
        return 0;
    }
    return MemoryFiles::MemAvailable(ReadText(file.get(), kMemAvailableReadSize));
}

int CaptureNumCalc::GetMemoryAvailableSize()
{
    return m_availableMemory = UpdateMemoryAvailableSize();
}

void CaptureNumCalc::UpdateMaxUsableRAM() const
{
    const auto para = Para("exit");
    if (para == nullptr) {
        return;
    }
    const auto memTotal = ReadMemTotal();
    if (!memTotal) {
        para->SetMaxUsableRAM(kDefaultMaxUsableRam);
        return;
    }
    const int maxUsable = ClassOf(*memTotal).maxUsable;
    para->SetMaxUsableRAM(maxUsable);
    KIV_LOGD("maxRamSize=%d, maxUsableRam=%d", *memTotal, maxUsable);
}

uint32_t CaptureNumCalc::GetMaxRAMSize()
{
    const auto memTotal = ReadMemTotal();
    return memTotal ? ClassOf(*memTotal).size : 0;
}

int CaptureNumCalc::ParseLinePss(const char* line)
{
    KIV_RETURN_IF(line == nullptr, 0);
    return MemoryFiles::PssOfLine(line);
}

int CaptureNumCalc::ParseFilePss(FILE* file)
{
    return MemoryFiles::Pss(ReadText(file));
}

int CaptureNumCalc::ParseLineGpuMem(FILE* file)
{
    return MemoryFiles::GpuMemory(ReadText(file), getpid()).value_or(kDefaultGpuMemory);
}

int CaptureNumCalc::CountGpu()
{
    const File file = OpenFile(kGpuMemoryPath, "re");
    if (file == nullptr) {
        KIV_LOGE("failed to get gpu_memory, pathRb=%s", kGpuMemoryPath);
        return kDefaultGpuMemory;
    }
    return ParseLineGpuMem(file.get());
}

int CaptureNumCalc::CountIonMem()
{
    const File file = OpenFile(kIonHeapPath, "re");
    if (file == nullptr) {
        KIV_LOGE("open %s fail", kIonHeapPath);
        return 0;
    }
    return MemoryFiles::IonHeapTotal(ReadText(file.get()));
}

}  // namespace VmKiv
