#include <ctime>

#include "base/frame/FrameImpl.h"
#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using namespace ZqCamera;
using Kiv::TagSection::kCapture;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kStatic = ChiMetadataType::kStatic;
constexpr auto kDynamic = ChiMetadataType::kDynamic;
constexpr uint32_t kTag = 0xE0002;

// What the platform received, taken apart by byte offset and not by the library's own records.
struct Received {
    std::vector<uint8_t> info;  // with its pointers to the records below zeroed
    std::vector<uint8_t> tagData;
    uint32_t tag = 0;
    std::optional<uint32_t> selector;
    void* handle = nullptr;
    int camera = 0;
};
Received g_received;
int g_value;

int Receive(uint8_t* info)
{
    uint32_t size = 0;
    memcpy(&size, info, sizeof(size));
    g_received.info.assign(info, info + size);
    const auto take = [&](size_t offset) {
        const Kiv::MutableByteView record(g_received.info.data(), size);
        auto* pointer = record.Get<uint8_t*>(offset);
        record.Set(Kiv::Field<void*>{offset}, nullptr);
        return pointer;
    };
    g_received.tag = Kiv::ByteView(take(24), 4).Get<uint32_t>(0);
    uint8_t* tagData = take(32);
    g_received.tagData.assign(tagData, tagData + 48);
    const Kiv::ByteView selector(take(48), 4);
    g_received.selector = selector ? std::optional(selector.Get<uint32_t>(0)) : std::nullopt;
    Kiv::MutableByteView(tagData, 48).Set(Kiv::Field<void*>{16}, &g_value);
    return 42;
}

// A platform with just one function of the node interface.
class FrameWire : public testing::Test {
protected:
    template <typename Function>
    void Offer(size_t offset, Function* function)
    {
        node = {};
        Kiv::MutableByteView::Of(node).Set(Kiv::Field<Function*>{offset}, function);
        frame.View().pChiNodeInterface = &node;
        g_received = {};
    }
    void Offer(size_t offset)
    {
        Offer(
            offset, +[](ChiMetadataInfo* info) { return Receive(reinterpret_cast<uint8_t*>(info)); });
    }

    Bytes Info(uint32_t size) const { return Bytes(size).Put(0, size).Put(8, frame.View().session); }

    void ExpectRead(void* result, uint32_t tag)
    {
        EXPECT_EQ(result, &g_value);
        EXPECT_EQ(g_received.info, Info(56).Put(16, 1).Put(40, 1));
        EXPECT_EQ(g_received.tagData, Bytes(48).Put(8, TestFrame::kRequestId));
        EXPECT_EQ(g_received.tag, tag);
        EXPECT_EQ(g_received.selector, 3U);
    }

    TestFrame frame;
    ChiNodeInterface node{};
};

TEST_F(FrameWire, AReadThroughTheNodeSendsExactlyTheseBytes)
{
    frame.View().inputSectionFlag = 0;
    Offer(0x18);
    ExpectRead(frame->GetRealtimeMetaData(kTag, kStatic, 3), kTag);
    Offer(0x18);
    ExpectRead(frame->GetMetaData(kTag, kStatic, 3, TestFrame::kCameraCount, true), 0x080E0002);
    Offer(0x100);
    ExpectRead(frame->GetDataList(kTag, kStatic, 3, 9), kTag);
    Offer(
        0xC8, +[](ChiMetadataInfo* info, uint32_t camera) {
            g_received.camera = camera;
            return Receive(reinterpret_cast<uint8_t*>(info));
        });
    ExpectRead(frame->GetDynamicMetaByCamId(kTag, kStatic, 3, 6), kTag);
    EXPECT_EQ(g_received.camera, 6);
}

