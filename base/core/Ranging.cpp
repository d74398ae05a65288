// The laser and the depth sensor.
#include <limits>
#include <optional>
#include <utility>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "framework/records/Laser.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr Tag kSinglePointTag = CaptureTag("singleLaserDistance");
constexpr Tag kMultiPointTag = CaptureTag("multiLaserDistance");

constexpr int32_t kFarthestDistance = 60000;
constexpr int32_t kDefaultMinNearPoints = 4;
constexpr int32_t kDefaultMinQuality = 80;
constexpr uint8_t kIgnoreNearPoints = 1U << 2;  // in "autoTrackSupported"

struct SinglePoint {
    static constexpr int32_t kReliable = 1;

    uint32_t present;
    int32_t distance;
    int32_t state;

    bool HasDistance() const { return present != 0 && distance >= 0; }
};

// The points of a multi-point reading, left in the platform's memory.
struct MultiPoint {
    struct Header {
        uint32_t present;
        int32_t counts[3];
    };
    static constexpr size_t kMaxPoints = 1200;
    static constexpr size_t kDistancesAt = sizeof(Header);
    static constexpr size_t kQualitiesAt = kDistancesAt + kMaxPoints * sizeof(int32_t);
    static constexpr size_t kBytes = kQualitiesAt + kMaxPoints * sizeof(int32_t);

    Kiv::PackedArray<int32_t> distances;
    Kiv::PackedArray<int32_t> qualities;
};
static_assert(MultiPoint::kQualitiesAt == 4816 && MultiPoint::kBytes == 9616);

std::optional<MultiPoint> ReadMultiPoint(FrameQuery& query, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    const Kiv::ByteView value = query.View(kMultiPointTag, MultiPoint::kBytes);
    const auto [present, counts] = value.Get<MultiPoint::Header>(0);
    if (present == 0) {
        return std::nullopt;
    }
    // A double cannot overflow here, and is exact over the range that passes.
    const double points = static_cast<double>(counts[0]) * counts[1] * counts[2];
    if (points > MultiPoint::kMaxPoints || points < std::numeric_limits<int32_t>::min()) {
        KIV_LOG_AT(site, ANDROID_LOG_WARN, "laser point count %d x %d x %d is out of range", counts[0],
                   counts[1], counts[2]);
        return std::nullopt;
    }
    // A negative count is no points.
    const size_t bytes = Kiv::Truncate<size_t>(points) * sizeof(int32_t);
    return MultiPoint{Kiv::PackedArray<int32_t>(value.Sub(MultiPoint::kDistancesAt, bytes)),
                      Kiv::PackedArray<int32_t>(value.Sub(MultiPoint::kQualitiesAt, bytes))};
}

int32_t MeanValidDistance(const MultiPoint& points)
{
    float sum = 0.0F;
    int32_t valid = 0;
    for (size_t i = 0; i < points.distances.size(); ++i) {
        const int32_t distance = points.distances[i];
        if (distance != 0 && distance <= kFarthestDistance && points.qualities[i] != 0) {
            sum += static_cast<float>(distance);
            ++valid;
        }
    }
    return valid > 0 ? Kiv::Truncate<int32_t>(sum / static_cast<float>(valid)) : 0;
}

// The mean of the near points when there are enough of them, otherwise of all good points. Nothing when their
// sum leaves 32 bits, which no real reading does.
std::optional<int32_t> MeanMacroDistance(const MultiPoint& points, const MacroMultiLaserCondition& condition,
                                         bool preferNear)
{
    struct Total {
        int64_t sum = 0;
        int32_t count = 0;
    };
    Total good;
    Total near;
    for (size_t i = 0; i < points.distances.size(); ++i) {
        const int32_t distance = points.distances[i];
        if (distance == 0 || points.qualities[i] < condition.minQuality) {
            continue;
        }
        good = {good.sum + distance, good.count + 1};
        if (preferNear && distance <= condition.nearDistance) {
            near = {near.sum + distance, near.count + 1};
        }
    }
    const Total& used = near.count > 0 && near.count >= condition.minNearPoints ? near : good;
    if (!std::in_range<int32_t>(used.sum)) {
        return std::nullopt;
    }
    return used.count > 0 ? static_cast<int32_t>(used.sum / used.count) : 0;
}

void Clear(ZqLaserInfo& info)
{
    info.distance = 0;
    info.flag = 0;
}

int Report(ZqLaserInfo& info, int32_t distance)
{
    info.distance = static_cast<uint16_t>(distance);
    return 0;
}

}  // namespace

// A frame that has a single-point value is judged by that alone.
int DeviceBaseImpl::getLaserInfo(zq::ZqaIppFrame* frame, ZqLaserInfo* info)
{
    KIV_RETURN_IF(info == nullptr, -1);
    Clear(*info);

    auto query = Query(frame, kNullResolverGuards);
    if (const auto single = query.Get<SinglePoint>(kSinglePointTag)) {
        return single->HasDistance() ? Report(*info, single->distance) : -1;
    }
    const auto points = ReadMultiPoint(query);
    return points ? Report(*info, MeanValidDistance(*points)) : -1;
}

