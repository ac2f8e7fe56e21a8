/*
 * Fills the key of a damage summary entry; each overload writes only its own fields, so a hero's
 * key reused for a wall skill keeps the hero's name and id.
 */
#include "battle/result/GameOverDamageData.h"

#include "battle/core/HeroEntity.h"

namespace battle {

void SetData(GameOverDamageData& data, const HeroEntity& hero) {
  data.heroId = hero.heroId;
  data.name = hero.name;
  data.level = hero.level;
  data.star = hero.star;
  data.subStar = hero.subStar;
  data.grade = hero.grade;
  data.force = hero.force;
  data.skin = hero.skin;
  data.awake = hero.awake;
  data.isHero = true;
}

void SetData(GameOverDamageData& data, std::int32_t wallSkillId) {
  data.wallSkillId = wallSkillId;
  data.isHero = false;
}

}  // namespace battle
