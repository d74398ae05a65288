#include "base/frame/FrameImpl.h"
#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using namespace ZqCamera;
using Host::Buffers::Description;
using Host::Buffers::LiveCount;
using Host::Buffers::Make;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

std::string_view TextAt(const void* address, int size)
{
    return {static_cast<const char*>(address), static_cast<size_t>(size)};
}

TEST(FrameBuffers, DescribesTheBufferAtAnIndex)
{
    TestFrame frame({Make({10, 2})});
    const auto buffer = frame.AddBuffer({.width = 60, .height = 30, .stride = 64, .sliceHeight = 32});
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t size = 0;
    EXPECT_EQ(frame->getFrameSizeInfo(&width, &height, &size, 1), 0);
    EXPECT_THAT(std::tie(width, height, size), FieldsAre(60, 30, 2048));
    EXPECT_EQ(frame->getFrameSizeInfo(nullptr, nullptr, nullptr, 1), 0);
    EXPECT_EQ(frame->getStride(1), 64);
    EXPECT_EQ(frame->getSliceHeight(1), 32);
    EXPECT_EQ(frame->getShareFd(1), buffer->GetShareFd());
    EXPECT_EQ(frame->getBuffer(1), buffer->GetAddress());
    EXPECT_EQ(frame->getGraphicBuffer(1), buffer.get());
    frame->getActualSize(&width, &height);
    EXPECT_THAT(std::tie(width, height), FieldsAre(10, 2));
}

TEST(FrameBuffers, TranslatesKnownFormatsAndLeavesTheOutputAloneForOthers)
{
    const std::pair<uint32_t, int> cases[] = {{266, 12}, {267, -7}, {269, 0},  {270, 1},  {274, 5},
                                              {275, 13}, {276, 6},  {277, 11}, {279, -7}, {280, 14},
                                              {281, 15}, {282, 16}, {257, -7}, {1022, 11}};
    for (const auto& [code, expected] : cases) {
        int format = -7;
        EXPECT_EQ(TestFrame({Make({4, 4, code})})->getFormat(&format, 0), 0);
        EXPECT_EQ(format, expected) << code;
    }
}

TEST(FrameBuffers, FailsForABadIndexOrANullEntryAndWritesNothing)
{
    TestFrame frame(CameraBuffers(1));
    uint32_t size = 7;
    int format = 7;
    for (const int index : {-1, 0, 1}) {
        EXPECT_EQ(frame->getBuffer(index), nullptr);
        EXPECT_EQ(frame->getFrameSizeInfo(&size, &size, &size, index), -1);
        EXPECT_EQ(frame->getFormat(&format, index), -1);
        EXPECT_EQ(frame->getStride(index), -1);
        EXPECT_EQ(frame->getSliceHeight(index), -1);
        EXPECT_EQ(frame->getShareFd(index), 0);
        EXPECT_EQ(frame->getGraphicBuffer(index), nullptr);
    }
    frame->getActualSize(&size, &size);
    EXPECT_EQ(size + format, 14U);

    EXPECT_EQ(CountLogged("E KivFrame: getBuffer: getBuffer getBuffer failed"), 3U);
    EXPECT_EQ(CountLogged("getFormat: getFormat getBuffer failed"), 2U);
    EXPECT_TRUE(Logged("getFormat: getFormat getFormat failed"));
    EXPECT_TRUE(Logged("getFrameSizeInfo getBuffer failed -1, 1"));
    EXPECT_TRUE(Logged("getFrameSizeInfo getFrameSizeInfo failed"));
    EXPECT_TRUE(Logged("getShareFd: invalid index=1, bufCount=1 or buffer is null"));
    EXPECT_TRUE(Logged("getActualSize getActualSize failed"));
}

TEST(FrameBuffers, InsertsAnywhereUpToTheEnd)
{
    const CameraBuffers buffers{Make({1}), Make({2}), Make({3})};
    TestFrame frame;
    EXPECT_EQ(frame->InsertBuffer(0, buffers[1]), 0);
    EXPECT_EQ(frame->InsertBuffer(1, buffers[2]), 0);
    EXPECT_EQ(frame->InsertBuffer(0, buffers[0]), 0);
    EXPECT_EQ(frame->InsertBuffer(4, buffers[0]), -1);
    EXPECT_EQ(frame->getCameraBuffers(), buffers);
    EXPECT_THAT(LogLines(), ElementsAre("E KivFrame: InsertBuffer: insertBuffer: invalid index 4!"));
}

