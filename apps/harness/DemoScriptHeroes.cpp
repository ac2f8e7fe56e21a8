// The tour's hero and gear steps: the summon, the gem fed and strengthened, the altar's hero
// seated, a spare hero broken down, the stars risen, the worn equipment enchanted, forged and shown
// in its detail, reached from the hero bag as the player reaches them.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/ActivityDraws.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/ui/EquipAwakenSuccessDialog.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "gear/equipment/ui/EquipEnchantmentDialog.h"
#include "gear/equipment/ui/EquipForgeDialog.h"
#include "gear/equipment/ui/EquipTabWidget.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/gems/ui/UnitGemStrong.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroAltarDialog.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroBreakDialog.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroSelectDialog.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/StarHRiseDialog.h"
#include "hero/ui/StarUpHighLevelPage.h"
#include "hero/ui/UnitSkill.h"
#include "home/HomeTabWidget.h"
#include "mapscreens/TileDetailCampPanels.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "widget/VerticalAsset.h"

namespace client {

// Each step here taps one control and then waits for what that tap should bring about; the first
// step that fails ends the summon with false. On success the result is whether the home screen
// came back after the summoning screen closed.
platform::Task<bool> DemoScript::Summon() {
  using detail_DemoScript::Click;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  // The client carries no sounds: the draw results' reveal sounds get silent stand-in clips.
  platform::AssetManager& assets = platform::AssetManager::Current();
  // An empty sound name is skipped, and a name already registered keeps its clip, so a second run,
  // or two fields holding the same name, registers nothing twice. This has to come before the
  // draw, whose results play these sounds.
  for (const std::string& sound : {data::ClientParameterFields::SoundDrawOne, data::ClientParameterFields::SoundDrawTen}) {
    if (!sound.empty() && !assets.IsRegistered(sound))
      assets.RegisterAsset(sound, std::make_shared<platform::AudioClip>(sound, 1.0f));
  }
  auto screen = co_await detail_DemoScript::OpenFromFeature<commerce::GachaCombineDialog>(
      config::SystemUnlockID::Draw, "GachaCombineDialog", "the summoning screen");
  // Besides logging a miss, this check guards the lines below, which read _gacha and its _oneBtn
  // without testing them again.
  if (!screen || !detail_DemoScript::Shows(screen->_gacha && screen->_gacha->_oneBtn, "the summoning screen")) co_return false;
  core::Log::Info("[Demo] the summoning screen shows pool " + std::to_string(screen->_gacha->_drawPoolId) + ", draws " +
                  detail_DemoScript::Text(screen->_gacha->_num));
  if (!Click(screen->_gacha->_oneBtn->Content(), "the single draw")) co_return false;
  std::shared_ptr<commerce::TenGoodsDialog> results;
  // Each poll looks the dialog up again and stores it in results, so once the wait succeeds the
  // variable holds the very dialog that passed the test. Waiting for a non-empty revealed list,
  // not just for the dialog, means the counts logged next belong to a draw that has arrived.
  auto shown = [&] {
    results = Visible<commerce::TenGoodsDialog>("TenGoodsDialog");
    return results && !results->revealed.empty();
  };
  if (!co_await WaitFor(shown, "the draw results")) co_return false;
  core::Log::Info("[Demo] the draw results reveal " + std::to_string(results->_showNum) + " of " +
                  std::to_string(results->_showNum2) + " draws; dialog stack:" + DialogStack());
  // The skip closes a finished reveal and sends the fly effect to the screen.
  while (results->_showIndex < results->_showNum - 1) Click(results->_skipBtn, "skip");
  // One tap more than the loop makes. The loop taps while _showIndex is below _showNum - 1: with
  // 10 draws it stops at index 9, with a single draw it stops at index 0. This tap then falls on
  // the last draw, the finished reveal that a skip closes.
  Click(results->_skipBtn, "skip");
  // This reference and the screen's are dropped before the wait for home. Held in the coroutine,
  // they would keep the closed dialogs' objects alive for as long as the wait lasts.
  results.reset();
  screen->Close();
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"GachaCombineDialog", "TenGoodsDialog"}, "the summoning screen");
  co_return co_await std::move(home);
}

// Returns a description of what was fed, for the caller's log line, and an empty string on
// failure; the success text is never empty, so the caller can test it with empty(). The panel is
// taken by reference across several waits, so the caller must hold the gem page that owns it until
// this ends.
platform::Task<std::string> DemoScript::FeedGemDust(gear::UnitGemStrong& panel) {
  using namespace detail_DemoScript;
  // The experience items come first in the material list: the one-key fill chooses them with the
  // spare gems the level cap leaves room for; a tap on each chosen gem's cell takes it back, the
  // first item's minus button one item back and the item's own tap one again.
  if (panel.itemWrapInfos.empty()) {
    // Called with a constant false just for its log line; the failure itself is reported by the
    // empty string.
    Shows(false, "the strengthen panel's experience items");
    co_return std::string();
  }
  if (!Click(panel._btnOneKeyAdd ? panel._btnOneKeyAdd->_btnOneKeyAdd : nullptr, "the strengthen panel's one-key fill"))
    co_return std::string();
  if (!co_await WaitFor([&] { return !panel.eatItemExpInfos.empty(); }, "the one-key fill's experience items"))
    co_return std::string();
  // Counted before the loop below takes the gems back, because by the end of that loop the list is
  // empty and the returned text still needs the number.
  const std::size_t gemsFilled = panel.eatGemStoneInfos.size();
  const int items = static_cast<int>(panel.itemWrapInfos.size());
  // Gem cells follow the experience items, so with 3 items the first gem cell is child 3. The
  // entries of chooseGemIndex use the same numbering as the list's children, which is why i is
  // searched for directly. The loop ends early once no chosen gem is left.
  for (int i = items; i < panel._materialList->NumChildren() && !panel.eatGemStoneInfos.empty(); ++i) {
    platform::GObject* cell = panel._materialList->GetChildAt(i);
    if (cell && std::find(panel.chooseGemIndex.begin(), panel.chooseGemIndex.end(), i) != panel.chooseGemIndex.end()) {
      cell->FireClick();
    }
  }
  // StrengthenGem relies on this: it recognises its own gem by eatGemStoneInfos becoming
  // non-empty. A gem left over from the fill would make its first tapped cell pass as the fed gem.
  if (!Shows(panel.eatGemStoneInfos.empty(), "the one-key fill's gems taken back")) co_return std::string();
  // The cast gives null both for a missing child and for a cell of another type, so the one test
  // below covers the two cases.
  auto* first = dynamic_cast<gear::UnitGemItem*>(panel._materialList->GetChildAt(0));
  if (!first || !first->_item) {
    Shows(false, "the strengthen panel's experience item cell");
    co_return std::string();
  }
  // The count is read three times: after the fill, after the minus and after the item's tap. A
  // fill of 5 must read 5, 4 and 5 again. No wait stands between the taps and the readings, so the
  // test expects the panel to change its count within the click itself.
  const std::int64_t filled = first->chooseItemNum;
  if (!Click(first->_btnMinus, "the experience item's minus button")) co_return std::string();
  const std::int64_t less = first->chooseItemNum;
  const bool added = first->_item->FireClick();
  core::Log::Info(std::string("[Demo] tap the experience item's cell") + (added ? "" : " (not taken)"));
  if (!Shows(added && less == filled - 1 && first->chooseItemNum == filled, "the experience item's count back at the fill's"))
    co_return std::string();
  // The first entry of itemWrapInfos is the item shown in cell 0, the cell just tapped, so this ID
  // and the count beside it describe the same item.
  const std::int32_t id = panel.itemWrapInfos.front().ID();
  co_return "item " + std::to_string(id) + " x" + std::to_string(first->chooseItemNum) + " from the one-key fill (" +
      std::to_string(gemsFilled) + " spare gem taken back)";
}

