/*
 * Answers questions about halidoms by joining, on each call, the server's records in HalidomData
 * with the config tables; no result is cached. The record's level picks the level row, and its
 * quotient by HalidomStarLevel picks the star row with the draw costs and engraving caps. The red
 * dots build on these look-ups and on the item counts, from a single button up to the whole
 * feature. Requests leave through RequestHalidomInfo, and the answers here change once a push has
 * updated HalidomData. Costs are flat lists of item id and count in turn.
 */
#include "gear/halidoms/HalidomHelper.h"

#include <algorithm>
#include <utility>

#include "config/HalidomLevelTable.h"
#include "config/HalidomStarTable.h"
#include "config/HalidomUnlockTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgentBase.h"
#include "gear/GearRequests.h"
#include "gear/halidoms/HalidomData.h"
#include "item/ItemHelper.h"
#include "net/messages/halidom.pb.h"

namespace gear {

namespace detail_HalidomHelper {

// The halidoms the feature-wide red dots walk. A halidom with another id still works in the
// look-ups but never lights the entry.
constexpr std::int32_t kHalidomIdList[] = {1, 2, 3, 4};

// Each pair is checked on its own: {900, 2, 901, 1} asks for two of 900 and one of 901. An id
// listed twice would be compared twice with the full stock, so sums over several levels must be
// merged first. An empty list is affordable, and an unpaired last entry is ignored.
bool HalidomAffords(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost) {
  for (std::size_t k = 0; k + 1 < cost.size(); k += 2) {
    if (item::ItemHelper::GetMoneyNum(agent, cost[k]) < cost[k + 1]) return false;
  }
  return true;
}

// The first pair of a draw cost owned `times` over.
bool HalidomOwnsFirst(core::GameAgentBase& agent, const std::vector<std::int32_t>& cost, std::int64_t times) {
  // The product is taken in 64 bits so that ten times a large count cannot overflow. Unlike
  // HalidomAffords, an empty cost answers false.
  return cost.size() >= 2 && item::ItemHelper::GetMoneyNum(agent, cost[0]) >= static_cast<std::int64_t>(cost[1]) * times;
}

// The first entry of a type wins. A missing attribute gives 0, which callers cannot tell from a
// stored 0.
double HalidomStampValue(const std::vector<pbproto::AttributeInfo>& list, std::int32_t attrId) {
  for (const pbproto::AttributeInfo& a : list) {
    if (a.Type == attrId) return a.Value;
  }
  return 0;
}

}  // namespace detail_HalidomHelper

using namespace detail_HalidomHelper;

void HalidomHelper::RequestHalidomInfo(core::GameAgentBase& agent, pbproto::HalidomRequestType type, std::int32_t halidomId,
                                       bool advance, bool giveUp, bool tenFold) {
  pbproto::HalidomRequest req;
  req.reqType = type;
  req.halidomID = halidomId;
  req.Setadvance(advance);
  req.SetgiveUp(giveUp);
  req.Settenfold(tenFold);
  SendOnMain(agent, req);
}

// The pointer leads into the node's vector, so a later push or reset can invalidate it: use it at
// once and do not keep it.
const pbproto::HalidomInfo* HalidomHelper::GetHalidomInfo(core::GameAgentBase& agent, std::int32_t id) {
  for (const pbproto::HalidomInfo& info : agent.Get<HalidomData>().halidomInfos) {
    if (info.ID == id) return &info;
  }
  return nullptr;
}

// Having a record is not enough, since the server may send one at level 0, which still counts as
// locked.
bool HalidomHelper::IsHalidomUnlock(core::GameAgentBase& agent, std::int32_t id) {
  const pbproto::HalidomInfo* info = GetHalidomInfo(agent, id);
  return info && info->Level > 0;
}

std::int32_t HalidomHelper::GetHalidomTrueLevel(core::GameAgentBase& agent, std::int32_t id) {
  const pbproto::HalidomInfo* info = GetHalidomInfo(agent, id);
  return info ? info->Level : 0;
}

// With 5 levels a star, level 12 gives 12 % 5 = 2, and level 10 gives 0 because it has just
// completed its second star. The zero check keeps the remainder from dividing by zero.
std::int32_t HalidomHelper::GetHalidomVirtualLevel(core::GameAgentBase& agent, std::int32_t id) {
  const std::int32_t perStar = config::ParameterTable::HalidomStarLevel;
  const std::int32_t level = GetHalidomTrueLevel(agent, id);
  return perStar == 0 ? level : level % perStar;
}

// Whole stars only: level 12 at 5 a star gives 2, and level 4 gives 0.
std::int32_t HalidomHelper::GetHalidomStars(core::GameAgentBase& agent, std::int32_t id) {
  const std::int32_t perStar = config::ParameterTable::HalidomStarLevel;
  return perStar == 0 ? 0 : GetHalidomTrueLevel(agent, id) / perStar;
}

std::vector<std::int32_t> HalidomHelper::GetUnlockHalidomIds(core::GameAgentBase& agent) {
  std::vector<std::int32_t> ids;
  for (const pbproto::HalidomInfo& info : agent.Get<HalidomData>().halidomInfos) {
    if (info.Level > 0) ids.push_back(info.ID);
  }
  return ids;
}

// Null stands for an unloaded table as well as for a level without a row, so callers cannot tell
// the two apart.
const config::HalidomLevel* HalidomHelper::GetHalidomLevelConfig(std::int32_t id, std::int32_t level) {
  const auto& table = config::HalidomLevelTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  for (const config::HalidomLevel* row : table.Get(id)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

const config::HalidomStar* HalidomHelper::GetHalidomStarConfig(std::int32_t id, std::int32_t star) {
  const auto& table = config::HalidomStarTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  for (const config::HalidomStar* row : table.Get(id)) {
    if (row && row->Star == star) return row;
  }
  return nullptr;
}

// The list belongs to the table row and must not outlive the table's load. A locked halidom looks
// for a row of level 0 and gets null if the table has none.
const std::vector<double>* HalidomHelper::GetTotemAttrList(core::GameAgentBase& agent, std::int32_t id) {
  const config::HalidomLevel* row = GetHalidomLevelConfig(id, GetHalidomTrueLevel(agent, id));
  return row ? &row->AttrList : nullptr;
}

const std::vector<pbproto::AttributeInfo>* HalidomHelper::GetEngraveAttrList(core::GameAgentBase& agent, std::int32_t id) {
  const pbproto::HalidomInfo* info = GetHalidomInfo(agent, id);
  return info ? &info->StampAttributes : nullptr;
}

double HalidomHelper::GetCurStampValue(core::GameAgentBase& agent, std::int32_t id, std::int32_t attrId) {
  const pbproto::HalidomInfo* info = GetHalidomInfo(agent, id);
  return info ? HalidomStampValue(info->StampAttributes, attrId) : 0;
}

double HalidomHelper::GetUnSaveStampValue(core::GameAgentBase& agent, std::int32_t id, std::int32_t attrId) {
  const pbproto::HalidomInfo* info = GetHalidomInfo(agent, id);
  return info ? HalidomStampValue(info->UnSaveStamp, attrId) : 0;
}

bool HalidomHelper::CheckHaveUnSaveStamp(core::GameAgentBase& agent, std::int32_t id) {
  const auto& list = agent.Get<HalidomData>().halidomInfos;
  if (list.empty()) return false;
  const pbproto::HalidomInfo* own = GetHalidomInfo(agent, id);
  // A result on the asked halidom itself settles the answer as false, even if another holds one
  // too. Past this line its own list is empty, so whatever any_of finds belongs to another
  // halidom.
  if (own && !own->UnSaveStamp.empty()) return false;
  return std::any_of(list.begin(), list.end(), [](const pbproto::HalidomInfo& h) { return !h.UnSaveStamp.empty(); });
}

// The first holder in list order wins; 0 means that no halidom holds a result.
std::int32_t HalidomHelper::GetUnSaveStampHalidomId(core::GameAgentBase& agent) {
  for (const pbproto::HalidomInfo& info : agent.Get<HalidomData>().halidomInfos) {
    if (!info.UnSaveStamp.empty()) return info.ID;
  }
  return 0;
}

bool HalidomHelper::CheckHalidomEngraveMaxLevel(core::GameAgentBase& agent, std::int32_t id) {
  const config::HalidomStar* star = GetHalidomStarConfig(id, GetHalidomStars(agent, id));
  // Without a star row or a full pair of caps there is nothing left to raise, so the halidom
  // counts as maxed.
  if (!star || star->AttrLimit.size() < 2) return true;
  const pbproto::HalidomInfo* info = GetHalidomInfo(agent, id);
  const std::vector<double>& limits = star->AttrLimit;
  for (std::size_t k = 0; k + 1 < limits.size(); k += 2) {
    // Attribute types and caps share one list of doubles, {6, 0.5, 7, 0.3} for instance, so the
    // type is cast back before it is compared.
    const auto type = static_cast<std::int32_t>(limits[k]);
    if (!info) continue;
    for (const pbproto::AttributeInfo& a : info->StampAttributes) {
      if (a.Type == type && a.Value < limits[k + 1]) return false;
    }
  }
  return true;
}

std::vector<std::int32_t> HalidomHelper::GetLevelUpFiveTimesCostList(core::GameAgentBase& agent, std::int32_t id) {
  // A vector rather than a map, so that the items keep the order in which the levels first ask for
  // them. The counts are summed in 64 bits.
  std::vector<std::pair<std::int32_t, std::int64_t>> totals;
  const std::int32_t level = GetHalidomTrueLevel(agent, id);
  for (std::int32_t next = level + 1; next <= level + 5; ++next) {
    const config::HalidomLevel* row = GetHalidomLevelConfig(id, next);
    // Levels without a row add nothing, so near the top the list covers just the levels that
    // exist.
    if (!row) continue;
    const std::vector<std::int32_t>& need = row->NeedItems;
    for (std::size_t k = 0; k + 1 < need.size(); k += 2) {
      auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == need[k]; });
      if (it == totals.end()) {
        totals.emplace_back(need[k], need[k + 1]);
      } else {
        it->second += need[k + 1];
      }
    }
  }
  std::vector<std::int32_t> flat;
  for (const auto& [itemId, count] : totals) {
    flat.push_back(itemId);
    // Clamping keeps a huge total at the int's limit. A plain cast could wrap it to a negative
    // count, which any stock would satisfy.
    flat.push_back(static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX)));
  }
  return flat;
}

