/*
 * Server pushes land in one ordered map from an int32 key to a record, and the lookups read that
 * map without changing it. Writing and reading both pass a kind and id through KeyFits before
 * CombineKey, so two different bonuses cannot share a key. The helper functions fetch the node
 * from an agent and turn its values into counts or a speed list.
 */
#include "player/AdditionData.h"

#include <string>

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/BattleModes.h"
#include "net/ProtoEvent.h"

namespace player {

namespace detail_AdditionData {
bool KeyFits(std::int32_t type, std::int32_t id) {
  if (id < 0 || id >= AdditionData::IdsPerKind) return false;
  // The product is taken in 64 bits so that it cannot wrap before the range test. Type 214748 with
  // id 3647 gives exactly INT32_MAX and fits; id 3648 does not.
  const std::int64_t key = static_cast<std::int64_t>(type) * AdditionData::IdsPerKind + id;
  return key >= 0 && key <= INT32_MAX;
}
}  // namespace detail_AdditionData

void AdditionData::OnAdditionNotify(const pbproto::AdditionNotify& notify) {
  // An init push replaces the whole set, so the old records go before the loop; other pushes
  // merge, and bonuses they don't name keep their value.
  if (notify.isInit) _lookup2.clear();
  for (const pbproto::AdditionInfo& info : notify.infoList) {
    const auto type = static_cast<std::int32_t>(info.additionType);
    if (!detail_AdditionData::KeyFits(type, info.additionID)) {
      core::Log::Error("[AdditionData] addition " + std::to_string(type) + " id " + std::to_string(info.additionID) +
                       " has no key of its own: dropped");
      continue;
    }
    _lookup2[CombineKey(info.additionType, info.additionID)] = info;
  }
  SetDirty();
}

double AdditionData::AdditionValue(pbproto::AdditionType type, std::int32_t additionId) const {
  if (!detail_AdditionData::KeyFits(static_cast<std::int32_t>(type), additionId)) return 0;
  auto it = _lookup2.find(CombineKey(type, additionId));
  return it == _lookup2.end() ? 0 : it->second.value;
}

// Kind 3 with id 25 gives 30025. The result is unique only for pairs that KeyFits accepts.
std::int32_t AdditionData::CombineKey(pbproto::AdditionType type, std::int32_t id) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(type) * IdsPerKind + id);
}

// The pointers lead into the map: a later push may overwrite the records in place, and an init
// push or a reset ends their life.
std::vector<const pbproto::AdditionInfo*> AdditionData::IterAllAdditionInfo() const {
  std::vector<const pbproto::AdditionInfo*> out;
  out.reserve(_lookup2.size());
  for (const auto& [key, info] : _lookup2) out.push_back(&info);
  return out;
}

void AdditionData::OnReset() {
  GameDataNode::OnReset();
  _lookup2.clear();
}

double AdditionHelper::GetAdditionValue(core::GameAgentBase& agent, pbproto::AdditionType additionType, std::int32_t id) {
  return agent.Get<AdditionData>().AdditionValue(additionType, id);
}

std::int32_t AdditionHelper::GetAdditionCount(core::GameAgentBase& agent, pbproto::AdditionType additionType, std::int32_t id) {
  return core::ServerNumber::Or<std::int32_t>(GetAdditionValue(agent, additionType, id), 0, "addition count");
}

std::vector<float> AdditionHelper::SpeedList(core::GameAgentBase& agent) {
  const std::vector<float>& speeds = config::ClientParameterTable::BattleSpeedList;
  if (GetAdditionValue(agent, pbproto::AdditionType::AdditionBattleSpeed3, 0) > 0) return speeds;
  // Guards the end() - 1 below, which is undefined on an empty list.
  if (speeds.empty()) return {};
  return std::vector<float>(speeds.begin(), speeds.end() - 1);
}

std::vector<float> AdditionHelper::SpeedList() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Without a default agent the list is cut as if the bonus were absent.
  if (!agent) {
    const std::vector<float>& speeds = config::ClientParameterTable::BattleSpeedList;
    return speeds.empty() ? std::vector<float>() : std::vector<float>(speeds.begin(), speeds.end() - 1);
  }
  return SpeedList(*agent);
}

}  // namespace player

NET_PROTO_EVENTS(player::AdditionData, &player::AdditionData::OnAdditionNotify)