// Feeds one spare gem and some experience items to the gem the first hero wears, then runs the
// stage, inherit and reset steps on the same open page. The gem page stays referenced by gems
// throughout, because panel is a plain pointer into it and the later steps take the page by
// reference.
platform::Task<bool> DemoScript::StrengthenGem() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  // As the player reaches it: the hero list, the first hero's detail and its gem tab.
  auto list = co_await OpenHeroList();
  if (!list || !TapHeroRow(*list, 0)) co_return false;
  auto tabs = co_await WaitVisible<hero::HeroDetailTabWidget>("HeroDetailTabWidget", "the hero detail's tab bar");
  if (!tabs || !tabs->gemstone) co_return Shows(false, "the hero detail's gem tab");
  if (!Click(tabs->gemstone->Content(), "the hero detail's gem tab")) co_return false;
  // The page counts as ready once it has a worn gem with a UID. Without that test the wait could
  // end on a page not yet filled, and worn and before would be read from an empty record.
  auto gems = co_await WaitVisible<gear::GemDialog>("GemDialog", "the gem page", [](const gear::GemDialog& d) {
    return d._strongBtn && d._gemStrong && !d.wearGemWrapInfo.UID().empty();
  });
  if (!gems) co_return false;
  const std::string worn = gems->wearGemWrapInfo.UID();  // a copy: a push replaces the page's record
  // Kept from before the feeding as the mark to beat: the strengthening counts as done when the
  // record's Level is above it.
  const std::int32_t before = gems->wearGemWrapInfo.Info().Level;
  if (!Click(gems->_strongBtn->Content(), "the gem page's strengthen tab")) co_return false;
  // The panel pointer is read afresh on each poll, since it may not be there when the tab is first
  // tapped. A non-empty selectGemStoneInfos is required as well as filled cells, because a list
  // showing experience items alone would offer no gem to feed.
  const auto offered = [&] {
    gear::UnitGemStrong* panel = gems->_gemStrong;
    return panel && panel->_materialList && panel->_materialList->NumChildren() > 0 && !panel->selectGemStoneInfos.empty();
  };
  if (!co_await WaitFor(offered, "the strengthen panel's materials")) co_return false;
  gear::UnitGemStrong* panel = gems->_gemStrong;
  // This must run before a spare gem is tapped. It uses the one-key fill and takes the filled gems
  // back, so it leaves the chosen experience items in place and eatGemStoneInfos empty for the
  // loop below.
  const std::string dust = co_await FeedGemDust(*panel);
  if (dust.empty()) co_return false;
  // The first spare gem's cell (after the experience items), tapped to feed it to the worn gem.
  std::string fed;
  // A taken tap is not enough: the cell counts once a gem appears in eatGemStoneInfos. Cells whose
  // tap leaves that list empty are passed over, and the first one that fills it sets fed and ends
  // the loop, so a single gem is offered up.
  for (int i = 0; i < panel->_materialList->NumChildren() && fed.empty(); ++i) {
    platform::GObject* cell = panel->_materialList->GetChildAt(i);
    const bool tapped = cell && cell->FireClick();
    if (tapped && !panel->eatGemStoneInfos.empty()) fed = panel->eatGemStoneInfos.front().UID();
  }
  core::Log::Info("[Demo] tap the strengthen panel's cell of a spare gem" +
                  (fed.empty() ? std::string(" (not taken)") : " " + fed));
  if (fed.empty()) co_return false;
  if (!Click(panel->_btnStrong, "the strengthen button")) co_return false;
  // The record is looked up by hero and slot at each poll, so it is the current one even after a
  // push. The UID test makes sure the slot still holds the same gem; a different gem of a higher
  // level would otherwise pass as the strengthened one.
  const auto levelled = [&] {
    const pbproto::GemstoneInfo* record = gear::GemHelper::GetWearGemBySlot(*agent, gems->heroUID, gems->chooseSlotIndex);
    return record && record->StoneUid == worn && record->Level > before;
  };
  if (!co_await WaitFor(levelled, "the strengthened gem's record")) co_return false;
  // Looked up again for the log, as the pointer found inside the wait's test does not leave it. A
  // missing record is logged as level 0 and does not stop the step.
  const pbproto::GemstoneInfo* record = gear::GemHelper::GetWearGemBySlot(*agent, gems->heroUID, gems->chooseSlotIndex);
  core::Log::Info("[Demo] reach: gem strengthened: " + worn + " fed " + fed + " from level " + std::to_string(before) + " to " +
                  std::to_string(record ? record->Level : 0) + ", with " + dust);
  // These steps work on the page as the strengthening left it, one after another: stage,
  // inheritance, then the reset. A failure in one skips those after it and leaves the screens
  // open.
  if (!co_await RaiseGemStage(*gems) || !co_await InheritGem(*gems)) co_return false;
  if (!co_await ResetGem(*gems)) co_return false;
  // The page reference and the panel pointer are given up together. Once gems lets go, the page
  // may be destroyed, and panel would then point at freed memory.
  gems.reset();
  panel = nullptr;
  tabs->CloseAll();
  tabs.reset();
  list.reset();
  std::vector<std::string> gone{"GemDialog", "HeroUpgradeDialog", "HeroDetailTabWidget", "HeroDialog"};
  const bool home = co_await LeaveAssist(std::move(gone), "the gem page");
  co_return home;
}

// Seats the spare hero on the altar and takes it off again, judging both by the AltarCellID in the
// hero's record and not by the screen. Since the hero ends on no cell, a later step finds it as
// unseated as this one did.
platform::Task<bool> DemoScript::SeatAltarHero() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h3";  // a spare hero of the demo account, seated on no altar cell
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  // A missing record gives -1, which equals neither the 1 awaited after seating nor the 0 awaited
  // after taking off. A hero that vanished from the account therefore fails the wait and is not
  // mistaken for an unseated one.
  const auto cellOf = [agent] {
    const pbproto::HeroInfo* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
    return record ? record->AltarCellID : -1;
  };
  auto altar = co_await OpenFromFeature<hero::HeroAltarDialog>(config::SystemUnlockID::HeroAltar, "HeroAltarDialog", "the altar");
  if (!altar) co_return false;
  // The altar's first cell, free in the demo account's login, found again after each wait.
  const auto firstCell = [&]() -> platform::GObject* {
    platform::GList* cells = altar->_heroPage ? altar->_heroPage->_list : nullptr;
    return cells && cells->NumChildren() > 0 ? cells->GetChildAt(0) : nullptr;
  };
  // The cells may appear later than the dialog. The tap below uses firstCell() without a null
  // test, so it depends on this wait having succeeded.
  if (!co_await WaitFor([&] { return firstCell() != nullptr; }, "the altar's cells")) co_return false;
  const bool opened = firstCell()->FireClick();
  core::Log::Info(std::string("[Demo] tap the altar's first cell") + (opened ? "" : " (not taken)"));
  if (!opened) co_return false;
  const auto listed = [](const hero::HeroSelectDialog2& d) { return d._list && d._list->NumChildren() > 0; };
  auto picker = co_await WaitVisible<hero::HeroSelectDialog2>("HeroSelectDialog2", "the altar's hero choice", listed);
  if (!picker) co_return false;
  // The position in _wrapInfos is used as the item index in the list, so the two must be in the
  // same order. -1 stands for not found and is refused before the list is scrolled.
  int index = -1;
  for (std::size_t i = 0; i < picker->_wrapInfos.size(); ++i) {
    if (picker->_wrapInfos[i].UID() == kHero) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, "the spare hero among the altar's choices")) co_return false;
  // The wanted cell may lie outside the shown part of the list. It is scrolled to first, and the
  // yield gives the screen a turn to update before the cell is asked for; a null cell is then
  // logged as a tap not taken.
  picker->_list->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* heroCell = picker->_list->GetItemAt(index);
  const bool chosen = heroCell && heroCell->FireClick();
  core::Log::Info(std::string("[Demo] tap the altar choice's cell of ") + kHero + (chosen ? "" : " (not taken)"));
  if (!chosen || !Click(picker->_okBtn, "the altar choice's OK button")) co_return false;
  picker.reset();
  // Cells are numbered from 1 in the record, so the list's child 0 is cell 1. Waiting for the
  // record means the server's answer has arrived, and not merely that the dialog closed.
  if (!co_await WaitFor([&] { return cellOf() == 1; }, "the hero seated on the altar")) co_return false;
  // Asked for as the plain dialog base type, since all this step does with the result is close it.
  auto seated = co_await WaitVisible<ui::UIDialog>("HeroAltarSuccessDialog", "the altar's seating result");
  if (!seated) co_return false;
  seated->Close();
  seated.reset();
  // The same cell again: the hero is taken off after the confirmation box.
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("HeroAltarSuccessDialog"); },
                        "the seating result closed"))
    co_return false;
  // Fetched again and tested for null, because the waits above gave the page time to rebuild its
  // list after the seating.
  platform::GObject* cell = firstCell();
  const bool again = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the altar's first cell again") + (again ? "" : " (not taken)"));
  if (!again) co_return false;
  auto box = co_await WaitVisible<hero::HeroMsgDialog>("HeroMsgDialog", "the altar's take-off box");
  if (!box || !Click(box->_okBtn, "the take-off box's OK button")) co_return false;
  box.reset();
  // Zero is the record's value for a hero on no cell. The altar is closed only after it arrives,
  // so the log line below reports both halves of the round trip as done.
  if (!co_await WaitFor([&] { return cellOf() == 0; }, "the hero taken off the altar")) co_return false;
  core::Log::Info(std::string("[Demo] reach: altar cell 1 seated ") + kHero + " from the hero choice and took it off again");
  altar->Close();
  altar.reset();
  std::vector<std::string> gone{"HeroAltarDialog", "HeroSelectDialog2", "HeroAltarSuccessDialog", "HeroMsgDialog"};
  const bool home = co_await WaitHome(std::move(gone), "the altar");
  co_return home;
}

