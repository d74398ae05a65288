#include "base/core/raw/ShadingMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/base/core/raw/RawTesting.h"
#include "tests/support/Testing.h"

namespace {

using namespace Kiv::Raw;
using namespace Testing;

template <typename Gain>
ShadingMap MapOf(Gain gain)
{
    ShadingMap map{};
    for (int row = 0; row < 13; ++row) {
        for (int column = 0; column < 17; ++column) {
            for (int channel = 0; channel < 4; ++channel) {
                map.gain[row][column][channel] = gain(row, column, channel);
            }
        }
    }
    return map;
}

ShadingMap RandomMap()
{
    std::mt19937 random(1);
    return MapOf([&](int, int, int) { return 1.0F + static_cast<float>(random() % 30000) / 10000.0F; });
}

RawCropInfo Whole(int32_t width, int32_t height)
{
    return {0, 0, 0, width, height, width, height};
}

void SetCells(int32_t* sizes, int32_t* reciprocals, int count, int32_t size, std::vector<int> others,
              int32_t otherSize)
{
    for (int i = 0; i < count; ++i) {
        sizes[i] = std::count(others.begin(), others.end(), i) > 0 ? otherSize : size;
        reciprocals[i] = 32768 / sizes[i];
    }
}

// The whole record, so that a stray write shows too.
testing::AssertionResult SameBytes(const Mesh& actual, const Mesh& expected)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&actual);
    const auto* at =
        std::mismatch(bytes, bytes + sizeof(Mesh), reinterpret_cast<const uint8_t*>(&expected)).first;
    return at == bytes + sizeof(Mesh) ? testing::AssertionSuccess()
                                      : testing::AssertionFailure() << "differs at byte " << at - bytes;
}

TEST(ConvertShadingMap, TakesThePointsOverAndGivesTheRemainderToTheLastCell)
{
    const ShadingMap map = RandomMap();
    for (const int pattern : {0, 1, 2, 3, 12}) {
        auto expected = UnwrittenMesh();
        expected->mesh_cols = 17;
        expected->mesh_rows = 13;
        SetCells(expected->cell_w, expected->inv_cell_w, 16, 250, {15}, 251);
        SetCells(expected->cell_h, expected->inv_cell_h, 12, 250, {11}, 257);
        const int channels[] = {0, pattern == 2 ? 1 : 2, pattern == 2 ? 2 : 1, 3};
        for (int i = 0; i < 4 * 13 * 17; ++i) {
            const int plane = i % 4, column = i / 4 % 17, row = i / 4 / 17;
            expected->gain[plane][row][column] =
                static_cast<uint16_t>(map.gain[row][column][channels[plane]] * 1024);
        }

        auto mesh = UnwrittenMesh();
        EXPECT_TRUE(ConvertShadingMap(map, 4001, 3007, pattern, *mesh));
        EXPECT_TRUE(SameBytes(*mesh, *expected)) << "pattern " << pattern;
    }
}

float Keys(float x)
{
    x = std::fabs(x);
    if (x > 1) {
        return x > 2 ? 0 : -0.5F * (x * x * x) + 2.5F * (x * x) - 4 * x + 2;
    }
    return 1.5F * (x * x * x) - 2.5F * (x * x) + 1;
}

// At quad (x, y) of a map whose cells are w by h.
uint16_t PlainGain(const ShadingMap& map, int channel, int x, int y, int w, int h)
{
    int k = 0, r = 0;
    while (k < 15 && x >= (k + 1) * w) {
        ++k;
    }
    while (r < 11 && y >= (r + 1) * h) {
        ++r;
    }
    const float d = (k + 1) * w - x, e = (r + 1) * h - y;
    const auto p = [&](int row, int column) { return map.gain[row][column][channel]; };

    float value = 0;
    if (k == 0 || k == 15 || r == 0 || r == 11) {
        const float upper = p(r, k + 1) - (p(r, k + 1) - p(r, k)) * d / w;
        const float lower = p(r + 1, k + 1) - (p(r + 1, k + 1) - p(r + 1, k)) * d / w;
        value = lower - (lower - upper) * e / h;
    } else {
        const float t = d / w, u = e / h;
        const auto along = [&](int row) {
            return Keys(1 - t + 1) * p(row, k - 1) + Keys(1 - t) * p(row, k) + Keys(t) * p(row, k + 1) +
                   Keys(t + 1) * p(row, k + 2);
        };
        value = Keys(1 - u + 1) * along(r - 1) + Keys(1 - u) * along(r) + Keys(u) * along(r + 1) +
                Keys(u + 1) * along(r + 2);
    }
    return static_cast<uint16_t>(static_cast<int32_t>(value * 1024));
}

