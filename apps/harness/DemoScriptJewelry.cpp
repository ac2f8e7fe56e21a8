// The tour's jewelry loop: from the bag's equipment page and its jewelry sub-tab the player taps a
// spare Jade Ring, whose bag detail tip locks and unlocks it; its compose button opens the compose
// screen, whose rings' quality tab lists the three rings, where rings go into the slots and out again by hand (the pendant is
// refused beside a ring), the put button fills the three slots with the three spare rings, the result cell previews the Jade
// Crown they make and the compose button makes it; back in the bag, a tap on the spare Jade Pendant opens its tip, whose
// decompose button opens the decomposition, where the crown's quality tab lists the crown, the first tab the pendant again, the
// select-all and cancel buttons pick and drop the pendant, which is then picked and broken down.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "commerce/BagDialog.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/JewelryComposeTip.h"
#include "gear/jewelry/ui/JewelryDecomposeTip.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "home/HomeTabWidget.h"
#include "net/messages/jewelry.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptJewelry {

namespace dd = detail_DemoScript;

constexpr const char* kRing = "j2";     // a spare Jade Ring (6001); j4 and j5 are the other two
constexpr const char* kPendant = "j3";  // the spare Jade Pendant (6002)
constexpr const char* kCrown = "j6";    // the Jade Crown the server makes of the three rings
constexpr std::int32_t kCrownKind = 6003;

const pbproto::JewelryInfo* Jewel(const char* uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? gear::JewelryHelper::GetInfo(*agent, uid) : nullptr;
}

std::shared_ptr<commerce::BagDialog> Bag() { return DemoScript::Visible<commerce::BagDialog>("BagDialog"); }

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, std::string what) {
  co_return co_await dd::WaitFor(done, what.c_str(), {});
}

platform::Task<bool> WaitShown(const char* name, std::string what) {
  std::function<bool()> shown = [name] { return DemoScript::Visible<ui::UIDialog>(name) != nullptr; };
  const bool done = co_await WaitFor(std::move(shown), std::move(what));
  co_return done;
}

// Taps the bag's button `tab` and waits until the bag lists the entry `uid`.
platform::Task<bool> TurnTo(const char* tab, const char* uid) {
  auto bag = Bag();
  platform::GObject* button = bag && bag->Content ? bag->Content->GetChild(tab) : nullptr;
  if (!dd::Click(button, (std::string("the bag's ") + tab).c_str())) co_return false;
  bag.reset();
  std::function<bool()> listed = [uid] {
    auto b = Bag();
    if (!b) return false;
    for (const auto& entry : b->_itemWrapInfos) {
      if (entry.UID() == uid) return true;
    }
    return false;
  };
  std::string what = std::string("the bag's jewel ") + uid;
  const bool shown = co_await WaitFor(std::move(listed), std::move(what));
  co_return shown;
}

// Taps the bag's cell of the jewel `uid` on the shown page and waits for the piece's bag detail tip.
platform::Task<std::shared_ptr<gear::JewelryBagDetailTip>> OpenTip(const char* uid) {
  // The bag rebuilds its list on the frame after the bag's records change.
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  auto bag = Bag();
  if (!bag || !bag->_page) co_return nullptr;
  const int page = bag->_page->SelectedIndex();
  platform::GList* list = page >= 0 && page < commerce::BagDialog::kTabs ? bag->_lists[static_cast<std::size_t>(page)] : nullptr;
  int index = -1;
  for (std::size_t i = 0; i < bag->_itemWrapInfos.size(); ++i) {
    if (bag->_itemWrapInfos[i].UID() == uid) index = static_cast<int>(i);
  }
  bag.reset();
  if (!list || index < 0) {
    core::Log::Error(std::string("[Demo] the bag lists no jewel ") + uid);
    co_return nullptr;
  }
  co_await dd::ScrollIntoView(*list, index);
  if (!dd::TapControl(list->GetItemAt(index), (std::string("the bag's cell of jewel ") + uid).c_str())) co_return nullptr;
  std::string what = std::string("the bag detail tip of ") + uid;
  if (!co_await WaitShown("JewelryBagDetailTip", std::move(what))) co_return nullptr;
  auto tip = DemoScript::Visible<gear::JewelryBagDetailTip>("JewelryBagDetailTip");
  if (tip && tip->_jewelryUid != uid) {
    core::Log::Error("[Demo] the bag detail tip shows " + tip->_jewelryUid + ", not " + std::string(uid));
    co_return nullptr;
  }
  co_return tip;
}

// Taps the tip's lock button and waits until the server's push holds the piece locked as `locked`
// and the tip shows it so.
platform::Task<bool> TapLock(const char* uid, bool locked) {
  auto tip = DemoScript::Visible<gear::JewelryBagDetailTip>("JewelryBagDetailTip");
  if (!tip || !dd::Click(tip->_lockBtn, locked ? "the jewel tip's lock button" : "the jewel tip's unlock button"))
    co_return false;
  tip.reset();
  // The tip shows the change once it has read the push (the frame after it arrives).
  std::function<bool()> answered = [uid, locked] {
    const pbproto::JewelryInfo* jewel = Jewel(uid);
    auto shown = DemoScript::Visible<gear::JewelryBagDetailTip>("JewelryBagDetailTip");
    return jewel && jewel->Locked == locked && shown && shown->_info && shown->_info->Locked == locked;
  };
  std::string what = std::string("the server's answer to the ") + (locked ? "lock" : "unlock") + " of " + uid;
  const bool done = co_await WaitFor(std::move(answered), std::move(what));
  co_return done;
}

