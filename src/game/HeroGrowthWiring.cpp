#include "game/HeroGrowthWiring.h"

#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroGrowthScreens.h"
#include "item/ItemData.h"
#include "net/messages/item.pb.h"

namespace game {

void InstallHeroGrowth() {
  hero::RegisterHeroGrowthScreens(&DialogRegistry::Add);
  // The hero rules read the bag through this slot (hero cards as material, item costs).
  hero::HeroServices::Get().ownedItems = [] {
    std::vector<hero::HeroOwnedItem> items;
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return items;
    for (const pbproto::ItemInfo& info : agent->Get<item::ItemData>().itemInfos) {
      items.push_back(hero::HeroOwnedItem{info.ItemUid, info.ItemID, info.Num, info.IsNew});
    }
    return items;
  };
}

}  // namespace game
