/*
 * Works out which graph bundles a battle needs and stores their bytes in the bundle manager.
 * Collecting reads the start data and the skill and buff tables, and gives an ordered list of
 * names. Loading takes each name through the same three steps, blocking or awaited: ask the source
 * whether it knows the asset, fetch the bytes, hand them to the named bundle. A step that fails
 * ends that one bundle with false and leaves the other loads running.
 */
#include "battle/graph/FSMBundleHelper.h"

#include <algorithm>
#include <cstdio>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "core/Log.h"
#include "data/BundleFilesManager.h"
#include "platform/tasks/WhenAll.h"

namespace battle {

namespace detail_FSMBundleHelper {

// Keeps first-seen order with a linear search. Empty names are dropped here, so callers can pass
// the result of BundleOfBlueprint unchecked.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (name.empty() || std::find(list.begin(), list.end(), name) != list.end()) return;
  list.push_back(name);
}

// The asset of bundle `name` when the package knows it; none, with a log line, when it does not.
std::optional<std::string> KnownAsset(const std::string& name, IGraphBundleSource& assets) {
  // The prefix belongs to the asset package alone: bundle "Hero07" is fetched as "data_Hero07" but
  // stored in the manager under "Hero07".
  std::string asset = "data_" + name;
  if (assets.HasAsset(asset)) return asset;
  core::Log::Warn("[FSMBundleHelper] no graph bundle " + asset + "; the battle starts without it");
  return std::nullopt;
}

bool StoreBundle(const std::string& name, const std::string& asset, std::vector<std::uint8_t> raw,
                 data::BundleFilesManager& files) {
  auto bundle = files.GetBundles(name, false);
  bundle->LoadBin(asset, std::move(raw), true);
  // LoadBin's outcome is read back from the bundle itself, so bytes that arrived but could not be
  // parsed count as a failed load.
  if (!bundle->IsBinLoaded()) core::Log::Error("[FSMBundleHelper] graph bundle " + asset + " is not a readable bundle");
  return bundle->IsBinLoaded();
}

}  // namespace detail_FSMBundleHelper

// The name is taken by value so that the coroutine frame owns it; a view could dangle once the
// caller's string is gone.
platform::Task<std::optional<std::vector<std::uint8_t>>> IGraphBundleSource::LoadAssetAsync(std::string assetName) {
  co_return LoadAsset(assetName);
}

std::string FSMBundleHelper::HeroBundleName(std::int32_t heroId) {
  // Room for any id: "Hero", at most 11 characters of a 32-bit number and the terminator make 16.
  char buf[32];
  std::snprintf(buf, sizeof buf, "Hero%02d", heroId);
  return buf;
}

std::string FSMBundleHelper::BundleOfBlueprint(std::string_view blueprint) {
  // Cuts at the last separator of either kind: "Hero01/Skill1" gives "Hero01", "a/b/c" gives
  // "a/b".
  const std::size_t slash = blueprint.find_last_of("/\\");
  if (slash == std::string_view::npos) return {};
  return std::string(blueprint.substr(0, slash));
}

void FSMBundleHelper::CollectSkillBundles(std::vector<std::string>& list, const std::vector<std::int32_t>& skillIds,
                                          const IBattleTables& tables) {
  // An id without a table row adds nothing and is not reported here.
  for (std::int32_t id : skillIds)
    if (const config::Skill* row = tables.GetSkill(id)) detail_FSMBundleHelper::AddOnce(list, BundleOfBlueprint(row->Blueprint));
}

void FSMBundleHelper::CollectBuffBundles(std::vector<std::string>& list, const std::vector<std::int32_t>& buffIds,
                                         const IBattleTables& tables) {
  for (std::int32_t id : buffIds)
    if (const config::Buff* row = tables.GetBuff(id)) detail_FSMBundleHelper::AddOnce(list, BundleOfBlueprint(row->Blueprint));
}

