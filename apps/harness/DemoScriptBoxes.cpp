// The tour's boxes from the bag: the selection box's choices and pieces, and the bag's pieces tab
// with the rank rewards.

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "camp/base/SLBDialog.h"
#include "commerce/BagDialog.h"
#include "config/SystemUnlockID.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "item/FragmentCells.h"
#include "item/ItemBubble.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemUseDialog.h"
#include "item/UnitItem.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScript {

// The number of choices the selection box panel under `root` (its child "treasureList") lists on
// its page `list` ("list" relics, "list2" heroes, "list3" hero pieces), or -1 when the panel is
// not there.
int SelectBoxChoices(platform::GComponent* root, const char* list) {
  auto* panel = root ? dynamic_cast<platform::GComponent*>(root->GetChild("treasureList")) : nullptr;
  auto* choices = panel ? dynamic_cast<platform::GList*>(panel->GetChild(list)) : nullptr;
  return choices ? choices->NumItems() : -1;
}

// The compose progress the hero piece page under `root` draws, cell by cell ("held/needed"), or
// "(none)" for a cell that is no piece cell.
std::string SelectBoxPieceProgress(platform::GComponent* root) {
  auto* panel = root ? dynamic_cast<platform::GComponent*>(root->GetChild("treasureList")) : nullptr;
  auto* pieces = panel ? dynamic_cast<platform::GList*>(panel->GetChild("list3")) : nullptr;
  std::string shown;
  for (int i = 0; pieces && i < pieces->NumChildren(); ++i) {
    auto* chip = dynamic_cast<item::UnitRoleChip*>(pieces->GetChildAt(i));
    shown += std::string(shown.empty() ? "" : ", ") + (chip && chip->_barNum ? chip->_barNum->Text() : "(none)");
  }
  return shown;
}

// What a selection box of the bag lists on its page: its cell tapped, then the bag's use button
// (the use dialog's choice panel), then the bag's large cell (the tip's choice panel). The
// choices counted in each, or -1 for a step that did not come.
struct BoxChoices {
  BoxChoices() = default;
  int use = -1;
  int tip = -1;
  std::string progress;  // the piece page's progress in the use dialog
};

// Taps the cell of item `id` on the bag's first page (which opens the bag's bubble over it),
// closes the tip the tap shows over the bag and taps the bag's use button; false (with its line)
// when a step does not come.
platform::Task<bool> UseFromBag(commerce::BagDialog& bag, std::int32_t id) {
  int index = -1;
  for (std::size_t i = 0; i < bag._itemWrapInfos.size(); ++i) {
    if (bag._itemWrapInfos[i].ID() == id) index = static_cast<int>(i);
  }
  platform::GList* items = bag._lists[0];
  if (!Shows(index >= 0 && items, "item " + std::to_string(id) + " in the bag")) co_return false;
  items->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* cell = items->GetItemAt(index);
  const bool cellTapped = cell && cell->FireClick();
  core::Log::Info("[Demo] tap the bag's cell of item " + std::to_string(id) + (cellTapped ? "" : " (not taken)"));
  if (!cellTapped || !Shows(bag.SelectInfo().ID() == id, "the selected item " + std::to_string(id))) co_return false;
  // The tap opens the bag's bubble over the cell.
  if (!Shows(bag._bubble && bag._bubble->Visible(), "the bag's bubble over the tapped cell")) co_return false;
  if (auto bubble = Visible<item::ItemDetailTipDialog>("ItemDetailTipDialog")) bubble->Close();
  co_return Click(bag._useBtn, "the bag's use button");
}

