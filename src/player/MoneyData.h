// The player's currency balances by money id (the item id of an item of type
// ItemMoney), as the server pushes them: a push with isInit replaces them all,
// others overwrite the balances they carry. Ids are held in a map, so an id
// the server sends never sizes a table; an id never pushed reads 0.
//
//   auto& money = agent.Get<player::MoneyData>();
//   if (money.state == core::GameDataNode::State::Dirty) RefreshBar(money.Get(player::MoneyHelper::Gold));
#pragma once

#include <cstdint>
#include <map>

#include "core/GameDataNode.h"
#include "net/messages/money.pb.h"

namespace core {
class GameAgentBase;
}

namespace player {

class MoneyData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void HandleMoneyNotify(const pbproto::MoneyNotify& msg);
  // The balance of the id; 0 for a negative id or one never pushed.
  std::int64_t Get(std::int32_t id) const;
  // The balances held, by id.
  const std::map<std::int32_t, std::int64_t>& amounts() const { return _amounts; }

  void OnReset() override;

 private:
  std::map<std::int32_t, std::int64_t> _amounts;
};

// Shortcuts for the balances many screens ask for.
class MoneyHelper {
 public:
  static constexpr std::int32_t Gem = 1;     // ItemDefineGem
  static constexpr std::int32_t Gold = 2;    // ItemDefineGold
  static constexpr std::int32_t Revive = 6;  // ItemDefineRevive

  static std::int64_t GetGold(core::GameAgentBase& agent);
  static std::int64_t GetGem(core::GameAgentBase& agent);
  static std::int64_t GetRevive(core::GameAgentBase& agent);
  static std::int64_t GetEvolutionPoint(core::GameAgentBase& agent) { return 0; }
  static std::int64_t GetNumById(core::GameAgentBase& agent, std::int32_t id);
};

}  // namespace player
