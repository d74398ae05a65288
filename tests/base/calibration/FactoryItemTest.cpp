#include <ctime>

#include "host/vendor/factory/FactoryControl.h"
#include "tests/base/calibration/CalibrationTest.h"

namespace Testing {
namespace {

using testing::MatchesRegex;

const std::string kTime = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";

class FactoryItem : public CalibrationTest {
protected:
    // The record must be this one, but for its time, which must be that of the call.
    void ExpectRecord(const mmi_camera_info_t& info, int itemId,
                      std::vector<std::pair<size_t, std::string>> texts)
    {
        const time_t start = time(nullptr);
        Device().saveCameraMMIInfo(info);
        const auto record = Host::Factory::LastRecord();
        ASSERT_EQ(record.size(), 4188U);

        const std::string stamp(record.begin() + 60, record.begin() + 79);
        tm local{.tm_isdst = -1};
        ASSERT_NE(strptime(stamp.c_str(), "%Y-%m-%d %H:%M:%S", &local), nullptr);
        EXPECT_THAT(mktime(&local), testing::AllOf(testing::Ge(start), testing::Le(time(nullptr))));

        Bytes expected = Bytes(4188).Put(0, 2).Put(4, 2).Put(8, 1).Put(16, itemId);
        texts.insert(texts.end(), {{32, "MMI"},
                                   {40, Host::Factory::kDeviceInfo},
                                   {60, stamp},
                                   {80, "MMI_CAMERA"},
                                   {336, "NA"},
                                   {368, "NA"}});
        for (const auto& [offset, text] : texts) {
            expected.PutBytes(offset, {text.data(), text.size()});
        }
        EXPECT_TRUE(SameBytes(record, expected));
    }

    static std::string Log() { return Dumped("dataCollection.log").value_or(""); }
};

TEST_F(FactoryItem, IsCutToFitTheRecordAndLoggedWhole)
{
    const std::string name(40, 'n');
    ExpectRecord({name.c_str(), "%s", "1", "9", "pass-or-fail", "3", "E7", 42}, 42,
                 {{24, "pass-or-"}, {112, std::string(32, 'n')}, {144, "%s"}, {208, "1"}, {272, "9"}});
    ExpectRecord({}, 703005001, {});

    EXPECT_THAT(Log(), MatchesRegex("testName:n{40}[*]#value:%s[*]#minThreshold:1[*]#maxThreshold:9[*]#"
                                    "result:pass-or-fail[*]#cycle:3[*]#errorCode:E7[*]#itemId:42[*]#time:" +
                                    kTime + "[*]#\n" +
                                    "testName:[*]#value:[*]#minThreshold:[*]#maxThreshold:[*]#result:[*]#"
                                    "cycle:[*]#errorCode:[*]#itemId:703005001[*]#time:" +
                                    kTime + "[*]#\n"));
    EXPECT_EQ(Calls("Factory.HalGetDeviceInfo(0, 20)").size(), 2U);
}

TEST_F(FactoryItem, TheRecordAndTheLogLineDoNotDependOnEachOther)
{
    FailCalls("Factory");
    Device().saveCameraMMIInfo({});
    EXPECT_TRUE(Logged("W DeviceBase: saveMMIInfoFactoryInterface: saveMMIInfoFactoryInterface: failed to "
                       "send_fmd_data()! \n"));
    FailNothing();
    ReplaceLibrary("lib_factory_interface.so", "libmissing.so");
    Device().saveCameraMMIInfo({});
    EXPECT_TRUE(Logged("failed to dlopen(lib_factory_interface.so)! \n"));
    ReplaceLibrary("lib_factory_interface.so", "libempty.so");
    Device().saveCameraMMIInfo({});
    EXPECT_TRUE(Logged("failed to dlsym! \n"));
    const std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
    EXPECT_THAT(Host::Factory::LastRecord(), testing::IsEmpty());

    ReplaceLibrary("", "");
    MakeUnwritable("dataCollection.log");
    ExpectRecord({}, 703005001, {});
    EXPECT_TRUE(Logged("saveCameraMMIInfo: can't open file (/data/vendor/camera/dataCollection.log)"));
}

}  // namespace
}  // namespace Testing
