// One gem with its Gemstone row and the hero it is shown for: an owned gem (a
// record of GemData; an altar hero shows gems of other heroes, so the owner uid
// is its own) or a configured gem (an id, with a blank record). A small value
// copied freely; the row is looked up on first use, a missing one is logged on
// every access. An owned gem keeps its own copy of the record, taken when the value is made
// (shared by its copies): a push that replaces the node's records leaves the value readable, and
// a screen that wants the new record makes the value again.
//
//   gear::GemWrapInfo wrap(&gem, heroUid);
//   show(wrap.Quality(), wrap.Stage(), wrap.GetAltarHeroIcon(agent));
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace config {
class Gemstone;
}
namespace core {
class GameAgentBase;
}
namespace item {
class ItemWrapInfo;
}
namespace pbproto {
class GemstoneInfo;
}

namespace gear {

class GemWrapInfo {
 public:
  GemWrapInfo() = default;
  GemWrapInfo(const pbproto::GemstoneInfo* info, std::optional<std::string> ownerUID);
  // A gem item: the gem of the item row's Value1.
  explicit GemWrapInfo(const item::ItemWrapInfo& item);
  explicit GemWrapInfo(std::int32_t gemId);

  std::int32_t ID() const { return gemId; }
  const std::string& UID() const { return gemUId; }
  const pbproto::GemstoneInfo& Info() const;
  // Whether the value stands for a record of the node (not a configured gem).
  bool HasRecord() const { return record_ != nullptr; }
  const std::string& OwnerUID() const { return gemOwnerUID; }

  const config::Gemstone* Config() const;
  void SetConfig(const config::Gemstone* row) { gemConfig = row; }
  std::int32_t Quality() const;
  std::int32_t Stage() const;
  std::optional<std::string> Icon() const;
  std::optional<std::string> Name() const;
  std::optional<std::string> Desc() const;
  const std::vector<double>* AttrList() const;

  // The owning hero's icon when the gem is shown for another hero; else empty.
  std::string GetAltarHeroIcon(core::GameAgentBase& agent) const;

 private:
  std::int32_t gemId = 0;
  std::string gemUId;
  std::shared_ptr<const pbproto::GemstoneInfo> record_;
  mutable const config::Gemstone* gemConfig = nullptr;
  std::string gemOwnerUID;
};

}  // namespace gear
