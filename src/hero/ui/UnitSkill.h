// The skill icon (UnitSkill) of a PvE skill (Skill and SkillShow rows) or a PvP skill
// (CombatSkill row): icon, locked / unlocked / plain state, level badge, type and ultimate
// marks, bond mark; and the tip panel of a PvE skill (UnitSkillHoverComponent). Each Assign
// rewrites everything shown, so list renderers may reuse cells.
//
//   skill->Assign(1001, 1, heroUid);
//   skill->SetLevel(3);   // "Lv.3", the badge only while the skill is unlocked
#pragma once

#include <cstdint>
#include <string>

#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace config {
class CombatSkill;
class Skill;
class SkillShow;
}  // namespace config

namespace hero {

// The rows the skill widgets read; null without the table or the row.
const config::Skill* SkillRowOf(std::int32_t id);
const config::SkillShow* SkillShowRowOf(std::int32_t id);
const config::CombatSkill* CombatSkillRowOf(std::int32_t id);

class UnitSkill : public platform::GComponent, public ui::IBindable, public IUnitSkill {
 public:
  static void RegisterAll();
  // Registers the skill cell for one more package item (a screen package's own skill cell).
  static void Register(const std::string& url);

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitSkill"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSkill"; }

  void Assign(std::int32_t skillId, std::int32_t skillLevel, const std::string& uid) override;
  void AssignPvp(const config::CombatSkill* skill, std::int32_t skillLevel, const std::string& uid);
  void SetLevel(std::int32_t lv);
  void SetLevelPvp(std::int32_t lv);
  void ShowAsUnlock() override;
  void ShowNotTag(bool notTag);
  void ShowStateHover(bool isHover);
  void SetShowBonds(bool isShow);
  void ShowIconPvp();
  void ShowTypePvp();
  void ShowUltimatePvp();
  void ShowLevelPvp() { SetLevel(_skillLevel); }

  platform::Controller* state = nullptr;
  platform::Controller* level = nullptr;
  platform::Controller* type = nullptr;
  platform::Controller* ultimate = nullptr;
  platform::Controller* bonds = nullptr;
  platform::GLoader* icon = nullptr;
  platform::GTextField* skillLevel = nullptr;

  std::int32_t _skillId = 0;
  std::int32_t _skillLevel = 0;
  std::string _heroUid;
  const config::CombatSkill* _skill = nullptr;

 private:
  bool IsUnlocked() const;
  bool IsUnlockedPvp() const;
  void ShowState();
};

// The tip panel of a PvE skill: its icon, name, short description and grade tip.
class UnitSkillHoverComponent : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitSkillHoverComponent"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSkillHoverComponent"; }

  void Show(float x, float y, std::int32_t skillId, std::int32_t skillLevel);
  void Show();
  void Hide() { SetVisible(false); }

  platform::GTextField* name = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GTextField* tip = nullptr;
  UnitSkill* skill = nullptr;
  std::int32_t _skillId = 0;
  std::int32_t _skillLevel = 0;
};

}  // namespace hero
