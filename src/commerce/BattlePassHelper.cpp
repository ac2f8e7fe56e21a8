/*
 * Derives reward states, shown passes and claim lists by joining a player's pass record with the
 * rows of the pass. Nothing is stored here: records come from BattlePassData, while threshold
 * kinds measure chapter, tower or building progress instead. IsReached is the shared test behind
 * two of the reward state forms and the claims. The claimable checks scan rows for state 1, and
 * claims end in a BattlePassRequest on the main connection without touching the local record.
 */
#include "commerce/BattlePassHelper.h"

#include <algorithm>
#include <string>

#include "commerce/BattlePassData.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/BattlePassTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/tower/TowerHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace commerce {

namespace detail_BattlePassHelper {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Kinds measured by the record's Index, so a row's Value plays no part for them.
bool IsLevelKind(std::int32_t type) { return type == 2 || type == 7 || type == 8 || type == 9; }

// Null means the table is not loaded, and callers read that differently: IsAllRewardGet counts it
// as finished, HadFreeItem as nothing to claim.
const config::BattlePassTable::RecordList* Rows(std::int32_t id) {
  const config::BattlePassTable& table = config::BattlePassTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  return &table.Get(id);
}

}  // namespace detail_BattlePassHelper

namespace bph = detail_BattlePassHelper;

const pbproto::BattlePassInfo* BattlePassHelper::GetInfo(core::GameAgentBase& agent, std::int32_t id) {
  return agent.Get<BattlePassData>().GetInfo(id);
}

bool BattlePassHelper::IsUnlockRight(core::GameAgentBase& agent, std::int32_t id) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, id);
  return info && info->Level2Unlock;
}

bool BattlePassHelper::HadBuyArena(core::GameAgentBase& agent, std::int32_t id) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, id);
  return !info || info->Level2Unlock;
}

bool BattlePassHelper::HadMultiBuy(core::GameAgentBase& agent, std::int32_t id, std::int32_t awardType) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, id);
  if (!info) return false;
  if (awardType == 1) return info->Level2Unlock;
  return info->Level3Unlock();
}

bool BattlePassHelper::CheckBattlePassOver(core::GameAgentBase& agent, std::int32_t battlePassId) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, battlePassId);
  // Strictly before: with ExpireTime 100 the pass still runs at second 100 and is over at 101.
  return info && static_cast<std::int64_t>(info->ExpireTime) < net::ServerTimeHelper::unixTime();
}

bool BattlePassHelper::IsAllRewardGet(core::GameAgentBase& agent, std::int32_t id) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, id);
  if (!info || !info->Level2Unlock) return false;
  const auto* rows = bph::Rows(id);
  if (!rows) return true;
  for (const config::BattlePass* row : *rows) {
    if (!row) continue;
    if (!bph::Contains(info->DrawLevel, row->Index) || !bph::Contains(info->DrawLevel2, row->Index)) return false;
  }
  return true;
}

// 0 and nullopt differ: 0 is a real progress that reaches a row whose Value is 0, while nullopt
// makes IsReached turn to the record's Index.
std::optional<std::int32_t> BattlePassHelper::Progress(std::int32_t type) {
  switch (type) {
    case 1:
    case 4:
      return modes::ChapterHelper::TotalSection();
    case 3:
      return modes::TowerHelper::CurrentAwardId();
    case 5: {
      const auto& level = BattlePassServices::Get().buildingAllLevel;
      return level ? level() : 0;
    }
    default:
      return std::nullopt;
  }
}

// Local progress comes first, so kinds 1, 3, 4 and 5 compare value and ignore item, even a null
// one. Level kinds compare index: a record at Index 2 reaches levels 1 and 2 but not 3. A kind in
// neither group, such as 6, is not reached.
bool BattlePassHelper::IsReached(const pbproto::BattlePassInfo* item, std::int32_t index, std::int32_t value, std::int32_t type) {
  if (const std::optional<std::int32_t> progress = Progress(type)) return *progress >= value;
  if (bph::IsLevelKind(type)) return item && item->Index >= index;
  return false;
}

std::int32_t BattlePassHelper::GetRewardState(std::int32_t index, std::int32_t value, const pbproto::BattlePassInfo* item,
                                              std::int32_t type) {
  return IsReached(item, index, value, type) ? 0 : 3;
}

