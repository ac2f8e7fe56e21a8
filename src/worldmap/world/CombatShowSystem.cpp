/*
 * Plays fight summaries as short-lived entities. The event handler does nothing but fill a queue;
 * Update starts the due ones through Begin and then destroys those past their end, all against the
 * world's real time in seconds. The event subscription runs from OnEnterWorld to OnExitWorld, and
 * leaving the world does not empty the queue.
 */
#include "worldmap/world/CombatShowSystem.h"

#include "config/SlgCombatAnimation.h"
#include "config/SlgCombatAnimationTable.h"
#include "core/EventManager.h"
#include "data/params/WorldmapWorld.h"
#include "net/messages/slgaoi.pb.h"
#include "worldmap/model/SlgCombatUtil.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/HudProcess.h"

namespace worldmap {

CombatShowSystem::CombatShowSystem(ISlgWorld& world)
    : _world(world), _combatShowGroup(world.Context().GetGroup<CombatShowEntity>()) {}

CombatShowSystem::~CombatShowSystem() {
  // Covers a system destroyed while the world is still entered; the handler is bound to this
  // object and must not outlive it.
  if (_subscribed) {
    core::EventManager::UnSubscribe(core::EventHandler<SlgCombatShowEvent>::Bind<&CombatShowSystem::OnCombatShowEvent>(this));
  }
}

void CombatShowSystem::OnEnterWorld(SlgViewReference*) {
  if (_subscribed) return;
  // Keeps the result of Subscribe, so after a failed attempt nothing is unsubscribed and the next
  // entry tries again.
  _subscribed =
      core::EventManager::Subscribe(core::EventHandler<SlgCombatShowEvent>::Bind<&CombatShowSystem::OnCombatShowEvent>(this));
}

void CombatShowSystem::OnExitWorld() {
  if (!_subscribed) return;
  core::EventManager::UnSubscribe(core::EventHandler<SlgCombatShowEvent>::Bind<&CombatShowSystem::OnCombatShowEvent>(this));
  _subscribed = false;
}

void CombatShowSystem::OnCombatShowEvent(const SlgCombatShowEvent& event) {
  // Null summaries stop here, which lets Update and Begin dereference the queued ones unchecked.
  if (event.Notify) _queue.push_back(event.Notify);
}

void CombatShowSystem::Update(float) {
  const double now = static_cast<double>(_world.Time().RealTime().ToUnixTimeMilliseconds()) / 1000.0;
  // Due shows begin in arrival order; the first one not yet due holds back the rest.
  for (std::size_t steps = _queue.size(); steps > 0 && !_queue.empty(); --steps) {
    if (now < static_cast<double>(_queue.front()->CreateTime)) break;
    // Copied before the pop, which destroys the queue's own pointer.
    Notify info = _queue.front();
    _queue.pop_front();
    Begin(info);
  }
  for (CombatShowEntity* show : _combatShowGroup) {
    // Gathered first and destroyed afterwards, so the group is not altered while it is being
    // walked. A summary that starts too late goes in the same call: created at 100 with a duration
    // of 5, it has already ended at 106.
    if (now >= show->CombatShow().CombatEndTime) _toRemove.push_back(show);
  }
  for (CombatShowEntity* show : _toRemove) show->Destroy();
  _toRemove.clear();
}

void CombatShowSystem::Begin(const Notify& info) {
  auto* entity = _world.Context().CreateEntity<CombatShowEntity>();
  CombatShow& show = entity->CombatShow();
  show.Info = info;
  const config::SlgCombatAnimation* row = config::SlgCombatAnimationTable::Instance().Get(info->AnimationId);
  if (!row) return;  // nothing to play: the show ends in this frame's end step
  show.CombatEndTime = static_cast<double>(info->CreateTime) + row->Duration;
  // Animation is [turns of the losing side, turns of the winning side].
  const std::int32_t loserTurns = row->Animation.size() > 0 ? row->Animation[0] : 0;
  const std::int32_t winnerTurns = row->Animation.size() > 1 ? row->Animation[1] : 0;
  // With Animation [2, 3] and a winning attacker, the attacker gets 3 turns and the defender 2.
  const std::int32_t attackerTurns = info->AttackerWin ? winnerTurns : loserTurns;
  const std::int32_t defenderTurns = info->AttackerWin ? loserTurns : winnerTurns;
  if (info->Attacker) {
    // Both sides' lists are built from CreateTime and the same interval, not from the current
    // time, so they share one clock even when the show begins late.
    SlgCombatUtil::CreateTurnList(show.AtkTurnList, *info->Attacker, attackerTurns, info->CreateTime, row->interval, true);
  }
  if (info->Defender) {
    SlgCombatUtil::CreateTurnList(show.DefTurnList, *info->Defender, defenderTurns, info->CreateTime, row->interval, false);
  }
  entity->Model().Res = data::ClientParameterFields::SlgCombatShowModelRes;
  entity->Model().LayerName = data::ClientParameterFields::SlgCombatShowLayer;
  entity->Model().DisplayLevel = EnumAoiDetailLevel::FullDetail;
  entity->Transform().WorldPos = GetWorldPos(info->TileIndex);
  entity->Hud().Process = _world.Processes().Get<CombatShowHudProcess>();
  entity->SetDirty();
}

platform::Vector2 CombatShowSystem::GetWorldPos(std::int32_t tileIndex) {
  platform::Vector2 pos = TilePosHelper::TileToWorld(tileIndex);
  if (IOccupant* occupant = TileHelper::GetOccupant(_world, tileIndex)) {
    // The halving is integer division: a height of 1 stays put, 3 drops by 1.75 and 4 by 3.5.
    pos.y -= 1.75f * static_cast<float>(occupant->Occupant().Size.y / 2);
  }
  return pos;
}

}  // namespace worldmap
