// The tour's altar cells and pages: the altar opens from its button in the main screen's second
// column; its equipment and gem tabs show the altar's pieces on the brands of their owners, whose
// cells open the pieces' details; the cell that cools down after a take-off is sped up through its
// cost box, the next closed cell is unlocked (the cell after it answering with a tip meanwhile),
// finished at once through its cost box and made valid with a tap; the tab bar above the altar leads to the artifact contracts,
// and its back button closes both screens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "gear/artifacts/ui/AltarTabWidget.h"
#include "hero/data/HeroData.h"
#include "hero/ui/HeroAltarDialog.h"
#include "home/MainDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIServiceDialogs.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

namespace detail_DemoScriptAltar {

using detail_DemoScript::Click;
using detail_DemoScript::WaitUntil;

using Altar = hero::HeroAltarDialog;

hero::HeroData* Heroes() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<hero::HeroData>() : nullptr;
}

// The state the server last pushed for the cell, 0 when the player has no such cell.
int CellState(std::int32_t cellId) {
  hero::HeroData* heroes = Heroes();
  if (!heroes) return 0;
  for (const pbproto::AltarCellInfo& cell : heroes->altarSlots) {
    if (cell.CellID == cellId) return static_cast<int>(cell.State);
  }
  return 0;
}

// The altar's list item `index` on its hero page, found again after each wait.
platform::GObject* CellItem(const Altar& altar, int index) {
  platform::GList* cells = altar._heroPage ? altar._heroPage->_list : nullptr;
  return cells && index < cells->NumChildren() ? cells->GetChildAt(index) : nullptr;
}

platform::GObject* WidgetChild(const Altar& altar, const char* name) {
  return altar._widget ? altar._widget->GetChild(name) : nullptr;
}

// The brands a page shows, as "hero:piece" each.
std::string Brands(const Altar::AltarPage* page) {
  std::string out;
  if (!page) return "(no page)";
  for (const auto& brand : page->brands()) {
    if (!brand || !brand->Content() || !brand->Content()->Visible()) continue;
    const std::string piece = !brand->shown().equip.empty() ? brand->shown().equip : brand->shown().gemstone;
    out += (out.empty() ? "" : ", ") + brand->heroUID + (piece.empty() ? "" : ":" + piece);
  }
  return out.empty() ? "(none)" : out;
}

int VisibleBrands(const Altar::AltarPage* page) {
  int count = 0;
  if (!page) return 0;
  for (const auto& brand : page->brands()) {
    if (brand && brand->Content() && brand->Content()->Visible()) ++count;
  }
  return count;
}

bool Tapped(platform::GObject* control, const std::string& what) {
  const bool taken = control && control->FireClick();
  core::Log::Info("[Demo] tap the altar's " + what + (taken ? "" : " (not taken)"));
  return taken;
}

// Taps the cell item and the OK button of the message box the tap opens, then waits for the
// server's record of the cell in `state`.
platform::Task<bool> TapCellThroughBox(const Altar& altar, int index, std::int32_t cellId, int state, std::string what) {
  if (!Tapped(CellItem(altar, index), what)) co_return false;
  std::shared_ptr<quest::MsgDialog> box;
  if (!co_await WaitUntil([&] { return (box = DemoScript::Visible<quest::MsgDialog>("MsgDialog")) != nullptr; }, what + "'s box"))
    co_return false;
  core::Log::Info("[Demo] " + what + "'s box: \"" + box->content() + "\"");
  platform::GObject* widget = box->Content ? box->Content->GetChild("widget") : nullptr;
  platform::GObject* ok = widget && widget->AsCom() ? widget->AsCom()->GetChild("okBtn") : nullptr;
  if (!Click(ok, (what + "'s OK button").c_str())) co_return false;
  box.reset();
  const auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("MsgDialog"); };
  if (!co_await WaitUntil(closed, what + "'s box to close")) co_return false;
  co_return co_await WaitUntil(
      [cellId, state] { return CellState(cellId) == state; },
      "the server's record of altar cell " + std::to_string(cellId) + " in state " + std::to_string(state));
}

// Taps the page's tab and the first brand's piece cell, waits for the piece's detail `detail` and
// closes it.
platform::Task<bool> ShowPagePiece(const Altar& altar, const char* tab, Altar::AltarPage* page, bool equip, const char* detail) {
  if (!Click(WidgetChild(altar, tab), (std::string("the altar's ") + tab).c_str())) co_return false;
  if (!co_await WaitUntil([page] { return VisibleBrands(page) > 0; }, std::string("the brands of the altar's ") + tab))
    co_return false;
  const auto& brand = page->brands().front();
  platform::GComponent* cell = brand ? (equip ? brand->_equip : brand->_gemstone) : nullptr;
  const bool tapped = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the first brand's ") + (equip ? "equipment" : "gem") + " cell" +
                  (tapped ? "" : " (not taken)"));
  if (!tapped) co_return false;
  auto& dialogs = ui::UIDialogManager::Instance();
  const auto opened = [&] { return DemoScript::Visible<ui::UIDialog>(detail) != nullptr; };
  if (!co_await WaitUntil(opened, detail)) co_return false;
  if (auto shown = dialogs.GetDialog(detail)) shown->Close();
  co_return co_await WaitUntil([&] { return !dialogs.GetDialog(detail); }, std::string(detail) + " to close");
}

}  // namespace detail_DemoScriptAltar

