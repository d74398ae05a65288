// Which pools a request gives a device, and of what buffers.
#include <map>
#include <optional>

#include <cutils/properties.h>

#include "Log.h"
#include "ProxyAccess.h"
#include "base/platform/postproc/PostProc.h"
#include "framework/Server.h"
#include "framework/TableIds.h"
#include "framework/records/CaptureRequest.h"

namespace VmKiv {

using namespace Kiv;
using Frameworks::DataTableManager;
using ZqCamera::CaptureFrameInfo;
using ZqCamera::CaptureRequestInfo;
using ZqCamera::SnapshotSizeRecord;
using Format = ZqCamera::CaptureFrameFormat;

namespace {

constexpr auto kLogTag = LogTag::kPostProc;

// Of the camera-buffer library.
constexpr uint32_t kYuvBufferFormat = 270;
constexpr uint32_t kRaw10BufferFormat = 274;
constexpr uint32_t kRaw12BufferFormat = 275;
constexpr uint32_t kStreamingBufferFormat = 277;
constexpr uint64_t kFrameUsage = 0x1000401001;
constexpr uint64_t kRawFrameUsage = 0x1000401801;

// In the host's list of stream formats.
constexpr int32_t kRaw10Stream = 37;
constexpr int32_t kRaw12Stream = 38;

// Where the algorithms of a request work.
enum AlgoDomain : uint8_t {
    kYuvDomain = 0,
    kRawDomain = 1,
    kUnsizedRawDomain = 3,  // takes no size from the size records
    kStreamingDomain = 4,
    kSecondRawDomain = 5,
};

// Values of RequestId::kNeedCreateBufferPool.
constexpr uint32_t kNoPools = 0;
constexpr uint32_t kPoolsDespiteTbmHolder = 2;

constexpr uint32_t kBurstFrameCount = 4;
constexpr uint32_t kStreamingBufferCount = 35;
constexpr size_t kStreamingConfigLength = 2;
constexpr SizeItem kEisDebugSize{2400, 1352};

// Empty when the request or the session does not provide for a streaming fore stage.
std::optional<SizeItem> StreamingSize(const DataTableManager& request)
{
    KIV_LOG_AS("LoadRequest");
    if (request.GetArray<int32_t>(RequestId::kStreamingForeConfig).size() != kStreamingConfigLength) {
        return std::nullopt;
    }
    const auto cameraId = request.GetOr<uint8_t>(RequestId::kStreamingCameraId, 0);
    const auto session = ProxyAccess::Session(cameraId);
    const auto database = session != nullptr ? session->GetDatabaseProxy() : nullptr;
    if (database == nullptr) {
        return std::nullopt;
    }
    std::map<uint32_t, SizeItem> sizes;
    database->GetSizeMap(DatabaseId::kStreamingSizes, sizes);
    SizeItem size = sizes[cameraId];

    if (property_get_int32("persist.vendor.camera.eisdebug.enable", 0) != 0) {
        size.width = property_get_int32("persist.vendor.camera.eisdebug.width", kEisDebugSize.width);
        size.height = property_get_int32("persist.vendor.camera.eisdebug.height", kEisDebugSize.height);
        KIV_LOGD("nEisPreviewWidth=%d nEisPreviewHeight=%d", size.width, size.height);
    }
    return size;
}

Format FormatOf(uint8_t domain, uint32_t index)
{
    KIV_LOG_AS("LoadRequest");
    const auto& streams = ProxyAccess::StreamFormatList();
    switch (domain) {
    case kYuvDomain: return Format::kYuv;
    case kStreamingDomain: return Format::kStreaming;
    case kSecondRawDomain:
        if (index >= streams.size() || streams[index] != kRaw10Stream) {
            return Format::kNone;
        }
        KIV_LOGD("frameFormat[%d] = %d", index, static_cast<int>(Format::kSecondRaw));
        return Format::kSecondRaw;
    case kRawDomain:
    case kUnsizedRawDomain:
        KIV_LOGD("streamFormatList's size = %d", static_cast<int>(streams.size()));
        if (index >= streams.size() || streams[index] == kRaw10Stream) {
            return Format::kRaw10;
        }
        return streams[index] == kRaw12Stream ? Format::kRaw12 : Format::kNone;
    default: return Format::kNone;
    }
}

// All frames of one request index are alike.
CaptureFrameInfo FrameOf(const DataTableManager& request, uint32_t index,
                         PackedArray<SnapshotSizeRecord> sizeRecords)
{
    KIV_LOG_AS("LoadRequest");
    uint8_t domain = kYuvDomain;
    const bool found = request.GetData(RequestId::kAlgoDomain, domain, index);
    KIV_LOGD("algoDomain = %d, GetData CAMERA_ZQ_SNAPSHOT_ALGO_SCENE isSuccess = %d", domain, found);

    CaptureFrameInfo frame{.format = FormatOf(domain, index)};
    if (domain == kRawDomain && index < sizeRecords.size()) {
        frame.width = sizeRecords[index].width;
        frame.height = sizeRecords[index].height;
    } else {
        request.GetData(RequestId::kFrameSizes, frame.width, 2 * index);
        request.GetData(RequestId::kFrameSizes, frame.height, 2 * index + 1);
    }
    return frame;
}

// One record for each frame count. Empty when a count is more than a record holds.
std::vector<CaptureRequestInfo> DescribeCapture(const DataTableManager& request, PackedArray<uint32_t> counts)
{
    KIV_LOG_AS("LoadRequest");
    const auto sizeRecords = request.GetArray<SnapshotSizeRecord>(RequestId::kSnapshotSizeRecords);
    const bool isBurst = request.GetOr<uint32_t>(RequestId::kSceneMode, 0) == SceneMode::kBurst;

    std::vector<CaptureRequestInfo> records(counts.size());
    for (uint32_t index = 0; index < records.size(); ++index) {
        CaptureRequestInfo& record = records[index];
        record.count = isBurst ? kBurstFrameCount : counts[index];
        if (record.count > CaptureRequestInfo::kMaxFrames) {
            KIV_LOGE("frame count %u is above %u", record.count, CaptureRequestInfo::kMaxFrames);
            return {};
        }
        const CaptureFrameInfo frame = FrameOf(request, index, sizeRecords);
        for (uint32_t i = 0; i < record.count; ++i) {
            record.frames[i] = frame;
            KIV_LOGD("%s, index = %d, width = %d, height = %d", KIV_FUNC, i, frame.width, frame.height);
        }
    }
    return records;
}

// Raw frames need no pool while the TBM holds their buffers.
bool TbmHoldsRawBuffers(int32_t deviceId, uint32_t needCreatePool)
{
    KIV_LOG_AS("LoadRequest");
    uint32_t holder = 0;
    if (const auto capability = ProxyAccess::CapabilityTable(deviceId)) {
        capability->GetData(CapabilityId::kTbmHolder, holder);
    } else {
        KIV_LOGE("capability dtMgr is nullptr.");
    }
    if (needCreatePool == kPoolsDespiteTbmHolder) {
        holder = 0;
        KIV_LOGD(
            "because needCreateBufferPool(CAMERA_ZQ_FORCENEED_CREATE_BUFFER_POOL) --> enableTBMHolder = %d",
            holder);
    }
    return holder != 0;
}

bool IsRaw(Format format)
{
    return format == Format::kRaw || format == Format::kRaw10 || format == Format::kRaw12;
}

}  // namespace

void PostProc::LoadRequest(DataTablePtr request, bool extraBuffer)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    const MutexLock lock(m_stateMutex);
    if (ProxyAccess::ForceLoadFlag() && !HasPool(kStreamingFore)) {
        LoadStreamingPool(*request);
    }

