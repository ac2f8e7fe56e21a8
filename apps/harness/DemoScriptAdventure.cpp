// The tour's rescue-path loop: the player opens the rescue adventure from its season entry on the
// main screen, taps the first monster node of the path's first step, and the rescuer walks there
// (the path page's move); the server's answer to the entry opens the monster's stronghold, where
// the player sends the hero his rule picks into the fight while another player's hit on the
// monster flies that player's marker to it and back. Back on the path, the boss being far ahead
// of the nearest rescuer, the player skips a step by the lightning button, confirms its question,
// and the server moves him on to the next step, bringing the rescue's time-limited offer, which the
// page opens and he closes (and looks at the page's offers by its gift button); there he enters the
// treasure node he stands on and opens the chest it gives from the received chest's screen. Past the
// preparation's switches he walks on to step 6's shop and buys a good there. The server's answers
// are testdata/server/saveaqiu-run.json's.
//
// The team-adventure loop: in the exploration phase, with no team yet, the explore button offers
// the team tips, whose create button opens the team form; the player names his team and creates
// it, the page shows the team's notice, and the explore button now opens the exploration screen.
// There he explores (a monster of the meadow comes), attacks it (the hit plays on its life bar and
// the result box shows the damage and the award) and skips the rest of it by the skip button and
// its question; out of stamina, the explore button then offers the stamina item. On the way the
// page's chest and team side buttons open their screens. The event met on he beats by a second
// attack and claims its reward by the same button, and, the layer's task done, the regional map's
// next area promotes him to the next layer. Back on the page, its chest button opens
// the chest store again, where the chest the exploration gave opens by its open button and shows
// its reward, and the handbook's help tab takes his help for a member's marked monster. The
// server's answers are testdata/server/teamadv-run.json's (the chest's, teamadv-layers.json's).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/MonsterStrongholdDialog.h"
#include "activity/adventure/nodepath/PrepareForTheWar.h"
#include "activity/adventure/nodepath/SaveAQiuBuffDialogs.h"
#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuDialog.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuShopDialog.h"
#include "activity/adventure/nodepath/SaveAQiuSupervalueGiftDialog.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "activity/adventure/team/BambooSwordAreaScreens.h"
#include "activity/adventure/team/BambooSwordChestScreens.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/adventure/team/BambooSwordDialog.h"
#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordExploreDialog.h"
#include "activity/adventure/team/BambooSwordHandbookDialog.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "activity/events/PopGiftDialog.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "quest/MsgDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptAdventure {
using detail_DemoScript::WaitFor;

activity::SaveAQiuData* PathData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<activity::SaveAQiuData>() : nullptr;
}

// The path page's slot of node (step, col) when it is shown and open to a tap (state 2).
activity::StepInfoItem* OpenNode(const activity::SaveAQiuDialog& page, std::int32_t step, std::int32_t col) {
  activity::StepItem* row = page.Row(page.RowOfStep(step));
  activity::StepInfoItem* slot = row ? row->GetItem(col - 1) : nullptr;
  if (!slot || !slot->_info || slot->_info->Step != step || slot->_info->Col != col) return nullptr;
  return slot->State() == 2 ? slot : nullptr;
}

// Whether the short-tip stack shows the system tip `key` now.
bool TipOfKeyShown(const char* key) { return DemoScript::TipShown(ui::UITextSource::GetStr(key)); }

activity::BambooSwordData* TeamData() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<activity::BambooSwordData>() : nullptr;
}

// Waits until the dialog `name` is visible as a T and `ready` holds for it; null (with the wait's
// Error line) when it never does.
template <class T>
platform::Task<std::shared_ptr<T>> Shown(const char* name, const char* what, std::function<bool(const T&)> ready = {}) {
  std::shared_ptr<T> dialog;
  auto shown = [&] {
    dialog = DemoScript::Visible<T>(name);
    return dialog && (!ready || ready(*dialog));
  };
  if (!co_await WaitFor(shown, what, {})) co_return nullptr;
  co_return dialog;
}

platform::Task<bool> Gone(const char* name, const char* what) {
  auto gone = [name] { return !ui::UIDialogManager::Instance().GetDialog(name); };
  co_return co_await WaitFor(gone, what, [] { return "dialog stack:" + DemoScript::DialogStack(); });
}

// Waits for the pop-up `name` (`what` names it), lets it draw and closes it by a tap beside it, as
// the player does; false with the wait's or the tap's line.
platform::Task<bool> CloseBeside(const char* name, std::string what) {
  auto shown = co_await Shown<ui::UIDialog>(name, what.c_str());
  if (!shown) co_return false;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  if (!detail_DemoScript::TapMaskUnder(*shown, what)) co_return false;
  shown.reset();
  co_return co_await Gone(name, (what + " to close").c_str());
}

// Waits until the rescuer stands still and the path's node (step, col) is open to a tap (`open`
// names the wait), then taps it as a finger taps its loader (`node` names the tap; `desc`, when
// given, takes the node's own text before the tap); false with the wait's or the tap's line.
platform::Task<bool> TapOpenNode(const activity::SaveAQiuDialog& page, std::int32_t step, std::int32_t col, const char* open,
                                 std::string node, std::string* desc = nullptr) {
  activity::StepInfoItem* slot = nullptr;
  auto ready = [&] {
    slot = page.isMoving ? nullptr : OpenNode(page, step, col);
    return slot != nullptr;
  };
  if (!co_await WaitFor(ready, open, {})) co_return false;
  if (desc) *desc = slot->_table ? slot->_table->Desc : std::string();
  co_return detail_DemoScript::TapControl(slot->_click, (desc ? node + ": \"" + *desc + "\"" : node).c_str());
}

