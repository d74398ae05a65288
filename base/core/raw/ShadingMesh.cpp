#include "base/core/raw/ShadingMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "Convert.h"

namespace Kiv::Raw {
namespace {

using Mesh = lsc_md_param_t_normalize;
using Channel = ShadingMap::Channel;

constexpr int32_t kMapColumnCells = ShadingMap::kColumns - 1;
constexpr int32_t kMapRowCells = ShadingMap::kRows - 1;
constexpr int32_t kFineColumnCells = kFineMeshColumns - 1;
constexpr int32_t kFineRowCells = kFineMeshRows - 1;

// The side of a Bayer cell in pixels. The platform lays its map out in these.
constexpr int32_t kQuad = 2;

std::array<Channel, Mesh::kPlanes> ChannelsOfPlanes(int pattern)
{
    if (pattern == BayerPattern::kBggr) {
        return {Channel::kRed, Channel::kGreenOfEvenRows, Channel::kGreenOfOddRows, Channel::kBlue};
    }
    return {Channel::kRed, Channel::kGreenOfOddRows, Channel::kGreenOfEvenRows, Channel::kBlue};
}

uint16_t ToFixedGain(float gain)
{
    return static_cast<uint16_t>(Truncate<int32_t>(gain * kUnitGain));
}

// The last cell takes the remainder.
void DivideEvenly(int32_t pixels, std::span<int32_t> cells)
{
    const auto count = static_cast<int32_t>(cells.size());
    std::fill(cells.begin(), cells.end(), pixels / count);
    cells.back() += pixels % count;
}

// Every cell is whole quads, and the two in the middle share the remainder.
void DivideIntoQuads(int32_t pixels, std::span<int32_t> cells)
{
    const auto count = static_cast<int32_t>(cells.size());
    const int32_t quads = pixels / kQuad;
    std::fill(cells.begin(), cells.end(), quads / count * kQuad);
    const int32_t share = quads % count / 2 * kQuad;
    cells[count / 2 - 1] += share;
    cells[count / 2] += share;
}

// Completes the header of a mesh whose cell sizes are written.
void Declare(Mesh& mesh, uint16_t columns, uint16_t rows)
{
    const auto reciprocal = [](int32_t size) { return kUnitWeight / size; };
    mesh.mesh_cols = columns;
    mesh.mesh_rows = rows;
    std::transform(mesh.cell_w, mesh.cell_w + columns - 1, mesh.inv_cell_w, reciprocal);
    std::transform(mesh.cell_h, mesh.cell_h + rows - 1, mesh.inv_cell_h, reciprocal);
}

// One direction of the blocks into which the platform's ISP divides a frame. Sizes are in quads.
struct Blocks {
    int32_t units;   // a block is this many sub-blocks
    int32_t size;    // of one block
    int32_t excess;  // by how much all of them overhang the frame, half on either side
};

struct BlockGrid {
    Blocks columns;
    Blocks rows;
};

Blocks FitBlocks(int32_t quads, int32_t count, int32_t subBlockSize)
{
    const auto divideUp = [](int32_t value, int32_t divisor) { return (value + divisor - 1) / divisor; };
    const int32_t units = divideUp(divideUp(quads, count), subBlockSize);
    const int32_t size = units * subBlockSize;
    return {units, size, size * count - quads};
}

bool IspAccepts(const BlockGrid& grid)
{
    constexpr int32_t kMinBlockWidth = 18;
    constexpr int32_t kMinUnits = 9;

    const auto& [columns, rows] = grid;
    const int32_t overhang = (columns.excess + 1) / 2;
    // The outer blocks overhang the frame, and only the width that lies inside it counts.
    return columns.size - overhang >= kMinBlockWidth &&
           columns.units - overhang % columns.units >= kMinUnits && rows.units >= kMinUnits &&
           columns.excess < columns.size && rows.excess < rows.size;
}

// Retraces the ISP's choice, which the metadata does not tell. When nothing is accepted, the last try stands.
BlockGrid FindBlockGrid(int32_t quadsWide, int32_t quadsHigh)
{
    constexpr std::pair<int32_t, int32_t> kBlockCounts[] = {{kMapColumnCells, kMapRowCells}, {12, 9}, {8, 6}};
    constexpr int32_t kSubBlockSizes[] = {8, 4, 2, 1};

    BlockGrid grid{};
    for (const auto& [columns, rows] : kBlockCounts) {
        for (const int32_t subBlockSize : kSubBlockSizes) {
            grid = {FitBlocks(quadsWide, columns, subBlockSize), FitBlocks(quadsHigh, rows, subBlockSize)};
            if (IspAccepts(grid)) {
                return grid;
            }
        }
    }
    return grid;
}

// The Keys kernel with a = -0.5.
float CubicWeight(float distance)
{
    const float x = std::fabs(distance);
    const float square = x * x;
    const float cube = square * x;
    if (x <= 1.0F) {
        return 1.5F * cube - 2.5F * square + 1.0F;
    }
    return x <= 2.0F ? -0.5F * cube + 2.5F * square - 4.0F * x + 2.0F : 0.0F;
}

// Where a point of the fine mesh lies in one direction of the map.
struct MapPosition {
    static constexpr int kTaps = 4;

    int cell;
    bool interior;
    float toEnd;  // of the cell, in quads; not above 0 beyond the map
    float cellSize;
    std::array<float, kTaps> weights;  // of the points from cell - 1 on

