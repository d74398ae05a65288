// The voice-coil motor (VCM) that moves the lens.
#include <array>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/Platform3A.h"
#include "framework/records/Focus.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr Complaint kNoAfFrameInfo = Says("%s() pAFFrameinfo is NULL!");

// A code has ten bits. For a module without a calibration, and a platform that does not say how many
// positions its lens has, these stand in.
constexpr uint32_t kCodeCount = 1024;
constexpr af_accurate_data_t kTypicalCodes = {165, 860};
constexpr int32_t kTypicalLastPosition = 399;

// Positions count down from `lastPosition` at the start code to 0 at the end code.
int VcmCodeAt(int32_t position, int32_t lastPosition, af_accurate_data_t calibrated)
{
    const int64_t start = calibrated.startCode < kCodeCount ? calibrated.startCode : kTypicalCodes.startCode;
    const int64_t end = calibrated.endCode < kCodeCount ? calibrated.endCode : kTypicalCodes.endCode;
    const int64_t last = lastPosition != 0 ? lastPosition : kTypicalLastPosition;
    const double travel = static_cast<double>((position - last) * (start - end)) / static_cast<double>(last);
    return Kiv::Truncate<int>(static_cast<double>(start) + travel);
}

}  // namespace

int DeviceBaseImpl::getAFLensPosition(zq::ZqaIppFrame* frame, int* position, int, uint32_t)
{
    auto query = Query(frame, kNullFrameGuards);
    return query.ConvertOut(AfFrameInfo::kTag, AfFrameInfo::kLensPosition, position, kNoAfFrameInfo);
}

int DeviceBaseImpl::getVCMCode(zq::ZqaIppFrame* frame, int* code, int, uint32_t cameraIndex)
{
    auto query = Query(frame, kNullFrameGuards).Needs(code, "code == nullptr");
    const auto position = query.Get(AfFrameInfo::kTag, AfFrameInfo::kLensPosition, kNoAfFrameInfo);
    if (!position) {
        return -1;
    }
    KIV_RETURN_IF(m_customEntry.getVCMCode == nullptr, -1);

    _zqa_af_otp otp{};
    getAFOTP(frame, &otp, sizeof(otp), cameraIndex);
    *code = VcmCodeAt(*position, m_customEntry.getVCMCode(cameraIndex), otp.codes);
    return 0;
}

int DeviceBaseImpl::ObtainVCMCode(zq::ZqaIppFrame*, int* code, uint32_t cameraIndex)
{
    KIV_RETURN_IF(code == nullptr, -1);
    KIV_RETURN_IF(m_customEntry.ObtainVCMCode == nullptr, -1);
    int current = 0;
    m_customEntry.ObtainVCMCode(cameraIndex, &current);
    *code = current;
    return 0;
}

int DeviceBaseImpl::setVcmCode(zq::ZqaIppFrame* frame, int code, uint32_t cameraIndex)
{
    if (frame == nullptr) {
        return Fail(kFrameIsNull);
    }
    KIV_RETURN_IF(m_customEntry.setVcmCode == nullptr, -1);
    m_customEntry.setVcmCode(cameraIndex, code, frame->GetRequestID());
    return 0;
}

int DeviceBaseImpl::getActuatorAFStatus(zq::ZqaIppFrame*, int& status, uint32_t cameraIndex)
{
    KIV_RETURN_IF(m_customEntry.getActuatorAFStatus == nullptr, -1);
    m_customEntry.getActuatorAFStatus(cameraIndex, status);
    return 0;
}

int DeviceBaseImpl::getActuatorAFDefocus(zq::ZqaIppFrame*, int& defocus, uint32_t cameraIndex)
{
    KIV_RETURN_IF(m_customEntry.getActuatorAFDefocus == nullptr, -1);
    std::array<int32_t, 5> report{};  // the host fills all of it
    m_customEntry.getActuatorAFDefocus(cameraIndex, report.data());
    defocus = report[0];
    return 0;
}

int DeviceBaseImpl::getAfAccurate(zq::ZqaIppFrame* frame, af_accurate_data_t* afcode)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    KIV_RETURN_IF(afcode == nullptr, -1);
    _zqa_af_otp otp{};
    getAFOTP(frame, &otp, sizeof(otp), 0);
    *afcode = otp.codes;
    return 0;
}

}  // namespace ZqCamera