    if (request->GetOr<uint8_t>(RequestId::kPostProcMode, 1) == 0) {
        return;
    }
    const auto frameCounts = request->GetArray<uint32_t>(RequestId::kFrameCounts);
    if (frameCounts.empty()) {
        KIV_LOGE("%s, Get Frame Count failed.", KIV_FUNC);
        return;
    }
    const uint32_t needCreatePool = request->GetOr(RequestId::kNeedCreateBufferPool, kNoPools);
    if (needCreatePool == kNoPools) {
        m_postProcComplete = false;
        return;
    }

    auto records = DescribeCapture(*request, frameCounts);
    if (records.empty()) {
        return;
    }
    BufferProperty property;
    if (LoadBufferProperty(records.data(), property, static_cast<int>(records.size())) != 0) {
        KIV_LOGE("deviceId %d LoadBufferProperty fail", m_deviceId);
        return;
    }

    const bool needsRawPools = !TbmHoldsRawBuffers(m_deviceId, needCreatePool);
    LoadMainPool(records[0], property, needsRawPools, extraBuffer);
    if (property.subCount != 0) {
        LoadSubPool(records[1], property, needsRawPools);
    }
    m_postProcComplete = false;
}

int PostProc::LoadBufferProperty(CaptureRequestInfo* requests, BufferProperty& property, int count)
{
    KIV_RETURN_IF(requests == nullptr || count < 1, -1);

    const CaptureFrameInfo& frame = requests[0].frames[0];
    property.width = frame.width;
    property.height = frame.height;
    property.count = requests[0].count;
    property.usage = kFrameUsage;
    switch (frame.format) {
    case Format::kYuv: property.format = kYuvBufferFormat; break;
    case Format::kStreaming: property.format = kStreamingBufferFormat; break;
    case Format::kRaw12: property.format = kRaw12BufferFormat; break;
    case Format::kRaw:
    case Format::kRaw10:
    case Format::kSecondRaw:
        property.format = kRaw10BufferFormat;
        property.usage = kRawFrameUsage;
        break;
    default:
        KIV_LOGE("deviceId %d unsupport frameFormat %u", m_deviceId, static_cast<uint32_t>(frame.format));
        return -1;
    }
    if (count < 2) {
        return 0;
    }

    const CaptureFrameInfo& subFrame = requests[1].frames[0];
    property.subWidth = subFrame.width;
    property.subHeight = subFrame.height;
    property.subCount = requests[1].count;
    property.subUsage = IsRaw(subFrame.format) ? kRawFrameUsage : property.usage;
    switch (subFrame.format) {
    case Format::kYuv: property.subFormat = kYuvBufferFormat; break;
    case Format::kRaw12: property.subFormat = kRaw12BufferFormat; break;
    case Format::kRaw:
    case Format::kRaw10: property.subFormat = kRaw10BufferFormat; break;
    default:
        KIV_LOGE("deviceId %d unsupport subframeFormat %u", m_deviceId,
                 static_cast<uint32_t>(subFrame.format));
        return -1;
    }
    return 0;
}

