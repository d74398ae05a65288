// Which requests are captures, and which are loaded into their device.
#include <CamHalCmdUtils.h>
#include <cutils/properties.h>

#include "ProxyAccess.h"
#include "base/platform/CaptureNumCalc.h"
#include "base/platform/RequestTraits.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "framework/TableIds.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;
constexpr char kCalculateEveryRequestProperty[] = "vendor.camera.open.mapGrallocLog";

}  // namespace

bool PostProcMgr::IsCapture(Kiv::DataTablePtr request)
{
    return Kiv::IsCaptureRequest(request, m_captureIntent, kLogTag);
}

bool PostProcMgr::IsPostProcessMode(Kiv::DataTablePtr request)
{
    KIV_RETURN_IF(request == nullptr, false);
    return request->GetOr<uint8_t>(Kiv::RequestId::kPostProcMode, 0) == 1;
}

void PostProcMgr::LoadRequest(int32_t deviceId, Kiv::DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    if (property_get_bool(kCalculateEveryRequestProperty, false) != 0) {
        TriggerCaptureNumCalc(/*canCapture=*/true, /*foreStage=*/false);
    }
    SaveMemoryCurrent();

    const RequestKind kind{
        .frameCount = Kiv::FrameCountOf(*request, kLogTag),
        .preCaptureSupported = Kiv::ProxyAccess::IsPreCaptureSupported(request, deviceId),
        .isCapture = IsCapture(request),
        .previewCaptureWanted = CamHalCmdUtils::getInstance().GetNeedPreviewCaptureState(),
    };
    if (kind.isCapture) {
        CountCapture();
    }

    bool load = false;
    std::shared_ptr<IPostProc> device;
    {
        const Kiv::MutexLock lock(m_mainMutex);
        DecideLoad(kind);
        load = m_needLoadPostProc;
        // A capture looks its device up to know whether a JPEG will count it down. A missing device is logged
        // only when the request was to be loaded into it.
        if (load) {
            device = Device(deviceId);
        } else if (kind.isCapture) {
            device = GetPostProc(deviceId);
        }
        if (kind.isCapture && device != nullptr) {
            CountIn(deviceId);
        }
        if (load && device != nullptr) {
            device->LoadRequest(request, kind.AsksForPreCapture() && !kind.isCapture);
            PrepareJpegBufferPool(request);
        }
        if (kind.isCapture && (!load || device != nullptr)) {
            m_frameCount = 0;
        }
    }

    if (kind.isCapture && device == nullptr) {
        // No result will come to lower the count. Should the device be attached before the framework is done
        // with this capture, its JPEG lowers the count only while a capture loaded since is counted in under
        // the same device id.
        SetJpegDone();
    }
    if (!load) {
        const auto calculator = Calculator();
        if (calculator != nullptr && calculator->UpdateCaptureMetaData(request, kind.isCapture)) {
            TriggerCaptureNumCalc(/*canCapture=*/true, /*foreStage=*/false);
        }
    }
}

void PostProcMgr::DecideLoad(const RequestKind& kind)
{
    if (!kind.preCaptureSupported) {
        m_needLoadPostProc = kind.isCapture;
    } else if (CamHalCmdUtils::getInstance().GetClickDownState() == CamHalCmdUtils::kCancelled) {
        m_needLoadPostProc = false;
        m_preCaptureLoaded = false;
    } else if (kind.isCapture) {
        // The capture takes over what its pre-capture has loaded.
        m_needLoadPostProc = !m_preCaptureLoaded && !kind.AsksForPreCapture();
        m_preCaptureLoaded = false;
    } else {
        m_needLoadPostProc = kind.AsksForPreCapture();
        m_preCaptureLoaded = m_preCaptureLoaded || m_needLoadPostProc;
    }

    if (Kiv::ProxyAccess::ForceLoadFlag()) {
        const Kiv::MutexLock lock(m_bufferPoolMutex);
        m_needUpdateJpegSize = false;
        m_needLoadPostProc = true;
    }

    if (kind.previewCaptureWanted) {
        m_frameCount = kind.frameCount;
    } else if (kind.isCapture && m_frameCount != kind.frameCount) {
        // The pools were sized for another number of frames.
        m_needLoadPostProc = true;
    }
}

}  // namespace VmKiv