TEST(FrameBuffers, EachPoolBufferReturnsOnceThroughOneOfTheCallbacks)
{
    std::vector<uint32_t> removed;
    std::vector<uint32_t> leftAtTheEnd;
    {
        TestFrame frame;
        for (const uint32_t width : {1, 2, 3, 4, 5}) {
            frame.AddBuffer({width})->SetReturnFlag(width == 2 ? 2 : 1);
        }
        frame->SetDeleteBuffer(
            [&](Frame& from, int index) { removed.push_back(from.getGraphicBuffer(index)->GetWidth()); });
        frame->SetDeleteCallback([&](Frame& dying) {
            for (const auto& buffer : dying.getCameraBuffers()) {
                leftAtTheEnd.push_back(buffer->GetWidth());
            }
            EXPECT_EQ(dying.GetRequestID(), TestFrame::kRequestId);
        });

        frame->deleteBuffer(frame.Shared(), -1);
        frame->deleteBuffer(frame.Shared(), 5);
        frame->deleteBuffer(frame.Shared(), 2);
        frame->deleteBuffer(frame.Shared(), 1);  // not a pool's
        EXPECT_EQ(LiveCount(), 3U);
    }
    EXPECT_THAT(removed, ElementsAre(3));
    EXPECT_THAT(leftAtTheEnd, ElementsAre(1, 4, 5));
    EXPECT_EQ(LiveCount(), 0U);
    EXPECT_THAT(LogLines(), IsEmpty());
}

TEST(FrameBuffers, DeletingGoesByTheFlagInTheFrameThatIsGiven)
{
    TestFrame frame({Make({1}), Make({2}), Make({3}), Make({4})});
    TestFrame other;
    other.AddBuffer({9})->SetReturnFlag(1);
    frame->deleteBuffer(other.Shared(), 0);  // no callback yet

    std::vector<Frame*> given;
    frame->SetDeleteBuffer([&](Frame& from, int) { given.push_back(&from); });
    frame->deleteBuffer(other.Shared(), 1);
    frame->deleteBuffer(nullptr, 0);
    frame->deleteBuffer(other.Shared(), 0);
    EXPECT_THAT(given, ElementsAre(other.Shared().get()));
    EXPECT_EQ(frame->getBufferCount(), 0);
    EXPECT_EQ(other->getBufferCount(), 1);
}

TEST(FrameBuffers, ANewFrameHoldsOnlyWhatItWasBuiltOver)
{
    struct Inner : VmKiv::KivInnerBuffer {
        CameraBufferPtr GetCameraBuffer() override { return buffer; }
        CameraBufferPtr buffer = Make({8});
    };
    auto inner = std::make_shared<Inner>();
    const auto wrapper = std::make_shared<FrameImpl>(inner);
    EXPECT_THAT(wrapper->getCameraBuffers(), ElementsAre(inner->buffer));
    EXPECT_EQ(inner.use_count(), 2);
    EXPECT_EQ(std::make_shared<FrameImpl>(std::shared_ptr<Inner>())->getBufferCount(), 0);

    TestFrame frame({Make({1})});
    const FramePtr created = frame->KivCreateFrame(inner->buffer);
    EXPECT_THAT(created->getCameraBuffers(), ElementsAre(inner->buffer));
    EXPECT_EQ(created->GetRequestID(), 0U);

    const CameraBuffers list{inner->buffer};
    EXPECT_EQ(CountAllocations([&] { EXPECT_NE(std::make_shared<FrameImpl>(list), nullptr); }), 2U);
}

class FrameAttachments : public testing::Test {
protected:
    TestFrame frame;
    char text[6] = "depth";
    void* address = this;
    int size = -1;
};

TEST_F(FrameAttachments, DepthIsACopyWhoseLengthIsTheOneAskedFor)
{
    Host::Buffers::SetAllocationHook([](Description& buffer) { return (buffer.size = 4096) != 0; });
    frame->attachDepthBuffer(text, 5);
    frame->attachDepthBuffer(text, 0);
    frame->attachDepthBuffer(nullptr, 5);
    frame->getDepthBuffer(&address, nullptr);
    EXPECT_EQ(address, this);
    EXPECT_EQ(CountLogged("DepthBuffer() paras error!"), 3U);

    text[0] = 'x';
    frame->getDepthBuffer(&address, &size);
    EXPECT_EQ(TextAt(address, size), "depth");
    frame->attachDepthBuffer(address, 3);
    frame->getDepthBuffer(&address, &size);
    EXPECT_EQ(TextAt(address, size), "dep");
    const Description buffer = Host::Buffers::Live().at(0);
    EXPECT_THAT(std::tie(buffer.height, buffer.format, buffer.usage, buffer.name),
                FieldsAre(1, 257, 0x1000000000, "DepthBuffer"));

    frame->detachDepthBuffer();
    frame->getDepthBuffer(&address, &size);
    EXPECT_THAT(std::tie(address, size), FieldsAre(nullptr, 0));
}

