// The tour's advanced engraving: the halidoms' screen, opened through its feature's handler (it has
// no control on the main screen), shows halidom 1's card, whose tap opens the halidom's tabs; their
// engraving tab opens the engraving, whose advanced engrave button asks first ("the high-quality
// engraving" question) and, confirmed, asks the server; the pushed result waits beside the saved
// engraving until the give-up button drops it.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "gear/halidoms/HalidomHelper.h"
#include "gear/halidoms/ui/HalidomDialog.h"
#include "gear/halidoms/ui/HalidomEngraveDialog.h"
#include "gear/halidoms/ui/HalidomTabDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "net/messages/halidom.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "quest/MsgDialog.h"
#include "quest/NoticeDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/ButtonWithRedDot.h"

namespace client {

namespace detail_DemoScriptHalidom {

using detail_DemoScript::Click;
using detail_DemoScript::TapControl;
using detail_DemoScript::WaitUntil;

constexpr std::int32_t kHalidom = 1;       // the login's first halidom, level 2, nothing engraved
constexpr std::int32_t kOtherHalidom = 2;  // the login's second halidom, level 1, with an unsaved engraving

// How many attributes halidom 1's unsaved engraving holds; -1 when the halidom has no record.
int Unsaved() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::HalidomInfo* info = agent ? gear::HalidomHelper::GetHalidomInfo(*agent, kHalidom) : nullptr;
  return info ? static_cast<int>(info->UnSaveStamp.size()) : -1;
}

platform::GObject* Content(const std::shared_ptr<widget::ButtonWithRedDot>& button) {
  return button ? button->Content() : nullptr;
}

// A box's OK button: under its widget, or on the box itself; null when it has none.
platform::GObject* OkButton(const ui::UIDialog& box) {
  platform::GObject* ok = box.Content ? box.Content->GetChildByPath("widget.okBtn") : nullptr;
  return ok || !box.Content ? ok : box.Content->GetChild("okBtn");
}

}  // namespace detail_DemoScriptHalidom

platform::Task<bool> DemoScript::EngraveHalidomAdvanced() {
  using namespace detail_DemoScriptHalidom;
  if (Unsaved() != 0) {
    core::Log::Error("[Demo] halidom 1 is not the login's (a record without an unsaved engraving)");
    co_return false;
  }
  if (!detail_DemoScript::OpenByEntry(config::SystemUnlockID::Halidom, "the halidoms")) co_return false;
  std::shared_ptr<gear::HalidomDialog> halidoms;
  const auto cards = [&] {
    halidoms = Visible<gear::HalidomDialog>("HalidomDialog");
    return halidoms && halidoms->halidom1 && halidoms->halidom1->_halidom;
  };
  if (!co_await WaitUntil(cards, "the halidoms' card of halidom 1")) co_return false;
  if (!TapControl(halidoms->halidom1->_halidom, "halidom 1's card")) co_return false;
  std::shared_ptr<gear::HalidomTabDialog> tabs;
  const auto tabsShown = [&] {
    tabs = Visible<gear::HalidomTabDialog>("HalidomTabDialog");
    return tabs && tabs->halidomId == kHalidom && Content(tabs->_btnDeep);
  };
  if (!co_await WaitUntil(tabsShown, "halidom 1's tabs with their engraving tab")) co_return false;
  if (!Click(Content(tabs->_btnDeep), "the halidom tabs' engraving tab")) co_return false;
  std::shared_ptr<gear::HalidomEngraveDialog> engrave;
  const auto engraving = [&] {
    engrave = Visible<gear::HalidomEngraveDialog>("HalidomEngraveDialog");
    return engrave && engrave->halidomId == kHalidom && Content(engrave->_btnHighEngrave) && engrave->_btnGiveup;
  };
  if (!co_await WaitUntil(engraving, "halidom 1's engraving")) co_return false;
  if (!Click(Content(engrave->_btnHighEngrave), "the engraving's advanced engrave button")) co_return false;
  // Halidom 2 holds an unsaved engraving: the engraving of another warns first, and its OK gives
  // that one up before the engraving goes on.
  std::shared_ptr<quest::MsgDialog> warning;
  const auto warned = [&] { return (warning = Visible<quest::MsgDialog>("MsgDialog")) != nullptr; };
  if (!co_await WaitUntil(warned, "the warning about halidom 2's unsaved engraving")) co_return false;
  if (!Click(OkButton(*warning), "OK of the warning about halidom 2")) co_return false;
  warning.reset();
  const auto otherDropped = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::HalidomInfo* other = agent ? gear::HalidomHelper::GetHalidomInfo(*agent, kOtherHalidom) : nullptr;
    return other && other->UnSaveStamp.empty();
  };
  if (!co_await WaitUntil(otherDropped, "halidom 2's unsaved engraving given up")) co_return false;
  std::shared_ptr<quest::NoticeDialog> question;
  const auto asked = [&] { return (question = Visible<quest::NoticeDialog>("NoticeDialog")) != nullptr; };
  if (!co_await WaitUntil(asked, "the advanced engraving's question")) co_return false;
  if (!Click(OkButton(*question), "OK of the advanced engraving's question")) co_return false;
  question.reset();
  // The push first, then the screen's result panel, which the give-up reads.
  const auto rolled = [&] { return Unsaved() > 0 && engrave->_state && engrave->_state->SelectedIndex() == 1; };
  if (!co_await WaitUntil(rolled, "the advanced engraving's result beside the saved one")) co_return false;
  const int pending = Unsaved();
  if (!Click(engrave->_btnGiveup, "the engraving's give-up button")) co_return false;
  const auto dropped = [] { return Unsaved() == 0; };
  if (!co_await WaitUntil(dropped, "the given-up engraving dropped")) co_return false;
  core::Log::Info(
      "[Demo] reach: halidom 1 engraved by the advanced engraving after the warning about halidom 2's unsaved "
      "engraving (given up) and its question: " +
      std::to_string(pending) + " attributes rolled, then given up");
  engrave->Close();
  engrave.reset();
  tabs->DoClose();
  tabs.reset();
  halidoms->Close();
  halidoms.reset();
  std::vector<std::string> gone{"HalidomDialog",      "HalidomTabDialog", "HalidomEngraveDialog",
                                "HalidomTotemDialog", "NoticeDialog",     "MsgDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the halidom engraving", {}, {});
}

}  // namespace client
