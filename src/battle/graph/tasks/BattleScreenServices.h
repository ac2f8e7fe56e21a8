// What the battle's graph tasks ask of the battle screens (the animation and
// bond-tip dialogs, the battle HUD), as slots the screens fill at start-up.
// An empty slot shows nothing; a UI animation then does not stop the battle.
//
//   battle::BattleScreenServices::Installed().OpenDialog = &BattleUIAniHelper::OpenDialog;
//   battle::ScopedBattleScreenServices scoped(myServices);   // tests
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace battle {

struct BattleScreenServices {
  // BattleUIAniHelper.OpenDialog: starts opening the animation dialog with
  // `res`, closes it `dura` seconds after the load (a click on the mask closes
  // it when `clickMaskClose` holds) and calls `onFinish`, when given, once the
  // dialog is disposed. Returns at once.
  std::function<void(const std::string& res, float dura, std::int32_t maskType, bool clickMaskClose,
                     std::function<void()> onFinish)>
      OpenDialog;
  // BattleUIAniHelper.OpenBondAniDialog: the bond tip of the player hero
  // `heroUId` (a demonstration hero when `simulate`) with the skill's name and
  // the model's entry animations ("attack,idle"; empty: idle).
  std::function<void(const std::string& heroUId, bool simulate, const std::string& skillName, const std::string& action)>
      OpenBondAniDialog;
  // Shows or hides the open battle HUD's content; nothing without one.
  std::function<void(bool visible)> SetBattleDialogVisible;

  static BattleScreenServices& Installed();
};

class ScopedBattleScreenServices {
 public:
  explicit ScopedBattleScreenServices(BattleScreenServices services) : saved_(BattleScreenServices::Installed()) {
    BattleScreenServices::Installed() = std::move(services);
  }
  ~ScopedBattleScreenServices() { BattleScreenServices::Installed() = std::move(saved_); }
  ScopedBattleScreenServices(const ScopedBattleScreenServices&) = delete;
  ScopedBattleScreenServices& operator=(const ScopedBattleScreenServices&) = delete;

 private:
  BattleScreenServices saved_;
};

}  // namespace battle
