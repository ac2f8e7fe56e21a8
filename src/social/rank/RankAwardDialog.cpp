/*
 * Shows the reward milestones of one ranking and the players who finished them first.
 * RankAwardDialog reads the quest ids of its rank type from the quest table, and its list renderer
 * hands each id to a RankAwardItem, which looks up the rewards, the server's quest info and the
 * claim state. Quest info and claims go through the callbacks of RankScreenServices, which may be
 * unset. The lists here work alike: the renderer reads a stored vector by index, so the vector has
 * to be filled before the item count is set.
 */
#include "social/rank/RankAwardDialog.h"

#include "config/QuestTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/params/SocialRank.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "social/rank/RankScreenServices.h"
#include "ui/UIHelper.h"

namespace social {

namespace detail_RankAwardDialog {

// Null stands both for no callback and for a quest the callback has no info on; GetMilestoneState
// takes either as Pending. The pointer is not owned here, so callers copy what they want to keep.
const pbproto::RegionQuestInfo* RaRegionInfo(std::int32_t questId) {
  const auto& get = RankScreenServices::Get().regionQuestInfo;
  return get ? get(questId) : nullptr;
}

// The counter is kept per rank type, with the enum's number as its key. Without an agent it reads
// as 0, so a finished milestone with a positive id then shows as claimable.
std::uint64_t RaClaimed(pbproto::RankType type) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueRegionQuestAwarded,
                                                                static_cast<std::int32_t>(type))
               : 0;
}

}  // namespace detail_RankAwardDialog

const std::unordered_map<pbproto::RankType, std::int32_t>& RankAwardStates() {
  return data::ClientParameterFields::RankAwardState;
}

using namespace detail_RankAwardDialog;

// One counter covers all milestones of a type, and each finished id up to it counts as claimed.
// With a counter of 103, finished quests 101 to 103 are Claimed and a finished 104 is Claimable.
// An unfinished quest is Pending whatever the counter says. The comparison is unsigned, so ids
// must not be negative.
MilestoneState GetMilestoneState(std::int32_t questId, pbproto::RankType type) {
  const pbproto::RegionQuestInfo* info = RaRegionInfo(questId);
  if (!info || !info->IsFinished) return MilestoneState::Pending;
  return RaClaimed(type) < static_cast<std::uint64_t>(questId) ? MilestoneState::Claimable : MilestoneState::Claimed;
}

// ---- RankAwardItem ----

void RankAwardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RankAwardItem>(); });
}

void RankAwardItem::ConstructFromResource() {
  // Has to come first: the lines below test and use the pointers it fills.
  ui::UIControlBinding::BindFields(this, this);
  // One handler per button for the life of the cell, however often it is assigned.
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_btnLookMore) _btnLookMore->OnClick().Add([this](platform::EventContext&) { ClickMore(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // Rewards lie in one flat list, two numbers per cell: cell 2 reads entries 4 and 5. A
      // negative index gives a meaningless offset here, but the check below rejects it before the
      // list is read.
      const auto at = static_cast<std::size_t>(index) * 2;
      auto* unit = dynamic_cast<item::UnitItem*>(cell);
      if (!unit || index < 0 || at + 1 >= _questAward.size()) return;
      unit->SetInfo(_questAward[at], _questAward[at + 1]);
      unit->SetClickDefault(true);
    });
  }
}

void RankAwardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_more", _more);
  f.Controller("_state", _state);
  f.Control("_list", _list, "GList");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_btnLookMore", _btnLookMore, "GButton");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_title", _title, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
}

void RankAwardItem::Assign(std::int32_t questId, pbproto::RankType type) {
  _questId = questId;
  _type = type;
  const config::Quest* quest = config::QuestTable::Instance().Get(questId);
  if (quest) _questAward = quest->Award;
  const pbproto::RegionQuestInfo* info = RaRegionInfo(questId);
  if (info) {
    // A copy, so ClickMore lists the finishers as they were at this assign. The reset in the other
    // branch keeps a reused cell from opening the previous quest's players.
    _questInfo = *info;
  } else {
    _questInfo.reset();
  }
  if (quest && _title) _title->SetText(quest->Name);
  if (_list) {
    // Two entries make one cell, and an odd last entry gets none: five entries give two cells.
    _list->SetNumItems(static_cast<int>(_questAward.size() / 2));
    _list->RefreshVirtualList();
  }
  // The enum values are the page numbers, so renumbering MilestoneState would show the wrong page.
  platform::uitk::SelectPage(_state, static_cast<int>(GetMilestoneState(questId, type)));
  if (_questInfo && !_questInfo->FinishedPlayerList.empty()) {
    const auto& players = _questInfo->FinishedPlayerList;
    // A single finisher is shown in the cell itself on page 0. Two or more turn to page 1, where
    // no name is filled in and ClickMore opens the full list.
    platform::uitk::SelectPage(_more, players.size() > 1 ? 1 : 0);
    if (players.size() == 1) {
      const pbproto::RegionQuestPlayerInfo& p = players.front();
      if (_icon) _icon->SetUrl(DecorationHelper::GetHeadIcon(p.Decoration));
      if (_name) _name->SetText(p.PlayerName);
      if (_serviceName) {
        _serviceName->SetText(core::CompositeFormat::Format(player::UITextHelper::GetStr("ServerName"), p.RegionID()));
      }
    }
  }
}

// Changes nothing on the cell: its page moves to Claimed when a later Assign reads a counter that
// has reached the quest id.
void RankAwardItem::ClickGet() {
  const auto& claim = RankScreenServices::Get().claimRegionQuest;
  if (claim) claim(_questId, _type);
}

