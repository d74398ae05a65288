/*
 * Checks the plain and the macro laser distance query against the single-point and multi-point
 * values a frame can carry. SetPoints() builds the multi-point value; Distance() and
 * MacroDistance() each send one query through Checked(), which folds status and distance into one
 * number. The frame belongs to the fixture, so a value set by a test stays in force for its later
 * queries until it is replaced.
 */
#include "framework/records/Laser.h"

#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

struct Point {
    int32_t distance;
    int32_t quality = 100;
};
using Counts = std::array<int32_t, 3>;
using Single = std::array<int32_t, 3>;

constexpr int kFails = -1;

class Laser : public DeviceTest {
protected:
    // The value holds a presence word at 0, three counts at 4, distances from 16 and qualities
    // from 4816. Each column has room for 1200 words: 16 + 4800 = 4816 and 4816 + 4800 = 9616.
    // More points than that would run the distances into the qualities.
    void SetPoints(const std::vector<Point>& points, std::optional<Counts> counts = {}, int32_t present = 1)
    {
        Bytes value(9616);
        value.Put(0, present).Put(4, counts.value_or(Counts{1, static_cast<int32_t>(points.size()), 1}));
        for (size_t i = 0; i < points.size(); ++i) {
            value.Put(16 + 4 * i, points[i].distance).Put(4816 + 4 * i, points[i].quality);
        }
        frame.Set("multiLaserDistance", value);
    }

    // The distance, or kFails.
    int Distance()
    {
        return Checked([this](ZqLaserInfo* info) { return Device().getLaserInfo(frame, info); });
    }
    int MacroDistance(MacroMultiLaserCondition condition = {4, 80, 500})
    {
        return Checked(
            [&](ZqLaserInfo* info) { return Device().getLaserSuperMacroInfo(frame, info, &condition); });
    }

private:
    static int Checked(const std::function<int(ZqLaserInfo*)>& query)
    {
        ZqLaserInfo info;
        // The fill of 9 shows what a query writes: flag must turn 0, reserved2 must keep its
        // nines, and a failure must have cleared distance.
        std::memset(&info, 9, sizeof(info));
        const int result = query(&info);
        EXPECT_EQ(info.flag, 0);
        EXPECT_THAT(info.reserved2, testing::Each(9));
        EXPECT_TRUE(result == 0 || (result == -1 && info.distance == 0));
        return result == 0 ? info.distance : kFails;
    }
};

TEST_F(Laser, ASinglePointValueDecidesAlone)
{
    // This point stays in the frame, so falling back to it would show up as 100. The plain query
    // keeps 16 bits of a distance: 65537 becomes 1.
    SetPoints({{100}});
    const struct {
        Single value;
        int distance;
        int macroDistance;
    } cases[] = {
        {{1, 350, 0}, 350, kFails},   {{1, 350, 1}, 350, 350},       {{1, 0, 1}, 0, 0},
        {{1, -5, 1}, kFails, kFails}, {{0, 350, 1}, kFails, kFails}, {{2, 65537, 2}, 1, kFails},
    };
    for (const auto& [value, distance, macroDistance] : cases) {
        frame.Set("singleLaserDistance", value);
        EXPECT_EQ(Distance(), distance) << testing::PrintToString(value);
        EXPECT_EQ(MacroDistance(), macroDistance) << testing::PrintToString(value);
    }
}

TEST_F(Laser, ValidPointsAreAveraged)
{
    // Distances 0 and 70000 drop out, which leaves (100 + 200) / 2 = 150. Quality 0 drops a point
    // too, but -1 does not: (-100 + 301) / 2 is cut to 100.
    const std::pair<std::vector<Point>, int> cases[] = {
        {{{100}, {0}, {70000}, {200}}, 150},
        {{{60000}, {60001}, {5, 0}}, 60000},
        {{{-100}, {301, -1}}, 100},
        {{{0}, {0}}, 0},
        {{}, 0},
    };
    for (const auto& [points, distance] : cases) {
        SetPoints(points);
        EXPECT_EQ(Distance(), distance);
    }
}

