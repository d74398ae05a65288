// The faces of a frame, in each of the forms in which the platform publishes them.
#include <algorithm>
#include <optional>

#include "base/core/DeviceBaseImpl.h"
#include "base/core/PreviewWindow.h"

namespace ZqCamera {

namespace {

using Kiv::ByteView;
using Kiv::Field;

constexpr auto kLogTag = LogTag::kDevice;

constexpr Complaint kNoFaceSet = "faces == nullptr";

constexpr Tag kOemFacesTag{"org.quic.camera2.oemfdresults", "OEMFDResults"};
constexpr Tag kScoresTag = Kiv::AndroidTag::kFaceScores;
constexpr Tag kUserCropTag{"com.qti.cropregions", "crop_regions"};

// The camera index under which the platform keeps the faces that the preview is judged by.
constexpr uint32_t kPreviewFacesCamera = 3;

namespace OemFaces {
constexpr Field<uint8_t> kFrameValue{offsetof(OemFaceResult, frameValue)};
constexpr Field<uint32_t> kCount{offsetof(OemFaceResult, faceCount)};
constexpr Field<OemFaceEntry> kFaces{offsetof(OemFaceResult, faces)};
}  // namespace OemFaces

namespace MakerFaces {
// The start of a face.
struct Entry {
    int32_t id;
    int32_t word1;
    FaceRect rect;
    int32_t word6;
    int32_t word7;
    int32_t word8;
};

constexpr Tag kTag = CaptureTag("veltoFaceRects");
constexpr Field<int32_t> kCount{offsetof(vmFaceInfo, faceCount)};
constexpr Field<int32_t> kFrameValue{offsetof(vmFaceInfo, frameValue)};
constexpr Field<Entry> kFaces{offsetof(vmFaceInfo, faces)};
constexpr size_t kFaceSize = sizeof(vmFaceInfo::faces[0]);
}  // namespace MakerFaces

namespace PortraitFaces {
constexpr Tag kTag = CaptureTag("veltoFacePortrait");
constexpr Field<FaceRect> kFaces{0};
constexpr Field<uint32_t> kCount{160};
constexpr Field<uint32_t> kFirstValue{164};
constexpr Field<uint32_t> kSecondValue{168};
constexpr Field<int32_t> kUnfilteredCount{172};
constexpr size_t kSize = kUnfilteredCount.End();
}  // namespace PortraitFaces

// How many of the reported faces a record takes.
int FacesThatFit(int64_t reported)
{
    return static_cast<int>(std::clamp<int64_t>(reported, 0, kMaxFaces));
}

uint8_t LowByteOfCount(ByteView oemResult)
{
    return static_cast<uint8_t>(oemResult.Get(OemFaces::kCount));
}

FaceRect EdgesOf(const ZqRectangle& rect)
{
    // The sums wrap.
    return {rect.left, rect.top, static_cast<int32_t>(int64_t{rect.left} + rect.width),
            static_cast<int32_t>(int64_t{rect.top} + rect.height)};
}

void SetCorners(FaceRecord& face, const FaceRect& rect)
{
    face.topLeft = {rect.left, rect.top};
    face.topRight = {rect.right, rect.top};
    face.bottomLeft = {rect.left, rect.bottom};
    face.bottomRight = {rect.right, rect.bottom};
}

void Describe(FaceRecord& face, const OemFaceEntry& entry)
{
    face.id = entry.id;
    SetCorners(face, EdgesOf(entry.rect));
    face.word7 = entry.word7;
    face.word1 = entry.word1;
}

void Describe(FaceDetailRecord& detail, const OemFaceEntry& entry)
{
    detail.id = entry.id;
    detail.values[0] = entry.word7;
    detail.values[1] = entry.word6;
    detail.values[2] = entry.word8;
}

void Describe(FaceRecord& face, const MakerFaces::Entry& entry)
{
    face.id = entry.id;
    SetCorners(face, entry.rect);
    face.word7 = entry.word7;
}

void Describe(FaceDetailRecord& detail, const MakerFaces::Entry& entry)
{
    detail.id = entry.id;
    detail.values[0] = entry.word7;
    detail.values[1] = entry.word8;
    detail.values[2] = entry.word6;
    detail.values[3] = entry.word1;
}

// Fills a face set from its first slot. What a face has no value for stays as it was.
class FaceSetWriter {
public:
    // `scores` has one byte for each face of the source, or is null.
    FaceSetWriter(_zqa_algo_faceinfos& set, ByteView scores, std::optional<int32_t> frameValue)
        : m_set(set), m_scores(scores), m_frameValue(frameValue)
    {
        m_set.faceCount = 0;
    }

