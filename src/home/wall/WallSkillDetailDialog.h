// Two views of wall skills that change nothing: the skill details of one wall skin
// (WallSkillDetailDialog: its base skill with name, description, type, target and ultimate
// marks, and the skills its stars unlock, each unlocked or locked, in a PvE and a PvP page)
// and three slot buttons for a list of wall skin ids (WallSkillDialog, e.g. an opponent's
// line-up).
//
//   auto details = co_await ui::UIHelper::OpenDialog<home::WallSkillDetailDialog>("WallSkillDetailDialog");
//   details->Assign(skin->SkillID[0], skin->SkillID, star, owned);
//   auto view = co_await ui::UIHelper::OpenDialog<home::WallSkillDialog>("WallSkillDialog");
//   view->Assgin(&plan.WallSkillList);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class CombatSkill;
}
namespace hero {
class UnitSkill;
}

namespace home {

class SkillBtn;

class WallSkillDetailDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallSkillDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // skillList: the skin's SkillID (entry 0 the base skill, entry k unlocked from star k).
  // `skillId` is not read. An empty list shows nothing and is logged.
  void Assign(std::int32_t skillId, const std::vector<std::int32_t>& skillList, std::int32_t star, bool isActive);
  void Show();
  void ShowPvp();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _skillName = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _tip = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _ultimate = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _target = nullptr;
  platform::Controller* _page = nullptr;
  platform::GButton* _backBtn = nullptr;
  hero::UnitSkill* _skill = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _list2 = nullptr;

  std::int32_t _skillId = 0;
  std::int32_t _star = 0;
  std::vector<std::int32_t> _starSkills;
  bool _isActive = false;
  std::string _heroUid;

 private:
  void RenderStarSkill(int index, platform::GObject* cell);
  void RenderStarSkillPvp(int index, platform::GObject* cell);
};

class WallSkillDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallSkillDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Entry i is the wall skin of slot i + 1; none, or a shorter list, leaves slots empty.
  void Assgin(const std::vector<std::int32_t>* wallIds);

  std::shared_ptr<SkillBtn> _skill1;
  std::shared_ptr<SkillBtn> _skill2;
  std::shared_ptr<SkillBtn> _skill3;
  std::array<SkillBtn*, 3> _skills{};
  platform::GButton* _backBtn = nullptr;
};

}  // namespace home
