#include "base/core/raw/GainMap.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/core/raw/ShadingMesh.h"

namespace Kiv::Raw {
namespace {

using Mesh = lsc_md_param_t_normalize;

// The planes of the even and the odd columns of a row.
using RowPlanes = std::array<int, 2>;

// For the even and the odd rows.
std::array<RowPlanes, 2> PlanesOf(int pattern)
{
    switch (pattern) {
    case BayerPattern::kGrbg: return {{{1, 0}, {3, 2}}};
    case BayerPattern::kRggb: return {{{0, 1}, {2, 3}}};
    case BayerPattern::kBggr: return {{{3, 2}, {1, 0}}};
    default: return {{{2, 3}, {0, 1}}};
    }
}

// weight * difference, rounded. The weight is unsigned so that a senseless mesh wraps and cannot overflow.
int32_t Weighted(uint32_t weight, int32_t difference)
{
    return static_cast<int32_t>(weight * static_cast<uint32_t>(difference) + kUnitWeight / 2) >> kWeightBits;
}

// The pixels of one direction that lie between the same two mesh points.
struct Run {
    int32_t begin;
    int32_t end;
    int fromPoint;
    int toPoint;
    uint32_t weightStep;
    uint32_t cellStart;  // differs from `begin` only behind a cell without size
};

// One run for each cell, and one for what lies beyond them. Some may be empty.
class Runs {
public:
    Runs(std::span<const int32_t> sizes, const int32_t* reciprocals, int lastPoint, int32_t pixels)
    {
        int32_t begin = 0;
        int64_t cellStart = 0;
        int toPoint = 0;
        for (const int32_t size : sizes) {
            // The walk steps at most one cell per pixel, so each cell that it steps into gets one.
            const int64_t leastEnd = int64_t{begin} + (m_count > 0 ? 1 : 0);
            const auto end =
                static_cast<int32_t>(std::min<int64_t>(std::max(cellStart + size, leastEnd), pixels));
            toPoint = std::min(toPoint + 1, lastPoint);
            const auto weightStep = static_cast<uint32_t>(reciprocals[m_count]);
            m_runs[m_count++] = {begin,   end,        toPoint - 1,
                                 toPoint, weightStep, static_cast<uint32_t>(cellStart)};
            begin = end;
            cellStart += size;
        }
        m_runs[m_count++] = {begin, pixels, toPoint, toPoint, 0, 0};
    }

    const Run* begin() const { return m_runs.data(); }
    const Run* end() const { return m_runs.data() + m_count; }

private:
    std::array<Run, Mesh::kMaxCells + 1> m_runs{};
    size_t m_count = 0;
};

// The gains along the top of a row of cells for one parity of rows, and how they change down to its bottom.
// All rows of that parity in those cells share them, which leaves one multiplication per sample. Where the
// changes and the weights of the rows fit in 16 bits, a row reads only the first two arrays.
struct Slope {
    static constexpr int32_t kMaxWidth = 4096;
    // A quarter of a page longer than the widest strip, so that the four arrays that the rows read, two in
    // each slope, begin a quarter of a page apart and do not evict each other from the cache.
    static constexpr int32_t kSkew = 1024 / sizeof(uint16_t);

    uint16_t top[kMaxWidth + kSkew];
    int16_t narrowChange[kMaxWidth + kSkew];
    int32_t change[kMaxWidth];
    bool narrow;  // whether every change fits in 16 bits
};

// The columns of a row of cells that are expanded together, with the slopes of the even and the odd rows. The
// rows are written one after the other, so that a map no wider than a strip is written in the order of its
// addresses: writing every other row, or part of a row, is much slower.
struct Strip {
    int32_t begin;
    int32_t end;
    std::array<Slope, 2> slopes;
};

// The gains between two neighbouring points of a mesh row.
struct Edge {
    int32_t start;
    int32_t change;

