// One source of the end-of-battle damage summary (a hero on the wall, or a
// wall skill), with its total: the records the damage statistics screen shows
// and the clan boss mode sends, encoded as they are, in its end request
// (pbproto::EncodeGameOverDamage). The battle fills the wire record itself, so
// the record is described once.
//
//   battle::GameOverDamageData key;
//   battle::SetData(key, hero);                  // a hero's source
//   for (const battle::GameOverDamageEntry& e : battle::HeroHelper::GetGameOverDamage(world)) ...
#pragma once

#include <cstdint>

#include "net/messages/GameOverDamageCodec.h"

namespace battle {

struct HeroEntity;

using GameOverDamageData = pbproto::GameOverDamageData;
using GameOverDamageEntry = pbproto::GameOverDamageEntry;

// A hero's source: its id, name, level, stars, grade, force, skin and awakening; isHero set.
void SetData(GameOverDamageData& data, const HeroEntity& hero);
// A wall skill's source: wallSkillId set, isHero cleared.
void SetData(GameOverDamageData& data, std::int32_t wallSkillId);

}  // namespace battle
