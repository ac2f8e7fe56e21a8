// The small values of the grid library: the kinds of grid, map anchoring, cell
// alignment and neighbour directions, the cell address `Point` and the direction
// around a cell `CellSide`. Plain values: arithmetic, comparison, text forms.
//
//   gridlib::Point p = gridlib::Point(2, 3) + gridlib::Point(1, 0);     // (3, 3)
//   gridlib::CellSide side = gridlib::SquareCellNeighbours::Left;        // index 7 of 8
//   side.RotateClockwise(1);                                             // index 0
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gridlib {

enum class GridType : std::int32_t { Hex = 0, Square = 1, Rhombus = 2 };
enum class MapCenterType : std::int32_t { BottomLeftCell = 0, CenterCell = 1, Absolute = 2 };
enum class CellAllignment : std::int32_t { Horizontal = 0, Vertical = 1 };
enum class CellSideType : std::int32_t { HexHorizontal = 0, HexVertical = 1, Square = 2, SquareSide = 3, Rhombus = 4 };
enum class SquareCellNeighbours : std::int32_t {
  BottomLeft = 0,
  Bottom = 1,
  BottomRight = 2,
  Right = 3,
  TopRight = 4,
  Top = 5,
  TopLeft = 6,
  Left = 7,
};
enum class SquareCellSideNeighbours : std::int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// The declared name of a `SquareCellNeighbours` value; empty when it names none.
std::string_view SquareCellNeighboursName(std::int32_t value);

// Integer arithmetic of the library wraps around at 32 bits, as the file
// format's tools compute it; these helpers keep that defined in C++.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Truncates toward zero; false for NaN, the infinities and values outside the
// 32-bit range, whose conversion C++ leaves undefined.
constexpr bool TryTruncate(float v, std::int32_t& out) {
  if (!(v > -2147483904.0f && v < 2147483648.0f)) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// The address of one cell. `Empty` marks "no cell".
struct Point {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  constexpr Point() = default;
  constexpr Point(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

  static constexpr Point Zero() { return {0, 0}; }
  static constexpr Point Empty() { return {INT32_MIN, INT32_MIN}; }

  // X * 397 XOR Y, wrapping.
  constexpr std::int32_t GetHashCode() const { return WrapMul(X, 397) ^ Y; }
  // X² + Y², wrapping.
  constexpr std::int32_t sqrMagnitude() const { return WrapAdd(WrapMul(X, X), WrapMul(Y, Y)); }
  float magnitude() const;
  // "(X, Y)"
  std::string ToString() const;
  // By hash: -1 or 1 by the signed hashes; equal hashes give 0 for equal points
  // and -1 otherwise. Not an order: never sort with it.
  int CompareTo(const Point& other) const;

  bool Equals(const Point& other) const { return *this == other; }
  friend constexpr bool operator==(Point a, Point b) { return a.X == b.X && a.Y == b.Y; }
  friend constexpr bool operator!=(Point a, Point b) { return !(a == b); }
  friend constexpr Point operator+(Point a, Point b) { return {WrapAdd(a.X, b.X), WrapAdd(a.Y, b.Y)}; }
  friend constexpr Point operator-(Point a, Point b) { return {WrapSub(a.X, b.X), WrapSub(a.Y, b.Y)}; }
};

// Hashing for the library's own tables: a mix of both coordinates, so that
// neighbouring cells spread over the buckets (GetHashCode stays the system's).
struct PointHash {
  std::size_t operator()(Point p) const {
    std::uint64_t k = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.X)) << 32) | static_cast<std::uint32_t>(p.Y);
    k ^= k >> 33;  // the finaliser of MurmurHash3
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return static_cast<std::size_t>(k);
  }
};

// One direction around a cell: an index among `mDirCnt` directions of a kind.
struct CellSide {
  std::int32_t mSideIdx = 0;
  std::int32_t mDirCnt = 0;
  std::int32_t mSideType = 0;  // a CellSideType

  constexpr CellSide() = default;
  constexpr CellSide(std::int32_t index, std::int32_t count)
      : mSideIdx(index), mDirCnt(count), mSideType(static_cast<std::int32_t>(CellSideType::HexHorizontal)) {}
  constexpr CellSide(std::int32_t index, std::int32_t count, CellSideType type)
      : mSideIdx(index), mDirCnt(count), mSideType(static_cast<std::int32_t>(type)) {}
  constexpr CellSide(SquareCellNeighbours v)  // NOLINT: the system converts implicitly
      : CellSide(static_cast<std::int32_t>(v), 8, CellSideType::Square) {}
  constexpr CellSide(SquareCellSideNeighbours v)  // NOLINT
      : CellSide(static_cast<std::int32_t>(v), 4, CellSideType::SquareSide) {}

  // (index + step) remainder count, with the sign of the dividend (-1 stays -1
  // for 8 directions); without directions the index only moves.
  constexpr void RotateClockwise(std::int32_t step) {
    const std::int32_t sum = WrapAdd(mSideIdx, step);
    if (mDirCnt == 0) {
      mSideIdx = sum;
    } else if (mDirCnt == -1) {
      mSideIdx = 0;  // INT32_MIN % -1 overflows in C++; the remainder is 0
    } else {
      mSideIdx = sum % mDirCnt;
    }
  }

  constexpr std::int32_t GetHashCode() const { return WrapAdd(mSideIdx, WrapMul(100, mDirCnt)); }
  // The SquareCellNeighbours name of the index, or its number.
  std::string ToString() const;

  bool Equals(const CellSide& other) const { return *this == other; }
  // Index and count only; the side type plays no part.
  friend constexpr bool operator==(CellSide a, CellSide b) { return a.mSideIdx == b.mSideIdx && a.mDirCnt == b.mDirCnt; }
  friend constexpr bool operator!=(CellSide a, CellSide b) { return !(a == b); }
};

}  // namespace gridlib
