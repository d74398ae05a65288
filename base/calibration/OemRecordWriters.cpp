#include "base/calibration/OemRecords.h"
#include "framework/records/Calibration.h"

using namespace OemRecords;
using Kiv::LogSite;

namespace {

constexpr auto kLogTag = LogTag::kNone;

constexpr char kEntry[] = "rmt_oeminfo_write";
constexpr char kSubEntry[] = "rmt_oeminfo_write_for_reused";

int Refuse(const char* entryName, void* entry, uint32_t size, const char* bufferName, const void* buffer,
           LogSite site = LogSite::Caller())
{
    OEM_LOG_AT(site, ANDROID_LOG_ERROR, ", %s=%p, size=%d, %s=%p error", entryName, entry, size, bufferName,
               buffer);
    return -1;
}

bool Wrote(KeptRecord& record, const char* entryName, int result, LogSite site = LogSite::Caller())
{
    if (result != 0) {
        OEM_LOG_AT(site, ANDROID_LOG_ERROR, ", %s error return %d", entryName, result);
        return false;
    }
    record.SetKnownToBeStored(true);
    return true;
}

int CheckReload(KeptRecord& record, int result, uint32_t size, LogSite site = LogSite::Caller())
{
    if (result == 0 && record.size() == size) {
        return 0;
    }
    OEM_LOG_AT(site, ANDROID_LOG_ERROR,
               ", oeminfo load error, ret=%d, writeSize = %d, readSize=%d, pData4Write=%p", result, size,
               record.size(), record.data());
    // A retry that merged into a short copy would put zeros over the rest.
    if (record.size() < size) {
        record.Release();
    }
    return -1;
}

}  // namespace

int __oemInfoLib::writeHdcData(const void* image)
{
    constexpr uint32_t kSize = sizeof(HdcImage);
    if (mEntries.write == nullptr || image == nullptr) {
        return Refuse(kEntry, Address(mEntries.write), kSize, "pHDC", image);
    }
    const int result = mEntries.write(kHdc, kSize, image);
    return Wrote(mHdcData, kEntry, result) ? CheckReload(mHdcData, loadHdcData(), kSize) : result;
}

int __oemInfoLib::writeAFCData(uint32_t size, const void* buffer)
{
    if (mEntries.write == nullptr || buffer == nullptr || size == 0 || size > kSectionBytes) {
        return Refuse(kEntry, Address(mEntries.write), size, "pAFC", buffer);
    }
    const int result = mEntries.write(kAfc, size, buffer);
    return Wrote(mAfcData, kEntry, result) ? CheckReload(mAfcData, loadAFCData(), size) : result;
}

int __oemInfoLib::writeOisData(const void* buffer)
{
    constexpr uint32_t kSize = sizeof(OisOemRecord);
    if (mEntries.writeSub == nullptr || buffer == nullptr) {
        return Refuse(kSubEntry, Address(mEntries.writeSub), kSize, "pOIS", buffer);
    }
    const int result = mEntries.writeSub(kOis, kOisSubRecord, kSize, buffer);
    return Wrote(mOisData, kSubEntry, result) ? CheckReload(mOisData, loadOISData(), kSize) : result;
}
