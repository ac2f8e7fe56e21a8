// The tour's treasure-dig loop: the player opens the treasure dig from its season entry on the
// main screen, over the first floor the login gave (the jade ring chosen, one cell dug), and digs
// the floor's first cell: the spade plays over the cell, and the server's answer finds the chosen
// treasure there (its reward box first, closed by a tap beside it). The page then asks whether to
// go on to the next floor; the player confirms, and the server opens the second floor, a board of
// four by four cells. The server's answers are testdata/server/digtreasure-run.json's.
// On that floor (auto-dig is offered from floor 2 in the sample's parameters) the player picks the
// first grand treasure the choice offers and starts auto-dig: the page digs one cell a reward push,
// the server finds the picked treasure at the third, and the gathered rewards show in one box. The
// player puts off the next floor's question and taps the next button, which opens the floor afresh.
// The golden-carrot hunt's loop: the player opens the hunt from its season entry, lights the
// floor's first cell by hand (a carrot lantern a cell) and lets the auto run light the rest until
// the golden carrot turns up; the floor's reward box, closed by a tap beside it, asks for the next
// floor. The server's answers are testdata/server/goldencarrot-run.json's.
// The cooking contest's loop: the player opens the contest from its season entry and taps the cut
// button; the server's answer finishes a dish over three side dishes, which fly in and merge pair
// by pair (two of level 1, then the two of level 2) before the finished dish's show and its
// settlement, closed by a tap beside it. The server's answers are testdata/server/cooking-run.json's.
// The stadium's loop: the player opens the contest's stadium from the contest's tab bar, whose
// match state lists the player's past matches; the records button lists them, a tap on the latest
// asks for its bouts, whose pop-up opens on the ranking; the player turns it to the bouts of each
// round and closes both; then the join button lists the player's dishes, one of which the player
// picks and sends to a seat of the running match, after which the server tells of a decided match,
// which the page replays to its record. The server's answers are
// testdata/server/cookingrecords.json's.
// The carrot board's loop: the harvest's tab bar holds the board game's entry, open inside its day
// window (the season's whole run) before the evening's cut; its tab opens the board, which asks
// for a new game and shows the server's carrots (testdata/server/game2048.json).
// The farm's loop: the player opens the farm from its season entry, buys a chick from its shop
// (the purchase question's OK), opens the chick's detail from its slot and grows it (the growth's
// question confirmed); the grown hen's detail then refuses its raise, one grown hen alone, and its
// sell button asks the sale, after which the server takes the hen (testdata/server/chicken.json).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/chicken/ChickenDetailDialog.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/board/chicken/ChickenPlayDialog.h"
#include "activity/board/chicken/ChickenShopDialogs.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMainDialog.h"
#include "activity/board/cooking/CuisineMatchData.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "activity/board/cooking/StadiumDialog.h"
#include "activity/board/cooking/StadiumRecordDialogs.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/digging/DigTreasureDialogs.h"
#include "activity/board/digging/DigTreasureTemplate.h"
#include "activity/board/game2048/Carrot2048MainPlayDialog.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingDialog.h"
#include "activity/events/CelebrationDialog.h"
#include "config/ActivityTreasureItemTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/GetRewardDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "player/UITextHelper.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptBoard {

activity::DigTreasureData* DigData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<activity::DigTreasureData>() : nullptr;
}

activity::GoldenCarrotTrackingData* CarrotData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<activity::GoldenCarrotTrackingData>() : nullptr;
}

// Taps the main screen's season entry `id` (`what` names it) once it shows; the season it names,
// or nothing (with the wait's or the tap's line) when the entry never shows or takes no tap.
platform::Task<std::optional<std::int32_t>> EnterSeason(config::SystemUnlockID id, std::string what) {
  widget::SysFuncButton* entry = co_await detail_DemoScript::WaitSeasonEntry(id, what);
  if (!entry) co_return std::nullopt;
  const std::int32_t season = entry->Impl()->Config()->Param.empty()
                                  ? 0
                                  : activity::ActivityTemplateHelper::FindSeasonId(entry->Impl()->Config()->Param[0]);
  if (!DemoScript::TapButton(entry, what.c_str())) co_return std::nullopt;
  co_return season;
}

