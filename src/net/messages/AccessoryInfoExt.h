// The hand-written half of AccessoryInfo, one part owned by the player: the
// change mark that data nodes merge with (its operations do nothing) and the
// part's row of the Accessory table. The row comes through a lookup that the
// table layer installs at start-up (SetAccessoryLookup); until then no part
// finds a row.
//
//   if (const config::Accessory* row = part.GetAccessoryCfg()) ShowSlot(*row);
#pragma once

#include <cstdint>

#include "net/messages/IDirtyInfo.h"

namespace config {
class Accessory;
}  // namespace config

namespace pbproto {

class AccessoryInfo;

// Finds the Accessory row of a part id, or null when the table has none.
using AccessoryLookup = const config::Accessory* (*)(std::int32_t accessoryId);

// Installs the lookup behind AccessoryInfo::GetAccessoryCfg; null puts back the
// default, which finds no row. Meant for start-up, before parts are read.
void SetAccessoryLookup(AccessoryLookup lookup);
// A lookup other than the default one is installed.
bool AccessoryLookupInstalled();

class AccessoryInfoExt : public DirtyInfo {
 public:
  // The part's Accessory row (key AccessoryID), or null.
  const config::Accessory* GetAccessoryCfg() const;

 protected:
  ~AccessoryInfoExt() = default;

 private:
  const AccessoryInfo& Self() const;
};

}  // namespace pbproto
