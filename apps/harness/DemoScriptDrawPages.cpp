// The tour's draw pages past their first move: the lucky wheel (season 301) from its main screen
// button, whose draw button asks for a grand prize first, which the choice screen picks and
// confirms, and whose draw then spins the wheel to the server's prize and shows its reward list;
// and the harvest's new-hero draw from the harvest's tab bar: the featured hero's skill tabs
// turned, a skill's detail opened from its cell, and one draw from the pool, whose results the
// reveal shows and the skip closes; the harvest's gift packs from that page's gift button, the coin
// pack bought once its question is confirmed and the free supply's goods granted; the harvest's card
// board flipped to a full row; and the summoning screen's pool tabs, the race pools' tab with a race
// chosen, previewed and drawn; and
// the dream tree's galaxy, archer and fish pages from the dream tree's tab bar, each drawn once and five
// times (its five toggle), each draw's aim played to the drawn cards and its reward dialog closed;
// the archer page's five holds the grand prize, whose power shot fells every target on the field.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/draws/ActivityArcherDreamTreeDialog.h"
#include "activity/draws/ActivityFishDreamTreeDialog.h"
#include "activity/draws/ActivityGalaxyButterflyDreamTreeDialog.h"
#include "activity/draws/ActivityNewHeroDrawDialog.h"
#include "activity/draws/ArcherTargetUnit.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/DrawWheelDialog.h"
#include "activity/draws/DrawWheelSlots.h"
#include "activity/draws/FlipCardData.h"
#include "activity/draws/FlipCardDialog.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/pages/MoneyGiftTemple.h"
#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "config/ActivitySystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/MainDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "widget/UnitConsumeAsset.h"

namespace client {

namespace detail_DemoScript {

// Opens the season of the main screen button `entryId` (`season` names it) and taps its tab bar's
// tab of the page `dialog`; false with the wait's line when either does not come.
platform::Task<bool> OpenSeasonTab(config::SystemUnlockID entryId, std::string season, std::string dialog, std::string what) {
  {
    auto wait = WaitSeasonEntry(entryId, "the " + season + "'s entry on the main screen");
    widget::SysFuncButton* entry = co_await std::move(wait);
    if (!entry || !Click(entry, ("the " + season + "'s entry").c_str())) co_return false;
  }
  // The season opens on its main page, under its tab bar.
  std::shared_ptr<activity::ActivityTemplateTabWidget> bar;
  auto listed = [&] {
    bar = DemoScript::Visible<activity::ActivityTemplateTabWidget>("ActivityTemplateTabWidget");
    return bar && bar->Tab() && bar->Tab()->_tabList && bar->Tab()->_tabList->Count() > 0;
  };
  if (!co_await WaitUntil(listed, "the " + season + "'s tab bar")) co_return false;
  co_await platform::Yield();  // the bar lists its tabs in the frame after it shows
  {
    bar = DemoScript::Visible<activity::ActivityTemplateTabWidget>("ActivityTemplateTabWidget");
    int tab = -1;
    std::vector<const config::ActivitySystemUnlock*> rows;
    if (bar && bar->Tab() && bar->Tab()->_tabList) rows = bar->Tab()->_tabList->CfgList();
    for (std::size_t i = 0; i < rows.size() && tab < 0; ++i) {
      if (rows[i] && rows[i]->Dialog == dialog) tab = static_cast<int>(i);
    }
    platform::GList* tabs = bar && bar->Tab() && bar->Tab()->_tabList ? bar->Tab()->_tabList->Content() : nullptr;
    if (!Click(tabs && tab >= 0 && tab < tabs->NumChildren() ? tabs->GetChildAt(tab) : nullptr,
               ("the " + season + " bar's " + what + " tab").c_str()))
      co_return false;
    bar.reset();
  }
  co_return true;
}

}  // namespace detail_DemoScript

namespace detail_DemoScriptDrawPages {

namespace dd = detail_DemoScript;

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, std::string what) {
  co_return co_await dd::WaitFor(done, what.c_str(), {});
}

std::shared_ptr<activity::ActivityNewHeroDrawDialog> Page() {
  return DemoScript::Visible<activity::ActivityNewHeroDrawDialog>("ActivityNewHeroDrawDialog");
}

using dd::CloseShown;

std::shared_ptr<activity::DrawWheelDialog> Wheel() { return DemoScript::Visible<activity::DrawWheelDialog>("DrawWheelDialog"); }

std::int32_t Chosen() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<activity::DrawWheelData>().SelectId.Value() : 0;
}

