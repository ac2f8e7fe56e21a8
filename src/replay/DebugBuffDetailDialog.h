// The developer's buff inspector: the buffs on one battle unit with their icon, name and id,
// description, stack count and time, and one chosen attribute of the unit, refreshed twice a
// second. It inspects a hero or an enemy of a real-time battle (the battle HUD opens it through
// battle::IBuffDetailView) or a hero of a replayed fight (OpenDebugBuffDetailDialog below).
// Both open the "DebugBuffDetailDialog" row by name; no player-facing control does.
//
//   battle::BattleHudDialog::OpenDebugBuffDetailDialog(world, 0);         // hero 0 of a battle
//   replay::OpenDebugBuffDetailDialog(hero, hero.BuffContainer()).Forget();  // a replayed hero
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BuffData.h"
#include "battle/core/UID.h"
#include "battle/core/WorldRef.h"
#include "battleui/BuffDetailView.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "replay/CombatComponents.h"
#include "ui/UIDialog.h"

namespace battle {
class BattleWorld;
}

namespace hero {
class UnitRole;
}

namespace widget {
class TimeFieldCountDown;
}

namespace replay {

class HeroEntity;

// One buff row ("ui://Battle/Unit_BuffCamp").
class UnitDebugBuffItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Battle/Unit_BuffCamp";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitDebugBuffItem"; }

  // A buff of the real-time battle: its Buff row's texts, and a countdown while it has a duration.
  void Assign(const battle::BuffData& data);
  // A buff of the replay: its CombatBuff row's texts and its whole duration.
  void Assign(const BuffData& data);

  platform::GTextField* name = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GTextField* existCount = nullptr;
  platform::GTextField* lastTime = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  platform::Controller* pvp = nullptr;
};

class DebugBuffDetailDialog : public ui::UIDialog, public battle::IBuffDetailView {
 public:
  static constexpr float refreshTime = 0.5f;

  std::string BindClassName() const override { return "DebugBuffDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  // Hero mode: the hero at `index` of the world's hero list (logged and empty past its end).
  void Assign(battle::BattleWorld& world, std::int32_t index) override;
  // Enemy mode: the unit with the packed id `uID`.
  void Assign(battle::BattleWorld& world, battle::UID uID) override;
  // Replay mode: a replayed hero and its buffs.
  void Assign(HeroEntity& hero, BuffContainer& buffData);

  void RefreshListInfo();
  void RenderBuffItem(int index, platform::GObject* item);
  // The frame step: every refreshTime seconds the list and the chosen attribute.
  void Tick(float deltaTime);
  // The chosen attribute as shown (the formatted 0 past slot 63).
  std::string AttributeText() const;

  platform::GList* buffList = nullptr;
  hero::UnitRole* roleHead = nullptr;
  platform::GComboBox* addition = nullptr;
  platform::GTextField* value = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GObject* closeClick = nullptr;
  platform::GComponent* widget = nullptr;

  bool isPvp = false;
  bool isMonster = false;
  // The inspected battle; reads as none once it has gone.
  battle::WorldRef battleWorld;
  battle::UID uid;
  std::string heroUId;
  // The unit's attribute block, shared with the live unit so that its values stay current.
  std::shared_ptr<battle::Attribute> _attribute;
  // The shown lists: the replay hero's (read afresh from its container at each refresh), or
  // the chosen battle unit's as of the last refresh that found it.
  const BuffContainer* buffContainer = nullptr;
  std::vector<BuffData> buffDatas;
  std::vector<battle::BuffData> chooseBuffList;
  float curTime = 0;
  std::int32_t _additionIndex = 0;

 private:
  // The world's unit list the mode searches; false when the unit is gone.
  bool FindUnitBuffs();
};

// The replay HUD's opener: opens the row by name and assigns the hero and its buffs.
platform::Task<> OpenDebugBuffDetailDialog(HeroEntity& hero, BuffContainer& buffContainer);

}  // namespace replay
