// The tour's bag, page by page: the one-key use of the random gift boxes, an item used after its
// question (a gold pouch), a camp buff item used over its running buff and the red packets, on
// the items page; the spare equipment's detail and forge, and a spare gemstone's detail, on the
// equipment page; a spare camp part's detail on the parts page; and the one-key compose of the
// pieces page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "camp/parts/PartDetailDialog.h"
#include "commerce/BagDialog.h"
#include "commerce/OnekeyItemDialog.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "gear/equipment/ui/EquipTabWidget.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "home/HomeTabWidget.h"
#include "item/ItemData.h"
#include "item/ItemDetailTipDialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "quest/MsgDialog.h"
#include "quest/NoticeDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptBag {

namespace dd = detail_DemoScript;

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, std::string what) {
  co_return co_await dd::WaitFor(done, what.c_str(), {});
}

template <class T>
std::shared_ptr<T> Shown(const char* name) {
  return DemoScript::Visible<T>(name);
}

std::shared_ptr<commerce::BagDialog> Bag() { return Shown<commerce::BagDialog>("BagDialog"); }

platform::Task<bool> WaitShown(const char* name, std::string what) {
  co_return co_await WaitFor([name] { return Shown<ui::UIDialog>(name) != nullptr; }, std::move(what));
}

using dd::CloseShown;

// A button of a question box, in its "widget" or at its top.
platform::GObject* Child(platform::GComponent* content, const char* name) {
  if (!content) return nullptr;
  platform::GObject* button = content->GetChildByPath(std::string("widget.") + name);
  return button ? button : content->GetChild(name);
}

// How many of the bag entry `uid` the player holds; 0 when none.
std::int64_t HeldNum(const char* uid) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return 0;
  for (const pbproto::ItemInfo& info : agent->Get<item::ItemData>().itemInfos) {
    if (info.ItemUid == uid) return info.Num;
  }
  return 0;
}

bool Held(const char* uid) { return HeldNum(uid) > 0; }

// Taps the bag's tab button `tab` ("tab1" to "tab4", or a sub-tab of the equipment page) and
// waits until the bag lists something on it.
platform::Task<bool> TurnTo(const char* tab) {
  auto bag = Bag();
  platform::GObject* button = bag && bag->Content ? bag->Content->GetChild(tab) : nullptr;
  if (!dd::Click(button, (std::string("the bag's ") + tab).c_str())) co_return false;
  bag.reset();
  co_return co_await WaitFor(
      [] {
        auto b = Bag();
        return b && !b->_itemWrapInfos.empty();
      },
      std::string("the bag's entries on ") + tab);
}

// Taps the cell of the entry with uid `uid` on the shown page of the bag; the tip a plain item's
// cell shows over the bag is closed again.
platform::Task<bool> TapEntry(const std::string& uid) {
  // The bag rebuilds its list on the frame after the bag's records change.
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  auto bag = Bag();
  if (!bag || !bag->_page) co_return false;
  const int page = bag->_page->SelectedIndex();
  int index = -1;
  for (std::size_t i = 0; i < bag->_itemWrapInfos.size(); ++i) {
    if (bag->_itemWrapInfos[i].UID() == uid) index = static_cast<int>(i);
  }
  platform::GList* list = page >= 0 && page < commerce::BagDialog::kTabs ? bag->_lists[static_cast<std::size_t>(page)] : nullptr;
  if (index < 0 || !list) {
    core::Log::Error("[Demo] the bag lists no entry " + uid + " on page " + std::to_string(page));
    co_return false;
  }
  list->ScrollToView(index);
  bag.reset();
  co_await platform::Yield();
  bag = Bag();
  platform::GObject* cell = bag ? list->GetItemAt(index) : nullptr;
  const bool tapped = cell && cell->FireClick();
  core::Log::Info("[Demo] tap the bag's cell of " + uid + (tapped ? "" : " (not taken)"));
  bag.reset();
  if (!tapped) co_return false;
  co_await platform::Yield();
  if (auto tip = Shown<item::ItemDetailTipDialog>("ItemDetailTipDialog")) tip->Close();
  co_return true;
}

// Taps the bag's use button over the selected entry `uid`.
platform::Task<bool> UseEntry(const std::string& uid) {
  if (!co_await TapEntry(uid)) co_return false;
  auto bag = Bag();
  if (!bag || bag->SelectInfo().UID() != uid) {
    core::Log::Error("[Demo] the bag's selection is not " + uid);
    co_return false;
  }
  co_return dd::Click(bag->_useBtn, ("the bag's use button over " + uid).c_str());
}

