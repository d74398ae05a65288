// Who a camera is: how its ids map onto each other, which way it faces and what its sensor is called.
#include <optional>

#include <securec.h>

#include "File.h"
#include "base/core/DeviceBaseImpl.h"
#include "framework/TableIds.h"
#include "framework/records/Cameras.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr uint32_t kFirstNamedCamera = 2;
constexpr uint32_t kLastNamedCamera = 32;
constexpr uint8_t kNoCameraIndex = 255;

template <typename Record>
Kiv::PackedArray<Record> RecordsOf(const Kiv::DataTablePtr& table, uint32_t id)
{
    return Kiv::PackedArray<Record>(table->GetArray<int8_t>(id).Bytes());
}

// The first valid record whose field has the value.
template <typename Record, typename Key>
std::optional<Record> FindRecord(Kiv::PackedArray<Record> records, Key Record::*field, int32_t value)
{
    for (size_t i = 0; i < records.size(); ++i) {
        if (const Record record = records[i]; record.valid != 0 && record.*field == value) {
            return record;
        }
    }
    return std::nullopt;
}

// Finds a camera by one of its fields and answers another. No match leaves `out` alone, and is still a
// success.
template <typename Key, typename Value>
int LookUpCamera(const Kiv::DataTablePtr& table, Key CameraRecord::*key, int32_t value,
                 Value CameraRecord::*answer, Value& out, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    const auto cameras = table != nullptr ? RecordsOf<CameraRecord>(table, Kiv::CapabilityId::kCameraRecords)
                                          : Kiv::PackedArray<CameraRecord>();
    if (!cameras) {
        return Fail(table != nullptr ? "ptr == nullptr" : "dtmgr == nullptr", site);
    }
    if (const auto camera = FindRecord(cameras, key, value)) {
        out = (*camera).*answer;
    }
    return 0;
}

Kiv::File OpenSensorNameFile(const Kiv::DataTablePtr& table, int32_t cameraId)
{
    const auto record = FindRecord(RecordsOf<SensorNameRecord>(table, Kiv::CapabilityId::kSensorNameFiles),
                                   &SensorNameRecord::cameraId, cameraId);
    return record ? Kiv::OpenFile(std::string(Kiv::ByteView::Of(record->path).Text()).c_str(), "r") : nullptr;
}

}  // namespace

// Never adds a NUL of its own but in place of the file's line feed, so callers pass a zeroed buffer.
int DeviceBaseImpl::getSensorName(zq::ZqaIppFrame*, char* name, int length, uint32_t cameraId)
{
    if (cameraId < kFirstNamedCamera || cameraId > kLastNamedCamera) {
        return 0;
    }
    KIV_RETURN_IF(name == nullptr || length <= 0, -1);
    {
        const Kiv::MutexLock lock(m_sensorNameMutex);
        if (const auto cached = m_sensorNames.find(cameraId); cached != m_sensorNames.end()) {
            KIV_LOG_IF_FAILED(memcpy_s(name, length, cached->second.data(), cached->second.size()));
            return 0;
        }
    }

    const auto dtmgr = Capabilities();
    KIV_RETURN_IF(dtmgr == nullptr, -1);
    const Kiv::File file = OpenSensorNameFile(dtmgr, static_cast<int32_t>(cameraId));
    if (file == nullptr) {
        return 0;
    }
    // Only the bytes read count. Whatever follows them in the buffer is the caller's.
    std::string text(Kiv::ByteView(name, fread(name, 1, length, file.get())).Text());
    if (text.empty()) {
        KIV_LOG_GUARD("strlen(name) < 1", "-1");
        return -1;
    }
    if (text.back() == '\n') {
        text.pop_back();
        name[text.size()] = '\0';
    }

    const Kiv::MutexLock lock(m_sensorNameMutex);
    KIV_LOGI("add cameraID(%d), sensorName(%s)", static_cast<int>(cameraId), text.c_str());
    m_sensorNames.try_emplace(cameraId, std::move(text));
    return 0;
}

int DeviceBaseImpl::getSensorPosition(zq::ZqaIppFrame*, int* position)
{
    KIV_RETURN_IF(position == nullptr, -1);
    {
        KIV_LOG_AS("QueryFacing");
        const auto capDtMgr = Capabilities();
        KIV_RETURN_IF(capDtMgr == nullptr, -1);
        uint8_t facing = Kiv::LensFacing::kUnknown;
        const bool ret = capDtMgr->GetData(Kiv::CapabilityId::kLensFacing, facing);
        KIV_RETURN_IF(ret == false, -1);
        *position = Kiv::SensorPositionOf(facing);
    }
    return 0;
}

int DeviceBaseImpl::getPhysicalCameraId(zqa_camera_index index, zqa_physical_camera_id& id)
{
    return LookUpCamera(Capabilities(), &CameraRecord::index, index, &CameraRecord::physicalId, id);
}

int DeviceBaseImpl::TransformLogicalId2PhysicalId(uint8_t logicalId, zqa_physical_camera_id& id)
{
    return LookUpCamera(Capabilities(), &CameraRecord::logicalId, logicalId, &CameraRecord::physicalId, id);
}

int DeviceBaseImpl::TransformSensorId2PhysicalId(uint8_t sensorId, zqa_physical_camera_id& id)
{
    return LookUpCamera(Capabilities(), &CameraRecord::sensorId, sensorId, &CameraRecord::physicalId, id);
}

int DeviceBaseImpl::TransformLogicalId2MaskId(uint8_t logicalId, zqa_camera_index& index)
{
    return LookUpCamera(Capabilities(), &CameraRecord::logicalId, logicalId, &CameraRecord::index, index);
}

int DeviceBaseImpl::GetActiveArraySize(uint8_t logicalId, SizeItem& size)
{
    return LookUpCamera(Capabilities(), &CameraRecord::logicalId, logicalId, &CameraRecord::activeArray,
                        size);
}

uint8_t DeviceBaseImpl::mapMultiMask2Idx(uint8_t mask)
{
    const auto table = Capabilities();
    if (table == nullptr) {
        KIV_LOGW("capability dtMgr is nullptr.");
        return kNoCameraIndex;
    }
    const Kiv::PackedArray<CameraMaskPair> pairs(
        table->GetArray<uint8_t>(Kiv::CapabilityId::kMultiCameraMaskMap).Bytes());
    uint8_t index = kNoCameraIndex;
    // The last match wins.
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].mask == mask) {
            index = pairs[i].index;
        }
    }
    if (index == kNoCameraIndex) {
        KIV_LOGW("%s() not get cameraId", KIV_FUNC);
    }
    return index;
}

int DeviceBaseImpl::GetInstanceId(zq::ZqaIppFrame* frame)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    return static_cast<int>(frame->GetInstanceId());
}

}  // namespace ZqCamera
