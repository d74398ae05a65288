#include "framework/records/Eis.h"

#include <array>

#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using testing::Pair;

constexpr char kEis[] = "org.quic.camera.eisrealtime";
constexpr char kIca[] = "org.quic.camera2.normalipeicaconfigs";

class EisTest : public DeviceTest {
protected:
    void SetMargins(uint32_t portWidth, uint32_t portHeight)
    {
        frame.Set(TagId(kEis, "StabilizationMargins") | 0x04000000,
                  std::array{180U, 100U, portWidth, portHeight}, kRealtime);
    }

    void SetInputSizes(uint32_t selector, uint32_t secondHeight)
    {
        frame.Set(0x50000017, std::array{0U, selector, 384U, 432U, 768U, secondHeight}, kRealtime);
    }

    std::pair<float, float> Ratios()
    {
        std::pair<float, float> ratios;
        EXPECT_EQ(Device().GetEisMarginRatio(frame, ratios.first, ratios.second), 0);
        return ratios;
    }
};

TEST_F(EisTest, MarginRatiosAreKeptUntilAFrameHasAllThatTheyNeed)
{
    SetMargins(1920, 1080);
    SetInputSizes(0, 216);
    EXPECT_THAT(Ratios(), Pair(-1.0F, -1.0F));
    frame.Set(TagId(kEis, "AdditionalCropOffset") | 0x04000000, std::array{12U, 8U}, kRealtime);
    EXPECT_THAT(Ratios(), Pair(0.1F, 0.1F));

    SetMargins(1920, 0);
    EXPECT_THAT(Ratios(), Pair(0.5F, 0.25F));
    SetInputSizes(1, 216);
    EXPECT_THAT(Ratios(), Pair(0.25F, 0.5F));

    SetInputSizes(1, 0);
    EXPECT_THAT(Ratios(), Pair(0.25F, 0.5F));
    SetMargins(1920, 1080);
    frame.Erase(0x50000017, kRealtime);
    EXPECT_THAT(Ratios(), Pair(0.25F, 0.5F));
}

TEST_F(EisTest, AMatrixWithoutScaleGivesNoOffset)
{
    frame.Set("org.quic.camera2.ipeicaconfigs", "ICAInPerspectiveTransform", Bytes(360).Put(24, 12.0F),
              kDataList);
    ExpectAnswer(OPERATION(GetEISPointOffset(frame, out)), Device(), frame,
                 {0, "get GetEISPointOffset fail"});
}

TEST_F(EisTest, WarpsAreWrittenInFourPartsButForAKeyThatDoesNotResolve)
{
    struct Part {
        std::string key;
        size_t offset;
        size_t size;
    };
    Bytes record(55504);
    for (size_t offset = 0; offset < record.size(); offset += 2) {
        record.Put(offset, static_cast<uint16_t>(offset));
    }
    auto& warp = *reinterpret_cast<vdh_normal_warp_info*>(record.data());

    for (const auto& [prefix, write] : {std::pair{"NormalICAIn", &DeviceBase::setDisplayWarpInfoToDevice},
                                        {"NormalVideoICAIn", &DeviceBase::setVideoWarpInfoToDevice}}) {
        std::vector<Part> parts = {{"PerspectiveTransform", 0, 360},
                                   {"PerspectiveMatrixTransform", 27752, 360},
                                   {"GridOut2InTransform", 360, 27392},
                                   {"GridIn2OutTransform", 28112, 27392}};
        // Each round hides one more key, the third one first.
        while (!parts.empty()) {
            const TestFrame target;
            // A key that does not resolve is skipped, and is no failure.
            EXPECT_EQ((Device().*write)(target, warp), 0);
            const auto writes = target.Writes();
            ASSERT_EQ(writes.size(), parts.size());
            for (size_t i = 0; i < parts.size(); ++i) {
                const uint8_t* first = &record[parts[i].offset];
                EXPECT_EQ(writes[i].tag, TagId(kIca, prefix + parts[i].key).id);
                EXPECT_EQ(writes[i].place, Place{});
                EXPECT_EQ(writes[i].bytes, std::vector(first, first + parts[i].size));
            }
            const auto hidden = parts.begin() + static_cast<int>(parts.size() / 2);
            Host::Hal::HideTag(kIca, prefix + hidden->key);
            parts.erase(hidden);
        }
    }
}

}  // namespace
}  // namespace Testing
