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
#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace Testing {

using ZqCamera::DeviceBase;

// Passes for an output of any type, by pointer or by reference, and shows how far it was written.
class Output {
public:
    template <typename T>
    T& As()
    {
        static_assert(sizeof(T) <= kBytes);
        return *reinterpret_cast<T*>(m_bytes.data());
    }
    template <typename T, typename = std::enable_if_t<!std::is_pointer_v<T>>>
    operator T&()
    {
        return *reinterpret_cast<T*>(m_bytes.data());
    }
    template <typename T>
    operator T*()
    {
        return static_cast<T*>(static_cast<void*>(m_bytes.data()));
    }

    // The offset behind the last byte that has changed.
    size_t WrittenBytes() const;

private:
    static constexpr size_t kBytes = 128 << 10;
    static constexpr char kUnwritten = '\xA5';
    std::string m_bytes = std::string(kBytes, kUnwritten);
};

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

struct Answer {
    double result = -1;
    const char* logged = nullptr;  // part of a line, if one is expected
    bool writesOutput = false;
    bool quiet = false;  // logs nothing at all
};

// What an operation answers when it lacks one thing.
struct Answers {
    Answer noFrame;
    Answer noFunctions;
    Answer noMetadata;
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
    void Sweep(const Operation& operation, const Answers& answers = {});
    void ExpectAnswer(const Operation& operation, DeviceBase& device, ZqCamera::Frame* frame,
                      const Answer& answer);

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
