/*
 * Fetches the matched opponents, draws them as rows and carries a challenge from the click to its
 * result. Showing the dialog sends a list request; the answer is sorted, stored in listData and
 * drawn by the list's renderer, which hands each row its opponent and a callback into the dialog.
 * A click passes the arena's challenge check, then the request, and ends either in the replay or
 * in the result dialog, depending on the skip toggle. Answers can arrive after the dialog has
 * closed, so the request callbacks hold it weakly and lock it before use.
 */
#include "contest/arena/ArenaChallengeListDialog.h"

#include <algorithm>
#include <utility>

#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaHelper.h"
#include "contest/arena/ArenaViewHelper.h"
#include "core/GameAgentBase.h"
#include "data/params/ContestArena.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_ArenaChallengeListDialog {

// Callers check the result for null before they use it.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

}  // namespace detail_ArenaChallengeListDialog

// ---- ArenaChallengeListItem ----

void ArenaChallengeListItem::Register(const std::string& url) {
  // The list renderer casts its cells to ArenaChallengeListItem and skips those of another type,
  // so without this registration the rows would stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ArenaChallengeListItem>(); });
}

// The click handlers are attached once, at construction, and read info and onClickChallenge when
// the click comes. Assign can therefore reuse a row for another opponent without adding a second
// handler.
void ArenaChallengeListItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_btnChallenge) {
    _btnChallenge->OnClick().Add([this](platform::EventContext&) {
      // A row that was never assigned has no info, so a click on it does nothing.
      if (info && onClickChallenge) onClickChallenge(*info);
    });
  }
  if (_head) {
    _head->OnClick().Add([this](platform::EventContext&) {
      if (info) {
        social::PlayerInfoDialog::Open(info->PlayerUid, info->RegionID, pbproto::PlanDefine::PlanDefineArena,
                                       pbproto::SystemModuleType::SystemModuleSeason);
      }
    });
  }
}

// The names must match the children of the UI component. The users of these fields check them for
// null, so a row with a part left unbound still draws the rest.
void ArenaChallengeListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("head", _head, "UnitHead");
  f.Control("serviceName", _serviceName);
  f.Control("name", _name);
  f.Control("force", _force);
  f.Control("score", _score);
  f.Control("txtFreeCount", _txtFreeCount);
  f.Wrap("cost", _cost);
  f.Control("btnChallenge", _btnChallenge);
  f.Controller("state", _state);
  f.Controller("ctrlChallenge", _ctrlChallenge);
}

// Fills the row for one opponent. It runs again whenever the list renders the cell, so it sets
// every part anew instead of relying on what the row showed before.
void ArenaChallengeListItem::Assign(ArenaData& arenaData, const pbproto::ArenaMatchedPlayerInfo& matched,
                                    OnClickChallenge onClick) {
  // The row keeps its own copy, so a later click still has valid data after listData was replaced.
  info = matched;
  onClickChallenge = std::move(onClick);
  core::GameAgentBase* agent = detail_ArenaChallengeListDialog::Agent();
  const std::int64_t ownForce = agent ? agent->Get<player::PlayerData>().info.force : 0;
  // Page 1 means the player is at least as strong, ties included: own force 500 against 500
  // selects page 1, 499 against 500 selects page 0. Without an agent the own force counts as 0.
  platform::uitk::SelectPage(_state, ownForce >= matched.Force ? 1 : 0);
  // The pages follow the return values 0 to 3 of GetChallengeState. That call also brings the
  // state up to date with the server clock and can mark the arena node dirty.
  platform::uitk::SelectPage(_ctrlChallenge, arenaData.GetChallengeState());
  if (_head) _head->Assign(matched.Decoration, true, false);
  if (_serviceName) _serviceName->SetText(player::UITextHelper::GetStr("ServerNameFormat", matched.RegionID));
  if (_name) _name->SetText(matched.PlayerName);
  if (_score) _score->SetText(player::UITextHelper::GetFight(matched.Score));
  if (_force) _force->SetText(player::UITextHelper::GetFight(matched.Force));
  ArenaViewHelper::SetChallengeCost(_cost.get());
  ArenaViewHelper::SetFreeTimes(_txtFreeCount, arenaData);
}

