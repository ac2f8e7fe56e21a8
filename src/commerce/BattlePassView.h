// The battle pass screen as the feature entries open it by its row name "BattlePassComponent":
// they name the pass kind it shows first.
//
//   if (auto* v = dynamic_cast<commerce::IBattlePassView*>(dialog.get())) v->Assign(pbproto::BattlePassType::BattlePassBuilding);
#pragma once

#include <cstdint>

namespace pbproto {
enum class BattlePassType : std::int32_t;
}

namespace commerce {

class IBattlePassView {
 public:
  virtual ~IBattlePassView() = default;
  // The first shown pass of a kind.
  virtual void Assign(pbproto::BattlePassType type) = 0;
};

}  // namespace commerce
