// Keys of a grid's per-cell data grids (`CellType`, numbered by `CellDataType`)
// and of its extra containers (`ExtraType`, numbered by `ExtraDataType`). Both
// are plain 32-bit numbers; a number outside the declared list is kept and
// shows as its decimal text.
//
//   gridlib::CellType t = gridlib::CellDataType::SquareFlow;   // t.ToString() == "SquareFlow"
//   gridlib::ExtraType e = 7;                                  // e.ToString() == "7"
#pragma once

#include <cstdint>
#include <string>

namespace gridlib {

enum class CellDataType : std::int32_t { NONE = 0, TemplateGrid = 1, StaticBlock = 2, SquareFlow = 3 };
enum class ExtraDataType : std::int32_t { NONE = 0, SceneObj = 1, EvilRoom = 20, EvilBirth = 21, MAX = 22 };

struct CellType {
  std::int32_t mType = 0;

  constexpr CellType() = default;
  constexpr CellType(std::int32_t value) : mType(value) {}                             // NOLINT: converts as the system does
  constexpr CellType(CellDataType value) : mType(static_cast<std::int32_t>(value)) {}  // NOLINT
  constexpr operator std::int32_t() const { return mType; }                            // NOLINT

  constexpr std::int32_t GetHashCode() const { return mType; }
  std::string ToString() const;
  bool Equals(const CellType& other) const { return mType == other.mType; }
  // As the equality comparer of maps keyed by CellType.
  static bool Equals(CellType x, CellType y) { return x.mType == y.mType; }
  static std::int32_t GetHashCode(CellType obj) { return obj.mType; }
  static const CellType DefaultComparer;

  friend constexpr bool operator==(CellType a, CellType b) { return a.mType == b.mType; }
};

struct ExtraType {
  std::int32_t mType = 0;

  constexpr ExtraType() = default;
  constexpr ExtraType(std::int32_t value) : mType(value) {}                              // NOLINT
  constexpr ExtraType(ExtraDataType value) : mType(static_cast<std::int32_t>(value)) {}  // NOLINT
  constexpr operator std::int32_t() const { return mType; }                              // NOLINT

  constexpr std::int32_t GetHashCode() const { return mType; }
  std::string ToString() const;
  bool Equals(const ExtraType& other) const { return mType == other.mType; }
  friend constexpr bool operator==(ExtraType a, ExtraType b) { return a.mType == b.mType; }
};

// Equality comparer of 32-bit integers: equal values, the value as hash.
struct IntComparer {
  static bool Equals(std::int32_t x, std::int32_t y) { return x == y; }
  static std::int32_t GetHashCode(std::int32_t obj) { return obj; }
};

}  // namespace gridlib
