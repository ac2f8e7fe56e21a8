// The tour's rankings: the main screen's rank button opens the ranking entry, whose cards show the
// first places the server answers (rank-run.json). The pet ranking's card opens its list with the
// first place's pet on display, the power ranking's card its list with the first place's head hero,
// and the race page's water card the race list: its podium and the places after it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "social/rank/RankScreens.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

namespace detail_DemoScriptRank {

// The entry's card of rank type `type` on `list`; null while the entry holds no such first place.
platform::GObject* Card(const social::RankEntryDialog& entry, platform::GList* list, pbproto::RankType type) {
  if (!list) return nullptr;
  for (std::size_t i = 0; i < entry._list.size(); ++i) {
    if (entry._list[i].RankType == type && static_cast<int>(i) < list->NumItems()) return list->GetItemAt(static_cast<int>(i));
  }
  return nullptr;
}

std::string Name(pbproto::RankType type) {
  switch (type) {
    case pbproto::RankType::RankPet:
      return "pet";
    case pbproto::RankType::RankForce:
      return "power";
    default:
      return "water race";
  }
}

}  // namespace detail_DemoScriptRank

platform::Task<bool> DemoScript::VisitRankings() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptRank::Card;
  using RT = pbproto::RankType;
  widget::SysFuncButton* button = detail_DemoScript::MainScreenButton(config::SystemUnlockID::Rank);
  if (!Click(button, "the main screen's rank button")) co_return false;
  std::shared_ptr<social::RankEntryDialog> entry;
  std::string shown;
  // One card's list: opened by its tap, the first place's display read, closed by its back button.
  auto visit = [&](platform::GList* cards, RT type, std::string page) -> platform::Task<bool> {
    const std::string what = detail_DemoScriptRank::Name(type);
    platform::GObject* card = nullptr;
    const auto carded = [&] {
      entry = Visible<social::RankEntryDialog>("RankEntryDialog");
      card = entry ? Card(*entry, cards, type) : nullptr;
      return card != nullptr;
    };
    if (!co_await WaitUntil(carded, "the ranking entry's " + what + " card")) co_return false;
    if (!TapControl(card, ("the ranking entry's " + what + " card").c_str())) co_return false;
    std::shared_ptr<social::RankListDialog> list;
    const auto listed = [&] {
      list = Visible<social::RankListDialog>("RankListDialog");
      return list && list->_rankType == type && list->_list && !list->_list->empty();
    };
    if (!co_await WaitUntil(listed, "the " + what + " ranking's list")) co_return false;
    const int after = list->_raceList && type == RT::RankRaceWater ? list->_raceList->NumItems()
                      : list->_rankList                            ? list->_rankList->NumItems()
                                                                   : 0;
    shown += (shown.empty() ? "" : ", ") + what + " (" + page + "): " + std::to_string(list->_list->size()) + " places, " +
             std::to_string(after) + " after the podium, the first place's display page " +
             std::to_string(list->_empty ? list->_empty->SelectedIndex() : -1);
    if (!Click(list->_backBtn, ("the " + what + " ranking's back button").c_str())) co_return false;
    list.reset();
    co_return co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog("RankListDialog"); },
                                 "the " + what + " ranking closed");
  };
  const auto entryShown = [&] { return (entry = Visible<social::RankEntryDialog>("RankEntryDialog")) != nullptr; };
  if (!co_await WaitUntil(entryShown, "the ranking entry")) co_return false;
  if (!co_await visit(entry->_playRankList, RT::RankPet, "challenge")) co_return false;
  if (!co_await WaitUntil(entryShown, "the ranking entry after the pet ranking")) co_return false;
  if (!co_await visit(entry->_playRankList, RT::RankForce, "challenge")) co_return false;
  entry = Visible<social::RankEntryDialog>("RankEntryDialog");
  if (!Click(entry ? entry->_evolutionBtn : nullptr, "the ranking entry's race page button")) co_return false;
  if (!co_await visit(entry->_raceRankList, RT::RankRaceWater, "race")) co_return false;
  core::Log::Info("[Demo] reach: the rankings opened from the main screen's rank button: " + shown);
  entry = Visible<social::RankEntryDialog>("RankEntryDialog");
  if (!Click(entry ? entry->_backBtn : nullptr, "the ranking entry's back button")) co_return false;
  entry.reset();
  std::vector<std::string> gone{"RankEntryDialog", "RankListDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the rankings", {}, {});
}

}  // namespace client
