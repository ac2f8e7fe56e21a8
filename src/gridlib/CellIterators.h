// Cell iterators: cell pointers that move their own address as they walk.
// `NeighbourCells` visits the neighbours of one cell in direction order,
// `MapCells` the cells of a map ring by ring outward from a centre cell, and
// `LineCells` the cells along a segment (at most 499 of them). Each reports the
// end of its walk with true from NextTargetCell; MoveNext is its negation.
// Nothing is allocated per step.
//
//   gridlib::LineCells<gridlib::EmptyData> line(&map, scheme);
//   line.SetLine(start, end);
//   while (line.MoveNext()) Visit(line.GetAddress());
#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "gridlib/CellPointer.h"
#include "gridlib/GridMap.h"

namespace gridlib {

// The walk keeps its current cell in the pointer's own mTargetCell. Read it only after MoveNext
// returned true, since a walk may move the address even on the call that reports the end.
template <class DataType, class Address>
class CellEnumerator : public CellPointer<DataType, Address> {
 public:
  using CellPointer<DataType, Address>::CellPointer;

  // True while there is a current cell.
  bool MoveNext() { return !NextTargetCell(); }
  StructCellPointer<DataType, Address> Current() const { return {this->mScheme, this->mTargetCell}; }
  Address CurrentAddress() const { return this->mTargetCell; }
  void Reset() { ResetTargetCell(); }
  void Dispose() {}

  // Puts the walk at its beginning.
  virtual void ResetTargetCell() = 0;
  // Moves to the next cell; true when the walk is finished.
  virtual bool NextTargetCell() = 0;
};

// Each step answers the side in mDirection and then rotates it, so after a step mDirection is
// already the side the next call will answer.
template <class DataType, class Address>
class NeighbourCells final : public CellEnumerator<DataType, Address> {
 public:
  using SchemeType = Scheme<DataType, Address>;

  explicit NeighbourCells(std::shared_ptr<SchemeType> targetScheme) : CellEnumerator<DataType, Address>(std::move(targetScheme)) {
    mGridType = this->mScheme->gridType;
    // The scheme decides how many sides are visited, whereas MapCells fixes 6 or 8 by grid type.
    mNeighboursCnt = this->mScheme->sideCnt;
    mDirection = CellSide(0, mNeighboursCnt);
    mStartingDirection = mDirection;
    UpdateTargetCell();
  }

  CellSide mDirection;
  CellSide mStartingDirection;
  Address mOriginCell{};
  std::int32_t mStepCnt = 0;
  GridType mGridType;
  std::int32_t mNeighboursCnt;

  // Re-aims the walk; the step count stays (Reset between walks).
  void SetAddress(Address newCell) override {
    // Neither direction nor count is rewound, so re-aiming in mid-walk carries on with the next
    // side, around the new cell.
    mOriginCell = newCell;
    UpdateTargetCell();
  }
  void ResetTargetCell() override {
    // The address can stay as it is, because the next step computes it afresh from mOriginCell and
    // mDirection.
    mDirection = mStartingDirection;
    mStepCnt = 0;
  }
  bool NextTargetCell() override { return NextClockwise(); }

 private:
  void UpdateTargetCell() { this->mTargetCell = this->mScheme->GetNeighbour(mOriginCell, mDirection); }
  bool NextClockwise() {
    UpdateTargetCell();
    mDirection.RotateClockwise(1);
    const std::int32_t old = mStepCnt;
    mStepCnt = WrapAdd(mStepCnt, 1);
    // With 4 sides, the calls that see counts 0 to 3 answer a cell each and the fifth, seeing 4,
    // finishes. Equality holds on that call alone, so a new walk needs Reset first.
    return old == mNeighboursCnt;
  }
};

// Each ring starts mRadius steps from the origin on side 0 and is then followed cell by cell,
// turning after every mTurn steps. Ring r has mNeighboursCnt x r cells: 8, 16, 24 on a square
// grid.
template <class DataType, class Address>
class MapCells final : public CellEnumerator<DataType, Address> {
 public:
  using SchemeType = Scheme<DataType, Address>;
  // Rejects a candidate cell when it returns false; gets the cell's centre (x, y, 0).
  using CheckFunction = std::function<bool(MapCells&, platform::Vector3)>;

