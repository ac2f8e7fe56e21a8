/*
 * Keeps a pointer into the loaded rows, so it is cleared before they are unloaded and found again
 * after each load.
 */
#include "config/VipAdditionTable.h"

namespace config {

void VipAdditionTable::Unload() {
  autoBattle_ = nullptr;
  VipAdditionTableGen::Unload();
}

void VipAdditionTable::OnLoaded() {
  VipAdditionTableGen::OnLoaded();
  autoBattle_ = nullptr;
  for (const VipAddition& row : _data) {
    if (row.AdditionType == pbproto::AdditionType::AdditionAutoBattle) {
      autoBattle_ = &row;
      break;
    }
  }
}

}  // namespace config
