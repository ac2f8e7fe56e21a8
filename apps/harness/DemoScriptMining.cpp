// The tour's mining fight: the home tab bar's world tab and the world screen's mining entry open the
// contest's map (the login's season state lets the entry open it; lode.json answers its request
// with the gold vein's pits), the tour taps the gold vein's cell, which opens its pits, and Cid's
// pit, which opens the fight screen (after a gold gift bought from the map's gift shop and the free crate's
// miner's brew used from the map's buff screen); it opens and closes the pit's bonus
// panel, taps the fight button with the second mining line-up (the first holds the player's own pit) and goes on past the line-up
// question; the server's fight result is replayed to its result dialog, which the tour closes by the mask beside it, and it goes
// back home.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "contest/mining/LodeBuffDialog.h"
#include "contest/mining/LodeCashDialog.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeDialog.h"
#include "contest/mining/LodeFightDialog.h"
#include "contest/mining/LodeHelper.h"
#include "contest/mining/PitDialog.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "home/HomeTabWidget.h"
#include "home/ui/WorldDialog.h"
#include "item/ItemUseDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "player/PlayerData.h"
#include "quest/MsgDialog.h"
#include "quest/NoticeDialog.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "ui/UIDialogManager.h"
#include "view/scene/SceneHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"
#include "widget/UnitConsumeAsset.h"

namespace client {

namespace detail_DemoScriptMining {

// The gold vein's cell on the contest's map (mine 3, slot 1: a quality-2 mine, in the third row's
// list); null until the list holds it.
contest::LodeItem* VeinCell(const contest::LodeDialog& map, std::int32_t mine, std::int32_t slot) {
  platform::GList* list = map._slot ? map._slot->_type3list : nullptr;
  for (int i = 0; list && i < list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<contest::LodeItem*>(list->GetChildAt(i));
    if (cell && cell->Id == mine && cell->Slot == slot) return cell;
  }
  return nullptr;
}

// The gift shop's cells drawn as pay-store goods (a goods id of their own), each as its title and
// its purchase count ("Miner's daily pack 2/2"); "" while none is.
std::string PayStoreCells(const contest::LodeCashDialog& shop) {
  std::string shown;
  for (int i = 0; shop.list && i < shop.list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<contest::LodeCashDialogItem*>(shop.list->GetChildAt(i));
    if (!cell || cell->goodId.empty()) continue;
    if (!shown.empty()) shown += ", ";
    shown += (cell->title ? cell->title->Text() : cell->goodId) + (cell->costNum ? " " + cell->costNum->Text() : std::string());
  }
  return shown;
}

// The mining map's buff button: the buff screen lists the contest's buff items; the free crate's
// miner's brew (item 8101) is used from its use button, the item screen's OK and the question's
// OK; lode.json answers the use with the brew's buff running. The screen closes by a tap beside it.
platform::Task<bool> UseMinersBrew(contest::LodeDialog& map) {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  constexpr std::int32_t kBrew = 8101;  // Miner's brew: 20 % more output for 30 minutes
  if (!map._buff || !TapControl(map._buff->Content(), "the mining map's buff button")) co_return false;
  std::shared_ptr<contest::LodeBuffDialog> buffs;
  contest::LodeBuffItem* brew = nullptr;
  const auto listed = [&] {
    buffs = DemoScript::Visible<contest::LodeBuffDialog>(contest::LodeBuffDialog::DialogName);
    brew = nullptr;
    for (int i = 0; buffs && buffs->_list && i < buffs->_list->NumChildren(); ++i) {
      auto* cell = dynamic_cast<contest::LodeBuffItem*>(buffs->_list->GetChildAt(i));
      if (cell && cell->_itemId == kBrew && cell->_useBtn && cell->_state && cell->_state->SelectedIndex() == 0) brew = cell;
    }
    return brew != nullptr;
  };
  if (!co_await WaitUntil(listed, "the buff screen's miner's brew to use")) co_return false;
  const std::string desc = brew->_itemDesc;
  if (!Click(brew->_useBtn, "the miner's brew's use button")) co_return false;
  brew = nullptr;
  std::shared_ptr<item::ItemUseDialog> use;
  if (!co_await WaitUntil([&] { return (use = DemoScript::Visible<item::ItemUseDialog>("ItemUseDialog")) != nullptr; },
                          "the brew's item screen"))
    co_return false;
  if (!Click(use->_okBtn, "the brew's item screen's OK button")) co_return false;
  use.reset();
  const std::optional<std::string> question = co_await detail_DemoScript::ConfirmBox("MsgDialog", "the brew's question");
  if (!question) co_return false;
  const auto running = [&] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<contest::LodeData>()._BuffId == kBrew && buffs->BuffId == kBrew && buffs->_state &&
           buffs->_state->SelectedIndex() == 0;
  };
  if (!co_await WaitUntil(running, "the brew's buff shown running")) co_return false;
  const std::string rate = buffs->_Num ? buffs->_Num->Text() : std::string();
  if (!detail_DemoScript::TapMaskUnder(*buffs, "the buff screen")) co_return false;
  buffs.reset();
  if (!co_await WaitUntil([] { return !DemoScript::Visible<contest::LodeBuffDialog>(contest::LodeBuffDialog::DialogName); },
                          "the buff screen closed"))
    co_return false;
  core::Log::Info("[Demo] reach: mining buff used from the mining map's buff button: the miner's brew (\"" + desc +
                  "\") used past its item screen and its question \"" + *question + "\", its buff running at " + rate);
  co_return true;
}

}  // namespace detail_DemoScriptMining