// The team adventure page's first side button opens the handbook; its book tab lists the events
// of the player's layer (the rival, the chest and the traveller's gift beside the cache and the
// slime), each with the rewards its kind gives; the back button closes it. The events' names, or
// empty (with the wait's Error line) when a step does not come.
platform::Task<std::string> ReadTeamAdventureBook(activity::BambooSwordDialog& page) {
  platform::GObject* side = !page._rightBtns.empty() && page._rightBtns[0] ? page._rightBtns[0]->Content() : nullptr;
  if (!DemoScript::TapButton(side, "the team adventure page's handbook button")) co_return std::string();
  auto book = co_await Shown<activity::BambooSwordHandbookDialog>(
      "BambooSwordHandbookDialog", "the team adventure's handbook",
      [](const activity::BambooSwordHandbookDialog& d) { return d._btnTab1 && d._bookPage && d._bookPage->_list; });
  if (!book) co_return std::string();
  if (!DemoScript::TapButton(book->_btnTab1, "the handbook's book tab")) co_return std::string();
  platform::GList* list = book->_bookPage->_list;
  if (!co_await WaitFor([list] { return list->NumChildren() > 0; }, "the handbook's events", {})) co_return std::string();
  std::string names;
  for (int i = 0; i < list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<activity::BambooSwordHandboolItem*>(list->GetChildAt(i));
    if (!cell || !cell->txtName) continue;
    names += (names.empty() ? "" : ", ") + cell->txtName->Text() + " (" + std::to_string(cell->_reward.size() / 2) + " rewards)";
  }
  if (!DemoScript::TapButton(book->_backBtn, "the handbook's back button")) co_return std::string();
  book.reset();
  if (!co_await Gone("BambooSwordHandbookDialog", "the handbook to close")) co_return std::string();
  co_return names;
}

// The rescue page's fourth side button opens the war preparation, whose pay button buys the
// automation (the season's preparation goods); the server's answer to the purchase unlocks it with
// the box switch on, and the back button closes the screen. The treasure node the rescuer stands
// on, entered again, is then passed by the box switch with its tip, its chest screen left shut.
// The tip's text, or empty (with the wait's Error line) when a step does not come.
platform::Task<std::string> PassTreasureByPreparation(activity::SaveAQiuDialog& page) {
  using activity::SaveAQiuHelper;
  platform::GObject* side = page._btnList && page._btnList->NumChildren() > 3 ? page._btnList->GetChildAt(3) : nullptr;
  if (!DemoScript::TapButton(side, "the rescue page's war preparation button")) co_return std::string();
  auto prepare = co_await Shown<activity::PrepareForTheWarDialog>(
      "PrepareForTheWarDialog", "the war preparation screen, not bought",
      [](const activity::PrepareForTheWarDialog& d) { return d._PayBtn && d._PayBtn->Visible() && !d.IsVipUnlock; });
  if (!prepare) co_return std::string();
  if (!DemoScript::TapButton(prepare->_PayBtn, "the war preparation's pay button")) co_return std::string();
  auto bought = [&] {
    return prepare->IsVipUnlock && SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType::AQiuSwitchBox) &&
           !prepare->_PayBtn->Visible();
  };
  if (!co_await WaitFor(bought, "the server's unlock of the bought preparation, box switch on", {})) co_return std::string();
  if (!DemoScript::TapButton(prepare->_backBtn, "the war preparation's back button")) co_return std::string();
  prepare.reset();
  if (!co_await Gone("PrepareForTheWarDialog", "the war preparation screen to close")) co_return std::string();

  if (!co_await TapOpenNode(page, 2, 1, "the rescuer's treasure node, open to a tap again",
                            "the treasure node the rescuer stands on, again"))
    co_return std::string();
  const std::string tip = ui::UITextSource::GetStr("SaveAQiuBox");
  auto passed = [&] { return !page.OpenStep && TipOfKeyShown("SaveAQiuBox"); };
  if (!co_await WaitFor(passed, "the box switch's tip in place of the chest screen", {})) co_return std::string();
  if (ui::UIDialogManager::Instance().GetDialog("SaveAQiuTreasureChestDialog")) {
    core::Log::Error("[Demo] the box switch left the treasure node's chest screen open");
    co_return std::string();
  }
  co_return tip;
}

// With the treasure node done, step 3's blessing opens to a tap: the rescuer walks there, and the
// first buff switch gives the blessing to the strongest candidate without the choice screen; the
// server's answer to the choice shows the buff's result, closed by a tap beside it. The hero's
// force before and after, or empty (with the wait's Error line) when a step does not come.
platform::Task<std::string> BlessByPreparation(activity::SaveAQiuDialog& page) {
  if (!co_await TapOpenNode(page, 3, 2, "step 3's blessing, open to a tap", "the path's blessing node of step 3"))
    co_return std::string();
  std::shared_ptr<activity::SaveAQiuGetBuffDialog> result;
  auto shown = [&] {
    result = DemoScript::Visible<activity::SaveAQiuGetBuffDialog>("SaveAQiuGetBuffDialog");
    return result && result->_newForce != 0;
  };
  if (!co_await WaitFor(shown, "the blessing given by the buff switch and its result", {})) co_return std::string();
  if (ui::UIDialogManager::Instance().GetDialog("SaveAQiuChooseBuffDialog")) {
    core::Log::Error("[Demo] the buff switch left the blessing's choice screen open");
    co_return std::string();
  }
  const std::string forces = std::to_string(result->_oldForce) + " to " + std::to_string(result->_newForce);
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  if (!detail_DemoScript::TapMaskUnder(*result, "the blessing's result")) co_return std::string();
  result.reset();
  if (!co_await Gone("SaveAQiuGetBuffDialog", "the blessing's result to close")) co_return std::string();
  co_return forces;
}

