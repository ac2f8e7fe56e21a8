// The tour's lucky wheel (season 301) from its main screen button: the draw button asks for a grand
// prize first, which the choice screen picks and confirms; then the draw spins the wheel to the
// server's prize, whose reward list is shown and closed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/DrawWheelData.h"
#include "activity/draws/DrawWheelDialog.h"
#include "activity/draws/DrawWheelSlots.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScript {
// DemoScript.cpp's steps: the bounded wait, a button's tap, a season button of the main screen,
// and the way home.
platform::Task<bool> WaitFor(const std::function<bool()>& done, const char* what, std::function<std::string()> detail);
bool Click(platform::GObject* control, const char* what);
platform::Task<widget::SysFuncButton*> WaitSeasonEntry(config::SystemUnlockID id, std::string what);
platform::Task<bool> WaitHome(std::vector<std::string> gone, std::string from, std::function<bool()> also, std::string after);
}  // namespace detail_DemoScript

namespace detail_DemoScriptSeasonWheel {

namespace dd = detail_DemoScript;

// A coroutine of its own, so that the condition lives as long as the wait.
platform::Task<bool> WaitFor(std::function<bool()> done, const char* what) {
  co_return co_await dd::WaitFor(done, what, {});
}

std::shared_ptr<activity::DrawWheelDialog> Wheel() { return DemoScript::Visible<activity::DrawWheelDialog>("DrawWheelDialog"); }

std::int32_t Chosen() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<activity::DrawWheelData>().SelectId.Value() : 0;
}

}  // namespace detail_DemoScriptSeasonWheel

platform::Task<bool> DemoScript::PlayDrawWheel() {
  using namespace detail_DemoScriptSeasonWheel;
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
  if (!co_await WaitFor([&] { return choice() && choice()->_list && choice()->_list->NumChildren() > 0; }, "the grand prize choice"))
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
  if (!co_await WaitFor([picked] { return Chosen() == picked; }, "the server's answer to the grand prize choice")) co_return false;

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
  if (!co_await WaitFor([] { auto wheel = Wheel(); return wheel && !wheel->Busy(); }, "the lucky wheel to come to rest"))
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

}  // namespace client