// Breaks down one spare hero from the hero bag. Before that it exercises the race tabs and the
// question asked for a hero in use elsewhere, and clears that pick again, so that the break button
// acts on the spare hero alone.
platform::Task<bool> DemoScript::BreakSpareHero() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h4";  // a spare hero of the demo account at level 1, in no team
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto bag = co_await OpenHeroBag();
  if (!bag || !bag->_heroBreakBtn) co_return Shows(false, "the hero bag's break button");
  if (!Click(bag->_heroBreakBtn->Content(), "the hero bag's break button")) co_return false;
  const auto listed = [](const hero::HeroBreakDialog& d) { return d._listHero && !d._dataList.empty(); };
  auto breaker = co_await WaitVisible<hero::HeroBreakDialog>("HeroBreakDialog", "the hero break screen", listed);
  if (!breaker) co_return false;
  // The race tabs: the second race's, then every race's again.
  const int tabs = breaker->_tabList ? breaker->_tabList->NumChildren() : 0;
  // The order matters: tab 0 comes last, so the list shows heroes of every race again when the
  // searches below go through _dataList. Ending on tab 1 could hide the spare hero or the held
  // one. A tab that is missing or takes no tap is logged but does not stop the step.
  for (int tab : {1, 0}) {
    platform::GObject* button = tab < tabs ? breaker->_tabList->GetChildAt(tab) : nullptr;
    const bool taken = button && button->FireClick();
    core::Log::Info("[Demo] tap the hero break screen's race tab " + std::to_string(tab) + (taken ? "" : " (not taken)"));
    co_await platform::Yield();
  }
  // A candidate another mode holds (a team of the trial tower, the arena, ...): its tap asks first,
  // and the question's OK picks it; the screen's clear button puts it back.
  int held = -1;
  // The first held hero ends the outer loop, since held is then no longer negative. The list mixes
  // heroes with card items, and the cards are skipped before their hero data is read.
  for (std::size_t i = 0; i < breaker->_dataList.size() && held < 0; ++i) {
    const hero::HeroBreakDialog::Data& d = breaker->_dataList[i];
    if (!d.IsHero) continue;
    for (pbproto::HeroHeldFlag flag : {pbproto::HeroHeldFlag::AltarCell, pbproto::HeroHeldFlag::Trail,
                                       pbproto::HeroHeldFlag::Arena, pbproto::HeroHeldFlag::Champ, pbproto::HeroHeldFlag::Lode}) {
      if (hero::HomeHeroHelper::IsHeldBy(d.heroWrapInfo, flag)) held = static_cast<int>(i);
    }
  }
  if (!Shows(held >= 0, "a break candidate another mode holds")) co_return false;
  // From here the candidate is known by a copy of its UID, not by its position, since a redrawn
  // list may place it elsewhere. The checks after the question compare against this UID.
  const std::string heldUid = breaker->_dataList[static_cast<std::size_t>(held)].UID();
  breaker->_listHero->ScrollToView(held);
  co_await platform::Yield();
  platform::GObject* heldCell = breaker->_listHero->GetItemAt(held);
  const bool asked = heldCell && heldCell->FireClick();
  core::Log::Info("[Demo] tap the held break candidate " + heldUid + (asked ? "" : " (not taken)"));
  if (!asked) co_return false;
  if (!co_await ConfirmBox("MsgDialog", "the held candidate's question")) co_return false;
  // The pick is made by the question's OK and not by the tap, so it may take a while to show. Both
  // the count and the UID are tested: the held hero must be the one pick, with nothing else chosen
  // beside it.
  if (!co_await WaitFor([&] { return breaker->_selectUIDs.size() == 1 && breaker->_selectUIDs.front() == heldUid; },
                        "the held candidate picked"))
    co_return false;
  // The clearing must have worked before the spare hero is picked. If the held hero stayed among
  // the picks, the break button below would break it along with the spare one.
  if (!Click(breaker->_quitBtn, "the hero break screen's clear button") ||
      !Shows(breaker->_selectUIDs.empty(), "the picks cleared"))
    co_return false;
  int index = -1;
  // Searched afresh, as the list may have changed since the first search. The IsHero test keeps a
  // card item with the same UID from being taken for the hero.
  for (std::size_t i = 0; i < breaker->_dataList.size(); ++i) {
    if (breaker->_dataList[i].IsHero && breaker->_dataList[i].UID() == kHero) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, "the spare hero among the break candidates")) co_return false;
  breaker->_listHero->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* cell = breaker->_listHero->GetItemAt(index);
  const bool picked = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the break candidate ") + kHero + (picked ? "" : " (not taken)"));
  // Exactly one pick is demanded right before the break, which cannot be taken back within this
  // step. Having started from cleared picks and just tapped the spare hero's cell, the single
  // entry is that hero.
  if (!picked || !Shows(breaker->_selectUIDs.size() == 1, "the picked break candidate")) co_return false;
  // Read while the pick still stands, before the break button gives the screen a reason to redraw
  // its returns; it is used in the log line alone.
  const std::size_t returns = breaker->_returnItems.size();
  if (!Click(breaker->_okBtn, "the hero break screen's break button")) co_return false;
  // The hero's record disappearing is the proof of the break. The agent is captured as a pointer
  // and the record looked up at each poll, so no stale record is held across the wait.
  const auto gone = [agent] { return hero::HomeHeroHelper::GetHeroInfo(*agent, kHero) == nullptr; };
  if (!co_await WaitFor(gone, "the broken hero's record gone")) co_return false;
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " broken from the hero bag's break screen, " +
                  std::to_string(returns) + " returns shown; the held candidate " + heldUid +
                  " picked on its question's OK and cleared");
  breaker->Close();
  breaker.reset();
  bag.reset();
  std::vector<std::string> left{"HeroBreakDialog", "HeroBagDialog1", "HeroDialog"};
  const bool home = co_await LeaveAssist(std::move(left), "the hero break screen");
  co_return home;
}

namespace detail_DemoScript {

// The hero bag opened from home and the cell of `heroUid` tapped, which opens the hero's detail;
// false (logged) when the bag does not list the hero or the cell takes no tap.
platform::Task<bool> TapHeroInBag(const char* heroUid) {
  // A true result says that the cell took the tap, not that the detail is open. The callers wait
  // for the screen they need themselves, each with its own condition.
  auto bag = co_await OpenHeroBag();
  if (!bag || !bag->_list) co_return Shows(false, "the hero bag's list");
  int index = -1;
  for (std::size_t i = 0; i < bag->_wrapInfos.size(); ++i) {
    // UID() is compared with the characters of heroUid, not with the pointer, and the position
    // found serves as the item index for the list below.
    if (bag->_wrapInfos[i].UID() == heroUid) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, std::string("hero ") + heroUid + " in the hero bag")) co_return false;
  bag->_list->ScrollToView(index);
  co_await platform::Yield();
  platform::GObject* cell = bag->_list->GetItemAt(index);
  const bool tapped = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the hero bag's cell of ") + heroUid + (tapped ? "" : " (not taken)"));
  co_return tapped;
}

// The hero's detail reached from the hero bag, and its star-up tab tapped; the tab bar, or null.
platform::Task<std::shared_ptr<hero::HeroDetailTabWidget>> OpenStarUpTab(const char* heroUid) {
  // The star-up page itself is not awaited here, because the callers need it in different states:
  // the high star page, a material card, or a card already filled. The returned tab bar lets them
  // hold on to it while they work.
  if (!co_await TapHeroInBag(heroUid)) co_return nullptr;
  auto tabs = co_await WaitVisible<hero::HeroDetailTabWidget>("HeroDetailTabWidget", "the hero detail's tab bar");
  if (!tabs || !tabs->starup) {
    Shows(false, "the hero detail's star-up tab");
    co_return nullptr;
  }
  if (!Click(tabs->starup->Content(), "the hero detail's star-up tab")) co_return nullptr;
  co_return tabs;
}