// The gift shop's free crate (pay-store good 562, no price) claimed from its get button: the claim
// goes out as a purchase of the good, and the server's pay records count it.
platform::Task<bool> DemoScript::ClaimMinersCrate(std::shared_ptr<contest::LodeCashDialog> shop) {
  constexpr std::int32_t kCrate = 562;
  contest::LodeCashDialogItem* crate = nullptr;
  for (int i = 0; shop && shop->list && i < shop->list->NumChildren(); ++i) {
    auto* row = dynamic_cast<contest::LodeCashDialogItem*>(shop->list->GetChildAt(i));
    if (row && row->giftId == kCrate && !row->goodId.empty() && row->btnBuy && row->btnBuy->Content()) crate = row;
  }
  if (!crate) {
    core::Log::Error("[Demo] the gift shop draws no free crate (pay-store good 562)");
    co_return false;
  }
  if (!detail_DemoScript::TapControl(crate->btnBuy->Content(), "the miner's free crate's get button")) co_return false;
  crate = nullptr;
  if (!co_await detail_DemoScript::WaitUntil([] { return contest::LodeHelper::GetStoreBuyNum(kCrate) >= 1; },
                                             "the server's count of the free crate claimed"))
    co_return false;
  core::Log::Info("[Demo] reach: mining gift shop's free crate claimed from its get button: " +
                  detail_DemoScriptMining::PayStoreCells(*shop));
  co_return true;
}

