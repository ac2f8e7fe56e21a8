// The tour's appointment loop on the artifact contracts' screen: from the altar's tab bar the
// player opens the contracts, taps the first contract's captain cell, which opens the appointment
// with the captain side chosen; a tap on the seated captain (the contract has no follower) takes
// it off and the OK asks the server for the empty contract; the same cell's appointment then seats
// the captain again. Each answer's contract push reaches the open contracts' screen, which takes
// the new record as the contract it shows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "gear/artifacts/ui/AltarTabWidget.h"
#include "gear/artifacts/ui/ArtifContAppointDialog.h"
#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/artifact.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

namespace detail_DemoScriptContract {

using detail_DemoScript::Click;
using detail_DemoScript::TapControl;
using detail_DemoScript::WaitUntil;

constexpr std::int32_t kSlot = 1;  // the contract the formation loop leaves with captain h1
constexpr const char* kCaptain = "h1";

bool Holds(const std::string& captain, const std::string& follower) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::ArtifactContractInfo* record =
      agent ? gear::ArtifactContractHelper::GetArtifactContractInfo(*agent, kSlot) : nullptr;
  return record && record->CaptainHeroUid == captain && record->FollowerHeroUid == follower;
}

// The contracts' screen shows the slot's record with `captain` seated (an empty uid: none).
bool Shows(const gear::ArtifactContractDialog& screen, const std::string& captain) {
  return screen._curSlotNo == kSlot && screen._curSoltInfo && screen._curSoltInfo->CaptainHeroUid == captain;
}

// The cell's tap area: its mask when the package has one, else the cell.
platform::GObject* TapArea(gear::AltarCellItem* cell) {
  if (!cell) return nullptr;
  return cell->_clickMask ? static_cast<platform::GObject*>(cell->_clickMask) : cell;
}

// The appointment's hero cell of `uid`, among the cells its list shows.
platform::GObject* HeroCell(const gear::ArtifContAppointDialog& appoint, const std::string& uid) {
  if (!appoint._list) return nullptr;
  for (int i = 0; i < appoint._list->NumChildren(); ++i) {
    auto* cell = dynamic_cast<hero::UnitRole*>(appoint._list->GetChildAt(i));
    const int index = appoint._list->ChildIndexToItemIndex(i);
    if (cell && index >= 0 && static_cast<std::size_t>(index) < appoint._wrapInfos.size() &&
        appoint._wrapInfos[static_cast<std::size_t>(index)].UID() == uid) {
      return cell;
    }
  }
  return nullptr;
}

// The appointment's hero cell of `uid` scrolled into view; null when its list does not offer it.
// The caller holds both for the wait.
platform::Task<platform::GObject*> ShownHeroCell(const gear::ArtifContAppointDialog& appoint, const std::string& uid) {
  if (!appoint._list) co_return nullptr;
  for (std::size_t i = 0; i < appoint._wrapInfos.size(); ++i) {
    if (appoint._wrapInfos[i].UID() != uid) continue;
    co_await detail_DemoScript::ScrollIntoView(*appoint._list, static_cast<int>(i));
    co_return HeroCell(appoint, uid);
  }
  co_return nullptr;
}

// Taps the cancel button of the question box that shows within a few frames and waits until it
// has closed; false when none shows.
platform::Task<bool> CancelQuestion(const std::string& what) {
  for (int i = 0; i < 10; ++i) {
    if (auto box = DemoScript::Visible<ui::UIDialog>("MsgDialog")) {
      platform::GObject* cancel = box->Content ? box->Content->GetChildByPath("widget.cancelBtn") : nullptr;
      box.reset();
      if (!Click(cancel, what.c_str())) co_return false;
      std::function<bool()> closed = [] { return !ui::UIDialogManager::Instance().GetDialog("MsgDialog"); };
      const bool gone = co_await WaitUntil(std::move(closed), "the question to close");
      co_return gone;
    }
    co_await platform::Yield();
  }
  core::Log::Error("[Demo] no question box for " + what);
  co_return false;
}

}  // namespace detail_DemoScriptContract

