/*
 * Keeps the currency balances in step with the server's money pushes and answers lookups from
 * them. The registration at the end ties the handler to its message type.
 */
#include "player/MoneyData.h"

#include "core/GameAgentBase.h"
#include "core/Refusal.h"
#include "net/ProtoEvent.h"

namespace player {

void MoneyData::HandleMoneyNotify(const pbproto::MoneyNotify& msg) {
  // Cleared before the rows are read, so an id missing from a full push reads 0 afterwards.
  if (msg.isInit) _amounts.clear();
  for (const pbproto::MoneyInfo& info : msg.infoList) {
    // Only the bad row is dropped; the rest of the push still applies.
    if (CORE_REFUSED(info.MoneyID < 0, "a money row of a negative id")) continue;
    _amounts[info.MoneyID] = static_cast<std::int64_t>(info.Amount);  // the same bits
  }
  // Marked even when the push carried no rows.
  SetDirty();
}

std::int64_t MoneyData::Get(std::int32_t id) const {
  if (id < 0) return 0;
  auto it = _amounts.find(id);
  return it == _amounts.end() ? 0 : it->second;
}

void MoneyData::OnReset() {
  GameDataNode::OnReset();
  _amounts.clear();
}

std::int64_t MoneyHelper::GetGold(core::GameAgentBase& agent) { return agent.Get<MoneyData>().Get(Gold); }
std::int64_t MoneyHelper::GetGem(core::GameAgentBase& agent) { return agent.Get<MoneyData>().Get(Gem); }
std::int64_t MoneyHelper::GetRevive(core::GameAgentBase& agent) { return agent.Get<MoneyData>().Get(Revive); }
std::int64_t MoneyHelper::GetNumById(core::GameAgentBase& agent, std::int32_t id) { return agent.Get<MoneyData>().Get(id); }

}  // namespace player

NET_PROTO_EVENTS(player::MoneyData, &player::MoneyData::HandleMoneyNotify)
