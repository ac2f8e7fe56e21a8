// The choices of a selection box, shown in the top area of the item tip and the item use dialog:
// relics with their star progress (a tap opens the relic detail paging through the box's relics),
// heroes with the copies held toward the next star, or hero fragments with their compose progress,
// most owned first (a tap offers the item tip while short of Compose, else the item use dialog).
// The wrapper of a panel lives as long as the panel; its owning dialog steps it, so a relic push
// rebuilds the relic list.
//
//   commerce::TreasureSelectTopList::AssignPanel(panel, choices, 4);   // relic fragments of a box
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/relics/RelicWrapInfo.h"
#include "hero/data/HeroWrapInfo.h"
#include "item/ItemWrapInfo.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GList;
}

namespace commerce {

// SelectBoxType of the box row.
enum class TreasureBoxKind : std::int32_t { Relic = 1, Hero = 2, HeroDebris = 3, RelicDebris = 4 };

class TreasureSelectTopList : public ui::UIObjectWrap<platform::GComponent> {
 public:
  static constexpr const char* kDetailDialog = "RelicDetailDialog";

  // The wrapper of the panel (made on first use and handed to the dialog whose content holds the
  // panel), assigned the choices. A null panel does nothing.
  static void AssignPanel(platform::GComponent* panel, const std::vector<item::ItemWrapInfo>& items, std::int32_t boxType);
  // The wrapper made for the panel; null when none lives.
  static std::shared_ptr<TreasureSelectTopList> Of(platform::GComponent* panel);

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TreasureSelectTopList"; }
  void InitComponent() override;
  void Update() override;

  void AssignUI(const std::vector<item::ItemWrapInfo>& items, std::int32_t boxType);
  void ClickItem(const gear::RelicWrapInfo& relic);
  void ClickItem(const item::ItemWrapInfo& chip);
  platform::Task<> OpenUseItemDialog(item::ItemWrapInfo chip);

  std::int32_t selectBoxType = 0;
  std::vector<item::ItemWrapInfo> _items;
  std::vector<hero::HeroWrapInfo> _heroInfos;
  std::vector<bool> _heroOwned;
  std::vector<gear::RelicWrapInfo> _relicWrapList;

  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GList* _list3 = nullptr;
  platform::Controller* _state = nullptr;

 private:
  void ShowRelics();
  void ShowHeroes();
  void ShowChips();
  void RenderRelic(int index, platform::GObject* cell);
  void RenderHero(int index, platform::GObject* cell);
  void RenderChip(int index, platform::GObject* cell);
};

}  // namespace commerce
