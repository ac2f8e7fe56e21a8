// A loaded grid: the map of GridBase plus its per-cell data grids (by cell
// type), its extra containers (by extra type), walkability and the wall slide.
// Loaded with GridHelper::Deserialize<Grid> (GridFile.h); a main-thread object.
//
//   std::unique_ptr<gridlib::Grid> grid = gridlib::GridHelper::Deserialize<gridlib::Grid>(bytes);
//   if (grid->IsWalkable(grid->GetPoint(pos), gridlib::Grid::ANY_CAMP)) ...
//   for (const auto& room : grid->GetExtraDataList<gridlib::EvilRoom>(gridlib::ExtraDataType::EvilRoom)) ...
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gridlib/CellIterators.h"
#include "gridlib/ExtraData.h"
#include "gridlib/GridBase.h"
#include "gridlib/ReflectHelper.h"

namespace gridlib {

// One packed data grid or extra container of a file: its type number and payload.
struct DataGridSerializer {
  std::int32_t cellType = 0;
  std::vector<std::uint8_t> bytes;

  DataGridSerializer() = default;
  DataGridSerializer(std::int32_t type, std::vector<std::uint8_t> payload) : cellType(type), bytes(std::move(payload)) {}
};

class Grid : public GridBase {
 public:
  static constexpr std::int32_t ANY_CAMP = -1;
  static constexpr std::int32_t MAX_CAMP = 32;

  // Sets the type registry up (once per process).
  Grid();
  ~Grid() override;

  using GridBase::GetCellPointer;
  using GridBase::GetScheme;

  // Data grids by cell type, in the order they were added.
  std::vector<std::pair<CellType, std::shared_ptr<IDataGrid>>> mDataGrids;
  // Packed payloads while reading (emptied by the after-read hook) and writing.
  std::vector<DataGridSerializer> mSerializerList;
  std::vector<DataGridSerializer> mExtraSerializerList;
  // Extra containers by extra-type number, in the order they were added.
  std::vector<std::pair<std::int32_t, std::shared_ptr<IExtraDataContainer>>> extraDict;

  // The data grid of the cell type, made through the registry at first need.
  // Fails for a cell type stored with another data class or without registration.
  template <class T>
  std::shared_ptr<DataGrid<T>> GetDataGrid(CellType cellType) {
    std::shared_ptr<IDataGrid> grid = FindDataGrid(cellType);
    if (!grid) {
      std::unique_ptr<IDataGrid> made = ReflectHelper::CreateDataGridType(cellType);
      if (!made) throw std::runtime_error(" not register: " + cellType.ToString() + " ");
      made->Reset(WrapAdd(mMaxPoint.X, 1), WrapAdd(mMaxPoint.Y, 1));
      grid = std::move(made);
      mDataGrids.emplace_back(cellType, grid);
    }
    if (grid->GetDataType() != typeid(T)) {
      throw std::runtime_error(" input: " + std::string(T::ClassName) + " !=  register: " + std::string(grid->GetDataTypeName()) +
                               " ");
    }
    return std::static_pointer_cast<DataGrid<T>>(grid);
  }
  std::shared_ptr<IDataGrid> FindDataGrid(CellType cellType) const;

  template <class T>
  std::shared_ptr<Scheme<T, Point>> GetScheme(CellType cellType) {
    return GetScheme<T>(GetDataGrid<T>(cellType), cellType);
  }
  // A new cursor on the data grid of the cell type. Fails without a scheme.
  template <class T>
  std::shared_ptr<CellPointer<T, Point>> GetCellPointer(CellType cellType) {
    auto scheme = GetScheme<T>(cellType);
    if (!scheme) throw std::runtime_error("[Grid] id:" + std::to_string(id) + " has no addressing scheme");
    return std::make_shared<CellPointer<T, Point>>(std::move(scheme));
  }

  // The cached cursors and line iterator, made at first use, dropped by InterfaceReset.
  CellPointer<StaticBlockData, Point>& BlockPointer();
  CellPointer<SquareFlowCell, Point>& SqsuareFlowPointer();
  LineCells<EmptyData>& LineIter();

  std::shared_ptr<SquareFlowCell> GetSquareFlowCell(Point point);
  virtual bool IsBlock(Point point);
  // Inside the map, not blocked, no wall data; every camp sees the same cells.
  virtual bool IsWalkable(Point point, std::int32_t camp);
  // Where a move from start towards end ends up after sliding along the walls it crosses.
  platform::Vector3 MoveAdjustWall(platform::Vector3 start, platform::Vector3 end, float speed, float delatTime);

  // The container of the extra type, made empty at first need. Fails when it
  // holds another element class.
  template <class T>
  std::shared_ptr<ExtraDataContainer<T>> GetExtraDataContainer(ExtraType extraType) {
    std::shared_ptr<IExtraDataContainer>* slot = FindExtra(extraType.mType);
    if (!slot) slot = &extraDict.emplace_back(extraType.mType, std::make_shared<ExtraDataContainer<T>>()).second;
    if ((*slot)->GetElementType() != typeid(T)) {
      throw std::runtime_error("[ExtraGridExt] GetExtraDataContainer 注册类型不匹配 : " + extraType.ToString() + " " +
                               std::string(T::ClassName));
    }
    return std::static_pointer_cast<ExtraDataContainer<T>>(*slot);
  }
  // A new list of every element of the extra type (elements shared with the grid).
  template <class T>
  std::vector<std::shared_ptr<T>> GetExtraDataList(ExtraType extraType) {
    return GetExtraDataContainer<T>(extraType)->GetAllList();
  }
  std::shared_ptr<IExtraDataContainer>* FindExtra(std::int32_t extraType);

  // Empties the scheme cache and drops the cached cursors.
  void InterfaceReset();

  // The file reader's after-read hook: unpacks the data grids, then the extra containers.
  void OnPBAfterDeserialize() override;
  virtual void OnCommonAfterDeserialize(bool isPb);
  // The engine's own restore callback: keeps only hand-placed (MANUAL) grids.
  void OnAfterDeserialize() { OnCommonAfterDeserialize(false); }

  // Runs action once per element, in order, on the calling thread.
  template <class T>
  static void ForEach(std::vector<T>& list, const std::function<void(T&)>& action) {
    if (!action) throw std::invalid_argument("Not Foreach action == null");
    for (T& item : list) action(item);
  }

 protected:
  void OnAfterRefreshAll(bool isResize) override;
  void DataGridsAfterDeserialize(bool isPb);
  void ExtraContainerAfterDeserialize();

 private:
  void ResizeCopy();

  std::shared_ptr<CellPointer<StaticBlockData, Point>> mBlockPointer;
  std::shared_ptr<CellPointer<SquareFlowCell, Point>> mSquareFlowPointer;
  std::shared_ptr<LineCells<EmptyData>> mLineIter;
  std::shared_ptr<CellPointer<TemplateGrid, Point>> mTemplateGridPointer;
};

}  // namespace gridlib
