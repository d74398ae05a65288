// What the loaders and the writers of the OEM-information records share.
#pragma once

#include "oeminfoForDevicebase.h"

// This layer's lines name their function a second time, ahead of the text.
#define OEM_LOG_AT(site, priority, format, ...)                                                              \
    KIV_FILE_LOG_AT(site, priority, "%s" format, (site).function __VA_OPT__(, ) __VA_ARGS__)
#define OEM_LOGD(...) OEM_LOG_AT(KIV_HERE, ANDROID_LOG_DEBUG, __VA_ARGS__)
#define OEM_LOGE(...) OEM_LOG_AT(KIV_HERE, ANDROID_LOG_ERROR, __VA_ARGS__)

namespace OemRecords {

inline constexpr oeminfo_type kTofEyeSafe{69};
inline constexpr oeminfo_type kOldLaser{149};
inline constexpr oeminfo_type kManufactureMode{168};
inline constexpr oeminfo_type kAfc{203};
inline constexpr oeminfo_type kOis{204};
inline constexpr int kOisSubRecord = 51;
inline constexpr oeminfo_type kTof{301};
inline constexpr oeminfo_type kWiggling = kTof;
inline constexpr oeminfo_type kLaser{302};
inline constexpr oeminfo_type kFirstFrontTof{305};
inline constexpr oeminfo_type kBlc{310};
inline constexpr oeminfo_type kHdc{329};

constexpr oeminfo_type FrontTofSection(uint32_t index)
{
    return static_cast<oeminfo_type>(kFirstFrontTof + index);
}

// For logging an entry of the access library.
template <typename Function>
void* Address(Function* entry)
{
    return reinterpret_cast<void*>(entry);
}

}  // namespace OemRecords
