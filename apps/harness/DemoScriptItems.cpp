// The tour's look into a time gift's days: the Week Gift's use dialog (from the bag on the base
// screen) lists its days; a tap on the first day opens the tip of the item that day gives.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "commerce/BagDialog.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemUseDialog.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptItems {

constexpr std::int32_t kBox = 2005;  // the Week Gift, a time gift of three days (its first claimed)

}  // namespace detail_DemoScriptItems

platform::Task<bool> DemoScript::TapTimeGiftDay() {
  using namespace detail_DemoScript;
  using detail_DemoScriptItems::kBox;
  if (!co_await TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  auto bag = co_await WaitVisible<commerce::BagDialog>("BagDialog", "the bag");
  if (!bag || !co_await UseFromBag(*bag, kBox)) co_return false;
  const auto listed = [](const item::ItemUseDialog& d) { return d._list3 && d._list3->NumItems() > 0; };
  auto use = co_await WaitVisible<item::ItemUseDialog>("ItemUseDialog", "the time gift's use dialog", listed);
  if (!use) co_return false;
  const int contents = use->_list3->NumItems();
  if (!TapControl(use->_list3->GetItemAt(0), "the time gift's first day")) co_return false;
  auto& dialogs = ui::UIDialogManager::Instance();
  auto tip = co_await WaitVisible<item::ItemDetailTipDialog>("ItemDetailTipDialog", "the first day's item tip");
  if (!tip) co_return false;
  core::Log::Info("[Demo] reach: time gift " + std::to_string(kBox) + "'s use dialog listed " + std::to_string(contents) +
                  " days, the first day's item tip opened (ItemDetailTipDialog)");
  // The tip closes at a tap beside it.
  if (!TapMaskUnder(*tip, "the item tip")) co_return false;
  tip.reset();
  if (!co_await WaitFor([&] { return !dialogs.GetDialog("ItemDetailTipDialog"); }, "the item tip to close")) co_return false;
  use->Close();
  use.reset();
  bag->DoClose();
  bag.reset();
  if (!co_await WaitFor([&] { return !dialogs.GetDialog("BagDialog"); }, "the bag to close")) co_return false;
  if (auto base = dialogs.GetDialog("SLBDialog")) base->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  std::vector<std::string> gone{"BagDialog", "ItemUseDialog", "ItemDetailTipDialog", "SLBDialog"};
  co_return co_await WaitHome(std::move(gone), "the time gift's days");
}

}  // namespace client
