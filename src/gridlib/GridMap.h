// The geometric half of a grid: a rectangle in the world's X-Y plane and the
// shape of one cell, converting between map positions (world x, y) and ortho
// positions (cell units; integer points are addresses). Square grids use a
// regular four-sided shape whose apothem is half the cell side.
//
//   gridlib::GridMap map(gridlib::GridType::Square, {10, 6}, 4, {0.5f, 0});
//   map.SetCenter({0, 0});                       // rectangle (-5, -3) to (5, 3)
//   platform::Vector2 c = map.TransformOrthoToMap({0, 0});   // centre of cell (0, 0)
#pragma once

#include <memory>
#include <vector>

#include "gridlib/CellPointer.h"
#include "gridlib/GridValues.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"

namespace gridlib {

// Shared float constants and small vector operations of the library.
struct MathfExt {
  static constexpr float SquareRootTwo = 1.4142135f;
  static constexpr float Zero = 0.0f;
  static constexpr float One = 1.0f;
  static constexpr float Half = 0.5f;
  static constexpr float EN1 = 0.1f;
  static constexpr float EN2 = 0.01f;
  static constexpr float EN3 = 0.001f;
  static constexpr float EN4 = 0.0001f;
  static constexpr float EN8 = 1e-8f;

  // Keeps x and y (the grid lies in the X-Y plane).
  static platform::Vector2 XZToTSVector2(platform::Vector3 vec) { return {vec.x, vec.y}; }
  static platform::Vector3 ToTSVector3XZ(platform::Vector2 vec) { return {vec.x, vec.y, 0.0f}; }
  // Counter-clockwise by the angle; sine and cosine in double, products in float.
  static platform::Vector2 RotateRadian(platform::Vector2 vec, float angleRad);
};

// The shape of one cell. TT turns an ortho position into a map offset.
class ShapeGeometry {
 public:
  virtual ~ShapeGeometry() = default;

  platform::Event<> OnChange;

  virtual float Radius() const = 0;
  virtual void SetRadius(float r) = 0;
  virtual float Apothem() const = 0;
  virtual void SetApothem(float a) = 0;
  virtual platform::Vector2 Offset() const { return mOffset; }
  virtual void SetOffset(platform::Vector2 offset) { mOffset = offset; }
  virtual void SetRotation(float angle) = 0;
  virtual int SideCount() const = 0;
  virtual platform::Vector2 InvertTT(platform::Vector2 pos) const = 0;
  virtual platform::Vector2 TT(platform::Vector2 pos) const = 0;

  void Notify() { OnChange.Invoke(); }

 protected:
  platform::Vector2 mOffset;
};

// A regular polygon with n sides (squares, hexagons).
class RegularShapeGeometry final : public ShapeGeometry {
 public:
  explicit RegularShapeGeometry(int sides);

  float Radius() const override { return mRadius; }
  void SetRadius(float r) override;
  float Apothem() const override { return mApothem; }
  void SetApothem(float a) override;
  void SetRotation(float angle) override;
  int SideCount() const override { return static_cast<int>(mVertices.size()); }
  platform::Vector2 InvertTT(platform::Vector2 pos) const override { return pos * mInvTransform.x; }
  platform::Vector2 TT(platform::Vector2 pos) const override { return pos * mTransform.x; }

  float Area() const { return mArea; }
  float SideLength() const { return mSideLength; }
  float Rotation() const { return mRotation; }
  const std::vector<platform::Vector2>& Vertices() const { return mVertices; }

 private:
  void FromApothem(float a);
  void RebuildVertices();

  float mArea = 0;
  float mSideLength = 0;
  float mRadius = 0;
  float mApothem = 0;
  platform::Vector2 mTransform;
  platform::Vector2 mInvTransform;
  float mInvApothem = 0;
  float mPolyMultiplier = 0;
  float mHalfInnerAngle = 0;
  float mRotation = 0;
  std::vector<platform::Vector2> mVertices;
};

// A diamond with half-width a and half-height r.
class RhombusShapeGeometry final : public ShapeGeometry {
 public:
  RhombusShapeGeometry(float apothem, float radius);

