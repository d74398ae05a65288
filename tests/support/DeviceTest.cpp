/*
 * Checks how a device operation answers when something it needs is missing: its result, whether it
 * wrote output, and what it logged. The sweep passes three such conditions to one shared check,
 * two on the fixture's cached device and one on a device built for that call alone.
 */
#include "tests/support/DeviceTest.h"

#include "base/core/DeviceBaseImpl.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Testing {

using Kiv::Adapter::Common::KIVProxy;

DeviceBase& DeviceTest::Device()
{
    if (m_device == nullptr) {
        m_device = MakeDevice();
    }
    return *m_device;
}

std::shared_ptr<DeviceBase> DeviceTest::MakeDevice(int32_t deviceId)
{
    return std::make_shared<ZqCamera::DeviceBaseImpl>(nullptr, deviceId);
}

std::shared_ptr<DeviceBase> DeviceTest::MakeDeviceWithoutFunctions(int32_t deviceId)
{
    // The entry has to be null while the constructor runs, so the device is built between these
    // two steps.
    KIVProxy::GetInstance().CustomEntry = nullptr;
    auto device = MakeDevice(deviceId);
    InstallCustomEntry();
    return device;
}

void DeviceTest::GiveCapabilities(const Host::TableBuilder& table, int32_t cameraId)
{
    Kiv::DataTablePtr capability = table.Build();
    KIVProxy::GetInstance().QueryCapability(capability, cameraId);
}

void DeviceTest::ExpectAnswer(const Operation& operation, DeviceBase& device, ZqCamera::Frame* frame,
                              const Response& response)
{
    SCOPED_TRACE(operation.text);
    // Lines logged earlier, such as by the sweep's previous condition, would otherwise count for
    // this call.
    ForgetHistory();
    Output out;
    EXPECT_EQ(operation.call(device, frame, out), response.result);
    // Checked both ways: with writesOutput false, a single written byte fails the case.
    EXPECT_EQ(out.WrittenBytes() > 0, response.writesOutput);
    if (response.logged != nullptr) {
        EXPECT_TRUE(Logged(response.logged)) << testing::PrintToString(LogLines());
    }
    if (response.quiet) {
        EXPECT_THAT(LogLines(), testing::IsEmpty());
    }
}

void DeviceTest::Sweep(const Operation& operation, const Responses& responses)
{
    {
        SCOPED_TRACE("with a null frame");
        ExpectAnswer(operation, Device(), nullptr, responses.noFrame);
    }
    {
        SCOPED_TRACE("with an empty function table");
        // Both temporaries live until this full expression ends, so the reference and the frame
        // stay valid throughout the check.
        ExpectAnswer(operation, *MakeDeviceWithoutFunctions(), TestFrame(), responses.noFunctions);
    }
    SCOPED_TRACE("without metadata");
    ExpectAnswer(operation, Device(), TestFrame(), responses.noMetadata);
}

}  // namespace Testing
