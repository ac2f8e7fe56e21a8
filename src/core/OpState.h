// What a merge of pushed records did, as bit flags: the whole list replaced
// (Init), records appended or added (Add), stored records replaced (Update).
//
//   core::OpState op = core::GameDataNodeHelper::AddOrUpdate(list, push.infoList, push.isInit, matcher);
//   if (core::HasFlag(op, core::OpState::Add)) ...
#pragma once

#include <cstdint>

namespace core {

enum class OpState : std::int32_t {
  None = 0,
  Init = 1,
  Add = 2,
  Update = 4,
};

constexpr OpState operator|(OpState a, OpState b) {
  return static_cast<OpState>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr OpState operator&(OpState a, OpState b) {
  return static_cast<OpState>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr OpState& operator|=(OpState& a, OpState b) { return a = a | b; }
constexpr bool HasFlag(OpState value, OpState flag) { return (value & flag) != OpState::None; }

}  // namespace core
