// The level-cap explanation: the cap shown to the player (base cap plus the player's extra levels),
// and the cap the heroes reach with awakening: the base plus, per hero id, the best level-cap
// bonus among the player's awakened heroes of that id. The hero list's tips control and the
// awakening page's tips are this component; the host shows and hides it.
//
//   if (auto* tips = hero::CellOf<hero::IUnitLevelTips>(_info)) tips->Refresh();
#pragma once

#include <cstdint>
#include <string>

#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace config {
class HeroAwake;
}

namespace hero {

class Unit_LevelTips : public platform::GComponent, public ui::IBindable, public IUnitLevelTips {
 public:
  static void Register();

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "Unit_LevelTips"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Unit_LevelTips"; }

  void Refresh() override;
  // The level-cap bonus of an awakening row for an awake type: the first matching (type, bonus)
  // pair of its UpLevel, 0 without one or without the row.
  static std::int32_t UpLevelOf(const config::HeroAwake* row, std::int32_t awakeType);
  // The sum over hero ids of the best bonus among the owned heroes of that id.
  static std::int32_t AwakeBonus();

  platform::GTextField* _title1_2 = nullptr;
  platform::GTextField* _title2_2 = nullptr;
  platform::GTextField* _value = nullptr;
  platform::GTextField* _value2 = nullptr;
};

}  // namespace hero