// The stadium's join: the join button shows the player's dishes beside the seated ones, a tap
// picks the first dish not seated yet and the send button sends it; the server's match push
// seats it. False (with an Error line) when a step does not come.
platform::Task<bool> SeatStadiumDish(activity::StadiumDialog& stadium) {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitFor;
  if (!Click(stadium._join, "the stadium's join button")) co_return false;
  auto shown = [&] { return detail_DemoScript::PageOf(stadium._tips) == 1 && stadium._list && stadium._list->NumChildren() > 0; };
  if (!co_await WaitFor(shown, "the stadium's dishes to send", {})) co_return false;
  int pick = -1;
  for (std::size_t i = 0; i < stadium.dishData.size() && pick < 0; ++i) {
    if (!stadium.dishData[i].isSelect) pick = static_cast<int>(i);
  }
  if (pick < 0 || pick >= stadium._list->NumChildren()) {
    core::Log::Error("[Demo] the stadium lists no dish that is not seated yet");
    co_return false;
  }
  const std::string uid = stadium.dishData[static_cast<std::size_t>(pick)].info.Uid;
  const std::int32_t score = stadium.dishData[static_cast<std::size_t>(pick)].info.Score;
  if (!detail_DemoScript::TapControl(stadium._list->GetChildAt(pick), "the stadium's first dish not seated")) co_return false;
  if (stadium.chooseData.size() != 1) {
    core::Log::Error("[Demo] the dish tapped was not picked to send");
    co_return false;
  }
  if (!Click(stadium._up, "the stadium's send button")) co_return false;
  std::int32_t seat = 0;
  auto seated = [&] {
    const activity::CuisineMatchData* data = activity::CuisineMatchHelper::Data();
    if (!data) return false;
    for (const auto& [pos, entrant] : data->Entrant) {
      if (entrant.Uid == uid) seat = pos;
    }
    return seat > 0 && detail_DemoScript::PageOf(stadium._tips) == 0;
  };
  if (!co_await WaitFor(seated, "the server's seat for the dish sent", {})) co_return false;
  co_await platform::Yield();
  const std::size_t mine = stadium._MeInEntrant.size();
  // The server then tells of a decided match, whose record the page asks for and replays on its
  // seats, round by round, to the record's pop-up.
  std::shared_ptr<activity::StadiumPopupsDialog> replayed;
  auto popped = [&] {
    replayed = DemoScript::Visible<activity::StadiumPopupsDialog>("StadiumPopupsDialog");
    return replayed && stadium._replays > 0;
  };
  if (!co_await WaitFor(popped, "the stadium's replay of the decided match", {})) co_return false;
  if (!Click(replayed->_close, "the replay's record pop-up's close button")) co_return false;
  replayed.reset();
  core::Log::Info("[Demo] reach: stadium's dish seated from its join button: dish " + uid + " of score " + std::to_string(score) +
                  " on seat " + std::to_string(seat) + ", " + std::to_string(mine) +
                  " of the player's dishes seated, then the decided match replayed to its record");
  co_return true;
}

}  // namespace detail_DemoScriptBoard

namespace detail_DemoScriptBoard {

// The treasure dig opened from its season entry, with the board `ready` accepts.
struct DigBoard {
  std::shared_ptr<activity::DigTreasureTemplate> page;
  std::int32_t season = 0;
};

// Taps the treasure dig's season entry and waits for its page with a board that `ready` accepts
// (`what` names that board): the page and its season, or no page (with the entry's or the wait's
// line).
platform::Task<DigBoard> OpenDigBoard(
    std::function<bool(const activity::DigTreasureTemplate&, const activity::DigTreasureData&)> ready, std::string what) {
  const std::optional<std::int32_t> entered =
      co_await EnterSeason(config::SystemUnlockID::TemplateHalloweenBP, "the treasure dig's entry");
  if (!entered) co_return DigBoard{};
  DigBoard board{nullptr, *entered};
  auto shown = [&] {
    board.page = DemoScript::Visible<activity::DigTreasureTemplate>("DigTreasureTemplate");
    const activity::DigTreasureData* data = DigData();
    return board.page && board.page->_list && data && ready(*board.page, *data);
  };
  if (!co_await detail_DemoScript::WaitFor(shown, what.c_str(), {})) board.page.reset();
  co_return board;
}

// Waits for a dig's reward box (`what` names it), lets it draw, closes it by a tap beside it and
// waits until it is gone: the count of rewards it showed, or nothing (with the wait's or the tap's
// line); `state` tells of the page in a wait's line.
platform::Task<std::optional<std::size_t>> TakeDigRewards(std::string what, std::function<std::string()> state) {
  using detail_DemoScript::WaitFor;
  std::shared_ptr<home::GetRewardDialog> found;
  auto rewarded = [&] {
    found = DemoScript::Visible<home::GetRewardDialog>("GetRewardDialog");
    return found && !found->ItemInfos().empty();
  };
  if (!co_await WaitFor(rewarded, what.c_str(), state)) co_return std::nullopt;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  const std::size_t rewards = found->ItemInfos().size();
  if (!detail_DemoScript::TapMaskUnder(*found, what)) co_return std::nullopt;
  found.reset();
  auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"); };
  if (!co_await WaitFor(closed, "the reward box to close", state)) co_return std::nullopt;
  co_return rewards;
}

// Waits for the found treasure's question of the next floor and taps its button `path` ("what"
// names it): the question's text, or nothing (with the wait's or the tap's line).
platform::Task<std::optional<std::string>> AnswerNextFloor(std::string path, std::string what,
                                                           std::function<std::string()> state) {
  std::shared_ptr<quest::MsgDialog> ask;
  auto asked = [&] { return (ask = DemoScript::Visible<quest::MsgDialog>("MsgDialog")) != nullptr; };
  if (!co_await detail_DemoScript::WaitFor(asked, "the next floor's question", state)) co_return std::nullopt;
  const std::string question = ask->content();
  if (!DemoScript::TapButton(ask->Content ? ask->Content->GetChildByPath(path) : nullptr, what.c_str())) co_return std::nullopt;
  co_return question;
}

// Closes the season's screens and waits for home.
platform::Task<bool> LeaveDig(std::int32_t season) {
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"DigTreasureTemplate"}, "the treasure dig", {}, {});
  co_return co_await std::move(home);
}

}  // namespace detail_DemoScriptBoard