// As the player reaches a worn piece: the hero bag, the hero's cell (its detail opens on the level
// page), the slot of the piece on that page; the piece's detail page, or null (logged).
platform::Task<std::shared_ptr<gear::EquipDetailDialog>> OpenWornPiece(const char* heroUid, const char* pieceUid) {
  if (!co_await TapHeroInBag(heroUid)) co_return nullptr;
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  std::size_t slot = 0;
  // Records in detail and slot what it found, so that the tap after the wait uses the dialog and
  // position of the successful poll. A slot whose uid matches but whose object is still null does
  // not count, as there would be nothing to tap.
  const auto worn = [&] {
    detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
    if (!detail) return false;
    const auto& slots = detail->_equipPage._slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].uid == pieceUid && slots[i].object) {
        slot = i;
        return true;
      }
    }
    return false;
  };
  // WaitFor is handed a pointer to these characters, so the string is kept in a local that lives
  // on while the wait is suspended.
  const std::string what = std::string("the hero detail's slot of ") + pieceUid;
  if (!co_await WaitFor(worn, what.c_str())) co_return nullptr;
  // The log counts slots from 1, so index 0 is printed as slot 1. The tap's outcome is not tested
  // here: if it is not taken, the wait for the detail page fails and null is returned.
  Tap(detail->_equipPage._slots[slot].object, "the equipment slot " + std::to_string(slot + 1) + " of the hero detail");
  // Both buttons are part of the condition because the callers go on to read enchantmentBtn or
  // forgeBtn from the returned page without testing them for null.
  const auto filled = [](const gear::EquipDetailDialog& d) { return d.held && d.enchantmentBtn && d.forgeBtn; };
  co_return co_await WaitVisible<gear::EquipDetailDialog>("EquipDetailDialog", "the equipment detail page", filled);
}

// A screen's material card tapped, which opens the material choice; there the cell of `uid` (a hero,
// or else a card item) tapped, which must make it the one pick, and the choice's OK button; false
// (logged) when the card takes no tap or the choice does not offer `uid`.
platform::Task<bool> PickMaterial(platform::GObject* card, std::string screen, std::string uid, bool isHero) {
  // The screen name and the UID are taken by value, because this coroutine goes on using them
  // after its first wait, when a caller's temporary strings might be gone.
  const bool opened = card && card->FireClick();
  core::Log::Info("[Demo] tap the " + screen + "'s material card" + (opened ? "" : " (not taken)"));
  if (!opened) co_return false;
  const auto offered = [](const hero::HeroSelectDialog& d) { return d._list && !d._dataList.empty(); };
  auto choice = co_await WaitVisible<hero::HeroSelectDialog>("HeroSelectDialog", "the material choice", offered);
  if (!choice) co_return false;
  int entry = -1;
  std::string offeredUids;
  // Heroes and card items share this list, so an entry must match in kind as well as in UID. The
  // UIDs offered are gathered along the way and logged before the check, so a failed search leaves
  // the actual choices in the log.
  for (std::size_t i = 0; i < choice->_dataList.size(); ++i) {
    offeredUids += " " + choice->_dataList[i].UID();
    if (choice->_dataList[i].IsHero == isHero && choice->_dataList[i].UID() == uid) entry = static_cast<int>(i);
  }
  core::Log::Info("[Demo] the material choice offers" + offeredUids);
  const std::string kind = isHero ? "hero " : "card ";
  if (!Shows(entry >= 0, kind + uid + " among the material choice's entries")) co_return false;
  choice->_list->ScrollToView(entry);
  co_await platform::Yield();
  platform::GObject* pick = choice->_list->GetItemAt(entry);
  // The count of picks is read after the tap within the same expression. It must be exactly 1, so
  // a tap that put the entry beside an older pick, or took it off again, counts as not taken.
  const bool picked = pick && pick->FireClick() && choice->_selectUIDs->size() == 1;
  core::Log::Info("[Demo] tap the material choice's cell of " + kind + uid + (picked ? "" : " (not taken)"));
  if (!picked) co_return false;
  // True here means that OK took the tap. Whether the card is filled is for the callers to wait
  // for, which they do with CheckCardFull before they press the rise button.
  co_return Click(choice->_okBtn, "the material choice's OK button");
}

// Waits for the server's record of `heroUid` above star `before` (and, given a `materialUid`, for
// that eaten hero's record to be gone), then for the star-up result, whose back button it taps;
// false (logged) when either does not come.
platform::Task<bool> TakeRiseResult(std::string heroUid, std::int32_t before, std::string materialUid = {}) {
  // Callers must read `before` ahead of the tap on the rise button; read afterwards it could
  // already be the new star, and the wait would then ask for one rise more.
  core::GameAgent* agent = core::GameAgent::Default();
  const auto risen = [agent, heroUid, before, materialUid] {
    const auto* record = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, heroUid) : nullptr;
    // With `before` at 4 the test passes once the record says 5 or more. An empty materialUid
    // leaves out the second half: callers pass a UID when a hero is eaten, whose record must
    // vanish, and leave it empty when a card item or nothing of the kind pays.
    return record && record->Star > before && (materialUid.empty() || !hero::HomeHeroHelper::GetHeroInfo(*agent, materialUid));
  };
  if (!co_await WaitFor(risen, "the risen hero's record")) co_return false;
  auto result = co_await WaitVisible<hero::RoleUpStarResultDialog>("RoleUpStarResultDialog", "the star-up result");
  co_return result&& Click(result->_backBtn, "the star-up result's back button");
}

// Closes the hero screens over the hero bag that a worn piece's loop opened, and the bag.
void CloseHeroBagScreens() {
  // Closes from the top down: the tab bar, the bag, the hero list. Each is looked up first and
  // skipped when it is not showing, so the same function serves loops that end with different
  // screens open. It waits for nothing; its callers follow it with WaitHome.
  if (auto tabs = Visible<hero::HeroDetailTabWidget>("HeroDetailTabWidget")) tabs->CloseAll();
  if (auto bag = Visible<hero::HeroBagDialog1>("HeroBagDialog1")) bag->Close();
  // The bag was opened from the heroes tab: its list closes and the main tab is tapped, as the
  // player goes back home.
  if (auto list = Visible<ui::UIDialog>("HeroDialog")) list->Close();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (bar) Click(bar->mainBtn, "the main tab");
}

}  // namespace detail_DemoScript

// Takes h7 through the two sub-star steps, then the star rise itself, with the same button on the
// same page. One dialog stays open throughout and swaps its page from the high star page to the
// awakening page at the end.
platform::Task<bool> DemoScript::RiseHighStarHero() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h7";  // the demo account's hero at star 14, one rise below the top star
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto tabs = co_await OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  // The dialog holds several pages, so its being visible does not tell which one is in use. The
  // high star page must belong to h7 and its own content must be visible.
  const auto high = [](const hero::HeroStarUpDialog& d) {
    return d._starUpHL && d._starUpHL->HeroUID() == kHero && d._starUpHL->Content() && d._starUpHL->Content()->Visible();
  };
  auto star = co_await WaitVisible<hero::HeroStarUpDialog>("HeroStarUpDialog", "the high star-up page", high);
  if (!star) co_return false;
  // Star 14 has two sub-star steps: each rise takes one and its result closes with a tap beside it;
  // after the second the page's first line fills and the next sub-star's button plays its effect.
  hero::StarUpHighLevelPage* page = star->_starUpHL.get();
  // The step number is also the sub-star the hero should have reached: after the first tap the
  // record must show at least 1, after the second at least 2. That ties each tap to its own answer
  // from the server.
  for (std::int32_t step = 1; step <= 2; ++step) {
    if (!page->_upBtn || !Click(page->_upBtn->Content(), "the high star-up page's rise button (a sub-star step)"))
      co_return false;
    const auto subRisen = [agent, step] {
      const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
      return record && record->SubStar() >= step;
    };
    if (!co_await WaitFor(subRisen, "the hero's sub-star record", {})) co_return false;
    auto sub = co_await WaitVisible<hero::RoleUpSubStarResultDialog>("RoleUpSubStarResultDialog", "the sub-star result");
    if (!sub) co_return false;
    for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
    // The result is dismissed by a tap on the mask beneath it, not by a button, so the mask must
    // exist before it can be tapped.
    if (!co_await WaitFor([&sub] { return MaskUnder(*sub) != nullptr; }, "the mask under the sub-star result", {}))
      co_return false;
    if (!TapMaskUnder(*sub, "the sub-star result")) co_return false;
    // Without this wait the second step could find the first step's result still on the stack and
    // take it for its own.
    const auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("RoleUpSubStarResultDialog"); };
    if (!co_await WaitFor(closed, "the closed sub-star result", {})) co_return false;
    sub.reset();
    // The record being up to date does not mean the page is, and the next tap is made on the page.
    // Step 1 asks only for the page's sub-star; step 2 also asks that _btnStar[1] has played its
    // effect, with the size tested before the index is used.
    const auto shown = [page, step] {
      return page->_heroWrapInfo.SubStar() >= step &&
             (step < 2 || (page->_btnStar.size() > 1 && page->_btnStar[1]->vfxPlays > 0));
    };
    if (!co_await WaitFor(shown, "the high star-up page's next sub-star", {})) co_return false;
  }
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " took the sub-star steps of star " +
                  std::to_string(page->_heroWrapInfo.Star()) + " on the high star-up page");
  // Read after both sub-star steps, which leave the star as it was; here it is 14, so
  // TakeRiseResult waits for a record of at least 15.
  const std::int32_t before = star->_starUpHL->_heroWrapInfo.Star();
  // The same button as in the loop. With the sub-star steps taken, this third tap raises the star
  // itself.
  if (!star->_starUpHL->_upBtn || !Click(star->_starUpHL->_upBtn->Content(), "the high star-up page's rise button"))
    co_return false;
  core::Log::Info(std::string("[Demo] the high star-up page's rise of star ") + std::to_string(before) + ": cost " +
                  (star->_starUpHL->_checkItemsOK ? "covered" : "not covered") + "; dialog stack:" + DialogStack());
  if (!co_await TakeRiseResult(kHero, before)) co_return false;
  // The line from the last sub-star fills while input is held; the player waits for its end.
  const auto lastFilled = [page] { return page->_btnStar.size() > 2 && page->_btnStar[2]->vfxPlays > 0; };
  if (!co_await WaitFor(lastFilled, "the high star-up page's filled last line", {})) co_return false;
  // Tests the same dialog as before, now for its awakening page. The rise is complete for the
  // player once that page shows the risen hero, which is later than the record's change.
  const auto awake = [](const hero::HeroStarUpDialog& d) {
    return d._starUpAwake && d._starUpAwake->HeroUID() == kHero && d._starUpAwake->Content() &&
           d._starUpAwake->Content()->Visible();
  };
  if (!co_await WaitFor([&] { return awake(*star); }, "the awakening page of the risen hero")) co_return false;
  const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " risen from the high star-up page from star " +
                  std::to_string(before) + " to " + std::to_string(record ? record->Star : 0) + ", its awakening page shown");
  // From here page must not be used: it points into the dialog that star keeps alive.
  star->Close();
  star.reset();
  tabs.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1", "RoleUpStarResultDialog"};
  const bool home = co_await WaitHome(std::move(left), "the high star-up page");
  co_return home;
}