// Answers the one-key list with its quick switch and its OK button, and waits until `gone` has
// left the bag.
platform::Task<bool> ConfirmOneKey(const char* what, const char* gone) {
  if (!co_await WaitShown("OnekeyItemDialog", std::string("the list of ") + what)) co_return false;
  auto list = Shown<commerce::OnekeyItemDialog>("OnekeyItemDialog");
  if (!list || !dd::Click(list->_selectBtn, "the one-key list's quick switch") ||
      !dd::Click(list->_okBtn, (std::string("OK of the list of ") + what).c_str()))
    co_return false;
  list.reset();
  if (!co_await WaitFor([gone] { return !Held(gone); }, std::string("the server's answer to ") + what)) co_return false;
  core::Log::Info(std::string("[Demo] ") + what + " answered: " + gone + " spent");
  co_return true;
}

}  // namespace detail_DemoScriptBag

platform::Task<bool> DemoScript::PlayBagPages() {
  using namespace detail_DemoScriptBag;
  if (!co_await dd::TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  if (!co_await WaitShown("BagDialog", "the bag")) co_return false;
  std::string done;

  // The items page: the random gift boxes used at once by the one-key button.
  {
    auto bag = Bag();
    if (!bag || !dd::Click(bag->_onekeyUse, "the bag's one-key use")) co_return false;
  }
  if (!co_await ConfirmOneKey("the one-key use", "box1")) co_return false;
  done += "the one-key use spent the gift boxes";

  // A gold chest asks before it opens: its question's don't-ask-again box and OK.
  const std::int64_t chests = HeldNum("chest1");
  if (!co_await UseEntry("chest1")) co_return false;
  if (!co_await WaitShown("NoticeDialog", "the gold chest's question")) co_return false;
  {
    auto notice = Shown<quest::NoticeDialog>("NoticeDialog");
    if (!notice || !dd::Click(Child(notice->Content.get(), "selectBtn"), "the question's don't-ask-again box") ||
        !dd::Click(Child(notice->Content.get(), "okBtn"), "OK of the gold chest's question"))
      co_return false;
  }
  if (!co_await WaitFor([chests] { return HeldNum("chest1") == chests - 1; }, "a gold chest opened")) co_return false;
  done += "; a gold chest opened after its question (" + std::to_string(chests) + " held, " + std::to_string(HeldNum("chest1")) +
          " left)";

  // The march haste over its running buff: the question's OK uses it.
  if (!co_await UseEntry("haste1")) co_return false;
  if (!co_await WaitShown("MsgDialog", "the buff item's question")) co_return false;
  {
    auto ask = Shown<quest::MsgDialog>("MsgDialog");
    if (!ask || !dd::Click(Child(ask->Content.get(), "okBtn"), "OK of the buff item's question")) co_return false;
  }
  if (!co_await WaitFor([] { return !Held("haste1"); }, "the march haste used")) co_return false;
  done += "; the march haste used over its running buff";

  // The red packets: the new-year packet opens its send screen; the region packet its own in the
  // region packets' hours, else a tip that they are closed.
  if (!co_await UseEntry("rp-ny1")) co_return false;
  if (!co_await WaitShown("NewYearSendRedPacketDialog", "the new-year packet's send screen")) co_return false;
  if (!co_await CloseShown("NewYearSendRedPacketDialog")) co_return false;
  if (!co_await UseEntry("rp-rg1")) co_return false;
  for (int i = 0; i < 10; ++i) co_await platform::Yield();
  const bool regionOpen = Shown<ui::UIDialog>("RegionSendRedPacketDialog") != nullptr;
  if (regionOpen && !co_await CloseShown("RegionSendRedPacketDialog")) co_return false;
  done += std::string("; the new-year packet's send screen, the region packet ") +
          (regionOpen ? "its send screen" : "out of its hours");

  // The equipment page: the spare bow's detail from the large cell, then its forge by the use button.
  if (!co_await TurnTo("tab2")) co_return false;
  if (!co_await TapEntry("a")) co_return false;
  {
    auto bag = Bag();
    platform::GObject* large = bag && bag->_loadItem ? bag->_loadItem->Component() : nullptr;
    const bool tapped = large && large->FireClick();
    core::Log::Info(std::string("[Demo] tap the bag's large cell of the spare bow") + (tapped ? "" : " (not taken)"));
    if (!tapped) co_return false;
  }
  if (!co_await WaitShown("EquipDetailDialog", "the spare bow's detail")) co_return false;
  if (!co_await CloseShown("EquipDetailDialog")) co_return false;
  if (!co_await UseEntry("a")) co_return false;
  if (!co_await WaitShown("EquipTabWidget", "the spare bow's forge")) co_return false;
  if (!co_await CloseShown("EquipTabWidget")) co_return false;
  done += "; the spare bow's detail and forge";

  // The gemstones of the equipment page: a spare stone's detail.
  if (!co_await TurnTo("gemTab")) co_return false;
  if (!co_await TapEntry("g2")) co_return false;
  if (!co_await WaitShown("GemBagDetailDialog", "the spare gemstone's detail")) co_return false;
  if (!co_await CloseShown("GemBagDetailDialog")) co_return false;
  done += "; a spare gemstone's detail";

  // The parts page: a spare camp part's detail.
  if (!co_await TurnTo("tab4")) co_return false;
  std::string part;
  if (auto bag = Bag(); bag && !bag->_itemWrapInfos.empty()) part = bag->_itemWrapInfos.front().UID();
  if (!co_await TapEntry(part)) co_return false;
  if (!co_await WaitShown("PartDetailDialog", "the spare camp part's detail")) co_return false;
  if (!co_await CloseShown("PartDetailDialog")) co_return false;
  done += "; the spare camp part " + part + "'s detail";

  // The pieces page: the one-key compose of the supply box pieces.
  if (!co_await TurnTo("tab3")) co_return false;
  {
    auto bag = Bag();
    if (!bag || !dd::Click(bag->_onekeyCompose, "the bag's one-key compose")) co_return false;
  }
  if (!co_await ConfirmOneKey("the one-key compose", "piece1")) co_return false;
  if (!co_await WaitFor([] { return Held("box2"); }, "the composed supply boxes")) co_return false;
  done += "; the one-key compose made supply boxes of the pieces";

  if (auto bag = Bag()) bag->DoClose();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("BagDialog"); }, "the bag to close"))
    co_return false;
  if (auto base = ui::UIDialogManager::Instance().GetDialog("SLBDialog")) base->Close();
  if (auto bar = Shown<home::HomeTabWidget>("HomeTabWidget")) dd::Click(bar->mainBtn, "the main tab");
  auto home = dd::WaitHome({"BagDialog", "SLBDialog", "OnekeyItemDialog", "NoticeDialog", "MsgDialog"}, "the bag's pages",
                           std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: bag pages used: " + done);
  co_return true;
}

