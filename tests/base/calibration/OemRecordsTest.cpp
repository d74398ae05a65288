#include <thread>

#include "base/platform/proxy/KIVProxy.h"
#include "tests/base/calibration/CalibrationTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr size_t kSection = 65024;

testing::AssertionResult Holds(const KeptRecord& record, const std::vector<uint8_t>& expected)
{
    return SameBytes({record.data(), record.size()}, expected);
}

class OemRecords : public CalibrationTest {
protected:
    static Bytes StoreFrontTof(size_t total)
    {
        const Bytes whole = DistinctWords(total, 9);
        for (size_t i = 0; i < 5; ++i) {
            Partition().Set(305 + i, {whole.begin() + std::min(i * kSection, total),
                                      whole.begin() + std::min((i + 1) * kSection, total)});
        }
        return whole;
    }
};

TEST_F(OemRecords, TheProxyLoadsEveryRecordAtStartUpAheadOfTheCalibrationHolder)
{
    for (const int id : {329, 203, kOis, 310, 302, 301, 305, 69}) {
        Partition().Set(id, DistinctWords(id % 1000, id));
    }
    auto& proxy = Kiv::Adapter::Common::KIVProxy::GetInstance();
    const auto* owner = proxy.GetOemInfoLibInfo();
    EXPECT_EQ(*owner, nullptr);
    ASSERT_EQ(proxy.Init(), 0);
    EXPECT_NE(*owner, nullptr);

    EXPECT_THAT(Calls("OemInfo.info"),
                ElementsAre("OemInfo.info(329)", "OemInfo.info(203)", "OemInfo.info(204/51)",
                            "OemInfo.info(310)", "OemInfo.info(302)", "OemInfo.info(301)",
                            "OemInfo.info(305)", "OemInfo.info(306)", "OemInfo.info(307)",
                            "OemInfo.info(308)", "OemInfo.info(309)", "OemInfo.info(69)", "OemInfo.info(168)",
                            "OemInfo.info(301)"));
    const auto calls = Calls();
    EXPECT_LT(std::find(calls.begin(), calls.end(), "OemInfo.info(168)"),
              std::find(calls.begin(), calls.end(), "Calibration.ReadVeltoCalidata(0)"));

    auto& oem = Loader();
    const Kiv::MutexLock lock(oem.mMutex);
    EXPECT_TRUE(Holds(oem.mHdcData, Partition().Get(329)));
    EXPECT_TRUE(Holds(oem.mAfcData, Partition().Get(203)));
    EXPECT_TRUE(Holds(oem.mOisData, Partition().Get(kOis)));
    EXPECT_TRUE(Holds(oem.mBlcData, Partition().Get(310)));
    EXPECT_TRUE(Holds(oem.mLaserData_L1, Partition().Get(302)));
    EXPECT_TRUE(Holds(oem.mTofData, Partition().Get(301)));
    EXPECT_TRUE(Holds(oem.mWigglingData, Partition().Get(301)));
    EXPECT_TRUE(Holds(oem.mFrontTofData, Partition().Get(305)));
    EXPECT_TRUE(Holds(oem.mTofEyeSafeData, Partition().Get(69)));
}

