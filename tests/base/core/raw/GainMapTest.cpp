#include "base/core/raw/GainMap.h"

#include <algorithm>

#include <pthread.h>
#include <unistd.h>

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
    // Wider than 8192; larger than its cells; with more cells than the lookup has.
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 49, 37, 87, 5), 0, {8227, 23, 8229});
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 49, 37, 87, 5, 0x7FFF), 3, {8227, 23, 8229});
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 49, 37, 2, 2), 1, {150, 120, 150});
    ExpectToMatchThePlainExpansion(*RandomMesh(random, 64, 64, 2, 1), 2, {170, 130, 170});
}

// Where every change down a cell fits in 16 bits and every weight is below a whole one, the product of the
// two is taken in 16 bits. These are the edges of that, in a row that just passes the cell and in one that
// runs far beyond it.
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

// A row is worked out cell by cell, thirty-two samples at a time, in 16 bits where a cell's corners allow it.
// Each case puts cells, and the edges of the row, where that can go wrong.
TEST(ExpandMesh, MatchesThePlainWalkCellByCell)
{
    struct Case {
        const char* what;
        std::vector<int32_t> cellWidths;  // repeated over the mesh's cells
        ImageLayout layout;
        int pattern;
    };
    const Case cases[] = {
        {"cells of one pixel, and of odd widths that start on odd columns",
         {1, 3, 1, 5, 17, 1, 2, 33},
         {230, 9, 230},
         1},
        {"cells narrower than a block, in a frame narrower than one", {2, 1, 3}, {13, 7, 13}, 0},
        {"cells wider than many blocks", {97, 160, 31}, {700, 6, 700}, 2},
        {"a pitch much wider than the frame, the last block partly outside it", {7, 9}, {45, 11, 96}, 3},
        {"a frame wider than 8192", {171, 170}, {8200, 5, 8203}, 1},
    };
    std::mt19937 random(4);
    for (const auto& [what, cellWidths, layout, pattern] : cases) {
        SCOPED_TRACE(what);
        auto mesh = RandomMesh(random, 64, 3, 1, 4, 0x3FFF);
        for (int i = 0; i < Mesh::kMaxCells; ++i) {
            mesh->cell_w[i] = cellWidths[i % cellWidths.size()];
            mesh->inv_cell_w[i] = 32768 / mesh->cell_w[i];
        }
        ExpectToMatchThePlainExpansion(*mesh, pattern, layout);
    }
}

// Gains of 14 bits change by less than 16 bits, except beside the points that are pulled to the ends of the
// range: the cells around them need more, in some lanes and rows only.
TEST(ExpandMesh, MatchesThePlainWalkWhereOnlySomeCellsChangeByMoreThanSixteenBits)
{
    std::mt19937 random(5);
    for (int pattern = 0; pattern < 4; ++pattern) {
        auto mesh = RandomMesh(random, 30, 9, 5, 3, 0x3FFF);
        for (int i = 0; i < 12; ++i) {
            mesh->gain[random() % 4][random() % 9][random() % 30] = random() % 2 == 0 ? 0xFFFF : 0;
        }
        ExpectToMatchThePlainExpansion(*mesh, pattern, {170, 30, 171});
    }
}

// A framework thread's stack is not ours to choose. The expansion of a phone's frame fits in a small one.
TEST(ExpandMesh, ExpandsAWideFrameOnAThreadWithASmallStack)
{
    std::mt19937 random(6);
    const auto mesh = RandomMesh(random, 49, 37, 171, 1);
    const ImageLayout layout{8256, 40, 8256};
    struct Work {
        const Mesh& mesh;
        ImageLayout layout;
        Samples map;
    } work{*mesh, layout, UnwrittenMap(layout)};

    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    // Or the least that the C library allows, where that is more: 128 KB on ARM64 Linux.
    const auto stackSize = std::max<size_t>(64 * 1024, sysconf(_SC_THREAD_STACK_MIN));
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackSize), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* argument) -> void* {
                      auto& work = *static_cast<Work*>(argument);
                      ExpandMesh(work.mesh, BayerPattern::kGbrg, {work.map.data(), work.layout});
                      return nullptr;
                  },
                  &work),
              0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(work.map, PlainExpansion(*mesh, BayerPattern::kGbrg, layout));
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
