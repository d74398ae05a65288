// The state of auto-focus (AF), what it has focused on, and the lens.
#include "framework/records/Focus.h"

#include <securec.h>

#include "base/core/DeviceBaseImpl.h"
#include "base/core/Platform3A.h"
#include "framework/TableIds.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr Kiv::Field<float> kLensFocalLength{0};
constexpr Kiv::Field<float> kLensPixelSize{8};

// An empty region has no centre.
int CopyCentreOfRoi(FrameQuery query, const Tag& tag, _zqa_point& centre)
{
    const auto roi = query.Get<ChiRect>(tag, Says("%s() pROICoordinate is NULL!"));
    if (!roi || roi->width == 0 || roi->height == 0) {
        return -1;
    }
    centre = {static_cast<int32_t>(roi->left + roi->width / 2),
              static_cast<int32_t>(roi->top + roi->height / 2)};
    return 0;
}

int64_t* FindTrackingRequest(FrameQuery& query, const char* key, Complaint unresolved,
                             Kiv::LogSite site = Kiv::LogSite::Caller())
{
    void* value = query.Find(CaptureTag(key).Realtime());
    if (query.ResolveResult() != 0) {
        Complaint::Log(unresolved, site);
    }
    return static_cast<int64_t*>(value);
}

}  // namespace

int DeviceBaseImpl::getAfStatus(zq::ZqaIppFrame* frame, uint8_t& state)
{
    return Query(frame).CopyIfPresent(Kiv::AndroidTag::kAfState, state,
                                      Says("%s()  getAfStatus is error !").AsDebug());
}

bool DeviceBaseImpl::GetAFConvergeState(zq::ZqaIppFrame* frame)
{
    uint8_t state = 0;
    return getAfStatus(frame, state) == 0 &&
           (state == Kiv::AfState::kPassiveFocused || state == Kiv::AfState::kFocusedLocked);
}

int DeviceBaseImpl::getControlAfMode(zq::ZqaIppFrame* frame, uint32_t* mode)
{
    constexpr Tag kTag = Tag(Kiv::AndroidTag::kAfMode).InInputSection();
    return Query(frame, kNullFrameGuards).ConvertOut<uint8_t>(kTag, mode, Says("%s()  afMode is NULL!"));
}

int DeviceBaseImpl::getContrastValue(zq::ZqaIppFrame* frame, uint64_t* contrast, int)
{
    auto query = Query(frame).Needs(contrast, "disableStat == nullptr");
    return query.ConvertOut<float>(kFocusValueTag, contrast, Says("%s() focusValue ptr is NULL!"));
}

int DeviceBaseImpl::GetFocuspointInfo(zq::ZqaIppFrame* frame, _zqa_point& point)
{
    return CopyCentreOfRoi(Query(frame), {"org.quic.camera2.statsconfigs.AFFrameInfo", "ROICoordinate"},
                           point);
}

int DeviceBaseImpl::GetAFFaceROIForBokeh(zq::ZqaIppFrame* frame, _zqa_point& point)
{
    return CopyCentreOfRoi(Query(frame), CaptureTag("affaceroiforbroke"), point);
}

bool DeviceBaseImpl::GetAFBypassFaceFlag(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame);
    // Callers rely on true for a null frame.
    return !query || query.IsSet(CaptureTag("afbypassface"), Says("%s() plogModeEnable is nullptr!"));
}

int DeviceBaseImpl::GetFocusDistance(zq::ZqaIppFrame* frame, float& distance)
{
    return Query(frame).CopyOut(AfFrameInfo::kTag, AfFrameInfo::kFocusDistance, distance,
                                Says("GetFocusDistance AFFrameInformation nullptr").AsDebug());
}

int DeviceBaseImpl::GetSensorFocusLength(zq::ZqaIppFrame* frame, float& focalLength)
{
    auto query = Query(frame, kCustomEntryGuards);
    if (query.CopyOut(CaptureTag("sensorFocusLength"), focalLength,
                      Says("%s(), sensorfocalLength is NULL!")) != 0) {
        return -1;
    }
    KIV_LOGD("%s() focalLengthIn35mm = %f", KIV_FUNC, focalLength);
    return 0;
}

