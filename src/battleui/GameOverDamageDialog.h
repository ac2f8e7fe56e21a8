// The result screen that also shows the damage: one card per seated hero with
// the most damaging hero marked MVP, a button to the damage statistics, and
// three guide entries that leave the battle for home and then jump to another
// screen. Everything else (result page, awards, advert, fly-in, auto-challenge)
// is the plain result screen's.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<battle::GameOverDamageDialog>();
//   dialog->Assign(world, world.result > 0, [](bool isOk) { ... });
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/result/GameOverDamageData.h"
#include "battleui/GameOverDialog.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GLoader;
}

namespace battle {

class DamagePanel;
class RoleCard;

class GameOverDamageDialog : public GameOverDialog {
 public:
  static void RegisterAll();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GameOverDamageDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClose() override;

  void Assign(BattleWorld* world, bool isWin, ExitCallback onExit);
  // Damage per hero and per wall skill of the battle, highest first.
  void SetDamage();
  void ShowMvp();
  // OK: the evil battle leaves at once; an end push of another kind goes to the exit; otherwise
  // as the plain result screen (an unanswered end request is sent again and the dialog stays).
  void ClickClose() override;
  void ShowDamage();
  void OnItemClick(int index);

  platform::GList* faillist = nullptr;
  platform::GButton* countBtn = nullptr;
  DamagePanel* _damagePanel = nullptr;
  std::vector<RoleCard*> _roleCards;
  std::vector<GameOverDamageEntry> overDamage;

 protected:
  void SetActiveTip() override;
  // The point (38 - cx, -cy) of the bag button, (cx, cy) being where the list's content stands in
  // the list; the toolkit's list holds its cells at its own origin, so (cx, cy) is (0, 0).
  platform::Vector2 FlyTarget() const override;
  bool AutoNextClaimsAdvert() const override { return _isWin && HasAdReward(); }

 private:
  static platform::Task<> GoGuide(std::int32_t index);
  bool _guideLeft = false;
};

}  // namespace battle
