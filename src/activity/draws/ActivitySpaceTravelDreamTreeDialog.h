// The dream-tree screen in its space-travel skin: every slot is a planet circling the tier-1
// planet. A draw sends one saucer per drawn slot from a spawn point to hover above its planet
// (higher and bigger for tier 1) and capture it, while a ring marks the planet, smaller for a
// lower tier. When the last saucer, capture and ring have ended, the board is rebuilt from the
// taken slots and the reward dialog opens (also on hide and close).
//
//   ui::UIHelper::OpenDialog<activity::ActivitySpaceTravelDreamTreeDialog>(
//       "ActivitySpaceTravelDreamTreeDialog", std::any(actParam));
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/draws/DreamTreeSkin.h"
#include "activity/draws/PlanetUnit.h"

namespace activity {

class ActivitySpaceTravelDreamTreeDialog : public DreamTreeSkin {
 public:
  std::string BindClassName() const override { return "ActivitySpaceTravelDreamTreeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void OnUpdate() override;

  void InitData();
  void InitUI();
  void Fight();
  void PlayLock(PlanetUnit* planet, std::int32_t tier);
  void CheckPlayEnd();
  platform::Vector2 GetRandomSpawnPos() const;
  PlanetUnit* Planet(std::int32_t quality, std::int32_t pos) const;
  // The selection ring of a tier; empty past the fourth.
  std::string RingEffect(std::int32_t tier) const;

  platform::GLoader3D* _fight = nullptr;
  platform::GObject* _pao = nullptr;
  std::vector<platform::GObject*> _spawnPos;
  std::array<std::string, 4> _selectEffectStr{"M:vfx_ui_space_chouka_c*1.0", "M:vfx_ui_space_chouka_c*0.65",
                                              "M:vfx_ui_space_chouka_c*0.45", "M:vfx_ui_space_chouka_c*0.25"};
  std::string _miaozhunEffect1Str = "SP:item_taikongfeidie01";
  std::string _miaozhunEffect2Str = "SP:item_taikongfeidie02";
  std::string _hitEffect1Str = "M:vfx_ui_space_chouka_a";
  std::string _hitEffect2Str = "M:vfx_ui_space_chouka_b";
  float _lockTime = 0.5f;
  float _captureTime = 1.0f;
  std::vector<std::pair<std::int32_t, std::vector<std::unique_ptr<PlanetUnit>>>> _planets;
  DreamTreeTweens _tweens;
  DreamTreeLoaderPool _vfxs{_tweens, false};
  DreamTreeLoaderPool _spines{_tweens, false};
};

}  // namespace activity