bool HalidomHelper::CheckCanUpgradeFiveTimes(core::GameAgentBase& agent, std::int32_t id) {
  const std::int32_t level = GetHalidomTrueLevel(agent, id);
  // In 64 bits: the server's level may be the int's largest.
  if (config::HalidomLevelTable::Instance().GetMaxLevel(id) < std::int64_t{level} + 5) return false;
  // The check above has shown that level + 5 is within the table's maximum. A key point blocks the
  // jump anywhere in the range, the last level included: with one at 10, levels 5 to 9 cannot
  // jump.
  for (std::int32_t next = level + 1; next <= level + 5; ++next) {
    const config::HalidomLevel* row = GetHalidomLevelConfig(id, next);
    if (row && row->IsKeyPoint > 0) return false;
  }
  // The merged cost is what matters: nine of item 900 pay for any single level at 2 each, but not
  // for five levels at 10.
  return HalidomAffords(agent, GetLevelUpFiveTimesCostList(agent, id));
}

bool HalidomHelper::CheckHalidomRedDot(core::GameAgentBase& agent) {
  if (CheckHalidomUnlockRedDot(agent)) return true;
  for (std::int32_t id : kHalidomIdList) {
    if (CheckHalidomFunctionRedDot(agent, id)) return true;
  }
  return false;
}

