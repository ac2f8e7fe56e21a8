/*
 * Answers whether level fund and battle pass rewards are locked, reachable or already claimed, and
 * sends the claim requests. Answers combine the player's records in BusinessData, the player's
 * level and the config tables; table lookups are linear scans that take the first match and treat
 * an unloaded table as no match. Index 0 is the reward track that is never locked, higher ones
 * need an unlock. Sending does not touch the local records.
 */
#include "commerce/GrowHelper.h"

#include <algorithm>

#include "commerce/BusinessData.h"
#include "config/LevelFundTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "player/PlayerData.h"

namespace commerce {

namespace detail_GrowHelper {

// The pointer leads into the list held by BusinessData, so use it at once and do not keep it
// across a change of that list. Null means the player has no record for this fund.
const pbproto::LevelFundInfo* Record(core::GameAgentBase& agent, std::int32_t id) {
  for (const pbproto::LevelFundInfo& info : agent.Get<BusinessData>().LevelFundInfos) {
    if (info.Id == id) return &info;
  }
  return nullptr;
}

std::int32_t PlayerLevel(core::GameAgentBase& agent) { return agent.Get<player::PlayerData>().info.level; }

}  // namespace detail_GrowHelper

namespace grh = detail_GrowHelper;

const config::LevelFund* GrowHelper::GetItem(std::int32_t id, std::int32_t level) {
  const config::LevelFundTable& table = config::LevelFundTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  for (const config::LevelFund& row : table.RawData()) {
    if (row.ID == id && row.Level == level) return &row;
  }
  return nullptr;
}

// The flag names run one ahead of the index: index 1 reads Level2Unlock and index 2 reads
// Level3Unlock. Without a record both stay locked, while index 0 is open regardless.
bool GrowHelper::GetIsLock(core::GameAgentBase& agent, std::int32_t id, std::int32_t index) {
  if (index < 1) return false;
  const pbproto::LevelFundInfo* info = grh::Record(agent, id);
  if (!info) return true;
  if (index == 2) return !info->Level3Unlock;
  if (index == 1) return !info->Level2Unlock;
  return true;
}

// Returns 2 for claimed, 1 for level reached, 0 for not yet. At player level 30 the level 20
// reward gives 1, then 2 once 20 is in that track's drawn list. Locks play no part, so ask
// GetIsLock as well.
std::int32_t GrowHelper::GetState(core::GameAgentBase& agent, std::int32_t id, std::int32_t level, std::int32_t index) {
  const pbproto::LevelFundInfo* info = grh::Record(agent, id);
  if (info && index >= 0 && index <= 2) {
    const std::vector<std::int32_t>& drawn = index == 0 ? info->DrawLevel1 : index == 1 ? info->DrawLevel2 : info->DrawLevel3;
    if (std::find(drawn.begin(), drawn.end(), level) != drawn.end()) return 2;
  }
  return GetState(agent, id, level);
}

std::int32_t GrowHelper::GetState(core::GameAgentBase& agent, std::int32_t, std::int32_t level) {
  return grh::PlayerLevel(agent) >= level ? 1 : 0;
}

// Finds the row where the player's progress currently stands. This relies on a fund's rows being
// adjacent and in rising level order: with rows 10 and 20, row 10 answers true at player level 15
// and false from 20 on.
bool GrowHelper::IsLast(core::GameAgentBase& agent, std::int32_t id, std::int32_t level) {
  const config::LevelFundTable& table = config::LevelFundTable::Instance();
  if (!table.IsLoaded()) return false;
  const auto& rows = table.RawData();
  auto it =
      std::find_if(rows.begin(), rows.end(), [&](const config::LevelFund& row) { return row.ID == id && row.Level == level; });
  if (it == rows.end()) return false;
  auto next = std::next(it);
  if (next == rows.end()) return true;
  const std::int32_t playerLevel = grh::PlayerLevel(agent);
  if (next->ID == id) return playerLevel >= level && playerLevel < next->Level;
  return playerLevel >= level;
}

// An empty result means that no store row has this type and Param1, or that the table is not
// loaded.
std::string GrowHelper::GetGrowId(std::int32_t type, std::int32_t id) {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  if (!table.IsLoaded()) return {};
  for (const config::PayStore& row : table.RawData()) {
    if (static_cast<std::int32_t>(row.StoreType) == type && row.Param1 == id) return row.GoodsID;
  }
  return {};
}

// Any index other than 1 or 2 asks for the first track. Level, lock and earlier claims are not
// checked here; GetState and GetIsLock answer those.
void GrowHelper::SendGetReward(core::GameAgentBase& agent, std::int32_t id, std::int32_t level, std::int32_t index) {
  pbproto::LevelFundRequest req;
  req.reqType = index == 1   ? pbproto::LevelFundReqType::LevelFundLevel2
                : index == 2 ? pbproto::LevelFundReqType::LevelFundLevel3
                             : pbproto::LevelFundReqType::LevelFundLevel1;
  req.Id = id;
  req.level = level;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// There is a single optional battle pass record, so the id is not consulted. Index 1 opens only
// with a record whose Level2Unlock is set; higher indexes are always locked.
bool BpHelper::GetIsLock(core::GameAgentBase& agent, std::int32_t, std::int32_t index) {
  if (index < 1) return false;
  const std::optional<pbproto::BattlePassInfo>& record = agent.Get<BusinessData>().BattlePassInfos;
  if (index == 1 && record) return !record->Level2Unlock;
  return true;
}

// Takes a list of levels, so one request can claim several rewards of the same track.
void BpHelper::SendGetReward(core::GameAgentBase& agent, std::int32_t id, const std::vector<std::int32_t>& level,
                             std::int32_t index) {
  pbproto::BattlePassRequest req;
  req.reqType = index == 1 ? pbproto::BattlePassReqType::BattlePassLevel2 : pbproto::BattlePassReqType::BattlePassLevel1;
  req.Id = id;
  req.level = level;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

}  // namespace commerce