// Heroes are appended without a duplicate check, while blueprint directories go through AddOnce.
// Two seats with hero 7 and a skill "Hero07/Skill1" give Common, Wall1, Hero07, Hero07: the skill
// adds no third entry.
std::vector<std::string> FSMBundleHelper::CollectBundles(const BattleInitData& initData, const IBattleTables& tables) {
  std::vector<std::string> cache(std::begin(SharedBundles), std::end(SharedBundles));
  // An empty seat (hero id 0) names no bundle.
  for (const BattleHeroInfo& hero : initData.heroList)
    if (hero.heroId > 0) cache.push_back(HeroBundleName(hero.heroId));
  CollectSkillBundles(cache, initData.skillList, tables);
  CollectBuffBundles(cache, initData.buffList, tables);
  CollectBuffBundles(cache, initData.enemyBuffList, tables);
  CollectBuffBundles(cache, initData.msgBuffList, tables);
  return cache;
}

bool FSMBundleHelper::LoadBundle(const std::string& name, data::BundleFilesManager& files, IGraphBundleSource& assets) {
  const std::optional<std::string> asset = detail_FSMBundleHelper::KnownAsset(name, assets);
  if (!asset) return false;
  std::optional<std::vector<std::uint8_t>> raw = assets.LoadAsset(*asset);
  // Without bytes the && stops before StoreBundle, so no named bundle is requested from the
  // manager for a failed fetch.
  return raw && detail_FSMBundleHelper::StoreBundle(name, *asset, std::move(*raw), files);
}

// The coroutine keeps its own copy of the name across the await, but only references to the
// manager and the source, which therefore have to live until it ends.
platform::Task<bool> FSMBundleHelper::LoadBundleAsync(std::string name, data::BundleFilesManager& files,
                                                      IGraphBundleSource& assets) {
  const std::optional<std::string> asset = detail_FSMBundleHelper::KnownAsset(name, assets);
  if (!asset) co_return false;
  std::optional<std::vector<std::uint8_t>> raw = co_await assets.LoadAssetAsync(*asset);
  co_return raw&& detail_FSMBundleHelper::StoreBundle(name, *asset, std::move(*raw), files);
}

platform::Task<std::vector<std::string>> FSMBundleHelper::LoadFSMs(const BattleInitData& initData, const IBattleTables& tables,
                                                                   data::BundleFilesManager& files, IGraphBundleSource& assets) {
  std::vector<std::string> loaded;
  if (!files.UseBin()) co_return loaded;
  const std::vector<std::string> names = CollectBundles(initData, tables);
  // Every load starts before the first is awaited, one per bundle (a hero seated twice names
  // his bundle twice); a bundle the package lacks is skipped with a log line (a graph a row names
  // from it is reported when the battle asks for it).
  std::vector<std::string> distinct;
  for (const std::string& name : names) detail_FSMBundleHelper::AddOnce(distinct, name);
  std::vector<platform::Task<bool>> loads;
  loads.reserve(distinct.size());
  for (const std::string& name : distinct) loads.push_back(LoadBundleAsync(name, files, assets));
  const std::vector<bool> done = co_await platform::WhenAll(std::move(loads));
  // Walks the full list, not the distinct one, so a repeated name is answered as often as it was
  // collected: Common, Wall1, Hero07, Hero07 take three loads and return four names. The search
  // always hits, because AddOnce put every non-empty name into distinct, and done is read by that
  // same position.
  for (const std::string& name : names) {
    const auto at = std::find(distinct.begin(), distinct.end(), name) - distinct.begin();
    if (done[static_cast<std::size_t>(at)]) loaded.push_back(name);
  }
  co_return loaded;
}

platform::Task<bool> FSMBundleHelper::LoadHeroFSM(std::int32_t heroId, data::BundleFilesManager& files,
                                                  IGraphBundleSource& assets) {
  // Passes the inner task on without being a coroutine; the temporary name is moved into that
  // task's own copy.
  return LoadBundleAsync(HeroBundleName(heroId), files, assets);
}

}  // namespace battle
