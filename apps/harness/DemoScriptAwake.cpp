// The tour's awakening: the star-15 hero h7 (at the top star since the high star-up loop) shows its
// awakening page on the star-up tab of its detail; the page's awaken button, its cost of gold
// covered and no hero card asked for the first awakening, asks the server for the awakening, and
// the awakening result opens over the page once the hero's record comes back awakened.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/StarUpAwakePage.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"

namespace client {

namespace detail_DemoScriptAwake {

using detail_DemoScript::Click;
using detail_DemoScript::WaitUntil;

std::int32_t AwakeOf(const char* uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::HeroInfo* record = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, uid) : nullptr;
  return record ? record->Awake() : -1;
}

}  // namespace detail_DemoScriptAwake

platform::Task<bool> DemoScript::AwakeTopStarHero() {
  using namespace detail_DemoScriptAwake;
  constexpr const char* kHero = "h7";
  auto tabs = co_await detail_DemoScript::OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  std::shared_ptr<hero::HeroStarUpDialog> star;
  const auto awakening = [&] {
    star = Visible<hero::HeroStarUpDialog>("HeroStarUpDialog");
    return star && star->_starUpAwake && star->_starUpAwake->HeroUID() == kHero && star->_starUpAwake->Content() &&
           star->_starUpAwake->Content()->Visible() && star->_starUpAwake->_upBtn;
  };
  if (!co_await WaitUntil(awakening, "the awakening page of the top-star hero")) co_return false;
  const std::int32_t before = AwakeOf(kHero);
  if (!Click(star->_starUpAwake->_upBtn->Content(), "the awakening page's awaken button")) co_return false;
  if (!co_await WaitUntil([&] { return AwakeOf(kHero) > before; }, "the awakened hero's record")) co_return false;
  std::shared_ptr<hero::RoleComprehendDialog> result;
  const auto shown = [&] { return (result = Visible<hero::RoleComprehendDialog>("RoleComprehendDialog")) != nullptr; };
  if (!co_await WaitUntil(shown, "the awakening result")) co_return false;
  const std::int32_t from = result->awake1;
  const std::int32_t to = result->awake2;
  if (!Click(result->_backBtn, "the awakening result's back button")) co_return false;
  result.reset();
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " awakened from its awakening page: awakening " +
                  std::to_string(before) + " to " + std::to_string(AwakeOf(kHero)) + ", the result shown from " +
                  std::to_string(from) + " to " + std::to_string(to));
  star->Close();
  star.reset();
  tabs.reset();
  detail_DemoScript::CloseHeroBagScreens();
  std::vector<std::string> gone{"HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1", "RoleComprehendDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the awakening page", {}, {});
}

}  // namespace client
