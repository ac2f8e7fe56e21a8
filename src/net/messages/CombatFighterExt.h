// The hand-written halves of the fighters of a replayed fight. A hero of
// either side (CombatHero) is a hero view, so that the hero widgets can show
// it, and a fighter; a wall (CombatWall) is a fighter. A fight's hero belongs
// to no player of this client: it has no uid, no creation time, grade 0 and
// no altar cell, so GetLevel() is its Level and GetGrade() 0.
//
//   const pbproto::IHeroInfo& view = combatHero;      // view.HeroUid() is ""
//   const pbproto::ICombatFighter& fighter = combatHero;
//   double taken = fighter.DamageReceived();          // 0 when unset
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/ICombatFighter.h"
#include "net/messages/IHeroInfo.h"

namespace pbproto {

class CombatHero;
class CombatWall;

// A base of CombatHero only.
class CombatHeroExt : public IHeroInfo, public ICombatFighter {
 public:
  // The view members of the record's optional fields (Awake, SubStar, DamageReceived, Healing, ControlTimes) are the record's own
  // accessors.
  const std::string& HeroUid() const override;
  std::int32_t HeroID() const override;
  std::int32_t Star() const override;
  std::int32_t Level() const override;
  std::int32_t Grade() const override { return 0; }
  std::int32_t Seat() const override;
  std::int64_t Force() const override;
  std::uint32_t CreateTime() const override { return 0; }
  std::int32_t AltarCellID() const override { return 0; }
  std::int32_t Skin() const override;
  const std::vector<AttributeInfo>& Attributes() const override;

  double Damage() const override;

 private:
  friend class CombatHero;
  CombatHeroExt() = default;
  CombatHeroExt(const CombatHeroExt&) = default;
  CombatHeroExt& operator=(const CombatHeroExt&) = default;
  ~CombatHeroExt() = default;

  const CombatHero& Record() const;
};

// A base of CombatWall only: its fighter view, whose members are the record's own accessors of its
// optional fields (Damage, DamageReceived, Healing, ControlTimes).
class CombatWallExt : public ICombatFighter {
 private:
  friend class CombatWall;
  CombatWallExt() = default;
  CombatWallExt(const CombatWallExt&) = default;
  CombatWallExt& operator=(const CombatWallExt&) = default;
  ~CombatWallExt() = default;
};

}  // namespace pbproto
