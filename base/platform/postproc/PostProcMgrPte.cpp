// PTE commands for the kernel: a stage is generated twice, stored with the second time, and then applied.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <cutils/properties.h>
#include <cutils/trace.h>
#include <securec.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include "File.h"
#include "base/platform/postproc/PostProcMgr.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

constexpr char kDisableProperty[] = "persist.vendor.camera.debug.pte.disable";
constexpr char kDeviceNode[] = "/dev/fmps";
constexpr char kStoreFolder[] = "/data/vendor/camera/cameraserver/";
constexpr char kProcessName[] = "camera-provider";
constexpr char kStorePath[] = "/data/vendor/camera/cameraserver/camera-provider";
constexpr PteStage kStageInUse = PteStage::kStage2;

constexpr int kFirstGenerateFlag = 256;
constexpr int kGeneratedFlag = 514;
constexpr size_t kCommandSize = 512;

enum FmpsCommand : unsigned { kFmpsGenerate = 1, kFmpsApply = 2, kFmpsStore = 3 };

class TraceSection {
public:
    TraceSection(PteMode mode, PteStage stage)
    {
        if (m_enabled) {
            const std::string name = "DoPteCmd_" + std::to_string(static_cast<int>(mode)) + "_" +
                                     std::to_string(static_cast<int>(stage));
            atrace_begin(ATRACE_TAG_CAMERA, name.c_str());
        }
    }
    ~TraceSection()
    {
        if (m_enabled) {
            atrace_end(ATRACE_TAG_CAMERA);
        }
    }

private:
    const bool m_enabled = (atrace_get_enabled_tags() & ATRACE_TAG_CAMERA) != 0;
};

// The thread may be the HAL's, so it gets back exactly the priority that it had, raised or not.
class RaisedPriority {
public:
    RaisedPriority() { Kiv::SystemAccess::SetThreadPriority(std::max(m_found - kRaise, kHighest)); }
    ~RaisedPriority() { Kiv::SystemAccess::SetThreadPriority(m_found); }

private:
    static constexpr int kRaise = 20;
    static constexpr int kHighest = -20;

    const int m_found = Kiv::SystemAccess::ThreadPriority();
};

bool MakeStoreFolder()
{
    KIV_LOG_AS("DoPteCmd");
    const std::string folder = Kiv::SystemAccess::DevicePath(kStoreFolder);
    struct stat status {};
    if (TEMP_FAILURE_RETRY(lstat(folder.c_str(), &status)) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        KIV_LOGE("lstat failed: %d", errno);
        return false;
    }
    if (TEMP_FAILURE_RETRY(mkdir(folder.c_str(), S_IRWXU)) != 0) {
        KIV_LOGE("mkdir failed: %d", errno);
        return false;
    }
    return true;
}

bool Send(int device, FmpsCommand command, char* text)
{
    return Kiv::SystemAccess::Ioctl(device, _IOC(_IOC_WRITE, 'x', command, strlen(text)), text) >= 0;
}

}  // namespace

void PostProcMgr::PteProcess(PteMode mode, PteStage stage)
{
    KIV_LOGI("Enter PteProcess PteMode:%d, PteStage:%d", static_cast<int>(mode), static_cast<int>(stage));
    if (property_get_bool(kDisableProperty, false) != 0) {
        KIV_LOGI("PteProcess: Pte is disabled");
        return;
    }

    const Kiv::MutexLock lock(m_pteMutex);
    if (mode == PteMode::kGenerate && stage == kStageInUse) {
        DoPteCmd(mode, stage);
    } else if (mode == PteMode::kApply) {
        // Giving up the last task waits for it.
        m_pteTask = std::async(std::launch::async, [this] { DoPteCmd(PteMode::kApply, kStageInUse); });
    } else {
        KIV_LOGE("Unknow Pte mode=%d", static_cast<int>(mode));
    }
}

void PostProcMgr::DoPteCmd(PteMode mode, PteStage stage)
{
    const TraceSection section(mode, stage);
    if (mode != PteMode::kGenerate && !m_pteStored) {
        KIV_LOGD("do pte ioctl not STORED yet. only support FMPS_IOC_GENERATE for this stage at present");
        return;
    }
    KIV_RETURN_VOID_IF(mode == PteMode::kGenerate && static_cast<size_t>(stage) >= kPteStages);
    if (!MakeStoreFolder()) {
        return;
    }
    const Kiv::Descriptor device(kDeviceNode, O_WRONLY);
    if (!device) {
        KIV_LOGE("open %s fail errno(%d)", kDeviceNode, errno);
        return;
    }
    SendPteCmd(device.get(), mode, stage);
}

void PostProcMgr::SendPteCmd(int device, PteMode mode, PteStage stage)
{
    KIV_LOG_AS("DoPteCmd");
    const int stageNumber = static_cast<int>(stage);
    const bool generates = mode == PteMode::kGenerate;
    const int flag = generates && !m_pteGenerated[stageNumber] ? kFirstGenerateFlag : kGeneratedFlag;
    char text[kCommandSize] = {};
    if (snprintf_s(text, sizeof(text), sizeof(text) - 1, "%d %d %d %s_%d %s_%d", flag,
                   static_cast<int>(getuid()), getpid(), kProcessName, stageNumber, kStorePath,
                   stageNumber) <= 0) {
        KIV_LOGE("snprintf failed");
        return;
    }
    KIV_LOGD("do pte ioctl content %s", text);

    const RaisedPriority priority;
    if (!Send(device, generates ? kFmpsGenerate : kFmpsApply, text)) {
        KIV_LOGE("write to %s failed: errno(%d)!", kDeviceNode, errno);
        return;
    }
    if (!generates) {
        return;
    }
    m_pteGenerated[stageNumber] = true;
    if (flag == kGeneratedFlag && !m_pteStored) {
        if (Send(device, kFmpsStore, text)) {
            m_pteStored = true;
        } else {
            KIV_LOGE("PTE store failed: errno(%d)!", errno);
        }
    }
}

}  // namespace VmKiv
