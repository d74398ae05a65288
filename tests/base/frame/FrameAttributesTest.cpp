#include <array>
#include <numeric>
#include <optional>
#include <thread>

#include "host/hal/FrameMaker.h"
#include "tests/support/FixedAnswers.h"
#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using namespace ZqCamera;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

FramePtr NewFrame()
{
    return std::make_shared<FrameImpl>(CameraBuffers());
}

// Any attribute, seen as one number that starts as `initial` and is 1 once changed.
struct Attribute {
    const char* name;
    bool inherited;
    std::function<void(Frame&)> change;
    std::function<int64_t(Frame&)> read;
    int64_t initial = 0;
};

// What a getter that writes an out-parameter returns as well: nothing, unless its row says.
struct AlsoReturns {
    std::optional<int> result;
};
constexpr AlsoReturns kReturns0{0};

template <typename T, typename Getter>
T Read(const char* name, Frame& frame, Getter get, AlsoReturns returns)
{
    if constexpr (std::is_invocable_v<Getter, Frame>) {
        return (frame.*get)();
    } else if constexpr (std::is_invocable_v<Getter, Frame, int>) {
        return (frame.*get)(9);
    } else {
        T value{};
        const auto call = [&] {
            if constexpr (std::is_invocable_v<Getter, Frame, T*>) {
                return (frame.*get)(&value);
            } else {
                return (frame.*get)(value);
            }
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            EXPECT_FALSE(returns.result.has_value())
                << name << " returns nothing, so its row gives no answer";
        } else {
            EXPECT_EQ(std::optional<int>(call()), returns.result) << name;
        }
        return value;
    }
}

template <typename T, typename Getter>
Attribute Number(const char* name, bool inherited, void (Frame::*set)(T), Getter get, int64_t initial = 0,
                 AlsoReturns returns = {})
{
    return {name, inherited, [set](Frame& frame) { (frame.*set)(static_cast<T>(1)); },
            [=](Frame& frame) { return static_cast<int64_t>(Read<T>(name, frame, get, returns)); }, initial};
}

template <typename T, typename Getter>
Attribute Number(const char* name, bool inherited, void (Frame::*set)(T), Getter get, AlsoReturns returns)
{
    return Number(name, inherited, set, get, 0, returns);
}

// Marks the last byte, which a short copy would lose.
template <typename Parameter, typename Getter>
Attribute Record(const char* name, bool inherited, void (Frame::*set)(Parameter), Getter get,
                 AlsoReturns returns = {})
{
    using T = std::remove_reference_t<Parameter>;
    static constexpr Kiv::Field<uint8_t> kLast{sizeof(T) - 1};
    return {name, inherited,
            [set](Frame& frame) {
                T value{};
                Kiv::MutableByteView::Of(value).Set(kLast, 1);
                (frame.*set)(value);
            },
            [=](Frame& frame) { return Kiv::ByteView::Of(Read<T>(name, frame, get, returns)).Get(kLast); }};
}

template <typename Getter>
Attribute Text(const char* name, bool inherited, void (Frame::*set)(std::string), Getter get,
               AlsoReturns returns = {})
{
    return {name, inherited, [set](Frame& frame) { (frame.*set)("x"); },
            [=](Frame& frame) { return Read<std::string>(name, frame, get, returns).size(); }};
}

template <typename Getter>
Attribute Rectangle(const char* name, bool inherited, void (Frame::*set)(ChiRect), Getter get)
{
    return {name, inherited,
            [set](Frame& frame) {
                (frame.*set)({1, 2, 3, 4});
            },
            [get](Frame& frame) {
                std::array<uint32_t, 4> r{};
                return (frame.*get)(&r[0], &r[1], &r[2], &r[3]) == 0 && r == std::array{1U, 2U, 3U, 4U};
            }};
}

template <typename T, typename Getter>
Attribute Pointer(const char* name, bool inherited, void (Frame::*set)(T*), Getter get)
{
    static int target;
    return {name, inherited, [set](Frame& frame) { (frame.*set)(reinterpret_cast<T*>(&target)); },
            [get](Frame& frame) { return static_cast<void*>((frame.*get)()) == &target; }};
}