// ---- ArenaChallengeListDialog ----

void ArenaChallengeListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", _backBtn);
  f.Control("btnSkip", _btnSkip);
  f.Control("btnRefresh", _btnRefresh);
  f.Control("list", _list, "GList");
  f.Control("moneyRes", _moneyRes, "MoneyResItem");
  f.Controller("state", _state);
  UIDialog::DescribeFields(f);
}

void ArenaChallengeListDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // Current() is tested first because the stored value is read only when there is a current
  // storage; otherwise the toggle starts switched off.
  const bool stored =
      player::UserLocalStorageHelper::Current() && player::UserLocalStorageHelper::GetInt(ArenaViewHelper::kSkipKey, 0) == 1;
  skip = stored;
  if (_btnSkip) {
    _btnSkip->SetMode(platform::GButton::Mode::Check);
    _btnSkip->SetSelected(stored);
    _btnSkip->OnClick().Add([this](platform::EventContext&) {
      // The member is set before the storage check, so the toggle works for this dialog even when
      // the choice cannot be saved.
      skip = _btnSkip->Selected();
      if (!player::UserLocalStorageHelper::Current()) return;
      player::UserLocalStorageHelper::SetInt(ArenaViewHelper::kSkipKey, skip ? 1 : 0, core::DataValidityType::Permanent);
      player::UserLocalStorageHelper::Save();
    });
  }
  if (_btnRefresh) _btnRefresh->OnClick().Add([this](platform::EventContext&) { OnClickRefresh(); });
  if (_moneyRes) {
    if (auto* add = dynamic_cast<platform::GButton*>(_moneyRes->GetChild("addBtn"))) {
      add->OnClick().Add([](platform::EventContext&) { ArenaViewHelper::OnClickMoneyAdd(); });
    }
  }
  if (_list) {
    // Cells are filled from listData by index, so listData has to be replaced before the item
    // count is set. An index outside the list, or a draw before OnOpen has set arenaData, leaves
    // the cell as it was.
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<ArenaChallengeListItem*>(cell);
      if (!item || !arenaData || i < 0 || i >= static_cast<int>(listData.size())) return;
      item->Assign(*arenaData, listData[static_cast<std::size_t>(i)],
                   [this](const pbproto::ArenaMatchedPlayerInfo& info) { OnClickChallenge(info); });
    });
  }
}

void ArenaChallengeListDialog::OnOpen() {
  core::GameAgentBase* agent = detail_ArenaChallengeListDialog::Agent();
  if (!agent) return;
  arenaData = &agent->Get<ArenaData>();
  agent->Get<player::MoneyData>();
  ArenaViewHelper::SetMoney(_moneyRes);
}

void ArenaChallengeListDialog::OnShow() { RequestList(); }

// Asks for a new list and names the opponents now on screen. On the first call listData is empty,
// so no opponent is named.
void ArenaChallengeListDialog::RequestList() {
  std::vector<std::string> shown;
  shown.reserve(listData.size());
  // The uids are copied out before the request, because a receiver still waiting from an earlier
  // request is called with null at that moment, and OnList then empties listData.
  for (const pbproto::ArenaMatchedPlayerInfo& row : listData) shown.push_back(row.PlayerUid);
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  ArenaHelper::RequestChallengeList(shown, [self](const std::vector<pbproto::ArenaMatchedPlayerInfo>* list) {
    if (auto dialog = std::dynamic_pointer_cast<ArenaChallengeListDialog>(self.lock())) dialog->OnList(list);
  });
  // The time is taken when the request is sent, not when it is answered. The automatic requests
  // from OnShow and after a skipped fight count too, so they also hold back the refresh button.
  lastRefreshTime = platform::Time::CurrentTimeAsDouble();
}

