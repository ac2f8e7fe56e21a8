/*
 * Answers the base skin loader's lookups from the housekeeper skin table by way of
 * HouseKeeperSkinViewHelper. The hero id and use scene go unused, as the skin id alone selects the
 * row.
 */
#include "home/housekeeper/HouseKeeperSkinLoader.h"

#include "config/HousekeeperSkin.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"

namespace home {

bool HouseKeeperSkinLoader::CanShowAdult(std::int32_t skinId) const {
  return HouseKeeperSkinViewHelper::SkinCanShowAdult(skinId);
}

std::string HouseKeeperSkinLoader::PrefabUrl(std::int32_t skinId, std::int32_t, hero::SkinUseScene) const {
  return HouseKeeperSkinViewHelper::GetSkinPrefabUrl(skinId);
}

std::string HouseKeeperSkinLoader::CuteModel(std::int32_t skinId, std::int32_t) const {
  return HouseKeeperSkinViewHelper::GetShowModelBySkinType(skinId, hero::SkinStyle::Cute);
}

std::optional<hero::HeroSkinLoaderBase::TapRow> HouseKeeperSkinLoader::FindTapRow(std::int32_t skinId) const {
  const config::HousekeeperSkin* row = HouseKeeperSkinViewHelper::GetSkinCfg(skinId);
  if (!row) return std::nullopt;
  return TapRow{row->ShowModel3Sound, row->ClickEff};
}

// The shared part is released first, then the effect loaders that taps have created.
void HouseKeeperSkinInterLoader::Dispose() {
  HouseKeeperSkinLoader::Dispose();
  DisposeEffects();
}

}  // namespace home
