// The line-up plan rules: lookups, plan membership, the championship exclusivity check, saving,
// swapping the two championship round plans, auto-fill of empty seats and the plan that holds
// two heroes together. Requests go on the main connection without waiting; a check that fails
// shows its tip and sends nothing.
//
//   hero::HeroPlanHelper::SavePlan({"u1", "u2", "u3", "u4", "u5"}, std::nullopt, pbproto::PlanDefine::PlanDefineArena);
//   bool inArena = hero::HeroPlanHelper::IsInPlan(heroes, uid, pbproto::PlanDefine::PlanDefineArena);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroServices.h"

namespace core {
class GameAgentBase;
}

namespace pbproto {
class PlanInfo;
class PlanSaveInfo;
enum class PlanDefine : std::int32_t;
}  // namespace pbproto

namespace hero {

class HeroData;
class HeroPlanData;

// The line-up being edited (CombatGroupOperateData of the line-up screens).
class IPlanEditData {
 public:
  virtual std::int32_t EditedPlan() const = 0;
  virtual std::vector<std::string> GetSortedUIDs() const = 0;
  virtual std::vector<std::int32_t> WallSkills() const = 0;

 protected:
  ~IPlanEditData() = default;
};

class HeroPlanHelper {
 public:
  using Uids = std::vector<std::string>;
  using Skills = std::optional<std::vector<std::int32_t>>;

  static const pbproto::PlanInfo* GetPlanInfo(core::GameAgentBase& agent, pbproto::PlanDefine planDefine);
  static std::int32_t GetChampPlanMask();
  static std::int32_t GetCoachPlanMask();
  static std::int32_t GetRampartPlanMask();
  static bool IsInPlan(const HeroData& heroData, const std::string& heroUid, pbproto::PlanDefine planDefine);
  static bool CallIsInPlan(const HeroPlanData& planData, const std::string& heroUid, pbproto::PlanDefine planDefine);
  // Null entries stand for empty or unknown seats when haveEmpty; nullopt without the plan.
  static std::optional<HeroRecordList> GetSeatedHeroes(core::GameAgentBase& agent, std::int32_t type, bool haveEmpty);

  static void SavePlan(const Uids& heroes, pbproto::PlanDefine planDefine);
  static void SavePlan(const Uids& heroes, const Skills& wallSkill, pbproto::PlanDefine planDefine);
  static void ForceSavePlan(const std::optional<Uids>& heroes, const Skills& wallSkill, pbproto::PlanDefine planDefine,
                            const std::optional<std::vector<pbproto::PlanDefine>>& butPlanDefine);
  static void ChampRoundPlanSave(const std::vector<pbproto::PlanSaveInfo>& planList);
  static void ChampRoundPlanSave(const std::optional<Uids>& heroes, const Skills& wallSkill, pbproto::PlanDefine planDefine);
  static bool CheckGroup(const std::optional<Uids>& heroes, const Skills& wallSkill, pbproto::PlanDefine planDefine,
                         const std::optional<std::vector<pbproto::PlanDefine>>& butPlanDefine);
  static void SwitchGroup(pbproto::PlanDefine one, pbproto::PlanDefine two);
  static void SwitchGroup(pbproto::PlanDefine one, pbproto::PlanDefine two, const IPlanEditData& data);
  static bool CheckGroupNum(core::GameAgentBase& agent, const std::vector<pbproto::PlanDefine>& needCheckPlan);
  static void FillHeroesIfEmpty(core::GameAgentBase& agent, pbproto::PlanDefine type,
                                const std::vector<pbproto::PlanDefine>& needCheckPlan);
  static bool FillHero(const std::string& uid, Uids& heroes);
  static std::int32_t CheckInSameGroup(const std::string& heroUid, std::int32_t selectHeroId);

 private:
  static void SendPair(pbproto::PlanDefine one, const Uids& heroesOne, const std::vector<std::int32_t>& skillsOne,
                       pbproto::PlanDefine two, const Uids& heroesTwo, const std::vector<std::int32_t>& skillsTwo);
};

}  // namespace hero
