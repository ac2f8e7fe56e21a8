/*
 * Puts four companion data nodes into an agent module in one chained call; the form without
 * arguments does this for the game's own module.
 */
#include "companion/CompanionModule.h"

#include "companion/beauty/BeautyData.h"
#include "companion/student/StudentData.h"
#include "companion/trade/TradeData.h"
#include "companion/travel/TravelData.h"
#include "core/AgentModule.h"

namespace companion {

void RegisterCompanionModule() { RegisterCompanionModule(core::AgentModule::Game()); }

void RegisterCompanionModule(core::AgentModule& module) {
  module.AddNode<BeautyData>().AddNode<TravelData>().AddNode<TradeData>().AddNode<StudentData>();
}

}  // namespace companion
