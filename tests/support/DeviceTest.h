// A device and a frame, met as the framework meets them.
//
//     frame.Set("aecLV", 85);
//     EXPECT_EQ(Device().getLVvalue(frame, lv), 0);
//     ExpectCopies(&DeviceBase::getLVvalue, "aecLV", 85);
//     Sweep(OPERATION(getLVvalue(frame, out)), {.noMetadata = {-1, "AECLV == nullptr"}});
#pragma once

#include "Log.h"
#include "framework/DeviceBase.h"
#include "host/vendor/data_table/TableBuilder.h"
#include "tests/support/FixedAnswers.h"
#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

// The framework's factory-test item. The device never looks into one, so a list of them needs no fields.
struct fmd_info_t {};

namespace Testing {

using ZqCamera::DeviceBase;

// A call of the device that may use `frame` and `out`. One without a result answers 0.
struct Operation {
    const char* text;
    std::function<double(DeviceBase& device, ZqCamera::Frame* frame, Output& out)> call;
};

template <typename Call>
double ResultOf(Call call)
{
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return 0;
    } else if constexpr (std::is_pointer_v<decltype(call())>) {
        return call() != nullptr;
    } else {
        return call();
    }
}

// clang-format off
#define OPERATION(...)                                                                                       \
    ::Testing::Operation{#__VA_ARGS__, [](::ZqCamera::DeviceBase& device,                                    \
                                          [[maybe_unused]] ::ZqCamera::Frame* frame,                         \
                                          [[maybe_unused]] ::Testing::Output& out) {                         \
        return ::Testing::ResultOf([&] { return device.__VA_ARGS__; });                                      \
    }}
// clang-format on

// How an operation responds when it lacks one thing.
struct Response {
    double result = -1;
    const char* logged = nullptr;  // part of a line, if one is expected
    bool writesOutput = false;
    bool quiet = false;  // logs nothing at all
};

// What it does without a frame, without a function table, and on a frame without metadata.
struct Responses {
    Response noFrame;
    Response noFunctions;
    Response noMetadata;
};

class DeviceTest : public testing::Test {
protected:
    static constexpr int32_t kCameraId = 0;

    // Built on first use, with what Host::Hal::Functions() holds by then.
    DeviceBase& Device();

    static std::shared_ptr<DeviceBase> MakeDevice(int32_t deviceId = kCameraId);
    // As when the host has stored no loader.
    static std::shared_ptr<DeviceBase> MakeDeviceWithoutFunctions(int32_t deviceId = kCameraId);

    // Starts the proxy, opens the camera's session and makes it the current camera. A camera keeps the first
    // table that it is given.
    static void GiveCapabilities(const Host::TableBuilder& table, int32_t cameraId = kCameraId);

    // Runs the operation with a null frame, with an empty function table, and on a frame without metadata.
    void Sweep(const Operation& operation, const Responses& responses = {});
    void ExpectAnswer(const Operation& operation, DeviceBase& device, ZqCamera::Frame* frame,
                      const Response& response);

    // The query hands out this value from a frame that holds nothing else, and writes nothing beyond it.
    template <typename Out, typename T>
    void ExpectCopies(int (DeviceBase::*query)(ZqCamera::Frame*, Out), TagId tag, const T& value,
                      Place place = {}, Kiv::LogSite site = Kiv::LogSite::Caller())
    {
        const testing::ScopedTrace trace(site.path, site.line, "query");
        TestFrame source;
        source.Set(tag, value, place);
        Output out;
        EXPECT_EQ((Device().*query)(source, out), 0);
        EXPECT_EQ(out.As<T>(), value);
        EXPECT_LE(out.WrittenBytes(), sizeof(T));
    }

    TestFrame frame;

private:
    std::shared_ptr<DeviceBase> m_device;
};

}  // namespace Testing
