// Small cells and panels that several screens share: the quest row of the community
// screen (PlaycircleCampItem), the monster cell of the world map (SlgMonsterItem), the
// skill line of the monster skill dialog (MonsterSkillListItem) and the power breakdown
// popup (Unit_OutPutList). Each binds its fields by name when the toolkit builds it
// from its package item; Register(url) makes the class the one built for an address.
// What they need of later features (quest states and claims, item lists, skill icons)
// comes through SharedCellServices, whose empty slots answer neutrally.
//
//   widget::Unit_OutPutList::Register("ui://Common/Unit_OutPutList");
//   static_cast<widget::Unit_OutPutList*>(panel)->Assign(info.Force, info.Force - info.ForceNoSeason);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "widget/PopupWindow.h"

namespace config {
class Quest;
class SlgMonster;
}  // namespace config
namespace pbproto {
class AccelerateItem;
}

namespace widget {

struct SharedCellServices {
  // QuestHelper.GetStateById(id): the controller page of the quest's state (0 without a record,
  // none or in progress; 1 complete; 2 awarded; 3 locked).
  std::function<int(std::int32_t questId)> questState;
  // The player's completed quests of a type, parameter and sub-type (QuestHelper's claim list).
  std::function<std::vector<std::int32_t>(std::int32_t questType, std::int32_t param, std::int32_t subType)> completedQuests;
  // QuestHelper.GetQuestListBySubType(subType, true): the player's quests of a sub-type, sorted.
  std::function<std::vector<std::int32_t>(std::int32_t subType)> questsBySubType;
  // QuestHelper.HasReward(questType, ids): a quest of that type (of the ids, when given) is complete, unclaimed.
  std::function<bool(std::int32_t questType, const std::vector<std::int32_t>* ids)> hasReward;
  // IdNumItemList.Assign: the list shows the (item id, count) pairs with their counts.
  std::function<void(platform::GList& list, const std::vector<std::int32_t>& pairs)> showIdNumItems;
  // ArtifactSkillIcon.Show(id) of a skill icon control.
  std::function<void(platform::GObject& icon, std::int32_t skillId)> showSkillIcon;
  // ItemSpeedTip.Assign of the speed-up item list sub-widget.
  std::function<void(platform::GComponent& fastTip, const std::vector<pbproto::AccelerateItem>& list)> assignSpeedTip;
  // AudioHelper.PlaySound(res, Sound, 0).
  std::function<void(const std::string& res)> playSound;

  static SharedCellServices& Get();
  static void Reset() { Get() = SharedCellServices{}; }

  // QuestHelper.SendQuestRequest: claims every completed quest of that type, parameter and
  // sub-type (QuestRequest, reqType QuestRequestAward) on the main connection; nothing is sent
  // when there is none. Nothing waits for the answer: the rewards come by push.
  static void SendQuestRequest(std::int32_t questType, std::int32_t param, std::int32_t subType);
  // The Quest row of an id; null without a row or before the table is loaded.
  static const config::Quest* QuestRow(std::int32_t questId);
  static int QuestState(std::int32_t questId) { return Get().questState ? Get().questState(questId) : 0; }
  static std::vector<std::int32_t> QuestsBySubType(std::int32_t subType) {
    return Get().questsBySubType ? Get().questsBySubType(subType) : std::vector<std::int32_t>{};
  }
  static bool HasReward(std::int32_t questType, const std::vector<std::int32_t>* ids) {
    return Get().hasReward && Get().hasReward(questType, ids);
  }
};

// The quest row of the community screen: title, reward list, state page and claim button.
class PlaycircleCampItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlaycircleCampItem"; }

  // A Quest id: shows the row and makes the button claim (one handler, however often assigned).
  void Assign(std::int32_t id);

  platform::GList* _list = nullptr;
  platform::GList* _maskList = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _getBtn = nullptr;
  std::int32_t _id = 0;

 private:
  void Show();
  void Claim();
};

// The world map's monster cell: icon, "lv." and level, rank page.
class SlgMonsterItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgMonsterItem"; }

  // Nothing for null.
  void Assign(const config::SlgMonster* monster);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _lv = nullptr;
  platform::Controller* _rank = nullptr;
};

// One skill of the monster skill dialog: icon, name and description; taps do nothing.
class MonsterSkillListItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MonsterSkillListItem"; }

  // Without a Skill row the cell stays as it was.
  void Assign(std::int32_t id);

  platform::GObject* _skillIcon = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _name = nullptr;
};

// The profile panels' power breakdown: the total, the part without the season and the season's part.
class Unit_OutPutList : public PopupWindow, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Unit_OutPutList"; }

  // tot: the total power; season: the season's share of it.
  void Assign(std::int64_t tot, std::int64_t season);

  platform::GTextField* _force = nullptr;
  platform::GTextField* _force1 = nullptr;
  platform::GTextField* _force2 = nullptr;
};

namespace detail_SharedCells {
// Selects the page when the controller exists and has it.
void SetPage(platform::Controller* c, int page);
}  // namespace detail_SharedCells

}  // namespace widget