platform::Task<bool> DemoScript::TendAltarCells() {
  using namespace detail_DemoScriptAltar;
  widget::SysFuncButton* entry = detail_DemoScript::MainScreenButton(config::SystemUnlockID::HeroAltar);
  if (!Click(entry, "the main screen's altar button")) co_return false;
  std::shared_ptr<Altar> altar;
  const auto shown = [&] {
    altar = Visible<Altar>("HeroAltarDialog");
    return altar && CellItem(*altar, 1) != nullptr;
  };
  if (!co_await WaitUntil(shown, "the altar's cells")) co_return false;
  const std::string heroBrands = Brands(altar->_heroPage.get());

  // The altar's pieces on their owners' brands, each piece's cell opening its detail.
  if (!co_await ShowPagePiece(*altar, "equipTab", altar->_equipPage.get(), true, "EquipDetailDialog")) co_return false;
  const std::string equipBrands = Brands(altar->_equipPage.get());
  if (!co_await ShowPagePiece(*altar, "gemTab", altar->_gemPage.get(), false, "GemAltarDialog")) co_return false;
  const std::string gemBrands = Brands(altar->_gemPage.get());
  if (!Click(WidgetChild(*altar, "roleTab"), "the altar's roleTab")) co_return false;
  core::Log::Info("[Demo] the altar's brands: heroes " + heroBrands + "; equipment " + equipBrands + "; gems " + gemBrands);

  // Cell 1 cools down since the hero was taken off; cell 2 is the next closed cell.
  constexpr int kValid = 3;
  if (!co_await WaitUntil([] { return CellState(1) == 4; }, "altar cell 1 cooling down")) co_return false;
  if (!co_await TapCellThroughBox(*altar, 0, 1, kValid, "cooling cell 1")) co_return false;
  if (!co_await TapCellThroughBox(*altar, 1, 2, 1, "closed cell 2")) co_return false;
  // While cell 2 unlocks, the cell after it is closed to the player: its tap answers with a tip.
  const std::string unlocking = ui::UITextSource::GetStr("AltarSlotUnlocking");
  if (!Tapped(CellItem(*altar, 2), "closed cell 3")) co_return false;
  if (!co_await WaitUntil([&] { return DemoScript::TipShown(unlocking); }, "closed cell 3's tip")) co_return false;
  // The unlocking cell counts down to its end.
  co_await platform::Yield();
  platform::GObject* item = CellItem(*altar, 1);
  auto* time = dynamic_cast<platform::GTextField*>(item && item->AsCom() ? item->AsCom()->GetChild("time") : nullptr);
  const std::string left = time ? time->Text() : std::string("(no time)");
  if (!co_await TapCellThroughBox(*altar, 1, 2, 2, "unlocking cell 2")) co_return false;
  if (!Tapped(CellItem(*altar, 1), "unlocked cell 2")) co_return false;
  if (!co_await WaitUntil([] { return CellState(2) == kValid; }, "altar cell 2 made valid")) co_return false;
  core::Log::Info("[Demo] reach: altar cells tended: cell 1's cool-down sped up, cell 2 unlocked (" + left +
                  " left, cell 3 closed meanwhile), finished at once and made valid; brands of heroes " + heroBrands +
                  ", equipment " + equipBrands + ", gems " + gemBrands);

  // The tab bar above the altar: its contract tab, then its back button closes both screens.
  std::shared_ptr<gear::AltarTabWidget> tabs;
  const auto tabsShown = [&] {
    tabs = nullptr;
    for (const auto& widget : altar->widgets()) {
      if (auto found = std::dynamic_pointer_cast<gear::AltarTabWidget>(widget)) tabs = found;
    }
    return tabs && tabs->_tabList && tabs->_tabList->GetButton(config::SystemUnlockID::ArtifactContract);
  };
  if (!co_await WaitUntil(tabsShown, "the altar's tab bar")) co_return false;
  if (!Click(tabs->_tabList->GetButton(config::SystemUnlockID::ArtifactContract), "the tab bar's artifact contract tab"))
    co_return false;
  if (!co_await WaitUntil([] { return Visible<ui::UIDialog>("ArtifactContractDialog") != nullptr; }, "the artifact contracts"))
    co_return false;
  if (!Click(tabs->_backBtn, "the tab bar's back button")) co_return false;
  tabs.reset();
  altar.reset();
  std::vector<std::string> gone{"HeroAltarDialog", "ArtifactContractDialog", "MsgDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the altar's cells", {}, {});
}

}  // namespace client