platform::Task<bool> DemoScript::DigTreasureFloor() {
  using detail_DemoScript::WaitFor;
  using detail_DemoScriptBoard::DigData;
  detail_DemoScriptBoard::DigBoard board = co_await detail_DemoScriptBoard::OpenDigBoard(
      [](const activity::DigTreasureTemplate& page, const activity::DigTreasureData& data) {
        return data.SelectId > 0 && data.TreasureFloor == 1 && page._list->NumChildren() == 9;
      },
      "the treasure dig's first floor of nine cells with its chosen treasure");
  std::shared_ptr<activity::DigTreasureTemplate> page = std::move(board.page);
  if (!page) co_return false;
  const std::int32_t chosen = DigData()->SelectId;
  platform::GObject* cell = page->_list->GetChildAt(0);
  const int spades = page->_digPlays;
  if (!detail_DemoScript::TapControl(cell, "the treasure dig's first cell")) co_return false;

  auto state = [&] {
    const activity::DigTreasureData* data = DigData();
    return std::to_string(page->_digPlays - spades) + " dig effects, " + std::to_string(data ? data->TreasureInfos.size() : 0) +
           " cells dug; dialog stack:" + DialogStack();
  };
  const std::optional<std::size_t> rewards =
      co_await detail_DemoScriptBoard::TakeDigRewards("the dug treasure's reward box", state);
  if (!rewards) co_return false;
  const std::optional<std::string> question =
      co_await detail_DemoScriptBoard::AnswerNextFloor("widget.okBtn", "the next floor question's OK", state);
  if (!question) co_return false;
  auto nextFloor = [&] {
    const activity::DigTreasureData* data = DigData();
    return data && data->TreasureFloor == 2 && page->state == ui::State::Visible && page->_list->NumChildren() == 16;
  };
  if (!co_await WaitFor(nextFloor, "the treasure dig's second floor of sixteen cells", {})) co_return false;
  core::Log::Info("[Demo] reach: treasure dig's chosen treasure dug: the spade played over the first cell (" +
                  std::to_string(page->_digPlays - spades) + " dig effect), treasure " + std::to_string(chosen) + " found with " +
                  std::to_string(*rewards) + " reward, the question \"" + *question + "\" confirmed, floor 2 opened with " +
                  std::to_string(page->_list->NumChildren()) + " cells");
  page.reset();
  co_return co_await detail_DemoScriptBoard::LeaveDig(board.season);
}

