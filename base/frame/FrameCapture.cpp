// What a frame knows of the picture that it becomes: its name, kind, times, faces and EXIF bytes.
#include "Log.h"
#include "base/frame/FrameArguments.h"
#include "base/frame/FrameImpl.h"

namespace ZqCamera {

namespace {
constexpr auto kLogTag = LogTag::kFrame;
}

void FrameImpl::SetJpegName(std::string name)
{
    m_jpegName = std::move(name);
}

int FrameImpl::getJpegName(std::string& name) const
{
    name = m_jpegName;
    return 0;
}

void FrameImpl::SetSnapshotType(std::string type)
{
    m_snapshotType = std::move(type);
}

std::string FrameImpl::GetSnapshotType() const
{
    return m_snapshotType;
}

void FrameImpl::SetFrameCaptureType(uint32_t type)
{
    m_frameCaptureType = type;
}

uint32_t FrameImpl::GetFrameCaptureType()
{
    return m_frameCaptureType;
}

void FrameImpl::setCaptureIntent(uint8_t intent)
{
    m_captureIntent = intent;
}

void FrameImpl::getCaptureIntent(uint8_t& intent) const
{
    intent = m_captureIntent;
}

void FrameImpl::SetBshutterCapintent(uint32_t intent)
{
    m_bShutterCaptureIntent = intent;
}

void FrameImpl::GetBshutterCapintent(uint32_t* intent)
{
    WriteOrComplain(intent, m_bShutterCaptureIntent, "bshutterIntent");
}

void FrameImpl::SetCaptureTimerMode(bool timerMode)
{
    m_captureTimerMode = timerMode;
}

bool FrameImpl::IsCaptureTimerMode()
{
    return m_captureTimerMode;
}

void FrameImpl::SetPrecaptureFlag(int flag)
{
    m_precaptureFlag = flag;
}

int FrameImpl::GetPrecaptureFlag()
{
    return m_precaptureFlag;
}

void FrameImpl::setGrade(int grade)
{
    m_grade = grade;
}

void FrameImpl::GetGrade(int& grade)
{
    grade = m_grade;
}

void FrameImpl::SetPicSize(uint32_t size)
{
    m_picSize = size;
}

uint32_t FrameImpl::GetPicSize() const
{
    return m_picSize;
}

void FrameImpl::SetZorlaMomentTime(int64_t time)
{
    m_zorlaMomentTime = time;
}

int64_t FrameImpl::GetZorlaMomentTime() const
{
    return m_zorlaMomentTime;
}

void FrameImpl::SetZorlaMomentDeleteTime(int64_t time)
{
    m_zorlaMomentDeleteTime = time;
}

int64_t FrameImpl::GetZorlaMomentDeleteTime() const
{
    return m_zorlaMomentDeleteTime;
}

void FrameImpl::SetZorlaCaptureTime(int64_t time)
{
    m_zorlaCaptureTime = time;
}

int64_t FrameImpl::GetZorlaCaptureTime() const
{
    return m_zorlaCaptureTime;
}

void FrameImpl::SetLivePhotoTimeStamp(int64_t time)
{
    m_livePhotoTimestamp = time;
}

int64_t FrameImpl::GetLivePhotoTimeStamp()
{
    return m_livePhotoTimestamp;
}

void FrameImpl::SetCaptureTimestamp()
{
    m_captureTimestamp = getTimestamp(0);
}

int64_t FrameImpl::GetCaptureTimestamp()
{
    return m_captureTimestamp;
}

void FrameImpl::SetSelectThumbNailTime(uint64_t time)
{
    m_selectedThumbnailTime = time;
    KIV_LOGI("%s : %lld", KIV_FUNC, static_cast<long long>(m_selectedThumbnailTime));
}

uint64_t FrameImpl::GetSelectThumbNailTime()
{
    KIV_LOGI("%s : %lld", KIV_FUNC, static_cast<long long>(m_selectedThumbnailTime));
    return m_selectedThumbnailTime;
}

void FrameImpl::SetFacePortraitInfo(fDResultForPortraitInfoN info)
{
    m_facePortraitInfo = info;
    m_hasFacePortraitInfo = true;
}

fDResultForPortraitInfoN FrameImpl::GetFacePortraitInfo()
{
    return m_facePortraitInfo;
}

bool FrameImpl::GetFacePortraitInfoStatus()
{
    return m_hasFacePortraitInfo;
}

void FrameImpl::SetCaptureExifs(capture_exif_info exif)
{
    if (m_exif.data != exif.data) {
        delete[] m_exif.data;
    }
    m_exif = exif;
}

void FrameImpl::GetCaptureExifs(uint8_t** data, uint32_t& size)
{
    size = m_exif.size;
    if (size != 0) {
        WriteIfGiven(data, m_exif.data);
    }
}

}  // namespace ZqCamera
