// The world map's commands, dialogs, questions and formats (SlgViewHelper.h);
// the duration formats are in hud/SlgViewHelper.cpp.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "clan/ClanHelper.h"
#include "clan/UnionData.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapScreens.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/SlgUnitViews.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgmobilize.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/engine/Debug.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/UnitConsumeAsset.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace worldmap {

namespace detail_SlgViewCommands {

// May return null when there is no default agent; the callers here check for it and fall back to
// doing nothing, a zero balance or a default answer.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::int64_t Owned(std::int32_t itemId) {
  // Without an agent the balance counts as 0, so any positive cost looks unaffordable.
  core::GameAgentBase* agent = Agent();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, itemId) : 0;
}

void OpenItemSource(std::int32_t itemId) {
  // Forget lets the task run on its own; the caller neither waits for the dialog nor learns how it
  // ended.
  if (core::GameAgentBase* agent = Agent()) item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
}

// The order's shape after its request: close the operation dialogs, end the automatic sweep.
void AfterOrder(SlgCoachModel& coach) {
  SlgViewHelper::CloseAllOperation();
  coach.StopSweep();
}

// The row name is a view and is not copied into the coroutine, so its text must outlive the call;
// the callers here pass string literals.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenRow(std::string_view row) {
  co_return co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(row), ui::UIDialog::Args{});
}

// Opens the row and hands its view to `assign` when the dialog opened and has that view.
template <class View, class Assign>
platform::Task<void> OpenAndAssign(std::string_view row, Assign assign) {
  // The assign function is taken by value, so its captures live in the coroutine's frame until the
  // dialog has opened. The local shared pointer keeps the dialog alive during the call.
  std::shared_ptr<ui::UIDialog> dialog = co_await OpenRow(row);
  // Casting a null dialog gives null as well, so a failed open and a dialog without this view both
  // end here quietly.
  if (auto* view = dynamic_cast<View*>(dialog.get())) assign(*view);
}

// The march-team screen on page `page` of the menu SlgGroupAndGateMenu.
platform::Task<void> OpenGroupDialog(std::int32_t page) {
  std::shared_ptr<ui::UIDialog> dialog = co_await OpenRow("SlgGroupDialog");
  // Unlike OpenAndAssign, this reports a dialog that opened with the wrong view. A dialog that did
  // not open at all stays silent.
  if (auto* view = dynamic_cast<ISlgGroupDialogView*>(dialog.get())) {
    view->Show(page, data::ClientParameterFields::SlgGroupAndGateMenu);
  } else if (dialog) {
    platform::Debug::LogError("[SlgViewHelper] SlgGroupDialog does not take a page");
  }
}

platform::Task<void> OpenMigrateList(ISlgWorld& world, std::shared_ptr<ui::UIDialog> tileDetail) {
  // Capturing by reference works here because this coroutine's own frame stays alive while it
  // waits. The world itself is only referenced and must outlive the opening.
  co_await OpenAndAssign<ISlgMigrateListView>("SlgMigrateListDialog", [&](ISlgMigrateListView& v) { v.Assign(world); });
  // The tile detail is closed only once the attempt to open the list has finished, and also when
  // the list did not open.
  if (tileDetail) ui::UIDialogManager::Instance().Close(tileDetail);
}

platform::Task<void> OpenCastleRepair(std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify> castleInfo) {
  co_await OpenAndAssign<ISlgRepairDialogView>("SlgRepairDialog", [&](ISlgRepairDialogView& v) { v.Assign(castleInfo); });
  // Runs after the repair dialog has been opened and given its castle, so the operation dialogs
  // stay up until then; a failed open closes them too.
  SlgViewHelper::CloseAllOperation();
}

void SetCost(widget::UnitConsumeAsset* asset, const config::ItemEntity& cost) {
  // Shows the cost next to the amount owned at this moment; the asset is not refreshed from here
  // when the balance changes later.
  if (asset) asset->SetItem(cost.id, cost.count, Owned(cost.id), false);
}

}  // namespace detail_SlgViewCommands

// ---- Dialogs ----

bool SlgViewHelper::CloseAllOperation() { return ui::UIDialogManager::Instance().CloseByTag("SlgOperation"); }

