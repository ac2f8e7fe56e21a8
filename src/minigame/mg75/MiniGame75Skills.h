// The weapon-skill kinds of mini-game 75 by id, and what the skill framework asks of their bullets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace minigame {

class MiniGame75SkillBase;

// The fixed factory table of the skill kinds: a new object of kind `id`, or null for an id the
// table lacks (the registry logs it and leaves the slot empty).
std::shared_ptr<MiniGame75SkillBase> MakeMiniGame75Skill(std::int32_t id);

// Every bullet of the skill's list has its creation time moved on by the paused time.
void CompensateSkillBullets(MiniGame75SkillBase& skill, float pausedDuration);
// The per-frame step of the skill's bullet at `index` (a bullet may leave the list in its step).
void StepBullet(MiniGame75SkillBase& skill, std::size_t index);

}  // namespace minigame
