// Table rows held in memory for one test's worlds: add the rows a case needs,
// hand the tables to a world (BattleWorldBuilder does), and every other row
// is missing. Hero skills come back in the order they were added.
//
//   auto tables = std::make_shared<battle::testkit::InMemoryBattleTables>();
//   config::Map map;
//   map.ID = 101;
//   map.MapStyle = 1;
//   battle::testkit::SetMapParameters(map, {{"WallEnergySpeed", "12.5"}});
//   tables->Add(map);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleTables.h"
#include "config/BattleLevel.h"
#include "config/Hero.h"
#include "config/Item.h"
#include "config/Loot.h"
#include "config/Map.h"
#include "config/MapWave.h"
#include "config/Meme.h"
#include "config/Npc.h"
#include "config/SkillBuild.h"
#include "config/Skin.h"

namespace battle::testkit {

// A record's enumeration list from the values' numbers (tag, status and attack-type lists).
template <class E>
std::vector<E> EnumsOf(const std::vector<std::int32_t>& values) {
  std::vector<E> out;
  out.reserve(values.size());
  for (std::int32_t v : values) out.push_back(static_cast<E>(v));
  return out;
}

// A BattleLevel record in one expression.
inline config::BattleLevel LevelRow(std::int32_t level, std::int32_t upgradeExp) {
  config::BattleLevel row;
  row.Level = level;
  row.UpgradeExp = upgradeExp;
  return row;
}

// A Meme record in one expression (type is a MemeType value).
inline config::Meme MemeRowOf(std::int32_t id, std::int32_t type, std::int32_t display, std::string icon, std::string text) {
  config::Meme row;
  row.ID = id;
  row.Type = static_cast<config::MemeType>(type);
  row.Display = display;
  row.Icon = std::move(icon);
  row.Text = std::move(text);
  return row;
}

// A map's nested tables built in memory from their rows, as a load leaves them (loaded, looked
// up by key, with what their load works out); the parameter rows are name -> value text.
std::shared_ptr<config::MapWaveTable> WaveTableOf(std::vector<config::MapWave> rows);
std::shared_ptr<config::MapParameterTable> MapParametersOf(std::map<std::string, std::string, std::less<>> values);
// The map record's own nests get these rows (its other nest stays as it was).
void SetMapWaves(config::Map& map, std::vector<config::MapWave> rows);
void SetMapParameters(config::Map& map, std::map<std::string, std::string, std::less<>> values);

class InMemoryBattleTables final : public IBattleTables {
 public:
  // A row with an id already held replaces it.
  InMemoryBattleTables& Add(config::Map row) { return Put(maps_, std::move(row)); }
  InMemoryBattleTables& Add(config::MapStyle row) { return Put(styles_, std::move(row)); }
  InMemoryBattleTables& Add(config::Skill row);
  // SkillBuild rows keep the order they were first added in (the table's order).
  InMemoryBattleTables& Add(config::SkillBuild row);
  InMemoryBattleTables& AddSkinShootPoint(std::int32_t skin, std::int32_t skillId, std::vector<float> point) {
    skinShootPoints_.insert_or_assign(std::make_pair(skin, skillId), std::move(point));
    return *this;
  }
  InMemoryBattleTables& Add(config::Buff row) { return Put(buffs_, std::move(row)); }
  InMemoryBattleTables& Add(config::Bullet row) { return Put(bullets_, std::move(row)); }
  InMemoryBattleTables& Add(config::Npc row) { return Put(npcs_, std::move(row)); }
  InMemoryBattleTables& Add(config::WallSkin row) { return Put(wallSkins_, std::move(row)); }
  // The attribute block of (reference type, id); 5 is the buffs' reference type.
  InMemoryBattleTables& AddAttrib(std::int32_t refType, std::int32_t id, const Attribute& block) {
    attribs_.insert_or_assign(std::make_pair(refType, id), block);
    return *this;
  }
  InMemoryBattleTables& Add(config::BattleLevel row) { return Put(battleLevels_, std::move(row)); }
  InMemoryBattleTables& Add(config::Hero row) { return Put(heroes_, std::move(row)); }
  InMemoryBattleTables& Add(config::Skin row) { return Put(skins_, std::move(row)); }
  // Appends a row to its loot group (groups keep the order rows were added in).
  InMemoryBattleTables& Add(config::Loot row) {
    loots_[row.ID].push_back(row);
    return *this;
  }
  InMemoryBattleTables& Add(config::Item row) { return Put(items_, std::move(row)); }
  // Meme rows keep the order they were added in within their type.
  InMemoryBattleTables& Add(config::Meme row) {
    memes_[static_cast<std::int32_t>(row.Type)].push_back(std::move(row));
    return *this;
  }
  InMemoryBattleTables& AddSystemTip(std::string key, std::string content) {
    systemTips_.insert_or_assign(std::move(key), std::move(content));
    return *this;
  }
  // The map row of `mapId` gets these wave rows (the map must have been added).
  InMemoryBattleTables& SetWaves(std::int32_t mapId, std::vector<config::MapWave> rows);

