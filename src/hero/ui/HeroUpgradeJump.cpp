/*
 * Sends the player to where a hero can grow: a seated hero goes through the feature jump of its
 * slot, any other opens the upgrade screen. For the second route it builds a sorted browsing list,
 * stores it with the hero's position in the hero data node, and then opens the page, which reads
 * its selection from there.
 */
#include "hero/ui/HeroUpgradeJump.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/GearGems.h"
#include "data/params/HeroFakeStar.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "item/SystemJumpHelper.h"
#include "ui/UIHelper.h"

namespace hero {

platform::Task<> JumpToHeroUpgradeDialog(core::GameAgentBase& agent, std::string uid) {
  const pbproto::HeroInfo* info = HomeHeroHelper::GetHeroInfo(agent, uid);
  if (!info) co_return;
  if (info->Seat >= 1) {
    item::SystemJumpHelper::Jump(agent,
                                 core::ServerNumber::HeldSum(config::ClientParameterTable::HeroSlotJumpStar, info->Seat - 1))
        .Forget();
    co_return;
  }
  HeroData& data = agent.Get<HeroData>();
  auto list = std::make_shared<std::vector<HeroWrapInfo>>();
  for (const auto& [heroUid, hero] : data.heroDict) {
    // The comparison is strict, so a hero exactly at the fake star is left out. If the wanted hero
    // is left out, index stays 0.
    if (hero && hero->Star > config::ClientParameterTable::HeroFakeStar) list->emplace_back(hero);
  }
  std::stable_sort(list->begin(), list->end(),
                   [](const HeroWrapInfo& a, const HeroWrapInfo& b) { return HomeHeroHelper::Sort(a, b) < 0; });
  std::int32_t index = 0;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].UID() == uid) index = static_cast<std::int32_t>(i);
  }
  data.SetUID(list, index);
  auto dialog = co_await ui::UIHelper::OpenDialog<HeroUpgradeDialog>();
  if (dialog) dialog->JumpTo(uid);
}

}  // namespace hero
