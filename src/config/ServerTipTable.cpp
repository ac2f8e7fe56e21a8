/*
 * Copies the key into a string for the lookup; the text is returned by value.
 */
#include "config/ServerTipTable.h"

namespace config {

std::string ServerTipTable::Get(std::string_view key) const {
  const ServerTip* row = GetRecord(std::string(key));
  return row == nullptr ? std::string(key) : row->Content;
}

}  // namespace config
