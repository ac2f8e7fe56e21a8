/*
 * Fetches the hero rules anew on each call for a hero in a cell, so its level and grade follow the
 * altar without any change to the record.
 */
#include "net/messages/IHeroInfo.h"

#include "net/messages/HeroRules.h"

namespace pbproto {

std::int32_t IHeroInfo::GetLevel() const { return AltarCellID() != 0 ? GetHeroRules().AltarLevel() : Level(); }

std::int32_t IHeroInfo::GetGrade() const { return AltarCellID() != 0 ? GetHeroRules().AltarGrade() : Grade(); }

}  // namespace pbproto
