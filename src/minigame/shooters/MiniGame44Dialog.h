// Mini-game 44: a drill arm below the serpentine chain swings left and right (2 radians a second,
// up to 90 degrees each side); a tap on the play area shoots it out to 1550 in 0.4 s, and the
// first listed segment its tip touches takes a blow of 100 that destroys its whole group. The arm
// holds half a second after a hit and pulls back in 0.4 s; taps count only while it swings. Ten
// destroyed groups win; the chain reaching its end loses. No level table drives the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GLoader;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

class SnakePart;

class MiniGame44Hero : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  platform::GObject* _loader = nullptr;
  platform::GTextField* _starNum = nullptr;
};

class MiniGame44Dialog : public MiniGameTemplateDialog {
 public:
  static constexpr float kSideStop = 640;
  static constexpr double kThrustSeconds = 0.4;
  static constexpr double kHoldSeconds = 0.5;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameID, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame44Dialog"; }

  void DoZuanTouFire();
  bool CheckHitSomething();
  void OnZuanTouHit();
  void RecoverZuanTou();
  // The tip at (arm.x + sin(angle) × length, arm.y - cos(angle) × length) lies less than 100 from the segment.
  static bool CheckZuanTouHitMonster(const platform::GObject& zuantou, float angleRad, const platform::GObject& monster);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GObject* _zuantou = nullptr;
  float _angle = 1.5707964f;
  float _swingSpeed = 2;
  float _maxSwingAngle = 90;
  float _swingDirection = 1;
  bool isSwinging = true;
  bool _isFiring = false;
  float _zuantouOriginHeight = 0;
  float _zuantouMaxHeight = 1550;

 private:
  void Swing();
  void SetArmLength(float length);
  std::shared_ptr<platform::GTweener> arm_;
  bool thrustOver_ = false;  // the thrust has stopped, hit or run out: one ending only
};

void RegisterMiniGame44Items();

}  // namespace minigame
