// What the node-path adventure's hero screens share: the hero a record of the adventure stands
// for (the player's own copy with the record's uid, else the configured hero of its id) and the
// season of a page argument. Not a public interface.
#pragma once

#include <cstdint>
#include <string>

#include "activity/ActParam.h"
#include "hero/data/HeroWrapInfo.h"

namespace config {
class ActivitySeason;
}

namespace activity::save_aqiu_screens {

hero::HeroWrapInfo HeroOf(std::int32_t heroId, const std::string& heroUid);
// The page's season, or the current season when the argument names none.
std::int32_t SeasonOf(const ActParam& param);
const config::ActivitySeason* SeasonRow(const ActParam& param);

}  // namespace activity::save_aqiu_screens
