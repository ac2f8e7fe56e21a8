/*
 * Adds the welfare dialog types to the registry, registers their component classes, and answers
 * the season entry's collection dot by asking ParadiseHelper at each call.
 */
#include "game/WelfareWiring.h"

#include "activity/ActivityServices.h"
#include "activity/events/ParadiseData.h"
#include "activity/events/WelfareModule.h"
#include "game/DialogRegistry.h"

namespace game {

void InstallWelfare() {
  for (const ui::DialogType& type : activity::WelfarePageTypes()) DialogRegistry::Add(type);
  activity::RegisterWelfareComponents();
  activity::ActivityServices::Get().entry.collRedPoint = [](std::int32_t seasonId) {
    return activity::ParadiseHelper::GetCollRedPointState(seasonId);
  };
}

}  // namespace game
