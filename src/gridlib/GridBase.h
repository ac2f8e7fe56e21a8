// A flat rectangular map divided into cells, placed in the world's X-Y plane:
// the stored dimensions and anchoring of a grid file, the map built from them
// (`GridMap`), and the conversions between world positions and cell addresses.
// Only square grids can be refreshed: other types, a unit not above 0, a size
// not finite or negative, or more cells on an axis than 32 bits hold fail
// `RefreshAll` with an exception naming the grid's id.
//
//   grid.RefreshAll(false);                       // build and place the map
//   grid.SetPosition({3, 4, 0});                  // move it; cells keep their data
//   gridlib::Point cell = grid.GetPoint(worldPos);
//   platform::Vector3 centre = grid.GetCenterPos(cell);   // z = 0
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "gridlib/CellData.h"
#include "gridlib/CellPointer.h"
#include "gridlib/CellType.h"
#include "gridlib/DataGrid.h"
#include "gridlib/GridMap.h"
#include "gridlib/GridValues.h"
#include "platform/engine/Vector.h"

namespace gridlib {

class GridRenderer;

class GridBase {
 public:
  using EndlessScheme = Scheme<EmptyData, Point>;
  using EndlessPointer = StructCellPointer<EmptyData, Point>;

  GridBase();
  virtual ~GridBase();
  GridBase(const GridBase&) = delete;
  GridBase& operator=(const GridBase&) = delete;

  // Stored in the grid file.
  std::int32_t id = 0;
  std::string gridName;
  std::string flag;
  GridType gridType = GridType::Hex;
  float unit = 0;  // square: half the side of a cell
  float unit2 = 0;
  float planeSizeX = 0;
  float planeSizeY = 0;
  MapCenterType centerType = MapCenterType::BottomLeftCell;
  CellAllignment alignment = CellAllignment::Horizontal;

  // The map, or null before the first refresh.
  GridMap* Map() const { return mGridMap.get(); }
  bool IsOk() const { return mGridMap != nullptr; }
  // Moves the anchor; a move of less than 1e-5 is ignored. Never rebuilds the map.
  void SetPosition(platform::Vector3 value);
  platform::Vector3 Position() const { return mPosition; }
  // The cell under the map's top-right corner (one past the last column and row).
  Point MaxPoint() const { return mMaxPoint; }

  // Rebuilds map, scheme and placement; with isResize the data grids are
  // copied into the new map's bounds.
  void RefreshAll(bool isResize);

  // Cursors on the grid's own addressing; all fail before the first refresh.
  EndlessPointer GetCellPointer(platform::Vector3 worldPosition);
  EndlessPointer GetCellPointer(platform::Vector2 position);
  EndlessPointer GetCellPointer(Point point);
  Point GetPoint(platform::Vector3 worldPosition);
  platform::Vector3 GetCenterPos(platform::Vector3 worldPosition);
  platform::Vector3 GetCenterPos(Point point);
  // Whether the cell's centre lies strictly inside the map (false before the first refresh).
  virtual bool IsValid(Point point);
  std::shared_ptr<EndlessScheme> GetAddressScheme() const { return mEndLessScheme; }

  // The cached scheme for a data grid (square grids only; null otherwise).
  template <class T>
  std::shared_ptr<Scheme<T, Point>> GetScheme(std::shared_ptr<DataGrid<T>> dataGrid, CellType cellType,
                                              std::optional<CellSideType> sideType = std::nullopt) {
    const std::int32_t key = WrapAdd(WrapMul(100, cellType.mType), sideType ? static_cast<std::int32_t>(*sideType) : 0);
    std::shared_ptr<IScheme>& slot = mSchemeDict[key];
    if (!slot && gridType == GridType::Square) {
      if (sideType == CellSideType::SquareSide) {
        slot = std::make_shared<SquareSideAdressingScheme<T>>(std::move(dataGrid));
      } else {
        slot = std::make_shared<SquareAdressingScheme<T>>(std::move(dataGrid));
      }
    }
    return std::dynamic_pointer_cast<Scheme<T, Point>>(slot);
  }

  // The after-read hook of the file reader.
  virtual void OnPBAfterDeserialize() {}

  // Places the map at the anchor by centerType.
  void RefreshMapCenter();

 protected:
  virtual std::shared_ptr<GridMap> CreateGridMap();
  virtual void RefresnMap();
  virtual void OnAfterRefreshAll(bool isResize) {}
  virtual void OnBeforeRefreshAll(bool isResize) {}

  // Fails naming the grid's id unless the dimensions make a square map.
  void CheckDimensions() const;
  [[noreturn]] void ThrowNoMap() const;

  platform::Vector3 mPosition;
  std::shared_ptr<GridMap> mGridMap;
  std::shared_ptr<EndlessDataGrid<EmptyData>> mEndLessDataGrid;
  std::shared_ptr<EndlessScheme> mEndLessScheme;
  std::unique_ptr<GridRenderer> mGridRender;
  Point mMaxPoint = Point::Empty();
  std::unordered_map<std::int32_t, std::shared_ptr<IScheme>> mSchemeDict;
};

// Operations on grids: moving the map, loading files (GridFile.h).
struct GridHelper {
  // Moves the map so that the centre of cell (0, 0) lies at position.
  static void FirstCellToPosition(GridBase& grid, platform::Vector3 position);
  // Moves the map so that the centre of the cell under the map's centre lies at position.
  static void MapCenterCellToPosition(GridBase& grid, platform::Vector3 position);

  template <class T>
  static std::unique_ptr<T> Deserialize(std::span<const std::uint8_t> bytes);
};

}  // namespace gridlib
