// The piece cells: UnitPiece shows a piece (its hero's race and stars, its own count and an
// optional progress bar of pieces collected); UnitRoleChip, the hero piece of the item tip,
// adds a have-count page and a custom name. Both bind their fields from the whole component,
// then the still-empty ones from the inner item cell "item".
//
//   item::UnitPiece::Register("ui://Common/Unit_Piece");
//   piece->SetInfo(item::ItemWrapInfo(4001, 12));
//   piece->SetProgress(12, 30);          // "12/30", bar shown, the plain count hidden
#pragma once

#include <cstdint>
#include <string>

#include "item/UnitItem.h"

namespace platform {
class GProgressBar;
}

namespace item {

class UnitPiece : public UnitItem {
 public:
  static void Register(const std::string& url);

  const char* TypeName() const override { return "UnitPiece"; }
  std::string BindClassName() const override { return "UnitPiece"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;
  ItemCellKind Kind() const override { return ItemCellKind::Piece; }

  // With exactly two show values: race icon (first value, hidden for 0), stars (second value)
  // and the piece's own count (shown above 1); otherwise no stars and no race icon.
  void OnSetInfo(const ItemWrapInfo& info) override;
  void SetProgress(std::int32_t value, std::int32_t max);
  void SetHasNumPiece(bool value);

  platform::GComponent* item = nullptr;
  platform::Controller* _hasBar = nullptr;
  platform::Controller* _hasNumPiece = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GLoader* raceIcon = nullptr;
  platform::GComponent* stars = nullptr;

 protected:
  bool IsPieceCell() const override { return true; }
};

class UnitRoleChip : public UnitPiece {
 public:
  static void Register(const std::string& url);

  const char* TypeName() const override { return "UnitRoleChip"; }
  std::string BindClassName() const override { return "UnitRoleChip"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Page n of the have-count controller, when it has that page.
  void SetHaveCount(std::int32_t n);
  void SetCustomName(const std::string& text);

  platform::Controller* _haveCount = nullptr;
  platform::GTextField* _customName = nullptr;
};

}  // namespace item

template <>
struct ui::ComponentUrlOf<item::UnitPiece> {
  static constexpr const char* value = "ui://Common/Unit_Piece";
};
