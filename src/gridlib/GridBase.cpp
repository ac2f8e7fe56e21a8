/*
 * Builds a square map from the stored dimensions, anchors it at mPosition and converts between
 * world positions and cell addresses. RefreshAll validates first, then makes the addressing
 * scheme, the map and its placement in that order, because placing the map already converts
 * positions through the scheme. The conversions share mGridMap and mEndLessScheme, which stay null
 * until the first refresh; moving the anchor later only repeats the placement.
 */
#include "gridlib/GridBase.h"

#include <cmath>

#include "gridlib/GridRenderer.h"

namespace gridlib {

namespace {

std::string GridTypeText(GridType type) {
  switch (type) {
    case GridType::Hex:
      return "Hex";
    case GridType::Square:
      return "Square";
    case GridType::Rhombus:
      return "Rhombus";
  }
  // Reached for a number outside the enum, which a file can carry because ReadGridFile casts it
  // unchecked.
  return std::to_string(static_cast<std::int32_t>(type));
}

std::string FloatText(float v) {
  char buf[32];
  // Six significant digits at most, so 2147483648 prints as 2.14748e+09; the buffer also holds the
  // longest float, sign and exponent included.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

GridBase::GridBase()
    : mEndLessDataGrid(std::make_shared<EndlessDataGrid<EmptyData>>()), mGridRender(std::make_unique<GridRenderer>()) {}

// Defined here because the unique_ptr to GridRenderer needs the complete type to delete it, and
// the header only declares it.
GridBase::~GridBase() = default;

void GridBase::CheckDimensions() const {
  const std::string head = "[GridBase] id:" + std::to_string(id) + " ";
  if (gridType != GridType::Square) {
    throw std::runtime_error(head + "grid type " + GridTypeText(gridType) + " has no addressing scheme");
  }
  // Written as !(unit > 0) so that NaN fails too; infinity passes that test and is caught by
  // isfinite.
  if (!(unit > 0) || !std::isfinite(unit)) throw std::runtime_error(head + "unit " + FloatText(unit) + " is not above 0");
  for (const float size : {planeSizeX, planeSizeY}) {
    if (!std::isfinite(size) || size < 0) {
      throw std::runtime_error(head + "plane size " + FloatText(size) + " is not a finite size of 0 or more");
    }
    // A cell is 2 * unit wide: size 100 with unit 0.5 gives 100 cells. The division runs in double
    // because float cannot represent 2147483647 exactly.
    if (static_cast<double>(size) / (2.0 * static_cast<double>(unit)) >= 2147483647.0) {
      throw std::runtime_error(head + "plane size " + FloatText(size) + " holds more cells than 32 bits count");
    }
  }
}

void GridBase::ThrowNoMap() const {
  throw std::runtime_error("[GridBase] id:" + std::to_string(id) +
                           " GetCellPointer  mGridMap 尚未初始化. Use Api 'IsOk' before or 组件按钮  'RefreshForce'");
}

void GridBase::RefreshAll(bool isResize) {
  // Throws before anything is changed, so a refused refresh leaves the earlier map and schemes in
  // place.
  CheckDimensions();
  OnBeforeRefreshAll(isResize);
  // GetScheme returns a cached entry without looking at gridType again, so old entries must go
  // before the new scheme is requested.
  mSchemeDict.clear();
  mEndLessScheme = GetScheme<EmptyData>(mEndLessDataGrid, CellType(0));
  RefresnMap();
  OnAfterRefreshAll(isResize);
}

std::shared_ptr<GridMap> GridBase::CreateGridMap() {
  int sides = 0;
  switch (gridType) {
    case GridType::Square:
    case GridType::Rhombus:
      sides = 4;
      break;
    case GridType::Hex:
      sides = 6;
      break;
    default:
      // An unlisted type keeps the current map, which is null before the first refresh.
      return mGridMap;
  }
  auto map =
      std::make_shared<GridMap>(gridType, platform::Vector2(planeSizeX, planeSizeY), sides, platform::Vector2(unit, unit2));
  // Only a starting point: RefreshMapCenter works out the real centre from where the cells lie
  // now.
  map->SetCenter({0, 0});
  return map;
}

void GridBase::RefresnMap() {
  mGridMap = CreateGridMap();
  RefreshMapCenter();
  mGridRender->Init(mGridMap, mEndLessScheme);
}

void GridBase::RefreshMapCenter() {
  if (!mGridMap) return;
  switch (centerType) {
    case MapCenterType::BottomLeftCell:
      GridHelper::FirstCellToPosition(*this, mPosition);
      break;
    case MapCenterType::CenterCell:
      GridHelper::MapCenterCellToPosition(*this, mPosition);
      break;
    default:
      mGridMap->SetCenter({mPosition.x, mPosition.y});
      break;
  }
  // Read last, because the corner is converted with the map as placed. Grid::GetDataGrid sizes new
  // data grids from this point plus 1.
  mMaxPoint = GetCellPointer(mGridMap->TopRight()).GetAddress();
}

void GridBase::SetPosition(platform::Vector3 value) {
  const platform::Vector3 d = value - mPosition;
  // Compares squared lengths, hence about 1e-5 squared. An ignored move leaves mPosition as it
  // was, so small steps add up: of two steps of 6e-6 in one direction the second is accepted.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 9.9999994e-11f) return;
  mPosition = value;
  // Before the first refresh this does nothing, and the stored position is applied by RefreshAll.
  RefreshMapCenter();
}

GridBase::EndlessPointer GridBase::GetCellPointer(platform::Vector3 worldPosition) {
  return GetCellPointer(MathfExt::XZToTSVector2(worldPosition));
}

GridBase::EndlessPointer GridBase::GetCellPointer(platform::Vector2 position) {
  if (!mGridMap || !mEndLessScheme) ThrowNoMap();
  EndlessPointer cell(mEndLessScheme);
  mGridMap->SetCellTo(cell, position);
  return cell;
}

GridBase::EndlessPointer GridBase::GetCellPointer(Point point) {
  // An address needs no map to become a cursor, so only the scheme is tested, unlike for a
  // position.
  if (!mEndLessScheme) ThrowNoMap();
  return EndlessPointer(mEndLessScheme, point);
}

Point GridBase::GetPoint(platform::Vector3 worldPosition) { return GetCellPointer(worldPosition).GetAddress(); }

platform::Vector3 GridBase::GetCenterPos(platform::Vector3 worldPosition) {
  // Throws without a map, so mGridMap can be used below unchecked.
  const EndlessPointer cell = GetCellPointer(worldPosition);
  const platform::Vector2 c = mGridMap->GetCenterPos(cell);
  return {c.x, c.y, 0.0f};
}

platform::Vector3 GridBase::GetCenterPos(Point point) {
  if (!mGridMap || !mEndLessScheme) ThrowNoMap();
  const platform::Vector2 c = mGridMap->GetCenterPos(EndlessPointer(mEndLessScheme, point));
  return {c.x, c.y, 0.0f};
}

// Answers false instead of throwing before the first refresh, unlike the cursor methods.
bool GridBase::IsValid(Point point) {
  // GridMap::IsPartiallyInside on the endless scheme's ortho position, without
  // building a cursor: this runs for every cell a path search touches.
  if (!mGridMap || !mEndLessScheme) return false;
  return mGridMap->IsInside(mGridMap->TransformOrthoToMap(mEndLessScheme->GetOrthogonalPosition(point)));
}

void GridHelper::FirstCellToPosition(GridBase& grid, platform::Vector3 position) {
  const platform::Vector3 c = grid.GetCenterPos(Point(0, 0));
  const platform::Vector2 centre = grid.Map()->Center();
  // Shifts the centre by the distance from the cell to position. If the cell lies at (-4.5, -4.5)
  // while the map's centre is (0, 0), position (3, 4) gives the new centre (7.5, 8.5).
  grid.Map()->SetCenter({position.x - c.x + centre.x, position.y - c.y + centre.y});
}

void GridHelper::MapCenterCellToPosition(GridBase& grid, platform::Vector3 position) {
  const platform::Vector2 centre = grid.Map()->Center();
  // The map's centre may fall off a cell's centre, so c is the centre of the cell found there. If
  // c is (0.5, 0.5) for centre (0, 0), position (3, 4) moves the map's centre to (2.5, 3.5).
  const platform::Vector3 c = grid.GetCenterPos(platform::Vector3(centre.x, centre.y, 0.0f));
  grid.Map()->SetCenter({position.x - c.x + centre.x, position.y - c.y + centre.y});
}

}  // namespace gridlib