// On the gold vein's pits: the free pit below the top three (the pits' list)
// opens the fight screen on its occupation page, whose button sends the chosen line-up to it
// (answered by lode.json: the pit is the player's); then the player's own first pit opens the
// screen on its recall page, whose renewal button extends the stay and whose button calls the
// line-up home (the pit is free again); last, Dee's pit is scouted.
platform::Task<bool> DemoScript::OccupyAndRecallPits() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  // The pit cells are found again at each look: a pit's push draws the pits anew.
  const auto freePit = [] {
    auto pits = Visible<contest::PitDialog>(contest::PitDialog::DialogName);
    platform::GList* others = pits && pits->list ? pits->list->list : nullptr;
    return others && others->NumChildren() > 0 ? dynamic_cast<contest::PitItem*>(others->GetChildAt(0)) : nullptr;
  };
  const auto ownPit = []() -> contest::PitItem* {
    auto pits = Visible<contest::PitDialog>(contest::PitDialog::DialogName);
    return pits && pits->list ? pits->list->pits[0] : nullptr;
  };
  // A pit's `state` page 1 marks it free, its `me` page 1 the player's.
  const auto free = [](const contest::PitItem* pit) { return pit && pit->state && pit->state->SelectedIndex() == 1; };
  const auto mine = [](const contest::PitItem* pit) { return pit && pit->me && pit->me->SelectedIndex() == 1; };
  if (!co_await WaitUntil([&] { return free(freePit()) && mine(ownPit()); },
                          "the gold vein's pits with a free pit below the top three and the own first pit"))
    co_return false;
  std::shared_ptr<contest::LodeFightDialog> fight;
  const auto onPage = [&fight](int page) {
    return [&fight, page] {
      fight = Visible<contest::LodeFightDialog>(contest::LodeFightDialog::DialogName);
      return fight && fight->_fight && fight->_type && fight->_type->SelectedIndex() == page;
    };
  };
  const auto closed = [] { return !Visible<contest::LodeFightDialog>(contest::LodeFightDialog::DialogName); };
  if (!TapControl(freePit(), "the gold vein's free pit")) co_return false;
  if (!co_await WaitUntil(onPage(1), "the free pit's occupation page")) co_return false;
  if (!Click(fight->_fight, "the occupation page's button")) co_return false;
  fight.reset();
  if (!co_await WaitUntil([&] { return closed() && mine(freePit()); }, "the free pit held by the player")) co_return false;
  const std::string holder = freePit()->name ? freePit()->name->Text() : std::string();
  if (!TapControl(ownPit(), "the player's own pit")) co_return false;
  if (!co_await WaitUntil(onPage(2), "the own pit's recall page")) co_return false;
  // The renewal: the use screen of the renewal item (the bag's gems), whose OK sends the renewal;
  // a bag without it gets the item's sources, closed.
  if (!Click(fight->_renewal, "the recall page's renewal button")) co_return false;
  std::shared_ptr<ui::UIDialog> offer;
  std::string offered;
  const auto offerShown = [&] {
    for (const char* name : {"ItemUseDialog", "ItemSourceDialog"}) {
      if ((offer = Visible<ui::UIDialog>(name))) {
        offered = name;
        return true;
      }
    }
    return false;
  };
  if (!co_await WaitUntil(offerShown, "the renewal's item screen")) co_return false;
  std::string renewal = "the item's sources shown";
  if (auto* use = dynamic_cast<item::ItemUseDialog*>(offer.get())) {
    if (!Click(use->_okBtn, "the renewal item's OK button")) co_return false;
    offer.reset();
    const auto renewed = [] {
      core::GameAgentBase* agent = core::GameAgentBase::Default();
      const contest::MiningSlot* slot = agent ? agent->Get<contest::LodeData>().FindSlot(3, 1) : nullptr;
      const pbproto::MiningPlayerInfo* pit = slot ? slot->Pit(0) : nullptr;
      return pit && pit->RenewTimes() >= 1 && !Visible<ui::UIDialog>("ItemUseDialog");
    };
    if (!co_await WaitUntil(renewed, "the own pit renewed")) co_return false;
    renewal = "renewed once";
  } else {
    offer->Close();
    offer.reset();
  }
  if (!co_await WaitUntil([&] { return !Visible<ui::UIDialog>(offered.c_str()); }, "the renewal's item screen closed"))
    co_return false;
  if (!co_await WaitUntil(onPage(2), "the own pit's recall page after the renewal")) co_return false;
  if (!Click(fight->_fight, "the recall page's button")) co_return false;
  fight.reset();
  if (!co_await WaitUntil([&] { return closed() && free(ownPit()); }, "the own pit free again")) co_return false;
  // Dee's pit, not scouted yet: the fight screen's scout button pays the scout (the bag's gems),
  // answered with Dee's line-up and the player on the pit's scout list.
  const auto deePit = []() -> contest::PitItem* {
    auto pits = Visible<contest::PitDialog>(contest::PitDialog::DialogName);
    return pits && pits->list ? pits->list->pits[2] : nullptr;
  };
  const auto scouted = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const contest::MiningSlot* slot = agent ? agent->Get<contest::LodeData>().FindSlot(3, 1) : nullptr;
    const pbproto::MiningPlayerInfo* pit = slot ? slot->Pit(2) : nullptr;
    if (!pit) return false;
    const std::string& me = agent->Get<player::PlayerData>().GetPlayerUID();
    return std::find(pit->DetectionList.begin(), pit->DetectionList.end(), me) != pit->DetectionList.end();
  };
  if (scouted() || !TapControl(deePit(), "Dee's pit")) co_return detail_DemoScript::Shows(false, "Dee's pit, not scouted yet");
  if (!co_await WaitUntil(onPage(0), "Dee's pit's fight page")) co_return false;
  if (!Click(fight->_check, "the fight page's scout button")) co_return false;
  if (!co_await WaitUntil(scouted, "Dee's pit scouted")) co_return false;
  if (!Click(fight->_backBtn, "the fight screen's back button")) co_return false;
  fight.reset();
  if (!co_await WaitUntil(closed, "the fight screen closed")) co_return false;
  core::Log::Info("[Demo] reach: mining pits occupied and recalled: the free pit of the gold vein taken by " + holder +
                  " with the chosen line-up from the fight screen's occupation page, the player's first pit " + renewal +
                  " from its renewal button and called home from its recall page, Dee's pit scouted from its fight page");
  co_return true;
}

