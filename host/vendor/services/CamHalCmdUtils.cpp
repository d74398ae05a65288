#include <CamHalCmdUtils.h>

#include "host/Immortal.h"

CamHalCmdUtils& CamHalCmdUtils::getInstance()
{
    return Host::Immortal<CamHalCmdUtils>();
}

int32_t CamHalCmdUtils::GetPreCaptureState() const
{
    return m_preCaptureState;
}

void CamHalCmdUtils::SetPreCaptureState(int32_t state)
{
    m_preCaptureState = state;
}

int32_t CamHalCmdUtils::GetClickDownState() const
{
    return m_clickDownState;
}

void CamHalCmdUtils::SetClickDownState(int32_t state)
{
    m_clickDownState = state;
}

bool CamHalCmdUtils::GetNeedPreviewCaptureState() const
{
    return m_needPreviewCapture;
}

void CamHalCmdUtils::SetNeedPreviewCaptureState(bool needed)
{
    m_needPreviewCapture = needed;
}

uint32_t CamHalCmdUtils::GetJpegWidthSize() const
{
    return m_jpegWidth;
}

uint32_t CamHalCmdUtils::GetJpegHeightSize() const
{
    return m_jpegHeight;
}

void CamHalCmdUtils::SetJpegSize(uint32_t width, uint32_t height)
{
    m_jpegWidth = width;
    m_jpegHeight = height;
}
