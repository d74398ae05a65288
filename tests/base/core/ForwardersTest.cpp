#include "host/system/Journal.h"
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

constexpr int kPlatformResult = 42;

template <typename T>
std::string Show(const T& argument)
{
    if constexpr (std::is_same_v<T, DepthSensorInfo>) {
        return std::to_string(argument.words[0]) + ".." + std::to_string(argument.words[5]);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return argument;
    } else if constexpr (std::is_pointer_v<T>) {
        return argument != nullptr ? "out" : "null";
    } else {
        return std::to_string(argument);
    }
}

// Fills the entry with a function that notes the entry's position and its arguments, outputs as "out".
template <size_t kPosition, typename Result, typename... Params>
void Spy(Result (*&entry)(Params...))
{
    entry = [](Params... arguments) {
        std::string call = std::to_string(kPosition);
        [[maybe_unused]] const auto append = [&call]<typename Param>(std::type_identity<Param>,
                                                                     auto& argument) {
            if constexpr (std::is_reference_v<Param>) {
                call += " out";
            } else {
                call += " " + Show(argument);
            }
        };
        (append(std::type_identity<Params>(), arguments), ...);
        Host::Journal::Note("%s", call.c_str());
        return static_cast<Result>(kPlatformResult);
    };
}

#define SPY(entry) Spy<offsetof(CustomEntryTable, entry) / sizeof(void*)>(Host::Hal::Functions().entry)

using Forwarders = DeviceTest;

