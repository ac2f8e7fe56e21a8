// The card rules: which cards each hero may be offered now (in table order,
// produced one by one so that a yes-or-no question stops at the first), the
// fair draw of one offer (each hero slot equally likely, no skill twice), and
// what a chosen card does to the hero's skills.
//
//   battle::SkillBuildHelper::BuildSkillCards(world, false);   // into world.skillCardResult
//   battle::SkillBuildHelper::ApplyCard(world, world.skillCardResult->Cards[0]);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/skill/SkillBuildData.h"

namespace battle {}  // namespace battle

namespace config {
class SkillBuild;
}  // namespace config

namespace battle {

class SkillBuildHelper {
 public:
  // Visits cards until `visit` answers false.
  using CardVisitor = std::function<bool(const SkillCard&)>;

  static std::shared_ptr<SkillBuildDataBase> GenerateBuildData(BattleWorld& world, const std::vector<std::int32_t>* intputIDs);
  // Draws an offer into the world's skillCardResult.
  static void BuildSkillCards(BattleWorld& world, bool isAd);
  // The drawing itself; the list is Cache(), emptied at every drawing.
  static std::vector<SkillCard>& BuildSkillCards(SkillBuildDataBase& data, BattleWorld& world, bool isAd);
  // Every card the hero of `slotIndex` may take now, in table order; each
  // condition is read when the next card is asked for.
  static void BuildSlotCards(SkillBuildDataBase& data, std::int32_t slotIndex, bool allowNew, const CardVisitor& visit);
  static std::vector<SkillCard> BuildSlotCards(SkillBuildDataBase& data, std::int32_t slotIndex, bool allowNew);
  static std::vector<SkillCard> BuildAllSlotCards(SkillBuildDataBase& data, bool allowNew);
  static void BuildHeroUpCard(SkillBuildDataBase& data, std::int32_t heroID, bool allowNew, bool ultimateUpOnly,
                              const CardVisitor& visit);
  static bool CanHeroUpCard(SkillBuildDataBase& data, std::int32_t heroID, bool allowNew, bool ultimateOnly);

  static void ApplyCard(BattleWorld& world, const SkillCard& card);
  static void ApplyCard(SkillHelper::SkillList* skills, Actor& owner, const SkillCard& skillCard, ProcessManager& processManager);
  // A copy of the first record with that id, or an all-zero record.
  static SkillData GetSkill(SkillHelper::SkillList* skills, std::int32_t id);

  // The rows of a hero id (with the build data's intputIDs filter), and without it.
  static std::vector<const config::SkillBuild*> IterConfig(SkillBuildDataBase& data, std::int32_t slotID);
  static std::vector<const config::SkillBuild*> GetSkillBuildConfigList(BattleWorld& world, std::int32_t slotID);
  // Logged at error level when missing.
  static const config::SkillBuild* GetSkillBuildConfig(BattleWorld& world, std::int32_t id);

  static std::vector<SkillCard>& Cache();
};

}  // namespace battle
