#include "oeminfoForDevicebase.h"

#include <algorithm>
#include <string>
#include <utility>

#include <dlfcn.h>

#include "base/calibration/OemRecords.h"

using namespace OemRecords;
using Kiv::LogSite;

namespace {

constexpr auto kLogTag = LogTag::kProxy;

constexpr char kLibrary[] = "liboeminfo.so";

template <typename Function>
bool Resolve(void* library, const char* name, Function*& entry)
{
    KIV_LOG_AS("loadLib");
    entry = reinterpret_cast<Function*>(dlsym(library, name));
    if (entry == nullptr) {
        OEM_LOGE(" failed to dlsym %s, dlerror=%s", name, dlerror());
    }
    return entry != nullptr;
}

bool Allocate(KeptRecord& record, uint32_t size, LogSite site = LogSite::Caller())
{
    const bool allocated = record.Resize(size);
    if (!allocated) {
        OEM_LOG_AT(site, ANDROID_LOG_ERROR, ", alloc omeinfo buffer error.");
    }
    return allocated;
}

// A record that was not read whole is absent.
int FinishRead(KeptRecord& record, int readResult, LogSite site = LogSite::Caller())
{
    if (readResult == 0) {
        return 0;
    }
    OEM_LOG_AT(site, ANDROID_LOG_ERROR, " oeminfo read error ret=%d", readResult);
    record.Release();
    return -1;
}

}  // namespace

bool KeptRecord::Resize(uint32_t size)
{
    if (size != m_size) {
        Release();
        m_data.reset(static_cast<uint8_t*>(malloc(size)));
        m_size = m_data != nullptr ? size : 0;
    }
    return m_data != nullptr;
}

void KeptRecord::Release()
{
    m_data.reset();
    m_size = 0;
}

oemInfoLib::oemInfoLib()
{
    zq::Single<__oemInfoLib>::GetInstance();
}

oemInfoLib::~oemInfoLib() = default;

struct __oemInfoLib::RecordInfo {
    int result = 0;
    uint32_t blocks = 0;
    uint32_t size = 0;

    bool IsPresent() const { return result == 0 && blocks != 0 && size != 0; }
};

// Start-up goes on whatever is missing. Whoever needs a record checks that it is held.
__oemInfoLib::__oemInfoLib()
{
    loadLib();
    loadHdcData();
    loadAFCData();
    loadOISData();
    LoadBLCCalibData();
    loadLaserData_L1();
    loadTofCalibData();
    loadFrontTofCalibData();
    loadTofEyeSafeData(kTofEyeSafe);
    loadManufactureMode();
    loadWigglingCalibData();
}

void __oemInfoLib::loadLib()
{
    mLibHandle = dlopen(kLibrary, RTLD_NOW);
    if (mLibHandle == nullptr) {
        OEM_LOGE(" failed to dlopen %s, dlerror=%s", kLibrary, dlerror());
        return;
    }
    const bool resolved = Resolve(mLibHandle, "rmt_oeminfo_write", mEntries.write) &&
                          Resolve(mLibHandle, "rmt_oeminfo_read", mEntries.read) &&
                          Resolve(mLibHandle, "rmt_oeminfo_get_info", mEntries.getInfo) &&
                          Resolve(mLibHandle, "rmt_oeminfo_write_for_reused", mEntries.writeSub) &&
                          Resolve(mLibHandle, "rmt_oeminfo_read_for_reused", mEntries.readSub) &&
                          Resolve(mLibHandle, "rmt_oeminfo_get_info_for_reused", mEntries.getSubInfo);
    if (!resolved) {
        unloadLib();
    }
}

void __oemInfoLib::unloadLib()
{
    if (dlclose(mLibHandle) != 0) {
        OEM_LOGE(" dlclose %s error", kLibrary);
        return;
    }
    mLibHandle = nullptr;
    mEntries = {};
}

bool __oemInfoLib::CanRead(LogSite site) const
{
    if (mEntries.getInfo == nullptr || mEntries.read == nullptr) {
        OEM_LOG_AT(site, ANDROID_LOG_ERROR, " rmt_oeminfo_get_info=%p, rmt_oeminfo_read=%p error.",
                   Address(mEntries.getInfo), Address(mEntries.read));
        return false;
    }
    return true;
}