platform::Task<bool> DemoScript::AppointContractCaptain() {
  using namespace detail_DemoScriptContract;
  if (!Holds(kCaptain, "")) {
    core::Log::Error("[Demo] contract 1 is not the formation loop's (captain h1, no follower)");
    co_return false;
  }
  widget::SysFuncButton* entry = detail_DemoScript::MainScreenButton(config::SystemUnlockID::HeroAltar);
  if (!Click(entry, "the main screen's altar button")) co_return false;
  std::shared_ptr<gear::AltarTabWidget> tabs;
  const auto tabsShown = [&] {
    tabs = nullptr;
    auto altar = Visible<ui::UIDialog>("HeroAltarDialog");
    if (!altar) return false;
    for (const auto& widget : altar->widgets()) {
      if (auto found = std::dynamic_pointer_cast<gear::AltarTabWidget>(widget)) tabs = found;
    }
    return tabs && tabs->_tabList && tabs->_tabList->GetButton(config::SystemUnlockID::ArtifactContract);
  };
  if (!co_await WaitUntil(tabsShown, "the altar's tab bar")) co_return false;
  if (!Click(tabs->_tabList->GetButton(config::SystemUnlockID::ArtifactContract), "the tab bar's artifact contract tab"))
    co_return false;
  std::shared_ptr<gear::ArtifactContractDialog> screen;
  const auto contracts = [&] {
    screen = Visible<gear::ArtifactContractDialog>("ArtifactContractDialog");
    return screen && screen->_capAltar && Shows(*screen, kCaptain);
  };
  if (!co_await WaitUntil(contracts, "the contracts' first contract with its captain")) co_return false;

  // One appointment from the contract's captain cell: a tap on `uid` in its list and its OK; the
  // contract then holds `after` as captain, on the server and on the open screen.
  std::vector<std::string> steps;
  const auto appoint = [&](const std::string& uid, const std::string& after, std::string what) -> platform::Task<bool> {
    if (!TapControl(TapArea(screen->_capAltar), "the contract's captain cell")) co_return false;
    std::shared_ptr<gear::ArtifContAppointDialog> dialog;
    const auto listed = [&] {
      dialog = Visible<gear::ArtifContAppointDialog>("ArtifContAppointDialog");
      return dialog && dialog->CaptainSide() && HeroCell(*dialog, uid) != nullptr;
    };
    const std::string listing = "the appointment's captain side listing " + uid;
    if (!co_await WaitUntil(listed, listing)) co_return false;
    const std::string heroTap = "the appointment's hero " + uid;
    if (!TapControl(HeroCell(*dialog, uid), heroTap.c_str())) co_return false;
    if (dialog->_curCapSelectUid != after) {
      core::Log::Error("[Demo] the appointment's captain is " + dialog->_curCapSelectUid + " after the tap on " + uid);
      co_return false;
    }
    if (!Click(dialog->_okBtn, "the appointment's OK button")) co_return false;
    dialog.reset();
    const std::function<bool()> pushed = [&] { return Holds(after, "") && Shows(*screen, after); };
    const std::string pushWhat = "the contract's push with captain '" + after + "' on the contracts' screen";
    if (!co_await WaitUntil(pushed, pushWhat)) co_return false;
    steps.push_back(std::move(what));
    co_return true;
  };
  if (!co_await appoint(kCaptain, "", "captain h1 taken off")) co_return false;
  if (!co_await appoint(kCaptain, kCaptain, "h1 seated again")) co_return false;

  // Refused choices, each leaving the appointment as it was: on the captain side h6 (hero 8, whose
  // kind has an artifact he does not hold) asks to go and activate it; on the follower side h2
  // (seated in the main line-up, as h1 is) asks to go and change the line-up. Both questions are
  // cancelled and the appointment left unconfirmed.
  const auto refuse = [&](bool captainSide, const std::vector<std::string>& uids) -> platform::Task<bool> {
    gear::AltarCellItem* side = captainSide ? screen->_capAltar : screen->_followerAltar;
    const std::string sideName = captainSide ? "captain" : "follower";
    if (!TapControl(TapArea(side), ("the contract's " + sideName + " cell").c_str())) co_return false;
    std::shared_ptr<gear::ArtifContAppointDialog> dialog;
    const std::function<bool()> listed = [&] {
      dialog = Visible<gear::ArtifContAppointDialog>("ArtifContAppointDialog");
      return dialog && dialog->CaptainSide() == captainSide && !dialog->_wrapInfos.empty();
    };
    if (!co_await WaitUntil(listed, "the appointment's " + sideName + " side")) co_return false;
    for (const std::string& uid : uids) {
      platform::GObject* cell = co_await ShownHeroCell(*dialog, uid);
      const std::string heroTap = "the appointment's hero " + uid + " (" + sideName + " side)";
      if (!TapControl(cell, heroTap.c_str())) co_return false;
      const std::string cancel = "the question's cancel button after " + uid;
      const bool cancelled = co_await CancelQuestion(cancel);
      if (!cancelled) co_return false;
      if (dialog->_curFollowerSelectUid != "" || dialog->_curCapSelectUid != kCaptain) {
        core::Log::Error("[Demo] the appointment changed after the refused " + uid);
        co_return false;
      }
    }
    dialog->Close();
    dialog.reset();
    const std::function<bool()> gone = [] { return !ui::UIDialogManager::Instance().GetDialog("ArtifContAppointDialog"); };
    if (!co_await WaitUntil(gone, "the appointment to close")) co_return false;
    co_return Holds(kCaptain, "");
  };
  const std::vector<std::string> captainRefused{"h6"};
  if (!co_await refuse(true, captainRefused)) co_return false;
  steps.push_back("h6 (no artifact) refused on the captain side");
  const std::vector<std::string> followerRefused{"h2"};
  if (!co_await refuse(false, followerRefused)) co_return false;
  steps.push_back("h2 (the main line-up) refused on the follower side");

  std::string done;
  for (const std::string& s : steps) done += (done.empty() ? "" : ", ") + s;
  core::Log::Info("[Demo] reach: artifact contract 1 appointed from the contracts' captain cell: " + done);
  if (!Click(tabs->_backBtn, "the tab bar's back button")) co_return false;
  tabs.reset();
  screen.reset();
  std::vector<std::string> gone{"HeroAltarDialog", "ArtifactContractDialog", "ArtifContAppointDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the artifact contracts", {}, {});
}

}  // namespace client
