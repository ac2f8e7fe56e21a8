// What the battle's graph tasks ask of the battle screens (the animation and
// bond-tip dialogs, the battle HUD), as slots the screens fill at start-up.
// An empty slot shows nothing; a UI animation then does not stop the battle.
//
//   battle::BattleUIAniServices::Installed().OpenDialog = &BattleUIAniHelper::OpenDialog;
//   battle::ScopedBattleUIAniServices scoped(myServices);   // tests
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace battle {

struct BattleUIAniServices {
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

  static BattleUIAniServices& Installed();
};

class ScopedBattleUIAniServices {
 public:
  explicit ScopedBattleUIAniServices(BattleUIAniServices services) : saved_(BattleUIAniServices::Installed()) {
    BattleUIAniServices::Installed() = std::move(services);
  }
  ~ScopedBattleUIAniServices() { BattleUIAniServices::Installed() = std::move(saved_); }
  ScopedBattleUIAniServices(const ScopedBattleUIAniServices&) = delete;
  ScopedBattleUIAniServices& operator=(const ScopedBattleUIAniServices&) = delete;

 private:
  BattleUIAniServices saved_;
};

}  // namespace battle
