#include "player/FightTipPresenter.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/NodeIns.h"
#include "core/ServerNumber.h"
#include "platform/tasks/Delay.h"
#include "player/FightTipDialog.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"

namespace player {

namespace detail_FightTipPresenter {

// The pop-up opens a frame after the push and rolls from the old power.
platform::Task<> OpenFightTipDialog(std::int64_t before, std::int64_t after) {
  co_await platform::Yield();
  auto dialog = co_await ui::UIHelper::OpenDialog<FightTipDialog>();
  if (dialog) dialog->Assign(before, core::ServerNumber::HeldDifference(after, before));
}

}  // namespace detail_FightTipPresenter

void FightTipPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  PlayerData* me = core::NodeIns<PlayerData>::node.Get();
  if (!me) return;
  if (me->ForceChanges.empty()) return;
  // Taken before the pop-ups are started, so that none is started twice.
  for (const auto& [before, after] : std::exchange(me->ForceChanges, {})) {
    detail_FightTipPresenter::OpenFightTipDialog(before, after).Forget();
  }
}

}  // namespace player
