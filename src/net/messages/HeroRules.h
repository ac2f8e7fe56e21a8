// What the hero records ask of the hero rules, which live in a later part of
// the client: whether a feature holds a hero, and the altar's shared level and
// grade. The hero subsystem installs its rules at start-up; until then (and
// in code that runs without it) the neutral rules answer: no hero is held, the
// altar has level and grade 0.
//
//   class HomeHeroRules final : public pbproto::IHeroRules { ... };
//   static HomeHeroRules rules;
//   pbproto::SetHeroRules(&rules);                     // at start-up
//   bool held = pbproto::GetHeroRules().IsHoledBy(hero, pbproto::HeroHeldFlag::Rampart);
#pragma once

#include <cstdint>

namespace pbproto {

class IHeroInfo;

// What may hold a hero, as bit flags.
enum class HeroHeldFlag : std::int32_t {
  None = 0,
  All = -1,
  AltarCell = 1,
  Main = 2,
  Trail = 4,
  Arena = 8,
  Lode = 16,
  LodeUp = 32,
  Champ = 64,
  ArtifactContract = 128,
  Rampart = 256,
  Coach = 512,
  Artifact = 1024,
};

class IHeroRules {
 public:
  // Whether the feature named by `flag` holds the hero seen through `hero`.
  virtual bool IsHoledBy(const IHeroInfo& hero, HeroHeldFlag flag) const = 0;
  // The shared level and grade of the player's altar; 0 without an altar.
  virtual std::int32_t AltarLevel() const = 0;
  virtual std::int32_t AltarGrade() const = 0;

 protected:
  ~IHeroRules() = default;
};

// The rules in use: the installed ones, or the neutral ones.
const IHeroRules& GetHeroRules();

// Installs `rules` (not owned: they must outlive their use); null restores the
// neutral rules.
void SetHeroRules(const IHeroRules* rules);

}  // namespace pbproto
