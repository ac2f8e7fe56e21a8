/*
 * Computes the shape of a map's cells and where the map lies on its plane. A regular polygon
 * derives its other measures from the one that is set and then rebuilds its corners; a rhombus is
 * fixed by its two half-diagonals. The map picks a shape by grid type, forwards the shape's change
 * events as its own, and turns the shape to suit the cell whose centre is asked for.
 */
#include "gridlib/GridMap.h"

#include <cmath>

namespace gridlib {

namespace {
constexpr float kPi = 3.1415927f;
}

platform::Vector2 MathfExt::RotateRadian(platform::Vector2 vec, float angleRad) {
  const float s = static_cast<float>(std::sin(static_cast<double>(angleRad)));
  const float c = static_cast<float>(std::cos(static_cast<double>(angleRad)));
  return {vec.x * c - vec.y * s, vec.x * s + vec.y * c};
}

RegularShapeGeometry::RegularShapeGeometry(int sides) : mVertices(sides > 0 ? static_cast<std::size_t>(sides) : 0) {
  const float n = static_cast<float>(sides);
  mHalfInnerAngle = kPi / n;
  // Area is side² divided by this. For a square it is tan 45° * 4 / 4 = 1.
  mPolyMultiplier = static_cast<float>(std::tan(static_cast<double>(mHalfInnerAngle))) * 4.0f / n;
}

// Sets only what follows directly from the apothem. Side, area, radius and corners are left to the
// caller.
void RegularShapeGeometry::FromApothem(float a) {
  mApothem = a;
  mTransform = {2 * a, 2 * a};
  mInvApothem = 1.0f / a;
  mInvTransform = {1.0f / (2 * a), 1.0f / (2 * a)};
}

// With four sides and a = 0.5, the side is 1, the area 1 and the radius about 0.707.
void RegularShapeGeometry::SetApothem(float a) {
  if (a == mApothem) return;
  FromApothem(a);
  mSideLength = a * static_cast<float>(std::tan(static_cast<double>(mHalfInnerAngle))) * 2.0f;
  mArea = mSideLength * mSideLength / mPolyMultiplier;
  mRadius = mSideLength * 0.5f / static_cast<float>(std::sin(static_cast<double>(mHalfInnerAngle)));
  RebuildVertices();
}

void RegularShapeGeometry::SetRadius(float r) {
  if (r == mRadius) return;
  mRadius = r;
  mSideLength = static_cast<float>(std::sin(static_cast<double>(mHalfInnerAngle))) * r * 2.0f;
  mArea = mSideLength * mSideLength / mPolyMultiplier;
  // SetApothem would derive the radius again from a rounded value and rebuild twice.
  FromApothem(mSideLength * 0.5f / static_cast<float>(std::tan(static_cast<double>(mHalfInnerAngle))));
  RebuildVertices();
}

void RegularShapeGeometry::SetRotation(float angle) {
  // GetCenterPos sets the rotation on each call; without this test each one would rebuild and
  // notify.
  if (angle == mRotation) return;
  mRotation = angle;
  RebuildVertices();
}

void RegularShapeGeometry::RebuildVertices() {
  for (std::size_t k = 0; k < mVertices.size(); ++k) {
    // The cast to int matters: for k = 0 the factor is -1, which would wrap round in std::size_t.
    // A square's corners lie at -45°, 45°, 135° and 225° from straight down.
    const float angle = mRotation + static_cast<float>(2 * static_cast<int>(k) - 1) * mHalfInnerAngle;
    mVertices[k] = MathfExt::RotateRadian({0.0f, -mRadius}, angle);
  }
  Notify();
}

RhombusShapeGeometry::RhombusShapeGeometry(float apothem, float radius)
    : mRadius(radius),
      mApothem(apothem),
      mTransform(apothem, radius),
      mInvTransform(1.0f / apothem, 1.0f / radius),
      mVertices{{0, -radius}, {-apothem, 0}, {0, radius}, {apothem, 0}} {
  const double t = std::atan2(static_cast<double>(radius), static_cast<double>(apothem));
  const double u = std::atan2(static_cast<double>(radius), -static_cast<double>(apothem));
  axisX = {static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t))};
  axisY = {static_cast<float>(std::cos(u)), static_cast<float>(std::sin(u))};
  dist = std::sqrt(apothem * apothem + radius * radius);
}

platform::Vector2 RhombusShapeGeometry::TT(platform::Vector2 pos) const { return (axisX * pos.x + axisY * pos.y) * dist; }

// Solves TT's two equations by determinant. With half-diagonals 3 and 4, dist is 5 and TT takes
// (1, 1) to (0, 8); here p is (0, 1.6) and d 0.96, which gives (1, 1) again.
platform::Vector2 RhombusShapeGeometry::InvertTT(platform::Vector2 pos) const {
  const platform::Vector2 p = pos / dist;
  const float d = axisX.x * axisY.y - axisX.y * axisY.x;
  return {(axisY.y * p.x - axisY.x * p.y) / d, (axisX.x * p.y - axisX.y * p.x) / d};
}

GridMap::GridMap(GridType gridType, platform::Vector2 size, int sideCount, platform::Vector2 unit) : mSize(size) {
  switch (gridType) {
    case GridType::Hex: {
      auto shape = std::make_unique<RegularShapeGeometry>(sideCount);
      shape->SetRadius(unit.y);
      // Must follow SetRadius, which computes the apothem read here.
      shape->SetOffset({shape->Radius(), shape->Apothem()});
      mCellShape = std::move(shape);
      break;
    }
    case GridType::Square: {
      auto shape = std::make_unique<RegularShapeGeometry>(sideCount);
      shape->SetApothem(unit.x);
      shape->SetOffset({unit.x, unit.x});
      mCellShape = std::move(shape);
      break;
    }
    case GridType::Rhombus: {
      auto shape = std::make_unique<RhombusShapeGeometry>(unit.x, unit.y);
      shape->SetOffset({unit.x, unit.y});
      mCellShape = std::move(shape);
      break;
    }
  }
  if (!mCellShape) {
    // Not one of the three: a unit square stands in, so that the map stays usable.
    auto shape = std::make_unique<RegularShapeGeometry>(4);
    shape->SetApothem(0.5f);
    shape->SetOffset({0.5f, 0.5f});
    mCellShape = std::move(shape);
  }
  // Subscribed last, so setting up the shape raises no event. The callback holds this, hence the
  // removal in the destructor.
  mShapeSubscription = mCellShape->OnChange.Add([this] { Notify(); });
}

GridMap::~GridMap() { mCellShape->OnChange.Remove(mShapeSubscription); }

void GridMap::SetCenter(platform::Vector2 c) {
  mBottomLeft = c - mSize * 0.5f;
  mTopRight = mBottomLeft + mSize;
  Notify();
}

void GridMap::SetBottomLeft(platform::Vector2 value) {
  mBottomLeft = value;
  mTopRight = value + mSize;
}

// Asking for a position can change the shared shape: a cell of the other alignment turns it.
platform::Vector2 GridMap::GetCenterPos(const ICellPointer& cell) {
  mCellShape->SetRotation(cell.GetAlignment() == CellAllignment::Horizontal ? HexHorizontalRotationOffset : 0.0f);
  return TransformOrthoToMap(cell.GetOrthogonalPosition());
}

}  // namespace gridlib
