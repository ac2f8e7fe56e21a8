// Test helpers of the grid library: a grid file writer with its extra payloads
// (the client itself only reads grid files), a sample grid built in code, and a deep comparison of two
// grids' stored content.
//
//   auto grid = gridlib::testing::MakeSampleGrid();
//   std::vector<std::uint8_t> file = gridlib::testing::WriteGridFile(*grid);
//   auto back = gridlib::GridHelper::Deserialize<gridlib::Grid>(file);
//   EXPECT_EQ(gridlib::testing::DescribeDifference(*grid, *back), "");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gridlib/Grid.h"

namespace gridlib::testing {

// Packs the grid's data grids (DataGridsBeforeSerialize) and its extra containers
// and writes the root with field 11 first, then fields 1 to 10 that differ
// from their defaults, as the map-making tool does.
std::vector<std::uint8_t> WriteGridFile(Grid& grid);

// The data grids' packer of the map-making tool and of the engine's own storage
// (the client writes no grid file): empties mSerializerList, drops the endless
// grid of cell type 0 (never stored) and appends one entry a data grid, in
// mDataGrids' order; with isPb false (the engine's storage) only hand-placed
// (MANUAL) grids.
void DataGridsBeforeSerialize(Grid& grid, bool isPb);

// A data grid payload (the `bytes` of an mSerializerList entry) of the three
// stored cell types; another grid has no message form and throws a GridFileError.
// Scalars equal to their default are left out; every vector is written.
std::vector<std::uint8_t> EncodeDataGridPayload(IDataGrid& grid);

// An extra payload (the `bytes` of an mExtraSerializerList entry): the container
// base with the one sub-type field of the container's element class. A
// container of another element class throws a GridFileError.
std::vector<std::uint8_t> EncodeExtraPayload(const IExtraDataContainer& container);

// A square grid (id 7, unit 0.5, plane 10 × 6) with cells of all three kinds
// (negative addresses and default values among them, one empty reference) and
// extra data of all three kinds in groups.
std::unique_ptr<Grid> MakeSampleGrid();

// Empty when both grids store the same fields, data grids (in order, cell by
// cell, values bit for bit) and extra containers (groups and elements in order).
std::string DescribeDifference(Grid& a, Grid& b);

// The bytes of a file under testdata/gridlib (CLIENT_SOURCE_DIR, else the working directory).
std::vector<std::uint8_t> ReadFixture(const std::string& name);
std::string FixturePath(const std::string& name);

}  // namespace gridlib::testing
