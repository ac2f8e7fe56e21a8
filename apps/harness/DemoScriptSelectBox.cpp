// The tour's pick from the hero selection box: from the bag on the base screen, the box's cell and
// the use button open the box's use dialog; the first hero card of its choices is tapped (picked)
// and the dialog's OK button asks the server for that card; the server's item record shows one box
// less and the card in the bag. The time gift's claim: the bag's daily time gift opens in the same
// use dialog, whose day list shows the first day claimed and the next days open, and its OK button
// claims the next day; the server's item record counts one more day claimed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "commerce/BagDialog.h"
#include "commerce/TreasureSelectTopList.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptSelectBox {

using detail_DemoScript::Click;
using detail_DemoScript::WaitUntil;

constexpr std::int32_t kBox = 2002;         // the sample's hero selection box, two in the demo bag
constexpr std::int32_t kCard = 7101;        // its first choice, the hero card of hero 7
constexpr const char* kTimeGift = "week1";  // the sample's daily time gift (item 2005), its first day claimed
constexpr std::int32_t kTimeGiftId = 2005;

std::int64_t Held(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}

// The days of the time gift its record counts claimed.
std::int32_t DaysClaimed() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetItemExtraParam2ByUID(*agent, kTimeGift) : -1;
}

// The state page of each day's cell in the use dialog's day list (0 waiting, 1 open, 2 claimed).
std::string DayStates(const item::ItemUseDialog& use) {
  std::string states;
  for (int i = 0; use._list3 && i < use._list3->NumChildren(); ++i) {
    auto* cell = dynamic_cast<platform::GComponent*>(use._list3->GetChildAt(i));
    platform::Controller* state = cell ? cell->GetController("state") : nullptr;
    states += (states.empty() ? "" : ",") + std::to_string(state ? state->SelectedIndex() : -1);
  }
  return states;
}