TEST_F(FrameAttachments, AFailedCopyReplacesTheDepthBufferButNoCustomBuffer)
{
    const struct {
        bool (*allocate)(Description&);
        const char* message;
        int depthLength;
    } cases[] = {
        {[](Description&) { return false; }, "attachDepthBuffer() alloc depthBuffer failed", 0},
        {[](Description& buffer) { return !(buffer.mapped = false); }, "alloc depthBuffer failed", 5},
        {[](Description& buffer) { return (buffer.size = 4) != 0; }, "attachDepthBuffer() memcpy_s error!",
         0},
    };
    for (const auto& failure : cases) {
        Host::Buffers::SetAllocationHook(nullptr);
        frame->attachDepthBuffer(text, 2);
        frame->attachCustomBuffer(text, 2, "mask");
        ForgetHistory();
        Host::Buffers::SetAllocationHook(failure.allocate);

        frame->attachDepthBuffer(text, 5);
        frame->getDepthBuffer(&address, &size);
        EXPECT_THAT(std::tie(address, size), FieldsAre(nullptr, failure.depthLength));
        EXPECT_TRUE(Logged(failure.message));

        frame->attachCustomBuffer(text, 5, "mask");
        frame->GetCustomBufferByName("mask", &address, size);
        EXPECT_EQ(TextAt(address, size), "de");
        EXPECT_TRUE(Logged("E KivFrame: attachCustomBuffer: "));
    }
}

TEST_F(FrameAttachments, AttachingReplacesACustomBufferAndInsertingKeepsIt)
{
    frame->attachCustomBuffer(text, 2, "mask");
    frame->attachCustomBuffer(text, 3, "mask");
    frame->attachCustomBuffer(text, 4, nullptr);
    frame->insertCustomBuffer({{"mask", Make({9})}, {"Null", nullptr}});
    EXPECT_THAT(frame->GetCustomBufferNames(), ElementsAre("Null", "mask"));
    EXPECT_EQ(frame->GetCustomBufferSize(), 2U);
    EXPECT_EQ(LiveCount(), 1U);

    for (const char* name : {"Mask", "Null", static_cast<const char*>(nullptr)}) {
        frame->GetCustomBufferByName(name, &address, size);
        EXPECT_THAT(std::tie(address, size), FieldsAre(this, -1));
    }
    EXPECT_TRUE(Logged("E KivFrame: GetCustomBufferByName: Mask not found error!"));
    frame->GetCustomBufferByName("mask", nullptr, size);
    EXPECT_EQ(size, 3);

    frame->detachCustomBuffer();
    EXPECT_EQ(LiveCount(), 0U);
}

TEST_F(FrameAttachments, EachRoleKeepsItsBufferAndRefusesANullOne)
{
    const CameraBuffers b{Make({10}), Make({11, 2}), Make({12}), Make({13}), Make({14}), Make({15})};
    for (const CameraBuffers& given : {b, CameraBuffers(b.size())}) {
        frame->attachRGBDBuffer(b[0], given[1], 1);
        frame->AttachLumBuffer(given[2], given[2] != nullptr ? 7 : 8);
        frame->AttachRefYuvBuffer(given[3]);
        frame->AttachRefRawBuffer(given[4]);
        frame->AttachRefBodyMaskBuffer(given[5]);
    }
    frame->attachRGBDBuffer(b[1], b[0], 0);
    EXPECT_EQ(CountLogged("() paras error!"), 6U);
    EXPECT_TRUE(Logged("E KivFrame: AttachRefRawBuffer: AttachRefRawBuffer() paras error!"));
    EXPECT_THAT((CameraBuffers{frame->GetLumPtr(), frame->GetRefYuvBuffer(), frame->GetRefRawBuffer(),
                               frame->GetRefBodyMaskBuffer()}),
                ElementsAre(b[2], b[3], b[4], b[5]));

    void* second = nullptr;
    frame->getRGBDBuffer(&address, &second, &size);
    EXPECT_THAT(std::tie(address, second, size), FieldsAre(b[0]->GetAddress(), b[1]->GetAddress(), 22));
    frame->GetLumBuffer(&address, &size);
    EXPECT_THAT(std::tie(address, size), FieldsAre(b[2]->GetAddress(), 7));

    frame->DetachLumBuffer();
    frame->GetLumBuffer(&address, &size);
    EXPECT_THAT(std::tie(address, size), FieldsAre(nullptr, 0));
    EXPECT_EQ(frame->GetAttachLumaJpegSize(), 7);
    frame->detachRGBDBuffer();
    frame->getRGBDBuffer(&address, &second, &size);
    EXPECT_THAT(std::tie(address, second, size), FieldsAre(nullptr, nullptr, 0));
}

}  // namespace
