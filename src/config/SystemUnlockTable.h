// The unlockable features and entry buttons (SystemUnlock rows by Name; registered as
// Tables::SystemUnlock), found by SystemUnlockID and by button group.
//
//   const config::SystemUnlock* mail = config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::Mail);
//   for (const config::SystemUnlock* u : table.GetGroupsSorted(1)) { ... }   // by LayoutSort
//
// An id outside 0 to MAX - 1 is a programming error: std::out_of_range.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/gen/SystemUnlockTableGen.h"

namespace config {

class SystemUnlockTable : public SystemUnlockTableGen {
 public:
  static constexpr std::size_t NameCount = static_cast<std::size_t>(SystemUnlockID::MAX);
  using RowList = std::vector<const SystemUnlock*>;

  using SystemUnlockTableGen::Get;
  // The row named like `id`; null when none.
  const SystemUnlock* Get(SystemUnlockID id) const { return GetRecord(GetCacheName(id)); }
  const std::string& GetCacheName(SystemUnlockID id) const;
  // The rows whose LayoutGroup lists `groupID`, sorted by LayoutSort, kept for later calls;
  // a group without rows answers a shared empty list and is scanned again next time.
  const RowList& GetGroupsSorted(std::int32_t groupID) const;

  void Unload() override;

  // Holders of row pointers (the feature entry handlers) are told before the rows of a load
  // are freed (`replaced` false) and after new rows were loaded (`replaced` true), so that no
  // pointer outlives its row across a reload.
  using RowsListener = void (*)(const SystemUnlockTable& table, bool replaced);
  static inline RowsListener rowsListener = nullptr;

 protected:
  void OnLoaded() override;

 private:
  mutable std::array<std::string, NameCount> names_;
  // Lists of rows of this load: emptied when the rows are replaced, so that no list
  // outlives the rows it points at.
  mutable std::unordered_map<std::int32_t, RowList> _groupDict;
  static const RowList _empty;
};

}  // namespace config
