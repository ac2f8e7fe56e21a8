// The start-up wiring of the world-map report screens of the mailbox: their dialogs, the
// component classes of their cells, and the soldier list they open from the world-map screens.
//
//   game::InstallMailReports();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallMailReports();

}  // namespace game
