// Calls that go straight to the host's function table. Where success is 1, an empty entry gives 0.
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {
constexpr auto kLogTag = LogTag::kDevice;
}

int DeviceBaseImpl::EnableNCSLink(ZQSensorType type)
{
    return KIV_CALL_ENTRY(EnableNCSLink, -1, type);
}

int DeviceBaseImpl::DisableNCSLink(ZQSensorType type)
{
    return KIV_CALL_ENTRY(DisableNCSLink, -1, type);
}

int DeviceBaseImpl::GetGsensorData(gsensorData* data)
{
    KIV_RETURN_IF(m_customEntry.GetGsensorData == nullptr, 0);
    m_customEntry.GetGsensorData(data);
    return 1;
}

int DeviceBaseImpl::GetSpectralData(float* data)
{
    return KIV_CALL_ENTRY(GetSpectralData, -1, data);
}

int DeviceBaseImpl::GetGyroVec(gyroInfo_t* samples, uint32_t count)
{
    return KIV_CALL_ENTRY(GetGyroVec, -1, samples, count);
}

int DeviceBaseImpl::SetManualAEParam(zq::ZqaIppFrame* frame, int first, int second, uint32_t third)
{
    if (frame == nullptr) {
        return Fail(kFrameIsNull);
    }
    KIV_RETURN_IF(m_customEntry.SetManualAEParam == nullptr, -1);
    m_customEntry.SetManualAEParam(first, second, third);
    return 0;
}

int DeviceBaseImpl::GetCurrentSingleSensorCamIndex()
{
    return KIV_CALL_ENTRY(GetCurrentSingleSensorCamIndex, -1);
}

int DeviceBaseImpl::stopManualAe()
{
    KIV_RETURN_IF(m_customEntry.stopManualAe == nullptr, -1);
    m_customEntry.stopManualAe(0);
    return 0;
}

// The platform is always asked about camera 0.
int DeviceBaseImpl::DisableManualAf(uint32_t)
{
    return KIV_CALL_ENTRY(DisableManualAf, -1, 0);
}

int DeviceBaseImpl::GetActualAEC(uint32_t cameraIndex, int& first, int& second)
{
    KIV_RETURN_IF(m_customEntry.GetActualAEC == nullptr, 0);
    m_customEntry.GetActualAEC(cameraIndex, first, second);
    return 1;
}

int DeviceBaseImpl::GetAFLensInfo(uint32_t cameraIndex, float& info)
{
    KIV_RETURN_IF(m_customEntry.GetAFLensInfo == nullptr, 0);
    m_customEntry.GetAFLensInfo(cameraIndex, info);
    return 1;
}

int DeviceBaseImpl::GetBitWidth(uint32_t cameraIndex)
{
    return KIV_CALL_ENTRY(GetBitWidth, -1, cameraIndex);
}

int DeviceBaseImpl::SetAFMode(int mode, bool enable)
{
    KIV_RETURN_IF(m_customEntry.SetAFMode == nullptr, -1);
    m_customEntry.SetAFMode(mode, enable);
    return 0;
}

int DeviceBaseImpl::GetSensorTemperature(int sensor, _zqa_sensor_temp* temperature)
{
    KIV_RETURN_IF(m_customEntry.GetSensorTemperature == nullptr, -1);
    m_customEntry.GetSensorTemperature(sensor, temperature);
    return 0;
}

}  // namespace ZqCamera
