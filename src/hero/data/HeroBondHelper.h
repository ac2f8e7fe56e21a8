// The hero bond rules: partner lookups, the bond conditions, the active attribute tier and bond
// skill, the bond red dot and the bond change request.
//
//   if (hero::HeroBondHelper::CheckConditionIsGet(self, partner, conditionId)) MarkTier();
//   auto [tier, skill] = hero::HeroBondHelper::GetBondActiveSkillIndex(self, partner, false, false);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"

namespace core {
class GameAgentBase;
}

namespace config {
class HeroBondSkill;
}

namespace pbproto {
class HeroInfo;
}

namespace hero {

enum class HeroBondConditionType : std::int32_t {
  ConditionNested = 0,
  ConditionSelfStar = 1,
  ConditionBondStar = 2,
  ConditionBondRace = 3,
  ConditionBondRare = 4,
};

class HeroBondHelper {
 public:
  static void DoHeroBondChangeRequest(const std::string& heroUid, const std::string& bondHeroUid);
  static std::string GetHeroBondUid(const std::string& heroUid);
  static std::string GetHeroBondEachUid(const std::string& heroUid);
  static std::int32_t GetHeroBondId(const pbproto::HeroInfo& heroInfo);
  static std::int32_t GetHeroBondId(const HeroWrapInfo& hero);
  static bool IsHeroHaveBonds(std::int32_t heroId);
  static std::int32_t GetBondHeroId(std::int32_t heroId);
  static bool GetBondIsSpecial(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero);
  // False for a missing condition row; a condition nesting itself is cut off (and logged).
  static bool CheckConditionIsGet(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero, std::int32_t nId);
  static std::int32_t GetBondPropGetIndex(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero);
  // [tier, skill id]; [0, 0] when no row qualifies.
  static std::array<std::int32_t, 2> GetBondActiveSkillIndex(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero,
                                                             bool isSpecial, bool isPvpSkill);
  static std::int32_t GetDefautlSkillId(std::int32_t curHeroId, bool isBond, bool isPvp);
  static std::vector<const config::HeroBondSkill*> GetShowSkills(const HeroWrapInfo& hero, bool isBond);
  // [description, icon, name]; empty texts for a skill without a row.
  static std::array<std::string, 3> GetSkillInfoBySkillId(std::int32_t skillId, bool isPvp);
  static bool CheckShowBondRedDot(core::GameAgentBase& agent, const HeroWrapInfo& hero);

 private:
  static bool Evaluate(const HeroWrapInfo& hero, const HeroWrapInfo& bondHero, std::int32_t nId, std::int32_t depth);
};

}  // namespace hero
