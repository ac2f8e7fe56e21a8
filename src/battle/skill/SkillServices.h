// What the skill process base asks of the model rules (camera shake, cast
// animations, display sync), as slots filled at start-up; an empty slot does
// nothing.
//
//   battle::SkillServices::Installed().PlayAnim = &ModelHelper::PlayAnim;
//   battle::ScopedSkillServices scoped(myServices);   // tests
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace battle {

class BattleWorld;
struct Actor;

// How a cast animation takes over from the one playing.
enum class SkillAnimMode : std::int32_t { Force = 0, Atomic = 1 };

struct SkillServices {
  std::function<void(BattleWorld&, std::int32_t shakeId)> PlayShake;
  std::function<void(BattleWorld&, Actor& owner, const std::string& anim, bool loop, SkillAnimMode mode)> PlayAnim;
  // ModelHelper.Sync(owner, false): the display follows the unit's facing.
  std::function<void(BattleWorld&, Actor& owner)> Sync;
  // AimHelper.FindEnemy over the world's enemy list: the index, or -1.
  std::function<std::int32_t(BattleWorld&, std::int32_t aim, float range, bool air, Actor& owner)> FindEnemy;
  // AimHelper.HasEnemyInRange over the world's enemy list from the owner's position:
  // whether a plain shooter's wind-up may begin.
  std::function<bool(BattleWorld&, std::int32_t aim, float range, bool air, Actor& owner)> HasEnemyInRange;

  // GlobalProcessHelper.Apply: the world-wide process of that class name joins the world.
  std::function<void(BattleWorld&, const std::string& name)> ApplyGlobalProcess;

  static SkillServices& Installed();
};

class ScopedSkillServices {
 public:
  explicit ScopedSkillServices(SkillServices services) : saved_(SkillServices::Installed()) {
    SkillServices::Installed() = std::move(services);
  }
  ~ScopedSkillServices() { SkillServices::Installed() = std::move(saved_); }
  ScopedSkillServices(const ScopedSkillServices&) = delete;
  ScopedSkillServices& operator=(const ScopedSkillServices&) = delete;

 private:
  SkillServices saved_;
};

}  // namespace battle