std::int32_t BattlePassHelper::GetRewardState(core::GameAgentBase& agent, std::int32_t id, std::int32_t index, std::int32_t value,
                                              bool isRight, std::int32_t type) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, id);
  if (isRight) {
    // An unbought paid line leaves through the short form, so a reached level gives 0 instead of 1
    // and does not count as claimable.
    if (!info || !info->Level2Unlock) return GetRewardState(index, value, info, type);
    if (bph::Contains(info->DrawLevel2, index)) return 2;
  } else if (info && bph::Contains(info->DrawLevel, index)) {
    return 2;
  }
  // Drawn levels have returned 2 above, so a claimed level stays claimed whatever the progress
  // says.
  return IsReached(info, index, value, type) ? 1 : 3;
}

// Differs from the form above by the missing isRight alone, so dropping that argument still
// compiles but changes the meaning of 0: not reached here, reached on an unbought line there.
std::int32_t BattlePassHelper::GetRewardState(core::GameAgentBase& agent, std::int32_t id, std::int32_t index, std::int32_t value,
                                              std::int32_t type) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, id);
  if (info && bph::Contains(info->DrawLevel, index)) return 2;
  if (const std::optional<std::int32_t> progress = Progress(type)) return *progress >= value ? 1 : 0;
  // Narrower than IsLevelKind: kinds 7, 8 and 9 answer 0 here even when Index has reached the
  // level.
  if (type == 2) return info && info->Index >= index ? 1 : 0;
  return 0;
}

std::vector<std::int32_t> BattlePassHelper::GetListByType(core::GameAgentBase& agent, std::int32_t type) {
  const config::BattlePassTable& table = config::BattlePassTable::Instance();
  if (!table.IsLoaded()) return {};
  const std::vector<std::int32_t>& ids = table.GetListIdByType(type);
  // Returned in table order without looking at progress or claims; kind 4 has a numeric progress
  // but leaves here before it is used.
  if (type == 2 || type == 4 || type == 7 || type == 8) return ids;
  std::vector<std::int32_t> result;
  // Only the threshold kinds whose progress is a number of this client walk their passes.
  std::optional<std::int32_t> progress;
  if (type == 1 || type == 3 || type == 5) progress = Progress(type);
  if (!progress) return result;
  bool added = false;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::int32_t id = ids[i];
    // The last id is exempt, so a player who has claimed everything still has a pass to look at.
    if (i + 1 != ids.size() && IsAllRewardGet(agent, id)) continue;
    const auto& rows = table.Get(id);
    if (rows.empty() || !rows.front()) continue;
    // The first row's Value is the entry threshold. With entries 0, 50, 100 and 150 and a progress
    // of 70, passes 1 and 2 are kept and reversed to 2, 1. Until one is added the threshold is
    // waived, so if earlier passes were skipped as fully claimed, the next one shows even when
    // unreached.
    if (*progress >= rows.front()->Value || !added) {
      result.push_back(id);
      added = true;
    }
  }
  std::reverse(result.begin(), result.end());
  return result;
}

bool BattlePassHelper::HadFreeItem(core::GameAgentBase& agent, pbproto::BattlePassType type) {
  // The enum name doubles as the key of the SystemUnlock row. No name, an unloaded table or a
  // missing row leaves the kind open; a row that fails CheckUnlock closes it.
  const std::string_view name = pbproto::EnumName(type);
  if (!name.empty()) {
    const config::SystemUnlockTable& unlocks = config::SystemUnlockTable::Instance();
    const config::SystemUnlock* row = unlocks.IsLoaded() ? unlocks.Get(std::string(name)) : nullptr;
    if (row && !unlock::SystemUnlockHelper::CheckUnlock(&agent, row, false)) return false;
  }
  if (type == pbproto::BattlePassType::BattlePassThousandDraw) return false;
  const config::BattlePassTable& table = config::BattlePassTable::Instance();
  // An unloaded pass table yields an empty id list, so table.Get needs no check of its own.
  for (std::int32_t id : GetListByType(agent, static_cast<std::int32_t>(type))) {
    for (const config::BattlePass* row : table.Get(id)) {
      if (!row) continue;
      const auto rowType = static_cast<std::int32_t>(row->Type);
      if (GetRewardState(agent, row->ID, row->Index, row->Value, false, rowType) == 1 ||
          GetRewardState(agent, row->ID, row->Index, row->Value, true, rowType) == 1) {
        return true;
      }
    }
  }
  return false;
}

