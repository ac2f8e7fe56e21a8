// The tour's look at the arena skills of the high star-up page: the star-14 hero h7 shows its high
// star-up page on the star-up tab of its detail; its exchange button turns the page to the arena
// skills, whose panel shows the skill the next star brings ("Shield Bash II" at star 15); a tap on
// the skill's cell opens its arena skill detail, and the exchange button turns the page back
// before the high star-up loop takes the rise.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/Skill_HighLevel_Panel.h"
#include "hero/ui/StarUpHighLevelPage.h"
#include "hero/ui/UnitSkill.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptHighStar {

using detail_DemoScript::Click;
using detail_DemoScript::TapControl;
using detail_DemoScript::WaitUntil;

constexpr const char* kHero = "h7";  // hero 9 at star 14, one rise below the top star

std::string Text(const platform::GTextField* field) { return field ? field->Text() : std::string(); }

}  // namespace detail_DemoScriptHighStar

platform::Task<bool> DemoScript::ShowHighStarArenaSkill() {
  using namespace detail_DemoScriptHighStar;
  auto tabs = co_await detail_DemoScript::OpenStarUpTab(kHero);
  if (!tabs) co_return false;
  std::shared_ptr<hero::HeroStarUpDialog> star;
  const auto high = [&] {
    star = Visible<hero::HeroStarUpDialog>("HeroStarUpDialog");
    return star && star->_starUpHL && star->_starUpHL->HeroUID() == kHero && star->_starUpHL->Content() &&
           star->_starUpHL->Content()->Visible() && star->_starUpHL->_exchangeBtn && star->_starUpHL->_skillpanel;
  };
  if (!co_await WaitUntil(high, "the high star-up page with its exchange button and skill panel")) co_return false;
  hero::StarUpHighLevelPage* page = star->_starUpHL.get();
  // The last step button of the row of sub-star steps shows the step after the hero's own.
  if (!page->_btnStar.empty() && !TapControl(page->_btnStar.back(), "the high star-up page's last step button")) co_return false;
  if (!Click(page->_exchangeBtn, "the high star-up page's exchange button")) co_return false;
  const std::string arena = "Shield Bash II";
  const auto arenaPage = [page] { return page->_page && page->_page->SelectedIndex() == 1; };
  const auto shown = [&] { return arenaPage() && Text(page->_skillpanel->_name) == arena && page->_skillpanel->_skill1; };
  if (!co_await WaitUntil(shown, "the arena skill of the next star on the skill panel")) co_return false;
  if (!TapControl(page->_skillpanel->_skill1, "the arena skill's cell")) co_return false;
  std::shared_ptr<hero::PvpSkillDetailDialog> detail;
  const auto opened = [&] { return (detail = Visible<hero::PvpSkillDetailDialog>("PvpSkillDetailDialog")) != nullptr; };
  if (!co_await WaitUntil(opened, "the arena skill's detail")) co_return false;
  detail->Close();
  detail.reset();
  const auto closed = [] { return !ui::UIDialogManager::Instance().GetDialog("PvpSkillDetailDialog"); };
  if (!co_await WaitUntil(closed, "the arena skill's detail to close")) co_return false;
  if (!Click(page->_exchangeBtn, "the high star-up page's exchange button again")) co_return false;
  const auto back = [&] { return !arenaPage(); };
  if (!co_await WaitUntil(back, "the high star-up page back on its own skills")) co_return false;
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + "'s high star-up page turned to its arena skills: " + arena +
                  " shown for the next star, its detail opened");
  star->Close();
  star.reset();
  tabs.reset();
  detail_DemoScript::CloseHeroBagScreens();
  std::vector<std::string> left{"HeroStarUpDialog", "HeroDetailTabWidget", "HeroBagDialog1", "PvpSkillDetailDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(left), "the high star-up page's arena skills", {}, {});
}

}  // namespace client
