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

// The samples of a row are worked out this many at a time: two vectors of 16-bit lanes, or four, where one
// alone ran about a tenth slower. The last block of a cell runs on into the next cell, which writes those
// samples again.
constexpr int32_t kBlock = 32;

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

// Lanes of 16 bits, for a cell whose weights are all below a whole one and whose edges change by 16 bits or
// less. The change down each column then lies between those down the cell's two edges, no product wraps,
// and the rounded high half of a 16-bit product is Weighted(): ((p >> 14) + 1) >> 1 == (p + 16384) >> 15.
// Sums are taken modulo 2^16, which is all that a sample keeps.
struct NarrowLanes {
    using Gain = int16_t;
    using Weight = int16_t;

    static Weight ColumnWeight(uint32_t step, int32_t distance)
    {
        return static_cast<int16_t>(uint32_t{static_cast<uint16_t>(step)} * static_cast<uint16_t>(distance));
    }
    static Gain Product(Weight weight, Gain change)
    {
        return static_cast<int16_t>((((weight * change) >> (kWeightBits - 1)) + 1) >> 1);
    }
};

// The gains of a cell's top left and bottom left corners, and their changes across it, in the planes of its
// even and odd lanes. Lane 0 is the cell's first column.
template <typename Gain>
struct CellGains {
    Gain top[2];
    Gain topChange[2];
    Gain bottom[2];
    Gain bottomChange[2];
};

template <typename Gain>
CellGains<Gain> GainsOf(const Mesh& mesh, RowPlanes planes, const Run& rows, const Run& columns)
{
    CellGains<Gain> gains;
    for (const int lane : {0, 1}) {
        const auto& plane = mesh.gain[planes[(columns.begin + lane) % 2]];
        const int32_t topLeft = plane[rows.fromPoint][columns.fromPoint];
        const int32_t bottomLeft = plane[rows.toPoint][columns.fromPoint];
        gains.top[lane] = static_cast<Gain>(topLeft);
        gains.topChange[lane] = static_cast<Gain>(plane[rows.fromPoint][columns.toPoint] - topLeft);
        gains.bottom[lane] = static_cast<Gain>(bottomLeft);
        gains.bottomChange[lane] = static_cast<Gain>(plane[rows.toPoint][columns.toPoint] - bottomLeft);
    }
    return gains;
}

// Whether 16-bit lanes take the cell, in rows whose weights are below a whole one.
bool FitsSixteenBits(const CellGains<int32_t>& gains, const Run& columns)
{
    const auto fits = [](int32_t change) { return change == static_cast<int16_t>(change); };
    bool all =
        uint64_t{columns.weightStep} * static_cast<uint32_t>(columns.end - columns.begin - 1) < kUnitWeight;
    for (const int lane : {0, 1}) {
        all = all && fits(gains.topChange[lane]) && fits(gains.bottomChange[lane]) &&
              fits(gains.bottom[lane] - gains.top[lane]) &&
              fits(gains.bottom[lane] + gains.bottomChange[lane] - gains.top[lane] - gains.topChange[lane]);
    }
    return all;
}

// Fills the lanes with the even and the odd value in turn: one word that holds both, repeated, which the
// compiler loads as a broadcast.
template <typename Gain>
void Alternate(const Gain (&pair)[2], Gain (&lanes)[kBlock])
{
    using Word = std::conditional_t<sizeof(Gain) == 2, uint32_t, uint64_t>;
    Word word;
    std::memcpy(&word, pair, sizeof(word));
    Word words[kBlock / 2];
    std::fill_n(words, kBlock / 2, word);
    std::memcpy(lanes, words, sizeof(lanes));
}

// A cell's part of a row. Each number is held in a vector, the row's weight too: one number would be widened
// to 32 bits with each product. Blocks that would reach past the row are worked out aside, and only what lies
// in it is kept.
template <typename Lanes>
void WriteCell(const CellGains<typename Lanes::Gain>& gains, const Run& columns, uint32_t rowWeight,
               std::span<uint16_t> row)
{
    using Gain = typename Lanes::Gain;
    using Weight = typename Lanes::Weight;
    Gain top[kBlock], topChange[kBlock], bottom[kBlock], bottomChange[kBlock];
    Alternate(gains.top, top);
    Alternate(gains.topChange, topChange);
    Alternate(gains.bottom, bottom);
    Alternate(gains.bottomChange, bottomChange);
    Weight rowWeights[kBlock];
    std::fill_n(rowWeights, kBlock, static_cast<Weight>(rowWeight));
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
    for (const int32_t wholeEnd = std::min(columns.end, rowEnd - kBlock + 1); x < wholeEnd; x += kBlock) {
        writeBlock(x - columns.begin, &row[x]);
    }
    for (; x < columns.end; x += kBlock) {
        uint16_t block[kBlock];
        writeBlock(x - columns.begin, block);
        std::copy_n(block, std::min(kBlock, rowEnd - x), &row[x]);
    }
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
    const Runs columns({mesh.cell_w, mesh.mesh_cols - 1U}, mesh.inv_cell_w, kFineMeshColumns - 1,
                       gainMap.layout.width);
    const Runs bands({mesh.cell_h, mesh.mesh_rows - 1U}, mesh.inv_cell_h, kFineMeshRows - 1,
                     gainMap.layout.height);
    const auto planes = PlanesOf(pattern);
    RunWith(instructions, [&] {
        for (const Run& rows : bands) {
            // What the rows of the band need of each cell, for each parity: worked out with each row, it took
            // about as long again as the row. A cell that needs 32 bits takes its gains from the mesh again.
            struct Cell {
                CellGains<int16_t> gains;
                bool fitsSixteenBits;
            };
            std::array<std::array<Cell, Mesh::kMaxCells + 1>, 2> cells;
            for (const int parity : {0, 1}) {
                std::transform(columns.begin(), columns.end(), cells[parity].begin(), [&](const Run& run) {
                    return Cell{GainsOf<int16_t>(mesh, planes[parity], rows, run),
                                FitsSixteenBits(GainsOf<int32_t>(mesh, planes[parity], rows, run), run)};
                });
            }
            for (int32_t y = rows.begin; y < rows.end; ++y) {
                const uint32_t rowWeight = rows.RowWeight(y);
                const Cell* cell = cells[y % 2].data();
                for (const Run& run : columns) {
                    if (cell->fitsSixteenBits && rowWeight < kUnitWeight) {
                        WriteCell<NarrowLanes>(cell->gains, run, rowWeight, gainMap.Row(y));
                    } else {
                        WriteCell<WideLanes>(GainsOf<int32_t>(mesh, planes[y % 2], rows, run), run, rowWeight,
                                             gainMap.Row(y));
                    }
                    ++cell;
                }
            }
        }
    });
}

}  // namespace Kiv::Raw