platform::Task<bool> DemoScript::AutoDigTreasureFloor() {
  using detail_DemoScript::WaitFor;
  using detail_DemoScriptBoard::DigData;
  detail_DemoScriptBoard::DigBoard board = co_await detail_DemoScriptBoard::OpenDigBoard(
      [](const activity::DigTreasureTemplate& page, const activity::DigTreasureData& data) {
        return data.TreasureFloor == 2 && data.SelectId < 1 && page._list->NumChildren() == 16 && page._autoDigBtn &&
               page._autoDigBtn->Visible();
      },
      "the treasure dig's second floor with no treasure chosen and its auto-dig button");
  std::shared_ptr<activity::DigTreasureTemplate> page = std::move(board.page);
  if (!page) co_return false;
  if (!TapButton(page->_btnTreasure, "the treasure dig's choice button")) co_return false;

  // The choice lists the floor's grand treasures; the first still to be had is picked.
  std::shared_ptr<activity::DigTreasureChooseTemplate> choice;
  activity::DigTreasureChooseItem* open = nullptr;
  auto listed = [&] {
    choice = Visible<activity::DigTreasureChooseTemplate>("DigTreasureChooseTemplate");
    open = nullptr;
    for (int i = 0; choice && choice->_list && i < choice->_list->NumChildren() && !open; ++i) {
      auto* line = dynamic_cast<activity::DigTreasureChooseItem*>(choice->_list->GetChildAt(i));
      if (line && line->_data && detail_DemoScript::PageOf(line->_state) == 0) open = line;
    }
    return open != nullptr;
  };
  if (!co_await WaitFor(listed, "the treasure choice's line still to be had", {})) co_return false;
  const std::int32_t picked = open->_data->ID;
  if (!detail_DemoScript::TapControl(open->_click, "the treasure choice's open line")) co_return false;
  auto chosen = [&] {
    const activity::DigTreasureData* data = DigData();
    return data && data->SelectId == picked;
  };
  if (!co_await WaitFor(chosen, "the server's pick of the grand treasure", {})) co_return false;
  if (ui::UIDialogManager::Instance().GetDialog("DigTreasureChooseTemplate")) {
    if (!detail_DemoScript::TapMaskUnder(*choice, "the treasure choice")) co_return false;
  }
  choice.reset();
  auto choiceClosed = [] { return !ui::UIDialogManager::Instance().GetDialog("DigTreasureChooseTemplate"); };
  if (!co_await WaitFor(choiceClosed, "the treasure choice to close", {})) co_return false;

  if (!TapButton(page->_autoDigBtn, "the treasure dig's auto-dig button")) co_return false;
  const bool started = page->_autoDig;
  auto state = [&] {
    const activity::DigTreasureData* data = DigData();
    return std::to_string(data ? data->TreasureInfos.size() : 0) + " cells dug, auto-dig " + (page->_autoDig ? "on" : "off") +
           "; dialog stack:" + DialogStack();
  };
  const std::size_t dugBefore = DigData()->TreasureInfos.size();
  const std::optional<std::size_t> rewards = co_await detail_DemoScriptBoard::TakeDigRewards("the auto-dig's reward box", state);
  if (!rewards) co_return false;
  const std::size_t dug = DigData()->TreasureInfos.size() - dugBefore;
  // The found treasure's question: put off, so the next button takes the player on.
  if (!co_await detail_DemoScriptBoard::AnswerNextFloor("widget.cancelBtn", "the next floor question's cancel", state))
    co_return false;
  auto next = [&] {
    return page->_btnGet && page->_btnGet->Visible() && !ui::UIDialogManager::Instance().GetDialog("MsgDialog");
  };
  if (!co_await WaitFor(next, "the treasure dig's next button", state)) co_return false;
  if (!TapButton(page->_btnGet, "the treasure dig's next button")) co_return false;
  auto afresh = [&] {
    const activity::DigTreasureData* data = DigData();
    return data && data->TreasureFloor == 2 && data->SelectId < 1 && data->TreasureInfos.empty();
  };
  if (!co_await WaitFor(afresh, "the floor opened afresh by the next button", state)) co_return false;
  core::Log::Info(std::string("[Demo] reach: treasure dig's second floor auto-dug: treasure ") + std::to_string(picked) +
                  " picked from the choice, auto-dig " + (started ? "started" : "not started") + ", " + std::to_string(dug) +
                  " cells dug to it, " + std::to_string(*rewards) +
                  " rewards gathered in one box, the question put off and the floor opened afresh by the next button");
  page.reset();
  co_return co_await detail_DemoScriptBoard::LeaveDig(board.season);
}

