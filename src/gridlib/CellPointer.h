// Addressing schemes and cell pointers. A scheme binds one data grid to a way
// of naming its cells: address <-> ortho position (cell units, integer points
// are addresses), neighbours by direction, data at an address. A cell pointer
// is a cursor (address plus scheme) that the grid, the map and the iterators
// hand to each other. Only square grids have schemes: `SquareAdressingScheme`
// (8 directions) and `SquareSideAdressingScheme` (4).
//
//   auto scheme = std::make_shared<gridlib::SquareAdressingScheme<gridlib::StaticBlockData>>(blocks);
//   gridlib::CellPointer<gridlib::StaticBlockData, gridlib::Point> cell(scheme);
//   cell.SetOrthogonalPosition({2.4f, 3.6f});        // points at (2, 4)
//   std::shared_ptr<gridlib::StaticBlockData> data;
//   if (cell.TryGetData({2, 4}, data)) Use(data);
#pragma once

#include <memory>
#include <utility>

#include "gridlib/DataGrid.h"
#include "gridlib/GridValues.h"
#include "platform/engine/Vector.h"

namespace gridlib {

class GridMap;
template <class DataType, class Address>
class CellPointer;
template <class DataType, class Address>
class NeighbourCells;
template <class DataType, class Address>
class MapCells;

// The common handle under which a grid caches schemes of different data types.
// Schemes are always shared (std::make_shared): the pointers and iterators
// they hand out hold them.
class IScheme : public std::enable_shared_from_this<IScheme> {
 public:
  virtual ~IScheme() = default;
};

template <class DataType, class Address>
class Scheme : public IScheme {
 public:
  explicit Scheme(std::shared_ptr<DataGrid<DataType>> grid) : mGrid(std::move(grid)) {}

  std::shared_ptr<DataGrid<DataType>> mGrid;
  GridType gridType = GridType::Hex;
  std::int32_t sideCnt = 6;

  virtual Address GetNeighbour(Address coord, CellSide direction) const = 0;
  virtual Point ToDataGridCoord(Address coord) const = 0;
  virtual platform::Vector2 GetOrthogonalPosition(Address a) const = 0;
  virtual Address GetAddress(platform::Vector2 orthoPos) const = 0;
  virtual CellAllignment GetCellAlignment() const = 0;

  std::shared_ptr<DataType> GetData(Address coord) const { return mGrid->GetData(ToDataGridCoord(coord)); }
  bool IsValid(Address coord) const { return mGrid->IsInside(ToDataGridCoord(coord)); }

  // Defined with the iterators (CellIterators.h).
  std::unique_ptr<CellPointer<DataType, Address>> GetCellIterator();
  std::unique_ptr<NeighbourCells<DataType, Address>> GetNeighbourhoodEnumerator();
  std::unique_ptr<MapCells<DataType, Address>> GetMapEnumerator(GridMap* map);

 protected:
  std::shared_ptr<Scheme> Self() { return std::static_pointer_cast<Scheme>(shared_from_this()); }
};

namespace detail {
// Ortho position to address on square cells: each coordinate + 0.5 truncated
// toward zero (exact for non-negative coordinates; up to one cell below 0
// still reads 0). A non-finite or out-of-range position gives Point.Empty.
inline Point SquareAddress(platform::Vector2 orthoPos) {
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (!TryTruncate(orthoPos.x + 0.5f, x) || !TryTruncate(orthoPos.y + 0.5f, y)) return Point::Empty();
  return {x, y};
}

// What both square schemes share: addresses are ortho positions, cells stand upright.
template <class DataType>
class SquareScheme : public Scheme<DataType, Point> {
 public:
  SquareScheme(std::shared_ptr<DataGrid<DataType>> grid, std::int32_t sides) : Scheme<DataType, Point>(std::move(grid)) {
    this->gridType = GridType::Square;
    this->sideCnt = sides;
  }
  Point ToDataGridCoord(Point coord) const override { return coord; }
  platform::Vector2 GetOrthogonalPosition(Point a) const override { return {static_cast<float>(a.X), static_cast<float>(a.Y)}; }
  Point GetAddress(platform::Vector2 orthoPos) const override { return SquareAddress(orthoPos); }
  CellAllignment GetCellAlignment() const override { return CellAllignment::Vertical; }
};
}  // namespace detail

template <class DataType>
class SquareAdressingScheme final : public detail::SquareScheme<DataType> {
 public:
  explicit SquareAdressingScheme(std::shared_ptr<DataGrid<DataType>> grid) : detail::SquareScheme<DataType>(std::move(grid), 8) {}

