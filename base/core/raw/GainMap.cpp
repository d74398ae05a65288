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

// The gains along the top of a row of cells, and how they change down to its bottom. All rows of one parity
// in those cells share them, which leaves one multiplication per sample. A strip stays in the first-level
// cache.
struct Strip {
    static constexpr int32_t kMaxWidth = 2048;

    int32_t begin;
    int32_t end;
    uint16_t top[kMaxWidth];
    int32_t change[kMaxWidth];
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

void InterpolateAcross(const Mesh& mesh, const Runs& columns, const Run& rows, RowPlanes planes, Strip& strip)
{
    for (const Run& run : columns) {
        const int64_t begin = std::max(run.begin, strip.begin);
        const int64_t end = std::min(run.end, strip.end);
        for (const int64_t first : {begin, begin + 1}) {
            const auto& plane = mesh.gain[planes[first % 2]];
            const Edge top(plane[rows.fromPoint], run);
            const Edge bottom(plane[rows.toPoint], run);
            const uint32_t step = run.weightStep;
            uint32_t weight = step * static_cast<uint32_t>(first - run.begin);
            for (int64_t x = first - strip.begin, last = end - strip.begin; x < last;
                 x += 2, weight += 2 * step) {
                strip.top[x] = static_cast<uint16_t>(top.At(weight));
                strip.change[x] = bottom.At(weight) - top.At(weight);
            }
        }
    }
}

void InterpolateDown(const Strip& strip, const Run& rows, int32_t firstRow, ImageView<uint16_t> gainMap,
                     InstructionSet instructions)
{
    RunWith(instructions, [&] {
        const int32_t width = strip.end - strip.begin;
        for (int64_t y = firstRow; y < rows.end; y += 2) {
            const uint32_t weight = rows.weightStep * (static_cast<uint32_t>(y) - rows.cellStart);
            uint16_t* gains = &gainMap.Row(static_cast<int32_t>(y))[strip.begin];
            for (int32_t x = 0; x < width; ++x) {
                gains[x] = static_cast<uint16_t>(strip.top[x] + Weighted(weight, strip.change[x]));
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

    Strip strip;
    for (const Run& rows : bands) {
        for (int32_t y = rows.begin; y < rows.end && y - rows.begin < 2; ++y) {
            for (strip.begin = 0; strip.begin < width; strip.begin = strip.end) {
                strip.end = strip.begin + std::min(width - strip.begin, Strip::kMaxWidth);
                InterpolateAcross(mesh, columns, rows, planes[y % 2], strip);
                InterpolateDown(strip, rows, y, gainMap, instructions);
            }
        }
    }
}

}  // namespace Kiv::Raw
