// The home tab screens in the start-up: the world tab ("WorldDialog") with its feature button and
// currency cells, and the mining contest's information request it makes at the play hour
// (WorldTabServices.callMiningInfo); the world tab's other contest facts wait for their contests.
// The event feed ("InfoFlowDialog", a widget of the main screen) with its row and icon classes, and
// its redraw when the private chats change (InfoFlowHelper::refreshFeed); the cross-server group list
// ("XFSDialog") that UIHelper::ShowServerDialog opens; the contests' combat record list
// ("CombatRecordDialog") with its row class; the new-year monster page ("NianShouDialog") and the
// season facts it reads (quest::NianShouServices).
//
//   game::HomeTabsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct HomeTabsWiring {
  static void Install();
};

}  // namespace game
