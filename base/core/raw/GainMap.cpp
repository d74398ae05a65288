#include "base/core/raw/GainMap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <type_traits>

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

// The samples of a row are worked out this many at a time: one vector of 16-bit lanes, or two. The last block
// of a cell runs on into the next cell, which writes those samples again.
constexpr int32_t kBlock = 16;

// Lanes of 32 bits, which take any mesh and wrap where it makes no sense.
struct WideLanes {
    using Gain = int32_t;
    using Weight = uint32_t;

    static Weight ColumnWeight(uint32_t step, int32_t distance)
    {
        return step * static_cast<uint32_t>(distance);
    }
    static Gain Product(Weight weight, Gain change) { return Weighted(weight, change); }
};

// Lanes of 16 bits, for a cell whose weights are all below a whole one and whose corners differ by 16 bits or
// less. The change down each column then lies between those down the cell's two edges, no product wraps,
// and the rounded high half of a 16-bit product is Weighted(): ((p >> 14) + 1) >> 1 == (p + 16384) >> 15.
// Sums are taken modulo 2^16, which is all that a sample keeps.
struct NarrowLanes {
    using Gain = int16_t;
    using Weight = int16_t;

    // A weight below a whole one keeps its value in 16 bits.
    static Weight ColumnWeight(uint32_t step, int32_t distance)
    {
        return static_cast<int16_t>(uint32_t{static_cast<uint16_t>(step)} * static_cast<uint16_t>(distance));
    }
    static Gain Product(Weight weight, Gain change)
    {
        return static_cast<int16_t>((((weight * change) >> (kWeightBits - 1)) + 1) >> 1);
    }
};

// A weight for each lane of a block.
template <typename Lanes>
using LaneWeights = std::array<typename Lanes::Weight, kBlock>;

// The pixels of one direction that lie between the same two mesh points.
struct Run {
    int32_t begin;
    int32_t end;
    int fromPoint;
    int toPoint;
    uint32_t weightStep;
    uint32_t cellStart;  // differs from `begin` only behind a cell without size

    // The weight of a row is taken from the cell's start, and that of a column from the run's.
    uint32_t RowWeight(int32_t y) const { return weightStep * (static_cast<uint32_t>(y) - cellStart); }
};

// One run for each cell, and one for what lies beyond them, leaving out those that are empty.
class Runs {
public:
    Runs(std::span<const int32_t> sizes, const int32_t* reciprocals, int lastPoint, int32_t pixels)
    {
        int32_t begin = 0;
        int64_t cellStart = 0;
        int toPoint = 0;
        for (size_t cell = 0; cell < sizes.size(); ++cell) {
            // The walk steps at most one cell per pixel, so each cell that it steps into gets one.
            const int64_t leastEnd = int64_t{begin} + (cell > 0 ? 1 : 0);
            const auto end =
                static_cast<int32_t>(std::min<int64_t>(std::max(cellStart + sizes[cell], leastEnd), pixels));
            toPoint = std::min(toPoint + 1, lastPoint);
            Add({begin, end, toPoint - 1, toPoint, static_cast<uint32_t>(reciprocals[cell]),
                 static_cast<uint32_t>(cellStart)});
            begin = end;
            cellStart += sizes[cell];
        }
        Add({begin, pixels, toPoint, toPoint, 0, 0});
    }

    const Run* begin() const { return m_runs.data(); }
    const Run* end() const { return m_runs.data() + m_count; }
    size_t size() const { return m_count; }

private:
    void Add(Run run)
    {
        if (run.begin < run.end) {
            m_runs[m_count++] = run;
        }
    }

    std::array<Run, Mesh::kMaxCells + 1> m_runs{};
    size_t m_count = 0;
};

// The gains at the four corners of a cell, in one plane.
struct Corners {
    int32_t topLeft;
    int32_t topRight;
    int32_t bottomLeft;
    int32_t bottomRight;

    bool ChangesFitSixteenBits() const
    {
        const auto fits = [](int32_t change) { return change == static_cast<int16_t>(change); };
        return fits(topRight - topLeft) && fits(bottomRight - bottomLeft) && fits(bottomLeft - topLeft) &&
               fits(bottomRight - topRight);
    }
};

// In the planes of a cell's even and odd lanes. Lane 0 is the cell's first column.
using LaneCorners = std::array<Corners, 2>;

LaneCorners CornersOf(const Mesh& mesh, RowPlanes planes, const Run& rows, const Run& columns)
{
    LaneCorners lanes{};
    for (const int lane : {0, 1}) {
        const auto& plane = mesh.gain[planes[(columns.begin + lane) % 2]];
        lanes[lane] = {plane[rows.fromPoint][columns.fromPoint], plane[rows.fromPoint][columns.toPoint],
                       plane[rows.toPoint][columns.fromPoint], plane[rows.toPoint][columns.toPoint]};
    }
    return lanes;
}

// A cell's corners and how they change across it, lane by lane.
template <typename Gain>
struct LanePairs {
    Gain top[2];
    Gain topChange[2];
    Gain bottom[2];
    Gain bottomChange[2];

    LanePairs() = default;
    explicit LanePairs(const LaneCorners& lanes)
    {
        for (const int lane : {0, 1}) {
            const Corners& corners = lanes[lane];
            top[lane] = static_cast<Gain>(corners.topLeft);
            topChange[lane] = static_cast<Gain>(corners.topRight - corners.topLeft);
            bottom[lane] = static_cast<Gain>(corners.bottomLeft);
            bottomChange[lane] = static_cast<Gain>(corners.bottomRight - corners.bottomLeft);
        }
    }
};

