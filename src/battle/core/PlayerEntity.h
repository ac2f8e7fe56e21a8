// The wall: the one record of the world's player list (uid 0x70000000). Its
// rules (creation, levels, collection, revive) come with the wall rules.
//
//   battle::PlayerEntity& wall = world.player();
//   wall.actor.hp.change -= 10;
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/core/Actor.h"

namespace battle {

struct PlayerEntity {
  UID uid;
  Actor actor;
  std::int32_t level = 0;
  // -1 when there is no next level.
  std::int32_t upgradeExp = 0;
  float exp = 0;
  float gold = 0;
  std::int32_t wallSkinID = 0;
  std::int32_t killCount = 0;
  // Card offers earned and not yet shown.
  std::int32_t skillBuildCount = 0;
  bool skillRefresh = false;
  std::int32_t adRemainCnt = 0;
  std::int32_t adTotalCnt = 0;
  // Card offers shown so far.
  std::int32_t skillBuildSum = 0;
  std::int32_t reviveAdNum = 0;
  std::int32_t reviveItemNum = 0;
  std::int32_t wallSkillIdx = -1;
  std::int32_t wallSkillCastCount = 0;
  double hpPct = 0;
  bool hurt = false;
  float collectTime = 0;
  std::string hitSfx;
  std::vector<std::string> deadSfx;
  // Items picked up, as the battle screen shows them.
  std::map<std::int32_t, std::int32_t> collectItems;
  // Items granted when their drop was made; the end request reports these.
  std::map<std::int32_t, std::int32_t> collectItems2;

  // The list's reset callback; adRemainCnt, adTotalCnt, hurt and collectTime stay.
  static void Reset(PlayerEntity& player);

  void Digest(StateDigest& digest) const;
};

}  // namespace battle