TEST_F(FrameWire, AReadOfACameraGoesThroughItsHandle)
{
    Host::Hal::Functions().GetFrameMetadata = [](void* handle, ChiMetadataInfo* info, int camera) {
        g_received = {.handle = handle, .camera = camera};
        return Receive(reinterpret_cast<uint8_t*>(info));
    };
    frame = TestFrame();
    ExpectRead(frame->GetMetaData(kTag, kStatic, 3, 2, true), kTag);
    EXPECT_EQ(g_received.handle, frame.View().cameras[2]->handle);
    EXPECT_EQ(g_received.camera, -1);

    frame.View().inputSectionFlag = 0;
    ExpectRead(frame->GetMetaData(kTag, kStatic, 3, 2, true), 0x080E0002);
    ExpectRead(frame->GetMetaData(kTag, kStatic, 3, 2, false), kTag);
}

TEST_F(FrameWire, AReadOfAStreamSendsTheShortRecord)
{
    Offer(
        0xE0, +[](ChiPSMetadataInfo* info) { return Receive(reinterpret_cast<uint8_t*>(info)); });
    EXPECT_EQ(frame->GetPSMetaData(kTag, 5, 9), &g_value);
    EXPECT_EQ(g_received.info, Info(40).Put(16, 5).Put(20, 1));
    EXPECT_EQ(g_received.tagData, Bytes(48).Put(8, TestFrame::kRequestId));
    EXPECT_EQ(g_received.tag, kTag);
}

TEST_F(FrameWire, AWriteThroughTheNodeSendsExactlyTheseBytes)
{
    int32_t values[3] = {};
    Offer(0x20);
    EXPECT_EQ(frame->SetMetaData(kTag, values, 3), 42);
    EXPECT_EQ(g_received.info, Info(56).Put(16, 1));
    EXPECT_EQ(g_received.tagData,
              Bytes(48).Put(0, 48).Put(8, TestFrame::kRequestId).Put(16, &values[0]).Put(24, uint64_t{3}));
    EXPECT_EQ(g_received.tag, kTag);
    EXPECT_EQ(g_received.selector, std::nullopt);
}

TEST_F(FrameWire, TheCameraIdComesFromTheSession)
{
    Offer(
        0x140, +[](void* session, uint32_t* cameraId) {
            g_received.handle = session;
            *cameraId += 7;
            return 0;
        });
    EXPECT_EQ(frame->GetCameraID(), 7U);
    EXPECT_EQ(g_received.handle, frame.View().session);
}

TEST(FrameMetadata, WritesAndFilesReachTheCameraNamed)
{
    TestFrame frame;
    const int32_t values[2] = {800, 100};
    frame.View().cameras[2] = nullptr;
    for (const uint32_t camera : {1, 2, 4}) {
        frame->SetMetaTagValue(kTag, values, 2, 3, camera);
        frame->DumpChiMetadata("out.bin", camera);
        frame->ReadChiMetadata("in.bin", camera);
    }
    ASSERT_EQ(frame.Writes().size(), 1U);
    EXPECT_EQ(frame.LastWrite(kTag, {.camera = 1, .selector = 3}).value().bytes, Bytes(8).Put(0, values));
    EXPECT_THAT(Calls("Metadata."), ElementsAre("Metadata.Dump(1, out.bin)", "Metadata.Read(1, in.bin)"));
    EXPECT_EQ(CountLogged("D KivFrame: SetMetaTagValue: SetMetaTagValue: tagID = 917506, typeId = 3"), 3U);
    EXPECT_TRUE(Logged("I KivFrame: ReadChiMetadata: chiMetadata filename = in.bin, index = 4"));

    int unwritten = 0;
    EXPECT_EQ(frame->getMdBufferAddr(&unwritten, 1), frame.View().cameras[1]->metadata.get());
    EXPECT_EQ(frame->getMdBufferAddr(nullptr, 1), nullptr);
    for (const int camera : {-1, 2, 4}) {
        EXPECT_EQ(frame->getMdBufferAddr(&unwritten, camera), nullptr);
    }
    EXPECT_EQ(CountLogged("getMdBufferAddr error"), 4U);
}