platform::Task<bool> DemoScript::FightForMiningPit() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  constexpr std::int32_t kMine = 3;  // the gold vein (Mining row 3)
  constexpr std::int32_t kSlot = 1;
  constexpr std::int32_t kPit = 1;       // Cid's pit, unprotected, its line-up already scouted
  constexpr std::int32_t kRation = 502;  // the contest's gold gift (SystemGift 502)
  std::shared_ptr<home::WorldDialog> world = co_await detail_DemoScript::TapWorldEntry(config::SystemUnlockID::Lode, "mining");
  if (!world) co_return false;

  std::shared_ptr<contest::LodeDialog> map;
  contest::LodeItem* vein = nullptr;
  const auto listed = [&] {
    map = Visible<contest::LodeDialog>(contest::LodeDialog::DialogName);
    vein = map ? detail_DemoScriptMining::VeinCell(*map, kMine, kSlot) : nullptr;
    return vein != nullptr;
  };
  if (!co_await WaitUntil(listed, "the mining map's gold vein cell")) co_return false;
  const std::string held = vein->_num ? vein->_num->Text() : std::string("(none)");
  vein = nullptr;
  // The contest's gift shop first: the miner's ration (gift 502, bought with gold) from its get
  // button and the purchase question's OK; the server counts the purchase.
  if (!map->_gift || !TapControl(map->_gift->Content(), "the mining map's gift button")) co_return false;
  std::shared_ptr<contest::LodeCashDialog> shop;
  contest::LodeCashDialogItem* ration = nullptr;
  const auto stocked = [&] {
    shop = Visible<contest::LodeCashDialog>(contest::LodeCashDialog::DialogName);
    ration = nullptr;
    for (int i = 0; shop && shop->list && i < shop->list->NumChildren(); ++i) {
      auto* row = dynamic_cast<contest::LodeCashDialogItem*>(shop->list->GetChildAt(i));
      if (row && row->giftId == kRation && row->btnBuy && row->btnBuy->Content()) ration = row;
    }
    return ration != nullptr;
  };
  if (!co_await WaitUntil(stocked, "the gift shop's miner's ration")) co_return false;
  const int gifts = shop->list->NumChildren();
  const std::string packs = detail_DemoScriptMining::PayStoreCells(*shop);
  if (!packs.empty()) core::Log::Info("[Demo] reach: mining gift shop listed its pay-store packs: " + packs);
  if (!TapControl(ration->btnBuy->Content(), "the miner's ration's get button")) co_return false;
  ration = nullptr;
  std::shared_ptr<quest::MsgDialog> purchase;
  if (!co_await WaitUntil([&] { return (purchase = Visible<quest::MsgDialog>("MsgDialog")) != nullptr; },
                          "the purchase question"))
    co_return false;
  platform::GObject* buy = purchase->Content ? purchase->Content->GetChild("okBtn") : nullptr;
  if (!buy && purchase->Content) buy = purchase->Content->GetChildByPath("widget.okBtn");
  if (!Click(buy, "OK of the purchase question")) co_return false;
  purchase.reset();
  if (!co_await WaitUntil([] { return contest::LodeHelper::GetGiftBuyNum(kRation) >= 1; },
                          "the server's count of the ration bought"))
    co_return false;
  if (!co_await ClaimMinersCrate(shop)) co_return false;
  if (!Click(shop->close, "the gift shop's close button")) co_return false;
  shop.reset();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog(contest::LodeCashDialog::DialogName); },
                          "the gift shop closed"))
    co_return false;
  if (!co_await detail_DemoScriptMining::UseMinersBrew(*map)) co_return false;
  vein = detail_DemoScriptMining::VeinCell(*map, kMine, kSlot);
  // The pits open only inside the day's play window; the tour's clock starts in it.
  const std::int32_t hour = core::GameTime::Now().Hour();
  if (!TapControl(vein, "the mining map's gold vein cell")) co_return false;
  vein = nullptr;

  std::shared_ptr<contest::PitDialog> pits;
  const auto pitsShown = [&] {
    pits = Visible<contest::PitDialog>(contest::PitDialog::DialogName);
    return pits && pits->list && pits->list->pits[kPit] && pits->list->pits[kPit]->name &&
           !pits->list->pits[kPit]->name->Text().empty();
  };
  if (!co_await WaitUntil(pitsShown, "the gold vein's pits with Cid's pit")) co_return false;
  pits.reset();
  if (!co_await OccupyAndRecallPits()) co_return false;
  if (!co_await WaitUntil(pitsShown, "the gold vein's pits with Cid's pit")) co_return false;
  const std::string occupant = pits->list->pits[kPit]->name->Text();
  if (!TapControl(pits->list->pits[kPit], "Cid's pit of the gold vein")) co_return false;

  std::shared_ptr<contest::LodeFightDialog> fight;
  const auto fightShown = [&] {
    fight = Visible<contest::LodeFightDialog>(contest::LodeFightDialog::DialogName);
    return fight && fight->_fight && fight->_me && fight->_me->Chosen() != nullptr;
  };
  if (!co_await WaitUntil(fightShown, "the pit's fight screen with a line-up to send")) co_return false;
  const std::int32_t plan = fight->_me->Chosen()->PlanID;
  const std::size_t offered = fight->_me->ShowGroup.size();
  // The pit's bonus panel: the info button opens it, a second tap closes it.
  if (!Click(fight->_infoBtn, "the fight screen's bonus button")) co_return false;
  const bool infoOpened = fight->_info && fight->_info->SelectedIndex() == 1;
  if (!Click(fight->_infoBtn, "the fight screen's bonus button again")) co_return false;
  const bool infoClosed = fight->_info && fight->_info->SelectedIndex() == 0;
  if (!infoOpened || !infoClosed) {
    core::Log::Error("[Demo] the fight screen's bonus panel did not open and close by its button");
    co_return false;
  }
  if (!Click(fight->_fight, "the fight screen's fight button")) co_return false;
  fight.reset();

  // A line-up short of heroes or wall skills is asked about first: go on with its OK button.
  const auto fightOrQuestion = [] {
    return Visible<quest::NoticeDialog>("NoticeDialog") != nullptr || view::SceneHelper::HasScene(core::SceneType::Combat, true);
  };
  if (!co_await WaitUntil(fightOrQuestion, "the mining fight or the line-up question")) co_return false;
  bool asked = false;
  if (auto notice = Visible<quest::NoticeDialog>("NoticeDialog")) {
    asked = true;
    platform::GObject* ok = notice->Content ? notice->Content->GetChildByPath("widget.okBtn") : nullptr;
    if (!ok && notice->Content) ok = notice->Content->GetChild("okBtn");
    if (!Click(ok, "the line-up question's OK button")) co_return false;
  }
  std::shared_ptr<replay::LodeGameOverDialog> result;
  const auto over = [&] { return (result = Visible<replay::LodeGameOverDialog>("LodeGameOverDialog")) != nullptr; };
  if (!co_await WaitUntil(over, "the mining fight's result")) co_return false;
  core::Log::Info(
      "[Demo] reach: mining pit fought from the world screen's mining entry: the miner's ration bought from the gift shop's " +
      std::to_string(gifts) + " gifts, the gold vein (" + held + " pits held) at hour " + std::to_string(hour) + ", " + occupant +
      "'s pit " + std::to_string(kPit + 1) + ", the bonus panel opened and closed, line-up " + std::to_string(plan) + " of " +
      std::to_string(offered) + " offered sent" + (asked ? " past the line-up question" : "") +
      ", the fight replayed to its result");
  if (!detail_DemoScript::TapMaskUnder(*result, "the mining fight's result")) co_return false;
  result.reset();
  const auto left = [] {
    return !view::SceneHelper::HasScene(core::SceneType::Combat, true) &&
           !Visible<replay::LodeGameOverDialog>("LodeGameOverDialog");
  };
  if (!co_await WaitUntil(left, "the end of the mining fight")) co_return false;
  if (auto p = Visible<contest::PitDialog>(contest::PitDialog::DialogName)) Click(p->backBtn, "the pits' back button");
  pits.reset();
  if (auto m = Visible<contest::LodeDialog>(contest::LodeDialog::DialogName)) Click(m->_backBtn, "the mining map's back button");
  map.reset();
  // The world screen stays on its own stack under the main tab's: closed as the glacier loop does.
  if (auto w = Visible<home::WorldDialog>("WorldDialog")) w->Close();
  world.reset();
  auto bar = Visible<home::HomeTabWidget>("HomeTabWidget");
  if (!bar || !Click(bar->mainBtn, "the main tab")) co_return false;
  std::vector<std::string> gone{contest::LodeFightDialog::DialogName, contest::PitDialog::DialogName,
                                contest::LodeDialog::DialogName, "LodeGameOverDialog", "WorldDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the mining fight", {}, {});
}

}  // namespace client
