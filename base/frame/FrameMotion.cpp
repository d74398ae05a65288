// What stabilisation and noise reduction know of the motion during a frame.
#include <algorithm>

#include <securec.h>

#include "ByteView.h"
#include "Log.h"
#include "base/frame/FrameImpl.h"

namespace ZqCamera {

namespace {
constexpr auto kLogTag = LogTag::kFrame;
}

void FrameImpl::SetOISData(void* samples, int count)
{
    if (samples == nullptr || count < 1) {
        KIV_LOGI("%s : no input ois data", KIV_FUNC);
        return;
    }
    const size_t kept = std::min<size_t>(count, kMaxOisRecords);
    const Kiv::PackedArray<FrameOisRecord> input(samples, kept);
    // The rest is cleared last, because the samples may be this frame's own.
    for (size_t i = 0; i < kept; ++i) {
        const FrameOisRecord sample = input[i];
        m_oisRecords[i] = {.head = sample.head, .body = sample.body};
    }
    std::fill(m_oisRecords.begin() + kept, m_oisRecords.end(), FrameOisRecord{});
    m_oisRecordCount = static_cast<int32_t>(kept);
}

void FrameImpl::GetOISData(void** samples, int& count)
{
    if (samples == nullptr) {
        count = 0;
        return;
    }
    *samples = m_oisRecords.data();
    count = m_oisRecordCount;
}

void FrameImpl::SetStreamGetOisDataStatus(bool status)
{
    m_streamGetOisDataStatus = status;
}

bool FrameImpl::GetStreamGetOisDataStatus()
{
    return m_streamGetOisDataStatus;
}

void FrameImpl::SetJitterData(void* data)
{
    memcpy_s(m_jitterData.data(), m_jitterData.size(), data, m_jitterData.size());
}

void FrameImpl::GetJitterData(void* data)
{
    memcpy_s(data, m_jitterData.size(), m_jitterData.data(), m_jitterData.size());
}

void FrameImpl::AttachWarpInfo(std::shared_ptr<vdh_warp_info> info, std::shared_ptr<vdh_warp_roi> region, int)
{
    if (info == nullptr) {
        KIV_LOGE("frame %p, %s: attach warp info is null", static_cast<void*>(this), KIV_FUNC);
        return;
    }
    m_warpInfo = std::move(info);
    m_warpRegion = std::move(region);
}

void FrameImpl::DetachWarpInfo(int)
{
    m_warpInfo.reset();
    m_warpRegion.reset();
}

void FrameImpl::GetWarpInfo(std::shared_ptr<vdh_warp_info>& info, std::shared_ptr<vdh_warp_roi>& region, int)
{
    info = m_warpInfo;
    region = m_warpRegion;
}

void FrameImpl::SetEISWorkModes(zq::HardwareModulesWorkMode& modes)
{
    m_eisWorkModes = modes;
}

int FrameImpl::GetEISWorkModes(zq::HardwareModulesWorkMode& modes)
{
    modes = m_eisWorkModes;
    return 0;
}

void FrameImpl::SetStabFlag(bool stabilised)
{
    m_stabFlag = stabilised;
}

bool FrameImpl::GetStabFlag()
{
    return m_stabFlag;
}

void FrameImpl::SetMotionSpeed(float speed)
{
    m_motionSpeed = speed;
}

float FrameImpl::GetMotionSpeed()
{
    return m_motionSpeed;
}

void FrameImpl::SetTnrMatrix(HMatrixBetweenFrames matrix)
{
    m_tnrMatrix = matrix;
}

void FrameImpl::GetTnrMatrix(HMatrixBetweenFrames& matrix) const
{
    matrix = m_tnrMatrix;
}

void FrameImpl::SetORBData(ORBDataPack* data)
{
    m_orbData = data;
}

ORBDataPack* FrameImpl::GetORBData()
{
    return m_orbData;
}

}  // namespace ZqCamera