void SlgViewHelper::OpenCoachGroup(std::int32_t coachIndex) {
  const auto& menu = data::ClientParameterFields::SlgGroupAndGateMenu;
  // The empty case must leave early: last would be -1, and std::clamp is undefined when its upper
  // bound is below its lower one.
  if (menu.empty()) {
    platform::Debug::LogError("[SlgViewHelper] SlgGroupAndGateMenu is empty: no line-up plan to show");
    return;
  }
  const auto last = static_cast<std::int32_t>(menu.size()) - 1;
  // Coaches count from 1 and pages from 0, and out-of-range numbers go to the nearest page. With
  // three menu entries, coach 2 gives page 1, coach 5 gives page 2 and coach 0 gives page 0.
  const std::int32_t showTeam = std::clamp(coachIndex - 1, 0, last);
  detail_SlgViewCommands::OpenGroupDialog(showTeam).Forget();
}

void SlgViewHelper::ShowUnOpenTips() { ui::UIHelper::ShowTipWithKey("SlgUnopenTips"); }

void SlgViewHelper::ShowClanInfo(const std::string& /*clanUid*/) { ShowUnOpenTips(); }

void SlgViewHelper::ShowDecorate() { detail_SlgViewCommands::OpenRow("SlgBuildingCustomizationDialog").Forget(); }

void SlgViewHelper::ShowPlayerInfo(const std::string& playerUid, std::int32_t regionID) {
  // The profile screen is reached through a callback in the HUD services, so this code needs no
  // direct link to it. While none is set, the call only logs a warning.
  const auto& open = SlgHudServices::Get().showPlayerInfo;
  if (!open) {
    platform::Debug::LogWarning("[SlgViewHelper] no profile screen to show player " + playerUid);
    return;
  }
  open(playerUid, regionID, static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineArena),
       static_cast<std::int32_t>(pbproto::SystemModuleType::SystemModuleSeason));
}

void SlgViewHelper::GoToCamp() {
  if (core::GameAgentBase* agent = detail_SlgViewCommands::Agent()) item::SystemJumpHelper::Jump(*agent, 10).Forget();
}

void SlgViewHelper::OpenAssembleDialog(ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info) {
  if (!info) return;
  // The dialog opens later, so the detail is captured as a shared pointer that keeps it alive,
  // while the world is captured by reference and must still exist then.
  detail_SlgViewCommands::OpenAndAssign<ISlgAssembleTimeView>("SlgAssembleTimeDialog", [&world, info](ISlgAssembleTimeView& v) {
    v.Assign(info, world);
  }).Forget();
}

void SlgViewHelper::OpenAssembleTeamDetail(const pbproto::SlgMobilizeInfo* info, bool isIgnore) {
  if (!info) return;
  // The message comes as a plain pointer that may be gone by the time the dialog opens, so the
  // closure takes a full copy of it.
  detail_SlgViewCommands::OpenAndAssign<ISlgAssembleTeamDetailView>(
      "SlgAssembleTeamDetailDialog", [copy = *info, isIgnore](ISlgAssembleTeamDetailView& v) { v.Assign(copy, isIgnore); })
      .Forget();
}

void SlgViewHelper::OpenAssistanceDialog(ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info) {
  if (!info) return;
  detail_SlgViewCommands::OpenAndAssign<ISlgAssitantView>("SlgAssitantDialog", [&world, info](ISlgAssitantView& v) {
    v.Assign(world, info);
  }).Forget();
}

void SlgViewHelper::OpenMigrateList(ISlgWorld& world, const ISlgTileDetailPanel* panel,
                                    std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info) {
  // The detail serves only as a condition here: without one nothing opens, but its content isn't
  // passed on.
  if (!info) return;
  // The panel is asked for its dialog now and not kept, so it need not outlive this call. A null
  // panel is fine and just leaves nothing to close.
  detail_SlgViewCommands::OpenMigrateList(world, panel ? panel->Dialog() : nullptr).Forget();
}

void SlgViewHelper::OpenCoachOperation(ISlgWorld& world, SlgCoachOperationType type,
                                       std::shared_ptr<const pbproto::ISlgCoachOperationInfo> info,
                                       const pbproto::CoachCostParam& param) {
  if (!info) return;
  // The cost parameter is captured by value because callers may pass a local, as OpenSweep does,
  // which is gone before the dialog opens.
  detail_SlgViewCommands::OpenAndAssign<ISlgCoachOperationView>("SlgCoachOperationDialog", [&world, type, info,
                                                                                            param](ISlgCoachOperationView& v) {
    v.Assign(world, type, info, param);
  }).Forget();
}