// The blessing done, step 4's den opens to a tap: its monster is beaten already, so the monster
// switch passes it with its tip and asks the server to go on, which opens step 5's shared chest;
// there the chest switch takes the first free slot and goes on, neither node opening its screen.
// The slot taken, or 0 (with the wait's Error line) when a step does not come.
platform::Task<std::int32_t> PassDenAndChestByPreparation(activity::SaveAQiuDialog& page) {
  if (!co_await TapOpenNode(page, 4, 1, "step 4's den, open to a tap", "the path's den node of step 4")) co_return 0;
  auto passed = [&] {
    const activity::SaveAQiuData* data = PathData();
    return TipOfKeyShown("SaveAQiuBossDie") && data && data->Step == 4 && data->isFinStep;
  };
  if (!co_await WaitFor(passed, "the monster switch passing the beaten den and the server's go-on", {})) co_return 0;
  if (!co_await TapOpenNode(page, 5, 1, "step 5's shared chest, open to a tap", "the path's shared chest node of step 5"))
    co_return 0;
  std::int32_t slot = 0;
  auto taken = [&] {
    core::GameAgent* agent = core::GameAgent::Default();
    const activity::SaveAQiuData* data = PathData();
    if (!agent || !data || data->Step != 5 || !data->isFinStep) return false;
    for (const pbproto::AQiuChestSlotInfo& info : agent->Get<activity::SaveAQiuRareTreasureData>().infoList) {
      if (info.Name == "Ann") slot = info.Slot;
    }
    return slot != 0;
  };
  if (!co_await WaitFor(taken, "the chest switch's slot and the server's go-on", {})) co_return 0;
  for (const char* screen : {"MonsterStrongholdDialog", "SaveAQiuRareTreasureDialog"}) {
    if (ui::UIDialogManager::Instance().GetDialog(screen)) {
      core::Log::Error(std::string("[Demo] the preparation switches left ") + screen + " open");
      co_return 0;
    }
  }
  co_return slot;
}

// The server's answer to the skip brings the rescue's time-limited offer as well: the path page
// opens it by itself, with the goods' contents and the offer's extra item in its list, and its
// back button closes it. What the offer showed, or empty (with the wait's Error line) when a step
// does not come.
platform::Task<std::string> CloseRescueOffer() {
  auto offer = co_await Shown<activity::SaveAQiuSupervalueGiftDialog>(
      "SaveAQiuSupervalueGiftDialog", "the rescue's offer the skip's answer brought",
      [](const activity::SaveAQiuSupervalueGiftDialog& d) {
        return d._curInfo && d._widget && d._widget->list && d._widget->list->NumChildren() > 0 && d._widget->backBtn;
      });
  if (!offer) co_return std::string();
  std::string shown = "offer " + offer->_curInfo->ID + " of " + std::to_string(offer->_widget->list->NumChildren()) + " item(s):";
  for (const item::ItemWrapInfo& item : offer->_widget->_itemWrapInfos) {
    shown += " " + std::to_string(item.ID()) + " x" + std::to_string(item.Num());
  }
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  if (!DemoScript::TapButton(offer->_widget->backBtn, "the rescue offer's back button")) co_return std::string();
  offer.reset();
  if (!co_await Gone("SaveAQiuSupervalueGiftDialog", "the rescue's offer to close")) co_return std::string();
  co_return shown;
}

// The path page's gift button opens the rescue's offers on one page, the cheapest first, with the
// chosen offer's contents; its close button closes it. What it showed, or empty (with the wait's
// Error line) when a step does not come.
platform::Task<std::string> LookAtRescueOffers(activity::SaveAQiuDialog& page) {
  if (!detail_DemoScript::TapControl(page._gift, "the rescue page's gift button")) co_return std::string();
  auto offers =
      co_await Shown<activity::PopGiftDialog>("PopGiftDialog", "the rescue's offers from the gift button",
                                              [](const activity::PopGiftDialog& d) { return !d._curInfos.empty() && d._close; });
  if (!offers) co_return std::string();
  const std::string shown = std::to_string(offers->_curInfos.size()) + " offer(s), the first " + offers->_curInfos.front().ID +
                            " of " + std::to_string(offers->_itemWrapInfos.size()) + " item(s)";
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  if (!DemoScript::TapButton(offers->_close, "the rescue offers' close button")) co_return std::string();
  offers.reset();
  if (!co_await Gone("PopGiftDialog", "the rescue's offers to close")) co_return std::string();
  co_return shown;
}

// With step 5 done, step 6's shop opens to a tap: the rescuer walks there and the server's goods
// show on the shop's screen. The first good's buy button offers its purchase, whose OK buys it;
// the exit button, a good still unsold, asks before it leaves the node, and its OK goes on. The
// good bought, or empty (with the wait's Error line) when a step does not come.
platform::Task<std::string> BuyAtRescueShop(activity::SaveAQiuDialog& page) {
  if (!co_await TapOpenNode(page, 6, 1, "step 6's shop, open to a tap", "the path's shop node of step 6"))
    co_return std::string();
  activity::SaveAQiuShopItem* good = nullptr;
  auto shop = co_await Shown<activity::SaveAQiuShopDialog>(
      "SaveAQiuShopDialog", "the shop's goods", [&good](const activity::SaveAQiuShopDialog& d) {
        good = nullptr;
        for (int i = 0; d._list && i < d._list->NumChildren() && !good; ++i) {
          auto* cell = dynamic_cast<activity::SaveAQiuShopItem*>(d._list->GetChildAt(i));
          if (cell && cell->_info.Slot == 1 && !cell->_info.IsSold && cell->_btnBuy) good = cell;
        }
        return good != nullptr;
      });
  if (!shop) co_return std::string();
  const std::string name = good->_title ? good->_title->Text() : std::string();
  if (!detail_DemoScript::TapControl(good->_btnBuy, "the shop's first good's buy button")) co_return std::string();
  good = nullptr;
  auto buy = co_await Shown<commerce::BuyCommonDialog>("BuyCommonDialog", "the good's purchase");
  if (!buy) co_return std::string();
  if (!DemoScript::TapButton(buy->_okBtn, "the good's purchase OK")) co_return std::string();
  buy.reset();
  auto sold = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return false;
    for (const pbproto::AQiuShopItemInfo& g : agent->Get<activity::SaveAQiuShopData>().list) {
      if (g.Slot == 1) return g.IsSold;
    }
    return false;
  };
  if (!co_await WaitFor(sold, "the server's sale of the first good", {})) co_return std::string();
  if (auto open = DemoScript::Visible<commerce::BuyCommonDialog>("BuyCommonDialog")) {
    if (!DemoScript::TapButton(open->_backBtn, "the good's purchase back button")) co_return std::string();
  }
  if (!co_await Gone("BuyCommonDialog", "the good's purchase to close")) co_return std::string();
  if (!DemoScript::TapButton(shop->_exitBtn, "the shop's exit button")) co_return std::string();
  if (!co_await detail_DemoScript::ConfirmBox("MsgDialog", "the exit's question with a good unsold")) co_return std::string();
  shop.reset();
  if (!co_await Gone("SaveAQiuShopDialog", "the shop to close")) co_return std::string();
  auto left = [] {
    const activity::SaveAQiuData* data = PathData();
    return data && data->Step == 6 && data->isFinStep;
  };
  if (!co_await WaitFor(left, "the server's go-on past the shop", {})) co_return std::string();
  co_return name;
}

