/*
 * Answers the battle's row queries from the global config tables. Lookups by id go straight to the
 * table, while hero skill lists, skill links, shoot points and system tips are computed on first
 * request and kept in Rows. Two mechanisms deal with reloads: each object remembers a stamp of its
 * source tables, which Current compares to decide whether to build a new object, and the pointer
 * caches check their own table's load on every access. An object already held elsewhere therefore
 * stays usable after a reload.
 */
#include "battle/core/RegistryBattleTables.h"

#include <map>
#include <optional>
#include <string>

#include "battle/core/Attribute.h"
#include "config/AttribTable.h"
#include "config/BattleLevelTable.h"
#include "config/BuffTable.h"
#include "config/BulletTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/LootTable.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/MemeTable.h"
#include "config/NpcTable.h"
#include "config/SkillBuildTable.h"
#include "config/SkillTable.h"
#include "config/SkinTable.h"
#include "config/SystemTipTable.h"
#include "config/WallSkinTable.h"
#include "core/Log.h"
#include "data/TableLoadSerial.h"

namespace battle {

namespace detail_RegistryBattleTables {

// The battle rows of the table rows linked to a skill, in table order, looked up once per skill.
template <class Cache, class LinkedOf, class Lookup>
const typename Cache::mapped_type& LinkedRows(Cache& cache, std::int32_t skillId, LinkedOf linkedOf, Lookup lookup) {
  auto it = cache.find(skillId);
  if (it == cache.end()) {
    typename Cache::mapped_type rows;
    if (const auto linked = linkedOf(skillId)) {
      for (const auto* source : *linked) {
        // A null link or an ID that lookup does not find is skipped, so the list can be shorter
        // than the table's link list but holds no null.
        if (const auto* row = source ? lookup(source->ID) : nullptr) rows.push_back(row);
      }
    }
    // An empty list is stored as well, so a skill without links is not searched again. Map nodes
    // do not move on insertion, so the returned reference holds until the cache is cleared.
    it = cache.emplace(skillId, std::move(rows)).first;
  }
  return it->second;
}

// The load of one table as a cache of its record pointers saw it: loaded, and the serial of the load.
struct LoadSeen {
  bool loaded = false;
  std::uint64_t serial = 0;
  bool operator==(const LoadSeen&) const = default;
};

// The serial tells two loads of the same table apart, where the loaded flag would read true both
// times.
LoadSeen SeenOf(const data::Table<>& table) { return {table.IsLoaded(), data::TableLoadSerial::Of(table)}; }

// A cache of record pointers of one table, dropped when that table has been loaded again: an
// object of an earlier load (held by a running world) then answers records of the new load
// instead of pointers into the records the reload freed.
template <class Map>
struct RecordCache {
  Map rows;
  LoadSeen seen;

