// When a frame was taken, and where it stands in its stream.
#include "base/core/DeviceBaseImpl.h"
#include "framework/records/Zoom.h"

namespace ZqCamera {

namespace {

// Reads timing values and stream markers from a frame's metadata, each method with one query and
// one tag. Most hand the value out through a parameter and return a status, whereas isVideoEnd and
// GetUrgentCapSkipLp answer through the return value itself. No state is kept between calls.
constexpr auto kLogTag = LogTag::kDevice;

}  // namespace

int DeviceBaseImpl::getQtimeSofTimeStamp(zq::ZqaIppFrame* frame, uint64_t* timestamp, int)
{
    auto query = Query(frame).Needs(timestamp, "softimestamp == nullptr");
    return query.ConvertOut<uint64_t>(kQtimerTag, timestamp, Says("%s() timestamp ptr is NULL!"));
}

// Reads the same tag as getQtimeSofTimeStamp, but into a reference. The null test comes ahead of
// the query so that this method's own message is logged.
int DeviceBaseImpl::GetFrameQtime(zq::ZqaIppFrame* frame, uint64_t& timestamp, int)
{
    if (frame == nullptr) {
        KIV_LOGW("%s(%d) null ptr!", KIV_FUNC, __LINE__);
        return -1;
    }
    if (Query(frame).CopyOut(kQtimerTag, timestamp, Says("%s() qtimer timestampInfo is nullptr!")) != 0) {
        return -1;
    }
    KIV_LOGD("Success get FrameQtime [%lu]", timestamp);
    return 0;
}

int DeviceBaseImpl::getTimeStampInfo(zq::ZqaIppFrame* frame, int64_t& interval)
{
    return Query(frame).CopyIfPresent(CaptureTag("timeInterval").Realtime(), interval,
                                      Says("%s() timestamp interval is null."));
}

int DeviceBaseImpl::getRollingShutter(zq::ZqaIppFrame* frame, int64_t* skewNs)
{
    return Query(frame, {.noFrame = Says("%s: frame is nullptr!")})
        .ConvertOut<int64_t>(Kiv::AndroidTag::kRollingShutterSkew, skewNs,
                             Says("%s: nullptr RollingShutterSkew get error!"));
}

int DeviceBaseImpl::getEisCostTime(zq::ZqaIppFrame* frame, uint64_t& cost)
{
    constexpr Tag kTag = Tag("com.qti.node.eisv3", "EISv3Sequence3TimeCost").Realtime();
    // The cost is the 8 bytes that start at byte 8 of the entry, not at its beginning.
    constexpr Kiv::Field<uint64_t> kCostTime{8};
    return Query(frame).CopyIfPresent(kTag, kCostTime, cost, Says("%s() eis cost time tag is null"));
}

bool DeviceBaseImpl::isVideoEnd(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame);
    // Callers rely on true for a null frame.
    return !query || query.IsSet({"org.quic.camera.recording", "endOfStream"});
}

// -1 tells the caller to skip the frame.
int DeviceBaseImpl::GetUrgentCapSkipLp(zq::ZqaIppFrame* frame)
{
    // A set tag gives -1 at once; otherwise the result of the guards is returned, so the caller
    // sees one int for both questions.
    auto query = Query(frame, {.noResolver = kResolverIsNull.AsError()});
    return query.IsSet(CaptureTag("urgentcap-skip")) ? -1 : query.GuardResult();
}

int DeviceBaseImpl::getLutInfo(zq::ZqaIppFrame* frame, ScaleLutInfo& info)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("scaleLutInfo").Realtime(), info, Says("%s() get scale lut tag fail"));
}

}  // namespace ZqCamera