// The jewel cell of a compose or decompose list showing the piece `uid`; null when none does.
gear::UnitJewelry* CandidateCell(platform::GList* list, const std::string& uid) {
  for (int i = 0; list && i < list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<gear::UnitJewelry*>(list->GetChildAt(i));
    if (cell && cell->_uid == uid) return cell;
  }
  return nullptr;
}

}  // namespace detail_DemoScriptJewelry

platform::Task<bool> DemoScript::ComposeAndDecomposeJewels() {
  using namespace detail_DemoScriptJewelry;
  if (!Jewel(kRing) || !Jewel("j4") || !Jewel("j5") || !Jewel(kPendant)) {
    co_return dd::Shows(false, "the login's spare jewels j2, j3, j4 and j5");
  }
  if (!co_await dd::TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  if (!co_await WaitShown("BagDialog", "the bag")) co_return false;
  if (!co_await TurnTo("tab2", "a")) co_return false;
  if (!co_await TurnTo("jewelTab", kRing)) co_return false;
  std::string done;

  // The ring's tip: the lock button locks it, a second tap unlocks it again.
  if (!co_await OpenTip(kRing)) co_return false;
  if (!co_await TapLock(kRing, true)) co_return false;
  if (!co_await TapLock(kRing, false)) co_return false;
  done += "j2 locked and unlocked from its bag tip";

  // Its compose button: the compose screen's put button fills the slots with the spare rings.
  {
    auto tip = Visible<gear::JewelryBagDetailTip>("JewelryBagDetailTip");
    if (!tip || !dd::Click(tip->_composeBtn, "the jewel tip's compose button")) co_return false;
  }
  if (!co_await WaitShown("JewelryComposeTip", "the jewel compose screen")) co_return false;
  auto compose = Visible<gear::JewelryComposeTip>("JewelryComposeTip");
  if (!compose) co_return false;
  // The rings' quality tab (Item quality 3, the second tab) lists the three rings; the first tab,
  // every kind that composes, the pendant beside them.
  for (const int tab : {1, 0}) {
    platform::GObject* button = compose->_tabList ? compose->_tabList->GetChildAt(tab) : nullptr;
    if (!dd::TapControl(button, ("the compose screen's quality tab " + std::to_string(tab)).c_str())) co_return false;
    const std::size_t listed = tab == 1 ? 3 : 4;
    if (compose->_selectQuality != tab || compose->_infosByQuality.size() != listed) {
      co_return dd::Shows(false,
                          "the compose screen's tab " + std::to_string(tab) + " listing " + std::to_string(listed) + " pieces");
    }
  }
  // By hand first: a ring into the first slot, the pendant refused beside it, a second ring, the
  // first ring taken back from the list and the second from its slot, and an empty slot's tap.
  for (const char* uid : {kRing, kPendant, "j4", kRing}) {
    co_await platform::Yield();
    gear::UnitJewelry* cell = CandidateCell(compose->_list, uid);
    if (!cell || !dd::TapControl(cell->_icon, (std::string("the compose list's cell of ") + uid).c_str())) {
      co_return dd::Shows(false, std::string("the compose list's cell of ") + uid);
    }
  }
  if (compose->_infosByComposeList != std::vector<std::string>{"", "j4"}) {
    co_return dd::Shows(false, "the compose slots holding j4 in the second slot after the taps");
  }
  for (const int slot : {0, 1}) {
    co_await platform::Yield();
    auto* cell = compose->_composeList ? dynamic_cast<gear::UnitJewelry*>(compose->_composeList->GetChildAt(slot)) : nullptr;
    if (!cell || !dd::TapControl(cell->_icon, ("the compose slot " + std::to_string(slot)).c_str())) {
      co_return dd::Shows(false, "the compose screen's slot " + std::to_string(slot));
    }
  }
  for (const std::string& held : compose->_infosByComposeList) {
    if (!held.empty()) co_return dd::Shows(false, "the compose slots emptied by their taps (" + held + " left)");
  }
  if (!dd::Click(compose->_cancelBtn, "the compose screen's cancel button")) co_return false;
  done += "; the compose tabs turned, its slots filled and emptied by hand (the pendant refused beside a ring)";
  if (!dd::Click(compose->_putBtn, "the compose screen's put button")) co_return false;
  const std::vector<std::string> slots = compose->_infosByComposeList;
  if (slots != std::vector<std::string>{kRing, "j4", "j5"}) {
    std::string held;
    for (const std::string& uid : slots) held += (held.empty() ? "" : ",") + uid;
    co_return dd::Shows(false, "the compose slots holding j2,j4,j5 (they hold " + held + ")");
  }
  // The result cell shows the kind the rings make (the ring row's `Value1`), a Jade Crown.
  if (!compose->_item || compose->_item->_id != kCrownKind) {
    co_return dd::Shows(false, "the compose screen's result cell showing the Jade Crown (" + std::to_string(kCrownKind) + ")");
  }
  // The result cell's tap previews the crown.
  if (!dd::TapControl(compose->_item->_icon, "the compose screen's result cell")) co_return false;
  if (!co_await WaitShown("JewelryPreviewDetailTip", "the Jade Crown's preview")) co_return false;
  if (auto preview = ui::UIDialogManager::Instance().GetDialog("JewelryPreviewDetailTip")) preview->Close();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("JewelryPreviewDetailTip"); },
                        "the preview to close"))
    co_return false;
  if (!dd::Click(compose->_composeBtn, "the compose screen's compose button")) co_return false;
  compose.reset();
  if (!co_await WaitFor([] { return Jewel(kCrown) && !Jewel(kRing); }, "the composed Jade Crown")) co_return false;
  done += "; j2, j4 and j5 composed into j6 (item " + std::to_string(Jewel(kCrown)->ItemID) + ")";
  if (auto shown = ui::UIDialogManager::Instance().GetDialog("JewelryComposeTip")) shown->Close();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("JewelryComposeTip"); },
                        "the compose screen to close"))
    co_return false;

  // The pendant's tip: its decompose button opens the decomposition, where the pendant is picked.
  if (!co_await TurnTo("jewelTab", kPendant)) co_return false;
  if (!co_await OpenTip(kPendant)) co_return false;
  {
    auto tip = Visible<gear::JewelryBagDetailTip>("JewelryBagDetailTip");
    if (!tip || !dd::Click(tip->_decomposeBtn, "the jewel tip's decompose button")) co_return false;
  }
  if (!co_await WaitShown("JewelryDecomposeTip", "the jewel decomposition")) co_return false;
  auto decompose = Visible<gear::JewelryDecomposeTip>("JewelryDecomposeTip");
  if (!decompose) co_return false;
  for (int i = 0; i < 2; ++i) co_await platform::Yield();
  // The crown's quality tab (Item quality 4, the third tab) lists the crown alone; the first tab
  // (quality 2) again the pendant.
  for (const int tab : {2, 0}) {
    platform::GObject* button = decompose->_tabList ? decompose->_tabList->GetChildAt(tab) : nullptr;
    if (!dd::TapControl(button, ("the decomposition's quality tab " + std::to_string(tab)).c_str())) co_return false;
    const std::string listed = tab == 2 ? kCrown : kPendant;
    if (decompose->_selectQuality != tab || decompose->_infosByQuality.size() != 1 ||
        decompose->_infosByQuality.front().JewelryUid != listed) {
      co_return dd::Shows(false, "the decomposition's tab " + std::to_string(tab) + " listing " + listed + " alone");
    }
  }
  // The select-all button picks the tab's one piece, the cancel button drops it again.
  if (!dd::Click(decompose->_selectAllBtn, "the decomposition's select-all button")) co_return false;
  if (decompose->_infosByDecomposeList != std::vector<std::string>{kPendant}) {
    co_return dd::Shows(false, "the decomposition's select-all picking j3");
  }
  if (!dd::Click(decompose->_cancelBtn, "the decomposition's cancel button")) co_return false;
  for (int i = 0; i < 2; ++i) co_await platform::Yield();
  gear::UnitJewelry* cell = CandidateCell(decompose->_list, kPendant);
  if (!cell || !dd::TapControl(cell->_icon, "the decomposition's cell of the pendant j3")) {
    co_return dd::Shows(false, "the decomposition's cell of the pendant j3");
  }
  const std::size_t yields = decompose->_itemData.size();
  if (!dd::Click(decompose->_okBtn, "the decomposition's OK button")) co_return false;
  decompose.reset();
  if (!co_await WaitFor([] { return !Jewel(kPendant); }, "the pendant broken down")) co_return false;
  done += "; the decomposition's tabs turned, j3 picked by the select-all and dropped, then decomposed from its bag tip (" +
          std::to_string(yields) + " kind of yield shown)";
  if (auto shown = ui::UIDialogManager::Instance().GetDialog("JewelryDecomposeTip")) shown->Close();

  if (auto bag = Bag()) bag->DoClose();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("BagDialog"); }, "the bag to close"))
    co_return false;
  if (auto base = ui::UIDialogManager::Instance().GetDialog("SLBDialog")) base->Close();
  if (auto bar = Visible<home::HomeTabWidget>("HomeTabWidget")) dd::Click(bar->mainBtn, "the main tab");
  auto home = dd::WaitHome({"BagDialog", "SLBDialog", "JewelryDecomposeTip", "JewelryComposeTip", "JewelryBagDetailTip"},
                           "the jewelry loop", std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: jewels composed and decomposed from the bag: " + done);
  co_return true;
}

}  // namespace client
