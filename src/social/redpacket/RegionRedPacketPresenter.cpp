/*
 * Shows the grab answers that RegionRedPacketData collected and decides which waiting packet falls
 * onto the screen. LateUpdate empties the queue of draws and opens result screens or shows tips;
 * opening a result screen sets lockDialog, which holds the ordinary pop-up check back, and
 * CheckOpenRegionRedPacketDialogAfter clears it and checks again. FindPopUp only decides, and the
 * two CheckOpen methods pass its answer to OpenDown. The openings run on as coroutines that
 * LateUpdate and the CheckOpen methods do not wait for, so they take their arguments by value.
 */
#include "social/redpacket/RegionRedPacketPresenter.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/RegionRedPacketTable.h"
#include "config/rules/Social.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/NodeIns.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"

namespace social {

namespace detail_RegionRedPacketPresenter {

// These names serve both to open a screen and to ask whether it is visible, so the two uses have
// to agree.
constexpr const char* kRegionGetRedPacketDialog = "RegionGetRedPacketDialog";
constexpr const char* kRegionRedPacketDownDialog = "RegionRedPacketDownDialog";
constexpr const char* kNewYearGetRedPacketDialog = "NewYearGetRedPacketDialog";
constexpr const char* kNewYearRedPacketDownDialog = "NewYearRedPacketDownDialog";

platform::Task<std::shared_ptr<ui::UIDialog>> OpenByName(std::string name) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  // A name without a config comes back with an empty DialogName and yields a null dialog, which
  // the callers pass over.
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(std::move(config), ui::UIDialog::Args{});
}

// Opens a grab-result screen and hands it the packet's uid.
platform::Task<void> OpenGrabResult(std::string name, std::string uid) {
  // Set before the wait, so that a pop-up check made while the screen loads already finds the
  // lock.
  RegionRedPacketHelper::lockDialog = true;
  auto dialog = co_await OpenByName(std::move(name));
  // The cast of a null dialog is null too, so one test covers both a screen that did not open and
  // one without this interface.
  if (auto* view = dynamic_cast<IRedPacketUidView*>(dialog.get())) view->SetRedPacketUID(uid);
}

// Opens a falling-packet screen and hands it the packet.
platform::Task<void> OpenDown(std::string name, pbproto::RegionRedPacketInfo info) {
  auto dialog = co_await OpenByName(std::move(name));
  if (auto* view = dynamic_cast<IRedPacketInfoView*>(dialog.get())) view->SetInfo(info);
}

}  // namespace detail_RegionRedPacketPresenter

using namespace detail_RegionRedPacketPresenter;

void RegionRedPacketPresenter::LateUpdate() {
  // Through the slot, not the agent's Get: a presenter neither makes the node nor counts as a reader of it.
  RegionRedPacketData* data = core::NodeIns<RegionRedPacketData>::node.Get();
  if (!data || data->draws.empty()) return;
  // Taken before any screen opens, so that none is opened twice.
  for (const pbproto::RedPacketDrawNotify& draw : std::exchange(data->draws, {})) {
    if (!draw.isSuccess) {
      ui::UIHelper::ShowTip(draw.tip()).Forget();
      continue;
    }
    // A successful grab whose packet has left the list by now, or whose id has no row, opens no
    // screen.
    const auto* info = agent ? RegionRedPacketHelper::GetRegionRedPacketInfoByUid(*agent, draw.uid()) : nullptr;
    const auto* row = info ? RegionRedPacketHelper::GetRegionRedPacketConfig(info->RedPacketID) : nullptr;
    if (row && row->Type == pbproto::RegionRedPacktType::RegionRedPacktActivity) {
      RegionRedPacketHelper::OpenNewYearGetRedPacketDialogAsync(draw.uid()).Forget();
    } else if (row && row->Type == pbproto::RegionRedPacktType::RegionRedPacktNormal) {
      RegionRedPacketHelper::OpenRegionGetRedPacketDialogAsync(draw.uid()).Forget();
    }
  }
}

// ---- RegionRedPacketHelper's openings ----

