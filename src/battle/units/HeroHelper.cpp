/*
 * Fills the world's hero list from the start data and answers questions about the heroes in it. A
 * hero's index is its slot in the list, its seat is index + 1, and a heroId of 0 marks an empty
 * slot. CreateHero has to run before InitHeroSkills, which finds the hero by its config id and
 * adds skills to the list made at creation. Buffs, skills, skins and models are reached through
 * the world's hooks and the installed unit services, and those that are not set are skipped. The
 * closing damage table is built from the same hero list and the wall's skills.
 */
#include "battle/units/HeroHelper.h"

#include <algorithm>
#include <map>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/UnitServices.h"
#include "config/Hero.h"
#include "config/SkillBuild.h"
#include "config/Skin.h"
#include "core/Log.h"

namespace battle {

// Shared by all worlds. GetHero puts back only its heroId, so callers should test that field and
// store nothing in the record.
HeroEntity HeroHelper::_dummyHero;
std::function<void(const std::string&)> HeroHelper::jumpToHeroUpgradeDialog;

void HeroHelper::JumpToHeroUpgradeDialog(const std::string& uid) {
  if (jumpToHeroUpgradeDialog) jumpToHeroUpgradeDialog(uid);
}

// Only looks up the place. A negative index goes through to the other overload, which refuses it.
void HeroHelper::CreateHero(BattleWorld& world, std::int32_t index, const BattleHeroInfo& initInfo,
                            const std::shared_ptr<Attribute>& attribute) {
  platform::Vector3 pos;
  if (index >= 0 && index < static_cast<std::int32_t>(world.map.battlePos.size())) {
    const platform::Vector2 p = world.map.battlePos[static_cast<std::size_t>(index)];
    pos = platform::Vector3(p.x, p.y, 0);
  }
  CreateHero(world, index, initInfo, attribute, pos);
}

// Clears the slot first and fills it only once the hero's table row is found. After an unknown
// heroId the slot therefore stays as an empty seat: heroId 0, but with a uid.
void HeroHelper::CreateHero(BattleWorld& world, std::int32_t index, const BattleHeroInfo& initInfo,
                            const std::shared_ptr<Attribute>& attribute, platform::Vector3 pos) {
  if (index < 0) {
    core::Log::Error("[Battle] CreateHero at index " + std::to_string(index) + " refused");
    return;
  }
  // The list grows to at least index + 1 entries before the slot is taken; creating index 3 first
  // also makes slots 0 to 2.
  world.heroList.Enlarge(index + 1);
  HeroEntity& hero = world.heroList.Ref(index);
  hero.heroUId.clear();
  hero.name.clear();
  hero.heroId = hero.index = hero.seatID = hero.race = hero.career = hero.level = 0;
  hero.star = hero.subStar = hero.grade = hero.skin = hero.awake = 0;
  hero.force = 0;
  hero.actor.Reset();
  hero.uid = UID(IDType::Hero, 0, world.GetIns(IDType::Hero), index);
  const config::Hero* row = world.Tables().GetHero(initInfo.heroId);
  if (!row) {
    core::Log::Error("[Battle] CreateHero(" + std::to_string(initInfo.heroId) + ") Hero not found");
    return;
  }
  hero.heroId = row->ID;
  hero.heroUId = initInfo.uid;
  hero.index = index;
  hero.seatID = index + 1;
  hero.name = row->Name;
  hero.race = static_cast<std::int32_t>(row->Race);
  hero.career = static_cast<std::int32_t>(row->Career);
  hero.star = initInfo.star;
  hero.subStar = initInfo.subStar;
  hero.level = initInfo.level;
  hero.grade = initInfo.grade;
  hero.force = initInfo.force;
  hero.skin = initInfo.skin;
  hero.awake = initInfo.awake;
  Actor& actor = hero.actor;
  actor.tags = FlagValue(config::UnitTag::Player);
  actor.configId = row->ID;
  actor.uid = hero.uid;
  // The actor fills an attribute object of its own and does not take over the caller's pointer.
  // The values have to be in it before ApplyAttributes runs.
  if (!actor.attribute) actor.attribute = AttributeHelper::Alloc();
  AttributeHelper::CopyFrom(actor.attribute.get(), attribute.get());
  ActorHelper::ApplyAttributes(world, actor);
  actor.body.pos = pos;
  actor.body.facing = 0;
  actor.body.rotation = 0;
  if (actor.status.hasValues) actor.status.Reset();
  actor.move.dir = platform::Vector3::Zero();
  actor.move.distLimit = 0;
  actor.move.acceleration = 0;
  actor.push.Reset();
  // New lists drop whatever an earlier hero in this slot had. They have to exist before
  // InitHeroBuffs hands the actor to the buff hook.
  actor.skilList = std::make_shared<core::RefStructList<SkillData>>(32, &SkillData::Reset, &SkillData::Reindex);
  actor.buffList = std::make_shared<core::RefStructList<BuffData>>(16, &BuffData::Reset);
  InitHeroBuffs(world, actor, world.map.heroBuffList);
  const UnitServices& services = UnitServices::Installed();
  if (services.ApplyHeroSkinPattern) services.ApplyHeroSkinPattern(world, initInfo);
  // An empty resource name makes ModelHelper::Create return no object, so the hero then stands
  // without a model. The body is complete by now because the model takes its position and scale
  // from it.
  const std::string res = services.HeroModelRes ? services.HeroModelRes(world, initInfo) : std::string();
  ModelHelper::Create(world, actor.model, res, actor.body);
}

void HeroHelper::InitHeroBuffs(BattleWorld& world, Actor& actor, const std::vector<std::int32_t>& buffIds) {
  const auto& add = world.Hooks().AddBuffX;
  if (!add) return;
  for (std::int32_t id : buffIds) {
    if (id <= 0) continue;
    const config::Buff* row = world.Tables().GetBuff(id);
    if (!row) continue;
    const std::int32_t tags = FlagValue(row->Tags());
    // Buffs meant for the player only or for all enemies are not put on heroes, even when the
    // style's list names them.
    if (HasFlag(tags, config::BuffTag::PlayerOnly) || HasFlag(tags, config::BuffTag::AllEnemy)) continue;
    add(world, actor.uid.value, actor.attribute, actor, *row, 0, 0, 0);
  }
}

void HeroHelper::InitHeroSkills(BattleWorld& world, std::int32_t heroID, const std::vector<std::int32_t>* extraList) {
  // An empty seat gets no skills.
  if (heroID <= 0) return;
  HeroEntity& hero = GetHeroEntityByID(world, heroID);
  if (hero.heroId <= 0) return;
  // The hero is looked up again by this uid before each call of the hook, so no reference to a
  // list entry is kept across code that may change the list.
  const UID heroUid = hero.uid;
  const auto& add = world.Hooks().AddOrUpgradeSkill;
  std::vector<std::int32_t> seen;
  for (const config::Skill* row : world.Tables().GetHeroSkills(heroID)) {
    if (!row) continue;
    const std::int32_t tags = FlagValue(row->Tags());
    if (HasFlag(tags, config::SkillTag::Pet)) continue;
    // Noted before the filters below, so extraList can also grant a skill that is held back here
    // as extra, outside-only or still locked. Pet skills never get this far.
    seen.push_back(row->ID);
    if (HasFlag(tags, config::SkillTag::Extra)) continue;
    const config::SkillBuild* build = world.Tables().GetSkillBuild(row->ID);
    if (build && build->OutsideOnly != 0) continue;
    HeroEntity& h = world.GetEntity<HeroEntity>(heroUid);
    // Skills unlocked by stars are given only if they are passive. With UnlockStar 5 and
    // UnlockSubStar 2, a hero at 5 stars and sub-star 2 or at 6 stars and sub-star 0 has reached
    // it; one at 5 and 1 has not.
    if (row->UnlockStar > 0) {
      const bool reached = h.star > row->UnlockStar || (h.star == row->UnlockStar && h.subStar >= row->UnlockSubStar);
      if (!HasFlag(tags, config::SkillTag::Passive) || !reached) continue;
    } else {
      if (h.grade < row->UnlockGrade) continue;
      // A skill whose build row names a source skill or a hero level is not given at the start.
      if (build && (build->Src1 > 0 || build->HeroLevel > 0)) continue;
    }
    if (add) add(world, h.actor, row->ID, 1, true);
  }
  if (extraList && add) {
    // Goes in the order of the hero's skill table, not of extraList, and ids that are not this
    // hero's are ignored. Each time an id is listed, one more level is asked for: a skill the hero
    // lacks is added at level 1, one held at level 1 is raised to 2.
    for (std::int32_t id : seen) {
      for (std::int32_t extra : *extraList) {
        if (extra != id) continue;
        HeroEntity& h = world.GetEntity<HeroEntity>(heroUid);
        std::int32_t level = 0;
        if (h.actor.skilList) {
          for (int k = 0; k < h.actor.skilList->Count(); ++k) {
            if (h.actor.skilList->Ref(k).id == id) {
              level = h.actor.skilList->Ref(k).level;
              break;
            }
          }
        }
        add(world, h.actor, id, level + 1, true);
      }
    }
  }
  HeroEntity& h = world.GetEntity<HeroEntity>(heroUid);
  const int count = h.actor.skilList ? h.actor.skilList->Count() : 0;
  core::Log::Info(std::to_string(heroID) + " HeroSkillCount: " + std::to_string(count));
}

HeroEntity& HeroHelper::GetHero(core::RefStructList<HeroEntity>* list, std::int32_t heroId) {
  _dummyHero.heroId = 0;
  if (!list || heroId < 1) return _dummyHero;
  for (int i = 0; i < list->Count(); ++i) {
    if (list->Ref(i).heroId == heroId) return list->Ref(i);
  }
  return _dummyHero;
}

// Does not refuse an id of 0, which would match the first empty slot; callers check the id
// themselves, as InitHeroSkills does.
HeroEntity& HeroHelper::GetHeroEntityByID(BattleWorld& world, std::int32_t heroID) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    if (world.heroList.Ref(i).heroId == heroID) return world.heroList.Ref(i);
  }
  return world.EmptyRecord<HeroEntity>();
}

