// The read-only hero view that hero widgets and rules take, answered alike by
// an owned hero (HeroInfo), another player's hero (HeroDetailInfo) and a hero
// of a replayed fight (CombatHero). GetLevel() and GetGrade() give the level
// and grade a hero fights with: the altar's when it stands in an altar cell.
//
//   void ShowHero(const pbproto::IHeroInfo& hero) {
//     SetText(hero.HeroID(), hero.GetLevel(), hero.Star());
//   }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pbproto {

class AttributeInfo;

class IHeroInfo {
 public:
  virtual const std::string& HeroUid() const = 0;
  virtual std::int32_t HeroID() const = 0;
  virtual std::int32_t Star() const = 0;
  virtual std::int32_t Awake() const = 0;
  virtual std::int32_t Level() const = 0;
  virtual std::int32_t Grade() const = 0;
  virtual std::int32_t Seat() const = 0;
  virtual std::int64_t Force() const = 0;
  virtual std::uint32_t CreateTime() const = 0;
  virtual std::int32_t AltarCellID() const = 0;
  virtual std::int32_t Skin() const = 0;
  virtual std::int32_t SubStar() const = 0;
  virtual const std::vector<AttributeInfo>& Attributes() const = 0;

  // The altar's level (grade) for a hero in an altar cell (AltarCellID not 0),
  // 0 when the player has no altar; the hero's own Level (Grade) otherwise.
  std::int32_t GetLevel() const;
  std::int32_t GetGrade() const;

 protected:
  IHeroInfo() = default;
  IHeroInfo(const IHeroInfo&) = default;
  IHeroInfo& operator=(const IHeroInfo&) = default;
  ~IHeroInfo() = default;
};

}  // namespace pbproto
