// The tour's hero bond: from the hero bag, the detail of the spare hero h8 and its bond button; the
// bond screen's empty partner cell opens the partner choice, whose cell of the star-15 hero h7 and
// OK button ask the server for the bond; the bond screen then shows the partner with the bond's
// attributes and skills. The partner cell again, h7's cell tapped off and OK undo the bond, so that
// h8 is free again for the star-up loop's material card.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/ui/HeroBondsMainDialog.h"
#include "hero/ui/HeroSelectBondDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptBond {

using detail_DemoScript::Click;
using detail_DemoScript::WaitUntil;

bool Tap(platform::GObject* control, const std::string& what) {
  const bool taken = control && control->FireClick();
  core::Log::Info("[Demo] tap " + what + (taken ? "" : " (not taken)"));
  return taken;
}

}  // namespace detail_DemoScriptBond

platform::Task<bool> DemoScript::BondSpareHeroes() {
  using namespace detail_DemoScriptBond;
  constexpr const char* kHero = "h8";     // hero 7 (the one hero with bonds), in no team, plan or bond
  constexpr const char* kPartner = "h7";  // hero 9 at star 15, in no team, plan or bond
  if (!co_await detail_DemoScript::TapHeroInBag(kHero)) co_return false;
  std::shared_ptr<hero::HeroUpgradeDialog> detail;
  const auto detailShown = [&] {
    detail = Visible<hero::HeroUpgradeDialog>("HeroUpgradeDialog");
    return detail && detail->_bonds && detail->_bonds->Content() && detail->_heroWrapInfo.UID() == kHero;
  };
  if (!co_await WaitUntil(detailShown, "the hero detail's bond button")) co_return false;
  if (!Tap(detail->_bonds->Content(), "the hero detail's bond button")) co_return false;
  std::shared_ptr<hero::HeroBondsMainDialog> bonds;
  const auto bondsShown = [&] {
    bonds = Visible<hero::HeroBondsMainDialog>("HeroBondsMainDialog");
    return bonds && bonds->curHeroUId == kHero && bonds->_bondRole2 && bonds->_bondRole2->Content();
  };
  if (!co_await WaitUntil(bondsShown, "the bond screen")) co_return false;
  // The partner choice from the bond screen's partner cell: h7's cell tapped (on or off) and OK.
  const auto choose = [&](bool on) -> platform::Task<bool> {
    if (!Tap(bonds->_bondRole2->Content(), "the bond screen's partner cell")) co_return false;
    std::shared_ptr<hero::HeroSelectBondDialog> choice;
    const auto offered = [&] {
      choice = Visible<hero::HeroSelectBondDialog>("HeroSelectBondDialog");
      return choice && choice->_list && !choice->_wrapInfos.empty();
    };
    if (!co_await WaitUntil(offered, "the bond partner choice")) co_return false;
    int index = -1;
    for (std::size_t i = 0; i < choice->_wrapInfos.size(); ++i) {
      if (choice->_wrapInfos[i].UID() == kPartner) index = static_cast<int>(i);
    }
    if (index < 0) {
      core::Log::Error(std::string("[Demo] hero ") + kPartner + " is not among the bond partner choice's heroes");
      co_return false;
    }
    co_await detail_DemoScript::ScrollIntoView(*choice->_list, index);
    const std::string cell = std::string("the bond partner choice's cell of ") + kPartner;
    if (!Tap(choice->_list->GetItemAt(index), cell)) co_return false;
    const std::size_t chosen = choice->_selectUIDs->size();
    if (chosen != (on ? 1u : 0u)) {
      core::Log::Error("[Demo] the bond partner choice holds " + std::to_string(chosen) + " heroes after the tap");
      co_return false;
    }
    if (!Click(choice->_okBtn, "the bond partner choice's OK button")) co_return false;
    co_return true;
  };
  if (!co_await choose(true)) co_return false;
  const auto bonded = [&] {
    return hero::HeroBondHelper::GetHeroBondUid(kHero) == kPartner && bonds->isHaveBondHero && bonds->curBondHeroUId == kPartner;
  };
  if (!co_await WaitUntil(bonded, std::string("the bond of ") + kHero + " and " + kPartner + " on the bond screen"))
    co_return false;
  const std::int32_t active = bonds->activeSkillIndex;
  if (!co_await choose(false)) co_return false;
  const auto undone = [&] { return hero::HeroBondHelper::GetHeroBondUid(kHero).empty() && !bonds->isHaveBondHero; };
  if (!co_await WaitUntil(undone, "the bond undone on the bond screen")) co_return false;
  core::Log::Info(std::string("[Demo] reach: hero ") + kHero + " bonded with " + kPartner +
                  " from the bond screen's partner choice and the bond undone: the screen showed the partner with " +
                  std::to_string(active) + " bond skills active");
  bonds->Close();
  bonds.reset();
  detail.reset();
  detail_DemoScript::CloseHeroBagScreens();
  std::vector<std::string> gone{"HeroBondsMainDialog", "HeroSelectBondDialog", "HeroUpgradeDialog", "HeroDetailTabWidget",
                                "HeroBagDialog1"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the bond screen", {}, {});
}

}  // namespace client
