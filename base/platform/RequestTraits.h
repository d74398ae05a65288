// What both the proxy and post-processing read from a request. Each logs under its own tag.
#pragma once

#include <atomic>
#include <cstdint>

#include "Log.h"
#include "framework/base/data_table_mgr/data_table/DataTableManager.h"

namespace Kiv {

// An intent holds until a request names another, so the caller keeps it in `lastIntent`.
bool IsCaptureRequest(const DataTablePtr& request, std::atomic<uint8_t>& lastIntent, const char* logTag,
                      LogSite site = LogSite::Caller());

// 0 unless the request holds exactly one frame count.
uint32_t FrameCountOf(const Frameworks::DataTableManager& request, const char* logTag,
                      LogSite site = LogSite::Caller());

}  // namespace Kiv