bool HalidomHelper::CheckHalidomUnlockRedDot(core::GameAgentBase& agent) {
  for (std::int32_t id : kHalidomIdList) {
    if (CheckHalidomIdUnlockRedDot(agent, id)) return true;
  }
  return false;
}

// Both parts require an unlocked halidom, so a locked one can light only through the unlock dot.
bool HalidomHelper::CheckHalidomFunctionRedDot(core::GameAgentBase& agent, std::int32_t id) {
  return CheckHalidomTotemRedDot(agent, id) || CheckHalidomEngraveRedDot(agent, id);
}

bool HalidomHelper::CheckHalidomIdUnlockRedDot(core::GameAgentBase& agent, std::int32_t id) {
  if (IsHalidomUnlock(agent, id)) return false;
  const auto& table = config::HalidomUnlockTable::Instance();
  const config::HalidomUnlock* row = table.IsLoaded() ? table.Get(id) : nullptr;
  // Only the first pair of the unlock cost is read, and a halidom without a row or a full pair
  // never lights.
  if (!row || row->NeedItems.size() < 2) return false;
  return item::ItemHelper::GetItemNumByID(agent, row->NeedItems[0]) >= row->NeedItems[1];
}

bool HalidomHelper::CheckHalidomTotemRedDot(core::GameAgentBase& agent, std::int32_t id) {
  const std::vector<std::int32_t> unlocked = GetUnlockHalidomIds(agent);
  if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) return false;
  const std::int32_t level = GetHalidomTrueLevel(agent, id);
  // Must come before the row look-up: at the top level there is no next row, and the line below
  // takes a missing row as a free upgrade, so a maxed halidom would stay lit.
  if (level >= config::HalidomLevelTable::Instance().GetMaxLevel(id)) return false;
  const config::HalidomLevel* next = GetHalidomLevelConfig(id, level + 1);
  if (!next || next->NeedItems.empty()) return true;
  return HalidomAffords(agent, next->NeedItems);
}

