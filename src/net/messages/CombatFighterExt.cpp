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
std::int32_t CombatHeroExt::Awake() const { return Record().Awake(); }
std::int32_t CombatHeroExt::Level() const { return Record().Level; }
std::int32_t CombatHeroExt::Seat() const { return Record().Seat; }
std::int64_t CombatHeroExt::Force() const { return Record().Force; }
std::int32_t CombatHeroExt::Skin() const { return Record().Skin; }
std::int32_t CombatHeroExt::SubStar() const { return Record().SubStar(); }
const std::vector<AttributeInfo>& CombatHeroExt::Attributes() const { return Record().Attributes; }

double CombatHeroExt::Damage() const { return Record().Damage; }
double CombatHeroExt::DamageReceived() const { return Record().DamageReceived(); }
double CombatHeroExt::Healing() const { return Record().Healing(); }
std::int32_t CombatHeroExt::ControlTimes() const { return Record().ControlTimes(); }

const CombatWall& CombatWallExt::Record() const { return static_cast<const CombatWall&>(*this); }

double CombatWallExt::Damage() const { return Record().Damage(); }
double CombatWallExt::DamageReceived() const { return Record().DamageReceived(); }
double CombatWallExt::Healing() const { return Record().Healing(); }
std::int32_t CombatWallExt::ControlTimes() const { return Record().ControlTimes(); }

}  // namespace pbproto