platform::Task<bool> DemoScript::HuntGoldenCarrot() {
  using detail_DemoScript::WaitFor;
  using detail_DemoScriptBoard::CarrotData;
  const std::optional<std::int32_t> entered =
      co_await detail_DemoScriptBoard::EnterSeason(config::SystemUnlockID::ActHunting, "the golden carrot hunt's entry");
  if (!entered) co_return false;
  const std::int32_t season = *entered;

  std::shared_ptr<activity::GoldenCarrotTrackingDialog> page;
  auto board = [&] {
    page = Visible<activity::GoldenCarrotTrackingDialog>("GoldenCarrotTrackingDialog");
    const activity::GoldenCarrotTrackingData* data = CarrotData();
    return page && page->_list && page->_autoBtn && data && data->curFloor == 1 && page->_list->NumChildren() == 9;
  };
  if (!co_await WaitFor(board, "the golden carrot hunt's first floor of nine cells", {})) co_return false;
  auto cellOpen = [&](int index) {
    auto* cell = dynamic_cast<activity::GoldenCarrotGrid*>(page->_list->GetChildAt(index));
    return cell && cell->GridInfo.State == activity::GoldenCarrotGridType::Open;
  };
  auto state = [&] {
    std::string open;
    for (int i = 0; i < page->_list->NumChildren(); ++i) open += cellOpen(i) ? "o" : "-";
    const activity::GoldenCarrotTrackingData* data = CarrotData();
    return "cells " + open + ", floor " + std::to_string(data ? data->curFloor : 0) + "; dialog stack:" + DialogStack();
  };
  if (!detail_DemoScript::TapControl(page->_list->GetChildAt(0), "the golden carrot hunt's first cell")) co_return false;
  if (!co_await WaitFor([&] { return cellOpen(0); }, "the first cell's carrot", state)) co_return false;
  const int byHand = page->_normalVfxPlays + page->_goldenCarrotVfxPlays;

  // The auto run lights the closed cells one after the other until the golden carrot's answer,
  // which opens the floor's other cells; its reward box follows.
  if (!TapButton(page->_autoBtn, "the golden carrot hunt's auto button")) co_return false;
  std::shared_ptr<home::GetRewardDialog> found;
  auto rewarded = [&] {
    found = Visible<home::GetRewardDialog>("GetRewardDialog");
    return found && !found->ItemInfos().empty();
  };
  if (!co_await WaitFor(rewarded, "the golden carrot's reward box", state)) co_return false;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  const int byAuto = page->_normalVfxPlays + page->_goldenCarrotVfxPlays - byHand;
  const int golden = page->_goldenCarrotVfxPlays;
  int opened = 0;
  for (int i = 0; i < page->_list->NumChildren(); ++i) opened += cellOpen(i) ? 1 : 0;
  const std::size_t rewards = found->ItemInfos().size();
  if (golden != 1 || opened != 9) {
    core::Log::Error("[Demo] the golden carrot hunt's floor did not open whole: " + std::to_string(golden) + " golden carrots, " +
                     state());
    co_return false;
  }
  if (!detail_DemoScript::TapMaskUnder(*found, "the golden carrot's reward box")) co_return false;
  found.reset();
  auto nextFloor = [&] {
    const activity::GoldenCarrotTrackingData* data = CarrotData();
    return data && data->curFloor == 2 && !ui::UIDialogManager::Instance().GetDialog("GetRewardDialog") && !cellOpen(0);
  };
  if (!co_await WaitFor(nextFloor, "the golden carrot hunt's second floor", state)) co_return false;
  core::Log::Info("[Demo] reach: golden carrot hunt's floor searched: cell 0 lit by hand, " + std::to_string(byAuto) +
                  " cells by the auto run up to the golden carrot, its reward box of " + std::to_string(rewards) +
                  " rewards closed, floor 2 opened");
  page.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"GoldenCarrotTrackingDialog"}, "the golden carrot hunt", {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::CookDish() {
  using detail_DemoScript::WaitFor;
  const std::optional<std::int32_t> entered =
      co_await detail_DemoScriptBoard::EnterSeason(config::SystemUnlockID::ActKitchen, "the cooking contest's entry");
  if (!entered) co_return false;
  const std::int32_t season = *entered;

  std::shared_ptr<activity::CuisineMainDialog> page;
  auto kitchen = [&] {
    page = Visible<activity::CuisineMainDialog>("CuisineMainDialog");
    const activity::CuisineData* data = activity::CuisineHelper::Data();
    return page && page->_cut && data && data->cookingInfo && data->costNum > 0;
  };
  if (!co_await WaitFor(kitchen, "the cooking contest's kitchen with its stamina", {})) co_return false;
  const int finished = page->_finishCount;
  if (!TapButton(page->_cut, "the cooking contest's cut button")) co_return false;
  std::shared_ptr<activity::CuisineSettlementDialog> settlement;
  auto settled = [&] {
    settlement = Visible<activity::CuisineSettlementDialog>("CuisineSettlementDialog");
    return settlement && page->_finishCount > finished;
  };
  auto state = [&] {
    const activity::CuisineData* data = activity::CuisineHelper::Data();
    return std::to_string(page->_sideDishItems.size()) + " side dishes in the merge, the finished dish " +
           (data && data->FinishDish ? std::to_string(data->FinishDish->Id) : std::string("none")) +
           "; dialog stack:" + DialogStack();
  };
  if (!co_await WaitFor(settled, "the finished dish's settlement", state)) co_return false;
  const activity::CuisineData* data = activity::CuisineHelper::Data();
  const std::size_t sideDishes = data ? data->oldSideDishInfo.size() : 0;
  const std::int32_t dish = data && data->FinishDish ? data->FinishDish->Id : 0;
  const std::int32_t score = data && data->FinishDish ? data->FinishDish->Score : 0;
  if (!detail_DemoScript::TapMaskUnder(*settlement, "the finished dish's settlement")) co_return false;
  settlement.reset();
  auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("CuisineSettlementDialog"); };
  if (!co_await WaitFor(closed, "the settlement to close", state)) co_return false;
  core::Log::Info("[Demo] reach: cooking contest's dish finished from its cut button: " + std::to_string(sideDishes) +
                  " side dishes merged, dish " + std::to_string(dish) + " of score " + std::to_string(score) +
                  " shown and its settlement closed");
  page.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"CuisineMainDialog", "CuisineMaxShowDialog"}, "the cooking contest", {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::ReadStadiumRecords() {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitFor;
  const bool tabbed = co_await detail_DemoScript::OpenSeasonTab(config::SystemUnlockID::ActKitchen, "cooking contest",
                                                                "StadiumDialog", "stadium");
  if (!tabbed) co_return false;
  std::shared_ptr<activity::StadiumDialog> stadium;
  auto listed = [&] {
    stadium = Visible<activity::StadiumDialog>("StadiumDialog");
    const activity::CuisineMatchData* data = activity::CuisineMatchHelper::Data();
    return stadium && stadium->_collection && stadium->_collection->Content() && data && !data->BattleRecord.empty();
  };
  if (!co_await WaitFor(listed, "the stadium with the player's past matches", {})) co_return false;
  if (!Click(stadium->_collection->Content(), "the stadium's records button")) co_return false;
  std::shared_ptr<activity::StadiumRecordsDialog> records;
  auto rows = [&] {
    records = Visible<activity::StadiumRecordsDialog>("StadiumRecordsDialog");
    return records && records->_list && records->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(rows, "the stadium's records", {})) co_return false;
  const int matches = records->_list->NumChildren();
  if (!detail_DemoScript::TapControl(records->_list->GetChildAt(0), "the stadium's latest record")) co_return false;
  std::shared_ptr<activity::StadiumPopupsDialog> bouts;
  auto ranked = [&] {
    bouts = Visible<activity::StadiumPopupsDialog>("StadiumPopupsDialog");
    return bouts && bouts->_list && bouts->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(ranked, "the latest record's ranking", [] { return "dialog stack:" + DialogStack(); })) co_return false;
  const int ranking = bouts->_list->NumChildren();
  platform::GObject* boutsTab = bouts->_widget ? bouts->_widget->GetChild("boutsTab") : nullptr;
  if (!Click(boutsTab, "the record pop-up's bouts tab")) co_return false;
  std::vector<int> rounds;
  for (int tab = 0; bouts->_tabList2 && tab < bouts->_tabList2->NumChildren(); ++tab) {
    if (!Click(bouts->_tabList2->GetChildAt(tab), "the record pop-up's round tab")) co_return false;
    co_await platform::Yield();
    rounds.push_back(bouts->_recordList ? bouts->_recordList->NumChildren() : 0);
  }
  if (rounds.empty() || rounds.front() == 0) {
    core::Log::Error("[Demo] the latest record's bouts page listed no bout of its first round");
    co_return false;
  }
  std::string perRound;
  for (const int n : rounds) perRound += (perRound.empty() ? "" : ", ") + std::to_string(n);
  if (!Click(bouts->_close, "the record pop-up's close button")) co_return false;
  bouts.reset();
  if (!Click(records->_close, "the records' close button")) co_return false;
  records.reset();
  core::Log::Info("[Demo] reach: stadium's latest record read from its records button: " + std::to_string(matches) +
                  " matches listed, its ranking of " + std::to_string(ranking) + " rows, its bouts by round " + perRound);
  if (!co_await detail_DemoScriptBoard::SeatStadiumDish(*stadium)) co_return false;
  stadium.reset();
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(1021);
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home =
      detail_DemoScript::WaitHome({"StadiumDialog", "StadiumRecordsDialog", "StadiumPopupsDialog"}, "the stadium", {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::OpenCarrotBoard() {
  using detail_DemoScript::WaitFor;
  const bool tabbed = co_await detail_DemoScript::OpenSeasonTab(config::SystemUnlockID::ActivityABO1, "harvest",
                                                                "Carrot2048MainPlayDialog", "carrot board");
  if (!tabbed) co_return false;
  std::shared_ptr<activity::Carrot2048MainPlayDialog> board;
  auto shown = [&] {
    board = Visible<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog");
    return board && !board->_carrots.empty();
  };
  if (!co_await WaitFor(shown, "the harvest's carrot board with its carrots", {})) co_return false;
  const std::size_t carrots = board->_carrots.size();
  board.reset();
  core::Log::Info("[Demo] reach: carrot board opened from the harvest's tab bar inside its day window: " +
                  std::to_string(carrots) + " carrots of the server's new game");
  activity::ActivityTemplateHelper::CloseAllDialog(activity::ActivityTemplateHelper::FindSeasonId(1204), 0, false);
  auto home = detail_DemoScript::WaitHome({"Carrot2048MainPlayDialog", "ActivityTemplateTabWidget"}, "the carrot board", {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::OpenCelebrationBox() {
  using detail_DemoScript::WaitFor;
  // The harvest's celebration box: its tab, then its open button as the finger taps it (with no
  // box held it points to where boxes come from; with boxes, to the box chooser).
  const bool tabbed = co_await detail_DemoScript::OpenSeasonTab(config::SystemUnlockID::ActivityABO1, "harvest",
                                                                "CelebrationDialog", "celebration box");
  if (!tabbed) co_return false;
  std::shared_ptr<activity::CelebrationDialog> page;
  auto shown = [&] {
    page = Visible<activity::CelebrationDialog>("CelebrationDialog");
    return page && page->_pay;
  };
  if (!co_await WaitFor(shown, "the harvest's celebration box page", {})) co_return false;
  const std::int64_t held = page->Num;
  if (!detail_DemoScript::Click(page->_pay, "the celebration box's open button")) co_return false;
  page.reset();
  const char* next = held < 1 ? "ItemSourceDialog" : "CelebrationOpenBoxDialog";
  if (!co_await WaitFor([next] { return Visible<ui::UIDialog>(next) != nullptr; }, next, {})) co_return false;
  core::Log::Info("[Demo] reach: celebration box's open button tapped from the harvest's tab bar: " + std::to_string(held) +
                  " boxes held, " + next + " opened");
  if (held >= 1) {
    // The chooser offers every box held: one fewer by its minus button down to one, and its OK
    // plays the box's opening, after which the box is used.
    std::shared_ptr<activity::CelebrationOpenBoxDialog> chooser;
    auto counted = [&] {
      chooser = Visible<activity::CelebrationOpenBoxDialog>("CelebrationOpenBoxDialog");
      return chooser && chooser->_minusBtn && chooser->_okBtn && chooser->_itemTotalNum == held;
    };
    if (!co_await WaitFor(counted, "the box chooser's count", {})) co_return false;
    while (chooser->_itemNum > 1) {
      if (!detail_DemoScript::Click(chooser->_minusBtn, "the box chooser's minus button")) co_return false;
    }
    if (!detail_DemoScript::Click(chooser->_okBtn, "the box chooser's OK button")) co_return false;
    chooser.reset();
    auto opened = [&] {
      page = Visible<activity::CelebrationDialog>("CelebrationDialog");
      return page && !Visible<ui::UIDialog>("CelebrationOpenBoxDialog") && page->Num == held - 1;
    };
    if (!co_await WaitFor(opened, "the celebration box opened and used", {})) co_return false;
    page.reset();
    core::Log::Info("[Demo] reach: celebration box opened from its chooser: 1 of " + std::to_string(held) +
                    " boxes used after its opening played");
  }
  for (const char* name : {"ItemSourceDialog", "CelebrationOpenBoxDialog"})
    if (auto d = ui::UIDialogManager::Instance().GetDialog(name)) d->Close();
  activity::ActivityTemplateHelper::CloseAllDialog(activity::ActivityTemplateHelper::FindSeasonId(1204), 0, false);
  auto home = detail_DemoScript::WaitHome(
      {"CelebrationDialog", "ActivityTemplateTabWidget", "ItemSourceDialog", "CelebrationOpenBoxDialog"}, "the celebration box",
      {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::RaiseFarmHen() {
  using detail_DemoScript::WaitFor;
  using HenState = pbproto::ChickenStateType;
  const std::optional<std::int32_t> season =
      co_await detail_DemoScriptBoard::EnterSeason(config::SystemUnlockID::ActivityTemplate6, "the farm's entry");
  if (!season) co_return false;
  std::shared_ptr<activity::ChickenPlayDialog> farm;
  auto shown = [&] {
    farm = Visible<activity::ChickenPlayDialog>("ChickenPlayDialog");
    return farm && farm->_shopBtn && !farm->_items.empty();
  };
  if (!co_await WaitFor(shown, "the farm with its slots and shop button", {})) co_return false;
  // The shop's first kind, paid with coins, asks its purchase and the server's answer puts the chick
  // in slot 0.
  if (!detail_DemoScript::Click(farm->_shopBtn->Content(), "the farm's shop button")) co_return false;
  activity::ChickenBuyItem* kind = nullptr;
  auto listed = [&] {
    auto shop = Visible<activity::ChickenShopDialog>("ChickenShopDialog");
    kind = shop && shop->_list && shop->_list->NumChildren() > 0
               ? dynamic_cast<activity::ChickenBuyItem*>(shop->_list->GetChildAt(0))
               : nullptr;
    return kind != nullptr;
  };
  if (!co_await WaitFor(listed, "the farm shop's kinds", {})) co_return false;
  if (!detail_DemoScript::TapControl(kind, "the farm shop's first kind")) co_return false;
  kind = nullptr;
  std::shared_ptr<activity::ChickenBuyCommonDialog> buy;
  auto asked = [&] { return (buy = Visible<activity::ChickenBuyCommonDialog>("ChickenBuyCommonDialog")) && buy->_okBtn; };
  if (!co_await WaitFor(asked, "the chick's purchase question", {})) co_return false;
  if (!detail_DemoScript::Click(buy->_okBtn, "the purchase question's OK button")) co_return false;
  buy.reset();
  auto hen = [](HenState state) {
    const activity::ChickenPlayData* data = activity::ChickenPlayHelper::Data();
    if (!data) return false;
    for (const pbproto::ChickenInfo& info : data->ChickenInfos) {
      if (info.Index == 0 && info.state == state) return true;
    }
    return false;
  };
  if (!co_await WaitFor(
          [&] { return hen(HenState::ChickenStateGrow) && !ui::UIDialogManager::Instance().GetDialog("ChickenShopDialog"); },
          "the server's chick in slot 0 and the shop closed", {}))
    co_return false;
  // The chick's slot opens its detail, whose grow button asks the server to grow it.
  const auto openDetail = [&](const char* what) -> platform::Task<std::shared_ptr<activity::ChickenDetailDialog>> {
    activity::ChickenPlayItem* slot = nullptr;
    auto drawn = [&] {
      farm = Visible<activity::ChickenPlayDialog>("ChickenPlayDialog");
      slot = farm && !farm->_items.empty() ? farm->_items.front() : nullptr;
      return slot && slot->_info && slot->_click;
    };
    if (!co_await WaitFor(drawn, "the farm's slot 0 with its hen", {})) co_return nullptr;
    if (!detail_DemoScript::TapControl(slot->_click, what)) co_return nullptr;
    std::shared_ptr<activity::ChickenDetailDialog> detail;
    auto open = [&] {
      return (detail = Visible<activity::ChickenDetailDialog>("ChickenDetailDialog")) && detail->_soldBtn && detail->_raiseBtn;
    };
    if (!co_await WaitFor(open, "the hen's detail", {})) co_return nullptr;
    co_return detail;
  };
  std::shared_ptr<activity::ChickenDetailDialog> detail = co_await openDetail("the farm's chick in slot 0");
  if (!detail) co_return false;
  if (!detail_DemoScript::Click(detail->_soldBtn, "the chick detail's grow button")) co_return false;
  // With no speed-up chosen, the growth's rest asks first.
  const std::optional<std::string> grow = co_await detail_DemoScript::ConfirmBox("MsgDialog", "the grow's question");
  if (!grow) co_return false;
  if (!co_await WaitFor([&] { return hen(HenState::ChickenStateMature); }, "the server's grown hen in slot 0", {}))
    co_return false;
  if (ui::UIDialogManager::Instance().GetDialog("ChickenDetailDialog") &&
      !detail_DemoScript::Click(detail->_backBtn, "the hen detail's back button"))
    co_return false;
  detail.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ChickenDetailDialog"); }, "the detail to close",
                        {}))
    co_return false;
  // The grown hen's detail: its raise button weighs the breeding, and its sell button asks the sale.
  detail = co_await openDetail("the farm's grown hen in slot 0");
  if (!detail) co_return false;
  // One grown hen alone breeds no chick: the raise button says so; the sell button asks the sale,
  // and the server takes the hen.
  if (!detail_DemoScript::Click(detail->_raiseBtn, "the grown hen detail's raise button")) co_return false;
  const std::string refused = player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChickenNoFeed));
  if (!co_await WaitFor([&] { return TipShown(refused); }, "the raise's refusal with one grown hen", {})) co_return false;
  if (!detail_DemoScript::Click(detail->_soldBtn, "the grown hen detail's sell button")) co_return false;
  detail.reset();
  const std::optional<std::string> sale = co_await detail_DemoScript::ConfirmBox("MsgDialog", "the sale's question");
  if (!sale) co_return false;
  auto sold = [] {
    const activity::ChickenPlayData* data = activity::ChickenPlayHelper::Data();
    return data && data->ChickenInfos.empty() && !ui::UIDialogManager::Instance().GetDialog("ChickenDetailDialog");
  };
  if (!co_await WaitFor(sold, "the server's taking of the sold hen", {})) co_return false;
  farm.reset();
  core::Log::Info(
      "[Demo] reach: farm hen bought, grown and sold from the farm's screens: the shop's first kind bought, grown "
      "from its detail (\"" +
      *grow + "\"), its raise refused alone (\"" + refused + "\") and its sale asked (\"" + *sale + "\")");
  activity::ActivityTemplateHelper::CloseAllDialog(*season, 0, false);
  auto home = detail_DemoScript::WaitHome({"ChickenPlayDialog", "ChickenDetailDialog", "ChickenShopDialog", "MsgDialog"},
                                          "the farm", {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayBoardSeasons() {
  // Each loop's task is awaited as a statement of its own, as the tour's loop list does (GCC 12
  // destroys a task awaited inside a condition twice).
  bool ok = co_await HuntGoldenCarrot();
  if (ok) ok = co_await CookDish();
  if (ok) ok = co_await ReadStadiumRecords();
  if (ok) ok = co_await OpenCarrotBoard();
  if (ok) ok = co_await ReorderCarrotBoard();
  if (ok) ok = co_await OpenCelebrationBox();
  if (ok) ok = co_await RaiseFarmHen();
  co_return ok;
}

}  // namespace client