  const config::Map* GetMap(std::int32_t id) const override { return Find(maps_, id); }
  const config::MapStyle* GetMapStyle(std::int32_t id) const override { return Find(styles_, id); }
  const config::Skill* GetSkill(std::int32_t id) const override { return Find(skills_, id); }
  std::vector<const config::Skill*> GetHeroSkills(std::int32_t heroId) const override;
  const config::SkillBuild* GetSkillBuild(std::int32_t id) const override { return Find(skillBuilds_, id); }
  const config::Buff* GetBuff(std::int32_t id) const override { return Find(buffs_, id); }
  const config::Bullet* GetBullet(std::int32_t id) const override { return Find(bullets_, id); }
  std::vector<const config::Buff*> GetSkillLinkBuffs(std::int32_t skillId) const override { return Linked(buffs_, skillId); }
  std::vector<const config::Bullet*> GetSkillLinkBullets(std::int32_t skillId) const override {
    return Linked(bullets_, skillId);
  }
  const config::Npc* GetNpc(std::int32_t id) const override { return Find(npcs_, id); }
  const config::WallSkin* GetWallSkin(std::int32_t id) const override { return Find(wallSkins_, id); }
  const Attribute* GetAttrib(std::int32_t refType, std::int32_t id) const override {
    const auto it = attribs_.find(std::make_pair(refType, id));
    return it == attribs_.end() ? nullptr : &it->second;
  }
  const config::BattleLevel* GetBattleLevel(std::int32_t id) const override { return Find(battleLevels_, id); }
  const config::Hero* GetHero(std::int32_t id) const override { return Find(heroes_, id); }
  const config::Skin* GetSkin(std::int32_t id) const override { return Find(skins_, id); }
  const config::Item* GetItem(std::int32_t id) const override { return Find(items_, id); }
  std::vector<const config::Meme*> GetMemes(std::int32_t type) const override {
    std::vector<const config::Meme*> rows;
    if (const auto it = memes_.find(type); it != memes_.end()) {
      for (const config::Meme& row : it->second) rows.push_back(&row);
    }
    return rows;
  }
  const std::string* GetSystemTip(const std::string& key) const override {
    const auto it = systemTips_.find(key);
    return it == systemTips_.end() ? nullptr : &it->second;
  }
  std::vector<const config::Loot*> GetLoot(std::int64_t id) const override {
    std::vector<const config::Loot*> rows;
    const auto it = loots_.find(id);
    if (it != loots_.end()) {
      for (const config::Loot& row : it->second) rows.push_back(&row);
    }
    return rows;
  }
  std::vector<const config::SkillBuild*> GetSkillBuildRows() const override;
  const std::vector<float>* GetSkinShootPoint(std::int32_t skin, std::int32_t skillId) const override {
    const auto it = skinShootPoints_.find(std::make_pair(skin, skillId));
    return it == skinShootPoints_.end() ? nullptr : &it->second;
  }
  // The row itself, for a test to edit; none when missing.
  config::Map* EditMap(std::int32_t id) {
    const auto it = maps_.find(id);
    return it == maps_.end() ? nullptr : &it->second;
  }

 private:
  template <class Row>
  InMemoryBattleTables& Put(std::map<std::int32_t, Row>& rows, Row row) {
    std::int32_t id = 0;
    if constexpr (requires { row.GetKey(); }) {
      id = row.GetKey();
    } else {
      id = row.ID;
    }
    rows.insert_or_assign(id, std::move(row));
    return *this;
  }
  template <class Row>
  static std::vector<const Row*> Linked(const std::map<std::int32_t, Row>& rows, std::int32_t skillId) {
    std::vector<const Row*> linked;
    for (const auto& [id, row] : rows) {
      for (std::int32_t skill : row.LinkSkills) {
        if (skill == skillId) {
          linked.push_back(&row);
          break;
        }
      }
    }
    return linked;
  }
  template <class Row>
  static const Row* Find(const std::map<std::int32_t, Row>& rows, std::int32_t id) {
    const auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
  }

  std::map<std::int32_t, config::Map> maps_;
  std::map<std::int32_t, config::Item> items_;
  std::map<std::int32_t, std::vector<config::Meme>> memes_;
  std::map<std::string, std::string> systemTips_;
  std::map<std::int32_t, config::MapStyle> styles_;
  std::map<std::int32_t, config::Skill> skills_;
  std::vector<std::int32_t> skillOrder_;
  std::map<std::int32_t, config::SkillBuild> skillBuilds_;
  std::vector<std::int32_t> skillBuildOrder_;
  std::map<std::pair<std::int32_t, std::int32_t>, std::vector<float>> skinShootPoints_;
  std::map<std::int32_t, config::Buff> buffs_;
  std::map<std::int32_t, config::Bullet> bullets_;
  std::map<std::int32_t, config::Npc> npcs_;
  std::map<std::int32_t, config::WallSkin> wallSkins_;
  std::map<std::pair<std::int32_t, std::int32_t>, Attribute> attribs_;
  std::map<std::int32_t, config::BattleLevel> battleLevels_;
  std::map<std::int32_t, config::Hero> heroes_;
  std::map<std::int32_t, config::Skin> skins_;
  std::map<std::int64_t, std::vector<config::Loot>> loots_;
};

}  // namespace battle::testkit