void SlgViewHelper::OpenCastleRepairDialog(std::shared_ptr<const pbproto::SlgCastleUnitDetailNotify> castleInfo) {
  detail_SlgViewCommands::OpenCastleRepair(std::move(castleInfo)).Forget();
}

void SlgViewHelper::OpenSweep(ISlgWorld& world, std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info,
                              const config::SlgUnitMonster& config) {
  core::GameAgentBase* agent = detail_SlgViewCommands::Agent();
  // Having no agent is treated like a monster that can't be challenged yet: the player gets the
  // same tip and no dialog opens.
  if (!agent || !agent->Get<SlgSearchData>().CanChallenge(config.Tag, config.Level)) {
    ui::UIHelper::ShowTipWithKey("SlgMonsterSweepOverLevel");
    return;
  }
  pbproto::CoachCostParam cost;
  cost.Type = pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackRhino;
  cost.DestTileIndex = 0;
  OpenCoachOperation(world, SlgCoachOperationType::Sweep, std::move(info), cost);
}

void SlgViewHelper::SetScoutCost(widget::UnitConsumeAsset* asset) {
  detail_SlgViewCommands::SetCost(asset, SlgDataHelper::GetScoutCost());
}

void SlgViewHelper::SetAttackCastleCost(widget::UnitConsumeAsset* asset) {
  detail_SlgViewCommands::SetCost(asset, SlgDataHelper::GetAttackCastleCost());
}

void SlgViewHelper::SetAssitantCastleCost(widget::UnitConsumeAsset* asset) {
  detail_SlgViewCommands::SetCost(asset, SlgDataHelper::GetAssitantCastleCost());
}

// ---- March orders ----

void SlgViewHelper::Collect(std::int32_t tileIndex, SlgCoachModel& coach) {
  // Orders share one shape: send the request for this coach's index, then let AfterOrder close the
  // dialogs and stop a running sweep. No reply is awaited, so the dialogs close even if the server
  // later refuses.
  SlgDataHelper::Collect(tileIndex, coach.Index);
  detail_SlgViewCommands::AfterOrder(coach);
}

void SlgViewHelper::Attack(std::int32_t tileIndex, SlgCoachModel& coach) {
  SlgDataHelper::Attack(tileIndex, coach.Index);
  detail_SlgViewCommands::AfterOrder(coach);
}

void SlgViewHelper::Stationed(std::int32_t tileIndex, SlgCoachModel& coach) {
  SlgDataHelper::Stationed(tileIndex, coach.Index);
  detail_SlgViewCommands::AfterOrder(coach);
}

void SlgViewHelper::Assemble(SlgCoachModel& coach, const SlgAssembleInfo& info) {
  // The target and team come from the info alone; the coach is needed only to end its sweep.
  SlgAssembleHelper::RequestAssembleToTarget(info);
  detail_SlgViewCommands::AfterOrder(coach);
}

void SlgViewHelper::JoinAssemble(const std::string& teamID, std::int32_t index, SlgCoachModel& coach, std::int32_t destIndex) {
  // The request uses the index passed in, not coach.Index, so the caller has to see that both mean
  // the same coach.
  SlgAssembleHelper::RequestJoinAssembleTeam(teamID, index, destIndex);
  detail_SlgViewCommands::AfterOrder(coach);
}

void SlgViewHelper::Assistant(std::int32_t tileIndex, SlgCoachModel& coach) {
  SlgAssitantHelper::RequestSlgAssistanceJoin(tileIndex, coach.Index);
  detail_SlgViewCommands::AfterOrder(coach);
}

// Starts the automatic sweep on the coach, which needs the monster's tag and level from the
// current version's table. If the version, table or row can't be found no sweep starts, yet the
// dialogs still close; a null monster does nothing at all.
void SlgViewHelper::Sweep(const pbproto::SlgMonsterDetailNotify* monsterInfo, SlgCoachModel& coach, std::int32_t times) {
  if (!monsterInfo) return;
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgUnitMonsterTable* table = version ? version->SlgUnitMonsterTable() : nullptr;
  const config::SlgUnitMonster* row = table ? table->Get(monsterInfo->UnitId) : nullptr;
  if (row) coach.StartSweep(times, monsterInfo->TileIndex, row->Tag, row->Level);
  // Closes the dialogs directly instead of through AfterOrder, whose StopSweep would end the sweep
  // just started.
  CloseAllOperation();
}