platform::Task<void> RegionRedPacketHelper::OpenRegionGetRedPacketDialogAsync(std::string uid) {
  return OpenGrabResult(kRegionGetRedPacketDialog, std::move(uid));
}

platform::Task<void> RegionRedPacketHelper::OpenNewYearGetRedPacketDialogAsync(std::string uid) {
  return OpenGrabResult(kNewYearGetRedPacketDialog, std::move(uid));
}

void RegionRedPacketHelper::CheckOpenRegionRedPacketDialog(core::GameAgentBase& agent) {
  if (auto popUp = FindPopUp(agent, false)) OpenDown(popUp->dialogName, std::move(popUp->info)).Forget();
}

void RegionRedPacketHelper::CheckOpenRegionRedPacketDialogAfter(core::GameAgentBase& agent) {
  lockDialog = false;
  if (auto popUp = FindPopUp(agent, true)) OpenDown(popUp->dialogName, std::move(popUp->info)).Forget();
}

// Walks the list in its order and returns the first packet that may fall. A packet that fails a
// condition is skipped, but a season below 1 ends the walk. With after set, the lock is ignored.
std::optional<RegionRedPacketHelper::PopUp> RegionRedPacketHelper::FindPopUp(core::GameAgentBase& agent, bool after) {
  if (!unlock::SystemUnlockHelper::CheckUnlock(&agent, config::SystemUnlockID::RegionRedPacket, false)) return std::nullopt;
  const auto& list = agent.Get<RegionRedPacketData>().infolist;
  if (list.empty() || (!after && lockDialog)) return std::nullopt;
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  const std::string me = agent.Get<player::PlayerData>().GetPlayerUID();
  for (const auto& p : list) {
    const auto* row = GetRegionRedPacketConfig(p.RedPacketID);
    if (!row) continue;
    if (GetSelfGettedRedPacketDiamondCount(agent, p.Uid) >= 1 || GetSelfGettedRedPacketCount(agent, p.Uid) >= row->DrawMax) {
      continue;
    }
    // Both ends count: with NextStartTime 5000, second 5000 is still in the wave and 5001 is not.
    const bool inWave = p.StartTime <= now && now <= p.NextStartTime;
    if (row->Type == pbproto::RegionRedPacktType::RegionRedPacktActivity) {
      // The running season of the packet's activity, through the unlock rules' activity slot.
      const std::int32_t season = unlock::UnlockServices::Get().FindSeasonId(row->ActivityID);
      if (season < 1) return std::nullopt;
      // Without the hook the limit is 0, so a count of 0 or more leaves only the player's own
      // packets; a limit of 3 does the same once 3 are taken.
      const std::int32_t limit = newYearGetRedPacketLimit ? newYearGetRedPacketLimit(season) : 0;
      const std::int32_t taken =
          agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueRegionPacketCount, 0);
      if (!(taken < limit || p.PlayerUid == me)) continue;
      if (inWave && !ui::UIHelper::IsDialogVisible(kNewYearGetRedPacketDialog) &&
          !ui::UIHelper::IsDialogVisible(kNewYearRedPacketDownDialog)) {
        return PopUp{kNewYearRedPacketDownDialog, p};
      }
    } else if (row->Type == pbproto::RegionRedPacktType::RegionRedPacktNormal) {
      // Widened before the sum, so Num plus ExtraValue cannot overflow 32 bits. A packet of 100
      // with 5 extra is used up at 105.
      if (static_cast<std::int64_t>(GetAllGettedRedPacketDiamondCount(agent, p.Uid)) >=
          static_cast<std::int64_t>(row->Num) + p.ExtraValue) {
        continue;
      }
      // A result screen that is just closing may still count as visible, so after skips that one
      // test; an open falling-packet screen still blocks.
      if (inWave && !ui::UIHelper::IsDialogVisible(kRegionRedPacketDownDialog) &&
          (after || !ui::UIHelper::IsDialogVisible(kRegionGetRedPacketDialog))) {
        return PopUp{kRegionRedPacketDownDialog, p};
      }
    }
  }
  return std::nullopt;
}

}  // namespace social