platform::Task<BoxChoices> BoxChoicesFromBag(std::shared_ptr<commerce::BagDialog> bag, std::int32_t box, const char* list) {
  BoxChoices choices;
  if (!co_await UseFromBag(*bag, box)) co_return choices;
  auto use = co_await WaitVisible<item::ItemUseDialog>("ItemUseDialog", "the selection box's use dialog");
  if (!use) co_return choices;
  choices.use = SelectBoxChoices(use->Content.get(), list);
  choices.progress = SelectBoxPieceProgress(use->Content.get());
  use->Close();
  use.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ItemUseDialog"); }, "the use dialog closed"))
    co_return choices;
  // The selected item's large cell opens the box's tip, with the same choice panel.
  platform::GComponent* loaded = bag->_loadItem ? bag->_loadItem->Component() : nullptr;
  const bool loadedTapped = loaded && loaded->FireClick();
  core::Log::Info(std::string("[Demo] tap the bag's large cell of the selection box") + (loadedTapped ? "" : " (not taken)"));
  if (!loadedTapped) co_return choices;
  auto tip = co_await WaitVisible<item::ItemDetailTipDialog>("ItemDetailTipDialog", "the selection box's tip");
  if (!tip) co_return choices;
  choices.tip = SelectBoxChoices(tip->_widget, list);
  tip->Close();
  tip.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ItemDetailTipDialog"); }, "the tip closed"))
    choices.tip = -1;
  co_return choices;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::OpenSelectBox() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kBox = 2002;  // the sample's hero selection box, two in the demo bag
  // The bag's button sits on the base screen, under the Building tab.
  if (!co_await TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  auto bag = co_await WaitVisible<commerce::BagDialog>("BagDialog", "the bag");
  if (!bag) co_return false;
  const BoxChoices heroes = co_await BoxChoicesFromBag(bag, kBox, "list2");
  if (!Shows(heroes.use == 2, "the use dialog's hero choices") || !Shows(heroes.tip == 2, "the tip's hero choices"))
    co_return false;
  core::Log::Info("[Demo] reach: hero selection box opened from the bag: its use dialog and its tip list " +
                  std::to_string(heroes.use) + " hero choices");
  // The hero piece box (2003: shards of the two sample heroes, 4 of 10 Ember shards held) and the
  // relic piece box (2004: pieces of relics 1 and 2), one of each in the demo bag.
  const BoxChoices pieces = co_await BoxChoicesFromBag(bag, 2003, "list3");
  if (!Shows(pieces.use == 2 && pieces.tip == 2, "the hero piece box's choices") ||
      !Shows(pieces.progress == "4/10, 0/10", "the hero piece page's progress (" + pieces.progress + ")"))
    co_return false;
  const BoxChoices relics = co_await BoxChoicesFromBag(bag, 2004, "list");
  if (!Shows(relics.use == 2 && relics.tip == 2, "the relic piece box's choices")) co_return false;
  core::Log::Info("[Demo] reach: hero piece and relic piece boxes opened from the bag: " + std::to_string(pieces.use) +
                  " hero pieces drawn with their progress " + pieces.progress + ", " + std::to_string(relics.use) + " relics");
  // The march haste (3200), a camp buff item used at once, while its buff (8320, two hours
  // left from the login) still runs: the use button asks first, with the time the buff has left.
  if (!co_await UseFromBag(*bag, 3200)) co_return false;
  auto ask = co_await WaitVisible<quest::MsgDialog>("MsgDialog", "the buff item's question");
  if (!ask) co_return false;
  core::Log::Info("[Demo] the buff item's question: \"" + ask->content() + "\"");
  const std::string question = ask->content();
  const bool timeShown = std::any_of(question.begin(), question.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (!Shows(timeShown, "the running buff's time left in the question")) co_return false;
  platform::GObject* cancel = ask->Content ? ask->Content->GetChildByPath("widget.cancelBtn") : nullptr;
  if (!Click(cancel, "the question's cancel button")) co_return false;
  ask.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("MsgDialog"); }, "the question to close"))
    co_return false;
  core::Log::Info("[Demo] reach: camp buff item asked before its use from the bag: its buff still runs");
  // The contribution book (3201, one in the demo bag): the bag hands its use dialog the clan
  // battle's use of the book, which the dialog's confirm calls in place of the item request.
  if (!co_await UseFromBag(*bag, 3201)) co_return false;
  auto book = co_await WaitVisible<item::ItemUseDialog>("ItemUseDialog", "the contribution book's use dialog");
  if (!book) co_return false;
  if (!Shows(static_cast<bool>(book->GetAct), "the clan battle's use of the book in its use dialog")) co_return false;
  if (!Click(book->_okBtn, "the book's use button")) co_return false;
  book.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("ItemUseDialog"); },
                        "the book's use dialog closed"))
    co_return false;
  core::Log::Info("[Demo] reach: contribution book used from the bag through the clan battle's use");
  bag->DoClose();
  bag.reset();
  auto& dialogs = ui::UIDialogManager::Instance();
  if (!co_await WaitFor([&] { return !dialogs.GetDialog("BagDialog"); }, "the bag to close")) co_return false;
  if (auto base = dialogs.GetDialog("SLBDialog")) base->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  std::vector<std::string> gone{"BagDialog", "ItemUseDialog", "ItemDetailTipDialog", "SLBDialog"};
  const bool home = co_await WaitHome(std::move(gone), "the bag");
  co_return home;
}

