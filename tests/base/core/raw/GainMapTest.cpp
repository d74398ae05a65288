#include "base/core/raw/GainMap.h"

#include <algorithm>

#include "tests/base/core/raw/RawTesting.h"
#include "tests/support/Testing.h"

namespace {

using namespace Kiv::Raw;
using namespace Testing;

// The pixel-by-pixel walk through one direction of the mesh.
struct Walk {
    const int32_t* sizes;
    const int32_t* reciprocals;
    int cells;
    int lastLookup;

    int cell = 0;
    int64_t start = 0;
    int64_t end = sizes[0];
    int64_t steppedAt = 0;

    void MoveTo(int pixel)
    {
        if (pixel >= end && cell < cells) {
            ++cell;
            start = end;
            end += cell < cells ? sizes[cell] : 0;
            steppedAt = pixel;
        }
    }
    int From() const { return cell < cells ? std::min(cell, lastLookup) : std::min(cells, lastLookup + 1); }
    int To() const { return cell < cells ? From() + 1 : From(); }
    int32_t Weight(int64_t distance) const
    {
        return cell < cells
                   ? static_cast<int32_t>(int64_t{reciprocals[cell]} * static_cast<int32_t>(distance))
                   : 0;
    }
};

int32_t Blend(int32_t from, int32_t to, int64_t weight)
{
    return from + (static_cast<int32_t>(weight * (to - from) + 16384) >> 15);
}

Samples UnwrittenMap(ImageLayout layout)
{
    return Samples(layout.RowStart(layout.height - 1) + layout.width, kUnwritten);
}

Samples PlainExpansion(const Mesh& mesh, int pattern, ImageLayout layout)
{
    constexpr int kPlanes[4][4] = {{1, 0, 3, 2}, {0, 1, 2, 3}, {3, 2, 1, 0}, {2, 3, 0, 1}};
    Samples map = UnwrittenMap(layout);
    Walk row{mesh.cell_h, mesh.inv_cell_h, mesh.mesh_rows - 1, 35};
    for (int y = 0; y < layout.height; ++y) {
        row.MoveTo(y);
        Walk column{mesh.cell_w, mesh.inv_cell_w, mesh.mesh_cols - 1, 47};
        for (int x = 0; x < layout.width; ++x) {
            column.MoveTo(x);
            const auto& g = mesh.gain[kPlanes[std::min<unsigned>(pattern, 3)][2 * (y % 2) + x % 2]];
            const int32_t wx = column.Weight(x - column.steppedAt);
            const int32_t top = Blend(g[row.From()][column.From()], g[row.From()][column.To()], wx);
            const int32_t bottom = Blend(g[row.To()][column.From()], g[row.To()][column.To()], wx);
            map[y * layout.pitch + x] = static_cast<uint16_t>(Blend(top, bottom, row.Weight(y - row.start)));
        }
    }
    return map;
}

Samples Expanded(const Mesh& mesh, int pattern, ImageLayout layout,
                 InstructionSet set = InstructionSet::kBest)
{
    Samples map = UnwrittenMap(layout);
    ExpandMesh(mesh, pattern, {map.data(), layout}, set);
    return map;
}

void ExpectToMatchThePlainExpansion(const Mesh& mesh, int pattern, ImageLayout layout)
{
    const Samples expected = PlainExpansion(mesh, pattern, layout);
    for (const InstructionSet instructions : kInstructionSets) {
        EXPECT_EQ(Expanded(mesh, pattern, layout, instructions), expected)
            << mesh.mesh_cols << " x " << mesh.mesh_rows << ", pattern " << pattern << ", width "
            << layout.width;
    }
}

// Random gains, and cells of the given size or one pixel more.
std::unique_ptr<Mesh> RandomMesh(std::mt19937& random, int columns, int rows, int cellWidth, int cellHeight,
                                 uint16_t maxGain = 0xFFFF)
{
    auto mesh = UnwrittenMesh();
    mesh->mesh_cols = columns;
    mesh->mesh_rows = rows;
    for (int i = 0; i < Mesh::kMaxCells; ++i) {
        mesh->cell_w[i] = cellWidth + random() % 2;
        mesh->cell_h[i] = cellHeight + random() % 2;
        mesh->inv_cell_w[i] = 32768 / mesh->cell_w[i];
        mesh->inv_cell_h[i] = 32768 / mesh->cell_h[i];
    }
    std::memcpy(mesh->gain, RandomSamples(random, sizeof(mesh->gain) / 2, maxGain).data(),
                sizeof(mesh->gain));
    return mesh;
}

TEST(ExpandMesh, InterpolatesInsideACellAndHoldsTheEdgeBeyondIt)
{
    auto mesh = UnwrittenMesh();
    mesh->mesh_cols = mesh->mesh_rows = 2;
    mesh->cell_w[0] = mesh->cell_h[0] = 16;
    mesh->inv_cell_w[0] = mesh->inv_cell_h[0] = 2048;
    auto& plane = mesh->gain[0];
    plane[0][0] = plane[1][0] = plane[1][1] = 1024;
    plane[0][1] = 2048;

    const Samples map = Expanded(*mesh, BayerPattern::kRggb, {20, 20, 20});
    const auto at = [&](int x, int y) { return map[y * 20 + x]; };
    EXPECT_EQ(at(8, 0), 1536);
    EXPECT_EQ(at(8, 8), 1280);
    EXPECT_EQ(at(18, 0), 2048);
    EXPECT_EQ(at(18, 8), 1536);
    EXPECT_EQ(at(8, 18), 1024);
}

TEST(ExpandMesh, MatchesThePlainWalkForEveryPattern)
{
    std::mt19937 random(1);
    for (int pattern = -1; pattern <= 14; ++pattern) {
        ExpectToMatchThePlainExpansion(*RandomMesh(random, 17, 13, 7, 4), pattern, {109, 47, 112});
        // Gains whose differences all fit in 16 bits.
        ExpectToMatchThePlainExpansion(*RandomMesh(random, 17, 13, 7, 4, 0x7FFF), pattern, {109, 47, 112});
    }
    // Wider than two strips; larger than its cells; with more cells than the lookup has.
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 49, 37, 87, 5), 0, {8227, 23, 8229});
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 49, 37, 87, 5, 0x7FFF), 3, {8227, 23, 8229});
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 49, 37, 2, 2), 1, {150, 120, 150});
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 64, 64, 2, 1), 2, {170, 130, 170});
}

