// Collects what the server checks of a battle: card offers and picks, waves,
// kills with their loot, sampled damage and attribute values. Samples and
// attributes leave every few seconds of the device clock in a BattleReportRequest;
// the card, wave and kill records ride in the end request (CollectEndReport).
// The samples are drawn from a generator of the verifier's own (made from the
// world's at the first damage): the send runs on the device clock, which goes on
// through a pause, and must change nothing of the fight.
//
//   world.verifier = std::make_shared<battle::BattleVerifier>(world);
//   world.verifier->ReportEnemyKill(npc, world.verifier->tempDropItemList);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/core/BattleRandom.h"
#include "core/ISystem.h"
#include "net/messages/battle.pb.h"

namespace battle {

class BattleWorld;
struct NpcEntity;
struct WaveNpcReport;

class BattleVerifier {
 public:
  explicit BattleVerifier(BattleWorld& world) : _world(&world) {}

  void ReportCardCandidate(const std::vector<std::int32_t>& skillIDList, bool isAd);
  void ReportCardSelected(const std::vector<std::int32_t>& skillID);
  void ReportWave(const std::vector<pbproto::ReportWaveNpc>& npcList);
  void ReportEnemyKill(const NpcEntity& npc, const std::vector<pbproto::ReportDropItem>& dropList);
  void CollectDamage(BattleWorld& world, std::int32_t skillID, std::int64_t damage, bool crit, std::int32_t targetUID,
                     std::int32_t targetTag);
  void Update(float deltaTime);
  void SendDamageReport();
  // Builds the periodic report and empties the damage samples; false when no
  // skill has dealt damage.
  bool BuildDamageReport(pbproto::BattleReportRequest& request);
  // Moves the card, wave and kill records into the end request.
  void CollectEndReport(pbproto::BattleEndRequest& msg);
  void ReportWaveID();

  std::int64_t GetGameTimeMs() const;
  std::int64_t GetRealTimeMs() const;

  const std::vector<pbproto::ReportCardCandidate>& CardCandidates() const { return _reportCardCandidateList; }
  const std::vector<pbproto::ReportCardSelected>& CardsSelected() const { return _reportCardSelectedList; }
  const std::vector<pbproto::ReportWave>& Waves() const { return _reportWaveList; }
  const std::vector<pbproto::ReportEnemyKill>& Kills() const { return _reportEnemyKillList; }

  // Total dropped count per produce id over the battle.
  std::map<std::int32_t, std::int64_t> collectDict;
  std::vector<pbproto::ReportDropItem> tempDropItemList;
  std::vector<pbproto::ReportWaveNpc> tempWaveNpcList;
  std::vector<double> exCacheList;

 private:
  IRandomSource& SampleRandom(BattleWorld& world);

  BattleWorld* _world;
  std::int64_t _lastSendTime = 0;
  std::unique_ptr<IRandomSource> _sampleRandom;
  std::vector<pbproto::ReportCardCandidate> _reportCardCandidateList;
  std::vector<pbproto::ReportCardSelected> _reportCardSelectedList;
  std::vector<pbproto::ReportWave> _reportWaveList;
  std::vector<pbproto::ReportEnemyKill> _reportEnemyKillList;
  std::map<std::int32_t, std::vector<pbproto::ReportDamage>> _damageDict;
};

// Drives the verifier's periodic send at the end of each frame.
class ReportSystem final : public core::ILateUpdateSystem {
 public:
  explicit ReportSystem(BattleWorld& world) : world_(&world) {}
  void OnLateUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

}  // namespace battle