// The count of chest `box` the player holds in the team adventure; 0 without a record.
std::int32_t ChestsHeld(std::int32_t box) {
  const activity::BambooSwordData* data = TeamData();
  if (!data) return 0;
  for (const pbproto::TeamAdvBox& held : data->Boxs) {
    if (held.BoxId == box) return held.Count;
  }
  return 0;
}

// The team adventure page's chest button opens the chest store, where the first chest, held once
// since the exploration, opens by its open button: the server takes it and shows its reward, closed
// by a tap beside it; the back button closes the store. The chest's name, or empty (with the wait's
// Error line) when a step does not come.
platform::Task<std::string> OpenTeamChest(activity::BambooSwordDialog& page) {
  platform::GObject* side = page._rightBtns.size() > 1 && page._rightBtns[1] ? page._rightBtns[1]->Content() : nullptr;
  if (!DemoScript::TapButton(side, "the team adventure page's chest button")) co_return std::string();
  activity::BambooSwordTreasureBoxItem* chest = nullptr;
  auto store = co_await Shown<activity::BambooSwordTreasureChestDialog>(
      "BambooSwordTreasureChestDialog", "the chest store with the held chest",
      [&chest](const activity::BambooSwordTreasureChestDialog& d) {
        chest = d._list && d._list->NumChildren() > 0
                    ? dynamic_cast<activity::BambooSwordTreasureBoxItem*>(d._list->GetChildAt(0))
                    : nullptr;
        return chest && chest->_boxCount > 0 && chest->btnOpen;
      });
  if (!store) co_return std::string();
  const std::int32_t box = chest->_boxId;
  const std::string name = chest->txtBoxName ? chest->txtBoxName->Text() : std::string();
  if (!DemoScript::TapButton(chest->btnOpen, "the first chest's open button")) co_return std::string();
  chest = nullptr;
  if (!co_await WaitFor([box] { return ChestsHeld(box) == 0; }, "the server's taking of the opened chest", {}))
    co_return std::string();
  if (!co_await CloseBeside("GetRewardDialog", "the opened chest's reward")) co_return std::string();
  if (!DemoScript::TapButton(store->_backBtn, "the chest store's back button")) co_return std::string();
  store.reset();
  if (!co_await Gone("BambooSwordTreasureChestDialog", "the chest store to close")) co_return std::string();
  co_return name;
}

// The team adventure page's handbook opens on its help tab, which lists the team's marked events:
// a member's monster, its cooldown passed, takes the player's help by its help button; the
// server's answer shows the help's result, closed by a tap beside it, and takes one of the day's
// helps. The player's own mark, which a member has beaten, gives its reward by its claim button;
// the back button closes the handbook. What the help did, or empty (with the wait's Error
// line) when a step does not come.
platform::Task<std::string> HelpTeamMark(activity::BambooSwordDialog& page, const std::string& member) {
  platform::GObject* side = !page._rightBtns.empty() && page._rightBtns[0] ? page._rightBtns[0]->Content() : nullptr;
  if (!DemoScript::TapButton(side, "the team adventure page's handbook button")) co_return std::string();
  activity::BamBooSwordEnemyItem* mark = nullptr;
  auto book = co_await Shown<activity::BambooSwordHandbookDialog>(
      "BambooSwordHandbookDialog", "the handbook's help tab with the member's mark",
      [&](const activity::BambooSwordHandbookDialog& d) {
        platform::GList* list = d._helpPage ? d._helpPage->_enemyList : nullptr;
        mark = nullptr;
        for (int i = 0; list && i < list->NumChildren() && !mark; ++i) {
          auto* cell = dynamic_cast<activity::BamBooSwordEnemyItem*>(list->GetChildAt(i));
          if (cell && cell->_wrap.MarkPid == member && cell->btnHelp) mark = cell;
        }
        return mark != nullptr;
      });
  if (!book) co_return std::string();
  const activity::BambooSwordData* data = TeamData();
  const std::int32_t helpsBefore = data ? data->Player().HelpCount : 0;
  const std::string owner = mark->_wrap.MarkPlayerName;
  const std::int64_t hpBefore = mark->_wrap.Hp();
  if (!DemoScript::TapButton(mark->btnHelp, "the member's mark's help button")) co_return std::string();
  mark = nullptr;
  if (!co_await CloseBeside("BambooSwordCongratulationsDialog", "the help's result box")) co_return std::string();
  auto helped = [&] {
    const activity::BambooSwordData* d = TeamData();
    return d && d->Player().HelpCount < helpsBefore;
  };
  if (!co_await WaitFor(helped, "the server's count of the day's helps", {})) co_return std::string();
  std::int64_t hpAfter = hpBefore;
  for (const pbproto::TeamAdvMarkInfo& info : TeamData()->Marks) {
    if (info.MarkPid == member) hpAfter = activity::BambooSwordMarkWrapInfo(info).Hp();
  }
  const std::int32_t helpsAfter = TeamData()->Player().HelpCount;
  // The player's own mark, beaten by a member while he was away, gives its reward by its claim
  // button; the server takes the mark off the list.
  const std::string& own = activity::BambooSwordHelper::OwnUid();
  activity::BamBooSwordEnemyItem* mine = nullptr;
  auto claimable = [&] {
    platform::GList* list = book->_helpPage ? book->_helpPage->_enemyList : nullptr;
    mine = nullptr;
    for (int i = 0; list && i < list->NumChildren() && !mine; ++i) {
      auto* cell = dynamic_cast<activity::BamBooSwordEnemyItem*>(list->GetChildAt(i));
      if (cell && cell->_wrap.MarkPid == own && !cell->_wrap.KillerPid.empty() && cell->btnGet) mine = cell;
    }
    return mine != nullptr;
  };
  if (!co_await WaitFor(claimable, "the player's own beaten mark on the help tab", {})) co_return std::string();
  const std::string killer = mine->_wrap.KillerName;
  if (!DemoScript::TapButton(mine->btnGet, "the own mark's claim button")) co_return std::string();
  mine = nullptr;
  if (!co_await CloseBeside("GetRewardDialog", "the own mark's reward")) co_return std::string();
  auto taken = [&own] {
    const activity::BambooSwordData* d = TeamData();
    return d && std::none_of(d->Marks.begin(), d->Marks.end(), [&own](const auto& m) { return m.MarkPid == own; });
  };
  if (!co_await WaitFor(taken, "the server's removal of the claimed mark", {})) co_return std::string();
  if (!DemoScript::TapButton(book->_backBtn, "the handbook's back button")) co_return std::string();
  book.reset();
  if (!co_await Gone("BambooSwordHandbookDialog", "the handbook to close")) co_return std::string();
  co_return owner + "'s mark helped (life " + std::to_string(hpBefore) + " to " + std::to_string(hpAfter) +
      "), its result closed by a tap beside it, helps " + std::to_string(helpsBefore) + " to " + std::to_string(helpsAfter) +
      "; the own mark " + killer + " beat claimed, its reward closed by a tap beside it";
}

}  // namespace detail_DemoScriptAdventure