// Unlike the same-hero rise, this one picks its material by hand: the card is tapped, h8 chosen
// from the list and confirmed, and only then is the rise button pressed.
platform::Task<bool> DemoScript::RiseStarWithMaterial() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h3";      // hero 7 at star 4, in no team: its next star takes one hero of star 4
  constexpr const char* kMaterial = "h8";  // the spare star-4 hero, in no team and no bond
  // The choice also offers h5 and h6 (star 4, in no team): their bonds are pushed only when the
  // trial tower's battle starts, later in the tour, so here they are still material.
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto tabs = co_await OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  // Beyond the right page being visible, the card list must have data and the role list a cell,
  // because the next steps tap that list's child 0 as the material card.
  const auto carded = [](const hero::HeroStarUpDialog& d) {
    return d._starUp && d._starUp->HeroUID() == kHero && d._starUp->Content() && d._starUp->Content()->Visible() &&
           !d._starUp->_cardList.empty() && d._starUp->_roleList && d._starUp->_roleList->NumChildren() > 0;
  };
  auto star = co_await WaitVisible<hero::HeroStarUpDialog>("HeroStarUpDialog", "the star-up page's material card", carded);
  if (!star) co_return false;
  hero::StarUpPage* page = star->_starUp.get();
  // Taken before the material is chosen and the rise pressed. At star 4 it makes the later wait
  // ask for a record above 4.
  const std::int32_t before = page->_heroWrapInfo.Star();
  // The material card: its tap opens the choice of heroes of the card's star.
  if (!co_await PickMaterial(page->_roleList->GetChildAt(0), "star-up page", kMaterial, true)) co_return false;
  // The choice's OK returns before the page is known to have taken the pick. Pressing rise with
  // the card still empty would leave the step waiting for a star that does not come.
  if (!co_await WaitFor([page] { return page->CheckCardFull(); }, "the star-up page's full material card")) co_return false;
  if (!page->_upBtn || !Click(page->_upBtn->Content(), "the star-up page's rise button")) co_return false;
  // Given h8 as the material, the wait also needs that hero's record to be gone, which shows that
  // the chosen hero was the one eaten.
  if (!co_await TakeRiseResult(kHero, before, kMaterial)) co_return false;
  const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " risen from the star-up page from star " +
                  std::to_string(before) + " to " + std::to_string(record ? record->Star : 0) + " with " + kMaterial +
                  " chosen for its material card");
  star->Close();
  star.reset();
  tabs.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroSelectDialog", "HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1",
                                "RoleUpStarResultDialog"};
  co_return co_await WaitHome(std::move(left), "the star-up page");
}

platform::Task<bool> DemoScript::RiseStarFromRiseScreen() {
  using namespace detail_DemoScript;
  // After the star-up loop the rise screen lists the free heroes of star 4 that can rise: h5 (hero 9,
  // whose first star is 3) before h6 (hero 8, first star 4). Its next star takes one hero of star 4 of
  // any race, which the bag's hero card 7104 (a star-4 card) pays, the choice listing it first.
  constexpr const char* kHero = "h5";
  constexpr const char* kCard = "card7104";
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  std::shared_ptr<hero::HeroDialog> list = co_await OpenHeroList();
  if (!list) co_return false;
  if (!Click(list->_starHRiseBtn, "the hero list's star rise button")) {
    co_return Shows(false, "the hero list's star rise button");
  }
  // No step here selects a hero: the screen itself puts one forward. Demanding that it is h5 makes
  // an unexpected order end in a failed wait, and not in the rise of some other hero.
  const auto carded = [](const hero::StarHRiseDialog& d) {
    return d._heroWrapInfo && d._heroUID == kHero && !d._cardList.empty() && d._roleList && d._roleList->NumChildren() > 0;
  };
  auto rise = co_await WaitVisible<hero::StarHRiseDialog>("StarHRiseDialog", "the star rise screen's material card", carded);
  if (!rise) co_return false;
  const std::int32_t before = rise->_heroWrapInfo->HeroInfo.Star();
  // The false marks the material as a card item, so a hero entry does not match even if its UID
  // were the same.
  if (!co_await PickMaterial(rise->_roleList->GetChildAt(0), "star rise screen", kCard, false)) co_return false;
  hero::StarHRiseDialog* screen = rise.get();
  if (!co_await WaitFor([screen] { return screen->CheckCardFull(); }, "the rise screen's full material card")) co_return false;
  if (!Click(rise->_upBtn, "the star rise screen's rise button")) co_return false;
  // No material UID is passed, because a hero card has no hero record whose disappearance could be
  // awaited; the risen star alone decides.
  if (!co_await TakeRiseResult(kHero, before)) co_return false;
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " risen from the hero list's star rise screen from star " +
                  std::to_string(before) + " to " + std::to_string(before + 1) + " with the hero card " + kCard +
                  " chosen for its material card");
  rise->Close();
  rise.reset();
  list.reset();
  // This loop opened neither the bag nor the tab bar, so those lookups are meant to find nothing;
  // what is used here is the closing of the hero list and the tap on the main tab.
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroSelectDialog", "StarHRiseDialog", "RoleUpStarResultDialog"};
  co_return co_await WaitHome(std::move(left), "the star rise screen");
}

