// The rules of ClanBossBuildData (declared in core/BattleParts.h): the season's
// award rows come from the ClanBossAward table, the boss's name from the
// ClanBossSeason table, the damage from the world's damage ledger.
#include <memory>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/StateDigest.h"
#include "battle/modes/ClanBossAwardProgress.h"
#include "battle/skill/DamageHelper.h"
#include "config/ClanBossAwardTable.h"
#include "config/ClanBossSeasonTable.h"
#include "core/Log.h"

namespace battle {

// Allocates an empty info even without a battle, because GetBossName and Digest dereference info_
// unchecked. progress_ stays null, and the getters answer 0 or null for that.
ClanBossBuildData::ClanBossBuildData() : info_(std::make_unique<ClanBossInfo>()) {}

// Copies the info but keeps only a pointer to the world, so the world has to outlive this object.
// A missing mapParameter is logged and construction goes on.
ClanBossBuildData::ClanBossBuildData(BattleWorld& world, const ClanBossInfo& info)
    : world_(&world), info_(std::make_unique<ClanBossInfo>(info)) {
  if (!world.map.mapParameter) core::Log::Error("Cannot find mapParameter");
  progress_ = std::make_unique<ClanBossAwardProgress>(config::ClanBossAwardTable::Instance(), info.season, info.totalDamage);
}

ClanBossBuildData::~ClanBossBuildData() = default;

// Moves the target on; the getters below only read it. Call this after the damage ledger has
// changed, or the target and count lag behind GetDamage.
void ClanBossBuildData::UpdateTargetAward() {
  if (progress_) progress_->Update(GetDamage());
}

double ClanBossBuildData::GetDamage() const { return world_ && world_->damage ? world_->damage->totalDamage : 0.0; }

double ClanBossBuildData::GetTargetDamage() const { return progress_ ? progress_->GetTargetDamage() : 0.0; }

float ClanBossBuildData::GetDamageProgress() const { return progress_ ? progress_->GetDamageProgress(GetDamage()) : 0.0f; }

std::int32_t ClanBossBuildData::GetAwardCount() const { return progress_ ? progress_->GetAwardCount() : 0; }

const config::ClanBossAward* ClanBossBuildData::GetTargetAward() const {
  return progress_ ? progress_->GetTargetAward() : nullptr;
}

// An unknown season gives nullopt, which callers can tell apart from a row with an empty name.
std::optional<std::string> ClanBossBuildData::GetBossName() const {
  const config::ClanBossSeason* row = config::ClanBossSeasonTable::Instance().Get(info_->season);
  if (!row) return std::nullopt;
  return row->Name;
}

void ClanBossBuildData::Digest(StateDigest& d) const {
  d.Add(info_->season).Add(info_->totalDamage).Add(_clanBossRougeUseTimes);
  // The award state goes in beside the season and total because it also depends on how the
  // battle's damage has moved the target.
  d.Add(GetAwardCount()).Add(GetTargetDamage()).Add(progress_ ? progress_->GetLastDamage() : 0.0);
}

}  // namespace battle
