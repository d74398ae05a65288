// The operations that this platform does not support. They read no argument and write no output.
#include "base/frame/FrameImpl.h"

namespace ZqCamera {

void FrameImpl::release(const char*) {}
void FrameImpl::attachWaterMarkBuffer(void*, int, const char*) {}
void FrameImpl::detachWaterMarkBuffer() {}
void FrameImpl::attachJpegHdrBuffer(void*, int, const char*) {}
void FrameImpl::detachJpegHdrBuffer() {}
void FrameImpl::attachGraphicBuffer(Frame*) {}
void FrameImpl::detachGraphicBuffer() {}
void FrameImpl::setPpMemStatListener(zq::ZqaPpMemStatListenerInterface*) {}
void FrameImpl::setRefMonitor(zq::BufferRefMonitorInterface*, const char*) {}
void FrameImpl::setSnapShotTag(const char*, int) {}
void FrameImpl::setSnapShotHiddenTag(const char*, int) {}
void FrameImpl::copyMetaData(Frame*) {}
void FrameImpl::updateMdBufferInfo() {}
void FrameImpl::attachAllFocusFrameInfoBuffer(Frame*) {}
void FrameImpl::detachAllFocusFrameInfoBuffer() {}
void FrameImpl::cacheSync() {}
void FrameImpl::getGraphicBufferAddressAndSize(void**, uint32_t*, uint32_t*, uint32_t*, int*) {}
void FrameImpl::setBufferOptMask(const uint32_t&) {}
void FrameImpl::getCustomBufferByName(const char*, void**) {}
void FrameImpl::setCropValidSizeInfo(int, int, int) {}
void FrameImpl::setCropRoiInfo(int, int, int, int) {}
void FrameImpl::setActualSize(uint32_t, uint32_t) {}
void FrameImpl::setFixSizeMask() {}
void FrameImpl::getInterpolateFlag(bool*) {}
void FrameImpl::GetSensorCropROI(eis_sensor_crop_region&) {}
void FrameImpl::GetDumpExifJpgName(std::string&) {}
void FrameImpl::SetPipelineId(uint32_t) {}

int FrameImpl::getType()
{
    return 0;
}

int FrameImpl::SetImageTimestamp(const int64_t&)
{
    return 0;
}

int FrameImpl::getFrameIndex()
{
    return 0;
}

int FrameImpl::addRef(const char*)
{
    return 0;
}

int FrameImpl::getPHYS(int)
{
    return 0;
}

int FrameImpl::getIOVA(int)
{
    return 0;
}

int FrameImpl::getBufferSize(int)
{
    return 0;
}

int FrameImpl::getDeptBufferSizeInfo(uint32_t*, uint32_t*, uint32_t*, uint32_t*, int*, int)
{
    return 0;
}

int FrameImpl::getDeptTimestamp(int64_t*, int)
{
    return 0;
}

int FrameImpl::getRawType(int*, int)
{
    return 0;
}

int FrameImpl::getBufferSensorPosition(int*, int)
{
    return 0;
}

int FrameImpl::getBufferOptMask(uint32_t*)
{
    return 0;
}

int FrameImpl::GetRaw2YuvOutYuvCropRegion(void*, int, int)
{
    return 0;
}

int FrameImpl::getCaptureCropRegionInfo(void*, int, int)
{
    return 0;
}

int FrameImpl::getPQSettingMode(std::string&, int)
{
    return 0;
}

int FrameImpl::GetDownScaleBufferOffset(uint32_t&)
{
    return 0;
}

int FrameImpl::GetDevIOVA(zq::CameraBufDevType, int)
{
    return 0;
}

int FrameImpl::GetVideoStatus()
{
    return 0;
}

int FrameImpl::GetBufferPhySensorId(int)
{
    return 0;
}

int64_t FrameImpl::GetImageTimestamp()
{
    return 0;
}

int64_t FrameImpl::getMultiTimestamp(int)
{
    return 0;
}

void* FrameImpl::getMetadata()
{
    return nullptr;
}

Frame* FrameImpl::clone(const char*)
{
    return nullptr;
}

void* FrameImpl::getDepthAddr(int)
{
    return nullptr;
}

void* FrameImpl::getDeptIOVA(int)
{
    return nullptr;
}

void* FrameImpl::getDepthGraphicBuffer(int)
{
    return nullptr;
}

int FrameImpl::getCaptureInfo(void*, int, int)
{
    return -1;
}

FramePtr FrameImpl::GetAttachedGraphicBuffer()
{
    return nullptr;
}

std::map<std::string, capture_exif_info> FrameImpl::GetRawCaptureExifs()
{
    return {};
}

}  // namespace ZqCamera