// No material card is tapped in this step. What it shows is that the page fills the same-hero card
// without help, so the filling is awaited and its content checked before the rise is pressed.
platform::Task<bool> DemoScript::RiseStarWithSameHero() {
  using namespace detail_DemoScript;
  // After the rise screen's move h5 (hero 9) is at star 5, whose next star takes one copy of the same
  // hero at star 5: the account's spare h10, which the star-up page puts in the card by itself.
  constexpr const char* kHero = "h5";
  constexpr const char* kCopy = "h10";
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto tabs = co_await OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  // A full card is part of the readiness test here, while the other star-up loops reach that state
  // by their own picks. If the page does not fill the card, the step ends at this wait.
  const auto filled = [](const hero::HeroStarUpDialog& d) {
    return d._starUp && d._starUp->HeroUID() == kHero && d._starUp->Content() && d._starUp->Content()->Visible() &&
           !d._starUp->_cardList.empty() && d._starUp->CheckCardFull();
  };
  auto star =
      co_await WaitVisible<hero::HeroStarUpDialog>("HeroStarUpDialog", "the star-up page's filled same-hero card", filled);
  if (!star) co_return false;
  hero::StarUpPage* page = star->_starUp.get();
  const std::vector<hero::StarRiseCard> cards = page->Cards();
  // The number of inputs is tested before the first is read, so an empty card yields false. The
  // check has to precede the rise button, since the rise consumes whatever hero the card holds.
  const bool copy = cards.front().source == hero::StarRiseSource::Role && cards.front().inputs.size() == 1 &&
                    cards.front().inputs.front() == kCopy;
  if (!Shows(copy, std::string("the same-hero card filled with ") + kCopy)) co_return false;
  const std::int32_t before = page->_heroWrapInfo.Star();
  if (!page->_upBtn || !Click(page->_upBtn->Content(), "the star-up page's rise button")) co_return false;
  // Both effects are awaited: h5 above its star 5, and the record of h10 gone.
  if (!co_await TakeRiseResult(kHero, before, kCopy)) co_return false;
  const auto* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " risen from the star-up page from star " +
                  std::to_string(before) + " to " + std::to_string(record ? record->Star : 0) + " with its copy " + kCopy +
                  " put in the same-hero card by the page");
  star->Close();
  star.reset();
  tabs.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1", "RoleUpStarResultDialog"};
  co_return co_await WaitHome(std::move(left), "the star-up page");
}

// Looks without changing anything: no rise button is pressed, and the material choice is dismissed
// by its mask. The hero keeps its star.
platform::Task<bool> DemoScript::ShowSameRaceCard() {
  using namespace detail_DemoScript;
  // h5 (hero 9, race 4) stands at star 6 after the same-hero move; its next star asks one hero of its
  // race at star 6, which the account lacks: the card shows unfilled and its choice offers nobody.
  constexpr const char* kHero = "h5";
  auto tabs = co_await OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  const auto carded = [](const hero::HeroStarUpDialog& d) {
    if (!d._starUp || d._starUp->HeroUID() != kHero || !d._starUp->Content() || !d._starUp->Content()->Visible()) return false;
    const auto& cards = d._starUp->_cardList;
    // The kind of the first card is tested too, not just its presence, so the wait cannot end on a
    // card asking for some other sort of material.
    return !cards.empty() && cards.front().source == hero::StarRiseSource::SameRare && d._starUp->_roleList &&
           d._starUp->_roleList->NumChildren() > 0;
  };
  auto star = co_await WaitVisible<hero::HeroStarUpDialog>("HeroStarUpDialog", "the star-up page's same-race card", carded);
  if (!star) co_return false;
  hero::StarUpPage* page = star->_starUp.get();
  // Copied, because the card's count and star are logged after the choice has opened and closed,
  // by which time the page may have rebuilt its list.
  const hero::StarRiseCard card = page->_cardList.front();
  platform::GObject* cell = page->_roleList->GetChildAt(0);
  const bool opened = cell && cell->FireClick();
  core::Log::Info(std::string("[Demo] tap the star-up page's same-race card") + (opened ? "" : " (not taken)"));
  if (!opened) co_return false;
  const auto sameRace = [](const hero::HeroSelectDialog& d) { return d._source == hero::HeroSelectDialog::Source::SameRare; };
  auto choice = co_await WaitVisible<hero::HeroSelectDialog>("HeroSelectDialog", "the same-race material choice", sameRace);
  if (!choice) co_return false;
  // These two values are read while the choice is open, as its reference is dropped right after
  // the tap on the mask. The number offered is reported in the log and not tested.
  const std::size_t offered = choice->_dataList.size();
  const std::int32_t race = choice->_rare;
  if (!TapMaskUnder(*choice, "the same-race material choice")) co_return false;
  choice.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("HeroSelectDialog"); },
                        "the same-race material choice closed"))
    co_return false;
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + "'s star-up page showed its same-race card (" +
                  std::to_string(card.num) + " of race " + std::to_string(race) + " at star " + std::to_string(card.star) +
                  "), whose choice offered " + std::to_string(offered) + " heroes");
  star->Close();
  star.reset();
  tabs.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroSelectDialog", "HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the star-up page");
}

// Adds a first word to a worn piece that has none. That starting state is a precondition: success
// is recognised by the piece's word list no longer being empty.
platform::Task<bool> DemoScript::EnchantWornEquipment() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h1";
  constexpr const char* kPiece = "e2";  // h1's Dragon Mail: quality 7, star 15, no word yet
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto page = co_await OpenWornPiece(kHero, kPiece);
  if (!page || !Click(page->enchantmentBtn->Content(), "the equipment detail page's enchantment button")) co_return false;
  page.reset();
  // The screen must have both a drawn list and words to choose from, since the next steps tap the
  // list's first row and expect it to become the selection.
  const auto offered = [](const gear::EquipEnchantmentDialog& d) {
    return d.list && d.list->NumChildren() > 0 && !d.selectWordList.empty();
  };
  auto screen = co_await WaitVisible<gear::EquipEnchantmentDialog>("EquipEnchantmentDialog", "the enchantment screen", offered);
  if (!screen) co_return false;
  // The first word the next slot can take (the choosable words come first).
  const std::int32_t word = screen->showWordList.empty() ? 0 : screen->showWordList.front();
  // The tap has to move the selection to index 0. A row that takes the click but does not become
  // the selection would leave the confirm button without the intended word.
  platform::GObject* entry = screen->list->GetChildAt(0);
  const bool chosen = entry && entry->FireClick() && screen->selectedIndex == 0;
  core::Log::Info("[Demo] tap the enchantment screen's word " + std::to_string(word) + (chosen ? "" : " (not taken)") +
                  "; its cost row " + std::to_string(screen->equipWordCostId));
  if (!chosen) co_return false;
  if (!Click(screen->upBtn, "the enchantment screen's confirm button")) co_return false;
  // With a piece that already carried a word this test would pass at once, before the server had
  // answered.
  const auto added = [agent] {
    const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
    return record && !record->WordList.empty();
  };
  if (!co_await WaitFor(added, "the enchanted piece's record")) co_return false;
  const auto listed = [](const gear::EquipEnchantmentSussDialog& d) { return !d.wordList.empty(); };
  auto result =
      co_await WaitVisible<gear::EquipEnchantmentSussDialog>("EquipEnchantmentSussDialog", "the enchantment result", listed);
  if (!result) co_return false;
  const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
  // Taken from the server's record and not from the word tapped, so the log shows what was really
  // put on the piece; 0 stands for no record or no word.
  const std::int32_t got = record && !record->WordList.empty() ? record->WordList.front().Word : 0;
  core::Log::Info(std::string("[Demo] reach: equipment ") + kPiece + " enchanted from its enchantment screen: word " +
                  std::to_string(got) + " on slot 1, the result lists " + std::to_string(result->wordList.size()) + " word");
  result->Close();
  result.reset();
  screen->Close();
  screen.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"EquipEnchantmentSussDialog", "EquipEnchantmentDialog", "EquipDetailDialog",
                                "HeroUpgradeDialog",          "HeroDetailTabWidget",    "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the enchantment screen");
}

