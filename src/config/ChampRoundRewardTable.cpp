/*
 * Empties the per-season lists at load and unload, since they point into the table's rows.
 */
#include "config/ChampRoundRewardTable.h"

namespace config {

void ChampRoundRewardTable::Unload() {
  seasons_.Clear();
  ChampRoundRewardTableGen::Unload();
}

void ChampRoundRewardTable::OnLoaded() {
  seasons_.Clear();
  ChampRoundRewardTableGen::OnLoaded();
}

}  // namespace config
