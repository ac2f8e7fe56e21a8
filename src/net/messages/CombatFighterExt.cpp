#include "net/messages/CombatFighterExt.h"

#include "net/messages/combat.pb.h"

namespace pbproto {

// Each Ext is a base of its record class and of nothing else (its constructors
// are private to that class), so the downcasts always name the right object.
const CombatHero& CombatHeroExt::Record() const { return static_cast<const CombatHero&>(*this); }

const std::string& CombatHeroExt::HeroUid() const {
  static const std::string kNoUid;
  return kNoUid;
}
std::int32_t CombatHeroExt::HeroID() const { return Record().HeroID; }
std::int32_t CombatHeroExt::Star() const { return Record().Star; }
std::int32_t CombatHeroExt::Level() const { return Record().Level; }
std::int32_t CombatHeroExt::Seat() const { return Record().Seat; }
std::int64_t CombatHeroExt::Force() const { return Record().Force; }
std::int32_t CombatHeroExt::Skin() const { return Record().Skin; }
const std::vector<AttributeInfo>& CombatHeroExt::Attributes() const { return Record().Attributes; }

double CombatHeroExt::Damage() const { return Record().Damage; }

}  // namespace pbproto
