// The battle's rows read from the loaded table registry, and one object stands for one load of
// the registry. Every lookup answers the table's own record, valid until that table is loaded
// again (IsCurrent() then answers false); a map's nested tables load after its row, and a holder
// of them (Map::LoadedWaveTable) keeps them past a reload.
// Current() hands out the object of the registry's present load and a fresh one once a source
// table has been loaded again; a row first looked up after such a reload, through an object of
// the earlier load, comes from the new load.
//
//   if (battle::RegistryBattleTables::IsRegistryLoaded()) services.tables = battle::RegistryBattleTables::Current();
//   const config::Skill* skill = services.tables->GetSkill(1001);   // null for a missing row
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleTables.h"
#include "data/TableFwd.h"

namespace battle {

class RegistryBattleTables final : public IBattleTables {
 public:
  // The tables of the registry's present load: the same object until one of the source tables
  // is unloaded or loaded again, then a new one (worlds keep the object they were given).
  static std::shared_ptr<const RegistryBattleTables> Current();
  // Whether the registry holds battle tables at all (the Map table is loaded).
  static bool IsRegistryLoaded();
  // The registry's tables the battle's rows come from (what a battle needs loaded).
  static std::vector<const data::Table<>*> SourceTables();

  RegistryBattleTables();
  ~RegistryBattleTables() override;
  RegistryBattleTables(const RegistryBattleTables&) = delete;
  RegistryBattleTables& operator=(const RegistryBattleTables&) = delete;

  // False once a source table has been unloaded or loaded again since this object was made.
  bool IsCurrent() const;

  const config::Map* GetMap(std::int32_t id) const override;
  const config::MapStyle* GetMapStyle(std::int32_t id) const override;
  const config::Skill* GetSkill(std::int32_t id) const override;
  std::vector<const config::Skill*> GetHeroSkills(std::int32_t heroId) const override;
  const config::SkillBuild* GetSkillBuild(std::int32_t id) const override;
  const config::Buff* GetBuff(std::int32_t id) const override;
  const config::Bullet* GetBullet(std::int32_t id) const override;
  const config::Npc* GetNpc(std::int32_t id) const override;
  const config::WallSkin* GetWallSkin(std::int32_t id) const override;
  const Attribute* GetAttrib(std::int32_t refType, std::int32_t id) const override;
  const config::BattleLevel* GetBattleLevel(std::int32_t level) const override;
  const config::Hero* GetHero(std::int32_t id) const override;
  const config::Skin* GetSkin(std::int32_t id) const override;
  std::vector<const config::SkillBuild*> GetSkillBuildRows() const override;
  const std::vector<float>* GetSkinShootPoint(std::int32_t skin, std::int32_t skillId) const override;
  std::vector<const config::Buff*> GetSkillLinkBuffs(std::int32_t skillId) const override;
  std::vector<const config::Bullet*> GetSkillLinkBullets(std::int32_t skillId) const override;
  std::vector<const config::Loot*> GetLoot(std::int64_t id) const override;
  const config::Item* GetItem(std::int32_t id) const override;
  std::vector<const config::Meme*> GetMemes(std::int32_t type) const override;
  const std::string* GetSystemTip(const std::string& key) const override;

 private:
  struct Rows;
  // Whether each source table was loaded, and the serial of its load, when this object was made.
  static std::vector<std::pair<bool, std::uint64_t>> Stamp();

  std::vector<std::pair<bool, std::uint64_t>> stamp_;
  std::unique_ptr<Rows> rows_;
};

}  // namespace battle
