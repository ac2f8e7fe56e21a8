// The star skill panel: the star skill a hero gains at one step of the high stars, as an icon
// with its level, the skill's name, type word, tag style and long description, in a PvE form
// (Skill and SkillShow rows) or a PvP form (CombatSkill rows). A tap on the icon opens the
// skill's detail dialog at level 1. The component class of "ui://Role/Unit_StarUpSkill".
//
//   panel->SetSkill(heroId, hero::HomeHeroHelper::GetUnlockStarBaseSkillID(heroId, 14, 2), 14, 2, uid);
#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace hero {

class UnitSkill;

class Skill_HighLevel_Panel : public platform::GComponent, public ui::IBindable {
 public:
  static void Register();

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "Skill_HighLevel_Panel"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Skill_HighLevel_Panel"; }

  void SetSkill(std::int32_t heroID, std::int32_t baseID, std::int32_t star, std::int32_t subStar, const std::string& heroUId);
  void SetSkillPvp(std::int32_t heroID, std::int32_t baseID, std::int32_t star, std::int32_t subStar, const std::string& heroUId);
  platform::Task<> OpenSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel);
  platform::Task<> OpenPvpSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel);

  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;
  UnitSkill* _skill1 = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _type = nullptr;
  platform::GTextField* _desc = nullptr;
  std::string heroUid;

 private:
  // Shows the skill or hides the icon; false when there is none at this step.
  bool ShowStep(std::int32_t baseID, const std::string& heroUId);
};

// SkillTypes[type], or the built-in words (active, passive) while the parameter lists none.
std::string SkillTypeWord(std::int32_t type);

}  // namespace hero