// Opens the harvest (season 4) from its main screen button and taps its tab bar's tab of `dialog`.
platform::Task<bool> OpenHarvestTab(std::string dialog, std::string what) {
  co_return co_await dd::OpenSeasonTab(config::SystemUnlockID::ActivityABO1, "harvest", std::move(dialog), std::move(what));
}

// Waits for the draw reveal of `what`, skips it to its end and waits until it has closed; the
// number of results it revealed, or -1 when it never came.
platform::Task<int> SkipReveal(std::string what) {
  std::shared_ptr<commerce::TenGoodsDialog> results;
  auto shown = [&] {
    results = DemoScript::Visible<commerce::TenGoodsDialog>("TenGoodsDialog");
    return results && !results->revealed.empty();
  };
  if (!co_await WaitFor(shown, what)) co_return -1;
  const int revealed = results->_showNum;
  while (results->_showIndex < results->_showNum - 1) {
    if (!dd::Click(results->_skipBtn, "skip")) break;
  }
  dd::Click(results->_skipBtn, "skip");
  results.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("TenGoodsDialog"); }, "the reveal to close"))
    co_return -1;
  co_return revealed;
}

// Taps the card board's flip button `button` (`what` names it), closes the reward list the flip
// shows and waits until the board has checked its lines and come to rest.
platform::Task<bool> FlipAndRest(platform::GButton* button, std::string what) {
  if (!dd::Click(button, ("the card board's " + what).c_str())) co_return false;
  if (!co_await WaitFor([] { return DemoScript::Visible<ui::UIDialog>("GetRewardDialog") != nullptr; },
                        "the " + what + "'s reward list"))
    co_return false;
  if (auto shown = ui::UIDialogManager::Instance().GetDialog("GetRewardDialog")) shown->Close();
  co_return co_await WaitFor(
      [] {
        auto b = DemoScript::Visible<activity::FlipCardDialog>("FlipCardDialog");
        return b && !b->isDrawing;
      },
      "the card board to come to rest after the " + what);
}

}  // namespace detail_DemoScriptDrawPages

platform::Task<bool> DemoScript::PlayDrawWheel() {
  using namespace detail_DemoScriptDrawPages;
  {
    auto wait = dd::WaitSeasonEntry(config::SystemUnlockID::ActivityTemplate4, "the lucky wheel's entry on the main screen");
    widget::SysFuncButton* entry = co_await std::move(wait);
    if (!entry || !dd::Click(entry, "the season entry of DrawWheelDialog")) co_return false;
  }
  if (!co_await WaitFor([] { return Wheel() != nullptr; }, "DrawWheelDialog")) co_return false;

  // No grand prize chosen yet: the draw button opens the choice.
  {
    auto wheel = Wheel();
    if (!wheel || !dd::Click(wheel->_btnDraw, "the lucky wheel's draw button")) co_return false;
  }
  auto choice = [] { return DemoScript::Visible<activity::DrawWheelChooseDialog>("DrawWheelChooseDialog"); };
  if (!co_await WaitFor([&] { return choice() && choice()->_list && choice()->_list->NumChildren() > 0; },
                        "the grand prize choice"))
    co_return false;
  std::int32_t picked = 0;
  {
    auto chooser = choice();
    platform::GObject* first = chooser->_list->GetChildAt(0);
    const bool tapped = first && first->FireClick();
    core::Log::Info(std::string("[Demo] tap the grand prize choice's first prize") + (tapped ? "" : " (not taken)"));
    if (!tapped || chooser->_selectIndex != 0 || chooser->_ids.empty()) co_return false;
    picked = chooser->_ids.front();
    if (!dd::Click(chooser->_btnConfirm, "the grand prize choice's confirm button")) co_return false;
  }
  if (!co_await WaitFor([picked] { return Chosen() == picked; }, "the server's answer to the grand prize choice"))
    co_return false;

  // The spin: the wheel runs to the server's prize, then its reward list comes.
  {
    auto wheel = Wheel();
    if (!wheel || !dd::Click(wheel->_btnDraw, "the lucky wheel's draw button")) co_return false;
  }
  auto spinning = [] {
    auto wheel = Wheel();
    return wheel && wheel->_drawWheelSlots && wheel->_drawWheelSlots->IsPlaying();
  };
  if (!co_await WaitFor(spinning, "the lucky wheel to spin")) co_return false;
  auto rewarded = [] { return DemoScript::Visible<ui::UIDialog>("GetRewardDialog") != nullptr; };
  if (!co_await WaitFor(rewarded, "the lucky wheel's reward list")) co_return false;
  if (auto shown = ui::UIDialogManager::Instance().GetDialog("GetRewardDialog")) shown->Close();
  if (!co_await WaitFor(
          [] {
            auto wheel = Wheel();
            return wheel && !wheel->Busy();
          },
          "the lucky wheel to come to rest"))
    co_return false;
  int won = 0;
  {
    auto wheel = Wheel();
    won = wheel && wheel->_drawWheelSlots ? wheel->_drawWheelSlots->GetSelectedCount() : 0;
  }
  activity::ActivityTemplateHelper::CloseAllDialog(301, 0, false);
  auto home = dd::WaitHome({"DrawWheelDialog", "DrawWheelChooseDialog", "GetRewardDialog"}, "the lucky wheel",
                           std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: lucky wheel spun from its main page: grand prize " + std::to_string(picked) +
                  " chosen, one spin rewarded, " + std::to_string(won) + " prizes of the wheel won");
  co_return true;
}

