/*
 * Registers the dialog types and components, then sets two slots that read SeasonPreviewData. The
 * slots look up the default agent at each call, so installing needs no agent and a replaced one is
 * picked up.
 */
#include "game/Day7EventsWiring.h"

#include "activity/ActivityServices.h"
#include "activity/events/Day7EventsModule.h"
#include "activity/events/SeasonPreviewData.h"
#include "commerce/SeasonData.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"

namespace game {

void Day7EventsWiring::Install() {
  for (const ui::DialogType& type : activity::Day7EventTypes()) DialogRegistry::Add(type);
  activity::RegisterDay7Components();
  // The season preview's received days, for the preview red dot and the entry variants.
  commerce::SeasonServices::Get().previewReceivedDays = []() -> std::optional<std::vector<std::int32_t>> {
    core::GameAgent* agent = core::GameAgent::Default();
    // Without an agent the result is nullopt, which differs from a list that is present but empty.
    return agent ? agent->Get<activity::SeasonPreviewData>().ReceivedDayList : std::nullopt;
  };
  activity::ActivityServices::Get().variants.seasonPreviewChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && agent->Get<activity::SeasonPreviewData>().IsDirty();
  };
}

}  // namespace game
