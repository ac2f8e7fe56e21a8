// The tour's look at the coats of hero h1: its detail (from the hero bag) opens its skin screen from
// the skin button. The Ember Coat's cell and the style switch show that coat's adult model, whose
// finger tap shows the coat's tap effect. The screen lists the default look, the Ember Coat and the
// Ash Coat (skin 702, a coat for a week); a tap on the Ash Coat's cell shows it, and its activation
// button, with fewer Ember Coat Shards held than the week's coat asks, opens the shards' sources.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "hero/ui/SkinDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"
#include "widget/ButtonWithRedDot.h"

namespace client {

namespace detail_DemoScriptSkins {

using detail_DemoScript::Click;
using detail_DemoScript::WaitUntil;

constexpr const char* kHero = "h1";        // hero 7, wearing the Ember Coat
constexpr std::int32_t kLackedSkin = 702;  // the Ash Coat, not owned
constexpr std::int32_t kAdultSkin = 701;   // the Ember Coat, with its adult model

}  // namespace detail_DemoScriptSkins

platform::Task<bool> DemoScript::ShowLackedHeroSkin() {
  using namespace detail_DemoScriptSkins;
  if (!co_await detail_DemoScript::TapHeroInBag(kHero)) co_return false;
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  const auto opened = [&] {
    detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
    return detail && detail->_heroWrapInfo.HasUID() && detail->_heroWrapInfo.UID() == kHero && detail->_btnSkin &&
           detail->_btnSkin->Content() && detail->_btnSkin->Content()->Visible();
  };
  if (!co_await WaitUntil(opened, "the hero detail's skin button")) co_return false;
  if (!Click(detail->_btnSkin->Content(), "the hero detail's skin button")) co_return false;
  std::shared_ptr<hero::SkinDialog> skins;
  platform::GObject* cell = nullptr;
  const auto listed = [&] {
    skins = Visible<hero::SkinDialog>("SkinDialog");
    cell = nullptr;
    if (!skins || !skins->_list) return false;
    for (int i = 0; i < skins->_list->NumChildren(); ++i) {
      auto* skin = dynamic_cast<hero::ItemSkin*>(skins->_list->GetChildAt(i));
      if (skin && skin->SkinID == kLackedSkin) cell = skin;
    }
    return cell != nullptr;
  };
  if (!co_await WaitUntil(listed, "the skin screen's cell of the Ash Coat")) co_return false;
  // The Ember Coat's cell shows the coat; its switch button turns the display to the adult model,
  // where a finger's tap plays a voice and places the coat's tap effect at the touch, which goes
  // back to its pool a second later.
  platform::GObject* worn = nullptr;
  for (int i = 0; i < skins->_list->NumChildren(); ++i) {
    auto* skin = dynamic_cast<hero::ItemSkin*>(skins->_list->GetChildAt(i));
    if (skin && skin->SkinID == kAdultSkin) worn = skin;
  }
  if (!Click(worn, "the skin screen's cell of the Ember Coat")) co_return false;
  const auto coat = [&] { return skins->_skinID == kAdultSkin && skins->_switch && skins->_switch->Visible(); };
  if (!co_await WaitUntil(coat, "the Ember Coat shown with its style switch")) co_return false;
  const auto adult = [&] {
    return skins->_loader && skins->_loader->_skinID == kAdultSkin && skins->_loader->_skinStyle == hero::SkinStyle::Mature &&
           skins->_loader->_model;
  };
  if (!adult() && !Click(skins->_switch, "the skin screen's style switch")) co_return false;
  if (!co_await WaitUntil(adult, "the Ember Coat's adult model on the skin screen")) co_return false;
  detail_DemoScript::Tap(skins->_loader->_model, "the Ember Coat's adult model");
  const auto pooled = [&] { return !skins->_loader->_effLoaders.empty(); };
  if (!co_await WaitUntil(pooled, "the Ember Coat's tap effect back in its pool")) co_return false;
  core::Log::Info(std::string("[Demo] reach: the Ember Coat's adult model tapped, its tap effect ") +
                  skins->_loader->_clickEffect + " shown and pooled");
  if (!co_await WaitUntil(listed, "the skin screen's cell of the Ash Coat")) co_return false;
  if (!Click(cell, "the skin screen's cell of the Ash Coat")) co_return false;
  const auto shown = [&] { return skins->_skinID == kLackedSkin && !skins->canUp && skins->_activeBtn; };
  if (!co_await WaitUntil(shown, "the Ash Coat shown, its activation short of shards")) co_return false;
  if (!Click(skins->_activeBtn->Content(), "the Ash Coat's activation button")) co_return false;
  const auto sources = [] { return ui::UIDialogManager::Instance().GetDialog("ItemSourceDialog") != nullptr; };
  if (!co_await WaitUntil(sources, "the shards' sources")) co_return false;
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero +
                  "'s skin screen showed the Ash Coat, its activation short of shards opened their sources");
  if (auto source = ui::UIDialogManager::Instance().GetDialog("ItemSourceDialog")) source->Close();
  skins->Close();
  skins.reset();
  detail.reset();
  detail_DemoScript::CloseHeroBagScreens();
  std::vector<std::string> left{"ItemSourceDialog", "SkinDialog", "HeroUpgradeDialog", "HeroDetailTabWidget", "HeroBagDialog1"};
  co_return co_await detail_DemoScript::WaitHome(std::move(left), "the skin screen", {}, {});
}

}  // namespace client
