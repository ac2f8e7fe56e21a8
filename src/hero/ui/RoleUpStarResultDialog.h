// The growth results: RoleUpStarResultDialog after a star rise (the hero before and after, the
// star line and attribute lines, the step's star skill in a PvE and a PvP view),
// RoleUpSubStarResultDialog after a sub-star rise (title, lines, the star skill panel) and
// RoleUpGradeResultDialog after a grade rise (model, grade and level-cap lines, attribute lines,
// the unlocked skill). Each shows a snapshot from its Assgin; the star and sub-star dialogs run
// the caller's callback once when they close.
//
//   auto d = co_await ui::UIHelper::OpenDialog<hero::RoleUpStarResultDialog>();
//   d->Assgin(before, after, [&] { page.Refresh(); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace config {
class Skill;
}

namespace hero {

class UnitRole;
class UnitSkill;
class Skill_HighLevel_Panel;

// What the star and sub-star dialogs share: the skill tables, the close with its callback.
class StarResultBase : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { DoClose(); }
  void DoClose();
  void ClickExchange();
  virtual void RefreshSkill() = 0;

  platform::Controller* _page = nullptr;
  HeroWrapInfo _heroWrapInfo;
  std::vector<player::AttrCell> _attrDatas;
  std::function<void()> _callback;
};

class RoleUpStarResultDialog : public StarResultBase, public IRoleUpStarResultDialog {
 public:
  std::string BindClassName() const override { return "RoleUpStarResultDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  void Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo, std::function<void()> callback) override;
  void RefreshSkill() override;
  void OnRenderAttrUpLine(int index, platform::GObject* item);
  void SetSkill(UnitSkill* skill, std::int32_t heroID, std::int32_t baseID, std::int32_t star, const std::string& uid);
  void SetSkillPvp(UnitSkill* skill, std::int32_t heroID, std::int32_t baseID, std::int32_t star, const std::string& uid);

  std::int32_t star1 = 0, star2 = 0;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  UnitRole* _role1 = nullptr;
  UnitRole* _role2 = nullptr;
  UnitSkill* _skill1 = nullptr;
  UnitSkill* _skill2 = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GObject* _arrow = nullptr;
};

class RoleUpSubStarResultDialog : public StarResultBase {
 public:
  std::string BindClassName() const override { return "RoleUpSubStarResultDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  void Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo, std::function<void()> callback);
  void RefreshSkill() override;
  void OnRenderAttrUpLine(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  Skill_HighLevel_Panel* _skillpanel = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _exchangeBtn = nullptr;
  platform::GTextField* _name = nullptr;
};

class RoleUpGradeResultDialog : public ui::UIDialog, public IHeroAssginDialog {
 public:
  // A row of the unlocked skills (ui://Role/Unit_SkillList).
  class SkillItem : public platform::GComponent, public ui::IBindable {
   public:
    void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
    const char* TypeName() const override { return "SkillItem"; }
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "SkillItem"; }
    UnitSkill* _skill = nullptr;
    platform::GTextField* _skillName = nullptr;
  };

  std::string BindClassName() const override { return "RoleUpGradeResultDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  void Assgin(const HeroWrapInfo& wrapInfo);
  void Assgin(const HeroWrapInfo& wrapInfo, std::int32_t) override { Assgin(wrapInfo); }
  void OnRenderAttrUpLine(int index, platform::GObject* item);
  void OnRenderSkill(int index, platform::GObject* item);

  HeroWrapInfo _heroWrapInfo;
  std::vector<player::AttrCell> _attrDatas;
  // The ids of the new skills; each line looks its row up when it draws, so a line drawn after a
  // reload shows the new load's name, and one whose row the reload took away stays as drawn.
  std::vector<std::int32_t> _skillIds;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _hasNewSkill = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _skills = nullptr;
};

// Registers the package items of the result dialogs (the skill row).
void RegisterGrowthResultItems();
// Opens the PvE detail of a skill at level 1 for the hero's star, sub-star and grade, or the PvP one.
void OpenStarSkillDetail(std::int32_t skill, const HeroWrapInfo& hero);
void OpenPvpStarSkillDetail(std::int32_t skill, const std::string& heroUid);

}  // namespace hero
