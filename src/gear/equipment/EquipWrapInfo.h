// One piece of equipment with its table rows: an owned piece (a record of
// EquipData, shown for its wearer or for another hero) or a configured piece
// that nobody owns (an id, a count and the words it shows). A small value copied
// freely; the rows are looked up on first use and kept, a missing row is logged
// and looked up again on the next call. An owned piece keeps its own copy of the
// record, taken when the value is made (shared by its copies): a push that replaces
// EquipData's list leaves the value readable, and a screen that wants the new record
// makes the value again.
//
//   gear::EquipWrapInfo wrap(&piece, heroUid);
//   if (wrap.Config()) show(wrap.Quality(), wrap.Star(), wrap.WordRaces());
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace config {
class Equip;
class EquipAwake;
class EquipWord;
}  // namespace config
namespace core {
class GameAgentBase;
}
namespace pbproto {
class EquipInfo;
}

namespace gear {

// A word list in slot order; a null entry is a word id without a row (an inactive word).
using EquipWordList = std::vector<const config::EquipWord*>;

class EquipWrapInfo {
 public:
  EquipWrapInfo() = default;
  // An owned piece; ownerUID none: the record's wearer.
  EquipWrapInfo(const pbproto::EquipInfo* info, std::optional<std::string> ownerUID);
  // A configured piece; the word list (none: no words given) keeps its order.
  EquipWrapInfo(std::int32_t equipID, std::int32_t num, std::optional<EquipWordList> wordList);

  std::int32_t ID() const { return _id; }
  const std::string& UID() const { return _uid; }
  const pbproto::EquipInfo* Info() const { return _info.get(); }
  const std::string& OwnerUID() const { return _ownerUID; }
  std::int32_t Num() const { return _num; }

  // The Equip row; null (logged) when missing.
  const config::Equip* Config() const;
  // The EquipAwake row of the record's step, level and type; null (logged) when missing.
  const config::EquipAwake* AwakeConfig() const;
  std::int32_t EquipType() const;
  std::int32_t Star() const;
  std::int32_t Quality() const;
  std::optional<std::string> Icon() const;

  std::optional<EquipWordList> WordList() const;
  std::optional<std::vector<std::int32_t>> WordIds() const;
  std::optional<std::vector<std::int32_t>> WordRaces() const;

  // The wearer's Hero icon when the piece is shown for another hero; else empty.
  std::string GetAltarHeroIcon(core::GameAgentBase& agent) const;

 private:
  std::int32_t _id = 0;
  std::string _uid;
  std::int32_t _num = 0;
  std::shared_ptr<const pbproto::EquipInfo> _info;
  mutable const config::Equip* _config = nullptr;
  mutable const config::EquipAwake* _awakeConfig = nullptr;
  std::optional<EquipWordList> _wordList;
  std::optional<std::vector<std::int32_t>> _wordIds;
  std::optional<std::vector<std::int32_t>> _wordRaces;
  std::string _ownerUID;
};

}  // namespace gear
