// The numbers, ids and flags by which the framework tracks and routes a frame.
#include "Log.h"
#include "base/frame/FrameArguments.h"
#include "base/frame/FrameImpl.h"

namespace ZqCamera {

namespace {
constexpr auto kLogTag = LogTag::kFrame;
}

void FrameImpl::SetFrameNumber(int number)
{
    m_frameNumber = number;
}

int FrameImpl::getFrameNum(int)
{
    return m_frameNumber;
}

void FrameImpl::SetChiFrameNumber(uint64_t number)
{
    m_chiFrameNumber = number;
}

uint64_t FrameImpl::GetChiFrameNum(int)
{
    return m_chiFrameNumber;
}

void FrameImpl::SetStreamType(uint32_t type)
{
    m_streamType = type;
}

uint32_t FrameImpl::GetStreamType() const
{
    return m_streamType;
}

void FrameImpl::SetStreamId(uint64_t streamId)
{
    m_streamId = streamId;
}

uint64_t FrameImpl::GetStreamId() const
{
    return m_streamId;
}

void FrameImpl::SetInstanceId(uint32_t id)
{
    m_instanceId = id;
}

uint32_t FrameImpl::GetInstanceId() const
{
    return m_instanceId;
}

void FrameImpl::SetPostInstanceId(std::vector<uint32_t> ids)
{
    m_postInstanceIds = std::move(ids);
}

std::vector<uint32_t>& FrameImpl::GetPostInstanceId()
{
    return m_postInstanceIds;
}

void FrameImpl::SetSeqId(int id)
{
    m_seqId = id;
}

int FrameImpl::getSeqId(int& id)
{
    id = m_seqId;
    return 0;
}

void FrameImpl::SetRefindexSeqId(int id)
{
    m_refIndexSeqId = id;
}

int FrameImpl::getRefindexSeqId(int& id)
{
    id = m_refIndexSeqId;
    return 0;
}

void FrameImpl::SetFrameOffset(int offset)
{
    m_frameOffset = offset;
}

int FrameImpl::GetFrameOffset()
{
    return m_frameOffset;
}

void FrameImpl::setCurRequestState(int state)
{
    m_curRequestState = state;
}

int FrameImpl::getCurRequestState()
{
    return m_curRequestState;
}

void FrameImpl::SetCurrentVideoState(uint32_t state)
{
    m_currentVideoState = state;
}

uint32_t FrameImpl::GetCurrentVideoState()
{
    return m_currentVideoState;
}

void FrameImpl::SetOnOffStreamState(zq::FRAME_BUFFER_STATE state)
{
    m_onOffStreamState = state;
}

zq::FRAME_BUFFER_STATE FrameImpl::GetOnOffStreamState()
{
    return m_onOffStreamState;
}

void FrameImpl::setSatChangeCameraId(uint32_t cameraId)
{
    m_satChangeCameraId = cameraId;
}

uint32_t FrameImpl::getSatChangeCameraId()
{
    return m_satChangeCameraId;
}

void FrameImpl::setSatOutputBufferNum(uint32_t count)
{
    m_satOutputBufferNum = count;
}

uint32_t FrameImpl::getSatOutputBufferNum()
{
    return m_satOutputBufferNum;
}

void FrameImpl::setDualMatchFlag(bool match)
{
    m_dualMatchFlag = match;
}

void FrameImpl::getDualMatchFlag(bool* match)
{
    WriteOrComplain(match, m_dualMatchFlag);
}

void FrameImpl::setDropFlagForJpeg(bool drop)
{
    m_jpegDropFlag = drop;
}

void FrameImpl::getDropFlagForJpeg(bool* drop)
{
    WriteOrComplain(drop, m_jpegDropFlag);
}

void FrameImpl::setFlag(uint32_t dropFlag)
{
    m_dropFlag = dropFlag;
}

int FrameImpl::getDropFlag(uint32_t* dropFlag)
{
    return WriteOrComplain(dropFlag, m_dropFlag) ? 0 : -1;
}

void FrameImpl::SetPhysicalCameraMask(std::vector<uint32_t> mask)
{
    m_physicalCameraMask = std::move(mask);
}

int FrameImpl::getBufferSensorId(int* sensorId, int index)
{
    if (sensorId == nullptr || !HasIndex(m_physicalCameraMask, index)) {
        return -1;
    }
    *sensorId = static_cast<int>(m_physicalCameraMask[index]);
    return 0;
}

uint32_t FrameImpl::GetPhysicalCameraID(int index)
{
    if (!HasIndex(m_physicalCameraIds, index)) {
        KIV_LOGE("%s error index(%d), physicalid size is %d", KIV_FUNC, index,
                 static_cast<int>(m_physicalCameraIds.size()));
        return 0;
    }
    return m_physicalCameraIds[index];
}

void FrameImpl::setExParamsData(int index, void* data)
{
    if (index == 0) {
        m_exParams0 = data;
    } else if (index == 1) {
        m_exParams1 = data;
    }
}

void* FrameImpl::getExParamsData(int index)
{
    switch (index) {
    case 0: return m_exParams0;
    case 1: return m_exParams1;
    default: return nullptr;
    }
}

}  // namespace ZqCamera
