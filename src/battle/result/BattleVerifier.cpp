/*
 * Gathers battle records in two streams with different ways out. Card, wave and kill records pile
 * up until the end request takes them, while damage samples are grouped by skill and drained
 * whenever a periodic report is built. The report system calls the verifier's update each late
 * update, which compares the device clock with the last send. Reports and tracking events leave
 * through the installed service slots, whose single shared instance is also defined here.
 */
#include "battle/result/BattleVerifier.h"

#include <algorithm>

#include "battle/core/Attribute.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "battle/loot/LootHelper.h"
#include "battle/result/BattleResultServices.h"

namespace battle {

BattleResultServices& BattleResultServices::Installed() {
  // Built on the first call and handed out by reference, so a slot assigned by one caller is seen
  // by the others and a scoped override can put the saved set back.
  static BattleResultServices installed;
  return installed;
}

std::int64_t BattleVerifier::GetGameTimeMs() const {
  // The cast cuts off the fraction instead of rounding: 12.3456 seconds gives 12345.
  return static_cast<std::int64_t>(static_cast<double>(_world->time) * 1000.0);
}

std::int64_t BattleVerifier::GetRealTimeMs() const { return _world->UnixTimeMS(); }

void BattleVerifier::ReportCardCandidate(const std::vector<std::int32_t>& skillIDList, bool isAd) {
  pbproto::ReportCardCandidate& r = _reportCardCandidateList.emplace_back();
  r.gameTime = GetGameTimeMs();
  r.realTime = GetRealTimeMs();
  r.playerLevel = _world->player().level;
  r.skillIDList = skillIDList;
  r.isAd = isAd;
}

void BattleVerifier::ReportCardSelected(const std::vector<std::int32_t>& skillID) {
  pbproto::ReportCardSelected& r = _reportCardSelectedList.emplace_back();
  r.gameTime = GetGameTimeMs();
  r.realTime = GetRealTimeMs();
  r.playerLevel = _world->player().level;
  r.skillID = skillID;
}

void BattleVerifier::ReportWave(const std::vector<pbproto::ReportWaveNpc>& npcList) {
  if (npcList.empty()) return;
  pbproto::ReportWave& r = _reportWaveList.emplace_back();
  r.gameTime = GetGameTimeMs();
  r.realTime = GetRealTimeMs();
  r.npcList = npcList;
}

void BattleVerifier::ReportEnemyKill(const NpcEntity& npc, const std::vector<pbproto::ReportDropItem>& dropList) {
  // Returning here also skips the collectDict count below, so drops passed for an enemy without
  // loot ids are not added up.
  if (npc.lootList.empty()) return;
  pbproto::ReportEnemyKill& r = _reportEnemyKillList.emplace_back();
  r.gameTime = GetGameTimeMs();
  r.npcID = npc.actor.configId;
  r.npcUid = npc.uid.RealUid();
  r.hpMax = npc.actor.attribute ? (*npc.actor.attribute)[AttributeType::HPMax] : 0.0;
  // Map drops are kept under battle-local handles; the server knows them by
  // their rule keys.
  r.lootIDList.reserve(npc.lootList.size());
  for (std::int64_t key : npc.lootList) r.lootIDList.push_back(_world->loot ? _world->loot->ServerKey(key) : key);
  r.dropList = dropList;
  // Entries with the same produceID add up, so drops of 2 and 3 give 5. CollectEndReport leaves
  // this total in place.
  for (const pbproto::ReportDropItem& drop : dropList) collectDict[drop.produceID] += drop.num;
}

IRandomSource& BattleVerifier::SampleRandom(BattleWorld& world) {
  if (!_sampleRandom) _sampleRandom = world.NewRandom();
  return *_sampleRandom;
}

void BattleVerifier::CollectDamage(BattleWorld& world, std::int32_t skillID, std::int64_t damage, bool crit,
                                   std::int32_t targetUID, std::int32_t targetTag) {
  // Made at the first damage, a moment of the fight's own time (never at a report's send).
  IRandomSource& random = SampleRandom(world);
  std::vector<pbproto::ReportDamage>& samples = _damageDict[skillID];
  const BattleClientParameters& p = world.Params();
  // The size is tested before the new sample is added, so a capacity of 3 lets a fourth sample in
  // and refuses the fifth. A full list returns without drawing a number.
  if (static_cast<std::int64_t>(samples.size()) > p.BattleDamageSkillCapacity) return;
  // A skill's first sample in a period is kept without a roll, so even a rate of 0 leaves one
  // sample for a skill that hit.
  if (!samples.empty()) {
    const double roll = random.NextDouble();
    if (roll > p.BattleDamageReport) return;
  }
  pbproto::ReportDamage& r = samples.emplace_back();
  r.gameTime = GetGameTimeMs();
  r.casterType = 0;
  r.casterUid = 0;
  r.targetType = targetTag;
  r.targetUid = targetUID;
  r.skillID = skillID;
  r.workID = 0;
  r.damage = damage;
  r.crit = crit;
}

void BattleVerifier::Update(float) {
  const std::int64_t now = _world->UnixTime();
  // _lastSendTime starts at 0, so the first update is already past the interval. The time moves on
  // even if there was nothing to send, which makes damage dealt just afterwards wait a full
  // interval.
  if (static_cast<double>(now - _lastSendTime) > static_cast<double>(_world->Params().BattleDamageReportInterval)) {
    SendDamageReport();
    _lastSendTime = now;
  }
}

bool BattleVerifier::BuildDamageReport(pbproto::BattleReportRequest& request) {
  if (_damageDict.empty()) return false;
  BattleWorld& world = *_world;
  for (auto& [skill, samples] : _damageDict) {
    for (pbproto::ReportDamage& sample : samples) request.reportDamageList.push_back(std::move(sample));
    // Only the samples go; the skill's key stays. The dictionary is therefore not empty from the
    // first damage on, and later reports are built even when no new sample was taken.
    samples.clear();
  }
  const std::int32_t count = world.Params().ReportAttrCount;
  for (int i = 0; i < world.heroList.Count(); ++i) {
    const HeroEntity& hero = world.heroList.Ref(i);
    if (!hero.actor.attribute) continue;
    pbproto::ReportHeroAttribute& attr = request.reportHeroAttrList.emplace_back();
    attr.heroID = hero.heroId;
    attr.attributes = AttributeHelper::GetBuffer(*hero.actor.attribute, count);
  }
  const PlayerEntity& wall = world.player();
  // The wall's entry is added even without attributes, under hero id 0 and after the heroes.
  pbproto::ReportHeroAttribute& wallAttr = request.reportHeroAttrList.emplace_back();
  wallAttr.heroID = 0;
  if (wall.actor.attribute) {
    wallAttr.attributes = AttributeHelper::GetBuffer(*wall.actor.attribute, count);
  }
  // The values are told apart by position alone: five fixed ones, six for an enemy if one is alive
  // in the list, then the refresh count. The list thus has 6 or 12 entries, and a reordering
  // changes what the receiver reads.
  exCacheList.clear();
  exCacheList.push_back(world.ratio);
  exCacheList.push_back(wall.actor.hp.max);
  exCacheList.push_back(wall.actor.hp.val);
  exCacheList.push_back(world.speed);
  exCacheList.push_back(world.limitDrop ? 1 : 0);
  if (world.enemyList.Count() > 0) {
    // The generator already exists here, because a non-empty _damageDict means CollectDamage has
    // run. Sending therefore takes nothing from the world's generators.
    const std::int32_t pick = SampleRandom(world).Next(world.enemyList.Count());
    const NpcEntity& enemy = world.enemyList.Ref(pick);
    const Attribute* a = enemy.actor.attribute.get();
    exCacheList.push_back(enemy.actor.configId);
    exCacheList.push_back(a ? (*a)[AttributeType::Attack] : 0.0);
    exCacheList.push_back(enemy.actor.hp.max);
    exCacheList.push_back(enemy.actor.move.speed);
    exCacheList.push_back(enemy.waveCfgID);
    exCacheList.push_back((a ? (*a)[AttributeType::AttackPct] : 0.0) + 1);
  }
  exCacheList.push_back(world.ADRefreshCardCount);
  request.extraList = exCacheList;
  return true;
}

void BattleVerifier::SendDamageReport() {
  pbproto::BattleReportRequest request;
  if (!BuildDamageReport(request)) return;
  if (const auto& send = BattleResultServices::Installed().SendReport) send(*_world, request);
}

void BattleVerifier::CollectEndReport(pbproto::BattleEndRequest& msg) {
  for (auto& r : _reportCardCandidateList) msg.reportCardCandidateList.push_back(std::move(r));
  for (auto& r : _reportCardSelectedList) msg.reportCardSelectedList.push_back(std::move(r));
  for (auto& r : _reportWaveList) msg.reportWaveList.push_back(std::move(r));
  for (auto& r : _reportEnemyKillList) msg.reportEnemyKillList.push_back(std::move(r));
  // Moving the records out leaves emptied elements behind; without the clears a second call would
  // append them as blank records.
  _reportCardCandidateList.clear();
  _reportCardSelectedList.clear();
  _reportWaveList.clear();
  _reportEnemyKillList.clear();
}

void BattleVerifier::ReportWaveID() {
  if (_world->battleType != pbproto::BattleType::BattleEvil) return;
  if (const auto& track = BattleResultServices::Installed().TrackEvent) {
    track(*_world, "mini_game_evil",
          {{"operate_state", "8"},
           {"level", std::to_string(_world->miniGameLevel)},
           {"wave", std::to_string(_world->currentMaxWave)}});
  }
}

void ReportSystem::OnLateUpdate(float deltaTime) {
  // A world may run without a verifier; the frame then does nothing here.
  if (world_->verifier) world_->verifier->Update(deltaTime);
}

}  // namespace battle