void ExpectNothingThroughTheNode(Frame& frame)
{
    int32_t value = 0;
    EXPECT_EQ(frame.GetMetaData(kTag, kDynamic, 0, 9, true), nullptr);
    EXPECT_EQ(frame.GetRealtimeMetaData(kTag, kDynamic, 0), nullptr);
    EXPECT_EQ(frame.GetDynamicMetaByCamId(kTag, kDynamic, 0, 0), nullptr);
    EXPECT_EQ(frame.GetDataList(kTag, kDynamic, 0, 0), nullptr);
    EXPECT_EQ(frame.GetPSMetaData(kTag, 0, 0), nullptr);
    EXPECT_NE(frame.SetMetaData(kTag, &value, 1), 0);
    EXPECT_EQ(frame.GetCameraID(), 0U);
}

TEST(FrameMetadata, AFrameWithoutAViewFindsNothing)
{
    const auto frame = std::make_shared<FrameImpl>(CameraBuffers());
    ChiVendorTagBaseInfo tag{.tagId = 5, .section = kCapture, .key = "timeIndex"};
    ExpectNothingThroughTheNode(*frame);
    EXPECT_NE(frame->GetVendorTagBase(&tag), 0);
    EXPECT_EQ(tag.tagId, 5U);
    EXPECT_EQ(frame->GetRequestID(), 0U);
    EXPECT_EQ(LogLines().size(), 6U);
    EXPECT_EQ(CountLogged("m_halMeta is null"), 6U);
    EXPECT_TRUE(Logged("E KivFrame: GetDataList: GetDataList m_halMeta is null"));

    frame->SetMetaTagValue(kTag, &tag, 1, 0, 0);
    frame->DumpChiMetadata(nullptr, 0);
    frame->SetCaptureTimestamp();
    EXPECT_EQ(frame->GetCaptureTimestamp(), 0);
    EXPECT_EQ(frame->getRealTimestamp(0), 0);
    EXPECT_TRUE(Logged("E KivFrame: getRealTimestamp: getRealTimestamp error !"));
}

TEST(FrameMetadata, WhatThePlatformLacksCountsAsNotFound)
{
    TestFrame frame;
    frame.Set(kTag, 1).Set(kTag, 1, {.camera = 1}).Set(kTag, 1, kRealtime);
    frame.View().cameras[0]->handle = nullptr;
    frame.View().cameras[2] = nullptr;
    EXPECT_EQ(frame->GetMetaData(kTag, kDynamic, 0, 0, true), nullptr);
    EXPECT_NE(frame->GetMetaData(kTag, kDynamic, 0, 1, true), nullptr);
    EXPECT_EQ(frame->GetMetaData(kTag, kDynamic, 0, 2, true), nullptr);

    // The function table is the frame's own, and is not inherited.
    Host::Hal::Functions() = {};
    const FramePtr heir = frame->KivCreateFrame(nullptr);
    heir->attachBuffers(frame, false);
    EXPECT_EQ(heir->GetMetaData(kTag, kDynamic, 0, 1, true), nullptr);
    EXPECT_THAT(LogLines(), IsEmpty());

    const ChiNodeInterface noFunctions{};
    frame.View().pChiNodeInterface = &noFunctions;
    ExpectNothingThroughTheNode(*heir);
    EXPECT_THAT(LogLines(),
                ElementsAre("E KivFrame: GetRealtimeMetaData: GetRealtimeMetaData m_halMeta is null"));
    frame.View().pChiNodeInterface = nullptr;
    ExpectNothingThroughTheNode(*heir);
    EXPECT_TRUE(Logged("E KivFrame: GetMetaData: GetMetaData pChiNodeInterface is null"));

    frame.View().SetTag = nullptr;
    frame.View().Dump = nullptr;
    heir->SetMetaTagValue(kTag, &kTag, 1, 0, 1);
    heir->DumpChiMetadata("out.bin", 1);
    EXPECT_THAT(frame.Writes(), IsEmpty());
}