    template <typename Entry>
    void Add(const Entry& entry, size_t sourceIndex)
    {
        const int slot = m_set.faceCount++;
        FaceRecord& face = m_set.faces[slot];
        Describe(face, entry);
        Describe(m_set.details[slot], entry);
        if (m_scores) {
            face.score = m_scores.Get<uint8_t>(sourceIndex);
        }
        if (m_frameValue) {
            face.frameValue = *m_frameValue;
        }
    }

private:
    _zqa_algo_faceinfos& m_set;
    const ByteView m_scores;
    const std::optional<int32_t> m_frameValue;
};

// For a record that is an array of values by face, followed by their count.
template <typename Record>
int CopyValuesByFace(FrameQuery query, const Tag& tag, Record* out, Complaint absent)
{
    constexpr size_t kCountOffset = offsetof(Record, faceCount);
    const ByteView source = query.View(tag, sizeof(Record), absent);
    if (!source) {
        return -1;
    }
    out->faceCount = FacesThatFit(source.Get<int32_t>(kCountOffset));
    Kiv::MutableByteView::Of(*out).Put(0, source.Sub(0, out->faceCount * (kCountOffset / kMaxFaces)));
    return 0;
}

}  // namespace

int DeviceBaseImpl::getFaceCount(zq::ZqaIppFrame* frame, int& count)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(kOemFacesTag, Field<int>{OemFaces::kCount.offset}, count, "pFaceROIInfo == nullptr");
}

int DeviceBaseImpl::getFaceInfo(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces)
{
    auto query = Query(frame, kNullFrameGuards).NeedsResolver().Needs(faces, kNoFaceSet);
    if (!query) {
        return -1;
    }

    // The detector does not run on every frame, so its last result stands until there is a newer one.
    std::optional<int32_t> frameValue;
    if (query.CopyOut(kOemFacesTag, m_lastOemFaces) == 0) {
        frameValue = m_lastOemFaces.frameValue;
    } else {
        KIV_LOGD("pFaceROIInfo == nullptr,frameNum = %d, result = %d", frame->getFrameNum(0),
                 query.ResolveResult());
    }

    m_faceStaging = {};
    if (const int count = FacesThatFit(LowByteOfCount(ByteView::Of(m_lastOemFaces))); count > 0) {
        FaceSetWriter writer(m_faceStaging, query.View(kScoresTag, count), frameValue);
        for (int i = 0; i < count; ++i) {
            writer.Add(m_lastOemFaces.faces[i], i);
        }
    }
    *faces = m_faceStaging;
    return 0;
}

int DeviceBaseImpl::getFaceParam(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces, int maxFaces)
{
    if (faces != nullptr) {
        *faces = {};
    }
    const ByteView result =
        Query(frame, kNullFrameGuards)
            .Needs(faces, kNoFaceSet)
            .View(kOemFacesTag, sizeof(OemFaceResult), Says("pFaceROIInfo == nullptr").AsDebug());
    if (!result) {
        return -1;
    }

    const int reported = LowByteOfCount(result);
    KIV_LOGD("getFaceInfo faceCount =%d", reported);
    if (reported == 0) {
        KIV_LOGD("there is no face");
    }
    faces->faceCount = FacesThatFit(std::min(reported, maxFaces));
    for (int i = 0; i < faces->faceCount; ++i) {
        Describe(faces->faces[i], result.Get(OemFaces::kFaces.At(i)));
    }
    return 0;
}

int DeviceBaseImpl::GetVmFaceInfo(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces)
{
    auto query = Query(frame, kNullFrameGuards).Needs(faces, kNoFaceSet);
    const ByteView source = query.View(MakerFaces::kTag, sizeof(vmFaceInfo));
    if (!source) {
        return -1;
    }

    const int count = FacesThatFit(source.Get(MakerFaces::kCount));
    if (count == 0) {
        KIV_LOGW("%s, DeviceBase there is no face", KIV_FUNC);
        *faces = {};
        return 0;
    }

    FaceSetWriter writer(*faces, query.View(kScoresTag, count), source.Get(MakerFaces::kFrameValue));
    for (int i = 0; i < count; ++i) {
        writer.Add(source.Get(MakerFaces::kFaces.At(i, MakerFaces::kFaceSize)), i);
    }
    return 0;
}

int DeviceBaseImpl::GetVisibleFaceInfoInPreviewFOV(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces,
                                                   const uint8_t& cameraIndex, const float& fovRatio)
{
    constexpr Complaint kNoAccess = Says("%s()  frame or getTagEnum is NULL frame !");
    auto query = Query(frame, {kNoAccess, kNoAccess}).Needs(faces, kNoFaceSet);
    const ByteView result = query.View(kOemFacesTag.OfCamera(kPreviewFacesCamera), sizeof(OemFaceResult));
    if (!result) {
        return -1;
    }

    const int count = FacesThatFit(result.Get(OemFaces::kCount));
    if (count == 0) {
        *faces = {};
        return 0;
    }

    const auto window = FindPreviewWindow(frame, cameraIndex, fovRatio);
    FaceSetWriter writer(*faces, query.View(kScoresTag.OfCamera(kPreviewFacesCamera), count),
                         result.Get(OemFaces::kFrameValue));
    for (int i = 0; i < count; ++i) {
        const OemFaceEntry entry = result.Get(OemFaces::kFaces.At(i));
        if (!window || window->Shows(entry.rect)) {
            writer.Add(entry, i);
        }
    }
    return 0;
}