__oemInfoLib::RecordInfo __oemInfoLib::InfoOf(oeminfo_type id) const
{
    RecordInfo info;
    info.result = mEntries.getInfo(id, &info.blocks, &info.size);
    return info;
}

int __oemInfoLib::Refresh(KeptRecord& record, oeminfo_type id, const RecordInfo& info, LogSite site) const
{
    record.SetInDoubt(info.result != 0);
    if (info.result == 0) {
        record.SetKnownToBeStored(info.IsPresent());
    }
    if (!info.IsPresent()) {
        record.Release();
        return 0;
    }
    if (!Allocate(record, info.size, site)) {
        return -1;
    }
    const int result = id == kOis ? mEntries.readSub(id, kOisSubRecord, info.size, record.data())
                                  : mEntries.read(id, info.size, record.data());
    return FinishRead(record, result, site);
}

int __oemInfoLib::Load(KeptRecord& record, oeminfo_type id, LogSite site) const
{
    if (!CanRead(site)) {
        return -1;
    }
    const RecordInfo info = InfoOf(id);
    OEM_LOG_AT(site, ANDROID_LOG_DEBUG, " get oeminfo info ret:%d, blknum:%d, datasize:%d", info.result,
               info.blocks, info.size);
    return Refresh(record, id, info, site);
}

int __oemInfoLib::LoadRequired(KeptRecord& record, oeminfo_type id, LogSite site) const
{
    if (!CanRead(site)) {
        return -1;
    }
    const RecordInfo info = InfoOf(id);
    OEM_LOG_AT(site, ANDROID_LOG_DEBUG, " get oeminfo info oemid:%d, ret:%d, blknum:%d, datasize:%d", id,
               info.result, info.blocks, info.size);
    Refresh(record, id, info, site);
    return record ? 0 : -1;
}

int __oemInfoLib::loadHdcData()
{
    return Load(mHdcData, kHdc);
}

int __oemInfoLib::loadAFCData()
{
    return Load(mAfcData, kAfc);
}

int __oemInfoLib::LoadBLCCalibData()
{
    return Load(mBlcData, kBlc);
}

int __oemInfoLib::loadTofEyeSafeData(oeminfo_type id)
{
    return LoadRequired(mTofEyeSafeData, id);
}

int __oemInfoLib::loadWigglingCalibData()
{
    return LoadRequired(mWigglingData, kWiggling);
}

int __oemInfoLib::loadOISData()
{
    if (mEntries.getSubInfo == nullptr || mEntries.readSub == nullptr) {
        OEM_LOGE(" rmt_oeminfo_get_info_for_reused=%p, rmt_oeminfo_read_for_reused=%p error.",
                 Address(mEntries.getSubInfo), Address(mEntries.readSub));
        return -1;
    }
    // A sub-record has no block count of its own.
    RecordInfo info{.blocks = 1};
    info.result = mEntries.getSubInfo(kOis, kOisSubRecord, &info.size);
    OEM_LOGD(" get oeminfo info ret:%d, datasize:%d", info.result, info.size);
    return Refresh(mOisData, kOis, info);
}

int __oemInfoLib::loadTofCalibData()
{
    if (!CanRead()) {
        return -1;
    }
    const RecordInfo info = InfoOf(kTof);
    OEM_LOGD(" get oeminfo info ret:%d, blk1num:%d, datasize1:%d", info.result, info.blocks, info.size);
    // Here the counts decide, whatever the call answered.
    return Refresh(mTofData, kTof, {.blocks = info.blocks, .size = info.size});
}