void SlgViewHelper::Scout(const pbproto::ISlgUnitDetailInfo* info) {
  if (!info) return;
  const config::ItemEntity cost = SlgDataHelper::GetScoutCost();
  // Owning exactly the cost is enough: 5 owned pays for 5. When it falls short, no request goes
  // out and the operation dialogs stay open beneath the item-source dialog.
  if (detail_SlgViewCommands::Owned(cost.id) >= cost.count) {
    SlgDataHelper::Scout(info->CenterTitleIndex());
    CloseAllOperation();
  } else {
    detail_SlgViewCommands::OpenItemSource(cost.id);
  }
}

// Returns true when the request has been sent, which says nothing about its outcome; each false
// comes with a tip. The idle check comes first, so a busy team is told so even when there are no
// troops to add.
bool SlgViewHelper::Replenish(std::int32_t campId) {
  core::GameAgentBase* agent = detail_SlgViewCommands::Agent();
  SlgCoachStore* store = agent ? &agent->Get<SlgData>().CoachStore : nullptr;
  auto team = store ? store->GetByCampId(campId) : nullptr;
  // A camp without a team passes this check and goes on to the troop count; only a team that
  // exists and is not idle is turned away.
  if (team && team->State() != pbproto::SlgCoachState::SlgCoachStateIdle) {
    ui::UIHelper::ShowTipWithKey("SlgCoachReplenishNotIdle");
    return false;
  }
  if (SlgBuildingHelper::GetBeastTrainCount() != 0) {
    SlgDataHelper::Replenish(campId);
    return true;
  }
  ui::UIHelper::ShowTipWithKey("SlgNotSolider");
  return false;
}

void SlgViewHelper::ImmediatelyBack(std::int32_t coachIndex) {
  core::GameAgentBase* agent = detail_SlgViewCommands::Agent();
  // The unlock is read per coach, so one coach may have it while another does not. Without an
  // agent the value is 0, which ends in the locked tip.
  const double unlocked =
      agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionCampCoachComeBackAtOnce, coachIndex)
            : 0.0;
  if (unlocked <= 0) {
    ui::UIHelper::ShowTipWithKey("SlgCoachImmediatelyBackLock");
    return;
  }
  const config::ItemEntity cost = SlgDataHelper::GetImmediatelyBackCost();
  if (detail_SlgViewCommands::Owned(cost.id) >= cost.count) {
    // Nothing is sent yet: the request is in the callback given to the cost dialog. It captures
    // the coach index by value, since this method may have returned by the time it runs.
    ui::UIHelper::ShowCostItemsMsgDialog(ui::UITextSource::GetStr("SlgCoachImmediatelyBackTitle"),
                                         ui::UITextSource::GetStr("SlgCoachImmediatelyBackContent"), {cost.id, cost.count},
                                         [coachIndex] { SlgDataHelper::CoachImmediatelyBack(coachIndex); });
  } else {
    detail_SlgViewCommands::OpenItemSource(cost.id);
  }
}

// ---- Questions ----

bool SlgViewHelper::HaveClanOrUnion() {
  core::GameAgentBase* agent = detail_SlgViewCommands::Agent();
  if (!agent) return false;
  // The season stage decides which membership counts. While unions are in use, a player with a
  // clan but no union gets false.
  if (SlgSeasonStageHelper::UseUnion()) return agent->Get<clan::UnionData>().HaveUnion();
  return clan::ClanHelper::HadClan(*agent);
}

bool SlgViewHelper::IsGround(std::int32_t tileIndex) {
  core::GameAgentBase* agent = detail_SlgViewCommands::Agent();
  // Ground means that no castle owns the tile, whatever may be standing on it. Without an agent
  // there are no castles to ask, and each tile counts as ground.
  return !agent || !agent->Get<SlgData>().CastleStore.FindOwningCastleForTile(tileIndex);
}

// True means the migration may go on. This is more than a question: a false answer has already
// shown the player the reason, so callers should not add a tip of their own.
bool SlgViewHelper::CheckMigrateCoach(const SlgData& slgData) {
  if (slgData.HasMigrateCoach()) {
    ui::UIHelper::ShowTipWithKey("SlgMigrateHasCoach");
    return false;
  }
  return true;
}

bool SlgViewHelper::CheckAnyCoachOutCamp(SlgData& slgData) {
  if (slgData.CoachStore.AnyCoachOutCamp()) {
    ui::UIHelper::ShowTipWithKey("SlgMigrateAnyCoachOutCamp");
    return false;
  }
  return true;
}

