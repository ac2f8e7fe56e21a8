// One relic id with its record (when owned) and its Relic row, looked up on first use and kept
// in that copy; a missing row is logged. An unowned relic reads level 1, star −1 and 0 pieces.
// An owned relic keeps its own copy of the record's numbers, taken when the value is made: a push
// that replaces RelicData's records leaves the value readable, and a screen that wants the new
// record makes the value again.
//
//   gear::RelicWrapInfo relic(agent, 301);
//   show(relic.Name(), relic.HasHero() ? relic.Star() : -1);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/messages/RelicInfoExt.h"

namespace config {
class Relic;
}
namespace core {
class GameAgentBase;
}

namespace gear {

class RelicWrapInfo {
 public:
  RelicWrapInfo() = default;
  explicit RelicWrapInfo(const pbproto::IRelicInfo* info);
  RelicWrapInfo(core::GameAgentBase& agent, const config::Relic& row);
  RelicWrapInfo(core::GameAgentBase& agent, std::int32_t relicId);

  std::int32_t ID() const { return _id; }
  const pbproto::IRelicInfo* Info() const { return _info ? &*_info : nullptr; }
  bool HasHero() const { return _info.has_value(); }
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
  // The record's numbers as they were when the value was made.
  class Held final : public pbproto::IRelicInfo {
   public:
    explicit Held(const pbproto::IRelicInfo& info)
        : _id(info.RelicID()), _star(info.Star()), _level(info.Level()), _piece(info.Piece()), _mul(info.Mul()) {}
    std::int32_t RelicID() const override { return _id; }
    std::int32_t Star() const override { return _star; }
    std::int32_t Level() const override { return _level; }
    std::int32_t Piece() const override { return _piece; }
    std::int32_t Mul() const override { return _mul; }

   private:
    std::int32_t _id, _star, _level, _piece, _mul;
  };
  static std::optional<Held> Hold(const pbproto::IRelicInfo* info) {
    return info ? std::optional<Held>(Held(*info)) : std::nullopt;
  }

  std::int32_t _id = 0;
  std::optional<Held> _info;
  mutable const config::Relic* _relicConfig = nullptr;
};

}  // namespace gear
