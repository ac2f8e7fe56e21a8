/*
 * Merges the server's best beaten level per monster tag into one map and derives from it which
 * levels may be offered or attacked. The queries read the map through GetPassedLevel, where 0
 * means no stored level and is handled apart from the usual one-above rule. Pushes only add or
 * overwrite, so OnReset is what drops old tags.
 */
#include "worldmap/model/SlgSearchData.h"

#include <algorithm>

#include "core/ServerNumber.h"
#include "net/ProtoEvent.h"
#include "net/messages/slgcamp.pb.h"

namespace worldmap {

void SlgSearchData::OnSlgPassedMonsterTagNotify(const pbproto::SlgPassedMonsterTagNotify& message) {
  for (const pbproto::SlgPassedMonsterTagInfo& info : message.InfoList) {
    _dicMonsterTag2MaxClgLv[info.MonsterTag] = info.MaxLevel;
  }
}

std::int32_t SlgSearchData::GetPassedLevel(std::int32_t tag) const {
  auto it = _dicMonsterTag2MaxClgLv.find(tag);
  return it == _dicMonsterTag2MaxClgLv.end() ? 0 : it->second;
}

std::int32_t SlgSearchData::GetMaxChallengeLevelByMonsterTag(std::int32_t tag, std::int32_t& maxLevel, std::int32_t limit) const {
  const std::int32_t level = GetPassedLevel(tag);
  if (level == 0) {
    maxLevel = 1;
    return 1;
  }
  // Left uncapped: with 7 beaten and limit 5, maxLevel is 8 while 5 is returned.
  maxLevel = core::ServerNumber::HeldSum(level, 1);  // the server's best level may be the int maximum
  return std::min(maxLevel, limit);
}

std::int32_t SlgSearchData::GetMaxChallengeLevelByMonsterTag2(std::int32_t tag, std::int32_t& maxLevel,
                                                              std::int32_t limit) const {
  const std::int32_t level = GetPassedLevel(tag);
  if (level == 0) {
    maxLevel = 1;
    return 1;
  }
  maxLevel = std::min(core::ServerNumber::HeldSum(level, 1), limit);
  // Integer division steps to the next multiple of 5 strictly above maxLevel: 8 gives 10, and 10
  // gives 15, before the limit applies.
  return std::min(core::ServerNumber::HeldSum(maxLevel / 5 * 5, 5), limit);
}

bool SlgSearchData::CanChallenge(std::int32_t tag, std::int32_t level) const {
  std::int32_t passed = GetPassedLevel(tag);
  if (passed == 0) passed = 1;
  return level <= core::ServerNumber::HeldSum(passed, 1);
}

void SlgSearchData::OnReset() {
  GameDataNode::OnReset();
  _dicMonsterTag2MaxClgLv.clear();
}

}  // namespace worldmap

NET_PROTO_EVENTS(worldmap::SlgSearchData, &worldmap::SlgSearchData::OnSlgPassedMonsterTagNotify)