// Runs the checks in a fixed order and stops at the first that fails, so the player sees one tip
// even when several reasons apply: temporary camp, then migrating coach, then coaches out of camp.
bool SlgViewHelper::CheckMigrateWithoutNormal(SlgData& slgData) {
  if (slgData.SelfTempCampInfo.Value()) {
    ui::UIHelper::ShowTipWithKey("SlgMigrateHasTempCamp");
    return false;
  }
  return CheckMigrateCoach(slgData) && CheckAnyCoachOutCamp(slgData);
}

// ---- Formats ----

std::string SlgViewHelper::FormatPos(std::int32_t tileIndex) { return FormatPos(TilePosHelper::IndexToTile(tileIndex)); }

// Writes x before y without padding or brackets: tile (-8, 8) becomes "-8:8".
std::string SlgViewHelper::FormatPos(SlgTilePos pos) { return std::to_string(pos.x) + ":" + std::to_string(pos.y); }

std::string SlgViewHelper::GetAbbrClanName(std::string_view clanName) {
  // Characters are counted by their UTF-8 lead bytes.
  std::size_t characters = 0, cut = clanName.size();
  for (std::size_t i = 0; i < clanName.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so the cut can't fall
    // inside one.
    if ((static_cast<unsigned char>(clanName[i]) & 0xC0) == 0x80) continue;
    // Two characters are complete when the third one starts, so its byte offset is the cut. In
    // "Äbcd" the first letter takes two bytes, the third character starts at byte 3, and the
    // result is "Äb".
    if (characters == 2) cut = i;
    ++characters;
  }
  // Names of up to two characters, including the empty name, come back whole.
  if (characters < 3) return std::string(clanName);
  return std::string(clanName.substr(0, cut));
}

std::string SlgViewHelper::FormatBurden(double burden) { return player::UITextHelper::GetFight(burden, "{0:f0}"); }

std::string SlgViewHelper::FormatCollectSpeed(double speed) {
  // Rounds up before formatting, so a slow but positive speed is not shown as nothing: 0.2 is
  // passed on as 1, where zero decimals alone would give 0.
  return core::CompositeFormat::Format(ui::UITextSource::GetStr("SlgCollectSpeed"),
                                       player::UITextHelper::GetFight(std::ceil(speed), "{0:f0}"));
}

std::string SlgViewHelper::FormatClanNameAndPlayerName(std::string_view clanName, std::string_view playerName) {
  // Without a clan the player's name stands alone and the label template isn't used. With one, the
  // clan is shortened first: "Lions" and "Ann" go into the template as "Li" and "Ann".
  if (clanName.empty()) return std::string(playerName);
  return core::CompositeFormat::Format(ui::UITextSource::GetStr("CampUnitLabel"), GetAbbrClanName(clanName),
                                       std::string(playerName));
}

std::string SlgViewHelper::FormatPlayerUnitLabel(const pbproto::ISlgPlayerUnitInfo& info) {
  return FormatClanNameAndPlayerName(info.ClanName(), info.PlayerName());
}

std::optional<std::string> SlgViewHelper::GetCoachStateIcon(pbproto::SlgCoachState state) {
  using S = pbproto::SlgCoachState;
  // There is no default case, so compilers that warn about unhandled enum values can point here
  // when a state is added. Until it has a case, such a state falls through to nullopt, which
  // callers must handle as having no icon.
  switch (state) {
    case S::SlgCoachStateIdle:
      return "ui://Slb_Common/icon_CoachStateIdle";
    case S::SlgCoachStateMoving:
      return "ui://Slb_Common/icon_CoachStateMoving";
    case S::SlgCoachStateCollecting:
      return "ui://Slb_Common/icon_CoachStateCollecting";
    case S::SlgCoachStateBatting:
      return "ui://Slb_Common/icon_CoachStateBatting";
    case S::SlgCoachStateStationed:
      return "ui://Slb_Common/icon_CoachStateStationed";
    case S::SlgCoachStateWaitingAssemble:
      return "ui://Slb_Common/icon_CoachStateWaitingAssemble";
    case S::SlgCoachStateWaitingBattle:
      return "ui://Slb_Common/icon_CoachStateWaitingBattle";
    case S::SlgCoachStateReturning:
      return "ui://Slb_Common/icon_CoachStateReturning";
    case S::SlgCoachStateAssist:
      return "ui://Slb_Common/icon_CoachStateAssist";
  }
  return std::nullopt;
}

}  // namespace worldmap