  float Radius() const override { return mRadius; }
  void SetRadius(float) override {}
  float Apothem() const override { return mApothem; }
  void SetApothem(float) override {}
  void SetRotation(float) override {}
  int SideCount() const override { return 4; }
  platform::Vector2 InvertTT(platform::Vector2 pos) const override;
  platform::Vector2 TT(platform::Vector2 pos) const override;

  static float Cross(platform::Vector2 a, platform::Vector2 b) { return a.x * b.y - a.y * b.x; }
  static float SegmentRayCast(platform::Vector2 line1, platform::Vector2 rayStart, platform::Vector2 dir) {
    return Cross(rayStart, dir) / Cross(line1, dir);
  }
  const std::vector<platform::Vector2>& Vertices() const { return mVertices; }

 private:
  float mRadius;
  float mApothem;
  platform::Vector2 mTransform;
  platform::Vector2 mInvTransform;
  std::vector<platform::Vector2> mVertices;
  platform::Vector2 axisX;
  platform::Vector2 axisY;
  float dist;
};

class GridMap {
 public:
  static constexpr float HexHorizontalRotationOffset = -0.5235988f;

  // unit: (unit, unit2) of the grid. Types other than the three build no shape.
  GridMap(GridType gridType, platform::Vector2 size, int sideCount, platform::Vector2 unit);
  virtual ~GridMap();
  GridMap(const GridMap&) = delete;
  GridMap& operator=(const GridMap&) = delete;

  platform::Event<> OnChange;

  platform::Vector2 BottomLeft() const { return mBottomLeft; }
  platform::Vector2 TopRight() const { return mTopRight; }
  platform::Vector2 Size() const { return mSize; }
  platform::Vector2 Center() const { return mBottomLeft + mSize * 0.5f; }
  // Moves the rectangle and fires OnChange.
  void SetCenter(platform::Vector2 c);
  // Moves the rectangle without notification.
  void SetBottomLeft(platform::Vector2 value);
  ShapeGeometry& CellShape() { return *mCellShape; }

  platform::Vector2 TransformOrthoToMap(platform::Vector2 pos) const {
    return mCellShape->TT(pos) + mBottomLeft + mCellShape->Offset();
  }
  platform::Vector2 TransformMapToOrtho(platform::Vector2 pos) const {
    return mCellShape->InvertTT(pos - mBottomLeft - mCellShape->Offset());
  }
  platform::Vector2 GetCenterPos(const ICellPointer& cell);
  // Points cell at the cell under viewPos.
  bool SetCellTo(ICellPointer& cell, platform::Vector2 viewPos) {
    cell.SetOrthogonalPosition(TransformMapToOrtho(viewPos));
    return true;
  }

  // Strictly inside; enlarge does not widen the test.
  bool IsInside(platform::Vector2 viewPos) const {
    return mBottomLeft.x < viewPos.x && viewPos.x < mTopRight.x && mBottomLeft.y < viewPos.y && viewPos.y < mTopRight.y;
  }
  bool IsInside(platform::Vector2 viewPos, float /*enlarge*/) const { return IsInside(viewPos); }
  // Whether the cell's centre lies strictly inside; the cell's extent plays no part.
  virtual bool IsPartiallyInside(const ICellPointer& cell) const {
    return IsInside(TransformOrthoToMap(cell.GetOrthogonalPosition()));
  }

  void Notify() { OnChange.Invoke(); }

 private:
  platform::Vector2 mSize;
  platform::Vector2 mBottomLeft;
  platform::Vector2 mTopRight;
  std::unique_ptr<ShapeGeometry> mCellShape;
  int mShapeSubscription = 0;
};

}  // namespace gridlib