platform::Task<bool> DemoScript::PlayNewHeroDraw() {
  using namespace detail_DemoScriptDrawPages;
  if (!co_await OpenHarvestTab("ActivityNewHeroDrawDialog", "new-hero draw")) co_return false;
  auto ready = [] {
    auto page = Page();
    return page && page->_skillTabList && page->_skillTabList->NumChildren() > 1 && page->_skills &&
           page->_skills->NumChildren() > 0;
  };
  if (!co_await WaitFor(ready, "the new-hero draw page with its skills")) co_return false;

  // The skill tabs: the second tab and back to the first; then the first skill's detail.
  std::string skills;
  for (int tab : {1, 0}) {
    auto page = Page();
    if (!page || !dd::Click(page->_skillTabList->GetChildAt(tab), ("the skill tab " + std::to_string(tab)).c_str()))
      co_return false;
    skills += (skills.empty() ? "" : ", ") + std::to_string(page->_skills->NumChildren());
    page.reset();
    co_await platform::Yield();
  }
  {
    auto page = Page();
    platform::GObject* cell = page ? page->_skills->GetChildAt(0) : nullptr;
    const bool tapped = cell && cell->FireClick();
    core::Log::Info(std::string("[Demo] tap the featured hero's first skill") + (tapped ? "" : " (not taken)"));
    if (!tapped) co_return false;
  }
  auto detail = [] {
    return Visible<ui::UIDialog>("SkillDetailDialog") != nullptr || Visible<ui::UIDialog>("PvpSkillDetailDialog") != nullptr;
  };
  if (!co_await WaitFor(detail, "the skill's detail")) co_return false;
  const char* detailName = Visible<ui::UIDialog>("SkillDetailDialog") ? "SkillDetailDialog" : "PvpSkillDetailDialog";
  if (!co_await CloseShown(detailName)) co_return false;

  // The page's line of another player's draw: its name's link opens that player's profile.
  std::string link;
  {
    auto page = Page();
    auto* row = page && page->_chat && page->_chat->NumChildren() > 0 ? page->_chat->GetChildAt(0)->AsCom() : nullptr;
    auto* title = row ? dynamic_cast<platform::GRichTextField*>(row->GetChild("title")) : nullptr;
    const std::vector<std::string> links = title ? title->Links() : std::vector<std::string>{};
    if (!links.empty()) link = links.front();
    const bool tapped = title && !link.empty() && title->ClickLink(link);
    core::Log::Info("[Demo] tap the draw line's player link " + link + (tapped ? "" : " (not taken)"));
    if (!tapped) co_return false;
  }
  if (!co_await WaitFor([] { return Visible<ui::UIDialog>("PlayerInfoDialog") != nullptr; }, "the drawing player's profile"))
    co_return false;
  if (!co_await CloseShown("PlayerInfoDialog")) co_return false;

  // One draw from the pool; the reveal shows the server's results and the skip closes it.
  {
    auto page = Page();
    if (!page || !page->_oneBtn || !dd::Click(page->_oneBtn->Content(), "the new-hero draw's single draw")) co_return false;
  }
  const int revealed = co_await SkipReveal("the new-hero draw's results");
  if (revealed < 0) co_return false;

  activity::ActivityTemplateHelper::CloseAllDialog(activity::ActivityTemplateHelper::FindSeasonId(1204), 0, false);
  auto home = dd::WaitHome({"ActivityNewHeroDrawDialog", "ActivityTemplateTabWidget", "QuestTemplate", "TenGoodsDialog"},
                           "the new-hero draw", std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: new-hero draw played from the harvest's tab bar: skill tabs turned (" + skills +
                  " skills), a skill's detail opened, the draw line's player " + link + " opened, one draw revealed " +
                  std::to_string(revealed) + " result");
  co_return true;
}

