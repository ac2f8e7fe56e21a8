// One relic id with its record (when owned) and its Relic row, looked up on first use and kept
// in that copy; a missing row is logged. An unowned relic reads level 1, star −1 and 0 pieces.
//
//   gear::RelicWrapInfo relic(agent, 301);
//   show(relic.Name(), relic.HasHero() ? relic.Star() : -1);
#pragma once

#include <cstdint>
#include <string>

namespace config {
class Relic;
}
namespace core {
class GameAgentBase;
}
namespace pbproto {
class IRelicInfo;
}

namespace gear {

class RelicWrapInfo {
 public:
  RelicWrapInfo() = default;
  explicit RelicWrapInfo(const pbproto::IRelicInfo* info);
  RelicWrapInfo(core::GameAgentBase& agent, const config::Relic& row);
  RelicWrapInfo(core::GameAgentBase& agent, std::int32_t relicId);

  std::int32_t ID() const { return _id; }
  const pbproto::IRelicInfo* Info() const { return _info; }
  bool HasHero() const { return _info != nullptr; }
  // The row; null (logged) when missing.
  const config::Relic* Config() const;
  std::string Name() const;
  std::string Icon() const;
  std::int32_t Type() const;
  std::int32_t Qua() const;
  std::int32_t Level() const;
  std::int32_t Star() const;
  std::int32_t Piece() const;

 private:
  std::int32_t _id = 0;
  const pbproto::IRelicInfo* _info = nullptr;
  mutable const config::Relic* _relicConfig = nullptr;
};

}  // namespace gear
