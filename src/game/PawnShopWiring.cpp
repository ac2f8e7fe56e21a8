/*
 * Connects the pawn shop, gift chain and red packets to the game: nodes first, then dialog types
 * and components, then the callbacks that other modules call. The callbacks keep no data of their
 * own and look it up on each call, so they can be set before any data has arrived.
 */
#include "game/PawnShopWiring.h"

#include "activity/ActivityServices.h"
#include "activity/events/GiftChainData.h"
#include "activity/events/NewYearRedPacketDialogs.h"
#include "activity/events/PawnShopData.h"
#include "activity/events/PawnShopModule.h"
#include "core/AgentModule.h"
#include "game/DialogRegistry.h"
#include "social/redpacket/RegionRedPacketData.h"

namespace game {

void PawnShopWiring::Install() {
  activity::RegisterPawnShopNodes(core::AgentModule::Game());
  for (const ui::DialogType& type : activity::PawnShopDialogTypes()) DialogRegistry::Add(type);
  activity::RegisterPawnShopComponents();
  activity::ActivityServices& s = activity::ActivityServices::Get();
  // Without the node the dot stays off. Stamina above the maximum also counts as full: with a
  // maximum of 12, 11 gives false and 12 or 13 true.
  s.combined.pawnShopStaminaFull = [](std::int32_t seasonId) {
    const activity::PawnShopData* data = activity::PawnShopHelper::Data();
    return data && data->Stamina >= activity::PawnShopHelper::StaminaMax(seasonId);
  };
  s.variants.giftChainAllRewardGot = [](std::int32_t seasonId) { return activity::GiftChainHelper::AllRewardGot(seasonId); };
  s.variants.giftChainHadFreeItem = [](std::int32_t seasonId) { return activity::GiftChainHelper::HadFreeItem(seasonId); };
  s.variants.giftChainChanged = [] {
    const activity::GiftChainData* data = activity::GiftChainHelper::Data();
    return data && data->IsDirty();
  };
  social::RegionRedPacketHelper::newYearGetRedPacketLimit = [](std::int32_t seasonId) {
    return activity::NewYearGetRedPacketDialog::GetRedPacketLimit(seasonId);
  };
}

}  // namespace game
