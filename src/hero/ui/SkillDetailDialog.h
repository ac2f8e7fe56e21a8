// The skill detail dialogs: SkillDetailDialog explains a PvE skill group (its star variants and
// its upgrades, each locked or unlocked for the hero's star, sub-star and grade),
// PvpSkillDetailDialog a PvP group (its star variants for an owned hero), and
// SkillDetailLessDialog one PvE skill alone. Opened without arguments, then given their skill.
//
//   auto d = co_await ui::UIHelper::OpenDialog<hero::SkillDetailDialog>();
//   d->Assign(1001, 1, false, hero.Star(), hero.SubStar(), hero.Grade());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hero/ui/HeroCollectionDialogs.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace hero {

class UnitSkill;

// The controls the three dialogs share.
class SkillDetailBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void OnClickMask() override { Close(); }

  platform::GTextField* skillName = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GTextField* desc2 = nullptr;
  platform::GTextField* tip = nullptr;
  platform::Controller* type = nullptr;
  platform::Controller* unlock = nullptr;
  platform::Controller* ultimate = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* target = nullptr;
  platform::Controller* page = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GButton* infoBtn = nullptr;
  UnitSkill* skill = nullptr;
  platform::GList* list = nullptr;
  platform::GList* list2 = nullptr;
  platform::GComponent* descList = nullptr;
  platform::GComponent* descList2 = nullptr;
  platform::GComponent* widget = nullptr;

 protected:
  // Binds the controls of the child "widget" too and wires the info button.
  void BindWidget();
  // Both descriptions show the text; each scroll area takes its text's height, at most 342.
  void ShowDescriptions(const std::string& text);
};

class SkillDetailDialog : public SkillDetailBase, public ISkillDetailDialog {
 public:
  std::string BindClassName() const override { return "SkillDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void Assign(std::int32_t skillId, std::int32_t skillLevel, bool showUnlock, std::int32_t heroStar, std::int32_t heroSubStar,
              std::int32_t heroGrade) override;
  bool IsUnlocked(std::int32_t skillId) const;
  void OnRenderStarSkill(int index, platform::GObject* row);
  void OnRenderUpgradeSkill(int index, platform::GObject* row);

  std::int32_t _skillId = 0, _skillLevel = 0, _heroStar = 0, _heroSubStar = 0, _heroGrade = 0;
  bool _showUnlock = false;
  std::vector<std::int32_t> _starSkills;
  std::vector<std::int32_t> _skills;
};

class PvpSkillDetailDialog : public SkillDetailBase {
 public:
  std::string BindClassName() const override { return "PvpSkillDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void Assign(std::int32_t skillId, std::int32_t skillLevel, const std::string& heroUid, bool showUnlock);
  bool IsUnlocked(std::int32_t skillId) const;
  void OnRenderStarSkill(int index, platform::GObject* row);

  std::int32_t _skillId = 0, _skillLevel = 0;
  std::string _heroUid;
  bool _showUnlock = false;
  std::vector<std::int32_t> _starSkills;
};

// Takes only the skill and level of the shared view.
class SkillDetailLessDialog : public SkillDetailBase, public ISkillDetailDialog {
 public:
  std::string BindClassName() const override { return "SkillDetailLessDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override { BindWidget(); }
  void Assign(std::int32_t skillId, std::int32_t skillLevel);
  void Assign(std::int32_t skillId, std::int32_t skillLevel, bool, std::int32_t, std::int32_t, std::int32_t) override {
    Assign(skillId, skillLevel);
  }
};

}  // namespace hero
