/*
 * Answers questions about the wall by joining what the server last pushed into WallData with the
 * config tables. Nothing is cached or changed here: a request is only sent, and its effect becomes
 * visible when a later push updates WallData. The skill lookups go through SkillAtStar, so they
 * agree on which skill a star gives, and the red-dot checks compare table prices with the amounts
 * held. Slots are numbered from 1, except for the argument of GetSkillId.
 */
#include "home/wall/WallHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "config/WallGradeTable.h"
#include "config/WallLevelTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/HomeWall.h"
#include "home/wall/WallData.h"
#include "item/ItemHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/wall.pb.h"
#include "player/UserLocalStorageHelper.h"

namespace home {

namespace detail_WallHelper {

// Each optional is set on the request only when given, so an absent field stays distinct from one
// set to 0. UnloadSkill depends on this.
void SendWall(core::GameAgentBase& agent, pbproto::WallRequestType type, std::optional<std::int32_t> wallId,
              std::optional<std::int32_t> param1, std::optional<std::int32_t> param2) {
  pbproto::WallRequest req;
  req.reqType = type;
  if (wallId) req.SetwallID(*wallId);
  if (param1) req.Setparam1(*param1);
  if (param2) req.Setparam2(*param2);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Rule 1: the skill at a star; past the list's end the last one; none for an empty list.
std::int32_t SkillAtStar(const config::WallSkin& row, std::int32_t star) {
  if (row.SkillID.empty()) return 0;
  // With skills {70, 71, 72} star 1 gives 71 and star 4 gives 72. A negative star also falls
  // through to the last skill, so GetAllActiveSkillWarp tests the star before it asks.
  if (star >= 0 && static_cast<std::size_t>(star) < row.SkillID.size()) return row.SkillID[static_cast<std::size_t>(star)];
  return row.SkillID.back();
}

bool Holds(const std::vector<std::int32_t>& list, std::int32_t value) { return std::ranges::find(list, value) != list.end(); }

// Every (item, count) pair affordable; fewer than two entries ask nothing.
bool Affordable(core::GameAgentBase& agent, const std::vector<std::int32_t>& needs) {
  // The bound i + 1 keeps both numbers of a pair in range and ignores an unpaired last one. Each
  // pair is compared with the whole amount held, without adding pairs up: {7, 10, 7, 20} passes
  // with 20 of item 7 and fails with 19.
  for (std::size_t i = 0; i + 1 < needs.size(); i += 2) {
    if (item::ItemHelper::GetMoneyNum(agent, needs[i]) < needs[i + 1]) return false;
  }
  return true;
}

}  // namespace detail_WallHelper

using namespace detail_WallHelper;

using pbproto::WallRequestType;

void WallHelper::LevelUpWall(Agent& agent) { SendWall(agent, WallRequestType::WallReqLevelUp, {}, 1, {}); }
void WallHelper::StarUpgradeWall(Agent& agent, std::int32_t id) { SendWall(agent, WallRequestType::WallReqStarUp, id, {}, {}); }
// Activation has no request type of its own: it is the same star-up request that StarUpgradeWall
// sends.
void WallHelper::ActiveWall(Agent& agent, std::int32_t id) { SendWall(agent, WallRequestType::WallReqStarUp, id, {}, {}); }
void WallHelper::GradeUpWall(Agent& agent) { SendWall(agent, WallRequestType::WallReqGradeUp, {}, 1, {}); }
// The skin does not travel in the wall id field here: the slot goes into param1 and the skin into
// param2. EquipSkill(agent, 8, 3) sends param1 = 3 and param2 = 8.
void WallHelper::EquipSkill(Agent& agent, std::int32_t wallId, std::int32_t index) {
  SendWall(agent, WallRequestType::WallReqSelectSkill, {}, index, wallId);
}
// Same request type as EquipSkill; the unset param2 is what marks the slot as being emptied.
void WallHelper::UnloadSkill(Agent& agent, std::int32_t index) {
  SendWall(agent, WallRequestType::WallReqSelectSkill, {}, index, {});
}
void WallHelper::WearWall(Agent& agent, std::int32_t id) { SendWall(agent, WallRequestType::WallReqSetWallSkin, id, {}, {}); }

std::int32_t WallHelper::CurWallId(Agent& agent) { return agent.Get<WallData>().SetWallId; }
std::int32_t WallHelper::CurWallLevel(Agent& agent) { return agent.Get<WallData>().WallLevel; }
std::int32_t WallHelper::CurWallGrade(Agent& agent) { return agent.Get<WallData>().WallGrade; }
bool WallHelper::IsWear(Agent& agent, std::int32_t id) { return id == CurWallId(agent); }

// Being in the pushed list is not enough: a skin with star -1 is listed but not active, while star
// 0 is active.
bool WallHelper::IsActive(Agent& agent, std::int32_t id) {
  const auto& skins = agent.Get<WallData>().WallSkinInfos;
  auto it = std::ranges::find_if(skins, [&](const pbproto::WallSkinInfo& s) { return s.ID == id; });
  return it != skins.end() && it->Star >= 0;
}

// A skin that is not listed answers 0, just like a listed one at star 0; IsActive tells the two
// apart. A pushed -1 is returned unchanged.
std::int32_t WallHelper::GetWallStar(Agent& agent, std::int32_t id) {
  const auto& skins = agent.Get<WallData>().WallSkinInfos;
  auto it = std::ranges::find_if(skins, [&](const pbproto::WallSkinInfo& s) { return s.ID == id; });
  return it == skins.end() ? 0 : it->Star;
}

std::int32_t WallHelper::GetWallTopStar(std::int32_t id) {
  std::int32_t top = 0;
  for (const config::WallSkinStar* row : config::WallSkinStarTable::Instance().Get(id)) {
    if (row) top = std::max(top, row->Star);
  }
  return top;
}

// A skin that is not held still gets an answer, the skill of star 0, because GetWallStar gives 0
// for it.
std::int32_t WallHelper::GetSkillIdByWallId(Agent& agent, std::int32_t wallId) {
  const config::WallSkin* row = config::WallSkinTable::Instance().Get(wallId);
  return row ? SkillAtStar(*row, GetWallStar(agent, wallId)) : 0;
}

std::int32_t WallHelper::GetSkillId(Agent& agent, std::int32_t index) {
  for (const pbproto::WallSkill& slot : agent.Get<WallData>().WallSkills) {
    // Index 1 reads slot 2; if that holds skin 7 at star 4, with skills {70, 71, 72}, the result
    // is 72.
    if (slot.Index == index + 1) return GetSkillIdByWallId(agent, slot.WallID);
  }
  return 0;
}

std::int32_t WallHelper::GetSkillIndex(Agent& agent, std::int32_t skill) {
  for (const pbproto::WallSkill& slot : agent.Get<WallData>().WallSkills) {
    const config::WallSkin* row = config::WallSkinTable::Instance().Get(slot.WallID);
    // Matches a skill of any star, not just the current one: with skin 7 in slot 2, skill 71 finds
    // slot 2 even when the star gives 72. Slots count from 1, which leaves 0 free to mean not
    // found.
    if (row && Holds(row->SkillID, skill)) return slot.Index;
  }
  return 0;
}

// A skill listed by several skins resolves to the first row in table order: if skin 8 has {80} and
// skin 10 has {80, 81}, then 80 gives 8 and 81 gives 10.
std::int32_t WallHelper::GetWallIdBySkill(std::int32_t skill) {
  for (const config::WallSkin& row : config::WallSkinTable::Instance().RawData()) {
    if (Holds(row.SkillID, skill)) return row.ID;
  }
  return 0;
}

std::array<std::int32_t, 3> WallHelper::GetEquippedSkill(Agent& agent) {
  std::array<std::int32_t, 3> out{0, 0, 0};
  for (const pbproto::WallSkill& slot : agent.Get<WallData>().WallSkills) {
    // Slot numbers come from the server, so one outside 1 to 3 is dropped instead of being written
    // past the array.
    if (slot.Index >= 1 && slot.Index <= 3) out[static_cast<std::size_t>(slot.Index - 1)] = slot.WallID;
  }
  return out;
}

std::vector<std::int32_t> WallHelper::GetAllActiveSkill(Agent& agent) {
  std::vector<std::int32_t> out;
  for (const WallSkillWarp& warp : GetAllActiveSkillWarp(agent)) out.push_back(warp.Id);
  return out;
}

// The result follows the order of the pushed skins, and GetAllActiveSkill keeps that order.
std::vector<WallSkillWarp> WallHelper::GetAllActiveSkillWarp(Agent& agent) {
  const WallData& wall = agent.Get<WallData>();
  std::vector<WallSkillWarp> out;
  for (const pbproto::WallSkinInfo& skin : wall.WallSkinInfos) {
    const config::WallSkin* row = config::WallSkinTable::Instance().Get(skin.ID);
    // Skips skins without a table row, without skills or with a negative star, so each entry
    // returned carries a skill from the table.
    if (!row || row->SkillID.empty() || skin.Star < 0) continue;
    WallSkillWarp warp;
    warp.Id = SkillAtStar(*row, skin.Star);
    warp.WallId = skin.ID;
    for (const pbproto::WallSkill& slot : wall.WallSkills) {
      if (slot.WallID == skin.ID) {
        warp.Index = slot.Index;
        break;
      }
    }
    out.push_back(warp);
  }
  return out;
}

// A slot may take a skill when it is empty and fewer slots are filled than the skins held
// less one (with 3 skins and 1 filled slot: yes; with 2 filled: no).
bool WallHelper::HadEmptySlotSkill(Agent& agent, std::int32_t index) {
  const WallData& wall = agent.Get<WallData>();
  std::int32_t filled = 0;
  for (const pbproto::WallSkill& slot : wall.WallSkills) {
    if (slot.Index == index && slot.WallID > 0) return false;
    if (slot.WallID > 0) ++filled;
  }
  // The size is cast before subtracting: with no skins an unsigned 0 - 1 would wrap to a huge
  // number and every slot would look free, while here 0 < -1 is false.
  return filled < static_cast<std::int32_t>(wall.WallSkinInfos.size()) - 1;
}

bool WallHelper::HadEmptySlotSkill(Agent& agent) {
  for (std::int32_t i = 1; i <= 3; ++i) {
    if (HadEmptySlotSkill(agent, i)) return true;
  }
  return false;
}

bool WallHelper::CanActive(Agent& agent, std::int32_t wallId) {
  const auto rows = config::WallSkinStarTable::Instance().Get(wallId);
  if (rows.empty()) return false;
  // HeldSum keeps a star already at the int32 maximum from overflowing, so such a skin simply
  // finds no next row. A skin that is not held counts as star 0, so its price is that of star 1.
  const std::int32_t next = core::ServerNumber::HeldSum(GetWallStar(agent, wallId), std::int32_t{1});
  auto it = std::ranges::find_if(rows, [&](const config::WallSkinStar* r) { return r && r->Star == next; });
  if (it == rows.end()) return false;
  const std::vector<std::int32_t>& needs = (*it)->NeedItems;
  // Fewer than two numbers means the star costs nothing; otherwise the first pair is the price.
  if (needs.size() < 2) return true;
  return item::ItemHelper::GetMoneyNum(agent, needs[0]) >= needs[1];
}

// Goes through the skins of the table, not those held, so a skin the player does not have yet can
// raise the dot.
bool WallHelper::CanActive(Agent& agent) {
  for (const config::WallSkin& row : config::WallSkinTable::Instance().RawData()) {
    if (CanActive(agent, row.ID)) return true;
  }
  return false;
}

// The order of the checks decides the answer: no next level ends it first, then the hint may
// answer true, and only then do prices count. Below the grade's cap the next level is priced, at
// the cap the next grade.
bool WallHelper::CanUpgrade(Agent& agent, bool needWeek) {
  const std::int32_t level = CurWallLevel(agent);
  const std::int32_t grade = CurWallGrade(agent);
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();  // the server's numbers may be at it
  const config::WallGrade* current = config::WallGradeTable::Instance().Get(grade);
  // Adding 1 to the int32 maximum is undefined behaviour, so the top value is treated as having no
  // next row; the level below is guarded the same way.
  const config::WallGrade* nextGrade = grade < kTop ? config::WallGradeTable::Instance().Get(grade + 1) : nullptr;
  const std::int32_t cap = current ? current->MaxLevel : -1;
  const config::WallLevel* nextLevel = level < kTop ? config::WallLevelTable::Instance().Get(level + 1) : nullptr;
  if (!nextLevel) return false;
  // The hint needs a stored value of 0 or less, which is also the default when nothing was stored.
  // It is tested before any price, so it shows even when the player can pay for nothing.
  if (needWeek && player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::WallRefactorRedDot, 0) <= 0 &&
      level >= data::ClientParameterFields::WallLockLevel) {
    return true;
  }
  // A cap of -1 means the grade has no row, and the next level's price alone decides. With level 5
  // and a cap of 5 this line is passed over and the next grade is priced.
  if (cap == -1 || level != cap) return Affordable(agent, nextLevel->NeedItems);
  // At the cap of the last grade, with a further level row present, no price is left to check and
  // the answer is true.
  return nextGrade ? Affordable(agent, nextGrade->NeedItems) : true;
}

}  // namespace home