TEST(FrameMetadata, TagsResolveThroughTheNodeOrElseThroughTheFunctionTable)
{
    Host::Hal::Functions().GetTagEnum = [](const char*, const char* key, uint32_t* tagId) {
        if (key[0] != 'a') {
            return 9;
        }
        *tagId = 77;
        return 0;
    };
    TestFrame frame;
    const auto resolve = [&](const char* key) {
        ChiVendorTagBaseInfo tag{.tagId = 5, .section = kCapture, .key = key};
        const int result = frame->GetVendorTagBase(&tag);
        return std::pair(result, tag.tagId);
    };
    EXPECT_EQ(resolve("a"), std::pair(0, TagId("a").id));
    // Neither the node nor the resolver is handed a record that is not there.
    EXPECT_EQ(frame->GetVendorTagBase(nullptr), -1);
    frame.View().pChiNodeInterface = nullptr;
    EXPECT_EQ(frame->GetVendorTagBase(nullptr), -1);
    EXPECT_EQ(CountLogged("GetVendorTagBase: info == nullptr is true, return -1!"), 2U);
    EXPECT_EQ(resolve("a"), std::pair(0, 77U));
    EXPECT_EQ(resolve("b"), std::pair(9, 0U));
    frame.View().cameras.clear();
    EXPECT_EQ(resolve("a"), std::pair(-1, 5U));
}

TEST(FrameMetadata, AnUnresolvedCaptureTagIsAbsentAndNotTagZero)
{
    TestFrame frame;
    frame.Set("timeIndex", int64_t{1} << 40).Set("previewCameraIndex", uint8_t{200}).Set(0U, uint8_t{1});
    int logicalId = 0;
    EXPECT_EQ(frame->GetTimeIndex(3), int64_t{1} << 40);
    EXPECT_EQ(frame->getBufferLogicalId(&logicalId, 3), 0);
    EXPECT_EQ(frame->getBufferLogicalId(nullptr, 0), -1);

    Host::Hal::HideTag(kCapture, "timeIndex");
    Host::Hal::HideTag(kCapture, "previewCameraIndex");
    EXPECT_EQ(frame->GetTimeIndex(0), 0);
    EXPECT_EQ(frame->getBufferLogicalId(&logicalId, 0), -1);
    EXPECT_EQ(logicalId, 200);
    EXPECT_THAT(LogLines(), ElementsAre("E KivFrame: GetTimeIndex: GetTimeIndex error !",
                                        "E KivFrame: getBufferLogicalId: getBufferLogicalId error !"));
}

int64_t Now(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1'000'000'000 + time.tv_nsec;
}

TEST(FrameMetadata, TheRealTimestampIsOnTheWallClock)
{
    constexpr int64_t kMinute = 60'000'000'000;
    TestFrame frame;
    const int64_t before = Now(CLOCK_REALTIME);
    const int64_t exposed = Now(CLOCK_BOOTTIME) - kMinute;
    frame.Set(0xE0010, exposed, {.camera = 1});
    EXPECT_EQ(frame->getTimestamp(1), exposed);
    EXPECT_EQ(frame->getTimestamp(0), 0);

    const int64_t real = frame->getRealTimestamp(1);
    EXPECT_GE(real + kMinute, before);
    EXPECT_LE(real + kMinute, Now(CLOCK_REALTIME));
}

TEST(FrameMetadata, AReadAllocatesNothing)
{
    TestFrame frame;
    frame.Set("timeIndex", int64_t{5}).Set(kTag, 1, kRealtime);
    const auto read = [&] {
        EXPECT_EQ(frame->GetTimeIndex(0), 5);
        EXPECT_NE(frame->GetRealtimeMetaData(kTag, kDynamic, 0), nullptr);
    };
    read();
    EXPECT_EQ(CountAllocations(read), 0U);
}

}  // namespace
