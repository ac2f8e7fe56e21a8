// What a data grid stores per cell. Every class names its bake type (whether
// authors place it by hand or the map-making tool computes it) and clones
// itself. `EmptyData` is the cell data of the storage-free grid behind the
// grid's own addressing.
//
//   auto wall = std::make_shared<gridlib::SquareFlowCell>();
//   wall->rawDir = {0, 1, 0};   // away from the wall
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Vector.h"

namespace gridlib {

enum class CellBakeType : std::int32_t { AUTO = 0, AUTO_RT_CLEAR = 1, MANUAL = 2 };

class ICellData {
 public:
  static constexpr std::string_view ClassName = "ICellData";
  virtual ~ICellData() = default;
  virtual CellBakeType BakeType() const = 0;
  virtual std::shared_ptr<ICellData> Clone() const = 0;
};

class EmptyData final : public ICellData {
 public:
  static constexpr std::string_view ClassName = "EmptyData";
  CellBakeType BakeType() const override { return CellBakeType::AUTO; }
  std::shared_ptr<ICellData> Clone() const override { return std::make_shared<EmptyData>(); }
};

class TemplateGrid final : public ICellData {
 public:
  static constexpr std::string_view ClassName = "TemplateGrid";
  std::int32_t Id = 0;
  std::string Name;

  CellBakeType BakeType() const override { return CellBakeType::MANUAL; }
  std::shared_ptr<ICellData> Clone() const override { return std::make_shared<TemplateGrid>(*this); }
};

class StaticBlockData final : public ICellData {
 public:
  static constexpr std::string_view ClassName = "StaticBlockData";
  bool IsBlock = false;

  CellBakeType BakeType() const override { return CellBakeType::MANUAL; }
  std::shared_ptr<ICellData> Clone() const override { return std::make_shared<StaticBlockData>(*this); }
};

// Present only on wall cells, which are never walkable.
class SquareFlowCell final : public ICellData {
 public:
  static constexpr std::string_view ClassName = "SquareFlowCell";
  platform::Vector3 dir;            // slide direction preferred against rawDir
  std::int32_t neighbourCount = 0;  // baked by the map-making tool; 2 stops a move into the wall
  platform::Vector3 rawDir;         // unit direction away from the wall
  std::int32_t packLevel = 0;       // not stored, not copied, not read

  CellBakeType BakeType() const override { return CellBakeType::AUTO; }
  std::shared_ptr<ICellData> Clone() const override {
    auto copy = std::make_shared<SquareFlowCell>();
    copy->dir = dir;
    copy->rawDir = rawDir;
    copy->neighbourCount = neighbourCount;
    return copy;
  }
};

}  // namespace gridlib