platform::Task<bool> DemoScript::WalkRescuePath() {
  using namespace detail_DemoScriptAdventure;
  widget::SysFuncButton* entry =
      co_await detail_DemoScript::WaitSeasonEntry(config::SystemUnlockID::ActivityEnterSaveAQiu, "the rescue adventure's entry");
  if (!entry) co_return false;
  const std::int32_t season = activity::ActivityTemplateHelper::FindSeasonId(
      entry->Impl()->Config()->Param.empty() ? 0 : entry->Impl()->Config()->Param[0]);
  if (!TapButton(entry, "the rescue adventure's entry")) co_return false;
  entry = nullptr;

  // The path as the server shows it: the rescuer at the start, the first step's nodes open.
  std::shared_ptr<activity::SaveAQiuDialog> page;
  activity::StepInfoItem* wolf = nullptr;
  auto pathShown = [&] {
    page = Visible<activity::SaveAQiuDialog>("SaveAQiuDialog");
    wolf = page ? OpenNode(*page, 1, 1) : nullptr;
    return wolf != nullptr;
  };
  if (!co_await WaitFor(pathShown, "the rescue path's first monster node, open to a tap", {})) co_return false;
  const std::string node = wolf->_table ? wolf->_table->Desc : std::string();
  // A path node takes taps on its loader.
  if (!detail_DemoScript::TapControl(wolf->_click, ("the path's node \"" + node + "\" of step 1").c_str())) co_return false;
  wolf = nullptr;
  const bool walking = page->isMoving;
  auto arrived = [&] {
    const activity::SaveAQiuData* data = PathData();
    return !page->isMoving && data && data->Step == 1 && data->Col == 1;
  };
  if (!co_await WaitFor(arrived, "the rescuer's walk to the node and the server's entry", {})) co_return false;
  core::Log::Info(std::string("[Demo] the rescuer ") + (walking ? "walked" : "jumped") + " to step 1's node " + node +
                  "; the server entered it");

  // The node's stronghold, with the other attacker's marker and the hero the player's rule picks.
  std::shared_ptr<activity::MonsterStrongholdDialog> hold;
  auto holdShown = [&] {
    hold = Visible<activity::MonsterStrongholdDialog>("MonsterStrongholdDialog");
    return hold && hold->monsterInfo && hold->selectHero && !hold->otherPlayer.empty() && hold->_fightBtn &&
           hold->_fightBtn->Visible();
  };
  if (!co_await WaitFor(holdShown, "the monster's stronghold with its attackers and the hero to send", {})) co_return false;
  const std::int64_t lifeBefore = hold->monsterInfo->LeftLife;
  const std::int32_t hero = hold->selectHero->HeroID;
  if (!TapButton(hold->_fightBtn, "the stronghold's fight button")) co_return false;
  auto flown = [&] { return hold->isAttack; };
  if (!co_await WaitFor(flown, "the other attacker's marker flying at the monster", {})) co_return false;
  auto settled = [&] {
    return !hold->isAttack && hold->monsterInfo && hold->monsterInfo->LeftLife < lifeBefore && hold->_fightBtn->Visible();
  };
  if (!co_await WaitFor(settled, "the fight's wait and the marker's flight back", {})) co_return false;
  const std::int64_t lifeAfter = hold->monsterInfo->LeftLife;
  if (!TapButton(hold->_backBtn, "the stronghold's back button")) co_return false;
  hold.reset();
  if (!co_await Gone("MonsterStrongholdDialog", "the stronghold to close")) co_return false;

  // The skip: offered while the boss is far ahead of the nearest rescuer; its question first.
  auto skipOffered = [&] { return page->state == ui::State::Visible && page->_LightningFast && page->_LightningFast->Visible(); };
  if (!co_await WaitFor(skipOffered, "the path's lightning skip button", {})) co_return false;
  if (!TapButton(page->_LightningFast, "the path's lightning skip button")) co_return false;
  std::shared_ptr<quest::MsgDialog> ask;
  auto asked = [&] { return (ask = Visible<quest::MsgDialog>("MsgDialog")) != nullptr; };
  if (!co_await WaitFor(asked, "the skip's question", {})) co_return false;
  const std::string question = ask->content();
  if (!TapButton(ask->Content ? ask->Content->GetChildByPath("widget.okBtn") : nullptr, "the skip question's OK"))
    co_return false;
  ask.reset();
  auto skipped = [&] {
    const activity::SaveAQiuData* data = PathData();
    return data && data->Step == 2;
  };
  if (!co_await WaitFor(skipped, "the server's move past the skipped step", {})) co_return false;
  const std::string offer = co_await CloseRescueOffer();
  if (offer.empty()) co_return false;
  const std::string offers = co_await LookAtRescueOffers(*page);
  if (offers.empty()) co_return false;
  core::Log::Info("[Demo] reach: rescue offer opened by the path page on the skip's answer (" + offer +
                  "), closed by its back button; the page's gift button showed " + offers +
                  " of the rescue on one page, the cheapest first, closed by its close button");

  // The rescuer now stands on step 2's treasure node, not yet entered: its tap enters it, and the
  // chest the server gives there shows on the received chest's screen, whose open button opens it.
  std::string second;
  if (!co_await TapOpenNode(*page, 2, 1, "the rescuer on step 2's node, open to a tap",
                            "the path's node of step 2, where the rescuer stands", &second))
    co_return false;
  std::shared_ptr<activity::SaveAQiuTreasureChestDialog> chest;
  auto chestShown = [&] {
    chest = Visible<activity::SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog");
    return chest && chest->_widget && chest->_widget->btnOpen;
  };
  if (!co_await WaitFor(chestShown, "the received chest's screen", {})) co_return false;
  const std::int32_t box = PathData() ? PathData()->LastBoxId : 0;
  if (!TapButton(chest->_widget->btnOpen, "the received chest's open button")) co_return false;
  chest.reset();
  std::shared_ptr<ui::UIDialog> rewards;
  auto rewarded = [&] { return (rewards = Visible<ui::UIDialog>("SaveAQiuCongratulationsDialog")) != nullptr; };
  if (!co_await WaitFor(rewarded, "the opened chest's rewards", {})) co_return false;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  if (!detail_DemoScript::TapMaskUnder(*rewards, "the opened chest's rewards")) co_return false;
  rewards.reset();
  for (const char* name : {"SaveAQiuTreasureChestDialog", "SaveAQiuCongratulationsDialog"}) {
    if (!co_await Gone(name, name)) co_return false;
  }

  core::Log::Info("[Demo] reach: rescue path walked: the rescuer walked to step 1's " + node + ", whose stronghold sent hero " +
                  std::to_string(hero) + " to fight while the other attacker's marker flew (life " + std::to_string(lifeBefore) +
                  " to " + std::to_string(lifeAfter) + "), then the lightning skip (\"" + question +
                  "\") moved the rescuer on to step 2, whose " + second + " gave chest " + std::to_string(box) +
                  ", opened from its screen");

  const std::string passTip = co_await PassTreasureByPreparation(*page);
  if (passTip.empty()) co_return false;
  const std::string blessed = co_await BlessByPreparation(*page);
  if (blessed.empty()) co_return false;
  const std::int32_t slot = co_await PassDenAndChestByPreparation(*page);
  if (slot == 0) co_return false;
  // The switches' passing shows its congratulations after their wait; a tap beside them closes them.
  if (!co_await CloseBeside("SaveAQiuCongratulationsDialog", "the switches' congratulations")) co_return false;
  const std::string bought = co_await BuyAtRescueShop(*page);
  if (bought.empty()) co_return false;
  core::Log::Info("[Demo] reach: rescue shop of step 6 entered: its first good (" + bought +
                  ") bought from its purchase box, the exit's question confirmed with the second unsold, the server going on");
  core::Log::Info("[Demo] reach: rescue preparation bought from the path's side button, its box switch passed step 2's " +
                  second + " again with the tip \"" + passTip +
                  "\", its first buff switch gave step 3's blessing to the strongest hero (force " + blessed +
                  "), its monster switch passed step 4's beaten den and its chest switch took slot " + std::to_string(slot) +
                  " of step 5's shared chest, whose congratulations closed by a tap beside them");
  page.reset();
  activity::ActivityTemplateHelper::CloseAllDialog(season, 0, false);
  auto home = detail_DemoScript::WaitHome({"SaveAQiuDialog", "MonsterStrongholdDialog"}, "the rescue path", {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::ExploreTeamAdventure() {
  using namespace detail_DemoScriptAdventure;
  widget::SysFuncButton* entry =
      co_await detail_DemoScript::WaitSeasonEntry(config::SystemUnlockID::ActivityTemplate2, "the team adventure's entry");
  if (!entry) co_return false;
  if (!TapButton(entry, "the team adventure's entry")) co_return false;
  entry = nullptr;
  auto page = co_await Shown<activity::BambooSwordDialog>("BambooSwordDialog", "the team adventure's main page");
  if (!page) co_return false;
  const std::int32_t season = page->actParam.seasonID;
  if (activity::BambooSwordHelper::GetState(season) != activity::BambooSwordState::Explore ||
      activity::BambooSwordHelper::HasTeam()) {
    core::Log::Error("[Demo] the team adventure is not in its exploration phase without a team");
    co_return false;
  }
  // No team yet: the explore button offers the team tips; their create button, the team form.
  if (!TapButton(page->_refreshBtn ? page->_refreshBtn->Content() : nullptr, "the team adventure's explore button"))
    co_return false;
  auto tips = co_await Shown<activity::BambooSwordTeamTipsDialog>("BambooSwordTeamTipsDialog", "the team tips");
  if (!tips || !TapButton(tips->_cancelBtn, "the team tips' create button")) co_return false;
  tips.reset();
  auto form = co_await Shown<activity::BambooSwordBuildTeamDialog>(
      "BambooSwordBuildTeamDialog", "the team form",
      [](const activity::BambooSwordBuildTeamDialog& d) { return d._input1 != nullptr; });
  if (!form) co_return false;
  const std::string name = "Ann's";
  form->_input1->Type(name);
  if (!TapButton(form->_okBtn, "the team form's create button")) co_return false;
  form.reset();
  if (!co_await Gone("BambooSwordBuildTeamDialog", "the team form to close on the server's team")) co_return false;
  auto notice = co_await Shown<activity::BambooSwordCreatedSuccessfullyDialog>("BambooSwordCreatedSuccessfullyDialog",
                                                                               "the new team's notice");
  if (!notice) co_return false;
  const activity::BambooSwordData* data = TeamData();
  const std::string team = data ? data->TeamName : std::string();
  if (!detail_DemoScript::TapMaskUnder(*notice, "the new team's notice")) co_return false;
  notice.reset();
  if (!co_await Gone("BambooSwordCreatedSuccessfullyDialog", "the new team's notice to close")) co_return false;

  // With the team, the page's side buttons (the chests and the team, the list's second and third
  // items) open the chest store and the team's own screen, each closed by its back button.
  std::string sides;
  for (const auto& [index, name] :
       {std::pair<std::size_t, const char*>{1, "BambooSwordTreasureChestDialog"}, {2, "BambooSwordMyTeamDialog"}}) {
    platform::GObject* side =
        index < page->_rightBtns.size() && page->_rightBtns[index] ? page->_rightBtns[index]->Content() : nullptr;
    if (!TapButton(side, ("the team adventure page's side button " + std::to_string(index)).c_str())) co_return false;
    auto opened = co_await Shown<ui::UIDialog>(name, name);
    if (!opened) co_return false;
    platform::GObject* back = opened->Content ? opened->Content->GetChildByPath("widget.backBtn") : nullptr;
    if (!TapButton(back, (std::string("the back button of ") + name).c_str())) co_return false;
    opened.reset();
    if (!co_await Gone(name, name)) co_return false;
    sides += (sides.empty() ? "" : ", ") + std::string(name);
  }

  const std::string book = co_await ReadTeamAdventureBook(*page);
  if (book.empty()) co_return false;
  core::Log::Info("[Demo] reach: team adventure handbook's book tab listed the layer's events: " + book);

  // With the team: the exploration screen, an exploration and its monster.
  if (!TapButton(page->_refreshBtn ? page->_refreshBtn->Content() : nullptr, "the team adventure's explore button"))
    co_return false;
  auto explore = co_await Shown<activity::BambooSwordExploreDialog>(
      "BambooSwordExploreDialog", "the exploration screen",
      [](const activity::BambooSwordExploreDialog& d) { return d._btnExplore && d._comEvent && d._comEvent->btnOpt; });
  if (!explore) co_return false;
  if (!TapButton(explore->_btnExplore ? explore->_btnExplore->Content() : nullptr, "the exploration screen's explore button"))
    co_return false;
  auto met = [&] { return activity::BambooSwordHelper::HasExploreEvent() && explore->_hasEvent && !explore->_inputBlocked; };
  if (!co_await WaitFor(met, "the exploration's event", {})) co_return false;
  const std::int32_t eventId = TeamData() ? TeamData()->Event().EventId : 0;
  if (!TapButton(explore->_comEvent->btnOpt, "the event's attack button")) co_return false;
  auto result = co_await Shown<ui::UIDialog>("BambooSwordCongratulationsDialog", "the attack's result box");
  if (!result) co_return false;
  const std::int64_t damage = TeamData() ? TeamData()->Result().Damege : 0;
  if (!detail_DemoScript::TapMaskUnder(*result, "the attack's result box")) co_return false;
  result.reset();
  if (!co_await Gone("BambooSwordCongratulationsDialog", "the result box to close")) co_return false;
  auto skippable = [&] {
    return explore->state == ui::State::Visible && !explore->_comEvent->HpAnimating() && !explore->_inputBlocked;
  };
  if (!co_await WaitFor(skippable, "the exploration screen after the hit", {})) co_return false;
  if (!TapButton(explore->_comEvent->btnSkip, "the event's skip button")) co_return false;
  auto ask = co_await Shown<quest::MsgDialog>("MsgDialog", "the skip's question");
  if (!ask) co_return false;
  if (!TapButton(ask->Content ? ask->Content->GetChildByPath("widget.okBtn") : nullptr, "the skip question's OK"))
    co_return false;
  ask.reset();
  auto skipped = [&] { return !activity::BambooSwordHelper::HasExploreEvent() && !explore->_inputBlocked; };
  if (!co_await WaitFor(skipped, "the server's end of the skipped event", {})) co_return false;
  // Out of stamina, the explore button offers the stamina item: its use dialog when the player
  // holds one, else where to get it.
  const std::int32_t stamina = activity::BambooSwordHelper::GetStrength(season);
  if (!TapButton(explore->_btnExplore->Content(), "the exploration screen's explore button, out of stamina")) co_return false;
  std::shared_ptr<ui::UIDialog> offer;
  std::string offered;
  auto offerShown = [&] {
    for (const char* name : {"ItemUseDialog", "ItemSourceDialog"}) {
      if ((offer = Visible<ui::UIDialog>(name))) {
        offered = name;
        return true;
      }
    }
    return false;
  };
  if (!co_await WaitFor(offerShown, "the stamina item's offer", {})) co_return false;
  for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
  if (!detail_DemoScript::TapMaskUnder(*offer, "the stamina item's offer")) co_return false;
  offer.reset();
  if (!co_await Gone(offered.c_str(), "the stamina item's offer to close")) co_return false;
  // The attack's reward held the stamina packs: the auto-use toggle, once its question is answered,
  // lets the explore button use the packs the exploration's cost takes and explore on.
  if (!TapButton(explore->_oneQuick, "the exploration screen's auto-use toggle")) co_return false;
  auto autoAsk = co_await Shown<quest::MsgDialog>("MsgDialog", "the auto-use question");
  if (!autoAsk) co_return false;
  if (!TapButton(autoAsk->Content ? autoAsk->Content->GetChildByPath("widget.okBtn") : nullptr, "the auto-use question's OK"))
    co_return false;
  autoAsk.reset();
  if (!co_await Gone("MsgDialog", "the auto-use question to close")) co_return false;
  if (!TapButton(explore->_btnExplore->Content(), "the exploration screen's explore button, auto-use on")) co_return false;
  auto exploredOn = [&] {
    return activity::BambooSwordHelper::HasExploreEvent() && explore->_hasEvent && !explore->_inputBlocked &&
           activity::BambooSwordHelper::GetStrength(season) > stamina && explore->_oneQuick->TakesTap();
  };
  if (!co_await WaitFor(exploredOn, "the packs' use and the exploration after it", {})) co_return false;
  const std::int32_t after = activity::BambooSwordHelper::GetStrength(season);
  // The toggle's second tap turns the automatic use off again, with no question.
  if (!TapButton(explore->_oneQuick, "the exploration screen's auto-use toggle, turned off")) co_return false;
  core::Log::Info("[Demo] reach: team adventure explored: team \"" + team + "\" created from the team tips, event " +
                  std::to_string(eventId) + " met by the exploration, attacked for " + std::to_string(damage) +
                  " damage and skipped, stamina " + std::to_string(stamina) +
                  " left, the explore button then offered the stamina item (" + offered +
                  "), and with the auto-use toggle on used the packs and explored on (stamina " + std::to_string(after) +
                  "); the page's side buttons opened " + sides);
  // The event met on: its attack beats it, and with the event complete the same button claims its
  // reward, which the server shows and ends the event with.
  if (!co_await WaitFor(skippable, "the exploration screen ready for the attack", {})) co_return false;
  if (!TapButton(explore->_comEvent->btnOpt, "the event's attack button, again")) co_return false;
  if (!co_await CloseBeside("BambooSwordCongratulationsDialog", "the beating attack's result box")) co_return false;
  auto complete = [&] {
    return skippable() && activity::BambooSwordHelper::HasExploreEvent() && TeamData() && TeamData()->Event().Complete;
  };
  if (!co_await WaitFor(complete, "the beaten event, complete on the exploration screen", {})) co_return false;
  if (!TapButton(explore->_comEvent->btnOpt, "the complete event's claim button")) co_return false;
  if (!co_await CloseBeside("GetRewardDialog", "the event's reward")) co_return false;
  if (!co_await WaitFor([] { return !activity::BambooSwordHelper::HasExploreEvent(); }, "the claimed event's end", {}))
    co_return false;
  core::Log::Info("[Demo] reach: team adventure event beaten and its reward claimed from the exploration screen: event " +
                  std::to_string(eventId) + " beaten by the second attack, its claim answered with its reward");
  // The beaten event was the layer's third of its kind: the area icon's regional map, the next
  // area's button and its first task's go button promote the player to the next layer, and the
  // server's answer closes the two screens.
  if (!detail_DemoScript::TapControl(explore->_areaIcon, "the exploration screen's area icon")) co_return false;
  auto map = co_await Shown<activity::BambooSwordRegionalMapDialog>(
      "BambooSwordRegionalMapDialog", "the regional map",
      [](const activity::BambooSwordRegionalMapDialog& d) { return d._touchArea2 != nullptr; });
  if (!map) co_return false;
  if (!detail_DemoScript::TapControl(map->_touchArea2, "the regional map's second area")) co_return false;
  map.reset();
  activity::BambooSwordAreaTaskItem* task = nullptr;
  auto next = co_await Shown<activity::BambooSwordNextAreaDialog>(
      "BambooSwordNextAreaDialog", "the next area's tasks", [&task](const activity::BambooSwordNextAreaDialog& d) {
        task = d._list && d._list->NumChildren() > 0 ? dynamic_cast<activity::BambooSwordAreaTaskItem*>(d._list->GetChildAt(0))
                                                     : nullptr;
        return task && task->btnGo;
      });
  if (!next) co_return false;
  const std::string goal = task->desc ? task->desc->Text() : std::string();
  if (!TapButton(task->btnGo, "the next area's first task's go button")) co_return false;
  task = nullptr;
  next.reset();
  auto promoted = [] {
    return TeamData() && TeamData()->Player().AreaId == 2 &&
           !ui::UIDialogManager::Instance().GetDialog("BambooSwordNextAreaDialog") &&
           !ui::UIDialogManager::Instance().GetDialog("BambooSwordRegionalMapDialog");
  };
  if (!co_await WaitFor(promoted, "the server's promotion to layer 2 and the area screens' close", {})) co_return false;
  core::Log::Info("[Demo] reach: team adventure promoted to the next layer from the regional map: the next area's task (\"" +
                  goal + "\") done, its go button answered with layer 2");
  // Back out as the player does: the exploration screen's back button, then the page's.
  if (!TapButton(explore->_backBtn, "the exploration screen's back button")) co_return false;
  explore.reset();
  if (!co_await Gone("BambooSwordExploreDialog", "the exploration screen to close")) co_return false;
  const std::string chest = co_await OpenTeamChest(*page);
  if (chest.empty()) co_return false;
  core::Log::Info("[Demo] reach: team adventure chest opened from the chest store: the exploration's " + chest +
                  " taken by the server, its reward shown and closed by a tap beside it");
  const std::string help = co_await HelpTeamMark(*page, "2001");
  if (help.empty()) co_return false;
  core::Log::Info("[Demo] reach: team adventure member's mark helped from the handbook's help tab: " + help);
  if (!TapButton(page->_backBtn, "the team adventure page's back button")) co_return false;
  page.reset();
  auto home =
      detail_DemoScript::WaitHome({"BambooSwordDialog", "BambooSwordExploreDialog"}, "the team adventure's exploration", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