int DeviceBaseImpl::GetLensInfoFocalLength(zq::ZqaIppFrame* frame, float& focalLength, float& pixelSize)
{
    constexpr Complaint kAbsent = Says("%s() pLensInfo is nullptr!").AsDebug();
    auto query = Query(frame);
    if (const auto lens = query.View(Kiv::CamXProperty::kLensInfo, kLensPixelSize.End(), kAbsent)) {
        focalLength = lens.Get(kLensFocalLength);
        pixelSize = lens.Get(kLensPixelSize);
        KIV_LOGD("%s() focalLength = %f, pixelSize = %f", KIV_FUNC, focalLength, pixelSize);
    }
    return query.GuardResult();
}

// Only says whether the frame has the information: the size of the caller's record is not known here.
int DeviceBaseImpl::GetAFObjectInfo(zq::ZqaIppFrame* frame, void*)
{
    auto query = Query(frame, kFramePointerGuards);
    return query.Find(CaptureTag("afobjectinfo"), Says("%s()  get afobjectinfo fail!")) != nullptr ? 0 : -1;
}

void DeviceBaseImpl::GetNexilFocusRequestInfo(zq::ZqaIppFrame* frame, int64_t** trackObject,
                                              int64_t** userRegions)
{
    constexpr Guards kGuards{Says("AutoTrack-ConvertBack: %s() frame is NULL frame!"),
                             Says("AutoTrack-ConvertBack: %s() getTagEnum is nullptr!")};
    auto query = Query(frame, kGuards).NeedsResolver();
    if (!query) {
        return;
    }
    KIV_RETURN_VOID_IF(trackObject == nullptr || userRegions == nullptr);
    *trackObject =
        FindTrackingRequest(query, "tryUserTrackObj", Says("tryTrackObjTag-metadata: %s() getTagEnum fail!"));
    *userRegions =
        FindTrackingRequest(query, "sotUserRegions", Says("sotRegions-metadata: %s() getTagEnum fail!"));
}

void DeviceBaseImpl::GetafMotionTrackInfo(zq::ZqaIppFrame* frame, NfAutoTrackApkInfo& info)
{
    constexpr Complaint kAbsent = Says("%s() pNfAutoTrackApkInfo is NULL!").AsError();
    auto query = Query(frame, {kFrameIsNullptr.WithFile().AsError(), kResolverIsNull.AsError()});
    if (query.CopyOut(CaptureTag("autoTrackInfos"), info, kAbsent) == 0) {
        KIV_LOGI("%s() get nf screendisplay sucess!", KIV_FUNC);
    }
}

// A field that this frame's 3A results lack keeps its value, and one whose query fails becomes 0.
int DeviceBaseImpl::saveAFBigDataInfo(zq::ZqaIppFrame* frame, uint8_t)
{
    constexpr float kShortestDistance = 0.00001F;
    constexpr float kMmPerMetre = 1000.0F;

    auto query = Query(frame);
    if (!query) {
        return -1;
    }
    if (const auto aecWord = query.Get(AecFrameInfo::kTag, AecFrameInfo::kAfReportWord)) {
        m_afBigData.aecWord = *aecWord;
    }
    if (const auto af = query.View(AfFrameInfo::kTag, AfFrameInfo::kAfReportWord.End())) {
        if (const float distance = af.Get(AfFrameInfo::kFocusDistance); distance > kShortestDistance) {
            m_afBigData.dioptres = kMmPerMetre / distance;
        }
        m_afBigData.afWord = af.Get(AfFrameInfo::kAfReportWord);
    }

    int vcmCode = 0;
    float lightValue = 0.0F;
    int defocus = 0;
    int faceCount = 0;
    getVCMCode(frame, &vcmCode, 1, 0);
    getAELv(frame, lightValue);
    getActuatorAFDefocus(frame, defocus, 0);
    getFaceCount(frame, faceCount);
    m_afBigData.vcmCode = vcmCode;
    m_afBigData.lightValue = lightValue;
    m_afBigData.defocus = defocus;
    m_afBigData.faceCount = faceCount;
    return 0;
}

int DeviceBaseImpl::setAFBigData(zq::ZqaIppFrame* frame, bigData_AF_info* out)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    if (memcpy_s(out, sizeof(*out), &m_afBigData, sizeof(m_afBigData)) != EOK) {
        KIV_LOGE("memcpy_s error in deviceBase: fun:%s", KIV_FUNC);
    }
    return 0;
}

}  // namespace ZqCamera