// Feeds one spare piece to a worn one. Two changes in the records are awaited together, the
// experience gained and the spare piece gone, so neither alone counts as a forging.
platform::Task<bool> DemoScript::ForgeWornEquipment() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h1";
  constexpr const char* kPiece = "e1";  // h1's Iron Bow: forge experience 0 of 100
  constexpr const char* kFood = "a";    // the spare Iron Bow, 10 forge experience
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto page = co_await OpenWornPiece(kHero, kPiece);
  if (!page || !Click(page->forgeBtn->Content(), "the equipment detail page's forge button")) co_return false;
  page.reset();
  const auto offered = [](const gear::EquipForgeDialog& d) { return d._list && !d._wrapInfos.empty() && d._upBtn; };
  auto forge = co_await WaitVisible<gear::EquipForgeDialog>("EquipForgeDialog", "the forge screen", offered);
  if (!forge) co_return false;
  // Without a held piece the mark is 0. For e1, at experience 0, whatever is gained from the food
  // will put the record above it.
  const std::int64_t before = forge->_held ? forge->_held->Exp : 0;
  int index = -1;
  for (std::size_t i = 0; i < forge->_wrapInfos.size(); ++i) {
    if (forge->_wrapInfos[i].EquipUid == kFood) index = static_cast<int>(i);
  }
  if (!Shows(index >= 0, std::string("piece ") + kFood + " among the forge screen's materials")) co_return false;
  forge->_list->ScrollToView(index);
  co_await platform::Yield();
  // The cast gives null for a missing cell or one of another kind. The pick is then confirmed in
  // _selects under the food's UID, which must count exactly one; a second tap or a neighbouring
  // piece would not satisfy it.
  auto* food = dynamic_cast<gear::UnitEquipSelect*>(forge->_list->GetItemAt(index));
  const bool picked = food && food->equip && food->equip->FireClick() && forge->_selects.Get(kFood) == 1;
  core::Log::Info(std::string("[Demo] tap the forge screen's material ") + kFood + (picked ? "" : " (not taken)"));
  if (!picked) co_return false;
  if (!Click(forge->_upBtn, "the forge screen's forge button")) co_return false;
  const auto forged = [agent, before] {
    const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
    return record && record->Exp > before && !gear::EquipHelper::GetInfo(*agent, kFood);
  };
  if (!co_await WaitFor(forged, "the forged piece's record")) co_return false;
  const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
  core::Log::Info(std::string("[Demo] reach: equipment ") + kPiece + " forged from its forge screen with " + kFood +
                  ": experience " + std::to_string(before) + " to " + std::to_string(record ? record->Exp : 0));
  forge.reset();
  // The equipment tab widget is not among the screens CloseHeroBagScreens deals with, so it is
  // closed here first, if it is showing.
  if (auto tabs = Visible<gear::EquipTabWidget>("EquipTabWidget")) tabs->DoClose();
  CloseHeroBagScreens();
  std::vector<std::string> left{"EquipForgeDialog",  "EquipTabWidget",      "EquipDetailDialog",
                                "HeroUpgradeDialog", "HeroDetailTabWidget", "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the forge screen");
}