TEST(ResampleShadingMap, MatchesThePlainInterpolationOverHandWorkedGrids)
{
    // The block, and the position of the crop on the map, in quads. The cells in pixels.
    struct Axis {
        int block, first, cell, middleCell;
    };
    const struct {
        RawCropInfo crop;
        Axis x, y;
    } cases[] = {
        // The first try.
        {{0, 0, 0, 4000, 3000, 4080, 3072}, {128, 4, 82, 114}, {128, 0, 82, 106}},
        // Blocks of 128 would hang too far over the sides, so sub-blocks of 2.
        {{0, 1001, 750, 2002, 1502, 4000, 3000}, {126, 508, 40, 80}, {126, 381, 40, 70}},
        // Sub-blocks of 8 are too few. The crop reaches beyond the map on all sides.
        {{0, -100, -51, 2400, 1440, 1920, 1080}, {60, -50, 50, 50}, {48, -7, 40, 40}},
        // 12 x 9 blocks, with an odd excess.
        {{0, 0, 0, 454, 360, 454, 360}, {19, 1, 8, 42}, {20, 0, 10, 10}},
        // Nothing is accepted, so the last try.
        {{0, 0, 0, 96, 72, 200, 150}, {13, 2, 2, 2}, {13, 2, 2, 2}},
    };
    const ShadingMap map = RandomMap();
    int pattern = 0;
    for (const auto& [crop, x, y] : cases) {
        auto expected = UnwrittenMesh();
        expected->mesh_cols = 49;
        expected->mesh_rows = 37;
        SetCells(expected->cell_w, expected->inv_cell_w, 48, x.cell, {23, 24}, x.middleCell);
        SetCells(expected->cell_h, expected->inv_cell_h, 36, y.cell, {17, 18}, y.middleCell);
        const int green = pattern == 2 ? 1 : 2;
        const int channels[] = {0, green, green, 3};
        for (int row = 0, top = y.first; row < 37; top += expected->cell_h[row++] / 2) {
            for (int column = 0, left = x.first; column < 49; left += expected->cell_w[column++] / 2) {
                for (int plane = 0; plane < 4; ++plane) {
                    expected->gain[plane][row][column] =
                        PlainGain(map, channels[plane], left, top, x.block, y.block);
                }
            }
        }

        auto mesh = UnwrittenMesh();
        EXPECT_TRUE(ResampleShadingMap(map, crop, pattern++, *mesh));
        EXPECT_TRUE(SameBytes(*mesh, *expected)) << "full width " << crop.fullWidth;
    }
}

TEST(ResampleShadingMap, ReproducesTheMapOnItsOwnPoints)
{
    // Every third point of the mesh lies on the map's points 1, 2, 3, ...
    const ShadingMap map = RandomMap();
    auto mesh = UnwrittenMesh();
    ASSERT_TRUE(ResampleShadingMap(map, {0, 192, 192, 3072, 2304, 3072, 2304}, 0, *mesh));
    EXPECT_EQ(mesh->gain[0][3 * 4][3 * 6], static_cast<uint16_t>(map.gain[5][7][0] * 1024));
}

TEST(ResampleShadingMap, KeepsAFlatMapFlatWhateverTheWeightsRoundTo)
{
    const ShadingMap map = MapOf([](int, int, int) { return 1.0F; });
    for (const RawCropInfo& crop : {Whole(4080, 3072), Whole(4000, 3000), Whole(3264, 2448)}) {
        auto mesh = UnwrittenMesh();
        ASSERT_TRUE(ResampleShadingMap(map, crop, 0, *mesh));
        Samples gains(sizeof(mesh->gain) / 2);
        std::memcpy(gains.data(), mesh->gain, sizeof(mesh->gain));
        EXPECT_EQ(std::count(gains.begin(), gains.end(), 1024), 4 * 49 * 37) << crop.width;
    }
}

TEST(ShadingMesh, IsLeftAloneWhereACellWouldHaveNoSize)
{
    const ShadingMap map = RandomMap();
    auto mesh = UnwrittenMesh();
    for (const auto& [width, height] : {std::pair{0, 0}, {15, 12}, {16, 11}, {-4000, 3000}}) {
        EXPECT_FALSE(ConvertShadingMap(map, width, height, 0, *mesh));
    }
    for (const RawCropInfo& crop : {Whole(95, 72),
                                    Whole(96, 71),
                                    Whole(-4000, 3000),
                                    {0, 0, 0, 96, 72, 1, 3000},
                                    {0, 0, 0, 96, 72, 4000, -3000}}) {
        EXPECT_FALSE(ResampleShadingMap(map, crop, 0, *mesh));
    }
    EXPECT_TRUE(SameBytes(*mesh, *UnwrittenMesh()));
    EXPECT_TRUE(ConvertShadingMap(map, 16, 12, 0, *mesh));
}

TEST(ShadingMesh, SurvivesExtremeGainsAndCrops)
{
    using Limits = std::numeric_limits<float>;
    const float gains[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::max(), 64.5F, -1.0F};
    const ShadingMap map = MapOf([&](int, int column, int) { return gains[column % 5]; });

    auto mesh = UnwrittenMesh();
    ASSERT_TRUE(ConvertShadingMap(map, INT32_MAX, INT32_MAX, 0, *mesh));
    EXPECT_THAT(Samples(mesh->gain[0][0], mesh->gain[0][0] + 5),
                testing::ElementsAre(0, 0xFFFF, 0, 512, 0x10000 - 1024));
    for (const int32_t start : {INT32_MIN, 0, INT32_MAX}) {
        for (const int32_t size : {96, INT32_MAX}) {
            for (const int32_t full : {2, INT32_MAX}) {
                EXPECT_TRUE(ResampleShadingMap(map, {0, start, start, size, size, full, 2}, 0, *mesh));
                EXPECT_TRUE(ResampleShadingMap(map, {0, start, start, size, size, full, full}, 0, *mesh));
            }
        }
    }
}

}  // namespace