TEST_F(Laser, OnlyAsManyPointsAsTheValueHoldsAreWalked)
{
    std::vector<Point> points(1200, {10});
    points.back().distance = 1210;
    // 10 * 40 * 3 takes in all 1200 points, (1199 * 10 + 1210) / 1200 = 11, while 1199 points give
    // 10. 65536 * 65536 is 0 in 32 bits, yet it must fail and not pass for an empty value.
    const std::pair<Counts, int> cases[] = {
        {{10, 40, 3}, 11},           {{1, 1199, 1}, 10},           {{1201, 1, 1}, kFails},
        {{65536, 65536, 1}, kFails}, {{-65536, 65536, 1}, kFails}, {{-1, 5, 1}, 0},
        {{65536, 65536, 0}, 0},
    };
    for (const auto& [counts, distance] : cases) {
        SetPoints(points, counts);
        EXPECT_EQ(Distance(), distance) << testing::PrintToString(counts);
        EXPECT_EQ(MacroDistance({4, 80, 5000}), distance) << testing::PrintToString(counts);
    }
    SetPoints(points, {}, 0);
    EXPECT_EQ(Distance(), kFails);
    EXPECT_EQ(MacroDistance(), kFails);
}

TEST_F(Laser, EnoughNearPointsOutweighTheOthersInMacro)
{
    // With the limit at 400 four points are near, and 1000 / 4 = 250. At 399 only three are, fewer
    // than the required 4, so the points of quality 80 or more are averaged whatever their
    // distance: 1900 / 5 = 380.
    SetPoints({{100}, {200}, {300}, {400, 80}, {900}, {50, 79}, {0}});
    EXPECT_EQ(MacroDistance({4, 80, 400}), 250);
    EXPECT_EQ(MacroDistance({4, 80, 399}), 380);
    EXPECT_EQ(MacroDistance({-1, 80, 1}), 380);
    EXPECT_EQ(MacroDistance({4, 101, 400}), 0);

    // The call writes 4 and 80 over the 0 and 50, and works with them: at quality 50 the point at
    // distance 50 would join in and give 210.
    MacroMultiLaserCondition condition{0, 50, 500};
    ZqLaserInfo info{};
    EXPECT_EQ(Device().getLaserSuperMacroInfo(frame, &info, &condition), 0);
    EXPECT_EQ(info.distance, 250);
    EXPECT_THAT(condition, testing::FieldsAre(4, 80, 500));
    EXPECT_EQ(Device().getLaserSuperMacroInfo(frame, &info, nullptr), -1);

    // 0xFB sets all bits except the one worth 4, so that bit alone turns the preference for near
    // points off.
    frame.Set("com.zerdani.device.capabilities", "autoTrackSupported", uint8_t{0xFB});
    EXPECT_EQ(MacroDistance(), 250);
    frame.Set("com.zerdani.device.capabilities", "autoTrackSupported", uint8_t{4});
    EXPECT_EQ(MacroDistance(), 380);

    // The sum of both does not fit 32 bits. Dropping the large point would answer 1, but a failure
    // is expected.
    SetPoints({{INT32_MAX}, {1}});
    EXPECT_EQ(MacroDistance(), kFails);
}

TEST_F(Laser, AFailedQueryStillClearsTheDistance)
{
    const Responses responses{{-1, "frame == nullptr is true", true},
                              {-1, "Info()  getTagEnum is NULL frame !", true},
                              {-1, nullptr, true}};
    Sweep(OPERATION(getLaserInfo(frame, out)), responses);
    Sweep(OPERATION(getLaserSuperMacroInfo(frame, out, out)), responses);
    Sweep(OPERATION(getLaserInfo(frame, nullptr)));
    Sweep(OPERATION(getLaserSuperMacroInfo(frame, nullptr, out)));
}

}  // namespace
}  // namespace Testing
