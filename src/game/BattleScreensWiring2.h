// The start-up fills of the battle screens' slots whose providers live above the
// battle screens: the wall skin of a wall skill for the damage statistics, the
// presentation graphs' animation and bond-tip dialogs and the battle screen's
// visibility, and the battle notice as the replay viewer's notice view.
//
//   game::InstallBattleScreensMore();     // once, from GameStartup::Install, after the battle road
#pragma once

#include <cstdint>

#include "battleui/BattleNotices.h"
#include "replay/CombatViews.h"

namespace game {

// The battle notice the replay opens by its row name "BattleNoticeDialog".
class CombatNoticeDialog : public battle::BattleNoticeDialog, public replay::IBattleNoticeView {
 public:
  void Assign(std::int32_t noticeType) override {
    battle::BattleNoticeDialog::Assign(static_cast<battle::BattleNoticeType>(noticeType));
  }
};

void InstallBattleScreensMore();

}  // namespace game