int __oemInfoLib::loadLaserData_L1()
{
    if (!CanRead()) {
        return -1;
    }
    RecordInfo info = InfoOf(kLaser);
    OEM_LOGD(" get new oeminfo info ret:%d, blocknum:%d, datasize:%d", info.result, info.blocks, info.size);
    if (!info.IsPresent()) {
        info = InfoOf(kOldLaser);
        OEM_LOGD(" get old oeminfo info ret:%d, blocknum:%d, datasize:%d", info.result, info.blocks,
                 info.size);
    }
    if (!info.IsPresent()) {
        mLaserData_L1.Release();
        return 0;
    }
    if (!mLaserData_L1.Resize(info.size)) {
        OEM_LOGE(", alloc omeinfo mpLaserData_L1 buffer error.");
        return -1;
    }

    // The newer record is tried first, whichever of the two gave the size.
    int result = mEntries.read(kLaser, info.size, mLaserData_L1.data());
    if (result != 0) {
        OEM_LOGE(" oeminfo read new mpLaserData_L1 error ret=%d", result);
        result = mEntries.read(kOldLaser, info.size, mLaserData_L1.data());
    }
    if (result != 0) {
        OEM_LOGE(" oeminfo read mpLaserData_L1 error ret=%d", result);
        mLaserData_L1.Release();
        return -1;
    }
    return 0;
}

int __oemInfoLib::loadFrontTofCalibData()
{
    if (!CanRead()) {
        return -1;
    }
    uint64_t blocks = 0;
    uint64_t total = 0;
    for (uint32_t i = 0; i < std::min(mFrontTofSectionCount, kFrontTofSections); ++i) {
        const RecordInfo info = InfoOf(FrontTofSection(i));
        blocks += info.blocks;
        total += info.size;
        OEM_LOGD(" get oeminfo info ret:%d, times:%d, blknum:%d, totalblknum%d, sectionsize:%d, datasize:%d",
                 info.result, i, info.blocks, static_cast<int>(blocks), info.size, static_cast<int>(total));
    }
    if (total == 0 || blocks == 0) {
        mFrontTofData.Release();
        mFrontTofSectionCount = 0;
        return 0;
    }
    // The section after the last full one is always read, so the last of all cannot be full.
    if (total >= kFrontTofSections * kSectionBytes) {
        OEM_LOGE(" front tof datasize:%llu is too large", static_cast<unsigned long long>(total));
        mFrontTofData.Release();
        return -1;
    }
    return LoadFrontTofCalibDataProcess(static_cast<uint32_t>(total));
}

int __oemInfoLib::LoadFrontTofCalibDataProcess(uint32_t total)
{
    if (!Allocate(mFrontTofData, total)) {
        return -1;
    }
    const uint32_t fullSections = total / kSectionBytes;
    uint8_t* next = mFrontTofData.data();
    for (uint32_t i = 0; i < fullSections; ++i, next += kSectionBytes) {
        if (const int result = mEntries.read(FrontTofSection(i), kSectionBytes, next); result != 0) {
            OEM_LOGE(" oeminfo read error, sizeNum = %d, ret=%d", fullSections, result);
            mFrontTofData.Release();
            return -1;
        }
    }
    const int result = mEntries.read(FrontTofSection(fullSections), total % kSectionBytes, next);
    if (fullSections > 0) {
        OEM_LOGD(" oeminfo read debug, oeminfoDataSize = %d, sizeNum = %d, ret=%d", total, fullSections,
                 result);
    }
    return FinishRead(mFrontTofData, result);
}

int __oemInfoLib::loadManufactureMode()
{
    static constexpr std::pair<const char*, manufacture_mode> kPatterns[] = {
        {"Node2", MANUFACTURE_NODE2}, {"Node1", MANUFACTURE_NODE1}, {"Node0", MANUFACTURE_NODE0}};

    if (!CanRead()) {
        return -1;
    }
    const RecordInfo info = InfoOf(kManufactureMode);
    OEM_LOGD(" get oeminfo info ret:%d, blknum:%d, datasize:%d", info.result, info.blocks, info.size);
    KeptRecord record;
    if (!info.IsPresent() || !Allocate(record, info.size)) {
        return -1;
    }
    if (const int result = mEntries.read(kManufactureMode, info.size, record.data());
        FinishRead(record, result) != 0) {
        return result;
    }

    const std::string text(record.Bytes().Text());
    OEM_LOGD(", manufacutre mode oeminfo: %s", text.c_str());
    for (const auto& [pattern, mode] : kPatterns) {
        if (text.find(pattern) != std::string::npos) {
            mManufactureMode = mode;
            OEM_LOGD(", get manufacture mode %s(include %s), %d", text.c_str(), pattern, mode);
            break;
        }
    }
    return 0;
}
