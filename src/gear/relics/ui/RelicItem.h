// The relic cell: a relic (RelicWrapInfo) with its stars, its pieces over the next star's need
// while not fully risen, and its name, which scrolls from right to left and starts over when it
// is wider than the cell (a short name sits at x 71). As an item cell it shows relic items and
// relic pieces. Fields bind from the whole component, then from the inner cell "item" and the
// name component "_nameComp".
//
//   gear::RelicItem::Register("ui://Common/Unit_TreasureItem");
//   cell->Assgin(gear::RelicWrapInfo(agent, 301));
//   cell->Update();                        // per frame: the name scrolls
#pragma once

#include <cstdint>
#include <string>

#include "item/UnitItem.h"
#include "platform/engine/Vector.h"

namespace platform {
class GProgressBar;
}

namespace gear {

class RelicWrapInfo;

class RelicItem : public item::UnitItem, public ui::IUIUpdate {
 public:
  // Frames a scrolling name takes from its start to its end.
  static constexpr float kScrollFrames = 180;
  // Where a name that fits the cell sits.
  static constexpr float kNameX = 71;

  static void Register(const std::string& url);

  const char* TypeName() const override { return "RelicItem"; }
  std::string BindClassName() const override { return "RelicItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;
  item::ItemCellKind Kind() const override { return item::ItemCellKind::TreasureItem; }

  // Stars from the row's Value2; a relic piece keeps its count shown and hides the race icon.
  void OnSetInfo(const item::ItemWrapInfo& info) override;
  void Assgin(const RelicWrapInfo& relic);
  // The treasure selection's form: pieces toward the next star, or the top-star page.
  void AssignAsTreasureSelectItem(const RelicWrapInfo& relic);
  void SetProgress(std::int32_t value, std::int32_t max);
  void SetState(std::int32_t page);
  void SetState2(std::int32_t page);
  // The per-frame step: moves a scrolling name one step back, to the start once past the end.
  void Update() override;

  platform::GComponent* item = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GComponent* _nameComp = nullptr;
  platform::GTextField* _customName = nullptr;
  platform::GLoader* _barIcon = nullptr;
  bool _displayName = false;
  platform::Vector3 _fromPos;
  platform::Vector3 _toPos;
  platform::Vector3 _per;
  platform::Vector3 _initPos;

 private:
  void ShowHead(const RelicWrapInfo& relic);
  void ShowName(const RelicWrapInfo& relic);
};

}  // namespace gear
