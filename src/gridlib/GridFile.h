// Grid files: one grid as a protocol-buffers message (grid_file.proto), read
// with the project's wire codec. The root carries the dimensions and, in field
// 11, the grid's packed data grids and extra containers, each a nested message
// in a byte string. Loading reads the root, unpacks the payloads in file order
// (the first grid of a repeated cell type and the first container of a
// repeated extra type are kept), then refreshes the grid.
//
// Bad input never loads part of a grid: bytes that do not parse (truncated,
// overlong varints or lengths, nesting deeper than 64), a root without field
// 11, a duplicate cell or group key, a data grid entry of cell type 0, an extra
// payload whose sub-type names another element class, and dimensions that make
// no square map all throw from Deserialize (a GridFileError, or the
// std::runtime_error of GridBase::RefreshAll for the dimensions). Entries of
// unregistered types are skipped; lost extra entries are logged.
//
//   std::unique_ptr<gridlib::Grid> grid;
//   try { grid = gridlib::GridHelper::Deserialize<gridlib::Grid>(bytes); }
//   catch (const std::exception& e) { platform::Debug::LogError(e.what()); }
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "gridlib/Grid.h"

namespace gridlib {

class GridFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the root message into grid: its stored fields and the two serializer lists.
void ReadGridFile(std::span<const std::uint8_t> bytes, Grid& grid);

// Data grid payloads (the `bytes` of an mSerializerList entry) of the three
// stored cell types; other grids have no message form and throw. The client
// only reads them: the packer is the grid test kit's (gridlib::testing).
void DecodeDataGridPayload(std::span<const std::uint8_t> bytes, IDataGrid& grid);

// Whether the grid's default cell data is placed by hand (bake type MANUAL):
// the engine's own storage keeps only those grids.
bool IsManual(IDataGrid& grid);

// Extra payloads (the `bytes` of an mExtraSerializerList entry): the container
// base with the one sub-type field of the container's element class. Without
// a sub-type field the container stays empty. The map-making tool writes them;
// the client has no writer of its own.
void DecodeExtraPayload(std::span<const std::uint8_t> bytes, IExtraDataContainer& container);

template <class T>
std::unique_ptr<T> GridHelper::Deserialize(std::span<const std::uint8_t> bytes) {
  static_assert(std::is_base_of_v<Grid, T>, "grid files describe a Grid");
  ReflectHelper::Init();
  auto grid = std::make_unique<T>();
  ReadGridFile(bytes, *grid);
  grid->OnPBAfterDeserialize();
  grid->RefreshAll(false);
  return grid;
}

}  // namespace gridlib