  // A direction that is none of the eight (count other than 8) reads as BottomLeft.
  Point GetNeighbour(Point c, CellSide direction) const override {
    if (direction.mDirCnt == 8) {
      switch (direction.mSideIdx) {
        case 1:
          return {c.X, WrapSub(c.Y, 1)};
        case 2:
          return {WrapAdd(c.X, 1), WrapSub(c.Y, 1)};
        case 3:
          return {WrapAdd(c.X, 1), c.Y};
        case 4:
          return {WrapAdd(c.X, 1), WrapAdd(c.Y, 1)};
        case 5:
          return {c.X, WrapAdd(c.Y, 1)};
        case 6:
          return {WrapSub(c.X, 1), WrapAdd(c.Y, 1)};
        case 7:
          return {WrapSub(c.X, 1), c.Y};
        default:
          break;
      }
    }
    return {WrapSub(c.X, 1), WrapSub(c.Y, 1)};
  }
};

template <class DataType>
class SquareSideAdressingScheme final : public detail::SquareScheme<DataType> {
 public:
  explicit SquareSideAdressingScheme(std::shared_ptr<DataGrid<DataType>> grid)
      : detail::SquareScheme<DataType>(std::move(grid), 4) {}

  // A direction that is none of the four leaves the address as it is.
  Point GetNeighbour(Point c, CellSide direction) const override {
    if (direction.mDirCnt == 4) {
      switch (direction.mSideIdx) {
        case 0:
          return {c.X, WrapSub(c.Y, 1)};
        case 1:
          return {WrapAdd(c.X, 1), c.Y};
        case 2:
          return {c.X, WrapAdd(c.Y, 1)};
        case 3:
          return {WrapSub(c.X, 1), c.Y};
        default:
          break;
      }
    }
    return c;
  }
};

class ICellPointer {
 public:
  virtual ~ICellPointer() = default;
  virtual platform::Vector2 GetOrthogonalPosition() const = 0;
  virtual void SetOrthogonalPosition(platform::Vector2 pos) = 0;
  virtual CellAllignment GetAlignment() const = 0;
};

template <class DataType, class Address>
class CellPointer : public ICellPointer {
 public:
  using SchemeType = Scheme<DataType, Address>;

  explicit CellPointer(std::shared_ptr<SchemeType> targetScheme) : mScheme(std::move(targetScheme)) {}

  Address mTargetCell{};
  std::shared_ptr<SchemeType> mScheme;

  platform::Vector2 GetOrthogonalPosition() const override { return mScheme->GetOrthogonalPosition(mTargetCell); }
  // Through the overridable SetAddress: an iterator re-centres its walk there.
  void SetOrthogonalPosition(platform::Vector2 pos) override { SetAddress(mScheme->GetAddress(pos)); }
  CellAllignment GetAlignment() const override { return mScheme->GetCellAlignment(); }
  virtual std::shared_ptr<DataType> GetData() const { return mScheme->GetData(mTargetCell); }
  virtual bool IsValid() const { return mScheme->IsValid(mTargetCell); }
  virtual void SetAddress(Address newCell) { mTargetCell = newCell; }
  virtual Address GetAddress() const { return mTargetCell; }

  // Moves to point (a plain assignment) and reads its data; false without
  // data there, leaving val as the caller set it. The grid is a main-thread
  // object, so no lock is taken.
  bool TryGetData(Address point, std::shared_ptr<DataType>& val) {
    mTargetCell = point;
    if (!IsValid()) return false;
    val = GetData();
    return true;
  }
};

// A value cursor: copies are independent, the scheme is shared.
template <class DataType, class Address>
class StructCellPointer final : public ICellPointer {
 public:
  using SchemeType = Scheme<DataType, Address>;

  explicit StructCellPointer(std::shared_ptr<SchemeType> targetScheme) : mScheme(std::move(targetScheme)) {}
  StructCellPointer(std::shared_ptr<SchemeType> targetScheme, Address targetCell)
      : mTargetCell(targetCell), mScheme(std::move(targetScheme)) {}

  Address mTargetCell{};
  std::shared_ptr<SchemeType> mScheme;

  platform::Vector2 GetOrthogonalPosition() const override { return mScheme->GetOrthogonalPosition(mTargetCell); }
  void SetOrthogonalPosition(platform::Vector2 pos) override { mTargetCell = mScheme->GetAddress(pos); }
  CellAllignment GetAlignment() const override { return mScheme->GetCellAlignment(); }
  void SetAddress(Address newCell) { mTargetCell = newCell; }
  Address GetAddress() const { return mTargetCell; }
};

}  // namespace gridlib