void RankAwardItem::ClickMore() {
  if (!_questInfo) return;
  std::vector<pbproto::RegionQuestPlayerInfo> players = _questInfo->FinishedPlayerList;
  // The dialog opens asynchronously, and the cell may be reassigned or gone by then, so the
  // coroutine works on its own list. The list is a parameter and not a capture because parameters
  // are moved into the coroutine frame, while captures would die with the temporary lambda at the
  // end of this statement.
  [](std::vector<pbproto::RegionQuestPlayerInfo> list) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<RankAwardMorePlayerDialog>("RankAwardMorePlayerDialog");
    if (dialog) dialog->Assign(list);
  }(std::move(players))
                                                              .Forget();
}

// ---- RankAwardDialog ----

void RankAwardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void RankAwardDialog::InitComponent() {
  UIDialog::InitComponent();
  // Looks the fields up again inside `_widget`, before the list and button below are used.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<RankAwardItem*>(cell);
      if (item && index >= 0 && static_cast<std::size_t>(index) < _quests.size()) {
        item->Assign(_quests[static_cast<std::size_t>(index)], _rankType);
      }
    });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// Polls three sources, since a cell depends on all of them: the rank data, the claim counter among
// the player values, and the quest info. Each redraw goes through Show and so scrolls again: once
// 103 is claimed, the list moves on to the next claimable milestone.
void RankAwardDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto& quests = RankScreenServices::Get().regionQuestsChanged;
  if (agent->Get<RankData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty() || (quests && quests())) Show();
}

void RankAwardDialog::Assign(pbproto::RankType type) {
  _rankType = type;
  Show();
}

void RankAwardDialog::Show() {
  _quests = config::QuestTable::Instance().GetListByRankType(_rankType);
  if (_list) {
    _list->SetNumItems(static_cast<int>(_quests.size()));
    _list->RefreshVirtualList();
    // Finds the first claimable milestone: with the states Claimed, Claimed, Claimable the list
    // scrolls to index 2. If none is claimable, the target stays 0 and the list goes to the top.
    // An empty list has no cell 0, so it is not scrolled.
    int target = 0;
    for (std::size_t i = 0; i < _quests.size(); ++i) {
      if (GetMilestoneState(_quests[i], _rankType) == MilestoneState::Claimable) {
        target = static_cast<int>(i);
        break;
      }
    }
    if (!_quests.empty()) _list->ScrollToView(target);
  }
  const auto& states = RankAwardStates();
  // A rank type without an entry leaves the page as it is.
  if (auto it = states.find(_rankType); it != states.end()) platform::uitk::SelectPage(_state, it->second);
}

// ---- RankAwardMorePlayerDialog ----

void RankAwardMorePlayerDialog::Item::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Item>(); });
}

void RankAwardMorePlayerDialog::Item::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (player) {
    player->OnClick().Add([this](platform::EventContext&) {
      // Read at the time of the tap, so the profile is that of the player assigned last; before
      // the first Assign a tap does nothing.
      if (_info) {
        PlayerInfoDialog::Open(_info->PlayerUid, _info->RegionID(), pbproto::PlanDefine::PlaneDefineBattle,
                               pbproto::SystemModuleType::SystemModuleSeason);
      }
    });
  }
}

void RankAwardMorePlayerDialog::Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("playerName", playerName, "GTextField");
  f.Control("player", player, "UnitHead");
  f.Control("serviceName", serviceName, "GTextField");
  f.Controller("hasSID", hasSID);
}

void RankAwardMorePlayerDialog::Item::Assign(const pbproto::RegionQuestPlayerInfo& info) {
  _info = info;
  if (serviceName) serviceName->SetText(player::UITextHelper::GetStr("ServerNameFormat", info.RegionID()));
  if (playerName) playerName->SetText(info.PlayerName);
  if (player) player->Assign(info.Decoration, true, false);
  // Region 7 gives page 1, region 0 gives page 0; the server text above is set in both cases.
  platform::uitk::SelectPage(hasSID, info.RegionID() > 0 ? 1 : 0);
}

void RankAwardMorePlayerDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void RankAwardMorePlayerDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<Item*>(cell);
      if (item && index >= 0 && static_cast<std::size_t>(index) < _datas.size())
        item->Assign(_datas[static_cast<std::size_t>(index)]);
    });
  }
}

void RankAwardMorePlayerDialog::Assign(const std::vector<pbproto::RegionQuestPlayerInfo>& list) {
  // Copied because the caller's list can be short-lived: the one from ClickMore ends with its
  // coroutine, while cells are still drawn on scrolling.
  _datas = list;
  if (_list) {
    _list->SetNumItems(static_cast<int>(_datas.size()));
    _list->RefreshVirtualList();
  }
}

// ---- GiftBtn ----

void GiftBtn::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _list, "GList"); }

void GiftBtn::InitComponent() {
  if (!_list) return;
  // The renderer holds the items, not the wrapper: the list keeps drawing after a wrapper made
  // for one call has gone.
  _list->SetItemRenderer([items = _itemWrapInfos](int index, platform::GObject* cell) {
    auto* unit = dynamic_cast<item::UnitItem*>(cell);
    if (!unit || index < 0 || static_cast<std::size_t>(index) >= items->size()) return;
    unit->SetInfo((*items)[static_cast<std::size_t>(index)]);
    unit->SetClickDefault(true);
  });
}

// Writes into the existing vector and must not swap in a new one: the renderer took its pointer in
// InitComponent and would go on drawing the old items.
void GiftBtn::Init(const std::vector<item::ItemWrapInfo>& list) {
  *_itemWrapInfos = list;
  if (_list) _list->SetNumItems(static_cast<int>(list.size()));
}

}  // namespace social