    Edge(const uint16_t* points, const Run& run)
        : start(points[run.fromPoint]), change(points[run.toPoint] - start)
    {}
    int32_t At(uint32_t weight) const { return start + Weighted(weight, change); }
};

void InterpolateAcross(const Mesh& mesh, const Runs& columns, const Run& rows, RowPlanes planes,
                       const Strip& strip, Slope& slope, InstructionSet instructions)
{
    RunWith(instructions, [&] {
        for (const Run& run : columns) {
            const int32_t begin = std::max(run.begin, strip.begin);
            const int32_t end = std::min(run.end, strip.end);
            const Edge evenTop(mesh.gain[planes[0]][rows.fromPoint], run);
            const Edge oddTop(mesh.gain[planes[1]][rows.fromPoint], run);
            const Edge evenBottom(mesh.gain[planes[0]][rows.toPoint], run);
            const Edge oddBottom(mesh.gain[planes[1]][rows.toPoint], run);
            for (int32_t x = begin; x < end; ++x) {
                const bool odd = x % 2 != 0;
                const uint32_t weight = run.weightStep * static_cast<uint32_t>(x - run.begin);
                const int32_t top = (odd ? oddTop : evenTop).At(weight);
                const int32_t bottom = (odd ? oddBottom : evenBottom).At(weight);
                slope.top[x - strip.begin] = static_cast<uint16_t>(top);
                slope.change[x - strip.begin] = bottom - top;
            }
        }
        const int32_t width = strip.end - strip.begin;
        int32_t wider = 0;
        for (int32_t x = 0; x < width; ++x) {
            slope.narrowChange[x] = static_cast<int16_t>(slope.change[x]);
            wider |= slope.narrowChange[x] ^ slope.change[x];
        }
        slope.narrow = wider == 0;
    });
}

// Weighted() for a weight below kUnitWeight and a difference of 16 bits, whose product cannot wrap. Written
// as the rounded high half of a 16-bit product, so that a vector lane holds 16 bits rather than 32.
int16_t NarrowWeighted(int16_t weight, int16_t difference)
{
    return static_cast<int16_t>((((weight * difference) >> (kWeightBits - 1)) + 1) >> 1);
}

// Whether each row of the run takes a weight below kUnitWeight. The distance from the cell's start grows from
// the first row to the last unless it wraps, which would make it fall. A run as Runs builds it does not wrap;
// this does not rest on that.
bool TakesWeightsBelowUnit(const Run& rows)
{
    const uint32_t first = static_cast<uint32_t>(rows.begin) - rows.cellStart;
    const uint32_t last = static_cast<uint32_t>(rows.end - 1) - rows.cellStart;
    return first <= last && uint64_t{rows.weightStep} * last < kUnitWeight;
}

void InterpolateDown(const Strip& strip, const Run& rows, ImageView<uint16_t> gainMap,
                     InstructionSet instructions)
{
    // Decided out here: where the compiler knows the weight's range, it no longer sees a 16-bit product.
    const bool narrow = strip.slopes[0].narrow && strip.slopes[1].narrow && TakesWeightsBelowUnit(rows);
    RunWith(instructions, [&] {
        const int32_t width = strip.end - strip.begin;
        for (int32_t y = rows.begin; y < rows.end; ++y) {
            const Slope& slope = strip.slopes[y % 2];
            const uint32_t weight = rows.weightStep * (static_cast<uint32_t>(y) - rows.cellStart);
            uint16_t* gains = &gainMap.Row(y)[strip.begin];
            if (narrow) {
                const auto narrowWeight = static_cast<int16_t>(weight);
                for (int32_t x = 0; x < width; ++x) {
                    gains[x] = static_cast<uint16_t>(slope.top[x] +
                                                     NarrowWeighted(narrowWeight, slope.narrowChange[x]));
                }
            } else {
                for (int32_t x = 0; x < width; ++x) {
                    gains[x] = static_cast<uint16_t>(slope.top[x] + Weighted(weight, slope.change[x]));
                }
            }
        }
    });
}

}  // namespace

bool DeclaresCells(const Mesh& mesh)
{
    const auto spansCells = [](int points) { return points >= 2 && points <= Mesh::kMaxPoints; };
    return spansCells(mesh.mesh_cols) && spansCells(mesh.mesh_rows);
}

void ExpandMesh(const Mesh& mesh, int pattern, ImageView<uint16_t> gainMap, InstructionSet instructions)
{
    if (!DeclaresCells(mesh)) {
        return;
    }
    // Cells beyond those of the fine mesh repeat the points of its last.
    const int32_t width = gainMap.layout.width;
    const Runs columns({mesh.cell_w, mesh.mesh_cols - 1U}, mesh.inv_cell_w, kFineMeshColumns - 1, width);
    const Runs bands({mesh.cell_h, mesh.mesh_rows - 1U}, mesh.inv_cell_h, kFineMeshRows - 1,
                     gainMap.layout.height);
    const auto planes = PlanesOf(pattern);

    // About 70 KB, on the stack: a capture allocates nothing.
    Strip strip;
    for (const Run& rows : bands) {
        if (rows.begin == rows.end) {
            continue;
        }
        for (strip.begin = 0; strip.begin < width; strip.begin = strip.end) {
            strip.end = strip.begin + std::min(width - strip.begin, Slope::kMaxWidth);
            for (const int parity : {0, 1}) {
                InterpolateAcross(mesh, columns, rows, planes[parity], strip, strip.slopes[parity],
                                  instructions);
            }
            InterpolateDown(strip, rows, gainMap, instructions);
        }
    }
}

}  // namespace Kiv::Raw
