// The line-up screens' two shared dialogs: the race bonus of a line-up (the
// heroes per race, the GroupAddition rows in two columns with the active ones
// marked, the summed bonus text and a badge per hero), and the seat change of
// the main line-up (one seated hero replaced by another owned hero, with the
// refusals for seated heroes and a second copy of a seated kind).
//
//   auto bonus = co_await ui::UIHelper::OpenDialog<modes::GroupAttributeAddDialog>();
//   bonus->Assign(std::vector<std::int32_t>{101, 102, 103});
//   auto change = co_await ui::UIHelper::OpenDialog<modes::GroupChangeDialog>();
//   change->Assign(data, "uid-seated", 2, 1, seated);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/lineup/GroupOperateData.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GObject;
class GTextField;
}  // namespace platform

namespace core {
class GameAgentBase;
}  // namespace core

namespace hero {
class UnitRole;
}  // namespace hero

namespace modes {

class RaceAttrColor;

class GroupAttributeAddDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GroupAttributeAddDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::vector<HeroRef>& heroInfo);
  // A missing list shows nothing.
  void Assign(const std::optional<std::vector<std::int32_t>>& heroList);
  const std::vector<std::int32_t>& ActiveList() const { return _activeList; }
  const std::string& AttrText() const { return _attrText; }

  platform::GList* _list = nullptr;
  platform::GList* _attrList = nullptr;
  platform::GList* _attrList2 = nullptr;
  platform::GTextField* _addAttr = nullptr;
  std::array<platform::GComponent*, 5> _addComs{};
  std::array<std::shared_ptr<RaceAttrColor>, 5> _attrColors{};

 private:
  void RenderRaceNum(int index, platform::GObject* item);
  void RenderAttr(const std::vector<std::int32_t>& column, int index, platform::GObject* item);
  void ShowAttrColor();
  void ShowAttrText();

  std::vector<std::int32_t> _heroIds;
  std::vector<std::int32_t> _additionList1, _additionList2;
  std::map<std::int32_t, std::int32_t> _raceNum;
  std::vector<std::int32_t> _raceKey;
  std::vector<std::int32_t> _activeList;
  std::string _attrText;
};

class GroupChangeDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GroupChangeDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // A change of the artifact contracts rebuilds the contract teammates.
  void OnUpdate() override;

  void Assign(IGroupOperateData* data, const std::string& heroUID, std::int32_t seatID, std::int32_t battleType,
              std::vector<HeroRef> heroSeat);
  void Refresh();
  // A tap on the hero at `index` of the list.
  void OnClickItem(int index);
  void OnClickOK();
  // The owned hero of a uid, none for an empty or unknown one.
  static HeroRef OwnedHero(core::GameAgentBase& agent, const std::string& uid);
  const std::vector<HeroRef>& Candidates() const { return _wrapInfos; }
  const std::string& TargetUID() const { return _targetUID; }

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  platform::GList* _list = nullptr;
  // The seated hero being replaced and the chosen replacement.
  hero::UnitRole* _role1 = nullptr;
  hero::UnitRole* _role2 = nullptr;

 private:
  void SetContractUids();
  void OnRenderItem(int index, platform::GObject* cell);

  IGroupOperateData* _data = nullptr;
  std::string _heroUID;
  std::int32_t _seatID = 0;
  std::int32_t _battleType = 0;
  std::vector<HeroRef> _heroSeat;
  std::string _targetUID;
  std::vector<HeroRef> _wrapInfos;
  std::vector<std::string> _contractUids;
  std::vector<std::int32_t> _mutexHeroIds;
  std::vector<std::int32_t> _bondsHeroIds;
};

}  // namespace modes
