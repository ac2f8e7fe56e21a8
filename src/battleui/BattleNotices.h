// Short presentations laid over a battle, each a dialog that closes itself when
// its animation ends and then tells its caller: the battle notice (the opening
// banner, the boss warning, the enemy alert, the round banners of replayed
// fights), the UI animation of the presentation graphs (a skeleton or an effect
// shown for a given time) and the bond tip (the portrait of the hero bonded to
// the casting hero, with the skill's name) while the player's skill tips are on.
//
//   battle::BattleNoticeHelper::OpenDialog(battle::BattleNoticeType::Warning, [] { ResumeWaves(); }).Forget();
//   battle::BattleUIAniHelper::OpenDialog("spine|Effects/boss_in|1", 2.0f, 1, false, [] { Go(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GComponent;
class GLoader3D;
class GTextField;
class Transition;
}  // namespace platform

namespace hero {
class HeroSkinLoaderBase;
}

namespace battle {

// Also the page of the notice's controller.
enum class BattleNoticeType : std::int32_t { BattleStart = 0, Warning = 1, ALERT = 2, Round1 = 3, Round2 = 4 };

class BattleNoticeDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BattleNoticeDialog"; }
  // The page of the type, its sound, then `show` once; the dialog closes when it ends.
  void Assign(BattleNoticeType noticeType);
  // The sound parameter of a type (empty: none).
  static const std::string& SoundOf(BattleNoticeType noticeType);

  platform::Controller* state = nullptr;
  platform::Transition* show = nullptr;
};

class BattleNoticeHelper {
 public:
  // Opens the notice; `onFinish` runs when it has closed, or at once when it cannot open. Ends
  // once it is open.
  static platform::Task<> OpenDialog(BattleNoticeType noticeType, std::function<void()> onFinish);
};

class Battle3DAniDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Battle3DAniDialog"; }
  void OnClickMask() override;
  // Loads `res` (a skeleton or an effect) and closes `dura` seconds after the load.
  void Assign(const std::string& res, float dura, bool clickMaskClose);
  void DoClose();

  platform::GLoader3D* _loader = nullptr;

 private:
  platform::Task<> CloseAfter(float dura);
  bool _clickMaskClose = false;
};

class BattleUltimateTipDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BattleUltimateTipDialog"; }
  void InitComponent() override;
  void Assign(const std::string& heroUID, bool simulate, const std::string& skillName, const std::vector<std::string>& action);
  void TestPlay();

  platform::GComponent* _container = nullptr;
  std::shared_ptr<hero::HeroSkinLoaderBase> _loader;
  platform::GTextField* _name = nullptr;
  platform::Transition* _tipIn = nullptr;

 private:
  void PlayAndClose();
};

class BattleUIAniHelper {
 public:
  // The hero whose portrait a simulated battle's bond tip shows.
  static constexpr std::int32_t kSimulateHeroId = 91;

  // Opens the animation with the row's configuration under `maskType`; `onFinish`
  // runs when it has closed. Returns at once.
  static void OpenDialog(const std::string& res, float dura, std::int32_t maskType, bool clickMaskClose,
                         std::function<void()> onFinish);
  // The bond tip, only while the player's skill tips are on; `action` is a list
  // cell ("attack,idle").
  static platform::Task<> OpenBondAniDialog(std::string heroUID, bool simulate, std::string skillName, std::string action);
};

}  // namespace battle