    float Blend(float atStart, float atEnd) const { return atEnd - (atEnd - atStart) * toEnd / cellSize; }
};

MapPosition Locate(int64_t quad, int64_t blockSize, int mapCells)
{
    const auto cell = static_cast<int>(std::clamp<int64_t>(quad / blockSize, 0, mapCells - 1));
    const auto toEnd = static_cast<float>((cell + 1) * blockSize - quad);
    const auto cellSize = static_cast<float>(blockSize);
    const float t = toEnd / cellSize;
    return {cell,
            cell > 0 && cell < mapCells - 1,
            toEnd,
            cellSize,
            {CubicWeight(1.0F - t + 1.0F), CubicWeight(1.0F - t), CubicWeight(t), CubicWeight(t + 1.0F)}};
}

template <size_t Points>
std::array<MapPosition, Points> LocatePoints(int32_t cropStart, const int32_t* cells, const Blocks& blocks,
                                             int mapCells)
{
    std::array<MapPosition, Points> positions{};
    // The map starts before the frame by half the excess in quads, which is the whole excess in pixels.
    int64_t quad = (int64_t{cropStart} + ((blocks.excess + 1) & ~1)) / kQuad;
    for (size_t point = 0; point < Points; ++point) {
        quad += point > 0 ? cells[point - 1] / kQuad : 0;
        positions[point] = Locate(quad, blocks.size, mapCells);
    }
    return positions;
}

float Bilinear(const ShadingMap& map, Channel channel, const MapPosition& x, const MapPosition& y)
{
    const auto along = [&](int row) {
        return x.Blend(map.gain[row][x.cell][channel], map.gain[row][x.cell + 1][channel]);
    };
    return y.Blend(along(y.cell), along(y.cell + 1));
}

float Bicubic(const ShadingMap& map, Channel channel, const MapPosition& x, const MapPosition& y)
{
    const float corner = map.gain[y.cell][x.cell][channel];
    bool flat = true;
    float sum = 0.0F;
    for (int row = 0; row < MapPosition::kTaps; ++row) {
        float rowSum = 0.0F;
        for (int column = 0; column < MapPosition::kTaps; ++column) {
            const float point = map.gain[y.cell - 1 + row][x.cell - 1 + column][channel];
            rowSum += x.weights[column] * point;
            flat = flat && point == corner;
        }
        sum += y.weights[row] * rowSum;
    }
    // The rounded weights may add up to just under 1, which truncation would turn from 1024 into 1023.
    return flat ? corner : sum;
}

uint16_t GainAt(const ShadingMap& map, Channel channel, const MapPosition& x, const MapPosition& y)
{
    return ToFixedGain(x.interior && y.interior ? Bicubic(map, channel, x, y) : Bilinear(map, channel, x, y));
}

}  // namespace

bool ConvertShadingMap(const ShadingMap& map, int32_t width, int32_t height, int pattern, Mesh& mesh)
{
    if (width < kMapColumnCells || height < kMapRowCells) {
        return false;
    }
    DivideEvenly(width, {mesh.cell_w, kMapColumnCells});
    DivideEvenly(height, {mesh.cell_h, kMapRowCells});
    Declare(mesh, ShadingMap::kColumns, ShadingMap::kRows);

    const auto channels = ChannelsOfPlanes(pattern);
    for (int plane = 0; plane < Mesh::kPlanes; ++plane) {
        for (int row = 0; row < ShadingMap::kRows; ++row) {
            for (int column = 0; column < ShadingMap::kColumns; ++column) {
                mesh.gain[plane][row][column] = ToFixedGain(map.gain[row][column][channels[plane]]);
            }
        }
    }
    return true;
}

bool ResampleShadingMap(const ShadingMap& map, const RawCropInfo& crop, int pattern, Mesh& mesh)
{
    if (crop.width < kFineColumnCells * kQuad || crop.height < kFineRowCells * kQuad ||
        crop.fullWidth < kQuad || crop.fullHeight < kQuad) {
        return false;
    }
    DivideIntoQuads(crop.width, {mesh.cell_w, kFineColumnCells});
    DivideIntoQuads(crop.height, {mesh.cell_h, kFineRowCells});
    Declare(mesh, kFineMeshColumns, kFineMeshRows);

    const BlockGrid grid = FindBlockGrid(crop.fullWidth / kQuad, crop.fullHeight / kQuad);
    const auto columns =
        LocatePoints<kFineMeshColumns>(crop.left, mesh.cell_w, grid.columns, kMapColumnCells);
    const auto rows = LocatePoints<kFineMeshRows>(crop.top, mesh.cell_h, grid.rows, kMapRowCells);

    const Channel green = ChannelsOfPlanes(pattern)[1];
    for (int row = 0; row < kFineMeshRows; ++row) {
        for (int column = 0; column < kFineMeshColumns; ++column) {
            const auto gainOf = [&](Channel channel) {
                return GainAt(map, channel, columns[column], rows[row]);
            };
            mesh.gain[0][row][column] = gainOf(Channel::kRed);
            mesh.gain[1][row][column] = mesh.gain[2][row][column] = gainOf(green);
            mesh.gain[3][row][column] = gainOf(Channel::kBlue);
        }
    }
    return true;
}

}  // namespace Kiv::Raw