// Fills the lanes with the even and the odd value in turn: one word that holds both, repeated, which the
// compiler loads as a broadcast.
template <typename Gain>
void Alternate(const Gain (&pair)[2], Gain (&lanes)[kBlock])
{
    using Word = std::conditional_t<sizeof(Gain) == 2, uint32_t, uint64_t>;
    static_assert(sizeof(Word) == sizeof(pair));
    Word word;
    std::memcpy(&word, pair, sizeof(word));
    Word words[kBlock / 2];
    std::fill_n(words, kBlock / 2, word);
    std::memcpy(lanes, words, sizeof(lanes));
}

// A cell's part of a row. Blocks that would reach past the row are worked out aside, and only what lies in it
// is kept.
template <typename Lanes>
void WriteCell(const LanePairs<typename Lanes::Gain>& pairs, const Run& columns,
               const LaneWeights<Lanes>& rowWeights, std::span<uint16_t> row)
{
    using Gain = typename Lanes::Gain;
    using Weight = typename Lanes::Weight;
    Gain top[kBlock], topChange[kBlock], bottom[kBlock], bottomChange[kBlock];
    Alternate(pairs.top, top);
    Alternate(pairs.topChange, topChange);
    Alternate(pairs.bottom, bottom);
    Alternate(pairs.bottomChange, bottomChange);
    // The block that begins this many columns into the cell.
    const auto writeBlock = [&](int32_t distance, uint16_t* samples) {
        for (int32_t i = 0; i < kBlock; ++i) {
            const Weight weight = Lanes::ColumnWeight(columns.weightStep, distance + i);
            const auto topGain = static_cast<Gain>(top[i] + Lanes::Product(weight, topChange[i]));
            const auto bottomGain = static_cast<Gain>(bottom[i] + Lanes::Product(weight, bottomChange[i]));
            const auto change = static_cast<Gain>(bottomGain - topGain);
            samples[i] = static_cast<uint16_t>(topGain + Lanes::Product(rowWeights[i], change));
        }
    };
    const auto rowEnd = static_cast<int32_t>(row.size());
    int32_t x = columns.begin;
    for (; x < columns.end && x <= rowEnd - kBlock; x += kBlock) {
        writeBlock(x - columns.begin, &row[x]);
    }
    for (; x < columns.end; x += kBlock) {
        uint16_t block[kBlock];
        writeBlock(x - columns.begin, block);
        std::copy_n(block, std::min(kBlock, rowEnd - x), &row[x]);
    }
}

// The rows of a band. What they need of each cell, for each parity, is worked out once: worked out with each
// row, it took about as long again as the row.
class Band {
public:
    Band(const Mesh& mesh, const std::array<RowPlanes, 2>& planes, const Runs& columns, const Run& rows)
        : m_mesh(mesh), m_planes(planes), m_columns(columns), m_rows(rows)
    {
        for (size_t i = 0; i < columns.size(); ++i) {
            const Run& cell = columns.begin()[i];
            for (const int parity : {0, 1}) {
                const LaneCorners lanes = CornersOf(mesh, planes[parity], rows, cell);
                m_cells[parity][i] = {LanePairs<int16_t>(lanes), FitsSixteenBits(lanes, cell)};
            }
        }
    }

    // The weight of the row is loaded as a vector as well: one number would be widened to 32 bits with each
    // product. A cell whose gains need 32 bits takes its corners from the mesh again.
    void WriteRow(int32_t y, std::span<uint16_t> row) const
    {
        const uint32_t rowWeight = m_rows.RowWeight(y);
        LaneWeights<NarrowLanes> narrowRowWeights;
        LaneWeights<WideLanes> wideRowWeights;
        narrowRowWeights.fill(static_cast<NarrowLanes::Weight>(rowWeight));
        wideRowWeights.fill(rowWeight);
        const NarrowCell* cell = m_cells[y % 2].data();
        for (const Run& columns : m_columns) {
            if (cell->fitsSixteenBits && rowWeight < kUnitWeight) {
                WriteCell<NarrowLanes>(cell->pairs, columns, narrowRowWeights, row);
            } else {
                const LanePairs<int32_t> pairs(CornersOf(m_mesh, m_planes[y % 2], m_rows, columns));
                WriteCell<WideLanes>(pairs, columns, wideRowWeights, row);
            }
            ++cell;
        }
    }

private:
    // A cell's gains in 16 bits, and whether they and its column weights fit there. The weight of each row is
    // checked with the row.
    struct NarrowCell {
        LanePairs<int16_t> pairs;
        bool fitsSixteenBits = false;
    };

    static bool FitsSixteenBits(const LaneCorners& lanes, const Run& columns)
    {
        const uint64_t lastWeight =
            uint64_t{columns.weightStep} * static_cast<uint32_t>(columns.end - columns.begin - 1);
        return lanes[0].ChangesFitSixteenBits() && lanes[1].ChangesFitSixteenBits() &&
               lastWeight < kUnitWeight;
    }

    const Mesh& m_mesh;
    const std::array<RowPlanes, 2>& m_planes;
    const Runs& m_columns;
    const Run& m_rows;
    std::array<std::array<NarrowCell, Mesh::kMaxCells + 1>, 2> m_cells{};
};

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
    const Runs columns({mesh.cell_w, mesh.mesh_cols - 1U}, mesh.inv_cell_w, kFineMeshColumns - 1,
                       gainMap.layout.width);
    const Runs bands({mesh.cell_h, mesh.mesh_rows - 1U}, mesh.inv_cell_h, kFineMeshRows - 1,
                     gainMap.layout.height);
    const auto planes = PlanesOf(pattern);
    RunWith(instructions, [&] {
        for (const Run& rows : bands) {
            const Band band(mesh, planes, columns, rows);
            for (int32_t y = rows.begin; y < rows.end; ++y) {
                band.WriteRow(y, gainMap.Row(y));
            }
        }
    });
}

}  // namespace Kiv::Raw
