// Where the battle reads its table rows: lookups by id that answer null for a
// missing row. Maps, map styles, wall skins, battle levels, heroes, skins, items, memes, skill cards
// (SkillBuild), loot, skills, buffs, bullets and NPCs are the tables' own records. The release build reads the
// table registry; tests hand a world rows in memory (battle/testing/InMemoryBattleTables.h), so that each world
// sees exactly the rows its test gives.
//
//   const config::Skill* row = tables.GetSkill(1001);
//   for (const config::Skill* s : tables.GetHeroSkills(heroId)) ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/BattleRows.h"
#include "config/MapStyle.h"
#include "config/WallSkin.h"

namespace config {
class Attribute;
class BattleLevel;
class Hero;
class Item;
class Meme;
class Skin;
class SkillBuild;
class Loot;
class Npc;
}  // namespace config

namespace battle {

class IBattleTables {
 public:
  virtual ~IBattleTables() = default;
  virtual const config::Map* GetMap(std::int32_t id) const = 0;
  virtual const config::MapStyle* GetMapStyle(std::int32_t id) const = 0;
  virtual const config::Skill* GetSkill(std::int32_t id) const = 0;
  // The skill rows of a hero, in table order.
  virtual std::vector<const config::Skill*> GetHeroSkills(std::int32_t heroId) const = 0;
  virtual const config::SkillBuild* GetSkillBuild(std::int32_t id) const = 0;
  virtual const config::Buff* GetBuff(std::int32_t id) const = 0;
  virtual const config::Bullet* GetBullet(std::int32_t id) const = 0;
  virtual const config::Npc* GetNpc(std::int32_t id) const = 0;
  virtual const config::WallSkin* GetWallSkin(std::int32_t id) const = 0;
  // The attribute block of the Attrib row of (reference type, id), or null.
  virtual const config::Attribute* GetAttrib(std::int32_t refType, std::int32_t id) const {
    (void)refType;
    (void)id;
    return nullptr;
  }
  // Rows of the unit rules; tables without them answer none.
  virtual const config::BattleLevel* GetBattleLevel(std::int32_t) const { return nullptr; }
  virtual const config::Hero* GetHero(std::int32_t) const { return nullptr; }
  virtual const config::Skin* GetSkin(std::int32_t) const { return nullptr; }
  // Every SkillBuild row in table order (the card offers walk them); tables without them answer none.
  virtual std::vector<const config::SkillBuild*> GetSkillBuildRows() const { return {}; }
  // The muzzle point the skin sets for a skill (x, y, z), or none.
  virtual const std::vector<float>* GetSkinShootPoint(std::int32_t skin, std::int32_t skillId) const {
    (void)skin;
    (void)skillId;
    return nullptr;
  }
  // The buff and bullet rows linked to a skill (their LinkSkills), in table order.
  virtual std::vector<const config::Buff*> GetSkillLinkBuffs(std::int32_t) const { return {}; }
  virtual std::vector<const config::Bullet*> GetSkillLinkBullets(std::int32_t) const { return {}; }
  // The rows of loot group `id`, in table order; none for an unknown group.
  virtual std::vector<const config::Loot*> GetLoot(std::int64_t) const { return {}; }
  // Item, speech-bubble and text rows of the item and guide processes; tables without them answer none.
  virtual const config::Item* GetItem(std::int32_t) const { return nullptr; }
  // The Meme rows of one MemeType, in table order.
  virtual std::vector<const config::Meme*> GetMemes(std::int32_t) const { return {}; }
  // The Content of the SystemTip row of `key`, or none when there is no such row.
  virtual const std::string* GetSystemTip(const std::string&) const { return nullptr; }
};

// No rows at all: every lookup misses.
class EmptyBattleTables final : public IBattleTables {
 public:
  const config::Map* GetMap(std::int32_t) const override { return nullptr; }
  const config::MapStyle* GetMapStyle(std::int32_t) const override { return nullptr; }
  const config::Skill* GetSkill(std::int32_t) const override { return nullptr; }
  std::vector<const config::Skill*> GetHeroSkills(std::int32_t) const override { return {}; }
  const config::SkillBuild* GetSkillBuild(std::int32_t) const override { return nullptr; }
  const config::Buff* GetBuff(std::int32_t) const override { return nullptr; }
  const config::Bullet* GetBullet(std::int32_t) const override { return nullptr; }
  const config::Npc* GetNpc(std::int32_t) const override { return nullptr; }
  const config::WallSkin* GetWallSkin(std::int32_t) const override { return nullptr; }
};

}  // namespace battle
