// The nested tables of a season whose row ids the table data numbers within the season: the
// season row turns them into the global ids the server uses, local id + activity * 1000000 +
// turn * 1000, once after its nest has loaded. Global ids are 32-bit, as the server sends them.
//
//   if (auto* t = dynamic_cast<config::IResetKey*>(table); t && t->ResetKeyFits(1203, 2)) t->ResetKey(1203, 2);
#pragma once

#include <cstdint>
#include <limits>

namespace config {

class IResetKey {
 public:
  virtual ~IResetKey() = default;
  // Adds the season's offset to every row's ID and indexes the rows again by the new ids.
  virtual void ResetKey(std::int32_t activity, std::int32_t turn) = 0;
  // Whether every re-keyed id stays inside the 32-bit range.
  virtual bool ResetKeyFits(std::int32_t activity, std::int32_t turn) const = 0;

  static constexpr std::int64_t Offset(std::int32_t activity, std::int32_t turn) {
    return static_cast<std::int64_t>(activity) * 1000000 + static_cast<std::int64_t>(turn) * 1000;
  }
  template <class Rows>
  static bool RowsFit(const Rows& rows, std::int32_t activity, std::int32_t turn) {
    const std::int64_t offset = Offset(activity, turn);
    for (const auto& row : rows) {
      const std::int64_t id = row.ID + offset;
      if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max()) return false;
    }
    return true;
  }
  template <class Rows>
  static void AddOffset(Rows& rows, std::int32_t activity, std::int32_t turn) {
    const std::int64_t offset = Offset(activity, turn);
    for (auto& row : rows) row.ID = static_cast<std::int32_t>(row.ID + offset);
  }
};

}  // namespace config
