// The tour's look at the base screen's work bars once the war college stands: the research column
// folds to the war college's bar; its more button unfolds the home research building's bar, which
// shows the login's running research and, tapped, brings that building into view. The beast
// trainer's item shows its upgrade's bar (the upgrade began before the training): the bar asks the
// friends for help first, and once asked it opens the upgrade's speed-up screen.
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "camp/base/SLBDialog.h"
#include "camp/base/SLBDialogOpArea.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/base/SlgOpWorkItems.h"
#include "camp/base/SlgServiceHuds.h"
#include "camp/base/SlgWorkingUnits.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "core/Log.h"
#include "data/params/CampBase.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "widget/MoreExtList.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptCampBars {

using detail_DemoScript::Click;
using detail_DemoScript::PageOf;
using detail_DemoScript::WaitUntil;

// The column's bar at `index` once the column lists it.
camp::UnitSlgBarTechItem* BarAt(const widget::MoreExtList* column, int index) {
  platform::GList* list = column ? column->list : nullptr;
  return list && list->NumChildren() > index ? dynamic_cast<camp::UnitSlgBarTechItem*>(list->GetChildAt(index)) : nullptr;
}

// The beast trainer's item on the base screen.
camp::SlgBeastTrainerHud* TrainerItem(const camp::SLBDialog& base) {
  if (!base._panel) return nullptr;
  const auto it = base._panel->_dict.find(data::ClientParameterFields::SlgBeastTrainerId);
  return it == base._panel->_dict.end() ? nullptr : dynamic_cast<camp::SlgBeastTrainerHud*>(it->second.get());
}

}  // namespace detail_DemoScriptCampBars

platform::Task<bool> DemoScript::UnfoldResearchBars(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCampBars;
  widget::MoreExtList* column = base._opArea ? base._opArea->_opList2 : nullptr;
  if (!co_await WaitUntil([&] { return column && column->Folded() && BarAt(column, 0) && column->btnMore; },
                          "the base screen's folded research column"))
    co_return false;
  if (!Click(column->btnMore, "the research column's more button")) co_return false;
  // The second bar is the home research building's: its tab, and the research it runs.
  if (!co_await WaitUntil(
          [&] {
            camp::UnitSlgBarTechItem* bar = BarAt(column, 1);
            return !column->Folded() && bar && PageOf(bar->_tab) == 1 && PageOf(bar->_state) == 1;
          },
          "the home research building's running bar in the unfolded column"))
    co_return false;
  camp::UnitSlgBarTechItem* bar = BarAt(column, 1);
  if (!detail_DemoScript::TapControl(bar, "the home research building's bar")) co_return false;
  core::Log::Info(
      "[Demo] reach: base research column unfolded from its more button: the war college's bar and the home "
      "research building's running bar, tapped to bring its building into view");
  co_return true;
}

platform::Task<bool> DemoScript::TapWaitQueueRow(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCampBars;
  // The login opens one wait slot (addition 428) and queues nothing in it: the builder column lists
  // the slot's row after the builders' rows, folded away until the column's more button unfolds it.
  widget::MoreExtList* column = base._opArea ? base._opArea->_opList1 : nullptr;
  auto waitRow = [&]() -> camp::SlgOpWaitWorkItem* {
    platform::GList* list = column ? column->list : nullptr;
    for (int i = 0; list && i < list->NumChildren(); ++i) {
      if (auto* row = dynamic_cast<camp::SlgOpWaitWorkItem*>(list->GetChildAt(i))) return row;
    }
    return nullptr;
  };
  if (!co_await WaitUntil([&] { return column && column->btnMore && column->list && column->list->NumChildren() > 0; },
                          "the base screen's builder column"))
    co_return false;
  if (column->Folded() && !Click(column->btnMore, "the builder column's more button")) co_return false;
  if (!co_await WaitUntil([&] { return !column->Folded() && waitRow() && waitRow()->_info; },
                          "the wait-queue row in the unfolded builder column"))
    co_return false;
  const std::string empty = player::UITextHelper::GetStr("SlgWaitQueueEmptyTip");
  if (!Click(waitRow(), "the builder column's wait-queue row")) co_return false;
  if (!co_await WaitUntil([&] { return TipShown(empty); }, "the empty wait queue's tip")) co_return false;
  core::Log::Info("[Demo] reach: base builder column unfolded from its more button; its wait-queue row tapped: \"" + empty +
                  "\"");
  co_return true;
}

platform::Task<bool> DemoScript::SpeedUpTrainerUpgrade(camp::SLBDialog& base) {
  using namespace detail_DemoScriptCampBars;
  // The item's bar shows the upgrade: help while the friends have not been asked, else the speed-up.
  const auto barState = [&] {
    camp::SlgBeastTrainerHud* trainer = TrainerItem(base);
    camp::SlgCommonWorkingUnit* bar = trainer ? trainer->_working.get() : nullptr;
    return bar && bar->_click && trainer->_workingType == 0 ? PageOf(bar->_state) : -1;
  };
  if (!co_await WaitUntil([&] { return barState() >= 0; }, "the beast trainer's upgrade bar")) co_return false;
  const bool askedHelp = barState() == 0;
  if (askedHelp) {
    if (!Click(TrainerItem(base)->_working->_click, "the beast trainer's upgrade bar asking for help")) co_return false;
    if (!co_await WaitUntil([&] { return barState() == 1; }, "the upgrade's help asked")) co_return false;
  }
  if (!Click(TrainerItem(base)->_working->_click, "the beast trainer's upgrade bar")) co_return false;
  std::shared_ptr<camp::SlgItemSpeedDetailDialog> speed;
  if (!co_await WaitUntil(
          [&] {
            speed = Visible<camp::SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
            return speed && speed->_type == camp::SpeedUpType::Building;
          },
          "the trainer upgrade's speed-up screen"))
    co_return false;
  const int rows = speed->_itemList ? speed->_itemList->NumChildren() : 0;
  // A tap beside the screen closes it; its mask comes up a frame after it shows.
  co_await platform::Yield();
  co_await platform::Yield();
  if (!detail_DemoScript::TapMaskUnder(*speed, "the trainer upgrade's speed-up screen")) co_return false;
  speed.reset();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog("SlgItemSpeedDetailDialog"); },
                          "the trainer upgrade's speed-up screen to close"))
    co_return false;
  core::Log::Info(
      "[Demo] reach: beast trainer's upgrade bar on the base screen: " + std::string(askedHelp ? "help asked, then " : "") +
      "the upgrade's speed-up screen with " + std::to_string(rows) + " speed-up rows");
  co_return true;
}

}  // namespace client
