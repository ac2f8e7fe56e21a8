// The relic completion tips and the relic request. The tips open the "RelicCompleteTip" screen
// by row name (or take the open one) a frame after the push and hand it the suit or the
// multipliers through IRelicCompleteTip.
//
//   gear::RelicHelper::RelicCallSer(agent, relicId, pbproto::RelicRequestType::RelicReqStarUp, "");
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}
namespace pbproto {
enum class RelicRequestType : std::int32_t;
}
namespace ui {
class UIDialog;
}

namespace gear {

// The completion tip screen (RelicCompleteTip).
class IRelicCompleteTip {
 public:
  virtual ~IRelicCompleteTip() = default;
  virtual void SetSuit(std::int32_t suitId, std::int32_t level) = 0;
  virtual void SetMul(const std::map<std::int32_t, std::int32_t>& mul) = 0;
};

class RelicHelper {
 public:
  // One suit tip per entry, each started without waiting.
  static void ShowSuitTip(const std::map<std::int32_t, std::int32_t>& suits);
  static platform::Task<std::shared_ptr<ui::UIDialog>> ShowRelicSuitCompleteTip(std::int32_t suitId, std::int32_t level);
  // Null at once for an empty map. The map is a copy: a later push does not change what it shows.
  static platform::Task<std::shared_ptr<ui::UIDialog>> ShowRelicMulCompleteTip(std::map<std::int32_t, std::int32_t> mul);
  static void RelicCallSer(core::GameAgentBase& agent, std::int32_t relicId, pbproto::RelicRequestType type,
                           const std::string& param);
};

}  // namespace gear