// The bag opened from the base screen's bag button; null (with an Error line) when it never shows.
platform::Task<std::shared_ptr<commerce::BagDialog>> OpenBag() {
  if (!co_await detail_DemoScript::TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return nullptr;
  std::shared_ptr<commerce::BagDialog> bag;
  if (!co_await WaitUntil([&] { return (bag = DemoScript::Visible<commerce::BagDialog>("BagDialog")) != nullptr; }, "the bag"))
    co_return nullptr;
  co_return bag;
}

// Closes the bag and the base screen under it and goes back home (`from` names the loop).
platform::Task<bool> CloseBag(std::shared_ptr<commerce::BagDialog> bag, std::string from) {
  bag->DoClose();
  bag.reset();
  auto& dialogs = ui::UIDialogManager::Instance();
  if (!co_await WaitUntil([&] { return !dialogs.GetDialog("BagDialog"); }, "the bag to close")) co_return false;
  if (auto base = dialogs.GetDialog("SLBDialog")) base->Close();
  if (auto bar = DemoScript::Visible<home::HomeTabWidget>("HomeTabWidget")) Click(bar->mainBtn, "the main tab");
  std::vector<std::string> gone{"BagDialog", "ItemUseDialog", "ItemDetailTipDialog", "SLBDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), std::move(from), {}, {});
}

// Opens the use dialog of box `box` from the bag, taps the first choice on its page `list` and
// waits for the screen `opened` the tap opens, which it closes, then closes the use dialog; false
// (with its line) when a step does not come.
platform::Task<bool> TapFirstBoxChoice(commerce::BagDialog& bag, std::int32_t box, const char* list, const char* opened) {
  if (!co_await detail_DemoScript::UseFromBag(bag, box)) co_return false;
  std::shared_ptr<item::ItemUseDialog> use;
  if (!co_await WaitUntil([&] { return (use = DemoScript::Visible<item::ItemUseDialog>("ItemUseDialog")) != nullptr; },
                          "the selection box's use dialog"))
    co_return false;
  auto* panel = use->Content ? dynamic_cast<platform::GComponent*>(use->Content->GetChild("treasureList")) : nullptr;
  auto* choices = panel ? dynamic_cast<platform::GList*>(panel->GetChild(list)) : nullptr;
  if (!detail_DemoScript::Shows(choices && choices->NumChildren() > 0, std::string("the use dialog's choices on ") + list))
    co_return false;
  if (!detail_DemoScript::TapControl(choices->GetChildAt(0), "the selection box's first choice")) co_return false;
  auto& dialogs = ui::UIDialogManager::Instance();
  std::shared_ptr<ui::UIDialog> shown;
  const auto open = [&] {
    shown = dialogs.GetDialog(opened);
    return shown && shown->Content && shown->Content->Visible();
  };
  if (!co_await WaitUntil(open, opened)) co_return false;
  shown->Close();
  shown.reset();
  if (!co_await WaitUntil([&] { return !dialogs.GetDialog(opened); }, "the choice's screen closed")) co_return false;
  use->Close();
  use.reset();
  co_return co_await WaitUntil([&] { return !dialogs.GetDialog("ItemUseDialog"); }, "the use dialog closed");
}

}  // namespace detail_DemoScriptSelectBox

platform::Task<bool> DemoScript::PickFromSelectBox() {
  using namespace detail_DemoScriptSelectBox;
  std::shared_ptr<commerce::BagDialog> bag = co_await OpenBag();
  if (!bag) co_return false;
  const std::int64_t boxes = Held(kBox);
  const std::int64_t cards = Held(kCard);
  if (!co_await detail_DemoScript::UseFromBag(*bag, kBox)) co_return false;
  std::shared_ptr<item::ItemUseDialog> use;
  const auto listed = [&] {
    use = Visible<item::ItemUseDialog>("ItemUseDialog");
    return use && use->_list2 && use->_list2->NumChildren() > 0 && !use->_giftItemList.empty();
  };
  if (!co_await WaitUntil(listed, "the selection box's choices")) co_return false;
  platform::GObject* first = use->_list2->GetChildAt(0);
  const bool picked = first && first->FireClick() && use->_selectIndex == 0;
  core::Log::Info(std::string("[Demo] tap the selection box's first choice") + (picked ? "" : " (not taken)"));
  if (!picked) co_return false;
  const std::int32_t choice = use->_giftItemList.front().ID();
  if (!Click(use->_okBtn, "the use dialog's OK button")) co_return false;
  use.reset();
  const auto got = [&] { return Held(kBox) == boxes - 1 && Held(choice) == cards + 1; };
  if (!co_await WaitUntil(got, "the server's record of the box used and the card got")) co_return false;
  core::Log::Info("[Demo] reach: hero card " + std::to_string(choice) + " picked from the selection box " + std::to_string(kBox) +
                  ": " + std::to_string(Held(kBox)) + " boxes left, " + std::to_string(Held(choice)) + " cards held");
  co_return co_await CloseBag(std::move(bag), "the selection box");
}

platform::Task<bool> DemoScript::ClaimTimeGiftDay() {
  using namespace detail_DemoScriptSelectBox;
  std::shared_ptr<commerce::BagDialog> bag = co_await OpenBag();
  if (!bag) co_return false;
  const std::int32_t before = DaysClaimed();
  if (!co_await detail_DemoScript::UseFromBag(*bag, kTimeGiftId)) co_return false;
  std::shared_ptr<item::ItemUseDialog> use;
  const auto listed = [&] {
    use = Visible<item::ItemUseDialog>("ItemUseDialog");
    return use && use->_list3 && use->_list3->NumChildren() > 1 && use->_itemNum == 1;
  };
  const auto days = [&] {
    return use ? "days " + DayStates(*use) + ", count " + std::to_string(use->_itemNum) + " of " +
                     std::to_string(use->_itemTotalNum) + ", " + std::to_string(use->_giftItemList.size()) + " contents"
               : std::string("no use dialog");
  };
  if (!co_await detail_DemoScript::WaitFor(listed, "the time gift's days with one open", days)) co_return false;
  const std::string states = DayStates(*use);
  if (!Click(use->_okBtn, "the use dialog's OK button")) co_return false;
  use.reset();
  if (!co_await WaitUntil([&] { return DaysClaimed() == before + 1; }, "the server's record of one more day claimed"))
    co_return false;
  core::Log::Info("[Demo] reach: time gift " + std::to_string(kTimeGiftId) + " claimed from the bag's use dialog: day " +
                  std::to_string(DaysClaimed()) + " of the days shown as " + states);
  co_return co_await CloseBag(std::move(bag), "the time gift");
}

platform::Task<bool> DemoScript::TapSelectBoxChoices() {
  using namespace detail_DemoScriptSelectBox;
  // The relic piece box (2004) lists relics 1 and 2: a relic's cell opens its detail. The hero
  // piece box (2003) lists the two heroes' shards, Ember's first with 4 of the 10 it composes
  // from: a shard short of its count offers its tip.
  const char* relicDetail = commerce::TreasureSelectTopList::kDetailDialog;
  std::shared_ptr<commerce::BagDialog> bag = co_await OpenBag();
  if (!bag) co_return false;
  if (!co_await TapFirstBoxChoice(*bag, 2004, "list", relicDetail)) co_return false;
  if (!co_await TapFirstBoxChoice(*bag, 2003, "list3", "ItemDetailTipDialog")) co_return false;
  core::Log::Info(std::string("[Demo] reach: selection box choices tapped in their use dialogs: the relic piece box's ") +
                  "first relic opened " + relicDetail + ", the hero piece box's first shard opened ItemDetailTipDialog");
  co_return co_await CloseBag(std::move(bag), "the selection box choices");
}

}  // namespace client
