// Making and destroying a frame, and what one frame inherits from another.
#include "base/frame/FrameImpl.h"

#include "Log.h"
#include "ProxyAccess.h"

namespace ZqCamera {

namespace {
constexpr auto kLogTag = LogTag::kFrame;
}

FrameImpl::FrameImpl(const CameraBuffers& buffers) : FrameImpl(buffers, nullptr, {}) {}

FrameImpl::FrameImpl(const std::shared_ptr<VmKiv::KivInnerBuffer>& innerBuffer) : FrameImpl(CameraBuffers())
{
    m_innerBuffer = innerBuffer;
    if (m_innerBuffer != nullptr) {
        m_buffers.push_back(m_innerBuffer->GetCameraBuffer());
    }
}

FrameImpl::FrameImpl(const CameraBuffers& buffers, std::shared_ptr<MetadataView> metadata,
                     std::vector<uint32_t> physicalCameraIds)
    : m_buffers(buffers), m_halMeta(std::move(metadata)), m_physicalCameraIds(std::move(physicalCameraIds))
{
    Kiv::ProxyAccess::LoadCustomEntry(m_customEntry);
}

FrameImpl::~FrameImpl()
{
    // Nobody is left to release the frame, so the invalidation below must not wait.
    m_busy = false;
    FrameImpl::SetCaptureExifs({});
    ReturnBuffers();
    m_halMeta.reset();
    FrameImpl::InvalidateFrame();
}

FramePtr FrameImpl::KivCreateFrame(CameraBufferPtr buffer)
{
    return std::make_shared<FrameImpl>(CameraBuffers{std::move(buffer)});
}

void FrameImpl::attachBuffers(Frame* source, bool withOis)
{
    if (source == nullptr) {
        KIV_LOGE("%s() frameImpl is null!", KIV_FUNC);
        return;
    }
    auto& from = static_cast<FrameImpl&>(*source);
    InheritRequest(from);

    // Two frames may inherit from each other at once, so their mutexes are never held together.
    CustomBuffers customBuffers = from.GetCustomBuffer();
    const Kiv::MutexLock lock(m_customBufferMutex);
    if (&from != this) {
        m_customBuffers.swap(customBuffers);
    }
    InheritCaptureState(from, withOis);
}

void FrameImpl::InheritRequest(FrameImpl& source)
{
    m_frameNumber = source.m_frameNumber;
    m_chiFrameNumber = source.m_chiFrameNumber;
    m_jpegName = source.m_jpegName;
    m_streamId = source.m_streamId;
    source.GetWarpInfo(m_warpInfo, m_warpRegion, 0);
    m_instanceId = source.m_instanceId;
    m_halMeta = source.m_halMeta;
    m_physicalCameraIds = source.m_physicalCameraIds;
    m_physicalCameraMask = source.m_physicalCameraMask;
    m_snapshotType = source.m_snapshotType;
    m_zorlaMomentDeleteTime = source.m_zorlaMomentDeleteTime;
    m_zorlaCaptureTime = source.m_zorlaCaptureTime;
    m_zorlaMomentTime = source.m_zorlaMomentTime;
}

void FrameImpl::InheritCaptureState(FrameImpl& source, bool withOis)
{
    KIV_LOG_AS("attachBuffers");
    m_colorFilterArrayType = source.m_colorFilterArrayType;
    m_bitsPerPixel = source.m_bitsPerPixel;
    m_idcgDgainType = source.m_idcgDgainType;
    m_videoInSensorZoomType = source.m_videoInSensorZoomType;
    m_bShutterCaptureIntent = source.m_bShutterCaptureIntent;
    m_sensorModeIndex = source.m_sensorModeIndex;
    m_precaptureFlag = source.GetPrecaptureFlag();
    m_sensorSetModeId = source.m_sensorSetModeId;
    m_frameDimension = source.m_frameDimension;
    m_cropInfo = source.m_cropInfo;
    m_postInstanceIds = source.m_postInstanceIds;

    m_currentVideoState = source.m_currentVideoState;
    m_onOffStreamState = source.m_onOffStreamState;
    m_frameCaptureType = source.m_frameCaptureType;
    m_captureTimestamp = source.m_captureTimestamp;
    m_livePhotoTimestamp = source.m_livePhotoTimestamp;
    m_frameOffset = source.m_frameOffset;
    m_remosaicFlag = source.m_remosaicFlag;

    if (withOis) {
        m_oisRecords = source.m_oisRecords;
        m_oisRecordCount = source.m_oisRecordCount;
        KIV_LOGD("%s() OisData size = %d!", KIV_FUNC, m_oisRecordCount);
    }

    m_selectedThumbnailTime = source.m_selectedThumbnailTime;
    m_jitterData = source.m_jitterData;
    m_hasFacePortraitInfo = source.m_hasFacePortraitInfo;
    m_facePortraitInfo = source.m_facePortraitInfo;
    m_motionSpeed = source.m_motionSpeed;
    m_streamGetOisDataStatus = source.m_streamGetOisDataStatus;
    m_stabFlag = source.m_stabFlag;
}

}  // namespace ZqCamera
