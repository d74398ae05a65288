// Frame selection from the zero-shutter-lag queue, and the store that carries its outcome to the JPEG.
#include <string>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

// Reads selection results and per-frame values from metadata, and keeps selection records between
// two calls. DepositSelectZSLData files a record under the frame's JPEG name, and
// PickupSelectZSLData later takes it out by the same name. Both reach the shared map under
// m_zslMutex, so they may run on different threads.
constexpr auto kLogTag = LogTag::kDevice;

std::string JpegNameOf(const zq::ZqaIppFrame& frame)
{
    std::string name;
    frame.getJpegName(name);
    return name;
}

}  // namespace

int DeviceBaseImpl::GetZSLSelectedInfo(zq::ZqaIppFrame* frame, ZSLSelectedInfo& info)
{
    auto query = Query(frame, kCustomEntryGuards);
    const int copied = query.CopyOut(CaptureTag("ZSLSelectedInfo"), info);
    // A nonzero resolve result takes precedence; the copy's own result is returned only when the
    // resolve result is 0.
    return query.ResolveResult() != 0 ? query.ResolveResult() : copied;
}

int DeviceBaseImpl::GetZSLFrameMeta(zq::ZqaIppFrame* frame, ZSLFrameMeta& meta)
{
    auto query = Query(frame, kCustomEntryGuards).NeedsResolver();
    if (!query) {
        return -1;
    }

    if (query.CopyOut(kFocusValueTag, meta.mFocusValue) == 0) {
        KIV_FILE_LOGD("currCamera.mFocusValue: %f", meta.mFocusValue);
    }
    if (query.CopyOut(CaptureTag("smartAEEV"), meta.mEV) == 0) {
        KIV_FILE_LOGD("currCamera.mEV: %d", meta.mEV);
    }
    // Each value is read on its own: if this one is missing, its field stays as it was and the
    // reads below still run.
    if (const auto timestamp = query.Get<uint64_t>(kQtimerTag)) {
        // Whole microseconds: the division drops the rest, so 1234567 ns becomes 1234.
        meta.mFrameTimestamp = *timestamp / Kiv::kNsPerUs;
        KIV_FILE_LOGD("currCamera.mFrameTimestamp: %ld", meta.mFrameTimestamp);
    }
    // Saved before the Android tags are read, so those reads cannot change what is returned.
    const int result = query.ResolveResult();

    if (query.CopyOut(Kiv::AndroidTag::kSensorTimestamp, meta.mSensorTimestamp) == 0) {
        KIV_FILE_LOGD("currCamera.mSensorTimestamp: %ld", meta.mSensorTimestamp);
    }
    if (const auto skew = query.Get<int64_t>(Kiv::AndroidTag::kRollingShutterSkew)) {
        meta.mRollingShutter = *skew / Kiv::kNsPerUs;
        KIV_FILE_LOGD("currCamera.mRollingShutter: %ld", meta.mRollingShutter);
    }
    if (const auto exposure = query.Get<int64_t>(Kiv::AndroidTag::kSensorExposureTime)) {
        meta.mExposureTime = *exposure / Kiv::kNsPerUs;
        KIV_FILE_LOGD("currCamera.mExposureTime: %ld", meta.mExposureTime);
    }
    return result;
}

int DeviceBaseImpl::DepositSelectZSLData(zq::ZqaIppFrame* frame, const SELECTED_FRAMES_EXIF& record)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    const Kiv::MutexLock lock(m_zslMutex);
    // A second deposit under the same name replaces the first. Frames that share a name therefore
    // share one record.
    m_zslRecords.insert_or_assign(JpegNameOf(*frame), record);
    return 0;
}

int DeviceBaseImpl::PickupSelectZSLData(zq::ZqaIppFrame* frame, SELECTED_FRAMES_EXIF& record)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    const std::string name = JpegNameOf(*frame);
    {
        const Kiv::MutexLock lock(m_zslMutex);
        // Extracting removes the entry, so each deposit can be picked up once; a repeated call
        // fails and leaves the caller's record unchanged.
        if (const auto stored = m_zslRecords.extract(name)) {
            record = stored.mapped();
            return 0;
        }
    }
    // The inner block has ended, so the mutex is already released while the error is logged.
    KIV_FILE_LOGE("PickupSelectZSLData jpegName:%s", name.c_str());
    return -1;
}

}  // namespace ZqCamera