// Seats count from 1: seat 1 reads battlePos[0], and seat 0 or one past the end gives the origin.
platform::Vector2 HeroHelper::GetHeroPos(const BattleWorld& world, std::int32_t seat) {
  const std::int32_t i = seat - 1;
  if (i >= 0 && i < static_cast<std::int32_t>(world.map.battlePos.size()))
    return world.map.battlePos[static_cast<std::size_t>(i)];
  return {0, 0};
}

platform::Vector2 HeroHelper::GetHeroPosByID(BattleWorld& world, std::int32_t heroID) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    const HeroEntity& h = world.heroList.Ref(i);
    if (h.heroId == heroID) return GetHeroPos(world, h.index + 1);
  }
  return {0, 0};
}

std::int32_t HeroHelper::GetHeroLevel(BattleWorld& world, std::int32_t heroId) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    // The test for heroId > 0 keeps an id of 0 from matching an empty slot.
    if (heroId > 0 && world.heroList.Ref(i).heroId == heroId) return world.heroList.Ref(i).actor.skillLevelUp;
  }
  return 0;
}

std::int64_t HeroHelper::GetHeroForce(BattleWorld& world, std::int32_t heroId) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    if (heroId > 0 && world.heroList.Ref(i).heroId == heroId) return world.heroList.Ref(i).force;
  }
  return 0;
}

