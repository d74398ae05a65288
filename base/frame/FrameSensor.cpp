// How the sensor took a frame, and which part of it is shown.
#include "base/frame/FrameArguments.h"
#include "base/frame/FrameImpl.h"

namespace ZqCamera {

namespace {

int WriteRect(const ChiRect& rect, uint32_t* left, uint32_t* top, uint32_t* width, uint32_t* height)
{
    WriteIfGiven(left, rect.left);
    WriteIfGiven(top, rect.top);
    WriteIfGiven(width, rect.width);
    WriteIfGiven(height, rect.height);
    return 0;
}

}  // namespace

void FrameImpl::SetSensorModeIndex(uint32_t index)
{
    m_sensorModeIndex = index;
}

void FrameImpl::GetSensorModeIndex(uint32_t* index)
{
    WriteOrComplain(index, m_sensorModeIndex);
}

void FrameImpl::SetSensorStageMode(int mode)
{
    m_sensorStageMode = mode;
}

void FrameImpl::GetSensorStageMode(int* mode)
{
    WriteOrComplain(mode, m_sensorStageMode);
}

void FrameImpl::SetColorFilterArrayType(uint32_t type)
{
    m_colorFilterArrayType = type;
}

void FrameImpl::GetColorFilterArrayType(uint32_t* type)
{
    WriteOrComplain(type, m_colorFilterArrayType);
}

void FrameImpl::SetBpp(uint32_t bpp)
{
    m_bitsPerPixel = bpp;
}

void FrameImpl::GetBpp(uint32_t* bpp)
{
    WriteOrComplain(bpp, m_bitsPerPixel, "pBpp");
}

void FrameImpl::SetidcgDgainType(bool type)
{
    m_idcgDgainType = type;
}

void FrameImpl::GetidcgDgainType(bool* type)
{
    WriteOrComplain(type, m_idcgDgainType, "idcgDgainType");
}

void FrameImpl::SetVideoInsensorzoomType(bool type)
{
    m_videoInSensorZoomType = type;
}

void FrameImpl::GetVideoInsensorzoomType(bool* type)
{
    WriteOrComplain(type, m_videoInSensorZoomType, "videoInsensorzoomTag");
}

void FrameImpl::SetRemosaicFlag(bool remosaic)
{
    m_remosaicFlag = remosaic;
}

bool FrameImpl::GetRemosaicFlag()
{
    return m_remosaicFlag;
}

void FrameImpl::SetAEFrameType(int type)
{
    m_aeFrameType = type;
}

int FrameImpl::GetAEFrameType()
{
    return m_aeFrameType;
}

void FrameImpl::SetSensorTimeIndex(uint64_t index)
{
    m_sensorTimeIndex = index;
}

uint64_t FrameImpl::GetSensorTimeIndex()
{
    return m_sensorTimeIndex;
}

void FrameImpl::SetsensorsetModeId(int id)
{
    m_sensorSetModeId = id;
}

int FrameImpl::GetsensorsetModeId(int* id)
{
    WriteIfGiven(id, m_sensorSetModeId);
    return 0;
}

void FrameImpl::SetframeDimension(ChiRect dimension)
{
    m_frameDimension = dimension;
}

int FrameImpl::GetframeDimension(uint32_t* left, uint32_t* top, uint32_t* width, uint32_t* height)
{
    return WriteRect(m_frameDimension, left, top, width, height);
}

void FrameImpl::SetcropInfo(ChiRect crop)
{
    m_cropInfo = crop;
}

int FrameImpl::GetcropInfo(uint32_t* left, uint32_t* top, uint32_t* width, uint32_t* height)
{
    return WriteRect(m_cropInfo, left, top, width, height);
}

void FrameImpl::SetZoomRatio(float ratio)
{
    m_zoomRatio = ratio;
}

int FrameImpl::GetZoomRatio(float& ratio)
{
    ratio = m_zoomRatio;
    return 0;
}

void FrameImpl::SetDzWindowCropRegion(RectItem region)
{
    m_dzWindowCropRegion = region;
}

RectItem FrameImpl::GetDzWindowCropRegion()
{
    return m_dzWindowCropRegion;
}

void FrameImpl::SetPreCaptureCropRegion(int* region)
{
    m_precaptureCropRegion = region;
}

int* FrameImpl::GetPreCaptureCropRegion()
{
    return m_precaptureCropRegion;
}

}  // namespace ZqCamera