// Feeds essences to a worn piece in two rounds until its awakening step rises, after first trying
// out the essence cell's tap and minus. The two rounds are expected to end in a step rise, because
// the success screen is awaited right after them.
platform::Task<bool> DemoScript::AwakenWornEquipment() {
  using namespace detail_DemoScript;
  constexpr const char* kHero = "h1";
  constexpr const char* kPiece = "e2";       // h1's Dragon Mail: awakening step 1, level 0, 20 of 150 experience
  constexpr const char* kFood = "essence1";  // awakening essence, 40 experience each, 8 in the bag
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  auto page = co_await OpenWornPiece(kHero, kPiece);
  // The forge button of an awakenable piece opens its awakening.
  if (!page || !Click(page->forgeBtn->Content(), "the equipment detail page's forge button")) co_return false;
  page.reset();
  const auto fed = [](const gear::EquipAwakeningDialog& d) {
    return d.held && d._itemList && d._itemList->NumChildren() > 0 && !d.itemWrapItems.empty() && d._fastBtn && d._forgeBtn;
  };
  auto screen = co_await WaitVisible<gear::EquipAwakeningDialog>("EquipAwakeningDialog", "the awakening screen", fed);
  if (!screen) co_return false;
  const std::int32_t stepBefore = screen->curStep;
  // Reads the current count of chosen essences at each call, so the same helper gives the number
  // after the taps, after the minus and after each fast fill.
  const auto chosen = [&] { return screen->selectItemItems.Get(kFood); };
  // The essence cell: two taps choose two, its minus gives one back.
  const int index = static_cast<int>(screen->equipWrapItems.size());
  // The item list shows the pieces of equipment before the items, so the first item sits at the
  // number of pieces: with 3 pieces, at index 3. The counts checked below are kept under the
  // essence's UID, so a different item in that cell would be noticed.
  auto* cell = dynamic_cast<gear::UnitEquipSelect*>(screen->_itemList->GetItemAt(index));
  if (!Shows(cell && cell->equip && cell->reduceBtn, std::string("the awakening screen's cell of ") + kFood)) co_return false;
  for (int i = 0; i < 2; ++i) TapControl(cell->equip, "the awakening screen's essence cell");
  const std::int32_t picked = chosen();
  // Looked up again after the two taps, which may have redrawn the list and put another object in
  // the cell's place.
  cell = dynamic_cast<gear::UnitEquipSelect*>(screen->_itemList->GetItemAt(index));
  if (!cell || !Click(cell->reduceBtn, "the essence cell's minus button")) co_return false;
  const std::int32_t kept = chosen();
  // Compares 0 + 2 taps with 2 and 2 - 1 with 1. An essence chosen beforehand would spoil the
  // first count and stop the step here.
  if (!Shows(picked == 2 && kept == 1, "2 essences chosen by the cell and 1 given back by its minus")) co_return false;
  // Twice: the fast button fills what the level lacks, the forge button feeds it.
  std::vector<std::string> levels;
  for (int round = 0; round < 2; ++round) {
    if (!Click(screen->_fastBtn->Content(), "the awakening screen's fast button")) co_return false;
    // Must be read before the forge button, since feeding uses up the choice; it goes into the log
    // entry of this round.
    const std::int32_t filled = chosen();
    const std::int32_t levelBefore = screen->curLevel;
    const std::int32_t stepNow = screen->curStep;
    if (!Click(screen->_forgeBtn->Content(), "the awakening screen's forge button")) co_return false;
    // Level and step are both compared. A step rise may bring the level back to a number it had
    // before: from step 1 level 0 to step 2 level 0 the level alone would show no change.
    const auto risen = [&] { return screen->curLevel != levelBefore || screen->curStep != stepNow; };
    if (!co_await WaitFor(risen, "the fed piece on the awakening screen")) co_return false;
    // One entry per round, and a failed round leaves the method, so the log line further down can
    // read levels[0] and levels[1] without testing the size.
    levels.push_back(std::to_string(filled) + " essences to step " + std::to_string(screen->curStep) + " level " +
                     std::to_string(screen->curLevel));
  }
  // The step risen: the success screen shows the piece as it was and the step's new attributes.
  const auto shown = [](const gear::EquipAwakenSuccessDialog& d) { return d.before && d._skillText1; };
  auto result =
      co_await WaitVisible<gear::EquipAwakenSuccessDialog>("EquipAwakenSuccessDialog", "the awakening's success", shown);
  if (!result) co_return false;
  // The text and the step are copied out now, because the dialog is dismissed and its reference
  // dropped before they are logged.
  const std::string gained = Text(result->_skillText1);
  const std::int32_t resultStep = result->nextStep;
  const auto masked = [&] { return MaskUnder(*result) != nullptr; };
  if (!co_await WaitFor(masked, "the mask beside the awakening's success")) co_return false;
  if (!TapMaskUnder(*result, "the awakening's success")) co_return false;
  result.reset();
  // The awakening screen lies under this dialog, so the closing of the screens does not begin
  // until the success has gone.
  const auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("EquipAwakenSuccessDialog"); };
  if (!co_await WaitFor(closed, "the awakening's success to close")) co_return false;
  const pbproto::EquipInfo* record = gear::EquipHelper::GetInfo(*agent, kPiece);
  core::Log::Info(std::string("[Demo] reach: equipment ") + kPiece + " awakened from its awakening screen: step " +
                  std::to_string(stepBefore) + ", " + levels[0] + ", then " + levels[1] + "; the success showed step " +
                  std::to_string(resultStep) + " with \"" + gained + "\"" +
                  (record && screen->isMaxStage ? ", the top step" : ""));
  screen.reset();
  if (auto tabs = Visible<gear::EquipTabWidget>("EquipTabWidget")) tabs->DoClose();
  CloseHeroBagScreens();
  std::vector<std::string> left{"EquipAwakenSuccessDialog", "EquipAwakeningDialog", "EquipTabWidget", "EquipDetailDialog",
                                "HeroUpgradeDialog",        "HeroDetailTabWidget",  "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the awakening screen");
}
// Lists the equipment the server pushed, then opens the first piece the first hero wears and logs
// what its detail page shows. It changes nothing on the account.
platform::Task<bool> DemoScript::ShowEquipDetail() {
  using namespace detail_DemoScript;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  // A reference into the agent's data and not a copy. It is used up to the log line below and not
  // after the first wait, where a push could alter the list under it.
  const auto& pieces = agent->Get<gear::EquipData>().infolist;
  if (!Shows(!pieces.empty(), "the equipment node")) co_return false;
  std::string owned;
  for (const pbproto::EquipInfo& piece : pieces)
    owned +=
        " " + piece.EquipUid + " (" + std::to_string(piece.EquipID) + (piece.Owner.empty() ? "" : " on " + piece.Owner) + ")";
  core::Log::Info("[Demo] the server pushed " + std::to_string(pieces.size()) + " pieces of equipment:" + owned);
  // As the player reaches it: the hero list, the first hero's detail and the slot of the piece the
  // hero wears.
  auto list = co_await OpenHeroList();
  if (!list || !TapHeroRow(*list, 0)) co_return false;
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  std::size_t slot = 0;
  std::string uid;
  // Takes the first slot that has both a UID and an object, whichever piece that is;
  // OpenWornPiece, by contrast, looks for one given piece.
  auto worn = [&] {
    detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
    if (!detail) return false;
    const auto& slots = detail->_equipPage._slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].uid.empty() || !slots[i].object) continue;
      slot = i;
      uid = slots[i].uid;  // a copy: a push may replace the page's slots
      return true;
    }
    return false;
  };
  if (!co_await WaitFor(worn, "the hero detail's worn equipment")) co_return false;
  Tap(detail->_equipPage._slots[slot].object, "the equipment slot " + std::to_string(slot + 1) + " of the hero detail");
  // The held record may be set before the labels are written, so the name's text must be non-empty
  // too; the log line below quotes these labels.
  const auto filled = [](const gear::EquipDetailDialog& d) { return d.held && !Text(d.itemName).empty(); };
  std::shared_ptr<gear::EquipDetailDialog> page =
      co_await WaitVisible<gear::EquipDetailDialog>("EquipDetailDialog", "the equipment detail page", filled);
  if (!page) co_return false;
  std::string lines;
  for (const player::AttrCell& attr : page->attrDatas) lines += "\n  attribute \"" + attr.name + "\"";
  core::Log::Info("[Demo] the equipment detail page shows " + uid + " \"" + Text(page->itemName) + "\", type \"" +
                  Text(page->equipType) + "\", power \"" + Text(page->itemScore) + "\", " +
                  std::to_string(page->list ? page->list->NumItems() : 0) +
                  " attribute rows:" + (lines.empty() ? "\n  (none)" : lines) + "\n; dialog stack:" + DialogStack());
  page->Close();
  page.reset();
  // When the tab bar is showing, closing it takes the hero's pages with it; otherwise the level
  // page is closed directly. detail is set at this point, as the wait for the worn piece succeeded
  // on it.
  if (auto tabs = Visible<hero::HeroDetailTabWidget>("HeroDetailTabWidget")) {
    tabs->CloseAll();
  } else {
    detail->Close();
  }
  detail.reset();
  list.reset();
  auto home = detail_DemoScript::LeaveAssist({"EquipDetailDialog", "HeroUpgradeDialog", "HeroDetailTabWidget", "HeroDialog"},
                                             "the equipment detail page");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::GradeUpCappedHero() {
  using namespace detail_DemoScript;
  // h3 (hero 7) stands at level 10, the cap of grade 0; grade 1 costs three gems and unlocks the
  // Fire Arrow's grade step (Burning Arrow). It comes after the tour's battles, in which h3 fights at
  // grade 0.
  constexpr const char* kHero = "h3";
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return Shows(false, "the game agent");
  // The hero's grade as the server's record holds it now; -1 without a record.
  const auto gradeNow = [agent] {
    // The -1 for a missing record is lower than each real grade, so it fails the starting check
    // below and cannot count as a raised grade later.
    const pbproto::HeroInfo* record = hero::HomeHeroHelper::GetHeroInfo(*agent, kHero);
    return record ? record->Grade : -1;
  };
  const std::int32_t grade = gradeNow();
  if (!Shows(grade >= 0, std::string("hero ") + kHero)) co_return false;
  if (!co_await TapHeroInBag(kHero)) co_return false;
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  // The level cap is part of the condition because the same up button serves both purposes: at the
  // cap it leads to the grade-up screen, which is the one awaited next.
  const auto capped = [&] {
    detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
    return detail && detail->_upgrade && detail->_upgrade->_heroUID == kHero && detail->_upgrade->state.isMaxGradeLevel &&
           detail->_upgrade->_upBtn;
  };
  if (!co_await WaitUntil(capped, "the hero detail's level page at the grade's level cap")) co_return false;
  if (!Click(detail->_upgrade->_upBtn->Content(), "the level page's up button at the grade's level cap")) co_return false;
  std::shared_ptr<hero::HeroGradeUpDialog> screen;
  // Both the skill IDs and the drawn skill cells are required: the log line reads the first ID,
  // and the tap goes to the first cell.
  const auto offered = [&] {
    screen = Visible<hero::HeroGradeUpDialog>("HeroGradeUpDialog");
    return screen && screen->_heroUID == kHero && screen->_upBtn && screen->_skills && !screen->_skillIds.empty() &&
           screen->_skills->NumChildren() > 0;
  };
  if (!co_await WaitUntil(offered, "the grade-up screen with the skill its next grade unlocks")) co_return false;
  std::string cost;
  // Gathers each cost item with the amount needed and the amount owned, so the log shows which
  // item is short if the check of canGradeUp further down fails.
  for (const auto& [id, count] : screen->needItems) {
    cost += " " + std::to_string(id) + " x" + std::to_string(count) + " (owned " +
            std::to_string(hero::HeroServices::MoneyNum(id)) + ")";
  }
  core::Log::Info("[Demo] the grade-up screen of " + std::string(kHero) + " lists " + std::to_string(screen->_attrDatas.size()) +
                  " lines and unlocks skill " + std::to_string(screen->_skillIds.front()) + ", cost" + cost +
                  (screen->canGradeUp ? "" : " (short)"));
  // These two tests serve twice, for the skill detail opened from the grade-up screen and again
  // from the result. The first detail must be gone before the second is opened, or the second wait
  // would be met by the old dialog.
  const auto detailShown = [] { return Visible<ui::UIDialog>("SkillDetailDialog") != nullptr; };
  const auto detailGone = [] { return !ui::UIDialogManager::Instance().GetDialog("SkillDetailDialog"); };
  if (!TapControl(screen->_skills->GetChildAt(0), "the grade-up screen's unlocked skill")) co_return false;
  if (!co_await WaitUntil(detailShown, "the unlocked skill's detail")) co_return false;
  Visible<ui::UIDialog>("SkillDetailDialog")->Close();
  if (!co_await WaitUntil(detailGone, "the unlocked skill's detail to close")) co_return false;
  // Tested before the button, so that a missing cost ends the step with its own message and not
  // with a long wait for a grade that cannot change.
  if (!Shows(screen->canGradeUp, "the grade-up's cost held")) co_return false;
  if (!Click(screen->_upBtn, "the grade-up screen's grade-up button")) co_return false;
  screen.reset();
  // gradeNow is captured by reference, which holds because it is a local of this coroutine and
  // lives on through the wait. With the hero at grade 0 the test passes from grade 1 on.
  const auto raised = [&gradeNow, grade] { return gradeNow() > grade; };
  if (!co_await WaitUntil(raised, "the server's record of the hero at its next grade")) co_return false;
  std::shared_ptr<hero::RoleUpGradeResultDialog> result;
  const auto shown = [&] {
    result = Visible<hero::RoleUpGradeResultDialog>("RoleUpGradeResultDialog");
    return result && result->_skills && result->_skills->NumChildren() > 0 && result->_backBtn;
  };
  if (!co_await WaitUntil(shown, "the grade-up result with its unlocked skill")) co_return false;
  // The row is a plain pointer into the result's list. The name is copied from it and its skill
  // tapped at once, and the pointer is cleared before the next wait, after which the row might no
  // longer exist.
  auto* row = dynamic_cast<hero::RoleUpGradeResultDialog::SkillItem*>(result->_skills->GetChildAt(0));
  const std::string name = row && row->_skillName ? Text(row->_skillName) : std::string("(none)");
  if (!TapControl(row ? row->_skill : nullptr, "the grade-up result's unlocked skill")) co_return false;
  row = nullptr;
  if (!co_await WaitUntil(detailShown, "the unlocked skill's detail from the result")) co_return false;
  Visible<ui::UIDialog>("SkillDetailDialog")->Close();
  if (!co_await WaitUntil(detailGone, "the unlocked skill's detail to close")) co_return false;
  if (!Click(result->_backBtn, "the grade-up result's back button")) co_return false;
  result.reset();
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " raised from grade " + std::to_string(grade) + " to " +
                  std::to_string(gradeNow()) + " from its level page's grade-up screen, which unlocked " + name);
  // The level page is still referenced from the start of the step; it is released before its
  // screens are closed, so the wait for home does not hold it.
  detail.reset();
  CloseHeroBagScreens();
  std::vector<std::string> left{"HeroGradeUpDialog", "RoleUpGradeResultDialog", "SkillDetailDialog",
                                "HeroUpgradeDialog", "HeroDetailTabWidget",     "HeroBagDialog1"};
  co_return co_await WaitHome(std::move(left), "the grade-up screen", {}, {});
}
}  // namespace client
