// The screens the replay opens by their UITemplate row name, seen through small
// views: the battle notice that opens a round. A screen whose row or class is
// missing gives null; the caller logs it and goes on without it.
//
//   auto dialog = co_await replay::OpenCombatView("BattleNoticeDialog");
//   if (auto* notice = dynamic_cast<replay::IBattleNoticeView*>(dialog.get())) notice->Assign(0);
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace ui {
class UIDialog;
}

namespace replay {

struct BattleNoticeType {
  static constexpr std::int32_t BattleStart = 0;
  static constexpr std::int32_t Warning = 1;
  static constexpr std::int32_t ALERT = 2;
  static constexpr std::int32_t Round1 = 3;
  static constexpr std::int32_t Round2 = 4;
};

// The battle notice of a type; it closes by itself, and its dispose ends the wait.
class IBattleNoticeView {
 public:
  virtual ~IBattleNoticeView() = default;
  virtual void Assign(std::int32_t noticeType) = 0;
};

class HeroEntity;
class SkillData;

// The HUD panel of the fight (health, skill and buff bars over the heroes), placed in the scene.
class ICombatHudPanel {
 public:
  virtual ~ICombatHudPanel() = default;
  virtual void UpdateHeroHealthBar(HeroEntity& hero) = 0;
  virtual void UpdateHeroSkillBar(HeroEntity& hero) = 0;
  virtual void UpdateHeroBuffs(HeroEntity& hero) = 0;
  virtual void UpdateHeroPosition(HeroEntity& hero) = 0;
  virtual void RemoveHeroHealthBar(HeroEntity& hero) = 0;
  virtual void Shutdown() = 0;
};

// The combat screen's wall-skill panel of the camp-1 wall.
class ICombatWallSkillPanel {
 public:
  virtual ~ICombatWallSkillPanel() = default;
  virtual void Init(const class Skills& skills, std::int32_t energyMax) = 0;
  virtual void UpdateEnergy(std::int32_t energy) = 0;
  virtual void UpdateSkillCooldown(int index, const SkillData& skillData) = 0;
  virtual void UpdateCastIndex(int index, int count) = 0;
};

// Opens the dialog of that row with the class registered for it; null without either.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenCombatView(std::string name);

}  // namespace replay