// Where every change down a cell fits in 16 bits and every weight is below a whole one, the product of the
// two is taken in 16 bits. These are the edges of that, on a frame of one strip and on one wider than a
// strip.
TEST(ExpandMesh, MatchesThePlainWalkAtTheEdgesOfASixteenBitProduct)
{
    struct Case {
        uint16_t topLeft, topRight, bottomLeft, bottomRight;
        int32_t cellHeight, reciprocal;
    };
    const Case cases[] = {
        {0, 32767, 32767, 0, 2, 32767},           // the largest changes up and down, and the largest weight
        {32768, 0, 0, 32768, 2, 32767},           // the largest change down, and one past the largest up
        {65535, 0, 0, 65535, 3, 16383},           // the largest gains
        {1000, 3000, 3000, 1000, 2, 32768},       // a whole weight
        {1000, 3000, 3000, 1000, 1, 32768},       // a cell of one pixel
        {1000, 1001, 1002, 1003, 9, 0x7FFFFFFF},  // weights that wrap
    };
    for (const auto& [topLeft, topRight, bottomLeft, bottomRight, cellHeight, reciprocal] : cases) {
        auto mesh = UnwrittenMesh();
        mesh->mesh_cols = mesh->mesh_rows = 2;
        mesh->cell_w[0] = 40;
        mesh->inv_cell_w[0] = 32768 / 40;
        mesh->cell_h[0] = cellHeight;
        mesh->inv_cell_h[0] = reciprocal;
        for (auto& plane : mesh->gain) {
            plane[0][0] = topLeft;
            plane[0][1] = topRight;
            plane[1][0] = bottomLeft;
            plane[1][1] = bottomRight;
        }
        for (const int32_t width : {41, 4099}) {
            ExpectToMatchThePlainExpansion(*mesh, BayerPattern::kRggb, {width, cellHeight + 2, width});
        }
    }
}

TEST(ExpandMesh, MatchesThePlainWalkOnSenselessCells)
{
    std::mt19937 random(2);
    const int32_t sizes[] = {0, 0, 1, 3, 9, 9, 14, -1, -6, 0, 2, 5, 7, INT32_MAX, INT32_MIN};
    for (int round = 0; round < 100; ++round) {
        auto mesh = RandomMesh(random, 2 + random() % 63, 2 + random() % 63, 1, 1);
        for (int i = 0; i < Mesh::kMaxCells; ++i) {
            mesh->cell_w[i] = sizes[random() % std::size(sizes)];
            mesh->cell_h[i] = sizes[random() % std::size(sizes)];
            mesh->inv_cell_w[i] = static_cast<int32_t>(random());
            mesh->inv_cell_h[i] = static_cast<int32_t>(random());
        }
        ExpectToMatchThePlainExpansion(*mesh, round % 4, {67, 41, 67});
    }
}

TEST(ExpandMesh, WritesNothingFromAMeshWithoutCellsOrWithTooMany)
{
    std::mt19937 random(3);
    for (const auto& [columns, rows] : {std::pair{0, 0}, {1, 13}, {17, 1}, {65, 13}, {17, 65535}}) {
        EXPECT_THAT(Expanded(*RandomMesh(random, columns, rows, 4, 4), 0, {8, 8, 8}),
                    testing::Each(kUnwritten));
    }
}

}  // namespace
