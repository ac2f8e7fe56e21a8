#include "minigame/mg75/MiniGame75Skills.h"

#include "minigame/mg75/MiniGame75Hero.h"

namespace minigame {

std::shared_ptr<MiniGame75SkillBase> MakeMiniGame75Skill(std::int32_t id) {
  (void)id;
  return nullptr;
}

}  // namespace minigame
