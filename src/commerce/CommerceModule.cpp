/*
 * Registers this folder's data and logic nodes with the game agent's module through four chains of
 * AddNode calls; a further node class has to join one of the chains to be registered here.
 */
#include "commerce/CommerceModule.h"

#include "commerce/BattlePassData.h"
#include "commerce/BusinessData.h"
#include "commerce/DailyOfferData.h"
#include "commerce/DrawCardData.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/PayNode.h"
#include "commerce/SeasonData.h"
#include "commerce/ShopData.h"
#include "commerce/SignInData.h"
#include "commerce/TimeGiftData.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "core/AgentModule.h"

namespace commerce {

void RegisterCommerceModule() {
  core::AgentModule::Game().AddNode<PayInfoData>().AddNode<TotalPayData>().AddNode<TotalPaySeasonData>().AddNode<PayNode>();
  // ShopNode has no include named after it, so its declaration arrives through one of the headers
  // above.
  core::AgentModule::Game()
      .AddNode<DrawCardData>()
      .AddNode<ShopData>()
      .AddNode<ShopNode>()
      .AddNode<SignInData>()
      .AddNode<TimeGiftData>();
  core::AgentModule::Game().AddNode<MonthCardData>().AddNode<BusinessData>().AddNode<DailyOfferData>();
  core::AgentModule::Game().AddNode<BattlePassData>().AddNode<SeasonData>();
}

}  // namespace commerce
