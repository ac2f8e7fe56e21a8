// A housekeeper skin in a loader: the skin's host component (its SkinPrefab or the common one)
// with a mature and a cute 3D loader and the "skinType" controller that shows one; the cute
// skeleton is loaded from HousekeeperSkin.QModel. The interactive loader (the full-screen
// preview) reacts to taps: the cute model attacks, the mature one plays a random voice of the
// skin, its click animation and a one-second effect where the tap was.
//
//   auto loader = ui::UIObjectWrap<platform::GLoader>::Create<home::HouseKeeperSkinLoader>(control);
//   loader->Assign(skinId, hero::SkinStyle::Auto);
//   loader->Clear();   // when the screen closes
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroSkinLoader.h"

namespace home {

// The hero skin display over the housekeeper skin table: the same binding, page, cute model and
// tap reactions; no relax loop.
class HouseKeeperSkinLoader : public hero::HeroSkinLoaderBase {
 public:
  HouseKeeperSkinLoader() { _actionLoop = false; }
  std::string BindClassName() const override { return "HouseKeeperSkinLoader"; }

  void Assign(std::int32_t skinId, hero::SkinStyle style) {
    HeroSkinLoaderBase::Assign(skinId, style, 0, hero::SkinUseScene::None);
  }
  void Assign(std::int32_t skinId, int style) { Assign(skinId, static_cast<hero::SkinStyle>(style)); }

  hero::SkinStyle SkinStyle() const { return _skinStyle; }
  std::int32_t SkinId() const { return _skinID; }

  // The mature model (the display's "model").
  platform::GLoader3D*& _AdultModel = _model;

 protected:
  bool CanShowAdult(std::int32_t skinId) const override;
  std::string PrefabUrl(std::int32_t skinId, std::int32_t heroId, hero::SkinUseScene useScene) const override;
  std::string CuteModel(std::int32_t skinId, std::int32_t heroId) const override;
  std::optional<TapRow> FindTapRow(std::int32_t skinId) const override;
};

// The housekeeper skin display that reacts to taps (the full-screen preview).
class HouseKeeperSkinInterLoader : public HouseKeeperSkinLoader {
 public:
  std::string BindClassName() const override { return "HouseKeeperSkinInterLoader"; }
  void OnBindFields() override { WireTaps(); }
  void Dispose() override;
};

}  // namespace home
