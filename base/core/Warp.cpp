// The warps of camera switching, and those that the framework has the image-correction (ICA) stage apply.
#include <cstring>

#include "base/core/DeviceBaseImpl.h"
#include "framework/records/Eis.h"

namespace ZqCamera {

namespace {

// Moves warp data between a frame's metadata and the caller. Matrices, a crop transform pointer
// and a perspective transform are read out; warp records are written in, each as four parts under
// separate keys. The display and the video writer share one set of guards but use different key
// names. getICAWarpInfo reads the key that setDisplayWarpInfoToDevice writes its perspective part
// to, so both must agree on that layout.
constexpr auto kLogTag = LogTag::kDevice;

constexpr size_t kMatrixSize = PreviewPerspectiveTransform::kMatrixSize;
constexpr Guards kWarpWriteGuards{.noFrame = Says("frame point is NUll return").AsDebug()};

constexpr Tag IcaTag(const char* key)
{
    return {"org.quic.camera2.normalipeicaconfigs", key};
}

// Writes one part of a warp record. A key that does not resolve is skipped, which is no failure.
template <size_t Size>
void WritePart(FrameQuery& query, const char* key, const uint8_t (&part)[Size])
{
    // The size is deduced from the array, so the length passed is that of the field in bytes. A
    // pointer argument would not compile.
    query.Write(IcaTag(key), part, Size);
}

// The padding between the fields stays the caller's.
void CopyFields(const PreviewPerspectiveTransform& from, PreviewPerspectiveTransform& to)
{
    to.enable = from.enable;
    to.reuse = from.reuse;
    to.columns = from.columns;
    to.rows = from.rows;
    std::memcpy(to.matrices, from.matrices, sizeof(to.matrices));
    to.confidence = from.confidence;
    to.bypassAlignment = from.bypassAlignment;
    to.definedOnWidth = from.definedOnWidth;
    to.definedOnHeight = from.definedOnHeight;
    to.lastWord = from.lastWord;
}

}  // namespace

// The pointer carries no length, so the caller's array must have room for kMatrixSize values. The
// same holds for GetFullWarpArray.
int DeviceBaseImpl::GetWarpArray(zq::ZqaIppFrame* frame, float* matrix)
{
    return Query(frame).CopyArray(CaptureTag("mainSATWarp").Realtime(), matrix, kMatrixSize);
}

int DeviceBaseImpl::GetFullWarpArray(zq::ZqaIppFrame* frame, float* matrix)
{
    return Query(frame).CopyArray(CaptureTag("fullSATWarp").Realtime(), matrix, kMatrixSize);
}

const void* DeviceBaseImpl::GetWarpsCropTransform(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame, kFramePointerGuards);
    const void* transform = query.Find(Tag("com.qti.chi.warpsTransform", "warpsCropTransform").DataList());
    if (query) {
        KIV_LOGI("%s: pData(%p)!", KIV_FUNC, transform);
    }
    // The pointer is handed on as Find gave it, without a size or a copy. The check above decides
    // only about the log.
    return transform;
}

int DeviceBaseImpl::setDisplayWarpInfoToDevice(zq::ZqaIppFrame* frame, vdh_normal_warp_info& warp)
{
    auto query = Query(frame, kWarpWriteGuards);
    WritePart(query, "NormalICAInPerspectiveTransform", warp.perspective);
    WritePart(query, "NormalICAInPerspectiveMatrixTransform", warp.perspectiveMatrix);
    WritePart(query, "NormalICAInGridOut2InTransform", warp.gridOutToIn);
    WritePart(query, "NormalICAInGridIn2OutTransform", warp.gridInToOut);
    // WritePart returns nothing, so a skipped part does not show in this result.
    return query.GuardResult();
}

int DeviceBaseImpl::setVideoWarpInfoToDevice(zq::ZqaIppFrame* frame, vdh_normal_warp_info& warp)
{
    KIV_LOGD("%s,enter", KIV_FUNC);
    auto query = Query(frame, kWarpWriteGuards).NeedsResolver();
    // Ends before the first part is written, so a failed guard leaves no partial record.
    if (!query) {
        return -1;
    }
    WritePart(query, "NormalVideoICAInPerspectiveTransform", warp.perspective);
    WritePart(query, "NormalVideoICAInPerspectiveMatrixTransform", warp.perspectiveMatrix);

    // Resolved apart from the write so that the id and the result can be logged. The 0 put in for
    // a missing id serves the log alone.
    const auto gridId = query.Resolve(IcaTag("NormalVideoICAInGridOut2InTransform"));
    KIV_LOGD("NormalVideoICAInGridOut2InTransform  get the tagID=%ld,with res=%d",
             static_cast<int64_t>(gridId.value_or(0)), query.ResolveResult());
    if (gridId) {
        query.Write(*gridId, warp.gridOutToIn, sizeof(warp.gridOutToIn));
    }

    WritePart(query, "NormalVideoICAInGridIn2OutTransform", warp.gridInToOut);
    KIV_LOGD("%s,exit", KIV_FUNC);
    // Reached even if a key did not resolve: 0 does not promise that all four parts were written.
    return 0;
}

int DeviceBaseImpl::getICAWarpInfo(zq::ZqaIppFrame* frame, PreviewPerspectiveTransform* transform)
{
    KIV_LOGD("%s,enter", KIV_FUNC);
    auto query = Query(frame, kCustomEntryGuards).NeedsResolver().Needs(transform, "transform == nullptr");
    if (!query) {
        return -1;
    }
    const auto id = query.Resolve(IcaTag("NormalICAInPerspectiveTransform"));
    KIV_LOGD("NormalICAInPerspectiveTransform has tag id %u, result %d", id.value_or(0),
             query.ResolveResult());
    // An unresolved key and a missing entry both end up as an empty optional, and so in the same
    // failure.
    const auto found = id ? query.Get<PreviewPerspectiveTransform>(*id) : std::nullopt;
    if (!found) {
        return Fail(Says("%s() pPerspectiveTransform is NULL!"));
    }

    // The caller's record is first touched here, so it keeps its old content on each failure
    // above.
    CopyFields(*found, *transform);
    KIV_LOGD("get the PreviewPerspectiveTransform [%d,%d,%d,%d]", found->enable, found->reuse,
             static_cast<int>(found->columns), found->rows);
    KIV_LOGD("%s,exit", KIV_FUNC);
    return 0;
}

}  // namespace ZqCamera