platform::Task<bool> DemoScript::BuyHarvestGifts() {
  using namespace detail_DemoScriptDrawPages;
  constexpr std::int32_t kCoinPack = 120401, kFreeSupply = 120404;
  if (!co_await OpenHarvestTab("ActivityNewHeroDrawDialog", "new-hero draw")) co_return false;
  auto button = [] {
    auto page = Page();
    return page && page->_giftBtn && page->_giftBtn->IsOnStageVisible();
  };
  if (!co_await WaitFor(button, "the new-hero draw page's gift button")) co_return false;
  if (!dd::Click(Page()->_giftBtn, "the new-hero draw's gift button")) co_return false;

  // The harvest's packs, each cell found by its gift row (the list puts the sold-out last).
  std::shared_ptr<activity::MoneyGiftTemple> gifts;
  auto cell = [&gifts](std::int32_t id) -> activity::MoneyGiftTemplateItem* {
    for (int i = 0; gifts && gifts->_list && i < gifts->_list->NumChildren(); ++i) {
      auto* pack = dynamic_cast<activity::MoneyGiftTemplateItem*>(gifts->_list->GetChildAt(i));
      if (pack && pack->_giftId == id) return pack;
    }
    return nullptr;
  };
  auto listed = [&] {
    gifts = Visible<activity::MoneyGiftTemple>("MoneyGiftTemple");
    return cell(kCoinPack) && cell(kFreeSupply) && cell(kCoinPack)->_btnBuy && cell(kFreeSupply)->_btnBuy;
  };
  if (!co_await WaitFor(listed, "the harvest's gift packs")) co_return false;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(1204);

  // The coin pack: its purchase question confirmed, the server counts it bought.
  const std::string left = dd::Text(cell(kCoinPack)->_costNum);
  if (!dd::Click(cell(kCoinPack)->_btnBuy->Content(), "the harvest coin pack's buy button")) co_return false;
  if (!co_await dd::ConfirmBox("MsgDialog", "the coin pack's purchase question")) co_return false;
  auto bought = [&] {
    gifts = Visible<activity::MoneyGiftTemple>("MoneyGiftTemple");
    return activity::ActivityTemplateHelper::GetGiftBuyNum(season, kCoinPack) == 1 && cell(kCoinPack) &&
           dd::Text(cell(kCoinPack)->_costNum) != left;
  };
  if (!co_await WaitFor(bought, "the coin pack counted bought on its cell")) co_return false;
  const std::string after = dd::Text(cell(kCoinPack)->_costNum);

  // The free supply, a pack of goods bought once already: its tap plays its advert, after which the
  // purchase of its goods starts, whose reward shows.
  if (!dd::Click(cell(kFreeSupply)->_btnBuy->Content(), "the harvest free supply's buy button")) co_return false;
  std::shared_ptr<ui::UIDialog> reward;
  auto granted = [&] {
    reward = Visible<ui::UIDialog>("GetRewardDialog");
    return reward != nullptr;
  };
  if (!co_await WaitFor(granted, "the free supply's reward")) co_return false;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  if (!dd::TapMaskUnder(*reward, "the free supply's reward")) co_return false;
  reward.reset();
  auto rewardGone = [] { return !ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"); };
  if (!co_await WaitFor(rewardGone, "the free supply's reward to close")) co_return false;
  gifts.reset();
  // The gift page is a pop-up over the draw page: a tap beside it closes it (its page row's
  // ClickMaskAsClose), as the player leaves it.
  if (auto page = DemoScript::Visible<activity::MoneyGiftTemple>("MoneyGiftTemple")) {
    if (!dd::TapMaskUnder(*page, "the harvest's gift page")) co_return false;
  }
  auto pageGone = [] { return !ui::UIDialogManager::Instance().GetDialog("MoneyGiftTemple"); };
  if (!co_await WaitFor(pageGone, "the harvest's gift page to close by a tap beside it")) co_return false;

  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = dd::WaitHome(
      {"MoneyGiftTemple", "ActivityNewHeroDrawDialog", "ActivityTemplateTabWidget", "QuestTemplate", "GetRewardDialog"},
      "the harvest's gift packs", std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: harvest gift packs bought from the new-hero draw's gift button: the coin pack confirmed (" +
                  left + " to " + after + "), the free supply's goods granted");
  co_return true;
}

platform::Task<bool> DemoScript::PlayFlipCard() {
  using namespace detail_DemoScriptDrawPages;
  if (!co_await OpenHarvestTab("FlipCardDialog", "card flip")) co_return false;
  auto board = [] { return DemoScript::Visible<activity::FlipCardDialog>("FlipCardDialog"); };
  if (!co_await WaitFor(
          [&] {
            auto b = board();
            return b && b->_gird && b->_gird->NumChildren() > 0;
          },
          "the harvest's card board"))
    co_return false;
  // Five cards of the first row lie open from the login: the single flip turns the sixth. Closing
  // the rewards checks the lines: the full first row plays its marker, then the board is drawn again.
  if (!co_await FlipAndRest(board() ? board()->_btnOnce : nullptr, "single flip")) co_return false;
  const bool rowDone = activity::FlipCardHelper::IsRowOrColumnFlip(activity::ActivityTemplateHelper::FindSeasonId(1204), 1, 1, 6);
  // The ten-flip turns ten more, the whole second row among them.
  if (!co_await FlipAndRest(board() ? board()->_btnTen : nullptr, "ten-flip")) co_return false;
  const bool secondRow =
      activity::FlipCardHelper::IsRowOrColumnFlip(activity::ActivityTemplateHelper::FindSeasonId(1204), 7, 1, 6);
  activity::ActivityTemplateHelper::CloseAllDialog(activity::ActivityTemplateHelper::FindSeasonId(1204), 0, false);
  auto home = dd::WaitHome({"FlipCardDialog", "ActivityTemplateTabWidget", "QuestTemplate", "GetRewardDialog"}, "the card board",
                           std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info(std::string("[Demo] reach: card board of the harvest flipped once: its reward shown, ") +
                  (rowDone ? "the first row completed and its line played" : "no line completed") +
                  (secondRow ? "; ten more flipped, the second row completed" : "; ten more flipped"));
  co_return true;
}

platform::Task<bool> DemoScript::PlaySummonTabs() {
  using namespace detail_DemoScriptDrawPages;
  // The summoning screen's button sits in the main screen's second list.
  widget::SysFuncButton* entry = nullptr;
  auto listed = [&] {
    entry = detail_DemoScript::MainScreenButton(config::SystemUnlockID::Draw);
    return entry && entry->Impl() && entry->Impl()->IsUnlock();
  };
  if (!co_await WaitFor(listed, "the summoning button on the main screen")) co_return false;
  if (!dd::Click(entry, "the main screen's summoning button")) co_return false;
  entry = nullptr;
  auto screen = [] { return Visible<commerce::GachaCombineDialog>("GachaCombineDialog"); };
  if (!co_await WaitFor(
          [&] {
            auto s = screen();
            return s && s->_list && s->_list->NumChildren() > 1;
          },
          "the summoning screen's pool tabs"))
    co_return false;
  // The race pools' tab: the race list, a race chosen, its preview, then one draw from it.
  {
    auto shown = screen();
    if (!dd::Click(shown->_list->GetChildAt(1), "the summoning screen's race tab")) co_return false;
  }
  auto races = [&] {
    auto s = screen();
    return s && s->_gachaRace && s->_gachaRace->_list && s->_gachaRace->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(races, "the race pools' list")) co_return false;
  std::int32_t race = 0;
  {
    auto shown = screen();
    auto* cell = shown->_gachaRace->_list->GetChildAt(0)->AsCom();
    if (!cell || !dd::Click(cell->GetChild("race"), "the first race pool")) co_return false;
    race = shown->_gachaRace->_drawPoolId;
    if (!dd::Click(cell->GetChild("chanceBtn"), "the race pool's preview button")) co_return false;
  }
  if (!co_await WaitFor([] { return Visible<ui::UIDialog>("RolePreviewDialog") != nullptr; }, "the race pool's preview"))
    co_return false;
  if (!co_await CloseShown("RolePreviewDialog")) co_return false;
  {
    auto shown = screen();
    if (!shown->_gachaRace->_oneBtn || !dd::Click(shown->_gachaRace->_oneBtn->Content(), "the race pool's single draw"))
      co_return false;
  }
  if (co_await SkipReveal("the race draw's results") < 0) co_return false;
  // Back to the hero pool's tab.
  {
    auto shown = screen();
    if (!shown || !dd::Click(shown->_list->GetChildAt(0), "the summoning screen's hero pool tab")) co_return false;
  }
  const std::int32_t back = screen() && screen()->_gacha ? screen()->_gacha->_drawPoolId : 0;
  if (auto shown = screen()) shown->Close();
  auto home = dd::WaitHome({"GachaCombineDialog", "TenGoodsDialog", "RolePreviewDialog"}, "the summoning screen's tabs",
                           std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: summoning screen's pool tabs turned from the main screen: race pool " + std::to_string(race) +
                  " chosen, previewed and drawn once, then the hero pool " + std::to_string(back) + " again");
  co_return true;
}

namespace detail_DemoScriptDrawPages {

// The archer page's targets whose slots show on the field.
int ShownTargets(const activity::ActivityArcherDreamTreeDialog& page) {
  int shown = 0;
  for (const activity::ArcherTargetUnit* unit : page._targets)
    shown += unit && unit->content() && unit->content()->Visible() ? 1 : 0;
  return shown;
}

// What the five draw of the archer page showed: the targets on the field before it, those its
// play felled, those the board's refresh brought back, and whether it held the grand prize.
struct ArcherFive {
  bool big = false;
  int before = 0, felled = 0, back = 0;
};

// On the dream-tree page `T` (`dialog`, its tab `what` on the dream tree's bar): one draw, then the
// five toggle and a draw of five, each waited for to its reward dialog, which taps beside it close
// (the first shows every cell, the next closes it). The draws, or -1 when a step does not come.
template <class T>
platform::Task<int> DrawDreamTreePage(const char* dialog, const char* what, ArcherFive* archer = nullptr) {
  const bool tabbed = co_await dd::OpenSeasonTab(config::SystemUnlockID::ActivityTemplate3, "dream tree", dialog, what);
  if (!tabbed) co_return -1;
  std::shared_ptr<T> page;
  auto shown = [&] {
    page = DemoScript::Visible<T>(dialog);
    return page && page->_get && page->_get->Content() && page->_isfive;
  };
  if (!co_await WaitFor(shown, std::string("the dream tree's ") + what + " page")) co_return -1;
  int draws = 0;
  for (const bool five : {false, true}) {
    // The page takes taps again once the last draw's play has ended and the input lock lifted.
    auto resting = [&] { return !page->_isPlaying && platform::Stage::Inst().Touchable(); };
    if (!co_await WaitFor(resting, std::string("the ") + what + " page to come to rest")) co_return -1;
    if (five != page->_isfive->Selected() &&
        !dd::Click(page->_isfive, (std::string("the ") + what + " page's five toggle").c_str()))
      co_return -1;
    // The bow's relax after the toggle ends before the draw, as a player's next tap comes.
    for (int i = 0; i < 90; ++i) co_await platform::Yield();
    if constexpr (std::is_same_v<T, activity::ActivityArcherDreamTreeDialog>) {
      if (archer && five) archer->before = ShownTargets(*page);
    }
    if (!dd::Click(page->_get->Content(), (std::string("the ") + what + " page's draw button").c_str())) co_return -1;
    std::shared_ptr<activity::AliceGetRewardDialog> reward;
    auto rewarded = [&] {
      return (reward = DemoScript::Visible<activity::AliceGetRewardDialog>("AliceGetRewardDialog")) != nullptr;
    };
    if (!co_await WaitFor(rewarded,
                          std::string("the ") + what + " page's reward dialog after " + (five ? "five draws" : "a draw")))
      co_return -1;
    if constexpr (std::is_same_v<T, activity::ActivityArcherDreamTreeDialog>) {
      // The reward opens once the play's last effect has ended, before the board's refresh.
      if (archer && five) {
        archer->big = activity::ButterflyDreamHelper::isBig;
        archer->felled = archer->before - ShownTargets(*page);
      }
    }
    // A tap beside a reveal still running shows all of its cells; the next closes it. Each tap waits
    // for the mask under the dialog, as a finger beside it meets it.
    auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("AliceGetRewardDialog"); };
    auto beside = [&] { return closed() || dd::MaskUnder(*reward) != nullptr; };
    for (int tap = 0; tap < 2 && !closed(); ++tap) {
      const std::string waited = std::string("the mask under the ") + what + " page's reward dialog";
      if (!co_await WaitFor(beside, waited)) co_return -1;
      if (closed()) break;
      if (!dd::TapMaskUnder(*reward, std::string("the ") + what + " page's reward dialog")) co_return -1;
      for (int i = 0; i < 3; ++i) co_await platform::Yield();
    }
    reward.reset();
    if (!co_await WaitFor(closed, "the reward dialog to close")) co_return -1;
    draws += five ? 5 : 1;
  }
  if constexpr (std::is_same_v<T, activity::ActivityArcherDreamTreeDialog>) {
    if (archer) {
      auto refreshed = [&] { return !page->_isPlaying; };
      const std::string waited = std::string("the ") + what + " page's board refresh";
      if (!co_await WaitFor(refreshed, waited)) co_return -1;
      archer->back = ShownTargets(*page);
    }
  }
  page.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(activity::ActivityTemplateHelper::FindSeasonId(1015), 0, false);
  auto home = dd::WaitHome({dialog, "ActivityTemplateTabWidget"}, std::string("the dream tree's ") + what + " page", {}, {});
  if (!co_await std::move(home)) co_return -1;
  co_return draws;
}

}  // namespace detail_DemoScriptDrawPages

platform::Task<bool> DemoScript::PlayDreamTreePages() {
  using namespace detail_DemoScriptDrawPages;
  const int galaxy = co_await DrawDreamTreePage<activity::ActivityGalaxyButterflyDreamTreeDialog>(
      "ActivityGalaxyButterflyDreamTreeDialog", "galaxy dream tree");
  if (galaxy < 0) co_return false;
  ArcherFive shot;
  const int archer = co_await DrawDreamTreePage<activity::ActivityArcherDreamTreeDialog>("ActivityArcherDreamTreeDialog",
                                                                                         "archer dream tree", &shot);
  if (archer < 0) co_return false;
  const int fish =
      co_await DrawDreamTreePage<activity::ActivityFishDreamTreeDialog>("ActivityFishDreamTreeDialog", "fish dream tree");
  if (fish < 0) co_return false;
  core::Log::Info("[Demo] reach: dream tree's galaxy, archer and fish pages drawn from its tab bar: " + std::to_string(galaxy) +
                  " draws on the galaxy page, " + std::to_string(archer) + " on the archer page, " + std::to_string(fish) +
                  " on the fish page, a single draw and five each");
  // The archer page's five holds the grand prize (draws.json's second five of the session): its
  // power shot fells every target on the field, drawn or not, and the board's refresh brings back
  // those the server does not report taken.
  if (!shot.big || shot.felled < 1 || shot.felled != shot.before) {
    core::Log::Error("[Demo] the archer dream tree page's five felled " + std::to_string(shot.felled) + " of " +
                     std::to_string(shot.before) + " targets" + (shot.big ? "" : " and held no grand prize"));
    co_return false;
  }
  core::Log::Info(
      "[Demo] reach: archer dream tree's power shot fired by the grand prize of its five: " + std::to_string(shot.felled) +
      " targets on the field felled, " + std::to_string(shot.back) + " back after the board's refresh");
  co_return true;
}

}  // namespace client