platform::Task<bool> DemoScript::OpenBagPiecesAndRankRewards() {
  using namespace detail_DemoScript;
  // The bag's third tab holds the pieces; the sample's hero shard carries its race and stars as
  // show values (7105: race 2, four stars), which its cell draws as marks.
  constexpr int kPiecesTab = 2;
  constexpr std::int32_t kShard = 7105;
  // The bag's button sits on the base screen, under the Building tab.
  if (!co_await TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  auto bag = co_await WaitVisible<commerce::BagDialog>("BagDialog", "the bag");
  if (!bag) co_return false;
  auto* tab = bag->Content ? bag->Content->GetChild("tab3") : nullptr;
  if (!Click(tab, "the bag's pieces tab")) co_return false;
  platform::GList* pieces = bag->_lists[kPiecesTab];
  std::string raceUrl;
  auto drawn = [&] {
    for (int i = 0; pieces && i < pieces->NumChildren(); ++i) {
      auto* cell = dynamic_cast<item::UnitItem*>(pieces->GetChildAt(i));
      if (!cell || cell->itemId != kShard) continue;
      auto* piece = dynamic_cast<item::UnitPiece*>(cell);
      platform::GLoader* mark = piece ? piece->raceIcon : cell->race;
      raceUrl = mark && mark->Visible() ? mark->Url() : std::string();
      return !raceUrl.empty();
    }
    return false;
  };
  if (!co_await WaitFor(drawn, "the race mark on the bag's shard cell")) co_return false;
  core::Log::Info("[Demo] reach: bag's pieces tab drew " + std::to_string(pieces->NumChildren()) + " cells, shard " +
                  std::to_string(kShard) + " with its race mark " + raceUrl);
  // The equipment group's tab and its sub-tabs: the spare equipment, the relics with pieces, the
  // spare gems and the spare jewels (the login's records), each shown as the bag's entries.
  auto* group = bag->Content->GetChild("tab2");
  if (!Click(group, "the bag's equipment tab")) co_return false;
  std::string shown;
  for (const char* sub : {"equipTab", "relicTab", "gemTab", "jewelTab"}) {
    if (!Click(bag->Content->GetChild(sub), (std::string("the bag's ") + sub).c_str())) co_return false;
    co_await platform::Yield();
    if (!Shows(!bag->_itemWrapInfos.empty(), std::string("the bag's entries under ") + sub)) co_return false;
    shown += std::string(shown.empty() ? "" : ", ") + std::to_string(bag->_itemWrapInfos.size()) + " " + sub;
  }
  core::Log::Info("[Demo] reach: bag's equipment tab listed its sub-tabs' records: " + shown);
  bag->DoClose();
  bag.reset();
  auto& dialogs = ui::UIDialogManager::Instance();
  if (!co_await WaitFor([&] { return !dialogs.GetDialog("BagDialog"); }, "the bag to close")) co_return false;
  if (auto base = dialogs.GetDialog("SLBDialog")) base->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
  std::vector<std::string> bagGone{"BagDialog", "SLBDialog"};
  const bool bagClosed = co_await WaitHome(std::move(bagGone), "the bag's pieces");
  co_return bagClosed;
}
}  // namespace client