void PostProc::LoadStreamingPool(const DataTableManager& request)
{
    KIV_LOG_AS("LoadRequest");
    if (const auto size = StreamingSize(request)) {
        CreateBufferPool(kStreamingFore, {.width = size->width,
                                          .height = size->height,
                                          .usage = kFrameUsage,
                                          .format = kStreamingBufferFormat,
                                          .count = kStreamingBufferCount});
        KIV_LOGD("CreateBufferPool for StreamingForeIpp property.width=%d property.height = %d", size->width,
                 size->height);
    }
}

void PostProc::LoadMainPool(const CaptureRequestInfo& record, BufferProperty property, bool needsRawPools,
                            bool extraBuffer)
{
    KIV_LOG_AS("LoadRequest");
    const Format format = record.frames[0].format;
    if (format == Format::kYuv) {
        property.count += extraBuffer ? 1 : 0;
        CreateBufferPool(kMainYuv, property);
    } else if (IsRaw(format) && needsRawPools) {
        CreateBufferPool(kMainRaw, property);
    } else if (format == Format::kSecondRaw && needsRawPools) {
        CreateBufferPool(kMainSecondRaw, property);
    }
    KIV_LOGD("deviceId %d width %d height %d count %d frameFormat %d usage %d", m_deviceId, property.width,
             property.height, property.count, static_cast<int>(format), static_cast<int>(property.usage));
}

void PostProc::LoadSubPool(const CaptureRequestInfo& record, const BufferProperty& both, bool needsRawPools)
{
    KIV_LOG_AS("LoadRequest");
    const BufferProperty property{both.subWidth, both.subHeight, both.subUsage, both.subFormat,
                                  both.subCount};
    const Format format = record.frames[0].format;
    if (format == Format::kYuv) {
        CreateBufferPool(kSubYuv, property);
    } else if (IsRaw(format) && needsRawPools) {
        CreateBufferPool(kSubRaw, property);
    }
    KIV_LOGD("deviceId %d sub width %d height %d count %d format %d usage %d", m_deviceId, property.width,
             property.height, property.count, property.format, static_cast<int>(property.usage));
}

}  // namespace VmKiv
