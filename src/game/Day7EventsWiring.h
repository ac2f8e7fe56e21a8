// The seven-day events in the start-up: the seven-day goal, sign-in and rank screens, the direct
// advert page, the announcement ticker ("ReportDialog", which UIHelper::ShowRollingTip opens) and
// the relic rank page join the dialog registry with the component classes of their cells; the
// season preview's received days (SeasonPreviewData) answer the season and entry slots.
//
//   game::Day7EventsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct Day7EventsWiring {
  static void Install();
};

}  // namespace game
