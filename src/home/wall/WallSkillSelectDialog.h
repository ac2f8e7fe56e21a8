// The wall's three skill slots and the choice of the skill in each: the slot button
// (SkillBtn: skill icon, slot number, quality frame, empty, red-dot and selected looks, and the
// tap that opens the skin's skill details), the cell of one candidate (WallSkillItem) and the
// selection dialog (WallSkillSelectDialog). The dialog sends nothing itself: its opener hands
// it the actions that take a skin out of a slot and put one in.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<home::WallSkillSelectDialog>("WallSkillSelectDialog");
//   dialog->Assign(&candidates, 2, nullptr, false);
//   dialog->SetUnloadAction([&agent](std::int32_t slot) { home::WallHelper::UnloadSkill(agent, slot); });
//   dialog->SetGetAction([&agent](std::int32_t wallId, std::int32_t slot) { home::WallHelper::EquipSkill(agent, wallId, slot);
//   });
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "home/wall/WallHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class CombatSkill;
class Skill;
class WallSkin;
}  // namespace config
namespace gear {
class ArtifactSkillIcon;
}
namespace modes {
class IGroupOperateData;
}

namespace home {

// One wall skill slot (1 to 3) over a component. The page setters leave a controller alone
// for a page it does not have.
class SkillBtn : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SkillBtn"; }

  // The skill's icon and the quality of the first skin offering it (1 when none does); 0
  // shows no skill.
  void Assign(std::int32_t skillId);
  void SetQuality(std::int32_t quality);
  void SetSlot(std::int32_t slot);
  void SetEmpty(bool isEmpty);
  void SetRedDot(bool showRedDot);
  void SetSelect(bool select);
  // Replaces every tap handler with one that opens the skill details of `skin` (none: the
  // details close again at once).
  void SetDefaultClick(const config::WallSkin* skin);

  gear::ArtifactSkillIcon* _skill = nullptr;
  platform::Controller* _slot = nullptr;
  platform::Controller* _isEmpty = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _rank = nullptr;
  platform::Controller* _select = nullptr;
  platform::GTextField* _title = nullptr;
  std::int32_t _skillId = 0;
  // The id of the skin whose details a tap opens (0: none); the tap looks the skin's row up, so
  // a reload since is read afresh and a skin the reload took away does nothing.
  std::int32_t _curWallSkinId = 0;
};

// One candidate skill in the selection list.
class WallSkillItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "WallSkillItem"; }
  std::string BindClassName() const override { return "WallSkillItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // state: 0 free, 1 in the selected slot, 2 used by another line-up (teamId, 3 the town
  // gate). A skill without its row keeps the cell as it was.
  void Assign(std::int32_t skillId, std::int32_t index, std::int32_t state, std::int32_t teamId, bool isPvp);
  void Show();
  void SetQuality(std::int32_t quality);
  void SetStar(std::int32_t star);
  void SetUnloadAction(std::function<void()> action) { _unloadAction = std::move(action); }
  void SetGetAction(std::function<void()> action) { _getAction = std::move(action); }

  platform::Controller* _state = nullptr;
  platform::Controller* _tag = nullptr;
  platform::Controller* _rank = nullptr;
  platform::GTextField* _skillName = nullptr;
  platform::GTextField* _skillDesc = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GList* _starList = nullptr;
  platform::GButton* _btnGet = nullptr;
  platform::GButton* _btnUnload = nullptr;

  std::int32_t _skillId = 0;
  std::int32_t _index = 0;
  std::int32_t _stateId = 0;
  std::int32_t _teamId = 0;
  bool _isPvp = false;
  const config::Skill* _skill = nullptr;
  const config::CombatSkill* _combatSkill = nullptr;
  std::function<void()> _unloadAction;
  std::function<void()> _getAction;
};

class WallSkillSelectDialog : public ui::UIDialog {
 public:
  using OtherWalls = std::map<std::int32_t, std::int32_t>;
  using UnloadAction = std::function<void(std::int32_t slot)>;
  using GetAction = std::function<void(std::int32_t wallId, std::int32_t slot)>;

  std::string BindClassName() const override { return "WallSkillSelectDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // The candidates are copied (none shows an empty list): the caller's list is replaced when
  // its screen redraws, while this one stays open; `otherSkill` maps a skin
  // used by another line-up to that line-up's number (3: the town gate).
  void Assign(const std::vector<WallSkillWarp>* skillList, std::int32_t selectIndex, const OtherWalls* otherSkill, bool isPvp);
  // New candidates and line-up uses, the selected slot, filters and PvP flag kept.
  void Resign(const std::vector<WallSkillWarp>* skillList, const OtherWalls* otherSkill);
  // The slot buttons show this line-up's wall skills instead of the player's wall.
  void SetData(std::shared_ptr<modes::IGroupOperateData> operateData) { this->operateData = std::move(operateData); }
  void SetUnloadAction(UnloadAction action) { _unloadAction = std::move(action); }
  void SetGetAction(GetAction action) { _getAction = std::move(action); }
  void ClickRefreshIndex(std::int32_t selectIndex);
  void Show();

  std::shared_ptr<SkillBtn> _skill1;
  std::shared_ptr<SkillBtn> _skill2;
  std::shared_ptr<SkillBtn> _skill3;
  std::array<SkillBtn*, 3> _skills{};
  platform::GList* _list = nullptr;
  platform::GList* _btnL1 = nullptr;
  platform::GList* _btnL2 = nullptr;

  std::vector<WallSkillWarp> _skillList;
  std::vector<WallSkillWarp> _skillShowList;
  OtherWalls _otherWallList;
  std::int32_t _selectIndex = 1;
  bool _isPvp = false;
  UnloadAction _unloadAction;
  GetAction _getAction;
  std::int32_t _wallSkillType = 0;
  std::int32_t _wallSkillQuality = 0;
  std::shared_ptr<modes::IGroupOperateData> operateData;

 private:
  void ShowSlots();
  void RenderCell(int index, platform::GObject* cell);
  void OnFilterTab(bool typeTab, platform::EventContext& context);
};

// Registers the wall skill cell for its package item.
void RegisterWallSkillCells(const std::string& cellUrl);

}  // namespace home