  // Go through this on every access instead of keeping the returned reference, since a later call
  // may clear the map. If the serial was 3 when the rows were cached and is now 4, the rows are
  // dropped and 4 is remembered; the next call finds them equal and keeps what was refilled.
  Map& For(const data::Table<>& table) {
    const LoadSeen now = SeenOf(table);
    if (!(now == seen)) {
      rows.clear();
      seen = now;
    }
    return rows;
  }
};

}  // namespace detail_RegistryBattleTables

// The first three maps hold pointers into table records and need the reload check. The last two
// hold copies, so a reload cannot leave them dangling, and they keep their answers for the life of
// the object; an empty optional records a lookup that found nothing. The const getters can fill
// these maps because constness does not pass through the unique_ptr.
struct RegistryBattleTables::Rows {
  detail_RegistryBattleTables::RecordCache<std::map<std::int32_t, std::vector<const config::Skill*>>> heroSkills;
  detail_RegistryBattleTables::RecordCache<std::map<std::int32_t, std::vector<const config::Buff*>>> linkBuffs;
  detail_RegistryBattleTables::RecordCache<std::map<std::int32_t, std::vector<const config::Bullet*>>> linkBullets;
  std::map<std::pair<std::int32_t, std::int32_t>, std::optional<std::vector<float>>> shootPoints;
  std::map<std::string, std::optional<std::string>, std::less<>> systemTips;
};

// Replacing the static pointer does not end the old object: a world holding its shared_ptr keeps
// it alive. Each call takes a fresh stamp of the source tables, so a caller that needs many rows
// does better to hold the result.
std::shared_ptr<const RegistryBattleTables> RegistryBattleTables::Current() {
  static std::shared_ptr<const RegistryBattleTables> current;
  if (!current || !current->IsCurrent()) current = std::make_shared<const RegistryBattleTables>();
  return current;
}

// In the order of the load stamp.
std::vector<const data::Table<>*> RegistryBattleTables::SourceTables() {
  // A table that a getter reads has to be listed here; otherwise its reload would leave the stamp
  // unchanged and Current would go on returning the old object.
  return {&config::MapTable::Instance(),         &config::MapStyleTable::Instance(), &config::SkillTable::Instance(),
          &config::SkillBuildTable::Instance(),  &config::BuffTable::Instance(),     &config::BulletTable::Instance(),
          &config::NpcTable::Instance(),         &config::WallSkinTable::Instance(), &config::AttribTable::Instance(),
          &config::BattleLevelTable::Instance(), &config::HeroTable::Instance(),     &config::SkinTable::Instance(),
          &config::LootTable::Instance(),        &config::ItemTable::Instance(),     &config::MemeTable::Instance(),
          &config::SystemTipTable::Instance()};
}

// Only the map table is asked; the state of the other tables does not enter the answer.
bool RegistryBattleTables::IsRegistryLoaded() { return config::MapTable::Instance().IsLoaded(); }

RegistryBattleTables::RegistryBattleTables() : stamp_(Stamp()), rows_(std::make_unique<Rows>()) {}

// Defined here because destroying the unique_ptr needs the complete Rows type.
RegistryBattleTables::~RegistryBattleTables() = default;

// Entries are compared by position, so one table going from {true, 5} to {true, 6} is enough to
// make the stamps differ.
std::vector<std::pair<bool, std::uint64_t>> RegistryBattleTables::Stamp() {
  std::vector<std::pair<bool, std::uint64_t>> stamp;
  for (const data::Table<>* t : SourceTables()) {
    stamp.emplace_back(t->IsLoaded(), data::TableLoadSerial::Of(*t));
  }
  return stamp;
}

bool RegistryBattleTables::IsCurrent() const { return stamp_ == Stamp(); }

const config::Map* RegistryBattleTables::GetMap(std::int32_t id) const { return config::MapTable::Instance().Get(id); }

const config::MapStyle* RegistryBattleTables::GetMapStyle(std::int32_t id) const {
  return config::MapStyleTable::Instance().Get(id);
}

const config::Skill* RegistryBattleTables::GetSkill(std::int32_t id) const { return config::SkillTable::Instance().Get(id); }

// Returns a copy of the cached list, so a later cache clear does not touch the caller's vector;
// the row pointers in it still belong to the skill table.
std::vector<const config::Skill*> RegistryBattleTables::GetHeroSkills(std::int32_t heroId) const {
  auto& cache = rows_->heroSkills.For(config::SkillTable::Instance());
  auto it = cache.find(heroId);
  if (it == cache.end()) {
    std::vector<const config::Skill*> rows;
    if (const auto skills = config::SkillTable::Instance().GetHeroSkills(heroId)) {
      for (const config::Skill* s : *skills) {
        if (s) rows.push_back(s);
      }
    }
    it = cache.emplace(heroId, std::move(rows)).first;
  }
  return it->second;
}

const config::SkillBuild* RegistryBattleTables::GetSkillBuild(std::int32_t id) const {
  return config::SkillBuildTable::Instance().Get(id);
}

std::vector<const config::SkillBuild*> RegistryBattleTables::GetSkillBuildRows() const {
  std::vector<const config::SkillBuild*> rows;
  // Bound by reference so that the stored addresses are those of the table's rows, not of a loop
  // copy.
  for (const config::SkillBuild& row : config::SkillBuildTable::Instance().RawData()) rows.push_back(&row);
  return rows;
}

const config::Buff* RegistryBattleTables::GetBuff(std::int32_t id) const { return config::BuffTable::Instance().Get(id); }

const config::Bullet* RegistryBattleTables::GetBullet(std::int32_t id) const { return config::BulletTable::Instance().Get(id); }

const config::Npc* RegistryBattleTables::GetNpc(std::int32_t id) const { return config::NpcTable::Instance().Get(id); }

const config::WallSkin* RegistryBattleTables::GetWallSkin(std::int32_t id) const {
  return config::WallSkinTable::Instance().Get(id);
}

const Attribute* RegistryBattleTables::GetAttrib(std::int32_t refType, std::int32_t id) const {
  // The table's own summed block: its cache goes with the table's load (a block handed out is
  // kept with the rows a reload retires), so it holds for this object's load.
  const auto type = static_cast<config::BattleRefType>(refType);
  const config::AttribTable& table = config::AttribTable::Instance();
  // GetAttrib returns a reference and cannot express "no rows", so that case is turned into null
  // beforehand.
  if (table.Get(type, id).empty()) return nullptr;
  return &table.GetAttrib(type, id);
}

const config::BattleLevel* RegistryBattleTables::GetBattleLevel(std::int32_t level) const {
  return config::BattleLevelTable::Instance().Get(level);
}

const config::Hero* RegistryBattleTables::GetHero(std::int32_t id) const { return config::HeroTable::Instance().Get(id); }

const config::Skin* RegistryBattleTables::GetSkin(std::int32_t id) const { return config::SkinTable::Instance().Get(id); }

// The pointer leads into this object's own map, where entries are not erased, so it is valid as
// long as the object lives. A found point is a vector of exactly three floats: x, y, z.
const std::vector<float>* RegistryBattleTables::GetSkinShootPoint(std::int32_t skin, std::int32_t skillId) const {
  auto it = rows_->shootPoints.find(std::make_pair(skin, skillId));
  if (it == rows_->shootPoints.end()) {
    std::optional<std::vector<float>> point;
    config::SkinTable::Point p;
    if (config::SkinTable::Instance().GetSkinShootPoint(skin, skillId, p)) point = std::vector<float>{p.x, p.y, p.z};
    it = rows_->shootPoints.emplace(std::make_pair(skin, skillId), std::move(point)).first;
  }
  return it->second ? &*it->second : nullptr;
}

// The link list supplies only IDs; the rows returned are the ones GetBuff finds for them.
std::vector<const config::Buff*> RegistryBattleTables::GetSkillLinkBuffs(std::int32_t skillId) const {
  return detail_RegistryBattleTables::LinkedRows(
      rows_->linkBuffs.For(config::BuffTable::Instance()), skillId,
      [](std::int32_t k) { return config::BuffTable::Instance().GetSkillLink(k); },
      [this](std::int32_t id) { return GetBuff(id); });
}

std::vector<const config::Bullet*> RegistryBattleTables::GetSkillLinkBullets(std::int32_t skillId) const {
  return detail_RegistryBattleTables::LinkedRows(
      rows_->linkBullets.For(config::BulletTable::Instance()), skillId,
      [](std::int32_t k) { return config::BulletTable::Instance().GetSkillLink(k); },
      [this](std::int32_t id) { return GetBullet(id); });
}

// Built anew on each call, so there is no cache to invalidate.
std::vector<const config::Loot*> RegistryBattleTables::GetLoot(std::int64_t id) const {
  std::vector<const config::Loot*> rows;
  for (const config::Loot* l : config::LootTable::Instance().Get(id)) {
    if (l) rows.push_back(l);
  }
  return rows;
}

const config::Item* RegistryBattleTables::GetItem(std::int32_t id) const { return config::ItemTable::Instance().Get(id); }

std::vector<const config::Meme*> RegistryBattleTables::GetMemes(std::int32_t type) const {
  std::vector<const config::Meme*> rows;
  for (const config::Meme* m : config::MemeTable::Instance().Get(static_cast<config::MemeType>(type))) {
    if (m) rows.push_back(m);
  }
  return rows;
}

// Null means the key has no row, while a row with empty Content gives a pointer to an empty
// string.
const std::string* RegistryBattleTables::GetSystemTip(const std::string& key) const {
  auto it = rows_->systemTips.find(key);
  if (it == rows_->systemTips.end()) {
    std::optional<std::string> content;
    if (const config::SystemTip* row = config::SystemTipTable::Instance().Lookup(key)) content = row->Content;
    it = rows_->systemTips.emplace(key, std::move(content)).first;
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace battle
