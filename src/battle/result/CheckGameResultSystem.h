// Decides once per frame whether the battle is won or lost (a time-out first,
// then the wall's death, then every wave over with a clear field) and, on the
// frame of the decision, sends the one end request and the analytics event.
// The world's `result` (0 undecided, 1 won, -1 lost) is what the rest watches.
//
//   registry.Register<battle::CheckGameResultSystem>("CheckGameResultSystem");
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/ISystem.h"

namespace pbproto {
class BattleEndRequest;
}

namespace battle {

class BattleWorld;

class CheckGameResultSystem final : public core::IUpdateSystem {
 public:
  explicit CheckGameResultSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

  // True when at most CheckResultEnemyTagCount enemies remain and every one is
  // a placed object.
  static bool CheckEnemyAllDeath(BattleWorld& world);
  // Logs every difference between the collections and the verifier's counts (a
  // diagnostic).
  void CheckCollects() const;

  std::string Name = "CheckGameResultSystem";
  bool showTimeMaxTip = false;
  // The end of the battle has been sent.
  bool endSent() const { return endSent_; }

 private:
  void Finish();

  BattleWorld* world_;
  bool endSent_ = false;
};

// The end request of a battle as the end flow sends it: the start data's type
// and uid, the result, whole seconds, the collected items in id order and the
// verifier's card, wave and kill records.
pbproto::BattleEndRequest MakeBattleEndRequest(BattleWorld& world, bool passed, std::uint32_t time,
                                               const std::map<std::int32_t, std::int32_t>& items);

}  // namespace battle