bool HalidomHelper::CheckHalidomEngraveRedDot(core::GameAgentBase& agent, std::int32_t id) {
  const std::vector<std::int32_t> unlocked = GetUnlockHalidomIds(agent);
  if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) return false;
  // Caps are checked before costs, so owning draw items does not light a halidom with nothing left
  // to raise.
  if (CheckHalidomEngraveMaxLevel(agent, id)) return false;
  const config::HalidomStar* star = GetHalidomStarConfig(id, GetHalidomStars(agent, id));
  if (!star) return false;
  // One draw of either kind is enough.
  return HalidomOwnsFirst(agent, star->NormalDrawCost, 1) || HalidomOwnsFirst(agent, star->AdvanceDrawCost, 1);
}

// Looks at the lock and the cost but not at the caps, so it can be true while
// CheckHalidomEngraveRedDot is false. A cost of {902, 1} needs one of 902 for a single draw and
// ten for a tenfold one.
bool HalidomHelper::CheckEngraveNormalRedDot(core::GameAgentBase& agent, std::int32_t id, bool isTenFold) {
  if (!IsHalidomUnlock(agent, id)) return false;
  const config::HalidomStar* star = GetHalidomStarConfig(id, GetHalidomStars(agent, id));
  return star && HalidomOwnsFirst(agent, star->NormalDrawCost, isTenFold ? 10 : 1);
}

// The same rule over the advanced draw's cost.
bool HalidomHelper::CheckEngraveAdvanceRedDot(core::GameAgentBase& agent, std::int32_t id, bool isTenFold) {
  if (!IsHalidomUnlock(agent, id)) return false;
  const config::HalidomStar* star = GetHalidomStarConfig(id, GetHalidomStars(agent, id));
  return star && HalidomOwnsFirst(agent, star->AdvanceDrawCost, isTenFold ? 10 : 1);
}

}  // namespace gear
