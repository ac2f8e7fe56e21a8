/*
 * Registers five board activity nodes with the game module and fills the slots through which the
 * season entries, the tab bar and the reward display ask about them. The slots hold small
 * functions without captures that look up the state when called, so they can be filled before a
 * player's agent exists. Where a function tests for a missing state itself, it gives a neutral
 * answer: zero, false, no window or an empty list.
 */
#include "game/BoardStatesWiring.h"

#include "activity/ActivityServices.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMatchData.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "item/ItemShowData.h"

namespace game {

namespace detail_BoardStatesWiring {

// Looked up anew on each call and not kept, so no slot holds on to the node of an agent that has
// been replaced.
activity::DigTreasureData* Dig() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<activity::DigTreasureData>() : nullptr;
}

}  // namespace detail_BoardStatesWiring

void BoardStatesWiring::Install() {
  using detail_BoardStatesWiring::Dig;
  core::AgentModule::Game()
      .AddNode<activity::CuisineData>()
      .AddNode<activity::CuisineMatchData>()
      .AddNode<activity::GoldenCarrotTrackingData>()
      .AddNode<activity::MillionaireData>()
      .AddNode<activity::DigTreasureData>();

  activity::ActivityServices& s = activity::ActivityServices::Get();
  s.dots.millionaireRedPoint = [](std::int32_t seasonId) { return activity::MillionaireHelper::CheckRedPoint(seasonId); };
  s.dots.treasureFloor = [] {
    const activity::DigTreasureData* dig = Dig();
    return dig ? dig->TreasureFloor : 0;
  };
  s.tab.digOnAutoDig = [] {
    const activity::DigTreasureData* dig = Dig();
    return dig && dig->DigTreasureOnAutoDig;
  };
  // The return type is spelled out because the two returns, nullopt and a window, have different
  // types and could not be deduced together.
  s.play.cookingWindow = []() -> std::optional<activity::PushWindow> {
    const activity::CuisineData* data = activity::CuisineHelper::Data();
    if (!data || !data->GetCookingInfo()) return std::nullopt;
    return activity::PushWindow(data->GetCookingInfo()->StartTime, data->GetCookingInfo()->EndTime);
  };
  s.play.cookingRedDot = [] { return activity::CuisineHelper::GetRedDot(); };
  // Two separate reasons share one dot: the contest itself, asked without a season, or a record of
  // the given season.
  s.play.cookingMatchRedDot = [](std::int32_t seasonId) {
    return activity::CuisineMatchHelper::ShowRed() || activity::CuisineMatchHelper::ShowRecordRed(seasonId);
  };
  // A state that is missing counts as unchanged, so either node alone can report a change.
  s.play.cookingChanged = [] {
    const activity::CuisineData* cooking = activity::CuisineHelper::Data();
    const activity::CuisineMatchData* match = activity::CuisineMatchHelper::Data();
    return (cooking && cooking->IsDirty()) || (match && match->IsDirty());
  };

  // The same flag as the tab bar's slot, given again because the reward display reads it from its
  // own static slot.
  item::ItemShowData::treasureAutoDig = [] {
    const activity::DigTreasureData* dig = Dig();
    return dig && dig->DigTreasureOnAutoDig;
  };
  item::ItemShowServices& show = item::ItemShowServices::Get();
  // Rewards are added, read and cleared through three separate slots. Reading leaves the list as
  // it is, so it keeps growing until the clear slot is called.
  show.addAutoDigItems = [](const std::vector<pbproto::ItemShowInfo>& infos) {
    if (activity::DigTreasureData* dig = Dig()) dig->AddAutoDigItemInfo(infos);
  };
  show.autoDigItems = [] {
    const activity::DigTreasureData* dig = Dig();
    return dig ? dig->GetAutoDigItemInfos() : std::vector<pbproto::ItemShowInfo>{};
  };
  show.clearAutoDigItems = [] {
    if (activity::DigTreasureData* dig = Dig()) dig->ClearAutoDigItemInfo();
  };
}

}  // namespace game