  // The map is asked for its centre at once, so view must not be null; it is held as a plain
  // pointer and must outlive the walk.
  MapCells(GridMap* view, std::shared_ptr<SchemeType> targetScheme)
      : CellEnumerator<DataType, Address>(std::move(targetScheme)), mMap(view) {
    mGridType = this->mScheme->gridType;
    mNeighboursCnt = mGridType == GridType::Hex ? 6 : 8;
    Focus(mMap->Center());
  }

  Address mOriginCell{};
  std::int32_t mRadius = 0;
  CellSide mIterationDirection;
  std::int32_t mStepCnt = 0;
  bool mDone = false;
  GridMap* mMap;
  GridType mGridType;
  std::int32_t mNeighboursCnt;
  std::int32_t mTurn = 0;
  CheckFunction CheckFunc;

  // Re-centres the walk on the cell under the map position.
  void Focus(platform::Vector2 mapPos) { mMap->SetCellTo(*this, mapPos); }

  void SetAddress(Address newCell) override {
    mOriginCell = newCell;
    ResetTargetCell();
  }

  void ResetTargetCell() override {
    this->mTargetCell = this->mScheme->GetNeighbour(mOriginCell, CellSide(0, mNeighboursCnt));
    mIterationDirection = CellSide(mNeighboursCnt / 2, mNeighboursCnt);
    // Starts one cell off the origin, facing back to it. The first step lands on the origin and
    // raises the count to -1, which is the end mark of ring 0 (count x 0 - 1), so the second step
    // opens ring 1.
    mStepCnt = -2;
    mRadius = 0;
    mTurn = 0;
    mDone = false;
  }

  bool NextTargetCell() override {
    // Gives up once a whole ring yields nothing. Entered at radius 1, the limit is 2: the rest of
    // ring 1, all of ring 2 and the first cell of ring 3 are tried before the walk is finished.
    const std::int32_t limit = WrapAdd(mRadius, 1);
    for (;;) {
      if (CheckNextCell()) return false;
      if (mRadius > limit) return true;
    }
  }

 private:
  bool CheckNextCell() {
    if (mStepCnt == WrapSub(WrapMul(mNeighboursCnt, mRadius), 1)) {
      NextRing();
    } else {
      this->mTargetCell = this->mScheme->GetNeighbour(this->mTargetCell, mIterationDirection);
      mStepCnt = WrapAdd(mStepCnt, 1);
      // mTurn is 0 before the first ring, so the guard avoids a modulo by zero. On a square ring
      // of radius 2, mTurn is 4 and the direction turns at counts 4, 8 and 12 of 0 to 15.
      if (mTurn >= 1 && mStepCnt % mTurn == 0) mIterationDirection.RotateClockwise(mGridType == GridType::Hex ? 1 : 2);
    }
    if (CheckFunc) {
      const platform::Vector2 c = mMap->GetCenterPos(*this);
      // Runs before the map test, so the function also gets cells outside the map.
      if (!CheckFunc(*this, platform::Vector3(c.x, c.y, 0.0f))) return false;
    }
    return mMap->IsPartiallyInside(*this);
  }

  void NextRing() {
    mIterationDirection = CellSide(mGridType == GridType::Hex ? 2 : 3, mNeighboursCnt);
    mStepCnt = 0;
    mRadius = WrapAdd(mRadius, 1);
    mTurn = mGridType == GridType::Hex ? mRadius : WrapMul(2, mRadius);
    Address cell = mOriginCell;
    // Counted from the origin, not from the last cell, so rejected cells do not affect where a
    // ring starts. CheckNextCell tests this first cell as well, as count 0.
    for (std::int32_t i = 0; i < mRadius; ++i) cell = this->mScheme->GetNeighbour(cell, CellSide(0, mNeighboursCnt));
    this->mTargetCell = cell;
  }
};

// Two rails leave the origin along the two sides whose angles enclose the line, one cell per step;
// the current cell is the rounded blend of both. Call SetLine before walking, as the constructor
// picks no rails.
template <class DataType>
class LineCells final : public CellEnumerator<DataType, Point> {
 public:
  using SchemeType = Scheme<DataType, Point>;
  static constexpr std::int32_t kMaxCells = 499;