// Skips the unlock row and the exclusion of kind 4, so a pass can be claimable here while its kind
// answers false.
bool BattlePassHelper::HadFreeItem(core::GameAgentBase& agent, std::int32_t battlePassId) {
  const auto* rows = bph::Rows(battlePassId);
  if (!rows) return false;
  for (const config::BattlePass* row : *rows) {
    if (!row) continue;
    const auto rowType = static_cast<std::int32_t>(row->Type);
    if (GetRewardState(agent, row->ID, row->Index, row->Value, false, rowType) == 1 ||
        GetRewardState(agent, row->ID, row->Index, row->Value, true, rowType) == 1) {
      return true;
    }
  }
  return false;
}

bool BattlePassHelper::HadFreeSeasonItem(core::GameAgentBase& agent, std::int32_t seasonId) {
  if (seasonId < 1) return false;
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  const config::ActivitySeason* season = seasons.IsLoaded() ? seasons.Get(seasonId) : nullptr;
  if (!season || !season->ActivityBattlePassTable()) return false;
  // Season rows hang off the ActivitySeason row, not BattlePassTable, and each row's own ID picks
  // the record it is judged by.
  for (const config::ActivityBattlePass& row : season->ActivityBattlePassTable()->RawData()) {
    const auto rowType = static_cast<std::int32_t>(row.Type);
    if (GetRewardState(agent, row.ID, row.Index, row.Value, false, rowType) == 1 ||
        GetRewardState(agent, row.ID, row.Index, row.Value, true, rowType) == 1) {
      return true;
    }
  }
  return false;
}

// Reach is judged by the caller's type, not the row's, so the two must agree or the wrong levels
// are collected. For a level kind at Index 3 with level 1 drawn, rows 1 to 4 give 2 and 3.
void BattlePassHelper::ReqBattlePass(core::GameAgentBase& agent, pbproto::BattlePassReqType reqType, std::int32_t id,
                                     pbproto::BattlePassType type) {
  const pbproto::BattlePassInfo* info = GetInfo(agent, id);
  // The paid branch below reads info without a null check and relies on this return. The free line
  // goes on without a record.
  if (reqType == pbproto::BattlePassReqType::BattlePassLevel2 && !info) return;
  const auto kind = static_cast<std::int32_t>(type);
  std::vector<std::int32_t> levels;
  const auto* rows = bph::Rows(id);
  if (rows) {
    for (const config::BattlePass* row : *rows) {
      if (!row) continue;
      if (reqType == pbproto::BattlePassReqType::BattlePassLevel1) {
        if (info && bph::Contains(info->DrawLevel, row->Index)) continue;
        // The thousand-draw pass is claimed from its own screen; the activity and temple kinds never here.
        if (kind == 4 || kind == 6 || kind == 10 || kind == 11) continue;
        if (IsReached(info, row->Index, row->Value, kind)) levels.push_back(row->Index);
      } else if (reqType == pbproto::BattlePassReqType::BattlePassLevel2) {
        // Leaves the loop, not the method: an unbought paid line still sends a request, with no
        // levels.
        if (!info->Level2Unlock) break;
        if (bph::Contains(info->DrawLevel2, row->Index)) continue;
        if (IsReached(info, row->Index, row->Value, kind)) levels.push_back(row->Index);
      }
    }
  }
  ReqBattlePass(agent, reqType, id, levels);
}

// Sends the levels as given, unchecked. DrawLevel stays as it was until a push brings a new
// record, so a second call before that collects the same levels again.
void BattlePassHelper::ReqBattlePass(core::GameAgentBase& agent, pbproto::BattlePassReqType reqType, std::int32_t id,
                                     const std::vector<std::int32_t>& level) {
  pbproto::BattlePassRequest req;
  req.reqType = reqType;
  req.Id = id;
  req.level = level;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace commerce
