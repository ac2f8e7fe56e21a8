// The tour's treasure-dig loop: the player opens the treasure dig from its season entry on the
// main screen, over the first floor the login gave (the jade ring chosen, one cell dug), and digs
// the floor's first cell: the spade plays over the cell, and the server's answer finds the chosen
// treasure there (its reward box first, closed by a tap beside it). The page then asks whether to
// go on to the next floor; the player confirms, and the server opens the second floor, a board of
// four by four cells. The server's answers are testdata/server/digtreasure-run.json's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/digging/DigTreasureTemplate.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/GetRewardDialog.h"
#include "platform/uitk/GList.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GObject.h"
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

}  // namespace detail_DemoScriptBoard

platform::Task<bool> DemoScript::DigTreasureFloor() {
  using detail_DemoScript::WaitFor;
  using detail_DemoScriptBoard::DigData;
  widget::SysFuncButton* entry =
      co_await detail_DemoScript::WaitSeasonEntry(config::SystemUnlockID::TemplateHalloweenBP, "the treasure dig's entry");
  if (!entry) co_return false;
  const std::int32_t season =
      entry->Impl()->Config()->Param.empty() ? 0 : activity::ActivityTemplateHelper::FindSeasonId(entry->Impl()->Config()->Param[0]);
  if (!TapButton(entry, "the treasure dig's entry")) co_return false;
  entry = nullptr;

  std::shared_ptr<activity::DigTreasureTemplate> page;
  auto board = [&] {
    page = Visible<activity::DigTreasureTemplate>("DigTreasureTemplate");
    const activity::DigTreasureData* data = DigData();
    return page && page->_list && data && data->SelectId > 0 && data->TreasureFloor == 1 && page->_list->NumChildren() == 9;
  };
  if (!co_await WaitFor(board, "the treasure dig's first floor of nine cells with its chosen treasure", {})) co_return false;
  const std::int32_t chosen = DigData()->SelectId;
  platform::GObject* cell = page->_list->GetChildAt(0);
  const int spades = page->_digPlays;
  if (!detail_DemoScript::TapControl(cell, "the treasure dig's first cell")) co_return false;

  std::shared_ptr<home::GetRewardDialog> found;
  auto rewarded = [&] {
    found = Visible<home::GetRewardDialog>("GetRewardDialog");
    return found && !found->ItemInfos().empty();
  };
  auto state = [&] {
    const activity::DigTreasureData* data = DigData();
    return std::to_string(page->_digPlays - spades) + " dig effects, " +
           std::to_string(data ? data->TreasureInfos.size() : 0) + " cells dug; dialog stack:" + DialogStack();
  };
  if (!co_await WaitFor(rewarded, "the dug treasure's reward box", state)) co_return false;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  const std::size_t rewards = found->ItemInfos().size();
  if (!detail_DemoScript::TapMaskUnder(*found, "the dug treasure's reward box")) co_return false;
  found.reset();
  auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"); };
  if (!co_await WaitFor(closed, "the reward box to close", state)) co_return false;

  std::shared_ptr<quest::MsgDialog> ask;
  auto asked = [&] { return (ask = Visible<quest::MsgDialog>("MsgDialog")) != nullptr; };
  if (!co_await WaitFor(asked, "the next floor's question", state)) co_return false;
  const std::string question = ask->content();
  if (!TapButton(ask->Content ? ask->Content->GetChildByPath("widget.okBtn") : nullptr, "the next floor question's OK")) co_return false;
  ask.reset();
  auto nextFloor = [&] {
    const activity::DigTreasureData* data = DigData();
    return data && data->TreasureFloor == 2 && page->state == ui::State::Visible && page->_list->NumChildren() == 16;
  };
  if (!co_await WaitFor(nextFloor, "the treasure dig's second floor of sixteen cells", {})) co_return false;
  core::Log::Info("[Demo] reach: treasure dig's chosen treasure dug: the spade played over the first cell (" +
                  std::to_string(page->_digPlays - spades) + " dig effect), treasure " + std::to_string(chosen) + " found with " +
                  std::to_string(rewards) + " reward, the question \"" + question + "\" confirmed, floor 2 opened with " +
                  std::to_string(page->_list->NumChildren()) + " cells");
  page.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"DigTreasureTemplate"}, "the treasure dig", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