// At home: opens the bag from its feature entry and, on its items page, taps the falcon banner's
// entry and then the large cell over it, whose tip is the town-gate flag's preview, and does the
// same with the stone wall skin, whose tip is the wall skin's detail; closes each, then the bag,
// and goes back home.
platform::Task<bool> DemoScript::ShowBagKindTips() {
  using namespace detail_DemoScriptBag;
  if (!co_await dd::TapBaseButton(config::SystemUnlockID::Bag, "bag")) co_return false;
  if (!co_await WaitShown("BagDialog", "the bag")) co_return false;
  static constexpr struct {
    const char* uid;
    const char* tip;
    const char* what;
  } kTips[] = {{"falcon1", "SlgFlagPreviewDialog", "the falcon banner's preview"},
               {"wallskin1", "WallDetailDialog", "the stone wall skin's detail"}};
  std::string done;
  for (const auto& t : kTips) {
    if (!co_await TapEntry(t.uid)) co_return false;
    {
      auto bag = Bag();
      platform::GObject* large = bag && bag->_loadItem ? bag->_loadItem->Component() : nullptr;
      const bool tapped = large && large->FireClick();
      core::Log::Info(std::string("[Demo] tap the bag's large cell of ") + t.uid + (tapped ? "" : " (not taken)"));
      if (!tapped) co_return false;
    }
    if (!co_await WaitShown(t.tip, t.what)) co_return false;
    if (!co_await CloseShown(t.tip)) co_return false;
    done += std::string(done.empty() ? "" : ", ") + t.what;
  }

  if (auto bag = Bag()) bag->DoClose();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("BagDialog"); }, "the bag to close"))
    co_return false;
  if (auto base = ui::UIDialogManager::Instance().GetDialog("SLBDialog")) base->Close();
  if (auto bar = Shown<home::HomeTabWidget>("HomeTabWidget")) dd::Click(bar->mainBtn, "the main tab");
  auto home = dd::WaitHome({"BagDialog", "SLBDialog", "SlgFlagPreviewDialog", "WallDetailDialog"}, "the bag's kind tips",
                           std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: bag item tips of their kinds: " + done);
  co_return true;
}

}  // namespace client
