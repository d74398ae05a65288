#include "tests/support/TestFrame.h"

#include "base/platform/proxy/KIVProxy.h"
#include "host/hal/FrameMaker.h"
#include "tests/support/Testing.h"

namespace Testing {

namespace {

Place PlaceOf(TagId tag, Place place)
{
    if (tag.isCapability) {
        place.type = ChiMetadataType::kStatic;
    }
    return place;
}

}  // namespace

void InstallCustomEntry()
{
    auto& loader = Kiv::Adapter::Common::KIVProxy::GetInstance().CustomEntry;
    // Written only once, because other threads may be building frames by the second call.
    if (loader != Host::Hal::CustomEntry) {
        loader = Host::Hal::CustomEntry;
    }
}

Bytes& Bytes::PutBytes(size_t offset, Kiv::ByteView value)
{
    EXPECT_TRUE(Kiv::MutableByteView(data(), size()).Put(offset, value)) << "no room at " << offset;
    return *this;
}

TestFrame::TestFrame(const ZqCamera::CameraBuffers& buffers)
    : m_request(std::make_shared<Host::Hal::Request>(kRequestId, 0, kCameraCount))
{
    InstallCustomEntry();
    m_frame = Host::Hal::MakeFrame(m_request, buffers);
}

TestFrame& TestFrame::SetBytes(TagId tag, Kiv::ByteView value, Place place)
{
    m_request->SetBytes(tag.id, value, PlaceOf(tag, place));
    return *this;
}

TestFrame& TestFrame::Erase(TagId tag, Place place)
{
    m_request->Erase(tag.id, PlaceOf(tag, place));
    return *this;
}

Kiv::ByteView TestFrame::GetBytes(TagId tag, Place place) const
{
    return m_request->Find(tag.id, PlaceOf(tag, place));
}

std::optional<Host::Hal::Write> TestFrame::LastWrite(TagId tag, Place place) const
{
    std::optional<Host::Hal::Write> last;
    for (const auto& write : Writes()) {
        if (write.tag == tag.id && write.place == place) {
            last = write;
        }
    }
    return last;
}

ZqCamera::CameraBufferPtr TestFrame::AddBuffer(const Host::Buffers::Description& description)
{
    auto buffer = Host::Buffers::Make(description);
    m_frame->addBuffer(buffer);
    return buffer;
}

}  // namespace Testing