TEST_F(OemRecords, ThreadsThatAskAtOnceGetOneLoaderAndGetItWhole)
{
    Partition().Set(301, DistinctWords(100, 1));
    std::vector<std::thread> threads(4);
    for (auto& thread : threads) {
        thread = std::thread([] {
            auto& oem = Loader();
            const Kiv::MutexLock lock(oem.mMutex);
            EXPECT_EQ(oem.mWigglingData.size(), 100U);
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Calls("OemInfo.info(329)").size(), 1U);
}

TEST_F(OemRecords, AReloadFollowsThePartitionAndReusesABufferOfTheSameSize)
{
    Partition().Set(kHdc, DistinctWords(64, 1));
    auto& oem = Loader();
    const Kiv::MutexLock lock(oem.mMutex);
    const uint8_t* buffer = oem.mHdcData.data();

    Partition().Set(kHdc, DistinctWords(64, 2));
    EXPECT_EQ(oem.loadHdcData(), 0);
    EXPECT_EQ(oem.mHdcData.data(), buffer);
    EXPECT_TRUE(Holds(oem.mHdcData, DistinctWords(64, 2)));

    Partition().Set(kHdc, DistinctWords(96, 3));
    for (const auto& [call, result] : {std::pair{"OemInfo.info", 0}, {"OemInfo.read", -1}}) {
        FailNothing();
        EXPECT_EQ(oem.loadHdcData(), 0);
        EXPECT_TRUE(Holds(oem.mHdcData, DistinctWords(96, 3)));
        FailCalls(call);
        EXPECT_EQ(oem.loadHdcData(), result);
        EXPECT_FALSE(oem.mHdcData);
        EXPECT_EQ(oem.mHdcData.size(), 0U);
    }
    EXPECT_TRUE(Logged("  loadHdcData oeminfo read error ret=-77"));
}

TEST_F(OemRecords, AnAbsentRecordIsAFailureToThreeLoadersOnly)
{
    auto& oem = Loader();
    const Kiv::MutexLock lock(oem.mMutex);
    EXPECT_THAT((std::vector{oem.loadHdcData(), oem.loadAFCData(), oem.loadOISData(), oem.LoadBLCCalibData(),
                             oem.loadLaserData_L1(), oem.loadTofCalibData(), oem.loadFrontTofCalibData()}),
                testing::Each(0));
    EXPECT_THAT((std::vector{oem.loadTofEyeSafeData(oeminfo_type{69}), oem.loadManufactureMode(),
                             oem.loadWigglingCalibData()}),
                testing::Each(-1));
    EXPECT_EQ(oem.mFrontTofSectionCount, 0U);
    EXPECT_THAT(Calls("OemInfo.read"), IsEmpty());
    EXPECT_EQ(CountLogged("E KIVMid"), 0U);
}

TEST_F(OemRecords, TheOlderLaserRecordStandsInForTheNewer)
{
    Partition().Set(149, DistinctWords(500, 1));
    auto& oem = Loader();
    const Kiv::MutexLock lock(oem.mMutex);
    EXPECT_THAT(Calls("OemInfo.read"), ElementsAre("OemInfo.read(302, 500)", "OemInfo.read(149, 500)"));
    EXPECT_TRUE(Holds(oem.mLaserData_L1, DistinctWords(500, 1)));

    FailCalls("OemInfo.read");
    EXPECT_EQ(oem.loadLaserData_L1(), -1);
    EXPECT_FALSE(oem.mLaserData_L1);

    FailNothing();
    Partition().Set(kLaser, DistinctWords(424, 2));
    EXPECT_EQ(oem.loadLaserData_L1(), 0);
    EXPECT_TRUE(Holds(oem.mLaserData_L1, DistinctWords(424, 2)));
}

TEST_F(OemRecords, TheFrontTofRecordIsJoinedFromItsSections)
{
    const struct {
        size_t total;
        size_t reads;
        const char* lastRead;
    } cases[] = {
        {65023, 1, "OemInfo.read(305, 65023)"},
        {65024, 2, "OemInfo.read(306, 0)"},
        {200000, 4, "OemInfo.read(308, 4928)"},
        {325119, 5, "OemInfo.read(309, 65023)"},
    };
    StoreFrontTof(1);
    auto& oem = Loader();
    const Kiv::MutexLock lock(oem.mMutex);
    for (const auto& [total, reads, lastRead] : cases) {
        const Bytes whole = StoreFrontTof(total);
        ForgetHistory();
        EXPECT_EQ(oem.loadFrontTofCalibData(), 0);
        EXPECT_TRUE(Holds(oem.mFrontTofData, whole));
        ASSERT_EQ(Calls("OemInfo.read").size(), reads);
        EXPECT_EQ(Calls("OemInfo.read").back(), lastRead);
    }

    StoreFrontTof(325120);
    EXPECT_EQ(oem.loadFrontTofCalibData(), -1);
    EXPECT_FALSE(oem.mFrontTofData);

    StoreFrontTof(200000);
    for (const char* call : {"OemInfo.read(306", "OemInfo.read(308"}) {
        FailCalls(call);
        EXPECT_EQ(oem.loadFrontTofCalibData(), -1);
        EXPECT_FALSE(oem.mFrontTofData);
    }
}

TEST_F(OemRecords, TheHighestNodeInTheTextIsTheManufactureMode)
{
    auto& oem = Loader();
    const Kiv::MutexLock lock(oem.mMutex);
    const std::pair<std::string_view, int> cases[] = {
        {"Node", 0}, {"Node1,Node2", 2}, {"none", 2}, {"Node0 Node1", 1}, {"xNode0", 0}};
    for (const auto& [text, mode] : cases) {
        Partition().Set(168, {text.begin(), text.end()});
        EXPECT_EQ(oem.loadManufactureMode(), 0);
        EXPECT_EQ(oem.mManufactureMode, mode) << text;
    }
    FailCalls("OemInfo.read");
    EXPECT_EQ(oem.loadManufactureMode(), kFault);
}

using Lack = std::pair<const char*, const char*>;
class WithoutTheOemLibrary : public CalibrationTest, public testing::WithParamInterface<Lack> {};

TEST_P(WithoutTheOemLibrary, EverythingFailsAndNothingIsCalled)
{
    ReplaceLibrary("liboeminfo.so", GetParam().first);
    auto& oem = Loader();
    EXPECT_TRUE(Logged(GetParam().second));
    EXPECT_EQ(CountLogged("E KIVMid"), 11U);

    EXPECT_EQ(Device().DumpHdcOemInfo(), -1);
    EXPECT_EQ(Device().WriteOisCalibResult2OEMInfo({}, 2), 1);
    const Bytes image(50200);
    const Kiv::MutexLock lock(oem.mMutex);
    EXPECT_EQ(oem.writeHdcData(image.data()), -1);
    EXPECT_EQ(oem.writeAFCData(60, image.data()), -1);
    EXPECT_EQ(oem.writeOisData(image.data()), -1);
    EXPECT_EQ(CountLogged("E -: write"), 3U);
    EXPECT_THAT(Calls("OemInfo"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    OemRecords, WithoutTheOemLibrary,
    testing::Values(Lack{"libmissing.so", "  loadLib failed to dlopen liboeminfo.so, dlerror=libmissing.so"},
                    Lack{"libempty.so", "  loadLib failed to dlsym rmt_oeminfo_write, dlerror="}));

}  // namespace
}  // namespace Testing