std::int32_t HeroHelper::GetHeroSkinID(BattleWorld& world, std::int32_t heroID) { return GetHero(&world.heroList, heroID).skin; }

std::string HeroHelper::GetHeroSkinCardIcon(BattleWorld& world, std::int32_t heroID) {
  const std::int32_t skin = GetHeroSkinID(world, heroID);
  if (skin > 0) {
    if (const config::Skin* row = world.Tables().GetSkin(skin)) return row->CardIcon;
  }
  // No skin, or a skin without its row: the hero's own icon.
  const config::Hero* hero = world.Tables().GetHero(heroID);
  return hero ? hero->Icon2 : std::string();
}

// Makes a row for each hero and wall skill first and adds the damage afterwards, so those that
// dealt none are listed too. The map holds positions in rows, not pointers, because rows moves its
// entries as it grows.
std::vector<GameOverDamageEntry> HeroHelper::GetGameOverDamage(BattleWorld& world) {
  std::vector<GameOverDamageEntry> rows;
  std::map<std::int32_t, std::size_t> byKey;
  for (int i = 0; i < world.heroList.Count(); ++i) {
    const HeroEntity& h = world.heroList.Ref(i);
    GameOverDamageEntry e;
    SetData(e.key, h);
    // rows.size() is the position the new row is about to get; a key that is already there adds no
    // second row.
    if (byKey.try_emplace(h.heroId, rows.size()).second) rows.push_back(std::move(e));
  }
  const Actor& wall = world.player().actor;
  if (wall.skilList) {
    for (int i = 0; i < wall.skilList->Count(); ++i) {
      const SkillData& skill = wall.skilList->Ref(i);
      if (!HasFlag(skill.tags, config::SkillTag::Wall)) continue;
      GameOverDamageEntry e;
      SetData(e.key, skill.id);
      if (byKey.try_emplace(skill.id, rows.size()).second) rows.push_back(std::move(e));
    }
  }
  const auto& source = UnitServices::Installed().SkillDamages;
  if (source) {
    for (const SkillDamageItem& item : source(world)) {
      if (!HasFlag(item.TargetTag, config::UnitTag::Enemy)) continue;
      const config::Skill* row = world.Tables().GetSkill(item.skillId);
      if (!row) {
        core::Log::Trace("skillDamages存在错误ID," + std::to_string(item.skillId));
        continue;
      }
      // A hero's skills all add to the hero's row: 300 from one and 200 from another give 500. A
      // skill without a hero must be a wall skill and counts under its own id.
      std::int32_t key = row->HeroID;
      if (key == 0) {
        if (!HasFlag(row->Tags(), config::SkillTag::Wall)) {
          core::Log::Trace("skillDamages存在错误ID," + std::to_string(item.skillId));
          continue;
        }
        key = item.skillId;
      }
      const auto it = byKey.find(key);
      if (it == byKey.end()) {
        core::Log::Trace("skillDamages存在错误不在阵上的英雄技能," + std::to_string(item.skillId));
        continue;
      }
      rows[it->second].damage += item.damage;
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.damage > b.damage; });
  return rows;
}

}  // namespace battle