  static constexpr float SquareAngleArray[] = {0, 90, 180, 270, 360};
  // Parallel to the angles: entry i is the side lying at angle i. The first side is repeated at
  // the end to close the last sector, and the hex table serves both alignments.
  static constexpr std::int32_t SquareIndexArray[] = {5, 3, 1, 7, 5};
  static constexpr float VHexAngleArray[] = {0, 60, 120, 180, 240, 300, 360};
  static constexpr float HHexAngleArray[] = {30, 90, 150, 210, 270, 330, 390};
  static constexpr std::int32_t HexIndexArray[] = {3, 2, 1, 0, 5, 4, 3};

  LineCells(GridMap* map, std::shared_ptr<SchemeType> targetScheme)
      : CellEnumerator<DataType, Point>(std::move(targetScheme)), mMap(map) {
    mGridType = this->mScheme->gridType;
    mNeighboursCnt = mGridType == GridType::Hex ? 6 : 8;
  }

  GridMap* mMap;
  GridType mGridType;
  std::int32_t mNeighboursCnt;
  Point mOriginCell;
  std::int32_t mStepCnt = 0;
  platform::Vector3 mStart;
  platform::Vector3 mEnd;
  std::int32_t mMinIndex = 0;
  std::int32_t mMaxIndex = 0;
  float percenet = 0;
  Point mMinAddress;
  Point mMaxAddress;
  Point mEndPoint;

  // Aims the walk at the segment from start to end (world positions; z ignored).
  void SetLine(platform::Vector3 start, platform::Vector3 end) {
    mStart = start;
    mEnd = end;
    CellPointer<DataType, Point> probe(this->mScheme);
    mMap->SetCellTo(probe, {start.x, start.y});
    mOriginCell = probe.GetAddress();
    mMap->SetCellTo(probe, {end.x, end.y});
    mEndPoint = probe.GetAddress();
    // Must come last: the reset takes the angle from mOriginCell to mEndPoint.
    ResetTargetCell();
  }

  void SetAddress(Point newCell) override {
    mOriginCell = newCell;
    ResetTargetCell();
  }

  void ResetTargetCell() override {
    mStepCnt = 0;
    this->mTargetCell = mMinAddress = mMaxAddress = mOriginCell;
    const platform::Vector2 o = this->mScheme->GetOrthogonalPosition(mOriginCell);
    const platform::Vector2 e = this->mScheme->GetOrthogonalPosition(mEndPoint);
    // With x as the first argument, the angle is 0 along +y and 90 along +x; an offset of (-1, 0)
    // gives -90, hence 270.
    float a = static_cast<float>(std::atan2(static_cast<double>(e.x - o.x), static_cast<double>(e.y - o.y))) * 57.29578f;
    if (a < 0) a += 360.0f;
    if (mGridType != GridType::Hex) {
      PickRails(SquareAngleArray, SquareIndexArray, 5, a);
    } else if (this->mScheme->GetCellAlignment() == CellAllignment::Vertical) {
      PickRails(VHexAngleArray, HexIndexArray, 7, a);
    } else {
      PickRails(HHexAngleArray, HexIndexArray, 7, a);
    }
  }

