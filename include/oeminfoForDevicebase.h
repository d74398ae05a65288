// The calibration records of the OEM-information partition. base/calibration/ defines these.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <OemInfoInterface.h>

#include "ByteView.h"
#include "Log.h"
#include "Mutex.h"
#include "Single.h"

// A record's bytes as last read, or nothing.
class KeptRecord {
public:
    explicit operator bool() const { return m_data != nullptr; }
    uint8_t* data() const { return m_data.get(); }
    uint32_t size() const { return m_size; }
    Kiv::ByteView Bytes() const { return {data(), size()}; }

    // Keeps a buffer that already has this size. Holds nothing when it answers false.
    bool Resize(uint32_t size);
    void Release();

    // What the partition last said for certain. A failed call drops the bytes, but does not change this.
    bool IsKnownToBeStored() const { return m_knownToBeStored; }
    void SetKnownToBeStored(bool stored) { m_knownToBeStored = stored; }
    // Whether the last info call for it failed, so that it is absent without anyone knowing what is stored.
    bool IsInDoubt() const { return m_inDoubt; }
    void SetInDoubt(bool inDoubt) { m_inDoubt = inDoubt; }

private:
    struct Free {
        void operator()(uint8_t* data) const { free(data); }
    };
    std::unique_ptr<uint8_t, Free> m_data;
    uint32_t m_size = 0;
    bool m_knownToBeStored = false;
    bool m_inDoubt = false;
};

enum manufacture_mode : int32_t { MANUFACTURE_NODE0, MANUFACTURE_NODE1, MANUFACTURE_NODE2 };

// Opens the access library and reads every record, once for the process: zq::Single<__oemInfoLib>.
class __oemInfoLib {
public:
    static constexpr uint32_t kSectionBytes = 65024;
    static constexpr uint32_t kFrontTofSections = 5;

    // These answer 0, also for an absent record, or -1. A failed info call counts as an absent record, but
    // leaves it in doubt.
    int loadHdcData() KIV_REQUIRES(mMutex);
    int loadAFCData() KIV_REQUIRES(mMutex);
    int loadOISData() KIV_REQUIRES(mMutex);
    int LoadBLCCalibData() KIV_REQUIRES(mMutex);
    int loadLaserData_L1() KIV_REQUIRES(mMutex);
    int loadTofCalibData() KIV_REQUIRES(mMutex);
    int loadFrontTofCalibData() KIV_REQUIRES(mMutex);
    // To these an absent record is a failure.
    int loadTofEyeSafeData(oeminfo_type id) KIV_REQUIRES(mMutex);
    int loadManufactureMode() KIV_REQUIRES(mMutex);
    int loadWigglingCalibData() KIV_REQUIRES(mMutex);

    // Each replaces a whole record and reloads it. They answer the library's result when the write fails, and
    // -1 when no record of that size comes back.
    int writeHdcData(const void* image) KIV_REQUIRES(mMutex);
    int writeAFCData(uint32_t size, const void* buffer) KIV_REQUIRES(mMutex);
    int writeOisData(const void* buffer) KIV_REQUIRES(mMutex);

private:
    friend class zq::Single<__oemInfoLib>;
    struct RecordInfo;

    __oemInfoLib();
    void loadLib();
    void unloadLib();

    bool CanRead(Kiv::LogSite site = Kiv::LogSite::Caller()) const;
    RecordInfo InfoOf(oeminfo_type id) const;
    int Refresh(KeptRecord& record, oeminfo_type id, const RecordInfo& info,
                Kiv::LogSite site = Kiv::LogSite::Caller()) const;
    int Load(KeptRecord& record, oeminfo_type id, Kiv::LogSite site = Kiv::LogSite::Caller()) const;
    int LoadRequired(KeptRecord& record, oeminfo_type id, Kiv::LogSite site = Kiv::LogSite::Caller()) const;
    int LoadFrontTofCalibDataProcess(uint32_t total) KIV_REQUIRES(mMutex);

    struct Entries {
        decltype(&rmt_oeminfo_write) write;
        decltype(&rmt_oeminfo_read) read;
        decltype(&rmt_oeminfo_get_info) getInfo;
        decltype(&rmt_oeminfo_read_for_reused) readSub;
        decltype(&rmt_oeminfo_write_for_reused) writeSub;
        decltype(&rmt_oeminfo_get_info_for_reused) getSubInfo;
    };
    void* mLibHandle = nullptr;
    Entries mEntries{};

public:
    KeptRecord mHdcData KIV_GUARDED_BY(mMutex);
    KeptRecord mAfcData KIV_GUARDED_BY(mMutex);
    KeptRecord mOisData KIV_GUARDED_BY(mMutex);
    KeptRecord mLaserData_L1 KIV_GUARDED_BY(mMutex);
    KeptRecord mTofData KIV_GUARDED_BY(mMutex);
    KeptRecord mFrontTofData KIV_GUARDED_BY(mMutex);
    KeptRecord mTofEyeSafeData KIV_GUARDED_BY(mMutex);
    KeptRecord mBlcData KIV_GUARDED_BY(mMutex);
    manufacture_mode mManufactureMode KIV_GUARDED_BY(mMutex) = MANUFACTURE_NODE0;
    KeptRecord mWigglingData KIV_GUARDED_BY(mMutex);
    uint32_t mFrontTofSectionCount KIV_GUARDED_BY(mMutex) = kFrontTofSections;

    // Held for the whole of a dump or a write. The cameras share each record, so a write that merged into a
    // copy which another has replaced meanwhile would undo that other write.
    Kiv::Mutex mMutex;
};

// The proxy's hold on the records. Building one loads them, and they outlive it.
class oemInfoLib {
public:
    oemInfoLib();
    virtual ~oemInfoLib();
};
