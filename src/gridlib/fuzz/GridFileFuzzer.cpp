// Feeds arbitrary bytes to the grid file reader. A load either throws or gives
// a working grid: its cells answer, its walls slide, its extra data reads, a
// small map's paths are found, and its data grids write back to payloads that
// read back alike. Nothing may crash or read outside its input.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "gridlib/GridFile.h"
#include "gridlib/SearchGrid.h"
#include "gridlib/testing/GridFileWriter.h"
#include "platform/engine/LogStream.h"

namespace {

void Exercise(gridlib::Grid& grid) {
  const gridlib::Point max = grid.MaxPoint();
  for (const gridlib::Point p : {gridlib::Point(0, 0), gridlib::Point(1, 2), max, gridlib::Point(-1, -1)}) {
    grid.IsWalkable(p, gridlib::Grid::ANY_CAMP);
    grid.GetCenterPos(p);
  }
  grid.MoveAdjustWall({0, 0, 0}, {3, 2, 0}, 1, 0.1f);
  grid.GetExtraDataList<gridlib::SceneObject>(gridlib::ExtraDataType::SceneObj);
  grid.GetExtraDataList<gridlib::EvilRoom>(gridlib::ExtraDataType::EvilRoom);
  grid.GetExtraDataList<gridlib::EvilBirth>(gridlib::ExtraDataType::EvilBirth);
  if (max.X > 0 && max.Y > 0 && static_cast<std::int64_t>(max.X) * max.Y <= 4096) {
    gridlib::SearchGrid search(1, grid);
    search.SearchPathSync({0, 0}, {max.X - 1, max.Y - 1}, nullptr, nullptr);
  }
  // Data grids write back to payloads that read back to the same payloads.
  gridlib::testing::DataGridsBeforeSerialize(grid, true);
  for (const gridlib::DataGridSerializer& entry : grid.mSerializerList) {
    auto again = gridlib::ReflectHelper::CreateDataGridType(entry.cellType);
    if (!again) __builtin_trap();
    gridlib::DecodeDataGridPayload(entry.bytes, *again);
    if (gridlib::testing::EncodeDataGridPayload(*again) != entry.bytes) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (platform::LogStream::Instance().SetConsoleOutput(false), true);
  (void)quiet;
  std::unique_ptr<gridlib::Grid> grid;
  try {
    grid = gridlib::GridHelper::Deserialize<gridlib::Grid>(std::span<const std::uint8_t>(data, size));
  } catch (const std::exception&) {
    return 0;  // refused: the bad-input path
  }
  Exercise(*grid);
  return 0;
}