  bool NextTargetCell() override {
    if (mStepCnt == 0) {
      mStepCnt = 1;
      this->mTargetCell = mOriginCell;
      return false;
    }
    // Tested before moving, so the end cell itself is still answered and the following call
    // finishes. A line within one cell answers just that cell.
    const bool reached = this->mTargetCell == mEndPoint;
    mMinAddress = this->mScheme->GetNeighbour(mMinAddress, CellSide(mMinIndex, mNeighboursCnt));
    mMaxAddress = this->mScheme->GetNeighbour(mMaxAddress, CellSide(mMaxIndex, mNeighboursCnt));
    const platform::Vector2 p = TransformPointToVector(mMinAddress);
    const platform::Vector2 q = TransformPointToVector(mMaxAddress);
    const float t = percenet < 0 ? 0.0f : (percenet > 1 ? 1.0f : percenet);
    // With rails along +y and +x and a blend of 0.5 from (0, 0), the points (0.5, 0.5), (1, 1),
    // (1.5, 1.5) round to (0, 0), (1, 1), (2, 2); a cell can thus be answered twice running.
    this->mTargetCell = TransformVectorToPoint(p + (q - p) * t);
    ++mStepCnt;
    // The origin counts as 1, so the cap ends the walk on call 500 if no blended cell equals
    // mEndPoint.
    return mStepCnt > kMaxCells || reached;
  }

  platform::Vector2 TransformPointToVector(Point point) const {
    const float x = static_cast<float>(point.X);
    const float y = static_cast<float>(point.Y);
    if (mGridType != GridType::Hex) return {x, y};
    // Odd columns sit half a cell further along y, and undoing the stagger lets the rails be
    // blended as straight lines: (1, 2) becomes (1, 2.5).
    if (this->mScheme->GetCellAlignment() == CellAllignment::Vertical) return {x, y + 0.5f * static_cast<float>(point.X & 1)};
    return {x + 0.5f * static_cast<float>(point.Y & 1), y};
  }

  // Nearest integers, halves to the even neighbour.
  Point TransformVectorToPoint(platform::Vector2 v) const {
    if (mGridType != GridType::Hex) return {Round(v.x), Round(v.y)};
    if (this->mScheme->GetCellAlignment() == CellAllignment::Vertical) {
      // The column is rounded first because its parity decides the shift to take off: (1, 2.5)
      // gives x = 1, then y = 2.
      const std::int32_t x = Round(v.x);
      return {x, Round(v.y - 0.5f * static_cast<float>(x & 1))};
    }
    const std::int32_t y = Round(v.y);
    return {Round(v.x - 0.5f * static_cast<float>(y & 1)), y};
  }

 private:
  // Out of the 32-bit range reads as INT32_MIN (a rail wrapped past the edge).
  static std::int32_t Round(float v) {
    std::int32_t out = INT32_MIN;
    return TryTruncate(std::nearbyint(v), out) ? out : INT32_MIN;
  }

  void PickRails(const float* angles, const std::int32_t* indexes, int count, float a) {
    // The horizontal hex table starts at 30, so 10 becomes 370 and falls between 330 and 390:
    // sides 4 and 3, blend 40 / 60.
    if (a < angles[0]) a += 360.0f;
    for (int i = 0; i + 1 < count; ++i) {
      // Both ends are inclusive and the earlier sector wins: 90 on a square grid gives sides 5 and
      // 3 with blend 1, wholly on the second rail.
      if (angles[i] <= a && a <= angles[i + 1]) {
        mMinIndex = indexes[i];
        mMaxIndex = indexes[i + 1];
        percenet = (a - angles[i]) / (angles[i + 1] - angles[i]);
        return;
      }
    }
  }
};

template <class DataType, class Address>
std::unique_ptr<CellPointer<DataType, Address>> Scheme<DataType, Address>::GetCellIterator() {
  return std::make_unique<CellPointer<DataType, Address>>(Self());
}

// Defined after the iterator classes, since make_unique needs the complete type.
template <class DataType, class Address>
std::unique_ptr<NeighbourCells<DataType, Address>> Scheme<DataType, Address>::GetNeighbourhoodEnumerator() {
  return std::make_unique<NeighbourCells<DataType, Address>>(Self());
}

// The map goes straight to the MapCells constructor, so it must not be null.
template <class DataType, class Address>
std::unique_ptr<MapCells<DataType, Address>> Scheme<DataType, Address>::GetMapEnumerator(GridMap* map) {
  return std::make_unique<MapCells<DataType, Address>>(map, Self());
}

}  // namespace gridlib