TEST_F(Forwarders, EachReachesItsEntryAndFailsWithoutIt)
{
    SPY(GetOtp), SPY(EnableNCSLink), SPY(DisableNCSLink), SPY(GetGsensorData), SPY(GetSpectralData);
    SPY(GetGyroVec), SPY(OpenLaser), SPY(CloseLaser), SPY(GetLaserStatus), SPY(SetupTOFLink);
    SPY(TearDownTOFLink), SPY(GetMultiRanging), SPY(GetEEPROMOTPData), SPY(IsDepthSensorEnable);
    SPY(SetManualAEParam), SPY(GetCurrentSingleSensorCamIndex), SPY(stopManualAe), SPY(DisableManualAf);
    SPY(GetActualAEC), SPY(GetAFLensInfo), SPY(GetBitWidth), SPY(SetAFMode), SPY(GetSensorTemperature);
    SPY(EnableNCSDepthLink), SPY(DisableNCSDepthLink), SPY(GetLatestDepthSamples);
    SPY(GetDepthSamplesByTimestamp), SPY(GetTarvikDtofStatus), SPY(SetOisMode), SPY(GetOISICVendor);
    SPY(GetOISICType), SPY(GetOISActuatorType), SPY(GetGyroSensorType), SPY(GetGyroVecSE);

    const struct {
        Operation operation;
        const char* call;
        double result = kPlatformResult;
        double failure = -1;
    } cases[] = {
        {OPERATION(getAFOTP(frame, out, 284, 2)), "0 3 out 2", 0},
        {OPERATION(EnableNCSLink(ZQSensorType{3})), "1 3"},
        {OPERATION(DisableNCSLink(ZQSensorType{4})), "2 4"},
        {OPERATION(GetGsensorData(out)), "3 out", 1, 0},
        {OPERATION(GetSpectralData(out)), "6 out"},
        {OPERATION(GetGyroVec(out, 9)), "7 out 9"},
        {OPERATION(OpenLaser()), "14"},
        {OPERATION(CloseLaser()), "15"},
        {OPERATION(GetLaserStatus()), "16"},
        {OPERATION(SetupTOFLink()), "17"},
        {OPERATION(TearDownTOFLink()), "18"},
        {OPERATION(GetMultiRanging(out)), "20 out"},
        {OPERATION(GetDepthEEPROM("tof", out)), "21 tof out"},
        {OPERATION(IsDepthSensor(1, out, out)), "22 1 out out"},
        {OPERATION(SetManualAEParam(frame, 1, 2, 3)), "24 1 2 3", 0},
        {OPERATION(GetCurrentSingleSensorCamIndex()), "25"},
        {OPERATION(stopManualAe()), "26 0", 0},
        {OPERATION(DisableManualAf(7)), "27 0"},
        {OPERATION(GetActualAEC(2, out, out)), "31 2 out out", 1, 0},
        {OPERATION(GetAFLensInfo(2, out)), "32 2 out", 1, 0},
        {OPERATION(GetBitWidth(2)), "33 2"},
        {OPERATION(SetAFMode(4, true)), "35 4 1", 0},
        {OPERATION(SetOisMode(1, 2)), "36 1 2"},
        {OPERATION(GetOISICVendor(2, out)), "37 2 out"},
        {OPERATION(GetOISICType(2, out)), "38 2 out"},
        {OPERATION(GetOISActuatorType(2, out)), "39 2 out"},
        {OPERATION(GetGyroSensorType(2, out)), "40 2 out"},
        {OPERATION(GetSensorTemperature(2, out)), "42 2 out", 0},
        {OPERATION(GetGyroVecSE(out, out, 7, 5'000'000'000)), "45 out out 7 5000000000"},
        {OPERATION(EnableNCSDepthLink({{1, 2, 3, 4, 5, 6}})), "53 1..6"},
        {OPERATION(DisableNCSDepthLink()), "54"},
        {OPERATION(GetLatestDepthSamples(out, 3)), "55 out 3"},
        {OPERATION(GetDepthSamplesByTimestamp(out, 3, 5'000'000'000)), "56 out 3 5000000000"},
        {OPERATION(GetTarvikDtofStatus()), "60"},
    };
    const auto bare = MakeDeviceWithoutFunctions();
    for (const auto& [operation, call, result, failure] : cases) {
        ExpectAnswer(operation, Device(), frame, {result});
        EXPECT_THAT(Calls(), testing::ElementsAre(call));
        ExpectAnswer(operation, *bare, frame, {failure, "nullptr"});
    }

    ExpectAnswer(OPERATION(SetManualAEParam(frame, 1, 2, 3)), Device(), nullptr,
                 {-1, "SetManualAEParam()  frame is NULL frame !"});
    EXPECT_THAT(Calls(), testing::IsEmpty());
    ExpectAnswer(OPERATION(getAFOTP(frame, out, 284, 0)), Device(), nullptr, {-1, "frame == nullptr"});
    ExpectAnswer(OPERATION(getAFOTP(frame, nullptr, 284, 0)), Device(), frame, {-1, "otp == nullptr"});
}

TEST_F(Forwarders, AHostWithoutTheOisLinkIsNoFailure)
{
    SPY(EnableNcsOisLink), SPY(DisableNcsOisLink), SPY(GetNCSOisData), SPY(GetNCSOisDataSE);
    const std::pair<Operation, const char*> cases[] = {
        {OPERATION(EnableNcsOisLink(1)), "28 1"},
        {OPERATION(DisableNcsOisLink(2)), "29 2"},
        {OPERATION(GetNCSOisData(1, out, 9)), "30 1 out 9"},
        {OPERATION(GetNCSOisDataSE(1, out, out, 7, 5'000'000'000)), "46 1 out out 7 5000000000"},
    };
    const auto bare = MakeDeviceWithoutFunctions();
    for (const auto& [operation, call] : cases) {
        ExpectAnswer(operation, Device(), frame, {kPlatformResult});
        EXPECT_THAT(Calls(), testing::ElementsAre(call));
        ExpectAnswer(operation, *bare, frame, {0});
    }
}

TEST_F(Forwarders, ASingleRangingIsStoredInTheCallersRecord)
{
    Host::Hal::Functions().GetSingleRanging = [] { return SingleLaserRangingData{{1, 350, 2}}; };
    SingleLaserRangingData data{};
    Device().GetSingleRanging(data);
    EXPECT_THAT(data.words, testing::ElementsAre(1, 350, 2));
    ExpectAnswer(OPERATION(GetSingleRanging(out)), *MakeDeviceWithoutFunctions(), frame, {0, "nullptr"});
}

TEST_F(Forwarders, TheDepthQueriesDisagreeOnWhatSuccessIs)
{
    auto& functions = Host::Hal::Functions();
    functions.GetEEPROMOTPData = [](std::string name, DepthEEPROMInfo&) { return name == "tof" ? 1 : 0; };
    functions.IsDepthSensorEnable = [](int facing, char* name, int*) {
        if (facing == 0) {
            std::memcpy(name, "tof", 4);
        }
        return facing;
    };
    ExpectAnswer(OPERATION(GetDepthEEPROM("tof", out)), Device(), frame, {1, "Find the Data, ret: 1"});
    ExpectAnswer(OPERATION(GetDepthEEPROM("rgb", out)), Device(), frame, {0, "Get EEPROM OTP Data Failed!"});
    ExpectAnswer(OPERATION(IsDepthSensor(0, out, out)), Device(), frame,
                 {0, "Find the depth sensor: tof, facing 0, ret: 0", true});
    ExpectAnswer(OPERATION(IsDepthSensor(1, out, out)), Device(), frame, {1, "Don't have depth sensor"});
}

}  // namespace
}  // namespace Testing
