#include "battle/graph/FSMBundleHelper.h"

#include <algorithm>
#include <cstdio>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "core/Log.h"
#include "data/BundleFilesManager.h"

namespace battle {

namespace detail_FSMBundleHelper {

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (name.empty() || std::find(list.begin(), list.end(), name) != list.end()) return;
  list.push_back(name);
}

}  // namespace detail_FSMBundleHelper

std::string FSMBundleHelper::HeroBundleName(std::int32_t heroId) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Hero%02d", heroId);
  return buf;
}

std::string FSMBundleHelper::BundleOfBlueprint(std::string_view blueprint) {
  const std::size_t slash = blueprint.find_last_of("/\\");
  if (slash == std::string_view::npos) return {};
  return std::string(blueprint.substr(0, slash));
}

void FSMBundleHelper::CollectSkillBundles(std::vector<std::string>& list, const std::vector<std::int32_t>& skillIds,
                                          const IBattleTables& tables) {
  for (std::int32_t id : skillIds)
    if (const config::Skill* row = tables.GetSkill(id)) detail_FSMBundleHelper::AddOnce(list, BundleOfBlueprint(row->Blueprint));
}

void FSMBundleHelper::CollectBuffBundles(std::vector<std::string>& list, const std::vector<std::int32_t>& buffIds,
                                         const IBattleTables& tables) {
  for (std::int32_t id : buffIds)
    if (const config::Buff* row = tables.GetBuff(id)) detail_FSMBundleHelper::AddOnce(list, BundleOfBlueprint(row->Blueprint));
}

std::vector<std::string> FSMBundleHelper::CollectBundles(const BattleInitData& initData, const IBattleTables& tables) {
  std::vector<std::string> cache(std::begin(SharedBundles), std::end(SharedBundles));
  for (const BattleHeroInfo& hero : initData.heroList) cache.push_back(HeroBundleName(hero.heroId));
  CollectSkillBundles(cache, initData.skillList, tables);
  CollectBuffBundles(cache, initData.buffList, tables);
  CollectBuffBundles(cache, initData.enemyBuffList, tables);
  CollectBuffBundles(cache, initData.msgBuffList, tables);
  return cache;
}

bool FSMBundleHelper::LoadBundle(const std::string& name, data::BundleFilesManager& files, IGraphBundleSource& assets) {
  const std::string asset = "data_" + name;
  if (!assets.HasAsset(asset)) {
    core::Log::Warn("[FSMBundleHelper] no graph bundle " + asset + "; the battle starts without it");
    return false;
  }
  std::optional<std::vector<std::uint8_t>> raw = assets.LoadAsset(asset);
  if (!raw) return false;
  auto bundle = files.GetBundles(name, false);
  bundle->LoadBin(asset, std::move(*raw), true);
  return bundle->IsBinLoaded();
}

std::vector<std::string> FSMBundleHelper::LoadFSMs(const BattleInitData& initData, const IBattleTables& tables,
                                                   data::BundleFilesManager& files, IGraphBundleSource& assets) {
  std::vector<std::string> loaded;
  if (!files.UseBin()) return loaded;
  for (const std::string& name : CollectBundles(initData, tables))
    if (LoadBundle(name, files, assets)) loaded.push_back(name);
  return loaded;
}

bool FSMBundleHelper::LoadHeroFSM(std::int32_t heroId, data::BundleFilesManager& files, IGraphBundleSource& assets) {
  return LoadBundle(HeroBundleName(heroId), files, assets);
}

}  // namespace battle
