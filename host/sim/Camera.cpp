/*
 * Plays the HAL's part towards the proxy, and the sensor's part towards the session's pipeline. A
 * request goes in through LoadRequest, and a picture's frame follows separately, made by NextFrame
 * and developed by the pipeline. Previews and frames draw on one counter, so their numbers never
 * repeat within a camera.
 */
#include "host/sim/Camera.h"

#include <CamHalCmdUtils.h>

#include "host/hal/CustomEntry.h"
#include "host/hal/FrameMaker.h"

namespace Host::Sim {

using namespace Kiv;

namespace {

constexpr uint8_t kOn = 1;
constexpr uint8_t kPreviewIntent = 1;
constexpr uint8_t kRedFirst = 0;
constexpr uint32_t kFramesPerStill = 3;
constexpr uint32_t kWidth = 640;
constexpr uint32_t kHeight = 480;

KIVProxy& Proxy()
{
    return KIVProxy::GetInstance();
}

}  // namespace

Camera::Camera(int32_t id, uint8_t lensFacing)
    : m_id(id), m_capability(TableBuilder()
                                 .Set(CapabilityId::kLensFacing, lensFacing)
                                 .Set(CapabilityId::kBayerArrangement, kRedFirst)
                                 .Set(CapabilityId::kPreCaptureSupported, kOn)
                                 .Set(CapabilityId::kExtremeCaptureSupported, kOn)
                                 .Build())
{
    Proxy().CustomEntry = Hal::CustomEntry;
    CamHalCmdUtils::getInstance().SetJpegSize(kWidth, kHeight);
    Proxy().QueryCapability(m_capability, m_id);
}

void Camera::Open()
{
    Proxy().OpenSession(m_id);
    Proxy().InitSession(m_id);
    Proxy().InitPostProc(m_id);
    // Start gets the size of a default Shot, 1 << 20 = 1048576 bytes. A shot with another
    // maxJpegSize changes its own request, not this.
    Proxy().GetPostProcMgr()->Start(m_id, static_cast<int32_t>(Shot().maxJpegSize));
}

void Camera::Close()
{
    Proxy().UninitSession(m_id);
    Proxy().CloseSession(m_id);
}

TableBuilder Camera::FullRequest()
{
    // Returned unbuilt, so that Shoot can add to it.
    return TableBuilder()
        .Set(RequestId::kFullRouting, kOn)
        .Set(RequestId::kPostProcMode, kOn)
        .Set(RequestId::kCaptureIntent, kPreviewIntent)
        .Set(RequestId::kAeState, AeState::kConverged)
        .Set(RequestId::kAfState, AfState::kFocusedLocked)
        .Set(RequestId::kNeedCreateBufferPool, uint32_t{kOn})
        .SetArray<uint32_t>(RequestId::kFrameCounts, {kFramesPerStill})
        .SetArray<uint32_t>(RequestId::kFrameSizes, {kWidth, kHeight});
}

void Camera::Preview()
{
    // Counts although no frame is made: after 30 calls on a new camera, the next sensor frame is
    // number 31.
    ++m_frameNumber;
    Proxy().LoadRequest(TableBuilder().Set(RequestId::kCaptureIntent, kPreviewIntent).Build(), m_id, m_id);
}

void Camera::SettledPreview()
{
    ++m_frameNumber;
    Proxy().LoadRequest(FullRequest().Build(), m_id, m_id);
}

void Camera::HalfPress()
{
    auto& app = CamHalCmdUtils::getInstance();
    // Set before the request is loaded, so that the request already meets the half press.
    app.SetPreCaptureState(CamHalCmdUtils::kRequested);
    SettledPreview();
    // Read after the request, so that a change which the request makes to the flag counts here.
    if (app.GetNeedPreviewCaptureState()) {
        Session().pipeline.DevelopThumbnail(NextFrame({.name = "thumbnail"}));
    }
}

void Camera::LetGo()
{
    auto& app = CamHalCmdUtils::getInstance();
    app.SetClickDownState(CamHalCmdUtils::kCancelled);
    app.SetNeedPreviewCaptureState(false);
    SettledPreview();
}

void Camera::Shoot(const Shot& shot)
{
    // The still's intent is set after the preview intent that FullRequest put in. The request
    // takes no frame number of its own, since NextFrame counts when Expose runs.
    const auto request = FullRequest()
                             .Set(RequestId::kCaptureIntent, CaptureIntent::kStillCapture)
                             .Set(RequestId::kSceneMode, shot.burst ? SceneMode::kBurst : 0)
                             .Set(RequestId::kMaxJpegSize, shot.maxJpegSize)
                             .Build();
    Proxy().LoadRequest(request, m_id, m_id);
    Expose(shot);
}

void Camera::Expose(const Shot& shot)
{
    Session().pipeline.DevelopCapture(NextFrame(shot), shot.develop);
}

ZqCamera::FramePtr Camera::NextFrame(const Shot& shot)
{
    // Shared, because the request's view keeps it alive through shared_from_this. The number is
    // raised here, and the frame below gets the same one.
    const auto metadata = std::make_shared<Hal::Request>(++m_frameNumber, m_id);
    auto frame = Hal::MakeFrame(metadata, {}, {static_cast<uint32_t>(m_id)});
    frame->SetFrameNumber(m_frameNumber);
    frame->SetJpegName(shot.name);
    // Runs last, on a frame that already has its number and name. The thumbnail of a half press
    // has no such function, and its frame goes on as it is.
    if (shot.expose) {
        shot.expose(*frame, *metadata);
    }
    return frame;
}

}  // namespace Host::Sim