int DeviceBaseImpl::getLaserSuperMacroInfo(zq::ZqaIppFrame* frame, ZqLaserInfo* info,
                                           MacroMultiLaserCondition* condition)
{
    KIV_RETURN_IF(info == nullptr, -1);
    Clear(*info);

    auto query = Query(frame, kNullResolverGuards);
    const uint8_t autoTrack = query.Get<uint8_t>(CapabilityTag("autoTrackSupported")).value_or(0);
    if (const auto single = query.Get<SinglePoint>(kSinglePointTag)) {
        const bool usable = single->HasDistance() && single->state == SinglePoint::kReliable;
        return usable ? Report(*info, single->distance) : -1;
    }
    const auto points = ReadMultiPoint(query);
    if (!points) {
        return -1;
    }

    KIV_RETURN_IF(condition == nullptr, -1);
    if (condition->minNearPoints == 0) {
        condition->minNearPoints = kDefaultMinNearPoints;
        condition->minQuality = kDefaultMinQuality;
    }
    const auto mean = MeanMacroDistance(*points, *condition, (autoTrack & kIgnoreNearPoints) == 0);
    if (!mean) {
        KIV_LOGW("laser distances are out of range");
        return -1;
    }
    return Report(*info, *mean);
}

int DeviceBaseImpl::OpenLaser()
{
    return KIV_CALL_ENTRY(OpenLaser, -1);
}

int DeviceBaseImpl::CloseLaser()
{
    return KIV_CALL_ENTRY(CloseLaser, -1);
}

int DeviceBaseImpl::GetLaserStatus()
{
    return KIV_CALL_ENTRY(GetLaserStatus, -1);
}

int DeviceBaseImpl::SetupTOFLink()
{
    return KIV_CALL_ENTRY(SetupTOFLink, -1);
}

int DeviceBaseImpl::TearDownTOFLink()
{
    return KIV_CALL_ENTRY(TearDownTOFLink, -1);
}

void DeviceBaseImpl::GetSingleRanging(SingleLaserRangingData& data)
{
    KIV_RETURN_VOID_IF(m_customEntry.GetSingleRanging == nullptr);
    data = m_customEntry.GetSingleRanging();
}

int DeviceBaseImpl::GetMultiRanging(MultiLaserRangingData& data)
{
    return KIV_CALL_ENTRY(GetMultiRanging, -1, data);
}

int DeviceBaseImpl::EnableNCSDepthLink(DepthSensorInfo sensor)
{
    return KIV_CALL_ENTRY(EnableNCSDepthLink, -1, sensor);
}

int DeviceBaseImpl::DisableNCSDepthLink()
{
    return KIV_CALL_ENTRY(DisableNCSDepthLink, -1);
}

int DeviceBaseImpl::GetLatestDepthSamples(DtofData* samples, uint32_t count)
{
    return KIV_CALL_ENTRY(GetLatestDepthSamples, -1, samples, count);
}

int DeviceBaseImpl::GetDepthSamplesByTimestamp(DtofData* samples, uint32_t count, uint64_t timestamp)
{
    return KIV_CALL_ENTRY(GetDepthSamplesByTimestamp, -1, samples, count, timestamp);
}

int DeviceBaseImpl::GetTarvikDtofStatus()
{
    return KIV_CALL_ENTRY(GetTarvikDtofStatus, -1);
}

// Answers 1 when the data was found.
int DeviceBaseImpl::GetDepthEEPROM(std::string name, DepthEEPROMInfo& info)
{
    KIV_LOGI("enter %s", KIV_FUNC);
    if (m_customEntry.GetEEPROMOTPData == nullptr) {
        KIV_LOGW("%s GetEEPROMOTPData is nullptr!", KIV_FUNC);
        return -1;
    }
    const int result = m_customEntry.GetEEPROMOTPData(std::move(name), info);
    if (result == 1) {
        KIV_LOGI("%s Find the Data, ret: %d", KIV_FUNC, result);
    } else {
        KIV_LOGW("%s Get EEPROM OTP Data Failed!", KIV_FUNC);
    }
    return result;
}

// Answers 0 when there is one.
int DeviceBaseImpl::IsDepthSensor(int facing, char* name, int* out)
{
    KIV_LOGI("enter %s", KIV_FUNC);
    if (m_customEntry.IsDepthSensorEnable == nullptr) {
        KIV_LOGW("%s IsDepthSensorEnable is nullptr!", KIV_FUNC);
        return -1;
    }
    const int result = m_customEntry.IsDepthSensorEnable(facing, name, out);
    if (result == 0) {
        KIV_LOGI("%s Find the depth sensor: %s, facing %d, ret: %d", KIV_FUNC, name != nullptr ? name : "",
                 facing, result);
    } else {
        KIV_LOGW("%s Don't have depth sensor", KIV_FUNC);
    }
    return result;
}

}  // namespace ZqCamera
