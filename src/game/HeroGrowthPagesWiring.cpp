#include "game/HeroGrowthPagesWiring.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "hero/data/HeroServices.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/PreviewDialog.h"
#include "hero/ui/SkinScreens.h"
#include "home/GetRewardDialog.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeServices.h"
#include "replay/DebugBuffDetailDialog.h"
#include "ui/UIConfig.h"
#include "ui/UIDialogManager.h"

namespace game {

namespace {

// The reward dialog's check: announces the new skins among the rewards, in reward order.
void NewSkinCheck(const std::vector<item::ItemWrapInfo>& rewards) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::vector<std::int32_t> ids;
  ids.reserve(rewards.size());
  for (const item::ItemWrapInfo& reward : rewards) ids.push_back(reward.ID());
  hero::SkinHelper::CheckHasNewSkin(*agent, ids);
}

// Opens a skin item's detail and hands every other kind of tip to the opener it replaced.
struct SkinItemTip {
  std::function<void(item::ItemTipKind, std::int32_t)> previous;
  void operator()(item::ItemTipKind kind, std::int32_t id) const {
    if (kind == item::ItemTipKind::HeroSkin) {
      hero::OpenHeroSkinDetail(id);
    } else if (previous) {
      previous(kind, id);
    }
  }
};

// The reward road's new-hero notice: the "NewHeroDialog" row, given the hero item.
platform::Task<> OpenNewHero(std::int32_t itemId) {
  auto dialog = co_await hero::OpenDialogByName("NewHeroDialog");
  if (auto* newHero = dynamic_cast<hero::NewHeroDialog*>(dialog.get())) newHero->Assign(itemId, nullptr);
}

}  // namespace

void InstallHeroGrowthPages() {
  hero::HeroServices& s = hero::HeroServices::Get();
  s.openNewSkinDialog = &hero::OpenNewSkinDialog;
  s.openSkinInvertDialog = &hero::OpenSkinForgDialog;
  // The item tips: a skin item's detail here; every other kind goes on to the opener set before.
  item::ItemServices& items = item::ItemServices::Get();
  if (!items.openTip.target<SkinItemTip>()) items.openTip = SkinItemTip{items.openTip};
  home::GetRewardDialog::RewardCheckSlot(home::GetRewardDialog::RewardCheck::NewHeroSkin) = &NewSkinCheck;
  item::ItemShowServices::Get().openNewHeroDialog = [](std::int32_t itemId) { OpenNewHero(itemId).Forget(); };
  // The line-up screen's recommend button opens the recommended teams, as the hero bag's does.
  modes::ModeServices::Get().openRecommend = [] { hero::OpenDialogByName("RecommendDialog").Forget(); };
  // The developer's buff inspector, opened by row name from the battle and replay HUDs.
  replay::UnitDebugBuffItem::Register();
  DialogRegistry::Add(ui::MakeDialogType<replay::DebugBuffDetailDialog>("DebugBuffDetailDialog"));
}

}  // namespace game