// Null stands for no list and is shown like an empty one. Without Content the answer is dropped
// and the old rows stay in listData.
void ArenaChallengeListDialog::OnList(const std::vector<pbproto::ArenaMatchedPlayerInfo>* list) {
  if (!Content) return;
  listData = list ? *list : std::vector<pbproto::ArenaMatchedPlayerInfo>{};
  // Highest score first; the stable sort leaves equal scores in the server's order. Scores 900,
  // 1200, 900 become 1200 and then the two 900s as they came.
  std::stable_sort(listData.begin(), listData.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
  if (_list) _list->SetNumItems(static_cast<int>(listData.size()));
  platform::uitk::SelectPage(_state, listData.empty() ? 1 : 0);
}

void ArenaChallengeListDialog::OnClickRefresh() {
  const double elapsed = platform::Time::CurrentTimeAsDouble() - lastRefreshTime;
  // Exactly the interval is enough: with an interval of 5 and a last request at 100.0, a click at
  // 104.9 gets the tip and one at 105.0 sends the request. The start value of -1e9 keeps the first
  // request from counting as recent.
  if (elapsed < static_cast<double>(config::ClientParameterTable::ArenaRefreshInterval)) {
    ui::UIHelper::ShowTipWithKey("ArenaRefreshTooFrequently");
    return;
  }
  RequestList();
}

void ArenaChallengeListDialog::OnUpdate() {
  core::GameAgentBase* agent = detail_ArenaChallengeListDialog::Agent();
  if (!agent || !arenaData) return;
  const bool money = agent->Get<player::MoneyData>().IsDirty();
  if (money) ArenaViewHelper::SetMoney(_moneyRes);
  // The rows show the ticket cost as well as the arena state, so a change of either the money or
  // the arena redraws them. listData itself stays as it is.
  if ((money || arenaData->IsDirty()) && _list) _list->RefreshVirtualList();
}

void ArenaChallengeListDialog::OnClickChallenge(const pbproto::ArenaMatchedPlayerInfo& info) {
  if (!arenaData) return;
  // The reference can point into the row that was clicked, which may be given another opponent
  // later. The closure handed to the check therefore carries its own copy, and the dialog only
  // weakly.
  pbproto::ArenaMatchedPlayerInfo opponent = info;
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  auto challenge = [self, opponent] {
    if (auto dialog = std::dynamic_pointer_cast<ArenaChallengeListDialog>(self.lock())) dialog->Challenge(opponent);
  };
  if (ArenaViewHelper::CheckChallenge(*arenaData, true, true, challenge)) Challenge(opponent);
}

void ArenaChallengeListDialog::Challenge(const pbproto::ArenaMatchedPlayerInfo& info) {
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  ArenaHelper::RequestChallenge(info.PlayerUid, info.RegionID,
                                [self](const pbproto::CombatFrameInfo& frames, const pbproto::CombatRecordInfo& record) {
                                  auto dialog = std::dynamic_pointer_cast<ArenaChallengeListDialog>(self.lock());
                                  if (dialog) {
                                    dialog->OnCombatResult(frames, record).Forget();
                                  } else {
                                    // The list closed meanwhile: the fight is still shown.
                                    ArenaHelper::OpenCombat(frames, record);
                                  }
                                });
}

// Both messages are taken by value: the coroutine can suspend at the co_await, and references to
// the caller's objects could be dangling when it resumes.
platform::Task<> ArenaChallengeListDialog::OnCombatResult(pbproto::CombatFrameInfo frames, pbproto::CombatRecordInfo record) {
  if (!skip) {
    // The list is asked again when this screen shows after the replay.
    ArenaHelper::OpenCombat(frames, record);
    co_return;
  }
  // Taken before the co_await, since the dialog may be gone when the coroutine resumes. After that
  // point the members are reached only through the locked pointer.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  auto result = co_await ui::UIHelper::OpenDialog<replay::ArenaGameOverDialog>("ArenaGameOverDialog");
  if (result) result->Assign(frames, record);
  // No replay covers the list on this path, so the new opponents are asked for here. This happens
  // even when the result dialog did not open.
  if (auto dialog = std::dynamic_pointer_cast<ArenaChallengeListDialog>(self.lock())) dialog->RequestList();
}

}  // namespace contest