#define ATTRIBUTE(kind, inherited, setter, getter, ...)                                                      \
    kind(#getter, inherited, &Frame::setter, &Frame::getter __VA_OPT__(, ) __VA_ARGS__)

constexpr bool kInherited = true;
constexpr bool kOwn = false;

std::vector<Attribute> Attributes()
{
    return {
        ATTRIBUTE(Number, kInherited, SetFrameNumber, getFrameNum),
        ATTRIBUTE(Number, kInherited, SetChiFrameNumber, GetChiFrameNum),
        ATTRIBUTE(Number, kInherited, SetStreamId, GetStreamId),
        ATTRIBUTE(Number, kInherited, SetInstanceId, GetInstanceId),
        ATTRIBUTE(Number, kInherited, SetZorlaMomentTime, GetZorlaMomentTime, -1),
        ATTRIBUTE(Number, kInherited, SetZorlaMomentDeleteTime, GetZorlaMomentDeleteTime, -1),
        ATTRIBUTE(Number, kInherited, SetZorlaCaptureTime, GetZorlaCaptureTime, -1),
        ATTRIBUTE(Number, kInherited, SetColorFilterArrayType, GetColorFilterArrayType),
        ATTRIBUTE(Number, kInherited, SetBpp, GetBpp),
        ATTRIBUTE(Number, kInherited, SetidcgDgainType, GetidcgDgainType),
        ATTRIBUTE(Number, kInherited, SetVideoInsensorzoomType, GetVideoInsensorzoomType),
        ATTRIBUTE(Number, kInherited, SetBshutterCapintent, GetBshutterCapintent),
        ATTRIBUTE(Number, kInherited, SetSensorModeIndex, GetSensorModeIndex),
        ATTRIBUTE(Number, kInherited, SetPrecaptureFlag, GetPrecaptureFlag),
        ATTRIBUTE(Number, kInherited, SetsensorsetModeId, GetsensorsetModeId, kReturns0),
        ATTRIBUTE(Number, kInherited, SetCurrentVideoState, GetCurrentVideoState),
        ATTRIBUTE(Number, kInherited, SetOnOffStreamState, GetOnOffStreamState),
        ATTRIBUTE(Number, kInherited, SetFrameCaptureType, GetFrameCaptureType, 0xFFFFFFFF),
        ATTRIBUTE(Number, kInherited, SetLivePhotoTimeStamp, GetLivePhotoTimeStamp),
        ATTRIBUTE(Number, kInherited, SetFrameOffset, GetFrameOffset),
        ATTRIBUTE(Number, kInherited, SetRemosaicFlag, GetRemosaicFlag),
        ATTRIBUTE(Number, kInherited, SetSelectThumbNailTime, GetSelectThumbNailTime),
        ATTRIBUTE(Number, kInherited, SetMotionSpeed, GetMotionSpeed, -1),
        ATTRIBUTE(Number, kInherited, SetStreamGetOisDataStatus, GetStreamGetOisDataStatus),
        ATTRIBUTE(Number, kInherited, SetStabFlag, GetStabFlag),
        ATTRIBUTE(Text, kInherited, SetJpegName, getJpegName, kReturns0),
        ATTRIBUTE(Text, kInherited, SetSnapshotType, GetSnapshotType),
        ATTRIBUTE(Rectangle, kInherited, SetframeDimension, GetframeDimension),
        ATTRIBUTE(Rectangle, kInherited, SetcropInfo, GetcropInfo),
        ATTRIBUTE(Record, kInherited, SetFacePortraitInfo, GetFacePortraitInfo),
        {"GetPostInstanceId", kInherited, [](Frame& frame) { frame.SetPostInstanceId({5}); },
         [](Frame& frame) { return frame.GetPostInstanceId().size(); }},
        {"GetJitterData", kInherited,
         [](Frame& frame) { frame.SetJitterData(Bytes(32).Put(31, '\1').data()); },
         [](Frame& frame) {
             Bytes jitter(32);
             frame.GetJitterData(jitter.data());
             return jitter[31];
         }},

        ATTRIBUTE(Number, kOwn, SetStreamType, GetStreamType),
        ATTRIBUTE(Number, kOwn, setFlag, getDropFlag, kReturns0),
        ATTRIBUTE(Number, kOwn, setDropFlagForJpeg, getDropFlagForJpeg),
        ATTRIBUTE(Number, kOwn, setDualMatchFlag, getDualMatchFlag),
        ATTRIBUTE(Number, kOwn, setGrade, GetGrade),
        ATTRIBUTE(Number, kOwn, SetZoomRatio, GetZoomRatio, kReturns0),
        ATTRIBUTE(Number, kOwn, SetSensorStageMode, GetSensorStageMode, -1),
        ATTRIBUTE(Number, kOwn, setCurRequestState, getCurRequestState, -1),
        ATTRIBUTE(Number, kOwn, setSatChangeCameraId, getSatChangeCameraId),
        ATTRIBUTE(Number, kOwn, setSatOutputBufferNum, getSatOutputBufferNum),
        ATTRIBUTE(Number, kOwn, SetPicSize, GetPicSize),
        ATTRIBUTE(Number, kOwn, SetAEFrameType, GetAEFrameType),
        ATTRIBUTE(Number, kOwn, SetCaptureTimerMode, IsCaptureTimerMode),
        ATTRIBUTE(Number, kOwn, setCaptureIntent, getCaptureIntent),
        ATTRIBUTE(Number, kOwn, SetSeqId, getSeqId, -1, kReturns0),
        ATTRIBUTE(Number, kOwn, SetRefindexSeqId, getRefindexSeqId, -1, kReturns0),
        ATTRIBUTE(Number, kOwn, SetSensorTimeIndex, GetSensorTimeIndex),
        ATTRIBUTE(Record, kOwn, SetEISWorkModes, GetEISWorkModes, kReturns0),
        ATTRIBUTE(Record, kOwn, SetTnrMatrix, GetTnrMatrix),
        ATTRIBUTE(Record, kOwn, SetDzWindowCropRegion, GetDzWindowCropRegion),
        ATTRIBUTE(Pointer, kOwn, SetORBData, GetORBData),
        ATTRIBUTE(Pointer, kOwn, SetPreCaptureCropRegion, GetPreCaptureCropRegion),
    };
}

TEST(FrameAttributes, EachHasItsDefaultAndAMemberOfItsOwnAndOnlySomeAreInherited)
{
    const auto attributes = Attributes();
    for (const Attribute& changed : attributes) {
        SCOPED_TRACE(changed.name);
        const FramePtr source = NewFrame();
        const FramePtr heir = NewFrame();
        changed.change(*source);
        source->attachBuffers(source.get(), true);
        heir->attachBuffers(source.get(), true);

        for (const Attribute& seen : attributes) {
            const bool same = &seen == &changed;
            EXPECT_EQ(seen.read(*source), same ? 1 : seen.initial) << seen.name;
            EXPECT_EQ(seen.read(*heir), same && seen.inherited ? 1 : seen.initial) << seen.name;
        }
    }
}

// Everything of a frame that a getter shows.
std::vector<int64_t> Observe(Frame& frame)
{
    std::vector<int64_t> seen;
    for (const Attribute& attribute : Attributes()) {
        seen.push_back(attribute.read(frame));
    }
    void* depth = nullptr;
    int depthSize = 0;
    frame.getDepthBuffer(&depth, &depthSize);
    uint8_t* exif = nullptr;
    uint32_t exifSize = 0;
    frame.GetCaptureExifs(&exif, exifSize);
    uint32_t width = 0;
    uint32_t height = 0;
    frame.getActualSize(&width, &height);
    seen.insert(seen.end(), {frame.getBufferCount(), frame.getTimestamp(0), reinterpret_cast<intptr_t>(depth),
                             depthSize, static_cast<int64_t>(frame.GetCustomBufferSize()),
                             reinterpret_cast<intptr_t>(exif), exifSize, width, height});
    return seen;
}

// Where an index is asked for, the frame has two, so that both sets name one.
const FixedGroup<Frame> kUnsupported[] = {
    {kNothing,
     {
         FIXED(release(in.out)),
         FIXED(attachWaterMarkBuffer(in.out, in.n, in.out)),
         FIXED(detachWaterMarkBuffer()),
         FIXED(attachJpegHdrBuffer(in.out, in.n, in.out)),
         FIXED(detachJpegHdrBuffer()),
         FIXED(attachGraphicBuffer(in.frame)),
         FIXED(detachGraphicBuffer()),
         FIXED(setPpMemStatListener(in.out)),
         FIXED(setRefMonitor(in.out, in.out)),
         FIXED(setSnapShotTag(in.out, in.n)),
         FIXED(setSnapShotHiddenTag(in.out, in.n)),
         FIXED(copyMetaData(in.frame)),
         FIXED(updateMdBufferInfo()),
         FIXED(attachAllFocusFrameInfoBuffer(in.frame)),
         FIXED(detachAllFocusFrameInfoBuffer()),
         FIXED(cacheSync()),
         FIXED(getGraphicBufferAddressAndSize(in.out, in.out, in.out, in.out, in.out)),
         FIXED(setBufferOptMask(in.out)),
         FIXED(getCustomBufferByName(in.out, in.out)),
         FIXED(setCropValidSizeInfo(in.n, in.n, in.n)),
         FIXED(setCropRoiInfo(in.n, in.n, in.n, in.n)),
         FIXED(setActualSize(in.n, in.n)),
         FIXED(setFixSizeMask()),
         FIXED(getInterpolateFlag(in.out)),
         FIXED(GetSensorCropROI(in.out)),
         FIXED(GetDumpExifJpgName(in.text)),
         FIXED(SetPipelineId(in.n)),
     }},
    {Int32(0),
     {
         FIXED(getType()),
         FIXED(SetImageTimestamp(in.out)),
         FIXED(getFrameIndex()),
         FIXED(addRef(in.out)),
         FIXED(getPHYS(in.index)),
         FIXED(getIOVA(in.index)),
         FIXED(getBufferSize(in.index)),
         FIXED(getDeptBufferSizeInfo(in.out, in.out, in.out, in.out, in.out, in.index)),
         FIXED(getDeptTimestamp(in.out, in.index)),
         FIXED(getRawType(in.out, in.index)),
         FIXED(getBufferSensorPosition(in.out, in.index)),
         FIXED(getBufferOptMask(in.out)),
         FIXED(GetRaw2YuvOutYuvCropRegion(in.out, in.index, in.index)),
         FIXED(getCaptureCropRegionInfo(in.out, in.index, in.index)),
         FIXED(getPQSettingMode(in.text, in.index)),
         FIXED(GetDownScaleBufferOffset(in.out)),
         FIXED(GetDevIOVA(in.n, in.index)),
         FIXED(GetVideoStatus()),
         FIXED(GetBufferPhySensorId(in.index)),
     }},
    {Int64(0), {FIXED(GetImageTimestamp()), FIXED(getMultiTimestamp(in.index))}},
    {kNullPointer,
     {
         FIXED(getMetadata()),
         FIXED(clone(in.out)),
         FIXED(getDepthAddr(in.index)),
         FIXED(getDeptIOVA(in.index)),
         FIXED(getDepthGraphicBuffer(in.index)),
     }},
    {Int32(-1), {FIXED(getCaptureInfo(in.out, in.index, in.index))}},
    {kEmptySharedPointer, {FIXED(GetAttachedGraphicBuffer())}},
    {EmptyCollection(sizeof(std::map<std::string, capture_exif_info>)), {FIXED(GetRawCaptureExifs())}},
};

TEST(FrameAttributes, AnUnsupportedOperationGivesItsFixedAnswerSilentlyAndTouchesNothing)
{
    TestFrame frame;
    frame.AddBuffer({.width = 60, .height = 30, .stride = 64, .sliceHeight = 32});
    frame.AddBuffer({.width = 40, .height = 20});
    frame.Set(Kiv::AndroidTag::kSensorTimestamp, int64_t{777});
    char data[4] = "abc";
    frame->attachDepthBuffer(data, 3);
    frame->attachCustomBuffer(data, 3, "mask");
    frame->SetCaptureExifs({new uint8_t[4], 4});
    frame->SetJpegName("jpeg");

    ExpectFixedAnswers(*frame, kUnsupported, [&] {
        return Snapshot{{"attributes", testing::PrintToString(Observe(*frame))},
                        {"metadata written", std::to_string(frame.Writes().size())}};
    });
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t size = 0;
    frame->getActualSize(&width, &height);
    EXPECT_THAT(std::tie(width, height), testing::FieldsAre(60, 30));
    width = height = 0;
    EXPECT_EQ(frame->getFrameSizeInfo(&width, &height, &size, 0), 0);
    EXPECT_THAT(std::tie(width, height, size), testing::FieldsAre(60, 30, 64U * 32));
}

TEST(FrameAttributes, AnHeirSharesMetadataWarpAndCustomBuffersButNoImage)
{
    InstallCustomEntry();
    const auto custom = Host::Buffers::Make({8});
    const auto info = std::make_shared<vdh_warp_info>();
    const auto region = std::make_shared<vdh_warp_roi>();
    const FramePtr heir = NewFrame();
    heir->insertCustomBuffer({{"own", custom}});
    EXPECT_EQ(heir->GetCaptureTimestamp(), -1);
    EXPECT_FALSE(heir->GetFacePortraitInfoStatus());
    {
        const auto request = std::make_shared<Host::Hal::Request>(12);
        request->Set(Kiv::AndroidTag::kSensorTimestamp, int64_t{777});
        const FramePtr source = Host::Hal::MakeFrame(request, {Host::Buffers::Make({8})}, {2, 5});
        source->AttachLumBuffer(Host::Buffers::Make({8}), 4);
        source->insertCustomBuffer({{"mask", custom}});
        source->SetPhysicalCameraMask({4, 32});
        source->AttachWarpInfo(info, region, 0);
        source->SetCaptureTimestamp();
        source->SetFacePortraitInfo({});
        source->SetCaptureExifs({new uint8_t[4], 4});
        source->setExParamsData(0, source.get());
        source->SetDeleteCallback([&](Frame& frame) { EXPECT_NE(&frame, heir.get()); });
        source->HoldFrame();
        heir->attachBuffers(source.get(), false);
    }
    heir->attachBuffers(heir.get(), false);
    heir->attachBuffers(nullptr, false);
    heir->AttachWarpInfo(nullptr, nullptr, 0);
    EXPECT_TRUE(Logged("E KivFrame: attachBuffers: attachBuffers() frameImpl is null!"));
    EXPECT_TRUE(Logged(", AttachWarpInfo: attach warp info is null"));

    EXPECT_EQ(heir->getTimestamp(0), 777);
    EXPECT_EQ(heir->GetCaptureTimestamp(), 777);
    EXPECT_EQ(heir->GetPhysicalCameraID(1), 5U);
    int sensorId = 0;
    EXPECT_EQ(heir->getBufferSensorId(&sensorId, 1), 0);
    EXPECT_EQ(sensorId, 32);
    EXPECT_TRUE(heir->GetFacePortraitInfoStatus());
    EXPECT_THAT(heir->GetCustomBuffer(), ElementsAre(Pair("mask", custom)));
    EXPECT_EQ(info.use_count() + region.use_count(), 4);
    heir->DetachWarpInfo(3);
    EXPECT_EQ(info.use_count() + region.use_count(), 2);

    uint32_t exifSize = 9;
    heir->GetCaptureExifs(nullptr, exifSize);
    EXPECT_EQ(exifSize, 0U);
    EXPECT_EQ(heir->getExParamsData(0), nullptr);
    EXPECT_EQ(Host::Buffers::LiveCount(), 1U);
    EXPECT_TRUE(heir->HoldFrame());
}

TEST(FrameAttributes, FramesInheritFromEachOtherWhileTheirCustomBuffersChange)
{
    const FramePtr first = NewFrame();
    const FramePtr second = NewFrame();
    const auto buffer = Host::Buffers::Make({8});
    std::thread writer([&] {
        for (int i = 0; i < 300; ++i) {
            for (const FramePtr& frame : {first, second}) {
                frame->detachCustomBuffer();
                frame->insertCustomBuffer({{"a", buffer}, {"b", buffer}});
            }
        }
    });
    for (int i = 0; i < 300; ++i) {
        first->attachBuffers(second.get(), false);
        second->attachBuffers(first.get(), false);
        EXPECT_THAT(first->GetCustomBufferNames(), testing::AnyOf(IsEmpty(), ElementsAre("a", "b")));
    }
    writer.join();
}

std::vector<uint8_t> OisBlock(Frame& frame, int expectedCount)
{
    void* block = nullptr;
    int count = -1;
    frame.GetOISData(&block, count);
    EXPECT_EQ(count, expectedCount);
    return {static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + 256 * 96};
}

TEST(FrameAttributes, KeepsTwoPartsOfAtMost256OisSamples)
{
    std::vector<uint8_t> samples(256 * 96);
    std::iota(samples.begin(), samples.end(), 1);
    const auto kept = [&](size_t count) {
        std::vector<uint8_t> block(samples.size());
        for (size_t i = 0; i < count * 96; ++i) {
            block[i] = i % 96 < 8 || (i % 96 >= 16 && i % 96 < 32) ? samples[i] : 0;
        }
        return block;
    };

    const FramePtr frame = NewFrame();
    frame->SetOISData(samples.data(), 300);
    frame->SetOISData(samples.data(), 0);
    frame->SetOISData(nullptr, 5);
    EXPECT_EQ(CountLogged("I KivFrame: SetOISData: SetOISData : no input ois data"), 2U);
    EXPECT_EQ(OisBlock(*frame, 256), kept(256));

    void* own = nullptr;
    int count = 0;
    frame->GetOISData(&own, count);
    frame->SetOISData(own, 2);
    EXPECT_EQ(OisBlock(*frame, 2), kept(2));
    frame->GetOISData(nullptr, count);
    EXPECT_EQ(count, 0);

    const FramePtr heir = NewFrame();
    heir->attachBuffers(frame.get(), false);
    EXPECT_THAT(OisBlock(*heir, 0), Each(0));
    heir->attachBuffers(frame.get(), true);
    EXPECT_EQ(OisBlock(*heir, 2), kept(2));
    EXPECT_TRUE(Logged("D KivFrame: attachBuffers: attachBuffers() OisData size = 2!"));
}

// A leak or a double release fails under the address sanitizer.
TEST(FrameAttributes, OwnsEachBlockOfExifBytesOnce)
{
    const FramePtr frame = NewFrame();
    uint8_t untouched = 0;
    uint8_t* data = &untouched;
    uint32_t size = 9;
    frame->SetCaptureExifs({new uint8_t[4], 0});
    frame->GetCaptureExifs(&data, size);
    EXPECT_EQ(data, &untouched);
    EXPECT_EQ(size, 0U);

    auto* bytes = new uint8_t[4]{1, 2, 3, 4};
    frame->SetCaptureExifs({bytes, 4});
    frame->SetCaptureExifs({bytes, 3});
    frame->GetCaptureExifs(&data, size);
    EXPECT_THAT(std::vector(data, data + size), ElementsAre(1, 2, 3));
}

TEST(FrameAttributes, AnswersBadIndexesAndNullOutputs)
{
    const FramePtr frame = NewFrame();
    int zero = 0;
    int one = 1;
    frame->setExParamsData(0, &zero);
    frame->setExParamsData(1, &one);
    frame->setExParamsData(2, nullptr);
    EXPECT_EQ(frame->getExParamsData(0), &zero);
    EXPECT_EQ(frame->getExParamsData(1), &one);
    EXPECT_EQ(frame->getExParamsData(2), nullptr);

    frame->SetPhysicalCameraMask({4});
    EXPECT_EQ(frame->getBufferSensorId(nullptr, 0), -1);
    EXPECT_EQ(frame->getBufferSensorId(&one, 1), -1);
    EXPECT_EQ(frame->getBufferSensorId(&one, -1), -1);
    EXPECT_EQ(one, 1);
    EXPECT_EQ(frame->GetsensorsetModeId(nullptr), 0);
    EXPECT_EQ(frame->GetcropInfo(nullptr, nullptr, nullptr, nullptr), 0);
    frame->SetJitterData(nullptr);
    frame->GetJitterData(nullptr);

    EXPECT_EQ(frame->GetPhysicalCameraID(-1), 0U);
    EXPECT_EQ(frame->getDropFlag(nullptr), -1);
    frame->GetBpp(nullptr);
    frame->GetidcgDgainType(nullptr);
    frame->GetVideoInsensorzoomType(nullptr);
    frame->GetBshutterCapintent(nullptr);
    frame->getDropFlagForJpeg(nullptr);
    frame->getDualMatchFlag(nullptr);
    frame->GetSensorModeIndex(nullptr);
    frame->GetColorFilterArrayType(nullptr);
    frame->GetSensorStageMode(nullptr);
    EXPECT_THAT(
        LogLines(),
        ElementsAre(
            "E KivFrame: GetPhysicalCameraID: GetPhysicalCameraID error index(-1), physicalid size is 0",
            "E KivFrame: getDropFlag: input ptr is null", "E KivFrame: GetBpp: input pBpp is null",
            "E KivFrame: GetidcgDgainType: input idcgDgainType is null",
            "E KivFrame: GetVideoInsensorzoomType: input videoInsensorzoomTag is null",
            "E KivFrame: GetBshutterCapintent: input bshutterIntent is null",
            "E KivFrame: getDropFlagForJpeg: input ptr is null",
            "E KivFrame: getDualMatchFlag: input ptr is null",
            "E KivFrame: GetSensorModeIndex: input ptr is null",
            "E KivFrame: GetColorFilterArrayType: input ptr is null",
            "E KivFrame: GetSensorStageMode: input ptr is null"));
}

}  // namespace
