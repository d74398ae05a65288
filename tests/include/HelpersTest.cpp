#include <cmath>
#include <cstdint>

#include "ByteView.h"
#include "Convert.h"
#include "Log.h"
#include "tests/support/Testing.h"

namespace {

using namespace Kiv;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr auto kLogTag = LogTag::kProxy;

TEST(Truncate, RoundsTowardZeroAndSaturatesAsArmDoes)
{
    EXPECT_EQ(Truncate<int32_t>(-1.9f), -1);
    EXPECT_EQ(Truncate<int32_t>(2147483520.0f), 2147483520);
    EXPECT_EQ(Truncate<int32_t>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Truncate<int32_t>(-INFINITY), INT32_MIN);
    EXPECT_EQ(Truncate<int32_t>(NAN), 0);
    EXPECT_EQ(Truncate<uint32_t>(-5.0f), 0U);
    EXPECT_EQ(Truncate<uint32_t>(4294967294.5), 4294967294U);
    EXPECT_EQ(Truncate<uint64_t>(1e30f), UINT64_MAX);
}

TEST(ByteView, ReachesUnalignedValuesAndNothingOutside)
{
    uint8_t bytes[] = {1, 2, 3, 4, 5};
    const auto view = MutableByteView::Of(bytes);

    EXPECT_EQ(view.Get<uint32_t>(1), 0x05040302U);
    EXPECT_EQ(view.Get<uint32_t>(2), 0U);
    EXPECT_FALSE(view.Sub(SIZE_MAX, 2));
    // An empty range is inside up to the very end, and not a byte further.
    const ByteView end = ByteView(view).Sub(5, 0);
    EXPECT_TRUE(end);
    EXPECT_EQ(end.data(), bytes + 5);
    EXPECT_EQ(end.size(), 0U);
    EXPECT_FALSE(ByteView(view).Sub(6, 0));
    EXPECT_FALSE(view.Set(Field<uint16_t>{4}, 0xFFFF));
    EXPECT_TRUE(view.Set(Field<uint16_t>{3}, 0x0908));
    EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 8, 9));
    EXPECT_EQ(view.Text().size(), 5U);

    const PackedArray<uint16_t> words(view);
    EXPECT_EQ(words.size(), 2U);
    EXPECT_EQ(words[2], 0);
}

int Guarded(const void* frame)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    return 0;
}

void Step()
{
    KIV_LOG_AS("Operation");
    constexpr auto kLogTag = LogTag::kNone;
    KIV_FILE_LOGE("step %d of %s", 2, KIV_FUNC);
}

TEST(Log, LinesCarryTheirTagOperationAndPlace)
{
    EXPECT_EQ(Guarded(nullptr), -1);
    Step();
    EXPECT_THAT(Testing::LogLines(),
                ElementsAre("W KIVMid: Guarded: frame == nullptr is true, return -1!",
                            MatchesRegex("E -: Operation: HelpersTest.cpp:[0-9]+  step 2 of Operation")));
}

TEST(AllocationCounter, SeesAnAllocation)
{
    std::vector<int> kept;
    EXPECT_EQ(Testing::CountAllocations([&] { kept.resize(100); }), 1U);
}

}  // namespace