std::optional<PreviewWindow> DeviceBaseImpl::FindPreviewWindow(zq::ZqaIppFrame* frame, uint8_t cameraIndex,
                                                               float fovRatio)
{
    KIV_LOG_AS("GetUserCropRegionInfo");
    PreviewGeometry geometry{};
    if (GetActiveArraySize(cameraIndex, geometry.activeArray) != 0 ||
        !GetSensorDimension(frame, geometry.sensor) ||
        !GetCameraIfMap(geometry.activeArray, geometry.sensor, geometry.placement)) {
        return std::nullopt;
    }

    uint32_t byteSize = 0;
    frame->getFrameSizeInfo(&geometry.frame.width, &geometry.frame.height, &byteSize, 0);
    constexpr Complaint kNoCrop = Says("%s() get com.qti.cropregions.crop_regions fail");
    if (Query(frame, kNullResolverGuards, KIV_HERE).CopyOut(kUserCropTag, geometry.userCrop, kNoCrop) != 0 ||
        GetActiveArraySize(0, geometry.mainActiveArray) != 0) {
        return std::nullopt;
    }
    return PreviewWindow::Of(geometry, fovRatio);
}

int DeviceBaseImpl::GetOriginalFaceCount(zq::ZqaIppFrame* frame, int& count)
{
    const ByteView source = Query(frame, kNullFrameGuards)
                                .View(PortraitFaces::kTag, PortraitFaces::kSize,
                                      Says("pPortraitInfo is nullptr, return.").AsError());
    if (!source) {
        return -1;
    }
    count = source.Get(PortraitFaces::kUnfilteredCount);
    KIV_LOGD("uiFaceCount: %d, originalFaceCount = %d", source.Get(PortraitFaces::kCount), count);
    return 0;
}

int DeviceBaseImpl::GetFacePortraitInfo(zq::ZqaIppFrame* frame, fDResultForPortraitInfo* info,
                                        uint32_t* valueAt164, uint32_t* valueAt168)
{
    const ByteView source = Query(frame, kNullFrameGuards)
                                .Needs(info, "info == nullptr")
                                .View(PortraitFaces::kTag, PortraitFaces::kSize);
    if (!source) {
        return -1;
    }

    info->faceCount = FacesThatFit(source.Get(PortraitFaces::kCount));
    for (int i = 0; i < info->faceCount; ++i) {
        info->faces[i].rect = source.Get(PortraitFaces::kFaces.At(i));
    }
    if (valueAt164 != nullptr && valueAt168 != nullptr) {
        *valueAt164 = source.Get(PortraitFaces::kFirstValue);
        *valueAt168 = source.Get(PortraitFaces::kSecondValue);
    }
    return 0;
}

// The tag does not say how many rectangles it has, so the count that `info` holds is taken on trust.
int DeviceBaseImpl::GetFaceRectInfo(zq::ZqaIppFrame* frame, fDResultForPortraitInfo* info)
{
    const void* first = Query(frame, {.noFrame = Says("%s()  frame  is NULL frame !")})
                            .Needs(info, "info == nullptr")
                            .Find(Kiv::AndroidTag::kFaceRectangles, Says("%s() faceRect  is NULL!"));
    if (first == nullptr) {
        return -1;
    }

    const Kiv::PackedArray<FaceRect> rects(first, FacesThatFit(info->faceCount));
    for (size_t i = 0; i < rects.size(); ++i) {
        const FaceRect rect = rects[i];
        info->faces[i].rect = rect;
        KIV_LOGD("%s(), faceInfo i = %d, rect(%d, %d), (%d, %d)", KIV_FUNC, static_cast<int>(i), rect.left,
                 rect.top, rect.right, rect.bottom);
    }
    return 0;
}

int DeviceBaseImpl::GetFaceEulerAngles(zq::ZqaIppFrame* frame, eulerAnglesInfoResult* angles)
{
    return CopyValuesByFace(
        Query(frame, {.noFrame = kSilent, .noResolver = kResolverIsNull}).Needs(angles, "angles == nullptr"),
        CaptureTag("veltoFaceEulerAngles"), angles, Says("get euler angle failed. return."));
}

int DeviceBaseImpl::GetFaceFaceRolls(zq::ZqaIppFrame* frame, faceRollsInfoResult* rolls)
{
    return CopyValuesByFace(
        Query(frame, {.noFrame = kSilent, .noResolver = kResolverIsNull}).Needs(rolls, "rolls == nullptr"),
        CaptureTag("veltoFaceRolls"), rolls, Says("get faceroll failed. return."));
}

int DeviceBaseImpl::SetVmFaceMaskResult(zq::ZqaIppFrame* frame, FaceMaskIppResult result)
{
    return Query(frame).Publish(Kiv::CamXProperty::kFaceMaskResult, &result, sizeof(result));
}

}  // namespace ZqCamera
